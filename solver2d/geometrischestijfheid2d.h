#pragma once
// The geometric (second-order) stiffness of a 2D bar, added to its element in a
// geometrically non-linear calculation.

#include "numerics/balkkolom.h"
#include "solver2d/staafbelasting2d.h"
#include "solver2d/staafstijfheid2d.h"

/// The shear parameter Φ = 12·κ·E·I/(L²·G·A) of a prismatic bar with shape factor κ
/// (`vormfactor`), G = E/(2(1 + ν)); 0 without shear deformation or for a tapered bar.
double DwarskrachtParameter2D(const StaafDoorsnede2D& d, double L);

/// The beam-column (numerics/balkkolom.h) of a 2D bar under the normal force N [F] (tension
/// positive) on a bedding kb [F/L²] (0: none): E·I of its section (a tapered rectangle
/// E·w·h(x)³/12 with h linear from HoogteI() to h_J), and the shear stiffness G·A/κ of a
/// shape factor κ (a tapered bar's mean area), as its basic stiffness takes them. The
/// second-order pass, its bar loads and the lines inside the bar take it alike.
BalkKolom BalkKolom2D(const StaafDoorsnede2D& d, double L, double N, double kb = 0);

/// K_G in the bar's own axes with the exact bending terms of the beam-column: `buiging`
/// (order v_I, θ_I, v_J, θ_J; for a bar off bedding its beam-column stiffness minus that
/// with N = 0, which is the bar's basic bending stiffness), and the axial string N/L on
/// the axial displacements. The classical beam-column theory: the normal force N [F] acts
/// on the slope of the bending line alone, and the bar's axial strain does not enter its
/// bending (no section terms N·I/A, no coupling of the end moments with the elongation),
/// so that the element's end forces are the free-body statics of the line inside the bar
/// that the bar diagrams draw, and a bar entered as one has its own Euler load π²EI/L².
Mat6 GeometrischeStijfheidExactLokaal2D(double N, double L, const Mat4& buiging);

/// A 6 × 6 matrix in the bar's own axes turned into the axes of its end nodes (per end
/// [[c, s, 0], [−s, c, 0], [0, 0, 1]]): Tᵀ·G·T.
Mat6 NaarEindAssen2D(const Mat6& G, const EindRichtingen2D& r);

/// The element of a bar in a second-order pass whose end rotations lie behind springs or
/// hinges: the geometric terms act on the rotations of the bar's own ends, not on those of
/// its nodes. `kStaaf` is the basic stiffness of the bar with rigid ends (its axial
/// springs included), `KGlokaal` its geometric stiffness in its own axes
/// (GeometrischeStijfheidExactLokaal2D); each end rotation is condensed with K + K_G behind its
/// rotational spring `veerI`, `veerJ` [F·L/rad] (VrijeWaarde: rigid; 0: a hinge, which then
/// carries no moment and leaves the node rotation free of the bar). Without K_G this is
/// the element of the flexibility factors with springs in series. In node axes. Throws
/// InstabielStelsel (code "1") when a rotation with its spring has no stiffness at all.
Mat6 TweedeOrdeMetEindVeren2D(const BasisStijfheid2D& kStaaf, const Mat6& KGlokaal, double L, double veerI,
                              double veerJ, const EindRichtingen2D& r);

/// The equivalent nodal loads of a bar load on the element of TweedeOrdeMetEindVeren2D, in
/// the bar's own axes: `ingeklemd`, the loads with both end rotations held (the hinge codes
/// and end springs left out), condensed like the element with K + K_G behind `veerI`,
/// `veerJ`. A released end then acts as a node rotation that the bar alone reaches: the
/// clamped loads with that rotation left free. `ingeklemd` as it is when a rotation with its
/// spring has no stiffness (the element then refuses the system).
EindKrachten2D TweedeOrdeLastMetEindVeren2D(const BasisStijfheid2D& kStaaf, const Mat6& KGlokaal, double L,
                                            double veerI, double veerJ, const EindKrachten2D& ingeklemd);
