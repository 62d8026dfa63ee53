/*
 * Finds the zero crossings of a sampled line by sorting the samples and interpolating between
 * neighbours of opposite sign.
 */
#include "numerics/tekenwisseling.h"

#include <algorithm>
#include <cmath>

std::vector<double> TekenWisselPlaatsen(std::vector<LijnMonster> s, double tol) {
  std::stable_sort(s.begin(), s.end(), [](const LijnMonster& a, const LijnMonster& b) { return a.x < b.x; });
  double schaal = 0;
  for (const LijnMonster& q : s) schaal = std::max(schaal, std::fabs(q.waarde));
  const double ruis = 1e-9 * schaal;
  std::vector<double> uit;
  for (std::size_t k = 0; k + 1 < s.size(); ++k) {
    const LijnMonster &a = s[k], &b = s[k + 1];
    const bool wissel = (a.waarde > ruis && b.waarde < -ruis) || (a.waarde < -ruis && b.waarde > ruis);
    if (!(b.x > a.x + tol) || !wissel) continue;
    // Samples 3 at x = 0 and -1 at x = 2 give 0 + 2·3 / 4 = 1.5; opposite signs keep the divisor
    // nonzero.
    const double x = a.x + (b.x - a.x) * a.waarde / (a.waarde - b.waarde);
    if (x > a.x + tol && x < b.x - tol) uit.push_back(x);
  }
  return uit;
}
