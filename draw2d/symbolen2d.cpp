/*
 * Turns support values into a symbol choice and draws that symbol, and the other marks of the 2D
 * model, as lines, rectangles, circles and texts on a Tekenaar2D. KiesOplegSymbool makes the
 * choice and TekenOplegging passes it on to the method that draws it. A symbol method converts its
 * model point to a pixel with Scherm, hands the canvas a symbol name at that pixel, and then draws
 * offsets around it that are rounded fractions of W and H. Pen, brush, font and drawing area are
 * state of the shared Tekenaar2D, so they must be set before the shapes or texts that use them.
 * The support symbols do this between Begin and Einde, with Legenda switching briefly to the whole
 * surface. The axes work on the whole surface throughout and add the plot margins themselves.
 */
#include "draw2d/symbolen2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/modeltypes.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {
// Radians per degree: multiply degrees by it to get radians, divide radians by it to get degrees.
constexpr double Graad = std::numbers::pi / 180.0;
}

// The tests run from special to general and the first match wins. A free value is recognised only
// through IsVoorgeschreven, so a prescribed 0 and a free direction stay distinct: (0, 0, free)
// gives Scharnierend, while (0, 0, 0) gives Inklemming.
OplegSymbool KiesOplegSymbool(double u, double v, double phi, bool rol) {
  const bool vu = !IsVoorgeschreven(u), vv = !IsVoorgeschreven(v), vphi = !IsVoorgeschreven(phi);
  if (vu && vv && vphi) return OplegSymbool::Geen;
  // The roll flag outranks the values: (0, 0, 0) with the flag set still gives the inclined
  // roller. It comes after the all-free test, so a node without restraints gets no symbol even
  // when the flag is set.
  if (rol) return OplegSymbool::RolOnderHoek;
  if (u == 0 && v == 0 && phi == 0) return OplegSymbool::Inklemming;
  if (u == 0 && v == 0 && vphi) return OplegSymbool::Scharnierend;
  if (u == 0 && vv && vphi) return OplegSymbool::RolVerticaal;
  if (v == 0 && vu && vphi) return OplegSymbool::RolHorizontaal;
  if (vu && v == 0 && phi == 0) return OplegSymbool::InklemmingSchuifX;
  if (u == 0 && vv && phi == 0) return OplegSymbool::InklemmingSchuifY;
  // Reached by patterns with a nonzero value, such as (0, 0.01, free), but also by a restrained
  // rotation alone, (free, free, 0).
  return OplegSymbool::Voorgeschreven;
}

std::string Symbolen2D::Tekst(int positie) const { return TResourceLocalizer::Tekst(o_.taalOffset, positie); }

std::string Symbolen2D::WaardeTekst(double v) const {
  if (o_.emacht) return FormatFloat(Formaat00E00, v);
  return StrFixed(v, 6, 3).substr(0, 12);
}

// Selects the model area, to which the pixels from Scherm are relative, without the clipping that
// TekenBeddingStaaf switches on, so a symbol at the edge can extend into the margin. The font
// colour set here is also the colour in which Legenda writes.
void Symbolen2D::Begin(Kleur kleur) {
  t_.ModelGebied(false);
  t_.ZetLettertype(t_.FontGrootte() - 3, kleur);
}

void Symbolen2D::Einde() { t_.ZetLettertype(t_.FontGrootte() - 1, kleuren::Rood); }

// `fx` and `fy` are fractions of the whole surface, hence the switch to HeelOppervlak. The model
// area must be restored afterwards, because callers may go on in model-area pixels. Outside the
// geometry window it returns at once and leaves the drawing area as it was.
void Symbolen2D::Legenda(int positie, double fx, double fy) {
  if (o_.venster != 1) return;
  t_.HeelOppervlak();
  t_.SchrijfTekst(RondPixel(fx * t_.W()), RondPixel(fy * t_.H()), Tekst(positie));
  t_.ModelGebied(false);
}

// Works without Begin and Einde: it draws in the area and with the brush that the caller has set,
// and leaves its own pen behind. The returned pixel is only meaningful to a caller that also works
// relative to the model area. With W = 2000 the half side is 7, or 10 when marked.
Punt Symbolen2D::TekenKnoop2D(int nummer, double X, double Y, bool gemarkeerd) {
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool(gemarkeerd ? "KnoopGemarkeerd" : "Knoop", p.x, p.y);
  (void)nummer;
  int h;
  if (gemarkeerd) {
    t_.ZetPen(kleuren::Rood, PenStijl::Doorgetrokken, 6);
    h = RondPixel(0.005 * t_.W());
  } else {
    t_.ZetPen(kleuren::Blauw, PenStijl::Doorgetrokken, 1);
    h = RondPixel(0.0035 * t_.W());
  }
  t_.TekenRechthoek(p.x - h, p.y - h, p.x + h, p.y + h);
  return p;
}

// The hatched box hangs just below the node and is centred on it. With W = 2000 and H = 1000, f =
// 70 and o = 6, so the box runs from 35 left to 35 right of the node and from 6 to 27 below it.
void Symbolen2D::TekenInklemming(double X, double Y) {
  Begin(kleuren::Blauw);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("Inklemming", p.x, p.y);
  const int f = RondPixel(0.035 * t_.W()), o = RondPixel(0.0059 * t_.H());
  t_.ZetPen(kleuren::Blauw);
  t_.ZetPenseel(PenseelStijl::Arcering, kleuren::Rood);
  // The right edge is taken as x1 + f, not as a second rounded half, so the box is exactly f wide
  // for odd f too.
  const int x1 = p.x - RondPixel(f / 2.0);
  t_.TekenRechthoek(x1, p.y + o, x1 + f, p.y + RondPixel(0.3 * f) + o);
  Legenda(1975, 0.47, 0.045);
  Einde();
}

void Symbolen2D::TekenInklemmingSchuifX(double X, double Y) {
  Begin(kleuren::Blauw);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("InklemmingSchuifX", p.x, p.y);
  const int f = RondPixel(0.035 * t_.W()), o = RondPixel(0.0059 * t_.H());
  t_.ZetPen(kleuren::Blauw);
  t_.ZetPenseel(PenseelStijl::Arcering, kleuren::Rood);
  const int x1 = p.x - RondPixel(f / 2.0);
  t_.TekenRechthoek(x1, p.y + o, x1 + f, p.y + RondPixel(0.3 * f) + o);
  // The sliding line lies below the box because 0.009 H exceeds the 0.0059 H by which the box
  // itself is lowered. With W = 2000 and H = 1000 the box ends 27 below the node and the line lies
  // at 30. It sticks out a quarter of f on both sides.
  const int y = p.y + RondPixel(0.3 * f) + RondPixel(0.009 * t_.H());
  t_.TekenLijn(x1 - RondPixel(0.25 * f), y, x1 + f + RondPixel(0.25 * f), y);
  Einde();
}

void Symbolen2D::TekenInklemmingSchuifY(double X, double Y) {
  Begin(kleuren::Blauw);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("InklemmingSchuifY", p.x, p.y);
  // Here f follows H, since the long side of the box is vertical. With W = H = 2000, f = 70: the
  // box spans 9 to 37 right of the node and 35 above to 35 below it, and the sliding line stands
  // at 41, from 70 above to 70 below.
  const int f = RondPixel(0.035 * t_.H());
  t_.ZetPen(kleuren::Blauw);
  t_.ZetPenseel(PenseelStijl::Arcering, kleuren::Rood);
  const int x1 = p.x + RondPixel(0.125 * f), y1 = p.y - RondPixel(f / 2.0);
  t_.TekenRechthoek(x1, y1, x1 + RondPixel(0.4 * f), y1 + f);
  const int x = x1 + RondPixel(0.4 * f) + RondPixel(0.002 * t_.W());
  t_.TekenLijn(x, p.y - 2 * RondPixel(f / 2.0), x, p.y + f);
  Einde();
}

void Symbolen2D::TekenScharnierendeOplegging(double X, double Y) {
  Begin(kleuren::Blauw);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("Scharnierend", p.x, p.y);
  const int r = RondPixel(0.0105 * t_.W()), u = RondPixel(0.035 * t_.W());
  t_.ZetPen(kleuren::Blauw);
  t_.ZetPenseel(PenseelStijl::Arcering, kleuren::Rood);
  t_.TekenCirkel(p.x, p.y, r);
  // The two legs run from the node at 45 degrees and end at p.y + r, which is also the top of the
  // hatched base, so the parts join at any size. They are drawn after the circle so that its
  // filling does not cover them.
  t_.TekenLijn(p.x, p.y, p.x - r, p.y + r);
  t_.TekenLijn(p.x, p.y, p.x + r, p.y + r);
  const int x1 = p.x - RondPixel(u / 2.0);
  t_.TekenRechthoek(x1, p.y + r, x1 + u, p.y + r + RondPixel(0.012 * t_.H()));
  Legenda(1976, 0.61, 0.045);
  Einde();
}

void Symbolen2D::TekenRolOpleggingX(double X, double Y) {
  Begin(kleuren::Blauw);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("RolHorizontaal", p.x, p.y);
  const int r = RondPixel(0.0105 * t_.W()), u = RondPixel(0.035 * t_.W());
  t_.ZetPen(kleuren::Blauw);
  t_.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  t_.TekenCirkel(p.x, p.y, r);
  t_.TekenLijn(p.x, p.y, p.x - r, p.y + r);
  t_.TekenLijn(p.x, p.y, p.x + r, p.y + r);
  const int x1 = p.x - RondPixel(u / 2.0);
  t_.TekenLijn(x1, p.y + r, x1 + u, p.y + r);
  // The second line, parallel to the first, marks the roller. It is placed from the already
  // rounded r, so the gap does not vary with the rounding of the node position; with W = 2000 it
  // is 7 pixels.
  const int y2 = p.y + r + RondPixel(0.0035 * t_.W());
  t_.TekenLijn(x1, y2, x1 + u, y2);
  Legenda(1977, 0.24, 0.045);
  Einde();
}

void Symbolen2D::TekenRolOpleggingY(double X, double Y) {
  Begin(kleuren::Blauw);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("RolVerticaal", p.x, p.y);
  const int r = RondPixel(0.008 * t_.W());
  t_.ZetPen(kleuren::Blauw);
  t_.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  // The horizontal roller turned a quarter: the legs point right and the two rolling lines are
  // vertical. Their gap is a fixed 2 pixels and does not scale with the surface. With W = 2000, r
  // = 16 and l = 70, so the lines run from 32 above the node to 38 below it.
  t_.TekenCirkel(p.x, p.y, r);
  t_.TekenLijn(p.x, p.y, p.x + r, p.y + r);
  t_.TekenLijn(p.x, p.y, p.x + r, p.y - r);
  const int l = RondPixel(0.035 * t_.W());
  t_.TekenLijn(p.x + r, p.y - 2 * r, p.x + r, p.y - 2 * r + l);
  t_.TekenLijn(p.x + r + 2, p.y - 2 * r, p.x + r + 2, p.y - 2 * r + l);
  Legenda(1977, 0.24, 0.045);
  Einde();
}

void Symbolen2D::TekenRolOpleggingOnderHoek(double hoek, double X, double Y) {
  Begin(kleuren::Groenblauw);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("RolOnderHoek", p.x, p.y);
  t_.ZetPen(kleuren::Groenblauw);
  t_.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  t_.TekenCirkel(p.x, p.y, RondPixel(0.008 * t_.W()));
  t_.SchrijfTekst(p.x + 8, p.y, StrFixed(hoek / Graad, 3, 0) + "°");
  const int F = RondPixel(0.01 * t_.W()), V = RondPixel(0.015 * t_.W());
  // Chosen so that angle 0 puts the triangle below the node, as with the horizontal roller. Then w
  // = −90°, and R turns (a, a) into (−a, a), below left, and for w + 90° into (a, a), below right.
  // At 90° the corners become (−a, −a) and (−a, a), left of the node, so a growing angle turns the
  // symbol clockwise on the screen.
  const double w = -(hoek + 90 * Graad);
  // The rotation of a screen offset (a, a) by the angle h.
  const auto R = [&](double h, int a) {
    return Punt{p.x + RondPixel(a * std::cos(h) + a * std::sin(h)), p.y + RondPixel(-a * std::sin(h) + a * std::cos(h))};
  };
  // V is larger than F, so the rolling line b1–b2 lies parallel to the triangle's base and beyond
  // it: with W = 2000 the offsets are 30 and 20.
  const Punt a1 = R(w, F), a2 = R(w + 90 * Graad, F), b1 = R(w, V), b2 = R(w + 90 * Graad, V);
  t_.canvas().Veelhoek({p, a1, a2});
  t_.TekenLijn(b1.x, b1.y, b2.x, b2.y);
  Legenda(1978, 0.24, 0.093);
  Einde();
}

void Symbolen2D::TekenVoorgeschrevenVerplaatsingX(double waarde, double X, double Y) {
  Begin(kleuren::Paars);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("VoorgeschrevenX", p.x, p.y);
  t_.ZetPen(kleuren::Paars, PenStijl::Doorgetrokken, 2);
  const int l = RondPixel(0.03 * t_.W()), b = RondPixel(0.0053 * t_.W());
  // The sign sets only the direction; the arrow's length is the same for any value. The head's
  // strokes go back from the tip by s·b, so they trail the tip in both directions.
  const int s = waarde > 0 ? 1 : -1, tip = p.x + s * l;
  t_.TekenLijn(p.x, p.y, tip, p.y);
  t_.TekenLijn(tip, p.y, tip - s * b, p.y - b);
  t_.TekenLijn(tip, p.y, tip - s * b, p.y + b);
  // Text for an arrow to the left starts 0.016 W further left, so that it does not begin at the
  // tip and run back over the arrow.
  if (o_.venster == 1) t_.SchrijfTekst(waarde > 0 ? tip : tip - RondPixel(0.016 * t_.W()), p.y, WaardeTekst(waarde));
  Legenda(1977, 0.24, 0.045);
  Einde();
}

void Symbolen2D::TekenVoorgeschrevenVerplaatsingY(double waarde, double X, double Y) {
  Begin(kleuren::Paars);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("VoorgeschrevenY", p.x, p.y);
  t_.ZetPen(kleuren::Paars, PenStijl::Doorgetrokken, 2);
  const int l = RondPixel(0.03 * t_.W()), b = RondPixel(0.0053 * t_.W());
  // Screen y grows downwards, so a positive value points down, in line with the model's Y.
  const int s = waarde > 0 ? 1 : -1, tip = p.y + s * l;
  t_.TekenLijn(p.x, p.y, p.x, tip);
  t_.TekenLijn(p.x, tip, p.x - b, tip - s * b);
  t_.TekenLijn(p.x, tip, p.x + b, tip - s * b);
  if (o_.venster == 1) t_.SchrijfTekst(p.x, tip, WaardeTekst(waarde));
  Legenda(1977, 0.24, 0.045);
  Einde();
}

void Symbolen2D::TekenVoorgeschrevenRotatie(double waarde, double X, double Y) {
  Begin(kleuren::Paars);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("VoorgeschrevenRotatie", p.x, p.y);
  t_.ZetPen(kleuren::Paars, PenStijl::Doorgetrokken, 2);
  t_.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  const int C = RondPixel(0.0175 * t_.W()), b = RondPixel(0.0053 * t_.W());
  t_.TekenCirkel(p.x, p.y, C);
  // The strokes of the head start on the side opposite to s: for a positive value they lie left of
  // the tip and the head points right. As it lies above the node, that reads as clockwise.
  const int yt = p.y - RondPixel(C / 2.0), s = waarde > 0 ? 1 : -1;
  t_.TekenLijn(p.x, yt, p.x - s * b, yt - b);
  t_.TekenLijn(p.x, yt, p.x - s * b, yt + b);
  if (o_.venster == 1) t_.SchrijfTekst(p.x - RondPixel(C / 2.0), p.y - 2 * C, WaardeTekst(waarde / Graad));
  Legenda(1977, 0.24, 0.045);
  Einde();
}

void Symbolen2D::TekenVerendeAansluitingTranslatie(double X, double Y) {
  Begin(kleuren::Blauw);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("VerendeAansluitingTranslatie", p.x, p.y);
  t_.ZetPen(kleuren::Blauw);
  t_.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  const int o = RondPixel(0.0053 * t_.W());
  t_.TekenRechthoek(p.x - o, p.y - o, p.x + o, p.y + o);
  t_.TekenLijn(p.x - o, p.y - o, p.x + o, p.y + o + 1);
  t_.TekenLijn(p.x - o, p.y + o, p.x + o, p.y - o);
  Legenda(1979, 0.61, 0.075);
  Einde();
}

void Symbolen2D::TekenVerendeAansluitingRotatie(double X, double Y) {
  Begin(kleuren::Blauw);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("VerendeAansluitingRotatie", p.x, p.y);
  t_.ZetPen(kleuren::Blauw, PenStijl::Doorgetrokken, 2);
  t_.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  const int r = RondPixel(0.0053 * t_.W());
  t_.TekenCirkel(p.x, p.y, r);
  t_.TekenLijn(p.x - r, p.y - r, p.x + r, p.y + r);
  t_.TekenLijn(p.x - r, p.y + r, p.x + r, p.y - r);
  t_.ZetPen(kleuren::Rood);
  Legenda(1979, 0.61, 0.075);
  Einde();
}

void Symbolen2D::TekenScharnier(bool plastisch, double X, double Y) {
  const Kleur k = plastisch ? kleuren::Rood : kleuren::Olijf;
  Begin(k);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool(plastisch ? "PlastischScharnier" : "Scharnier", p.x, p.y);
  t_.ZetPen(k);
  t_.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  const int r = RondPixel(0.011 * t_.W());
  t_.TekenCirkel(p.x, p.y, r);
  // The label is written in the colour given to Begin, so it matches the pen: red for a plastic
  // hinge, olive otherwise.
  t_.SchrijfTekst(p.x - r, p.y - RondPixel(0.0174 * t_.W()), Tekst(plastisch ? 4024 : 2586));
  if (plastisch) {
    Legenda(1980, 0.47, 0.075);
    // Legenda takes the font in force, so the colour must change before the second text is
    // written.
    t_.ZetLettertype(t_.FontGrootte() - 3, kleuren::Olijf);
    Legenda(1981, 0.47, 0.075);
  } else {
    Legenda(1982, 0.47, 0.075);
  }
  Einde();
}

void Symbolen2D::TekenMassa(double X, double Y) {
  Begin(kleuren::Paars);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("Massa", p.x, p.y);
  t_.ZetPen(kleuren::Paars);
  t_.ZetPenseel(PenseelStijl::KruisArcering, kleuren::Paars);
  // Half the side of the square, which is centred on the node: with W = 2000 it is 20, giving a
  // square of 40 pixels.
  const int h = RondPixel(0.01 * t_.W());
  t_.TekenRechthoek(p.x - h, p.y - h, p.x + h, p.y + h);
  Legenda(1983, 0.47, 0.075);
}

void Symbolen2D::TekenBeddingStaaf(double XI, double YI, double XJ, double YJ) {
  Begin(kleuren::Marine);
  // Clipping is needed because in a zoomed plot the ends of a bar may lie far outside the model
  // area.
  t_.ModelGebied(true);
  const Punt a = t_.Scherm(XI, YI), b = t_.Scherm(XJ, YJ);
  t_.canvas().Symbool("Bedding", (a.x + b.x) / 2, (a.y + b.y) / 2);
  t_.ZetPen(kleuren::Marine, PenStijl::Stippel);
  t_.TekenLijn(a.x, a.y, b.x, b.y);
  t_.ZetPen(kleuren::Marine);
  const int dx = b.x - a.x, dy = b.y - a.y;
  double theta;
  // Axis-parallel bars get their exact angle. When both ends fall on the same pixel this branch
  // gives 90°, so the nine ticks coincide and nothing is divided by the bar's length.
  if (dx == 0) theta = dy >= 0 ? 90 * Graad : -90 * Graad;
  else if (dy == 0) theta = dx >= 0 ? 0 : 180 * Graad;
  else theta = std::atan2(dy, dx);
  // (nx, ny) is perpendicular to the bar with length 0.008 W, and each tick runs that far to both
  // sides. For a bar from (0, 0) to (100, 0) with W = 1000, nx = 0 and ny = 8: ticks at x = 10, 20
  // … 90 from y = −8 to 8, none at the ends.
  const double nx = -0.008 * t_.W() * std::sin(theta), ny = 0.008 * t_.W() * std::cos(theta);
  for (int i = 1; i <= 9; ++i) {
    const double px = a.x + dx * i / 10.0, py = a.y + dy * i / 10.0;
    t_.TekenLijn(RondPixel(px - nx), RondPixel(py - ny), RondPixel(px + nx), RondPixel(py + ny));
  }
  // Ends the clipping explicitly: outside the geometry window Legenda returns early and would
  // leave it on for the next symbol.
  t_.ModelGebied(false);
  Legenda(1984, 0.24, 0.075);
  Einde();
}

void Symbolen2D::TekenVerendeKnoopX(double stijfheid, double X, double Y) {
  // Written as a negated comparison so that NaN is rejected along with zero, negative and
  // negligible stiffnesses. It precedes Begin, so a node without a spring leaves the drawing state
  // untouched.
  if (!(stijfheid > 1e-10)) return;
  Begin(kleuren::Fuchsia);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("VerendeKnoopX", p.x, p.y);
  t_.ZetPen(kleuren::Fuchsia, PenStijl::Stippel);
  // The dotted line is the spring, running right from the node; the solid stroke across its end is
  // the fixed side. TekenVerendeKnoopY does the same downwards, with W and H exchanged.
  const int x = p.x + RondPixel(0.03 * t_.W()), d = RondPixel(0.015 * t_.H());
  t_.TekenLijn(p.x, p.y, x, p.y);
  t_.ZetPen(kleuren::Fuchsia);
  t_.TekenLijn(x, p.y + d, x, p.y - d);
  Legenda(1985, 0.61, 0.093);
  Einde();
}

void Symbolen2D::TekenVerendeKnoopY(double stijfheid, double X, double Y) {
  if (!(stijfheid > 1e-10)) return;
  Begin(kleuren::Fuchsia);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("VerendeKnoopY", p.x, p.y);
  t_.ZetPen(kleuren::Fuchsia, PenStijl::Stippel);
  const int y = p.y + RondPixel(0.03 * t_.H()), d = RondPixel(0.015 * t_.W());
  t_.TekenLijn(p.x, p.y, p.x, y);
  t_.ZetPen(kleuren::Fuchsia);
  t_.TekenLijn(p.x + d, y, p.x - d, y);
  Legenda(1985, 0.61, 0.093);
  Einde();
}

void Symbolen2D::TekenVerendeKnoopRotatie(double stijfheid, double X, double Y) {
  if (!(stijfheid > 1e-10)) return;
  Begin(kleuren::Fuchsia);
  const Punt p = t_.Scherm(X, Y);
  t_.canvas().Symbool("VerendeKnoopRotatie", p.x, p.y);
  t_.ZetPen(kleuren::Fuchsia, PenStijl::Stippel);
  t_.ZetPenseel(PenseelStijl::Leeg, kleuren::Wit);
  t_.TekenCirkel(p.x, p.y, RondPixel(0.02 * t_.W()));
  Legenda(1985, 0.61, 0.093);
  Einde();
}

// `keuze` should come from KiesOplegSymbool for the same values. `rolHoek` matters only for the
// inclined roller, and u, v and phi only for Voorgeschreven, where several arrows may be drawn at
// one node: (0, 0.01, free) draws one for u and one for v.
void Symbolen2D::TekenOplegging(OplegSymbool keuze, double u, double v, double phi, double rolHoek, double X,
                                double Y) {
  switch (keuze) {
    case OplegSymbool::Geen: break;
    case OplegSymbool::RolOnderHoek: TekenRolOpleggingOnderHoek(rolHoek, X, Y); break;
    case OplegSymbool::Inklemming: TekenInklemming(X, Y); break;
    case OplegSymbool::Scharnierend: TekenScharnierendeOplegging(X, Y); break;
    case OplegSymbool::RolVerticaal: TekenRolOpleggingY(X, Y); break;
    case OplegSymbool::RolHorizontaal: TekenRolOpleggingX(X, Y); break;
    case OplegSymbool::InklemmingSchuifX: TekenInklemmingSchuifX(X, Y); break;
    case OplegSymbool::InklemmingSchuifY: TekenInklemmingSchuifY(X, Y); break;
    case OplegSymbool::Voorgeschreven:
      if (IsVoorgeschreven(u)) TekenVoorgeschrevenVerplaatsingX(u, X, Y);
      if (IsVoorgeschreven(v)) TekenVoorgeschrevenVerplaatsingY(v, X, Y);
      if (IsVoorgeschreven(phi)) TekenVoorgeschrevenRotatie(phi, X, Y);
      break;
  }
}

std::vector<double> Symbolen2D::MaatlatWaarden(double van, double stap, int intervallen, double rasterVan,
                                               double rasterStap) {
  std::vector<double> w;
  const double tot = van + intervallen * stap;
  // A lattice step of 0, the default, or a lattice or range that is not usable leads to the equal
  // steps below. The test also keeps the division by intervallen · rasterStap away from zero.
  if (rasterStap > 0 && std::isfinite(rasterStap) && std::isfinite(rasterVan) && tot > van && intervallen > 0) {
    // Every k-th line, counted from the lattice's first, with a little room for rounding.
    const double k = std::max(1.0, std::ceil((tot - van) / (intervallen * rasterStap) - 1e-9));
    // For a range 0 to 10 in 10 steps and lattice step 0.3, k = ceil(3.33) = 4 and s = 1.2, giving
    // 0, 1.2 … 9.6. With step 0.5 the quotient is 2; the 1e-9 keeps a rounding error from raising
    // k to 3.
    const double s = k * rasterStap;
    // j counts from the lattice's origin, not from `van`, and may be negative, so for a given k
    // the ticks stay on the same lines when the view shifts. With van = 2.5, rasterVan = 0 and s =
    // 1 the first value is 3. The margins keep a line that falls on either end of the range.
    for (double j = std::ceil((van - rasterVan) / s - 1e-9); rasterVan + j * s <= tot + 1e-9 * s; ++j)
      w.push_back(rasterVan + j * s);
    if (w.size() >= 2) return w;
    // A single lattice line found must be dropped, or it would stand in front of the equal steps.
    // This happens, for example, with step 20 on a range 0 to 10, where only 0 is found.
    w.clear();
  }
  // Both ends count, so 10 intervals give 11 values.
  for (int i = 0; i <= intervallen; ++i) w.push_back(van + i * stap);
  return w;
}

void Symbolen2D::TekenAssenEnMaatlat(bool maatlat, int intervallen, bool correctie, std::pair<int, int> assen,
                                     bool omhoog, const Raster2D* raster) {
  const PlotToestand2D& p = t_.plot();
  // The value written at model Y: mirrored over the extents when the axis points up.
  const auto yWaarde = [&](double Y) { return omhoog ? p.WereldMinY + p.WereldMaxY - Y : Y; };
  // Text positions of the axis names, indexed by the 3D axis number: 0 X, 1 Y, 2 Z.
  constexpr int kAsNaam[] = {1986, 355, 356};
  const int W = t_.W(), H = t_.H();
  t_.HeelOppervlak();
  t_.ZetPen(kleuren::Rood);
  // a is the half length of a tick and the size of an arrowhead; b is the x of the vertical axis
  // and c the y of the horizontal one, both inside the margins and so clear of the model area.
  const int a = RondPixel(0.00625 * W), b = RondPixel(0.3 * p.MargeZijkant), c = RondPixel(0.65 * p.MargeBoven);
  // These add the margins because the whole surface is the drawing area here; pixels from Scherm,
  // relative to the model area, would be off by a margin.
  const auto xPix = [&](double X) { return p.MargeZijkant + RondPixel((X - p.WereldMinX) * p.SchaalX); };
  const auto yPix = [&](double Y) { return p.MargeBoven + RondPixel((Y - p.WereldMinY) * p.SchaalY); };
  const auto maat = [&](double v) {
    return o_.emacht ? FormatFloat(Formaat00E00, v) : StrFixed(v, 8, 3).substr(0, 10);
  };
  // 1.-2. The ruler, or the extent values.
  t_.ZetLettertype(t_.FontGrootte() - 3, kleuren::Zwart);
  if (maatlat) {
    double stapX = (p.WereldMaxX - p.WereldMinX) / intervallen, stapY = (p.WereldMaxY - p.WereldMinY) / intervallen;
    if (correctie) {
      // A correction of 0 or less is skipped, which avoids dividing by zero. With an extent of 10,
      // 5 intervals and a correction of 2 the step goes from 2 to 1, so the ruler covers 5 from
      // the minimum.
      if (p.SchaalCorrectieX > 0) stapX /= p.SchaalCorrectieX;
      if (p.SchaalCorrectieY > 0) stapY /= p.SchaalCorrectieY;
    }
    for (const double X : MaatlatWaarden(p.WereldMinX, stapX, intervallen, raster ? raster->MinX : 0,
                                         raster ? raster->StapX : 0)) {
      const int x = xPix(X);
      t_.TekenLijn(x, c - a, x, c + a);
      // A value that would meet another text (a small window) is left out.
      t_.SchrijfLabel(x - a, c - a - RondPixel(1.5 * a), maat(X), t_.OppervlakVak(), false);
    }
    // The lattice lies at the model's Y (also with the axis pointing up, where the value
    // written is the one a node placed on that line shows).
    for (const double Y : MaatlatWaarden(p.WereldMinY, stapY, intervallen, raster ? raster->MinY : 0,
                                         raster ? raster->StapY : 0)) {
      const int y = yPix(Y);
      t_.TekenLijn(b - a, y, b + a, y);
      // Only the written value is mirrored, never the tick's place: with extents 0 to 10 and the
      // axis pointing up, the tick at model Y = 2 reads 8.
      t_.SchrijfLabel(b - 2 * a, y, maat(yWaarde(Y)), t_.OppervlakVak(), false);
    }
  } else {
    t_.SchrijfTekst(p.MargeZijkant - a, c - 2 * a, maat(p.WereldMinX));
    t_.SchrijfTekst(xPix(p.WereldMaxX) - a, c - 2 * a, maat(p.WereldMaxX));
    t_.SchrijfTekst(b - a, p.MargeBoven, maat(yWaarde(p.WereldMinY)));
    t_.SchrijfTekst(b - a, yPix(p.WereldMaxY), maat(yWaarde(p.WereldMaxY)));
  }
  // 3. The axes with their arrowheads and names.
  const int yEind = RondPixel(0.95 * H);
  t_.TekenLijn(b, c, W - b, c);
  t_.TekenLijn(W - b, c, W - b - a, c - a);
  t_.TekenLijn(W - b, c, W - b - a, c + a);
  t_.TekenLijn(b, c, b, yEind);
  // The arrowhead sits at the top end c when the axis points up, else at the bottom end. `terug`
  // leads back along the axis from the tip: down the screen (+a) from the top, up (−a) from the
  // bottom.
  const int punt = omhoog ? c : yEind, terug = omhoog ? a : -a;
  t_.TekenLijn(b, punt, b - a, punt + terug);
  t_.TekenLijn(b, punt, b + a, punt + terug);
  t_.ZetLettertype(t_.FontGrootte() - 2, kleuren::Rood);
  // The clamp keeps an axis number outside 0 to 2 from reading beyond kAsNaam.
  const auto asNaam = [&](int as) { return Tekst(kAsNaam[std::clamp(as, 0, 2)]); };
  t_.SchrijfAsNaam(W - b - RondPixel(0.035 * W), c + 2, W - b, c, asNaam(assen.first), t_.OppervlakVak());
  t_.SchrijfLabel(b - 8, yEind + 2, asNaam(assen.second), t_.OppervlakVak());
  // 4. Marks of the extents.
  for (const int x : {p.MargeZijkant, xPix(p.WereldMaxX)}) t_.TekenLijn(x, c - a, x, c + a);
  // The extent marks are drawn with the ruler as well, since ticks that follow a lattice need not
  // fall on the extents.
  for (const int y : {p.MargeBoven, yPix(p.WereldMaxY)}) t_.TekenLijn(b - a, y, b + a, y);
  Einde();
}
