/*
 * Exercises the editing, checking and generating of bedding rows on a small model of three bars.
 * Each test builds its own model through one helper, changes rows or single cells, and then reads
 * the row count, the bar numbers and the constants back from the model. Cell writes refuse a text
 * at once, whereas the check over the whole table reports on values already stored in the model
 * and leaves them as they are.
 */
#include "input2d/beddingtabel.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "numbers/format.h"
#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace beddingtabel_test {

namespace {

constexpr int EN = 20000;

// Three bars; bar 2 tapered, bar 3 tension-only. Rows: bar 1 and bar 2.
kvtest::ModelBouwer2D Bedding() {
  kvtest::ModelBouwer2D b;
  for (int k = 0; k < 4; ++k) b.Knoop(4.0 * k, 0);
  for (int s = 1; s <= 3; ++s) b.Staaf(s, s + 1, 1, 1, 1);
  // PrismatischeStaaf is indexed by the bar number itself, while Draad counts from zero, so index
  // 2 means bar 2 here and bar 3 below.
  b.m.StEig.PrismatischeStaaf[2] = false;
  b.m.StEig.Draad.resize(3);
  b.m.StEig.Draad[2].DraadVormigeStaaf = true;
  ZetAantalBedding(b.m, 2);
  b.m.Bedding.BeddingStaafNr[0] = 1;
  b.m.Bedding.BeddingGrootte[0][1] = 500;
  // Row 2 holds bar 3, the tension-only one, so the unchanged model already yields one message in
  // the checks.
  b.m.Bedding.BeddingStaafNr[1] = 3;
  b.m.Bedding.BeddingGrootte[1][1] = 800;
  return b;
}

TEST(BeddingTabel, InvoegenEnVerwijderen) {
  auto b = Bedding();
  EXPECT_TRUE(BeddingRijInvoegen(b.m, 2));
  EXPECT_EQ(b.m.AantalBeddingStaven, 3);
  // The new row 2 starts with bar number 0, and the old row 2 moves to row 3 with its constant of
  // 800.
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[1], 0);
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[2], 3);
  EXPECT_EQ(BeddingCelTekst(b.m, 3, KolomBedConstante), " 8.0000E+02");
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr.size(), 4u);
  EXPECT_TRUE(BeddingRijVerwijderen(b.m, 1));
  EXPECT_EQ(b.m.AantalBeddingStaven, 2);
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[1], 3);
  // Two rows are left, so row 3 can't be deleted and position 4 is refused for insertion.
  EXPECT_FALSE(BeddingRijVerwijderen(b.m, 3));
  EXPECT_FALSE(BeddingRijInvoegen(b.m, 4));
}

TEST(BeddingTabel, CelLezen) {
  auto b = Bedding();
  EXPECT_FALSE(SchrijfBeddingCel(b.m, 1, KolomBedStaaf, "4"));  // no bar 4
  EXPECT_FALSE(SchrijfBeddingCel(b.m, 1, KolomBedStaaf, "0"));
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[0], 1);
  EXPECT_EQ(BeddingCelFout(b.m, 1, KolomBedStaaf, "Beam no.", "4", EN),
            "Line 1, Beam no.: \"4\" is not between 1 and 3. The input has not been accepted.");
  EXPECT_FALSE(SchrijfBeddingCel(b.m, 1, KolomBedConstante, ""));
  EXPECT_FALSE(BeddingCelFout(b.m, 1, KolomBedConstante, "k", "", EN).empty());
  EXPECT_TRUE(SchrijfBeddingCel(b.m, 1, KolomBedConstante, "1,25e3"));
  EXPECT_EQ(b.m.Bedding.BeddingGrootte[0][1], 1250.0);
}

TEST(BeddingTabel, Controles) {
  auto b = Bedding();
  // Bar 3 is tension-only.
  EXPECT_EQ(ControleerBedding(b.m, EN), (std::vector<std::string>{
      " Beam no. 3 cannot be a spring supported and a thread like shaped beam at the same time"}));
  b.m.Bedding.BeddingStaafNr[1] = 2;  // tapered
  b.m.Bedding.BeddingGrootte[1][1] = 0;
  EXPECT_EQ(ControleerBedding(b.m, EN),
            (std::vector<std::string>{" Beam no.   2 at line no.   2 is NOT a prismatic beam. For this type of beam "
                                      "continuous spring supports are not allowed; only for the case of prismatic "
                                      "beams",
                                      "At beam 2', position no. 2, is the value of the spring stiffness smaller or "
                                      "equal than zero."}));
  // A bar out of range stops the tests of the rows after it; it is never rewritten.
  b.m.Bedding.BeddingStaafNr[0] = 12;
  // Row 2 still has the tapered bar and a zero constant, yet only the message for row 1 appears.
  EXPECT_EQ(ControleerBedding(b.m, EN), (std::vector<std::string>{
      "Beam at line no.   1 should be smaller or equal to:  3"}));
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[0], 12);
  b.m.Bedding.BeddingStaafNr[0] = 0;
  EXPECT_EQ(ControleerBedding(b.m, EN), (std::vector<std::string>{
      "Beam at line no.   1 should be larger are equal to zero."}));
  // The same bar twice.
  b.m.Bedding.BeddingStaafNr = {1, 1, 0};
  // A positive constant leaves the duplicate bar as the only thing to report.
  b.m.Bedding.BeddingGrootte[1][1] = 5;
  EXPECT_EQ(ControleerBedding(b.m, EN), (std::vector<std::string>{
      " Beam no. 1 has been defined more than once as spring supported. This is not meaningful and therefore not "
      "allowed"}));
}

TEST(BeddingTabel, GeneratorVoegtRijenToe) {
  auto b = Bedding();
  EXPECT_FALSE(GenereerBedding(b.m, {1, 2}, " ", EN).empty());
  EXPECT_FALSE(GenereerBedding(b.m, {1, 2}, "1e", EN).empty());
  EXPECT_EQ(b.m.AantalBeddingStaven, 2);
  EXPECT_EQ(GenereerBedding(b.m, {2, 1}, "2,5", EN), "");
  EXPECT_EQ(b.m.AantalBeddingStaven, 4);
  // New rows go behind the two existing ones in the order of the list, not sorted: bar 2 in row 3,
  // bar 1 in row 4.
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[2], 2);
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[3], 1);
  EXPECT_EQ(b.m.Bedding.BeddingGrootte[3][1], 2.5);
  // Bar 1 now twice: OK will say so.
  KopieerBeddingConstante(b.m, 1, 2);
  // Only the constant is copied: 500 replaces 800 in row 2, which keeps bar 3.
  EXPECT_EQ(b.m.Bedding.BeddingGrootte[1][1], 500.0);
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[1], 3);
}

}  // namespace

}  // namespace beddingtabel_test
