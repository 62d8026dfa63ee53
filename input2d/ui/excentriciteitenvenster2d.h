#pragma once
// TForm21: the table of the eccentric bar connections of a 2D model. Per bar the offset of
// the bar end from its node in the global X and Y directions, at node I and at node J (the
// node numbers shown beside them, read only). "All eccentricities zero", undo and redo, the
// clipboard keys, row drag and the generator ExcentriciteitenGenerator2D. Offsets are never refused; a cell
// that cannot be read is.

#include <vector>

#include "core/ui/tabelvenster.h"
#include "core/ui/generatorvenster.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;

class ExcentriciteitenGenerator2D;

class ExcentriciteitenVenster2D : public TabelVenster {
  Q_OBJECT
 public:

  explicit ExcentriciteitenVenster2D(Shell& shell, QWidget* parent = nullptr);
  ~ExcentriciteitenVenster2D() override;

  /// "All eccentricities zero".
  void Button1Click();
  /// Opens the generator (an open one is closed first).
  void BitBtn4Click();

  QPushButton* Button1 = nullptr;  // "All eccentricities zero"
  QPushButton* BitBtn4 = nullptr;  // "Generation"
  QLabel* Label7 = nullptr;        // "Eccentricities in relation to GLOBAL axes !!"
  QLabel* Label9 = nullptr;        // "NON compulsory input"
  ExcentriciteitenGenerator2D* Generator = nullptr;

 protected:
  int EersteDataRij() const override { return 2; }
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerRij(int bron, int doel) override;
  bool OKUitvoeren() override { return true; }
  void BijSluiten() override;

 private:
  std::vector<std::vector<double>> vulKopie_;  // the offsets at the last fill
};

/// TForm22: the generator of eccentricities: one offset written into a list of bars.
class ExcentriciteitenGenerator2D : public GeneratorVenster {
  Q_OBJECT
 public:
  ExcentriciteitenGenerator2D(Shell& shell, ExcentriciteitenVenster2D* eigenaar);

  QGroupBox* RadioGroup1 = nullptr;  // the offset
  QButtonGroup* Keuze = nullptr;
  QLabel* Label3 = nullptr;          // the offset with its unit
  QLineEdit* MaskEdit3 = nullptr;    // the value

  /// The offset chosen (0 X at I, 1 Y at I, 2 X at J, 3 Y at J).
  static int KeuzeIndex;

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  void KeuzeGewijzigd();
  ExcentriciteitenVenster2D* eigenaar_;
};
