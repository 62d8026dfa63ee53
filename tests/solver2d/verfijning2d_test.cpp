// Long chains of short bars: the solve is refined on its factor until the cantilever's tip
// deflection is that of the beam (cubic elements are exact for a node load), on the band
// and on the sparse storage alike; what the refinement cannot mend is estimated.
#include <gtest/gtest.h>

#include <cmath>

#include "core/opnameshell.h"
#include "numerics/lineairstelsel.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

namespace verfijning2d_test {
namespace {

using kvtest::ModelBouwer2D;

/// A cantilever of length L [m] clamped at x = 0, cut into `staven` equal bars, with a
/// transverse node load P [kN] at its tip (base case 1).
Model Uitkraging(int staven, double L, double P, double E, double A, double I) {
  ModelBouwer2D b;
  int vorige = b.Knoop(0, 0);
  b.Inklemming(vorige);
  for (int s = 1; s <= staven; ++s) {
    const int k = b.Knoop(L * s / staven, 0);
    b.Staaf(vorige, k, E, A, I);
    vorige = k;
  }
  b.KnoopLast(1, vorige, 0, P, 0);
  return b.m;
}

struct Keten {
  const char* naam;
  int staven;
  double L, E, I;  // m, kN/m², m⁴
  double tolerantie;
};

TEST(Verfijning2D, TipVanLangeKetenIsDieVanDeBalk) {
  // w = P·L³/(3EI). The 10 m chain of the report gave 2.1e-5, 1.2e-3 and 9.0e-3 of it
  // without refinement. The second set has terms that are exact in binary (a power of
  // two for E, I and the bar length), so only the solve rounds.
  const Keten ketens[] = {
      {"L10_1000", 1000, 10, 2e8, 1e-4, 1e-7},
      {"L10_2000", 2000, 10, 2e8, 1e-4, 1e-7},
      {"L10_4000", 4000, 10, 2e8, 1e-4, 1e-7},
      {"L8_1024_exact", 1024, 8, 268435456.0, 1.0 / 8192, 1e-9},
      {"L8_4096_exact", 4096, 8, 268435456.0, 1.0 / 8192, 1e-9},
  };
  const double P = -10, A = 0.01;
  for (const Keten& k : ketens)
    for (StelselOpslag opslag : {StelselOpslag::Band, StelselOpslag::Ijl}) {
      SCOPED_TRACE(std::string(k.naam) + (opslag == StelselOpslag::Band ? " band" : " sparse"));
      StelselOpties so;
      so.opslag = opslag;
      OpnameShell shell;
      Resultaten2D r;
      ASSERT_TRUE(BerekenConstructie2D(Uitkraging(k.staven, k.L, P, k.E, A, k.I), RekenOpties{}, shell, r, so));
      EXPECT_EQ(r.Opslag, opslag);
      const double w = P * k.L * k.L * k.L / (3 * k.E * k.I);
      const double wt = r.Verplaatsing(0, k.staven + 1)[1];
      ExpectRel(wt, w, k.tolerantie);
    }
}

}  // namespace
}  // namespace verfijning2d_test
