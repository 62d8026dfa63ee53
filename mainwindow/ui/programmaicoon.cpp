#include "mainwindow/ui/programmaicoon.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// One size: a blue tile with a white frame of two columns and a beam, each column on a
// fixed support (a hatched base).
QPixmap IcoonOpMaat(int n) {
  QPixmap p(n, n);
  p.fill(Qt::transparent);
  QPainter v(&p);
  v.setRenderHint(QPainter::Antialiasing);
  const double e = n / 16.0;  // one unit of the 16-pixel drawing
  v.setPen(Qt::NoPen);
  v.setBrush(QColor(33, 70, 139));
  v.drawRoundedRect(QRectF(0, 0, n, n), 3 * e, 3 * e);
  QPen lijn(Qt::white, 1.6 * e, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  v.setPen(lijn);
  v.setBrush(Qt::NoBrush);
  QPainterPath portaal;
  portaal.moveTo(4 * e, 12.5 * e);
  portaal.lineTo(4 * e, 4 * e);
  portaal.lineTo(12 * e, 4 * e);
  portaal.lineTo(12 * e, 12.5 * e);
  v.drawPath(portaal);
  // The supports: a base line under each column.
  v.setPen(QPen(QColor(255, 206, 0), 1.4 * e, Qt::SolidLine, Qt::FlatCap));
  v.drawLine(QPointF(2 * e, 13.3 * e), QPointF(6 * e, 13.3 * e));
  v.drawLine(QPointF(10 * e, 13.3 * e), QPointF(14 * e, 13.3 * e));
  return p;
}

}  // namespace

QIcon ProgrammaIcoon() {
  QIcon icoon;
  for (int n : {16, 24, 32, 48, 64}) icoon.addPixmap(IcoonOpMaat(n));
  return icoon;
}
