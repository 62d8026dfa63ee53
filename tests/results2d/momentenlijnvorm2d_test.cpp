// Shape codes of sampled 2D diagrams, for the classic beam moment lines.
#include "results2d/momentenlijnvorm2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace momentenlijnvorm2d_test {

namespace {

TKrachtsverdeling Lijn(int n, const std::function<double(double)>& M) {
  TKrachtsverdeling v(static_cast<std::size_t>(n + 1));
  for (int i = 0; i <= n; ++i) v[static_cast<std::size_t>(i)] = M(static_cast<double>(i) / n);
  return v;
}

TEST(BepaalMomentenlijnVorm2D, KlassiekeMomentenlijnen) {
  // x = ξ·L; q = 8, P = 8, L = 1.
  struct Geval {
    const char* naam;
    int n;
    std::function<double(double)> M;
    char vorm;
  };
  const Geval gevallen[] = {
      {"end moments, linear", 200, [](double x) { return 3 - 5 * x; }, 'A'},
      {"zero line", 200, [](double) { return 0.0; }, 'A'},
      {"simply supported, uniform load: parabola with zero ends", 200,
       [](double x) { return 4 * x * (1 - x); }, 'C'},
      {"fixed ends, uniform load: parabola with end values", 200,
       [](double x) { return 8 * (6 * x - 6 * x * x - 1) / 12; }, 'B'},
      {"fixed ends, point load at midspan", 200,
       [](double x) { return x <= 0.5 ? -1 + 4 * x : 3 - 4 * x; }, 'D'},
      {"simply supported, point load at midspan", 200,
       [](double x) { return x <= 0.5 ? 2 * x : 2 - 2 * x; }, 'E'},
      // Five divisions: the halves meet at point 2 (2.5 rounded to even), the kink.
      {"kink at point 2 of 5", 5, [](double x) { return x <= 0.4 ? 5 * x : 2 - 2.5 * (x - 0.4); }, 'E'},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(BepaalMomentenlijnVorm2D(g.n, Lijn(g.n, g.M), {1, 1}).Vorm, g.vorm);
  }
}

TEST(BepaalMomentenlijnVorm2D, GrootsteWaardeInNmm) {
  const auto lijn = Lijn(4, [](double x) { return -2 + x; });  // largest |M| = 2
  struct Geval {
    std::array<unsigned char, 2> e;
    double factor;
  };
  for (const Geval& g : {Geval{{1, 1}, 1e6}, Geval{{1, 2}, 1e3}, Geval{{1, 3}, 1e3},
                         Geval{{1, 4}, 1}, Geval{{0, 1}, 1}, Geval{{0, 2}, 12}}) {
    const auto r = BepaalMomentenlijnVorm2D(4, lijn, g.e);
    EXPECT_EQ(r.MaximumWaardeVerloop, 2.0);
    ExpectRel(r.MaximumWaardeVerloopNmm, 2 * g.factor, 1e-15);
  }
  EXPECT_THROW(BepaalMomentenlijnVorm2D(0, lijn, {1, 1}), std::invalid_argument);
  EXPECT_THROW(BepaalMomentenlijnVorm2D(5, lijn, {1, 1}), std::invalid_argument);
}

}  // namespace

}  // namespace momentenlijnvorm2d_test
