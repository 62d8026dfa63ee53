#pragma once
// TForm41: the table of concentrated masses of a 2D model: per node a mass and its mass
// moment of inertia, for the natural frequencies. Undo and redo, the clipboard keys and row
// drag. Its OK refuses a cell that cannot be read and a negative mass or inertia.

#include <vector>

#include "core/ui/tabelvenster.h"

class MassaVenster2D : public TabelVenster {
  Q_OBJECT
 public:

  explicit MassaVenster2D(Shell& shell, QWidget* parent = nullptr);
  ~MassaVenster2D() override;

  QLabel* Label9 = nullptr;  // "NON compulsory input"

 protected:
  int EersteDataRij() const override { return 2; }
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  bool OKUitvoeren() override;
  void BijSluiten() override;

 private:
  std::vector<std::vector<double>> vulKopie_;  // the masses at the last fill
};
