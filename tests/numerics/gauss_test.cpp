#include "numerics/gauss.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Gauss8, TaperedBarIntegrandExact) {
  // ∫₀¹ dx/(1 + x)³ = [−1/(2(1 + x)²)]₀¹ = 1/2 − 1/8: the 1/h³ of a bar whose depth doubles.
  EXPECT_NEAR(IntegreerGauss8([](double x) { return 1.0 / std::pow(1 + x, 3); }, 0.0, 1.0, 16), 0.375, 1e-15);
  // ∫₀² x⁵ dx = 64/6: a polynomial of degree 15 or less is exact on one panel.
  EXPECT_NEAR(IntegreerGauss8([](double x) { return std::pow(x, 5); }, 0.0, 2.0, 1), 64.0 / 6, 1e-13);
}

TEST(Gauss8, EmptyOrReversedIntervalGivesZero) {
  auto een = [](double) { return 1.0; };
  EXPECT_EQ(IntegreerGauss8(een, 1.0, 1.0, 4), 0.0);
  EXPECT_EQ(IntegreerGauss8(een, 2.0, 1.0, 4), 0.0);
  EXPECT_NEAR(IntegreerGauss8(een, -1.0, 2.0, 3), 3.0, 1e-15);
}

}  // namespace
