// The report of a second-order run says what its iteration did: a portal of one bar per
// member (columns 4 m clamped at their feet, beam 6 m), two vertical loads at the top
// corners near a sixth of the sway buckling load and a sideways load, calculated
// geometrically non-linear in the plane and in space. The output report and the numeric
// report give the iterations the solver really took (one progress line per solve), the
// relative break-off error and the largest relative change that the last convergence
// test weighed: with the break-off error just above that change the run stops at the same
// solve, just below it the run goes on. A run that does not converge within its limit
// (a break-off error of 0) says so, and not that it converged.
#include <gtest/gtest.h>

#include <string>

#include "calculation/nietlineairstatisch3d.h"
#include "nietlineairhulp.h"
#include "numbers/format.h"
#include "results2d/numeriekrapport2d.h"
#include "support/modelbouwer3d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace iteratieverslag_test {

namespace {

using kvtest::NietLineairModel;
using kvtest::NietLineairRun;
using kvtest::T;

constexpr double E = 2.1e8, G = 8.1e7, A = 0.01, It = 1e-6, Iy = 1e-4, Iz = 1e-4;  // kN, m
constexpr double P = 500, H = 10;

/// A relative value as the report writes it.
std::string Relatief(double x) { return FloatToStrF(x, FloatFormat::Exponent, 3, 2); }

Model Portaal2D(double criterium) {
  auto b = NietLineairModel();
  b.m.GeometrischNietLineair2D = true;
  b.m.AfbreekCriterium = criterium;
  b.Knoop(0, 0), b.Knoop(0, 4), b.Knoop(6, 4), b.Knoop(6, 0);
  b.Inklemming(1), b.Inklemming(4);
  b.Staaf(1, 2, E, A, Iy), b.Staaf(2, 3, E, A, Iy), b.Staaf(3, 4, E, A, Iy);
  b.KnoopLast(1, 2, H, -P, 0);
  b.KnoopLast(1, 3, 0, -P, 0);
  return b.m;
}

struct Run3D : kvtest::WegRun<NietLineairStatisch3D> {
  explicit Run3D(const Model& m) : WegRun(m, {.uitvoer = "uit.k3u"}) {}
  const Resultaten3D& r() const { return *weg.Resultaten().Statisch3D; }
  /// The solves: one progress line each (text 2443 and its number).
  int Passen() const {
    int n = 0;
    for (const auto& s : shell.VoortgangRegels()) n += s.rfind(T(2443), 0) == 0;
    return n;
  }
};

Model Portaal3D(double criterium) {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.GeometrischNietLineair3D = true;
  b.m.BasisBelastingTeksten.assign(2, "Case");
  b.m.VermenigvuldigingsfactorNietLineair = 1;
  b.m.AfbreekCriterium = criterium;
  b.Knoop(0, 0, 0), b.Knoop(0, 0, 4), b.Knoop(6, 0, 4), b.Knoop(6, 0, 0);
  b.Inklemming(1), b.Inklemming(4);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz), b.Staaf(2, 3, E, G, A, It, Iy, Iz), b.Staaf(3, 4, E, G, A, It, Iy, Iz);
  b.KnoopLast(1, 2, {H, 0, -P, 0, 0, 0});
  b.KnoopLast(1, 3, {0, 0, -P, 0, 0, 0});
  return b.m;
}

TEST(IteratieVerslag, PortaalInHetVlak) {
  constexpr double c = 1e-6;
  NietLineairRun run(Portaal2D(c));
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  const int passen = run.Regels(T(2443));
  const IteratieVerslag& v = run.r().Iteratie;
  EXPECT_EQ(v.iteraties, passen);
  EXPECT_EQ(v.grootheid, IteratieVerslag::Grootheid::Normaalkrachten);
  EXPECT_TRUE(v.geconvergeerd);
  ASSERT_GE(passen, 3);
  ASSERT_GT(v.verandering, 0);
  ASSERT_LT(v.verandering, c);
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  for (const std::string& regel : {T(2488) + std::to_string(passen), T(3880) + ": 1.00E-06",
                                   T(9864) + Relatief(v.verandering), T(9867)})
    EXPECT_NE(rapport.find(regel), std::string::npos) << regel;
  // The numeric report of the run says the same.
  Instellingen plat;
  plat.RTFUitvoer = false;
  NumeriekeUitvoerKeuze2D keuze;
  keuze.BasisBelastingenUitvoeren = true;
  keuze.UitvoerBasisBelastingen = {1};
  keuze.UitvoerStaven = {1};
  const std::string numeriek =
      UitvoerStaven2DTekst(run.weg.RekenModel(), run.r(), plat, keuze, "portaal.kvi", "2026-01-01 12:00:00");
  EXPECT_NE(numeriek.find(T(2488) + std::to_string(passen) + "\r\n"), std::string::npos);
  EXPECT_NE(numeriek.find(T(9864) + Relatief(v.verandering)), std::string::npos);
  // The change is the one the run stopped at.
  EXPECT_EQ(NietLineairRun(Portaal2D(v.verandering * 1.001)).r().Iteratie.iteraties, passen);
  EXPECT_GT(NietLineairRun(Portaal2D(v.verandering * 0.999)).r().Iteratie.iteraties, passen);
}

TEST(IteratieVerslag, PortaalInHetVlakDatNietConvergeert) {
  NietLineairRun run(Portaal2D(0));
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  EXPECT_EQ(run.Regels(T(2443)), kMaxPassenA);
  EXPECT_FALSE(run.r().Iteratie.geconvergeerd);
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  EXPECT_NE(rapport.find(T(2488) + std::to_string(kMaxPassenA)), std::string::npos);
  EXPECT_NE(rapport.find(NietGeconvergeerdTekst(20000)), std::string::npos);
  EXPECT_EQ(rapport.find(T(9867)), std::string::npos);
}

TEST(IteratieVerslag, PortaalInDeRuimte) {
  constexpr double c = 1e-6;
  Run3D run(Portaal3D(c));
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  const int passen = run.Passen();
  const IteratieVerslag& v = run.r().Iteratie;
  EXPECT_EQ(v.iteraties, passen);
  EXPECT_EQ(v.iteraties, run.weg.Staat().IteratieTeller);
  EXPECT_EQ(v.grootheid, IteratieVerslag::Grootheid::Staafkrachten);
  EXPECT_TRUE(v.geconvergeerd);
  ASSERT_GE(passen, 3);
  ASSERT_GT(v.verandering, 0);
  ASSERT_LT(v.verandering, c);
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  for (const std::string& regel : {T(2488) + std::to_string(passen), T(3880) + ": 1.00E-06",
                                   T(9865) + Relatief(v.verandering), T(9867)})
    EXPECT_NE(rapport.find(regel), std::string::npos) << regel;
  EXPECT_EQ(rapport.find(T(9868)), std::string::npos);
  EXPECT_EQ(Run3D(Portaal3D(v.verandering * 1.001)).r().Iteratie.iteraties, passen);
  EXPECT_GT(Run3D(Portaal3D(v.verandering * 0.999)).r().Iteratie.iteraties, passen);
}

}  // namespace

}  // namespace iteratieverslag_test
