/*
 * Divides one member into n equal second-order elements and reduces them to a matrix and load
 * terms on its twelve end displacements. The constructor builds the element matrices, factorises
 * the inner system and condenses it; Lasten and Herstel then reuse that factor and the stored
 * element matrices, and both depend on the flag stabiel_. Around a solve, loads are split with
 * LastOpDelen3D, turned into element terms with BubbelLast3D for the bubble, condensed by Lasten,
 * and after the solve expanded by Herstel. VrijeRotaties3D supplies released end rotations, since
 * Herstel expects displacements before releases.
 */
#include "solver3d/tweedeordedeling3d.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "barloads/staaflasten3d.h"
#include "geometry/staafdeling.h"
#include "solver3d/lastkanalen3d.h"

StaafGegevens3D DeelGegevens3D(const StaafGegevens3D& s, double L) {
  StaafGegevens3D d = s;
  d.codeI = d.codeJ = 'V';
  d.excI = d.excJ = {};
  StaafDoorsnede3D& x = d.doorsnede;
  // The factor is taken over the whole length L while welvingZijde still has the member's own
  // setting; only afterwards is that set to 'F', so that the raise sits in It once and is not
  // taken again over an element's length.
  if (const double w = WelvingsFactor3D(x.E, x.G, x.It, x.Iw, L, s.opties.welvingZijde); w > 1) x.It *= w;
  d.opties.welvingZijde = 'F';
  return d;
}

bool DeelbaarTweedeOrde3D(const StaafGegevens3D& s, double L) {
  const StaafDoorsnede3D& d = s.doorsnede;
  // The comparisons run left to right, so TorsieStijfheid3D is reached only with positive inputs,
  // and a NaN fails its comparison too.
  return L > 0 && d.E > 0 && d.G > 0 && d.A > 0 && d.Iy > 0 && d.Iz > 0 && TorsieStijfheid3D(d, L, s.opties) > 0;
}

// The inner unknowns number 7n − 6: a bubble per element and six dofs at each of the n − 1 inner
// nodes, so 15 for n = 3. Every early return leaves stabiel_ false.
TweedeOrdeKeten3D::TweedeOrdeKeten3D(const StaafGegevens3D& s, double L, double Ip, std::vector<TweedeOrdeDeel3D> delen)
    : n_(static_cast<int>(delen.size())), D_(7 * static_cast<int>(delen.size()) - 6), h_(L / static_cast<double>(delen.size())),
      deel_(DeelGegevens3D(s, L)) {
  if (n_ < 2) return;
  // 1. The elements: 12 end dofs and the bubble.
  const StaafDoorsnede3D& d = deel_.doorsnede;
  // All elements have the same length and section, so one linear matrix serves them all; only the
  // terms from the forces differ per element.
  const Mat12 K0 = LokaleStaafStijfheid3D(d, h_, deel_.opties);
  elementen_.assign(static_cast<std::size_t>(n_), Mat13{});
  gedraaid_.assign(static_cast<std::size_t>(n_), DeelLast3D{});
  for (int j = 0; j < n_; ++j) {
    const TweedeOrdeDeel3D& e = delen[static_cast<std::size_t>(j)];
    const GedraaideDoorsnedeDeel3D gd = GedraaideDoorsnedeDeelTermen3D(d, h_, K0, e.k, e.bubbel);
    const Mat12 Kj = TweedeOrdeLokaleMatrix3D(deel_, h_, K0, e.k, gd.K, Ip);
    const TwistBubbel3D b = TwistBubbelLokaal3D(deel_, h_, Ip, e.k);
    Mat13& M = elementen_[static_cast<std::size_t>(j)];
    for (int a = 0; a < 12; ++a) {
      for (int c = 0; c < 12; ++c) M[a][c] = Kj[a][c];
      M[a][12] = M[12][a] = b.g[static_cast<std::size_t>(a)] + gd.r[static_cast<std::size_t>(a)];
    }
    // The geometric part b.G may lower the bubble's stiffness, and the pivot test below then
    // judges the result. An element without bubble stiffness gets a unit diagonal and no coupling,
    // so its row cannot stop the factorisation.
    M[12][12] = b.K > 0 ? b.K + b.G : 1.0;
    if (!(b.K > 0))
      for (int a = 0; a < 12; ++a) M[a][12] = M[12][a] = 0;
    gedraaid_[static_cast<std::size_t>(j)].t = gd.p;
  }
  // 2. The inner system (a band of half-width 12), its coupling with the ends, the ends.
  const std::size_t D = static_cast<std::size_t>(D_);
  std::vector<std::array<double, 13>> A(D, std::array<double, 13>{});
  std::vector<double> Kie(D * 12, 0.0);
  Mat12 Kee{};
  for (int j = 0; j < n_; ++j) {
    const Mat13& M = elementen_[static_cast<std::size_t>(j)];
    for (int a = 0; a < 13; ++a) {
      const int pa = Plaats(j, a);
      for (int c = 0; c < 13; ++c) {
        const int pc = Plaats(j, c);
        if (pa >= 0 && pc >= 0) {
          // Only the lower triangle is stored, at [row][row − column]. Neighbouring elements give
          // a shared node the same places, so their terms add up here.
          if (pa >= pc) A[static_cast<std::size_t>(pa)][static_cast<std::size_t>(pa - pc)] += M[a][c];
        } else if (pa >= 0) {
          // The transposed block, with the end dof as row, is skipped because the condensation
          // uses Kie for both sides.
          Kie[12 * static_cast<std::size_t>(pa) + static_cast<std::size_t>(-1 - pc)] += M[a][c];
        } else if (pc < 0) {
          Kee[-1 - pa][-1 - pc] += M[a][c];
        }
      }
    }
  }
  // 3. Cholesky in the band; a pivot that is not clearly positive: not positive definite.
  band_.assign(D, std::array<double, 13>{});
  // Within a row the columns run from left to right and the diagonal comes last, since its pivot
  // needs the row's finished off-diagonal terms.
  for (std::size_t i = 0; i < D; ++i)
    for (std::size_t k = std::min<std::size_t>(12, i) + 1; k-- > 0;) {
      const std::size_t j = i - k;
      double s = A[i][k];
      for (std::size_t m = (i >= 12 ? i - 12 : 0); m < j; ++m) s -= band_[i][i - m] * band_[j][j - m];
      if (k == 0) {
        // The pivot is measured against its own diagonal before elimination: with 1e6 there, more
        // than 1e-6 must remain. The negated comparison also rejects NaN.
        if (!(s > 1e-12 * std::fabs(A[i][0])) || !std::isfinite(s)) return;
        band_[i][0] = std::sqrt(s);
      } else {
        band_[i][k] = s / band_[j][0];
      }
    }
  // 4. X = K_ii⁻¹·K_ie and the condensed matrix K_ee − K_ieᵀ·X.
  X_.assign(D * 12, 0.0);
  std::vector<double> kolom(D);
  for (std::size_t c = 0; c < 12; ++c) {
    for (std::size_t i = 0; i < D; ++i) kolom[i] = Kie[12 * i + c];
    LosBinnen(kolom);
    for (std::size_t i = 0; i < D; ++i) X_[12 * i + c] = kolom[i];
  }
  for (std::size_t a = 0; a < 12; ++a)
    for (std::size_t c = 0; c < 12; ++c) {
      double s = Kee[a][c];
      for (std::size_t i = 0; i < D; ++i) s -= Kie[12 * i + a] * X_[12 * i + c];
      Kc_[a][c] = s;
    }
  // The two halves come from separate sums that differ by rounding; averaging them makes the
  // matrix exactly symmetric.
  for (int a = 0; a < 12; ++a)
    for (int c = a + 1; c < 12; ++c) Kc_[a][c] = Kc_[c][a] = 0.5 * (Kc_[a][c] + Kc_[c][a]);
  stabiel_ = true;
  for (const auto& r : Kc_)
    for (double x : r) stabiel_ = stabiel_ && std::isfinite(x);
}

// Numbers bubble and node alternately along the member: for n = 3 the bubbles are at 0, 7 and 14,
// node 1 at 1 to 6 and node 2 at 8 to 13. An element's places thus span at most 12, which the band
// width relies on; another order needs another band. End dof d becomes −1 − d, so −1 to −12, and
// the same formula turns it back.
int TweedeOrdeKeten3D::Plaats(int j, int d) const {
  if (d == 12) return 7 * j;
  if (d < 6) return j == 0 ? -1 - d : 7 * (j - 1) + 1 + d;
  return j == n_ - 1 ? -1 - d : 7 * j + 1 + (d - 6);
}

// Forward substitution with the factor, then backward with its transpose, read from the same rows.
// It needs a completed factor and a vector of D_ values.
void TweedeOrdeKeten3D::LosBinnen(std::vector<double>& b) const {
  const std::size_t D = band_.size();
  for (std::size_t i = 0; i < D; ++i) {
    double s = b[i];
    for (std::size_t m = (i >= 12 ? i - 12 : 0); m < i; ++m) s -= band_[i][i - m] * b[m];
    b[i] = s / band_[i][0];
  }
  for (std::size_t i = D; i-- > 0;) {
    double s = b[i];
    for (std::size_t r = i + 1; r < D && r <= i + 12; ++r) s -= band_[r][r - i] * b[r];
    b[i] = s / band_[i][0];
  }
}

// Sorts the element terms into inner and end loads, then subtracts Xᵀ·fi, which equals
// K_ieᵀ·K_ii⁻¹·fi, so no further solve is needed. Elements beyond the end of f count as unloaded;
// an unstable chain gives zeros.
Vec12 TweedeOrdeKeten3D::Lasten(const std::vector<DeelLast3D>& f) const {
  Vec12 fe{};
  if (!stabiel_) return fe;
  std::vector<double> fi(static_cast<std::size_t>(D_), 0.0);
  for (int j = 0; j < n_ && static_cast<std::size_t>(j) < f.size(); ++j)
    for (int a = 0; a < 13; ++a) {
      const double x = a < 12 ? f[static_cast<std::size_t>(j)].t[static_cast<std::size_t>(a)] : f[static_cast<std::size_t>(j)].bubbel;
      const int p = Plaats(j, a);
      if (p >= 0) fi[static_cast<std::size_t>(p)] += x;
      else fe[static_cast<std::size_t>(-1 - p)] += x;
    }
  for (std::size_t c = 0; c < 12; ++c)
    for (std::size_t i = 0; i < fi.size(); ++i) fe[c] -= X_[12 * i + c] * fi[i];
  return fe;
}

// The inner unknowns are K_ii⁻¹·fi − X·u: the solution with the ends held, corrected for the end
// displacements. Pass the same f as given to Lasten, or the end forces will not match the
// condensed system.
std::vector<DeelOplossing3D> TweedeOrdeKeten3D::Herstel(const Vec12& u, const std::vector<DeelLast3D>& f) const {
  std::vector<DeelOplossing3D> uit(static_cast<std::size_t>(n_));
  if (!stabiel_) return uit;
  const std::size_t D = static_cast<std::size_t>(D_);
  std::vector<double> x(D, 0.0);
  auto last = [&](int j, int a) {
    if (static_cast<std::size_t>(j) >= f.size()) return 0.0;
    const DeelLast3D& l = f[static_cast<std::size_t>(j)];
    return a < 12 ? l.t[static_cast<std::size_t>(a)] : l.bubbel;
  };
  for (int j = 0; j < n_; ++j)
    for (int a = 0; a < 13; ++a)
      if (const int p = Plaats(j, a); p >= 0) x[static_cast<std::size_t>(p)] += last(j, a);
  LosBinnen(x);
  for (std::size_t i = 0; i < D; ++i)
    for (std::size_t c = 0; c < 12; ++c) x[i] -= X_[12 * i + c] * u[c];
  for (int j = 0; j < n_; ++j) {
    std::array<double, 13> w{};
    for (int a = 0; a < 13; ++a) {
      const int p = Plaats(j, a);
      w[static_cast<std::size_t>(a)] = p >= 0 ? x[static_cast<std::size_t>(p)] : u[static_cast<std::size_t>(-1 - p)];
    }
    DeelOplossing3D& o = uit[static_cast<std::size_t>(j)];
    const Mat13& M = elementen_[static_cast<std::size_t>(j)];
    for (int a = 0; a < 12; ++a) {
      o.u[static_cast<std::size_t>(a)] = w[static_cast<std::size_t>(a)];
      // End forces are the element matrix times its displacements, less the load terms, so a held
      // element under load gives just the reversed load terms.
      double s = -last(j, a);
      for (int c = 0; c < 13; ++c) s += M[a][c] * w[static_cast<std::size_t>(c)];
      o.F[static_cast<std::size_t>(a)] = s;
    }
    o.bubbel = w[12];
  }
  return uit;
}

// Walks along the member with `rest`, the load still to be placed, measured from the start of
// element j. The last element takes whatever is left without a further cut.
std::vector<std::pair<int, StaafLast3D>> LastOpDelen3D(const StaafLast3D& l, double L, int n) {
  std::vector<std::pair<int, StaafLast3D>> uit;
  const double h = L / static_cast<double>(n);
  std::optional<StaafLast3D> rest = l;
  auto voeg = [&](StaafLast3D deel, int e) {
    // Arbitrary loads without a nonzero value, or without points, are dropped; other kinds are
    // kept even when zero.
    if (deel.soort == StaafLastSoort3D::Willekeurig &&
        std::none_of(deel.willekeurig.punten.begin(), deel.willekeurig.punten.end(),
                     [](const PolyPunt3D& p) { return p.q != 0.0; }))
      return;
    uit.emplace_back(e, std::move(deel));
  };
  for (int j = 0; j < n && rest; ++j) {
    if (j + 1 == n) {
      voeg(*rest, j);
      break;
    }
    const double Lrest = L - static_cast<double>(j) * h;
    StaafLast3D deel = *rest;
    switch (rest->soort) {
      case StaafLastSoort3D::EigenGewicht:
      case StaafLastSoort3D::Temperatuur: break;
      case StaafLastSoort3D::Verdeeld: {
        const Vec3 q1 = rest->verdeeld.qI, q2 = rest->verdeeld.qJ;
        // Interpolates over the remaining length, since qI has already moved to the cut. For L =
        // 6, n = 3 and a load from 0 to 6, the first cut gives 0 + 2/6·6 = 2 and the second 2 +
        // 2/4·4 = 4.
        const Vec3 qs = q1 + (h / Lrest) * (q2 - q1);
        deel.verdeeld.qJ = qs;
        rest->verdeeld.qI = qs;
        break;
      }
      case StaafLastSoort3D::Punt:
        // With elements of length 2, a load at 5 becomes 3, then 1 on the third element; one at 4
        // becomes 2 and stays at the end of the second.
        if (rest->punt.a > h) {
          rest->punt.a -= h;
          continue;
        }
        rest.reset();
        break;
      case StaafLastSoort3D::Willekeurig: {
        std::vector<LastPunt> pt;
        for (const PolyPunt3D& p : rest->willekeurig.punten) pt.push_back({p.x, p.q});
        const GeknipteLast g = KnipLast(pt, h);
        deel.willekeurig.punten.clear();
        for (const LastPunt& p : g.eerste) deel.willekeurig.punten.push_back({p.x, p.q});
        if (g.tweede.empty()) {
          rest.reset();
        } else {
          rest->willekeurig.punten.clear();
          for (const LastPunt& p : g.tweede) rest->willekeurig.punten.push_back({p.x, p.q});
        }
        if (deel.willekeurig.punten.empty()) continue;
        break;
      }
    }
    voeg(std::move(deel), j);
  }
  return uit;
}

// The shape is 1 at midlength and 0 at the ends, so a point torque at midlength counts in full and
// a uniform m over the whole element gives 2/3·m·h.
double BubbelLast3D(const LastKanaal3D& torsie, double h) {
  double s = 0;
  auto bubbel = [h](double x) { const double xi = x / h; return 4 * xi * (1 - xi); };
  // Three Gauss points on each segment: the linear load times the quadratic, exact.
  const double gx[3] = {0.5 - std::sqrt(0.15), 0.5, 0.5 + std::sqrt(0.15)}, gw[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
  for (const LijnSegment& l : torsie.lijn) {
    if (!(l.xb > l.xa)) continue;
    for (int i = 0; i < 3; ++i) {
      const double x = l.xa + (l.xb - l.xa) * gx[i];
      s += gw[i] * (l.xb - l.xa) * (l.qa + (l.qb - l.qa) * gx[i]) * bubbel(x);
    }
  }
  for (const PuntKracht& p : torsie.punt) s += p.P * bubbel(p.a);
  return s;
}

// Solves the rows of the released rotations alone, with all other entries of u as known values
// moved to the right-hand side. Released translations are not solved for and must already be right
// in u.
void VrijeRotaties3D(const Mat12& K, const Vec12& f, const Vrijheden3D& vrij, Vec12& u) {
  std::vector<int> r;
  for (int d : {3, 4, 5, 9, 10, 11})
    if (vrij.Vrij(d)) r.push_back(d);
  const std::size_t n = r.size();
  if (n == 0) return;
  std::vector<std::vector<double>> A(n, std::vector<double>(n + 1, 0.0));
  for (std::size_t i = 0; i < n; ++i) {
    double b = f[static_cast<std::size_t>(r[i])];
    for (int j = 0; j < 12; ++j)
      if (std::find(r.begin(), r.end(), j) == r.end()) b -= K[r[i]][j] * u[static_cast<std::size_t>(j)];
    for (std::size_t j = 0; j < n; ++j) A[i][j] = K[r[i]][r[j]];
    A[i][n] = b;
  }
  // Elimination with partial pivoting; a column without a pivot keeps its value at 0.
  std::vector<bool> bepaald(n, true);
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(A[i][k]) > std::fabs(A[p][k])) p = i;
    std::swap(A[k], A[p]);
    // Rows are swapped but columns are not, so r[k] still names the unknown of column k and its
    // original diagonal scales the threshold.
    if (!(std::fabs(A[k][k]) > 1e-14 * (1 + std::fabs(K[r[k]][r[k]])))) {
      bepaald[k] = false;
      continue;
    }
    for (std::size_t i = k + 1; i < n; ++i) {
      const double q = A[i][k] / A[k][k];
      for (std::size_t j = k; j <= n; ++j) A[i][j] -= q * A[k][j];
    }
  }
  std::vector<double> x(n, 0.0);
  for (std::size_t k = n; k-- > 0;) {
    if (!bepaald[k]) continue;
    double s = A[k][n];
    for (std::size_t j = k + 1; j < n; ++j) s -= A[k][j] * x[j];
    x[k] = s / A[k][k];
  }
  for (std::size_t i = 0; i < n; ++i) u[static_cast<std::size_t>(r[i])] = x[i];
}
