// Base load cases and combinations without a window: removing and inserting a case moves
// the loads and combination references of the later cases; refusals change nothing.

#include "loads2d/belastinggevallen.h"

#include <gtest/gtest.h>

#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace belastinggevallen_test {

namespace {

constexpr int kEn = 20000;

// Three cases on a two-bar frame, each with its own loads, and two combinations:
// 1.35·1 + 1.5·3 and 1·2 + 1·3.
kvtest::ModelBouwer2D Raam() {
  kvtest::ModelBouwer2D b(3);
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Knoop(8, 0);
  b.Staaf(1, 2, 2e8, 1e-2, 1e-4);
  b.Staaf(2, 3, 2e8, 1e-2, 1e-4);
  b.m.BasisBelastingTeksten = {"", "Dead", "Wind", "Live"};
  b.KnoopLast(1, 2, 1, 0, 0);
  b.KnoopLast(2, 2, 2, 0, 0);
  b.KnoopLast(3, 2, 3, 0, 0);
  b.Verdeeld(2, 1, -5, -5);
  b.Punt(3, 2, 1.0, -30);
  b.Combinatie({1, 3}, {1.35, 1.5});
  b.Combinatie({2, 3}, {1.0, 1.0});
  return b;
}

TEST(BasisBelastingGevallen, VerwijderenSchuiftLatereGevallenEnCombinaties) {
  auto b = Raam();
  Model& m = b.m;
  const auto geraakt = VerwijderenBasisBelasting(m, 2, kEn);
  EXPECT_EQ(geraakt, std::vector<int>{2});
  EXPECT_EQ(m.AantalBasisBelastingen, 2);
  EXPECT_EQ(BasisTekst(m, 1), "Dead");
  EXPECT_EQ(BasisTekst(m, 2), "Live");
  // Case 3's loads are case 2's now; case 2's distributed load went with its case.
  EXPECT_EQ(m.KnoopBelastingen[1][3], 3.0);
  EXPECT_EQ(m.AantalVerdeeldeBelastingen[0] + m.AantalVerdeeldeBelastingen[1], 0);
  EXPECT_EQ(m.AantalPuntBelastingen[1], 1);
  EXPECT_EQ(m.StaafPuntBelastingen[1].FF[0], -30.0);
  // Combination 1 keeps both cases, renumbered; combination 2 lost case 2.
  EXPECT_TRUE(NeemtDeel(m, 1, 1));
  EXPECT_TRUE(NeemtDeel(m, 1, 2));
  EXPECT_DOUBLE_EQ(CombinatieFactor(m, 1, 2), 1.5);
  EXPECT_EQ(m.AantalBasisBelastingenInCombinatie[1], 1);
  EXPECT_EQ(m.CombinatieBasisBelastingen[1][0], 2);
  EXPECT_EQ(CombinatieFout(m, kEn), "");
}

TEST(BasisBelastingGevallen, VerwijderenWeigertAlsCombinatieLeegZouWorden) {
  auto b = Raam();
  Model& m = b.m;
  VerwijderenBasisBelasting(m, 2, kEn);  // combination 2 now holds case 2 (the old 3) alone
  const Model voor = m;
  try {
    VerwijderenBasisBelasting(m, 2, kEn);
    FAIL() << "no refusal";
  } catch (const GevalFout& e) {
    EXPECT_EQ(std::string(e.what()).rfind("For load COMBINATION no.    2 no BASE loads are checked; an empty "
                                          "COMBINATION is not allowed", 0), 0u) << e.what();
  }
  EXPECT_EQ(m.AantalBasisBelastingen, voor.AantalBasisBelastingen);
  EXPECT_EQ(m.KnoopBelastingen, voor.KnoopBelastingen);
  EXPECT_EQ(m.CombinatieBasisBelastingen, voor.CombinatieBasisBelastingen);
  // The last case is never removed.
  kvtest::ModelBouwer2D een(1);
  EXPECT_THROW(VerwijderenBasisBelasting(een.m, 1, kEn), GevalFout);
  EXPECT_THROW(VerwijderenBasisBelasting(een.m, 2, kEn), std::out_of_range);
}

TEST(BasisBelastingGevallen, TussenvoegenSchuiftOpEnAardbevingVolgt) {
  auto b = Raam();
  Model& m = b.m;
  m.Aardbeving.Ingeschakeld = true;
  m.BasisBelastingTeksten.push_back("Quake");
  b.Combinatie({1, 4}, {1.0, 1.0});  // with the earthquake case, number n + 1 = 4
  TussenVoegenBasisBelasting(m, 1);
  EXPECT_EQ(m.AantalBasisBelastingen, 4);
  EXPECT_EQ(BasisTekst(m, 1), "");
  EXPECT_EQ(BasisTekst(m, 2), "Dead");
  EXPECT_EQ(BasisTekst(m, 5), "Quake");
  EXPECT_EQ(m.Aardbeving.Belastinggeval, 5);
  EXPECT_EQ(m.KnoopBelastingen[0][3], 0.0);
  EXPECT_EQ(m.KnoopBelastingen[1][3], 1.0);
  EXPECT_EQ(m.KnoopBelastingen[0].size(), m.KnoopBelastingen[1].size());
  EXPECT_EQ(m.AantalVerdeeldeBelastingen[2], 1);
  EXPECT_TRUE(NeemtDeel(m, 1, 2));
  EXPECT_TRUE(NeemtDeel(m, 1, 4));
  EXPECT_TRUE(NeemtDeel(m, 3, 5));
  EXPECT_EQ(CombinatieFout(m, kEn), "");
}

TEST(BasisBelastingGevallen, MinderGevallenHaaltZeUitCombinaties) {
  auto b = Raam();
  Model& m = b.m;
  EXPECT_EQ(ZetAantalBasisBelastingen(m, 2, kEn), (std::vector<int>{1, 2}));
  EXPECT_EQ(m.AantalBasisBelastingen, 2);
  EXPECT_EQ(m.AantalBasisBelastingenInCombinatie[0], 1);
  EXPECT_FALSE(VerlorenCombinatieTekst(kEn, {1, 2}).empty());
  // Down to one: combination 2 would hold nothing; the removal stops there.
  EXPECT_THROW(ZetAantalBasisBelastingen(m, 1, kEn), GevalFout);
  EXPECT_EQ(m.AantalBasisBelastingen, 2);
  // Up again: new cases come empty.
  ZetAantalBasisBelastingen(m, 4, kEn);
  EXPECT_EQ(m.AantalBasisBelastingen, 4);
  EXPECT_EQ(m.KnoopBelastingen[3][3], 0.0);
}

TEST(Combinaties, DeelnameBlijftOplopendGepakt) {
  kvtest::ModelBouwer2D b(3);
  Model& m = b.m;
  ZetAantalCombinaties(m, 1);
  EXPECT_EQ(CombinatieFout(m, kEn), "For load COMBINATION no.    1 no BASE loads are checked; an empty COMBINATION "
                                    "is not allowed");
  ZetDeelname(m, 1, 3, true, 1.5);
  ZetDeelname(m, 1, 1, true, 1.35);
  EXPECT_EQ(m.AantalBasisBelastingenInCombinatie[0], 2);
  EXPECT_EQ(m.CombinatieBasisBelastingen[0][0], 1);
  EXPECT_EQ(m.CombinatieBasisBelastingen[0][1], 3);
  EXPECT_DOUBLE_EQ(m.CombinatieFactoren[0][1], 1.5);
  EXPECT_FALSE(ZetCombinatieFactor(m, 1, 2, 9.0));  // case 2 takes no part
  ZetDeelname(m, 1, 1, false, 0);
  EXPECT_EQ(m.AantalBasisBelastingenInCombinatie[0], 1);
  EXPECT_EQ(FactorTekst(CombinatieFactor(m, 1, 3)), "1.500");
  // Insert before it and remove it again: the combination moves with its number.
  TussenVoegenCombinatie(m, 1);
  EXPECT_EQ(m.AantalCombinaties, 2);
  EXPECT_TRUE(NeemtDeel(m, 2, 3));
  VerwijderenCombinatie(m, 1);
  EXPECT_TRUE(NeemtDeel(m, 1, 3));
  // Fewer combinations and more again: the kept one keeps its text, a new one is empty.
  m.CombinatieTeksten[1] = "ULS";
  ZetAantalCombinaties(m, 1);
  EXPECT_EQ(m.CombinatieTeksten[1], "ULS");
  ZetAantalCombinaties(m, 2);
  EXPECT_EQ(m.AantalBasisBelastingenInCombinatie[1], 0);
  EXPECT_EQ(CombinatieFout(m, kEn), "For load COMBINATION no.    2 no BASE loads are checked; an empty COMBINATION "
                                    "is not allowed");
  ZetAantalCombinaties(m, 1);
  // A case beyond the cases is named.
  m.CombinatieBasisBelastingen[0][0] = 7;
  EXPECT_NE(CombinatieFout(m, kEn).find("7"), std::string::npos);
}

}  // namespace

}  // namespace belastinggevallen_test
