#pragma once
// One steel section in imperial units for the self-weight tests of every reader:
// A = 14.7 in² and ρ = 0.284 lb/in³ (g = 1: imperial densities are weights) weigh
// 0.284 × 14.7 = 4.1748 lb/in, and 12 times that, 50.0976 lb/ft. A bar of 120 in = 10 ft
// weighs 4.1748 × 120 = 500.976 lb in either unit. Unit number 5 is read as feet.

#include <vector>

#include "numbers/eenheden.h"

namespace kvtest {

struct ImperiaalEigenGewicht {
  TEenheden e;
  double inch;  ///< the model's length unit [in]
  double q;     ///< the weight per length unit [lb/L]
  /// The area in the model's units [L²].
  double A() const { return 14.7 / (inch * inch); }
};

inline constexpr double kDichtheidImperiaal = 0.284;  // lb/in³
inline constexpr double kGewicht120Inch = 500.976;     // lb
inline constexpr ImperiaalEigenGewicht kImperialeEigenGewichten[] = {
    {{0, 1}, 1, 4.1748}, {{0, 2}, 12, 50.0976}, {{0, 5}, 12, 50.0976}};

/// One bar's self weight per length in each unit system: steel, 7850 kg/m³ × 0.01 m² ×
/// 9.81 m/s² = 770.085 N/m in the four SI pairs, then the imperial section above.
struct EigenGewichtGeval {
  const char* naam;
  TEenheden e;
  double A, rho, g, q;  ///< area [L²], density, gravity, weight per length [F/L]
};
inline std::vector<EigenGewichtGeval> EigenGewichtGevallen() {
  std::vector<EigenGewichtGeval> r = {
      {"kN, m", {1, 1}, 0.01, 7850, 9.81, 0.770085},
      {"kN, mm", {1, 2}, 1e4, 7850, 9.81, 7.70085e-4},
      {"N, m", {1, 3}, 0.01, 7850, 9.81, 770.085},
      {"N, mm", {1, 4}, 1e4, 7850, 9.81, 0.770085},
  };
  for (const ImperiaalEigenGewicht& i : kImperialeEigenGewichten)
    r.push_back({"imperial", i.e, i.A(), kDichtheidImperiaal, 1.0, i.q});
  return r;
}

}  // namespace kvtest
