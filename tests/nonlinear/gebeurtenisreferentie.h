#pragma once
// An event-to-event reference for plastic hinges in a plane frame, independent of the
// program's iteration: elastic-perfectly plastic bars, hinges only at element ends (a mesh
// with nodes at the load points), loads at nodes and uniform loads on elements, all
// growing with one factor λ. Under a uniform load the moment peaks inside a member where
// the shear is zero, and that place moves as hinges form: a fine mesh of the member follows
// it from node to node, the hinge it leaves behind closing (with `sluiten`) as its rotation
// runs back, the moment between nodes exceeding the plastic moment by at most q·h²/8. From
// the state of the last event the structure with its hinges takes the load pattern once
// more (a hinged end gets its own rotation, so that it passes no further moment); the
// moments grow linearly with λ until the next end reaches its plastic moment, where the
// next hinge forms (of ends that reach it together, the one with the highest M/Mp, the
// first in element order on a tie). The structure has collapsed when the stiffness of the
// hinged structure is singular. Euler-Bernoulli bars with axial strain, no second order.
// With `sluiten`, a hinge whose rotation runs back in the state after an event closes in
// that event: from there on it takes moment increments like the rigid end it was, with
// the plastic rotation it had gathered locked in, and it may yield again later. All hinges
// that run back close at once; the state is then solved again, and a hinge just closed
// whose moment would grow beyond its plastic moment opens again, until the state holds.
// Units: the test's F and L; moments are those on the element end, counter-clockwise.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

namespace kvtest {

struct ReferentieKnoop {
  double x = 0, y = 0;
  std::array<bool, 3> vast{};    ///< X, Y, rotation held
  std::array<double, 3> last{};  ///< Fx, Fy, M of the load pattern
};

struct ReferentieElement {
  int i = 0, j = 0;  ///< nodes, from 0
  double E = 0, A = 0, I = 0;
  std::array<double, 2> Mp{};  ///< plastic moment at end I and at end J
  double q = 0;                ///< uniform load along the element, local y (+90° from i→j) [F/L]
};

/// One element end (element from 0; end 0 at node i, 1 at node j).
struct ReferentieEinde {
  int element = 0, einde = 0;
  bool operator==(const ReferentieEinde&) const = default;
};

/// The state at one event: the factor, the hinge that formed there (none at the start)
/// and, valid from this event to the next, the growth per unit λ of the node displacements
/// [node][Ux, Uy, φ] and of the end moments [element][end].
struct ReferentieGebeurtenis {
  double lambda = 0;
  std::optional<ReferentieEinde> scharnier;
  std::vector<std::array<double, 3>> U, dU;
  std::vector<std::array<double, 2>> M, dM;
  /// The hinges open from this event to the next (without closing: those formed so far,
  /// in the order they formed) and the hinges that closed at this event.
  std::vector<ReferentieEinde> open, gesloten;
  /// Growth per unit λ of the plastic rotations of the open hinges, each as (rotation of
  /// the node − rotation of the element end), so that a hinge that goes on yielding turns
  /// with its moment.
  std::vector<double> dThetaP;
};

struct ReferentieUitkomst {
  std::vector<ReferentieGebeurtenis> gebeurtenissen;  ///< the start and every hinge
  std::vector<ReferentieEinde> scharnieren;           ///< in the order they formed
  double bezwijkFactor = 0;                           ///< λ at which it became a mechanism
};

class GebeurtenisReferentie {
 public:
  std::vector<ReferentieKnoop> knopen;
  std::vector<ReferentieElement> elementen;
  bool sluiten = false;  ///< a hinge whose rotation runs back closes

  ReferentieUitkomst Bereken() const {
    ReferentieUitkomst uit;
    const std::size_t N = knopen.size(), E = elementen.size();
    ReferentieGebeurtenis toestand;
    toestand.U.assign(N, {0, 0, 0});
    toestand.M.assign(E, {0, 0});
    std::vector<ReferentieEinde> open;
    auto isOpen = [&](const ReferentieEinde& x) { return std::find(open.begin(), open.end(), x) != open.end(); };
    for (int stap = 0; stap < 8 * static_cast<int>(E) + 2; ++stap) {
      std::vector<std::array<double, 3>> dU;
      std::vector<std::array<double, 2>> dM;
      std::vector<double> dTheta;
      toestand.gesloten.clear();
      bool stabiel = Los(open, dU, dM, dTheta);
      // Closing: the hinges that run back close; one just closed that its moment would
      // carry beyond the plastic moment opens again. A hinge structure without stiffness
      // is a mechanism only when no hinge of it has to close: the rates of the same
      // structure with hinges that hold by a faint spring tell which run back (a peak
      // that moves to the next node leaves three hinges in a member for a moment).
      for (int ronde = 0; sluiten && ronde < 4 * static_cast<int>(E) + 2; ++ronde) {
        if (!stabiel && !Los(open, dU, dM, dTheta, true)) break;
        std::vector<ReferentieEinde> terug, weer;
        for (std::size_t k = 0; k < open.size(); ++k) {
          const auto& x = open[k];
          if (dTheta[k] * toestand.M[x.element][x.einde] < -1e-9 * Schaal(dTheta)) terug.push_back(x);
        }
        const double schaalM = Schaal(dM);
        for (const auto& x : toestand.gesloten)
          if (dM[x.element][x.einde] * toestand.M[x.element][x.einde] > 1e-9 * schaalM) weer.push_back(x);
        if (terug.empty() && weer.empty()) break;
        for (const auto& x : terug) open.erase(std::find(open.begin(), open.end(), x));
        for (const auto& x : weer) {
          open.push_back(x);
          toestand.gesloten.erase(std::find(toestand.gesloten.begin(), toestand.gesloten.end(), x));
        }
        toestand.gesloten.insert(toestand.gesloten.end(), terug.begin(), terug.end());
        stabiel = Los(open, dU, dM, dTheta);
      }
      if (!stabiel) {
        uit.bezwijkFactor = toestand.lambda;
        break;
      }
      toestand.dU = dU, toestand.dM = dM, toestand.dThetaP = dTheta, toestand.open = open;
      uit.gebeurtenissen.push_back(toestand);
      // The next end to reach its plastic moment.
      double dl = 1e300;
      std::optional<ReferentieEinde> volgende;
      const double schaal = Schaal(dM);
      for (std::size_t e = 0; e < E; ++e)
        for (int k = 0; k < 2; ++k) {
          const ReferentieEinde x{static_cast<int>(e), k};
          if (isOpen(x)) continue;
          const double m = toestand.M[e][k], d = dM[e][k], mp = elementen[e].Mp[k];
          if (std::fabs(d) <= 1e-9 * schaal) continue;
          // Just closed and (within rounding) not unloading: it stays as it is.
          if (std::find(toestand.gesloten.begin(), toestand.gesloten.end(), x) != toestand.gesloten.end() && d * m >= 0)
            continue;
          const double t = (std::copysign(mp, d) - m) / d;
          if (t < dl * (1 - 1e-12)) dl = t, volgende = x;
        }
      if (!volgende) break;
      toestand.lambda += dl;
      for (std::size_t n = 0; n < N; ++n)
        for (int c = 0; c < 3; ++c) toestand.U[n][c] += dl * dU[n][c];
      for (std::size_t e = 0; e < E; ++e)
        for (int k = 0; k < 2; ++k) toestand.M[e][k] += dl * dM[e][k];
      toestand.scharnier = volgende;
      open.push_back(*volgende);
      uit.scharnieren.push_back(*volgende);
    }
    return uit;
  }

  /// The state at factor λ from the events of `uit` (linear between them).
  static ReferentieGebeurtenis OpFactor(const ReferentieUitkomst& uit, double lambda) {
    const ReferentieGebeurtenis* g = &uit.gebeurtenissen.front();
    for (const auto& x : uit.gebeurtenissen)
      if (x.lambda <= lambda) g = &x;
    ReferentieGebeurtenis r = *g;
    const double d = lambda - g->lambda;
    for (std::size_t n = 0; n < r.U.size(); ++n)
      for (int c = 0; c < 3; ++c) r.U[n][c] += d * g->dU[n][c];
    for (std::size_t e = 0; e < r.M.size(); ++e)
      for (int k = 0; k < 2; ++k) r.M[e][k] += d * g->dM[e][k];
    r.lambda = lambda;
    return r;
  }

 private:
  template <class T>
  static double Schaal(const std::vector<T>& v) {
    double s = 0;
    for (const auto& x : v) {
      if constexpr (std::is_arithmetic_v<T>) s = std::max(s, std::fabs(x));
      else
        for (double y : x) s = std::max(s, std::fabs(y));
    }
    return s;
  }

  /// Solves the structure with hinges at `scharnieren` under the load pattern; false when
  /// its stiffness is singular.
  bool Los(const std::vector<ReferentieEinde>& scharnieren, std::vector<std::array<double, 3>>& U,
           std::vector<std::array<double, 2>>& M, std::vector<double>& dTheta, bool veren = false) const {
    const std::size_t N = knopen.size(), E = elementen.size(), H = scharnieren.size();
    // Degrees of freedom: 3 per node, then one rotation per hinged end.
    const std::size_t n = 3 * N + H;
    auto vrijheid = [&](std::size_t e, int k, int c) {  // c: 0 u, 1 v, 2 rotation
      const int knoop = k == 0 ? elementen[e].i : elementen[e].j;
      if (c == 2)
        for (std::size_t h = 0; h < H; ++h)
          if (scharnieren[h] == ReferentieEinde{static_cast<int>(e), k}) return 3 * N + h;
      return 3 * static_cast<std::size_t>(knoop) + c;
    };
    std::vector<std::vector<double>> K(n, std::vector<double>(n, 0.0));
    std::vector<double> P(n, 0.0);
    for (std::size_t k = 0; k < N; ++k)
      for (int c = 0; c < 3; ++c) P[3 * k + c] = knopen[k].last[c];
    for (std::size_t e = 0; e < E; ++e) {
      const auto T = Transformatie(e);
      const auto k = Lokaal(e);
      // The uniform load as the equivalent end loads (the negative of the clamped
      // element's end reactions), turned into global axes.
      const auto f = Vast(e);
      for (int a = 0; a < 6; ++a)
        for (int p = 0; p < 6; ++p) P[vrijheid(e, a / 3, a % 3)] -= T[p][a] * f[p];
      std::array<std::array<double, 6>, 6> kg{};  // Tᵀ k T
      for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
          for (int p = 0; p < 6; ++p)
            for (int q = 0; q < 6; ++q) kg[a][b] += T[p][a] * k[p][q] * T[q][b];
      for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b) K[vrijheid(e, a / 3, a % 3)][vrijheid(e, b / 3, b % 3)] += kg[a][b];
    }
    // The faint springs across the hinges: 1e-6 of the element end's own stiffness 4EI/L.
    for (std::size_t h = 0; h < H && veren; ++h) {
      const auto& x = scharnieren[h];
      const auto& el = elementen[x.element];
      const std::size_t a = vrijheid(x.element, x.einde, 2), b = 3 * static_cast<std::size_t>(x.einde == 0 ? el.i : el.j) + 2;
      const double k = 1e-6 * 4 * el.E * el.I / std::hypot(knopen[el.j].x - knopen[el.i].x, knopen[el.j].y - knopen[el.i].y);
      K[a][a] += k, K[b][b] += k, K[a][b] -= k, K[b][a] -= k;
    }
    std::vector<char> actief(n, 1);
    for (std::size_t k = 0; k < N; ++k)
      for (int c = 0; c < 3; ++c) actief[3 * k + c] = !knopen[k].vast[c];
    std::vector<double> x(n, 0.0);
    if (!LosDicht(K, P, actief, x)) return false;
    U.assign(N, {0, 0, 0});
    for (std::size_t k = 0; k < N; ++k)
      for (int c = 0; c < 3; ++c) U[k][c] = x[3 * k + c];
    M.assign(E, {0, 0});
    for (std::size_t e = 0; e < E; ++e) {
      const auto T = Transformatie(e);
      const auto k = Lokaal(e);
      std::array<double, 6> dg{}, dl{};
      for (int a = 0; a < 6; ++a) dg[a] = x[vrijheid(e, a / 3, a % 3)];
      for (int p = 0; p < 6; ++p)
        for (int q = 0; q < 6; ++q) dl[p] += T[p][q] * dg[q];
      const auto f = Vast(e);
      M[e] = {f[2], f[5]};
      for (int p = 0; p < 6; ++p) {
        M[e][0] += k[2][p] * dl[p];
        M[e][1] += k[5][p] * dl[p];
      }
    }
    dTheta.assign(H, 0.0);
    for (std::size_t h = 0; h < H; ++h) {
      const auto& s = scharnieren[h];
      const int knoop = s.einde == 0 ? elementen[s.element].i : elementen[s.element].j;
      dTheta[h] = x[3 * static_cast<std::size_t>(knoop) + 2] - x[3 * N + h];
    }
    return true;
  }

  std::array<std::array<double, 6>, 6> Transformatie(std::size_t e) const {
    const auto& a = knopen[elementen[e].i];
    const auto& b = knopen[elementen[e].j];
    const double L = std::hypot(b.x - a.x, b.y - a.y), c = (b.x - a.x) / L, s = (b.y - a.y) / L;
    std::array<std::array<double, 6>, 6> T{};
    for (int o = 0; o < 6; o += 3) {
      T[o][o] = c, T[o][o + 1] = s;
      T[o + 1][o] = -s, T[o + 1][o + 1] = c;
      T[o + 2][o + 2] = 1;
    }
    return T;
  }

  /// The end forces of element e clamped at both ends under its uniform load, local axes:
  /// −qL/2 and ∓qL²/12 at I and J.
  std::array<double, 6> Vast(std::size_t e) const {
    const auto& el = elementen[e];
    const auto& a = knopen[el.i];
    const auto& b = knopen[el.j];
    const double L = std::hypot(b.x - a.x, b.y - a.y);
    return {0, -el.q * L / 2, -el.q * L * L / 12, 0, -el.q * L / 2, el.q * L * L / 12};
  }

  std::array<std::array<double, 6>, 6> Lokaal(std::size_t e) const {
    const auto& el = elementen[e];
    const auto& a = knopen[el.i];
    const auto& b = knopen[el.j];
    const double L = std::hypot(b.x - a.x, b.y - a.y);
    const double ea = el.E * el.A / L, k1 = 12 * el.E * el.I / (L * L * L), k2 = 6 * el.E * el.I / (L * L),
                 k3 = 4 * el.E * el.I / L, k4 = 2 * el.E * el.I / L;
    return {{{ea, 0, 0, -ea, 0, 0},
             {0, k1, k2, 0, -k1, k2},
             {0, k2, k3, 0, -k2, k4},
             {-ea, 0, 0, ea, 0, 0},
             {0, -k1, -k2, 0, k1, -k2},
             {0, k2, k4, 0, -k2, k3}}};
  }

  /// Gauss elimination with partial pivoting over the active unknowns; false when a pivot
  /// falls below 1e-10 of the largest diagonal term (a mechanism).
  static bool LosDicht(std::vector<std::vector<double>> K, std::vector<double> P, const std::vector<char>& actief,
                       std::vector<double>& x) {
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < actief.size(); ++i)
      if (actief[i]) r.push_back(i);
    const std::size_t n = r.size();
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1));
    double schaal = 0;
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j) a[i][j] = K[r[i]][r[j]];
      a[i][n] = P[r[i]];
      schaal = std::max(schaal, std::fabs(a[i][i]));
    }
    for (std::size_t k = 0; k < n; ++k) {
      std::size_t p = k;
      for (std::size_t i = k + 1; i < n; ++i)
        if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
      if (std::fabs(a[p][k]) < 1e-10 * schaal) return false;
      std::swap(a[p], a[k]);
      for (std::size_t i = k + 1; i < n; ++i) {
        const double f = a[i][k] / a[k][k];
        for (std::size_t j = k; j <= n; ++j) a[i][j] -= f * a[k][j];
      }
    }
    for (std::size_t k = n; k-- > 0;) {
      double s = a[k][n];
      for (std::size_t j = k + 1; j < n; ++j) s -= a[k][j] * a[j][n];
      a[k][n] = s / a[k][k];
    }
    for (std::size_t i = 0; i < n; ++i) x[r[i]] = a[i][n];
    return true;
  }
};

}  // namespace kvtest
