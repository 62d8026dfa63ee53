/*
 * Computes section properties from plain dimensions, converts them to model units and stores them
 * in the model. BerekenSterkeAsWaarden is the hub: it picks one Bepalen function by shape, takes
 * the y or z half of the result and scales it with the Schalen functions. SchrijfSterkeAsWaarden
 * puts such a result in the tables, while SterkeAs and ZetSterkeAs handle only the axis mark.
 * Setting the mark recomputes nothing, so a change of axis needs the compute, write and mark calls
 * together.
 */
#include "checks/doorsnedegrootheden.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/ontwerpcontrole.h"
#include "model/modeleigenschappen.h"
#include "model/modeltabellen.h"

namespace {

constexpr double pi = std::numbers::pi;
/// Second moment of a quarter disc of radius 1 about its own centroidal axis.
constexpr double cKwartSchijf = pi / 16 - 4 / (9 * pi);

// NaN fails this comparison and the next one, so it is refused along with values out of range.
bool PositiefDoorsnedegrootheden(double x) { return x > 0; }
bool NietNegatiefDoorsnedegrootheden(double x) { return x >= 0; }

/// A rectangle B × H with four corners rounded to radius R (centres R in from both sides):
/// area, second moment and plastic modulus about the axis parallel to B.
struct Afgerond {
  double A, I, Wpl;
};
// One corner is worked out and counted four times, since all four lie equally far from the axis
// and Wpl sums absolute distances. R = 0 leaves the plain B·H³/12 and B·H²/4. Needs 2·R no larger
// than B or H.
Afgerond AfgerondeRechthoek(double B, double H, double R) {
  // Each corner loses a spandrel: the square R × R less the quarter disc.
  const double dVierkant = H / 2 - R / 2;                  // centroid of the square
  const double dSchijf = H / 2 - R + 4 * R / (3 * pi);     // centroid of the quarter disc
  const double aSchijf = pi * R * R / 4;
  // Parallel axis rule on both parts: own second moment plus area times distance squared, the
  // square first, then the quarter disc taken out of it.
  const double ISpandrel = (R * R * R * R / 12 + R * R * dVierkant * dVierkant) -
                           (cKwartSchijf * R * R * R * R + aSchijf * dSchijf * dSchijf);
  const double SSpandrel = R * R * dVierkant - aSchijf * dSchijf;
  return {B * H - (4 - pi) * R * R, B * H * H * H / 12 - 4 * ISpandrel, B * H * H / 4 - 4 * SSpandrel};
}

/// The channel's material along x (from the back of the web): area and first moment about
/// x = 0 of the part 0 ≤ x ≤ X.
struct Deel {
  double A, S;
};
// X = b gives the whole channel. The area never falls as X grows, which the bisection in
// BepalenGroothedenUProfiel relies on.
Deel UDeelTot(double X, double b, double h, double tw, double tf, double r) {
  Deel d{0, 0};
  const double x1 = std::min(X, tw);  // web
  d.A += h * x1;
  d.S += h * x1 * x1 / 2;
  // Without this return x2 − tw would be negative for X inside the web and take area off.
  if (X <= tw) return d;
  const double x2 = std::min(X, b);   // two flanges beside the web
  d.A += 2 * tf * (x2 - tw);
  d.S += tf * (x2 * x2 - tw * tw);
  if (r > 0) {
    // Two fillets: height r − √(r² − s²) at x = tw + r − s, for s from r down to s1.
    const double s1 = r - (std::min(X, tw + r) - tw);
    // F and G are antiderivatives of √(r² − s²) and s·√(r² − s²). The clamps keep rounding near s
    // = r from causing a negative root or an asin argument above 1, hence NaN.
    auto F = [r](double s) { return (s * std::sqrt(std::max(r * r - s * s, 0.0)) + r * r * std::asin(std::min(s / r, 1.0))) / 2; };
    auto G = [r](double s) { return -std::pow(std::max(r * r - s * s, 0.0), 1.5) / 3; };
    // Area of one fillet up to X. With tw = 10, r = 8 and X = 14, s1 is 4; from X = 18 on s1 is 0
    // and a is r²·(1 − π/4), about 13.7.
    const double a = r * (r - s1) - (F(r) - F(s1));
    // First moment with x = tw + r − s: the constant part times a, less the integral of s times
    // the height.
    const double s = (tw + r) * a - ((r * r * r / 2 - G(r)) - (r * s1 * s1 / 2 - G(s1)));
    d.A += 2 * a;
    d.S += 2 * s;
  }
  return d;
}

}  // namespace

// The plastic modulus b·h²/4 is 1.5 times the elastic b·h²/6: for 100 × 200, 1,000,000 against
// 666,667. The U-only fields stay 0.
bool BepalenGroothedenRechthoek(double b, double h, DoorsnedeGrootheden& g) {
  if (!PositiefDoorsnedegrootheden(b) || !PositiefDoorsnedegrootheden(h)) return false;
  g = {};
  g.A = b * h;
  g.Iy = b * h * h * h / 12;
  g.Iz = h * b * b * b / 12;
  g.Wely = b * h * h / 6;
  g.Welz = h * b * b / 6;
  g.Wply = 1.5 * g.Wely;
  g.Wplz = 1.5 * g.Welz;
  return true;
}

bool BepalenGroothedenIofH(double b, double h, double tw, double tf, double r, DoorsnedeGrootheden& g) {
  if (!PositiefDoorsnedegrootheden(b) || !PositiefDoorsnedegrootheden(h) || !PositiefDoorsnedegrootheden(tw) || !PositiefDoorsnedegrootheden(tf) || !NietNegatiefDoorsnedegrootheden(r)) return false;
  // Written as a negated "less than" so that a NaN is refused too; tw = b is still accepted.
  if (!(2 * tf < h) || tw > b) return false;
  const double k4 = 4 - pi, k2 = (4 - pi) / 2, k3 = 10.0 / 3 - pi;
  const double hw = h - 2 * tf;
  g = {};
  g.A = 2 * b * tf + hw * tw + k4 * r * r;
  // Four fillets of 0.2146·r² each, centred (hw − 0.4468·r)/2 from the axis; the 4 cancels against
  // the squared half.
  g.Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 0.03 * r * r * r * r +
         0.2146 * r * r * std::pow(hw - 0.4468 * r, 2);
  g.Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12 + 0.03 * r * r * r * r +
         0.2146 * r * r * std::pow(tw + 0.4468 * r, 2);
  g.Wely = 2 * g.Iy / h;
  g.Welz = 2 * g.Iz / b;
  g.Wply = tw * h * h / 4 + (b - tw) * (h - tf) * tf + k2 * r * r * hw - k3 * r * r * r;
  g.Wplz = b * b * tf / 2 + hw * tw * tw / 4 + k3 * r * r * r + k2 * tw * r * r;
  return true;
}

bool BepalenGroothedenKoker(double b, double h, double t, double r, DoorsnedeGrootheden& g) {
  if (!PositiefDoorsnedegrootheden(b) || !PositiefDoorsnedegrootheden(h) || !PositiefDoorsnedegrootheden(t) || !NietNegatiefDoorsnedegrootheden(r)) return false;
  const double ro = r + t;
  // This also covers the inner rectangle: 2·(r + t) ≤ b means its width b − 2·t is at least 2·r.
  if (2 * ro > b || 2 * ro > h) return false;
  // The outer rounded rectangle less the inner one, about y and (b and h exchanged) about z.
  const Afgerond yBuiten = AfgerondeRechthoek(b, h, ro), yBinnen = AfgerondeRechthoek(b - 2 * t, h - 2 * t, r);
  const Afgerond zBuiten = AfgerondeRechthoek(h, b, ro), zBinnen = AfgerondeRechthoek(h - 2 * t, b - 2 * t, r);
  g = {};
  g.A = yBuiten.A - yBinnen.A;
  g.Iy = yBuiten.I - yBinnen.I;
  g.Iz = zBuiten.I - zBinnen.I;
  g.Wely = g.Iy / (h / 2);
  g.Welz = g.Iz / (b / 2);
  g.Wply = yBuiten.Wpl - yBinnen.Wpl;
  g.Wplz = zBuiten.Wpl - zBinnen.Wpl;
  return true;
}

bool BepalenGroothedenUProfiel(double b, double h, double tw, double tf, double r, DoorsnedeGrootheden& g) {
  if (!PositiefDoorsnedegrootheden(b) || !PositiefDoorsnedegrootheden(h) || !PositiefDoorsnedegrootheden(tw) || !PositiefDoorsnedegrootheden(tf) || !NietNegatiefDoorsnedegrootheden(r)) return false;
  // These limits keep the fillets inside the flange width and clear of each other, so UDeelTot at
  // X = b holds them whole.
  if (!(2 * tf < h) || !(tw < b) || tw + r > b || 2 * (tf + r) > h) return false;
  g = {};
  const double aSchijf = pi * r * r / 4;
  const double r4 = r * r * r * r;
  // 1. Area and centroid (from the back of the web).
  const Deel geheel = UDeelTot(b, b, h, tw, tf, r);
  g.A = geheel.A;
  g.e = geheel.S / geheel.A;
  const double e = g.e;
  // 2. About y (the axis of symmetry): the two rectangles' difference plus the fillets.
  const double hw = h - 2 * tf;
  const double dVierkantY = h / 2 - tf - r / 2, dSchijfY = h / 2 - tf - r + 4 * r / (3 * pi);
  g.Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 +
         2 * ((r4 / 12 + r * r * dVierkantY * dVierkantY) - (cKwartSchijf * r4 + aSchijf * dSchijfY * dSchijfY));
  g.Wply = tw * h * h / 4 + (b - tw) * (h - tf) * tf + 2 * (r * r * dVierkantY - aSchijf * dSchijfY);
  // 3. About z through the centroid: web, flanges beside the web, fillets.
  const double lf = b - tw;
  // Signed distances from the centroid; the quarter disc's centre lies at tw + r and its centroid
  // is nearer the web.
  const double dVierkantZ = tw + r / 2 - e, dSchijfZ = tw + r - 4 * r / (3 * pi) - e;
  g.Iz = h * tw * tw * tw / 12 + h * tw * std::pow(tw / 2 - e, 2) +
         2 * (tf * lf * lf * lf / 12 + lf * tf * std::pow(tw + lf / 2 - e, 2)) +
         2 * ((r4 / 12 + r * r * dVierkantZ * dVierkantZ) - (cKwartSchijf * r4 + aSchijf * dSchijfZ * dSchijfZ));
  g.Wely = g.Iy / (h / 2);
  g.Welz = g.Iz / (b - e);
  g.WelzRug = g.Iz / e;
  // 4. Plastic about z: about the axis xp that halves the area; Σ|x − xp|·dA.
  double onder = 0, boven = b;
  // Halving b reaches this tolerance in about 44 steps; the limit of 200 only guarantees an end.
  for (int n = 0; n < 200 && boven - onder > 1e-13 * b; ++n) {
    const double midden = (onder + boven) / 2;
    (UDeelTot(midden, b, h, tw, tf, r).A < g.A / 2 ? onder : boven) = midden;
  }
  const double xp = (onder + boven) / 2;
  const Deel links = UDeelTot(xp, b, h, tw, tf, r);
  // Right part plus left part, each as first moment about xp, so both terms count positive.
  g.Wplz = (geheel.S - links.S - xp * (geheel.A - links.A)) + (xp * links.A - links.S);
  return true;
}

void SchalenWeerstandsMoment(const std::array<unsigned char, 2>& Eenheden, double& W) {
  if (Eenheden[0] == 1 && (Eenheden[1] == 1 || Eenheden[1] == 3)) W /= 1e9;
  else if (Eenheden[0] != 1 && (Eenheden[1] == 2 || Eenheden[1] == 5)) W /= 1728;
}

void SchalenDoorsnedeGrootheden(const std::array<unsigned char, 2>& Eenheden, double& A, double& I, double& W) {
  if (Eenheden[0] == 1 && (Eenheden[1] == 1 || Eenheden[1] == 3)) {
    A /= 1e6;
    I /= 1e12;
  } else if (Eenheden[0] != 1 && (Eenheden[1] == 2 || Eenheden[1] == 5)) {
    A /= 144;
    I /= 20736;
  }
  SchalenWeerstandsMoment(Eenheden, W);
}

// `uit` is written only on success, so a refused shape leaves the caller's values as they were. A
// hollow section reads t and r from the third and fourth dimension and ignores the fifth.
bool BerekenSterkeAsWaarden(SterkeAsVorm vorm, const std::array<double, 5>& maten, bool sterk,
                            const std::array<unsigned char, 2>& Eenheden, OntwerpModus modus,
                            SterkeAsWaarden& uit) {
  DoorsnedeGrootheden g;
  const auto& [b, h, d3, d4, d5] = maten;
  bool ok = false;
  switch (vorm) {
    case SterkeAsVorm::Rechthoek: ok = BepalenGroothedenRechthoek(b, h, g); break;
    case SterkeAsVorm::IofH: ok = BepalenGroothedenIofH(b, h, d3, d4, d5, g); break;
    case SterkeAsVorm::Koker: ok = BepalenGroothedenKoker(b, h, d3, d4, g); break;
    case SterkeAsVorm::U: ok = BepalenGroothedenUProfiel(b, h, d3, d4, d5, g); break;
  }
  if (!ok) return false;
  SterkeAsWaarden w;
  w.A = g.A;
  if (sterk) {
    w.I = g.Iy;
    w.WBoven = w.WOnder = g.Wely;
    w.Verhouding = g.Wply / g.Wely;
  } else {
    w.I = g.Iz;
    w.WBoven = w.WOnder = g.Welz;
    w.Verhouding = g.Wplz / g.Welz;
    if (vorm == SterkeAsVorm::U) {
      // The web side holds more material, so e is below b/2, WelzRug exceeds Welz and the back of
      // the web gives the smaller ratio.
      w.Verhouding = std::min(g.Wplz / g.Welz, g.Wplz / g.WelzRug);
      w.WBoven = modus == OntwerpModus::Staven ? g.WelzRug : g.Welz;
      w.WOnder = modus == OntwerpModus::Staven ? g.Welz : g.WelzRug;
    }
  }
  // Sets the exact value, free of rounding from the division above.
  if (vorm == SterkeAsVorm::Rechthoek) w.Verhouding = 1.5;
  // The combined conversion takes one modulus, so the bottom one is converted separately below,
  // each exactly once.
  double W = w.WBoven;
  SchalenDoorsnedeGrootheden(Eenheden, w.A, w.I, W);
  w.WBoven = W;
  SchalenWeerstandsMoment(Eenheden, w.WOnder);
  uit = w;
  return true;
}

namespace {

// The double parentheses in decltype make the return type a reference, const when D is const, so
// ZetSterkeAs can write through it and SterkeAs reads without a copy.
template <class D>
auto SterkeAsTabel(D& d, SterkeAsVorm vorm) -> decltype((d.EC3SterkeAsUVormigeDoorsnede)) {
  switch (vorm) {
    case SterkeAsVorm::Rechthoek: return d.EC3SterkeAsRechthoekigeDoorsnede;
    case SterkeAsVorm::IofH: return d.EC3SterkeAsIofHDoorsnede;
    case SterkeAsVorm::Koker: return d.EC3SterkeAsRechthoekigeHolleDoorsnede;
    case SterkeAsVorm::U: break;
  }
  return d.EC3SterkeAsUVormigeDoorsnede;
}

}  // namespace

bool SterkeAs(const ModelEigenschappen& m, OntwerpModus modus, SterkeAsVorm vorm, int index) {
  const std::vector<bool>& t = modus == OntwerpModus::Staven ? SterkeAsTabel(m.StEig, vorm)
                                                             : SterkeAsTabel(m.OntwerpOptie, vorm);
  // Cast to size_t, a negative index would become huge and read as true below.
  if (index < 0) return false;
  return static_cast<std::size_t>(index) >= t.size() || t[static_cast<std::size_t>(index)];
}

// The table only grows, so marks of other rows are kept. `index` must be 0 or above.
void ZetSterkeAs(ModelEigenschappen& m, OntwerpModus modus, SterkeAsVorm vorm, int index, bool aan) {
  std::vector<bool>& t = modus == OntwerpModus::Staven ? SterkeAsTabel(m.StEig, vorm) : SterkeAsTabel(m.OntwerpOptie, vorm);
  const std::size_t i = static_cast<std::size_t>(index);
  if (t.size() <= i) t.resize(i + 1, true);  // the marks of the rows between: the strong axis
  t[i] = aan;
}

void SchrijfSterkeAsWaarden(ModelEigenschappen& m, OntwerpModus modus, int index, const SterkeAsWaarden& w,
                            const std::string& beschrijving) {
  const std::size_t i = static_cast<std::size_t>(index);
  if (modus == OntwerpModus::Ontwerplijst) {
    // Only values 0 to 4 are replaced, and `beschrijving` is not used for a design-list entry.
    auto& lijst = m.OntwerpOptie.Eigenschappen2D;
    if (lijst.size() <= i) lijst.resize(i + 1, {});
    auto& e = lijst[i];
    e[0] = w.A, e[1] = w.I, e[2] = w.WBoven, e[3] = w.WOnder, e[4] = w.Verhouding;
    return;
  }
  auto& se = m.StEig.SE;
  if (se.size() <= i) se.resize(i + 1);
  auto& rij = se[i];
  // A row just added is empty, so it must be widened before the columns are written; columns not
  // set here keep their values.
  if (rij.size() < static_cast<std::size_t>(AantalKolommenSE2D)) rij.resize(AantalKolommenSE2D, 0.0);
  rij[static_cast<int>(SE2D::A)] = w.A;
  rij[static_cast<int>(SE2D::I)] = w.I;
  rij[static_cast<int>(SE2D::WBoven)] = w.WBoven;
  rij[static_cast<int>(SE2D::WOnder)] = w.WOnder;
  rij[static_cast<int>(SE2D::WpWe)] = w.Verhouding;
  // An empty description leaves the bar's present name in place.
  if (!beschrijving.empty()) {
    auto& namen = m.StEig.STAAFTYPE;
    if (namen.size() <= i) namen.resize(i + 1);
    namen[i] = beschrijving;
  }
}
