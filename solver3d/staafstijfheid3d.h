#pragma once
// The 12 × 12 stiffness of one 3D member: axial, bending about both local axes (with
// shear deformation when asked), St. Venant torsion raised by the warping factor, elastic
// (Winkler) bedding per bending plane, end releases by static condensation, and rigid end
// offsets (eccentric connections). Plain functions of small value records, so that the
// assembly, the buckling analysis and the tests call them alike.
//
// Degree-of-freedom order: ux, uy, uz, rx, ry, rz at end I, then at end J (matrix3d.h).
// Local axes are those of staafgeometrie3d.h: bending in the x-y plane (deflection uy,
// rotation rz) uses Iz; in the x-z plane (uz, ry) Iy. Stiffness terms are the forces on
// the member ends from the nodes per unit end displacement: [F/L], [F], [F·L].

#include "numerics/matrix3d.h"
#include "solver3d/staafgeometrie3d.h"

/// Section and material of one member as the stiffness uses them.
struct StaafDoorsnede3D {
  double E = 0;       ///< modulus [F/L²], already divided by the timber γM when that check is on
  double G = 0;       ///< shear modulus [F/L²]
  double A = 0;       ///< area [L²]
  double It = 0;      ///< St. Venant torsion constant [L⁴]
  double Iy = 0;      ///< second moment about local y [L⁴] (x-z plane)
  double Iz = 0;      ///< second moment about local z [L⁴] (x-y plane)
  double kappaY = 0;  ///< shear factor belonging to Iy [-]; ≤ 0: no shear deformation there
  double kappaZ = 0;  ///< shear factor belonging to Iz [-]
  double Iw = 0;      ///< warping constant [L⁶]; ≤ 0: no warping restraint
};

/// Released end rotations (true: that end transmits no moment about that local axis).
/// Index 0 is end I, 1 end J.
struct Vrijheden3D {
  std::array<bool, 2> rx{}, ry{}, rz{};
  bool Geen() const { return !(rx[0] || rx[1] || ry[0] || ry[1] || rz[0] || rz[1]); }
  /// Local degree-of-freedom index (3, 4, 5, 9, 10, 11) released or not.
  bool Vrij(int dof) const;
};

/// Releases from the hinge codes of the two ends: '1' rotation about x (torsion),
/// '2' about y, '3' about z, '4' x and y, '5' x and z, '6' y and z, '7' all three;
/// any other character ('V', 'F', '\0', …) is a fixed connection.
Vrijheden3D VrijhedenUitScharniercodes(char codeI, char codeJ);

/// Factor w ≥ 1 that raises the St. Venant torsion stiffness G·It/L for restrained
/// warping: w = 1 / (1 − tanh(μ)/μ) with λL = L·√(G·It / (E·Iw)) and μ = λL/2 when both
/// ends are restrained ('B', also an empty letter, model/welvingzijde.h), μ = λL when one is
/// ('L' or 'R'); lower case accepted. w = 1 for 'F' or any other code, for Iw ≤ 0 or
/// It ≤ 0. Evaluated without overflow for every λL; for small λL it tends to
/// 3/μ² (the warping stiffness E·Iw dominates: w·G·It/L → 12E·Iw/L³ or 3E·Iw/L³).
double WelvingsFactor3D(double E, double G, double It, double Iw, double L, char welvingZijde);

/// Options of the local stiffness.
struct StijfheidsOpties3D {
  bool dwarskrachtVervorming = false;  ///< shear deformation in both bending planes
  char welvingZijde = 'F';             ///< warping restraint, see WelvingsFactor3D
  double ky = 0;  ///< bedding along local y [F/L²] (x-y plane, with Iz); ≤ 0: none
  double kz = 0;  ///< bedding along local z [F/L²] (x-z plane, with Iy); ≤ 0: none
};

/// The shear parameter Φ = 12·κ·E·I/(L²·G·A) of the bending plane with second moment I
/// [L⁴] and shear factor κ; 0 when shear deformation is off, κ ≤ 0 or G·A ≤ 0.
double DwarskrachtParameter3D(const StaafDoorsnede3D& d, double L, const StijfheidsOpties3D& o,
                              double I, double kappa);

/// The torsional stiffness of the member's natural twist, w·G·It/L (N·m/rad) with the
/// warping factor w = WelvingsFactor3D of the section and `o.welvingZijde`: the term
/// LokaleStaafStijfheid3D gives the end twists. Precondition L > 0.
double TorsieStijfheid3D(const StaafDoorsnede3D& d, double L, const StijfheidsOpties3D& o);

/// Local stiffness of the member without releases, in local axes.
/// Axial E·A/L; torsion w·G·It/L (TorsieStijfheid3D); bending per plane E·I/L·(k11, k12, k22) on the end
/// rotations relative to the chord, (4, 2, 4) without shear deformation, and with shear
/// factor κ > 0 (and G·A > 0): φ = κ·E·I/(L²·G·A), k11 = k22 = (4 + 12φ)/(1 + 12φ),
/// k12 = (2 − 12φ)/(1 + 12φ) (Timoshenko). A plane with bedding k > 0 takes the exact
/// beam on Winkler bedding instead (winkler.h; no shear deformation in that plane).
/// Precondition L > 0. Symmetric, positive semi-definite; without bedding its null
/// space holds the six rigid-body motions.
Mat12 LokaleStaafStijfheid3D(const StaafDoorsnede3D& d, double L, const StijfheidsOpties3D& o);

/// Static condensation of the released end rotations of a local stiffness K, and of a
/// local load vector f with it (f may be null): for each released index r in turn,
/// K −= K[:,r]·K[r,:]/K[r][r], f −= K[:,r]·f[r]/K[r][r]; then row and column r and f[r]
/// become 0. A pivot that is 0 (or below 1e-10 of that term's value before any
/// condensation, e.g. the second end of a member whose torsion is released at both ends)
/// only clears the row, column and load: the member carries nothing there.
/// Rigid-body motions stay in the null space.
void CondenseerVrijheden3D(Mat12& K, const Vrijheden3D& v, Vec12* f = nullptr);

/// The rigid-offset matrix E: member-end displacements = E·node displacements, with
/// u_end = u_node + r_node × e for the offsets e_I, e_J [L] (global components).
Mat12 ExcentriciteitsMatrix3D(Vec3 eI, Vec3 eJ);

/// The member matrices in global axes.
struct StaafStijfheid3D {
  Mat12 K;   ///< node side: node forces = K·node displacements (Eᵀ·Kg·E) [global]
  Mat12 Ke;  ///< member ends: member-end forces = Ke·node displacements (Kg·E) [global]
};

/// From a local stiffness (already condensed) to global axes, Kg = Rᵀ·K·R, and through
/// the rigid offsets e_I, e_J [L] (zero vectors when the member has none).
StaafStijfheid3D GlobaleStaafStijfheid3D(const Mat12& Klokaal, const LokaleAssen3D& assen,
                                         Vec3 eI = {}, Vec3 eJ = {});

/// Everything about one member that its stiffness needs.
struct StaafGegevens3D {
  int nummer = 0;             ///< member number as the user numbers it (for messages)
  Vec3 knoopI, knoopJ;        ///< node coordinates [L]
  Vec3 excI, excJ;            ///< end offsets [L], global components
  double beta = 0;            ///< roll angle of the section [rad]
  StaafDoorsnede3D doorsnede;
  char codeI = 'V', codeJ = 'V';  ///< hinge codes
  StijfheidsOpties3D opties;
};

/// Geometry, local stiffness, releases, global axes and offsets of one member in a row.
/// Throws StaafZonderLengte3D(nummer) for a member whose ends coincide.
StaafStijfheid3D BouwStaafStijfheid3D(const StaafGegevens3D& s);
