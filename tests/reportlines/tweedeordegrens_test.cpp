// The weighing of the stresses against the allowable stresses and the lines that list the
// bars beyond them, as the end of a second-order run gives them.
#include "reportlines/tweedeordegrens.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "texts/localizer.h"

namespace tweedeordegrens_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

TEST(TweedeOrdeGrensRegels, StaafBovenZijnToelaatbareSpanning) {
  // The side furthest beyond its limit by the ratio, none within both, a limit of 0 none.
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Geval {
    const char* naam;
    double maximum, minimum, trek, druk;
    bool overschreden;
    double spanning, grens;
  };
  const Geval gevallen[] = {
      {"within both", 200, -200, 235, -235, false, 0, 0},
      {"tension beyond", 300, -200, 235, -235, true, 300, 235},
      {"compression beyond", 100, -300, 235, -235, true, -300, -235},
      {"both beyond, compression further", 300, -600, 235, -235, true, -600, -235},
      {"both beyond, tension further by the ratio", 300, -250, 200, -240, true, 300, 200},
      {"no limits", 900, -900, 0, 0, false, 0, 0},
      {"no tension limit", 900, -100, 0, -235, false, 0, 0},
      {"a stress that is no number", nan, nan, 235, -235, false, 0, 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    std::vector<SpanningBovenGrens> uit;
    VergelijkMetGrensSpanningen(7, g.maximum, g.minimum, g.trek, g.druk, uit);
    ASSERT_EQ(uit.size(), g.overschreden ? 1u : 0u);
    if (!g.overschreden) continue;
    EXPECT_EQ(uit[0].staaf, 7);
    EXPECT_EQ(uit[0].spanning, g.spanning);
    EXPECT_EQ(uit[0].grens, g.grens);
  }
}

TEST(TweedeOrdeGrensRegels, DeErgsteStavenEerstEnHoeveelMeer) {
  // Four bars: the two furthest beyond their limits by the ratio, then how many more, and
  // what it means; for the first-order stresses of a result that shows no state, the
  // other pair of texts.
  const std::vector<SpanningBovenGrens> staven = {{1, -250, -235}, {2, 400, 235}, {3, -600, -235}, {4, 240, 235}};
  const std::vector<std::string> regels = SpanningenRegels(staven, false, "[N/mm2]", 20000);
  ASSERT_EQ(regels.size(), 2u);
  EXPECT_EQ(regels[0], T(6160) + "beam 3: -600.0" + T(6163) + "-235.0 [N/mm2]; beam 2: 400.0" + T(6163) +
                           "235.0 [N/mm2]; " + T(6168) + "2" + T(6169) + ".");
  EXPECT_EQ(regels[1], T(6164));
  const std::vector<std::string> eerste = SpanningenRegels({staven[0]}, true, "[lb/in2]", 20000);
  ASSERT_EQ(eerste.size(), 2u);
  EXPECT_EQ(eerste[0], T(6161) + "beam 1: -250.0" + T(6163) + "-235.0 [lb/in2].");
  EXPECT_EQ(eerste[1], T(6165));
  EXPECT_TRUE(SpanningenRegels({}, false, "[N/mm2]", 20000).empty());
}

}  // namespace

}  // namespace tweedeordegrens_test
