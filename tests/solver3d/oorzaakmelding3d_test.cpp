// A 3D run that gives no results names the cause as the 2D run does: a stiffness contrast
// near the precision of double is ill-conditioned, not an unsolvable frame; a stiffness or
// displacements out of the range of numbers name the member or the load case.
#include <gtest/gtest.h>

#include <string>

#include "core/opnameshell.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace oorzaakmelding3d_test {

namespace {

const double E = 2e8, G = 8e7, A = 0.01, It = 2e-4, I = 1e-4;  // kN/m², m², m⁴

/// Two members along X from node 1 (clamped): the first with E, G; the second with
/// `factor` times those and area `A2`; `P` along −Z at the tip.
Model Uitkrager(double factor, double A2, double P) {
  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  b.Knoop(8, 0, 0);
  b.Staaf(1, 2, E, G, A, It, I, I);
  b.Staaf(2, 3, E * factor, G * factor, A2, It, I, I);
  b.Inklemming(1);
  b.KnoopLast(1, 3, {0, 0, P, 0, 0, 0});
  return b.m;
}

TEST(OorzaakMelding3D, NoemtDeOorzaak) {
  const struct {
    const char* naam;
    Model m;
    std::string begin;
  } gevallen[] = {
      {"contrast", Uitkrager(1e14, A, -10),
       "The structure is ill-conditioned: its stiffness matrix is singular"},
      {"stijfheid", Uitkrager(1e300 / E, 1e10, -10),
       "Arithmetic overflow: the stiffness of bar 2 is not a finite number"},
      {"verplaatsingen", Uitkrager(1e-300 / E, A, -1e10), "Arithmetic overflow"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    OpnameShell shell;
    Resultaten3D r;
    EXPECT_FALSE(BerekenConstructie3D(g.m, RekenOpties{}, shell, r));
    ASSERT_EQ(shell.Teksten().size(), 1u);
    EXPECT_EQ(shell.Teksten()[0].rfind(g.begin, 0), 0u) << shell.Teksten()[0];
  }
}

}  // namespace

}  // namespace oorzaakmelding3d_test
