// The plot coordinates of the 2D drawings: extents, fit of the scale, rubber-band zoom,
// printer area, pixel rounding and snapping.
#include "draw2d/plotcoordinaten.h"

#include <gtest/gtest.h>

#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

namespace {

using kvtest::ModelBouwer2D;

// A surface of 1000 × 600 px with the model drawing's margins: side 100, top 150, bottom 60;
// the model area is 800 × 390 px.
PlotToestand2D Oppervlak() {
  PlotToestand2D p;
  KiesTekenGebied(p, 1000, 600);
  p.MargeBoven = 150;
  p.MargeOnder = 60;
  return p;
}

TEST(PlotCoordinaten, ExtentenVanKleineModellen) {
  struct Geval {
    const char* naam;
    double x1, y1, x2, y2;          // one bar (or one node when both ends coincide)
    double minX, maxX, minY, maxY;  // expected extents
  };
  const Geval gevallen[] = {
      // A flat beam on Y = 0 gets a band of half its length above and below.
      {"liggerOpNul", 0, 0, 10, 0, 0, 10, -5, 5},
      // On Y = 5 the band runs from 0 to 5.
      {"liggerOpVijf", 0, 5, 10, 5, 0, 10, 0, 5},
      // A vertical bar at X = 2: |MaxX| is not below 1e-5, so X runs from 0.
      {"kolom", 2, 0, 2, 6, 0, 2, 0, 6},
      // One node at the origin.
      {"knoopInOorsprong", 0, 0, 0, 0, 0, 0.01, 0, 0.01},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    const int i = b.Knoop(g.x1, g.y1);
    if (g.x1 != g.x2 || g.y1 != g.y2) b.Staaf(i, b.Knoop(g.x2, g.y2), 2e8, 0.01, 1e-4);
    PlotToestand2D p = Oppervlak();
    BepaalExtenten2D(b.m, p, {});
    EXPECT_DOUBLE_EQ(p.WereldMinX, g.minX);
    EXPECT_DOUBLE_EQ(p.WereldMaxX, g.maxX);
    EXPECT_DOUBLE_EQ(p.WereldMinY, g.minY);
    EXPECT_DOUBLE_EQ(p.WereldMaxY, g.maxY);
    EXPECT_EQ(p.MargeZijkant, 100);
  }
}

TEST(PlotCoordinaten, ExcentriciteitenEnRasterVerbredenDeExtenten) {
  ModelBouwer2D b;
  const int i0 = b.Knoop(0, 0);
  const int j0 = b.Knoop(4, 3);
  const int s = b.Staaf(i0, j0, 2e8, 0.01, 1e-4);
  b.m.Excentriciteiten[s - 1] = {-1, 0, 0, 0.5};
  PlotToestand2D p = Oppervlak();
  SchaalKeuze k;
  BepaalExtenten2D(b.m, p, k);
  EXPECT_DOUBLE_EQ(p.WereldMinX, -1);
  EXPECT_DOUBLE_EQ(p.WereldMaxY, 3.5);
  k.Raster = true;
  k.RasterMinX = -2, k.RasterMaxX = 10, k.RasterMinY = 0, k.RasterMaxY = 8;
  BepaalExtenten2D(b.m, p, k);
  EXPECT_DOUBLE_EQ(p.WereldMinX, -2);
  EXPECT_DOUBLE_EQ(p.WereldMaxX, 10);
  EXPECT_DOUBLE_EQ(p.WereldMaxY, 8);
}

TEST(PlotCoordinaten, GelijkeSchalenLeggenDeLiggerOpHetMidden) {
  ModelBouwer2D b;
  {
    const int i = b.Knoop(0, 0);
    const int j = b.Knoop(10, 0);
    b.Staaf(i, j, 2e8, 0.01, 1e-4);
  }
  PlotToestand2D p = Oppervlak();
  BepaalSchaal2D(b.m, p, {});
  // X 0..10 over 800 px gives 80 px/m, Y −5..5 over 390 px 39 px/m: both become 39.
  EXPECT_DOUBLE_EQ(p.SchaalX, 39);
  EXPECT_DOUBLE_EQ(p.SchaalY, 39);
  EXPECT_DOUBLE_EQ(p.SchaalCorrectieX, 39.0 / 80);
  EXPECT_EQ(WereldNaarScherm(p, 0, 0).y, 195);  // half of the 390 px high model area
  EXPECT_EQ(WereldNaarScherm(p, 10, 0).x, 390);
  EXPECT_EQ(p.TekenGebiedRechts, 901);
  EXPECT_EQ(p.TekenGebiedOnder, 541);

  // Filling the window keeps both scales.
  SchaalKeuze vul;
  vul.Beeldvullend = true;
  p.PlotHerschalen = true;
  BepaalSchaal2D(b.m, p, vul);
  EXPECT_DOUBLE_EQ(p.SchaalX, 80);
  EXPECT_DOUBLE_EQ(p.SchaalY, 39);
}

TEST(PlotCoordinaten, RubberbandTotHetMiddenGeeftDeLinkerHelft) {
  ModelBouwer2D b;
  {
    const int i = b.Knoop(0, 0);
    const int j = b.Knoop(20, 1);
    b.Staaf(i, j, 2e8, 0.01, 1e-4);
  }
  PlotToestand2D p = Oppervlak();
  BepaalSchaal2D(b.m, p, {});
  ASSERT_DOUBLE_EQ(p.SchaalCorrectieX, 1);  // X limits
  SchaalKeuze k;
  k.NieuweZoom = Rechthoek{100, 150, 500, 300};
  BepaalSchaal2D(b.m, p, k);
  EXPECT_DOUBLE_EQ(p.WereldMinX, 0);
  EXPECT_DOUBLE_EQ(p.WereldMaxX, 10);
}

TEST(PlotCoordinaten, ZoomToontPreciesWatInDeRechthoekLag) {
  // A model from X = 2 to 4 and Y = 5 to 8: X is the direction whose scale was reduced, and
  // its extents do not start at 0. The zoomed view must start at the world point under the rectangle's
  // corner, whatever the corrections are.
  ModelBouwer2D b;
  {
    const int i = b.Knoop(2, 5);
    const int j = b.Knoop(4, 8);
    b.Staaf(i, j, 2e8, 0.01, 1e-4);
  }
  PlotToestand2D p = Oppervlak();
  BepaalSchaal2D(b.m, p, {});
  ASSERT_LT(p.SchaalCorrectieX, 1);
  const Rechthoek r{300, 200, 500, 400};
  const auto hoek1 = SchermNaarWereld(p, r.Left, r.Top);
  const auto hoek2 = SchermNaarWereld(p, r.Right, r.Bottom);
  ASSERT_TRUE(hoek1 && hoek2);
  SchaalKeuze k;
  k.NieuweZoom = r;
  BepaalSchaal2D(b.m, p, k);
  EXPECT_NEAR(p.WereldMinX, (*hoek1)[0], 1e-12);
  EXPECT_NEAR(p.WereldMinY, (*hoek1)[1], 1e-12);
  EXPECT_NEAR(p.WereldMaxX, (*hoek2)[0], 1e-12);
  EXPECT_NEAR(p.WereldMaxY, (*hoek2)[1], 1e-12);

  // A repaint of the zoomed view (no new rubber band) keeps the same extents.
  const PlotToestand2D gezoemd = p;
  BepaalSchaal2D(b.m, p, {});
  EXPECT_DOUBLE_EQ(p.WereldMinX, gezoemd.WereldMinX);
  EXPECT_DOUBLE_EQ(p.WereldMaxY, gezoemd.WereldMaxY);

  // A second rubber band zooms within the first.
  const auto binnen = SchermNaarWereld(p, 400, 300);
  k.NieuweZoom = Rechthoek{400, 300, 600, 450};
  BepaalSchaal2D(b.m, p, k);
  EXPECT_NEAR(p.WereldMinX, (*binnen)[0], 1e-12);
  EXPECT_NEAR(p.WereldMinY, (*binnen)[1], 1e-12);
}

TEST(PlotCoordinaten, PrinterGebied) {
  PlotToestand2D p;
  PrinterTekenGebied(p, 4960, 7016, false);  // A4 portrait at 600 dpi
  EXPECT_EQ(p.BeeldBreedte, 3968);
  EXPECT_EQ(p.BeeldHoogte, 2806);
  EXPECT_EQ(p.PrinterMargeX, 496);
  EXPECT_EQ(p.PrinterMargeY, 702);
  PrinterTekenGebied(p, 7016, 4960, true);
  EXPECT_EQ(p.BeeldBreedte, 5964);
  EXPECT_EQ(p.BeeldHoogte, 3968);
}

TEST(PlotCoordinaten, AfrondingEnSnappenNaarEven) {
  EXPECT_EQ(RondPixel(2.5), 2);
  EXPECT_EQ(RondPixel(3.5), 4);
  EXPECT_EQ(RondPixel(-2.5), -2);
  EXPECT_EQ(RondPixel(1e300), 1000000000);  // far outside a zoomed view: clipped, not wrapped
  EXPECT_DOUBLE_EQ(SnapWaarde(1.25, 0.5), 1.0);  // 2.5 steps go to 2 steps
  EXPECT_DOUBLE_EQ(SnapWaarde(1.75, 0.5), 2.0);  // 3.5 steps to 4
  EXPECT_DOUBLE_EQ(SnapWaarde(0.34, 0.1), 0.30000000000000004);
  EXPECT_DOUBLE_EQ(SnapWaarde(-1.26, 0.5), -1.5);
  EXPECT_DOUBLE_EQ(SnapWaarde(1.234, 0), 1.234);  // no snap grid
}

}  // namespace
