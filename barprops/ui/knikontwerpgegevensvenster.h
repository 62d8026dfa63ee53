#pragma once
// TKV2KnikAanvullendOntwerpoptie: the moment of inertia out of the plane of each entry of
// the 2D design list (element 5 of its properties), for Euler buckling out of the plane;
// open at most once. The model gets the values at an OK that passed.

#include "barprops/ui/gegevensvenster.h"

class GegevensGrid;
class StringGrid;

class KnikOntwerpGegevensVenster : public GegevensVenster {
  Q_OBJECT
 public:

  KnikOntwerpGegevensVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~KnikOntwerpGegevensVenster() override;

  StringGrid* StringGrid1 = nullptr;
  GegevensGrid* Traagheden() const { return grid_; }

 protected:
  bool OKUitvoeren() override;

 private:
  GegevensGrid* grid_ = nullptr;
};
