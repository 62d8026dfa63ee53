/*
 * Carries out canvas calls on a borrowed QPainter. The constructor fixes a base transform for the
 * visible part of the surface, and ZetTekenGebied starts again from it, so that drawing calls work
 * in viewport pixels. Pen and text colour are kept beside the painter, because QPainter draws text
 * with its pen.
 */
#include "draw2d/ui/qpaintercanvas.h"

#include <QFont>
#include <QPen>
#include <QPolygon>

#include <algorithm>

#include "windows/ui/qtekst.h"

QPainterCanvas::QPainterCanvas(QPainter& painter, int breedte, int hoogte, QPoint venster, bool printer,
                               double penFactor)
    : p_(painter), breedte_(breedte), hoogte_(hoogte), printer_(printer), penFactor_(penFactor) {
  p_.translate(-venster.x(), -venster.y());
  // Taken after the shift, so that it maps surface pixels to device pixels.
  basis_ = p_.transform();
  p_.setBackgroundMode(Qt::TransparentMode);
  // Brings the painter in line with `pen_`, so that Pen() is right before a first ZetPen from
  // outside.
  ZetPen(pen_);
  ZetPenseel({});
}

void QPainterCanvas::ZetPen(const PenInstelling& pen) {
  pen_ = pen;
  Qt::PenStyle s = Qt::SolidLine;
  switch (pen.stijl) {
    case PenStijl::Doorgetrokken: s = Qt::SolidLine; break;
    case PenStijl::Streep: s = Qt::DashLine; break;
    case PenStijl::Stippel: s = Qt::DotLine; break;
    case PenStijl::Leeg: s = Qt::NoPen; break;
  }
  QPen q(QKleur(pen.kleur), pen.breedte, s, Qt::FlatCap, Qt::MiterJoin);
  p_.setPen(q);
}

void QPainterCanvas::ZetPenseel(const PenseelInstelling& penseel) {
  Qt::BrushStyle s = Qt::NoBrush;
  switch (penseel.stijl) {
    case PenseelStijl::Vol: s = Qt::SolidPattern; break;
    case PenseelStijl::Leeg: s = Qt::NoBrush; break;
    case PenseelStijl::Arcering: s = Qt::BDiagPattern; break;
    case PenseelStijl::KruisArcering: s = Qt::DiagCrossPattern; break;
  }
  QBrush b(QKleur(penseel.kleur), s);
  // A hatch keeps its look on a printer page of many device pixels per screen pixel.
  if (printer_ && s != Qt::SolidPattern && s != Qt::NoBrush) b.setTransform(QTransform::fromScale(penFactor_, penFactor_));
  p_.setBrush(b);
}

void QPainterCanvas::ZetLettertype(const LettertypeInstelling& font) {
  QFont f(Q(font.naam));
  f.setPointSizeF(font.punten);
  f.setBold(font.vet);
  p_.setFont(f);
  // Texts take the font's colour (a painter writes with its pen).
  tekstKleur_ = QKleur(font.kleur);
}

void QPainterCanvas::ZetTekenGebied(int x1, int y1, int x2, int y2, bool knip) {
  // Without this reset the origins of successive viewports would add up. The clip is set before
  // the new shift because its corners are in surface pixels.
  p_.setTransform(basis_);
  if (knip)
    p_.setClipRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
  else
    p_.setClipRect(QRect(0, 0, breedte_, hoogte_));
  p_.translate(x1, y1);
}

void QPainterCanvas::Lijn(int x1, int y1, int x2, int y2) { p_.drawLine(x1, y1, x2, y2); }

void QPainterCanvas::Rechthoek(int x1, int y1, int x2, int y2) {
  // A QRect made from two points includes both, hence the -1: 10 to 20 gives a width of 10. The
  // min and max let the corners come in either order.
  p_.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
}

void QPainterCanvas::Ellips(int x1, int y1, int x2, int y2) {
  p_.drawEllipse(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
}

void QPainterCanvas::Veelhoek(const std::vector<Punt>& punten) {
  QPolygon v;
  for (const Punt& q : punten) v << QPoint(q.x, q.y);
  p_.drawPolygon(v);
}

int QPainterCanvas::TekstBreedte(std::string_view tekst) const {
  return p_.fontMetrics().horizontalAdvance(QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
}

int QPainterCanvas::TekstHoogte() const { return p_.fontMetrics().height(); }

void QPainterCanvas::Tekst(int x, int y, std::string_view tekst) {
  if (tekst.empty()) return;
  const QPen pen = p_.pen();
  p_.setPen(tekstKleur_);
  // Only the top left of this box matters: with top alignment y is the top of the text, not its
  // baseline.
  p_.drawText(QRect(x, y, 100000, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
              QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
  p_.setPen(pen);
}
