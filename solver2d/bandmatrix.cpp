// The hot loops (elimination, substitution) are simple axpy and dot products over
// contiguous rows; let GCC vectorise them whatever the build type.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif

#include "solver2d/bandmatrix.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t kGroteBlok = std::size_t{2} << 20;  // 2 MiB, a huge page

// Returns uninitialised memory, which the constructors zero or copy into. From 8 MiB on, the block
// is aligned to huge pages and its size rounded up to whole ones, so 9 MiB takes 10 MiB. The
// madvise result is ignored because it is only a hint.
double* Reserveer(std::size_t termen) {
  if (termen == 0) return nullptr;
  const std::size_t bytes = termen * sizeof(double);
  void* p = nullptr;
  if (bytes >= 4 * kGroteBlok) {
    const std::size_t afgerond = (bytes + kGroteBlok - 1) / kGroteBlok * kGroteBlok;
    p = std::aligned_alloc(kGroteBlok, afgerond);
    if (p) madvise(p, afgerond, MADV_HUGEPAGE);
  } else {
    p = std::malloc(bytes);
  }
  if (!p) throw std::bad_alloc();
  return static_cast<double*>(p);
}

}  // namespace

void BandMatrix::Vrijgeven::operator()(double* p) const { std::free(p); }

BandMatrix::BandMatrix(std::size_t n, std::size_t W) : n_(n), W_(W), a_(Reserveer(n * W)) {
  if (a_) std::memset(a_.get(), 0, n * W * sizeof(double));
}

BandMatrix::BandMatrix(const BandMatrix& o) : n_(o.n_), W_(o.W_), a_(Reserveer(o.n_ * o.W_)) {
  if (a_) std::memcpy(a_.get(), o.a_.get(), n_ * W_ * sizeof(double));
}

BandMatrix& BandMatrix::operator=(const BandMatrix& o) {
  // The copy is complete before this matrix gives up its own terms, so a failed allocation leaves
  // it unchanged.
  if (this != &o) *this = BandMatrix(o);
  return *this;
}

double BandMatrix::Term(std::size_t r, std::size_t s) const {
  if (r > s) std::swap(r, s);
  // After the swap s is the larger index, so testing it against n_ covers both.
  if (s - r >= W_ || s >= n_) return 0.0;
  return (*this)(r, s);
}

// Fixes unknown r at delta in every right-hand side. Its column moves to the right (a term 4 with
// delta 0.5 takes 2 from b[i]), and row and column are cleared together, which keeps the matrix
// symmetric. It needs the unfactored terms, so it must precede Factoriseer.
void BandMatrix::Voorschrijven(std::size_t r, double delta,
                               std::vector<std::vector<double>>& rhs) {
  // Tested before subtracting because the indices are unsigned: with W_ = 4, r = 5 starts at 2 and
  // r = 1 at 0.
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

// Overwrites K with U, so the original terms are gone afterwards, and after a throw they are
// partly eliminated. For K = [4 2; 2 5] the factor f is 0.5, the second pivot 5 - 1 = 4, and
// scaling gives U = [2 1; 0 2].
void BandMatrix::Factoriseer(double relatieveGrens) {
  const std::size_t n = n_, W = W_;
  if (n == 0) return;
  std::vector<double> begin(n);
  // Elimination shrinks the diagonal, so the original values are kept for the relative pivot test.
  for (std::size_t k = 0; k < n; ++k) begin[k] = a_[W * k];
  double* a = a_.get();
  for (std::size_t k = 0; k < n; ++k) {
    const double* rijK = a + W * k;  // rijK[j - k] = K(k, j)
    const double pivot = rijK[0];
    // Written as negated comparisons so that a NaN pivot is refused too.
    if (!(pivot > 0.0) || !(pivot > relatieveGrens * begin[k]))
      throw InstabielStelsel(k, "3");
    const double inv = 1.0 / pivot;
    const std::size_t laatste = std::min(k + W - 1, n - 1);
    for (std::size_t i = k + 1; i <= laatste; ++i) {
      const double f = rijK[i - k] * inv;
      if (f == 0.0) continue;
      double* rijI = a + W * i;           // rijI[j - i] = K(i, j)
      const double* bron = rijK + (i - k);  // bron[j - i] = K(k, j)
      const std::size_t m = laatste - i + 1;
      for (std::size_t t = 0; t < m; ++t) rijI[t] -= bron[t] * f;
    }
  }
  // Scaling: row u divided by the square root of its pivot (U with K = UᵀU).
  for (std::size_t u = 0; u < n; ++u) {
    double* rij = a + W * u;
    const double d = std::sqrt(rij[0]);
    if (!(d > 0.0)) throw InstabielStelsel(u, "4");
    const std::size_t m = std::min(W, n - u);
    const double inv = 1.0 / d;
    for (std::size_t t = 1; t < m; ++t) rij[t] *= inv;
    rij[0] = d;
  }
}

// Needs the factor U from Factoriseer and replaces b by the solution. With U = [2 1; 0 2] and b =
// (8, 10), forward gives y = (4, 3) and back gives x = (1.25, 1.5).
void BandMatrix::Substitueer(std::vector<double>& b, std::vector<double>* voorwaarts) const {
  const std::size_t n = n_, W = W_;
  const double* a = a_.get();
  // Forward: Uᵀ y = b, column-oriented: after y_i is known, subtract U(i, j) y_i
  // from b_j for the rest of row i (the same sums as Part 3.108, another order).
  for (std::size_t i = 0; i < n; ++i) {
    const double* rij = a + W * i;
    const double y = b[i] / rij[0];
    b[i] = y;
    if (y == 0.0) continue;
    const std::size_t m = std::min(W, n - i);
    double* bj = b.data() + i;
    for (std::size_t t = 1; t < m; ++t) bj[t] -= rij[t] * y;
  }
  // Taken here because the back substitution overwrites y in b.
  if (voorwaarts) *voorwaarts = b;
  // Back: U x = y.
  for (std::size_t c = n; c-- > 0;) {
    const double* rij = a + W * c;
    const std::size_t m = std::min(W, n - c);
    const double* xj = b.data() + c;
    double s = b[c];
    for (std::size_t t = 1; t < m; ++t) s -= rij[t] * xj[t];
    b[c] = s / rij[0];
  }
}

// Multiplies by the symmetric K, so it must run on terms that Factoriseer has not replaced. Only
// the upper half is stored; each term off the diagonal therefore counts twice, once for its row
// and once mirrored.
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
