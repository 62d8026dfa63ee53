/*
 * Works out the wind quantities as functions without shared state, which hand on an empty optional
 * where a formula has no value. RekenHoogte is the common gate for the roughness factor and the
 * turbulence intensity. StructuurFactor chains length scale, frequency, damping, response and peak
 * factor in that order, because later stages divide by or build on earlier results, and it stops
 * at the first stage without a value.
 */
#include "design/windbelasting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::optional<TerreinRuwheid> TerreinCategorie(int categorie) {
  static const TerreinRuwheid tabel[] = {{0.003, 1}, {0.01, 1}, {0.05, 2}, {0.3, 5}, {1.0, 10}};
  if (categorie < 0 || categorie > 4) return std::nullopt;
  return tabel[categorie];
}

std::optional<double> WrijvingsCoefficient(int oppervlak) {
  static const double tabel[] = {0.01, 0.02, 0.04};
  if (oppervlak < 0 || oppervlak > 2) return std::nullopt;
  return tabel[oppervlak];
}

std::optional<double> TerreinFactor(double z0) {
  if (!(z0 > 0)) return std::nullopt;
  return 0.19 * std::pow(z0 / 0.05, 0.07);
}

std::optional<double> RekenHoogte(double z, double z0, double zmin) {
  // The comparisons are negated so that a NaN, for which `>` and `<=` are both false, is turned
  // away as well.
  if (!(z0 > 0) || !(z > 0) || !(zmin > 0) || !(z <= WindZmax)) return std::nullopt;
  const double zr = std::max(z, zmin);
  if (zr == z0) return std::nullopt;
  return zr;
}

std::optional<double> Ruwheidsfactor(double z, double z0, double zmin) {
  const auto zr = RekenHoogte(z, z0, zmin);
  const auto kr = TerreinFactor(z0);
  if (!zr || !kr) return std::nullopt;
  // For z = 10, z0 = 0.05 and zmin = 2: kr = 0.19 and ln(200) = 5.298, so cr = 1.007.
  return *kr * std::log(*zr / z0);
}

std::optional<double> TurbulentieIntensiteit(double z, double z0, double zmin, double kI, double c0) {
  const auto zr = RekenHoogte(z, z0, zmin);
  if (!zr || c0 == 0 || !std::isfinite(c0)) return std::nullopt;
  return kI / (c0 * std::log(*zr / z0));
}

std::optional<double> TurbulenteLengteschaal(double z, double z0, double zmin) {
  if (!(z0 > 0) || !(zmin > 0)) return std::nullopt;
  const double zr = std::max(z, zmin);
  // With zmin > 0 the maximum is positive for any real z, so this test stops a NaN in z, which
  // std::max hands through.
  if (!(zr > 0)) return std::nullopt;
  const double alfa = 0.67 + 0.05 * std::log(z0);
  return 300.0 * std::pow(zr / 200.0, alfa);
}

std::optional<double> DimensieloosFrequentie(double n, double L, double vm) {
  if (!(vm > 0)) return std::nullopt;
  return n * L / vm;
}

double SpectraleDichtheid(double fL) { return 6.8 * fL / std::pow(1 + 10.2 * fL, 5.0 / 3.0); }

std::optional<double> LogaritmischDecrement(double deltaS, double cf, double rho, double b, double vm, double n,
                                            double me) {
  if (!(n > 0) || !(me > 0)) return std::nullopt;
  return deltaS + cf * rho * b * vm / (2 * n * me);
}

double Admittantie(double eta) {
  // The limit for η to 0 is filled in here, since the formula itself would divide by zero; a width
  // or height of 0 in StructuurFactor comes this way.
  if (eta == 0) return 1.0;
  return 1.0 / eta - (1.0 - std::exp(-2.0 * eta)) / (2.0 * eta * eta);
}

double DoorgangsFrequentie(double n, double B2, double R2) {
  const double som = B2 + R2;
  // Without any response the root would be 0 / 0; the frequency then falls to the lower bound.
  const double nu = som > 0 ? n * std::sqrt(R2 / som) : 0.0;
  return std::max(nu, 0.08);
}

double PiekFactor(double nu) {
  const double t = std::log(nu * 600.0);
  // A logarithm that is not positive has no usable root. At the lower bound of 0.08 Hz, t = ln(48)
  // = 3.871 and w = 2.783, giving 2.998, which the floor lifts to 3.
  if (!(t > 0)) return 3.0;
  const double w = std::sqrt(2.0 * t);
  return std::max(w + 0.6 / w, 3.0);
}

std::optional<CsCdUitkomst> StructuurFactor(const CsCdInvoer& in, int procedure) {
  constexpr double pi = std::numbers::pi;
  if (!(in.zs > 0) || !(in.b >= 0) || !(in.h >= 0)) return std::nullopt;
  CsCdUitkomst u;
  // 1. The turbulent length scale, the frequency and the spectral density at zs.
  const auto L = TurbulenteLengteschaal(in.zs, in.z0, in.zmin);
  if (!L || !(*L > 0)) return std::nullopt;
  const auto fL = DimensieloosFrequentie(in.n, *L, in.vm);
  if (!fL || !(*fL > 0)) return std::nullopt;
  u.L = *L, u.fL = *fL, u.SL = SpectraleDichtheid(*fL);
  // 2. The logarithmic decrement of damping: structural plus aerodynamic.
  const auto delta = LogaritmischDecrement(in.deltaS, in.cf, in.rho, in.b, in.vm, in.n, in.me);
  if (!delta || !(*delta > 0)) return std::nullopt;
  u.delta = *delta;
  // 3. Background and resonance response.
  if (procedure == 1) {
    // Ks stays 0 in this branch, Rh and Rb in the other one. A procedure number other than 1 takes
    // the other branch.
    u.B2 = 1.0 / (1.0 + 0.9 * std::pow((in.b + in.h) / u.L, 0.63));
    u.Rh = Admittantie(4.6 * in.h / u.L * u.fL);
    u.Rb = Admittantie(4.6 * in.b / u.L * u.fL);
    u.R2 = pi * pi / (2 * u.delta) * u.SL * u.Rh * u.Rb;
  } else {
    const double bL = in.b / u.L, hL = in.h / u.L;
    u.B2 = 1.0 / (1.0 + 1.5 * std::sqrt(bL * bL + hL * hL + bL * hL * bL * hL));
    const double fy = in.Gy * 11.5 * in.b * in.n / in.vm, fz = in.Gz * 11.5 * in.h * in.n / in.vm;
    u.Ks = 1.0 / (1.0 + std::sqrt(fy * fy + fz * fz + std::pow(2.0 / pi * fy * fz, 2)));
    u.R2 = pi * pi / (2 * u.delta) * u.SL * u.Ks;
  }
  // 4. Peak factor and the structural factor.
  u.nu = DoorgangsFrequentie(in.n, u.B2, u.R2);
  u.kp = PiekFactor(u.nu);
  const double cscd = (1 + 2 * u.kp * in.Iv * std::sqrt(u.B2 + u.R2)) / (1 + 7 * in.Iv);
  // Catches what the checks above let through, such as a NaN in Iv or a denominator of 0. It has
  // to precede the std::max, which would return a NaN unchanged.
  if (!std::isfinite(cscd)) return std::nullopt;
  u.CsCd = std::max(cscd, CsCdMinimum);
  return u;
}
