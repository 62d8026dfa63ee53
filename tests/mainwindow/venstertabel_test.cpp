// The window table is sound: one row per form name, twins that point back at each other
// across the dimensions, menu items that exist, the rows of one item alike, every class
// declared in the header named after it in its folder, and, the other way round, every
// window class of the tree in a row.
#include "mainwindow/venstertabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/hoofdmenutabel.h"
#include "mainwindow/hulp.h"
#include "support/testhulp.h"

namespace fs = std::filesystem;

// A namespace of its own: the test program compiles several test files as one.
namespace venstertabel_test {

namespace {

// The source tree: tests/data lies two levels below it.
const fs::path kBron = fs::path(kvtest::TestDataMap()).parent_path().parent_path();

std::string KleineLetters(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The header defines the class (a forward declaration does not count).
bool DefinieertKlasse(const fs::path& kop, const std::string& klasse) {
  const std::regex definitie("\\bclass\\s+" + klasse + "\\s*(final\\s*)?[:{]");
  return std::regex_search(kvtest::LeesBestand(kop.string()), definitie);
}

// A window class found in a source tree.
struct VensterKlasse {
  std::string naam;    // its form name: the first word of its header comment
  std::string klasse;  // the class named after the header
  std::string map;     // the folder above ui/
  std::string kop;     // the header, relative to the tree
};

// The window classes of the tree under `bron`: in every <folder>/ui/ header whose first
// comment line begins with a form name ("// TForm1: ..."), the class named after the
// header, when it is a widget of its own: derived, directly or through classes of the ui
// headers, from QWidget, QDialog or QMainWindow. Two controls keep the name of the
// component they stand for and are widgets inside windows, not windows.
std::vector<VensterKlasse> VensterKlassen(const fs::path& bron) {
  static const std::set<std::string> kVensterBasis = {"QWidget", "QDialog", "QMainWindow"};
  static const std::set<std::string> kBedieningselementen = {"CirkelendPlaatje", "PijlenKruis"};
  const std::regex vormnaam(R"(^// (T[A-Z0-9]\w*))");
  const std::regex definitie(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))");
  std::map<std::string, std::string> basis;  // class -> its (first) base
  std::vector<VensterKlasse> kandidaten;
  for (const auto& map : fs::directory_iterator(bron)) {
    const fs::path ui = map.path() / "ui";
    if (map.path().filename() == "tests" || !fs::is_directory(ui)) continue;
    for (const auto& f : fs::directory_iterator(ui)) {
      if (f.path().extension() != ".h") continue;
      std::istringstream regels(kvtest::LeesBestand(f.path().string()));
      std::string regel, eersteCommentaar, klasse;
      std::smatch m;
      while (std::getline(regels, regel)) {
        if (eersteCommentaar.empty() && regel.rfind("//", 0) == 0) eersteCommentaar = regel;
        if (regel.find("class ") == std::string::npos || !std::regex_search(regel, m, definitie)) continue;
        basis[m[1]] = m[2];
        if (KleineLetters(m[1]) == f.path().stem().string()) klasse = m[1];
      }
      std::smatch naam;
      if (klasse.empty() || !std::regex_search(eersteCommentaar, naam, vormnaam)) continue;
      kandidaten.push_back({naam[1], klasse, map.path().filename().string(),
                            fs::relative(f.path(), bron).generic_string()});
    }
  }
  std::vector<VensterKlasse> vensters;
  for (const VensterKlasse& v : kandidaten) {
    if (kBedieningselementen.count(v.klasse)) continue;
    std::string k = v.klasse;
    for (int diepte = 0; diepte < 10 && basis.count(k); ++diepte) k = basis[k];
    if (kVensterBasis.count(k)) vensters.push_back(v);
  }
  return vensters;
}

// The window classes under `bron` that no row holds: none for their form name, or a row
// with another class or folder.
std::vector<std::string> VenstersZonderRegel(const fs::path& bron) {
  std::vector<std::string> zonder;
  for (const VensterKlasse& v : VensterKlassen(bron)) {
    const VensterRegel* r = ZoekVensterRegel(v.naam);
    if (!r || v.klasse != r->klasse || v.map != r->map) zonder.push_back(v.kop + " " + v.naam + " " + v.klasse);
  }
  return zonder;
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

TEST(VensterTabel, ElkVensterVanDeBoomHeeftZijnRegel) {
  // The walk finds windows of every kind: a table through its bases, a dialog, the main
  // window; not a control.
  std::set<std::string> gevonden;
  for (const VensterKlasse& v : VensterKlassen(kBron)) gevonden.insert(v.klasse);
  for (const char* k : {"KnopenVenster2D", "StaafBelastingGenerator2D", "ZoekVenster", "HoofdVenster", "RapportEditor"})
    EXPECT_TRUE(gevonden.count(k)) << k;
  EXPECT_FALSE(gevonden.count("Label3D"));
  EXPECT_EQ(VenstersZonderRegel(kBron), std::vector<std::string>{});
}

// A planted tree: a window through a base of its own without a row is found; a control
// named after its component is not a window.
TEST(VensterTabel, GeplantVensterZonderRegelGevonden) {
  EXPECT_EQ(VenstersZonderRegel(fs::path(kvtest::TestDataMap()) / "vensters"),
            std::vector<std::string>{"plot2d/ui/geplantvenster.h TGeplant GeplantVenster"});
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
// languages; a part of a window follows the window's own topic.
TEST(VensterTabel, HulpOnderwerpenHebbenEenPagina) {
  std::set<std::pair<std::string, std::string>> gezien;
  for (const VensterHulpRegel& r : VensterHulpRegels()) {
    SCOPED_TRACE(std::string(r.naam) + " " + r.onderdeel);
    EXPECT_TRUE(gezien.insert({r.naam, r.onderdeel}).second) << "twice";
    EXPECT_NE(ZoekVensterRegel(r.naam), nullptr);
    if (*r.onderdeel) {
      EXPECT_TRUE(gezien.count({r.naam, ""})) << "a part before its window's own topic";
    }
    const std::optional<HulpOnderwerp> o = VensterHulp(r.naam, r.onderdeel);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->Nummer(), r.context);
    const std::string pagina = HulpPaginaVanContext(r.context);
    ASSERT_FALSE(pagina.empty()) << r.context;
    const std::string bestand = pagina.substr(0, pagina.find('#'));
    for (const char* taal : {"en", "nl"})
      EXPECT_TRUE(fs::is_regular_file(kBron / "data" / "help" / taal / (bestand + ".htm"))) << taal << "/" << pagina;
  }
  EXPECT_FALSE(VensterHulp("TMainForm"));
  EXPECT_FALSE(VensterHulp("TForm0"));
  EXPECT_FALSE(VensterHulp("TForm12", "geen pagina"));
}

}  // namespace

}  // namespace venstertabel_test
