#pragma once
// TAanvullendKnikElastisch: the data of the elastic (Euler) buckling check of the 2D bars,
// open at most once: per bar the buckling length ratio in the plane or the choice to let
// the program determine it, and, with buckling out of the plane on, the ratio and the
// moment of inertia out of the plane; two grids that scroll together. A ratio of 0 shows
// 0.5 at opening; the model gets it with the rest at an OK that passed.

#include "barprops/ui/gegevensvenster.h"

class GegevensGrid;
class QCheckBox;
class QWidget;
class StringGrid;

class KnikGegevensVenster2D : public GegevensVenster {
  Q_OBJECT
 public:

  KnikGegevensVenster2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~KnikGegevensVenster2D() override;

  StringGrid* StringGrid1 = nullptr;  // in the plane
  StringGrid* StringGrid2 = nullptr;  // out of the plane
  QCheckBox* CheckBox1 = nullptr;     // buckling out of the plane
  GegevensGrid* InVlak() const { return inVlak_; }
  GegevensGrid* UitVlak() const { return uitVlak_; }

 protected:
  bool OKUitvoeren() override;

 private:
  void Vullen();
  void ZetInVlakRij(int staaf);
  void UitHetVlakClick();  // buckling out of the plane on or off (CheckBox1)

  GegevensGrid* inVlak_ = nullptr;
  GegevensGrid* uitVlak_ = nullptr;
  std::vector<QWidget*> uitKnoppen_;
};
