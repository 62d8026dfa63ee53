// The lines in which the reports say what an analysis did: the division of the bars of a
// natural-frequency or buckling analysis (converged on a division, converged on one
// element per bar, stopped at a limit, none made) and the iteration of a non-linear run
// (its iterations, the break-off error and the change reached), in English and Dutch.
#include "reportlines/rekenverslag.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "texts/localizer.h"

namespace rekenverslag_test {

namespace {

std::string T(int n, int taal = 20000) { return TResourceLocalizer::Tekst(taal, n); }

TEST(DelingRegels, WatDeVerdelingDeed) {
  using V = std::vector<std::string>;
  struct Geval {
    const char* naam;
    DelingVerslag d;
    DelingDoel doel;
    V verwacht;
  };
  const Geval gevallen[] = {
      {"frequencies divided", {8, 3, true}, DelingDoel::Eigenfrequenties, {T(9040) + "8", T(9862) + "3"}},
      {"buckling divided", {12, 4, true}, DelingDoel::Knikfactoren, {T(9322) + "12", T(9862) + "4"}},
      {"frequencies undivided", {1, 2, true}, DelingDoel::Eigenfrequenties, {T(9860), T(9862) + "2"}},
      {"buckling undivided", {1, 1, true}, DelingDoel::Knikfactoren, {T(9861), T(9862) + "1"}},
      {"buckling at its limit", {64, 6, false}, DelingDoel::Knikfactoren, {T(9863) + "64", T(9862) + "6"}},
      {"frequencies at their limit", {256, 6, false}, DelingDoel::Eigenfrequenties, {T(9863) + "256", T(9862) + "6"}},
      {"no analysis", {1, 0, true}, DelingDoel::Knikfactoren, {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(DelingRegels(g.d, g.doel, 20000), g.verwacht);
  }
  EXPECT_EQ(DelingRegels({8, 3, true}, DelingDoel::Eigenfrequenties, 10000).front(),
            "Staven in elementen verdeeld voor geconvergeerde eigenfrequenties; ten hoogste per staaf: 8");
}

TEST(IteratieRegels, IteratiesAfbreekfoutEnDeBereikteVerandering) {
  using G = IteratieVerslag::Grootheid;
  IteratieVerslag v{4, 1e-3, 2.346e-5, G::Normaalkrachten, true};
  EXPECT_EQ(IteratieRegels(v, 20000),
            (std::vector<std::string>{"Number of iterations: 4", "Relative break off error: 1.00E-03",
                                      T(9864) + "2.35E-05", T(9867)}));
  // The quantity the test weighed; a run that stopped at its limit says no "converged".
  v.grootheid = G::Staafkrachten;
  EXPECT_EQ(IteratieRegels(v, 20000)[2], T(9865) + "2.35E-05");
  v.grootheid = G::Verplaatsingen, v.geconvergeerd = false, v.iteraties = 25, v.verandering = 0.5;
  EXPECT_EQ(IteratieRegels(v, 20000), (std::vector<std::string>{"Number of iterations: 25",
                                                               "Relative break off error: 1.00E-03",
                                                               T(9866) + "5.00E-01"}));
  // A change that cannot be formed is not shown as a number.
  v.verandering = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(IteratieRegels(v, 20000)[2].find("0.00"), std::string::npos);
  // No iteration, no lines; Dutch from the Dutch table.
  EXPECT_TRUE(IteratieRegels(IteratieVerslag{}, 20000).empty());
  EXPECT_EQ(IteratieRegels({3, 1e-5, 0, G::Normaalkrachten, true}, 10000).front(), "Aantal iteraties: 3");
}

}  // namespace

}  // namespace rekenverslag_test
