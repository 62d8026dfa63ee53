#include "nonlinear/momentverloop2d.h"

#include <algorithm>
#include <cmath>

namespace {

/// Beyond x for a load at a: a > x, or a load at node J.
bool VoorbijInVerloop(double a, double x, double L) { return x < a || a == L; }

}  // namespace

double MomentVerloop2D::M(double x, bool ervoor) const {
  double M = MJ + (L - x) * VJ;
  for (const Punt& p : Punten)
    if (VoorbijInVerloop(p.a, x, L)) M += (p.a - x) * p.P;
  for (const Koppel& k : Koppels)
    if (VoorbijInVerloop(k.a, x, L) || (ervoor && k.a == x)) M += k.M;
  for (const Lijn& q : Lijnen) {
    const double l = q.x2 - q.x1;
    if (!(l > 0)) continue;
    if (x <= q.x1) {
      M += l * l * (q.t1 / 6 + q.t2 / 3) + (q.t1 + q.t2) / 2 * l * (q.x1 - x);
    } else if (x <= q.x2) {
      const double tx = q.t1 + (q.t2 - q.t1) * (x - q.x1) / l, r = q.x2 - x;
      M += r * r * (q.t2 / 3 + tx / 6);
    }
  }
  return M;
}

double MomentVerloop2D::V(double x) const {
  double V = VJ;
  for (const Punt& p : Punten)
    if (VoorbijInVerloop(p.a, x, L)) V += p.P;
  for (const Lijn& q : Lijnen) {
    const double l = q.x2 - q.x1;
    if (!(l > 0)) continue;
    if (x <= q.x1) {
      V += (q.t1 + q.t2) / 2 * l;
    } else if (x <= q.x2) {
      const double tx = q.t1 + (q.t2 - q.t1) * (x - q.x1) / l;
      V += (tx + q.t2) / 2 * (q.x2 - x);
    }
  }
  return V;
}

std::vector<double> MomentVerloop2D::PiekPlaatsen(double helling) const {
  if (!(L > 0)) return {};
  auto binnen = [&](double x) { return x > 0 && x < L; };
  std::vector<double> grenzen{0.0, L};
  for (const Punt& p : Punten)
    if (binnen(p.a)) grenzen.push_back(p.a);
  for (const Koppel& k : Koppels)
    if (binnen(k.a)) grenzen.push_back(k.a);
  for (const Lijn& q : Lijnen)
    for (double x : {q.x1, q.x2})
      if (binnen(x)) grenzen.push_back(x);
  std::sort(grenzen.begin(), grenzen.end());
  grenzen.erase(std::unique(grenzen.begin(), grenzen.end()), grenzen.end());
  std::vector<double> plaatsen(grenzen.begin() + 1, grenzen.end() - 1);
  // Between two neighbouring places no force acts and every line load is linear or
  // absent, so V is a quadratic there: three values give it exactly. Its value just
  // inside the stretch at the ends: V(x) is the node-J side, and the side before a force
  // at the stretch's end is V there plus that force.
  for (std::size_t i = 0; i + 1 < grenzen.size(); ++i) {
    const double a = grenzen[i], b = grenzen[i + 1], h = b - a;
    if (!(h > 0)) continue;
    double Vb = V(b);
    for (const Punt& p : Punten)
      if (p.a == b && b < L) Vb += p.P;
    const double Va = V(a), Vm = V(a + h / 2);
    // V(a + s·h) = c0 + c1·s + c2·s², s in [0, 1].
    const double c0 = Va, c2 = 2 * (Va + Vb - 2 * Vm), c1 = Vb - Va - c2;
    const double schaal = std::max({std::fabs(Va), std::fabs(Vb), std::fabs(Vm), std::fabs(helling), 1e-300});
    for (double doel : {0.0, helling, -helling}) {
      if (doel != 0 && helling == 0) continue;
      const double d0 = c0 - doel;
      std::vector<double> s;
      if (std::fabs(c2) <= 1e-12 * schaal) {
        if (std::fabs(c1) > 1e-12 * schaal) s.push_back(-d0 / c1);
      } else {
        const double D = c1 * c1 - 4 * c2 * d0;
        if (D >= 0) {
          // The root without cancellation, then its partner from the product.
          const double q = -(c1 + std::copysign(std::sqrt(D), c1)) / 2;
          s.push_back(q / c2);
          if (q != 0) s.push_back(d0 / q);
        }
      }
      for (double t : s)
        if (t > 0 && t < 1) plaatsen.push_back(a + t * h);
    }
  }
  std::sort(plaatsen.begin(), plaatsen.end());
  plaatsen.erase(std::unique(plaatsen.begin(), plaatsen.end()), plaatsen.end());
  return plaatsen;
}
