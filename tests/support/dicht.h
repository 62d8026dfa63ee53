#pragma once
// Dense helpers of the 3D solver tests: a small linear solve and sub-matrices.

#include <cmath>
#include <utility>
#include <vector>

#include "numerics/matrix3d.h"

namespace kvtest3d {

/// Solves A·x = b by Gaussian elimination with partial pivoting (small systems only).
inline std::vector<double> Los(std::vector<std::vector<double>> A, std::vector<double> b) {
  const int n = static_cast<int>(b.size());
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int r = k + 1; r < n; ++r)
      if (std::fabs(A[r][k]) > std::fabs(A[p][k])) p = r;
    std::swap(A[k], A[p]);
    std::swap(b[k], b[p]);
    for (int r = k + 1; r < n; ++r) {
      const double f = A[r][k] / A[k][k];
      if (f == 0) continue;
      for (int c = k; c < n; ++c) A[r][c] -= f * A[k][c];
      b[r] -= f * b[k];
    }
  }
  for (int k = n - 1; k >= 0; --k) {
    for (int c = k + 1; c < n; ++c) b[k] -= A[k][c] * b[c];
    b[k] /= A[k][k];
  }
  return b;
}

/// The rows and columns `idx` of K.
inline std::vector<std::vector<double>> Deel(const Mat12& K, const std::vector<int>& idx) {
  std::vector<std::vector<double>> A(idx.size(), std::vector<double>(idx.size()));
  for (size_t i = 0; i < idx.size(); ++i)
    for (size_t j = 0; j < idx.size(); ++j) A[i][j] = K[idx[i]][idx[j]];
  return A;
}

}  // namespace kvtest3d
