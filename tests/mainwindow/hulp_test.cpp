// Help by topic: pages open by name under the help address, context numbers map to their
// pages, a page that is not there gives text 338; the shipped help set is complete.
#include "mainwindow/hulp.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/datamap.h"
#include "core/localizer.h"
#include "core/opnameshell.h"
#include "core/settingsstore.h"
#include "core/textfile.h"
#include "support/testhulp.h"

namespace hulp_test {
namespace {

namespace fs = std::filesystem;

class Hulp : public testing::Test {
 protected:
  void SetUp() override { SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini")); }
  void TearDown() override { SetSettingsFile({}); }

  // An opener that records what it was asked to open.
  HulpOpener Opener() {
    return [this](const std::string& a) {
      geopend.push_back(a);
      return true;
    };
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::vector<std::string> geopend;
};

TEST(HulpIndex, RegelsMetNummerEnPagina) {
  const auto index = LeesHulpIndex("310\tInputCoordinatesNum2D\r\nx\tgeen nummer\n\t\n12a\tNee\n4022\tClipboard\n");
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(index.at(310), "InputCoordinatesNum2D");
  EXPECT_EQ(index.at(4022), "Clipboard");
}

TEST_F(Hulp, PaginaOpentOpNaamInDeTaalVanHetRapport) {
  struct Geval { int taal; const char* map; };
  for (const Geval g : {Geval{1, "/nl/"}, Geval{2, "/en/"}, Geval{3, "/en/"}}) {
    SCOPED_TRACE(g.taal);
    geopend.clear();
    ASSERT_TRUE(ToonHelpPagina("PlasticHinges", g.taal, Opener(), shell));
    ASSERT_EQ(geopend.size(), 1u);
    const std::string verwacht = fs::absolute(DataBestand(std::string("help") + g.map + "PlasticHinges.htm")).string();
    EXPECT_EQ(geopend[0], "file://" + verwacht);
  }
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(Hulp, ContextNummerOpentZijnPagina) {
  EXPECT_EQ(HulpPaginaVanContext(310), "InputCoordinatesNum2D");
  EXPECT_EQ(HulpPaginaVanContext(4022), "Clipboard");
  EXPECT_EQ(HulpPaginaVanContext(0), "index");  // no topic: the start page
  ASSERT_TRUE(ToonHelpContext(340, 2, Opener(), shell));
  EXPECT_NE(geopend.at(0).find("/en/InputNodalLoads2D.htm"), std::string::npos);
}

TEST_F(Hulp, OntbrekendePaginaGeeftTekst338) {
  // A topic without a page, a context number without one, and an opener that fails.
  ASSERT_FALSE(ToonHelpPagina("GeenPaginaHiervan", 2, Opener(), shell));
  ASSERT_FALSE(ToonHelpContext(99999, 2, Opener(), shell));
  ASSERT_FALSE(ToonHelpPagina("PlasticHinges", 2, [](const std::string&) { return false; }, shell));
  EXPECT_TRUE(geopend.empty());
  ASSERT_EQ(shell.Berichten().size(), 3u);
  for (const auto& b : shell.Berichten()) {
    EXPECT_EQ(b.soort, BoxSoort::Fout);
    EXPECT_EQ(b.tekst, "Cannot find the html file...");
    EXPECT_EQ(b.titel, "Error");
  }
}

TEST_F(Hulp, AdresUitDeInstellingen) {
  EXPECT_EQ(HulpAdres(), DataBestand("help"));
  SchrijfHulpAdres("https://help.example.org/kalvoran/");
  EXPECT_EQ(HulpAdres(), "https://help.example.org/kalvoran/");
  // A web address is not looked for on disk: the opener decides.
  ASSERT_TRUE(ToonHelpPagina("Output2D", 1, Opener(), shell));
  EXPECT_EQ(geopend.at(0), "https://help.example.org/kalvoran/nl/Output2D.htm");
}

TEST_F(Hulp, WebAdresZonderBrowserNoemtHetAdres) {
  // No browser could be started: the page may well be there, so the message names the
  // address instead of saying the page is missing.
  SchrijfHulpAdres("https://help.example.org/kalvoran");
  ASSERT_FALSE(ToonHelpContext(340, 2, [](const std::string&) { return false; }, shell));
  ASSERT_FALSE(ToonHelpPagina("Output2D", 1, nullptr, shell));
  ASSERT_EQ(shell.Berichten().size(), 2u);
  EXPECT_EQ(shell.Berichten()[0].tekst,
            "No web browser could be started to show the help page https://help.example.org/kalvoran/en/InputNodalLoads2D.htm.");
  EXPECT_EQ(shell.Berichten()[0].titel, "Error");
  EXPECT_EQ(shell.Berichten()[1].tekst,
            "Er kon geen webbrowser worden gestart om de helppagina https://help.example.org/kalvoran/nl/Output2D.htm te tonen.");
  EXPECT_EQ(shell.Berichten()[1].titel, "Fout");
}

TEST(HulpSet, ElkContextNummerHeeftEenPaginaInBeideTalen) {
  const auto index = LeesHulpIndex(ReadFileBytes(DataBestand("help/index.tsv")));
  ASSERT_GT(index.size(), 100u);
  for (const auto& [nummer, pagina] : index) {
    SCOPED_TRACE(nummer);
    for (const char* taal : {"en", "nl"})
      EXPECT_TRUE(fs::is_regular_file(DataBestand(std::string("help/") + taal + "/" + pagina + ".htm"))) << taal << "/" << pagina;
  }
  for (const char* taal : {"en", "nl"}) EXPECT_TRUE(fs::is_regular_file(DataBestand(std::string("help/") + taal + "/index.htm")));
}

}  // namespace
}  // namespace hulp_test
