#pragma once
// Buckling and lateral-torsional buckling checks: the member checks of a compressed
// prismatic plane-frame bar at one division point, on top of the fibre check of
// results2d/spanningscontrole2d.h: the classic elastic (Euler) buckling check, and the
// Eurocode 5 buckling (EN 1995-1-1 6.3.2) and lateral-torsional buckling (6.3.3) checks of
// a timber bar; and the in-plane buckling length factor β from the bar's end conditions,
// which the Eurocode 3 member check uses too.
//
// Units: the checks work in N and mm (lb and in): areas, second moments and the torsion
// constant are converted by the length factor to the power 2 or 4, section moduli to the
// power 3, the moduli E_d, E_0,05 and G_0,05 by the stress factor, forces by the force
// factor and moments by force × length factor; the strengths `SE[8]`, `SE[9]` are entered
// in N/mm² (lb/in²).
//
// Kept as the classic rules give them: the elastic interaction |N|/N_cr + M_eq/M_allow
// without imperfection, with M_eq = max(|M_m + 0.1·(M_1 − M_2)|, |0.6·M_1|);
// E_0,05 = 0.67·E (hardwood 0.84·E) and G_0,05 = E_0,05/16.

#include <optional>

#include "bardiagrams/krachtsverdeling2d.h"
#include "results2d/spanningscontrole2d.h"

class Model;

/// The section values of a prismatic bar at the point: A [L²], W_above, W_under [L³].
struct DoorsnedeWaarden2D {
  double A = 0, WBoven = 0, WOnder = 0;
};

/// The in-plane buckling length factor β of bar `staaf` from its end conditions
/// (`KnikLengteFactorInHetVlak`). E [F/L²], I [L⁴] and L [L] in the model's units, so that
/// k·L/(E·I) of an end connection stiffness k [F·L/rad] is dimensionless in every unit
/// system.
/// An end is free when its node belongs to no other bar and has no prescribed support
/// direction; hinged when its connection stiffness is 0 or its node belongs to no other
/// bar and its rotation is free; rigid when its connection stiffness is the rigid value.
///   cantilever: 2.0 with a rigid fixed end, √(π²·E·I/(k·L) + 4) with a spring k there;
///   otherwise: √(f_I·f_J) with f = (5 + κ)/(2κ + 5), κ = k·L/(E·I): 1 for a hinged
///   end (κ = 0), ½ for a rigid one (κ → ∞); so pinned-pinned 1.0, fixed-fixed 0.5 and
///   pinned-fixed 1/√2.
/// Empty when no factor can be formed: E·I or L not positive, a negative stiffness, or a
/// cantilever hinged at its fixed end (a mechanism).
std::optional<double> KnikLengteFactorInHetVlak(const Model& m, int staaf, double E, double I,
                                                double L);

/// The buckling checks of a compressed bar at one point and the values they came from.
/// A check that is not asked for is 0; one that is asked for but cannot be formed is
/// empty.
struct KnikUnityChecks2D {
  std::optional<double> InHetVlak, UitHetVlak, Kip;  ///< in plane, out of plane, lateral-torsional
  /// The in-plane buckling length factor used (`StEig.KnikLengteVerhouding`): derived from
  /// the end conditions or the entered one, 0 taken as 1.0.
  std::optional<double> KnikLengteVerhouding;
  double KnikLengteVerhoudingUit = 1;  ///< the out-of-plane factor used (0 taken as 1.0)
  // Intermediate values [N, mm or lb, in], for the reports and for checking by hand.
  double Ncr = 0, NcrZ = 0;              ///< Euler loads in and out of plane (elastic check)
  double LambdaRelY = 0, LambdaRelZ = 0;  ///< relative slendernesses (timber)
  double KcY = 1, KcZ = 1;                ///< buckling factors k_c (timber)
  double Kf = 0;                          ///< k_mod/γM (timber)
  double SigmaMCrit = 0, LambdaRelM = 0, KCrit = 1;  ///< lateral-torsional buckling (timber)
};

/// `KnikUnityCheck2D`: the buckling checks of bar `kv.Staaf` under N [F] and M [F·L] at a
/// point whose fibres carry the bending stresses `SigmaMBoven`, `SigmaMOnder` [N/mm²]
/// (results2d/spanningscontrole2d.h). The moment line of `kv` gives the end and middle
/// moments of the elastic check and `kv.StaafLengte` the buckling length. All three are
/// 0 for N ≥ 0 or |N| ≤ 1e-10.
///   Elastic (Eurocode 5 check off): in plane |N|/N_cr + M_eq/M_allow with
///     M_allow = min(|f_c·W_above|, |f_c·W_under|); out of plane |N|/N_cr,z when asked for
///     and I_z is given; no lateral-torsional check.
///   Eurocode 5: both relative slendernesses ≤ 0.3: the section check of EN 1995-1-1
///     (6.19)/(6.20) in plane, nothing else; otherwise (6.23) in plane and, when asked for
///     with I_z given, (6.24) out of plane (k_m 0.7 for a rectangle of solid timber,
///     glulam or LVL) and (6.35) lateral-torsional, with σ_m,crit of (6.32) for a
///     rectangular softwood section and π·√(E_0,05·I_z·G_0,05·I_tor)/(l_ef·W) otherwise.
KnikUnityChecks2D KnikUnityCheck2D(const Model& m, const BelastingKeuze2D& keuze,
                                   const Krachtsverdeling2D& kv, double N, double M,
                                   double SigmaMBoven, double SigmaMOnder);

/// Which member check governs a point (the reports mark them "--)", "**)" and "++)").
struct KnikKipMarkering2D {
  bool InHetVlak = false, UitHetVlak = false, Kip = false;
};

/// The check of a prismatic bar at one point.
struct UnityCheckMetKnik2D {
  std::optional<double> SigmaN;       ///< N/A [N/mm² or lb/in²]
  std::optional<double> SigmaMBoven;  ///< M/W_above, the ABOVE fibre's bending stress
  std::optional<double> SigmaMOnder;  ///< −M/W_under, the UNDER fibre's bending stress
  UnityCheck2D Vezels;                ///< the fibre check
  std::optional<double> Unity;        ///< the governing unity check
  KnikKipMarkering2D Markering;
  double KnikLengteStaaf = 0;         ///< the bar length [mm or in] (`KnikLengteStaaf`)
  std::optional<KnikUnityChecks2D> Knik;  ///< the buckling checks, when they ran
};

/// `UnityCheckMetKnik`: stresses and unity check of prismatic bar `kv.Staaf` at a point
/// with forces N [F] and M [F·L] and section values `d`, for `keuze`. The fibre check
/// first; then, for a bar that is compressed there (N < 0, |N| > 1e-10), not on elastic
/// bedding, with the elastic or the timber buckling check on, the buckling checks: the
/// larger of in plane and out of plane replaces the unity check when it exceeds it (in
/// plane when equal) and sets its mark, and the lateral-torsional check after that.
/// The unity check is not available when the fibre check is not, and when a buckling
/// check that is asked for cannot be formed.
UnityCheckMetKnik2D UnityCheckMetKnik(const Model& m, const BelastingKeuze2D& keuze,
                                      const Krachtsverdeling2D& kv, double N, double M,
                                      const DoorsnedeWaarden2D& d);
