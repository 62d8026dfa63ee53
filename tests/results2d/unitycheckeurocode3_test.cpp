// The Eurocode 3 check of a 2D steel bar at a point against hand calculations to
// EN 1993-1-1: an IPE 300 of 5.0 m in S235 (A 5381 mm², I_y 8356 cm⁴, W_el 557.1 cm³,
// W_pl 628.4 cm³; E = 210000, γM0 = γM1 = 1.0), pinned, in every unit system; the
// cross-section rules and their codes; the member checks and their marks.
#include "results2d/unitycheckeurocode3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/model.h"
#include "results2d/stelsels.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace unitycheckeurocode3_test {

namespace {

using kvtest::ModelBouwer2D;
using kvtest::Stelsel;

/// A bar of 5 m with the IPE 300 in units `s`; Eurocode 3 member checks on, buckling
/// ratios 1 in and out of the plane, Annex B.
ModelBouwer2D IPE300(const Stelsel& s = kvtest::Nmm) {
  ModelBouwer2D b;
  b.m.Eenheden = s.e;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(5000 * s.mm, 0);
  b.Staaf(n1, n2, 210000 * s.Nmm2(), 5381 * std::pow(s.mm, 2), 8356e4 * std::pow(s.mm, 4));
  auto& se = b.m.StEig.SE[0];
  se[4] = se[5] = 557.1e3 * std::pow(s.mm, 3);
  se[8] = 235 * s.Sterkte(), se[9] = -235 * s.Sterkte();
  se[11] = 628.4 / 557.1;
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  MaakTabellenOpMaat(b.m);  // the bar's own rows, as a calculation holds the model
  auto& e = b.m.StEig;
  e.Gamma_M0 = e.Gamma_M1 = e.Gamma_m2 = 1.0;
  e.EC3IofHDoorsnede = {true};
  e.EC3SterkeAsIofHDoorsnede = {true};
  e.EC3GewalstProfiel = {true};
  const double d = s.KnikLengte();
  e.BreedteEC3IofHDoorsnede = {150 * d}, e.HoogteEC3IofHDoorsnede = {300 * d};
  e.DikteLijfEC3IofHDoorsnede = {7.1 * d}, e.DikteFlensEC3IofHDoorsnede = {10.7 * d};
  e.AfrondingEC3IofHDoorsnede = {15 * d};
  auto& k = b.m.KnikEnKip2D;
  k.KnikVerhoudingInHetVlakBerekend = {false};
  k.KnikInVlakVerhouding = {1}, k.KnikUitVlakVerhouding = {1};
  k.OokUitHetVlakBerekenen = true;
  k.InteractieFactorMethode = 2;
  b.m.SpanningsControleElastisch = false;
  b.m.KnikControleEC3 = true;
  return b;
}

/// The moment line of bar 1 (200 divisions) from a function of ξ = x/L [model units].
template <class F>
Krachtsverdeling2D Lijn(const Model& m, double L, F moment) {
  Krachtsverdeling2D kv = NulstellenKrachtsverdeling2D(200);
  kv.Staaf = 1, kv.StaafLengte = L, kv.StapLengte = L / 200;
  for (int i = 0; i <= 200; ++i) kv.MomentVerdeling[static_cast<std::size_t>(i)] = moment(i / 200.0);
  (void)m;
  return kv;
}

/// The check at a point with N [N], M [N·mm], V [N] for a bar whose moment line is
/// `moment` [N·mm] along ξ.
template <class F>
UnityCheckEC3 Check(const ModelBouwer2D& b, const Stelsel& s, double N, double M, double V, F moment) {
  const auto kv = Lijn(b.m, 5000 * s.mm, [&](double x) { return moment(x) * s.N * s.mm; });
  const auto vorm = BepaalMomentenlijnVorm2D(200, kv.MomentVerdeling, b.m.Eenheden);
  return UnityCheckEurocode3(b.m, kv, vorm, M * s.N * s.mm, N * s.N, V * s.N);
}

double Uniform40(double) { return 40e6; }
double Nul(double) { return 0; }

TEST(UnityCheckEurocode3, DrukMetBuigingBijlageBInElkStelsel) {
  // N = 200 kN with a uniform 40 kNm: k_yy = 1.038, k_zy = 0.932; 6.61: 0.621, 6.62: 0.915
  // (N_b,y,Rd 1195.6 kN, N_b,z,Rd 393.7 kN, M_b,Rd 91.6 kNm). The cross-section:
  // 200/1264.5 + no reduction (N below 0.25·N_pl,Rd and 0.5·h_w·t_w·f_y): 40/147.67 = 0.271.
  for (const Stelsel& s : {kvtest::kNm, kvtest::kNmm, kvtest::Nm, kvtest::Nmm, kvtest::lbin, kvtest::lbft}) {
    SCOPED_TRACE(s.naam);
    const auto b = IPE300(s);
    const auto u = Check(b, s, -200e3, 40e6, 0, Uniform40);
    ASSERT_TRUE(u.Unity);
    EXPECT_EQ(u.MaatgevendeControle, 7);
    EXPECT_EQ(u.Klasse, 1);
    ExpectRel(*u.UnityDoorsnede, 40e6 / (628.4e3 * 235), 1e-9);
    ExpectRel(u.Knik.NbyRd, 1195.6e3, 2e-4);
    ExpectRel(u.Knik.NbzRd, 393.7e3, 2e-4);
    ExpectRel(u.Knik.Mcr, 115.6e6, 5e-4);
    ExpectRel(u.Knik.MbRd, 91.6e6, 1e-3);
    ExpectRel(u.Knik.kyy, 1.038, 5e-4);
    ExpectRel(u.Knik.kzy, 0.932, 5e-4);
    ExpectRel(*u.KnikInHetVlak, 0.621, 1e-3);
    ExpectRel(*u.KnikUitHetVlak, 0.915, 1e-3);
    ExpectRel(*u.Unity, 0.915, 1e-3);
    EXPECT_TRUE(u.Markering.UitHetVlak);
    EXPECT_FALSE(u.Markering.InHetVlak || u.Markering.Kip);
    EXPECT_EQ(*u.KnikLengteVerhouding, 1.0);
    ExpectRel(u.KnikLengteStaaf, 5000 * s.KnikLengte(), 1e-12);
  }
}

TEST(UnityCheckEurocode3, DrukMetBuigingBijlageA) {
  // Annex A, by hand (ec3interactie_test): k_yy = 1.5485, k_zy = 0.7893;
  // 6.61: 0.1673 + 1.5485·40/91.6 = 0.8435; 6.62: 0.5080 + 0.7893·40/91.6 = 0.8527.
  auto b = IPE300();
  b.m.KnikEnKip2D.InteractieFactorMethode = 1;
  const auto u = Check(b, kvtest::Nmm, -200e3, 40e6, 0, Uniform40);
  ASSERT_TRUE(u.Unity);
  ExpectRel(*u.KnikInHetVlak, 0.8435, 5e-4);
  ExpectRel(*u.KnikUitHetVlak, 0.8527, 5e-4);
  EXPECT_TRUE(u.Markering.UitHetVlak);
  // A method the check does not know gives no number.
  b.m.KnikEnKip2D.InteractieFactorMethode = 3;
  EXPECT_FALSE(Check(b, kvtest::Nmm, -200e3, 40e6, 0, Uniform40).Unity);
}

TEST(UnityCheckEurocode3, KipBijZuivereBuiging) {
  // 40 kNm uniform, no normal force: cross-section 0.271 (code 3), lateral-torsional
  // buckling 40/91.6 = 0.437 governs with the third mark; it is no torsional buckling.
  const auto b = IPE300();
  const auto u = Check(b, kvtest::Nmm, 0, 40e6, 0, Uniform40);
  ASSERT_TRUE(u.Unity);
  EXPECT_EQ(u.MaatgevendeControle, 3);
  ExpectRel(u.Knik.ChiLT, 0.620, 1e-3);
  ExpectRel(*u.Unity, 40 / 91.6, 1e-3);
  EXPECT_TRUE(u.Markering.Kip);
  EXPECT_FALSE(u.TorsieKnikMaatgevend);
  // A simply supported beam under uniform load: C1 = 1.12, k_c = 0.94.
  const auto p = Check(b, kvtest::Nmm, 0, 40e6, 0, [](double x) { return 160e6 * x * (1 - x); });
  ExpectRel(p.Knik.C1, 1.1239, 1e-3);
  ExpectRel(p.Knik.Kc, 0.94, 1e-12);
  ExpectRel(p.Knik.Mcr, 1.1239 * 115.6e6, 1e-3);
}

TEST(UnityCheckEurocode3, KnikZonderMoment) {
  // N = 300 kN: in plane 300/1195.6 = 0.251, out of plane 300/393.7 = 0.762 (governs);
  // torsional buckling with the out-of-plane check: N_cr = min(N_cr,z, N_cr,T), no more.
  auto b = IPE300();
  b.m.StEig.InclusiefTorsieknikstabiliteit = true;
  auto u = Check(b, kvtest::Nmm, -300e3, 0, 0, Nul);
  ASSERT_TRUE(u.Unity);
  EXPECT_EQ(u.MaatgevendeControle, 2);
  ExpectRel(*u.KnikInHetVlak, 0.2509, 5e-4);
  ExpectRel(*u.Unity, 0.7621, 5e-4);
  EXPECT_TRUE(u.Markering.UitHetVlak);
  EXPECT_FALSE(u.TorsieKnikMaatgevend);
  // Out-of-plane check off: torsional buckling by N_cr,T = 1602.9 kN alone, λ̄_T = 0.888,
  // curve b: 0.355 (a fixed λ̄_T = 1 would have given 0.397); it governs.
  b.m.KnikEnKip2D.OokUitHetVlakBerekenen = false;
  u = Check(b, kvtest::Nmm, -300e3, 0, 0, Nul);
  ASSERT_TRUE(u.Unity);
  ExpectRel(u.Knik.NcrT, 1602.9e3, 5e-4);
  ExpectRel(*u.Unity, 0.3547, 5e-4);
  EXPECT_EQ(*u.KnikUitHetVlak, 0.0);
  EXPECT_TRUE(u.Markering.Kip);
  EXPECT_TRUE(u.TorsieKnikMaatgevend);
}

TEST(UnityCheckEurocode3, RegelsEnCodesVanDeDoorsnede) {
  // Member checks off: the cross-section alone. N_pl,Rd = 1264.5 kN, M_pl,Rd = 147.67 kNm,
  // A_v = 2568 mm², V_pl,Rd = 348.4 kN, a = 0.4035.
  struct Geval { const char* naam; double N, M, V; int code; double unity; };
  const Geval gevallen[] = {
      {"tension", 500e3, 0, 0, 1, 0.39540},
      {"compression", -500e3, 0, 0, 2, 0.39540},
      {"bending", 0, 100e6, 0, 3, 0.67717},
      {"negative bending", 0, -100e6, 0, 3, 0.67717},
      {"shear", 0, 0, 200e3, 4, 0.57403},
      {"negative shear", 0, 0, -200e3, 4, 0.57403},
      // ρ = (2·0.7175 − 1)² = 0.1893: 100/((1 − ρ)·147.67) = 0.8353.
      {"bending with shear", 0, 100e6, 250e3, 5, 0.83527},
      {"bending with shear at half V_pl,Rd", 0, 100e6, 174e3, 5, 0.67717},
      {"shear above V_pl,Rd", 0, 100e6, 400e3, 4, 1.14806},
      // n = 0.3163 > 0.25: M_N = 147.67·(1 − n)/(1 − 0.5a) = 126.48 kNm.
      {"combined", -400e3, 100e6, 0, 7, 0.79067},
      {"combined, normal force above N_pl,Rd", -1300e3, 10e6, 1e3, 2, 1.02805},
      // n = 1 leaves no moment resistance; without a moment the point is exactly full.
      {"combined, normal force at N_pl,Rd, no moment", -5381 * 235.0, 0, 1e3, 7, 1.0},
      {"all zero", 0, 0, 0, 7, 0.0}};
  auto b = IPE300();
  b.m.KnikControleEC3 = false;
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto u = Check(b, kvtest::Nmm, g.N, g.M, g.V, Nul);
    ASSERT_TRUE(u.Unity);
    EXPECT_EQ(u.MaatgevendeControle, g.code);
    ExpectRel(*u.Unity, g.unity, 2e-4);
    EXPECT_FALSE(u.Markering.InHetVlak || u.Markering.UitHetVlak || u.Markering.Kip);
  }
}

TEST(UnityCheckEurocode3, GammaM0InDeNormaalkrachtVerhouding) {
  // γM0 = 1.1, N = 300 kN, M = 100 kNm: n = 300/(1264.5/1.1) = 0.2610 lies above 0.25 and
  // 300 kN above 0.5·h_w·t_w·f_y/γM0 = 211 kN: M_N = 134.25·0.7390/0.7983 = 124.29 kNm,
  // u = 0.8046 (without γM0 in n the moment would not have been reduced: 0.745).
  auto b = IPE300();
  b.m.KnikControleEC3 = false;
  b.m.StEig.Gamma_M0 = 1.1;
  const auto u = Check(b, kvtest::Nmm, -300e3, 100e6, 0, Nul);
  ASSERT_TRUE(u.Unity);
  ExpectRel(*u.Unity, 0.80459, 2e-4);
}

TEST(UnityCheckEurocode3, Klasse3GecombineerdElastisch) {
  // IPE 600 in S355 (A 15600 mm², W_el 3069 cm³, W_pl 3512 cm³), N = −1314 kN, M = 300 kNm:
  // class 3 (see ec3doorsnede_test); 6.2.9.2: (84.23 + 97.75)/355 = 0.5126. The plastic
  // reduction with W_el would have given 0.28.
  ModelBouwer2D b = IPE300();
  b.m.KnikControleEC3 = false;
  auto& se = b.m.StEig.SE[0];
  se[1] = 15600, se[2] = 92080e4, se[4] = se[5] = 3069e3, se[8] = 355, se[9] = -355;
  se[11] = 3512.0 / 3069;
  auto& e = b.m.StEig;
  e.BreedteEC3IofHDoorsnede = {220}, e.HoogteEC3IofHDoorsnede = {600};
  e.DikteLijfEC3IofHDoorsnede = {12}, e.DikteFlensEC3IofHDoorsnede = {19};
  e.AfrondingEC3IofHDoorsnede = {24};
  const auto u = Check(b, kvtest::Nmm, -1314e3, 300e6, 0, Nul);
  ASSERT_TRUE(u.Unity);
  EXPECT_EQ(u.Klasse, 3);
  EXPECT_EQ(u.MaatgevendeControle, 7);
  ExpectRel(*u.Unity, 0.51263, 2e-4);
}

TEST(UnityCheckEurocode3, StaafZonderDoorsnedesoort) {
  // No section kind: no shear area, so the shear rules give no number; the combined rule
  // is the linear sum 0.3163 + 0.6772 = 0.9935 while no shear force acts.
  auto b = IPE300();
  b.m.KnikControleEC3 = false;
  b.m.StEig.EC3IofHDoorsnede = {false};
  EXPECT_FALSE(Check(b, kvtest::Nmm, 0, 0, 200e3, Nul).Unity);
  EXPECT_FALSE(Check(b, kvtest::Nmm, 0, 100e6, 200e3, Nul).Unity);
  EXPECT_FALSE(Check(b, kvtest::Nmm, -400e3, 100e6, 200e3, Nul).Unity);
  auto u = Check(b, kvtest::Nmm, -400e3, 100e6, 0, Nul);
  ASSERT_TRUE(u.Unity);
  EXPECT_EQ(u.MaatgevendeControle, 7);
  ExpectRel(*u.Unity, 0.99349, 2e-4);
  u = Check(b, kvtest::Nmm, 0, 0, 0, Nul);
  ASSERT_TRUE(u.Unity);
  EXPECT_EQ(*u.Unity, 0.0);
  EXPECT_EQ(u.MaatgevendeControle, 1);
}

TEST(UnityCheckEurocode3, TrekstaafEnBeddingAlleenDoorsnede) {
  // A tension-only bar: |N|/(A·f_t/γM0) = 100/1264.5, code 1, also with a moment and a
  // shear force; no member check.
  auto b = IPE300();
  b.m.StEig.Draad.resize(1);
  b.m.StEig.Draad[0].DraadVormigeStaaf = true;
  auto u = Check(b, kvtest::Nmm, 100e3, 50e6, 20e3, Uniform40);
  ASSERT_TRUE(u.Unity);
  EXPECT_EQ(u.MaatgevendeControle, 1);
  ExpectRel(*u.Unity, 0.079080, 2e-4);
  EXPECT_FALSE(u.KnikInHetVlak);
  // A bar on elastic bedding: the cross-section alone, no marks, also under compression.
  b = IPE300();
  b.m.Bedding.BeddingStaafNr = {1};
  b.m.AantalBeddingStaven = 1;
  u = Check(b, kvtest::Nmm, -300e3, 0, 0, Nul);
  ASSERT_TRUE(u.Unity);
  ExpectRel(*u.Unity, 300 / 1264.535, 1e-6);
  EXPECT_FALSE(u.Markering.InHetVlak || u.Markering.UitHetVlak || u.Markering.Kip);
  EXPECT_FALSE(u.KnikInHetVlak);
}

TEST(UnityCheckEurocode3, OngeldigeGegevensGevenGeenGetal) {
  // A missing dimension or partial factor never gives a number (the input check refuses
  // them before a calculation; the check itself stays safe).
  auto b = IPE300();
  b.m.StEig.DikteFlensEC3IofHDoorsnede = {0};
  EXPECT_FALSE(Check(b, kvtest::Nmm, -200e3, 40e6, 0, Uniform40).Unity);
  b = IPE300();
  b.m.StEig.Gamma_M1 = 0;
  EXPECT_FALSE(Check(b, kvtest::Nmm, -200e3, 40e6, 0, Uniform40).Unity);
}

TEST(UnityCheckEurocode3, StaafBuitenHetModelGeeftGeenGetal) {
  // The bar a force distribution carries that the model does not hold: no section, no
  // check.
  const auto b = IPE300();
  auto kv = Lijn(b.m, 5000, Uniform40);
  const auto vorm = BepaalMomentenlijnVorm2D(200, kv.MomentVerdeling, b.m.Eenheden);
  for (int staaf : {0, 2}) {
    SCOPED_TRACE(staaf);
    kv.Staaf = staaf;
    EXPECT_FALSE(UnityCheckEurocode3(b.m, kv, vorm, 40e6, -200e3, 0).Unity);
    EXPECT_EQ(SectieEC3VanStaaf(b.m, staaf, 5381).Soort, SectieSoortEC3::Geen);
  }
  kv.Staaf = 1;
  EXPECT_TRUE(UnityCheckEurocode3(b.m, kv, vorm, 40e6, -200e3, 0).Unity);
}

TEST(UnityCheckEurocode3, ZwakkeAsWisseltDeKnikkrommen) {
  // The IPE 300 bending about its weak axis (entered I = I_z = 603.8 cm⁴): in the plane it
  // buckles about z-z (curve b): 300/393.7 = 0.762; out of the plane about y-y with I_y of
  // the dimensions (curve a): 300/1195.6 = 0.251. The in-plane mark governs.
  auto b = IPE300();
  b.m.StEig.SE[0][2] = 603.8e4;
  b.m.StEig.EC3SterkeAsIofHDoorsnede = {false};
  const auto u = Check(b, kvtest::Nmm, -300e3, 0, 0, Nul);
  ASSERT_TRUE(u.Unity);
  ExpectRel(*u.KnikInHetVlak, 0.7621, 5e-4);
  ExpectRel(*u.KnikUitHetVlak, 0.2509, 1e-3);
  EXPECT_TRUE(u.Markering.InHetVlak);
  // Bending about the weak axis: no lateral-torsional buckling.
  const auto k = Check(b, kvtest::Nmm, 0, 10e6, 0, [](double) { return 10e6; });
  ASSERT_TRUE(k.Unity);
  EXPECT_EQ(*k.KnikDerde, 0.0);
}

TEST(UnityCheckEurocode3, ZonderMerkOmDeSterkeAs) {
  // 40 kNm uniform on the IPE 300: about the strong axis lateral-torsional buckling
  // governs, 40/91.6 = 0.437; about the weak axis the cross-section alone,
  // 40/(628.4·10³·235) = 0.2709 (the bar's own W_pl/W_el). A bar whose mark the tables do
  // not hold bends about the strong axis.
  struct Geval { const char* naam; std::vector<bool> merk; double unity; bool kip; };
  const Geval gevallen[] = {{"no mark", {}, 40 / 91.6, true},
                            {"strong axis", {true}, 40 / 91.6, true},
                            {"weak axis", {false}, 40e6 / (628.4e3 * 235), false}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = IPE300();
    b.m.StEig.EC3SterkeAsIofHDoorsnede = g.merk;
    const auto u = Check(b, kvtest::Nmm, 0, 40e6, 0, Uniform40);
    ASSERT_TRUE(u.Unity);
    ExpectRel(*u.Unity, g.unity, 1e-3);
    EXPECT_EQ(u.Markering.Kip, g.kip);
  }
  // Every shape with a mark: missing reads as the strong axis, a cleared mark as the weak.
  auto b = IPE300();
  b.m.AantalStaven = 4;  // four bars, one of each shape
  MaakTabellenOpMaat(b.m);
  auto& e = b.m.StEig;
  e.EC3IofHDoorsnede = {true, false, false, false};
  e.EC3RechthoekigeHolleDoorsnede = {false, true, false, false};
  e.EC3RechthoekigeDoorsnede = {false, false, true, false};
  e.EC3UVormigeDoorsnede = {false, false, false, true};
  for (auto* t : {&e.EC3SterkeAsIofHDoorsnede, &e.EC3SterkeAsRechthoekigeHolleDoorsnede,
                  &e.EC3SterkeAsRechthoekigeDoorsnede, &e.EC3SterkeAsUVormigeDoorsnede})
    t->clear();
  for (int staaf = 1; staaf <= 4; ++staaf) EXPECT_TRUE(SectieEC3VanStaaf(b.m, staaf, 1).SterkeAs) << staaf;
  for (auto* t : {&e.EC3SterkeAsIofHDoorsnede, &e.EC3SterkeAsRechthoekigeHolleDoorsnede,
                  &e.EC3SterkeAsRechthoekigeDoorsnede, &e.EC3SterkeAsUVormigeDoorsnede})
    t->assign(4, false);
  for (int staaf = 1; staaf <= 4; ++staaf) EXPECT_FALSE(SectieEC3VanStaaf(b.m, staaf, 1).SterkeAs) << staaf;
}

TEST(UnityCheckEurocode3, KlasseVanIPE300BijKleineDruk) {
  // IPE 300 with N = 1.4 kN compression, by hand to EN 1993-1-1 Table 5.2. Web: c = 300 −
  // 2·10.7 − 2·15 = 248.6, c/t_w = 35.01; flange: c = (150 − 7.1 − 30)/2 = 56.45,
  // c/t_f = 5.28 ≤ 9ε (class 1 in S235 and S355, ε = 0.814).
  // - No moment: the web is compressed alone: S235 33 < 35.01 ≤ 38: class 2; S355 35.01 >
  //   42ε = 34.2: class 4.
  // - 40 kNm about the strong axis: α = (1 + 1400/(248.6·7.1·f_y))/2 = 0.5017 (S235),
  //   class 1 up to 396ε/(13α − 1) = 71.7 (S235) and 58.3 (S355): class 1, also for a bar
  //   whose mark the tables do not hold.
  // - 40 kNm about the weak axis: the web on the neutral axis carries the compression
  //   alone: class 2 in S235.
  struct Geval { const char* naam; double fy, M; std::vector<bool> merk; int klasse; };
  const Geval gevallen[] = {{"S235 no moment", 235, 0, {true}, 2},
                            {"S235 strong axis", 235, 40e6, {true}, 1},
                            {"S235 no mark", 235, 40e6, {}, 1},
                            {"S235 weak axis", 235, 40e6, {false}, 2},
                            {"S355 no moment", 355, 0, {true}, 4},
                            {"S355 strong axis", 355, 40e6, {true}, 1}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = IPE300();
    b.m.StEig.SE[0][8] = g.fy, b.m.StEig.SE[0][9] = -g.fy;
    b.m.StEig.EC3SterkeAsIofHDoorsnede = g.merk;
    const auto u = Check(b, kvtest::Nmm, -1400, g.M, 0, [&](double) { return g.M; });
    ASSERT_TRUE(u.Unity);
    EXPECT_EQ(u.Klasse, g.klasse);
  }
}

TEST(UnityCheckEurocode3, KipVanEenPlatteStaafAlgemeneMethode) {
  // A flat bar 10 × 200 mm bending about its strong axis, 5 m, uniform moment, class 1
  // (W_pl = 100 cm³): I_z = 1.667 cm⁴, I_t = π·5³·100³/(5² + 100²) = 3.917 cm⁴ (inscribed
  // ellipse), M_cr = (π/L)·√(E·I_z·G·I_t) = 2.091 kNm, λ̄_LT = 3.353, curve d: χ_LT = 0.0723,
  // M_b,Rd = 1.700 kNm. M = 0.3 kNm (M/M_cr = 0.143, above 0.04): 0.3/1.700 = 0.176.
  auto b = IPE300();
  auto& se = b.m.StEig.SE[0];
  se[1] = 2000, se[2] = 10 * 200.0 * 200 * 200 / 12, se[4] = se[5] = 10 * 200.0 * 200 / 6, se[11] = 1.5;
  auto& e = b.m.StEig;
  e.EC3IofHDoorsnede = {false};
  e.EC3RechthoekigeDoorsnede = {true};
  e.EC3SterkeAsRechthoekigeDoorsnede = {true};
  e.BreedteEC3RechthoekigeDoorsnede = {10}, e.HoogteEC3RechthoekigeDoorsnede = {200};
  auto u = Check(b, kvtest::Nmm, 0, 0.3e6, 0, [](double) { return 0.3e6; });
  ASSERT_TRUE(u.Unity);
  ExpectRel(u.Knik.Mcr, 2.0908e6, 5e-4);
  ExpectRel(u.Knik.ChiLT, 0.07234, 1e-3);
  ExpectRel(*u.Unity, 0.3e6 / 1.7e6, 2e-3);
  EXPECT_TRUE(u.Markering.Kip);
  // Below M/M_cr = 0.04 (6.3.2.2(4)) lateral-torsional buckling is left out.
  u = Check(b, kvtest::Nmm, 0, 0.08e6, 0, [](double) { return 0.08e6; });
  ASSERT_TRUE(u.Unity);
  EXPECT_EQ(*u.KnikDerde, 0.0);
  EXPECT_FALSE(u.Markering.Kip);
}

TEST(UnityCheckEurocode3, BijlageAMetIngeklemdeEindenLeestDeDoorbuiging) {
  // Fixed ends under uniform load q = 19.2 N/mm: end moments −40 kNm, +20 kNm in the
  // middle, δ_max = qL⁴/(384EI) = 1.781 mm. Table A.2: π²EIδ/(L²|M|) = 12π²/384 = 0.3084,
  // C_my,0 = 1 − 0.6916·200/6927.5 = 0.98003; the bar twists (λ̄_0 = 1.13), so at the end
  // (M = 40 kNm, ε_y = 1.9318, a_LT = 0.99759): C_my = 0.98003 + 0.01997·0.5809 = 0.99163.
  auto b = IPE300();
  b.m.KnikEnKip2D.InteractieFactorMethode = 1;
  const auto kv = Lijn(b.m, 5000, [](double x) { return 240e6 * (x - x * x) - 40e6; });
  const auto vorm = BepaalMomentenlijnVorm2D(200, kv.MomentVerdeling, b.m.Eenheden);
  EXPECT_FALSE(UnityCheckEurocode3(b.m, kv, vorm, -40e6, -200e3, 0).Unity);
  TKrachtsverdeling d(201);
  const double dmax = 19.2 * std::pow(5000.0, 4) / (384 * 210000 * 8356e4);
  for (int i = 0; i <= 200; ++i) {
    const double x = i / 200.0;
    d[static_cast<std::size_t>(i)] = 16 * dmax * x * x * (1 - x) * (1 - x);
  }
  const auto u = UnityCheckEurocode3(b.m, kv, vorm, -40e6, -200e3, 0, &d);
  ASSERT_TRUE(u.Unity);
  ExpectRel(u.Knik.Cmy, 0.99163, 1e-4);
}

}  // namespace

}  // namespace unitycheckeurocode3_test
