// The printed points of the numeric report's tables.
#include "results3d/afdrukpunten.h"

#include <gtest/gtest.h>

namespace {

// The requested number sets the spacing k, not the exact count: asking 10 over 200 divisions gives
// 11 points, asking 16 gives 18.
TEST(AfdrukPunten, ElkeKdePuntPlusDeEinden) {
  struct Geval {
    int n, gevraagd;
    std::vector<int> punten;
  };
  std::vector<int> tiental, twaalftal;
  for (int i = 0; i <= 200; i += 20) tiental.push_back(i);
  for (int i = 0; i <= 192; i += 12) twaalftal.push_back(i);
  // 200 is no multiple of 12, so the loop stops at 192 and the end point is added by hand.
  twaalftal.push_back(200);
  const Geval gevallen[] = {
      {200, 10, tiental},                // k = 20
      {200, 3, {0, 67, 134, 200}},       // k = round(66.7) = 67
      {200, 16, twaalftal},              // k = round(12.5) = 12, half to even
      {200, 200, {}},                    // every point
      {1, 3, {0, 1}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.n) + " / " + std::to_string(g.gevraagd));
    std::vector<int> verwacht = g.punten;
    // An empty list stands for all points 0 to n, so 200 / 200 expects 201 values.
    if (verwacht.empty())
      for (int i = 0; i <= g.n; ++i) verwacht.push_back(i);
    EXPECT_EQ(AfdrukPunten(g.n, g.gevraagd), verwacht);
  }
}

// Requests below 3 are raised to 3, and those above the divisions are cut to that number.
TEST(AfdrukPunten, AantalTussenDrieEnHetAantalDelingen) {
  EXPECT_EQ(AantalPuntenAfdruk(1, 200), 3);
  EXPECT_EQ(AantalPuntenAfdruk(2, 200), 3);
  EXPECT_EQ(AantalPuntenAfdruk(10, 200), 10);
  EXPECT_EQ(AantalPuntenAfdruk(1000, 200), 200);
  EXPECT_EQ(AantalPuntenAfdruk(1000, 400), 400);
}

}  // namespace
