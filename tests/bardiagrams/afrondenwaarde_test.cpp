// The rounding of diagram labels: away from zero to the step of the value's size.
#include "bardiagrams/afrondenwaarde.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// A namespace of its own: the test program compiles several test files as one.
namespace afrondenwaarde_test {

namespace {

TEST(AfrondenWaarde, StapNaarGrootte) {
  struct Geval {
    double in, uit;
  };
  // v·scale ± 0.49 rounded to the nearest integer, halves to even.
  const Geval gevallen[] = {
      {0.005, 0.005}, {0.0123, 0.02}, {-0.0123, -0.02}, {0.05001, 0.05}, {0.0502, 0.06},
      {0.5, 0.5},     {2.004, 2},     {2.02, 3},        {-2.02, -3},     {0, 0},
      {3e20, 0},      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& g : gevallen) EXPECT_DOUBLE_EQ(AfrondenWaarde(g.in), g.uit) << g.in;
}

}  // namespace

}  // namespace afrondenwaarde_test
