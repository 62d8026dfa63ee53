/*
 * Turns plot requests into canvas calls, with world coordinates made into pixels before a line,
 * text or marker is drawn. ZetTekenGebied has to come first, because it records the origin that
 * converts between viewport positions and absolute pixels. Written texts leave absolute boxes in
 * one shared index, against which labels, headers and axis names are placed. The colour functions
 * at the end stand alone and keep no state.
 */
#include "draw2d/tekenaar2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

void Tekenaar2D::ZetPen(Kleur kleur, PenStijl stijl, int breedte) {
  int w = breedte;
  if (c_.IsPrinter()) w = std::max(1, RondPixel(c_.PenFactor() * breedte));
  c_.ZetPen({kleur, stijl, w});
}

void Tekenaar2D::ZetPenseel(PenseelStijl stijl, Kleur kleur) { c_.ZetPenseel({stijl, kleur}); }

void Tekenaar2D::ZetLettertype(int punten, Kleur kleur, bool vet) {
  c_.ZetLettertype({fontNaam_, std::max(1, punten), kleur, vet});
}

void Tekenaar2D::ZetTekenGebied(int x1, int y1, int x2, int y2, bool knip) {
  const int mx = p_.PrinterMargeX, my = p_.PrinterMargeY;
  // The origin kept here must equal the one given to the canvas, since text boxes are shifted by
  // it. Without `knip` the x2 and y2 passed in are not used.
  ox_ = x1 + mx, oy_ = y1 + my;
  if (knip)
    c_.ZetTekenGebied(x1 + mx, y1 + my, x2 + mx, y2 + my, true);
  else
    c_.ZetTekenGebied(x1 + mx, y1 + my, p_.BeeldBreedte + mx, p_.BeeldHoogte + my, false);
}

void Tekenaar2D::ModelGebied(bool knip) {
  ZetTekenGebied(p_.TekenGebiedLinks, p_.TekenGebiedBoven, p_.TekenGebiedRechts, p_.TekenGebiedOnder, knip);
}

void Tekenaar2D::HeelOppervlak() { ZetTekenGebied(0, 0, p_.BeeldBreedte, p_.BeeldHoogte, true); }

void Tekenaar2D::TekenLijnWereld(double X1, double Y1, double X2, double Y2) {
  const Punt a = Scherm(X1, Y1), b = Scherm(X2, Y2);
  c_.Lijn(a.x, a.y, b.x, b.y);
}

void Tekenaar2D::SchrijfTekstWereld(std::string_view tekst, double X, double Y) {
  const Punt a = Scherm(X, Y);
  SchrijfTekst(a.x, a.y, tekst);
}

void Tekenaar2D::SchrijfTekst(int x, int y, std::string_view tekst) { ::SchrijfTekst(c_, teksten_, {ox_, oy_}, x, y, tekst); }

TekstVak Tekenaar2D::OppervlakVak() const {
  return Relatief({p_.PrinterMargeX, p_.PrinterMargeY, p_.PrinterMargeX + p_.BeeldBreedte, p_.PrinterMargeY + p_.BeeldHoogte});
}

TekstVak Tekenaar2D::ModelVak() const {
  const int mx = p_.PrinterMargeX, my = p_.PrinterMargeY;
  return Relatief({p_.TekenGebiedLinks + mx, p_.TekenGebiedBoven + my, p_.TekenGebiedRechts + mx, p_.TekenGebiedOnder + my});
}

bool Tekenaar2D::SchrijfLabel(int x, int y, std::string_view tekst, const TekstVak& gebied, bool wijken) {
  return ::SchrijfLabel(c_, teksten_, {ox_, oy_}, x, y, tekst, Absoluut(gebied), wijken);
}

void Tekenaar2D::SchrijfKop(int x, int y, std::string_view tekst) {
  TekstVak band = Absoluut(OppervlakVak());
  if (kopOnder_ >= 0) band.y2 = std::min(band.y2, band.y1 + kopOnder_);
  teksten_.ZetGebied(band);
  ::SchrijfKop(c_, teksten_, {ox_, oy_}, x, y, tekst);
}

void Tekenaar2D::SchrijfAsNaam(int x, int y, int xe, int yA, std::string_view tekst, const TekstVak& gebied) {
  const TekstVak gewenst = Vak(x, y, tekst);
  const Punt eind{xe + ox_, yA + oy_};
  // A name of the same width at the same axis end counts as drawn before. It goes straight to the
  // canvas, because placing it again would make it collide with its own kept box.
  for (const auto& [p, v] : asNamen_)
    if (p == eind && v.Breedte() == gewenst.Breedte()) return c_.Tekst(v.x1 - ox_, v.y1 - oy_, tekst);
  const int w = gewenst.Breedte(), h = gewenst.Hoogte();
  const TekstVak g = Absoluut(gebied);
  std::vector<TekstVak> plekken = {Absoluut(gewenst), Absoluut(Vak(xe - w, yA - h - 2, tekst))};
  // Below the lowest text the wanted place met.
  int onder = oy_ + yA + 2;
  for (const TekstVak& b : teksten_.Vakken())
    if (b.Overlapt(plekken[0])) onder = std::max(onder, b.y2 + 1);
  plekken.push_back(Absoluut(Vak(xe - w, onder - oy_, tekst)));
  // Tried in order of preference, each moved inside `gebied` before the test. If none is free,
  // nothing is written or remembered.
  for (const TekstVak& p : plekken) {
    const TekstVak k = TekstIndeling::NaarBinnen(p, g);
    if (teksten_.Vrij(k, g)) {
      asNamen_.push_back({eind, k});
      return ::SchrijfTekst(c_, teksten_, {ox_, oy_}, k.x1 - ox_, k.y1 - oy_, tekst);
    }
  }
}

void Tekenaar2D::TekenKruisje(Kleur kleur, int x, int y) {
  const PenInstelling bewaard = c_.Pen();
  ZetPen(kleur, PenStijl::Doorgetrokken, 2);
  c_.Lijn(x - 3, y, x + 3, y);
  c_.Lijn(x, y - 3, x, y + 3);
  // Straight to the canvas: this width is already scaled, and the class's own ZetPen would scale
  // it again on a printer.
  c_.ZetPen(bewaard);
}

void Tekenaar2D::TekenKruisjeWereld(Kleur kleur, double X, double Y) {
  const Punt a = Scherm(X, Y);
  TekenKruisje(kleur, a.x, a.y);
}

void Tekenaar2D::TekenCirkel(int x, int y, int diameter) {
  const int r = RondPixel(diameter / 2.0);
  c_.Ellips(x - r, y - r, x - r + diameter, y - r + diameter);
}

void Tekenaar2D::TekenCirkelWereld(int diameter, double X, double Y) {
  const double x = (X - p_.WereldMinX) * p_.SchaalX, y = (Y - p_.WereldMinY) * p_.SchaalY;
  // Rounded once, after the half diameter is off: centre 10.4 and diameter 5 give 7.9, so the box
  // runs from 8 to 13.
  const int x1 = RondPixel(x - diameter / 2.0), y1 = RondPixel(y - diameter / 2.0);
  c_.Ellips(x1, y1, x1 + diameter, y1 + diameter);
}

void Tekenaar2D::TekenVierkantWereld(Kleur kleur, int h, double X, double Y) {
  PenInstelling pen = c_.Pen();
  pen.kleur = kleur;
  c_.ZetPen(pen);
  const Punt a = Scherm(X, Y);
  c_.Rechthoek(a.x - h, a.y - h, a.x + h, a.y + h);
}

double VeiligeMacht(int& status, double grondtal, double exponent) {
  status = 0;
  if (grondtal < 0) {
    status = 2;
    return 0;
  }
  // Ahead of the logarithm, which has no finite value at 0; so 0 to the power 0 gives 0 here.
  if (grondtal == 0) return 0;
  const double t = exponent * std::log(grondtal);
  if (t >= 70) {
    status = 1;
    return 0;
  }
  if (t < -70) return 0;
  return std::exp(t);
}

Kleur RegenboogKleur(double waarde, GolflengteBand band) {
  double l = band.GolflengteMin + (band.GolflengteMax - band.GolflengteMin) * std::abs(waarde);
  l = std::clamp<double>(l, band.GolflengteMin, band.GolflengteMax);
  // NaN passes through the clamp and must stop here, before lround.
  if (!(l == l)) return kleuren::Zwart;
  // The rounded n picks the colour piece while the exact l sets the mix, so a channel can fall
  // just outside 0 to 1: l = 439.6 gives n = 440 and g = -0.008, which the guarded power turns
  // into 0.
  const long n = std::lround(l);
  double r = 0, g = 0, b = 0;
  if (n >= 380 && n <= 439) r = (440 - l) / 60, b = 1;
  else if (n >= 440 && n <= 489) g = (l - 440) / 50, b = 1;
  else if (n >= 490 && n <= 509) g = 1, b = (510 - l) / 20;
  else if (n >= 510 && n <= 579) r = (l - 510) / 70, g = 1;
  else if (n >= 580 && n <= 644) r = 1, g = (645 - l) / 65;
  else if (n >= 645 && n <= 780) r = 1;
  double in = 0;
  if (n >= 380 && n <= 419) in = 0.3 + 0.7 * (l - 380) / 40;
  else if (n >= 420 && n <= 700) in = 1;
  else if (n >= 701 && n <= 780) in = 0.3 + 0.7 * (780 - l) / 80;
  // Value 0.5 on the default band is 565 nm: r = 55/70 = 0.786, raised to 0.8 and times 255, gives
  // 210, with g 255 and b 0.
  const auto kanaal = [in](double c) -> std::uint8_t {
    if (c == 0) return 0;
    int s = 0;
    return static_cast<std::uint8_t>(std::clamp(RondPixel(VeiligeMacht(s, c * in, 0.8) * 255), 0, 255));
  };
  return {kanaal(r), kanaal(g), kanaal(b)};
}

Kleur UnityRegenboogKleur(double u, double kleinste, double grootste) {
  if (!(u == u)) return kleuren::Zwart;
  if (u > 1.0) {
    const double f = grootste > 1.0 ? std::clamp((u - 1.0) / (grootste - 1.0), 0.0, 1.0) : 1.0;
    return RegenboogKleur(f, GolflengteBand{645, 750});
  }
  const double top = std::min(grootste, 1.0);
  // With checks from 0.2 to 1.6, u = 0.6 gives f = 0.5 and 542.5 nm, and u = 1.3 gives 697.5 nm. A
  // span of nearly nothing takes the orange end rather than divide by it.
  const double f = top - kleinste > 1e-10 ? std::clamp((u - kleinste) / (top - kleinste), 0.0, 1.0) : 1.0;
  return RegenboogKleur(f, GolflengteBand{495, 590});
}
