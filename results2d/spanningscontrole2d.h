#pragma once
// The per-section stress check of a plane-frame bar at one division point: the normal and
// bending stresses in N/mm² (lb/in² in imperial units) and the unity check of the two edge
// fibres, either the classic elastic check against the bar's allowable tension and
// compression stresses or the Eurocode 5 stress check of a timber bar (EN 1995-1-1 6.2.3
// and 6.2.4, strengths scaled by k_mod/γM of design/hout/houtfactor.h).
//
// Fibres and signs: as everywhere in the program (bardiagrams/staafspanningen2d.h), a
// stress of 0 or more is tension and the ABOVE fibre is the one a positive moment
// stretches: σ_above = σ_N + M/W_above, σ_under = σ_N − M/W_under. The bending stress of a
// fibre (`SigmaMBoven`, `SigmaMOnder`) is its share with that sign.
//
// Allowable stresses: `SE[8]` is the allowable tension, `SE[9]` the allowable compression
// (entered negative; its size counts), both in N/mm² (lb/in²) and never converted. In the
// Eurocode 5 check they are the characteristic bending strengths f_m,k of the tension and
// the compression side, with f_t,0,k = 0.6·f_m,k and f_c,0,k = 5·f_m,k^0.45.
//
// "Not available": every result that cannot be formed (no allowable stress or only one of
// the two, a zero section value, a unit system outside the table, a timber kind that may
// not be used in the bar's service class and load duration) is empty, and the reports
// print "n.a."; it is never 0.

#include <array>
#include <optional>

#include "design/hout/houtfactor.h"
#include "geometry/staafcontrole.h"

class Model;

/// Which results are checked: a base load case or a load combination, by its number
/// (1-based) as the user numbers it. The Eurocode 5 check takes its load-duration class
/// from it.
struct BelastingKeuze2D {
  bool BasisBelastingGekozen = true;
  int Nummer = 1;

  static BelastingKeuze2D Basis(int geval) { return {true, geval}; }
  static BelastingKeuze2D Combinatie(int combinatie) { return {false, combinatie}; }
};

/// The conversions from the model's units to N and mm (lb and in): geometry/staafcontrole.h.
using EenheidsFactoren2D = EenheidsFactorenNmm;

/// The unity check of the two edge fibres and the larger of the two.
struct UnityCheck2D {
  std::optional<double> Unity;       ///< the larger fibre ratio
  std::optional<double> RatioBoven;  ///< the ABOVE fibre
  std::optional<double> RatioOnder;  ///< the UNDER fibre
};

/// The unity check of bar `staaf` (1-based) for the normal stress `SigmaN` and the bending
/// stresses of the two fibres, all in N/mm² (lb/in²) (`SpanningsUnityCheck`). With the
/// Eurocode 5 check off, each fibre stress σ = σ_N + σ_m is divided by the allowable
/// tension (σ ≥ 0) or compression (σ < 0). With it on, kf = k_mod/γM of the bar for
/// `keuze`, f_t,0 = 0.6·f_m and f_c,0 = 5·f_m^0.45 with f_m that of the fibre's side:
///   tension (σ_N ≥ 0):    |σ_N/(kf·f_t,0) + σ_m/(kf·f_m)|, the normal stress counted
///                          against the fibre (a compressed fibre: −σ_N);
///   compression (σ_N < 0): |−(σ_N/(kf·f_c,0))² + σ_m/(kf·f_m)|.
/// Not available when an allowable stress is 0, k_mod/γM is not available, or a stress is
/// not finite.
UnityCheck2D SpanningsUnityCheck(const Model& m, int staaf, const BelastingKeuze2D& keuze,
                                 double SigmaN, double SigmaMBoven, double SigmaMOnder);

/// Stresses and unity check of a rectangular bar of varying height at one point.
struct SpanningenEnUnity2D {
  std::optional<double> SigmaN;  ///< N/(b·h) [N/mm² or lb/in²]
  std::optional<double> SigmaM;  ///< M/W, the bending stress of the ABOVE fibre [N/mm²]
  std::optional<double> SpanningBoven, SpanningOnder;  ///< σ_N + σ_M, σ_N − σ_M [N/mm²]
  UnityCheck2D Check;
};

/// `SpanningenEnUnityCheck`: the stresses of a rectangle of width `SE[10]` and height `H`
/// [L] with section modulus `W` [L³] under N [F] and M [F·L], and their unity check for
/// `keuze` (both fibres take the same bending stress). Stresses and check are not
/// available for a width, height or modulus of 0 or a unit pair outside the table.
SpanningenEnUnity2D SpanningenEnUnityCheck(const Model& m, int staaf, const BelastingKeuze2D& keuze,
                                           double N, double M, double W, double H);

/// Bar `staaf` may get a buckling check (`KnikControleVoorStaaf`): not a bar on elastic
/// bedding (StaafNietOpBedding of geometry/staafcontrole.h).
inline bool KnikControleVoorStaaf(const Model& m, int staaf) { return StaafNietOpBedding(m, staaf); }
