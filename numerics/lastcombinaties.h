#pragma once
// The load combinations of a model as member lists for the linear system: the one reader
// of the combination tables that the 2D and 3D solvers share.

#include <vector>

#include "numerics/lineairstelsel.h"

class Model;

/// The members of every combination 1 … AantalCombinaties, in their order: (base case,
/// 0-based; factor). A member that names no base case of the model is left out; a table
/// shorter than the counts reads as empty.
std::vector<CombinatieLeden> LastCombinaties(const Model& m);
