#pragma once
// TForm21: the table of the eccentric bar connections of a 2D model. Per bar the offset of
// the bar end from its node in the global X and Y directions, at node I and at node J (the
// node numbers shown beside them, read only). "All eccentricities zero", undo and redo, the
// clipboard keys, row drag and the generator ExcentriciteitenGenerator2D. Offsets are never refused; a cell
// that cannot be read is.

#include <vector>

#include "core/ui/tabelvenster.h"

class QLabel;
class QPushButton;
class ExcentriciteitenGenerator2D;

class ExcentriciteitenVenster2D : public TabelVenster {
  Q_OBJECT
 public:

  explicit ExcentriciteitenVenster2D(Shell& shell, QWidget* parent = nullptr);
  ~ExcentriciteitenVenster2D() override;

  /// "All eccentricities zero".
  void AllesNulClick();
  /// Opens the generator (an open one is closed first).
  void GenereerClick();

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
