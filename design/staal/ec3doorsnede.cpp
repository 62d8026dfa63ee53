/*
 * Computes what a steel cross-section check needs from the plate dimensions: section properties,
 * the cross-section class, the shear area and the reduction of the moment capacity by a normal
 * force. DoorsnedeEigenschappenEC3 picks the property formulas by section kind. DoorsnedeKlasseEC3
 * splits a section into web and flange, classes each by its slenderness and keeps the worse one.
 * Normal forces and stresses are negative in compression. SterkeAs tells which axis is bent and so
 * which plates act as webs. The functions depend only on their arguments.
 */
#include "design/staal/ec3doorsnede.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

/// Quarter circle of radius R whose straight edges reach distance e from the axis (its
/// centre at e − R): its second moment about the axis. 0.0548784803… = π/16 − 4/(9π), the
/// quarter circle's own centroidal inertia divided by R⁴.
double KwartCirkel(double R, double e) {
  // The centroid lies 4R/(3π) beyond the centre, so d is its distance to the axis. With R = e = 1
  // the result is π/16, the known value about the straight edge.
  const double d = e - R + 4 * R / (3 * pi);
  return 0.054878480323232890057 * R * R * R * R + pi / 4 * R * R * d * d;
}

/// The fillet between two plates at right angles (square r × r minus the quarter circle),
/// its corner at distance e from the axis and the fillet reaching towards it: second
/// moment about the axis.
double Hoekvulling(double r, double e) {
  // The square's centre lies r/2 from the corner; the quarter circle subtracted below has its
  // centre at the opposite corner, at e − r. With r = 0 both parts vanish and a sharp corner adds
  // nothing.
  const double vierkant = r * r * r * r / 12 + r * r * (e - r / 2) * (e - r / 2);
  const double d = e - r + 4 * r / (3 * pi);
  const double kwart = pi * r * r * r * r / 16 - r * r * r * r * 4 / (9 * pi) + pi * r * r / 4 * d * d;
  return vierkant - kwart;
}

}  // namespace

DoorsnedeWaardenEC3 DoorsnedeEigenschappenIofH(double b, double h, double tw, double tf, double r) {
  DoorsnedeWaardenEC3 d;
  const double hw = h - 2 * tf;
  // The enclosing rectangle minus the voids beside the web, plus four fillets. 0.2146 is 1 − π/4,
  // the area of one fillet divided by r². The arm is written at twice its length, so its square
  // already holds the factor 4 for the four fillets.
  d.Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 0.03 * r * r * r * r +
         0.2146 * r * r * (hw - 0.4468 * r) * (hw - 0.4468 * r);
  d.Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12 + 0.03 * r * r * r * r +
         0.2146 * r * r * (tw + 0.4468 * r) * (tw + 0.4468 * r);
  // D is the diameter of the largest circle that fits in the junction of web and flange. The
  // torsion term below uses its fourth power for the extra stiffness there, once for each of the
  // two junctions.
  const double D = ((tw / 2 + r) * (tw / 2 + r) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
  // The 0.63·tf shortens the flanges for the loss of stiffness at their free ends. Since tf is
  // also a divisor here, it must not be zero.
  d.It = 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + hw * tw * tw * tw / 3 +
         2 * (tw / tf) * (0.145 + 0.1 * r / tf) * D * D * D * D;
  // The two flanges together have tf·b³/6 about the weak axis; times (h − tf)²/4 this gives the
  // divisor 24.
  d.Iw = tf * b * b * b * (h - tf) * (h - tf) / 24;
  d.Welz = 2 * d.Iz / b;
  // Flanges, web and four fillets in turn. The last two terms are the fillet areas times their
  // distance to the web's mid-plane, split into a part with r and a part with tw/2.
  d.Wplz = b * b * tf / 2 + hw * tw * tw / 4 + (10.0 / 3 - pi) * r * r * r + (2 - pi / 2) * tw * r * r;
  return d;
}

DoorsnedeWaardenEC3 DoorsnedeEigenschappenRechthoekigHol(double b, double h, double t, double r) {
  DoorsnedeWaardenEC3 d;
  // r is the inner corner radius, ro the outer one; hi and bi are the straight wall lengths left
  // between the corners.
  const double ro = r + t, hi = h - 2 * ro, bi = b - 2 * ro;
  // Torsion (EN 10219-2): the mid-line perimeter p and enclosed area A_h with the mean
  // corner radius.
  const double Rc = r + t / 2;
  const double p = 2 * ((b - t) + (h - t)) - 2 * Rc * (4 - pi);
  const double Ah = (b - t) * (h - t) - Rc * Rc * (4 - pi);
  // K makes the second torsion term 4·Ah²·t/p, the closed-cell part, which outweighs the first
  // term for thin walls.
  const double K = 2 * Ah * t / p;
  d.It = t * t * t * p / 3 + 2 * K * Ah;
  d.Iw = 0;
  // Straight walls, then four corners: the outer arc minus the inner arc, both about the
  // corner centre h/2 − r − t.
  d.Iy = t * hi * hi * hi / 6 + 2 * (bi * t * t * t / 12 + bi * t * (h / 2 - t / 2) * (h / 2 - t / 2)) +
         4 * (KwartCirkel(ro, h / 2) - KwartCirkel(r, h / 2 - t));
  d.Iz = t * bi * bi * bi / 6 + 2 * (hi * t * t * t / 12 + hi * t * (b / 2 - t / 2) * (b / 2 - t / 2)) +
         4 * (KwartCirkel(ro, b / 2) - KwartCirkel(r, b / 2 - t));
  d.Welz = d.Iz / (b / 2);
  // First moment of one corner about the weak axis: outer minus inner quarter circle, each area
  // times its centroid distance. Both share the centre at b/2 − ro.
  const double hoek = pi / 4 * ro * ro * (b / 2 - ro + 4 * ro / (3 * pi)) -
                      pi / 4 * r * r * (b / 2 - ro + 4 * r / (3 * pi));
  d.Wplz = 4 * hoek + 2 * hi * t * (b / 2 - t / 2) + t * bi * bi / 2;
  return d;
}

DoorsnedeWaardenEC3 DoorsnedeEigenschappenRechthoekig(double b, double h) {
  DoorsnedeWaardenEC3 d;
  d.Iy = b * h * h * h / 12;
  d.Iz = h * b * b * b / 12;
  const double a = b / 2, c = h / 2;
  d.It = pi * a * a * a * c * c * c / (a * a + c * c);
  d.Iw = 0;
  d.Welz = h * b * b / 6;
  d.Wplz = 1.5 * d.Welz;
  return d;
}

DoorsnedeWaardenEC3 DoorsnedeEigenschappenUVormig(double b, double h, double tw, double tf, double r) {
  DoorsnedeWaardenEC3 d;
  // hs and bs run between the plates' mid-lines, as the thin-walled torsion and warping formulas
  // below require; hw is the clear web height.
  const double hw = h - 2 * tf, hs = h - tf, bs = b - tw / 2;
  d.Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 2 * Hoekvulling(r, h / 2 - tf);
  // Distance from the back of the web to the centroid, with the fillets left out. The denominator
  // is twice the area Ac.
  const double xc = (2 * b * b * tf + tw * tw * hw) / (2 * b * h - 2 * hw * (b - tw));
  const double Ac = 2 * b * tf + hw * tw;
  // The first term is taken about the back of the web; subtracting xc²·Ac moves it to the
  // centroid.
  d.Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 3 - xc * xc * Ac + 2 * Hoekvulling(r, xc - tw);
  d.It = (2 * bs * tf * tf * tf + hs * tw * tw * tw) / 3;
  const double verh = hs * tw / (bs * tf);
  // The shear centre lies betaS·bs outside the web's mid-line. With verh = 3, betaS is 1/3 and the
  // last term of Iw drops out.
  const double betaS = 1 / (2 + verh / 3);
  d.Iw = hs * hs * bs * bs * bs * tf * (betaS * betaS / 2 * (1 + verh / 6) + (1 - 3 * betaS) / 6);
  // The section is not symmetric about this axis, so the farther of flange tips and web back
  // governs.
  d.Welz = std::min(d.Iz / (b - xc), d.Iz / xc);
  d.Wplz = 2 * tf * (xc - tw) * (xc - tw) / 2 + h * tw * (xc - tw / 2) + 2 * tf * (b - xc) * (b - xc) / 2;
  return d;
}

std::optional<DoorsnedeWaardenEC3> DoorsnedeEigenschappenEC3(const SectieEC3& s) {
  switch (s.Soort) {
    case SectieSoortEC3::IofH: return DoorsnedeEigenschappenIofH(s.b, s.h, s.tw, s.tf, s.r);
    case SectieSoortEC3::RechthoekigHol: return DoorsnedeEigenschappenRechthoekigHol(s.b, s.h, s.t, s.r);
    case SectieSoortEC3::UVormig: return DoorsnedeEigenschappenUVormig(s.b, s.h, s.tw, s.tf, s.r);
    case SectieSoortEC3::Rechthoekig: return DoorsnedeEigenschappenRechthoekig(s.b, s.h);
    // A circular hollow section also ends here and has no properties from this routine, although
    // the class and shear routines do handle it.
    default: return std::nullopt;
  }
}

// fy is in N/mm². Stronger steel gives tighter limits: 355 gives 0.814, so a limit of 72 drops to
// 58.6.
double EpsilonEC3(double fy) { return std::sqrt(235 / std::fabs(fy)); }

int KlasseInwendigDeelBuiging(double ct, double eps) {
  return ct <= 72 * eps ? 1 : ct <= 83 * eps ? 2 : ct <= 124 * eps ? 3 : 4;
}

int KlasseInwendigDeelDruk(double ct, double eps) {
  return ct <= 33 * eps ? 1 : ct <= 38 * eps ? 2 : ct <= 42 * eps ? 3 : 4;
}

int KlasseInwendigDeelBuigingEnDruk(double ct, double eps, double alfa, double psi) {
  // Both formulas agree at α = 0.5, where 396 / 5.5 and 36 / 0.5 are both 72, the limit for pure
  // bending. At α = 1 the limits become 33 and 38, those of pure compression.
  if (alfa > 0.5) {
    if (ct <= 396 * eps / (13 * alfa - 1)) return 1;
    if (ct <= 456 * eps / (13 * alfa - 1)) return 2;
  } else {
    if (ct <= 36 * eps / alfa) return 1;
    if (ct <= 41.5 * eps / alfa) return 2;
  }
  // The two expressions end at the pure cases: ψ = 1 gives 42 and ψ = −1 gives 124. The test also
  // keeps the root's argument positive.
  const double grens3 = psi > -1 ? 42 * eps / (0.67 + 0.33 * psi) : 62 * eps * (1 - psi) * std::sqrt(-psi);
  return ct <= grens3 ? 3 : 4;
}

int KlasseUitstekendDeel(double ct, double eps) {
  return ct <= 9 * eps ? 1 : ct <= 10 * eps ? 2 : ct <= 14 * eps ? 3 : 4;
}

int KlasseCirkelVormigHol(double dt, double eps) {
  const double e2 = eps * eps;
  // Tubes scale with ε² instead of ε. A ratio of 60 is class 2 at fy 235, but class 4 at 355,
  // where the last limit is 59.6.
  return dt <= 50 * e2 ? 1 : dt <= 70 * e2 ? 2 : dt <= 90 * e2 ? 3 : 4;
}

double AlfaPlastisch(double N, double Nw) {
  if (!(Nw > 0)) return 1;
  // Without normal force half the web is compressed, giving 0.5; the share grows with |N| and is
  // capped at 1, when the whole web is compressed.
  return std::min(1.0, 0.5 * (1 + std::fabs(N) / Nw));
}

namespace {

/// The class of a web (or the two webs of a hollow section) of flat depth c and thickness
/// t, `aantal` webs, in the bending plane.
int LijfKlasse(double c, double t, int aantal, double h, double N, bool mAanwezig,
               const PuntSpanningenEC3& sp, double fy, double nul, double eps) {
  const double ct = c / t;
  // Forces up to the threshold nul count as none, so a rounding remainder does not switch the web
  // to the compression limits.
  if (std::fabs(N) <= nul) return mAanwezig ? KlasseInwendigDeelBuiging(ct, eps) : 1;
  if (N > 0) return 1;
  if (!mAanwezig) return KlasseInwendigDeelDruk(ct, eps);
  // Compression with bending: α of the plastic stress block, ψ of the elastic stresses at
  // the ends of the flat part.
  const double alfa = AlfaPlastisch(N, aantal * c * t * std::fabs(fy));
  // The bending stresses belong to the section's edges; k scales them down to the ends of the flat
  // part, which lies nearer the axis.
  const double k = h > 0 ? c / h : 1;
  const double s1 = sp.SigmaN + k * sp.SigmaMBoven, s2 = sp.SigmaN + k * sp.SigmaMOnder;
  const double druk = std::min(s1, s2), ander = std::max(s1, s2);
  // Stresses of −130 and 30 give ψ = −0.23. Dividing by the larger compression keeps ψ at or below
  // 1; without elastic compression it is set to 1, which has the strictest class 3 limit.
  const double psi = druk < 0 ? ander / druk : 1;
  return KlasseInwendigDeelBuigingEnDruk(ct, eps, alfa, psi);
}

/// A web that lies on the neutral axis of the bending (weak-axis bending): the normal
/// force alone.
int LijfKlasseNormaalkracht(double c, double t, double N, double nul, double eps) {
  if (N < 0 && std::fabs(N) > nul) return KlasseInwendigDeelDruk(c / t, eps);
  return 1;
}

}  // namespace

int DoorsnedeKlasseEC3(const SectieEC3& s, double N, bool mAanwezig, const PuntSpanningenEC3& sp,
                       double fy, double nul) {
  const double eps = EpsilonEC3(fy);
  switch (s.Soort) {
    case SectieSoortEC3::IofH: {
      const double c = s.h - 2 * s.tf - 2 * s.r;
      const int lijf = s.SterkeAs ? LijfKlasse(c, s.tw, 1, s.h, N, mAanwezig, sp, fy, nul, eps)
                                  : LijfKlasseNormaalkracht(c, s.tw, N, nul, eps);
      // The free flange width starts at the fillet and is shared by two sides. With b 100, tw 5.6,
      // r 12 and tf 8.5 it is 35.2 / 8.5 = 4.1, class 1 at ε = 1.
      const int flens = KlasseUitstekendDeel((s.b - s.tw - 2 * s.r) / 2 / s.tf, eps);
      return std::max(lijf, flens);
    }
    case SectieSoortEC3::UVormig: {
      const double c = s.h - 2 * s.tf - 2 * s.r;
      const int lijf = s.SterkeAs ? LijfKlasse(c, s.tw, 1, s.h, N, mAanwezig, sp, fy, nul, eps)
                                  : LijfKlasseNormaalkracht(c, s.tw, N, nul, eps);
      // A channel flange sticks out on one side only, so there is one fillet to deduct and no
      // halving.
      const int flens = KlasseUitstekendDeel((s.b - s.tw - s.r) / s.tf, eps);
      return std::max(lijf, flens);
    }
    case SectieSoortEC3::RechthoekigHol: {
      // The webs lie in the bending plane: along h for the strong axis, along b otherwise.
      const double hb = s.SterkeAs ? s.h : s.b, bb = s.SterkeAs ? s.b : s.h;
      const int lijf = LijfKlasse(hb - 2 * s.t - 2 * s.r, s.t, 2, hb, N, mAanwezig, sp, fy, nul, eps);
      // The flange of a hollow section is held at both edges, so it takes the internal limits, as
      // if in uniform compression.
      const int flens = KlasseInwendigDeelDruk((bb - 2 * s.t - 2 * s.r) / s.t, eps);
      return std::max(lijf, flens);
    }
    case SectieSoortEC3::CirkelVormigHol: return KlasseCirkelVormigHol(s.b / s.t, eps);
    default: return 1;
  }
}

std::optional<double> AfschuifOppervlakEC3(const SectieEC3& s, double A) {
  switch (s.Soort) {
    case SectieSoortEC3::IofH:
      if (!s.SterkeAs) return 2 * s.b * s.tf;
      if (!s.Gewalst) return (s.h - 2 * s.tf) * s.tw;
      // The fillets help to carry shear in a rolled section, but the area is never taken below
      // that of the clear web. With h 200, A 2848 and the dimensions above, 1399.6 governs over
      // 1024.8.
      return std::max(A - 2 * s.b * s.tf + (s.tw + 2 * s.r) * s.tf, (s.h - 2 * s.tf) * s.tw);
    case SectieSoortEC3::UVormig:
      if (!s.SterkeAs) return 2 * s.b * s.tf;
      return A - 2 * s.b * s.tf + (s.tw + s.r) * s.tf;
    case SectieSoortEC3::RechthoekigHol:
    case SectieSoortEC3::Rechthoekig: {
      const double hb = s.SterkeAs ? s.h : s.b, bb = s.SterkeAs ? s.b : s.h;
      // Splits the area by side length in the direction of the shear: a square gets A/2, a 200 ×
      // 100 section bent about its strong axis 2A/3.
      return A * hb / (bb + hb);
    }
    case SectieSoortEC3::CirkelVormigHol: return 2 * A / pi;
    default: return std::nullopt;
  }
}

double MomentReductieEC3(const SectieEC3& s, double A, double N, double NplRd, double fyd) {
  if (!(NplRd > 0)) return 0;
  const double Na = std::fabs(N), n = Na / NplRd;
  // The normal force uses up the section, so no moment is left; returning here also keeps 1 − n
  // positive below.
  if (n >= 1) return 0;
  double f = 1;
  switch (s.Soort) {
    case SectieSoortEC3::IofH:
    case SectieSoortEC3::UVormig: {
      const double hw = s.h - 2 * s.tf;
      const double a = std::clamp((A - 2 * s.b * s.tf) / A, 0.0, 0.5);
      if (s.SterkeAs) {
        // Both conditions must hold before a small normal force may be ignored. Otherwise n = 0.5
        // and a = 0.4 give 0.5 / 0.8 = 0.625.
        if (Na <= 0.25 * NplRd && Na <= 0.5 * hw * s.tw * fyd) return 1;
        f = std::min(1.0, (1 - n) / (1 - 0.5 * a));
      } else {
        // The test n ≤ a has to come first: q would be negative there, and its square would
        // wrongly lower the factor.
        if (Na <= hw * s.tw * fyd || n <= a) return 1;
        const double q = (n - a) / (1 - a);
        f = 1 - q * q;
      }
      break;
    }
    case SectieSoortEC3::RechthoekigHol: {
      const double bb = s.SterkeAs ? s.b : s.h;
      // aw is the share of the area in the walls along the bending plane, so the two walls of
      // width bb are deducted.
      const double aw = std::clamp((A - 2 * bb * s.t) / A, 0.0, 0.5);
      f = std::min(1.0, (1 - n) / (1 - 0.5 * aw));
      break;
    }
    case SectieSoortEC3::CirkelVormigHol: f = 1 - std::pow(n, 1.7); break;
    default: f = 1 - n * n; break;
  }
  return std::max(0.0, f);
}
