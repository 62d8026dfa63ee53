#include "barprops/ui/ontwerplijstsamensteller3d.h"

OntwerpLijstSamensteller3D::OntwerpLijstSamensteller3D(Shell& shell, QWidget* eigenaar)
    : OntwerpLijstSamensteller(shell, eigenaar, true) {
  setObjectName("TKV2_3DInlezenOntwerp");
}
