#pragma once
// TAanpassenFormaatSchermen: how windows are scaled to the screen when they are created.
// With automatic adjustment every window keeps its design size; otherwise the user gives a
// percentage of the design size, from 80 to 150, stored as the screen height it stands for
// (SchermHoogteVerhouding). Windows created later follow it; open ones keep their size.

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class Shell;

class VensterFormaatVenster : public QWidget {
  Q_OBJECT
 public:
  /// `shell` must outlive the window.
  explicit VensterFormaatVenster(Shell& shell, QWidget* parent = nullptr);
  ~VensterFormaatVenster() override;

  /// The percentage the window was opened with, or the one last accepted.
  int Percentage = 100;

  QLabel* LabelEffect1;  // "Window formats"
  QCheckBox* CheckBox1;  // automatic adjustments
  QFrame* Panel2;        // the percentage, shown when the adjustment is not automatic
  QLabel* Label1;        // "Percentage to design size ( >= 80 <= 150)"
  QLineEdit* Edit1;
  QCheckBox* CheckBox2;  // to design size
  QPushButton* BitBtn1;  // OK
  QPushButton* BitBtn2;  // Help
  QPushButton* BitBtn3;  // Cancel

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void OKClick();
  Shell& shell_;
};
