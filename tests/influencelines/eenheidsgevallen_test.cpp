// The unit cases of an influence-line run are jumps of 1 across a cut, not loads: their
// displacements are ordinates and never give the warning of extreme displacements.
#include <gtest/gtest.h>

#include <cmath>

#include "core/opnameshell.h"
#include "influencelines/invloedslijnmodel2d.h"
#include "solver2d/koppelingen2d.h"
#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace eenheidsgevallen_test {

namespace {

using kvtest::ModelBouwer2D;

TEST(Eenheidsgevallen, GeenWaarschuwingVoorDeEenheidssprongen) {
  // A cantilever of 4 m with an influence line 1 m from its clamp: the unit rotation jump
  // turns the 3 m beyond the cut by 1 rad, its tip moves 3 m, far beyond a quarter of the
  // cantilever; the unit cases stay silent.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0);
  b.Staaf(n1, n2, 2e8, 0.01, 1e-4);
  b.Inklemming(n1);
  b.m.Invloedslijnen.StaafNr = {0, 1};
  b.m.Invloedslijnen.Plaats = {0, 1.0};
  b.m.AantalInvloedslijnen = 1;
  const InvloedslijnModel2D im = VoegInvloedslijnKnopenToe(b.m);
  OpnameShell shell;
  Resultaten2D r;
  ASSERT_TRUE(BerekenConstructie2DMetKoppelingen(im.uitgebreid, RekenOpties{}, shell, r));
  EXPECT_TRUE(shell.Teksten().empty()) << ::testing::PrintToString(shell.Teksten());
  EXPECT_FALSE(r.ExtremeVerplaatsingen);
  // The rotation case (third of the line) moves the tip by the 3 m beyond the cut.
  EXPECT_NEAR(std::abs(r.Verplaatsing(2, n2)[1]), 3.0, 1e-9);
}

}  // namespace

}  // namespace eenheidsgevallen_test
