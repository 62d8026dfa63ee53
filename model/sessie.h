#pragma once
// What the main window knows about the model in memory and the program run: the file it
// came from, whether it is saved, whether it is an example. Engine code that sets
// these (the model file readers, the safety store) takes a Sessie by reference. Also the
// window state that belongs to the model in memory but is not model data: the base case the
// windows show, whether the input changed, the view flags of the 3D plot; and what windows
// share beyond their own lifetime in this run: the section handed on last, the print state
// of the report.

#include <cstdint>
#include <string>
#include <vector>

#include "core/plotsoort.h"
#include "model/doorsnederecord.h"

/// The base cases and combinations chosen for graphical envelopes (global `EnveloppesGrafisch`).
struct TEnveloppesGrafisch {
  bool EnveloppesAfbeelden = false;
  int AantalBelGevalOmHul = 0;
  int AantalCombBelGevalOmHul = 0;
  std::vector<int> NGELIJKOmhulling;            // chosen base-case numbers
  std::vector<int> NGELIJKCombinatieOmhulling;  // chosen combination numbers
  std::string BASISBelastingenTekst;            // the range text typed for the base cases
  std::string COMBINATIESBelastingenTekst;      // the range text typed for the combinations
};

/// The print state that the report editor and its print settings, header and logo windows
/// share (globals of the original).
struct PrintToestand {
  std::string KopUitvoer;       // the header text; "" until read or typed
  bool Kaderlijnen = true;      // border lines round the printed text
  bool GeenLogo = false;        // print without logo
  bool PaginasNummeren = true;  // number the printed pages
};

struct Sessie {
  std::string Databestand;           // full path of the current model file, "" when none
  std::string UitvoerFile;           // output report of the last calculation
  std::string StartDirectory;        // program folder, without a trailing separator
  std::string MainformCaptionBasis;  // first part of the window caption
  bool Voorbeeld = false;            // the model is a built-in example
  std::string VoorbeeldNaam;         // an example's own name, that of its report; "" for none
  bool Weggeschreven = false;        // the model is saved
  bool GoedeCoordinaten = false;     // node coordinates present and accepted
  bool DXFileIngelezen = false;      // the geometry came from a DXF import
  bool Uitvoer2DPlotten = false;
  bool Uitvoer3DPlotten = false;
  bool OmhullendenAangeklikt = false;
  bool RasterCoordinatenBepaald = false;
  bool BerekeningUitgevoerdStatisch = false;
  bool BerekeningUitgevoerdDynamisch = false;
  bool VanafCommandLine = false;
  PlotSoort PlotType = PlotSoort::Geometrie;  // what the main plot window shows
  std::uint32_t VeiligheidsOpslagTeller = 0;  // ms since the last periodic safety copy
  int VeiligheidsGauge = 0;                    // per cent shown in the status line

  // Window state that follows the model in memory (reset by NieuwProbleem).
  int HuidigBasisBelastingGeval = 0;           // case − 1 shown by the windows and plots
  bool InvoerGewijzigd = false;                // the input changed since the last read
  bool AutomatischeExport = false;
  bool SectieNaarGeneratie = false;            // a section goes to the property generator
  bool Plot3DOpnieuwSchalen = false;           // the 3D plot scales itself anew
  bool Orientatie3DBewaard = false;            // the model brought a stored 3D view to apply
  TEnveloppesGrafisch EnveloppesGrafisch;      // the cases chosen for graphical envelopes
  /// Per bar (0-based) whether the 3D plots draw it (`StavenTekenen`); shorter than the bar
  /// count: the bars beyond it are drawn.
  std::vector<bool> StavenTekenen;
  std::string ZichtbareStavenTekst;            // the last accepted list of visible bars
  /// The causes of the closing notes of the bar properties' OK said while they stand
  /// (barprops/sluitnoten.h): each is said once in a run of the program, a new problem
  /// included; a choice changed and made again says it again.
  std::vector<int> GetoondeStaafNoten;
  /// The subgrade wizard was opened since the last new problem (cleared by the main
  /// window's new problem): closing the spring-supported nodes table then leaves the 2D
  /// geometry window open.
  bool WizardVerendGestart = false;
  /// A calculation gave results since the input menu last opened: its next opening says
  /// once (text 344) that changed input no longer matches them (mainwindow/ui/menuopdrachten.cpp).
  /// The start command sets it; a model replaced (new, read, an example, a DXF import)
  /// clears it.
  bool BerekendSindsInvoermenu = false;

  // What windows share beyond their own lifetime.
  /// The section of each dimension handed on last by a section window (a user library's
  /// entry, a calculated or composed section): a drag from such a window carries its
  /// description, and a drop on a bar-property table of that dimension takes the record.
  TNodeData2D GekozenProfiel2D;
  TNodeData3D GekozenProfiel3D;
  /// The print state of the report (report/ui/rapportprinter.h).
  PrintToestand Print;

  /// The part of the reset to a new problem that is window state.
  void NieuwProbleem() {
    HuidigBasisBelastingGeval = 0;
    InvoerGewijzigd = false;
    AutomatischeExport = false;
    SectieNaarGeneratie = false;
    Plot3DOpnieuwSchalen = false;
    Orientatie3DBewaard = false;
    EnveloppesGrafisch.EnveloppesAfbeelden = false;
    StavenTekenen.clear();
    ZichtbareStavenTekst.clear();
  }
};
