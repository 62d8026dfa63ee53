/*
 * Rounds a value with a step chosen from its magnitude.
 */
#include "bardiagrams/afrondenwaarde.h"

#include <cmath>

double AfrondenWaarde(double v) {
  const double a = std::fabs(v);
  const double schaal = a < 0.01 ? 1000.0 : a < 0.1 ? 100.0 : a < 1 ? 10.0 : 1.0;
  // 0.052 becomes 5.2 + 0.49 = 5.69, then 6, so 0.06.
  const double s = v >= 0 ? v * schaal + 0.49 : v * schaal - 0.49;
  if (!(std::fabs(s) < 9223372036854775808.0)) return 0.0;  // 2^63, also NaN
  return std::nearbyint(s) / schaal;
}
