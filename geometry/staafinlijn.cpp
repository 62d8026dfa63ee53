#include "geometry/staafinlijn.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/tabelelement.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modeltabellen.h"

namespace {

struct LijnPunt {
  double x = 0, y = 0, z = 0;
};

/// Element `i` of a list of marks the caller hands in: a negative `i` reads as a missing
/// element (Elem).
std::size_t Idx(long long i) {
  return i < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(i);
}

bool VlagBij(const std::vector<bool>& v, long long i) { return Elem(v, Idx(i)); }

/// Node at end `einde` (0 node I, 1 node J) of bar `staaf`; 0 when the table lacks the bar.
int Knoop(const Model& m, int staaf, int einde) {
  return StaafKnopenVan(m, staaf)[static_cast<std::size_t>(einde)];
}

bool GeldigeKnoop(const Model& m, int knoop) { return knoop >= 1 && knoop <= m.AantalKnopen; }

/// End `einde` of bar `staaf` as the bar geometry gives it: its node, moved by the bar's
/// own offset at that end when the model has eccentric connections.
LijnPunt Eindpunt(const Model& m, int staaf, int einde, bool drieD) {
  if (drieD) {
    const StaafEinden3D e = StaafEindenEnLengte3D(m, staaf, Excentriciteit::Met);
    return einde == 0 ? LijnPunt{e.X1, e.Y1, e.Z1} : LijnPunt{e.X2, e.Y2, e.Z2};
  }
  const StaafEinden2D e = StaafEindenEnLengte2D(m, staaf, Excentriciteit::Met);
  return einde == 0 ? LijnPunt{e.X1, e.Y1, 0.0} : LijnPunt{e.X2, e.Y2, 0.0};
}

/// The joint of a chain must be free: no third bar, no prescribed direction, no spring.
bool VrijeVerbinding(const Model& m, int knoop, int staaf, int kandidaat, bool drieD) {
  for (int b = 1; b <= m.AantalStaven; ++b) {
    if (b == staaf || b == kandidaat) continue;
    if (Knoop(m, b, 0) == knoop || Knoop(m, b, 1) == knoop) return false;
  }
  const int richtingen = drieD ? 6 : 3;
  for (int d = 0; d < richtingen; ++d)
    if (IsVoorgeschreven(Oplegging(m, knoop, d))) return false;
  for (int v = 1; v <= m.AantalVerendeKnopen; ++v)
    if (m.VerendeKnopen.KnNr[static_cast<std::size_t>(v)] == knoop) return false;
  return true;
}

/// 2D collinearity: the far point's offset from the bar's line, measured across X for a
/// (nearly) vertical bar and along Y otherwise, within `tol`.
bool OpLijn2D(const LijnPunt& I, double dx, double dy, const LijnPunt& F, double tol) {
  if (std::fabs(dx) <= tol) return std::fabs(F.x - I.x) < tol;
  const double s = dy / dx;
  return std::fabs(s * F.x + (I.y - s * I.x) - F.y) < tol;
}

/// 3D collinearity within `tol`: for a bar with an X extent, the distance in Y and Z from
/// the point of the bar's line at the far point's X; otherwise the perpendicular distance
/// of the far point from the line.
bool OpLijn3D(const LijnPunt& I, double dx, double dy, double dz, const LijnPunt& F, double tol) {
  if (std::fabs(dx) >= tol) {
    const double t = (F.x - I.x) / dx;
    const double yP = I.y + t * dy, zP = I.z + t * dz;
    return std::hypot(yP - F.y, zP - F.z) < tol;
  }
  const double lengte = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (!(lengte >= tol)) return false;
  const double ax = F.x - I.x, ay = F.y - I.y, az = F.z - I.z;
  const double cx = ay * dz - az * dy, cy = az * dx - ax * dz, cz = ax * dy - ay * dx;
  return std::sqrt(cx * cx + cy * cy + cz * cz) / lengte < tol;
}

StaafInLijn ZoekStaafinlijn(const Model& m, int staaf, bool drieD, const std::vector<bool>& momentShifted) {
  StaafInLijn r;
  if (m.AantalStaven < 2 || !StaafInModel(m, staaf)) return r;
  const int nI = Knoop(m, staaf, 0), nJ = Knoop(m, staaf, 1);
  if (!GeldigeKnoop(m, nI) || !GeldigeKnoop(m, nJ)) return r;

  const LijnPunt I = Eindpunt(m, staaf, 0, drieD), J = Eindpunt(m, staaf, 1, drieD);
  const double dx = J.x - I.x, dy = J.y - I.y, dz = J.z - I.z;
  double tol = NulTolerantie();
  if (!drieD) {
    tol = 0.001 * std::sqrt(dx * dx + dy * dy);
    if (tol < NulTolerantie()) tol = NulTolerantie();
  }

  auto kandidaat = [&](int k) {
    if (k == staaf) return false;
    if (drieD) return true;
    return m.StEig.WapeningsStaaf[static_cast<std::size_t>(k - 1)] && !m.StEig.PrismatischeStaaf[static_cast<std::size_t>(k)];
  };
  // One search: the lowest candidate whose end `verbonden` lies at an end of the bar;
  // its other end must lie on the bar's line and the joint must be free.
  auto zoek = [&](int verbonden, int& gekozen) {
    for (int k = 1; k <= m.AantalStaven; ++k) {
      if (!kandidaat(k)) continue;
      const int knoop = Knoop(m, k, verbonden);
      if (knoop != nI && knoop != nJ) continue;
      gekozen = k;
      const int ver = 1 - verbonden;
      bool goed = false;
      if (GeldigeKnoop(m, Knoop(m, k, ver))) {
        const LijnPunt F = Eindpunt(m, k, ver, drieD);
        goed = drieD ? OpLijn3D(I, dx, dy, dz, F, tol) : OpLijn2D(I, dx, dy, F, tol);
      }
      return goed && VrijeVerbinding(m, knoop, staaf, k, drieD);
    }
    return false;
  };

  r.Gevonden = zoek(0, r.Volgende);
  if (r.Gevonden) return r;
  if (VlagBij(momentShifted, staaf - 1)) r.Gevonden = zoek(1, r.Vorige);
  return r;
}

}  // namespace

StaafInLijn ZoekStaafInLijn2D(const Model& m, int staaf) {
  return ZoekStaafinlijn(m, staaf, false, m.StEig.MomentShifted);
}

StaafInLijn ZoekStaafInLijn3D(const Model& m, int staaf) {
  return ZoekStaafinlijn(m, staaf, true, m.StEig.MomentShifted);
}

StaafInLijn ZoekStaafInLijn2D(const Model& m, int staaf, const std::vector<bool>& momentShifted) {
  return ZoekStaafinlijn(m, staaf, false, momentShifted);
}

StaafInLijn ZoekStaafInLijn3D(const Model& m, int staaf, const std::vector<bool>& momentShifted) {
  return ZoekStaafinlijn(m, staaf, true, momentShifted);
}

std::vector<int> MarkeerStavenInLijn(int aantal, const std::function<bool(int staaf)>& doetMee,
                                     const std::function<StaafInLijn(int staaf, const std::vector<bool>& vrij)>& zoek) {
  const auto n = static_cast<std::size_t>(std::max(aantal, 0));
  std::vector<bool> vrij(n, true);
  for (int k = 1; k <= aantal; ++k) {
    if (!doetMee(k)) continue;
    const StaafInLijn z = zoek(k, vrij);
    if (!z.Gevonden) continue;
    vrij[static_cast<std::size_t>(k - 1)] = false;
    for (int p : {z.Volgende, z.Vorige})
      if (p > 0 && static_cast<std::size_t>(p) <= n) vrij[static_cast<std::size_t>(p - 1)] = false;
  }
  std::vector<int> comb(n);
  for (std::size_t b = 0; b < n; ++b) comb[b] = vrij[b] ? -1 : static_cast<int>(b + 1);
  return comb;
}
