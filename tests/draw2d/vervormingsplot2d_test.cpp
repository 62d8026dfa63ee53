// The deformed frame: its drawn points against closed-form beam deflections (beam tables),
// the magnification it proposes, and what it draws on a recording canvas of 1000 × 600 px.
#include "draw2d/vervormingsplot2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "loads2d/belastinggevallen.h"
#include "model/tabellenopmaat.h"
#include "numbers/eenheden.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace vervormingsplot2d_test {
namespace {

using kvtest::ModelBouwer2D;

constexpr double kE = 2e8, kA = 0.01, kI = 1e-4, kEI = kE * kI;  // kN/m², m², m⁴

Resultaten2D Reken(const Model& m) {
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, r));
  return r;
}

/// Compares the Y displacement of the drawn points of bar 1 (along +X) in `slot` with
/// `v`, relative to the largest |v|.
void VergelijkPunten(const Model& m, const std::function<double(double)>& v, double tol, int slot = 0) {
  const Resultaten2D r = Reken(m);
  const VervormdeStaaf2D s = VervormdeStaafVan2D(m, r, 1, slot);
  ASSERT_EQ(s.d.size(), 1001u);
  double schaal = 0;
  for (int k = 0; k <= 1000; ++k) schaal = std::max(schaal, std::abs(v(k * s.L / 1000)));
  for (int k = 0; k <= 1000; k += 50) {
    SCOPED_TRACE("k = " + std::to_string(k));
    ExpectRel(s.d[k][1], v(k * s.L / 1000), tol, schaal);
    EXPECT_NEAR(s.d[k][0], 0.0, 1e-9 * schaal);
    // The drawn point with a magnification of 100.
    const auto p = s.Punt(k, 100);
    ExpectRel(p[1], 100 * v(k * s.L / 1000), tol, 100 * schaal);
  }
}

TEST(VervormdeStaaf2D, GeslotenVormen) {
  const double L = 4, P = 12, q = 10, EIq = 1000;
  struct Geval {
    const char* naam;
    std::function<void(ModelBouwer2D&, int, int)> bouw;
    std::function<double(double)> v;
    double tol = 1e-6;
  };
  const Geval gevallen[] = {
      // Cantilever, tip load P down: −P x²(3L − x)/(6EI).
      {"uitkraging",
       [&](ModelBouwer2D& b, int n1, int n2) {
         b.Staaf(n1, n2, kE, kA, kI);
         b.Inklemming(n1);
         b.KnoopLast(1, n2, 0, -P, 0);
       },
       [&](double x) { return -P * x * x * (3 * L - x) / (6 * kEI); }},
      // Simply supported, q = 10, EI = 1000: 5qL⁴/(384EI) = 0.033333 at mid-span.
      {"gelijkmatig",
       [&](ModelBouwer2D& b, int n1, int n2) {
         b.Staaf(n1, n2, 1, kA, EIq);
         b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
         b.Verdeeld(1, 1, q, q);
       },
       [&](double x) { return -q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EIq); }},
      // Point load at mid-span: PL³/(48EI) in the middle, −P x(3L² − 4x²)/(48EI).
      {"puntlast midden",
       [&](ModelBouwer2D& b, int n1, int n2) {
         b.Staaf(n1, n2, kE, kA, kI);
         b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
         b.Punt(1, 1, L / 2, P);
       },
       [&](double x) {
         const double s = std::min(x, L - x);
         return -P * s * (3 * L * L - 4 * s * s) / (48 * kEI);
       }},
      // A cantilever on a rotational spring k = 2EI/L at its clamp: the bar turns by PL/k.
      {"veer aan het eind",
       [&](ModelBouwer2D& b, int n1, int n2) {
         b.Staaf(n1, n2, kE, kA, kI);
         b.Aansluiting(1, 2 * kEI / L, VrijeWaarde, VrijeWaarde, VrijeWaarde);
         b.Inklemming(n1);
         b.KnoopLast(1, n2, 0, -P, 0);
       },
       [&](double x) { return -P * x * x * (3 * L - x) / (6 * kEI) - P * L / (2 * kEI / L) * x; }},
      // A connection stiffness from StijfGrens up counts as rigid.
      {"stijfgrens",
       [&](ModelBouwer2D& b, int n1, int n2) {
         b.Staaf(n1, n2, kE, kA, kI);
         b.Aansluiting(1, 5 * StijfGrens, VrijeWaarde, VrijeWaarde, VrijeWaarde);
         b.Inklemming(n1);
         b.KnoopLast(1, n2, 0, -P, 0);
       },
       [&](double x) { return -P * x * x * (3 * L - x) / (6 * kEI); }},
      // A temperature gradient (free curvature κ = 30 × 1.2e-5) on a simply supported bar.
      {"gradient",
       [&](ModelBouwer2D& b, int n1, int n2) {
         b.Staaf(n1, n2, kE, kA, kI);
         b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
         b.Temperatuur(1, 1, 0, 30, 1.2);
       },
       [&](double x) { return 30 * 1.2e-5 * x * (x - L) / 2; }},
      // A tapered bar of constant height 0.4, width 0.2, hinged at both ends between two
      // clamps: simply supported with I = b h³/12 (not its height as an inertia). The
      // solver's hinge is a spring of EI/(10⁴ L), which stiffens the bar by 4·10⁻⁵.
      {"taps scharnierend",
       [&](ModelBouwer2D& b, int n1, int n2) {
         b.TapseStaaf(n1, n2, 3e7, 0.2, 0.4, 0.4);
         b.Aansluiting(1, 0, VrijeWaarde, 0, VrijeWaarde);
         b.Inklemming(n1), b.Inklemming(n2);
         b.Verdeeld(1, 1, q, q);
       },
       [&](double x) {
         const double EIt = 3e7 * 0.2 * 0.4 * 0.4 * 0.4 / 12;
         return -q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EIt);
       },
       1e-4},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
    g.bouw(b, n1, n2);
    VergelijkPunten(b.m, g.v, g.tol);
  }
  // The middle of the uniform load: 0.033333.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  gevallen[1].bouw(b, n1, n2);
  EXPECT_NEAR(VervormdeStaafVan2D(b.m, Reken(b.m), 1, 0).d[500][1], -0.033333, 5e-7);
}

TEST(VervormdeStaaf2D, CombinatieMetZettingIsGefactordeSom) {
  // Node J settles by 0.01 m (in every base case); case 1 carries q, case 2 a force P at
  // mid-span; combination 1.5 × case 1 + 1.0 × case 2: 1.5 q-line + P-line − 2.5 × 0.01 x/L.
  const double L = 6, q = 10, P = 20;
  ModelBouwer2D b(2);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, kE, kA, kI);
  b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, -0.01, VrijeWaarde);
  b.Verdeeld(1, 1, q, q);
  b.Punt(2, 1, L / 2, P);
  b.Combinatie({1, 2}, {1.5, 1.0});
  VergelijkPunten(b.m, [&](double x) {
    const double s = std::min(x, L - x);
    return -1.5 * q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * kEI) -
           P * s * (3 * L * L - 4 * s * s) / (48 * kEI) - 2.5 * 0.01 * x / L;
  }, 1e-8, 2);
}

TEST(VoorgesteldeVergroting2D, TweeSignificanteCijfersNooitNul) {
  struct Geval {
    double D, R, f;
    const char* tekst;
  } gevallen[] = {
      {5, 0.012, 21, "  21.000"},  // 0.05·5/0.012 = 20.83
      {5, 0, 1, "   1.000"},       // nothing moved
      {5, 1, 0.25, "   0.250"},    // R > D/10: still a factor, not 0
      {5, -0.5, 0.5, "   0.500"},
      {5, 1000, 0.00025, "0.00025"},  // too small for three decimals
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    const double f = VoorgesteldeVergroting2D(g.D, g.R);
    ExpectRel(f, g.f, 1e-12);
    EXPECT_EQ(VergrotingTekst2D(f), g.tekst);
  }
}

struct Plot {
  OpnameCanvas canvas{1000, 600};
  PlotToestand2D plot;
  VervormingsPlotUitkomst2D uit;
  Punt Scherm(double X, double Y) const {
    const Punt p = WereldNaarScherm(plot, X, Y);
    return {p.x + plot.TekenGebiedLinks, p.y + plot.TekenGebiedBoven};
  }
  bool HeeftLijnNaar(Kleur k, Punt p) const {
    for (const Primitief& l : canvas.VanSoort(PrimitiefSoort::Lijn))
      if (l.pen.kleur == k && (l.punten[1] == p || l.punten[0] == p)) return true;
    return false;
  }
  int Lijnen(Kleur k) const {
    int n = 0;
    for (const Primitief& l : canvas.VanSoort(PrimitiefSoort::Lijn)) n += l.pen.kleur == k;
    return n;
  }
};

void Teken(const Model& m, const Resultaten2D* r, const VervormingsPlotOpties2D& o, Plot& p) {
  KiesTekenGebied(p.plot, 1000, 600);
  Tekenaar2D t(p.canvas, p.plot, 10, "Arial");
  p.uit = PlotVervormingen2D(m, r, t, TekenOpties2D{}, o);
}

ModelBouwer2D Uitkraging(double P) {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0);
  b.Staaf(n1, n2, kE, kA, kI);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, 0, -P, 0);
  return b;
}

TEST(PlotVervormingen2D, TekentDeLijnLabelsEnVoorstel) {
  const ModelBouwer2D b = Uitkraging(12);
  const Resultaten2D r = Reken(b.m);
  const VervormdeStaaf2D s = VervormdeStaafVan2D(b.m, r, 1, 0);
  VervormingsPlotOpties2D o;
  o.factor = 50;
  o.factorTekst = "50";
  o.voorstellen = true;
  Plot p;
  Teken(b.m, &r, o, p);
  // The bar along its line: 1000 blue segments, through the magnified points.
  EXPECT_EQ(p.Lijnen(kleuren::Blauw), 1000);
  for (int k : {250, 500, 1000}) {
    const auto w = s.Punt(k, 50);
    EXPECT_TRUE(p.HeeftLijnNaar(kleuren::Blauw, p.Scherm(w[0], w[1]))) << k;
  }
  // Titles, factor and the labels at both ends (tip: −PL³/3EI = −0.0128).
  EXPECT_NE(p.canvas.ZoekTekst(TResourceLocalizer::Tekst(20000, 2041) + "50"), nullptr);
  EXPECT_NE(p.canvas.ZoekTekst(TResourceLocalizer::Tekst(20000, 2024) + "  1"), nullptr);
  EXPECT_NE(p.canvas.ZoekTekst("( 0.00000, 0.00000)"), nullptr);
  // The tip's label stands beside the node, clear of its marker (5 px right and down).
  const Primitief* tip = p.canvas.ZoekTekst("( 0.00000,-0.01280)");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->punten.at(0), (Punt{p.Scherm(4, 0).x + 5, p.Scherm(4, 0).y + 5}));
  // Proposed: D = 4, R = 0.0128 + rotation-free: 0.05 × 4 / 0.0128 = 15.6 → 16.
  ASSERT_TRUE(p.uit.voorstel.has_value());
  EXPECT_DOUBLE_EQ(*p.uit.voorstel, 16.0);
  EXPECT_TRUE(p.uit.meldingen.empty());
}

// The combination table's count is lowered while the plot still shows a combination of
// the results: the plot draws with the results and reads no description past the count.
TEST(PlotVervormingen2D, GetoondeCombinatieNaEenLagerAantal) {
  ModelBouwer2D b = Uitkraging(12);
  b.Combinatie({1}, {2.0});
  MaakTabellenOpMaat(b.m);
  b.m.CombinatieTeksten[1] = "wind";
  const Resultaten2D r = Reken(b.m);
  VervormingsPlotOpties2D o;
  o.basis = false;
  o.factor = 50;
  Plot voor;
  Teken(b.m, &r, o, voor);
  EXPECT_NE(voor.canvas.ZoekTekst("wind"), nullptr);
  ZetAantalCombinaties(b.m, 0);
  Plot na;
  Teken(b.m, &r, o, na);
  EXPECT_EQ(na.canvas.ZoekTekst("wind"), nullptr);
  EXPECT_EQ(na.Lijnen(kleuren::Blauw), 1000);
}

// The title says the unit of the displacements: the model's length unit.
TEST(PlotVervormingen2D, TitelMetEenheid) {
  struct Geval {
    TEenheden eenheden;
    const char* titel;
  };
  const Geval gevallen[] = {{{1, 1}, "  ****  DISPLACEMENTS of the frame ****  [m]"},
                            {{1, 2}, "  ****  DISPLACEMENTS of the frame ****  [mm]"},
                            {{0, 1}, "  ****  DISPLACEMENTS of the frame ****  [in]"}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.titel);
    ModelBouwer2D b = Uitkraging(12);
    b.m.Eenheden = g.eenheden;
    const Resultaten2D r = Reken(b.m);
    VervormingsPlotOpties2D o;
    o.factor = 50;
    Plot p;
    Teken(b.m, &r, o, p);
    EXPECT_NE(p.canvas.ZoekTekst(g.titel), nullptr);
  }
}

// The ridge of a symmetric gable frame under a symmetric load does not move sideways:
// its label shows 0, not the rounding noise of the solution ("4.49E-15"), also in the
// scientific format.
TEST(PlotVervormingen2D, NokZonderRuisInHetLabel) {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(5.3, 6.1), n4 = b.Knoop(10.6, 4), n5 = b.Knoop(10.6, 0);
  b.Staaf(n1, n2, kE, kA, kI), b.Staaf(n2, n3, kE, kA, kI), b.Staaf(n3, n4, kE, kA, kI), b.Staaf(n4, n5, kE, kA, kI);
  b.Inklemming(n1), b.Inklemming(n5);
  b.KnoopLast(1, n2, 0, -7.3, 0), b.KnoopLast(1, n3, 0, -13.1, 0), b.KnoopLast(1, n4, 0, -7.3, 0);
  const Resultaten2D r = Reken(b.m);
  const auto nok = r.Verplaatsing(0, n3);
  ASSERT_GT(std::abs(nok[1]), 1e-6);
  EXPECT_LT(std::abs(nok[0]), 1e-12 * std::abs(nok[1]));  // noise at most
  for (const bool emacht : {false, true}) {
    SCOPED_TRACE(emacht);
    VervormingsPlotOpties2D o;
    o.factor = 50;
    o.emacht = emacht;
    Plot p;
    Teken(b.m, &r, o, p);
    const std::string nul = emacht ? " 0.00E+00" : " 0.00000";
    bool gevonden = false;
    for (const std::string& t : p.canvas.Teksten()) {
      EXPECT_EQ(t.find("E-1"), std::string::npos) << t;
      EXPECT_EQ(t.find("-0.00000"), std::string::npos) << t;
      gevonden = gevonden || t.rfind("(" + nul + ",", 0) == 0;
    }
    EXPECT_TRUE(gevonden);
  }
}

TEST(PlotVervormingen2D, ZonderVerplaatsingVoorstelEenZonderResultatenMelding) {
  const ModelBouwer2D b = Uitkraging(0);
  const Resultaten2D r = Reken(b.m);
  VervormingsPlotOpties2D o;
  o.voorstellen = true;
  o.waardenPlotten = false;
  Plot p;
  Teken(b.m, &r, o, p);
  ASSERT_TRUE(p.uit.voorstel.has_value());
  EXPECT_EQ(VergrotingTekst2D(*p.uit.voorstel), "   1.000");
  EXPECT_EQ(p.canvas.ZoekTekst("( 0.00000, 0.00000)"), nullptr);
  Plot zonder;
  Teken(b.m, nullptr, o, zonder);
  EXPECT_EQ(zonder.uit.meldingen, std::vector<std::string>{TResourceLocalizer::Tekst(20000, 9320)});
  EXPECT_EQ(zonder.Lijnen(kleuren::Blauw), p.Lijnen(kleuren::Blauw) - 1000);
}

TEST(PlotVervormingen2D, NaEenNietLineaireBerekeningHetRekenmodel) {
  // The run split the cantilever at its middle: the plot draws the run's two bars (and
  // their end labels), not the entered one.
  const ModelBouwer2D invoer = Uitkraging(12);
  ModelBouwer2D gesplitst;
  const int n1 = gesplitst.Knoop(0, 0), n2 = gesplitst.Knoop(4, 0), n3 = gesplitst.Knoop(2, 0);
  gesplitst.Staaf(n1, n3, kE, kA, kI);
  gesplitst.Staaf(n3, n2, kE, kA, kI);
  gesplitst.Inklemming(n1);
  gesplitst.KnoopLast(1, n2, 0, -12, 0);
  Resultaten2D r = Reken(gesplitst.m);
  r.RekenModel = std::make_shared<const Model>(gesplitst.m);
  VervormingsPlotOpties2D o;
  o.factor = 50;
  Plot p;
  Teken(invoer.m, &r, o, p);
  EXPECT_EQ(p.Lijnen(kleuren::Blauw), 2000);
  // The middle: −P x²(3L − x)/(6EI) at x = 2 is −0.004 m.
  EXPECT_NE(p.canvas.ZoekTekst("( 0.00000,-0.00400)"), nullptr);
  EXPECT_NE(p.canvas.ZoekTekst("( 0.00000,-0.01280)"), nullptr);
}

}  // namespace
}  // namespace vervormingsplot2d_test
