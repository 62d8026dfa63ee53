#pragma once
// TForm111: one load value picked by a double click in the load plots of the 3D plot
// window: a nodal force or moment ("Change of the nodal forces"), a point load on a bar or
// a distributed load at one end of a bar ("Change of beam load"). The dialog shows what
// the value is with its unit, the node or bar, global or local direction, and the value
// from the model (not from the plot's hint); OK stores a typed value, refused with a
// message naming the field when it cannot be read.

#include "plot3d/grafischelasten3d.h"
#include "plot3d/ui/klikdialoog3d.h"

class LastWaardeVenster3D : public KlikDialoog3D {
  Q_OBJECT
 public:
  /// Closes an open dialog and opens one for value index `nummer` of `soort` in base case
  /// `geval` and direction `richting` (0 X, 1 Y, 2 Z; the bar loads).
  static LastWaardeVenster3D* Open(Document& document, GeometrieVenster3D* plot, Shell& shell, WaardeSoort3D soort,
                                   int nummer, int geval, int richting);
  LastWaardeVenster3D(Document& document, GeometrieVenster3D* plot, Shell& shell, WaardeSoort3D soort, int nummer,
                      int geval, int richting);
  ~LastWaardeVenster3D() override;

  const WaardeDoel3D& Doel() const { return doel_; }
  /// OK: the value stored and the dialog closed.
  void OKClick();

  QLineEdit* Edit1 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *LabelEffect1 = nullptr;

 private:
  WaardeDoel3D doel_;
  int geval_;
  GetoondGetal3D getoond_;
};
