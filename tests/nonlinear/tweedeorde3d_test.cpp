// The 3D second-order road where the geometric stiffness comes from more than a normal
// force, against closed forms: a fork-supported beam in uniform bending near its
// lateral-torsional buckling moment, members whose twist turns their sections (biaxial
// bending of a cantilever, a twisted cantilever, lateral buckling with the deflection
// before it), a column against the program's own buckling factor, shear-flexible
// members (Engesser), and the top rotations and deflections of a column under lateral
// loads in one or both planes against the beam-column's closed form and, where it twists,
// against the rod integrated along its length; members entered as one bar under
// lateral-torsional effects (a fork-supported beam under end moments and under a uniform
// load against the rod solved as its boundary value problem, with its diagrams meeting
// at the nodes of its division inside the analysis, a cantilever near its lateral
// buckling load and a column in biaxial bending against the rod).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "calculation/nietlineairstatisch3d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "results3d/krachtsverdeling3d.h"
#include "solver3d/berekening3d.h"
#include "stability/knikfactor3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "support/wegrun.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace tweedeorde3d_test {

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

constexpr double pi = std::numbers::pi;

struct Run3D : kvtest::WegRun<NietLineairStatisch3D> {
  explicit Run3D(const Model& m) : WegRun(m, {.uitvoer = "uit.k3u"}) {}
  const Resultaten3D& r() const { return *weg.Resultaten().Statisch3D; }
};

ModelBouwer3D Model3D() {
  ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.BasisBelastingTeksten.assign(2, "Case");
  b.m.VermenigvuldigingsfactorNietLineair = 1;
  b.m.AfbreekCriterium = 1e-9;
  return b;
}

/// The first-order result of `m` (the linear run).
Resultaten3D Lineair(Model m) {
  m.GeometrischNietLineair3D = false;
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_TRUE(BerekenConstructie3D(m, {}, shell, r));
  return r;
}

TEST(TweedeOrde3D, KipVergrotingVanEenLiggerInZuivereBuiging) {
  // A beam of 6 m along X on fork supports (translations Y, Z and the twist held at both
  // ends, X at one), bent about its strong axis (local y = global Y, with Iy) by end
  // moments M, with a small lateral load q·sin(πx/L) along Y. Without warping the
  // critical moment is M_cr = (π/L)·√(E·Iz·G·It), and the lateral deflection is the
  // first-order one times 1/(1 − (M/M_cr)²): the lateral load meets the two buckling
  // modes of ±M_cr alike. No normal force anywhere. Iy is 2000 times Iz, so that the
  // in-plane curvature before buckling, which raises M_cr by about 1/√(1 − Iz/Iy), stays
  // out of the comparison.
  constexpr double L = 6, E = 2.1e8, G = 8.1e7, A = 5e-3, It = 2e-7, Iy = 8e-3, Iz = 4e-6;
  constexpr int n = 24;
  const double Mcr = pi / L * std::sqrt(E * Iz * G * It);
  for (double verhouding : {0.5, 0.9}) {
    SCOPED_TRACE(verhouding);
    auto b = Model3D();
    int vorige = b.Knoop(0, 0, 0);
    const int eerste = vorige;
    for (int i = 1; i <= n; ++i) {
      const int k = b.Knoop(L * i / n, 0, 0);
      b.Staaf(vorige, k, E, G, A, It, Iy, Iz);
      vorige = k;
    }
    b.Oplegging(eerste, {0, 0, 0, 0, VRIJ, VRIJ});
    b.Oplegging(vorige, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
    const double M = verhouding * Mcr, q = 0.01;
    b.KnoopLast(1, eerste, {0, 0, 0, 0, -M, 0});
    b.KnoopLast(1, vorige, {0, 0, 0, 0, M, 0});
    for (int i = 1; i < n; ++i) b.KnoopLast(1, eerste + i, {0, q * std::sin(pi * i / n) * L / n, 0, 0, 0, 0});
    const int midden = eerste + n / 2;
    const Resultaten3D lin = Lineair(b.m);
    b.m.GeometrischNietLineair3D = true;
    Run3D run(b.m);
    ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
    EXPECT_TRUE(run.weg.Staat().Geconvergeerd);
    EXPECT_GT(run.weg.Staat().IteratieTeller, 1);
    const double vergroting = run.r().Verplaatsing(0, midden)[1] / lin.Verplaatsing(0, midden)[1];
    ExpectRel(vergroting, 1 / (1 - verhouding * verhouding), 0.02);
  }
}

TEST(TweedeOrde3D, GewrongenUitkragingBuigtOokInHetAnderVlak) {
  // A cantilever of 4 m along X (Iy = 4·Iz, an open section) twisted by a torque T at its
  // top, φ(x) = T·x/(G·It), and bent about its weak axis by Hy at its top,
  // Mz = Hy·(L − x). The turned section bends about turned axes: the curvature across
  // the weak plane is w″ = φ·Mz·(1/(E·Iz) − 1/(E·Iy)), so the top moves along Z by
  //   w_L = ∫(L − x)·w″ dx = T·Hy·(1/(E·Iz) − 1/(E·Iy))·L⁴/(12·G·It)
  // (the exact rod equations, integrated: 4.80e-5 m against 4.76e-5 m from this).
  constexpr double L = 4, E = 2.1e8, G = 8.1e7, A = 5e-3, It = 2e-7, Iy = 1.6e-5, Iz = 4e-6;
  constexpr double T = 0.405, Hy = 0.1;  // φ_L = 0.1 rad
  auto b = Model3D();
  int vorige = b.Knoop(0, 0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= 8; ++i) {
    const int k = b.Knoop(L * i / 8, 0, 0);
    b.Staaf(vorige, k, E, G, A, It, Iy, Iz);
    vorige = k;
  }
  b.KnoopLast(1, vorige, {0, Hy, 0, T, 0, 0});
  b.m.GeometrischNietLineair3D = true;
  Run3D run(b.m);
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  const auto u = run.r().Verplaatsing(0, vorige);
  ExpectRel(u[3], T * L / (G * It), 1e-4);
  ExpectRel(u[2], T * Hy * (1 / (E * Iz) - 1 / (E * Iy)) * std::pow(L, 4) / (12 * G * It), 0.01);
}

TEST(TweedeOrde3D, KipVanEenUitkragingMetVervormingVoorHetKippen) {
  // A cantilever of 4 m along X (4 members), Iy = 4·Iz, no warping, a load P along Z at
  // its top (bending about the strong axis) and 0.001·P along Y. Without the in-plane
  // deflection the lateral buckling load is P_cr = 4.013·√(E·Iz·G·It)/L² (Timoshenko &
  // Gere 6.5); the deflection before buckling raises it by
  // 1/√((1 − E·Iz/E·Iy)·(1 − G·It/E·Iy)) (Vacharajittiphan, Woolcock & Trahair), here
  // 1.157: the section, turned by its twist, bends with its strong-plane curvature turned
  // into the weak plane (the exact rod equations of this member, integrated, buckle at
  // about 1.165·P_cr). The ultimate-load search finds it; without that turn it stops
  // below P_cr.
  constexpr double L = 4, E = 2.1e8, G = 8.1e7, A = 5e-3, It = 2e-7, Iy = 1.6e-5, Iz = 4e-6;
  const double Pcr = 4.013 * std::sqrt(E * Iz * G * It) / (L * L);
  auto b = Model3D();
  int vorige = b.Knoop(0, 0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= 4; ++i) {
    const int k = b.Knoop(L * i / 4, 0, 0);
    b.Staaf(vorige, k, E, G, A, It, Iy, Iz);
    vorige = k;
  }
  b.KnoopLast(1, vorige, {0, 0.001 * Pcr, Pcr, 0, 0, 0});
  b.m.GeometrischNietLineair3D = true;
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 0.5;
  b.m.BovengrensVermenigvuldiger = 1.5;
  b.m.AfbreekCriterium = 1e-5;
  Run3D run(b.m);
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  ExpectRel(run.weg.RekenModel().VermenigvuldigingsfactorNietLineair,
            1 / std::sqrt((1 - Iz / Iy) * (1 - G * It / (E * Iy))), 0.03);
}

TEST(TweedeOrde3D, KolomVergrotingTegenEigenKnikfactor) {
  // A pinned column of 5 m along Z in 16 members, P down at its top and a small lateral
  // load in the shape of its buckling mode along X: the second-order deflection is the
  // first-order one times 1/(1 − 1/αcr), αcr from the buckling analysis of the same model.
  constexpr double L = 5, E = 2.1e8, G = 8.1e7, A = 10, It = 1e-4, Iy = 2e-4, Iz = 1e-4;
  constexpr int n = 16;
  for (double verhouding : {0.5, 0.8}) {
    SCOPED_TRACE(verhouding);
    auto b = Model3D();
    int vorige = b.Knoop(0, 0, 0);
    const int voet = vorige;
    for (int i = 1; i <= n; ++i) {
      const int k = b.Knoop(0, 0, L * i / n);
      b.Staaf(vorige, k, E, G, A, It, Iy, Iz);
      vorige = k;
    }
    b.Oplegging(voet, {0, 0, 0, VRIJ, VRIJ, 0});
    b.Oplegging(vorige, {0, 0, VRIJ, VRIJ, VRIJ, VRIJ});
    const double P = verhouding * pi * pi * E * Iz / (L * L);
    b.KnoopLast(1, vorige, {0, 0, -P, 0, 0, 0});
    for (int i = 1; i < n; ++i) b.KnoopLast(1, voet + i, {0, 0.01 * std::sin(pi * i / n), 0, 0, 0, 0});
    const int midden = voet + n / 2;
    const Resultaten3D lin = Lineair(b.m);
    OpnameShell shell;
    const double alfa = KnikAnalyse3D(b.m, {}, shell).Bepaal(lin, 0).factor;
    ASSERT_GT(alfa, 1);
    b.m.GeometrischNietLineair3D = true;
    Run3D run(b.m);
    ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
    const double vergroting = run.r().Verplaatsing(0, midden)[1] / lin.Verplaatsing(0, midden)[1];
    ExpectRel(vergroting, 1 / (1 - 1 / alfa), 0.01);
  }
}

TEST(TweedeOrde3D, ScharnierAanHetStaafEindIsDeVrijeKnoopRotatie) {
  // A beam of 6 m along X in two members, clamped at its start; its end on a roller (Y, Z
  // and the twist held) pushed along its axis by P = 0.3 of the Euler load of the pinned
  // beam, and loaded across by a distributed load along Z and a point load along Y on the
  // last member, a short one, so that the force comes close to its own critical one. The end is pinned in two ways that are one structure: (a) the end node
  // free to rotate about Y and Z, the member fixed to it; (b) the end node held against
  // rotation and the last member released there about y and z. The span loads of the
  // released member go to its nodes as the second-order member condenses its stiffness:
  // both give the same displacements and the same clamping moments.
  constexpr double L = 6, E = 2.1e8, G = 8.1e7, A = 5e-3, It = 1e-6, Iy = 8e-5, Iz = 3e-5;
  const double P = 0.3 * pi * pi * E * Iz / (L * L);
  auto bouw = [&](bool losGemaakt) {
    auto b = Model3D();
    int vorige = b.Knoop(0, 0, 0);
    b.Inklemming(vorige);
    for (double x : {1.0, L}) {
      const int k = b.Knoop(x, 0, 0);
      b.Staaf(vorige, k, E, G, A, It, Iy, Iz);
      vorige = k;
    }
    if (losGemaakt) {
      b.Oplegging(vorige, {VRIJ, 0, 0, 0, 0, 0});
      b.Scharnier(2, 'V', '6');
    } else {
      b.Oplegging(vorige, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
    }
    b.KnoopLast(1, vorige, {-P, 0, 0, 0, 0, 0});
    b.VerdeeldeLast(1, 2, {0, 0, -4}, {0, 0, -7});
    b.PuntLast(1, 1, Puntlast3D{2, 2.0, 3.0, 0, false});
    b.m.GeometrischNietLineair3D = true;
    return b.m;
  };
  Run3D vrijeKnoop(bouw(false)), scharnier(bouw(true));
  ASSERT_TRUE(vrijeKnoop.gelukt) << ::testing::PrintToString(vrijeKnoop.shell.Teksten());
  ASSERT_TRUE(scharnier.gelukt) << ::testing::PrintToString(scharnier.shell.Teksten());
  {
    const int knoop = 2;
    const auto a = vrijeKnoop.r().Verplaatsing(0, knoop), b = scharnier.r().Verplaatsing(0, knoop);
    for (int d = 0; d < 6; ++d) EXPECT_NEAR(b[d], a[d], 1e-7 * (1e-3 + std::fabs(a[d]))) << knoop << " " << d;
  }
  const auto Ma = vrijeKnoop.r().OplegReactie(0, 1), Mb = scharnier.r().OplegReactie(0, 1);
  for (int d = 0; d < 6; ++d) EXPECT_NEAR(Mb[d], Ma[d], 1e-7 * (1 + std::fabs(Ma[d]))) << d;
  // The axial force does its part: the clamping moment differs from the first-order one.
  const auto lin = Lineair(bouw(false)).OplegReactie(0, 1);
  EXPECT_GT(std::fabs(Ma[4] - lin[4]), 0.02 * std::fabs(lin[4]));
}

/// Top displacements of a cantilever of 4 m along X in 16 members, clamped at
/// the origin, under lateral loads Hy, Hz [kN] at its top, to second order.
/// Iy, Iz [m⁴] bend the member in its x-z and x-y planes (local axes = global ones).
std::array<double, 6> TweeAssigeUitkraging(double Iy, double Iz, double Hy, double Hz) {
  constexpr double L = 4, E = 2.1e8, G = 8.1e7, A = 5e-3, It = 1e-7;
  constexpr int n = 16;
  auto b = Model3D();
  int vorige = b.Knoop(0, 0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= n; ++i) {
    const int k = b.Knoop(L * i / n, 0, 0);
    b.Staaf(vorige, k, E, G, A, It, Iy, Iz);
    vorige = k;
  }
  b.KnoopLast(1, vorige, {0, Hy, Hz, 0, 0, 0});
  b.m.GeometrischNietLineair3D = true;
  Run3D run(b.m);
  EXPECT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  if (!run.gelukt) return {};
  EXPECT_TRUE(run.weg.Staat().Geconvergeerd);
  return run.r().Verplaatsing(0, vorige);
}

TEST(TweedeOrde3D, ScheveBuigingKoppeltViaDeWringingTerug) {
  // A cantilever of length L with Iy ≠ Iz (an open section: G·It small) under Hy and Hz at
  // its top. To second order the loads on the displaced top twist the member: about its
  // own axis the section at x carries
  //   T(x) = Mx − θy·Mz + θz·My = Hy·Hz·(L − x)³/3 · Δ,   Δ = 1/(E·Iz) − 1/(E·Iy),
  // (Mx = (v_L − v)·Hz − (w_L − w)·Hy about the fixed axis, the first-order shapes v, w),
  // so φ(x) = Hy·Hz·Δ·(L⁴ − (L − x)⁴)/(12·G·It). The section turned by φ bends under the
  // moment about its other axis as well: w″ gains φ·Mz·Δ with Mz = Hy·(L − x), and v″
  // gains −φ·My·Δ with My = −Hz·(L − x); both make the deflection grow. Integrated
  // (w_L = ∫(L − x)·w″ dx) against w_L = Hz·L³/(3E·Iy), the growth of the deflection
  // along each axis, to leading order in the loads, is
  //   Δw/w = E·Iy·Hy²·Δ²·L⁴/(21·G·It),   Δv/v = E·Iz·Hz²·Δ²·L⁴/(21·G·It).
  // (The exact rod solution of the same member grows by 0.1257 % where this gives 0.1227 %
  // for the strong axis, 0.931 % against 0.918 % for the weak one; the next order.) Each
  // load alone gives its own linear deflection, so the growth is measured against the
  // run with the other load left out. Also with the axes swapped.
  constexpr double L = 4, E = 2.1e8, G = 8.1e7, It = 1e-7, sterk = 8e-5, zwak = 6e-6;
  struct Geval {
    const char* naam;
    double Iy, Iz, Hy, Hz;
  } gevallen[] = {{"sterk om y", sterk, zwak, 0.3, 3}, {"sterk om z", zwak, sterk, 3, 0.3}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const double D = 1 / (E * g.Iz) - 1 / (E * g.Iy), f = D * D * std::pow(L, 4) / (21 * G * It);
    const auto beide = TweeAssigeUitkraging(g.Iy, g.Iz, g.Hy, g.Hz);
    const auto alleenY = TweeAssigeUitkraging(g.Iy, g.Iz, g.Hy, 0);
    const auto alleenZ = TweeAssigeUitkraging(g.Iy, g.Iz, 0, g.Hz);
    // One load alone: the first-order deflection (the moments stay in their plane).
    ExpectRel(alleenZ[2], g.Hz * L * L * L / (3 * E * g.Iy), 1e-4);
    ExpectRel(alleenY[1], g.Hy * L * L * L / (3 * E * g.Iz), 1e-4);
    ExpectRel(beide[3], g.Hy * g.Hz * D * std::pow(L, 4) / (12 * G * It), 0.03);
    ExpectRel(beide[2] / alleenZ[2] - 1, E * g.Iy * g.Hy * g.Hy * f, 0.03);
    ExpectRel(beide[1] / alleenY[1] - 1, E * g.Iz * g.Hz * g.Hz * f, 0.03);
  }
}

/// A pinned column of `L` along Z in `n` members with shear deformation on, flexible in
/// shear in the x-y plane (with Iz): E·Iz = `EI`, G·A/κ = `GAs`; the other plane, the
/// twist and the axis far stiffer. P down at the top; returns the top node.
int DwarskrachtKolom(ModelBouwer3D& b, double L, int n, double EI, double GAs, double P) {
  constexpr double E = 2e8, A = 1, G = 1000;
  const double Iz = EI / E, kappaZ = G * A / GAs;
  b.m.DwarskrachtVervorming3D = true;
  int vorige = b.Knoop(0, 0, 0);
  b.Oplegging(vorige, {0, 0, 0, VRIJ, VRIJ, 0});
  for (int i = 1; i <= n; ++i) {
    const int k = b.Knoop(0, 0, L * i / n);
    const int s = b.Staaf(vorige, k, E, G, A, 1e3, 100 * Iz, Iz);
    b.m.StEig.SE[s - 1][9] = kappaZ;
    vorige = k;
  }
  b.KnoopLast(1, vorige, {0, 0, -P, 0, 0, 0});
  return vorige;
}

TEST(TweedeOrde3D, KniklastVanDwarskrachtSlappeKolomVolgensEngesser) {
  // Pinned, L = 4 m, E·I = 1e4 kNm², G·A_s = 5000 kN: P_cr = P_E/(1 + P_E/(G·A_s)),
  // P_E = π²EI/L² (Engesser), from the buckling analysis under P = 1000 kN.
  constexpr double L = 4, EI = 1e4, GAs = 5000, P = 1000;
  auto b = Model3D();
  const int top = DwarskrachtKolom(b, L, 16, EI, GAs, P);
  b.Oplegging(top, {0, 0, VRIJ, VRIJ, VRIJ, VRIJ});
  const Resultaten3D lin = Lineair(b.m);
  OpnameShell shell;
  const double alfa = KnikAnalyse3D(b.m, {}, shell).Bepaal(lin, 0).factor;
  const double PE = pi * pi * EI / (L * L);
  ExpectRel(alfa * P, PE / (1 + PE / GAs), 0.01);
}

/// Top deflection of a shear-flexible cantilever (clamped foot) of length L under axial P
/// and lateral H (Engesser's theory: the shear force G·A_s·γ − P·v′ = H): with
/// c = G·A_s/(G·A_s − P) and k² = c·P/EI, δ = (H·L + G·A_s·(H/P)·(tan kL/k − L))/(G·A_s − P).
double EngesserUitkraging(double L, double EI, double GAs, double P, double H) {
  const double c = GAs / (GAs - P), k = std::sqrt(c * P / EI);
  return (H * L + GAs * (H / P) * (std::tan(k * L) / k - L)) / (GAs - P);
}

TEST(TweedeOrde3D, DwarskrachtSlappeUitkragingVolgensEngesser) {
  // G·A_s = 1000 kN, EI = 1e6 kNm², L = 1 m, P = 500 kN, H = 1 kN: the member deforms
  // almost in shear alone; its P-delta effect is that of the string term N/L.
  constexpr double L = 1, EI = 1e6, GAs = 1000, P = 500, H = 1;
  auto b = Model3D();
  b.m.GeometrischNietLineair3D = true;
  const int top = DwarskrachtKolom(b, L, 4, EI, GAs, P);
  b.Oplegging(1, {0, 0, 0, 0, 0, 0});
  b.KnoopLast(1, top, {0, H, 0, 0, 0, 0});
  Run3D run(b.m);
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  ExpectRel(run.r().Verplaatsing(0, top)[1], EngesserUitkraging(L, EI, GAs, P, H), 1e-3);
}


/// Top displacements of a cantilever column of length L along X in `n` members (clamped at
/// the origin), P compressing it at its top, Hy and Hz across it there [kN, m]; a large
/// area, so that its shortening plays no part.
std::array<double, 6> BelasteKolomTop(int n, double L, double EIy, double EIz, double GIt, double P, double Hy,
                                      double Hz) {
  constexpr double E = 2e8, G = 8e7, A = 1;
  auto b = Model3D();
  int vorige = b.Knoop(0, 0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= n; ++i) {
    const int k = b.Knoop(L * i / n, 0, 0);
    b.Staaf(vorige, k, E, G, A, GIt / G, EIy / E, EIz / E);
    vorige = k;
  }
  b.KnoopLast(1, vorige, {-P, Hy, Hz, 0, 0, 0});
  b.m.GeometrischNietLineair3D = true;
  Run3D run(b.m);
  EXPECT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  if (!run.gelukt) return {};
  EXPECT_TRUE(run.weg.Staat().Geconvergeerd);
  return run.r().Verplaatsing(0, vorige);
}

/// A 3 × 3 matrix, row-major, for the rod below.
using Mat3 = std::array<std::array<double, 3>, 3>;

/// The top of a cantilever of length L along X as an inextensible, unshearable elastic rod
/// (Kirchhoff), integrated along its length without any beam element: clamped at the
/// origin, the force F (global, dead) at its top. The section's frame R (columns: the axis,
/// local y, local z) turns with the curvature κ = C⁻¹·Rᵀ·m, C = diag(G·It, E·Iy, E·Iz),
/// under the moment m(s) = (r_L − r(s)) × F; r′ = R·e₁ (RK4 in 1000 steps). The top r_L is
/// found by Newton's method on r_L = r(L). Returns the top's displacement, its twist (the x
/// component of its rotation vector) and the slopes of its axis θy = −w′, θz = v′.
std::array<double, 6> StaafTop(double L, double EIy, double EIz, double GIt, std::array<double, 3> F) {
  using V3 = std::array<double, 3>;
  const double C[3] = {GIt, EIy, EIz};
  auto kruis = [](const V3& a, const V3& b) -> V3 {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  };
  struct Toestand {
    V3 r;
    Mat3 R;
  };
  auto afgeleide = [&](const Toestand& y, const V3& rL) {
    V3 d{rL[0] - y.r[0], rL[1] - y.r[1], rL[2] - y.r[2]};
    const V3 m = kruis(d, F);
    V3 k{};
    for (int a = 0; a < 3; ++a) {
      for (int i = 0; i < 3; ++i) k[a] += y.R[i][a] * m[i];
      k[a] /= C[a];
    }
    Toestand f{};
    for (int i = 0; i < 3; ++i) {
      f.r[i] = y.R[i][0];
      // (R·[κ]×)_ij = Σ_a R_ia·ε_a·j…: row i of R crossed by κ.
      const V3 rij{y.R[i][0], y.R[i][1], y.R[i][2]};
      const V3 c = kruis(rij, k);
      for (int j = 0; j < 3; ++j) f.R[i][j] = c[j];
    }
    return f;
  };
  auto plus = [](const Toestand& y, const Toestand& f, double h) {
    Toestand z = y;
    for (int i = 0; i < 3; ++i) {
      z.r[i] += h * f.r[i];
      for (int j = 0; j < 3; ++j) z.R[i][j] += h * f.R[i][j];
    }
    return z;
  };
  auto integreer = [&](const V3& rL) {
    Toestand y{{0, 0, 0}, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}};
    constexpr int n = 1000;
    const double h = L / n;
    for (int s = 0; s < n; ++s) {
      const Toestand k1 = afgeleide(y, rL), k2 = afgeleide(plus(y, k1, h / 2), rL);
      const Toestand k3 = afgeleide(plus(y, k2, h / 2), rL), k4 = afgeleide(plus(y, k3, h), rL);
      for (int i = 0; i < 3; ++i) {
        y.r[i] += h / 6 * (k1.r[i] + 2 * k2.r[i] + 2 * k3.r[i] + k4.r[i]);
        for (int j = 0; j < 3; ++j) y.R[i][j] += h / 6 * (k1.R[i][j] + 2 * k2.R[i][j] + 2 * k3.R[i][j] + k4.R[i][j]);
      }
    }
    return y;
  };
  V3 rL{L, 0, 0};
  Toestand top{};
  for (int it = 0; it < 30; ++it) {
    top = integreer(rL);
    V3 g{top.r[0] - rL[0], top.r[1] - rL[1], top.r[2] - rL[2]};
    if (std::fabs(g[0]) + std::fabs(g[1]) + std::fabs(g[2]) < 1e-15 * L) break;
    // The Jacobian of g by differences, then one Newton step.
    Mat3 J{};
    for (int c = 0; c < 3; ++c) {
      V3 r2 = rL;
      const double d = 1e-7 * L;
      r2[c] += d;
      const Toestand t2 = integreer(r2);
      for (int i = 0; i < 3; ++i) J[i][c] = ((t2.r[i] - r2[i]) - g[i]) / d;
    }
    const double det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                       J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                       J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
    for (int c = 0; c < 3; ++c) {
      Mat3 Jc = J;
      for (int i = 0; i < 3; ++i) Jc[i][c] = g[i];
      const double dc = Jc[0][0] * (Jc[1][1] * Jc[2][2] - Jc[1][2] * Jc[2][1]) -
                        Jc[0][1] * (Jc[1][0] * Jc[2][2] - Jc[1][2] * Jc[2][0]) +
                        Jc[0][2] * (Jc[1][0] * Jc[2][1] - Jc[1][1] * Jc[2][0]);
      rL[c] -= dc / det;
    }
  }
  // The twist as the x component of the rotation vector of R; the bending rotations as the
  // slopes of the axis (θy = −w′, θz = v′), as the beam elements take them.
  const Mat3& R = top.R;
  const double c = std::clamp((R[0][0] + R[1][1] + R[2][2] - 1) / 2, -1.0, 1.0), hoek = std::acos(c);
  const double f = hoek < 1e-12 ? 0.5 : hoek / (2 * std::sin(hoek));
  return {top.r[0] - L, top.r[1], top.r[2], f * (R[2][1] - R[1][2]), -R[2][0], R[1][0]};
}

TEST(TweedeOrde3D, KolomMetDwarslastenRotatiesEnVerplaatsingen) {
  // A cantilever column, L = 4 m, E·Iy = 2e4, E·Iz = 2e3 kNm², P = 150 kN (half its
  // buckling load about z), in 8 members. A closed section (G·It = 1e5 kNm²) does not
  // twist: each plane is the beam-column of its own load, also under both loads at once,
  //   v = Hy/(P·k)·(tan kL − kL),  θz = v′ = (Hy/P)·(1/cos kL − 1),  k = √(P/(E·Iz)),
  // and alike w, θy = −w′ with E·Iy. An open section (G·It = 20 kNm²) under both loads
  // twists, and its turned section bends in the other plane as well: against the rod
  // integrated along its length (StaafTop). The rotations about y and z are the slopes of
  // the axis; the rotation vector differs from them by ½·θx·θz and ½·θx·θy (here 1 % of θy).
  constexpr double L = 4, EIy = 2e4, EIz = 2e3, P = 150;
  const double ky = std::sqrt(P / EIy), kz = std::sqrt(P / EIz);
  struct Geval {
    double GIt, Hy, Hz;
  } gevallen[] = {{1e5, 1, 0}, {1e5, 0, 1}, {1e5, 1, 1}, {20, 1, 1}, {20, 3, 0.3}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(::testing::PrintToString(std::array{g.GIt, g.Hy, g.Hz}));
    const auto u = BelasteKolomTop(8, L, EIy, EIz, g.GIt, P, g.Hy, g.Hz);
    std::array<double, 6> verwacht{};
    if (g.GIt > 1000) {
      verwacht[1] = g.Hy / (P * kz) * (std::tan(kz * L) - kz * L);
      verwacht[2] = g.Hz / (P * ky) * (std::tan(ky * L) - ky * L);
      verwacht[4] = -g.Hz / P * (1 / std::cos(ky * L) - 1);
      verwacht[5] = g.Hy / P * (1 / std::cos(kz * L) - 1);
    } else {
      verwacht = StaafTop(L, EIy, EIz, g.GIt, {-P, g.Hy, g.Hz});
      ExpectRel(u[3], verwacht[3], 0.01);
    }
    for (const std::size_t c : {1u, 2u, 4u, 5u}) {
      SCOPED_TRACE(c);
      if (verwacht[c] == 0) {
        EXPECT_NEAR(u[c], 0.0, 1e-12);
      } else {
        ExpectRel(u[c], verwacht[c], 2e-3);
      }
    }
  }
}


// ---- Lateral-torsional effects inside a member entered as one bar --------------------------

/// A dense system solved by elimination with partial pivoting (the Newton steps below).
std::vector<double> LosDicht(std::vector<std::vector<double>> A, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(A[i][k]) > std::fabs(A[p][k])) p = i;
    std::swap(A[k], A[p]), std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i < n; ++i) {
      const double f = A[i][k] / A[k][k];
      for (std::size_t j = k; j < n; ++j) A[i][j] -= f * A[k][j];
      b[i] -= f * b[k];
    }
  }
  std::vector<double> x(n);
  for (std::size_t k = n; k-- > 0;) {
    double t = b[k];
    for (std::size_t j = k + 1; j < n; ++j) t -= A[k][j] * x[j];
    x[k] = t / A[k][k];
  }
  return x;
}

/// The fork-supported beam of length L along X as an inextensible, unshearable elastic rod
/// (Kirchhoff), solved as its boundary value problem without any beam element: end I at
/// the origin, end J held across the beam and free along it, both held against twist and
/// free to rotate about Y and Z; the end moments `M` about Y (fixed-axis vectors, as the
/// program's node moments: the moment in the rod is M about Y at both ends) and the load
/// `f` per length (dead, global). The section's frame R (columns: the axis, local y,
/// local z) turns with the curvature κ = C⁻¹·Rᵀ·m, C = diag(G·It, E·Iy, E·Iz); r′ = R·e₁,
/// n′ = −f, m′ = −r′ × n (RK4 in 2000 steps). Shooting from end I, where R is the rotation
/// of vector (0, θy, θz), m = (T, M, 0) with the fork's torque T, n = (0, n_y, n_z):
/// Newton's method on these five until at end J r_y = r_z = 0, the twist (the x component
/// of the rotation vector of R) is 0 and m = (·, M, 0). Returns the lateral end rotation
/// v′(0) and the lateral deflection v and the twist at 0, L/4 and L/2.
struct VorkUitkomst {
  double rotatie = 0;
  std::array<double, 3> v{}, phi{};
};
VorkUitkomst VorkStaaf(double L, double EIy, double EIz, double GIt, double M, std::array<double, 3> f) {
  using V3 = std::array<double, 3>;
  const double C[3] = {GIt, EIy, EIz};
  constexpr int stappen = 2000;
  auto kruis = [](const V3& a, const V3& b) -> V3 {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  };
  struct Toestand {
    V3 r;
    Mat3 R;
    V3 m;
  };
  auto afgeleide = [&](const Toestand& y, double s, const V3& n0) {
    const V3 n{n0[0] - f[0] * s, n0[1] - f[1] * s, n0[2] - f[2] * s};
    V3 k{};
    for (int a = 0; a < 3; ++a) {
      for (int i = 0; i < 3; ++i) k[a] += y.R[i][a] * y.m[i];
      k[a] /= C[a];
    }
    Toestand d{};
    d.r = {y.R[0][0], y.R[1][0], y.R[2][0]};
    for (int i = 0; i < 3; ++i) {
      const V3 c = kruis({y.R[i][0], y.R[i][1], y.R[i][2]}, k);
      for (int j = 0; j < 3; ++j) d.R[i][j] = c[j];
    }
    const V3 rn = kruis(d.r, n);
    d.m = {-rn[0], -rn[1], -rn[2]};
    return d;
  };
  auto plus = [](const Toestand& y, const Toestand& d, double h) {
    Toestand z = y;
    for (int i = 0; i < 3; ++i) {
      z.r[i] += h * d.r[i], z.m[i] += h * d.m[i];
      for (int j = 0; j < 3; ++j) z.R[i][j] += h * d.R[i][j];
    }
    return z;
  };
  auto rotatie = [](const V3& t) {  // Rodrigues
    const double a = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
    const Mat3 K{{{0, -t[2], t[1]}, {t[2], 0, -t[0]}, {-t[1], t[0], 0}}};
    const double s1 = a < 1e-12 ? 1 : std::sin(a) / a, s2 = a < 1e-8 ? 0.5 : (1 - std::cos(a)) / (a * a);
    Mat3 R{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double kk = 0;
        for (int l = 0; l < 3; ++l) kk += K[i][l] * K[l][j];
        R[i][j] = (i == j ? 1 : 0) + s1 * K[i][j] + s2 * kk;
      }
    return R;
  };
  auto twist = [](const Mat3& R) {
    const double hoek = std::acos(std::clamp((R[0][0] + R[1][1] + R[2][2] - 1) / 2, -1.0, 1.0));
    return (hoek < 1e-12 ? 0.5 : hoek / (2 * std::sin(hoek))) * (R[2][1] - R[1][2]);
  };
  VorkUitkomst uit;
  // The unknowns at end I: θy, θz, n_y, n_z, T; the misfits at end J.
  auto schiet = [&](const std::vector<double>& p, bool bewaar) {
    Toestand y{{0, 0, 0}, rotatie({0, p[0], p[1]}), {p[4], M, 0}};
    const V3 n0{0, p[2], p[3]};
    const double h = L / stappen;
    for (int s = 0; s < stappen; ++s) {
      if (bewaar && s % (stappen / 4) == 0 && s <= stappen / 2) {
        const std::size_t i = static_cast<std::size_t>(s / (stappen / 4));
        uit.v[i] = y.r[1], uit.phi[i] = twist(y.R);
      }
      const double x = s * h;
      const Toestand k1 = afgeleide(y, x, n0), k2 = afgeleide(plus(y, k1, h / 2), x + h / 2, n0);
      const Toestand k3 = afgeleide(plus(y, k2, h / 2), x + h / 2, n0), k4 = afgeleide(plus(y, k3, h), x + h, n0);
      for (int i = 0; i < 3; ++i) {
        y.r[i] += h / 6 * (k1.r[i] + 2 * k2.r[i] + 2 * k3.r[i] + k4.r[i]);
        y.m[i] += h / 6 * (k1.m[i] + 2 * k2.m[i] + 2 * k3.m[i] + k4.m[i]);
        for (int j = 0; j < 3; ++j) y.R[i][j] += h / 6 * (k1.R[i][j] + 2 * k2.R[i][j] + 2 * k3.R[i][j] + k4.R[i][j]);
      }
    }
    return std::vector<double>{y.r[1], y.r[2], twist(y.R), y.m[1] - M, y.m[2]};
  };
  std::vector<double> p(5, 0.0);
  const double schaal[5] = {1e-3, 1e-3, 1e-2, 1e-2, 1e-2};
  for (int it = 0; it < 30; ++it) {
    const std::vector<double> g = schiet(p, false);
    std::vector<std::vector<double>> J(5, std::vector<double>(5));
    for (std::size_t c = 0; c < 5; ++c) {
      std::vector<double> p2 = p;
      p2[c] += 1e-6 * schaal[c];
      const std::vector<double> g2 = schiet(p2, false);
      for (std::size_t i = 0; i < 5; ++i) J[i][c] = (g2[i] - g[i]) / (1e-6 * schaal[c]);
    }
    std::vector<double> min(g);
    for (double& x : min) x = -x;
    const std::vector<double> dp = LosDicht(J, min);
    double stap = 0;
    for (std::size_t c = 0; c < 5; ++c) p[c] += dp[c], stap = std::max(stap, std::fabs(dp[c]) / schaal[c]);
    if (stap < 1e-13) break;
  }
  schiet(p, true);
  uit.rotatie = rotatie({0, p[0], p[1]})[1][0];
  return uit;
}

/// An IPE 300 (A 53.8 cm², Iy 8356 cm⁴, Iz 603.8 cm⁴, It 20.12 cm⁴, Iw left out),
/// E = 210000 and G = 80770 N/mm², in kN and m.
constexpr double kE = 2.1e8, kG = 8.077e7, kA = 53.8e-4, kIy = 8356e-8, kIz = 603.8e-8, kIt = 20.12e-8;

/// The fork beam of 6 m along X as one bar: end moments −M and M about Y at its nodes,
/// the uniform loads qy (along Y) and qz (along Z) on it.
Model VorkLigger(double L, double M, double qy, double qz) {
  auto b = Model3D();
  b.m.AfbreekCriterium = 1e-7;
  const int i = b.Knoop(0, 0, 0), j = b.Knoop(L, 0, 0);
  b.Staaf(i, j, kE, kG, kA, kIt, kIy, kIz);
  b.Oplegging(i, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(j, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  b.KnoopLast(1, i, {0, 0, 0, 0, -M, 0});
  b.KnoopLast(1, j, {0, 0, 0, 0, M, 0});
  b.VerdeeldeLast(1, 1, {0, qy, qz}, {0, qy, qz});
  b.m.GeometrischNietLineair3D = true;
  return b.m;
}

TEST(TweedeOrde3D, KipInEenVorkLiggerAlsEenStaaf) {
  // An IPE 300 fork beam of 6 m entered as one bar, 0.05 kN/m across it. Under end moments
  // of 0.5 and 0.8·M_cr, M_cr = (π/L)·√(E·Iz·G·It), and under a uniform load along Z
  // whose midspan moment is 0.5·M_cr: the lateral end rotation, and the deflection and the
  // twist at a quarter and at midspan, against the rod solved along its length
  // (VorkStaaf). At 0.8·M_cr the rod's end rotation is 2.337 times the first-order one,
  // 3.549e-4 rad (one element alone, the twist held at its ends, gives that); the
  // beam-column analogy without the deflection before buckling, E·Iz·v⁗ + (M²/(G·It))·v″
  // = q, gives 2.75 times, the same with M² scaled by 1 − Iz/Iy (the buckling moment
  // raised by that deflection) 2.44 times: the torsion of the lateral load's moment on
  // the slope of the beam's in-plane deflection lowers it further. The member is divided
  // inside the analysis into at most 16 elements, the report says so.
  constexpr double L = 6, q = 0.05;
  const double EIy = kE * kIy, EIz = kE * kIz, GIt = kG * kIt, Mcr = pi / L * std::sqrt(EIz * GIt);
  struct Geval {
    const char* naam;
    double M, qz;
  } gevallen[] = {{"0.5 Mcr", 0.5 * Mcr, 0}, {"0.8 Mcr", 0.8 * Mcr, 0}, {"q 0.5 Mcr", 0, -4 * Mcr / (L * L)}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Run3D run(VorkLigger(L, g.M, q, g.qz));
    ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
    const VorkUitkomst staaf = VorkStaaf(L, EIy, EIz, GIt, g.M, {0, q, g.qz});
    ExpectRel(run.r().Verplaatsing(0, 1)[5], staaf.rotatie, 1e-3);
    EXPECT_NEAR(run.r().Verplaatsing(0, 1)[3], 0.0, 1e-12);
    const Krachtsverdeling3D kv = KrachtsverdelingStaaf3D(run.weg.RekenModel(), run.r(), 1, BelastingKeuze3D::Basis(1), 4);
    ASSERT_TRUE(kv.Geldig);
    for (std::size_t i : {1u, 2u}) {
      SCOPED_TRACE(i);
      ExpectRel(kv.StaafVerplaatsingen[i][1], staaf.v[i], 1e-3);
      ExpectRel(kv.StaafVerplaatsingen[i][0], staaf.phi[i], 1e-3);
    }
    EXPECT_NEAR(kv.StaafVerplaatsingen[0][0], 0.0, 1e-12);
    // The report says how finely the member was divided inside the analysis.
    EXPECT_GT(run.r().TweedeOrdeDeling.grootsteDeling, 1);
    EXPECT_LE(run.r().TweedeOrdeDeling.grootsteDeling, 16);
    EXPECT_TRUE(run.r().TweedeOrdeDeling.geconvergeerd);
    const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
    EXPECT_NE(rapport.find(TResourceLocalizer::Tekst(20000, 6000) + std::to_string(run.r().TweedeOrdeDeling.grootsteDeling)),
              std::string::npos);
  }
}

TEST(TweedeOrde3D, KipLijnenLopenDoorOverDeKnopenVanDeDeling) {
  // The fork beam at 0.8·M_cr: inside the analysis its one bar is a chain of elements
  // whose end forces the geometric terms leave out of balance. Its diagrams must meet at
  // the nodes of that chain: at the node a quarter along, the lateral moment, the torsion,
  // the lateral deflection and the twist from the element before it (the value there)
  // against the same from the element after it (extrapolated from two points just beyond
  // the node). Each element's free body from its far end alone jumped there by about
  // a tenth of the lateral moment.
  constexpr double L = 6, q = 0.05;
  const double Mcr = pi / L * std::sqrt(kE * kIz * kG * kIt);
  Run3D run(VorkLigger(L, 0.8 * Mcr, q, 0));
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  const int delen = run.r().TweedeOrdeDeling.grootsteDeling, fijn = 32;
  ASSERT_GE(delen, 4);
  const Krachtsverdeling3D kv =
      KrachtsverdelingStaaf3D(run.weg.RekenModel(), run.r(), 1, BelastingKeuze3D::Basis(1), delen * fijn);
  ASSERT_TRUE(kv.Geldig);
  const std::size_t knoop = static_cast<std::size_t>(delen / 4 * fijn);
  auto lijn = [&](const char* naam, const std::function<double(std::size_t)>& f, double schaal) {
    SCOPED_TRACE(naam);
    EXPECT_NEAR(f(knoop), 2 * f(knoop + 1) - f(knoop + 2), 1e-3 * schaal);
  };
  auto grootste = [](const TKrachtsverdeling& t) {
    double m = 0;
    for (double x : t) m = std::max(m, std::fabs(x));
    return m;
  };
  lijn("Mz", [&](std::size_t i) { return kv.MomentZVerdeling[i]; }, grootste(kv.MomentZVerdeling));
  lijn("Mx", [&](std::size_t i) { return kv.MomentVerdeling[i]; }, grootste(kv.MomentVerdeling));
  lijn("v", [&](std::size_t i) { return kv.StaafVerplaatsingen[i][1]; }, kv.StaafVerplaatsingen[kv.StaafVerplaatsingen.size() / 2][1]);
  lijn("phi", [&](std::size_t i) { return kv.StaafVerplaatsingen[i][0]; }, kv.StaafVerplaatsingen[kv.StaafVerplaatsingen.size() / 2][0]);
}

TEST(TweedeOrde3D, KipVanEenUitkragingAlsEenStaafTegenDeStaaf) {
  // A cantilever of 4 m (Iy = 4·Iz, no warping) entered as one bar, a load P along Z at its
  // top at 0.6 of its lateral buckling load with the deflection before it
  // (4.013·√(E·Iz·G·It)/L² times 1/√((1 − Iz/Iy)·(1 − G·It/E·Iy)), Timoshenko & Gere 6.5,
  // Vacharajittiphan, Woolcock & Trahair) and 0.01·P along Y: the lateral deflection, the
  // twist and the deflection along Z of its top against the rod integrated along its
  // length (StaafTop), within 1 %: the in-plane deflection before buckling is large here
  // (its top turns by 0.05 rad), and the rod, which takes it whole, buckles at 1.165 where
  // the second-order theory does at 1.157.
  constexpr double L = 4, E = 2.1e8, G = 8.1e7, A = 5e-3, It = 2e-7, Iy = 1.6e-5, Iz = 4e-6;
  const double Pcr = 4.013 * std::sqrt(E * Iz * G * It) / (L * L) / std::sqrt((1 - Iz / Iy) * (1 - G * It / (E * Iy)));
  const double P = 0.6 * Pcr;
  auto b = Model3D();
  b.m.AfbreekCriterium = 1e-7;
  const int voet = b.Knoop(0, 0, 0), top = b.Knoop(L, 0, 0);
  b.Inklemming(voet);
  b.Staaf(voet, top, E, G, A, It, Iy, Iz);
  b.KnoopLast(1, top, {0, 0.01 * P, P, 0, 0, 0});
  b.m.GeometrischNietLineair3D = true;
  Run3D run(b.m);
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  const auto u = run.r().Verplaatsing(0, top);
  const auto staaf = StaafTop(L, E * Iy, E * Iz, G * It, {0, 0.01 * P, P});
  ExpectRel(u[1], staaf[1], 0.01);
  ExpectRel(u[3], staaf[3], 0.01);
  ExpectRel(u[2], staaf[2], 0.01);
}

TEST(TweedeOrde3D, KolomMetDwarslastenAlsEenStaafTwist) {
  // The cantilever column of KolomMetDwarslastenRotatiesEnVerplaatsingen with its open
  // section under both lateral loads, entered as one bar: its top displacements and
  // twist against the rod integrated along its length, as for eight members.
  constexpr double L = 4, EIy = 2e4, EIz = 2e3, P = 150;
  for (const std::array<double, 3> g : {std::array<double, 3>{20, 1, 1}, std::array<double, 3>{20, 3, 0.3}}) {
    SCOPED_TRACE(::testing::PrintToString(g));
    const auto u = BelasteKolomTop(1, L, EIy, EIz, g[0], P, g[1], g[2]);
    const auto verwacht = StaafTop(L, EIy, EIz, g[0], {-P, g[1], g[2]});
    ExpectRel(u[3], verwacht[3], 0.01);
    for (const std::size_t c : {1u, 2u, 4u, 5u}) ExpectRel(u[c], verwacht[c], 2e-3);
  }
}


}  // namespace

}  // namespace tweedeorde3d_test
