/*
 * Turns a stiffness system with prescribed equations into symmetric matrices over its free
 * equations alone. The numbering of the free equations comes first: element indices, the sparse
 * pattern and both assemblies read it, so a matrix must be filled with the numbering it was laid
 * out for. The sparse matrix stores the upper triangle row by row; its constructor fixes the
 * pattern with all values zero, and later additions change values only. Products and quadratic
 * forms then count each entry off the diagonal for both triangles.
 */
#include "numerics/eigenstelsel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/bandmatrix.h"

// Positions are 1-based in the system and 0-based in the result, which keeps the order of
// `binnenKnopen`. A node outside the table or with a position below 1 is skipped.
std::vector<std::size_t> EerstTeElimineren(const StijfheidsStelsel& s) {
  std::vector<std::size_t> p;
  p.reserve(s.binnenKnopen.size());
  for (int k : s.binnenKnopen)
    if (k >= 1 && static_cast<std::size_t>(k) < s.positie.size() && s.positie[static_cast<std::size_t>(k)] >= 1)
      p.push_back(static_cast<std::size_t>(s.positie[static_cast<std::size_t>(k)] - 1));
  return p;
}

// Free equations keep their order and prescribed ones get −1: free, prescribed, free becomes 0,
// −1, 1 with n = 2. W is the widest span of free numbers within one element, diagonal included, so
// numbers 4 to 9 need 6.
VrijeVergelijkingen NummerVrij(const StijfheidsStelsel& s) {
  VrijeVergelijkingen v;
  const std::size_t nE = s.randvoorwaarden.size();
  v.vrij.assign(nE, -1);
  for (std::size_t q = 0; q < nE; ++q)
    if (!s.randvoorwaarden[q].voorgeschreven) v.vrij[q] = static_cast<long>(v.n++);
  const EigenElementen& el = s.Elementen();
  for (std::size_t e = 0; e < el.Aantal(); ++e) {
    if (!el.DoetMee(e)) continue;
    long lo = -1, hi = -1;
    for (int knoop : el.Knopen(e))
      for (int c = 0; c < s.vrijheden; ++c) {
        const long f = v.vrij[s.Vergelijking(knoop, c)];
        if (f < 0) continue;
        lo = lo < 0 ? f : std::min(lo, f);
        hi = std::max(hi, f);
      }
    // An element whose equations are all prescribed leaves lo at −1 and asks for no width.
    if (lo >= 0) v.W = std::max(v.W, static_cast<std::size_t>(hi - lo + 1));
  }
  v.W = std::min(v.W, std::max<std::size_t>(v.n, 1));
  return v;
}

// Prescribed equations stay in the list as −1, so that index i still belongs to row i of the
// element matrix.
std::vector<long> ElementIndices(const StijfheidsStelsel& s, const VrijeVergelijkingen& v, std::size_t e) {
  std::vector<long> q;
  for (int knoop : s.Elementen().Knopen(e))
    for (int c = 0; c < s.vrijheden; ++c) q.push_back(v.vrij[s.Vergelijking(knoop, c)]);
  return q;
}

// The width over all equations, prescribed ones included: nodes two positions apart with 6
// equations each give 6·(2 + 1) = 18.
std::size_t BandBreedteAlle(const StijfheidsStelsel& s) {
  const EigenElementen& el = s.Elementen();
  std::size_t b = 0;
  for (std::size_t e = 0; e < el.Aantal(); ++e) {
    if (!el.DoetMee(e)) continue;
    const auto k = el.Knopen(e);
    b = std::max<std::size_t>(b, static_cast<std::size_t>(std::abs(s.positie[k[0]] - s.positie[k[1]])));
  }
  return static_cast<std::size_t>(s.vrijheden) * (b + 1);
}

namespace {

template <class Matrix>
void BouwStijfheidIn(Matrix& K, const StijfheidsStelsel& s, const VrijeVergelijkingen& v, double schaal) {
  const EigenElementen& el = s.Elementen();
  const int d2 = 2 * s.vrijheden;
  std::vector<double> Ke(static_cast<std::size_t>(d2 * d2));
  for (std::size_t e = 0; e < el.Aantal(); ++e) {
    if (!el.DoetMee(e)) continue;
    el.Matrices(e, Ke.data(), nullptr);
    TelOp(K, ElementIndices(s, v, e), Ke.data(), schaal);
  }
  // A spring acts on the diagonal and takes the same scale as the elements; at a prescribed
  // equation it has no row to go to.
  for (std::size_t q = 0; q < s.randvoorwaarden.size(); ++q)
    if (v.vrij[q] >= 0 && s.randvoorwaarden[q].veer != 0.0) {
      const auto f = static_cast<std::size_t>(v.vrij[q]);
      K.Tel(f, f, schaal * s.randvoorwaarden[q].veer);
    }
}

}  // namespace

void BouwStijfheid(BandMatrix& K, const StijfheidsStelsel& s, const VrijeVergelijkingen& v, double schaal) {
  BouwStijfheidIn(K, s, v, schaal);
}

void BouwStijfheid(IjleSymmetrischeMatrix& K, const StijfheidsStelsel& s, const VrijeVergelijkingen& v,
                   double schaal) {
  BouwStijfheidIn(K, s, v, schaal);
}

// One epsilon for each addition and two for the products within a term: 10 terms give 12 epsilon
// times `grootte`.
long double KwadratischeVorm::Afronding() const {
  return static_cast<long double>(termen + 2) * std::numeric_limits<long double>::epsilon() * grootte;
}

IjleSymmetrischeMatrix::IjleSymmetrischeMatrix(const StijfheidsStelsel& s, const VrijeVergelijkingen& v) {
  // 1. Per row the columns its elements reach (itself included), then sorted and unique.
  std::vector<std::vector<std::size_t>> rijen(v.n);
  // The diagonal is entered even where no element reaches the equation, so a spring there has a
  // place. As only higher columns join it, sorting leaves it first in its row, which
  // Vermenigvuldig relies on.
  for (std::size_t i = 0; i < v.n; ++i) rijen[i].push_back(i);
  const EigenElementen& el = s.Elementen();
  for (std::size_t e = 0; e < el.Aantal(); ++e) {
    if (!el.DoetMee(e)) continue;
    const std::vector<long> q = ElementIndices(s, v, e);
    // With a ≥ 0, b > a also rules out a prescribed b.
    for (long a : q)
      for (long b : q)
        if (a >= 0 && b > a) rijen[static_cast<std::size_t>(a)].push_back(static_cast<std::size_t>(b));
  }
  // 2. Rows after one another.
  begin_.assign(v.n + 1, 0);
  for (std::size_t i = 0; i < v.n; ++i) {
    auto& r = rijen[i];
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    begin_[i + 1] = begin_[i] + r.size();
  }
  kolom_.reserve(begin_[v.n]);
  for (auto& r : rijen) {
    kolom_.insert(kolom_.end(), r.begin(), r.end());
    // Swapping with an empty vector frees each row once copied, which clear() would not do.
    std::vector<std::size_t>().swap(r);
  }
  waarde_.assign(kolom_.size(), 0.0);
}

std::uint64_t IjleSymmetrischeMatrix::Bytes() const {
  return 8 * (static_cast<std::uint64_t>(begin_.size()) + 2 * static_cast<std::uint64_t>(kolom_.size()));
}

void IjleSymmetrischeMatrix::Nul() { std::fill(waarde_.begin(), waarde_.end(), 0.0); }

// Precondition: i ≤ j and (i, j) lies in the pattern. The binary search does not check for a
// match, so another pair would address a different entry.
void IjleSymmetrischeMatrix::Tel(std::size_t i, std::size_t j, double x) {
  const auto b = kolom_.begin() + static_cast<std::ptrdiff_t>(begin_[i]);
  const auto e = kolom_.begin() + static_cast<std::ptrdiff_t>(begin_[i + 1]);
  const auto k = std::lower_bound(b, e, j);
  waarde_[static_cast<std::size_t>(k - kolom_.begin())] += x;
}

double IjleSymmetrischeMatrix::Grootste() const {
  double g = 0;
  for (double a : waarde_) g = std::max(g, std::fabs(a));
  return g;
}

// x and y must not overlap, as y is zeroed before x is read.
void IjleSymmetrischeMatrix::Vermenigvuldig(const double* x, double* y) const {
  const std::size_t N = n();
  std::fill(y, y + N, 0.0);
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t k0 = begin_[i];  // the diagonal
    double som = waarde_[k0] * x[i];
    for (std::size_t k = k0 + 1; k < begin_[i + 1]; ++k) {
      const double a = waarde_[k];
      if (a == 0.0) continue;
      som += a * x[kolom_[k]];
      y[kolom_[k]] += a * x[i];
    }
    // Added, not assigned: earlier rows have already put their mirrored terms in y[i].
    y[i] += som;
  }
}

KwadratischeVorm IjleSymmetrischeMatrix::Vorm(const double* x) const {
  // Every product and sum in long double: each term a·xᵢ·xⱼ (twice off the diagonal) with
  // a relative error of at most 2ε, each addition at most ε of the running sum.
  KwadratischeVorm v;
  const std::size_t N = n();
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t k = begin_[i]; k < begin_[i + 1]; ++k) v.Tel(waarde_[k], x[i], x[kolom_[k]], kolom_[k] == i);
  return v;
}

// Adds to what B holds: with K in B and this matrix as M, a `schaal` of −σ gives K − σ·M. B's band
// must cover the whole pattern, stored zeros included.
void IjleSymmetrischeMatrix::TelOpBand(BandMatrix& B, double schaal) const {
  const std::size_t N = n();
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t k = begin_[i]; k < begin_[i + 1]; ++k) B(i, kolom_[k]) += schaal * waarde_[k];
}
