#pragma once
// One steel section in imperial units for the self-weight tests of every reader:
// A = 14.7 in² and ρ = 0.284 lb/in³ (g = 1: imperial densities are weights) weigh
// 0.284 × 14.7 = 4.1748 lb/in, and 12 times that, 50.0976 lb/ft. A bar of 120 in = 10 ft
// weighs 4.1748 × 120 = 500.976 lb in either unit. Unit number 5 is read as feet.

#include "core/eenheden.h"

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

}  // namespace kvtest
