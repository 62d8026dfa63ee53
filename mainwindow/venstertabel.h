#pragma once
// Every window of the program as data, as hoofdmenutabel.h holds the menus: for each window
// its form name (its objectName, the first word of its header comment), its class and the
// folder it lives in, the main-menu item that opens it, its twin for the other dimension,
// and what the model must hold before that item opens it. The main window opens the tables
// of its menu items from these rows through one routine (mainwindow/ui/vensteropenen.h), so
// that every table refuses, checks and opens the same way; the window tests walk the rows
// to open every window that a menu item opens.
//
// Rows that one menu item opens (a 2D and a 3D table) check the same things in the same
// order; the routine takes the row of the model's dimension.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/hulponderwerp.h"

/// The models a window serves.
enum class ModelSoort { Elk, TweeD, DrieD };

/// The windows beside which a menu command refuses to open its own (a warning, with the
/// warning sound when warning sounds are on); bits, checked in this order.
namespace weigering {
inline constexpr unsigned KnopenTabelOpen = 1u;    // the node table, 2D or 3D: text 4952 + 4951
inline constexpr unsigned StavenTabelOpen = 2u;    // the bar table: text 4950 + 4951
inline constexpr unsigned BasisGevallenOpen = 4u;  // the base load cases: text 4953
inline constexpr unsigned CombinatiesOpen = 8u;    // the load combinations: text 4954
inline constexpr unsigned LastTabellenOpen = 16u;  // a node-load table or bar-load chooser
}  // namespace weigering

/// What a menu command does when the model lacks what its window works on.
enum class Tekort {
  Geen,           // it needs nothing
  KnopenTabel,    // fewer than two nodes: warning 4382, the node table opens, information 4383
  StavenTabel,    // no bar: warning 4384, the bar table opens (information 4385 when it did)
  StavenFout,     // no bar: error 290
  KnopenMelding,  // fewer than two nodes: warning 4382, with the warning sound
};

/// What must hold before the window's menu item opens it; the command checks it in the
/// order of the fields.
struct Voorwaarde {
  ModelSoort soort = ModelSoort::Elk;  // a command of a 2D window does nothing in a 3D model
  unsigned weigering = 0;              // weigering bits
  Tekort tekort = Tekort::Geen;
  bool goedeCoordinaten = false;  // the node table was last closed with OK (else warning 289)
  bool geenTrekstaven = false;    // no tension-only bar in the model (else error 312)
  /// The bar properties are entered (their item checked) or the beam-grillage wizard is
  /// open (else warning 4032).
  bool staafEigenschappen = false;
  bool berekening = false;        // a static calculation gave results (the item is off before)
  /// The model passes the input checks and has a file of its own, and no other window is
  /// open (the start command refuses, saves or checks first).
  bool berekenbaar = false;
};

/// Where the 2D geometry plot opens beside a table (a 2D model, NumeriekPlusGrafisch on).
enum class Geometrie {
  Geen,
  VoorControle,  // after the refusals, before the model is checked
  Ernaast,       // just before the window itself
};

/// When opening the window marks the model as not saved (the next calculation saves first).
enum class NietBewaard {
  Nooit,
  Altijd,  // also when an open window only comes to the front
  Nieuw,   // only when a new window opens
};

/// How the main window's routine for tables opens the window of a row.
struct Openen {
  /// Opened by that routine; false: its item has a command of its own, or no item opens it.
  bool standaard = false;
  Geometrie geometrie = Geometrie::Geen;
  NietBewaard nietBewaard = NietBewaard::Nooit;
  /// An exception while opening: 0 the safety copy and its notice only; above 0 the safety
  /// copy and the error box ending in this location number; below 0 the same box ending in
  /// the advice to store the data and restart.
  int foutLocatie = 0;
};

/// One window of the program.
struct VensterRegel {
  const char* naam;      // form name and objectName: "TForm1"
  const char* klasse;    // class: "KnopenVenster2D", declared in <map>/ui/<klasse in lower case>.h
  const char* map;       // folder: "input2d"
  const char* menuItem;  // the main-menu item that opens it; "" when another window does
  const char* tweeling;  // the form name of the same window for the other dimension; ""
  Voorwaarde voorwaarde;
  Openen openen;
};

/// Every window, grouped by folder.
const std::vector<VensterRegel>& VensterRegels();

/// The row of a form name; null when there is none.
const VensterRegel* ZoekVensterRegel(const std::string& naam);

/// The rows that the menu item `item` opens, in table order.
std::vector<const VensterRegel*> VensterRegelsVanItem(const std::string& item);

/// Whether a window of `soort` serves a model of that dimension.
bool DientModel(ModelSoort soort, bool drieD);

/// One row of the help topics of the windows, a column of their own
/// (mainwindow/venstertabel_hulp.cpp): the topic of a window by its form name, or of a part
/// of a window whose topic follows what it shows (a page, a plot kind: the window's
/// HelpOnderdeel(), windows/ui/vensterhulp.h).
struct VensterHulpRegel {
  const char* naam;            ///< the window's form name
  int context;                 ///< the context number of the topic's page (mainwindow/hulp.h)
  const char* onderdeel = "";  ///< "": the window's own topic; else the part of the window
};

/// Every row of the help topics, grouped by folder as the rows of the windows; a window's
/// parts follow its own topic.
const std::vector<VensterHulpRegel>& VensterHulpRegels();

/// The help topic of the window of form name `naam`, of its part `onderdeel` ("" the
/// window's own); none when the table gives it none. F1 in the window and its Help button
/// open its page (mainwindow/ui/hulpvensters.h: HulpContextVan).
std::optional<HulpOnderwerp> VensterHulp(const std::string& naam, const std::string& onderdeel = "");
