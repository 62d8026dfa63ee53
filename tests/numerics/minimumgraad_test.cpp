// The minimum degree order: every vertex once, and a vertex of least degree first (a star's
// leaves before its hub, which nested dissection takes as the separator too, but a chain
// from its ends inward).

#include "numerics/minimumgraad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace minimumgraad_test {
namespace {

bool IsVolgorde(std::vector<std::size_t> v, std::size_t n) {
  std::sort(v.begin(), v.end());
  std::vector<std::size_t> alle(n);
  std::iota(alle.begin(), alle.end(), std::size_t{0});
  return v == alle;
}

TEST(MinimumGraad, SterEerstDeBladenKetenVanDeEinden) {
  // A star of seven leaves around vertex 3: the hub last.
  std::vector<std::vector<std::size_t>> ster(8);
  for (std::size_t v = 0; v < 8; ++v)
    if (v != 3) ster[v] = {3}, ster[3].push_back(v);
  const std::vector<std::size_t> s = MinimumGraad(ster);
  ASSERT_TRUE(IsVolgorde(s, 8));
  EXPECT_EQ(s.back(), 3u);
  // A chain 0 – 1 – … – 9: an end (degree 1) first, which fills in nothing.
  std::vector<std::vector<std::size_t>> keten(10);
  for (std::size_t v = 0; v + 1 < 10; ++v) keten[v].push_back(v + 1), keten[v + 1].push_back(v);
  const std::vector<std::size_t> k = MinimumGraad(keten);
  ASSERT_TRUE(IsVolgorde(k, 10));
  EXPECT_TRUE(k.front() == 0 || k.front() == 9);
  // Without edges: its own order.
  EXPECT_EQ(MinimumGraad(std::vector<std::vector<std::size_t>>(4)), (std::vector<std::size_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace minimumgraad_test
