// The lattice of node input: its points, lines and the marks of nodes that lie on it.
#include "draw2d/raster2d.h"

#include <gtest/gtest.h>

#include "core/opnamecanvas.h"
#include "support/modelbouwer2d.h"

namespace {

TEST(Raster2D, PuntenEnLijnenTotDeLaatsteStapVoorHetMaximum) {
  kvtest::ModelBouwer2D b;
  b.Knoop(3, 6);          // exactly on the lattice
  b.Knoop(3.0000001, 3);  // beside it
  OpnameCanvas c(1000, 600);
  PlotToestand2D p;
  KiesTekenGebied(p, 1000, 600);
  p.SchaalX = p.SchaalY = 10;
  Tekenaar2D t(c, p, 10, "Arial");
  TekenRaster(b.m, t, {0, 10, 0, 10, 3, 3});

  // Points at 0, 3, 6, 9 in each direction: 16 squares, one of them blue and larger.
  const auto vierkanten = c.VanSoort(PrimitiefSoort::Rechthoek);
  ASSERT_EQ(vierkanten.size(), 16u);
  int blauw = 0;
  for (const Primitief& v : vierkanten) {
    if (v.pen.kleur == kleuren::Blauw) {
      ++blauw;
      EXPECT_EQ(v.punten, (std::vector<Punt>{{27, 57}, {33, 63}}));  // (3, 6) at 10 px/m, half side 3
    } else {
      EXPECT_EQ(v.punten[1].x - v.punten[0].x, 4);
    }
  }
  EXPECT_EQ(blauw, 1);
  // Lines stop at 9: 4 columns of 3 vertical segments and 3 columns of 4 horizontal ones.
  const auto lijnen = c.VanSoort(PrimitiefSoort::Lijn);
  EXPECT_EQ(lijnen.size(), 24u);
  for (const Primitief& l : lijnen) {
    EXPECT_EQ(l.pen.kleur, kleuren::Zilver);
    EXPECT_LE(std::max(l.punten[0].x, l.punten[1].x), 90);
    EXPECT_LE(std::max(l.punten[0].y, l.punten[1].y), 90);
  }
}

TEST(Raster2D, NulstapEnOmgekeerdBereik) {
  kvtest::ModelBouwer2D b;
  OpnameCanvas c(1000, 600);
  PlotToestand2D p;
  KiesTekenGebied(p, 1000, 600);
  Tekenaar2D t(c, p, 10, "Arial");
  TekenRaster(b.m, t, {0, 2, 0, 2, 0, 1});  // a step of 0 is drawn as 1
  EXPECT_EQ(c.VanSoort(PrimitiefSoort::Rechthoek).size(), 9u);
  c.Wis();
  TekenRaster(b.m, t, {5, 2, 0, 2, 1, 1});  // minimum above maximum: nothing
  EXPECT_TRUE(c.VanSoort(PrimitiefSoort::Rechthoek).empty());
}

}  // namespace
