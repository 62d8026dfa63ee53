// Interaction factors of EN 1993-1-1 6.3.3 against hand calculations: Annex B (Tables B.1
// to B.3) and Annex A (Tables A.1, A.2) for an IPE 300 of 5 m in S235 with N = 200 kN and a
// uniform moment of 40 kNm (E = 210000, G = E/2.6, γM1 = 1.0).
#include <gtest/gtest.h>

#include <cmath>

#include "design/staal/ec3interactie.h"
#include "support/testhulp.h"

namespace {

// The member values of the IPE 300 (by hand): λ̄_y = 0.4272, χ_y = 0.9455,
// N_b,y,Rd = 1195.6 kN; λ̄_z = 1.5894, χ_z = 0.3113, N_b,z,Rd = 393.7 kN; M_b,Rd = 91.6 kNm.
constexpr double lambdaY = 0.42724, lambdaZ = 1.58941, NbY = 1195.58e3, NbZ = 393.669e3;

TEST(InteractieFactorenBijlageB, IPE300MetUniformMoment) {
  // C_m = 1 (ψ = 1); n_y = 0.1673, n_z = 0.5080.
  // k_yy = 1 + (0.4272 − 0.2)·0.1673 = 1.038 (below 1 + 0.8·0.1673);
  // k_zy = 1 − 0.1·1.589·0.508/0.75 = 0.892, at least 1 − 0.1·0.508/0.75 = 0.932.
  // 6.61: 0.1673 + 1.038·40/91.6 = 0.621; 6.62: 0.508 + 0.932·40/91.6 = 0.915.
  const double N = 200e3, M = 40e6, MbRd = 91.6e6;
  const double Cm = CmBijlageB('A', 40, 40, 40);
  EXPECT_EQ(Cm, 1.0);
  const auto k = InteractieFactorenBijlageB(1, Cm, Cm, lambdaY, lambdaZ, N / NbY, N / NbZ, true);
  ExpectRel(k.kyy, 1.038, 5e-4);
  ExpectRel(k.kzy, 0.932, 5e-4);
  ExpectRel(N / NbY + k.kyy * M / MbRd, 0.621, 1e-3);
  ExpectRel(N / NbZ + k.kzy * M / MbRd, 0.915, 1e-3);
  // Without the out-of-plane check there is no k_zy.
  EXPECT_EQ(InteractieFactorenBijlageB(1, Cm, Cm, lambdaY, lambdaZ, N / NbY, N / NbZ, false).kzy, 0);
}

TEST(InteractieFactorenBijlageB, KzyPerKlasseEnSlankheid) {
  // Table B.2 with C_mLT = 1 (C_mLT − 0.25 = 0.75) and n_z = 0.5:
  //   class 1, λ̄_z = 1.5: 1 − 0.1·1.5·0.5/0.75 = 0.9, at least 1 − 0.1·0.5/0.75 = 0.9333;
  //   class 1, λ̄_z = 0.3 (< 0.4): 0.6 + 0.3 = 0.9, at most 1 − 0.1·0.3·0.5/0.75 = 0.98;
  //   class 1, λ̄_z = 0.1: 0.7 (the bound does not act);
  //   class 3, λ̄_z = 1.5: 1 − 0.05·1.5·0.5/0.75 = 0.95, at least 1 − 0.05·0.5/0.75 = 0.9667.
  // Table B.1 class 3: k_yy = C_my(1 + 0.6·λ̄_y·n_y), λ̄_y = 0.5, n_y = 0.4: 1.12.
  ExpectRel(InteractieFactorenBijlageB(1, 1, 1, 0.5, 1.5, 0.4, 0.5, true).kzy, 0.93333, 1e-4);
  ExpectRel(InteractieFactorenBijlageB(2, 1, 1, 0.5, 0.3, 0.4, 0.5, true).kzy, 0.9, 1e-12);
  ExpectRel(InteractieFactorenBijlageB(1, 1, 1, 0.5, 0.1, 0.4, 0.5, true).kzy, 0.7, 1e-12);
  ExpectRel(InteractieFactorenBijlageB(3, 1, 1, 0.5, 1.5, 0.4, 0.5, true).kzy, 0.96667, 1e-4);
  ExpectRel(InteractieFactorenBijlageB(4, 1, 1, 0.5, 1.5, 0.4, 0.5, true).kyy, 1.12, 1e-12);
  // Class 1 k_yy at its cap C_my(1 + 0.8·n_y) for λ̄_y = 1.5: 1.32.
  ExpectRel(InteractieFactorenBijlageB(1, 1, 1, 1.5, 1.5, 0.4, 0.5, true).kyy, 1.32, 1e-12);
}

TEST(InteractieFactorenBijlageB, FactorenVanMz) {
  // Tables B.1, B.2 for M_z with n_z = 0.5:
  //   class 1, I: C_mz(1 + (2λ̄_z − 0.6)n_z), at most C_mz(1 + 1.4n_z); k_yz = 0.6·k_zz;
  //   class 1, other sections: C_mz(1 + (λ̄_z − 0.2)n_z), at most C_mz(1 + 0.8n_z);
  //   class 3: C_mz(1 + 0.6λ̄_z·n_z), at most C_mz(1 + 0.6n_z); k_yz = k_zz.
  struct Geval { const char* naam; int klasse; double Cmz, lambdaZ; bool IofH; double kzz, kyz; };
  const Geval gevallen[] = {{"class 1 I", 1, 1, 0.8, true, 1.5, 0.9},
                            {"class 1 I at its cap", 2, 1, 1.5, true, 1.7, 1.02},
                            {"class 1 tube", 1, 1, 0.8, false, 1.3, 0.78},
                            {"class 3", 3, 1, 0.8, true, 1.24, 1.24},
                            {"class 4 at its cap, C_mz 0.6", 4, 0.6, 2.0, false, 0.78, 0.78}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    InteractieFactorenEC3 k = InteractieFactorenBijlageB(1, 1, 1, 0.5, g.lambdaZ, 0.4, 0.5, true);
    const double kyy = k.kyy;
    InteractieFactorenBijlageBZ(k, g.klasse, g.Cmz, g.lambdaZ, 0.5, g.IofH);
    ExpectRel(k.kzz, g.kzz, 1e-12);
    ExpectRel(k.kyz, g.kyz, 1e-12);
    EXPECT_EQ(k.kyy, kyy);
  }
}

TEST(CmBijlageB, Tabel_B_3) {
  struct Geval { const char* naam; char vorm; double M0, Ms, Mn, Cm; };
  const Geval gevallen[] = {
      {"linear psi 1", 'A', 10, 10, 10, 1.0},
      {"linear psi 0", 'A', 10, 5, 0, 0.6},
      {"linear psi -1: 0.2 raised", 'A', 10, 0, -10, 0.4},
      {"simply supported, distributed", 'B', 0, 10, 0, 0.95},
      {"simply supported, point load", 'D', 0, 10, 0, 0.90},
      {"fixed ends, distributed: alpha_s = -0.5", 'B', -10, 5, -10, 0.5},
      {"fixed ends, point load: alpha_s = -1", 'D', -10, 10, -10, 0.8},
      {"alpha_s = 0.5", 'C', -10, -5, -10, 0.6},
      {"alpha_s < 0, psi < 0, distributed", 'B', -10, 5, 5, 0.55},
      {"alpha_s < 0, psi < 0, point load", 'E', -10, 5, 5, 0.5},
      {"alpha_h < 0, psi < 0: (1 + 2 psi) = 0", 'C', -5, 10, 2.5, 0.95},
      {"alpha_h = -0.5, psi = 1", 'D', -5, 10, -5, 0.85}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ExpectRel(CmBijlageB(g.vorm, g.M0, g.Ms, g.Mn), g.Cm, 1e-12);
  }
}

TEST(InteractieFactorenBijlageA, IPE300MetUniformMoment) {
  // Hand calculation by Tables A.1 and A.2 (b_LT = d_LT = 0):
  //   N_cr,y = 6927.5, N_cr,z = 500.56, N_cr,T = 1602.9 kN, N_cr,TF = N_cr,z;
  //   C_my,0 = 0.79 + 0.21 + 0.36·0.67·200/6927.5 = 1.00696;
  //   λ̄_0 = 1.1303 (M_cr,0 = 115.6 kNm) > 0.2·√1·(0.60046²)^¼ = 0.155: the bar twists;
  //   ε_y = (40e6/200e3)·5381/557.1e3 = 1.9318, a_LT = 1 − 20.12/8356 = 0.99759,
  //   C_my = 1.00292, C_mLT = C_my²·a_LT/√(0.60046·0.87523) = 1.38416;
  //   μ_y = 0.99838, μ_z = 0.68575; w_y = 628.4/557.1 = 1.1280, w_z = 1.5 (1.555 capped);
  //   λ̄_max = 1.5894, n_pl = 0.15817; C_yy = 0.92162, C_zy = 0.64614;
  //   k_yy = 1.00292·1.38416·0.99838/0.97113/0.92162 = 1.5485;
  //   k_zy = 1.00292·1.38416·0.68575/0.97113/0.64614·0.6·√(1.128/1.5) = 0.7893.
  InvoerBijlageA a;
  a.Klasse = 1;
  a.N = 200e3, a.M = 40e6;
  a.Cmy0 = *Cmy0BijlageA('A', 40, 40, 40, 200e3 / 6927.515e3, std::nullopt);
  ExpectRel(a.Cmy0, 1.006964, 1e-6);
  a.NcrY = 6927.515e3, a.NcrZ = 500.562e3, a.NcrT = 1602.909e3;
  a.ChiY = 0.945470, a.ChiZ = 0.311315;
  a.LambdaY = lambdaY, a.LambdaZ = lambdaZ;
  a.Lambda0 = 1.130321, a.C1 = 1;
  a.A = 5381, a.WelY = 557.1e3, a.WplWelY = 628.4 / 557.1, a.WplWelZ = 125.22 / 80.504;
  a.It = 20.1185e4, a.Iy = 8356e4;
  a.NRk = 5381 * 235.0, a.GammaM1 = 1;
  const auto k = InteractieFactorenBijlageA(a);
  ExpectRel(k.Cmy, 1.00292, 1e-5);
  ExpectRel(k.CmLT, 1.38416, 1e-5);
  ExpectRel(k.kyy, 1.5485, 2e-4);
  ExpectRel(k.kzy, 0.7893, 2e-4);
  // Class 3: without C_yy, C_zy and 0.6√(w_y/w_z).
  a.Klasse = 3;
  const auto k3 = InteractieFactorenBijlageA(a);
  ExpectRel(k3.kyy, 1.5485 * 0.92162, 2e-4);
  ExpectRel(k3.kzy, 1.00292 * 1.38416 * 0.68575 / 0.97113, 2e-4);
  // A bar braced against twisting (λ̄_0 small): C_my = C_my,0 and C_mLT = 1.
  a.Lambda0 = 0.1;
  const auto kv = InteractieFactorenBijlageA(a);
  ExpectRel(kv.Cmy, a.Cmy0, 1e-12);
  EXPECT_EQ(kv.CmLT, 1.0);
  // Bending about z as well, class 3 (no C terms): C_mz,0 = 0.79 + 0.21 + 0.36·0.67·200/500.56
  // = 1.09637, k_zz = C_mz·μ_z/(1 − N/N_cr,z) = 1.09637·0.68575/0.60046 = 1.25212,
  // k_yz = C_mz·μ_y/(1 − N/N_cr,z) = 1.09637·0.99838/0.60046 = 1.82296; k_yy, k_zy unchanged.
  a.Lambda0 = 1.130321;
  a.KlasseZ = 3, a.Mz = 10e6, a.WelZ = 80.504e3, a.ChiLT = 0.620;
  a.Cmz0 = *Cmy0BijlageA('A', 10, 10, 10, 200e3 / 500.562e3, std::nullopt);
  const auto kz = InteractieFactorenBijlageA(a);
  ExpectRel(kz.kzz, 1.25212, 1e-5);
  ExpectRel(kz.kyz, 1.82296, 1e-5);
  ExpectRel(kz.kyy, k3.kyy, 1e-12);
  ExpectRel(kz.kzy, k3.kzy, 1e-12);
  a.KlasseZ = 1, a.Mz = 0;
  a.Lambda0 = 0.1;
  // At the critical force the bar has buckled: the factor is infinite, never negative.
  a.N = 6927.515e3;
  EXPECT_TRUE(std::isinf(InteractieFactorenBijlageA(a).kyy));
}

TEST(InteractieFactorenBijlageA, IPE300Klasse1OmBeideAssen) {
  // The IPE 300 above, class 1 about both axes, with M_z = 10 kNm as well (uniform) and
  // χ_LT = 0.620. Hand calculation by Table A.1 (M_pl = W_pl·f_y, W_pl,y = 628.4e3,
  // W_pl,z = 125.22e3 mm³; a_LT = 0.99759, λ̄_0 = 1.13032, λ̄_z = λ̄_max = 1.58941,
  // n_pl = 0.158161, w_y = 1.12798, w_z = 1.5; C_my = 1.002918, C_mLT = 1.384157,
  // C_mz = C_mz,0 = 1.096372, μ_y = 0.998382, μ_z = 0.685746):
  //   b_LT = 0.094613, c_LT = 0.487803, d_LT = 0.046977, e_LT = 0.128827;
  //   C_yy = 1 + 0.12798·((2 − 1.6·1.00585·(1.58941 + 2.52622)/1.12798)·0.158161 − b_LT)
  //        = 0.909514;
  //   C_yz = 0.471540, C_zy = 0.640132 (both above their lower limits 0.44482, 0.46127);
  //   C_zz = 1 + 0.5·((2 − 1.6·1.20203·(1.58941 + 2.52622)/1.5)·0.158161 − e_LT)
  //        = 0.676446 (e_LT after the n_pl term; inside it C_zz would be 0.7307);
  //   k_yy = 1.569136, k_yz = 2.674883, k_zy = 0.796755, k_zz = 1.851025.
  InvoerBijlageA a;
  a.Klasse = a.KlasseZ = 1;
  a.N = 200e3, a.M = 40e6, a.Mz = 10e6;
  a.Cmy0 = *Cmy0BijlageA('A', 40, 40, 40, 200e3 / 6927.515e3, std::nullopt);
  a.Cmz0 = *Cmy0BijlageA('A', 10, 10, 10, 200e3 / 500.562e3, std::nullopt);
  a.NcrY = 6927.515e3, a.NcrZ = 500.562e3, a.NcrT = 1602.909e3;
  a.ChiY = 0.945470, a.ChiZ = 0.311315, a.ChiLT = 0.620;
  a.LambdaY = lambdaY, a.LambdaZ = lambdaZ;
  a.Lambda0 = 1.130321, a.C1 = 1;
  a.A = 5381, a.WelY = 557.1e3, a.WelZ = 80.504e3;
  a.WplWelY = 628.4 / 557.1, a.WplWelZ = 125.22 / 80.504;
  a.It = 20.1185e4, a.Iy = 8356e4;
  a.NRk = 5381 * 235.0, a.GammaM1 = 1;
  const auto k = InteractieFactorenBijlageA(a);
  ExpectRel(k.Cmz, 1.096372, 1e-6);
  ExpectRel(k.kyy, 1.569136, 1e-6);
  ExpectRel(k.kyz, 2.674883, 1e-6);
  ExpectRel(k.kzy, 0.796755, 1e-6);
  ExpectRel(k.kzz, 1.851025, 1e-6);
}

TEST(Cmy0BijlageA, Tabel_A_2) {
  // Simply supported under distributed load and under a central point load, N/N_cr = 0.2.
  ExpectRel(*Cmy0BijlageA('B', 0, 0.01, 10, 0.2, std::nullopt), 1.006, 1e-12);
  ExpectRel(*Cmy0BijlageA('D', 0, 0, 10, 0.2, std::nullopt), 0.964, 1e-12);
  // A restrained end needs the deflection: without it nothing, with it the general form.
  EXPECT_FALSE(Cmy0BijlageA('B', -10, 5, 10, 0.2, std::nullopt));
  ExpectRel(*Cmy0BijlageA('B', -10, 5, 10, 0.2, 0.5), 0.9, 1e-12);
  // Linear with ψ = −1: 0.79 − 0.21 + 0.36·(−1.33)·0.2 = 0.48424.
  ExpectRel(*Cmy0BijlageA('A', 10, -10, 10, 0.2, std::nullopt), 0.48424, 1e-12);
}

}  // namespace
