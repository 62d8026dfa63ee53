// Torsion with restrained warping: a fork-supported I beam under a torque at mid-span
// against the closed form of E·Iw·φ'''' − G·It·φ'' = 0 (worked by hand below), the end
// conditions of each warping code, agreement with the solver's warping factor for every
// λL (so no regime of the twist function drifts), no overflow for a tiny warping
// constant, and the torsion stresses of an I section by hand.
#include "results3d/wringing3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/opnameshell.h"
#include "solver3d/berekening3d.h"
#include "solver3d/staafstijfheid3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace wringing3d_test {

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

// IPE 300 (kN, m): It = 20.12 cm⁴, Iw = 125.9·10³ cm⁶.
constexpr double E = 2.1e8, G = 8.1e7, It = 20.12e-8, Iw = 125.9e-9;

TEST(Wringing3D, VorkgesteundeIBalkMetMiddenTorsie) {
  // Span 2a = 6 m, fork supports (twist held, warping free), torque T at mid-span. By
  // symmetry each half carries T/2 with warping held at mid-span; the half 0 ≤ x ≤ a with
  // φ(0) = 0, φ''(0) = 0, φ'(a) = 0 has φ = T/(2GIt)·(x − sinh λx / (λ cosh λa)):
  //   φ(a) = T/(2GIt)·(a − tanh(λa)/λ),   B_w(a) = T·tanh(λa)/(2λ),
  //   T_w(x) = T/2·cosh λx / cosh λa,     T_sv = T/2 − T_w.
  const double a = 3, T = 1.0, lambda = std::sqrt(G * It / (E * Iw));
  ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(a, 0, 0);
  b.Knoop(2 * a, 0, 0);
  b.Staaf(1, 2, E, G, 53.8e-4, It, 8356e-8, 603.8e-8);
  b.Staaf(2, 3, E, G, 53.8e-4, It, 8356e-8, 603.8e-8);
  for (auto& se : b.m.StEig.SE) se[10] = Iw;
  b.m.StEig.WelvingZijde = {'r', 'L'};  // free at the forks, held at mid-span
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(3, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  b.KnoopLast(1, 2, {0, 0, 0, T, 0, 0});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, RekenOpties{}, shell, r));

  const Wringing3D w = WringingMetWelving(b.m, r, 1, BelastingKeuze3D::Basis(1));
  ASSERT_TRUE(w.MetWelving);
  const double ch = std::cosh(lambda * a);
  ExpectRel(w.Hoek(a), T / (2 * G * It) * (a - std::tanh(lambda * a) / lambda), 1e-9);
  ExpectRel(w.BiMoment(a), T * std::tanh(lambda * a) / (2 * lambda), 1e-9);
  EXPECT_NEAR(w.BiMoment(0), 0, 1e-12);
  ExpectRel(w.WelvingsMoment(a), T / 2, 1e-9);
  EXPECT_NEAR(w.StVenantMoment(a), 0, 1e-9);
  ExpectRel(w.WelvingsMoment(0), T / 2 / ch, 1e-9);
  ExpectRel(w.StVenantMoment(0), T / 2 * (1 - 1 / ch), 1e-9);
  ExpectRel(w.TotaalMoment(1.3), T / 2, 1e-9);
  EXPECT_NEAR(w.Hoek(0), 0, 1e-15);
  // The other half, mirrored.
  const Wringing3D w2 = WringingMetWelving(b.m, r, 2, BelastingKeuze3D::Basis(1));
  ExpectRel(w2.BiMoment(0), T * std::tanh(lambda * a) / (2 * lambda), 1e-9);
  EXPECT_NEAR(w2.BiMoment(a), 0, 1e-12);
}

TEST(Wringing3D, TotaalMomentVolgtDeWelvingsfactorVoorElkeLambdaL) {
  // The total torque of a bar twisted by Δ equals the solver's stiffness w·G·It·Δ/L, for
  // λL on both sides of the change of basis at 1 and far beyond.
  const double L = 4, dphi = 0.01;
  for (char code : {'B', 'L', 'R'})
    for (double lamL : {1e-3, 0.3, 0.999, 1.001, 4.0, 60.0, 800.0, 1e5}) {
      SCOPED_TRACE(std::string(1, code) + " λL = " + std::to_string(lamL));
      const double lam = lamL / L, iw = G * It / (E * lam * lam);
      const Wringing3D w = WringingMetWelving(code, 0.002, 0.002 + dphi, L, E, G, It, iw);
      ASSERT_TRUE(w.MetWelving);
      const double verwacht = WelvingsFactor3D(E, G, It, iw, L, code) * G * It * dphi / L;
      for (double x : {0.0, 0.7, 2.0, L})
        ExpectRel(w.TotaalMoment(x), verwacht, lamL > 1e4 ? 1e-6 : 1e-8);
      EXPECT_NEAR(w.Hoek(0), 0.002, 1e-14);
      EXPECT_NEAR(w.Hoek(L), 0.002 + dphi, 1e-12);
    }
}

TEST(Wringing3D, RandvoorwaardenPerCode) {
  const double L = 5, lam = 0.8, iw = G * It / (E * lam * lam);
  const Wringing3D B = WringingMetWelving('b', 0, 0.02, L, E, G, It, iw);
  EXPECT_NEAR(B.StVenantMoment(0), 0, 1e-12);  // φ' = 0: all torsion is warping torsion
  EXPECT_NEAR(B.StVenantMoment(L), 0, 1e-12);
  const Wringing3D Lw = WringingMetWelving('L', 0, 0.02, L, E, G, It, iw);
  EXPECT_NEAR(Lw.StVenantMoment(0), 0, 1e-12);
  EXPECT_NEAR(Lw.BiMoment(L), 0, 1e-12);
  const Wringing3D R = WringingMetWelving('R', 0, 0.02, L, E, G, It, iw);
  EXPECT_NEAR(R.BiMoment(0), 0, 1e-12);
  EXPECT_NEAR(R.StVenantMoment(L), 0, 1e-12);
  // Equal end twists: no torsion at all.
  const Wringing3D nul = WringingMetWelving('B', 0.01, 0.01, L, E, G, It, iw);
  for (double x : {0.0, 2.5, L}) {
    EXPECT_NEAR(nul.TotaalMoment(x), 0, 1e-12);
    EXPECT_NEAR(nul.BiMoment(x), 0, 1e-12);
    EXPECT_NEAR(nul.Hoek(x), 0.01, 1e-15);
  }
  // No warping torsion for 'F', another letter or a missing warping constant.
  EXPECT_FALSE(WringingMetWelving('F', 0, 0.02, L, E, G, It, iw).MetWelving);
  EXPECT_FALSE(WringingMetWelving('X', 0, 0.02, L, E, G, It, iw).MetWelving);
  EXPECT_FALSE(WringingMetWelving('B', 0, 0.02, L, E, G, It, 0).MetWelving);
}

TEST(Wringing3D, KleineWelvingsconstanteGeeftGeenOverloop) {
  // Iw = 1e-24 m⁶ gives λL ≈ 3e11: cosh(λL) is far beyond the double range. The bar turns
  // as in St. Venant torsion, the warping torque only at the very ends.
  const double L = 4, dphi = 0.01;
  const Wringing3D w = WringingMetWelving('B', 0, dphi, L, E, G, It, 1e-24);
  ASSERT_TRUE(w.MetWelving);
  for (double x : {0.0, 1e-9, 2.0, L}) {
    EXPECT_TRUE(std::isfinite(w.Hoek(x)));
    EXPECT_TRUE(std::isfinite(w.BiMoment(x)));
    EXPECT_TRUE(std::isfinite(w.TotaalMoment(x)));
  }
  ExpectRel(w.StVenantMoment(L / 2), G * It * dphi / L, 1e-6);
  ExpectRel(w.Hoek(L / 2), dphi / 2, 1e-6);
}

TEST(Wringing3D, SpanningenIDoorsnedeMetDeHand) {
  // IPE 300 in N and mm: bf = 150, h = 300, tw = 7.1, tf = 10.7, It = 20.12e4 mm⁴,
  // Iw = 125.9e9 mm⁶. Without warping: τ = Mx·t/It. With warping, at the held end of a
  // 'B' bar: S_w = tf·bf²·(h − tf)/16, ω = (h − tf)·bf/4, τ_w = T_w·S_w/(tf·Iw),
  // σ_w = B_w·ω/Iw.
  const double bf = 150, h = 300, tw = 7.1, tf = 10.7, it = 20.12e4, iw = 125.9e9, e = 210000, g = 81000;
  const Wringing3D geen = WringingMetWelving('F', 0, 0, 6000, e, g, it, iw);
  const WringingSpanningenI s0 = WringingSpanningenIofHDoorsnede(geen, 0, -1e6, it, iw, bf, h, tw, tf);
  ASSERT_TRUE(s0.Geldig);
  ExpectRel(s0.TauSvFlens, 1e6 * tf / it, 1e-12);
  ExpectRel(s0.TauSvLijf, 1e6 * tw / it, 1e-12);
  EXPECT_EQ(s0.SigmaW, 0);

  const Wringing3D w = WringingMetWelving('B', 0, 0.05, 6000, e, g, it, iw);
  const WringingSpanningenI s = WringingSpanningenIofHDoorsnede(w, 0, 0, it, iw, bf, h, tw, tf);
  const double Sw = tf * bf * bf * (h - tf) / 16, omega = (h - tf) * bf / 4;
  ExpectRel(s.TauW, std::fabs(w.WelvingsMoment(0)) * Sw / (tf * iw), 1e-12);
  ExpectRel(s.SigmaW, std::fabs(w.BiMoment(0)) * omega / iw, 1e-12);
  EXPECT_NEAR(s.TauSvFlens, 0, 1e-9);
  EXPECT_FALSE(WringingSpanningenIofHDoorsnede(w, 0, 0, 0, iw, bf, h, tw, tf).Geldig);
}

TEST(Wringing3D, SpanningenUDoorsnedeMetDeHand) {
  // UPE 200-like channel: bf = 80, h = 200, tw = 6, tf = 11; e = bf²tf/(2bf·tf + hs·tw/3).
  const double bf = 80, h = 200, tw = 6, tf = 11, it = 11.3e4, iw = 4.62e9, e = 210000, g = 81000;
  const Wringing3D w = WringingMetWelving('L', 0, 0.05, 3000, e, g, it, iw);
  const WringingSpanningenU s = WringingSpanningenUVormigeDoorsnede(w, 0, 0, it, iw, bf, h, tw, tf);
  const double hs = h - tf, ec = bf * bf * tf / (2 * bf * tf + hs * tw / 3);
  const double Tw = std::fabs(w.WelvingsMoment(0)), Bw = std::fabs(w.BiMoment(0));
  ExpectRel(s.TauW1, Tw * (bf - ec) * (bf - ec) * hs * tf / 4 / (tf * iw), 1e-12);
  ExpectRel(s.SigmaW1, Bw * hs * (bf - ec) / 4 / iw, 1e-12);
  ExpectRel(s.SigmaW2, Bw * hs * ec / 2 / iw, 1e-12);
}

}  // namespace

}  // namespace wringing3d_test
