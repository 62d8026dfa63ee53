#pragma once
// The deflection line of a 2D bar: the local axial displacement u(x) and transverse
// displacement v(x) at the division points of its force distribution, for a base case or
// a combination. It serves the second-order term of the distribution, the deformation
// plots, the displacement tables and the plastic-hinge iteration (the rotation of a bar end
// behind its hinge).
//
// Linear calculation: v is the double integral of the curvature κ = M/(E·I) (plus the free
// curvature of the temperature loads) with the slope v' = θ + V/(G·A_s) when the section
// has a shear shape factor; it starts from the end values and the end rotation of one end
// and is never set onto the other end: it meets it by itself. The end rotation of a rigid
// end is its node's rotation (less the locked rotation of a plastic hinge that closed
// there again, Resultaten2D::Knikken); behind an end spring k it is φ − M/k (M the end
// moment on the bar, at either end). A bar hinged at node I is integrated from node J; a bar hinged
// at both ends takes the slope that brings it from v_I to v_J. Within each division the
// curvature is the cubic through its two end values and slopes (κ' from −V), so that the
// line is exact for loads varying linearly along the bar; a couple or a force on the bar
// (a jump of M or of its slope) and the places where a load over part of the bar begins
// and ends (a jump of its curvature) are integrated exactly, wherever they lie. A bar on elastic bedding takes the exact deflection of its
// bedded solution. A geometric non-linear calculation takes the bending line of the
// beam-column (numerics/balkkolom.h) under the normal force with which the run's last
// pass took the bar (Resultaten2D::TweedeOrdeNormaalKracht), its end displacements across
// the bar and its end moments (so hinges and end springs need no rule of their own) and
// its loads; results without that normal force keep the polynomial through the end values
// and node rotations that matches the hinges.
//
// Combinations: the end values and end moments are those of the combination's own result
// slot (every base case times its factor, prescribed displacements included).
// Units: [L]; rotations [rad].

#include <optional>
#include <vector>

#include "model/modeltypes.h"
#include "numerics/balkkolom.h"

class Model;
class Resultaten2D;
struct Krachtsverdeling2D;

/// The displacements of both ends of a 2D bar in its local axes: u along the bar, v
/// across it (local y) [L], φ the rotation of the end node [rad]. An end moved by an
/// eccentric offset (e_x, e_y) moves rigidly with its node: (u_x − φ·e_y, u_y + φ·e_x).
struct EindVerplaatsingen2D {
  double uI = 0, vI = 0, phiI = 0, uJ = 0, vJ = 0, phiJ = 0;
};
EindVerplaatsingen2D EindVerplaatsingenLokaal2D(const Model& m, const Resultaten2D& r, int staaf,
                                                int slot);

/// The second-order bending line of a bar off bedding in a geometric non-linear run: the
/// beam-column under the normal force N [F] of the pass (tension positive), with the end
/// displacements across the bar and the end moments of slot `slot` and the loads of its
/// base cases, its state at each place of `x` [L] (numerics/balkkolom.h: w, slope w',
/// section rotation ψ, M, V, Q) and its end section rotations. Empty when the results hold
/// no normal force of a pass, the bar took no second-order terms (N = 0), lies on bedding
/// or has no length.
struct TweedeOrdeLijn2D {
  double N = 0;
  std::vector<BalkKolomPunt> punten;
  double RotatieI = 0, RotatieJ = 0;
};
std::optional<TweedeOrdeLijn2D> TweedeOrdeLijnStaaf2D(const Model& m, const Resultaten2D& r, int staaf, int slot,
                                                      const std::vector<double>& x);

/// The deflection line of one bar: v in `StaafVerdeling2D`, u in `StaafVerdeling3D`, each
/// with the n + 1 points of the distribution; and the rotations of its two end sections.
struct Verplaatsingslijn2D {
  TKrachtsverdeling StaafVerdeling2D;  ///< v(x_i), local transverse [L]
  TKrachtsverdeling StaafVerdeling3D;  ///< u(x_i), local axial [L]
  /// The rotation [rad] of the bar's own section at node I and at node J (the slope of v
  /// without its shear part): the node's rotation at a rigid end, its own behind a hinge
  /// or a spring. Bedded bars: from the line's first and last three points.
  double RotatieI = 0, RotatieJ = 0;
};

/// The deflection line of bar `staaf` in result slot `slot` (`VerplaatsingslijnStaaf2D`).
/// `kv` is the force distribution of the same bar and slot (KrachtsverdelingVanSlot2D).
/// Throws std::invalid_argument when `kv` belongs to another bar or has no points, and
/// std::out_of_range for a bar or slot the results do not hold.
Verplaatsingslijn2D VerplaatsingslijnStaaf2D(const Model& m, const Resultaten2D& r, int staaf,
                                             int slot, const Krachtsverdeling2D& kv);
