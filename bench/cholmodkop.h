#pragma once
// The CHOLMOD view of a symmetric matrix that a benchmark holds itself: its upper triangle
// by columns (sorted, packed, 64-bit indices), without a copy; and the upper triangle of a
// matrix over the free equations (numerics/eigenstelsel.h) in that form; and CHOLMOD's
// factor of such a matrix with its substitution, as the plain programs of the benches use it.

#include <cholmod.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "numerics/eigenstelsel.h"

namespace bench {

/// A view of the matrix of column starts `p`, row numbers `i` and values `x`; the vectors
/// must outlive it.
inline cholmod_sparse BovenDriehoekKop(std::vector<SuiteSparse_long>& p, std::vector<SuiteSparse_long>& i,
                                       std::vector<double>& x) {
  cholmod_sparse A{};
  A.nrow = A.ncol = p.size() - 1;
  A.nzmax = i.size();
  A.p = p.data();
  A.i = i.data();
  A.x = x.data();
  A.stype = 1;
  A.itype = CHOLMOD_LONG;
  A.xtype = CHOLMOD_REAL;
  A.dtype = CHOLMOD_DOUBLE;
  A.sorted = 1;
  A.packed = 1;
  return A;
}

/// A symmetric matrix over the free equations as CHOLMOD's upper triangle by columns.
struct Bovendriehoek {
  std::vector<SuiteSparse_long> p, i;
  std::vector<double> x;
  explicit Bovendriehoek(const IjleSymmetrischeMatrix& A) {
    // Rows i with (i, j), j ≥ i: column j of the upper triangle holds row i.
    const std::size_t n = A.n();
    p.assign(n + 1, 0);
    A.VoorElkeTerm([&](std::size_t, std::size_t j, double) { ++p[j + 1]; });
    for (std::size_t j = 0; j < n; ++j) p[j + 1] += p[j];
    i.resize(static_cast<std::size_t>(p[n]));
    x.resize(i.size());
    std::vector<SuiteSparse_long> vul(p.begin(), p.end() - 1);
    A.VoorElkeTerm([&](std::size_t r, std::size_t j, double v) {
      const auto k = static_cast<std::size_t>(vul[j]++);
      i[k] = static_cast<SuiteSparse_long>(r);
      x[k] = v;
    });
  }
  cholmod_sparse Kop() { return BovenDriehoekKop(p, i, x); }
};

/// CHOLMOD's supernodal factor of a symmetric matrix in CHOLMOD's own order, with one
/// substitution at a time; empty until `Factoriseer`.
class CholmodFactor {
 public:
  CholmodFactor() {
    cholmod_l_start(&c_);
    c_.print = 0;
  }
  ~CholmodFactor() {
    Vrij();
    cholmod_l_finish(&c_);
  }
  CholmodFactor(const CholmodFactor&) = delete;
  CholmodFactor& operator=(const CholmodFactor&) = delete;
  /// Orders, analyses and factorises `A` (a factor made before is dropped); `wat` names the
  /// matrix in the error.
  void Factoriseer(cholmod_sparse* A, const char* wat) {
    Vrij();
    n_ = A->nrow;
    L_ = cholmod_l_analyze(A, &c_);
    if (!L_ || !cholmod_l_factorize(A, L_, &c_) || c_.status != CHOLMOD_OK)
      throw std::runtime_error(std::string("CHOLMOD factorisation of ") + wat + " failed");
  }
  /// y = A⁻¹·x.
  void Los(const double* x, double* y) const {
    cholmod_dense B{};
    B.nrow = B.nzmax = B.d = n_;
    B.ncol = 1;
    B.x = const_cast<double*>(x);
    B.xtype = CHOLMOD_REAL;
    B.dtype = CHOLMOD_DOUBLE;
    cholmod_dense* X = cholmod_l_solve(CHOLMOD_A, L_, &B, &c_);
    const auto* v = static_cast<const double*>(X->x);
    std::copy(v, v + n_, y);
    cholmod_l_free_dense(&X, &c_);
  }

 private:
  void Vrij() {
    if (L_) cholmod_l_free_factor(&L_, &c_);
  }
  mutable cholmod_common c_{};
  cholmod_factor* L_ = nullptr;
  std::size_t n_ = 0;
};

}  // namespace bench
