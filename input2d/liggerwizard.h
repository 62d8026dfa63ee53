#pragma once
// The models that the beam wizards build from a list of spans, without a window: a
// continuous beam over several supports, and a beam on an elastic subgrade. The grillage of
// the space frame: input3d/balkrooster.h.
//
// A build replaces the geometry as a whole: the counts and every per-node and per-bar table
// are set together (ZetModelAantallen, model/modelaantallen.h), then the coordinates, bars, supports and
// connections are written. Bar properties and loads of bars that stay are kept.
//
// Units: lengths in the model's L, subgrade stiffness in F/L² (force per length of beam per
// unit of deflection).

#include <string>
#include <vector>

#include "geometry/overspanningen.h"

class Model;

/// A continuous beam: node 1 at (0, 0), node k + 1 at the sum of the first k lengths on the
/// X-axis; bar k from node k to node k + 1, prismatic, rigid at both ends (no plastic
/// hinge); node 1 fixed in X and Y, every other node fixed in Y only; rotations free; no
/// roller supports.
void BouwDoorgaandeLigger(Model& m, const std::vector<double>& lengten);

/// A beam on an elastic subgrade: the nodes and bars of BouwDoorgaandeLigger, node 1 held in
/// X only, every other node free; every bar bedded with the stiffness of its span.
void BouwVerendeLigger(Model& m, const Overspanningen& o);
