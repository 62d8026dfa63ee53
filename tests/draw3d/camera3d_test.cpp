// The camera of the 3D plots: the viewport mapping, the automatic camera, projections of
// known points, clip codes and the cutting of segments, bar geometry and the rotation of
// the eye.
//
// A surface of 800 × 600 px has the viewport x 1..799, y 60..599: scale 399 about x = 400
// and −269.5 about y = 329.5. With an eye angle of 90° the perspective factor is 1.
#include "draw3d/camera3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/modelbouwer3d.h"

namespace {

Camera3D Kijk(Vector3 oog, Vector3 doel, Vector3 op) {
  Camera3D c;
  Kijkvenster3D(c, 800, 600, 0, 0, true);
  c.Oogpunt = oog, c.Kijkpunt = doel, c.Draaiingsvector = op;
  c.Ooghoek = std::numbers::pi / 2;
  BepaalCameraAssen(c);
  return c;
}

Punt Pixel(const Camera3D& c, Vector3 p) {
  return Projecteer(c, TransformeerPunt3D(c, p));
}

TEST(Camera3D, ViewportBelowTheTitleBand) {
  Camera3D c;
  Kijkvenster3D(c, 800, 600, 0, 0, true);
  EXPECT_EQ(c.VensterLinks, 1);
  EXPECT_EQ(c.VensterBoven, 60);
  EXPECT_EQ(c.VensterRechts, 799);
  EXPECT_EQ(c.VensterOnder, 599);
  EXPECT_EQ(SchermPunt(c, -1, 1), (Punt{1, 60}));
  EXPECT_EQ(SchermPunt(c, 1, -1), (Punt{799, 599}));
  EXPECT_EQ(c.Draaiingsvector, (Vector3{0, 0, 1}));
  Kijkvenster3D(c, 800, 600, 0, 0, false);
  EXPECT_EQ(c.Draaiingsvector.z, -1);
  // A fixed up vector is kept.
  c.Draaiingsvector = {0.2, 0, 0.4};
  c.Wijziging[6] = c.Wijziging[8] = true;
  Kijkvenster3D(c, 800, 600, 0, 0, true);
  EXPECT_EQ(c.Draaiingsvector, (Vector3{0.2, 0, 0.4}));
}

// Known points seen along each global axis from a distance of 10 (Z up, or Y up looking
// down the Z axis): the view point in the viewport centre, a unit step 0.1 of the half
// width or height away.
struct Aanzicht {
  const char* naam;
  Vector3 oog, op, rechts, boven;
};

TEST(Camera3D, ProjectionOfKnownPointsInTheStandardViews) {
  const Aanzicht aanzichten[] = {
      {"from +X", {10, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, 1}},
      {"from +Y", {0, 10, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, 1}},
      {"from -Y", {0, -10, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}},
      {"from +Z", {0, 0, 10}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}},
  };
  for (const Aanzicht& a : aanzichten) {
    SCOPED_TRACE(a.naam);
    const Camera3D c = Kijk(a.oog, {0, 0, 0}, a.op);
    EXPECT_EQ(Pixel(c, {0, 0, 0}), (Punt{400, 330}));
    // 399 × 0.1 + 400 = 439.9; −269.5 × 0.1 + 329.5 = 302.55.
    EXPECT_EQ(Pixel(c, a.rechts), (Punt{440, 330}));
    EXPECT_EQ(Pixel(c, a.boven), (Punt{400, 303}));
  }
}

TEST(Camera3D, PerspectiveMakesFarPointsSmaller) {
  const Camera3D c = Kijk({10, 0, 0}, {0, 0, 0}, {0, 0, 1});
  // At depth 20 the same offset is half as far from the centre: 399 × 0.05 + 400 = 419.95.
  EXPECT_EQ(Pixel(c, {-10, 1, 0}).x, 420);
  EXPECT_NEAR(TransformeerPunt3D(c, {-10, 1, 0}).z, 20, 1e-12);
}

TEST(Camera3D, DefaultViewAlongTheSpaceDiagonal) {
  // A unit cube, whole-screen off: the box is a cube, the view point (c, c, c), the eye
  // (e, e, e) with e the mean of 87, 69.6 and 104.4 (50 × √3 = 86.6 rounded to 87).
  std::vector<Vector3> knopen{{}, {0, 0, 0}, {1, 1, 1}};
  Camera3D c;
  Kijkvenster3D(c, 800, 600, 0, 0, true);
  BepaalKijkpunt(c, ModelGrenzen3D(knopen, {}, {}, false, false), false, false);
  BepaalOogpunt(c, false, false);
  BepaalCameraAssen(c);
  EXPECT_EQ(c.Kijkpunt, (Vector3{0.5, 0.5, 0.5}));
  EXPECT_NEAR(c.Oogpunt.x, 87, 1e-9);
  EXPECT_NEAR(c.Oogpunt.y, 87, 1e-9);
  EXPECT_NEAR(c.Oogpunt.z, 87, 1e-9);
  const double D = VectorLengte({86.5, 86.5, 86.5});
  EXPECT_NEAR(c.Ooghoek, std::atan(std::sqrt(3.0) / D), 1e-12);
  // The view point in the centre; the top of the cube's vertical edge above it.
  EXPECT_EQ(Pixel(c, {0.5, 0.5, 0.5}), (Punt{400, 330}));
  EXPECT_LT(Pixel(c, {0.5, 0.5, 1}).y, 330);
}

TEST(Camera3D, WholeScreenUsesTheBoxCentrePerAxisAndKeepsFixedValues) {
  std::vector<Vector3> knopen{{}, {0, 0, 0}, {10, 4, 2}};
  Camera3D c;
  c.Kijkpunt.y = 7, c.Wijziging[1] = true;
  c.Oogpunt.x = 30, c.Wijziging[3] = true;
  BepaalKijkpunt(c, ModelGrenzen3D(knopen, {}, {}, true, false), true, false);
  BepaalOogpunt(c, true, false);
  EXPECT_EQ(c.Kijkpunt, (Vector3{5, 7, 1}));
  // A fixed eye X: L = 1, eye Y and Z follow it.
  EXPECT_EQ(c.Oogpunt, (Vector3{30, 24, 36}));
  EXPECT_NEAR(c.Ooghoek, std::atan(1 / VectorLengte({25, 17, 35})), 1e-12);
}

TEST(Camera3D, EyeOfALargeModelIsLimited) {
  std::vector<Vector3> knopen{{}, {0, 0, 0}, {1e9, 0, 0}};
  Camera3D c;
  BepaalKijkpunt(c, ModelGrenzen3D(knopen, {}, {}, true, false), true, false);
  BepaalOogpunt(c, true, false);
  EXPECT_EQ(c.Oogpunt.x, 1e10);
}

TEST(Camera3D, SingleNodeGetsTheSmallestEyeAngle) {
  std::vector<Vector3> knopen{{}, {3, 4, 0}};
  Camera3D c;
  BepaalKijkpunt(c, ModelGrenzen3D(knopen, {}, {}, true, false), true, false);
  BepaalOogpunt(c, true, false);
  EXPECT_EQ(c.Oogpunt, (Vector3{0, 0, 0}));
  EXPECT_EQ(c.Ooghoek, 0);
  BepaalCameraAssen(c);
  EXPECT_EQ(c.Ooghoek, 0.087);
}

TEST(Camera3D, UpVectorAlongTheViewKeepsTheRightAxis) {
  Camera3D c = Kijk({10, 0, 0}, {0, 0, 0}, {0, 0, 1});
  const Vector3 u = c.CameraU;
  c.Oogpunt = {0, 0, 10};  // looking straight down along the up vector
  BepaalCameraAssen(c);
  EXPECT_EQ(c.CameraU, u);
}

TEST(Camera3D, XZLatticeFlattensYAndCountsFollowTheLattice) {
  VlakKeuze3D v;
  v.TweeDimVlak = true;
  v.Vlakkeuze = 2;
  v.CoordinaatKeuzeY_as = 5;
  v.MinXCoordRaster = 0, v.MaxXCoordRaster = 10, v.StapXRaster = 3;
  v.MinZCoordRaster = 0, v.MaxZCoordRaster = 4, v.StapZRaster = 2;
  std::array<int, 3> lijnen{10, 10, 10};
  const std::vector<Vector3> raster = RasterPunten3D(v, lijnen);
  // 10 / 3 rounds to 3 divisions: 0, 3, 6, 9 (none at 10); Z 0, 2, 4; Y keeps its count.
  EXPECT_EQ(lijnen, (std::array<int, 3>{3, 10, 2}));
  ASSERT_EQ(raster.size(), 1u + 4 * 3);
  EXPECT_EQ(raster[1], (Vector3{0, 5, 0}));
  EXPECT_EQ(raster[2], (Vector3{0, 5, 2}));
  EXPECT_EQ(raster[12], (Vector3{9, 5, 4}));
  const Grenzen3D g = ModelGrenzen3D({{}, {1, 2, 1}}, v, raster, true, false);
  EXPECT_EQ(g.YMin, 0);
  EXPECT_EQ(g.YMax, 2);
  EXPECT_EQ(g.XMax, 9);
}

TEST(Camera3D, ClipCodes) {
  struct Geval {
    double x, y, z;
    unsigned code;
  };
  const Geval gevallen[] = {
      {0, 0, 1, 0},  {1, 1, 1, 0},  // inside, and on the pyramid (strict comparisons)
      {-2, 0, 1, 1}, {2, 0, 1, 2},      {0, -2, 1, 4},
      {0, 2, 1, 8},  {-2, 2, 1, 1 | 8}, {0, 0, -1, 15},  // behind the eye: never inside
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(ClipCode(g.x, g.y, g.z), g.code) << g.x << " " << g.y << " " << g.z;
}

TEST(Camera3D, SegmentsAreCutToThePyramid) {
  // Through the left plane: the end at x = −3 moves to x = −z = −1.
  AanzichtPunt a{0, 0, 1}, b{-3, 0, 1};
  ASSERT_TRUE(KnipSegment3D(a, b));
  EXPECT_DOUBLE_EQ(b.x, -1);
  EXPECT_DOUBLE_EQ(b.z, 1);
  EXPECT_EQ(a.x, 0);
  // One end behind the eye: the visible part in front of it is kept.
  AanzichtPunt c{0, 0, 2}, d{0.5, 0, -2};
  ASSERT_TRUE(KnipSegment3D(c, d));
  EXPECT_GT(d.z, 0);
  EXPECT_EQ(ClipCode(d.x, d.y, d.z), 0u);
  // Both ends outside on the same side, or both behind the eye: nothing.
  AanzichtPunt e{-5, 0, 1}, f{-6, 1, 2};
  EXPECT_FALSE(KnipSegment3D(e, f));
  AanzichtPunt g{0, 0, -1}, h{0.1, 0, -3};
  EXPECT_FALSE(KnipSegment3D(g, h));
}

TEST(Camera3D, BarGeometryAndDirectionCosines) {
  kvtest3d::ModelBouwer3D b;
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(3, 4, 0), k3 = b.Knoop(0, 0, 5);
  b.Staaf(k1, k2, 1, 1, 1, 1, 1, 1, std::numbers::pi / 2);
  b.Staaf(k1, k3, 1, 1, 1, 1, 1, 1);
  const PlotStaafGeometrie3D s = StaafGeometriePlot3D(b.m, 0, false);
  ASSERT_TRUE(s.geldig);
  EXPECT_DOUBLE_EQ(s.lengte, 5);
  EXPECT_DOUBLE_EQ(s.cosXY, 0.6);
  EXPECT_DOUBLE_EQ(s.sinXY, 0.8);
  // Local x along the bar; with beta 90° the local y axis points up and z across.
  EXPECT_NEAR(s.As(0).x, 0.6, 1e-15);
  EXPECT_NEAR(s.As(0).y, 0.8, 1e-15);
  EXPECT_NEAR(s.As(1).z, 1, 1e-15);
  EXPECT_NEAR(s.As(2).x, 0.8, 1e-15);
  EXPECT_NEAR(s.As(2).y, -0.6, 1e-15);
  // A vertical bar: no XY angle, cos Z = 0, sin Z = (ZI − ZJ) / L = −1, local x up.
  const PlotStaafGeometrie3D v = StaafGeometriePlot3D(b.m, 1, false);
  ASSERT_TRUE(v.geldig);
  EXPECT_EQ(v.sinXY, 0);
  EXPECT_EQ(v.cosXY, 1);
  EXPECT_EQ(v.cosZ, 0);
  EXPECT_EQ(v.sinZ, -1);
  EXPECT_NEAR(v.As(0).z, 1, 1e-15);
  // Beta in degrees while the bar-property window edits it.
  b.m.StEig.SE[0][6] = 90;
  EXPECT_NEAR(StaafGeometriePlot3D(b.m, 0, true).As(1).z, 1, 1e-15);
  // A bar outside the model, or with a node outside it: no geometry.
  EXPECT_FALSE(StaafGeometriePlot3D(b.m, 2, false).geldig);
  b.m.StaafKnopen[1][1] = 9;
  EXPECT_FALSE(StaafGeometriePlot3D(b.m, 1, false).geldig);
}

TEST(Camera3D, EccentricEndsShiftTheBar) {
  kvtest3d::ModelBouwer3D b;
  b.Staaf(b.Knoop(0, 0, 0), b.Knoop(4, 0, 0), 1, 1, 1, 1, 1, 1);
  b.Excentriciteit(1, {0, 0, 0}, {0, 0, 3});
  const PlotStaafGeometrie3D s = StaafGeometriePlot3D(b.m, 0, false);
  EXPECT_EQ(s.J, (Vector3{4, 0, 3}));
  EXPECT_DOUBLE_EQ(s.lengte, 5);
}

// The eye turns on from where it stands in every quadrant: the first step lies π/30 further
// on the same circle (the half-circle angle would send an eye at negative a to the other
// side).
TEST(Camera3D, EyeRotationThroughAllQuadrants) {
  const double pi = std::numbers::pi;
  for (double start : {0.3, pi / 2, 2.0, pi, 4.0, 3 * pi / 2, 5.5}) {
    SCOPED_TRACE(start);
    OogRotatie r;
    r.Start(10 * std::cos(start), 10 * std::sin(start));
    EXPECT_NEAR(r.straal, 10, 1e-12);
    const auto p = r.Volgende();
    EXPECT_NEAR(p[0], 10 * std::cos(start + pi / 30), 1e-9);
    EXPECT_NEAR(p[1], 10 * std::sin(start + pi / 30), 1e-9);
  }
  // A full turn of 60 ticks returns to the start, the angle within 0..2π.
  OogRotatie r;
  r.Start(-10, 0);
  std::array<double, 2> p{};
  for (int i = 0; i < 60; ++i) {
    p = r.Volgende();
    EXPECT_GE(r.hoek, 0);
    EXPECT_LE(r.hoek, 2 * pi);
  }
  EXPECT_NEAR(p[0], -10, 1e-9);
  EXPECT_NEAR(p[1], 0, 1e-9);
}

}  // namespace
