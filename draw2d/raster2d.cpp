#include "draw2d/raster2d.h"

#include <vector>

#include "model/model.h"

Raster2D RasterVan(const Model& m) {
  return {m.MinXCoordRaster, m.MaxXCoordRaster, m.MinYCoordRaster, m.MaxYCoordRaster, m.StepXRaster, m.StepYRaster};
}

void TekenRaster(const Model& m, Tekenaar2D& t, const Raster2D& r) {
  // 1. Clear brush; the model area with clipping.
  t.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  t.ModelGebied(true);
  // 2. A step that would never end the walk is drawn as 1.0.
  const double sx = r.StapX > 0 ? r.StapX : 1.0, sy = r.StapY > 0 ? r.StapY : 1.0;
  // A lattice of more points than any screen can show is not drawn point by point.
  if ((r.MaxX - r.MinX) / sx > 2000 || (r.MaxY - r.MinY) / sy > 2000) return;
  std::vector<double> ys;
  for (double Y = r.MinY; Y <= r.MaxY; Y += sy) ys.push_back(Y);
  const auto opKnoop = [&](double X, double Y) {
    for (int n = 0; n < m.AantalKnopen && n < static_cast<int>(m.KnoopCoordinaten.size()); ++n) {
      const auto& k = m.KnoopCoordinaten[n];
      if (k.size() >= 2 && k[0] == X && k[1] == Y) return true;
    }
    return false;
  };
  // 3. Column by column: the points and the vertical lines, then the horizontal lines.
  for (double X = r.MinX; X <= r.MaxX; X += sx) {
    for (const double Y : ys) {
      if (opKnoop(X, Y)) {
        t.ZetPen(kleuren::Blauw);
        t.TekenVierkantWereld(kleuren::Blauw, 3, X, Y);
      } else {
        t.ZetPen(kleuren::Grijs);
        t.TekenVierkantWereld(kleuren::Grijs, 2, X, Y);
      }
      if (Y + sy <= r.MaxY) {
        t.ZetPen(kleuren::Zilver);
        t.TekenLijnWereld(X, Y, X, Y + sy);
      }
    }
    t.ZetPen(kleuren::Zilver);
    for (const double Y : ys)
      if (X + sx <= r.MaxX) t.TekenLijnWereld(X, Y, X + sx, Y);
  }
  t.ModelGebied(false);
}
