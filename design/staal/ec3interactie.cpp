/*
 * Computes the factors that weigh the moment terms when a compressed steel bar also bends, along
 * two independent routes. In the Annex B route the caller turns moment diagrams into C_m, passes
 * these to the y-axis function and may then let the z-axis function complete the same result. In
 * the Annex A route C_my,0 comes first and goes in with the other input, and one function delivers
 * all the factors. Nothing is stored between calls. Infinity is a deliberate result for a bar at
 * or past its critical load.
 */
#include "design/staal/ec3interactie.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/staal/ec3knik.h"

namespace {
constexpr double oneindig = std::numeric_limits<double>::infinity();

bool Puntlast(char vorm) { return vorm == 'D' || vorm == 'E'; }
}  // namespace

double CmBijlageB(char vorm, double M0, double Ms, double Mn) {
  const double psi = EindMomentVerhouding(M0, Mn);
  // Opposite end moments soon reach the floor: M0 = 100 and Mn = -50 give ψ = -0.5 and exactly
  // 0.4.
  if (vorm != 'B' && vorm != 'C' && vorm != 'D' && vorm != 'E') return std::max(0.4, 0.6 + 0.4 * psi);
  const bool punt = Puntlast(vorm);
  const double Mh = std::fabs(Mn) >= std::fabs(M0) ? Mn : M0;
  // The second test keeps an all-zero diagram out of the division by Mh.
  if (std::fabs(Mh) >= std::fabs(Ms) && std::fabs(Mh) > 0) {
    const double as = std::clamp(Ms / Mh, -1.0, 1.0);
    double c;
    if (as >= 0) c = 0.2 + 0.8 * as;
    else if (psi >= 0) c = punt ? -0.8 * as : 0.1 - 0.8 * as;
    else c = punt ? -0.2 * psi - 0.8 * as : 0.1 * (1 - psi) - 0.8 * as;
    return std::max(0.4, c);
  }
  if (!(std::fabs(Ms) > 0)) return 1;  // no moment at all
  double ah = std::clamp(Mh / Ms, -1.0, 1.0);
  // The factor 1 + 2ψ runs from 1 down to -1, so it can flip the sign: Mh = -50, Ms = 100 and ψ =
  // -1 turn -0.5 into +0.5, giving 0.975 for a distributed load.
  if (ah < 0 && psi < 0) ah *= 1 + 2 * psi;
  return punt ? 0.90 + 0.10 * ah : 0.95 + 0.05 * ah;
}

InteractieFactorenEC3 InteractieFactorenBijlageB(int klasse, double Cmy, double CmLT, double lambdaY,
                                                 double lambdaZ, double nY, double nZ, bool uitHetVlak) {
  InteractieFactorenEC3 k;
  k.Cmy = Cmy;
  k.CmLT = CmLT;
  // Divisor of the k_zy terms, so CmLT must exceed 0.25; CmBijlageB returns at least 0.4.
  const double d = CmLT - 0.25;
  if (klasse <= 2) {
    // The second argument equals the first at λ̄_y = 1, so higher slenderness adds nothing.
    k.kyy = std::min(Cmy * (1 + (lambdaY - 0.2) * nY), Cmy * (1 + 0.8 * nY));
    if (uitHetVlak) {
      const double formule = 1 - 0.1 * lambdaZ * nZ / d;
      // Both branches meet the rule for their range: λ̄_z = 0.3, n_z = 0.5 and CmLT = 0.75 give
      // min(0.9, 0.97) = 0.9, while λ̄_z = 1.5 gives max(0.85, 0.9) = 0.9.
      k.kzy = lambdaZ < 0.4 ? std::min(0.6 + lambdaZ, formule) : std::max(formule, 1 - 0.1 * nZ / d);
    }
  } else {
    k.kyy = std::min(Cmy * (1 + 0.6 * lambdaY * nY), Cmy * (1 + 0.6 * nY));
    if (uitHetVlak) k.kzy = std::max(1 - 0.05 * lambdaZ * nZ / d, 1 - 0.05 * nZ / d);
  }
  return k;
}

// Leaves kyy and kzy as they are. kzz must be set before kyz, which is derived from it.
void InteractieFactorenBijlageBZ(InteractieFactorenEC3& k, int klasseZ, double Cmz, double lambdaZ, double nZ,
                                 bool IofH) {
  k.Cmz = Cmz;
  if (klasseZ <= 2) {
    k.kzz = IofH ? std::min(Cmz * (1 + (2 * lambdaZ - 0.6) * nZ), Cmz * (1 + 1.4 * nZ))
                 : std::min(Cmz * (1 + (lambdaZ - 0.2) * nZ), Cmz * (1 + 0.8 * nZ));
    k.kyz = 0.6 * k.kzz;
  } else {
    k.kzz = std::min(Cmz * (1 + 0.6 * lambdaZ * nZ), Cmz * (1 + 0.6 * nZ));
    k.kyz = k.kzz;
  }
}

std::optional<double> Cmy0BijlageA(char vorm, double M0, double Mn, double Mmax, double nNcr,
                                   std::optional<double> doorbuigingsTerm) {
  if (vorm != 'B' && vorm != 'C' && vorm != 'D' && vorm != 'E') {
    const double psi = EindMomentVerhouding(M0, Mn);
    return 0.79 + 0.21 * psi + 0.36 * (psi - 0.33) * nNcr;
  }
  const double Er = 0.05 * std::fabs(Mmax);
  // Both ends must be below the limit. With Mmax = 0 the limit is 0 and the strict test fails, so
  // the deflection term is needed then too.
  if (std::fabs(M0) < Er && std::fabs(Mn) < Er) return Puntlast(vorm) ? 1 - 0.18 * nNcr : 1 + 0.03 * nNcr;
  if (!doorbuigingsTerm) return std::nullopt;
  return 1 + (*doorbuigingsTerm - 1) * nNcr;
}

InteractieFactorenEC3 InteractieFactorenBijlageA(const InvoerBijlageA& in) {
  InteractieFactorenEC3 k;
  const double N = std::fabs(in.N), M = std::fabs(in.M);
  // 1. C_my and C_mLT: the bar may twist when λ̄_0 exceeds the limit of Table A.2.
  const double NcrTF = in.NcrZ > 0 && in.NcrT > 0 ? KritiekeKrachtTorsieBuig(in.NcrZ, in.NcrT) : 0;
  double Cmy = in.Cmy0, CmLT = 1;
  if (in.NcrZ > 0 && NcrTF > 0) {
    // A force between the two critical loads makes the product negative; the clamp keeps the
    // fourth root real and lowers the limit to 0.
    const double p = std::max(0.0, (1 - N / in.NcrZ) * (1 - N / NcrTF));
    if (in.Lambda0 > 0.2 * std::sqrt(in.C1) * std::pow(p, 0.25)) {
      // Without normal force the eccentricity is infinite, and the isinf test below then sets Cmy
      // to 1 instead of evaluating infinity over infinity. A finite case: Cmy0 = 0.8, epsY = 4 and
      // aLT = 1 give 0.8 + 0.2·2/3 = 0.933.
      const double epsY = N > 0 && in.WelY > 0 ? M / N * in.A / in.WelY : oneindig;
      const double aLT = in.Iy > 0 ? std::max(0.0, 1 - in.It / in.Iy) : 0.0;
      const double se = std::sqrt(epsY);
      Cmy = std::isinf(se) ? 1.0 : in.Cmy0 + (1 - in.Cmy0) * se * aLT / (1 + se * aLT);
      const double q = (1 - N / in.NcrZ) * (1 - N / in.NcrT);
      CmLT = q > 0 ? std::max(1.0, Cmy * Cmy * aLT / std::sqrt(q)) : oneindig;
    }
  }
  // Stored before the early returns, so the moment factors are filled in even when a factor
  // becomes infinite.
  k.Cmy = Cmy;
  k.CmLT = CmLT;

  // 2. The auxiliary terms of Table A.1; the terms of M_z only with bending about z.
  const double Mz = std::fabs(in.Mz);
  const bool metZ = Mz > 0 && in.NcrZ > 0 && in.WelZ > 0;
  const double ry = 1 - N / in.NcrY;
  // The negated test also catches NaN, as from N and NcrY both 0.
  if (!(ry > 0)) {
    k.kyy = k.kzy = oneindig;
    if (metZ) k.kyz = k.kzz = oneindig;
    return k;
  }
  const double muY = ry / (1 - in.ChiY * N / in.NcrY);
  // The uncapped ratio serves the plastic moments and the lower bounds, the ratio capped at 1.5
  // the other terms: 1.6 gives wy = 1.5 but a bound of 1/1.6 = 0.625.
  const double wyVol = in.WplWelY > 0 ? in.WplWelY : 1.0;
  const double wzVol = in.WplWelZ > 0 ? in.WplWelZ : 1.0;
  const double wy = std::min(wyVol, 1.5), wz = std::min(wzVol, 1.5);
  const double lMax = in.NcrZ > 0 ? std::max(in.LambdaY, in.LambdaZ) : in.LambdaY;
  const double npl = N / (in.NRk / in.GammaM1);
  const double c2 = Cmy * Cmy;
  // These stay 0 without M_z, so the same expressions below serve bending about one axis and about
  // both.
  double bLT = 0, cLT = 0, dLT = 0, eLT = 0;
  const double Cmz = in.Cmz0;
  k.Cmz = Cmz;
  if (metZ && in.Lambda0 > 0 && in.A > 0) {
    const double fy = in.NRk / in.A;
    const double aLT = in.Iy > 0 ? std::max(0.0, 1 - in.It / in.Iy) : 0.0;
    const double MplY = wyVol * in.WelY * fy, MplZ = wzVol * in.WelZ * fy;
    const double l0 = in.Lambda0, lz4 = std::pow(in.LambdaZ, 4);
    const double my = M / (in.ChiLT * MplY), mz = Mz / MplZ;
    bLT = 0.5 * aLT * l0 * l0 * my * mz;
    cLT = 10 * aLT * l0 * l0 / (5 + lz4) * my / Cmy;
    dLT = 2 * aLT * l0 / (0.1 + lz4) * my / Cmy * mz / Cmz;
    eLT = 1.7 * aLT * l0 / (0.1 + lz4) * my / Cmy;
  }
  // For wy = wyVol = 1.2, Cmy = lMax = 1, npl = 0.5 and bLT = 0 this is 1 + 0.2·(-0.667)·0.5 =
  // 0.933, above the bound 0.833.
  const double Cyy = std::max(
      1 + (wy - 1) * ((2 - 1.6 * c2 * lMax / wy - 1.6 * c2 * lMax * lMax / wy) * npl - bLT), 1 / wyVol);
  const double Czy = std::max(1 + (wy - 1) * ((2 - 14 * c2 * lMax * lMax / std::pow(wy, 5)) * npl - dLT),
                              0.6 * std::sqrt(wy / wz) / wyVol);
  const bool plastisch = in.Klasse <= 2;

  // 3. The factors.
  k.kyy = Cmy * CmLT * muY / ry / (plastisch ? Cyy : 1.0);
  if (in.NcrZ > 0) {
    const double rz = 1 - N / in.NcrZ;
    // kyy is already final here and stays finite; only the factors that depend on buckling about z
    // become infinite.
    if (!(rz > 0)) {
      k.kzy = oneindig;
      if (metZ) k.kyz = k.kzz = oneindig;
      return k;
    }
    const double muZ = rz / (1 - in.ChiZ * N / in.NcrZ);
    // Pairs muZ with the y-axis amplification 1/ry, because this factor multiplies M_y; kyz below
    // pairs muY with 1/rz.
    k.kzy = Cmy * CmLT * muZ / ry * (plastisch ? 0.6 * std::sqrt(wy / wz) / Czy : 1.0);
    if (metZ) {
      const double cz2 = Cmz * Cmz;
      const double Cyz = std::max(1 + (wz - 1) * ((2 - 14 * cz2 * lMax * lMax / std::pow(wz, 5)) * npl - cLT),
                                  0.6 * std::sqrt(wz / wy) / wzVol);
      const double Czz = std::max(
          1 + (wz - 1) * ((2 - 1.6 * cz2 * lMax / wz - 1.6 * cz2 * lMax * lMax / wz) * npl - eLT), 1 / wzVol);
      // The class about z governs kyz and kzz, separately from the class used for kyy and kzy.
      const bool plastischZ = in.KlasseZ <= 2;
      k.kyz = Cmz * muY / rz * (plastischZ ? 0.6 * std::sqrt(wz / wy) / Cyz : 1.0);
      k.kzz = Cmz * muZ / rz / (plastischZ ? Czz : 1.0);
    }
  }
  return k;
}
