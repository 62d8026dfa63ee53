// The stored print settings: header font rules, logo, margins in their nested sub-key.
#include "report/printinstellingen.h"

#include <gtest/gtest.h>

#include "files/settingsstore.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace printinstellingen_test {
namespace {

class PrintInstellingen : public ::testing::Test {
 protected:
  void SetUp() override { SetSettingsFile(map.bestand("KALVO2.Instel.ini")); }
  void TearDown() override { SetSettingsFile({}); }
  kvtest::TijdelijkeMap map;
};

TEST_F(PrintInstellingen, GrootteVanDeKopInDeEditor) {
  struct Geval {
    int opgeslagen, gebruikt;
  } gevallen[] = {{5, 6}, {6, 6}, {100, 100}, {101, 10}, {150, 10}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.opgeslagen);
    SchrijfWaarde("PrinterKopTekst", "SizeFont", g.opgeslagen);
    PrintToestand t;
    KopFont f;
    LeesKopInstellingenEditor(t, f, "Kalvo2D", 20000);
    EXPECT_EQ(f.grootte, g.gebruikt);
  }
  // The header window keeps a small size (the edit shows it at 6 points).
  SchrijfWaarde("PrinterKopTekst", "SizeFont", 3);
  std::string kop;
  KopFont f;
  LeesKopInstellingenVenster(kop, f, "Kalvo2D", 20000);
  EXPECT_EQ(f.grootte, 3);
  EXPECT_EQ(kop, "");  // the sub-key without a text: an empty header, not the default
}

TEST_F(PrintInstellingen, StandaardenZonderSubsleutel) {
  PrintToestand t;
  t.KopUitvoer = "Hall B";
  KopFont f;
  f.vet = true;
  f.grootte = 20;
  LeesKopInstellingenEditor(t, f, "Kalvo3D", 20000);
  EXPECT_EQ(f, (KopFont{"Courier New", 8, 0, false, false, false, false}));
  EXPECT_EQ(t.KopUitvoer, "Hall B");  // kept
  t.KopUitvoer.clear();
  LeesKopInstellingenEditor(t, f, "Kalvo3D", 20000);
  EXPECT_EQ(t.KopUitvoer, TResourceLocalizer::Tekst(20000, 564));

  std::string kop;
  LeesKopInstellingenVenster(kop, f, "Kalvo2D", 20000);
  EXPECT_EQ(f, KopFont{});  // Courier New 10, black, regular
  EXPECT_EQ(kop, TResourceLocalizer::Tekst(20000, 9));
}

// A default header, in any language and of either mode, is no header typed: the editor and
// the header window take the default of the report's mode; any other text stays.
TEST_F(PrintInstellingen, StandaardKopVolgtDeSoort) {
  struct Geval { std::string opgeslagen, kop2D, kop3D; };
  const std::string tweeD = TResourceLocalizer::Tekst(20000, 9), drieD = TResourceLocalizer::Tekst(20000, 564);
  const Geval gevallen[] = {{tweeD, tweeD, drieD},
                            {drieD, tweeD, drieD},
                            {TResourceLocalizer::Tekst(10000, 9) + " ", tweeD, drieD},  // Dutch, a blank after it
                            {"Kalvoran 2-dimensional hall B", "Kalvoran 2-dimensional hall B", "Kalvoran 2-dimensional hall B"}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.opgeslagen);
    SchrijfWaarde("PrinterKopTekst", "KopUitvoer", g.opgeslagen);
    PrintToestand t;
    KopFont f;
    LeesKopInstellingenEditor(t, f, "Kalvo2D", 20000);
    EXPECT_EQ(t.KopUitvoer, g.kop2D);
    LeesKopInstellingenEditor(t, f, "Kalvo3D", 20000);
    EXPECT_EQ(t.KopUitvoer, g.kop3D);
    std::string kop;
    LeesKopInstellingenVenster(kop, f, "Kalvo3D", 20000);
    EXPECT_EQ(kop, g.kop3D);
  }
}

TEST_F(PrintInstellingen, StijlEnKleur) {
  KopFont f;
  f.cursief = true;
  ZetStijlCode(f, 7);  // no such code: the style stays
  EXPECT_TRUE(f.cursief);
  ZetStijlCode(f, 5);
  EXPECT_TRUE(f.vet && f.cursief && !f.onderstreept);
  EXPECT_EQ(StijlCode(f), 5);
  f.onderstreept = true;  // bold, italic and underlined: no code of its own
  EXPECT_EQ(StijlCode(f), 0);
  // A stored colour is used as stored, up to 0xFFFFFF; anything else prints black.
  EXPECT_EQ(GebruikteKleur(255), 255u);
  EXPECT_EQ(GebruikteKleur(0x4080FF), 0x4080FFu);
  EXPECT_EQ(GebruikteKleur(0x1000000), 0u);
  EXPECT_EQ(GebruikteKleur(-16777201), 0u);  // a system colour of the original

  SchrijfKopInstellingen("Hall B", KopFont{"Arial", 12, 0x4080FF, true, true, true, false});
  EXPECT_EQ(LeesWaarde("PrinterKopTekst", "Style", -1), 0);
  EXPECT_EQ(LeesWaarde("PrinterKopTekst", "NColor", -1), 0x4080FF);
  PrintToestand t;
  KopFont terug;
  terug.onderstreept = true;
  LeesKopInstellingenEditor(t, terug, "Kalvo2D", 20000);
  EXPECT_EQ(t.KopUitvoer, "Hall B");
  EXPECT_EQ(terug.kleur, 0x4080FFu);
  EXPECT_EQ(terug.naam, "Arial");
  EXPECT_FALSE(terug.onderstreept);  // style 0: regular
}

TEST_F(PrintInstellingen, LogoEenSubsleutelOngeachtSpelling) {
  LogoInstellingen l;
  l.TopLogo = 1.5;
  l.WidthLogo = 30;
  l.LogoFileName = "/tmp/logo.bmp";
  SchrijfLogoInstellingen(l);  // "Bedrijfslogo"
  SchrijfWaarde("BedrijfsLogo", "GeenLogo", true);
  const LogoInstellingen terug = LeesLogoInstellingen();
  EXPECT_EQ(terug.TopLogo, 1.5);
  EXPECT_EQ(terug.WidthLogo, 30);
  EXPECT_EQ(terug.LogoFileName, "/tmp/logo.bmp");
  EXPECT_TRUE(terug.GeenLogo);
  const std::string ini = kvtest::LeesBestand(map.bestand("KALVO2.Instel.ini"));
  EXPECT_EQ(ini.find("[BedrijfsLogo]"), std::string::npos) << ini;
}

TEST_F(PrintInstellingen, MargesInHunEigenSubsleutel) {
  PaginaOpmaak o;
  bool staand = true;
  EXPECT_FALSE(LeesMarges(o, staand));
  EXPECT_TRUE(LeesKaderlijnen());
  o.ZetMarginLeft(20);
  o.ZetMarginTop(35.5);
  SchrijfMarges(o, false);
  SchrijfKaderlijnen(false);
  PaginaOpmaak b;
  ASSERT_TRUE(LeesMarges(b, staand));
  EXPECT_EQ(b.MarginLeft(), 20);
  EXPECT_EQ(b.MarginTop(), 35.5);
  EXPECT_EQ(b.MarginRight(), o.MarginRight());
  EXPECT_FALSE(staand);
  EXPECT_FALSE(LeesKaderlijnen());
  EXPECT_FALSE(LeesTekstStaand());
  EXPECT_TRUE(SubsleutelBestaat("richprint.settings/marges"));
  EXPECT_NE(kvtest::LeesBestand(map.bestand("KALVO2.Instel.ini")).find("[RichPrint.Settings]"), std::string::npos);
  // Inches: read in inches, shown in inches.
  SchrijfWaarde(kMargesSleutel, "CodeMeasurement", 0);
  SchrijfWaarde(kMargesSleutel, "MarginLeft", 1.0);
  PaginaOpmaak c;
  ASSERT_TRUE(LeesMarges(c, staand));
  EXPECT_EQ(c.Eenheid(), MaatEenheid::Inches);
  EXPECT_EQ(c.MarginLeft(), 1.0);
  // The sub-key with the border lines alone keeps the margins; a margin of the wrong kind
  // is an error naming it, those read before it staying.
  for (const char* m : {"MarginLeft", "MarginTop", "MarginBottom", "MarginRight", "CodeMeasurement"})
    WisWaarde(kMargesSleutel, m);
  PaginaOpmaak e;
  e.ZetMarginTop(33);
  ASSERT_TRUE(LeesMarges(e, staand));
  EXPECT_EQ(e.MarginTop(), 33);
  SchrijfWaarde(kMargesSleutel, "MarginLeft", 20.0);
  SchrijfWaarde(kMargesSleutel, "MarginBottom", "12");
  PaginaOpmaak d;
  try {
    LeesMarges(d, staand);
    ADD_FAILURE() << "no error";
  } catch (const ERegistryException& e) {
    EXPECT_NE(std::string(e.what()).find("MarginBottom"), std::string::npos);
  }
  EXPECT_EQ(d.MarginLeft(), 20.0);
}

TEST_F(PrintInstellingen, PaginasNummeren) {
  EXPECT_TRUE(LeesPaginasNummeren());
  SchrijfPaginasNummeren(false);
  EXPECT_FALSE(LeesPaginasNummeren());
}

}  // namespace
}  // namespace printinstellingen_test
