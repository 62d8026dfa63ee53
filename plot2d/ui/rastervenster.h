#pragma once
// TForm56: "Properties lattice": the extent and steps of the lattice of node input, its
// visibility and the snap size. OK takes only what reads as a number with steps and snap
// size above 0; a refused OK names the row and changes nothing.

#include <QDialog>

#include <array>
#include <string>

class Shell;
class StringGrid;
class QCheckBox;
class QPushButton;

class RasterVenster : public QDialog {
  Q_OBJECT
 public:
  static RasterVenster* Open(QWidget* eigenaar, Shell& shell);
  RasterVenster(QWidget* eigenaar, Shell& shell);
  ~RasterVenster() override;
  /// OK: checks every cell, then writes the lattice and the snap size and closes.
  void OKClick();

 private:
  Shell& shell_;
  std::array<double, 7> waarden_{};      // as shown: MinX, MaxX, MinY, MaxY, StepX, StepY, snap
  std::array<std::string, 7> getoond_;   // the texts shown, to see which cells were edited
  StringGrid* StringGrid1;
  QCheckBox* CheckBox1;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
};
