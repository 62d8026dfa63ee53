#pragma once
// TForm61: the node-load popup of the graphical input in the 2D loads window. A click on a
// node marks it for the chosen direction (in the window, never in the model); the double
// click opens this popup for that node, direction and base case. It sets or deletes the
// value of that one component and copies it to, or removes it from, a list of nodes, in the
// model, after an open node-load table was ended with its OK; every change is recorded for
// undo. A value that is no number (a comma is the decimal point) is refused and the popup
// stays open. A change of the shown case rebuilds it for that case.

#include <QWidget>

#include <string>

class BelastingInvoer2D;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Document;
class Model;

class KnoopBelastingPopup2D : public QWidget {
  Q_OBJECT
 public:
  KnoopBelastingPopup2D(Document& document, BelastingInvoer2D& invoer, int knoop, int geval, int richting);
  ~KnoopBelastingPopup2D() override;

  void Toon();
  /// The value of the shown case (after a change of case).
  void Herbouw();
  void OKClick();
  void KopieerClick();
  void VerwijderClick();

  int Knoop() const { return knoop_; }
  int Richting() const { return richting_; }

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label5 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;  // the value
  QLineEdit* MaskEdit2 = nullptr;  // the list of nodes
  QCheckBox* CheckBox1 = nullptr;  // delete
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Model& model() const;
  Document& document_;
  std::string T(int n) const;
  bool LeesWaarde(double& w);
  bool LeesLijst(std::vector<int>& knopen);
  void Weiger(const std::string& tekst);

  BelastingInvoer2D& invoer_;
  int knoop_, geval_, richting_;
};
