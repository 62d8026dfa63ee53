/*
 * Fits a 2D model to a drawing surface and maps points between model and pixel coordinates. The
 * state sits in the PlotToestand2D that the caller passes along: the surface size and the top and
 * bottom margins must be set first, then BepaalSchaal2D refreshes the extents when asked, applies
 * a pending rubber band and derives the scales and the model area. The two mapping functions at
 * the end read the outcome of that fit, so a change of surface or extents needs a new fit before
 * they are used.
 */
#include "draw2d/plotcoordinaten.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"

int RondPixel(double v) {
  if (!(v == v)) return 0;  // NaN
  // Converting a double outside the int range is undefined in C++, so the value is limited before
  // the cast. With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  v = std::clamp(v, -1e9, 1e9);
  return static_cast<int>(std::nearbyint(v));
}

void KiesTekenGebied(PlotToestand2D& p, int breedte, int hoogte) {
  p.BeeldBreedte = breedte;
  p.BeeldHoogte = hoogte;
  p.PrinterMargeX = 0;
  p.PrinterMargeY = 0;
}

void PrinterTekenGebied(PlotToestand2D& p, int breedte, int hoogte, bool liggend) {
  p.BeeldBreedte = RondPixel((liggend ? 0.85 : 0.8) * breedte);
  p.BeeldHoogte = RondPixel((liggend ? 0.8 : 0.4) * hoogte);
  p.PrinterMargeX = RondPixel(0.1 * breedte);
  p.PrinterMargeY = RondPixel(0.1 * hoogte);
}

namespace {

void Verbreed(PlotToestand2D& p, double x, double y) {
  p.WereldMinX = std::min(p.WereldMinX, x);
  p.WereldMaxX = std::max(p.WereldMaxX, x);
  p.WereldMinY = std::min(p.WereldMinY, y);
  p.WereldMaxY = std::max(p.WereldMaxY, y);
}

double CoordinaatPlotcoordinaten(const Model& m, int knoop, int as) {
  // Nodes count from 1 and the table from 0. A node without a row, or a row too short for the
  // axis, counts as coordinate 0.
  if (knoop < 1 || knoop > static_cast<int>(m.KnoopCoordinaten.size())) return 0;
  const auto& r = m.KnoopCoordinaten[knoop - 1];
  return as < static_cast<int>(r.size()) ? r[as] : 0;
}

double ExcentrischeVerschuiving(const Model& m, int staaf, int k) {
  if (staaf < 1 || staaf > static_cast<int>(m.Excentriciteiten.size())) return 0;
  const auto& r = m.Excentriciteiten[staaf - 1];
  return k < static_cast<int>(r.size()) ? r[k] : 0;
}

}  // namespace

void BepaalExtenten2D(const Model& m, PlotToestand2D& p, const SchaalKeuze& k) {
  // 1. Empty extents.
  p.WereldMaxX = p.WereldMaxY = -1e35;
  // Minimum above maximum marks extents that hold no point yet: the first call of Verbreed then
  // sets both ends, and the test after the bars recognises an empty model by it.
  p.WereldMinX = p.WereldMinY = 1e35;
  // 2. Every node.
  for (int n = 1; n <= m.AantalKnopen; ++n) Verbreed(p, CoordinaatPlotcoordinaten(m, n, 0), CoordinaatPlotcoordinaten(m, n, 1));
  // 3. Every bar end, with its eccentricities.
  const bool exc = Excentriciteiten2DAanwezig(m);
  for (int b = 1; b <= std::min<int>(m.AantalStaven, m.StaafKnopen.size()); ++b) {
    const auto [i, j] = m.StaafKnopen[b - 1];
    // A bar with an unset or unknown node is passed over; its coordinates would read as 0 and pull
    // the extents towards the origin.
    if (i == 0 || j == 0 || i > m.AantalKnopen || j > m.AantalKnopen) continue;
    const double dxi = exc ? ExcentrischeVerschuiving(m, b, 0) : 0, dyi = exc ? ExcentrischeVerschuiving(m, b, 1) : 0;
    const double dxj = exc ? ExcentrischeVerschuiving(m, b, 2) : 0, dyj = exc ? ExcentrischeVerschuiving(m, b, 3) : 0;
    Verbreed(p, CoordinaatPlotcoordinaten(m, i, 0) + dxi, CoordinaatPlotcoordinaten(m, i, 1) + dyi);
    Verbreed(p, CoordinaatPlotcoordinaten(m, j, 0) + dxj, CoordinaatPlotcoordinaten(m, j, 1) + dyj);
  }
  // An empty model has no extents at all: it is drawn as one point at the origin.
  if (p.WereldMinX > p.WereldMaxX) p.WereldMinX = p.WereldMaxX = p.WereldMinY = p.WereldMaxY = 0;
  // 4. One point at the origin.
  if (p.WereldMinX == 0 && p.WereldMaxX == 0 && p.WereldMinY == 0 && p.WereldMaxY == 0)
    p.WereldMaxX = p.WereldMaxY = 0.01;
  // 5. The lattice when it is shown.
  if (k.Raster) {
    Verbreed(p, k.RasterMinX, k.RasterMinY);
    Verbreed(p, k.RasterMaxX, k.RasterMaxY);
  }
  // 6. Degenerate extents: a band of half the other span, or from 0.
  if (std::abs(p.WereldMaxY - p.WereldMinY) < 1e-5) {
    // A beam from (0, 0) to (10, 0) has no height and gets Y from −5 to 5; the same beam at Y = 3
    // gets 0 to 3.
    const double span = std::abs(p.WereldMaxX - p.WereldMinX);
    if (std::abs(p.WereldMaxY) < 1e-5) {
      p.WereldMaxY = 0.5 * span;
      p.WereldMinY = -0.5 * span;
    } else {
      p.WereldMinY = 0;
    }
  }
  if (std::abs(p.WereldMaxX - p.WereldMinX) < 1e-5) {
    const double span = std::abs(p.WereldMaxY - p.WereldMinY);
    if (std::abs(p.WereldMaxX) < 1e-5) {
      p.WereldMaxX = 0.5 * span;
      p.WereldMinX = -0.5 * span;
    } else {
      p.WereldMinX = 0;
    }
  }
  // 7. The side margins.
  p.MargeZijkant = RondPixel(0.1 * p.BeeldBreedte);
}

void ZoomRechthoek2D(PlotToestand2D& p, const Rechthoek& r) {
  const double breed = p.BeeldBreedte - 2.0 * p.MargeZijkant;
  const double hoog = p.BeeldHoogte - p.MargeBoven - p.MargeOnder;
  if (!(breed > 0) || !(hoog > 0)) return;
  const double fx1 = (r.Left - p.MargeZijkant) / breed, fx2 = (r.Right - p.MargeZijkant) / breed;
  const double fy1 = (r.Top - p.MargeBoven) / hoog, fy2 = (r.Bottom - p.MargeBoven) / hoog;
  // At the first zoom after a refit the extents themselves are the base. Clearing the flag keeps
  // the next BepaalSchaal2D from replacing the zoomed extents by those of the model.
  if (p.PlotHerschalen) {
    p.ZoomBasisMinX = p.WereldMinX, p.ZoomBasisMaxX = p.WereldMaxX;
    p.ZoomBasisMinY = p.WereldMinY, p.ZoomBasisMaxY = p.WereldMaxY;
    p.PlotHerschalen = false;
  }
  // The model area shows span / SchaalCorrectie in the direction whose scale was reduced,
  // so a fraction of the area is that fraction of the larger span, from the extents' start.
  const double cx = p.SchaalCorrectieX > 0 ? p.SchaalCorrectieX : 1;
  // With a span of 10 and a correction of 0.5 the area shows 20 model units, so a band edge at a
  // quarter of the area lies 5 units from the start.
  const double cy = p.SchaalCorrectieY > 0 ? p.SchaalCorrectieY : 1;
  const double sx = (p.ZoomBasisMaxX - p.ZoomBasisMinX) / cx, sy = (p.ZoomBasisMaxY - p.ZoomBasisMinY) / cy;
  p.WereldMinX = p.ZoomBasisMinX + sx * fx1;
  p.WereldMaxX = p.ZoomBasisMinX + sx * fx2;
  p.WereldMinY = p.ZoomBasisMinY + sy * fy1;
  p.WereldMaxY = p.ZoomBasisMinY + sy * fy2;
  p.ZoomBasisMinX = p.WereldMinX, p.ZoomBasisMaxX = p.WereldMaxX;
  p.ZoomBasisMinY = p.WereldMinY, p.ZoomBasisMaxY = p.WereldMaxY;
}

void BepaalSchaal2D(const Model& m, PlotToestand2D& p, const SchaalKeuze& k) {
  if (p.PlotHerschalen) BepaalExtenten2D(m, p, k);
  // 1. A pending rubber band.
  if (k.NieuweZoom) ZoomRechthoek2D(p, *k.NieuweZoom);
  // 2.-3. The scales that fill the model area.
  p.VorigeSchaalX = p.SchaalX;
  // Kept before the scales are overwritten, since step 4 compares the new fit with the old one.
  p.VorigeSchaalY = p.SchaalY;
  const double spanX = p.WereldMaxX - p.WereldMinX, spanY = p.WereldMaxY - p.WereldMinY;
  p.SchaalX = spanX == 0 ? 1.0 : (p.BeeldBreedte - 2.0 * p.MargeZijkant) / spanX;
  p.SchaalY = spanY == 0 ? 1.0 : (p.BeeldHoogte - p.MargeBoven - p.MargeOnder) / spanY;
  // 4. The result plots scale their diagrams with a zoomed fit.
  if (k.ResultaatVenster && k.NieuweZoom && p.VorigeSchaalX + p.VorigeSchaalY != 0)
    p.ZoomSchaalFactor = (p.SchaalX + p.SchaalY) / (p.VorigeSchaalX + p.VorigeSchaalY);
  // 5. Equal scales unless the plot fills the window.
  if (k.Beeldvullend) {
    p.SchaalCorrectieX = p.SchaalCorrectieY = 1;
  } else if (p.SchaalY > p.SchaalX) {
    p.SchaalCorrectieX = 1;
    // Scales of 40 and 100 give a correction of 0.4 and 40 for both; the ratio has to be taken
    // before SchaalY is overwritten.
    p.SchaalCorrectieY = p.SchaalX / p.SchaalY;
    p.SchaalY = p.SchaalX;
  } else if (p.SchaalX > p.SchaalY) {
    p.SchaalCorrectieY = 1;
    p.SchaalCorrectieX = p.SchaalY / p.SchaalX;
    p.SchaalX = p.SchaalY;
  }
  // 6. The model area.
  p.TekenGebiedLinks = p.MargeZijkant;
  p.TekenGebiedRechts = p.BeeldBreedte - p.MargeZijkant + 1;
  p.TekenGebiedBoven = p.MargeBoven;
  p.TekenGebiedOnder = p.BeeldHoogte - p.MargeOnder + 1;
}

Punt WereldNaarScherm(const PlotToestand2D& p, double X, double Y) {
  return {RondPixel((X - p.WereldMinX) * p.SchaalX), RondPixel((Y - p.WereldMinY) * p.SchaalY)};
}

std::optional<std::array<double, 2>> SchermNaarWereld(const PlotToestand2D& p, int x, int y) {
  if (p.SchaalX == 0 || p.SchaalY == 0) return std::nullopt;
  return std::array<double, 2>{(x - p.TekenGebiedLinks) / p.SchaalX + p.WereldMinX,
                               (y - p.TekenGebiedBoven) / p.SchaalY + p.WereldMinY};
}

double SnapWaarde(double v, double snap) {
  // The negated test also catches a snap size that is NaN.
  if (!(snap > 0)) return v;
  return std::nearbyint(v / snap) * snap;
}
