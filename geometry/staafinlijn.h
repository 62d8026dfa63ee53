#pragma once
// The search for the bar that continues a given bar in a straight line across a free
// joint. The reinforcement evaluation treats such a chain of bars as one beam (one moment
// line, shifted over the effective depth, and one reduced shear line); the input checks
// use this search to mark the chains before a calculation.

#include <functional>
#include <vector>

class Model;

/// The outcome of one search. `Volgende` is the candidate of the first search (a bar whose
/// node I is an end of the bar), `Vorige` that of the second (a bar whose node J is an end
/// of the bar); each is −1 when no candidate was taken, and is set as soon as a candidate
/// is taken, also when that candidate is then rejected. `Gevonden` tells whether the last
/// candidate tested was accepted.
struct StaafInLijn {
  bool Gevonden = false;
  int Volgende = -1;
  int Vorige = -1;
};

/// 2D search for bar `staaf` (1-based). Candidates are the other reinforced bars
/// (StEig.WapeningsStaaf set) that are not given by section properties
/// (StEig.PrismatischeStaaf not set); only the lowest-numbered candidate of each search is
/// tested. A candidate is accepted when its far end lies on the line through the bar,
/// within a thousandth of the bar's length (end points moved by the eccentric offsets when
/// the model has them), and the joint node carries no third bar, no prescribed direction
/// (IsVoorgeschreven) and no spring. The second search runs only when nothing was
/// accepted and the bar's StEig.MomentShifted flag is set. Fewer than two bars, or a bar
/// whose end nodes are not 1..AantalKnopen, give nothing found. Reads the model only.
StaafInLijn ZoekStaafInLijn2D(const Model& m, int staaf);

/// 3D search for bar `staaf` (1-based): as ZoekStaafInLijn2D, but every other bar is a
/// candidate, the points have X, Y and Z (3D offsets when present), the far end must lie
/// on the bar's line within NulTolerantie, and a joint with any of its six directions
/// prescribed is excluded.
StaafInLijn ZoekStaafInLijn3D(const Model& m, int staaf);

/// The same searches with the flags `momentShifted` ([bar − 1]; a missing entry is false)
/// in place of StEig.MomentShifted: the input checks pass the flags they are building, so
/// that they only read the model.
StaafInLijn ZoekStaafInLijn2D(const Model& m, int staaf, const std::vector<bool>& momentShifted);
StaafInLijn ZoekStaafInLijn3D(const Model& m, int staaf, const std::vector<bool>& momentShifted);

/// The chains of `aantal` bars in line, entry b − 1 for bar b: b when the bar belongs to a
/// chain, −1 when not. Every bar starts marked; every bar that `doetMee` admits and for
/// which `zoek` (ZoekStaafInLijn2D or 3D on the marks) finds a partner in line loses its
/// mark, and so do its partners; `zoek` reads the marks as they are built.
std::vector<int> MarkeerStavenInLijn(int aantal, const std::function<bool(int staaf)>& doetMee,
                                     const std::function<StaafInLijn(int staaf, const std::vector<bool>& vrij)>& zoek);
