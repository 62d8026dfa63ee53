#pragma once
// TKopieerKnoopBelastingen: copies the three loads of one node to a list of nodes
// ("3,4,7-10,2") in the base case the node-load table shows. It belongs to the table and
// goes when the table closes; the copy is part of the table's edits, so the table's Cancel
// takes it back as well.

#include "core/ui/kopieervenster.h"

class KnoopBelastingVenster2D;

class KopieerKnoopBelastingVenster : public KopieerVenster {
  Q_OBJECT
 public:
  KopieerKnoopBelastingVenster(KnoopBelastingVenster2D& tabel, Shell& shell);
  ~KopieerKnoopBelastingVenster() override;

  QLineEdit* Edit2 = nullptr;  // the target list

 private:
  KnoopBelastingVenster2D& tabel_;
};
