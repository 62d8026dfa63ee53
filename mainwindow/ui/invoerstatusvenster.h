#pragma once
// TForm74: the input status window. It shows how many load cases, combinations, nodes,
// bars, prescribed displacements, hinges, spring and eccentric connections (and, by the
// calculation kind, spring-supported nodes and bars, tyings, influence lines or masses) the
// model holds, and per kind of load how many loads each base load case carries: a click on
// a "CLICK" cell lists them beside the grid. The window only reads the model
// (mainwindow/invoerstatus.h). At most one is open: opening it again closes the open one.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "mainwindow/invoerstatus.h"

class QLabel;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class InvoerDocument;
class Shell;
class StringGrid;

class InvoerStatusVenster : public QWidget {
  Q_OBJECT
 public:
  InvoerStatusVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~InvoerStatusVenster() override;

  /// Closes an open status window and opens a new one in `werkblad` (a top-level window
  /// when null).
  static InvoerStatusVenster* Open(InvoerDocument& document, QMdiArea* werkblad, Shell& shell);
  /// The open window, or null.
  static InvoerStatusVenster* Instantie();

  /// The listing of a load row of this window (LastLijst; a test may make it fail).
  std::function<std::vector<std::string>(const Model&, int rij, int taalOffset)> Lijst = LastLijst;

  /// What a click on the value cell of grid row `rij` does: rows 8 to 15 list their load
  /// kind in the memo (and show it); an exception stores the safety copy and shows the
  /// error box ending in the kind's location number, (65) node loads to (72) temperature.
  void LastRijGekozen(int rij);

  StatusIndeling Indeling() const { return indeling_; }
  QSize sizeHint() const override;

  StringGrid* StringGrid1;
  QPlainTextEdit* Memo1;
  QLabel* Label1;
  QPushButton* BitBtn1;

 private:
  InvoerDocument& document_;
  Shell& shell_;
  StatusIndeling indeling_;
};
