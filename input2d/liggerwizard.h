#pragma once
// The models that the beam wizards build from a list of spans, without a window: a
// continuous beam over several supports, and a beam on an elastic subgrade. The grillage of
// the space frame: input3d/balkrooster.h.
//
// A build replaces the geometry as a whole: the counts and every per-node and per-bar table
// are set together (ZetModelAantallen, core/modelaantallen.h), then the coordinates, bars, supports and
// connections are written. Bar properties and loads of bars that stay are kept.
//
// Units: lengths in the model's L, subgrade stiffness in F/L² (force per length of beam per
// unit of deflection).

#include <string>
#include <vector>

class Model;

/// The span lists as a wizard reads them from its table: one value per span.
struct Overspanningen {
  std::vector<double> Lengte;      ///< [L], span 1 first
  std::vector<double> Stijfheid;   ///< [F/L²], the subgrade wizard only
};

/// A continuous beam: node 1 at (0, 0), node k + 1 at the sum of the first k lengths on the
/// X-axis; bar k from node k to node k + 1, prismatic, rigid at both ends (no plastic
/// hinge); node 1 fixed in X and Y, every other node fixed in Y only; rotations free; no
/// roller supports.
void BouwDoorgaandeLigger(Model& m, const std::vector<double>& lengten);

/// A beam on an elastic subgrade: the nodes and bars of BouwDoorgaandeLigger, node 1 held in
/// X only, every other node free; every bar bedded with the stiffness of its span.
void BouwVerendeLigger(Model& m, const Overspanningen& o);

/// The refusal of a wizard's OK ("" when the spans can be taken): the first span whose
/// length (or, with stiffnesses, whose subgrade stiffness) is not above zero, by its
/// number. `richting` names the direction of a grillage's list (text 370 or 371; 0 none).
std::string OverspanningFout(const Overspanningen& o, int taalOffset, int richting = 0);
