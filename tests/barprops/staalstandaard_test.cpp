// The steel values of the generators: one density and one E, the same steel in every unit
// system.

#include "barprops/staalstandaard.h"

#include <gtest/gtest.h>

// A namespace of its own: the test program compiles several test files as one.
namespace staalstandaard_test {

namespace {

TEST(StaalStandaard, ZelfdeStaalInElkeEenheid) {
  EXPECT_EQ(StaalDichtheid({1, 1}), 7850.0);
  EXPECT_NEAR(StaalDichtheid({0, 1}), 0.283599, 5e-7);  // 7850 kg/m³ in lb/in³
  EXPECT_EQ(StaalEModulus({1, 1}), 2.1e8);
  EXPECT_EQ(StaalEModulus({1, 2}), 210.0);
  EXPECT_EQ(StaalEModulus({1, 3}), 2.1e11);
  EXPECT_EQ(StaalEModulus({1, 4}), 2.1e5);
  // 210000 N/mm² = 30 458 ksi (1 ksi = 6.894757 N/mm²), and 144 times that per ft².
  EXPECT_NEAR(StaalEModulus({0, 1}), 210000.0 / 6.894757e-3, 5.0);  // the ksi factor to 7 digits
  EXPECT_NEAR(StaalEModulus({0, 2}) / StaalEModulus({0, 1}), 144.0, 1e-12);
}

}  // namespace

}  // namespace staalstandaard_test
