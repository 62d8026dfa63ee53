#pragma once
// TForm87: the settings of a geometric non-linear calculation: initial deviations on or
// off and the deviation of every node in X and Y (and Z in 3D). "Plot deviations" shows
// the model with the deviations added, drawn from a copy (the model's coordinates never
// change); AfwijkingenGenerator generates deviations along a straight line (2D). Cancel puts back what
// the window changed, the switch too.

#include <array>
#include <functional>

#include "core/ui/tabelvenster.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class AfwijkingenGenerator;

class AfwijkingenVenster : public TabelVenster {
  Q_OBJECT
 public:

  explicit AfwijkingenVenster(Shell& shell, QWidget* parent = nullptr);
  ~AfwijkingenVenster() override;

  void CheckBox1Click();
  /// Opens the generator (an open one is closed first).
  void BitBtn3Click();
  /// Plot deviations.
  void BitBtn4Click();

  QCheckBox* CheckBox1 = nullptr;  // "Initial deviations"
  QPushButton* BitBtn3Gen = nullptr;  // "Generation"
  QPushButton* BitBtn4 = nullptr;  // "Plot deviations"
  AfwijkingenGenerator* Generator = nullptr;

 protected:
  int EersteDataRij() const override { return 2; }
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  bool OKUitvoeren() override { return true; }
  bool AnnulerenVraagt() const override { return false; }
  void BijSluiten() override;

 private:
  void ZetZichtbaar();
  std::vector<std::vector<double>> vulKopie_;
};

/// TForm88: the deviations of every node in X or Y from a straight line through two points
/// (deviation, coordinate).
class AfwijkingenGenerator : public QWidget {
  Q_OBJECT
 public:
  AfwijkingenGenerator(Shell& shell, AfwijkingenVenster* eigenaar);

  /// Generation: the points read, the deviations written, the window closed.
  void BitBtn1Click();

  /// The two points (deviation 1, coordinate 1, deviation 2, coordinate 2), kept for the
  /// program run.
  static std::array<double, 4> Punten;

  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* Keuze = nullptr;  // 0 X, 1 Y
  StringGrid* StringGrid1 = nullptr;
  QPushButton* BitBtn1 = nullptr;  // Generation
  QPushButton* BitBtn2 = nullptr;  // Close

  std::function<void()> Gesloten;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void KeuzeGewijzigd();
  Shell& shell_;
  AfwijkingenVenster* eigenaar_;
};
