#pragma once
// TKv2_3DGrafischeInvoerWillekurigeStaafBelasting: "Input arbitrary distributed beam loads"
// of the bar clicked in the bar-load input of the 3D plot window, in the direction shown:
// a polyline of up to ten points (distance from node I, intensity) along the global or the
// local axes. OK checks the points first (no negative distance, none beyond the bar, at
// least two points, rising distances; each refusal its own box) and writes nothing when one
// fails. An empty cell is 0; a cell that is no number is refused naming its column.

#include <array>

#include "plot3d/ui/staaflastdialoog3d.h"

class WillekeurigeLastDialoog3D : public StaafLastDialoog3D {
  Q_OBJECT
 public:
  static WillekeurigeLastDialoog3D* Open(Document& document, GeometrieVenster3D* plot, Shell& shell, int staaf,
                                         int richting);
  WillekeurigeLastDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell, int staaf, int richting);
  ~WillekeurigeLastDialoog3D() override;

  void OKClick();

 private:
  void VulWaarden() override;
  std::array<GetoondGetal3D, 20> getoond_;
};
