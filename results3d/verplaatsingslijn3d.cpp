#include "results3d/verplaatsingslijn3d.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "solver3d/berekening3d.h"
#include "solver3d/staafbelasting3d.h"

namespace {

/// The slot of the run that holds a case or combination.
int SlotVerplaatsingslijn3d(const Resultaten3D& r, BelastingKeuze3D k) {
  return k.BasisBelastingGekozen ? k.Nummer - 1 : r.AantalBasisBelastingen + k.Nummer - 1;
}

/// The curvature at a place between two division points: its value and its slope just
/// before and just after the place.
struct Tussen {
  double x, kappa, voor, na;
};

/// D'' = κ on [0, L] with D(0) = dI, D(L) = dJ. κ at the points and its slope just after
/// (`na`) and just before (`voor`) each point; `tussen` the places between the points
/// where κ is not one cubic (ordered by x): each piece between them is integrated on its
/// own.
TKrachtsverdeling BuigLijn(const std::vector<double>& xs, const std::vector<double>& kappa,
                           const std::vector<double>& na, const std::vector<double>& voor,
                           const std::vector<Tussen>& tussen, double dI, double dJ) {
  const std::size_t n = xs.size() - 1;
  const double L = xs.back();
  std::vector<double> D0(n + 1, 0.0);
  double D0i = 0, S = 0;  // the line that starts at 0 with slope 0, and its slope
  std::size_t t = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    double xa = xs[i - 1], ka = kappa[i - 1], da = na[i - 1];
    // The cubic through the two values and slopes of a piece, integrated once and twice.
    auto stuk = [&](double xb, double kb, double db) {
      const double h = xb - xa;
      D0i += h * S + h * h * (7 * ka + 3 * kb) / 20 + h * h * h * (3 * da - 2 * db) / 60;
      S += h * (ka + kb) / 2 + h * h * (da - db) / 12;
    };
    while (t < tussen.size() && !(tussen[t].x > xa)) ++t;
    for (; t < tussen.size() && tussen[t].x < xs[i]; ++t) {
      stuk(tussen[t].x, tussen[t].kappa, tussen[t].voor);
      xa = tussen[t].x, ka = tussen[t].kappa, da = tussen[t].na;
    }
    stuk(xs[i], kappa[i], voor[i]);
    D0[i] = D0i;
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
  const int slot = SlotVerplaatsingslijn3d(r, keuze);
  const auto knopen = StaafKnopenVan(m, staaf);
  std::array<double, 12> u{};
  for (int e = 0; e < 2; ++e) {
    const auto v = r.Verplaatsing(slot, knopen[static_cast<std::size_t>(e)]);
    for (int d = 0; d < 6; ++d) u[static_cast<std::size_t>(6 * e + d)] = v[static_cast<std::size_t>(d)];
  }
  if (r.Excentriciteiten3DAanwezig) {
    const std::array<double, 6> x = Excentriciteit3D(m, staaf);
    for (int e = 0; e < 2; ++e) {
      const std::size_t o = 6 * static_cast<std::size_t>(e), k = 3 * static_cast<std::size_t>(e);
      const Vec3 ex{x[k], x[k + 1], x[k + 2]};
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
  // The bar's section as the run took it (E after the timber rule).
  const std::optional<StaafGegevens3D> s = StaafGegevensVan3D(m, r, b);
  if (!s) return lijn;
  const StaafDoorsnede3D& d = s->doorsnede;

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
    const GerealiseerdeLasten3D lasten =
        RealiseerStaafLasten3D(m, [&](int) { return StaafLigging(kv.Geometrie); }, BelastingFactor(m), {b, -1});
    for (const StaafLast3D& l : CombineerStaafLasten3D(lasten, leden)) {
      if (l.soort != StaafLastSoort3D::Temperatuur) continue;
      const TemperatuurLast3D& t = l.temperatuur;
      kTy += l.f * t.alfa * t.Ty;
      kTz -= l.f * t.alfa * t.Tz;
    }
  }

  // 4. The two bending lines.
  const double E = d.E;
  using TP = Krachtsverdeling3D::TussenPunt;
  auto vlak = [&](double EI, const TKrachtsverdeling& M, double tekenM, const TKrachtsverdeling& V,
                  const TKrachtsverdeling& sprong, double tekenV, double kT, double dI, double dJ,
                  double TP::*tM, double TP::*tV, double TP::*tSprong) {
    std::vector<double> kappa(p, 0.0), na(p, 0.0), voor(p, 0.0);
    std::vector<Tussen> tussen;
    if (EI > 0) {
      for (std::size_t i = 0; i < p; ++i) {
        kappa[i] = tekenM * M[i] / EI + kT;
        voor[i] = tekenV * V[i] / EI;                 // V[i] holds a point load at x_i
        na[i] = tekenV * (V[i] - sprong[i]) / EI;
      }
      for (const TP& t : kv.TussenPunten)
        tussen.push_back({t.x, tekenM * (t.*tM) / EI + kT, tekenV * (t.*tV) / EI,
                          tekenV * ((t.*tV) - (t.*tSprong)) / EI});
    }
    return BuigLijn(xs, kappa, na, voor, tussen, dI, dJ);
  };
  // Along z: κ = −My/EI, dκ/dx = −Vz/EI (dMy/dx = Vz). Along y: κ = Mz/EI, dκ/dx = −Vy/EI.
  lijn.VerplaatsingZVerdeling = vlak(E * d.Iy, kv.MomentYVerdeling, -1.0, kv.DwarsKrachtZVerdeling,
                                     kv.SprongDwarsKrachtZ, -1.0, kTz, tI.z, tJ.z, &TP::My, &TP::Vz, &TP::SprongVz);
  lijn.VerplaatsingYVerdeling = vlak(E * d.Iz, kv.MomentZVerdeling, 1.0, kv.DwarsKrachtYVerdeling,
                                     kv.SprongDwarsKrachtY, -1.0, kTy, tI.y, tJ.y, &TP::Mz, &TP::Vy, &TP::SprongVy);
  // A bar of a second-order run: the beam-column's own deflection (the curvature of its
  // moment line is no cubic between the points).
  if (kv.TweedeOrde)
    for (std::size_t i = 0; i < p; ++i) {
      lijn.VerplaatsingYVerdeling[i] = kv.StaafVerplaatsingen[i][1];
      lijn.VerplaatsingZVerdeling[i] = kv.StaafVerplaatsingen[i][2];
    }
  lijn.Geldig = true;
  return lijn;
}
