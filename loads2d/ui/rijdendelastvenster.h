#pragma once
// TKv2MobieleLast: the moving loads. A train of point loads runs over the ticked bars;
// Generation appends one base case per position (loads2d/mobielelast.h). The window takes
// a snapshot of the model when it opens: a new generation starts again from it (it
// replaces the cases of an earlier one), Cancel restores it, Close keeps the cases.

#include <QWidget>

#include <functional>

#include "loads2d/mobielelast.h"
#include "model/model.h"

class InvoerDocument;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Shell;
class StringGrid;
struct VensterDiensten;

class RijdendeLastVenster : public QWidget {
  Q_OBJECT
 public:
  /// The bar of a chosen row is marked in the plot of the model's dimension: in 2D in the
  /// geometry window, in 3D in the 3D plot window (the service MarkeerStaaf3D of `diensten`).
  RijdendeLastVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                      QWidget* parent = nullptr);
  ~RijdendeLastVenster() override;

  void GeneratieClick();  ///< BitBtn1
  void AnnulerenClick();  ///< BitBtn2: after a generation asks 4078; restores the snapshot
  void SluitenClick();    ///< BitBtn4: the generated cases stay
  void AantalGewijzigd();  ///< MaskEdit3 left: the number of point loads (at most 10)

  bool Gegenereerd() const { return gegenereerd_; }

  StringGrid* StringGrid1 = nullptr;  // the bars
  StringGrid* StringGrid2 = nullptr;  // the train
  QLineEdit* MaskEdit1 = nullptr;     // 2D angle
  QLineEdit* MaskEdit3 = nullptr;     // number of point loads
  QCheckBox* CheckBox1 = nullptr;     // run on over connected bars
  QGroupBox* Panel1 = nullptr;        // 2D angle
  QGroupBox* Panel2 = nullptr;        // 3D direction (RadioGroup1)
  QRadioButton* Richting[3] = {};
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;  // Help
  QPushButton* BitBtn4 = nullptr;

 private:
  MobieleLastInvoer LeesInvoer() const;
  void VulTrein(int aantal);
  void Tel();
  std::string T(int n) const;

  /// Takes the cases of the last generation out again (`HerstelMobieleLast`); false, with
  /// the refusal shown, when one cannot go.
  bool HerstelMobieleLast();

  InvoerDocument& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
  int gelezen_ = 0;   // the base cases at opening: the generated ones follow them
  int gemaakt_ = 0;   // the cases the last generation made
  bool drieD_ = false;
  bool gegenereerd_ = false;
  MobieleLastInvoer invoer_;
};
