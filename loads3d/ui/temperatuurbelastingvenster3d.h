#pragma once
// TKv2_3DTempBel: the temperature loads on the bars of a 3D model, per base load case: per
// bar the mean temperature change, the gradients about the local Y and Z axes and the
// expansion coefficient (in 1E-5 per degree; a coefficient not given shows, and becomes,
// 1.0). Every typed value goes into the model at once; Cancel and the emergency close
// give back every case as it was at opening. OK sets whether temperature loads are present
// from the temperatures and gradients (the coefficients do not count). The copy dialog
// (BitBtn24, tables/ui/kopieerbelastingvenster.h) copies one bar's four values to other
// bars, as an edit of this table.

#include <array>
#include <functional>

#include "loads3d/ui/lasttabel3d.h"
#include "tables/ui/kopieerbelastingvenster.h"

class InvoerDocument;
class QLabel;
class QPushButton;

class TemperatuurBelastingVenster3D : public LastTabel3D, public StaafKopieTabel {
  Q_OBJECT
 public:

  TemperatuurBelastingVenster3D(InvoerDocument& document, Shell& shell, QWidget* parent = nullptr);
  ~TemperatuurBelastingVenster3D() override;

  std::array<QPushButton*, 4> GelijkKnoppen{};  // Button22, Button1, Button2, Button3
  QLabel* Label1 = nullptr;                      // the local axes
  QPushButton* BitBtn24 = nullptr;               // the copy dialog

  int KopieerStaafBelasting(int geval, int van, const std::vector<int>& naar) override;

 protected:
  void Vullen() override;
  bool IsWaardeKolom(int kol) const override { return kol >= 1 && kol <= 4; }
  double Waarde(int kol, int rij) const override;
  void ZetWaarde(int kol, int rij, double w) override;
  std::string WaardeTekst(int kol, double w) const override;
  bool OKUitvoeren() override;
};
