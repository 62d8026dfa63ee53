#include "numerics/fronten.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "numerics/blas.h"
#include "numerics/machine.h"

namespace {

/// Columns per block of a panel's elimination: within the block column by column, the
/// rows below it by one triangular solve, the rest of the panel by one product.
constexpr std::size_t kFrontBlok = 32;

/// Terms from which a front is zeroed on several threads.
constexpr std::size_t kNulOpDraden = std::size_t{1} << 18;

}  // namespace

std::size_t DriehoekFront::Termen(std::size_t m) {
  if (m == 0) return 0;
  const std::size_t B = kPaneel, b = (m - 1) / B;  // b: the last panel
  // The panels before the last full width from their first column down, the last square.
  return B * (b * m - B * b * (b - 1) / 2) + (m - b * B) * (m - b * B);
}

DriehoekFront::DriehoekFront(std::size_t grootste)
    : f_(NeemGetallen(Termen(grootste))), grootste_(grootste), w_(kPaneel * kPaneel) {}

std::size_t DriehoekFront::Plaats(std::size_t j) const {
  const std::size_t B = kPaneel, b = j / B, r = j - b * B;
  return B * (b * m_ - B * b * (b - 1) / 2) + r * (m_ - b * B) + r;
}

void DriehoekFront::Begin(std::size_t m, unsigned delen) {
  if (m > grootste_) throw std::logic_error("front larger than its memory");
  m_ = m;
  NulOpDraden(f_.get(), Termen(m), delen);
}

void NulOpDraden(double* p, std::size_t termen, unsigned delen) {
  if (termen < kNulOpDraden || delen <= 1) {
    std::fill(p, p + termen, 0.0);
    return;
  }
  OpDraden(delen, [&](unsigned k, unsigned T) { std::fill(p + termen * k / T, p + termen * (k + 1) / T, 0.0); });
}

void DriehoekFront::Bijwerken(std::size_t b0, std::size_t b1, std::size_t c0, std::size_t c1) {
  const std::size_t B = kPaneel, kb = b1 - b0, breed = c1 - c0;
  // B of the product: rows c0 … c1 − 1 of L·D over the columns b0 … b1 − 1.
  for (std::size_t t = 0; t < kb; ++t) {
    const double* l = Kolom(b0 + t);
    const double d = l[0];
    l += c0 - (b0 + t);
    double* w = w_.data() + t * breed;
    for (std::size_t i = 0; i < breed; ++i) w[i] = l[i] * d;
  }
  const auto lda = static_cast<int>(m_ - b0 / B * B), ldc = static_cast<int>(m_ - c0 / B * B);
  MatrixProduct(false, true, static_cast<int>(m_ - c0), static_cast<int>(breed), static_cast<int>(kb), -1.0,
                Kolom(b0) + (c0 - b0), lda, w_.data(), static_cast<int>(breed), 1.0, Kolom(c0), ldc);
}

std::size_t DriehoekFront::Elimineer(std::size_t p, const double* diagonaal, double relatieveGrens,
                                     std::size_t& negatief) {
  negatief = 0;
  const std::size_t B = kPaneel, m = m_;
  if (p > m) throw std::logic_error("front: more pivots than columns");
  for (std::size_t g0 = 0; g0 < p; g0 += B) {
    const std::size_t g1 = std::min(g0 + B, p), ld = m - g0;
    for (std::size_t b0 = g0; b0 < g1; b0 += kFrontBlok) {
      const std::size_t b1 = std::min(b0 + kFrontBlok, g1);
      for (std::size_t k = b0; k < b1; ++k) {
        double* kk = Kolom(k);
        const double spil = kk[0];
        if (!(std::fabs(spil) > relatieveGrens * std::fabs(diagonaal[k])) || !(spil != 0.0)) return k;
        negatief += spil < 0.0 ? 1 : 0;
        for (std::size_t j = k + 1; j < b1; ++j) {
          const double f = kk[j - k] / spil;
          if (f == 0.0) continue;
          double* kj = Kolom(j);
          for (std::size_t i = j; i < b1; ++i) kj[i - j] -= kk[i - k] * f;
        }
        const double inv = 1.0 / spil;
        for (std::size_t i = k + 1; i < b1; ++i) kk[i - k] *= inv;
      }
      // The rows below the block at once: L21 = A21·L11⁻ᵀ·D11⁻¹.
      if (b1 < m) {
        double* L11 = Kolom(b0);
        EenheidsDriehoekRechts(static_cast<int>(m - b1), static_cast<int>(b1 - b0), L11, static_cast<int>(ld),
                               L11 + (b1 - b0), static_cast<int>(ld));
        for (std::size_t k = b0; k < b1; ++k) {
          double* kk = Kolom(k);
          const double inv = 1.0 / kk[0];
          for (double* l = kk + (b1 - k); l < kk + (m - k); ++l) *l *= inv;
        }
      }
      if (b1 < g1) Bijwerken(b0, b1, b1, g1);
    }
    // Every column after the panel, a panel of them at a time.
    for (std::size_t c0 = g1; c0 < m;) {
      const std::size_t c1 = std::min((c0 / B + 1) * B, m);
      Bijwerken(g0, g1, c0, c1);
      c0 = c1;
    }
  }
  return p;
}

SupernodeKinderen::SupernodeKinderen(const std::vector<std::size_t>& ouder) : begin(ouder.size() + 1, 0) {
  const std::size_t n = ouder.size();
  for (std::size_t s = 0; s < n; ++s)
    if (ouder[s] != s) ++begin[ouder[s] + 1];
  for (std::size_t s = 0; s < n; ++s) begin[s + 1] += begin[s];
  kind.resize(begin[n]);
  std::vector<std::size_t> vul(begin.begin(), begin.end() - 1);
  for (std::size_t s = 0; s < n; ++s)
    if (ouder[s] != s) kind[vul[ouder[s]]++] = s;
}

FrontVolgorde KiesFrontVolgorde(const std::vector<std::size_t>& ouder, const std::vector<std::size_t>& rest) {
  const std::size_t n = ouder.size();
  if (rest.size() != n) throw std::logic_error("front order: sizes differ");
  for (std::size_t s = 0; s < n; ++s)
    if (ouder[s] != s && (ouder[s] < s || ouder[s] >= n)) throw std::logic_error("front order: a parent below its child");
  // The children of every supernode, in ascending order.
  SupernodeKinderen lijst(ouder);
  const std::vector<std::size_t>& begin = lijst.begin;
  std::vector<std::size_t>& kinderen = lijst.kind;
  // The highest stack of every subtree (children before their parent): with the children
  // c1, c2, … taken in turn, the blocks of those before ci lie under the stack of ci's
  // subtree; after them the supernode's own block. The largest (stack − block) first.
  std::vector<std::size_t> hoogste(n, 0);
  for (std::size_t s = 0; s < n; ++s) {
    const auto k0 = kinderen.begin() + static_cast<std::ptrdiff_t>(begin[s]);
    const auto k1 = kinderen.begin() + static_cast<std::ptrdiff_t>(begin[s + 1]);
    std::stable_sort(k0, k1, [&](std::size_t a, std::size_t b) { return hoogste[a] - rest[a] > hoogste[b] - rest[b]; });
    std::size_t onder = 0, h = rest[s];
    for (auto k = k0; k != k1; ++k) {
      h = std::max(h, onder + hoogste[*k]);
      onder += rest[*k];
    }
    hoogste[s] = h;
  }
  // The walk: every root's subtree, children in that order, each supernode after them.
  FrontVolgorde uit;
  uit.volgorde.reserve(n);
  std::vector<std::pair<std::size_t, std::size_t>> pad;  // (supernode, its next child)
  for (std::size_t wortel = 0; wortel < n; ++wortel) {
    if (ouder[wortel] != wortel) continue;
    pad.emplace_back(wortel, begin[wortel]);
    while (!pad.empty()) {
      auto& [s, volgende] = pad.back();
      if (volgende < begin[s + 1]) {
        const std::size_t kind = kinderen[volgende++];
        pad.emplace_back(kind, begin[kind]);
      } else {
        uit.volgorde.push_back(s);
        pad.pop_back();
      }
    }
  }
  // The stack of that walk, block by block.
  std::size_t bezet = 0;
  for (std::size_t s : uit.volgorde) {
    for (std::size_t k = begin[s]; k < begin[s + 1]; ++k) bezet -= rest[kinderen[k]];
    bezet += rest[s];
    uit.piek = std::max(uit.piek, bezet);
  }
  return uit;
}

void OverDriehoekKolommen(std::size_t m, unsigned delen, const std::function<void(std::size_t, std::size_t)>& werk) {
  if (delen <= 1 || m < 512) {
    werk(0, m);
    return;
  }
  OpDraden(delen, [&](unsigned k, unsigned T) {
    const auto grens = [&](unsigned j) {
      return j >= T ? m : static_cast<std::size_t>(static_cast<double>(m) * (1 - std::sqrt(1 - static_cast<double>(j) / T)));
    };
    werk(grens(k), grens(k + 1));
  });
}
