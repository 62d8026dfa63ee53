// The self weight the bar diagrams put on a 2D bar, against hand values in imperial units.
#include "bardiagrams/staafbelastingen2d.h"

#include <gtest/gtest.h>

#include "support/eigengewichtimperiaal.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staafbelastingen2d_test {

namespace {

using kvtest::ModelBouwer2D;

TEST(StaafBelastingen2D, EigenGewichtInImperialeEenheden) {
  for (const auto& g : kvtest::kImperialeEigenGewichten) {
    SCOPED_TRACE(static_cast<int>(g.e[1]));
    ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(120 / g.inch, 0);
    b.Staaf(n1, n2, 29000, g.A(), 100);
    b.m.Eenheden = g.e;
    b.m.ZwaartekrachtVersnelling = 1;
    b.m.EigenGewichtBerekenen = true;
    b.m.StEig.SE[0][3] = kvtest::kDichtheidImperiaal;
    const EigenGewicht2D q = EigenGewichtPerLengte2D(b.m, 1);
    ExpectRel(q.qI, g.q, 1e-12);
    ExpectRel(q.qJ, g.q, 1e-12);
  }
}

}  // namespace

}  // namespace staafbelastingen2d_test
