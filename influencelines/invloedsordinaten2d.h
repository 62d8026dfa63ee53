#pragma once
// Influence ordinates along the bars of a 2D model as entered, from the unit cases of an
// influence-line calculation (influencelines/invloedslijnmodel2d.h), and the extremes of
// a load train walked over them (influencelines/rijdendelast2d.h).
//
// Point p = 1 … 1001 of an entered bar lies at (p − 1)/1000 of its length from node I.
// An ordinate is the influence of a unit load that walks downwards over every bar that is
// not vertical, whichever way the bar was drawn, and along the local y axis of a vertical
// bar (LastRichting2D): the deflection in that direction of the unit case, i.e. the
// deflection along the bar's local y axis, negated on a bar drawn from right to left. That
// deflection is the deflection line of the segment of the cut bar that holds the point (no
// load acts on it),
// taken at the offset ends. For a prismatic bar with rigid ends that is the cubic through
// its end displacements and node rotations; a bar on elastic bedding, a tapered bar and a
// bar with a hinged or sprung end take their own line (see BerekenInvloedsOrdinaten2D).
// Units: the influence ordinate of N and V is dimensionless, that of M a length [L].

#include <array>
#include <vector>

struct InvloedslijnModel2D;

inline constexpr int kInvloedsPunten = 1001;

/// The ordinates of one influence line: [entered bar − 1][p − 1][0 N, 1 V, 2 M].
using InvloedsOrdinaten2D = std::vector<std::vector<std::array<float, 3>>>;

/// The node displacements of the calculation's model per base case, in global axes:
/// [case][3 (node − 1) + c], c = x, y [L], rotation [rad].
using KnoopVerplaatsingenGlobaal = std::vector<std::vector<double>>;

/// The end forces at node J of the bars of the calculation's model per base case, in the
/// bar axes (forces on the bar, at the bar end): [case][bar − 1] = {V_J [F], M_J [F·L]}.
using EindKrachtenJ2D = std::vector<std::vector<std::array<double, 2>>>;

/// The ordinates of influence line `lijn` (1-based): its base cases 3·lijn − 3 … 3·lijn − 1
/// of `u`, on every entered bar of `im`. A segment's line does not follow its node's
/// rotation where it is hinged or sprung, and is no cubic on bedding or with a varying
/// section:
/// - on elastic bedding: the exact solution of E·I·w'''' + k·w = 0 (numerics/winkler.h)
///   between its end displacements and its own end rotations, which behind a hinge or an
///   end spring k_c follow from the bar's end moment k_c·(φ_node − θ_end);
/// - tapered, with `eind`: the double integral of the bending moment M_J + V_J·(L − x) over
///   E·I(x) (the solver's rectangle, height linear along the bar), fitted to both end
///   displacements;
/// - prismatic with a hinged or sprung end, with `eind`: the same with E·I constant.
/// Without `eind` a tapered or released segment falls back to the cubic of its node
/// rotations.
InvloedsOrdinaten2D BerekenInvloedsOrdinaten2D(const InvloedslijnModel2D& im, const KnoopVerplaatsingenGlobaal& u,
                                               int lijn, const EindKrachtenJ2D& eind = {});

/// The direction of the unit load on entered bar `staaf` against the bar's local y axis:
/// −1 on a bar drawn from right to left (its local y axis points up), else +1 (a bar drawn
/// from left to right: downwards, as gravity; a vertical bar: along its local y axis). A
/// load train walked over a beam drawn either way is then a gravity load.
double LastRichting2D(const InvloedslijnModel2D& im, int staaf);

/// The length of entered bar `staaf` with its offsets (`StaafGeometrieOrigineel2D`) [L].
double LengteOrigineel2D(const InvloedslijnModel2D& im, int staaf);

#include <memory>

#include "influencelines/invloedslijnmodel2d.h"

/// What an influence-line calculation leaves for the influence-line plots: the entered and
/// the calculation's model, and the ordinates of every line ([line − 1]).
struct InvloedslijnResultaten2D {
  InvloedslijnModel2D model;
  std::vector<InvloedsOrdinaten2D> ordinaten;
};
