// The hot loops (elimination, substitution) are simple axpy and dot products over
// contiguous rows; let GCC vectorise them whatever the build type. Products and
// differences are rounded one by one (no fused multiply-add), as in the plain
// elimination, so that the blocked factor is that elimination's to the last bit.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3", "fp-contract=off")
#endif

#include "numerics/bandmatrix.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "numerics/grootgeheugen.h"
#include "numerics/machine.h"
#include "texts/rekenmeldingen.h"

namespace {

// --- Blocked elimination -------------------------------------------------------------------
//
// The elimination is the plain one: pivot k subtracts f·(row k) from every row i it
// reaches, f = K(k, i)/K(k, k), and every term receives its updates in ascending pivot
// order. Only the schedule differs: the pivots go in blocks of kBlok. The block first
// eliminates its own rows; then its rows are packed, and the trailing rows receive all
// pivots of the block while they are in cache, in register tiles of kMR rows × kNR
// columns. The band is streamed once per block instead of once per pivot. Each term is
// still reduced by f·K(k, j) pivot after pivot with the same roundings, so the factor is
// that of the pivot-by-pivot elimination (terms outside the band enter as exact zeros),
// whatever the count of threads.

constexpr std::size_t kBlokBandmatrix = kBandBlok;  // pivots per block
constexpr std::size_t kMR = 6;           // rows of a register tile
constexpr std::size_t kNR = 8;           // columns of a register tile
constexpr std::size_t kNC = 512;         // columns per pass (kBlok·kNC terms: 256 KiB)
constexpr std::size_t kEigenRijen = 96;  // rows that go to one thread together
// Multiply-adds of update work (0.1 to 0.2 ms) for which one more thread is worth using.
constexpr double kWerkPerDraad = 2.0e6;

constexpr std::size_t AfgerondOp(std::size_t x, std::size_t m) { return (x + m - 1) / m * m; }

// One piece of the trailing update: row tile rt (rows kMR·rt …) over the band of kNC
// columns from c0.
struct Stuk {
  std::uint32_t c0, rt;
};

// The pieces of one thread's list in one round and where the next is taken (by that
// thread, or by another that has finished its own list), in one word: the round's tag
// (20 bits), the count of pieces (22 bits) and the next piece (22 bits). A thread takes
// a piece only with the tag of the round it works on, so one that wakes late never takes
// a piece of a later round; one cache line each.
struct alignas(64) Teller {
  std::atomic<std::uint64_t> woord{0};
};
constexpr std::uint64_t kStukBits = 22;
constexpr std::uint64_t kStukMasker = (std::uint64_t{1} << kStukBits) - 1;
constexpr std::uint64_t kLabelMasker = (std::uint64_t{1} << 20) - 1;

// The packed block for the update of the T trailing rows k1 … k1 + T − 1 (T ≤ W − 1:
// the last pivot of the block reaches no further). Row tile r holds, pivot after pivot,
// the kMR multipliers f = K(k, k1 + i′)/K(k, k); column tile c holds the kNR terms
// K(k, k1 + j′). Terms outside the band are zero. Term (k1 + i′, k1 + j′), j′ ≥ i′, of the band lies at
// C[ldc·i′ + j′] with ldc = W − 1 (row r of the band starts W·r, column s at s − r).
struct Paneel {
  const double* A;
  const double* B;
  std::size_t kc;  // pivots in the block
  std::size_t T;
  double* C;
  std::size_t ldc;
  std::size_t delen;               // lists of pieces (threads meant to take part)
  const std::vector<Stuk>* stukken;  // [list]: its pieces, band after band
  std::uint64_t label;               // the round's tag in the tellers
};

/// Takes the next piece of list d in the round `label`: false when the list is done or
/// belongs to another round.
inline bool NeemStuk(Teller& t, std::uint64_t label, std::size_t& stuk) {
  std::uint64_t w = t.woord.load(std::memory_order_acquire);
  for (;;) {
    if ((w >> (2 * kStukBits)) != label) return false;
    const std::uint64_t volgende = w & kStukMasker;
    if (volgende >= ((w >> kStukBits) & kStukMasker)) return false;
    if (t.woord.compare_exchange_weak(w, w + 1, std::memory_order_acq_rel,
                                      std::memory_order_acquire)) {
      stuk = static_cast<std::size_t>(volgende);
      return true;
    }
  }
}

void Pak(const double* a, std::size_t n, std::size_t W, std::size_t k0, std::size_t k1,
         std::size_t T, std::vector<double>& A, std::vector<double>& B) {
  const std::size_t kc = k1 - k0;
  std::fill(A.begin(), A.begin() + AfgerondOp(T, kMR) * kc, 0.0);
  std::fill(B.begin(), B.begin() + AfgerondOp(T, kNR) * kc, 0.0);
  for (std::size_t q = 0; q < kc; ++q) {
    const std::size_t k = k0 + q;
    const double* rijK = a + W * k;  // rijK[j − k] = K(k, j)
    const std::size_t laatste = std::min(k + W - 1, n - 1);
    if (laatste < k1) continue;
    const double inv = 1.0 / rijK[0];
    for (std::size_t j = 0; j <= laatste - k1; ++j) {
      const double v = rijK[k1 + j - k];
      B[(j / kNR * kc + q) * kNR + j % kNR] = v;
      A[(j / kMR * kc + q) * kMR + j % kMR] = v * inv;
    }
  }
}

// The first `kMR` rows × `kNR` columns at c (row stride ldc) lose Σ_q a_q·b_q, pivot
// after pivot. Inlined into each instruction-set variant below.
[[gnu::always_inline]] inline void Tegel(const double* __restrict a, const double* __restrict b,
                                         std::size_t kc, double* __restrict c, std::size_t ldc) {
  typedef double v4d __attribute__((vector_size(32)));
  v4d s[kMR][2];
  for (std::size_t r = 0; r < kMR; ++r) {
    std::memcpy(&s[r][0], c + r * ldc, sizeof(v4d));
    std::memcpy(&s[r][1], c + r * ldc + 4, sizeof(v4d));
  }
  for (std::size_t q = 0; q < kc; ++q) {
    v4d b0, b1;
    std::memcpy(&b0, b + kNR * q, sizeof(v4d));
    std::memcpy(&b1, b + kNR * q + 4, sizeof(v4d));
    for (std::size_t r = 0; r < kMR; ++r) {
      const double f = a[kMR * q + r];
      s[r][0] -= f * b0;
      s[r][1] -= f * b1;
    }
  }
  for (std::size_t r = 0; r < kMR; ++r) {
    std::memcpy(c + r * ldc, &s[r][0], sizeof(v4d));
    std::memcpy(c + r * ldc + 4, &s[r][1], sizeof(v4d));
  }
}

// One piece of the trailing update. A tile that crosses the diagonal or the end of the
// band goes through a small buffer, so that no term outside the upper band (which would
// be another row's term) is read or written.
[[gnu::always_inline]] inline void DoeStuk(const Paneel& p, Stuk stuk) {
  const std::size_t T = p.T, kc = p.kc, ldc = p.ldc;
  const std::size_t c0 = stuk.c0, c1 = std::min(T, c0 + kNC), i0 = stuk.rt * kMR;
  const double* a = p.A + stuk.rt * kc * kMR;
  for (std::size_t j0 = std::max(c0, i0 / kNR * kNR); j0 < c1; j0 += kNR) {
    const double* b = p.B + j0 / kNR * kc * kNR;
    double* c = p.C + ldc * i0 + j0;
    if (i0 + kMR <= T && j0 + kNR <= T && j0 + 1 >= i0 + kMR) {
      Tegel(a, b, kc, c, ldc);
      continue;
    }
    double buf[kMR * kNR] = {};
    auto geldig = [&](std::size_t r, std::size_t s) {
      const std::size_t i = i0 + r, j = j0 + s;
      return i < T && j < T && j >= i;
    };
    for (std::size_t r = 0; r < kMR; ++r)
      for (std::size_t s = 0; s < kNR; ++s)
        if (geldig(r, s)) buf[kNR * r + s] = c[ldc * r + s];
    Tegel(a, b, kc, buf, kNR);
    for (std::size_t r = 0; r < kMR; ++r)
      for (std::size_t s = 0; s < kNR; ++s)
        if (geldig(r, s)) c[ldc * r + s] = buf[kNR * r + s];
  }
}

// Thread `deel` of the trailing update: first its own pieces, then what is left of the
// others' lists (so a thread that the system holds up delays the rest little). Returns
// the count of pieces it did. The panel is read only after a piece of round `label` has
// been taken: until that piece is done the round cannot end, so the panel is still that
// round's.
using PaneelBron = std::atomic<const Paneel*>;
[[gnu::always_inline]] inline std::size_t BijwerkenLus(const PaneelBron& bron, std::size_t deel,
                                                       std::size_t delen, Teller* tellers,
                                                       std::uint64_t label) {
  std::size_t gedaan = 0;
  const Paneel* p = nullptr;
  for (std::size_t s = 0; s < delen; ++s) {
    const std::size_t d = (deel + s) % delen;
    std::size_t i;
    while (NeemStuk(tellers[d], label, i)) {
      if (!p) p = bron.load(std::memory_order_acquire);
      DoeStuk(*p, p->stukken[d][i]);
      ++gedaan;
    }
  }
  return gedaan;
}

// Shares the pieces of the update of the T rows from k1 out over `delen` threads. A row
// belongs to the same thread from block to block (by its equation number, in runs of
// kEigenRijen), so that it stays in that processor's caches; pieces go band after band,
// so that the threads share the band of B that is in cache.
void VerdeelStukken(std::size_t k1, std::size_t T, std::size_t delen,
                    std::vector<std::vector<Stuk>>& stukken) {
  for (std::size_t d = 0; d < delen; ++d) stukken[d].clear();
  for (std::size_t c0 = 0; c0 < T; c0 += kNC) {
    const std::size_t c1 = std::min(T, c0 + kNC);
    for (std::size_t rt = 0; rt * kMR < c1; ++rt) {
      const std::size_t d = (k1 + rt * kMR) / kEigenRijen % delen;
      stukken[d].push_back({static_cast<std::uint32_t>(c0), static_cast<std::uint32_t>(rt)});
    }
  }
}

// The pivots k0 … k1 − 1 on the rows of their own block, over the full row length,
// with the pivot test. Pivot k is final when its turn comes, so the first failing
// equation is the one the plain elimination would report.
// With `ldl` (the symmetric indefinite factorisation) a pivot may be negative; only one
// whose magnitude is not above `grens` times that of its diagonal term fails.
[[gnu::always_inline]] inline void BlokLus(double* a, std::size_t n, std::size_t W,
                                           std::size_t k0, std::size_t k1,
                                           const double* begin, double grens, bool ldl) {
  for (std::size_t k = k0; k < k1; ++k) {
    const double* rijK = a + W * k;  // rijK[j − k] = K(k, j)
    const double pivot = rijK[0];
    if (ldl) {
      if (!(std::fabs(pivot) > grens * std::fabs(begin[k])) || !(pivot != 0.0))
        throw InstabielStelsel(k, "3");
    } else if (!(pivot > 0.0) || !(pivot > grens * begin[k])) {
      throw InstabielStelsel(k, "3");
    }
    const double inv = 1.0 / pivot;
    const std::size_t laatste = std::min(k + W - 1, n - 1);
    for (std::size_t i = k + 1; i < k1 && i <= laatste; ++i) {
      const double f = rijK[i - k] * inv;
      if (f == 0.0) continue;
      double* __restrict rijI = a + W * i;           // rijI[j − i] = K(i, j)
      const double* __restrict bron = rijK + (i - k);  // bron[j − i] = K(k, j)
      const std::size_t m = laatste - i + 1;
      for (std::size_t t = 0; t < m; ++t) rijI[t] -= bron[t] * f;
    }
  }
}

std::size_t BijwerkenStandaard(const PaneelBron& p, std::size_t deel, std::size_t delen,
                               Teller* tellers, std::uint64_t label) {
  return BijwerkenLus(p, deel, delen, tellers, label);
}
void BlokStandaard(double* a, std::size_t n, std::size_t W, std::size_t k0, std::size_t k1,
                   const double* begin, double grens, bool ldl) {
  BlokLus(a, n, W, k0, k1, begin, grens, ldl);
}

struct Rekenkern {
  std::size_t (*bijwerken)(const PaneelBron&, std::size_t deel, std::size_t delen, Teller*,
                           std::uint64_t label);
  void (*blok)(double*, std::size_t, std::size_t, std::size_t, std::size_t, const double*, double,
               bool);
};

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2")]] std::size_t BijwerkenAvx2(const PaneelBron& p, std::size_t deel,
                                                  std::size_t delen, Teller* tellers,
                                                  std::uint64_t label) {
  return BijwerkenLus(p, deel, delen, tellers, label);
}
[[gnu::target("avx2")]] void BlokAvx2(double* a, std::size_t n, std::size_t W,
                                          std::size_t k0, std::size_t k1, const double* begin,
                                          double grens, bool ldl) {
  BlokLus(a, n, W, k0, k1, begin, grens, ldl);
}
#endif

/// The variant for this processor: 256-bit AVX2 vectors where present (same results).
const Rekenkern& KiesKern() {
  static const Rekenkern standaard{BijwerkenStandaard, BlokStandaard};
#if defined(__x86_64__) && defined(__GNUC__)
  static const Rekenkern avx2{BijwerkenAvx2, BlokAvx2};
  if (GebruikAvx2()) return avx2;
#endif
  return standaard;
}

/// Threads worth using for the update of T trailing rows by kc pivots, at most P.
std::size_t DradenVoor(std::size_t T, std::size_t kc, std::size_t P) {
  const double werk = 0.5 * static_cast<double>(T) * static_cast<double>(T) *
                      static_cast<double>(kc);
  const std::size_t nuttig = static_cast<std::size_t>(werk / kWerkPerDraad) + 1;
  return std::max<std::size_t>(1, std::min(P, nuttig));
}

inline void Pauze() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Helper threads that live for one factorisation and join the trailing update of every
// block. Between blocks (while this thread eliminates and packs the next one) they wait
// spinning for only kSpinTijd, then asleep: the elimination and packing of a wide block
// take milliseconds, which spinning helpers would take from the other tasks of a busy
// machine (and from this thread), while waking them costs some microseconds per block.
// A block ends when its pieces are done: this thread does not wait for helpers that have
// not come (one the system holds up finds the round over and waits for the next).
class Ploeg {
 public:
  using Werk = std::size_t (*)(const PaneelBron&, std::size_t, std::size_t, Teller*,
                               std::uint64_t);
  Ploeg(Werk werk, Teller* tellers, std::size_t hulpen) : werk_(werk), tellers_(tellers) {
    hulpen = std::min<std::size_t>(hulpen, kMaxHulpen);
    try {
      for (std::size_t t = 0; t < hulpen; ++t) draden_.emplace_back([this, t] { Wacht(t); });
    } catch (const std::system_error&) {
      // No more threads to be had: the update runs on those there are.
    }
  }
  /// This thread and the helpers that could be started.
  std::size_t Draden() const { return draden_.size() + 1; }
  Ploeg(const Ploeg&) = delete;
  Ploeg& operator=(const Ploeg&) = delete;
  ~Ploeg() {
    stop_.store(true, std::memory_order_relaxed);
    ronde_.store(((generatie_ + 1) & kLabelMasker) << 16, std::memory_order_release);
    ronde_.notify_all();
    // The jthreads join here.
  }

  /// Runs the update of p (its lists of pieces p.stukken, one per share) on this thread
  /// (share 0) and on up to `hulpen` helpers (shares 1 …); returns when every piece is
  /// done (their writes are then visible here).
  void Bijwerken(Paneel& p, std::size_t hulpen) {
    hulpen = std::min(hulpen, draden_.size());
    ++generatie_;
    p.label = generatie_ & kLabelMasker;
    std::size_t totaal = 0;
    for (std::size_t d = 0; d < p.delen; ++d) {
      const std::size_t aantal = p.stukken[d].size();
      totaal += aantal;
      tellers_[d].woord.store(p.label << (2 * kStukBits) | std::uint64_t{aantal} << kStukBits,
                              std::memory_order_release);
    }
    gedaan_.store(0, std::memory_order_relaxed);
    paneel_.store(&p, std::memory_order_release);
    if (hulpen > 0) {
      ronde_.store(p.label << 16 | p.delen << 8 | hulpen, std::memory_order_release);
      ronde_.notify_all();
    }
    const std::size_t eigen = werk_(paneel_, 0, p.delen, tellers_, p.label);
    if (eigen == totaal) return;
    gedaan_.fetch_add(eigen, std::memory_order_acq_rel);
    for (unsigned i = 0; gedaan_.load(std::memory_order_acquire) != totaal; ++i) {
      if (i < 4096) Pauze(); else std::this_thread::yield();
    }
  }

 private:
  static constexpr std::chrono::microseconds kSpinTijd{30};
  static constexpr std::size_t kMaxHulpen = 127;

  void Wacht(std::size_t nr) {
    std::uint64_t gezien = 0;
    for (;;) {
      std::uint64_t r = ronde_.load(std::memory_order_acquire);
      const auto tot = std::chrono::steady_clock::now() + kSpinTijd;
      for (unsigned i = 1; r == gezien; ++i) {
        Pauze();
        r = ronde_.load(std::memory_order_acquire);
        if (r == gezien && i % 256 == 0 && std::chrono::steady_clock::now() > tot) {
          ronde_.wait(gezien, std::memory_order_acquire);
          r = ronde_.load(std::memory_order_acquire);
        }
      }
      gezien = r;
      if (stop_.load(std::memory_order_relaxed)) return;
      if (nr >= (r & 0xff)) continue;  // not asked in this round
      const std::size_t delen = (r >> 8) & 0xff;
      const std::size_t gedaan = werk_(paneel_, (nr + 1) % delen, delen, tellers_, r >> 16);
      if (gedaan > 0) gedaan_.fetch_add(gedaan, std::memory_order_release);
    }
  }

  Werk werk_;
  Teller* tellers_;
  // A round: its tag × 65536 + the count of lists × 256 + the number of helpers asked, so
  // that a helper reads all three in one load.
  std::atomic<std::uint64_t> ronde_{0};
  std::uint64_t generatie_ = 0;
  std::atomic<std::size_t> gedaan_{0};
  std::atomic<bool> stop_{false};
  PaneelBron paneel_{nullptr};
  std::vector<std::jthread> draden_;
};

}  // namespace

BandMatrix::BandMatrix(std::size_t n, std::size_t W) : n_(n), W_(W) {
  if (W != 0 && n > SIZE_MAX / W) throw std::bad_alloc();
  a_ = NeemGetallen(n * W);
}

BandMatrix::BandMatrix(const BandMatrix& o) : BandMatrix(o.n_, o.W_) {
  if (a_) std::memcpy(a_.get(), o.a_.get(), n_ * W_ * sizeof(double));
}

void BandMatrix::TelElement(const std::size_t* q, const double* K, std::size_t m,
                            std::size_t r0, std::size_t r1) {
  for (std::size_t i = 0; i < m; ++i) {
    const std::size_t r = q[i];
    if (r < r0 || r >= r1) continue;
    double* rij = a_.get() + W_ * r - r;  // rij[s] = K(r, s)
    for (std::size_t j = 0; j < m; ++j)
      if (r < q[j] || i == j) rij[q[j]] += K[m * i + j];
  }
}

void BandMatrix::Nul() {
  if (a_) std::memset(a_.get(), 0, n_ * W_ * sizeof(double));
}

BandMatrix& BandMatrix::operator=(const BandMatrix& o) {
  if (this != &o) *this = BandMatrix(o);
  return *this;
}

double BandMatrix::Term(std::size_t r, std::size_t s) const {
  if (r > s) std::swap(r, s);
  if (s - r >= W_ || s >= n_) return 0.0;
  return (*this)(r, s);
}

void BandMatrix::Voorschrijven(std::size_t r, double delta,
                               std::vector<std::vector<double>>& rhs) {
  const std::size_t begin = r + 1 >= W_ ? r + 1 - W_ : 0;
  const std::size_t eind = std::min(r + W_ - 1, n_ - 1);
  for (std::size_t i = begin; i < r; ++i) {
    double& k = (*this)(i, r);
    if (k != 0.0)
      for (auto& b : rhs) b[i] -= k * delta;
    k = 0.0;
  }
  for (std::size_t i = r + 1; i <= eind; ++i) {
    double& k = (*this)(r, i);
    if (k != 0.0)
      for (auto& b : rhs) b[i] -= k * delta;
    k = 0.0;
  }
  (*this)(r, r) = 1.0;
  for (auto& b : rhs) b[r] = delta;
}

unsigned BandDraden(std::size_t W, unsigned draden) {
  if (W == 0) return 1;
  const std::size_t nb = W < kBlokBandmatrix ? W : kBlokBandmatrix;
  return DradenVoorWerk(DradenVoor(W - 1, nb, std::numeric_limits<std::size_t>::max()), draden);
}

bool BandMatrix::Factoriseer(double relatieveGrens, unsigned draden, const AfbreekVlag* afbreken) {
  return Elimineer(false, relatieveGrens, draden, afbreken, nullptr);
}

std::optional<std::size_t> BandMatrix::FactoriseerLDL(double relatieveGrens, unsigned draden,
                                                      const AfbreekVlag* afbreken) {
  std::size_t negatief = 0;
  if (!Elimineer(true, relatieveGrens, draden, afbreken, &negatief)) return std::nullopt;
  return negatief;
}

bool BandMatrix::Elimineer(bool ldl, double relatieveGrens, unsigned draden,
                           const AfbreekVlag* afbreken, std::size_t* negatief) {
  const std::size_t n = n_, W = W_;
  if (n == 0) return true;
  std::vector<double> begin(n);
  for (std::size_t k = 0; k < n; ++k) begin[k] = a_[W * k];
  const Rekenkern& kern = KiesKern();
  double* a = a_.get();
  const std::size_t nb = W < kBlokBandmatrix ? W : kBlokBandmatrix;
  const std::size_t Tmax = W - 1;  // trailing rows reached by a block, at most
  std::vector<double> Apak(AfgerondOp(Tmax, kMR) * nb), Bpak(AfgerondOp(Tmax, kNR) * nb);
  const std::size_t Qmax = BandDraden(W, draden);
  std::vector<std::vector<Stuk>> stukken(Qmax);
  std::unique_ptr<Teller[]> tellers(new Teller[Qmax]);
  Ploeg ploeg(kern.bijwerken, tellers.get(), Qmax - 1);

  for (std::size_t k0 = 0; k0 < n; k0 += nb) {
    if (afbreken && afbreken->Gezet()) return false;
    const std::size_t k1 = std::min(k0 + nb, n);
    // 1. The pivots of the block on the rows of the block, full length, in order.
    kern.blok(a, n, W, k0, k1, begin.data(), relatieveGrens, ldl);
    // 2. Pack the block's rows for the trailing update (unscaled), then scale them (the
    //    indefinite factorisation keeps them as they are: row k holds D(k)·Lᵀ).
    const std::size_t T = k1 < n ? std::min(Tmax, n - k1) : 0;
    const std::size_t Q = std::min(DradenVoor(T, k1 - k0, Qmax), ploeg.Draden());
    Paneel p{Apak.data(), Bpak.data(), k1 - k0, T, a + W * k1, W - 1, Q, stukken.data(), 0};
    if (T > 0) Pak(a, n, W, k0, k1, T, Apak, Bpak);
    if (ldl)
      for (std::size_t u = k0; u < k1; ++u) *negatief += a[W * u] < 0.0 ? 1 : 0;
    for (std::size_t u = k0; u < k1 && !ldl; ++u) {
      double* rij = a + W * u;
      const double d = std::sqrt(rij[0]);
      if (!(d > 0.0)) throw InstabielStelsel(u, "4");
      const std::size_t m = std::min(W, n - u);
      const double inv = 1.0 / d;
      for (std::size_t t = 1; t < m; ++t) rij[t] *= inv;
      rij[0] = d;
    }
    if (T == 0) continue;
    // 3. The trailing rows: every pivot of the block in ascending order, the pieces
    //    shared out over the threads (each term is written by one thread only, always
    //    with the same arithmetic, so the count of threads does not change the factor).
    VerdeelStukken(k1, T, Q, stukken);
    ploeg.Bijwerken(p, Q - 1);
  }
  return true;
}

void BandMatrix::Substitueer(std::vector<double>& b, std::vector<double>* voorwaarts) const {
  SubstitueerVoorwaarts(b.data());
  if (voorwaarts) *voorwaarts = b;
  SubstitueerTerug(b.data());
}

void BandMatrix::SubstitueerVoorwaarts(double* b) const {
  const std::size_t n = n_, W = W_;
  const double* a = a_.get();
  // Uᵀ y = b, column-oriented: after y_i is known, subtract U(i, j) y_i from b_j for the
  // rest of row i (the same sums as the row-wise forward pass, in another order).
  for (std::size_t i = 0; i < n; ++i) {
    const double* rij = a + W * i;
    const double y = b[i] / rij[0];
    b[i] = y;
    if (y == 0.0) continue;
    const std::size_t m = std::min(W, n - i);
    double* bj = b + i;
    for (std::size_t t = 1; t < m; ++t) bj[t] -= rij[t] * y;
  }
}

void BandMatrix::SubstitueerTerug(double* b) const {
  const std::size_t n = n_, W = W_;
  const double* a = a_.get();
  // U x = y.
  for (std::size_t c = n; c-- > 0;) {
    const double* rij = a + W * c;
    const std::size_t m = std::min(W, n - c);
    const double* xj = b + c;
    double s = b[c];
    for (std::size_t t = 1; t < m; ++t) s -= rij[t] * xj[t];
    b[c] = s / rij[0];
  }
}

void BandMatrix::SubstitueerAlle(std::vector<std::vector<double>>& b) const {
  // The passes of SubstitueerVoorwaarts and SubstitueerTerug, each row of the factor
  // applied to up to kKolommen vectors while it is in cache, with the arithmetic of one
  // vector at a time (the same sums in the same order).
  constexpr std::size_t kKolommen = 8;
  const std::size_t n = n_, W = W_;
  const double* a = a_.get();
  for (std::size_t k0 = 0; k0 < b.size(); k0 += kKolommen) {
    const std::size_t k1 = std::min(b.size(), k0 + kKolommen);
    double* x[kKolommen];
    for (std::size_t k = k0; k < k1; ++k) x[k - k0] = b[k].data();
    const std::size_t K = k1 - k0;
    for (std::size_t i = 0; i < n; ++i) {
      const double* rij = a + W * i;
      const std::size_t m = std::min(W, n - i);
      for (std::size_t k = 0; k < K; ++k) {
        double* bj = x[k] + i;
        const double y = bj[0] / rij[0];
        bj[0] = y;
        if (y == 0.0) continue;
        for (std::size_t t = 1; t < m; ++t) bj[t] -= rij[t] * y;
      }
    }
    // The sums of the vectors side by side: each is a chain of dependent subtractions,
    // which the processor then overlaps.
    for (std::size_t c = n; c-- > 0;) {
      const double* rij = a + W * c;
      const std::size_t m = std::min(W, n - c);
      double s[kKolommen];
      for (std::size_t k = 0; k < K; ++k) s[k] = x[k][c];
      for (std::size_t t = 1; t < m; ++t) {
        const double u = rij[t];
        for (std::size_t k = 0; k < K; ++k) s[k] -= u * x[k][c + t];
      }
      for (std::size_t k = 0; k < K; ++k) x[k][c] = s[k] / rij[0];
    }
  }
}

std::vector<double> BandMatrix::Vermenigvuldig(const std::vector<double>& x) const {
  std::vector<double> y(n_, 0.0);
  for (std::size_t r = 0; r < n_; ++r) {
    const std::size_t m = std::min(W_, n_ - r);
    const double* rij = a_.get() + W_ * r;
    y[r] += rij[0] * x[r];
    for (std::size_t t = 1; t < m; ++t) {
      y[r] += rij[t] * x[r + t];
      y[r + t] += rij[t] * x[r];
    }
  }
  return y;
}
