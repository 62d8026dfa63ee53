// The Eurocode 3 check of a 3D steel bar at a point against hand calculations to
// EN 1993-1-1: an IPE 300 of 5.0 m in S235 (A 5381 mm², I_y 8356 cm⁴, I_z 603.8 cm⁴,
// W_el,y 557.1 cm³, W_pl,y 628.4 cm³, W_el,z 80.5 cm³, W_pl,z 125.2 cm³, I_t 20.12 cm⁴,
// I_w 125.9·10⁹ mm⁶; E = 210000, G = E/2.6, γM0 = γM1 = 1.0), pinned with fork supports.
// Member values by hand: λ̄_y = 0.4272, χ_y = 0.9455, N_b,y,Rd = 1195.6 kN; λ̄_z = 1.5894,
// χ_z = 0.3113, N_b,z,Rd = 393.7 kN; M_cr = 115.6 kNm, λ̄_LT = 1.1303, χ_LT = 0.620,
// M_b,Rd = 91.6 kNm.
#include "results3d/ec3controle3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/opnameshell.h"
#include "eigenanalysis/kritiekefactoren3d.h"
#include "model/model.h"
#include "results3d/krachtsverdeling3d.h"
#include "solver3d/berekening3d.h"
#include "stability/knikfactor3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace ec3controle3d_test {

namespace {

constexpr double E = 210000, fy = 235;
const double alfaY = 628.4 / 557.1, alfaZ = 125.22 / 80.504;

EC3Staaf3D IPE300(double L = 5000) {
  EC3Staaf3D s;
  s.Sectie.Soort = SectieSoortEC3::IofH;
  s.Sectie.b = 150, s.Sectie.h = 300, s.Sectie.tw = 7.1, s.Sectie.tf = 10.7, s.Sectie.r = 15;
  s.E = E, s.G = E / 2.6;
  s.A = 5381, s.Iy = 8356e4, s.Iz = 603.8e4, s.It = 20.12e4, s.Iw = 0.1259e12;
  s.AlfaY = alfaY, s.AlfaZ = alfaZ;
  s.W = {557.1e3, 557.1e3, 80.504e3, 80.504e3, 0};
  s.ft = s.fy = fy;
  s.L = L;
  return s;
}

/// Lines of 4 divisions with a uniform M_y and M_z [N·mm].
EC3Lijnen3D Uniform(double My, double Mz) {
  EC3Lijnen3D l;
  l.My.assign(5, My), l.Mz.assign(5, Mz);
  l.MmaxY = std::fabs(My), l.MmaxZ = std::fabs(Mz);
  return l;
}

EC3Opties3D Knik(int methode = 2) {
  EC3Opties3D o;
  o.Stabiliteit = true;
  o.InteractieMethode = methode;
  return o;
}

EC3Uitkomst3D Check(const EC3Staaf3D& s, const EC3Krachten3D& k, const EC3Opties3D& o = {},
                    const EC3TorsieSpanningen3D& t = {}) {
  return UnityCheckEurocode3Staaf3D(s, k, t, Uniform(k.My, k.Mz), 2, o);
}

TEST(Eurocode3Staaf3D, DoorsnedeGevallen) {
  // N = +100 kN on A = 1000 mm²: 100e3/(1000·235) = 0.4255, cause 2. M_y at 60 % and M_z at
  // 50 % of their plastic resistances add to 1.10, cause 1. V_z = 200 kN on the IPE web:
  // A_v = 5381 − 2·150·10.7 + (7.1 + 30)·10.7 = 2568.0 mm², V_pl,Rd = 348.41 kN: 0.5740,
  // cause 3. No force at all: 0, cause 1.
  EC3Staaf3D klein = IPE300();
  klein.A = 1000;
  const double MplY = alfaY * 557.1e3 * fy, MplZ = alfaZ * 80.504e3 * fy;
  struct Geval {
    const char* naam;
    EC3Staaf3D s;
    EC3Krachten3D k;
    double unity;
    int code, krachtgeval;
  };
  const Geval gevallen[] = {
      {"tension", klein, {100e3, 0, 0, 0, 0, 0}, 0.425532, 2, 2},
      {"biaxial bending", IPE300(), {0, 0, 0.6 * MplY, -0.5 * MplZ, 0, 0}, 1.1, 1, 13},
      {"shear z", IPE300(), {0, 0, 0, 0, 0, -200e3}, 0.57403, 3, 6},
      {"nothing", IPE300(), {0, 0, 0, 0, 0, 0}, 0, 1, 1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const EC3Uitkomst3D u = Check(g.s, g.k);
    ASSERT_TRUE(u.Unity);
    ExpectRel(*u.Unity, g.unity, 1e-4);
    EXPECT_EQ(u.Code, g.code);
    EXPECT_EQ(u.Krachtgeval, g.krachtgeval);
  }
  // No member check at a point without forces, whatever the switches.
  EXPECT_FALSE(Check(IPE300(), {}, Knik()).StabiliteitGetoetst);
}

TEST(Eurocode3Staaf3D, KrachtPreciesOpDeTolerantieIsHetGecombineerdeGeval) {
  // M_y of 1e-12 times N is neither present nor absent: the point leaves the single cases.
  EXPECT_EQ(Check(IPE300(), {-100e3, 0, 1e-12 * 100e3, 0, 0, 0}).Krachtgeval, 13);
  EXPECT_EQ(Check(IPE300(), {-100e3, 0, 0.5e-7, 0, 0, 0}).Krachtgeval, 3);
  // Torsion with a shear force is case 11 or 12 only with the other forces exactly 0.
  EXPECT_EQ(Check(IPE300(), {0, 1e6, 0, 0, 0, 1e3}).Krachtgeval, 11);
  EXPECT_EQ(Check(IPE300(), {1e-9, 1e6, 0, 0, 0, 1e3}).Krachtgeval, 13);
  EXPECT_EQ(Check(IPE300(), {0, 1e6, 0, 0, 1e3, 0}).Krachtgeval, 12);
  EXPECT_EQ(Check(IPE300(), {0, 1e6, 0, 0, 1e3, 1e-9}).Krachtgeval, 13);
  // Case 11 reduces the web's V_pl,Rd = 348.42 kN by the web's St. Venant stress (50 N/mm²:
  // √(1 − 50/(1.25·135.68)) = 0.8398), the combined case by the flange's (100: 0.6406).
  EC3TorsieSpanningen3D t;
  t.TauSvFlens = 100, t.TauSvLijf = 50;
  const double tauR = 235 / std::sqrt(3.0), VplRd = 2567.97 * tauR;
  ExpectRel(Check(IPE300(), {0, 1e6, 0, 0, 0, 100e3}, {}, t).U[3],
            100e3 / (VplRd * std::sqrt(1 - 50 / (1.25 * tauR))), 1e-5);
  ExpectRel(Check(IPE300(), {1e-9, 1e6, 0, 0, 0, 100e3}, {}, t).U[3],
            100e3 / (VplRd * std::sqrt(1 - 100 / (1.25 * tauR))), 1e-5);
}

TEST(Eurocode3Staaf3D, TorsieVoorbijDeSchuifsterkteFaaltNooitNaN) {
  // τ_sv,f = 150 N/mm² is beyond 235/√3 = 135.7: U5 = √3·150/235 = 1.1056. With M_y = 20 kNm
  // and a small normal force the flange edge by von Mises: √((20e6/628.4e3)² + 3·150²)/235
  // = 1.1138 governs, cause 1.
  EC3TorsieSpanningen3D t;
  t.TauSvFlens = 150, t.TauSvLijf = 100;
  const EC3Uitkomst3D u = Check(IPE300(), {-50e3, 5e6, 20e6, 0, 0, 30e3}, {}, t);
  ASSERT_TRUE(u.Unity);
  ExpectRel(u.U[5], std::sqrt(3.0) * 150 / 235, 1e-9);
  ExpectRel(*u.Unity, std::sqrt(std::pow(20e6 / (alfaY * 557.1e3), 2) + 3 * 150.0 * 150) / 235, 1e-9);
  EXPECT_EQ(u.Code, 1);
  // Torsion alone: the flange shear governs under its own code.
  const EC3Uitkomst3D a = Check(IPE300(), {0, 5e6, 0, 0, 0, 0}, {}, t);
  ExpectRel(*a.Unity, std::sqrt(3.0) * 150 / 235, 1e-9);
  EXPECT_EQ(a.Code, 5);

  // σ_w = 100 and τ_sv,f = 80: each passes alone (U5 = 0.590, U7 = 0.426), but
  // (235 − 100)² − 3·80² < 0: the reduced moment resistance under N = 600 kN has vanished.
  EXPECT_EQ(GereduceerdeVloeiSpanning(235, 100, 80), 0);
  EXPECT_EQ(GereduceerdeVloeiSpanning(235, 300, 0), 0);  // a warping stress beyond f
  ExpectRel(GereduceerdeVloeiSpanning(235, 35, 40), std::sqrt(200.0 * 200 - 3 * 1600), 1e-12);
  EC3TorsieSpanningen3D w;
  w.TauSvFlens = 80, w.SigmaW = 100;
  const EC3Uitkomst3D v = Check(IPE300(), {-600e3, 5e6, 20e6, 0, 0, 0}, {}, w);
  ASSERT_TRUE(v.Unity);
  EXPECT_EQ(*v.Unity, 1000);
  EXPECT_EQ(v.Code, 1);
  ExpectRel(v.U[7], 100.0 / 235, 1e-12);  // the warping normal stress under its own code
}

TEST(Eurocode3Staaf3D, KokerOnderDrukEnTweeMomenten) {
  // A tube b × h = 100 × 200, t = 8 (A = 4544 mm², class 1 about both axes) under N = 400 kN:
  // n = 400e3/(4544·235) = 0.37459; about y a_w = (A − 2·b·t)/A = 0.648, taken as 0.5:
  // M_N,y = (1 − n)/0.75 = 0.83388·M_pl,y; about z a_f = (A − 2·h·t)/A = 0.29577:
  // M_N,z = (1 − n)/(1 − 0.14789) = 0.73396·M_pl,z. With W_pl,y = 300e3, W_pl,z = 200e3,
  // M_y = 20 kNm and M_z = 10 kNm: 0.34021 + 0.28988 = 0.63009, cause 1.
  EC3Staaf3D s = IPE300();
  s.Sectie = SectieEC3{};
  s.Sectie.Soort = SectieSoortEC3::RechthoekigHol;
  s.Sectie.b = 100, s.Sectie.h = 200, s.Sectie.t = 8;
  s.A = 4544, s.AlfaY = s.AlfaZ = 1;
  s.W = {300e3, 300e3, 200e3, 200e3, 250e3};
  const EC3Uitkomst3D u = Check(s, {-400e3, 0, 20e6, 10e6, 0, 0});
  EXPECT_EQ(u.KlasseY, 1);
  EXPECT_EQ(u.KlasseZ, 1);
  ASSERT_TRUE(u.Unity);
  ExpectRel(*u.Unity, 0.63009, 1e-4);
  EXPECT_EQ(u.Code, 1);
}

TEST(Eurocode3Staaf3D, UProfielMetWelvingOmDeZwakkeAs) {
  // A channel b × h = 80 × 200, tw = 6, tf = 10 (A = 2680 mm², class 1) under N = 400 kN
  // with torsion and M_z = 2 kNm: n = 0.6351 > a = (A − 2·b·tf)/A = 0.4030, so
  // M_N,z = (1 − ((n − a)/(1 − a))²)·f_red·W = 0.84883·f_red·W. At the W_z,above edge
  // (20e3) σ_w2 is taken twice: f_red = √((235 − 2·30)² − 3·(20 + 10)²) = 167.108,
  // u = 2e6/(0.84883·167.108·20e3) = 0.70496; at the other edge (40e3) with σ_w1 and τ_sv,f:
  // √(225² − 3·20²) = 222.317, u = 0.26496. U7 = 30/235 for the warping normal stress.
  EC3Staaf3D s = IPE300();
  s.Sectie = SectieEC3{};
  s.Sectie.Soort = SectieSoortEC3::UVormig;
  s.Sectie.b = 80, s.Sectie.h = 200, s.Sectie.tw = 6, s.Sectie.tf = 10;
  s.A = 2680, s.AlfaY = s.AlfaZ = 1;
  s.W = {200e3, 200e3, 20e3, 40e3, 0};
  EC3TorsieSpanningen3D t;
  t.TauSvFlens = 20, t.TauW1 = 5, t.TauW2 = 10, t.SigmaW1 = 10, t.SigmaW2 = 30;
  const EC3Uitkomst3D u = Check(s, {-400e3, 1e6, 0, 2e6, 0, 0}, {}, t);
  ASSERT_TRUE(u.Unity);
  EXPECT_EQ(u.KlasseZ, 1);
  ExpectRel(*u.Unity, 0.70496, 1e-4);
  EXPECT_EQ(u.Code, 1);
  ExpectRel(u.U[7], 30.0 / 235, 1e-12);
}

TEST(Eurocode3Staaf3D, KlassenOmBeideAssen) {
  // A welded I of h = 400, tf = 10, r = 0 (c = 380) in pure bending about y: the web is
  // class 1 up to c/tw = 72ε (ε = 1 at 235, 0.8136 at 355: 58.58), class 2 up to 83ε;
  // about z the web carries no normal force (class 1) and the flange outstand
  // (b − tw)/2/tf decides, class 4 beyond 14ε.
  struct Geval {
    double tw, b, f;
    int klY, klZ;
  };
  const Geval gevallen[] = {
      {380.0 / 72, 150, 235, 1, 1},  {380.0 / 73, 150, 235, 2, 1}, {380.0 / 58.5, 150, 355, 1, 1},
      {380.0 / 59, 150, 355, 2, 1},  {380.0 / 72, 300, 235, 4, 4},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tw);
    EC3Staaf3D s = IPE300();
    s.Sectie.Gewalst = false;
    s.Sectie.h = 400, s.Sectie.tf = 10, s.Sectie.r = 0, s.Sectie.tw = g.tw, s.Sectie.b = g.b;
    s.ft = s.fy = g.f;
    for (const double my : {50e6, -50e6}) {  // sagging or hogging: the same web in bending
      const EC3Uitkomst3D u = Check(s, {0, 0, my, 0, 0, 0});
      EXPECT_EQ(u.KlasseY, g.klY) << my;
      EXPECT_EQ(u.KlasseZ, g.klZ) << my;
    }
  }
}

TEST(Eurocode3Staaf3D, IPE300DrukEnBuigingBijlageB) {
  // N = 200 kN with a uniform 40 kNm about y: (6.61) 0.621 and (6.62) 0.915 (k_yy = 1.038,
  // k_zy = 0.932); the z check governs.
  const EC3Uitkomst3D u = Check(IPE300(), {-200e3, 0, 40e6, 0, 0, 0}, Knik(2));
  ASSERT_TRUE(u.Unity);
  ExpectRel(u.Knik.NbyRd, 1195.6e3, 2e-4);
  ExpectRel(u.Knik.NbzRd, 393.7e3, 2e-4);
  ExpectRel(u.Knik.MbRd, 91.6e6, 1e-3);
  ExpectRel(u.S[0], 0.621, 1e-3);
  ExpectRel(u.S[1], 0.915, 1e-3);
  ExpectRel(*u.Unity, u.S[1], 1e-12);
  EXPECT_EQ(u.KnikKip, (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(u.Code, 1);  // the cause stays that of the cross-section
  EXPECT_EQ(u.KnikLengteVerhouding, (std::array<double, 2>{1, 1}));
}

TEST(Eurocode3Staaf3D, IPE300DrukEnBuigingBijlageA) {
  // Annex A by hand (k_yy = 1.5485, k_zy = 0.7893): (6.61) 200/1195.6 + 1.5485·40/91.6 =
  // 0.8435, (6.62) 200/393.7 + 0.7893·40/91.6 = 0.8527.
  const EC3Uitkomst3D u = Check(IPE300(), {-200e3, 0, 40e6, 0, 0, 0}, Knik(1));
  ASSERT_TRUE(u.Unity);
  ExpectRel(u.Knik.kyy, 1.5485, 5e-4);
  ExpectRel(u.Knik.kzy, 0.7893, 5e-4);
  ExpectRel(u.S[0], 0.8435, 1e-3);
  ExpectRel(u.S[1], 0.8527, 1e-3);
  // Neither Annex A nor B: no number, a message.
  const EC3Uitkomst3D g = Check(IPE300(), {-200e3, 0, 40e6, 0, 0, 0}, Knik(0));
  EXPECT_FALSE(g.Unity);
  EXPECT_FALSE(g.Fout.empty());
}

TEST(Eurocode3Staaf3D, DrukZonderMomentKnikEnTorsieknik) {
  // N = 200 kN, no moment along the bar: about y N/N_cr,y = 200/6927.5 = 0.029 < 0.04, no
  // buckling check; about z 200/393.7 = 0.5080.
  const EC3Uitkomst3D u = Check(IPE300(), {-200e3, 0, 0, 0, 0, 0}, Knik());
  EXPECT_EQ(u.S[0], 0);
  const EC3Uitkomst3D u3 = Check(IPE300(), {-300e3, 0, 0, 0, 0, 0}, Knik());
  ExpectRel(u3.S[0], 300 / 1195.6, 2e-4);  // 300/6927.5 = 0.043
  ExpectRel(u.S[1], 0.50804, 2e-4);
  EXPECT_EQ(u.KnikKip[1], true);
  // A stocky strut of 0.5 m: both flexural values exempted (λ̄_z = 0.159 ≤ 0.2); S4 is
  // |N|/(A·f_y/γM1) = 0.15817, equal to the cross-section value, which stays, no mark;
  // torsional buckling is then the largest member value.
  const EC3Uitkomst3D k = Check(IPE300(500), {-200e3, 0, 0, 0, 0, 0}, Knik());
  EXPECT_EQ(k.S[0], 0);
  EXPECT_EQ(k.S[1], 0);
  ExpectRel(k.S[3], 200e3 / (5381 * 235.0), 1e-12);
  ExpectRel(*k.Unity, k.UnityDoorsnede, 1e-12);
  EXPECT_EQ(k.KnikKip, (std::array<bool, 4>{}));
  EXPECT_TRUE(k.TorsieKnikMaatgevend);
  // With torsional buckling included a bar of 2 m without warping stiffness buckles by
  // torsion: N_cr,T = G·I_t·A/(I_y + I_z) = 970 kN, below N_cr,z = 3129 kN; curve b.
  EC3Opties3D t = Knik();
  t.TorsieKnik = true;
  EC3Staaf3D zwak = IPE300(2000);
  zwak.Iw = 0, zwak.It = 2e5;
  const EC3Uitkomst3D tk = Check(zwak, {-200e3, 0, 0, 0, 0, 0}, t);
  const double NcrT = E / 2.6 * 2e5 * 5381 / (8356e4 + 603.8e4);
  ExpectRel(tk.Knik.NcrT, NcrT, 1e-9);
  const double lT = std::sqrt(5381 * 235.0 / NcrT);
  const double phi = 0.5 * (1 + 0.34 * (lT - 0.2) + lT * lT);
  ExpectRel(tk.S[3], 200e3 / (5381 * 235.0 / (phi + std::sqrt(phi * phi - lT * lT))), 1e-9);
  EXPECT_TRUE(tk.TorsieKnikMaatgevend);
}

TEST(Eurocode3Staaf3D, BuigingOmBeideAssenZonderDruk) {
  // u_LT = 0.6 (M_y = 0.6·91.6 kNm) and u_Mz = 0.5 (M_z = 0.5·W_pl,z·f_y): the member value
  // is their sum 1.1 (6.3.3 with N = 0), above the cross-section 0.372 + 0.5; no mark.
  const double MbRd = 91.6e6, MzRd = alfaZ * 80.504e3 * fy;
  const EC3Uitkomst3D u = Check(IPE300(), {0, 0, 0.6 * MbRd, 0.5 * MzRd, 0, 0}, Knik());
  ASSERT_TRUE(u.Unity);
  ExpectRel(*u.Unity, 1.1, 1e-3);
  ExpectRel(u.UnityDoorsnede, 0.6 * MbRd / (alfaY * 557.1e3 * fy) + 0.5, 1e-3);
  EXPECT_EQ(u.KnikKip, (std::array<bool, 4>{}));
  // A short beam is exempt from lateral-torsional buckling (M_y ≤ 0.16·M_cr or λ̄_LT ≤ 0.4):
  // χ_LT = 1, u = M_y/(W_pl,y·f_y/γM1).
  const EC3Uitkomst3D k = Check(IPE300(1000), {0, 0, 40e6, 0, 0, 0}, Knik());
  ExpectRel(k.S[3], 40e6 / (alfaY * 557.1e3 * fy), 1e-9);
}

TEST(Eurocode3Staaf3D, AlgemeneMethode) {
  // α_cr = 2.5 and N = 200 kN alone: λ̄ = √(1264.5/200/2.5) = 1.5903; curve a about y
  // χ = 0.33678, curve b about z χ = 0.31103: S1 = 0.46963, S2 = 0.50851 (A·f_y/γM1, once).
  EC3Opties3D o = Knik();
  o.AlgemeneMethode = true;
  o.AlfaCr = 2.5;
  const EC3Uitkomst3D u = Check(IPE300(), {-200e3, 0, 0, 0, 0, 0}, o);
  ExpectRel(u.S[0], 0.46963, 1e-4);
  ExpectRel(u.S[1], 0.50851, 1e-4);
  EXPECT_FALSE(u.KnikLengteVerhouding);
  // No α_cr known for the case: no member check, the cross-section value stays.
  o.AlfaCr = -1;
  const EC3Uitkomst3D g = Check(IPE300(), {-200e3, 0, 0, 0, 0, 0}, o);
  EXPECT_TRUE(g.GeenAlfaCr);
  EXPECT_FALSE(g.StabiliteitGetoetst);
  ExpectRel(*g.Unity, 200e3 / (5381 * 235.0), 1e-12);
}

TEST(Eurocode3Staaf3D, AlgemeneMethodeNietBijBuigingOmBeideAssen) {
  // EN 1993-1-1 6.3.4(1) covers compression with bending in one plane. With M_z beside M_y
  // two in-plane checks would each leave the other moment out: the point is not checked,
  // with the message, rather than given a number on the unsafe side. Bending about one
  // axis (either) keeps its number.
  EC3Opties3D o = Knik();
  o.AlgemeneMethode = true;
  o.AlfaCr = 2.5;
  for (const double my : {20e6, -20e6})
    for (const double mz : {5e6, -5e6}) {
      SCOPED_TRACE(std::to_string(my) + " " + std::to_string(mz));
      const EC3Uitkomst3D beide = Check(IPE300(), {-200e3, 0, my, mz, 0, 0}, o);
      EXPECT_FALSE(beide.Unity);
      EXPECT_NE(beide.Fout.find("6.3.4"), std::string::npos);
      EXPECT_NE(beide.Fout.find("both axes"), std::string::npos);
    }
  for (const EC3Krachten3D& k : {EC3Krachten3D{-200e3, 0, 20e6, 0, 0, 0}, EC3Krachten3D{-200e3, 0, 0, 5e6, 0, 0}}) {
    const EC3Uitkomst3D een = Check(IPE300(), k, o);
    ASSERT_TRUE(een.Unity) << een.Fout;
    EXPECT_GT(*een.Unity, 0.50851);  // above N alone (the test above): the moment counts
  }
  // The classic method checks the same point by 6.61 and 6.62.
  const EC3Uitkomst3D klassiek = Check(IPE300(), {-200e3, 0, 20e6, 5e6, 0, 0}, Knik());
  ASSERT_TRUE(klassiek.Unity) << klassiek.Fout;
}

TEST(Eurocode3Staaf3D, OntbrekendeDoorsnedeGeeftGeenGetal) {
  EC3Staaf3D s = IPE300();
  s.A = 0;
  const EC3Uitkomst3D u = Check(s, {-200e3, 0, 40e6, 0, 0, 0}, Knik());
  EXPECT_FALSE(u.Unity);
  EXPECT_FALSE(u.Fout.empty());
  // Nor can a member check without buckling lengths.
  s = IPE300();
  s.BetaZ = 0;
  const EC3Uitkomst3D b = Check(s, {-200e3, 0, 40e6, 0, 0, 0}, Knik());
  EXPECT_FALSE(b.Unity);
  EXPECT_FALSE(b.Fout.empty());
  // Torsion on a tube without a torsion modulus cannot be checked.
  EC3Staaf3D buis = IPE300();
  buis.Sectie.Soort = SectieSoortEC3::RechthoekigHol;
  buis.Sectie.t = 10;
  EXPECT_FALSE(Check(buis, {0, 1e6, 0, 0, 0, 0}).Unity);
}

/// A simply supported IPE 300 of 5 m along X in kN and m under q = 10 kN/m along local z
/// in base case 1, combination 1 = 1.35 × case 1.
struct Ligger {
  kvtest3d::ModelBouwer3D b{1};
  Resultaten3D r;
  Ligger() {
    b.m.Eenheden = {1, 1};
    const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(5, 0, 0);
    b.Staaf(n1, n2, 2.1e8, 2.1e8 / 2.6, 5381e-6, 20.12e-8, 8356e-8, 603.8e-8);
    b.m.StEig.SE[0][10] = 0.1259e-6;
    b.m.StEig.SE[0][11] = alfaY, b.m.StEig.SE[0][12] = alfaZ;
    b.m.StEig.WelvingZijde[0] = 'F';
    b.Oplegging(n1, {0, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
    b.Oplegging(n2, {kvtest3d::VRIJ, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
    b.VerdeeldeLast(1, 1, {0, 0, -10}, {0, 0, -10});
    b.Combinatie({1}, {1.35});
    b.m.StEig.WeerstandsMom3D = {{557.1e-6, 557.1e-6, 80.504e-6, 80.504e-6, 0}};
    b.m.StEig.MaxMinSpanningen3D = {{235, -235}};
    b.m.StEig.Gamma_M0 = b.m.StEig.Gamma_M1 = 1;
    b.m.StEig.EC3IofHDoorsnede = {true};
    b.m.StEig.EC3GewalstProfiel = {true};
    b.m.StEig.BreedteEC3IofHDoorsnede = {150}, b.m.StEig.HoogteEC3IofHDoorsnede = {300};
    b.m.StEig.DikteLijfEC3IofHDoorsnede = {7.1}, b.m.StEig.DikteFlensEC3IofHDoorsnede = {10.7};
    b.m.StEig.AfrondingEC3IofHDoorsnede = {15};
    b.m.SpanningsBerekening3D = true;
    b.m.SpanningsControleElastisch = false;
    OpnameShell shell;
    EXPECT_TRUE(BerekenConstructie3D(b.m, RekenOpties{}, shell, r));
  }
};

TEST(Eurocode3Controle3D, LiggerInHetModelEnDeAardbevingsCombinatie) {
  // Mid-span M_y = qL²/8 = 31.25 kNm: 31.25e6/(628.4e3·235) = 0.21162, cause 1, class 1.
  Ligger l;
  const int n = 4;
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(l.b.m, l.r, 1, BelastingKeuze3D::Basis(1), n);
  const Eurocode3Controle3D c(l.b.m, l.r);
  LopendePuntWaarden3D lopend;
  const PuntAntwoord3D a = BerekenWaardenInPunt(v, 2, 'B', 'A', PuntControleSoort::Eurocode3, c, lopend);
  ASSERT_TRUE(a.Unity) << a.Fout;
  ExpectRel(*a.Unity, 31.25e6 / (628.4e3 * 235), 1e-6);
  EXPECT_EQ(a.Code, 1);
  EXPECT_EQ(a.KlasseY, 1);
  ExpectRel(a.StaafLengteOmgerekend, 5000, 1e-12);
  ASSERT_EQ(lopend.KnikKipMaatgevend.size(), 5u);

  // With earthquake loading on, the combination is formed from its base case with the
  // member loads and its factor: 1.35 times the case's unity checks along the bar.
  l.b.m.Aardbeving.Ingeschakeld = true;
  l.b.m.Aardbeving.Belastinggeval = 2;
  const Krachtsverdeling3D vc = KrachtsverdelingStaaf3D(l.b.m, l.r, 1, BelastingKeuze3D::Combinatie(1), n);
  for (int i = 0; i <= n; ++i) {
    SCOPED_TRACE(i);
    const PuntAntwoord3D g = BerekenWaardenInPunt(v, i, 'B', 'A', PuntControleSoort::Eurocode3, c, lopend);
    const PuntAntwoord3D k = BerekenWaardenInPunt(vc, i, 'B', 'A', PuntControleSoort::Eurocode3, c, lopend);
    ASSERT_TRUE(g.Unity && k.Unity);
    ExpectRel(*k.Unity, 1.35 * *g.Unity, 1e-9);
  }
  // The earthquake case itself needs the modal results: not available, with a message.
  Krachtsverdeling3D ve = v;
  ve.Keuze = BelastingKeuze3D::Basis(2);
  const PuntAntwoord3D e = BerekenWaardenInPunt(ve, 2, 'B', 'A', PuntControleSoort::Eurocode3, c, lopend);
  EXPECT_FALSE(e.Unity);
  EXPECT_NE(e.Fout.find("earthquake"), std::string::npos);
}

TEST(Eurocode3Controle3D, AlgemeneMethodeMetDeKritiekeFactorVanHetModel) {
  // A pinned IPE 300 column of 5 m along X in eight bars under 200 kN: α_cr of the model is
  // Euler's N_cr,z/N = 500.56/200 = 2.503, so the general method's slenderness is λ̄_z and
  // the check about z equals the buckling-length check: 200/393.7 = 0.508, the z mark.
  kvtest3d::ModelBouwer3D b(1);
  b.m.Eenheden = {1, 1};
  constexpr int delen = 8;
  for (int j = 0; j <= delen; ++j) b.Knoop(5.0 * j / delen, 0, 0);
  TStEig& st = b.m.StEig;
  for (int j = 1; j <= delen; ++j) {
    b.Staaf(j, j + 1, 2.1e8, 2.1e8 / 2.6, 5381e-6, 20.12e-8, 8356e-8, 603.8e-8);
    st.SE.back()[10] = 0.1259e-6, st.SE.back()[11] = alfaY, st.SE.back()[12] = alfaZ;
    st.WelvingZijde.back() = 'F';
    st.WeerstandsMom3D.push_back({557.1e-6, 557.1e-6, 80.504e-6, 80.504e-6, 0});
    st.MaxMinSpanningen3D.push_back({235, -235});
    st.EC3IofHDoorsnede.push_back(true), st.EC3GewalstProfiel.push_back(true);
    st.BreedteEC3IofHDoorsnede.push_back(150), st.HoogteEC3IofHDoorsnede.push_back(300);
    st.DikteLijfEC3IofHDoorsnede.push_back(7.1), st.DikteFlensEC3IofHDoorsnede.push_back(10.7);
    st.AfrondingEC3IofHDoorsnede.push_back(15);
  }
  st.Gamma_M0 = st.Gamma_M1 = 1;
  b.Oplegging(1, {0, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.Oplegging(delen + 1, {kvtest3d::VRIJ, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.KnoopLast(1, delen + 1, {-200, 0, 0, 0, 0, 0});
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = false;
  b.m.KnikControleEC3 = true;
  b.m.KnikEigenwaardenBerekenen = true;
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, RekenOpties{}, shell, r));
  AlgemeneMethode a;
  ASSERT_FALSE(BepaalAlfaCrAlleGevallen(b.m, r, {}, shell, a));
  ASSERT_EQ(a.AlfaCr.size(), 1u);
  ExpectRel(a.AlfaCr[0], 500.562 / 200, 1e-3);
  const Eurocode3Controle3D c(b.m, r, a);
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 4, BelastingKeuze3D::Basis(1), 4);
  LopendePuntWaarden3D lopend;
  const PuntAntwoord3D p = BerekenWaardenInPunt(v, 2, 'A', 'A', PuntControleSoort::Eurocode3, c, lopend);
  ASSERT_TRUE(p.Unity) << p.Fout;
  ExpectRel(*p.Unity, 200 / 393.669, 2e-3);
  EXPECT_EQ(p.KnikKip, (std::array<bool, 4>{false, true, false, false}));
  EXPECT_FALSE(p.KnikLengteVerhouding);  // no buckling lengths in the general method
}

}  // namespace

}  // namespace ec3controle3d_test
