#pragma once
// TForm90: the arbitrary-load popup of the graphical input in the 2D loads window. A click
// on a bar with the arbitrary kind chosen opens it for that bar and the shown base case: up
// to ten points of place and value, one angle, the axes flag. OK checks the points (a place
// outside the bar, one point only, places that do not rise, a value that is no number) and
// refuses with a message while the popup stays open; else it writes the bar's load (all
// points 0 removes it), after an open arbitrary-load table was ended with its OK, and
// records the change for undo. A change of the shown case rebuilds it for that case.

#include <QWidget>

#include <string>

class BelastingInvoer2D;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class Document;
class Model;

class WillekeurigeBelastingPopup2D : public QWidget {
  Q_OBJECT
 public:
  WillekeurigeBelastingPopup2D(Document& document, BelastingInvoer2D& invoer, int staaf);
  ~WillekeurigeBelastingPopup2D() override;

  void Toon();
  /// The values of the shown case in the grid.
  void Herbouw();
  void OKClick();
  /// "Delete load": the grid and the angle 0; the model changes with OK.
  void WisClick();

  int Staaf() const { return staaf_; }

  QTableWidget* StringGrid1 = nullptr;  // rows 2 .. 11: points 1 .. 10
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;
  QCheckBox* CheckBox2 = nullptr;  // global axes
  QPushButton* Button1 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Model& model() const;
  Document& document_;
  std::string T(int n) const;
  void CelGewijzigd(QTableWidgetItem* cel);
  void Weiger(const std::string& tekst);

  BelastingInvoer2D& invoer_;
  int staaf_;
  double lengte_ = 0;
};
