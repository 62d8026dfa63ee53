// The displacement line of a 3D bar against the deflection formulas of beam tables (for
// instance Roark's Formulas for Stress and Strain, table of beam deflections): simply
// supported, released at both ends, cantilever and fixed at both ends, in both bending
// planes; temperature gradients; combinations; eccentric ends.
#include "results3d/verplaatsingslijn3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/opnameshell.h"
#include "model/modeltabellen.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "support/vrijopgelegd.h"

// A namespace of its own: the test program compiles several test files as one.
namespace verplaatsingslijn3d_test {

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

constexpr double E = 2.1e8, G = 8.1e7, A = 0.01, It = 1e-5, Iy = 2e-4, Iz = 1e-4;  // kN, m
constexpr double L = 6.0, q = 10, P = 20;

Resultaten3D Bereken(const Model& m) {
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_TRUE(BerekenConstructie3D(m, RekenOpties{}, shell, r));
  return r;
}

enum class Einden { VrijOpgelegd, Scharnieren, Uitkraging, Ingeklemd };

ModelBouwer3D Balk(Einden einden, int gevallen = 1) {
  ModelBouwer3D b(gevallen);
  b.Knoop(0, 0, 0);
  b.Knoop(L, 0, 0);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz);
  switch (einden) {
    case Einden::VrijOpgelegd:
      b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
      b.Oplegging(2, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
      break;
    case Einden::Scharnieren:  // clamped nodes, the bar released about y and z at both ends
      b.Inklemming(1);
      b.Inklemming(2);
      b.Scharnier(1, '6', '6');
      break;
    case Einden::Uitkraging:
      b.Inklemming(1);
      break;
    case Einden::Ingeklemd:
      b.Inklemming(1);
      b.Inklemming(2);
      break;
  }
  return b;
}

Verplaatsingslijn3D Lijn(const Model& m, const Resultaten3D& r, BelastingKeuze3D k, int n) {
  return VerplaatsingslijnStaaf(m, r, KrachtsverdelingStaaf3D(m, r, 1, k, n));
}

struct Geval {
  const char* naam;
  const char* bron;
  Einden einden;
  bool puntlast;     // P at mid-span, else uniform q
  int richting;      // 1 local y, 2 local z
  double factor;     // deflection at mid-span = factor · load · L^k / EI
};

TEST(Verplaatsingslijn3D, DoorbuigingInHetMiddenVolgensBalktabellen) {
  const Geval gevallen[] = {
      {"VrijOpgelegdQ_Z", "5qL⁴/384EI", Einden::VrijOpgelegd, false, 2, 5.0 / 384},
      {"VrijOpgelegdQ_Y", "5qL⁴/384EI", Einden::VrijOpgelegd, false, 1, 5.0 / 384},
      {"VrijOpgelegdP_Z", "PL³/48EI", Einden::VrijOpgelegd, true, 2, 1.0 / 48},
      {"VrijOpgelegdP_Y", "PL³/48EI", Einden::VrijOpgelegd, true, 1, 1.0 / 48},
      {"BeideEindenVrijQ_Z", "released at both ends: 5qL⁴/384EI", Einden::Scharnieren, false, 2, 5.0 / 384},
      {"BeideEindenVrijP_Y", "released at both ends: PL³/48EI", Einden::Scharnieren, true, 1, 1.0 / 48},
      {"UitkragingQ_Z", "cantilever, at L/2: 17qL⁴/384EI", Einden::Uitkraging, false, 2, 17.0 / 384},
      {"UitkragingP_Y", "cantilever, P at L/2, there: PL³/24EI", Einden::Uitkraging, true, 1, 1.0 / 24},
      {"IngeklemdQ_Z", "fixed at both ends: qL⁴/384EI", Einden::Ingeklemd, false, 2, 1.0 / 384},
      {"IngeklemdP_Y", "fixed at both ends: PL³/192EI", Einden::Ingeklemd, true, 1, 1.0 / 192},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.naam) + ": " + g.bron);
    ModelBouwer3D b = Balk(g.einden);
    std::array<double, 3> qv{0, 0, 0};
    qv[static_cast<std::size_t>(g.richting)] = q;
    if (g.puntlast) b.PuntLast(1, g.richting, {1, L / 2, P, 0, false});
    else b.VerdeeldeLast(1, 1, qv, qv);
    const Resultaten3D r = Bereken(b.m);
    const Verplaatsingslijn3D l = Lijn(b.m, r, BelastingKeuze3D::Basis(1), 200);
    ASSERT_TRUE(l.Geldig);
    const double EI = E * (g.richting == 2 ? Iy : Iz);
    const double verwacht = g.puntlast ? g.factor * P * L * L * L / EI : g.factor * q * L * L * L * L / EI;
    const auto& D = g.richting == 2 ? l.VerplaatsingZVerdeling : l.VerplaatsingYVerdeling;
    const auto& ander = g.richting == 2 ? l.VerplaatsingYVerdeling : l.VerplaatsingZVerdeling;
    ExpectRel(D[100], verwacht, 1e-9);
    EXPECT_NEAR(ander[100], 0, 1e-15);
    EXPECT_NEAR(l.StaafVerdeling3D[100], 0, 1e-15);
  }
}

TEST(Verplaatsingslijn3D, LijnVolgtDeKnoopverplaatsingen) {
  // Cantilever with a tip load: the line meets the solver's tip displacement and follows
  // w(x) = P x²(3L − x)/6EI everywhere; the returned rotations are those of the nodes.
  ModelBouwer3D b = Balk(Einden::Uitkraging);
  b.KnoopLast(1, 2, {1, 0, P, 0, 0, 0});
  const Resultaten3D r = Bereken(b.m);
  const int n = 40;
  const Verplaatsingslijn3D l = Lijn(b.m, r, BelastingKeuze3D::Basis(1), n);
  for (int i = 0; i <= n; ++i) {
    const double x = i * L / n;
    EXPECT_NEAR(l.VerplaatsingZVerdeling[static_cast<std::size_t>(i)], P * x * x * (3 * L - x) / (6 * E * Iy),
                1e-12);
    EXPECT_NEAR(l.StaafVerdeling3D[static_cast<std::size_t>(i)], x / (E * A), 1e-15);
  }
  const auto u = r.Verplaatsing(0, 2);
  EXPECT_DOUBLE_EQ(l.Rotaties[4], u[4]);
  ExpectRel(l.Rotaties[4], -P * L * L / (2 * E * Iy), 1e-9);  // ry = −dw/dx
}

TEST(Verplaatsingslijn3D, LijnBlijftDieVanDeBerekeningAlsHetModelDaarnaWijzigt) {
  // The results keep the section they were computed with: a bar's E and I edited after the
  // run, or the timber check switched on (E divided by γM), leave the line of the run, the
  // cantilever's P x²(3L − x)/6EI through the solver's tip displacement.
  ModelBouwer3D b = Balk(Einden::Uitkraging);
  b.KnoopLast(1, 2, {0, 0, P, 0, 0, 0});
  const Resultaten3D r = Bereken(b.m);
  std::vector<double>& se = b.m.StEig.SE[0];
  se[static_cast<std::size_t>(SE3D::E)] *= 2;
  se[static_cast<std::size_t>(SE3D::Iy)] *= 3;
  b.m.SpanningsControleEC5 = true;
  const int n = 40;
  const Verplaatsingslijn3D l = Lijn(b.m, r, BelastingKeuze3D::Basis(1), n);
  ASSERT_TRUE(l.Geldig);
  for (int i = 0; i <= n; i += 5) {
    const double x = i * L / n;
    EXPECT_NEAR(l.VerplaatsingZVerdeling[static_cast<std::size_t>(i)], P * x * x * (3 * L - x) / (6 * E * Iy),
                1e-12);
  }
}

TEST(Verplaatsingslijn3D, TemperatuurgradientBuigtAlleenZijnVlak) {
  // Cantilever with a gradient over the local z axis only: a uniform curvature, so the line
  // is a parabola from the clamped end: w(L/2) = w(L)/4; the y line stays 0. And the other
  // way round.
  for (int vlak = 1; vlak <= 2; ++vlak) {
    SCOPED_TRACE(vlak == 2 ? "gradient over z" : "gradient over y");
    ModelBouwer3D b = Balk(Einden::Uitkraging);
    b.m.TemperatuurBelasting3DAanwezig = true;
    b.m.TemperatuurBelastingen3D.assign(2, std::vector<std::array<double, 4>>(2, {0, 0, 0, 0}));
    b.m.TemperatuurBelastingen3D[0][0] = {0, vlak == 1 ? 30.0 : 0.0, vlak == 2 ? 30.0 : 0.0, 1.2};
    const Resultaten3D r = Bereken(b.m);
    const Verplaatsingslijn3D l = Lijn(b.m, r, BelastingKeuze3D::Basis(1), 20);
    const auto& D = vlak == 2 ? l.VerplaatsingZVerdeling : l.VerplaatsingYVerdeling;
    const auto& ander = vlak == 2 ? l.VerplaatsingYVerdeling : l.VerplaatsingZVerdeling;
    const double kappa = 1.2e-5 * 30;
    ExpectRel(std::fabs(D[20]), kappa * L * L / 2, 1e-9);  // the solver's tip, free curvature α·T'
    ExpectRel(D[10], D[20] / 4, 1e-9);
    EXPECT_NEAR(ander[10], 0, 1e-15);
  }
}

TEST(Verplaatsingslijn3D, CombinatieNeemtLastenVanElkGevalMetFactor) {
  // Case 1 a temperature gradient, case 2 a uniform load. The combination's line is the
  // factor-weighted sum of the two lines: the member loads and the temperature of every
  // case count with its factor, not those of the last case alone.
  ModelBouwer3D b = Balk(Einden::Uitkraging, 2);
  b.m.TemperatuurBelasting3DAanwezig = true;
  b.m.TemperatuurBelastingen3D.assign(3, std::vector<std::array<double, 4>>(2, {0, 0, 0, 0}));
  b.m.TemperatuurBelastingen3D[0][0] = {0, 0, 25, 1.2};
  b.VerdeeldeLast(2, 1, {0, 0, q}, {0, 0, q});
  b.Combinatie({1, 2}, {1.2, 0.9});
  const Resultaten3D r = Bereken(b.m);
  const auto l1 = Lijn(b.m, r, BelastingKeuze3D::Basis(1), 30);
  const auto l2 = Lijn(b.m, r, BelastingKeuze3D::Basis(2), 30);
  const auto c = Lijn(b.m, r, BelastingKeuze3D::Combinatie(1), 30);
  for (std::size_t i = 0; i <= 30; ++i)
    EXPECT_NEAR(c.VerplaatsingZVerdeling[i], 1.2 * l1.VerplaatsingZVerdeling[i] + 0.9 * l2.VerplaatsingZVerdeling[i],
                1e-12);
}

TEST(Verplaatsingslijn3D, LastenTussenDelingspuntenExact) {
  // Simply supported, 200 divisions of 0.03 m. Case 1: a point load along local z at
  // 2.005 m (beam tables: P b x (L² − b² − x²)/6EIL before it, b = L − a); case 2: a
  // polyline along local y rising from 0 at 1.01 m to q at 4.01 m and back to 0 at 5.5 m.
  // Neither lies on a division point; the lines follow the beam tables everywhere, in
  // the cases and in the combination 1.5 × case 1 + 0.8 × case 2.
  ModelBouwer3D b = Balk(Einden::VrijOpgelegd, 2);
  const double a = 2.005;
  b.PuntLast(1, 2, {1, a, P, 0, false});
  const std::vector<std::pair<double, double>> veelhoek = {{1.01, 0}, {4.01, q}, {5.5, 0}};
  b.m.WillekeurigeBelasting3DAanwezig = true;
  b.m.WillekeurigeBelastingen3D.resize(2);
  for (auto& g : b.m.WillekeurigeBelastingen3D)
    for (auto* l : {&g.XRichting, &g.YRichting, &g.ZRichting}) l->resize(1);
  auto& rij = b.m.WillekeurigeBelastingen3D[1].YRichting[0];
  for (std::size_t k = 0; k < veelhoek.size(); ++k) {
    rij.Belasting[2 * k] = veelhoek[k].first;
    rij.Belasting[2 * k + 1] = veelhoek[k].second;
  }
  b.Combinatie({1, 2}, {1.5, 0.8});
  const Resultaten3D r = Bereken(b.m);
  auto wPunt = [&](double x) {
    const double bb = L - a;
    return x <= a ? P * bb * x * (L * L - bb * bb - x * x) / (6 * E * Iy * L)
                  : P * a * (L - x) * (L * L - a * a - (L - x) * (L - x)) / (6 * E * Iy * L);
  };
  auto vVeelhoek = [&](double x) { return kvtest::VrijOpgelegdOnderLast(veelhoek, L, E * Iz, x); };
  struct Geval {
    BelastingKeuze3D keuze;
    double fw, fv;  // factors of the two lines
  };
  for (const Geval& g : {Geval{BelastingKeuze3D::Basis(1), 1, 0}, Geval{BelastingKeuze3D::Basis(2), 0, 1},
                         Geval{BelastingKeuze3D::Combinatie(1), 1.5, 0.8}}) {
    SCOPED_TRACE(g.keuze.BasisBelastingGekozen ? "case " + std::to_string(g.keuze.Nummer) : "combination");
    const Verplaatsingslijn3D l = Lijn(b.m, r, g.keuze, 200);
    for (int i = 0; i <= 200; ++i) {
      const double x = i * L / 200;
      const std::size_t p = static_cast<std::size_t>(i);
      EXPECT_NEAR(l.VerplaatsingZVerdeling[p], g.fw * wPunt(x), 1e-9 * wPunt(a)) << "x = " << x;
      EXPECT_NEAR(l.VerplaatsingYVerdeling[p], g.fv * vVeelhoek(x), 1e-9 * vVeelhoek(L / 2)) << "x = " << x;
    }
  }
}

TEST(Verplaatsingslijn3D, BijnaSamenvallendePuntlastenVanTweeGevallen) {
  // Two cases with a point load along local z 3e-9 m apart, between division points: the
  // combination of both bends the bar as twice the one load (beam tables), each load
  // taking its own jump of the shear force.
  ModelBouwer3D b = Balk(Einden::VrijOpgelegd, 2);
  const double a = 2.005, a2 = a + 3e-9;
  b.PuntLast(1, 2, {1, a, P, 0, false});
  b.PuntLast(2, 2, {1, a2, P, 0, false});
  b.Combinatie({1, 2}, {1.0, 1.0});
  const Resultaten3D r = Bereken(b.m);
  auto w = [](double x, double ap) {
    const double bb = L - ap;
    return x <= ap ? P * bb * x * (L * L - bb * bb - x * x) / (6 * E * Iy * L)
                   : P * ap * (L - x) * (L * L - ap * ap - (L - x) * (L - x)) / (6 * E * Iy * L);
  };
  const Verplaatsingslijn3D l = Lijn(b.m, r, BelastingKeuze3D::Combinatie(1), 200);
  for (int i = 0; i <= 200; ++i) {
    const double x = i * L / 200;
    EXPECT_NEAR(l.VerplaatsingZVerdeling[static_cast<std::size_t>(i)], w(x, a) + w(x, a2), 2e-9 * w(a, a))
        << "x = " << x;
  }
}

TEST(Verplaatsingslijn3D, ExcentriciteitVerplaatstHetStaafeinde) {
  // An offset ey = 0.5 at node I with a node rotation rz = 0.01 moves the bar end by
  // rz × e = −0.005 along global X (u_end = u_node + r × e).
  ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(L, 0, 0);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz);
  b.Excentriciteit(1, {0, 0.5, 0}, {0, 0, 0});
  b.Oplegging(1, {0, 0, 0, 0, 0, 0.01});  // a prescribed rotation rz
  b.Inklemming(2);
  b.Oplegging(2, {VRIJ, 0, 0, 0, 0, 0});
  const Resultaten3D r = Bereken(b.m);
  const auto u = EindVerplaatsingen3D(b.m, r, 1, BelastingKeuze3D::Basis(1));
  EXPECT_NEAR(u[0], -0.005, 1e-15);
  EXPECT_NEAR(u[5], 0.01, 1e-15);
  const auto l = Lijn(b.m, r, BelastingKeuze3D::Basis(1), 10);
  EXPECT_NEAR(l.StaafVerdeling3D[0], -0.005 * r.Geometrie[0].assen.x.x, 1e-12);  // local x of the end
}

}  // namespace

}  // namespace verplaatsingslijn3d_test
