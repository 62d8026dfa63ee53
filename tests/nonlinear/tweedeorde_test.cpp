// Second-order (geometric non-linear) runs against closed-form beam-column results.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "nietlineairhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace tweedeorde_test {

namespace {

using kvtest::NietLineairModel;
using kvtest::NietLineairRun;
using kvtest::T;

// A steel-like column, axially almost rigid so that the i² = I/A terms stay negligible.
constexpr double E = 2.1e8, A = 10, I = 1e-4, EI = E * I;

TEST(TweedeOrde, UitkragendeKolomTegenGeslotenVorm) {
  // Cantilever column L clamped at its foot, axial P down and lateral H at its top, in 8
  // bars. Top deflection δ = H (tan kL − kL)/(P k), k = √(P/EI) (Timoshenko & Gere 1.11).
  constexpr double L = 6, H = 10;
  const double Pcr = std::numbers::pi * std::numbers::pi * EI / (4 * L * L);
  for (double verhouding : {0.2, 0.5, 0.8}) {
    SCOPED_TRACE(verhouding);
    const double P = verhouding * Pcr;
    auto b = NietLineairModel();
    b.m.GeometrischNietLineair2D = true;
    b.m.AfbreekCriterium = 1e-8;
    int vorige = b.Knoop(0, 0);
    b.Inklemming(vorige);
    for (int i = 1; i <= 8; ++i) {
      const int n = b.Knoop(0, L * i / 8);
      b.Staaf(vorige, n, E, A, I);
      vorige = n;
    }
    b.KnoopLast(1, vorige, H, -P, 0);
    NietLineairRun run(b.m);
    ASSERT_TRUE(run.gelukt);
    const double k = std::sqrt(P / EI);
    const double delta = H * (std::tan(k * L) - k * L) / (P * k);
    ExpectRel(run.r().Verplaatsing(0, vorige)[0], delta, 2e-4);
    // The base moment H·L + P·δ (equilibrium of the deformed column).
    const auto kI = run.r().EindKrachtenLokaal(0, 1);
    ExpectRel(std::fabs(kI.MI), H * L + P * delta, 2e-4);
  }
}

TEST(TweedeOrde, LigKolomMetGelijkmatigeLastVersterking) {
  // Simply supported beam-column (the AISC 360 Commentary benchmark, case 1): uniform w
  // and axial compression P. Closed form with u = (L/2)√(P/EI):
  //   δ_mid = 5wL⁴/(384EI) · 12(2 sec u − 2 − u²)/(5u⁴),  M_mid = wL²/8 · 2(sec u − 1)/u².
  constexpr double L = 8, w = 5;
  const double Pe = std::numbers::pi * std::numbers::pi * EI / (L * L);
  for (double verhouding : {0.3, 0.6}) {
    SCOPED_TRACE(verhouding);
    const double P = verhouding * Pe;
    auto b = NietLineairModel();
    b.m.GeometrischNietLineair2D = true;
    b.m.AfbreekCriterium = 1e-9;
    int vorige = b.Knoop(0, 0);
    b.Scharnier(vorige);
    for (int i = 1; i <= 10; ++i) {
      const int n = b.Knoop(L * i / 10, 0);
      b.Staaf(vorige, n, E, A, I);
      b.Verdeeld(1, i, w, w);
      vorige = n;
    }
    b.Oplegging(vorige, VrijeWaarde, 0, VrijeWaarde);
    b.KnoopLast(1, vorige, -P, 0, 0);
    NietLineairRun run(b.m);
    ASSERT_TRUE(run.gelukt);
    const double u = L / 2 * std::sqrt(P / EI);
    const double delta = 5 * w * std::pow(L, 4) / (384 * EI) * 12 * (2 / std::cos(u) - 2 - u * u) / (5 * std::pow(u, 4));
    const double M = w * L * L / 8 * 2 * (1 / std::cos(u) - 1) / (u * u);
    ExpectRel(run.r().Verplaatsing(0, 6)[1], -delta, 1e-3);
    ExpectRel(std::fabs(run.r().EindKrachtenLokaal(0, 5).MJ), M, 1e-3);
  }
}

TEST(TweedeOrde, ImperfectiesAlleenInDeKopie) {
  // A pinned column with its nodes moved sideways along a half sine of amplitude e0: under
  // P = Pcr/2 alone the deviation grows by e0·(P/Pcr)/(1 − P/Pcr) = e0 at mid-height; the
  // model handed in keeps its coordinates.
  constexpr double L = 6, e0 = 0.01;
  const double Pcr = std::numbers::pi * std::numbers::pi * EI / (L * L);
  auto b = NietLineairModel();
  b.m.GeometrischNietLineair2D = true;
  b.m.AfbreekCriterium = 1e-9;
  int vorige = b.Knoop(0, 0);
  b.Scharnier(vorige);
  for (int i = 1; i <= 8; ++i) {
    const int n = b.Knoop(0, L * i / 8);
    b.Staaf(vorige, n, E, A, I);
    vorige = n;
  }
  b.Oplegging(vorige, 0, VrijeWaarde, VrijeWaarde);
  b.m.ImperfectieAangegeven = true;
  b.m.Imperfecties.assign(9, {0, 0});
  for (int i = 0; i <= 8; ++i) b.m.Imperfecties[i][0] = e0 * std::sin(std::numbers::pi * i / 8);
  b.KnoopLast(1, vorige, 0, -0.5 * Pcr, 0);
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  EXPECT_EQ(b.m.KnoopCoordinaten[4][0], 0.0);
  EXPECT_EQ(run.r().RekenModel->KnoopCoordinaten[4][0], e0);
  ExpectRel(run.r().Verplaatsing(0, 5)[0], e0, 0.02);
}

TEST(TweedeOrde, ZoektochtEindigtOnderDeKniklast) {
  // Cantilever column under its Euler load π²EI/(4L²) times the factor, with a small
  // lateral load: the search breaks down (displacements beyond a quarter of the column's
  // bars, or a system no longer positive) just below factor 1, never above it.
  constexpr double L = 6;
  const double Pcr = std::numbers::pi * std::numbers::pi * EI / (4 * L * L);
  auto b = NietLineairModel();
  b.m.GeometrischNietLineair2D = true;
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 0.5;
  b.m.BovengrensVermenigvuldiger = 1.5;
  int vorige = b.Knoop(0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= 6; ++i) {
    const int n = b.Knoop(0, L * i / 6);
    b.Staaf(vorige, n, E, A, I);
    vorige = n;
  }
  b.KnoopLast(1, vorige, 1e-3 * Pcr, -Pcr, 0);
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  EXPECT_TRUE(run.shell.Berichten().empty());
  const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
  EXPECT_LT(f, 1.0);
  EXPECT_GT(f, 0.95);
}

TEST(TweedeOrde, OnbelastModelStoptNaTweeOplossingen) {
  // Normal forces all below the break-off criterion: converged at the first test, one
  // more pass, two solves in all.
  auto b = NietLineairModel();
  b.m.GeometrischNietLineair2D = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 3);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  EXPECT_EQ(run.staat().IteratieTeller, 2);
  EXPECT_EQ(run.Regels(T(2443)), 2);
  EXPECT_TRUE(run.shell.Berichten().empty());
}

TEST(TweedeOrde, NietGeconvergeerdMeldtTekst9006InElkeTaal) {
  // A criterion of 0 is never met (a change is never below 0): the loop stops at its 25
  // passes, warns once in the run's language and repeats the warning in the report.
  const char* engels =
      "The non-linear calculation has not converged within 25 iterations; the results are "
      "those of the last iteration.";
  for (int taal : {10000, 20000, 30000}) {
    SCOPED_TRACE(taal);
    auto b = NietLineairModel();
    b.m.GeometrischNietLineair2D = true;
    b.m.AfbreekCriterium = 0;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 3);
    b.Staaf(n1, n2, E, A, I);
    b.Inklemming(n1);
    b.KnoopLast(1, n2, 1, -10, 0);
    NietLineairRun run(b.m, taal);
    ASSERT_TRUE(run.gelukt);
    EXPECT_EQ(run.staat().IteratieTeller, 25);
    const std::string tekst = TResourceLocalizer::Tekst(taal, 9006);
    ASSERT_FALSE(tekst.empty());  // Dutch and German fall back to English while unknown
    ASSERT_EQ(run.shell.Teksten().size(), 1u);
    EXPECT_EQ(run.shell.Teksten()[0], tekst);
    EXPECT_NE(kvtest::LeesBestand(run.opdracht.UitvoerFile).find(tekst), std::string::npos);
  }
  EXPECT_EQ(TResourceLocalizer::Tekst(20000, 9006), engels);
}

TEST(TweedeOrde, BovenDeKniklastInstabielMetMelding2403) {
  // Above the buckling load of the cantilever the iterated system stops being positive:
  // texts 2403 with the factor and the base case; no results.
  constexpr double L = 6;
  const double Pcr = std::numbers::pi * std::numbers::pi * EI / (4 * L * L);
  auto b = NietLineairModel();
  b.m.GeometrischNietLineair2D = true;
  b.m.VermenigvuldigingsfactorNietLineair = 2;
  int vorige = b.Knoop(0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= 4; ++i) {
    const int n = b.Knoop(0, L * i / 4);
    b.Staaf(vorige, n, E, A, I);
    vorige = n;
  }
  b.KnoopLast(1, vorige, 1, -0.8 * Pcr, 0);
  NietLineairRun run(b.m);
  EXPECT_FALSE(run.gelukt);
  ASSERT_EQ(run.shell.Teksten().size(), 1u);
  EXPECT_EQ(run.shell.Teksten()[0], T(2403) + " (" + T(3865) + " <    2.0000); " + T(5239) + "1");
}

}  // namespace

}  // namespace tweedeorde_test
