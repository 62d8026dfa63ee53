#pragma once
// A closed-form value both dimensions' deflection tests check against: the deflection of a
// simply supported beam under a load given by its ordinates.

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace kvtest {

/// A simply supported beam of length `L` and stiffness `EI`, the deflection at `x` in the
/// direction of a load given by its ordinates (place, value), linear between them and 0
/// outside: ∫ q(ξ)·G(x, ξ) dξ with G the deflection under a unit force at ξ (beam tables:
/// ξ·(L − x)·(L² − ξ² − (L − x)²)/(6 EI L) for ξ ≤ x, its mirror beyond), by three-point
/// Gauss on the pieces between x and the ordinates, where q is linear and G cubic: exact.
inline double VrijOpgelegdOnderLast(const std::vector<std::pair<double, double>>& last, double L, double EI,
                                    double x) {
  auto G = [&](double xi) {
    if (xi <= x) return xi * (L - x) * (L * L - xi * xi - (L - x) * (L - x)) / (6 * EI * L);
    return (L - xi) * x * (L * L - (L - xi) * (L - xi) - x * x) / (6 * EI * L);
  };
  double v = 0;
  for (std::size_t k = 0; k + 1 < last.size(); ++k) {
    const auto [a, qa] = last[k];
    const auto [b, qb] = last[k + 1];
    auto qv = [&](double xi) { return qa + (qb - qa) * (xi - a) / (b - a); };
    std::vector<double> grenzen = {a};
    if (x > a && x < b) grenzen.push_back(x);
    grenzen.push_back(b);
    for (std::size_t j = 0; j + 1 < grenzen.size(); ++j) {
      const double m = (grenzen[j] + grenzen[j + 1]) / 2, h = (grenzen[j + 1] - grenzen[j]) / 2;
      const double t = h * std::sqrt(0.6);
      v += h * (5 * qv(m - t) * G(m - t) + 8 * qv(m) * G(m) + 5 * qv(m + t) * G(m + t)) / 9;
    }
  }
  return v;
}

}  // namespace kvtest
