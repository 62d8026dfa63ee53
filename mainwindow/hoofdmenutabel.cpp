/*
 * Holds the main menu as one flat, ordered table of rows, with two smaller tables that tie other
 * controls of the window to text numbers. The rows are put together in menu order with fifteen
 * list items left unnamed; the first request for the table fills in those names, and later
 * requests get the same constant table. The filled-in names live in a separate static list to
 * which the rows point. The two name functions at the end build the same names from an index, so
 * their spelling must stay equal to that of the list.
 */
#include "mainwindow/hoofdmenutabel.h"

namespace {

using namespace menuvlag;

// The flags are bits joined with |: S | VHoofdmenutabel marks a separator that is hidden as well,
// and Vink | Aangevinkt sets two flags on one item.
constexpr unsigned S = Scheiding;
constexpr unsigned VHoofdmenutabel = Verborgen;

// The order of the rows is the structure of the menu, since a row refers to no parent. The first
// field is the depth: 0 opens a menu, 1 is an item in it, 2 an item below the last row of depth 1.
// Schermindelingt1 thus owns the five rows of depth 2 that follow it, and Klembord1, at depth 1
// again, ends that submenu. A row put in the wrong place ends up under another item. The two
// numbers after the name are the texts of the caption and the hint.
std::vector<MenuRegel> MaakRegels() {
  std::vector<MenuRegel> r = {
      // ---- Files ------------------------------------------------------------------------
      {0, "Bestanden", 14, 15, "", 0, ""},
      {1, "InlezenGeg", 16, 17, "F2", 0, ""},
  };
  // These land at indices 2 to 11, right after InlezenGeg. The null name marks a row that
  // HoofdmenuRegels still has to name; a separator has an empty name instead and is left alone.
  for (int i = 0; i < 10; ++i) r.push_back({1, nullptr, 0, 0, "", VHoofdmenutabel, ""});  // MRUG1..10
  const std::vector<MenuRegel> na1 = {
      {1, "Wissenlijst1", 4448, 4449, "", VHoofdmenutabel, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "SchrijvenGeg", 18, 19, "F3", Uit, ""},
      {1, "SchrijvenGegAls", 20, 21, "", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "Verwijderenbestand1", 22, 23, "", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "ImporterenDXF1", 260, 261, "", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "BekijkenFile", 24, 25, "F5", 0, ""},
  };
  r.insert(r.end(), na1.begin(), na1.end());
  // The ten rows of na1 fill indices 12 to 21, so these five take 22 to 26. They must be added
  // after the first ten, because the names are dealt out by position.
  for (int i = 0; i < 5; ++i) r.push_back({1, nullptr, 0, 0, "", VHoofdmenutabel, ""});  // MRU1..5
  // The rest of the file menu comes first, then the six other menus. No shortcut occurs twice in
  // the table, so a new one has to be checked against all rows: Ctrl+S, for instance, belongs to
  // Staafbelastingen1, while SchrijvenGeg has F3. Most separators have an empty name and cannot be
  // told apart by it; N13, N16 and SchijfScheiding1 can. VerbindingmetInterner1 and Homepage1 have
  // caption number 0 and carry a literal text in the last field.
  const std::vector<MenuRegel> rest = {
      // The text-file list's clear item takes the caption and hint of the model list's.
      {1, "Wissenlijst2", 4448, 4449, "", VHoofdmenutabel, ""},
      {1, "", 0, 0, "", S | VHoofdmenutabel, ""},
      {1, "Defaultdirectory1", 0, 204, "", VHoofdmenutabel, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "BerekeningStarten", 26, 27, "F8", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "Einde", 28, 29, "Ctrl+X", 0, ""},

      // ---- Screen ---------------------------------------------------------------------
      {0, "SchermEdit", 30, 31, "", 0, ""},
      {1, "Schermindelingt1", 32, 33, "", 0, ""},
      {2, "Naastelkaar1", 36, 37, "", 0, ""},
      {2, "Achterelkaar1", 38, 39, "", 0, ""},
      {2, "AlleSchermensluiten1", 40, 41, "F10", 0, ""},
      {2, "Alleschermenminimaliseren1", 42, 43, "F11", 0, ""},
      {2, "Alleschermenmaximaliseren1", 44, 45, "F12", 0, ""},
      {1, "Klembord1", 34, 35, "", 0, ""},

      // ---- Input/checking -------------------------------------------------------------
      {0, "InvoerControle", 46, 47, "", 0, ""},
      {1, "Typeberekening1", 48, 49, "Ctrl+B", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "TekstBovenUitvoer", 50, 51, "Ctrl+T", Vink, ""},
      {1, "Belastiggevallen", 52, 53, "", 0, ""},
      {2, "Basisbelastinggevallen1", 54, 55, "", Vink, ""},
      {2, "BelastingCombinaties1", 56, 57, "", Vink, ""},
      {1, "Coordinaten", 58, 59, "Ctrl+F", Vink, ""},
      {1, "Liggingstaven", 60, 61, "Ctrl+L", Vink, ""},
      {1, "Staafeigenschappen1", 62, 63, "Ctrl+E", Vink, ""},
      {1, "Opgelegdeverplaatsingen1", 64, 65, "Ctrl+O", Vink, ""},
      {1, "Aardstaafaansluitingen1", 66, 67, "Ctrl+A", Vink, ""},
      // Ctrl+X belongs to Close (the file menu's, and the user's habit); this item has none.
      {1, "Excentrischeaansluitingen1", 68, 69, "", Vink, ""},
      {1, "Knoopbelastingen1", 70, 71, "Ctrl+K", Vink, ""},
      {1, "Staafbelastingen1", 72, 73, "Ctrl+S", Vink, ""},
      {1, "Verendondersteundeknopen1", 76, 77, "Ctrl+N", Vink, ""},
      {1, "Verendondersteundestaven1", 78, 79, "Ctrl+G", Vink, ""},
      {1, "Geconcentreerdemassas1", 80, 81, "Ctrl+M", Vink, ""},
      {1, "Invloedslijnen1", 82, 83, "Ctrl+D", Vink, ""},
      {1, "Gekoppeldeknopen1", 84, 85, "", Vink, ""},
      // The disc items and their separator stay hidden while discs cannot be entered.
      {1, "SchijfScheiding1", 0, 0, "", S | VHoofdmenutabel, ""},
      {1, "Liggingschijfelementen1", 235, 236, "", VHoofdmenutabel, ""},
      {1, "Eigenschappenschijfelementen1", 237, 238, "", VHoofdmenutabel, ""},
      {1, "Randvoorwaardenschijfelementen1", 239, 240, "", VHoofdmenutabel, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "Wizarddoorgaandebalk1", 4357, 0, "", 0, ""},
      {1, "Wizardverendondersteundedoogaandebalken1", 4365, 0, "", 0, ""},
      {1, "Wizardbalkrooster1", 4367, 0, "", VHoofdmenutabel, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "Status1", 86, 87, "Ctrl+I", 0, ""},
      {1, "Controleplots1", 88, 89, "", 0, ""},
      {2, "plotGeometrie1", 92, 93, "", 0, ""},
      {2, "plotStaafbelastingen1", 94, 95, "", 0, ""},
      {2, "plotKnoopbelastingen1", 96, 97, "", 0, ""},
      {1, "Echoinvoergegevens1", 90, 91, "", 0, ""},

      // ---- Output ---------------------------------------------------------------------
      {0, "Uitvoer1", 98, 99, "", 0, ""},
      {1, "Grafisch1", 102, 103, "", Uit, ""},
      {2, "perStaaf1", 110, 111, "", 0, ""},
      {2, "Omhullenden1", 106, 107, "", 0, ""},
      {2, "Combinatiestaaf1", 108, 109, "", 0, ""},
      {2, "N13", 0, 0, "", S, ""},
      {2, "Totalekalvora1", 104, 105, "", 0, ""},
      {2, "Vervormingen1", 112, 113, "", 0, ""},
      {1, "Eigenfrequenties1", 114, 115, "", Uit, ""},
      {1, "EigenfrequentiesAnimatie1", 116, 117, "", Uit, ""},
      {1, "Numeriek1", 118, 119, "", Uit, ""},
      {1, "N16", 0, 0, "", S, ""},
      {1, "Invloedslijnen2", 122, 123, "", 0, ""},
      {1, "", 0, 0, "", S | VHoofdmenutabel, ""},

      // ---- New job ----------------------------------------------------------------------
      {0, "Initialisatie1", 124, 125, "", 0, ""},
      {1, "Nieuwprobleem1", 126, 127, "", 0, ""},
      {1, "Voorbeeldinitialiseren2", 128, 129, "", 0, ""},

      // ---- Options ----------------------------------------------------------------------
      {0, "Opties1", 130, 131, "", 0, ""},
      {1, "UitvoerNEDERLANDS1", 1, 149, "", AlleenBijStart, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "Tipsbijstarten1", 132, 133, "", Vink | Aangevinkt, ""},
      {1, "Tipvandedag1", 134, 135, "Shift+F1", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "HorizontaleToolbar1", 136, 137, "", Vink | Aangevinkt, ""},
      {1, "Geluidbijwaarschuwingen1", 4571, 4572, "", Vink | Aangevinkt, ""},
      {1, "Achtergrondwerkblad1", 142, 143, "", 0, ""},
      {1, "Skins1", 264, 264, "", 0, ""},
      {1, "Aanpassenformaatschermen1", 4925, 4926, "", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "Calculator1", 138, 139, "", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "NumeriekGrafisch1", 213, 214, "", Vink, ""},
      {1, "Printerinstellingen1", 205, 206, "", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "Bedrijfslogo1", 144, 145, "", 0, ""},
      // Caption 146 or 147 by the report format; the window sets it.
      {1, "RTFformaatnumeriekeweergave1", 146, 148, "", 0, ""},
      {1, "", 0, 0, "", S, ""},
      // Caption 319 to 324 by the model's units; the window sets it.
      {1, "UnitskNandmeters1", 0, 217, "", 0, ""},
      {1, "Uitvoerwetenschappelijkformaat1", 241, 228, "", Vink, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "StartWord1", 220, 221, "", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "Automatischeversiecontrole1", 262, 263, "", Vink | Aangevinkt, ""},

      // ---- Help -------------------------------------------------------------------------
      {0, "N8", 150, 151, "", 0, ""},
      {1, "HulpIndex1", 152, 153, "F1", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "Hoe1", 154, 155, "", 0, ""},
      {2, "Tonenanimatiesinprogramma1", 253, 0, "", VHoofdmenutabel | Vink, ""},
      {2, "", 0, 0, "", S | VHoofdmenutabel, ""},
      {2, "Keuzetypeberekening1", 156, 157, "", 0, ""},
      {2, "Invoeraantalbasisbelastingencombinaties1", 158, 159, "", 0, ""},
      {2, "", 0, 0, "", S, ""},
      {2, "NumeriekeInvoerCoordinaten2D", 160, 161, "", 0, ""},
      {2, "NumeriekInvoerStaven2D", 162, 163, "", 0, ""},
      {2, "GrafischeInvoerGeometrie", 164, 165, "", 0, ""},
      {2, "OPTIESgrafischeweergave2D1", 4325, 0, "", 0, ""},
      {2, "InputBeamConnections2D", 166, 167, "", 0, ""},
      {2, "InvoerSupportsNum2D", 168, 169, "", 0, ""},
      {2, "InvoerStaafverbindingen2D", 170, 171, "", 0, ""},
      {2, "NUMERIEKEinvoerexcentriciteiten2D", 172, 173, "", 0, ""},
      {2, "InvoerKnoopbelastingen2D", 174, 175, "", 0, ""},
      {2, "InvoerStaafbelastingen2D", 176, 177, "", 0, ""},
      {2, "Uitvoermogelijkheden2D", 178, 179, "", 0, ""},
      {2, "", 0, 0, "", S, ""},
      {2, "Berekeningeigenfrequenties1", 254, 255, "", 0, ""},
      {2, "Berekeningplastischemomenten1", 256, 257, "", 0, ""},
      {2, "Berekeninginvloedslijnen2D1", 258, 259, "", 0, ""},
      {2, "BerekeningunitychecksElastisch2D1", 4134, 0, "", 0, ""},
      {2, "BerekeningunitychecksEurocode3saat1", 4132, 0, "", 0, ""},
      {2, "BerekeningunitychecksEurocode52D1", 4133, 0, "", 0, ""},
      {2, "Gebruikontwerpoptie2D1", 4138, 0, "", 0, ""},
      {2, "", 0, 0, "", S, ""},
      {2, "NUMERIEKEinvoer3D1", 207, 208, "", 0, ""},
      {2, "NUMERIEKEinvoerstaven3D1", 209, 210, "", 0, ""},
      {2, "GRAFISCHEInvoergeometrie3D1", 211, 212, "", 0, ""},
      {2, "OPTIESgrafischeweergave3D1", 4326, 0, "", 0, ""},
      {2, "NUMERIEKEinvoerstaafeigenschappen3D1", 180, 181, "", 0, ""},
      {2, "NUMERIEKEinvoeropleggingen3D1", 242, 243, "", 0, ""},
      {2, "NUMERIEKEinvoeraardstaafaansluitingen3D1", 244, 245, "", 0, ""},
      {2, "InvoerKnoopbelastingen3D1", 246, 247, "", 0, ""},
      {2, "InvoerStaafbelastingen3D1", 248, 249, "", 0, ""},
      {2, "Uitvoermogelijkheden3D1", 250, 251, "", 0, ""},
      {2, "", 0, 0, "", S, ""},
      {2, "BerekeningunitychecksElastisch3D1", 4135, 0, "", 0, ""},
      {2, "BerekeningunitychecksEurocode33D1", 4136, 0, "", 0, ""},
      {2, "BerekeningunitychecksEurocode53D1", 4137, 0, "", 0, ""},
      {2, "Gebruikontwerpoptie3D1", 4139, 0, "", 0, ""},
      {2, "", 0, 0, "", S, ""},
      {2, "Draganddragmogelijkheden1", 231, 232, "", 0, ""},
      {2, "Gebruikvanhulpinhetprogramma1", 233, 234, "", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "Info1", 182, 183, "", 0, ""},
      {1, "Veranderingen1", 229, 230, "", 0, ""},
      {1, "Systeeminfo1", 215, 216, "", 0, ""},
      {1, "Mogelijkheden1", 393, 392, "", 0, ""},
      {1, "", 0, 0, "", S, ""},
      {1, "VerbindingmetInterner1", 0, 203, "", 0, "E-mail"},
      {1, "Homepage1", 0, 0, "", 0, "Homepage"},
      {1, "Checkfornewerversion1", 218, 219, "", 0, ""},
  };
  r.insert(r.end(), rest.begin(), rest.end());
  return r;
}

// The names of the list items must outlive the table: they are built once.
std::vector<std::string>& LijstNamen() {
  // The rows keep pointers into these strings, so the list must not grow, shrink or change once
  // the table is built: a moved or altered string would leave its row with a dangling name. The
  // other rows point to string literals, which last as long as the program.
  static std::vector<std::string> namen = [] {
    std::vector<std::string> n;
    // MRUG1 to MRUG10 take places 0 to 9 and MRU1 to MRU5 places 10 to 14, the order in which
    // MaakRegels adds the unnamed rows.
    for (int i = 0; i < 10; ++i) n.push_back("MRUG" + std::to_string(i + 1));
    for (int i = 0; i < 5; ++i) n.push_back("MRU" + std::to_string(i + 1));
    return n;
  }();
  return namen;
}

}  // namespace

// Builds the table on the first call and returns the same one afterwards, so references and
// pointers to its rows stay valid while the program runs. It is constant: a caption or state that
// changes during a session has to be kept outside it.
const std::vector<MenuRegel>& HoofdmenuRegels() {
  static const std::vector<MenuRegel> regels = [] {
    std::vector<MenuRegel> r = MaakRegels();
    // Name the list items in order: the first ten unnamed non-separators are MRUG1..10,
    // the next five MRU1..5.
    std::size_t k = 0;
    // The test is on the null pointer, not on an empty name. The number of null rows must equal
    // the number of names, now 10 + 5 = 15, because the index k is not checked; a longer list in
    // MaakRegels needs as many names in LijstNamen.
    for (MenuRegel& m : r)
      if (m.naam == nullptr) m.naam = LijstNamen()[k++].c_str();
    return r;
  }();
  return regels;
}

// The number in a name is not a place in this table: ToolButton14 stands at index 3, and numbers
// such as 4 and 6 are absent. Text 25 of ToolButton3 is also the hint of BekijkenFile in the menu,
// so a new wording shows in both.
const std::vector<BesturingsRegel>& WerkbalkKnoppen() {
  static const std::vector<BesturingsRegel> knoppen = {
      {"ToolButton1", 184, 0},  {"ToolButton2", 185, 0},  {"ToolButton3", 25, 0},
      {"ToolButton14", 193, 0}, {"ToolButton15", 194, 0}, {"ToolButton5", 187, 0},
      {"ToolButton7", 188, 0},  {"ToolButton8", 189, 0},  {"ToolButton9", 190, 0},
      {"ToolButton11", 191, 0}, {"ToolButton12", 192, 0}, {"ToolButton17", 195, 0},
  };
  return knoppen;
}

// Only ToolBar1 and Panel7 fill the second number. Two texts are shared with the menu: 4925 is
// also the caption of Aanpassenformaatschermen1, and 228 the hint of
// Uitvoerwetenschappelijkformaat1.
const std::vector<BesturingsRegel>& StatusBesturingen() {
  static const std::vector<BesturingsRegel> besturingen = {
      {"ToolBar1", 196, 202}, {"StatusLine", 197, 0}, {"Panel2", 199, 0},
      {"Panel4", 200, 0},     {"Panel5", 201, 0},     {"Panel7", 4925, 4922},
      {"Panel9", 228, 0},
  };
  return besturingen;
}

// The index counts from 0 and the name from 1, so 0 gives "MRUG1" and 9 gives "MRUG10". The range
// is not checked: 10 gives "MRUG11", a name that no row of the menu has.
std::string MRUGNaam(int index) { return "MRUG" + std::to_string(index + 1); }
// Here the rows end at index 4, "MRU5".
std::string MRUNaam(int index) { return "MRU" + std::to_string(index + 1); }
