#pragma once
// A mode shape of one division of a frame carried over to a finer division of the same
// frame: the start of the Lanczos search on the finer one, whose modes lie near those of
// the coarser.

#include <vector>

#include "dynamics/eigenfrequenties.h"
#include "model/model.h"

/// A shape over every node of the division `oud` of the user's model `m` ([d·(node − 1) +
/// component], global axes; d = `vrijheden`: 3 in the plane, X, Y, φ; 6 in space, X, Y, Z,
/// φX, φY, φZ), carried over to every node of the division `nieuw` (`knopen` nodes): at
/// the user's nodes as it is, at an inner point from the two points of `oud` on either
/// side along the bar, its translations across the bar cubic from their rotations (as a bar's element
/// bends), along it and its rotations linear. Hinges and offsets are not looked at: the
/// shape only starts a search.
std::vector<double> VormOpDeling(const Model& m, const std::vector<StaafDeling>& oud, const std::vector<double>& vorm,
                                 const std::vector<StaafDeling>& nieuw, int knopen, int vrijheden);
