// The 3D node table without a window: coincidence within the tolerances and the refusal of
// a bar end above the node count.

#include "input3d/knopentabel3d.h"

#include <gtest/gtest.h>

#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace knopentabel3d_test {

namespace {

TEST(Knopentabel3D, SamenvallendBinnenDeTolerantiePerAs) {
  struct Geval {
    const char* naam;
    std::vector<std::array<double, 3>> knopen;
    std::vector<std::pair<int, int>> paren;
  };
  // Tolerance per axis = extent / 1000: X extent 10 gives 0.01.
  const Geval gevallen[] = {
      {"binnen_tolerantie", {{0, 0, 0}, {10, 5, 2}, {10.009, 5, 2}}, {{2, 3}}},
      {"net_buiten_tolerantie", {{0, 0, 0}, {10, 5, 2}, {10.011, 5, 2}}, {}},
      // All nodes in a plane parallel to YZ: tX = 0, so only equal X coincide.
      {"vlak_YZ_gelijke_X", {{3, 0, 0}, {3, 8, 4}, {3, 8.004, 4.001}}, {{2, 3}}},
      {"twee_paren", {{0, 0, 0}, {0, 0, 0}, {6, 6, 6}, {6, 6, 6}}, {{1, 2}, {3, 4}}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kvtest3d::ModelBouwer3D b;
    for (const auto& c : g.knopen) b.Knoop(c[0], c[1], c[2]);
    EXPECT_EQ(Samenvallende3DKnopen(b.m), g.paren);
  }
}

TEST(Knopentabel3D, StaafEindBovenHetAantalKnopenWordtGeweigerd) {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(1, 0, 0);
  b.Knoop(1, 1, 0);
  b.Staaf(1, 2, 1, 1, 1, 1, 1, 1);
  b.Staaf(2, 3, 1, 1, 1, 1, 1, 1);
  EXPECT_FALSE(StaafEindBovenAantal(b.m, 20000).has_value());
  b.m.StaafKnopen[1] = {2, 5};
  const auto fout = StaafEindBovenAantal(b.m, 20000);
  ASSERT_TRUE(fout.has_value());
  EXPECT_EQ(fout->first, 2);
  EXPECT_EQ(fout->second, "At beam   2: Node number smaller than zero or larger than the total number of nodes "
                          "available has been entered (<= 3)");
  // The bar end is reported, never moved to the last node.
  EXPECT_EQ(b.m.StaafKnopen[1][1], 5);
}

}  // namespace

}  // namespace knopentabel3d_test
