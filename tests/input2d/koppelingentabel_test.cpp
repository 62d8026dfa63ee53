/*
 * Checks tied node pairs on a model built in memory: first the validation of whole rows, then the
 * reading and writing of single cells. The number of tyings is set before a row is filled, since
 * that sizes the table the rows live in. Rows count from 1, while the T and C matrices inside a
 * row count from 0.
 */
#include "input2d/koppelingentabel.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace koppelingentabel_test {

namespace {

constexpr int EN = 20000;

TEST(KoppelingenTabel, ControlesPerRij) {
  kvtest::ModelBouwer2D b;
  for (int k = 0; k < 30; ++k) b.Knoop(k, 0);
  ZetAantalKoppelingen(b.m, 4);
  // Four tyings give six entries: index 0 is not a row, rows 1 to 4 follow, and one entry is
  // spare.
  ASSERT_EQ(b.m.GekoppeldeKnopen.size(), 6u);
  auto paar = [&](int k, int i, int d) {
    b.m.GekoppeldeKnopen[static_cast<std::size_t>(k)].OnAfhKnoop = i;
    b.m.GekoppeldeKnopen[static_cast<std::size_t>(k)].AfhKnoop = d;
  };
  paar(1, 0, 3);
  paar(2, 7, 7);
  paar(3, 2, 40);
  paar(4, 5, 3);  // the same dependent node as row 1: allowed
  // Each bad row gives one message, in row order; row 3 fails because 40 exceeds the 30 nodes.
  EXPECT_EQ(ControleerKoppelingen(b.m, EN),
            (std::vector<std::string>{"The independent node at row no.   1 has been input equal or smaller to zero !!",
                "The independent node and dependent node at row no.   2 are equal !!",
                    "The dependent node at row no.   3 is larger than the number of present nodes !!"}));
  paar(1, 4, 3);
  paar(2, 6, 7);
  paar(3, 2, 8);
  EXPECT_TRUE(ControleerKoppelingen(b.m, EN).empty());
}

TEST(KoppelingenTabel, CellenLezen) {
  kvtest::ModelBouwer2D b;
  for (int k = 0; k < 3; ++k) b.Knoop(k, 0);
  OpenKoppelingenTabel(b.m);
  EXPECT_EQ(RelatieCelTekst(b.m, 1, 0, 1), "0.000");  // no tying yet
  ZetAantalKoppelingen(b.m, 1);
  EXPECT_TRUE(SchrijfKoppelCel(b.m, 1, KolomAfhankelijk, " 3"));
  // Empty text is refused and leaves the 3 written just before in place.
  EXPECT_FALSE(SchrijfKoppelCel(b.m, 1, KolomAfhankelijk, ""));
  EXPECT_FALSE(KoppelCelFout(EN, 1, "kop", "").empty());
  EXPECT_EQ(b.m.GekoppeldeKnopen[1].AfhKnoop, 3);
  // The relation row counts from 0 and runs on from T into C, the column counts from 1: (2, 3)
  // lands in T[2][2] and (3, 1) in C[0][0]. A decimal comma is read as a point.
  EXPECT_TRUE(SchrijfRelatieCel(b.m, 1, 2, 3, "0,5"));  // T row 3, column 3
  EXPECT_TRUE(SchrijfRelatieCel(b.m, 1, 3, 1, "-2"));   // C row 1
  EXPECT_FALSE(SchrijfRelatieCel(b.m, 1, 0, 1, "x"));
  EXPECT_EQ(b.m.GekoppeldeKnopen[1].T[2][2], 0.5);
  EXPECT_EQ(b.m.GekoppeldeKnopen[1].C[0][0], -2.0);
  EXPECT_EQ(RelatieCelTekst(b.m, 1, 3, 1), "-2.000E+00");
}

}  // namespace

}  // namespace koppelingentabel_test
