// Bars on elastic (Winkler) bedding: deflection, shear force and moment along the bar
// against Hetényi's solutions (M. Hetényi, Beams on Elastic Foundation, 1946: the
// semi-infinite beam with a force at its end, §9), and a uniform load on a free bar.
#include "bardiagrams/beddingstaaf2d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <vector>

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

TEST(BeddingStaaf2D, MetNormaalkrachtVanafNulEnOpDeHetenyiLigger) {
  // With N the bar's state follows from the same end forces by the beam-column: a small N
  // gives the bedded solution without it; a long beam under compression with a force at
  // its end starts from that force across its axis (V(0) = −V_I, as the end forces), keeps
  // dM/dx = −V + N·w' and meets the closed form of the semi-infinite beam.
  const double k = 4 * EI, L = 20, P = 100;
  const std::array<double, 4> f = {P, 0, 0, 0};
  std::vector<double> x;
  for (int i = 0; i <= 40; ++i) x.push_back(0.25 * i);
  const BeddingVerloop2D a = BeddingStaafVerloop2D(EI, k, L, f, 0, 0, x);
  const BeddingVerloop2D b = BeddingStaafVerloopMetNormaalkracht2D(EI, k, L, f, 0, 0, x, -1e-6 * EI);
  for (std::size_t i = 0; i < x.size(); ++i) {
    ExpectRel(b.w[i], a.w[i], 1e-6, a.w[0]);
    ExpectRel(b.M[i], a.M[i], 1e-6, P);
    ExpectRel(b.V[i], a.V[i], 1e-6, P);
  }
  // A quarter of the infinite beam's load 2√(EI·k) (the free end of a long beam buckles at
  // half of it): w = Σ c_j e^(s_j x) over the two decaying roots of EI s⁴ + P s² + k = 0,
  // with M(0) = 0 and the end force, EI w‴ + P w′ = P at x = 0.
  const double Pd = 0.25 * 2 * std::sqrt(EI * k), h = 1e-4;
  const BeddingVerloop2D c = BeddingStaafVerloopMetNormaalkracht2D(EI, k, L, f, 0, 0, {0.0, 2.0 - h, 2.0, 2.0 + h}, -Pd);
  ExpectRel(c.V[0], -P, 1e-9, P);
  ExpectRel((c.M[3] - c.M[1]) / (2 * h), -c.V[2] - Pd * (c.w[3] - c.w[1]) / (2 * h), 1e-6, P);
  using C = std::complex<double>;
  const C d = std::sqrt(C(Pd * Pd - 4 * EI * k));
  const C r1 = -std::sqrt((-Pd + d) / (2 * EI)), r2 = -std::sqrt((-Pd - d) / (2 * EI));
  const C a11 = r1 * r1, a12 = r2 * r2, a21 = EI * r1 * r1 * r1 + Pd * r1, a22 = EI * r2 * r2 * r2 + Pd * r2;
  const C det = a11 * a22 - a12 * a21;
  const C w0 = (-a12 * P + a11 * P) / det;
  ExpectRel(c.w[0], w0.real(), 1e-6);
  // The compression makes the bar softer.
  EXPECT_GT(c.w[0], 1.1 * a.w[0]);
}

}  // namespace

}  // namespace beddingstaaf2d_test
