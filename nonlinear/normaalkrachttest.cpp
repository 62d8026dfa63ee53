/*
 * Compares the end values of two successive solves, scaling every change by the largest magnitude
 * in the newest one. The first function gives the verdict, the second the ratio behind it, so
 * their skips and thresholds must stay alike.
 */
#include "nonlinear/normaalkrachttest.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool NormaalkrachtenGeconvergeerd(const std::vector<std::array<double, 2>>& nu,
                                  const std::vector<std::array<double, 2>>& vorig, double criterium,
                                  double drempel) {
  // An empty list keeps this start value and so passes below.
  double grootste = -1e28;
  for (const auto& n : nu) grootste = std::max({grootste, std::fabs(n[0]), std::fabs(n[1])});
  if (grootste < criterium) return true;
  // With largest 200 and criterion 0.01 the tolerance is 2: an end going from 50 to 51.5 passes.
  const double tol = grootste * criterium;
  for (std::size_t b = 0; b < nu.size(); ++b)
    for (int e = 0; e < 2; ++e) {
      if (!(std::fabs(nu[b][e]) > drempel)) continue;
      const double v = b < vorig.size() ? vorig[b][e] : 0.0;
      // Negated so that a NaN in the previous value fails.
      if (!(std::fabs(v - nu[b][e]) < tol)) return false;
    }
  return true;
}

double NormaalkrachtVerandering(const std::vector<std::array<double, 2>>& nu,
                                const std::vector<std::array<double, 2>>& vorig, double criterium, double drempel) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  double grootste = 0, verandering = 0;
  for (const auto& n : nu)
    for (double x : n) {
      // std::max would drop the NaN.
      if (std::isnan(x)) return kNaN;
      grootste = std::max(grootste, std::fabs(x));
    }
  // The zero check prevents 0/0 when the criterion is 0.
  if (grootste < criterium || grootste == 0) return 0;
  for (std::size_t b = 0; b < nu.size(); ++b)
    for (int e = 0; e < 2; ++e) {
      if (!(std::fabs(nu[b][e]) > drempel)) continue;
      const double v = b < vorig.size() ? vorig[b][e] : 0.0;
      const double d = std::fabs(v - nu[b][e]);
      if (std::isnan(d)) return kNaN;
      verandering = std::max(verandering, d);
    }
  return verandering / grootste;
}
