/*
 * Carries out the Canvas calls of the spectrum chart on a QPainter. The painter's transform at
 * construction is the base that ZetTekenGebied shifts from, so a printer scale survives. Measuring
 * and drawing share SpectrumFont, which keeps the layout of TekenSpectrum true to the text drawn.
 */
#include "earthquake/ui/spectrumcanvas.h"

#include <QFontMetrics>
#include <QPolygon>

#include "windows/ui/qtekst.h"

namespace {
QColor Kl(Kleur k) { return QColor(k.r, k.g, k.b); }
}  // namespace

QFont SpectrumFont() {
  QFont f("Arial");
  f.setPixelSize(11);
  return f;
}

TekstMaat SpectrumTekstMaat() {
  const QFontMetrics fm(SpectrumFont());
  // fm is captured by value, since the measure is used after this function has returned.
  return {[fm](std::string_view s) { return fm.horizontalAdvance(Q(std::string(s))); }, fm.boundingRect("|").height()};
}

void SpectrumCanvas::ZetPen(const PenInstelling& pen) {
  pen_ = pen;
  QPen q(Kl(pen.kleur));
  q.setWidth(pen.breedte);
  q.setStyle(pen.stijl == PenStijl::Streep ? Qt::DashLine
             : pen.stijl == PenStijl::Stippel ? Qt::DotLine
             : pen.stijl == PenStijl::Leeg ? Qt::NoPen
                                           : Qt::SolidLine);
  p_.setPen(q);
}

void SpectrumCanvas::ZetPenseel(const PenseelInstelling& penseel) {
  p_.setBrush(penseel.stijl == PenseelStijl::Leeg ? QBrush(Qt::NoBrush) : QBrush(Kl(penseel.kleur)));
}

void SpectrumCanvas::ZetLettertype(const LettertypeInstelling& font) {
  // Just the colour is taken from font; the face and size stay those that SpectrumTekstMaat
  // measures.
  p_.setFont(SpectrumFont());
  tekstKleur_ = Kl(font.kleur);
}

void SpectrumCanvas::ZetTekenGebied(int x1, int y1, int x2, int y2, bool knip) {
  // Back to the base first, so areas replace one another: x1 = 100 and then 50 gives 50, not 150.
  p_.setTransform(basis_);
  p_.translate(x1, y1);
  if (knip) p_.setClipRect(0, 0, x2 - x1, y2 - y1);
  else p_.setClipping(false);
}

void SpectrumCanvas::Lijn(int x1, int y1, int x2, int y2) { p_.drawLine(x1, y1, x2, y2); }
void SpectrumCanvas::Rechthoek(int x1, int y1, int x2, int y2) { p_.drawRect(x1, y1, x2 - x1, y2 - y1); }
void SpectrumCanvas::Ellips(int x1, int y1, int x2, int y2) { p_.drawEllipse(x1, y1, x2 - x1, y2 - y1); }

void SpectrumCanvas::Veelhoek(const std::vector<Punt>& punten) {
  QPolygon poly;
  for (const Punt& p : punten) poly << QPoint(p.x, p.y);
  p_.drawPolygon(poly);
}

int SpectrumCanvas::TekstBreedte(std::string_view tekst) const {
  return p_.fontMetrics().horizontalAdvance(Q(std::string(tekst)));
}

int SpectrumCanvas::TekstHoogte() const { return p_.fontMetrics().height(); }

void SpectrumCanvas::Tekst(int x, int y, std::string_view tekst) {
  const QPen oud = p_.pen();
  // drawText colours with the pen, so the line pen is put back afterwards. It also takes y as the
  // baseline, so the ascent is added to the caller's top edge.
  p_.setPen(tekstKleur_);
  const QFontMetrics fm(p_.font());
  p_.drawText(x, y + fm.ascent(), Q(std::string(tekst)));
  p_.setPen(oud);
}
