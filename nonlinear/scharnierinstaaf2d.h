#pragma once
// Plastic hinges inside bars (2D): after the iteration has converged with its hinges at
// bar ends, a bar whose bending moment somewhere along it exceeds its plastic moment by
// more than the break-off error gets a hinge where the moment line peaks: under a point
// load, at a couple, or where the shear is zero, found from the bar's loads and end terms
// (nonlinear/momentverloop2d.h). The bar is split there: a new node, a new bar from the
// hinge to the old node J whose start is a plastic hinge, and the loads of the non-linear
// case divided between the two parts. The parts are checked again at the next
// convergence, so a bar may take several hinges, one per check. A bar (or part) with
// hinges at both ends that needs a third is a mechanism. When the solver gives the moment
// only at its 200 division points, the hinge goes to the point where it is largest and
// each bar as entered is split once.
// Units: F and L of the model.

#include <array>
#include <vector>

#include "nonlinear/nietlineair2d.h"

/// The check (`PlastischeScharnierenInStaven2D`): the moment lines come from `rekenaar`
/// (case NL of the last solve). Fills `staat.ExtraScharnieren`, splits the bars
/// (`SplitsenStavenBijScharnieren2D`) and appends the plastic moments of the new bars'
/// starts; returns the number of hinges added. With a mechanism it sets
/// `staat.MechanismeGevonden` and `staat.MechanismeStaaf` (the bar as entered) and splits
/// nothing.
int PlastischeScharnierenInStaven2D(Model& m, NietLineairStaat2D& staat, PassRekenaar2D& rekenaar);

/// The split of every bar in `staat.ExtraScharnieren`: nodes and bars added to `m` and to
/// the hinge state, the loads of case NL (slot `staat.NL`) on each bar divided at the
/// hinge so that their resultants stay the same, the plastic capacities interpolated to
/// the hinge for the two parts' ends there. The new bar's start may close and form again
/// like a rigid bar end; the old part's end at the new node never takes a hinge.
void SplitsenStavenBijScharnieren2D(Model& m, NietLineairStaat2D& staat);

/// Cuts a polyline load (positions [L] and values [F/L], in order along the bar) at `d`
/// [L]: the part up to d for the old bar, and the part beyond it shifted by −d for the new
/// bar, both ending or starting with the value interpolated at d.
struct Polylijn {
  std::vector<std::array<double, 2>> punten;
};
void KnipPolylijn(const Polylijn& lijn, double d, Polylijn& oud, Polylijn& nieuw);
