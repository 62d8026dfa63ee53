#include "windows/ui/pijlenkruis.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace {

QPoint PuntPk(const std::array<int, 2>& p) { return {p[0], p[1]}; }

// The arrow key of each button.
RombKnop KnopVanToets(int toets) {
  switch (toets) {
    case Qt::Key_Up: return RombKnop::Boven;
    case Qt::Key_Left: return RombKnop::Links;
    case Qt::Key_Down: return RombKnop::Onder;
    case Qt::Key_Right: return RombKnop::Rechts;
    default: return RombKnop::Geen;
  }
}

// The arrow of button `k` in `kleur`, `schuif` pixels to the right: a triangle with its
// apex half way from the centre to the outer vertex and its base through the centre.
void TekenPijlPk(QPainter& p, const RombGeometrie& g, RombKnop k, const QColor& kleur, int schuif, bool wissen,
                 const QPalette& pal) {
  const auto h = g.knop[static_cast<int>(k)].Hoeken(g.halfB, g.halfH);
  const QPoint c(g.knop[static_cast<int>(k)].x + g.halfB + schuif, g.knop[static_cast<int>(k)].y + g.halfH);
  const int buiten = k == RombKnop::Boven ? 0 : k == RombKnop::Links ? 1 : k == RombKnop::Onder ? 2 : 3;
  const QPoint top = (c + PuntPk(h[static_cast<std::size_t>(buiten)]) + QPoint(schuif, 0)) / 2;
  const bool verticaal = k == RombKnop::Boven || k == RombKnop::Onder;
  const int l = static_cast<int>(std::lround((verticaal ? c.x() : c.y()) / 8.0));
  const QPoint b1 = verticaal ? c - QPoint(l, 0) : c - QPoint(0, l);  // the upper or left end
  const QPoint b2 = verticaal ? c + QPoint(l, 0) : c + QPoint(0, l);
  p.setPen(Qt::NoPen);
  p.setBrush(kleur);
  p.drawPolygon(QPolygon({top, b1, b2}));
  const QColor schaduw = wissen ? kleur : pal.color(QPalette::Dark);
  const QColor wit = wissen ? kleur : QColor(Qt::white);
  p.setBrush(Qt::NoBrush);
  p.setPen(schaduw);
  p.drawLine(top, b1);
  p.setPen(wit);
  p.drawLine(top, b2);
  const bool onderOfRechts = k == RombKnop::Onder || k == RombKnop::Rechts;
  p.setPen(onderOfRechts ? schaduw : wit);
  p.drawLine(b1, b2);
}

}  // namespace

PijlenKruis::PijlenKruis(QWidget* parent) : QWidget(parent) {
  setObjectName("EnhRombButtons");
  setFocusPolicy(Qt::ClickFocus);
  resize(200, 200);
}

void PijlenKruis::SetButtonSpace(int s) {
  ruimte_ = BegrensRombRuimte(s, width(), 1);
  update();
}

void PijlenKruis::SetButtonDown(RombKnop k) {
  btn_ = k;
  update();
}

void PijlenKruis::SetEnabledButtons(std::set<RombKnop> aan) {
  aan_ = std::move(aan);
  update();
}

void PijlenKruis::DownNext(bool downNone) { SetButtonDown(VolgendeRombKnop(btn_, downNone)); }
void PijlenKruis::DownPrev(bool downNone) { SetButtonDown(VorigeRombKnop(btn_, downNone)); }

void PijlenKruis::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The pad stays square.
  ruimte_ = BegrensRombRuimte(ruimte_, width(), 2);
  if (height() != width()) resize(width(), width());
}

void PijlenKruis::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const RombGeometrie g = BerekenRombGeometrie(width(), height(), ruimte_);
  for (int i = 1; i <= 4; ++i) {
    const RombKnop k = static_cast<RombKnop>(i);
    const bool ingedrukt = k == btn_ && Aan(k);
    const auto h = g.knop[static_cast<std::size_t>(i)].Hoeken(g.halfB, g.halfH);
    const QPoint boven = PuntPk(h[0]), links = PuntPk(h[1]), onder = PuntPk(h[2]), rechts = PuntPk(h[3]);
    p.setPen(Qt::NoPen);
    p.setBrush(pal.color(QPalette::Button));
    p.drawPolygon(QPolygon({boven, links, onder, rechts}));
    if (WithArrows) {
      if (ingedrukt)
        TekenPijlPk(p, g, k, ButtonDownColor, 1, false, pal);
      else
        TekenPijlPk(p, g, k, Aan(k) ? ButtonUpColor : pal.color(QPalette::Button), 0, false, pal);
    }
    // The bevel: light over the left edges and dark over the right ones, reversed when pressed.
    const QColor licht = pal.color(QPalette::Light), donker = pal.color(QPalette::Dark);
    QPen pen(ingedrukt ? donker : licht, ingedrukt && !FullPression ? 1 : 2);
    p.setPen(pen);
    p.drawPolyline(QPolygon({boven, links, onder}));
    pen.setColor(ingedrukt ? licht : donker);
    p.setPen(pen);
    p.drawPolyline(QPolygon({boven, rechts, onder}));
    if (DrawContur) {
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::NoBrush);
      p.drawPolygon(QPolygon({boven - QPoint(0, 1), links - QPoint(1, 0), onder + QPoint(0, 1), rechts + QPoint(1, 0)}));
    }
  }
  if (SignalFocus) {
    p.setPen(hasFocus() ? QColor(Qt::black) : pal.color(QPalette::Button));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 3, height() - 3);
  }
}

void PijlenKruis::Vuur(RombKnop k, const Gebeurtenis& boven, const Gebeurtenis& links, const Gebeurtenis& onder,
                       const Gebeurtenis& rechts) {
  const Gebeurtenis* g = k == RombKnop::Boven ? &boven : k == RombKnop::Links ? &links
                         : k == RombKnop::Onder ? &onder : k == RombKnop::Rechts ? &rechts : nullptr;
  if (g && *g) (*g)();
}

void PijlenKruis::mousePressEvent(QMouseEvent* e) {
  setFocus(Qt::MouseFocusReason);
  if (btn_ != RombKnop::Geen) return;
  const QPoint q = e->position().toPoint();
  const RombKnop k = RombTreffer(width(), height(), ruimte_, q.x(), q.y());
  if (k == RombKnop::Geen) return;
  btn_ = k;
  lastKey_ = 0;
  update();
  Vuur(k, OnUpMouseDown, OnLeftMouseDown, OnDownMouseDown, OnRightMouseDown);
}

void PijlenKruis::mouseReleaseEvent(QMouseEvent*) {
  const RombKnop k = btn_;
  if (k == RombKnop::Geen || lastKey_ != 0) return;
  btn_ = RombKnop::Geen;
  update();
  if (!Aan(k)) return;
  Vuur(k, OnUpClick, OnLeftClick, OnDownClick, OnRightClick);
  Vuur(k, OnUpMouseUp, OnLeftMouseUp, OnDownMouseUp, OnRightMouseUp);
}

void PijlenKruis::keyPressEvent(QKeyEvent* e) {
  const RombKnop k = KnopVanToets(e->key());
  if (k == RombKnop::Geen) return QWidget::keyPressEvent(e);
  e->accept();
  if (btn_ != RombKnop::Geen || e->isAutoRepeat() || !Aan(k)) return;  // a disabled button swallows its key
  btn_ = k;
  lastKey_ = e->key();
  update();
}

void PijlenKruis::keyReleaseEvent(QKeyEvent* e) {
  const RombKnop k = KnopVanToets(e->key());
  if (k == RombKnop::Geen) return QWidget::keyReleaseEvent(e);
  e->accept();
  if (e->isAutoRepeat() || e->key() != lastKey_ || btn_ != k) return;
  btn_ = RombKnop::Geen;
  lastKey_ = 0;
  update();
  Vuur(k, OnUpClick, OnLeftClick, OnDownClick, OnRightClick);
}

void PijlenKruis::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  if (SignalFocus) update();
}

void PijlenKruis::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  if (SignalFocus) update();
}
