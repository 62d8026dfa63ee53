// The equilibrium check of a 2D run refuses computations that went wrong, never a sound
// structure: a determinate beam moved as a rigid body by a settlement alone, and long
// chains of short bars, give their exact answers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/opnameshell.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

namespace evenwicht2d_test {

namespace {

using kvtest::ModelBouwer2D;

const double E = 2e8, A = 0.01, I = 1e-4;  // kN/m², m², m⁴

TEST(Evenwicht2D, ZettingDraaitStatischBepaaldeLiggerAlsStarLichaam) {
  // Pin at node 1, roller at node 2 (L = 6 m) that settles 10 mm, no loads: the beam turns
  // as a rigid body by −0.01/6 rad and carries nothing.
  ModelBouwer2D b;
  const double L = 6, d = -0.01;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, d, VrijeWaarde);
  OpnameShell shell;
  Resultaten2D r;
  ASSERT_TRUE(BerekenConstructie2D(b.m, RekenOpties{}, shell, r)) << ::testing::PrintToString(shell.Teksten());
  EXPECT_TRUE(shell.Teksten().empty());
  ExpectRel(r.Verplaatsing(0, n1)[2], d / L, 1e-12);
  ExpectRel(r.Verplaatsing(0, n2)[2], d / L, 1e-12);
  ExpectRel(r.Verplaatsing(0, n2)[1], d, 1e-15);
  const EindKrachten2D k = r.EindKrachtenLokaal(0, 1);
  for (double f : {k.NI, k.VI, k.MI, k.NJ, k.VJ, k.MJ}) EXPECT_NEAR(f, 0, 1e-9);
}

TEST(Evenwicht2D, LangeKettingVanKorteStavenGeeftDeExacteDoorbuiging) {
  // A 10 m cantilever of n equal bars, P down at its tip: w = PL³/3EI, φ = PL²/2EI (cubic
  // bars are exact at the nodes), root moment −P·L. The tip moves many bar lengths but a
  // small part of the structure: no warning 2447 either. The tolerance is what double
  // precision resolves in a chain this long (its condition grows with n).
  const double L = 10, P = -10;
  const struct {
    int n;
    double tol;
  } gevallen[] = {{100, 1e-7}, {1000, 1e-4}, {2000, 1e-4}, {4000, 2e-3}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.n);
    for (bool hernummeren : {false, true}) {
      SCOPED_TRACE(hernummeren);
      ModelBouwer2D b;
      int vorige = b.Knoop(0, 0);
      b.Inklemming(vorige);
      for (int i = 1; i <= g.n; ++i) {
        const int k = b.Knoop(L * i / g.n, 0);
        b.Staaf(vorige, k, E, A, I);
        vorige = k;
      }
      b.KnoopLast(1, vorige, 0, P, 0);
      RekenOpties o;
      o.KnoopHernummeringGewenst = hernummeren;
      OpnameShell shell;
      Resultaten2D r;
      ASSERT_TRUE(BerekenConstructie2D(b.m, o, shell, r)) << ::testing::PrintToString(shell.Teksten());
      EXPECT_TRUE(shell.Teksten().empty()) << ::testing::PrintToString(shell.Teksten());
      EXPECT_FALSE(r.ExtremeVerplaatsingen);
      ExpectRel(r.Verplaatsing(0, vorige)[1], P * L * L * L / (3 * E * I), g.tol);
      ExpectRel(r.Verplaatsing(0, vorige)[2], P * L * L / (2 * E * I), g.tol);
      ExpectRel(r.EindKrachtenLokaal(0, 1).MI, -P * L, g.tol);
    }
  }
}

}  // namespace

}  // namespace evenwicht2d_test
