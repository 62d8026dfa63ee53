#pragma once
// EigenschappenVenster: what the 2D (StaafEigenschappenVenster2D) and the 3D (StaafEigenschappenVenster3D) bar-property window
// share. Both edit the model of the document they are opened on (calculation/ui/document.h)
// and pass that document to every window they open. Both hold a copy of the model taken
// when they open (put back by Cancel and the
// emergency close), a tab set of value tables that write into the model as cells are
// typed, choice lists over some cells, the check-mode controls of the stresses, a status
// line of three labels beside OK and Cancel, and the copy window KopieerEigenschappenVenster. Cancel and
// closing other than by OK ask first, only when something was changed here and with No on
// Enter, and then put everything back. The bar-property generators write into the open
// window (OKEnGenereer): its copy for Cancel stays, so that Cancel takes their generations
// back with the typing. The bar-node generator and the bar split, which write elsewhere, end
// an open window with its OK before they write the model and open it again on the result
// (OKEnHeropenOpen, which the main window gives them as the window service
// EigenschappenOmheen), so that no Cancel takes their change back.
//
// A derived window builds its pages, calls MaakOnderregel() and MaakKeuzeLijst(), and
// ends its constructor with PasMaatAan(); it says how its tables are headed and filled,
// which items a choice list offers and how its switches are put back.

#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

/// The dynamic property that marks a page's Help button of a bar-property window: its
/// click changes nothing (no question at Cancel).
inline constexpr const char* HelpKnopEigenschap = "helpknop";

class EigenschappenGrid;
class InvoerDocument;
class EigenschappenTabel;
class KopieerPijl;
class EigenschappenWerkboekKnoppen;
enum class EigenschapBlad;
class Model;
class Sessie;
class ModelMomentopname;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class Shell;
class StringGrid;

class EigenschappenVenster : public QWidget {
  Q_OBJECT
 public:
  ~EigenschappenVenster() override;

  /// The refresh entry for windows that changed bar properties: every table refilled.
  virtual void VernieuwClick() = 0;

  /// OK: the checks, what only OK stores, then the window closes; a refusal keeps it open.
  void OKClick();

  /// A generation that is about to write the rows of bars `staven` (bar numbers) with
  /// `schrijf`, which writes it into the model it is given.
  struct Vervanging {
    std::set<int> staven;
    std::function<void(Model&)> schrijf;
    /// The generation writes the whole rows (the property generators); false: some values
    /// of them only (the limit stresses), and every edited cell of theirs is read as ever.
    bool heleRijen = true;
  };
  /// A generation by a bar-property generator while the window is open, written into the
  /// window as a table's own generator writes into its table (TabelVenster::OKEnGenereer):
  /// first the window's OK without its closing: every edited cell, the checks of the rows of
  /// `v`'s bars as the generation writes them (not as the tables hold them now: an edited
  /// cell there is not read; the values of the other bars are stored as they stand, not
  /// checked, so that a generation over part of a new model's empty rows is not refused for
  /// the rest, which the window's own OK checks) and what only OK stores; a refusal is shown
  /// and nothing is written. Then `v.schrijf` writes the model, the window takes over what
  /// it keeps of those bars beside the model (NaGeneratie) and every table is refilled. The
  /// copy for Cancel stays the one taken when the window opened and the window counts as
  /// changed: Cancel asks (text 4230) and puts back the generation with everything typed
  /// and generated since the window opened. False when refused.
  bool OKEnGenereer(const Vervanging& v);

  /// A change made elsewhere to the bars (a generation, a split) while the window is open:
  /// the window is ended as its OK ends it (every edited cell, the checks, what only OK
  /// stores; a refusal is shown and nothing is written), then `schrijf` writes the model and
  /// the window opens again on it: the copy for Cancel taken anew, the bar arrays sized for
  /// the bars there are now, every table refilled. So its Cancel never takes the change
  /// back. False when the window refused.
  bool OKEnHeropen(const std::function<void()>& schrijf);
  /// OKEnHeropen for every open bar-property window (2D and 3D); `schrijf` alone when none
  /// is open. False when one refused: nothing is written then.
  static bool OKEnHeropenOpen(const std::function<void()>& schrijf);

  /// A data window owned by this one accepted its OK: `schrijf` writes its values once more,
  /// now into the copy that Cancel puts back (so no Cancel undoes that OK); then every
  /// table is refilled.
  void NeemGegevensOKOver(const std::function<void()>& schrijf);
  void AnnulerenClick();       ///< Cancel

  /// The menu item of the window: off (false) while it is open.
  std::function<void(bool aan)> MenuItemAan;
  /// Called by an OK that passed: the menu item's check mark.
  std::function<void()> Ingevoerd;

  Shell& shell() { return shell_; }
  /// The document the window edits, its model and session.
  InvoerDocument& document() const { return document_; }
  Model& model() const;
  Sessie& sessie() const;
  /// The spreadsheet buttons of the tables (barprops/ui/eigenschappenwerkboekknoppen.h).
  EigenschappenWerkboekKnoppen* Werkboek() const { return werkboek_; }

  bool EmergencyClose = true;
  bool Fout = false;

  QTabWidget* TabbedNotebook1 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel

 protected:
  /// `naam` the window's class name (its objectName), `sectie` the section of its stored
  /// position.
  EigenschappenVenster(InvoerDocument& document, Shell& shell, QWidget* parent, const char* naam, std::string sectie);

  /// Every column heading of every table, and the columns as wide as their headings.
  virtual void Koppen() = 0;
  /// Every table and control refilled from the model.
  virtual void VulAlles() = 0;
  /// The items of the choice list over cell (`kol`, `rij`) of `grid` (bar `rij` - 1, in the
  /// model's range); none: no list.
  virtual QStringList KeuzeItems(StringGrid* grid, int kol, int rij) = 0;
  /// Puts back the switches as they were when the window opened.
  virtual void HerstelSchakelaars() = 0;
  /// OK without the closing: every edited cell, the checks and what only OK stores; the
  /// menu item's check mark. False when refused (shown, nothing stored).
  virtual bool OKUitvoeren() = 0;
  /// Opening (again): the copy for Cancel, the switches it puts back and the bar arrays
  /// sized for the model as it is now.
  virtual void NeemOpname() = 0;
  /// A generation wrote the bars `staven` (OKEnGenereer): what the window keeps of them
  /// besides the model follows the values written.
  virtual void NaGeneratie(const std::set<int>& /*staven*/) {}
  /// The last step of closing, after the position is stored.
  virtual void NaSluiten() {}
  /// The copy window gave every property of bar `bron` to the bars of `doelen` (up to the
  /// first number below 1): what the window keeps of the bars besides the model goes along.
  virtual void StavenGekopieerd(int /*bron*/, const std::vector<int>& /*doelen*/) {}

  /// The value table `bron` of `grid` (its kind `soort`), with its undo and redo buttons
  /// (added to `onder`); an edit redraws the model, a reload refills the window.
  EigenschappenGrid* VoegTabelToe(StringGrid* grid, std::unique_ptr<EigenschappenTabel> bron, int soort, const char* undo,
                                  const char* redo, std::vector<QWidget*>& onder);
  /// The table of kind `soort`, or null.
  EigenschappenGrid* TabelVanSoort(int soort) const;
  /// The "Equal ^" button `naam` under column `kol` of the table of kind `soort`.
  QPushButton* GelijkKnop(const char* naam, int soort, int kol, std::vector<QWidget*>& onder);
  /// The column-copy arrows `naam` between columns `links` and `links` + 1 of the table of
  /// kind `soort`.
  KopieerPijl* KolomPijl(const char* naam, int soort, int links, std::vector<QWidget*>& onder);
  /// A page of `grid` with `paneel` beside it (barprops/ui/eigenschappenpagina.h).
  QWidget* Pagina(StringGrid* grid, QWidget* paneel, const std::vector<QWidget*>& onder);

  /// The hidden choice list `naam` over the cells of `grid`: a click on a cell that has
  /// items (KeuzeItems) shows it over that cell, a choice is typed into the cell (without
  /// its surrounding spaces when `bijsnijden`). Keys typed while the list is open go into
  /// the cell's editor, and the list hides when that editor opens.
  QComboBox* MaakKeuzeLijst(StringGrid* grid, const char* naam, bool bijsnijden);

  /// The check-mode controls of a stresses panel.
  struct ControleKeuze {
    QCheckBox* spanningen = nullptr;  // stresses calculated
    QGroupBox* groep = nullptr;       // the check modes
    QButtonGroup* modus = nullptr;    // their radio buttons, ids from 0
    QCheckBox* knik = nullptr;        // CheckBox9, the buckling check
    QLabel* label = nullptr;          // Label30, beside the editor button
    QPushButton* editor = nullptr;    // BitBtn25, the data of the check mode
  };
  /// The check-mode controls added to `v` on `paneel`: the red "not compulsory" note, the stresses
  /// switch `schakelaar`, the group `groep` with a radio button (`groep`Item0 on) for each
  /// of `modi`, the buckling box (text `knikTekst`), Label30 and the editor button. A click
  /// on the editor opens the check data of the current mode (`modusNu`) through
  /// `controleGegevens`, and in mode `ec3` the Eurocode 3 data window.
  ControleKeuze MaakControleKeuze(QWidget* paneel, QVBoxLayout* v, const char* schakelaar, const char* groep,
                                  const std::vector<std::string>& modi, int knikTekst, std::function<int()> modusNu,
                                  int ec3, std::function<void(int modus)> controleGegevens);

  /// The copy and paste buttons of table `blad` (named `naar` and `van`, on `ouder`) on a
  /// row of their own.
  QHBoxLayout* WerkboekRij(EigenschapBlad blad, const char* naar, const char* van, QWidget* ouder,
                           std::vector<double>* poisson = nullptr);
  /// After a paste from the spreadsheet was written into the model: every table refilled.
  virtual void WerkboekIngelezen();

  /// The bottom line: the status panel `paneel` with its three labels (`labels`, named
  /// `namen`), a stretch, OK (the default button) and Cancel. The caller adds it to the
  /// window's layout, after any button of its own.
  QHBoxLayout* MaakOnderregel(const char* paneel, const std::array<QLabel**, 3>& labels,
                              const std::array<const char*, 3>& namen);
  /// The three texts of the status line.
  void ZetStatus(const std::array<std::string, 3>& t);

  /// `proef`, a copy of the model for the checks of OK, as the generation of OKEnGenereer
  /// writes it (unchanged without one).
  void PasVervangingToe(Model& proef) const;
  /// The bars whose rows a generation replaces (OKEnGenereer), else none.
  const std::set<int>& VervangenStaven() const;
  /// The bars OK checks during OKEnGenereer (the ones it writes), else null: all.
  const std::set<int>* GegenereerdeRijen() const { return vervanging_ ? &vervanging_->staven : nullptr; }

  /// The window at its size hint, scaled with the screen setting, and laid out again;
  /// the grids of `volledig` show all their columns.
  void PasMaatAan(const std::vector<StringGrid*>& volledig);

  /// Opens the copy window KopieerEigenschappenVenster (one at a time); it refreshes this window.
  void OpenKopieVenster();

  /// The design-check data of the check mode in `proef`: true when refused (Fout set, and
  /// the window that holds them opened).
  bool OntwerpDataGeweigerd(const Model& proef, bool drieD);

  /// The warning beep when warning sounds are on.
  void Uitroep();

  /// Shows the window in `werkblad` at its stored position and turns its menu item off.
  QMdiSubWindow* ToonVenster(QMdiArea* werkblad);
  /// Every control that writes the model marks the window as changed (gewijzigd_).
  void VolgWijzigingen();
  void SluitZonderVraag();
  void Herstel();
  void Veilig(const std::function<void()>& f);
  std::string Tekst(int n) const;

  void closeEvent(QCloseEvent* e) override;

  InvoerDocument& document_;
  Shell& shell_;
  std::unique_ptr<ModelMomentopname> opname_;
  int opnameStaven_ = 0;  // the bar count when the copy for Cancel was taken
  int getoondeStaven_ = -1;  // the bar count the tables show (a window of every bar; −1: none)
  std::uint64_t opnameModel_ = 0;  // the model the copy was taken of (Model::Identiteit)
  EigenschappenWerkboekKnoppen* werkboek_ = nullptr;
  std::vector<EigenschappenGrid*> tabellen_;
  std::vector<std::function<void()>> plaatsers_;  // put the "Equal ^" buttons under their columns
  bool Reedsgeopend = false;
  bool vullen_ = false;
  /// Something was changed here since the window opened (or opened again): only then do
  /// Cancel and the emergency close ask before they put the copy back.
  bool gewijzigd_ = false;

 private:
  const Vervanging* vervanging_ = nullptr;  // during the OK of OKEnGenereer
  std::string sectie_;
  std::array<QLabel*, 3> status_{};
};
