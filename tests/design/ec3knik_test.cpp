// Member buckling rules of Eurocode 3 against EN 1993-1-1 and hand calculations: χ of
// the buckling curves, the curve choice of Tables 6.2 and 6.5, the IPE 300 of 5 m (flexural
// buckling, M_cr with fork supports, χ_LT), C1 of the standard moment diagrams and k_c.
#include <gtest/gtest.h>

#include <cmath>

#include "design/staal/ec3knik.h"
#include "support/testhulp.h"

namespace {

SectieEC3 IofH(double b, double h, double tf, bool gewalst = true) {
  SectieEC3 s;
  s.Soort = SectieSoortEC3::IofH;
  s.b = b, s.h = h, s.tf = tf, s.tw = 10, s.Gewalst = gewalst;
  return s;
}

TEST(ReductieFactorKnik, KrommenBijSlankheidEen) {
  // EN 1993-1-1 Figure 6.4 / the tabulated χ at λ̄ = 1.0.
  struct Geval { KnikKrommeEC3 k; double chi; };
  const Geval gevallen[] = {{KnikKrommeEC3::A, 0.6656}, {KnikKrommeEC3::B, 0.5970},
                            {KnikKrommeEC3::C, 0.5399}, {KnikKrommeEC3::D, 0.4671}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(KrommeLetter(g.k));
    ExpectRel(ReductieFactorKnik(1.0, ImperfectieFactor(g.k)), g.chi, 1e-4);
  }
  // The plateau: no reduction up to λ̄ = 0.2.
  EXPECT_EQ(ReductieFactorKnik(0.2, 0.76), 1.0);
  EXPECT_EQ(ReductieFactorKnik(0.1, 0.76), 1.0);
}

TEST(BepaalKnikkromme, Tabel6_2) {
  struct Geval { const char* naam; SectieEC3 s; double fy; const char* y; const char* z; };
  SectieEC3 hol;
  hol.Soort = SectieSoortEC3::RechthoekigHol;
  SectieEC3 koud = hol;
  koud.WarmVervaardigd = false;
  SectieEC3 buisKoud;
  buisKoud.Soort = SectieSoortEC3::CirkelVormigHol;
  buisKoud.WarmVervaardigd = false;
  SectieEC3 u;
  u.Soort = SectieSoortEC3::UVormig;
  const Geval gevallen[] = {
      {"IPE 300", IofH(150, 300, 10.7), 235, "a", "b"},
      {"IPE 300 S460", IofH(150, 300, 10.7), 460, "ao", "ao"},
      {"IPE 300 S459.9", IofH(150, 300, 10.7), 459.9, "a", "b"},
      {"h/b > 1.2, t_f 50", IofH(300, 400, 50), 235, "b", "c"},
      {"h/b > 1.2, t_f 120", IofH(300, 400, 120), 235, "d", "d"},
      {"HEB 300 (h/b = 1)", IofH(300, 300, 19), 235, "b", "c"},
      {"h/b = 1.2 exactly", IofH(250, 300, 19), 235, "b", "c"},
      {"h/b = 1.2 exactly, S460", IofH(250, 300, 19), 460, "a", "a"},
      {"h/b = 2, t_f 40 exactly, S460", IofH(200, 400, 40), 460, "ao", "ao"},
      {"h/b ≤ 1.2, t_f 110", IofH(400, 400, 110), 235, "d", "d"},
      {"h/b ≤ 1.2, t_f 110, S460", IofH(400, 400, 110), 460, "c", "c"},
      {"welded t_f 40", IofH(200, 500, 40, false), 235, "b", "c"},
      {"welded t_f 41", IofH(200, 500, 41, false), 460, "c", "d"},
      {"hot-finished hollow", hol, 355, "a", "a"},
      {"hot-finished hollow S460", hol, 460, "ao", "ao"},
      {"cold-formed hollow", koud, 460, "c", "c"},
      {"cold-formed tube", buisKoud, 235, "c", "c"},
      {"channel", u, 235, "c", "c"},
      {"no kind", SectieEC3{}, 235, "c", "c"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(KrommeLetter(BepaalKnikkromme(g.s, g.fy, true)), g.y);
    EXPECT_EQ(KrommeLetter(BepaalKnikkromme(g.s, g.fy, false)), g.z);
  }
}

TEST(BepaalKipkromme, Tabel6_5) {
  EXPECT_EQ(KrommeLetter(BepaalKipkromme(IofH(150, 300, 10.7))), "b");   // h/b = 2 exactly
  EXPECT_EQ(KrommeLetter(BepaalKipkromme(IofH(149, 300, 10.7))), "c");
  EXPECT_EQ(KrommeLetter(BepaalKipkromme(IofH(150, 300, 10.7, false))), "c");
  EXPECT_EQ(KrommeLetter(BepaalKipkromme(IofH(149, 300, 10.7, false))), "d");
}

TEST(KnikEnKipEC3, IPE300Van5mInS235) {
  // IPE 300 (A 5381 mm², I_y 8356, I_z 603.8, I_t 20.12 cm⁴, I_w 0.1259 dm⁶,
  // W_pl,y 628.4 cm³), L = 5.0 m, pinned, E = 210000, G = E/2.6, γM1 = 1.0:
  // N_b,y,Rd = 1195.6 kN (curve a), N_b,z,Rd = 393.7 kN (curve b);
  // fork supports, uniform moment: M_cr = 115.6 kNm, λ̄_LT = 1.130, χ_LT = 0.620 (6.57,
  // curve b), M_b,Rd = 91.6 kNm.
  const double E = 210000, A = 5381, fy = 235, L = 5000;
  const SectieEC3 s = IofH(150, 300, 10.7);
  auto Nb = [&](double I, bool sterk) {
    const double l = std::sqrt(A * fy / KritiekeKnikKracht(E, I, L));
    return ReductieFactorKnik(l, ImperfectieFactor(BepaalKnikkromme(s, fy, sterk))) * A * fy;
  };
  ExpectRel(Nb(8356e4, true), 1195.6e3, 2e-4);
  ExpectRel(Nb(603.8e4, false), 393.7e3, 2e-4);

  const double Mcr = KritiekMomentMcr(MomentFactorC1({1, 1, 1, 1, 1}, 1), E, E / 2.6, 603.8e4, 20.12e4,
                                      0.1259e12, L);
  ExpectRel(Mcr, 115.6e6, 5e-4);
  const double lLT = std::sqrt(628.4e3 * fy / Mcr);
  const double chi = ReductieFactorKipGewalst(lLT, ImperfectieFactor(BepaalKipkromme(s)));
  ExpectRel(chi, 0.620, 1e-3);
  // k_c = 1 for a uniform moment, so f = 1 and χ_LT stays.
  const double kc = CorrectieFactorKc('A', 40, 40, 40);
  EXPECT_EQ(kc, 1.0);
  EXPECT_EQ(GemodificeerdeChiLT(chi, ModificatieFactorF(kc, lLT), lLT), chi);
  ExpectRel(chi * 628.4e3 * fy, 91.6e6, 1e-3);
}

TEST(MomentFactorC1, StandaardMomentenlijnen) {
  // Fork supports (k = 1), published C1: uniform 1.00, linear with ψ = 0 1.77, simply
  // supported under uniform load 1.13 (ECCS, NCCI SN003).
  ExpectRel(MomentFactorC1({1, 1, 1, 1, 1}, 1), 1.00, 1e-12);
  ExpectRel(MomentFactorC1({1, 0.75, 0.5, 0.25, 0}, 1), 1.77, 1e-2);
  ExpectRel(MomentFactorC1({0, 0.75, 1, 0.75, 0}, 1), 1.13, 1e-2);
  // The sign of the diagram does not matter; a zero diagram gives 1.
  ExpectRel(MomentFactorC1({0, -0.75, -1, -0.75, 0}, 1), MomentFactorC1({0, 0.75, 1, 0.75, 0}, 1), 1e-12);
  EXPECT_EQ(MomentFactorC1({0, 0, 0, 0, 0}, 0), 1.0);
}

TEST(CorrectieFactorKc, Tabel6_6) {
  struct Geval { const char* naam; char vorm; double M0, Mn, Mmax, kc; };
  const Geval gevallen[] = {
      {"uniform", 'A', 10, 10, 10, 1.0},
      {"uniform within 2.5 %", 'A', 10, 10.4, 10.4, 1.0},
      {"psi 0", 'A', 10, 0, 10, 1 / 1.33},
      {"psi -1", 'A', 10, -10, 10, 1 / 1.66},
      {"end moments 100 and -50: psi -0.5", 'A', 100, -50, 100, 1 / 1.495},
      {"distributed, both released", 'B', 0, 0.4, 10, 0.94},
      {"distributed, both restrained", 'C', -10, -10, 10, 0.90},
      {"distributed, one restrained", 'C', 0, -10, 10, 0.91},
      {"point load, both released", 'D', 0, 0, 10, 0.86},
      {"point load, both restrained", 'D', -5, -5, 5, 0.77},
      {"point load, one restrained", 'E', 0, -5, 8, 0.82}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ExpectRel(CorrectieFactorKc(g.vorm, g.M0, g.Mn, g.Mmax), g.kc, 5e-3);
  }
  // f = 1 − 0.5(1 − 0.94)(1 − 2(1.13 − 0.8)²) = 0.9765; χ/f capped at 1 and 1/λ̄².
  ExpectRel(ModificatieFactorF(0.94, 1.13), 0.97653, 1e-4);
  EXPECT_EQ(GemodificeerdeChiLT(0.99, 0.9, 0.5), 1.0);
  ExpectRel(GemodificeerdeChiLT(0.30, 0.9, 2.0), 0.25, 1e-12);
}

TEST(KritiekeKrachtTorsieBuig, DeKleinsteVanBeide) {
  ExpectRel(KritiekeKrachtTorsieBuig(500, 1600), 500, 1e-12);
  ExpectRel(KritiekeKrachtTorsieBuig(2000, 1600), 1600, 1e-12);
  EXPECT_EQ(KritiekeKrachtTorsieBuig(0, 1600), 0);
}

}  // namespace
