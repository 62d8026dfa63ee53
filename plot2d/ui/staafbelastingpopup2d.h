#pragma once
// TForm62 .. TForm67: the member-load popups of the graphical input in the 2D loads window
// (distributed, block, triangular, point, moment and temperature loads; objectName by
// kind). A click on a bar opens the popup of the chosen kind: one tab per load of that kind
// on the bar in the shown base case and a tab "Add" (the temperature popup: the bar's first
// temperature load, or a new one). OK adds, replaces or deletes that one load; the
// distributed and temperature popups also copy the load to a list of bars or remove that
// kind's loads from them, and stay open.
//
// A value that is no number (a comma is the decimal point) or a place outside the bar is
// refused with a message and the popup stays open; nothing is written then. Every write
// first ends an open table of the kind with its OK and is recorded for undo. A change of the
// shown case rebuilds the popup for that case.

#include <QWidget>

#include <string>
#include <vector>

#include "loads2d/staafbelastinglijst.h"

class BelastingInvoer2D;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;

class Document;
class Model;

class StaafBelastingPopup2D : public QWidget {
  Q_OBJECT
 public:
  StaafBelastingPopup2D(Document& document, BelastingInvoer2D& invoer, StaafLastSoort2D soort, int staaf);
  ~StaafBelastingPopup2D() override;

  /// Shows the popup at its stored place (at its size hint at least), on top.
  void Toon();
  /// Tabs and values anew from the shown case (after a change of case or of the loads).
  void Herbouw();
  /// A tab chosen: its load (or zeros for "Add") in the grid.
  void TabKlik(int tab);
  void OKClick();
  void KopieerClick();
  void VerwijderClick();

  StaafLastSoort2D Soort() const { return soort_; }
  int Staaf() const { return staaf_; }
  /// The list position of each load tab (the "Add" tab not counted).
  const std::vector<int>& Posities() const { return posities_; }

  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
  QTabBar* TabSet1 = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;  // delete
  QCheckBox* CheckBox2 = nullptr;  // global axes
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
  QPushButton *BitBtn4 = nullptr, *BitBtn5 = nullptr;  // copy to and remove from bars
  QLineEdit* MaskEdit1 = nullptr;                       // the list of bars

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Model& model() const;
  Document& document_;
  std::string T(int n) const;
  /// The grid's values; false (after the refusal was shown) when one is no number.
  bool LeesWaarden(std::vector<double>& w);
  void ToonWaarden(const std::vector<double>& w);
  /// The position OK acts on: the selected load tab's, 0 for "Add".
  int Positie() const;
  void Weiger(const std::string& tekst);

  BelastingInvoer2D& invoer_;
  StaafLastSoort2D soort_;
  int staaf_;
  int geval_ = 1;
  double lengte_ = 0;
  std::vector<int> posities_;
  std::vector<std::string> labels_;
};
