#pragma once
// TKV2_2DInlezenOntwerp: the 2D design-list composer, opened by the "Library" button of
// the design-option page of the 2D bar-property window. Sections from a steel library
// (bending about the strong or the weak axis) or typed, marked and copied into the design
// list from "From list number" on (barprops/ui/ontwerplijstsamensteller.h).

#include "barprops/ui/ontwerplijstsamensteller.h"

class OntwerpLijstSamensteller2D : public OntwerpLijstSamensteller {
  Q_OBJECT
 public:
  OntwerpLijstSamensteller2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar);
};
