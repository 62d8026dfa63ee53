#include "barprops/ui/ontwerplijstsamensteller2d.h"

OntwerpLijstSamensteller2D::OntwerpLijstSamensteller2D(Shell& shell, QWidget* eigenaar)
    : OntwerpLijstSamensteller(shell, eigenaar, false) {
  setObjectName("TKV2_2DInlezenOntwerp");
}
