#include "results3d/verplaatsingslijn3d.h"

#include <cmath>

#include "core/houtfactor.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/tabelelement.h"
#include "solver3d/berekening3d.h"

namespace {

/// The slot of the run that holds a case or combination.
int Slot(const Resultaten3D& r, BelastingKeuze3D k) {
  return k.BasisBelastingGekozen ? k.Nummer - 1 : r.AantalBasisBelastingen + k.Nummer - 1;
}

/// D'' = κ on [0, L] with D(0) = dI, D(L) = dJ. κ at the points and its slope just after
/// (`na`) and just before (`voor`) each point.
TKrachtsverdeling BuigLijn(const std::vector<double>& xs, const std::vector<double>& kappa,
                           const std::vector<double>& na, const std::vector<double>& voor,
                           double dI, double dJ) {
  const std::size_t n = xs.size() - 1;
  const double L = xs.back();
  std::vector<double> D0(n + 1, 0.0);
  double S = 0;  // slope of the line that starts at 0 with slope 0
  for (std::size_t i = 1; i <= n; ++i) {
    const double h = xs[i] - xs[i - 1];
    const double k0 = kappa[i - 1], k1 = kappa[i], d0 = na[i - 1], d1 = voor[i];
    // The cubic through the two values and slopes, integrated once and twice.
    D0[i] = D0[i - 1] + h * S + h * h * (7 * k0 + 3 * k1) / 20 + h * h * h * (3 * d0 - 2 * d1) / 60;
    S += h * (k0 + k1) / 2 + h * h * (d0 - d1) / 12;
  }
  TKrachtsverdeling D(n + 1);
  for (std::size_t i = 0; i <= n; ++i) {
    const double t = xs[i] / L;
    D[i] = dI + (dJ - dI) * t + D0[i] - D0[n] * t;
  }
  D[0] = dI;
  D[n] = dJ;
  return D;
}

}  // namespace

std::array<double, 12> EindVerplaatsingen3D(const Model& m, const Resultaten3D& r, int staaf,
                                            BelastingKeuze3D keuze) {
  const int slot = Slot(r, keuze);
  const auto knopen = StaafKnopenVan(m, staaf);
  std::array<double, 12> u{};
  for (int e = 0; e < 2; ++e) {
    const auto v = r.Verplaatsing(slot, knopen[static_cast<std::size_t>(e)]);
    for (int d = 0; d < 6; ++d) u[static_cast<std::size_t>(6 * e + d)] = v[static_cast<std::size_t>(d)];
  }
  if (r.Excentriciteiten3DAanwezig) {
    const auto& x = Elem(m.Excentriciteiten, static_cast<std::size_t>(staaf - 1));
    for (int e = 0; e < 2; ++e) {
      const std::size_t o = 6 * static_cast<std::size_t>(e), k = 3 * static_cast<std::size_t>(e);
      const Vec3 ex{Elem(x, k), Elem(x, k + 1), Elem(x, k + 2)};
      const Vec3 rot{u[o + 3], u[o + 4], u[o + 5]};
      const Vec3 extra = Cross(rot, ex);
      u[o] += extra.x, u[o + 1] += extra.y, u[o + 2] += extra.z;
    }
  }
  return u;
}

Verplaatsingslijn3D VerplaatsingslijnStaaf(const Model& m, const Resultaten3D& r,
                                           const Krachtsverdeling3D& kv) {
  Verplaatsingslijn3D lijn;
  const int n = kv.AantalPuntenPerStaaf, b = kv.Staaf;
  const std::size_t p = static_cast<std::size_t>(n) + 1;
  lijn.StaafVerdeling3D.assign(p, 0.0);
  lijn.VerplaatsingYVerdeling.assign(p, 0.0);
  lijn.VerplaatsingZVerdeling.assign(p, 0.0);
  if (!kv.Geldig || n < 1) return lijn;

  // 1. End values, global, carried to the bar ends; the node rotations are returned.
  const std::array<double, 12> u = EindVerplaatsingen3D(m, r, b, kv.Keuze);
  for (int k = 0; k < 3; ++k) lijn.Rotaties[static_cast<std::size_t>(k)] = u[3 + static_cast<std::size_t>(k)],
                              lijn.Rotaties[3 + static_cast<std::size_t>(k)] = u[9 + static_cast<std::size_t>(k)];
  const LokaleAssen3D& a = kv.Geometrie.assen;
  const Vec3 tI = NaarLokaal(a, {u[0], u[1], u[2]}), tJ = NaarLokaal(a, {u[6], u[7], u[8]});

  // 2. The axial line: straight between the ends.
  const std::vector<double> xs = DelingsPunten(kv.StaafLengte, n);
  for (std::size_t i = 0; i < p; ++i)
    lijn.StaafVerdeling3D[i] = tI.x + (tJ.x - tI.x) * xs[i] / kv.StaafLengte;

  // 3. Temperature curvatures of the case, or of every base case of a combination.
  double kTy = 0, kTz = 0;
  if (m.TemperatuurBelasting3DAanwezig) {
    std::vector<std::pair<int, double>> leden;
    if (kv.Keuze.BasisBelastingGekozen) leden.push_back({kv.Keuze.Nummer - 1, 1.0});
    else leden = LastCombinaties(m)[static_cast<std::size_t>(kv.Keuze.Nummer - 1)];
    const double f = BelastingFactor(m);
    for (const auto& [c, factor] : leden) {
      const auto t = Elem(Elem(m.TemperatuurBelastingen3D, static_cast<std::size_t>(c)), static_cast<std::size_t>(b - 1));
      const double alfa = 1e-5 * t[3];
      kTy += factor * f * alfa * t[1];
      kTz -= factor * f * alfa * t[2];
    }
  }

  // 4. The two bending lines.
  double E = SE(m, b, SE3D::E);
  if (m.SpanningsControleEC5) E /= GammaMHout(m, b);
  auto vlak = [&](double EI, const TKrachtsverdeling& M, double tekenM, const TKrachtsverdeling& V,
                  const TKrachtsverdeling& sprong, double tekenV, double kT, double dI, double dJ) {
    std::vector<double> kappa(p, 0.0), na(p, 0.0), voor(p, 0.0);
    if (EI > 0)
      for (std::size_t i = 0; i < p; ++i) {
        kappa[i] = tekenM * M[i] / EI + kT;
        voor[i] = tekenV * V[i] / EI;                 // V[i] holds a point load at x_i
        na[i] = tekenV * (V[i] - sprong[i]) / EI;
      }
    return BuigLijn(xs, kappa, na, voor, dI, dJ);
  };
  // Along z: κ = −My/EI, dκ/dx = −Vz/EI (dMy/dx = Vz). Along y: κ = Mz/EI, dκ/dx = −Vy/EI.
  lijn.VerplaatsingZVerdeling = vlak(E * SE(m, b, SE3D::Iy), kv.MomentYVerdeling, -1.0, kv.DwarsKrachtZVerdeling,
                                     kv.SprongDwarsKrachtZ, -1.0, kTz, tI.z, tJ.z);
  lijn.VerplaatsingYVerdeling = vlak(E * SE(m, b, SE3D::Iz), kv.MomentZVerdeling, 1.0, kv.DwarsKrachtYVerdeling,
                                     kv.SprongDwarsKrachtY, -1.0, kTy, tI.y, tJ.y);
  lijn.Geldig = true;
  return lijn;
}
