#pragma once
// The discs on the 2D static roads (linear and non-linear): the check that every disc can
// be calculated, and the coupling of the meshes to the frame in the road's copy of the
// model (solver2d/schijfkoppeling2d.h), after the input echo has shown the model as entered.

#include "calculation/rekenweg.h"

class Model;

/// Whether the discs of `m` can be calculated; when one cannot, its message has been shown
/// (a disc without a mesh: text 3681 naming the wall; properties without a material
/// matrix: thickness and E above 0, Poisson's ratio from 0 to below 0.5). True when no disc
/// takes part.
bool SchijvenTeBerekenen(const Model& m, const RekenKader& k);

/// Couples the disc meshes to the frame in `kopie` when discs take part (progress line
/// text 2499).
void KoppelSchijven(Model& kopie, const RekenKader& k);
