#pragma once
// The state along a 2D bar on elastic (Winkler) bedding, E·I·w'''' + k·w = t(x), from the
// four bending end forces the solver found for it and its linearly varying transverse
// load. Exact for every βL = (k/4EI)^¼·L and free of overflow for long or stiff bars: the
// bar is cut at each point and both parts are solved with the exact Winkler element of
// numerics/winkler.h (decaying exponentials, pivoting); no growing exponential is formed.
//
// Local axes and signs as in the force distribution (bardiagrams/krachtsverdeling2d.h):
// w along local y; end forces are the forces on the bar (V along y, M counter-clockwise);
// V(x) and M(x) are the shear force and moment of the distribution, so V(0) = −V_I,
// M(0) = −M_I, V(L) = V_J and M(L) = M_J.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "texts/foutbox.h"

class Model;

/// The bedded solution has no meaning: the bending stiffness, the bedding modulus or the
/// length is not a positive number. Carries the bar (from 1) the caller names.
class BeddingStaafFout : public EKalvoFout {
 public:
  BeddingStaafFout(int staaf, const std::string& reden)
      : EKalvoFout("bar " + std::to_string(staaf) + " on elastic bedding: " + reden, "BeddingStaafFout"),
        staaf_(staaf),
        reden_(reden) {}
  int Staaf() const { return staaf_; }
  /// What is wrong, without the bar.
  const std::string& Reden() const { return reden_; }

 private:
  int staaf_;
  std::string reden_;
};

/// Deflection w [L], shear force V [F] and moment M [F·L] at the points `x` [L].
struct BeddingVerloop2D {
  std::vector<double> w, V, M;
};

/// The bedded bar of length L [L] with bending stiffness EI [F·L²] and bedding modulus k
/// [F/L²] (force per length of bar per unit of deflection), end forces (V_I, M_I, V_J,
/// M_J) on the bar [F, F·L, F, F·L] and transverse load t_I → t_J [F/L] over its whole
/// length. Points outside 0..L are taken at the nearer end. Throws BeddingStaafFout
/// (bar 0) when EI, k or L is not a positive finite number.
BeddingVerloop2D BeddingStaafVerloop2D(double EI, double k, double L,
                                       const std::array<double, 4>& eindKrachten, double tI,
                                       double tJ, const std::vector<double>& x);

/// The same bar under the constant normal force N [F] (tension positive) of a geometric
/// non-linear run, E·I·w'''' − N·w'' + k·w = t(x), solved by the beam-column
/// (numerics/balkkolom.h) from the same end forces: M(x) holds the moment of N over the
/// deflection inside the bar, and V(x) is the transverse force in the bar's axes, the
/// force across the bar axis as the end forces give it (V(0) = −V_I, V(L) = V_J), so
/// that −dM/dx = V − N·w'. N = 0 is
/// BeddingStaafVerloop2D. Throws as it, and BeddingStaafFout when the end forces fix no
/// end displacements (the bar at a buckling load of its own).
BeddingVerloop2D BeddingStaafVerloopMetNormaalkracht2D(double EI, double k, double L,
                                                       const std::array<double, 4>& eindKrachten, double tI,
                                                       double tJ, const std::vector<double>& x, double N);

/// The bedding modulus [F/L²] of bar `staaf` (from 1): that of the last entry of `Bedding`
/// that names it; none when no entry names the bar (it is not bedded).
std::optional<double> BeddingModulus2D(const Model& m, int staaf);

/// The bending stiffness E·I [F·L²] of a bedded bar: E divided by the timber factor under
/// the Eurocode 5 check; I the moment of inertia of a bar given by section values, b·h³/12
/// of a rectangular bar with h the mean of its two end heights.
double BeddingBuigStijfheidEI2D(const Model& m, int staaf);
