#pragma once
// TForm57: the node popup of the 2D geometry window, opened by a double click on a node:
// its coordinates, or its removal. OK reads both coordinates strictly (a text that is no
// number is refused with a message naming the row, and nothing changes); a node that a bar
// still uses is not removed (message 522). A removal goes through model/nummering.h, so
// every table follows; a move remakes the disc meshes. Open tables are ended with their OK
// first (the geometry window's SchrijfModel). While a portal or frame is drawn for 3D the
// coordinates carry the names of the plane's axes and the vertical one counts as the
// window's ruler does, upward.

#include <QDialog>

#include <string>

class Shell;
class QCheckBox;
class QLabel;
class QPushButton;
class StringGrid;
class GeometrieVenster2D;

class Document;
class Model;

class KnoopPopup2D : public QDialog {
  Q_OBJECT
 public:
  /// Closes an open one and opens the popup for node `knoop` of `document`.
  static KnoopPopup2D* Open(Document& document, GeometrieVenster2D* venster, Shell& shell, int knoop);
  KnoopPopup2D(Document& document, GeometrieVenster2D* venster, Shell& shell, int knoop);
  ~KnoopPopup2D() override;
  void OKClick();

  QLabel* Label2 = nullptr;          // the node
  StringGrid* StringGrid1 = nullptr;  // (1,1) X, (1,2) Y: the plane's axes (GeometrieVenster2D::TekenAssen)
  QCheckBox* CheckBox1 = nullptr;     // delete the node
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

 private:
  Model& model() const;
  /// A model Y as the window's vertical ruler counts it, and back.
  double Verticaal(double y) const;
  Document& document_;
  GeometrieVenster2D* venster_;
  Shell& shell_;
  int knoop_;
  std::string getoondX_, getoondY_;
  int kopX_ = 1003, kopY_ = 1004;  // the captions of the coordinates
};
