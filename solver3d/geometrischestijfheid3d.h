#pragma once
// The geometric (initial-stress) stiffness of a straight 3D member: the 12 × 12 matrix,
// linear in the member forces, that the second-order passes add to the member stiffness
// and that the linear buckling analysis assembles into the geometric stiffness of the
// structure. No stability functions: the geometric stiffness is linear in the forces. The
// member matrices of a second-order pass (TweedeOrdeStaafStijfheid3D) take the bending of
// each plane from the exact beam-column under the member's normal force instead
// (BalkKolomBuigTermen3D, numerics/balkkolom.h).
//
// Degree-of-freedom order and local axes as in staafstijfheid3d.h: u, v, w, θx, θy, θz at
// end I, then at end J; θz = dv/dx, θy = −dw/dx. Units: forces F, lengths L.

#include <array>
#include <string>
#include <vector>

#include "numerics/balkkolom.h"
#include "numerics/matrix3d.h"
#include "solver3d/staafstijfheid3d.h"

/// The bending moments of a member's span loads above the straight line between its end
/// moments: the moments ΔM(ξ) of the member as a simple beam under its own span loads
/// (ξ = x/L), held as ∫₀¹ ΔM(ξ)·ξᵏ dξ for k = 0, 1, 2 [F·L], and for k = 3. The twist
/// terms of the geometric stiffness integrate a moment against products of a linear and a
/// quadratic shape, so the first three numbers give them exactly for any span load (the
/// parabola of a distributed load, the kink of a point load); the twist bubble of the
/// buckling analysis (TwistBubbelTermen3D), a quadratic against a quadratic, takes the
/// fourth as well. All zero: a straight moment line.
struct VeldMomenten3D {
  std::array<double, 3> My{};  ///< of the moment about local y
  std::array<double, 3> Mz{};  ///< of the moment about local z
  double My3 = 0, Mz3 = 0;     ///< ∫₀¹ ΔM·ξ³ dξ about local y and z
};

/// The member forces that make the geometric stiffness, tension positive; the end moments
/// as internal moments (the moment on the member at end I with its sign reversed, the
/// moment on the member at end J as it is).
struct GeometrischeKrachten3D {
  double N = 0;             ///< mean normal force [F], tension positive
  double T = 0;             ///< mean torsion moment [F·L]
  double TI = 0, TJ = 0;    ///< torsion moments at the ends [F·L] (do not enter the matrix)
  double MyI = 0, MyJ = 0;  ///< bending moments about local y at end I and J [F·L]
  double MzI = 0, MzJ = 0;  ///< bending moments about local z at end I and J [F·L]
  /// The member's own rotations about its axis at end I and J [rad] of the solve before:
  /// the turn of its section (GedraaideDoorsnedeTermen3D). The geometric stiffness
  /// itself does not read them.
  double PhiI = 0, PhiJ = 0;
  /// The moments of the span loads between the ends (zero: the moment line is straight
  /// between the end moments).
  VeldMomenten3D veld{};
};

/// The forces from the member's end forces in its local axes as the flat end-force list
/// holds them (x·F, y·F, z·F, x·M, y·M, z·M at end I, then end J; forces on the member):
/// N = (F_xJ − F_xI)/2, T = (M_xJ − M_xI)/2, end-I moments reversed.
GeometrischeKrachten3D GeometrischeKrachtenUitEindkrachten3D(const Vec12& lokaal);

/// The polar moment [L⁴] that turns the normal force into torsional stiffness: `Ip` when it
/// is given (> 0), else Iy + Iz.
double PolairMoment3D(double Ip, double Iy, double Iz);

/// The bending terms of the geometric stiffness in one plane (deflection v, rotation θ):
/// vv on (v_I, v_I), vt on (v_I, θ_I), tt on (θ_I, θ_I), tt2 on (θ_I, θ_J), the other
/// entries by the usual sign pattern. From the normal force N [F], the length L [L] and
/// the plane's shear parameter Φ = 12·E·I/(L²·G·A_s) (0: no shear deformation): the work
/// of N on the slope of the deflection, with the shape of the shear-flexible member. The
/// classical beam-column theory: N acts on the slope of the bending line only, not on the
/// rotation of the section as well. Φ = 0 gives 6N/(5L), N/10, 2NL/15, −NL/30; a large Φ
/// gives the string term N/L of a member that deforms in shear alone (Engesser).
struct BuigTermen3D {
  double vv = 0, vt = 0, tt = 0, tt2 = 0;
};
BuigTermen3D GeometrischeBuigTermen3D(double N, double L, double Phi);

/// The local geometric stiffness of a member of length L [L] and area A [L²] under forces
/// `k`: the consistent beam-column terms N/L, 6N/(5L), N/10, 2NL/15, −NL/30, with the
/// shapes of the shear-flexible member when the plane's shear parameter `PhiY` (x-z
/// plane) or `PhiZ` (x-y plane) is not 0 (GeometrischeBuigTermen3D), the torsion term
/// N·Ip/(A·L) of the normal stress over the section (Wagner), and the terms of the torsion
/// moment and of the end moments on the twist, with those of the moment of the span loads
/// `k.veld` (∫ΔMy·θx·v'' and ∫ΔMz·θx·w'' over the member, which the end moments give for
/// their straight line). Bending takes the classical beam-column theory: N on the slope of
/// the deflection alone, and the axial strain does not enter it (no section terms N·I/A,
/// no end moments on the axial displacements), so that a pinned column buckles at
/// π²EI/L² as the divisions of its member grow finer, and the end forces of a second-order
/// pass are the free-body statics of the lines inside the member. Symmetric; zero when
/// every force is 0. Precondition L > 0 and A > 0 (zero matrix otherwise). Ip [L⁴].
Mat12 GeometrischeStijfheidStaaf3D(const GeometrischeKrachten3D& k, double L, double A, double Ip,
                                   double PhiY = 0, double PhiZ = 0);

/// How the local end displacements of a member follow its unreleased ones: a released end
/// rotation is what the member's own stiffness `K` (local, before condensation) makes of
/// the others (static condensation); one it cannot determine stays 0. The identity for a
/// member without releases.
Mat12 CondensatieMatrix3D(const Mat12& K, const Vrijheden3D& v);

/// The member's own end displacements in its local axes (u, v, w, θx, θy, θz at end I,
/// then end J) from its node displacements `u` (global axes, node I then node J): through
/// the rigid offsets, the axes and the releases (a released end rotation as the member's
/// own stiffness makes it, CondensatieMatrix3D). Throws StaafZonderLengte3D for a member
/// whose ends coincide.
Vec12 EigenEindVerplaatsingen3D(const StaafGegevens3D& s, const Vec12& u);

/// The terms of a member whose section is turned by its twist φ about the member axis
/// (local axes, before releases). The turned section bends about turned principal axes:
/// in the member's axes its bending stiffness couples the two planes by
/// φ·(E·Iy − E·Iz). The geometric stiffness holds the turn of the moment vector (its
/// end-moment terms); what it lacks, being linear in the forces, is the turn of the
/// curvature, the internal work
///   δW = −∫ C·(φ e_x × κ)·δκ dx = ∫ φ·(cy·Mz·δκy + cz·My·δκz) dx,
///   cy = E·Iy/(E·Iz), cz = −E·Iz/(E·Iy),
/// with My = E·Iy·κy, Mz = E·Iz·κz the moments of the curvatures in the member's axes:
/// the end moments of `k` less the turn of the moment vector, with the curvature of the
/// turned section turned back (Mz − φ·My·(1 + cz), My + φ·Mz·(1 − cy)); end values
/// interpolated linearly, as φ and the curvatures δκ of a virtual end displacement (the
/// internal end moments of `K` over E·I). Without it a twisted member of Iy ≠ Iz bends
/// too little in its stiff plane (the turned curvature of the other plane is missing),
/// and a beam bent about its strong axis buckles laterally as if it had not deflected in
/// its plane; with Iy = Iz the two turns cancel. `K` is the member's linear local
/// stiffness before condensation.
/// The part of the plane bent about the stiffer axis goes into the matrix `K`, symmetric
/// and linear in the forces (with its twin on the twist, which adds nothing to the twist
/// once the iteration settles), so that lateral buckling stays in the matrix. The rest,
/// in the other plane, are load terms `p` from the twist `k.PhiI`, `k.PhiJ` of the solve
/// before (−δW per end displacement). Zero for a plane without bending stiffness.
struct GedraaideDoorsnede3D {
  Mat12 K{};
  Vec12 p{};
};
GedraaideDoorsnede3D GedraaideDoorsnedeTermen3D(const StaafDoorsnede3D& d, double L, const Mat12& K,
                                                const GeometrischeKrachten3D& k);

/// The terms of the turned section of one element of a member divided inside a
/// second-order pass (solver3d/tweedeordedeling3d.h): as GedraaideDoorsnedeTermen3D, with
/// the span moments `k.veld` in the moment line and the element's twist linear between
/// its ends plus its twist bubble b·4ξ(1 − ξ) (TwistBubbel3D). The moments of the
/// curvatures are formed at each point of the element from that moment line and that
/// twist (the span moments as the polynomial ξ(1 − ξ)·cubic with their four moments, exact
/// for a load varying linearly along the element), integrated by six-point Gauss: the
/// terms of the elements converge with the fourth power of their length, as their bending
/// does (interpolated from the ends, the turn would miss the bubble's part, a second-power
/// error). `K` the matrix on the end displacements, `r` its coupling with the bubble (the
/// bubble has no curvature, so no term of its own), `p` the load terms from the twist of
/// the solve before (`k.PhiI`, `k.PhiJ` and `bubbel`).
struct GedraaideDoorsnedeDeel3D {
  Mat12 K{};
  Vec12 r{}, p{};
};
GedraaideDoorsnedeDeel3D GedraaideDoorsnedeDeelTermen3D(const StaafDoorsnede3D& d, double L, const Mat12& K,
                                                       const GeometrischeKrachten3D& k, double bubbel);

/// The load terms `p` of GedraaideDoorsnedeTermen3D for member `s` (local axes; released
/// ends condensed as TweedeOrdeStaafStijfheid3D condenses), to be added to the load
/// vector like the equivalent loads of a member load, so that the end forces carry them.
Vec12 GedraaideDoorsnedeLast3D(const StaafGegevens3D& s, double Ip, const GeometrischeKrachten3D& k);

/// The local terms `ingeklemd` of member loads on member `s` held at both ends (in a
/// second-order pass those of the beam-column, ZetBalkKolomVastVast3D of
/// solver3d/lastkanalen3d.h), condensed at its released ends with its second-order matrix
/// (as TweedeOrdeStaafStijfheid3D condenses the member), so that its span loads reach its
/// nodes as the member carries them under its forces `k`; `ingeklemd` itself when no end
/// is released.
Vec12 TweedeOrdeStaafLastTermen3D(const StaafGegevens3D& s, double Ip, const GeometrischeKrachten3D& k,
                                  Vec12 ingeklemd);

/// The geometric stiffness of member `s` in global axes on its node displacements (through
/// its releases, as the linear stiffness condenses them, its axes and its rigid offsets):
/// Tᵀ·Kg·T with T = C·R·E. Throws StaafZonderLengte3D for a member whose ends coincide.
Mat12 GlobaleGeometrischeStijfheid3D(const StaafGegevens3D& s, double Ip,
                                     const GeometrischeKrachten3D& k);

/// The twist bubble of a member in the linear buckling analysis: an inner degree of
/// freedom b whose twist b·4ξ·(1 − ξ) (ξ = x/L) vanishes at both ends, so that the twist
/// along the member is quadratic instead of linear and a mode in which the member twists
/// (lateral-torsional buckling) converges with the fourth power of the element length as
/// its bending does. Its terms, with the member's own stiffness and forces:
/// - `K`: the elastic torsional stiffness on b, (16/3)·w·G·It/L with the warping factor w
///   the member's St-Venant stiffness takes (TorsieStijfheid3D); the linear twist and
///   the bubble do not couple (∫θ′·(4ξ(1 − ξ))′ = 0 for θ′ constant). 0: no bubble (no
///   torsional stiffness).
/// - `G`: the geometric term on b, the torsion by the normal stress N·(Ip/A)·16/(3L).
/// - `g`: the geometric coupling of b with the member's node displacements (global axes,
///   through its releases, axes and offsets, as GlobaleGeometrischeStijfheid3D), from
///   ∫My·θ·v″ and ∫Mz·θ·w″ over the member with the whole moment line (end moments and
///   span moments `k.veld`, its four moments), v and w cubic (the shapes of the member
///   without shear deformation); the bubble vanishes at the ends, so the half boundary
///   term the end moments carry has no part here.
/// The static and second-order solvers do not use it. Throws StaafZonderLengte3D for a
/// member whose ends coincide.
struct TwistBubbel3D {
  double K = 0;
  double G = 0;
  Vec12 g{};
};
TwistBubbel3D TwistBubbelTermen3D(const StaafGegevens3D& s, double Ip, const GeometrischeKrachten3D& k);
/// The same terms of an element of length `L` [L] of member `s` in the element's own
/// axes: `g` on its local end displacements (before releases; no offsets). The elements of
/// a member divided inside a second-order pass take them (solver3d/tweedeordedeling3d.h).
TwistBubbel3D TwistBubbelLokaal3D(const StaafGegevens3D& s, double L, double Ip, const GeometrischeKrachten3D& k);

/// `K` of TwistBubbelTermen3D alone (the same value; no forces, no matrix of the member).
/// Throws StaafZonderLengte3D as it does.
double TwistBubbelStijfheid3D(const StaafGegevens3D& s);

/// The member matrices of a second-order pass: the local linear stiffness plus the
/// geometric stiffness and the matrix of the turned section (GedraaideDoorsnedeTermen3D),
/// with the bending of both planes the exact beam-column under the normal force `k.N`
/// (BalkKolomBuigTermen3D), condensed for the releases together, then to global axes and
/// through the offsets (so the member-end forces carry the geometric terms too).
StaafStijfheid3D TweedeOrdeStaafStijfheid3D(const StaafGegevens3D& s, double Ip,
                                            const GeometrischeKrachten3D& k);

/// The local second-order matrix of an element of length `L` [L] with the data of `s`
/// before releases: its linear stiffness `K0`, the geometric stiffness of `k` with the
/// beam-column's bending (as TweedeOrdeStaafStijfheid3D) and the turned section's matrix
/// `Kdraai`.
Mat12 TweedeOrdeLokaleMatrix3D(const StaafGegevens3D& s, double L, const Mat12& K0, const GeometrischeKrachten3D& k,
                                const Mat12& Kdraai, double Ip);

/// What one element of a member divided inside a second-order pass takes from the solve
/// before (solver3d/tweedeordedeling3d.h): its forces (its end moments and the span moments
/// of its part above them, its normal force, torsion and the twist of its ends) and its
/// twist bubble [rad].
struct TweedeOrdeDeel3D {
  GeometrischeKrachten3D k;
  double bubbel = 0;
};

/// What one pass of the 3D non-linear iteration adds to a static run.
struct NietLineairePass3D {
  /// [member − 1] the forces of the previous pass; empty: no geometric terms (the first
  /// pass is linear).
  std::vector<GeometrischeKrachten3D> Krachten;
  /// [member − 1] a member divided inside the pass: its elements from end I with their
  /// forces (TweedeOrdeKeten3D); fewer than two: the member is one element.
  std::vector<std::vector<TweedeOrdeDeel3D>> Delen;
  /// Set by the run: the system was singular or not positive, or its solution was out of
  /// equilibrium. Nothing was shown; `InstabielCode` names the place.
  bool Instabiel = false;
  std::string InstabielCode;
  /// A failed pivot: its node (1-based, 0 unknown) and direction (0 … 5, −1 unknown).
  int InstabielKnoop = 0, InstabielRichting = -1;
};

// ---- The beam-column in the two bending planes (second-order passes) ----------------------

/// A bending plane of a 3D member: x-y (deflection v along local y, rotation θz = dv/dx,
/// E·Iz, bedding ky, κz) or x-z (w along local z, θy = −dw/dx, E·Iy, bedding kz, κy).
enum class BuigVlak3D { XY, XZ };

/// The local degrees of freedom of a plane in the beam-column's order (w_I, θ_I, w_J, θ_J)
/// and their signs: x-y (v, θz), θz = dv/dx; x-z (w, −θy), θy = −dw/dx.
struct VlakIndices3D {
  std::array<int, 4> idx;
  std::array<double, 4> teken;
};
VlakIndices3D BuigVlakIndices3D(BuigVlak3D vlak);

/// The beam-column (numerics/balkkolom.h) of one plane of member `s` of length `L` [L]
/// under the normal force `N` [F] (tension positive): E·I of the plane, its bedding, and
/// with shear deformation on (and no bedding in that plane) G·A_s = G·A/κ.
BalkKolom BalkKolomVlak3D(const StaafGegevens3D& s, double L, double N, BuigVlak3D vlak);

/// The bending terms of both planes that turn the local second-order matrix of member `s`
/// (its linear stiffness `K0` before releases plus the geometric stiffness under the
/// normal force `N`) into the exact beam-column: in each plane's 4 × 4 block the stiffness
/// of the prismatic beam-column under N less the member's own bending stiffness there (in
/// `K0`) and less the consistent string terms of N (the bending terms of
/// GeometrischeStijfheidStaaf3D); zero elsewhere. Added to the
/// sum, a member entered as one bar has its own critical load π²EI/L² instead of 12EI/L²
/// and the exact P-δ inside it, on bedding and with shear deformation too: the bending the
/// lines inside the member (results3d/krachtsverdeling3d.h) follow. The axial and torsion
/// terms, the couplings of the torsion and end moments and the turned section stay as they
/// are, as in the 2D bar. In the x-z plane the rotations take the sign of θy = −dw/dx.
Mat12 BalkKolomBuigTermen3D(const StaafGegevens3D& s, double L, double N, const Mat12& K0);
