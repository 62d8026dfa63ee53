// Second order in 2D with each member entered as one bar, through the geometric non-linear
// road, against closed forms: the AISC 360 Commentary C2 benchmarks (a simply supported
// beam-column under a uniform load, a cantilever column with a lateral load at its top), a
// propped beam-column under a uniform load at a quarter, a half and three quarters of its
// own buckling load, a sway portal with heavily compressed columns (slope-deflection with
// stability functions) and a compressed beam on Winkler bedding (a sine series).
//
// The closed forms leave out the axial strain, and so does the bars' bending (the classical
// beam-column: no section terms N·I/A, no coupling of the end moments with the axial
// displacements); the bars shorten all the same, which moves their nodes. The cases are
// run with the real W14x48 and with areas 10⁴ times larger, where the bars must meet the
// closed forms to their own accuracy.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/verplaatsingslijn2d.h"
#include "calculation/nietlineairstatisch2d.h"
#include "report/rapport2d.h"
#include "report/rapporttekst.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/rapporthulp.h"
#include "support/testhulp.h"
#include "support/wegrun.h"

// A namespace of its own: the test program compiles several test files as one.
namespace balkkolom2d_test {

namespace {

using kvtest::ModelBouwer2D;
constexpr double kPi = std::numbers::pi;
constexpr double VRIJ = VrijeWaarde;

/// The model to second order in one base case, run through the non-linear road.
struct TweedeOrde {
  std::unique_ptr<kvtest::WegRun<NietLineairStatisch2D>> run;
  const Resultaten2D* r = nullptr;
  Model m;

  explicit TweedeOrde(ModelBouwer2D& b) {
    b.m.Eenheden = {1, 1};
    b.m.BasisBelastingTeksten.assign(2, "Case");
    b.m.VermenigvuldigingsfactorNietLineair = 1;
    b.m.AfbreekCriterium = 1e-10;
    b.m.StatischeBerekening = true;
    b.m.GeometrischNietLineair2D = true;
    MaakTabellenOpMaat(b.m);
    m = b.m;
    run = std::make_unique<kvtest::WegRun<NietLineairStatisch2D>>(m);
    EXPECT_TRUE(run->gelukt) << (run->shell.Teksten().empty() ? "" : run->shell.Teksten().back());
    if (run->gelukt) r = run->weg.Resultaten().Statisch2D.get();
  }
  const Model& RekenModel() const { return r && r->RekenModel ? *r->RekenModel : m; }
  Krachtsverdeling2D Verdeling(int staaf) const { return KrachtsverdelingVanSlot2D(RekenModel(), *r, staaf, 0); }
};

/// The 4 × 4 stiffness (w_I, θ_I, w_J, θ_J) of a prismatic shear-rigid bar under N by the
/// stability functions (Timoshenko & Gere), N = 0 the classical one.
std::array<std::array<double, 4>, 4> Stabiliteit(double EI, double L, double N) {
  const double u = std::sqrt(std::fabs(N) * L * L / EI);
  double s = 4, sc = 2;
  if (u > 1e-3 && N < 0) {
    const double n = 2 - 2 * std::cos(u) - u * std::sin(u);
    s = u * (std::sin(u) - u * std::cos(u)) / n, sc = u * (u - std::sin(u)) / n;
  } else if (u > 1e-3) {
    const double n = 2 - 2 * std::cosh(u) + u * std::sinh(u);
    s = u * (u * std::cosh(u) - std::sinh(u)) / n, sc = u * (std::sinh(u) - u) / n;
  }
  const double t = (2 * (s + sc)) * EI / (L * L * L) + N / L, r = (s + sc) * EI / (L * L);
  const double a = s * EI / L, b = sc * EI / L;
  return {{{t, r, -t, r}, {r, a, -r, b}, {-t, -r, t, -r}, {r, b, -r, a}}};
}

// --- AISC 360 Commentary C2, case 1: W14x48, E = 29000 ksi, I = 484 in⁴, L = 28 ft, w =
// 0.2 kip/ft, simply supported. Mid-span M = (w/k²)(sec(kL/2) − 1); the Commentary's
// values 235, 297, 385, 549 kip·in for P = 0, 150, 300, 450 kips.
/// The area factor and the tolerance that goes with it.
struct Oppervlakte {
  double factor, tol;
};
constexpr Oppervlakte kOppervlakten[] = {{1.0, 1e-3}, {1e4, 2e-5}};

TEST(BalkKolom2D, AiscGeval1EenStaaf) {
  const double E = 29000, I = 484, L = 28 * 12.0, w = 0.2 / 12;
  for (const auto [fA, tol] : kOppervlakten)
  for (double P : {150.0, 300.0, 450.0}) {
    SCOPED_TRACE(P);
    SCOPED_TRACE(fA);
    const double A = 14.1 * fA;
    ModelBouwer2D b(1);
    b.Knoop(0, 0), b.Knoop(L, 0);
    b.Staaf(1, 2, E, A, I);
    b.Oplegging(1, 0, 0, VRIJ);
    b.Oplegging(2, VRIJ, 0, VRIJ);
    b.KnoopLast(1, 2, -P, 0, 0);
    b.Verdeeld(1, 1, w, w, -90, true);
    TweedeOrde t(b);
    ASSERT_NE(t.r, nullptr);
    const double k = std::sqrt(P / (E * I));
    const double M = w / (k * k) * (1 / std::cos(k * L / 2) - 1);
    const Krachtsverdeling2D kv = t.Verdeling(1);
    ExpectRel(kv.MomentVerdeling[kv.AantalPuntenPerStaaf / 2], M, tol);
    // The deflection by the equilibrium of the deflected half: P·δ = M − wL²/8.
    const Verplaatsingslijn2D lijn = VerplaatsingslijnStaaf2D(t.RekenModel(), *t.r, 1, 0, kv);
    ExpectRel(-lijn.StaafVerdeling2D[kv.AantalPuntenPerStaaf / 2], (M - w * L * L / 8) / P, tol);
  }
}

// --- AISC case 2: the W14x48 as a cantilever of 28 ft, H = 1 kip at its top, P up to 200
// kips. Drift Δ = (H/(kP))·(tan kL − kL), base moment (H/k)·tan kL (the Commentary: 0.906
// in and 336 + 181 kip·in at 150 kips… its table to three digits).
TEST(BalkKolom2D, AiscGeval2EenStaaf) {
  const double E = 29000, I = 484, L = 28 * 12.0, H = 1;
  for (const auto [fA, tol] : kOppervlakten)
  for (double P : {100.0, 150.0, 200.0}) {
    SCOPED_TRACE(P);
    SCOPED_TRACE(fA);
    const double A = 14.1 * fA;
    ModelBouwer2D b(1);
    b.Knoop(0, 0), b.Knoop(0, L);
    b.Staaf(1, 2, E, A, I);
    b.Oplegging(1, 0, 0, 0);
    b.KnoopLast(1, 2, H, -P, 0);
    TweedeOrde t(b);
    ASSERT_NE(t.r, nullptr);
    const double k = std::sqrt(P / (E * I));
    ExpectRel(t.r->Verplaatsing(0, 2)[0], H / (k * P) * (std::tan(k * L) - k * L), tol);
    ExpectRel(std::fabs(t.r->OplegReactie(0, 1)[2]), H / k * std::tan(k * L), tol);
    // The base moment in the distribution too.
    ExpectRel(std::fabs(t.Verdeling(1).MomentVerdeling[0]), H / k * std::tan(k * L), tol);
  }
}

/// The propped beam-column: clamped at x = 0, on a roller at x = L, a uniform load q
/// downwards and compression P. w = A + Bx + C cos kx + D sin kx − q x²/(2P) with
/// w(0) = w'(0) = w(L) = w''(L) = 0; M = E·I·w''.
std::vector<double> GesteundeMomenten(double EI, double L, double P, double q, const std::vector<double>& x) {
  const double k = std::sqrt(P / EI), c = std::cos(k * L), s = std::sin(k * L);
  // Unknowns A, B, C, D.
  double M[4][5] = {{1, 0, 1, 0, 0},
                    {0, 1, 0, k, 0},
                    {1, L, c, s, q * L * L / (2 * P)},
                    {0, 0, -k * k * c, -k * k * s, q / P}};
  for (int i = 0; i < 4; ++i) {
    int p = i;
    for (int r = i + 1; r < 4; ++r)
      if (std::fabs(M[r][i]) > std::fabs(M[p][i])) p = r;
    for (int j = 0; j < 5; ++j) std::swap(M[i][j], M[p][j]);
    for (int r = 0; r < 4; ++r) {
      if (r == i) continue;
      const double f = M[r][i] / M[i][i];
      for (int j = 0; j < 5; ++j) M[r][j] -= f * M[i][j];
    }
  }
  const double C = M[2][4] / M[2][2], D = M[3][4] / M[3][3];
  std::vector<double> m;
  for (double xx : x) m.push_back(EI * (-k * k * (C * std::cos(k * xx) + D * std::sin(k * xx)) - q / P));
  return m;
}

// The roller end either as a support free to turn, or as a node held from turning with the
// bar hinged to it (the geometric terms then act behind the hinge).
TEST(BalkKolom2D, GesteundeBalkKolomTotDrieKwartVanDeKniklast) {
  const double E = 2.1e8, I = 8.36e-5, A = 5.38e-3 * 1e4, L = 7.0, q = 12.0;
  const double EI = E * I, Pk = 20.1907 * EI / (L * L);
  for (bool scharnier : {false, true})
  for (double a : {0.25, 0.5, 0.75}) {
    SCOPED_TRACE(a);
    SCOPED_TRACE(scharnier ? "bar hinged to a node held from turning" : "roller free to turn");
    const double P = a * Pk;
    ModelBouwer2D b(1);
    b.Knoop(0, 0), b.Knoop(L, 0);
    b.Staaf(1, 2, E, A, I);
    b.Oplegging(1, 0, 0, 0);
    b.Oplegging(2, VRIJ, 0, scharnier ? 0 : VRIJ);
    if (scharnier) b.Aansluiting(1, VRIJ, VRIJ, 0, VRIJ);
    b.KnoopLast(1, 2, -P, 0, 0);
    b.Verdeeld(1, 1, q, q, -90, true);
    TweedeOrde t(b);
    ASSERT_NE(t.r, nullptr);
    const Krachtsverdeling2D kv = t.Verdeling(1);
    std::vector<double> x;
    for (int i = 0; i <= kv.AantalPuntenPerStaaf; ++i) x.push_back(kv.Plaats(i));
    const std::vector<double> M = GesteundeMomenten(EI, L, P, q, x);
    const double schaal = std::fabs(M[0]);
    ExpectRel(kv.MomentVerdeling[0], M[0], 2e-5);
    ExpectRel(std::fabs(t.r->OplegReactie(0, 1)[2]), std::fabs(M[0]), 2e-5);
    double grootste = -1e30, verwacht = -1e30;
    for (std::size_t i = 0; i < x.size(); ++i) {
      grootste = std::max(grootste, kv.MomentVerdeling[i]);
      verwacht = std::max(verwacht, M[i]);
      ExpectRel(kv.MomentVerdeling[i], M[i], 2e-5, schaal);
    }
    ExpectRel(grootste, verwacht, 2e-5);
  }
}

// --- A sway portal: columns of 4 m clamped at their feet, a beam of 6 m, each top loaded
// with P = 4000 kN (about two thirds of the portal's sway buckling load) and H/2 = 10 kN. The
// reference: the three unknowns (sway u, the top rotations) by slope-deflection with the
// stability functions of each member under its own normal force, the normal forces from
// the statics of the result, iterated; axial strain left out (large areas).
TEST(BalkKolom2D, PortaalMetZwaarGedrukteKolommen) {
  const double E = 2.1e8, Ik = 6e-5, Ib = 1.2e-4, A = 100.0, h = 4, bw = 6, P = 4000, H = 20;
  ModelBouwer2D b(1);
  b.Knoop(0, 0), b.Knoop(0, h), b.Knoop(bw, h), b.Knoop(bw, 0);
  b.Staaf(1, 2, E, A, Ik), b.Staaf(2, 3, E, A, Ib), b.Staaf(4, 3, E, A, Ik);
  b.Oplegging(1, 0, 0, 0), b.Oplegging(4, 0, 0, 0);
  b.KnoopLast(1, 2, H / 2, -P, 0), b.KnoopLast(1, 3, H / 2, -P, 0);
  TweedeOrde t(b);
  ASSERT_NE(t.r, nullptr);

  // One solve of the three unknowns with the members' normal forces N1, N3 (columns) and
  // Nb (beam): u, θ2, θ3.
  auto los = [&](double N1, double N3, double Nb) {
    const auto K1 = Stabiliteit(E * Ik, h, N1), K3 = Stabiliteit(E * Ik, h, N3), Kb = Stabiliteit(E * Ib, bw, Nb);
    // Column local w = −u at its top; the beam's ends held in w.
    const double S[3][3] = {{K1[2][2] + K3[2][2], -K1[2][3], -K3[2][3]},
                            {-K1[3][2], K1[3][3] + Kb[1][1], Kb[1][3]},
                            {-K3[3][2], Kb[3][1], K3[3][3] + Kb[3][3]}};
    const double F[3] = {H, 0, 0};
    auto det3 = [](const double a[3][3]) {
      return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
             a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double D = det3(S);
    std::array<double, 3> x{};
    for (int c = 0; c < 3; ++c) {  // Cramer
      double T[3][3];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) T[i][j] = j == c ? F[i] : S[i][j];
      x[c] = det3(T) / D;
    }
    return x;
  };
  double N1 = -P, N3 = -P, Nb = 0, u = 0, th2 = 0, th3 = 0;
  for (int it = 0; it < 200; ++it) {
    const auto x = los(N1, N3, Nb);
    u = x[0], th2 = x[1], th3 = x[2];
    const auto K1 = Stabiliteit(E * Ik, h, N1), Kb = Stabiliteit(E * Ib, bw, Nb);
    const double Vb = Kb[0][1] * th2 + Kb[0][3] * th3;  // node 2 on the beam, along +Y
    N1 = -(P + Vb), N3 = -(P - Vb);
    Nb = (K1[2][2] * u - K1[2][3] * th2) - H / 2;
  }
  const auto K1 = Stabiliteit(E * Ik, h, N1), K3 = Stabiliteit(E * Ik, h, N3);
  const double M1 = -K1[1][2] * u + K1[1][3] * th2, M4 = -K3[1][2] * u + K3[1][3] * th3;
  ExpectRel(t.r->Verplaatsing(0, 2)[0], u, 1e-4);
  ExpectRel(t.r->Verplaatsing(0, 3)[0], u, 1e-4);
  ExpectRel(t.r->Verplaatsing(0, 2)[2], th2, 1e-4, std::fabs(th2) + std::fabs(th3));
  ExpectRel(t.r->Verplaatsing(0, 3)[2], th3, 1e-4, std::fabs(th2) + std::fabs(th3));
  ExpectRel(t.r->OplegReactie(0, 1)[2], M1, 1e-4, std::fabs(M1) + std::fabs(M4));
  ExpectRel(t.r->OplegReactie(0, 4)[2], M4, 1e-4, std::fabs(M1) + std::fabs(M4));
  // The compression matters: the sway is well above its first-order value.
  EXPECT_GT(u, 2.5 * los(0, 0, 0)[0]);
}

// --- A compressed beam on Winkler springs: simply supported, uniform q, compression at 0.39
// of its first critical load EIπ²/L² + kL²/π². w = Σ a_n sin(nπx/L),
// a_n = −(4q/nπ)/(EIα⁴ − Pα² + k), α = nπ/L, n odd (q downwards).
TEST(BalkKolom2D, GedrukteBalkOpBedding) {
  const double E = 2.1e8, I = 1e4 / E, A = 100.0, L = 10, k = 50, q = 2;
  const double EI = E * I, P = 0.39 * (EI * kPi * kPi / (L * L) + k * L * L / (kPi * kPi));
  ModelBouwer2D b(1);
  b.Knoop(0, 0), b.Knoop(L, 0);
  b.Staaf(1, 2, E, A, I);
  b.Oplegging(1, 0, 0, VRIJ);
  b.Oplegging(2, VRIJ, 0, VRIJ);
  b.KnoopLast(1, 2, -P, 0, 0);
  b.Verdeeld(1, 1, q, q, -90, true);
  ++b.m.AantalBeddingStaven;
  b.m.Bedding.BeddingStaafNr.push_back(1);
  b.m.Bedding.BeddingGrootte.push_back({0, k});
  TweedeOrde t(b);
  ASSERT_NE(t.r, nullptr);
  const Krachtsverdeling2D kv = t.Verdeling(1);
  ASSERT_TRUE(kv.OpBedding);
  for (int i : {kv.AantalPuntenPerStaaf / 2, kv.AantalPuntenPerStaaf / 4}) {
    SCOPED_TRACE(i);
    const double x = kv.Plaats(i);
    double w = 0, M = 0;
    for (int n = 1; n < 20001; n += 2) {
      const double al = n * kPi / L;
      const double an = -4 * q / (n * kPi) / (EI * al * al * al * al - P * al * al + k);
      w += an * std::sin(al * x);
      M -= EI * al * al * an * std::sin(al * x);
    }
    ExpectRel(kv.StaafVerplaatsingen[i], w, 2e-4);
    ExpectRel(kv.MomentVerdeling[i], M, 2e-4);
  }
}

// --- Loads inside a compressed bar: a force, a couple and a block load on one bar give
// what the same bar gives when it is cut at their places and they act at the nodes between
// (there no span load of a compressed bar is involved, only the bars' stiffness).
TEST(BalkKolom2D, LastenInDeOverspanningAlsOpKnopen) {
  const double E = 2.1e8, I = 2.3e-5, A = 100.0, L = 6.0, P = 0.55 * kPi * kPi * E * I / (L * L);
  const double a = 1.8, c = 4.2, F = 14.0, C = 9.0;
  // One bar: force F at a (downwards), couple C at c; the frame pinned at 0 and on a roller at L.
  ModelBouwer2D een(1);
  een.Knoop(0, 0), een.Knoop(L, 0);
  een.Staaf(1, 2, E, A, I);
  een.Oplegging(1, 0, 0, VRIJ), een.Oplegging(2, VRIJ, 0, VRIJ);
  een.KnoopLast(1, 2, -P, 0, 0);
  een.Punt(1, 1, a, F, -90, true);
  een.Moment(1, 1, c, C);
  TweedeOrde t1(een);
  ASSERT_NE(t1.r, nullptr);
  // Three bars, cut at a and c, the loads on the nodes.
  ModelBouwer2D drie(1);
  drie.Knoop(0, 0), drie.Knoop(a, 0), drie.Knoop(c, 0), drie.Knoop(L, 0);
  drie.Staaf(1, 2, E, A, I), drie.Staaf(2, 3, E, A, I), drie.Staaf(3, 4, E, A, I);
  drie.Oplegging(1, 0, 0, VRIJ), drie.Oplegging(4, VRIJ, 0, VRIJ);
  drie.KnoopLast(1, 4, -P, 0, 0);
  drie.KnoopLast(1, 2, 0, -F, 0);
  drie.KnoopLast(1, 3, 0, 0, C);
  TweedeOrde t3(drie);
  ASSERT_NE(t3.r, nullptr);
  const double th = std::fabs(t3.r->Verplaatsing(0, 1)[2]) + std::fabs(t3.r->Verplaatsing(0, 4)[2]);
  ExpectRel(t1.r->Verplaatsing(0, 1)[2], t3.r->Verplaatsing(0, 1)[2], 1e-7, th);
  ExpectRel(t1.r->Verplaatsing(0, 2)[2], t3.r->Verplaatsing(0, 4)[2], 1e-7, th);
  ExpectRel(t1.r->OplegReactie(0, 1)[1], t3.r->OplegReactie(0, 1)[1], 1e-7, F);
  // The line and the moment inside the one bar at the cut places.
  const Krachtsverdeling2D kv = t1.Verdeling(1);
  const Verplaatsingslijn2D lijn = VerplaatsingslijnStaaf2D(t1.RekenModel(), *t1.r, 1, 0, kv);
  const int n = kv.AantalPuntenPerStaaf;
  const int ia = static_cast<int>(std::lround(a / L * n)), ic = static_cast<int>(std::lround(c / L * n));
  ASSERT_NEAR(kv.Plaats(ia), a, 1e-12);
  ASSERT_NEAR(kv.Plaats(ic), c, 1e-12);
  ExpectRel(lijn.StaafVerdeling2D[ia], t3.r->Verplaatsing(0, 2)[1], 1e-7);
  ExpectRel(lijn.StaafVerdeling2D[ic], t3.r->Verplaatsing(0, 3)[1], 1e-7);
  const Krachtsverdeling2D k2 = t3.Verdeling(2);
  const double schaal = std::fabs(k2.MomentVerdeling[0]) + std::fabs(k2.MomentVerdeling[k2.AantalPuntenPerStaaf]);
  ExpectRel(kv.MomentVerdeling[ia], k2.MomentVerdeling[0], 1e-6, schaal);
  // Just beyond the couple: the start of the third bar.
  ExpectRel(kv.MomentVerdeling[ic], t3.Verdeling(3).MomentVerdeling[0], 1e-6, schaal);
}

// --- A tapered rectangular column (its height halving from the clamped foot to the top)
// under compression (some 0.4 of its buckling load), a lateral force at its top and a
// lateral load along it: one bar against the same column of twenty tapered bars, each from
// the height at its own ends. The column is a thin section of a stiff material (E·I of a
// 0.3 × 0.6…0.3 m concrete column).
TEST(BalkKolom2D, TapseKolomAlsEenEnAlsTwintigStaven) {
  const double E = 3e7 * 1e6, w = 0.3, h0 = 0.006, h1 = 0.003, L = 5.0, H = 8.0, q = 3.0;
  auto hoogte = [&](double x) { return h0 + (h1 - h0) * x / L; };
  const double P = 0.4 * kPi * kPi * E * w * h1 * h1 * h1 / 12 / (4 * L * L) * 3;
  auto kolom = [&](int delen) {
    ModelBouwer2D b(1);
    for (int i = 0; i <= delen; ++i) b.Knoop(0, L * i / delen);
    for (int i = 1; i <= delen; ++i) {
      const int s = b.Staaf(i, i + 1, E, hoogte(L * (i - 1) / delen), hoogte(L * i / delen));
      b.m.StEig.PrismatischeStaaf[s] = false;
      b.m.StEig.SE[s - 1][10] = w;
      b.Verdeeld(1, s, q, q, 0, true);
    }
    b.Oplegging(1, 0, 0, 0);
    b.KnoopLast(1, delen + 1, H, -P, 0);
    return b;
  };
  ModelBouwer2D een = kolom(1), twintig = kolom(20);
  TweedeOrde t1(een), t20(twintig);
  ASSERT_NE(t1.r, nullptr);
  ASSERT_NE(t20.r, nullptr);
  const double u = t20.r->Verplaatsing(0, 21)[0];
  ExpectRel(t1.r->Verplaatsing(0, 2)[0], u, 1e-5);
  ExpectRel(t1.r->Verplaatsing(0, 2)[2], t20.r->Verplaatsing(0, 21)[2], 1e-5);
  ExpectRel(t1.r->OplegReactie(0, 1)[2], t20.r->OplegReactie(0, 1)[2], 1e-5);
  // The compression matters.
  EXPECT_GT(std::fabs(u * P), 0.05 * std::fabs(t1.r->OplegReactie(0, 1)[2]));
  // The line inside the one bar at mid-height against the node of the twenty.
  const Krachtsverdeling2D kv = t1.Verdeling(1);
  const Verplaatsingslijn2D lijn = VerplaatsingslijnStaaf2D(t1.RekenModel(), *t1.r, 1, 0, kv);
  // Local y of a bar going up is global −X.
  ExpectRel(-lijn.StaafVerdeling2D[kv.AantalPuntenPerStaaf / 2], t20.r->Verplaatsing(0, 11)[0], 1e-5);
  ExpectRel(kv.MomentVerdeling[kv.AantalPuntenPerStaaf / 2], t20.Verdeling(11).MomentVerdeling[0], 1e-5,
            std::fabs(kv.MomentVerdeling[0]));
}

// --- The classical beam-column theory with a real section (its area as it is): a pinned
// bar under compression and a uniform load w, entered as one bar, turns at its ends by
// θ = w/(E·I·k³)·(tan u − u), u = kL/2, k = √(P/EI) (the axial strain of the bar does not
// enter a pinned bar's bending); near its Euler load π²EI/L² too.
TEST(BalkKolom2D, ScharnierendeBalkKolomEindrotatiesEchteDoorsnede) {
  const double E = 2.1e8, A = 5.38e-3, I = 8.36e-5, L = 6, w = 4;
  const double PE = kPi * kPi * E * I / (L * L);
  for (double f : {0.5, 0.75, 0.95}) {
    SCOPED_TRACE(f);
    const double P = f * PE;
    ModelBouwer2D b(1);
    b.Knoop(0, 0), b.Knoop(L, 0);
    b.Staaf(1, 2, E, A, I);
    b.Oplegging(1, 0, 0, VRIJ);
    b.Oplegging(2, VRIJ, 0, VRIJ);
    b.KnoopLast(1, 2, -P, 0, 0);
    b.Verdeeld(1, 1, w, w, -90, true);
    TweedeOrde t(b);
    ASSERT_NE(t.r, nullptr);
    const double k = std::sqrt(P / (E * I)), u = k * L / 2;
    const double theta = w / (E * I * k * k * k) * (std::tan(u) - u);
    ExpectRel(t.r->Verplaatsing(0, 1)[2], -theta, 1e-6);
    ExpectRel(t.r->Verplaatsing(0, 2)[2], theta, 1e-6);
    const Krachtsverdeling2D kv = t.Verdeling(1);
    ExpectRel(kv.MomentVerdeling[kv.AantalPuntenPerStaaf / 2], w / (k * k) * (1 / std::cos(u) - 1), 1e-6);
  }
}

// --- Euler's load of a column entered as one bar, π²EI/L² exactly: the pinned bar of a real
// section bent in single curvature by equal end moments M0 turns at its ends by
// θ = M0/(k·E·I)·tan(kL/2), which grows without bound at P_E. Near it a load off by
// 0.15 % (the section terms N·I/A) would change θ by 15 %.
TEST(BalkKolom2D, EulerlastVanEenStaafExact) {
  const double E = 2.1e8, A = 5.38e-3, I = 8.36e-5, L = 6, M0 = 10;
  const double PE = kPi * kPi * E * I / (L * L);
  for (double f : {0.9, 0.99}) {
    SCOPED_TRACE(f);
    const double P = f * PE;
    ModelBouwer2D b(1);
    b.Knoop(0, 0), b.Knoop(L, 0);
    b.Staaf(1, 2, E, A, I);
    b.Oplegging(1, 0, 0, VRIJ);
    b.Oplegging(2, VRIJ, 0, VRIJ);
    b.KnoopLast(1, 1, 0, 0, M0);
    b.KnoopLast(1, 2, -P, 0, -M0);
    TweedeOrde t(b);
    ASSERT_NE(t.r, nullptr);
    const double k = std::sqrt(P / (E * I));
    const double theta = M0 / (k * E * I) * std::tan(k * L / 2);
    ExpectRel(t.r->Verplaatsing(0, 1)[2], theta, 1e-6);
    ExpectRel(t.r->Verplaatsing(0, 2)[2], -theta, 1e-6);
    const Krachtsverdeling2D kv = t.Verdeling(1);
    ExpectRel(std::fabs(kv.MomentVerdeling[kv.AantalPuntenPerStaaf / 2]), M0 / std::cos(k * L / 2), 1e-6);
  }
}

// --- A sway portal of real sections (columns HEA 200-like, a beam IPE 300-like), heavily
// compressed: the bars' lines (moment and shear force along each bar) meet, at both ends
// of every bar, the end forces the solve left, which the report's tables show. The shear
// force is the force across the bar axis in both.
TEST(BalkKolom2D, PortaalLijnenGelijkAanDeEindkrachten) {
  const double E = 2.1e8, Ak = 5.38e-3, Ik = 3.69e-5, Ab = 5.38e-3, Ib = 8.36e-5, h = 4, bw = 6;
  const double P = 2000, H = 20;  // P some 0.6 of the sway buckling load
  ModelBouwer2D b(1);
  b.Knoop(0, 0), b.Knoop(0, h), b.Knoop(bw, h), b.Knoop(bw, 0);
  b.Staaf(1, 2, E, Ak, Ik), b.Staaf(2, 3, E, Ab, Ib), b.Staaf(4, 3, E, Ak, Ik);
  b.Oplegging(1, 0, 0, 0), b.Oplegging(4, 0, 0, 0);
  b.KnoopLast(1, 2, H, -P, 0), b.KnoopLast(1, 3, 0, -P, 0);
  b.Verdeeld(1, 2, 10, 10, -90, true);
  TweedeOrde t(b);
  ASSERT_NE(t.r, nullptr);
  // The compression matters: its overturning moment over the sway is more than half that
  // of H.
  EXPECT_GT(2 * P * std::fabs(t.r->Verplaatsing(0, 2)[0]), 0.5 * H * h);
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    const EindKrachten2D e = t.r->EindKrachtenLokaal(0, s);
    const Krachtsverdeling2D kv = t.Verdeling(s);
    const int n = kv.AantalPuntenPerStaaf;
    const double schaal = std::fabs(e.MI) + std::fabs(e.MJ);
    ExpectRel(kv.MomentVerdeling[0], -e.MI, 1e-9, schaal);
    ExpectRel(kv.MomentVerdeling[n], e.MJ, 1e-9, schaal);
    ExpectRel(kv.DwarsKrachtVerdeling[0], -e.VI, 1e-9, std::fabs(e.VI) + std::fabs(e.VJ));
    ExpectRel(kv.DwarsKrachtVerdeling[n], e.VJ, 1e-9, std::fabs(e.VI) + std::fabs(e.VJ));
  }
  // The report's table of the end forces (bar, node, N, V, M at end I; node, N, V, M at end
  // J on the next line) shows the column foot as the line of bar 1 has it.
  const std::vector<std::string> regels = kvtest::Regels(Resultaten2DTekst(t.RekenModel(), *t.r, kvtest::Opties(false)));
  const int kop = kvtest::ZoekRegel(regels, "** Beam actions with respect to the local system of axes  **");
  ASSERT_NE(kop, -1);
  std::vector<double> rij;
  for (std::size_t i = static_cast<std::size_t>(kop) + 1; i < regels.size() && rij.empty(); ++i) {
    const std::vector<double> g = kvtest::Getallen(regels[i]);
    if (g.size() == 5 && g[0] == 1 && g[1] == 1) rij = g;
  }
  ASSERT_EQ(rij.size(), 5u);
  const Krachtsverdeling2D kv = t.Verdeling(1);
  EXPECT_NEAR(rij[3], -kv.DwarsKrachtVerdeling[0], 5e-4 * std::fabs(rij[3]));
  EXPECT_NEAR(rij[4], -kv.MomentVerdeling[0], 5e-4 * std::fabs(rij[4]));
}

// --- A compressed beam of a real section on Winkler bedding, in four bars: simply
// supported, uniform q, compression at 0.6 of its first critical load EIπ²/L² + kL²/π²
// (so N/EA = 0.3 %). Its deflections and the end moments of its bars against the sine
// series, and the end moments against the free-body statics of the program's own
// deflections, reaction and bedding forces: the part of the beam left of a node, with the
// reaction R at x = 0, q, the bedding −k·w and P over the deflection at the node,
// M(x) = R·x − q·x²/2 − ∫₀ˣ k·w(s)·(x − s) ds − P·w(x).
TEST(BalkKolom2D, GedrukteBalkOpBeddingInVierStavenEchteDoorsnede) {
  const double E = 2.1e8, I = 2.3e-6, A = 2.0e-4, L = 10, k = 20, q = 2;
  const double EI = E * I, P = 0.6 * (EI * kPi * kPi / (L * L) + k * L * L / (kPi * kPi));
  ASSERT_GT(P / (E * A), 2.5e-3);
  const int delen = 4;
  ModelBouwer2D b(1);
  for (int i = 0; i <= delen; ++i) b.Knoop(L * i / delen, 0);
  for (int i = 1; i <= delen; ++i) {
    b.Staaf(i, i + 1, E, A, I);
    b.Verdeeld(1, i, q, q, -90, true);
    ++b.m.AantalBeddingStaven;
    b.m.Bedding.BeddingStaafNr.push_back(i);
    b.m.Bedding.BeddingGrootte.push_back({0, k});
  }
  b.Oplegging(1, 0, 0, VRIJ);
  b.Oplegging(delen + 1, VRIJ, 0, VRIJ);
  b.KnoopLast(1, delen + 1, -P, 0, 0);
  TweedeOrde t(b);
  ASSERT_NE(t.r, nullptr);
  auto reeks = [&](double x) {
    double w = 0, M = 0;
    for (int n = 1; n < 20001; n += 2) {
      const double al = n * kPi / L;
      const double an = -4 * q / (n * kPi) / (EI * al * al * al * al - P * al * al + k);
      w += an * std::sin(al * x);
      M -= EI * al * al * an * std::sin(al * x);
    }
    return std::pair{w, M};
  };
  // The program's deflection along the beam, bar by bar (Simpson's rule needs the points).
  std::vector<Krachtsverdeling2D> kv;
  for (int s = 1; s <= delen; ++s) kv.push_back(t.Verdeling(s));
  const int n = kv[0].AantalPuntenPerStaaf;
  const double hstap = L / delen / n, R = t.r->OplegReactie(0, 1)[1];
  double wMax = 0, MMax = 0;
  for (int s = 1; s < delen; ++s) wMax = std::max(wMax, std::fabs(reeks(L * s / delen).first));
  MMax = std::fabs(reeks(L / 2).second);
  for (int j = 1; j < delen; ++j) {
    SCOPED_TRACE(j);
    const double x = L * j / delen;
    const auto [w, M] = reeks(x);
    ExpectRel(t.r->Verplaatsing(0, j + 1)[1], w, 1e-6, wMax);
    const double MI = -t.r->EindKrachtenLokaal(0, j + 1).MI, MJ = t.r->EindKrachtenLokaal(0, j).MJ;
    ExpectRel(MI, M, 1e-6, MMax);
    ExpectRel(MJ, M, 1e-6, MMax);
    double bedding = 0;
    for (int s = 0; s < j; ++s)
      for (int i = 0; i <= n; ++i) {
        const double xs = L * s / delen + i * hstap;
        const double gewicht = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        bedding += gewicht * hstap / 3 * k * kv[s].StaafVerplaatsingen[i] * (x - xs);
      }
    const double statica = R * x - q * x * x / 2 - bedding - P * t.r->Verplaatsing(0, j + 1)[1];
    ExpectRel(MI, statica, 1e-6, MMax);
  }
}

}  // namespace

}  // namespace balkkolom2d_test
