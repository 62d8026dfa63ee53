#include "input2d/liggerwizard.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/opnameshell.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace liggerwizard_test {

namespace {

constexpr double E = 2e8, A = 0.01, I = 1e-4, EI = E * I;  // kN/m², m², m⁴

// Every bar of a built beam gets a section.
void Doorsneden(Model& m) {
  if (static_cast<int>(m.StEig.SE.size()) < m.AantalStaven) m.StEig.SE.resize(static_cast<std::size_t>(m.AantalStaven));
  for (int b = 0; b < m.AantalStaven; ++b) {
    m.StEig.SE[b].assign(12, 0.0);
    m.StEig.SE[b][0] = E, m.StEig.SE[b][1] = A, m.StEig.SE[b][2] = I;
  }
}

Resultaten2D Reken(const Model& m) {
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2D(m, {}, shell, r)) << (shell.Berichten().empty() ? "" : shell.Berichten().front().tekst);
  return r;
}

TEST(DoorgaandeLiggerWizard, GeometrieEnOpleggingen) {
  kvtest::ModelBouwer2D b;
  BouwDoorgaandeLigger(b.m, {4, 6, 4});
  ASSERT_EQ(b.m.AantalKnopen, 4);
  ASSERT_EQ(b.m.AantalStaven, 3);
  const double x[] = {0, 4, 10, 14};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(b.m.KnoopCoordinaten[k - 1], (std::vector<double>{x[k - 1], 0})) << k;
    EXPECT_EQ(b.m.Opleggingen[k], (std::vector<double>{k == 1 ? 0 : VrijeWaarde, 0, VrijeWaarde})) << k;
  }
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(b.m.StaafKnopen[s - 1], (std::array<int, 2>{s, s + 1}));
  // A rebuild with fewer spans: the counts and the tables follow.
  BouwDoorgaandeLigger(b.m, {5});
  EXPECT_EQ(b.m.AantalKnopen, 2);
  EXPECT_EQ(b.m.AantalStaven, 1);
  EXPECT_EQ(b.m.Opleggingen.size(), 3u);
  EXPECT_EQ(b.m.KnoopCoordinaten[1][0], 5);
}

TEST(DoorgaandeLiggerWizard, TweeEnDrieVeldenBerekend) {
  // Equal spans L under q (three-moment equation): two spans R = 3qL/8, 10qL/8, 3qL/8 and
  // M = −qL²/8 over the middle support; three spans 0.4qL at the ends, 1.1qL inside.
  const double q = 10, L = 4;
  struct Geval { int velden; std::vector<double> R; };
  const Geval gevallen[] = {{2, {15, 50, 15}}, {3, {0.4 * q * L, 1.1 * q * L, 1.1 * q * L, 0.4 * q * L}}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.velden);
    kvtest::ModelBouwer2D b;
    b.m.StatischeBerekening = true;
    BouwDoorgaandeLigger(b.m, std::vector<double>(static_cast<std::size_t>(g.velden), L));
    Doorsneden(b.m);
    for (int s = 1; s <= g.velden; ++s) b.Verdeeld(1, s, q, q);
    const Resultaten2D r = Reken(b.m);
    for (int k = 1; k <= g.velden + 1; ++k) ExpectRel(r.OplegReactie(0, k)[1], g.R[k - 1], 1e-9);
    if (g.velden == 2) ExpectRel(r.EindKrachtenLokaal(0, 1).MJ, -20, 1e-9);  // hogging qL²/8
  }
}

TEST(VerendeLiggerWizard, LangeLiggerOnderPuntLast) {
  // Two spans of 6 m on k = 3.2·10⁵ kN/m², EI = 2·10⁴ kN·m²: λ = (k/4EI)^¼ = √2 1/m,
  // λL = 17 (a long beam). P at the middle: w = Pλ/2k, M = P/4λ (Hetényi).
  const double k = 3.2e5, P = 100;
  kvtest::ModelBouwer2D b;
  b.m.StatischeBerekening = true;
  BouwVerendeLigger(b.m, {{6, 6}, {k, k}});
  ASSERT_EQ(b.m.AantalBeddingStaven, 2);
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr, (std::vector<int>{1, 2}));
  EXPECT_EQ(b.m.Opleggingen[1], (std::vector<double>{0, VrijeWaarde, VrijeWaarde}));
  EXPECT_EQ(b.m.Opleggingen[2], std::vector<double>(3, VrijeWaarde));
  Doorsneden(b.m);
  b.KnoopLast(1, 2, 0, -P, 0);
  const double lambda = std::pow(k / (4 * EI), 0.25);
  const Resultaten2D r = Reken(b.m);
  ExpectRel(r.Verplaatsing(0, 2)[1], -P * lambda / (2 * k), 5e-3);
  ExpectRel(std::fabs(r.EindKrachtenLokaal(0, 1).MJ), P / (4 * lambda), 5e-3);
}

TEST(LiggerWizard, OKWeigertLengteOfStijfheidNietBovenNul) {
  constexpr int EN = 20000;
  struct Geval { const char* naam; Overspanningen o; int richting; std::string fout; };
  const Geval gevallen[] = {
      {"goed", {{4, 5}, {1, 1}}, 0, ""},
      {"lengte_2", {{4, 0}, {}}, 0, "The length of span 2 has to be larger than zero."},
      {"negatief_y", {{-1}, {}}, 371, "Y-direction: The length of span 1 has to be larger than zero."},
      {"stijfheid_3", {{1, 1, 1}, {1, 1, 0}}, 0, "The spring stiffness of span 3 has to be larger than zero."},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(OverspanningFout(g.o, EN, g.richting), g.fout) << g.naam;
}

}  // namespace

}  // namespace liggerwizard_test
