/*
 * Designs the steel of a rectangular concrete section. Both public functions hand their input to
 * Ontwerp and copy its Uitkomst into their own result type. Ontwerp gets design values from
 * LeesMateriaal, converts to N and mm, and for each moment value lets Drukzone find the
 * compression depth and Staal the area before it applies the minimum. A section wholly in tension
 * skips that loop and is solved by lever arms. The shear part then uses the area from the loop and
 * can add to the chords. The steps share one message code, in which a later finding can replace an
 * earlier one, so their order decides what is reported.
 */
#include "design/beton/wapening.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "model/model.h"
#include "numbers/eenheden.h"

namespace {

/// Modulus of elasticity of the reinforcing steel for the yield check [N/mm²].
constexpr double kEs = 210000.0;

/// base^exponent as exp(exponent·ln base): 0 for a base that is not positive and when
/// exponent·ln base lies outside [−70, 70).
double VeiligeMacht(double grondtal, double exponent) {
  if (!(grondtal > 0)) return 0.0;
  const double y = exponent * std::log(grondtal);
  if (!(y < 70) || y < -70) return 0.0;
  return std::exp(y);
}

enum class Regel { Eurocode, NEN, Gebruiker };

/// The design values of concrete and steel [N/mm²] and the concrete strains.
struct Materiaal {
  Regel regel = Regel::Eurocode;
  double fck = 0, fyk = 0;
  double fc = 0;       // design compressive strength
  double ft = 0;       // design tensile strength
  double ftrep = 0;    // representative tensile strength (NEN and user settings)
  double fctm = 0;     // mean tensile strength (Eurocode)
  double taub = 0;     // shear base value (NEN and user settings)
  double fyd = 0;
  double CRdc = 0, k1 = 0;
  double epsCu = 0.0035, epsC3 = 0.00175;
  double sigmaR = 0;   // cracking stress of the minimum reinforcement (NEN and user)
  double alfa = 0, theta = 0;  // angles of the links and of the struts [rad]
  double alfaGraden = 90;
};

// Fills only the fields of the chosen rule set; the others stay 0, such as fctm under NEN or taub
// under Eurocode. With NEN, fck = 30 and fyk = 500 this gives fc = 18, ftrep = 1.785, ft = 1.275,
// taub = 0.51 and fyd = 435. It runs before Ontwerp has checked fck, which is harmless for the
// powers because VeiligeMacht returns 0 for a base that is not positive.
Materiaal LeesMateriaal(const Model& m, Regel regel, double fck, double fyk) {
  Materiaal mt;
  mt.regel = regel;
  mt.fck = fck;
  mt.fyk = fyk;
  switch (regel) {
    case Regel::Eurocode: {
      mt.fc = m.MateriaalfactorEC1 * fck / m.MateriaalfactorEC2;
      double fctk;
      // In both branches fctk is 0.7 times fctm; fck = 30 gives fctm = 2.90 and fctk = 2.03.
      if (fck <= 50) {
        fctk = 0.21 * VeiligeMacht(fck, 2.0 / 3.0);
        mt.fctm = 0.30 * VeiligeMacht(fck, 2.0 / 3.0);
      } else {
        fctk = 1.484 * std::log(1 + (fck + 8) / 10);
        mt.fctm = 2.12 * std::log(1 + (fck + 8) / 10);
      }
      mt.ft = m.MateriaalfactorEC3 * fctk / m.MateriaalfactorEC2;
      mt.CRdc = m.MateriaalfactorEC5 / m.MateriaalfactorEC2;
      mt.k1 = m.MateriaalfactorEC6;
      mt.fyd = fyk / m.MateriaalfactorEC4;
      // At fck = 50 the formula gives 0.003496, next to the default of 0.0035. From 90 on the base
      // is no longer positive, VeiligeMacht returns 0 and epsCu stays at 0.0026.
      if (fck >= 50) {
        mt.epsCu = (2.6 + 35 * VeiligeMacht((90 - fck) / 100, 4)) / 1000;
        mt.epsC3 = (1.75 + 0.55 * (fck - 50) / 40) / 1000;
      }
      break;
    }
    case Regel::NEN:
      mt.fc = 0.72 * fck / 1.2;
      mt.ftrep = 0.7 * (1.05 + 0.05 * fck);
      mt.ft = mt.ftrep / 1.4;
      mt.taub = 0.4 * mt.ft;
      mt.fyd = fyk / 1.15;
      break;
    case Regel::Gebruiker:
      mt.fc = m.MateriaalfactorNEN1 * fck / m.MateriaalfactorNEN2;
      mt.ftrep = m.MateriaalfactorNEN4 + m.MateriaalfactorNEN5 * fck;
      mt.ft = mt.ftrep / m.MateriaalfactorNEN6;
      mt.taub = mt.ft / m.MateriaalfactorNEN7;
      mt.fyd = fyk / m.MateriaalfactorNEN3;
      break;
  }
  mt.sigmaR = 1.4 * (1.4 * mt.ftrep);
  mt.alfaGraden = m.HoekDwarskrachtWapening;
  mt.alfa = m.HoekDwarskrachtWapening * std::numbers::pi / 180;
  mt.theta = m.HoekDrukdiagonaal * std::numbers::pi / 180;
  return mt;
}

/// The depth x of the compression zone for |M| and N about the steel at depth d
/// (cover c): 0 found, 1 no real root, 2 no root inside (0, d).
int Drukzone(const Materiaal& mt, double b, double h, double c, double Mabs, double N, double& x) {
  // The moment balance about the tension steel is written as qa·x² + qb·x + qc = 0. With b = 300,
  // h = 500, c = 50, fc = 20, r = 0.5, M = 100e6 and N = 0 the terms are qa = 1750, qb = -2025000
  // and qc = 1e8. The roots are about 1105 and 51.7; the first lies beyond d = 450, so x = 51.7
  // mm.
  const double d = h - c, r = mt.epsC3 / mt.epsCu;
  const double qa = 0.5 * mt.fc * b * (1 - r + r * r / 3);
  const double qb = -mt.fc * b * d * (1 - r / 2);
  const double qc = Mabs - N * (h / 2 - c);
  const double D = qb * qb - 4 * qa * qc;
  // Written as a negation so that a NaN also counts as having no root.
  if (!(D >= 0)) return 1;
  const double x1 = (-qb + std::sqrt(D)) / (2 * qa), x2 = (-qb - std::sqrt(D)) / (2 * qa);
  if (x1 > 0 && x1 < d) {
    x = x1;
    return 0;
  }
  if (x2 > 0 && x2 < d) {
    x = x2;
    return 0;
  }
  return 2;
}

// Force balance: the steel carries the concrete compression plus N, where tension is positive.
// With x = 51.7, b = 300, fc = 20 and fyd = 435 the area is about 535 mm². A large compressive N
// makes the result negative, so the caller must test it. The steel is assumed to yield, which
// Ontwerp checks separately.
double Staal(const Materiaal& mt, double b, double x, double N) {
  const double r = mt.epsC3 / mt.epsCu;
  return ((1 - r / 2) * b * mt.fc * x + N) / mt.fyd;
}

// As1 and xPos belong to the first face, As2 and xNeg to the second, but min1 and min2 follow the
// order of the two calculations, whichever face each one used.
struct Uitkomst {
  int code = 0;
  double As1 = 0, As2 = 0, xNeg = 0, xPos = 0, perc1 = 0, perc2 = 0, Asw = 0;
  double min1 = 0, min2 = 0;
  bool dekking = false, dwars = false, aswBerekend = false;
};

double Punt(const TKrachtsverdeling& lijn, int punt) {
  if (punt < 0 || static_cast<std::size_t>(punt) >= lijn.size())
    throw std::out_of_range("no division point " + std::to_string(punt) + " on the line");
  return lijn[static_cast<std::size_t>(punt)];
}

int LaatstePunt(const TKrachtsverdeling& lijn) { return static_cast<int>(lijn.size()) - 1; }

/// The design of both routines; `drieD` selects the rules of the 3D routine.
Uitkomst Ontwerp(const Model& m, Regel regel, bool drieD, int punt, const TKrachtsverdeling& M1lijn,
                 const TKrachtsverdeling& M2lijn, const TKrachtsverdeling& Vlijn, double fck,
                 double fyk, double N, double Mx, double c1, double c2, double h, double b,
                 bool dwarskracht, int huidigGeval) {
  Uitkomst u;
  const double tol = NulTolerantie();
  // Reading all three lines first makes a bad point throw before anything is calculated.
  const double M1ruw = Punt(M1lijn, punt), M2ruw = Punt(M2lijn, punt), Vruw = Punt(Vlijn, punt);

  // 1. Material values.
  const Materiaal mt = LeesMateriaal(m, regel, fck, fyk);
  const bool eurocode = drieD || regel == Regel::Eurocode;

  // 2. Input checks.
  if (!(fck > 0)) {
    u.code = GeenBetonKwaliteit;
    return u;
  }
  if (!(fyk > 0)) {
    u.code = GeenStaalKwaliteit;
    return u;
  }
  bool mislukt[2] = {false, false};
  // In 2D a missing cover is only noted here; the loop below fails just the moment value that
  // needs that face. In 3D a missing first cover ends the design at once.
  if (!(c1 > 0)) {
    u.code = GeenDekkingBoven;
    if (drieD) return u;
  }
  if (!(c2 > 0)) u.code = GeenDekkingOnder;
  if (!(b > 0)) {
    u.code = GeenBreedte;
    return u;
  }

  // 3. N and mm.
  const double lf = LengteFactor(m.Eenheden), ff = KrachtFactor(m.Eenheden);
  // From here on all lengths are in mm and forces in N; in kN and m, a moment of 100 becomes 1e8
  // N·mm.
  h *= lf, b *= lf, c1 *= lf, c2 *= lf;
  N *= ff;
  if (drieD && std::fabs(N) < 1e-10) N = 0;
  Mx *= ff * lf;
  const double M[2] = {M1ruw * ff * lf, M2ruw * ff * lf};
  const double V = std::fabs(Vruw * ff);
  // One test for the sign of a moment, so that every step picks the same face. In 3D a value
  // within the tolerance counts as not positive.
  auto positief = [&](double Mk) { return drieD ? Mk > tol : Mk > 0; };
  u.dekking = positief(M[1]);
  // The second moment value picks the cover: with h = 500, c1 = 40 and c2 = 60 a positive one
  // gives 460, otherwise 440.
  const double dS = h - (positief(M[1]) ? c1 : c2);  // shear, lever arm and percentages

  // 4. Tension over the whole section (decided with the first moment value).
  const double A = b * h, W = b * h * h / 6;
  bool gescheurd = false;
  // Example: N = 600e3 on 300 by 500 gives 4 N/mm² and M = 20e6 adds or takes 1.6. The edges at
  // 5.6 and 2.4 both exceed ft = 1.275, so the section has no compression zone and the bending
  // loop is skipped.
  if (N > 0 && (!drieD || N > 1e-10) && N / A + std::fabs(M[0]) / W > mt.ft &&
      N / A - std::fabs(M[0]) / W > mt.ft) {
    u.code = GeheelGescheurd;
    gescheurd = true;
  }

  // 5-6. One bending calculation per moment value, each followed by its minimum.
  double AsLaatste = 0;
  for (int k = 0; k < 2; ++k) {
    const double Mk = M[k];
    const bool loopt = (drieD ? std::fabs(Mk) > tol : Mk != 0) && !mislukt[k] && !gescheurd;
    if (!loopt) continue;
    // The face of the calculation follows the sign of its moment value, and so do the
    // messages that name a face.
    const bool pos = positief(Mk);
    const double c = pos ? c1 : c2, d = h - c;
    if (!(c > 0)) {
      // No cover on the face this value needs: the calculation fails.
      u.code = pos ? GeenDekkingBoven : GeenDekkingOnder;
      mislukt[k] = true;
      continue;
    }
    double x = 0;
    const int fout = Drukzone(mt, b, h, c, std::fabs(Mk), N, x);
    if (fout != 0) {
      u.code = fout == 1 ? (pos ? TeGrootBoven : TeGrootOnder)
                         : (pos ? DrukzoneBuitenBoven : DrukzoneBuitenOnder);
      mislukt[k] = true;
      continue;
    }
    (pos ? u.xPos : u.xNeg) = x;
    const double As = Staal(mt, b, x, N);
    // Kept before the minimum is applied, so the shear check uses the calculated area of the last
    // value that ran. It may be negative; VeiligeMacht then returns 0 for the power.
    AsLaatste = As;
    if (drieD ? As < tol : !(As > 0)) {
      (k == 0 ? u.As1 : u.As2) = 0;
      (pos ? u.xPos : u.xNeg) = 0;
    } else {
      (pos ? u.As1 : u.As2) = As;
    }
    // Compares the yield strain with the steel strain that follows from a linear strain profile.
    // With fyd = 435 and epsCu = 0.0035 the message appears once x exceeds about 0.63·d.
    if (mt.fyd / kEs > (d - x) * mt.epsCu / x) u.code = pos ? NietVloeiendBoven : NietVloeiendOnder;

    // 6. Minimum reinforcement.
    double AsMin = 0;
    bool minimum = true;
    if (eurocode) {
      // With fck = 30, fyk = 500, b = 300 and d = 450 the terms are 203 and 175.5 mm², so the
      // first governs.
      AsMin = std::max(0.26 * mt.fctm / fyk * b * d, 0.0013 * b * d);
    } else {
      // The ratio of bending stress to normal stress at the edge. Under compression with e at most
      // 1 no edge is in tension, so there is no cracking pair and e - 1 would not be a usable
      // divisor; AsMin = As then leaves the area as it is.
      const double e = N != 0 ? std::fabs(Mk * A / (N * W)) : 0.0;
      if (N < 0 && e <= 1) {
        AsMin = As;
      } else {
        // The cracking pair (Mr, Nr) in the ratio of M to N, Nr with the sign of N.
        double Mr = mt.sigmaR * W, Nr = 0;
        // The pair is scaled so that the stress at the tension edge equals sigmaR. For e = 2.4
        // under compression Mr/W is 1.714 and Nr/A is -0.714 times sigmaR, which add up to 1.
        if (N < 0) Mr = mt.sigmaR * W * e / (e - 1), Nr = -mt.sigmaR * A / (e - 1);
        if (N > 0) Mr = mt.sigmaR * W * e / (e + 1), Nr = mt.sigmaR * A / (e + 1);
        double xr = 0;
        const int f2 = Drukzone(mt, b, h, c, Mr, Nr, xr);
        if (f2 != 0) {
          u.code = f2 == 1 ? (pos ? TeGrootBoven : TeGrootOnder)
                           : (pos ? DrukzoneBuitenBoven : DrukzoneBuitenOnder);
          minimum = false;
        } else {
          AsMin = Staal(mt, b, xr, Nr);
        }
      }
    }
    // Without a minimum the calculated area stands, together with the message just set.
    if (!minimum) continue;
    (k == 0 ? u.min1 : u.min2) = AsMin;
    // The Eurocode raises the area to the full minimum, the other rules by at most a quarter: an
    // area of 200 with a minimum of 300 becomes 300 or 250.
    auto verhoog = [&](double& vlak) { vlak = eurocode ? AsMin : std::min(AsMin, 1.25 * vlak); };
    if (!drieD) {
      if (k == 0) {
        if (pos && AsMin > u.As1) u.code = MinimumBoven, verhoog(u.As1);
        if (!pos && AsMin > u.As2) u.code = MinimumOnder, verhoog(u.As2);
      } else {
        // The code still holds the first calculation's message unless this one has replaced it,
        // which is how two single-face messages merge into MinimumBeide. A face without steel is
        // not raised.
        if (pos && AsMin > u.As1 && u.As1 > 1e-5)
          u.code = u.code == MinimumOnder ? MinimumBeide : MinimumBoven, verhoog(u.As1);
        if (!pos && AsMin > u.As2 && u.As2 > 1e-5)
          u.code = u.code == MinimumBoven ? MinimumBeide : MinimumOnder, verhoog(u.As2);
      }
    } else {
      if (u.As1 < 1e-10) u.As1 = 0;
      if (u.As2 < 1e-10) u.As2 = 0;
      const double drempel = k == 0 ? 1e-10 : tol;
      if (pos && AsMin > u.As1 && u.As1 > drempel) {
        u.code = k == 1 && u.code == MinimumOnder ? MinimumBeide : MinimumBoven;
        u.As1 = AsMin;
      }
      if (!pos && AsMin > u.As2 && u.As2 > drempel) {
        u.code = k == 1 && u.code == MinimumBoven ? MinimumBeide : MinimumOnder;
        u.As2 = AsMin;
      }
    }
  }

  // 7. Tension over the whole section: each face takes its share of N by the lever arms
  //    plus or minus the couple M/z, the larger over the two moment values.
  if (gescheurd) {
    // With N = 600e3, h = 500, both covers 50 and fyd = 435, z is 400 and each face takes 690 mm².
    // A positive M of 20e6 shifts 115 mm², giving 805 on the first face and 575 on the second.
    const double z = h - c1 - c2;
    const double T1 = N * (h / 2 - c2) / z / mt.fyd, T2 = N * (h / 2 - c1) / z / mt.fyd;
    for (int k = 0; k < 2; ++k) {
      const double dA = std::fabs(M[k] / z / mt.fyd);
      const bool pos = positief(M[k]);
      const double v1 = pos ? T1 + dA : T1 - dA, v2 = pos ? T2 - dA : T2 + dA;
      // A negative share means the couple outweighs the tension there, so that value adds nothing
      // to the face.
      if (v1 > 0) u.As1 = std::max(u.As1, v1);
      if (v2 > 0) u.As2 = std::max(u.As2, v2);
    }
  }

  // 12 (3D). Nothing on either face: practical reinforcement; no depth without steel.
  if (drieD) {
    if (u.code == 0 && u.As1 == 0 && u.As2 == 0) u.code = NietGescheurd;
    if (u.As1 < 1e-10) u.xPos = 0;
    if (u.As2 < 1e-10) u.xNeg = 0;
  }

  // 8. Shear decision.
  if (!drieD || dwarskracht) {
    const double d = dS;
    bool verder = true;  // steps 9 and 10 may follow
    // Shear is skipped when the cover reaches the full height, since the formulas divide by d.
    if (d > 0) {
      const double vEd = V / (b * d);
      // Compression is positive here, opposite to N, and only the upper side is limited: tension
      // gives a negative value that lowers the resistance.
      const double scp = std::min(-N / (b * h), 0.2 * mt.fc);
      const double nu = 0.6 * (1 - fck / 250);
      if (eurocode) {
        // The size factor needs d in mm; it is 1.67 for d = 450 and reaches its limit of 2 at d =
        // 200.
        const double kk = std::min(1 + std::sqrt(200 / d), 2.0);
        const double vmin = 0.035 * VeiligeMacht(kk, 1.5) * std::sqrt(fck);
        if (!drieD) {
          const double rho = std::min(AsLaatste / (b * d), 0.02);
          double vRdc = mt.CRdc * kk * VeiligeMacht(100 * rho * fck, 1.0 / 3.0) + mt.k1 * scp;
          vRdc = std::max(vRdc, vmin + mt.k1 * scp);
          if (vEd > 0.5 * nu * mt.fc) vRdc = 0.5 * nu * mt.fc;
          u.dwars = vEd > vRdc;
        } else {
          const double T = std::fabs(Mx) < tol ? 0.0 : std::fabs(Mx);
          const double t = std::min(h, b), s = std::max(h, b);
          const double It = (1.0 / 3 - 0.21 * (t / s) * (1 - t * t * t * t / (12 * s * s * s * s))) * s * t * t * t;
          const double TRdc = mt.ft * It / (0.5 * s), VRdc = vmin * b * h;
          // Torsion and shear use up one shared resistance: shares of 0.6 and 0.5 add up to 1.1,
          // so links are needed although each passes alone.
          u.dwars = T / TRdc + V / VRdc > 1;
        }
      } else {
        const double kh = std::min(1.6 - d / 1000, 1.0);
        const double omega = std::min(100 * AsLaatste / (b * d), 2.0);
        const double tau1 = mt.taub * kh * VeiligeMacht(omega, 1.5);
        const double kn = N >= 0 ? 1.0 : std::min(5.0 / 3.0 * (1 - std::fabs(N) / (b * h) / mt.ft), 1.0);
        const double tau2 = 0.2 * mt.fc * kn;
        if (vEd > tau2) {
          u.code = DrukdiagonaalBezwijkt;
          u.dwars = false;
          // Links cannot help crushed struts, so none are asked for and the steps below are
          // skipped.
          verder = false;
        } else {
          u.dwars = vEd > tau1;
        }
      }
      // Tests the code instead of gescheurd, so that a strut failure reported just above keeps its
      // outcome.
      if (u.code == GeheelGescheurd && V > 1e-10) u.dwars = true;

      // 9. Shear reinforcement (Eurocode) and the strength of the struts.
      if (verder && eurocode && u.dwars) {
        u.aswBerekend = true;
        const double z = 0.9 * d, fywd = mt.fyd;
        // Vertical links get an exact cotangent of 0 instead of one from a rounded tangent.
        const bool recht = std::fabs(mt.alfaGraden - 90) <= tol;
        const double cotT = 1 / std::tan(mt.theta), cotA = recht ? 0.0 : 1 / std::tan(mt.alfa);
        // With V = 200e3, z = 405, fywd = 435, vertical links and struts at 45 degrees this gives
        // 1.136 mm² per mm, or 1136 per metre after the next step.
        u.Asw = recht ? V / (z * fywd * cotT) : V / (z * fywd * (cotT + cotA) * std::sin(mt.alfa));
        if (m.Eenheden[1] == 1 || m.Eenheden[1] == 3) u.Asw *= 1000;
        double acw = 1;
        if (scp == 0) acw = 1;
        else if (scp <= 0.25 * mt.fc) acw = 1 + scp / mt.fc;
        else if (scp <= 0.5 * mt.fc) acw = 1.25;
        else acw = 2.5 * (1 - scp / mt.fc);
        // For b = 300, z = 405, nu = 0.528, fc = 20, acw = 1 and 45 degrees the struts carry about
        // 642 kN. Exceeding it changes only the message; Asw stands.
        const double VRdmax = recht ? acw * b * z * nu * mt.fc / (std::tan(mt.theta) + cotT)
                                    : acw * b * z * nu * mt.fc * (cotT + cotA) / (1 + cotT * cotT);
        if (V > VRdmax) u.code = DrukdiagonaalBezwijkt;

        // 10. The additional tensile force of the shear in the tension chords, not beyond
        //     the largest moment of the line; not in the earthquake case.
        const bool aardbeving = m.Aardbeving.Ingeschakeld && huidigGeval + 1 == m.Aardbeving.Belastinggeval;
        // huidigGeval counts from 0 and is raised by one for the comparison, so the default of -1
        // compares as 0.
        if (!aardbeving) {
          const double M1max = MaximaleAbsoluteWaarde(M1lijn, LaatstePunt(M1lijn)) * ff * lf;
          const double M2max = MaximaleAbsoluteWaarde(M2lijn, LaatstePunt(M2lijn)) * ff * lf;
          const double dF = std::max(recht ? 0.5 * V * cotT : 0.5 * V * (cotT - cotA), 0.0);
          if (dF != 0) {
            // Limits the chord force to that of the largest moment on the line: with 200 kN from
            // the moment, dF = 50 and a maximum of 230, only 30 is added.
            auto deel = [&](double Mk, double Mmax) {
              if (std::fabs(Mk) / z + dF >= Mmax / z) return std::max(Mmax / z - std::fabs(Mk) / z, 0.0);
              return dF;
            };
            const double dF1 = deel(M[0], M1max), dF2 = deel(M[1], M2max);
            if (u.As1 > 0) u.As1 += dF1 / mt.fyd;
            if (u.As2 > 0) u.As2 += dF2 / mt.fyd;
          }
        }
      }
    }
  }

  // 11 (2D). A face without a compression zone of its sign holds nothing; percentages and
  //    the messages of empty faces.
  if (!drieD && !mislukt[0] && !mislukt[1] && !gescheurd) {
    // Failed and fully cracked sections must stay out of this step: their depths can be 0 while a
    // face holds steel, which would be wiped. It comes before the percentages so that they match
    // the final areas.
    if (u.xPos < 1e-5) u.As1 = 0;
    if (u.xNeg < 1e-5) u.As2 = 0;
    if (u.xPos < 1e-5 && u.xNeg < 1e-5) u.code = 0;
  }
  const double bd = b * dS;
  u.perc1 = bd != 0 ? 100 * u.As1 / bd : 0;
  u.perc2 = bd != 0 ? 100 * u.As2 / bd : 0;
  if (!drieD && u.code == 0) {
    if (u.As1 < 1e-5 && u.As2 < 1e-5) u.code = NietGescheurd;
    else if (u.As2 < 1e-5) u.code = PraktischOnder;
    else if (u.As1 < 1e-5) u.code = PraktischBoven;
  }
  return u;
}

}  // namespace

int WapeningMeldingTekstPositie(int code, bool linksRechts) {
  // MinimumBoven (13) gives 1743, or 4176 for the left and right set; codes 17 to 19 have one text
  // for both.
  if (code >= 1 && code <= 16) return (linksRechts ? 4163 : 1730) + code;
  switch (code) {
    case 17: return 4185;
    case 18: return 4850;
    case 19: return 4851;
  }
  return 0;
}

double MaximaleAbsoluteWaarde(const TKrachtsverdeling& lijn, int n) {
  double g = 0;
  // The cast comes before the subtraction, so an empty line gives -1 and the loop does not run,
  // where an unsigned size would wrap.
  const int laatste = std::min(n, static_cast<int>(lijn.size()) - 1);
  for (int i = 0; i <= laatste; ++i) g = std::max(g, std::fabs(lijn[i]));
  return g;
}

WapeningInPunt2D BerekenWapening2D(const Model& m, int punt, const TKrachtsverdeling& M1,
                                   const TKrachtsverdeling& M2, double fck, double fyk, double N,
                                   const TKrachtsverdeling& V, double dekkingBoven,
                                   double dekkingOnder, double h, double b, int huidigGeval) {
  // The Eurocode flag wins when both flags are set.
  const Regel regel = m.MateriaalfactorenEurocode ? Regel::Eurocode
                      : m.MateriaalfactorenNEN     ? Regel::NEN
                                                   : Regel::Gebruiker;
  const Uitkomst u = Ontwerp(m, regel, false, punt, M1, M2, V, fck, fyk, N, 0.0, dekkingBoven,
                             dekkingOnder, h, b, true, huidigGeval);
  WapeningInPunt2D w;
  w.MeldingCode = u.code;
  w.AsBoven = u.As1, w.AsOnder = u.As2;
  w.XNegatief = u.xNeg, w.XPositief = u.xPos;
  w.DekkingVlag = u.dekking;
  w.DwarskrachtNodig = u.dwars;
  w.PercentageBoven = u.perc1, w.PercentageOnder = u.perc2;
  w.Asw = u.Asw;
  w.Minimum1 = u.min1, w.Minimum2 = u.min2;
  return w;
}

// The argument order differs from the 2D function: M2 comes after Mx here, and swapping two lines
// of the same type would still compile.
WapeningInPunt3D BerekenWapening3D(const Model& m, int punt, const TKrachtsverdeling& M1,
                                   double fck, double fyk, double N, double Mx,
                                   const TKrachtsverdeling& M2, const TKrachtsverdeling& V,
                                   double dekking1, double dekking2, double h, double b,
                                   bool dwarskracht, int huidigGeval) {
  const Uitkomst u = Ontwerp(m, Regel::Eurocode, true, punt, M1, M2, V, fck, fyk, N, Mx, dekking1,
                             dekking2, h, b, dwarskracht, huidigGeval);
  WapeningInPunt3D w;
  w.MeldingCode = u.code;
  w.DekkingVlag = u.dekking;
  w.DwarskrachtNodig = u.dwars;
  w.AsZijde1 = u.As1, w.AsZijde2 = u.As2;
  w.XNegatief = u.xNeg, w.XPositief = u.xPos;
  w.Percentage1 = u.perc1, w.Percentage2 = u.perc2;
  w.AswBerekend = u.aswBerekend;
  w.Asw = u.Asw;
  w.MinimaleWapeningZijde1 = u.min1, w.MinimaleWapeningZijde2 = u.min2;
  w.DwarskrachtWapeningAanwezig = std::fabs(u.Asw) > NulTolerantie();
  return w;
}
