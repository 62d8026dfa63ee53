#pragma once
// The CHOLMOD view of a symmetric matrix that a benchmark holds itself: its upper triangle
// by columns (sorted, packed, 64-bit indices), without a copy.

#include <cholmod.h>

#include <vector>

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

}  // namespace bench
