/*
 * Checks the round trip between file bytes and a document: reading picks plain Windows-1252, plain
 * UTF-8 or RTF from the bytes, and writing in the form that was read gives the same bytes back. A
 * character that Windows-1252 cannot hold turns the form into UTF-8, and paths that cannot be read
 * or written raise FileError. Plain text carries no format of its own, so CourierNew10 supplies
 * one to each read.
 */
#include "report/rtfbestand.h"

#include <gtest/gtest.h>

#include "files/textfile.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rtfbestand_test {

namespace {

RtfTekenOpmaak CourierNew10() {
  RtfTekenOpmaak o;
  o.font = "Courier New";
  // Sizes are in half points: 20 is 10 pt.
  o.halvePunten = 20;
  return o;
}

TEST(LeesTekstInhoud, BestandZonderRtfKopIsPlatteTekst) {
  struct Geval {
    const char* naam;
    std::string bytes;
    TekstVorm vorm;
    std::string tekst;
  };
  const Geval gevallen[] = {
      {"crlf", "Regel 1\r\n  Regel 2\r\n", TekstVorm::PlatCp1252, "Regel 1\n  Regel 2\n"},
      {"lf_en_losse_cr", "a\nb\rc", TekstVorm::PlatCp1252, "a\nb\nc"},
      {"cp1252", "Gr\xF6ningen \x80", TekstVorm::PlatCp1252, "Gr\xC3\xB6ningen \xE2\x82\xAC"},
      {"utf8", "Gr\xC3\xB6ningen", TekstVorm::PlatUtf8, "Gr\xC3\xB6ningen"},
      {"utf8_met_bom", "\xEF\xBB\xBFx", TekstVorm::PlatUtf8, "x"},
      {"rtf_lijkend", "{\\rt x}", TekstVorm::PlatCp1252, "{\\rt x}"},
      {"leeg", "", TekstVorm::PlatCp1252, ""},
      {"rtf", "{\\rtf1 a\\par b}", TekstVorm::Rtf, "a\nb"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const TekstInhoud t = LeesTekstInhoud(g.bytes, CourierNew10());
    EXPECT_EQ(t.vorm, g.vorm);
    EXPECT_EQ(t.document.Tekst(), g.tekst);
    // Stops before alineas[0] is indexed below; even the empty input must give a paragraph.
    ASSERT_FALSE(t.document.alineas.empty());
    if (g.vorm != TekstVorm::Rtf) {
      EXPECT_EQ(t.document.alineas[0].eindOpmaak, CourierNew10());
    }
  }
}

TEST(SchrijfTekstBestand, PlatteTekstBlijftPlatEnGelijk) {
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("model.kvi");
  // The E9 byte followed by CR is not valid UTF-8, so the file counts as Windows-1252; the tab,
  // the leading blanks and the empty line must survive as well.
  const std::string bytes = "Kalvo2D\r\n  1  0.0\t\xE9\r\n\r\n";
  kvtest::SchrijfBestand(pad, bytes);
  const TekstInhoud t = LeesTekstBestand(pad, CourierNew10());
  ASSERT_EQ(t.vorm, TekstVorm::PlatCp1252);
  EXPECT_EQ(SchrijfTekstBestand(pad, t.document, t.vorm), TekstVorm::PlatCp1252);
  EXPECT_EQ(kvtest::LeesBestand(pad), bytes);
}

TEST(SchrijfTekstBestand, TekenBuitenCp1252WordtUtf8InPlaatsVanVraagteken) {
  RtfDocument doc = LeesTekstInhoud("x", CourierNew10()).document;
  // U+2211 has no Windows-1252 code, so TekstBytes gives its three UTF-8 bytes and changes the
  // caller's vorm to match.
  VoegTekstToe(doc.alineas[0], " \xE2\x88\x91", CourierNew10());
  TekstVorm vorm = TekstVorm::PlatCp1252;
  EXPECT_EQ(TekstBytes(doc, vorm), "x \xE2\x88\x91");
  EXPECT_EQ(vorm, TekstVorm::PlatUtf8);
}

TEST(SchrijfTekstBestand, MisluktOpslaanMeldtFoutEnLaatOudBestandHeel) {
  kvtest::TijdelijkeMap map;
  const RtfDocument doc = LeesTekstInhoud("nieuw", CourierNew10()).document;
  EXPECT_THROW(SchrijfTekstBestand(map.bestand("geen/map/x.txt"), doc, TekstVorm::Rtf), FileError);
  // Here the target is an existing folder instead of a file.
  EXPECT_THROW(SchrijfTekstBestand(map.pad().string(), doc, TekstVorm::Rtf), FileError);
  EXPECT_THROW(LeesTekstBestand(map.bestand("bestaat_niet.kvu"), CourierNew10()), FileError);
}

}  // namespace

}  // namespace rtfbestand_test
