#pragma once
// TGrafischeInvoer3DTempStaafbelasting: "Input of TEMPERATURE beam loads" of the bar
// clicked in the bar-load input of the 3D plot window (any direction shown; the values act
// along the local bar axes): the mean temperature, the two gradients and the expansion
// coefficient. A bar without a temperature load shows coefficient 1, written only by OK.
// A coefficient 0 is refused (3224) with nothing stored. The copy group copies the four
// values to, or removes them from, a bar list.

#include <array>

#include "plot3d/ui/staaflastdialoog3d.h"

class TemperatuurLastDialoog3D : public StaafLastDialoog3D {
  Q_OBJECT
 public:
  static TemperatuurLastDialoog3D* Open(Document& document, GeometrieVenster3D* plot, Shell& shell, int staaf);
  TemperatuurLastDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell, int staaf);
  ~TemperatuurLastDialoog3D() override;

  void OKClick();
  void KopieerClick();
  void VerwijderClick();

  QLabel* LabelEffect1 = nullptr;

 private:
  void VulWaarden() override;
  bool LeesWaarden(std::array<double, 4>& t);
  std::array<GetoondGetal3D, 4> getoond_;
};
