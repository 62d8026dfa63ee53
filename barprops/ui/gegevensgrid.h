#pragma once
// GegevensGrid: one grid of a design-check data window (buckling ratios, timber marks,
// reinforcement beside prestressing, the design-list inertias). The window fills it from
// its working copy of the model; the grid keeps, per text cell, the exact value behind the
// text, so that a cell that was never edited reads back as the stored double and only
// edited cells are parsed. It does what every such grid does: typing (a comma is the
// decimal point), undo and redo of typed and pasted cells, the clipboard keys (Ctrl+C,
// Ctrl+V or Ctrl+P, Ctrl+Z, Ctrl+Y), "Equal ^" of a text column, rows dragged by their
// number, mark cells (a check box on light grey that the window toggles on a mouse press,
// on each click of a double click, or on Space while the cell is current; the cell has no
// editor and the grid's delegate does not toggle it a second time),
// silver text for values not in use, and cells that cannot be selected.
//
// Cells are addressed as the StringGrid addresses them: (column, row) with the heading rows
// and the number column counted.

#include <QObject>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "numbers/undoredo.h"

class QPushButton;
class QWidget;
class Shell;
class StringGrid;

class GegevensGrid : public QObject {
  Q_OBJECT
 public:
  GegevensGrid(StringGrid* grid, Shell& shell, QObject* ouder);

  StringGrid* Grid() const { return grid_; }

  /// Column `kol` holds marks, not text.
  void ZetVinkKolom(int kol);
  bool IsVinkKolom(int kol) const { return vinkKolommen_.count(kol) > 0; }

  /// A text cell that shows the stored value `waarde` as `tekst` (not edited).
  void ZetWaarde(int kol, int rij, double waarde, const std::string& tekst);
  /// A mark cell.
  void ZetVink(int kol, int rij, bool aan);
  /// The cell's text in silver (a value not in use) or black.
  void ZetGrijs(int kol, int rij, bool grijs);
  /// The cell can be selected and (a text cell) edited.
  void ZetKiesbaar(int kol, int rij, bool kiesbaar);
  bool IsKiesbaar(int kol, int rij) const;

  /// Forgets every edit and the undo list (after a fill).
  void Wis();
  bool IsBewerkt(int kol, int rij) const { return bewerkt_.count({kol, rij}) > 0; }
  /// The value of a text cell: an edited cell parsed (false when it is empty or no number),
  /// another cell the stored value.
  bool Lees(int kol, int rij, double& waarde) const;

  void Undo();
  void Redo();
  void ZetUndoKnoppen(QPushButton* undo, QPushButton* redo);
  const UndoRedoLijst& UndoLijst() const { return undo_; }

  /// "Equal ^" of text column `kol`: the first data row into every other data row where the
  /// cell can be selected (`magDoel` may narrow it further).
  void GelijkKolom(int kol, const std::function<bool(int rij)>& magDoel = {});
  /// Copies the text cells `kolommen` of row `bron` into row `doel` (a dragged row).
  void KopieerRij(int bron, int doel, const std::vector<int>& kolommen);

  /// A mark cell was pressed with the mouse or took Space as the current cell (data rows
  /// only, cells that can be chosen).
  std::function<void(int kol, int rij)> VinkGedrukt;
  /// Whether a row may be dragged from or dropped on (both ends are asked); unset: always.
  std::function<bool(int rij)> MagSlepen;
  /// The columns a dragged row copies; empty: every text column.
  std::vector<int> SleepKolommen;
  /// After a paste, an undo or a redo changed cells.
  std::function<void()> Gewijzigd;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  /// Runs VinkGedrukt for a mark cell that can be chosen; false when (kol, rij) is none.
  bool DrukVink(int kol, int rij);
  void ZetTekst(int kol, int rij, const std::string& tekst, bool onbewerkt);
  void PasToe(const UndoRedoStap& stap, bool terug);
  void Kopieer();
  void Plak();
  void Knoppen();
  int EersteRij() const;

  StringGrid* grid_;
  /// The grid's viewport, whose events the filter takes: kept, so that the grid is not asked
  /// for it while it is being destroyed (its viewport still gets events then).
  QWidget* viewport_;
  Shell& shell_;
  std::set<int> vinkKolommen_;
  std::map<std::pair<int, int>, double> waarden_;
  std::set<std::pair<int, int>> bewerkt_;
  std::set<std::pair<int, int>> nietKiesbaar_;
  UndoRedoLijst undo_;
  bool editorOnbewerkt_ = false;
  QPushButton* undoKnop_ = nullptr;
  QPushButton* redoKnop_ = nullptr;
};
