#pragma once
// TKV2_3D_Exct: the table of the eccentric bar connections of a space frame. Per bar the
// offset of its ends from their nodes along global X, Y and Z, at node I and at node J (the
// node numbers beside them, read only). "All eccentricities zero", undo and redo, the
// clipboard keys, row drag and the generator ExcentriciteitenGenerator3D. Offsets are never refused; a
// cell that cannot be read is. With the multi-modal earthquake calculation switched on, OK
// warns that offsets cannot be used with it.

#include <vector>

#include "core/ui/tabelvenster.h"
#include "core/ui/generatorvenster.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class ExcentriciteitenGenerator3D;

class ExcentriciteitenVenster3D : public TabelVenster {
  Q_OBJECT
 public:

  explicit ExcentriciteitenVenster3D(Shell& shell, QWidget* parent = nullptr);
  ~ExcentriciteitenVenster3D() override;

  /// "All eccentricities zero".
  void Button1Click();
  /// Opens the generator (an open one is closed first).
  void BitBtn3Click();

  QPushButton* Button1 = nullptr;    // "All eccentricities zero"
  QPushButton* Generatie = nullptr;  // objectName "BitBtn3": "Generation" (Help is "BitBtn4" here)
  QLabel* Label1Globaal = nullptr;   // "Eccentricities in relation to GLOBAL axes !!"
  QLabel* Label9 = nullptr;          // "NON compulsory input"
  ExcentriciteitenGenerator3D* Generator = nullptr;

 protected:
  int EersteDataRij() const override { return 2; }
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerRij(int bron, int doel) override;
  bool OKUitvoeren() override;
  void BijSluiten() override;

 private:
  std::vector<std::vector<double>> vulKopie_;  // the offsets at the last fill
};

/// TKV2_3Dgexct: the generator of 3D eccentricities: one offset component written into a
/// list of bars.
class ExcentriciteitenGenerator3D : public GeneratorVenster {
  Q_OBJECT
 public:
  ExcentriciteitenGenerator3D(Shell& shell, ExcentriciteitenVenster3D* eigenaar);

  QGroupBox* RadioGroup1 = nullptr;  // the component
  QButtonGroup* Keuze = nullptr;
  QLabel* Label3 = nullptr;          // the component with its unit
  QLineEdit* MaskEdit3 = nullptr;    // the value

  /// The component chosen: 0 to 2 X, Y, Z at node I, 3 to 5 at node J.
  static int KeuzeIndex;

 protected:
  std::string ControleerWaarden() override;
  bool Genereer(const std::vector<int>& lijst) override;

 private:
  void KeuzeGewijzigd();
  ExcentriciteitenVenster3D* eigenaar_;
};
