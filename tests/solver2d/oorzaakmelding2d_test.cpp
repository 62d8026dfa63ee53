// A 2D run that gives no results names the cause: a structure that is singular in double
// precision although it holds (a very long chain of short bars, a stiffness contrast near
// the precision of double) is ill-conditioned, not an unstable frame; a stiffness or
// displacements out of the range of numbers name the bar or the load case. Mechanisms keep
// text 2407 (berekening2d_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/opnameshell.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace oorzaakmelding2d_test {

namespace {

using kvtest::ModelBouwer2D;

const double E = 2e8, A = 0.01, I = 1e-4;  // kN/m², m², m⁴

/// The one message of a run that must fail.
std::string Melding(const Model& m, bool hernummeren = true) {
  RekenOpties o;
  o.KnoopHernummeringGewenst = hernummeren;
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_FALSE(BerekenConstructie2D(m, o, shell, r));
  EXPECT_TRUE(r.KnoopVerplaatsingen.empty());
  EXPECT_EQ(shell.Teksten().size(), 1u);
  return shell.Teksten().empty() ? std::string() : shell.Teksten()[0];
}

/// A cantilever of bars (length, E) along X from node 1 (clamped), P down at its tip.
ModelBouwer2D Uitkrager(const std::vector<std::pair<double, double>>& staven, double P) {
  ModelBouwer2D b;
  double x = 0;
  int vorige = b.Knoop(x, 0);
  b.Inklemming(vorige);
  for (const auto& [lengte, e] : staven) {
    const int n = b.Knoop(x += lengte, 0);
    b.Staaf(vorige, n, e, A, I);
    vorige = n;
  }
  b.KnoopLast(1, vorige, 0, P, 0);
  return b;
}

TEST(OorzaakMelding2D, LangeFijneKettingIsSlechtGeconditioneerd) {
  // 20000 bars of 10 mm clamped at one end: the tip's transverse stiffness 12EI/(nl)³ is
  // 1/n³ = 1.25e-13 of its diagonal term, below what double precision resolves in this
  // chain, yet the cantilever holds. Numbered from the clamp to the tip, the tip comes last.
  const ModelBouwer2D b = Uitkrager(std::vector<std::pair<double, double>>(20000, {0.01, E}), -1);
  const std::string melding = Melding(b.m, false);
  EXPECT_EQ(melding.rfind("The structure is ill-conditioned", 0), 0u) << melding;
}

TEST(OorzaakMelding2D, StijfheidsContrastBijDeGrensVanDePrecisieIsSlechtGeconditioneerd) {
  // A cantilever of a bar and a bar 1e14 times as stiff beyond it: the tip rests on the
  // first bar alone, at 1e-14 of the stiff bar's diagonal terms.
  const ModelBouwer2D b = Uitkrager({{4, E}, {4, E * 1e14}}, -10);
  const std::string melding = Melding(b.m);
  EXPECT_EQ(melding.rfind("The structure is ill-conditioned: its stiffness matrix is singular", 0), 0u)
      << melding;
  EXPECT_NE(melding.find("Node 3"), std::string::npos) << melding;
}

TEST(OorzaakMelding2D, OverloopNoemtDeInvoerBuitenBereik) {
  const struct {
    const char* naam;
    ModelBouwer2D b;
    std::string melding;
  } gevallen[] = {
      // E·A = 1e300 · 1e10 is not a number any more: bar 2 is named.
      {"stijfheid", [] {
         ModelBouwer2D b = Uitkrager({{4, E}, {4, 1e300}}, -10);
         b.m.StEig.SE[1][1] = 1e10;
         return b;
       }(),
       "Arithmetic overflow: the stiffness of bar 2 is not a finite number; its E-modulus, section "
       "values or length are out of range."},
      // A stiffness near the bottom of the range under an ordinary load: the displacements
      // pass the top of the range.
      {"verplaatsingen", Uitkrager({{4, 1e-300}}, -1e10),
       "Arithmetic overflow: the displacements of load case 1 are not finite numbers; its loads "
       "(the largest at node 2) are out of range for the stiffness of the structure."},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(Melding(g.b.m), g.melding);
  }
}

}  // namespace

}  // namespace oorzaakmelding2d_test
