// Whole 3D static runs against classic cases known by hand: a cantilever in two planes and
// in torsion, a space truss, a grillage, a frame with a hinge code, a member on elastic
// bedding (Hetényi), prescribed displacements; random frames against a dense solution;
// the failure roads (unstable structure, band too large, invalid load).

#include "solver3d/berekening3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "geometry/staafgeometrie.h"
#include "model/sessie.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand3d.h"
#include "numerics/lineairstelsel.h"
#include "solver3d/rekenmodel3d.h"
#include "solver3d/staafsplitsen3d.h"
#include "solver3d/staafstijfheid3d.h"
#include "support/afbrekendeshell.h"
#include "support/dicht.h"
#include "support/eigengewichtimperiaal.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "texts/rekenmeldingen.h"

// A namespace of its own: the test program compiles several test files as one.
namespace berekening3d_test {

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

// kN and m.
constexpr double E = 2.1e8, G = 8.1e7, A = 5.38e-3, It = 2.0e-7, Iy = 8.36e-5, Iz = 6.04e-6;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

Vec3 Transl(const Resultaten3D& r, int slot, int n) {
  const auto u = r.Verplaatsing(slot, n);
  return {u[0], u[1], u[2]};
}
Vec3 Rot(const Resultaten3D& r, int slot, int n) {
  const auto u = r.Verplaatsing(slot, n);
  return {u[3], u[4], u[5]};
}

TEST(Berekening3D, UitkragingInTweeVlakkenEnTorsie) {
  // Inclined, rolled cantilever; node loads along its local axes in three base cases.
  ModelBouwer3D b(3);
  const int n1 = b.Knoop(1, 2, 0.5), n2 = b.Knoop(4, 6, 2.5);
  const int s = b.Staaf(n1, n2, E, G, A, It, Iy, Iz, 0.7);
  b.Inklemming(n1);
  const StaafGeometrie3D g = BepaalStaafGeometrie3D({1, 2, 0.5}, {4, 6, 2.5}, 0.7);
  const double L = g.L, P = 3.0, T0 = 0.8;
  const Vec3 Py = P * g.assen.y, Pz = P * g.assen.z, Tx = T0 * g.assen.x;
  b.KnoopLast(1, n2, {Py.x, Py.y, Py.z, 0, 0, 0});
  b.KnoopLast(2, n2, {Pz.x, Pz.y, Pz.z, 0, 0, 0});
  b.KnoopLast(3, n2, {0, 0, 0, Tx.x, Tx.y, Tx.z});
  b.Combinatie({1, 2}, {1.5, 2.0});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  EXPECT_TRUE(shell.Berichten().empty());
  const double vy = P * L * L * L / (3 * E * Iz), vz = P * L * L * L / (3 * E * Iy);
  ExpectRel(NaarLokaal(g.assen, Transl(r, 0, n2)).y, vy, 1e-9);
  ExpectRel(NaarLokaal(g.assen, Rot(r, 0, n2)).z, P * L * L / (2 * E * Iz), 1e-9);
  ExpectRel(NaarLokaal(g.assen, Transl(r, 1, n2)).z, vz, 1e-9);
  ExpectRel(NaarLokaal(g.assen, Rot(r, 1, n2)).y, -P * L * L / (2 * E * Iy), 1e-9);
  ExpectRel(NaarLokaal(g.assen, Rot(r, 2, n2)).x, T0 * L / (G * It), 1e-9);
  // The combination: 1.5 × case 1 + 2 × case 2.
  const Vec3 c = NaarLokaal(g.assen, Transl(r, 3, n2));
  ExpectRel(c.y, 1.5 * vy, 1e-9);
  ExpectRel(c.z, 2.0 * vz, 1e-9);
  // Local end forces at the fixed end: shear −P along y (on the member), moment about z
  // −P·L (the support holds the member).
  const Vec12 f = r.EindKrachtenLokaal(0, s);
  ExpectRel(f[1], -P, 1e-9);
  ExpectRel(f[5], -P * L, 1e-9);
  EXPECT_NEAR(f[7], P, 1e-9);  // at the loaded end the node pushes with +P
  // Reaction at the support: −P along y and the moment −(r × P).
  const auto R = r.OplegReactie(0, n1);
  const Vec3 M = Cross(g.eindJ - g.eindI, Py);
  ExpectRel(R[0], -Py.x, 1e-9);
  ExpectRel(R[1], -Py.y, 1e-9);
  ExpectRel(R[3], -M.x, 1e-9);
  ExpectRel(R[5], -M.z, 1e-9);
}

TEST(Berekening3D, KolomEenHaarUitHetLoodIsEenLoodrechteKolom) {
  // A column within 1e-6 of its length off the vertical takes the axes of a vertical one
  // (y along global Y, z along −X): its section is not turned. Cantilever column 4 m, a
  // tip load P along X bends it about its strong axis (x-z plane, Iy), along Y about its
  // weak axis (x-y plane, Iz): tip deflections P·L³/(3E·I), and the member stiffness and
  // end forces of the vertical column. A section turned by 90° swaps Iy and Iz (ratio 14).
  const double L = 4, P = 2.5;
  StaafGegevens3D s;
  s.doorsnede = {E, G, A, It, Iy, Iz, 0, 0, 0};
  s.knoopJ = {0, 0, L};
  const Mat12 Kloodrecht = BouwStaafStijfheid3D(s).K;
  double grootste = 0;
  for (const auto& rij : Kloodrecht)
    for (double k : rij) grootste = std::max(grootste, std::fabs(k));

  struct Geval {
    const char* naam;
    double dx, dy;  // top off the vertical [m]
  };
  const Geval gevallen[] = {{"loodrecht", 0, 0},           {"1e-9 naar X", 1e-9, 0},
                            {"1e-9 naar Y", 0, 1e-9},      {"1e-9 schuin", -1e-9, 1e-9},
                            {"1e-6 L naar Y", 0, 1e-6 * L}, {"1e-6 L naar -X", -1e-6 * L, 0}};
  Vec12 eindLoodrecht[2]{};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    s.knoopJ = {g.dx, g.dy, L};
    const Mat12 K = BouwStaafStijfheid3D(s).K;
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) EXPECT_NEAR(K[i][j], Kloodrecht[i][j], 1e-5 * grootste) << i << "," << j;

    ModelBouwer3D b(2);
    const int voet = b.Knoop(0, 0, 0), top = b.Knoop(g.dx, g.dy, L);
    const int kolom = b.Staaf(voet, top, E, G, A, It, Iy, Iz);
    b.Inklemming(voet);
    b.KnoopLast(1, top, {P, 0, 0, 0, 0, 0});
    b.KnoopLast(2, top, {0, P, 0, 0, 0, 0});
    OpnameShell shell;
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
    ExpectRel(Transl(r, 0, top).x, P * L * L * L / (3 * E * Iy), 1e-9);
    ExpectRel(Transl(r, 1, top).y, P * L * L * L / (3 * E * Iz), 1e-9);
    for (int geval = 0; geval < 2; ++geval) {
      const Vec12 f = r.EindKrachtenLokaal(geval, kolom);
      if (g.dx == 0 && g.dy == 0) eindLoodrecht[geval] = f;
      // The base moment is P·L; a tilt of 1e-6 changes the forces by no more than that share.
      for (int k = 0; k < 12; ++k) EXPECT_NEAR(f[k], eindLoodrecht[geval][k], 1e-5 * P * L) << geval << "," << k;
    }
  }
}

TEST(Berekening3D, Ruimtevakwerk) {
  // Tripod: three pin-ended members from supports on a circle of radius a to an apex at
  // height h; vertical load P. N = P/(3 sin θ), apex drop δ = P·L/(3·EA·sin²θ).
  ModelBouwer3D b;
  const double a = 2.0, h = 3.0, P = 60.0, pi = std::numbers::pi;
  const int top = b.Knoop(0, 0, h);
  b.Oplegging(top, {VRIJ, VRIJ, VRIJ, 0, 0, 0});  // no rotational stiffness at a truss node
  std::vector<int> staven, voet;
  for (int i = 0; i < 3; ++i) {
    const int n = b.Knoop(a * std::cos(2 * pi * i / 3), a * std::sin(2 * pi * i / 3), 0);
    b.Oplegging(n, {0, 0, 0, 0, 0, 0});
    voet.push_back(n);
    staven.push_back(b.Staaf(n, top, E, G, A, It, Iy, Iz));
    b.Scharnier(staven.back(), '7', '7');
  }
  b.KnoopLast(1, top, {0, 0, -P, 0, 0, 0});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  const double L = std::hypot(a, h), sinT = h / L;
  ExpectRel(Transl(r, 0, top).z, -P * L / (3 * E * A * sinT * sinT), 1e-10);
  EXPECT_NEAR(Transl(r, 0, top).x, 0.0, 1e-14);
  for (int i = 0; i < 3; ++i) {
    const Vec12 f = r.EindKrachtenLokaal(0, staven[i]);
    ExpectRel(f[0], P / (3 * sinT), 1e-10);   // compression: the nodes push the member in
    ExpectRel(f[6], -P / (3 * sinT), 1e-10);
    EXPECT_NEAR(f[1], 0.0, 1e-9);
    EXPECT_NEAR(f[5], 0.0, 1e-9);
    ExpectRel(r.OplegReactie(0, voet[i])[2], P / 3, 1e-10);
  }
}

TEST(Berekening3D, Roostervloer) {
  // Two simply supported beams crossing at mid-span, load P at the crossing: shares by
  // stiffness 48EI/L³; δ = P / (48EI_A/L_A³ + 48EI_B/L_B³).
  ModelBouwer3D b;
  const double LA = 8, LB = 5, P = 25;
  const int c = b.Knoop(0, 0, 0);
  const int a1 = b.Knoop(-LA / 2, 0, 0), a2 = b.Knoop(LA / 2, 0, 0);
  const int b1 = b.Knoop(0, -LB / 2, 0), b2 = b.Knoop(0, LB / 2, 0);
  const double IyA = 8.36e-5, IyB = 2.5e-5;
  b.Staaf(a1, c, E, G, A, It, IyA, Iz);
  b.Staaf(c, a2, E, G, A, It, IyA, Iz);
  b.Staaf(b1, c, E, G, A, It, IyB, Iz);
  b.Staaf(c, b2, E, G, A, It, IyB, Iz);
  // Pinned ends, the beam's twist held.
  for (int n : {a1, a2}) b.Oplegging(n, {0, 0, 0, 0, VRIJ, VRIJ});
  for (int n : {b1, b2}) b.Oplegging(n, {0, 0, 0, VRIJ, 0, VRIJ});
  b.KnoopLast(1, c, {0, 0, -P, 0, 0, 0});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  const double kA = 48 * E * IyA / (LA * LA * LA), kB = 48 * E * IyB / (LB * LB * LB);
  ExpectRel(Transl(r, 0, c).z, -P / (kA + kB), 1e-10);
  ExpectRel(r.OplegReactie(0, a1)[2], P * kA / (kA + kB) / 2, 1e-10);
  ExpectRel(r.OplegReactie(0, b2)[2], P * kB / (kA + kB) / 2, 1e-10);
}

TEST(Berekening3D, PortaalMetScharniercode) {
  // A — B — C along X, A and C fixed; member A-B has code '3' at B (no moment about z).
  // P along Y at B: both members act as cantilevers with a free tip rotation,
  // δ = PL³/(6EIz), fixed-end moments P·L/2. P along Z at B: a fixed-fixed beam of 2L,
  // δ = P(2L)³/(192EIy).
  ModelBouwer3D b(2);
  const double L = 4, P = 10;
  const int nA = b.Knoop(0, 0, 0), nB = b.Knoop(L, 0, 0), nC = b.Knoop(2 * L, 0, 0);
  const int s1 = b.Staaf(nA, nB, E, G, A, It, Iy, Iz);
  b.Staaf(nB, nC, E, G, A, It, Iy, Iz);
  b.Scharnier(s1, 'V', '3');
  b.Inklemming(nA);
  b.Inklemming(nC);
  b.KnoopLast(1, nB, {0, P, 0, 0, 0, 0});
  b.KnoopLast(2, nB, {0, 0, P, 0, 0, 0});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  ExpectRel(Transl(r, 0, nB).y, P * L * L * L / (6 * E * Iz), 1e-10);
  ExpectRel(std::fabs(r.OplegReactie(0, nA)[5]), P * L / 2, 1e-10);
  ExpectRel(std::fabs(r.OplegReactie(0, nC)[5]), P * L / 2, 1e-10);
  EXPECT_NEAR(r.EindKrachtenLokaal(0, s1)[11], 0.0, 1e-9);  // no moment at the hinge
  ExpectRel(Transl(r, 1, nB).z, P * 8 * L * L * L / (192 * E * Iy), 1e-10);
}

TEST(Berekening3D, GebedeLiggerVolgensHetenyi) {
  // Free beam of length ℓ on bedding (both directions), P at mid-length, as two members:
  // w_mid = Pβ/(2k)·(cosh βℓ + cos βℓ + 2)/(sinh βℓ + sin βℓ). Axial and twist held at
  // the middle (they have no bedding).
  for (double lam : {0.8, 3.0, 9.0, 2000.0}) {
    SCOPED_TRACE(lam);
    const double ell = 10, P = 40;
    const double beta = lam / ell, k = 4 * E * Iy * std::pow(beta, 4);
    ModelBouwer3D b;
    const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(ell / 2, 0, 0), n3 = b.Knoop(ell, 0, 0);
    const int s1 = b.Staaf(n1, n2, E, G, A, It, Iy, Iz), s2 = b.Staaf(n2, n3, E, G, A, It, Iy, Iz);
    b.Bedding(s1, 1e3, k);
    b.Bedding(s2, 1e3, k);
    b.Oplegging(n2, {0, VRIJ, VRIJ, 0, VRIJ, VRIJ});
    b.KnoopLast(1, n2, {0, 0, -P, 0, 0, 0});
    OpnameShell shell;
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
    double verwacht;
    if (lam < 500)
      verwacht = P * beta / (2 * k) * (std::cosh(lam) + std::cos(lam) + 2) / (std::sinh(lam) + std::sin(lam));
    else
      verwacht = P * beta / (2 * k);  // the infinite beam; cosh would overflow here
    ExpectRel(Transl(r, 0, n2).z, -verwacht, 1e-9);
    EXPECT_NEAR(Transl(r, 0, n2).y, 0.0, 1e-15);
  }
}

TEST(Berekening3D, GebedeLiggerMetVerdeeldeLast) {
  // A uniform load on a free bedded beam sinks it uniformly by q/k with no bending.
  ModelBouwer3D b;
  const double q = 12, k = 3e4;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(3, 0, 0), n3 = b.Knoop(7, 0, 0);
  const int s1 = b.Staaf(n1, n2, E, G, A, It, Iy, Iz), s2 = b.Staaf(n2, n3, E, G, A, It, Iy, Iz);
  b.Bedding(s1, k, k);
  b.Bedding(s2, k, k);
  b.Oplegging(n1, {0, VRIJ, VRIJ, 0, VRIJ, VRIJ});
  b.VerdeeldeLast(1, s1, {0, 0, -q}, {0, 0, -q});
  b.VerdeeldeLast(1, s2, {0, 0, -q}, {0, 0, -q});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  for (int n : {n1, n2, n3}) {
    ExpectRel(Transl(r, 0, n).z, -q / k, 1e-9);
    EXPECT_NEAR(Rot(r, 0, n).y, 0.0, 1e-12);
  }
  for (int s : {s1, s2}) {
    const Vec12 f = r.EindKrachtenLokaal(0, s);
    EXPECT_NEAR(f[4], 0.0, 1e-8);
    EXPECT_NEAR(f[10], 0.0, 1e-8);
  }
}

TEST(Berekening3D, VerdeeldeLastOpIngeklemdeLigger) {
  // Both ends fixed, uniform q along −Z (global): reactions qL/2 up and ∓qL²/12.
  ModelBouwer3D b;
  const double L = 6, q = 5;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L, 0, 0);
  const int s = b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.VerdeeldeLast(1, s, {0, 0, -q}, {0, 0, -q}, true);
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  ExpectRel(r.OplegReactie(0, n1)[2], q * L / 2, 1e-12);
  ExpectRel(r.OplegReactie(0, n2)[2], q * L / 2, 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[4], -q * L * L / 12, 1e-12);  // about Y: holds the sag
  ExpectRel(r.OplegReactie(0, n2)[4], q * L * L / 12, 1e-12);
  const Vec12 f = r.EindKrachtenLokaal(0, s);
  ExpectRel(f[2], q * L / 2, 1e-12);
}

TEST(Berekening3D, EigenGewichtInImperialeEenheden) {
  // A cantilever of 120 in = 10 ft along X, gravity along −Z: the clamp carries the bar's
  // weight, 500.976 lb.
  for (const auto& g : kvtest::kImperialeEigenGewichten) {
    SCOPED_TRACE(static_cast<int>(g.e[1]));
    ModelBouwer3D b;
    const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(120 / g.inch, 0, 0);
    const int s = b.Staaf(n1, n2, E, G, g.A(), It, Iy, Iz);
    b.m.StEig.SE[s - 1][7] = kvtest::kDichtheidImperiaal;
    b.Inklemming(n1);
    b.m.Eenheden = g.e;
    b.m.ZwaartekrachtVersnelling = 1;
    b.m.EigenGewichtBerekenen = true;
    b.m.ZwaartekrachtRichting = 'Z';
    b.m.ZwaartekrachtPositief = false;
    OpnameShell shell;
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
    ExpectRel(r.OplegReactie(0, n1)[2], kvtest::kGewicht120Inch, 1e-12);
  }
}

TEST(Berekening3D, AlleLastsoortenUitHetModel) {
  // A beam along X fixed at both ends; one load kind per base case, reactions by hand.
  ModelBouwer3D b(4);
  const double L = 6, P = 10, a = 2, e = 0.1, q = 3, rho = 7850;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L, 0, 0);
  const int s = b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.m.StEig.SE[s - 1][7] = rho;
  b.Inklemming(n1);
  b.Inklemming(n2);
  // 1: self weight, gravity along −Z (always in base case 1).
  b.m.EigenGewichtBerekenen = true;
  b.m.ZwaartekrachtRichting = 'Z';
  b.m.ZwaartekrachtPositief = false;
  b.m.ZwaartekrachtVersnelling = 9.80665;
  // 2: point load along local y at a, at distance e from the shear centre.
  b.PuntLast(2, 1, {s, a, P, e, false});
  // 3: temperature rise 20 with α' = 1.2 (1.2e-5).
  b.m.TemperatuurBelasting3DAanwezig = true;
  b.m.TemperatuurBelastingen3D.assign(4, std::vector<std::array<double, 4>>(2, {0, 0, 0, 0}));
  b.m.TemperatuurBelastingen3D[2][s - 1] = {20, 0, 0, 1.2};
  // 4: a uniform polyline along global Z.
  b.m.WillekeurigeBelasting3DAanwezig = true;
  b.m.WillekeurigeBelastingen3D.resize(4);
  for (auto& w : b.m.WillekeurigeBelastingen3D)
    w.XRichting.resize(1), w.YRichting.resize(1), w.ZRichting.resize(1);
  b.m.WillekeurigeBelastingen3D[3].ZRichting[s - 1] = {true, {0, -q, L, -q}, 0};
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  const double w = A * rho * 9.80665 * 0.001;  // kN/m
  ExpectRel(r.OplegReactie(0, n1)[2], w * L / 2, 1e-12);
  ExpectRel(r.OplegReactie(0, n2)[4], w * L * L / 12, 1e-12);
  const double bb = L - a;
  ExpectRel(r.OplegReactie(1, n1)[1], -P * bb * bb * (L + 2 * a) / (L * L * L), 1e-12);
  ExpectRel(r.OplegReactie(1, n1)[5], -P * a * bb * bb / (L * L), 1e-12);
  ExpectRel(r.OplegReactie(1, n1)[3], -e * P * bb / L, 1e-12);
  ExpectRel(r.OplegReactie(1, n2)[3], -e * P * a / L, 1e-12);
  ExpectRel(r.OplegReactie(2, n1)[0], E * A * 1.2e-5 * 20, 1e-12);  // the supports hold it in
  ExpectRel(r.OplegReactie(2, n2)[0], -E * A * 1.2e-5 * 20, 1e-12);
  ExpectRel(r.OplegReactie(3, n1)[2], q * L / 2, 1e-12);
  ExpectRel(r.OplegReactie(3, n1)[4], -q * L * L / 12, 1e-12);
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST(Berekening3D, VlakkeLijstVanEindkrachten) {
  // 3 base cases and 10 members give 360 values; combinations add none.
  ModelBouwer3D b(3);
  int vorige = b.Knoop(0, 0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= 10; ++i) {
    const int n = b.Knoop(i, 0.1 * i, 0);
    b.Staaf(vorige, n, E, G, A, It, Iy, Iz);
    for (int c = 1; c <= 3; ++c) b.KnoopLast(c, n, {0, 1.0 * c, 0, 0, 0, 0});
    vorige = n;
  }
  b.Combinatie({1, 2}, {1, 1});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  const std::vector<double> lijst = ResultaatVectorStaafkrachten3D(r);
  ASSERT_EQ(lijst.size(), 360u);
  const Vec12 l = r.EindKrachtenLokaal(2, 7);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(lijst[12 * 10 * 2 + 12 * 6 + k], l[k]);
}

TEST(Berekening3D, ModelBestandVanEenLRaamwerk) {
  // The stored L-frame: a column (0,0,0)-(0,0,4) fixed at its foot and a beam to (5,0,4)
  // with roll angle 0.5; self weight along −Z, a global load −2 → −4 kN/m along Z on
  // the beam and −3 kN along the column's local z (global +X, the column being vertical)
  // at 2.5 m. The foot's reaction balances them all (statics, independent of stiffness).
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("instellingen.ini"));
  Model md;
  Instellingen in;
  Sessie sessie;
  OpnameShell shell;
  bool fout = true;
  ASSERT_TRUE(LeesInvoer3D(md, kvtest::TestData("k3i/zonder_ipolar.k3i"), fout, in, sessie, shell));
  SetSettingsFile("");
  ASSERT_FALSE(fout);
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(md, {}, shell, r));
  EXPECT_TRUE(shell.Berichten().empty());
  const double g = 7850 * 9.80665 * 0.001;           // kN/m per m² of area
  const double w1 = 0.01 * g * 4, w2 = 0.02 * g * 5;  // weights of column and beam
  const double q = (2 + 4) / 2.0 * 5;                 // the trapezoid on the beam
  const auto R = r.OplegReactie(0, 1);
  ExpectRel(R[0], -3.0, 1e-10);
  EXPECT_NEAR(R[1], 0.0, 1e-10);
  ExpectRel(R[2], w1 + w2 + q, 1e-10);
  // About Y at the foot: the beam's vertical loads at arm x (M_y = −x·F_z), the point load
  // +3 along X at height 2.5 (M_y = 2.5·3).
  const double momentLasten = (25 + 0.4 * 125 / 3) + w2 / 5 * 12.5 + 7.5;
  ExpectRel(R[4], -momentLasten, 1e-10);
  EXPECT_NEAR(R[3], 0.0, 1e-10);
  EXPECT_NEAR(R[5], 0.0, 1e-10);
}

TEST(Berekening3D, VoorgeschrevenVerplaatsing) {
  // A cantilever whose tip is moved by exactly δ along Y in every case (also one
  // without loads); tip reaction 3EIz·δ/L³. A spring on that direction has no effect.
  ModelBouwer3D b(2);
  const double L = 5, d = 0.01;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L, 0, 0);
  b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.Inklemming(n1);
  b.Oplegging(n2, {VRIJ, d, VRIJ, VRIJ, VRIJ, VRIJ});
  b.Veer(n2, {0, 1e9, 0, 0, 0, 0});
  b.KnoopLast(1, n2, {0, 0, -1, 0, 0, 0});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(Transl(r, c, n2).y, d);
    ExpectRel(r.OplegReactie(c, n2)[1], 3 * E * Iz * d / (L * L * L), 1e-10);
  }
}

TEST(Berekening3D, VeerOndersteuning) {
  // A cantilever tip on a spring k: δ = P / (3EIz/L³ + k); the spring's reaction −k·δ.
  ModelBouwer3D b;
  const double L = 5, P = 8, k = 500;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L, 0, 0);
  b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.Inklemming(n1);
  b.Veer(n2, {0, k, 0, 0, 0, 0});
  b.KnoopLast(1, n2, {0, P, 0, 0, 0, 0});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  const double delta = P / (3 * E * Iz / (L * L * L) + k);
  ExpectRel(Transl(r, 0, n2).y, delta, 1e-12);
  ExpectRel(r.OplegReactie(0, n2)[1], -k * delta, 1e-9);
}

TEST(Berekening3D, ExcentrischeAansluiting) {
  // Node J lies c beyond the member end; the member-end set has the moment −cP about y,
  // the node set passes no moment to the loaded node.
  ModelBouwer3D b;
  const double c = 1.5, P = 4;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(5, 0, 0);
  const int s = b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.Excentriciteit(s, {0, 0, 0}, {-c, 0, 0});
  b.Inklemming(n1);
  b.KnoopLast(1, n2, {0, 0, P, 0, 0, 0});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  const double l = 5 - c, EI = E * Iy;
  const double hoek = P * l * l / (2 * EI) + P * c * l / EI;
  ExpectRel(Transl(r, 0, n2).z, P * l * l * l / (3 * EI) + P * c * l * l / (2 * EI) + c * hoek, 1e-10);
  ExpectRel(r.StaafKrachtenExc[0][6 + 4], -c * P, 1e-10);
  EXPECT_NEAR(r.StaafKrachten[0][6 + 4], 0.0, 1e-9);
  ExpectRel(r.EindKrachtenLokaal(0, s)[10], -c * P, 1e-10);  // the flat list: member ends
  ExpectRel(r.OplegReactie(0, n1)[4], P * 5, 1e-10);         // −(r × F) about Y at the support
}

// Random frames: the band solution with renumbering equals a dense solution of the same
// member matrices; the reactions balance the loads (forces and moments).
TEST(Berekening3D, WillekeurigeRaamwerkenGelijkAanDichteOplossing) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int proef = 0; proef < 8; ++proef) {
    SCOPED_TRACE(proef);
    ModelBouwer3D b(2);
    const int nx = 3 + proef % 3, ny = 2 + proef % 2, nz = 2;
    auto nr = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
    for (int k = 0; k < nz; ++k)
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) b.Knoop(4 * i + 0.3 * u(rng), 3 * j + 0.3 * u(rng), 3.5 * k + 0.2 * u(rng));
    auto staaf = [&](int p, int q) {
      const double s = 1 + 0.5 * u(rng);
      const int m = b.Staaf(p, q, E, G, s * A, s * It, s * Iy, s * Iz, u(rng));
      if (m % 5 == 0) b.Excentriciteit(m, {0.1 * u(rng), 0.1 * u(rng), 0}, {0, 0.1 * u(rng), 0.1 * u(rng)});
    };
    for (int k = 0; k < nz; ++k)
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          if (i + 1 < nx) staaf(nr(i, j, k), nr(i + 1, j, k));
          if (j + 1 < ny) staaf(nr(i, j, k), nr(i, j + 1, k));
          if (k + 1 < nz) staaf(nr(i, j, k), nr(i, j, k + 1));
        }
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) b.Inklemming(nr(i, j, 0));
    for (int n = 1; n <= b.m.AantalKnopen; ++n)
      for (int c = 1; c <= 2; ++c)
        b.KnoopLast(c, n, {10 * u(rng), 10 * u(rng), 10 * u(rng), u(rng), u(rng), u(rng)});
    OpnameShell shell;
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));

    // Dense reference: node order as numbered, fixed nodes removed.
    const int N = b.m.AantalKnopen;
    std::vector<int> vrij(6 * N, -1);
    int nv = 0;
    for (int n = 1; n <= N; ++n)
      if (!IsVoorgeschreven(b.m.Opleggingen[n][0]))
        for (int d = 0; d < 6; ++d) vrij[6 * (n - 1) + d] = nv++;
    std::vector<std::vector<double>> K(nv, std::vector<double>(nv, 0.0));
    for (int s = 1; s <= b.m.AantalStaven; ++s) {
      StaafGegevens3D g;
      const auto sk = b.m.StaafKnopen[s - 1];
      const auto& se = b.m.StEig.SE[s - 1];
      const auto& kI = b.m.KnoopCoordinaten[sk[0] - 1];
      const auto& kJ = b.m.KnoopCoordinaten[sk[1] - 1];
      const auto& e = b.m.Excentriciteiten[s - 1];
      g.knoopI = {kI[0], kI[1], kI[2]};
      g.knoopJ = {kJ[0], kJ[1], kJ[2]};
      g.excI = {e[0], e[1], e[2]};
      g.excJ = {e[3], e[4], e[5]};
      g.beta = se[6];
      g.doorsnede = {se[0], se[1], se[2], se[3], se[4], se[5], 0, 0, 0};
      g.opties.welvingZijde = 'F';
      const Mat12 Ks = BouwStaafStijfheid3D(g).K;
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
          const int a = vrij[6 * (sk[i / 6] - 1) + i % 6], c = vrij[6 * (sk[j / 6] - 1) + j % 6];
          if (a >= 0 && c >= 0) K[a][c] += Ks[i][j];
        }
    }
    for (int c = 0; c < 2; ++c) {
      std::vector<double> F(nv);
      for (int i = 0; i < 6 * N; ++i)
        if (vrij[i] >= 0) F[vrij[i]] = b.m.KnoopBelastingen[c][i];
      const std::vector<double> x = kvtest3d::Los(K, F);
      double grootste = 0;
      for (double v : x) grootste = std::max(grootste, std::fabs(v));
      for (int n = 1; n <= N; ++n)
        for (int d = 0; d < 6; ++d) {
          const int i = vrij[6 * (n - 1) + d];
          const double verwacht = i >= 0 ? x[i] : 0.0;
          EXPECT_NEAR(r.Verplaatsing(c, n)[d], verwacht, 1e-9 * grootste) << n << "," << d;
        }
      // Equilibrium of the whole: Σ reactions + Σ loads = 0, forces and moments about O.
      Vec3 F0{}, M0{};
      for (int n = 1; n <= N; ++n) {
        const auto& kc = b.m.KnoopCoordinaten[n - 1];
        const Vec3 X{kc[0], kc[1], kc[2]};
        const auto R = r.OplegReactie(c, n);
        const auto& P = b.m.KnoopBelastingen[c];
        const Vec3 Fn{R[0] + P[6 * (n - 1)], R[1] + P[6 * (n - 1) + 1], R[2] + P[6 * (n - 1) + 2]};
        const Vec3 Mn{R[3] + P[6 * (n - 1) + 3], R[4] + P[6 * (n - 1) + 4], R[5] + P[6 * (n - 1) + 5]};
        F0 = F0 + Fn;
        M0 = M0 + Mn + Cross(X, Fn);
      }
      EXPECT_NEAR(Norm(F0), 0.0, 1e-8);
      EXPECT_NEAR(Norm(M0), 0.0, 1e-7);
    }
  }
}

TEST(Berekening3D, OnstabieleConstructieGeeftMeldingEnGeenResultaat) {
  ModelBouwer3D b;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(3, 0, 0);
  b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.KnoopLast(1, n2, {0, 1, 0, 0, 0, 0});  // no support at all
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_FALSE(BerekenConstructie3D(b.m, {}, shell, r));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  const std::string& t = shell.Berichten()[0].tekst;
  // Node 1 comes first in the elimination: node 2's first free direction fails.
  EXPECT_EQ(t, "The job cannot be solved: evaluate the input data; for instance the supports or the possibility of "
               "an internal unstable frame (perhaps too many hinges); or try to switch off the optimisation of node "
               "numbering(3) Node 2, direction X.");
  EXPECT_TRUE(r.Verplaatsingen3D.empty());
  EXPECT_TRUE(r.StaafKrachten.empty());
}

TEST(Berekening3D, RekentOpHetRekenmodelVanHetModelEnWeigertEenAnder) {
  // A cantilever on the analysis model its caller built: the tip deflection PL³/3EI, and
  // the results keep that model. One of another model is refused with an internal error
  // and no result.
  constexpr double L = 4, P = 10;
  ModelBouwer3D b;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L, 0, 0);
  b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, {0, 0, P, 0, 0, 0});
  const auto eigen = std::make_shared<const RekenModel3D>(b.m);
  {
    OpnameShell shell;
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(b.m, eigen, {}, shell, r));
    ExpectRel(r.Verplaatsing(0, n2)[2], P * L * L * L / (3 * E * Iy), 1e-9);
    EXPECT_EQ(r.Rekenmodel, eigen);
  }
  ModelBouwer3D ander;
  for (int k = 0; k < 3; ++k) ander.Knoop(k, 0, 0);
  ander.Staaf(1, 2, E, G, A, It, Iy, Iz);
  ander.Staaf(2, 3, E, G, A, It, Iy, Iz);
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_FALSE(BerekenConstructie3D(b.m, std::make_shared<const RekenModel3D>(ander.m), {}, shell, r));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_NE(shell.Berichten()[0].tekst.find("the analysis model is not the model's own"), std::string::npos);
  EXPECT_TRUE(r.Verplaatsingen3D.empty());
  EXPECT_FALSE(r.Rekenmodel);
}

TEST(Berekening3D, GedeeldRekenmodelIsDeGesplitsteTabellen) {
  // A frame in space with every member load kind, offsets, a hinge code, bedding and a
  // node spring; its members divided into 2, 3 and 4 in the analysis model and by splits
  // of a copy of the tables. The two runs give the same displacements, end forces and
  // reactions, node for node and element for element; a point load on a division point
  // stays on the element before it, as the split leaves it. The user's nodes move as in
  // the undivided run: a division leaves the structure as it is.
  ModelBouwer3D b(2);
  b.Knoop(0, 0, 0), b.Knoop(0, 0, 4), b.Knoop(6, 0, 4.5), b.Knoop(6, 3, 4.5);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz, 0.2);
  b.Staaf(2, 3, E, G, A, It, Iy, Iz);
  b.Staaf(3, 4, E, G, A, It, Iy, Iz);
  for (auto& rij : b.m.StEig.SE) rij[7] = 7850;
  b.Excentriciteit(2, {0.1, 0, 0}, {0, 0, -0.2});
  b.Scharnier(3, 'V', '3');
  b.Bedding(3, 5e3, 8e3);
  b.Inklemming(1);
  b.Inklemming(4);
  b.Veer(3, {0, 0, 2e3, 0, 0, 0});
  b.m.EigenGewichtBerekenen = true;
  b.m.ZwaartekrachtRichting = 'Z';
  b.m.ZwaartekrachtVersnelling = 9.81;
  b.VerdeeldeLast(1, 1, {2, 0, 0}, {1, 0.5, 0}, true);
  b.VerdeeldeLast(1, 2, {0, 1, -4}, {0.5, -2, -1});
  b.PuntLast(1, 1, {2, 1.0, 5, 0.05, false});
  b.PuntLast(1, 0, {2, 5.5, -3, 0, true});
  b.PuntLast(1, 2, {3, 1.5, -8, 0, false});  // on the second division point of member 3
  b.PuntLast(2, 2, {3, 2.9, 4, 0, false});
  b.KnoopLast(2, 2, {3, -1, 0, 0, 2, 0});
  b.m.TemperatuurBelasting3DAanwezig = true;
  b.m.TemperatuurBelastingen3D.assign(2, std::vector<std::array<double, 4>>(3, {0, 0, 0, 0}));
  b.m.TemperatuurBelastingen3D[0][2] = {10, 5, -3, 1.2};
  b.m.WillekeurigeBelasting3DAanwezig = true;
  b.m.WillekeurigeBelastingen3D.resize(2);
  for (auto& w : b.m.WillekeurigeBelastingen3D)
    w.XRichting.resize(3), w.YRichting.resize(3), w.ZRichting.resize(3);
  b.m.WillekeurigeBelastingen3D[0].ZRichting[1] = {true, {0.5, -2, 2.0, -5, 4.5, -1}, 0};
  b.m.WillekeurigeBelastingen3D[1].YRichting[0] = {false, {0.2, 1, 1.0, 3}, 0.02};
  b.Combinatie({1, 2}, {1.35, 1.5});
  MaakTabellenOpMaat(b.m);
  const int delen[] = {2, 3, 4};
  auto gedeeld = std::make_shared<RekenModel3D>(b.m);
  Model k = b.m;
  for (int s = 1; s <= 3; ++s) {
    const int n = delen[s - 1];
    ASSERT_TRUE(gedeeld->DeelStaaf(s, n, WelvingBijDeling::PerElement));
    const double lengte = StaafLengte3D(k, s);
    int rest = s;
    for (int j = 1; j < n; ++j) {
      ASSERT_TRUE(SplitsStaaf3D(k, rest - 1, lengte / n));
      rest = k.AantalStaven;
    }
  }
  ASSERT_EQ(gedeeld->AantalKnopen(), k.AantalKnopen);
  ASSERT_EQ(gedeeld->AantalElementen(), k.AantalStaven);
  OpnameShell shell;
  Resultaten3D ra, rk, r1;
  ASSERT_TRUE(BerekenConstructie3D(b.m, gedeeld, {}, shell, ra)) << (shell.Berichten().empty() ? "" : shell.Berichten()[0].tekst);
  ASSERT_TRUE(BerekenConstructie3D(k, {}, shell, rk));
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r1));
  EXPECT_TRUE(shell.Berichten().empty());
  ASSERT_EQ(ra.AantalKnopen, k.AantalKnopen);
  ASSERT_EQ(ra.AantalStaven, k.AantalStaven);
  ASSERT_EQ(ra.AantalSlots(), 3);
  auto grootste = [](const std::vector<double>& v) {
    double g = 0;
    for (double x : v) g = std::max(g, std::fabs(x));
    return g;
  };
  for (int slot = 0; slot < ra.AantalSlots(); ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    for (auto bron : {&Resultaten3D::StaafKrachten, &Resultaten3D::StaafKrachtenExc}) {
      const std::vector<double>& fa = (ra.*bron)[slot];
      const std::vector<double>& fk = (rk.*bron)[slot];
      ASSERT_EQ(fa.size(), fk.size());
      const double schaal = grootste(fk);
      for (std::size_t i = 0; i < fa.size(); ++i) ExpectRel(fa[i], fk[i], 1e-12, schaal);
    }
    const double u = grootste(rk.Verplaatsingen3D[slot]);
    double reactie = 0;
    for (int n = 1; n <= 4; ++n)
      for (double x : rk.OplegReactie(slot, n)) reactie = std::max(reactie, std::fabs(x));
    for (int n = 1; n <= k.AantalKnopen; ++n) {
      const auto va = ra.Verplaatsing(slot, n), vk = rk.Verplaatsing(slot, n);
      const auto Ra = ra.OplegReactie(slot, n), Rk = rk.OplegReactie(slot, n);
      for (std::size_t c = 0; c < 6; ++c) {
        ExpectRel(va[c], vk[c], 1e-12, u);
        ExpectRel(Ra[c], Rk[c], 1e-12, reactie);
      }
      if (n <= 4) {
        const auto v1 = r1.Verplaatsing(slot, n);
        for (std::size_t c = 0; c < 6; ++c) ExpectRel(va[c], v1[c], 1e-9, u);
      }
    }
  }
}

TEST(Berekening3D, ScharnierenOveralGeeftOnstabiel) {
  // Codes '7' at both ends everywhere and free node rotations: no rotational stiffness.
  ModelBouwer3D b;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(3, 0, 0);
  b.Scharnier(b.Staaf(n1, n2, E, G, A, It, Iy, Iz), '7', '7');
  b.Oplegging(n1, {0, 0, 0, 0, 0, 0});
  b.Oplegging(n2, {VRIJ, 0, 0, VRIJ, VRIJ, VRIJ});
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_FALSE(BerekenConstructie3D(b.m, {}, shell, r));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst.rfind(T(3546), 0), 0u);
}

TEST(Berekening3D, GebedeStaafZonderBuigstijfheid) {
  ModelBouwer3D b;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(3, 0, 0);
  b.Bedding(b.Staaf(n1, n2, E, G, A, It, 0.0, Iz), 0.0, 5e3);  // bedded along z, Iy = 0
  b.Inklemming(n1);
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_FALSE(BerekenConstructie3D(b.m, {}, shell, r));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "The job cannot be solved: evaluate the input data; for instance the "
                                        "supports or the possibility of an internal unstable frame (perhaps too many "
                                        "hinges); or try to switch off the optimisation of node numbering(1)");
}

TEST(Berekening3D, GeheugenToetsWeigertVoorDeOpbouwEnRekentAlsHetPast) {
  // A cantilever, tip load P: w = PL³/3EIz. Its band (12 equations, W = 12: 1152 bytes)
  // does not fit in 1200 bytes with the margin: refused before anything is assembled,
  // naming the memory; in 1 MB it runs.
  ModelBouwer3D b;
  const double L = 5, P = 8;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L, 0, 0);
  b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, {0, P, 0, 0, 0, 0});
  struct Geval { std::uint64_t vrij; bool rekent; };
  for (const Geval g : {Geval{1200, false}, Geval{1 << 20, true}}) {
    SCOPED_TRACE(g.vrij);
    StelselOpties so;
    so.vrijGeheugen = g.vrij;
    OpnameShell shell;
    shell.Antwoord(BoxAntwoord::OK);
    Resultaten3D r;
    EXPECT_EQ(BerekenConstructie3D(b.m, {}, shell, r, so), g.rekent);
    if (g.rekent) {
      EXPECT_TRUE(shell.Berichten().empty());
      ExpectRel(Transl(r, 0, n2).y, P * L * L * L / (3 * E * Iz), 1e-12);
    } else {
      ASSERT_EQ(shell.Berichten().size(), 1u);
      EXPECT_EQ(shell.Berichten()[0].tekst, "The stiffness matrix becomes larger "
                                            "than allowed; the job is too big. " + GeheugenMelding(1152, 1200));
      for (const auto& regel : shell.VoortgangRegels()) EXPECT_NE(regel, T(2442));
      EXPECT_TRUE(r.Verplaatsingen3D.empty());
    }
  }
}

TEST(Berekening3D, BandVerBovenDeOudeGrensRekentIjl) {
  // 10000 nodes, one member from the first to the last, no renumbering: 36 × 10000 ×
  // 10000 terms (29 GB) where the sparse factor is tiny: the job runs sparse. Every node
  // but the last is clamped: a cantilever of length 9999 m, tip load P along Y.
  ModelBouwer3D b;
  for (int i = 0; i < 10000; ++i) b.Knoop(i, 0, 0);
  b.Staaf(1, 10000, E, G, A, It, Iy, Iz);
  for (int n = 1; n < 10000; ++n) b.Inklemming(n);
  const double L = 9999, P = 1e-9;
  b.KnoopLast(1, 10000, {0, P, 0, 0, 0, 0});
  OpnameShell shell;
  RekenOpties o;
  o.KnoopHernummeringGewenst = false;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, o, shell, r));
  EXPECT_EQ(r.Opslag, StelselOpslag::Ijl);
  ExpectRel(Transl(r, 0, 10000).y, P * L * L * L / (3 * E * Iz), 1e-9);
}

TEST(Berekening3D, NietOplopendeWillekeurigeLastWordtGeweigerd) {
  ModelBouwer3D b;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(6, 0, 0);
  const int s = b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.m.WillekeurigeBelasting3DAanwezig = true;
  b.m.WillekeurigeBelastingen3D.resize(1);
  auto& w = b.m.WillekeurigeBelastingen3D[0];
  w.XRichting.resize(1), w.YRichting.resize(1), w.ZRichting.resize(1);
  w.YRichting[s - 1].Belasting = {0, 3, 4, 3, 2, 3};  // positions 0, 4, 2
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_FALSE(BerekenConstructie3D(b.m, {}, shell, r));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, "Beam no.: 1; Load case 1: The various X-Coordinates do not have a rising "
                                        "order. This is not allowed.");
}

TEST(Berekening3D, GrensVanExtremeVerplaatsingen) {
  // A cantilever loaded so that the tip moves more than a quarter of its length: warning
  // 2447 once, results kept.
  ModelBouwer3D b;
  const double L = 2;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L, 0, 0);
  b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.Inklemming(n1);
  const double P = 0.26 * L * 3 * E * Iz / (L * L * L);
  b.KnoopLast(1, n2, {0, P, 0, 0, 0, 0});
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst, T(2447));
  EXPECT_TRUE(r.ExtremeVerplaatsingen);
}

}  // namespace

namespace {

TEST(Berekening3D, SlechtGeconditioneerdeConstructieWordtGeweigerd) {
  // A member at 37° in the XY plane whose ends may only slide along X (a mechanism), held
  // along X by a spring of 1e-14 of its axial stiffness: the sliding pivot falls below
  // what double precision resolves, while more digits find the member held. Refused at
  // that pivot, which is named. (At 1e-10 the member is sound: its solution is in
  // equilibrium to rounding, with warning 2447 for its slide.)
  ModelBouwer3D b(2);
  const double a = 37 * std::numbers::pi / 180, L = 4;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L * std::cos(a), L * std::sin(a), 0);
  b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.Oplegging(n1, {VRIJ, 0, 0, 0, 0, 0});
  b.Oplegging(n2, {VRIJ, 0, 0, 0, 0, 0});
  b.Veer(n2, {1e-14 * E * A / L, 0, 0, 0, 0, 0});
  b.KnoopLast(2, n2, {1, 0, 0, 0, 0, 0});
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_FALSE(BerekenConstructie3D(b.m, {}, shell, r));
  kvtest::VerwachtSinguliereMatrix(shell, " Node 2, direction X.");
  EXPECT_TRUE(r.Verplaatsingen3D.empty());
  EXPECT_TRUE(r.StaafKrachten.empty());
}

TEST(Berekening3D, AfbrekenNaElkeVoortgangsRegelEindigtStil) {
  // A small space frame with self weight, distributed, point and arbitrary loads, a spring
  // and a combination, so that every step writes its line. Stopped at any line, the run
  // ends quietly: false, no message, no sound, no result.
  ModelBouwer3D b(2);
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(0, 0, 3), n3 = b.Knoop(5, 0, 3),
            n4 = b.Knoop(5, 4, 3), n5 = b.Knoop(5, 4, 0);
  const int s1 = b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  const int s2 = b.Staaf(n2, n3, E, G, A, It, Iy, Iz);
  b.Staaf(n3, n4, E, G, A, It, Iy, Iz);
  b.Staaf(n4, n5, E, G, A, It, Iy, Iz);
  b.Inklemming(n1);
  b.Inklemming(n5);
  b.Veer(n3, {0, 0, 1e3, 0, 0, 0});
  b.m.EigenGewichtBerekenen = true;
  b.m.StEig.SE[s1 - 1][7] = 7850;
  b.VerdeeldeLast(1, s2, {0, 0, -5}, {0, 0, -5}, true);
  b.PuntLast(2, 2, {s2, 2.5, -3, 0, true});
  b.m.WillekeurigeBelasting3DAanwezig = true;
  b.m.WillekeurigeBelastingen3D.resize(2);
  auto& w = b.m.WillekeurigeBelastingen3D[1];
  w.XRichting.resize(4), w.YRichting.resize(4), w.ZRichting.resize(4);
  w.ZRichting[s2 - 1].Belasting = {0, -2, 2.5, -3, 5, -2};
  b.KnoopLast(2, n4, {4, 0, 0, 0, 0, 0});
  b.Combinatie({1, 2}, {1.2, 1.5});
  OpnameShell volledig;
  Resultaten3D zonder;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, volledig, zonder));
  EXPECT_TRUE(volledig.Berichten().empty());
  const int regels = static_cast<int>(volledig.VoortgangRegels().size());
  ASSERT_GE(regels, 14);
  kvtest::VerwachtStilAfbrekenBijElkeRegel<Resultaten3D>(
      regels,
      [&](const RekenOpties& o, Shell& shell, Resultaten3D& r) { return BerekenConstructie3D(b.m, o, shell, r); },
      [](const Resultaten3D& r) {
        EXPECT_TRUE(r.Verplaatsingen3D.empty());
        EXPECT_TRUE(r.StaafKrachten.empty());
        EXPECT_TRUE(r.OplegReacties3D.empty());
      });
}

}  // namespace

}  // namespace berekening3d_test
