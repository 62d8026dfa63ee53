// The load plots of the loads and results window: what the working set holds for base
// cases and combinations, the sizes and scales of the arrows, the direction of a load, the
// value texts, and what the plots draw where on a recording canvas.
//
// The drawings use a plot state of 1000 × 600 px whose model area starts at the surface's
// corner with 50 px per metre, so that a world point (X, Y) lies at (50 X, 50 Y) and a
// world length l is 50 l pixels long.
#include "draw2d/belastingplot2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bardiagrams/staafhulp.h"
#include "core/opnamecanvas.h"
#include "geometry/staafgeometrie.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace belastingplot2d_test {
namespace {

using kvtest::ModelBouwer2D;

constexpr double kE = 2e8, kA = 0.01, kI = 1e-4;

// A plot state with the given extents and 50 px/m from the surface's corner.
PlotToestand2D Vlak(double breedte, double hoogte) {
  PlotToestand2D p;
  KiesTekenGebied(p, 1000, 600);
  p.WereldMinX = 0, p.WereldMaxX = breedte, p.WereldMinY = 0, p.WereldMaxY = hoogte;
  p.SchaalX = p.SchaalY = 50;
  p.TekenGebiedLinks = p.TekenGebiedBoven = 0;
  p.TekenGebiedRechts = 1000, p.TekenGebiedOnder = 600;
  return p;
}

// The vertical lines of one colour that start on the horizontal line y (a shaft from the bar).
std::vector<double> Schachten(const OpnameCanvas& c, Kleur k, int y) {
  std::vector<double> lengtes;
  for (const Primitief& p : c.VanSoort(PrimitiefSoort::Lijn)) {
    if (!(p.pen.kleur == k) || p.punten[0].x != p.punten[1].x) continue;
    if (p.punten[0].y == y) lengtes.push_back(p.punten[1].y - y);
    else if (p.punten[1].y == y) lengtes.push_back(p.punten[0].y - y);
  }
  return lengtes;
}

TEST(PlotWerkSet2D, CombinatieLijstLastenMetFactorInVolgorde) {
  ModelBouwer2D b(2);
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(6, 0);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Punt(1, 1, 1.0, 10);
  b.Punt(1, 1, 2.0, 20);
  b.Punt(2, 1, 3.0, 30);
  b.KnoopLast(1, 2, 4, 0, 0);
  b.Combinatie({1, 2}, {1.35, 1.5});
  b.Combinatie({1, 1}, {1.0, 1.0});  // a case listed twice counts twice
  const PlotWerkSet2D w = VerzamelPlotBelastingen(b.m, false, 0);
  ASSERT_EQ(w.Rijen.size(), 2u);
  const auto& p = w.Rijen[0].Punt;
  ASSERT_EQ(p.FF.size(), 3u);
  ExpectRel(p.FF[0], 13.5, 1e-12);
  ExpectRel(p.FF[1], 27.0, 1e-12);
  ExpectRel(p.FF[2], 45.0, 1e-12);
  EXPECT_EQ(p.XF, (std::vector<double>{1.0, 2.0, 3.0}));
  // Member loads listed twice, node loads summed twice.
  EXPECT_EQ(w.Rijen[1].Punt.FF, (std::vector<double>{10, 20, 10, 20}));
  ExpectRel(w.Rijen[1].Knoop[3], 8.0, 1e-12);
  ExpectRel(w.Rijen[0].Knoop[3], 1.35 * 4, 1e-12);
}

TEST(PlotWerkSet2D, BasisGevallenKnoopLastenAlleenVanHetGetoonde) {
  ModelBouwer2D b(2);
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(6, 0);
  b.Staaf(k1, k2, kE, kA, kI);
  b.KnoopLast(1, 2, 4, 0, 0);
  b.KnoopLast(2, 2, 0, 7, 0);
  b.Moment(1, 1, 2.0, 5);
  b.m.StaafMomentBelastingen[0].PlastischMoment[0] = true;
  const PlotWerkSet2D w = VerzamelPlotBelastingen(b.m, true, 1);
  ASSERT_EQ(w.Rijen.size(), 2u);
  EXPECT_EQ(w.Rijen[0].Knoop, std::vector<double>(6, 0.0));
  EXPECT_EQ(w.Rijen[1].Knoop, (std::vector<double>{0, 0, 0, 0, 7, 0}));
  // The moment keeps its plastic flag; member loads of every case are there.
  ASSERT_EQ(w.Rijen[0].Moment.PlastischMoment.size(), 1u);
  EXPECT_TRUE(w.Rijen[0].Moment.PlastischMoment[0]);
}

TEST(PlotWerkSet2D, StaafEindenMetExcentriciteiten) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(4, 0);
  b.Staaf(k1, k2, kE, kA, kI);
  b.m.Excentriciteiten[0] = {0.1, 0, -0.1, 0};
  const auto e = StaafEindenEnLengte2D(b.m, 1, Excentriciteit::Met);
  EXPECT_DOUBLE_EQ(e.X1, 0.1);
  EXPECT_DOUBLE_EQ(e.X2, 3.9);
  EXPECT_DOUBLE_EQ(e.Lengte, 3.8);
  EXPECT_DOUBLE_EQ(e.Cos(), 1.0);
  // A distributed load starts its arrows at those ends.
  b.Verdeeld(1, 1, 2, 2, 90, true);
  OpnameCanvas c(1000, 600);
  PlotToestand2D p = Vlak(10, 6);
  Tekenaar2D t(c, p, 10, "Arial");
  PlotStaafBelastingen2D(b.m, VerzamelPlotBelastingen(b.m, true, 0), t, {});
  std::vector<int> xs;
  for (const Primitief& q : c.VanSoort(PrimitiefSoort::Lijn))
    if (q.pen.kleur == kleuren::Zwart && q.punten[0].x == q.punten[1].x) xs.push_back(q.punten[0].x);
  EXPECT_EQ(xs, (std::vector<int>{5, 195}));
}

TEST(StaafBelastingSchaal2D, MatenUitDeExtentenEnDeGrootsteLast) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(1, 3), k2 = b.Knoop(9, 3);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Punt(1, 1, 3.0, 10, 90, true);
  b.Verdeeld(1, 1, 2, 5, 90, true);
  const PlotWerkSet2D w = VerzamelPlotBelastingen(b.m, true, 0);
  const PlotToestand2D p = Vlak(10, 6);
  const StaafBelastingSchaal2D s = BepaalStaafBelastingSchaal2D(b.m, w, p, {});
  // LX = 10/25 = 0.4, LY = 6/15 = 0.4.
  ExpectRel(s.L0, 0.8, 1e-12);
  ExpectRel(s.s, 0.16, 1e-12);
  ExpectRel(s.S, 0.08, 1e-12);
  // Drawn: the point force 0.8 long (40 px), the distributed ends 0.16 and 0.4 (8, 20 px).
  OpnameCanvas c(1000, 600);
  PlotToestand2D pt = p;
  Tekenaar2D t(c, pt, 10, "Arial");
  PlotStaafBelastingen2D(b.m, w, t, {});
  EXPECT_EQ(Schachten(c, kleuren::Groenblauw, 150), (std::vector<double>{40}));
  EXPECT_EQ(Schachten(c, kleuren::Zwart, 150), (std::vector<double>{8, 20}));
}

TEST(StaafBelastingSchaal2D, EenSchaalVoorAlleGevallenOfPerGeval) {
  ModelBouwer2D b(2);
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(6, 0);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Punt(1, 1, 3.0, 10);
  b.Punt(2, 1, 3.0, 40);
  const PlotWerkSet2D w = VerzamelPlotBelastingen(b.m, true, 0);
  const PlotToestand2D p = Vlak(10, 6);
  BelastingPlotOpties2D o;
  EXPECT_DOUBLE_EQ(BepaalStaafBelastingSchaal2D(b.m, w, p, o).Lmax, 10);
  o.schalenOverGevallen = true;
  EXPECT_DOUBLE_EQ(BepaalStaafBelastingSchaal2D(b.m, w, p, o).Lmax, 40);
  // Only moments: nothing to scale.
  ModelBouwer2D m;
  m.Knoop(0, 0), m.Knoop(6, 0);
  m.Staaf(1, 2, kE, kA, kI);
  m.Moment(1, 1, 2, 50);
  EXPECT_DOUBLE_EQ(BepaalStaafBelastingSchaal2D(m.m, VerzamelPlotBelastingen(m.m, true, 0), p, {}).Lmax, 1);
}

TEST(StaafBelastingSchaal2D, LastOpOnbestaandeStaafTekentNietsEnSchaaltNiet) {
  // A distributed load on bar 0 was drawn on bar 1, and one on bar 7 of a one-bar frame set
  // the scale of the loads that are drawn. Neither bar exists: only the point force of 10
  // on bar 1 is drawn, 0.8 long (40 px).
  ModelBouwer2D b;
  const int k1 = b.Knoop(1, 3), k2 = b.Knoop(9, 3);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Punt(1, 1, 3.0, 10, 90, true);
  b.Verdeeld(1, 0, 50, 50, 90, true);
  b.Verdeeld(1, 7, 80, 80, 90, true);
  const PlotWerkSet2D w = VerzamelPlotBelastingen(b.m, true, 0);
  EXPECT_TRUE(w.Rijen[0].Verdeeld.QQSN.empty());
  const PlotToestand2D p = Vlak(10, 6);
  EXPECT_DOUBLE_EQ(BepaalStaafBelastingSchaal2D(b.m, w, p, {}).Lmax, 10);
  OpnameCanvas c(1000, 600);
  PlotToestand2D pt = p;
  Tekenaar2D t(c, pt, 10, "Arial");
  PlotStaafBelastingen2D(b.m, w, t, {});
  EXPECT_EQ(Schachten(c, kleuren::Groenblauw, 150), (std::vector<double>{40}));
  EXPECT_TRUE(Schachten(c, kleuren::Zwart, 150).empty());
}

TEST(PlotWerkSet2D, WillekeurigeLastAlsDeDelenDieDeRekenkernLaadt) {
  // Bar 1 (8 m along X) carries in case 1 the polyline 2, 5 at 4, 8 at 4.0004, 8 at the
  // end; the part from 4 to 4.0004 is shorter than L/10000 = 0.0008 and loads nothing.
  // Case 2 holds a polyline of 50 but its arbitrary loads are switched off, and bar 2
  // (ends at one place) one of 90: neither is loaded, neither drawn nor scaled.
  ModelBouwer2D b(2);
  const int k1 = b.Knoop(1, 3), k2 = b.Knoop(9, 3), k3 = b.Knoop(9, 3);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Staaf(k2, k3, kE, kA, kI);
  kvtest::Willekeurig(b, 1, 1, 90, true, {{0, 2}, {4, 5}, {4.0004, 8}, {8, 8}});
  kvtest::Willekeurig(b, 1, 2, 90, true, {{0, 90}, {1, 90}});
  kvtest::Willekeurig(b, 2, 1, 90, true, {{0, 50}, {8, 50}});
  b.m.WillekeurigeBelastingAanwezig[1] = false;
  b.Combinatie({1, 2}, {1.5, 2});
  for (const bool basis : {true, false}) {
    SCOPED_TRACE(basis ? "base case 1" : "combination 1");
    const double f = basis ? 1 : 1.5;
    const PlotWerkSet2D w = VerzamelPlotBelastingen(b.m, basis, 0);
    const auto& wl = w.Rijen[0].Willekeurig;
    ASSERT_EQ(wl.size(), 2u);
    EXPECT_TRUE(wl[1].empty());
    ASSERT_EQ(wl[0].size(), 2u);
    EXPECT_EQ(wl[0][0].x1, 0);
    EXPECT_EQ(wl[0][0].x2, 4);
    EXPECT_EQ(wl[0][0].q1, 2 * f);
    EXPECT_EQ(wl[0][0].q2, 5 * f);
    EXPECT_EQ(wl[0][1].x1, 4.0004);
    EXPECT_EQ(wl[0][1].x2, 8);
    EXPECT_EQ(wl[0][1].q1, 8 * f);
    EXPECT_EQ(wl[0][1].q2, 8 * f);
    EXPECT_EQ(wl[0][0].hoek, 90);
    EXPECT_TRUE(wl[0][0].Globaal);
    const PlotToestand2D p = Vlak(10, 6);
    BelastingPlotOpties2D o;
    o.basis = basis;
    EXPECT_DOUBLE_EQ(BepaalStaafBelastingSchaal2D(b.m, w, p, o).Lmax, 8 * f);
    if (!basis) continue;
    // Drawn: an arrow at each end of each part, the largest (8) 0.8 long (40 px).
    OpnameCanvas c(1000, 600);
    PlotToestand2D pt = p;
    Tekenaar2D t(c, pt, 10, "Arial");
    PlotStaafBelastingen2D(b.m, w, t, o);
    EXPECT_EQ(Schachten(c, kleuren::Rood, 150), (std::vector<double>{10, 25, 40, 40}));
  }
}

TEST(LastRichting2D, LokaalVanafDeStaafasGlobaalVanafX) {
  struct Geval {
    const char* naam;
    double XI, YI, XJ, YJ, hoek;
    bool globaal;
    double sinus;  // the screen's y component: +1 down, −1 up
  };
  const Geval gevallen[] = {
      {"lokaal 90 op I links", 0, 0, 4, 0, 90, false, 1},
      {"lokaal 90 op I rechts", 4, 0, 0, 0, 90, false, -1},
      {"globaal 90", 4, 0, 0, 0, 90, true, 1},
      {"verticaal J onder I", 0, 0, 0, 3, 0, false, 1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    StaafEinden2D e;
    e.X1 = g.XI, e.Y1 = g.YI, e.X2 = g.XJ, e.Y2 = g.YJ, e.Lengte = std::hypot(g.XJ - g.XI, g.YJ - g.YI);
    EXPECT_NEAR(std::sin(LastRichting2D(g.hoek, g.globaal, e)), g.sinus, 1e-12);
  }
}

TEST(BelastingWaardeTekst, VormenEnDeNulGrens) {
  EXPECT_EQ(BelastingWaardeTekst(12.5, false), "  12.500");
  EXPECT_EQ(BelastingWaardeTekst(-12.5, true), " 1.25E+01");
  EXPECT_EQ(BelastingWaardeTekst(1e-10, false), "");
  EXPECT_EQ(BelastingWaardeTekst(2e-10, false), "   0.000");
}

TEST(KnoopBelastingPlot2D, SchalenPerComponentEnRichting) {
  ModelBouwer2D b;
  b.Knoop(2, 4), b.Knoop(8, 4);
  b.Staaf(1, 2, kE, kA, kI);
  b.KnoopLast(1, 1, 6, -1000, 0);
  b.KnoopLast(1, 2, 3, 0, 0);
  const PlotWerkSet2D w = VerzamelPlotBelastingen(b.m, true, 0);
  const PlotToestand2D p = Vlak(15, 10);
  const KnoopBelastingSchaal2D s = BepaalKnoopBelastingSchaal2D(w, p, {});
  ExpectRel(s.LX, 1.0, 1e-12);
  ExpectRel(s.LY, 1.0, 1e-12);
  ExpectRel(s.s, 0.4 * 2 / 3, 1e-12);  // 0.2667
  OpnameCanvas c(1000, 600);
  PlotToestand2D pt = p;
  Tekenaar2D t(c, pt, 10, "Arial");
  PlotKnoopBelastingen2D(b.m, w, t, {});
  // Fx 6 (the largest) 1 long, 3 half of it; Fy −1000 (its largest) 1 long, up the screen.
  std::vector<std::pair<Punt, Punt>> navy, rood;
  for (const Primitief& q : c.VanSoort(PrimitiefSoort::Lijn)) {
    if (q.pen.kleur == kleuren::Marine && q.punten[0].y == q.punten[1].y) navy.push_back({q.punten[0], q.punten[1]});
    if (q.pen.kleur == kleuren::Rood && q.punten[0].x == q.punten[1].x) rood.push_back({q.punten[0], q.punten[1]});
  }
  ASSERT_EQ(navy.size(), 2u);
  EXPECT_EQ(navy[0].second.x - navy[0].first.x, 50);
  EXPECT_EQ(navy[1].second.x - navy[1].first.x, 25);
  ASSERT_EQ(rood.size(), 1u);
  EXPECT_EQ(rood[0].second.y - rood[0].first.y, -50);
  // The value of a negative Fy half an LY above the tip.
  const Primitief* waarde = c.ZoekTekst("1000.000");
  ASSERT_NE(waarde, nullptr);
  EXPECT_EQ(waarde->punten[0].y, 200 - 50 - 25);
}

TEST(BelastingPlot2D, TitelsEnLegendas) {
  ModelBouwer2D b(1);
  b.Knoop(0, 0), b.Knoop(6, 0);
  b.Staaf(1, 2, kE, kA, kI);
  b.m.BasisBelastingTeksten = {"", "  wind  "};
  b.Punt(1, 1, 3, 10);
  b.Temperatuur(1, 1, 20, 0, 1.2e-5);
  OpnameCanvas c(1000, 600);
  PlotToestand2D p;
  KiesTekenGebied(p, 1000, 600);
  Tekenaar2D t(c, p, 12, "Arial");
  BelastingPlotOpties2D o;
  PlotBelastingen2D(b.m, t, {}, o);
  const auto T = [](int n) { return TResourceLocalizer::Tekst(20000, n); };
  for (const std::string& s : {T(2059), std::string("BASE load case: 1"), std::string("wind"), T(2050), T(2048)})
    EXPECT_NE(c.ZoekTekst(s), nullptr) << s;
  EXPECT_EQ(c.ZoekTekst(T(2055)), nullptr);
  // The temperature rise: a red line three pixels wide on the bar.
  bool rood3 = false;
  for (const Primitief& q : c.VanSoort(PrimitiefSoort::Lijn)) rood3 = rood3 || (q.pen.kleur == kleuren::Rood && q.pen.breedte == 3);
  EXPECT_TRUE(rood3);
  // The node-load plot of the same case has its own title.
  OpnameCanvas c2(1000, 600);
  PlotToestand2D p2;
  KiesTekenGebied(p2, 1000, 600);
  Tekenaar2D t2(c2, p2, 12, "Arial");
  o.plotType = 2;
  PlotBelastingen2D(b.m, t2, {}, o);
  EXPECT_NE(c2.ZoekTekst(T(2060)), nullptr);
}

}  // namespace
}  // namespace belastingplot2d_test
