/*
 * Joins disc meshes to a plane frame by rewriting the model's own tables. Bars are first split
 * where mesh points lie on them, which creates frame nodes there; only then is the place index
 * over the frame nodes built, so that it finds the new ones. Each mesh point next becomes a frame
 * node or a new disc node, and the triangles are written in those indices. Last, the disc nodes
 * are renumbered to keep neighbours close, with coordinates and triangle entries permuted alike.
 * One tolerance, taken before the splits, serves all matching.
 */
#include "solver2d/schijfkoppeling2d.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numeric>

#include "model/model.h"
#include "solver2d/staafsplitsen2d.h"

namespace {

// Takes a 1-based node number that must exist in the table; a coordinate absent from its row reads
// as 0.
std::array<double, 2> KnoopSchijfkoppeling2d(const Model& m, int n) {
  const auto& k = m.KnoopCoordinaten[n - 1];
  return {k.size() > 0 ? k[0] : 0.0, k.size() > 1 ? k[1] : 0.0};
}

// The smaller of the stated count and the table length, so a count that runs ahead of the table
// reads nothing beyond it.
int AantalDriehoeken(const TypePlotDriehoekenMesh& net) {
  return std::min<int>(net.NumberOfTriangles, static_cast<int>(net.PuntNummersHoekenDriehoeken.size()));
}

/// The first bar (from bar 1, bars made by earlier splits included) whose line carries P
/// within `tol` between its ends; 0 when none. `t` the fraction along it.
int DragendeStaaf(const Model& m, const std::array<double, 2>& P, double tol, double& t, bool& opEinde) {
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const auto& sk = m.StaafKnopen[b - 1];
    if (sk[0] < 1 || sk[1] < 1 || sk[0] > m.AantalKnopen || sk[1] > m.AantalKnopen) continue;
    const auto I = KnoopSchijfkoppeling2d(m, sk[0]), J = KnoopSchijfkoppeling2d(m, sk[1]);
    const double dx = J[0] - I[0], dy = J[1] - I[1], L2 = dx * dx + dy * dy;
    // The projection below divides by L2, so a bar whose nodes coincide cannot carry a point.
    if (L2 == 0) continue;
    const double L = std::sqrt(L2);
    // Fraction of the foot of the perpendicular from P: for a bar from (0,0) to (4,0) and P at
    // (1,0) it is 4/16 = 0.25.
    const double s = ((P[0] - I[0]) * dx + (P[1] - I[1]) * dy) / L2;
    // Compared as a length, not as a fraction, so the tolerance is equally wide on short and long
    // bars.
    if (s * L < -tol || s * L > L + tol) continue;
    const double fx = I[0] + s * dx - P[0], fy = I[1] + s * dy - P[1];
    if (std::hypot(fx, fy) > tol) continue;
    t = s;
    // Tells the caller that a node already stands here; a split would leave a part of almost no
    // length.
    opEinde = s * L <= tol || s * L >= L - tol;
    return b;
  }
  return 0;
}

/// Frame nodes found by place within the tolerance: a grid of tolerance-wide cells.
class KnoopZoeker {
 public:
  // Cells are twice the tolerance wide, so a node within reach of P lies in P's cell or one
  // directly beside it. With a tolerance of 0.001, x = 0.0019 falls in cell 0 and a node at 0.0021
  // in cell 1, still among the nine cells searched.
  KnoopZoeker(const Model& m, double tol) : m_(m), tol_(tol), h_(2 * tol) {
    for (int n = 1; n <= m.AantalKnopen; ++n) {
      const auto p = KnoopSchijfkoppeling2d(m, n);
      cellen_[Cel(p[0], p[1])].push_back(n);
    }
  }
  /// The highest-numbered frame node within the tolerance of P; 0 when none.
  int Zoek(const std::array<double, 2>& P) const {
    const auto c = Cel(P[0], P[1]);
    int beste = 0;
    for (long long i = -1; i <= 1; ++i)
      for (long long j = -1; j <= 1; ++j) {
        const auto it = cellen_.find({c.first + i, c.second + j});
        if (it == cellen_.end()) continue;
        for (int n : it->second) {
          const auto q = KnoopSchijfkoppeling2d(m_, n);
          // The tolerance holds for x and y separately, a square and not a circle. Among
          // coinciding nodes the highest number wins, whatever the order in which the cells are
          // visited.
          if (std::fabs(q[0] - P[0]) <= tol_ && std::fabs(q[1] - P[1]) <= tol_) beste = std::max(beste, n);
        }
      }
    return beste;
  }

 private:
  // Floor rather than truncation: a cast alone would put small negative and small positive
  // coordinates together in a double-width cell 0.
  std::pair<long long, long long> Cel(double x, double y) const {
    return {static_cast<long long>(std::floor(x / h_)), static_cast<long long>(std::floor(y / h_))};
  }
  const Model& m_;
  double tol_, h_;
  std::map<std::pair<long long, long long>, std::vector<int>> cellen_;
};

/// Reverse Cuthill–McKee order of `n` nodes over the triangles' node sets (indices 0…n−1
/// within each row; entries below 0 are frame nodes and ignored). Returns nieuw[oud].
std::vector<int> OmgekeerdCuthillMcKee(int n, const std::vector<std::array<int, 6>>& rijen) {
  std::vector<std::vector<int>> buren(n);
  for (const auto& r : rijen)
    for (int a : r)
      for (int b : r)
        if (a >= 0 && b >= 0 && a != b) buren[a].push_back(b);
  // Neighbouring triangles enter a shared pair more than once; without duplicates the list length
  // is the node's degree, on which both sorts below rely.
  for (auto& b : buren) {
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
  }
  std::vector<int> volgorde;
  volgorde.reserve(n);
  std::vector<char> gezien(n, 0);
  std::vector<int> perGraad(n);
  std::iota(perGraad.begin(), perGraad.end(), 0);
  // Stable, so nodes of equal degree stay in number order and the result is repeatable.
  std::stable_sort(perGraad.begin(), perGraad.end(), [&](int a, int b) { return buren[a].size() < buren[b].size(); });
  // Every node still unseen starts a new search, so separate discs and nodes without neighbours
  // are numbered too.
  for (int start : perGraad) {
    if (gezien[start]) continue;
    std::deque<int> rij{start};
    gezien[start] = 1;
    while (!rij.empty()) {
      const int v = rij.front();
      rij.pop_front();
      volgorde.push_back(v);
      std::vector<int> nieuw;
      // Marked when queued, not when taken out, so a node reached from two sides enters the order
      // once.
      for (int w : buren[v])
        if (!gezien[w]) gezien[w] = 1, nieuw.push_back(w);
      std::stable_sort(nieuw.begin(), nieuw.end(), [&](int a, int b) { return buren[a].size() < buren[b].size(); });
      rij.insert(rij.end(), nieuw.begin(), nieuw.end());
    }
  }
  std::reverse(volgorde.begin(), volgorde.end());
  std::vector<int> nieuwNr(n);
  // Inverts the order: volgorde {2, 0, 1} gives nieuwNr {1, 2, 0}, as old node 2 comes first.
  for (int i = 0; i < n; ++i) nieuwNr[volgorde[i]] = i;
  return nieuwNr;
}

}  // namespace

double KoppelTolerantie(const Model& m) {
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  auto neem = [&](double x, double y) {
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  };
  for (int n = 1; n <= m.AantalKnopen && static_cast<std::size_t>(n) <= m.KnoopCoordinaten.size(); ++n) {
    const auto p = KnoopSchijfkoppeling2d(m, n);
    neem(p[0], p[1]);
  }
  for (int d = 0; d < m.AantalSchijven && static_cast<std::size_t>(d) < m.SchijfNetten.size(); ++d)
    for (const auto& p : m.SchijfNetten[d].PuntCoordinaten) neem(p[0], p[1]);
  // Without any point the start values make this negative, which selects the fixed tolerance. A
  // box of 10 by 4 gives 1e-5.
  const double maat = std::max(x1 - x0, y1 - y0);
  return maat > 0 ? 1e-6 * maat : 1e-9;
}

void KoppelSchijfNetAanConstructie(Model& m) {
  // 2. The counts before the coupling.
  m.AantalStavenOrigineel = m.AantalStaven;
  m.AantalKnopenOrigineel = m.AantalKnopen;
  const int S = std::min<int>(m.AantalSchijven, static_cast<int>(m.SchijfNetten.size()));
  const double tol = KoppelTolerantie(m);
  // 3. Bars split at the mesh points of the discs connected to them.
  for (int d = 0; d < S; ++d) {
    if (!(static_cast<std::size_t>(d) < m.SchijfNetAanStaven.size() && m.SchijfNetAanStaven[d])) continue;
    for (const auto& P : m.SchijfNetten[d].PuntCoordinaten) {
      double t = 0;
      bool opEinde = false;
      // Searched anew for each point, because earlier splits change the bars. With points at 1 and
      // 2 on a bar from 0 to 4, the first split leaves 0–1 and 1–4; the second point is then found
      // on 1–4 at fraction 1/3.
      const int b = DragendeStaaf(m, P, tol, t, opEinde);
      if (b == 0 || opEinde) continue;
      const auto& sk = m.StaafKnopen[b - 1];
      const auto I = KnoopSchijfkoppeling2d(m, sk[0]);
      // The distance along the bar's own line, offsets included, at the point's fraction.
      const auto J = KnoopSchijfkoppeling2d(m, sk[1]);
      const double Lk = std::hypot(J[0] - I[0], J[1] - I[1]);
      double L = Lk;
      if (Excentriciteiten2DAanwezig(m) && static_cast<std::size_t>(b - 1) < m.Excentriciteiten.size()) {
        const auto& e = m.Excentriciteiten[b - 1];
        if (e.size() >= 4) L = std::hypot(J[0] + e[2] - I[0] - e[0], J[1] + e[3] - I[1] - e[1]);
      }
      // Passes a 0-based bar and a length. With nodes 4 apart and an offset of 0.4 at J along the
      // bar, L is 4.4 and fraction 0.25 becomes 1.1. The split comes last because it changes the
      // tables that the references above point into.
      SplitsStaaf2D(m, b - 1, t * L);
    }
  }
  // 5. The node table: mesh points at frame nodes become those nodes, the others disc nodes.
  const int N0 = m.AantalKnopen;
  const KnoopZoeker zoeker(m, tol);
  m.SchijfKnopenTotaal.assign(static_cast<std::size_t>(std::max(m.AantalSchijven, 0)), {});
  m.SchijfKnoopCoordinaten.clear();
  std::vector<std::array<int, 6>> rijen;  // disc node indices (0-based) or −1 per triangle
  std::vector<std::pair<int, int>> rijVan;  // (disc, triangle) of each row
  for (int d = 0; d < S; ++d) {
    const auto& net = m.SchijfNetten[d];
    auto& tot = m.SchijfKnopenTotaal[d];
    std::vector<int> index(net.PuntCoordinaten.size(), -2);  // node-table index per mesh point
    for (std::size_t p = 0; p < net.PuntCoordinaten.size(); ++p) {
      // Only frame nodes are searched: points of two discs that coincide away from the frame each
      // get their own disc node.
      const int n = zoeker.Zoek(net.PuntCoordinaten[p]);
      if (n > 0) {
        index[p] = n - 1;
      } else {
        // Table indices are 0-based with the frame first: for N0 = 10, frame node 10 has index 9
        // and the first disc node index 10.
        index[p] = N0 + static_cast<int>(m.SchijfKnoopCoordinaten.size());
        m.SchijfKnoopCoordinaten.push_back(net.PuntCoordinaten[p]);
      }
    }
    const int T = AantalDriehoeken(net);
    tot.KnoopPunten.resize(T);
    for (int t = 0; t < T; ++t) {
      std::array<int, 6> r{};
      for (int k = 0; k < 6; ++k) {
        const int p = net.PuntNummersHoekenDriehoeken[t][k];
        tot.KnoopPunten[t][k] = p >= 0 && static_cast<std::size_t>(p) < index.size() ? index[p] : 0;
        // Frame nodes keep their numbers, so they are masked out of the ordering with −1.
        r[k] = tot.KnoopPunten[t][k] >= N0 ? tot.KnoopPunten[t][k] - N0 : -1;
      }
      rijen.push_back(r);
      rijVan.push_back({d, t});
    }
    tot.LaatsteKnoop = N0 + static_cast<int>(m.SchijfKnoopCoordinaten.size());
  }
  const int D = static_cast<int>(m.SchijfKnoopCoordinaten.size());
  m.AantalSchijfKnopen = N0 + D;
  // 6. The disc nodes in reverse Cuthill–McKee order among themselves.
  const std::vector<int> nieuw = OmgekeerdCuthillMcKee(D, rijen);
  std::vector<std::array<double, 2>> xy(D);
  for (int j = 0; j < D; ++j) xy[nieuw[j]] = m.SchijfKnoopCoordinaten[j];
  m.SchijfKnoopCoordinaten = std::move(xy);
  // The entries must follow the same permutation as the coordinates, or triangles would point at
  // other places. Frame indices, below N0, stay.
  for (auto& tot : m.SchijfKnopenTotaal)
    for (auto& r : tot.KnoopPunten)
      for (int& e : r)
        if (e >= N0) e = N0 + nieuw[e - N0];
}
