/*
 * Replaces the tooltips of the application by a window that draws its own background. While
 * enabled, an event filter on the application catches each tooltip request, looks up the text with
 * HintOnder, has the window measure it and then show it below the pointer. The window builds its
 * background once per showing, from a screen copy blended with the tint, and paintEvent only draws
 * that image and the text. Both classes share the settings: the window reads them through its
 * reference to the component.
 */
#include "windows/ui/doorzichtigehint.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

QImage DoorzichtigBeeld::Meng(const QImage& scherm, const QColor& kleur, int niveau) {
  // The conversion gives 32 bits per pixel, which the cast of each line to QRgb below relies on;
  // the caller's image is left as it was.
  QImage uit = scherm.convertToFormat(QImage::Format_RGB32);
  const int kr = kleur.red(), kg = kleur.green(), kb = kleur.blue();
  for (int y = 0; y < uit.height(); ++y) {
    auto* rij = reinterpret_cast<QRgb*>(uit.scanLine(y));
    for (int x = 0; x < uit.width(); ++x) {
      const QRgb s = rij[x];
      // The level is the screen's share. At level 30 a tint channel of 255 over a black screen
      // gives 70 * 255 / 100 = 178, the fraction dropped.
      rij[x] = qRgb(((100 - niveau) * kr + niveau * qRed(s)) / 100, ((100 - niveau) * kg + niveau * qGreen(s)) / 100,
                    ((100 - niveau) * kb + niveau * qBlue(s)) / 100);
    }
  }
  return uit;
}

QImage DoorzichtigBeeld::KopieerScherm(const QRect& r) {
  // Only a display that gives the screen's pixels (X11) has something to show through.
  if (QGuiApplication::platformName() != "xcb") return {};
  QScreen* scherm = QGuiApplication::screenAt(r.center());
  if (!scherm) scherm = QGuiApplication::primaryScreen();
  if (!scherm) return {};
  const QRect g = scherm->geometry();
  // The grab counts from the screen's own corner, while the rectangle is global: on a screen that
  // starts at x = 1920, a hint at 2000 is grabbed from 80.
  return scherm->grabWindow(0, r.x() - g.x(), r.y() - g.y(), r.width(), r.height()).toImage();
}

DoorzichtigeHintVenster::DoorzichtigeHintVenster(DoorzichtigeHint& inst)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), inst_(inst) {
  setObjectName("TdcInternalHintEx");
  setAttribute(Qt::WA_ShowWithoutActivating);
}

QRect DoorzichtigeHintVenster::CalcHintRect(int maxBreedte, const QString& tekst) const {
  const QFontMetrics fm(inst_.Font);
  QRect r = fm.boundingRect(QRect(0, 0, maxBreedte, 10000), Qt::TextWordWrap, tekst);
  r.moveTopLeft({0, 0});
  r.setWidth(r.width() + inst_.LeftMargin + inst_.RightMargin);
  r.setHeight(r.height() + inst_.TopMargin + inst_.BottomMargin);
  return r;
}

void DoorzichtigeHintVenster::ActivateHint(QRect r, const QString& tekst) {
  // Hidden before the screen is copied, so that the previous hint does not show up in its own
  // background.
  hide();
  tekst_ = tekst;
  // Room for the text copies, which are drawn up to two pixels apart.
  r.adjust(0, 0, 2, 2);
  // Kept on the desktop.
  const QScreen* scherm = QGuiApplication::screenAt(r.topLeft());
  if (!scherm) scherm = QGuiApplication::primaryScreen();
  if (scherm) {
    const QRect d = scherm->geometry();
    // Left and top are corrected last, so a hint larger than the screen loses its end and not its
    // beginning.
    if (r.bottom() > d.bottom()) r.moveBottom(d.bottom());
    if (r.right() > d.right()) r.moveRight(d.right());
    if (r.left() < d.left()) r.moveLeft(d.left());
    if (r.top() < d.top()) r.moveTop(d.top());
  }
  achtergrond_ = QImage();
  // Without transparency the image stays null, and paintEvent fills with the plain tint.
  if (inst_.Transparent) {
    QImage schermBeeld = DoorzichtigBeeld::KopieerScherm(r);
    if (schermBeeld.isNull()) {
      achtergrond_ = QImage(r.size(), QImage::Format_RGB32);
      achtergrond_.fill(inst_.TranspColor);
    } else {
      achtergrond_ = DoorzichtigBeeld::Meng(schermBeeld, inst_.TranspColor, inst_.Transparency());
    }
  }
  setGeometry(r);
  show();
  raise();
  update();
}

void DoorzichtigeHintVenster::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!achtergrond_.isNull()) p.drawImage(0, 0, achtergrond_);
  else p.fillRect(rect(), inst_.TranspColor);
  p.setFont(inst_.Font);
  const QRect t = rect().adjusted(inst_.LeftMargin - 1, inst_.TopMargin - 1, -(inst_.RightMargin + 1),
                                  -(inst_.BottomMargin + 1));
  // The two shadows go first and the real text last, between them. With a left margin of 5 the
  // shadows start at 4 and 6 and the text at 5, exactly on the margin.
  p.setPen(inst_.ShadowColor);
  p.drawText(t, Qt::TextWordWrap, tekst_);
  p.drawText(t.translated(2, 2), Qt::TextWordWrap, tekst_);
  p.setPen(inst_.FontColor);
  p.drawText(t.translated(1, 1), Qt::TextWordWrap, tekst_);
}

DoorzichtigeHint::DoorzichtigeHint(QWidget* eigenaar) : QObject(eigenaar) {
  if (!eigenaar) throw std::invalid_argument("dcHintEx must be dropped on a form.");
  setObjectName("dcHintEx1");
  TranspColor = QToolTip::palette().color(QPalette::ToolTipBase);
  Font = eigenaar->font();
  venster_ = new DoorzichtigeHintVenster(*this);
}

DoorzichtigeHint::~DoorzichtigeHint() {
  // The filter goes before the window, since eventFilter uses the window. The window has no parent
  // widget, so it is deleted here by hand.
  SetEnabled(false);
  delete venster_;
}

void DoorzichtigeHint::SetTransparency(int procent) {
  if (procent < 0 || procent > 100) throw std::invalid_argument("Invalid transparency percentage value.");
  transparency_ = procent;
}

void DoorzichtigeHint::SetEnabled(bool aan) {
  if (aan == enabled_) return;
  enabled_ = aan;
  if (!qApp) return;
  if (aan) qApp->installEventFilter(this);
  else {
    qApp->removeEventFilter(this);
    if (venster_) venster_->hide();
  }
}

QString DoorzichtigeHint::HintOnder(const QWidget* w, QPoint pos) {
  // As a hint travels: the widget under the pointer first, then its parents up to the window.
  // The viewport of a grid or heading asks for the hint of the cell or section under the
  // pointer (a cell's own hint, a column heading's hint); without one the grid's or heading's
  // own hint holds.
  for (const QWidget* x = w; x; x = x->parentWidget()) {
    // A viewport is recognised from its parent view. At that moment pos is in viewport
    // coordinates, as indexAt and logicalIndexAt expect.
    const auto* lijst = qobject_cast<const QAbstractItemView*>(x->parentWidget());
    if (lijst && lijst->viewport() == x) {
      QString tekst;
      if (const auto* kop = qobject_cast<const QHeaderView*>(lijst)) {
        const int sectie = kop->logicalIndexAt(pos);
        if (sectie >= 0 && kop->model())
          tekst = kop->model()->headerData(sectie, kop->orientation(), Qt::ToolTipRole).toString();
      } else {
        const QModelIndex i = lijst->indexAt(pos);
        if (i.isValid()) tekst = i.data(Qt::ToolTipRole).toString();
      }
      if (!tekst.isEmpty()) return tekst;
    }
    if (!x->toolTip().isEmpty()) return x->toolTip();
    if (x->isWindow()) break;
    // Keeps pos in step with the widget, for a viewport found further up.
    pos = x->mapToParent(pos);
  }
  return {};
}

bool DoorzichtigeHint::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::ToolTip: {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w) break;
      const auto* h = static_cast<QHelpEvent*>(e);
      const QString tekst = HintOnder(w, h->pos());
      if (tekst.isEmpty()) {
        venster_->hide();
        // The request counts as handled even without a text: HintOnder has already searched the
        // parents, and Qt shows no tooltip of its own.
        return true;
      }
      QRect r = venster_->CalcHintRect(400, tekst);
      r.moveTopLeft(h->globalPos() + QPoint(0, 20));
      venster_->ActivateHint(r, tekst);
      return true;
    }
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::WindowDeactivate:
      // Events of the hint window itself do not hide it.
      if (venster_ && venster_->isVisible() && o != venster_) venster_->hide();
      break;
    default:
      break;
  }
  return QObject::eventFilter(o, e);
}
