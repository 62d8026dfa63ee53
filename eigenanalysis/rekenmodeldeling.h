#pragma once
// The division of a frame's analysis model that the frequency and the buckling division
// share: every member in its number of elements, and per member the elements and the inner
// points that the division made.

#include <memory>
#include <vector>

#include "dynamics/eigenfrequenties.h"
#include "solver2d/rekenmodel2d.h"
#include "solver3d/rekenmodel3d.h"

/// `ingevoerd` with member b (1-based) in `delen[b − 1]` equal elements (missing or fewer
/// than 2: one); a member whose warping raises its St-Venant stiffness keeps the member's
/// factor in its elements (their shorter lengths would raise it again). `elementen` and
/// `punten` get per member (index b − 1) its elements and its inner points.
std::shared_ptr<RekenModel3D> DeelRekenModel3D(const RekenModel3D& ingevoerd, const std::vector<int>& delen,
                                               std::vector<std::vector<int>>& elementen,
                                               std::vector<StaafDeling>& punten);
/// The same of a plane frame's analysis model: bar b in `delen[b − 1]` equal elements.
std::shared_ptr<RekenModel2D> DeelRekenModel2D(const RekenModel2D& ingevoerd, const std::vector<int>& delen,
                                               std::vector<std::vector<int>>& elementen,
                                               std::vector<StaafDeling>& punten);
