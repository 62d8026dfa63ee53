// Plane frames placed in a space frame: the rotation order, a frame drawn in a 2D model (Y
// down the screen) standing upright, the supports, the numbering of copies, a copy at the
// same place, moving and removing a generation, coinciding nodes.

#include "plot3d/vlakkeportalen3d.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/modelbouwer2d.h"

namespace vlakkeportalen3d_test {

namespace {

/// A portal of 4 nodes and 3 bars: clamped at (0, 0), hinged at (6, 0), top at height 4;
/// the beam of a section of its own.
Raamwerk2D Portaal() {
  Raamwerk2D p;
  p.Knopen = {{0, 0}, {0, 4}, {6, 4}, {6, 0}};
  p.Staven = {{1, 2}, {2, 3}, {4, 3}};
  p.Opleggingen = {{0, 0, 0}, {VrijeWaarde, VrijeWaarde, VrijeWaarde}, {VrijeWaarde, VrijeWaarde, VrijeWaarde},
                   {0, 0, VrijeWaarde}};
  p.SE = {std::vector<double>(11, 1.0), std::vector<double>(11, 2.0), std::vector<double>(11, 1.0)};
  p.Typen = {"HEA 200", "IPE 300", "HEA 200"};
  return p;
}

Model Leeg3D() {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.Opleggingen.assign(1, std::vector<double>(6, VrijeWaarde));
  return m;
}

TEST(VlakkePortalen3D, DraaiingenEerstXDanYDanZ) {
  const struct {
    Plaatsing3D p;
    std::array<double, 3> uit;  // of (2, 3)
  } gevallen[] = {
      {{0, 0, 0, 90, 0, 0}, {2, 0, 3}},
      {{0, 0, 5, 0, 0, 90}, {-3, 2, 5}},
      {{0, 0, 0, 90, 0, 90}, {0, 2, 3}},
      {{0, 0, 0, 0, 90, 0}, {0, 3, -2}},
      {{1, 2, 3, 0, 0, 0}, {3, 5, 3}},
  };
  for (const auto& g : gevallen) {
    const auto q = PlaatsPunt(g.p, 2, 3);
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(q[a], g.uit[a], 1e-12) << a;
  }
}

TEST(VlakkePortalen3D, GetekendRaamwerkStaatRechtOp) {
  // Drawn in the 2D window with its feet at the bottom of the screen: the 2D model's Y
  // points down, so the feet lie at Y = 5 and the beam at Y = 1. Turned 90° about X and
  // raised 2 along Z, the feet stand at Z = 2 and the beam at Z = 6, clamped and pinned.
  Model getekend = kvtest::DrieStalenStaven2D({{{0, 5}, {0, 1}, {6, 1}, {6, 5}}});
  getekend.Opleggingen[1] = {0, 0, 0};
  getekend.Opleggingen[4] = {0, 0, VrijeWaarde};
  const Raamwerk2D p = RaamwerkVan(getekend);
  const std::vector<std::array<double, 2>> vlak = {{0, 0}, {0, 4}, {6, 4}, {6, 0}};
  EXPECT_EQ(p.Knopen, vlak);
  Model m = Leeg3D();
  PortaalGeneraties3D gen;
  ASSERT_EQ(gen.Plaats(m, p, {0, 0, 2, 90, 0, 0}), 1);
  const double Z[4] = {2, 6, 6, 2};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(m.KnoopCoordinaten[static_cast<std::size_t>(k)][2], Z[k], 1e-12) << k + 1;
  EXPECT_EQ(m.Opleggingen[1], std::vector<double>(6, 0.0));
  EXPECT_EQ(m.Opleggingen[4], (std::vector<double>{0, 0, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde}));
}

TEST(VlakkePortalen3D, PlaatsenKopierenVerwijderen) {
  Model m = Leeg3D();
  PortaalGeneraties3D gen;
  ASSERT_EQ(gen.Plaats(m, Portaal(), {}), 1);
  EXPECT_EQ(m.AantalKnopen, 4);
  EXPECT_EQ(m.AantalStaven, 3);
  // Clamped, hinged and free supports.
  EXPECT_EQ(m.Opleggingen[1], std::vector<double>(6, 0.0));
  EXPECT_EQ(m.Opleggingen[4], (std::vector<double>{0, 0, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde}));
  EXPECT_EQ(m.Opleggingen[2], std::vector<double>(6, VrijeWaarde));
  // A copy: nodes 5 to 8 and bars 4 to 6, numbered 4 higher, with the frame's properties.
  EXPECT_EQ(gen.Kopieer(m, {}), 0);  // same placement: refused
  EXPECT_EQ(m.AantalKnopen, 4);
  ASSERT_EQ(gen.Kopieer(m, {0, 5, 0, 0, 0, 0}), 2);
  EXPECT_EQ(m.AantalKnopen, 8);
  ASSERT_EQ(m.AantalStaven, 6);
  EXPECT_EQ(m.StaafKnopen[3], (std::array<int, 2>{5, 6}));
  EXPECT_EQ(m.StaafKnopen[5], (std::array<int, 2>{8, 7}));
  EXPECT_EQ(m.StEig.STAAFTYPE[4], "IPE 300");
  EXPECT_EQ(m.StEig.SE[4][10], 2.0);
  EXPECT_EQ(m.StEig.SE[4].size(), 14u);
  EXPECT_EQ(m.KnoopCoordinaten[6], (std::vector<double>{6, 9, 0}));
  // A third, then the middle one removed: the third keeps its own nodes and bars.
  ASSERT_EQ(gen.Kopieer(m, {0, 10, 0, 0, 0, 0}), 3);
  ASSERT_TRUE(gen.Verwijder(m, 2));
  EXPECT_EQ(m.AantalKnopen, 8);
  EXPECT_EQ(m.AantalStaven, 6);
  EXPECT_EQ(gen.Generatie(2).BeginKnoop, 5);
  EXPECT_EQ(gen.Generatie(2).BeginStaaf, 4);
  EXPECT_EQ(m.StaafKnopen[3], (std::array<int, 2>{5, 6}));
  EXPECT_EQ(m.KnoopCoordinaten[4], (std::vector<double>{0, 10, 0}));
  // Moving it moves its nodes only.
  ASSERT_TRUE(gen.Verplaats(m, 2, {0, 20, 0, 0, 0, 0}));
  EXPECT_EQ(m.KnoopCoordinaten[4], (std::vector<double>{0, 20, 0}));
  EXPECT_EQ(m.KnoopCoordinaten[0], (std::vector<double>{0, 0, 0}));
  // Removing the last brings the counts back.
  ASSERT_TRUE(gen.Verwijder(m, 2));
  EXPECT_EQ(m.AantalKnopen, 4);
  EXPECT_EQ(m.AantalStaven, 3);
  EXPECT_FALSE(gen.Verwijder(m, 2));
}

TEST(VlakkePortalen3D, SamenvallendeKnopenNaDraaiing) {
  // Two portals standing up (90° about X), the second also turned 90° about Z and moved 6
  // along X: its feet and column meet the first one's right column, within the rounding
  // of the sines, which equality of coordinates would miss.
  Model m = Leeg3D();
  PortaalGeneraties3D gen;
  gen.Plaats(m, Portaal(), {0, 0, 0, 90, 0, 0});
  gen.Plaats(m, Portaal(), {6, 0, 0, 90, 0, 90});
  const std::vector<std::pair<int, int>> verwacht = {{3, 6}, {4, 5}};
  EXPECT_EQ(gen.SamenvallendeKnopen(m, 2), verwacht);
  EXPECT_EQ(gen.SamenvallendeKnopen(m, 1), verwacht);
  EXPECT_NE(m.KnoopCoordinaten[2], m.KnoopCoordinaten[5]);  // not equal to the last bit
}

}  // namespace

}  // namespace vlakkeportalen3d_test
