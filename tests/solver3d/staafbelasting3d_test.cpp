// Load terms of 3D members against the classical fixed-end forces, propped and simply
// supported beams, lever rules for axial load and torque, the self-weight and temperature
// numbers worked by hand, and the bedded member against its own stiffness.

#include "solver3d/staafbelasting3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staafbelasting3d_test {

namespace {

// A horizontal member along X, β = 0: local x, y, z = global X, Y, Z.
StaafLastGegevens3D Ligger(double L, char codeI = 'V', char codeJ = 'V') {
  StaafLastGegevens3D m;
  m.L = L;
  m.assen = BepaalStaafGeometrie3D({0, 0, 0}, {L, 0, 0}, 0.0).assen;
  m.vrij = VrijhedenUitScharniercodes(codeI, codeJ);
  m.EA = 2.1e6;
  m.EIy = 1.7e4;
  m.EIz = 1.2e3;
  return m;
}

VerdeeldeLast3D Lokaal(int d, double q1, double q2, double e = 0) {
  VerdeeldeLast3D q;
  (d == 0 ? q.qI.x : d == 1 ? q.qI.y : q.qI.z) = q1;
  (d == 0 ? q.qJ.x : d == 1 ? q.qJ.y : q.qJ.z) = q2;
  (d == 0 ? q.afstandDC.x : d == 1 ? q.afstandDC.y : q.afstandDC.z) = e;
  return q;
}

// Expected terms as (index, value) pairs; every other term must be 0.
void Verwacht(const Vec12& t, std::initializer_list<std::pair<int, double>> w, double tol = 1e-12) {
  Vec12 v{};
  for (auto [i, x] : w) v[i] = x;
  double schaal = 0;
  for (double x : v) schaal = std::max(schaal, std::fabs(x));
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE("term " + std::to_string(i));
    ExpectRel(t[i], v[i], tol, schaal);
  }
}

constexpr int J = 6;

TEST(StaafBelasting3D, VerdeeldeLastVastIngeklemd) {
  const double L = 6, q = 5;
  Verwacht(VerdeeldeLastTermen3D(Ligger(L), Lokaal(1, q, q)),
           {{UY, q * L / 2}, {RZ, q * L * L / 12}, {J + UY, q * L / 2}, {J + RZ, -q * L * L / 12}});
  Verwacht(VerdeeldeLastTermen3D(Ligger(L), Lokaal(2, q, q)),
           {{UZ, q * L / 2}, {RY, -q * L * L / 12}, {J + UZ, q * L / 2}, {J + RY, q * L * L / 12}});
  // Triangle 0 → q along z: 0.15qL, 0.35qL, −qL²/30, +qL²/20.
  Verwacht(VerdeeldeLastTermen3D(Ligger(L), Lokaal(2, 0, q)),
           {{UZ, 0.15 * q * L}, {RY, -q * L * L / 30}, {J + UZ, 0.35 * q * L},
            {J + RY, q * L * L / 20}});
  // Axial triangle: qL/6 at I, qL/3 at J.
  Verwacht(VerdeeldeLastTermen3D(Ligger(L), Lokaal(0, 0, q)), {{UX, q * L / 6}, {J + UX, q * L / 3}});
}

TEST(StaafBelasting3D, VerdeeldeLastMetScharnieren) {
  const double L = 6, q = 5;
  // Code '3' at I, uniform along y: propped, Mz_I = 0, Mz_J = −qL²/8, 3/8 and 5/8.
  Verwacht(VerdeeldeLastTermen3D(Ligger(L, '3'), Lokaal(1, q, q)),
           {{UY, 0.375 * q * L}, {J + UY, 0.625 * q * L}, {J + RZ, -q * L * L / 8}});
  // The same member loaded along z keeps the fixed-end values.
  Verwacht(VerdeeldeLastTermen3D(Ligger(L, '3'), Lokaal(2, q, q)),
           {{UZ, q * L / 2}, {RY, -q * L * L / 12}, {J + UZ, q * L / 2}, {J + RY, q * L * L / 12}});
  // Code '3' at J, triangle 0 → q along y: Mz_I = 7qL²/120, 0.225qL and 0.275qL.
  Verwacht(VerdeeldeLastTermen3D(Ligger(L, 'V', '3'), Lokaal(1, 0, q)),
           {{UY, 0.225 * q * L}, {RZ, 7 * q * L * L / 120}, {J + UY, 0.275 * q * L}});
  // Code '2' at I, triangle along z: pinned at I in the x-z plane, My_J = +L²(q1/8 + 2Δ/30).
  Verwacht(VerdeeldeLastTermen3D(Ligger(L, '2'), Lokaal(2, 0, q)),
           {{UZ, 0.1 * q * L}, {J + UZ, 0.4 * q * L}, {J + RY, q * L * L * 2 / 30}});
  // Codes '7' at both ends: simply supported, lever rule.
  Verwacht(VerdeeldeLastTermen3D(Ligger(L, '7', '7'), Lokaal(1, 0, q)),
           {{UY, q * L / 6}, {J + UY, q * L / 3}});
}

TEST(StaafBelasting3D, GlobaleVerdeeldeLast) {
  const double L = 4, q = 3;
  VerdeeldeLast3D g;
  g.globaal = true;
  g.qI = g.qJ = {0, 0, -q};
  // Horizontal member, β = 0: −q along local z.
  Verwacht(VerdeeldeLastTermen3D(Ligger(L), g),
           {{UZ, -q * L / 2}, {RY, q * L * L / 12}, {J + UZ, -q * L / 2}, {J + RY, -q * L * L / 12}});
  // Vertical member: wholly axial.
  StaafLastGegevens3D v = Ligger(L);
  v.assen = BepaalStaafGeometrie3D({0, 0, 0}, {0, 0, L}, 0.3).assen;
  Verwacht(VerdeeldeLastTermen3D(v, g), {{UX, -q * L / 2}, {J + UX, -q * L / 2}});
  // Member rising 30° in X-Z: along x q·sin30 (down the slope), across q·cos30.
  StaafLastGegevens3D s = Ligger(L);
  const double c = std::cos(std::numbers::pi / 6), h = 0.5;
  s.assen = BepaalStaafGeometrie3D({0, 0, 0}, {L * c, 0, L * h}, 0.0).assen;
  g.afstandDC = {0, 0, 0.2};
  const Vec12 t = VerdeeldeLastTermen3D(s, g);
  ExpectRel(t[UX], -q * h * L / 2, 1e-13);
  ExpectRel(t[UZ], -q * c * L / 2, 1e-13);
  // Torque: e·|u⊥|·q per length, half to each end: 0.2·cos30·(−q)·L/2.
  ExpectRel(t[RX], -0.2 * c * q * L / 2, 1e-13);
  ExpectRel(t[J + RX], -0.2 * c * q * L / 2, 1e-13);
}

TEST(StaafBelasting3D, TorsieVanVerdeeldeLast) {
  const double L = 5, q = 4, e = 0.15;
  // Uniform along y at distance e: torque e·q per length, lever rule.
  Verwacht(VerdeeldeLastTermen3D(Ligger(L), Lokaal(1, q, q, e)),
           {{UY, q * L / 2}, {RZ, q * L * L / 12}, {J + UY, q * L / 2}, {J + RZ, -q * L * L / 12},
            {RX, e * q * L / 2}, {J + RX, e * q * L / 2}});
  // Code '1' at I: the whole torque to J; bending unchanged.
  const Vec12 t1 = VerdeeldeLastTermen3D(Ligger(L, '1'), Lokaal(1, q, q, e));
  EXPECT_EQ(t1[RX], 0.0);
  ExpectRel(t1[J + RX], e * q * L, 1e-13);
  ExpectRel(t1[RZ], q * L * L / 12, 1e-13);
  // Codes '1' at both ends: the member takes no torsion.
  const Vec12 t2 = VerdeeldeLastTermen3D(Ligger(L, '1', '1'), Lokaal(1, q, q, e));
  EXPECT_EQ(t2[RX], 0.0);
  EXPECT_EQ(t2[J + RX], 0.0);
  // Antisymmetric torque q → −q: no resultant, yet ±e·q·L/6 at the ends.
  const Vec12 t3 = VerdeeldeLastTermen3D(Ligger(L), Lokaal(2, q, -q, e));
  ExpectRel(t3[RX], e * q * L / 6, 1e-13);
  ExpectRel(t3[J + RX], -e * q * L / 6, 1e-13);
  // An axial load has no moment about the member axis.
  const Vec12 t4 = VerdeeldeLastTermen3D(Ligger(L), Lokaal(0, q, q, e));
  EXPECT_EQ(t4[RX], 0.0);
}

TEST(StaafBelasting3D, Puntlasten) {
  const double L = 8, P = 10;
  PuntLast3D p;
  p.richting = 1, p.P = P, p.a = L / 2;
  Verwacht(PuntLastTermen3D(Ligger(L), p),
           {{UY, 5}, {RZ, P * L / 8}, {J + UY, 5}, {J + RZ, -P * L / 8}});
  p.richting = 2;
  Verwacht(PuntLastTermen3D(Ligger(L), p),
           {{UZ, 5}, {RY, -P * L / 8}, {J + UZ, 5}, {J + RY, P * L / 8}});
  // At the ends: wholly to that end.
  p.a = 0;
  Verwacht(PuntLastTermen3D(Ligger(L), p), {{UZ, P}});
  p.a = L;
  Verwacht(PuntLastTermen3D(Ligger(L), p), {{J + UZ, P}});
  // Code '3' at I, along y at a: Mz_J = −Pa(L² − a²)/(2L²), F_I = Pb²(2L + a)/(2L³).
  const double a = 3, b = L - a;
  p.richting = 1, p.a = a;
  Verwacht(PuntLastTermen3D(Ligger(L, '3'), p),
           {{UY, P * b * b * (2 * L + a) / (2 * L * L * L)},
            {J + UY, P - P * b * b * (2 * L + a) / (2 * L * L * L)},
            {J + RZ, -P * a * (L * L - a * a) / (2 * L * L)}});
  // Code '6' at J, along z: My_J = 0, My_I = −Pb(L² − b²)/(2L²), Fz_J = Pa²(2L + b)/(2L³).
  p.richting = 2;
  const Vec12 t = PuntLastTermen3D(Ligger(L, 'V', '6'), p);
  EXPECT_NEAR(t[J + RY], 0.0, 1e-12);
  ExpectRel(t[RY], -P * b * (L * L - b * b) / (2 * L * L), 1e-13);
  ExpectRel(t[J + UZ], P * a * a * (2 * L + b) / (2 * L * L * L), 1e-13);
  // Global Z on a vertical member: axial, by the lever rule.
  StaafLastGegevens3D v = Ligger(L);
  v.assen = BepaalStaafGeometrie3D({0, 0, 0}, {0, 0, L}, 0.0).assen;
  p.globaal = true;
  Verwacht(PuntLastTermen3D(v, p), {{UX, P * b / L}, {J + UX, P * a / L}});
}

TEST(StaafBelasting3D, TorsieVanPuntlastenTeltOp) {
  // Two eccentric point loads on a member with torsion released at I: both torques go
  // to J and add up; the releases act on every load alike.
  const double L = 6, e = 0.1;
  const StaafLastGegevens3D m = Ligger(L, '1');
  PuntLast3D p1{1, false, 4.0, 1.0, e}, p2{2, false, 3.0, 5.0, e};
  const Vec12 t = PuntLastTermen3D(m, p1) + PuntLastTermen3D(m, p2);
  EXPECT_EQ(t[RX], 0.0);
  ExpectRel(t[J + RX], e * 4.0 + e * 3.0, 1e-14);
  // Without the release: the lever rule of each.
  const Vec12 f = PuntLastTermen3D(Ligger(L), p1) + PuntLastTermen3D(Ligger(L), p2);
  ExpectRel(f[RX], e * 4.0 * 5 / 6 + e * 3.0 * 1 / 6, 1e-14);
  ExpectRel(f[J + RX], e * 4.0 * 1 / 6 + e * 3.0 * 5 / 6, 1e-14);
  // A global load: its moment about the member axis (member along X: a global Y load of
  // 4 at distance e gives e·4; a global X load, along the axis, none).
  PuntLast3D g{1, true, 4.0, 3.0, e}, x{0, true, 4.0, 3.0, e};
  ExpectRel(PuntLastTermen3D(Ligger(L), g)[RX], e * 2.0, 1e-14);
  EXPECT_EQ(PuntLastTermen3D(Ligger(L), x)[RX], 0.0);
}

TEST(StaafBelasting3D, PuntlastBuitenDeStaafWordtGeweigerd) {
  PuntLast3D p{1, false, 5.0, 6.5, 0};
  try {
    PuntLastTermen3D(Ligger(6), p);
    FAIL() << "no exception";
  } catch (const OngeldigeStaafLast3D& e) {
    EXPECT_EQ(e.reden(), OngeldigeStaafLast3D::Reden::BuitenStaaf);
  }
  p.a = 6.0 + 1e-4;  // rounding of the entered value: taken at the end
  Verwacht(PuntLastTermen3D(Ligger(6), p), {{J + UY, 5.0}});
}

TEST(StaafBelasting3D, WillekeurigeLasten) {
  const double L = 6, q = 2.5;
  auto w = [](int r, std::vector<PolyPunt3D> p) { return WillekeurigeLast3D{r, false, p, 0}; };
  // Uniform polyline: exactly qL²/12 (no strip approximation).
  Verwacht(WillekeurigeLastTermen3D(Ligger(L), w(1, {{0, q}, {L, q}})),
           {{UY, q * L / 2}, {RZ, q * L * L / 12}, {J + UY, q * L / 2}, {J + RZ, -q * L * L / 12}},
           1e-13);
  // Triangle along z.
  Verwacht(WillekeurigeLastTermen3D(Ligger(L), w(2, {{0, 0}, {L, q}})),
           {{UZ, 0.15 * q * L}, {RY, -q * L * L / 30}, {J + UZ, 0.35 * q * L}, {J + RY, q * L * L / 20}},
           1e-13);
  // (0, q), (L/2, q), (L, 0): the fixed-end point-load formulas integrated over the
  // polyline by Simpson's rule (independent of the realisation).
  const double h = L / 2;
  auto qx = [&](double x) { return x <= h ? q : q * (L - x) / h; };
  auto Simpson = [&](auto f) {
    double s = 0;
    const int n = 4000;
    for (int i = 0; i <= n; ++i) {
      const double x = L * i / n;
      s += f(x) * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    }
    return s * L / n / 3;
  };
  const double FI = Simpson([&](double x) {
    return qx(x) * (L - x) * (L - x) * (L + 2 * x) / (L * L * L);
  });
  const double MI = Simpson([&](double x) { return qx(x) * x * (L - x) * (L - x) / (L * L); });
  const double MJ = Simpson([&](double x) { return -qx(x) * x * x * (L - x) / (L * L); });
  const Vec12 t = WillekeurigeLastTermen3D(Ligger(L), w(1, {{0, q}, {h, q}, {L, 0}}));
  ExpectRel(t[UY], FI, 1e-10);
  ExpectRel(t[RZ], MI, 1e-10);
  ExpectRel(t[J + RZ], MJ, 1e-10);
  ExpectRel(t[UY] + t[J + UY], q * h + q * h / 2, 1e-13);
  // A global polyline on a member along X: a Z list acts along local z.
  WillekeurigeLast3D g = w(2, {{0, q}, {L, q}});
  g.globaal = true;
  ExpectRel(WillekeurigeLastTermen3D(Ligger(L), g)[RY], -q * L * L / 12, 1e-13);
}

TEST(StaafBelasting3D, WillekeurigeLastMoetOplopen) {
  // Points (0, q), (2, q), (0, 0), (5, q): the third goes back; refused, never cut.
  std::array<double, 21> b{};
  const double q = 3;
  b[0] = 0, b[1] = q, b[2] = 2, b[3] = q, b[4] = 0, b[5] = 0, b[6] = 5, b[7] = q;
  const std::vector<PolyPunt3D> p = PolylijnUitBelasting3D(b);
  ASSERT_EQ(p.size(), 4u);
  try {
    WillekeurigeLastTermen3D(Ligger(6), {1, false, p, 0});
    FAIL() << "no exception";
  } catch (const OngeldigeStaafLast3D& e) {
    EXPECT_EQ(e.reden(), OngeldigeStaafLast3D::Reden::NietOplopend);
    EXPECT_EQ(e.punt(), 3);
  }
  // Unused trailing points are dropped; the factor scales the values.
  std::array<double, 21> c{};
  c[0] = 0, c[1] = q, c[2] = 6, c[3] = q;
  const auto pc = PolylijnUitBelasting3D(c, 2.0);
  ASSERT_EQ(pc.size(), 2u);
  EXPECT_EQ(pc[1].q, 2 * q);
  // A loaded polyline without length, and one beyond the member.
  EXPECT_THROW(WillekeurigeLastTermen3D(Ligger(6), {1, false, {{2, q}, {2, q}}, 0}),
               OngeldigeStaafLast3D);
  EXPECT_THROW(WillekeurigeLastTermen3D(Ligger(6), {1, false, {{0, q}, {7, q}}, 0}),
               OngeldigeStaafLast3D);
  // All values 0: nothing, whatever the positions.
  Verwacht(WillekeurigeLastTermen3D(Ligger(6), {1, false, {{5, 0}, {1, 0}}, 0}), {});
  // A step: equal positions are allowed.
  const Vec12 t = WillekeurigeLastTermen3D(Ligger(6), {1, false, {{0, q}, {3, q}, {3, 0}, {6, 0}}, 0});
  ExpectRel(t[UY] + t[J + UY], 3 * q, 1e-13);
}

TEST(StaafBelasting3D, EigenGewicht) {
  // kN, m: A = 0.01 m², ρ = 7850 kg/m³, gravity −Z: w = 0.769822 kN/m.
  const Vec3 w = EigenGewichtPerLengte3D(0.01, 7850, 9.80665, TEenheden{1, 1}, 'Z', false);
  ExpectRel(w.z, -0.01 * 7850 * 9.80665 * 0.001, 1e-15);
  EXPECT_EQ(w.x, 0.0);
  const double F = 0.01 * 7850 * 9.80665 * 0.001 * 3;  // 2.309466 kN
  EXPECT_NEAR(F, 2.309466, 1e-6);
  Verwacht(EigenGewichtTermen3D(Ligger(6), w),
           {{UZ, -F}, {RY, F}, {J + UZ, -F}, {J + RY, -F}}, 1e-13);
  // lb-ft is 1728 times lb-in; unknown units and directions give nothing.
  ExpectRel(EigenGewichtPerLengte3D(2, 0.28, 1, TEenheden{0, 2}, 'y', true).y,
            1728 * EigenGewichtPerLengte3D(2, 0.28, 1, TEenheden{0, 1}, 'Y', true).y, 1e-15);
  EXPECT_EQ(Norm(EigenGewichtPerLengte3D(0.01, 7850, 9.81, TEenheden{1, 5}, 'Z', false)), 0.0);
  EXPECT_EQ(Norm(EigenGewichtPerLengte3D(0.01, 7850, 9.81, TEenheden{1, 1}, 'Q', false)), 0.0);
  // Vertical member: wholly axial.
  StaafLastGegevens3D v = Ligger(4);
  v.assen = BepaalStaafGeometrie3D({0, 0, 4}, {0, 0, 0}, 0.0).assen;
  // The member points down, so the weight acts along +x: −w.z per length.
  Verwacht(EigenGewichtTermen3D(v, w), {{UX, -w.z * 4 / 2}, {J + UX, -w.z * 4 / 2}});
}

TEST(StaafBelasting3D, Temperatuur) {
  // T0 = 20, α = 1.2e-5, EA = 2.1e6: ∓504 (the member pushes its nodes apart).
  StaafLastGegevens3D m = Ligger(5);
  Verwacht(TemperatuurTermen3D(m, {20, 0, 0, 1.2e-5}), {{UX, -504}, {J + UX, 504}}, 1e-13);
  // Gradients with fixed ends: ∓E·I·α·T.
  const double My = m.EIy * 1.2e-5 * 8, Mz = m.EIz * 1.2e-5 * 6;
  Verwacht(TemperatuurTermen3D(m, {0, 6, 8, 1.2e-5}),
           {{RY, -My}, {J + RY, My}, {RZ, -Mz}, {J + RZ, Mz}}, 1e-13);
  // Code '2' at I: My_I = 0, My_J = 1.5·My, Fz = ∓My_J/L; Ty keeps the fixed values.
  m = Ligger(5, '2');
  Verwacht(TemperatuurTermen3D(m, {0, 6, 8, 1.2e-5}),
           {{RY, 0}, {J + RY, 1.5 * My}, {UZ, -1.5 * My / 5}, {J + UZ, 1.5 * My / 5},
            {RZ, -Mz}, {J + RZ, Mz}},
           1e-13);
  // Code '1' at I (torsion only): both gradients as fixed.
  Verwacht(TemperatuurTermen3D(Ligger(5, '1'), {0, 6, 8, 1.2e-5}),
           {{RY, -My}, {J + RY, My}, {RZ, -Mz}, {J + RZ, Mz}}, 1e-13);
  // Three zero temperatures: nothing, whatever α.
  Verwacht(TemperatuurTermen3D(Ligger(5), {0, 0, 0, 1.2e-5}), {});
}

TEST(StaafBelasting3D, GebedeStaaf) {
  // Uniform q along y on a member bedded along y: held ends, so the terms are the end
  // forces of the bedded stiffness for a uniform translation q/k (the particular
  // solution w = q/k has no end forces of its own).
  StaafLastGegevens3D m = Ligger(6);
  m.ky = 2e3;
  m.kz = 5e2;
  const double q = 4;
  const Mat4 Ky = WinklerBuigStijfheid(m.EIz, m.ky, 6);
  const Vec12 t = VerdeeldeLastTermen3D(m, Lokaal(1, q, q));
  ExpectRel(t[UY], (Ky[0][0] + Ky[0][2]) * q / m.ky, 1e-10);
  ExpectRel(t[RZ], (Ky[1][0] + Ky[1][2]) * q / m.ky, 1e-10);
  ExpectRel(t[J + RZ], (Ky[3][0] + Ky[3][2]) * q / m.ky, 1e-10);
  // Along z: the same with θy = −dw/dx.
  const Mat4 Kz = WinklerBuigStijfheid(m.EIy, m.kz, 6);
  const Vec12 tz = VerdeeldeLastTermen3D(m, Lokaal(2, q, q));
  ExpectRel(tz[UZ], (Kz[0][0] + Kz[0][2]) * q / m.kz, 1e-10);
  ExpectRel(tz[RY], -(Kz[1][0] + Kz[1][2]) * q / m.kz, 1e-10);
  // Code '3' at I: the bedded stiffness condensed, applied to the same translation.
  m.vrij = VrijhedenUitScharniercodes('3', 'V');
  StaafDoorsnede3D d;
  d.E = 1, d.G = 1, d.A = 1, d.It = 1, d.Iy = m.EIy, d.Iz = m.EIz;
  StijfheidsOpties3D o;
  o.ky = m.ky, o.kz = m.kz;
  Mat12 K = LokaleStaafStijfheid3D(d, 6, o);
  CondenseerVrijheden3D(K, m.vrij);
  Vec12 dp{};
  dp[UY] = dp[J + UY] = q / m.ky;
  const Vec12 verwacht = Mul(K, dp);
  const Vec12 th = VerdeeldeLastTermen3D(m, Lokaal(1, q, q));
  EXPECT_EQ(th[RZ], 0.0);
  ExpectRel(th[UY], verwacht[UY], 1e-10);
  ExpectRel(th[J + UY], verwacht[J + UY], 1e-10);
  ExpectRel(th[J + RZ], verwacht[J + RZ], 1e-10);
}

TEST(StaafBelasting3D, DwarskrachtVervormingTegenTimoshenko) {
  // A member with shear deformation in both planes (Φ of the x-z plane 0.3, of the x-y
  // plane 0.2). Clamped: M_I = P·a·b²/L²·(1 + Φ·L/(2b))/(1 + Φ), M_J = P·a²·b/L²·
  // (1 + Φ·L/(2a))/(1 + Φ); a hinge at the other end (force method, end flexibility
  // (L/3EI)(1 + Φ/4)): 2·P·a·b·(L + b)/(L²(4 + Φ)); the shear forces by equilibrium.
  const double L = 3, P = 12, a = 1.1, b = L - a, PhiY = 0.3, PhiZ = 0.2;
  auto ligger = [&](char cI, char cJ) {
    StaafLastGegevens3D m = Ligger(L, cI, cJ);
    m.PhiY = PhiY, m.PhiZ = PhiZ;
    return m;
  };
  auto MI = [&](double Phi) { return P * a * b * b / (L * L) * (1 + Phi * L / (2 * b)) / (1 + Phi); };
  auto MJ = [&](double Phi) { return P * a * a * b / (L * L) * (1 + Phi * L / (2 * a)) / (1 + Phi); };
  auto VI = [&](double mI, double mJ) { return (P * b + mI - mJ) / L; };
  PuntLast3D p;
  p.P = P, p.a = a;
  p.richting = 1;
  Verwacht(PuntLastTermen3D(ligger('V', 'V'), p), {{UY, VI(MI(PhiZ), MJ(PhiZ))},
                                                    {RZ, MI(PhiZ)},
                                                    {J + UY, P - VI(MI(PhiZ), MJ(PhiZ))},
                                                    {J + RZ, -MJ(PhiZ)}});
  p.richting = 2;
  Verwacht(PuntLastTermen3D(ligger('V', 'V'), p), {{UZ, VI(MI(PhiY), MJ(PhiY))},
                                                    {RY, -MI(PhiY)},
                                                    {J + UZ, P - VI(MI(PhiY), MJ(PhiY))},
                                                    {J + RY, MJ(PhiY)}});
  // Code '3' at I along y; code '6' at J along z.
  const double gestutJ = 2 * P * a * b * (L + a) / (L * L * (4 + PhiZ));
  p.richting = 1;
  Verwacht(PuntLastTermen3D(ligger('3', 'V'), p),
           {{UY, VI(0, gestutJ)}, {J + UY, P - VI(0, gestutJ)}, {J + RZ, -gestutJ}});
  const double gestutI = 2 * P * a * b * (L + b) / (L * L * (4 + PhiY));
  p.richting = 2;
  Verwacht(PuntLastTermen3D(ligger('V', '6'), p),
           {{UZ, VI(gestutI, 0)}, {J + UZ, P - VI(gestutI, 0)}, {RY, -gestutI}});
  // A uniform load clamped keeps qL²/12; propped it gives qL²/(2(4 + Φ)).
  Verwacht(VerdeeldeLastTermen3D(ligger('V', 'V'), Lokaal(1, 5, 5)),
           {{UY, 7.5}, {RZ, 5 * L * L / 12}, {J + UY, 7.5}, {J + RZ, -5 * L * L / 12}});
  const double qProp = 5 * L * L / (2 * (4 + PhiY));
  Verwacht(VerdeeldeLastTermen3D(ligger('6', 'V'), Lokaal(2, 5, 5)),
           {{UZ, 7.5 - qProp / L}, {J + UZ, 7.5 + qProp / L}, {J + RY, qProp}});
  // Temperature gradient, code '2' at I: My_J = (1 + (2 − Φ)/(4 + Φ))·My.
  const StaafLastGegevens3D t = ligger('2', 'V');
  const double My = t.EIy * 1.2e-5 * 8, f = 1 + (2 - PhiY) / (4 + PhiY);
  Verwacht(TemperatuurTermen3D(t, {0, 0, 8, 1.2e-5}),
           {{J + RY, f * My}, {UZ, -f * My / L}, {J + UZ, f * My / L}}, 1e-13);
}

TEST(StaafBelasting3D, DwarskrachtWillekeurigeLastAlsSomVanPuntlasten) {
  // A polyline along local y on the clamped member with Φ = 0.25: its end moments are the
  // Timoshenko point-load moments integrated over the load (Simpson).
  const double L = 4, Phi = 0.25;
  StaafLastGegevens3D m = Ligger(L);
  m.PhiZ = Phi;
  WillekeurigeLast3D w;
  w.richting = 1;
  w.punten = {{0, 2}, {1.5, 7}, {4, -3}};
  auto q = [&](double x) { return x < 1.5 ? 2 + 5 * x / 1.5 : 7 - 10 * (x - 1.5) / 2.5; };
  double MI = 0, MJ = 0;
  const int n = 4000;
  for (int k = 0; k <= n; ++k) {
    const double x = L * k / n, b = L - x, g = (k == 0 || k == n) ? 1 : (k % 2 ? 4 : 2);
    if (b > 0) MI += g * q(x) * x * b * b / (L * L) * (1 + Phi * L / (2 * b)) / (1 + Phi);
    if (x > 0) MJ += g * q(x) * x * x * b / (L * L) * (1 + Phi * L / (2 * x)) / (1 + Phi);
  }
  MI *= L / n / 3, MJ *= L / n / 3;
  const Vec12 t = WillekeurigeLastTermen3D(m, w);
  ExpectRel(t[RZ], MI, 1e-9);
  ExpectRel(t[J + RZ], -MJ, 1e-9);
  // A bedded plane takes no shear deformation (as its stiffness): Φ changes nothing there.
  m.ky = 800;
  StaafLastGegevens3D zonder = m;
  zonder.PhiZ = 0;
  const Vec12 a = WillekeurigeLastTermen3D(m, w), b = WillekeurigeLastTermen3D(zonder, w);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(a[i], b[i]) << i;
}

TEST(StaafBelasting3D, NaarGlobaalMetExcentriciteit) {
  // Member along Y (x = Y, y = −X, z = Z); a local Fz = 2 at I and Fy = 3 at J.
  const LokaleAssen3D a = BepaalStaafGeometrie3D({0, 0, 0}, {0, 4, 0}, 0.0).assen;
  Vec12 l{};
  l[UZ] = 2;
  l[J + UY] = 3;
  l[J + RX] = 0.5;
  const Vec3 eI{0.2, 0, 0}, eJ{0, 0, 0.1};
  const GlobaleLastTermen3D g = LastTermenNaarGlobaal3D(l, a, eI, eJ);
  // End I: F = (0, 0, 2); node moment e × F = (0·2 − 0, 0 − 0.2·2, 0) = (0, −0.4, 0).
  EXPECT_NEAR(g.eind[2], 2, 1e-15);
  EXPECT_NEAR(g.eind[4], 0, 1e-15);
  EXPECT_NEAR(g.knoop[4], -0.4, 1e-15);
  // End J: F = 3·y = (−3, 0, 0); M = 0.5·x = (0, 0.5, 0); e × F = (0, −0.3, 0).
  EXPECT_NEAR(g.eind[6], -3, 1e-15);
  EXPECT_NEAR(g.eind[10], 0.5, 1e-15);
  EXPECT_NEAR(g.knoop[10], 0.5 - 0.3, 1e-15);
  EXPECT_NEAR(g.knoop[6], -3, 1e-15);
}

}  // namespace

}  // namespace staafbelasting3d_test
