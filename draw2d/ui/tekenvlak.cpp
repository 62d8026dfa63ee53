/*
 * Paints from a cached image that paintEvent renews when the stale flag, the size or the scroll
 * position calls for it, so the other methods only mark or request.
 */
#include "draw2d/ui/tekenvlak.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

TekenVlak::TekenVlak(QWidget* ouder) : QAbstractScrollArea(ouder) {
  setObjectName("ScrollBox1");
  viewport()->setObjectName("Image1");
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QPoint TekenVlak::Venster() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

void TekenVlak::Vernieuw() {
  vuil_ = true;
  viewport()->update();
}

void TekenVlak::PasBereikAan(QSize beeld) {
  const QSize z = viewport()->size();
  // A picture smaller than the view gives range 0; 1500 px in a view of 600 scrolls from 0 to 900.
  horizontalScrollBar()->setRange(0, std::max(0, beeld.width() - z.width()));
  verticalScrollBar()->setRange(0, std::max(0, beeld.height() - z.height()));
  horizontalScrollBar()->setPageStep(z.width());
  verticalScrollBar()->setPageStep(z.height());
}

void TekenVlak::TekenOver(QPainter&) {}

void TekenVlak::paintEvent(QPaintEvent*) {
  const QPoint venster = Venster();
  if (vuil_ || beeld_.size() != viewport()->size() || venster != laatste_) {
    beeld_ = QImage(viewport()->size(), QImage::Format_RGB32);
    Render(beeld_, venster);
    laatste_ = venster;
    vuil_ = false;
    // Deferred, so that NaTekenen runs outside the paint event; with `this` as context it is
    // dropped if the widget is gone.
    QTimer::singleShot(0, this, [this] { NaTekenen(); });
  }
  QPainter p(viewport());
  p.drawImage(0, 0, beeld_);
  // The overlay is drawn at each paint, outside the cached image, so it can change without a new
  // rendering.
  p.translate(-venster);
  TekenOver(p);
}

void TekenVlak::scrollContentsBy(int, int) { viewport()->update(); }

void TekenVlak::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  PasBeeldAan();
  vuil_ = true;
}
