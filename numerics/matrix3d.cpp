#include "numerics/matrix3d.h"

Mat12 Identity12() {
  Mat12 I{};
  for (int i = 0; i < 12; ++i) I[i][i] = 1.0;
  return I;
}

Mat12 Mul(const Mat12& a, const Mat12& b) {
  Mat12 c{};
  for (int i = 0; i < 12; ++i)
    for (int k = 0; k < 12; ++k) {
      const double aik = a[i][k];
      if (aik == 0.0) continue;
      for (int j = 0; j < 12; ++j) c[i][j] += aik * b[k][j];
    }
  return c;
}

Vec12 Mul(const Mat12& a, const Vec12& v) {
  Vec12 r{};
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) r[i] += a[i][j] * v[j];
  return r;
}

Mat12 Transpose(const Mat12& a) {
  Mat12 t{};
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) t[j][i] = a[i][j];
  return t;
}

Mat12 Congruent(const Mat12& K, const Mat12& T) {
  Mat12 R = Mul(Transpose(T), Mul(K, T));
  // The exact result is symmetric when K is; take the rounding away.
  for (int i = 0; i < 12; ++i)
    for (int j = i + 1; j < 12; ++j) R[i][j] = R[j][i] = 0.5 * (R[i][j] + R[j][i]);
  return R;
}

Vec12 operator+(const Vec12& a, const Vec12& b) {
  Vec12 r = a;
  r += b;
  return r;
}

Vec12& operator+=(Vec12& a, const Vec12& b) {
  for (int i = 0; i < 12; ++i) a[i] += b[i];
  return a;
}

Vec12 operator*(double s, const Vec12& a) {
  Vec12 r{};
  for (int i = 0; i < 12; ++i) r[i] = s * a[i];
  return r;
}
