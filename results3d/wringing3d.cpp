/*
 * Fits the twist of a bar to its two end angles and warping conditions, then derives moments and
 * stresses from that fit. The overload with the model gathers end twists and section values and
 * hands them to the other, which picks the regime and only then solves a 4×4 system for A to D.
 * Afgeleide serves both the rows of that system and the later evaluation, so both use the same
 * basis functions. The stress functions take the finished fit, and fall back on the given Mx when
 * it has no warping.
 */
#include "results3d/wringing3d.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "numerics/kleinstelsel.h"
#include "results3d/verplaatsingslijn3d.h"
#include "solver3d/berekening3d.h"

namespace {

/// Σ t^(2k) / (2k + m)! for k ≥ 0, for |t| ≤ 1 (the terms fall below 1e-17 of the first
/// well before the last).
double ReeksWringing3d(double t, int m) {
  // Starts at 1/m! and reaches each next term by a ratio, so no factorial is formed in full. For m
  // = 2: 1/2, then t²/(3·4) times that, which is t²/24 = t²/4!.
  double term = 1.0;
  for (int i = 2; i <= m; ++i) term /= i;
  double som = term;
  for (int k = 0; k < 20; ++k) {
    term *= t * t / ((2.0 * k + m + 1) * (2.0 * k + m + 2));
    som += term;
  }
  return som;
}

}  // namespace

double Wringing3D::Afgeleide(double x, int k) const {
  if (!MetWelving) return 0.0;
  double v = k == 0 ? A + B * x : k == 1 ? B : 0.0;
  const double l = Lambda;
  double f1 = 0, f2 = 0;
  if (Exponentieel) {
    // For 0 ≤ x ≤ L both exponents are at most zero, so neither term exceeds 1. Each derivative
    // brings a factor −λ or +λ.
    const double e1 = std::exp(-l * x), e2 = std::exp(-l * (L - x));
    f1 = std::pow(-l, k) * e1;
    f2 = std::pow(l, k) * e2;
  } else {
    const double t = l * x;
    // f1 = (cosh t − 1)/λ², f2 = (sinh t − t)/λ³ and their derivatives.
    switch (k) {
      // The powers of x stand outside the series, so nothing is divided by λ and no nearly equal
      // numbers are subtracted. As λ goes to 0 the two functions tend to x²/2 and x³/6.
      case 0: f1 = x * x * ReeksWringing3d(t, 2), f2 = x * x * x * ReeksWringing3d(t, 3); break;
      case 1: f1 = x * ReeksWringing3d(t, 1), f2 = x * x * ReeksWringing3d(t, 2); break;
      case 2: f1 = std::cosh(t), f2 = x * ReeksWringing3d(t, 1); break;
      default: f1 = l * std::sinh(t), f2 = std::cosh(t); break;
    }
  }
  return v + C * f1 + D * f2;
}

double Wringing3D::Hoek(double x) const { return Afgeleide(x, 0); }
double Wringing3D::StVenantMoment(double x) const { return G * It * Afgeleide(x, 1); }
// Added to StVenantMoment the x-dependent parts cancel, since λ² = G·It/(E·Iw). What remains is
// G·It·B with the exponentials and G·It·B − E·Iw·D with the series.
double Wringing3D::WelvingsMoment(double x) const { return -E * Iw * Afgeleide(x, 3); }
double Wringing3D::BiMoment(double x) const { return -E * Iw * Afgeleide(x, 2); }

Wringing3D WringingMetWelving(char code, double phiI, double phiJ, double L, double E, double G,
                              double It, double Iw) {
  Wringing3D w;
  w.L = L, w.E = E, w.G = G, w.It = It, w.Iw = Iw;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(code)));
  // The negated comparisons also turn away NaN.
  if ((c != 'B' && c != 'L' && c != 'R') || !(E > 0) || !(G > 0) || !(It > 0) || !(Iw > 0) || !(L > 0))
    return w;
  w.Lambda = std::sqrt(G * It / (E * Iw));
  // Positive inputs can still give a ratio that overflows or underflows to zero.
  if (!std::isfinite(w.Lambda) || !(w.Lambda > 0)) return w;
  w.Exponentieel = w.Lambda * L > 1.0;
  // Must be set, like Lambda and Exponentieel, before rij copies w: otherwise Afgeleide returns 0
  // and the matrix is all zeros.
  w.MetWelving = true;

  // The four end conditions: a row holds the coefficients of A, B, C, D in the k-th
  // derivative at x (the basis with unit coefficients).
  auto rij = [&](double x, int k) {
    std::array<double, 4> r{};
    Wringing3D e = w;
    for (int j = 0; j < 4; ++j) {
      e.A = j == 0, e.B = j == 1, e.C = j == 2, e.D = j == 3;
      r[static_cast<std::size_t>(j)] = e.Afgeleide(x, k);
    }
    return r;
  };
  std::array<std::array<double, 4>, 4> M{};
  std::array<double, 4> rhs{phiI, phiJ, 0.0, 0.0};
  M[0] = rij(0.0, 0);
  M[1] = rij(L, 0);
  // A restrained end asks a zero slope (order 1), a free end a zero second derivative (order 2),
  // hence no bimoment there.
  M[2] = rij(0.0, c == 'R' ? 2 : 1);
  M[3] = rij(L, c == 'L' ? 2 : 1);
  std::array<double, 4> x{};
  if (!LosKleinStelsel<4>(M, rhs, x)) {
    w.MetWelving = false;
    return w;
  }
  w.A = x[0], w.B = x[1], w.C = x[2], w.D = x[3];
  return w;
}

Wringing3D WringingMetWelving(const Model& m, const Resultaten3D& r, int staaf, BelastingKeuze3D keuze) {
  if (staaf < 1 || staaf > r.AantalStaven || static_cast<std::size_t>(staaf) > r.Geometrie.size())
    throw OngeldigeResultaatVraag3D("bar " + std::to_string(staaf) + " is not in the results");
  if (staaf > m.AantalStaven) throw OngeldigeResultaatVraag3D("bar " + std::to_string(staaf) + " is not in the model");
  const std::array<double, 12> u = EindVerplaatsingen3D(m, r, staaf, keuze);
  const Vec3 x = r.Geometrie[static_cast<std::size_t>(staaf - 1)].assen.x;
  // Entries 3 to 5 and 9 to 11 are the rotations of the two end nodes; the dot product with the
  // bar's x axis leaves the twist.
  const double phiI = Dot(x, {u[3], u[4], u[5]}), phiJ = Dot(x, {u[9], u[10], u[11]});
  // The bar's section and warping as the run took them (E after the timber rule).
  const std::optional<StaafGegevens3D> s = StaafGegevensVan3D(m, r, staaf);
  if (!s) throw OngeldigeResultaatVraag3D("bar " + std::to_string(staaf) + " has no nodes in the model");
  const StaafDoorsnede3D& d = s->doorsnede;
  return WringingMetWelving(s->opties.welvingZijde, phiI, phiJ, r.Geometrie[static_cast<std::size_t>(staaf - 1)].L,
                            d.E, d.G, d.It, d.Iw);
}

WringingSpanningenI WringingSpanningenIofHDoorsnede(const Wringing3D& w, double x, double Mx, double It,
                                                    double Iw, double bf, double h, double tw, double tf) {
  WringingSpanningenI s;
  if (!(It > 0)) return s;
  s.Geldig = true;
  if (!w.MetWelving || !(Iw > 0)) {
    s.TauSvFlens = std::fabs(Mx * tf / It);
    s.TauSvLijf = std::fabs(Mx * tw / It);
    return s;
  }
  // From here Mx is not used: the moments come from the fitted twist.
  const double Tsv = w.StVenantMoment(x), Tw = w.WelvingsMoment(x), Bw = w.BiMoment(x);
  s.TauSvFlens = std::fabs(Tsv * tf / It);
  s.TauSvLijf = std::fabs(Tsv * tw / It);
  // With bf = 100, h = 210 and tf = 10, Sw is 10·100²·200/16 = 1.25e6 and omega below is 200·100/4
  // = 5000.
  const double Sw = tf * bf * bf * (h - tf) / 16.0;
  s.TauW = std::fabs(Tw * Sw / (tf * Iw));
  const double omega = (h - tf) * bf / 4.0;
  s.SigmaW = std::fabs(Bw * omega / Iw);
  return s;
}

WringingSpanningenU WringingSpanningenUVormigeDoorsnede(const Wringing3D& w, double x, double Mx, double It,
                                                        double Iw, double bf, double h, double tw, double tf) {
  WringingSpanningenU s;
  if (!(It > 0)) return s;
  s.Geldig = true;
  if (!w.MetWelving || !(Iw > 0)) {
    s.TauSvFlens = std::fabs(Mx * tf / It);
    s.TauSvLijf = std::fabs(Mx * tw / It);
    return s;
  }
  const double Tsv = w.StVenantMoment(x), Tw = w.WelvingsMoment(x), Bw = w.BiMoment(x);
  const double hs = h - tf;
  s.TauSvFlens = std::fabs(Tsv) * tf / It;
  s.TauSvLijf = std::fabs(Tsv) * tw / It;
  const double e = bf * bf * tf / (2.0 * bf * tf + hs * tw / 3.0);
  const double S1 = (bf - e) * (bf - e) * hs * tf / 4.0;
  const double S2 = hs * bf * tf * (bf - 2.0 * e) / 4.0;
  // S3 builds on the signed S2 and may be negative; the sign is dropped only in the stress. With
  // bf = 100, hs = 200, tf = 10 and tw = 6, e is 41.7, S2 about 833,000 and S3 about −417,000.
  const double S3 = S2 - hs * hs * e * tw / 8.0;
  s.TauW1 = std::fabs(Tw * S1 / (tf * Iw));
  s.TauW2 = std::fabs(Tw * S2 / (tf * Iw));
  s.TauW3 = std::fabs(Tw * S3 / (tw * Iw));
  s.SigmaW1 = std::fabs(Bw * hs * (bf - e) / 4.0 / Iw);
  s.SigmaW2 = std::fabs(Bw * hs * e / 2.0 / Iw);
  return s;
}
