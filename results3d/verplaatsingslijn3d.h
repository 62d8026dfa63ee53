#pragma once
// The displacement line of a 3D bar for one base load case or load combination
// (`VerplaatsingslijnStaaf`): the displacement along the bar axis and the deflections
// along local y and local z at the division points of its force distribution, in the
// bar's local axes, and the global rotations of its two end nodes.
//
// The ends: the node translations and rotations of the run (for a combination its
// factor-weighted sum), carried over the rigid offset e of an eccentric connection
// (u_end = u_node + r × e) and turned into local components. The axial line is straight
// between the ends. Each bending line D solves D'' = κ between the two end deflections,
// with the curvature of the bar's exact moment distribution and of its temperature
// gradients:
//   deflection along z (w): κ = −My / (E′·Iy) − α·Tz
//   deflection along y (v): κ = +Mz / (E′·Iz) + α·Ty
// (E′ = E / γM of a timber bar when the Eurocode 5 check is on; the temperature terms are
// those of the load realisation, summed over the base cases of a combination with their
// factors). The curvature is integrated piecewise cubically from its values and slopes
// (dκ/dx from the shear forces, the jump of a point load at a division point taken into
// account), piece by piece between the division points and the places between them where
// a load acts, begins or ends: exact for the moment lines of every member load on a bar
// without bedding. One rule serves
// every end condition: for rigid ends it gives the line whose end slopes are the node
// rotations, for a plane released at both ends the chord plus the deflection of the simply
// supported beam under its loads (5qL⁴/384EI, PL³/48EI), also on elastic bedding. A plane
// without bending stiffness keeps its chord. Shear deformation is not in the line, except
// on a bar of a second-order run, whose line is the beam-column's deflection that its
// force distribution holds (shear deformation and bedding included).
//
// Units: the model's length L; rotations in radians.

#include <array>

#include "model/modeltypes.h"
#include "results3d/krachtsverdeling3d.h"

class Model;
class Resultaten3D;

struct Verplaatsingslijn3D {
  bool Geldig = false;                    ///< false when the distribution was not valid
  TKrachtsverdeling StaafVerdeling3D;     ///< u along local x [L]
  TKrachtsverdeling VerplaatsingYVerdeling;  ///< v along local y [L]
  TKrachtsverdeling VerplaatsingZVerdeling;  ///< w along local z [L]
  /// The rotations of node I about global X, Y, Z, then of node J [rad] (sums for a
  /// combination; the offsets do not change them).
  std::array<double, 6> Rotaties{};
};

/// The line of the bar and case of `verdeling` (its n division points), with the
/// results `r` of the model `m`.
Verplaatsingslijn3D VerplaatsingslijnStaaf(const Model& m, const Resultaten3D& r,
                                           const Krachtsverdeling3D& verdeling);

/// The twelve end values of a bar in global axes: translations and rotations of node I,
/// then node J, carried to the bar ends over the eccentric offsets (rotations unchanged).
std::array<double, 12> EindVerplaatsingen3D(const Model& m, const Resultaten3D& r, int staaf,
                                            BelastingKeuze3D keuze);
