#pragma once
// TKV2_SchijfEigenschappen: the material properties of the discs of a 2D model, per disc
// thickness, E, Poisson's ratio and density, and plane stress or plane strain for all. OK
// checks every disc (a cell that is no number, thickness or E not above 0, Poisson's ratio
// outside 0 … < 0.5, a negative density) and only then writes the table into the model;
// Cancel writes nothing. The plane stress choice takes effect at once.

#include <QWidget>

#include <vector>

#include "model/modelschijven.h"

class InvoerDocument;
class QGroupBox;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class Shell;
class StringGrid;

class SchijfEigenschappenVenster : public QWidget {
  Q_OBJECT
 public:

  SchijfEigenschappenVenster(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~SchijfEigenschappenVenster() override;
  QMdiSubWindow* Toon(QMdiArea* werkblad);

  /// OK: every cell read and every disc checked, then the properties written and the
  /// window closed; the first refusal leaves the window open and writes nothing.
  void OKClick();
  /// Cancel: the properties of every disc put back as the window found them.
  void AnnulerenClick();

  StringGrid* StringGrid1 = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* Vlakspanning = nullptr;
  QRadioButton* Vlakvervorming = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  InvoerDocument& document_;
  Shell& shell_;
  std::vector<TypeSchijfEigenschappen> vorig_;  // `SchijfEigenschappenVorig`
};
