// The deflection line of 2D bars against closed-form beam deflections (beam tables;
// Timoshenko for shear deformation), and the line meeting the far node by itself: the
// line is integrated from one end and never set onto the other.
#include "bardiagrams/verplaatsingslijn2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafhulp.h"
#include "support/testhulp.h"
#include "support/vrijopgelegd.h"

// A namespace of its own: the test program compiles several test files as one.
namespace verplaatsingslijn2d_test {

namespace {

using kvtest::ModelBouwer2D;
using Lijn = std::function<double(double)>;

const double E = 2e8, A = 0.01, I = 1e-4, EI = E * I;  // kN/m², m², m⁴
const double L = 6, q = 10;                             // m, kN/m (downward)

/// Simply supported under q downward: v = −q x (L³ − 2 L x² + x³)/(24 EI).
double VrijOpgelegd(double x) { return -q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); }

/// Runs the model and compares the line of bar 1 in `slot` with `v`, relative to the
/// largest |v|; the last point against node J's own displacement.
void Vergelijk(const Model& m, const Lijn& v, double tol, int slot = 0) {
  const auto r = kvtest::Bereken(m);
  const auto kv = KrachtsverdelingVanSlot2D(m, r, 1, slot);
  const auto lijn = VerplaatsingslijnStaaf2D(m, r, 1, slot, kv);
  double schaal = 0;
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) schaal = std::max(schaal, std::fabs(v(kv.Plaats(i))));
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) {
    SCOPED_TRACE("x = " + std::to_string(kv.Plaats(i)));
    ExpectRel(lijn.StaafVerdeling2D[i], v(kv.Plaats(i)), tol, schaal);
  }
  const auto e = EindVerplaatsingenLokaal2D(m, r, 1, slot);
  ExpectRel(lijn.StaafVerdeling2D.front(), e.vI, tol, schaal);
  ExpectRel(lijn.StaafVerdeling2D.back(), e.vJ, tol, schaal);
}

TEST(Verplaatsingslijn2D, GelijkmatigeLastPerOplegvoorwaarde) {
  const double k = 2 * EI / L;  // rotational spring at the bar's J end
  // The hinged bar with a spring at J acts as simply supported with the end moment
  // M_e = (qL³/24EI)/(1/k + L/3EI) at J, which lifts it by M_e x (L² − x²)/(6 EI L).
  const double Me = (q * L * L * L / (24 * EI)) / (1 / k + L / (3 * EI));
  struct Geval {
    const char* naam;
    std::function<void(ModelBouwer2D&, int, int)> steun;
    Lijn v;
    double tol;
  };
  const Geval gevallen[] = {
      // Pinned nodes, rigid bar ends: integrated from node I with its rotation.
      {"vrij opgelegd", [](ModelBouwer2D& b, int n1, int n2) {
         b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
       }, VrijOpgelegd, 1e-10},
      // Clamped nodes, the bar hinged at both ends: the end slope from v_I and v_J.
      {"scharnieren aan beide einden", [](ModelBouwer2D& b, int n1, int n2) {
         b.Inklemming(n1), b.Inklemming(n2);
         b.Aansluiting(1, 0, VrijeWaarde, 0, VrijeWaarde);
       }, VrijOpgelegd, 1e-10},
      // Fixed at both ends: v = −q x² (L − x)²/(24 EI).
      {"ingeklemd", [](ModelBouwer2D& b, int n1, int n2) { b.Inklemming(n1), b.Inklemming(n2); },
       [](double x) { return -q * x * x * (L - x) * (L - x) / (24 * EI); }, 1e-10},
      // Cantilever: v = −q x² (6L² − 4Lx + x²)/(24 EI).
      {"uitkraging", [](ModelBouwer2D& b, int n1, int) { b.Inklemming(n1); },
       [](double x) { return -q * x * x * (6 * L * L - 4 * L * x + x * x) / (24 * EI); }, 1e-10},
      // Hinged at its I end, fixed at J: the propped cantilever mirrored,
      // v = −q s² (3L² − 5Ls + 2s²)/(48 EI), s = L − x; integrated from node J.
      {"scharnier bij I", [](ModelBouwer2D& b, int n1, int n2) {
         b.Inklemming(n1), b.Inklemming(n2);
         b.Aansluiting(1, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde);
       },
       [](double x) {
         const double s = L - x;
         return -q * s * s * (3 * L * L - 5 * L * s + 2 * s * s) / (48 * EI);
       }, 1e-10},
      // Hinged at I, a rotational spring k at J to a clamped node: integrated from node J
      // with the rotation of the bar end behind the spring, φ_J − M_J/k. The run takes
      // the hinge beside a spring as a very soft spring and integrates a load on such a
      // bar in 100 strips (relative differences of about 2e-4 from the exact hinge);
      // the rotation φ_J + M_J/k would put the line 5 times its size off.
      {"scharnier bij I, veer bij J", [k](ModelBouwer2D& b, int n1, int n2) {
         b.Inklemming(n1), b.Inklemming(n2);
         b.Aansluiting(1, 0, VrijeWaarde, k, VrijeWaarde);
       },
       [Me](double x) { return VrijOpgelegd(x) + Me * x * (L * L - x * x) / (6 * EI * L); }, 1e-3},
      // Pinned at I, a vertical spring of 5000 kN/m at J: it sinks by (qL/2)/5000 there.
      {"veersteun", [](ModelBouwer2D& b, int n1, int n2) {
         b.Scharnier(n1), b.Oplegging(n2, 0, VrijeWaarde, VrijeWaarde);
         b.Veer(n2, 0, 5000, 0);
       },
       [](double x) { return VrijOpgelegd(x) - q * L / 2 / 5000 * x / L; }, 1e-10},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
    b.Staaf(n1, n2, E, A, I);
    g.steun(b, n1, n2);
    b.Verdeeld(1, 1, q, q);
    Vergelijk(b.m, g.v, g.tol);
  }
}

TEST(Verplaatsingslijn2D, EindRotatiesAchterScharnieren) {
  // The rotations of the bar's own end sections under q on clamped nodes (node rotations
  // 0): behind a hinge the slope of the beam-table line there, at a rigid end the node's.
  // Simply supported: ∓qL³/(24EI); propped cantilever: qL³/(48EI) at the hinge.
  const double t = q * L * L * L / (24 * EI);
  struct Geval {
    const char* naam;
    double kI, kJ, thetaI, thetaJ;
  };
  const Geval gevallen[] = {{"beide einden", 0, 0, -t, t},
                            {"bij I", 0, VrijeWaarde, -t / 2, 0},
                            {"bij J", VrijeWaarde, 0, 0, t / 2},
                            {"geen", VrijeWaarde, VrijeWaarde, 0, 0}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
    b.Staaf(n1, n2, E, A, I);
    b.Inklemming(n1), b.Inklemming(n2);
    b.Aansluiting(1, g.kI, VrijeWaarde, g.kJ, VrijeWaarde);
    b.Verdeeld(1, 1, q, q);
    const auto r = kvtest::Bereken(b.m);
    const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
    const auto lijn = VerplaatsingslijnStaaf2D(b.m, r, 1, 0, kv);
    ExpectRel(lijn.RotatieI, g.thetaI, 1e-9, t);
    ExpectRel(lijn.RotatieJ, g.thetaJ, 1e-9, t);
  }
}

TEST(Verplaatsingslijn2D, VeerBijJHaaltKnoopIVanzelf) {
  // Hinged at I, a rotational spring at J, a force at midspan (whose end terms the run
  // forms exactly): the line integrated from node J behind its spring reaches node I's
  // own displacement by itself.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1), b.Oplegging(n2, 0, 0, 0.002);  // node J turned by 0.002 rad
  b.Aansluiting(1, 0, VrijeWaarde, 2 * EI / L, VrijeWaarde);
  b.Punt(1, 1, L / 2, 40);
  // The combination 2 × case 1 (node J's rotation is prescribed, so it doubles too) bends
  // twice as far: its spring moment is the combination's own.
  b.Combinatie({1}, {2.0});
  const auto r = kvtest::Bereken(b.m);
  const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
  const auto lijn = VerplaatsingslijnStaaf2D(b.m, r, 1, 0, kv);
  double schaal = 0;
  for (double v : lijn.StaafVerdeling2D) schaal = std::max(schaal, std::fabs(v));
  EXPECT_NEAR(lijn.StaafVerdeling2D.front(), 0.0, 1e-9 * schaal);
  EXPECT_EQ(lijn.StaafVerdeling2D.back(), 0.0);
  const auto kvc = KrachtsverdelingVanSlot2D(b.m, r, 1, 1);
  const auto lijnc = VerplaatsingslijnStaaf2D(b.m, r, 1, 1, kvc);
  for (int i = 0; i <= 200; ++i)
    EXPECT_NEAR(lijnc.StaafVerdeling2D[i], 2 * lijn.StaafVerdeling2D[i], 1e-9 * schaal);
}

/// Simply supported under a downward load given by its ordinates (place, value), linear
/// between them and 0 outside: the deflection of kvtest::VrijOpgelegdOnderLast, downward.
double VrijOpgelegdOnderLast(const std::vector<std::pair<double, double>>& last, double x) {
  return -kvtest::VrijOpgelegdOnderLast(last, L, EI, x);
}

TEST(Verplaatsingslijn2D, OverigeBelastingSoorten) {
  // Simply supported under the remaining load kinds (beam tables):
  // - self weight q = ρ A g: the uniform line;
  // - a block over the whole bar: the uniform line;
  // - a triangle (and the same polyline) rising to q at node J:
  //   v = −q x (7L⁴ − 10L²x² + 3x⁴)/(360 EI L);
  // - loads that begin, end or peak between two division points (every 0.03 m): a block
  //   from 1 m to 4 m, a triangle peaking at 2.5 m, a polyline with ordinates at 0.5 m,
  //   2.2 m and 5.3 m: the beam-table line of each (integrated over the load), met at
  //   node J by the line itself.
  const double qe = 7850 * A * 9.80665 / 1000;
  const Lijn driehoek = [](double x) {
    return -q * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) / (360 * EI * L);
  };
  const std::vector<std::pair<double, double>> veelhoek = {{0.5, 0}, {2.2, 2 * q}, {5.3, -q}};
  struct Geval {
    const char* naam;
    std::function<void(ModelBouwer2D&)> belast;
    Lijn v;
  };
  const Geval gevallen[] = {
      {"eigen gewicht", [](ModelBouwer2D& b) {
         b.m.EigenGewichtBerekenen = true, b.m.ZwaartekrachtHoek = -90, b.m.StEig.SE[0][3] = 7850;
       }, [qe](double x) { return qe / q * VrijOpgelegd(x); }},
      {"blok", [](ModelBouwer2D& b) { kvtest::Blok(b, 1, 1, 0, q, L, q); }, VrijOpgelegd},
      {"driehoek", [](ModelBouwer2D& b) { kvtest::Driehoek(b, 1, 1, L, q); }, driehoek},
      {"willekeurig", [](ModelBouwer2D& b) {
         kvtest::Willekeurig(b, 1, 1, -90, true, {{0, 0}, {L, q}});
       }, driehoek},
      {"blok over een deel", [](ModelBouwer2D& b) { kvtest::Blok(b, 1, 1, 1, q, 4, q); },
       [](double x) { return VrijOpgelegdOnderLast({{1, q}, {4, q}}, x); }},
      {"driehoek met top binnen de staaf", [](ModelBouwer2D& b) { kvtest::Driehoek(b, 1, 1, 2.5, q); },
       [](double x) { return VrijOpgelegdOnderLast({{0, 0}, {2.5, q}, {L, 0}}, x); }},
      {"veelhoek met knikken binnen delen", [veelhoek](ModelBouwer2D& b) {
         kvtest::Willekeurig(b, 1, 1, -90, true, veelhoek);
       }, [veelhoek](double x) { return VrijOpgelegdOnderLast(veelhoek, x); }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
    b.Staaf(n1, n2, E, A, I);
    b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
    g.belast(b);
    Vergelijk(b.m, g.v, 1e-10);
  }
}

TEST(Verplaatsingslijn2D, PuntlastMomentTemperatuurEnAfschuiving) {
  // Simply supported (pinned at I, roller at J).
  const double P = 30, a = 2, m0 = 12, kT = 30 * 1.2e-5;
  const double nu = 0.3, vf = 1.2, G = E / (2 * (1 + nu)), GAs = G * A / vf;
  struct Geval {
    const char* naam;
    std::function<void(ModelBouwer2D&)> belast;
    Lijn v;
    double tol;
  };
  const Geval gevallen[] = {
      // P at a, b = L − a (a inside a division): x ≤ a: −P b x (L² − b² − x²)/(6 EI L),
      // else mirrored.
      {"puntlast", [&](ModelBouwer2D& b) { b.Punt(1, 1, a, P); },
       [&](double x) {
         const double bb = L - a;
         if (x <= a) return -P * bb * x * (L * L - bb * bb - x * x) / (6 * EI * L);
         const double s = L - x;
         return -P * a * s * (L * L - a * a - s * s) / (6 * EI * L);
       }, 1e-10},
      // A couple m0 at a: x < a: m x (x² + 2L² − 6aL + 3a²)/(6 EI L); else
      // m (x³ − 3Lx² + (2L² + 3a²) x − 3a²L)/(6 EI L).
      {"moment", [&](ModelBouwer2D& b) { b.Moment(1, 1, a, m0); },
       [&](double x) {
         if (x < a) return m0 * x * (x * x + 2 * L * L - 6 * a * L + 3 * a * a) / (6 * EI * L);
         return m0 * (x * x * x - 3 * L * x * x + (2 * L * L + 3 * a * a) * x - 3 * a * a * L) / (6 * EI * L);
       }, 1e-9},
      // A gradient (free curvature κ = α g) with the uniform load: the load's line plus
      // κ x (x − L)/2.
      {"temperatuur en last", [&](ModelBouwer2D& b) {
         b.Temperatuur(1, 1, 0, 30, 1.2);
         b.Verdeeld(1, 1, q, q);
       },
       [&](double x) { return VrijOpgelegd(x) + kT * x * (x - L) / 2; }, 1e-10},
      // Shear deformation (shape factor 1.2, ν = 0.3): plus q x (L − x)/(2 G A_s).
      {"afschuiving", [&](ModelBouwer2D& b) {
         b.m.StEig.SE[0][6] = vf, b.m.StEig.SE[0][7] = nu;
         b.Verdeeld(1, 1, q, q);
       },
       [&](double x) { return VrijOpgelegd(x) - q * x * (L - x) / (2 * GAs); }, 1e-10},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
    b.Staaf(n1, n2, E, A, I);
    b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
    g.belast(b);
    Vergelijk(b.m, g.v, g.tol);
  }
}

TEST(Verplaatsingslijn2D, GedrongenGestutteLiggerMetAfschuiving) {
  // A stocky bar of 2 m with shear deformation (Φ ≈ 0.37), clamped at node I and hinged at
  // its J end onto a clamped node J, a point load P at a (downwards). Timoshenko: the
  // simply supported line (bending −P b x (L² − b² − x²)/(6 EI L) and shear
  // −P b x/(L G A_s) before a, mirrored after it) lifted by the clamping moment
  // M = 2 P a b (L + b)/(L² (4 + Φ)): M x (L − x)(2L − x)/(6 EI L) (its constant shear
  // turns the sections and moves no point). Integrated from node I, the line meets node J
  // only when the end forces are those of the shear-flexible bar.
  const double Lg = 2, Ig = 4e-4, EIg = E * Ig, P = 30, a = 0.7, b = Lg - a;
  const double nu = 0.3, vf = 1.2, G = E / (2 * (1 + nu)), GAs = G * A / vf;
  const double Phi = 12 * EIg / (Lg * Lg * GAs);
  ASSERT_GT(Phi, 0.3);
  const double M = 2 * P * a * b * (Lg + b) / (Lg * Lg * (4 + Phi));
  ModelBouwer2D m;
  const int n1 = m.Knoop(0, 0), n2 = m.Knoop(Lg, 0);
  m.Staaf(n1, n2, E, A, Ig);
  m.m.StEig.SE[0][6] = vf, m.m.StEig.SE[0][7] = nu;
  m.Oplegging(n1, 0, 0, 0), m.Oplegging(n2, 0, 0, 0);
  m.Aansluiting(1, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  m.Punt(1, 1, a, P);
  Vergelijk(m.m,
            [&](double x) {
              const double vM = M * x * (Lg - x) * (2 * Lg - x) / (6 * EIg * Lg);
              if (x <= a) return -P * b * x * (Lg * Lg - b * b - x * x) / (6 * EIg * Lg) - P * b * x / (Lg * GAs) + vM;
              const double s = Lg - x;
              return -P * a * s * (Lg * Lg - a * a - s * s) / (6 * EIg * Lg) - P * a * s / (Lg * GAs) + vM;
            },
            1e-9);
}

TEST(Verplaatsingslijn2D, CombinatieSchaaltVoorgeschrevenVerplaatsing) {
  // Node J settles by s = −0.01 m (prescribed, so in every base case). Case 1 carries q,
  // case 2 a force P at midspan; the combination 1.5 × case 1 + 1.0 × case 2 settles by
  // 2.5 s and bends by 1.5 times the line of q plus the line of P,
  // −P x (3L² − 4x²)/(48 EI) on the left half.
  ModelBouwer2D b(2);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Scharnier(n1), b.Oplegging(n2, VrijeWaarde, -0.01, VrijeWaarde);
  const double P = 20;
  b.Verdeeld(1, 1, q, q);
  b.Punt(2, 1, L / 2, P);
  b.Combinatie({1, 2}, {1.5, 1.0});
  Vergelijk(b.m, [P](double x) {
    const double s = std::min(x, L - x);
    return 1.5 * VrijOpgelegd(x) - P * s * (3 * L * L - 4 * s * s) / (48 * EI) - 2.5 * 0.01 * x / L;
  }, 1e-10, 2);
}

TEST(Verplaatsingslijn2D, TapseUitkragingHaaltKnoopJ) {
  // A tapered rectangular cantilever (0.3 wide, 0.6 high at the clamp, 0.3 at the tip)
  // with a tip load: integrated from the clamp, the line reaches the tip displacement of
  // the run (its closed-form tapered flexibility) by itself.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.TapseStaaf(n1, n2, 3e7, 0.3, 0.6, 0.3);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, 0, -50, 0);
  const auto r = kvtest::Bereken(b.m);
  const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
  const auto lijn = VerplaatsingslijnStaaf2D(b.m, r, 1, 0, kv);
  ExpectRel(lijn.StaafVerdeling2D.back(), r.Verplaatsing(0, n2)[1], 1e-8);
  EXPECT_EQ(lijn.StaafVerdeling2D.front(), 0.0);
}

TEST(Verplaatsingslijn2D, GeometrischNietLineairPolynoomEnTweedeOrdeMoment) {
  // Cantilever with a tip load Fy and a compressive Fx. The geometric non-linear line is
  // the cubic through the end values and rotations: for a tip load that is the exact
  // v = Fy x² (3L − x)/(6 EI). The second-order moment about the displaced tip:
  // M(x) = (L − x) Fy − Fx v_J (L − x)/L. V stays the force across the bar axis, Fy, as
  // the end forces give it (−dM/dx = Fy − Fx v_J/L is the force across the chord).
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  const double Fx = -40, Fy = -5;
  b.KnoopLast(1, n2, Fx, Fy, 0);
  const auto r = kvtest::Bereken(b.m);
  b.m.GeometrischNietLineair2D = true;
  const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0);
  const auto lijn = VerplaatsingslijnStaaf2D(b.m, r, 1, 0, kv);
  const double vJ = Fy * L * L * L / (3 * EI);
  for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) {
    const double x = kv.Plaats(i);
    EXPECT_NEAR(lijn.StaafVerdeling2D[i], Fy * x * x * (3 * L - x) / (6 * EI), 1e-10 * std::fabs(vJ));
    EXPECT_NEAR(kv.MomentVerdeling[i], (L - x) * Fy - Fx * vJ * (L - x) / L, 1e-9 * std::fabs(Fy * L));
    EXPECT_NEAR(kv.DwarsKrachtVerdeling[i], Fy, 1e-9 * std::fabs(Fy));
  }
}

TEST(Verplaatsingslijn2D, VerkeerdeVerdelingWordtGeweigerd) {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0), n3 = b.Knoop(2 * L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Inklemming(n1);
  const auto r = kvtest::Bereken(b.m);
  const auto kv2 = KrachtsverdelingVanSlot2D(b.m, r, 2, 0);
  EXPECT_THROW(VerplaatsingslijnStaaf2D(b.m, r, 1, 0, kv2), std::invalid_argument);
  EXPECT_THROW(VerplaatsingslijnStaaf2D(b.m, r, 3, 0, kv2), std::out_of_range);
}

}  // namespace

}  // namespace verplaatsingslijn2d_test
