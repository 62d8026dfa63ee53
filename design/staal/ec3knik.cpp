/*
 * Supplies the buckling and lateral-torsional buckling values of a steel bar as functions without
 * state. A section leads to a buckling curve, the curve to an imperfection factor, and that factor
 * with a relative slenderness to a reduction factor. Separate functions give the elastic critical
 * forces and moment from which a caller can form the slenderness, and factors for the shape of the
 * moment diagram. The interaction factors use the end moment ratio and the torsional-flexural
 * force from here.
 */
#include "design/staal/ec3knik.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
using std::numbers::pi;
}

double ImperfectieFactor(KnikKrommeEC3 k) {
  switch (k) {
    case KnikKrommeEC3::A0: return 0.13;
    case KnikKrommeEC3::A: return 0.21;
    case KnikKrommeEC3::B: return 0.34;
    case KnikKrommeEC3::C: return 0.49;
    case KnikKrommeEC3::D: return 0.76;
  }
  // A value outside the enumeration gets the largest imperfection, which gives the lowest
  // reduction factor beyond λ̄ = 0.2.
  return 0.76;
}

std::string_view KrommeLetter(KnikKrommeEC3 k) {
  switch (k) {
    case KnikKrommeEC3::A0: return "ao";
    case KnikKrommeEC3::A: return "a";
    case KnikKrommeEC3::B: return "b";
    case KnikKrommeEC3::C: return "c";
    case KnikKrommeEC3::D: return "d";
  }
  return "d";
}

KnikKrommeEC3 BepaalKnikkromme(const SectieEC3& s, double fy, bool omSterkeAs) {
  using K = KnikKrommeEC3;
  const bool hoog = std::fabs(fy) >= 460;
  switch (s.Soort) {
    case SectieSoortEC3::IofH:
      if (!s.Gewalst) return s.tf <= 40 ? (omSterkeAs ? K::B : K::C) : (omSterkeAs ? K::C : K::D);
      if (s.h / s.b > 1.2) {
        if (s.tf <= 40) return omSterkeAs ? (hoog ? K::A0 : K::A) : (hoog ? K::A0 : K::B);
        if (s.tf <= 100) return omSterkeAs ? (hoog ? K::A : K::B) : (hoog ? K::A : K::C);
        return K::D;
      }
      if (s.tf <= 100) return omSterkeAs ? (hoog ? K::A : K::B) : (hoog ? K::A : K::C);
      return hoog ? K::C : K::D;
    case SectieSoortEC3::RechthoekigHol:
    case SectieSoortEC3::CirkelVormigHol:
      if (!s.WarmVervaardigd) return K::C;
      return hoog ? K::A0 : K::A;
    default: return K::C;
  }
}

// The section kind is not looked at; h/b of exactly 2 still takes the more favourable curve.
KnikKrommeEC3 BepaalKipkromme(const SectieEC3& s) {
  const bool slank = s.h / s.b > 2;
  if (s.Gewalst) return slank ? KnikKrommeEC3::C : KnikKrommeEC3::B;
  return slank ? KnikKrommeEC3::D : KnikKrommeEC3::C;
}

double ReductieFactorKnik(double lambda, double alfa) {
  const double phi = 0.5 * (1 + alfa * (lambda - 0.2) + lambda * lambda);
  // λ̄ = 1 and α = 0.34 give φ = 1.136 and χ = 0.597. Below λ̄ = 0.2 the quotient passes 1, hence
  // the cap.
  return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

double ReductieFactorKipAlgemeen(double lambdaLT, double alfaLT) {
  return ReductieFactorKnik(lambdaLT, alfaLT);
}

double ReductieFactorKipGewalst(double lambdaLT, double alfaLT, double lambdaLT0, double beta) {
  const double l2 = lambdaLT * lambdaLT;
  const double phi = 0.5 * (1 + alfaLT * (lambdaLT - lambdaLT0) + beta * l2);
  double chi = 1 / (phi + std::sqrt(phi * phi - beta * l2));
  chi = std::min(chi, 1.0);
  // 1/λ̄² is the elastic critical limit; the test avoids dividing by zero.
  if (l2 > 0) chi = std::min(chi, 1 / l2);
  return chi;
}

double EindMomentVerhouding(double M0, double Mn) {
  const bool nGroter = std::fabs(Mn) >= std::fabs(M0);
  const double groot = nGroter ? Mn : M0, klein = nGroter ? M0 : Mn;
  // Near-zero moments have no meaningful ratio, and 0 avoids the division.
  if (std::fabs(groot) <= 1e-10) return 0;
  return std::clamp(klein / groot, -1.0, 1.0);
}

double CorrectieFactorKc(char vorm, double M0, double Mn, double Mmax) {
  const double Er = 0.05 * std::fabs(Mmax);
  const bool los0 = std::fabs(M0) < Er, losN = std::fabs(Mn) < Er;
  switch (vorm) {
    case 'B':
    case 'C': return los0 && losN ? 0.94 : !los0 && !losN ? 0.90 : 0.91;
    case 'D':
    case 'E': return los0 && losN ? 0.86 : !los0 && !losN ? 0.77 : 0.82;
    default:
      // Two zero end moments fail this strict test and continue with ψ = 0, giving 1/1.33 = 0.752.
      if (std::fabs(M0 - Mn) < 0.025 * std::fabs(M0 + Mn)) return 1;
      return 1 / (1.33 - 0.33 * EindMomentVerhouding(M0, Mn));
  }
}

double ModificatieFactorF(double kc, double lambdaLT) {
  const double d = lambdaLT - 0.8;
  // The reduction is largest at λ̄ = 0.8: kc = 0.9 gives 0.95. Further than about 0.707 from there
  // the formula exceeds 1.
  return std::min(1.0, 1 - 0.5 * (1 - kc) * (1 - 2 * d * d));
}

double GemodificeerdeChiLT(double chiLT, double f, double lambdaLT) {
  double chi = f != 0 ? chiLT / f : chiLT;
  // Dividing by f raises χ, so both upper limits are applied again.
  chi = std::min(chi, 1.0);
  if (lambdaLT > 0) chi = std::min(chi, 1 / (lambdaLT * lambdaLT));
  return chi;
}

// Samples M[0] and M[4] are not read, and squaring drops the signs. A uniform moment gives 21/21
// and C1 = 1; a linear one falling to zero gives 6.625/21 and C1 = 1.78.
double MomentFactorC1(const std::array<double, 5>& M, double Mmax) {
  if (!(std::fabs(Mmax) > 0)) return 1;
  const double mm = Mmax * Mmax;
  // Weights of k1 = k2 = 1: a1 = a5 = 0, a2 = a4 = 5, a3 = 10.
  const double A1 = (mm + 5 * M[1] * M[1] + 10 * M[2] * M[2] + 5 * M[3] * M[3]) / (21 * mm);
  return 1 / std::sqrt(A1);
}

double KritiekMomentMcr(double C1, double E, double G, double Iz, double It, double Iw, double L) {
  const double p = pi * pi * E * Iz;
  // With Iw = 0 only the torsion term remains under the root. L, E and Iz must be non-zero.
  return C1 * p / (L * L) * std::sqrt(Iw / Iz + L * L * G * It / p);
}

double KritiekeKnikKracht(double E, double I, double Lcr) { return pi * pi * E * I / (Lcr * Lcr); }

double KritiekeKrachtTorsie(double E, double G, double Iw, double It, double A, double Iy,
                            double Iz, double L) {
  return (pi * pi * E * Iw / (L * L) + G * It) * A / (Iy + Iz);
}

double KritiekeKrachtTorsieBuig(double NcrZ, double NcrT) {
  const double s = NcrZ + NcrT;
  // The root equals |NcrZ - NcrT|, so the result is the smaller force: 800 and 1200 give 0.5·(2000
  // - 400) = 800. The clamp absorbs rounding when both are nearly equal.
  return 0.5 * (s - std::sqrt(std::max(0.0, s * s - 4 * NcrZ * NcrT)));
}
