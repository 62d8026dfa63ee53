#include "solver3d/staafgeometrie3d.h"

#include <cmath>

LokaleAssen3D LokaleAssen3DUitRichting(Vec3 d, double beta, int staaf) {
  const double L = Norm(d);
  if (!(L > 0.0) || !std::isfinite(L)) throw StaafZonderLengte3D(staaf);
  const Vec3 x = (1.0 / L) * d;

  // Direction of the projection on the X-Y plane; a vertical member takes α = 0.
  double cosA = 1.0, sinA = 0.0;
  if (!(std::fabs(d.x) < 1e-5 * L && std::fabs(d.y) < 1e-5 * L)) {
    const double Lxy = std::hypot(d.x, d.y);
    cosA = d.x / Lxy;
    sinA = d.y / Lxy;
  }
  // y₀ horizontal and perpendicular to the projection; z₀ = x × y₀.
  Vec3 y0{-sinA, cosA, 0.0};
  // Exactly perpendicular to x also when the member is vertical only within the tolerance.
  y0 = y0 - Dot(y0, x) * x;
  y0 = (1.0 / Norm(y0)) * y0;
  const Vec3 z0 = Cross(x, y0);

  const double c = std::cos(beta), s = std::sin(beta);
  LokaleAssen3D a;
  a.x = x;
  a.y = c * y0 + s * z0;
  a.z = c * z0 - s * y0;
  return a;
}

StaafGeometrie3D BepaalStaafGeometrie3D(Vec3 knoopI, Vec3 knoopJ, double beta,
                                        Vec3 excentriciteitI, Vec3 excentriciteitJ,
                                        int staaf) {
  StaafGeometrie3D g;
  g.eindI = knoopI + excentriciteitI;
  g.eindJ = knoopJ + excentriciteitJ;
  const Vec3 d = g.eindJ - g.eindI;
  g.assen = LokaleAssen3DUitRichting(d, beta, staaf);
  g.L = Norm(d);
  return g;
}

Vec3 NaarGlobaal(const LokaleAssen3D& a, Vec3 v) {
  return v.x * a.x + v.y * a.y + v.z * a.z;
}

Vec3 NaarLokaal(const LokaleAssen3D& a, Vec3 v) {
  return {Dot(a.x, v), Dot(a.y, v), Dot(a.z, v)};
}

Mat3 RotatieMatrix3(const LokaleAssen3D& a) {
  return {{{a.x.x, a.x.y, a.x.z}, {a.y.x, a.y.y, a.y.z}, {a.z.x, a.z.y, a.z.z}}};
}

Mat12 RotatieMatrix12(const LokaleAssen3D& a) {
  Mat12 R{};
  const Vec3 rij[3] = {a.x, a.y, a.z};
  for (int blok = 0; blok < 4; ++blok)
    for (int i = 0; i < 3; ++i) {
      R[3 * blok + i][3 * blok + 0] = rij[i].x;
      R[3 * blok + i][3 * blok + 1] = rij[i].y;
      R[3 * blok + i][3 * blok + 2] = rij[i].z;
    }
  return R;
}
