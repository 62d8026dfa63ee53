#pragma once
// A member divided inside a pass of the 3D second-order iteration: n equal elements
// between its end points (offsets included), each the second-order element of the pass
// (its linear stiffness, the geometric stiffness of its own forces with the beam-column's
// bending, the turned section) with a quadratic twist bubble as the buckling analysis
// gives its elements (TwistBubbel3D), so that the coupling of the moments with the twist,
// the torsion with the bending and the Wagner term converge inside the member with the
// division as its bending does. The inner nodes and bubbles are condensed onto the
// member's twelve end displacements (before releases): a pass has fixed forces, so that
// the condensed matrix is the divided member's own, and the global system keeps the
// user's nodes. After the solve the inner solution follows from the end displacements
// (`Herstel`), and the results keep it (Resultaten3D::TweedeOrdeDelen) for the lines
// inside the member and the forces of the next pass.
//
// Numbering: elements from end I (0-based). Axes: the member's local axes, dofs u, v, w,
// θx, θy, θz at an element's end I, then at its end J (as staafstijfheid3d.h), and its
// bubble. Units: the model's force F and length L; rotations and bubbles in radians.

#include <utility>
#include <vector>

#include "numerics/matrix3d.h"
#include "solver3d/geometrischestijfheid3d.h"
#include "solver3d/staafstijfheid3d.h"

struct LastKanaal3D;
struct StaafLast3D;

/// The largest number of elements of a member divided inside a second-order pass.
inline constexpr int kMaxTweedeOrdeDeling3D = 64;

/// The load terms of one element held at both ends: its twelve local terms and the term
/// on its bubble (the torque of its loads over the bubble's shape).
struct DeelLast3D {
  Vec12 t{};
  double bubbel = 0;
};

/// The solution of one element of a divided member in one base case: its end
/// displacements (member axes), its bubble and its end forces (forces on the element).
struct DeelOplossing3D {
  Vec12 u{};
  double bubbel = 0;
  Vec12 F{};
};

/// The inner solution of a member divided inside the pass that gave the results: per
/// element its normal force N [F] (of its matrix), and per base case its solution.
struct TweedeOrdeStaafDeling3D {
  std::vector<double> N;
  std::vector<std::vector<DeelOplossing3D>> gevallen;  ///< [base case][element]
  int Aantal() const { return static_cast<int>(N.size()); }
};

/// The data of an element of member `s` divided inside a pass: the member's section and
/// options, no releases and no offsets of its own; a member whose warping raised its
/// St-Venant stiffness keeps that raise (WelvingsFactor3D over the member's length) in
/// its torsion constant, without warping of its own (as RekenModel3D::Deel divides).
StaafGegevens3D DeelGegevens3D(const StaafGegevens3D& s, double L);

/// Whether member `s` of length `L` can be divided inside a pass: every stiffness of its
/// section positive (an element without one would leave its inner nodes free).
bool DeelbaarTweedeOrde3D(const StaafGegevens3D& s, double L);

/// The load `l` of a member of length `L` [L] on its n equal elements from end I, as
/// splits of the member at its division points divide it (solver3d/staafsplitsen3d.h):
/// each split cuts the rest of the load at one element's length off its front;
/// distributed loads divided at the split, self weight and temperature repeated, a point
/// load beyond the split moved on (one on the split stays with the element before it), an
/// arbitrary load cut there (a part with no value left out). Each part with its element
/// (0-based), its places from the element's end I; the directions stay the member's.
std::vector<std::pair<int, StaafLast3D>> LastOpDelen3D(const StaafLast3D& l, double L, int n);

/// The term of the loads of a torque channel on an element of length `h` [L] on its
/// bubble: ∫ m·4ξ(1 − ξ) dx [F·L].
double BubbelLast3D(const LastKanaal3D& torsie, double h);

/// Sets the released end rotations `vrij` of the local end displacements `u` to what the
/// member's matrix `K` (before releases) and its load terms `f` make of them, its
/// released ends free of moment (K·u = f in those rows); one the matrix cannot determine
/// stays.
void VrijeRotaties3D(const Mat12& K, const Vec12& f, const Vrijheden3D& vrij, Vec12& u);

/// The chain of elements of one member, condensed onto its ends.
class TweedeOrdeKeten3D {
 public:
  /// The member `s` (its data as the static run reads them) of length `L` [L], polar
  /// moment `Ip` (as PolairMoment3D), divided into delen.size() ≥ 2 elements with those
  /// forces. Forms the elements and condenses them; `Stabiel` tells whether the inner
  /// system was positive definite.
  TweedeOrdeKeten3D(const StaafGegevens3D& s, double L, double Ip, std::vector<TweedeOrdeDeel3D> delen);

  int Aantal() const { return n_; }
  double DeelLengte() const { return h_; }
  /// The element's data (DeelGegevens3D).
  const StaafGegevens3D& Deel() const { return deel_; }
  /// False when the member buckles between its held ends under these forces (the inner
  /// system is not positive definite): the structure is unstable; nothing else holds then.
  bool Stabiel() const { return stabiel_; }
  /// The condensed local matrix on the member's end displacements, before releases.
  const Mat12& K() const { return Kc_; }
  /// The condensed load terms of the elements' terms `f` [element].
  Vec12 Lasten(const std::vector<DeelLast3D>& f) const;
  /// The load terms of the turned section from the twist of the solve before, per element
  /// (the non-linear base case takes them).
  const std::vector<DeelLast3D>& GedraaideLast() const { return gedraaid_; }
  /// The elements' solution from the member's local end displacements `u` (before
  /// releases) under the elements' load terms `f`.
  std::vector<DeelOplossing3D> Herstel(const Vec12& u, const std::vector<DeelLast3D>& f) const;

 private:
  using Mat13 = std::array<std::array<double, 13>, 13>;
  /// The place of element j's local dof d (0 … 11, 12 the bubble): ≥ 0 an inner unknown,
  /// else −1 − the member's end dof.
  int Plaats(int j, int d) const;
  /// Solves the inner system for `b` in place (its band factor).
  void LosBinnen(std::vector<double>& b) const;

  int n_ = 0, D_ = 0;
  double h_ = 0;
  StaafGegevens3D deel_;
  std::vector<Mat13> elementen_;
  std::vector<DeelLast3D> gedraaid_;
  std::vector<std::array<double, 13>> band_;  // [row] lower band of the factor, [k] at column row − k
  std::vector<double> X_;                     // D × 12: K_ii⁻¹·K_ie
  Mat12 Kc_{};
  bool stabiel_ = false;
};
