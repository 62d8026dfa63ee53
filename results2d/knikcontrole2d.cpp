/*
 * Judges a compressed prismatic bar at one point and settles which check governs there.
 * UnityCheckMetKnik is the entry: it turns N and M into stresses, takes the fibre check, and calls
 * KnikUnityCheck2D when the bar is compressed and a buckling check is on. That function converts
 * the section values, gets the in-plane length factor from the entered table or from
 * KnikLengteFactorInHetVlak, and then follows the Euler or the Eurocode 5 route. An empty optional
 * means a value could not be formed and ends in an empty unity check, while 0 means the check does
 * not apply.
 */
#include "results2d/knikcontrole2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/hout/houtfactor.h"
#include "geometry/staafcontrole.h"
#include "model/model.h"
#include "model/modeltabellen.h"

namespace {

constexpr double piKnikcontrole2d = std::numbers::pi;

// Bars count from 1 and the tables read through this helper from 0, so bar 3 reads index 2. There
// is no range check here; KnikUnityCheck2D tests StaafInModel before it uses it.
template <class C>
auto RijKnikcontrole2d(const C& c, int staaf) {
  return c[staaf - 1];
}

/// Node `knoop` is an end of some bar other than `staaf`.
bool DoorAndereStaafGebruikt(const Model& m, int staaf, int knoop) {
  for (int b = 1; b <= m.AantalStaven; ++b) {
    if (b == staaf) continue;
    const auto& k = m.StaafKnopen[static_cast<std::size_t>(b - 1)];
    if (k[0] == knoop || k[1] == knoop) return true;
  }
  return false;
}

/// The factor of one end in β = √(f_I·f_J): (5 + κ)/(2κ + 5), κ = k·L/(E·I).
double EindFactor(double k, double L, double EI) {
  // The rigid value is a mark and not a stiffness to calculate with, so it is caught first and
  // gives the limit for κ → ∞. A spring with κ = 5 gives 10/15 = 0.667; with a hinge at the other
  // end β is then √0.667 = 0.816.
  if (IsVrijeWaarde(k)) return 0.5;
  const double kappa = k * L / EI;
  return (5 + kappa) / (2 * kappa + 5);
}

// Turns an infinity or NaN from a division or root into "not available", so that it cannot slip
// through the later comparisons as a number.
std::optional<double> Eindig(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

}  // namespace

// The order of the cases matters: a free end is looked for first, because a cantilever has its own
// formula, and the product of two end factors is used for what remains.
std::optional<double> KnikLengteFactorInHetVlak(const Model& m, int staaf, double E, double I,
                                                double L) {
  const double EI = E * I;
  // Written as a negated "greater than" so that NaN is refused along with zero and negative
  // values.
  if (!(EI > 0) || !(L > 0)) return std::nullopt;
  // 1. Free ends and ends whose node's rotation is free.
  const auto [ni, nj] = StaafKnopenVan(m, staaf);
  const bool losI = !DoorAndereStaafGebruikt(m, staaf, ni);
  const bool losJ = !DoorAndereStaafGebruikt(m, staaf, nj);
  auto vrij = [&](int n, bool los) {
    return los && !IsVoorgeschreven(Oplegging(m, n, 0)) && !IsVoorgeschreven(Oplegging(m, n, 1)) &&
           !IsVoorgeschreven(Oplegging(m, n, 2));
  };
  // A node that can turn freely and holds no other bar gives no restraint, however stiff the
  // connection to it is. Such an end counts as hinged in step 3 even when its stiffness is the
  // rigid value.
  auto rotatieVrij = [&](int n, bool los) { return los && !IsVoorgeschreven(Oplegging(m, n, 2)); };
  const bool vrijI = vrij(ni, losI), vrijJ = vrij(nj, losJ);
  const auto a = Aansluiting2D(m, staaf);
  const double kI = a[0], kJ = a[2];
  if (!(kI >= 0) || !(kJ >= 0)) return std::nullopt;

  // 2. A cantilever: the fixed end is rigid or a spring.
  if (vrijI || vrijJ) {
    // The restraint of a cantilever sits at the end opposite the free one. A spring there with
    // k·L/(E·I) = π² gives √(1 + 4) = 2.236, against 2.0 for a rigid end.
    const double k = vrijI ? kJ : kI;
    if (IsVrijeWaarde(k)) return 2.0;
    if (!(k > 0)) return std::nullopt;
    return std::sqrt(piKnikcontrole2d * piKnikcontrole2d * EI / (k * L) + 4);
  }

  // 3. Otherwise each end is hinged (κ = 0), a spring or rigid.
  const double fI = kI == 0 || rotatieVrij(ni, losI) ? 1.0 : EindFactor(kI, L, EI);
  const double fJ = kJ == 0 || rotatieVrij(nj, losJ) ? 1.0 : EindFactor(kJ, L, EI);
  return Eindig(std::sqrt(fI * fJ));
}

KnikUnityChecks2D KnikUnityCheck2D(const Model& m, const BelastingKeuze2D& keuze,
                                   const Krachtsverdeling2D& kv, double N, double M,
                                   double SigmaMBoven, double SigmaMOnder) {
  KnikUnityChecks2D r;
  // The three checks start at 0, which the caller reads as "nothing to add"; a tensioned or
  // unloaded point leaves with these zeros.
  r.InHetVlak = r.UitHetVlak = r.Kip = 0.0;
  // 1. Only a compressed point.
  if (!(N < 0) || !(std::fabs(N) > 1e-10)) return r;
  const int b = kv.Staaf;
  const std::optional<EenheidsFactoren2D> f = EenheidsFactoren(m.Eenheden);
  // Empties all three checks together, so the caller drops its unity check and does not fall back
  // on the fibre check alone. Values already stored, such as the length factor, stay in the
  // result.
  auto nietBeschikbaar = [&r] {
    r.InHetVlak.reset(), r.UitHetVlak.reset(), r.Kip.reset();
    return r;
  };
  if (!f || !StaafInModel(m, b)) return nietBeschikbaar();

  // 2. Section values in N and mm.
  const double fl = f->Lengte, fl2 = fl * fl, fl4 = fl2 * fl2;
  const double A = SE(m, b, SE2D::A) * fl2, I = SE(m, b, SE2D::I) * fl4;
  const double WBoven = SE(m, b, SE2D::WBoven) * fl2 * fl, WOnder = SE(m, b, SE2D::WOnder) * fl2 * fl;
  const double fm = std::fabs(SE(m, b, SE2D::MaxDruk));
  const double E = SE(m, b, SE2D::E);
  const double Erekening = RekenModulus2D(m, b);
  const double Ed = Erekening * f->Spanning;
  const bool hardHout = m.KnikEnKip2D.HardHout[b - 1];
  const double E05 = E * (hardHout ? 0.84 : 0.67) * f->Spanning, G05 = E05 / 16;
  const double Iz = RijKnikcontrole2d(m.KnikEnKip2D.TraagheidsMomentUitvlak, b) * fl4;
  const double Itor = RijKnikcontrole2d(m.KnikEnKip2D.TorsieTraagheidsMoment2D, b) * fl4;
  const double Nd = N * f->Kracht, Md = std::fabs(M) * f->Moment();
  const double L = kv.StaafLengte * fl;
  // These values are divisors further down or enter under a root, so one that is zero (or not
  // positive, where that is asked) stops the check here.
  if (!(A > 0) || !(I > 0) || !(L > 0) || !(Ed > 0) || fm == 0 || WBoven == 0 || WOnder == 0)
    return nietBeschikbaar();

  // 3. Buckling length factors and the Euler load in plane.
  std::optional<double> betaY;
  if (m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend[b - 1])
    betaY = KnikLengteFactorInHetVlak(m, b, Erekening, SE(m, b, SE2D::I), kv.StaafLengte);
  else
    betaY = RijKnikcontrole2d(m.KnikEnKip2D.KnikInVlakVerhouding, b);
  if (betaY && *betaY == 0) betaY = 1.0;
  r.KnikLengteVerhouding = betaY;
  if (!betaY || !(*betaY > 0)) return nietBeschikbaar();
  const double betaZ0 = RijKnikcontrole2d(m.KnikEnKip2D.KnikUitVlakVerhouding, b);
  r.KnikLengteVerhoudingUit = betaZ0 != 0 ? betaZ0 : 1.0;
  const double betaZ = r.KnikLengteVerhoudingUit;
  const bool uitVlak = m.KnikEnKip2D.OokUitHetVlakBerekenen && Iz != 0;
  const double lambdaY = *betaY * L * std::sqrt(A / I);
  r.Ncr = piKnikcontrole2d * piKnikcontrole2d * Ed * I / ((*betaY * L) * (*betaY * L));

  if (!m.SpanningsControleEC5) {
    // 4. Elastic: Euler with the equivalent moment.
    const int n = kv.AantalPuntenPerStaaf;
    const auto& Ml = kv.MomentVerdeling;
    if (n < 1 || Ml.size() < static_cast<std::size_t>(n + 1)) return nietBeschikbaar();
    const double Meq = EquivalentMomentEuler(Ml[0], Ml[static_cast<std::size_t>(n)],
                                             Ml[static_cast<std::size_t>(std::nearbyint(n / 2.0))]) *
                       f->Moment();
    // The fibre with the smaller section modulus sets the allowable moment; absolute values are
    // taken because the moduli and the strength may carry a sign.
    const double Mtoel = std::min(std::fabs(fm * WBoven), std::fabs(fm * WOnder));
    r.InHetVlak = Eindig(std::fabs(Nd) / r.Ncr + Meq / Mtoel);
    if (uitVlak) {
      r.NcrZ = piKnikcontrole2d * piKnikcontrole2d * Ed * Iz / ((betaZ * L) * (betaZ * L));
      r.UitHetVlak = Eindig(std::fabs(Nd) / r.NcrZ);
    }
    return r;
  }

  // 5. Eurocode 5.
  const std::optional<double> kf = BepaalKmodHout(m, b, keuze.BasisBelastingGekozen, keuze.Nummer);
  if (!kf) return nietBeschikbaar();
  r.Kf = *kf;
  const double fc0k = DrukSterkteHout(fm, m.Eenheden);
  const double sc = Nd / A;
  r.LambdaRelY = lambdaY / piKnikcontrole2d * std::sqrt(fc0k / E05);
  // Without a positive I_z the out-of-plane slenderness is 0, so the test on 0.3 below then
  // depends on the in-plane value alone.
  const double lambdaZ = Iz > 0 ? betaZ * L * std::sqrt(A / Iz) : 0.0;
  r.LambdaRelZ = lambdaZ / piKnikcontrole2d * std::sqrt(fc0k / E05);
  const double kff = *kf * fm;
  if (r.LambdaRelY <= 0.3 && r.LambdaRelZ <= 0.3) {
    // EN 1995-1-1 (6.19), (6.20): no buckling, the section check in compression.
    const double c = sc / (*kf * fc0k);
    r.InHetVlak = Eindig(std::max(std::fabs(-c * c + SigmaMBoven / kff),
                                  std::fabs(SigmaMOnder / kff - c * c)));
    return r;
  }
  const int soort = HoutSoort(m, b);
  const double betaC = BetaCHout(soort);
  r.KcY = KnikFactorHout(r.LambdaRelY, betaC);
  // The ratio keeps the negative sign of N, so it adds up with the compressed fibre: −0.4 with
  // −0.3 gives 0.7, while the other fibre gives 0.1.
  const double cy = sc / (*kf * fc0k * r.KcY);
  r.InHetVlak = Eindig(std::max(std::fabs(cy + SigmaMBoven / kff), std::fabs(SigmaMOnder / kff + cy)));
  if (!uitVlak) return r;

  // Out of plane, EN 1995-1-1 (6.24).
  const bool rechthoek = m.KnikEnKip2D.RechtHoekigeHoutDoorsnede[b - 1];
  const double km = KmHout(m, b);
  r.KcZ = KnikFactorHout(r.LambdaRelZ, betaC);
  const double cz = sc / (*kf * fc0k * r.KcZ);
  r.UitHetVlak = Eindig(std::max(std::fabs(cz + km * SigmaMBoven / kff),
                                 std::fabs(km * SigmaMOnder / kff + cz)));

  // Lateral-torsional buckling, EN 1995-1-1 (6.30)-(6.35).
  const double lVerh = RijKnikcontrole2d(m.KnikEnKip2D.L_effVerhKnik, b);
  const double lef = lVerh == 0 || lVerh == 1 ? L : L * lVerh;
  if (rechthoek && !hardHout) {
    const double h = 2 * I / WOnder, bb = 12 * I / (h * h * h);
    r.SigmaMCrit = 0.78 * bb * bb / (h * lef) * E05;
  } else {
    r.SigmaMCrit = piKnikcontrole2d * std::sqrt(E05 * Iz * G05 * Itor) / (lef * std::max(WBoven, WOnder));
  }
  // Also catches NaN. The in-plane and out-of-plane results stay filled, but the empty
  // lateral-torsional check makes UnityCheckMetKnik withdraw the unity check.
  if (!(r.SigmaMCrit > 0)) {
    r.Kip.reset();
    return r;
  }
  r.LambdaRelM = std::sqrt(fm / r.SigmaMCrit);
  // Slenderness 0.6 gives 1.0, slenderness 1.0 gives 1.56 − 0.75 = 0.81 and slenderness 2.0 gives
  // 1/4.
  r.KCrit = r.LambdaRelM <= 0.75 ? 1.0
            : r.LambdaRelM <= 1.4 ? 1.56 - 0.75 * r.LambdaRelM
                                  : 1 / (r.LambdaRelM * r.LambdaRelM);
  const double sm = Md / std::min(WBoven, WOnder);
  const double t = sm / (r.KCrit * kff);
  r.Kip = Eindig(std::fabs(sc) / (r.KcZ * *kf * fc0k) + t * t);
  return r;
}

// Works in stages that each may return early. What was filled before the return stays readable, so
// a caller must test Unity itself and not infer it from the stresses.
UnityCheckMetKnik2D UnityCheckMetKnik(const Model& m, const BelastingKeuze2D& keuze,
                                      const Krachtsverdeling2D& kv, double N, double M,
                                      const DoorsnedeWaarden2D& d) {
  UnityCheckMetKnik2D r;
  const int b = kv.Staaf;
  // 1. Units and the buckling length.
  const std::optional<EenheidsFactoren2D> f = EenheidsFactoren(m.Eenheden);
  if (!f) return r;
  r.KnikLengteStaaf = kv.StaafLengte * f->Lengte;
  // 2. Stresses.
  if (d.A != 0) r.SigmaN = Eindig(N / d.A * f->Spanning);
  if (d.WBoven != 0) r.SigmaMBoven = Eindig(M / d.WBoven * f->Spanning);
  if (d.WOnder != 0) r.SigmaMOnder = Eindig(-M / d.WOnder * f->Spanning);
  if (!r.SigmaN || !r.SigmaMBoven || !r.SigmaMOnder) return r;
  // 3. The fibre check, which needs both allowable stresses.
  r.Vezels = SpanningsUnityCheck(m, b, keuze, *r.SigmaN, *r.SigmaMBoven, *r.SigmaMOnder);
  r.Unity = r.Vezels.Unity;
  if (!r.Unity) return r;
  // 4. Buckling only for a compressed bar that may get it.
  if (!KnikControleVoorStaaf(m, b) || !(m.KnikControleElastisch || m.KnikControleEC5) ||
      !(N < 0) || !(std::fabs(N) > 1e-10))
    return r;
  r.Knik = KnikUnityCheck2D(m, keuze, kv, N, M, *r.SigmaMBoven, *r.SigmaMOnder);
  const KnikUnityChecks2D& k = *r.Knik;
  // One check that cannot be formed withdraws the fibre result too, since a smaller number would
  // otherwise look like the governing one.
  if (!k.InHetVlak || !k.UitHetVlak || !k.Kip) {
    r.Unity.reset();
    return r;
  }
  // 5. The governing check and its mark.
  double u = *r.Unity;
  // With fibres at 0.6 and both buckling checks at 0.8, the result is 0.8 with the in-plane mark.
  // A lateral-torsional 0.9 then replaces the number and adds its own mark, while the in-plane
  // mark stays set.
  if (*k.InHetVlak > u || *k.UitHetVlak > u) {
    const bool inVlak = *k.InHetVlak >= *k.UitHetVlak;
    u = inVlak ? *k.InHetVlak : *k.UitHetVlak;
    r.Markering.InHetVlak = inVlak;
    r.Markering.UitHetVlak = !inVlak;
  }
  if (*k.Kip > u) {
    u = *k.Kip;
    r.Markering.Kip = true;
  }
  r.Unity = u;
  return r;
}
