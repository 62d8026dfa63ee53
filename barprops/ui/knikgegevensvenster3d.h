#pragma once
// TKV2KnikAanvullendElastisch3D: the data of the elastic (Euler) buckling check of the 3D
// bars, open at most once: per bar the buckling length ratios about the local Y and Z
// axes, and the choice between a classic check per bar and the eigenvalue analysis of the
// whole. A ratio of 0 shows 0.5 at opening; the model gets it with the rest at an OK that
// passed.

#include "barprops/ui/gegevensvenster.h"

class GegevensGrid;
class QCheckBox;
class QLabel;
class QWidget;
class StringGrid;

class KnikGegevensVenster3D : public GegevensVenster {
  Q_OBJECT
 public:

  KnikGegevensVenster3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
  ~KnikGegevensVenster3D() override;

  StringGrid* StringGrid1 = nullptr;
  QWidget* Panel1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;  // determine with eigenvalues
  QLabel* Label1 = nullptr;        // the method in use
  GegevensGrid* Ratios() const { return grid_; }

 protected:
  bool OKUitvoeren() override;
  void showEvent(QShowEvent* e) override;

 private:
  void Vullen();
  void EigenwaardenClick();  // the eigenvalue method on or off (CheckBox1)

  GegevensGrid* grid_ = nullptr;
  std::vector<QWidget*> knoppen_;
  bool geactiveerd_ = false;
};
