// The chain of bars of a combination beam: walked by its connections from an end bar,
// whatever the bar numbers (a straight chain, an inclined one entered from the top down,
// a bent one numbered out of order), stopped by a bar outside the chain and by a branch,
// and marked when a bar runs against its neighbours.
#include "bardiagrams/staafketen.h"

#include <gtest/gtest.h>

// A namespace of its own: the test program compiles several test files as one.
namespace staafketen_test {

namespace {

using Knopen = std::vector<std::array<int, 2>>;
auto Allen = [](int) { return true; };

TEST(StaafKeten, VolgordeLangsDeVerbindingen) {
  struct Geval {
    const char* naam;
    Knopen knopen;
    int staaf;
    std::vector<int> verwacht;
  };
  const Geval gevallen[] = {
      // 1→2→3→4 numbered along the beam.
      {"recht", {{1, 2}, {2, 3}, {3, 4}}, 2, {1, 2, 3}},
      // An inclined beam whose bars were entered from the upper end down: bar 1 is the
      // last of the beam, bar 3 the first.
      {"schuin omgekeerd ingevoerd", {{3, 4}, {2, 3}, {1, 2}}, 1, {3, 2, 1}},
      // A bent chain 5→6→7→8 with the bars numbered 2, 3, 1 along it.
      {"geknikt", {{7, 8}, {5, 6}, {6, 7}}, 3, {2, 3, 1}},
      // Node numbers against the beam's direction do not matter, only the connections.
      {"knoopnummers tegen de richting", {{9, 4}, {4, 2}}, 2, {1, 2}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const StaafKeten k = ZoekStaafKeten(g.staaf, g.knopen, Allen);
    EXPECT_EQ(k.Staven, g.verwacht);
    EXPECT_FALSE(k.Tegengesteld);
    EXPECT_EQ(k.Staven[static_cast<std::size_t>(k.Plaats(g.staaf))], g.staaf);
  }
}

TEST(StaafKeten, GrenzenVanDeKeten) {
  const Knopen knopen = {{1, 2}, {2, 3}, {3, 4}, {4, 5}};
  // Bar 3 is no chain bar: the chain of bar 1 ends at node 3, bar 3 stands alone.
  auto zonder3 = [](int b) { return b != 3; };
  EXPECT_EQ(ZoekStaafKeten(1, knopen, zonder3).Staven, (std::vector<int>{1, 2}));
  EXPECT_EQ(ZoekStaafKeten(3, knopen, zonder3).Staven, (std::vector<int>{3}));
  EXPECT_EQ(ZoekStaafKeten(4, knopen, zonder3).Staven, (std::vector<int>{4}));
  // A bar outside the table is alone.
  EXPECT_EQ(ZoekStaafKeten(7, knopen, Allen).Staven, (std::vector<int>{7}));
  // Three chain bars at node 2: no branch is followed.
  const Knopen tak = {{1, 2}, {2, 3}, {2, 4}};
  EXPECT_EQ(ZoekStaafKeten(1, tak, Allen).Staven, (std::vector<int>{1}));
  // A closed ring ends where it started.
  const Knopen ring = {{1, 2}, {2, 3}, {3, 1}};
  EXPECT_EQ(ZoekStaafKeten(2, ring, Allen).Staven.size(), 3u);
}

TEST(StaafKeten, StaafTegenDeRichtingIn) {
  // Bar 2 runs 3→2 between bars 1→2 and 3→4.
  const StaafKeten k = ZoekStaafKeten(1, {{1, 2}, {3, 2}, {3, 4}}, Allen);
  EXPECT_EQ(k.Staven.size(), 3u);
  EXPECT_TRUE(k.Tegengesteld);
}

}  // namespace

}  // namespace staafketen_test
