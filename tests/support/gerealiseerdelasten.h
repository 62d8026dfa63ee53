#pragma once
// Checks of the realised bar loads that the tests of both dimensions make alike: the kinds
// in a case's record, and a realisation limited to one bar of one base case.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kvtest {

/// The kinds of the loads `lasten` in their order; every one is expected on bar `staaf`.
template <class Last>
auto SoortenOpStaaf(const std::vector<Last>& lasten, int staaf) {
  std::vector<decltype(std::declval<Last>().soort)> soorten;
  for (const Last& l : lasten) {
    EXPECT_EQ(l.staaf, staaf);
    soorten.push_back(l.soort);
  }
  return soorten;
}

/// The realisation `r` of bar 2 and base case 1 alone, of two bars and two base cases
/// with loads on both bars in case 1 and on bar 2 in case 2: a record for both cases, in
/// case 1 the one load of bar 2, and nothing in case 2.
template <class Gerealiseerd>
void VerwachtAlleenStaaf2VanGeval1(const Gerealiseerd& r) {
  ASSERT_EQ(r.Gevallen.size(), 2u);
  ASSERT_EQ(r.Gevallen[0].size(), 1u);
  EXPECT_EQ(r.Gevallen[0][0].staaf, 2);
  EXPECT_TRUE(r.Gevallen[1].empty());
}

}  // namespace kvtest
