#pragma once
// TKopieerWilBel3D: copies the arbitrary load of one bar of a space frame (its global flag,
// its ten points and its distance to the shear centre) to a list of bars ("3,4,7-10,2"),
// in the base case and the direction the 3D arbitrary-load table shows at the moment of
// copying. It belongs to that table (WillekeurigeBelastingVenster3D) and goes when the
// table closes; the copy is an edit of the table, one step of its undo list, so the table's
// Undo and Cancel take it back as well. A source bar the model does not have is refused,
// and nothing is copied; a list with no bar to copy to says so; a bar shorter than the
// load's farthest place keeps its own load and is named.

#include "windows/ui/kopieervenster.h"

class WillekeurigeBelastingVenster3D;

class KopieerWillekeurigeBelastingVenster3D : public KopieerVenster {
  Q_OBJECT
 public:
  KopieerWillekeurigeBelastingVenster3D(WillekeurigeBelastingVenster3D& tabel, Shell& shell);

  QLineEdit* Edit2 = nullptr;  // the target list
};
