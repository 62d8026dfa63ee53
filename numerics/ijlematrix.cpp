#include "numerics/ijlematrix.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "numerics/minimumgraad.h"
#include "numerics/nesteddissectie.h"
#include "texts/rekenmeldingen.h"

IjleMatrix::IjleMatrix(int d, const std::vector<std::vector<std::size_t>>& buren,
                       const std::vector<std::size_t>& eerst)
    : d_(d), werk_(std::make_shared<Werk>()), p_(werk_->p), x_(werk_->x), factor_(werk_->factor),
      buren_(buren) {
  const std::size_t N = buren.size(), D = static_cast<std::size_t>(d);
  for (auto& b : buren_) std::sort(b.begin(), b.end());
  // 1. Column d·p + c holds all equations of the nodes before p that p is coupled to and
  //    its own node's equations up to c, in ascending order: the upper triangle by columns,
  //    the form CHOLMOD permutes into its factor's in one pass.
  p_.begin.assign(N * D + 1, 0);
  std::size_t termen = 0;
  for (std::size_t p = 0; p < N; ++p) {
    const std::size_t eerder = static_cast<std::size_t>(
        std::lower_bound(buren_[p].begin(), buren_[p].end(), p) - buren_[p].begin());
    for (std::size_t c = 0; c < D; ++c) {
      termen += D * eerder + c + 1;
      p_.begin[D * p + c + 1] = static_cast<std::int64_t>(termen);
    }
  }
  // Column after column in the order of `begin` (appended: every term is written once, none
  // zeroed first).
  p_.rijen.reserve(termen);
  for (std::size_t p = 0; p < N; ++p) {
    for (std::size_t c = 0; c < D; ++c) {
      for (auto it = buren_[p].begin(); it != buren_[p].end() && *it < p; ++it)
        for (std::size_t c2 = 0; c2 < D; ++c2) p_.rijen.push_back(static_cast<std::int64_t>(D * *it + c2));
      for (std::size_t c2 = 0; c2 <= c; ++c2) p_.rijen.push_back(static_cast<std::int64_t>(D * p + c2));
    }
  }
  x_.assign(termen, 0.0);
  // 2. The nodes in a fill-reducing order, each node's equations together: a plane frame's
  //    (d = 3) in the minimum degree order, unless its factor's work would repay the
  //    nested dissection (its order and analysis about 10⁻⁶ s an entry of the couplings,
  //    the factorisation some 10⁻¹⁰ s an operation), which it then takes where it has
  //    fewer operations; a space frame's, and a division's (after the nodes to go first),
  //    by nested dissection. On the plane frame of 50 bays and 2 000 storeys (306 k
  //    equations) the minimum degree order and its analysis took 0.20–0.22 s where the
  //    nested dissection's took 0.58–0.73 s, its factor 2.4·10⁹ operations against
  //    3.2·10⁹; on one of 200 bays and 500 storeys 13.4·10⁹ against 9.1·10⁹ and 0.19 s
  //    against 0.73 s, its factorisation no slower (0.77 s against 0.81 s: a plane frame's
  //    many small supernodes cost more than their operations). A space frame's nested
  //    dissection has a quarter fewer operations (55 k equations: 4.9·10¹⁰ against
  //    6.3·10¹⁰).
  auto analyse = [&](const std::vector<std::size_t>& knopen) {
    std::vector<std::size_t> volgorde;
    volgorde.reserve(N * D);
    for (std::size_t p : knopen)
      for (std::size_t c = 0; c < D; ++c) volgorde.push_back(D * p + c);
    return std::make_unique<CholmodFactor>(p_, volgorde);
  };
  if (!eerst.empty()) {
    factor_ = analyse(NestedDissectieNa(buren_, eerst));
  } else if (D == 3) {
    factor_ = analyse(MinimumGraad(buren_));
    std::size_t ingangen = 0;
    for (const auto& b : buren_) ingangen += b.size();
    constexpr double kDissectieWaard = 4e4;  // operations an entry, 4 × 10⁻⁶ s over 10⁻¹⁰ s
    if (factor_->Flops() > kDissectieWaard * static_cast<double>(ingangen)) {
      std::unique_ptr<CholmodFactor> nd = analyse(NestedDissectie(buren_));
      if (nd->Flops() < factor_->Flops()) factor_ = std::move(nd);
    }
  } else {
    factor_ = analyse(NestedDissectie(buren_));
  }
}

IjleMatrix::~IjleMatrix() = default;

std::uint64_t IjleMatrix::FactorBytes() const {
  return factor_->Bytes() + 16 * static_cast<std::uint64_t>(p_.rijen.size());
}

std::ptrdiff_t IjleMatrix::Plaats(std::size_t r, std::size_t s) const {
  const std::int64_t* b = p_.rijen.data() + p_.begin[s];
  const std::int64_t* e = p_.rijen.data() + p_.begin[s + 1];
  const std::int64_t* k = std::lower_bound(b, e, static_cast<std::int64_t>(r));
  if (k == e || *k != static_cast<std::int64_t>(r)) return -1;
  return k - p_.rijen.data();
}

double IjleMatrix::Term(std::size_t r, std::size_t s) const {
  if (r > s) std::swap(r, s);
  const std::ptrdiff_t k = Plaats(r, s);
  return k < 0 ? 0.0 : x_[static_cast<std::size_t>(k)];
}

void IjleMatrix::TelElement(const std::size_t* q, const double* K, std::size_t m,
                            std::size_t r0, std::size_t r1) {
  for (std::size_t i = 0; i < m; ++i) {
    const std::size_t r = q[i];
    if (r < r0 || r >= r1) continue;
    for (std::size_t j = 0; j < m; ++j)
      if (r < q[j] || i == j) x_[static_cast<std::size_t>(Plaats(r, q[j]))] += K[m * i + j];
  }
}

void IjleMatrix::Voorschrijven(std::size_t r, double delta,
                               std::vector<std::vector<double>>& rhs) {
  // Column r above the diagonal, then row r after it: the later equations of its node and
  // those of the coupled nodes after it.
  const std::size_t D = static_cast<std::size_t>(d_), p = r / D;
  const std::int64_t diagonaal = p_.begin[r + 1] - 1;
  auto verplaats = [&](std::size_t k, std::size_t i) {
    double& K = x_[k];
    if (K != 0.0)
      for (auto& b : rhs) b[i] -= K * delta;
    K = 0.0;
  };
  for (std::int64_t k = p_.begin[r]; k < diagonaal; ++k)
    verplaats(static_cast<std::size_t>(k), static_cast<std::size_t>(p_.rijen[static_cast<std::size_t>(k)]));
  std::vector<std::size_t> kolommen;
  for (std::size_t i = r + 1; i < D * p + D; ++i) kolommen.push_back(i);
  for (std::size_t q : buren_[p])
    if (q > p)
      for (std::size_t c = 0; c < D; ++c) kolommen.push_back(D * q + c);
  for (std::size_t s : kolommen) {
    const std::ptrdiff_t k = Plaats(r, s);
    if (k >= 0) verplaats(static_cast<std::size_t>(k), s);
  }
  x_[static_cast<std::size_t>(diagonaal)] = 1.0;
  for (auto& b : rhs) b[r] = delta;
}

bool IjleMatrix::Factoriseer(double relatieveGrens, unsigned draden, const AfbreekVlag* afbreken) {
  if (afbreken && afbreken->Gezet()) return false;
  if (!afbreken) {
    factor_->Factoriseer(x_.data(), relatieveGrens, draden);
  } else {
    // The factorisation in a thread that shares the work; this thread watches the stop
    // request until it has finished.
    struct Afloop {
      std::mutex slot;
      std::condition_variable klaar;
      bool gedaan = false;
      std::exception_ptr fout;
    };
    auto afloop = std::make_shared<Afloop>();
    auto factoriseer = [werk = werk_, afloop, relatieveGrens, draden] {
      std::exception_ptr fout;
      try {
        werk->factor->Factoriseer(werk->x.data(), relatieveGrens, draden);
      } catch (...) {
        fout = std::current_exception();
      }
      const std::lock_guard<std::mutex> l(afloop->slot);
      afloop->fout = fout;
      afloop->gedaan = true;
      afloop->klaar.notify_all();
    };
    try {
      std::thread(factoriseer).detach();
    } catch (const std::system_error&) {
      factoriseer();  // no thread to be had: here, without looking at the request
    }
    std::unique_lock<std::mutex> l(afloop->slot);
    while (!afloop->klaar.wait_for(l, std::chrono::milliseconds(20), [&] { return afloop->gedaan; }))
      if (afbreken->Gezet()) return false;  // the thread finishes on its own
    if (afloop->fout) std::rethrow_exception(afloop->fout);
  }
  // The values are not needed any more: the factor solves, the elements check.
  std::vector<double>().swap(x_);
  return !(afbreken && afbreken->Gezet());
}
