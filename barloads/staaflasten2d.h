#pragma once
// The bar loads of a 2D model realised once: every load of the load tables (self weight,
// temperature, point forces, distributed, block, moment, triangular and arbitrary loads)
// as a record on its bar, with the direction in the bar's local axes and the factor its
// entered value takes. The solver's equivalent nodal loads, the bar diagrams and the
// member-load plot read this record instead of the tables; the guards of the tables (a
// count beyond its list, a short table, a bar number outside the frame, a part of no
// length) are applied here and nowhere else.
//
// Local axes: x from the node-I end to the node-J end, y turned +90° from x. A load of value
// q at angle φ (degrees from the global X axis, or from the bar axis when its global flag is
// off) has the transverse part t = q·sin(φ − θ) and the axial part a = q·cos(φ − θ), θ the
// bar angle; along the bar φ − θ is the entered angle. Lengths in L, forces in F.
//
// A new load kind: a value of `StaafLastSoort2D` (model/staaflastsoort2d.h), its place in
// `kVolgordeInGeval2D`, its reading in `RealiseerStaafLasten2D` (staaflasten2d.cpp) and its
// case in the readers that switch on the kind.

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "model/staaflastsoort2d.h"

class Model;

/// Self weight per unit length of a 2D bar at its node-I and node-J end [F/L].
struct EigenGewicht2D {
  double qI = 0, qJ = 0;
};

/// Self weight of bar `staaf` (from 1) per unit length [F/L] (`EigenGewichtPerLengte`):
/// density × area (tapered bar: width × height at the end) × gravity × `lambda` ×
/// `EigenGewichtFactor` of the model's units, whether self weight is on or not (the readers
/// ask `EigenGewichtBerekenen`).
EigenGewicht2D EigenGewichtPerLengte2D(const Model& m, int staaf, double lambda);
/// The same with the model's load factor (`BelastingFactor`).
EigenGewicht2D EigenGewichtPerLengte2D(const Model& m, int staaf);

/// The order in which a base case lists its loads, kind by kind (every kind once).
inline constexpr std::array<StaafLastSoort2D, kStaafLastSoorten2D.size()> kVolgordeInGeval2D = {
    StaafLastSoort2D::EigenGewicht, StaafLastSoort2D::Temperatuur, StaafLastSoort2D::Punt,
    StaafLastSoort2D::Verdeeld,     StaafLastSoort2D::Blok,        StaafLastSoort2D::Moment,
    StaafLastSoort2D::Driehoek,     StaafLastSoort2D::Willekeurig,
};
static_assert(IsVolgorde(kVolgordeInGeval2D), "every kind has its place in kVolgordeInGeval2D");

/// One realised load on one bar.
struct StaafLast2D {
  StaafLastSoort2D soort = StaafLastSoort2D::Verdeeld;
  int staaf = 0;  ///< from 1
  int rij = 0;    ///< its row in its table (from 0); the arbitrary load: the bar's row
  /// The factor of the entered values: the load factor λ times the combination factor; a
  /// moment placed by the plastic-hinge calculation (`PlastischMoment`) and the self weight
  /// (λ is in its value) take the combination factor only.
  double f = 1;
  double x1 = 0, x2 = 0;  ///< a line load from x1 to x2 (x1 < x2); a force or couple at x1 [L]
  double xt = 0;          ///< the top of a triangular load (over 0 … L) [L]
  /// Entered values at x1 and x2 [F/L]; a force [F] or couple [F·L] in q1; the top of a
  /// triangular load in q1; the self weight q_I and q_J [F/L].
  double q1 = 0, q2 = 0;
  double hoek = 0;        ///< direction as entered [degrees]
  bool globaal = false;   ///< the direction is measured from the global X axis
  double t = 0, a = 1;    ///< sin(φ − θ) and cos(φ − θ): the unit load in the bar axes
  bool plastisch = false; ///< a couple placed by the plastic-hinge calculation
  /// Temperature: mean change ΔT [°], gradient g [°/L] and α [1e-5 per degree].
  std::array<double, 3> temperatuur{};

  /// Transverse and axial values at x1 and x2 [F/L], or of a force [F] in t1, a1.
  double t1() const { return f * q1 * t; }
  double t2() const { return f * q2 * t; }
  double a1() const { return f * q1 * a; }
  double a2() const { return f * q2 * a; }
  /// A couple [F·L], counter-clockwise in the local axes.
  double M() const { return f * q1; }
  /// Temperature: the free strain α·ΔT [−] and the free curvature α·g [1/L], times f.
  double Rek() const { return temperatuur[2] * 1e-5 * f * temperatuur[0]; }
  double Kromming() const { return temperatuur[2] * 1e-5 * f * temperatuur[1]; }
};

/// A load varying linearly from x1 to x2 [L] (x1 < x2, from the node-I end): transverse
/// t1 → t2 and axial a1 → a2 [F/L].
struct LijnLast2D {
  double x1 = 0, x2 = 0;
  double t1 = 0, t2 = 0;
  double a1 = 0, a2 = 0;
};

/// The linear parts of a line record in the local axes.
struct LijnDelen2D {
  std::array<LijnLast2D, 2> deel;
  int aantal = 0;
  const LijnLast2D* begin() const { return deel.data(); }
  const LijnLast2D* end() const { return deel.data() + aantal; }
};

/// The linear parts of a self-weight, distributed, block, triangular or arbitrary record:
/// one, or the two halves of a triangle (node I to the top, the top to node J), a half of
/// no length left out, so that a top at either end leaves one part.
LijnDelen2D LijnDelen(const StaafLast2D& l);

/// Length [L] (between the offset ends) and angle θ [rad] of a bar, as the reader takes it.
struct StaafLigging2D {
  double L = 0, hoek = 0;
};

/// Which loads to realise: of one bar (from 1, 0 every bar) in one base case (from 0, −1
/// every base case).
struct StaafLastKeuze2D {
  int staaf = 0;
  int geval = -1;
};

/// The record: the loads of each base case (from 0) in the order of `kVolgordeInGeval2D`, each
/// kind in its list order (the self weight and the arbitrary loads in bar order).
struct StaafLasten2D {
  std::vector<std::vector<StaafLast2D>> Gevallen;
};

/// Realises the bar loads of `m` with load factor `lambda`. `ligging` gives length and angle
/// of a bar (from 1); it is asked only for bars 1 … AantalStaven. Loads on a bar outside the
/// frame or of no length, line loads (and triangle halves) of no length, arbitrary segments
/// shorter than L/10000 and couples on bar numbers below 1 are left out (the halves of a
/// triangle of no length by `LijnDelen`). Self weight: base
/// case 1, every bar whose weight is not zero. Arbitrary loads: the first pair always counts
/// as an ordinate, each following one when its place or value is not 0. Every base case of
/// the model has its list (empty when not chosen by `keuze`).
StaafLasten2D RealiseerStaafLasten2D(const Model& m, const std::function<StaafLigging2D(int)>& ligging,
                                     double lambda, StaafLastKeuze2D keuze = {});

/// The loads of a combination (or one base case, one member of factor 1): the records of its
/// base cases (`leden`: base case from 0, factor) in that order, each f times the factor.
/// A member that the record does not hold is passed over.
std::vector<StaafLast2D> CombineerStaafLasten2D(const StaafLasten2D& lasten,
                                                const std::vector<std::pair<int, double>>& leden);
