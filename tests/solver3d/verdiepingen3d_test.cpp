// A frame of three storeys made by copying its floor plane by plane (draw3d's plane copy)
// calculates: 10 kN down at each top corner gives each of the four clamped feet 10 kN by
// symmetry, 40 kN in all. A copied bar that joined the wrong nodes would leave a floor
// loose (no solution) or break the symmetry.
#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "model/model.h"
#include "solver3d/berekening3d.h"
#include "support/testhulp.h"
#include "support/verdiepingen3d.h"

namespace verdiepingen3d_test {
namespace {

TEST(Verdiepingen3D, GekopieerdeVloerenWordenBerekend) {
  int kopieen[2][2] = {};
  Model m = kvtest3d::DrieVerdiepingen(kopieen);
  for (const auto& k : kopieen) {
    EXPECT_EQ(k[0], 4);  // nodes
    EXPECT_EQ(k[1], 4);  // beams
  }
  ASSERT_EQ(m.AantalKnopen, 16);
  ASSERT_EQ(m.AantalStaven, 24);
  for (int k = 13; k <= 16; ++k) m.KnoopBelastingen[0][static_cast<std::size_t>(6 * (k - 1) + 2)] = -10;
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(m, {}, shell, r)) << ::testing::PrintToString(shell.Teksten());
  double som = 0;
  for (int k = 1; k <= 4; ++k) {
    ExpectRel(r.OplegReactie(0, k)[2], 10.0, 1e-9);
    som += r.OplegReactie(0, k)[2];
  }
  ExpectRel(som, 40.0, 1e-12);
}

}  // namespace
}  // namespace verdiepingen3d_test
