#pragma once
// The convergence test of the second-order iteration on the normal forces, shared by the
// 2D and 3D iterations.

#include <array>
#include <vector>

/// The normal forces `nu` [member − 1][end] (tension positive) of the last solve against
/// those of the solve before, `vorig`: converged when the largest |N| is below
/// `criterium` (the break-off error), or when every end whose |N| exceeds `drempel` moved
/// by less than `criterium` × the largest |N|. A `drempel` below 0 tests every end.
/// The 3D iteration tests its torsion and end moments the same way, each on its own.
bool NormaalkrachtenGeconvergeerd(const std::vector<std::array<double, 2>>& nu,
                                  const std::vector<std::array<double, 2>>& vorig, double criterium,
                                  double drempel);

/// The largest relative change that NormaalkrachtenGeconvergeerd weighs, for the report:
/// over the ends whose |N| exceeds `drempel`, |vorig − nu| divided by the largest |N|;
/// 0 when the largest |N| lies below `criterium` (the test passes on that alone). The test
/// passes when this lies below `criterium`.
double NormaalkrachtVerandering(const std::vector<std::array<double, 2>>& nu,
                                const std::vector<std::array<double, 2>>& vorig, double criterium, double drempel);
