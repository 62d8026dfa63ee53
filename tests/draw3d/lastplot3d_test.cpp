// The load plots of the 3D plot window: the segments each plot hands to the segment
// drawing (kind code, end points, value, element number), the one scale of the bar loads
// and the two scales of the node loads, and what a paint on a recording canvas records
// for the window's hit tests.
#include "draw3d/lastplot3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/opnamecanvas.h"
#include "draw3d/tekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace lastplot3d_test {
namespace {

using kvtest3d::ModelBouwer3D;

std::vector<LastSegment3D> Segmenten(const Model& m, const LastKeuze3D& k, bool knopen = false,
                                     LastPlotUitkomst3D* uit = nullptr) {
  std::vector<LastSegment3D> r;
  const auto ontvang = [&r](const LastSegment3D& s) { r.push_back(s); };
  const LastPlotUitkomst3D u = knopen ? KnoopBelastingen3D(m, k, ontvang) : StaafBelastingen3D(m, k, ontvang);
  if (uit) *uit = u;
  return r;
}

std::vector<LastSegment3D> MetCode(const std::vector<LastSegment3D>& s, const std::string& code) {
  std::vector<LastSegment3D> r;
  for (const auto& x : s)
    if (x.code == code) r.push_back(x);
  return r;
}

double Lengte(const LastSegment3D& s) {
  return VectorLengte(VectorVerschil(s.p2, s.p1));
}

// A 4 m beam along X with two base cases.
ModelBouwer3D Balk(int gevallen = 2) {
  ModelBouwer3D b(gevallen);
  b.Knoop(0, 0, 0), b.Knoop(4, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  return b;
}

TEST(LastPlot3D, SelfWeightPerUnitSystem) {
  // A = 0.01 m² and ρ = 7850 kg/m³ give 0.76982 kN/m (0.01 × 7850 × 9.80665 / 1000); the
  // same section in the other units, and in lb-ft 0.76982 kN/m = 52.749 lb/ft.
  struct Geval {
    std::array<unsigned char, 2> eenheden;
    double A, rho, g, q;
  } gevallen[] = {
      {{1, 1}, 0.01, 7850, 9.80665, 0.76982},        // kN, m
      {{1, 2}, 1e4, 7850, 9.80665, 0.76982e-3},      // kN, mm
      {{1, 3}, 0.01, 7850, 9.80665, 769.82},         // N, m
      {{1, 4}, 1e4, 7850, 9.80665, 0.76982},         // N, mm
      {{2, 2}, 0.107639, 7850 / 27679.9, 1, 52.749}, // lb, ft: ft² and lb/in³
      {{0, 5}, 0.107639, 7850 / 27679.9, 1, 52.749}, // imperial 5 is read as feet
      {{0, 1}, 15.5, 7850 / 27679.9, 1, 4.39576},    // lb, in: 52.749 / 12 lb/in
  };
  for (const Geval& g : gevallen) {
    ModelBouwer3D b = Balk();
    b.m.Eenheden = g.eenheden;
    b.m.ZwaartekrachtVersnelling = g.g;
    b.m.StEig.SE[0][2] = g.A, b.m.StEig.SE[0][7] = g.rho;
    ExpectRel(EigenGewichtStaaf3D(b.m, 0), -g.q, 2e-4);
    b.m.ZwaartekrachtPositief = true;
    ExpectRel(EigenGewichtStaaf3D(b.m, 0), g.q, 2e-4);
  }
}

TEST(LastPlot3D, SelfWeightArrowsAtSevenAndAHalfPerCentOfTheDiagonal) {
  ModelBouwer3D b = Balk();
  b.m.EigenGewichtBerekenen = true;
  b.m.StEig.SE[0][7] = 7850;
  LastKeuze3D k;
  k.diagonaal = 8;
  LastPlotUitkomst3D u;
  const auto s = Segmenten(b.m, k, false, &u);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].code, "WZI");
  EXPECT_EQ(s[1].code, "WZM");
  EXPECT_EQ(s[2].code, "WZJ");
  ExpectRel(s[0].waarde, -0.76982, 1e-5);
  EXPECT_EQ(s[1].waarde, 0);
  EXPECT_EQ(s[0].nummer, 0);
  EXPECT_EQ(s[2].nummer, 1);  // bar index + bar count for end J
  EXPECT_EQ(s[0].p1, (Vector3{0, 0, 0}));
  // Downward, 0.075 × 8 = 0.6 long.
  ExpectRel(s[0].p2.z, -0.6, 1e-12);
  ExpectRel(s[2].p2.z, -0.6, 1e-12);
  EXPECT_EQ(s[2].p1, (Vector3{4, 0, 0}));
  EXPECT_TRUE(s[0].pijl && !s[1].pijl);
  EXPECT_EQ(s[0].kleur, kleuren::Grijs);
  // Base case 2 has no self weight; nor has a combination without base case 1.
  k.tab = 1;
  EXPECT_TRUE(MetCode(Segmenten(b.m, k), "WZI").empty());
  b.Combinatie({2}, {1.5});
  b.Combinatie({1, 2}, {1.35, 1.5});
  k.basis = false, k.tab = 0;
  EXPECT_TRUE(MetCode(Segmenten(b.m, k), "WZI").empty());
  k.tab = 1;
  const auto c = MetCode(Segmenten(b.m, k), "WZI");
  ASSERT_EQ(c.size(), 1u);
  ExpectRel(c[0].waarde, -1.35 * 0.76982, 1e-5);
  // Gravity along Y is not drawn when only Z loads are shown.
  b.m.ZwaartekrachtRichting = 'Y';
  EXPECT_TRUE(Segmenten(b.m, k).empty());
}

TEST(LastPlot3D, SelfWeightAlongTheAxisTheSolverLoads) {
  // The solver reads the gravity letter in either case and loads no weight for any other
  // letter: the plot draws the same, and scales by nothing it does not draw.
  struct Geval {
    char letter;
    const char* code;  // "" for no weight
  } gevallen[] = {{'X', "WXI"}, {'x', "WXI"}, {'y', "WYI"}, {'z', "WZI"}, {'Q', ""}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(1, g.letter));
    ModelBouwer3D b = Balk();
    b.m.EigenGewichtBerekenen = true;
    b.m.StEig.SE[0][7] = 7850;
    b.m.ZwaartekrachtRichting = g.letter;
    LastKeuze3D k;
    k.richting = 3;
    const auto s = Segmenten(b.m, k);
    if (*g.code) {
      ASSERT_EQ(s.size(), 3u);
      EXPECT_EQ(s[0].code, g.code);
      ExpectRel(s[0].waarde, -0.76982, 1e-5);
    } else {
      EXPECT_TRUE(s.empty());
      EXPECT_EQ(EigenGewichtStaaf3D(b.m, 0), 0.0);
    }
  }
}

TEST(LastPlot3D, PolylinePointsAndLocalAxesOfAnInclinedBar) {
  ModelBouwer3D b = Balk(1);
  b.m.WillekeurigeBelasting3DAanwezig = true;
  b.m.WillekeurigeBelastingen3D.resize(1);
  b.m.WillekeurigeBelastingen3D[0].ZRichting.resize(1);
  WilStaafBelTypN3D& w = b.m.WillekeurigeBelastingen3D[0].ZRichting[0];
  w.Globaal = true;
  const double paren[8] = {0, 5, 2, 7, 0, 9, 4, 3};
  std::copy(paren, paren + 8, w.Belasting.begin());
  LastKeuze3D k;
  k.diagonaal = 10;
  // The points as the solver reads them: every pair up to the last one that is not 0, also
  // the third whose place 0 lies behind the second (the solver refuses that polyline; the
  // plot shows it as entered). The largest sets the scale: s = 0.75 / 9.
  const double s = 0.075 * 10 / 9;
  const auto cp = MetCode(Segmenten(b.m, k), "CP");
  ASSERT_EQ(cp.size(), 4u);
  const double x[4] = {0, 2, 0, 4}, v[4] = {5, 7, 9, 3};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(cp[i].p1, (Vector3{x[i], 0, 0}));
    ExpectRel(cp[i].p2.z, s * v[i], 1e-12);
    EXPECT_EQ(cp[i].waarde, v[i]);
    EXPECT_EQ(cp[i].nummer, i);
    EXPECT_EQ(cp[i].kleur, kleuren::Paars);
  }
  const auto cn = MetCode(Segmenten(b.m, k), "CN");
  ASSERT_EQ(cn.size(), 3u);
  EXPECT_EQ(cn[1].p1, cp[1].p2);
  EXPECT_EQ(cn[1].p2, cp[2].p2);

  // A local Z load on a bar from (0,0,0) to (3,0,4): along local z = (−0.8, 0, 0.6).
  b.m.KnoopCoordinaten[1] = {3, 0, 4};
  w.Globaal = false;
  const auto schuin = MetCode(Segmenten(b.m, k), "CP");
  ASSERT_EQ(schuin.size(), 4u);
  const Vector3 d = VectorVerschil(schuin[1].p2, schuin[1].p1);
  ExpectRel(d.x, -0.8 * s * 7, 1e-12);
  EXPECT_NEAR(d.y, 0, 1e-14);
  ExpectRel(d.z, 0.6 * s * 7, 1e-12);
  // The middle point lies at 2 of the 5 m.
  ExpectRel(schuin[1].p1.x, 3 * 0.4, 1e-12);
}

TEST(LastPlot3D, DistributedLoadsOfACombinationAreDrawnPerBaseCase) {
  ModelBouwer3D b = Balk();
  b.VerdeeldeLast(1, 1, {0, 0, -10}, {0, 0, -20}, true);
  b.VerdeeldeLast(2, 1, {0, 0, 4}, {0, 0, 4}, true);
  b.Combinatie({1, 2}, {1.5, 2});
  LastKeuze3D k;
  k.basis = false;
  k.diagonaal = 10;
  const auto s = Segmenten(b.m, k);
  const auto qi = MetCode(s, "QZI");
  ASSERT_EQ(qi.size(), 2u);
  EXPECT_EQ(qi[0].waarde, -15);
  EXPECT_EQ(qi[1].waarde, 8);
  // The largest factored value (30 at J) sets the scale.
  const auto qj = MetCode(s, "QZJ");
  ASSERT_EQ(qj.size(), 2u);
  ExpectRel(Lengte(qj[0]), 0.75, 1e-12);
  EXPECT_EQ(qj[0].nummer, 1);
  EXPECT_EQ(qj[0].kleur, kleuren::Rood);
  // A case without loads in Z holds no row of bars: it reads as no load; the model stays
  // as it is.
  b.m.VerdeeldeBelastingen3D.staafbelZ[1].clear();
  const Model voor = b.m;
  EXPECT_EQ(MetCode(Segmenten(b.m, k), "QZI").size(), 1u);
  EXPECT_EQ(b.m.VerdeeldeBelastingen3D.staafbelZ.size(), voor.VerdeeldeBelastingen3D.staafbelZ.size());
  EXPECT_EQ(b.m.StEig.SE, voor.StEig.SE);
}

TEST(LastPlot3D, PointLoadOnAMissingBarIsNotDrawnAndTemperatureColours) {
  ModelBouwer3D b = Balk(1);
  b.PuntLast(1, 2, {1, 1.0, -5, 0, true});
  b.PuntLast(1, 2, {3, 1.0, -9, 0, true});  // bar 3 does not exist
  b.PuntLast(1, 2, {0, 1.0, -9, 0, true});  // nor does bar 0
  LastKeuze3D k;
  k.diagonaal = 10;
  LastPlotUitkomst3D u;
  const auto p = MetCode(Segmenten(b.m, k, false, &u), "PZ");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].p1, (Vector3{1, 0, 0}));
  EXPECT_EQ(p[0].nummer, 0);
  EXPECT_EQ(u.puntlastenBuiten, 2);
  // The unfactored magnitudes of the shown case enter the scale, those on the missing bars
  // not: the solver does not load them.
  ExpectRel(Lengte(p[0]), 0.75, 1e-12);

  // Temperature: the bar line, fuchsia for a rise, blue for a fall; the later one shows.
  b.m.TemperatuurBelasting3DAanwezig = true;
  b.m.TemperatuurBelastingen3D = {{{20, 0, -5, 1e-5}}};
  k.richting = 3;
  const auto g = MetCode(Segmenten(b.m, k), "G");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].kleur, kleuren::Fuchsia);
  EXPECT_EQ(g[1].kleur, kleuren::Blauw);
  EXPECT_TRUE(g[0].dik);
}

TEST(LastPlot3D, LoadsTheSolverLeavesOutAreNeitherDrawnNorScaled) {
  // Bar 1 carries a uniform 5 along Z; bar 2 has no length (its ends coincide) and carries
  // a load of 9 of each kind, which the solver leaves out: the plot draws only bar 1's
  // load, at the full bar-load length 0.75 (5 is the largest load).
  struct Geval {
    const char* naam;
    std::function<void(ModelBouwer3D&)> last;
    const char* code;
  };
  const Geval gevallen[] = {
      {"point", [](ModelBouwer3D& b) { b.PuntLast(1, 2, {2, 0.0, 9, 0, true}); }, "PZ"},
      {"distributed", [](ModelBouwer3D& b) { b.VerdeeldeLast(1, 2, {0, 0, 9}, {0, 0, 9}, true); }, "QZI"},
      {"polyline",
       [](ModelBouwer3D& b) {
         b.m.WillekeurigeBelasting3DAanwezig = true;
         b.m.WillekeurigeBelastingen3D.resize(1);
         b.m.WillekeurigeBelastingen3D[0].ZRichting.resize(2);
         b.m.WillekeurigeBelastingen3D[0].ZRichting[1].Belasting[1] = 9;
       },
       "CP"},
      {"temperature",
       [](ModelBouwer3D& b) {
         b.m.TemperatuurBelasting3DAanwezig = true;
         b.m.TemperatuurBelastingen3D = {{{0, 0, 0, 0}, {9, 0, 0, 1}}};
       },
       "G"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer3D b = Balk(1);
    b.Knoop(4, 0, 0);
    b.Staaf(2, 3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.VerdeeldeLast(1, 1, {0, 0, 5}, {0, 0, 5}, true);
    g.last(b);
    LastKeuze3D k;
    k.diagonaal = 10;
    const auto s = Segmenten(b.m, k);
    const auto q = MetCode(s, "QZI");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].nummer, 0);
    ExpectRel(Lengte(q[0]), 0.75, 1e-12);
    if (std::string(g.code) != "QZI") {
      EXPECT_TRUE(MetCode(s, g.code).empty());
    }
  }
}

TEST(LastPlot3D, APolylineStepAtItsStartIsDrawnAsTheSolverReadsIt) {
  // (0, 0), (0, 5), (4, 5): a step at end I, then 5 over the bar. The second pair lies at
  // place 0, and the solver reads it as a point of the line; so does the plot.
  ModelBouwer3D b = Balk(1);
  b.m.WillekeurigeBelasting3DAanwezig = true;
  b.m.WillekeurigeBelastingen3D.resize(1);
  b.m.WillekeurigeBelastingen3D[0].ZRichting.resize(1);
  const double paren[6] = {0, 0, 0, 5, 4, 5};
  std::copy(paren, paren + 6, b.m.WillekeurigeBelastingen3D[0].ZRichting[0].Belasting.begin());
  LastKeuze3D k;
  k.diagonaal = 10;
  const auto cp = MetCode(Segmenten(b.m, k), "CP");
  ASSERT_EQ(cp.size(), 3u);
  const double x[3] = {0, 0, 4}, v[3] = {0, 5, 5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cp[i].p1, (Vector3{x[i], 0, 0}));
    EXPECT_EQ(cp[i].waarde, v[i]);
    ExpectRel(cp[i].p2.z, 0.75 * v[i] / 5, 1e-12);
  }
}

TEST(LastPlot3D, OnlyTheEarthquakeBaseCaseTabShowsItsText) {
  ModelBouwer3D b = Balk(1);
  b.m.Aardbeving.Ingeschakeld = true;
  b.m.Aardbeving.Belastinggeval = 2;
  b.VerdeeldeLast(1, 1, {0, 0, -1}, {0, 0, -1}, true);
  b.Combinatie({1}, {1});
  b.Combinatie({1}, {2});
  LastKeuze3D k;
  k.tab = 1;
  LastPlotUitkomst3D u;
  EXPECT_TRUE(Segmenten(b.m, k, false, &u).empty());
  EXPECT_TRUE(u.aardbeving);
  Segmenten(b.m, k, true, &u);
  EXPECT_TRUE(u.aardbeving);
  // The second combination sits at the same tab: its loads are drawn.
  k.basis = false;
  EXPECT_EQ(MetCode(Segmenten(b.m, k, false, &u), "QZI").size(), 1u);
  EXPECT_FALSE(u.aardbeving);
  EXPECT_EQ(u.geval, 1);
}

TEST(LastPlot3D, NodeLoadsOfACombinationAreSummedAndEachFamilyHasItsScale) {
  ModelBouwer3D b = Balk();
  b.KnoopLast(1, 2, {0, 0, -10, 0, 0, 0});
  b.KnoopLast(2, 2, {0, 0, 4, 0, 0, 0});
  b.Combinatie({1, 2}, {1, 1});
  LastKeuze3D k;
  k.basis = false;
  k.diagonaal = 10;
  const auto s = Segmenten(b.m, k, true);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].code, "KZ");
  EXPECT_EQ(s[0].waarde, -6);
  EXPECT_EQ(s[0].nummer, 6 + 2);
  EXPECT_EQ(s[0].p1, (Vector3{4, 0, 0}));
  // Scaled from the 10 met while summing.
  ExpectRel(s[0].p2.z, -0.75 * 6 / 10, 1e-12);

  // Forces and moments of very different size: both at 7.5 % of the diagonal.
  ModelBouwer3D c = Balk(1);
  c.KnoopLast(1, 1, {100, 0, 0, 0, 0, 0});
  c.KnoopLast(1, 2, {0, 25, 0, 0, 0, 2});
  LastKeuze3D kb;
  kb.diagonaal = 10;
  LastPlotUitkomst3D u;
  const auto t = Segmenten(c.m, kb, true, &u);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].code, "KX");
  ExpectRel(Lengte(t[0]), 0.75, 1e-12);
  ExpectRel(Lengte(t[1]), 0.75 * 25 / 100, 1e-12);
  EXPECT_EQ(t[2].code, "Kz");
  ExpectRel(Lengte(t[2]), 0.75, 1e-12);
  ExpectRel(t[2].p2.z, 0.75, 1e-12);
  EXPECT_EQ(t[2].nummer, 6 + 5);
}

// ---- on a recording canvas -------------------------------------------------------------------

TEST(LastPlot3D, PaintRecordsTheValueTipsForTheWindow) {
  ModelBouwer3D b = Balk(1);
  b.VerdeeldeLast(1, 1, {0, 0, -10}, {0, 0, -20}, true);
  b.PuntLast(1, 2, {1, 2.0, -15, 0, true});
  TekenOpties3D o;
  o.plotType = 1;
  o.emacht = false;
  OpnameCanvas c(800, 600);
  Camera3D cam;
  const TekenUitkomst3D u = TekenPlot3D(b.m, c, o, cam);
  ASSERT_EQ(u.verdeeldePosities.size(), 2u);
  EXPECT_EQ(u.verdeeldePosities[0].zijde, 'I');
  EXPECT_EQ(u.verdeeldePosities[1].zijde, 'J');
  EXPECT_EQ(u.verdeeldePosities[1].nummer, 1);
  ASSERT_EQ(u.puntlastPosities.size(), 1u);
  EXPECT_NE(c.ZoekTekst("  -10.000"), nullptr);
  EXPECT_NE(c.ZoekTekst("  -20.000"), nullptr);
  const Primitief* t = c.ZoekTekst("  -15.000");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->punten[0], u.puntlastPosities[0].p);
  EXPECT_EQ(t->font.kleur, kleuren::Blauw);
  // The distributed load: three red lines 2 px wide; the tip of J lies under that of I
  // on the screen (−20 is drawn longer downwards).
  int rood = 0;
  for (const Primitief& p : c.VanSoort(PrimitiefSoort::Lijn))
    if (p.pen.kleur == kleuren::Rood && p.pen.breedte == 2) ++rood;
  EXPECT_GE(rood, 3);
  EXPECT_GT(u.verdeeldePosities[1].p.y, u.verdeeldePosities[0].p.y);

  // Node loads: the tip recorded with its component letter.
  b.KnoopLast(1, 2, {0, 0, 0, 0, 3, 0});
  o.plotType = 2;
  OpnameCanvas c2(800, 600);
  const TekenUitkomst3D u2 = TekenPlot3D(b.m, c2, o, cam);
  ASSERT_EQ(u2.knoopLastPosities.size(), 1u);
  EXPECT_EQ(u2.knoopLastPosities[0].richting, 'y');
  EXPECT_EQ(u2.knoopLastPosities[0].nummer, 6 + 4);
  EXPECT_NE(c2.ZoekTekst("    3.000"), nullptr);

  // A point load on a missing bar: said once on the plot.
  b.PuntLast(1, 2, {7, 2.0, -15, 0, true});
  b.PuntLast(1, 2, {8, 2.0, -15, 0, true});
  o.plotType = 1;
  OpnameCanvas c3(800, 600);
  TekenPlot3D(b.m, c3, o, cam);
  const std::string melding = TResourceLocalizer::Tekst(20000, 9120);
  ASSERT_FALSE(melding.empty());
  int keer = 0;
  for (const std::string& t3 : c3.Teksten())
    keer += t3 == melding;
  EXPECT_EQ(keer, 1);
}

}  // namespace
}  // namespace lastplot3d_test
