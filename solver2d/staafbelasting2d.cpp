#include "solver2d/staafbelasting2d.h"

#include <algorithm>
#include <cmath>

#include "numerics/gauss.h"
#include "solver2d/geometrischestijfheid2d.h"

namespace {

// --- Minimum stiffnesses --------------------------------------------------------------

double MinBuig(const BelasteStaaf2D& s) {
  const auto& d = s.d;
  if (d.prismatisch) return d.E * d.I / (MinimumVeerFactor * s.L);
  const double hI = d.HoogteI(), hJ = d.hJ;
  return d.E * d.w * (hI * hI * hI + hJ * hJ * hJ) / (24.0 * MinimumVeerFactor * s.L);
}

double MinAxiaal(const BelasteStaaf2D& s) {
  const auto& d = s.d;
  if (d.prismatisch) return d.E * d.A / (MinimumVeerFactor * s.L);
  return d.E * d.w * (d.HoogteI() + d.hJ) / (2.0 * MinimumVeerFactor * s.L);
}

/// End stiffnesses with the flexural ones below the minimum raised to it (`alleenNul`:
/// only a stiffness of exactly 0 is replaced) and the axial ones raised to the minimum. A
/// hinged end of a prismatic bar under its hinge code stays 0: released exactly, as the
/// bar's stiffness releases it (VerenMethode).
EindAansluiting2D Vervangen(const BelasteStaaf2D& s, bool alleenNul) {
  EindAansluiting2D k = s.a;
  const double kmin = MinBuig(s), kNmin = MinAxiaal(s);
  auto buig = [&](double& x, int bit) {
    if (x == 0 && s.d.prismatisch && (s.scharnierCode & bit)) return;
    if (alleenNul ? x == 0 : x < kmin) x = kmin;
  };
  buig(k.kI, 1);
  buig(k.kJ, 2);
  k.kNI = std::max(k.kNI, kNmin);
  k.kNJ = std::max(k.kNJ, kNmin);
  return k;
}

bool VeerEinde(const EindAansluiting2D& a) {
  return (a.kI > 0 && a.kI < StijfGrens) || (a.kJ > 0 && a.kJ < StijfGrens);
}

// --- Flexibilities of the simply supported bar -----------------------------------------

struct Flex {
  double fII, fIJ, fJJ;
};

/// The shear flexibility κ/(L·G·A) [rad/(F·L)] the bar's stiffness adds to each of its
/// three flexibilities (a tapered bar with its mean area), 0 without shear deformation.
/// An end moment M gives the constant shear M/L and with it the turn M·κ/(L·G·A) of
/// both end sections against the chord; a couple M0 in the span, alike, M0·κ/(L·G·A).
double SchuifFlex(const BelasteStaaf2D& s) {
  const auto& d = s.d;
  if (d.prismatisch) {
    const double EI = d.E * d.I;
    return EI > 0 ? DwarskrachtParameter2D(d, s.L) * s.L / (12 * EI) : 0.0;
  }
  if (!(d.vormfactor > 0)) return 0.0;
  const double G = d.E / (2.0 * (1.0 + d.nu));
  return d.vormfactor / (s.L * G * d.w * (d.HoogteI() + d.hJ) / 2.0);
}

Flex Flexibiliteit(const BelasteStaaf2D& s) {
  const double u = SchuifFlex(s);
  if (s.d.prismatisch) {
    const double EI = s.d.E * s.d.I;
    return {s.L / (3 * EI) + u, -s.L / (6 * EI) + u, s.L / (3 * EI) + u};
  }
  const auto f = TapseFlexibiliteiten(s.d.E, s.d.w, s.d.HoogteI(), s.d.hJ, s.L);
  return {f.fII + u, f.fIJ + u, f.fJJ + u};
}

/// Φ of a prismatic bar as its stiffness takes it (0 for a tapered bar, which goes
/// through the spring method).
double Phi(const BelasteStaaf2D& s) { return s.d.prismatisch ? DwarskrachtParameter2D(s.d, s.L) : 0.0; }

/// Axial flexibility of the whole bar [L/F].
double AxiaalFlex(const BelasteStaaf2D& s) {
  if (s.d.prismatisch) return s.L / (s.d.E * s.d.A);
  const double AI = s.d.w * s.d.HoogteI(), AJ = s.d.w * s.d.hJ;
  return s.L * std::log(AI / AJ) / (s.d.E * (AI - AJ));
}

/// Axial flexibility of the stretch from a to node J.
double AxiaalFlexNaarJ(const BelasteStaaf2D& s, double a) {
  if (s.d.prismatisch) return (s.L - a) / (s.d.E * s.d.A);
  const double hI = s.d.HoogteI(), hJ = s.d.hJ;
  const double ha = hI + (hJ - hI) * a / s.L;
  return AxiaalFlex(s) * (1.0 - std::log(ha / hI) / std::log(hJ / hI));
}

/// 1/EI(x) of the bar [1/(F·L²)].
double InvEI(const BelasteStaaf2D& s, double x) {
  if (s.d.prismatisch) return 1.0 / (s.d.E * s.d.I);
  const double hI = s.d.HoogteI(), h = hI + (s.d.hJ - hI) * x / s.L;
  return 12.0 / (s.d.E * s.d.w * h * h * h);
}

/// ∫ g over [a, b] on 32 panels of 8 Gauss points: exact to rounding for the smooth
/// integrands of a tapered bar (1/h³ times polynomials).
template <class F>
double Integreer(F g, double a, double b) {
  return IntegreerGauss8(g, a, b, 32);
}

/// Load rotations θ_I0, θ_J0 of the simply supported bar with bending moment M0(x)
/// (v''-positive), piecewise smooth with a kink at `knik`.
template <class M>
void LastRotaties(const BelasteStaaf2D& s, M M0, double knik, double& thI, double& thJ) {
  const double L = s.L;
  auto gI = [&](double x) { return M0(x) * InvEI(s, x) * (1 - x / L); };
  auto gJ = [&](double x) { return M0(x) * InvEI(s, x) * (x / L); };
  thI = -(Integreer(gI, 0, knik) + Integreer(gI, knik, L));
  thJ = Integreer(gJ, 0, knik) + Integreer(gJ, knik, L);
}

/// The spring method: end moments M_I, M_J from the load rotations. A spring of 0 is an
/// end released exactly: it carries no moment.
void VerenMethode(const Flex& f, double kI, double kJ, double thI, double thJ, double& MI,
                  double& MJ) {
  if (kI == 0 || kJ == 0) {
    MI = kI == 0 ? 0.0 : (kJ == 0 ? thI / (f.fII + 1.0 / kI) : 0.0);
    MJ = kJ == 0 ? 0.0 : thJ / (f.fJJ + 1.0 / kJ);
    return;
  }
  const double a11 = f.fII + 1.0 / kI, a22 = f.fJJ + 1.0 / kJ, a12 = f.fIJ;
  const double det = a11 * a22 - a12 * a12;
  const double mI = (-thI * a22 + thJ * a12) / det;
  const double mJ = (-thJ * a11 + thI * a12) / det;
  MI = -mI;
  MJ = -mJ;
}

/// Axial split of a force Pa at a between the ends, with end springs.
void AxiaalVerdeling(const BelasteStaaf2D& s, const EindAansluiting2D& k, double a, double Pa,
                     double& NI, double& NJ) {
  const double Ftot = AxiaalFlex(s);
  NI = Pa * (1.0 / k.kNJ + AxiaalFlexNaarJ(s, a)) / (1.0 / k.kNI + 1.0 / k.kNJ + Ftot);
  NJ = Pa - NI;
}

/// Point force by the spring method with given end stiffnesses; axial split with springs.
EindKrachten2D PuntVeren(const BelasteStaaf2D& s, const EindAansluiting2D& k, double a,
                         double Pa, double Pt) {
  EindKrachten2D r;
  const double L = s.L, b = L - a;
  double thI, thJ;
  if (s.d.prismatisch) {
    const double EI = s.d.E * s.d.I;
    thI = Pt * a * b * (L + b) / (6 * EI * L);
    thJ = -Pt * a * b * (L + a) / (6 * EI * L);
  } else {
    LastRotaties(
        s, [&](double x) { return x < a ? -Pt * x * b / L : -Pt * a * (L - x) / L; }, a, thI,
        thJ);
  }
  VerenMethode(Flexibiliteit(s), k.kI, k.kJ, thI, thJ, r.MI, r.MJ);
  r.VI = (Pt * b + r.MI + r.MJ) / L;
  r.VJ = Pt - r.VI;
  AxiaalVerdeling(s, k, a, Pa, r.NI, r.NJ);
  return r;
}

}  // namespace

double OverdrachtsFactor(double Phi) { return (2 - Phi) / (4 + Phi); }

EindKrachten2D Schuifvervorming(EindKrachten2D k, double L, double Phi) {
  if (Phi == 0) return k;
  const double dS = (k.MI + k.MJ) / 2 * (1 / (1 + Phi) - 1);
  k.MI += dS, k.MJ += dS;
  k.VI += 2 * dS / L, k.VJ -= 2 * dS / L;
  return k;
}

EindKrachten2D ScharnierVrijmaking(EindKrachten2D k, int code, double L, double Phi) {
  const double c = OverdrachtsFactor(Phi);
  if (code == 1) {
    k.MJ -= c * k.MI;
    k.VI -= (1 + c) * k.MI / L;
    k.VJ += (1 + c) * k.MI / L;
    k.MI = 0;
  } else if (code == 2) {
    k.MI -= c * k.MJ;
    k.VI -= (1 + c) * k.MJ / L;
    k.VJ += (1 + c) * k.MJ / L;
    k.MJ = 0;
  } else if (code == 3) {
    k.VI -= (k.MI + k.MJ) / L;
    k.VJ += (k.MI + k.MJ) / L;
    k.MI = k.MJ = 0;
  }
  return k;
}

EindKrachten2D PuntLastIngeklemd(double L, double a, double Pa, double Pt, double Phi) {
  EindKrachten2D r;
  const double b = L - a, x = a / L;
  r.VI = Pt * (1 - 3 * x * x + 2 * x * x * x);
  r.VJ = Pt - r.VI;
  r.MI = Pt * a * b * b / (L * L);
  r.MJ = -Pt * a * a * b / (L * L);
  r.NI = Pa * b / L;
  r.NJ = Pa - r.NI;
  return Schuifvervorming(r, L, Phi);
}

EindKrachten2D MomentLastIngeklemd(double L, double a, double M0, double Phi) {
  EindKrachten2D r;
  r.MI = M0 * (L - a) * (L - 3 * a) / (L * L);
  r.MJ = M0 * a * (3 * a - 2 * L) / (L * L);
  r = Schuifvervorming(r, L, Phi);
  // The shear of the couple, M0/L along the whole bar, turns both end sections alike.
  const double dS = Phi * M0 / (2 * (1 + Phi));
  r.MI += dS, r.MJ += dS;
  r.VI = -(M0 - r.MI - r.MJ) / L;
  r.VJ = -r.VI;
  return r;
}

EindKrachten2D LineaireLastIngeklemd(double L, double x1, double x2, double qt1, double qt2,
                                     double qa1, double qa2, double Phi) {
  EindKrachten2D r;
  const double lengte = x2 - x1;
  if (!(lengte > 0)) return r;
  const double s = (qt2 - qt1) / lengte, q0 = qt1 - s * x1;
  auto D = [&](int n) { return std::pow(x2, n) - std::pow(x1, n); };
  const double D2 = D(2), D3 = D(3), D4 = D(4), D5 = D(5);
  r.MI = q0 * D2 / 2 + (s - 2 * q0 / L) * D3 / 3 + (q0 / L - 2 * s) * D4 / (4 * L) +
         s * D5 / (5 * L * L);
  r.MJ = -(q0 * D3 / (3 * L) + (s - q0 / L) * D4 / (4 * L) - s * D5 / (5 * L * L));
  r.VI = s * D2 / 2 + q0 * lengte - q0 * D3 / (L * L) + (2 * q0 / L - 3 * s) * D4 / (4 * L * L) +
         2 * s * D5 / (5 * L * L * L);
  r.VJ = (qt1 + qt2) / 2 * lengte - r.VI;
  const double sa = (qa2 - qa1) / lengte, p0 = qa1 - sa * x1;
  r.NI = ((L * sa - p0) * D2 / 2 + L * p0 * lengte - sa * D3 / 3) / L;
  r.NJ = (qa1 + qa2) / 2 * lengte - r.NI;
  return Schuifvervorming(r, L, Phi);
}

EindKrachten2D LineaireLastStroken(const BelasteStaaf2D& s, const EindAansluiting2D& k,
                                   double x1, double x2, double qt1, double qt2, double qa1,
                                   double qa2) {
  EindKrachten2D som;
  const int n = 100;
  const double h = (x2 - x1) / n;
  auto waarde = [&](double q1, double q2, double x) { return q1 + (q2 - q1) * (x - x1) / (x2 - x1); };
  for (int i = 0; i < n; ++i) {
    const double xa = x1 + i * h, xb = xa + h, xm = xa + h / 2;
    const double Pt = h * (waarde(qt1, qt2, xa) + waarde(qt1, qt2, xb)) / 2;
    const double Pa = h * (waarde(qa1, qa2, xa) + waarde(qa1, qa2, xb)) / 2;
    som += PuntVeren(s, k, xm, Pa, Pt);
  }
  return som;
}

EindKrachten2D PuntLast(const BelasteStaaf2D& s, double a, double Pa, double Pt) {
  const auto& A = s.a;
  if (!s.d.prismatisch) return PuntVeren(s, Vervangen(s, true), a, Pa, Pt);
  if (IsVrijeWaarde(A.kI) && IsVrijeWaarde(A.kJ)) {
    EindKrachten2D r = PuntLastIngeklemd(s.L, a, Pa, Pt, Phi(s));
    if (!IsVrijeWaarde(A.kNI) || !IsVrijeWaarde(A.kNJ))
      AxiaalVerdeling(s, Vervangen(s, false), a, Pa, r.NI, r.NJ);
    return r;
  }
  const EindAansluiting2D k = Vervangen(s, false);
  EindKrachten2D r = PuntVeren(s, k, a, Pa, Pt);
  if (IsVrijeWaarde(A.kNI) && IsVrijeWaarde(A.kNJ)) {
    const auto star = PuntLastIngeklemd(s.L, a, Pa, Pt, Phi(s));
    r.NI = star.NI, r.NJ = star.NJ;
  }
  const int c = s.scharnierCode;
  if ((c == 1 && IsVrijeWaarde(A.kJ)) || (c == 2 && IsVrijeWaarde(A.kI)) || c == 3)
    r = ScharnierVrijmaking(PuntLastIngeklemd(s.L, a, Pa, Pt, Phi(s)), c, s.L, Phi(s));
  return r;
}

EindKrachten2D MomentLast(const BelasteStaaf2D& s, double a, double M0) {
  const double L = s.L;
  if (s.d.prismatisch && !VeerEinde(s.a))
    return ScharnierVrijmaking(MomentLastIngeklemd(L, a, M0, Phi(s)), s.scharnierCode, L, Phi(s));
  const EindAansluiting2D k = Vervangen(s, false);
  EindKrachten2D r;
  double thI, thJ;
  if (s.d.prismatisch) {
    const double EI = s.d.E * s.d.I, b = L - a;
    thI = -M0 * (L * L - 3 * b * b) / (6 * EI * L);
    thJ = -M0 * (L * L - 3 * a * a) / (6 * EI * L);
  } else {
    LastRotaties(
        s, [&](double x) { return x < a ? M0 * x / L : -M0 * (L - x) / L; }, a, thI, thJ);
  }
  thI += SchuifFlex(s) * M0;
  thJ += SchuifFlex(s) * M0;
  VerenMethode(Flexibiliteit(s), k.kI, k.kJ, thI, thJ, r.MI, r.MJ);
  r.VI = (r.MI + r.MJ - M0) / L;
  r.VJ = -r.VI;
  return r;
}

EindKrachten2D LineaireLast(const BelasteStaaf2D& s, double x1, double x2, double qt1,
                            double qt2, double qa1, double qa2) {
  if (s.d.prismatisch && !VeerEinde(s.a))
    return ScharnierVrijmaking(LineaireLastIngeklemd(s.L, x1, x2, qt1, qt2, qa1, qa2, Phi(s)),
                               s.scharnierCode, s.L, Phi(s));
  return LineaireLastStroken(s, Vervangen(s, true), x1, x2, qt1, qt2, qa1, qa2);
}

EindKrachten2D TemperatuurLast(const BelasteStaaf2D& s, double alphaT, double kappa) {
  const auto& A = s.a;
  const double L = s.L;
  EindKrachten2D r;
  const bool prismatisch = s.d.prismatisch;
  const double EI = prismatisch ? s.d.E * s.d.I : 0.0;
  // Axial part: the free elongation held by the series flexibility, or −EAαT rigidly.
  if (!prismatisch || !IsVrijeWaarde(A.kNI) || !IsVrijeWaarde(A.kNJ)) {
    const EindAansluiting2D k = Vervangen(s, false);
    r.NI = -alphaT * L / (1.0 / k.kNI + 1.0 / k.kNJ + AxiaalFlex(s));
  } else {
    r.NI = -s.d.E * s.d.A * alphaT;
  }
  r.NJ = -r.NI;
  // Bending part.
  if (prismatisch && IsVrijeWaarde(A.kI) && IsVrijeWaarde(A.kJ)) {
    r.MI = -EI * kappa;
    r.MJ = EI * kappa;
    return r;
  }
  const EindAansluiting2D k = Vervangen(s, prismatisch);
  VerenMethode(Flexibiliteit(s), k.kI, k.kJ, -kappa * L / 2, kappa * L / 2, r.MI, r.MJ);
  r.VI = (r.MI + r.MJ) / L;
  r.VJ = -r.VI;
  const int c = s.scharnierCode;
  if (prismatisch &&
      ((c == 1 && IsVrijeWaarde(A.kJ)) || (c == 2 && IsVrijeWaarde(A.kI)) || c == 3)) {
    EindKrachten2D star;
    star.MI = -EI * kappa;
    star.MJ = EI * kappa;
    star = ScharnierVrijmaking(star, c, L, Phi(s));
    r.MI = star.MI, r.MJ = star.MJ, r.VI = star.VI, r.VJ = star.VJ;
  }
  return r;
}
