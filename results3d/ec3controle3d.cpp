#include "results3d/ec3controle3d.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>

#include "core/algemeen.h"
#include "design/staal/ec3interactie.h"
#include "design/staal/ec3knik.h"
#include "earthquake/modaal.h"
#include "geometry/staafcontrole.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "results3d/momentenlijnvorm3d.h"
#include "results3d/spanningscontrole3d.h"

namespace {

constexpr double kVerdwenen = 1000;  // the value of a resistance that has vanished
const char* const kAlgemeneMethodeEenVlak =
    "the general method of EN 1993-1-1 6.3.4 covers compression with bending about one axis only; a point in "
    "compression with bending about both axes is not checked by it (use the classic method, 6.3.3)";
const double kWortel3 = std::sqrt(3.0);

/// S/R for a present action S ≥ 0; 1000 when R has vanished while S acts.
double DeelEc3controle3d(double S, double R) {
  if (!(S > 0)) return 0;
  if (!(R > NulTolerantie()) || !std::isfinite(R)) return kVerdwenen;
  const double u = S / R;
  return std::isfinite(u) ? u : kVerdwenen;
}

/// A member value that is not a finite number (a force at or above N_cr) counts as failed.
double EindigOfLeeg(double u) { return std::isfinite(u) && u >= 0 ? u : kVerdwenen; }

int AfrondenEven(double x) { return static_cast<int>(std::nearbyint(x)); }

bool IsIofH(const EC3Staaf3D& s) { return s.Sectie.Soort == SectieSoortEC3::IofH; }
bool IsU(const EC3Staaf3D& s) { return s.Sectie.Soort == SectieSoortEC3::UVormig; }

SectieEC3 AsSectie(const EC3Staaf3D& s, bool omY) {
  SectieEC3 sec = s.Sectie;
  sec.SterkeAs = omY;
  return sec;
}

// ---- Cross-section stage ------------------------------------------------------------------

/// What one edge of a bending axis carries beside its moment.
struct Rand {
  double W = 0;         // elastic section modulus of the edge [mm³]
  double SigmaVM = 0;   // warping normal stress in the von Mises form [N/mm²]
  double SigmaRed = 0;  // warping normal stress in the reduced yield stress
  double Tau = 0;       // shear stress from torsion at the edge [N/mm²]
};

/// The bending value of one edge: M [N·mm] about the axis with its shear reduction ρ,
/// class `klasse`, ratio α, strength f [N/mm²]; N the normal force the moment is reduced
/// for (class 1, 2).
double BuigWaarde(const EC3Staaf3D& s, bool omY, double M, double N, double rho, int klasse, double alfa,
                  const Rand& r, double f, double& fRedUit) {
  const double gM0 = s.GammaM0;
  const double W = (klasse <= 2 ? alfa : 1.0) * r.W * (1 - rho);
  const double fRed = GereduceerdeVloeiSpanning(f, r.SigmaRed, r.Tau);
  fRedUit = fRed;
  if (!(M > 0)) return 0;
  if (!(W > 0)) return kVerdwenen;
  if (klasse >= 3) return fRed > 0 ? EindigOfLeeg(M / W * gM0 / fRed) : kVerdwenen;
  const double fyd = (1 - rho) * f / gM0;
  const double red = MomentReductieEC3(AsSectie(s, omY), s.A, N, fyd * s.A, fyd);
  if (red >= 1) {
    const double sigma = M / W + r.SigmaVM;
    return EindigOfLeeg(std::sqrt(sigma * sigma + 3 * r.Tau * r.Tau) * gM0 / f);
  }
  if (!(fRed > 0) || !(red > 0)) return kVerdwenen;
  return DeelEc3controle3d(M, red * fRed * W / gM0);
}

/// V_pl,Rd reduced by the factor `r` for torsion, ρ and the unity value of V.
struct Afschuiving {
  double VRd = 0, Rho = 0, U = 0;
};

Afschuiving Dwarskracht(double V, double Av, double ft, double gM0, double r) {
  Afschuiving a;
  a.VRd = Av * (ft / kWortel3) / gM0 * std::max(r, 0.0);
  if (!(V > 0)) return a;
  if (!(a.VRd > NulTolerantie())) {
    a.U = kVerdwenen, a.Rho = 1;
    return a;
  }
  a.U = V / a.VRd;
  if (V >= 0.5 * a.VRd) a.Rho = std::min(1.0, std::pow(2 * V / a.VRd - 1, 2));
  return a;
}

/// The torsion factor of V_pl,Rd (6.2.7(9)) for shear stress τ (and a channel's warping
/// shear τ_w); 0 when it vanishes.
double TorsieFactor(const EC3Staaf3D& s, double tau, double tauW, double tauR) {
  switch (s.Sectie.Soort) {
    case SectieSoortEC3::IofH:
    case SectieSoortEC3::UVormig: {
      const double q = 1 - tau / (1.25 * tauR);
      if (!(q > 0)) return 0;
      return IsU(s) ? std::max(0.0, std::sqrt(q) - tauW / tauR) : std::sqrt(q);
    }
    case SectieSoortEC3::RechthoekigHol:
    case SectieSoortEC3::CirkelVormigHol: return std::max(0.0, 1 - tau / tauR);
    default: return 1;
  }
}

/// Classes about y and z (Table 5.2 through design/staal/ec3doorsnede.h): the web in bending
/// and compression about y, the web under the normal force alone about z; the flanges.
void Klassen(const EC3Staaf3D& s, const EC3Krachten3D& k, double t0, const std::optional<double>& nAardbeving,
             int& klY, int& klZ) {
  // The earthquake case: a compressed web takes the bar's largest earthquake normal force.
  const double N =
      nAardbeving && k.N < 0 && std::fabs(k.N) > t0 ? -std::max(std::fabs(k.N), std::fabs(*nAardbeving)) : k.N;
  PuntSpanningenEC3 py, pz;
  py.SigmaN = pz.SigmaN = k.N / s.A;
  py.SigmaMBoven = -k.My / s.W[0], py.SigmaMOnder = k.My / s.W[1];
  pz.SigmaMBoven = -k.Mz / s.W[2], pz.SigmaMOnder = k.Mz / s.W[3];
  klY = DoorsnedeKlasseEC3(AsSectie(s, true), N, std::fabs(k.My) > t0, py, s.fy, t0);
  klZ = DoorsnedeKlasseEC3(AsSectie(s, false), N, std::fabs(k.Mz) > t0, pz, s.fy, t0);
}

/// The torsion values U5 … U9: a flange or web shear stress (St. Venant plus warping)
/// goes to 5 or 6, or to 8 or 9 where its warping part is the larger; the warping normal
/// stress to 7.
void TorsieWaarden(const EC3Staaf3D& s, const EC3TorsieSpanningen3D& t, double ft, std::array<double, 10>& U) {
  const double fd = ft / s.GammaM0;
  auto schuif = [&](double sv, double w, int cSv, int cW) {
    const double u = kWortel3 * (sv + w) / fd;
    U[static_cast<std::size_t>(w > sv ? cW : cSv)] = std::max(U[static_cast<std::size_t>(w > sv ? cW : cSv)], u);
  };
  if (IsIofH(s)) {
    schuif(t.TauSvFlens, t.TauW, 5, 8);
    schuif(t.TauSvLijf, 0, 6, 9);
    U[7] = t.SigmaW / fd;
  } else if (IsU(s)) {
    schuif(t.TauSvFlens, std::max(t.TauW1, t.TauW2), 5, 8);
    schuif(t.TauSvLijf, t.TauW3, 6, 9);
    U[7] = std::max(t.SigmaW1, t.SigmaW2) / fd;
  } else {
    U[5] = kWortel3 * t.TauT / fd;
  }
}

/// The force case 1..13 of the point.
int Krachtgeval(const EC3Krachten3D& k, double t0) {
  auto nul = [&](double x) { return std::fabs(x) < t0 || x == 0; };
  auto aan = [&](double x) { return std::fabs(x) > t0; };
  const bool N0 = nul(k.N), T0 = nul(k.Mx), Y0 = nul(k.My), Z0 = nul(k.Mz), VY0 = nul(k.Vy), VZ0 = nul(k.Vz);
  if (N0 && T0 && Y0 && Z0 && VY0 && VZ0) return 1;
  const bool rest0 = T0 && Y0 && Z0 && VY0 && VZ0;
  if (rest0 && k.N > t0) return 2;
  if (rest0 && k.N <= -t0) return 3;
  if (N0 && T0 && aan(k.My) && Z0 && VY0 && VZ0) return 4;
  if (N0 && T0 && Y0 && aan(k.Mz) && VY0 && VZ0) return 5;
  if (N0 && T0 && Y0 && Z0 && VY0 && aan(k.Vz)) return 6;
  if (N0 && T0 && Y0 && Z0 && aan(k.Vy) && VZ0) return 7;
  if (N0 && T0 && aan(k.My) && Z0 && VY0 && aan(k.Vz)) return 8;
  if (N0 && T0 && Y0 && aan(k.Mz) && aan(k.Vy) && VZ0) return 9;
  if (N0 && aan(k.Mx) && Y0 && Z0 && VY0 && VZ0) return 10;
  if (k.N == 0 && aan(k.Mx) && k.My == 0 && k.Mz == 0 && k.Vy == 0 && aan(k.Vz)) return 11;
  if (k.N == 0 && aan(k.Mx) && k.My == 0 && k.Mz == 0 && aan(k.Vy) && k.Vz == 0) return 12;
  return 13;
}

// ---- Member checks ------------------------------------------------------------------------

/// The moment samples at 0, ¼, ½, ¾ and 1 of the bar (n/4 … rounded half to even).
std::array<double, 5> VijfMomenten(const std::vector<double>& M) {
  const int n = static_cast<int>(M.size()) - 1;
  if (n < 1) return {};
  auto at = [&](int j) { return M[static_cast<std::size_t>(std::clamp(j, 0, n))]; };
  return {at(0), at(AfrondenEven(n / 4.0)), at(AfrondenEven(n / 2.0)), at(AfrondenEven(3 * n / 4.0)), at(n)};
}

double Eind0(const std::vector<double>& M) { return M.empty() ? 0 : M.front(); }
double EindN(const std::vector<double>& M) { return M.empty() ? 0 : M.back(); }
double Midden(const std::vector<double>& M) {
  if (M.empty()) return 0;
  return M[static_cast<std::size_t>(AfrondenEven((static_cast<double>(M.size()) - 1) / 2.0))];
}

/// W_y or W_z of the member checks: the mean of the two edges, times α in class 1, 2.
double MemberW(const EC3Staaf3D& s, bool omY, int klasse) {
  const double W = omY ? (s.W[0] + s.W[1]) / 2 : (s.W[2] + s.W[3]) / 2;
  return W * (klasse <= 2 ? (omY ? s.AlfaY : s.AlfaZ) : 1.0);
}

/// χ_LT of the bar at moment My [N·mm] with W_y; `vrijstelling`: none below the plateau
/// (χ_LT = 1). Fills C1, M_cr, λ̄_LT, k_c, f.
double ChiLTEc3controle3d(const EC3Staaf3D& s, const EC3Lijnen3D& l, double My, double Wy, bool vrijstelling,
             EC3KnikWaarden3D& kw) {
  if (s.Sectie.Soort == SectieSoortEC3::CirkelVormigHol) return 1;
  kw.C1 = MomentFactorC1(VijfMomenten(l.My), l.MmaxY);
  kw.Mcr = KritiekMomentMcr(kw.C1, s.E, s.G, s.Iz, s.It, s.Iw, s.L);
  if (!(kw.Mcr > 0) || !std::isfinite(kw.Mcr)) return 0;  // no resistance to lateral buckling
  kw.LambdaLT = std::sqrt(Wy * s.fy / kw.Mcr);
  const double r = My / kw.Mcr;
  if (IsIofH(s)) {
    if (vrijstelling && (kw.LambdaLT <= 0.4 || r <= 0.16)) return 1;
    const double chi = ReductieFactorKipGewalst(kw.LambdaLT, ImperfectieFactor(BepaalKipkromme(s.Sectie)));
    kw.Kc = CorrectieFactorKc(l.VormMy, Eind0(l.My), EindN(l.My), l.MmaxY);
    kw.F = ModificatieFactorF(kw.Kc, kw.LambdaLT);
    return GemodificeerdeChiLT(chi, kw.F, kw.LambdaLT);
  }
  if (vrijstelling && (kw.LambdaLT <= 0.2 || r <= 0.04)) return 1;
  return ReductieFactorKipAlgemeen(kw.LambdaLT, 0.76);
}

/// Flexural and torsional buckling of a compressed bar without moments.
void KnikToetsing(const EC3Staaf3D& s, double N, const EC3Opties3D& o, EC3Uitkomst3D& u) {
  EC3KnikWaarden3D& kw = u.Knik;
  const double Na = std::fabs(N), NRk = s.fy * s.A;
  const double aY = ImperfectieFactor(BepaalKnikkromme(s.Sectie, s.fy, true));
  const double aZ = ImperfectieFactor(BepaalKnikkromme(s.Sectie, s.fy, false));
  if (o.AlgemeneMethode) {
    const double l = std::sqrt(NRk / Na / o.AlfaCr);
    kw.LambdaY = kw.LambdaZ = l;
    kw.ChiY = ReductieFactorKnik(l, aY), kw.ChiZ = ReductieFactorKnik(l, aZ);
    u.S[0] = DeelEc3controle3d(Na, kw.ChiY * NRk / s.GammaM1);
    u.S[1] = DeelEc3controle3d(Na, kw.ChiZ * NRk / s.GammaM1);
  } else {
    auto as = [&](double I, double Lcr, double alfa, double& Ncr, double& lambda, double& chi) {
      Ncr = KritiekeKnikKracht(s.E, I, Lcr);
      if (!(Ncr > 0)) {
        chi = 0;
        return kVerdwenen;
      }
      lambda = std::sqrt(NRk / Ncr);
      if (lambda <= 0.2 || Na / Ncr < 0.04) return 0.0;
      chi = ReductieFactorKnik(lambda, alfa);
      return DeelEc3controle3d(Na, chi * NRk / s.GammaM1);
    };
    u.S[0] = as(s.Iy, kw.LcrY, aY, kw.NcrY, kw.LambdaY, kw.ChiY);
    u.S[1] = as(s.Iz, kw.LcrZ, aZ, kw.NcrZ, kw.LambdaZ, kw.ChiZ);
    kw.NbyRd = kw.ChiY * NRk / s.GammaM1, kw.NbzRd = kw.ChiZ * NRk / s.GammaM1;
    if (o.TorsieKnik) {
      kw.NcrT = KritiekeKrachtTorsie(s.E, s.G, s.Iw, s.It, s.A, s.Iy, s.Iz, s.L);
      const double NcrZ = KritiekeKnikKracht(s.E, s.Iz, kw.LcrZ);
      const double Ncr = NcrZ > 0 ? std::min(KritiekeKrachtTorsieBuig(NcrZ, kw.NcrT), kw.NcrT) : kw.NcrT;
      if (Ncr > 0 && std::isfinite(Ncr)) {
        kw.LambdaT = std::sqrt(NRk / Ncr);
        kw.ChiT = ReductieFactorKnik(kw.LambdaT, aZ);
      } else {
        kw.ChiT = Ncr > 0 ? 1 : 0;
      }
    }
  }
  u.S[3] = DeelEc3controle3d(Na, kw.ChiT * NRk / s.GammaM1);
  if (u.S[3] > u.S[0] && u.S[3] > u.S[1]) u.TorsieKnikMaatgevend = true;
}

/// Bending without compression: S4 = u_LT + u_Mz (6.3.3 with N = 0).
void KipToetsing(const EC3Staaf3D& s, const EC3Krachten3D& k, const EC3Lijnen3D& l, int klY, int klZ,
                 EC3Uitkomst3D& u) {
  EC3KnikWaarden3D& kw = u.Knik;
  const double Wy = MemberW(s, true, klY), Wz = MemberW(s, false, klZ);
  kw.ChiLT = k.My > 0 ? ChiLTEc3controle3d(s, l, k.My, Wy, true, kw) : 1;
  kw.MbRd = kw.ChiLT * Wy * s.fy / s.GammaM1;
  kw.MzRd = Wz * s.fy / s.GammaM1;
  u.S[3] = DeelEc3controle3d(k.My, kw.MbRd) + DeelEc3controle3d(k.Mz, kw.MzRd);
}

/// Compression with bending: 6.61, 6.62 by Annex A or B, or the general method.
bool KnikKipInteractieEc3controle3d(const EC3Staaf3D& s, const EC3Krachten3D& k, const EC3Lijnen3D& l, int klY, int klZ,
                       const EC3Opties3D& o, EC3Uitkomst3D& u) {
  EC3KnikWaarden3D& kw = u.Knik;
  const double Na = std::fabs(k.N), NRk = s.fy * s.A, g1 = s.GammaM1;
  const double aY = ImperfectieFactor(BepaalKnikkromme(s.Sectie, s.fy, true));
  const double aZ = ImperfectieFactor(BepaalKnikkromme(s.Sectie, s.fy, false));
  if (o.AlgemeneMethode) {
    // Characteristic resistances in α_ult,k; the z curve for both axes.
    auto MRk = [&](bool omY, int kl) {
      const double a = omY ? s.W[0] : s.W[2], b = omY ? s.W[1] : s.W[3];
      return s.fy * std::min(a, b) * (kl <= 2 ? (omY ? s.AlfaY : s.AlfaZ) : 1.0);
    };
    const double MRy = MRk(true, klY), MRz = MRk(false, klZ);
    auto lambdaOp = [&](double M, double MR) { return std::sqrt(1 / (Na / NRk + M / MR) / o.AlfaCr); };
    const double ly = lambdaOp(k.My, MRy);
    kw.LambdaOp = ly;
    const double chi = ReductieFactorKnik(ly, aZ);
    double chiOp = chi;
    bool kip = false;
    if (IsIofH(s)) {
      kw.ChiLT = ReductieFactorKipGewalst(ly, ImperfectieFactor(BepaalKipkromme(s.Sectie)));
      chiOp = std::min(chi, kw.ChiLT);
      kip = kw.ChiLT < chi;
    }
    double S1 = EindigOfLeeg(DeelEc3controle3d(Na, chiOp * NRk / g1) + DeelEc3controle3d(k.My, chiOp * MRy / g1));
    const double lz = lambdaOp(k.Mz, MRz);
    const double chiZ = ReductieFactorKnik(lz, aZ);
    const double S2 = EindigOfLeeg(DeelEc3controle3d(Na, chiZ * NRk / g1) + DeelEc3controle3d(k.Mz, chiZ * MRz / g1));
    kw.ChiY = chi, kw.ChiZ = chiZ, kw.LambdaY = ly, kw.LambdaZ = lz;
    if (1.0001 * S2 > S1) S1 = 0.9999 * S2;
    u.S[0] = S1, u.S[1] = S2;
    if (kip) u.S[3] = 1.0001 * std::max(S1, S2);
    return true;
  }

  // 1. Flexural buckling about y (y curve) and z (z curve), without plateau.
  kw.NcrY = KritiekeKnikKracht(s.E, s.Iy, kw.LcrY);
  kw.NcrZ = KritiekeKnikKracht(s.E, s.Iz, kw.LcrZ);
  if (!(kw.NcrY > 0) || !(kw.NcrZ > 0)) {
    u.S[0] = u.S[1] = kVerdwenen;
    return true;
  }
  kw.LambdaY = std::sqrt(NRk / kw.NcrY), kw.LambdaZ = std::sqrt(NRk / kw.NcrZ);
  kw.ChiY = ReductieFactorKnik(kw.LambdaY, aY), kw.ChiZ = ReductieFactorKnik(kw.LambdaZ, aZ);
  kw.NbyRd = kw.ChiY * NRk / g1, kw.NbzRd = kw.ChiZ * NRk / g1;

  // 2.-3. Moduli and lateral-torsional buckling.
  const double Wy = MemberW(s, true, klY), Wz = MemberW(s, false, klZ);
  kw.ChiLT = ChiLTEc3controle3d(s, l, k.My, Wy, false, kw);
  kw.MbRd = kw.ChiLT * Wy * s.fy / g1;
  kw.MzRd = Wz * s.fy / g1;

  // 4. Interaction factors.
  InteractieFactorenEC3 f;
  if (o.InteractieMethode == 2) {
    const double Cmy = CmBijlageB(l.VormMy, Eind0(l.My), Midden(l.My), EindN(l.My));
    const double Cmz = CmBijlageB(l.VormMz, Eind0(l.Mz), Midden(l.Mz), EindN(l.Mz));
    const double nY = Na / kw.NbyRd, nZ = Na / kw.NbzRd;
    f = InteractieFactorenBijlageB(klY, Cmy, Cmy, kw.LambdaY, kw.LambdaZ, nY, nZ, true);
    InteractieFactorenBijlageBZ(f, klZ, Cmz, kw.LambdaZ, nZ, IsIofH(s));
  } else if (o.InteractieMethode == 1) {
    constexpr double pi = std::numbers::pi;
    auto term = [&](double I, std::optional<double> delta, double Mmax) -> std::optional<double> {
      if (!delta || !(Mmax > 0)) return std::nullopt;
      return pi * pi * s.E * I * *delta / (s.L * s.L * Mmax);
    };
    const std::optional<double> Cmy0 = Cmy0BijlageA(l.VormMy, Eind0(l.My), EindN(l.My), l.MmaxY, Na / kw.NcrY,
                                                    term(s.Iy, l.DoorbuigingY, l.MmaxY));
    const std::optional<double> Cmz0 = Cmy0BijlageA(l.VormMz, Eind0(l.Mz), EindN(l.Mz), l.MmaxZ, Na / kw.NcrZ,
                                                    term(s.Iz, l.DoorbuigingZ, l.MmaxZ));
    if (!Cmy0 || !Cmz0) return false;
    InvoerBijlageA a;
    a.Klasse = klY, a.KlasseZ = klZ;
    a.N = Na, a.M = k.My, a.Mz = k.Mz;
    a.Cmy0 = *Cmy0, a.Cmz0 = *Cmz0;
    a.NcrY = kw.NcrY, a.NcrZ = kw.NcrZ;
    const bool kip = s.Sectie.Soort != SectieSoortEC3::CirkelVormigHol;
    a.NcrT = kip ? KritiekeKrachtTorsie(s.E, s.G, s.Iw, s.It, s.A, s.Iy, s.Iz, s.L) : 0;
    kw.NcrT = a.NcrT;
    a.ChiY = kw.ChiY, a.ChiZ = kw.ChiZ, a.LambdaY = kw.LambdaY, a.LambdaZ = kw.LambdaZ;
    // λ̄_0 of M_cr under a uniform moment.
    const double Mcr0 = KritiekMomentMcr(1, s.E, s.G, s.Iz, s.It, s.Iw, s.L);
    a.Lambda0 = kip && Mcr0 > 0 ? std::sqrt(Wy * s.fy / Mcr0) : 0;
    a.C1 = kw.C1;
    a.A = s.A, a.WelY = (s.W[0] + s.W[1]) / 2, a.WelZ = (s.W[2] + s.W[3]) / 2;
    a.WplWelY = s.AlfaY, a.WplWelZ = s.AlfaZ;
    a.It = s.It, a.Iy = s.Iy, a.NRk = NRk, a.GammaM1 = g1;
    a.ChiLT = kw.ChiLT > 0 ? kw.ChiLT : 1;
    f = InteractieFactorenBijlageA(a);
  } else {
    return false;
  }
  kw.kyy = f.kyy, kw.kyz = f.kyz, kw.kzy = f.kzy, kw.kzz = f.kzz;

  // 5. Formulas 6.61 and 6.62.
  const double my = DeelEc3controle3d(k.My, kw.MbRd), mz = DeelEc3controle3d(k.Mz, kw.MzRd);
  auto som = [&](double n, double ky, double kz) {
    return EindigOfLeeg(n + (my > 0 ? ky * my : 0.0) + (mz > 0 ? kz * mz : 0.0));
  };
  u.S[0] = som(DeelEc3controle3d(Na, kw.NbyRd), f.kyy, f.kyz);
  u.S[1] = som(DeelEc3controle3d(Na, kw.NbzRd), f.kzy, f.kzz);
  return true;
}

}  // namespace

double GereduceerdeVloeiSpanning(double f, double sigma, double tau) {
  const double a = f - sigma;
  if (!(a > 0)) return 0;
  const double q = a * a - 3 * tau * tau;
  return q > 0 ? std::sqrt(q) : 0;
}

EC3Uitkomst3D UnityCheckEurocode3Staaf3D(const EC3Staaf3D& s, const EC3Krachten3D& kIn,
                                         const EC3TorsieSpanningen3D& t, const EC3Lijnen3D& l, int i,
                                         const EC3Opties3D& o) {
  (void)i;
  EC3Uitkomst3D u;
  // 1. The section data the check divides by.
  if (!(s.A > 0) || !(s.W[0] > 0) || !(s.W[1] > 0) || !(s.W[2] > 0) || !(s.W[3] > 0) || !(s.ft > 0) ||
      !(s.fy > 0) || !(s.GammaM0 > 0) || !(s.GammaM1 > 0)) {
    u.Unity.reset();
    u.Fout = "section data missing (A, W, strengths or partial factors not positive)";
    return u;
  }

  // 2. Forces by size (N keeps its sign), the tolerance and the force case; what is
  //    absent in the case counts as 0.
  EC3Krachten3D k{kIn.N, std::fabs(kIn.Mx), std::fabs(kIn.My), std::fabs(kIn.Mz), std::fabs(kIn.Vy),
                  std::fabs(kIn.Vz)};
  const double t0 = 1e-12 * std::max({std::fabs(k.N), k.Mx, k.My, k.Mz, k.Vy, k.Vz});
  u.Krachtgeval = Krachtgeval(k, t0);
  Klassen(s, k, t0, o.AardbevingNormaalKracht, u.KlasseY, u.KlasseZ);
  if (u.Krachtgeval == 1) return u;
  if (u.Krachtgeval != 13) {
    auto weg = [&](double& x) {
      if (std::fabs(x) < t0) x = 0;
    };
    weg(k.N), weg(k.Mx), weg(k.My), weg(k.Mz), weg(k.Vy), weg(k.Vz);
  }
  const bool torsie = k.Mx > 0;
  if (torsie && !IsIofH(s) && !IsU(s) && !(s.W[4] > 0)) {
    u.Unity.reset();
    u.Fout = "torsion at a section without torsion modulus";
    return u;
  }

  // 3. Torsion values.
  std::array<double, 10>& U = u.U;
  const double fN = k.N > 0 ? s.ft : s.fy;     // axial
  const double fM = k.N < 0 ? s.fy : s.ft;     // bending
  const double gM0 = s.GammaM0;
  if (torsie) TorsieWaarden(s, t, s.ft, U);

  // 4. Shear: V_z in the web direction, V_y in the flange direction, reduced for torsion.
  const double tauR = s.ft / kWortel3 / gM0;
  const double AvZ = AfschuifOppervlakEC3(AsSectie(s, true), s.A).value_or(0);
  const double AvY = AfschuifOppervlakEC3(AsSectie(s, false), s.A).value_or(0);
  double rZ = 1, rY = 1;
  if (torsie) {
    const bool web = u.Krachtgeval == 11;
    const double tauWflens = std::max(t.TauW1, t.TauW2);
    if (IsIofH(s) || IsU(s)) {
      rZ = TorsieFactor(s, web ? t.TauSvLijf : t.TauSvFlens, web ? t.TauW3 : tauWflens, tauR);
      rY = TorsieFactor(s, t.TauSvFlens, tauWflens, tauR);
    } else {
      rZ = rY = TorsieFactor(s, t.TauT, 0, tauR);
    }
  }
  const Afschuiving vz = Dwarskracht(k.Vz, AvZ, s.ft, gM0, rZ);
  const Afschuiving vy = Dwarskracht(k.Vy, AvY, s.ft, gM0, rY);
  U[3] = vz.U, U[4] = vy.U;

  // 5. Axial force with the area reduced by the shear along y.
  U[2] = DeelEc3controle3d(std::fabs(k.N), (1 - vy.Rho) * s.A * fN / gM0);

  // 6. Bending at the two edges of each axis, with the torsion stresses there.
  std::array<Rand, 2> ry{Rand{s.W[0]}, Rand{s.W[1]}}, rz{Rand{s.W[2]}, Rand{s.W[3]}};
  if (torsie) {
    if (IsIofH(s)) {
      for (Rand& r : ry) r.SigmaVM = r.SigmaRed = t.SigmaW, r.Tau = t.TauSvFlens + t.TauW;
      for (Rand& r : rz) r.SigmaVM = r.SigmaRed = t.SigmaW, r.Tau = t.TauSvFlens;
    } else if (IsU(s)) {
      for (Rand& r : ry)
        r.SigmaVM = r.SigmaRed = std::max(t.SigmaW1, t.SigmaW2), r.Tau = t.TauSvFlens + t.TauW2;
      // The edge above: σ_w2 taken twice in the reduced stress (kept on the safe side).
      rz[0].SigmaVM = t.SigmaW2, rz[0].SigmaRed = 2 * t.SigmaW2, rz[0].Tau = t.TauSvFlens + t.TauW2;
      rz[1].SigmaVM = rz[1].SigmaRed = t.SigmaW1, rz[1].Tau = t.TauSvFlens;
    } else {
      for (Rand& r : ry) r.Tau = t.TauT;
      for (Rand& r : rz) r.Tau = t.TauT;
    }
  }
  // The earthquake case: with several forces at the point the bar's largest earthquake
  // normal force takes the place of |N| in the reduced plastic moments of I, H, channel
  // and rectangular hollow sections (6.2.9.1, with its small-axial-force limits).
  double nMoment = k.N;
  if (o.AardbevingNormaalKracht && u.Krachtgeval == 13 &&
      (IsIofH(s) || IsU(s) || s.Sectie.Soort == SectieSoortEC3::RechthoekigHol))
    nMoment = std::max(std::fabs(k.N), std::fabs(*o.AardbevingNormaalKracht));
  double uy = 0, uz = 0, fRedMin = fM, fr = 0;
  for (const Rand& r : ry) {
    uy = std::max(uy, BuigWaarde(s, true, k.My, nMoment, vz.Rho, u.KlasseY, s.AlfaY, r, fM, fr));
    fRedMin = std::min(fRedMin, fr);
  }
  for (const Rand& r : rz) {
    uz = std::max(uz, BuigWaarde(s, false, k.Mz, nMoment, vy.Rho, u.KlasseZ, s.AlfaZ, r, fM, fr));
    fRedMin = std::min(fRedMin, fr);
  }
  double unity = uy + uz;
  // Class 3 and 4: the linear sum of 6.2.9.2 adds the normal stress.
  if ((u.KlasseY >= 3 || u.KlasseZ >= 3) && k.N != 0 && (k.My > 0 || k.Mz > 0))
    unity += fRedMin > 0 ? DeelEc3controle3d(std::fabs(k.N), (1 - std::max(vy.Rho, vz.Rho)) * s.A * fRedMin / gM0) : kVerdwenen;
  unity = EindigOfLeeg(unity);
  u.Code = 1;
  for (int c = 2; c <= 9; ++c)
    if (U[static_cast<std::size_t>(c)] > unity) unity = U[static_cast<std::size_t>(c)], u.Code = c;
  u.UnityDoorsnede = unity;
  u.Unity = unity;

  // 7. Member checks.
  if (!o.Stabiliteit) return u;
  if (o.AlgemeneMethode && !(o.AlfaCr > 0)) {
    u.GeenAlfaCr = true;
    return u;
  }
  u.StabiliteitGetoetst = true;
  if (!o.AlgemeneMethode) {
    u.Knik.LcrY = s.BetaY * s.L, u.Knik.LcrZ = s.BetaZ * s.L;
    u.KnikLengteVerhouding = std::array<double, 2>{s.BetaY, s.BetaZ};
    if (!(u.Knik.LcrY > 0) || !(u.Knik.LcrZ > 0)) {
      u.Unity.reset();
      u.Fout = "a buckling length factor of the bar is not positive";
      return u;
    }
  }
  const bool momenten = l.MmaxY > 1e-10 || l.MmaxZ > 1e-10;
  if (k.N < 0 && !momenten) {
    KnikToetsing(s, k.N, o, u);
  } else if (k.N >= 0 || std::fabs(k.N) < 1e-10) {
    // No compression: lateral-torsional buckling and bending about z; the relief of a
    // tensile force is not counted.
    if (momenten) KipToetsing(s, k, l, u.KlasseY, u.KlasseZ, u);
  } else if (o.AlgemeneMethode && std::fabs(k.My) > t0 && std::fabs(k.Mz) > t0) {
    // EN 1993-1-1 6.3.4(1): the general method covers compression with bending in one
    // plane. Two in-plane checks, one per axis, would leave out the interaction of M_y
    // with M_z and are not on the safe side: the point is not checked.
    u.Unity.reset();
    u.Fout = kAlgemeneMethodeEenVlak;
    return u;
  } else if (!KnikKipInteractieEc3controle3d(s, k, l, u.KlasseY, u.KlasseZ, o, u)) {
    u.Unity.reset();
    u.Fout = o.InteractieMethode == 1 ? "Annex A needs the deflection line of the bar"
                                      : "no interaction factor method (Annex A or B) chosen";
    return u;
  }
  const std::array<double, 4>& S = u.S;
  const double U0 = u.UnityDoorsnede;
  if (S[0] > U0 || S[1] > U0 || S[2] > U0 || S[3] > U0) {
    double w = 0;
    if (S[0] > S[1]) u.KnikKip = {true, false, false, false}, w = S[0];
    else u.KnikKip = {false, true, false, false}, w = S[1];
    if (S[2] > w) u.KnikKip = {false, false, true, false}, w = S[2];
    if (S[3] > w) u.KnikKip = {}, w = S[3];
    if (U0 >= w) u.KnikKip = {}, w = U0;
    u.Unity = w;
  }
  return u;
}

std::optional<EC3Staaf3D> EC3StaafVanModel(const Model& m, int staaf, double L) {
  const std::optional<EenheidsFactorenNmm> f = EenheidsFactoren(m.Eenheden);
  if (!f || m.Eenheden[0] != 1 || !StaafInModel(m, staaf)) return std::nullopt;
  const std::size_t b = static_cast<std::size_t>(staaf - 1);
  const double fl = f->Lengte, fl2 = fl * fl, fl3 = fl2 * fl, fl4 = fl2 * fl2;
  const TStEig& st = m.StEig;
  EC3Staaf3D s;
  s.E = SE(m, staaf, SE3D::E) * f->Spanning;
  s.G = SE(m, staaf, SE3D::G) * f->Spanning;
  s.A = SE(m, staaf, SE3D::A) * fl2;
  s.It = SE(m, staaf, SE3D::It) * fl4;
  s.Iy = SE(m, staaf, SE3D::Iy) * fl4;
  s.Iz = SE(m, staaf, SE3D::Iz) * fl4;
  s.Iw = SE(m, staaf, SE3D::Iw) * fl4 * fl2;
  const double ay = SE(m, staaf, SE3D::WpWeY), az = SE(m, staaf, SE3D::WpWeZ);
  s.AlfaY = ay != 0 ? ay : 1, s.AlfaZ = az != 0 ? az : 1;
  const std::array<double, 5> W = st.WeerstandsMom3D[b];
  for (std::size_t j = 0; j < 5; ++j) s.W[j] = W[j] * fl3;
  s.ft = std::fabs(st.MaxMinSpanningen3D[b][0]);
  s.fy = std::fabs(st.MaxMinSpanningen3D[b][1]);
  s.GammaM0 = st.Gamma_M0, s.GammaM1 = st.Gamma_M1;
  s.L = L * fl;
  s.BetaY = m.KnikEnKip2D.KnikInVlakVerhouding[b];
  s.BetaZ = m.KnikEnKip2D.KnikUitVlakVerhouding[b];
  SectieEC3& c = s.Sectie;
  c.Gewalst = st.EC3GewalstProfiel[b];
  if (st.AndersGevormdType[b]) {
    c.Soort = SectieSoortEC3::Geen;
  } else if (st.EC3IofHDoorsnede[b]) {
    c.Soort = SectieSoortEC3::IofH;
    c.b = st.BreedteEC3IofHDoorsnede[b], c.h = st.HoogteEC3IofHDoorsnede[b];
    c.tw = st.DikteLijfEC3IofHDoorsnede[b], c.tf = st.DikteFlensEC3IofHDoorsnede[b];
    c.r = st.AfrondingEC3IofHDoorsnede[b];
  } else if (st.EC3RechthoekigeHolleDoorsnede[b]) {
    c.Soort = SectieSoortEC3::RechthoekigHol;
    c.WarmVervaardigd = st.EC3RechthoekigeDoorsnedeWarmVervaardigd[b];
    c.b = st.BreedteEC3RechthoekigeHolleDoorsnede[b], c.h = st.HoogteEC3RechthoekigeHolleDoorsnede[b];
    c.t = st.WandDikteEC3RechthoekigeHolleDoorsnede[b], c.r = st.AfrondingEC3RechthoekigeHolleDoorsnede[b];
  } else if (st.EC3RechthoekigeDoorsnede[b]) {
    c.Soort = SectieSoortEC3::Rechthoekig;
    c.b = st.BreedteEC3RechthoekigeDoorsnede[b], c.h = st.HoogteEC3RechthoekigeDoorsnede[b];
  } else if (st.EC3CirkelVormigHol[b]) {
    c.Soort = SectieSoortEC3::CirkelVormigHol;
    c.WarmVervaardigd = st.EC3CirkelVormWarmVervaardigd[b];
    c.t = st.WanddikteEC3CirkelVormigHol[b];
    // The outer diameter from the area.
    c.b = c.h = c.t > 0 ? s.A / (std::numbers::pi * c.t) + c.t : 0;
  } else if (st.EC3UVormigeDoorsnede[b]) {
    c.Soort = SectieSoortEC3::UVormig;
    c.b = st.BreedteEC3UVormigeDoorsnede[b], c.h = st.HoogteEC3UVormigeDoorsnede[b];
    c.tw = st.EC3UVormigeDoorsnedeDikteLijf[b], c.tf = st.EC3UVormigeDoorsnedeDikteFlens[b];
    c.r = st.EC3UVormigeDoorsnedeStraal[b];
  }
  return s;
}

// ---- The evaluator's check ------------------------------------------------------------------

namespace {

/// The largest deflection of a line from the chord between its ends [model length].
double GrootsteDoorbuigingEc3controle3d(const TKrachtsverdeling& w) {
  if (w.size() < 2) return 0;
  const double n = static_cast<double>(w.size() - 1);
  double d = 0;
  for (std::size_t j = 0; j < w.size(); ++j)
    d = std::max(d, std::fabs(w[j] - (w.front() + (w.back() - w.front()) * static_cast<double>(j) / n)));
  return d;
}

}  // namespace

Eurocode3Controle3D::Eurocode3Controle3D(const Model& m, const Resultaten3D& r, std::vector<double> alfaCr,
                                         std::vector<double> alfaCrComb, int taal)
    : m_(m), r_(r), alfaCr_(std::move(alfaCr)), alfaCrComb_(std::move(alfaCrComb)), taal_(taal) {}

double Eurocode3Controle3D::AlfaCr(BelastingKeuze3D keuze) const {
  const std::vector<double>& t = keuze.BasisBelastingGekozen ? alfaCr_ : alfaCrComb_;
  if (keuze.Nummer < 1 || static_cast<std::size_t>(keuze.Nummer) > t.size()) return -1;
  return t[static_cast<std::size_t>(keuze.Nummer - 1)];
}

namespace {

/// One point or special place of one distribution (the one `q` asks): the bar data, lines,
/// torsion stresses and the check.
EC3Uitkomst3D ControleerPunt(const Model& m, const Krachtsverdeling3D& v, const PuntVraag3D& q, char vormMy,
                             char vormMz, const Wringing3D& w, const EC3Lijnen3D* lijnenIn, const EC3Opties3D& o) {
  EC3Uitkomst3D u;
  const std::optional<EenheidsFactorenNmm> f = EenheidsFactoren(m.Eenheden);
  const std::optional<EC3Staaf3D> s = EC3StaafVanModel(m, v.Staaf, v.StaafLengte);
  if (!f || !s) {
    u.Unity.reset();
    u.Fout = f ? "the bar is not in the model" : "the Eurocode 3 check needs SI units";
    return u;
  }
  const std::optional<PuntKrachten3D> kp = KrachtenInPunt3D(v, q.Punt, q.Tussen, q.Na);
  if (!kp) {
    u.Unity.reset();
    u.Fout = "the forces of the point are not available";
    return u;
  }
  const double fm = f->Moment(), fk = f->Kracht;
  EC3Krachten3D k{kp->N * fk, kp->Mx * fm, kp->My * fm, kp->Mz * fm, kp->Vy * fk, kp->Vz * fk};
  // Lines of the bar in N·mm.
  EC3Lijnen3D lijnen;
  if (lijnenIn) lijnen = *lijnenIn;
  if (lijnen.My.size() != v.MomentYVerdeling.size()) {
    lijnen.My.clear(), lijnen.Mz.clear();
    for (double x : v.MomentYVerdeling) lijnen.My.push_back(x * fm);
    for (double x : v.MomentZVerdeling) lijnen.Mz.push_back(x * fm);
    lijnen.MmaxY = lijnen.MmaxZ = 0;
    for (double x : lijnen.My) lijnen.MmaxY = std::max(lijnen.MmaxY, std::fabs(x));
    for (double x : lijnen.Mz) lijnen.MmaxZ = std::max(lijnen.MmaxZ, std::fabs(x));
  }
  lijnen.VormMy = vormMy, lijnen.VormMz = vormMz;
  // Torsion stresses at the point.
  EC3TorsieSpanningen3D t;
  const double x = kp->x * f->Lengte;
  if (std::fabs(k.Mx) > 0) {
    const SectieEC3& c = s->Sectie;
    if (c.Soort == SectieSoortEC3::IofH) {
      const WringingSpanningenI ws = WringingSpanningenIofHDoorsnede(w, x, k.Mx, s->It, s->Iw, c.b, c.h, c.tw, c.tf);
      if (!ws.Geldig) {
        u.Unity.reset();
        u.Fout = "torsion at a section without torsion constant";
        return u;
      }
      t.TauSvFlens = ws.TauSvFlens, t.TauSvLijf = ws.TauSvLijf, t.TauW = ws.TauW, t.SigmaW = ws.SigmaW;
    } else if (c.Soort == SectieSoortEC3::UVormig) {
      const WringingSpanningenU ws =
          WringingSpanningenUVormigeDoorsnede(w, x, k.Mx, s->It, s->Iw, c.b, c.h, c.tw, c.tf);
      if (!ws.Geldig) {
        u.Unity.reset();
        u.Fout = "torsion at a section without torsion constant";
        return u;
      }
      t.TauSvFlens = ws.TauSvFlens, t.TauSvLijf = ws.TauSvLijf;
      t.TauW1 = ws.TauW1, t.TauW2 = ws.TauW2, t.TauW3 = ws.TauW3, t.SigmaW1 = ws.SigmaW1, t.SigmaW2 = ws.SigmaW2;
    } else if (s->W[4] > 0) {
      t.TauT = std::fabs(k.Mx / s->W[4]);
    }
  }
  return UnityCheckEurocode3Staaf3D(*s, k, t, lijnen, q.Punt, o);
}

}  // namespace

namespace {

/// The moment lines of a distribution in N·mm; with `doorbuiging` also the largest
/// deflections of its displacement line (Annex A).
EC3Lijnen3D LijnenVan(const Model& m, const Resultaten3D& r, const Krachtsverdeling3D& d, bool doorbuiging) {
  EC3Lijnen3D l;
  const std::optional<EenheidsFactorenNmm> f = EenheidsFactoren(m.Eenheden);
  const double fm = f ? f->Moment() : 1, fl = f ? f->Lengte : 1;
  for (double x : d.MomentYVerdeling) l.My.push_back(x * fm), l.MmaxY = std::max(l.MmaxY, std::fabs(x * fm));
  for (double x : d.MomentZVerdeling) l.Mz.push_back(x * fm), l.MmaxZ = std::max(l.MmaxZ, std::fabs(x * fm));
  if (doorbuiging) {
    const Verplaatsingslijn3D vl = VerplaatsingslijnStaaf(m, r, d);
    if (vl.Geldig) {
      l.DoorbuigingY = GrootsteDoorbuigingEc3controle3d(vl.VerplaatsingZVerdeling) * fl;
      l.DoorbuigingZ = GrootsteDoorbuigingEc3controle3d(vl.VerplaatsingYVerdeling) * fl;
    }
  }
  return l;
}

}  // namespace

Eurocode3Controle3D::BasisGeval Eurocode3Controle3D::MetLijnen(StaafGeval3D h, bool doorbuiging) const {
  BasisGeval g;
  g.Verdeling = std::move(h.Verdeling), g.Wringing = std::move(h.Wringing);
  if (g.Verdeling.Geldig) {
    const int n = g.Verdeling.AantalPuntenPerStaaf;
    g.VormMy = MomentenlijnVorm(g.Verdeling.MomentYVerdeling, n);
    g.VormMz = MomentenlijnVorm(g.Verdeling.MomentZVerdeling, n);
    g.Lijnen = LijnenVan(m_, r_, g.Verdeling, doorbuiging);
  }
  return g;
}

ModaleCombinatie3D Eurocode3Controle3D::Modaal(const PuntVraag3D& q, int geval, const EC3Opties3D& o,
                                               EC3Uitkomst3D& details) const {
  const AardbevingResultaten* a = Aardbeving();
  if (!PastBijAardbeving(r_, a)) {
    ModaleCombinatie3D c;
    c.Fout = GeenAardbevingsResultaten(taal_);
    return c;
  }
  const BelastingKeuze3D keuze = BelastingKeuze3D::Basis(geval);
  const Krachtsverdeling3D& v = *q.Verdeling;
  const int n = v.AantalPuntenPerStaaf;
  // 1. The modal force lines of the bar with their moment lines and shape codes, once per
  //    bar and special places.
  const std::vector<double> plaatsen = TussenPlaatsen3D(v);
  if (modaalBron_ != a || modaalStaaf_ != q.Staaf || modaalN_ != n || modaalPlaatsen_ != plaatsen) {
    modaalBron_ = nullptr;
    modaal_.clear();
    for (StaafGeval3D& h : ModaleGevallen3D(m_, r_, *a, v, keuze, q.Staaf))
      modaal_.push_back(MetLijnen(std::move(h), false));
    modaalBron_ = a, modaalStaaf_ = q.Staaf, modaalN_ = n, modaalPlaatsen_ = plaatsen;
  }
  // 2. Every mode, direction and sign; the mode with the largest unity check gives the
  //    cause, classes and marks.
  EC3Opties3D om = o;
  om.AlfaCr = AlfaCr(keuze);
  if (const std::optional<EenheidsFactorenNmm> f = EenheidsFactoren(m_.Eenheden);
      f && static_cast<std::size_t>(q.Staaf) <= a->MaxNormaalKracht.size())
    om.AardbevingNormaalKracht = a->MaxNormaalKracht[static_cast<std::size_t>(q.Staaf - 1)] / 1000 * f->Kracht;
  const int M = AantalModesAardbeving(*a);
  details = EC3Uitkomst3D{};
  double grootste = 0;
  return CombineerModaalInPunt3D(*a, false, [&](int s, int d, int mode) {
    const BasisGeval& g = modaal_[static_cast<std::size_t>((s * 3 + d) * M + mode - 1)];
    if (!g.Verdeling.Geldig) return ModaleWaarden3D{{}, {}, {}, "the modal forces of the bar are not available"};
    const EC3Uitkomst3D u = ControleerPunt(m_, g.Verdeling, q, g.VormMy, g.VormMz, g.Wringing, &g.Lijnen, om);
    if (u.Unity && *u.Unity > grootste) grootste = *u.Unity, details = u;
    return ModaleWaarden3D{0.0, 0.0, u.Unity, u.Fout};
  });
}

PuntAntwoord3D Eurocode3Controle3D::Controleer(const PuntVraag3D& q) const {
  PuntAntwoord3D a;
  a.SigmaMax = a.SigmaMin = 0;
  a.Unity.reset();
  EC3Uitkomst3D u;
  try {
    if (!q.Verdeling || !q.Verdeling->Geldig || q.Punt < 0 || q.Punt > q.Verdeling->AantalPuntenPerStaaf ||
        (q.Tussen >= 0 && static_cast<std::size_t>(q.Tussen) >= q.Verdeling->TussenPunten.size()))
      return a;
    const Krachtsverdeling3D& v = *q.Verdeling;
    const bool aardbevingAan = m_.Aardbeving.Ingeschakeld;
    EC3Opties3D o;
    o.Stabiliteit = m_.KnikControleEC3 && StaafNietOpBedding(m_, q.Staaf);
    o.AlgemeneMethode = m_.KnikEigenwaardenBerekenen;
    o.AlfaCr = AlfaCr(q.Keuze);
    o.InteractieMethode = m_.KnikEnKip2D.InteractieFactorMethode;
    o.TorsieKnik = m_.StEig.InclusiefTorsieknikstabiliteit;
    const bool doorbuiging = o.Stabiliteit && o.InteractieMethode == 1 && !o.AlgemeneMethode;

    if (aardbevingAan && q.Keuze.BasisBelastingGekozen && IsAardbevingsGeval(m_, q.Keuze.Nummer)) {
      // The earthquake case, by its modes.
      const ModaleCombinatie3D c = Modaal(q, q.Keuze.Nummer, o, u);
      if (c.Beschikbaar) {
        u.Unity = c.Unity;
        u.Fout.clear();
      } else {
        u = EC3Uitkomst3D{};
        u.Unity.reset();
        u.Fout = c.Fout;
      }
    } else if (!aardbevingAan || q.Keuze.BasisBelastingGekozen) {
      // The plain path: the distributions as they are.
      if (staaf_ != q.Staaf || keuze_.BasisBelastingGekozen != q.Keuze.BasisBelastingGekozen ||
          keuze_.Nummer != q.Keuze.Nummer || verdeling_ != &v) {
        staaf_ = 0;
        wringing_ = WringingVoorControle3D(m_, r_, q.Staaf, q.Keuze);
        lijnen_ = LijnenVan(m_, r_, v, doorbuiging);
        staaf_ = q.Staaf, keuze_ = q.Keuze, verdeling_ = &v;
      }
      u = ControleerPunt(m_, v, q, q.VormMy, q.VormMz, wringing_, &lijnen_, o);
    } else {
      // With earthquake loading on, a combination is the sum of its base cases' unity
      // checks, each case formed whole (member loads included) and weighted by the size of
      // its factor; the earthquake case adds |factor| times its modal unity check (its
      // modal results are magnitudes). Codes, classes and marks: those of the earthquake
      // case's governing mode when the combination holds it, else of the largest term.
      const std::vector<CombinatieLid> leden = CombinatieLedenVan(m_, q.Keuze.Nummer);
      const std::vector<double> plaatsen = TussenPlaatsen3D(v);
      if (combStaaf_ != q.Staaf || combNummer_ != q.Keuze.Nummer || combN_ != v.AantalPuntenPerStaaf ||
          combPlaatsen_ != plaatsen) {
        combStaaf_ = 0;
        basisGevallen_.clear();
        for (StaafGeval3D& h : CombinatieBasisGevallen3D(m_, r_, leden, q.Staaf, v.AantalPuntenPerStaaf, plaatsen))
          basisGevallen_.push_back(MetLijnen(std::move(h), doorbuiging));
        combStaaf_ = q.Staaf, combNummer_ = q.Keuze.Nummer, combN_ = v.AantalPuntenPerStaaf, combPlaatsen_ = plaatsen;
      }
      double som = 0, grootste = -1;
      bool beschikbaar = !leden.empty() && basisGevallen_.size() == leden.size(), metAardbeving = false;
      for (std::size_t j = 0; beschikbaar && j < leden.size(); ++j) {
        const CombinatieLid& lid = leden[j];
        if (lid.factor == 0) continue;
        EC3Uitkomst3D ug;
        double term = 0;
        if (IsAardbevingsGeval(m_, lid.geval)) {
          const ModaleCombinatie3D c = Modaal(q, lid.geval, o, ug);
          if (!c.Beschikbaar) {
            u = EC3Uitkomst3D{};
            u.Fout = c.Fout;
            beschikbaar = false;
            break;
          }
          term = std::fabs(lid.factor) * c.Unity;
          if (!metAardbeving || term > grootste) grootste = term, u = ug;
          metAardbeving = true;
        } else {
          const BasisGeval& g = basisGevallen_[j];
          if (!g.Verdeling.Geldig) {
            beschikbaar = false;
            break;
          }
          EC3Opties3D ob = o;
          ob.AlfaCr = AlfaCr(BelastingKeuze3D::Basis(lid.geval));
          ug = ControleerPunt(m_, g.Verdeling, q, g.VormMy, g.VormMz, g.Wringing, &g.Lijnen, ob);
          if (!ug.Unity) {
            u = ug;
            beschikbaar = false;
            break;
          }
          term = std::fabs(lid.factor) * *ug.Unity;
          if (!metAardbeving && term > grootste) grootste = term, u = ug;
        }
        som += term;
      }
      if (beschikbaar) {
        u.Unity = som;
        u.Fout.clear();
      } else {
        u.Unity.reset();
        if (u.Fout.empty()) u.Fout = "a base case of the combination cannot be formed";
      }
    }
  } catch (const std::exception& e) {
    u = EC3Uitkomst3D{};
    u.Unity.reset();
    u.Fout = e.what();
  }
  laatste_ = u;
  a.Unity = u.Unity;
  a.Code = u.Code;
  a.KlasseY = u.KlasseY, a.KlasseZ = u.KlasseZ;
  a.KnikKip = u.KnikKip;
  a.TorsieKnikMaatgevend = u.TorsieKnikMaatgevend;
  a.KnikLengteVerhouding = u.KnikLengteVerhouding;
  if (const std::optional<EenheidsFactorenNmm> f = EenheidsFactoren(m_.Eenheden); f && q.Verdeling)
    a.StaafLengteOmgerekend = q.Verdeling->StaafLengte * f->Lengte;
  a.Fout = u.Fout;
  return a;
}
