/*
 * Snaps a picked distance to a step along the bar, and maps the record's two flags to one type and
 * back. Halverwege outranks the relative flag on reading.
 */
#include "draw3d/snapstaaf.h"

#include <algorithm>
#include <cmath>

SnapSoort SnapSoortVan(const SnapStaafType& s) {
  if (s.Halverwege) return SnapSoort::Halverwege;
  return s.AardsnapGrRelatiefStaaf ? SnapSoort::Relatief : SnapSoort::Absoluut;
}

void ZetSnapSoort(SnapStaafType& s, SnapSoort soort) {
  s.AardsnapGrRelatiefStaaf = soort != SnapSoort::Absoluut;
  s.Halverwege = soort == SnapSoort::Halverwege;
}

SnapWeigering ControleerSnapStaaf(const SnapStaafType& s) {
  switch (SnapSoortVan(s)) {
    case SnapSoort::Relatief:
      return s.SnapGrootte > 0 && s.SnapGrootte < 1 ? SnapWeigering::Geen : SnapWeigering::Relatief;
    case SnapSoort::Absoluut:
      return s.SnapGrootte > 0 ? SnapWeigering::Geen : SnapWeigering::Absoluut;
    default:
      return SnapWeigering::Geen;
  }
}

double SnapOpStaaf(const SnapStaafType& s, double afstand, double lengte) {
  if (!s.Ingeschakeld || !(s.SnapGrootte > 0) || !(lengte > 0)) return afstand;
  if (s.Halverwege) return lengte / 2;
  const double stap = s.AardsnapGrRelatiefStaaf ? s.SnapGrootte * lengte : s.SnapGrootte;
  // Size 0.25 on length 6 gives step 1.5: 4.0 becomes 3 steps, 4.5. Step 4 would turn 6 into 8,
  // which the clamp returns to 6.
  return std::clamp(std::nearbyint(afstand / stap) * stap, 0.0, lengte);
}
