/*
 * Sets the shared composer to 3D by passing true, under its own form name.
 */
#include "barprops/ui/ontwerplijstsamensteller3d.h"

OntwerpLijstSamensteller3D::OntwerpLijstSamensteller3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : OntwerpLijstSamensteller(document, shell, eigenaar, true) {
  setObjectName("TKV2_3DInlezenOntwerp");
}
