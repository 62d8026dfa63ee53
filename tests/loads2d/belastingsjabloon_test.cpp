// The load-case template: the file as written, reading it back, and damaged files that are
// refused before anything changes.

#include "loads2d/belastingsjabloon.h"

#include <gtest/gtest.h>

#include "files/textfile.h"
#include "loads2d/belastinggevallen.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace belastingsjabloon_test {

namespace {

constexpr int kEn = 20000;

const char* const kKop =
    "Template load combinations\nNumber of BASE load cases\n2\nDescriptions of BASE load cases\nDead\nLive\n"
    "Number of load COMBINATIONS\n1\n"
    "Description  |  Active  Multiplication factor | --> repeat Number of BASE loadcases\n";

// Index 0 of both text lists is a filler, so that case and combination numbers index them
// directly.
kvtest::ModelBouwer2D DoodEnLevend() {
  kvtest::ModelBouwer2D b(2);
  b.m.BasisBelastingTeksten = {"", "Dead", "Live"};
  b.Combinatie({1, 2}, {1.35, 1.5});
  b.m.CombinatieTeksten = {"", "ULS"};
  return b;
}

TEST(BelastingSjabloon, TekstZoalsBeschreven) {
  // The expected text is compared character for character: 14 decimals, a four-digit exponent, and
  // a comma with a blank after the last factor.
  auto b = DoodEnLevend();
  EXPECT_EQ(SjabloonTekst(SjabloonUitModel(b.m, kEn)),
            std::string(kKop) + "ULS,Active, 1.35000000000000E+0000,Active, 1.50000000000000E+0000, \n");
  // Live alone: its factor is the first packed one; position 2 is beyond them.
  ZetDeelname(b.m, 1, 1, false, 0);
  ZetCombinatieFactor(b.m, 1, 2, 1.5);
  // Factors are written by their place in the packed list, not beside their case. Live's 1.5
  // therefore stands after "Not Active", and the second place, which has no factor, gets 1.000.
  const std::string regel = "ULS,Not Active, 1.50000000000000E+0000,Active,1.000, ";
  EXPECT_EQ(SjabloonTekst(SjabloonUitModel(b.m, kEn)), std::string(kKop) + regel + "\n");
  // The reader has to undo that packing: the first active case takes the first factor, so case 2
  // gets 1.5 and not the 1.000 beside it. The line also ends in CR LF here, where the writer's
  // text has a bare LF.
  const BelastingSjabloon s = LeesSjabloonTekst(std::string(kKop) + regel + "\r\n", kEn);
  ASSERT_EQ(s.Combinaties.size(), 1u);
  EXPECT_EQ(s.Combinaties[0].Gevallen, std::vector<int>{2});
  EXPECT_EQ(s.Combinaties[0].Factoren, std::vector<double>{1.5});
}

TEST(BelastingSjabloon, HeenEnTerugViaBestand) {
  kvtest::TijdelijkeMap map;
  auto b = DoodEnLevend();
  // With case 2 alone, 0.7 is the first packed factor; it must come back at case 2 after the round
  // trip.
  b.Combinatie({2}, {0.7});
  b.m.CombinatieTeksten.push_back("");
  const std::string pad = SjabloonBestandsNaam(map.bestand("loads.txt"));
  EXPECT_EQ(pad, map.bestand("loads.TemPlateKl"));
  SchrijfSjabloon(pad, SjabloonUitModel(b.m, kEn));
  // The file is read as bytes, since SjabloonTekst gives bare LF and the CR LF ends exist only on
  // disk.
  EXPECT_NE(ReadFileBytes(pad).find("\r\n"), std::string::npos);

  // The target starts larger than the template, and its only combination rests on case 5, which
  // disappears. Applying the template has to replace the old combinations and not stop at one that
  // would become empty.
  kvtest::ModelBouwer2D doel(5);
  doel.Combinatie({5}, {2.0});
  PasSjabloonToe(doel.m, LeesSjabloon(pad, kEn));
  const Model& m = doel.m;
  EXPECT_EQ(m.AantalBasisBelastingen, 2);
  EXPECT_EQ(BasisTekst(m, 2), "Live");
  EXPECT_EQ(m.AantalCombinaties, 2);
  EXPECT_EQ(m.CombinatieTeksten[1], "ULS");
  EXPECT_EQ(m.CombinatieTeksten[2], " ");  // an empty description is one blank on file
  EXPECT_DOUBLE_EQ(CombinatieFactor(m, 1, 1), 1.35);
  EXPECT_DOUBLE_EQ(CombinatieFactor(m, 1, 2), 1.5);
  EXPECT_FALSE(NeemtDeel(m, 2, 1));
  EXPECT_DOUBLE_EQ(CombinatieFactor(m, 2, 2), 0.7);
  EXPECT_EQ(CombinatieFout(m, kEn), "");
}

TEST(BelastingSjabloon, SchrijverWeigert) {
  auto b = DoodEnLevend();
  // The comma separates the fields of a line, so a description holding one could not be read back.
  b.m.CombinatieTeksten[1] = "ULS, wind";
  EXPECT_THROW(SjabloonUitModel(b.m, kEn), SjabloonFout);
  // Only the earthquake case takes part: the combination cannot be written.
  auto a = DoodEnLevend();
  a.m.Aardbeving.Ingeschakeld = true;
  // With two base cases the earthquake is case 3 (n + 1), which has no column in the template. The
  // refusal names combination 2 because DoodEnLevend already made the first.
  a.Combinatie({3}, {1.0});
  try {
    SjabloonUitModel(a.m, kEn);
    FAIL();
  } catch (const SjabloonFout& e) {
    EXPECT_EQ(std::string(e.what()),
              "For load COMBINATION no.    2 no BASE loads are checked; an empty COMBINATION is not allowed");
  }
}

TEST(BelastingSjabloon, BeschadigdBestandVeranderdNiets) {
  const std::string goed = std::string(kKop) + "ULS,Active,1.35,Active,1.5, \n";
  struct Geval {
    const char* naam;
    std::string tekst;
    const char* regel;  // the line the refusal names
  };
  const Geval gevallen[] = {
      {"telling_geen_getal", "Template load combinations\nNumber of BASE load cases\ntwee\n", "line 3"},
      {"negatief", "Template load combinations\nNumber of BASE load cases\n-2\n", "line 3"},
      {"absurd_groot", "Template load combinations\nNumber of BASE load cases\n99999999\n", "line 3"},
      {"te_weinig_regels", std::string(kKop), "line 10"},
      {"korte_regel", std::string(kKop) + "ULS,Active,1.35\n", "line 10"},
      {"factor_geen_getal", std::string(kKop) + "ULS,Active,x,Active,1.5, \n", "line 10"},
      {"niets_actief", std::string(kKop) + "ULS,active,1,Not Active,1, \n", "line 10"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    try {
      LeesSjabloonTekst(g.tekst, kEn);
      ADD_FAILURE() << "accepted";
    } catch (const SjabloonFout& e) {
      EXPECT_NE(std::string(e.what()).find(g.regel), std::string::npos) << e.what();
    }
  }
  // The undamaged line passes with plain 1.35 and 1.5, so the refusals above come from the damage
  // and not from the short notation.
  EXPECT_NO_THROW(LeesSjabloonTekst(goed, kEn));

  // Through the file: the model is not touched by a refused file.
  kvtest::TijdelijkeMap map;
  WriteFileAtomic(map.bestand("kapot.TemPlateKl"), std::string(kKop) + "ULS,Active\r\n");
  auto b = DoodEnLevend();
  // LeesSjabloon takes no model, so a throw comes before PasSjabloonToe could change one. Bad
  // content and a file that cannot be read give different exception types.
  EXPECT_THROW(LeesSjabloon(map.bestand("kapot.TemPlateKl"), kEn), SjabloonFout);
  EXPECT_THROW(LeesSjabloon(map.bestand("ontbreekt.TemPlateKl"), kEn), FileError);
}

TEST(BelastingSjabloon, NulGevallenWordtEen) {
  const BelastingSjabloon s = LeesSjabloonTekst(
      "Template load combinations\nNumber of BASE load cases\n0\nDescriptions of BASE load cases\n"
      "Number of load COMBINATIONS\n0\nDescription\n",
      kEn);
  // The model keeps at least one base case, so a count of 0 becomes 1. The earthquake stays at n +
  // 1, and its text moves from index 4 to index 2.
  kvtest::ModelBouwer2D b(3);
  b.m.Aardbeving.Ingeschakeld = true;
  b.m.BasisBelastingTeksten = {"", "a", "b", "c", "Quake"};
  PasSjabloonToe(b.m, s);
  EXPECT_EQ(b.m.AantalBasisBelastingen, 1);
  EXPECT_EQ(BasisTekst(b.m, 2), "Quake");
  EXPECT_EQ(b.m.AantalCombinaties, 0);
}

}  // namespace

}  // namespace belastingsjabloon_test
