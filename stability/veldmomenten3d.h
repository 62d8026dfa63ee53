#pragma once
// The bending moments of the span loads of 3D members above the straight line between
// their end moments, for the buckling analysis: each member as a simple beam under its own
// span loads of one base case or combination (distributed, point, arbitrary loads and the
// self weight, in their local components across the member, times the load factor of the
// run and the factors of the combination). The geometric stiffness takes them
// (VeldMomenten3D, solver3d/geometrischestijfheid3d.h), so that an element of a beam
// under its load bends its twist with the parabola of a distributed load and the kink of
// a point load instead of a straight line; the division of the members into elements
// takes the largest moment along a member from them (eigenanalysis/knikdeling3d.h).
//
// With the sign of the member's internal moments (GeometrischeKrachten3D): ΔMz'' = q_y,
// ΔMy'' = −q_z, zero at both ends; a uniform q_y gives ΔMz = −q_y·x·(L − x)/2.
// A bending plane on elastic bedding carries part of its load on the bedding: it gets no
// span moments (its moment stays the straight line between its ends), nor does a member
// of no length or one the solver leaves out. Temperature loads bend no span.

#include <array>
#include <vector>

#include "solver3d/geometrischestijfheid3d.h"

class Model;
class RekenModel3D;

/// The places along a member where the span moment is sampled: ξ = i/16, i = 0 … 16.
inline constexpr int kVeldMomentPunten = 16;

/// The span moments of one member in one case.
struct VeldMomentStaaf3D {
  VeldMomenten3D momenten;  ///< ∫₀¹ ΔM·ξᵏ dξ, k = 0, 1, 2 (and 3) [F·L]
  /// ΔM at ξ = i/16 (0 at both ends) about local y and z [F·L].
  std::array<double, kVeldMomentPunten + 1> My{}, Mz{};
};

/// Per slot asked (`slots`: base case s + 1 for s < `basisGevallen`, the count of base
/// cases of the results, else combination s − basisGevallen + 1) the span moments of every
/// member of `m`, [slot index][member − 1]. A base case beyond the model's own (the
/// earthquake case) has none. The members' lengths, axes and bedding come from the analysis
/// model `a` of the run the slots belong to when given (Resultaten3D::Rekenmodel), else
/// from `m`.
std::vector<std::vector<VeldMomentStaaf3D>> VeldMomentenVanStaven3D(const Model& m, const std::vector<int>& slots,
                                                                     int basisGevallen, const RekenModel3D* a = nullptr);

/// The same for the elements of a division of the members: member b's elements end at the
/// places `plaats[b − 1]` along it (its inner points, ascending, as fractions of its length
/// from node I; none, or no entry: the member whole), and each is a simple beam under the
/// member's span loads on its part, as a split of the member into those elements, its
/// loads going with their parts, gives them. [slot index][member − 1][element from I].
std::vector<std::vector<std::vector<VeldMomentStaaf3D>>> VeldMomentenVanDelen3D(
    const Model& m, const std::vector<std::vector<double>>& plaats, const std::vector<int>& slots, int basisGevallen,
    const RekenModel3D* a = nullptr);
