// The 3D bedding table without a window: the checks of OK and the generator.

#include "input3d/beddingtabel3d.h"

#include <gtest/gtest.h>

#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace beddingtabel3d_test {

namespace {

// Eleven nodes on the X axis joined by ten bars, so bar numbers 1 to 10 exist and anything from 11
// up is out of range.
kvtest3d::ModelBouwer3D TienStaven() {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 11; ++k) b.Knoop(k, 0, 0);
  for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 1, 1, 1, 1, 1, 1);
  return b;
}

TEST(Beddingtabel3D, ControlesVanOK) {
  struct Geval {
    const char* naam;
    std::vector<std::tuple<int, double, double>> rijen;
    std::vector<std::string> fouten;
  };
  const Geval gevallen[] = {
      {"een_constante_0_mag", {{3, 0, 5000}, {4, 100, -1}}, {}},
      {"beide_niet_positief", {{3, 100, 0}, {4, 0, -2}, {0, 0, 0}},
       {"At beam 4', position no. 2, the value of both the spring stiffness is smaller or equal than zero."}},
      {"staaf_0", {{0, 1, 1}, {99, 1, 1}}, {"Beam at line no.   1 has to be larger or equal to zero."}},
      {"staaf_te_groot_en_beide_0", {{12, 0, 0}},
       {"Beam at line no.   1 should be smaller or equal to: 10",
           "At beam 12', position no. 1, the value of both the spring stiffness is smaller or equal than zero."}},
      {"dubbel", {{2, 1, 1}, {5, 1, 1}, {7, 1, 1}, {3, 1, 1}, {5, 2, 2}}, {
          " Beam no. 5 has been defined more than once as spring supported. This is not meaningful and therefore not "
          "allowed"}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = TienStaven();
    // The count goes first because the loop below indexes straight into the bedding arrays.
    ZetAantalBedding3D(b.m, static_cast<int>(g.rijen.size()));
    for (std::size_t r = 0; r < g.rijen.size(); ++r) {
      b.m.Bedding.BeddingStaafNr[r] = std::get<0>(g.rijen[r]);
      // Slot 0 is a filler; the two constants sit at indices 1 and 2.
      b.m.Bedding.BeddingGrootte[r] = {0, std::get<1>(g.rijen[r]), std::get<2>(g.rijen[r])};
    }
    // The whole list is compared, so an extra message or another order fails too.
    EXPECT_EQ(ControleerBedding3D(b.m, 20000), g.fouten);
  }
}

TEST(Beddingtabel3D, GeneratorVoegtRijenAchteraanToe) {
  auto b = TienStaven();
  ZetAantalBedding3D(b.m, 1);
  b.m.Bedding.BeddingStaafNr[0] = 7;
  b.m.Bedding.BeddingGrootte[0] = {0, 1, 2};
  // The comma is a decimal sign: "2,5e2" is stored as 250. One existing row plus three listed bars
  // gives four, with bar 5 last at index 3.
  EXPECT_EQ(GenereerBedding3D(b.m, {2, 4, 5}, "100", "2,5e2", 20000), "");
  ASSERT_EQ(b.m.AantalBeddingStaven, 4);
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[0], 7);
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[3], 5);
  EXPECT_EQ(b.m.Bedding.BeddingGrootte[1], (std::vector<double>{0, 100, 250}));
  // A constant that is no number writes nothing.
  EXPECT_FALSE(GenereerBedding3D(b.m, {1}, "", "1", 20000).empty());
  EXPECT_EQ(b.m.AantalBeddingStaven, 4);
  // Never more rows than bars.
  EXPECT_EQ(ZetAantalBedding3D(b.m, 15), 10);
}

TEST(Beddingtabel3D, InvoegenEnVerwijderenOpPositie) {
  auto b = TienStaven();
  ZetAantalBedding3D(b.m, 3);
  for (int r = 0; r < 3; ++r) b.m.Bedding.BeddingStaafNr[static_cast<std::size_t>(r)] = r + 1;
  // Positions count from 1 while the arrays count from 0. Inserting at 2 turns bars 1, 2, 3 into
  // 1, 0, 2, 3, the new row having bar 0.
  EXPECT_TRUE(Bedding3DRijInvoegen(b.m, 2));
  EXPECT_EQ(b.m.AantalBeddingStaven, 4);
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[1], 0);
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[2], 2);
  // Removing position 1 leaves 0, 2, 3, so the inserted row moves to the front.
  EXPECT_TRUE(Bedding3DRijVerwijderen(b.m, 1));
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[0], 0);
  // Three rows are left: position 4 cannot be removed, nor can a row be inserted at 5, and the
  // count stays 3.
  EXPECT_FALSE(Bedding3DRijVerwijderen(b.m, 4));
  EXPECT_FALSE(Bedding3DRijInvoegen(b.m, 5));
  EXPECT_EQ(b.m.AantalBeddingStaven, 3);
}

}  // namespace

}  // namespace beddingtabel3d_test
