#pragma once
// A bar series of a 2D model: bars that the user lists ("3,4,7-10,2") and that the per-bar
// window shows as one beam, the member bars laid end to end in list order, each from its
// node-I end to its node-J end over its own length, with one row per quantity across the
// page: moments, shear forces and normal forces; the fibre stresses ABOVE and UNDER; the
// unity checks; the reinforcement ABOVE and UNDER of concrete bars. (Not the chain of
// collinear concrete bars of the reinforcement design, bardiagrams/combinatiestaaf2d.h.)
//
// The rows take their ranges from the same 200-division curves they draw, so no peak
// leaves its row. A member bar wholly below zero enters a row as [min, −min], one wholly
// above zero as [−max, max], so that the zero level lies inside the row. Moments keep the
// sign of the force distribution (drawn upwards, labels negated), as on the per-bar pages;
// fibre stresses follow the one rule ABOVE = N/A + M/W_above (bardiagrams/staafspanningen2d.h).
//
// Every member bar's curve carries what the options ask: node numbers at its ends, its
// values there (a reinforcement curve labels and crosses the ends of its first zone of
// reinforcement instead), hatching from the zero level (every tenth point, every point in
// rainbow colours) and its bar number. A concrete beam adds its shifted moment lines and
// reduced shear line on the forces tab, and the title notes when it is the last of the
// list. A bar without stresses is marked "n.a.", one without unity checks " no u.c. check";
// a series whose checks are all 0 draws no unity curves. The page is never a per-bar page:
// the prestress and zero-value messages of those pages (5120/5121, 5169) do not appear.

#include <string>
#include <vector>

#include "draw2d/staafdiagram2d.h"
#include "results2d/spanningscontrole2d.h"

class Model;
class Resultaten2D;

/// The range of one row: the value at its axis and the value at its top.
struct ReeksBereik2D {
  double Min = 1e35, Max = -1e35;
  /// Folds a member bar's extremes in, after the same-sign step.
  void Neem(double lo, double hi);
  bool Leeg() const { return Min > Max; }
};

/// The rows of one tab of a series.
struct ReeksRijen2D {
  double Lengte = 0;  ///< the sum of the member bars' lengths [L]
  ReeksBereik2D Moment, Dwarskracht, Normaalkracht, SpanningBoven, SpanningOnder, Unity, WapeningBoven, WapeningOnder;
};

/// What the page leaves for its window and tests.
struct ReeksUitkomst2D {
  ReeksRijen2D rijen;
  int curven = 0;  ///< member-bar curves drawn
};

/// Draws the series page of tab `o.tab` (0 forces, 1 stresses, 2 unity checks, 3
/// reinforcement; with the elastic check off every tab but 0 shows the unity checks) for
/// `staven` (`TekenStavenreeks2D`); `tekst` is the list as typed. Throws what the force
/// distribution throws.
ReeksUitkomst2D TekenStavenreeks2D(const Model& m, const Resultaten2D& r, const std::vector<int>& staven,
                                   const std::string& tekst, const StaafDiagramOpties2D& o, Tekenaar2D& t);
