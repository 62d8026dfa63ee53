#pragma once
// Small fixed-size vectors and matrices of the 3D member mathematics: 3-vectors for
// coordinates, axes and offsets, and the 12 × 12 member matrices. Values, copied freely;
// nothing here allocates.
//
// Degree-of-freedom order of a member (local or global axes alike): ux, uy, uz, rx, ry, rz
// at end I (indices 0..5), then the same at end J (6..11).

#include <array>
#include <cmath>

/// A vector of three components (a point [L], a direction, an offset [L], a load vector).
struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norm(Vec3 a) { return std::sqrt(Dot(a, a)); }

using Vec12 = std::array<double, 12>;
using Mat12 = std::array<std::array<double, 12>, 12>;
/// A 3 × 3 rotation, by rows: row i holds the global components of local axis i.
using Mat3 = std::array<std::array<double, 3>, 3>;

/// Indices of the six components of an end; add 6 for end J.
enum MemberDof : int { UX = 0, UY = 1, UZ = 2, RX = 3, RY = 4, RZ = 5 };

Mat12 Identity12();
Mat12 Mul(const Mat12& a, const Mat12& b);
Vec12 Mul(const Mat12& a, const Vec12& v);
Mat12 Transpose(const Mat12& a);
/// Tᵀ·K·T.
Mat12 Congruent(const Mat12& K, const Mat12& T);
/// Tᵀ·K·T for T block-diagonal with four copies of R: Rᵀ·Kij·R per 3 × 3 block, the upper
/// blocks computed and mirrored. K is taken as symmetric (its blocks are averaged with the
/// mirrored ones, as Congruent averages the result) and the result is exactly symmetric.
Mat12 RotationCongruent(const Mat12& K, const Mat3& R);
/// K·E for the rigid offsets eI, eJ of a member's ends (E: the end displacements from the
/// node's, u_end = u_node + r_node × e, at both ends; the identity elsewhere): per end only
/// its three rotation columns change, by its translation columns times the 3 × 3 offset
/// block. The same sums in the same order as Mul(K, E).
Mat12 OffsetProduct(const Mat12& K, Vec3 eI, Vec3 eJ);
/// Eᵀ·K·E for the same E, exactly symmetric (as Congruent, whose sums it makes in the same
/// order): only the rotation rows and columns of each end change.
Mat12 OffsetCongruent(const Mat12& K, Vec3 eI, Vec3 eJ);
Vec12 operator+(const Vec12& a, const Vec12& b);
Vec12& operator+=(Vec12& a, const Vec12& b);
Vec12 operator*(double s, const Vec12& a);
