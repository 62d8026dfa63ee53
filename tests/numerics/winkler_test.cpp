// The beam on Winkler bedding in one plane, against closed forms (the plain beam,
// Hetényi's semi-infinite and finite beams) and against an independent fine mesh of cubic
// elements with the consistent foundation matrix.

#include "numerics/winkler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/dicht.h"
#include "support/testhulp.h"

namespace {

using kvtest3d::Los;

// Plain beam stiffness in (w, θ = dw/dx), EI/L³·[12, 6L, …].
Mat4 Euler(double EI, double L) {
  const double a = EI / (L * L * L);
  return {{{12 * a, 6 * L * a, -12 * a, 6 * L * a},
           {6 * L * a, 4 * L * L * a, -6 * L * a, 2 * L * L * a},
           {-12 * a, -6 * L * a, 12 * a, -6 * L * a},
           {6 * L * a, 2 * L * L * a, -6 * L * a, 4 * L * L * a}}};
}

void ExpectMat4(const Mat4& A, const Mat4& B, double tol) {
  double schaal = 0;
  for (auto& r : B)
    for (double v : r) schaal = std::max(schaal, std::fabs(v));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      SCOPED_TRACE("term " + std::to_string(i) + "," + std::to_string(j));
      ExpectRel(A[i][j], B[i][j], tol, schaal);
    }
}

// Independent reference: the member cut into m cubic Hermite elements with the
// consistent foundation matrix k·∫NᵀN and consistent loads. Returns the end forces on
// the member from the nodes for end displacements d (4 values) and a uniform load q over
// [xa, xb] and a point load P at a, both on mesh points.
struct FijnNet {
  double EI, k, L;
  int m;
  Vec4 EindKrachten(const Vec4& d, double q, double xa, double xb, double P, double a) const {
    const int n = 2 * (m + 1);
    std::vector<std::vector<double>> K(n, std::vector<double>(n, 0.0));
    std::vector<double> F(n, 0.0);
    const double h = L / m;
    const Mat4 Kb = Euler(EI, h);
    const double c = k * h / 420.0;
    const double Mf[4][4] = {{156, 22 * h, 54, -13 * h},
                             {22 * h, 4 * h * h, 13 * h, -3 * h * h},
                             {54, 13 * h, 156, -22 * h},
                             {-13 * h, -3 * h * h, -22 * h, 4 * h * h}};
    for (int e = 0; e < m; ++e) {
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) K[2 * e + i][2 * e + j] += Kb[i][j] + c * Mf[i][j];
      const double x0 = e * h, x1 = x0 + h;
      if (x0 >= xa - 1e-12 && x1 <= xb + 1e-12) {
        const double f[4] = {q * h / 2, q * h * h / 12, q * h / 2, -q * h * h / 12};
        for (int i = 0; i < 4; ++i) F[2 * e + i] += f[i];
      }
    }
    const int ka = static_cast<int>(std::lround(a / h));
    F[2 * ka] += P;
    // Ends prescribed: interior u from K_ii u = F_i − K_ie d.
    const int ni = n - 4;
    const int rand[4] = {0, 1, n - 2, n - 1};
    std::vector<std::vector<double>> Kii(ni, std::vector<double>(ni));
    std::vector<double> b(ni);
    for (int i = 0; i < ni; ++i) {
      b[i] = F[2 + i];
      for (int r = 0; r < 4; ++r) b[i] -= K[2 + i][rand[r]] * d[r];
      for (int j = 0; j < ni; ++j) Kii[i][j] = K[2 + i][2 + j];
    }
    const std::vector<double> u = Los(Kii, b);
    // Forces on the member from the nodes: K_e·[d; u] − F_e.
    Vec4 t{};
    for (int r = 0; r < 4; ++r) {
      double v = -F[rand[r]];
      for (int s = 0; s < 4; ++s) v += K[rand[r]][rand[s]] * d[s];
      for (int j = 0; j < ni; ++j) v += K[rand[r]][2 + j] * u[j];
      t[r] = v;
    }
    return t;
  }
};

TEST(Winkler, ZonderBeddingIsDeGewoneBalk) {
  ExpectMat4(WinklerBuigStijfheid(2.1e4, 0.0, 6.0), Euler(2.1e4, 6.0), 1e-14);
  ExpectMat4(WinklerBuigStijfheid(3.0e13, 0.0, 2500.0), Euler(3.0e13, 2500.0), 1e-14);
}

TEST(Winkler, SymmetrischEnDoorlopendRondDeBasiswissel) {
  // λ = βL = 2 is where the exponential basis takes over; both sides must agree.
  const double EI = 5e4, L = 4.0;
  auto kVoor = [&](double lam) { return 4 * EI * std::pow(lam / L, 4); };
  const Mat4 onder = WinklerBuigStijfheid(EI, kVoor(2.0 * (1 - 1e-12)), L);
  const Mat4 boven = WinklerBuigStijfheid(EI, kVoor(2.0 * (1 + 1e-12)), L);
  ExpectMat4(onder, boven, 1e-11);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(onder[i][j], onder[j][i]);
}

TEST(Winkler, LangeBalkGeeftHetenyiHalfOneindig) {
  // Semi-infinite beam (Hetényi): end force P gives w = 2Pβ/k, θ = −2Pβ²/k; end moment M
  // gives w = −2Mβ²/k, θ = 4Mβ³/k. The far end held; no overflow up to βL = 1e6.
  const double EI = 2.0e5, k = 8.0e4, P = 10.0, M = 3.0;
  const double beta = std::pow(k / (4 * EI), 0.25);
  for (double lam : {30.0, 1e3, 1e6}) {
    SCOPED_TRACE(lam);
    const Mat4 K = WinklerBuigStijfheid(EI, k, lam / beta);
    for (auto& r : K)
      for (double v : r) ASSERT_TRUE(std::isfinite(v));
    // Flexibility of end I with end J held: inverse of the 2 × 2 block.
    const double det = K[0][0] * K[1][1] - K[0][1] * K[1][0];
    const double w = (K[1][1] * P - K[0][1] * M) / det;
    const double th = (-K[1][0] * P + K[0][0] * M) / det;
    ExpectRel(w, 2 * P * beta / k - 2 * M * beta * beta / k, 1e-10);
    ExpectRel(th, -2 * P * beta * beta / k + 4 * M * beta * beta * beta / k, 1e-10);
    // The two ends no longer feel each other.
    EXPECT_NEAR(K[0][2], 0.0, 1e-10 * K[0][0]);
  }
}

TEST(Winkler, VrijeBalkMetMiddenlastVolgensHetenyi) {
  // Free beam of length ℓ on bedding, P at mid-length (Hetényi, finite beams):
  //   w_mid = Pβ/(2k)·(cosh βℓ + cos βℓ + 2)/(sinh βℓ + sin βℓ)
  //   w_end = 2Pβ/k·cosh(βℓ/2)·cos(βℓ/2)/(sinh βℓ + sin βℓ).
  // One member is half the beam: end I at mid-length (θ = 0 by symmetry, P/2), J free.
  const double EI = 1.0e5, P = 50.0;
  const double ell = 10.0;
  for (double lam : {0.3, 1.0, 3.9, 4.1, 8.0, 20.0}) {
    SCOPED_TRACE(lam);
    const double beta = lam / ell, k = 4 * EI * std::pow(beta, 4);
    const Mat4 K = WinklerBuigStijfheid(EI, k, ell / 2);
    // Unknowns w_I, w_J, θ_J (indices 0, 2, 3).
    const int idx[3] = {0, 2, 3};
    std::vector<std::vector<double>> A(3, std::vector<double>(3));
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) A[i][j] = K[idx[i]][idx[j]];
    const std::vector<double> u = Los(A, {P / 2, 0.0, 0.0});
    const double noemer = std::sinh(lam) + std::sin(lam);
    ExpectRel(u[0], P * beta / (2 * k) * (std::cosh(lam) + std::cos(lam) + 2) / noemer, 1e-10);
    ExpectRel(u[1], 2 * P * beta / k * std::cosh(lam / 2) * std::cos(lam / 2) / noemer, 1e-9);
  }
}

TEST(Winkler, StijfheidGelijkAanFijnNet) {
  const double EI = 3.0e4, L = 5.0;
  for (double lam : {0.5, 2.5, 6.0}) {
    SCOPED_TRACE(lam);
    const double k = 4 * EI * std::pow(lam / L, 4);
    const FijnNet net{EI, k, L, 80};
    const Mat4 K = WinklerBuigStijfheid(EI, k, L);
    for (int j = 0; j < 4; ++j) {
      Vec4 d{};
      d[j] = 1.0;
      const Vec4 f = net.EindKrachten(d, 0, 0, 0, 0, 0);
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(K[i][j], f[i], 1e-6 * std::fabs(K[j][j]));  // mesh error ~1e-7
    }
  }
}

TEST(Winkler, VastVastTermenGewoneBalk) {
  const double L = 6.0, q = 7.0, P = 11.0;
  // Uniform: qL/2, qL²/12; triangle 0..q: 0.15qL, qL²/30 at I; 0.35qL, −qL²/20 at J.
  Vec4 t = WinklerVastVastTermen(1, 0, L, {{0, L, q, q}}, {});
  ExpectRel(t[0], q * L / 2, 1e-13);
  ExpectRel(t[1], q * L * L / 12, 1e-13);
  ExpectRel(t[2], q * L / 2, 1e-13);
  ExpectRel(t[3], -q * L * L / 12, 1e-13);
  t = WinklerVastVastTermen(1, 0, L, {{0, L, 0, q}}, {});
  ExpectRel(t[0], 0.15 * q * L, 1e-13);
  ExpectRel(t[1], q * L * L / 30, 1e-13);
  ExpectRel(t[2], 0.35 * q * L, 1e-13);
  ExpectRel(t[3], -q * L * L / 20, 1e-13);
  // Point load at a: Pb²(L + 2a)/L³, Pab²/L²; Pa²(L + 2b)/L³, −Pa²b/L².
  for (double a : {0.0, 1.0, 3.0, 4.5, 6.0}) {
    SCOPED_TRACE(a);
    const double b = L - a;
    t = WinklerVastVastTermen(1, 0, L, {}, {{a, P}});
    EXPECT_NEAR(t[0], P * b * b * (L + 2 * a) / (L * L * L), 1e-12);
    EXPECT_NEAR(t[1], P * a * b * b / (L * L), 1e-12);
    EXPECT_NEAR(t[2], P * a * a * (L + 2 * b) / (L * L * L), 1e-12);
    EXPECT_NEAR(t[3], -P * a * a * b / (L * L), 1e-12);
  }
  // A partial uniform load q on [a, b]: the point-load formula integrated (closed form).
  const double a = 1.5, b = 4.0;
  auto F = [&](double x) {  // ∫ of the I-end moment term P x (L − x)²/L² with P = q
    return q / (L * L) * (L * L * x * x / 2 - 2 * L * x * x * x / 3 + x * x * x * x / 4);
  };
  t = WinklerVastVastTermen(1, 0, L, {{a, b, q, q}}, {});
  ExpectRel(t[1], F(b) - F(a), 1e-12);
  EXPECT_NEAR(t[0] + t[2], q * (b - a), 1e-12);
}

TEST(Winkler, VastVastTermenOpBeddingTegenFijnNet) {
  const double EI = 3.0e4, L = 5.0, q = 4.0, P = 9.0;
  for (double lam : {0.5, 2.5, 6.0}) {
    SCOPED_TRACE(lam);
    const double k = 4 * EI * std::pow(lam / L, 4);
    const FijnNet net{EI, k, L, 80};
    const Vec4 nul{};
    Vec4 t = WinklerVastVastTermen(EI, k, L, {{0, L, q, q}}, {});
    // Terms are the forces the member exerts on the nodes: minus the net's.
    Vec4 r = net.EindKrachten(nul, q, 0, L, 0, 0);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(t[i], -r[i], 1e-7 * q * L);
    t = WinklerVastVastTermen(EI, k, L, {{1.25, 3.75, q, q}}, {{2.0, P}});
    r = net.EindKrachten(nul, q, 1.25, 3.75, P, 2.0);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(t[i], -r[i], 1e-7 * (q * L + P));
  }
}

TEST(Winkler, UniformeLastOpLangeBalk) {
  // Clamped semi-infinite beam under uniform q: end force q/β, end moment q/(2β²).
  const double EI = 1e5, k = 4e5, q = 3.0;
  const double beta = std::pow(k / (4 * EI), 0.25);
  const Vec4 t = WinklerVastVastTermen(EI, k, 200 / beta, {{0, 200 / beta, q, q}}, {});
  ExpectRel(t[0], q / beta, 1e-10);
  ExpectRel(t[1], q / (2 * beta * beta), 1e-10);
  ExpectRel(t[2], q / beta, 1e-10);
  ExpectRel(t[3], -q / (2 * beta * beta), 1e-10);
}

TEST(Winkler, ZeerZachteBeddingNadertDeGewoneBalk) {
  const double EI = 1e5, L = 6.0, q = 3.0;
  const double k = 4 * EI * std::pow(1e-3 / L, 4);  // βL = 0.001
  const Vec4 t = WinklerVastVastTermen(EI, k, L, {{0, L, 0, q}}, {});
  ExpectRel(t[0], 0.15 * q * L, 1e-9);
  ExpectRel(t[1], q * L * L / 30, 1e-9);
  ExpectRel(t[2], 0.35 * q * L, 1e-9);
  ExpectRel(t[3], -q * L * L / 20, 1e-9);
}

}  // namespace

namespace {

TEST(Winkler, DoorbuigingTussenDeEinden) {
  const double EI = 2.0e5;
  // No bedding (the series basis): the cubic through the end values,
  // w = w_I·H1 + θ_I·L·H2 + w_J·H3 + θ_J·L·H4 in s = x/L.
  {
    const double L = 4, wI = 0.01, tI = -0.002, wJ = -0.003, tJ = 0.004;
    std::vector<double> x;
    for (int i = 0; i <= 8; ++i) x.push_back(L * i / 8);
    const std::vector<double> w = WinklerDoorbuiging(EI, 0.0, L, {wI, tI, wJ, tJ}, x);
    ASSERT_EQ(w.size(), x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
      const double s = x[i] / L;
      const double h1 = 1 - 3 * s * s + 2 * s * s * s, h2 = s - 2 * s * s + s * s * s;
      const double h3 = 3 * s * s - 2 * s * s * s, h4 = -s * s + s * s * s;
      EXPECT_NEAR(w[i], wI * h1 + tI * L * h2 + wJ * h3 + tJ * L * h4, 1e-14);
    }
  }
  // A long bedded beam (the decaying basis, βL = 25) with its far end held is Hetényi's
  // semi-infinite beam: end values w₀, θ₀ give w = e^(−βx)·(w₀ cos βx + (w₀ + θ₀/β) sin βx).
  {
    const double k = 8.0e4, beta = std::pow(k / (4 * EI), 0.25), L = 25 / beta;
    const double w0 = 0.01, t0 = 0.003;
    std::vector<double> x;
    for (int i = 0; i <= 40; ++i) x.push_back(0.1 * i / beta);
    const std::vector<double> w = WinklerDoorbuiging(EI, k, L, {w0, t0, 0, 0}, x);
    for (std::size_t i = 0; i < x.size(); ++i) {
      const double bx = beta * x[i];
      EXPECT_NEAR(w[i], std::exp(-bx) * (w0 * std::cos(bx) + (w0 + t0 / beta) * std::sin(bx)), 1e-13);
    }
  }
}

}  // namespace
