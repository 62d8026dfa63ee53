/*
 * Checks, character for character, the RTF of a report and the plain text that comes out instead
 * when the leading flag is false. A document opens with the font and colour tables of RTFKoptekst,
 * and RTFAfsluiten closes its group. In between, the \f and \cf numbers of a formatting prefix are
 * positions in those tables, so reordering a table means changing the prefix expectations too.
 * User text is escaped before it lands between the control words.
 */
#include "reportlines/rapportregels.h"

#include <gtest/gtest.h>

#include <sstream>

#include "texts/foutbox.h"

namespace {

TEST(RTFOpmaak, VoorvoegselsVanFontGrootteKleurEnStijl) {
  struct Geval {
    const char* font;
    // Whole points; RTF counts in half points, so 10 becomes \fs20.
    int punten;
    RGBKleur kleur;
    // With doorgaan set the prefix lacks \par, so the text runs on in the current paragraph. Bold
    // is written before italic, the reverse of the argument order.
    bool cursief, vet, onder, doorgaan;
    const char* verwacht;
  };
  // The size 255 row expects \fs510: the doubling must not be done in eight bits. White is not in
  // the colour table and falls back to \cf0, the same as black.
  const Geval gevallen[] = {
      {"Courier New", 10, kleur::Zwart, false, false, false, false, "\\par \\plain\\f3\\fs20\\cf0 "},
      {"Times New Roman", 12, kleur::Zwart, false, true, false, false, "\\par \\plain\\f4\\fs24\\cf0\\b "},
      {"Courier New", 10, kleur::Rood, true, true, false, true, "\\plain\\f3\\fs20\\cf1\\b\\i "},
      {"Arial", 8, kleur::Blauw, true, true, true, false, "\\par \\plain\\f5\\fs16\\cf3\\b\\i\\ul "},
      {"MS Sans Serif", 9, kleur::Wintertaling, false, false, true, true, "\\plain\\f0\\fs18\\cf15\\ul "},
      {"Symbol", 11, kleur::Marine, false, false, false, false, "\\par \\plain\\f1\\fs22\\cf11 "},
      {"System", 0, kleur::Zilver, false, false, false, false, "\\par \\plain\\f2\\fs0\\cf14 "},
      // Names are compared exactly: other case or an unknown font has no font part.
      {"courier new", 10, kleur::Zwart, false, false, false, false, "\\par \\plain\\fs20\\cf0 "},
      {"Helvetica", 255, kleur::Wit, false, false, false, false, "\\par \\plain\\fs510\\cf0 "},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.verwacht);
    EXPECT_EQ(RTFOpmaak(true, g.font, static_cast<std::uint8_t>(g.punten), g.kleur, g.cursief,
                        g.vet, g.onder, g.doorgaan),
              g.verwacht);
  }
}

// Indices count from 0 at black in the \colortbl of RTFKoptekst; a colour without an entry gives
// 0.
TEST(RTFOpmaak, KleurenTabel) {
  EXPECT_EQ(RTFKleurIndex(kleur::Zilver), 14);  // silver stands twice; never 9
  EXPECT_EQ(RTFKleurIndex(kleur::Wit), 0);
  EXPECT_EQ(RTFKleurIndex(RGBKleur{1, 2, 3}), 0);
  EXPECT_EQ(RTFKleurIndex(kleur::Kastanjebruin), 10);
  EXPECT_EQ(RTFKleurIndex(kleur::Limoen), 7);
}

TEST(RTFOpmaak, LeegInPlatteTekst) {
  EXPECT_EQ(RTFOpmaak(false, "Courier New", 10, kleur::Rood, true, true, true, false), "");
  EXPECT_EQ(RTFNieuweAlinea(false), "");
  EXPECT_EQ(RTFNieuweAlinea(true), "\\par ");
}

TEST(RTFKoptekst, KopKleurenEnSlot) {
  std::ostringstream uit;
  RTFKoptekst(uit);
  RTFAfsluiten(uit);
  EXPECT_EQ(uit.str(),
            "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}{\\f1\\fnil Symbol;}"
            "{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil Courier New;}{\\f4\\fnil Times New Roman;}"
            "{\\f5\\fnil Arial;}}\r\n"
            "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
            "\\red0\\green0\\blue255;\\red255\\green255\\blue0;\\red0\\green255\\blue255;"
            "\\red255\\green0\\blue255;\\red0\\green255\\blue0;\\red128\\green128\\blue128;"
            "\\red192\\green192\\blue192;\\red128\\green0\\blue0;\\red0\\green0\\blue128;"
            "\\red128\\green128\\blue0;\\red128\\green0\\blue128;\\red192\\green192\\blue192;"
            "\\red0\\green128\\blue128;}\r\n"
            "\\par }\r\n");
}

// The stream is already bad before the first write, and both functions must report that by
// throwing.
TEST(RTFKoptekst, MisluktSchrijvenGeeftInOutFout) {
  std::ostringstream uit;
  uit.setstate(std::ios::badbit);
  EXPECT_THROW(RTFKoptekst(uit), EInOutError);
  EXPECT_THROW(RTFAfsluiten(uit), EInOutError);
}

TEST(RTFTekst, GebruikersTekstBlijftGeldigeRTF) {
  EXPECT_EQ(RTFTekst(true, "C:\\data\\{a}.kvi"), "C:\\\\data\\\\\\{a\\}.kvi");
  EXPECT_EQ(RTFTekst(true, "{a}"), "\\{a\\}");  // a special first and last
  EXPECT_EQ(RTFTekst(true, "plain 1.23E+02"), "plain 1.23E+02");
  EXPECT_EQ(RTFTekst(true, ""), "");
  // The UTF-8 input becomes Windows-1252 bytes in hex: the en dash is 96, the euro sign 80.
  EXPECT_EQ(RTFTekst(true, "Brücke – 5 €"), "Br\\'fccke \\'96 5 \\'80");
  EXPECT_EQ(RTFTekst(true, "σ"), "\\u963?");        // not in Windows-1252
  EXPECT_EQ(RTFTekst(true, "\xF0\x9F\x98\x80"), "\\u-10179?\\u-8704?");  // beyond 16 bits
  EXPECT_EQ(RTFTekst(true, "a\xE9z"), "a\\'e9z");  // a stray byte is kept as that byte
  EXPECT_EQ(RTFTekst(false, "a{b}\\c é"), "a{b}\\c é");
}

TEST(RTFTekst, TeOntsnappenPrecies) {
  // Every byte at every place of texts of 1..19 bytes: to be escaped exactly when RTFTekst
  // changes the text.
  for (std::size_t lengte = 1; lengte <= 19; ++lengte)
    for (std::size_t plaats = 0; plaats < lengte; ++plaats)
      for (int b = 1; b < 256; ++b) {
        std::string t(lengte, 'a');
        t[plaats] = static_cast<char>(b);
        // ASSERT stops at the first mismatch instead of reporting up to 48,450 combinations.
        ASSERT_EQ(RTFTekstTeOntsnappen(t), RTFTekst(true, t) != t) << lengte << " " << plaats << " " << b;
      }
  EXPECT_FALSE(RTFTekstTeOntsnappen(""));
}

// A CR ends a line rather than starting one, so "AB" and "AB\r" give the same output, while a
// doubled CR gives an empty line with its own prefix. Output lines end in CR LF.
TEST(RTFSchrijfTekst, RegelsGescheidenDoorCR) {
  const std::string p = "\\par \\plain\\f4\\fs20\\cf0 ";
  struct Geval {
    const char* tekst;
    std::string rtf, plat;
  };
  const Geval gevallen[] = {
      {"", "", ""},
      {"A", p + "A\r\n", "A\r\n"},
      {"AB\r", p + "AB\r\n", "AB\r\n"},
      {"AB\rCD", p + "AB\r\n" + p + "CD\r\n", "AB\r\nCD\r\n"},
      {"AB\r\rCD\r", p + "AB\r\n" + p + "\r\n" + p + "CD\r\n", "AB\r\n\r\nCD\r\n"},
      {"{Hal}\\1", p + "\\{Hal\\}\\\\1\r\n", "{Hal}\\1\r\n"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    std::ostringstream rtf, plat;
    RTFSchrijfTekst(rtf, true, g.tekst);
    RTFSchrijfTekst(plat, false, g.tekst);
    EXPECT_EQ(rtf.str(), g.rtf);
    EXPECT_EQ(plat.str(), g.plat);
  }
}

// Unlike the header and the closing, body text does not throw on a bad stream; the stream stays
// bad, so a later RTFAfsluiten still raises the error.
TEST(RTFSchrijfTekst, SchrijffoutWordtStilGelaten) {
  std::ostringstream uit;
  uit.setstate(std::ios::badbit);
  EXPECT_NO_THROW(RTFSchrijfTekst(uit, true, "A\rB"));
}

}  // namespace
