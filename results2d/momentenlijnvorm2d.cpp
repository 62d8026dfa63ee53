#include "results2d/momentenlijnvorm2d.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "results2d/spanningscontrole2d.h"

namespace {

/// Points a..b of the line lie within t of the straight line through (a, v_a) and
/// (b, v_b).
bool Recht(const TKrachtsverdeling& v, int a, int b, double t) {
  if (b <= a) return true;
  const double va = v[static_cast<std::size_t>(a)], vb = v[static_cast<std::size_t>(b)];
  for (int i = a; i <= b; ++i)
    if (!(std::fabs(va + (vb - va) * (i - a) / (b - a) - v[static_cast<std::size_t>(i)]) <= t))
      return false;
  return true;
}

}  // namespace

MomentenlijnVorm2D BepaalMomentenlijnVorm2D(int n, const TKrachtsverdeling& lijn,
                                            const std::array<unsigned char, 2>& eenheden) {
  if (n < 1 || lijn.size() < static_cast<std::size_t>(n) + 1)
    throw std::invalid_argument("moment line of " + std::to_string(lijn.size()) +
                                " points for " + std::to_string(n) + " divisions");
  MomentenlijnVorm2D r;
  // 1. The largest value and the tolerance.
  for (int i = 0; i <= n; ++i)
    r.MaximumWaardeVerloop = std::max(r.MaximumWaardeVerloop, std::fabs(lijn[static_cast<std::size_t>(i)]));
  const auto f = EenheidsFactoren(eenheden);
  r.MaximumWaardeVerloopNmm = r.MaximumWaardeVerloop * (f ? f->Moment() : 1.0);
  const double t = 0.05 * r.MaximumWaardeVerloop;
  // 2. Straight over the whole bar.
  if (Recht(lijn, 0, n, t)) return r;
  // 3. Straight in each half; 4. the end values.
  const int h = static_cast<int>(std::nearbyint(n / 2.0));
  const bool helften = Recht(lijn, 0, h, t) && Recht(lijn, h, n, t);
  const bool eindenGroot = std::fabs(lijn[0]) > t && std::fabs(lijn[static_cast<std::size_t>(n)]) > t;
  r.Vorm = helften ? (eindenGroot ? 'D' : 'E') : (eindenGroot ? 'B' : 'C');
  return r;
}
