// One 2D static run (`BerekenConstructie2D`) on classic frames whose
// displacements and reactions are known by hand (beam tables, slope-deflection).
#include "solver2d/berekening2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>
#include <random>

#include "core/opnameshell.h"
#include "numerics/lineairstelsel.h"
#include "support/afbrekendeshell.h"
#include "support/eigengewichtimperiaal.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "texts/rekenmeldingen.h"

// A namespace of its own: the test program compiles several test files as one.
namespace berekening2d_test {

namespace {

using kvtest::ModelBouwer2D;

const double E = 2e8, A = 0.01, I = 1e-4, EI = E * I, EA = E * A;  // kN/m², m², m⁴

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

Resultaten2D Bereken(const Model& m, OpnameShell& shell, bool hernummeren = true) {
  Resultaten2D r;
  RekenOpties o;
  o.KnoopHernummeringGewenst = hernummeren;
  EXPECT_TRUE(BerekenConstructie2D(m, o, shell, r)) << (shell.Teksten().empty() ? "" : shell.Teksten()[0]);
  return r;
}

TEST(Berekening2D, UitkragendeLigger) {
  // Tip load P: w = PL³/3EI, φ = PL²/2EI; reactions Fy = P, M = PL. Axial: u = NL/EA.
  ModelBouwer2D b;
  const double L = 4, P = -10, H = 5;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, H, P, 0);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  const auto u = r.Verplaatsing(0, n2);
  ExpectRel(u[0], H * L / EA, 1e-12);
  ExpectRel(u[1], P * L * L * L / (3 * EI), 1e-12);
  ExpectRel(u[2], P * L * L / (2 * EI), 1e-12);
  const auto R = r.OplegReactie(0, n1);
  ExpectRel(R[0], -H, 1e-12);
  ExpectRel(R[1], -P, 1e-12);
  ExpectRel(R[2], -P * L, 1e-12);
  // End forces in the bar axes (forces on the bar): N_J = H, V_J = P, M_I = −P L.
  const auto k = r.EindKrachtenLokaal(0, 1);
  ExpectRel(k.NJ, H, 1e-12);
  ExpectRel(k.VJ, P, 1e-12);
  ExpectRel(k.MI, -P * L, 1e-12);
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST(Berekening2D, UitkragendeLiggerGelijkmatigeLast) {
  // w = qL⁴/8EI, φ = qL³/6EI; reactions qL and qL²/2.
  ModelBouwer2D b;
  const double L = 4, q = -5;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.Verdeeld(1, 1, -q, -q);  // value 5 downward (−90°)
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.Verplaatsing(0, n2)[1], q * std::pow(L, 4) / (8 * EI), 1e-12);
  ExpectRel(r.Verplaatsing(0, n2)[2], q * std::pow(L, 3) / (6 * EI), 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[1], -q * L, 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[2], q * L * L / 2 * -1, 1e-12);
}

TEST(Berekening2D, GeschoordeUitkragingGelijkmatigeLast) {
  // Fixed at A, roller at B, q downward: R_B = 3qL/8, R_A = 5qL/8, M_A = qL²/8,
  // φ_B = qL³/48EI.
  ModelBouwer2D b;
  const double L = 6, q = 10;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, q, q);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.OplegReactie(0, n2)[1], 3 * q * L / 8, 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[1], 5 * q * L / 8, 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[2], q * L * L / 8, 1e-12);
  ExpectRel(r.Verplaatsing(0, n2)[2], q * L * L * L / (48 * EI), 1e-12);
}

TEST(Berekening2D, TweeVeldsLigger) {
  // Two equal spans, uniform q: middle support 10qL/8, ends 3qL/8, support moment qL²/8,
  // end rotation qL³/48EI.
  ModelBouwer2D b;
  const double L = 5, q = 12;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0), n3 = b.Knoop(2 * L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.Oplegging(n3, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, q, q);
  b.Verdeeld(1, 2, q, q);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.OplegReactie(0, n1)[1], 3 * q * L / 8, 1e-12);
  ExpectRel(r.OplegReactie(0, n2)[1], 10 * q * L / 8, 1e-12);
  ExpectRel(r.OplegReactie(0, n3)[1], 3 * q * L / 8, 1e-12);
  EXPECT_EQ(r.OplegReactie(0, n1)[0], 0);
  ExpectRel(std::fabs(r.EindKrachtenLokaal(0, 1).MJ), q * L * L / 8, 1e-12);
  ExpectRel(r.Verplaatsing(0, n1)[2], -q * L * L * L / (48 * EI), 1e-12);
  EXPECT_NEAR(r.Verplaatsing(0, n2)[2], 0, 1e-15);
}

TEST(Berekening2D, PortaalMetHorizontaleLast) {
  // Fixed-base portal, h = L = 4, equal EI, H at beam level. Slope-deflection with
  // antisymmetry: θ = 0.15Δ, Δ = 4H/(1.05 EI); base moments 0.3 EI Δ; horizontal
  // reactions H/2; vertical ±(Hh − 2M_base)/L. Axial deformation made negligible.
  ModelBouwer2D b;
  const double h = 4, L = 4, H = 10, Agroot = 1e3;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, h), n3 = b.Knoop(L, h), n4 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, Agroot, I);
  b.Staaf(n2, n3, E, Agroot, I);
  b.Staaf(n3, n4, E, Agroot, I);
  b.Inklemming(n1);
  b.Inklemming(n4);
  b.KnoopLast(1, n2, H, 0, 0);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  const double Delta = 4 * H / (1.05 * EI), Mb = 0.3 * EI * Delta;
  ExpectRel(r.Verplaatsing(0, n2)[0], Delta, 1e-7);
  ExpectRel(r.Verplaatsing(0, n3)[0], Delta, 1e-7);
  ExpectRel(r.Verplaatsing(0, n2)[2], -0.15 * Delta, 1e-6);
  ExpectRel(r.OplegReactie(0, n1)[0], -H / 2, 1e-7);
  ExpectRel(r.OplegReactie(0, n4)[0], -H / 2, 1e-7);
  ExpectRel(r.OplegReactie(0, n1)[2], Mb, 1e-6);
  ExpectRel(r.OplegReactie(0, n4)[2], Mb, 1e-6);
  ExpectRel(r.OplegReactie(0, n4)[1], (H * h - 2 * Mb) / L, 1e-6);
  ExpectRel(r.OplegReactie(0, n1)[1], -(H * h - 2 * Mb) / L, 1e-6);
}

TEST(Berekening2D, Zetting) {
  // Beam clamped at both ends, end J settles δ: Fy_J = 12EIδ/L³, Fy_I = −Fy_J,
  // M_I = M_J = −6EIδ/L² (standard beam stiffness matrix).
  ModelBouwer2D b;
  const double L = 4, d = -0.01;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.Oplegging(n2, 0, d, 0);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  EXPECT_EQ(r.Verplaatsing(0, n2)[1], d);
  ExpectRel(r.OplegReactie(0, n2)[1], 12 * EI * d / (L * L * L), 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[1], -12 * EI * d / (L * L * L), 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[2], -6 * EI * d / (L * L), 1e-12);
  ExpectRel(r.OplegReactie(0, n2)[2], -6 * EI * d / (L * L), 1e-12);
}

TEST(Berekening2D, RolOpleggingOnderHoek) {
  // Simple beam, pin at the left, roller on a surface at 30° at the right, load P down at
  // mid-span. The roller's reaction is along the surface normal (−sin 30°, cos 30°):
  // R_y = P/2, R_x = −P/2 tan 30°; the left pin takes +P/2 tan 30°.
  ModelBouwer2D b;
  const double L = 6, P = 10, a = std::numbers::pi / 6;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L / 2, 0), n3 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Scharnier(n1);
  b.Rol(n3, a);
  b.KnoopLast(1, n2, 0, -P, 0);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  const auto R3 = r.OplegReactie(0, n3), R1 = r.OplegReactie(0, n1);
  ExpectRel(R3[1], P / 2, 1e-12);
  ExpectRel(R3[0], -P / 2 * std::tan(a), 1e-12);
  ExpectRel(R1[0], P / 2 * std::tan(a), 1e-12);
  ExpectRel(R1[1], P / 2, 1e-12);
  // The roller moves along its surface only.
  const auto u = r.Verplaatsing(0, n3);
  EXPECT_NEAR(-std::sin(a) * u[0] + std::cos(a) * u[1], 0, 1e-15);
  // Compression N = −P/2 tan 30° in both bars (tension positive: N_J on the bar).
  ExpectRel(r.EindKrachtenLokaal(0, 2).NJ, -P / 2 * std::tan(a), 1e-12);
}

TEST(Berekening2D, VerendeOplegging) {
  // Cantilever tip on a vertical spring k: w = P/(k + 3EI/L³); spring takes −k w.
  ModelBouwer2D b;
  const double L = 4, P = -10, k = 500;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.Veer(n2, 0, k, 0);
  b.KnoopLast(1, n2, 0, P, 0);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  const double w = P / (k + 3 * EI / (L * L * L));
  ExpectRel(r.Verplaatsing(0, n2)[1], w, 1e-12);
  ExpectRel(r.OplegReactie(0, n2)[1], -k * w, 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[1], -P + k * w, 1e-12);
}

TEST(Berekening2D, ReactiesGelijkAanMinAangebrachteLasten) {
  // A portal with every load kind; the sum of reactions balances the applied loads.
  ModelBouwer2D b(2);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0.5, 4), n3 = b.Knoop(6, 4.5), n4 = b.Knoop(6, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Staaf(n3, n4, E, A, I);
  b.Inklemming(n1);
  b.Scharnier(n4);
  b.KnoopLast(1, n2, 3, -2, 1);
  b.Verdeeld(1, 2, 4, 6);                  // global −90°
  b.Punt(1, 3, 1.5, 7, 0);                 // global horizontal
  b.Verdeeld(2, 1, 2, 2, 90, false);       // perpendicular to bar 1
  b.Moment(2, 2, 2.0, 5);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  const double L2 = std::hypot(5.5, 0.5), L1 = std::hypot(0.5, 4);
  // Case 1: Fx = 3 + 7, Fy = −2 − 5 L2.
  double Rx = 0, Ry = 0;
  for (int n = 1; n <= 4; ++n) Rx += r.OplegReactie(0, n)[0], Ry += r.OplegReactie(0, n)[1];
  ExpectRel(Rx, -(3 + 7), 1e-10);
  ExpectRel(Ry, -(-2 - 5 * L2), 1e-10);
  // Case 2: the load 2 kN/m normal to bar 1 (direction (−4, 0.5)/L1): total 2 L1 along it.
  Rx = Ry = 0;
  for (int n = 1; n <= 4; ++n) Rx += r.OplegReactie(1, n)[0], Ry += r.OplegReactie(1, n)[1];
  ExpectRel(Rx, -2 * L1 * (-4 / L1), 1e-10);
  ExpectRel(Ry, -2 * L1 * (0.5 / L1), 1e-10);
}

TEST(Berekening2D, Combinaties) {
  // A combination lists case 1 twice (1.0 and 0.5) and case 2 once (−2): 1.5 × case 1 −
  // 2 × case 2, in displacements, end forces and reactions.
  ModelBouwer2D b(2);
  const double L = 4;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, 0, -10, 0);
  b.KnoopLast(2, n2, 4, 0, 3);
  b.Combinatie({1, 1, 2}, {1.0, 0.5, -2.0});
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ASSERT_EQ(r.AantalSlots(), 3);
  for (int c = 0; c < 3; ++c) {
    ExpectRel(r.Verplaatsing(2, n2)[c], 1.5 * r.Verplaatsing(0, n2)[c] - 2 * r.Verplaatsing(1, n2)[c], 1e-12);
    ExpectRel(r.OplegReactie(2, n1)[c], 1.5 * r.OplegReactie(0, n1)[c] - 2 * r.OplegReactie(1, n1)[c], 1e-12);
  }
  ExpectRel(r.OplegReactie(2, n1)[1], 15, 1e-12);
  ExpectRel(r.OplegReactie(2, n1)[0], 8, 1e-12);
  ExpectRel(r.EindKrachtenLokaal(2, 1).MI, 1.5 * 40 + 2 * 3, 1e-12);
}

TEST(Berekening2D, ExcentrischeAansluiting) {
  // Node 1 clamped at (0, 0); the bar starts 1 m further (offset ex_I = 1) and ends at
  // node 2 (5, 0): a cantilever of L = 4 on a rigid link. Tip: PL³/3EI; the support
  // moment has the lever 5.
  ModelBouwer2D b;
  const double P = -10;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(5, 0);
  b.Staaf(n1, n2, E, A, I);
  b.m.Excentriciteiten[0] = {1, 0, 0, 0};
  b.Inklemming(n1);
  b.KnoopLast(1, n2, 0, P, 0);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.Verplaatsing(0, n2)[1], P * 64 / (3 * EI), 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[2], -P * 5, 1e-12);
  // At the bar end itself (set 2) the moment is P × 4.
  ExpectRel(r.EindKrachtenLokaal(0, 1).MI, -P * 4, 1e-12);
}

TEST(Berekening2D, EigenGewicht) {
  // ρ = 7850 kg/m³, A = 0.01 m², g = 9.80665, kN and m: q = 7850 × 0.01 × 9.80665 / 1000.
  ModelBouwer2D b;
  const double L = 4;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.m.StEig.SE[0][3] = 7850;
  b.m.EigenGewichtBerekenen = true;
  b.m.ZwaartekrachtHoek = 270;
  b.Inklemming(n1);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  const double q = 7850 * 0.01 * 9.80665 / 1000;
  ExpectRel(r.OplegReactie(0, n1)[1], q * L, 1e-12);
  ExpectRel(r.Verplaatsing(0, n2)[1], -q * std::pow(L, 4) / (8 * EI), 1e-12);
}

TEST(Berekening2D, EigenGewichtInImperialeEenheden) {
  // A cantilever of 120 in = 10 ft: the clamp carries the bar's weight, 500.976 lb.
  for (const auto& g : kvtest::kImperialeEigenGewichten) {
    SCOPED_TRACE(static_cast<int>(g.e[1]));
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(120 / g.inch, 0);
    b.Staaf(n1, n2, E, g.A(), I);
    b.m.Eenheden = g.e;
    b.m.ZwaartekrachtVersnelling = 1;
    b.m.StEig.SE[0][3] = kvtest::kDichtheidImperiaal;
    b.m.EigenGewichtBerekenen = true;
    b.m.ZwaartekrachtHoek = 270;
    b.Inklemming(n1);
    OpnameShell shell;
    ExpectRel(Bereken(b.m, shell).OplegReactie(0, n1)[1], kvtest::kGewicht120Inch, 1e-12);
  }
}

TEST(Berekening2D, TemperatuurInIngeklemdeStaaf) {
  // A uniform rise in a bar clamped at both ends: no displacement, N = −EAαT (pressure);
  // the walls push the bar's ends inwards: +EAαT at the left, −EAαT at the right.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(3, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.Temperatuur(1, 1, 20, 0, 1.2);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  const double N = EA * 1.2e-5 * 20;
  ExpectRel(r.OplegReactie(0, n1)[0], N, 1e-12);
  ExpectRel(r.OplegReactie(0, n2)[0], -N, 1e-12);
  EXPECT_EQ(r.Verplaatsing(0, n1)[0], 0);
  ExpectRel(r.EindKrachtenLokaal(0, 1).NJ, -N, 1e-12);
}

TEST(Berekening2D, LiggerOpBeddingZaktGelijkmatig) {
  // A free beam on bedding k_b under uniform q: it sinks q/k_b everywhere, unbent.
  ModelBouwer2D b;
  const double kb = 5e3, q = 20;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(3, 0), n3 = b.Knoop(8, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Oplegging(n1, 0, VrijeWaarde, VrijeWaarde);
  b.m.AantalBeddingStaven = 2;
  b.m.Bedding.BeddingStaafNr = {1, 2};
  b.m.Bedding.BeddingGrootte = {{0, kb}, {0, kb}};
  b.Verdeeld(1, 1, q, q);
  b.Verdeeld(1, 2, q, q);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  for (int n : {n1, n2, n3}) {
    ExpectRel(r.Verplaatsing(0, n)[1], -q / kb, 1e-9);
    EXPECT_NEAR(r.Verplaatsing(0, n)[2], 0, 1e-12);
  }
  EXPECT_NEAR(r.EindKrachtenLokaal(0, 1).MJ, 0, 1e-8);
}

TEST(Berekening2D, TapseStaafOpBeddingDraagtZijnEigenGewicht) {
  // A free tapered bar on bedding k_b under its own weight q(x) = ρ g b h(x), linear in x:
  // it sinks q/k_b at each end, unbent. ρ = 2500 kg/m³, b = 0.2, h 0.6 → 0.3 m:
  // q_I = 2500 × 9.81 × 0.2 × 0.6 N/m = 2.943 kN/m, q_J = 1.4715 kN/m.
  ModelBouwer2D b;
  const double kb = 5e3, qI = 2.943, qJ = 1.4715, L = 4;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.TapseStaaf(n1, n2, 1e7, 0.2, 0.6, 0.3);
  b.m.StEig.SE[0][3] = 2500;
  b.m.Eenheden = {1, 1};
  b.m.ZwaartekrachtVersnelling = 9.81;
  b.m.EigenGewichtBerekenen = true;
  b.Oplegging(n1, 0, VrijeWaarde, VrijeWaarde);
  b.m.AantalBeddingStaven = 1;
  b.m.Bedding.BeddingStaafNr = {1};
  b.m.Bedding.BeddingGrootte = {{0, kb}};
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.Verplaatsing(0, n1)[1], -qI / kb, 1e-9);
  ExpectRel(r.Verplaatsing(0, n2)[1], -qJ / kb, 1e-9);
  ExpectRel(r.Verplaatsing(0, n1)[2], -(qJ - qI) / (kb * L), 1e-9);
}

TEST(Berekening2D, TapseUitkragingGelijkAanNumeriekeIntegratie) {
  // Tip deflection of a tapered cantilever: w = P ∫ (L − x)²/EI(x) dx (unit load).
  ModelBouwer2D b;
  const double L = 5, P = -3, Eh = 1.1e7, w = 0.2, hI = 0.6, hJ = 0.3;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.TapseStaaf(n1, n2, Eh, w, hI, hJ);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, 0, P, 0);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  const int n = 100000;
  double som = 0;
  for (int i = 0; i < n; ++i) {
    const double x = (i + 0.5) * L / n, h = hI + (hJ - hI) * x / L;
    som += (L - x) * (L - x) / (Eh * w * h * h * h / 12) * L / n;
  }
  ExpectRel(r.Verplaatsing(0, n2)[1], P * som, 1e-8);
}

TEST(Berekening2D, HernummeringVeranderdResultaatNiet) {
  // A frame numbered badly; results with and without renumbering agree.
  ModelBouwer2D b;
  std::vector<int> k;
  for (int i = 0; i < 8; ++i) k.push_back(b.Knoop(i % 2 ? 3.0 * i : 0, i % 2 ? 0 : 3.0 * i));
  for (int i = 0; i + 1 < 8; ++i) b.Staaf(k[i], k[(i * 5 + 3) % 8] == k[i] ? k[i + 1] : k[(i * 5 + 3) % 8], E, A, I);
  b.Staaf(k[0], k[7], E, A, I);
  b.Inklemming(k[0]);
  b.Inklemming(k[1]);
  for (int i = 2; i < 8; ++i) b.KnoopLast(1, k[i], i, -i, 0.5 * i);
  OpnameShell s1, s2;
  const auto r1 = Bereken(b.m, s1, true), r2 = Bereken(b.m, s2, false);
  for (int n = 1; n <= 8; ++n)
    for (int c = 0; c < 3; ++c)
      ExpectRel(r1.Verplaatsing(0, n)[c], r2.Verplaatsing(0, n)[c], 1e-10);
}

TEST(Berekening2D, MechanismeGeeftDiagnoseEnGeenResultaat) {
  // A beam on two horizontal rollers: free to slide in X. Node 1 comes first in the
  // elimination (both orders), so the pivot of node 2 in X is the one that fails.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Oplegging(n1, VrijeWaarde, 0, VrijeWaarde);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.KnoopLast(1, n2, 0, -1, 0);
  for (StelselOpslag opslag : {StelselOpslag::Band, StelselOpslag::Ijl}) {
    SCOPED_TRACE(static_cast<int>(opslag));
    StelselOpties so;
    so.opslag = opslag;
    OpnameShell shell;
    Resultaten2D r;
    EXPECT_FALSE(BerekenConstructie2D(b.m, RekenOpties{}, shell, r, so));
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
    EXPECT_EQ(shell.Berichten()[0].tekst, "The job which have been entered cannot be solved, the reason is not "
                                          "known: look for the input data; for instance the supports or it's an "
                                          "internally unstable frame (3) Node 2, direction X.");
    EXPECT_EQ(shell.Geluiden().size(), 1u);
    EXPECT_TRUE(r.KnoopVerplaatsingen.empty());
    EXPECT_TRUE(r.Staafkrachten.empty());
  }
}

TEST(Berekening2D, VrijeRotatieAanScharnierenOpBeidePadenDezelfdeKnoop) {
  // A frame whose node 4 joins three bars hinged at that node (its rotation has no
  // stiffness at all), loaded and numbered so that the two orders differ: both paths
  // name node 4 and its rotation.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(8, 0), n3 = b.Knoop(4, 6), n4 = b.Knoop(4, 3);
  b.Staaf(n1, n4, E, A, I);
  b.Staaf(n2, n4, E, A, I);
  b.Staaf(n3, n4, E, A, I);
  for (int s = 1; s <= 3; ++s) b.Aansluiting(s, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.Inklemming(n3);
  b.KnoopLast(1, n4, 1, -1, 0);
  for (StelselOpslag opslag : {StelselOpslag::Band, StelselOpslag::Ijl}) {
    SCOPED_TRACE(static_cast<int>(opslag));
    StelselOpties so;
    so.opslag = opslag;
    OpnameShell shell;
    Resultaten2D r;
    EXPECT_FALSE(BerekenConstructie2D(b.m, RekenOpties{}, shell, r, so));
    ASSERT_EQ(shell.Teksten().size(), 1u);
    EXPECT_EQ(shell.Teksten()[0], "The job which have been entered cannot be solved, the reason is not known: look "
                                  "for the input data; for instance the supports or it's an internally unstable "
                                  "frame (3) Node 4, direction rotation.");
  }
}

TEST(Berekening2D, InwendigMechanismeMetScharnieren) {
  // Three collinear bars, the middle one hinged at both ends, on fixed ends: stable
  // transversally? No: the middle bar can turn about nothing, but node 2 and 3 are
  // held by bars 1 and 3. Instead hinge both ends of both bars at a free middle node:
  // its rotation has no stiffness at all.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0), n3 = b.Knoop(8, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Aansluiting(1, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  b.Aansluiting(2, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde);
  b.Inklemming(n1);
  b.Inklemming(n3);
  b.KnoopLast(1, n2, 0, -1, 0);
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_FALSE(BerekenConstructie2D(b.m, RekenOpties{}, shell, r));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst.rfind(T(2407), 0), 0u);
}

TEST(Berekening2D, ScharnierMetRotatieVeerIsStabiel) {
  // The same hinged node with a rotational spring: stable, and the beam acts as two
  // propped cantilevers: centre deflection P/(2 × 3EI/L³).
  ModelBouwer2D b;
  const double L = 4, P = -1;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0), n3 = b.Knoop(2 * L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Aansluiting(1, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  b.Aansluiting(2, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde);
  b.Inklemming(n1);
  b.Inklemming(n3);
  b.Veer(n2, 0, 0, 1e3);
  b.KnoopLast(1, n2, 0, P, 0);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.Verplaatsing(0, n2)[1], P / (2 * 3 * EI / (L * L * L)), 1e-12);
  EXPECT_EQ(r.Verplaatsing(0, n2)[2], 0);
}

TEST(Berekening2D, VoortgangsRegels) {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  OpnameShell shell;
  Bereken(b.m, shell);
  const auto& v = shell.VoortgangRegels();
  ASSERT_GE(v.size(), 6u);
  EXPECT_EQ(v[0], T(1886));
  EXPECT_NE(std::find(v.begin(), v.end(), "Size of stiffness matrix: 36"  /* W = 6, 6 equations */), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), T(2435)), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), T(2436)), v.end());
  EXPECT_NE(std::find(v.begin(), v.end(), T(2438)), v.end());
}

TEST(Berekening2D, ExtremeVerplaatsingenGevenWaarschuwing2447) {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0);
  b.Staaf(n1, n2, 1.0, A, I);  // E of 1 kN/m²: absurd
  b.Inklemming(n1);
  b.KnoopLast(1, n2, 0, -1, 0);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  EXPECT_TRUE(r.ExtremeVerplaatsingen);
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_EQ(shell.Teksten()[0], T(2447));
}

}  // namespace

namespace {

/// Dense solution of a frame with node loads: every bar's 6 × 6 matrix from the element
/// functions into a full matrix in node order, fixed components removed, Gaussian
/// elimination with partial pivoting. Independent of the band, the renumbering and the
/// support processing of the solver.
std::vector<double> DichteOplossing(const Model& m) {
  const int n = 3 * m.AantalKnopen;
  std::vector<std::vector<double>> K(n, std::vector<double>(n, 0.0));
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto g = StaafGeometrieRekenen2D(m, b, false);
    StaafDoorsnede2D d;
    d.E = m.StEig.SE[b - 1][0], d.A = m.StEig.SE[b - 1][1], d.I = m.StEig.SE[b - 1][2];
    const Mat6 Ke = NaarKnoopAssen(PrismatischeBasisStijfheid(d, g.L, {}, 0, true), g.L, g.r);
    const int q[6] = {3 * (m.StaafKnopen[b - 1][0] - 1), 3 * (m.StaafKnopen[b - 1][0] - 1) + 1,
                      3 * (m.StaafKnopen[b - 1][0] - 1) + 2, 3 * (m.StaafKnopen[b - 1][1] - 1),
                      3 * (m.StaafKnopen[b - 1][1] - 1) + 1, 3 * (m.StaafKnopen[b - 1][1] - 1) + 2};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) K[q[i]][q[j]] += Ke[i][j];
  }
  std::vector<double> f(m.KnoopBelastingen[0].begin(), m.KnoopBelastingen[0].begin() + n);
  for (int k = 1; k <= m.AantalKnopen; ++k)
    for (int c = 0; c < 3; ++c)
      if (IsVoorgeschreven(m.Opleggingen[k][c])) {
        const int r = 3 * (k - 1) + c;
        for (int j = 0; j < n; ++j) K[r][j] = K[j][r] = 0;
        K[r][r] = 1, f[r] = 0;
      }
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(K[i][k]) > std::fabs(K[p][k])) p = i;
    std::swap(K[k], K[p]);
    std::swap(f[k], f[p]);
    for (int i = k + 1; i < n; ++i) {
      const double t = K[i][k] / K[k][k];
      if (t == 0) continue;
      for (int j = k; j < n; ++j) K[i][j] -= t * K[k][j];
      f[i] -= t * f[k];
    }
  }
  std::vector<double> x(n);
  for (int i = n - 1; i >= 0; --i) {
    double s = f[i];
    for (int j = i + 1; j < n; ++j) s -= K[i][j] * x[j];
    x[i] = s / K[i][i];
  }
  return x;
}

TEST(Berekening2D, BandOplossingGelijkAanDichteOpWillekeurigeRaamwerken) {
  std::mt19937 gen(2024);
  std::uniform_real_distribution<double> d(-1, 1);
  for (int proef = 0; proef < 6; ++proef) {
    SCOPED_TRACE(proef);
    // A random multi-storey frame with nodes numbered at random, braced at random.
    ModelBouwer2D b;
    const int vakken = 2 + proef % 3, lagen = 2 + proef;
    std::vector<int> volgorde((vakken + 1) * (lagen + 1));
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::shuffle(volgorde.begin(), volgorde.end(), gen);
    std::vector<int> nr(volgorde.size());
    for (std::size_t i = 0; i < volgorde.size(); ++i) b.Knoop(0, 0);
    for (int i = 0; i <= vakken; ++i)
      for (int j = 0; j <= lagen; ++j) {
        const int k = volgorde[i * (lagen + 1) + j] + 1;
        nr[i * (lagen + 1) + j] = k;
        b.m.KnoopCoordinaten[k - 1] = {5.0 * i + 0.3 * d(gen), 3.5 * j + 0.2 * d(gen)};
      }
    auto N = [&](int i, int j) { return nr[i * (lagen + 1) + j]; };
    for (int i = 0; i <= vakken; ++i)
      for (int j = 0; j < lagen; ++j) b.Staaf(N(i, j), N(i, j + 1), E, A * (1 + 0.5 * d(gen)), I * (1 + 0.5 * d(gen)));
    for (int i = 0; i < vakken; ++i)
      for (int j = 1; j <= lagen; ++j) {
        b.Staaf(N(i, j), N(i + 1, j), E, A, I * (1 + 0.5 * d(gen)));
        if (d(gen) > 0.3) b.Staaf(N(i, j - 1), N(i + 1, j), E, 0.2 * A, 0.01 * I);
      }
    for (int i = 0; i <= vakken; ++i) {
      if (i % 2) b.Scharnier(N(i, 0)); else b.Inklemming(N(i, 0));
    }
    for (int k = 1; k <= b.m.AantalKnopen; ++k) b.KnoopLast(1, k, 10 * d(gen), 10 * d(gen), 5 * d(gen));
    OpnameShell shell;
    const auto r = Bereken(b.m, shell);
    const auto x = DichteOplossing(b.m);
    double schaal = 0;
    for (double v : x) schaal = std::max(schaal, std::fabs(v));
    for (int k = 1; k <= b.m.AantalKnopen; ++k)
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(r.Verplaatsing(0, k)[c], x[3 * (k - 1) + c], 1e-10 * schaal);
  }
}

TEST(Berekening2D, MechanismeZonderExacteNulPivot) {
  // A beam at 37° on two rollers that both only hold Y: it can slide along X. In floating
  // point the last pivot is a rounding residue, not 0; the relative test catches it.
  ModelBouwer2D b;
  const double a = 37 * std::numbers::pi / 180;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(3 * std::cos(a), 3 * std::sin(a)),
            n3 = b.Knoop(7 * std::cos(a), 7 * std::sin(a));
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Oplegging(n1, VrijeWaarde, 0, VrijeWaarde);
  b.Oplegging(n3, VrijeWaarde, 0, VrijeWaarde);
  b.KnoopLast(1, n2, 0, -1, 0);
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_FALSE(BerekenConstructie2D(b.m, RekenOpties{}, shell, r));
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_EQ(shell.Teksten()[0].rfind("The job which have been entered cannot be solved, the reason is not known: "
                                     "look for the input data; for instance the supports or it's an internally "
                                     "unstable frame (", 0), 0u);
}

}  // namespace

namespace {

/// ∫ f over [a, b], Simpson with many intervals.
double Simpson(const std::function<double(double)>& f, double a, double b, int n = 20000) {
  if (!(b > a)) return 0;
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 ? 4 : 2);
  return s * h / 3;
}

TEST(Berekening2D, StaafLastenOpIngeklemdeLiggerGevenVasteInklemmingsReacties) {
  // A beam clamped at both ends stays put; its reactions are the fixed-end reactions of
  // the load: for a downward density w(x): R_I = ∫ w (L−x)²(L+2x)/L³, M_I = ∫ w x(L−x)²/L²,
  // R_J = ∫ w x²(3L−2x)/L³, M_J = −∫ w x²(L−x)/L² (ccw positive).
  const double L = 6;
  struct Geval {
    const char* naam;
    std::function<void(ModelBouwer2D&)> last;
    std::function<double(double)> w;  // downward density [kN/m]
    double van, tot;
  };
  const Geval gevallen[] = {
      {"driehoek", [](ModelBouwer2D& b) {
         auto& q = b.m.StaafDriehoekBelastingen[0];
         q.DRSN = {1}, q.XD = {2}, q.DF = {9}, q.HD = {-90}, q.HDGlobaal = {true};
         b.m.AantalDriehoekBelastingen[0] = 1; },
       [](double x) { return x < 2 ? 9 * x / 2 : 9 * (6 - x) / 4; }, 0, L},
      {"blok", [](ModelBouwer2D& b) {
         auto& q = b.m.StaafBlokBelastingen[0];
         q.BBSN = {1}, q.B1 = {1}, q.F1 = {3}, q.B2 = {4}, q.F2 = {8}, q.HB = {270}, q.HBGlobaal = {true};
         b.m.AantalBlokBelastingen[0] = 1; },
       [](double x) { return 3 + 5 * (x - 1) / 3; }, 1, 4},
      {"willekeurig", [](ModelBouwer2D& b) {
         b.m.WillekeurigeBelastingAanwezig[0] = true;
         b.m.WillekeurigeBelastingen2D.Belasting = {std::vector<std::array<double, 22>>(1)};
         b.m.WillekeurigeBelastingen2D.Globaal = {std::vector<bool>{true}};
         auto& w = b.m.WillekeurigeBelastingen2D.Belasting[0][0];
         w[1] = -90;
         w[2] = 0, w[3] = 0, w[4] = 2, w[5] = 5, w[6] = 6, w[7] = 5; },
       [](double x) { return x < 2 ? 2.5 * x : 5.0; }, 0, L},
      {"trapezium_lokaal", [](ModelBouwer2D& b) { b.Verdeeld(1, 1, 2, 7, -90, false); },
       [](double x) { return 2 + 5 * x / 6; }, 0, L},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
    b.Staaf(n1, n2, E, A, I);
    b.Inklemming(n1);
    b.Inklemming(n2);
    g.last(b);
    OpnameShell shell;
    const auto r = Bereken(b.m, shell);
    const auto RI = r.OplegReactie(0, n1), RJ = r.OplegReactie(0, n2);
    ExpectRel(RI[1], Simpson([&](double x) { return g.w(x) * (L - x) * (L - x) * (L + 2 * x) / (L * L * L); }, g.van, g.tot), 1e-9);
    ExpectRel(RI[2], Simpson([&](double x) { return g.w(x) * x * (L - x) * (L - x) / (L * L); }, g.van, g.tot), 1e-9);
    ExpectRel(RJ[1], Simpson([&](double x) { return g.w(x) * x * x * (3 * L - 2 * x) / (L * L * L); }, g.van, g.tot), 1e-9);
    ExpectRel(RJ[2], -Simpson([&](double x) { return g.w(x) * x * x * (L - x) / (L * L); }, g.van, g.tot), 1e-9);
    EXPECT_EQ(r.Verplaatsing(0, n1)[1], 0);
  }
}

TEST(Berekening2D, MomentLastEnTemperatuurGradientOpIngeklemdeLigger) {
  // Couple M0 at a: reactions M_I = −M0 b(b − 2a)/L², M_J = −M0 a(3a − 2L)/L²;
  // gradient: M_I = +EIαg, M_J = −EIαg.
  const double L = 6, M0 = 12, a = 2, b_ = L - a;
  ModelBouwer2D b(2);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.Moment(1, 1, a, M0);
  b.Temperatuur(2, 1, 0, 40, 1.0);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.OplegReactie(0, n1)[2], -M0 * b_ * (b_ - 2 * a) / (L * L), 1e-12);
  ExpectRel(r.OplegReactie(0, n2)[2], -M0 * a * (3 * a - 2 * L) / (L * L), 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[1], 6 * M0 * a * b_ / (L * L * L), 1e-12);
  ExpectRel(r.OplegReactie(1, n1)[2], EI * 1e-5 * 40, 1e-12);
  ExpectRel(r.OplegReactie(1, n2)[2], -EI * 1e-5 * 40, 1e-12);
}

TEST(Berekening2D, LokaleLastOpSchuineStaafStaatLoodrecht) {
  // q = 2 at −90° relative to a bar from (0, 0) to (3, 4): total 10 along (0.8, −0.6).
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(3, 4);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.Verdeeld(1, 1, 2, 2, -90, false);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.OplegReactie(0, n1)[0] + r.OplegReactie(0, n2)[0], -8, 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[1] + r.OplegReactie(0, n2)[1], 6, 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[2], 2 * 25.0 / 12, 1e-12);  // qL²/12
}

TEST(Berekening2D, StaafLastBijRolOplegging) {
  // The roller at 30° of RolOpleggingOnderHoek, now with a distributed load q on both
  // bars: R_y = qL/2 and R_x = −qL/2 tan 30° at the roller.
  ModelBouwer2D b;
  const double L = 6, q = 4, a = std::numbers::pi / 6;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L / 2, 0), n3 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Scharnier(n1);
  b.Rol(n3, a);
  b.Verdeeld(1, 1, q, q);
  b.Verdeeld(1, 2, q, q);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.OplegReactie(0, n3)[1], q * L / 2, 1e-12);
  ExpectRel(r.OplegReactie(0, n3)[0], -q * L / 2 * std::tan(a), 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[1], q * L / 2, 1e-12);
}

TEST(Berekening2D, StaafLastOpExcentrischeStaaf) {
  // Cantilever of L = 4 on a rigid link of 1 m (ExcentrischeAansluiting) under q on the
  // bar: Fy = 4q, support moment 4q × (1 + 2).
  ModelBouwer2D b;
  const double q = 3;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(5, 0);
  b.Staaf(n1, n2, E, A, I);
  b.m.Excentriciteiten[0] = {1, 0, 0, 0};
  b.Inklemming(n1);
  b.Verdeeld(1, 1, q, q);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.OplegReactie(0, n1)[1], 4 * q, 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[2], 4 * q * 3, 1e-12);
  ExpectRel(r.Verplaatsing(0, n2)[1], -q * 256 / (8 * EI), 1e-12);
  ExpectRel(r.EindKrachtenLokaal(0, 1).MI, 4 * q * 2, 1e-12);
}

TEST(Berekening2D, HalfStijveVerbindingen) {
  // Beam with rotational springs k at both ends on clamped nodes, uniform q: end moment
  // (qL²/12)/(1 + 2EI/(kL)) (exact); the 100 strips stay within 1e-4.
  ModelBouwer2D b;
  const double L = 6, q = 10, k = 4 * EI / L;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Aansluiting(1, k, VrijeWaarde, k, VrijeWaarde);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.Verdeeld(1, 1, q, q);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  const double M = q * L * L / 12 / (1 + 2 * EI / (k * L));
  EXPECT_NEAR(r.OplegReactie(0, n1)[2] / M, 1.0, 1e-4);
  ExpectRel(r.OplegReactie(0, n1)[1], q * L / 2, 1e-12);
}

TEST(Berekening2D, GeschoordeUitkragingMetScharnierInStaafEinde) {
  // Bar hinged at node J, node J clamped: the beam acts as the propped cantilever
  // (R_J = 3qL/8) and the node's rotation is free of the bar (0 by its support).
  ModelBouwer2D b;
  const double L = 6, q = 10;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Aansluiting(1, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.Verdeeld(1, 1, q, q);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.OplegReactie(0, n2)[1], 3 * q * L / 8, 1e-12);
  ExpectRel(r.OplegReactie(0, n1)[2], q * L * L / 8, 1e-12);
  EXPECT_EQ(r.OplegReactie(0, n2)[2], 0);
}

TEST(Berekening2D, HoutFactorDeeltE) {
  // With the Eurocode 5 check on, E is divided by γM = 1.3 (entered): the cantilever
  // deflects 1.3 times more.
  ModelBouwer2D b;
  const double L = 4, P = -10;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, 0, P, 0);
  b.m.SpanningsControleEC5 = true;
  b.m.StEig.HoutMateriaalfactorWaarde = {1.3};
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.Verplaatsing(0, n2)[1], 1.3 * P * L * L * L / (3 * EI), 1e-12);
}

TEST(Berekening2D, BandVerBovenDeOudeGrensRekentIjl) {
  // 60 000 nodes, one bar from the first to the last, renumbering off: b = 59 999,
  // 9 (b + 1) · 60 000 = 3.24e10 terms (259 GB) where the sparse factor is tiny: the job
  // runs sparse. Every node but the last is clamped: a cantilever of length 59 999 m,
  // tip load P: w = PL³/3EI.
  ModelBouwer2D b;
  for (int i = 0; i < 60000; ++i) b.Knoop(i, 0);
  b.Staaf(1, 60000, E, A, I);
  for (int n = 1; n < 60000; ++n) b.Inklemming(n);
  const double L = 59999, P = -1e-9;
  b.KnoopLast(1, 60000, 0, P, 0);
  OpnameShell shell;
  Resultaten2D r;
  RekenOpties o;
  o.KnoopHernummeringGewenst = false;
  ASSERT_TRUE(BerekenConstructie2D(b.m, o, shell, r));
  EXPECT_EQ(r.Opslag, StelselOpslag::Ijl);
  ExpectRel(r.Verplaatsing(0, 60000)[1], P * L * L * L / (3 * EI), 1e-9);
}

TEST(Berekening2D, GeheugenToetsWeigertWatNietPastEnRekentAlsHetPast) {
  // A cantilever, tip load P: w = PL³/3EI. Its band (W = 6, 6 equations: 288 bytes) does
  // not fit in 300 bytes with the margin; in 1 MB it does.
  ModelBouwer2D b;
  const double L = 4, P = -10;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, 0, P, 0);
  struct Geval { std::uint64_t vrij; bool rekent; };
  for (const Geval g : {Geval{300, false}, Geval{1 << 20, true}}) {
    SCOPED_TRACE(g.vrij);
    StelselOpties so;
    so.vrijGeheugen = g.vrij;
    OpnameShell shell;
    Resultaten2D r;
    EXPECT_EQ(BerekenConstructie2D(b.m, RekenOpties{}, shell, r, so), g.rekent);
    if (g.rekent) {
      EXPECT_TRUE(shell.Teksten().empty());
      ExpectRel(r.Verplaatsing(0, n2)[1], P * L * L * L / (3 * EI), 1e-12);
    } else {
      ASSERT_EQ(shell.Teksten().size(), 1u);
      EXPECT_EQ(shell.Teksten()[0], "The stiffness matrix becomes larger than allowed; "
                                    "the job is too big. " + GeheugenMelding(288, 300));
      EXPECT_EQ(shell.Teksten()[0].substr(T(2410).size()),
                " The calculation needs about 1 MB of memory; 0 MB are free.");
      EXPECT_TRUE(r.KnoopVerplaatsingen.empty());
    }
  }
}

TEST(Berekening2D, MeerDanVijftigStavenAanEenKnoopLaatGeenResultaat) {
  // 51 bars meet at node 1: the renumbering gives up with texts 1877/1878, and the run
  // leaves nothing behind that a result window could take for a result.
  ModelBouwer2D b;
  const int midden = b.Knoop(0, 0);
  for (int i = 0; i < 51; ++i) {
    const double a = 2 * std::numbers::pi * i / 51;
    b.Staaf(midden, b.Knoop(std::cos(a), std::sin(a)), E, A, I);
    b.Inklemming(b.m.AantalKnopen);
  }
  b.KnoopLast(1, midden, 1, 0, 0);
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_FALSE(BerekenConstructie2D(b.m, RekenOpties{}, shell, r));
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_EQ(shell.Teksten()[0], "** The job is too big for the program. At a certain node there are more than 50 "
                                "beam connections.");
  EXPECT_EQ(r.AantalKnopen, 0);
  EXPECT_TRUE(r.Nummering.KnoopNummering.empty());
  EXPECT_TRUE(r.KnoopVerplaatsingen.empty());
}

TEST(Berekening2D, KwartStaafLengteGrensIsToegestaan) {
  // A tip displacement of exactly 0.25 L (an axial load giving u = L/4) passes.
  ModelBouwer2D b;
  const double L = 4;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, 1.0, 1.0, 1.0);
  b.Inklemming(n1);
  b.KnoopLast(1, n2, 0.25, 0, 0);  // u = F L/EA = 0.25 × 4 = 1 = L/4
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  EXPECT_EQ(r.Verplaatsing(0, n2)[0], 1.0);
  EXPECT_FALSE(r.ExtremeVerplaatsingen);
  EXPECT_TRUE(shell.Berichten().empty());
}

}  // namespace

namespace {

TEST(TellenOpleggingen, TellingenEnScharnierStaven) {
  // (0,0,0) clamped; (0,0,free) pinned; (0,free,free) one other; (0,0,5e27) three others;
  // a roll (0,0,0.001) two others (its rotation does not count).
  ModelBouwer2D b;
  for (int i = 0; i < 6; ++i) b.Knoop(i, 0);
  b.Oplegging(1, 0, 0, 0);
  b.Oplegging(2, 0, 0, VrijeWaarde);
  b.Oplegging(3, 0, VrijeWaarde, VrijeWaarde);
  b.Oplegging(4, 0, 0, 5e27);
  b.Oplegging(5, 0, 0, 0.001);
  b.m.RolOplegging[4] = true;
  b.Staaf(1, 2, E, A, I);
  b.Staaf(2, 3, E, A, I);
  b.Staaf(3, 4, E, A, I);
  b.Aansluiting(1, 0, VrijeWaarde, 0, VrijeWaarde);
  b.Aansluiting(2, 1e-12, VrijeWaarde, VrijeWaarde, VrijeWaarde);
  b.Aansluiting(3, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  b.KnoopLast(1, 2, 1, 0, 3);
  b.m.Excentriciteiten[1] = {0, 0, 0, 0.1};
  TellenOpleggingen(b.m);
  const OpleggingsGegevens2D o = TelOpleggingen2D(b.m);
  EXPECT_EQ(o.AantalInklemmingen, 1);
  EXPECT_EQ(o.AantalScharnierendeOpleggingen, 1);
  EXPECT_EQ(o.AantalOverigeOpleggingen, 1 + 3 + 2);
  EXPECT_EQ(o.AantalVastgehoudenVrijheidsgraden, 6 + 3 + 2);
  ASSERT_EQ(o.ScharnierStaven.size(), 2u);
  EXPECT_EQ(o.ScharnierStaven[0], (std::array<int, 2>{1, 3}));
  EXPECT_EQ(o.ScharnierStaven[1], (std::array<int, 2>{3, 2}));
  EXPECT_TRUE(Excentriciteiten2DAanwezig(b.m));
  EXPECT_EQ(b.m.AantalKnoopBelastingen[0], 2);
}

TEST(Berekening2D, ResultaatVectorIndeling) {
  ModelBouwer2D b(2);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0), n3 = b.Knoop(4, 3);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Inklemming(n1);
  b.KnoopLast(1, n3, 2, -3, 0);
  b.KnoopLast(2, n2, 0, -5, 1);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  const auto v = ResultaatVectorStaafkrachten2D(r);
  ASSERT_EQ(v.size(), 2u * 2 * 6);
  EXPECT_EQ(v[6 * 2 * 1 + 6 * 1 + 5], r.EindKrachtenLokaal(1, 2).MJ);
  EXPECT_EQ(v[6 * 1 + 0], r.EindKrachtenLokaal(0, 2).NI);
}

}  // namespace

namespace {

TEST(Berekening2D, KnoopLastOpRolOplegging) {
  // A node load at a roll-supported node acts in global axes (the load is turned into the
  // node's axes; reading it in the node's axes directly would put Fx on the node's first
  // axis, its normal).
  // Pin at the left, roller on horizontal ground at the right, Fx = 5 and Fy = −4 at the
  // roller: the pin takes −5 horizontally, the roller +4 vertically; the bar's N = 5.
  ModelBouwer2D b;
  const double L = 5;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Scharnier(n1);
  b.Rol(n2, 0.0);
  b.KnoopLast(1, n2, 5, -4, 0);
  OpnameShell shell;
  const auto r = Bereken(b.m, shell);
  ExpectRel(r.OplegReactie(0, n1)[0], -5, 1e-12);
  EXPECT_EQ(r.OplegReactie(0, n1)[1], 0);
  EXPECT_EQ(r.OplegReactie(0, n2)[0], 0);
  ExpectRel(r.OplegReactie(0, n2)[1], 4, 1e-12);
  ExpectRel(r.Verplaatsing(0, n2)[0], 5 * L / EA, 1e-12);
  ExpectRel(r.EindKrachtenLokaal(0, 1).NJ, 5, 1e-12);
}

}  // namespace

namespace {

TEST(Berekening2D, SlechtGeconditioneerdeConstructieWordtGeweigerd) {
  // The beam at 37° on two rollers that hold Y only, now held along X by a spring of
  // 1e-14 of its axial stiffness: the sliding pivot falls below what double precision
  // resolves, while more digits find the beam held. Refused at that pivot, which is named.
  // (At 1e-10 the beam is sound: its solution is in equilibrium to rounding and gives the
  // reactions of statics, with warning 2447 for its slide.)
  ModelBouwer2D b(2);
  const double a = 37 * std::numbers::pi / 180;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(3 * std::cos(a), 3 * std::sin(a)),
            n3 = b.Knoop(7 * std::cos(a), 7 * std::sin(a));
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Oplegging(n1, VrijeWaarde, 0, VrijeWaarde);
  b.Oplegging(n3, VrijeWaarde, 0, VrijeWaarde);
  b.Veer(n3, 1e-14 * EA / 4, 0, 0);
  b.KnoopLast(2, n2, 1, -1, 0);
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_FALSE(BerekenConstructie2D(b.m, RekenOpties{}, shell, r));
  kvtest::VerwachtSinguliereMatrix(shell, " Node 3, direction X.");
  EXPECT_TRUE(r.KnoopVerplaatsingen.empty());
  EXPECT_TRUE(r.Staafkrachten.empty());
}

TEST(Berekening2D, AfbrekenNaElkeVoortgangsRegelEindigtStil) {
  // A frame with self weight, bar loads, a bedded bar, a spring and a combination, so that
  // every step writes its line. Stopped at any line, the run ends quietly: false, no
  // message, no sound, no result.
  ModelBouwer2D b(2);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(6, 4), n4 = b.Knoop(6, 0),
            n5 = b.Knoop(12, 4);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Staaf(n3, n4, E, A, I);
  b.Staaf(n3, n5, E, A, I);
  b.Inklemming(n1);
  b.Scharnier(n4);
  b.Veer(n5, 0, 1e3, 0);
  b.m.EigenGewichtBerekenen = true;
  b.m.StEig.SE[0][3] = 7850;
  b.m.AantalBeddingStaven = 1;
  b.m.Bedding.BeddingStaafNr = {4};
  b.m.Bedding.BeddingGrootte = {{0, 5e3, 0}};
  b.Verdeeld(1, 2, 10, 10);
  b.Verdeeld(1, 4, 5, 5);
  b.KnoopLast(2, n2, 10, 0, 0);
  b.Combinatie({1, 2}, {1.2, 1.5});
  OpnameShell volledig;
  const Resultaten2D zonder = Bereken(b.m, volledig);
  ASSERT_FALSE(zonder.KnoopVerplaatsingen.empty());
  const int regels = static_cast<int>(volledig.VoortgangRegels().size());
  ASSERT_GE(regels, 12);
  kvtest::VerwachtStilAfbrekenBijElkeRegel<Resultaten2D>(
      regels,
      [&](const RekenOpties& o, Shell& shell, Resultaten2D& r) { return BerekenConstructie2D(b.m, o, shell, r); },
      [](const Resultaten2D& r) {
        EXPECT_TRUE(r.KnoopVerplaatsingen.empty());
        EXPECT_TRUE(r.Staafkrachten.empty());
        EXPECT_TRUE(r.OplegReacties2D.empty());
      });
}

}  // namespace

}  // namespace berekening2d_test
