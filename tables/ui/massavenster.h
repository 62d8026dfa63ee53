#pragma once
// TForm41, TForm93: the table of concentrated masses of a plane and of a space frame: per
// node a mass and its mass moments of inertia (one about the axis normal to the plane frame,
// three about the global axes in space), for the natural frequencies. Undo and redo, the
// clipboard keys and row drag. Its OK refuses a cell that cannot be read and a negative mass
// or inertia.

#include <vector>

#include "tables/tweelingtabel.h"
#include "windows/ui/tabelvenster.h"

class Document;
struct MassaKolommen;

class MassaVenster : public TabelVenster {
  Q_OBJECT
 public:
  MassaVenster(Document& document, Dimensie dimensie, Shell& shell, QWidget* parent = nullptr);
  ~MassaVenster() override;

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
  const MassaKolommen& kolommen_;
  std::vector<std::vector<double>> vulKopie_;  // the masses at the last fill
};
