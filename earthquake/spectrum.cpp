/*
 * Evaluates the design spectrum and the rules for combining modes. SpectraleVersnelling scales the
 * ratio from SpectrumVerhouding, which fetches its parameters through SpectrumWaardenVan on each
 * call, so an invalid ground or spectrum type throws from all three. The correlation and the
 * quadratic form stand apart and need only their arguments.
 */
#include "earthquake/spectrum.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

double VerticaleVerhouding(int spectrumType) { return spectrumType == 2 ? 0.45 : 0.90; }

SpectrumWaarden SpectrumWaardenVan(const TAardbeving& a, bool verticaal) {
  // The cast matters because toupper is undefined for a negative char. Both 'c' and 'C' give row
  // 2.
  const int rij = std::toupper(static_cast<unsigned char>(a.BodemType)) - 'A';
  if (rij < 0 || rij > 4) throw std::invalid_argument(std::string("ground type '") + a.BodemType + "' is not A to E");
  if (a.SpectrumType != 1 && a.SpectrumType != 2)
    throw std::invalid_argument("spectrum type " + std::to_string(a.SpectrumType) + " is not 1 or 2");
  const auto& t = (a.SpectrumType == 1 ? a.SpectrumType1 : a.SpectrumType2)[static_cast<std::size_t>(rij)];
  SpectrumWaarden w{t[0], t[1], t[2], t[3], 1.0};
  if (verticaal) w = {1.0, kVerticaalTB, kVerticaalTC, kVerticaalTD, VerticaleVerhouding(a.SpectrumType)};
  return w;
}

double SpectrumVerhouding(const TAardbeving& a, bool verticaal, double T) {
  const SpectrumWaarden w = SpectrumWaardenVan(a, verticaal);
  const double q = a.GedragsFactor, beta = a.OnderGrensFactor, s = w.h * w.S;
  // Runs from 2/3·s at T = 0 to 2.5/q·s at T = TB, where it meets the plateau; TB must be above
  // zero.
  if (T <= w.TB) return s * (2.0 / 3.0 + T / w.TB * (2.5 / q - 2.0 / 3.0));
  if (T <= w.TC) return s * 2.5 / q;
  // The lower bound uses h without the soil factor S.
  if (T <= w.TD) return std::max(s * 2.5 / q * w.TC / T, beta * w.h);
  return std::max(s * 2.5 / q * w.TC * w.TD / (T * T), beta * w.h);
}

double SpectraleVersnelling(const TAardbeving& a, bool verticaal, double T) {
  return a.ImportanceFactor * a.PiekVersnelling_agR * SpectrumVerhouding(a, verticaal, T);
}

double CQCCorrelatie(double Ti, double Tj, double xi, double xj) {
  const double r = Ti / Tj, r2 = r * r;
  const double teller = 8 * std::sqrt(xi * xj) * (xi + r * xj) * std::pow(r, 1.5);
  // With equal periods and both ratios 0.05, numerator and denominator are both 0.04, giving 1. Tj
  // must not be zero.
  const double noemer = (1 - r2) * (1 - r2) + 4 * xi * xj * r * (1 + r2) + 4 * (xi * xi + xj * xj) * r2;
  return teller / noemer;
}

double KwadratischeVormNorm(int N, const std::vector<double>& x, const VierkanteMatrix& A) {
  double som = 0;
  for (int i = 0; i < N; ++i) {
    const std::vector<double>& rij = A[static_cast<std::size_t>(i)];
    double s = 0;
    for (int j = 0; j < N; ++j) s += rij[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
    som += s * x[static_cast<std::size_t>(i)];
  }
  return som > 0 ? std::sqrt(som) : 0.0;
}
