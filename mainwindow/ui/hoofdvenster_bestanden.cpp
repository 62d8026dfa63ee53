// The main window's model file commands (open, save, save as, delete, new problem, input
// echo, text editor), the command-line read and the recent-file lists.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>

#include <filesystem>
#include <fstream>

#include "core/algemeen.h"
#include "core/bezigecursor.h"
#include "examples/ui/voorbeelden3dvenster.h"
#include "examples/ui/voorbeeldkeuzevenster.h"
#include "examples/voorbeelden2d.h"
#include "files/bestandscontrole.h"
#include "files/uitvoermap.h"
#include "mainwindow/bestandsnamen.h"
#include "mainwindow/hoofdmenutabel.h"
#include "mainwindow/opdrachtregel.h"
#include "mainwindow/recentebestanden.h"
#include "mainwindow/ui/bestandkiezer.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/startberekeningopdracht.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "numbers/eenheden.h"
#include "report/echo2d.h"
#include "report/echo3d.h"
#include "report/ui/rapporteditor.h"
#include "texts/foutbox.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterplaatsing.h"
#include "windows/ui/wizardvenster.h"

namespace fs = std::filesystem;

namespace {

bool BestandBestaat(const std::string& pad) {
  std::error_code fout;
  return !pad.empty() && fs::exists(fs::path(pad), fout);
}

bool KanLezen(const std::string& pad) {
  std::ifstream f(fs::path(pad), std::ios::binary);
  return f.is_open();
}

/// Where a model goes that the user tried to save in a protected folder (the program's own
/// data, or the folder of installed programs).
std::string VoorbeeldenMap() { return MetScheidingsteken(uitvoerMappen().Gebruiker) + "Examples"; }

bool Is2DHb(const Model& m) { return m.ProgrammaModus == "Kalvo2D"; }

/// The folder the file dialogs start in: the default folder while it exists, else the
/// start folder.
std::string DialoogMap(const Sessie& s) {
  const std::string& map = instellingen().DefaultDirectory;
  return MapBestaat(map) ? map : s.StartDirectory;
}

/// The folder a save dialog starts in: the default folder when the model may be written
/// there, else the user's folder (a shipped example is saved under a name of the user's).
std::string OpslagMap() { return UitvoerMapNaam(instellingen().DefaultDirectory, uitvoerMappen()); }

}  // namespace

// =========================================================================================
// Reading a model
// =========================================================================================

bool HoofdVenster::LeesModel(const std::string& pad, bool vraagEerst) {
  bool leesFout = false;
  bool gelezen = false;
  if (ExtensieHoofdletters(pad) == ".K3I")
    gelezen = LeesInvoer3D(document_.model(), pad, leesFout, instellingen(), document_.sessie(), shell());
  else
    gelezen = LeesInvoer2D(document_.model(), pad, leesFout, vraagEerst, instellingen(), document_.sessie(), shell());
  if (!gelezen || leesFout) return false;
  // A model just read from a file that may be written counts as saved: it is calculated
  // and saved under its own name without a dialog. One from the program's own data or a
  // read-only place asks for a name in the user's folder first.
  document_.sessie().Weggeschreven = BestandBeschrijfbaar(pad, uitvoerMappen());
  document_.sessie().BerekendSindsInvoermenu = false;  // no results belong to this model
  return true;
}

void HoofdVenster::NieuwProbleemVenster() {
  Sessie& s = document_.sessie();
  s.Weggeschreven = false;
  s.BerekendSindsInvoermenu = false;  // no results belong to the new model
  ::AlleInvoerEnabled(menuStaat_);
  ::AlleInvoerUNChecked(menuStaat_);
  menuStaat_["Eigenfrequenties1"].aan = false;
  menuStaat_["EigenfrequentiesAnimatie1"].aan = false;
  s.BerekeningUitgevoerdStatisch = false;
  s.BerekeningUitgevoerdDynamisch = false;
  s.Voorbeeld = false;
  s.RasterCoordinatenBepaald = false;
  // A reset of the model restarts the count towards the next periodic safety copy.
  s.VeiligheidsOpslagTeller = 0;
  s.VeiligheidsGauge = 0;
  Gauge1->setValue(0);
  for (const char* n : {"UnitskNandmeters1", "SchrijvenGeg", "SchrijvenGegAls", "ToolButton2",
                        "ToolButton7", "ToolButton8", "ToolButton9", "plotGeometrie1",
                        "plotStaafbelastingen1", "plotKnoopbelastingen1", "ToolButton5",
                        "BerekeningStarten"})
    menuStaat_[n].aan = true;
}

void HoofdVenster::NaInlezen() {
  Sessie& s = document_.sessie();
  // Whether the model counts as saved was decided by the read (LeesModel).
  const bool opgeslagen = s.Weggeschreven;
  NieuwProbleemVenster();
  s.Weggeschreven = opgeslagen;
  ::InvoerVinken(menuStaat_, document_.model());
  for (const char* n : {"ToolButton2", "SchrijvenGeg", "SchrijvenGegAls", "Controleplots1"})
    menuStaat_[n].aan = true;
  s.DXFileIngelezen = false;
  FilenameBestandExclExtensie = ZonderExtensie(s.Databestand);
  ::MenuInstellen3D(menuStaat_, document_.model());
  MenuNaarBerekeningsSoort();
  AanpassenUnits();
  UpdateMainform();
  PasMenuToe();
  // The input as read is the input as saved (every read ends here).
  InvoerBewaard();
}

bool HoofdVenster::Schrijf(const std::string& pad) {
  // A folder or file that cannot be written is refused naming why (not as "in use").
  Instellingen& in = instellingen();
  if (!ControleSchrijfbaar(pad, in.TaalOffset, in.GeluidBoodschap, shell())) return false;
  const bool geschreven = Is2DHb(document_.model()) ? SchrijfInvoer2D(document_.model(), pad, true, in, shell())
                                                    : SchrijfInvoer3D(document_.model(), pad, true, in, shell());
  if (geschreven) InvoerBewaard();
  return geschreven;
}

std::size_t HoofdVenster::InvoerVingerafdruk() const {
  // The lattice of the graphical input follows the nodes until the user sets one: what the
  // program sets there by itself (a geometry plot opened beside a table) changes no input.
  const Model& model = document_.model();
  if (document_.sessie().RasterCoordinatenBepaald)
    return std::hash<std::string>{}(Is2DHb(model) ? InvoerTekst2D(model) : InvoerTekst3D(model));
  Model m = model;
  m.MinXCoordRaster = m.MaxXCoordRaster = m.MinYCoordRaster = m.MaxYCoordRaster = 0;
  m.StepXRaster = m.StepYRaster = m.SnapGrootte = 0;
  return std::hash<std::string>{}(Is2DHb(m) ? InvoerTekst2D(m) : InvoerTekst3D(m));
}

void HoofdVenster::InvoerBewaard() { bewaardeInvoer_ = InvoerVingerafdruk(); }

void HoofdVenster::LeesOpdrachtregelBestand(const QStringList& argumenten) {
  std::vector<std::string> args;
  for (const QString& a : argumenten) args.push_back(a.toStdString());
  const OpdrachtregelBestand b = LeesOpdrachtregel(args, document_.sessie().StartDirectory);
  if (b.soort == OpdrachtregelSoort::Geen) return;
  document_.sessie().VanafCommandLine = true;  // no start window, whatever the file is

  switch (b.soort) {
    case OpdrachtregelSoort::Invoer2D:
    case OpdrachtregelSoort::Invoer3D:
      // A file that cannot be opened is passed over without a message. At the start there
      // is no model in memory to lose: the file is read without the question (whose Enter
      // would leave it unread).
      if (KanLezen(b.invoerPad) && LeesModel(b.invoerPad, false)) {
        EditFormCreate = true;
        InlezenInvoerFile = true;
        NaInlezen();
        MRUGUpdate(document_.sessie().Databestand);
      }
      break;
    case OpdrachtregelSoort::Uitvoer2D:
    case OpdrachtregelSoort::Uitvoer3D:
      // For a report, its input file is read and the echo shown.
      if (KanLezen(b.pad)) {
        EditFormCreate = true;
        if (LeesModel(b.invoerPad, false)) NaInlezen();
      }
      break;
    default:
      break;
  }
}

// =========================================================================================
// Open, save, save as, delete, new problem
// =========================================================================================

bool HoofdVenster::IetsIngevoerd() {
  ::InvoerVinkenAanvullen(menuStaat_, document_.model());
  return menuStaat_["Coordinaten"].vink || TabelVenster::EenGewijzigd();
}

void HoofdVenster::InlezenGegClick() {
  bool gelezen = false;
  try {
    // 2. The model in memory is written over: the user may say no, and Enter says no.
    //    Something typed into an open table counts as entered: the table is closed with the
    //    rest below. Nodes drawn in a plot window count as entered too.
    if (IetsIngevoerd() && !shell().VraagJaNeeStandaardNee(Tekst(272), BoxSoort::Waarschuwing)) {
      document_.sessie().Weggeschreven = false;
      PasMenuToe();
      return;
    }
    try {
      // 3.-5. The dialog, in the folder of the last model, with the filter of the mode. Every
      //       window closes first, also when the dialog is then cancelled.
      SluitVoorNieuwModel();
      const std::optional<BestandKiezer::Keuze> keuze =
          kiezer_->Openen(this, Tekst(270), Tekst(269), DialoogMap(document_.sessie()), Is2DHb(document_.model()) ? 1 : 2);
      if (keuze) {
        const std::string& pad = keuze->pad;
        const std::string ext = ExtensieHoofdletters(pad);
        if (ext != ".KVI" && ext != ".K3I") {
          Piep(Geluid::Uitroep);
          shell().Fout(Tekst(271));
        } else if (LeesModel(pad, false)) {
          // The question was asked above (only when something was entered): the reader
          // asks no second one. The model file, its folder and its place in the list
          // change only when the model was read: a file that was refused leaves the
          // caption, the list and the model as they were.
          NaInlezen();
          MRUGUpdate(document_.sessie().Databestand);
          gelezen = true;
        } else {
          MenuNaarBerekeningsSoort();
        }
      }
      document_.sessie().InvoerGewijzigd = false;
    } catch (const std::exception& e) {
      BehandelFout(e, shell(), FoutVorm::BoxMetFoutgeluid);
    }
    // 7. Without a model read the next save asks for a name; a model read from a file that
    //    may be written counts as saved (LeesModel).
    if (!gelezen) document_.sessie().Weggeschreven = false;
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::Box, FoutEinde::Locatie(15));
  }
  PasMenuToe();
}

void HoofdVenster::SchrijvenGegClick() {
  try {
    if (KinderenOpen()) {
      // An open window may hold changes that are not in the model yet.
      shell().Waarschuwing(Tekst(273));
    } else if (!document_.sessie().Weggeschreven && !HeeftEigenModelBestand(document_.sessie())) {
      // A model without a file of its own (new, an example, imported) is asked its name; a
      // changed model that has one is written there again.
      SchrijvenGegAlsClick();
    } else {
      if (!MapBestaat(instellingen().DefaultDirectory))
        instellingen().DefaultDirectory = UitvoerMap("", uitvoerMappen());
      if (Schrijf(document_.sessie().Databestand)) {
        MRUGUpdate(document_.sessie().Databestand);
        UpdateMainform();
        Piep(Geluid::Standaard);
        document_.sessie().Weggeschreven = true;
        const Model& m = document_.model();
        if (!(m.AantalKnopen >= 2 || m.AantalStaven >= 1)) {
          Piep(Geluid::Uitroep);
          shell().Waarschuwing(Tekst(4386));
        }
      } else {
        // The writer has said why; the model is not on disk.
        document_.sessie().Weggeschreven = false;
      }
    }
    document_.sessie().AutomatischeExport = false;
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::Box, FoutEinde::Locatie(17));
  }
  PasMenuToe();
}

bool HoofdVenster::WegschrijvenGegevens(const std::string& pad) {
  if (!Schrijf(pad)) {
    document_.sessie().Weggeschreven = false;
    return false;
  }
  document_.sessie().Databestand = pad;
  FilenameBestandExclExtensie = ZonderExtensie(pad);
  // An example saved under a name of its own is no longer the example: its report, numeric
  // report and diagrams take that name.
  document_.sessie().Voorbeeld = false;
  document_.sessie().VoorbeeldNaam.clear();
  document_.sessie().Weggeschreven = true;
  MRUGUpdate(pad);
  return true;
}

std::optional<std::string> HoofdVenster::VraagModelOpslagPad(const std::string& titel, const std::string& voorstel) {
  // 1. The dialog, with the filter of the model's dimension.
  const bool tweeD = Is2DHb(document_.model());
  const std::string filter = tweeD ? Tekst(274) + " {*.kvi}|*.kvi" : Tekst(275) + " {*.k3i}|*.k3i";
  const std::optional<BestandKiezer::Keuze> keuze = kiezer_->Opslaan(this, titel, filter, OpslagMap(), voorstel, 1);
  if (!keuze || keuze->pad.empty()) return std::nullopt;
  // 2. A name typed without the extension of the dimension gets it: the open dialog and the
  //    reader take a model by its extension only.
  const std::string gekozen = ModelBestandsNaam(keuze->pad, tweeD);
  // 3. A protected program folder sends the model to the examples folder.
  std::string map = modelbestand::MapDeel(gekozen);
  ControleBeschermdeMap(map, instellingen(), VoorbeeldenMap(), shell());
  const std::string pad = MetScheidingsteken(map) + modelbestand::NaamDeel(gekozen);
  // 4. An existing file is written over only when the user says so; Enter keeps it.
  if (BestandBestaat(pad) && !shell().VraagJaNeeStandaardNee(Tekst(276) + pad + Tekst(277), BoxSoort::Waarschuwing))
    return std::nullopt;
  return pad;
}

void HoofdVenster::SchrijvenGegAlsClick() {
  try {
    if (KinderenOpen()) {
      shell().Waarschuwing(Tekst(273));
    } else {
      document_.sessie().AutomatischeExport = false;
      const std::string& huidig = document_.sessie().Databestand;
      if (!MapBestaat(instellingen().DefaultDirectory))
        instellingen().DefaultDirectory = UitvoerMap("", uitvoerMappen());
      // The proposal stands where the model may be written: beside it, or in the user's
      // folder for a model from the program's own data or a read-only place.
      std::string voorstel = huidig.empty() ? Tekst(278) : huidig;
      const std::string voorstelMap = modelbestand::MapDeel(voorstel);
      voorstel = UitvoerMapNaam(voorstelMap.empty() ? instellingen().DefaultDirectory : voorstelMap, uitvoerMappen()) +
                 modelbestand::NaamDeel(voorstel);
      // On No to writing over an existing file the model keeps its old name, so that a
      // later save cannot write over the file after all. A save not made (the dialog
      // cancelled, No to writing over) leaves the model as saved or as changed as it was.
      const std::optional<std::string> pad = VraagModelOpslagPad(Tekst(20), voorstel);
      if (pad && WegschrijvenGegevens(*pad)) {
        const Model& m = document_.model();
        if (!(m.AantalKnopen > 1 || m.AantalStaven > 0)) {
          Piep(Geluid::Uitroep);
          shell().Waarschuwing(Tekst(4386));
        }
      }
      if (document_.sessie().Weggeschreven) {
        menuStaat_["SchrijvenGeg"].aan = true;
        UpdateMainform();
      }
    }
    document_.sessie().AutomatischeExport = false;
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::Box, FoutEinde::Locatie(16));
  }
  PasMenuToe();
}

void HoofdVenster::Verwijderenbestand1Click() {
  try {
    const std::string filter = Tekst(294) + " {*.kvi}|*.kvi|{*.k3i}|*.k3i";
    const std::optional<BestandKiezer::Keuze> keuze =
        kiezer_->Openen(this, Tekst(295), filter, DialoogMap(document_.sessie()), 1);
    if (!keuze || shell().BoxMetStandaard(BoxSoort::Waarschuwing, Tekst(296), BoxKnoppen::OKAnnuleren,
                                                  BoxAntwoord::Annuleren) != BoxAntwoord::OK)
      return;
    const std::string& pad = keuze->pad;
    if (BestandBestaat(pad) && verwijderBestand && verwijderBestand(pad)) {
      VerwijderUitLijst(RecenteInvoerBestanden(), pad);
      VerwijderUitLijst(RecenteTekstBestanden(), pad);
      MRUGDisplay();
      MRUDisplay();
    } else {
      shell().Fout(Tekst(297));
    }
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::Box);
  }
}

bool HoofdVenster::NieuwProbleem(bool boodschap) {
  // Only input that would be lost is asked about (the model's, or a table's typing not yet
  // taken): a model as it was read, saved or made new goes without a question.
  if (boodschap && (ModelGewijzigd() || TabelVenster::EenGewijzigd()) &&
      !shell().VraagJaNeeStandaardNee(Tekst(280), BoxSoort::Waarschuwing))
    return false;
  const BezigeCursor bezig(shell());

  if (boodschap) SluitVoorNieuwModel();
  Model& m = document_.model();
  NieuwProbleemGegevens(m, instellingen());
  // A new model is in the units chosen last (stored, or of the model read last).
  if (BestaandeEenheden(instellingen().Eenheden)) m.Eenheden = instellingen().Eenheden;
  AanpassenUnits();
  MaakTabellenOpMaat(m);
  document_.sessie().NieuwProbleem();
  document_.sessie().WizardVerendGestart = false;
  m.GeometrischNietLineair2D = false;
  NieuwProbleemVenster();
  FilenameBestandExclExtensie = Tekst(278);
  document_.sessie().Databestand.clear();
  ::MenuInstellen3D(menuStaat_, m);
  InstellenMenuCodes(true);
  m.DwarskrachtVervorming3D = false;
  m.KijkrichtingGewijzigd = false;
  UpdateMainform();
  PasMenuToe();
  InvoerBewaard();
  return true;
}

void HoofdVenster::Nieuwprobleem1Click() {
  try {
    NieuwProbleem(true);
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::OpslagEnBox, FoutEinde::Locatie(19));
  }
}

void HoofdVenster::Echoinvoergegevens1Click() {
  try {
    Model& m = document_.model();
    if (m.AantalKnopen >= 1 || m.AantalStaven >= 1) {
      if (!uitvoerPresentator_) return;
      const std::string pad = EchoBestandsNaam(document_.sessie().Databestand, instellingen());
      const bool geschreven =
          Is2DHb(document_.model()) ? SchrijfEchoInvoer2D(pad, m, instellingen(), shell(), EchoDoel::LosseEcho)
                 : SchrijfEchoInvoer3D(pad, m, instellingen(), shell(), EchoDoel::LosseEcho);
      if (geschreven) uitvoerPresentator_(pad);
    } else {
      Piep(Geluid::Uitroep);
      shell().Waarschuwing(Tekst(4386));
    }
  } catch (const std::exception& e) {
    // An echo that could not be written is said so, beside the safety copy.
    BehandelFout(e, shell(), FoutVorm::OpslagEnBox);
  }
}

void HoofdVenster::OpenTekstEditor(const std::string& pad) {
  const BezigeCursor bezig(shell());
  auto* editor = new RapportEditor(document(), shell());
  editor->ZetTekstFont("Courier New", 10);
  QMdiSubWindow* sub = werkblad_->addSubWindow(editor);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  if (!pad.empty()) {
    editor->Open(pad);
    editor->VerkleinSpeedBar();
  }
  editor->show();
  PasMenuToe();
}

void HoofdVenster::BekijkenFileClick() {
  if (!tekstEditor_) return;
  try {
    if (!MapBestaat(instellingen().DefaultDirectory))
      instellingen().DefaultDirectory = UitvoerMap("", uitvoerMappen());
    tekstEditor_("");
    menuStaat_["ToolButton5"].aan = true;
    PasMenuToe();
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::Box);
  }
}

// =========================================================================================
// Built-in examples
// =========================================================================================

namespace {

// An example window in the workspace at its stored place, else in the middle of the
// workspace (a small question in its top left corner was easily missed).
void ToonVoorbeeldVenster(QMdiArea* werkblad, QWidget* venster, const std::string& sectie) {
  QMdiSubWindow* kader = ToonInWerkblad(werkblad, venster);
  if (HerstelVensterPositie(venster, sectie) || !kader) return;
  const QRect gebied = werkblad->viewport()->rect();
  QRect r = kader->geometry();
  r.moveCenter(gebied.center());
  kader->move(BinnenGebied(r, gebied).topLeft());
}

}  // namespace

void HoofdVenster::Voorbeeldinitialiseren2Click() {
  try {
    if (ModelGewijzigd() && !BewaarGewijzigdModel()) return;
    if (auto* open = OpenVenster<VoorbeeldKeuzeVenster>()) SluitVenster(open);
    VoorbeeldKeuzeVenster::Haken haken;
    haken.KeuzeTypeVoorbeeld = [this](bool drieD) { KeuzeTypeVoorbeeld(drieD); };
    // While the choice window is open no second example command can start.
    haken.VoorbeeldKnoppenInschakelen = [this](bool aan) {
      menuStaat_["Voorbeeldinitialiseren2"].aan = aan;
      menuStaat_["ToolButton15"].aan = aan;
      PasMenuToe();
    };
    auto* venster = new VoorbeeldKeuzeVenster(document(), shell(), haken);
    ToonVoorbeeldVenster(werkblad_, venster, "Form109");
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::Stil);
  }
}

void HoofdVenster::NaVoorbeeld(const std::string& naam) {
  Sessie& s = document_.sessie();
  NieuwProbleemVenster();
  ::InvoerVinken(menuStaat_, document_.model());
  for (const char* n : {"ToolButton2", "SchrijvenGeg", "SchrijvenGegAls", "Controleplots1"})
    menuStaat_[n].aan = true;
  for (const char* n : {"Grafisch1", "Eigenfrequenties1", "EigenfrequentiesAnimatie1"})
    menuStaat_[n].aan = false;
  s.Voorbeeld = true;
  // The lattice of graphical input follows the example's nodes until the user sets one.
  s.RasterCoordinatenBepaald = false;
  s.Databestand = naam;
  FilenameBestandExclExtensie = ZonderExtensie(naam);
  ::MenuInstellen3D(menuStaat_, document_.model());
  MenuNaarBerekeningsSoort();
  AanpassenUnits();
  UpdateMainform();
  PasMenuToe();
  InvoerBewaard();
}

void HoofdVenster::KeuzeTypeVoorbeeld() { KeuzeTypeVoorbeeld(!Is2DHb(document_.model())); }

void HoofdVenster::KeuzeTypeVoorbeeld(bool drieD) {
  Model& m = document_.model();
  if (drieD) {
    // The 3D examples window loads the example; the model gets the example's name only
    // when one was loaded, so that a cancelled choice leaves the caption, the model and its
    // mode as they were.
    if (auto* open = OpenVenster<Voorbeelden3DVenster>()) SluitVenster(open);
    Voorbeelden3DVenster::Haken haken;
    haken.NaLaden = [this] {
      Model& voorbeeld = document_.model();
      voorbeeld.StatischeBerekening = true;
      voorbeeld.GeometrischNietLineair2D = false;
      // An example file keeps its own name in the caption, the diagrams and every output.
      const std::string& eigen = document_.sessie().VoorbeeldNaam;
      NaVoorbeeld(eigen.empty() ? Tekst(301) : eigen + ".K3I");
      SluitVoorNieuwModel();
    };
    auto* venster = new Voorbeelden3DVenster(document(), shell(), haken);
    ToonVoorbeeldVenster(werkblad_, venster, "RekenVoorbeelden3D");
    return;
  }
  const BezigeCursor bezig(shell());
  // The example of the model's calculation kind replaces the model, in the 2D mode.
  m.ProgrammaModus = "Kalvo2D";
  MaakVoorbeeld2D(m, instellingen(), document_.sessie(), shell());
  Piep(Geluid::Standaard);
  NaVoorbeeld(Tekst(300));
  shell().Informatie(Tekst(299));
  SluitVoorNieuwModel();
}

// =========================================================================================
// Recent-file lists
// =========================================================================================

void HoofdVenster::MRUGUpdate(const std::string& pad) {
  try {
    RecenteInvoerBestanden().Update(pad);
    MRUGDisplay();
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::Box, FoutEinde::Locatie(22));
  }
}

void HoofdVenster::MRUUpdate(const std::string& pad) {
  try {
    RecenteTekstBestanden().Update(pad);
    MRUDisplay();
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::Box, FoutEinde::Locatie(21));
  }
}

void HoofdVenster::ToonLijsten() {
  // The report editor changes the text-file list too: the items always show the lists as
  // they are now.
  auto toon = [this](const std::vector<std::string>& lijst, int aantal, std::string (*naam)(int),
                     std::string (*caption)(int, const std::string&), const char* wis) {
    bool iets = false;
    for (int i = 0; i < aantal; ++i) {
      const std::string pad =
          static_cast<std::size_t>(i) < lijst.size() ? lijst[static_cast<std::size_t>(i)] : "";
      Actie(naam(i))->setText(Q(caption(i, pad)));
      menuStaat_[naam(i)].zichtbaar = !pad.empty();
      iets = iets || !pad.empty();
    }
    menuStaat_[wis].zichtbaar = iets;
  };
  toon(RecenteInvoerBestanden().Lijst(), 10, &MRUGNaam, &MRUGCaption, "Wissenlijst1");
  toon(RecenteTekstBestanden().Lijst(), 5, &MRUNaam, &MRUCaption, "Wissenlijst2");
}

void HoofdVenster::MRUGDisplay() { PasMenuToe(); }

void HoofdVenster::MRUDisplay() { PasMenuToe(); }

void HoofdVenster::MRUGOpenChild(int index) {
  try {
    const auto& lijst = RecenteInvoerBestanden().Lijst();
    if (index < 0 || static_cast<std::size_t>(index) >= lijst.size()) return;
    const std::string pad = lijst[static_cast<std::size_t>(index)];
    if (pad.empty()) return;
    if (!MapBestaat(modelbestand::MapDeel(pad))) {
      shell().Waarschuwing(Tekst(304));
      return;
    }
    // The model in memory is written over: the user may say no, and Enter says no. Asked
    // here for both dimensions, whatever the reader of the file's dimension would ask.
    if (IetsIngevoerd() && !shell().VraagJaNeeStandaardNee(Tekst(280), BoxSoort::Waarschuwing)) return;
    AboutBoxCreate = false;
    if (LeesModel(pad, false)) {
      // The file just opened is the most recent one.
      NaInlezen();
      MRUGUpdate(pad);
      shell().Informatie(Tekst(305) + pad);
      SluitVoorNieuwModel();
    } else {
      MenuNaarBerekeningsSoort();
    }
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::BoxMetFoutgeluid);
  }
  PasMenuToe();
}

void HoofdVenster::MRUOpenChild(int index) {
  try {
    const auto& lijst = RecenteTekstBestanden().Lijst();
    if (index < 0 || static_cast<std::size_t>(index) >= lijst.size()) return;
    const std::string pad = lijst[static_cast<std::size_t>(index)];
    if (pad.empty() || !tekstEditor_) return;
    if (!MapBestaat(modelbestand::MapDeel(pad))) {
      shell().Waarschuwing(Tekst(304));
      return;
    }
    tekstEditor_(pad);
  } catch (const std::exception& e) {
    BehandelFout(e, shell(), FoutVorm::BoxMetFoutgeluid);
  }
}

void HoofdVenster::Wissenlijst1Click() {
  if (!shell().VraagJaNeeStandaardNee(Tekst(2209), BoxSoort::Informatie)) return;
  RecenteInvoerBestanden().Wis();
  MRUGDisplay();
}

void HoofdVenster::Wissenlijst2Click() {
  if (!shell().VraagJaNeeStandaardNee(Tekst(2209), BoxSoort::Informatie)) return;
  RecenteTekstBestanden().Wis();
  MRUDisplay();
}
