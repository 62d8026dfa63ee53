#pragma once
// TKeuzeTraagheidsmoment: after a calculation of the arbitrary-section calculator in a 2D
// model, which principal moment bends in the frame's plane. OK hands the section on: to the
// open 2D design-list composer (one row appended, message 3734), or else to the open 2D
// generator (message 3735); the other principal moment becomes the second moment out of
// the plane (`KnikEnKip2D.IMomUitvlak`), and an open 2D bar-property window shows "n.a." in
// its width column. `SectieNaarGeneratie` is set when the window opens and cleared by OK;
// the close box leaves it set.

#include <QWidget>

class InvoerDocument;
class QPushButton;
class QRadioButton;
class Shell;
class VeelhoekDoorsnedeVenster;

class TraagheidsmomentKeuzeVenster : public QWidget {
  Q_OBJECT
 public:
  TraagheidsmomentKeuzeVenster(InvoerDocument& document, Shell& shell, VeelhoekDoorsnedeVenster* calculator);
  ~TraagheidsmomentKeuzeVenster() override;

  void OKClick();  ///< BitBtn1

  QRadioButton* RadioButton1 = nullptr;  // I1
  QRadioButton* RadioButton2 = nullptr;  // I2
  QPushButton* BitBtn1 = nullptr;        // OK
  QPushButton* BitBtn2 = nullptr;        // Help

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  InvoerDocument& document_;
  Shell& shell_;
  VeelhoekDoorsnedeVenster* calculator_;
};
