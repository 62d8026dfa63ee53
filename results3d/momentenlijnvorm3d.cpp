/*
 * Sorts a sampled moment line into a shape letter by measuring how far its points lie from
 * straight chords, first over the whole bar and then over each half, and finds the largest
 * absolute moment, which also sets the tolerance of those tests.
 */
#include "results3d/momentenlijnvorm3d.h"

#include <cmath>

namespace {

double GrootsteAbs(const TKrachtsverdeling& D, int n) {
  double g = 0;
  for (int i = 0; i <= n; ++i) g = std::max(g, std::fabs(D[static_cast<std::size_t>(i)]));
  return g;
}

double NaarNmm(double M, const std::array<unsigned char, 2>& e) {
  if (e[0] != 1) return M;
  if (e[1] == 1) return M * 1e6;
  if (e[1] == 2 || e[1] == 3) return M * 1e3;
  return M;
}

}  // namespace

char MomentenlijnVorm(const TKrachtsverdeling& D, int n) {
  auto d = [&](int i) { return D[static_cast<std::size_t>(i)]; };
  const double tol = 0.05 * GrootsteAbs(D, n);
  // 1. Straight over the whole bar.
  bool recht = true;
  for (int i = 0; i <= n && recht; ++i) recht = std::fabs(d(0) + i * (d(n) - d(0)) / n - d(i)) <= tol;
  if (recht) return 'A';
  // 2. Straight in each half.
  const int h = static_cast<int>(std::nearbyint(n / 2.0));  // ties to even (default rounding)
  // With n = 1 the half point h is 0; the start value false then keeps the loop below from
  // dividing by h.
  bool helften = h > 0;
  for (int i = 0; i <= h && helften; ++i) helften = std::fabs(d(0) + i * (d(h) - d(0)) / h - d(i)) <= tol;
  const double s = 2.0 * (d(n) - d(h)) / n;
  for (int i = h; i <= n && helften; ++i) helften = std::fabs(i * s + d(h) - s * n / 2.0 - d(i)) <= tol;
  // 3. An end value within the tolerance.
  const bool eindKlein = std::fabs(d(0)) <= tol || std::fabs(d(n)) <= tol;
  // A line sampled as 0, 50, 100, 50, 0 has tolerance 5: the whole chord misses the middle by 100,
  // both halves fit, and the end value 0 is small, which gives 'E'.
  if (helften) return eindKlein ? 'E' : 'D';
  return eindKlein ? 'C' : 'B';
}

MomentenlijnVorm3D BepaalMomentenlijnVorm3D(int n, const TKrachtsverdeling& My,
                                           const TKrachtsverdeling& Mz,
                                           const std::array<unsigned char, 2>& eenheden) {
  MomentenlijnVorm3D v;
  v.VormMy = MomentenlijnVorm(My, n);
  v.VormMz = MomentenlijnVorm(Mz, n);
  v.GrootsteMomentY = GrootsteAbs(My, n);
  v.GrootsteMomentZ = GrootsteAbs(Mz, n);
  v.GrootsteMomentYNmm = NaarNmm(v.GrootsteMomentY, eenheden);
  v.GrootsteMomentZNmm = NaarNmm(v.GrootsteMomentZ, eenheden);
  return v;
}
