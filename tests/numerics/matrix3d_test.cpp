// The member transforms done per 3 × 3 block (the rotation, the rigid offsets of the ends)
// against the plain 12 × 12 products.

#include "numerics/matrix3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

/// Tᵀ·K·T written out in full, T holding four copies of R on its diagonal.
Mat12 VolledigProductTKT(const Mat12& K, const Mat3& R) {
  Mat12 T{};
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) T[3 * b + i][3 * b + j] = R[i][j];
  Mat12 KT{}, G{};
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      for (int k = 0; k < 12; ++k) KT[i][j] += K[i][k] * T[k][j];
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      for (int k = 0; k < 12; ++k) G[i][j] += T[k][i] * KT[k][j];
  return G;
}

/// A rotation from a random unit quaternion.
Mat3 WillekeurigeRotatie(std::mt19937_64& gen) {
  std::normal_distribution<double> n;
  double w = n(gen), x = n(gen), y = n(gen), z = n(gen);
  const double s = 1.0 / std::sqrt(w * w + x * x + y * y + z * z);
  w *= s, x *= s, y *= s, z *= s;
  return {{{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
           {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
           {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}}};
}

TEST(Matrix3D, RotatieCongruentGelijkAanVolledigProduct) {
  std::mt19937_64 gen(20261218);
  // Entries over many decades, as a member matrix has (EA/L next to 12EI/L³ and GIt/L).
  std::uniform_real_distribution<double> mantisse(-1.0, 1.0), exponent(-3.0, 6.0);
  for (int proef = 0; proef < 200; ++proef) {
    const Mat3 R = WillekeurigeRotatie(gen);
    Mat12 K{};
    for (int i = 0; i < 12; ++i)
      for (int j = i; j < 12; ++j) K[i][j] = K[j][i] = mantisse(gen) * std::pow(10.0, exponent(gen));
    const Mat12 G = RotationCongruent(K, R);
    const Mat12 V = VolledigProductTKT(K, R);
    double grootste = 0, verschil = 0;
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) {
        grootste = std::max(grootste, std::fabs(V[i][j]));
        verschil = std::max(verschil, std::fabs(G[i][j] - V[i][j]));
        ASSERT_EQ(G[i][j], G[j][i]) << "proef " << proef << ", " << i << ", " << j;
      }
    ASSERT_LT(verschil, 1e-13 * grootste) << "proef " << proef;
  }
}

TEST(Matrix3D, RotatieCongruentOmDeZAs) {
  // A quarter turn about z: local x is global y, local y is global −x. A spring k on
  // local ux at end I and end J becomes k on global uy there; the coupling −k as well.
  const Mat3 R = {{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};
  const double k = 7.0;
  Mat12 K{};
  K[0][0] = K[6][6] = k;
  K[0][6] = K[6][0] = -k;
  const Mat12 G = RotationCongruent(K, R);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      double verwacht = 0;
      if ((i == 1 || i == 7) && (j == 1 || j == 7)) verwacht = i == j ? k : -k;
      EXPECT_EQ(G[i][j], verwacht) << i << ", " << j;
    }
}

/// The offset matrix from its definition: at each end u_end = u_node + r_node × e.
Mat12 OffsetMatrix(Vec3 eI, Vec3 eJ) {
  Mat12 E = Identity12();
  const Vec3 e[2] = {eI, eJ};
  for (int k = 0; k < 2; ++k)
    for (int c = 0; c < 3; ++c) {
      Vec3 r{};
      (c == 0 ? r.x : c == 1 ? r.y : r.z) = 1.0;  // a unit rotation about axis c
      const Vec3 u = Cross(r, e[k]);
      E[6 * k + 0][6 * k + 3 + c] = u.x;
      E[6 * k + 1][6 * k + 3 + c] = u.y;
      E[6 * k + 2][6 * k + 3 + c] = u.z;
    }
  return E;
}

TEST(Matrix3D, OffsetVormenGelijkAanVolledigProduct) {
  std::mt19937_64 gen(1812);
  std::uniform_real_distribution<double> mantisse(-1.0, 1.0), exponent(-3.0, 6.0), e(-0.8, 0.8);
  for (int proef = 0; proef < 200; ++proef) {
    Mat12 K{};
    for (int i = 0; i < 12; ++i)
      for (int j = i; j < 12; ++j) K[i][j] = K[j][i] = mantisse(gen) * std::pow(10.0, exponent(gen));
    if (proef % 4 == 0) K[3][5] = K[5][3] = K[7][10] = K[10][7] = 0.0;  // terms a member lacks
    // One end without offset in some trials, an offset along one axis in others.
    const Vec3 eI = proef % 3 == 0 ? Vec3{} : Vec3{e(gen), e(gen), e(gen)};
    const Vec3 eJ = proef % 5 == 0 ? Vec3{0, 0, e(gen)} : Vec3{e(gen), e(gen), e(gen)};
    const Mat12 E = OffsetMatrix(eI, eJ);
    const Mat12 KE = OffsetProduct(K, eI, eJ), V = Mul(K, E);
    const Mat12 G = OffsetCongruent(K, eI, eJ), W = Congruent(K, E);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) {
        ASSERT_EQ(KE[i][j], V[i][j]) << "proef " << proef << ", " << i << ", " << j;
        ASSERT_EQ(G[i][j], W[i][j]) << "proef " << proef << ", " << i << ", " << j;
      }
  }
}

TEST(Matrix3D, OffsetVanEenVeer) {
  // A spring k on ux between the ends, both ends offset by h along z: a node rotation ry
  // moves its end by h·ry along x, so the spring sees h·ry at each end.
  const double k = 5.0, h = 0.25;
  Mat12 K{};
  K[0][0] = K[6][6] = k;
  K[0][6] = K[6][0] = -k;
  const Mat12 G = OffsetCongruent(K, {0, 0, h}, {0, 0, h});
  EXPECT_EQ(G[UX][RY], k * h);
  EXPECT_EQ(G[RY][RY], k * h * h);
  EXPECT_EQ(G[RY][6 + RY], -k * h * h);
  EXPECT_EQ(G[UX][6 + RY], -k * h);
  EXPECT_EQ(G[RX][RX], 0.0);
  EXPECT_EQ(G[RZ][RZ], 0.0);
}

}  // namespace
