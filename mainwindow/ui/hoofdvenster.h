#pragma once
// TMainForm: the main window of the program. It owns the workspace in which the other
// windows open, the menus, the tool bar and the status line, and the program's shell
// (message boxes, questions, sounds, the busy cursor, notices). Its creation runs the
// start-up: settings, language, an empty model, the recent-file lists, a model named on
// the command line, and the reload of a safety copy left by a failure.
//
// Menu items whose windows do not exist yet stay disabled. The windows that other parts of
// the program own reach the main window through its public operations (menu state,
// recent-file lists, caption) and give it their commands through ZetOpdracht.

#include <QMainWindow>
#include <QStringList>
#include <QTime>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "calculation/ui/document.h"
#include "mainwindow/menustaat.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/qtshell.h"
#include "windows/ui/vensterdiensten.h"

class BestandKiezer;
class Hoofdmenu;
class QLabel;
class QMdiArea;
class QProgressBar;
class QTimer;
class QToolBar;

class HoofdVenster : public QMainWindow {
  Q_OBJECT
 public:

  /// Runs the start-up. `argumenten`: the command-line arguments after the program's name
  /// (a model file to read). `shell`: the shell to use instead of the window's own (tests
  /// pass a recording one); it must outlive the window. `vervangers`: window services that
  /// take the place of the program's own (a test's), or null.
  explicit HoofdVenster(const QStringList& argumenten = {}, Shell* shell = nullptr,
                     QWidget* parent = nullptr, const VensterDiensten* vervangers = nullptr);
  ~HoofdVenster() override;

  /// The shell through which engine code called from the windows shows and asks.
  Shell& shell() { return *shell_; }
  /// The window's own Qt shell (its hooks connect the progress, input-error and plot windows).
  QtShell& qtShell() { return qtShell_; }
  QMdiArea* werkblad() const { return werkblad_; }
  /// The document every window works on: the model, the session and the calculation road
  /// with the results of the last calculation. The window table's routine hands it to the
  /// windows it opens.
  Document& document() { return document_; }
  /// The window services (windows/ui/vensterdiensten.h) of the program: what the windows it
  /// opens ask of windows they cannot see. The main window provides every one; they call it
  /// and the windows it opens, so they live as long as it does.
  const VensterDiensten& diensten() const { return diensten_; }

  // ---- fields ----------------------------------------------------------------------------
  /// The model path without its extension; text 278 "No name" after a new problem.
  std::string FilenameBestandExclExtensie;
  bool EditFormCreate = false;     // the first activation writes and shows the input echo
  bool InlezenInvoerFile = false;  // the first activation reports the file read at start-up
  bool AfsluitenProgramma = false;
  bool AboutBoxCreate = true;      // the start window is still to be shown
  bool ToolbarAanwezig = true;
  bool Animatie = false;
  bool SafetyCopyHerladen = false;  // a safety copy was read at start-up
  /// The program itself (not a test) shows the tip of the day after its creation and the
  /// start window at its first activation; main() sets it before creating the window.
  static inline bool StartSchermen = false;

  // ---- captions, language, units ----------------------------------------------------------
  /// Sets the language base from the chosen language and re-captions every menu item,
  /// tool button and status control at once.
  void TaalKeuze();
  /// Sets the caption (mode, version, model file) and the 2D/3D panel.
  void UpdateMainform();
  /// Sets the units menu caption, the units panel and the gravity constant.
  void AanpassenUnits();
  void AanpassenStatusLineEeenheden();

  // ---- menu state ---------------------------------------------------------------------------
  void InstellenMenuCodes(bool statisch);
  void MenuInstellen3D();
  void AlleInvoerChecked();
  /// Ticks the input items whose data the model now holds, also when an edit outside their
  /// tables made it (graphical input, a generator); ticks already set stay
  /// (InvoerVinkenAanvullen).
  void InvoerVinkenBijwerken();
  void AlleInvoerUNChecked();
  void AlleInvoerEnabled();
  /// The state the menus show (visibility, enabled by the model, check marks).
  const MenuToestand& MenuStaat() const { return menuStaat_; }
  /// The action of a menu item or tool button by its name.
  QAction* Actie(const std::string& naam) const;

  // ---- recent-file lists --------------------------------------------------------------------
  void MRUGUpdate(const std::string& pad);  // model file first in its list
  /// Records the input as it stands as saved: a change after this counts as unsaved.
  void InvoerBewaard();
  void MRUUpdate(const std::string& pad);   // text file first in its list
  void MRUGDisplay();
  void MRUDisplay();
  void MRUGOpenChild(int index);
  void MRUOpenChild(int index);
  void Wissenlijst1Click();
  void Wissenlijst2Click();

  // ---- model file commands ------------------------------------------------------------------
  void InlezenGegClick();
  void SchrijvenGegClick();
  void SchrijvenGegAlsClick();
  /// The one road that asks the name a model is saved under (Save as, and the calculation
  /// start of a model without a file): the save dialog with the filter of the model's
  /// dimension and the proposal `voorstel` (a full path), the extension of the dimension
  /// added to a name without it (ModelBestandsNaam), a protected program folder replaced by
  /// the examples folder, and the question before an existing file is written over (Enter
  /// answers No). The path to write, or nothing when the user cancelled or said No.
  std::optional<std::string> VraagModelOpslagPad(const std::string& titel, const std::string& voorstel);
  void Verwijderenbestand1Click();
  /// A new problem; with `boodschap` the user is asked first and the windows are closed.
  /// False when the user declined (the model stays as it was).
  bool NieuwProbleem(bool boodschap);
  void Nieuwprobleem1Click();
  void Echoinvoergegevens1Click();
  void BekijkenFileClick();
  /// The example command: the example choice window, whose OK calls KeuzeTypeVoorbeeld.
  /// A changed model is offered for saving first (the example replaces it).
  void Voorbeeldinitialiseren2Click();
  /// Builds the 2D example that fits the model's calculation kind, or opens the 3D examples
  /// window (`drieD`); the example replaces the model with its own mode. Without an
  /// argument: the example of the model's mode.
  void KeuzeTypeVoorbeeld(bool drieD);
  void KeuzeTypeVoorbeeld();
  /// The calculation-type window.
  void Typeberekening1Click();
  /// Imports the line work of a DXF drawing as nodes and bars (modelfiles/dxfimport.h).
  void ImporterenDXF1Click();

  // ---- screen menu, options, closing ---------------------------------------------------------
  void AlleSchermensluiten1Click();
  /// Every window closed because the model in memory is replaced (the user has confirmed
  /// it): no input window asks its emergency question or stays open on the old model.
  void SluitVoorNieuwModel();
  void EindeClick();
  void Tipsbijstarten1Click();
  void HorizontaleToolbar1Click();
  void Geluidbijwaarschuwingen1Click();
  void RTFformaatnumeriekeweergave1Click();
  void Uitvoerwetenschappelijkformaat1Click();
  void NumeriekGrafisch1Click();
  void UnitskNandmeters1Click();

  // ---- events ------------------------------------------------------------------------------
  /// What every activation of the window does (the first one reports a file read from the
  /// command line and shows its input echo).
  void FormActivate();
  /// One tick of the periodic safety copy (every 6 s).
  void VeiligheidsOpslagTimer();
  /// One tick of the clock (every 250 ms): `Label1` shows the time of `KlokTijd`.
  void KlokTimer();
  /// The clock's text: `tijd` in the long time format of `taal`, without a time zone.
  static QString KlokTekst(const QTime& tijd, const QLocale& taal);

  // ---- seams -------------------------------------------------------------------------------
  /// The time the clock shows: the current time, unless a test sets its own.
  std::function<QTime()> KlokTijd = [] { return QTime::currentTime(); };
  /// The file dialogs (by default Qt's).
  void ZetBestandKiezer(std::unique_ptr<BestandKiezer> kiezer);
  /// The file dialogs in use (Qt's, or a test's).
  BestandKiezer& Kiezer() { return *kiezer_; }
  /// Shows an output file (the input echo, a report); by default in the report editor or
  /// the chosen word processor. Without one the echo command is disabled.
  void ZetUitvoerPresentator(std::function<void(const std::string& pad)> presentator);
  /// Opens a text file in a new report editor ("" an empty editor); by default the
  /// built-in editor in the workspace. Without one the text-editor command and the recent
  /// text files are disabled.
  void ZetTekstEditor(std::function<void(const std::string& pad)> editor);
  /// Gives a menu item or tool button its command (the windows of other parts of the
  /// program: the calculation start, the input windows, ...). The item can be chosen from
  /// then on whenever the menu state allows it. A second call replaces the command. A
  /// command that serves only some models (a window for 3D models alone) gives
  /// `beschikbaar`: while it returns false the item is off, so that no item offers what
  /// its window cannot do.
  void ZetOpdracht(const std::string& naam, std::function<void()> opdracht,
                   std::function<bool()> beschikbaar = {});
  /// Enables or disables an item as part of the menu state (kept when the state is
  /// applied again).
  void ZetMenuItem(const std::string& naam, bool aan);
  /// Checks an input item (its input has been entered) and shows the mark; the item keeps
  /// its enabled state.
  void ZetVink(const std::string& naam) {
    menuStaat_[naam].vink = true;
    ZetMenuItem(naam, menuStaat_[naam].aan);
  }
  /// Sets or clears the check mark of an option item; the item keeps its enabled state.
  void ZetVinkStaat(const std::string& naam, bool vink) {
    menuStaat_[naam].vink = vink;
    ZetMenuItem(naam, menuStaat_[naam].aan);
  }
  /// Removes a file for the delete command; by default it goes to the desktop's trash.
  std::function<bool(const std::string& pad)> verwijderBestand;
  /// Called after a save command wrote the model to `pad` (the preview picture beside it).
  std::function<void(const std::string& pad)> ModelOpgeslagen;
  /// Offers the scale factor after a DXF import without a unit; by default the modal
  /// TConversieDXF_Kalvoran window.
  std::function<void()> DxfSchaalVragen;

 signals:
  /// The window accepted its closing: the program ends.
  void Afgesloten();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void MaakStatusregel();
  /// The exit question: a changed model is offered for saving first. True: the program may
  /// end.
  bool MagAfsluiten();
  /// Whether a value of the input has changed since it was read, saved, loaded as an
  /// example or made new (its fingerprint, InvoerVingerafdruk): a window opened and closed
  /// without an edit changes nothing. A model without nodes and bars holds nothing to lose.
  bool ModelGewijzigd() const;
  /// Offers a changed model for saving (Yes saves, Enter too; No goes on without; Cancel
  /// stops). True: the command that replaces the model may go on.
  bool BewaarGewijzigdModel();
  void Verbind();
  void PasMenuToe();
  std::set<std::string> Gebouwd() const;
  void LeesOpdrachtregelBestand(const QStringList& argumenten);
  /// Reads a model file with the reader of its extension; true when the model was replaced.
  bool LeesModel(const std::string& pad, bool vraagEerst);
  /// The main window's part of a reset of the model (also after every model read).
  void NieuwProbleemVenster();
  /// What the main window records after a model file was read (the reader has set the
  /// session's Databestand).
  void NaInlezen();
  /// What the main window records after a built-in example replaced the model.
  void NaVoorbeeld(const std::string& naam);
  /// Opens a new report editor in the workspace, showing `pad` ("" an empty one).
  void OpenTekstEditor(const std::string& pad);
  /// Shows the recent-file lists in their menu items (captions and visibility).
  void ToonLijsten();
  /// Writes the model with the writer of its mode; true when the file was written.
  bool Schrijf(const std::string& pad);
  /// A fingerprint of the model's whole input (the text of its model file).
  std::size_t InvoerVingerafdruk() const;
  /// Whether reading another model would lose something: nodes entered (also drawn in a plot
  /// window) or a value typed into an open table.
  bool IetsIngevoerd();
  /// Menus for the model's calculation kind (static or natural frequencies).
  void MenuNaarBerekeningsSoort();
  /// After a change of the model: the menus and the status line again when influence lines
  /// came or went with their count (a static 2D calculation).
  void VolgInvloedslijnen();
  bool WegschrijvenGegevens(const std::string& pad);
  bool KinderenOpen() const;
  void Herlaad();
  void ControleSchermResolutie();
  /// Lets a key of the window that has the focus win over the same key of a main-window
  /// item (window-scoped keys): such an item's key waits while that window has the focus.
  /// Ctrl+A (select all) waits too while a text field, a text view or a table has it.
  void PasSneltoetsenAan();
  /// The hint of the safety-copy gauge: where the next copy goes.
  void ZetKopieHint();
  std::string Tekst(int positie) const;
  void Piep(::Geluid g);  // a sound when warning sounds are on

  QtShell qtShell_;
  Shell* shell_;
  Document document_;
  VensterDiensten diensten_;
  VeiligheidsOpslagFunctie vorigeVeiligheidsOpslag_;  // the safety copy before this window
  std::size_t bewaardeInvoer_ = 0;  // fingerprint of the input last read, saved, loaded as an example or made new
  QMdiArea* werkblad_;
  QToolBar* ToolBar1 = nullptr;
  std::unique_ptr<Hoofdmenu> menu_;
  MenuToestand menuStaat_;
  std::unique_ptr<BestandKiezer> kiezer_;
  std::function<void(const std::string&)> uitvoerPresentator_;
  std::function<void(const std::string&)> tekstEditor_;
  std::map<std::string, std::function<void()>> opdrachten_;
  std::map<std::string, std::function<bool()>> beschikbaar_;  // of the commands that give one

 public:
  // Status line and tool-bar controls (objectName = the name).
  QLabel* Panel2 = nullptr;  // calculation kind
  QLabel* Panel4 = nullptr;  // 2D / 3D
  QLabel* Panel5 = nullptr;  // units
  QLabel* Panel7 = nullptr;  // window formats
  QLabel* Panel9 = nullptr;  // number notation
  QLabel* Label1 = nullptr;  // clock
  QProgressBar* Gauge1 = nullptr;  // share of the time to the next periodic safety copy
  QTimer* Timer3 = nullptr;  // clock, 250 ms
  QTimer* Timer4 = nullptr;  // periodic safety copy, 6000 ms

 private:
  bool activering_ = false;
  bool schermGecontroleerd_ = false;
};
