#pragma once
// The discs on the 2D static roads (linear and non-linear): the check that every disc can
// be calculated, and the coupling of the meshes to the frame in the road's copy of the
// model (solver2d/schijfkoppeling2d.h), after the input echo has shown the model as entered.

#include <memory>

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

/// The notice after a run that coupled the disc meshes to the frame (the nodes of its copy
/// renumbered, disc nodes added); the same text in every language.
inline constexpr const char* kMeshNaHernummering = "Mesh na hernummering";

/// The calculation's model of a finished 2D run whose disc meshes were coupled to the
/// frame, for the geometry window to show with its meshes; null for any other run.
std::shared_ptr<const Model> GekoppeldSchijfModel(const RekenResultaten& r);
