#pragma once
// TConversieDXF_Kalvoran: the scale factor for a drawing imported without a unit. It opens
// modal right after the import, so the factor applies to the imported geometry only. OK
// multiplies every coordinate (Z too in 3D) by the factor and says so (3718); a factor
// that is not greater than 0, an empty field or a text that is no number is refused (3717),
// and so is a factor that would carry a coordinate beyond the size the input checks allow
// (9648 to 9654, the coordinate named); the window stays. Cancel changes nothing.

#include <QDialog>

#include <functional>

class Model;
class Shell;
class QLabel;
class QLineEdit;
class QPushButton;

class DxfSchaalVenster : public QDialog {
  Q_OBJECT
 public:
  /// `m`: the model whose nodes OK scales; `naSchalen`: run after a scaling (the main
  /// window redraws the geometry plot), may be empty.
  DxfSchaalVenster(Model& m, Shell& shell, std::function<void()> naSchalen, QWidget* parent = nullptr);
  ~DxfSchaalVenster() override;

  /// OK: the factor read, the coordinates multiplied, the window closed; a refused factor
  /// keeps it open.
  void BitBtn1Click();

  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

 private:
  Model& m_;
  Shell& shell_;
  std::function<void()> naSchalen_;
};
