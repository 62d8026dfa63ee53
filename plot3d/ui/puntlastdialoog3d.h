#pragma once
// TGrafischeInvoer3DPuntlastStaafbelasting: "Input POINT beam load" of the bar clicked in
// the bar-load input of the 3D plot window, in the direction shown: the last point load of
// the bar in that direction, or a new one. OK checks the place (below 0: 384; beyond the
// bar: 385) before anything is written; a new point load is made only then, so Cancel
// leaves the list as it was. "Delete beam load" removes the entry whole.

#include "plot3d/ui/staaflastdialoog3d.h"

class PuntLastDialoog3D : public StaafLastDialoog3D {
  Q_OBJECT
 public:
  static PuntLastDialoog3D* Open(Document& document, GeometrieVenster3D* plot, Shell& shell, int staaf, int richting);
  PuntLastDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell, int staaf, int richting);
  ~PuntLastDialoog3D() override;

  /// The entry edited (index in the list of the case and direction), -1 for a new one.
  int Index() const { return index_; }
  void OKClick();

  QCheckBox* CheckBox2 = nullptr;

 private:
  void VulWaarden() override;
  int index_ = -1;
  GetoondGetal3D getoond_[2];
};
