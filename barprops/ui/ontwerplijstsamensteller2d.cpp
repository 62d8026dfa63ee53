/*
 * Sets the shared composer to 2D by passing false, under its own form name.
 */
#include "barprops/ui/ontwerplijstsamensteller2d.h"

OntwerpLijstSamensteller2D::OntwerpLijstSamensteller2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : OntwerpLijstSamensteller(document, shell, eigenaar, false) {
  setObjectName("TKV2_2DInlezenOntwerp");
}
