#pragma once
// TKV2_3DInlezenOntwerp: the 3D design-list composer, opened by the "Library" button of
// the design-option page of the 3D bar-property window. Sections from a steel library or
// typed, marked and copied into the design list from "From list number" on; a copy marks
// every bar as adjustable (barprops/ui/ontwerplijstsamensteller.h).

#include "barprops/ui/ontwerplijstsamensteller.h"

class OntwerpLijstSamensteller3D : public OntwerpLijstSamensteller {
  Q_OBJECT
 public:
  OntwerpLijstSamensteller3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
};
