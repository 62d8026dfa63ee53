// A mode shape carried over to a finer division: a deflection line that the bar's element
// holds exactly (a cantilever under a tip load bends as a cubic) comes out exactly at every
// inner point, in the plane and in space, along an inclined bar and from inner points of
// the coarser division.
#include "dynamics/vormopdeling.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"

namespace {

// The cantilever under a tip load P: w(s) = P·s²·(3L − s)/(6EI), w'(s) = P·s·(2L − s)/(2EI).
constexpr double L = 4.0, c = 1e-3;  // c = P/(6EI)
double W(double s) { return c * s * s * (3 * L - s); }
double Helling(double s) { return 3 * c * s * (2 * L - s); }

TEST(VormOpDeling, DeBuiglijnVanEenUitkragingInHetVlak) {
  // An inclined bar (3, 4)/5 from its fixed end, with an axial shift u0 that stays linear.
  kvtest::ModelBouwer2D b;
  const double ex = 0.6, ey = 0.8, u0 = 2e-4;
  b.Knoop(0, 0);
  b.Knoop(L * ex, L * ey);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  // Across the bar: local y turned +90° from the bar, (−ey, ex); φ counter-clockwise.
  auto vorm = [&](double s) {
    return std::array<double, 3>{u0 * s / L * ex - W(s) * ey, u0 * s / L * ey + W(s) * ex, Helling(s)};
  };
  std::vector<double> grof(9, 0.0);  // nodes 1, 2 and the coarse inner point 3 at the middle
  for (int k = 0; k < 3; ++k) grof[static_cast<std::size_t>(3 + k)] = vorm(L)[static_cast<std::size_t>(k)];
  for (int k = 0; k < 3; ++k) grof[static_cast<std::size_t>(6 + k)] = vorm(L / 2)[static_cast<std::size_t>(k)];
  const std::vector<StaafDeling> oud{{{0.5}, {3}}};
  const std::vector<StaafDeling> nieuw{{{0.25, 0.5, 0.75}, {3, 4, 5}}};
  const std::vector<double> fijn = VormOpDeling(b.m, oud, grof, nieuw, 5, 3);
  ASSERT_EQ(fijn.size(), 15u);
  for (int j = 0; j < 3; ++j) {
    const double s = L * nieuw[0].plaats[static_cast<std::size_t>(j)];
    for (int k = 0; k < 2; ++k)  // the translations; the rotations between are linear
      EXPECT_NEAR(fijn[static_cast<std::size_t>(3 * (nieuw[0].knopen[static_cast<std::size_t>(j)] - 1) + k)],
                  vorm(s)[static_cast<std::size_t>(k)], 1e-12)
          << "point " << s << ", component " << k;
  }
  for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(fijn[static_cast<std::size_t>(3 + k)], grof[static_cast<std::size_t>(3 + k)]);
}

TEST(VormOpDeling, DeBuiglijnVanEenUitkragingInDeRuimte) {
  // A bar along X bending in both planes: w_z with its slope the rotation −φY, w_y with φZ,
  // twist φX linear.
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(L, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-6, 1e-4, 1e-4);
  auto vorm = [&](double s) {
    return std::array<double, 6>{0.0, 0.5 * W(s), W(s), 3e-4 * s / L, -Helling(s), 0.5 * Helling(s)};
  };
  std::vector<double> grof(12, 0.0);
  for (int k = 0; k < 6; ++k) grof[static_cast<std::size_t>(6 + k)] = vorm(L)[static_cast<std::size_t>(k)];
  const std::vector<StaafDeling> nieuw{{{1.0 / 3, 2.0 / 3}, {3, 4}}};
  const std::vector<double> fijn = VormOpDeling(b.m, {}, grof, nieuw, 4, 6);
  ASSERT_EQ(fijn.size(), 24u);
  for (int j = 0; j < 2; ++j) {
    const double s = L * nieuw[0].plaats[static_cast<std::size_t>(j)];
    for (int k = 0; k < 3; ++k)  // the translations; the rotations between are linear
      EXPECT_NEAR(fijn[static_cast<std::size_t>(6 * (2 + j) + k)], vorm(s)[static_cast<std::size_t>(k)], 1e-12)
          << "point " << s << ", component " << k;
    EXPECT_NEAR(fijn[static_cast<std::size_t>(6 * (2 + j) + 3)], vorm(s)[3], 1e-15);
  }
}

}  // namespace
