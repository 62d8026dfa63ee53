// The 3D pages of the envelope window on a recording canvas of 1000 × 700 px: the band of a
// simply supported beam under two cases against the hand envelope of qx(L − x)/2 and Px/2,
// the closing point and the all-zero panel, the titles by unit number and check switches,
// the stress limit lines and the earthquake label rule, the unity colours, the four
// reinforcement faces, the earthquake combination as the factored sum, and the font rule.
#include "draw3d/omhullendestaaf3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/opnamecanvas.h"
#include "draw3d/staafdiagram3d.h"
#include "earthquake/modaal.h"
#include "model/sessie.h"
#include "model/tabellenopmaat.h"
#include "numbers/format.h"
#include "results3d/krachtsverdeling3d.h"
#include "solver3d/berekening3d.h"
#include "support/gerekend.h"
#include "support/modelbouwer3d.h"
#include "support/opnamepagina.h"
#include "support/puntlasttussenpunten.h"
#include "support/staafpaginas3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace omhullendestaaf3d_test {
namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

using namespace kvtest3d::pagina;  // kW × kH, kMX, kMY, Px, Py, T

Resultaten3D Reken(const Model& m) { return kvtest::Gerekend3D(m); }

struct Pagina : kvtest::OpnamePagina<OmhullendeUitkomst3D> {
  Pagina() : OpnamePagina(kW, kH) {}
};

const Kleur kGeel = Kleur::Delphi(0x00FFFF);

OmhullendeOpties3D Opties(int tab, std::string tekst = "1-2,") {
  OmhullendeOpties3D o;
  o.tab = tab;
  o.TekstComb = std::move(tekst);
  return o;
}

// The window draws from the model at its counts.
void Teken(const Model& m, const OmhullendeStaaf3D& e, const OmhullendeOpties3D& o, Pagina& p) {
  Model opMaat = m;
  MaakTabellenOpMaat(opMaat);
  Tekenaar2D t(p.canvas, p.plot, 10, "Arial");
  p.uit = TekenOmhullendeVenster3D(opMaat, e, o, t);
}

OmhullendeStaaf3D Vul(const Model& m, const Resultaten3D& r, bool basis, std::vector<int> gevallen,
                      OmhullendeDeel3D deel = OmhullendeDeel3D::Krachten, const AardbevingResultaten* a = nullptr) {
  const StaafDiagramBron3D bron{m, r, a, {}, {}};
  return VulOmhullendeStaaf3D(bron, basis, gevallen, 1, deel);
}

// A beam of 6 m along X on two supports (node 1 also holds the torsion): case 1 q = 10 kN/m
// in local z, case 2 P = 20 kN at mid-span.
//   case 1: My = 5x(6 − x), Vz = 10(3 − x);  case 2: My = 10x (x ≤ 3), Vz = ±10.
ModelBouwer3D Ligger() {
  ModelBouwer3D b(2);
  b.m.Eenheden = {1, 1};
  b.Knoop(0, 0, 0);
  b.Knoop(6, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 2e-4, 1e-4);
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(2, {VRIJ, 0, 0, VRIJ, VRIJ, VRIJ});
  b.VerdeeldeLast(1, 1, {0, 0, 10}, {0, 0, 10});
  b.PuntLast(2, 2, {1, 3.0, 20, 0, false});
  MaakTabellenOpMaat(b.m);  // at its counts, as the program holds its model
  return b;
}

TEST(OmhullendeStaaf3D, KwartpuntTussen15En33_75MetBand) {
  const ModelBouwer3D b = Ligger();
  const Resultaten3D r = Reken(b.m);
  const OmhullendeStaaf3D e = Vul(b.m, r, true, {1, 2});
  ExpectRel(e.Krachten[Omhullenden3D::My].Max[50], 33.75, 1e-9);  // q·x(L − x)/2 at x = 1.5
  ExpectRel(e.Krachten[Omhullenden3D::My].Min[50], 15.0, 1e-9);   // P·x/2
  Pagina p;
  Teken(b.m, e, Opties(0), p);
  EXPECT_EQ(p.uit.pagina, OmhullendePagina3D::Momenten);
  // The My panel (bottom left): extents X 0 .. 6, Y 0 .. 45 (qL²/8); scales (500 − 180)/6
  // and (350 − 126)/45 px; origin (mX, H − mY). The band stroke at x = 1.5 runs from
  // 15 to 33.75.
  const int x = kMX + RondPixel(1.5 * 320.0 / 6);
  const int y15 = kH - kMY - RondPixel(15 * 224.0 / 45), y3375 = kH - kMY - RondPixel(33.75 * 224.0 / 45);
  const std::vector<Primitief> band = p.Lijnen(kGeel, 4, 0, kH / 2, kW / 2, kH);
  ASSERT_EQ(band.size(), 201u);
  EXPECT_EQ(band[50].punten[0], (Punt{x, y15}));
  EXPECT_EQ(band[50].punten[1], (Punt{x, y3375}));
  EXPECT_EQ(p.TekstOp(Px(0.415), Py(0.225)), StrFixed(45.0, 10, 3));
  // No torsion and no bending about z in either case: those panels say so, My is drawn.
  EXPECT_EQ(p.TekstOp(Px(0.7), Py(0.3)), T(4891));
  EXPECT_EQ(p.TekstOp(Px(0.7), Py(0.75)), T(4891));
  EXPECT_EQ(p.TekstOp(Px(0.2), Py(0.75)), "");
  EXPECT_EQ(p.uit.nullijnen, 2);
  EXPECT_EQ(p.uit.banden, 1);
}

TEST(OmhullendeStaaf3D, PuntlastTussenDelingspuntenGeeftZijnTop) {
  // Case 2 with its load at 2 m instead of mid-span (between two division points): the
  // envelope's largest My is its peak P·a·b/L = 26.667 under the load, not the 26.6 at the
  // point beside it.
  ModelBouwer3D b = Ligger();
  b.m.Puntlasten3D[1][2][0].Plaats = 2.0;
  const Resultaten3D r = Reken(b.m);
  const OmhullendeStaaf3D e = Vul(b.m, r, true, {2});
  ExpectRel(e.Uitersten[Omhullenden3D::My][1], 80.0 / 3, 1e-12);
  EXPECT_LT(*std::max_element(e.Krachten[Omhullenden3D::My].Max.begin(), e.Krachten[Omhullenden3D::My].Max.end()),
            26.61);
  Pagina p;
  Teken(b.m, e, Opties(0, "2,"), p);
  EXPECT_EQ(p.TekstOp(Px(0.415), Py(0.225)), StrFixed(80.0 / 3, 10, 3));
}

TEST(OmhullendeStaaf3D, EenGevalGeeftMinGelijkAanMax) {
  const ModelBouwer3D b = Ligger();
  const Resultaten3D r = Reken(b.m);
  const OmhullendeStaaf3D e = Vul(b.m, r, true, {2});
  for (const OmhullendeLijn3D& l : e.Krachten) EXPECT_EQ(l.Min, l.Max);
  ExpectRel(e.Krachten[Omhullenden3D::My].Max[100], 30.0, 1e-9);  // PL/4
}

TEST(OmhullendeStaaf3D, LijnDieNegatiefEindigtSluitBovenDeAs) {
  // Vz: the largest line ends at −10 (case 2), the smallest at −30 (case 1); the summed
  // extremes are 30 + 30, so both close at +0.6, above the axis. Panel 3 (bottom right):
  // extents −30 .. 30, scale 224/60 px, origin (W/2 + mX, H − mY).
  const ModelBouwer3D b = Ligger();
  const Resultaten3D r = Reken(b.m);
  const OmhullendeStaaf3D e = Vul(b.m, r, true, {1, 2});
  Pagina p;
  Teken(b.m, e, Opties(1), p);
  const double s = 224.0 / 60;
  const int xEind = kW / 2 + kMX + 320, y0 = kH - kMY;
  const int as = y0 - RondPixel(30 * s), sluit = y0 - RondPixel(30.6 * s);
  ASSERT_LT(sluit, as);
  int sluitingen = 0;
  for (const Primitief& l : p.Lijnen(kleuren::Rood, 2, kW / 2, kH / 2, kW, kH))
    if (l.punten[1] == Punt{xEind, sluit}) ++sluitingen;
  EXPECT_EQ(sluitingen, 2);
  EXPECT_EQ(p.TekstOp(Px(0.52), Py(0.51)), "** Envelope SHEAR FORCES Z      [kN]   **");
}

// A bar clicked in the 3D result plot with envelopes on: the envelope tab of the quantity
// the per-bar window would show.
TEST(OmhullendeStaaf3D, TabVanDePerStaafTab) {
  Model m;
  m.SpanningsBerekening3D = true;
  m.Wapening3DAanwezig = true;
  // Per bar: moments, forces, reinforcement, shear reinforcement.
  ASSERT_EQ(KwantiteitTabs3D(m), (std::vector<int>{1852, 1853, 2067, 4887}));
  EXPECT_EQ(OmhullendeTabVanKwantiteitTab3D(m, 1), 1);
  EXPECT_EQ(OmhullendeTabVanKwantiteitTab3D(m, 3), 2);
  // With earthquake loading the envelopes have no reinforcement tab.
  m.Aardbeving.Ingeschakeld = true;
  ASSERT_EQ(OmhullendeTabs3D(m), (std::vector<int>{1852, 1853}));
  EXPECT_EQ(OmhullendeTabVanKwantiteitTab3D(m, 2), 0);
  EXPECT_EQ(OmhullendeTabVanKwantiteitTab3D(m, 1), 1);
  EXPECT_EQ(OmhullendeTabVanKwantiteitTab3D(m, 7), 0);
}

TEST(OmhullendeStaaf3D, TitelsPerEenheidsnummer) {
  struct Geval {
    std::array<unsigned char, 2> e;
    const char* kracht;
    const char* moment;
  } gevallen[] = {
      {{1, 1}, "[kN]", " [kN.m]  **"}, {{1, 2}, "[kN]", " [kN.mm] **"}, {{1, 3}, "[N]", " [N.m]   **"},
      {{1, 4}, "[N]", " [N.mm]  **"},  {{0, 1}, "[lb]", " [lb.in]  **"}, {{0, 2}, "[lb]", " [lb.ft]  **"},
      {{0, 3}, "[lb]", ""},            {{1, 5}, "", ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.e[0]) + "/" + std::to_string(g.e[1]));
    Model m;
    m.Eenheden = g.e;
    EXPECT_EQ(KrachtEenheidOmhullende3D(m), g.kracht);
    EXPECT_EQ(MomentSuffixOmhullende3D(m), g.moment);
  }
  // On the pages of a model in N and m.
  ModelBouwer3D b = Ligger();
  b.m.Eenheden = {1, 3};
  const Resultaten3D r = Reken(b.m);
  const OmhullendeStaaf3D e = Vul(b.m, r, true, {1});
  Pagina mom, kr;
  Teken(b.m, e, Opties(0), mom);
  Teken(b.m, e, Opties(1), kr);
  EXPECT_EQ(mom.TekstOp(Px(0.52), Py(0.01)), "** Envelope MOMENTS X (torsion)  [N.m]   **");
  EXPECT_EQ(kr.TekstOp(Px(0.52), Py(0.01)), "** Envelope NORMAL FORCES       [N]   **");
}

TEST(OmhullendeStaaf3D, UnityTitelsPerSchakelaar) {
  const kvtest3d::UnityTitelGeval gevallen[] = {
      {true, false, false, false, false, false, false, 3330, false},
      {true, false, true, false, false, false, false, 3331, false},
      {true, true, false, false, true, false, false, 3332, false},
      {true, true, true, false, false, false, false, 3333, false},
      {false, false, false, false, false, false, false, 3334, false},
      {false, false, false, true, false, false, false, 3335, false},
      {false, false, false, true, false, true, false, 3335, true},
      {true, false, true, false, false, true, false, 3331, true},
      {false, false, false, true, false, true, true, 3335, false},   // reinforcement data
      {false, false, false, false, false, true, false, 3334, false},  // no buckling check
  };
  for (const kvtest3d::UnityTitelGeval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    bool klein = false;
    EXPECT_EQ(UnityTitelOmhullende3D(g.MetSchakelaars(), 20000, &klein), g.Titel());
    EXPECT_EQ(klein, g.algemeen);
  }
}

// A cantilever of 3 m pulled by N = 100 with a tip moment My = 20: σ = N/A ± M/W = 1.25 ±
// 3.75, so 5 and −2.5 N/mm² along the whole bar.
ModelBouwer3D Spanningen(std::array<double, 2> grenzen) { return kvtest3d::SpanningsKonsole(grenzen); }

TEST(OmhullendeStaaf3D, SpanningsgrensBuitenHetBereikGeenLijn) {
  // Left panel: extents 0 .. 5; right panel: −3 .. 0 (−2.5 rounded away from 0).
  struct Geval {
    const char* naam;
    std::array<double, 2> grenzen;
    std::size_t links, rechts;  // dotted limit lines
  } gevallen[] = {{"inside both", {4, -2}, 1, 1}, {"beyond both", {6, -10}, 0, 0}, {"on the extent", {5, -3}, 0, 0}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const ModelBouwer3D b = Spanningen(g.grenzen);
    const Resultaten3D r = Reken(b.m);
    EXPECT_EQ(OmhullendeTabs3D(b.m), (std::vector<int>{1852, 1853, 766, 1835}));
    const OmhullendeStaaf3D e = Vul(b.m, r, true, {1}, OmhullendeDeel3D::Controles);
    ExpectRel(e.Spanning.Max[100], 5.0, 1e-9);
    ExpectRel(e.Spanning.Min[100], -2.5, 1e-9);
    Pagina p;
    Teken(b.m, e, Opties(2, "1,"), p);
    ASSERT_EQ(p.uit.pagina, OmhullendePagina3D::Spanningen);
    const int band = Py(0.4);
    EXPECT_EQ(p.Lijnen(kleuren::Rood, 1, 0, band, kW / 2, kH, PenStijl::Stippel).size(), g.links);
    EXPECT_EQ(p.Lijnen(kleuren::Rood, 1, kW / 2, band, kW, kH, PenStijl::Stippel).size(), g.rechts);
    EXPECT_EQ(p.TekstOp(Px(0.55), Py(0.12)), "Max. Stress:      5.000");
    EXPECT_EQ(p.TekstOp(Px(0.55), Py(0.2)), "Min. Stress:     -2.500");
  }
}

// The envelope of a point load between two division points (support/puntlasttussenpunten.h,
// the elastic check): its stress and unity pages give the values under the load, by hand,
// not those of the point beside it (179.053 N/mm², 0.7619).
TEST(OmhullendeStaaf3D, SpanningEnUnityOnderPuntlastTussenDelingspunten) {
  using P = kvtest::PuntlastTussenPunten;
  const double sigma = P::Sigma(P::M());
  const ModelBouwer3D b = kvtest::PuntlastTussenPunten3D(false, 0);
  const Resultaten3D r = Reken(b.m);
  const OmhullendeStaaf3D e = Vul(b.m, r, true, {1}, OmhullendeDeel3D::Controles);
  ExpectRel(e.UitersteSpanning[1], sigma, 1e-9);
  ExpectRel(e.UitersteUnity[1], sigma / P::fy, 1e-9);
  Pagina s, u;
  Teken(b.m, e, Opties(2, "1,"), s);
  ASSERT_EQ(s.uit.pagina, OmhullendePagina3D::Spanningen);
  EXPECT_EQ(s.TekstOp(Px(0.55), Py(0.12)), T(3324) + StrFixed(sigma, 10, 3));
  EXPECT_EQ(s.TekstOp(Px(0.55), Py(0.2)), T(3326) + StrFixed(-sigma, 10, 3));
  Teken(b.m, e, Opties(3, "1,"), u);
  ASSERT_EQ(u.uit.pagina, OmhullendePagina3D::UnityCheck);
  EXPECT_EQ(u.TekstOp(Px(0.55), Py(0.1)), T(2264) + StrFixed(sigma / P::fy, 10, 4));
}

/// Hand-made stress and unity lines: the pages draw what they are given.
OmhullendeStaaf3D Handlijnen(double sMax, double sMin, double uMax, double uMin) {
  OmhullendeStaaf3D e;
  e.Staaf = 1;
  e.StaafLengte = 4;
  const std::size_t n = OmhullendeStaaf3D::AantalPunten + 1;
  e.Spanning.Max.assign(n, sMax), e.Spanning.Min.assign(n, sMin);
  e.Unity.Max.assign(n, uMax), e.Unity.Min.assign(n, uMin);
  for (OmhullendeLijn3D& l : e.Krachten) l.Max.assign(n, 0), l.Min.assign(n, 0);
  return e;
}

Model StaafModel() {
  ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = true;
  b.m.StEig.MaxMinSpanningen3D = {{100, -100}};
  MaakTabellenOpMaat(b.m);  // at its counts, as the program holds its model
  return b.m;
}

TEST(OmhullendeStaaf3D, AardbevingLaatstRechterPaneelSchrijftHetGrootsteMaximum) {
  const Model m = StaafModel();
  OmhullendeStaaf3D e = Handlijnen(5, -2.5, 0.5, 0.1);
  e.Spanning.Min[10] = 7;  // the smallest-stress line's largest value exceeds the other's
  e.AardbevingLaatst = true;
  Pagina p;
  Teken(m, e, Opties(2), p);
  const std::vector<Primitief> max = p.TekstenOp(Px(0.55), Py(0.12));
  ASSERT_EQ(max.size(), 1u);  // written once, by the right panel
  EXPECT_EQ(max[0].tekst, "Max. Stress:      7.000");
  EXPECT_EQ(p.TekstOp(Px(0.55), Py(0.2)), "Min. Stress:     -2.500");
  // Without the earthquake case last the left panel writes its own largest value.
  e.AardbevingLaatst = false;
  Pagina q;
  Teken(m, e, Opties(2), q);
  EXPECT_EQ(q.TekstOp(Px(0.55), Py(0.12)), "Max. Stress:      5.000");
}

TEST(OmhullendeStaaf3D, UnityPrecies1IsGroenErbovenRood) {
  const Model m = StaafModel();
  struct Geval {
    const char* naam;
    double uMax;
    Kleur kleur;
  } gevallen[] = {{"1.000", 1.0, kleuren::Groen}, {"1.001", 1.001, kleuren::Rood}, {"0.8", 0.8, kleuren::Groen}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Pagina p;
    Teken(m, Handlijnen(1, 0, g.uMax, 0.5), Opties(3), p);
    ASSERT_EQ(p.uit.pagina, OmhullendePagina3D::UnityCheck);
    const std::string max = p.TekstOp(Px(0.55), Py(0.1));
    EXPECT_EQ(max, T(2264) + StrFixed(g.uMax, 10, 4));
    EXPECT_EQ(p.TekstenOp(Px(0.55), Py(0.1))[0].font.kleur, g.kleur);
    const Kleur ander = g.kleur == kleuren::Rood ? kleuren::Groen : kleuren::Rood;
    const int boven = Py(0.25);
    EXPECT_FALSE(p.Lijnen(g.kleur, 2, 0, boven, kW, kH).empty());
    // The smallest line (0.5) is green whatever the largest does.
    if (g.kleur == kleuren::Groen) {
      EXPECT_TRUE(p.Lijnen(ander, 2, 0, boven, kW, kH).empty());
    }
    // The dotted line at 1 once the largest value reaches 1.
    EXPECT_EQ(p.Lijnen(kleuren::Rood, 1, 0, boven, kW, kH, PenStijl::Stippel).size(), g.uMax >= 1 ? 1u : 0u);
  }
}

// A concrete cantilever b = 300, h = 500 mm, C30/37, B500, clamped at node 1: case 1 the tip
// moments My = 150 and Mz = 60 kNm (constant), case 2 nothing.
ModelBouwer3D Beton() {
  ModelBouwer3D b = kvtest3d::BetonKonsole(2, 4, 0.05);
  MaakTabellenOpMaat(b.m);  // at its counts, as the program holds its model
  return b;
}

TEST(OmhullendeStaaf3D, WapeningVierVlakkenLabelIsHetAfgerondeGrootste) {
  // About y (d = 450): As = 823.26 mm², about z (d = 250): As = 582.61 mm² (the Eurocode 2
  // hand design of the per-bar page); case 2 adds 0 everywhere, so each face's lines are 0
  // and As: the label is the rounded largest, 824 and 583; the opposite faces 0.
  const ModelBouwer3D b = Beton();
  const Resultaten3D r = Reken(b.m);
  EXPECT_EQ(OmhullendeTabs3D(b.m), (std::vector<int>{1852, 1853, 2067}));
  const OmhullendeStaaf3D e = Vul(b.m, r, true, {1, 2}, OmhullendeDeel3D::Wapening);
  ASSERT_TRUE(e.Fouten.empty()) << e.Fouten.front();
  for (bool arceren : {true, false}) {
    SCOPED_TRACE(arceren);
    OmhullendeOpties3D o = Opties(2);
    o.arceren = arceren;
    Pagina p;
    Teken(b.m, e, o, p);
    ASSERT_EQ(p.uit.pagina, OmhullendePagina3D::Wapening);
    std::vector<std::string> labels;
    for (const std::string& t : p.canvas.Teksten())
      if (t.rfind(T(4875), 0) == 0) labels.push_back(t.substr(T(4875).size()));
    std::sort(labels.begin(), labels.end());
    const std::string nul = StrFixed(0, 10, 3) + " [mm2]";
    EXPECT_EQ(labels, (std::vector<std::string>{nul, nul, StrFixed(583, 10, 3) + " [mm2]", StrFixed(824, 10, 3) + " [mm2]"}));
    EXPECT_EQ(p.Lijnen(kGeel, 4, 0, 0, kW, kH).empty(), !arceren);
    EXPECT_TRUE(p.Heeft("BASE load cases no.: 1-2,"));
  }
}

TEST(OmhullendeStaaf3D, AardbevingsCombinatieIsDeFactorsom) {
  // Cantilever of 3 m pulled by 100 kN in case 1; case 2 the earthquake case with one mode;
  // combination 1 = 1.0 × case 1 + 1.5 × the earthquake case, combination 2 the earthquake
  // case after case 1 with both factors 1.
  ModelBouwer3D b = kvtest3d::TrekKonsole();
  b.Combinatie({1, 2}, {1.0, 1.5});
  b.Combinatie({1, 2}, {1.0, 1.0});
  const Resultaten3D r = Reken(b.m);
  const AardbevingResultaten a = kvtest3d::EenAardbevingsMode(b.m);
  const StaafDiagramBron3D bron{b.m, r, &a, {}, {}};
  const Krachtsverdeling3D g1 = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), 200, &a);
  const Krachtsverdeling3D eq = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(2), 200, &a);
  for (int c : {1, 2}) {
    SCOPED_TRACE(c);
    const double f = c == 1 ? 1.5 : 1.0;
    const OmhullendeStaaf3D e = VulOmhullendeStaaf3D(bron, false, {c}, 1, OmhullendeDeel3D::Krachten);
    const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Combinatie(c), 200, &a);
    for (std::size_t i : {std::size_t{0}, std::size_t{57}, std::size_t{200}}) {
      const double som = g1.NormaalKrachtVerdeling[i] + f * eq.NormaalKrachtVerdeling[i];
      EXPECT_NEAR(e.Krachten[Omhullenden3D::N].Max[i], som, 1e-9);
      EXPECT_NEAR(e.Krachten[Omhullenden3D::N].Min[i], som, 1e-9);
      EXPECT_EQ(e.Krachten[Omhullenden3D::N].Max[i], v.NormaalKrachtVerdeling[i]);  // as the 3D report
    }
    EXPECT_NE(e.Krachten[Omhullenden3D::N].Max[57], 100.0);
  }
  // Base cases with the earthquake case last: the stress labels' rule holds; not so first.
  EXPECT_TRUE(VulOmhullendeStaaf3D(bron, true, {1, 2}, 1, OmhullendeDeel3D::Krachten).AardbevingLaatst);
  EXPECT_FALSE(VulOmhullendeStaaf3D(bron, true, {2, 1}, 1, OmhullendeDeel3D::Krachten).AardbevingLaatst);
}

TEST(OmhullendeStaaf3D, LijstNulOfTeGrootOvergeslagen) {
  Model m;
  m.AantalBasisBelastingen = 2;
  m.AantalCombinaties = 3;
  EXPECT_EQ(GeldigeGevallen3D(m, true, {0, 1, 3, 2, -1}), (std::vector<int>{1, 2}));
  m.Aardbeving.Ingeschakeld = true;  // the earthquake case 3 follows the entered ones
  EXPECT_EQ(GeldigeGevallen3D(m, true, {0, 1, 3, 4}), (std::vector<int>{1, 3}));
  EXPECT_EQ(GeldigeGevallen3D(m, false, {3, 0, 4, 1}), (std::vector<int>{3, 1}));
  // The force pages take the graphical list while it is shown: entries and count from it.
  TEnveloppesGrafisch g;
  g.NGELIJKOmhulling = {2, 1, 0};
  g.AantalBelGevalOmHul = 1;
  g.NGELIJKCombinatieOmhulling = {3};
  g.AantalCombBelGevalOmHul = 4;  // more than the list holds
  EXPECT_EQ(KrachtGevallen3D(g, true, {7}), (std::vector<int>{7}));
  g.EnveloppesAfbeelden = true;
  EXPECT_EQ(KrachtGevallen3D(g, true, {7}), (std::vector<int>{2, 1}));
  EXPECT_EQ(KrachtGevallen3D(g, false, {7}), (std::vector<int>{3}));
}

TEST(OmhullendeStaaf3D, FontGrootteNaarBeeldEnScherm) {
  struct Geval {
    int w, h;
    bool vector;
    int f;
  } gevallen[] = {{1300, 900, false, 10}, {1000, 700, false, 10}, {1000, 700, true, 8}, {400, 300, true, 7},
                  {2000, 1400, false, 16}};
  for (const Geval& g : gevallen) EXPECT_EQ(FontGrootteOmhullenden(g.w, g.h, 1920, g.vector), g.f) << g.w;
}

}  // namespace
}  // namespace omhullendestaaf3d_test
