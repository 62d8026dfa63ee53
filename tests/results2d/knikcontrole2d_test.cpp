// Buckling checks of a compressed 2D bar against hand calculations: EN 1995-1-1 6.3.2
// (column) and 6.3.3 (beam) for C24 timber, the classic Euler check, the in-plane buckling
// length factor β in closed form for every end condition, and the governing mark.
#include "results2d/knikcontrole2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bardiagrams/staafhulp.h"
#include "bardiagrams/staafspanningen2d.h"
#include "barprops/ontwerpgegevens.h"
#include "checks/knikverhouding.h"
#include "results2d/stelsels.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace knikcontrole2d_test {

namespace {

using kvtest::ModelBouwer2D;
using kvtest::Stelsel;
using kvtest::kNm;
using kvtest::Nmm;
using kvtest::lbin;
constexpr double pi = std::numbers::pi;

/// A vertical bar of length L [mm] with section A [mm²], I [mm⁴], W [mm³], E and the
/// strengths [N/mm²], in units `s`; node 1 pinned, node 2 held sideways.
ModelBouwer2D Kolom(const Stelsel& s, double L, double E, double A, double I, double W, double ft,
                    double fc) {
  ModelBouwer2D b;
  b.m.Eenheden = s.e;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, L * s.mm);
  b.Staaf(n1, n2, E * s.Nmm2(), A * std::pow(s.mm, 2), I * std::pow(s.mm, 4));
  auto& se = b.m.StEig.SE[0];
  se[4] = se[5] = W * std::pow(s.mm, 3);
  se[8] = ft * s.Sterkte(), se[9] = fc * s.Sterkte();
  b.Scharnier(n1);
  b.Oplegging(n2, 0, VrijeWaarde, VrijeWaarde);
  MaakTabellenOpMaat(b.m);  // the bar's own rows, as a calculation holds the model
  b.m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend = {true};
  b.m.KnikEnKip2D.KnikInVlakVerhouding = {0};
  b.m.KnikEnKip2D.KnikUitVlakVerhouding = {1};
  return b;
}

/// C24 timber (f_m,k 24, E_0,mean 11000 N/mm²), solid, class 1, medium-term, γM 1.3.
void C24(ModelBouwer2D& b) {
  b.m.SpanningsControleEC5 = b.m.KnikControleEC5 = true;
  std::array<bool, 9> soort{};
  soort[0] = true;
  b.m.StEig.HoutMateriaalfactor = {soort};
  b.m.StEig.HoutServiceKlasse = {{true, false, false}};
  b.m.StEig.HoutMateriaalfactorWaarde = {1.3};
  b.m.StEig.HoutBelastingduurKlasse = {{false, false, true, false, false}};
}

/// A distribution of bar 1 with its length and moment line (points 0..n).
Krachtsverdeling2D Verdeling(double L, std::vector<double> M) {
  const int n = static_cast<int>(M.size()) - 1;
  Krachtsverdeling2D kv = NulstellenKrachtsverdeling2D(n);
  kv.Staaf = 1, kv.StaafLengte = L, kv.StapLengte = L / n;
  kv.MomentVerdeling = M;
  return kv;
}

DoorsnedeWaarden2D Doorsnede(const Model& m) {
  const auto& se = m.StEig.SE[0];
  return {se[1], se[4], se[5]};
}

TEST(UnityCheckMetKnik, Eurocode5KolomNaarEN1995_6_3_2) {
  // C24 column 100 × 100 mm, 3.0 m, pinned both ends: f_c,0,k = 20.90, E_0,05 = 7370;
  // λ = 3000·√12/100 = 103.9, λ_rel = 1.761, k = 2.198, k_c = 0.285;
  // N_Rd = k_c·(0.8/1.3)·20.90·10⁴ = 36.6 kN. In every unit system.
  for (const Stelsel& s : {kNm, Nmm, lbin}) {
    SCOPED_TRACE(s.naam);
    auto b = Kolom(s, 3000, 11000, 1e4, 1e8 / 12, 1e6 / 6, 24, -24);
    C24(b);
    const auto kv = Verdeling(3000 * s.mm, {0, 0, 0, 0});
    const auto r = UnityCheckMetKnik(b.m, BelastingKeuze2D::Basis(1), kv, -30e3 * s.N, 0, Doorsnede(b.m));
    ASSERT_TRUE(r.Knik && r.Unity);
    ExpectRel(*r.Knik->KnikLengteVerhouding, 1.0, 1e-12);
    ExpectRel(r.Knik->LambdaRelY, 1.761, 5e-4);
    ExpectRel(r.Knik->KcY, 0.285, 2e-3);
    ExpectRel(30.0 / *r.Knik->InHetVlak, 36.6, 2e-3);  // N_Rd [kN]
    ExpectRel(*r.Unity, *r.Knik->InHetVlak, 1e-12);
    EXPECT_TRUE(r.Markering.InHetVlak);
    EXPECT_FALSE(r.Markering.UitHetVlak || r.Markering.Kip);
    ExpectRel(r.KnikLengteStaaf, 3000 * s.KnikLengte(), 1e-12);  // [mm or in]
  }
}

TEST(UnityCheckMetKnik, GedrongenHoutenKolomZonderKnik) {
  // 0.4 m long: λ_rel = 0.235 ≤ 0.3 both ways: the section check (σ_c/(kf·f_c,0))² in
  // plane, nothing out of plane or lateral-torsional. σ_c = 10 N/mm².
  auto b = Kolom(Nmm, 400, 11000, 1e4, 1e8 / 12, 1e6 / 6, 24, -24);
  C24(b);
  b.m.KnikEnKip2D.OokUitHetVlakBerekenen = true;
  b.m.KnikEnKip2D.TraagheidsMomentUitvlak = {1e8 / 12};
  const auto kv = Verdeling(400, {0, 0});
  const auto r = UnityCheckMetKnik(b.m, BelastingKeuze2D::Basis(1), kv, -100e3, 0, Doorsnede(b.m));
  ASSERT_TRUE(r.Knik && r.Unity);
  EXPECT_LE(r.Knik->LambdaRelY, 0.3);
  const double c = 10 / (0.8 / 1.3 * 5 * std::pow(24.0, 0.45));
  ExpectRel(*r.Knik->InHetVlak, c * c, 1e-12);
  EXPECT_EQ(*r.Knik->UitHetVlak, 0.0);
  EXPECT_EQ(*r.Knik->Kip, 0.0);
  EXPECT_EQ(r.Knik->KcY, 1.0);
}

TEST(UnityCheckMetKnik, HoutenPlankKortInHetVlakKnikFactorHoogstens1) {
  // A C24 plank 25 × 100 mm, 0.25 m, pinned: in plane λ = 250·√12/100 = 8.66, λ_rel,y =
  // 0.147 ≤ 0.3, out of plane λ_rel,z = 0.587 > 0.3, so (6.23) runs about both axes. About
  // y the column does not buckle (6.3.2(2)): k_c,y = 1, not the formula's 1.032. σ_c = 10,
  // σ_m = 7.5 N/mm²: (6.23) = 10/(kf·20.90) + 7.5/(kf·24) = 1.2855 with kf = 0.8/1.3.
  const double b = 25, h = 100, L = 250;
  auto m = Kolom(Nmm, L, 11000, b * h, b * h * h * h / 12, b * h * h / 6, 24, -24);
  C24(m);
  auto& k = m.m.KnikEnKip2D;
  k.OokUitHetVlakBerekenen = true;
  k.TraagheidsMomentUitvlak = {h * b * b * b / 12};
  k.RechtHoekigeHoutDoorsnede = {true};
  k.L_effVerhKnik = {0};
  const auto kv = Verdeling(L, {0, 0});
  const auto r = UnityCheckMetKnik(m.m, BelastingKeuze2D::Basis(1), kv, -25e3, 0.3125e6, Doorsnede(m.m));
  ASSERT_TRUE(r.Knik && r.Unity);
  ExpectRel(r.Knik->LambdaRelY, 0.1468, 1e-3);
  ExpectRel(r.Knik->LambdaRelZ, 0.5871, 1e-3);
  EXPECT_EQ(r.Knik->KcY, 1.0);
  const double kf = 0.8 / 1.3, fc0k = 5 * std::pow(24.0, 0.45);
  ExpectRel(*r.Knik->InHetVlak, 10 / (kf * fc0k) + 7.5 / (kf * 24), 1e-12);
  ExpectRel(*r.Knik->InHetVlak, 1.2855, 1e-4);
  EXPECT_GE(*r.Unity, *r.Knik->InHetVlak);
}

TEST(UnityCheckMetKnik, Eurocode5KipNaarEN1995_6_3_3) {
  // C24 beam 100 × 400 mm, l_ef = 5.0 m, rectangular softwood: σ_m,crit =
  // 0.78·100²/(400·5000)·7370 = 28.7 N/mm², λ_rel,m = √(24/28.7) = 0.914,
  // k_crit = 1.56 − 0.75·0.914 = 0.875. With N = −10 kN and M = 20 kNm (σ_c = 0.25,
  // σ_m = 7.5 N/mm²): λ_rel,z = 2.936, k_c,z = 0.1086; (6.35):
  // 0.25/(0.1086·kf·20.90) + (7.5/(0.875·kf·24))² = 0.516; out of plane (6.24) with
  // k_m = 0.7: 0.25/(0.1086·kf·20.90) + 0.7·7.5/(kf·24) = 0.535, which governs.
  for (const Stelsel& s : {kNm, Nmm}) {
    SCOPED_TRACE(s.naam);
    auto b = Kolom(s, 5000, 11000, 4e4, 100 * std::pow(400.0, 3) / 12, 100 * 400.0 * 400 / 6, 24, -24);
    C24(b);
    auto& k = b.m.KnikEnKip2D;
    k.KnikVerhoudingInHetVlakBerekend = {false};
    k.KnikInVlakVerhouding = {1};
    k.OokUitHetVlakBerekenen = true;
    k.TraagheidsMomentUitvlak = {400 * 1e6 / 12 * std::pow(s.mm, 4)};
    k.RechtHoekigeHoutDoorsnede = {true};
    k.L_effVerhKnik = {0};
    const auto kv = Verdeling(5000 * s.mm, {0, 0, 0});
    const auto r = UnityCheckMetKnik(b.m, BelastingKeuze2D::Basis(1), kv, -10e3 * s.N,
                                     20e6 * s.N * s.mm, Doorsnede(b.m));
    ASSERT_TRUE(r.Knik && r.Unity);
    ExpectRel(r.Knik->SigmaMCrit, 28.7, 2e-3);
    ExpectRel(r.Knik->LambdaRelM, 0.914, 5e-4);
    ExpectRel(r.Knik->KCrit, 0.875, 1e-3);
    ExpectRel(r.Knik->KcZ, 0.1086, 2e-3);
    ExpectRel(*r.Knik->Kip, 0.516, 2e-3);
    ExpectRel(*r.Knik->UitHetVlak, 0.535, 2e-3);
    ExpectRel(*r.Unity, *r.Knik->UitHetVlak, 1e-12);
    EXPECT_TRUE(r.Markering.UitHetVlak);
    EXPECT_FALSE(r.Markering.InHetVlak || r.Markering.Kip);
    // The same beam as a general section without a torsion constant: the
    // lateral-torsional check is asked for but cannot be formed.
    k.RechtHoekigeHoutDoorsnede = {false};
    const auto g = UnityCheckMetKnik(b.m, BelastingKeuze2D::Basis(1), kv, -10e3 * s.N,
                                     20e6 * s.N * s.mm, Doorsnede(b.m));
    ASSERT_TRUE(g.Knik);
    EXPECT_FALSE(g.Knik->Kip);
    EXPECT_FALSE(g.Unity);
  }
}

TEST(UnityCheckMetKnik, EulerMetEquivalentMoment) {
  // Steel, pinned, L = 5 m, E = 210000, I = 2e7 mm⁴: N_cr = π²EI/L² = 1658 kN; N = N_cr/2
  // on A = 20000 mm² (fibres 41 N/mm² of 235). End moments +10 and −10 kNm, 0 in the
  // middle: M_eq = max(|0 + 0.1·20|, |0.6·10|) = 6 kNm on M_allow = 235·2e5 N·mm.
  auto b = Kolom(Nmm, 5000, 210000, 2e4, 2e7, 2e5, 235, -235);
  b.m.KnikControleElastisch = true;
  const double Ncr = pi * pi * 210000 * 2e7 / (5000.0 * 5000);
  const auto recht = Verdeling(5000, {0, 0, 0});
  auto r = UnityCheckMetKnik(b.m, BelastingKeuze2D::Basis(1), recht, -Ncr / 2, 0, Doorsnede(b.m));
  ASSERT_TRUE(r.Knik && r.Unity);
  ExpectRel(r.Knik->Ncr, Ncr, 1e-12);
  ExpectRel(*r.Unity, 0.5, 1e-12);
  EXPECT_TRUE(r.Markering.InHetVlak);
  const auto dubbel = Verdeling(5000, {10e6, 5e6, 0, -5e6, -10e6});
  r = UnityCheckMetKnik(b.m, BelastingKeuze2D::Basis(1), dubbel, -Ncr / 2, 0, Doorsnede(b.m));
  ExpectRel(*r.Unity, 0.5 + 6e6 / (235 * 2e5), 1e-12);
  // Out of plane with the same I_z and an out-of-plane factor left 0 (taken as 1.0):
  // equal to in plane on the straight line, and the in-plane mark governs.
  b.m.KnikEnKip2D.OokUitHetVlakBerekenen = true;
  b.m.KnikEnKip2D.TraagheidsMomentUitvlak = {2e7};
  b.m.KnikEnKip2D.KnikUitVlakVerhouding = {0};
  r = UnityCheckMetKnik(b.m, BelastingKeuze2D::Basis(1), recht, -Ncr / 2, 0, Doorsnede(b.m));
  ExpectRel(*r.Knik->UitHetVlak, 0.5, 1e-12);
  EXPECT_TRUE(r.Markering.InHetVlak);
  EXPECT_FALSE(r.Markering.UitHetVlak);
}

TEST(UnityCheckMetKnik, NietIngevoerdeVerhoudingGeldtVoorDeHeleLengte) {
  // The column of the Euler test with neither ratio entered, as the buckling windows open
  // it: both are filled in by default and the check takes the length between the nodes,
  // N_cr = π²EI/L² = 1658 kN in and out of the plane (a default of 0.5 would give four
  // times that and pass a sway column on a quarter of its buckling load).
  auto b = Kolom(Nmm, 5000, 210000, 2e4, 2e7, 2e5, 235, -235);
  b.m.KnikControleElastisch = true;
  b.m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend = {false};
  b.m.KnikEnKip2D.OokUitHetVlakBerekenen = true;
  b.m.KnikEnKip2D.TraagheidsMomentUitvlak = {2e7};
  b.m.KnikEnKip2D.KnikUitVlakVerhouding = {0};
  KnikStandaarden(b.m, false);
  const double Ncr = pi * pi * 210000 * 2e7 / (5000.0 * 5000);
  const auto r = UnityCheckMetKnik(b.m, BelastingKeuze2D::Basis(1), Verdeling(5000, {0, 0, 0}), -Ncr / 2, 0,
                                   Doorsnede(b.m));
  ASSERT_TRUE(r.Knik && r.Unity);
  ExpectRel(r.Knik->Ncr, Ncr, 1e-12);
  ExpectRel(*r.Unity, 0.5, 1e-12);
  ExpectRel(*r.Knik->UitHetVlak, 0.5, 1e-12);
  EXPECT_EQ(StavenMetStandaardKnikVerhouding(b.m), std::vector<int>{1});
}

TEST(UnityCheckMetKnik, VezelsZoalsDeSpanningslijnenVanDeStaaf) {
  // A simply supported beam of 6 m under 10 kN/m (y up), A = 0.15 m², W = 0.0125 m³: at
  // midspan M = qL²/8 = 45 kNm, ±3.6 N/mm². The stretched fibre is the ABOVE fibre of the
  // stress lines and is checked against the tension limit 10, the other against 20.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0);
  b.Staaf(n1, n2, 3e7, 0.15, 0.3 * 0.125 / 12);
  auto& se = b.m.StEig.SE[0];
  se[4] = se[5] = 0.0125, se[8] = 10, se[9] = -20;
  b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 10, 10);
  const auto kv = KrachtsverdelingVanSlot2D(b.m, kvtest::Bereken(b.m), 1, 0);
  const auto lijnen = VezelSpanningenLangsStaaf2D(b.m, kv);
  const auto r = UnityCheckMetKnik(b.m, BelastingKeuze2D::Basis(1), kv, kv.NormaalKrachtVerdeling[100],
                                   kv.MomentVerdeling[100], Doorsnede(b.m));
  ASSERT_TRUE(r.Unity);
  ExpectRel(*r.SigmaN + *r.SigmaMBoven, lijnen.Boven[100], 1e-12);
  ExpectRel(*r.SigmaN + *r.SigmaMOnder, lijnen.Onder[100], 1e-12);
  ExpectRel(*r.SigmaMBoven, 3.6, 1e-9);
  ExpectRel(*r.Vezels.RatioBoven, 0.36, 1e-9);
  ExpectRel(*r.Vezels.RatioOnder, 0.18, 1e-9);
}

TEST(UnityCheckMetKnik, GeenKnikcontroleBijTrekOfBedding) {
  auto b = Kolom(Nmm, 5000, 210000, 2e4, 2e7, 2e5, 235, -235);
  b.m.KnikControleElastisch = true;
  const auto kv = Verdeling(5000, {0, 0});
  struct Geval {
    const char* naam;
    double N;
    bool bedding;
  };
  for (const Geval& g : {Geval{"tension", 800e3, false}, Geval{"no force", 1e-11, false},
                         Geval{"on bedding", -800e3, true}}) {
    SCOPED_TRACE(g.naam);
    b.m.Bedding.BeddingStaafNr = {1};
    b.m.AantalBeddingStaven = g.bedding ? 1 : 0;
    const auto r = UnityCheckMetKnik(b.m, BelastingKeuze2D::Basis(1), kv, g.N, 0, Doorsnede(b.m));
    EXPECT_FALSE(r.Knik);
    ExpectRel(*r.Unity, std::fabs(g.N) / 2e4 / 235, 1e-12);  // the fibre check alone
    EXPECT_FALSE(r.Markering.InHetVlak || r.Markering.UitHetVlak || r.Markering.Kip);
  }
}

TEST(KnikLengteFactorInHetVlak, EindvoorwaardenInGeslotenVorm) {
  // E·I / L = 840e6 N·mm; κ = k·L/(E·I).
  const double E = 210000, I = 2e7, L = 5000, EIL = E * I / L;
  struct Geval {
    const char* naam;
    double steunI[3], steunJ[3];  // supports (VrijeWaarde free)
    double kI, kJ;                // connection stiffnesses [N·mm/rad]
    bool middenStaaf;             // the bar between two others (both nodes shared)
    std::optional<double> beta;
  };
  const double V = VrijeWaarde;
  const Geval gevallen[] = {
      {"pinned-pinned", {0, 0, V}, {0, V, V}, V, V, false, 1.0},
      {"fixed-fixed", {0, 0, 0}, {0, V, 0}, V, V, false, 0.5},
      {"fixed-fixed, nodes shared", {V, V, V}, {V, V, V}, V, V, true, 0.5},
      {"cantilever", {0, 0, 0}, {V, V, V}, V, V, false, 2.0},
      {"pinned-fixed", {0, 0, V}, {0, V, 0}, V, V, false, std::sqrt(0.5)},
      {"hinged connection at a shared node, fixed", {V, V, V}, {V, V, V}, 0, V, true, std::sqrt(0.5)},
      {"cantilever on a spring κ = 2", {0, 0, 0}, {V, V, V}, 2 * EIL, V, false,
       std::sqrt(pi * pi / 2 + 4)},
      {"springs κ = 1 at both ends", {0, 0, 0}, {0, V, 0}, EIL, EIL, false, 6.0 / 7},
      {"pinned and a spring κ = 1", {0, 0, V}, {0, V, 0}, V, EIL, false, std::sqrt(6.0 / 7)},
      {"cantilever hinged at its support", {0, 0, 0}, {V, V, V}, 0, V, false, std::nullopt},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    int s = 1;
    if (g.middenStaaf) {
      const int a = b.Knoop(0, -1), n1 = b.Knoop(0, 0), n2 = b.Knoop(0, L), c = b.Knoop(0, L + 1);
      b.Staaf(a, n1, E, 1, I);
      s = b.Staaf(n1, n2, E, 1, I);
      b.Staaf(n2, c, E, 1, I);
      b.Inklemming(a), b.Inklemming(c);
    } else {
      const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, L);
      b.Staaf(n1, n2, E, 1, I);
      b.Oplegging(n1, g.steunI[0], g.steunI[1], g.steunI[2]);
      b.Oplegging(n2, g.steunJ[0], g.steunJ[1], g.steunJ[2]);
    }
    b.Aansluiting(s, g.kI, V, g.kJ, V);
    const auto beta = KnikLengteFactorInHetVlak(b.m, s, E, I, L);
    ASSERT_EQ(beta.has_value(), g.beta.has_value());
    if (beta) ExpectRel(*beta, *g.beta, 1e-12);
  }
}

TEST(KnikLengteFactorInHetVlak, ZelfdeFactorInElkEenhedenStelsel) {
  // A cantilever on a spring of k = 2·E·I/L at its support: β = √(π²/2 + 4) in every
  // unit system, the stiffness entered in the model's F·L per radian.
  for (const Stelsel& s : {kNm, Nmm, lbin}) {
    SCOPED_TRACE(s.naam);
    auto b = Kolom(s, 5000, 210000, 2e4, 2e7, 2e5, 235, -235);
    b.m.KnikControleElastisch = true;
    b.Inklemming(1);
    b.Oplegging(2, VrijeWaarde, VrijeWaarde, VrijeWaarde);
    b.Aansluiting(1, 2 * 210000 * 2e7 / 5000 * s.N * s.mm, VrijeWaarde, VrijeWaarde, VrijeWaarde);
    const auto kv = Verdeling(5000 * s.mm, {0, 0});
    const auto k = KnikUnityCheck2D(b.m, BelastingKeuze2D::Basis(1), kv, -1e3 * s.N, 0, 0, 0);
    ASSERT_TRUE(k.KnikLengteVerhouding);
    ExpectRel(*k.KnikLengteVerhouding, std::sqrt(pi * pi / 2 + 4), 1e-9);
  }
}

}  // namespace

}  // namespace knikcontrole2d_test
