// The combination tables of a model read as member lists.
#include "numerics/lastcombinaties.h"

#include <gtest/gtest.h>

#include "core/model.h"

namespace {

TEST(LastCombinaties, LedenInVolgordeZonderOnbekendeGevallen) {
  // Three base cases. Combination 1 names case 4 (none) and case 0 (none); combination 2
  // counts one member although it lists two; combination 3 has no rows at all.
  Model m;
  m.AantalBasisBelastingen = 3;
  m.AantalCombinaties = 3;
  m.AantalBasisBelastingenInCombinatie = {4, 1};
  m.CombinatieBasisBelastingen = {{2, 4, 0, 3}, {1, 2}};
  m.CombinatieFactoren = {{1.35, 1.5, 2.0}, {0.9, 1.1}};
  const auto c = LastCombinaties(m);
  ASSERT_EQ(c.size(), 3u);
  // The fourth member of combination 1 has no factor: a short table reads as 0.
  EXPECT_EQ(c[0], (CombinatieLeden{{1, 1.35}, {2, 0.0}}));
  EXPECT_EQ(c[1], (CombinatieLeden{{0, 0.9}}));
  EXPECT_TRUE(c[2].empty());
}

}  // namespace
