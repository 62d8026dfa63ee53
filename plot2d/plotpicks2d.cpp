#include "plot2d/plotpicks2d.h"

#include <algorithm>
#include <cmath>

#include "core/model.h"
#include "core/staafgeometrie.h"

int PakKnoop2D(const Model& m, double XC, double YC, double snap) {
  int gevonden = 0;
  for (int i = 1; i <= m.AantalKnopen && i <= static_cast<int>(m.KnoopCoordinaten.size()); ++i) {
    const auto& k = m.KnoopCoordinaten[i - 1];
    if (k.size() < 2) continue;
    if (std::hypot(XC - k[0], YC - k[1]) <= snap) gevonden = i;  // the last hit wins
  }
  return gevonden;
}

namespace {

bool TussenPick(double v, double a, double b) {
  // Between a and b in either order, with a tolerance of the rounding of the foot.
  const double tol = 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
  return v >= std::min(a, b) - tol && v <= std::max(a, b) + tol;
}

}  // namespace

int PakStaaf2D(const Model& m, double XC, double YC, double snap) {
  for (int s = 1; s <= m.AantalStaven; ++s) {
    int ni = 0, nj = 0;
    double XI = 0, YI = 0, XJ = 0, YJ = 0;
    StaafEindCoordinaten2D(m, s, ni, nj, XI, YI, XJ, YJ);
    if (ni == 0 || nj == 0) continue;
    // The foot of the perpendicular from the mouse point on the bar's line; a vertical bar
    // and a horizontal bar take the exact foot.
    double xp = 0, yp = 0;
    if (XJ == XI && YJ == YI) {
      xp = XI, yp = YI;
    } else if (XJ == XI) {
      xp = XI, yp = YC;
    } else if (YJ == YI) {
      xp = XC, yp = YI;
    } else {
      const double a = (YJ - YI) / (XJ - XI);
      const double b = YI - a * XI;
      const double c = XC / a + YC;
      xp = (c - b) / (a + 1 / a);
      yp = a * xp + b;
    }
    const double d = std::hypot(XC - xp, YC - yp);
    if (d <= snap && TussenPick(xp, XI, XJ) && TussenPick(yp, YI, YJ)) return s;  // the first hit wins
  }
  return 0;
}
