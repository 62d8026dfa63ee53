// The 12 × 12 member stiffness: symmetry and rigid-body modes, the textbook terms,
// cantilevers solved by hand from the stiffness (fixed end condensed away) in both planes
// and in torsion, hinge codes, shear deformation, warping and rigid end offsets.

#include "solver3d/staafstijfheid3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "numerics/winkler.h"
#include "support/dicht.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staafstijfheid3d_test {

namespace {

using kvtest3d::Deel;
using kvtest3d::Los;

StaafDoorsnede3D Profiel() {
  // kN and m: steel, an I-section of sorts.
  StaafDoorsnede3D d;
  d.E = 2.1e8;
  d.G = 8.1e7;
  d.A = 5.38e-3;
  d.It = 2.0e-7;
  d.Iy = 8.36e-5;
  d.Iz = 6.04e-6;
  d.kappaY = 2.0;
  d.kappaZ = 1.2;
  d.Iw = 1.25e-7;
  return d;
}

double Grootste(const Mat12& K) {
  double m = 0;
  for (auto& r : K)
    for (double v : r) m = std::max(m, std::fabs(v));
  return m;
}

// Rigid-body modes of the two nodes at XI and XJ: three translations and three
// rotations about the origin (u = ω × X, r = ω).
std::vector<Vec12> StarreModes(Vec3 XI, Vec3 XJ) {
  std::vector<Vec12> modes;
  for (int d = 0; d < 3; ++d) {
    Vec12 m{};
    m[d] = m[6 + d] = 1;
    modes.push_back(m);
  }
  for (int d = 0; d < 3; ++d) {
    Vec3 w{};
    (d == 0 ? w.x : d == 1 ? w.y : w.z) = 1;
    const Vec3 uI = Cross(w, XI), uJ = Cross(w, XJ);
    Vec12 m{uI.x, uI.y, uI.z, w.x, w.y, w.z, uJ.x, uJ.y, uJ.z, w.x, w.y, w.z};
    modes.push_back(m);
  }
  return modes;
}

TEST(StaafStijfheid3D, SymmetrischMetZesStarreModes) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(-5, 5), e(-0.4, 0.4), hoek(-3, 3);
  const char codes[] = "V1234567V";
  for (int i = 0; i < 60; ++i) {
    SCOPED_TRACE(i);
    StaafGegevens3D s;
    s.knoopI = {u(rng), u(rng), u(rng)};
    s.knoopJ = s.knoopI + Vec3{u(rng), u(rng), u(rng)};
    if (i % 3 == 0) s.knoopJ = s.knoopI + Vec3{0, 0, 4};  // vertical
    if (i % 2 == 0) {
      s.excI = {e(rng), e(rng), e(rng)};
      s.excJ = {e(rng), e(rng), e(rng)};
    }
    s.beta = hoek(rng);
    s.doorsnede = Profiel();
    s.codeI = codes[i % 9];
    s.codeJ = codes[(i / 9) % 9];
    s.opties.dwarskrachtVervorming = i % 4 == 1;
    s.opties.welvingZijde = "BLRF"[i % 4];
    const StaafStijfheid3D k = BouwStaafStijfheid3D(s);
    const double schaal = Grootste(k.K);
    for (int r = 0; r < 12; ++r)
      for (int c = 0; c < 12; ++c) EXPECT_EQ(k.K[r][c], k.K[c][r]);
    const double lengte = 10.0;  // coordinates within ±10
    for (const Vec12& m : StarreModes(s.knoopI, s.knoopJ)) {
      const Vec12 f = Mul(k.K, m);
      for (int r = 0; r < 12; ++r) EXPECT_NEAR(f[r], 0.0, 1e-11 * schaal * lengte);
      const Vec12 fe = Mul(k.Ke, m);  // member-end forces of a rigid motion are 0 too
      for (int r = 0; r < 12; ++r) EXPECT_NEAR(fe[r], 0.0, 1e-11 * schaal * lengte);
    }
  }
}

TEST(StaafStijfheid3D, LokaleTermenVanHetLeerboek) {
  const StaafDoorsnede3D d = Profiel();
  const double L = 4.0, E = d.E;
  const Mat12 K = LokaleStaafStijfheid3D(d, L, {});
  ExpectRel(K[UX][UX], E * d.A / L, 1e-14);
  ExpectRel(K[UX][6 + UX], -E * d.A / L, 1e-14);
  ExpectRel(K[RX][RX], d.G * d.It / L, 1e-14);  // warping code 'F'
  ExpectRel(K[RX][6 + RX], -d.G * d.It / L, 1e-14);
  // x-y plane (Iz): v, θz = dv/dx.
  ExpectRel(K[UY][UY], 12 * E * d.Iz / (L * L * L), 1e-14);
  ExpectRel(K[UY][RZ], 6 * E * d.Iz / (L * L), 1e-14);
  ExpectRel(K[UY][6 + RZ], 6 * E * d.Iz / (L * L), 1e-14);
  ExpectRel(K[RZ][RZ], 4 * E * d.Iz / L, 1e-14);
  ExpectRel(K[RZ][6 + RZ], 2 * E * d.Iz / L, 1e-14);
  ExpectRel(K[RZ][6 + UY], -6 * E * d.Iz / (L * L), 1e-14);
  // x-z plane (Iy): w, θy = −dw/dx.
  ExpectRel(K[UZ][UZ], 12 * E * d.Iy / (L * L * L), 1e-14);
  ExpectRel(K[UZ][RY], -6 * E * d.Iy / (L * L), 1e-14);
  ExpectRel(K[RY][RY], 4 * E * d.Iy / L, 1e-14);
  ExpectRel(K[RY][6 + RY], 2 * E * d.Iy / L, 1e-14);
  ExpectRel(K[RY][6 + UZ], 6 * E * d.Iy / (L * L), 1e-14);
  EXPECT_EQ(K[UY][UZ], 0.0);
  EXPECT_EQ(K[UY][RY], 0.0);
}

// Cantilever: end I fixed, loads at end J. Solves K_JJ·u_J = F with the global matrix.
Vec12 Uitkraging(const StaafGegevens3D& s, Vec3 kracht, Vec3 moment) {
  const StaafStijfheid3D k = BouwStaafStijfheid3D(s);
  const std::vector<double> u =
      Los(Deel(k.K, {6, 7, 8, 9, 10, 11}),
          {kracht.x, kracht.y, kracht.z, moment.x, moment.y, moment.z});
  Vec12 r{};
  for (int i = 0; i < 6; ++i) r[6 + i] = u[i];
  return r;
}

TEST(StaafStijfheid3D, UitkragingInTweeVlakkenEnTorsie) {
  // An inclined, rolled member; loads along its local axes, expressed globally.
  StaafGegevens3D s;
  s.knoopI = {1, 2, 0.5};
  s.knoopJ = {4, 6, 2.5};
  s.beta = 0.7;
  s.doorsnede = Profiel();
  const StaafDoorsnede3D& d = s.doorsnede;
  const StaafGeometrie3D g = BepaalStaafGeometrie3D(s.knoopI, s.knoopJ, s.beta);
  const double L = g.L, E = d.E, P = 3.0, T = 0.8, M = 2.0;
  auto lokaal = [&](const Vec12& u, bool rotatie) {
    return NaarLokaal(g.assen, rotatie ? Vec3{u[9], u[10], u[11]} : Vec3{u[6], u[7], u[8]});
  };
  // P along local y: v = PL³/3EIz, θz = PL²/2EIz.
  Vec12 u = Uitkraging(s, P * g.assen.y, {});
  ExpectRel(lokaal(u, false).y, P * L * L * L / (3 * E * d.Iz), 1e-10);
  ExpectRel(lokaal(u, true).z, P * L * L / (2 * E * d.Iz), 1e-10);
  EXPECT_NEAR(lokaal(u, false).z, 0.0, 1e-12);
  // P along local z: w = PL³/3EIy, θy = −PL²/2EIy.
  u = Uitkraging(s, P * g.assen.z, {});
  ExpectRel(lokaal(u, false).z, P * L * L * L / (3 * E * d.Iy), 1e-10);
  ExpectRel(lokaal(u, true).y, -P * L * L / (2 * E * d.Iy), 1e-10);
  // Moment about local y: θy = ML/EIy, w = −ML²/2EIy.
  u = Uitkraging(s, {}, M * g.assen.y);
  ExpectRel(lokaal(u, true).y, M * L / (E * d.Iy), 1e-10);
  ExpectRel(lokaal(u, false).z, -M * L * L / (2 * E * d.Iy), 1e-10);
  // Torque: φ = TL/(G·It); axial: PL/EA.
  u = Uitkraging(s, {}, T * g.assen.x);
  ExpectRel(lokaal(u, true).x, T * L / (d.G * d.It), 1e-10);
  u = Uitkraging(s, P * g.assen.x, {});
  ExpectRel(lokaal(u, false).x, P * L / (E * d.A), 1e-10);
}

TEST(StaafStijfheid3D, UitkragingMetDwarskrachtVervorming) {
  // Timoshenko cantilever: δ = PL³/3EI + κPL/(GA), tip rotation PL²/2EI unchanged.
  StaafGegevens3D s;
  s.knoopI = {0, 0, 0};
  s.knoopJ = {0, 0, 2.5};  // vertical
  s.doorsnede = Profiel();
  s.opties.dwarskrachtVervorming = true;
  const StaafDoorsnede3D& d = s.doorsnede;
  const StaafGeometrie3D g = BepaalStaafGeometrie3D(s.knoopI, s.knoopJ, 0.0);
  const double L = 2.5, P = 7.0, E = d.E;
  Vec12 u = Uitkraging(s, P * g.assen.y, {});
  ExpectRel(Dot(Vec3{u[6], u[7], u[8]}, g.assen.y),
            P * L * L * L / (3 * E * d.Iz) + d.kappaZ * P * L / (d.G * d.A), 1e-10);
  ExpectRel(Dot(Vec3{u[9], u[10], u[11]}, g.assen.z), P * L * L / (2 * E * d.Iz), 1e-10);
  u = Uitkraging(s, P * g.assen.z, {});
  ExpectRel(Dot(Vec3{u[6], u[7], u[8]}, g.assen.z),
            P * L * L * L / (3 * E * d.Iy) + d.kappaY * P * L / (d.G * d.A), 1e-10);
}

TEST(StaafStijfheid3D, ScharnierCodes) {
  const StaafDoorsnede3D d = Profiel();
  const double L = 5.0, E = d.E;
  // Code '3' at I: no moment about z at I; 3EIz/L at J, 3EIz/L³ in translation.
  Mat12 K = LokaleStaafStijfheid3D(d, L, {});
  CondenseerVrijheden3D(K, VrijhedenUitScharniercodes('3', 'V'));
  for (int j = 0; j < 12; ++j) EXPECT_EQ(K[RZ][j], 0.0);
  ExpectRel(K[6 + RZ][6 + RZ], 3 * E * d.Iz / L, 1e-13);
  ExpectRel(K[UY][UY], 3 * E * d.Iz / (L * L * L), 1e-13);
  ExpectRel(K[RY][RY], 4 * E * d.Iy / L, 1e-14);  // the other plane untouched
  ExpectRel(K[RX][RX], d.G * d.It / L, 1e-14);

  // Code '6' at J: y and z released at J.
  K = LokaleStaafStijfheid3D(d, L, {});
  CondenseerVrijheden3D(K, VrijhedenUitScharniercodes('V', '6'));
  ExpectRel(K[RY][RY], 3 * E * d.Iy / L, 1e-13);
  ExpectRel(K[RZ][RZ], 3 * E * d.Iz / L, 1e-13);
  EXPECT_EQ(K[6 + RY][6 + RY], 0.0);

  // Codes '7' at both ends: only the axial stiffness stays; torsion and bending are gone,
  // without NaN from the second (zero) pivot.
  K = LokaleStaafStijfheid3D(d, L, {});
  CondenseerVrijheden3D(K, VrijhedenUitScharniercodes('7', '7'));
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) {
      const bool axiaal = (i == UX || i == 6 + UX) && (j == UX || j == 6 + UX);
      if (axiaal) continue;
      EXPECT_NEAR(K[i][j], 0.0, 1e-9 * E * d.Iz / (L * L * L)) << i << "," << j;
    }
  ExpectRel(K[UX][UX], E * d.A / L, 1e-14);

  // Code '1' at both ends: torsion gone, bending untouched.
  K = LokaleStaafStijfheid3D(d, L, {});
  CondenseerVrijheden3D(K, VrijhedenUitScharniercodes('1', '1'));
  EXPECT_EQ(K[RX][RX], 0.0);
  EXPECT_EQ(K[6 + RX][6 + RX], 0.0);
  ExpectRel(K[RZ][RZ], 4 * E * d.Iz / L, 1e-14);
}

TEST(StaafStijfheid3D, ScharnierInDeConstructie) {
  // Beam along X, end I held in every direction, end J held but free to rotate about z;
  // a moment M about Z at J turns it by ML/4EI, with code '3' at I by ML/3EI.
  for (char code : {'V', '3'}) {
    SCOPED_TRACE(code);
    StaafGegevens3D s;
    s.knoopJ = {6, 0, 0};
    s.doorsnede = Profiel();
    s.codeI = code;
    const StaafStijfheid3D k = BouwStaafStijfheid3D(s);
    const double M = 5.0, L = 6.0, EI = s.doorsnede.E * s.doorsnede.Iz;
    const double theta = M / k.K[11][11];
    ExpectRel(theta, M * L / ((code == '3' ? 3 : 4) * EI), 1e-13);
  }
}

TEST(StaafStijfheid3D, Welvingsfactor) {
  const double E = 2.1e8, G = 8.1e7, It = 2e-7, Iw = 1.25e-7;
  const double lamPerL = std::sqrt(G * It / (E * Iw));
  // Closed form, both ends restrained: w = λL(e^λL + 1)/(e^λL(λL − 2) + λL + 2);
  // one end: w = λL(e^2λL + 1)/(e^2λL(λL − 1) + λL + 1).
  for (double lamL : {0.5, 1.0, 3.0, 4.9, 12.0}) {
    SCOPED_TRACE(lamL);
    const double L = lamL / lamPerL, x = lamL;
    const double wB = x * (std::exp(x) + 1) / (std::exp(x) * (x - 2) + x + 2);
    const double wL = x * (std::exp(2 * x) + 1) / (std::exp(2 * x) * (x - 1) + x + 1);
    ExpectRel(WelvingsFactor3D(E, G, It, Iw, L, 'B'), wB, 1e-10);
    ExpectRel(WelvingsFactor3D(E, G, It, Iw, L, 'b'), wB, 1e-10);
    ExpectRel(WelvingsFactor3D(E, G, It, Iw, L, 'L'), wL, 1e-10);
    ExpectRel(WelvingsFactor3D(E, G, It, Iw, L, 'r'), wL, 1e-10);
    EXPECT_EQ(WelvingsFactor3D(E, G, It, Iw, L, 'F'), 1.0);
    EXPECT_EQ(WelvingsFactor3D(E, G, It, 0.0, L, 'B'), 1.0);
  }
  // Very short member: warping dominates, w·G·It/L → 12E·Iw/L³ (both ends).
  const double L = 1e-3 / lamPerL;
  ExpectRel(WelvingsFactor3D(E, G, It, Iw, L, 'B') * G * It / L, 12 * E * Iw / (L * L * L), 1e-6);
  // Very long member: no overflow, w → λL/(λL − 2).
  ExpectRel(WelvingsFactor3D(E, G, It, Iw, 1e6 / lamPerL, 'B'), 1e6 / (1e6 - 2), 1e-12);
  // The factor enters the torsion term.
  StaafDoorsnede3D d = Profiel();
  StijfheidsOpties3D o;
  o.welvingZijde = 'B';
  const Mat12 K = LokaleStaafStijfheid3D(d, 3.0, o);
  ExpectRel(K[RX][RX], WelvingsFactor3D(d.E, d.G, d.It, d.Iw, 3.0, 'B') * d.G * d.It / 3.0, 1e-14);
}

TEST(StaafStijfheid3D, ExcentrischeUitkraging) {
  // Node J lies c beyond the member end (collinear rigid arm). A force P along Z at node J:
  //   ℓ = L − c; δ = Pℓ³/3EI + Pcℓ²/2EI + c·(Pℓ²/2EI + Pcℓ/EI); θ = Pℓ²/2EI + Pcℓ/EI.
  StaafGegevens3D s;
  s.knoopJ = {5, 0, 0};
  s.excJ = {-1.5, 0, 0};
  s.doorsnede = Profiel();
  const double P = 4.0, c = 1.5, l = 3.5, EI = s.doorsnede.E * s.doorsnede.Iy;
  const Vec12 u = Uitkraging(s, {0, 0, P}, {});
  const double hoek = P * l * l / (2 * EI) + P * c * l / EI;
  ExpectRel(u[8], P * l * l * l / (3 * EI) + P * c * l * l / (2 * EI) + c * hoek, 1e-10);
  ExpectRel(u[10], -hoek, 1e-10);  // θy = −dw/dx
  // Member-end forces (Ke·u): force P and moment −cP about y at the member end.
  const StaafStijfheid3D k = BouwStaafStijfheid3D(s);
  const Vec12 fe = Mul(k.Ke, u);
  ExpectRel(fe[8], P, 1e-10);
  ExpectRel(fe[10], -c * P, 1e-10);
  const Vec12 fk = Mul(k.K, u);  // node side: the applied load itself
  ExpectRel(fk[8], P, 1e-10);
  EXPECT_NEAR(fk[10], 0.0, 1e-9 * P);
}

TEST(StaafStijfheid3D, BeddingVervangtHetBuigblok) {
  const StaafDoorsnede3D d = Profiel();
  const double L = 3.0;
  StijfheidsOpties3D o;
  o.ky = 5e4;
  o.kz = -1.0;  // ≤ 0: no bedding in that plane
  const Mat12 K = LokaleStaafStijfheid3D(d, L, o);
  const Mat12 K0 = LokaleStaafStijfheid3D(d, L, {});
  const Mat4 Kb = WinklerBuigStijfheid(d.E * d.Iz, 5e4, L);
  ExpectRel(K[UY][UY], Kb[0][0], 1e-15);
  ExpectRel(K[UY][RZ], Kb[0][1], 1e-15);
  ExpectRel(K[RZ][6 + RZ], Kb[1][3], 1e-15);
  // The unbedded x-z plane, the axial and torsion terms are those of the plain member.
  for (int i : {UX, UZ, RX, RY})
    for (int j = 0; j < 12; ++j) EXPECT_EQ(K[i][j], K0[i][j]) << i << "," << j;
  // x-z plane with bedding: rotations change sign (θy = −dw/dx).
  o.kz = 5e4;
  const Mat12 Kz = LokaleStaafStijfheid3D(d, L, o);
  const Mat4 Kbz = WinklerBuigStijfheid(d.E * d.Iy, 5e4, L);
  ExpectRel(Kz[UZ][RY], -Kbz[0][1], 1e-15);
  ExpectRel(Kz[RY][6 + RY], Kbz[1][3], 1e-15);
  ExpectRel(Kz[UZ][6 + UZ], Kbz[0][2], 1e-15);
}

}  // namespace

}  // namespace staafstijfheid3d_test
