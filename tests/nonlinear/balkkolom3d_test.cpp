// The 3D second-order road with every member entered as one bar, against the closed forms
// of the beam-column: the simply supported beam-column under a uniform load and the
// cantilever column under a lateral load at its top (the benchmarks of AISC 360
// Commentary C2, W14x48), the propped beam-column near its critical load, a sway portal
// with heavily loaded columns against the same portal in 32 bars per member, and a
// compressed beam on elastic bedding against its sine series. Each in both principal
// planes of the bar, the section also turned by its roll angle, so that the moments and
// deflections inside the bar are checked in every plane.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/verplaatsingslijn2d.h"
#include "calculation/nietlineairstatisch2d.h"
#include "calculation/nietlineairstatisch3d.h"
#include "core/opnameshell.h"
#include "results3d/krachtsverdeling3d.h"
#include "results3d/verplaatsingslijn3d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "support/wegrun.h"

// A namespace of its own: the test program compiles several test files as one.
namespace balkkolom3d_test {

namespace {

using kvtest::ModelBouwer2D;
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
  b.m.AfbreekCriterium = 1e-10;
  b.m.GeometrischNietLineair3D = true;
  return b;
}

/// One principal plane of a bar along global X: its second moments, its roll angle and
/// the global direction (1 Y, 2 Z) in which it bends. The other plane is ten times as
/// stiff, so that it takes no part.
struct Vlak {
  const char* naam;
  double Iy, Iz, beta;
  int richting;
  /// The plane bends about local z (x-y plane, Iz), else about local y.
  bool omZ;
};
/// The four ways to bend a bar along X: in its x-y plane and in its x-z plane, each with
/// the section as it is and turned a quarter about the bar axis.
std::array<Vlak, 4> Vlakken(double I) {
  return {{{"x-y", 10 * I, I, 0, 1, true},
           {"x-z", I, 10 * I, 0, 2, false},
           {"x-y, turned", 10 * I, I, pi / 2, 2, true},
           {"x-z, turned", I, 10 * I, pi / 2, 1, false}}};
}

/// A load vector of six with `F` along X and `Q` along the global direction `d` (1, 2).
std::array<double, 6> Last(double F, int d, double Q) {
  std::array<double, 6> l{F, 0, 0, 0, 0, 0};
  l[static_cast<std::size_t>(d)] = Q;
  return l;
}

/// The bending moment of a distribution at point i in the plane of `v`.
double Moment(const Krachtsverdeling3D& k, const Vlak& v, int i) {
  return (v.omZ ? k.MomentZVerdeling : k.MomentYVerdeling)[static_cast<std::size_t>(i)];
}

/// The deflection of a displacement line at point i in the plane of `v` (local axes).
double Doorbuiging(const Verplaatsingslijn3D& l, const Vlak& v, int i) {
  return (v.omZ ? l.VerplaatsingYVerdeling : l.VerplaatsingZVerdeling)[static_cast<std::size_t>(i)];
}

/// The global rotation axis (3 + …) of a bar along X bent along global direction d.
int RotatieAs(int d) { return d == 1 ? 5 : 4; }

// W14x48 in kip and inch, bent about its strong axis (I = 484 in⁴). The closed forms leave
// out the axial strain (σ/E is 0.1 % at 450 kips), as the members' bending does; the area
// is a thousand times that of the section here, and large in the other tests too, so that
// the shortening does not move the nodes either. The twist, which the other plane's
// stiffness would make critical, is held by a large torsion constant.
constexpr double E = 29000, G = 11200, A = 14100, It = 5000, I = 484, Lb = 28 * 12;

TEST(BalkKolom3D, AiscGeval1ScharnierendeBalkKolomMetGelijkmatigeLast) {
  // Simply supported, one bar, w = 0.2 kip/ft across it, P along it. With k = √(P/EI),
  // u = kL/2: mid-span moment M = (w/k²)(sec u − 1), mid-span deflection
  // δ = w/(EI·k⁴)·(sec u − 1 − u²/2), end slope θ = w/(EI·k³)·(tan u − u)
  // (wL²/8, 5wL⁴/384EI, wL³/24EI for P = 0). The one-bar cubic gave 12EI/L² for the
  // bar's own critical load instead of π²EI/L².
  const double w = 0.2 / 12;
  for (const Vlak& v : Vlakken(I)) {
    for (double P : {0.0, 150.0, 300.0, 450.0}) {
      SCOPED_TRACE(std::string(v.naam) + ", P = " + std::to_string(P));
      auto b = Model3D();
      const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(Lb, 0, 0);
      b.Staaf(n1, n2, E, G, A, It, v.Iy, v.Iz, v.beta);
      b.Oplegging(n1, {0, 0, 0, 0, VRIJ, VRIJ});
      b.Oplegging(n2, {VRIJ, 0, 0, VRIJ, VRIJ, VRIJ});
      b.KnoopLast(1, n2, {-P, 0, 0, 0, 0, 0});
      std::array<double, 3> q{0, 0, 0};
      q[static_cast<std::size_t>(v.richting)] = w;
      b.VerdeeldeLast(1, 1, q, q, true);
      Run3D run(b.m);
      ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
      const double EI = E * I, k = std::sqrt(P / EI), u = k * Lb / 2;
      const double M = P > 0 ? w / (k * k) * (1 / std::cos(u) - 1) : w * Lb * Lb / 8;
      const double d = P > 0 ? w / (EI * std::pow(k, 4)) * (1 / std::cos(u) - 1 - u * u / 2)
                             : 5 * w * std::pow(Lb, 4) / (384 * EI);
      const double th = P > 0 ? w / (EI * k * k * k) * (std::tan(u) - u) : w * std::pow(Lb, 3) / (24 * EI);
      const Krachtsverdeling3D kv = KrachtsverdelingStaaf3D(run.weg.RekenModel(), run.r(), 1, BelastingKeuze3D::Basis(1), 4);
      ASSERT_TRUE(kv.Geldig);
      ExpectRel(std::fabs(Moment(kv, v, 2)), M, 1e-5);
      // The quarter points: M(x) = (w/k²)(cos(k(x − L/2))/cos u − 1).
      const double Mq = P > 0 ? w / (k * k) * (std::cos(k * Lb / 4) / std::cos(u) - 1) : 3 * w * Lb * Lb / 32;
      ExpectRel(std::fabs(Moment(kv, v, 1)), Mq, 1e-5);
      ExpectRel(std::fabs(Moment(kv, v, 3)), Mq, 1e-5);
      const Verplaatsingslijn3D lijn = VerplaatsingslijnStaaf(run.weg.RekenModel(), run.r(), kv);
      ASSERT_TRUE(lijn.Geldig);
      ExpectRel(std::fabs(Doorbuiging(lijn, v, 2)), d, 1e-5);
      ExpectRel(std::fabs(run.r().Verplaatsing(0, n1)[static_cast<std::size_t>(RotatieAs(v.richting))]), th, 1e-5);
    }
  }
}

TEST(BalkKolom3D, AiscGeval1MetScharnierenAanDeStaafeinden) {
  // Case 1 with P = 300 kips, the bar released about y and z at both ends between nodes
  // held against rotation: its span load reaches the nodes as the second-order bar
  // condenses it, and its line turns at the released ends as its end moments say.
  const double w = 0.2 / 12, P = 300, EI = E * I, k = std::sqrt(P / EI), u = k * Lb / 2;
  for (const Vlak& v : Vlakken(I)) {
    SCOPED_TRACE(v.naam);
    auto b = Model3D();
    const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(Lb, 0, 0);
    b.Staaf(n1, n2, E, G, A, It, v.Iy, v.Iz, v.beta);
    b.Scharnier(1, '6', '6');
    b.Oplegging(n1, {0, 0, 0, 0, 0, 0});
    b.Oplegging(n2, {VRIJ, 0, 0, 0, 0, 0});
    b.KnoopLast(1, n2, {-P, 0, 0, 0, 0, 0});
    std::array<double, 3> q{0, 0, 0};
    q[static_cast<std::size_t>(v.richting)] = w;
    b.VerdeeldeLast(1, 1, q, q, true);
    Run3D run(b.m);
    ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
    const Krachtsverdeling3D kv = KrachtsverdelingStaaf3D(run.weg.RekenModel(), run.r(), 1, BelastingKeuze3D::Basis(1), 2);
    ASSERT_TRUE(kv.Geldig);
    ExpectRel(std::fabs(Moment(kv, v, 1)), w / (k * k) * (1 / std::cos(u) - 1), 1e-5);
    ExpectRel(Moment(kv, v, 0), 0.0, 1e-5, w * Lb * Lb / 8);
    const Verplaatsingslijn3D lijn = VerplaatsingslijnStaaf(run.weg.RekenModel(), run.r(), kv);
    ExpectRel(std::fabs(Doorbuiging(lijn, v, 1)), w / (EI * std::pow(k, 4)) * (1 / std::cos(u) - 1 - u * u / 2), 1e-5);
    // The supports take no moment.
    ExpectRel(run.r().OplegReactie(0, n1)[static_cast<std::size_t>(RotatieAs(v.richting))], 0.0, 1e-6, w * Lb * Lb);
  }
}

TEST(BalkKolom3D, TemperatuurgradientOnderDrukInGevalEnCombinatie) {
  // A simply supported bar along X, P along it and a temperature gradient across it (free
  // curvature κ₀ = α·Ty in the x-y plane, −α·Tz in the x-z plane, in the sense of
  // θ = dw/dx): w'' + k²w = κ₀ gives w(L/2) = (κ₀/k²)(1 − sec(kL/2)), and the only moment
  // is that of P on the deflection, M = P·|w|. Combination 1 is twice the case.
  constexpr double P = 300, alfa = 1.2, T = 50;  // α = 1.2e-5
  const double EI = E * I, k = std::sqrt(P / EI), u = k * Lb / 2;
  const double wm = 1.2e-5 * T / (k * k) * (1 / std::cos(u) - 1);
  for (const Vlak& v : Vlakken(I)) {
    if (v.beta != 0) continue;
    SCOPED_TRACE(v.naam);
    auto b = Model3D();
    const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(Lb, 0, 0);
    b.Staaf(n1, n2, E, G, A, It, v.Iy, v.Iz, v.beta);
    b.Oplegging(n1, {0, 0, 0, 0, VRIJ, VRIJ});
    b.Oplegging(n2, {VRIJ, 0, 0, VRIJ, VRIJ, VRIJ});
    b.KnoopLast(1, n2, {-P, 0, 0, 0, 0, 0});
    b.m.TemperatuurBelasting3DAanwezig = true;
    b.m.TemperatuurBelastingen3D.assign(2, std::vector<std::array<double, 4>>(2, {0, 0, 0, 0}));
    b.m.TemperatuurBelastingen3D[0][0] = {0, v.omZ ? T : 0, v.omZ ? 0 : T, alfa};
    b.Combinatie({1}, {2.0});
    Run3D run(b.m);
    ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
    for (int c : {0, 1}) {
      SCOPED_TRACE(c ? "combination" : "case");
      const double f = c ? 2 : 1;
      const BelastingKeuze3D keuze = c ? BelastingKeuze3D::Combinatie(1) : BelastingKeuze3D::Basis(1);
      const Krachtsverdeling3D kv = KrachtsverdelingStaaf3D(run.weg.RekenModel(), run.r(), 1, keuze, 2);
      ASSERT_TRUE(kv.Geldig);
      const Verplaatsingslijn3D lijn = VerplaatsingslijnStaaf(run.weg.RekenModel(), run.r(), kv);
      // x-y: κ₀ > 0 bends the bar concave towards +y, its middle to −y; x-z: to +z.
      ExpectRel(Doorbuiging(lijn, v, 1), f * (v.omZ ? -wm : wm), 1e-5);
      ExpectRel(std::fabs(Moment(kv, v, 1)), f * P * wm, 1e-5);
    }
  }
}

TEST(BalkKolom3D, AiscGeval2UitkragendeKolomMetHorizontaleLast) {
  // A cantilever column, one bar, clamped at its foot, H = 1 kip across its top and P
  // along it. With k = √(P/EI): top drift Δ = H(tan kL − kL)/(k³EI), base moment
  // H·tan(kL)/k, and at mid-height M = H·sin(kL/2)/(k·cos kL) (HL³/3EI, HL, HL/2 for
  // P = 0).
  const double H = 1;
  for (const Vlak& v : Vlakken(I)) {
    for (double P : {0.0, 100.0, 150.0, 200.0}) {
      SCOPED_TRACE(std::string(v.naam) + ", P = " + std::to_string(P));
      auto b = Model3D();
      const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(Lb, 0, 0);
      b.Staaf(n1, n2, E, G, A, It, v.Iy, v.Iz, v.beta);
      b.Inklemming(n1);
      b.KnoopLast(1, n2, Last(-P, v.richting, H));
      Run3D run(b.m);
      ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
      const double EI = E * I, k = std::sqrt(P / EI), kL = k * Lb;
      const double D = P > 0 ? H * (std::tan(kL) - kL) / (k * k * k * EI) : H * std::pow(Lb, 3) / (3 * EI);
      const double M0 = P > 0 ? H * std::tan(kL) / k : H * Lb;
      const double Mm = P > 0 ? H * std::sin(kL / 2) / (k * std::cos(kL)) : H * Lb / 2;
      ExpectRel(run.r().Verplaatsing(0, n2)[static_cast<std::size_t>(v.richting)], D, 1e-5);
      ExpectRel(std::fabs(run.r().OplegReactie(0, n1)[static_cast<std::size_t>(RotatieAs(v.richting))]), M0, 1e-5);
      const Krachtsverdeling3D kv = KrachtsverdelingStaaf3D(run.weg.RekenModel(), run.r(), 1, BelastingKeuze3D::Basis(1), 2);
      ASSERT_TRUE(kv.Geldig);
      ExpectRel(std::fabs(Moment(kv, v, 0)), M0, 1e-5);
      ExpectRel(std::fabs(Moment(kv, v, 1)), Mm, 1e-5);
      // Mid-height deflection: w(L/2) = Δ − (M(L/2) − H·L/2)/P (the moment of the top loads).
      if (P > 0) {
        const Verplaatsingslijn3D lijn = VerplaatsingslijnStaaf(run.weg.RekenModel(), run.r(), kv);
        ExpectRel(std::fabs(Doorbuiging(lijn, v, 1)), D - (Mm - H * Lb / 2) / P, 1e-5);
      }
    }
  }
}

// Euler's load of a column entered as one bar, π²EI/L² exactly, in every plane: the pinned
// bar of a real section (HEA 200-like, N/EA 0.2 %) bent in single curvature by equal end
// moments M0 turns at its ends by θ = M0/(k·E·I)·tan(kL/2), which grows without bound at
// P_E; near it a load off by 0.15 % (the section terms N·I/A) would change θ by 15 %.
TEST(BalkKolom3D, EulerlastVanEenStaafExactInElkVlak) {
  constexpr double Ls = 6, Es = 2.1e8, Gs = 8.1e7, As = 5.38e-3, Its = 1, Is = 3.69e-5, M0 = 10;
  const double EI = Es * Is, PE = pi * pi * EI / (Ls * Ls);
  for (const Vlak& v : Vlakken(Is))
    for (double f : {0.9, 0.99}) {
      SCOPED_TRACE(std::string(v.naam) + ", P/P_E " + std::to_string(f));
      const double P = f * PE;
      auto b = Model3D();
      const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(Ls, 0, 0);
      b.Staaf(n1, n2, Es, Gs, As, Its, v.Iy, v.Iz, v.beta);
      b.Oplegging(n1, {0, 0, 0, 0, VRIJ, VRIJ});
      b.Oplegging(n2, {VRIJ, 0, 0, VRIJ, VRIJ, VRIJ});
      const std::size_t as = static_cast<std::size_t>(RotatieAs(v.richting));
      std::array<double, 6> l1{}, l2{-P, 0, 0, 0, 0, 0};
      l1[as] = M0, l2[as] = -M0;
      b.KnoopLast(1, n1, l1);
      b.KnoopLast(1, n2, l2);
      Run3D run(b.m);
      ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
      const double k = std::sqrt(P / EI), theta = M0 / (k * EI) * std::tan(k * Ls / 2);
      ExpectRel(run.r().Verplaatsing(0, n1)[as], theta, 1e-6);
      ExpectRel(run.r().Verplaatsing(0, n2)[as], -theta, 1e-6);
      const Krachtsverdeling3D kv = KrachtsverdelingStaaf3D(run.weg.RekenModel(), run.r(), 1, BelastingKeuze3D::Basis(1), 2);
      ASSERT_TRUE(kv.Geldig);
      ExpectRel(std::fabs(Moment(kv, v, 1)), M0 / std::cos(k * Ls / 2), 1e-6);
    }
}

/// The stability functions of a bar under compression, φ = L·√(P/EI): the carry-over
/// factor c, and ψ, the ratio of the clamping moment of a uniform load to wL²/12.
double OverdrachtsFactor(double phi) {
  return (phi - std::sin(phi)) / (std::sin(phi) - phi * std::cos(phi));
}
double InklemFactor(double phi) {
  const double u = phi / 2;
  return 3 * (std::tan(u) - u) / (u * u * std::tan(u));
}

TEST(BalkKolom3D, OpgelegdeBalkKolomBijEenKwartTotDrieKwartVanDeKniklast) {
  // Clamped at I, pinned at J, one bar of 6 m, a uniform load q across it and P along it
  // at 0.25, 0.5 and 0.75 of its critical load P_cr = (4.4934/L)²·EI. The clamping
  // moment is (qL²/12)·ψ(kL)·(1 + c(kL)) (qL²/8 without P), and at mid-span
  // M = (q/k²)(sec(kL/2) − 1) − M_A/(2·cos(kL/2)).
  constexpr double L = 6, Es = 2.1e8, Gs = 8.1e7, As = 50, Its = 1e-3, Is = 8e-5, q = 10;
  const double EI = Es * Is, Pcr = std::pow(4.4934094579 / L, 2) * EI;
  for (const Vlak& v : Vlakken(Is)) {
    for (double f : {0.25, 0.5, 0.75}) {
      SCOPED_TRACE(std::string(v.naam) + ", P/Pcr = " + std::to_string(f));
      auto b = Model3D();
      const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L, 0, 0);
      b.Staaf(n1, n2, Es, Gs, As, Its, v.Iy, v.Iz, v.beta);
      b.Inklemming(n1);
      b.Oplegging(n2, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
      const double P = f * Pcr;
      b.KnoopLast(1, n2, {-P, 0, 0, 0, 0, 0});
      std::array<double, 3> w{0, 0, 0};
      w[static_cast<std::size_t>(v.richting)] = q;
      b.VerdeeldeLast(1, 1, w, w, true);
      Run3D run(b.m);
      ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
      const double k = std::sqrt(P / EI), u = k * L / 2;
      const double MA = q * L * L / 12 * InklemFactor(k * L) * (1 + OverdrachtsFactor(k * L));
      const double Mm = q / (k * k) * (1 / std::cos(u) - 1) - MA / (2 * std::cos(u));
      ExpectRel(std::fabs(run.r().OplegReactie(0, n1)[static_cast<std::size_t>(RotatieAs(v.richting))]), MA, 1e-5);
      const Krachtsverdeling3D kv = KrachtsverdelingStaaf3D(run.weg.RekenModel(), run.r(), 1, BelastingKeuze3D::Basis(1), 2);
      ASSERT_TRUE(kv.Geldig);
      ExpectRel(std::fabs(Moment(kv, v, 1)), Mm, 1e-5);
      EXPECT_LT(Moment(kv, v, 0) * Moment(kv, v, 1), 0);  // hogging at the clamp, sagging in the span
    }
  }
}

/// A portal of two fixed-base columns (height 4 m) and a beam (6 m) in the plane of X
/// (`inY` false) or of Y and Z, each member in `delen` bars; P down on both column tops,
/// H across at the top of the first, q down on the beam. The top nodes are held out of
/// the plane. Returns the run; `top` gets the top node of the first column, `midden` the
/// node at the beam's middle (0 when there is none). Area `As`; large, so that the axial
/// strain stays out of the comparisons, unless given.
struct Portaal {
  Model m;
  int top = 0, midden = 0, voet1 = 0, voet2 = 0;
};
Portaal BouwPortaal(bool inY, int delen, double As = 1) {
  constexpr double h = 4, L = 6, Es = 2.1e8, Gs = 8.1e7, Its = 1e-2, Ic = 8e-5, Ib = 1.2e-4;
  const double P = 0.45 * pi * pi * Es * Ic / (h * h), H = 50, q = 20;
  auto b = Model3D();
  auto punt = [&](double s, double z) { return inY ? b.Knoop(0, s, z) : b.Knoop(s, 0, z); };
  // In-plane bending: the columns bend in their x-z plane (Iy) in the X-Z portal and in
  // their x-y plane (Iz) in the Y-Z portal; the beam in its x-z plane in both.
  auto lijn = [&](int van, double s0, double z0, double s1, double z1, double Iin, bool kolom) {
    int vorige = van;
    for (int i = 1; i <= delen; ++i) {
      const int k = punt(s0 + (s1 - s0) * i / delen, z0 + (z1 - z0) * i / delen);
      const bool inIz = kolom && inY;
      b.Staaf(vorige, k, Es, Gs, As, Its, inIz ? 10 * Iin : Iin, inIz ? Iin : 10 * Iin);
      vorige = k;
    }
    return vorige;
  };
  Portaal p;
  p.voet1 = punt(0, 0);
  p.top = lijn(p.voet1, 0, 0, 0, h, Ic, true);
  const int eersteBalk = b.m.AantalStaven + 1;
  const int eind = lijn(p.top, 0, h, L, h, Ib, false);
  if (delen % 2 == 0) p.midden = p.top + delen / 2;
  const int laatsteBalk = b.m.AantalStaven;
  p.voet2 = lijn(eind, L, h, L, 0, Ic, true);  // the second column from its top down
  b.Inklemming(p.voet1), b.Inklemming(p.voet2);
  for (int n : {p.top, eind}) {
    b.Oplegging(n, inY ? std::array<double, 6>{0, VRIJ, VRIJ, VRIJ, 0, 0} : std::array<double, 6>{VRIJ, 0, VRIJ, 0, VRIJ, 0});
    b.KnoopLast(1, n, {0, 0, -P, 0, 0, 0});
  }
  b.KnoopLast(1, p.top, inY ? std::array<double, 6>{0, H, 0, 0, 0, 0} : std::array<double, 6>{H, 0, 0, 0, 0, 0});
  for (int s = eersteBalk; s <= laatsteBalk; ++s) b.VerdeeldeLast(1, s, {0, 0, -q}, {0, 0, -q}, true);
  p.m = b.m;
  return p;
}

TEST(BalkKolom3D, PortaalMetZwaarBelasteKolommenZoalsIn32Delen) {
  // The columns carry 0.45·π²EI/h² each (about two thirds of the portal's sway critical
  // load). One bar per member gives the sway, the base reactions and the beam's mid-span
  // moment of the same portal in 32 bars per member.
  for (bool inY : {false, true}) {
    SCOPED_TRACE(inY ? "Y-Z plane" : "X-Z plane");
    const Portaal een = BouwPortaal(inY, 1), fijn = BouwPortaal(inY, 32);
    Run3D a(een.m), b(fijn.m);
    ASSERT_TRUE(a.gelukt) << ::testing::PrintToString(a.shell.Teksten());
    ASSERT_TRUE(b.gelukt) << ::testing::PrintToString(b.shell.Teksten());
    const std::size_t d = inY ? 1 : 0;
    const double sway = b.r().Verplaatsing(0, fijn.top)[d];
    ExpectRel(a.r().Verplaatsing(0, een.top)[d], sway, 2e-4);
    for (int voet : {1, 2}) {
      const auto Ra = a.r().OplegReactie(0, voet == 1 ? een.voet1 : een.voet2);
      const auto Rb = b.r().OplegReactie(0, voet == 1 ? fijn.voet1 : fijn.voet2);
      for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE("foot " + std::to_string(voet) + ", component " + std::to_string(k));
        ExpectRel(Ra[k], Rb[k], 2e-4, 1e3);
      }
    }
    // The beam's mid-span moment: bar 2 of the one-bar portal at its middle, and the end of
    // the beam's 16th bar in the fine one.
    const Krachtsverdeling3D ka = KrachtsverdelingStaaf3D(a.weg.RekenModel(), a.r(), 2, BelastingKeuze3D::Basis(1), 2);
    const Krachtsverdeling3D kb = KrachtsverdelingStaaf3D(b.weg.RekenModel(), b.r(), 32 + 16, BelastingKeuze3D::Basis(1), 1);
    ASSERT_TRUE(ka.Geldig && kb.Geldig);
    ExpectRel(ka.MomentYVerdeling[1], kb.MomentYVerdeling[1], 2e-4);
    // The columns' moments at mid-height, where P·δ counts most.
    const Krachtsverdeling3D kc = KrachtsverdelingStaaf3D(a.weg.RekenModel(), a.r(), 1, BelastingKeuze3D::Basis(1), 2);
    const Krachtsverdeling3D kd = KrachtsverdelingStaaf3D(b.weg.RekenModel(), b.r(), 16, BelastingKeuze3D::Basis(1), 1);
    const auto& Mc = inY ? kc.MomentZVerdeling : kc.MomentYVerdeling;
    const auto& Md = inY ? kd.MomentZVerdeling : kd.MomentYVerdeling;
    ExpectRel(Mc[1], Md[1], 1e-3, std::fabs(Md[0]));
  }
}

TEST(BalkKolom3D, PortaalLijnenGelijkAanDeEindkrachtenEchteDoorsnede) {
  // The one-bar portal with a real area (σ/E some 0.1 % in the columns): at both ends of
  // every bar the lines inside it (moments and shear forces in both planes) meet the end
  // forces of the solve, which the report's tables show.
  for (bool inY : {false, true}) {
    SCOPED_TRACE(inY ? "Y-Z plane" : "X-Z plane");
    const Portaal p = BouwPortaal(inY, 1, 5.38e-3);
    Run3D a(p.m);
    ASSERT_TRUE(a.gelukt) << ::testing::PrintToString(a.shell.Teksten());
    for (int s = 1; s <= 3; ++s) {
      SCOPED_TRACE(s);
      const Vec12 e = a.r().EindKrachtenLokaal(0, s);
      const Krachtsverdeling3D kv = KrachtsverdelingStaaf3D(a.weg.RekenModel(), a.r(), s, BelastingKeuze3D::Basis(1), 2);
      ASSERT_TRUE(kv.Geldig);
      const double M = std::fabs(e[RY]) + std::fabs(e[6 + RY]) + std::fabs(e[RZ]) + std::fabs(e[6 + RZ]);
      const double V = std::fabs(e[UY]) + std::fabs(e[6 + UY]) + std::fabs(e[UZ]) + std::fabs(e[6 + UZ]);
      ExpectRel(std::fabs(kv.MomentYVerdeling[0]), std::fabs(e[RY]), 1e-9, M);
      ExpectRel(std::fabs(kv.MomentYVerdeling[2]), std::fabs(e[6 + RY]), 1e-9, M);
      ExpectRel(std::fabs(kv.MomentZVerdeling[0]), std::fabs(e[RZ]), 1e-9, M);
      ExpectRel(std::fabs(kv.MomentZVerdeling[2]), std::fabs(e[6 + RZ]), 1e-9, M);
      ExpectRel(std::fabs(kv.DwarsKrachtYVerdeling[0]), std::fabs(e[UY]), 1e-9, V);
      ExpectRel(std::fabs(kv.DwarsKrachtYVerdeling[2]), std::fabs(e[6 + UY]), 1e-9, V);
      ExpectRel(std::fabs(kv.DwarsKrachtZVerdeling[0]), std::fabs(e[UZ]), 1e-9, V);
      ExpectRel(std::fabs(kv.DwarsKrachtZVerdeling[2]), std::fabs(e[6 + UZ]), 1e-9, V);
    }
  }
}

TEST(BalkKolom3D, VerdelingInDeStaafGelijkAanDie2D) {
  // The one-bar portal of the test above in the X-Y plane, once by the 2D program and once
  // by the 3D one (out of the plane every node held): the second-order moment and the
  // deflection inside every bar, at ten points, are the same (2D M and v are 3D Mz and v
  // along local y). The bars are stiff along their axis: the two programs' geometric
  // stiffness couples the end moments with the shortening in forms of their own, which
  // differ at the order of the axial strain (3e-5 with an area of 1 m²).
  constexpr double h = 4, L = 6, Es = 2.1e8, As = 1000, Ic = 8e-5, Ib = 1.2e-4, H = 50, q = 20;
  const double P = 0.45 * pi * pi * Es * Ic / (h * h);
  ModelBouwer2D t(1);
  ModelBouwer3D d = Model3D();
  const std::array<std::array<double, 2>, 4> knopen{{{0, 0}, {0, h}, {L, h}, {L, 0}}};
  for (const auto& [x, y] : knopen) {
    t.Knoop(x, y);
    d.Oplegging(d.Knoop(x, y, 0), {VRIJ, VRIJ, 0, 0, 0, VRIJ});
  }
  const std::array<std::array<int, 2>, 3> staven{{{1, 2}, {2, 3}, {4, 3}}};
  for (const auto& [i, j] : staven) {
    const double I = i == 2 ? Ib : Ic;
    t.Staaf(i, j, Es, As, I);
    d.Staaf(i, j, Es, 8.1e7, As, 1e-2, I, I);
  }
  for (int n : {1, 4}) t.Inklemming(n), d.Inklemming(n);
  for (int n : {2, 3}) t.KnoopLast(1, n, 0, -P, 0), d.KnoopLast(1, n, {0, -P, 0, 0, 0, 0});
  t.KnoopLast(1, 2, H, 0, 0), d.KnoopLast(1, 2, {H, 0, 0, 0, 0, 0});
  t.Verdeeld(1, 2, q, q);
  d.VerdeeldeLast(1, 2, {0, -q, 0}, {0, -q, 0}, true);
  t.m.BasisBelastingTeksten.assign(2, "Case");
  t.m.VermenigvuldigingsfactorNietLineair = 1;
  t.m.AfbreekCriterium = 1e-10;
  t.m.StatischeBerekening = true;
  t.m.GeometrischNietLineair2D = true;
  MaakTabellenOpMaat(t.m);
  MaakTabellenOpMaat(d.m);
  kvtest::WegRun<NietLineairStatisch2D> run2(t.m, {.uitvoer = "uit.kvu"});
  Run3D run3(d.m);
  ASSERT_TRUE(run2.gelukt) << ::testing::PrintToString(run2.shell.Teksten());
  ASSERT_TRUE(run3.gelukt) << ::testing::PrintToString(run3.shell.Teksten());
  const Resultaten2D& r2 = *run2.weg.Resultaten().Statisch2D;
  constexpr int n = 10;
  for (int b = 1; b <= 3; ++b) {
    SCOPED_TRACE("bar " + std::to_string(b));
    const Krachtsverdeling2D k2 = KrachtsverdelingVanSlot2D(run2.weg.RekenModel(), r2, b, 0, n);
    const Krachtsverdeling3D k3 = KrachtsverdelingStaaf3D(run3.weg.RekenModel(), run3.r(), b, BelastingKeuze3D::Basis(1), n);
    ASSERT_TRUE(k3.Geldig);
    const Verplaatsingslijn2D l2 = VerplaatsingslijnStaaf2D(run2.weg.RekenModel(), r2, b, 0, k2);
    const Verplaatsingslijn3D l3 = VerplaatsingslijnStaaf(run3.weg.RekenModel(), run3.r(), k3);
    double Mmax = 0, vmax = 0;
    for (int i = 0; i <= n; ++i)
      Mmax = std::max(Mmax, std::fabs(k2.MomentVerdeling[static_cast<std::size_t>(i)])),
      vmax = std::max(vmax, std::fabs(l2.StaafVerdeling2D[static_cast<std::size_t>(i)]));
    for (std::size_t i = 0; i <= n; ++i) {
      ExpectRel(k3.MomentZVerdeling[i], k2.MomentVerdeling[i], 1e-6, Mmax);
      ExpectRel(l3.VerplaatsingYVerdeling[i], l2.StaafVerdeling2D[i], 1e-6, vmax);
    }
  }
}

/// A simply supported beam of 6 m along X on elastic bedding k (one plane), compressed by
/// P = 0.4·π²EI/L², under a uniform load q across: its deflection by the sine series
/// w = Σ b_n·sin(nπx/L), b_n = 4q/(nπ)/(EI·a⁴ − P·a² + k), a = nπ/L (n odd).
struct Reeks {
  double wMidden = 0, MMidden = 0, thetaEind = 0;
};
Reeks BeddingReeks(double EI, double k, double P, double q, double L) {
  Reeks r;
  for (int n = 1; n < 20000; n += 2) {
    const double a = n * pi / L, b = 4 * q / (n * pi) / (EI * a * a * a * a - P * a * a + k);
    const double s = n % 4 == 1 ? 1.0 : -1.0;
    r.wMidden += b * s, r.MMidden += EI * a * a * b * s, r.thetaEind += b * a;
  }
  return r;
}

TEST(BalkKolom3D, GedrukteBalkOpVerendeBeddingVolgensDeSinusreeks) {
  constexpr double L = 6, Es = 2.1e8, Gs = 8.1e7, As = 50, Its = 1e-3, Is = 8e-5, kb = 5000, q = 10;
  const double EI = Es * Is, P = 0.4 * pi * pi * EI / (L * L);
  const Reeks r = BeddingReeks(EI, kb, P, q, L);
  for (const Vlak& v : Vlakken(Is)) {
    for (int delen : {1, 2}) {
      SCOPED_TRACE(std::string(v.naam) + ", bars: " + std::to_string(delen));
      auto b = Model3D();
      const int n1 = b.Knoop(0, 0, 0), nm = delen == 2 ? b.Knoop(L / 2, 0, 0) : 0, n2 = b.Knoop(L, 0, 0);
      int vorige = n1;
      for (int k : {nm, n2}) {
        if (k == 0) continue;
        const int s = b.Staaf(vorige, k, Es, Gs, As, Its, v.Iy, v.Iz, v.beta);
        b.Bedding(s, v.omZ ? kb : 0, v.omZ ? 0 : kb);
        std::array<double, 3> w{0, 0, 0};
        w[static_cast<std::size_t>(v.richting)] = q;
        b.VerdeeldeLast(1, s, w, w, true);
        vorige = k;
      }
      b.Oplegging(n1, {0, 0, 0, 0, VRIJ, VRIJ});
      b.Oplegging(n2, {VRIJ, 0, 0, VRIJ, VRIJ, VRIJ});
      b.KnoopLast(1, n2, {-P, 0, 0, 0, 0, 0});
      Run3D run(b.m);
      ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
      ExpectRel(std::fabs(run.r().Verplaatsing(0, n1)[static_cast<std::size_t>(RotatieAs(v.richting))]), r.thetaEind, 2e-5);
      if (delen == 2) {
        ExpectRel(run.r().Verplaatsing(0, nm)[static_cast<std::size_t>(v.richting)], r.wMidden, 2e-5);
      } else {
        const Krachtsverdeling3D kv = KrachtsverdelingStaaf3D(run.weg.RekenModel(), run.r(), 1, BelastingKeuze3D::Basis(1), 2);
        ASSERT_TRUE(kv.Geldig);
        ExpectRel(std::fabs(Moment(kv, v, 1)), r.MMidden, 2e-5);
        ExpectRel(std::fabs(kv.StaafVerplaatsingen[1][v.omZ ? 1 : 2]), r.wMidden, 2e-5);
      }
    }
  }
}

// The same beam of a real section (N/EA = 0.3 %) in four bars, with moments at its inner
// nodes: the node deflections and the moments at the ends of the bars against the sine
// series w = Σ b_n·sin(a·x), M = Σ E·I·a²·b_n·sin(a·x) (the classical beam-column, whose
// bending the axial strain does not enter).
TEST(BalkKolom3D, GedrukteBalkOpBeddingInVierStavenEchteDoorsnede) {
  constexpr double L = 6, Es = 2.1e8, Gs = 8.1e7, As = 1.6e-4, Its = 1e-3, Is = 8e-7, kb = 50, q = 1;
  const double EI = Es * Is, P = 0.6 * (EI * pi * pi / (L * L) + kb * L * L / (pi * pi));
  ASSERT_GT(P / (Es * As), 2.5e-3);
  auto reeks = [&](double x) {
    std::pair<double, double> wM{0, 0};
    for (int n = 1; n < 20000; n += 2) {
      const double a = n * pi / L, b = 4 * q / (n * pi) / (EI * a * a * a * a - P * a * a + kb);
      wM.first += b * std::sin(a * x), wM.second += EI * a * a * b * std::sin(a * x);
    }
    return wM;
  };
  const double wMax = reeks(L / 2).first, MMax = reeks(L / 2).second;
  constexpr int delen = 4;
  for (const Vlak& v : Vlakken(Is)) {
    SCOPED_TRACE(v.naam);
    auto b = Model3D();
    int knopen[delen + 1];
    for (int i = 0; i <= delen; ++i) knopen[i] = b.Knoop(L * i / delen, 0, 0);
    for (int i = 0; i < delen; ++i) {
      const int s = b.Staaf(knopen[i], knopen[i + 1], Es, Gs, As, Its, v.Iy, v.Iz, v.beta);
      b.Bedding(s, v.omZ ? kb : 0, v.omZ ? 0 : kb);
      std::array<double, 3> w{0, 0, 0};
      w[static_cast<std::size_t>(v.richting)] = q;
      b.VerdeeldeLast(1, s, w, w, true);
    }
    b.Oplegging(knopen[0], {0, 0, 0, 0, VRIJ, VRIJ});
    b.Oplegging(knopen[delen], {VRIJ, 0, 0, VRIJ, VRIJ, VRIJ});
    b.KnoopLast(1, knopen[delen], {-P, 0, 0, 0, 0, 0});
    Run3D run(b.m);
    ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
    for (int j = 1; j < delen; ++j) {
      SCOPED_TRACE(j);
      const auto [w, M] = reeks(L * j / delen);
      ExpectRel(std::fabs(run.r().Verplaatsing(0, knopen[j])[static_cast<std::size_t>(v.richting)]), w, 1e-6, wMax);
      for (int s : {j, j + 1}) {
        const Krachtsverdeling3D kv = KrachtsverdelingStaaf3D(run.weg.RekenModel(), run.r(), s, BelastingKeuze3D::Basis(1), 2);
        ASSERT_TRUE(kv.Geldig);
        ExpectRel(std::fabs(Moment(kv, v, s == j ? 2 : 0)), M, 1e-6, MMax);
      }
    }
  }
}

}  // namespace
}  // namespace balkkolom3d_test
