#pragma once
// TabelVenster: what every input table window has in common. A table window edits the
// model in place: a cell's text, once it reads as a valid value, is written into the model
// at once (the geometry plot follows the typing), and OK checks every cell that was typed,
// pasted or restored before the table's own checks run; a cell that cannot be taken is
// refused with a message that names its node or bar, and nothing of it is stored. A cell
// that was never edited is never read back, so the model keeps its stored doubles.
//
// When it opens the window copies every part of the model it may change
// (model/momentopname.h); Cancel and the emergency close (the close box, the system) put that
// copy back whole, so they take back everything done since the window opened: typing,
// pastes, copies of loads, imports and the generations of the table's own generators. The emergency close asks first (text 4430); No leaves the window open,
// minimised. A window in which nothing was typed, pasted, chosen or clicked closes on
// Cancel and on the emergency close without a question, and so does every window while the
// main window closes them all for a new model (windows/ui/noodsluiting.h).
//
// A table belongs to the model it opened on (Model::Identiteit). Once that model has been
// replaced (a new job, a file read, an example), its OK is refused with text 9110 and the
// table closes; its Cancel and its emergency close put nothing back (the copy belongs to
// the model that is gone), and what is typed into it is not written into the model.
//
// Keys: on the grid Enter ends an open edit and moves on to the next cell (the table's
// checks belong to OK alone, never to a key between two cells); Escape is Cancel, and while
// a cell editor is open it ends the edit only. In the count field and the number choosers
// Enter confirms the number. The window opens with the focus on the grid but no cell
// chosen: keys typed after the key that opened it go into no cell.
//
// The optional parts (each made by its Maak... call in the derived window's constructor):
// the count field with its arrows, insert and delete by number (acting on the number
// confirmed with Enter or chosen from the list), undo and redo of cell edits and pastes,
// the clipboard note, "Gelijk ^" buttons that copy a column's first value down, and the two
// spreadsheet buttons (windows/ui/werkboekknoppen.h), whose workbook OK asks about. Every
// table has the clipboard keys (Ctrl+C copy, Ctrl+X cut, Ctrl+V or Ctrl+P paste, Ctrl+Z undo
// of the paste or cut) and OK, Cancel and Help.
//
// A derived window builds its grid and controls, then calls Afronden() at the end of its
// constructor (scaling, first fill); Toon shows it at its stored position.

#include <QWidget>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/momentopname.h"
#include "numbers/undoredo.h"

class QComboBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;
class QVBoxLayout;
class InvoerDocument;
class Model;
struct Sessie;
class Shell;
class StringGrid;
class WerkboekKnoppen;
struct WerkboekTabel;

class TabelVenster : public QWidget {
  Q_OBJECT
 public:
  ~TabelVenster() override;

  /// The document the window edits, its model and session.
  InvoerDocument& document() const { return *document_; }
  Model& model() const;
  Sessie& sessie() const;

  /// Shows the window as a child of `werkblad` (a top-level window when null) at its stored
  /// position, at least at its size hint but no larger than the workspace (the screen's
  /// available area) where that is lower, and turns its menu item off. Returns the document
  /// window, or null.
  QMdiSubWindow* Toon(QMdiArea* werkblad);

  /// The grid filled from the model (`VulUitModel`): other windows call it after they
  /// changed the model. Edits not yet taken are dropped; the undo list is cleared.
  void VulUitModel();

  /// A change that another part of the table's windows writes straight into the model (the
  /// copy of a bar's or a node's loads): `schrijf` runs, the grid is refilled, and every cell
  /// it changed is one step of the undo list, which keeps the steps before it. Cells typed
  /// and not yet read must have been taken first (CellenLeesbaar).
  void SchrijfAlsEenStap(const std::function<void()>& schrijf);

  void UndoButtonClick();
  void RedoButtonClick();
  /// OK: every edited cell checked, then the table's own checks and effects, then every
  /// table of the model at its count (model/tabellenopmaat.h); the window closes when they
  /// pass.
  void OKClick();
  /// Cancel: the question of the table (text 4230 unless the table restores without one),
  /// then the copy taken at opening put back, and the window closes.
  void AnnulerenClick();
  /// A change made elsewhere (a graphical edit) to what the table shows: the table is ended
  /// as its OK ends it (every edited cell, then its own checks and effects; a refusal is
  /// shown and nothing is written), then `schrijf` writes the model (every table is then
  /// brought to its count, model/tabellenopmaat.h) and the table opens again on it: the copy
  /// for Cancel taken anew, nothing marked as changed, the grid refilled. So Cancel never
  /// takes the change back. False when the table refused.
  bool OKEnHeropen(const std::function<void()>& schrijf);
  /// A generation by the table's own generator: the table's edited cells and its checks as
  /// in OKEnHeropen, then `schrijf` writes the model and the grid is refilled, but the copy
  /// for Cancel stays the one taken when the window opened, and the window counts as
  /// changed: Cancel asks as after typing and takes the generation back with everything
  /// else done since the window opened. False when the table refused.
  bool OKEnGenereer(const std::function<void()>& schrijf);

  /// Tells every open table window but `door` that `door` inserted, removed or merged nodes
  /// or bars through model/nummering.h by `f`: each applies `f` to its copy for Cancel (so
  /// that Cancel puts every value back at its node's or bar's new number) and refills its
  /// grid.
  static void NummeringGewijzigd(const TabelVenster* door, const std::function<void(Model&)>& f);

  /// The open tables but `behalve` whose copy for Cancel holds some of `delen`
  /// (DelenRaken): a change made elsewhere to those parts must end them first, or their
  /// Cancel would take it back.
  static std::vector<TabelVenster*> OpenMetDelen(ModelDeel delen, const TabelVenster* behalve);

  /// OKEnHeropen for several tables at once: each ends with its OK in turn, `schrijf`
  /// writes `m` inside all of them, which is then at its counts, and they open again on it.
  /// A table closed on the way is passed over. False when one refused: nothing is written
  /// then. The table `generatorVan`, when given, is the one whose own generator writes: it
  /// keeps its copy for Cancel (OKEnGenereer), the others take theirs anew.
  static bool OKEnHeropenAlle(Model& m, const std::vector<TabelVenster*>& tabellen,
                              const std::function<void()>& schrijf, TabelVenster* generatorVan = nullptr);
  /// The open tables (also a minimised one), in the order they opened; only those whose
  /// objectName is one of `namen` when it is not empty. A graphical edit or a generation
  /// passes them to OKEnHeropenAlle around its write.
  static std::vector<TabelVenster*> OpenTabelVensters(const std::vector<std::string>& namen = {});

  /// Ends every open table whose objectName is one of `namen` with its OK, before an edit
  /// made elsewhere changes what it shows. False when one of them refused: it stays open
  /// with its message, and the edit must not go on.
  static bool BeeindigMetOK(const std::vector<std::string>& namen);

  /// The parts of the model the window may change, which its Cancel puts back.
  ModelDeel Delen() const { return delen_; }

  /// Some open table has something typed, pasted, chosen or clicked since it opened.
  static bool EenGewijzigd();

  /// The cell was typed into, pasted or restored since the last fill.
  bool IsBewerkt(int kol, int rij) const { return bewerkt_.count({kol, rij}) > 0; }
  const UndoRedoLijst& UndoLijst() const { return undo_; }

  /// Called with false when the window opens and with true when it closes: the main
  /// window's menu item of the table.
  std::function<void(bool aan)> MenuItemAan;
  /// Called by an OK that passed: the menu item's check mark.
  std::function<void()> Ingevoerd;

  bool EmergencyClose = true;

  // Controls (objectName = the member's name). Null when the table has no such part.
  StringGrid* StringGrid1 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // OK
  QPushButton* BitBtn2 = nullptr;  // Cancel
  QPushButton* BitBtn3 = nullptr;  // Help
  QLabel* Label1 = nullptr;        // the count field's label
  QLineEdit* MaskEdit1 = nullptr;  // the count
  QToolButton* SpinButton1Up = nullptr;
  QToolButton* SpinButton1Down = nullptr;
  QLabel* Label3 = nullptr;        // "---->"
  QLabel* Label4 = nullptr;        // "<----"
  QTimer* Timer1 = nullptr;
  QLabel* Label2 = nullptr;        // "Insert ... no."
  QComboBox* ComboBox1 = nullptr;  // insert
  QLabel* Label5 = nullptr;        // "Remove ... no."
  QComboBox* ComboBox2 = nullptr;  // remove
  QPushButton* UndoButton = nullptr;
  QPushButton* RedoButton = nullptr;
  QLabel* Label6 = nullptr;        // the clipboard note
  QToolButton* NaarExcel = nullptr;  // the table to a workbook
  QToolButton* VanExcel = nullptr;   // the workbook back into the table

 protected:
  /// `document` the model the window edits, with its session; `vormNaam` is the section of
  /// the stored position ("Form1"); `delen` the parts of the model the window may change.
  /// Its help topic is the window table's for its form name (its Help button and F1).
  TabelVenster(InvoerDocument& document, Shell& shell, std::string vormNaam, ModelDeel delen, QWidget* parent = nullptr);

  Shell& shell() { return shell_; }
  std::string Tekst(int positie) const;
  /// The column of controls beside the grid, for the derived window's own controls. It
  /// scrolls up and down when the window is lower than the column; OK, Cancel and Help stay
  /// in view below it.
  QVBoxLayout* Paneel() { return paneel_; }

  // ---- optional parts ----------------------------------------------------------------------
  void MaakTelVeld(int labelTekst, int hint, int minimum);
  /// Insert and remove by number; `invoegLabelNaam` is the objectName of the insert label
  /// ("Label2" in most tables).
  void MaakInvoegVerwijder(int invoegLabel, int invoegHint, int verwijderLabel, int verwijderHint,
                           const char* invoegLabelNaam = "Label2");
  /// An editable number chooser that acts on a number confirmed with Enter or chosen from
  /// its list (never on a digit while it is typed): `actie` gets the number.
  void MaakNummerKeuze(QComboBox* box, const std::function<void(int)>& actie);
  /// A chooser's list: the numbers 1 to `tot`, right-aligned in 3 characters.
  static void VulNummerLijst(QComboBox* box, int tot);
  void MaakUndoRedo();
  void MaakKlembordNoot();
  /// The spreadsheet buttons NaarExcel and VanExcel with their hints; an import is an edit
  /// of the table, which its Cancel takes back.
  void MaakWerkboekKnoppen(const WerkboekTabel& tabel, int hintNaar = 4394, int hintVan = 4395);
  /// A "Gelijk ^" button named `naam` that copies the first data row's text of column
  /// `kol` into every following row of that column.
  QPushButton* MaakGelijkKnop(const char* naam, int kol);
  /// Scaling and the first fill. Call last in the constructor.
  void Afronden();

  /// The grid shows case `nieuw` of the table instead of case `oud` (both the table's own
  /// numbering): the undo list of the case left is kept for when it is shown again, its
  /// cells that showed the model's own value taken exactly (ExacteTekst); the list of
  /// `nieuw` is taken up; the grid is refilled. VulUitModel drops the lists of every case.
  void ToonGeval(int oud, int nieuw);
  /// The text that reads back exactly the value cell (kol, rij) showed at the last fill;
  /// "" when the table does not give one (the undo of that cell then reads its shown text).
  virtual std::string ExacteTekst(int /*kol*/, int /*rij*/) const { return {}; }

  /// The number that the count field, insert and delete work on; their lists hold 1 to it.
  void VulKeuzeLijsten();
  /// Writes `n` into the count field.
  void ZetTelVeld(int n);

  // ---- what the derived table does -----------------------------------------------------------
  /// Fills the grid (headings once, row count, every row) from the model.
  virtual void Vullen() = 0;
  /// The grid row of entry (node or bar) 1.
  virtual int EersteDataRij() const { return 1; }
  /// Writes an edited cell into the model when its text is a valid value; false (model
  /// unchanged) otherwise.
  virtual bool SchrijfCel(int kol, int rij, const std::string& tekst) = 0;
  /// Puts back into the model the value the cell showed at the last fill.
  virtual void HerstelCel(int kol, int rij) = 0;
  /// The refusal of an edited cell's text, "" when it can be taken.
  virtual std::string CelFout(int kol, int rij, const std::string& tekst) const = 0;
  /// The stored value behind cell (kol, bron) copied exactly to (kol, doel), for a cell that
  /// shows the stored value ("Gelijk ^", drag).
  virtual void KopieerWaarde(int /*kol*/, int /*bron*/, int /*doel*/) {}
  /// Drag: the stored values of row `bron` copied exactly to row `doel`; by default every
  /// data column through KopieerWaarde.
  virtual void KopieerRij(int bron, int doel);
  /// The table's checks and effects after every edited cell passed. True: the window may
  /// close.
  virtual bool OKUitvoeren() = 0;
  /// Cancel asks text 4230 first.
  virtual bool AnnulerenVraagt() const { return true; }
  /// Count field, insert, delete (tables with those parts).
  virtual int Aantal() const { return 0; }
  virtual void ZetAantal(int /*n*/) {}
  virtual void Invoegen(int /*k*/) {}
  virtual void Verwijderen(int /*k*/) {}
  /// After a workbook import was written into the model, before the grid is refilled.
  virtual void WerkboekIngelezen() {}
  /// What the window does when it closes, in any way (after the copy was put back).
  virtual void BijSluiten() {}
  /// What a confirmed Cancel does after the copy was put back.
  virtual void NaAnnuleren() {}
  /// After OKEnHeropen wrote the model, before the grid is refilled: what the table keeps
  /// beside the model is taken anew.
  virtual void Heropend() {}
  /// The location tag of the error box of the cell edit handler (0: the safety store only).
  virtual int CelFoutLocatie() const { return 0; }

  /// Runs a handler: an exception goes to the safety store and, with `locatie` > 0, to the
  /// error box with that tag.
  void Veilig(const std::function<void()>& f, int locatie = 0);
  /// Asks the open plot windows to repaint.
  void Herteken();
  /// Closes the window without the emergency question.
  void SluitZonderVraag();
  /// Something in the window was typed, pasted, chosen or clicked since it opened: Cancel
  /// and the emergency close ask before they put the copy back.
  bool Gewijzigd() const { return gewijzigd_; }
  void MarkeerGewijzigd() { gewijzigd_ = true; }

  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  /// OK's checks and effects (every edited cell, OKUitvoeren, Ingevoerd): false when refused.
  bool OKControles();
  void CelGetypt(int kol, int rij, const std::string& tekst);
  void ZetCelTekst(int kol, int rij, const std::string& tekst, bool onbewerkt);
  void PasStapToe(const UndoRedoStap& stap, bool terug);
  /// A cut or paste applied and kept as one undo step (or as the paste to take back).
  void NeemBlokStapOp(UndoRedoStap stap);
  void Kopieer();
  void Knip();
  void Plak();
  void HerstelPlak();
  void Sleep(int bron, int doel);
  void KnoppenBijwerken();
  void TelVeldVerlaten();
  /// The model this table opened on has been replaced since.
  bool ModelVervangen() const;
  /// Every control of the window that the user can change marks the window as changed.
  void VolgWijzigingen();

  Shell& shell_;
  InvoerDocument* document_;
  std::string vormNaam_;
  ModelDeel delen_;
  std::unique_ptr<ModelMomentopname> opname_;
  std::uint64_t modelIdentiteit_ = 0;      // the model the table opened on
  WerkboekKnoppen* werkboek_ = nullptr;
  std::set<std::pair<int, int>> bewerkt_;   // (column, row) of cells edited since the last fill
  UndoRedoLijst undo_;
  std::map<int, UndoRedoLijst> undoPerGeval_;  // the undo lists of the cases not shown
  bool metUndo_ = false;
  bool editorOnbewerkt_ = false;           // the open editor's cell showed the stored value
  UndoRedoStap plakOud_;                   // the cells the last paste overwrote
  int telMinimum_ = 1;
  bool invoegVerwijder_ = false;
  bool gewijzigd_ = false;
  bool kopieBlijft_ = false;               // OKEnHeropen keeps the copy for Cancel (a generation)
  QHBoxLayout* hoofd_ = nullptr;
  QScrollArea* kolom_ = nullptr;           // the side column, scrolling when the window is low
  QVBoxLayout* paneel_ = nullptr;          // its controls
  QHBoxLayout* knoppen_ = nullptr;
};
