// Long chains of short members in space: the refined solve gives the cantilever's tip
// deflection of the beam in both bending planes, on the band and on the sparse storage.
#include <gtest/gtest.h>

#include <cmath>

#include "core/opnameshell.h"
#include "numerics/lineairstelsel.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

namespace verfijning3d_test {
namespace {

using kvtest3d::ModelBouwer3D;

// kN and m.
constexpr double E = 2.1e8, G = 8.1e7, A = 5.38e-3, It = 2.0e-7, Iy = 8.36e-5, Iz = 6.04e-6;

TEST(Verfijning3D, TipVanLangeKetenIsDieVanDeBalk) {
  // A 10 m cantilever along X in `staven` members, Py and Pz at its tip (base cases 1, 2):
  // w = P·L³/(3EI) about the member's z and y axes.
  const double L = 10, P = 10;
  for (int staven : {1000, 2000, 4000})
    for (StelselOpslag opslag : {StelselOpslag::Band, StelselOpslag::Ijl}) {
      SCOPED_TRACE(std::to_string(staven) + (opslag == StelselOpslag::Band ? " band" : " sparse"));
      ModelBouwer3D b(2);
      int vorige = b.Knoop(0, 0, 0);
      b.Inklemming(vorige);
      for (int s = 1; s <= staven; ++s) {
        const int k = b.Knoop(L * s / staven, 0, 0);
        b.Staaf(vorige, k, E, G, A, It, Iy, Iz);
        vorige = k;
      }
      b.KnoopLast(1, vorige, {0, P, 0, 0, 0, 0});
      b.KnoopLast(2, vorige, {0, 0, P, 0, 0, 0});
      StelselOpties so;
      so.opslag = opslag;
      OpnameShell shell;
      Resultaten3D r;
      ASSERT_TRUE(BerekenConstructie3D(b.m, RekenOpties{}, shell, r, so));
      EXPECT_EQ(r.Opslag, opslag);
      const double wy = P * L * L * L / (3 * E * Iz), wz = P * L * L * L / (3 * E * Iy);
      ExpectRel(r.Verplaatsing(0, vorige)[1], wy, 1e-7);
      ExpectRel(r.Verplaatsing(1, vorige)[2], wz, 1e-7);
    }
}

}  // namespace
}  // namespace verfijning3d_test
