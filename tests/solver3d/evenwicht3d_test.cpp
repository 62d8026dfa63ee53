// The equilibrium check of a 3D run refuses computations that went wrong, never a sound
// structure: a determinate member moved as a rigid body by a settlement alone gives its
// exact answer.
#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

namespace evenwicht3d_test {

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

TEST(Evenwicht3D, ZettingDraaitStatischBepaaldeStaafAlsStarLichaam) {
  // A member of 6 m along X on a pin (translations held, torsion held) and a roller
  // (Y and Z held) that settles 10 mm along Z, no loads: the member turns about Y as a
  // rigid body, uz = −0.01·x/6, φy = +0.01/6 (right-handed), and carries nothing.
  ModelBouwer3D b;
  const double L = 6, d = -0.01;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(L, 0, 0);
  b.Staaf(n1, n2, 2.1e8, 8.1e7, 0.01, 1e-6, 2e-5, 1e-5);
  b.Oplegging(n1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(n2, {VRIJ, 0, d, VRIJ, VRIJ, VRIJ});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r)) << ::testing::PrintToString(shell.Teksten());
  EXPECT_TRUE(shell.Teksten().empty());
  for (int n : {n1, n2}) ExpectRel(r.Verplaatsing(0, n)[4], -d / L, 1e-12);
  ExpectRel(r.Verplaatsing(0, n2)[2], d, 1e-15);
  EXPECT_NEAR(r.Verplaatsing(0, n2)[0], 0, 1e-15);
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(r.StaafKrachten[0][k], 0, 1e-9) << k;
}

}  // namespace

}  // namespace evenwicht3d_test
