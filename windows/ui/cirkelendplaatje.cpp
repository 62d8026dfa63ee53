/*
 * Moves a picture along the inner edge of a widget, one step for each timer tick. The timer runs
 * from construction on and calls Tik, which has Stap work out the next place, offers it to
 * OnAnimate and repaints the old and the new spot. The steps share one position, the picture's
 * top-left corner, where paintEvent draws it.
 */
#include "windows/ui/cirkelendplaatje.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QTimer>

#include <algorithm>

CirkelendPlaatje::CirkelendPlaatje(QWidget* parent) : QWidget(parent) {
  resize(105, 105);
  Timer = new QTimer(this);
  Timer->setObjectName("Timer");
  Timer->setInterval(100);
  connect(Timer, &QTimer::timeout, this, &CirkelendPlaatje::Tik);
  Timer->start();
}

void CirkelendPlaatje::SetAnimate(bool aan) {
  animate_ = aan;
  if (aan) Timer->start();
  else Timer->stop();
}

void CirkelendPlaatje::SetDelay(int ms) { Timer->setInterval(ms); }
int CirkelendPlaatje::Delay() const { return Timer->interval(); }

void CirkelendPlaatje::SetInitialCorner(InitialCorner hoek) {
  const QSize m = PlaatjeMaat();
  // Worked out from the present sizes of control and picture, so set both before this call.
  const int x = (hoek == icTopRight || hoek == icBottomRight) ? width() - m.width() : 0;
  const int y = (hoek == icBottomLeft || hoek == icBottomRight) ? height() - m.height() : 0;
  positie_ = QPoint(x, y);
  update();
}

void CirkelendPlaatje::SetPicture(const QPixmap& plaatje) {
  applicatieIcoon_ = false;
  plaatje_ = plaatje;
  update();
}

void CirkelendPlaatje::SetUseApplicationIcon(bool aan) {
  // Switching off only ends the following of icon changes; the picture shown stays.
  applicatieIcoon_ = aan;
  if (aan) {
    const QIcon icoon = QApplication::windowIcon();
    plaatje_ = icoon.isNull() ? QPixmap() : icoon.pixmap(32, 32);
    if (plaatje_.isNull()) {
      // No icon set: a small disc in the highlight colour stands for it.
      QPixmap p(32, 32);
      p.fill(Qt::transparent);
      QPainter v(&p);
      v.setRenderHint(QPainter::Antialiasing);
      v.setBrush(palette().color(QPalette::Highlight).darker(150));
      v.setPen(Qt::NoPen);
      v.drawEllipse(4, 4, 24, 24);
      plaatje_ = p;
    }
  }
  update();
}

QPoint CirkelendPlaatje::Stap(QPoint p, int maxX, int maxY, int g) {
  int x = p.x(), y = p.y();
  if (y == 0) {
    if (x == 0) {
      if (g < 1) y -= g;
      else x += g;
    } else if (x == maxX) {
      if (g > 0) y += g;
      else x += g;
    } else {
      x += g;
    }
  } else if (y == maxY) {
    if (x == 0) {
      if (g < 1) x -= g;
      else y -= g;
    } else if (x == maxX) {
      if (g < 1) y += g;
      else x -= g;
    } else {
      x -= g;
    }
  } else {
    y += x == 0 ? -g : g;
  }
  // The corners are recognised by exact equality, so a step past an end must land on it. With a
  // control of 105 and a picture of 32, maxX is 73: from (72, 0) a step of 3 gives 75, clamped to
  // 73, and the next step goes down.
  return {std::clamp(x, 0, std::max(0, maxX)), std::clamp(y, 0, std::max(0, maxY))};
}

void CirkelendPlaatje::Tik() {
  const QSize m = PlaatjeMaat();
  update(QRect(positie_, m));
  positie_ = Stap(positie_, width() - m.width(), height() - m.height(), granularity_);
  // The new spot is marked for repainting after this call, because the handler may still move it.
  if (OnAnimate) OnAnimate(positie_);
  update(QRect(positie_, m));
}

void CirkelendPlaatje::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(backgroundRole()));
  if (!plaatje_.isNull()) p.drawPixmap(positie_, plaatje_);
}

void CirkelendPlaatje::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ApplicationWindowIconChange && applicatieIcoon_) SetUseApplicationIcon(true);
  QWidget::changeEvent(e);
}
