/*
 * Paints a label's text with shifted copies in other colours for relief, inside an optional frame
 * and at an angle, and lets the label act as a link. The setters here store their values and
 * request a repaint, and paintEvent draws from those fields. enterEvent and leaveEvent change the
 * label's own font, cursor and palette and put them back, so the hover look passes through the
 * same painting.
 */
#include "windows/ui/label3d.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <cmath>

Label3D::Label3D(QWidget* parent) : QLabel(parent) {
  QFont f("Arial");
  // A font sized in pixels reports a point size of -1, hence the fallback to 9.
  f.setPointSize(font().pointSize() > 0 ? font().pointSize() : 9);
  setFont(f);
  // The relief colours are taken from the palette once; after a palette change they must be set
  // with SetColorRR.
  verheven_ = palette().color(QPalette::Light);
  verzonken_ = palette().color(QPalette::Dark);
  // Callers may replace this function; when it is empty a link opens nothing, but clicked is still
  // emitted.
  OpenAdres = [](const QString& a) { return QDesktopServices::openUrl(QUrl(a)); };
}

// Whole turns are added or taken off, so -370 passes -10 and becomes 350. 360 itself stays, and
// draws the same as 0.
int Label3D::NormaliseerHoek(int graden) {
  while (graden < 0) graden += 360;
  while (graden > 360) graden -= 360;
  return graden;
}

void Label3D::SetEscapement(int graden) {
  escapement_ = NormaliseerHoek(graden);
  update();
}

void Label3D::SetTextStyle(TextStyle s) {
  stijl_ = s;
  update();
}

void Label3D::SetShift(int s) {
  shift_ = s;
  update();
}

void Label3D::SetBorder(bool aan, BorderType soort, int breedte, QColor kleur) {
  rand_ = aan;
  randSoort_ = soort;
  randBreedte_ = breedte;
  randKleur_ = kleur;
  update();
}

void Label3D::SetColorRR(const QColor& verzonken, const QColor& verheven) {
  if (verzonken == verzonken_ && verheven == verheven_) return;
  verzonken_ = verzonken;
  verheven_ = verheven;
  update();
}

void Label3D::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = contentsRect();
  if (autoFillBackground()) p.fillRect(rect(), palette().color(backgroundRole()));
  // 1. The frames, each one pixel inside the one before.
  if (rand_ && randBreedte_ > 0) {
    QRect k = rect();
    for (int i = 0; i < randBreedte_; ++i) {
      // Shrinking comes first, so the outermost pixels stay free: a width of 2 draws rings 1 and 2
      // pixels inside the edge.
      k.adjust(1, 1, -1, -1);
      if (randSoort_ == btDefault) {
        p.setPen(QPen(randKleur_, 1));
        // With a one-pixel pen drawRect reaches one pixel beyond the rectangle's width and height,
        // which the adjustment takes off.
        p.drawRect(k.adjusted(0, 0, -1, -1));
      } else {
        const QColor lt = randSoort_ == btRecessed ? QColor(128, 128, 128) : QColor(Qt::white);
        const QColor rb = randSoort_ == btRecessed ? QColor(Qt::white) : QColor(128, 128, 128);
        p.setPen(lt);
        p.drawLine(k.topLeft(), k.topRight());
        p.drawLine(k.topLeft(), k.bottomLeft());
        p.setPen(rb);
        p.drawLine(k.bottomLeft(), k.bottomRight());
        p.drawLine(k.topRight(), k.bottomRight());
      }
    }
  }
  // 2. The effect copies, then the text itself, turned about the label's centre.
  const int vlaggen = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
  p.translate(r.center());
  // Qt turns clockwise for positive angles, so the minus makes 90 read upwards. The frames are
  // already drawn and stay straight.
  p.rotate(-escapement_);
  p.translate(-r.center());
  auto kopie = [&](int dx, int dy, const QColor& c) {
    p.setPen(c);
    p.drawText(r.translated(dx, dy), vlaggen, text());
  };
  switch (stijl_) {
    case tsNone: break;
    case tsRaised: kopie(1, 1, verzonken_); break;
    case tsLightRaised: kopie(1, 1, verzonken_); kopie(-1, -1, verheven_); break;
    case tsRecessed: kopie(1, 1, verheven_); break;
    case tsHeavyRecessed: kopie(1, 1, verheven_); kopie(-1, -1, verzonken_); break;
    case tsShadow: kopie(shift_, shift_, verzonken_); break;
  }
  kopie(0, 0, isEnabled() ? palette().color(foregroundRole()) : palette().color(QPalette::Disabled, QPalette::WindowText));
}

void Label3D::enterEvent(QEnterEvent* e) {
  // boven_ keeps a repeated enter from saving the red as the colour to restore.
  if (soort_ != lsDefault && !boven_) {
    boven_ = true;
    bewaardeKleur_ = palette().color(foregroundRole());
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    QPalette pal = palette();
    pal.setColor(foregroundRole(), Qt::red);
    setPalette(pal);
  }
  if (OnMouseEnter) OnMouseEnter();
  QLabel::enterEvent(e);
}

void Label3D::leaveEvent(QEvent* e) {
  if (soort_ != lsDefault && boven_) {
    boven_ = false;
    QFont f = font();
    f.setUnderline(false);
    setFont(f);
    unsetCursor();
    QPalette pal = palette();
    pal.setColor(foregroundRole(), bewaardeKleur_);
    setPalette(pal);
  }
  if (OnMouseExit) OnMouseExit();
  QLabel::leaveEvent(e);
}

void Label3D::mouseReleaseEvent(QMouseEvent* e) {
  // Letting go outside the label, after dragging off it, does not count as a click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    if (soort_ != lsDefault && !Address.isEmpty() && OpenAdres)
      OpenAdres(soort_ == lsEMailAddress ? "mailto:" + Address : Address);
    emit clicked();
  }
  QLabel::mouseReleaseEvent(e);
}
