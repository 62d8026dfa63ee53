#include "results2d/voorspancontrole2d.h"

#include <cmath>
#include <stdexcept>

#include "bardiagrams/krachtsverdeling2d.h"
#include "core/tabelelement.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/eenheden.h"

namespace {

double Teken(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

/// One parabola through (0, Em), (Xp, Ep), (L, En); the straight line when Xp is not
/// inside the bar.
double EenParabool(double Em, double Ep, double En, double Xp, double X, double L) {
  if (!(L > 0)) return Em;
  if (!(Xp > 0 && Xp < L)) return Em + (En - Em) * X / L;
  const double a = (Ep - Em - (En - Em) * Xp / L) / (Xp * Xp - Xp * L);
  const double b = (En - Em - a * L * L) / L;
  return Em + a * X * X + b * X;
}

/// One half of the cable, from an end (value E at distance 0) to the vertex (Ep at distance
/// a), with an end curve of radius R when `bocht`: the value at distance s from the end, or
/// nothing when the curve does not fit.
bool Helft(double E, double Ep, double a, double R, bool bocht, double s, double& e) {
  if (!bocht) {
    e = Ep + (E - Ep) * (s - a) * (s - a) / (a * a);
    return true;
  }
  const double verschil = Ep - E;
  if (verschil == 0) {
    e = Ep;
    return true;
  }
  if (!(R > 0)) return false;
  const double c = 2 * R * std::abs(verschil) / a;
  if (!(c > 0 && c < a)) return false;
  if (s <= c) e = E + Teken(verschil) * s * s / (2 * R);
  else e = Ep - verschil / (a * (a - c)) * (s - a) * (s - a);
  return true;
}

}  // namespace

bool VoorspanControleMogelijk(const Model& m) { return m.Eenheden[0] == 1 && m.Eenheden[1] >= 1 && m.Eenheden[1] <= 4; }

VoorspanDoorsnede2D DoorsnedeVoorspanStaaf(const Model& m, int staaf, int punt, int delingen) {
  VoorspanDoorsnede2D d;
  if (!StaafInModel(m, staaf)) return d;  // no section
  const double lf = LengteFactor(m.Eenheden);
  if (m.StEig.PrismatischeStaaf[static_cast<std::size_t>(staaf)]) {
    d.A = SE(m, staaf, SE2D::A);
    d.H = d.A > 0 ? std::sqrt(12 * SE(m, staaf, SE2D::I) / d.A) : 0.0;
    d.B = d.H > 0 ? d.A / d.H : 0.0;
  } else {
    const double hI = SE(m, staaf, SE2D::HoogteI), hJ = SE(m, staaf, SE2D::HoogteJ);
    d.H = delingen > 0 ? hI + (hJ - hI) * punt / delingen : hI;
    d.B = SE(m, staaf, SE2D::Breedte);
    d.A = d.B * d.H;
  }
  d.A *= lf * lf, d.H *= lf, d.B *= lf;
  return d;
}

double KabelLigging(const TVoorspanKabel& k, int vorm, double X, double L) {
  if (vorm < 1 || vorm > 4) return 0.0;
  // Places and radii are held in m, eccentricities in mm.
  const double Xp = k.Xp * 1000, Rm = k.Rm * 1000, Rn = k.Rn * 1000;
  const double een = EenParabool(k.Em, k.Ep, k.En, Xp, X, L);
  if (vorm == 1 || !(Xp > 0 && Xp < L)) return een;
  const bool bochtI = vorm == 2 || vorm == 3, bochtJ = vorm == 2 || vorm == 4;
  double e = 0;
  const bool past = X <= Xp ? Helft(k.Em, k.Ep, Xp, Rm, bochtI, X, e) : Helft(k.En, k.Ep, L - Xp, Rn, bochtJ, L - X, e);
  // Both halves must fit, or the cable is the one parabola everywhere.
  double proef = 0;
  const bool anderePast = X <= Xp ? Helft(k.En, k.Ep, L - Xp, Rn, bochtJ, 0, proef) : Helft(k.Em, k.Ep, Xp, Rm, bochtI, 0, proef);
  return past && anderePast ? e : een;
}

VoorspanControle2D SpanningenMetVoorspanning(const Model& m, int staaf, int punt, int delingen, double N, double P,
                                             double M) {
  if (!VoorspanControleMogelijk(m))
    throw std::invalid_argument("the prestress check needs the SI units of the model");
  VoorspanControle2D u;
  if (!StaafInModel(m, staaf)) {
    // No section, no strengths: the zero stresses lie within the zero tension allowed and
    // no compression zone forms.
    u.Voldoet = u.NietGescheurd = u.GeenUitkomst = true;
    return u;
  }
  // 1. Section, strengths and forces in N and mm.
  const double lf = LengteFactor(m.Eenheden), ff = KrachtFactor(m.Eenheden);
  const double L = StaafLengte2D(m, staaf) * lf;
  const VoorspanDoorsnede2D d = DoorsnedeVoorspanStaaf(m, staaf, punt, delingen);
  const double ft = SE(m, staaf, SE2D::MaxTrek), fck = SE(m, staaf, SE2D::WpWe);
  N *= ff, P *= ff, M *= ff * lf;
  double WBoven = d.B * d.H * d.H / 6, WOnder = WBoven;
  if (m.StEig.PrismatischeStaaf[static_cast<std::size_t>(staaf)]) {
    WBoven = SE(m, staaf, SE2D::WBoven) * lf * lf * lf;
    WOnder = SE(m, staaf, SE2D::WOnder) * lf * lf * lf;
  }
  // 2. The fibre stresses.
  u.SigmaN = d.A != 0 ? (N + P) / d.A : 0.0;
  u.SpanningBoven = u.SigmaN + (WBoven != 0 ? M / WBoven : 0.0);
  u.SpanningOnder = u.SigmaN - (WOnder != 0 ? M / WOnder : 0.0);
  // 3. The governing (larger) fibre; the UNDER one when equal.
  const bool bovenMaatgevend = u.SpanningBoven > u.SpanningOnder;
  const double maatgevend = bovenMaatgevend ? u.SpanningBoven : u.SpanningOnder;
  u.Voldoet = maatgevend <= ft;
  u.NietGescheurd = maatgevend >= 0 && maatgevend <= ft;
  // 4. The tension capacity.
  const TEigenschappenVoorsp& e = m.EigenschappenVoorsp;
  const double gsp = e.γsp > 0 ? e.γsp : 1.0, gs = e.γs > 0 ? e.γs : gsp, gc = e.γc > 0 ? e.γc : 1.0;
  struct Trek {
    double kracht, afstand;
  };
  std::vector<Trek> trek;
  const double X = delingen > 0 ? L * punt / delingen : 0.0;
  const std::size_t b = static_cast<std::size_t>(staaf - 1);
  const auto& vlaggen = m.VoorgespannenStaven[b];
  for (int vorm = 1; vorm <= 4; ++vorm) {
    if (!vlaggen[static_cast<std::size_t>(vorm)]) continue;
    const TVoorspanningKabelType& soort = m.VoorspanKabels[b][static_cast<std::size_t>(vorm)];
    for (int j = 0; j < std::min(soort.Aantalkabels, MaxKabelsPerVorm); ++j) {
      const TVoorspanKabel& k = Elem(soort.Kabels, static_cast<std::size_t>(j));
      const std::size_t s = static_cast<std::size_t>(std::clamp(k.SysteemNr, 0, 15));
      const double T = k.AantalSysteemNr * e.γP_fav * e.Ap[s] * e.fpk[s] / gsp;
      const double ligging = KabelLigging(k, vorm, X, L);
      trek.push_back({T, 0.5 * d.H - (bovenMaatgevend ? ligging : -ligging)});
    }
  }
  double Ts = 0, dekking = 0;
  if (m.ExtraWapeningAanwezig) {
    const TExtraWapBijVoorspanning& x = m.ExtraWapeningVoorspanning[b];
    Ts = (bovenMaatgevend ? x.WapBoven : x.WapOnder) * x.StaalKwal / gs;
    dekking = (bovenMaatgevend ? x.DekkingBoven : x.DekkingOnder) * 1000;
  }
  double F = Ts;
  for (const Trek& t : trek) F += t.kracht;
  // 5. The compression zone.
  const double fcd = fck / gc;
  u.Xu = d.B * fcd > 0 ? (F - N) * (4.0 / 3.0) / (d.B * fcd) : 0.0;
  if (!(u.Xu > 0)) {
    u.GeenUitkomst = true;
    return u;
  }
  if (u.Xu >= d.H) {
    u.OverGewapend = true;
    return u;
  }
  // 6. The ultimate moment about the centroid.
  u.MRd = d.B * u.Xu * fcd * (0.75 * d.H - 7.0 / 24.0 * u.Xu) + 0.5 * N * d.H - Ts * dekking;
  for (const Trek& t : trek) u.MRd -= t.kracht * t.afstand;
  // 7. The unity check.
  if (u.MRd == 0) {
    u.GeenUitkomst = true;
    return u;
  }
  u.Unity = std::abs(M / u.MRd);
  return u;
}

VoorspanControle2D VoorspanControleLangsStaaf2D(const Model& m, const Krachtsverdeling2D& kv, int i) {
  const std::size_t k = static_cast<std::size_t>(i);
  return SpanningenMetVoorspanning(m, kv.Staaf, i, kv.AantalPuntenPerStaaf, kv.NormaalKrachtVerdeling[k],
                                   kv.VoorspanKabelVerdeling[k], kv.MomentVerdeling[k]);
}

std::optional<double> VoorspanUnity2D(const VoorspanControle2D& u) {
  if (u.NietGescheurd || u.GeenUitkomst || u.OverGewapend) return std::nullopt;
  return u.Unity;
}
