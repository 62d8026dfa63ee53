#pragma once
// The loads of one 2D bar in one base case, turned into the bar's local components and
// multiplied by the load factors: the list from which the force distribution along the
// bar and its deflection line are built, sorted from the realised record of the bar's
// loads (`barloads/staaflasten2d.h`). Pure functions of the model.
//
// Local axes: x from the node-I end to the node-J end, y turned +90° (transverse
// component t), x the axial component a. A load of value q at angle φ (degrees from the
// global X axis, or from the bar axis when its global flag is off) has t = q·sin(φ − θ)
// and a = q·cos(φ − θ), θ the bar angle; along the bar φ − θ is the entered angle.
// Every value is multiplied by the load factor of the run (`BelastingFactor`) and by the
// factor the caller gives (the combination factor); a moment placed by the plastic-hinge
// calculation (`PlastischMoment`) by the caller's factor only.

#include <vector>

#include "barloads/staaflasten2d.h"

class Model;

/// A force at a [L] from the node-I end: transverse Pt and axial Pa [F].
struct PuntLast2D {
  double a = 0, Pt = 0, Pa = 0;
};

/// A couple m [F·L], counter-clockwise in the local axes (from x towards y), at a [L].
struct MomentLast2D {
  double a = 0, m = 0;
};

/// The loads of one bar in one base case.
struct StaafBelastingen2D {
  /// Self weight (base case 1 only) and the distributed loads, summed into one load over
  /// the whole bar (x1 = 0, x2 = L).
  LijnLast2D GeheleStaaf;
  bool GeheleStaafAanwezig = false;
  /// Block loads, the two halves of triangular loads and the segments of the arbitrary
  /// load, in that order.
  std::vector<LijnLast2D> DeelLasten;
  std::vector<PuntLast2D> PuntLasten;
  std::vector<MomentLast2D> MomentLasten;
  /// The free curvature of the temperature loads on the bar, Σ λ·gradient·α [1/L].
  double TemperatuurKromming = 0;
};

/// Bar `staaf` is tension-only (and the model has such bars).
bool IsDraadStaaf(const Model& m, int staaf);

/// The loads on bar `staaf` (from 1) in base case `geval` (from 0), each multiplied by the
/// load factor and by `factor`. `L` [L] and `hoek` θ [rad] are the bar's length and angle.
/// A bar on elastic bedding (`opBedding`) and a tension-only bar take only self weight and
/// distributed loads: their point, block, moment, triangular and arbitrary loads are not
/// listed. Temperature loads are listed for every bar but a tension-only one.
/// Arbitrary loads: the first pair always counts as an ordinate, each following one when
/// its place or value is not 0; a segment shorter than L/10000 is skipped. A block or
/// triangle part of no length is skipped.
StaafBelastingen2D VerzamelStaafBelastingen2D(const Model& m, int staaf, int geval, double factor,
                                              double L, double hoek, bool opBedding);
