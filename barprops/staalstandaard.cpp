#include "barprops/staalstandaard.h"

namespace {
constexpr double DichtheidSI = 7850.0;               // kg/m³
constexpr double KgPerLb = 0.45359237;               // exact
constexpr double MeterPerInch = 0.0254;              // exact
constexpr double ENPerMm2 = 210000.0;                // N/mm²
constexpr double NPerLbf = 4.4482216152605;          // exact (lbf = 0.45359237 kg × 9.80665 m/s²)
}  // namespace

double StaalDichtheid(const TEenheden& e) {
  if (e[0] == 1) return DichtheidSI;
  // kg/m³ → lb/in³.
  return DichtheidSI / KgPerLb * MeterPerInch * MeterPerInch * MeterPerInch;
}

double StaalEModulus(const TEenheden& e) {
  if (e[0] == 1) {
    switch (e[1]) {
      case 1: return ENPerMm2 * 1e3;   // kN/m²
      case 2: return ENPerMm2 * 1e-3;  // kN/mm²
      case 3: return ENPerMm2 * 1e6;   // N/m²
      default: return ENPerMm2;        // N/mm²
    }
  }
  // N/mm² → lb/in², and lb/ft² for the foot pair.
  const double psi = ENPerMm2 / NPerLbf * (MeterPerInch * 1e3) * (MeterPerInch * 1e3);
  return e[1] == 2 ? psi * 144.0 : psi;
}
