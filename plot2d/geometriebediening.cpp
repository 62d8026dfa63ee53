/*
 * Derives a lattice and snap size from the nodes, checks typed ones, finds the node under the
 * pointer and formats the readouts. The model is only read, and nothing is stored between calls.
 * Failure comes back as a value: nullopt, a refusal text or node 0.
 */
#include "plot2d/geometriebediening.h"

#include <algorithm>
#include <cmath>

#include "core/algemeen.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "texts/localizer.h"

std::optional<std::pair<Raster2D, double>> RasterUitKnopen(const Model& m) {
  if (m.AantalKnopen <= 1) return std::nullopt;
  // 1. The extreme node coordinates.
  double minX = 1e35, minY = 1e35, maxX = -1e35, maxY = -1e35;
  for (int n = 0; n < m.AantalKnopen && n < static_cast<int>(m.KnoopCoordinaten.size()); ++n) {
    const auto& k = m.KnoopCoordinaten[n];
    if (k.size() < 2) continue;
    minX = std::min(minX, k[0]), maxX = std::max(maxX, k[0]);
    minY = std::min(minY, k[1]), maxY = std::max(maxY, k[1]);
  }
  if (minX > maxX) return std::nullopt;
  // 2. The factor 1.15 applies to the value: a positive minimum moves up, a negative one out.
  const double minY0 = minY, maxY0 = maxY;
  // The order matters when an extreme is zero: minX is set from the unscaled maxX, then maxX from
  // the minX just scaled. X from 0 to 10 becomes -1 to 11.5, and X from -10 to 0 becomes -11.5 to
  // 1.15.
  minX = minX != 0 ? minX * 1.15 : -0.1 * std::abs(maxX);
  maxX = maxX != 0 ? maxX * 1.15 : 0.1 * std::abs(minX);
  // 3. A flat X range takes the (unscaled) Y range.
  if (minX == maxX) minX = minY0, maxX = maxY0;
  // 4. The same for Y.
  minY = minY != 0 ? minY * 1.15 : -0.1 * std::abs(maxY);
  maxY = maxY != 0 ? maxY * 1.15 : 0.1 * std::abs(minY);
  if (minY == maxY) minY = minX, maxY = maxX;
  // 5. Steps and snap size.
  Raster2D r{minX, maxX, minY, maxY, std::abs(maxX - minX) / 20, std::abs(maxY - minY) / 20};
  // Ranges of 20 and 10 give steps of 1 and 0.5, hence a snap size of 0.1.
  return std::pair{r, (r.StapX + r.StapY) / 15};
}

std::string ControleerRaster(const Raster2D& r, double snap, const std::array<std::string, 7>& labels,
                             int taalOffset) {
  const std::array<double, 7> w{r.MinX, r.MaxX, r.MinY, r.MaxY, r.StapX, r.StapY, snap};
  for (int i = 0; i < 7; ++i) {
    if (!std::isfinite(w[i]))
      return labels[i] + EigenTekst(taalOffset, " is geen getal.", " is not a number.", " ist keine Zahl.");
    // A step or snap size of 0 or less would never end the lattice or snap to anything.
    if (i >= 4 && !(w[i] > 0)) return labels[i] + TResourceLocalizer::Tekst(taalOffset, 656);
  }
  return {};
}

int KnoopOnderAanwijzer(const std::vector<Punt>& posities, int x, int y, int breedte, int hoogte) {
  if (x < 0 || y < 0) return 0;
  for (int n = 1; n < static_cast<int>(posities.size()); ++n) {
    // A node outside the image is picked at the edge it is clamped to. The inner max keeps the
    // upper bound from falling below 0, which std::clamp does not allow.
    const int px = std::clamp(posities[n].x, 0, std::max(0, breedte));
    const int py = std::clamp(posities[n].y, 0, std::max(0, hoogte));
    const double d = std::hypot(px - x, py - y);
    // Rounding first makes a distance just under 4.5 pixels still a hit.
    if (std::lround(d) <= 4) return n;
  }
  return 0;
}

std::string CoordinaatPaar(double x, double y, bool emacht) {
  const auto f = [emacht](double v) { return emacht ? FormatFloat(Formaat00E00, v) : StrFixed(v, 8, 3); };
  return "(" + f(x) + "," + f(y) + ")";
}

std::string LengteEenheid(const std::array<unsigned char, 2>& e) {
  if (e[0] == 1) {
    if (e[1] == 1 || e[1] == 3) return " [m]";
    if (e[1] == 2 || e[1] == 4) return " [mm]";
  } else {
    if (e[1] == 1 || e[1] == 4) return " [in]";
    if (e[1] == 2 || e[1] == 5) return " [ft]";
  }
  return {};
}
