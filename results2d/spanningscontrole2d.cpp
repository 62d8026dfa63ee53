/*
 * Turns a normal stress and two bending stresses into edge-fibre ratios, the larger being the
 * unity check. One function, chosen by the check type and the sign of the normal stress, serves
 * both fibres. For a rectangle the stresses are first formed from N and M and then passed through
 * the same check.
 */
#include "results2d/spanningscontrole2d.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "design/hout/houtfactor.h"
#include "model/model.h"
#include "model/modeltabellen.h"

namespace {

std::optional<double> EindigSpanning2D(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

}  // namespace

UnityCheck2D SpanningsUnityCheck(const Model& m, int staaf, const BelastingKeuze2D& keuze,
                                 double SigmaN, double SigmaMBoven, double SigmaMOnder) {
  UnityCheck2D u;
  // 1. Both allowable stresses are needed.
  const double f8 = SE(m, staaf, SE2D::MaxTrek), f9 = SE(m, staaf, SE2D::MaxDruk);
  if (!(f8 != 0) || !(f9 != 0)) return u;
  const double ft = std::fabs(f8), fc = std::fabs(f9);

  // 2. The ratio of one fibre with bending stress sm.
  std::function<double(double)> ratio;
  if (!m.SpanningsControleEC5) {
    ratio = [&](double sm) {
      const double s = SigmaN + sm;
      return std::fabs(s / (s >= 0 ? f8 : f9));
    };
  } else {
    const std::optional<double> kf =
        BepaalKmodHout(m, staaf, keuze.BasisBelastingGekozen, keuze.Nummer);
    if (!kf) return u;
    // The lambdas below copy k because it goes out of scope before step 3 calls `ratio`; what they
    // hold by reference lives until the function returns.
    const double k = *kf;
    if (SigmaN >= 0) {
      // EN 1995-1-1 (6.17): σ_t,0/f_t,0 + σ_m/f_m, the normal stress against the fibre's side.
      ratio = [&, k](double sm) {
        const double s = SigmaN + sm;
        const double f = s >= 0 ? ft : fc;
        // The sign is turned so that tension adds to a governing compressed fibre: SigmaN = 2, sm
        // = −10, k·f = 10 gives |−2/6 − 1| = 1.33, where +2 would give 0.67.
        const double st = s >= 0 ? SigmaN : -SigmaN;
        return std::fabs(st / (0.6 * k * f) + sm / (k * f));
      };
    } else {
      // EN 1995-1-1 (6.19): (σ_c,0/f_c,0)² + σ_m/f_m.
      ratio = [&, k](double sm) {
        const double s = SigmaN + sm;
        const double f = s >= 0 ? ft : fc;
        const double sc = SigmaN / (k * DrukSterkteHout(f, m.Eenheden));
        // Squaring loses the sign of sc, so the minus restores compression: sc = −0.5 with bending
        // terms of −0.6 and +0.6 gives 0.85 and 0.35.
        return std::fabs(-sc * sc + sm / (k * f));
      };
    }
  }

  // 3. Both fibres; the larger governs.
  u.RatioBoven = EindigSpanning2D(ratio(SigmaMBoven));
  u.RatioOnder = EindigSpanning2D(ratio(SigmaMOnder));
  // One fibre without a finite ratio empties the whole check, so no half result is returned.
  if (!u.RatioBoven || !u.RatioOnder) return {};
  u.Unity = std::max(*u.RatioBoven, *u.RatioOnder);
  return u;
}

SpanningenEnUnity2D SpanningenEnUnityCheck(const Model& m, int staaf, const BelastingKeuze2D& keuze,
                                           double N, double M, double W, double H) {
  SpanningenEnUnity2D r;
  const std::optional<EenheidsFactoren2D> f = EenheidsFactoren(m.Eenheden);
  const double b = SE(m, staaf, SE2D::Breedte);
  if (!f || !(b != 0) || !(H != 0) || !(W != 0)) return r;
  r.SigmaN = EindigSpanning2D(N / b / H * f->Spanning);
  r.SigmaM = EindigSpanning2D(M / W * f->Spanning);
  if (!r.SigmaN || !r.SigmaM) return {};
  r.SpanningBoven = *r.SigmaN + *r.SigmaM;
  r.SpanningOnder = *r.SigmaN - *r.SigmaM;
  r.Check = SpanningsUnityCheck(m, staaf, keuze, *r.SigmaN, *r.SigmaM, -*r.SigmaM);
  return r;
}
