#pragma once
// TKV2_3D_Exct: the table of the eccentric bar connections of a space frame. Per bar the
// offset of its ends from their nodes along global X, Y and Z, at node I and at node J (the
// node numbers beside them, read only). "All eccentricities zero", undo and redo, the
// clipboard keys, row drag and the generator ExcentriciteitenGenerator3D. Offsets are never refused; a
// cell that cannot be read is. With the multi-modal earthquake calculation switched on, OK
// warns that offsets cannot be used with it.

#include <vector>

#include "core/ui/tabelvenster.h"

class QLabel;
class QPushButton;
class ExcentriciteitenGenerator3D;

class ExcentriciteitenVenster3D : public TabelVenster {
  Q_OBJECT
 public:

  explicit ExcentriciteitenVenster3D(Shell& shell, QWidget* parent = nullptr);
  ~ExcentriciteitenVenster3D() override;

  /// "All eccentricities zero".
  void AllesNulClick();
  /// Opens the generator (an open one is closed first).
  void GenereerClick();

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
