#pragma once
// TGrafischeInvoer3DVerdeeldeStaafbelasting: "Input DISTRIBUTED beam loads" of the bar
// clicked in the bar-load input of the 3D plot window: the values at node I and node J in
// the direction shown, and whether they act along the global axes (one flag per bar,
// shared by the three directions). OK stores them as one undo step of the plot window;
// the copy group copies them to, or removes them from, a bar list.

#include "plot3d/ui/staaflastdialoog3d.h"

class VerdeeldeLastDialoog3D : public StaafLastDialoog3D {
  Q_OBJECT
 public:
  static VerdeeldeLastDialoog3D* Open(Document& document, GeometrieVenster3D* plot, Shell& shell, int staaf,
                                      int richting);
  VerdeeldeLastDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell, int staaf, int richting);
  ~VerdeeldeLastDialoog3D() override;

  void OKClick();
  void KopieerClick();
  void VerwijderClick();

  QCheckBox* CheckBox2 = nullptr;

 private:
  void VulWaarden() override;
  bool LeesWaarden(double& qi, double& qj);
  GetoondGetal3D getoond_[2];
};
