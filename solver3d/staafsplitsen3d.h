#pragma once
// Splitting a 3D bar in two: at a distance along it (`SplitsStaaf3D`), at an existing node
// that lies on it (`SplitsStaafInKnoop3D`), or at the crossing with another bar
// (`SplitsStaafInPunt3D`). The 3D plot window, the bar division and the crossing check
// split through here.
//
// The structure does not change: the split bar keeps its number, its node I and the hinge
// code and offset of its node-I end and ends rigidly at the split node; the new bar (the
// last bar) runs from there to the old node J and takes the old node-J hinge code and
// offset. A new node is added to every per-node table free in all six directions. Every
// property row is copied, bedding goes with both parts, and every bar load of every base
// case is divided, moved or repeated so that it loads the same places: distributed loads
// divided at the split, shear-centre distances and temperatures repeated, point loads
// beyond the split moved, arbitrary loads cut at the split.
//
// Units: the model's L and F. Bars and nodes are numbered from 1 except where a parameter
// says `index` (0-based).

#include "geometry/kruisendestaven.h"

class Model;
class Shell;

/// Splits bar `index` + 1 at distance `a` [L] from its node I along the line between its
/// end points (offsets included when the model has them). Refused (false, nothing
/// changed) when `index` is no bar with both nodes in the model, the bar has no length, or
/// `a` does not lie strictly between 0 and the bar's length.
bool SplitsStaaf3D(Model& m, int index, double a);

/// Splits bar `staaf` at the existing node `knoop`, which lies on it; the loads are divided
/// at the node's projection. Refused (false) when the node is one of the bar's own nodes
/// or its projection lies outside the bar.
bool SplitsStaafInKnoop3D(Model& m, int staaf, int knoop);

/// Connects bar `staaf` and bar `kruisend` at their crossing (x, y, z): `staaf` is split at
/// the point, then `kruisend` at the new node, so that both end there. Returns the new
/// node's number, 0 when the split was refused.
int SplitsStaafInPunt3D(Model& m, int staaf, int kruisend, double x, double y, double z);

/// The crossing check of the 3D model (geometry/kruisendestaven.h): crossing bars are both
/// split at their crossing, a resting end node splits the bar it rests on.
SnijUitkomst ControleSnijden3D(Model& m, const SnijVraag& vraag, Shell& shell);
