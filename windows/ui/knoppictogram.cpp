/*
 * Draws the button pictures as strokes on a 24 by 24 grid instead of loading images. KnopPictogram
 * prepares a painter for each pixmap size, and KpTeken draws one picture with the pen and brush it
 * finds there, using KpSteunpunt for the pinned and roller supports. ZetPictogram puts the icon on
 * a button. Colours are read from the application palette while drawing, so an icon already made
 * keeps them when the palette changes.
 */
#include "windows/ui/knoppictogram.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

#include <utility>

namespace {

// A support: a triangle on hatched ground (pinned), or on two rollers on a line (roller).
void KpSteunpunt(QPainter& p, bool rollen) {
  // The top corner (12, 5) is also the centre of the ball that KpTeken adds for Bolscharnier, so
  // the two must move together.
  p.drawPolygon(QPolygonF({QPointF(12, 5), QPointF(6, 15), QPointF(18, 15)}));
  if (rollen) {
    p.drawEllipse(QPointF(8.5, 17.5), 2, 2);
    p.drawEllipse(QPointF(15.5, 17.5), 2, 2);
    p.drawLine(QPointF(4, 20.5), QPointF(20, 20.5));
  } else {
    p.drawLine(QPointF(4, 15.5), QPointF(20, 15.5));
    // The strokes start at x = 5, 9, 13 and 17, each running 3 to the left and 4 down.
    for (int x = 5; x <= 19; x += 4) p.drawLine(QPointF(x, 15.5), QPointF(x - 3, 19.5));
  }
}

// Pen, brush and transform are changed without being restored, so each call needs a freshly set up
// painter.
void KpTeken(QPainter& p, Pictogram soort) {
  switch (soort) {
    case Pictogram::Klembord:
      p.drawRect(QRectF(5, 4, 14, 17));
      p.drawRect(QRectF(9, 2, 6, 4));
      for (int y = 10; y <= 17; y += 3) p.drawLine(QPointF(8, y), QPointF(16, y));
      break;
    case Pictogram::Opties:
      // A pencil over a ruler.
      p.drawLine(QPointF(4, 20), QPointF(20, 20));
      for (int x = 6; x <= 18; x += 4) p.drawLine(QPointF(x, 20), QPointF(x, 17.5));
      p.drawPolygon(QPolygonF({QPointF(7, 15), QPointF(17, 5), QPointF(19, 7), QPointF(9, 17), QPointF(6, 18)}));
      break;
    case Pictogram::Afdrukken:
      p.drawRect(QRectF(7, 3, 10, 6));
      p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
      p.drawRect(QRectF(7, 14, 10, 7));
      p.drawLine(QPointF(9, 17), QPointF(15, 17));
      break;
    case Pictogram::Meetlint:
      p.drawEllipse(QPointF(9, 12), 6, 6);
      p.drawEllipse(QPointF(9, 12), 1.5, 1.5);
      p.drawLine(QPointF(9, 18), QPointF(21, 18));
      // Long and short marks alternate: 13, 17 and 21 leave remainder 1 and reach up to 15, while
      // 15 and 19 stop at 16.5.
      for (int x = 13; x <= 21; x += 2) p.drawLine(QPointF(x, 18), QPointF(x, x % 4 == 1 ? 15 : 16.5));
      break;
    case Pictogram::Knippen:
      p.drawEllipse(QPointF(7, 18), 3, 3);
      p.drawEllipse(QPointF(17, 18), 3, 3);
      p.drawLine(QPointF(9, 16), QPointF(17, 3));
      p.drawLine(QPointF(15, 16), QPointF(7, 3));
      break;
    case Pictogram::Kopieren:
      p.drawRect(QRectF(4, 3, 11, 14));
      // The front sheet is filled first, because with no brush set the lines of the rear sheet
      // would show through it.
      p.fillRect(QRectF(9, 8, 11, 14), QApplication::palette().color(QPalette::Base));
      p.drawRect(QRectF(9, 8, 11, 14));
      break;
    case Pictogram::Plakken:
      p.drawRect(QRectF(4, 4, 12, 16));
      p.drawRect(QRectF(7, 2, 6, 4));
      p.fillRect(QRectF(11, 10, 10, 12), QApplication::palette().color(QPalette::Base));
      p.drawRect(QRectF(11, 10, 10, 12));
      break;
    case Pictogram::PaginaInstellen:
      p.drawRect(QRectF(5, 3, 14, 18));
      p.setPen(QPen(p.pen().color(), 1, Qt::DashLine));
      p.drawRect(QRectF(8, 6, 8, 12));
      break;
    case Pictogram::Inklemming:
      p.drawLine(QPointF(12, 3), QPointF(12, 14));
      p.drawLine(QPointF(4, 14.5), QPointF(20, 14.5));
      for (int x = 5; x <= 19; x += 4) p.drawLine(QPointF(x, 14.5), QPointF(x - 3, 19));
      break;
    case Pictogram::Scharnier:
      KpSteunpunt(p, false);
      break;
    case Pictogram::RolX:
      KpSteunpunt(p, true);
      break;
    case Pictogram::RolY:
      // Turns about the grid's centre: the last translation acts on the points first. At 90
      // degrees the top corner (12, 5) lands on (19, 12) and the ground line stands upright on the
      // left.
      p.translate(12, 12);
      p.rotate(90);
      p.translate(-12, -12);
      KpSteunpunt(p, true);
      break;
    case Pictogram::RolHoek:
      p.translate(12, 12);
      p.rotate(-30);
      p.translate(-12, -12);
      KpSteunpunt(p, true);
      break;
    case Pictogram::Bolscharnier:
      KpSteunpunt(p, false);
      // Set only after the support is drawn, so that the triangle stays open and just the ball is
      // filled.
      p.setBrush(p.pen().color());
      p.drawEllipse(QPointF(12, 5), 2.5, 2.5);
      break;
    case Pictogram::Koppeling:
      p.setBrush(p.pen().color());
      p.drawEllipse(QPointF(5, 17), 2.5, 2.5);
      p.drawEllipse(QPointF(19, 7), 2.5, 2.5);
      p.setPen(QPen(p.pen().color(), 1.5, Qt::DashLine));
      p.drawLine(QPointF(5, 17), QPointF(19, 7));
      break;
  }
}

}  // namespace

QIcon KnopPictogram(Pictogram soort) {
  QIcon icoon;
  for (const int maat : {24, 48}) {
    QPixmap beeld(maat, maat);
    // A new pixmap has undefined contents, so it is cleared before drawing.
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    // The factor is 1 or 2, so the 1.2 pen becomes 2.4 pixels wide in the larger picture.
    p.scale(maat / 24.0, maat / 24.0);
    p.setPen(QPen(QApplication::palette().color(QPalette::WindowText), 1.2));
    p.setBrush(Qt::NoBrush);
    KpTeken(p, soort);
    // The painter must let go of the pixmap before the icon takes it.
    p.end();
    icoon.addPixmap(beeld);
  }
  return icoon;
}

void ZetPictogram(QToolButton* knop, Pictogram soort) {
  knop->setIcon(KnopPictogram(soort));
  knop->setIconSize(QSize(20, 20));
  // The hint must be set before this call; a later change of it does not reach the text.
  knop->setText(knop->toolTip());
  knop->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void ZetPlotPictogrammen(QToolButton* klembord, QToolButton* opties, QToolButton* afdrukken) {
  const std::pair<QToolButton*, Pictogram> knoppen[] = {
      {klembord, Pictogram::Klembord}, {opties, Pictogram::Opties}, {afdrukken, Pictogram::Afdrukken}};
  for (const auto& [knop, soort] : knoppen)
    if (knop) ZetPictogram(knop, soort);
}
