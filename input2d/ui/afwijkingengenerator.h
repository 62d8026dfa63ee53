#pragma once
// TForm88: the deviations of every node in X or Y from a straight line through two points
// (deviation, coordinate), with a picture that explains the choice (data/pictures/afwijkingx,
// afwijkingy: Image1 with Dutch labels, Image2 otherwise) and Help.

#include <QWidget>

#include <array>
#include <functional>

class InvoerDocument;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class Shell;
class StringGrid;
class AfwijkingenVenster;

class AfwijkingenGenerator : public QWidget {
  Q_OBJECT
 public:
  AfwijkingenGenerator(InvoerDocument& document, Shell& shell, AfwijkingenVenster* eigenaar);

  /// Generation: the points read, the deviations written, the window closed.
  void GenereerClick();


  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* Keuze = nullptr;  // 0 X, 1 Y
  StringGrid* StringGrid1 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // Generation
  QPushButton* BitBtn2 = nullptr;  // Close
  QPushButton* BitBtn3 = nullptr;  // Help
  QLabel* Plaatje = nullptr;       // the explanation of the direction chosen (Image1 or Image2)

  std::function<void()> Gesloten;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void KeuzeGewijzigd();
  InvoerDocument& document_;
  Shell& shell_;
  AfwijkingenVenster* eigenaar_;
};
