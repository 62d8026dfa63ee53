// The colour helpers of the plots: the guarded power and the rainbow scale.
#include "draw2d/tekenaar2d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Tekenaar2D, VeiligeMacht) {
  int status = -1;
  EXPECT_EQ(VeiligeMacht(status, -1, 2), 0);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(VeiligeMacht(status, 10, 40), 0);  // 40 ln 10 = 92 ≥ 70: overflow
  EXPECT_EQ(status, 1);
  EXPECT_DOUBLE_EQ(VeiligeMacht(status, 0.5, 0.8), std::pow(0.5, 0.8));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(VeiligeMacht(status, 0, 3), 0);
}

TEST(Tekenaar2D, RegenboogKleurAanDeRandenVanDeBand) {
  // 400 nm: violet, r = 40/60, b = 1, intensity 0.65; gamma 0.8.
  const auto kanaal = [](double c) { return static_cast<int>(std::nearbyint(std::pow(c, 0.8) * 255)); };
  const Kleur violet = RegenboogKleur(0);
  EXPECT_EQ(violet.r, kanaal(40.0 / 60 * 0.65));
  EXPECT_EQ(violet.g, 0);
  EXPECT_EQ(violet.b, kanaal(0.65));
  // 730 nm: red, intensity 0.3 + 0.7 × 50 / 80.
  const Kleur rood = RegenboogKleur(1);
  EXPECT_EQ(rood.r, kanaal(0.3 + 0.7 * 50 / 80));
  EXPECT_EQ(rood.g, 0);
  EXPECT_EQ(rood.b, 0);
  EXPECT_EQ(RegenboogKleur(1.5), rood);   // clamped to the band
  EXPECT_EQ(RegenboogKleur(-1), rood);    // the size counts
  EXPECT_EQ((Kleur{1, 2, 3}.Waarde()), 1u + 2u * 256 + 3u * 65536);
}

}  // namespace
