#pragma once
// TForm84: the definition of the 2D influence lines. The lines (StringGrid1: bar and place
// from its node I, with the bar's length and begin node beside them), the load train
// (StringGrid2: place and value of each point load), the sections per bar, the walking
// direction, and reading and writing the train as an ".IVL" file. The window edits a
// working copy; OK checks it (texts 1320 to 1326, 1331 in that order) and writes it into the
// model of its document in one step; Cancel drops it. Closing by the title bar asks first (text 4430).
// Ctrl+Z and Ctrl+Y in a grid undo and redo its cell edits.

#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "influencelines/invloedslijninvoer.h"
#include "numbers/undoredo.h"

class InvoerDocument;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QToolButton;
class Shell;
class StringGrid;

class InvloedslijnenVenster : public QWidget {
  Q_OBJECT
 public:

  InvloedslijnenVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~InvloedslijnenVenster() override;

  /// Shows the window as a child of `werkblad` (a top-level window when null) at its stored
  /// position and turns its menu item off.
  QMdiSubWindow* Toon(QMdiArea* werkblad);

  /// OK: checks the working copy and writes it into the model in one step; closes.
  void OKClick();
  /// Cancel: drops the working copy and closes without a question.
  void AnnulerenClick();
  /// Reads the load train from a chosen ".IVL" file (LeesTrein).
  void LastStelselInlezenClick();
  /// Writes the load train to a chosen ".IVL" file (SchrijfTrein).
  void LastStelselSchrijvenClick();
  /// The line count (MaskEdit1) and the point-load count (MaskEdit2) taken from their
  /// fields: above 50 (10) the field returns to the limit with text 1321 (1331).
  void AantalLijnenExit();
  void AantalLastenExit();
  /// Undo and redo of the cell edits in the influence lines (StringGrid1) and in the
  /// point loads of the train (StringGrid2).
  void UndoButtonClick();
  void RedoButtonClick();
  void UndoLastenClick();
  void RedoLastenClick();

  /// Reads the train from `pad` into the window (the extension test first): a refused file
  /// changes nothing and is named in an error box. False when nothing was read.
  bool LeesTrein(const std::string& pad);
  /// Writes the window's train to `pad` (the extension test first); a failure is shown.
  bool SchrijfTrein(const std::string& pad);

  /// The file chooser of this window's BitBtn4 (false) and BitBtn5 (true), over the
  /// window; "" when the user cancelled. The file dialog; tests set their own.
  std::function<std::string(QWidget* venster, bool opslaan)> KiesBestand;

  /// Called with false when the window opens and with true when it closes: the menu item.
  std::function<void(bool aan)> MenuItemAan;
  /// Called by an OK that passed: the menu item's check mark.
  std::function<void()> Ingevoerd;

  bool EmergencyClose = true;

  StringGrid* StringGrid1 = nullptr;  // influence lines
  StringGrid* StringGrid2 = nullptr;  // point loads of the train
  QLineEdit* MaskEdit1 = nullptr;     // number of influence lines
  QLineEdit* MaskEdit2 = nullptr;     // number of point loads
  QLineEdit* MaskEdit3 = nullptr;     // sections per bar
  QToolButton* SpinButton1Up = nullptr;
  QToolButton* SpinButton1Down = nullptr;
  QToolButton* SpinButton2Up = nullptr;
  QToolButton* SpinButton2Down = nullptr;
  QCheckBox* CheckBox1 = nullptr;     // the train also walks against the bar axis
  QLabel* Label10 = nullptr;          // the number of bars
  QLabel* Label14 = nullptr;          // the direction of the unit load and the signs
  QLabel* Label3 = nullptr;           // "---->" before the number of influence lines, blinking
  QLabel* Label4 = nullptr;           // "<----" after it
  QPushButton* UndoButton = nullptr;
  QPushButton* RedoButton = nullptr;
  QPushButton* UndoButton1 = nullptr;
  QPushButton* RedoButton1 = nullptr;
  QPushButton* BitBtn1 = nullptr;     // OK
  QPushButton* BitBtn2 = nullptr;     // Cancel
  QPushButton* BitBtn3 = nullptr;     // Help
  QPushButton* BitBtn4 = nullptr;     // read the train
  QPushButton* BitBtn5 = nullptr;     // write the train

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // The steps of the constructor, in their order.
  QWidget* MaakLijnen();
  QWidget* MaakTrein();
  QHBoxLayout* MaakOnder();
  void Verbind();
  void VulLijnen();
  void VulTrein();
  void ZetAantalLijnen(int n);
  void ZetAantalLasten(int n);
  /// A cell of either grid was edited: the working copy follows when its text reads.
  void CelBewerkt(StringGrid* g, int kol, int rij, const std::string& tekst);
  void VulStaafGegevens(int rij);
  /// The refusal of a cell that could not be read, "" when all were read.
  std::string OnleesbareCel() const;
  void ToonFout(const std::string& tekst);
  /// Ctrl+C and Ctrl+V in a grid: the selected block to the clipboard, the clipboard's
  /// cells from the selection's top left (one undo step).
  void Kopieer(StringGrid* g);
  void Plak(StringGrid* g);
  /// The text of a stored value in a cell, remembered so that reading it back gives the
  /// value itself; and the reading of a cell's text.
  std::string Bekend(StringGrid* g, int kol, int rij, double waarde);
  bool LeesCel(StringGrid* g, int kol, int rij, const std::string& tekst, double& x) const;

  InvoerDocument& document_;
  Shell& shell_;
  InvloedslijnInvoer in_;
  std::set<std::pair<int, int>> fout1_, fout2_;  // unreadable cells (column, row)
  UndoRedoLijst undo1_, undo2_;
  /// (grid 1 or 2, column, row, text) → the double the text stands for.
  std::map<std::tuple<int, int, int, std::string>, double> bekend_;
  /// The last block copied from this window: its text and the doubles behind its cells
  /// (column, row within the block).
  struct Klembord {
    std::string tekst;
    std::map<std::pair<int, int>, double> waarden;
  } klembord_;
};
