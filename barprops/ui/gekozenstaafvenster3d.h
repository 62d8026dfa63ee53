#pragma once
// TForm112: the properties of one bar picked in the 3D plot. It shows the bar's number,
// description and end nodes, lets the user edit its density, E-modulus and Poisson's ratio
// and its area, torsion and bending inertias and Beta, store them (OK), copy them with the
// bar's other 3D property data to a list of bars, or delete the bar (barprops/kopieerstaaf.h).
// It stays on top of the other windows; at most one exists.
//
// The 3D plot opens it through OpenStaafVenster3D with the picked bar's number.

#include <QWidget>
#include "windows/ui/invoerdocument.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class Shell;
class StringGrid;

class GekozenStaafVenster3D : public QWidget {
  Q_OBJECT
 public:

  /// The window of bar `staaf` (from 1).
  GekozenStaafVenster3D(InvoerDocument& document, Shell& shell, int staaf, QWidget* parent = nullptr);
  ~GekozenStaafVenster3D() override;

  int Staaf() const { return staaf_; }

  void OKClick();       ///< OK: store (or delete the bar) and close
  void KopieerClick();  ///< copy to the bars of the list

  QTabWidget* TabbedNotebook1 = nullptr;
  StringGrid* StringGrid1 = nullptr;  // density, E, Poisson
  StringGrid* StringGrid2 = nullptr;  // A, Ixx, Iyy, Izz, Beta
  QLabel* Label6 = nullptr;           // bar number
  QLabel* Label3 = nullptr;           // description
  QLineEdit* MaskEdit8 = nullptr;     // start node
  QLineEdit* MaskEdit9 = nullptr;     // end node
  QCheckBox* CheckBox1 = nullptr;     // delete the bar
  QLineEdit* MaskEdit1 = nullptr;     // target list of the copy
  QPushButton* BitBtn1 = nullptr;     // OK
  QPushButton* BitBtn2 = nullptr;     // Cancel
  QPushButton* BitBtn4 = nullptr;     // copy

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool Opslaan();
  std::string Tekst(int n) const;

  InvoerDocument& document_;
  Shell& shell_;
  Model& model() const { return document_.model(); }
  int staaf_;
};

/// Opens the one-bar window for bar `staaf` (from 1) of the 3D model, replacing an open
/// one; a number outside the bars opens nothing. `ouder` is the window it stays above.
GekozenStaafVenster3D* OpenStaafVenster3D(InvoerDocument& document, Shell& shell, int staaf, QWidget* ouder = nullptr);
