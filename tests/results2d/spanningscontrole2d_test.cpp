// The fibre check of a 2D bar: stresses converted to N/mm² (lb/in²) from every unit
// system, the elastic check, the Eurocode 5 check (EN 1995-1-1 6.2.3, 6.2.4) with k_mod/γM
// of EN 1995-1-1 Tables 2.3 and 3.1, and "not available" where no check can be formed.
#include "results2d/spanningscontrole2d.h"

#include <gtest/gtest.h>

#include "design/hout/houtfactor.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace spanningscontrole2d_test {

namespace {

using kvtest::ModelBouwer2D;

/// A model with one bar of 1 × 1 (model units) and the allowable stresses f8, f9.
ModelBouwer2D EenStaaf(std::array<unsigned char, 2> eenheden, double f8, double f9) {
  ModelBouwer2D b;
  b.m.Eenheden = eenheden;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(1, 0);
  b.Staaf(n1, n2, 1, 1, 1);
  MaakTabellenOpMaat(b.m);  // the bar's own rows, as a calculation holds the model
  b.m.StEig.SE[0][8] = f8, b.m.StEig.SE[0][9] = f9;
  return b;
}

/// Turns the timber check on for bar 1: kind (0..8), service class (1..3), γM entered
/// (0 none), and the load-duration class (0..4) of each base case.
void Hout(ModelBouwer2D& b, int soort, int klasse, double gammaM, std::vector<int> duur) {
  b.m.SpanningsControleEC5 = true;
  std::array<bool, 9> s{};
  s[static_cast<std::size_t>(soort)] = true;
  b.m.StEig.HoutMateriaalfactor = {s};
  std::array<bool, 3> k{};
  k[static_cast<std::size_t>(klasse - 1)] = true;
  b.m.StEig.HoutServiceKlasse = {k};
  b.m.StEig.HoutMateriaalfactorWaarde = {gammaM};
  b.m.StEig.HoutBelastingduurKlasse.clear();
  for (int d : duur) {
    std::array<bool, 5> r{};
    r[static_cast<std::size_t>(d)] = true;
    b.m.StEig.HoutBelastingduurKlasse.push_back(r);
  }
}

TEST(SpanningenEnUnityCheck, SpanningenInElkEenhedenStelsel) {
  // 100 kN on a rectangle 0.1 × 0.2 m: σ_N = 100e3 N / 20e3 mm² = 5 N/mm²; M = 2 kNm on
  // W = 1e-3 m³ (1e6 mm³): σ_M = 2 N/mm². The same section in every SI pair; in lb-ft
  // 144 lb on 1 ft² is 1 lb/in², 288 lb·ft on 1 ft³ is 2 lb/in².
  struct Geval {
    const char* naam;
    std::array<unsigned char, 2> e;
    double N, M, b, H, W, sN, sM;
  };
  const Geval gevallen[] = {
      {"kN-m", {1, 1}, 100, 2, 0.1, 0.2, 1e-3, 5, 2},
      {"kN-mm", {1, 2}, 100, 2e3, 100, 200, 1e6, 5, 2},
      {"N-m", {1, 3}, 100e3, 2e3, 0.1, 0.2, 1e-3, 5, 2},
      {"N-mm", {1, 4}, 100e3, 2e6, 100, 200, 1e6, 5, 2},
      {"lb-in", {0, 1}, 144, 288, 12, 12, 144, 1, 2},
      {"lb-ft", {0, 2}, 144, 288, 1, 1, 1, 1, 2},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = EenStaaf(g.e, 10, -10);
    b.m.StEig.SE[0][10] = g.b;
    const auto r = SpanningenEnUnityCheck(b.m, 1, BelastingKeuze2D::Basis(1), g.N, g.M, g.W, g.H);
    ASSERT_TRUE(r.SigmaN && r.SigmaM && r.Check.Unity);
    ExpectRel(*r.SigmaN, g.sN, 1e-12);
    ExpectRel(*r.SigmaM, g.sM, 1e-12);
    // ABOVE, the face a positive moment stretches: σ_N + σ_M; UNDER σ_N − σ_M.
    ExpectRel(*r.SpanningBoven, g.sN + g.sM, 1e-12);
    ExpectRel(*r.SpanningOnder, g.sN - g.sM, 1e-12);
    ExpectRel(*r.Check.RatioBoven, (g.sN + g.sM) / 10, 1e-12);
    ExpectRel(*r.Check.Unity, (g.sN + g.sM) / 10, 1e-12);
  }
}

TEST(SpanningsUnityCheck, ElastischTrekEnDrukGrens) {
  // f_t = 10, f_c = −20: σ_N = 2, σ_m = ±6 gives fibres +8 (8/10) and −4 (4/20).
  auto b = EenStaaf({1, 4}, 10, -20);
  const auto u = SpanningsUnityCheck(b.m, 1, BelastingKeuze2D::Basis(1), 2, 6, -6);
  ASSERT_TRUE(u.Unity);
  ExpectRel(*u.RatioBoven, 0.8, 1e-12);
  ExpectRel(*u.RatioOnder, 0.2, 1e-12);
  ExpectRel(*u.Unity, 0.8, 1e-12);
}

TEST(SpanningsUnityCheck, NietBeschikbaarZonderToelaatbareSpanningen) {
  struct Geval {
    const char* naam;
    double f8, f9;
  };
  for (const Geval& g : {Geval{"no tension limit", 0, -20}, Geval{"no compression limit", 10, 0},
                         Geval{"none", 0, 0}}) {
    SCOPED_TRACE(g.naam);
    auto b = EenStaaf({1, 1}, g.f8, g.f9);
    const auto u = SpanningsUnityCheck(b.m, 1, BelastingKeuze2D::Basis(1), 2, 6, -6);
    EXPECT_FALSE(u.Unity);
    EXPECT_FALSE(u.RatioBoven);
    EXPECT_FALSE(u.RatioOnder);
  }
  // A zero width, height or modulus: no stresses and no check, never 0.
  auto b = EenStaaf({1, 1}, 10, -10);
  const auto r = SpanningenEnUnityCheck(b.m, 1, BelastingKeuze2D::Basis(1), 100, 2, 1e-3, 0.2);
  EXPECT_FALSE(r.SigmaN);
  EXPECT_FALSE(r.Check.Unity);
  // A unit pair outside the table.
  b.m.StEig.SE[0][10] = 0.1;
  b.m.Eenheden = {1, 7};
  EXPECT_FALSE(SpanningenEnUnityCheck(b.m, 1, BelastingKeuze2D::Basis(1), 100, 2, 1e-3, 0.2).SigmaN);
}

TEST(BepaalKmodHout, TabellenVanEurocode5) {
  // k_mod from EN 1995-1-1 Table 3.1 by the bar's kind, γM from Table 2.3 (entered, or the
  // kind's value for a negative entry).
  struct Geval {
    const char* naam;
    int soort, klasse;
    double gammaM;
    std::vector<int> duur;
    bool basis;
    std::optional<double> verwacht;
  };
  const Geval gevallen[] = {
      {"glulam, class 3, permanent", 1, 3, 1.25, {0}, true, 0.5 / 1.25},
      {"glulam, class 3, permanent, kind's gammaM", 1, 3, -1, {0}, true, 0.5 / 1.25},
      {"OSB, class 2, medium-term", 4, 2, -1, {2}, true, 0.55 / 1.2},
      {"plywood, class 3, short-term", 3, 3, -1, {3}, true, 0.7 / 1.2},
      {"hard fibreboard, class 2, long-term", 6, 2, -1, {1}, true, 0.3 / 1.3},
      {"MDF, class 2, permanent: not allowed", 8, 2, 1.3, {0}, true, std::nullopt},
      {"MDF, class 2, short-term", 8, 2, 1.3, {3}, true, 0.45 / 1.3},
      {"particleboard, class 3: not allowed", 5, 3, 1.3, {4}, true, std::nullopt},
      {"solid, class 3, permanent, gammaM 1.3", 0, 3, 1.3, {0}, true, 0.5 / 1.3},
      {"combination of permanent and short-term, class 1", 0, 1, 0, {0, 3}, false, 0.9},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = EenStaaf({1, 1}, 24, -24);
    b.m.AantalBasisBelastingen = 2;  // the combination's two cases
    b.Combinatie({1, 2}, {1.35, 1.5});
    Hout(b, g.soort, g.klasse, g.gammaM, g.duur);
    const auto k = BepaalKmodHout(b.m, 1, g.basis, 1);
    ASSERT_EQ(k.has_value(), g.verwacht.has_value());
    if (k) ExpectRel(*k, *g.verwacht, 1e-12);
  }
}

TEST(BepaalKmodHout, ZonderVlaggenEnOnbekendGeval) {
  // No kind, class or duration flag: solid timber, class 1, permanent: 0.6/γM.
  auto b = EenStaaf({1, 1}, 24, -24);
  b.m.StEig.HoutMateriaalfactorWaarde = {1.3};
  ExpectRel(*BepaalKmodHout(b.m, 1, true, 1), 0.6 / 1.3, 1e-12);
  // A combination the model does not have is not available.
  EXPECT_FALSE(BepaalKmodHout(b.m, 1, false, 1));
  EXPECT_FALSE(BepaalKmodHout(b.m, 1, true, 0));
}

TEST(GammaMHout, NegatieveInvoerNeemtDeWaardeVanDeSoort) {
  // EN 1995-1-1 Table 2.3 in the order of the timber window's nine kinds.
  const double verwacht[9] = {1.3, 1.25, 1.2, 1.2, 1.2, 1.3, 1.3, 1.3, 1.3};
  for (int s = 0; s < 9; ++s) {
    SCOPED_TRACE(s);
    auto b = EenStaaf({1, 1}, 24, -24);
    Hout(b, s, 1, -1, {0});
    EXPECT_EQ(GammaMHout(b.m, 1), verwacht[s]);
    b.m.StEig.HoutMateriaalfactorWaarde = {0};
    EXPECT_EQ(GammaMHout(b.m, 1), 1.0);  // nothing entered: E is not divided
  }
}

TEST(SpanningsUnityCheck, Eurocode5TrekEnBuiging) {
  // C24 (f_m,k = 24), class 1, medium-term, γM 1.3: kf = 0.8/1.3. σ_N = 3 (tension),
  // bending ±6. EN 1995-1-1 (6.17) with f_t,0 = 0.6·f_m: stretched fibre
  // 3/(0.6·24·kf) + 6/(24·kf); compressed fibre (−3 N/mm²) with the compression side's
  // strength f_m = 30: 3/(0.6·30·kf) + 6/(30·kf).
  auto b = EenStaaf({1, 1}, 24, -30);
  Hout(b, 0, 1, 1.3, {2});
  const double kf = 0.8 / 1.3;
  const auto u = SpanningsUnityCheck(b.m, 1, BelastingKeuze2D::Basis(1), 3, 6, -9);
  ASSERT_TRUE(u.Unity);
  ExpectRel(*u.RatioBoven, 3 / (0.6 * 24 * kf) + 6 / (24 * kf), 1e-12);
  ExpectRel(*u.RatioOnder, 3 / (0.6 * 30 * kf) + 9 / (30 * kf), 1e-12);
  // A fibre stress of exactly 0 counts as tension: σ_N = 3, σ_m = −3 takes f_m = 24.
  const auto nul = SpanningsUnityCheck(b.m, 1, BelastingKeuze2D::Basis(1), 3, -3, 0);
  ExpectRel(*nul.RatioBoven, 3 / (0.6 * 24 * kf) - 3 / (24 * kf), 1e-12);
}

TEST(SpanningsUnityCheck, Eurocode5DrukEnBuiging) {
  // C24 in compression: f_c,0,k = 5·24^0.45 = 20.90 N/mm² (EN 338). σ_N = −5, the
  // compressed fibre −5 − 6: (6.19) (5/(kf·20.90))² + 6/(kf·24); in lb/in² the same check
  // gives the same ratio (the EN 338 relation is formed in N/mm²).
  const double kf = 0.8 / 1.3, fc = 5 * std::pow(24.0, 0.45);
  ExpectRel(fc, 20.90, 5e-4);
  const double psi = 0.0068947572931683625;
  struct Geval {
    const char* naam;
    std::array<unsigned char, 2> e;
    double s;  // one N/mm² in the check's stress unit
  };
  for (const Geval& g : {Geval{"N/mm2", {1, 1}, 1.0}, Geval{"lb/in2", {0, 1}, 1 / psi}}) {
    SCOPED_TRACE(g.naam);
    auto b = EenStaaf(g.e, 24 * g.s, -24 * g.s);
    Hout(b, 0, 1, 1.3, {2});
    ExpectRel(DrukSterkteHout(24 * g.s, g.e), fc * g.s, 1e-12);
    const auto u = SpanningsUnityCheck(b.m, 1, BelastingKeuze2D::Basis(1), -5 * g.s, -6 * g.s, 6 * g.s);
    ASSERT_TRUE(u.Unity);
    const double c = 5 / (kf * fc);
    ExpectRel(*u.RatioBoven, c * c + 6 / (kf * 24), 1e-12);
    ExpectRel(*u.RatioOnder, std::fabs(-c * c + 6 / (kf * 24)), 1e-12);
  }
}

TEST(SpanningsUnityCheck, Eurocode5NietToegestaneSoortGeeftGeenUnity) {
  // MDF in service class 2 under permanent load: k_mod has no value, so no check (never
  // k_mod/γM = 1).
  auto b = EenStaaf({1, 1}, 24, -24);
  Hout(b, 8, 2, 1.3, {0});
  EXPECT_FALSE(SpanningsUnityCheck(b.m, 1, BelastingKeuze2D::Basis(1), 1, 1, -1).Unity);
}

TEST(KnikControleVoorStaaf, StaafOpBedding) {
  auto b = EenStaaf({1, 1}, 10, -10);
  b.Staaf(1, 2, 1, 1, 1);
  b.m.Bedding.BeddingStaafNr = {2};
  b.m.AantalBeddingStaven = 1;
  EXPECT_TRUE(KnikControleVoorStaaf(b.m, 1));
  EXPECT_FALSE(KnikControleVoorStaaf(b.m, 2));
  b.m.AantalBeddingStaven = 0;  // bedding switched off
  EXPECT_TRUE(KnikControleVoorStaaf(b.m, 2));
}

}  // namespace

}  // namespace spanningscontrole2d_test
