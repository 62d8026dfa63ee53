#pragma once
// Small dense linear systems: one solved by elimination with partial pivoting, for the 4 × 4
// end conditions of the 3D result routines along a bar (results3d/); a symmetric positive
// definite one by Cholesky, for the element-error estimates of the divisions of the
// natural-frequency and buckling analyses.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

/// Solves A·x = b of size N. False (x unspecified) when a pivot is zero relative to the
/// largest coefficient of its column, or when a value is not finite. The columns are
/// scaled to a largest value of 1 first, so that unknowns of very different size (a
/// constant and an exponential coefficient) are pivoted fairly.
template <std::size_t N>
bool LosKleinStelsel(std::array<std::array<double, N>, N> A, std::array<double, N> b,
                     std::array<double, N>& x) {
  std::array<double, N> schaal{};
  for (std::size_t j = 0; j < N; ++j) {
    for (std::size_t i = 0; i < N; ++i) schaal[j] = std::max(schaal[j], std::fabs(A[i][j]));
    if (!std::isfinite(schaal[j]) || !(schaal[j] > 0)) return false;
    for (std::size_t i = 0; i < N; ++i) A[i][j] /= schaal[j];
  }
  for (std::size_t k = 0; k < N; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < N; ++i)
      if (std::fabs(A[i][k]) > std::fabs(A[p][k])) p = i;
    if (!(std::fabs(A[p][k]) > 1e-13)) return false;
    std::swap(A[k], A[p]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i < N; ++i) {
      const double f = A[i][k] / A[k][k];
      for (std::size_t j = k; j < N; ++j) A[i][j] -= f * A[k][j];
      b[i] -= f * b[k];
    }
  }
  for (std::size_t k = N; k-- > 0;) {
    double s = b[k];
    for (std::size_t j = k + 1; j < N; ++j) s -= A[k][j] * x[j];
    x[k] = s / A[k][k];
  }
  for (std::size_t j = 0; j < N; ++j) {
    x[j] /= schaal[j];
    if (!std::isfinite(x[j])) return false;
  }
  return true;
}

/// vᵀ·A·v of a small square matrix (order n, row-major A), in four sums side by side: one
/// sum waits on each of its additions, and these forms take most of the time of the
/// element-error estimates.
inline double KleineKwadratischeVorm(const std::vector<double>& A, const std::vector<double>& v, std::size_t n) {
  double t[4] = {0, 0, 0, 0};
  for (std::size_t i = 0; i < n; ++i) {
    const double* a = &A[i * n];
    double s[4] = {0, 0, 0, 0};
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4)
      for (std::size_t l = 0; l < 4; ++l) s[l] += a[k + l] * v[k + l];
    for (; k < n; ++k) s[0] += a[k] * v[k];
    t[i % 4] += v[i] * ((s[0] + s[1]) + (s[2] + s[3]));
  }
  return (t[0] + t[1]) + (t[2] + t[3]);
}

/// The Cholesky factor L of a small symmetric positive definite matrix A (order n,
/// row-major), in place in its lower triangle; false when A is not positive definite.
inline bool CholeskyKlein(std::vector<double>& A, std::size_t n) {
  for (std::size_t j = 0; j < n; ++j) {
    double s = A[j * n + j];
    for (std::size_t k = 0; k < j; ++k) s -= A[j * n + k] * A[j * n + k];
    if (!(s > 0)) return false;
    A[j * n + j] = std::sqrt(s);
    for (std::size_t i = j + 1; i < n; ++i) {
      double t = A[i * n + j];
      for (std::size_t k = 0; k < j; ++k) t -= A[i * n + k] * A[j * n + k];
      A[i * n + j] = t / A[j * n + j];
    }
  }
  return true;
}

/// Solves L·Lᵀ·x = b in place with the factor of CholeskyKlein: one factor serves every
/// right-hand side. `kolommen` right-hand sides at once: b[i·kolommen + q] is row i of
/// the q-th (each solved as it would be alone).
inline void LosCholeskyKlein(const std::vector<double>& L, std::vector<double>& b, std::size_t n,
                             std::size_t kolommen = 1) {
  const std::size_t Q = kolommen;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < i; ++k)
      for (std::size_t q = 0; q < Q; ++q) b[i * Q + q] -= L[i * n + k] * b[k * Q + q];
    for (std::size_t q = 0; q < Q; ++q) b[i * Q + q] /= L[i * n + i];
  }
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t k = i + 1; k < n; ++k)
      for (std::size_t q = 0; q < Q; ++q) b[i * Q + q] -= L[k * n + i] * b[k * Q + q];
    for (std::size_t q = 0; q < Q; ++q) b[i * Q + q] /= L[i * n + i];
  }
}

/// A small symmetric positive definite system A·x = b (order n, row-major A), solved by
/// Cholesky in place; false when A is not positive definite.
inline bool LosSpd(std::vector<double> A, std::vector<double>& b, std::size_t n) {
  if (!CholeskyKlein(A, n)) return false;
  LosCholeskyKlein(A, b, n);
  return true;
}
