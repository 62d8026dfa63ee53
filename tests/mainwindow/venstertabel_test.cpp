// The window table is sound: one row per form name, twins that point back at each other
// across the dimensions, menu items that exist, the rows of one item alike, and every
// class declared in the header named after it in its folder.
#include "mainwindow/venstertabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "mainwindow/hoofdmenutabel.h"
#include "mainwindow/hulp.h"
#include "support/testhulp.h"

namespace fs = std::filesystem;

namespace {

// The source tree: tests/data lies two levels below it.
const fs::path kBron = fs::path(KV_TEST_DATA_DIR).parent_path().parent_path();

std::string KleineLetters(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The header defines the class (a forward declaration does not count).
bool DefinieertKlasse(const fs::path& kop, const std::string& klasse) {
  const std::regex definitie("\\bclass\\s+" + klasse + "\\s*(final\\s*)?[:{]");
  return std::regex_search(kvtest::LeesBestand(kop.string()), definitie);
}

TEST(VensterTabel, NamenUniekEnTweelingenWijzenTerug) {
  std::set<std::string> namen;
  for (const VensterRegel& r : VensterRegels()) {
    SCOPED_TRACE(r.naam);
    EXPECT_TRUE(namen.insert(r.naam).second) << "twice";
    EXPECT_EQ(r.naam[0], 'T');
    EXPECT_EQ(ZoekVensterRegel(r.naam), &r);
    if (*r.tweeling == '\0') continue;
    const VensterRegel* t = ZoekVensterRegel(r.tweeling);
    ASSERT_NE(t, nullptr) << "twin " << r.tweeling;
    EXPECT_STREQ(t->tweeling, r.naam);
    // One of the pair serves 2D models, the other 3D models.
    EXPECT_NE(r.voorwaarde.soort, ModelSoort::Elk);
    EXPECT_NE(t->voorwaarde.soort, ModelSoort::Elk);
    EXPECT_NE(r.voorwaarde.soort, t->voorwaarde.soort);
  }
  EXPECT_EQ(ZoekVensterRegel("TForm0"), nullptr);
}

TEST(VensterTabel, ElkeKlasseInDeKopNaarHaarGenoemd) {
  for (const VensterRegel& r : VensterRegels()) {
    SCOPED_TRACE(std::string(r.naam) + " " + r.klasse);
    const fs::path eigen = kBron / r.map / "ui" / (KleineLetters(r.klasse) + ".h");
    ASSERT_TRUE(fs::exists(eigen)) << eigen;
    EXPECT_TRUE(DefinieertKlasse(eigen, r.klasse)) << eigen;
  }
}

TEST(VensterTabel, MenuItemsBestaanEnOpenenGelijk) {
  std::set<std::string> items;
  for (const MenuRegel& m : HoofdmenuRegels())
    if (m.naam) items.insert(m.naam);
  for (const VensterRegel& r : VensterRegels()) {
    SCOPED_TRACE(r.naam);
    if (*r.menuItem == '\0') {
      EXPECT_FALSE(r.openen.standaard) << "opened by the routine of the menu, but no item";
      continue;
    }
    EXPECT_TRUE(items.count(r.menuItem)) << r.menuItem;
    // The rows of one item check and open alike, and never two serve the same model.
    const std::vector<const VensterRegel*> rij = VensterRegelsVanItem(r.menuItem);
    ASSERT_FALSE(rij.empty());
    const VensterRegel& eerste = *rij.front();
    const Voorwaarde& a = r.voorwaarde;
    const Voorwaarde& b = eerste.voorwaarde;
    EXPECT_EQ(a.weigering, b.weigering);
    EXPECT_EQ(a.tekort, b.tekort);
    EXPECT_EQ(a.goedeCoordinaten, b.goedeCoordinaten);
    EXPECT_EQ(a.geenTrekstaven, b.geenTrekstaven);
    EXPECT_EQ(a.berekening, b.berekening);
    EXPECT_EQ(a.berekenbaar, b.berekenbaar);
    EXPECT_EQ(r.openen.standaard, eerste.openen.standaard);
    EXPECT_EQ(r.openen.geometrie, eerste.openen.geometrie);
    EXPECT_EQ(r.openen.nietBewaard, eerste.openen.nietBewaard);
    EXPECT_EQ(r.openen.foutLocatie, eerste.openen.foutLocatie);
    for (const bool drieD : {false, true}) {
      const auto n = std::count_if(rij.begin(), rij.end(),
                                   [&](const VensterRegel* x) { return DientModel(x->voorwaarde.soort, drieD); });
      EXPECT_LE(n, 1) << (drieD ? "3D" : "2D");
    }
  }
  EXPECT_TRUE(VensterRegelsVanItem("").empty());
}

// Every window's help topic belongs to a window of the table and has a page in both
// languages.
TEST(VensterTabel, HulpOnderwerpenHebbenEenPagina) {
  std::set<std::string> namen;
  for (const auto& [naam, context] : VensterHulpContexten()) {
    SCOPED_TRACE(naam);
    EXPECT_TRUE(namen.insert(naam).second) << "twice";
    EXPECT_NE(ZoekVensterRegel(naam), nullptr);
    EXPECT_EQ(VensterHulpContext(naam), context);
    const std::string pagina = HulpPaginaVanContext(context);
    ASSERT_FALSE(pagina.empty()) << context;
    for (const char* taal : {"en", "nl"})
      EXPECT_TRUE(fs::is_regular_file(kBron / "data" / "help" / taal / (pagina + ".htm"))) << taal << "/" << pagina;
  }
  EXPECT_EQ(VensterHulpContext("TMainForm"), 0);
  EXPECT_EQ(VensterHulpContext("TForm0"), 0);
}

}  // namespace
