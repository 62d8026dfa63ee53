#pragma once
// The data of the elastic (Euler) buckling check, each window open at most once:
// - KnikGegevensVenster2D (2D): per bar the buckling length ratio in the plane or the
//   choice to let the program determine it, and, with buckling out of the plane on, the
//   ratio and the moment of inertia out of the plane; two grids that scroll together.
// - KnikGegevensVenster3D (3D): per bar the ratios about the local Y and Z axes, and
//   the choice between a classic check per bar and the eigenvalue analysis of the whole.
// - KnikOntwerpGegevensVenster (2D design list): per entry the moment of inertia out of
//   the plane.
// A ratio of 0 shows 0.5 at opening; the model gets it with the rest at an OK that passed.

#include "barprops/ui/gegevensvenster.h"

class GegevensGrid;
class QCheckBox;
class QLabel;
class QWidget;
class StringGrid;

class KnikGegevensVenster2D : public GegevensVenster {
  Q_OBJECT
 public:

  KnikGegevensVenster2D(Shell& shell, QWidget* eigenaar);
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
  void CheckBox1Click();

  GegevensGrid* inVlak_ = nullptr;
  GegevensGrid* uitVlak_ = nullptr;
  std::vector<QWidget*> uitKnoppen_;
};

class KnikGegevensVenster3D : public GegevensVenster {
  Q_OBJECT
 public:

  KnikGegevensVenster3D(Shell& shell, QWidget* eigenaar);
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
  void CheckBox1Click();

  GegevensGrid* grid_ = nullptr;
  std::vector<QWidget*> knoppen_;
  bool geactiveerd_ = false;
};

class KnikOntwerpGegevensVenster : public GegevensVenster {
  Q_OBJECT
 public:

  KnikOntwerpGegevensVenster(Shell& shell, QWidget* eigenaar);
  ~KnikOntwerpGegevensVenster() override;

  StringGrid* StringGrid1 = nullptr;
  GegevensGrid* Traagheden() const { return grid_; }

 protected:
  bool OKUitvoeren() override;

 private:
  GegevensGrid* grid_ = nullptr;
};
