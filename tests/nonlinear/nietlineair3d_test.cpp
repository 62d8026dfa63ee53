// The 3D geometric non-linear road against closed forms: the cantilever beam-column of
// Timoshenko & Gere (AISC 360 Commentary benchmark case 2) in both bending planes and
// skew, a beam in pure bending (which iterates on its moments), the drift amplification
// of a sway portal against 1/(1 − 1/αcr), the ultimate-load search of a column, node
// deviations, the failure exits (loads beyond the buckling load, no convergence within 50
// passes), and what the report says ended a search (a column buckling in torsion).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "calculation/nietlineairstatisch3d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "mainwindow/bezwijkregel.h"
#include "numbers/format.h"
#include "report/rapport3d.h"
#include "report/rapportkoppen.h"
#include "reportlines/tweedeordegrens.h"
#include "solver3d/berekening3d.h"
#include "stability/knikfactor3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "support/wegrun.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace nietlineair3d_test {

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// Axially almost rigid, as the closed forms take the members. kN, m.
constexpr double E = 2.1e8, G = 8.1e7, A = 10, It = 1e-4, Iy = 2e-4, Iz = 1e-4;
constexpr double pi2 = std::numbers::pi * std::numbers::pi;

struct Run3D : kvtest::WegRun<NietLineairStatisch3D> {
  explicit Run3D(const Model& m) : WegRun(m, {.uitvoer = "uit.k3u"}) {}
  const Resultaten3D& r() const { return *weg.Resultaten().Statisch3D; }
};

ModelBouwer3D Model3D(int gevallen = 1) {
  ModelBouwer3D b(gevallen);
  b.m.StatischeBerekening3D = true;
  b.m.GeometrischNietLineair3D = true;
  b.m.BasisBelastingTeksten.assign(gevallen + 1, "Case");
  b.m.VermenigvuldigingsfactorNietLineair = 1;
  b.m.AfbreekCriterium = 1e-9;
  return b;
}

/// A cantilever column along Z in 8 members, clamped at its foot; returns the top node.
int Uitkraging(ModelBouwer3D& b, double L) {
  int vorige = b.Knoop(0, 0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= 8; ++i) {
    const int n = b.Knoop(0, 0, L * i / 8);
    b.Staaf(vorige, n, E, G, A, It, Iy, Iz);
    vorige = n;
  }
  return vorige;
}

double Delta(double H, double P, double EI, double L) {
  const double k = std::sqrt(P / EI);
  return H * (std::tan(k * L) - k * L) / (P * k);
}

TEST(NietLineair3D, UitkragendeKolomInBeideVlakkenEnScheef) {
  // Member axes of a vertical column: y = global Y (bending with Iz), z = −global X
  // (bending with Iy). H along X, along Y, and skew at 30°: each component with its own
  // EI and its own ratio P/Pcr.
  constexpr double L = 6, H = 10;
  const double P = 0.5 * pi2 * E * Iz / (4 * L * L);
  const double hoek = std::numbers::pi / 6;
  struct Geval {
    const char* naam;
    double Hx, Hy;
  } gevallen[] = {{"X", H, 0}, {"Y", 0, H}, {"scheef", H * std::cos(hoek), H * std::sin(hoek)}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = Model3D();
    const int top = Uitkraging(b, L);
    b.KnoopLast(1, top, {g.Hx, g.Hy, -P, 0, 0, 0});
    Run3D run(b.m);
    ASSERT_TRUE(run.gelukt);
    const auto u = run.r().Verplaatsing(0, top);
    if (g.Hx != 0) ExpectRel(u[0], Delta(g.Hx, P, E * Iy, L), 2e-4);
    else EXPECT_NEAR(u[0], 0.0, 1e-12);
    if (g.Hy != 0) ExpectRel(u[1], Delta(g.Hy, P, E * Iz, L), 2e-4);
    else EXPECT_NEAR(u[1], 0.0, 1e-12);
    // The normal force settles in the second pass, the end moments a few passes later.
    EXPECT_TRUE(run.weg.Staat().Geconvergeerd);
    EXPECT_LT(run.weg.Staat().IteratieTeller, 10);
  }
}

TEST(NietLineair3D, ZuivereBuigingItereertOpDeMomenten) {
  // A beam in bending alone has a geometric stiffness of its end moments: a second pass
  // is made, which finds the same moments (nothing leaves the plane) and the first-order
  // deflection.
  auto b = Model3D();
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(2, 0, 0), n3 = b.Knoop(4, 0, 0);
  b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.Staaf(n2, n3, E, G, A, It, Iy, Iz);
  b.Oplegging(n1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(n3, {VRIJ, 0, 0, VRIJ, VRIJ, VRIJ});
  b.KnoopLast(1, n2, {0, 0, -20, 0, 0, 0});
  Run3D run(b.m);
  ASSERT_TRUE(run.gelukt);
  EXPECT_EQ(run.weg.Staat().IteratieTeller, 2);
  EXPECT_TRUE(run.weg.Staat().Geconvergeerd);
  ExpectRel(run.r().Verplaatsing(0, n2)[2], -20 * 64 / (48 * E * Iy), 1e-9);
  int regels = 0;
  for (const auto& s : run.shell.VoortgangRegels()) regels += s == "*** Non-linear; iteration no.: 1";
  EXPECT_EQ(regels, 1);
}

TEST(NietLineair3D, PortaalVerplaatsingsVergrotingTegenAlfaCr) {
  // A sway portal (columns 4 m, beam 6 m, clamped feet), vertical loads on the column
  // tops and a small horizontal load: the second-order drift over the first-order one is
  // close to 1/(1 − 1/αcr).
  for (double belasting : {400.0, 1200.0}) {
    SCOPED_TRACE(belasting);
    auto b = Model3D();
    b.m.GeometrischNietLineair3D = false;
    const int v1 = b.Knoop(0, 0, 0), t1 = b.Knoop(0, 0, 4), t2 = b.Knoop(6, 0, 4), v2 = b.Knoop(6, 0, 0);
    constexpr double a = 5.38e-3, iy = 8.36e-5, iz = 6.04e-6, it = 2e-7;
    // Columns and beam in four members each; all bend in the X-Z plane with Iy. The
    // section's warping (an IPE 300's) keeps the columns' torsional buckling load between
    // their nodes above the loads: with It alone (Iw = 0) the Wagner term N·Ip/A passes
    // G·It at 972 kN and the 1200 kN columns twist inside their members, which the
    // factors the program reports find at 0.81 (their elements' twist bubbles carry the
    // twist between the nodes that hold it). The analysis of one element a member below,
    // without bubbles and with the twist held at every node, cannot show that mode: it
    // gives the sway factor alone, as the amplification wants it.
    constexpr double iw = 1.26e-7;
    auto deel = [&](int p, int q, double x0, double z0, double x1, double z1) {
      int vorige = p;
      for (int i = 1; i <= 4; ++i) {
        const int n = i == 4 ? q : b.Knoop(x0 + (x1 - x0) * i / 4, 0, z0 + (z1 - z0) * i / 4);
        const int s = b.Staaf(vorige, n, E, G, a, it, iy, iz);
        b.m.StEig.SE[static_cast<std::size_t>(s - 1)][10] = iw;
        vorige = n;
      }
    };
    deel(v1, t1, 0, 0, 0, 4);
    deel(t1, t2, 0, 4, 6, 4);
    deel(v2, t2, 6, 0, 6, 4);
    b.Inklemming(v1);
    b.Inklemming(v2);
    for (int n = 1; n <= b.m.AantalKnopen; ++n)  // in the X-Z plane only
      for (int c : {1, 3, 5}) b.m.Opleggingen[n][c] = 0;
    b.KnoopLast(1, t1, {1, 0, -belasting, 0, 0, 0});
    b.KnoopLast(1, t2, {0, 0, -belasting, 0, 0, 0});
    OpnameShell shell;
    Resultaten3D lin;
    ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, lin));
    const double alfa = KnikAnalyse3D(b.m, {}, shell).Bepaal(lin, 0).factor;
    ASSERT_GT(alfa, 1.5);
    b.m.GeometrischNietLineair3D = true;
    Run3D run(b.m);
    ASSERT_TRUE(run.gelukt);
    const double vergroting = run.r().Verplaatsing(0, t1)[0] / lin.Verplaatsing(0, t1)[0];
    ExpectRel(vergroting, 1 / (1 - 1 / alfa), 0.03);
  }
}

TEST(NietLineair3D, ZoektochtEindigtOnderDeKniklast) {
  constexpr double L = 5;
  auto b = Model3D();
  const int top = Uitkraging(b, L);
  const double Pcr = pi2 * E * Iz / (4 * L * L);
  b.KnoopLast(1, top, {0, 0.001, -Pcr / 10, 0, 0, 0});
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 5;
  b.m.BovengrensVermenigvuldiger = 15;
  b.m.AfbreekCriterium = 1e-5;
  Run3D run(b.m);
  ASSERT_TRUE(run.gelukt);
  const double factor = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
  EXPECT_LT(factor, 10.0);
  EXPECT_GT(factor, 9.9);
  // The structure is unstable at the lower limit: the warning, no results.
  b.m.OndergrensVermenigvuldiger = 11;
  Run3D onstabiel(b.m);
  EXPECT_FALSE(onstabiel.gelukt);
  ASSERT_FALSE(onstabiel.shell.Berichten().empty());
  EXPECT_EQ(onstabiel.shell.Berichten().back().tekst, "The frame is not stable for the entered lowest multiplication "
                                                      "factor (  11.000); reduce this value and start the "
                                                      "calculation again.");
}

TEST(NietLineair3D, NaBezwijkenWeigerenDeResultaatvensters) {
  // In the ultimate-load search a run that has not settled within its 50 passes stands
  // (here every run: a break-off criterion of 0 is never met), but its displacements are
  // indefinite: the final run's results carry the collapse, the report says so, and the
  // result windows refuse them. A settled run does not.
  constexpr double L = 5;
  const double Pcr = pi2 * E * Iz / (4 * L * L);
  auto b = Model3D();
  const int top = Uitkraging(b, L);
  b.KnoopLast(1, top, {0, 0.001, -Pcr / 10, 0, 0, 0});
  b.m.AfbreekCriterium = 1e-5;
  b.m.VermenigvuldigingsfactorNietLineair = 5;
  Run3D heel(b.m);
  ASSERT_TRUE(heel.gelukt);
  EXPECT_FALSE(heel.r().BezwijkenBereikt);
  EXPECT_FALSE(ResultatenNaBezwijken(b.m, heel.weg.Resultaten()));
  EXPECT_NE(kvtest::LeesBestand(heel.opdracht.UitvoerFile).find(T(2461)), std::string::npos);
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 5;
  b.m.BovengrensVermenigvuldiger = 15;
  b.m.AfbreekCriterium = 0;
  Run3D bezweken(b.m);
  ASSERT_TRUE(bezweken.gelukt);
  EXPECT_FALSE(bezweken.weg.Staat().Geconvergeerd);
  EXPECT_TRUE(bezweken.r().BezwijkenBereikt);
  EXPECT_TRUE(ResultatenNaBezwijken(b.m, bezweken.weg.Resultaten()));
  EXPECT_NE(kvtest::LeesBestand(bezweken.opdracht.UitvoerFile).find(T(1770)), std::string::npos);
}

TEST(NietLineair3D, FoutUitgangen) {
  constexpr double L = 5;
  const double Pcr = pi2 * E * Iz / (4 * L * L);
  {  // Beyond the buckling load: the passes break down, text 5233.
    auto b = Model3D();
    const int top = Uitkraging(b, L);
    b.KnoopLast(1, top, {0, 1, -1.2 * Pcr, 0, 0, 0});
    Run3D run(b.m);
    EXPECT_FALSE(run.gelukt);
    ASSERT_FALSE(run.shell.Berichten().empty());
    EXPECT_EQ(run.shell.Berichten().back().tekst, T(5233));
  }
  {  // No convergence within 50 passes: text 2448, no report.
    auto b = Model3D();
    const int top = Uitkraging(b, L);
    b.KnoopLast(1, top, {0, 1, -0.5 * Pcr, 0, 0, 0});
    b.m.AfbreekCriterium = 0;
    Run3D run(b.m);
    EXPECT_FALSE(run.gelukt);
    EXPECT_EQ(run.weg.Staat().IteratieTeller, 50);
    ASSERT_FALSE(run.shell.Berichten().empty());
    EXPECT_EQ(run.shell.Berichten().back().tekst, T(2448));
  }
}

TEST(NietLineair3D, ImperfectiesAlleenInDeKopie) {
  // A pinned column with its middle node moved sideways by e0: under P alone the
  // deviation grows by about 1/(1 − P/Pcr); the model handed in keeps its coordinates.
  // Iy = Iz: a member leaning out of the vertical turns its section (its local y axis
  // becomes horizontal across the lean), so the deviated column bends with the other I.
  constexpr double L = 6, e0 = 0.01;
  auto b = Model3D();
  int vorige = b.Knoop(0, 0, 0);
  b.Oplegging(vorige, {0, 0, 0, VRIJ, VRIJ, 0});
  for (int i = 1; i <= 8; ++i) {
    const int n = b.Knoop(0, 0, L * i / 8);
    b.Staaf(vorige, n, E, G, A, It, Iz, Iz);
    vorige = n;
  }
  b.Oplegging(vorige, {0, 0, VRIJ, VRIJ, VRIJ, 0});
  b.m.ImperfectieAangegeven = true;
  b.m.Imperfecties.assign(9, {0, 0, 0});
  for (int i = 0; i <= 8; ++i) b.m.Imperfecties[i][1] = e0 * std::sin(std::numbers::pi * i / 8);
  const double Pcr = pi2 * E * Iz / (L * L);
  b.KnoopLast(1, vorige, {0, 0, -0.5 * Pcr, 0, 0, 0});
  Run3D run(b.m);
  ASSERT_TRUE(run.gelukt);
  EXPECT_EQ(b.m.KnoopCoordinaten[4][1], 0.0);
  EXPECT_EQ(run.weg.RekenModel().KnoopCoordinaten[4][1], e0);
  ExpectRel(run.r().Verplaatsing(0, 5)[1], e0 * 0.5 / (1 - 0.5), 0.02);
}

TEST(NietLineair3D, RapportVanHetEneGeval) {
  // Two base cases and a combination; case 2 is calculated at factor 1.5: the report
  // names it with the factor, and holds neither case 1 nor the combination.
  constexpr double L = 5;
  auto b = Model3D(2);
  const int top = Uitkraging(b, L);
  b.KnoopLast(1, top, {1, 0, 0, 0, 0, 0});
  b.KnoopLast(2, top, {0, 1, -100, 0, 0, 0});
  b.Combinatie({1, 2}, {1, 1});
  b.m.NietLineairBasisBelastingGeval = 2;
  b.m.VermenigvuldigingsfactorNietLineair = 1.5;
  Run3D run(b.m);
  ASSERT_TRUE(run.gelukt);
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  EXPECT_NE(rapport.find(T(2451)), std::string::npos);
  EXPECT_NE(rapport.find("Only Base-load no. 2 is calculated."), std::string::npos);
  EXPECT_NE(rapport.find(T(2461)), std::string::npos);
  EXPECT_NE(rapport.find("*** Base load case no. 2"), std::string::npos);
  EXPECT_EQ(rapport.find("*** Base load case no. 1"), std::string::npos);
  EXPECT_EQ(rapport.find(T(3569)), std::string::npos);
  // Case 2 at 1.5 times its loads, to second order.
  ExpectRel(run.r().Verplaatsing(1, top)[1], Delta(1.5, 150, E * Iz, L), 2e-4);
}

}  // namespace

}  // namespace nietlineair3d_test

namespace nietlineair3d_test {

namespace {

TEST(NietLineair3D, ZoektochtZegtWatHaarBeeindigde) {
  // A column whose section hardly resists torsion (It small): it buckles in torsion at
  // P_T = G·It·A/Ip, far below its Euler load, whatever its length. A small torque at the
  // top twists it by θ = f·Mz·L/(G·It·(1 − P/P_T)) at load factor f. The search for the largest factor ends
  // one step below P_T, where the system is no longer positive in a twist (phi-z); the
  // report and the closing lines say so, with the twist at the final factor, instead of a
  // bare factor that reads like a buckling factor. Searched only up to 8 (below P_T), no
  // run breaks down and the lines say that the upper limit ended it.
  constexpr double L = 5, ItKlein = 3e-10, Mz = 1e-6;
  const double PT = G * ItKlein * A / (Iy + Iz);  // 810 kN
  ASSERT_LT(PT, pi2 * E * Iz / (4 * L * L));
  auto b = Model3D();
  int vorige = b.Knoop(0, 0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= 8; ++i) {
    const int n = b.Knoop(0, 0, L * i / 8);
    b.Staaf(vorige, n, E, G, A, ItKlein, Iy, Iz);
    vorige = n;
  }
  const int top = vorige;
  b.KnoopLast(1, top, {0, 0, -PT / 10, 0, 0, Mz});
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 5;
  b.m.BovengrensVermenigvuldiger = 15;
  b.m.AfbreekCriterium = 1e-7;
  Run3D run(b.m);
  ASSERT_TRUE(run.gelukt);
  ASSERT_TRUE(run.r().TweedeOrdeEinde.has_value());
  const TweedeOrdeEinde3D& z = *run.r().TweedeOrdeEinde;
  const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
  EXPECT_EQ(z.factor, f);
  EXPECT_LT(f, 10.0);
  EXPECT_GT(f, 9.99);
  EXPECT_EQ(z.oorzaak, TweedeOrdeEinde3D::Oorzaak::Instabiel);
  EXPECT_GT(z.bezwijkFactor, f);
  EXPECT_GE(z.knoop, 2);
  EXPECT_LE(z.knoop, top);
  EXPECT_EQ(z.richting, 5);  // phi-z: the twist of the column
  // The twist at the final factor, at the top node and at end J of the top member.
  const double theta = f * Mz * L / (G * ItKlein * (1 - f / 10));
  EXPECT_EQ(z.grootste.rotatie.plaats, top);
  EXPECT_EQ(z.grootste.rotatie.component, 5);
  ExpectRel(z.grootste.rotatie.waarde, theta, 1e-4);
  EXPECT_EQ(z.grootste.torsie.plaats, 8);
  EXPECT_EQ(z.grootste.torsie.component, 1);
  ExpectRel(z.grootste.torsie.waarde, theta, 1e-4);
  // The report and the closing lines. P_T lies between the last stable factor and the
  // breakdown, which is the elastic critical state; the twist there is far beyond the
  // range of the theory, so no state is shown.
  EXPECT_LT(f, 10.0 + 1e-9);
  EXPECT_GE(z.bezwijkFactor, 10.0 - 1e-9);
  EXPECT_TRUE(z.elastischeGrens);
  EXPECT_TRUE(z.GeenToestand());
  EXPECT_TRUE(run.r().BezwijkenBereikt);
  const std::vector<std::string> regels = TweedeOrdeEindeRegels3D(run.weg.RekenModel(), z, 20000);
  ASSERT_EQ(regels.size(), 4u);
  EXPECT_EQ(regels[0], T(9531) + StrFixed(f, 0, 5) + T(9533) + StrFixed(z.bezwijkFactor, 0, 5) +
  " the stiffness matrix became singular or not positive at node " +
                           IntToStr(z.knoop) + ", direction phi-z.");
  EXPECT_NE(regels[1].find(T(9540) + StrFixed(theta, 0, 4) + " [rad] (" + StrFixed(theta * 180 / std::numbers::pi, 0, 1) +
                           "°) at node " + IntToStr(top) + ", direction phi-z"),
            std::string::npos)
      << regels[1];
  EXPECT_NE(regels[1].find("; twist of beam 8, end J: "), std::string::npos) << regels[1];
  EXPECT_EQ(regels[2], ElastischeGrensRegel(f, z.bezwijkFactor, 20000));
  EXPECT_EQ(regels[3].rfind(T(6156) + StrFixed(theta, 0, 4) + " [rad]", 0), 0u) << regels[3];
  EXPECT_NE(regels[3].find(" at node " + IntToStr(top) + ", direction phi-z" + T(6157)), std::string::npos) << regels[3];
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  // (The report file holds the degree sign in its own code page: compared up to it.)
  for (const std::string& r : regels) EXPECT_NE(rapport.find(r.substr(0, r.find("°"))), std::string::npos) << r;
  EXPECT_NE(rapport.find(GeenToestandRegel(20000)), std::string::npos);
  EXPECT_EQ(rapport.find(T(rapportkop::Verplaatsingen3D)), std::string::npos);
  EXPECT_EQ(rapport.find(T(9867)), std::string::npos);  // no iteration converged on a state shown
  EXPECT_EQ(run.weg.Resultaten().SlotMelding, regels[0] + "\n" + regels[1] + "\n" + regels[2] + "\n" + regels[3] +
                                                  "\n" + GeenToestandRegel(20000));
  const auto& voortgang = run.shell.VoortgangRegels();
  EXPECT_NE(std::find(voortgang.begin(), voortgang.end(), regels[0]), voortgang.end());

  // Up to 8 only: the upper limit ended the search.
  b.m.BovengrensVermenigvuldiger = 8;
  Run3D onder(b.m);
  ASSERT_TRUE(onder.gelukt);
  ASSERT_TRUE(onder.r().TweedeOrdeEinde.has_value());
  const TweedeOrdeEinde3D& z8 = *onder.r().TweedeOrdeEinde;
  EXPECT_EQ(z8.oorzaak, TweedeOrdeEinde3D::Oorzaak::Geen);
  EXPECT_EQ(TweedeOrdeEindeRegels3D(onder.weg.RekenModel(), z8, 20000)[0],
            T(9531) + StrFixed(onder.weg.RekenModel().VermenigvuldigingsfactorNietLineair, 0, 5) + T(9532));
  // At 8 the twist, 8·Mz·L/(G·It·(1 − 0.8)) = 0.008 rad, lies within the range: the state is shown.
  EXPECT_FALSE(z8.GeenToestand());
  EXPECT_EQ(TweedeOrdeEindeRegels3D(onder.weg.RekenModel(), z8, 20000).size(), 2u);
  EXPECT_NE(kvtest::LeesBestand(onder.opdracht.UitvoerFile).find(T(rapportkop::Verplaatsingen3D)), std::string::npos);
}

}  // namespace

}  // namespace nietlineair3d_test
