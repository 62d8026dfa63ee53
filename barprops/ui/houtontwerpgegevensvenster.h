#pragma once
// TKV2HoutEigenschOntwerp: the timber data of the entries of the 2D design list, open at
// most once: per entry the moment of inertia out of the plane and the torsion moment of
// inertia, for buckling and lateral-torsional buckling out of the plane. The model gets
// them at an OK that passed.

#include "barprops/ui/gegevensvenster.h"

class GegevensGrid;
class StringGrid;

class HoutOntwerpGegevensVenster : public GegevensVenster {
  Q_OBJECT
 public:

  HoutOntwerpGegevensVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~HoutOntwerpGegevensVenster() override;

  StringGrid* StringGrid1 = nullptr;
  GegevensGrid* Traagheden() const { return grid_; }

 protected:
  bool OKUitvoeren() override;

 private:
  GegevensGrid* grid_ = nullptr;
};
