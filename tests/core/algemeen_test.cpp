/*
 * Checks that HoofdLetters raises plain a to z and leaves accented letters, digits and punctuation
 * alone.
 */
#include "core/algemeen.h"

#include <gtest/gtest.h>

namespace {

TEST(HoofdLetters, AlleenAToetZ) {
  EXPECT_EQ(HoofdLetters(".dxf"), ".DXF");
  EXPECT_EQ(HoofdLetters("é1a"), "é1A");
  EXPECT_EQ(HoofdLetters(""), "");
  EXPECT_EQ(HoofdLetters("Frame_2.k3i"), "FRAME_2.K3I");
}

}  // namespace
