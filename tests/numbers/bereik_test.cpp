/*
 * Checks how typed lists such as "3,4,7-10,2" are expanded into numbers, which message a faulty
 * list gives, and which characters the input filters let through. Most list tests pass through
 * LeesStaven, which runs one of the two readers with fresh settings and a recording shell, then
 * returns the fault flag, the values read and the messages. The tests of the warning sound and of
 * the language call the reader directly, because they must change the settings first. The filters
 * are tested apart from the readers, on plain strings.
 */
#include "numbers/bereik.h"

#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "texts/localizer.h"

namespace {

// Offset 20000 matches the language of default settings, so expected texts agree with what
// LeesStaven records.
std::string T(int positie) { return TResourceLocalizer::Tekst(20000, positie); }

struct Uitkomst {
  bool fout;
  TBereik waarden;  // the values 0..laatsteIndex
  std::vector<std::string> meldingen;
};

// Runs the node reader when knopen is true, otherwise the other one. It also checks the contract
// for laatste: the index of the last value read, or -1 after a fault or when nothing was read.
Uitkomst LeesStaven(const std::string& tekst, std::int32_t hoogste, bool knopen = false) {
  Instellingen in;
  OpnameShell shell;
  TBereik lijst;
  bool fout = false;
  // Neither a valid result for these short lists nor -1, so a reader that leaves it unset is
  // noticed.
  std::int32_t laatste = 99;
  if (knopen)
    LeesGeneratieInvoerKnopen(tekst, fout, laatste, lijst, hoogste, in, shell);
  else
    LeesGeneratieInvoer(tekst, fout, laatste, lijst, hoogste, in, shell);
  Uitkomst u{fout, {}, shell.Teksten()};
  if (!fout) {
    EXPECT_GE(laatste, -1);
    if (laatste >= 0) {
      // The list may be longer than what was read: "5-5" with limit 12 gives one value but at
      // least 13 entries. Only laatste tells where the values end.
      EXPECT_GE(lijst.size(), static_cast<std::size_t>(hoogste + 1));
    }
    // With laatste -1 this copies an empty range; "10-7" gives laatste 3 and so four values.
    u.waarden.assign(lijst.begin(), lijst.begin() + (laatste + 1));
  } else {
    EXPECT_EQ(laatste, -1);
  }
  return u;
}

TEST(LeesGeneratieInvoer, GoedeLijsten) {
  struct Geval {
    const char* tekst;
    TBereik verwacht;
  };
  const Geval gevallen[] = {
      {"3,4,7-10,2", {3, 4, 7, 8, 9, 10, 2}},
      {"10-7", {10, 9, 8, 7}},            // a reversed range stays descending
      {"1,3-4-5", {1, 5, 4}},              // readings: from 3, to 4, from 5
      {"12", {12}},                        // the highest number itself
      {"5-5", {5}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    const Uitkomst u = LeesStaven(g.tekst, 12);
    EXPECT_FALSE(u.fout);
    EXPECT_EQ(u.waarden, g.verwacht);
    EXPECT_TRUE(u.meldingen.empty());
  }
}

TEST(LeesGeneratieInvoer, FoutenMetHunMelding) {
  const std::string teGroot = "At the input of the generated quantities one of these has a number larger than the "
                              "number of present quantities <= 12";
  struct Geval {
    const char* tekst;
    std::string melding;
  };
  // The expected messages depend on the limit 12 passed below. Order matters too: "20-0" holds two
  // faults, but 20 is met before 0, so the limit is reported.
  const Geval gevallen[] = {
      {"3-4-5", T(4378)},           // sub ranges without commas
      {"1, 2", T(4116)},            // a blank
      {"1;2", T(4116)},
      {"1.5", T(4116)},
      {"5-", T(1123)},              // the missing bound reads 0
      {"-5", T(1123)},
      {"3,4,", T(1123)},            // trailing comma: an empty item
      {"3,,4", T(1123)},
      {"0", T(1123)},
      {"13", teGroot},
      {"2,11-14", teGroot},         // the first value over the limit is reported
      {"12345678", teGroot},        // eight digits are read whole
      {"20-0", teGroot},            // the first value of the range is already too high
      {"1000-2000", "The list item \"1000-2000\" has more than 8 characters; split it into shorter items"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    const Uitkomst u = LeesStaven(g.tekst, 12);
    EXPECT_TRUE(u.fout);
    ASSERT_EQ(u.meldingen.size(), 1u);  // only the first fault is reported
    EXPECT_EQ(u.meldingen[0], g.melding);
  }
}

// Empty text is a valid empty list for one reader and a fault for the node reader.
TEST(LeesGeneratieInvoer, LegeTekstVerschiltTussenStavenEnKnopen) {
  const Uitkomst staven = LeesStaven("", 5);
  EXPECT_FALSE(staven.fout);
  EXPECT_TRUE(staven.waarden.empty());
  EXPECT_TRUE(staven.meldingen.empty());

  const Uitkomst knopen = LeesStaven("", 5, true);
  EXPECT_TRUE(knopen.fout);
  EXPECT_EQ(knopen.meldingen, std::vector<std::string>{T(1123)});
}

TEST(LeesGeneratieInvoer, LangeLijstWordtGeheelGelezen) {
  std::string tekst;
  TBereik verwacht;
  for (int i = 1; i <= 60; ++i) {  // more than 51 items
    tekst += (i > 1 ? "," : "") + std::to_string(i);
    verwacht.push_back(i);
  }
  const Uitkomst u = LeesStaven(tekst, 60);
  EXPECT_FALSE(u.fout);
  EXPECT_EQ(u.waarden, verwacht);
}

// A blank gives the node reader's own text 4227 instead of 4116, while ranges expand alike:
// "4-2,5" becomes 4, 3, 2, 5, with the limit 5 itself allowed.
TEST(LeesGeneratieInvoer, KnopenMeldenHunEigenTekenfout) {
  EXPECT_EQ(LeesStaven("1 2", 5, true).meldingen, std::vector<std::string>{T(4227)});
  const Uitkomst u = LeesStaven("4-2,5", 5, true);
  EXPECT_FALSE(u.fout);
  EXPECT_EQ(u.waarden, (TBereik{4, 3, 2, 5}));
}

TEST(LeesGeneratieInvoer, WaarschuwingsgeluidAlleenAlsHetAanStaat) {
  // The error box must appear in both cases; the setting governs the sound alone.
  for (bool geluid : {true, false}) {
    Instellingen in;
    in.GeluidBoodschap = geluid;
    OpnameShell shell;
    TBereik lijst;
    bool fout = false;
    std::int32_t laatste = 0;
    LeesGeneratieInvoer("0", fout, laatste, lijst, 3, in, shell);
    ASSERT_EQ(shell.Berichten().size(), 1u);
    EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
    EXPECT_EQ(shell.Geluiden().size(), geluid ? 1u : 0u);
  }
}

TEST(LeesGeneratieInvoer, MeldingInDeTaalVanDeGebruiker) {
  Instellingen in;
  // Differs from the offset in T, so the expected text is looked up directly here.
  in.TaalOffset = 10000;
  OpnameShell shell;
  TBereik lijst;
  bool fout = false;
  std::int32_t laatste = 0;
  LeesGeneratieInvoer("9", fout, laatste, lijst, 3, in, shell);
  EXPECT_EQ(shell.Teksten().at(0), TResourceLocalizer::Tekst(10000, 1124) + " <= 3");
}

TEST(TekenFilters, HoudenAlleenHunTekens) {
  struct Geval {
    void (*filter)(std::string&);
    const char* in;
    const char* uit;
  };
  const Geval gevallen[] = {
      {FilterBereik, "1, 2-4", "1,2-4"},
      {FilterBereik, "a1-3;x", "1-3"},
      {FilterGeheelGetal, "a1b2", "12"},
      {FilterGeheelGetal, " 1-2", " 12"},
      {FilterReeelGetal, "1.5e-3x", "1.5e-3"},
      {FilterReeelGetal, "+2E5 kN", "+2E5 "},
      // A comma is the engineer's decimal point: kept as a point, never dropped.
      {FilterReeelGetal, "1,5e-3x", "1.5e-3"},
      {FilterReeelGetal, "é1", "1"},  // characters beyond ASCII belong to no set
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.in);
    // The filters edit their argument in place, hence a fresh copy for each case.
    std::string s = g.in;
    g.filter(s);
    EXPECT_EQ(s, g.uit);
  }
}

}  // namespace
