/*
 * Checks a solid rectangle under N, V and M. Stresses come first, in model units; forces and sizes
 * are then converted so that the strengths can be used as entered. The forces present select which
 * ratios are formed, and the largest becomes `Unity`, which stays empty on an early return other
 * than the one for no forces.
 */
#include "results2d/rechthoekigedoorsnede2d.h"

#include <algorithm>
#include <cmath>

#include "bardiagrams/staafspanningen2d.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "results2d/spanningscontrole2d.h"

RechthoekCheck2D UnityCheckRechthoekigeDoorsnede(const Model& m, int staaf, double V, double N,
                                                 double M, double H) {
  RechthoekCheck2D r;
  // 1. A concrete bar whose reinforcement is designed gets its own check.
  if (IsWapeningsStaaf2D(m, staaf)) return r;
  const std::optional<EenheidsFactoren2D> f = EenheidsFactoren(m.Eenheden);
  const double b0 = SE(m, staaf, SE2D::Breedte);
  if (!f || !(b0 > 0) || !(H > 0)) return r;

  // 2. Stresses in the model's units.
  const double A0 = b0 * H, Wel0 = b0 * H * H / 6;
  r.SigmaN = N / A0;
  r.SigmaM = M / Wel0;

  // 3. N and mm (lb and in).
  const double fl = f->Lengte;
  const double b = b0 * fl, h = H * fl, A = b * h, Wel = b * h * h / 6;
  const double Nd = N * f->Kracht, Vd = V * f->Kracht, Md = M * f->Moment();
  r.KnikLengteStaaf = StaafLengte2D(m, staaf) * fl;
  const double ft = SE(m, staaf, SE2D::MaxTrek), fc = std::fabs(SE(m, staaf, SE2D::MaxDruk));
  const double Wpl = SE(m, staaf, SE2D::WpWe) * Wel;
  const double gM0 = m.StEig.Gamma_M0;
  const double Av = A * h / (b + h);

  // 4. Which forces are present.
  r.DrempelKrachten = 1e-12 * std::max({std::fabs(Nd), std::fabs(Md), std::fabs(Vd)});
  // With all forces zero the threshold is 0 too, and the strict comparisons below still find none
  // present.
  const double t = r.DrempelKrachten;
  const bool metN = std::fabs(Nd) > t, metM = std::fabs(Md) > t, metV = std::fabs(Vd) > t;
  r.Mode = 1;
  if (!metN && !metM && !metV) {
    r.Unity = 0.0;
    return r;
  }

  // 5. The resistances [N, N·mm]; a value the check needs must be positive.
  const double fM = Md >= 0 ? ft : fc, fN = Nd > 0 ? ft : fc;
  // Only strengths of present forces are required; shear uses ft, so V needs a tension strength
  // even beside a compressive N.
  if ((metM && !(fM > 0 && Wpl > 0)) || (metN && !(fN > 0)) || (metV && !(ft > 0)) || !(gM0 > 0))
    return r;
  const double NplRd = A * fN / gM0, MplRd = Wpl * fM / gM0;
  const double VplRd = Av * (ft / std::sqrt(3.0)) / gM0;
  if (metV) {
    r.RatioV = std::fabs(Vd) / VplRd;
    const double v = std::fabs(Vd) / VplRd;
    // At v = 0.75 this gives 0.25.
    r.Rho = v < 0.5 ? 0.0 : (2 * v - 1) * (2 * v - 1);
  }

  // 6. By the forces present.
  if (!metM && !metV) {
    r.Mode = Nd > 0 ? 1 : 2;
    r.RatioN = std::fabs(Nd) / NplRd;
  } else if (!metN && !metV) {
    r.Mode = 3;
    r.RatioM = std::fabs(Md) / MplRd;
  } else if (r.RatioV >= 1) {
    // Decided before the combined cases, because at a shear ratio of 1 the factor 1 − Rho is 0 and
    // they divide by it.
    r.Mode = 4;
  } else if (!metN && !metM) {
    r.Mode = 4;
  } else if (!metN) {
    r.Mode = 5;
    r.RatioM = std::fabs(Md) / ((1 - r.Rho) * MplRd);
  } else {
    r.Mode = 6;
    const double n = std::fabs(Nd) / NplRd;
    if (!metM) {
      r.RatioN = std::fabs(Nd) / ((1 - r.Rho) * NplRd);
    } else {
      r.RatioN = n;
      // With n = 0.6 and Rho = 0, 64% of MplRd is left; from n = 1 on RatioM stays 0 and RatioN
      // governs.
      if (n < 1) r.RatioM = std::fabs(Md) / ((1 - n * n) * (1 - r.Rho) * MplRd);
    }
  }

  // 7. The largest ratio.
  const double u = std::max({r.RatioN, r.RatioM, r.RatioV});
  if (std::isfinite(u)) r.Unity = u;
  return r;
}
