// Bars on elastic (Winkler) bedding: deflection, shear force and moment along the bar
// against Hetényi's solutions (M. Hetényi, Beams on Elastic Foundation, 1946: the
// semi-infinite beam with a force at its end, §9), and a uniform load on a free bar.
#include "bardiagrams/beddingstaaf2d.h"

#include <cmath>

#include <gtest/gtest.h>

#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafhulp.h"
#include "bardiagrams/verplaatsingslijn2d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace beddingstaaf2d_test {

namespace {

using kvtest::ModelBouwer2D;

const double E = 2e8, A = 0.01, I = 1e-4, EI = E * I;  // kN/m², m², m⁴

/// One bar on bedding k from (0, 0) to (L, 0), held only along X at node J.
ModelBouwer2D BeddingStaaf(double L, double k, int gevallen = 1) {
  ModelBouwer2D b(gevallen);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Oplegging(n2, 0, VrijeWaarde, VrijeWaarde);
  kvtest::Bedding(b, 1, k);
  return b;
}

TEST(BeddingStaaf2D, HalfOneindigeLiggerMetEindlast) {
  // Hetényi: a force P at the end of a semi-infinite beam, β = (k/4EI)^¼:
  //   w = 2Pβ/k · e^(−βx) cos βx,  M = EI w'' = (P/β) e^(−βx) sin βx,
  //   V = −dM/dx = −P e^(−βx) (cos βx − sin βx).
  // β = 1/m (k = 4EI), L = 20 m: the far end adds terms of e^(−20) ≈ 2e-9.
  const double beta = 1, k = 4 * EI, L = 20, P = 100;
  ModelBouwer2D b = BeddingStaaf(L, k, 1);
  b.KnoopLast(1, 1, 0, P, 0);
  b.Combinatie({1}, {1.5});
  const auto r = kvtest::Bereken(b.m);
  for (int slot : {0, 1}) {
    SCOPED_TRACE(slot == 0 ? "base case" : "combination 1.5 x case 1");
    const double f = slot == 0 ? 1.0 : 1.5;
    const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, slot);
    ASSERT_TRUE(kv.OpBedding);
    const auto lijn = VerplaatsingslijnStaaf2D(b.m, r, 1, slot, kv);
    for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) {
      const double x = kv.Plaats(i), e = std::exp(-beta * x);
      const double c = std::cos(beta * x), s = std::sin(beta * x);
      EXPECT_NEAR(kv.StaafVerplaatsingen[i], f * 2 * P * beta / k * e * c, 1e-7 * 2 * P * beta / k);
      EXPECT_NEAR(lijn.StaafVerdeling2D[i], f * 2 * P * beta / k * e * c, 1e-7 * 2 * P * beta / k);
      EXPECT_NEAR(kv.MomentVerdeling[i], f * P / beta * e * s, 1e-7 * P / beta);
      EXPECT_NEAR(kv.DwarsKrachtVerdeling[i], -f * P * e * (c - s), 1e-7 * P);
      EXPECT_NEAR(kv.NormaalKrachtVerdeling[i], 0.0, 1e-9 * P);
    }
    // The bedded deflection at node I is the run's displacement of node 1.
    ExpectRel(kv.StaafVerplaatsingen[0], r.Verplaatsing(slot, 1)[1], 1e-9);
  }
}

TEST(BeddingStaaf2D, GelijkmatigeLastOpVrijeStaafKortEnLang) {
  // A free bar on bedding under a uniform load q sinks evenly: w = q/k, M = V = 0. Short
  // (βL = 0.5, the power series) and long and stiff (βL = 400, where growing
  // exponentials would overflow).
  for (double betaL : {0.5, 400.0}) {
    SCOPED_TRACE(betaL);
    const double L = 10, beta = betaL / L, k = 4 * EI * std::pow(beta, 4), q = 20;
    ModelBouwer2D b = BeddingStaaf(L, k);
    b.Verdeeld(1, 1, q, q);  // downward
    const auto r = kvtest::Bereken(b.m);
    const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
    for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) {
      ASSERT_TRUE(std::isfinite(kv.MomentVerdeling[i]));
      EXPECT_NEAR(kv.StaafVerplaatsingen[i], -q / k, 1e-8 * q / k);
      EXPECT_NEAR(kv.MomentVerdeling[i], 0.0, 1e-8 * q * L * L);
      EXPECT_NEAR(kv.DwarsKrachtVerdeling[i], 0.0, 1e-8 * q * L);
    }
  }
}

TEST(BeddingStaaf2D, RechthoekigeStaafNeemtBH3Over12) {
  // A rectangular bar of width 0.4 and heights 0.5 and 0.7: I = b h³/12 with the mean
  // height 0.6, 0.4 · 0.216 / 12 = 0.0072 m⁴.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(5, 0);
  b.TapseStaaf(n1, n2, 3e7, 0.4, 0.5, 0.7);
  ExpectRel(BeddingBuigStijfheidEI2D(b.m, 1), 3e7 * 0.0072, 1e-12);
}

TEST(BeddingStaaf2D, GeenPositieveBeddingNoemtDeStaaf) {
  // The modulus changed to 0 after the run: the distribution refuses, naming the bar.
  ModelBouwer2D b = BeddingStaaf(10, 4 * EI);
  b.KnoopLast(1, 1, 0, 10, 0);
  const auto r = kvtest::Bereken(b.m);
  b.m.Bedding.BeddingGrootte[0][1] = 0;
  try {
    KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
    ADD_FAILURE() << "no error";
  } catch (const BeddingStaafFout& f) {
    EXPECT_EQ(f.Staaf(), 1);
    EXPECT_STREQ(f.what(), "bar 1 on elastic bedding: the bedding modulus is not positive");
  }
}

}  // namespace

}  // namespace beddingstaaf2d_test
