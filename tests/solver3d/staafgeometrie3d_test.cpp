// Local axes of 3D members: orthonormal, right-handed, with the known directions of
// horizontal, vertical, inclined and rolled members, and the offsets of eccentric ends.

#include "solver3d/staafgeometrie3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staafgeometrie3d_test {

namespace {

/// Every component of `a` equals that of `b` within `tol` of the length of `b` (the axes
/// are unit vectors: 1e-14 is some fifty rounding steps of a component).
void ExpectVec(Vec3 a, Vec3 b, double tol = 1e-14) {
  const double lengte = Norm(b);
  ExpectRel(a.x, b.x, tol, lengte);
  ExpectRel(a.y, b.y, tol, lengte);
  ExpectRel(a.z, b.z, tol, lengte);
}

void ExpectOrthonormaalRechtsdraaiend(const LokaleAssen3D& a) {
  ExpectRel(Norm(a.x), 1.0, 1e-14);
  ExpectRel(Norm(a.y), 1.0, 1e-14);
  ExpectRel(Norm(a.z), 1.0, 1e-14);
  // A dot product of two unit vectors, against the product of their lengths.
  ExpectRel(Dot(a.x, a.y), 0.0, 1e-14, 1.0);
  ExpectRel(Dot(a.x, a.z), 0.0, 1e-14, 1.0);
  ExpectRel(Dot(a.y, a.z), 0.0, 1e-14, 1.0);
  ExpectVec(Cross(a.x, a.y), a.z);  // right-handed: det = +1
}

struct Geval {
  const char* naam;
  Vec3 I, J;
  double beta;
  Vec3 x, y, z;  // expected axes, by hand
};

TEST(StaafGeometrie3D, BekendeRichtingen) {
  const double h = std::sqrt(0.5), pi = std::numbers::pi;
  const Geval gevallen[] = {
      {"langs X", {0, 0, 0}, {6, 0, 0}, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"tegen X in", {6, 0, 0}, {0, 0, 0}, 0, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
      {"langs Y", {1, 1, 1}, {1, 5, 1}, 0, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {"schuin in XY", {0, 0, 0}, {3, 3, 0}, 0, {h, h, 0}, {-h, h, 0}, {0, 0, 1}},
      // Vertical: α = 0, y = global Y; going up z = −X, going down z = +X.
      {"verticaal omhoog", {2, 3, 0}, {2, 3, 4}, 0, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {"verticaal omlaag", {2, 3, 4}, {2, 3, 0}, 0, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
      // Rising at 45° in the X-Z plane: z perpendicular to x, pointing up.
      {"helling 45", {0, 0, 0}, {2, 0, 2}, 0, {h, 0, h}, {0, 1, 0}, {-h, 0, h}},
      // Roll angle 90°: y takes the place of z, z that of −y.
      {"gerold 90", {0, 0, 0}, {6, 0, 0}, pi / 2, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {"gerold 30", {0, 0, 0}, {6, 0, 0}, pi / 6, {1, 0, 0}, {0, std::cos(pi / 6), 0.5},
       {0, -0.5, std::cos(pi / 6)}},
      {"verticaal gerold 90", {0, 0, 0}, {0, 0, 3}, pi / 2, {0, 0, 1}, {-1, 0, 0},
       {0, -1, 0}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const StaafGeometrie3D s = BepaalStaafGeometrie3D(g.I, g.J, g.beta);
    ExpectVec(s.assen.x, g.x);
    ExpectVec(s.assen.y, g.y);
    ExpectVec(s.assen.z, g.z);
    ExpectOrthonormaalRechtsdraaiend(s.assen);
  }
}

TEST(StaafGeometrie3D, WillekeurigeStavenOrthonormaal) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-10, 10), hoek(-4, 4);
  for (int i = 0; i < 200; ++i) {
    const Vec3 I{u(rng), u(rng), u(rng)}, J{u(rng), u(rng), u(rng)};
    const StaafGeometrie3D s = BepaalStaafGeometrie3D(I, J, hoek(rng));
    ExpectOrthonormaalRechtsdraaiend(s.assen);
    ExpectVec(s.assen.x, (1.0 / s.L) * (J - I));
    ExpectRel(s.L, Norm(J - I), 1e-15);
  }
}

TEST(StaafGeometrie3D, BijnaVerticaalHoudtDeWareAs) {
  // Within the vertical tolerance the member takes the vertical convention for y, but x
  // stays the true direction.
  const Vec3 I{0, 0, 0}, J{2e-6, -1e-6, 1.0};
  const StaafGeometrie3D s = BepaalStaafGeometrie3D(I, J, 0.0);
  ExpectVec(s.assen.x, (1.0 / s.L) * J, 1e-16);
  ExpectOrthonormaalRechtsdraaiend(s.assen);
  ExpectVec(s.assen.y, {0, 1, 0}, 1e-5);
}

TEST(StaafGeometrie3D, ExcentrischeEinden) {
  // Offsets move the member ends; length and axes follow the ends.
  const StaafGeometrie3D s =
      BepaalStaafGeometrie3D({0, 0, 0}, {6, 0, 0}, 0.0, {0.5, 0, 0.3}, {-0.5, 0, 0.3});
  ExpectRel(s.L, 5.0, 1e-15);
  ExpectVec(s.eindI, {0.5, 0, 0.3});
  ExpectVec(s.eindJ, {5.5, 0, 0.3}, 1e-15);
  ExpectVec(s.assen.x, {1, 0, 0});
}

TEST(StaafGeometrie3D, StaafZonderLengteWordtGeweigerd) {
  try {
    BepaalStaafGeometrie3D({1, 1, 1}, {1, 1, 1}, 0.0, {}, {}, 17);
    FAIL() << "no exception";
  } catch (const StaafZonderLengte3D& e) {
    EXPECT_EQ(e.staaf(), 17);
  }
  // Offsets that bring the ends together count too.
  EXPECT_THROW(BepaalStaafGeometrie3D({0, 0, 0}, {1, 0, 0}, 0.0, {0.5, 0, 0}, {-0.5, 0, 0}),
               StaafZonderLengte3D);
}

TEST(StaafGeometrie3D, RotatieEnTerug) {
  const StaafGeometrie3D s = BepaalStaafGeometrie3D({1, 2, 3}, {4, -2, 7}, 0.4);
  const Vec3 v{0.3, -1.2, 2.5};
  ExpectVec(NaarGlobaal(s.assen, NaarLokaal(s.assen, v)), v, 3e-15);
  const Mat12 R = RotatieMatrix12(s.assen);
  const Mat12 RRt = Mul(R, Transpose(R));
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(RRt[i][j], i == j ? 1.0 : 0.0, 1e-15);
}

}  // namespace

}  // namespace staafgeometrie3d_test
