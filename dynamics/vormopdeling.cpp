/*
 * Interpolates a nodal shape from one division of the bars onto another. The result starts as a
 * copy of the values at the model's own nodes. Then, bar by bar, the points of the old division
 * are lined up by relative position, and each inner point of the new one is filled from the two
 * points around it. Nodes that neither step reaches keep zero.
 */
#include "dynamics/vormopdeling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "model/modeltabellen.h"
#include "numerics/matrix3d.h"

std::vector<double> VormOpDeling(const Model& m, const std::vector<StaafDeling>& oud, const std::vector<double>& vorm,
                                 const std::vector<StaafDeling>& nieuw, int knopen, int vrijheden) {
  const bool ruimte = vrijheden == 6;
  const std::size_t d = ruimte ? 6 : 3;
  std::vector<double> uit(d * static_cast<std::size_t>(std::max(knopen, 0)), 0.0);
  const std::size_t eigen = d * static_cast<std::size_t>(std::max(m.AantalKnopen, 0));
  // The model's own nodes come first in both numberings, so their values copy straight across. The
  // smallest of the three lengths keeps the copy inside both vectors.
  std::copy(vorm.begin(), vorm.begin() + static_cast<std::ptrdiff_t>(std::min({eigen, vorm.size(), uit.size()})),
            uit.begin());
  // Nodes count from 1; a node below 1 or past the end of `vorm` reads as 0.
  auto waarde = [&vorm, d](int knoop, std::size_t c) {
    const std::size_t k = d * static_cast<std::size_t>(knoop - 1) + c;
    return knoop > 0 && k < vorm.size() ? vorm[k] : 0.0;
  };
  // A node's translation and rotation in space (the plane's φ turns about Z).
  auto verplaatsing = [&](int knoop) {
    return ruimte ? Vec3{waarde(knoop, 0), waarde(knoop, 1), waarde(knoop, 2)} : Vec3{waarde(knoop, 0), waarde(knoop, 1), 0.0};
  };
  auto rotatie = [&](int knoop) {
    return ruimte ? Vec3{waarde(knoop, 3), waarde(knoop, 4), waarde(knoop, 5)} : Vec3{0.0, 0.0, waarde(knoop, 2)};
  };
  for (std::size_t b = 0; b < nieuw.size() && static_cast<int>(b) < m.AantalStaven; ++b) {
    const StaafDeling& p = nieuw[b];
    if (p.knopen.empty()) continue;
    const std::array<int, 2> kn = StaafKnopenVan(m, static_cast<int>(b) + 1);
    if (kn[0] < 1 || kn[1] < 1 || kn[0] > m.AantalKnopen || kn[1] > m.AantalKnopen) continue;
    const std::vector<double>& a = m.KnoopCoordinaten[static_cast<std::size_t>(kn[0] - 1)];
    const std::vector<double>& z = m.KnoopCoordinaten[static_cast<std::size_t>(kn[1] - 1)];
    if (a.size() < (ruimte ? 3u : 2u) || z.size() < (ruimte ? 3u : 2u)) continue;
    Vec3 e{z[0] - a[0], z[1] - a[1], ruimte ? z[2] - a[2] : 0.0};
    const double L = Norm(e);
    // Written as a negation so that a NaN length is skipped along with zero, before the division
    // by L.
    if (!(L > 0)) continue;
    e = (1 / L) * e;
    // The points of `oud` along the bar: its ends and inner points.
    std::vector<std::pair<double, int>> langs{{0.0, kn[0]}};
    // Without an old division for this bar only its two end nodes remain, and the interpolation
    // spans the whole bar.
    if (b < oud.size())
      for (std::size_t j = 0; j < oud[b].plaats.size() && j < oud[b].knopen.size(); ++j)
        langs.push_back({oud[b].plaats[j], oud[b].knopen[j]});
    langs.push_back({1.0, kn[1]});
    for (std::size_t j = 0; j < p.knopen.size() && j < p.plaats.size(); ++j) {
      const double t = p.plaats[j];
      // Finds the last interval starting at or before t, which needs ascending positions. With
      // points at 0, 0.5 and 1, t = 0.5 gives i = 1 and xi = 0, so that point's own values are
      // taken. The bound i + 2 keeps langs[i + 1] valid.
      std::size_t i = 0;
      while (i + 2 < langs.size() && langs[i + 1].first <= t) ++i;
      const double t0 = langs[i].first, t1 = langs[i + 1].first;
      if (!(t1 > t0)) continue;
      const double xi = (t - t0) / (t1 - t0), h = (t1 - t0) * L;
      // Cubic Hermite functions: h00 and h01 weigh the end displacements, h10 and h11 the end
      // slopes. Halfway, at xi = 0.5, they are 0.5, 0.5, 0.125 and -0.125.
      const double h00 = (2 * xi - 3) * xi * xi + 1, h10 = ((xi - 2) * xi + 1) * xi, h01 = (3 - 2 * xi) * xi * xi,
                   h11 = (xi - 1) * xi * xi;
      const int k0 = langs[i].second, k1 = langs[i + 1].second;
      const Vec3 u0 = verplaatsing(k0), u1 = verplaatsing(k1), r0 = rotatie(k0), r1 = rotatie(k1);
      const Vec3 dwars0 = u0 - Dot(u0, e) * e, dwars1 = u1 - Dot(u1, e) * e;
      // A small rotation r moves the axis direction by r × e, which is the slope across the bar.
      // The slope is per unit of length while xi runs from 0 to 1, hence the factor h.
      const Vec3 u = ((1 - xi) * Dot(u0, e) + xi * Dot(u1, e)) * e + h00 * dwars0 + h01 * dwars1 +
                     (h * h10) * Cross(r0, e) + (h * h11) * Cross(r1, e);
      const Vec3 r = (1 - xi) * r0 + xi * r1;
      const std::size_t k = d * static_cast<std::size_t>(p.knopen[j] - 1);
      if (k + d > uit.size()) continue;
      uit[k] = u.x, uit[k + 1] = u.y;
      if (ruimte)
        uit[k + 2] = u.z, uit[k + 3] = r.x, uit[k + 4] = r.y, uit[k + 5] = r.z;
      else
        uit[k + 2] = r.z;
    }
  }
  return uit;
}
