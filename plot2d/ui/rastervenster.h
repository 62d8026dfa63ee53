#pragma once
// TForm56: "Properties lattice": the extent and steps of the lattice of node input, its
// visibility and the snap size. OK takes only what reads as a number with steps and snap
// size above 0; a refused OK names the row and changes nothing.

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class Shell;
struct VensterDiensten;
class StringGrid;
class QCheckBox;
class QPushButton;

class Document;
class Model;
class Sessie;

class RasterVenster : public QDialog {
  Q_OBJECT
 public:
  /// `diensten` say the plane of an open 3D portal generation (PortaalVlak), whose axes
  /// label the rows.
  static RasterVenster* Open(Document& document, const VensterDiensten& diensten, QWidget* eigenaar, Shell& shell);
  RasterVenster(Document& document, const VensterDiensten& diensten, QWidget* eigenaar, Shell& shell);
  ~RasterVenster() override;
  /// OK: checks every cell, then writes the lattice and the snap size and closes.
  void OKClick();

  /// The text numbers of the six lattice rows (MinX, MaxX, MinY, MaxY, StepX, StepY as
  /// stored) for a portal plane (-1: X and Y).
  static std::array<int, 6> RijTeksten(int portaalVlak);

 private:
  Model& model() const;
  Sessie& sessie() const;
  Document& document_;
  const VensterDiensten& diensten_;
  Shell& shell_;
  std::array<double, 7> waarden_{};      // as shown: MinX, MaxX, MinY, MaxY, StepX, StepY, snap
  std::array<std::string, 7> getoond_;   // the texts shown, to see which cells were edited
  StringGrid* StringGrid1;
  QCheckBox* CheckBox1;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
};
