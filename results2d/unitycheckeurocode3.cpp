#include "results2d/unitycheckeurocode3.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "checks/doorsnedegrootheden.h"
#include "checks/ontwerpcontrole.h"
#include "core/tabelelement.h"
#include "design/staal/ec3interactie.h"
#include "design/staal/ec3knik.h"
#include "geometry/draadstaaf.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "results2d/spanningscontrole2d.h"

namespace {

constexpr double piEC3 = std::numbers::pi;

/// The row of bar `staaf` in a table of the model's bars; the bar is one of the model's.
double RijUnitycheckeurocode3(const std::vector<double>& v, int staaf) { return v[static_cast<std::size_t>(staaf - 1)]; }
bool VlagUnitycheckeurocode3(const std::vector<bool>& v, int staaf) { return v[static_cast<std::size_t>(staaf - 1)]; }

/// The working values of one point, in N and mm.
struct PuntUnitycheckeurocode3 {
  const Model& m;
  const Krachtsverdeling2D& kv;
  const MomentenlijnVorm2D& vorm;
  const TKrachtsverdeling* doorbuiging;
  EenheidsFactoren2D f;
  int staaf;
  SectieEC3 s;
  double M, N, V;             // [N·mm, N, N]
  double E, A, I, WBoven, WOnder, ft, fc, WpWe, gM0, gM1, L;
  int klasse;
  double nul;
};

/// The largest |value| of the bar's deflection line [mm], when given.
std::optional<double> GrootsteDoorbuiging(const PuntUnitycheckeurocode3& p) {
  if (!p.doorbuiging || p.doorbuiging->empty()) return std::nullopt;
  double d = 0;
  for (double x : *p.doorbuiging) d = std::max(d, std::fabs(x));
  return d * p.f.Lengte;
}

/// The moment of the bar's line at point i [model units].
double MomentOp(const PuntUnitycheckeurocode3& p, int i) {
  return Elem(p.kv.MomentVerdeling, static_cast<std::size_t>(i));
}

/// The largest |M| of the bar [N·mm].
double MmaxNmm(const PuntUnitycheckeurocode3& p) { return p.vorm.MaximumWaardeVerloop * p.f.Moment(); }

int PuntNaBreuk(int n, double deel) { return static_cast<int>(std::nearbyint(n * deel)); }

/// C1 and M_cr of the bar (fork supports) for the section properties `d`.
void BepaalMcr(const PuntUnitycheckeurocode3& p, const DoorsnedeWaardenEC3& d, bool uniform, double& C1, double& Mcr) {
  const int n = p.kv.AantalPuntenPerStaaf;
  C1 = 1;
  if (!uniform) {
    std::array<double, 5> Ms{};
    const double delen[5] = {0, 0.25, 0.5, 0.75, 1};
    for (int k = 0; k < 5; ++k) Ms[static_cast<std::size_t>(k)] = MomentOp(p, PuntNaBreuk(n, delen[k])) * p.f.Moment();
    C1 = MomentFactorC1(Ms, MmaxNmm(p));
  }
  Mcr = KritiekMomentMcr(C1, p.E, p.E / 2.6, d.Iz, d.It, d.Iw, p.L);
}

/// W_y of the member checks: the mean of the two moduli, plastic for class 1 and 2.
double Wy(const PuntUnitycheckeurocode3& p) {
  const double W = (p.WBoven + p.WOnder) / 2;
  return p.klasse <= 2 ? p.WpWe * W : W;
}

bool BuigtOmSterkeAsMetKip(const SectieEC3& s) {
  return s.SterkeAs && (s.Soort == SectieSoortEC3::Rechthoekig || s.Soort == SectieSoortEC3::RechthoekigHol ||
                        s.Soort == SectieSoortEC3::UVormig);
}

/// χ_LT of the bar at moment |M| [N·mm]; sets C1, M_cr, λ̄_LT, k_c, f in `k`. `grenzen`:
/// the slenderness and moment limits of 6.3.2.2(4) and 6.3.2.3 apply (then `overslaan`
/// says the check is left out). 1 for a section without lateral-torsional buckling.
double ChiLT(const PuntUnitycheckeurocode3& p, KnikWaardenEC3& k, bool grenzen, bool& overslaan) {
  overslaan = true;
  const auto d = DoorsnedeEigenschappenEC3(p.s);
  const bool ih = p.s.Soort == SectieSoortEC3::IofH && p.s.SterkeAs;
  if (!d || !(ih || BuigtOmSterkeAsMetKip(p.s))) return 1;
  k.Doorsnede = *d;
  BepaalMcr(p, *d, false, k.C1, k.Mcr);
  k.LambdaLT = std::sqrt(k.Wy * p.fc / k.Mcr);
  double chi;
  if (ih) {
    chi = ReductieFactorKipGewalst(k.LambdaLT, ImperfectieFactor(BepaalKipkromme(p.s)));
    k.Kc = CorrectieFactorKc(p.vorm.Vorm, MomentOp(p, 0), MomentOp(p, p.kv.AantalPuntenPerStaaf),
                             p.vorm.MaximumWaardeVerloop);
    k.F = ModificatieFactorF(k.Kc, k.LambdaLT);
    chi = GemodificeerdeChiLT(chi, k.F, k.LambdaLT);
  } else {
    chi = ReductieFactorKipAlgemeen(k.LambdaLT, ImperfectieFactor(KnikKrommeEC3::D));
  }
  const double l0 = ih ? 0.4 : 0.2;
  overslaan = grenzen && (k.LambdaLT <= l0 || std::fabs(p.M) / k.Mcr <= l0 * l0);
  return chi;
}

/// The buckling length ratio in the plane (0 taken as 1), empty when none can be formed.
std::optional<double> KnikVerhoudingInVlak(const PuntUnitycheckeurocode3& p) {
  std::optional<double> beta;
  const int b = p.staaf;
  if (VlagUnitycheckeurocode3(p.m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend, b))
    beta = KnikLengteFactorInHetVlak(p.m, b, SE(p.m, b, SE2D::E), SE(p.m, b, SE2D::I), p.kv.StaafLengte);
  else
    beta = RijUnitycheckeurocode3(p.m.KnikEnKip2D.KnikInVlakVerhouding, b);
  if (beta && *beta == 0) beta = 1.0;
  if (beta && !(*beta > 0)) beta.reset();
  return beta;
}

/// The out-of-plane values: L_cr,z, the inertia about the out-of-plane axis and the curve.
void UitHetVlak(const PuntUnitycheckeurocode3& p, KnikWaardenEC3& k) {
  double betaZ = RijUnitycheckeurocode3(p.m.KnikEnKip2D.KnikUitVlakVerhouding, p.staaf);
  if (betaZ == 0) betaZ = 1;
  k.LcrZ = betaZ * p.L;
  double Ib = p.I;
  KnikKrommeEC3 kromme = BepaalKnikkromme(p.s, p.fc, false);
  if (const auto d = DoorsnedeEigenschappenEC3(p.s)) {
    k.Doorsnede = *d;
    Ib = p.s.SterkeAs ? d->Iz : d->Iy;
    kromme = BepaalKnikkromme(p.s, p.fc, !p.s.SterkeAs);
  }
  k.NcrZ = KritiekeKnikKracht(p.E, Ib, k.LcrZ);
  k.LambdaZ = std::sqrt(p.A * p.fc / k.NcrZ);
  k.ChiZ = ReductieFactorKnik(k.LambdaZ, ImperfectieFactor(kromme));
  k.NbzRd = k.ChiZ * p.A * p.fc / p.gM1;
}

void InHetVlak(const PuntUnitycheckeurocode3& p, KnikWaardenEC3& k) {
  k.NcrY = KritiekeKnikKracht(p.E, p.I, k.LcrY);
  k.LambdaY = std::sqrt(p.A * p.fc / k.NcrY);
  k.ChiY = ReductieFactorKnik(k.LambdaY, ImperfectieFactor(BepaalKnikkromme(p.s, p.fc, p.s.SterkeAs)));
  k.NbyRd = k.ChiY * p.A * p.fc / p.gM1;
}

struct LedenWaarden {
  std::optional<double> bIn = 0.0, bUit = 0.0, b3 = 0.0;
  bool torsie = false;
};

/// Flexural and torsional buckling of a compressed bar without moment (6.3.1).
LedenWaarden KnikControleDruk(const PuntUnitycheckeurocode3& p, KnikWaardenEC3& k) {
  LedenWaarden r;
  const double Na = std::fabs(p.N);
  InHetVlak(p, k);
  if (k.LambdaY > 0.2 && Na / k.NcrY >= 0.04) r.bIn = Na / k.NbyRd;
  const bool uit = p.m.KnikEnKip2D.OokUitHetVlakBerekenen;
  if (uit) {
    UitHetVlak(p, k);
    if (k.LambdaZ > 0.2 && Na / k.NcrZ >= 0.04) r.bUit = Na / k.NbzRd;
  }
  const auto d = DoorsnedeEigenschappenEC3(p.s);
  if (p.m.StEig.InclusiefTorsieknikstabiliteit && d) {
    k.Doorsnede = *d;
    k.NcrT = KritiekeKrachtTorsie(p.E, p.E / 2.6, d->Iw, d->It, p.A, d->Iy, d->Iz, p.L);
    const double Ncr = uit ? std::min(KritiekeKrachtTorsieBuig(k.NcrZ, k.NcrT), k.NcrT) : k.NcrT;
    k.LambdaT = std::sqrt(p.A * p.fc / Ncr);
    k.ChiT = ReductieFactorKnik(k.LambdaT, ImperfectieFactor(BepaalKnikkromme(p.s, p.fc, false)));
  }
  r.b3 = Na / (k.ChiT * p.A * p.fc / p.gM1);
  r.torsie = *r.b3 > *r.bIn && *r.b3 > *r.bUit;
  return r;
}

/// Lateral-torsional buckling of a bar in bending without compression.
LedenWaarden KipControle(const PuntUnitycheckeurocode3& p, KnikWaardenEC3& k) {
  LedenWaarden r;
  k.Wy = Wy(p);
  bool overslaan = true;
  k.ChiLT = ChiLT(p, k, true, overslaan);
  if (overslaan) return r;
  k.MbRd = k.ChiLT * k.Wy * p.fc / p.gM1;
  r.b3 = std::fabs(p.M) / k.MbRd;
  return r;
}

/// Compression with bending: 6.61 and 6.62.
LedenWaarden KnikKipInteractie(const PuntUnitycheckeurocode3& p, KnikWaardenEC3& k) {
  LedenWaarden r;
  const double Na = std::fabs(p.N), Ma = std::fabs(p.M);
  const bool uit = p.m.KnikEnKip2D.OokUitHetVlakBerekenen;
  // 1. Flexural buckling in and out of the plane, without the limits of 6.3.1.2(4).
  InHetVlak(p, k);
  if (uit) UitHetVlak(p, k);
  // 2. Lateral-torsional buckling, without the limits of 6.3.2.
  k.Wy = Wy(p);
  bool overslaan = false;
  k.ChiLT = ChiLT(p, k, false, overslaan);
  k.MbRd = k.ChiLT * k.Wy * p.fc / p.gM1;
  // 3. The interaction factors.
  const int n = p.kv.AantalPuntenPerStaaf;
  const double M0 = MomentOp(p, 0), Mn = MomentOp(p, n), Ms = MomentOp(p, PuntNaBreuk(n, 0.5));
  InteractieFactorenEC3 f;
  const int methode = p.m.KnikEnKip2D.InteractieFactorMethode;
  if (methode == 2) {
    const double Cm = CmBijlageB(p.vorm.Vorm, M0, Ms, Mn);
    const double NRk = p.A * p.fc;
    f = InteractieFactorenBijlageB(p.klasse, Cm, Cm, k.LambdaY, k.LambdaZ, Na / (k.ChiY * NRk / p.gM1),
                                   uit ? Na / (k.ChiZ * NRk / p.gM1) : 0.0, uit);
  } else if (methode == 1) {
    const auto d = DoorsnedeEigenschappenEC3(p.s);
    InvoerBijlageA a;
    a.Klasse = p.klasse;
    a.N = Na;
    a.M = Ma;
    std::optional<double> term;
    if (const auto delta = GrootsteDoorbuiging(p); delta && MmaxNmm(p) > 0)
      term = piEC3 * piEC3 * p.E * p.I * *delta / (p.L * p.L * MmaxNmm(p));
    const auto Cmy0 = Cmy0BijlageA(p.vorm.Vorm, M0, Mn, p.vorm.MaximumWaardeVerloop, Na / k.NcrY, term);
    if (!Cmy0) {
      r.bIn.reset(), r.bUit.reset();
      return r;
    }
    a.Cmy0 = *Cmy0;
    a.NcrY = k.NcrY;
    a.NcrZ = uit ? k.NcrZ : 0.0;
    a.ChiY = k.ChiY;
    a.ChiZ = k.ChiZ;
    a.LambdaY = k.LambdaY;
    a.LambdaZ = k.LambdaZ;
    a.A = p.A;
    a.WelY = (p.WBoven + p.WOnder) / 2;
    a.WplWelY = p.WpWe;
    a.NRk = p.A * p.fc;
    a.GammaM1 = p.gM1;
    if (d) {
      k.Doorsnede = *d;
      a.WplWelZ = d->Welz > 0 ? d->Wplz / d->Welz : 1.0;
      a.It = d->It;
      a.Iy = d->Iy;
      a.NcrT = KritiekeKrachtTorsie(p.E, p.E / 2.6, d->Iw, d->It, p.A, d->Iy, d->Iz, p.L);
      k.NcrT = a.NcrT;
      const bool kip = (p.s.Soort == SectieSoortEC3::IofH && p.s.SterkeAs) || BuigtOmSterkeAsMetKip(p.s);
      if (kip) {
        double C1 = 1, Mcr0 = 0;
        BepaalMcr(p, *d, true, C1, Mcr0);
        a.Lambda0 = std::sqrt(k.Wy * p.fc / Mcr0);
        a.C1 = k.C1;
      }
    } else {
      a.WplWelZ = p.WpWe;  // a tube: the same about both axes
    }
    f = InteractieFactorenBijlageA(a);
  } else {
    r.bIn.reset(), r.bUit.reset();
    return r;
  }
  k.kyy = f.kyy;
  k.kzy = f.kzy;
  k.Cmy = f.Cmy;
  k.CmLT = f.CmLT;
  // 4. Formulas 6.61 and 6.62.
  r.bIn = Na / k.NbyRd + k.kyy * Ma / k.MbRd;
  if (uit) r.bUit = Na / k.NbzRd + k.kzy * Ma / k.MbRd;
  return r;
}

/// The member checks of the point (dispatch by the forces).
LedenWaarden KnikEnKipControle(const PuntUnitycheckeurocode3& p, UnityCheckEC3& u) {
  KnikWaardenEC3& k = u.Knik;
  LedenWaarden r;
  u.KnikLengteVerhouding = KnikVerhoudingInVlak(p);
  if (!u.KnikLengteVerhouding) {
    r.bIn.reset(), r.bUit.reset(), r.b3.reset();
    return r;
  }
  k.LcrY = *u.KnikLengteVerhouding * p.L;
  const double Mmax = MmaxNmm(p), T = p.nul;
  if (p.N < 0 && Mmax < T) {
    r = KnikControleDruk(p, k);
  } else if (std::fabs(p.N) < T && Mmax > T) {
    r = KipControle(p, k);
  } else if (p.N <= 0) {
    r = KnikKipInteractie(p, k);
  } else {
    const double W = p.M > 0 ? p.WBoven : p.WOnder;
    if (!(p.N / p.A > std::fabs(0.001 * p.M / W))) r = KipControle(p, k);
  }
  if (!p.m.KnikEnKip2D.OokUitHetVlakBerekenen && r.bUit) r.bUit = 0.0;
  return r;
}

/// Every dimension the section's kind needs is positive (a root or corner radius may be 0).
bool MatenGeldig(const SectieEC3& s) {
  const bool r = s.r >= 0;
  switch (s.Soort) {
    case SectieSoortEC3::IofH:
    case SectieSoortEC3::UVormig:
      return s.b > 0 && s.h > 0 && s.tw > 0 && s.tf > 0 && r && s.h > 2 * s.tf && s.b > s.tw;
    case SectieSoortEC3::RechthoekigHol:
      return s.b > 0 && s.h > 0 && s.t > 0 && r && s.b >= 2 * (s.t + s.r) && s.h >= 2 * (s.t + s.r);
    case SectieSoortEC3::Rechthoekig: return s.b > 0 && s.h > 0;
    case SectieSoortEC3::CirkelVormigHol: return s.t > 0;
    default: return true;
  }
}

}  // namespace

SectieEC3 SectieEC3VanStaaf(const Model& m, int b, double A) {
  const TStEig& e = m.StEig;
  // The bar bends about the strong axis of its shape unless its mark says otherwise.
  auto sterk = [&](SterkeAsVorm v) { return SterkeAs(m, OntwerpModus::Staven, v, b - 1); };
  SectieEC3 s;
  if (!StaafInModel(m, b)) return s;  // no section
  s.Gewalst = VlagUnitycheckeurocode3(e.EC3GewalstProfiel, b);
  if (VlagUnitycheckeurocode3(e.EC3IofHDoorsnede, b)) {
    s.Soort = SectieSoortEC3::IofH;
    s.SterkeAs = sterk(SterkeAsVorm::IofH);
    s.b = RijUnitycheckeurocode3(e.BreedteEC3IofHDoorsnede, b), s.h = RijUnitycheckeurocode3(e.HoogteEC3IofHDoorsnede, b);
    s.tw = RijUnitycheckeurocode3(e.DikteLijfEC3IofHDoorsnede, b), s.tf = RijUnitycheckeurocode3(e.DikteFlensEC3IofHDoorsnede, b);
    s.r = RijUnitycheckeurocode3(e.AfrondingEC3IofHDoorsnede, b);
  } else if (VlagUnitycheckeurocode3(e.EC3RechthoekigeHolleDoorsnede, b)) {
    s.Soort = SectieSoortEC3::RechthoekigHol;
    s.SterkeAs = sterk(SterkeAsVorm::Koker);
    s.WarmVervaardigd = VlagUnitycheckeurocode3(e.EC3RechthoekigeDoorsnedeWarmVervaardigd, b);
    s.b = RijUnitycheckeurocode3(e.BreedteEC3RechthoekigeHolleDoorsnede, b), s.h = RijUnitycheckeurocode3(e.HoogteEC3RechthoekigeHolleDoorsnede, b);
    s.t = RijUnitycheckeurocode3(e.WandDikteEC3RechthoekigeHolleDoorsnede, b), s.r = RijUnitycheckeurocode3(e.AfrondingEC3RechthoekigeHolleDoorsnede, b);
  } else if (VlagUnitycheckeurocode3(e.EC3RechthoekigeDoorsnede, b)) {
    s.Soort = SectieSoortEC3::Rechthoekig;
    s.SterkeAs = sterk(SterkeAsVorm::Rechthoek);
    s.b = RijUnitycheckeurocode3(e.BreedteEC3RechthoekigeDoorsnede, b), s.h = RijUnitycheckeurocode3(e.HoogteEC3RechthoekigeDoorsnede, b);
  } else if (VlagUnitycheckeurocode3(e.EC3CirkelVormigHol, b)) {
    s.Soort = SectieSoortEC3::CirkelVormigHol;
    s.WarmVervaardigd = VlagUnitycheckeurocode3(e.EC3CirkelVormWarmVervaardigd, b);
    s.t = RijUnitycheckeurocode3(e.WanddikteEC3CirkelVormigHol, b);
    s.b = s.h = s.t > 0 ? s.t + A / (piEC3 * s.t) : 0;
  } else if (VlagUnitycheckeurocode3(e.EC3UVormigeDoorsnede, b)) {
    s.Soort = SectieSoortEC3::UVormig;
    s.SterkeAs = sterk(SterkeAsVorm::U);
    s.b = RijUnitycheckeurocode3(e.BreedteEC3UVormigeDoorsnede, b), s.h = RijUnitycheckeurocode3(e.HoogteEC3UVormigeDoorsnede, b);
    s.tw = RijUnitycheckeurocode3(e.EC3UVormigeDoorsnedeDikteLijf, b), s.tf = RijUnitycheckeurocode3(e.EC3UVormigeDoorsnedeDikteFlens, b);
    s.r = RijUnitycheckeurocode3(e.EC3UVormigeDoorsnedeStraal, b);
  }
  return s;
}

UnityCheckEC3 UnityCheckEurocode3(const Model& m, const Krachtsverdeling2D& kv,
                                  const MomentenlijnVorm2D& vorm, double M, double N, double V,
                                  const TKrachtsverdeling* doorbuiging) {
  UnityCheckEC3 u;
  const int b = kv.Staaf;
  // 1. Units: everything in N and mm.
  //    Imperial models go on to N and mm as well, so that ε = √(235/f_y), the 460 N/mm² of
  //    the curve tables and their flange limits of 40 and 100 mm keep their meaning; the
  //    unity checks do not depend on the units.
  auto f = EenheidsFactoren(m.Eenheden);
  if (!f) return u;
  u.KnikLengteStaaf = kv.StaafLengte * f->Lengte;
  const bool imperiaal = m.Eenheden[0] != 1;
  const double inch = imperiaal ? 25.4 : 1.0, psi = imperiaal ? 0.0068947572931683625 : 1.0;
  if (imperiaal) f->Kracht *= 4.4482216152605, f->Lengte *= inch, f->Spanning *= psi;
  const double fl = f->Lengte, fl2 = fl * fl;
  if (!StaafInModel(m, b)) return u;  // no section: no check
  PuntUnitycheckeurocode3 p{m, kv, vorm, doorbuiging, *f, b, {}, M * f->Moment(), N * f->Kracht, V * f->Kracht,
         SE(m, b, SE2D::E) * f->Spanning, SE(m, b, SE2D::A) * fl2, SE(m, b, SE2D::I) * fl2 * fl2,
         SE(m, b, SE2D::WBoven) * fl2 * fl, SE(m, b, SE2D::WOnder) * fl2 * fl,
         std::fabs(SE(m, b, SE2D::MaxTrek)) * psi, std::fabs(SE(m, b, SE2D::MaxDruk)) * psi,
         SE(m, b, SE2D::WpWe), m.StEig.Gamma_M0, m.StEig.Gamma_M1, kv.StaafLengte * fl, 1, 0};
  if (p.WpWe == 0) p.WpWe = 1;
  if (!(p.A > 0) || !(p.WBoven > 0) || !(p.WOnder > 0) || !(p.ft > 0) || !(p.fc > 0) || !(p.gM0 > 0) ||
      !(p.gM1 > 0) || !(p.WpWe > 0))
    return u;
  p.s = SectieEC3VanStaaf(m, b, p.A / (inch * inch));
  for (double* x : {&p.s.b, &p.s.h, &p.s.tw, &p.s.tf, &p.s.t, &p.s.r}) *x *= inch;
  if (!MatenGeldig(p.s)) return u;
  const bool soort = p.s.Soort != SectieSoortEC3::Geen;

  // 2. Stresses and the tolerance.
  const PuntSpanningenEC3 sp{p.N / p.A, p.M / p.WBoven, -p.M / p.WOnder};
  p.nul = u.NulGrensEC3 = 1e-12 * std::max({std::fabs(p.N), std::fabs(p.M), std::fabs(p.V)});
  const double T = p.nul;

  // 3. The class.
  p.klasse = u.Klasse = DoorsnedeKlasseEC3(p.s, p.N, std::fabs(p.M) > T, sp, p.fc, T);

  // 4. A tension-only bar: its normal force alone, no member check.
  u.MaatgevendeControle = 1;
  if (DraadStaaf2D(m, b)) {
    u.UnityN = std::fabs(p.N) / (p.A * p.ft / p.gM0);
    u.Unity = u.UnityDoorsnede = u.UnityN;
    return u;
  }

  // 5. The cross-section rule.
  const double Na = std::fabs(p.N), Ma = std::fabs(p.M), Va = std::fabs(p.V);
  const bool nN = Na < T, nM = Ma < T, nV = Va < T;
  if (nN && nM && nV) {
    u.Unity = u.UnityDoorsnede = 0.0;
    return u;
  }
  const double fN = p.N > 0 ? p.ft : p.fc;
  const double fBoven = p.M >= 0 ? p.ft : p.fc, fOnder = p.M <= 0 ? p.ft : p.fc;
  const double wf = p.klasse <= 2 ? p.WpWe : 1.0;
  const std::optional<double> Av = AfschuifOppervlakEC3(p.s, p.A);
  const double VplRd = Av ? *Av * (p.ft / std::sqrt(3.0)) / p.gM0 : 0;
  double rho = 0;
  auto schuif = [&] {
    if (!Av) return false;
    u.UnityV = Va / VplRd;
    rho = Va < 0.5 * VplRd ? 0.0 : (2 * Va / VplRd - 1) * (2 * Va / VplRd - 1);
    return true;
  };
  auto buiging = [&](double reductie) {
    u.UnityBoven = Ma / (reductie * wf * p.WBoven * fBoven / p.gM0);
    u.UnityOnder = Ma / (reductie * wf * p.WOnder * fOnder / p.gM0);
  };
  bool beschikbaar = true;
  if (p.N > T && nM && nV) {
    u.UnityN = Na / (p.A * p.ft / p.gM0);
  } else if (p.N < -T && nM && nV) {
    u.MaatgevendeControle = 2;
    u.UnityN = Na / (p.A * p.fc / p.gM0);
  } else if (nN && !nM && nV) {
    u.MaatgevendeControle = 3;
    buiging(1);
  } else if (nN && nM && !nV) {
    u.MaatgevendeControle = 4;
    beschikbaar = schuif();
  } else if (nN && !nM && !nV) {
    u.MaatgevendeControle = 5;
    beschikbaar = schuif();
    if (beschikbaar && *u.UnityV > 1) u.MaatgevendeControle = 4;
    else if (beschikbaar) buiging(1 - rho);
  } else if (soort) {
    // The combined rule: shear, normal force, then the moment reduced for both.
    schuif();
    if (*u.UnityV > 1) {
      u.MaatgevendeControle = 4;
    } else {
      const double fd = (1 - rho) * fN / p.gM0;
      const double NplRd = p.A * fd;
      u.UnityN = Na / NplRd;
      if (*u.UnityN > 1) {
        u.MaatgevendeControle = 2;
      } else {
        u.MaatgevendeControle = 7;
        if (p.klasse <= 2) {
          // At n = 1 nothing of the moment resistance is left: any moment fails, none is 0.
          const double red = MomentReductieEC3(p.s, p.A, p.N, NplRd, fd);
          auto deel = [Ma](double MRd) { return Ma == 0 ? 0.0 : Ma / MRd; };
          u.UnityBoven = deel((1 - rho) * red * wf * p.WBoven * fBoven / p.gM0);
          u.UnityOnder = deel((1 - rho) * red * wf * p.WOnder * fOnder / p.gM0);
        } else {
          const double sb = sp.SigmaN + sp.SigmaMBoven, so = sp.SigmaN + sp.SigmaMOnder;
          u.UnityBoven = std::fabs(sb) / ((1 - rho) * (sb >= 0 ? p.ft : p.fc) / p.gM0);
          u.UnityOnder = std::fabs(so) / ((1 - rho) * (so >= 0 ? p.ft : p.fc) / p.gM0);
        }
      }
    }
  } else {
    // No section kind: the linear sum of the normal force and the moment; no shear area.
    // A point without any force keeps code 1.
    const bool geenKracht = Na == 0 && Ma == 0 && Va == 0;
    u.MaatgevendeControle = geenKracht ? 1 : 7;
    u.UnityN = Na / (p.A * fN / p.gM0);
    u.UnityBoven = *u.UnityN + Ma / (wf * p.WBoven * fBoven / p.gM0);
    u.UnityOnder = *u.UnityN + Ma / (wf * p.WOnder * fOnder / p.gM0);
    beschikbaar = Va <= T;
  }
  if (!beschikbaar) return u;
  double us = 0;
  for (const auto& d : {u.UnityN, u.UnityV, u.UnityBoven, u.UnityOnder})
    if (d) us = std::max(us, *d);
  u.Unity = u.UnityDoorsnede = us;

  // 6. Member checks.
  if (!KnikControleVoorStaaf(m, b) || !m.KnikControleEC3) return u;
  if (!(p.E > 0) || !(p.I > 0) || !(p.L > 0)) {
    u.Unity.reset();
    return u;
  }
  const LedenWaarden l = KnikEnKipControle(p, u);
  u.KnikInHetVlak = l.bIn, u.KnikUitHetVlak = l.bUit, u.KnikDerde = l.b3;
  if (!l.bIn || !l.bUit || !l.b3) {
    u.Unity.reset();
    return u;
  }
  double w = us;
  if (*l.bIn > us || *l.bUit > us || *l.b3 > us) {
    if (*l.bIn >= *l.bUit) {
      if (*l.bIn > us) u.Markering.InHetVlak = true, w = *l.bIn;
    } else {
      u.Markering.UitHetVlak = true, w = *l.bUit;
    }
    if (*l.b3 > w) {
      u.Markering = {};
      u.Markering.Kip = true;
      w = *l.b3;
      u.TorsieKnikMaatgevend = l.torsie;
    }
  }
  u.Unity = w;
  return u;
}
