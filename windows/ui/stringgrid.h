#pragma once
// StringGrid: the text grid of every input table. A QTableWidget addressed as the tables
// address their grids: Cells(column, row) from 0 with the fixed heading rows and the fixed
// number column counted, RowCount and ColCount in the same terms.
//
// The fixed rows (0, 1 or 2) are shown as the column headings and the fixed column (0 or 1)
// as the row headings, so that they stay in view while the table scrolls; the heading of
// the fixed column sits in the top-left corner. Cells(k, r) with r < FixedRows() or
// k < FixedCols() reads and writes those headings.
//
// A check cell (a user-checkable item) toggles on every left press anywhere in the cell, the
// second press of a double click included.
//
// Typing: a cell editor keeps only the characters of its column's set (a comma becomes the
// decimal point in a number column) and reports every change. The grid also reports the
// clipboard keys (Ctrl+C, Ctrl+X, Ctrl+V or Ctrl+P, Ctrl+Z, Ctrl+Y) while no cell editor is open,
// the choice of a cell, and a row dragged by its number onto another row's number. Ctrl+V in
// an open cell editor with a block of cells on the clipboard (a TAB or a second line) ends
// the edit and is reported as the paste key too, so that the block goes in cell by cell
// (in a grid whose window takes that key). What to
// do with them is the table window's business (windows/ui/tabelvenster.h). These keys,
// Ctrl+A (select all) and F2 (edit the current cell) are the grid's while it has the focus:
// a menu item of the main window with the same key waits.
//
// A cell editor opened by a key (typing, F2, Tab or Return from the cell before) holds the
// cell's text selected, so that typing replaces it as after a click; the editor keeps its
// cursor and selection while the program writes the same text into its cell. Letters
// typed on a cell that cannot be edited go nowhere (no search for a cell by its text).
// Return either moves on to the next cell (ZetEnterNaarVolgendeCel, ending an open edit
// first) or, while no editor is open, is reported (EnterToets).
//
//   StringGrid* g = new StringGrid(this);
//   g->SetFixedRows(1); g->SetColCount(3); g->SetRowCount(n + 1);
//   g->ZetTekens(1, TekensGetalMetSpatie);
//   g->SetCells(1, 0, "X [m]"); g->SetCells(1, 3, " 1.50000E+00");

#include <QString>
#include <QTableWidget>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/klembordtabel.h"

class QLabel;
class QMouseEvent;

class StringGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit StringGrid(QWidget* parent = nullptr);

  int RowCount() const { return rowCount() + vasteRijen_; }
  void SetRowCount(int n);
  int ColCount() const { return columnCount() + vasteKolommen_; }
  void SetColCount(int n);
  int FixedRows() const { return vasteRijen_; }
  /// 0, 1 or 2 heading rows.
  void SetFixedRows(int n);
  int FixedCols() const { return vasteKolommen_; }
  /// 0 or 1 number column.
  void SetFixedCols(int n);

  /// The text of a cell; "" outside the grid.
  QString Cells(int kol, int rij) const;
  /// Writes a cell (no edit is reported); a cell outside the grid is ignored.
  void SetCells(int kol, int rij, const QString& tekst);
  std::string Cel(int kol, int rij) const;
  void ZetCel(int kol, int rij, const std::string& tekst);

  /// The current cell (Col, Row), -1 when none.
  int Col() const;
  int Row() const;
  void ZetHuidigeCel(int kol, int rij);
  /// The selected block of data cells; the current cell alone when nothing is selected.
  TGridRect Selection() const;
  void SetSelection(const TGridRect& s);

  int ColWidth(int kol) const;
  void SetColWidth(int kol, int breedte);

  /// Column `kol` shows values of another table (the node numbers of a bar's row): its
  /// cells cannot be edited, selected, pasted or dropped into, and show on money green.
  void ZetAlleenLezen(int kol);
  bool IsAlleenLezen(int kol) const { return alleenLezen_.count(kol) > 0; }

  /// The characters typing keeps in column `kol` (a set of model/modeltypes.h); empty: all.
  void ZetTekens(int kol, std::string_view tekens);
  std::string Tekens(int kol) const;

  /// Types `tekst` into a data cell as the user would in its editor: filtered by the
  /// column's set, written into the cell, and reported as an edit that opens and closes.
  void Typ(int kol, int rij, const QString& tekst);

  /// The width that shows every column and the row headings without a horizontal scroll
  /// bar, and the height that shows the headings and `rijen` rows.
  QSize VolledigeMaat(int rijen) const;

  /// Closes an open cell editor; its text stays in the cell.
  void SluitEditor();

  /// No current cell and nothing selected: keys typed before the user chooses a cell (a
  /// click, or Tab, an arrow key or Return, which go to the first cell that can be edited)
  /// go into no cell. A window opened by a key calls it, so that the keys typed after that
  /// key stay out of its cells.
  void GeenHuidigeCel();
  /// Return (or Enter) ends an open edit and moves on to the next cell that can be edited:
  /// to the right, then the first such cell of the next row; the last cell stays. No
  /// EnterToets then.
  void ZetEnterNaarVolgendeCel(bool aan) { enterVolgende_ = aan; }
  /// The cell Return moves to from the current cell (from the first data cell when there is
  /// none); the current cell itself at the end of the grid.
  std::pair<int, int> VolgendeCel() const;

  /// Rows can be dragged by their number onto another row's number (RijGesleept).
  void ZetRijSlepen(bool aan) { rijSlepen_ = aan; }
  /// The number cell of data row `rij` on a silver background until the next SetRowCount
  /// or ZetRijNummerNormaal (-1 marks none).
  void MarkeerRijNummer(int rij);
  /// The text colour of a data cell.
  void ZetTekstKleur(int kol, int rij, const QColor& kleur);
  /// Data cells whose text, without blanks and in capitals, equals `tekst` are written in
  /// red (the free letter of the support table); empty: none.
  void ZetRodeTekst(const QString& tekst);
  /// The hint over the number column.
  void ZetNummerHint(const QString& hint);

 signals:
  /// A cell editor opened on data cell (kol, rij) holding `tekst`.
  void EditorGeopend(int kol, int rij, const QString& tekst);
  /// The text in the open editor changed; the cell already holds the filtered text.
  void TekstGetypt(int kol, int rij, const QString& tekst);
  /// The editor of (kol, rij) closed; `voor` the text when it opened, `na` the text now.
  void EditorGesloten(int kol, int rij, const QString& voor, const QString& na);
  void KopieerToets();
  void KnipToets();  ///< Ctrl+X
  void PlakToets();
  void HerstelToets();  ///< Ctrl+Z
  void RedoToets();     ///< Ctrl+Y
  /// Enter while no cell editor is open (the key that ends an edit ends only the edit).
  void EnterToets();
  /// Data row `bron` was dragged by its number onto the number of data row `doel`.
  void RijGesleept(int bron, int doel);
  /// The current cell moved to (kol, rij).
  void CelGekozen(int kol, int rij);

 protected:
  bool event(QEvent* e) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void updateGeometries() override;
  void keyboardSearch(const QString& zoek) override;
  /// Without a current cell the first key that moves (an arrow, Tab, Home) goes to the
  /// first cell that can be edited.
  QModelIndex moveCursor(CursorAction actie, Qt::KeyboardModifiers toetsen) override;

 private:
  friend class StringGridDelegate;
  QTableWidgetItem* Item(int dataRij, int dataKolom);
  /// The enabled check cell under a left-button event; nullptr when none.
  QTableWidgetItem* VinkItem(const QMouseEvent* e) const;
  void WerkKopBij(int dataKolom);
  void WerkHoekBij();
  void EditorTekst(class QLineEdit* editor, int kol, int rij, const QString& tekst);
  /// Return in the open editor: the edit ends and the current cell moves on.
  void EnterInEditor();

  int vasteRijen_ = 1;
  int vasteKolommen_ = 1;
  std::vector<std::vector<QString>> koppen_;   // [data column][heading row]
  std::vector<QString> hoek_;                  // heading rows of the fixed column
  std::map<int, std::string> tekens_;          // [grid column]
  std::set<int> alleenLezen_;                  // grid columns
  QLabel* hoekLabel_ = nullptr;
  bool rijSlepen_ = false;
  int sleepRij_ = -1;                          // grid row whose number is being dragged
  int gemarkeerd_ = -1;
  QString rood_;
  int editorKolom_ = -1, editorRij_ = -1;
  QString editorVoor_;
  bool editorNetGesloten_ = false;  // the key that closed the editor is still on its way
  bool drukVoorLos_ = false;  // a press reached the grid since the last release
  bool enterVolgende_ = false;
};
