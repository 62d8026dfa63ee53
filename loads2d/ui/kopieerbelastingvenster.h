#pragma once
// TKopieerBelastingen: copies the arbitrary load of one bar (its axes, angle and pairs) to
// a list of bars ("3,4,7-10,2") in the base case the arbitrary-load table shows. It belongs
// to that table (WillekeurigeBelastingVenster2D) and goes when the table closes; the copy is an edit of the table,
// so the table's Cancel takes it back as well. A source bar that the model does not have is
// refused, and nothing is copied.

#include "core/ui/kopieervenster.h"

class WillekeurigeBelastingVenster2D;

class KopieerBelastingVenster : public KopieerVenster {
  Q_OBJECT
 public:
  KopieerBelastingVenster(WillekeurigeBelastingVenster2D& tabel, Shell& shell);

  QLineEdit* Edit1 = nullptr;  // the target list
};
