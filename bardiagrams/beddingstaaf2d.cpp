#include "bardiagrams/beddingstaaf2d.h"

#include <algorithm>
#include <cmath>

#include "design/hout/houtfactor.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numerics/balkkolom.h"
#include "numerics/winkler.h"

namespace {

/// Solves A·u = b (4 × 4) by Gaussian elimination with scaled partial pivoting.
Vec4 Los4(Mat4 A, Vec4 b) {
  for (int r = 0; r < 4; ++r) {
    double s = 0;
    for (int c = 0; c < 4; ++c) s = std::max(s, std::fabs(A[r][c]));
    if (!(s > 0)) throw BeddingStaafFout(0, "singular end conditions");
    for (int c = 0; c < 4; ++c) A[r][c] /= s;
    b[r] /= s;
  }
  for (int k = 0; k < 4; ++k) {
    int p = k;
    for (int r = k + 1; r < 4; ++r)
      if (std::fabs(A[r][k]) > std::fabs(A[p][k])) p = r;
    if (!(std::fabs(A[p][k]) > 1e-300)) throw BeddingStaafFout(0, "singular end conditions");
    std::swap(A[k], A[p]);
    std::swap(b[k], b[p]);
    for (int r = k + 1; r < 4; ++r) {
      const double f = A[r][k] / A[k][k];
      for (int c = k; c < 4; ++c) A[r][c] -= f * A[k][c];
      b[r] -= f * b[k];
    }
  }
  Vec4 u{};
  for (int k = 3; k >= 0; --k) {
    double v = b[k];
    for (int j = k + 1; j < 4; ++j) v -= A[k][j] * u[j];
    u[k] = v / A[k][k];
  }
  return u;
}

bool PositiefEindig(double v) { return v > 0 && std::isfinite(v); }

}  // namespace

BeddingVerloop2D BeddingStaafVerloop2D(double EI, double k, double L,
                                       const std::array<double, 4>& f, double tI, double tJ,
                                       const std::vector<double>& x) {
  if (!PositiefEindig(EI)) throw BeddingStaafFout(0, "the bending stiffness is not positive");
  if (!PositiefEindig(k)) throw BeddingStaafFout(0, "the bedding modulus is not positive");
  if (!PositiefEindig(L)) throw BeddingStaafFout(0, "the length is not positive");
  auto t = [&](double xx) { return tI + (tJ - tI) * xx / L; };

  // 1. The end displacements (w_I, θ_I, w_J, θ_J) of the whole bar: the forces on the bar
  //    are K·u minus the terms of its load on the held bar, so u = K⁻¹·(f + terms).
  const Mat4 K = WinklerBuigStijfheid(EI, k, L);
  const Vec4 terms = WinklerVastVastTermen(EI, k, L, {{0.0, L, tI, tJ}}, {});
  Vec4 rhs;
  for (int i = 0; i < 4; ++i) rhs[i] = f[i] + terms[i];
  const Vec4 u = Los4(K, rhs);

  // 2. Every point: cut the bar there, hold its ends at u, solve the two values (w, θ) of
  //    the cut from the balance of the two parts, and take V and M from the longer part
  //    (its stiffness terms are the smaller, so the rounding of the cut's values matters
  //    least there).
  BeddingVerloop2D r;
  r.w.resize(x.size());
  r.V.resize(x.size());
  r.M.resize(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double xx = std::clamp(x[i], 0.0, L);
    if (xx <= 0) {
      r.w[i] = u[0], r.V[i] = -f[0], r.M[i] = -f[1];
      continue;
    }
    if (xx >= L) {
      r.w[i] = u[2], r.V[i] = f[2], r.M[i] = f[3];
      continue;
    }
    const double tx = t(xx);
    const Mat4 Ka = WinklerBuigStijfheid(EI, k, xx);
    const Mat4 Kb = WinklerBuigStijfheid(EI, k, L - xx);
    const Vec4 ta = WinklerVastVastTermen(EI, k, xx, {{0.0, xx, tI, tx}}, {});
    const Vec4 tb = WinklerVastVastTermen(EI, k, L - xx, {{0.0, L - xx, tx, tJ}}, {});
    const double a11 = Ka[2][2] + Kb[0][0], a12 = Ka[2][3] + Kb[0][1];
    const double a21 = Ka[3][2] + Kb[1][0], a22 = Ka[3][3] + Kb[1][1];
    const double r1 = ta[2] + tb[0] - Ka[2][0] * u[0] - Ka[2][1] * u[1] - Kb[0][2] * u[2] - Kb[0][3] * u[3];
    const double r2 = ta[3] + tb[1] - Ka[3][0] * u[0] - Ka[3][1] * u[1] - Kb[1][2] * u[2] - Kb[1][3] * u[3];
    const double det = a11 * a22 - a12 * a21;
    const double wx = (r1 * a22 - a12 * r2) / det, px = (a11 * r2 - a21 * r1) / det;
    r.w[i] = wx;
    if (xx < 0.5 * L) {
      // Forces on the right part at the cut: V(x) and M(x) are their opposites.
      const Vec4 ub = {wx, px, u[2], u[3]};
      double F = -tb[0], Mb = -tb[1];
      for (int j = 0; j < 4; ++j) F += Kb[0][j] * ub[j], Mb += Kb[1][j] * ub[j];
      r.V[i] = -F, r.M[i] = -Mb;
    } else {
      // Forces on the left part at the cut: V(x) and M(x) themselves.
      const Vec4 ua = {u[0], u[1], wx, px};
      double F = -ta[2], Ma = -ta[3];
      for (int j = 0; j < 4; ++j) F += Ka[2][j] * ua[j], Ma += Ka[3][j] * ua[j];
      r.V[i] = F, r.M[i] = Ma;
    }
  }
  return r;
}

BeddingVerloop2D BeddingStaafVerloopMetNormaalkracht2D(double EI, double k, double L,
                                                       const std::array<double, 4>& f, double tI, double tJ,
                                                       const std::vector<double>& x, double N) {
  if (N == 0) return BeddingStaafVerloop2D(EI, k, L, f, tI, tJ, x);
  if (!PositiefEindig(EI)) throw BeddingStaafFout(0, "the bending stiffness is not positive");
  if (!PositiefEindig(k)) throw BeddingStaafFout(0, "the bedding modulus is not positive");
  if (!PositiefEindig(L)) throw BeddingStaafFout(0, "the length is not positive");
  // The end displacements from the end forces, u = K⁻¹·(f + terms), then the state along
  // the bar from them.
  BalkKolom b;
  b.L = L, b.EI = EI, b.N = N, b.k = k;
  BalkKolomLasten l;
  l.lijnen.push_back({0.0, L, tI, tJ});
  const BalkKolomEinden e = BalkKolomEindTermen(b, l);
  Vec4 rhs;
  for (int i = 0; i < 4; ++i) rhs[i] = f[i] + e.f[i];
  const Vec4 u = Los4(e.K, rhs);
  for (double v : u)
    if (!std::isfinite(v)) throw BeddingStaafFout(0, "singular end conditions");
  const std::vector<BalkKolomPunt> p = BalkKolomVerloop(b, l, u, x);
  BeddingVerloop2D r;
  r.w.resize(x.size()), r.V.resize(x.size()), r.M.resize(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) r.w[i] = p[i].w, r.V[i] = p[i].V, r.M[i] = p[i].M;
  return r;
}

std::optional<double> BeddingModulus2D(const Model& m, int staaf) {
  std::optional<double> k;
  for (int j = 0; j < m.AantalBeddingStaven; ++j)
    if (m.Bedding.BeddingStaafNr[static_cast<std::size_t>(j)] == staaf)
      k = m.Bedding.BeddingGrootte[static_cast<std::size_t>(j)][1];
  return k;
}

double BeddingBuigStijfheidEI2D(const Model& m, int staaf) {
  const double E = RekenModulus2D(m, staaf);
  const auto& p = m.StEig.PrismatischeStaaf;
  const bool prismatisch = static_cast<std::size_t>(staaf) >= p.size() || p[staaf];
  if (prismatisch) return E * SE(m, staaf, SE2D::I);
  const double h = 0.5 * (SE(m, staaf, SE2D::HoogteI) + SE(m, staaf, SE2D::HoogteJ));
  return E * SE(m, staaf, SE2D::Breedte) * h * h * h / 12.0;
}
