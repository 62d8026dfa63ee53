/*
 * Checks the lookup of texts by language base plus position, and the parser that reads the tables
 * those texts come from. The lookup tests go through TResourceLocalizer with the bases 10000,
 * 20000 and 30000 for Dutch, English and German; the TekstTabel tests call LeesTekstTabel
 * directly, on small inputs and on the built-in tables. Throughout, a text that is not there comes
 * back empty, not as an error or in another language. The record of requested positions in
 * tekstgebruik is shared by the whole test program, so the test that switches it must also put it
 * back.
 */
#include "texts/localizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "texts/tekstgebruik.h"

// Declared at global scope on purpose: inside the unnamed namespace below, these lines would
// declare different variables and the tables would not be found when linking.
extern const char kTekstenNl[];
extern const char kTekstenEn[];
extern const char kTekstenDe[];

namespace {

// Expects valid UTF-8. "ë" is the bytes C3 AB: C3 counts one and AB, a continuation byte, nothing,
// so the length is 1. A character outside the basic plane, such as F0 9F 98 80, counts twice on
// its first byte and gives 2.
int Utf16Lengte(const std::string& s) {  // the 512-character limit counts UTF-16 units
  int n = 0;
  // The bytes must be unsigned: as a signed char, a byte from 0x80 up is negative and the test
  // against 0xF0 would never hold.
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;  // a lead byte starts a code point
    if (c >= 0xF0) ++n;           // four-byte sequences are surrogate pairs
  }
  return n;
}

}  // namespace

// GetString writes into its argument and Tekst returns the text. The string starts as "oud" so
// that a call that leaves it untouched is noticed.
TEST(Localizer, EngelsePositieNulIsTaalnaam) {
  std::string s = "oud";
  TResourceLocalizer::GetString(20000, 0, s);
  EXPECT_EQ(s, "English");
  EXPECT_EQ(TResourceLocalizer::Tekst(10000, 0), "Nederlands");
  EXPECT_EQ(TResourceLocalizer::Tekst(30000, 0), "Deutsch");
}

// Bases outside the three blocks give an empty text, and GetString clears the old content instead
// of keeping it. In the last case the sum would be 2147489999, which is 6352 more than an int can
// hold, so the range must be checked without forming that sum in an int.
TEST(Localizer, OnbekendeBasisGeeftLeeg) {
  std::string s = "oud";
  TResourceLocalizer::GetString(40000, 0, s);
  EXPECT_EQ(s, "");
  EXPECT_EQ(TResourceLocalizer::Tekst(0, 0), "");
  EXPECT_EQ(TResourceLocalizer::Tekst(0, 5), "");
  EXPECT_EQ(TResourceLocalizer::Tekst(-10000, 0), "");
  EXPECT_EQ(TResourceLocalizer::Tekst(2147480000, 9999), "");  // no overflow
}

TEST(Localizer, IdentifierIsBasisPlusPositie) {
  // The identifier is Offset + Position: 10000 + 10000 is the English block's position 0.
  EXPECT_EQ(TResourceLocalizer::Tekst(10000, 10000), "English");
  // Offset 0 is thus not wrong in itself: 0 + 30000 is position 0 of the German block, while 0 + 5
  // in the test above lies below the first block and gives nothing.
  EXPECT_EQ(TResourceLocalizer::Tekst(0, 30000), "Deutsch");
}

// Position 9999 is the last of a block: 20000 + 9999 = 29999 still belongs to English, but has no
// text. The second call starts from an already empty string, so only the first one proves that old
// content is cleared.
TEST(Localizer, OntbrekendeTekstGeeftLeeg) {
  std::string s = "oud";
  TResourceLocalizer::GetString(20000, 9999, s);
  EXPECT_EQ(s, "");
  TResourceLocalizer::GetString(10000, 9999, s);
  EXPECT_EQ(s, "");
  // 4921 exists only in Dutch: English and German have no text there.
  EXPECT_FALSE(TResourceLocalizer::Tekst(10000, 4921).empty());
  EXPECT_EQ(TResourceLocalizer::Tekst(20000, 4921), "");
  EXPECT_EQ(TResourceLocalizer::Tekst(30000, 4921), "");
  // The block generator's texts are there in every language.
  for (int taal : {10000, 20000, 30000})
    for (int n = 955; n <= 959; ++n) EXPECT_FALSE(TResourceLocalizer::Tekst(taal, n).empty()) << taal + n;
}

// The list is replaced, not added to: the entry "weg" must be gone. The order matters too, since
// the places 0, 1 and 2 are the numbers that TaalNrVoor gives for these languages.
TEST(Localizer, TalenPrecriesDrieMetHunBasis) {
  std::vector<std::pair<std::string, int>> talen{{"weg", 1}};
  TResourceLocalizer::GetLanguages(talen);
  ASSERT_EQ(talen.size(), 3u);
  EXPECT_EQ(talen[0], (std::pair<std::string, int>{"Nederlands", 10000}));
  EXPECT_EQ(talen[1], (std::pair<std::string, int>{"English", 20000}));
  EXPECT_EQ(talen[2], (std::pair<std::string, int>{"Deutsch", 30000}));
}

// Old content is dropped first, and a position without a text is left out instead of becoming an
// empty entry. So {0, 9999, 0} gives two strings, repeats included, and an index in the result
// need not match the index in the request. With an unknown base nothing remains.
TEST(Localizer, GetStringsSlaatOntbrekendeOver) {
  std::vector<std::string> lijst{"weg"};
  TResourceLocalizer::GetStrings(lijst, 10000, {0, 9999, 0});
  EXPECT_EQ(lijst, (std::vector<std::string>{"Nederlands", "Nederlands"}));
  TResourceLocalizer::GetStrings(lijst, 20000, std::vector<int>{9999, 0});
  EXPECT_EQ(lijst, (std::vector<std::string>{"English"}));
  TResourceLocalizer::GetStrings(lijst, 40000, {0});
  EXPECT_TRUE(lijst.empty());
}

TEST(Localizer, VolledigeTalenVallenNietTerugOpEngels) {
  // Dutch and German are complete: each shows its own text, and a missing position stays
  // empty there instead of coming in English.
  ASSERT_TRUE(IsVolledigeTaal(10000));
  ASSERT_TRUE(IsVolledigeTaal(30000));
  // English does not count as a complete language here: it is the table the complete ones are
  // compared with.
  EXPECT_FALSE(IsVolledigeTaal(20000));
  const std::string en = TResourceLocalizer::Tekst(20000, 13);
  EXPECT_EQ(en, "Kalvoran (2 and 3 dimensional frame program)  Version: ");
  EXPECT_EQ(TResourceLocalizer::Tekst(10000, 13), "Kalvoran (2- en 3-dimensionaal raamwerkprogramma)  Versie: ");
  EXPECT_EQ(TResourceLocalizer::Tekst(30000, 13), "Kalvoran (2- und 3-dimensionales Stabwerksprogramm)  Version: ");
  EXPECT_EQ(TResourceLocalizer::Tekst(30000, 8),
            "Das Programm ist jetzt in deutscher Sprache eingestellt");
  // Two languages that differ at one position show that each was read from its own table; a fall
  // back to English would make both sides equal.
  EXPECT_NE(TResourceLocalizer::Tekst(20000, 8), TResourceLocalizer::Tekst(30000, 8));
  EXPECT_NE(TResourceLocalizer::Tekst(20000, 267), TResourceLocalizer::Tekst(10000, 267));
  // 4920 exists in English; were the Dutch text gone it would not come back in English.
  EXPECT_NE(TResourceLocalizer::Tekst(10000, 4920), TResourceLocalizer::Tekst(20000, 4920));
}

// Each lookup uses a position of its own, so the record tells which call noted what: 8765 while
// off, 8764 by GetString, 8763 and 0 by GetStrings. Positions are noted without their base, so
// 10000 + 8764 appears as 8764.
TEST(Localizer, GebruikWordtGenoteerdAlsHetAanStaat) {
  // The record is cleared before and after: its probe positions have no text anywhere.
  const bool was = tekstgebruik::IsAan();
  tekstgebruik::Wis();
  tekstgebruik::ZetAan(false);
  TResourceLocalizer::Tekst(20000, 8765);
  EXPECT_TRUE(tekstgebruik::Gevraagd().empty());  // off: nothing is noted
  tekstgebruik::ZetAan(true);
  std::string s;
  TResourceLocalizer::GetString(10000, 8764, s);
  std::vector<std::string> lijst;
  TResourceLocalizer::GetStrings(lijst, 30000, {8763, 0});
  TResourceLocalizer::Tekst(40000, 8762);       // outside the blocks: not a text position
  std::vector<std::pair<std::string, int>> talen;
  TResourceLocalizer::GetLanguages(talen);     // the language list asks for no position
  // The record is copied before it is wiped below. It comes back in ascending order.
  const std::vector<int> na = tekstgebruik::Gevraagd();
  for (int p : {0, 8763, 8764}) EXPECT_TRUE(std::count(na.begin(), na.end(), p)) << p;
  EXPECT_FALSE(std::count(na.begin(), na.end(), 8762));
  EXPECT_FALSE(std::count(na.begin(), na.end(), 8765));
  EXPECT_TRUE(std::is_sorted(na.begin(), na.end()));
  // The checks above are EXPECTs, which do not leave the test on failure, so the record and the
  // switch are restored even then.
  tekstgebruik::Wis();
  tekstgebruik::ZetAan(was);
}

TEST(Localizer, ZonderSneltoets) {
  struct Geval { const char* in; const char* uit; };
  // A single & marks the shortcut key and disappears, while && stands for one real &. The & in
  // "einde&" has no character after it and still goes, so the function may not count on a next
  // character.
  const Geval gevallen[] = {{"&Basisbelastinggevallen", "Basisbelastinggevallen"},
                            {"Staaf&eigenschappen", "Staafeigenschappen"},
                            {"Kosten && baten", "Kosten & baten"},
                            {"einde&", "einde"},
                            {"geen", "geen"},
                            {"", ""}};
  for (const auto& g : gevallen) EXPECT_EQ(ZonderSneltoets(g.in), g.uit) << g.in;
}

// The blanks are part of the text, because texts are joined to numbers and to each other.
// FoutBoxTekst puts position 4940 directly between class name and message; trimmed, the words
// would run together.
TEST(Localizer, SpatiesVoorEnAchterBlijvenStaan) {
  EXPECT_EQ(TResourceLocalizer::Tekst(20000, 347), " Beam no. ");
  EXPECT_EQ(TResourceLocalizer::Tekst(30000, 489), "  J");
  EXPECT_EQ(TResourceLocalizer::Tekst(30000, 4940), " Fehler ausgelöst, mit der Meldung: ");
}

TEST(Localizer, BackslashInTabelWordtEnkel) {
  EXPECT_EQ(TResourceLocalizer::Tekst(20000, 4975),
            "There are no pre-tensioning loads generated !!. Do this at the menu "
            "'Beam loads\\Prestressing (Wizard)'");
}

// The choices 1, 2 and 3 map to their own base and index. Other numbers, also 0 and negative ones,
// give English, so the base may not simply be computed as 10000 times the choice: 7 would give
// 70000, where there are no texts.
TEST(Localizer, TaalKeuzeNaarBasisEnIndex) {
  struct Geval { int keuze, offset, nr; };
  const Geval gevallen[] = {{1, 10000, 0}, {2, 20000, 1}, {3, 30000, 2},
                            {7, 20000, 1}, {0, 20000, 1}, {-1, 20000, 1}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.keuze);
    EXPECT_EQ(TaalOffsetVoor(g.keuze), g.offset);
    EXPECT_EQ(TaalNrVoor(g.keuze), g.nr);
  }
  // A language number of 7 in the settings gives the English texts.
  EXPECT_EQ(TResourceLocalizer::Tekst(TaalOffsetVoor(7), 0), "English");
}

// Two layers of escapes meet here: "\t" in this source is the real tab between number and text,
// while "\\t" puts a backslash and a t in the table, which the parser turns into a tab.
TEST(TekstTabel, EscapesWordenOntsleuteld) {
  const TekstTabel t = LeesTekstTabel(
      "1\ta\\tb\n2\tregel1\\nregel2\\r\n3\tC:\\\\map\\\\x\n4\t\\\\t is geen tab\n"
      "5\tvreemd \\q blijft\n6\teinde\\\n");
  EXPECT_TRUE(t.slechteRegels.empty());
  ASSERT_EQ(t.teksten.size(), 6u);
  EXPECT_EQ(t.teksten.at(1), "a\tb");
  EXPECT_EQ(t.teksten.at(2), "regel1\nregel2\r");
  EXPECT_EQ(t.teksten.at(3), "C:\\map\\x");
  // The escapes must be decoded in one pass from left to right. The table holds two backslashes
  // and a t: the pair becomes one backslash and the t stays a letter. Replacing the tab escape
  // first would leave a backslash and a tab.
  EXPECT_EQ(t.teksten.at(4), "\\t is geen tab");
  // An unknown escape keeps its backslash, as does a backslash at the end of the line; neither
  // makes the line a bad one.
  EXPECT_EQ(t.teksten.at(5), "vreemd \\q blijft");
  EXPECT_EQ(t.teksten.at(6), "einde\\");
}

// Only the line ending is removed: the carriage return goes, but the blanks before it stay. A last
// line without a line ending is read as well.
TEST(TekstTabel, BlankeRandenEnCrLfEnFouteRegels) {
  const TekstTabel t = LeesTekstTabel(
      "10\t  twee voor, een achter \r\n"
      "11\t\n"            // empty text: no text
      "geen nummer\n"     // line 3
      "12 zonder tab\n"   // line 4
      "\n"
      "-1\tnegatief\n"    // line 6
      "13\tx\n"
      "13\ty\n"           // line 8: duplicate, the later wins
      "14\tzonder einde");
  EXPECT_EQ(t.teksten.at(10), "  twee voor, een achter ");
  EXPECT_EQ(t.teksten.count(11), 0u);
  EXPECT_EQ(t.teksten.at(13), "y");
  EXPECT_EQ(t.teksten.at(14), "zonder einde");
  EXPECT_EQ(t.slechteRegels, (std::vector<int>{3, 4, 6}));
  // A duplicate is listed apart from the bad lines, under the number of its second occurrence,
  // because its text is used.
  EXPECT_EQ(t.dubbeleRegels, (std::vector<int>{8}));
}

TEST(TekstTabel, IngebouwdeTabellenZijnGaaf) {
  const char* namen[] = {"nl", "en", "de"};
  const char* inhoud[] = {kTekstenNl, kTekstenEn, kTekstenDe};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(namen[i]);
    const TekstTabel t = LeesTekstTabel(inhoud[i]);
    EXPECT_TRUE(t.slechteRegels.empty());
    EXPECT_TRUE(t.dubbeleRegels.empty());
    // Without a lower bound an empty table would pass, as the loop below would then check nothing.
    EXPECT_GT(t.teksten.size(), 10u);
    for (const auto& [positie, tekst] : t.teksten) {
      EXPECT_LE(Utf16Lengte(tekst), 512) << "position " << positie;  // limit
    }
  }
}

// The program is "Kalvoran" in every language: no table names it, nor a frame, with the
// letters of its name less the last.
TEST(TekstTabel, ProgrammaHeetOveralKalvoran) {
  const char* namen[] = {"nl", "en", "de"};
  const char* inhoud[] = {kTekstenNl, kTekstenEn, kTekstenDe};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(namen[i]);
    for (const auto& [positie, tekst] : LeesTekstTabel(inhoud[i]).teksten) {
      std::string klein = tekst;
      // The cast to unsigned char is required by std::tolower, which is undefined for negative
      // values. In the "C" locale set by main only ASCII letters change, so the UTF-8 bytes of
      // other characters are left alone.
      std::transform(klein.begin(), klein.end(), klein.begin(), [](unsigned char c) { return std::tolower(c); });
      // The search goes on from p + 1, so later occurrences in the same text are checked too. At
      // the end of a text substr gives fewer than 8 characters, which then fails the comparison as
      // it should.
      for (auto p = klein.find("kalvora"); p != std::string::npos; p = klein.find("kalvora", p + 1))
        EXPECT_EQ(klein.substr(p, 8), "kalvoran") << "position " << positie << ": " << tekst;
    }
  }
}

// The positions the program uses whose wording was not known when the table was
// first gathered; en.tsv must give each of them an English text.
TEST(Localizer, BekendeGatenHebbenEngelseTekst) {
  // Both ends belong to the range: {2, 2} is one position and {148, 149} is two.
  struct Reeks { int van, tot; };
  const Reeks gaten[] = {
    {2, 2}, {15, 15}, {17, 17}, {19, 19}, {21, 21}, {23, 23}, {27, 27}, {29, 29}, {31, 31},
    {33, 33}, {35, 35}, {37, 37}, {39, 39}, {41, 41}, {43, 43}, {45, 45}, {47, 47}, {49, 49},
    {51, 51}, {53, 53}, {55, 55}, {57, 57}, {59, 59}, {61, 61}, {63, 63}, {65, 65}, {67, 67},
    {69, 69}, {71, 71}, {73, 73}, {77, 77}, {79, 79}, {81, 81}, {83, 83}, {85, 85}, {87, 87},
    {89, 89}, {91, 91}, {93, 93}, {95, 95}, {97, 97}, {99, 99}, {105, 105}, {107, 107},
    {109, 109}, {111, 111}, {113, 113}, {115, 115}, {117, 117}, {119, 119}, {123, 123},
    {125, 125}, {127, 127}, {129, 129}, {131, 131}, {133, 133}, {135, 135}, {137, 137},
    {139, 139}, {143, 143}, {145, 145}, {148, 149}, {151, 151}, {153, 153}, {155, 155},
    {157, 157}, {159, 159}, {161, 161}, {163, 163}, {165, 165}, {167, 167}, {169, 169},
    {171, 171}, {173, 173}, {175, 175}, {177, 177}, {179, 179}, {181, 181}, {183, 183},
    {199, 201}, {204, 204}, {206, 206}, {208, 208}, {210, 210}, {212, 212}, {214, 214},
    {216, 217}, {219, 219}, {221, 221}, {228, 228}, {230, 230}, {232, 232}, {234, 234},
    {236, 236}, {238, 238}, {240, 240}, {243, 243}, {245, 245}, {247, 247}, {249, 249},
    {251, 251}, {255, 255}, {257, 257}, {259, 259}, {261, 261}, {263, 263}, {405, 405},
    {581, 581}, {585, 585}, {592, 594}, {600, 611}, {613, 622}, {624, 624}, {626, 627},
    {629, 630}, {632, 632}, {635, 644}, {647, 647}, {705, 718}, {758, 758}, {762, 762},
    {780, 781}, {790, 790}, {793, 793}, {798, 798}, {871, 876}, {1232, 1232}, {1234, 1235},
    {1404, 1405}, {1408, 1408}, {1410, 1412}, {1416, 1416}, {1419, 1422}, {1638, 1639},
    {1693, 1694}, {1697, 1698}, {1713, 1713}, {1838, 1838}, {1840, 1840}, {1842, 1842},
    {1844, 1845}, {1847, 1847}, {1849, 1849}, {1854, 1855}, {1909, 1909}, {1911, 1911},
    {1915, 1926}, {1931, 1941}, {1943, 1943}, {1947, 1949}, {1962, 1962}, {1974, 1974},
    {2094, 2094}, {2096, 2096}, {2098, 2098}, {2100, 2100}, {2107, 2107}, {2109, 2110},
    {2112, 2115}, {2118, 2124}, {2127, 2127}, {2129, 2129}, {2131, 2131}, {2144, 2145},
    {2182, 2182}, {2184, 2184}, {2186, 2189}, {2237, 2237}, {2239, 2240}, {2273, 2274},
    {2827, 2827}, {2829, 2829}, {2831, 2831}, {2833, 2833}, {2842, 2842}, {2846, 2847},
    {3299, 3302}, {3305, 3308}, {3390, 3391}, {3393, 3394}, {3398, 3399}, {3402, 3411},
    {3413, 3413}, {3415, 3415}, {3427, 3428}, {3433, 3445}, {3493, 3493}, {3495, 3495},
    {3499, 3499}, {3501, 3501}, {3504, 3505}, {3611, 3618}, {3828, 3833}, {4088, 4088},
    {4201, 4201}, {4233, 4233}, {4319, 4319}, {4331, 4331}, {4342, 4342}, {4437, 4438},
    {4449, 4449}, {4455, 4455}, {4572, 4572}, {4580, 4584}, {4594, 4594}, {4646, 4647},
    {4828, 4828}, {5205, 5205},
  };
  int aantal = 0;
  for (const auto& r : gaten) {
    for (int p = r.van; p <= r.tot; ++p) {
      ++aantal;
      EXPECT_FALSE(TResourceLocalizer::Tekst(20000, p).empty()) << "position " << p;
    }
  }
  // Guards the list itself: a row that is dropped or mistyped usually changes the total, even when
  // the positions left all have a text. Whoever changes the ranges must change this number along
  // with them; overlapping ranges would count a position twice.
  EXPECT_EQ(aantal, 366);
}
