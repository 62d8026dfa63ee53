/*
 * Interpolates the exponent piecewise linearly and derives the moment factor, which jumps from 1
 * to 2 at ratio 0.1 and falls to √2 at 1.0.
 */
#include "design/beton/dubbelebuiging.h"

#include <cmath>

double DubbeleBuigingExponent(double verhouding) {
  if (!(verhouding > 0.1)) return 1.0;
  if (verhouding <= 0.7) return 1.0 + (verhouding - 0.1) * 5.0 / 6.0;
  if (verhouding <= 1.0) return 1.5 + (verhouding - 0.7) * 5.0 / 3.0;
  return 2.0;
}

double DubbeleBuigingFactorVoor(double verhouding) {
  if (!(verhouding >= 0.1)) return 1.0;
  return 1.0 / std::pow(0.5, 1.0 / DubbeleBuigingExponent(verhouding));
}

double DubbeleBuigingNRd(double Ac, double fcd, double As, double fyd) { return Ac * fcd + As * fyd; }
