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

Mat12 RotationCongruent(const Mat12& K, const Mat3& R) {
  Mat12 G;
  for (int bi = 0; bi < 4; ++bi)
    for (int bj = bi; bj < 4; ++bj) {
      const int oi = 3 * bi, oj = 3 * bj;
      // The block of the symmetric part of K, then KR = block · R and Rᵀ · KR.
      double B[3][3];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) B[i][j] = 0.5 * (K[oi + i][oj + j] + K[oj + j][oi + i]);
      double KR[3][3];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) KR[i][j] = B[i][0] * R[0][j] + B[i][1] * R[1][j] + B[i][2] * R[2][j];
      double C[3][3];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) C[i][j] = R[0][i] * KR[0][j] + R[1][i] * KR[1][j] + R[2][i] * KR[2][j];
      if (bi == bj)
        for (int i = 0; i < 3; ++i)
          for (int j = i + 1; j < 3; ++j) C[i][j] = C[j][i] = 0.5 * (C[i][j] + C[j][i]);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) G[oi + i][oj + j] = G[oj + j][oi + i] = C[i][j];
    }
  return G;
}

namespace {

/// The offset block of an end: S[a][c] the term of its translation a per rotation c,
/// u = r × e: ux = ry·ez − rz·ey, uy = rz·ex − rx·ez, uz = rx·ey − ry·ex.
using Blok3 = std::array<std::array<double, 3>, 3>;
Blok3 OffsetBlok(Vec3 e) { return {{{0, e.z, -e.y}, {-e.z, 0, e.x}, {e.y, -e.x, 0}}}; }

/// K·E in place of K (columns), with the offset blocks S of both ends.
void OffsetKolommen(Mat12& K, const Blok3 (&S)[2]) {
  for (int i = 0; i < 12; ++i)
    for (int k = 0; k < 2; ++k) {
      const int o = 6 * k;
      // The column sums of Mul(K, E) in its order: the translations, then the rotation's
      // own term (a zero term adds nothing but the sign of a zero).
      double t[3];
      for (int c = 0; c < 3; ++c) {
        double som = 0;
        for (int a = 0; a < 3; ++a) som += K[i][o + a] * S[k][a][c];
        t[c] = som + K[i][o + 3 + c];
      }
      for (int c = 0; c < 3; ++c) K[i][o + 3 + c] = t[c];
    }
}

}  // namespace

Mat12 OffsetProduct(const Mat12& K, Vec3 eI, Vec3 eJ) {
  const Blok3 S[2] = {OffsetBlok(eI), OffsetBlok(eJ)};
  Mat12 KE = K;
  OffsetKolommen(KE, S);
  return KE;
}

Mat12 OffsetCongruent(const Mat12& K, Vec3 eI, Vec3 eJ) {
  const Blok3 S[2] = {OffsetBlok(eI), OffsetBlok(eJ)};
  Mat12 G = K;
  OffsetKolommen(G, S);
  // Eᵀ·(K·E): the rows of each end's rotations, in the order of Mul(Transpose(E), ·).
  for (int k = 0; k < 2; ++k) {
    const int o = 6 * k;
    for (int j = 0; j < 12; ++j) {
      double t[3];
      for (int c = 0; c < 3; ++c) {
        double som = 0;
        for (int a = 0; a < 3; ++a) som += S[k][a][c] * G[o + a][j];
        t[c] = som + G[o + 3 + c][j];
      }
      for (int c = 0; c < 3; ++c) G[o + 3 + c][j] = t[c];
    }
  }
  for (int i = 0; i < 12; ++i)
    for (int j = i + 1; j < 12; ++j) G[i][j] = G[j][i] = 0.5 * (G[i][j] + G[j][i]);
  return G;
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
