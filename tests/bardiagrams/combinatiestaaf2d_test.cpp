// The moment and shear lines of a 2D concrete bar in its chain: an inclined simply
// supported beam of 10 m from (0, 0) to (6, 8) under a vertical load, split at its free
// mid-point into two bars of 5 m, gives for its lower bar the slice of the lines of the
// whole beam as one bar, whether the bars were entered from the bottom up or from the top
// down; without the moment shift or without the Eurocode factors the lines are the plain
// ones.
#include "bardiagrams/combinatiestaaf2d.h"

#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "model/tabellenopmaat.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace combinatiestaaf2d_test {

namespace {

using kvtest::ModelBouwer2D;

/// The beam over the bars `staven` (node pairs), rectangles 300 × 500 mm, covers 50 mm.
ModelBouwer2D Schuin(const std::vector<std::array<int, 2>>& staven, int punten) {
  ModelBouwer2D b;
  b.m.Eenheden = {1, 1};
  for (int i = 0; i < punten; ++i) b.Knoop(6.0 * i / (punten - 1), 8.0 * i / (punten - 1));
  for (const auto& s : staven) {
    const int k = b.TapseStaaf(s[0], s[1], 3e7, 0.3, 0.5, 0.5);
    b.Verdeeld(1, k, 20, 20);
  }
  b.Scharnier(1);
  b.Oplegging(punten, VrijeWaarde, 0, VrijeWaarde);
  b.m.WapeningsBerekening2D = true;
  b.m.StEig.WapeningsStaaf.assign(staven.size() + 1, true);
  b.m.StEig.StaafGewapendbeton.assign(staven.size() + 1, {0, 30, 500, 0.05, 0.05});
  return b;
}

WapeningsVerdeling2D Lijnen(const ModelBouwer2D& b, int staaf, int n) {
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2D(b.m, RekenOpties{}, shell, r));
  const Krachtsverdeling2D kv = KrachtsverdelingVanSlot2D(b.m, r, staaf, 0, n);
  return KrachtsverdelingCombinatieStaaf(b.m, r, 0, kv, CombinatieStaven2D(b.m));
}

TEST(CombinatieStaaf2D, KetenAlsEenBalk) {
  // One bar of 10 m with 200 divisions and two of 5 m with 100 share the division 0.05 m.
  const WapeningsVerdeling2D heel = Lijnen(Schuin({{1, 2}}, 2), 1, 200);
  const ModelBouwer2D opgaand = Schuin({{1, 2}, {2, 3}}, 3), neergaand = Schuin({{2, 3}, {1, 2}}, 3);
  EXPECT_EQ(CombinatieStaven2D(opgaand.m), (std::vector<int>{1, 2}));
  Model opMaat = opgaand.m;
  MaakTabellenOpMaat(opMaat);  // as a file read leaves it: the table of chain marks holds 0s
  EXPECT_EQ(CombinatieStaven2D(opMaat), (std::vector<int>{1, 2}));
  for (const auto& [model, staaf] : {std::pair{&opgaand, 1}, std::pair{&neergaand, 2}}) {
    SCOPED_TRACE(staaf);
    const WapeningsVerdeling2D deel = Lijnen(*model, staaf, 100);
    for (std::size_t i = 0; i <= 100; ++i) {
      ASSERT_NEAR(deel.WapeningVerdeling1[i], heel.WapeningVerdeling1[i], 1e-6) << i;
      ASSERT_NEAR(deel.WapeningVerdeling2[i], heel.WapeningVerdeling2[i], 1e-6) << i;
      ASSERT_NEAR(deel.CombinatieStaafVerdeling[i], heel.CombinatieStaafVerdeling[i], 1e-6) << i;
    }
  }
  // The shift is there: near the support the positive line holds the moment 0.45 m on.
  EXPECT_GT(heel.WapeningVerdeling1[0], 0.0);
}

TEST(CombinatieStaaf2D, ZonderVerschuivingOfReductie) {
  ModelBouwer2D b = Schuin({{1, 2}, {2, 3}}, 3);
  OpnameShell shell;
  Resultaten2D r;
  ASSERT_TRUE(BerekenConstructie2D(b.m, RekenOpties{}, shell, r));
  const Krachtsverdeling2D kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0, 100);
  b.m.MomentVerschuiving2D = false;
  WapeningsVerdeling2D w = KrachtsverdelingCombinatieStaaf(b.m, r, 0, kv, CombinatieStaven2D(b.m));
  EXPECT_EQ(w.WapeningVerdeling1, kv.MomentVerdeling);
  EXPECT_EQ(w.WapeningVerdeling2, kv.MomentVerdeling);
  EXPECT_EQ(w.CombinatieStaafVerdeling, kv.DwarsKrachtVerdeling);
  b.m.MomentVerschuiving2D = true;
  b.m.MateriaalfactorenEurocode = false;
  w = KrachtsverdelingCombinatieStaaf(b.m, r, 0, kv, CombinatieStaven2D(b.m));
  EXPECT_EQ(w.CombinatieStaafVerdeling, kv.DwarsKrachtVerdeling);
  EXPECT_NE(w.WapeningVerdeling1, kv.MomentVerdeling);
}

}  // namespace

}  // namespace combinatiestaaf2d_test
