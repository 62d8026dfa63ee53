/*
 * Answers picking questions by linear scans over nodes, bars or lattice points, changing nothing
 * in the model. The bar searches add the eccentric offsets to the node positions first, so a pick
 * follows the shifted ends. ZoekStaaf2D works in model units and takes the first bar that fits,
 * while StaafOnderMuis2D works in pixels and keeps the nearest. A negative radius or tolerance
 * counts as 0.
 */
#include "plot2d/geometriepicks2d.h"

#include <algorithm>
#include <cmath>

#include "draw2d/plotcoordinaten.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"

namespace {

bool KnoopBestaat2D(const Model& m, int n) {
  // The range tests must come before the lookup: n = 0 would turn n - 1 into a huge unsigned
  // index.
  return n >= 1 && n <= m.AantalKnopen && n <= static_cast<int>(m.KnoopCoordinaten.size()) &&
         m.KnoopCoordinaten[static_cast<std::size_t>(n - 1)].size() >= 2;
}

}  // namespace

int KnoopBijPunt2D(const Model& m, double x, double y, double straal, bool hoogste) {
  int gevonden = 0;
  for (int n = 1; n <= m.AantalKnopen; ++n) {
    if (!KnoopBestaat2D(m, n)) continue;
    const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(n - 1)];
    const double d = std::hypot(c[0] - x, c[1] - y);
    if (d <= std::max(straal, 0.0)) {
      gevonden = n;
      if (!hoogste) break;
    }
  }
  return gevonden;
}

StaafTreffer2D ZoekStaaf2D(const Model& m, double x, double y, double straal) {
  StaafTreffer2D t;
  const bool excentrisch = Excentriciteiten2DAanwezig(m);
  const double r = std::max(straal, 0.0);
  for (int b = 1; b <= m.AantalStaven && b <= static_cast<int>(m.StaafKnopen.size()); ++b) {
    const auto [ki, kj] = m.StaafKnopen[static_cast<std::size_t>(b - 1)];
    if (!KnoopBestaat2D(m, ki) || !KnoopBestaat2D(m, kj)) return t;
    const auto& ci = m.KnoopCoordinaten[static_cast<std::size_t>(ki - 1)];
    const auto& cj = m.KnoopCoordinaten[static_cast<std::size_t>(kj - 1)];
    double xi = ci[0], yi = ci[1], xj = cj[0], yj = cj[1];
    if (excentrisch && static_cast<std::size_t>(b - 1) < m.Excentriciteiten.size()) {
      const auto& e = m.Excentriciteiten[static_cast<std::size_t>(b - 1)];
      if (e.size() >= 4) xi += e[0], yi += e[1], xj += e[2], yj += e[3];
    }
    // The foot point of (x, y) on the bar's line, by projection.
    const double dx = xj - xi, dy = yj - yi, L2 = dx * dx + dy * dy;
    // Skips a bar without length, which would divide by zero below; the negated test also skips a
    // NaN.
    if (!(L2 > 0)) continue;
    const double s = ((x - xi) * dx + (y - yi) * dy) / L2;
    double xf = xi + s * dx, yf = yi + s * dy;
    if (!(std::hypot(x - xf, y - yf) <= r)) continue;
    if (yi == yj) yf = yi;
    if (xi == xj) xf = xi;
    // The foot lies on the infinite line, so this box test limits it to the stretch between the
    // ends.
    if (xf < std::min(xi, xj) || xf > std::max(xi, xj) || yf < std::min(yi, yj) || yf > std::max(yi, yj)) continue;
    t.staaf = b;
    t.lengte = std::sqrt(L2);
    t.voetX = xf, t.voetY = yf;
    // From (0, 0) to (4, 0), a point above x = 3 gives 3 / 4 = 0.75; a foot at end J gives 1, cut
    // to 0.99.
    t.fractie = std::min(std::hypot(xf - xi, yf - yi) / t.lengte, 0.99);
    return t;
  }
  return t;
}

int StaafOnderMuis2D(const Model& m, const PlotToestand2D& p, int x, int y, double tolerantie) {
  if (p.SchaalX == 0 || p.SchaalY == 0) return 0;
  int beste = 0;
  double besteAfstand = std::max(tolerantie, 0.0);
  for (int b = 1; b <= m.AantalStaven && b <= static_cast<int>(m.StaafKnopen.size()); ++b) {
    const auto [ki, kj] = m.StaafKnopen[static_cast<std::size_t>(b - 1)];
    if (!KnoopBestaat2D(m, ki) || !KnoopBestaat2D(m, kj)) continue;
    int ni = 0, nj = 0;
    double XI = 0, YI = 0, XJ = 0, YJ = 0;
    StaafEindCoordinaten2D(m, b, ni, nj, XI, YI, XJ, YJ);
    const Punt i = WereldNaarScherm(p, XI, YI), j = WereldNaarScherm(p, XJ, YJ);
    // The distance in pixels from the point to the segment I–J as drawn.
    const double px = x - p.TekenGebiedLinks, py = y - p.TekenGebiedBoven;
    const double dx = j.x - i.x, dy = j.y - i.y, L2 = dx * dx + dy * dy;
    // Clamping measures beyond an end to that end; a bar drawn as one dot uses s = 0, its end I.
    const double s = L2 > 0 ? std::clamp(((px - i.x) * dx + (py - i.y) * dy) / L2, 0.0, 1.0) : 0.0;
    const double d = std::hypot(px - (i.x + s * dx), py - (i.y + s * dy));
    // The second test admits a first bar lying exactly at the tolerance; later ties keep the lower
    // number.
    if (d < besteAfstand || (d == besteAfstand && beste == 0)) beste = b, besteAfstand = d;
  }
  return beste;
}

int ScharnierEinde2D(double lengte, double afstand) { return 0.5 * lengte > afstand ? 1 : 2; }

double AantalRasterPunten(const Raster2D& r) {
  if (!(r.StapX > 0) || !(r.StapY > 0) || r.MinX > r.MaxX || r.MinY > r.MaxY) return 0;
  // The + 1 counts the starting point: 0 to 1 in steps of 0.25 gives 4 + 1 = 5.
  return (std::floor((r.MaxX - r.MinX) / r.StapX) + 1) * (std::floor((r.MaxY - r.MinY) / r.StapY) + 1);
}

std::optional<std::array<double, 2>> KiesRasterPunt2D(const Raster2D& r, double x, double y, double straal) {
  const double aantal = AantalRasterPunten(r);
  if (!(aantal <= 1e5)) throw RasterTeGroot();
  std::optional<std::array<double, 2>> punt;
  // Must precede the loops, which would never end with a step of 0.
  if (aantal == 0) return punt;
  // The points accumulated by repeated addition, as the lattice is drawn.
  for (double px = r.MinX; px <= r.MaxX; px += r.StapX)
    for (double py = r.MinY; py <= r.MaxY; py += r.StapY)
      if (std::hypot(px - x, py - y) <= std::max(straal, 0.0)) punt = std::array<double, 2>{px, py};
  return punt;
}
