// A plane frame calculated by the 2D solver and the same frame as a 3D model in its plane
// give the same displacements, support reactions and member end forces, load by load and
// connection by connection, linear and to second order.
//
// The frame lies in the global X–Y plane of both programs. In 3D every node holds uz, rx
// and ry, and every member has roll angle β = 0: its local x runs in the plane, local
// y = Z × x is the 2D bar's local y (x turned +90°), and local z is global Z, so that
// bending in the plane is about local z (Iz). The quantities map one to one:
//   2D (ux, uy, φ)              ↔ 3D (ux, uy, rz)
//   2D reaction (Fx, Fy, M)     ↔ 3D reaction (Fx, Fy, Mz)
//   2D end forces N, V, M       ↔ 3D local end forces Fx, Fy, Mz (at I and at J)
//   2D flexural end hinge       ↔ 3D hinge code "3" (rotation about local z released)
//   2D gravity angle −90°       ↔ 3D gravity along −Y
//   2D temperature gradient g   ↔ 3D gradient along local y (Ty)
//   2D shear shape factor κ, ν  ↔ 3D κ of both planes, G = E/(2(1 + ν)), shear deformation on
//   2D roll support             ↔ 3D support values of the node (surface horizontal or vertical)
//   2D bedding modulus          ↔ 3D bedding along local y
// Both programs state the temperature gradient the same way: the free curvature of the bar
// is κ = α·g, concave towards local +y (the equivalent end moments are −E·I·κ at I and
// +E·I·κ at J), so a positive gradient is the −y face the warmer one.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "calculation/nietlineairstatisch2d.h"
#include "calculation/nietlineairstatisch3d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "support/wegrun.h"

// A namespace of its own: the test program compiles several test files as one.
namespace vlak2d3d_test {

namespace {

using kvtest::ModelBouwer2D;
using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

constexpr double E = 2.1e8, G = E / 2.6;
// Out-of-plane section values of the 3D members: held at every node, they take no part.
constexpr double It = 2e-6, Iy = 3e-5;

/// One frame in both programs, built from one description.
struct Paar {
  ModelBouwer2D t;
  ModelBouwer3D d;
  /// The factor on the members' areas (Portaal); the self weight stays that of the
  /// plain sections.
  double oppervlakteFactor = 1;
  explicit Paar(int gevallen) : t(gevallen), d(gevallen) {}

  int Knoop(double x, double y) {
    const int n = t.Knoop(x, y);
    d.Knoop(x, y, 0);
    d.Oplegging(n, {VRIJ, VRIJ, 0, 0, 0, VRIJ});
    return n;
  }
  int Staaf(int i, int j, double A, double I) {
    d.Staaf(i, j, E, G, A, It, Iy, I);
    return t.Staaf(i, j, E, A, I);
  }
  /// A support: 0 held, a value prescribed, VRIJ free; out of the plane always held.
  void Oplegging(int n, double ux, double uy, double phi) {
    t.Oplegging(n, ux, uy, phi);
    d.Oplegging(n, {ux, uy, 0, 0, 0, phi});
  }
  /// A roll support on a horizontal (`horizontaal`) or vertical rolling surface, its
  /// rotation free: in 2D a roll support with its own node axes, in 3D plain support values.
  void Rol(int n, bool horizontaal) {
    t.Rol(n, horizontaal ? 0.0 : std::numbers::pi / 2);
    if (horizontaal)
      d.Oplegging(n, {VRIJ, 0, 0, 0, 0, VRIJ});
    else
      d.Oplegging(n, {0, VRIJ, 0, 0, 0, VRIJ});
  }
  void KnoopLast(int geval, int n, double fx, double fy, double M) {
    t.KnoopLast(geval, n, fx, fy, M);
    d.KnoopLast(geval, n, {fx, fy, 0, 0, 0, M});
  }
  /// A trapezoid over the whole bar: q1 → q2 in the direction `hoek` [deg], from global X
  /// or from the bar axis.
  void Verdeeld(int geval, int b, double q1, double q2, double hoek, bool globaal) {
    t.Verdeeld(geval, b, q1, q2, hoek, globaal);
    const double c = std::cos(hoek * std::numbers::pi / 180), s = std::sin(hoek * std::numbers::pi / 180);
    d.VerdeeldeLast(geval, b, {q1 * c, q1 * s, 0}, {q2 * c, q2 * s, 0}, globaal);
  }
  /// A point force P at distance a from node I in the direction `hoek` [deg].
  void Punt(int geval, int b, double a, double P, double hoek, bool globaal) {
    t.Punt(geval, b, a, P, hoek, globaal);
    const double c = std::cos(hoek * std::numbers::pi / 180), s = std::sin(hoek * std::numbers::pi / 180);
    if (c != 0) d.PuntLast(geval, 0, Puntlast3D{b, a, P * c, 0, globaal});
    if (s != 0) d.PuntLast(geval, 1, Puntlast3D{b, a, P * s, 0, globaal});
  }
  /// A hinge (rotation in the plane released) at end I and/or J of bar b.
  void Scharnier(int b, bool bijI, bool bijJ) {
    t.Aansluiting(b, bijI ? 0 : VrijeWaarde, VrijeWaarde, bijJ ? 0 : VrijeWaarde, VrijeWaarde);
    d.Scharnier(b, bijI ? '3' : 'V', bijJ ? '3' : 'V');
  }
  void Veer(int n, double kx, double ky, double kr) {
    t.Veer(n, kx, ky, kr);
    d.Veer(n, {kx, ky, 0, 0, 0, kr});
  }
  void Excentriciteit(int b, double exI, double eyI, double exJ, double eyJ) {
    t.m.Excentriciteiten[b - 1] = {exI, eyI, exJ, eyJ};
    d.Excentriciteit(b, {exI, eyI, 0}, {exJ, eyJ, 0});
  }
  /// Mean temperature change T and gradient g across the bar [°/L], α = alfa·1e-5.
  void Temperatuur(int geval, int b, double T, double g, double alfa) {
    t.Temperatuur(geval, b, T, g, alfa);
    auto& tb = d.m.TemperatuurBelastingen3D;
    tb.resize(std::max<std::size_t>(tb.size(), d.m.AantalBasisBelastingen + 1));
    for (auto& r : tb) r.resize(std::max<std::size_t>(r.size(), d.m.AantalStaven));
    tb[geval - 1][b - 1] = {T, g, 0, alfa};
    d.m.TemperatuurBelasting3DAanwezig = true;
  }
  /// Self weight in base case 1, gravity along −Y, density ρ [kg/m³] on every bar (kN, m).
  void EigenGewicht(double rho) {
    t.m.EigenGewichtBerekenen = d.m.EigenGewichtBerekenen = true;
    t.m.ZwaartekrachtHoek = -90;
    d.m.ZwaartekrachtRichting = 'Y';
    d.m.ZwaartekrachtPositief = false;
    for (auto& r : t.m.StEig.SE) r[3] = rho / oppervlakteFactor;
    for (auto& r : d.m.StEig.SE) r[7] = rho / oppervlakteFactor;
  }
  /// Shear deformation of every bar with shape factor κ (2D: ν = 0.3, so G = E/2.6 as the
  /// 3D members have it).
  void Dwarskracht(double kappa) {
    for (auto& r : t.m.StEig.SE) r[6] = kappa, r[7] = 0.3;
    d.m.DwarskrachtVervorming3D = true;
    for (auto& r : d.m.StEig.SE) r[8] = r[9] = kappa;
  }
  /// Bar b on elastic bedding of modulus k [F/L²] across it, in the plane.
  void Bedding(int b, double k) {
    ++t.m.AantalBeddingStaven;
    t.m.Bedding.BeddingStaafNr.push_back(b);
    t.m.Bedding.BeddingGrootte.push_back({0, k});
    d.Bedding(b, k, 0);
  }
  void Combinatie(std::vector<int> gevallen, std::vector<double> factoren) {
    t.Combinatie(gevallen, factoren);
    d.Combinatie(gevallen, factoren);
  }
};

/// Two bays (kN, m): columns 1–2, 4–3 and 6–5, a level beam 2–3 of 6 m and a sloping beam
/// 3–5 rising 1.5 m over 5 m; node 1 clamped, node 4 pinned, node 6 clamped. The areas
/// times `oppervlakteFactor`.
Paar Portaal(int gevallen, double oppervlakteFactor = 1) {
  Paar p(gevallen);
  const double f = p.oppervlakteFactor = oppervlakteFactor;
  for (auto [x, y] : std::vector<std::array<double, 2>>{{0, 0}, {0, 4}, {6, 4}, {6, 0}, {11, 5.5}, {11, 0}})
    p.Knoop(x, y);
  p.Staaf(1, 2, f * 6.5e-3, 6e-5);   // 1
  p.Staaf(2, 3, f * 8.0e-3, 1.2e-4);  // 2
  p.Staaf(4, 3, f * 6.5e-3, 6e-5);   // 3
  p.Staaf(3, 5, f * 7.0e-3, 9e-5);   // 4
  p.Staaf(6, 5, f * 5.0e-3, 4e-5);   // 5
  p.Oplegging(1, 0, 0, 0);
  p.Oplegging(4, 0, 0, VRIJ);
  p.Oplegging(6, 0, 0, 0);
  p.t.m.Eenheden = p.d.m.Eenheden = {1, 1};
  return p;
}

double Grootste(double a, double b) { return std::max(std::fabs(a), std::fabs(b)); }

/// Compares every slot of the two results: node displacements, support reactions and
/// member end forces, each to `tol` of the largest value of its kind in the slot; the 3D
/// quantities out of the plane must stay zero to the same measure.
void Vergelijk(const Resultaten2D& r2, const Resultaten3D& r3, double tol) {
  ASSERT_EQ(r2.AantalSlots(), r3.AantalSlots());
  const int N = r2.AantalKnopen, S = r2.AantalStaven;
  for (int s = 0; s < r2.AantalSlots(); ++s) {
    SCOPED_TRACE("slot " + std::to_string(s));
    double u = 0, phi = 0, F = 0, M = 0;
    for (int n = 1; n <= N; ++n) {
      const auto v = r2.Verplaatsing(s, n), R = r2.OplegReactie(s, n);
      u = std::max({u, std::fabs(v[0]), std::fabs(v[1])}), phi = std::max(phi, std::fabs(v[2]));
      F = std::max({F, std::fabs(R[0]), std::fabs(R[1])}), M = std::max(M, std::fabs(R[2]));
    }
    for (int b = 1; b <= S; ++b) {
      const auto k = r2.EindKrachtenLokaal(s, b);
      F = std::max({F, Grootste(k.NI, k.VI), Grootste(k.NJ, k.VJ)});
      M = std::max(M, Grootste(k.MI, k.MJ));
    }
    ASSERT_GT(u + phi, 0) << "the slot carries no load";
    for (int n = 1; n <= N; ++n) {
      SCOPED_TRACE("node " + std::to_string(n));
      const auto v2 = r2.Verplaatsing(s, n);
      const auto v3 = r3.Verplaatsing(s, n);
      ExpectRel(v3[0], v2[0], tol, u);
      ExpectRel(v3[1], v2[1], tol, u);
      ExpectRel(v3[5], v2[2], tol, phi);
      ExpectRel(v3[2], 0.0, tol, u);
      const auto R2 = r2.OplegReactie(s, n);
      const auto R3 = r3.OplegReactie(s, n);
      ExpectRel(R3[0], R2[0], tol, F);
      ExpectRel(R3[1], R2[1], tol, F);
      ExpectRel(R3[5], R2[2], tol, M);
      ExpectRel(R3[2], 0.0, tol, F);
      ExpectRel(R3[3], 0.0, tol, M);
      ExpectRel(R3[4], 0.0, tol, M);
    }
    for (int b = 1; b <= S; ++b) {
      SCOPED_TRACE("bar " + std::to_string(b));
      const auto k2 = r2.EindKrachtenLokaal(s, b);
      const auto k3 = r3.EindKrachtenLokaal(s, b);
      ExpectRel(k3[0], k2.NI, tol, F);
      ExpectRel(k3[1], k2.VI, tol, F);
      ExpectRel(k3[5], k2.MI, tol, M);
      ExpectRel(k3[6], k2.NJ, tol, F);
      ExpectRel(k3[7], k2.VJ, tol, F);
      ExpectRel(k3[11], k2.MJ, tol, M);
      for (int c : {2, 8}) ExpectRel(k3[c], 0.0, tol, F);
      for (int c : {3, 4, 9, 10}) ExpectRel(k3[c], 0.0, tol, M);
    }
  }
}

struct Geval {
  const char* naam;
  int gevallen;
  std::function<void(Paar&)> zet;
};

const std::vector<Geval>& Gevallen() {
  static const std::vector<Geval> g = {
      {"KnoopLasten", 1,
       [](Paar& p) {
         p.KnoopLast(1, 2, 12, -30, 5);
         p.KnoopLast(1, 5, -4, -18, -7);
       }},
      {"GelijkmatigGlobaalOpLigger", 1, [](Paar& p) { p.Verdeeld(1, 2, 8, 8, -90, true); }},
      {"TrapeziumGlobaalSchuin", 1, [](Paar& p) { p.Verdeeld(1, 4, 3, 11, -60, true); }},
      {"TrapeziumLokaalDwars", 1,
       [](Paar& p) {
         p.Verdeeld(1, 4, -2, -9, 90, false);
         p.Verdeeld(1, 1, 4, 1, -90, false);
       }},
      {"TrapeziumLokaalScheef", 1, [](Paar& p) { p.Verdeeld(1, 4, 5, 2, 120, false); }},
      {"PuntlastInDeOverspanning", 1,
       [](Paar& p) {
         p.Punt(1, 2, 2.5, 40, -90, true);
         p.Punt(1, 4, 1.2, 25, -110, true);
         p.Punt(1, 3, 3.0, 15, 90, false);
       }},
      {"EigenGewicht", 1, [](Paar& p) { p.EigenGewicht(7850); }},
      {"ScharnierAanStaafeinden", 1,
       [](Paar& p) {
         p.Scharnier(2, true, false);
         p.Scharnier(4, false, true);
         p.Verdeeld(1, 2, 8, 8, -90, true);
         p.Verdeeld(1, 4, 6, 6, -90, true);
         p.Punt(1, 4, 2.0, 20, -90, true);
         p.KnoopLast(1, 2, 10, 0, 0);
       }},
      {"KnoopVeren", 1,
       [](Paar& p) {
         p.Oplegging(4, VRIJ, VRIJ, VRIJ);
         p.Veer(4, 5e4, 2e5, 0);
         p.Veer(5, 0, 0, 3e3);
         p.Verdeeld(1, 2, 8, 8, -90, true);
         p.KnoopLast(1, 5, 6, 0, 0);
       }},
      {"VoorgeschrevenSteunpuntsverplaatsing", 1,
       [](Paar& p) {
         p.Oplegging(6, 0, -0.012, 0);
         p.Oplegging(1, 0.004, 0, 0.002);
       }},
      {"StijveEindverlengingen", 1,
       [](Paar& p) {
         p.Excentriciteit(2, 0.15, 0, -0.15, 0);
         p.Excentriciteit(1, 0, 0, 0, -0.2);
         p.Excentriciteit(4, 0.1, 0.05, 0, 0);
         p.Verdeeld(1, 2, 8, 8, -90, true);
         p.Punt(1, 4, 1.5, 20, -90, true);
         p.KnoopLast(1, 2, 10, 0, 0);
       }},
      {"TemperatuurGelijkmatig", 1,
       [](Paar& p) {
         p.Temperatuur(1, 2, 30, 0, 1.2);
         p.Temperatuur(1, 4, -15, 0, 1.2);
       }},
      {"TemperatuurGradient", 1,
       [](Paar& p) {
         p.Temperatuur(1, 2, 0, 25, 1.2);
         p.Temperatuur(1, 5, 10, -40, 1.2);
       }},
      {"ScharnierenMetSpanlasten", 1,
       [](Paar& p) {
         p.Scharnier(4, true, true);
         p.Scharnier(2, true, false);
         p.Verdeeld(1, 4, -3, -9, 90, false);
         p.Punt(1, 4, 3.5, 12, -90, true);
         p.Verdeeld(1, 2, 2, 10, -80, true);
         p.Punt(1, 2, 6, 9, -90, true);  // at the hinged end J
         p.Punt(1, 2, 0, 7, -90, true);  // at the hinged end I
       }},
      {"ScharnierenMetTemperatuurEnEigenGewicht", 1,
       [](Paar& p) {
         p.Scharnier(2, true, false);
         p.Scharnier(4, false, true);
         p.Scharnier(1, true, false);
         p.Temperatuur(1, 2, 15, 30, 1.2);
         p.Temperatuur(1, 4, -10, -20, 1.2);
         p.Temperatuur(1, 1, 0, 12, 1.2);
         p.EigenGewicht(7850);
       }},
      {"EindverlengingenMetTemperatuurEnEigenGewicht", 1,
       [](Paar& p) {
         p.Excentriciteit(2, 0.15, 0.1, -0.15, 0.1);
         p.Excentriciteit(4, 0.1, 0.05, 0, 0);
         p.Scharnier(4, false, true);
         p.Temperatuur(1, 2, 20, 25, 1.2);
         p.Temperatuur(1, 4, 10, -15, 1.2);
         p.EigenGewicht(7850);
         p.Punt(1, 2, 2, 10, 60, false);
       }},
      {"VeerEnVoorgeschrevenVerplaatsing", 1,
       [](Paar& p) {
         p.Oplegging(6, 0, -0.01, VRIJ);
         p.Veer(6, 0, 0, 4e3);
         p.Oplegging(4, 0.003, VRIJ, VRIJ);
         p.Veer(4, 0, 1e5, 0);
         p.Verdeeld(1, 2, 8, 8, -90, true);
       }},
      {"RolOplegging", 1,
       [](Paar& p) {
         p.Rol(4, true);
         p.KnoopLast(1, 4, 5, -3, 2);
         p.KnoopLast(1, 2, 10, 0, 0);
         p.Verdeeld(1, 3, 2, 5, 0, true);
         p.Verdeeld(1, 2, 8, 8, -90, true);
       }},
      {"RolOpleggingVerticaal", 1,
       [](Paar& p) {
         p.Rol(6, false);
         p.KnoopLast(1, 6, 4, 6, -3);
         p.Punt(1, 5, 1.0, 8, 30, true);
         p.Verdeeld(1, 5, 3, 3, 90, false);
       }},
      {"Dwarskrachtvervorming", 1,
       [](Paar& p) {
         p.Dwarskracht(1.2);
         p.Scharnier(4, false, true);
         p.Verdeeld(1, 2, 8, 8, -90, true);
         p.Punt(1, 4, 2.0, 20, -90, true);
         p.KnoopLast(1, 2, 10, 0, 0);
       }},
      {"Bedding", 1,
       [](Paar& p) {
         p.Bedding(2, 5e3);
         p.Bedding(4, 2e3);
         p.Scharnier(4, false, true);
         p.Verdeeld(1, 2, 4, 12, -90, true);
         p.Verdeeld(1, 4, 6, 6, -90, true);
         p.Punt(1, 2, 2.0, 20, -90, true);
         p.Punt(1, 4, 3.0, 15, -90, true);
         p.Temperatuur(1, 4, 10, 30, 1.2);
         p.EigenGewicht(7850);
         p.KnoopLast(1, 2, 10, 0, 0);
       }},
      {"LastgevallenEnCombinatie", 3,
       [](Paar& p) {
         p.Verdeeld(1, 2, 8, 8, -90, true);
         p.Verdeeld(1, 4, 6, 6, -90, true);
         p.KnoopLast(2, 2, 15, 0, 0);
         p.Verdeeld(2, 1, 3, 3, 0, true);
         p.Temperatuur(3, 2, 20, 10, 1.2);
         p.Combinatie({1, 2}, {1.35, 1.5});
         p.Combinatie({1, 2, 3}, {1.2, 0.9, 1.5});
       }},
  };
  return g;
}

class Vlak2D3D : public ::testing::TestWithParam<Geval> {};

TEST_P(Vlak2D3D, LineairGelijk) {
  Paar p = Portaal(GetParam().gevallen);
  GetParam().zet(p);
  MaakTabellenOpMaat(p.t.m);
  MaakTabellenOpMaat(p.d.m);
  OpnameShell s2, s3;
  Resultaten2D r2;
  Resultaten3D r3;
  ASSERT_TRUE(BerekenConstructie2D(p.t.m, {}, s2, r2)) << (s2.Teksten().empty() ? "" : s2.Teksten().back());
  ASSERT_TRUE(BerekenConstructie3D(p.d.m, {}, s3, r3)) << (s3.Teksten().empty() ? "" : s3.Teksten().back());
  Vergelijk(r2, r3, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Belastingen, Vlak2D3D, ::testing::ValuesIn(Gevallen()),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(Temperatuur2D3D, VrijeUitzettingEnKrommingTegenGeslotenVorm) {
  // A cantilever of 5 m along X, clamped at node 1: a mean rise T lengthens it by α·T·L,
  // and a gradient g bends it freely to κ = α·g, concave towards local +y (here +Y): tip
  // rotation α·g·L and deflection α·g·L²/2 upwards, in both programs; nothing is held, so
  // there is no force anywhere.
  constexpr double L = 5, T = 25, g = 40, alfa = 1.2e-5;
  Paar p(1);
  p.Knoop(0, 0);
  p.Knoop(L, 0);
  p.Staaf(1, 2, 8e-3, 1.2e-4);
  p.Oplegging(1, 0, 0, 0);
  p.Temperatuur(1, 1, T, g, alfa * 1e5);
  MaakTabellenOpMaat(p.t.m);
  MaakTabellenOpMaat(p.d.m);
  OpnameShell s2, s3;
  Resultaten2D r2;
  Resultaten3D r3;
  ASSERT_TRUE(BerekenConstructie2D(p.t.m, {}, s2, r2));
  ASSERT_TRUE(BerekenConstructie3D(p.d.m, {}, s3, r3));
  const auto v2 = r2.Verplaatsing(0, 2);
  const auto v3 = r3.Verplaatsing(0, 2);
  ExpectRel(v2[0], alfa * T * L, 1e-10);
  ExpectRel(v2[1], alfa * g * L * L / 2, 1e-10);
  ExpectRel(v2[2], alfa * g * L, 1e-10);
  ExpectRel(v3[0], alfa * T * L, 1e-10);
  ExpectRel(v3[1], alfa * g * L * L / 2, 1e-10);
  ExpectRel(v3[5], alfa * g * L, 1e-10);
  const auto k2 = r2.EindKrachtenLokaal(0, 1);
  const auto k3 = r3.EindKrachtenLokaal(0, 1);
  for (double k : {k2.NI, k2.VI, k2.MI, k2.NJ, k2.VJ, k2.MJ}) EXPECT_NEAR(k, 0, 1e-9);
  for (double k : k3) EXPECT_NEAR(k, 0, 1e-9);
}

TEST(Dwarskracht2D3D, ScharnierTegenGeslotenVorm) {
  // A bar of 3 m with shear deformation (κ = 1.2), node I held in X and Y with its rotation
  // free, node J clamped, the bar hinged at J: a simply supported beam. A moment M at node
  // I turns it by M·L/(3EI) + M·κ/(G·A·L) (bending, and the uniform shear strain of the
  // shear force M/L), and the hinge carries no moment. Without the hinge the rotation is
  // M·L·(1 + Φ)/(EI·(4 + Φ)), Φ = 12κEI/(L²GA).
  constexpr double L = 3, A = 8e-3, I = 1.2e-4, M = 10, kappa = 1.2;
  const double Phi = 12 * kappa * E * I / (L * L * G * A);
  for (bool scharnier : {true, false}) {
    SCOPED_TRACE(scharnier);
    Paar p(1);
    p.Knoop(0, 0);
    p.Knoop(L, 0);
    p.Staaf(1, 2, A, I);
    p.Oplegging(1, 0, 0, VRIJ);
    p.Oplegging(2, 0, 0, 0);
    if (scharnier) p.Scharnier(1, false, true);
    p.KnoopLast(1, 1, 0, 0, M);
    p.Dwarskracht(kappa);
    MaakTabellenOpMaat(p.t.m);
    MaakTabellenOpMaat(p.d.m);
    OpnameShell s2, s3;
    Resultaten2D r2;
    Resultaten3D r3;
    ASSERT_TRUE(BerekenConstructie2D(p.t.m, {}, s2, r2));
    ASSERT_TRUE(BerekenConstructie3D(p.d.m, {}, s3, r3));
    const double phi = scharnier ? M * L / (3 * E * I) + M * kappa / (G * A * L)
                                 : M * L * (1 + Phi) / (E * I * (4 + Phi));
    ExpectRel(r2.Verplaatsing(0, 1)[2], phi, 1e-10);
    ExpectRel(r3.Verplaatsing(0, 1)[5], phi, 1e-10);
    if (scharnier) {
      EXPECT_EQ(r2.EindKrachtenLokaal(0, 1).MJ, 0.0);
      ExpectRel(r2.EindKrachtenLokaal(0, 1).VI, M / L, 1e-10);
    }
  }
}

TEST(Dwarskracht2D3D, SpanlastenOpGestutteLiggerTegenTimoshenko) {
  // A stocky beam of 2.5 m (Φ = 12κEI/(L²GA) ≈ 0.28), clamped at one node and hinged at
  // its other end to a held node, under a point load P at a from node 1 and a uniform
  // load q, both downwards. By the force method on the Timoshenko beam (end flexibility
  // (L/3EI)(1 + Φ/4)) the clamping moment is 2·P·a·b·(L + b)/(L²(4 + Φ)) + q·L²/(2(4 + Φ))
  // (b the distance to the clamped side's far end, mirrored for the hinge at node 1), and
  // the hinged end's node takes the rest of the load by moment equilibrium. The same in
  // both programs, with the hinge at end J and at end I.
  constexpr double L = 2.5, A = 0.02, I = 9.35e-4, kappa = 1.2, P = 40, a = 0.9, q = 12;
  const double Phi = 12 * kappa * E * I / (L * L * G * A);
  ASSERT_NEAR(Phi, 0.28, 0.01);
  for (bool scharnierBijJ : {true, false}) {
    SCOPED_TRACE(scharnierBijJ);
    Paar p(1);
    p.Knoop(0, 0);
    p.Knoop(L, 0);
    p.Staaf(1, 2, A, I);
    p.Oplegging(1, 0, 0, 0);
    p.Oplegging(2, 0, 0, 0);
    p.Scharnier(1, !scharnierBijJ, scharnierBijJ);
    p.Punt(1, 1, a, P, -90, true);
    p.Verdeeld(1, 1, q, q, -90, true);
    p.Dwarskracht(kappa);
    MaakTabellenOpMaat(p.t.m);
    MaakTabellenOpMaat(p.d.m);
    OpnameShell s2, s3;
    Resultaten2D r2;
    Resultaten3D r3;
    ASSERT_TRUE(BerekenConstructie2D(p.t.m, {}, s2, r2));
    ASSERT_TRUE(BerekenConstructie3D(p.d.m, {}, s3, r3));
    // The clamped node, the distance of P from it, and the hinged node.
    const int vast = scharnierBijJ ? 1 : 2, scharnier = scharnierBijJ ? 2 : 1;
    const double av = scharnierBijJ ? a : L - a, bv = L - av;
    const double M = 2 * P * av * bv * (L + bv) / (L * L * (4 + Phi)) + q * L * L / (2 * (4 + Phi));
    const double Rscharnier = (P * av + q * L * L / 2 - M) / L;
    const double teken = scharnierBijJ ? 1 : -1;  // the clamping moment turns against the load
    const auto R2v = r2.OplegReactie(0, vast), R2s = r2.OplegReactie(0, scharnier);
    const auto R3v = r3.OplegReactie(0, vast), R3s = r3.OplegReactie(0, scharnier);
    ExpectRel(R2v[2], teken * M, 1e-9);
    ExpectRel(R3v[5], teken * M, 1e-9);
    ExpectRel(R2s[1], Rscharnier, 1e-9);
    ExpectRel(R3s[1], Rscharnier, 1e-9);
    ExpectRel(R2v[1], P + q * L - Rscharnier, 1e-9);
    ExpectRel(R3v[1], P + q * L - Rscharnier, 1e-9);
    EXPECT_NEAR(R2s[2], 0, 1e-9 * M);
    EXPECT_NEAR(R3s[5], 0, 1e-9 * M);
  }
}

TEST(Bedding2D3D, PuntlastAlsKnooplastOpGedeeldeStaaf) {
  // A bar of 6 m on bedding 5e3 kN/m², held in X and Y at both ends, hinged at J, with a
  // point load of 20 kN at 2 m. Its load terms come from the bedded bar held at both ends:
  // the result is that of the same beam cut at the load into two bedded bars with the load
  // at their common node (no load terms at all; the bedded element is exact).
  constexpr double L = 6, A = 8e-3, I = 1.2e-4, P = 20, kb = 5e3, a = 2;
  auto reken = [&](bool gedeeld, Resultaten2D& r2, Resultaten3D& r3) {
    Paar p(1);
    p.Knoop(0, 0);
    p.Knoop(L, 0);
    if (gedeeld) {
      p.Knoop(a, 0);
      p.Staaf(1, 3, A, I), p.Staaf(3, 2, A, I);
      p.Bedding(1, kb), p.Bedding(2, kb);
      p.Scharnier(2, false, true);
      p.KnoopLast(1, 3, 0, -P, 0);
    } else {
      p.Staaf(1, 2, A, I);
      p.Bedding(1, kb);
      p.Scharnier(1, false, true);
      p.Punt(1, 1, a, P, -90, true);
    }
    p.Oplegging(1, 0, 0, VRIJ);
    p.Oplegging(2, VRIJ, 0, 0);
    MaakTabellenOpMaat(p.t.m);
    MaakTabellenOpMaat(p.d.m);
    OpnameShell s2, s3;
    ASSERT_TRUE(BerekenConstructie2D(p.t.m, {}, s2, r2));
    ASSERT_TRUE(BerekenConstructie3D(p.d.m, {}, s3, r3));
  };
  Resultaten2D r2, g2;
  Resultaten3D r3, g3;
  reken(false, r2, r3);
  reken(true, g2, g3);
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    ExpectRel(r2.Verplaatsing(0, n)[2], g2.Verplaatsing(0, n)[2], 1e-9);
    ExpectRel(r3.Verplaatsing(0, n)[5], g2.Verplaatsing(0, n)[2], 1e-9);
    ExpectRel(r2.OplegReactie(0, n)[1], g2.OplegReactie(0, n)[1], 1e-9);
    ExpectRel(r3.OplegReactie(0, n)[1], g2.OplegReactie(0, n)[1], 1e-9);
  }
  EXPECT_EQ(r2.EindKrachtenLokaal(0, 1).MJ, 0.0);
  // The bedding carries most of the load: the two supports take less than a third.
  EXPECT_LT(r2.OplegReactie(0, 1)[1] + r2.OplegReactie(0, 2)[1], P / 3);
}

template <class Weg>
using NietLineair = kvtest::WegRun<Weg>;

/// The cases of the second-order comparison: those of the linear table with one base case
/// (the non-linear roads calculate one base case and form no combinations), and hinges
/// under compression. Left out: the temperature cases and the rigid end offsets. There
/// the ends of a member move apart along its axis whatever its area (by the free thermal
/// strain, or by a node rotation through an offset that lies off the member's axis), and
/// the end-moment terms below act on that movement: the two programs then differ by the
/// order of that strain (7e-5 of the node rotations for 30° on the level beam, 2e-7 with
/// the offsets), a difference no closed form of the classical beam-column decides. Also
/// left out: bars on bedding, which take no geometric terms in a 2D pass (the 3D members
/// do), so that a compressed bedded 2D bar stays first-order (1.7e-4 of the node rotations
/// here, with the small normal forces of the bedded beams).
std::vector<Geval> TweedeOrdeGevallen() {
  std::vector<Geval> g;
  for (const auto& c : Gevallen()) {
    const std::string naam = c.naam;
    if (c.gevallen == 1 && naam.find("Temperatuur") == std::string::npos &&
        naam.find("verlengingen") == std::string::npos && naam != "Bedding")
      g.push_back(c);
  }
  g.push_back({"ScharnierenOnderDruk", 1, [](Paar& p) {
                 p.Scharnier(2, false, true);
                 p.Scharnier(4, true, false);
               }});
  // The right column a pendulum: its load leans on the rest of the frame.
  g.push_back({"Pendelkolom", 1, [](Paar& p) { p.Scharnier(5, true, true); }});
  return g;
}

// Second order: the columns carry large compressive loads (the left one about a third of
// its Euler load for a sway length of 2·h) and the frame a small sway load, on top of the
// case's own loads. The members keep their real areas: the bending of both is the
// classical beam-column (Timoshenko & Gere), which the axial strain does not enter, so
// that the 2D bar and the 3D member agree to rounding however much they shorten.
void DrukEnZijlast(Paar& p) {
  p.KnoopLast(1, 2, 8, -700, 0);
  p.KnoopLast(1, 3, 0, -900, 0);
  p.KnoopLast(1, 5, 0, -400, 0);
}

class TweedeOrde2D3D : public ::testing::TestWithParam<Geval> {};

TEST_P(TweedeOrde2D3D, TweedeOrdeGelijk) {
  Paar p = Portaal(1);
  DrukEnZijlast(p);
  GetParam().zet(p);
  Paar lineair = p;  // the same frame to first order
  for (Model* m : {&p.t.m, &p.d.m}) {
    m->BasisBelastingTeksten.assign(2, "Case");
    m->VermenigvuldigingsfactorNietLineair = 1;
    m->AfbreekCriterium = 3e-9;
  }
  p.t.m.StatischeBerekening = true;
  p.t.m.GeometrischNietLineair2D = true;
  p.d.m.StatischeBerekening3D = true;
  p.d.m.GeometrischNietLineair3D = true;
  MaakTabellenOpMaat(p.t.m);
  MaakTabellenOpMaat(p.d.m);
  NietLineair<NietLineairStatisch2D> n2(p.t.m);
  NietLineair<NietLineairStatisch3D> n3(p.d.m);
  ASSERT_TRUE(n2.gelukt) << (n2.shell.Teksten().empty() ? "" : n2.shell.Teksten().back());
  ASSERT_TRUE(n3.gelukt) << (n3.shell.Teksten().empty() ? "" : n3.shell.Teksten().back());
  const Resultaten2D& r2 = *n2.weg.Resultaten().Statisch2D;
  const Resultaten3D& r3 = *n3.weg.Resultaten().Statisch3D;
  // The compression matters: the second-order sway differs well from the first-order one.
  MaakTabellenOpMaat(lineair.t.m);
  OpnameShell s;
  Resultaten2D l;
  ASSERT_TRUE(BerekenConstructie2D(lineair.t.m, {}, s, l));
  EXPECT_GT(std::fabs(r2.Verplaatsing(0, 2)[0] - l.Verplaatsing(0, 2)[0]),
            0.1 * std::fabs(l.Verplaatsing(0, 2)[0]));
  Vergelijk(r2, r3, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Belastingen, TweedeOrde2D3D, ::testing::ValuesIn(TweedeOrdeGevallen()),
                         [](const auto& info) { return std::string(info.param.naam); });

}  // namespace

}  // namespace vlak2d3d_test
