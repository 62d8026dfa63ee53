// Equivalent nodal loads of 2D bar loads against textbook fixed-end
// formulas and an independent numerical integration of the beam's influence functions.
#include "solver2d/staafbelasting2d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "solver2d/geometrischestijfheid2d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staafbelasting2d_test {

namespace {

const double E = 2.0e8, A = 4e-3, I = 5e-5, L = 6.0;  // kN/m², m², m⁴, m

BelasteStaaf2D Prismatisch(EindAansluiting2D a = {}, int code = 0) {
  BelasteStaaf2D s;
  s.L = L;
  s.d.E = E, s.d.A = A, s.d.I = I;
  s.a = a;
  s.scharnierCode = code;
  return s;
}

BelasteStaaf2D Taps(EindAansluiting2D a = {}, double hI = 0.6, double hJ = 0.3) {
  BelasteStaaf2D s;
  s.L = L;
  s.d.E = 1.1e7, s.d.prismatisch = false, s.d.hI = hI, s.d.hJ = hJ, s.d.w = 0.2;
  s.a = a;
  return s;
}

const EindAansluiting2D SchI{0, VrijeWaarde, VrijeWaarde, VrijeWaarde};

/// Simpson integration with many intervals (independent of the solver's Gauss rule).
double Simpson(const std::function<double(double)>& f, double a, double b, int n = 20000) {
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 ? 4 : 2);
  return s * h / 3;
}

/// Reference clamped fixed-end values of any transverse load density q(x) on [x1, x2] by
/// integrating the clamped-beam influence functions.
EindKrachten2D IngeklemdNumeriek(const std::function<double(double)>& q, double x1, double x2) {
  EindKrachten2D r;
  r.VI = Simpson([&](double x) { return q(x) * (L - x) * (L - x) * (L + 2 * x) / (L * L * L); }, x1, x2);
  r.VJ = Simpson([&](double x) { return q(x) * x * x * (3 * L - 2 * x) / (L * L * L); }, x1, x2);
  r.MI = Simpson([&](double x) { return q(x) * x * (L - x) * (L - x) / (L * L); }, x1, x2);
  r.MJ = -Simpson([&](double x) { return q(x) * x * x * (L - x) / (L * L); }, x1, x2);
  return r;
}

void ExpectGelijk(const EindKrachten2D& a, const EindKrachten2D& b, double tol) {
  const double s = std::max({std::fabs(b.NI), std::fabs(b.VI), std::fabs(b.MI), std::fabs(b.NJ),
                             std::fabs(b.VJ), std::fabs(b.MJ)});
  ExpectRel(a.NI, b.NI, tol, s);
  ExpectRel(a.VI, b.VI, tol, s);
  ExpectRel(a.MI, b.MI, tol, s);
  ExpectRel(a.NJ, b.NJ, tol, s);
  ExpectRel(a.VJ, b.VJ, tol, s);
  ExpectRel(a.MJ, b.MJ, tol, s);
}

TEST(StaafBelasting2D, GelijkmatigIngeklemdEnScharnier) {
  const double q = 10;  // kN/m; closed forms qL/2, qL²/12; propped: 3qL/8, qL²/8
  auto r = LineaireLast(Prismatisch(), 0, L, q, q, 0, 0);
  ExpectRel(r.VI, q * L / 2, 1e-13);
  ExpectRel(r.VJ, q * L / 2, 1e-13);
  ExpectRel(r.MI, q * L * L / 12, 1e-13);
  ExpectRel(r.MJ, -q * L * L / 12, 1e-13);
  r = LineaireLast(Prismatisch(SchI, 1), 0, L, q, q, 0, 0);
  ExpectRel(r.VI, 3 * q * L / 8, 1e-13);
  ExpectRel(r.VJ, 5 * q * L / 8, 1e-13);
  EXPECT_NEAR(r.MI, 0, 1e-12);
  ExpectRel(r.MJ, -q * L * L / 8, 1e-13);
  r = LineaireLast(Prismatisch({0, VrijeWaarde, 0, VrijeWaarde}, 3), 0, L, q, q, 0, 0);
  ExpectRel(r.VI, q * L / 2, 1e-13);
  EXPECT_NEAR(r.MI, 0, 1e-12);
  EXPECT_NEAR(r.MJ, 0, 1e-12);
}

TEST(StaafBelasting2D, TrapeziumEnDriehoek) {
  // Triangle rising to w at J: M_I = wL²/30, M_J = −wL²/20, V_I = 3wL/20, V_J = 7wL/20.
  const double w = 12;
  auto r = LineaireLast(Prismatisch(), 0, L, 0, w, 0, 0);
  ExpectRel(r.MI, w * L * L / 30, 1e-13);
  ExpectRel(r.MJ, -w * L * L / 20, 1e-13);
  ExpectRel(r.VI, 3 * w * L / 20, 1e-13);
  ExpectRel(r.VJ, 7 * w * L / 20, 1e-13);
  // Trapezoid 4 → 9: L(7q_I + 3q_J)/20, L²(3q_I + 2q_J)/60, axial L(2p_I + p_J)/6.
  r = LineaireLast(Prismatisch(), 0, L, 4, 9, 2, 5);
  ExpectRel(r.VI, L * (7 * 4 + 3 * 9) / 20.0, 1e-13);
  ExpectRel(r.MI, L * L * (3 * 4 + 2 * 9) / 60.0, 1e-13);
  ExpectRel(r.MJ, -L * L * (2 * 4 + 3 * 9) / 60.0, 1e-13);
  ExpectRel(r.NI, L * (2 * 2 + 5) / 6.0, 1e-13);
  ExpectRel(r.NJ, L * (2 + 2 * 5) / 6.0, 1e-13);
  // The trapezoid with a hinge at I: V_I = L(0.275 q_I + 0.1 q_J), M_J = −L²(7q_I/120 + q_J/15).
  r = LineaireLast(Prismatisch(SchI, 1), 0, L, 4, 9, 0, 0);
  ExpectRel(r.VI, L * (0.275 * 4 + 0.1 * 9), 1e-13);
  ExpectRel(r.MJ, -L * L * (7 * 4 / 120.0 + 9 / 15.0), 1e-13);
}

TEST(StaafBelasting2D, BlokLastGelijkAanNumeriekeIntegratie) {
  const double x1 = 1.2, x2 = 4.5, q1 = -3, q2 = 7;
  auto q = [&](double x) { return q1 + (q2 - q1) * (x - x1) / (x2 - x1); };
  const auto r = LineaireLast(Prismatisch(), x1, x2, q1, q2, 0, 0);
  ExpectGelijk(r, IngeklemdNumeriek(q, x1, x2), 1e-10);
  // Axial part: N_I = ∫ p (L − x)/L.
  const auto n = LineaireLast(Prismatisch(), x1, x2, 0, 0, q1, q2);
  ExpectRel(n.NI, Simpson([&](double x) { return q(x) * (L - x) / L; }, x1, x2), 1e-10);
  ExpectRel(n.NJ, Simpson([&](double x) { return q(x) * x / L; }, x1, x2), 1e-10);
}

TEST(StaafBelasting2D, PuntLastIngeklemdEnScharnier) {
  const double P = 20, a = 2.0, b = L - a;  // Pab²/L², Pa²b/L²; propped P b²(2L+a)/(2L³)
  auto r = PuntLast(Prismatisch(), a, 3.0, P);
  ExpectRel(r.MI, P * a * b * b / (L * L), 1e-13);
  ExpectRel(r.MJ, -P * a * a * b / (L * L), 1e-13);
  ExpectRel(r.VI, P * b * b * (L + 2 * a) / (L * L * L), 1e-13);
  ExpectRel(r.NI, 3.0 * b / L, 1e-13);
  r = PuntLast(Prismatisch(SchI, 1), a, 0, P);
  ExpectRel(r.VI, P * b * b * (2 * L + a) / (2 * L * L * L), 1e-13);
  ExpectRel(r.MJ, -P * a * (L * L - a * a) / (2 * L * L), 1e-13);
  EXPECT_EQ(r.MI, 0);
}

TEST(StaafBelasting2D, MomentLast) {
  // Couple M at mid-span of a clamped beam: end moments −M/4 each, shears −3M/(2L).
  const double M = 15;
  auto r = MomentLast(Prismatisch(), L / 2, M);
  ExpectRel(r.MI, -M / 4, 1e-13);
  ExpectRel(r.MJ, -M / 4, 1e-13);
  ExpectRel(r.VI, -1.5 * M / L, 1e-13);
  ExpectRel(r.VJ, 1.5 * M / L, 1e-13);
  // Any position: the derivative of the point-load moment M_I = a b²/L² with respect to a.
  const double a = 1.7, h = 1e-5;
  r = MomentLast(Prismatisch(), a, M);
  const double dMI = (PuntLastIngeklemd(L, a + h, 0, 1).MI - PuntLastIngeklemd(L, a - h, 0, 1).MI) / (2 * h);
  ExpectRel(r.MI, M * dMI, 1e-8);
  // Hinge at I: M_J = M0 (1.5a² − L²/2)/L², V_I = −(M0 − M_J)/L.
  r = MomentLast(Prismatisch(SchI, 1), a, M);
  EXPECT_EQ(r.MI, 0);
  ExpectRel(r.MJ, M * (1.5 * a * a - L * L / 2) / (L * L), 1e-13);
  ExpectRel(r.VI, -(M - r.MJ) / L, 1e-13);
}

TEST(StaafBelasting2D, Temperatuur) {
  const double alpha = 1.2e-5, T = 30, g = 50;  // per degree, degrees, degrees/m
  auto r = TemperatuurLast(Prismatisch(), alpha * T, alpha * g);
  ExpectRel(r.NI, -E * A * alpha * T, 1e-13);
  ExpectRel(r.NJ, E * A * alpha * T, 1e-13);
  ExpectRel(r.MI, -E * I * alpha * g, 1e-13);
  ExpectRel(r.MJ, E * I * alpha * g, 1e-13);
  EXPECT_EQ(r.VI, 0);
  // Hinge at I: M_I = 0, M_J = 1.5 EIκ.
  r = TemperatuurLast(Prismatisch(SchI, 1), 0, alpha * g);
  EXPECT_EQ(r.MI, 0);
  ExpectRel(r.MJ, 1.5 * E * I * alpha * g, 1e-13);
  // One axial end at 0: the minimum spring EA/(10000 L), N ≈ EAαT/10001.
  r = TemperatuurLast(Prismatisch({VrijeWaarde, 0, VrijeWaarde, VrijeWaarde}), alpha * T, 0);
  ExpectRel(r.NI, -E * A * alpha * T / 10001, 1e-12);
}

TEST(StaafBelasting2D, VeerMethodePuntLastMidden) {
  // Equal end springs k = 2EI/L: M = ±PL/16, V = P/2.
  const double P = 10, k = 2 * E * I / L;
  const auto r = PuntLast(Prismatisch({k, VrijeWaarde, k, VrijeWaarde}), L / 2, 0, P);
  ExpectRel(r.MI, P * L / 16, 1e-12);
  ExpectRel(r.MJ, -P * L / 16, 1e-12);
  ExpectRel(r.VI, P / 2, 1e-12);
}

TEST(StaafBelasting2D, VeerNaarOneindigEnNulGeeftIngeklemdEnScharnier) {
  const double EI = E * I;
  for (double k : {1e9 * EI / L, 1e-9 * EI / L}) {
    SCOPED_TRACE(k);
    const bool stijf = k > EI / L;
    const EindAansluiting2D veer{k, VrijeWaarde, VrijeWaarde, VrijeWaarde};
    const int code = stijf ? 0 : 1;
    const double tol = stijf ? 1e-7 : 3e-4;  // k → 0 meets the minimum spring EI/(10000 L)
    ExpectGelijk(PuntLast(Prismatisch(veer), 2.5, 1, 7),
                 ScharnierVrijmaking(PuntLastIngeklemd(L, 2.5, 1, 7), code, L), tol);
    ExpectGelijk(MomentLast(Prismatisch(veer), 2.5, 7),
                 ScharnierVrijmaking(MomentLastIngeklemd(L, 2.5, 7), code, L), tol);
    ExpectGelijk(TemperatuurLast(Prismatisch(veer), 0, 1e-3),
                 TemperatuurLast(Prismatisch(stijf ? EindAansluiting2D{} : SchI, code), 0, 1e-3), tol);
    // Distributed loads go through 100 strips: within about 1e-4 of the exact values.
    ExpectGelijk(LineaireLast(Prismatisch(veer), 0, L, 5, 5, 0, 0),
                 ScharnierVrijmaking(LineaireLastIngeklemd(L, 0, L, 5, 5, 0, 0), code, L), 1e-4);
  }
}

TEST(StaafBelasting2D, StrokenBinnenTienDuizendsteVanExacteVerenMethode) {
  // Uniform q, springs k at both ends: θ_I0 = qL³/(24EI), M_I = −M_J = qL³/24 / (L/(2EI) + 1/k).
  const double q = 8, EI = E * I, k = 3 * EI / L;
  const auto r = LineaireLast(Prismatisch({k, VrijeWaarde, k, VrijeWaarde}), 0, L, q, q, 0, 0);
  const double M = q * L * L * L / (24 * EI) / (L / (2 * EI) + 1 / k);
  EXPECT_NEAR(r.MI / M, 1.0, 1e-4);
  EXPECT_NEAR(r.MJ / -M, 1.0, 1e-4);
  ExpectRel(r.VI, q * L / 2, 1e-12);
}

/// Reference for a tapered bar with end springs kI, kJ: the flexibility method with
/// Simpson integrals of the simply supported moment M0(x) (v''-positive).
EindKrachten2D TapsReferentie(const BelasteStaaf2D& s, const std::function<double(double)>& M0,
                              double knik, double kI, double kJ) {
  auto invEI = [&](double x) {
    const double h = s.d.hI + (s.d.hJ - s.d.hI) * x / L;
    return 12 / (s.d.E * s.d.w * h * h * h);
  };
  const double fII = Simpson([&](double x) { return (1 - x / L) * (1 - x / L) * invEI(x); }, 0, L);
  const double fJJ = Simpson([&](double x) { return (x / L) * (x / L) * invEI(x); }, 0, L);
  const double fIJ = -Simpson([&](double x) { return (1 - x / L) * (x / L) * invEI(x); }, 0, L);
  // Each side of the kink with its own branch of M0 (also at the kink itself).
  auto links = [&](double x) { return M0(std::min(x, knik - 1e-12)); };
  auto rechts = [&](double x) { return M0(std::max(x, knik + 1e-12)); };
  auto wI = [&](double x) { return invEI(x) * (1 - x / L); };
  auto wJ = [&](double x) { return invEI(x) * (x / L); };
  const double tI = -(Simpson([&](double x) { return links(x) * wI(x); }, 0, knik) +
                      Simpson([&](double x) { return rechts(x) * wI(x); }, knik, L));
  const double tJ = Simpson([&](double x) { return links(x) * wJ(x); }, 0, knik) +
                    Simpson([&](double x) { return rechts(x) * wJ(x); }, knik, L);
  const double a11 = fII + 1 / kI, a22 = fJJ + 1 / kJ, det = a11 * a22 - fIJ * fIJ;
  EindKrachten2D r;
  r.MI = (tI * a22 - tJ * fIJ) / det;
  r.MJ = (tJ * a11 - tI * fIJ) / det;
  return r;
}

TEST(StaafBelasting2D, TapseStaafGelijkAanNumeriekeFlexibiliteitsMethode) {
  const double P = 10, a = 2.2, b = L - a, M = 6;
  for (double k : {VrijeWaarde, 5e3}) {
    SCOPED_TRACE(k);
    const auto s = Taps({k, VrijeWaarde, k, VrijeWaarde});
    auto ref = TapsReferentie(s, [&](double x) { return x < a ? -P * x * b / L : -P * a * (L - x) / L; }, a, k, k);
    auto r = PuntLast(s, a, 0, P);
    ExpectRel(r.MI, ref.MI, 1e-6);
    ExpectRel(r.MJ, ref.MJ, 1e-6);
    ExpectRel(r.VI, (P * b + ref.MI + ref.MJ) / L, 1e-6);
    ref = TapsReferentie(s, [&](double x) { return x < a ? M * x / L : -M * (L - x) / L; }, a, k, k);
    r = MomentLast(s, a, M);
    ExpectRel(r.MI, ref.MI, 1e-6);
    ExpectRel(r.MJ, ref.MJ, 1e-6);
  }
}

TEST(StaafBelasting2D, TapseStaafMetGelijkeHoogtenLijktOpPrismatisch) {
  const auto t = Taps({}, 0.4, 0.4);
  BelasteStaaf2D p = Prismatisch();
  p.d.E = t.d.E, p.d.A = 0.2 * 0.4, p.d.I = 0.2 * 0.064 / 12;
  ExpectGelijk(PuntLast(t, 2.0, 1, 5), PuntLast(p, 2.0, 1, 5), 3e-3);
  ExpectGelijk(LineaireLast(t, 0, L, 3, 3, 1, 1), LineaireLast(p, 0, L, 3, 3, 1, 1), 3e-3);
  ExpectGelijk(TemperatuurLast(t, 1e-4, 1e-3), TemperatuurLast(p, 1e-4, 1e-3), 3e-3);
}

TEST(StaafBelasting2D, TapseAxialeVerdeling) {
  // Point force P_a at a on a tapered bar, rigid ends: N_I = P_a F_aJ / F_tot with
  // F = ∫ dx/(E w h(x)).
  const auto s = Taps();
  const double a = 2.0, Pa = 9;
  auto invEA = [&](double x) { return 1 / (s.d.E * s.d.w * (s.d.hI + (s.d.hJ - s.d.hI) * x / L)); };
  const double Ftot = Simpson(invEA, 0, L), FaJ = Simpson(invEA, a, L);
  const auto r = PuntLast(s, a, Pa, 0);
  ExpectRel(r.NI, Pa * FaJ / Ftot, 1e-9);
  ExpectRel(r.NJ, Pa * (1 - FaJ / Ftot), 1e-9);
}

}  // namespace

namespace {

TEST(StaafBelasting2D, TapseStaafVerdeeldeLastBinnenStrookNauwkeurigheid) {
  // Uniform q (local +y) on a tapered bar, clamped and with springs: the 100 strips stay
  // within 2e-4 of the flexibility method with the exact simply supported moment
  // M0(x) = −q x (L − x)/2.
  const double q = 4;
  for (double k : {VrijeWaarde, 5e3}) {
    SCOPED_TRACE(k);
    const auto s = Taps({k, VrijeWaarde, k, VrijeWaarde});
    const auto ref = TapsReferentie(s, [&](double x) { return -q * x * (L - x) / 2; }, L / 2, k, k);
    const auto r = LineaireLast(s, 0, L, q, q, 0, 0);
    EXPECT_NEAR(r.MI / ref.MI, 1.0, 2e-4);
    EXPECT_NEAR(r.MJ / ref.MJ, 1.0, 2e-4);
    ExpectRel(r.VI + r.VJ, q * L, 1e-12);
  }
}

TEST(StaafBelasting2D, TapseStaafTemperatuur) {
  // Uniform rise: N_I = −αT L / F_tot with F_tot = ∫ dx/(E w h); gradient: the
  // flexibility method with θ_I0 = −κL/2, θ_J0 = κL/2 (no load moment).
  const auto s = Taps();
  const double aT = 3e-4, kappa = 2e-3;
  const double Ftot = Simpson([&](double x) { return 1 / (s.d.E * s.d.w * (s.d.hI + (s.d.hJ - s.d.hI) * x / L)); }, 0, L);
  const auto r = TemperatuurLast(s, aT, kappa);
  ExpectRel(r.NI, -aT * L / Ftot, 1e-9);
  // Reference: zero load moment, rotations from κ only: solve with the Simpson flexibilities.
  auto invEI = [&](double x) { const double h = s.d.hI + (s.d.hJ - s.d.hI) * x / L; return 12 / (s.d.E * s.d.w * h * h * h); };
  const double fII = Simpson([&](double x) { return (1 - x / L) * (1 - x / L) * invEI(x); }, 0, L);
  const double fJJ = Simpson([&](double x) { return (x / L) * (x / L) * invEI(x); }, 0, L);
  const double fIJ = -Simpson([&](double x) { return (1 - x / L) * (x / L) * invEI(x); }, 0, L);
  const double tI = -kappa * L / 2, tJ = kappa * L / 2, det = fII * fJJ - fIJ * fIJ;
  ExpectRel(r.MI, (tI * fJJ - tJ * fIJ) / det, 1e-9);
  ExpectRel(r.MJ, (tJ * fII - tI * fIJ) / det, 1e-9);
}

TEST(StaafBelasting2D, VerenMethodeTemperatuurEnMoment) {
  // Gradient with equal springs k = EI/L·... chosen so that 1/k = L/(2EI): M_I = −EIκ/2.
  const double EI = E * I, kappa = 1e-3, k = 2 * EI / L;
  const auto r = TemperatuurLast(Prismatisch({k, VrijeWaarde, k, VrijeWaarde}), 0, kappa);
  ExpectRel(r.MI, -EI * kappa / 2, 1e-12);
  ExpectRel(r.MJ, EI * kappa / 2, 1e-12);
  // Couple M0 at a with springs: the flexibility method with the simply supported
  // moment M0 x/L (x < a), −M0 (L − x)/L (x > a), integrated numerically.
  const double M0 = 9, a = 1.8, kI = 3e3, kJ = 8e3;
  const auto m = MomentLast(Prismatisch({kI, VrijeWaarde, kJ, VrijeWaarde}), a, M0);
  auto M = [&](double x) { return x < a ? M0 * x / L : -M0 * (L - x) / L; };
  const double tI = -(Simpson([&](double x) { return M(std::min(x, a - 1e-12)) * (1 - x / L) / EI; }, 0, a) +
                      Simpson([&](double x) { return M(std::max(x, a + 1e-12)) * (1 - x / L) / EI; }, a, L));
  const double tJ = Simpson([&](double x) { return M(std::min(x, a - 1e-12)) * (x / L) / EI; }, 0, a) +
                    Simpson([&](double x) { return M(std::max(x, a + 1e-12)) * (x / L) / EI; }, a, L);
  const double a11 = L / (3 * EI) + 1 / kI, a22 = L / (3 * EI) + 1 / kJ, a12 = -L / (6 * EI);
  const double det = a11 * a22 - a12 * a12;
  ExpectRel(m.MI, (tI * a22 - tJ * a12) / det, 1e-9);
  ExpectRel(m.MJ, (tJ * a11 - tI * a12) / det, 1e-9);
  ExpectRel(m.VI, (m.MI + m.MJ - M0) / L, 1e-12);
}

TEST(StaafBelasting2D, TweedeOrdeLastZonderNormaalkrachtIsDeVrijgemaakteLast) {
  // Without a normal force the clamped loads condensed behind the end springs are those of
  // the released bar (uniform q in +y): a hinge at J the propped cantilever 5qL/8, qL²/8,
  // 3qL/8; at I mirrored; a spring k at J with ρ = kL/EI (slope-deflection):
  // M_I = qL²/12·(6 + ρ)/(4 + ρ), M_J = −qL²/12·ρ/(4 + ρ), V_I = qL/2 + (M_I + M_J)/L.
  const double q = 7, EI = E * I, ql = q * L, qll = q * L * L, rho = 2, k = rho * EI / L;
  const EindKrachten2D ingeklemd = LineaireLastIngeklemd(L, 0, L, q, q, 1.5, 1.5);
  const BasisStijfheid2D kb = PrismatischeBasisStijfheid(Prismatisch().d, L, {}, 0, true);
  const double MIv = qll / 12 * (6 + rho) / (4 + rho), MJv = -qll / 12 * rho / (4 + rho);
  struct Geval {
    double veerI, veerJ;
    std::array<double, 4> VMVM;  // V_I, M_I, V_J, M_J
  };
  for (const Geval& g : {Geval{VrijeWaarde, 0, {5 * ql / 8, qll / 8, 3 * ql / 8, 0}},
                         Geval{0, VrijeWaarde, {3 * ql / 8, 0, 5 * ql / 8, -qll / 8}},
                         Geval{VrijeWaarde, k, {ql / 2 + (MIv + MJv) / L, MIv, ql / 2 - (MIv + MJv) / L, MJv}}}) {
    SCOPED_TRACE(g.veerJ);
    const EindKrachten2D r = TweedeOrdeLastMetEindVeren2D(kb, Mat6{}, L, g.veerI, g.veerJ, ingeklemd);
    ExpectRel(r.VI, g.VMVM[0], 1e-12, ql);
    ExpectRel(r.MI, g.VMVM[1], 1e-12, qll);
    ExpectRel(r.VJ, g.VMVM[2], 1e-12, ql);
    ExpectRel(r.MJ, g.VMVM[3], 1e-12, qll);
    ExpectRel(r.NI, 1.5 * L / 2, 1e-12);
    ExpectRel(r.NJ, 1.5 * L / 2, 1e-12);
  }
}


// --- Shear deformation ----------------------------------------------------------------

/// A stocky bar of 2 m with shear deformation (κ = 1.2, ν = 0.3): Φ ≈ 0.3.
BelasteStaaf2D Gedrongen(EindAansluiting2D a = {}, int code = 0) {
  BelasteStaaf2D s = Prismatisch(a, code);
  s.L = 2.0;
  s.d.I = 1.2e-4;
  s.d.vormfactor = 1.2;
  s.d.nu = 0.3;
  return s;
}

/// Reference end values by the force method on the simply supported Timoshenko bar. The
/// load turns the end sections by ψ_I, ψ_J (counter-clockwise); the end moments M (the
/// equivalent nodal loads) solve F·M = ψ with F the flexibility of the end sections
/// against the chord: L/3EI on the diagonal and −L/6EI across for bending, and in all
/// four terms the shear strain κ/(G·A·L) of the shear force (M_I + M_J)/L; an end spring
/// adds 1/k on its own diagonal; a hinged end carries no moment. The shear forces then
/// follow from equilibrium: V_I = (Q_J + M_I + M_J)/L with Q_J the moment of the load
/// about node J, V_J = F_y − V_I.
EindKrachten2D KrachtMethode(const BelasteStaaf2D& s, bool vrijI, bool vrijJ, double psiI, double psiJ,
                             double Fy, double QJ) {
  const double Lb = s.L, EI = s.d.E * s.d.I, G = s.d.E / (2 * (1 + s.d.nu));
  const double sch = s.d.vormfactor / (G * s.d.A * Lb);
  double fII = Lb / (3 * EI) + sch, fJJ = fII;
  const double fIJ = -Lb / (6 * EI) + sch;
  if (!vrijI && !IsVrijeWaarde(s.a.kI)) fII += 1 / s.a.kI;
  if (!vrijJ && !IsVrijeWaarde(s.a.kJ)) fJJ += 1 / s.a.kJ;
  EindKrachten2D r;
  if (vrijI && !vrijJ) {
    r.MJ = psiJ / fJJ;
  } else if (vrijJ && !vrijI) {
    r.MI = psiI / fII;
  } else if (!vrijI && !vrijJ) {
    const double det = fII * fJJ - fIJ * fIJ;
    r.MI = (fJJ * psiI - fIJ * psiJ) / det;
    r.MJ = (fII * psiJ - fIJ * psiI) / det;
  }
  r.VI = (QJ + r.MI + r.MJ) / Lb;
  r.VJ = Fy - r.VI;
  return r;
}

/// The end-section turns of the simply supported bar under a force P along local +y at
/// a: P·a·b·(L + b)/(6EIL) at I, −P·a·b·(L + a)/(6EIL) at J. The shear strain adds
/// nothing: the shear force of a force load integrates to zero over the bar.
std::array<double, 2> PuntDraaiingen(const BelasteStaaf2D& s, double a, double P) {
  const double Lb = s.L, b = Lb - a, EI = s.d.E * s.d.I;
  return {P * a * b * (Lb + b) / (6 * EI * Lb), -P * a * b * (Lb + a) / (6 * EI * Lb)};
}

TEST(StaafBelasting2D, DwarskrachtPuntLastTegenTimoshenko) {
  // Clamped at both ends: M_A = P·a·b²/L²·(1 + Φ·L/(2b))/(1 + Φ) and M_B = P·a²·b/L²·
  // (1 + Φ·L/(2a))/(1 + Φ). Propped (hinge at the other end), by the force method with the
  // end flexibility (L/3EI)(1 + Φ/4): M_A = 2·P·a·b·(L + b)/(L²(4 + Φ)).
  const BelasteStaaf2D s0 = Gedrongen();
  const double Lb = s0.L, Phi = DwarskrachtParameter2D(s0.d, Lb), P = 30;
  ASSERT_GT(Phi, 0.25);
  for (double a : {0.3, 0.8, 1.5}) {
    SCOPED_TRACE(a);
    const double b = Lb - a;
    auto r = PuntLast(s0, a, 0, P);
    ExpectRel(r.MI, P * a * b * b / (Lb * Lb) * (1 + Phi * Lb / (2 * b)) / (1 + Phi), 1e-12);
    ExpectRel(r.MJ, -P * a * a * b / (Lb * Lb) * (1 + Phi * Lb / (2 * a)) / (1 + Phi), 1e-12);
    ExpectRel(r.VI, (P * b + r.MI + r.MJ) / Lb, 1e-12);
    r = PuntLast(Gedrongen(SchI, 1), a, 0, P);
    EXPECT_EQ(r.MI, 0);
    ExpectRel(r.MJ, -2 * P * a * b * (Lb + a) / (Lb * Lb * (4 + Phi)), 1e-12);
    r = PuntLast(Gedrongen({VrijeWaarde, VrijeWaarde, 0, VrijeWaarde}, 2), a, 0, P);
    EXPECT_EQ(r.MJ, 0);
    ExpectRel(r.MI, 2 * P * a * b * (Lb + b) / (Lb * Lb * (4 + Phi)), 1e-12);
    ExpectRel(r.VI, (P * b + r.MI) / Lb, 1e-12);
  }
  // A uniform load keeps qL²/12 when clamped; propped it gives qL²/(2(4 + Φ)).
  const double q = 9;
  ExpectRel(LineaireLast(s0, 0, Lb, q, q, 0, 0).MI, q * Lb * Lb / 12, 1e-12);
  ExpectRel(LineaireLast(Gedrongen(SchI, 1), 0, Lb, q, q, 0, 0).MJ, -q * Lb * Lb / (2 * (4 + Phi)), 1e-12);
  EXPECT_NEAR(OverdrachtsFactor(0), 0.5, 1e-15);
  ExpectRel(OverdrachtsFactor(Phi), (2 - Phi) / (4 + Phi), 1e-15);
}

TEST(StaafBelasting2D, DwarskrachtElkeLastsoortEnEindTegenKrachtMethode) {
  // Every load kind on the stocky bar, with rigid, hinged and sprung ends, against the
  // force method. Distributed loads by Simpson over their point forces.
  struct Last {
    const char* naam;
    std::function<EindKrachten2D(const BelasteStaaf2D&)> reken;
    std::function<std::array<double, 4>(const BelasteStaaf2D&)> ref;  // ψ_I, ψ_J, F_y, Q_J
  };
  auto lijn = [](double x1, double x2, double q1, double q2) {
    return [=](const BelasteStaaf2D& s) {
      auto q = [&](double x) { return q1 + (q2 - q1) * (x - x1) / (x2 - x1); };
      return std::array<double, 4>{Simpson([&](double x) { return PuntDraaiingen(s, x, q(x))[0]; }, x1, x2, 2000),
                                   Simpson([&](double x) { return PuntDraaiingen(s, x, q(x))[1]; }, x1, x2, 2000),
                                   Simpson(q, x1, x2, 2000),
                                   Simpson([&](double x) { return q(x) * (s.L - x); }, x1, x2, 2000)};
    };
  };
  auto som = [](auto f, auto g) {
    return [=](const BelasteStaaf2D& s) {
      const auto a = f(s), b = g(s);
      return std::array<double, 4>{a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
    };
  };
  const double M0 = 4, aM = 0.7, kappaT = 2e-3;
  const std::vector<Last> lasten = {
      {"Punt", [](const BelasteStaaf2D& s) { return PuntLast(s, 0.6, 0, 10); },
       [](const BelasteStaaf2D& s) {
         const auto p = PuntDraaiingen(s, 0.6, 10);
         return std::array<double, 4>{p[0], p[1], 10, 10 * (s.L - 0.6)};
       }},
      {"Gelijkmatig", [](const BelasteStaaf2D& s) { return LineaireLast(s, 0, s.L, -8, -8, 0, 0); },
       lijn(0, 2, -8, -8)},
      {"Blok", [](const BelasteStaaf2D& s) { return LineaireLast(s, 0.3, 1.1, 5, 5, 0, 0); }, lijn(0.3, 1.1, 5, 5)},
      {"Driehoek", [](const BelasteStaaf2D& s) { return LineaireLast(s, 0, s.L, 0, 9, 0, 0); }, lijn(0, 2, 0, 9)},
      {"Trapezium", [](const BelasteStaaf2D& s) { return LineaireLast(s, 0.2, 1.8, 3, -4, 0, 0); },
       lijn(0.2, 1.8, 3, -4)},
      {"Willekeurig",
       [](const BelasteStaaf2D& s) {
         EindKrachten2D r = LineaireLast(s, 0, 0.8, 2, 6, 0, 0);
         r += LineaireLast(s, 0.8, s.L, 6, 1, 0, 0);
         return r;
       },
       som(lijn(0, 0.8, 2, 6), lijn(0.8, 2, 6, 1))},
      {"Koppel", [&](const BelasteStaaf2D& s) { return MomentLast(s, aM, M0); },
       // The couple turns the end sections by −M0(L² − 3b²)/(6EIL) and −M0(L² − 3a²)/(6EIL)
       // in bending, and both by M0·κ/(G·A·L) through the shear force M0/L along the bar.
       [&](const BelasteStaaf2D& s) {
         const double Lb = s.L, b = Lb - aM, EI = s.d.E * s.d.I, G = s.d.E / (2 * (1 + s.d.nu));
         const double sch = M0 * s.d.vormfactor / (G * s.d.A * Lb);
         return std::array<double, 4>{-M0 * (Lb * Lb - 3 * b * b) / (6 * EI * Lb) + sch,
                                      -M0 * (Lb * Lb - 3 * aM * aM) / (6 * EI * Lb) + sch, 0, -M0};
       }},
      {"Temperatuur", [&](const BelasteStaaf2D& s) { return TemperatuurLast(s, 0, kappaT); },
       [&](const BelasteStaaf2D& s) { return std::array<double, 4>{-kappaT * s.L / 2, kappaT * s.L / 2, 0, 0}; }},
  };
  const double EIL = 2e8 * 1.2e-4 / 2.0;
  struct Einden {
    const char* naam;
    EindAansluiting2D a;
    int code;
    bool vrijI, vrijJ;
    double tol;  // the 100 strips of a sprung bar
  };
  const Einden einden[] = {
      {"star", {}, 0, false, false, 1e-9},
      {"scharnierI", SchI, 1, true, false, 1e-9},
      {"scharnierJ", {VrijeWaarde, VrijeWaarde, 0, VrijeWaarde}, 2, false, true, 1e-9},
      {"tweeScharnieren", {0, VrijeWaarde, 0, VrijeWaarde}, 3, true, true, 1e-9},
      {"veerJ", {VrijeWaarde, VrijeWaarde, 3 * EIL, VrijeWaarde}, 0, false, false, 2e-4},
      {"tweeVeren", {2 * EIL, VrijeWaarde, 5 * EIL, VrijeWaarde}, 0, false, false, 2e-4},
      {"scharnierIVeerJ", {0, VrijeWaarde, 3 * EIL, VrijeWaarde}, 1, true, false, 2e-4},
  };
  for (const Last& l : lasten)
    for (const Einden& e : einden) {
      SCOPED_TRACE(std::string(l.naam) + " " + e.naam);
      const BelasteStaaf2D s = Gedrongen(e.a, e.code);
      const auto ref = l.ref(s);
      // Only distributed loads on a sprung bar go through the strips; the rest is exact.
      const bool stroken = std::string(l.naam) != "Punt" && std::string(l.naam) != "Koppel" &&
                           std::string(l.naam) != "Temperatuur";
      ExpectGelijk(l.reken(s), KrachtMethode(s, e.vrijI, e.vrijJ, ref[0], ref[1], ref[2], ref[3]),
                   stroken ? e.tol : 1e-9);
    }
}

}  // namespace

}  // namespace staafbelasting2d_test
