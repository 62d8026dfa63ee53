// The internal forces along a 3D bar against the statics of determinate beams (the free
// body beyond x, worked by hand for each load), for every member-load kind in both
// bending planes and in torsion; the consistency of the loads with the solver's load
// realisation on an inclined, rolled, eccentric bar; combinations; beams on elastic
// bedding against the closed forms of Hetényi; and the refusals.
#include "results3d/krachtsverdeling3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "core/opnameshell.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace krachtsverdeling3d_test {

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

constexpr double E = 2.1e8, G = 8.1e7, A = 0.01, It = 1e-5, Iy = 2e-4, Iz = 1e-4;  // kN, m
constexpr double L = 6.0;

Resultaten3D Bereken(const Model& m) {
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_TRUE(BerekenConstructie3D(m, RekenOpties{}, shell, r)) << (shell.Berichten().empty() ? "" : shell.Berichten().front().tekst);
  return r;
}

/// One bar from (0,0,0) to (L,0,0): local x, y, z are global X, Y, Z (β = 0), or with
/// β = 90° local y is global Z and local z is −Y. Simply supported (both ends held in Y, Z
/// and in torsion, end I also along X) or a cantilever clamped at end I.
ModelBouwer3D Balk(bool ingeklemd, double beta = 0) {
  ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(L, 0, 0);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz, beta);
  if (ingeklemd) {
    b.Inklemming(1);
  } else {
    b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
    b.Oplegging(2, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  }
  return b;
}

void ArbitrairLast(Model& m, int richting, bool globaal, std::vector<std::pair<double, double>> punten,
                   double afstDC = 0) {
  m.WillekeurigeBelasting3DAanwezig = true;
  m.WillekeurigeBelastingen3D.resize(std::max(m.WillekeurigeBelastingen3D.size(), static_cast<std::size_t>(m.AantalBasisBelastingen)));
  auto& w = m.WillekeurigeBelastingen3D[0];
  for (auto* l : {&w.XRichting, &w.YRichting, &w.ZRichting}) l->resize(m.AantalStaven);
  auto& rij = (richting == 0 ? w.XRichting : richting == 1 ? w.YRichting : w.ZRichting)[0];
  rij.Globaal = globaal;
  rij.AfstDC = afstDC;
  for (std::size_t k = 0; k < punten.size(); ++k) {
    rij.Belasting[2 * k] = punten[k].first;
    rij.Belasting[2 * k + 1] = punten[k].second;
  }
}

double Stap(double x, double a) { return x <= a + 1e-12 ? 1.0 : 0.0; }

/// N, Vy, Vz, Mx, My, Mz expected at x.
using Zes = std::array<double, 6>;

struct Geval {
  const char* naam;
  const char* bron;
  bool ingeklemd;
  double beta;
  std::function<void(ModelBouwer3D&)> last;
  std::function<Zes(double x)> verwacht;
};

constexpr double q = 10, P = 20, a = 2.0, e = 0.2;
const double rho = 7850, w = A * rho * 9.80665 * 0.001;  // self weight [kN/m]
const double beta90 = std::numbers::pi / 2;

const Geval gevallen[] = {
    {"VrijOpgelegdGelijkmatigZ", "simply supported beam, uniform load: V = q(L/2 − x), M = qx(L − x)/2", false, 0,
     [](ModelBouwer3D& b) { b.VerdeeldeLast(1, 1, {0, 0, q}, {0, 0, q}); },
     [](double x) { return Zes{0, 0, q * (L / 2 - x), 0, q * x * (L - x) / 2, 0}; }},
    {"VrijOpgelegdGelijkmatigY", "the same in the other plane (Mz = −qx(L − x)/2 by dMz/dx = −Vy)", false, 0,
     [](ModelBouwer3D& b) { b.VerdeeldeLast(1, 1, {0, q, 0}, {0, q, 0}); },
     [](double x) { return Zes{0, q * (L / 2 - x), 0, 0, 0, -q * x * (L - x) / 2}; }},
    {"VrijOpgelegdPuntlastZ", "simply supported beam, point load at a: R_J = Pa/L", false, 0,
     [](ModelBouwer3D& b) { b.PuntLast(1, 2, {1, a, P, 0, false}); },
     [](double x) {
       return Zes{0, 0, P * Stap(x, a) - P * a / L, 0, (L - x) * P * a / L - (a - x) * P * Stap(x, a), 0};
     }},
    {"VrijOpgelegdPuntlastY", "simply supported beam, point load at a, other plane", false, 0,
     [](ModelBouwer3D& b) { b.PuntLast(1, 1, {1, a, P, 0, false}); },
     [](double x) {
       return Zes{0, P * Stap(x, a) - P * a / L, 0, 0, 0, -(L - x) * P * a / L + (a - x) * P * Stap(x, a)};
     }},
    {"VrijOpgelegdDriehoekWillekeurigZ", "triangular load 0 → q: R_I = qL/6, R_J = qL/3, M = qx(L² − x²)/6L", false,
     0, [](ModelBouwer3D& b) { ArbitrairLast(b.m, 2, false, {{0, 0}, {L, q}}); },
     [](double x) {
       return Zes{0, 0, q * (L * L - x * x) / (2 * L) - q * L / 3, 0, q * x * (L * L - x * x) / (6 * L), 0};
     }},
    {"VrijOpgelegdTrapeziumY", "trapezoid 5 → 15 as uniform 5 plus triangle 10", false, 0,
     [](ModelBouwer3D& b) { b.VerdeeldeLast(1, 1, {0, 5, 0}, {0, 15, 0}); },
     [](double x) {
       const double V = 5 * (L / 2 - x) + 10 * (L * L - x * x) / (2 * L) - 10 * L / 3;
       const double M = 5 * x * (L - x) / 2 + 10 * x * (L * L - x * x) / (6 * L);
       return Zes{0, V, 0, 0, 0, -M};
     }},
    {"VrijOpgelegdBlokWillekeurigY", "uniform q on 2..5 as a polyline: R_J = 3q·3.5/L", false, 0,
     [](ModelBouwer3D& b) { ArbitrairLast(b.m, 1, false, {{2, q}, {5, q}}); },
     [](double x) {
       const double RJ = 3 * q * 3.5 / L;
       const double c = std::max(x, 2.0), d = std::max(0.0, 5.0 - c);
       return Zes{0, q * d - RJ, 0, 0, 0, -(L - x) * RJ + q * d * d / 2 + (c - x) * q * d};
     }},
    {"UitkragingGelijkmatigZMetTorsie", "cantilever: V = q(L − x), M = −q(L − x)²/2; load e off the shear centre: Mx = eq(L − x)",
     true, 0,
     [](ModelBouwer3D& b) {
       b.VerdeeldeLast(1, 1, {0, 0, q}, {0, 0, q});
       b.m.VerdeeldeBelastingen3D.staafbelDCZ[0][0] = e;
     },
     [](double x) { return Zes{0, 0, q * (L - x), e * q * (L - x), -q * (L - x) * (L - x) / 2, 0}; }},
    {"UitkragingPuntlastYMetTorsie", "cantilever, point load at 4 with e: Mz = (a − x)P, Mx = eP", true, 0,
     [](ModelBouwer3D& b) { b.PuntLast(1, 1, {1, 4.0, P, e, false}); },
     [](double x) {
       return Zes{0, P * Stap(x, 4.0), 0, e * P * Stap(x, 4.0), 0, (4.0 - x) * P * Stap(x, 4.0)};
     }},
    {"UitkragingNormaalkracht", "cantilever, axial load 3 per length and 20 at 4: N = 3(L − x) + 20", true, 0,
     [](ModelBouwer3D& b) {
       b.VerdeeldeLast(1, 1, {3, 0, 0}, {3, 0, 0});
       b.PuntLast(1, 0, {1, 4.0, P, e, false});  // along the axis: no torque
     },
     [](double x) { return Zes{3 * (L - x) + P * Stap(x, 4.0), 0, 0, 0, 0, 0}; }},
    {"UitkragingEigenGewicht", "cantilever under its self weight w = Aρg (kN, m): My = w(L − x)²/2", true, 0,
     [](ModelBouwer3D& b) {
       b.m.EigenGewichtBerekenen = true;
       b.m.StEig.SE[0][7] = rho;
       b.m.ZwaartekrachtRichting = 'Z';
       b.m.ZwaartekrachtPositief = false;
     },
     [](double x) { return Zes{0, 0, -w * (L - x), 0, w * (L - x) * (L - x) / 2, 0}; }},
    {"UitkragingGlobaleLastGedraaid", "β = 90°: a global Z load acts along local y", true, beta90,
     [](ModelBouwer3D& b) {
       b.VerdeeldeLast(1, 1, {0, 0, q}, {0, 0, q}, true);
       b.PuntLast(1, 2, {1, a, P, 0, true});
     },
     [](double x) {
       return Zes{0, q * (L - x) + P * Stap(x, a), 0, 0, 0, q * (L - x) * (L - x) / 2 + (a - x) * P * Stap(x, a)};
     }},
    {"UitkragingKnooplast", "cantilever with a force F along Z and a torque T at its tip", true, 0,
     [](ModelBouwer3D& b) { b.KnoopLast(1, 2, {0, 0, 7, 3, 0, 0}); },
     [](double x) { return Zes{0, 0, 7, 3, -(L - x) * 7, 0}; }},
};

TEST(Krachtsverdeling3D, GeslotenVormenPerLastsoort) {
  const int n = 60;  // x_i = i · 0.1
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.naam) + ": " + g.bron);
    ModelBouwer3D b = Balk(g.ingeklemd, g.beta);
    g.last(b);
    const Resultaten3D r = Bereken(b.m);
    const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), n);
    ASSERT_TRUE(v.Geldig);
    double schaal = 1.0;
    for (int i = 0; i <= n; ++i)
      for (double c : g.verwacht(i * L / n)) schaal = std::max(schaal, std::fabs(c));
    const TKrachtsverdeling* d[6] = {&v.NormaalKrachtVerdeling, &v.DwarsKrachtYVerdeling, &v.DwarsKrachtZVerdeling,
                                     &v.MomentVerdeling, &v.MomentYVerdeling, &v.MomentZVerdeling};
    for (int i = 0; i <= n; ++i) {
      const Zes ver = g.verwacht(i * L / n);
      for (int k = 0; k < 6; ++k)
        ASSERT_NEAR((*d[k])[static_cast<std::size_t>(i)], ver[static_cast<std::size_t>(k)], 1e-9 * schaal)
            << "point " << i << ", quantity " << k;
    }
  }
}

TEST(Krachtsverdeling3D, ExtremenEnPuntlastOpDelingspunt) {
  // Simply supported, P at mid-span: the point load acts on the mid point itself; the
  // extremes are those of the line.
  ModelBouwer3D b = Balk(false);
  b.PuntLast(1, 2, {1, L / 2, P, 0, false});
  const Resultaten3D r = Bereken(b.m);
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), 20);
  EXPECT_NEAR(v.DwarsKrachtZVerdeling[10], P / 2, 1e-9);      // includes the load: P − P/2
  EXPECT_NEAR(v.DwarsKrachtZVerdeling[9], P / 2, 1e-9);
  EXPECT_NEAR(v.DwarsKrachtZVerdeling[11], -P / 2, 1e-9);
  EXPECT_NEAR(v.SprongDwarsKrachtZ[10], P, 1e-12);
  ExpectRel(v.Extremen.MaxMomentY, P * L / 4, 1e-12);
  EXPECT_NEAR(v.Extremen.MinMomentY, 0, 1e-9);
  EXPECT_NEAR(v.Extremen.MinDwarsKrachtZ, -P / 2, 1e-9);
  EXPECT_NEAR(v.Extremen.MaxDwarsKrachtZ, P / 2, 1e-9);
  EXPECT_NEAR(v.Extremen.MaxNormaalKracht, 0, 1e-9);
}

/// A bar in general position: inclined, rolled, with eccentric ends, loaded by every kind
/// of member load in local and global directions with shear-centre distances.
ModelBouwer3D AlgemeneStaaf() {
  ModelBouwer3D b(2);
  b.Knoop(1, 2, 3);
  b.Knoop(4, 6, 5);
  b.Knoop(4, 6, 0);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz, 0.3);
  b.Staaf(2, 3, E, G, A, It, Iy, Iz);
  b.Excentriciteit(1, {0.1, 0, 0.05}, {0, -0.08, 0});
  b.Inklemming(1);
  b.Inklemming(3);
  b.VerdeeldeLast(1, 1, {1, -2, 3}, {-1, 4, 2});
  b.m.VerdeeldeBelastingen3D.staafbelDCY[0][0] = 0.05;
  b.m.VerdeeldeBelastingen3D.staafbelDCZ[0][0] = -0.03;
  b.VerdeeldeLast(2, 1, {0.5, 1, -2}, {1.5, 0, -1}, true);
  b.m.VerdeeldeBelastingen3D.staafbelDCX[1][0] = 0.02;
  b.PuntLast(1, 0, {1, 1.0, 5, 0.1, true});
  b.PuntLast(1, 2, {1, 2.5, -4, 0.07, false});
  b.PuntLast(2, 1, {1, 3.3, 6, -0.04, true});
  ArbitrairLast(b.m, 2, true, {{0.5, 2}, {2, -1}, {4, 3}}, 0.06);
  b.m.EigenGewichtBerekenen = true;
  b.m.StEig.SE[0][7] = rho;
  b.m.ZwaartekrachtRichting = 'Y';
  b.m.ZwaartekrachtPositief = false;
  return b;
}

TEST(Krachtsverdeling3D, PuntNulIsMinEindkrachtIVoorElkeLastsoort) {
  // Equilibrium of the whole bar: the free body beyond point 0 is the whole bar, so point
  // 0 holds minus the node-I end forces, and point n the node-J end forces. This holds
  // only when the distribution reads every load exactly as the solver realised it.
  ModelBouwer3D b = AlgemeneStaaf();
  b.m.Aardbeving.Ingeschakeld = false;
  const Resultaten3D r = Bereken(b.m);
  const int n = 37;
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE("case " + std::to_string(c));
    const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(c), n);
    ASSERT_TRUE(v.Geldig);
    const Vec12 F = r.EindKrachtenLokaal(c - 1, 1);
    const TKrachtsverdeling* d[6] = {&v.NormaalKrachtVerdeling, &v.DwarsKrachtYVerdeling, &v.DwarsKrachtZVerdeling,
                                     &v.MomentVerdeling, &v.MomentYVerdeling, &v.MomentZVerdeling};
    double schaal = 0;
    for (double f : F) schaal = std::max(schaal, std::fabs(f));
    for (int k = 0; k < 6; ++k) {
      EXPECT_NEAR((*d[k])[0], -F[static_cast<std::size_t>(k)], 1e-9 * schaal) << "quantity " << k;
      EXPECT_NEAR((*d[k])[static_cast<std::size_t>(n)], F[6 + static_cast<std::size_t>(k)], 1e-9 * schaal);
    }
  }
}

TEST(Krachtsverdeling3D, ExtremenOpLastplaatsenEnWaarVVanTekenWisselt) {
  // The extremes are those of the bar, not of its division points (step 0.03): a point
  // load at 2.005 peaks at P·a·b/L under it, in either plane, with the shear P·b/L before
  // it and −P·a/L after it; a triangle 0 → q along z has its largest moment qL²/(9√3)
  // where Vz = 0, at L/√3; a combination 1.2 × (the point load along z) + 0.8 × (the
  // triangle) peaks where dense sampling of its closed form finds it.
  const double a2 = 2.005, b2 = L - a2;
  auto comb = [&](double x) {
    return 1.2 * ((L - x) * P * a2 / L - (a2 - x) * P * Stap(x, a2)) + 0.8 * q * x * (L * L - x * x) / (6 * L);
  };
  double combMax = 0;
  for (int i = 0; i <= 600000; ++i) combMax = std::max(combMax, comb(i * L / 600000));
  struct Geval3 {
    const char* naam;
    std::function<void(ModelBouwer3D&)> last;
    BelastingKeuze3D keuze;
    bool z;  // the plane: My and Vz, else Mz and Vy
    double Mmax, Mmin, Vmax, Vmin;
  };
  const Geval3 tabel[] = {
      {"puntlast z", [&](ModelBouwer3D& b) { b.PuntLast(1, 2, {1, a2, P, 0, false}); }, BelastingKeuze3D::Basis(1), true,
       P * a2 * b2 / L, 0, P * b2 / L, -P * a2 / L},
      {"puntlast y", [&](ModelBouwer3D& b) { b.PuntLast(1, 1, {1, a2, P, 0, false}); }, BelastingKeuze3D::Basis(1), false,
       0, -P * a2 * b2 / L, P * b2 / L, -P * a2 / L},
      {"driehoek z", [&](ModelBouwer3D& b) { ArbitrairLast(b.m, 2, false, {{0, 0}, {L, q}}); }, BelastingKeuze3D::Basis(1),
       true, q * L * L / (9 * std::sqrt(3.0)), 0, q * L / 6, -q * L / 3},
      {"combinatie", [&](ModelBouwer3D& b) {
         b.PuntLast(1, 2, {1, a2, P, 0, false});
         b.VerdeeldeLast(2, 1, {0, 0, 0}, {0, 0, q});
         b.Combinatie({1, 2}, {1.2, 0.8});
       },
       BelastingKeuze3D::Combinatie(1), true, combMax, 0, 1.2 * P * b2 / L + 0.8 * q * L / 6,
       -(1.2 * P * a2 / L + 0.8 * q * L / 3)},
  };
  for (const Geval3& g : tabel) {
    SCOPED_TRACE(g.naam);
    ModelBouwer3D b = Balk(false);
    if (std::string(g.naam) == "combinatie") {
      b = ModelBouwer3D(2);
      b.Knoop(0, 0, 0);
      b.Knoop(L, 0, 0);
      b.Staaf(1, 2, E, G, A, It, Iy, Iz, 0);
      b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
      b.Oplegging(2, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
    }
    g.last(b);
    const Resultaten3D r = Bereken(b.m);
    const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, g.keuze, 200);
    ASSERT_TRUE(v.Geldig);
    const Extremen3D& e = v.Extremen;
    const double tM = 1e-9 * q * L * L, tV = 1e-9 * q * L;
    EXPECT_NEAR(g.z ? e.MaxMomentY : e.MaxMomentZ, g.Mmax, tM);
    EXPECT_NEAR(g.z ? e.MinMomentY : e.MinMomentZ, g.Mmin, tM);
    EXPECT_NEAR(g.z ? e.MaxDwarsKrachtZ : e.MaxDwarsKrachtY, g.Vmax, tV);
    EXPECT_NEAR(g.z ? e.MinDwarsKrachtZ : e.MinDwarsKrachtY, g.Vmin, tV);
  }
}

TEST(Krachtsverdeling3D, CombinatieIsGewogenSomPuntVoorPunt) {
  ModelBouwer3D b = AlgemeneStaaf();
  b.Combinatie({1, 2}, {1.35, -1.5});
  const Resultaten3D r = Bereken(b.m);
  const int n = 25;
  const auto k1 = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), n);
  const auto k2 = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(2), n);
  const auto c = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Combinatie(1), n);
  ASSERT_TRUE(c.Geldig);
  double lo = 1e28, hi = -1e28;
  for (std::size_t i = 0; i <= n; ++i) {
    EXPECT_NEAR(c.MomentYVerdeling[i], 1.35 * k1.MomentYVerdeling[i] - 1.5 * k2.MomentYVerdeling[i], 1e-9);
    EXPECT_NEAR(c.MomentVerdeling[i], 1.35 * k1.MomentVerdeling[i] - 1.5 * k2.MomentVerdeling[i], 1e-9);
    EXPECT_NEAR(c.NormaalKrachtVerdeling[i], 1.35 * k1.NormaalKrachtVerdeling[i] - 1.5 * k2.NormaalKrachtVerdeling[i], 1e-9);
    lo = std::min(lo, c.MomentZVerdeling[i]);
    hi = std::max(hi, c.MomentZVerdeling[i]);
  }
  // The extremes are those of the sum, its special places between the points included.
  for (const auto& t : c.TussenPunten) lo = std::min(lo, t.Mz), hi = std::max(hi, t.Mz);
  EXPECT_EQ(c.Extremen.MinMomentZ, lo);
  EXPECT_EQ(c.Extremen.MaxMomentZ, hi);
}

// Beams on elastic bedding, both bending planes bedded; the bar is held along its axis and
// in torsion at end I only.
ModelBouwer3D BeddingBalk(double lengte, double k) {
  ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(lengte, 0, 0);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz);
  b.Oplegging(1, {0, VRIJ, VRIJ, 0, VRIJ, VRIJ});
  b.Bedding(1, k, k);
  return b;
}

TEST(Krachtsverdeling3D, BeddingGelijkmatigeLastZaktGelijkmatig) {
  // A free beam on bedding under a uniform load sinks by q/k without bending.
  const double k = 5000;
  ModelBouwer3D b = BeddingBalk(8, k);
  b.VerdeeldeLast(1, 1, {0, q, -2 * q}, {0, q, -2 * q});
  const Resultaten3D r = Bereken(b.m);
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), 40);
  ASSERT_TRUE(v.Geldig);
  EXPECT_TRUE(v.OpBedding);
  for (std::size_t i = 0; i <= 40; ++i) {
    EXPECT_NEAR(v.StaafVerplaatsingen[i][1], q / k, 1e-9);
    EXPECT_NEAR(v.StaafVerplaatsingen[i][2], -2 * q / k, 1e-9);
    EXPECT_NEAR(v.MomentYVerdeling[i], 0, 1e-7);
    EXPECT_NEAR(v.MomentZVerdeling[i], 0, 1e-7);
    EXPECT_NEAR(v.DwarsKrachtZVerdeling[i], 0, 1e-7);
  }
}

TEST(Krachtsverdeling3D, BeddingPuntlastAlsOneindigeBalk) {
  // Hetényi, Beams on Elastic Foundation: an infinite beam under a point load P has
  // w = Pβ/2k and M = P/4β under the load, β = (k/4EI)^¼. Here the free ends lie 15/β
  // away from the load (e^-15 ≈ 3e-7).
  const double k = 20000, beta = std::pow(k / (4 * E * Iy), 0.25), lengte = 30 / beta;
  ModelBouwer3D b = BeddingBalk(lengte, k);
  b.PuntLast(1, 2, {1, lengte / 2, P, 0, false});
  const Resultaten3D r = Bereken(b.m);
  const int n = 200;
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), n);
  ASSERT_TRUE(v.Geldig);
  ExpectRel(v.StaafVerplaatsingen[100][2], P * beta / (2 * k), 1e-5);
  ExpectRel(v.MomentYVerdeling[100], P / (4 * beta), 1e-5);  // My = −EI·w'' > 0 under a load along +z
  ExpectRel(v.DwarsKrachtZVerdeling[100], P / 2, 1e-5);      // the load itself counts at its point
  EXPECT_NEAR(v.MomentYVerdeling[0], 0, 1e-6 * P / beta);    // free ends
  EXPECT_NEAR(v.DwarsKrachtZVerdeling[0], 0, 1e-6 * P);
}

TEST(Krachtsverdeling3D, BeddingPuntNulIsMinEindkrachtI) {
  // A bedded bar between two clamped nodes, with a hinge at end J and every load kind, self
  // weight too:
  // the chain of bedded pieces reproduces the solver's end forces at both ends.
  ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(5, 1, 0.5);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz, 0.4);
  b.Inklemming(1);
  b.Inklemming(2);
  b.Scharnier(1, 'V', '6');
  b.Bedding(1, 3000, 800);
  b.VerdeeldeLast(1, 1, {1, 4, -3}, {0, -2, 5});
  b.PuntLast(1, 2, {1, 2.0, 9, 0, false});
  b.PuntLast(1, 1, {1, 3.7, -6, 0.1, true});
  ArbitrairLast(b.m, 1, false, {{1, 2}, {3, 2}, {4, -1}});
  b.m.EigenGewichtBerekenen = true;  // enters the bedded planes once, like every other load
  b.m.StEig.SE[0][7] = rho;
  b.m.ZwaartekrachtRichting = 'Z';
  const Resultaten3D r = Bereken(b.m);
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), 50);
  ASSERT_TRUE(v.Geldig);
  const Vec12 F = r.EindKrachtenLokaal(0, 1);
  const TKrachtsverdeling* d[6] = {&v.NormaalKrachtVerdeling, &v.DwarsKrachtYVerdeling, &v.DwarsKrachtZVerdeling,
                                   &v.MomentVerdeling, &v.MomentYVerdeling, &v.MomentZVerdeling};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR((*d[k])[0], -F[static_cast<std::size_t>(k)], 1e-7) << "quantity " << k;
  EXPECT_NEAR(v.MomentYVerdeling[50], 0, 1e-7);  // the hinge at J
  EXPECT_NEAR(v.MomentZVerdeling[50], 0, 1e-7);
}

TEST(Krachtsverdeling3D, StaafZonderLengteIsNietGeldig) {
  ModelBouwer3D b = Balk(true);
  const Resultaten3D r = Bereken(b.m);
  Resultaten3D kapot = r;
  kapot.Geometrie[0].L = 0;
  const Krachtsverdeling3D v = KrachtsverdelingStaaf3D(b.m, kapot, 1, BelastingKeuze3D::Basis(1), 10);
  EXPECT_FALSE(v.Geldig);
  EXPECT_EQ(v.Reden, OngeldigeVerdeling3D::GeenLengte);
}

TEST(Krachtsverdeling3D, VragenBuitenDeResultatenWordenGeweigerd) {
  ModelBouwer3D b = Balk(true);
  const Resultaten3D r = Bereken(b.m);
  EXPECT_THROW(KrachtsverdelingStaaf3D(b.m, r, 2, BelastingKeuze3D::Basis(1), 10), OngeldigeResultaatVraag3D);
  EXPECT_THROW(KrachtsverdelingStaaf3D(b.m, r, 0, BelastingKeuze3D::Basis(1), 10), OngeldigeResultaatVraag3D);
  EXPECT_THROW(KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(2), 10), OngeldigeResultaatVraag3D);
  EXPECT_THROW(KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Combinatie(1), 10), OngeldigeResultaatVraag3D);
  EXPECT_THROW(KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), 0), OngeldigeResultaatVraag3D);
  // A bar added after the calculation: the results no longer describe the model.
  b.Knoop(0, 0, 5);
  b.Staaf(1, 3, E, G, A, It, Iy, Iz);
  EXPECT_THROW(KrachtsverdelingStaaf3D(b.m, r, 1, BelastingKeuze3D::Basis(1), 10), OngeldigeResultaatVraag3D);
}

}  // namespace

}  // namespace krachtsverdeling3d_test
