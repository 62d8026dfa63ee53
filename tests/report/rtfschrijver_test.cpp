#include "report/rtfschrijver.h"

#include <gtest/gtest.h>

#include "report/rtfdruk.h"
#include "report/rtflezer.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace rtfschrijver_test {

namespace {

RtfTekenOpmaak Opmaak(const char* font, int halvePunten, RGBKleur k, bool vet = false) {
  RtfTekenOpmaak o;
  o.font = font;
  o.halvePunten = halvePunten;
  o.kleur = k;
  o.vet = vet;
  return o;
}

TEST(SchrijfRtf, LibreOfficeRapportKomtGelijkwaardigTerug) {
  const RtfDocument doc =
      LeesRtf(kvtest::LeesBestand(kvtest::TestData("rtf/rapport_libreoffice.rtf")));
  const std::string rtf = SchrijfRtf(doc);
  EXPECT_EQ(LeesRtf(rtf), doc);
  // Fonts beyond the report's six are appended to the table.
  EXPECT_NE(rtf.find("{\\f6\\fnil DejaVu Serif;}"), std::string::npos);
}

TEST(SchrijfRtf, TekensFontsKleurenEnAlineasOverleven) {
  RtfDocument doc;
  RtfAlinea a;
  a.eindOpmaak = Opmaak("Courier New", 20, kleur::Zwart);
  VoegTekstToe(a, "  leading blanks\t{tab} \\ back\nline ", Opmaak("Courier New", 20, kleur::Zwart));
  VoegTekstToe(a, "\xC3\xA9\xE2\x82\xAC\xE2\x88\x91\xF0\x9F\x98\x80", Opmaak("Courier New", 20, kleur::Wit));
  VoegTekstToe(a, "12.5", Opmaak("DejaVu Sans Mono", 17, RGBKleur{1, 2, 3}, true));
  doc.alineas.push_back(a);
  RtfAlinea b;
  b.opmaak = RtfAlineaOpmaak{RtfUitlijning::Midden, -360, 720, 144};
  b.eindOpmaak = Opmaak("Arial", 28, kleur::Zilver);  // an empty line in another format
  doc.alineas.push_back(b);
  RtfAlinea c;
  c.opmaak = RtfAlineaOpmaak{RtfUitlijning::Uitgevuld, 0, 0, 0};
  VoegTekstToe(c, "9", Opmaak("Arial", 28, kleur::Zilver));
  c.eindOpmaak = Opmaak("Arial", 28, kleur::Zilver);
  doc.alineas.push_back(c);

  const std::string rtf = SchrijfRtf(doc);
  EXPECT_EQ(LeesRtf(rtf), doc);
  // Only ASCII in the file; white is not black.
  for (char ch : rtf) EXPECT_LT(static_cast<unsigned char>(ch), 0x80);
  EXPECT_NE(rtf.find("\\red255\\green255\\blue255;"), std::string::npos);
}

TEST(SchrijfRtf, ControletekensVallenWeg) {
  RtfDocument doc;
  RtfAlinea a;
  VoegTekstToe(a, std::string("a\rb\x01" "c", 5), Opmaak("Arial", 20, kleur::Zwart));
  doc.alineas.push_back(a);
  EXPECT_EQ(LeesRtf(SchrijfRtf(doc)).Tekst(), "abc");
}

}  // namespace

}  // namespace rtfschrijver_test
