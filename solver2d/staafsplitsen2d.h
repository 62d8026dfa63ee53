#pragma once
// Splitting a 2D bar in two at a point on it (`SplitsStaaf2D`), as the coupling of the disc
// meshes to the frame does in the calculation's copy of the model: one node and one bar
// are appended, the split bar keeps its number and ends at the new node, the new bar runs
// from the new node to the old node J. The structure does not change: the two parts keep
// the bar's own end connections and offsets at the bar's own ends and are rigidly joined
// at the new node, the bar data are copied (a tapered bar's heights interpolated), and
// every bar load of every base case is moved to, divided with or repeated on the new bar
// so that it loads the same places.
//
// Units: the model's L and F.

class Model;

/// Splits bar `index` + 1 at distance `a` [L] from its node I, measured along the line
/// between its end points (offsets included when the model has them), 0 < a < L. Does
/// nothing when `index` is no bar index or the bar has no length. The loads are
/// redistributed only in a static calculation without influence lines (otherwise they
/// are not the calculation's).
void SplitsStaaf2D(Model& m, int index, double a);
