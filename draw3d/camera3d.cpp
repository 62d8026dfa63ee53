/*
 * Turns model coordinates into pixels through one `Camera3D` that the steps fill in turn.
 * `Kijkvenster3D` sets the viewport and default up vector, `ModelGrenzen3D` gives the box,
 * `BepaalKijkpunt` stores it and places the view point, and `BepaalOogpunt` derives the eye and
 * angle from both. `BepaalCameraAssen` then builds the basis, which `PasOoghoekAan3D` needs before
 * it can fit the angle. Points go through `TransformeerPunt3D`, `KnipSegment3D` and `Projecteer`.
 * The order matters, because each camera step reads fields written by earlier ones. Bar geometry
 * and the eye rotation stand apart from this chain.
 */
#include "draw3d/camera3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/model.h"

double VectorLengte(const Vector3& a) {
  const double s = a.x * a.x + a.y * a.y + a.z * a.z;
  return s >= 0 ? std::sqrt(s) : 0.0;
}

Vector3 VectorVerschil(const Vector3& a, const Vector3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector3 Kruisproduct(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - b.y * a.z, a.z * b.x - b.z * a.x, b.y * a.x - a.y * b.x};
}

void VectorDelen(const Vector3& a, double s, Vector3& r) {
  // The braces build the whole result before it is assigned, so `r` may be the same object as `a`.
  if (s != 0) r = {a.x / s, a.y / s, a.z / s};
}

double Inproduct(const Vector3& a, const Vector3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

void Grenzen3D::Neem(const Vector3& p) {
  XMin = std::min(XMin, p.x), XMax = std::max(XMax, p.x);
  YMin = std::min(YMin, p.y), YMax = std::max(YMax, p.y);
  ZMin = std::min(ZMin, p.z), ZMax = std::max(ZMax, p.z);
}

double Grenzen3D::Diagonaal() const {
  if (Leeg()) return 0;
  return VectorLengte({XMax - XMin, YMax - YMin, ZMax - ZMin});
}

int RondPixel3D(double x) {
  // NaN passes through `clamp` unchanged and has no defined conversion to int, so it is caught
  // first; the clamp then keeps the value within int range. Halves go to even: 2.5 gives 2, 3.5
  // gives 4.
  if (!(x == x)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(x, -1e9, 1e9)));
}

namespace {

// The division count of one lattice axis: |round((max − min) / step)|, at most 10 000.
int RasterAantal(double min, double max, double stap) {
  if (!(stap != 0) || !std::isfinite(stap)) return 1;
  // The range need not be a multiple of the step: 0 to 10 with step 3 gives 3.33, so 3 divisions,
  // and the last lattice line lies at 9.
  const double n = std::fabs(std::nearbyint((max - min) / stap));
  if (!std::isfinite(n)) return 1;
  return static_cast<int>(std::min(n, 10000.0));
}

}  // namespace

std::vector<Vector3> RasterPunten3D(const VlakKeuze3D& v, std::array<int, 3>& rasterLijnen) {
  // 1. The two in-plane axes (0 X, 1 Y, 2 Z) and the fixed coordinate.
  int a1 = 0, a2 = 1;
  double vast = v.CoordinaatKeuzeZ_as;
  if (v.Vlakkeuze == 2) a1 = 0, a2 = 2, vast = v.CoordinaatKeuzeY_as;
  if (v.Vlakkeuze == 3) a1 = 1, a2 = 2, vast = v.CoordinaatKeuzeX_as;
  const double mins[3] = {v.MinXCoordRaster, v.MinYCoordRaster, v.MinZCoordRaster};
  const double maxs[3] = {v.MaxXCoordRaster, v.MaxYCoordRaster, v.MaxZCoordRaster};
  const double staps[3] = {v.StapXRaster, v.StapYRaster, v.StapZRaster};
  // 2. The counts follow the lattice window.
  rasterLijnen[a1] = RasterAantal(mins[a1], maxs[a1], staps[a1]);
  rasterLijnen[a2] = RasterAantal(mins[a2], maxs[a2], staps[a2]);
  const int c1 = rasterLijnen[a1], c2 = rasterLijnen[a2];
  // 3. The first axis runs outer, the second inner, by repeated addition of the steps.
  std::vector<Vector3> punten(1);
  // One more line than divisions on each axis, plus the unused entry 0: counts 2 and 3 give 3 × 4
  // + 1 = 13 entries.
  punten.reserve(static_cast<std::size_t>(c1 + 1) * (c2 + 1) + 1);
  double p = mins[a1];
  // The integer count ends the loop, not the coordinate, so rounding in the repeated additions
  // cannot add or drop a lattice line.
  for (int i = 0; i <= c1; ++i, p += staps[a1]) {
    double q = mins[a2];
    for (int k = 0; k <= c2; ++k, q += staps[a2]) {
      double xyz[3] = {vast, vast, vast};
      xyz[a1] = p, xyz[a2] = q;
      punten.push_back({xyz[0], xyz[1], xyz[2]});
    }
  }
  return punten;
}

void Kijkvenster3D(Camera3D& c, int breedte, int hoogte, int margeX, int margeY, bool zNormaal) {
  // 1. The viewport below the title band (the top 10 % of the surface).
  c.VensterLinks = margeX + 1;
  c.VensterBoven = RondPixel3D(0.1 * hoogte) + margeY;
  c.VensterRechts = breedte - 1 + margeX;
  c.VensterOnder = hoogte - 1 + margeY;
  // 2. The mapping of −1..1 onto it; screen y grows downwards.
  c.VensterSchaalX = (c.VensterRechts - c.VensterLinks) / 2.0;
  c.VensterMiddenX = c.VensterLinks + c.VensterSchaalX;
  c.VensterSchaalY = (c.VensterBoven - c.VensterOnder) / 2.0;
  c.VensterMiddenY = c.VensterOnder + c.VensterSchaalY;
  // 3. The default up vector.
  if (!c.Wijziging[6]) c.Draaiingsvector.x = 0;
  if (!c.Wijziging[7]) c.Draaiingsvector.y = 0;
  if (!c.Wijziging[8]) c.Draaiingsvector.z = zNormaal ? 1 : -1;
}

void ZoomKijkvenster3D(Camera3D& c, double zoom, int schuifX, int schuifY) {
  // The negated test also turns a NaN zoom into 1. The scales are multiplied in place, so this
  // must follow a fresh `Kijkvenster3D`; a second call would compound the zoom.
  if (!(zoom > 0)) zoom = 1;
  c.VensterSchaalX *= zoom;
  c.VensterSchaalY *= zoom;
  // The distance from the left edge grows, not the edge itself. With left 1, middle 400 and scale
  // 399, zoom 2 gives middle 799 and scale 798, so view x = −1 still falls on pixel 1 before
  // scrolling.
  c.VensterMiddenX = c.VensterLinks + zoom * (c.VensterMiddenX - c.VensterLinks) - schuifX;
  c.VensterMiddenY = c.VensterBoven + zoom * (c.VensterMiddenY - c.VensterBoven) - schuifY;
}

void ZoomBeeldGrootte3D(int breedte, int hoogte, double zoom, int& beeldBreedte, int& beeldHoogte) {
  Camera3D c;
  Kijkvenster3D(c, breedte, hoogte, 0, 0, true);
  // Only the growth of the model area is added, so the title band counts once: 800 × 600 at zoom 2
  // becomes 1598 × 1139. A zoom below 1 does not shrink the picture.
  const double extra = std::max(0.0, zoom - 1);
  beeldBreedte = breedte + RondPixel3D(extra * (c.VensterRechts - c.VensterLinks));
  beeldHoogte = hoogte + RondPixel3D(extra * (c.VensterOnder - c.VensterBoven));
}

Punt SchermPunt(const Camera3D& c, double X, double Y) {
  return {RondPixel3D(c.VensterSchaalX * X + c.VensterMiddenX), RondPixel3D(c.VensterSchaalY * Y + c.VensterMiddenY)};
}

Grenzen3D ModelGrenzen3D(const std::vector<Vector3>& knopen, const VlakKeuze3D& vlak,
                         const std::vector<Vector3>& raster, bool perAs, bool staafInvoer) {
  Grenzen3D g;
  // 1. The lattice of a chosen plane.
  if (vlak.TweeDimVlak) {
    // Entry 0 is a placeholder at the origin; taking it in would stretch the box to (0, 0, 0).
    for (std::size_t i = 1; i < raster.size(); ++i)
      g.Neem(raster[i]);
    if (vlak.Vlakkeuze == 1) {
      g.ZMin = std::min(g.ZMin, vlak.CoordinaatKeuzeZ_as), g.ZMax = std::max(g.ZMax, vlak.CoordinaatKeuzeZ_as);
      // A lattice in the plane z = 2 gives a Z range of 2 to 3, so the box has depth even before
      // any node is taken in.
      if (g.ZMax == g.ZMin) g.ZMax = g.ZMin + 1;
    } else if (vlak.Vlakkeuze == 3) {
      g.XMin = std::min(g.XMin, vlak.CoordinaatKeuzeX_as), g.XMax = std::max(g.XMax, vlak.CoordinaatKeuzeX_as);
      if (g.XMax == g.XMin) g.XMax = g.XMin + 1;
    } else if (vlak.Vlakkeuze == 2) {
      g.YMin = g.YMax = 0;
    }
  }
  // 2. Every node (entry 0 unused).
  for (std::size_t i = 1; i < knopen.size(); ++i)
    g.Neem(knopen[i]);
  if (g.Leeg()) g = Grenzen3D{0, 0, 0, 0, 0, 0};
  // 3. A cube unless the axes keep their own ranges.
  if (!perAs && !staafInvoer) {
    // One range for the three axes: X 0..6, Y 0..0 and Z 0..3 become 0..6 on each, so the box
    // centre has three equal coordinates.
    const double lo = std::min({1e32, g.XMin, g.YMin, g.ZMin});
    const double hi = std::max({-1e32, g.XMax, g.YMax, g.ZMax});
    g = Grenzen3D{lo, hi, lo, hi, lo, hi};
  }
  return g;
}

void BepaalKijkpunt(Camera3D& c, const Grenzen3D& box, bool geheleScherm, bool staafInvoer) {
  // Stored here because `BepaalOogpunt` takes its distance from this box, and its angle from the
  // view point set below.
  c.ModelGrenzen = box;
  const Vector3 m = box.Midden();
  if (geheleScherm || staafInvoer) {
    if (!c.Wijziging[0]) c.Kijkpunt.x = m.x;
    if (!c.Wijziging[1]) c.Kijkpunt.y = m.y;
    if (!c.Wijziging[2]) c.Kijkpunt.z = m.z;
  } else if (!c.IetsGewijzigd) {
    const double g = (m.x + m.y + m.z) / 3;
    c.Kijkpunt = {g, g, g};
  }
}

void BepaalOogpunt(Camera3D& c, bool geheleScherm, bool staafInvoer) {
  // 1. The eye X from the box diagonal.
  double L = 1;
  if (!c.Wijziging[3]) {
    L = c.ModelGrenzen.Diagonaal();
    c.ModelMidden = c.ModelGrenzen.Midden();
    // The eye distance scales with the model: a diagonal of 10 gives X = 500, and below it Y = 400
    // and Z = 600. The cap keeps an extreme box from giving unusable coordinates, and small values
    // stay unrounded so they cannot become 0.
    double x = 50 * L;
    if (std::fabs(x) > 1e10) x = std::copysign(1e10, x);
    if (x > 1) x = std::nearbyint(x);
    c.Oogpunt.x = x;
  }
  // 2. Y and Z in proportion.
  if (!c.Wijziging[4]) c.Oogpunt.y = 0.8 * c.Oogpunt.x;
  if (!c.Wijziging[5]) c.Oogpunt.z = 1.2 * c.Oogpunt.x;
  // 3. Along the space diagonal in the default view.
  if (!geheleScherm && !c.IetsGewijzigd && !staafInvoer) {
    // The factors 1, 0.8 and 1.2 average to 1, so with automatic Y and Z the mean equals X: (500,
    // 400, 600) becomes (500, 500, 500).
    const double g = (c.Oogpunt.x + c.Oogpunt.y + c.Oogpunt.z) / 3;
    c.Oogpunt = {g, g, g};
  }
  // 4. A fixed eye angle stays once an automatic angle exists.
  if (c.Wijziging[9] && c.BerekendeOoghoek != 0) return;
  // 5. The angle under which the box diagonal is seen.
  double D = VectorLengte(VectorVerschil(c.Oogpunt, c.Kijkpunt));
  if (D == 0) D = 1;
  c.Ooghoek = std::atan(L / D);
  c.BerekendeOoghoek = c.Ooghoek;
}

void BepaalCameraAssen(Camera3D& c) {
  // 1-2. The perspective factor cot(angle / 2).
  if (!(std::fabs(c.Ooghoek) >= 1e-10)) c.Ooghoek = 0.087;
  c.PerspectiefFactor = std::cos(c.Ooghoek / 2) / std::sin(c.Ooghoek / 2);
  // 3. The basis; a zero length keeps the previous axis.
  const Vector3 d = VectorVerschil(c.Kijkpunt, c.Oogpunt);
  VectorDelen(d, VectorLengte(d), c.CameraW);
  const Vector3 u = Kruisproduct(d, c.Draaiingsvector);
  VectorDelen(u, VectorLengte(u), c.CameraU);
  const Vector3 v = Kruisproduct(c.CameraU, c.CameraW);
  VectorDelen(v, VectorLengte(v), c.CameraV);
  // 4. The translation.
  c.tu = -Inproduct(c.CameraU, c.Oogpunt);
  c.tv = -Inproduct(c.CameraV, c.Oogpunt);
  c.tw = -Inproduct(c.CameraW, c.Oogpunt);
}

void PasOoghoekAan3D(Camera3D& c, const std::vector<Vector3>& punten, double vulling) {
  // Measures with the current axes and perspective factor, so `BepaalCameraAssen` must have run
  // for this eye and view point.
  if (c.Wijziging[9] || !(vulling > 0)) return;
  // The largest projected offset from the view's centre, in view units (±1 = the edge).
  double grootste = 0;
  for (const Vector3& p : punten) {
    const AanzichtPunt a = TransformeerPunt3D(c, p);
    // Dividing by a zero or negative depth would give a meaningless or mirrored offset, so points
    // beside or behind the eye do not count.
    if (!(a.z > 0)) continue;
    grootste = std::max({grootste, std::fabs(a.x / a.z), std::fabs(a.y / a.z)});
  }
  // Points lying exactly on the viewing axis give 0, which cannot be scaled up to a margin.
  if (!(grootste > 0) || !std::isfinite(grootste)) return;
  // The projection is linear in the perspective factor cot(angle / 2).
  c.PerspectiefFactor *= vulling / grootste;
  // The inverse of factor = cot(angle / 2), so a later `BepaalCameraAssen` finds the same factor
  // again. A largest offset of 0.5 with `vulling` 0.85 multiplies the factor by 1.7.
  c.Ooghoek = 2 * std::atan(1 / c.PerspectiefFactor);
  c.BerekendeOoghoek = c.Ooghoek;
}

AanzichtPunt TransformeerPunt3D(const Camera3D& c, const Vector3& p) {
  // Only x and y carry the perspective factor. The viewport edges therefore lie at x = ±z and y =
  // ±z, which is what `ClipCode` tests.
  return {(Inproduct(p, c.CameraU) + c.tu) * c.PerspectiefFactor,
          (Inproduct(p, c.CameraV) + c.tv) * c.PerspectiefFactor, Inproduct(p, c.CameraW) + c.tw};
}

unsigned ClipCode(double xv, double yv, double zv) {
  // Bits add up in the corners. A point behind the eye gets at least one bit on each axis, since a
  // negative z lets no x satisfy z ≥ |x|: (0, 0, −1) gives 15.
  unsigned code = 0;
  if (xv < -zv) code |= 1;
  if (xv > zv) code |= 2;
  if (yv < -zv) code |= 4;
  if (yv > zv) code |= 8;
  return code;
}

bool KnipSegment3D(AanzichtPunt& a, AanzichtPunt& b) {
  unsigned c1 = ClipCode(a.x, a.y, a.z), c2 = ClipCode(b.x, b.y, b.z);
  // Each cut puts an end on one plane (at most four per end); the bound guards against a
  // point that rounding keeps a hair outside.
  for (int ronde = 0; ronde < 8; ++ronde) {
    if (c1 == 0 && c2 == 0) return true;
    // Both ends lie beyond the same plane, and so does everything between them.
    if ((c1 & c2) != 0) return false;
    const bool eerste = c1 != 0;
    const unsigned code = eerste ? c1 : c2;
    const double x1 = a.x, y1 = a.y, z1 = a.z, x2 = b.x, y2 = b.y, z2 = b.z, d = z2 - z1;
    double noemer = 0;
    // The denominator comes from solving x = −z, or its counterpart for the other planes, along
    // the segment for the parameter t.
    if (code & 1)
      noemer = (x1 - x2) - d;
    else if (code & 2)
      noemer = (x2 - x1) - d;
    else if (code & 4)
      noemer = (y1 - y2) - d;
    else
      noemer = (y2 - y1) - d;
    if (noemer == 0 || !std::isfinite(noemer)) return false;  // runs along the plane
    AanzichtPunt p;
    if (code & 1) {
      // From (−3, 0, 1) to (0, 0, 1): the denominator is −3, t = (1 − 3) / −3 = 2/3, and the cut
      // is (−1, 0, 1). The coordinate across the plane is copied from z, not interpolated, so the
      // new end lies exactly on the plane and loses that bit.
      const double t = (z1 + x1) / noemer;
      p.z = z1 + d * t, p.x = -p.z, p.y = y1 + (y2 - y1) * t;
    } else if (code & 2) {
      const double t = (z1 - x1) / noemer;
      p.z = z1 + d * t, p.x = p.z, p.y = y1 + (y2 - y1) * t;
    } else if (code & 4) {
      const double t = (z1 + y1) / noemer;
      p.z = z1 + d * t, p.x = x1 + (x2 - x1) * t, p.y = -p.z;
    } else {
      const double t = (z1 - y1) / noemer;
      p.z = z1 + d * t, p.x = x1 + (x2 - x1) * t, p.y = p.z;
    }
    // The new end may still be outside another plane, so its code is recomputed for the next
    // round.
    if (eerste)
      a = p, c1 = ClipCode(a.x, a.y, a.z);
    else
      b = p, c2 = ClipCode(b.x, b.y, b.z);
  }
  return c1 == 0 && c2 == 0;
}

Punt Projecteer(const Camera3D& c, const AanzichtPunt& p) {
  // A point inside the pyramid with depth 0 has x = y = 0, so the undivided branch puts it at the
  // view centre.
  return p.z != 0 ? SchermPunt(c, p.x / p.z, p.y / p.z) : SchermPunt(c, p.x, p.y);
}

std::array<std::array<double, 3>, 3> RichtingscosinusMatrix3D(double sa, double ca, double sz, double cz, double sb,
                                                              double cb) {
  return {{{ca * cz, sa * cz, -sz},
           {ca * sz * sb - sa * cb, sa * sz * sb + ca * cb, cz * sb},
           {ca * sz * cb + sa * sb, sa * sz * cb - ca * sb, cz * cb}}};
}

namespace {

Vector3 KnoopPunt(const Model& m, int knoop) {
  // `knoop` is 1-based and must lie within the table, which the caller checks; a coordinate absent
  // from a short row counts as 0.
  const auto& r = m.KnoopCoordinaten[static_cast<std::size_t>(knoop - 1)];
  return {r.size() > 0 ? r[0] : 0, r.size() > 1 ? r[1] : 0, r.size() > 2 ? r[2] : 0};
}

}  // namespace

PlotStaafGeometrie3D StaafGeometriePlot3D(const Model& m, int staaf, bool betaInGraden) {
  PlotStaafGeometrie3D g;
  // Every early return leaves `geldig` false, though later ones may already have filled the ends
  // and length, so callers must test it first.
  if (staaf < 0 || staaf >= m.AantalStaven || staaf >= static_cast<int>(m.StaafKnopen.size())) return g;
  const int ki = m.StaafKnopen[static_cast<std::size_t>(staaf)][0];
  const int kj = m.StaafKnopen[static_cast<std::size_t>(staaf)][1];
  const int n = std::min(m.AantalKnopen, static_cast<int>(m.KnoopCoordinaten.size()));
  if (ki < 1 || ki > n || kj < 1 || kj > n) return g;
  // 1. The ends, shifted by the eccentric connections.
  g.I = KnoopPunt(m, ki), g.J = KnoopPunt(m, kj);
  if (Excentriciteiten3DAanwezig(m) && staaf < static_cast<int>(m.Excentriciteiten.size())) {
    const auto& e = m.Excentriciteiten[static_cast<std::size_t>(staaf)];
    if (e.size() >= 6) {
      g.I.x += e[0], g.I.y += e[1], g.I.z += e[2];
      g.J.x += e[3], g.J.y += e[4], g.J.z += e[5];
    }
  }
  // 2-4. Length and direction.
  const double dx = g.J.x - g.I.x, dy = g.J.y - g.I.y;
  g.lengte = VectorLengte(VectorVerschil(g.J, g.I));
  // A bar leaning less than 1e-5 of its length in both X and Y counts as vertical. Its XY angle is
  // then fixed at 0 instead of following rounding noise, and `lxy` = 0 makes `cosZ` 0.
  const double h = g.lengte * 1e-5;
  double lxy = 0;
  if (std::fabs(dy) >= h || std::fabs(dx) >= h) {
    lxy = std::sqrt(dx * dx + dy * dy);
    // Coinciding ends make the tolerance 0 as well, so they come into this branch and would divide
    // by zero.
    if (lxy == 0) return g;
    g.sinXY = dy / lxy, g.cosXY = dx / lxy;
  } else {
    g.sinXY = 0, g.cosXY = 1;
  }
  // NaN coordinates also end here, because `VectorLengte` returns 0 for them.
  if (g.lengte == 0) return g;
  g.sinZ = (g.I.z - g.J.z) / g.lengte;
  g.cosZ = lxy / g.lengte;
  // 5. The section rotation.
  double beta = 0;
  if (staaf < static_cast<int>(m.StEig.SE.size()) && m.StEig.SE[static_cast<std::size_t>(staaf)].size() > 6)
    beta = m.StEig.SE[static_cast<std::size_t>(staaf)][6];
  if (betaInGraden) beta *= std::numbers::pi / 180;
  g.cosBeta = std::cos(beta), g.sinBeta = std::sin(beta);
  // 6. The direction-cosine matrix.
  g.R = RichtingscosinusMatrix3D(g.sinXY, g.cosXY, g.sinZ, g.cosZ, g.sinBeta, g.cosBeta);
  g.geldig = true;
  return g;
}

void OogRotatie::Start(double a, double b) {
  stap = std::numbers::pi / 30;
  hoek = (a == 0 && b == 0) ? 0 : std::atan2(b, a);
  // `atan2` gives −π..π; (0, −1) yields −π/2, which becomes 3π/2.
  if (hoek < 0) hoek += 2 * std::numbers::pi;
  straal = std::sqrt(a * a + b * b);
}

std::array<double, 2> OogRotatie::Volgende() {
  // Each position comes from the angle and the fixed radius, not from the previous position, so
  // the circle does not drift inward or outward. Sixty steps of π/30 make a full turn.
  hoek += stap;
  if (hoek > 2 * std::numbers::pi) hoek -= 2 * std::numbers::pi;
  return {straal * std::cos(hoek), straal * std::sin(hoek)};
}
