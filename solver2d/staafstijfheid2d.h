#pragma once
// The 6 × 6 stiffness of one 2D bar: prismatic bars by flexibility factors with end
// springs, hinges and shear deformation; tapered rectangular bars by closed-form
// flexibility integrals; bars on elastic (Winkler) bedding by the exact homogeneous
// solution; eccentric ends by rigid links. Plain functions of the bar's values, so that
// the solver and the tests call them alike.
//
// Degrees of freedom, in node axes: X_I, Y_I, φ_I, X_J, Y_J, φ_J. Units: E [F/L²],
// A [L²], I [L⁴], L [L], spring stiffnesses flexural [F·L/rad], axial [F/L].

#include <array>

#include "model/modeltypes.h"

using Mat3 = std::array<std::array<double, 3>, 3>;
using Mat4 = std::array<std::array<double, 4>, 4>;
using Vec4 = std::array<double, 4>;
using Mat6 = std::array<std::array<double, 6>, 6>;

/// The section values of one bar as the solver uses them (from `StEig.SE`).
struct StaafDoorsnede2D {
  double E = 0;              ///< design modulus [F/L²] (already divided by GammaMHout)
  bool prismatisch = true;   ///< `StEig.PrismatischeStaaf`
  double A = 0, I = 0;       ///< prismatic: area [L²], moment of inertia [L⁴]
  double hI = 0, hJ = 0;     ///< tapered: heights at node I and J [L]
  double w = 0;              ///< tapered: width [L]
  double vormfactor = 0;     ///< SE[6], shape factor for shear deformation; 0 none
  double nu = 0;             ///< SE[7], Poisson's ratio
  double rho = 0;            ///< SE[3], density [kg/m³ or lb/in³]

  /// h_I, with h_I := 1.001 h_J when the two are equal (the tapered formulas need
  /// h_I ≠ h_J).
  double HoogteI() const { return hI == hJ ? 1.001 * hJ : hI; }
};

/// End connections (`AanSluitStijfheid`): flexural and axial stiffness at node I and J;
/// VrijeWaarde (IsVrijeWaarde) rigid, below StijfGrens and above 0 a spring, 0 hinged
/// (flexural).
struct EindAansluiting2D {
  double kI = VrijeWaarde, kNI = VrijeWaarde, kJ = VrijeWaarde, kNJ = VrijeWaarde;
};

/// The minimum-spring factor [-]: no end spring is softer than the bar's own stiffness
/// divided by it, flexural EI/(MinimumVeerFactor·L) [F·L/rad] and axial
/// EA/(MinimumVeerFactor·L) [F/L] (a tapered bar takes the mean of its end sections). A
/// hinge is this minimum spring, so its flexibility EI/(k·L) is the factor itself.
inline constexpr double MinimumVeerFactor = 10000.0;

/// The basic stiffness relating N, M_I, M_J to the elongation and the end rotations
/// relative to the chord: kNN [F/L]; kII, kIJ, kJJ [F·L].
struct BasisStijfheid2D {
  double kNN = 0, kII = 0, kIJ = 0, kJJ = 0;
};

/// Prismatic bar. `scharnierCode` is the bar's code of `ScharnierStaven` (0 none, 1 node
/// I, 2 node J, 3 both); hinge codes are honoured only when `lineair` (no geometric or
/// plastic non-linearity, no plastic springs), and then exactly: a hinged end carries no
/// moment, also beside shear deformation or a spring at the other end.
BasisStijfheid2D PrismatischeBasisStijfheid(const StaafDoorsnede2D& d, double L,
                                            const EindAansluiting2D& a, int scharnierCode,
                                            bool lineair);

/// The axial factor a = 1 / (1 + Σ EA/(L kN)) over the ends with an axial spring (kN not
/// the rigid sentinel), each kN raised to EA/(MinimumVeerFactor·L).
double AxialeFactor(double EA, double L, const EindAansluiting2D& a);

/// The flexibilities of a tapered rectangle (width w, height linear from h_I to h_J, h_I
/// ≠ h_J) taken as simply supported: f_II, f_IJ, f_JJ [rad/(F·L)] and axial f_a [L/F].
struct TapseFlexibiliteit {
  double fII = 0, fIJ = 0, fJJ = 0, fa = 0;
};
TapseFlexibiliteit TapseFlexibiliteiten(double E, double w, double hI, double hJ, double L);

/// Tapered bar; hinge codes act through the minimum spring.
BasisStijfheid2D TapseBasisStijfheid(const StaafDoorsnede2D& d, double L,
                                     const EindAansluiting2D& a);

/// The rotational springs between a bar's own ends and its nodes [F·L/rad], as its
/// stiffness takes them: VrijeWaarde a rigid end; 0 a hinge released exactly (a hinge
/// code honoured when `lineair`, of a prismatic bar); otherwise the end spring, a
/// prismatic bar's raised to the minimum spring EI/(MinimumVeerFactor·L), a tapered bar's
/// hinge the minimum spring of its mean section. The basic stiffness of the bar with rigid ends and these springs in
/// series give PrismatischeBasisStijfheid and TapseBasisStijfheid.
struct RotatieVeren2D {
  double I = VrijeWaarde, J = VrijeWaarde;
  bool Star() const { return IsVrijeWaarde(I) && IsVrijeWaarde(J); }
};
RotatieVeren2D RotatieVeren(const StaafDoorsnede2D& d, double L, const EindAansluiting2D& a, bool lineair);

/// Direction cosines of the bar at its two ends, in the axes of each end's node.
struct EindRichtingen2D {
  double cI = 1, sI = 0, cJ = 1, sJ = 0;
};

/// K = Bᵀ k B in node axes (from the basic stiffness of the chord).
Mat6 NaarKnoopAssen(const BasisStijfheid2D& k, double L, const EindRichtingen2D& r);

/// Bending stiffness K4 of a bar on Winkler bedding k_b [F/L²] in the bar axes, order
/// v_I, φ_I, v_J, φ_J (φ = dv/dx), after hinge releases and end springs. Exact for every
/// βL = (k_b/4EI)^¼·L, without overflow for long or stiff bars (numerics/winkler.h).
/// `scharnierCode` as for prismatic bars (honoured in any calculation). Throws
/// InstabielStelsel (code "1") when k_b, E·I or L is not positive (the end conditions of
/// the bedded solution are then singular) or a release leaves a zero pivot.
Mat4 BeddingBuigStijfheid(double E, double I, double L, double kb, int scharnierCode,
                          const EindAansluiting2D& a);

/// The bending terms (V_I, M_I, V_J, M_J) [F, F·L] of a load on a bar on Winkler bedding
/// from its terms with both ends held (`vast`, numerics/winkler.h), released at the ends
/// that BeddingBuigStijfheid releases and by the same condensation, each released end in
/// turn: f := f − K4[:, m]·f[m]/(K4[m][m] + k). Throws as BeddingBuigStijfheid.
Vec4 BeddingLastVrijmaking(const Vec4& vast, double E, double I, double L, double kb, int scharnierCode,
                           const EindAansluiting2D& a);

/// The element of a bedded bar in node axes: axial ±EA_eff/L and K4.
Mat6 BeddingStijfheid(double EAeffOverL, const Mat4& K4, const EindRichtingen2D& r);

/// K := Eᵀ K E for end offsets (ex_I, ey_I) and (ex_J, ey_J) [L] (rigid links).
Mat6 ExcentrischeEinden(const Mat6& K, double exI, double eyI, double exJ, double eyJ);

/// K E only (forces at the bar ends from node displacements), for the second end-force
/// set of eccentric bars.
Mat6 ExcentrischeKolommen(const Mat6& K, double exI, double eyI, double exJ, double eyJ);

/// How the ends of a bar follow its nodes where end springs or hinges lie between them, for
/// the bar's mass: ψ = S·θ, the rotations of the bar's own ends relative to its chord from
/// those of its nodes (the bar as an Euler-Bernoulli beam with its end connections), and
/// the shares of the elongation taken by the axial springs: u_bI = u_I + pI·(u_J − u_I),
/// u_bJ = u_J − pJ·(u_J − u_I). Rigid ends: S the identity, pI = pJ = 0.
struct EindOverdracht2D {
  std::array<std::array<double, 2>, 2> S{{{1, 0}, {0, 1}}};
  double pI = 0, pJ = 0;
};

/// The end transfer of a prismatic bar (also one on bedding) with its end springs and
/// hinge code (honoured as in a linear run). A bar without bending stiffness stays
/// straight between its ends (S = 0).
EindOverdracht2D EindOverdrachtPrismatisch(const StaafDoorsnede2D& d, double L,
                                           const EindAansluiting2D& a, int scharnierCode);
/// The end transfer of a tapered bar (hinges through the minimum spring, as its stiffness).
EindOverdracht2D EindOverdrachtTaps(const StaafDoorsnede2D& d, double L,
                                    const EindAansluiting2D& a);

/// The end displacements of a bar in its own axes (u, v and the slope θ of its bending
/// line, at I then J) from its node displacements in node axes (X, Y, φ at I then J):
/// through the rigid offsets (ex, ey) [L] in node axes, the bar's direction `r` in the
/// node axes and the end transfer `o`. Row-major.
Mat6 EindBeweging2D(double L, const EindRichtingen2D& r, double exI, double eyI, double exJ,
                    double eyJ, const EindOverdracht2D& o);
