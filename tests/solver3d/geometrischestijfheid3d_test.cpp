// The geometric stiffness of a 3D member: zero without forces, symmetric, the classical
// consistent terms of a normal force on the slope of each bending plane and the polar
// moment in torsion; a released end condensed with the member's own stiffness.

#include "solver3d/geometrischestijfheid3d.h"

#include <gtest/gtest.h>

#include <random>

#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace geometrischestijfheid3d_test {

namespace {

TEST(GeometrischeStijfheid3D, NulZonderKrachtenEnSymmetrisch) {
  const Mat12 nul = GeometrischeStijfheidStaaf3D({}, 2.0, 0.01, 3e-4);
  for (const auto& rij : nul)
    for (double x : rij) EXPECT_EQ(x, 0.0);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-5, 5);
  for (int k = 0; k < 5; ++k) {
    GeometrischeKrachten3D f{u(rng), u(rng), u(rng), u(rng), u(rng), u(rng), u(rng), u(rng)};
    const Mat12 G = GeometrischeStijfheidStaaf3D(f, 1.7, 0.02, 3e-4);
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) EXPECT_EQ(G[i][j], G[j][i]);
  }
  // The end torsion moments alone change nothing.
  GeometrischeKrachten3D t;
  t.TI = 3, t.TJ = -2;
  const Mat12 Gt = GeometrischeStijfheidStaaf3D(t, 2.0, 0.01, 3e-4);
  for (const auto& rij : Gt)
    for (double x : rij) EXPECT_EQ(x, 0.0);
}

TEST(GeometrischeStijfheid3D, NormaalkrachtTermen) {
  const double N = -7, L = 2.5, A = 0.01, Ip = 3e-4, Iy = 1e-4, Iz = 2e-4;
  GeometrischeKrachten3D f;
  f.N = N;
  const Mat12 G = GeometrischeStijfheidStaaf3D(f, L, A, Ip);
  // Both planes alike, the classical terms of N on the slope alone (x-y: v, θz = dv/dx;
  // x-z: w, θy = −dw/dx); N·Ip/A in torsion.
  for (int v : {UY, UZ}) ExpectRel(G[v][v], 1.2 * N / L, 1e-14);
  ExpectRel(G[UY][RZ], N / 10, 1e-14);
  ExpectRel(G[UZ][RY], -N / 10, 1e-14);
  for (int t : {RY, RZ}) {
    ExpectRel(G[t][t], 2 * N * L / 15, 1e-14);
    ExpectRel(G[t][6 + t], -N * L / 30, 1e-14);
  }
  ExpectRel(G[RX][RX], N * Ip / (A * L), 1e-14);
  ExpectRel(G[RX][6 + RX], -N * Ip / (A * L), 1e-14);
  ExpectRel(G[UX][6 + UX], -N / L, 1e-14);
  EXPECT_EQ(G[UY][UZ], 0.0);
  // A rigid rotation θ of the member (v = θ·x, θz = θ) bends nothing: no end moments, and
  // across it the turned normal force alone, ∓N·θ.
  auto draai = [&](int i) { return G[i][RZ] + G[i][6 + UY] * L + G[i][6 + RZ]; };
  EXPECT_NEAR(draai(RZ), 0.0, 1e-13);
  EXPECT_NEAR(draai(6 + RZ), 0.0, 1e-13);
  ExpectRel(draai(UY), -N, 1e-14);
  ExpectRel(draai(6 + UY), N, 1e-14);
  EXPECT_DOUBLE_EQ(PolairMoment3D(0, Iy, Iz), Iy + Iz);
  EXPECT_DOUBLE_EQ(PolairMoment3D(Ip, Iy, Iz), Ip);
}

TEST(GeometrischeStijfheid3D, KrachtenUitEindkrachten) {
  // Compression 4 (forces on the member towards each other), torsion 2, end moments.
  Vec12 l{};
  l[UX] = 4, l[6 + UX] = -4;
  l[RX] = -2, l[6 + RX] = 2;
  l[RY] = 1, l[6 + RY] = 3, l[RZ] = -5, l[6 + RZ] = 6;
  const GeometrischeKrachten3D k = GeometrischeKrachtenUitEindkrachten3D(l);
  EXPECT_EQ(k.N, -4);
  EXPECT_EQ(k.T, 2);
  EXPECT_EQ(k.MyI, -1);
  EXPECT_EQ(k.MyJ, 3);
  EXPECT_EQ(k.MzI, 5);
  EXPECT_EQ(k.MzJ, 6);
}

TEST(GeometrischeStijfheid3D, ScharnierendeStaafIsEenKoord) {
  // A member hinged about y and z at both ends: its geometric stiffness on the node
  // translations across it is that of a string, N/L, and nothing on the node rotations.
  StaafGegevens3D s;
  s.knoopI = {0, 0, 0};
  s.knoopJ = {3, 0, 0};
  s.doorsnede = {2e8, 8e7, 0.01, 1e-6, 1e-4, 2e-4, 0, 0, 0};
  s.codeI = s.codeJ = '6';
  GeometrischeKrachten3D f;
  f.N = 12;
  const Mat12 G = GlobaleGeometrischeStijfheid3D(s, 3e-4, f);
  ExpectRel(G[UY][UY], 12 / 3.0, 1e-12);
  ExpectRel(G[UZ][6 + UZ], -12 / 3.0, 1e-12);
  for (int r : {4, 5, 10, 11})  // ry, rz at both ends
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(G[r][j], 0.0, 1e-12);
}

TEST(GeometrischeStijfheid3D, KoordMetStijveVerzetten) {
  // The string above, its ends offset by h above both nodes: a node rotation about x moves
  // its end by −h·rx across the member (uy), one about y by h·ry along it (ux, on which
  // the normal force acts as N/L); the twist keeps its own term N·Ip/(A·L).
  const double N = 12, L = 3, h = 0.5, Ip = 3e-4, A = 0.01;
  StaafGegevens3D s;
  s.knoopI = {0, 0, 0};
  s.knoopJ = {L, 0, 0};
  s.excI = s.excJ = {0, 0, h};
  s.doorsnede = {2e8, 8e7, A, 1e-6, 1e-4, 2e-4, 0, 0, 0};
  s.codeI = s.codeJ = '6';
  GeometrischeKrachten3D f;
  f.N = N;
  const Mat12 G = GlobaleGeometrischeStijfheid3D(s, Ip, f);
  const double koord = N / L, torsie = N * Ip / (A * L);
  ExpectRel(G[UY][UY], koord, 1e-12);
  ExpectRel(G[UY][RX], -h * koord, 1e-12);
  ExpectRel(G[RX][RX], h * h * koord + torsie, 1e-12);
  ExpectRel(G[RX][6 + RX], -h * h * koord - torsie, 1e-12);
  ExpectRel(G[UX][RY], h * koord, 1e-12);
  ExpectRel(G[RY][RY], h * h * koord, 1e-12);
  for (int j = 0; j < 12; ++j) EXPECT_NEAR(G[RZ][j], 0.0, 1e-12);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) EXPECT_EQ(G[i][j], G[j][i]);
}

}  // namespace

}  // namespace geometrischestijfheid3d_test
