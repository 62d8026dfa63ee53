// Every button pressed: each window that a menu item opens, on the built-in 2D static
// example, on the 3D industrial workshop and on an empty new model of each dimension, is
// opened through its item as the program opens it, and in it every enabled push button,
// tool button, check box, radio button, choice list, menu and context-menu item a user
// can reach is pressed once; every editable field and table cell gets a valid and an
// invalid value with Enter, a plot's drawing gets a right click, and the window gets
// Escape. A window that such a press opens is swept the same way, one level deep (so the
// generators, pickers and data editors that the tables open are swept too). Then the
// window is closed with OK and, opened again and typed into, with Cancel, which must leave
// the model as it was.
//
// A window that no menu item opens (a popup of a plot click, a bar-load kind, a generator
// behind another window, a wizard) is reached by its road (Wegen()), the steps a user takes,
// and swept the same way. The windows of the window table the sweep leaves out are named with
// the reason (NietBereikteVensters()).
//
// A modal dialog or a menu that a press shows is answered with its default (a file, print,
// colour or font dialog with Cancel); the questions of the shell take its default answer;
// the spreadsheet buttons find no office and go the workbook road; links and files go to
// nothing: the search path of the sweep holds no program.
//
// Each window is a test case of its own, which CTest runs in a process of its own. A
// crash, a sanitizer report or a window past its time limit names the window and the
// control being pressed (the last "sweep:" line, and the lines the handlers print).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "calculation/ui/startberekeningvenster.h"
#include "calculation/ui/voortgangsvenster.h"
#include "core/opnameshell.h"
#include "draw2d/plotcoordinaten.h"
#include "draw3d/tekening3d.h"
#include "examples/ui/voorbeelden3dvenster.h"
#include "examples/voorbeelden3d.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/venstertabel.h"
#include "model/model.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/noodsluiting.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"

extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

namespace vensterveger_test {
namespace {

// ---- Where the sweep is: for the crash handler, the sanitizers and the time limit ---------

char gWaar[600] = "(not started)";
std::atomic<bool> gKlaar{false};

void ZegWaar() {
  const char kop[] = "\nsweep died at: ";
  ssize_t n = write(2, kop, sizeof kop - 1);
  n = write(2, gWaar, std::strlen(gWaar));
  n = write(2, "\n", 1);
  (void)n;
}

void Noodsignaal(int sig) {
  ZegWaar();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void ZetWaar(const std::string& venster, const std::string& besturing) {
  std::snprintf(gWaar, sizeof gWaar, "window %s, control %s", venster.c_str(), besturing.c_str());
  std::fprintf(stderr, "sweep: %s\n", gWaar);
}

// The time limit of one window (KV_SWEEP_LIMIT seconds, else 240): past it the process
// ends naming the control that hangs.
int TijdGrens() {
  const char* s = std::getenv("KV_SWEEP_LIMIT");
  return s && std::atoi(s) > 0 ? std::atoi(s) : 240;
}

void StartWaakhond() {
  static bool gestart = false;
  if (gestart) return;
  gestart = true;
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, Noodsignaal);
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(ZegWaar);
  std::thread([] {
    const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(TijdGrens());
    while (!gKlaar && std::chrono::steady_clock::now() < einde) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (gKlaar) return;
    const char kop[] = "\nsweep: time limit passed (hang)";
    ssize_t n = write(2, kop, sizeof kop - 1);
    (void)n;
    ZegWaar();
    _exit(124);
  }).detach();
}

// ---- The models ----------------------------------------------------------------------------

enum class Soort { Voorbeeld2D, Werkplaats3D, Leeg2D, Leeg3D };
const char* Naam(Soort s) {
  switch (s) {
    case Soort::Voorbeeld2D: return "Example2D";
    case Soort::Werkplaats3D: return "Workshop3D";
    case Soort::Leeg2D: return "Empty2D";
    case Soort::Leeg3D: return "Empty3D";
  }
  return "";
}
bool DrieD(Soort s) { return s == Soort::Werkplaats3D || s == Soort::Leeg3D; }
bool Leeg(Soort s) { return s == Soort::Leeg2D || s == Soort::Leeg3D; }

// ---- The roads to the windows that no menu item opens ---------------------------------------
//
// A window that another window, a click in a plot or a wizard opens is reached by its road:
// the steps a user takes, each a text:
//   menu:ITEM         the main menu's item
//   hoofd:NAME        the main window's button or action of that objectName
//   open:FORM         the controls of the window pressed one by one until FORM shows
//   druk:NAME         the window's button or action of that objectName
//   aan:NAME          the window's check box of that objectName switched on (when it is off)
//   kies:GROUP:I      the I-th radio button (from 1) in the group GROUP
//   bestand:NAME      the file dialog that the next step shows chooses the file NAME
//   klik:knoop:N, dklik:knoop:N, klik:staaf:N  a click or a double click in the plot at node
//                     N or at the middle of bar N, at its place on the screen
//   klik:leeg         a click in the plot away from every node and bar
//   dklik:waarde      a double click on a load value written in a 3D load plot
//   tab:NAME:I        a click on the tab of page I (from 0) of the window's tab widget NAME
//   typ:GRID:K:R:TEXT TEXT typed into cell K, R of the window's table GRID
//   vink:GRID:R:K     a click on the box in row R, column K (the table's own rows and
//                     columns, from 0) of the window's table GRID
// The window that a step opens is the one the next step works in.
enum class Voorbereiding { Geen, Frequenties, Aardbeving };

struct Weg {
  Soort soort;
  const char* doel;     // the form name of the window at the end of the road
  const char* variant;  // beside the form name in the case's name, for a second road; ""
  std::vector<const char*> stappen;
  Voorbereiding voor = Voorbereiding::Geen;
};

const std::vector<Weg>& Wegen() {
  using S = Soort;
  static const std::vector<Weg> wegen = {
      // The 2D geometry plot: a double click on a node and on a bar, a roller under an
      // angle put on a node, a bar click beside every node, the snap settings of the bars.
      {S::Voorbeeld2D, "TForm57", "", {"menu:plotGeometrie1", "dklik:knoop:2"}},
      {S::Voorbeeld2D, "TForm59", "", {"menu:plotGeometrie1", "dklik:staaf:5"}},
      {S::Voorbeeld2D, "TForm91", "",
       {"menu:plotGeometrie1", "druk:SpeedButton7", "druk:SpeedButton15", "klik:knoop:2"}},
      {S::Voorbeeld2D, "TSnapWaarschuwing", "", {"menu:plotGeometrie1", "druk:SpeedButton9", "klik:leeg"}},
      {S::Voorbeeld2D, "TForm58", "", {"menu:plotGeometrie1", "druk:SpeedButton9", "druk:SpeedButton6"}},
      // The 2D load plots: the node-load plot itself, and the popups of a node load and
      // of each kind of bar load, a click on the item in the graphical input.
      {S::Voorbeeld2D, "TForm44", "Knoopbelastingen", {"menu:plotKnoopbelastingen1"}},
      {S::Voorbeeld2D, "TForm61", "",
       {"menu:plotKnoopbelastingen1", "druk:SpeedButton6", "druk:SpeedButton7", "dklik:knoop:2"}},
      {S::Voorbeeld2D, "TForm62", "",
       {"menu:plotStaafbelastingen1", "druk:SpeedButton10", "druk:SpeedButton11", "klik:staaf:1"}},
      {S::Voorbeeld2D, "TForm63", "",
       {"menu:plotStaafbelastingen1", "druk:SpeedButton10", "druk:SpeedButton12", "klik:staaf:1"}},
      {S::Voorbeeld2D, "TForm64", "",
       {"menu:plotStaafbelastingen1", "druk:SpeedButton10", "druk:SpeedButton13", "klik:staaf:1"}},
      {S::Voorbeeld2D, "TForm65", "",
       {"menu:plotStaafbelastingen1", "druk:SpeedButton10", "druk:SpeedButton14", "klik:staaf:1"}},
      {S::Voorbeeld2D, "TForm66", "",
       {"menu:plotStaafbelastingen1", "druk:SpeedButton10", "druk:SpeedButton15", "klik:staaf:1"}},
      {S::Voorbeeld2D, "TForm67", "",
       {"menu:plotStaafbelastingen1", "druk:SpeedButton10", "druk:SpeedButton16", "klik:staaf:1"}},
      {S::Voorbeeld2D, "TForm90", "",
       {"menu:plotStaafbelastingen1", "druk:SpeedButton10", "druk:SpeedButton17", "klik:staaf:1"}},
      // Each kind of the 2D bar-load chooser, and the generator of each kind's table.
      {S::Voorbeeld2D, "TForm27", "", {"menu:Staafbelastingen1", "druk:RadioButton2", "druk:BitBtn1"}},
      {S::Voorbeeld2D, "TForm28", "", {"menu:Staafbelastingen1", "druk:RadioButton3", "druk:BitBtn1"}},
      {S::Voorbeeld2D, "TForm29", "", {"menu:Staafbelastingen1", "druk:RadioButton4", "druk:BitBtn1"}},
      {S::Voorbeeld2D, "TForm30", "", {"menu:Staafbelastingen1", "druk:RadioButton5", "druk:BitBtn1"}},
      {S::Voorbeeld2D, "TForm37", "", {"menu:Staafbelastingen1", "druk:RadioButton6", "druk:BitBtn1"}},
      {S::Voorbeeld2D, "TForm36", "", {"menu:Staafbelastingen1", "druk:RadioButton2", "druk:BitBtn1", "open:TForm36"}},
      {S::Voorbeeld2D, "TForm34", "", {"menu:Staafbelastingen1", "druk:RadioButton3", "druk:BitBtn1", "open:TForm34"}},
      {S::Voorbeeld2D, "TForm32", "", {"menu:Staafbelastingen1", "druk:RadioButton4", "druk:BitBtn1", "open:TForm32"}},
      {S::Voorbeeld2D, "TForm33", "", {"menu:Staafbelastingen1", "druk:RadioButton5", "druk:BitBtn1", "open:TForm33"}},
      {S::Voorbeeld2D, "TForm38", "", {"menu:Staafbelastingen1", "druk:RadioButton6", "druk:BitBtn1", "open:TForm38"}},
      // The node generators of the 2D node table's choice, each by its radio button and OK.
      {S::Voorbeeld2D, "TForm4", "", {"menu:Coordinaten", "druk:BitBtn4", "druk:RadioButton1", "druk:BitBtn1"}},
      {S::Voorbeeld2D, "TForm5", "", {"menu:Coordinaten", "druk:BitBtn4", "druk:RadioButton2", "druk:BitBtn1"}},
      // The section pickers of the bar-property generators and the library preview.
      {S::Voorbeeld2D, "TForm17", "",
       {"menu:Staafeigenschappen1", "open:TForm14", "bestand:IPE.Section", "druk:BitBtn4"}},
      {S::Werkplaats3D, "TKV2_3DInlezenProfielen", "",
       {"menu:Staafeigenschappen1", "open:TForm103", "bestand:IPE.Section", "druk:BitBtn4"}},
      // The data windows of the bar properties' Eurocode 3 and prestressed checks.
      {S::Voorbeeld2D, "TExtraWapeningBijVoorspanning", "",
       {"menu:Staafeigenschappen1", "kies:RadioGroup1:4", "druk:BitBtn25"}},
      {S::Voorbeeld2D, "TEurocode3ExtraData", "", {"menu:Staafeigenschappen1", "kies:RadioGroup1:2", "druk:BitBtn25"}},
      // The windows behind the generators and the load calculators.
      {S::Voorbeeld2D, "TForm35", "", {"menu:Staafbelastingen1", "druk:RadioButton1", "druk:BitBtn1", "open:TForm35"}},
      {S::Werkplaats3D, "TForm107", "",
       {"menu:Staafbelastingen1", "druk:RadioButton1", "druk:BitBtn1", "open:TForm107"}},
      {S::Werkplaats3D, "TPlotSpectrum", "",
       {"menu:Staafbelastingen1", "druk:RadioButton5", "druk:BitBtn1", "open:TPlotSpectrum"}},
      {S::Werkplaats3D, "TAardBSpectrum", "",
       {"menu:Staafbelastingen1", "druk:RadioButton5", "druk:BitBtn1", "open:TAardBSpectrum"}},
      {S::Voorbeeld2D, "TECSneeuwBelastingen", "",
       {"menu:Staafbelastingen1", "druk:RadioButton1", "druk:BitBtn1", "open:TECSneeuwBelastingen"}},
      {S::Voorbeeld2D, "TBepalingCsCd", "",
       {"menu:Staafbelastingen1", "druk:RadioButton1", "druk:BitBtn1", "open:TECWindbelasting", "open:TBepalingCsCd"}},
      {S::Voorbeeld2D, "TEurocode5ExtraData", "", {"menu:Staafeigenschappen1", "kies:RadioGroup1:3", "druk:BitBtn25"}},
      {S::Voorbeeld2D, "TKV2ProfielenDoorGebruiker", "",
       {"menu:Staafeigenschappen1", "open:TForm14", "open:TKV2ProfielenDoorGebruiker"}},
      {S::Werkplaats3D, "TDrieD_Gebruikersprofielen", "",
       {"menu:Staafeigenschappen1", "open:TForm103", "open:TDrieD_Gebruikersprofielen"}},
      {S::Voorbeeld2D, "TKV2_property_edit", "",
       {"menu:Staafeigenschappen1", "open:TForm14", "open:TKV2_property_edit"}},
      {S::Voorbeeld2D, "TKV2_Doorsnede", "", {"menu:Staafeigenschappen1", "open:TForm14", "open:TKV2_Doorsnede"}},
      {S::Voorbeeld2D, "TDoorsnedeInvoer", "", {"menu:Staafeigenschappen1", "open:TForm14", "open:TDoorsnedeInvoer"}},
      {S::Leeg3D, "TRekenVoorbeelden3D", "", {"menu:Voorbeeldinitialiseren2", "druk:BitBtn1"}},
      {S::Voorbeeld2D, "TZoekDialoog", "", {"menu:Numeriek1", "open:TEditForm", "open:TZoekDialoog"}},
      // The data windows of the design list, the design option and the buckling check on.
      {S::Voorbeeld2D, "TKV2KnikAanvullendOntwerpoptie", "",
       {"menu:Staafeigenschappen1", "aan:CheckBox9", "aan:CheckBox7", "druk:BitBtn26"}},
      {S::Voorbeeld2D, "TKV2HoutEigenschOntwerp", "",
       {"menu:Staafeigenschappen1", "kies:RadioGroup1:3", "aan:CheckBox9", "aan:CheckBox7", "druk:BitBtn26"}},
      // The drawing of a polygon section.
      {S::Voorbeeld2D, "TDoorsnedeGrafisch", "",
       {"menu:Staafeigenschappen1", "open:TForm14", "open:TKV2_Doorsnede", "druk:BitBtn3"}},
      // The moment-of-inertia choice: a rectangle's corners typed into the outline, then
      // the calculation.
      {S::Voorbeeld2D, "TKeuzeTraagheidsmoment", "",
       {"menu:Staafeigenschappen1", "open:TForm14", "open:TKV2_Doorsnede", "druk:BitBtn2", "typ:StringGrid1:1:1:0",
        "typ:StringGrid1:2:1:0", "typ:StringGrid1:1:2:0.2", "typ:StringGrid1:2:2:0", "typ:StringGrid1:1:3:0.2",
        "typ:StringGrid1:2:3:0.4", "typ:StringGrid1:1:4:0", "typ:StringGrid1:2:4:0.4", "druk:BitBtn1"}},
      // The NEN 6720 constants: bar 1 made non-prismatic, that code chosen on the concrete
      // page, then its material factors.
      {S::Voorbeeld2D, "TWapeningsFactoren", "",
       {"menu:Staafeigenschappen1", "vink:StringGrid1:0:5", "kies:RadioGroup2:2", "druk:BitBtn19"}},
      // The ratio window beside the 3D design list: the stresses on, a Eurocode check
      // chosen, then the design-list page.
      {S::Werkplaats3D, "TAanvullendDesignList3DForm", "",
       {"menu:Staafeigenschappen1", "aan:CheckBox5", "kies:RadioGroup2:3", "tab:TabbedNotebook1:4"}},
      // The settings of the geometric non-linear calculation: its kind chosen, then OK.
      {S::Voorbeeld2D, "TForm87", "", {"menu:Typeberekening1", "kies:RadioGroup1:3", "druk:BitBtn1"}},
      {S::Voorbeeld2D, "TForm88", "",
       {"menu:Typeberekening1", "kies:RadioGroup1:3", "druk:BitBtn1", "aan:CheckBox1", "druk:BitBtn3Generatie"}},
      // The masses: a frequency calculation in 2D, the earthquake case in 3D.
      {S::Voorbeeld2D, "TForm41", "Frequenties", {"menu:Geconcentreerdemassas1"}, Voorbereiding::Frequenties},
      {S::Werkplaats3D, "TForm93", "Aardbeving", {"menu:Geconcentreerdemassas1"}, Voorbereiding::Aardbeving},
      // The wizards, each on a new model, walked step by step by the sweep's presses.
      {S::Leeg2D, "TWizardDoorgaandeLiggers", "", {"menu:Wizarddoorgaandebalk1"}},
      {S::Leeg2D, "TWizardVerendOndersteund2D", "", {"menu:Wizardverendondersteundedoogaandebalken1"}},
      {S::Leeg3D, "TWizardBalkrooster", "", {"menu:Wizardbalkrooster1"}},
      // The 2D whole-structure result chooser.
      {S::Voorbeeld2D, "TForm49", "", {"menu:Totalekalvora1"}},
      // The main window's capture of the screen.
      {S::Voorbeeld2D, "TScreenCapture", "", {"hoofd:SpeedButton1"}},
      // The 3D plot: the load plots themselves, a double click on a node, a click on a node
      // or a bar in the graphical load input (each kind of bar load), a double click on a
      // written load value, the plane of the grid.
      {S::Werkplaats3D, "TPlotGeometrie3D", "Staafbelastingen", {"menu:plotStaafbelastingen1"}},
      {S::Werkplaats3D, "TPlotGeometrie3D", "Knoopbelastingen", {"menu:plotKnoopbelastingen1"}},
      {S::Werkplaats3D, "TForm110", "", {"menu:plotGeometrie1", "dklik:knoop:1"}},
      {S::Werkplaats3D, "TForm112", "", {"menu:plotGeometrie1", "dklik:staaf:1"}},
      {S::Werkplaats3D, "TKv2_3DGRafischPuntlasten", "",
       {"menu:plotKnoopbelastingen1", "druk:SpeedButton18", "klik:knoop:1"}},
      {S::Werkplaats3D, "TGrafischeInvoer3DVerdeeldeStaafbelasting", "",
       {"menu:plotStaafbelastingen1", "druk:SpeedButton13", "druk:SpeedButton14", "klik:staaf:1"}},
      {S::Werkplaats3D, "TGrafischeInvoer3DPuntlastStaafbelasting", "",
       {"menu:plotStaafbelastingen1", "druk:SpeedButton13", "druk:SpeedButton15", "klik:staaf:1"}},
      {S::Werkplaats3D, "TGrafischeInvoer3DTempStaafbelasting", "",
       {"menu:plotStaafbelastingen1", "druk:SpeedButton13", "druk:SpeedButton16", "klik:staaf:1"}},
      {S::Werkplaats3D, "TKv2_3DGrafischeInvoerWillekurigeStaafBelasting", "",
       {"menu:plotStaafbelastingen1", "druk:SpeedButton13", "druk:SpeedButton17", "klik:staaf:1"}},
      {S::Werkplaats3D, "TForm111", "", {"menu:plotStaafbelastingen1", "dklik:waarde"}},
      {S::Werkplaats3D, "TWaardeCoordinaat", "", {"menu:plotGeometrie1", "druk:XYvlak1"}},
      // Each kind of the 3D bar-load chooser, and the generators and copy of their tables.
      {S::Werkplaats3D, "TKv2_3DTempBel", "", {"menu:Staafbelastingen1", "druk:RadioButton2", "druk:BitBtn1"}},
      {S::Werkplaats3D, "TDrieDPuntLastInvoer", "", {"menu:Staafbelastingen1", "druk:RadioButton3", "druk:BitBtn1"}},
      {S::Werkplaats3D, "TForm3DWilBel", "", {"menu:Staafbelastingen1", "druk:RadioButton4", "druk:BitBtn1"}},
      {S::Werkplaats3D, "TKv2_3DGenTempBelast", "",
       {"menu:Staafbelastingen1", "druk:RadioButton2", "druk:BitBtn1", "open:TKv2_3DGenTempBelast"}},
      {S::Werkplaats3D, "TKv2_3DPuntlastGeneratie", "",
       {"menu:Staafbelastingen1", "druk:RadioButton3", "druk:BitBtn1", "open:TKv2_3DPuntlastGeneratie"}},
      {S::Werkplaats3D, "TKopieerWilBel3D", "",
       {"menu:Staafbelastingen1", "druk:RadioButton4", "druk:BitBtn1", "open:TKopieerWilBel3D"}},
  };
  return wegen;
}

// The windows of the table that the sweep does not open, each with the reason.
struct NietBereikt {
  const char* naam;
  const char* reden;
};
const std::vector<NietBereikt>& NietBereikteVensters() {
  static const std::vector<NietBereikt> lijst = {
      {"TMainForm", "the main window itself: every case starts from its menu and its tool bar"},
      {"TForm94", "the new-version window answers the program's version check on the internet"},
      {"TFormBitmapOPenFile",
       "the model preview lives beside the model-open file dialog only while that modal dialog runs"},
      {"TFormBitmapProfielen",
       "the library preview lives beside the section-library file dialog only while that modal dialog runs"},
      {"TConversieDXF_Kalvoran", "the DXF scale dialog runs modal inside the DXF import, after a DXF file is chosen"},
      {"TForm116", "the input-error window is the window shell's report; the sweep's scripted shell takes it"},
      {"TVluchtigeInformatie", "a note of the window shell; the sweep's scripted shell takes it"},
      {"TForm46", "a note of the window shell; the sweep's scripted shell takes it"},
      {"TForm69", "the mode count question of the window shell; the sweep's scripted shell answers it"},
      {"TForm82", "the mode count question of the window shell; the sweep's scripted shell answers it"},
      {"TForm42", "the progress window opens with the calculation before the cases on results, and is closed before them"},
      {"TVergrootglas",
       "the magnifier needs a copy of the screen, which the offscreen display does not give (it says so and stays "
       "off)"},
      {"TFormSchijfNumeriekInvoer", "the disc items stay hidden while discs cannot be entered"},
      {"TKV2_SchijfEigenschappen", "the disc items stay hidden while discs cannot be entered"},
      {"TKV2_SchijvenRandvoorwaarden", "the disc items stay hidden while discs cannot be entered"},
  };
  return lijst;
}

// The windows that a press in another case opens and sweeps (one level deep), with that case.
const std::vector<std::pair<const char*, const char*>>& OnderVensters() {
  static const std::vector<std::pair<const char*, const char*>> lijst = {
      {"TForm3", "Empty2D_TForm1"}, {"TForm6", "Example2D_TForm2"},
      {"TStaafDelen", "Example2D_TForm2"}, {"TForm20", "Example2D_TForm19"},
      {"TForm22", "Example2D_TForm21"}, {"TForm118", "Example2D_TForm70"},
      {"TForm40", "Example2D_TForm39"}, {"TForm102", "Empty3D_TForm95"},
      {"TForm105", "Workshop3D_TForm98"}, {"TKV2_3Dgexct", "Workshop3D_TKV2_3D_Exct"},
      {"TForm119", "Workshop3D_TForm117"}, {"TForm121", "Workshop3D_TForm120"},
      {"TForm50", "Example2D_TForm12"}, {"TAanvullendKnikElastisch", "Example2D_TForm12"},
      {"TKV2KnikAanvullendElastisch3D", "Workshop3D_TForm97"},
      {"TKV2_2DInlezenOntwerp", "Example2D_TForm12"},
      {"TKV2_3DInlezenOntwerp", "Workshop3D_TForm97"},
      {"TWapeningsFactorenEurocode", "Example2D_TForm12"},
      {"TProfielTypenElastisch3D", "Workshop3D_TForm97"}, {"TForm14", "Example2D_TForm12"},
      {"TForm103", "Workshop3D_TForm97"}, {"TForm73", "Example2D_TForm12"},
      {"TForm78", "Example2D_TForm12"}, {"TForm92", "Example2D_TForm12"},
      {"TGenMaxMinSpanningen3D", "Workshop3D_TForm97"}, {"TForm26", "Empty2D_TForm25"},
      {"TForm89", "Empty2D_TForm25"}, {"TKv2MobieleLast", "Empty2D_TForm25"},
      {"TKopieerKnoopBelastingen", "Example2D_TForm23"},
      {"TKopieerBelastingen", "Workshop3D_TKv2_3DTempBel"}, {"TForm24", "Example2D_TForm23"},
      {"TForm101", "Empty3D_TWizardBalkrooster"}, {"TForm106", "Workshop3D_TForm100"},
      {"TAardbevingsBelasting", "Empty3D_TKV2_3D_Keuzestaafbel"},
      {"TECWindbelasting", "Example2D_TForm27"}, {"TForm45", "Empty2D_TForm12"},
      {"TForm48", "Example2D_TForm44"}, {"TForm52", "Empty2D_TForm51"},
      {"TForm53", "Empty2D_TForm51"}, {"TForm76", "Example2D_TForm75"},
      {"TOmhulTotSetUp", "Example2D_TForm49"}, {"TForm56", "Empty2D_TForm12"},
      {"TMarkeren2D", "Empty2D_TForm12"}, {"TForm114", "Empty3D_TPlotGeometrie3D"},
      {"TFontOmhullenden", "Example2D_TForm75"}, {"TSelectieStaven3D", "Empty3D_TPlotGeometrie3D"},
      {"TForm113", "Empty3D_TPlotGeometrie3D"}, {"TKv2_3D_2Dschermen", "Empty3D_TPlotGeometrie3D"},
      {"TSnapGrootteStaaf", "Empty2D_TForm12"}, {"TEditForm", "Example2D_TForm54"},
      {"TForm77", "Empty2D_TForm81"},
  };
  return lijst;
}

struct Geval {
  Soort soort;
  const VensterRegel* rij;
  const Weg* weg = nullptr;
};

std::string CaseNaam(const Geval& g) {
  std::string n = std::string(Naam(g.soort)) + "_" + g.rij->naam;
  if (g.weg && *g.weg->variant) n += std::string("_") + g.weg->variant;
  return n;
}

void PrintTo(const Geval& g, std::ostream* os) { *os << CaseNaam(g); }

std::vector<Geval> Gevallen() {
  std::vector<Geval> uit;
  for (Soort s : {Soort::Voorbeeld2D, Soort::Werkplaats3D, Soort::Leeg2D, Soort::Leeg3D})
    for (const VensterRegel& r : VensterRegels())
      if (*r.menuItem && DientModel(r.voorwaarde.soort, DrieD(s))) {
        // One case per menu item: the item opens the row of the model's dimension.
        bool dubbel = false;
        for (const Geval& g : uit)
          if (g.soort == s && std::string(g.rij->menuItem) == r.menuItem) dubbel = true;
        if (!dubbel) uit.push_back({s, &r});
      }
  for (const Weg& w : Wegen())
    if (const VensterRegel* r = ZoekVensterRegel(w.doel)) uit.push_back({w.soort, r, &w});
  return uit;
}

// The form name of a window in the window table: its objectName, else the row of its class
// (a window whose objectName is its own name, as the report editor's "EditForm").
std::string TabelNaam(QWidget* w) {
  const std::string naam = w->objectName().toStdString();
  if (ZoekVensterRegel(naam)) return naam;
  const char* klasse = w->metaObject()->className();
  const VensterRegel* gevonden = nullptr;
  for (const VensterRegel& r : VensterRegels())
    if (std::strcmp(r.klasse, klasse) == 0) {
      if (gevonden) return naam;  // a class of more rows: its objectName tells them apart
      gevonden = &r;
    }
  return gevonden ? gevonden->naam : naam;
}

// ---- Controls ------------------------------------------------------------------------------

QString Kaal(QString t) { return t.remove('&').trimmed(); }

// The controls that end a window: pressed last (OK) or in the Cancel round, not in the sweep.
bool Sluitend(const QString& tekst) {
  static const QStringList namen = {"OK", "Cancel", "Close", "Exit", "Quit", "Ok"};
  return namen.contains(Kaal(tekst));
}

// A name of a control for the reports: objectName, else its class and caption.
std::string NaamVan(QObject* o) {
  QString n = o->objectName();
  QString tekst;
  if (auto* b = qobject_cast<QAbstractButton*>(o)) tekst = b->text();
  if (auto* a = qobject_cast<QAction*>(o)) tekst = a->text();
  if (n.isEmpty()) n = QString::fromLatin1(o->metaObject()->className());
  if (!tekst.isEmpty()) n += " \"" + Kaal(tekst) + "\"";
  return n.toStdString();
}

// Brings the tab pages that hold `w` to the front, as a user reaches a control on them.
void MaakBereikbaar(QWidget* w, QWidget* venster) {
  for (QWidget* p = w; p && p != venster; p = p->parentWidget()) {
    QWidget* ouder = p->parentWidget();
    if (!ouder) break;
    if (auto* tabs = qobject_cast<QTabWidget*>(ouder->parentWidget())) {
      const int i = tabs->indexOf(p);
      if (i >= 0 && tabs->isTabEnabled(i)) tabs->setCurrentIndex(i);
    }
  }
}

bool Bereikbaar(QWidget* w, QWidget* venster) {
  MaakBereikbaar(w, venster);
  return w->isVisibleTo(venster) && w->isEnabled();
}

void Rust() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Makes the window the active one, as a user's click into it does (Enter and the other
// keys of a window's shortcuts reach only the active window).
void Activeer(QWidget* venster) {
  if (!venster) return;
  QWidget* top = venster->window();
  if (QApplication::activeWindow() == top && QGuiApplication::focusWindow() == top->windowHandle()) return;
  QApplication::setActiveWindow(top);
  QApplication::processEvents();
}

// The boxes the shell showed since the last call, on the log beside the press.
void ZegBerichten(const OpnameShell& shell, std::size_t& gezien) {
  const auto& b = shell.Berichten();
  if (gezien > b.size()) gezien = 0;  // the shell was emptied
  for (; gezien < b.size(); ++gezien) std::fprintf(stderr, "sweep:   box: %s\n", b[gezien].tekst.substr(0, 160).c_str());
}

// ---- The fixture ---------------------------------------------------------------------------

class Veger : public ::testing::TestWithParam<Geval> {
 protected:
  void SetUp() override {
    StartWaakhond();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    Instellingen in;
    in.DefaultDirectory = map.pad().string() + "/";
    SchrijfDefaultDirectory(in);
    instellingen().SectionsDirectory = (std::filesystem::path(BronDataMap()) / "sections").string();
    // No office: the spreadsheet buttons write their workbook and find no program to show it.
    shell.spreadsheetProgramma = map.bestand("geen-office/soffice");
    shell.werkboekOpener = [this](const std::string& pad) {
      geopendeBestanden.push_back(pad);
      return false;
    };
    // No desktop program, no word processor, no office: nothing on the search path.
    std::filesystem::create_directories(map.pad() / "leeg-pad");
    setenv("PATH", (map.pad() / "leeg-pad").c_str(), 1);
    f = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    f->show();
    instellingen().GeluidBoodschap = false;
    // A handler that caught an exception writes the safety copy after an error: a fault.
    vorigeOpslag = ZetVeiligheidsOpslag([this](bool naFout, Shell& s) {
      if (naFout) fouten.push_back(gWaar);
      if (vorigeOpslag) vorigeOpslag(naFout, s);
    });
    antwoorder = new QTimer;
    QObject::connect(antwoorder, &QTimer::timeout, [this] { Beantwoord(); });
    antwoorder->start(40);
  }
  void TearDown() override {
    delete antwoorder;
    ZetVeiligheidsOpslag(vorigeOpslag);
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (auto* t = qobject_cast<TabelVenster*>(s->widget())) t->EmergencyClose = false;
    {
      const ZonderNoodvraag zonder;
      f.reset();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
    gKlaar = true;
  }

  // The model of the case, put in as the program does: the example commands, or a new model.
  void Bouw(Soort s) {
    Model& m = f->document().model();
    m.ProgrammaModus = DrieD(s) ? "Kalvo3D" : "Kalvo2D";
    m.Eenheden = {1, 1};
    f->MenuInstellen3D();
    f->InstellenMenuCodes(true);
    if (s == Soort::Voorbeeld2D) {
      m.StatischeBerekening = true;
      f->KeuzeTypeVoorbeeld();
    } else if (s == Soort::Werkplaats3D) {
      m.StatischeBerekening3D = true;
      f->KeuzeTypeVoorbeeld();
      auto* v = OpenVenster<Voorbeelden3DVenster>();
      ASSERT_NE(v, nullptr);
      v->ZetItemIndex(1);
      v->OKClick();
      Rust();
      ASSERT_GT(m.AantalStaven, 10) << ::testing::PrintToString(shell.Teksten());
    }
    Rust();
    shell.Wis();
  }

  // A model with a file of its own and its static results, for the windows on results.
  void Bereken() {
    Model& m = f->document().model();
    const bool drieD = m.ProgrammaModus == "Kalvo3D";
    const std::string pad = map.bestand(drieD ? "werkplaats.k3i" : "voorbeeld.kvi");
    const bool goed = drieD ? SchrijfInvoer3D(m, pad, true, instellingen(), shell)
                            : SchrijfInvoer2D(m, pad, true, instellingen(), shell);
    ASSERT_TRUE(goed);
    f->document().sessie().Databestand = pad;
    f->document().sessie().Weggeschreven = true;
    f->document().sessie().Voorbeeld = false;
    f->Actie("BerekeningStarten")->trigger();
    Rust();
    auto* start = OpenVenster<StartBerekeningVenster>();
    ASSERT_NE(start, nullptr) << ::testing::PrintToString(shell.Teksten());
    QTest::mouseClick(start->findChild<QAbstractButton*>("BitBtn1"), Qt::LeftButton);
    Rust();
    ASSERT_TRUE(f->document().sessie().BerekeningUitgevoerdStatisch)
        << ::testing::PrintToString(shell.Teksten());
    {
      const ZonderNoodvraag zonder;
      f->werkblad()->closeAllSubWindows();
    }
    // The progress window stays with its lines after the calculation: the cases start
    // without it.
    VoortgangsVenster::Sluit();
    Rust();
    shell.Wis();
  }

  // Every window shown now: top-level windows and the windows in the workspace, by their
  // own widget (the frame's widget for a workspace window).
  std::vector<QWidget*> Vensters() const {
    std::vector<QWidget*> uit;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w != f.get() && !qobject_cast<QMenu*>(w)) uit.push_back(w);
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (s->isVisible() && s->widget()) uit.push_back(s->widget());
    return uit;
  }

  static bool Getoond(QWidget* w) { return w && w->isVisible(); }

  // Opens the window of the case through its menu item; the window of that name, else the
  // first window it opened (the program opens the table the model lacks first).
  QPointer<QWidget> Open() {
    if (GetParam().weg) return OpenWeg(*GetParam().weg);
    const VensterRegel& r = *GetParam().rij;
    const auto voor = Vensters();
    ZetWaar(r.naam, std::string("menu item ") + r.menuItem);
    QAction* item = f->Actie(r.menuItem);
    if (!item) return nullptr;
    f->InstellenMenuCodes(true);
    if (!item->isEnabled() || !item->isVisible()) return nullptr;
    drukBezig = true;
    item->trigger();
    drukBezig = false;
    Rust();
    QWidget* gevonden = nullptr;
    for (QWidget* w : Vensters())
      if (w->objectName() == r.naam) gevonden = w;
    if (!gevonden)
      for (QWidget* w : Vensters())
        if (std::find(voor.begin(), voor.end(), w) == voor.end()) {
          gevonden = w;
          break;
        }
    if (gevonden) eigen.insert(gevonden);
    return gevonden;
  }

  // The shown window of that form name, or null.
  QWidget* ZoekVenster(const std::string& naam) const {
    for (QWidget* w : Vensters())
      if (TabelNaam(w) == naam && Getoond(w)) return w;
    return nullptr;
  }

  // Walks the road of a window; the window at its end, or null (a failure names the step).
  // Opened again (a press closed it), the road goes on from the last window on it still
  // shown.
  QPointer<QWidget> OpenWeg(const Weg& weg) {
    QPointer<QWidget> huidig;
    std::size_t begin = 0;
    wegVensters.resize(weg.stappen.size());
    for (std::size_t i = weg.stappen.size() - 1; i-- > 0;)
      if (wegVensters[i] && Getoond(wegVensters[i])) {
        huidig = wegVensters[i];
        begin = i + 1;
        break;
      }
    for (std::size_t i = begin; i < weg.stappen.size(); ++i) {
      const std::string stap = weg.stappen[i];
      ZetWaar(weg.doel, "road step " + stap);
      const auto voor = Vensters();
      drukBezig = true;
      const bool gedaan = Stap(stap, huidig, weg.doel);
      drukBezig = false;
      Rust();
      ZegBerichten(shell, gezien);
      if (!gedaan) {
        ADD_FAILURE() << weg.doel << ": the road step " << stap << " could not be taken; said: "
                      << ::testing::PrintToString(shell.Teksten());
        return nullptr;
      }
      // The window the step opened is where the next step works (the one of the road's
      // end when it is among them).
      // A menu item's own window before the others it opens (the plot beside a table).
      std::string eigenNaam;
      if (stap.rfind("open:", 0) == 0) eigenNaam = stap.substr(5);
      if (stap.rfind("menu:", 0) == 0)
        for (const VensterRegel* r : VensterRegelsVanItem(stap.substr(5)))
          if (eigenNaam.empty() && DientModel(r->voorwaarde.soort, DrieD(GetParam().soort))) eigenNaam = r->naam;
      QWidget* nieuw = nullptr;
      int voorkeur = -1;
      for (QWidget* w : Vensters())
        if (std::find(voor.begin(), voor.end(), w) == voor.end()) {
          eigen.insert(w);
          const std::string naam = TabelNaam(w);
          const int v = naam == weg.doel ? 2 : naam == eigenNaam ? 1 : 0;
          if (v > voorkeur) nieuw = w, voorkeur = v;
        }
      if (nieuw) huidig = nieuw;
      if (!huidig && f->werkblad()->activeSubWindow()) huidig = f->werkblad()->activeSubWindow()->widget();
      wegVensters[i] = huidig;
    }
    QWidget* doel = ZoekVenster(weg.doel);
    if (doel) eigen.insert(doel);
    return doel;
  }

  // The control of that objectName in a window: a button, else an action.
  static QObject* BesturingVan(QWidget* v, const std::string& naam) {
    const QString n = QString::fromStdString(naam);
    if (auto* k = v->findChild<QAbstractButton*>(n)) return k;
    return v->findChild<QAction*>(n);
  }

  bool Stap(const std::string& stap, QPointer<QWidget>& huidig, const std::string& doel) {
    std::vector<std::string> deel;
    for (std::size_t b = 0;;) {
      const std::size_t e = stap.find(':', b);
      deel.push_back(stap.substr(b, e == std::string::npos ? e : e - b));
      if (e == std::string::npos) break;
      b = e + 1;
    }
    const std::string& soort = deel[0];
    if (deel.size() < 2) return false;
    if (soort == "menu") {
      f->InstellenMenuCodes(true);
      QAction* item = f->Actie(deel[1]);
      if (!item || !item->isEnabled() || !item->isVisible()) return false;
      item->trigger();
      return true;
    }
    if (soort == "bestand") {
      // The file dialog that the next step shows chooses this file of its folder.
      bestandKeuze = deel[1];
      return true;
    }
    if (soort == "hoofd") {
      QObject* o = BesturingVan(f.get(), deel[1]);
      if (!o) return false;
      Druk(o, f.get());
      return true;
    }
    if (!huidig || !Getoond(huidig)) return false;
    if (soort == "aan") {
      // A check box switched on by a click, when it is off.
      auto* k = qobject_cast<QAbstractButton*>(BesturingVan(huidig, deel[1]));
      if (!k || !::vensterveger_test::Bereikbaar(k, huidig)) return false;
      if (!k->isChecked()) Druk(k, huidig);
      return k->isChecked();
    }
    if (soort == "druk") {
      // The control in the window of the last step, else in a window before it on the road
      // (a step that showed a window beside its own).
      QObject* o = BesturingVan(huidig, deel[1]);
      for (std::size_t i = wegVensters.size(); !o && i-- > 0;)
        if (wegVensters[i] && Getoond(wegVensters[i]) && (o = BesturingVan(wegVensters[i], deel[1])))
          huidig = wegVensters[i];
      if (!o) return false;
      if (auto* w = qobject_cast<QWidget*>(o); w && !::vensterveger_test::Bereikbaar(w, huidig)) return false;
      Druk(o, huidig);
      return true;
    }
    if (soort == "kies" && deel.size() == 3) {
      auto* groep = huidig->findChild<QWidget*>(QString::fromStdString(deel[1]));
      if (!groep) return false;
      const QList<QRadioButton*> knoppen = groep->findChildren<QRadioButton*>();
      const int i = std::atoi(deel[2].c_str()) - 1;
      if (i < 0 || i >= knoppen.size() || !::vensterveger_test::Bereikbaar(knoppen[i], huidig)) return false;
      Druk(knoppen[i], huidig);
      return true;
    }
    if (soort == "tab" && deel.size() == 3) {
      auto* tabs = huidig->findChild<QTabWidget*>(QString::fromStdString(deel[1]));
      const int i = std::atoi(deel[2].c_str());
      if (!tabs || i < 0 || i >= tabs->count() || !tabs->isTabEnabled(i)) return false;
      Activeer(huidig);
      QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
      return tabs->currentIndex() == i;
    }
    if (soort == "typ" && deel.size() == 5) {
      auto* grid = huidig->findChild<StringGrid*>(QString::fromStdString(deel[1]));
      if (!grid || !::vensterveger_test::Bereikbaar(grid, huidig)) return false;
      grid->Typ(std::atoi(deel[2].c_str()), std::atoi(deel[3].c_str()), QString::fromStdString(deel[4]));
      return true;
    }
    if (soort == "vink" && deel.size() == 4) {
      auto* grid = huidig->findChild<QTableWidget*>(QString::fromStdString(deel[1]));
      if (!grid || !::vensterveger_test::Bereikbaar(grid, huidig)) return false;
      QTableWidgetItem* item = grid->item(std::atoi(deel[2].c_str()), std::atoi(deel[3].c_str()));
      if (!item || !(item->flags() & Qt::ItemIsUserCheckable)) return false;
      item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      return true;
    }
    if (soort == "open") return OpenDoor(huidig, deel[1]);
    if (soort == "klik" || soort == "dklik") {
      // In the plot of the road, also when a step before showed a window beside it.
      QWidget* plot = huidig;
      for (std::size_t i = wegVensters.size(); !IsPlot(plot) && i-- > 0;) plot = wegVensters[i];
      if (!IsPlot(plot)) return false;
      return PlotKlik(plot, soort == "dklik", deel[1], deel.size() > 2 ? std::atoi(deel[2].c_str()) : 0, doel);
    }
    return false;
  }

  // Presses the controls of `huidig` one by one until the window `doel` shows; what the
  // others open is closed again.
  bool OpenDoor(QPointer<QWidget>& huidig, const std::string& doel) {
    if (QWidget* d = ZoekVenster(doel)) {
      huidig = d;
      return true;
    }
    for (Besturing& b : Besturingen(huidig)) {
      if (!huidig || !Getoond(huidig)) return false;
      if (!b.o || b.contextMenu) continue;
      bool bereikbaar = false;
      if (auto* a = qobject_cast<QAction*>(b.o.data()))
        bereikbaar = Bereikbaar(a, huidig);
      else if (auto* w = qobject_cast<QWidget*>(b.o.data()))
        bereikbaar = ::vensterveger_test::Bereikbaar(w, huidig);
      if (!bereikbaar) continue;
      const auto voor = Vensters();
      ZetWaar(doel, "road: " + huidig->objectName().toStdString() + " " + b.naam);
      Druk(b.o, huidig);
      if (QWidget* d = ZoekVenster(doel)) {
        huidig = d;
        return true;
      }
      std::vector<QPointer<QWidget>> andere;
      for (QWidget* w : Vensters())
        if (std::find(voor.begin(), voor.end(), w) == voor.end() && w != huidig) andere.push_back(w);
      drukBezig = true;
      for (const QPointer<QWidget>& w : andere)
        if (w && Getoond(w)) Sluit(w);
      drukBezig = false;
    }
    return false;
  }

  // The place on the screen of node `n`, of the middle of bar `n`, or of a point away from
  // both ("leeg"), in the pixels of the plot's drawing surface.
  std::optional<QPoint> PlotPunt(QWidget* v, const std::string& wat, int n) {
    const Model& m = f->document().model();
    std::function<std::optional<QPoint>(int)> knoop;
    if (auto* g = qobject_cast<GeometrieVenster2D*>(v)) {
      knoop = [g, &m](int k) -> std::optional<QPoint> {
        if (k < 1 || k > static_cast<int>(m.KnoopCoordinaten.size())) return std::nullopt;
        const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
        const Punt q = WereldNaarScherm(g->Plot(), c[0], c[1]);
        return QPoint(q.x + g->Plot().TekenGebiedLinks, q.y + g->Plot().TekenGebiedBoven);
      };
    } else if (auto* b = qobject_cast<BelastingPlotVenster2D*>(v)) {
      knoop = [b, &m](int k) -> std::optional<QPoint> {
        const auto a = b->WereldPunt({0, 0}), c = b->WereldPunt({100, 100});
        if (!a || !c || (*c)[0] == (*a)[0] || (*c)[1] == (*a)[1]) return std::nullopt;
        if (k < 1 || k > static_cast<int>(m.KnoopCoordinaten.size())) return std::nullopt;
        const auto& w = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
        return QPoint(static_cast<int>(std::lround((w[0] - (*a)[0]) / ((*c)[0] - (*a)[0]) * 100)),
                      static_cast<int>(std::lround((w[1] - (*a)[1]) / ((*c)[1] - (*a)[1]) * 100)));
      };
    } else if (auto* d = qobject_cast<GeometrieVenster3D*>(v)) {
      knoop = [d](int k) -> std::optional<QPoint> {
        const auto& posities = d->LaatsteTekening().knoopPosities;
        if (k < 1 || k >= static_cast<int>(posities.size())) return std::nullopt;
        const Punt p = posities[static_cast<std::size_t>(k)];
        return QPoint(p.x, p.y);
      };
    } else {
      return std::nullopt;
    }
    const auto staaf = [&](int s) -> std::optional<QPoint> {
      if (s < 1 || s > static_cast<int>(m.StaafKnopen.size())) return std::nullopt;
      const auto i = knoop(m.StaafKnopen[static_cast<std::size_t>(s - 1)][0]);
      const auto j = knoop(m.StaafKnopen[static_cast<std::size_t>(s - 1)][1]);
      if (!i || !j) return std::nullopt;
      return (*i + *j) / 2;
    };
    if (wat == "knoop") return knoop(n);
    if (wat == "staaf") return staaf(n);
    if (wat == "leeg") {
      // The first point of a coarse grid over the surface 40 pixels from every node and
      // from the middle of every bar.
      QWidget* beeld = Beeld(v);
      if (!beeld) return std::nullopt;
      for (int y = 30; y < beeld->height() - 30; y += 20)
        for (int x = 30; x < beeld->width() - 30; x += 20) {
          bool vrij = true;
          for (int k = 1; vrij && k <= m.AantalKnopen; ++k)
            if (const auto p = knoop(k); p && (*p - QPoint(x, y)).manhattanLength() < 60) vrij = false;
          for (int s = 1; vrij && s <= m.AantalStaven; ++s) {
            const auto i = knoop(m.StaafKnopen[static_cast<std::size_t>(s - 1)][0]);
            const auto j = knoop(m.StaafKnopen[static_cast<std::size_t>(s - 1)][1]);
            if (!i || !j) continue;
            // The distance to the bar's segment.
            const QPointF a = *i, b = *j, p(x, y);
            const QPointF ab = b - a;
            const double l2 = QPointF::dotProduct(ab, ab);
            const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / l2, 0.0, 1.0) : 0.0;
            const QPointF q = a + t * ab;
            if (std::hypot(p.x() - q.x(), p.y() - q.y()) < 40) vrij = false;
          }
          if (vrij) return QPoint(x, y);
        }
    }
    return std::nullopt;
  }

  static bool IsPlot(QWidget* v) {
    return qobject_cast<GeometrieVenster2D*>(v) || qobject_cast<BelastingPlotVenster2D*>(v) ||
           qobject_cast<GeometrieVenster3D*>(v);
  }

  // The drawing surface of a plot window, where its mouse events go.
  static QWidget* Beeld(QWidget* v) {
    if (auto* s = v->findChild<QAbstractScrollArea*>("ScrollBox1")) return s->viewport();
    return v->findChild<QWidget*>("Image1");
  }

  static void Muis(QWidget* beeld, QEvent::Type soort, QPoint p, Qt::MouseButtons knoppen) {
    QMouseEvent e(soort, QPointF(p), beeld->mapToGlobal(QPointF(p)), Qt::LeftButton, knoppen, Qt::NoModifier);
    QApplication::sendEvent(beeld, &e);
  }

  // A click or a double click of the left button in a plot, as the mouse gives them.
  bool PlotKlik(QWidget* v, bool dubbel, const std::string& wat, int n, const std::string& doel) {
    QWidget* beeld = Beeld(v);
    if (!beeld) return false;
    if (auto* d = qobject_cast<GeometrieVenster3D*>(v); d && d->LaatsteTekening().knoopPosities.empty()) d->FormPaint();
    QTest::qWait(30);
    Rust();
    const auto klik = [&](QPoint p) {
      Activeer(v);
      drukBezig = true;
      Muis(beeld, QEvent::MouseButtonPress, p, Qt::LeftButton);
      Muis(beeld, QEvent::MouseButtonRelease, p, Qt::NoButton);
      if (dubbel) {
        Muis(beeld, QEvent::MouseButtonDblClick, p, Qt::LeftButton);
        Muis(beeld, QEvent::MouseButtonRelease, p, Qt::NoButton);
      }
      Rust();
    };
    if (wat == "waarde") {
      // The load values written in the 3D plot, until one opens its window.
      auto* d = qobject_cast<GeometrieVenster3D*>(v);
      if (!d) return false;
      const TekenUitkomst3D& t = d->LaatsteTekening();
      std::vector<WaardePositie3D> posities = t.knoopLastPosities;
      posities.insert(posities.end(), t.verdeeldePosities.begin(), t.verdeeldePosities.end());
      posities.insert(posities.end(), t.puntlastPosities.begin(), t.puntlastPosities.end());
      for (std::size_t i = 0; i < posities.size() && i < 60; ++i) {
        klik(QPoint(posities[i].p.x, posities[i].p.y));
        if (ZoekVenster(doel)) return true;
      }
      return false;
    }
    const auto p = PlotPunt(v, wat, n);
    if (!p) return false;
    klik(*p);
    return true;
  }

  // Closes every window shown.
  void SluitAlles() {
    const ZonderNoodvraag zonder;
    std::vector<QPointer<QWidget>> open;
    for (QWidget* w : Vensters()) open.push_back(w);
    for (const QPointer<QWidget>& w : open)
      if (w) Sluit(w);
    Rust();
  }

  // Closes a window as a user does: its frame in the workspace, else the window itself.
  void Sluit(QWidget* w) {
    if (!w) return;
    if (auto* t = qobject_cast<TabelVenster*>(w)) t->EmergencyClose = false;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
      sub->close();
    else
      w->close();
    Rust();
  }

  // Answers what a press shows and waits on: a menu chooses its next item (or closes), a
  // message box its default button, a dialog of the system (file, print, colour, font)
  // Cancel, a dialog of the program its default button, then Cancel.
  void Beantwoord() {
    if (!drukBezig) return;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      std::vector<QAction*> items;
      for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible() && a->isEnabled() && !a->menu()) items.push_back(a);
      menuItems = static_cast<int>(items.size());
      if (menuKeuze >= 0 && menuKeuze < menuItems) {
        QAction* a = items[static_cast<std::size_t>(menuKeuze)];
        gekozenMenuItem = NaamVan(a);
        menuKeuze = -1;
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
      } else {
        menu->close();
      }
      return;
    }
    if (QWidget* p = QApplication::activePopupWidget()) {
      p->close();
      return;
    }
    QWidget* m = QApplication::activeModalWidget();
    if (!m || eigen.count(m)) return;
    dialogen.insert(m->objectName().isEmpty() ? m->metaObject()->className() : m->objectName().toStdString());
    if (auto* box = qobject_cast<QMessageBox*>(m)) {
      if (box->defaultButton())
        box->defaultButton()->click();
      else
        box->reject();
      return;
    }
    auto* d = qobject_cast<QDialog*>(m);
    if (!d) {
      m->close();
      return;
    }
    if (auto* bestand = qobject_cast<QFileDialog*>(d); bestand && !bestandKeuze.empty()) {
      // The name typed into the dialog's field, then its Open.
      const QString naam = QString::fromStdString(bestandKeuze);
      bestandKeuze.clear();
      if (auto* veld = bestand->findChild<QLineEdit*>("fileNameEdit")) {
        veld->setText(naam);
        QMetaObject::invokeMethod(bestand, "accept");
        return;
      }
    }
    const bool systeem = qobject_cast<QFileDialog*>(d) || qobject_cast<QPrintDialog*>(d) || qobject_cast<QColorDialog*>(d) ||
                         qobject_cast<QFontDialog*>(d) || qobject_cast<QInputDialog*>(d);
    if (!systeem && pogingen[d]++ == 0) {
      for (QPushButton* k : d->findChildren<QPushButton*>())
        if (k->isDefault() && k->isVisible() && k->isEnabled()) {
          k->click();
          return;
        }
    }
    d->reject();
  }

  // Where a click presses a button: a check box or a radio button takes it on its box and
  // its text only (the middle of a wide one is beside both), so on its box.
  static QPoint KlikPunt(QAbstractButton* k) {
    const bool vink = qobject_cast<QCheckBox*>(k) != nullptr;
    if (vink || qobject_cast<QRadioButton*>(k)) {
      QStyleOptionButton opt;
      opt.initFrom(k);
      const QRect r =
          k->style()->subElementRect(vink ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, k);
      if (r.isValid() && k->rect().contains(r.center())) return r.center();
    }
    return k->rect().center();
  }

  // Presses one control (a button, an action, a choice list's items, a context menu's items)
  // with what a press shows answered.
  void Druk(QObject* o, QWidget* venster) {
    Activeer(venster);
    drukBezig = true;
    if (auto* k = qobject_cast<QAbstractButton*>(o)) {
      QTest::mouseClick(k, Qt::LeftButton, {}, KlikPunt(k));
    } else if (auto* a = qobject_cast<QAction*>(o)) {
      a->trigger();
    } else if (auto* c = qobject_cast<QComboBox*>(o)) {
      const int n = std::min(c->count(), 12);
      const int was = c->currentIndex();
      for (int i = 0; i < n && c; ++i) {
        c->setCurrentIndex(i);
        emit c->activated(i);
        Rust();
        if (!Getoond(venster)) break;
      }
      if (c && Getoond(venster) && was >= 0 && was < c->count()) {
        c->setCurrentIndex(was);
        emit c->activated(was);
      }
    }
    drukBezig = false;
    Rust();
    ZegBerichten(shell, gezien);
  }

  // The context menu of `w`, each of its items chosen once (each time the menu is asked
  // for again).
  void DrukContextMenu(QWidget* w, QWidget* venster, const std::string& naam) {
    QPointer<QWidget> doel = w;
    for (int k = 0; k < 40 && doel && Getoond(venster); ++k) {
      menuKeuze = k;
      menuItems = 0;
      gekozenMenuItem.clear();
      ZetWaar(naam, NaamVan(doel) + " context menu item " + std::to_string(k + 1));
      drukBezig = true;
      const QPoint p = doel->rect().center();
      if (auto* view = qobject_cast<QAbstractItemView*>(doel.data())) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, view->viewport()->mapToGlobal(p));
        QApplication::sendEvent(view->viewport(), &e);
      } else {
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, doel->mapToGlobal(p));
        QApplication::sendEvent(doel, &e);
      }
      drukBezig = false;
      Rust();
      if (!gekozenMenuItem.empty()) ++gedrukt;
      if (k + 1 >= menuItems) break;
    }
    menuKeuze = -1;
  }

  // Types `tekst` into a field or a cell and presses `toets`.
  static void Typ(QWidget* veld, const QString& tekst, Qt::Key toets) {
    if (auto* e = qobject_cast<QLineEdit*>(veld)) {
      e->setFocus();
      e->selectAll();
      QTest::keyClicks(e, tekst);
      QTest::keyClick(e, toets);
    }
  }

  void TypInCel(QTableWidget* t, int r, int k, const QString& tekst) {
    t->setFocus();
    t->setCurrentCell(r, k);
    QTest::keyClicks(t->viewport(), tekst);
    if (QWidget* editor = QApplication::focusWidget(); editor && editor != t) {
      QTest::keyClick(editor, Qt::Key_Return);
    } else {
      QTest::keyClick(t, Qt::Key_Return);
    }
  }

  struct Besturing {
    QPointer<QObject> o;
    std::string naam;
    bool contextMenu = false;
  };

  // The controls of a window a sweep presses, in their order.
  static std::vector<Besturing> Besturingen(QWidget* venster) {
    std::vector<Besturing> uit;
    for (QAbstractButton* k : venster->findChildren<QAbstractButton*>()) {
      if (Sluitend(k->text())) continue;
      if (qobject_cast<QTabBar*>(k->parentWidget())) continue;  // the tab bar's own scroll buttons
      uit.push_back({k, NaamVan(k)});
    }
    for (QComboBox* c : venster->findChildren<QComboBox*>()) uit.push_back({c, NaamVan(c)});
    for (QAction* a : venster->findChildren<QAction*>()) {
      if (a->isSeparator() || a->menu() || Sluitend(a->text())) continue;
      if (qobject_cast<QLineEdit*>(a->parent())) continue;  // a field's own clear action
      uit.push_back({a, NaamVan(a)});
    }
    for (QWidget* w : venster->findChildren<QWidget*>())
      if (w->contextMenuPolicy() == Qt::CustomContextMenu || w->contextMenuPolicy() == Qt::ActionsContextMenu)
        uit.push_back({w, NaamVan(w) + " (context menu)", true});
    // The push buttons first, on the window as it opened: the generators and editors they
    // open then work on the model as it came, before the switches of the window change it.
    std::stable_partition(uit.begin(), uit.end(), [](const Besturing& b) { return qobject_cast<QPushButton*>(b.o.data()) != nullptr; });
    return uit;
  }

  // Whether an action can be reached: enabled, visible, and in a menu of the window or on a
  // visible widget.
  static bool Bereikbaar(QAction* a, QWidget* venster) {
    if (!a->isEnabled() || !a->isVisible()) return false;
    for (QObject* w : a->associatedObjects()) {
      if (auto* menu = qobject_cast<QMenu*>(w)) {
        if (venster->isAncestorOf(menu) || menu->parent() == venster) return true;
        continue;
      }
      if (auto* widget = qobject_cast<QWidget*>(w); widget && (widget == venster || venster->isAncestorOf(widget)))
        return ::vensterveger_test::Bereikbaar(widget, venster) || widget == venster;
    }
    return a->shortcut() != QKeySequence() && venster->isAncestorOf(qobject_cast<QWidget*>(a->parent()));
  }

  // Sweeps one window: `opnieuw` opens it again when a press closed it (null: a window that
  // another one opened, swept until it closes). `diepte` 0 sweeps the windows that its
  // presses open as well.
  void Veeg(QPointer<QWidget> venster, const std::function<QPointer<QWidget>()>& opnieuw, int diepte) {
    if (!venster) return;
    const std::string naam = venster->objectName().toStdString();
    bereikt.insert(TabelNaam(venster));
    std::set<std::string> gedaan;
    for (int ronde = 0; ronde < 50 && venster; ++ronde) {
      bool alles = true;
      for (Besturing& b : Besturingen(venster)) {
        if (!venster || !Getoond(venster)) {
          alles = false;
          break;
        }
        if (!b.o || gedaan.count(b.naam)) continue;
        gedaan.insert(b.naam);
        bool bereikbaar = false;
        if (auto* a = qobject_cast<QAction*>(b.o.data()))
          bereikbaar = Bereikbaar(a, venster);
        else if (auto* w = qobject_cast<QWidget*>(b.o.data()))
          bereikbaar = ::vensterveger_test::Bereikbaar(w, venster);
        if (!bereikbaar) continue;
        if (b.contextMenu) {
          DrukContextMenu(qobject_cast<QWidget*>(b.o.data()), venster, naam);
          continue;
        }
        const auto voor = Vensters();
        ZetWaar(naam, b.naam);
        Druk(b.o, venster);
        ++gedrukt;
        NieuweVensters(voor, diepte, venster);
      }
      // A plot's drawing: a right click in its middle (a line or a zoom undone).
      if (IsPlot(venster) && !gedaan.count("right click") && Getoond(venster))
        if (QWidget* beeld = Beeld(venster)) {
          gedaan.insert("right click");
          ZetWaar(naam, NaamVan(beeld) + " right click");
          Activeer(venster);
          drukBezig = true;
          const QPoint midden = beeld->rect().center();
          QMouseEvent neer(QEvent::MouseButtonPress, QPointF(midden), beeld->mapToGlobal(QPointF(midden)),
                           Qt::RightButton, Qt::RightButton, Qt::NoModifier);
          QApplication::sendEvent(beeld, &neer);
          QMouseEvent op(QEvent::MouseButtonRelease, QPointF(midden), beeld->mapToGlobal(QPointF(midden)),
                         Qt::RightButton, Qt::NoButton, Qt::NoModifier);
          QApplication::sendEvent(beeld, &op);
          drukBezig = false;
          Rust();
          ++gedrukt;
        }
      if (Getoond(venster)) {
        Velden(venster, naam);
        // With every field now holding a valid value, the buttons once more: what a
        // generation or a calculation does with input it accepts.
        if (alles && Getoond(venster)) {
          std::set<std::string> weer;
          for (Besturing& b : Besturingen(venster)) {
            auto* k = qobject_cast<QPushButton*>(b.o.data());
            if (!k || !Getoond(venster) || weer.count(b.naam) || !::vensterveger_test::Bereikbaar(k, venster)) continue;
            weer.insert(b.naam);
            const auto voor = Vensters();
            ZetWaar(naam, b.naam + " (fields filled)");
            Druk(k, venster);
            ++gedrukt;
            NieuweVensters(voor, diepte, venster);
          }
          LeegVeldRonde(venster, naam, diepte);
          break;
        }
      }
      if (!Getoond(venster)) {
        if (!opnieuw) return;
        venster = opnieuw();
        if (!venster) {
          ADD_FAILURE() << naam << " could not be opened again after a press closed it (" << gWaar << ")";
          return;
        }
      }
    }
    if (venster && Getoond(venster)) {
      ZetWaar(naam, "Escape");
      Activeer(venster);
      drukBezig = true;
      QTest::keyClick(venster, Qt::Key_Escape);
      drukBezig = false;
      Rust();
    }
  }

  // A window that another one opened (a generator, a calculator) with few fields: its
  // default button once for each field left empty, the others holding a valid value, so
  // that a field that may stay empty (a value each row keeps) gives an input it accepts.
  void LeegVeldRonde(QPointer<QWidget> venster, const std::string& naam, int diepte) {
    if (diepte == 0 || !Getoond(venster)) return;
    std::vector<QPointer<QLineEdit>> velden;
    for (QLineEdit* e : venster->findChildren<QLineEdit*>())
      if (!e->isReadOnly() && ::vensterveger_test::Bereikbaar(e, venster)) velden.push_back(e);
    if (velden.empty() || velden.size() > 12) return;
    for (std::size_t leeg = 0; leeg < velden.size() && Getoond(venster); ++leeg) {
      QPushButton* standaard = nullptr;
      for (QPushButton* k : venster->findChildren<QPushButton*>())
        if (k->isDefault() && !Sluitend(k->text()) && ::vensterveger_test::Bereikbaar(k, venster)) standaard = k;
      if (!standaard) return;
      for (std::size_t i = 0; i < velden.size(); ++i)
        if (velden[i]) velden[i]->setText(i == leeg ? QString() : QStringLiteral("1"));
      const auto voor = Vensters();
      ZetWaar(naam, NaamVan(standaard) + " with " + (velden[leeg] ? NaamVan(velden[leeg]) : std::string("?")) + " empty");
      Druk(standaard, venster);
      ++gedrukt;
      NieuweVensters(voor, diepte, venster);
    }
  }

  // The windows that a press opened beside those before it: swept (one level deep) and
  // closed; the window being swept stays.
  void NieuweVensters(const std::vector<QWidget*>& voor, int diepte, QWidget* venster) {
    std::vector<QPointer<QWidget>> nieuwe;
    for (QWidget* w : Vensters())
      if (std::find(voor.begin(), voor.end(), w) == voor.end() && w != venster) nieuwe.push_back(w);
    for (const QPointer<QWidget>& nieuw : nieuwe) {
      if (!nieuw) continue;  // a window that an earlier one closed
      QWidget* w = nieuw.data();
      geopend.insert(TabelNaam(w));
      if (diepte == 0) {
        eigen.insert(w);
        Veeg(nieuw, nullptr, 1);
        eigen.erase(w);
      }
      if (nieuw && Getoond(nieuw)) {
        ZetWaar(nieuw->objectName().toStdString(), "close");
        drukBezig = true;
        Sluit(nieuw);
        drukBezig = false;
      }
    }
  }

  // A valid and an invalid value, each with Enter, into every field, and into the cells of
  // the first rows of every table.
  void Velden(QPointer<QWidget> venster, const std::string& naam) {
    if (!Getoond(venster)) return;
    std::vector<QPointer<QLineEdit>> velden;
    for (QLineEdit* e : venster->findChildren<QLineEdit*>()) velden.push_back(e);
    for (const QPointer<QLineEdit>& e : velden) {
      // The invalid value first: the valid one stays, so that the Enter of a later field
      // finds every field before it valid.
      for (const char* waarde : {"x#", "1"}) {
        if (!e || !Getoond(venster) || e->isReadOnly() || !::vensterveger_test::Bereikbaar(e, venster)) break;
        ZetWaar(naam, NaamVan(e) + " typed \"" + waarde + "\" Enter");
        Activeer(venster);
        drukBezig = true;
        Typ(e, waarde, Qt::Key_Return);
        drukBezig = false;
        Rust();
        ZegBerichten(shell, gezien);
        ++getypt;
      }
    }
    if (!Getoond(venster)) return;
    std::vector<QPointer<QTableWidget>> tabellen;
    for (QTableWidget* t : venster->findChildren<QTableWidget*>()) tabellen.push_back(t);
    for (const QPointer<QTableWidget>& t : tabellen) {
      if (!t || !Getoond(venster) || !::vensterveger_test::Bereikbaar(t, venster)) continue;
      for (int r = 0; r < std::min(t ? t->rowCount() : 0, 2); ++r)
        for (int k = 0; t && k < t->columnCount(); ++k)
          // The invalid value first: the valid one stays, so that the Enter of a later field
      // finds every field before it valid.
      for (const char* waarde : {"x#", "1"}) {
            if (!t || !Getoond(venster)) break;
            const QTableWidgetItem* cel = t->item(r, k);
            if (cel && !(cel->flags() & Qt::ItemIsEditable)) break;
            ZetWaar(naam, NaamVan(t) + " cell " + std::to_string(r + 1) + "," + std::to_string(k + 1) + " typed \"" + waarde + "\" Enter");
            Activeer(venster);
            drukBezig = true;
            TypInCel(t, r, k, waarde);
            drukBezig = false;
            Rust();
            ++getypt;
          }
    }
  }

  // The window's own control of that caption (a button or an action), or null.
  static QObject* Knop(QWidget* v, const char* tekst) {
    for (QAbstractButton* k : v->findChildren<QAbstractButton*>())
      if (k->isVisibleTo(v) && k->isEnabled() && Kaal(k->text()) == tekst) return k;
    for (QAction* a : v->findChildren<QAction*>())
      if (a->isVisible() && a->isEnabled() && Kaal(a->text()) == tekst) return a;
    return nullptr;
  }

  // Types a valid value into every field and the first cells: what Cancel must drop.
  void TypGeldig(QWidget* venster) {
    for (QLineEdit* e : venster->findChildren<QLineEdit*>())
      if (!e->isReadOnly() && e->isVisibleTo(venster) && e->isEnabled()) e->setText("2");
    for (QTableWidget* t : venster->findChildren<QTableWidget*>())
      if (t->isVisibleTo(venster) && t->isEnabled() && t->rowCount() > 0)
        for (int k = 0; k < t->columnCount(); ++k)
          if (QTableWidgetItem* cel = t->item(0, k); cel && (cel->flags() & Qt::ItemIsEditable)) cel->setText("2");
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::unique_ptr<HoofdVenster> f;
  VeiligheidsOpslagFunctie vorigeOpslag;
  QTimer* antwoorder = nullptr;
  bool drukBezig = false;
  int menuKeuze = -1, menuItems = 0;
  std::string gekozenMenuItem;
  std::set<QWidget*> eigen;  // the windows being swept: never answered as a dialog
  std::vector<QPointer<QWidget>> wegVensters;  // the window after each step of the road
  std::string bestandKeuze;  // the file that the next file dialog chooses (a road's step)
  std::map<QDialog*, int> pogingen;
  std::set<std::string> dialogen, bereikt, geopend;  // swept; opened (two levels deep: closed unswept)
  std::vector<std::string> geopendeBestanden, fouten;
  int gedrukt = 0, getypt = 0;
  std::size_t gezien = 0;  // the shell's boxes on the log so far
};

// The row whose conditions a case's model must meet: the window's own, or for a road the
// row of the menu item it starts from.
const VensterRegel& VoorwaardeRij(const Geval& g) {
  if (g.weg)
    for (const char* s : g.weg->stappen)
      if (std::strncmp(s, "menu:", 5) == 0) {
        for (const VensterRegel* r : VensterRegelsVanItem(s + 5))
          if (DientModel(r->voorwaarde.soort, DrieD(g.soort))) return *r;
        break;
      }
  return *g.rij;
}

TEST_P(Veger, ElkeKnopGedrukt) {
  const Geval g = GetParam();
  const VensterRegel& r = VoorwaardeRij(g);
  Bouw(g.soort);
  if (HasFatalFailure()) return;
  if (g.weg && g.weg->voor == Voorbereiding::Frequenties) {
    f->document().model().StatischeBerekening = false;
    f->InstellenMenuCodes(true);
  } else if (g.weg && g.weg->voor == Voorbereiding::Aardbeving) {
    f->document().model().Aardbeving.Ingeschakeld = true;
    f->InstellenMenuCodes(true);
  }
  if (!Leeg(g.soort) && (r.voorwaarde.berekening || r.voorwaarde.berekenbaar)) {
    if (r.voorwaarde.berekening) Bereken();
    if (HasFatalFailure()) return;
    if (r.voorwaarde.berekenbaar) {
      // The start window asks for a model with a file of its own.
      Model& m = f->document().model();
      const bool drieD = m.ProgrammaModus == "Kalvo3D";
      const std::string pad = map.bestand(drieD ? "model.k3i" : "model.kvi");
      ASSERT_TRUE(drieD ? SchrijfInvoer3D(m, pad, true, instellingen(), shell) : SchrijfInvoer2D(m, pad, true, instellingen(), shell));
      f->document().sessie().Databestand = pad;
      f->document().sessie().Weggeschreven = true;
      f->document().sessie().Voorbeeld = false;
    }
  }
  if (r.voorwaarde.staafEigenschappen) f->ZetVink("Staafeigenschappen1");
  if (r.voorwaarde.goedeCoordinaten && !Leeg(g.soort)) f->document().sessie().GoedeCoordinaten = true;

  // The program does not offer every window in every state (the disc windows while discs
  // cannot be entered, the masses in a static calculation). A road must be open.
  if (*r.menuItem) {
    QAction* item = f->Actie(r.menuItem);
    ASSERT_NE(item, nullptr) << r.menuItem;
    f->InstellenMenuCodes(true);
    if (!item->isEnabled() || !item->isVisible()) {
      if (g.weg) FAIL() << r.menuItem << " is not offered on the road to " << g.rij->naam;
      GTEST_SKIP() << r.menuItem << " is not offered on this model";
    }
  }

  // 1. Every control.
  QPointer<QWidget> v = Open();
  if (g.weg && !v) {
    std::string open;
    for (QWidget* w : Vensters()) open += w->objectName().toStdString() + " ";
    FAIL() << g.rij->naam << " did not open on its road; open: " << open
           << "; said: " << ::testing::PrintToString(shell.Teksten());
  }
  const bool kanOpenen = !Leeg(g.soort) || !shell.Teksten().empty() || v;
  if (!v) {
    // An empty model: the program may refuse with a message instead of a window.
    EXPECT_TRUE(kanOpenen) << r.naam << " did not open through " << r.menuItem;
    if (Leeg(g.soort)) {
      EXPECT_EQ(fouten, std::vector<std::string>{});
      return;
    }
    FAIL() << r.naam << " did not open through " << r.menuItem << "; said: " << ::testing::PrintToString(shell.Teksten());
  }
  Veeg(v, [this] { return Open(); }, 0);
  if (v && Getoond(v)) Sluit(v);
  SluitAlles();

  // 2. OK.
  v = Open();
  if (v) {
    if (QObject* ok = Knop(v, "OK")) {
      ZetWaar(v->objectName().toStdString(), "OK");
      const auto voor = Vensters();
      Druk(ok, v);
      NieuweVensters(voor, 1, v);
    }
    if (v && Getoond(v)) Sluit(v);
  }
  Rust();
  if (g.weg) SluitAlles();  // the windows on the road, walked again

  // 3. Cancel leaves the model as it was.
  v = Open();
  if (v) {
    if (Knop(v, "Cancel")) {
      const Model voor = f->document().model();
      TypGeldig(v);
      ZetWaar(v->objectName().toStdString(), "Cancel");
      Druk(Knop(v, "Cancel"), v);
      kvtest::VergelijkOpties opties;
      opties.totAantal = true;
      EXPECT_EQ(kvtest::ModelVerschillen(voor, f->document().model(), opties), std::vector<std::string>{})
          << "the model changed after Cancel of " << g.rij->naam;
    }
    if (v && Getoond(v)) Sluit(v);
  }

  EXPECT_EQ(fouten, std::vector<std::string>{}) << "a handler caught an exception";
  std::string lijst, andere;
  for (const std::string& n : bereikt) lijst += n + " ";
  for (const std::string& n : geopend)
    if (!bereikt.count(n)) andere += n + " ";
  std::fprintf(stderr,
               "sweep: %s on %s: %d controls pressed, %d values typed; windows swept: %s; opened and closed: %s\n",
               CaseNaam(g).c_str(), Naam(g.soort), gedrukt, getypt, lijst.c_str(), andere.c_str());
  RecordProperty("pressed", gedrukt);
  RecordProperty("typed", getypt);
  RecordProperty("reached", lijst);
}

// Every window of the table has its case (its menu item or its road), is swept through a
// press in another case, or is named with the reason the sweep leaves it.
TEST(VensterTabel, ElkVensterHeeftZijnWegOfZijnReden) {
  std::set<std::string> wegen, onder, niet, gevallen;
  for (const Weg& w : Wegen()) {
    wegen.insert(w.doel);
    EXPECT_NE(ZoekVensterRegel(w.doel), nullptr) << w.doel << " is no window of the table";
  }
  for (const Geval& g : Gevallen()) gevallen.insert(CaseNaam(g));
  for (const auto& [naam, geval] : OnderVensters()) {
    onder.insert(naam);
    EXPECT_TRUE(gevallen.count(geval)) << naam << ": no case " << geval;
  }
  for (const NietBereikt& n : NietBereikteVensters()) {
    niet.insert(n.naam);
    EXPECT_FALSE(wegen.count(n.naam) || onder.count(n.naam)) << n.naam << " is reached and named as left";
  }
  for (const VensterRegel& r : VensterRegels())
    EXPECT_TRUE(*r.menuItem || wegen.count(r.naam) || onder.count(r.naam) || niet.count(r.naam))
        << r.naam << " has no road in the sweep and no reason";
}

INSTANTIATE_TEST_SUITE_P(Vensters, Veger, ::testing::ValuesIn(Gevallen()),
                         [](const ::testing::TestParamInfo<Geval>& i) { return CaseNaam(i.param); });

}  // namespace
}  // namespace vensterveger_test
