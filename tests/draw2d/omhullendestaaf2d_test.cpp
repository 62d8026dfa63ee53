// The envelopes of one 2D bar and the envelope pages on a recording canvas of 1000 × 600 px:
// the envelope of two load cases against hand values (simply supported beam, M = qL²/8),
// one case, a cantilever's hogging envelope, a tension-only bar (active and slack), the
// unity page of a concrete bar, and the end point of the envelope record.
#include "draw2d/omhullendestaaf2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/opnamecanvas.h"
#include "model/tabellenopmaat.h"
#include "numbers/format.h"
#include "solver2d/berekening2d.h"
#include "support/gerekend.h"
#include "support/modelbouwer2d.h"
#include "support/opnamepagina.h"
#include "support/puntlasttussenpunten.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace omhullendestaaf2d_test {
namespace {

using kvtest::ModelBouwer2D;

constexpr int kW = 1000, kH = 600;
constexpr Kleur kGeel = Kleur::Delphi(0x00FFFF);

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

Resultaten2D Reken(const Model& m) { return kvtest::Gerekend2D(m); }

struct Pagina : kvtest::OpnamePagina<OmhullendeUitkomst2D> {
  Pagina() : OpnamePagina(kW, kH) {}
  /// The number of lines of colour `k` and width `breedte` anywhere on the page.
  int Lijnen(Kleur k, int breedte) const {
    int n = 0;
    for (const Primitief& p : canvas.VanSoort(PrimitiefSoort::Lijn)) n += p.pen.kleur == k && p.pen.breedte == breedte;
    return n;
  }
};

// The window draws from the model at its counts.
void Teken(const Model& m, const OmhullendeStaaf2D& e, int tab, Pagina& p) {
  Model opMaat = m;
  MaakTabellenOpMaat(opMaat);
  Tekenaar2D t(p.canvas, p.plot, 10, "Arial");
  OmhullendeOpties2D o;
  o.tab = tab;
  o.TekstComb = "1-2,";
  p.uit = TekenOmhullendeVenster2D(opMaat, e, o, t);
}

// Bar (0,0)–(4,0) simply supported; case 1 q = 10 kN/m, case 2 q = 5 kN/m at −90° global:
// at mid-span M = qL²/8 = 20 and 10 kNm.
ModelBouwer2D TweeGevallen() {
  ModelBouwer2D b(2);
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(4, 0);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Scharnier(k1);
  b.Oplegging(k2, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 10, 10);
  b.Verdeeld(2, 1, 5, 5);
  return b;
}

TEST(OmhullendeStaaf2D, TweeGevallenGevenBandTussenDeMomentlijnen) {
  const ModelBouwer2D b = TweeGevallen();
  const Resultaten2D r = Reken(b.m);
  const OmhullendeStaaf2D e = VulOmhullendeStaaf2D(b.m, r, true, {1, 2}, 1);
  ExpectRel(e.M.Max[100], 20.0, 1e-9);
  ExpectRel(e.M.Min[100], 10.0, 1e-9);
  ExpectRel(e.V.Max[200], 20.0, 1e-9);   // qL/2 of case 1
  ExpectRel(e.V.Min[200], 10.0, 1e-9);   // and of case 2
  Pagina p;
  Teken(b.m, e, 0, p);
  EXPECT_EQ(p.uit.banden, 2);     // moments and shear forces
  EXPECT_EQ(p.uit.nullijnen, 1);  // no normal force
  EXPECT_EQ(p.Aantal(T(5169)), 1);
  // The band: one yellow stroke per point in each drawn panel; in the moment panel (top
  // right) the strokes at the supports have no length (both cases 0), the mid-span stroke
  // spans from 10 to 20, the longest of all.
  EXPECT_EQ(p.Lijnen(kGeel, 4), 2 * 201);
  std::vector<int> lengte;
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
    if (l.pen.kleur == kGeel && l.punten[0].x > kW / 2 && l.punten[0].y < kH / 2)
      lengte.push_back(std::abs(l.punten[1].y - l.punten[0].y));
  ASSERT_EQ(lengte.size(), 201u);
  EXPECT_EQ(lengte.front(), 0);
  EXPECT_EQ(lengte.back(), 0);
  EXPECT_EQ(*std::max_element(lengte.begin(), lengte.end()), lengte[100]);
  EXPECT_GT(lengte[100], 0);
  EXPECT_EQ(p.Aantal(T(1992)), 1);
  EXPECT_EQ(p.Aantal("1-2,"), 1);
}


// Two point loads between division points (6 m bar, step 0.03): case 1 10 kN at 2 m
// (13.333 kNm under it), case 2 10 kN at 4.01 m (P·a·b/L = 13.3266): the envelope's
// extremes are those peaks, not the values at the points beside them.
TEST(OmhullendeStaaf2D, PuntlastenTussenDelingspuntenGevenHunTop) {
  ModelBouwer2D b(2);
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(6, 0);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Scharnier(k1);
  b.Oplegging(k2, VrijeWaarde, 0, VrijeWaarde);
  b.Punt(1, 1, 2.0, 10);
  b.Punt(2, 1, 4.01, 10);
  const Resultaten2D r = Reken(b.m);
  const OmhullendeStaaf2D e = VulOmhullendeStaaf2D(b.m, r, true, {1, 2}, 1);
  ExpectRel(e.Uitersten[2][1], 40.0 / 3, 1e-12);
  ExpectRel(e.Uitersten[1][1], 10.0 * 4.01 / 6, 1e-12);   // right of the load of case 2
  ExpectRel(e.Uitersten[1][0], -10.0 * 4.0 / 6, 1e-12);   // left of the load of case 1
  EXPECT_LT(*std::max_element(e.M.Max.begin(), e.M.Max.end()), 13.31);
  Pagina p;
  Teken(b.m, e, 0, p);
  EXPECT_TRUE(p.Heeft(StrFixed(-40.0 / 3, 10, 3)));  // Min. Moment
  EXPECT_TRUE(p.Heeft(StrFixed(10.0 * 4.01 / 6, 10, 3)));
}

// The stress and unity pages of the envelope of a point load between two division points
// (support/puntlasttussenpunten.h, the elastic check): their largest values are those under
// the load, by hand, not those of the point beside it (179.053 N/mm², 0.7619).
TEST(OmhullendeStaaf2D, SpanningEnUnityOnderPuntlastTussenDelingspunten) {
  using P = kvtest::PuntlastTussenPunten;
  const ModelBouwer2D b = kvtest::PuntlastTussenPunten2D(false, 0);
  const Resultaten2D r = Reken(b.m);
  const OmhullendeStaaf2D e = VulOmhullendeStaaf2D(b.m, r, true, {1}, 1);
  const double sigma = P::Sigma(P::M());
  ExpectRel(e.Uitersten[Omhullenden2D::Boven][1], sigma, 1e-9);
  ExpectRel(e.Uitersten[Omhullenden2D::Unity][1], sigma / P::fy, 1e-9);
  Pagina spanning, unity;
  Teken(b.m, e, 1, spanning);
  EXPECT_EQ(spanning.TekstOp(RondPixel(0.735 * kW), RondPixel(0.1 * kH)), StrFixed(sigma, 10, 3));
  EXPECT_EQ(spanning.TekstOp(RondPixel(0.735 * kW), RondPixel(0.235 * kH)), StrFixed(-sigma, 10, 3));
  Teken(b.m, e, 2, unity);
  EXPECT_EQ(unity.TekstOp(RondPixel(0.735 * kW), RondPixel(0.1 * kH)), StrFixed(sigma / P::fy, 10, 4));
}

TEST(OmhullendeStaaf2D, EenGevalMaximumIsMinimum) {
  const ModelBouwer2D b = TweeGevallen();
  const Resultaten2D r = Reken(b.m);
  const OmhullendeStaaf2D e = VulOmhullendeStaaf2D(b.m, r, true, {2}, 1);
  EXPECT_EQ(e.M.Max, e.M.Min);
  EXPECT_EQ(e.V.Max, e.V.Min);
  EXPECT_EQ(e.N.Max, e.N.Min);
  ExpectRel(e.M.Max[100], 10.0, 1e-9);
}

// A cantilever under q has a moment line of one sign with 0 at the tip: its envelope is
// drawn, the page goes on to the shear and normal-force panels.
TEST(OmhullendeStaaf2D, UitkragingTekentHaarOmhullende) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(3, 0);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Inklemming(k1);
  b.Verdeeld(1, 1, 10, 10);
  const Resultaten2D r = Reken(b.m);
  const OmhullendeStaaf2D e = VulOmhullendeStaaf2D(b.m, r, true, {1}, 1);
  ExpectRel(std::abs(e.M.Min[0]), 45.0, 1e-9);  // qL²/2
  EXPECT_EQ(*std::max_element(e.M.Max.begin(), e.M.Max.end()), 0.0);
  Pagina p;
  Teken(b.m, e, 0, p);
  EXPECT_EQ(p.uit.banden, 2);
  EXPECT_EQ(p.Aantal(T(5169)), 1);  // the normal force only
}

TEST(OmhullendeStaaf2D, TrekstaafNullijnenEnInactief) {
  const ModelBouwer2D b = TweeGevallen();
  const Resultaten2D r = Reken(b.m);
  OmhullendeStaaf2D e = VulOmhullendeStaaf2D(b.m, r, true, {1}, 1);
  e.Draad = true;
  {
    Pagina p;
    Teken(b.m, e, 0, p);
    EXPECT_EQ(p.Aantal(T(2009)), 2);
    EXPECT_EQ(p.Aantal(T(1997)), 0);
    EXPECT_EQ(p.uit.banden, 0);  // zero lines, no band; the normal force is 0 too
    EXPECT_EQ(p.Lijnen(kGeel, 4), 0);
  }
  e.Inactief = true;
  Pagina p;
  Teken(b.m, e, 0, p);
  EXPECT_EQ(p.Aantal(T(1997)), 3);
  EXPECT_EQ(p.Aantal(T(2009)), 0);
  EXPECT_EQ(p.Lijnen(kleuren::Rood, 2), 3);  // the frame's three lines; no curve
}

// A tension-only bar slack in one case: inactive over that case alone, active over a list
// or a combination that also reaches a case in which it carries.
TEST(OmhullendeStaaf2D, InactiefOverAlleBereikteGevallen) {
  ModelBouwer2D b = TweeGevallen();
  b.Combinatie({1, 2}, {1.0, 1.0});
  const Resultaten2D r = Reken(b.m);
  // The flags as a run with tension-only bars leaves them: slack in case 2.
  b.m.StEig.Draad[0].DraadVormigeStaaf = true;
  b.m.StEig.Draad[0].StaafNietAanwezig = {false, true};
  struct Geval { const char* naam; bool basis; std::vector<int> lijst; bool inactief; };
  const Geval gevallen[] = {
      {"alleen_slap", true, {2}, true},
      {"ook_actief", true, {2, 1}, false},
      {"combinatie_met_actief_geval", false, {1}, false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = b.m;
    EXPECT_EQ(VulOmhullendeStaaf2D(m, r, g.basis, g.lijst, 1).Inactief, g.inactief);
  }
}

// A combination reaches every one of its base cases: a bar prestressed in any of them
// counts as prestressed there, so the unity page draws its envelope instead of texts
// 5120/5121 (which stand for a bar without prestress and without allowable tension).
TEST(OmhullendeStaaf2D, VoorspanningOverAlleBasisGevallenVanDeCombinatie) {
  ModelBouwer2D b = TweeGevallen();
  b.Combinatie({1, 2}, {1.0, 1.0});
  EXPECT_EQ(BereikteBasisGevallen2D(b.m, false, {1}), (std::vector<int>{1, 2}));
  EXPECT_EQ(BereikteBasisGevallen2D(b.m, true, {2}), (std::vector<int>{2}));
  const Resultaten2D r = Reken(b.m);
  OmhullendeStaaf2D e = VulOmhullendeStaaf2D(b.m, r, false, {1}, 1);
  Model m = b.m;
  m.SpanningsBerekening2D = m.SpanningsControleElastisch = true;
  m.VoorspanningAanwezig = true;
  for (bool voorgespannen : {false, true}) {
    SCOPED_TRACE(voorgespannen);
    e.Voorgespannen = voorgespannen;
    Pagina p;
    Teken(m, e, 2, p);
    EXPECT_EQ(p.Aantal(T(5120)), voorgespannen ? 0 : 1);
    EXPECT_EQ(p.Aantal(T(5121)), voorgespannen ? 0 : 1);
  }
}

// A concrete bar: the unity page shows a line at 0.999999 and one at 0, and text 2002.
TEST(OmhullendeStaaf2D, BetonstaafUnityPagina) {
  ModelBouwer2D b = TweeGevallen();
  b.m.WapeningsBerekening2D = true;
  const Resultaten2D r = Reken(TweeGevallen().m);
  OmhullendeStaaf2D e = VulOmhullendeStaaf2D(TweeGevallen().m, r, true, {1, 2}, 1);
  e.Beton = true;
  Pagina p;
  Teken(b.m, e, 2, p);
  EXPECT_EQ(p.Aantal(T(2002)), 1);
  EXPECT_EQ(p.uit.banden, 1);
  EXPECT_GE(p.Aantal(StrFixed(0.999999, 10, 4)), 1);  // "Max. Unity check:" value, under each line
  // The two red lines: every segment between the division points is level, at two heights.
  std::vector<int> hoogten;
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
    if (l.pen.kleur == kleuren::Rood && l.pen.breedte == 2 && l.punten[0].y == l.punten[1].y &&
        l.punten[0].x != l.punten[1].x && l.punten[0].y > RondPixel(0.3 * kH) && l.punten[0].y < kH)
      hoogten.push_back(l.punten[0].y);
  std::sort(hoogten.begin(), hoogten.end());
  hoogten.erase(std::unique(hoogten.begin(), hoogten.end()), hoogten.end());
  EXPECT_EQ(hoogten.size(), 2u);
}

// The end base point lies 1 % of the value range past the axis, on the side away from the
// value at the node-J end (below the axis when that value is 0).
TEST(OmhullendeStaaf2D, EindpuntVanHetRecord) {
  struct Geval { const char* naam; double eind, maxV, minV, y; };
  const Geval gevallen[] = {
      {"eind_nul", 0.0, 20.0, -5.0, -0.25},
      {"eind_positief", 3.0, 20.0, -5.0, -0.25},
      {"eind_negatief", -3.0, 20.0, -5.0, 0.25},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    VerloopLijn2D rec;
    rec.AantalPunten = 4;
    VulOmhullendeRecord2D(rec, {1, 2, 3, 4, g.eind}, 0.5, g.maxV, g.minV);
    EXPECT_DOUBLE_EQ(rec.Y[7], g.y);
    EXPECT_DOUBLE_EQ(rec.X[7], 2.0);
    EXPECT_DOUBLE_EQ(rec.Y[6], g.eind);
  }
}

TEST(OmhullendeStaaf2D, TabsVanDeModelSchakelaars) {
  Model m;
  EXPECT_EQ(OmhullendeTabs2D(m), (std::vector<int>{1848, 1835}));
  m.SpanningsControleElastisch = true;
  m.SpanningsBerekening2D = true;
  EXPECT_EQ(OmhullendeTabs2D(m), (std::vector<int>{1848, 766, 1835}));
  m.WapeningsBerekening2D = true;
  EXPECT_EQ(OmhullendeTabs2D(m), (std::vector<int>{1848, 0, 1835}));
}

}  // namespace
}  // namespace omhullendestaaf2d_test
