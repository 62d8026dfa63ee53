/*
 * Checks how a member number is turned into its two node numbers and end coordinates, all handed
 * back through reference arguments. Members and nodes count from 1, while the vectors holding them
 * start at 0.
 */
#include "core/staafeindcoordinaten2d.h"

#include <gtest/gtest.h>

#include <array>

#include "core/model.h"

namespace {

TEST(StaafEindCoordinaten2D, KnopenMetExcentriciteiten) {
  Model m;
  m.AantalKnopen = 2;
  m.KnoopCoordinaten = {{1, 2}, {5, 2}};
  m.AantalStaven = 1;
  m.StaafKnopen = {{2, 1}};
  m.Excentriciteiten = {{0, 0, 0, 0}};
  int i = -1, j = -1;
  double xi, yi, xj, yj;
  StaafEindCoordinaten2D(m, 1, i, j, xi, yi, xj, yj);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 1);
  EXPECT_EQ((std::array<double, 4>{xi, yi, xj, yj}), (std::array<double, 4>{5, 2, 1, 2}));
  // Offsets in the order xi, yi, xj, yj, added to the nodes: 5 + 0.1 and 2 + 0.2 at the first end.
  m.Excentriciteiten = {{0.1, 0.2, 0.3, 0.4}};
  StaafEindCoordinaten2D(m, 1, i, j, xi, yi, xj, yj);
  EXPECT_EQ((std::array<double, 4>{xi, yi, xj, yj}), (std::array<double, 4>{5.1, 2.2, 1.3, 2.4}));
}

TEST(StaafEindCoordinaten2D, BuitenBereikGeeftNullen) {
  Model m;
  m.AantalStaven = 1;
  m.StaafKnopen = {{1, 7}};  // node 7 does not exist: its end counts as the origin
  m.AantalKnopen = 1;
  m.KnoopCoordinaten = {{3, 4}};
  // Left unset, so the zeros checked below must be written by the call itself.
  int i, j;
  double xi, yi, xj, yj;
  StaafEindCoordinaten2D(m, 1, i, j, xi, yi, xj, yj);
  EXPECT_EQ(j, 7);
  EXPECT_EQ((std::array<double, 4>{xi, yi, xj, yj}), (std::array<double, 4>{3, 4, 0, 0}));
  // An unknown member also loses its node numbers, unlike the unknown node 7 above.
  StaafEindCoordinaten2D(m, 2, i, j, xi, yi, xj, yj);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(j, 0);
  EXPECT_EQ((std::array<double, 4>{xi, yi, xj, yj}), (std::array<double, 4>{0, 0, 0, 0}));
}

}  // namespace
