#pragma once
// Composite 8-point Gauss-Legendre integration, for the smooth integrands along a bar
// (a tapered bar's 1/h³ times polynomials): exact to rounding with a few dozen panels.

/// ∫ g over [a, b] on `panelen` equal panels of 8 Gauss-Legendre points each; 0 when the
/// interval is empty or reversed.
template <class F>
double IntegreerGauss8(F g, double a, double b, int panelen) {
  static constexpr double x[8] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290,
                                  -0.1834346424956498, 0.1834346424956498,  0.5255324099163290,
                                  0.7966664774136267,  0.9602898564975363};
  static constexpr double w[8] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873,
                                  0.3626837833783620, 0.3626837833783620, 0.3137066458778873,
                                  0.2223810344533745, 0.1012285362903763};
  if (!(b > a) || panelen < 1) return 0.0;
  const double h = (b - a) / panelen;
  double som = 0;
  for (int p = 0; p < panelen; ++p) {
    const double m = a + h * (p + 0.5);
    for (int i = 0; i < 8; ++i) som += w[i] * g(m + 0.5 * h * x[i]);
  }
  return som * 0.5 * h;
}
