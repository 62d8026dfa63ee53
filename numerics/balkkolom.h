#pragma once
// The beam-column: the bending of a straight bar in one plane under a constant axial force,
// solved exactly. The second-order passes of the 2D and 3D solvers take their bending
// terms from it, and the bar diagrams their lines inside the bar.
//
//   E·I·w'''' − N·w'' + k·w = q(x)      (N tension positive, k a Winkler bedding)
//
// with optional shear flexibility G·A_s in the form whose pure-shear limit is the string
// N/L (Engesser: the axial force acts on the slope w' of the deflection line, the shear
// force G·A_s·(w' − ψ) on the section rotation ψ; a shear-rigid bar has ψ = w').
//
// Axes and signs (the 2D local axes of a bar): x from end I to end J, w along y (x turned
// +90°), rotations θ counter-clockwise, so θ = dw/dx for a shear-rigid bar. The four end
// values are ordered w_I, θ_I, w_J, θ_J (θ the section rotation ψ at the end). A plane of a
// 3D member maps onto this by its own choice of y and of the sense of θ.
//   - Stiffness terms: the forces and moments [F, F·L] that the nodes exert on the bar ends
//     in the directions of the four end values, per end value.
//   - Load terms: the equivalent node loads, the forces and moments that the held bar
//     exerts on its nodes (the negative of the fixed-end reactions): a load q > 0 along +w
//     gives terms > 0 at both w. End forces of a loaded bar: F = K·d − f.
//   - Along the bar: M(x) = E·I·(ψ' − κ₀), positive when the fibres on the +y side are
//     compressed (w'' > 0 for a shear-rigid bar without free curvature); V(x) the
//     transverse force on the section in the bar's axes, the force along +y that the part
//     beyond x exerts on the part before it, so that end J carries V(L) and end I −V(0)
//     (V = −dM/dx + N·w' for a bar without couples; dV/dx = k·w − q); Q(x) = V − N·w' the
//     shear force on the section itself.
//
// Solution: the state (w, ψ, M, V) of the constant-coefficient equation is carried over
// equal pieces (|s|·h ≤ 1.5 for each root s of the homogeneous equation) by the exact
// transfer matrix, a matrix exponential of the scaled first-order system with the load
// terms in two added states (so linear loads are exact too), evaluated by a Taylor series
// with scaling and squaring to rounding; loads that begin, end or act inside a piece are
// composed into its transfer there. Each piece becomes a stiffness with its load terms,
// and the chain of pieces is condensed onto the two ends: no exponential of a large
// argument is formed, for tension or bedding of any size. The same expression holds for
// compression and tension, through N = 0 without a removable singularity (no series
// switch is needed), and beyond the bar's own Euler load (K then indefinite). A prismatic
// bar in tension without bedding and k·L > 20 takes its stiffness from the closed form
// with coth and csch of k·L (no overflow for any k·L). A tapered bar (E·I varying along
// x) is integrated by the fourth-order Magnus rule over at least 160 pieces, converged to
// better than 1e-7 for the tapers of the program. The state along the bar is carried from
// the node before it, whose forces come from the condensed chain before that node.
//
// Degenerate input: E·I ≤ 0 gives a string (N/L on w, nothing on θ; loads shared out as
// on a simple beam, the line straight between the ends); so does a prismatic bar in
// tension beyond k·L = 30000 for its loads and its line (its stiffness stays the closed
// form): the end moments of its boundary layers, about 6/(k·L) of the fixed-end moments,
// are left out. L ≤ 0 gives zeros. A chain whose part from end I to an inner node is
// itself at a buckling load with both its ends held (only beyond the clamped bar's own
// load 4π²EI/L²) gives no finite numbers.

#include <array>
#include <functional>
#include <memory>
#include <vector>

using Mat4 = std::array<std::array<double, 4>, 4>;
using Vec4 = std::array<double, 4>;

/// The bar: length, bending stiffness, axial force, shear stiffness, bedding.
struct BalkKolom {
  double L = 0;    ///< length [L]
  double EI = 0;   ///< bending stiffness of a prismatic bar [F·L²]
  /// A tapered bar: E·I at x (0 ≤ x ≤ L) [F·L²], > 0 everywhere; empty: prismatic (EI).
  std::function<double(double)> EIx{};
  double N = 0;    ///< axial force, tension positive [F]
  double GAs = 0;  ///< shear stiffness G·A_s [F]; 0: no shear deformation
  double k = 0;    ///< Winkler bedding [F/L²]; 0: none

  bool Taps() const { return static_cast<bool>(EIx); }
};

/// Transverse loads on the bar, along +w (y) and in the sense of θ.
struct BalkKolomLasten {
  struct Lijn {
    double x1 = 0, x2 = 0, q1 = 0, q2 = 0;  ///< q1 at x1 → q2 at x2 [F/L], x1 < x2 [L]
  };
  struct Punt {
    double x = 0, P = 0;  ///< force P [F] at x
  };
  struct Koppel {
    double x = 0, C = 0;  ///< couple C [F·L] (counter-clockwise) at x
  };
  std::vector<Lijn> lijnen;
  std::vector<Punt> punten;
  std::vector<Koppel> koppels;
  /// A uniform free curvature κ₀ [1/L] (temperature gradient α·ΔT/h): the curvature dψ/dx
  /// the bar takes when nothing holds it; positive bends it concave towards +y.
  double kromming = 0;

  bool Leeg() const { return lijnen.empty() && punten.empty() && koppels.empty() && kromming == 0; }
};

namespace balkkolom_intern {
struct Voorraad;
}

/// The transfers of equal pieces that a prismatic beam-column has formed, kept for the
/// next calls on the same bar (its stiffness, then the terms of each of its loads, its
/// line): a piece of a length formed before is not formed again, and gives the same
/// numbers. It remembers the bar it was formed for and starts afresh for another.
class BalkKolomVoorraad {
 public:
  BalkKolomVoorraad();
  BalkKolomVoorraad(BalkKolomVoorraad&&) noexcept;
  BalkKolomVoorraad& operator=(BalkKolomVoorraad&&) noexcept;
  ~BalkKolomVoorraad();
  /// The store for bar `b`, emptied when it held the transfers of another bar.
  balkkolom_intern::Voorraad& Voor(const BalkKolom& b);

 private:
  std::unique_ptr<balkkolom_intern::Voorraad> v_;
};

/// The 4 × 4 bending stiffness with both ends rigid, symmetric. N = 0, k = 0, GAs = 0:
/// 12EI/L³, 6EI/L², 4EI/L, 2EI/L. With `voorraad` the transfers it forms are kept there.
Mat4 BalkKolomStijfheid(const BalkKolom& b, BalkKolomVoorraad* voorraad = nullptr);

/// The load terms (equivalent node loads) of the loads on the bar held at both ends.
Vec4 BalkKolomVastVast(const BalkKolom& b, const BalkKolomLasten& l, BalkKolomVoorraad* voorraad = nullptr);

/// The stiffness and the load terms at once (one pass over the bar).
struct BalkKolomEinden {
  Mat4 K{};
  Vec4 f{};
};
BalkKolomEinden BalkKolomEindTermen(const BalkKolom& b, const BalkKolomLasten& l,
                                    BalkKolomVoorraad* voorraad = nullptr);

/// The state at a place of the bar: deflection w [L], slope w' and section rotation ψ
/// [rad], moment M [F·L], transverse force V and section shear Q [F] (signs as above).
struct BalkKolomPunt {
  double w = 0, helling = 0, psi = 0, M = 0, V = 0, Q = 0;
};

/// The state at each place of `x` (clamped to 0..L) of the bar with the end values `d`
/// (w_I, θ_I, w_J, θ_J) and the loads `l`. At a point force or couple the value just
/// beyond it (towards J) is given, at x = L the value at the end.
std::vector<BalkKolomPunt> BalkKolomVerloop(const BalkKolom& b, const BalkKolomLasten& l, const Vec4& d,
                                            const std::vector<double>& x);
