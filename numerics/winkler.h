#pragma once
// One bending plane of a straight prismatic beam on a Winkler foundation,
// E·I·w'''' + k·w = q, solved exactly: the 4 × 4 end stiffness and the end terms of
// loads on the held beam. k = 0 gives the plain (Euler-Bernoulli) beam exactly. Shared
// by the bedded members of the 3D solver and the bedded bars of the 2D solver.
//
// Order of the four end values: w_I, θ_I, w_J, θ_J with θ = dw/dx. Forces F [F] act
// along w, moments M [F·L] in the sense of θ. Stiffness terms are forces on the beam ends
// from the nodes; load terms are the forces the held beam exerts on its nodes (the
// equivalent node loads), so a load q > 0 gives F_I, F_J > 0.
//
// The homogeneous solution is built from functions that stay within the double range for
// every βL (β = (k / 4EI)^¼): power series of (βx)⁴ for βL ≤ 2, and the decaying
// e^(−βx)·(cos, sin)(βx) and e^(−β(L−x))·(cos, sin)(β(L−x)) beyond; the end conditions
// are solved with pivoting. No exponential of a positive argument is ever formed.

#include <array>
#include <vector>

using Mat4 = std::array<std::array<double, 4>, 4>;
using Vec4 = std::array<double, 4>;

/// End stiffness of one plane: E·I [F·L²] > 0, k [F/L²] ≥ 0 (force per length of beam
/// per unit of deflection), L [L] > 0. Symmetric. Terms with k = 0: 12EI/L³, 6EI/L²,
/// 4EI/L, 2EI/L.
Mat4 WinklerBuigStijfheid(double EI, double k, double L);

/// The deflection w(x) [L] of the unloaded beam (no load between its ends) with the end
/// values `eind` = (w_I, θ_I, w_J, θ_J) at each place of `x` [L] (0 ≤ x ≤ L, clamped), in
/// the same basis as the stiffness: exact for every βL. Same preconditions.
std::vector<double> WinklerDoorbuiging(double EI, double k, double L, const Vec4& eind,
                                       const std::vector<double>& x);

/// A load varying linearly from qa at xa to qb at xb [F/L], positions from end I [L].
struct LijnSegment {
  double xa = 0, xb = 0, qa = 0, qb = 0;
};

/// A force P [F] at distance a [L] from end I.
struct PuntKracht {
  double a = 0, P = 0;
};

/// End terms of linear segments and point forces in one plane on the beam held at both
/// ends (both w and θ fixed). Positions are clamped to 0..L. E·I > 0 is used only when
/// k > 0 (the terms of the plain beam do not depend on E·I); k ≤ 0 means no bedding.
/// Exact for every load: the beam is cut at every load point and the pieces are joined
/// by an exact solution of the interior end values. Positions closer than 1e-9·L count
/// as one point.
Vec4 WinklerVastVastTermen(double EI, double k, double L,
                           const std::vector<LijnSegment>& segmenten,
                           const std::vector<PuntKracht>& punten);
