#pragma once
// TForm93: the table of concentrated masses of a space frame, for the natural frequencies:
// per node a mass and its mass moments of inertia about the global X, Y and Z axes. Undo
// and redo, the clipboard keys and row drag. Its OK refuses a cell that cannot be read and
// a negative value. Here OK is BitBtn2 and Cancel BitBtn1.

#include <vector>

#include "core/ui/tabelvenster.h"

class MassaVenster3D : public TabelVenster {
  Q_OBJECT
 public:

  explicit MassaVenster3D(Shell& shell, QWidget* parent = nullptr);
  ~MassaVenster3D() override;

  QLabel* Label9 = nullptr;  // "NON compulsory input"

 protected:
  int EersteDataRij() const override { return 2; }
  void Vullen() override;
  bool SchrijfCel(int kol, int rij, const std::string& tekst) override;
  void HerstelCel(int kol, int rij) override;
  std::string CelFout(int kol, int rij, const std::string& tekst) const override;
  void KopieerWaarde(int kol, int bron, int doel) override;
  bool OKUitvoeren() override;

 private:
  std::vector<std::vector<double>> vulKopie_;  // the masses at the last fill
};
