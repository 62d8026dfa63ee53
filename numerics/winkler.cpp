#include "numerics/winkler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Above this λ = βL the decaying exponential functions serve as the basis; below it the
// power series (which holds k = 0 exactly and stays well conditioned as k → 0).
constexpr double kExponentieelVanaf = 2.0;

// Σ_j g^j·s^(4j+p)/(4j+p)!, terms with 4j + p < 0 left out. With g = −k·L⁴/EI and s = x/L,
// the functions ψ_n(s) = Reeks(g, n − 1, s), n = 1..4, solve ψ'''' = g·ψ and start as
// 1, s, s²/2, s³/6; the m-th derivative of ψ_n is Reeks(g, n − 1 − m, s).
double Reeks(double g, int p, double s) {
  int j = p >= 0 ? 0 : (-p + 3) / 4;
  int n = 4 * j + p;
  double term = std::pow(g, j);
  for (int i = 1; i <= n; ++i) term *= s / i;
  double som = 0.0;
  for (int teller = 0; teller < 80; ++teller) {
    som += term;
    if (term == 0.0 || std::fabs(term) < 1e-18 * std::fabs(som)) break;
    term *= g * s * s * s * s / ((n + 1.0) * (n + 2.0) * (n + 3.0) * (n + 4.0));
    n += 4;
  }
  return som;
}

// m-th derivative with respect to s of the decaying basis function n (1..4) at s, λ = βL:
// n = 1, 2: e^(−λs)·(cos λs, sin λs); n = 3, 4: the same in η = λ(1 − s).
double Exponentieel(int n, int m, double s, double lam) {
  double a = (n == 1 || n == 3) ? 1.0 : 0.0;
  double b = 1.0 - a;
  // d/dξ [e^(−ξ)(a cos ξ + b sin ξ)] = e^(−ξ)((b − a) cos ξ − (a + b) sin ξ).
  for (int i = 0; i < m; ++i) {
    const double an = b - a, bn = -a - b;
    a = an;
    b = bn;
  }
  const bool vanafI = n <= 2;
  const double xi = vanafI ? lam * s : lam * (1.0 - s);
  const double schaal = std::pow(vanafI ? lam : -lam, m);
  return schaal * std::exp(-xi) * (a * std::cos(xi) + b * std::sin(xi));
}

struct Basis {
  bool exponentieel = false;
  double g = 0;    // −k·L⁴/EI
  double lam = 0;  // βL
  double operator()(int n, int m, double s) const {
    return exponentieel ? Exponentieel(n, m, s, lam) : Reeks(g, n - 1 - m, s);
  }
};

Basis MaakBasis(double EI, double k, double L) {
  Basis b;
  b.g = -k * L * L * L * L / EI;
  b.lam = std::pow(k * L * L * L * L / (4.0 * EI), 0.25);
  b.exponentieel = b.lam > kExponentieelVanaf;
  return b;
}

// Solves A·X = B for X (4 × 4, four right-hand sides) by Gaussian elimination with scaled
// partial pivoting. Throws when A is singular (it never is for EI > 0, L > 0).
Mat4 Los4Winkler(Mat4 A, Mat4 B) {
  for (int r = 0; r < 4; ++r) {
    double schaal = 0;
    for (int c = 0; c < 4; ++c) schaal = std::max(schaal, std::fabs(A[r][c]));
    if (!(schaal > 0)) throw std::runtime_error("Winkler beam: singular end conditions");
    for (int c = 0; c < 4; ++c) {
      A[r][c] /= schaal;
      B[r][c] /= schaal;
    }
  }
  for (int k = 0; k < 4; ++k) {
    int p = k;
    for (int r = k + 1; r < 4; ++r)
      if (std::fabs(A[r][k]) > std::fabs(A[p][k])) p = r;
    if (!(std::fabs(A[p][k]) > 1e-300))
      throw std::runtime_error("Winkler beam: singular end conditions");
    std::swap(A[k], A[p]);
    std::swap(B[k], B[p]);
    for (int r = k + 1; r < 4; ++r) {
      const double f = A[r][k] / A[k][k];
      for (int c = k; c < 4; ++c) A[r][c] -= f * A[k][c];
      for (int c = 0; c < 4; ++c) B[r][c] -= f * B[k][c];
    }
  }
  for (int k = 3; k >= 0; --k)
    for (int c = 0; c < 4; ++c) {
      double v = B[k][c];
      for (int j = k + 1; j < 4; ++j) v -= A[k][j] * B[j][c];
      B[k][c] = v / A[k][k];
    }
  return B;
}

// Physical scale of stiffness term (i, j): EI / L^(3 − [i is a rotation] − [j is one]).
double Schaal(double EI, double L, int i, int j) {
  const int macht = 3 - (i % 2) - (j % 2);
  return EI / std::pow(L, macht);
}

// Dimensionless end forces (F̃_I, M̃_I, F̃_J, M̃_J) of a state with derivatives d(m, e)
// (m-th derivative in s at end e): F = EI/L³·F̃, M = EI/L²·M̃.
template <class Afgeleide>
Vec4 EindKrachten(const Afgeleide& d) {
  return {d(3, 0), -d(2, 0), -d(3, 1), d(2, 1)};
}

// End terms of the linear load q1 (at I) .. q2 (at J) over a whole element.
Vec4 LijnlastTermenElement(double EI, double k, double L, double q1, double q2) {
  const Basis b = MaakBasis(EI, k, L);
  // Particular solution w_p and its s-derivatives at the ends.
  auto wp = [&](int m, int e) -> double {
    const double s = e;
    if (b.exponentieel) {
      if (m == 0) return (q1 + (q2 - q1) * s) / k;
      if (m == 1) return (q2 - q1) / k;
      return 0.0;
    }
    const double f = L * L * L * L / EI;
    return f * (q1 * Reeks(b.g, 4 - m, s) + (q2 - q1) * Reeks(b.g, 5 - m, s));
  };
  const Mat4 K = WinklerBuigStijfheid(EI, k, L);
  const Vec4 dp = {wp(0, 0), wp(1, 0) / L, wp(0, 1), wp(1, 1) / L};
  const Vec4 S = EindKrachten(wp);
  // Held beam: w = w_p + w_h with w_h taking the end values −d_p. Forces on the beam
  // from the nodes: S(w_p) − K·d_p; the beam exerts the opposite on the nodes.
  Vec4 t{};
  for (int i = 0; i < 4; ++i) {
    double Kd = 0;
    for (int j = 0; j < 4; ++j) Kd += K[i][j] * dp[j];
    const double Si = S[i] * (i % 2 == 0 ? EI / (L * L * L) : EI / (L * L));
    t[i] = Kd - Si;
  }
  return t;
}

// Cholesky solve of the symmetric positive definite n × n system A·x = b (row-major).
std::vector<double> LosSPD(std::vector<double> A, std::vector<double> b, int n) {
  for (int j = 0; j < n; ++j) {
    double d = A[j * n + j];
    for (int k = 0; k < j; ++k) d -= A[j * n + k] * A[j * n + k];
    if (!(d > 0)) throw std::runtime_error("Winkler beam: held chain not positive definite");
    d = std::sqrt(d);
    A[j * n + j] = d;
    for (int i = j + 1; i < n; ++i) {
      double v = A[i * n + j];
      for (int k = 0; k < j; ++k) v -= A[i * n + k] * A[j * n + k];
      A[i * n + j] = v / d;
    }
  }
  for (int i = 0; i < n; ++i) {
    double v = b[i];
    for (int k = 0; k < i; ++k) v -= A[i * n + k] * b[k];
    b[i] = v / A[i * n + i];
  }
  for (int i = n - 1; i >= 0; --i) {
    double v = b[i];
    for (int k = i + 1; k < n; ++k) v -= A[k * n + i] * b[k];
    b[i] = v / A[i * n + i];
  }
  return b;
}

}  // namespace

Mat4 WinklerBuigStijfheid(double EI, double k, double L) {
  if (!(EI > 0) || !(L > 0) || !(k >= 0))
    throw std::invalid_argument("Winkler beam: EI and L must be positive, k not negative");
  const Basis b = MaakBasis(EI, k, L);
  // D̃: end values (w(0), w'(0), w(1), w'(1)) of each basis function (columns);
  // S̃: their dimensionless end forces.
  Mat4 Dt{}, St{};
  for (int n = 1; n <= 4; ++n) {
    auto d = [&](int m, int e) { return b(n, m, static_cast<double>(e)); };
    const Vec4 S = EindKrachten(d);
    const Vec4 D = {d(0, 0), d(1, 0), d(0, 1), d(1, 1)};
    for (int r = 0; r < 4; ++r) {
      Dt[n - 1][r] = D[r];  // transposed: row n − 1 of D̃ᵀ
      St[n - 1][r] = S[r];
    }
  }
  // k̃ = S̃·D̃⁻¹  ⇔  D̃ᵀ·k̃ᵀ = S̃ᵀ.
  const Mat4 kT = Los4Winkler(Dt, St);
  Mat4 K{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) K[i][j] = kT[j][i] * Schaal(EI, L, i, j);
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) K[i][j] = K[j][i] = 0.5 * (K[i][j] + K[j][i]);
  return K;
}

std::vector<double> WinklerDoorbuiging(double EI, double k, double L, const Vec4& eind,
                                       const std::vector<double>& x) {
  if (!(EI > 0) || !(L > 0) || !(k >= 0))
    throw std::invalid_argument("Winkler beam: EI and L must be positive, k not negative");
  const Basis b = MaakBasis(EI, k, L);
  // D̃·c = ẽ: the end values of the basis functions (columns) in s = x/L, the slopes of
  // the end values turned into s as well.
  Mat4 D{}, e{};
  for (int n = 1; n <= 4; ++n) {
    D[0][n - 1] = b(n, 0, 0.0), D[1][n - 1] = b(n, 1, 0.0);
    D[2][n - 1] = b(n, 0, 1.0), D[3][n - 1] = b(n, 1, 1.0);
  }
  e[0][0] = eind[0], e[1][0] = eind[1] * L, e[2][0] = eind[2], e[3][0] = eind[3] * L;
  const Mat4 c = Los4Winkler(D, e);
  std::vector<double> w(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double s = std::clamp(x[i] / L, 0.0, 1.0);
    double som = 0;
    for (int n = 1; n <= 4; ++n) som += c[n - 1][0] * b(n, 0, s);
    w[i] = som;
  }
  return w;
}

Vec4 WinklerVastVastTermen(double EI, double k, double L,
                           const std::vector<LijnSegment>& segmenten,
                           const std::vector<PuntKracht>& punten) {
  if (!(L > 0)) throw std::invalid_argument("Winkler beam: L must be positive");
  if (!(k > 0)) {
    k = 0.0;
    EI = 1.0;  // the terms of the plain beam do not depend on EI
  }
  auto klem = [L](double x) { return std::clamp(x, 0.0, L); };

  // 1. Cut points: both ends and every load point, those closer than 1e-9·L merged.
  std::vector<double> x = {0.0, L};
  for (const auto& s : segmenten)
    if (s.qa != 0.0 || s.qb != 0.0) {
      x.push_back(klem(s.xa));
      x.push_back(klem(s.xb));
    }
  for (const auto& p : punten)
    if (p.P != 0.0) x.push_back(klem(p.a));
  std::sort(x.begin(), x.end());
  const double tol = 1e-9 * L;
  std::vector<double> knopen;
  for (double xi : x)
    if (knopen.empty() || xi - knopen.back() > tol) knopen.push_back(xi);
  if (L - knopen.back() <= tol) knopen.back() = L;
  if (knopen.back() != L) knopen.push_back(L);
  const int nk = static_cast<int>(knopen.size());
  auto knoopBij = [&](double xi) {
    int best = 0;
    for (int i = 1; i < nk; ++i)
      if (std::fabs(knopen[i] - xi) < std::fabs(knopen[best] - xi)) best = i;
    return best;
  };

  // 2. Equivalent node loads F and stiffness K of the chain (2 values per cut point).
  const int n = 2 * nk;
  std::vector<double> F(n, 0.0), K(n * n, 0.0);
  for (int e = 0; e + 1 < nk; ++e) {
    const double x0 = knopen[e], x1 = knopen[e + 1], l = x1 - x0;
    const Mat4 Ke = WinklerBuigStijfheid(EI, k, l);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) K[(2 * e + i) * n + (2 * e + j)] += Ke[i][j];
    for (const auto& s : segmenten) {
      if (s.qa == 0.0 && s.qb == 0.0) continue;
      const double a = klem(s.xa), b = klem(s.xb);
      const double midden = 0.5 * (x0 + x1);
      if (!(b - a > tol) || midden < a || midden > b) continue;
      auto q = [&](double xi) { return s.qa + (s.qb - s.qa) * (xi - s.xa) / (s.xb - s.xa); };
      const Vec4 t = LijnlastTermenElement(EI, k, l, q(x0), q(x1));
      for (int i = 0; i < 4; ++i) F[2 * e + i] += t[i];
    }
  }
  for (const auto& p : punten)
    if (p.P != 0.0) F[2 * knoopBij(klem(p.a))] += p.P;

  // 3. The interior cut points move; the ends are held. Terms at the ends:
  //    F_end − K_end,interior · u_interior.
  Vec4 t = {F[0], F[1], F[n - 2], F[n - 1]};
  const int ni = n - 4;
  if (ni > 0) {
    std::vector<double> Kii(ni * ni), Fi(ni);
    for (int i = 0; i < ni; ++i) {
      Fi[i] = F[2 + i];
      for (int j = 0; j < ni; ++j) Kii[i * ni + j] = K[(2 + i) * n + (2 + j)];
    }
    const std::vector<double> u = LosSPD(Kii, Fi, ni);
    const int rand[4] = {0, 1, n - 2, n - 1};
    for (int r = 0; r < 4; ++r)
      for (int j = 0; j < ni; ++j) t[r] -= K[rand[r] * n + (2 + j)] * u[j];
  }
  return t;
}
