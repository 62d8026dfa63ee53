// The six-node disc triangle (`StijfheidsmatrixDriehoek6`): geometry, rigid-body motions,
// plane stress against plane strain, orientation, and the exact strains of a linear field.
#include "solver2d/driehoek6.h"

#include <gtest/gtest.h>

#include <cmath>

// A namespace of its own: the test program compiles several test files as one.
namespace driehoek6_test {

namespace {

/// Straight sides, mid-side nodes at the middles; corners counter-clockwise.
Driehoek6Punten Recht(std::array<double, 2> a, std::array<double, 2> b, std::array<double, 2> c) {
  auto mid = [](auto p, auto q) { return std::array<double, 2>{(p[0] + q[0]) / 2, (p[1] + q[1]) / 2}; };
  return {a, b, c, mid(a, b), mid(b, c), mid(c, a)};
}

std::array<double, 12> Maal(const Mat12& K, const std::array<double, 12>& u) {
  std::array<double, 12> f{};
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) f[i] += K[i][j] * u[j];
  return f;
}

double Max(const Mat12& K) {
  double m = 0;
  for (const auto& r : K)
    for (double x : r) m = std::max(m, std::fabs(x));
  return m;
}

TEST(Driehoek6, JacobiaanIsTweemaalDeOppervlakte) {
  const auto p = Recht({1, 1}, {5, 2}, {2, 4});
  const double A = 0.5 * ((5 - 1) * (4 - 1) - (2 - 1) * (2 - 1));
  for (const auto& z : {std::array<double, 3>{0, 0.5, 0.5}, {0.5, 0, 0.5}, {0.5, 0.5, 0}, {0.2, 0.3, 0.5}})
    EXPECT_NEAR(Jacobiaan6(p, z[0], z[1], z[2]), 2 * A, 1e-12);
}

TEST(Driehoek6, StarreBewegingenGevenGeenKrachten) {
  // Also with a curved side (a mid-side node off its edge).
  auto p = Recht({0, 0}, {3, 0.5}, {1, 2});
  p[4] = {2.2, 1.4};
  for (bool spanning : {true, false}) {
    const Mat12 K = StijfheidsmatrixDriehoek6(p, spanning, 0.2, 3e4, 0.3);
    const double schaal = Max(K);
    std::array<double, 12> tx{}, ty{}, rot{};
    const double xc = 7, yc = -3;  // rotation about any point
    for (int i = 0; i < 6; ++i) {
      tx[2 * i] = 1, ty[2 * i + 1] = 1;
      rot[2 * i] = -(p[i][1] - yc), rot[2 * i + 1] = p[i][0] - xc;
    }
    for (const auto& u : {tx, ty, rot})
      for (double f : Maal(K, u)) EXPECT_NEAR(f, 0, 1e-10 * schaal * 10);
  }
}

TEST(Driehoek6, VlakspanningIsVlakvervormingBijNulPoisson) {
  const auto p = Recht({0, 0}, {2, 0}, {0.5, 1.5});
  const Mat12 a = StijfheidsmatrixDriehoek6(p, true, 0.3, 2e5, 0), b = StijfheidsmatrixDriehoek6(p, false, 0.3, 2e5, 0);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) EXPECT_DOUBLE_EQ(a[i][j], b[i][j]);
  // And differs with ν ≠ 0 (D of plane strain is stiffer).
  EXPECT_GT(StijfheidsmatrixDriehoek6(p, false, 0.3, 2e5, 0.3)[0][0], StijfheidsmatrixDriehoek6(p, true, 0.3, 2e5, 0.3)[0][0]);
}

TEST(Driehoek6, OmgewisseldeHoekenMakenKNegatief) {
  const auto p = Recht({0, 0}, {2, 0.3}, {0.5, 1.5});
  // Corners 2 and 3 swapped, the mid-sides with them: 1, 3, 2, (3-1), (2-3), (1-2).
  const std::array<int, 6> v{0, 2, 1, 5, 4, 3};
  Driehoek6Punten q;
  for (int i = 0; i < 6; ++i) q[i] = p[v[i]];
  EXPECT_LT(Jacobiaan6(q, 0.5, 0.5, 0), 0);
  const Mat12 K = StijfheidsmatrixDriehoek6(p, true, 1, 100, 0.2), Kq = StijfheidsmatrixDriehoek6(q, true, 1, 100, 0.2);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      EXPECT_NEAR(Kq[i][j], -K[2 * v[i / 2] + i % 2][2 * v[j / 2] + j % 2], 1e-12 * Max(K));
}

TEST(Driehoek6, LineairVeldGeeftExacteRekken) {
  auto p = Recht({0, 0}, {3, 1}, {1, 2});
  const double a = 1e-3, b = -2e-4, c = 5e-4, d = 3e-4;  // u = a x + b y, v = c x + d y
  std::array<double, 12> u{};
  for (int i = 0; i < 6; ++i) u[2 * i] = a * p[i][0] + b * p[i][1], u[2 * i + 1] = c * p[i][0] + d * p[i][1];
  const auto e = Rekken6(p, u, 0.2, 0.3, 0.5);
  EXPECT_NEAR(e[0], a, 1e-15);
  EXPECT_NEAR(e[1], d, 1e-15);
  EXPECT_NEAR(e[2], b + c, 1e-15);
  // The stiffness is symmetric.
  const Mat12 K = StijfheidsmatrixDriehoek6(p, true, 1, 100, 0.2);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(K[i][j], K[j][i], 1e-12 * Max(K));
}

}  // namespace

}  // namespace driehoek6_test
