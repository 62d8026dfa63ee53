#pragma once
// TForm91: the angle of a roll support placed by a click in the 2D geometry window, in
// degrees (the model keeps radians), or the removal of that roll support. OK reads the
// angle strictly: a text that is no number is refused with a message and changes nothing.
// The change is a support step of the geometry window's undo; Cancel leaves the roll
// support as the click made it.

#include <QDialog>

class Shell;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class GeometrieVenster2D;

class Document;
class Model;

class RolHoekVenster2D : public QDialog {
  Q_OBJECT
 public:
  /// Closes an open one and opens the dialog for node `knoop` of `document`.
  static RolHoekVenster2D* Open(Document& document, GeometrieVenster2D* venster, Shell& shell, int knoop);
  RolHoekVenster2D(Document& document, GeometrieVenster2D* venster, Shell& shell, int knoop);
  ~RolHoekVenster2D() override;
  void OKClick();

  QLabel* Label3 = nullptr;     // the node
  QLineEdit* Edit1 = nullptr;   // the angle [degrees]
  QCheckBox* CheckBox1 = nullptr;  // remove the roll support
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

 private:
  Model& model() const;
  Document& document_;
  GeometrieVenster2D* venster_;
  Shell& shell_;
  int knoop_;
};
