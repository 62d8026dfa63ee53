/*
 * Draws a small fixed-size control with an arrow to the left and one to the right, and turns a
 * press of the left mouse button into the signal Gekozen.
 */
#include "barprops/ui/kopieerpijl.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/instellingen.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"

KopieerPijl::KopieerPijl(QWidget* ouder) : QWidget(ouder) {
  setFixedSize(33, 18);
  setCursor(Qt::PointingHandCursor);
  setToolTip(Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, 817)));
}

void KopieerPijl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(palette().color(QPalette::Mid));
  // A one-pixel outline falls one pixel beyond the rectangle's width and height, so without the -1
  // its right and bottom edges would be cut off.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.drawLine(width() / 2, 0, width() / 2, height());
  p.setBrush(palette().color(QPalette::WindowText));
  const int h = height(), m = h / 2;
  const QPolygon links({QPoint(4, m), QPoint(13, 3), QPoint(13, h - 4)});
  const QPolygon rechts({QPoint(width() - 5, m), QPoint(width() - 14, 3), QPoint(width() - 14, h - 4)});
  p.drawPolygon(links);
  p.drawPolygon(rechts);
}

void KopieerPijl::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // The dividing line lies at 33 / 2 = 16, so the right half starts at 17 and a press on the line
  // itself counts as left.
  emit Gekozen(e->position().x() >= 17);
}
