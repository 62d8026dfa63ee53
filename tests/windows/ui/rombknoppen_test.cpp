// The arrow pad's geometry, hit test and walking order, checked against points worked out
// by hand on a 60-pixel pad with gap 1 (centre 30, 30; half sizes 14).
#include "windows/ui/rombknoppen.h"

#include <gtest/gtest.h>

namespace rombknoppen_test {
namespace {

TEST(RombKnoppen, GeometrieVanEenPadVan60) {
  const RombGeometrie g = BerekenRombGeometrie(60, 60, 1);
  EXPECT_EQ(g.halfB, 14);
  // Left and right share the top y of 14 and up and down share the left x of 14, so each arrow's
  // bounding box is 28 by 28 around its own centre.
  EXPECT_EQ(g.halfH, 14);
  // Corners: up (14, 0), left (0, 14), down (14, 28), right (28, 14).
  EXPECT_EQ(g.knop[1].x, 14);
  EXPECT_EQ(g.knop[1].y, 0);
  EXPECT_EQ(g.knop[2].y, 14);
  EXPECT_EQ(g.knop[3].y, 28);
  EXPECT_EQ(g.knop[4].x, 28);
  const auto h = g.knop[4].Hoeken(g.halfB, g.halfH);  // right: top (42, 14) ... right (56, 28)
  EXPECT_EQ(h[0], (std::array<int, 2>{42, 14}));
  EXPECT_EQ(h[3], (std::array<int, 2>{56, 28}));
}

TEST(RombKnoppen, Treffer) {
  struct Geval {
    const char* naam;
    int x, y;
    RombKnop knop;
  };
  // With gap 1 a hit needs |Y − X| of at least 2 and X + Y outside 58 to 62; the signs then pick
  // the arrow. For (30, 10), Y − X = −20 and X + Y = 40 give up; for (50, 30), −20 and 80 give
  // right.
  const Geval gevallen[] = {
      {"boven", 30, 10, RombKnop::Boven},    {"links", 10, 30, RombKnop::Links},
      {"onder", 30, 50, RombKnop::Onder},    {"rechts", 50, 30, RombKnop::Rechts},
      {"midden (X = Y)", 30, 30, RombKnop::Geen}, {"op de diagonaal", 20, 20, RombKnop::Geen},
      {"naast de diagonaal", 21, 20, RombKnop::Geen},  // |Y − X| = 1 < 2s
      {"in de tegendiagonaal", 10, 50, RombKnop::Geen},  // 58 < X + Y = 60 < 62
      {"hoek linksboven", 2, 5, RombKnop::Geen},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(RombTreffer(60, 60, 1, g.x, g.y), g.knop);
  }
}

// The walk runs right, down, left, up. With false it wraps round at either end; with true it ends
// in Geen there, so a caller can tell that the pad has been walked through.
TEST(RombKnoppen, VolgordeVanDownNextEnDownPrev) {
  using K = RombKnop;
  EXPECT_EQ(VolgendeRombKnop(K::Geen, false), K::Rechts);
  EXPECT_EQ(VolgendeRombKnop(K::Rechts, false), K::Onder);
  EXPECT_EQ(VolgendeRombKnop(K::Onder, false), K::Links);
  EXPECT_EQ(VolgendeRombKnop(K::Links, false), K::Boven);
  EXPECT_EQ(VolgendeRombKnop(K::Boven, false), K::Rechts);
  EXPECT_EQ(VolgendeRombKnop(K::Boven, true), K::Geen);
  EXPECT_EQ(VorigeRombKnop(K::Geen, false), K::Boven);
  EXPECT_EQ(VorigeRombKnop(K::Boven, false), K::Links);
  EXPECT_EQ(VorigeRombKnop(K::Rechts, false), K::Boven);
  EXPECT_EQ(VorigeRombKnop(K::Rechts, true), K::Geen);
}

// The gap is held between the third argument and a sixth of the width: 20 is cut to 10, while 1
// and 0 are raised to the lower bound.
TEST(RombKnoppen, RuimteBegrensdDoorDeBreedte) {
  EXPECT_EQ(BegrensRombRuimte(20, 61, 2), 10);  // 61 div 6
  EXPECT_EQ(BegrensRombRuimte(1, 61, 2), 2);
  EXPECT_EQ(BegrensRombRuimte(0, 61, 1), 1);
}

}  // namespace
}  // namespace rombknoppen_test
