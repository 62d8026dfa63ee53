#pragma once
// TForm58: "Snap size": the snap size of graphical input alone. OK takes a number above 0;
// anything else is refused with a message and changes nothing.

#include <QDialog>

#include <string>

class Shell;
class QLineEdit;
class QPushButton;

class Document;
class Model;

class SnapVenster : public QDialog {
  Q_OBJECT
 public:
  static SnapVenster* Open(Document& document, QWidget* eigenaar, Shell& shell);
  SnapVenster(Document& document, QWidget* eigenaar, Shell& shell);
  ~SnapVenster() override;
  /// OK: takes a snap size above 0 and closes; anything else is refused with a message.
  void OKClick();

 private:
  Model& model() const;
  Document& document_;
  Shell& shell_;
  std::string getoond_;
  QLineEdit* MaskEdit1;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
};
