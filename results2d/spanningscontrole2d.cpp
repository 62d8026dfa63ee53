#include "results2d/spanningscontrole2d.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/houtfactor.h"
#include "core/model.h"
#include "core/modeltabellen.h"

namespace {

/// base^exponent as exp(exponent·ln base): 0 for a base that is not positive and when
/// exponent·ln base lies outside [−70, 70).
double VeiligeMacht(double grondtal, double exponent) {
  if (!(grondtal > 0)) return 0.0;
  const double y = exponent * std::log(grondtal);
  if (!(y < 70) || y < -70) return 0.0;
  return std::exp(y);
}

std::optional<double> Eindig(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

}  // namespace

std::optional<EenheidsFactoren2D> EenheidsFactoren(const std::array<unsigned char, 2>& e) {
  if (e[0] == 1) {
    switch (e[1]) {
      case 1: return EenheidsFactoren2D{0.001, 1000, 1000};
      case 2: return EenheidsFactoren2D{1000, 1, 1000};
      case 3: return EenheidsFactoren2D{1e-6, 1000, 1};
      case 4: return EenheidsFactoren2D{1, 1, 1};
    }
  } else if (e[0] == 0) {
    switch (e[1]) {
      case 1: return EenheidsFactoren2D{1, 1, 1};
      case 2: return EenheidsFactoren2D{1.0 / 144, 12, 1};
    }
  }
  return std::nullopt;
}

double DrukSterkteHout(double fmk, const std::array<unsigned char, 2>& eenheden) {
  const double psi = 0.0068947572931683625;  // N/mm² in one lb/in²
  const double f = eenheden[0] == 0 ? psi : 1.0;
  return 5 * VeiligeMacht(std::fabs(fmk) * f, 0.45) / f;
}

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
    const double k = *kf;
    if (SigmaN >= 0) {
      // EN 1995-1-1 (6.17): σ_t,0/f_t,0 + σ_m/f_m, the normal stress against the fibre's side.
      ratio = [&, k](double sm) {
        const double s = SigmaN + sm;
        const double f = s >= 0 ? ft : fc;
        const double st = s >= 0 ? SigmaN : -SigmaN;
        return std::fabs(st / (0.6 * k * f) + sm / (k * f));
      };
    } else {
      // EN 1995-1-1 (6.19): (σ_c,0/f_c,0)² + σ_m/f_m.
      ratio = [&, k](double sm) {
        const double s = SigmaN + sm;
        const double f = s >= 0 ? ft : fc;
        const double sc = SigmaN / (k * DrukSterkteHout(f, m.Eenheden));
        return std::fabs(-sc * sc + sm / (k * f));
      };
    }
  }

  // 3. Both fibres; the larger governs.
  u.RatioBoven = Eindig(ratio(SigmaMBoven));
  u.RatioOnder = Eindig(ratio(SigmaMOnder));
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
  r.SigmaN = Eindig(N / b / H * f->Spanning);
  r.SigmaM = Eindig(M / W * f->Spanning);
  if (!r.SigmaN || !r.SigmaM) return {};
  r.SpanningBoven = *r.SigmaN + *r.SigmaM;
  r.SpanningOnder = *r.SigmaN - *r.SigmaM;
  r.Check = SpanningsUnityCheck(m, staaf, keuze, *r.SigmaN, *r.SigmaM, -*r.SigmaM);
  return r;
}

bool KnikControleVoorStaaf(const Model& m, int staaf) {
  if (!BeddingAanwezig(m)) return true;
  const auto& nrs = m.Bedding.BeddingStaafNr;
  const std::size_t n = std::min(nrs.size(), static_cast<std::size_t>(std::max(m.AantalBeddingStaven, 0)));
  for (std::size_t j = 0; j < n; ++j)
    if (nrs[j] == staaf) return false;
  return true;
}
