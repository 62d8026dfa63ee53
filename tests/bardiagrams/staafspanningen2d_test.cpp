// Edge fibre stresses and the reinforcement along a 2D bar, against hand values: N/A ± M/W
// and the EN 1992-1-1 design of the section in wapening_test.cpp.
#include "bardiagrams/staafspanningen2d.h"

#include <gtest/gtest.h>

#include "bardiagrams/combinatiestaaf2d.h"
#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafhulp.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staafspanningen2d_test {

namespace {

using kvtest::ModelBouwer2D;

TEST(VezelSpanningen2D, RechthoekInBeideEenheden) {
  // b = 300, h = 500 mm; N = 100 kN, M = 20 kNm: N/A = 100e3/150e3 = 0.667 N/mm²,
  // M/W = 20e6/12.5e6 = 1.6 N/mm². ABOVE, the face a positive moment stretches:
  // 0.667 + 1.6 = 2.267; UNDER: 0.667 − 1.6 = −0.933 N/mm².
  const auto m = VezelSpanningenRechthoek2D({1, 1}, 100, 20, 0.3, 0.5);
  ExpectRel(m.Boven, 2.0 / 3 + 1.6, 1e-12);
  ExpectRel(m.Onder, 2.0 / 3 - 1.6, 1e-12);
  const auto mm = VezelSpanningenRechthoek2D({1, 2}, 100, 20e3, 300, 500);
  ExpectRel(mm.Boven, 2.0 / 3 + 1.6, 1e-12);
  ExpectRel(mm.Onder, 2.0 / 3 - 1.6, 1e-12);
  // N and lb-ft: lb/ft² shown as lb/in² (÷ 144).
  const auto ft = VezelSpanningenDoorsnede2D({0, 2}, 144, 0, 1, 1, 1);
  ExpectRel(ft.Boven, 1.0, 1e-12);
}

TEST(VezelSpanningen2D, ZelfdeBovenvezelVoorElkeDoorsnede) {
  // A simply supported beam under a downward load (y up), once as a rectangle 0.3 × 0.5
  // and once by the same section values (A = 0.15, W = 0.0125): the same stresses with
  // the same sign; at midspan M = qL²/8 = 45 kNm gives ±3.6 N/mm², the stretched
  // (bottom, local −y) fibre on the ABOVE face positive.
  for (bool rechthoek : {true, false}) {
    SCOPED_TRACE(rechthoek);
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0);
    if (rechthoek) {
      b.TapseStaaf(n1, n2, 3e7, 0.3, 0.5, 0.5);
    } else {
      b.Staaf(n1, n2, 3e7, 0.15, 0.3 * 0.125 / 12);
      b.m.StEig.SE[0][4] = b.m.StEig.SE[0][5] = 0.0125;
    }
    b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
    b.Verdeeld(1, 1, 10, 10);
    const auto r = kvtest::Bereken(b.m);
    const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
    ASSERT_TRUE(SpanningenBerekenbaar(b.m, 1));
    const auto s = VezelSpanningenLangsStaaf2D(b.m, kv);
    ExpectRel(s.Boven[100], 3.6, 1e-9);
    ExpectRel(s.Onder[100], -3.6, 1e-9);
    ExpectRel(s.MaximumSpanning1, 3.6, 1e-9);
    ExpectRel(s.MinimumSpanning2, -3.6, 1e-9);
    EXPECT_NEAR(s.MinimumSpanning1, 0.0, 1e-12);
  }
}

TEST(VezelSpanningen2D, WanneerSpanningenBerekenbaarZijn) {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0);
  b.Staaf(n1, n2, 3e7, 0.15, 0.003);  // section values without section moduli
  b.TapseStaaf(n1, n2, 3e7, 0.3, 0.5, 0.5);
  b.m.StEig.WapeningsStaaf.assign(3, false);
  EXPECT_FALSE(SpanningenBerekenbaar(b.m, 1));
  EXPECT_TRUE(SpanningenBerekenbaar(b.m, 2));
  b.m.WapeningsBerekening2D = true;
  b.m.StEig.WapeningsStaaf[1] = true;
  EXPECT_TRUE(IsWapeningsStaaf2D(b.m, 2));
  EXPECT_FALSE(SpanningenBerekenbaar(b.m, 2));
  EXPECT_FALSE(IsWapeningsStaaf2D(b.m, 1));
}

TEST(WapeningLangsStaaf2D, VrijOpgelegdeBetonligger) {
  // b = 300, h = 500 mm, covers 50 mm, C30/37, B500, L = 6 m, q = 33.33 kN/m:
  // M(L/2) = qL²/8 = 150 kNm needs 823.26 mm² (hand calculation in wapening_test.cpp)
  // on the stretched face, and V(L/2) = 0 no links there. A tapered bar takes its height
  // at the point: 0.4 at node I to 0.6 at node J is 0.5 at midspan too.
  for (double hI : {0.5, 0.4}) {
    SCOPED_TRACE(hI);
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0);
    b.TapseStaaf(n1, n2, 3e7, 0.3, hI, 1.0 - hI);
    b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
    b.Verdeeld(1, 1, 150.0 * 8 / 36, 150.0 * 8 / 36);
    b.m.WapeningsBerekening2D = true;
    b.m.StEig.WapeningsStaaf = {true, false};
    b.m.StEig.StaafGewapendbeton = {{0, 30, 500, 0.05, 0.05}};
    const auto r = kvtest::Bereken(b.m);
    const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
    const auto w = WapeningLangsStaaf2D(b.m, kv, kv.MomentVerdeling, kv.MomentVerdeling,
                                        kv.DwarsKrachtVerdeling);
    ExpectRel(w.WapeningBovenLijn[100], 823.257, 1e-5);
    EXPECT_EQ(w.MaximumWapeningOnder, 0.0);
    EXPECT_GE(w.MaximumWapeningBoven, w.WapeningBovenLijn[100]);
  }
}

TEST(WapeningLangsStaaf2D, PuntlastTussenTweePuntenMetVerschovenLijn) {
  // The beam above (b = 300, h = 500 mm, C30/37, B500, L = 6 m) under 112.5 kN at 2 m,
  // between points 66 and 67: P·a·b/L = 150 kNm under the load needs 823.26 mm² by hand;
  // the shifted line carries it to the points within d = 0.45 m (52 .. 82), so that the
  // largest reinforcement is that of the peak, not of 149.625 kNm at point 67.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0);
  b.TapseStaaf(n1, n2, 3e7, 0.3, 0.5, 0.5);
  b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.Punt(1, 1, 2.0, 112.5);
  b.m.WapeningsBerekening2D = true;
  b.m.StEig.WapeningsStaaf = {true, true};
  b.m.StEig.StaafGewapendbeton = {{0, 30, 500, 0.05, 0.05}, {0, 30, 500, 0.05, 0.05}};
  const auto r = kvtest::Bereken(b.m);
  const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
  const WapeningsVerdeling2D v = KrachtsverdelingCombinatieStaaf(b.m, r, 0, kv, CombinatieStaven2D(b.m));
  const auto w = WapeningLangsStaaf2D(b.m, kv, v.WapeningVerdeling1, v.WapeningVerdeling2, v.CombinatieStaafVerdeling);
  ExpectRel(w.MaximumWapeningBoven, 823.257, 1e-5);
  for (std::size_t i : {52u, 66u, 67u, 82u}) ExpectRel(w.WapeningBovenLijn[i], 823.257, 1e-5);
  EXPECT_LT(w.WapeningBovenLijn[83], 823.0);
}

}  // namespace

}  // namespace staafspanningen2d_test
