/*
 * Turns control positions into a plot scale: with multiplier 1, position 30 gives 2, while
 * position 0 gives 0 and so becomes 0.04.
 */
#include "plot3d/amplitudeschaal3d.h"

#include <algorithm>
#include <cmath>

double AmplitudeSchaal3D::Stap(int positie) {
  if (++teller == 6) {
    teller = 0;
    vermenigvuldiger *= positie > vorigePositie ? 2.0 : 0.5;
  }
  double s = (1 - (15 - positie) / 15.0) * vermenigvuldiger;
  if (!(s > 0)) s = 0.04;
  vorigePositie = positie;
  return s;
}

double ModeSchaalVoorstel3D(double knoopDiagonaal, bool knikvormen) {
  if (knikvormen) return 1.0;
  return std::max(1.0, std::nearbyint(0.05 * knoopDiagonaal));
}
