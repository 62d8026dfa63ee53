/*
 * Gives a compressed place on a bar two buckling values, one per local axis, by one of two methods
 * that the model setting selects. The point version only looks up the three forces at an index and
 * hands them to the place version, which does the work. That one converts section data and forces
 * to one unit pair, then fills a single result with the values and their intermediates. A value of
 * 0 means no compression, while an empty value means the check could not be formed.
 */
#include "results3d/knikcontrole3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/tabelelement.h"
#include "geometry/staafcontrole.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "results3d/krachtsverdeling3d.h"

double ChiAlgemeneMethode(double lambda) {
  const double phi = 0.5 * (1 + lambda * lambda);
  // φ² − λ² equals (0.5·(1 − λ²))², which is 0 at λ = 1, so the max keeps a rounding error from
  // putting a negative number under the root. For λ = 2: φ = 2.5, the root is 1.5 and χ = 0.25.
  const double chi = 1 / (phi + std::sqrt(std::max(phi * phi - lambda * lambda, 0.0)));
  return std::min(chi, 1.0);
}

KnikControle3D KnikControleInPunt3D(const Model& m, const Krachtsverdeling3D& v, int i, double L, double alfaCr) {
  const std::size_t p = static_cast<std::size_t>(i);
  return KnikControleOpPlaats3D(m, v, Elem(v.NormaalKrachtVerdeling, p), Elem(v.MomentYVerdeling, p),
                                Elem(v.MomentZVerdeling, p), L, alfaCr);
}

KnikControle3D KnikControleOpPlaats3D(const Model& m, const Krachtsverdeling3D& v, double N, double My, double Mz,
                                      double L, double alfaCr) {
  KnikControle3D r;
  const int b = v.Staaf;
  const std::size_t s = static_cast<std::size_t>(b - 1);
  // 1. Only a compressed point.
  r.Uy = r.Uz = 0.0;
  // Tension is positive, so this returns zeros before any bar data is read.
  if (!(N < 0)) return r;
  // Empties only the two values; fields already set, such as GeenAlfaCr, stay for the caller.
  auto nietBeschikbaar = [&r] {
    r.Uy.reset(), r.Uz.reset();
    return r;
  };
  if (!StaafInModel(m, b)) return nietBeschikbaar();  // a bar the model does not hold
  const double fc = std::fabs(m.StEig.MaxMinSpanningen3D[s][1]);
  const std::optional<EenheidsFactorenNmm> f = EenheidsFactoren(m.Eenheden);
  if (!(fc > 0) || !f) return nietBeschikbaar();

  // 2. Section data, force and moments in N and mm.
  const double fl = f->Lengte, fl2 = fl * fl, fl3 = fl2 * fl, fl4 = fl2 * fl2;
  const double A = SE(m, b, SE3D::A) * fl2, E = SE(m, b, SE3D::E) * f->Spanning;
  const double Iy = SE(m, b, SE3D::Iy) * fl4, Iz = SE(m, b, SE3D::Iz) * fl4;
  const std::array<double, 5>& W = m.StEig.WeerstandsMom3D[s];
  const double MRy = std::min(std::fabs(fc * W[0] * fl3), std::fabs(fc * W[1] * fl3));
  const double MRz = std::min(std::fabs(fc * W[2] * fl3), std::fabs(fc * W[3] * fl3));
  const double Nd = std::fabs(N) * f->Kracht;
  // The negated comparisons also refuse NaN.
  if (!(A > 0) || !(MRy > 0) || !(MRz > 0)) return nietBeschikbaar();

  if (m.KnikEigenwaardenBerekenen) {
    // 3. General method: one α_ult,k, λ and χ per axis, α_cr of the case for both.
    if (alfaCr == -1) {
      r.GeenAlfaCr = true;
      return nietBeschikbaar();
    }
    const double gM1 = m.StEig.Gamma_M1;
    if (!(alfaCr > 0) || !(gM1 > 0)) return nietBeschikbaar();
    const double NRk = fc * A;
    auto as = [&](double M, double MRk, double& lambda, double& chi) {
      // With Nd/NRk = 0.2, M/MRk = 0.3 and α_cr = 0.5: α_ult = 2, λ = 2, χ = 0.25, so u = 2 at γM1
      // = 1.
      const double alfaUlt = 1 / (Nd / NRk + M / MRk);
      lambda = std::sqrt(alfaUlt / alfaCr);
      chi = ChiAlgemeneMethode(lambda);
      const double u = Nd / (chi * NRk / gM1) + M / (chi * MRk / gM1);
      return u > 0 ? u : 0.0;
    };
    r.Uy = as(std::fabs(My) * f->Moment(), MRy, r.LambdaY, r.ChiY);
    r.Uz = as(std::fabs(Mz) * f->Moment(), MRz, r.LambdaZ, r.ChiZ);
    if (!std::isfinite(*r.Uy) || !std::isfinite(*r.Uz)) return nietBeschikbaar();
    return r;
  }

  // 4. Euler interaction with the equivalent moment of the moment line.
  const double betaY = m.KnikEnKip2D.KnikInVlakVerhouding[s];
  const double betaZ = m.KnikEnKip2D.KnikUitVlakVerhouding[s];
  r.KnikLengteVerhouding = std::array<double, 2>{betaY, betaZ};
  const int n = v.AantalPuntenPerStaaf;
  // n = 5 gives middle point 2, n = 7 gives 4. For n ≥ 1 it never exceeds n, so the size checks
  // below cover it too.
  const std::size_t pn = static_cast<std::size_t>(n), pm = static_cast<std::size_t>(std::nearbyint(n / 2.0));
  if (!(betaY > 0) || !(betaZ > 0) || !(E > 0) || !(Iy > 0) || !(Iz > 0) || !(L > 0) || n < 1 ||
      v.MomentYVerdeling.size() <= pn || v.MomentZVerdeling.size() <= pn)
    return nietBeschikbaar();
  constexpr double pi = std::numbers::pi;
  auto as = [&](double beta, double I, const std::vector<double>& M, double MR, double& NE, double& Meq) {
    NE = pi * pi * E * I / ((beta * L) * (beta * L));
    // Taken from the whole moment line, so My and Mz at the place play no part here; along one bar
    // only N changes the result.
    Meq = EquivalentMomentEuler(M[0], M[pn], M[pm]) * f->Moment();
    return Nd / NE + Meq / MR;
  };
  r.Uy = as(betaY, Iy, v.MomentYVerdeling, MRy, r.NEy, r.MeqY);
  r.Uz = as(betaZ, Iz, v.MomentZVerdeling, MRz, r.NEz, r.MeqZ);
  if (!std::isfinite(*r.Uy) || !std::isfinite(*r.Uz)) return nietBeschikbaar();
  return r;
}
