// The page of a bar series on a recording canvas of 1000 × 600 px: two collinear spans drawn
// as one beam with the hogging moment qL²/8 over the middle support and the x labels of the
// whole length, a column in compression that widens its row to [min, −min], and rows whose
// values are all 0; the node numbers, end values and hatching as the options ask; a concrete
// beam's notes, shifted lines and zone of reinforcement; the notes of bars without stresses.
#include "draw2d/stavenreeks2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/opnamecanvas.h"
#include "numbers/format.h"
#include "solver2d/berekening2d.h"
#include "support/gerekend.h"
#include "support/modelbouwer2d.h"
#include "support/opnamepagina.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace stavenreeks2d_test {
namespace {

using kvtest::ModelBouwer2D;

constexpr int kW = 1000, kH = 600;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

Resultaten2D Reken(const Model& m) { return kvtest::Gerekend2D(m); }

struct Pagina : kvtest::OpnamePagina<ReeksUitkomst2D> {
  Pagina() : OpnamePagina(kW, kH) {}
};

void Teken(const Model& m, const Resultaten2D& r, const std::vector<int>& staven, Pagina& p,
           const StaafDiagramOpties2D& o = {}) {
  Tekenaar2D t(p.canvas, p.plot, 10, "Arial");
  p.uit = TekenStavenreeks2D(m, r, staven, "1-2", o, t);
}

// Two spans of L = 4 m over three supports, q = 10 kN/m on both.
ModelBouwer2D TweeVelden() {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(4, 0), k3 = b.Knoop(8, 0);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Staaf(k2, k3, 2e8, 0.01, 1e-4);
  b.Scharnier(k1);
  b.Oplegging(k2, VrijeWaarde, 0, VrijeWaarde);
  b.Oplegging(k3, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 10, 10);
  b.Verdeeld(1, 2, 10, 10);
  return b;
}

// A simply supported concrete beam b × h = 300 × 500 mm, L = 6 m, C30/37, covers 50 mm,
// q = 33.33 kN/m (M = qL²/8 = 150 kNm at mid-span), followed by a steel bar of 2 m on a
// roller: bar 1 concrete, bar 2 not.
ModelBouwer2D BetonEnStaal() {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0), n3 = b.Knoop(8, 0);
  b.TapseStaaf(n1, n2, 3e7, 0.3, 0.5, 0.5);
  b.Staaf(n2, n3, 2e8, 0.01, 1e-4);
  b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde), b.Oplegging(n3, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 150.0 * 8 / 36, 150.0 * 8 / 36);
  b.m.WapeningsBerekening2D = true;
  b.m.SpanningsBerekening2D = true;
  b.m.StEig.WapeningsStaaf = {true, false, false};
  b.m.StEig.StaafGewapendbeton = {{0, 30, 500, 0.05, 0.05}, {0, 30, 500, 0.05, 0.05}};
  return b;
}

int TekstenVan(const OpnameCanvas& c, const std::string& tekst, Kleur kleur, bool vet) {
  int n = 0;
  for (const Primitief& t : c.VanSoort(PrimitiefSoort::Tekst))
    n += t.tekst == tekst && t.font.kleur == kleur && t.font.vet == vet;
  return n;
}

int LijnenVan(const OpnameCanvas& c, Kleur kleur, int breedte, PenStijl stijl = PenStijl::Doorgetrokken) {
  int n = 0;
  for (const Primitief& l : c.VanSoort(PrimitiefSoort::Lijn))
    n += l.pen.kleur == kleur && l.pen.breedte == breedte && l.pen.stijl == stijl;
  return n;
}

// Two spans of L = 4 m, simply supported at both ends and over the middle, q = 10 kN/m on
// both: the moment over the middle support is −qL²/8 = −20 kNm (hogging), the end reactions
// 3qL/8 = 15 kN, the shear beside the middle support 5qL/8 = 25 kN.
TEST(Stavenreeks2D, TweeVeldenAlsEenLigger) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(4, 0), k3 = b.Knoop(8, 0);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Staaf(k2, k3, 2e8, 0.01, 1e-4);
  b.Scharnier(k1);
  b.Oplegging(k2, VrijeWaarde, 0, VrijeWaarde);
  b.Oplegging(k3, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 10, 10);
  b.Verdeeld(1, 2, 10, 10);
  const Resultaten2D r = Reken(b.m);
  Pagina p;
  Teken(b.m, r, {1, 2}, p);
  const ReeksRijen2D& rij = p.uit.rijen;
  ExpectRel(rij.Lengte, 8.0, 1e-12);
  ExpectRel(rij.Moment.Min, -20.0, 1e-9);
  ExpectRel(rij.Dwarskracht.Max, 25.0, 1e-9);
  ExpectRel(rij.Dwarskracht.Min, -25.0, 1e-9);
  EXPECT_EQ(p.uit.curven, 6);
  // x labels 0 … 2L in ten steps, in each of the three rows.
  for (int k = 0; k <= 10; ++k) EXPECT_GE(p.Aantal(StrFixed(k * 0.8, 8, 3)), 3) << k;
  // One line: the end of span 1 and the start of span 2 meet at the middle support, at the
  // row's lowest tick (the smallest moment −20 there), labelled +20 (moments negated).
  const int mX = RondPixel(0.05 * kW), mY = RondPixel(0.05 * kH);
  const int x = RondPixel(4.0 * (kW - 2.0 * mX) / 8.0) + mX;
  const int y = RondPixel(0.36 * kH) - RondPixel(0.65 * mY) - RondPixel(0.5 * mY);
  int raak = 0;
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
    if (l.pen.kleur == kleuren::Rood)
      for (const auto& q : l.punten) raak += q.x == x && q.y == y;
  EXPECT_EQ(raak, 4);  // span 1 arrives and drops to the axis; span 2 rises and leaves
  EXPECT_GE(p.Aantal(StrFixed(20.0, 8, 3)), 1);
}

// A column of 3 m under 100 kN compression: its normal-force row runs from −100 to 100;
// its moments and shear forces are 0, so those rows become [−1, 1] (moments labelled from
// 1 at the axis to −1 at the top).
TEST(Stavenreeks2D, KolomInDrukEnNulRijen) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(0, 3);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Inklemming(k1);
  b.KnoopLast(1, k2, 0, -100, 0);
  const Resultaten2D r = Reken(b.m);
  Pagina p;
  Teken(b.m, r, {1}, p);
  const ReeksRijen2D& rij = p.uit.rijen;
  ExpectRel(rij.Normaalkracht.Min, -100.0, 1e-9);
  ExpectRel(rij.Normaalkracht.Max, 100.0, 1e-9);
  EXPECT_EQ(rij.Moment.Min, -1.0);
  EXPECT_EQ(rij.Moment.Max, 1.0);
  EXPECT_EQ(rij.Dwarskracht.Min, -1.0);
  EXPECT_EQ(rij.Dwarskracht.Max, 1.0);
  // Tick labels at the left edge (x = 1): the moment row's lowest is 1.000, its highest −1.000.
  std::vector<std::string> links;
  for (const Primitief& t : p.canvas.VanSoort(PrimitiefSoort::Tekst))
    if (t.punten[0].x == 1 && t.punten[0].y < RondPixel(0.36 * kH)) links.push_back(t.tekst);
  ASSERT_EQ(links.size(), 6u);
  EXPECT_EQ(links.front(), StrFixed(1.0, 8, 3));
  EXPECT_EQ(links.back(), StrFixed(-1.0, 8, 3));
}

// Node numbers at both ends of every member bar in each of the three rows, the moments at
// the middle support written negated (qL²/8 = 20 at the end of span 1 and the start of span
// 2), the shear forces 3qL/8 = 15 and 5qL/8 = 25 at the ends, the normal forces (0) not; the
// hatching from the zero level at every tenth point. Each only when asked for.
TEST(Stavenreeks2D, KnoopNummersWaardenEnArcering) {
  ModelBouwer2D b = TweeVelden();
  const Resultaten2D r = Reken(b.m);
  struct Geval { const char* naam; bool knopen, waarden, arceren; };
  const Geval gevallen[] = {{"alles", true, true, true}, {"niets", false, false, false}, {"alleen_waarden", false, true, false}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    StaafDiagramOpties2D o;
    o.knoopNummers = g.knopen, o.waarden = g.waarden, o.arceren = g.arceren;
    Pagina p;
    Teken(b.m, r, {1, 2}, p, o);
    const int knopen = TekstenVan(p.canvas, "1", kleuren::Fuchsia, true) + TekstenVan(p.canvas, "2", kleuren::Fuchsia, true) +
                       TekstenVan(p.canvas, "3", kleuren::Fuchsia, true);
    EXPECT_EQ(knopen, g.knopen ? 12 : 0);
    EXPECT_EQ(TekstenVan(p.canvas, StrFixed(20.0, 8, 3), kleuren::Rood, true), g.waarden ? 2 : 0);
    int krachten = 0;
    for (double v : {15.0, -15.0, 25.0, -25.0}) krachten += TekstenVan(p.canvas, StrFixed(v, 8, 3), kleuren::Rood, true);
    EXPECT_EQ(krachten, g.waarden ? 4 : 0);
    int nul = 0;
    for (const std::string& t : std::set<std::string>{StrFixed(0.0, 8, 3), StrFixed(-0.0, 8, 3), StrFixed(-1e-9, 8, 3)})
      nul += TekstenVan(p.canvas, t, kleuren::Rood, true);
    EXPECT_EQ(nul, g.waarden ? 2 : 0);  // the moments at the outer supports; the zero normal forces unwritten
    // 20 strokes per curve (points 10, 20, … 200), six curves; each from the zero level.
    const auto zilver = [&] {
      std::vector<Primitief> uit;
      for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
        if (l.pen.kleur == kleuren::Zilver) uit.push_back(l);
      return uit;
    }();
    EXPECT_EQ(zilver.size(), g.arceren ? 120u : 0u);
    for (const Primitief& l : zilver) EXPECT_EQ(l.punten[0].x, l.punten[1].x);
  }
}

// The concrete beam: its notes in the titles follow the last bar of the list; its shifted
// moment lines and reduced shear line drawn thin in maroon; on the reinforcement tab the
// note 4843, one zone of reinforcement on the stretched face labelled and crossed at both
// ends, and the steel bar a red zero line with "n.a.".
TEST(Stavenreeks2D, BetonLiggerNotitiesEnWapeningsZone) {
  ModelBouwer2D b = BetonEnStaal();
  const Resultaten2D r = Reken(b.m);
  struct Geval { const char* naam; std::vector<int> staven; bool noot; };
  for (const Geval& g : {Geval{"beton_laatst", {2, 1}, true}, Geval{"staal_laatst", {1, 2}, false}}) {
    SCOPED_TRACE(g.naam);
    Pagina p;
    Teken(b.m, r, g.staven, p);
    const auto titel = [&](int tekst) {
      for (const std::string& t : p.canvas.Teksten())
        if (t.find(T(tekst)) != std::string::npos) return true;
      return false;
    };
    EXPECT_EQ(titel(2266), g.noot);
    EXPECT_EQ(titel(4892), g.noot);
    EXPECT_GE(LijnenVan(p.canvas, kleuren::Kastanje, 1), 2 * 201);  // at least the two moment lines
  }
  StaafDiagramOpties2D o;
  o.tab = 3;
  Pagina p;
  Teken(b.m, r, {1, 2}, p, o);
  EXPECT_EQ(p.Aantal(T(4843)), 1);
  EXPECT_EQ(p.Aantal(T(863)), 2);  // the steel bar in both rows
  // Each face labels its first zone of reinforcement: a cross (two black strokes of width
  // 2) with its value left of it where the zone starts, and where it ends inside the bar.
  // ABOVE: from the support at x = mX to a point before the bar's end; UNDER: from a point
  // inside the bar up to its end, so one cross only.
  const int mX = RondPixel(0.05 * kW), midden = RondPixel(0.425 * kH) + RondPixel(0.07 * kH) + RondPixel(0.04 * kH);
  const int eindBalk = RondPixel(6.0 * (kW - 2.0 * mX) / 8.0) + mX;
  std::vector<Punt> boven, onder;
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
    if (l.pen.kleur == kleuren::Zwart && l.pen.breedte == 2 && l.punten[0].y == l.punten[1].y) {
      const Punt c{(l.punten[0].x + l.punten[1].x) / 2, l.punten[0].y};
      (c.y < midden ? boven : onder).push_back(c);
      const Primitief* label = nullptr;
      for (const Primitief& t : p.canvas.VanSoort(PrimitiefSoort::Tekst))
        if (t.font.kleur == kleuren::Rood && t.font.vet && t.punten[0] == Punt{c.x - mX / 2, c.y}) label = &t;
      EXPECT_NE(label, nullptr) << c.x << "," << c.y;
    }
  ASSERT_EQ(boven.size(), 2u);
  EXPECT_EQ(boven[0].x, mX);
  EXPECT_GT(boven[1].x, mX);
  EXPECT_LT(boven[1].x, eindBalk);
  ASSERT_EQ(onder.size(), 1u);
  EXPECT_GT(onder[0].x, mX);
  EXPECT_LT(onder[0].x, eindBalk);
}

// Stresses: a bar without section moduli (span 2) writes "n.a." after its number in both
// rows; with every bar a concrete beam both rows say that no stresses exist and no curve is
// drawn. Unity checks: a bar without them writes " no u.c. check".
TEST(Stavenreeks2D, NotitiesZonderSpanningen) {
  {
    ModelBouwer2D b = TweeVelden();
    b.m.SpanningsBerekening2D = true;
    std::vector<double>& se = b.m.StEig.SE[0];
    se[4] = se[5] = 1e-3, se[8] = se[9] = 235;
    const Resultaten2D r = Reken(b.m);
    for (int tab : {1, 2}) {
      SCOPED_TRACE(tab);
      StaafDiagramOpties2D o;
      o.tab = tab;
      Pagina p;
      Teken(b.m, r, {1, 2}, p, o);
      EXPECT_EQ(p.Aantal(T(747)), tab == 1 ? 2 : 0);
      EXPECT_EQ(p.Aantal(T(2275)), tab == 2 ? 1 : 0);
    }
  }
  ModelBouwer2D b = BetonEnStaal();
  b.m.StEig.PrismatischeStaaf[2] = false;  // the second bar a concrete beam too
  b.m.StEig.SE[1][1] = b.m.StEig.SE[1][2] = 0.5, b.m.StEig.SE[1][10] = 0.3;
  b.m.StEig.WapeningsStaaf = {true, true, true};
  const Resultaten2D r = Reken(b.m);
  StaafDiagramOpties2D o;
  o.tab = 1;
  Pagina p;
  Teken(b.m, r, {1}, p, o);
  EXPECT_EQ(p.Aantal(T(4857)), 2);
  EXPECT_EQ(LijnenVan(p.canvas, kleuren::Blauw, 1), 0);
  EXPECT_EQ(p.uit.curven, 0);
}

TEST(ReeksBereik2D, ZelfdeTekenStap) {
  struct Geval { const char* naam; double lo, hi, min, max; };
  const Geval gevallen[] = {
      {"geheel_onder_nul", -5, -2, -5, 5},
      {"geheel_boven_nul", 2, 5, -5, 5},
      {"over_nul", -2, 5, -2, 5},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ReeksBereik2D b;
    b.Neem(g.lo, g.hi);
    EXPECT_EQ(b.Min, g.min);
    EXPECT_EQ(b.Max, g.max);
  }
}

}  // namespace
}  // namespace stavenreeks2d_test
