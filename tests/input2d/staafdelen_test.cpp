// The bar division as the split window runs it (SplitsStaaf2D), checked on solved beams:
// what the structure carries must not change when one of its bars is divided.
#include <gtest/gtest.h>

#include <cmath>

#include "core/opnameshell.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "solver2d/berekening2d.h"
#include "solver2d/staafsplitsen2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staafdelen_test {

namespace {

Resultaten2D RekenDelen(const Model& m) {
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2D(m, {}, shell, r)) << (shell.Berichten().empty() ? "" : shell.Berichten().front().tekst);
  return r;
}

// A beam of 6 m from node 1 to node 2: pinned and on a roller, or clamped and on a roller.
kvtest::ModelBouwer2D Ligger(bool ingeklemd) {
  kvtest::ModelBouwer2D b;
  b.m.StatischeBerekening = true;
  b.Knoop(0, 0);
  b.Knoop(6, 0);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  if (ingeklemd) b.Inklemming(1); else b.Scharnier(1);
  b.Oplegging(2, VrijeWaarde, 0, VrijeWaarde);
  return b;
}

TEST(StaafDelen, GelijkmatigeLastBlijftGelijk) {
  // q = 10 kN/m over 6 m: reactions 30 and 30 kN; at x = 2, M = 30·2 − 10·2²/2 = 40 kN·m.
  auto b = Ligger(false);
  b.Verdeeld(1, 1, 10, 10);
  ASSERT_TRUE(SplitsStaaf2D(b.m, 0, 2));
  ASSERT_EQ(b.m.AantalKnopen, 3);
  const Resultaten2D r = RekenDelen(b.m);
  ExpectRel(r.OplegReactie(0, 1)[1], 30, 1e-9);
  ExpectRel(r.OplegReactie(0, 2)[1], 30, 1e-9);
  ExpectRel(std::fabs(r.EindKrachtenLokaal(0, 1).MJ), 40, 1e-9);
  ExpectRel(std::fabs(r.EindKrachtenLokaal(0, 2).MI), 40, 1e-9);
}

TEST(StaafDelen, PuntLastGaatNaarDeNieuweStaaf) {
  // 12 kN at 4 m: R1 = 12·2/6 = 4 kN, R2 = 8 kN; after the split it lies 2 m along bar 2.
  auto b = Ligger(false);
  b.Punt(1, 1, 4, 12);
  ASSERT_TRUE(SplitsStaaf2D(b.m, 0, 2));
  const auto& p = b.m.StaafPuntBelastingen[0];
  ASSERT_EQ(b.m.AantalPuntBelastingen[0], 1);
  EXPECT_EQ(p.FFSN[0], 2);
  EXPECT_DOUBLE_EQ(p.XF[0], 2);
  const Resultaten2D r = RekenDelen(b.m);
  ExpectRel(r.OplegReactie(0, 1)[1], 4, 1e-9);
  ExpectRel(r.OplegReactie(0, 2)[1], 8, 1e-9);
}

TEST(StaafDelen, ScharnierBijJGaatMeeNaarDeNieuweStaaf) {
  // Clamped at I, held at J (node 2 fixed against rotation too) and hinged at its J end: a
  // propped cantilever, M at the clamp qL²/8 = 45 kN·m. Were the hinge left on the first
  // part, the beam would hinge at the split node instead.
  auto b = Ligger(true);
  b.Oplegging(2, VrijeWaarde, 0, 0);
  b.Aansluiting(1, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 10, 10);
  ASSERT_TRUE(SplitsStaaf2D(b.m, 0, 2));
  EXPECT_EQ(b.m.StaafAansluitingen[1].AanSluitStijfheid[2], 0);
  EXPECT_EQ(b.m.StaafAansluitingen[0].AanSluitStijfheid[2], VrijeWaarde);
  const Resultaten2D r = RekenDelen(b.m);
  ExpectRel(std::fabs(r.OplegReactie(0, 1)[2]), 45, 1e-9);
}

}  // namespace

}  // namespace staafdelen_test
