#pragma once
// Geometry of one 3D member: its ends (node plus eccentric offset), its length and its
// local axes with the roll angle of the section. Plain functions of coordinates, so that
// the solver, the load realisation, the result tables and the tests call them alike.

#include <string>

#include "numerics/matrix3d.h"
#include "texts/foutbox.h"

/// Local axes of a member in global components: x from end I to end J, y and z the
/// principal axes of the section. Right-handed and orthonormal (z = x × y).
struct LokaleAssen3D {
  Vec3 x, y, z;
};

/// A member whose two ends coincide (after the offsets are added) has no axes.
/// `staaf` is the member number as the user numbers it (0 when the caller gave none).
class StaafZonderLengte3D : public EKalvoFout {
 public:
  explicit StaafZonderLengte3D(int staaf)
      : EKalvoFout("member " + std::to_string(staaf) + " has no length", "StaafZonderLengte3D"),
        staaf_(staaf) {}
  int staaf() const { return staaf_; }

 private:
  int staaf_;
};

/// Local axes of a member with direction d = end J − end I (any length > 0) and roll
/// angle β [rad].
///
/// With β = 0, y is horizontal: y = (−sin α, cos α, 0), where α is the angle of the
/// member's projection on the X-Y plane, and z = x × y points upwards (positive global Z
/// component) for every member that is not vertical. A vertical member (|dX| and |dY|
/// both below 1e-5·|d|) takes α = 0: y = (0, 1, 0) and, going up, z = (−1, 0, 0).
/// The roll angle turns the section about x: y = cos β·y₀ + sin β·z₀, z = cos β·z₀ − sin β·y₀.
/// x is always exactly d/|d| (also for members that are vertical only within the
/// tolerance); y is made exactly perpendicular to it.
/// Throws StaafZonderLengte3D(staaf) when |d| is 0 or not finite.
LokaleAssen3D LokaleAssen3DUitRichting(Vec3 d, double beta, int staaf = 0);

/// Ends, length and axes of one member.
struct StaafGeometrie3D {
  Vec3 eindI, eindJ;    ///< member ends: node coordinates plus offsets [L]
  double L = 0;         ///< length between the two ends [L]
  LokaleAssen3D assen;  ///< local axes
};

/// Geometry of a member from its node coordinates [L], its roll angle β [rad] and the
/// eccentric offsets of its ends [L] (global components, added to the node coordinates;
/// zero when the member has none). Throws StaafZonderLengte3D(staaf) for a member whose
/// ends coincide.
StaafGeometrie3D BepaalStaafGeometrie3D(Vec3 knoopI, Vec3 knoopJ, double beta,
                                        Vec3 excentriciteitI = {}, Vec3 excentriciteitJ = {},
                                        int staaf = 0);

/// Global components of a vector given in local components (v.x along x, …).
Vec3 NaarGlobaal(const LokaleAssen3D& a, Vec3 lokaal);
/// Local components of a vector given in global components.
Vec3 NaarLokaal(const LokaleAssen3D& a, Vec3 globaal);

/// The 12 × 12 rotation R from global to local member components: four copies of the
/// 3 × 3 matrix whose rows are x, y and z. Local = R·global; global = Rᵀ·local.
Mat12 RotatieMatrix12(const LokaleAssen3D& a);
/// The 3 × 3 block of RotatieMatrix12: rows x, y and z.
Mat3 RotatieMatrix3(const LokaleAssen3D& a);
