// The page of a bar series on a recording canvas of 1000 × 600 px: two collinear spans drawn
// as one beam with the hogging moment qL²/8 over the middle support and the x labels of the
// whole length, a column in compression that widens its row to [min, −min], and rows whose
// values are all 0.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/format.h"
#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "draw2d/stavenreeks2d.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

namespace stavenreeks2d_test {
namespace {

using kvtest::ModelBouwer2D;

constexpr int kW = 1000, kH = 600;

Resultaten2D Reken(const Model& m) {
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, r));
  return r;
}

struct Pagina {
  OpnameCanvas canvas{kW, kH};
  PlotToestand2D plot;
  ReeksUitkomst2D uit;
  Pagina() { KiesTekenGebied(plot, kW, kH); }
  int Aantal(const std::string& s) const {
    const auto t = canvas.Teksten();
    return static_cast<int>(std::count(t.begin(), t.end(), s));
  }
};

void Teken(const Model& m, const Resultaten2D& r, const std::vector<int>& staven, Pagina& p) {
  Tekenaar2D t(p.canvas, p.plot, 10, "Arial");
  p.uit = TekenStavenreeks2D(m, r, staven, "1-2", StaafDiagramOpties2D{}, t);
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
