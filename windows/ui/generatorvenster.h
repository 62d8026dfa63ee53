#pragma once
// GeneratorVenster: what the generator windows of the input tables share. A small window
// that stays on top of its table window and belongs to it: a list of bar or node numbers
// ("3,4,7-10,2", read by LeesGeneratieInvoer or LeesGeneratieInvoerKnopen), the value
// fields of the derived generator, and the buttons Generation (BitBtn1), Close (BitBtn2)
// and Help (BitBtn3). A refused list or value writes nothing; a generation that wrote
// refreshes the table and says so.
//
// The derived window adds its fields to Velden() and implements Genereer; Gesloten is
// called when it closes (the table enables its Generation button again). A generator of a
// range of bars (a first and a last bar, perhaps a start position) calls ZonderLijst and
// reads its own fields.

#include <QBoxLayout>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/generatieuitkomst.h"
#include "model/momentopname.h"
#include "windows/ui/veldrijen.h"

class InvoerDocument;
class Model;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Shell;
struct Sessie;
class TabelVenster;

class GeneratorVenster : public QWidget {
  Q_OBJECT
 public:

  ~GeneratorVenster() override;

  /// Shows the window at its stored position, on top of its owner; without a stored
  /// position beside its owner, on the screen.
  void Toon();

  /// Generation: the list read, then Genereer.
  void GenereerClick();

  /// Called when the window closes.
  std::function<void()> Gesloten;

  /// The owner table showed another case (or direction) or was filled anew: the window
  /// shows what it will write to.
  virtual void TabelGewijzigd() {}

  QLabel* Label1 = nullptr;        // the list's label
  QLineEdit* MaskEdit1 = nullptr;  // the list of numbers
  QLabel* Label23 = nullptr;       // the example of a list
  QLabel* Label6 = nullptr;        // "Number of beams:" / "Number of nodes:"
  QLabel* Label7 = nullptr;        // the count
  QPushButton* BitBtn1 = nullptr;  // Generation
  QPushButton* BitBtn2 = nullptr;  // Close
  QPushButton* BitBtn3 = nullptr;  // Help

 protected:
  /// `vormNaam` is the section of the stored position; `knopen` says whether the list holds
  /// node numbers (else bar numbers); `lijstLabel` and `voorbeeld` the texts of the list's
  /// label and example, `aantalLabel` of the count's label. Its help topic is the window
  /// table's for its form name (its Help button and F1).
  GeneratorVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar, std::string vormNaam, bool knopen,
                   int lijstLabel, int voorbeeld, int aantalLabel);

  Shell& shell() { return shell_; }
  /// The model the window generates into and its session (those of its document).
  InvoerDocument& document() const { return document_; }
  Model& model() const;
  Sessie& sessie() const;
  std::string Tekst(int positie) const;
  /// The grid of the value fields, below the list.
  QGridLayout* Velden() { return velden_; }
  /// The row of a value field: line edit `naam` starting at `begin`, its caption text `tekst`
  /// followed by `achter` (a unit), the caption named `bijschrift`. Genereer reads the field;
  /// the row writes nothing.
  static VeldRij Waardeveld(std::string naam, int tekst, const std::string& begin = {}, std::string achter = {},
                            std::string bijschrift = {});
  /// The row of a group of radio buttons `naam` titled `tekst`, one button per text of
  /// `teksten`, named `knopNaam`1, `knopNaam`2, …, button `begin` checked. The group's
  /// buttons have the ids 0, 1, … (VeldRijen::Keuze(naam, 0)->group()).
  static VeldRij Keuzerij(const char* naam, int tekst, std::vector<int> teksten, const char* knopNaam, int begin = 0);
  /// While typing, `veld` keeps only the characters of `tekens`.
  void Filter(QLineEdit* veld, std::string_view tekens);
  /// The largest number the list may hold (the bar or node count).
  int Hoogste() const;
  /// The list field shows 1 to the count (the count label too).
  void ZetVolleLijst();

  /// The confirmation of a generation: text `tekst` and how many bars or nodes got values.
  void MeldGegenereerd(int tekst, int aantal);
  /// The notice that no bar or node got values (nothing was generated).
  void MeldNietsGegenereerd();
  /// After a generation into table `tabel` (null when not open) that gave `aantal` bars or
  /// nodes values: the table's grid takes the focus, and the confirmation with text `tekst`
  /// follows, or the notice that nothing was generated. True when something was.
  bool MeldGeneratieInTabel(TabelVenster* tabel, int tekst, int aantal);
  /// The confirmation of a load generator: text `tekst` and how many loads it wrote.
  void MeldLastenGegenereerd(int tekst, int aantal);

  /// A generator of a range of bars (a first and a last bar, and perhaps a start
  /// position) instead of a list: MaskEdit1 is the derived window's first field, with
  /// `label` as Label1's text, no example and no filter while typing (the derived window
  /// reads it strictly); Genereer is called with an empty list once ControleerWaarden
  /// passed.
  void ZonderLijst(const std::string& label);

  /// A generation that changes what table `tabel` (null when not open) shows: `genereer` runs
  /// first on a copy of the model, and its refusals are shown (nothing written); then the
  /// table is ended with its OK (a refusal there stops it, nothing written), and so is every
  /// other open table whose copy for Cancel holds a part of `geschreven` (what the generation
  /// writes besides the table's own data); `genereer` writes the model and those tables
  /// open again on it. The table's own Cancel takes the generation back (it keeps the copy
  /// taken when it opened) when it puts back every part the generation writes; otherwise
  /// it opens again on the generation as the others do. False when nothing was written; `aantal` is how many nodes, bars or
  /// rows were made. `eerst`, when given, ends the open windows that are no tables before
  /// all that (with their OK, the tables and the writing inside, then opens them again);
  /// it returns false when one of them refused.
  using EindigOmheen = std::function<bool(const std::function<void()>& schrijf)>;
  bool GenereerInTabel(TabelVenster* tabel, const std::function<GeneratieUitkomst(Model&)>& genereer, int& aantal,
                       ModelDeel geschreven = ModelDeel{}, const EindigOmheen& eerst = {});
  /// Every refusal of `fouten` as an error box (the warning sound first when on).
  void ToonWeigeringen(const std::vector<std::string>& fouten);

  /// Checks the values before the list is read: a refusal ("" when they can be taken) is
  /// shown as an error and nothing is written.
  virtual std::string ControleerWaarden() { return {}; }
  /// Writes the values into the model for every number of `lijst` (from 1). Returns false
  /// when it wrote nothing (it then showed why).
  virtual bool Genereer(const std::vector<int>& lijst) = 0;

  void closeEvent(QCloseEvent* e) override;
  /// Enter in a field presses Generation (the window is no dialog).
  void keyPressEvent(QKeyEvent* e) override;

 private:
  InvoerDocument& document_;
  Shell& shell_;
  std::string vormNaam_;
  bool knopen_;
  bool metLijst_ = true;
  QMetaObject::Connection lijstFilter_;
  QGridLayout* velden_ = nullptr;
};

/// The Generation button (BitBtn4, text 429) of a table window, added to `paneel`: a click
/// closes the generator it opened before and opens a new one through `open` (which shows
/// it); the button is disabled while that generator exists.
QPushButton* MaakGeneratieKnop(QWidget* tabel, QBoxLayout* paneel, const std::function<QWidget*()>& open);
