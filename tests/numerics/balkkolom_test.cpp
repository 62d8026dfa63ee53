// The beam-column in one plane against closed forms: the stability functions of the
// prismatic bar in compression and tension, Euler's loads of the pinned and the propped
// bar, the secant formula of a uniform load, Timoshenko's shear-flexible bar, the bedded
// beam (the Winkler module and a sine series with axial force) and the tapered bar's
// flexibility integrals.

#include "numerics/balkkolom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "numerics/winkler.h"
#include "solver2d/staafstijfheid2d.h"
#include "support/testhulp.h"

namespace balkkolom_test {

constexpr double kPi = std::numbers::pi;

double Grootste(const Mat4& B) {
  double s = 0;
  for (auto& r : B)
    for (double v : r) s = std::max(s, std::fabs(v));
  return s;
}

void ExpectMat4(const Mat4& A, const Mat4& B, double tol) {
  const double schaal = Grootste(B);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      SCOPED_TRACE("term " + std::to_string(i) + "," + std::to_string(j));
      ExpectRel(A[i][j], B[i][j], tol, schaal);
    }
}

/// The closed form of the prismatic shear-rigid bar under N = ∓P with u = kL: the
/// stability functions s, s·c and the translational terms (2(s + sc) ∓ u²)·EI/L³.
Mat4 StabiliteitsFuncties(double EI, double L, double N) {
  const double u = std::sqrt(std::fabs(N) * L * L / EI);
  double s, sc;
  if (N < 0) {
    const double n = 2 - 2 * std::cos(u) - u * std::sin(u);
    s = u * (std::sin(u) - u * std::cos(u)) / n;
    sc = u * (u - std::sin(u)) / n;
  } else {
    const double n = 2 - 2 * std::cosh(u) + u * std::sinh(u);
    s = u * (u * std::cosh(u) - std::sinh(u)) / n;
    sc = u * (std::sinh(u) - u) / n;
  }
  const double t = (2 * (s + sc) + (N < 0 ? -u * u : u * u)) * EI / (L * L * L);
  const double r = (s + sc) * EI / (L * L);
  const double a = s * EI / L, b = sc * EI / L;
  return {{{t, r, -t, r}, {r, a, -r, b}, {-t, -r, t, -r}, {r, b, -r, a}}};
}

/// The end rotations of a bar with both w held and both ends free to turn, under its end
/// load terms: K_rot·θ = f_rot.
std::array<double, 2> ScharnierEinden(const BalkKolomEinden& e) {
  const double a = e.K[1][1], b = e.K[1][3], c = e.K[3][3];
  const double det = a * c - b * b;
  return {(c * e.f[1] - b * e.f[3]) / det, (a * e.f[3] - b * e.f[1]) / det};
}

TEST(BalkKolom, ZonderNormaalkrachtDeKlassiekeTermen) {
  const double EI = 3.7e4, L = 4.2;
  const double a = EI / (L * L * L);
  const Mat4 euler = {{{12 * a, 6 * L * a, -12 * a, 6 * L * a},
                       {6 * L * a, 4 * L * L * a, -6 * L * a, 2 * L * L * a},
                       {-12 * a, -6 * L * a, 12 * a, -6 * L * a},
                       {6 * L * a, 2 * L * L * a, -6 * L * a, 4 * L * L * a}}};
  ExpectMat4(BalkKolomStijfheid({.L = L, .EI = EI}), euler, 1e-12);
  // Through N → 0 from either side without a jump.
  for (double N : {1e-9, -1e-9, 1e-6, -1e-6}) {
    SCOPED_TRACE(N);
    ExpectMat4(BalkKolomStijfheid({.L = L, .EI = EI, .N = N}), euler, 1e-9);
  }
}

TEST(BalkKolom, StabiliteitsFunctiesInDrukEnTrek) {
  const double EI = 2.1e5 * 8.36e-6 * 1e6, L = 6.0;  // [kN·m²], [m]
  const double Pe = kPi * kPi * EI / (L * L);
  for (double n : {-0.05, -0.3, -0.8, -0.999, -1.3, -3.5, 0.2, 1.0, 25.0, 400.0}) {
    SCOPED_TRACE(n);
    const double N = n * Pe;
    ExpectMat4(BalkKolomStijfheid({.L = L, .EI = EI, .N = N}), StabiliteitsFuncties(EI, L, N), 1e-9);
  }
}

TEST(BalkKolom, TrekMetGroteKLZonderOverloop) {
  const double EI = 1.0, L = 1.0;
  // kL = 150: the closed form still fits in a double; kL = 10⁵: a string with boundary
  // layers, whose end rotation stiffness tends to √(N·EI).
  ExpectMat4(BalkKolomStijfheid({.L = L, .EI = EI, .N = 150.0 * 150.0}), StabiliteitsFuncties(EI, L, 150.0 * 150.0),
             1e-9);
  const double N = 1e10;
  const Mat4 K = BalkKolomStijfheid({.L = L, .EI = EI, .N = N});
  for (auto& r : K)
    for (double v : r) EXPECT_TRUE(std::isfinite(v));
  ExpectRel(K[0][0], N / L, 1e-4);
  ExpectRel(K[1][1], std::sqrt(N * EI), 1e-3);
}

TEST(BalkKolom, KnikLastenVanScharnierEnInklemming) {
  const double EI = 5.0e3, L = 3.0;
  // Pinned-pinned: the end-rotation stiffness with the far end free to turn vanishes at
  // π²EI/L²; fixed-pinned: the rotation stiffness of the pinned end at 20.19EI/L²
  // (tan u = u, u = 4.49341).
  auto scharnier = [&](double P) {
    const Mat4 K = BalkKolomStijfheid({.L = L, .EI = EI, .N = -P});
    return K[1][1] - K[1][3] * K[1][3] / K[3][3];
  };
  auto inklemming = [&](double P) { return BalkKolomStijfheid({.L = L, .EI = EI, .N = -P})[3][3]; };
  const double P1 = kPi * kPi * EI / (L * L), P2 = 4.493409457909064 * 4.493409457909064 * EI / (L * L);
  EXPECT_NEAR(scharnier(P1) / (EI / L), 0.0, 1e-8);
  EXPECT_GT(scharnier(0.99 * P1), 0);
  EXPECT_LT(scharnier(1.01 * P1), 0);
  EXPECT_NEAR(inklemming(P2) / (EI / L), 0.0, 1e-8);
  EXPECT_GT(inklemming(0.99 * P2), 0);
  EXPECT_LT(inklemming(1.01 * P2), 0);
  ExpectRel(P2 * L * L / EI, 20.19, 1e-3);
}

TEST(BalkKolom, GelijkmatigeLastDeSecansFormule) {
  // Simply supported, uniform q along +w, compression P: the mid-span moment is
  // −(q/k²)·(sec(kL/2) − 1) (hogging for a load along +y), and by the equilibrium of the
  // deflected half, M = M₀ − P·w with M₀ = −qL²/8. The fixed-end terms:
  // qL²/12 · 3(tan v − v)/(v² tan v), v = kL/2.
  const double EI = 29000.0 * 484.0, L = 28 * 12.0, q = 0.2 / 12;  // kip, in
  for (double P : {0.0, 150.0, 300.0, 450.0}) {
    SCOPED_TRACE(P);
    const BalkKolom b{.L = L, .EI = EI, .N = -P};
    BalkKolomLasten l;
    l.lijnen.push_back({0, L, q, q});
    const BalkKolomEinden e = BalkKolomEindTermen(b, l);
    const auto th = ScharnierEinden(e);
    const auto p = BalkKolomVerloop(b, l, {0, th[0], 0, th[1]}, {0.0, L / 2, L});
    if (P == 0) {
      ExpectRel(p[1].M, -q * L * L / 8, 1e-10);
      ExpectRel(e.f[1], q * L * L / 12, 1e-10);
      continue;
    }
    const double k = std::sqrt(P / EI), v = k * L / 2;
    ExpectRel(p[1].M, -(q / (k * k)) * (1 / std::cos(v) - 1), 1e-9);
    ExpectRel(p[1].w, -(p[1].M + q * L * L / 8) / P, 1e-8);
    EXPECT_NEAR(p[0].M, 0.0, 1e-9 * q * L * L);
    EXPECT_NEAR(p[2].M, 0.0, 1e-9 * q * L * L);
    // The supports hold the load: the bar pushes each with qL/2 along +y.
    ExpectRel(p[0].V, q * L / 2, 1e-9);
    ExpectRel(e.f[1], q * L * L / 12 * 3 * (std::tan(v) - v) / (v * v * std::tan(v)), 1e-9);
    ExpectRel(e.f[0], q * L / 2, 1e-9);
    ExpectRel(e.f[3], -e.f[1], 1e-9);
  }
}

TEST(BalkKolom, PuntlastEnKoppelOpDeVrijeBalk) {
  // A shear-rigid bar without N: a point force and a couple against the fixed-end closed
  // forms P·a·b²/L², and the moment under the force of the simply supported bar.
  const double EI = 1e4, L = 5.0, a = 1.5, b = L - a, P = 7.0, C = 3.0;
  BalkKolomLasten l;
  l.punten.push_back({a, P});
  const Vec4 f = BalkKolomVastVast({.L = L, .EI = EI}, l);
  ExpectRel(f[0], P * b * b * (L + 2 * a) / (L * L * L), 1e-11);
  ExpectRel(f[1], P * a * b * b / (L * L), 1e-11);
  ExpectRel(f[3], -P * a * a * b / (L * L), 1e-11);
  BalkKolomLasten c;
  c.koppels.push_back({a, C});
  const Vec4 g = BalkKolomVastVast({.L = L, .EI = EI}, c);
  // A couple C at a on the clamped bar: M_I = C·b(b − 2a)/L² (C itself at a = 0),
  // V_I = −6Cab/L³.
  ExpectRel(g[1], C * b * (b - 2 * a) / (L * L), 1e-11);
  ExpectRel(g[0], -6 * C * a * b / (L * L * L), 1e-11);
  // The simply supported bar under P at a: M = −P·a·b/L just beyond the force.
  const BalkKolomEinden e = BalkKolomEindTermen({.L = L, .EI = EI}, l);
  const auto th = ScharnierEinden(e);
  const auto p = BalkKolomVerloop({.L = L, .EI = EI}, l, {0, th[0], 0, th[1]}, {a});
  ExpectRel(p[0].M, -P * a * b / L, 1e-11);
}

TEST(BalkKolom, VrijeKrommingVanEenTemperatuurgradient) {
  // Held at both ends the free curvature κ₀ gives the moment −EI·κ₀ along the bar, no end
  // force and the end moments ∓EI·κ₀ on the nodes; free to turn (without N) it takes the
  // end rotations ∓κ₀L/2.
  const double EI = 2e3, L = 4.0, kappa = 1e-3;
  BalkKolomLasten l;
  l.kromming = kappa;
  for (double N : {0.0, -0.5 * kPi * kPi * EI / (L * L)}) {
    SCOPED_TRACE(N);
    const BalkKolom b{.L = L, .EI = EI, .N = N};
    const BalkKolomEinden e = BalkKolomEindTermen(b, l);
    EXPECT_NEAR(e.f[0], 0.0, 1e-12 * EI * kappa);
    EXPECT_NEAR(e.f[2], 0.0, 1e-12 * EI * kappa);
    ExpectRel(e.f[1], -EI * kappa, 1e-10);
    ExpectRel(e.f[3], EI * kappa, 1e-10);
    const auto p = BalkKolomVerloop(b, l, {0, 0, 0, 0}, {L / 3});
    ExpectRel(p[0].M, -EI * kappa, 1e-10);
    if (N != 0) continue;
    const auto th = ScharnierEinden(e);
    ExpectRel(th[0], -kappa * L / 2, 1e-10);
    ExpectRel(th[1], kappa * L / 2, 1e-10);
  }
}

TEST(BalkKolom, DwarskrachtVervormingTimoshenkoEnEngesser) {
  const double EI = 1e4, L = 2.0, GAs = 5e4;
  const double Phi = 12 * EI / (GAs * L * L);
  const double a = EI / (L * L * L * (1 + Phi));
  const Mat4 timo = {{{12 * a, 6 * L * a, -12 * a, 6 * L * a},
                      {6 * L * a, (4 + Phi) * L * L * a, -6 * L * a, (2 - Phi) * L * L * a},
                      {-12 * a, -6 * L * a, 12 * a, -6 * L * a},
                      {6 * L * a, (2 - Phi) * L * L * a, -6 * L * a, (4 + Phi) * L * L * a}}};
  ExpectMat4(BalkKolomStijfheid({.L = L, .EI = EI, .GAs = GAs}), timo, 1e-11);
  // Engesser's load of the pinned bar, Pe/(1 + Pe/GAs): the end rotation stiffness with the
  // far end free to turn vanishes there.
  const double Pe = kPi * kPi * EI / (L * L), Pk = Pe / (1 + Pe / GAs);
  auto scharnier = [&](double P) {
    const Mat4 K = BalkKolomStijfheid({.L = L, .EI = EI, .N = -P, .GAs = GAs});
    return K[1][1] - K[1][3] * K[1][3] / K[3][3];
  };
  EXPECT_NEAR(scharnier(Pk) / (EI / L), 0.0, 1e-8);
  EXPECT_GT(scharnier(0.99 * Pk), 0);
  EXPECT_LT(scharnier(1.01 * Pk), 0);
  // A bar stiff in bending: its sway stiffness with the ends held from turning tends to the
  // shear stiffness plus the string term (GAs + N)/L.
  const Mat4 K = BalkKolomStijfheid({.L = L, .EI = 1e12, .N = -2e3, .GAs = GAs});
  ExpectRel(K[0][0], (GAs - 2e3) / L, 1e-6);
}

TEST(BalkKolom, BeddingZonderNormaalkrachtAlsDeWinklerBalk) {
  const double EI = 4.5e4, L = 8.0;
  for (double k : {10.0, 5e3, 4e6}) {  // βL from about 0.9 to 31
    SCOPED_TRACE(k);
    ExpectMat4(BalkKolomStijfheid({.L = L, .EI = EI, .k = k}), WinklerBuigStijfheid(EI, k, L), 1e-9);
    BalkKolomLasten l;
    l.lijnen.push_back({1.0, 6.5, 3.0, -2.0});
    l.punten.push_back({2.5, 11.0});
    const Vec4 f = BalkKolomVastVast({.L = L, .EI = EI, .k = k}, l);
    const Vec4 g = WinklerVastVastTermen(EI, k, L, {{1.0, 6.5, 3.0, -2.0}}, {{2.5, 11.0}});
    for (int i = 0; i < 4; ++i) ExpectRel(f[i], g[i], 1e-9, std::max(std::fabs(g[0]), std::fabs(g[2])) * L);
  }
}

TEST(BalkKolom, GebedeBalkOnderDrukDeSinusreeks) {
  // Simply supported, on bedding k, compression P, uniform q: w = Σ a_n sin(nπx/L) with
  // a_n = (4q/nπ)/(EI α⁴ − P α² + k), α = nπ/L, n odd.
  const double EI = 1e4, L = 10.0, k = 50.0, q = 2.0;
  const double Pk = kPi * kPi * EI / (L * L) + k * L * L / (kPi * kPi);  // first mode
  for (double P : {0.0, 0.39 * Pk, 0.8 * Pk}) {
    SCOPED_TRACE(P);
    const BalkKolom b{.L = L, .EI = EI, .N = -P, .k = k};
    BalkKolomLasten l;
    l.lijnen.push_back({0, L, q, q});
    const BalkKolomEinden e = BalkKolomEindTermen(b, l);
    const auto th = ScharnierEinden(e);
    const auto p = BalkKolomVerloop(b, l, {0, th[0], 0, th[1]}, {L / 2, L / 4});
    for (int i = 0; i < 2; ++i) {
      const double x = i == 0 ? L / 2 : L / 4;
      double w = 0, M = 0;
      for (int n = 1; n < 20001; n += 2) {
        const double al = n * kPi / L;
        const double an = 4 * q / (n * kPi) / (EI * al * al * al * al - P * al * al + k);
        w += an * std::sin(al * x);
        M -= EI * al * al * an * std::sin(al * x);
      }
      ExpectRel(p[i].w, w, 1e-9);
      ExpectRel(p[i].M, M, 1e-6);
    }
  }
}

TEST(BalkKolom, TapseStaafDeFlexibiliteitsIntegralen) {
  // A rectangle of width w, height from hI to hJ: without N the rotation block equals the
  // inverse of the closed-form flexibilities; with N the bar condensed from two halves
  // (each integrated on its own) gives the same terms, to the convergence of the rule.
  const double E = 1.1e7, w = 0.12, hI = 0.6, hJ = 0.2, L = 7.0;
  auto EIx = [=](double x) {
    const double h = hI + (hJ - hI) * x / L;
    return E * w * h * h * h / 12;
  };
  const TapseFlexibiliteit f = TapseFlexibiliteiten(E, w, hI, hJ, L);
  const double D = f.fII * f.fJJ - f.fIJ * f.fIJ;
  const Mat4 K = BalkKolomStijfheid({.L = L, .EIx = EIx});
  ExpectRel(K[1][1], f.fJJ / D, 1e-8);
  ExpectRel(K[1][3], -f.fIJ / D, 1e-8);
  ExpectRel(K[3][3], f.fII / D, 1e-8);
  // The translational terms by the equilibrium of the bar: (K_II + K_IJ)/L.
  ExpectRel(K[0][1], (K[1][1] + K[1][3]) / L, 1e-8);
  // With compression: the two halves, each with its own 64 pieces, joined and condensed.
  const double N = -0.6 * kPi * kPi * EIx(L) / (L * L) * 3;
  const Mat4 Kb = BalkKolomStijfheid({.L = L, .EIx = EIx, .N = N});
  const Mat4 A = BalkKolomStijfheid({.L = L / 2, .EIx = EIx, .N = N});
  const Mat4 B = BalkKolomStijfheid({.L = L / 2, .EIx = [=](double x) { return EIx(x + L / 2); }, .N = N});
  // Joint m = (w, θ) at mid: condense K = [[A_aa, A_am, 0], [A_ma, A_mm + B_mm, B_mb], [0, B_bm, B_bb]].
  double S[2][2], Si[2][2];
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) S[i][j] = A[2 + i][2 + j] + B[i][j];
  const double det = S[0][0] * S[1][1] - S[0][1] * S[1][0];
  Si[0][0] = S[1][1] / det, Si[1][1] = S[0][0] / det, Si[0][1] = -S[0][1] / det, Si[1][0] = -S[1][0] / det;
  // Rows/cols of the outer ends: a = A rows 0..1, b = B rows 2..3.
  auto koppel = [&](int r, int c) {  // r, c in 0..3 (outer end values)
    auto buiten = [&](int i, int m) { return i < 2 ? A[i][2 + m] : B[i][m]; };  // K_outer,mid
    double v = 0;
    if (r < 2 && c < 2) v = A[r][c];
    if (r >= 2 && c >= 2) v = B[r][c];
    for (int m = 0; m < 2; ++m)
      for (int n = 0; n < 2; ++n) v -= buiten(r, m) * Si[m][n] * buiten(c, n);
    return v;
  };
  Mat4 ref{};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) ref[r][c] = koppel(r, c);
  ExpectMat4(Kb, ref, 1e-7);
}

TEST(BalkKolom, HetVerloopSluitOpDeEindkrachten) {
  // For any end values and loads the state at the ends is the end forces K·d − f, and
  // between the ends dM/dx = −Q, dV/dx = k·w − q (central differences).
  BalkKolomLasten l;
  l.lijnen.push_back({0.5, 3.0, 4.0, 1.0});
  l.punten.push_back({2.2, -3.0});
  l.koppels.push_back({1.1, 2.5});
  l.kromming = 2e-4;
  const double L = 4.0;
  for (const BalkKolom& b : {BalkKolom{.L = L, .EI = 3e3, .N = -900.0, .GAs = 2e5, .k = 40.0},
                             BalkKolom{.L = L, .EI = 3e3, .N = 2500.0}}) {
    const Vec4 d = {1e-3, -2e-3, 4e-3, 1e-3};
    const BalkKolomEinden e = BalkKolomEindTermen(b, l);
    Vec4 F{};
    for (int i = 0; i < 4; ++i) {
      F[i] = -e.f[i];
      for (int j = 0; j < 4; ++j) F[i] += e.K[i][j] * d[j];
    }
    const double h = 1e-4, x0 = 2.7;
    const auto p = BalkKolomVerloop(b, l, d, {0.0, L, x0 - h, x0, x0 + h});
    const double schaal = std::max(std::fabs(F[1]), std::fabs(F[3]));
    ExpectRel(-p[0].V, F[0], 1e-9, schaal);
    ExpectRel(-p[0].M, F[1], 1e-9, schaal);
    ExpectRel(p[1].V, F[2], 1e-9, schaal);
    ExpectRel(p[1].M, F[3], 1e-9, schaal);
    ExpectRel(p[0].w, d[0], 1e-12);
    ExpectRel(p[1].psi, d[3], 1e-9);
    ExpectRel((p[4].M - p[2].M) / (2 * h), -p[3].Q, 1e-6, schaal);
    const double q = 4.0 + (1.0 - 4.0) * (x0 - 0.5) / 2.5;
    ExpectRel((p[4].V - p[2].V) / (2 * h), b.k * p[3].w - q, 1e-5, q);
  }
}

TEST(BalkKolom, StarreBewegingVanEenKetenVanVeleStukken) {
  // A tapered bar is a chain of many short pieces: its translation is free of force and its
  // rotation ω about end I, (0, ω, ω·L, ω), meets only the string −N·ω, N·ω, to rounding;
  // so does a prismatic bar of several pieces (a high compression).
  const double L = 0.125;
  auto EIx = [](double x) { return 1.6e5 * (1 - 0.5 * x); };
  for (const BalkKolom& b : {BalkKolom{.L = L, .EIx = EIx, .N = -3e4}, BalkKolom{.L = 5.0, .EI = 1e3, .N = -3.5 * kPi * kPi * 1e3 / 25}}) {
    const Mat4 K = BalkKolomStijfheid(b);
    const double schaal = Grootste(K);
    const Vec4 t = {1, 0, 1, 0}, r = {0, 1, b.L, 1};
    for (int i = 0; i < 4; ++i) {
      double ft = 0, fr = 0;
      for (int j = 0; j < 4; ++j) ft += K[i][j] * t[j], fr += K[i][j] * r[j];
      EXPECT_NEAR(ft, 0.0, 1e-14 * schaal);
      EXPECT_NEAR(fr, i == 0 ? -b.N : i == 2 ? b.N : 0.0, 1e-13 * schaal * b.L);
    }
  }
}

TEST(BalkKolom, StaafZonderBuigstijfheidIsEenSnaar) {
  const Mat4 K = BalkKolomStijfheid({.L = 2.0, .EI = 0.0, .N = 10.0});
  EXPECT_DOUBLE_EQ(K[0][0], 5.0);
  EXPECT_DOUBLE_EQ(K[1][1], 0.0);
  const Mat4 nul = BalkKolomStijfheid({.L = 0.0, .EI = 1.0});
  EXPECT_DOUBLE_EQ(nul[0][0], 0.0);
}

}  // namespace balkkolom_test
