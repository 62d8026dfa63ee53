#include "sections/veelhoekdoorsnede.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// Area and first and second moments about the origin of one polygon, counter-clockwise
/// positive.
struct VhMomenten {
  double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;  // Sx = ∫y, Sy = ∫x, Ixx = ∫y², Iyy = ∫x²
};

VhMomenten VhVanVeelhoek(const Veelhoek& p) {
  VhMomenten m;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const VeelhoekPunt& a = p[i];
    const VeelhoekPunt& b = p[(i + 1) % n];
    const double k = a.x * b.y - b.x * a.y;
    m.A += k / 2;
    m.Sy += (a.x + b.x) * k / 6;
    m.Sx += (a.y + b.y) * k / 6;
    m.Iyy += (a.x * a.x + a.x * b.x + b.x * b.x) * k / 12;
    m.Ixx += (a.y * a.y + a.y * b.y + b.y * b.y) * k / 12;
    m.Ixy += (a.x * b.y + 2 * a.x * a.y + 2 * b.x * b.y + b.x * a.y) * k / 24;
  }
  if (m.A < 0) {  // clockwise: the same polygon counted positive
    m.A = -m.A, m.Sx = -m.Sx, m.Sy = -m.Sy, m.Ixx = -m.Ixx, m.Iyy = -m.Iyy, m.Ixy = -m.Ixy;
  }
  return m;
}

}  // namespace

VeelhoekFout BerekenVeelhoekDoorsnede(const Veelhoek& omtrek, const std::vector<Veelhoek>& gaten,
                                      VeelhoekUitkomst& uit) {
  if (omtrek.size() < 3) return VeelhoekFout::TeWeinigPunten;
  for (const Veelhoek& g : gaten)
    if (g.size() < 3) return VeelhoekFout::TeWeinigPunten;
  // 1. Moments about the origin: the outline less the holes.
  VhMomenten t = VhVanVeelhoek(omtrek);
  for (const Veelhoek& g : gaten) {
    const VhMomenten h = VhVanVeelhoek(g);
    t.A -= h.A, t.Sx -= h.Sx, t.Sy -= h.Sy, t.Ixx -= h.Ixx, t.Iyy -= h.Iyy, t.Ixy -= h.Ixy;
  }
  if (!(t.A > 0)) return VeelhoekFout::GeenOppervlak;
  VeelhoekUitkomst u;
  u.Oppervlak = t.A;
  // 2. The centroid and the central moments (parallel axes).
  u.xZwaartepunt = t.Sy / t.A;
  u.yZwaartepunt = t.Sx / t.A;
  u.Ixx = t.Ixx - t.A * u.yZwaartepunt * u.yZwaartepunt;
  u.Iyy = t.Iyy - t.A * u.xZwaartepunt * u.xZwaartepunt;
  u.Ixy = t.Ixy - t.A * u.xZwaartepunt * u.yZwaartepunt;
  // 3. Principal moments and the direction of the axis of I1.
  const double gem = (u.Ixx + u.Iyy) / 2, half = (u.Ixx - u.Iyy) / 2;
  const double straal = std::hypot(half, u.Ixy);
  u.I1 = gem + straal;
  u.I2 = gem - straal;
  const double alfa = straal > 0 ? 0.5 * std::atan2(-2 * u.Ixy, u.Ixx - u.Iyy) : 0.0;
  u.Hoek = alfa * 180 / std::numbers::pi;
  // 4. Extreme fibres: across the axis of I1 (direction (cos α, sin α)) the distance is
  //    v = −dx sin α + dy cos α; across the axis of I2 it is w = dx cos α + dy sin α.
  const double c = std::cos(alfa), s = std::sin(alfa);
  bool eerste = true;
  double vMax = 0, vMin = 0, wMax = 0, wMin = 0;
  for (const VeelhoekPunt& p : omtrek) {
    const double dx = p.x - u.xZwaartepunt, dy = p.y - u.yZwaartepunt;
    const double v = -dx * s + dy * c, w = dx * c + dy * s;
    if (eerste) {
      vMax = vMin = v, wMax = wMin = w, eerste = false;
    } else {
      vMax = std::max(vMax, v), vMin = std::min(vMin, v), wMax = std::max(wMax, w), wMin = std::min(wMin, w);
    }
  }
  u.e1Max = std::max(vMax, 0.0);
  u.e1Min = std::max(-vMin, 0.0);
  u.e2Max = std::max(wMax, 0.0);
  u.e2Min = std::max(-wMin, 0.0);
  auto deel = [](double I, double e) { return e > 0 ? I / e : 0.0; };
  u.W1Max = deel(u.I1, u.e1Max);
  u.W1Min = deel(u.I1, u.e1Min);
  u.W2Min = deel(u.I2, u.e2Min);
  u.W2Max = deel(u.I2, u.e2Max);
  uit = u;
  return VeelhoekFout::Geen;
}
