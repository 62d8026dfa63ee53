#include "report/rtflezer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "report/rtfdruk.h"
#include "report/rtfschrijver.h"
#include "reportlines/rapportregels.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rtflezer_test {

namespace {

RtfTekenOpmaak Opmaak(const char* font, int halvePunten, RGBKleur k, bool vet = false,
                      bool cursief = false, bool onder = false) {
  RtfTekenOpmaak o;
  o.font = font;
  o.halvePunten = halvePunten;
  o.kleur = k;
  o.vet = vet;
  o.cursief = cursief;
  o.onderstreept = onder;
  return o;
}

/// A report as the program's writers make it, through the report line primitives.
std::string ProgrammaRapport() {
  std::ostringstream uit;
  RTFKoptekst(uit);
  uit << RTFOpmaak(true, "MS Sans Serif", 14, kleur::Rood, false, true, true, false)
      << "Kalvoran 2D" << "\r\n";
  uit << RTFOpmaak(true, "Courier New", 10, kleur::Zwart, false, true, false, false)
      << "**** D A T A   I N P U T   ****" << "\r\n";
  uit << RTFNieuweAlinea(true) << "\r\n";
  uit << RTFOpmaak(true, "Courier New", 10, kleur::Zwart, false, false, false, false)
      << "    2         6.000   "
      << RTFOpmaak(true, "Courier New", 10, kleur::Rood, true, true, false, true) << " << check"
      << "\r\n";
  uit << RTFNieuweAlinea(true) << "    3         9.000" << "\r\n";
  RTFSchrijfTekst(uit, true, "Hal Gr\xC3\xB6ningen {fase 2}\rC:\\jobs\\hal.kvi \xE2\x82\xAC \xE2\x88\x91");
  uit << RTFOpmaak(true, "Arial", 12, kleur::Blauw, false, false, false, false) << "Arial"
      << RTFOpmaak(true, "Symbol", 9, kleur::Zilver, true, false, true, true) << "abg" << "\r\n";
  uit << RTFOpmaak(true, "Times New Roman", 8, kleur::Wintertaling, false, false, false, false)
      << RTFTekst(true, "teal") << "\r\n";
  RTFAfsluiten(uit);
  return uit.str();
}

TEST(LeesRtf, ProgrammaRapportHoudtTekstFontsEnKleuren) {
  const RtfDocument doc = LeesRtf(ProgrammaRapport());
  ASSERT_EQ(doc.alineas.size(), 11u);

  const auto& a = doc.alineas;
  // The first line of a report starts with "\par ": an empty paragraph in the start format.
  EXPECT_TRUE(a[0].runs.empty());
  EXPECT_EQ(a[0].eindOpmaak, Opmaak("MS Sans Serif", 24, kleur::Zwart));

  ASSERT_EQ(a[1].runs.size(), 1u);
  EXPECT_EQ(a[1].runs[0].tekst, "Kalvoran 2D");
  EXPECT_EQ(a[1].runs[0].opmaak, Opmaak("MS Sans Serif", 28, kleur::Rood, true, false, true));

  EXPECT_EQ(a[2].Tekst(), "**** D A T A   I N P U T   ****");
  EXPECT_EQ(a[2].runs[0].opmaak, Opmaak("Courier New", 20, kleur::Zwart, true));
  // An empty line keeps the format of the line before.
  EXPECT_TRUE(a[3].runs.empty());
  EXPECT_EQ(a[3].eindOpmaak, Opmaak("Courier New", 20, kleur::Zwart, true));

  // A run in another format within the line; the blanks on both sides stay.
  ASSERT_EQ(a[4].runs.size(), 2u);
  EXPECT_EQ(a[4].runs[0].tekst, "    2         6.000   ");
  EXPECT_EQ(a[4].runs[0].opmaak, Opmaak("Courier New", 20, kleur::Zwart));
  EXPECT_EQ(a[4].runs[1].tekst, " << check");
  EXPECT_EQ(a[4].runs[1].opmaak, Opmaak("Courier New", 20, kleur::Rood, true, true));
  // "\par " continues in the current format, which the last run set.
  EXPECT_EQ(a[5].Tekst(), "    3         9.000");
  EXPECT_EQ(a[5].runs[0].opmaak, Opmaak("Courier New", 20, kleur::Rood, true, true));

  // The user's heading text with braces, backslashes and characters beyond ASCII.
  EXPECT_EQ(a[6].Tekst(), "Hal Gr\xC3\xB6ningen {fase 2}");
  EXPECT_EQ(a[6].runs[0].opmaak, Opmaak("Times New Roman", 20, kleur::Zwart));
  EXPECT_EQ(a[7].Tekst(), "C:\\jobs\\hal.kvi \xE2\x82\xAC \xE2\x88\x91");

  ASSERT_EQ(a[8].runs.size(), 2u);
  EXPECT_EQ(a[8].runs[0].opmaak, Opmaak("Arial", 24, kleur::Blauw));
  EXPECT_EQ(a[8].runs[1].tekst, "abg");
  EXPECT_EQ(a[8].runs[1].opmaak, Opmaak("Symbol", 18, kleur::Zilver, false, true, true));
  EXPECT_EQ(a[9].runs[0].opmaak, Opmaak("Times New Roman", 16, kleur::Wintertaling));
  // The closing "\par }" leaves an empty last paragraph.
  EXPECT_TRUE(a[10].runs.empty());
}

TEST(LeesRtf, ProgrammaRapportSchrijftGelijkwaardigTerug) {
  const RtfDocument doc = LeesRtf(ProgrammaRapport());
  const std::string terug = SchrijfRtf(doc);
  EXPECT_EQ(LeesRtf(terug), doc);
  // Written in the program's own form: the same header and colour table.
  std::ostringstream kop;
  RTFKoptekst(kop);
  EXPECT_EQ(terug.substr(0, kop.str().size()), kop.str());
  EXPECT_EQ(terug.substr(terug.size() - 8), "\\par }\r\n");
}

// A HYPERLINK field as a word processor writes it: its result is text that links to the
// address (a place in it after \\l; a quoted path with doubled backslashes), every other
// field's result is plain text, and the writer gives back the same links.
TEST(LeesRtf, HyperlinkVeldenHoudenHunAdres) {
  const std::string rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}voor "
      "{\\field{\\*\\fldinst{HYPERLINK \"https://example.org/a?b=1\"}}{\\fldrslt{\\ul web}}} midden "
      "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/\" \\\\l \"deel\"}{\\fldrslt plek}} en "
      "{\\field{\\*\\fldinst HYPERLINK \"C:\\\\\\\\map\\\\\\\\r.pdf\"}{\\fldrslt pad}} en "
      "{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}} na}";
  const RtfDocument doc = LeesRtf(rtf);
  ASSERT_EQ(doc.alineas.size(), 1u);
  EXPECT_EQ(doc.Tekst(), "voor web midden plek en pad en 3 na");
  std::vector<std::pair<std::string, std::string>> links;
  for (const RtfRun& r : doc.alineas[0].runs)
    if (!r.opmaak.link.empty()) links.emplace_back(r.tekst, r.opmaak.link);
  EXPECT_EQ(links, (std::vector<std::pair<std::string, std::string>>{{"web", "https://example.org/a?b=1"},
                                                                    {"plek", "https://example.org/#deel"},
                                                                    {"pad", "C:\\map\\r.pdf"}}));
  // The link's own format stays; the text after it has none.
  EXPECT_TRUE(doc.alineas[0].runs[1].opmaak.onderstreept);
  EXPECT_TRUE(doc.alineas[0].runs.back().opmaak.link.empty());
  // Written and read again: the same runs with the same links.
  EXPECT_EQ(LeesRtf(SchrijfRtf(doc)), doc);
  RtfDocument aanhalingsteken;
  aanhalingsteken.alineas.resize(1);
  RtfTekenOpmaak o;
  o.link = "https://example.org/?q=\"a\"";
  VoegTekstToe(aanhalingsteken.alineas[0], "q", o);
  EXPECT_EQ(LeesRtf(SchrijfRtf(aanhalingsteken)).alineas[0].runs[0].opmaak.link, "https://example.org/?q=%22a%22");
}

TEST(LeesRtf, ProgrammaRapportZonderOverbodigeVoorvoegselsKomtByteVoorByteTerug) {
  const std::string origineel = kvtest::LeesBestand(kvtest::TestData("rtf/rapport_programma.kvu"));
  ASSERT_FALSE(origineel.empty());
  EXPECT_EQ(SchrijfRtf(LeesRtf(origineel)), origineel);
}

TEST(LeesRtf, DoorLibreOfficeOpgeslagenRapportVerliestGeenTekst) {
  // The fixture is the report above as LibreOffice Writer saves it: other font and colour
  // numbers, a style sheet, document information, page styles, groups around every run.
  const RtfDocument programma =
      LeesRtf(kvtest::LeesBestand(kvtest::TestData("rtf/rapport_programma.kvu")));
  const RtfDocument lo =
      LeesRtf(kvtest::LeesBestand(kvtest::TestData("rtf/rapport_libreoffice.rtf")));
  EXPECT_EQ(lo.Tekst(), programma.Tekst());
  ASSERT_EQ(lo.alineas.size(), programma.alineas.size());

  const auto& a = lo.alineas;
  EXPECT_EQ(a[1].runs[0].opmaak, Opmaak("MS Sans Serif", 28, kleur::Rood, true, false, true));
  EXPECT_EQ(a[3].runs[0].opmaak, Opmaak("Courier New", 20, kleur::Zwart, true));
  EXPECT_EQ(a[4].Tekst(), "Hall Gr\xC3\xB6ningen {phase 2} C:\\jobs\\hal.kvi \xE2\x82\xAC 12,50 \xE2\x88\x91");
  EXPECT_EQ(a[4].runs[0].opmaak.font, "Times New Roman");
  EXPECT_EQ(a[8].runs.back().tekst, " << check");
  EXPECT_EQ(a[8].runs.back().opmaak, Opmaak("Courier New", 20, kleur::Rood, true, true));
  EXPECT_EQ(a[9].runs[0].opmaak, Opmaak("Arial", 24, kleur::Blauw));
  EXPECT_EQ(a[11].runs[1].opmaak, Opmaak("Courier New", 20, kleur::Paars, false, false, true));
}

std::string Rtf(const std::string& lichaam) { return "{\\rtf1\\ansi\\deff0" + lichaam + "}"; }

TEST(LeesRtf, WatEenTekstverwerkerSchrijftWordtGelezenOfOvergeslagen) {
  struct Geval {
    const char* naam;
    std::string rtf;
    std::string tekst;
  };
  const Geval gevallen[] = {
      {"ster_bestemming", Rtf("{\\*\\onbekend verborgen {genest}}zichtbaar"), "zichtbaar"},
      {"stijlen_en_info",
       Rtf("{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titel}{\\author Ik}}tekst"), "tekst"},
      {"onbekend_woord", Rtf("\\foo12 \\bar blijft"), "blijft"},
      {"stijlnummer_en_pard", Rtf("\\pard\\s3\\sa120\\sl276\\slmult1 alinea"), "alinea"},
      {"regelovergang_en_tab", Rtf("a\\line b\\tab c"), "a\nb\tc"},
      {"cp1252_escape_en_ruw", Rtf("\\'e9\\'80 \xE9"), "\xC3\xA9\xE2\x82\xAC \xC3\xA9"},
      {"unicode_met_terugval", Rtf("\\u8364\\'80 euro"), "\xE2\x82\xAC euro"},
      {"unicode_twee_terugval", Rtf("\\uc2\\u8721\\'3f\\'3fx"), "\xE2\x88\x91x"},
      {"unicode_zonder_terugval", Rtf("\\uc0\\u8721 x"), "\xE2\x88\x91x"},
      {"unicode_negatief", Rtf("\\u-4064?"), "\xEF\x80\xA0"},
      {"surrogaatpaar", Rtf("\\u-10179?\\u-8704?"), "\xF0\x9F\x98\x80"},
      {"los_surrogaat", Rtf("\\u-10179?x"), "\xEF\xBF\xBDx"},
      {"unicode_zonder_getal", Rtf("a\\u b\\u?c"), "ab?c"},
      {"ontsnapte_tekens", Rtf("\\{ \\} \\\\"), "{ } \\"},
      {"speciale_woorden", Rtf("\\emdash\\endash\\~\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\-"),
       "\xE2\x80\x94\xE2\x80\x93\xC2\xA0\xE2\x80\xA2\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D"},
      {"veld_toont_resultaat",
       Rtf("{\\field{\\*\\fldinst HYPERLINK \"https://x\"}{\\fldrslt {\\ul link}}}"), "link"},
      {"plaatje", Rtf("{\\pict\\wmetafile8\\picw10 0102abcdef}na"), "na"},
      {"binaire_gegevens", Rtf("{\\pict\\bin3 {}\\}z"), "z"},
      {"tabel", Rtf("\\trowd\\cellx100\\cellx200 a\\cell b\\cell\\row c"), "a\tb\t\nc"},
      {"kop_en_voettekst", Rtf("{\\header kop}{\\footer voet}romp"), "romp"},
      {"regeleinden_in_bestand", Rtf("a\r\nb\nc\rd"), "abcd"},
      {"backslash_regeleinde", Rtf("a\\\r\nb"), "a\nb"},
      {"lettertype_tabel_met_panose",
       Rtf("{\\fonttbl{\\f0\\froman{\\*\\panose 02020603050405020304}Times;}}x"), "x"},
      // Damaged files: no text around the damage is lost.
      {"haakjes_te_weinig", "{\\rtf1 abc{\\b def", "abcdef"},
      {"haakjes_te_veel", "{\\rtf1 a}}b}", "ab"},
      {"afgebroken_escape", Rtf("a\\'e"), "ae"},
      {"backslash_aan_einde", "{\\rtf1 abc\\", "abc"},
      {"enorm_getal", Rtf("\\fs99999999999999999999 x\\uc99999999999 \\u70000 y"), "x\xE1\x85\xB0"},
      {"enorme_bin", Rtf("x\\bin99999999999 yz"), "x"},
      {"lang_woord", Rtf(std::string("\\") + std::string(40, 'a') + " x"), "aaaaaaaa x"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(LeesRtf(g.rtf).Tekst(), g.tekst);
  }
}

TEST(LeesRtf, GroepenHerstellenDeOpmaak) {
  const RtfDocument doc = LeesRtf(Rtf(
      "{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl;\\red255\\green0\\blue0;}"
      "\\f1\\fs20 a{\\b\\cf1 b{\\i\\ul c}d}e\\b0 f"));
  ASSERT_EQ(doc.alineas.size(), 1u);
  const auto& r = doc.alineas[0].runs;
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].tekst, "a");
  EXPECT_EQ(r[0].opmaak, Opmaak("Courier New", 20, kleur::Zwart));
  EXPECT_EQ(r[1].tekst, "b");
  EXPECT_EQ(r[1].opmaak, Opmaak("Courier New", 20, kleur::Rood, true));
  EXPECT_EQ(r[2].opmaak, Opmaak("Courier New", 20, kleur::Rood, true, true, true));
  EXPECT_EQ(r[3].tekst, "d");
  EXPECT_EQ(r[3].opmaak, r[1].opmaak);
  EXPECT_EQ(r[4].tekst, "ef");  // \b0 outside the group changes nothing
  EXPECT_EQ(r[4].opmaak, r[0].opmaak);
}

TEST(LeesRtf, AlineaOpmaakEnStandaardWaarden) {
  const RtfDocument doc = LeesRtf(Rtf(
      "\\pard\\qc\\li720\\fi-360\\ri144 midden\\par rechts\\qr\\par\\pard gewoon\\cf9\\f7 x"));
  ASSERT_EQ(doc.alineas.size(), 3u);
  EXPECT_EQ(doc.alineas[0].opmaak, (RtfAlineaOpmaak{RtfUitlijning::Midden, -360, 720, 144}));
  // A paragraph takes the properties in force at its end.
  EXPECT_EQ(doc.alineas[1].opmaak, (RtfAlineaOpmaak{RtfUitlijning::Rechts, -360, 720, 144}));
  EXPECT_EQ(doc.alineas[2].opmaak, RtfAlineaOpmaak{});
  // A colour or font number beyond its table: black, no font name.
  EXPECT_EQ(doc.alineas[2].runs.back().opmaak.kleur, kleur::Zwart);
  EXPECT_EQ(doc.alineas[2].runs.back().opmaak.font, "");
}

TEST(IsRtf, KoptekstBeslist) {
  EXPECT_TRUE(IsRtf("{\\rtf1\\ansi}"));
  EXPECT_TRUE(IsRtf("\xEF\xBB\xBF \r\n{\\rtf1"));
  EXPECT_FALSE(IsRtf("{\\rt"));
  EXPECT_FALSE(IsRtf("tekst {\\rtf1"));
  EXPECT_FALSE(IsRtf(""));
}

}  // namespace

}  // namespace rtflezer_test
