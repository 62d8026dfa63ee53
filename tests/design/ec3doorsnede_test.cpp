// Section data of Eurocode 3 against published tables and EN 1993-1-1 by hand: properties
// of rolled and hollow sections from their dimensions, the class limits of Table 5.2, the
// shear area of 6.2.6(3) and the reduced plastic moment of 6.2.9.1.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/staal/ec3doorsnede.h"
#include "support/testhulp.h"

namespace {

SectieEC3 IPE300() {
  SectieEC3 s;
  s.Soort = SectieSoortEC3::IofH;
  s.b = 150, s.h = 300, s.tw = 7.1, s.tf = 10.7, s.r = 15;
  return s;
}

TEST(DoorsnedeEigenschappenEC3, IPE300AlsDeProfieltabel) {
  // ArcelorMittal / Euronorm 19-57 tables: I_y 8356 cm⁴, I_z 603.8 cm⁴, I_t 20.12 cm⁴,
  // I_w 125.9·10³ cm⁶ (0.1259 dm⁶), W_pl,z 125.2 cm³, W_el,z 80.5 cm³.
  const auto d = DoorsnedeEigenschappenEC3(IPE300());
  ASSERT_TRUE(d);
  ExpectRel(d->Iy, 8356e4, 5e-4);
  ExpectRel(d->Iz, 603.8e4, 5e-4);
  ExpectRel(d->It, 20.12e4, 5e-4);
  ExpectRel(d->Iw, 0.1259e12, 5e-4);
  ExpectRel(d->Wplz, 125.2e3, 5e-4);
  ExpectRel(d->Welz, 80.5e3, 1e-3);
}

TEST(DoorsnedeEigenschappenEC3, KoudGevormdeKokerAlsDeProfieltabel) {
  // Cold-formed RHS 200 × 100 × 10 (EN 10219-2, outer radius 2.5t = 25 mm, inner 15 mm):
  // I_y 2440 cm⁴, I_z 818 cm⁴. An inner arc centred r further in would give I_y 2601 cm⁴.
  const auto d = DoorsnedeEigenschappenRechthoekigHol(100, 200, 10, 15);
  ExpectRel(d.Iy, 2440e4, 3e-3);
  ExpectRel(d.Iz, 818e4, 3e-3);
  EXPECT_EQ(d.Iw, 0);
  // A square tube is the same about both axes.
  const auto q = DoorsnedeEigenschappenRechthoekigHol(150, 150, 8, 12);
  ExpectRel(q.Iy, q.Iz, 1e-12);
  ExpectRel(q.Welz, q.Iz / 75, 1e-12);
}

TEST(DoorsnedeEigenschappenEC3, GeenEigenschappenVoorBuisOfGeenSoort) {
  SectieEC3 s;
  EXPECT_FALSE(DoorsnedeEigenschappenEC3(s));
  s.Soort = SectieSoortEC3::CirkelVormigHol;
  EXPECT_FALSE(DoorsnedeEigenschappenEC3(s));
}

TEST(KlasseEC3, GrenzenVanTabel5_2BijEpsilonEen) {
  // f_y = 235: ε = 1 and the limits are the bare numbers of Table 5.2.
  struct Geval { const char* naam; int (*f)(double, double); double ct; int klasse; };
  const Geval gevallen[] = {
      {"buiging 72", KlasseInwendigDeelBuiging, 72, 1},   {"buiging 83", KlasseInwendigDeelBuiging, 83, 2},
      {"buiging 124", KlasseInwendigDeelBuiging, 124, 3}, {"buiging 125", KlasseInwendigDeelBuiging, 125, 4},
      {"druk 33", KlasseInwendigDeelDruk, 33, 1},          {"druk 38", KlasseInwendigDeelDruk, 38, 2},
      {"druk 42", KlasseInwendigDeelDruk, 42, 3},          {"druk 42.1", KlasseInwendigDeelDruk, 42.1, 4},
      {"flens 9", KlasseUitstekendDeel, 9, 1},             {"flens 10", KlasseUitstekendDeel, 10, 2},
      {"flens 14", KlasseUitstekendDeel, 14, 3},           {"flens 14.1", KlasseUitstekendDeel, 14.1, 4},
      {"buis 50", KlasseCirkelVormigHol, 50, 1},           {"buis 70", KlasseCirkelVormigHol, 70, 2},
      {"buis 90", KlasseCirkelVormigHol, 90, 3},           {"buis 91", KlasseCirkelVormigHol, 91, 4}};
  const double eps = EpsilonEC3(235);
  EXPECT_EQ(eps, 1.0);
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(g.f(g.ct, eps), g.klasse);
  }
  // Bending and compression: α > 0.5 and α ≤ 0.5 forms, ψ of class 3 (EN values).
  EXPECT_EQ(KlasseInwendigDeelBuigingEnDruk(396 / 12.0, 1, 1.0, 1), 1);      // 396/(13 − 1)
  EXPECT_EQ(KlasseInwendigDeelBuigingEnDruk(72.1, 1, 0.5, -1), 2);          // 41.5/0.5 = 83
  EXPECT_EQ(KlasseInwendigDeelBuigingEnDruk(83.1, 1, 0.5, -1), 3);          // ψ = −1: 124
  EXPECT_EQ(KlasseInwendigDeelBuigingEnDruk(124.1, 1, 0.5, -1), 4);
  EXPECT_EQ(KlasseInwendigDeelBuigingEnDruk(42.1, 1, 1.0, 1), 4);            // ψ = 1: 42
  EXPECT_EQ(KlasseInwendigDeelBuigingEnDruk(62 * 3 * std::sqrt(2.0) - 0.1, 1, 0.5, -2), 3);
}

TEST(KlasseEC3, IPE600InS355MetDrukEnBuigingIsKlasse3) {
  // IPE 600 (b 220, h 600, t_w 12, t_f 19, r 24), S355, N = −1314 kN, M = 300 kNm:
  // c = 514, c/t_w = 42.8; α = (1 + 1314000/(514·12·355))/2 = 0.80, class 2 limit
  // 456ε/(13α − 1) = 39.5 with ε = 0.8136: not class 1 or 2. Web ends: σ_N = −84.2,
  // bending ±97.8·514/600 = ±83.8 N/mm², ψ ≈ 0: class 3 limit 42ε/0.67 = 51.0.
  // (|N|/N_w = 0.6 as α would have given class 1: 396ε/6.8 = 47.4.)
  SectieEC3 s;
  s.Soort = SectieSoortEC3::IofH;
  s.b = 220, s.h = 600, s.tw = 12, s.tf = 19, s.r = 24;
  const double A = 15600, W = 3069e3, N = -1314e3, M = 300e6;
  ExpectRel(AlfaPlastisch(N, 514 * 12 * 355.0), 0.80, 1e-3);
  const PuntSpanningenEC3 sp{N / A, M / W, -M / W};
  EXPECT_EQ(DoorsnedeKlasseEC3(s, N, true, sp, 355, 1e-3), 3);
  // A large moment makes the web mostly bent: ψ far below 0 and class 3 at once by α.
  // Without moment the web is compressed alone: 42.8 above 42ε = 34.2: class 4.
  EXPECT_EQ(DoorsnedeKlasseEC3(s, N, false, {N / A, 0, 0}, 355, 1e-3), 4);
  // In tension the web is class 1 and the flange ((220 − 12 − 48)/2)/19 = 4.2 too.
  EXPECT_EQ(DoorsnedeKlasseEC3(s, -N, true, {-N / A, M / W, -M / W}, 355, 1e-3), 1);
}

TEST(KlasseEC3, LijfOmZwakkeAsDraagtAlleenDeNormaalkracht) {
  // A welded I 300 × 200 with a 4 mm web: c/t_w = (300 − 20)/4 = 70. About the weak axis
  // the web lies on the neutral axis: in compression 70 > 42: class 4; in tension or
  // in bending alone the flange (98/10 = 9.8 ≤ 10) decides: class 2.
  SectieEC3 s;
  s.Soort = SectieSoortEC3::IofH;
  s.SterkeAs = false;
  s.b = 200, s.h = 300, s.tw = 4, s.tf = 10, s.r = 0;
  EXPECT_EQ(DoorsnedeKlasseEC3(s, -1e5, true, {-10, 50, -50}, 235, 1e-3), 4);
  EXPECT_EQ(DoorsnedeKlasseEC3(s, 1e5, true, {10, 50, -50}, 235, 1e-3), 2);
  EXPECT_EQ(DoorsnedeKlasseEC3(s, 0, true, {0, 50, -50}, 235, 1e-3), 2);
}

TEST(KlasseEC3, UProfielEnKokerNaarTabel5_2) {
  // By hand to EN 1993-1-1 Table 5.2 (ε = √(235/f_y): 1, 0.8136 for S355, 0.7148 for S460).
  // Channel web c = h − 2t_f − 2r (internal part), flange c = b − t_w − r (outstand);
  // rectangular hollow webs c = h − 2t − 2r and flanges c = b − 2t − 2r (internal parts, the
  // flange taken in compression), b and h exchanged for the weak axis.
  // - UPE 200 (b 80, h 200, t_w 6, t_f 11, r 13): web 152/6 = 25.33, flange 61/11 = 5.55.
  //   S460 compression alone: 33ε = 23.6 < 25.33 ≤ 38ε = 27.2: class 2 (flange ≤ 9ε = 6.43).
  //   S355 compression with bending, N = −200 kN: α = (1 + 200000/(152·6·355))/2 = 0.809,
  //   class 1 up to 396ε/(13α − 1) = 33.9.
  // - Welded channel 100 × 400, t_w 5, t_f 8: web 384/5 = 76.8, flange 95/8 = 11.88. Bending
  //   alone: web 72 < 76.8 ≤ 83 (class 2), flange 10 < 11.88 ≤ 14 (class 3): class 3;
  //   compression alone: 76.8 > 42: class 4.
  // - Welded channel 75 × 300, t_w 4, t_f 10 (A = 2620 mm²): web 280/4 = 70, flange 71/10 = 7.1.
  //   N = −52.64 kN: α = (1 + 52640/(280·4·235))/2 = 0.6, class 2 limit 456/6.8 = 67.1 < 70;
  //   fibres ±100 N/mm²: web ends −20.09 ± 100·280/300, ψ = 73.24/−113.42 = −0.646, class 3
  //   limit 42/(0.67 + 0.33ψ) = 91.9: class 3.
  // - RHS 200 × 100 × 5, r 5: webs 180/5 = 36, flanges 80/5 = 16. Compression alone: S235
  //   33 < 36 ≤ 38: class 2; S355 36 > 42ε = 34.2: class 4. Bending alone about the strong
  //   axis: 36 ≤ 72, 16 ≤ 33: class 1; about the weak axis the webs are 80/5 = 16 and the
  //   compressed flange 180/5 = 36: class 2. A compression of 1 N with no moment and no
  //   tolerance: the compression limits, class 2.
  struct Geval {
    const char* naam;
    SectieSoortEC3 soort;
    bool sterk;
    double b, h, tw, tf, t, r;
    double fy, N;
    bool m;
    PuntSpanningenEC3 sp;
    double nul;
    int klasse;
  };
  using enum SectieSoortEC3;
  const Geval gevallen[] = {
      {"UPE 200 S460 compression", UVormig, true, 80, 200, 6, 11, 0, 13, 460, -200e3, false, {-67.6, 0, 0}, 1e-3, 2},
      {"UPE 200 S355 compression and bending", UVormig, true, 80, 200, 6, 11, 0, 13, 355, -200e3, true, {-67.6, 150, -150}, 1e-3, 1},
      {"UPE 200 S460 bending", UVormig, true, 80, 200, 6, 11, 0, 13, 460, 0, true, {0, 150, -150}, 1e-3, 1},
      {"channel 100x400 bending", UVormig, true, 100, 400, 5, 8, 0, 0, 235, 0, true, {0, 100, -100}, 1e-3, 3},
      {"channel 100x400 compression", UVormig, true, 100, 400, 5, 8, 0, 0, 235, -1e5, false, {-20, 0, 0}, 1e-3, 4},
      {"channel 75x300 compression and bending", UVormig, true, 75, 300, 4, 10, 0, 0, 235, -52640, true,
       {-52640 / 2620.0, 100, -100}, 1e-3, 3},
      {"RHS S235 compression", RechthoekigHol, true, 100, 200, 0, 0, 5, 5, 235, -3e5, false, {-100, 0, 0}, 1e-3, 2},
      {"RHS S355 compression", RechthoekigHol, true, 100, 200, 0, 0, 5, 5, 355, -3e5, false, {-100, 0, 0}, 1e-3, 4},
      {"RHS bending strong axis", RechthoekigHol, true, 100, 200, 0, 0, 5, 5, 235, 0, true, {0, 150, -150}, 1e-3, 1},
      {"RHS bending weak axis", RechthoekigHol, false, 100, 200, 0, 0, 5, 5, 235, 0, true, {0, 150, -150}, 1e-3, 2},
      {"RHS 1 N compression", RechthoekigHol, true, 100, 200, 0, 0, 5, 5, 235, -1, false, {0, 0, 0}, 0, 2}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SectieEC3 s;
    s.Soort = g.soort;
    s.SterkeAs = g.sterk;
    s.b = g.b, s.h = g.h, s.tw = g.tw, s.tf = g.tf, s.t = g.t, s.r = g.r;
    EXPECT_EQ(DoorsnedeKlasseEC3(s, g.N, g.m, g.sp, g.fy, g.nul), g.klasse);
  }
}

TEST(KlasseEC3, BuisNaarDiameterOpDikte) {
  SectieEC3 s;
  s.Soort = SectieSoortEC3::CirkelVormigHol;
  s.t = 2, s.b = s.h = 200;  // d/t = 100 > 90
  EXPECT_EQ(DoorsnedeKlasseEC3(s, -1, false, {}, 235, 0), 4);
  s.t = 5;  // d/t = 40 ≤ 50
  EXPECT_EQ(DoorsnedeKlasseEC3(s, -1, false, {}, 235, 0), 1);
}

TEST(AfschuifOppervlakEC3, NaarEN1993_6_2_6) {
  // IPE 300, A = 5381 mm²: A_v,z = 2568 mm² (table 25.68 cm²; at least h_w·t_w = 1978);
  // about the weak axis the flanges 2·150·10.7 = 3210 mm².
  SectieEC3 s = IPE300();
  ExpectRel(*AfschuifOppervlakEC3(s, 5381), 2568, 5e-4);
  s.SterkeAs = false;
  ExpectRel(*AfschuifOppervlakEC3(s, 5381), 3210, 1e-12);
  // A welded plate girder: the web alone, η·h_w·t_w = 960·12 (η = 1); rolled it would
  // take A − 2·b·t_f + t_w·t_f = 11760.
  SectieEC3 p;
  p.Soort = SectieSoortEC3::IofH;
  p.Gewalst = false;
  p.b = 200, p.h = 1000, p.tw = 12, p.tf = 20, p.r = 0;
  const double A = 2 * 200 * 20 + 960 * 12;
  ExpectRel(*AfschuifOppervlakEC3(p, A), 960 * 12, 1e-12);
  p.Gewalst = true;
  ExpectRel(*AfschuifOppervlakEC3(p, A), 11760, 1e-12);
  // Tube: 2A/π; rectangular hollow 200 × 100 bending about the strong axis: A·h/(b + h).
  SectieEC3 b;
  b.Soort = SectieSoortEC3::CirkelVormigHol;
  ExpectRel(*AfschuifOppervlakEC3(b, 1000), 2000 / std::numbers::pi, 1e-12);
  SectieEC3 k;
  k.Soort = SectieSoortEC3::RechthoekigHol;
  k.b = 100, k.h = 200, k.t = 10, k.r = 15;
  ExpectRel(*AfschuifOppervlakEC3(k, 5257), 5257 * 200 / 300.0, 1e-12);
  k.SterkeAs = false;
  ExpectRel(*AfschuifOppervlakEC3(k, 5257), 5257 * 100 / 300.0, 1e-12);
  EXPECT_FALSE(AfschuifOppervlakEC3(SectieEC3{}, 1000));
}

TEST(MomentReductieEC3, NaarEN1993_6_2_9_1) {
  // IPE 300, S235, γM0 = 1.1: f_y/γM0 = 213.6, N_pl,Rd = 1149.6 kN, a = 0.4035.
  const SectieEC3 s = IPE300();
  const double A = 5381, fyd = 235 / 1.1, Npl = A * fyd;
  // Below 0.25·N_pl,Rd = 287.4 kN and 0.5·h_w·t_w·f_y/γM0 = 211.3 kN: no reduction.
  EXPECT_EQ(MomentReductieEC3(s, A, -211e3, Npl, fyd), 1.0);
  // 300 kN: n = 0.2610 (with γM0), M_N/M_pl = (1 − n)/(1 − 0.5a) = 0.9258.
  ExpectRel(MomentReductieEC3(s, A, -300e3, Npl, fyd), (1 - 300e3 / Npl) / (1 - 0.5 * 2171.0 / 5381), 1e-12);
  ExpectRel(MomentReductieEC3(s, A, -300e3, Npl, fyd), 0.9258, 5e-4);
  // Weak axis: unreduced up to n = a, then 1 − ((n − a)/(1 − a))²: n = 0.7 gives 0.7528.
  SectieEC3 z = s;
  z.SterkeAs = false;
  EXPECT_EQ(MomentReductieEC3(z, A, 0.4 * Npl, Npl, fyd), 1.0);
  ExpectRel(MomentReductieEC3(z, A, 0.7 * Npl, Npl, fyd), 0.7528, 5e-4);
  // Rectangular hollow 200 × 100 × 10 (A 5257): a_w = (A − 2·100·10)/A = 0.6195 → 0.5;
  // n = 0.5: 0.5/0.75 = 0.6667. Solid rectangle 1 − n² = 0.75; tube 1 − n^1.7 = 0.6922.
  SectieEC3 k;
  k.Soort = SectieSoortEC3::RechthoekigHol;
  k.b = 100, k.h = 200, k.t = 10, k.r = 15;
  ExpectRel(MomentReductieEC3(k, 5257, 0.5 * 1e6, 1e6, 235), 2.0 / 3, 1e-12);
  SectieEC3 r;
  r.Soort = SectieSoortEC3::Rechthoekig;
  ExpectRel(MomentReductieEC3(r, 1, 0.5, 1, 1), 0.75, 1e-12);
  SectieEC3 c;
  c.Soort = SectieSoortEC3::CirkelVormigHol;
  ExpectRel(MomentReductieEC3(c, 1, 0.5, 1, 1), 0.6922, 5e-4);
  // At or above N_pl,Rd nothing is left.
  EXPECT_EQ(MomentReductieEC3(s, A, 1.01 * Npl, Npl, fyd), 0.0);
}

}  // namespace
