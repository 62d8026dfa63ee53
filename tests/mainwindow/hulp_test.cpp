// Help by topic: pages open by name under the help address, context numbers map to their
// pages, a page that is not there gives text 338; the shipped help set is complete, and
// each page is its window's manual: it names the window's own captions in both languages,
// no caption the program does not show, and none that only another window shows.
#include "mainwindow/hulp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "core/opnameshell.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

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
  // A topic of a section of a page: the page's file in the language, at the section.
  for (const auto& [taal, map] : {std::pair{1, "nl"}, {2, "en"}, {3, "en"}}) {
    geopend.clear();
    ASSERT_TRUE(ToonHelpContext(3080, taal, Opener(), shell));
    const std::string pagina =
        fs::absolute(DataBestand(std::string("help/") + map + "/NumericalInputBeamproperties3D.htm")).string();
    EXPECT_EQ(geopend.at(0), "file://" + pagina + "#geometrie");
  }
  // On the web the section goes with the address.
  SchrijfHulpAdres("https://help.example.org/kalvoran");
  geopend.clear();
  ASSERT_TRUE(ToonHelpContext(329, 2, Opener(), shell));
  EXPECT_EQ(geopend.at(0), "https://help.example.org/kalvoran/en/NumericalInputBeamproperties3D.htm#dwarskracht");
  EXPECT_TRUE(shell.Berichten().empty());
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
    // A section named after the page is the id of a heading of the page in both languages.
    const auto [naam, sectie] = HulpPaginaDelen(pagina);
    for (const char* taal : {"en", "nl"}) {
      const std::string bestand = DataBestand(std::string("help/") + taal + "/" + naam + ".htm");
      ASSERT_TRUE(fs::is_regular_file(bestand)) << taal << "/" << naam;
      if (!sectie.empty()) {
        EXPECT_TRUE(std::regex_search(ReadFileBytes(bestand), std::regex("<h[1-4] id=\"" + sectie + "\">")))
            << taal << "/" << pagina;
      }
    }
  }
  for (const char* taal : {"en", "nl"}) EXPECT_TRUE(fs::is_regular_file(DataBestand(std::string("help/") + taal + "/index.htm")));
}

// The readable text of a page: its tags taken out, its entities read, its white space
// one blank.
std::string LeesbareTekst(const std::string& htm) {
  std::string t = std::regex_replace(htm, std::regex("<[^>]*>"), " ");
  for (const auto& [entiteit, teken] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#x27;", "'"}, {"&amp;", "&"}})
    for (auto p = t.find(entiteit); p != std::string::npos; p = t.find(entiteit, p + 1)) t.replace(p, std::string(entiteit).size(), teken);
  return std::regex_replace(t, std::regex("\\s+"), " ");
}

// A caption as the page names it: the accelerator mark taken out, its white space one blank,
// trimmed.
std::string Opschrift(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
  t = std::regex_replace(t, std::regex("\\s+"), " ");
  const auto b = t.find_first_not_of(' ');
  const auto e = t.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
}

// Per page a few captions of its window (text numbers): the page names each of them.
struct Onderwerp {
  const char* pagina;
  std::vector<int> teksten;
};

const std::vector<Onderwerp>& Onderwerpen() {
  static const std::vector<Onderwerp> o = {
      {"TypeOfCalculation", {156, 2649, 9, 564, 4648, 2646, 2647, 2644}},
      {"InputCoordinatesNum2D", {520, 511, 4412, 517, 519, 515, 501, 429}},
      {"InputBeams2D", {2601, 2602, 2598, 2599, 2600, 2608, 2606, 4485, 2605}},
      {"InputSupportsNum2D", {1861, 1863, 1864, 1865, 1866, 1867, 1868, 1859, 1860}},
      {"InputBeamConnections2D", {2582, 2583, 2584, 2590, 2591, 1240, 1632, 1241}},
      {"DefineLoadCases", {54, 1610, 1616, 1617, 4614, 4615, 443, 3706, 3707, 3708, 737}},
      {"InputNodalLoads2D", {70, 4065, 1387, 1388, 1389, 1191, 437, 4477, 4478}},
      {"StartCalculation", {3730, 3861, 3863, 3864, 3865, 3866, 3879, 3880}},
      {"InputBeamProperties2D", {763, 765, 766, 767, 768, 770, 771, 739, 746, 761, 759, 783, 866, 867, 861}},
      {"InputBeamLoads2D", {2564, 2565, 2566, 2567, 2568, 2570, 2571, 2572, 2569, 2574, 482, 473, 474}},
      {"Output2D", {1870, 1873, 4444, 1852, 1874, 1875, 1629, 1871, 1872, 1927, 1928, 4079, 1929}},
      {"NumericalOutput", {1626, 1628, 1629, 1637, 1640, 4209, 4794, 4795}},
      {"PlasticHinges", {770, 771, 809, 810, 811, 815, 866, 867, 870, 3867, 3864}},
      {"EigenFrequencies2D", {1596, 1594, 1595, 1618, 4648, 114, 116, 5220, 2647}},
      {"InfluenceLines2D", {1348, 2544, 1344, 1345, 1346, 1347, 1332, 1821, 9190, 9191, 122, 974}},
      {"InputCoordinatesNum3D", {3881, 511, 4412, 517, 504, 1128, 974, 515}},
      {"InputBeamsNum3D", {2601, 2599, 2600, 2602, 3070, 3045, 2606, 4485}},
      {"InputGraphicsGeometry3D", {2092, 4202, 4201, 3421, 3422, 3423, 4210, 4218, 4219, 4221, 4229, 3150, 3347, 1970, 2135, 3447}},
      {"PortalGenerator3D", {3137, 3139, 1130, 3141, 3142, 3143, 3144, 3145, 3149, 3619, 3621, 3627, 3623, 3644, 3633}},
      {"NumericalInputBeamproperties3D", {3043, 3044, 3045, 3046, 3049, 3051, 3065, 3066, 3067, 3068, 3069, 3070, 4329, 3071, 3073}},
      {"NumericalInputSupports3D", {1861, 1863, 1864, 1865, 1866, 1868}},
      {"NumericalInputBeamConnections3D", {3590, 3598, 3169, 1632}},
      {"InputNodalLoads3D", {3238, 4065, 437, 1390, 3391}},
      {"InputBeamLoads3D", {3584, 3583, 484, 476, 477, 3690, 2624, 3603, 3604, 3010, 528, 529}},
      {"OutputPossibilities3D", {3340, 103, 3341, 3342, 3344, 3345, 3346, 4444, 1876, 1629, 4609, 4610, 5200}},
      {"Elastisch_2D", {766, 841, 922, 838, 855, 856, 844, 857, 858, 839, 1876, 824}},
      {"Eurocode3_2D", {842, 838, 839, 750, 1087, 1098, 766}},
      {"Eurocode5_2D", {843, 752, 2674, 2675, 2676, 2677, 2678, 3931, 859, 860}},
      {"DesignEurocode3_2D", {767, 831, 836, 853, 877, 878, 897, 896, 895, 9184, 834, 869, 4350, 3870}},
      {"Elastisch_3D", {3073, 3074, 3075, 3057, 354, 841, 5200, 1876}},
      {"Eurocode3_3D", {842, 750, 3068, 3069, 3065, 3066, 1087, 1098}},
      {"Eurocode5_3D", {843, 752, 2674, 2677, 3068, 3069, 3073, 3074}},
      {"DesignEurocode3_3D", {767, 831, 836, 853, 877, 878, 9184, 3063, 834, 3870}},
      {"Files", {16, 18, 20, 22, 260, 24, 26, 28, 4448, 3714}},
      {"ReportEditor", {567, 568, 569, 570, 571, 574, 576, 577, 578, 573, 582, 591, 5228}},
      {"Imperfections", {1300, 1301, 1302, 1303, 1304, 1221, 1228}},
      {"Springs", {76, 78, 2917, 2918, 2929, 2930, 424, 441, 409, 3035, 3038, 3039, 942}},
      {"Tyings", {1168, 1169, 1171, 1174, 1175, 1177, 1178}},
      {"Generators", {997, 969, 998, 999, 1000, 1005, 1006, 1128, 1213, 1165, 4485, 974, 1023}},
      {"HeaderText", {50, 2622, 2623, 436, 1401, 1403, 577, 578}},
      {"InputCheck", {46, 86, 88, 90, 92, 94, 96, 2527, 2528, 2530, 2531, 2537}},
      {"NewJob", {124, 128, 1425, 1426, 1427, 3648, 3649}},
      {"InputEccentricsNum2D", {936, 930, 931, 932, 935, 864, 865}},
      {"GraphicalInputGeometry2D", {2090, 2109, 2110, 2114, 2115, 2116, 2118, 2119, 2122, 2132, 2391, 2525, 2152, 2146, 2147}},
      {"ViewingOptionsGeometry2D", {1296, 1285, 1286, 1287, 1297, 4318, 4321, 4322, 1291, 1293, 1294, 140, 4440}},
      {"ViewingOptionsGeometry3D", {1296, 3227, 3228, 3229, 3230, 3231, 3232, 3233, 3234, 3235, 4312, 4320, 5181}},
      {"LoadsPlot2D", {94, 96, 1899, 1900, 1901, 1902, 1916, 1920, 378, 379, 1895, 375, 2015, 4114, 4115, 4124, 4125, 4079}},
      {"Wizards", {4357, 4365, 4367, 4360, 4361, 4362, 4358, 4363, 4364, 4368, 370, 371}},
      {"Earthquake", {4616, 4617, 4618, 4619, 4620, 4621, 4623, 4624, 4625, 4626, 4627, 4646, 4650, 4804, 4630, 4631, 4632}},
      {"SnowWind", {4235, 4267, 4237, 4238, 4239, 4240, 4242, 4241, 4243, 4275, 4283, 4281, 4280, 4285, 4295, 4296, 4297}},
      {"MovingLoads", {4045, 4059, 4060, 4061, 4064, 4047, 4067, 4074, 4063, 4075, 4062, 1097}},
      {"SectionLibraries", {1013, 1014, 1015, 1087, 1088, 1090, 1091, 1020, 1021, 1092, 2217, 2219, 2220, 2221, 2222, 4033}},
      {"Options", {1, 132, 134, 136, 4571, 142, 264, 4925, 138, 213, 205, 144, 146, 241, 220, 262, 3816, 3817, 3818, 3823, 3824, 3828, 3829, 3832}},
      {"Clipboard", {5223, 5225, 440, 437, 34}},
      {"Windows", {30, 32, 36, 38, 40, 42, 44, 34, 1929}},
      {"HelpMenu", {152, 154, 156, 158, 160, 164, 166, 254, 256, 258, 4134, 4132, 231, 233, 182, 229, 215, 393, 218}},
      {"HelpCapabilities", {152, 154, 233, 5225, 9121, 9122, 9123, 338, 363}},
      {"Kalvoran", {9, 564, 128, 1426, 48, 26}},
      {"DragAndDrop", {440, 2152, 4083, 4088, 4269}},
  };
  return o;
}

// The shortest page that says more than what the window is: the old one-paragraph pages
// had 300 to 600 characters.
constexpr std::size_t kMinsteTekst = 1500;

TEST(HulpSet, ElkePaginaIsDeHandleidingVanZijnVenster) {
  for (const auto& o : Onderwerpen()) {
    for (const int taal : {2, 1}) {
      const std::string map = HulpTaal(taal);
      SCOPED_TRACE(map + "/" + o.pagina);
      const std::string pad = DataBestand("help/" + map + "/" + o.pagina + ".htm");
      ASSERT_TRUE(fs::is_regular_file(pad));
      const std::string tekst = LeesbareTekst(ReadFileBytes(pad));
      EXPECT_GE(tekst.size(), kMinsteTekst);
      for (const int n : o.teksten) {
        const std::string opschrift = Opschrift(TResourceLocalizer::Tekst(TaalOffsetVoor(taal), n));
        ASSERT_FALSE(opschrift.empty()) << n;
        EXPECT_NE(tekst.find(opschrift), std::string::npos) << "text " << n << " \"" << opschrift << "\"";
      }
    }
  }
}

TEST(HulpSet, ElkeOnderwerpPaginaHeeftZijnOpschriften) {
  // Every page the program can open: those of the context numbers and those of the help
  // menu's subjects, which are all the pages of the set.
  std::set<std::string> paginas;
  for (const auto& [nummer, pagina] : LeesHulpIndex(ReadFileBytes(DataBestand("help/index.tsv"))))
    paginas.insert(HulpPaginaDelen(pagina).first);
  for (const auto& e : fs::directory_iterator(DataBestand("help/en")))
    if (e.path().extension() == ".htm" && e.path().stem() != "index") paginas.insert(e.path().stem().string());
  std::set<std::string> metOpschriften;
  for (const auto& o : Onderwerpen()) metOpschriften.insert(o.pagina);
  for (const auto& p : paginas) EXPECT_TRUE(metOpschriften.count(p)) << p << " has no captions to check";
  EXPECT_GT(paginas.size(), 50u);
}


// The captions a page names in bold (the text on screen), as Opschrift writes them.
std::vector<std::string> VetteOpschriften(const std::string& htm) {
  std::vector<std::string> uit;
  const std::regex vet("<b>(.*?)</b>");
  for (auto it = std::sregex_iterator(htm.begin(), htm.end(), vet); it != std::sregex_iterator(); ++it)
    uit.push_back(LeesbareTekst((*it)[1].str()));
  return uit;
}

// The pages of both languages: (language folder, page name).
std::vector<std::pair<std::string, std::string>> AllePaginas() {
  std::vector<std::pair<std::string, std::string>> uit;
  for (const char* taal : {"en", "nl"})
    for (const auto& e : fs::directory_iterator(DataBestand(std::string("help/") + taal)))
      if (e.path().extension() == ".htm" && e.path().stem() != "index") uit.emplace_back(taal, e.path().stem().string());
  std::sort(uit.begin(), uit.end());
  return uit;
}

// A caption as Opschrift writes it, without a closing colon, full stop or ellipsis (by
// hand: the tests read every text of the tables).
std::string Kaal(const std::string& t) {
  std::string k;
  for (const char c : t) {
    if (c == '&') continue;
    const bool wit = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (wit && (k.empty() || k.back() == ' ')) continue;
    k += wit ? ' ' : c;
  }
  for (;;) {
    if (!k.empty() && (k.back() == ' ' || k.back() == ':' || k.back() == '.')) {
      k.pop_back();
    } else if (k.size() >= 3 && k.compare(k.size() - 3, 3, "\xE2\x80\xA6") == 0) {
      k.resize(k.size() - 3);
    } else {
      return k;
    }
  }
}

TEST(HulpSet, ElkOpschriftVanEenPaginaIsEenOpschriftVanHetProgramma) {
  // A caption a page names in bold is one the program shows: a text of its language (or
  // the start of one, for a text the page cuts short), or one of the few captions that
  // are the same in every language.
  const std::set<std::string> vast = {"OK", "Delta X", "Delta Y", "Delta phi", "Delta uX", "Delta uY", "Delta uZ",
                                      "Delta phiX", "Delta phiY", "Delta phiZ"};
  for (const int taal : {2, 1}) {
    // Every text of the language, from its table (data/texts/<language>.tsv).
    std::vector<std::string> teksten;
    const std::string tabel = ReadFileBytes(DataBestand("texts/" + HulpTaal(taal) + ".tsv"));
    for (std::size_t begin = 0, eind; begin < tabel.size(); begin = eind + 1) {
      eind = std::min(tabel.find('\n', begin), tabel.size());
      const std::string regel = tabel.substr(begin, eind - begin);
      const auto tab = regel.find('\t');
      if (tab == std::string::npos) continue;
      std::string t = regel.substr(tab + 1);
      for (auto p = t.find("\\n"); p != std::string::npos; p = t.find("\\n", p)) t.replace(p, 2, " ");
      if (t = Kaal(t); !t.empty()) teksten.push_back(t);
    }
    for (const auto& [map, pagina] : AllePaginas()) {
      if (map != HulpTaal(taal)) continue;
      SCOPED_TRACE(map + "/" + pagina);
      for (const std::string& o : VetteOpschriften(ReadFileBytes(DataBestand("help/" + map + "/" + pagina + ".htm")))) {
        const std::string k = Kaal(o);
        // A text, the start of one, or texts the window shows one after the other.
        const bool bekend = vast.count(k) || std::any_of(teksten.begin(), teksten.end(), [&](const std::string& t) {
                              return t.rfind(k, 0) == 0 || (t.size() >= 20 && k.rfind(t, 0) == 0);
                            });
        EXPECT_TRUE(bekend) << "\"" << o << "\" is no caption of the program";
      }
    }
  }
}

// Captions that one window shows and another words differently for the same purpose, with
// the pages of the windows that show them: a page of another window that names one of them
// names a caption its window does not have. (The bar properties' check-way box and the
// data buttons of its Stresses tab beside the design option's data button and the 2D
// reinforcement tab's code box.)
struct VensterOpschrift {
  int tekst;
  std::set<std::string> paginas;
};

const std::vector<VensterOpschrift>& VensterOpschriften() {
  static const std::set<std::string> staafEigenschappen = {
      "InputBeamProperties2D", "NumericalInputBeamproperties3D", "Elastisch_2D", "Elastisch_3D",
      "Eurocode3_2D",          "Eurocode3_3D",                   "Eurocode5_2D", "Eurocode5_3D"};
  static const std::vector<VensterOpschrift> o = {
      {839, staafEigenschappen},  // "Way of check"
      {748, staafEigenschappen},  // "Additional geometrical data"
      {750, staafEigenschappen},  // "Additional geometrical data EC3"
      {752, staafEigenschappen},  // "Additional data for EC5"
      {849, {"InputBeamProperties2D"}},  // "Applied structural code" (reinforcement, 2D)
      {895, {"DesignEurocode3_2D"}},     // the design option's data buttons, 2D
      {896, {"DesignEurocode3_2D"}},
      {897, {"DesignEurocode3_2D"}},
      {3063, {"DesignEurocode3_3D"}},    // and 3D
  };
  return o;
}

TEST(HulpSet, PaginaNoemtGeenOpschriftVanEenAnderVenster) {
  for (const int taal : {2, 1})
    for (const auto& [map, pagina] : AllePaginas()) {
      if (map != HulpTaal(taal)) continue;
      SCOPED_TRACE(map + "/" + pagina);
      std::set<std::string> vet;
      for (const std::string& o : VetteOpschriften(ReadFileBytes(DataBestand("help/" + map + "/" + pagina + ".htm"))))
        vet.insert(Kaal(o));
      for (const VensterOpschrift& v : VensterOpschriften()) {
        if (v.paginas.count(pagina)) continue;
        const std::string opschrift = Kaal(TResourceLocalizer::Tekst(TaalOffsetVoor(taal), v.tekst));
        EXPECT_FALSE(vet.count(opschrift)) << "text " << v.tekst << " \"" << opschrift
                                           << "\": a caption of another window than this page's";
      }
    }
}

}  // namespace
}  // namespace hulp_test
