// The small dense solver of the bar-end conditions, against systems solved by hand.

#include "numerics/kleinstelsel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "support/testhulp.h"

namespace {

template <std::size_t N>
using Mat = std::array<std::array<double, N>, N>;
template <std::size_t N>
using Vec = std::array<double, N>;

TEST(KleinStelsel, StelselMetBekendeOplossing) {
  // 2x + y − z = 8, −3x − y + 2z = −11, −2x + y + 2z = −3: x = 2, y = 3, z = −1 (by
  // elimination on paper).
  Vec<3> x{};
  ASSERT_TRUE(LosKleinStelsel<3>({{{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}}, {8, -11, -3}, x));
  ExpectRel(x[0], 2.0, 1e-14);
  ExpectRel(x[1], 3.0, 1e-14);
  ExpectRel(x[2], -1.0, 1e-14);
}

TEST(KleinStelsel, NulOpDeDiagonaalVraagtOmRijwissel) {
  // y = 3, x = 4: the first pivot is 0 until the rows are swapped.
  Vec<2> x{};
  ASSERT_TRUE(LosKleinStelsel<2>({{{0, 1}, {1, 0}}}, {3, 4}, x));
  ExpectRel(x[0], 4.0, 1e-15);
  ExpectRel(x[1], 3.0, 1e-15);
}

TEST(KleinStelsel, KleineKolomIsGeenNulSpil) {
  // 1e−20·a + b = 2, 2e−20·a + 3b = 5: a = 1e20, b = 1. Unscaled, the pivot 2e−20 would
  // look like zero; the column scaling pivots the exponential coefficient fairly.
  Vec<2> x{};
  ASSERT_TRUE(LosKleinStelsel<2>({{{1e-20, 1}, {2e-20, 3}}}, {2, 5}, x));
  ExpectRel(x[0], 1e20, 1e-12);
  ExpectRel(x[1], 1.0, 1e-12);
}

TEST(KleinStelsel, EnkelvoudigOfNietEindigGeeftGeenOplossing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Geval {
    const char* naam;
    Mat<2> A;
    Vec<2> b;
  };
  const Geval gevallen[] = {
      {"rows proportional", {{{1, 2}, {2, 4}}}, {1, 2}},
      {"zero column", {{{1, 0}, {2, 0}}}, {1, 2}},
      {"NaN coefficient", {{{1, nan}, {0, 1}}}, {1, 2}},
      {"infinite coefficient", {{{inf, 0}, {0, 1}}}, {1, 2}},
      {"NaN right-hand side", {{{1, 0}, {0, 1}}}, {nan, 2}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Vec<2> x{};
    EXPECT_FALSE(LosKleinStelsel<2>(g.A, g.b, x));
  }
}

}  // namespace
