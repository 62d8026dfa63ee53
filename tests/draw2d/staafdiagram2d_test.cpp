// The per-bar diagram pages on a recording canvas of 1000 × 600 px: the moment, shear and
// normal-force lines with their extremes against hand values, the empty line, the extents
// of a record, the tab lists of the model switches, the page choice, the unity-check and
// stress colours, and the model of a non-linear run.
#include "draw2d/staafdiagram2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "nonlinear/nietlineairhulp.h"
#include "numbers/format.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/modelvergelijking.h"
#include "support/opnamepagina.h"
#include "support/puntlasttussenpunten.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace staafdiagram2d_test {
namespace {

using kvtest::ModelBouwer2D;

constexpr int kW = 1000, kH = 600;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

Resultaten2D Reken(const Model& m) {
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, r));
  return r;
}

struct Pagina : kvtest::OpnamePagina<StaafDiagramUitkomst2D> {
  Pagina() : OpnamePagina(kW, kH) {}
};

void Teken(const Model& m, const Resultaten2D& r, int staaf, const StaafDiagramOpties2D& o, Pagina& p) {
  Tekenaar2D t(p.canvas, p.plot, 10, "Arial");
  p.uit = PlotStaafDiagrammen2D(m, r, staaf, o, t);
}

// Bar (0,0)–(4,0) simply supported, q = 10 kN/m at −90° global: M = qL²/8 = 20 kNm at the
// middle (point 100), V = ∓qL/2 = ∓20 kN at the ends (dM/dx = −V).
ModelBouwer2D Ligger() {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(4, 0);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Scharnier(k1);
  b.Oplegging(k2, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 10, 10);
  return b;
}

TEST(StaafDiagram2D, LiggerMomentEnDwarskrachtMetGenegeerdeExtremen) {
  const ModelBouwer2D b = Ligger();
  const Resultaten2D r = Reken(b.m);
  const Krachtsverdeling2D kv = GetoondeKrachtsverdeling2D(b.m, r, 1, BelastingKeuze2D::Basis(1));
  ExpectRel(kv.MomentVerdeling[100], 20.0, 1e-9);
  ExpectRel(kv.DwarsKrachtVerdeling[0], -20.0, 1e-9);
  ExpectRel(kv.DwarsKrachtVerdeling[200], 20.0, 1e-9);
  const Model voor = b.m;
  Pagina p;
  Teken(b.m, r, 1, {}, p);
  EXPECT_EQ(p.uit.pagina, StaafPagina2D::Krachten);
  EXPECT_EQ(p.uit.lijnen, 2);  // moments and shear; no normal force: text 5169 there
  EXPECT_EQ(p.Aantal(T(5169)), 1);
  const int lx = RondPixel(0.285 * kW), wx = RondPixel(0.415 * kW);
  // Labels: "Max. Moment:" is minus the smallest value (0 at the ends), "Min. Moment:" minus
  // the largest (20).
  EXPECT_EQ(p.TekstOp(lx, RondPixel(0.1 * kH)), "Max. Moment:");
  EXPECT_EQ(p.TekstOp(wx, RondPixel(0.15 * kH)), StrFixed(-20.0, 10, 3));
  EXPECT_EQ(p.TekstOp(wx, RondPixel(0.225 * kH)), StrFixed(20.0, 10, 3));   // Max. Shearfr.
  EXPECT_EQ(p.TekstOp(wx, RondPixel(0.275 * kH)), StrFixed(-20.0, 10, 3));  // Min. Shearfr.
  EXPECT_TRUE(p.Heeft("** MOMENTS distribution [kN.m]   **"));
  EXPECT_TRUE(p.Heeft("Beam no.:   1"));
  EXPECT_TRUE(kvtest::ModelVerschillen(voor, b.m).empty());
}

// A point load between two division points (6 m bar, 10 kN at 2 m, step 0.03): the page
// gives the moment under the load, P·a·b/L = 13.333, not 13.300 at the point beside it.
TEST(StaafDiagram2D, PuntlastTussenTweeDelingspuntenGeeftZijnTop) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(6, 0);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Scharnier(k1);
  b.Oplegging(k2, VrijeWaarde, 0, VrijeWaarde);
  b.Punt(1, 1, 2.0, 10);
  const Resultaten2D r = Reken(b.m);
  Pagina p;
  Teken(b.m, r, 1, {}, p);
  const int wx = RondPixel(0.415 * kW);
  EXPECT_EQ(p.TekstOp(wx, RondPixel(0.15 * kH)), StrFixed(-40.0 / 3, 10, 3));  // Min. Moment
  EXPECT_EQ(p.TekstOp(wx, RondPixel(0.225 * kH)), StrFixed(10.0 / 3, 10, 3));  // Max. Shearfr.
}

// The stress and unity pages of a point load between two division points
// (support/puntlasttussenpunten.h): their extremes are those under the load, by hand, not
// those of the point beside it (179.053 N/mm², 0.762 and 0.789).
TEST(StaafDiagram2D, SpanningEnUnityOnderPuntlastTussenTweeDelingspunten) {
  using P = kvtest::PuntlastTussenPunten;
  const double sigma = P::Sigma(P::M());
  struct Geval {
    const char* naam;
    bool ec3;
    double N;
    int tab;
    StaafPagina2D pagina;
    std::string tekst;
  };
  const Geval gevallen[] = {
      {"spanning", false, 0, 1, StaafPagina2D::Spanningen, StrFixed(sigma, 10, 3)},
      {"unity elastisch", false, 0, 2, StaafPagina2D::UnityCheck, T(2264) + StrFixed(sigma / P::fy, 10, 3)},
      {"unity eurocode 3", true, 400, 1, StaafPagina2D::UnityCheck, T(2264) + StrFixed(P::UnityEC3(P::M(), 400), 10, 3)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const ModelBouwer2D b = kvtest::PuntlastTussenPunten2D(g.ec3, g.N);
    const Resultaten2D r = Reken(b.m);
    StaafDiagramOpties2D o;
    o.tab = g.tab;
    Pagina p;
    Teken(b.m, r, 1, o, p);
    ASSERT_EQ(p.uit.pagina, g.pagina);
    if (g.pagina == StaafPagina2D::Spanningen) {
      const int x = RondPixel(0.735 * kW);
      EXPECT_EQ(p.TekstOp(x, RondPixel(0.1 * kH)), g.tekst);                        // max above
      EXPECT_EQ(p.TekstOp(x, RondPixel(0.235 * kH)), StrFixed(-sigma, 10, 3));     // min under
    } else {
      EXPECT_TRUE(p.Heeft(g.tekst));
    }
  }
}

// The moment line lies with its stored values upwards: the middle (20) above the ends (0);
// the vertical ticks are written negated.
TEST(StaafDiagram2D, MomentlijnOmhoogMetGenegeerdeTicks) {
  const ModelBouwer2D b = Ligger();
  const Resultaten2D r = Reken(b.m);
  Pagina p;
  Teken(b.m, r, 1, {}, p);
  int hoogste = kH, basis = 0;
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn)) {
    if (!(l.pen.kleur == kleuren::Rood) || l.pen.breedte != 2 || l.punten[0].x < kW / 2) continue;
    hoogste = std::min({hoogste, l.punten[0].y, l.punten[1].y});
    basis = std::max({basis, l.punten[0].y, l.punten[1].y});
  }
  EXPECT_LT(hoogste, basis);
  EXPECT_TRUE(p.Heeft(StrFixed(-20.0, 8, 3)));  // the top tick of the moment axis
}

// A cantilever under a tip load has a moment line that is 0 at the tip and of one sign
// elsewhere: its largest value is exactly 0, and it is drawn all the same.
TEST(StaafDiagram2D, UitkragingTekentMomentlijn) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(3, 0);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Inklemming(k1);
  b.KnoopLast(1, k2, 0, -5, 0);
  const Resultaten2D r = Reken(b.m);
  Pagina p;
  Teken(b.m, r, 1, {}, p);
  EXPECT_TRUE(p.Heeft("Max. Moment:"));
  const std::string minMoment = p.TekstOp(RondPixel(0.415 * kW), RondPixel(0.15 * kH));
  const std::string maxMoment = p.TekstOp(RondPixel(0.415 * kW), RondPixel(0.1 * kH));
  // |M| at the support = P·L = 15; one of the two labels shows it, the other 0.
  EXPECT_TRUE(minMoment == StrFixed(-15.0, 10, 3) || maxMoment == StrFixed(15.0, 10, 3)) << minMoment << "|" << maxMoment;
  EXPECT_EQ(p.Aantal(T(5169)), 1);  // the normal force only
}

TEST(StaafDiagram2D, OnbelasteStaafSchrijft5169) {
  ModelBouwer2D b(2);  // the load in case 1; case 2 has none
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(4, 0);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Scharnier(k1);
  b.Oplegging(k2, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 10, 10);
  const Resultaten2D r = Reken(b.m);
  StaafDiagramOpties2D o;
  o.getoond = 1;
  Pagina p;
  Teken(b.m, r, 1, o, p);
  EXPECT_EQ(p.uit.lijnen, 0);
  EXPECT_EQ(p.Aantal(T(5169)), 3);
  EXPECT_EQ(p.TekstOp(RondPixel(0.01 * kW), RondPixel(0.7 * kH)), T(5169));
  EXPECT_EQ(p.TekstOp(RondPixel(0.51 * kW), RondPixel(0.7 * kH)), T(5169));
}

TEST(StaafDiagram2D, BereikEnSchaal) {
  // A constant 5 rounds to [5, 5.0001]; in a record the base points keep 0 in the range.
  const auto [lo, hi] = AfgerondBereik2D(5, 5);
  EXPECT_EQ(lo, 5);
  EXPECT_EQ(hi, 5.0001);
  VerloopLijn2D r;
  r.AantalPunten = 200;
  r.Vul(std::vector<double>(201, 5.0), 0.02);
  const VerloopBereik2D b = BepaalBereikVerloopLijn2D(r);
  EXPECT_EQ(b.WereldMinY, 0);
  EXPECT_EQ(b.WereldMaxY, 5);
  EXPECT_EQ(b.MaximumVerloop, 5);
  EXPECT_EQ(b.MinimumVerloop, 5);
  EXPECT_EQ(b.WereldMaxX, 4);
  // Rounded away from 0: 2.02 → 3, −2.02 → −3.
  r.Vul(std::vector<double>{2.02, -2.02}, 1), r.AantalPunten = 1, r.Vul(std::vector<double>{2.02, -2.02}, 1);
  const VerloopBereik2D c = BepaalBereikVerloopLijn2D(r);
  EXPECT_EQ(c.WereldMaxY, 3);
  EXPECT_EQ(c.WereldMinY, -3);
  // A bar of length 0: SchaalX 1.0; else (rnd(W/2) − 2 mX)/L.
  EXPECT_EQ(DiagramSchaalX2D(1000, 90, 0, 0), 1.0);
  EXPECT_EQ(DiagramSchaalX2D(1000, 90, 0, 4), (500 - 180) / 4.0);
}

TEST(StaafDiagram2D, KwantiteitTabsVolgenDeSchakelaars) {
  struct Geval {
    const char* naam;
    bool spanning, wapening, elastisch, ec5, combinatieStaaf;
    std::vector<int> tabs;
  } gevallen[] = {
      {"niets", false, false, true, false, false, {1848}},
      {"spanningen_elastisch", true, false, true, false, false, {1848, 766, 1835}},
      {"spanningen_ec5", true, false, false, true, false, {1848, 766, 1835}},
      {"spanningen_alleen_ec3", true, false, false, false, false, {1848, 1835}},
      {"wapening", false, true, true, false, false, {1848, 0, 1835}},
      {"wapening_en_spanningen", true, true, true, false, false, {1848, 0, 1835}},
      {"wapening_combinatiestaaf", true, true, true, false, true, {1848, 766, 1835, 2067}},
      {"wapening_combinatiestaaf_zonder_spanning", false, true, true, false, true, {1848, 1835, 2067}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m;
    m.SpanningsBerekening2D = g.spanning;
    m.WapeningsBerekening2D = g.wapening;
    m.SpanningsControleElastisch = g.elastisch;
    m.SpanningsControleEC5 = g.ec5;
    EXPECT_EQ(KwantiteitTabs2D(m, g.combinatieStaaf), g.tabs);
  }
  EXPECT_EQ(KwantiteitTabTekst2D(0, 20000), "Stresses/Reinforcement");
}

// Tab 1 with the elastic check off and the reinforcement calculation on shows one page:
// the reinforcement of a concrete beam, else the unity checks.
TEST(StaafDiagram2D, PaginaKeuze) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(4, 0), k3 = b.Knoop(8, 0);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.TapseStaaf(k2, k3, 3e7, 0.3, 0.5, 0.5);
  Model& m = b.m;
  m.WapeningsBerekening2D = true;
  m.StEig.WapeningsStaaf.assign(3, false);
  m.StEig.WapeningsStaaf[1] = true;
  struct Geval {
    const char* naam;
    bool elastisch;
    int staaf, tab;
    StaafPagina2D pagina;
  } gevallen[] = {
      {"tab0", false, 1, 0, StaafPagina2D::Krachten},
      {"staal_tab1_zonder_elastisch", false, 1, 1, StaafPagina2D::UnityCheck},
      {"beton_tab1_zonder_elastisch", false, 2, 1, StaafPagina2D::Wapening},
      {"staal_tab1_elastisch", true, 1, 1, StaafPagina2D::Spanningen},
      {"beton_tab1_elastisch", true, 2, 1, StaafPagina2D::Wapening},
      {"tab2", true, 1, 2, StaafPagina2D::UnityCheck},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    m.SpanningsControleElastisch = g.elastisch;
    EXPECT_EQ(StaafPaginaKeuze2D(m, g.staaf, g.tab), g.pagina);
  }
}

struct LijnTekening {
  OpnameCanvas canvas{kW, kH};
  PlotToestand2D plot;
  Tekenaar2D t{canvas, plot, 10, "Arial"};
  LijnTekening() { KiesTekenGebied(plot, kW, kH); }
  /// The solid width-2 segments, in order.
  std::vector<Primitief> Segmenten() const {
    std::vector<Primitief> uit;
    for (const Primitief& l : canvas.VanSoort(PrimitiefSoort::Lijn))
      if (l.pen.breedte == 2 && l.pen.stijl == PenStijl::Doorgetrokken && !(l.pen.kleur == kleuren::Zwart)) uit.push_back(l);
    return uit;
  }
  int Stippel(Kleur k) const {
    int n = 0;
    for (const Primitief& l : canvas.VanSoort(PrimitiefSoort::Lijn)) n += l.pen.stijl == PenStijl::Stippel && l.pen.kleur == k;
    return n;
  }
};

VerloopLijn2D Record(const std::vector<double>& w) {
  VerloopLijn2D r;
  r.AantalPunten = static_cast<int>(w.size()) - 1;
  r.Vul(w, 1.0);
  return r;
}

// Unity check colour: red above 1.000, green up to and including 1.000; the dotted line
// at 1 only when the range exceeds 1.
TEST(StaafDiagram2D, UnityCheckKleurEnLijnBijEen) {
  struct Geval {
    const char* naam;
    double eind;
    Kleur kleur;
    int stippelRood;
  } gevallen[] = {{"precies_1", 1.000, kleuren::Groen, 0},
                  {"boven_1", 1.001, kleuren::Rood, 0},  // the range rounds to [0, 1]: no line at 1
                  {"bereik_boven_1", 1.5, kleuren::Rood, 1}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    LijnTekening l;
    StaafDiagramOpties2D o;
    o.arceren = false;
    ASSERT_TRUE(TekenUnityCheckLijn2D(l.t, o, Record({0.5, 0.8, g.eind}), 1, 2));
    const auto s = l.Segmenten();
    ASSERT_EQ(s.size(), 4u);  // up from the axis, two along, down to the axis
    EXPECT_EQ(s[2].pen.kleur, g.kleur);
    EXPECT_EQ(s[1].pen.kleur, kleuren::Groen);
    EXPECT_EQ(l.Stippel(kleuren::Rood), g.stippelRood);
  }
}

// Stresses against the allowable tension 150 and compression −150: green inside, red
// beyond, and the dotted lines at the allowable values within the range; with the timber
// check by the ratio alone and without the allowable lines.
TEST(StaafDiagram2D, SpanningsKleurTegenToelaatbaar) {
  {
    LijnTekening l;
    StaafDiagramOpties2D o;
    o.arceren = false;
    ASSERT_TRUE(TekenSpanningslijn2D(l.t, o, Record({100, 200, -100, -200}), true, 150, -150, false, {}, 1, 2));
    const auto s = l.Segmenten();
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].pen.kleur, kleuren::Groen);  // ends at 100
    EXPECT_EQ(s[1].pen.kleur, kleuren::Rood);   // ends at 200 > 150
    EXPECT_EQ(s[2].pen.kleur, kleuren::Groen);  // ends at −100
    EXPECT_EQ(s[3].pen.kleur, kleuren::Rood);   // ends at −200 < −150
    EXPECT_EQ(s[4].pen.kleur, kleuren::Rood);   // ends at 0: keeps the pen
    EXPECT_EQ(l.Stippel(kleuren::Rood), 2);
  }
  {
    LijnTekening l;
    StaafDiagramOpties2D o;
    o.arceren = false;
    ASSERT_TRUE(TekenSpanningslijn2D(l.t, o, Record({100, 200}), true, 0, 0, true, {0.5, 1.0}, 1, 2));
    const auto s = l.Segmenten();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].pen.kleur, kleuren::Groen);
    EXPECT_EQ(s[1].pen.kleur, kleuren::Rood);
    EXPECT_EQ(l.Stippel(kleuren::Rood), 0);
  }
}

// The ABOVE fibre is the one a positive moment stretches: under the sagging moment of the
// beam it carries +M/W = 20 kNm / 1e-4 m³ = 200 N/mm², the UNDER fibre −200 N/mm².
TEST(StaafDiagram2D, BovenvezelOnderPositiefMomentGetrokken) {
  ModelBouwer2D b = Ligger();
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = true;
  b.m.StEig.SE[0][4] = 1e-4;
  b.m.StEig.SE[0][5] = 1e-4;
  b.m.StEig.SE[0][8] = 235;
  b.m.StEig.SE[0][9] = -235;
  const Resultaten2D r = Reken(b.m);
  StaafDiagramOpties2D o;
  o.tab = 1;
  Pagina p;
  Teken(b.m, r, 1, o, p);
  ASSERT_EQ(p.uit.pagina, StaafPagina2D::Spanningen);
  const int x = RondPixel(0.735 * kW);
  EXPECT_EQ(p.TekstOp(x, RondPixel(0.1 * kH)), StrFixed(200.0, 10, 3));     // max above
  EXPECT_EQ(p.TekstOp(x, RondPixel(0.235 * kH)), StrFixed(-200.0, 10, 3));  // min under
  EXPECT_TRUE(p.Heeft(T(2271)));
}

// A tension-only bar shows its normal stress alone on both faces, as the report does:
// N = 100 kN over A = 0.01 m² gives 10 N/mm² above and under, whatever its self weight
// bends it by (the distributed load skips a tension-only bar, self weight does not).
TEST(StaafDiagram2D, TrekstaafToontAlleenNormaalspanning) {
  ModelBouwer2D b = Ligger();
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = true;
  b.m.StEig.SE[0][4] = 1e-4;
  b.m.StEig.SE[0][5] = 1e-4;
  b.m.StEig.SE[0][8] = 235;
  b.m.StEig.SE[0][9] = -235;
  b.KnoopLast(1, 2, 100, 0, 0);
  b.m.EigenGewichtBerekenen = true;
  b.m.StEig.SE[0][3] = 7850;
  b.m.StEig.Draad.resize(1);
  b.m.StEig.Draad[0].DraadVormigeStaaf = true;
  b.m.StEig.Draad[0].StaafNietAanwezig.assign(1, false);
  const Resultaten2D r = Reken(b.m);
  StaafDiagramOpties2D o;
  o.tab = 1;
  Pagina p;
  Teken(b.m, r, 1, o, p);
  ASSERT_EQ(p.uit.pagina, StaafPagina2D::Spanningen);
  const int x = RondPixel(0.735 * kW);
  EXPECT_EQ(p.TekstOp(x, RondPixel(0.1 * kH)), StrFixed(10.0, 10, 3));    // max above
  EXPECT_EQ(p.TekstOp(x, RondPixel(0.235 * kH)), StrFixed(10.0, 10, 3));  // min under
}

// In a model with prestress, a bar without prestress in the shown base case and without
// allowable tension cannot be checked: the unity page says so (5120, 5121) and draws no
// line. With an allowable tension the check is drawn; a model without prestress never
// shows the note.
TEST(StaafDiagram2D, UnityZonderVoorspanningEnTrekspanning) {
  struct Geval {
    const char* naam;
    bool voorspanning;
    double trek;
    bool melding;
  } gevallen[] = {{"voorspanning_trek_0", true, 0, true},
                  {"voorspanning_met_trek", true, 235, false},
                  {"geen_voorspanning", false, 0, false}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b = Ligger();
    b.m.SpanningsBerekening2D = true;
    b.m.SpanningsControleElastisch = true;
    b.m.StEig.SE[0][4] = 1e-4;
    b.m.StEig.SE[0][5] = 1e-4;
    b.m.StEig.SE[0][8] = g.trek;
    b.m.StEig.SE[0][9] = -235;
    b.m.VoorspanningAanwezig = g.voorspanning;
    const Resultaten2D r = Reken(b.m);
    StaafDiagramOpties2D o;
    o.tab = 2;
    Pagina p;
    Teken(b.m, r, 1, o, p);
    ASSERT_EQ(p.uit.pagina, StaafPagina2D::UnityCheck);
    EXPECT_EQ(p.TekstOp(RondPixel(0.1 * kW), RondPixel(0.5 * kH)) == T(5120), g.melding);
    EXPECT_EQ(p.Heeft(T(5121)), g.melding);
    if (g.melding) {
      EXPECT_EQ(p.uit.lijnen, 0);
    }
    if (g.trek > 0) {
      EXPECT_EQ(p.uit.lijnen, 1);
    }
  }
}

// Fixed-base portal, the beam one bar under uniform load: the plastic-hinge run splits the
// beam at mid-span; the added bar can be shown, and the moment at the hinge is the plastic
// moment 100 kNm.
TEST(StaafDiagram2D, NaNietLineairDeToegevoegdeStaafMetPlastischMoment) {
  auto b = kvtest::NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(6, 4), n4 = b.Knoop(6, 0);
  b.Staaf(n1, n2, 2.1e8, 1e-2, 1e-4);
  b.Staaf(n2, n3, 2.1e8, 1e-2, 1e-4);
  b.Staaf(n3, n4, 2.1e8, 1e-2, 1e-4);
  b.Inklemming(n1);
  b.Inklemming(n4);
  b.Verdeeld(1, 2, 20, 20);
  b.m.StEig.PlastischeScharnieren2D.assign(3, {100, 100, 1e9, 1e9, 1, 1});
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 0.5;
  b.m.BovengrensVermenigvuldiger = 5;
  kvtest::NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  const Model& rm = *run.r().RekenModel;
  ASSERT_EQ(rm.AantalStaven, 4);
  Pagina p;
  Teken(b.m, run.r(), 4, {}, p);
  EXPECT_TRUE(p.Heeft("Beam no.:   4"));
  // One end of the added bar is the mid-span hinge: |M| there is 100.
  const Krachtsverdeling2D kv = GetoondeKrachtsverdeling2D(rm, run.r(), 4, BelastingKeuze2D::Basis(1));
  const double hinge = rm.StaafKnopen[3][0] == 5 ? kv.MomentVerdeling.front() : kv.MomentVerdeling.back();
  ExpectRel(std::abs(hinge), 100.0, 1e-6);
}

TEST(StaafDiagram2D, ArceerKleurIndexEnFontGrootte) {
  EXPECT_EQ(ArceerKleurIndexVoor(1200, 3), 6);
  EXPECT_EQ(ArceerKleurIndexVoor(300, 3), 3);  // at least 3
  EXPECT_EQ(FontGrootteVoor(773, 405), 9);
}

}  // namespace
}  // namespace staafdiagram2d_test
