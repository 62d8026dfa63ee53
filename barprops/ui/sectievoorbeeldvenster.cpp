/*
 * Draws a schematic section outline chosen by family, or leaves a text label standing when there
 * is no family to draw. ToonBestand turns a path into a family and hands it to ToonFamilie, which
 * stores it in vorm_ and asks for a repaint; paintEvent then reads vorm_ and nothing else about
 * the section. The picture therefore shows the kind of section, not its real proportions.
 */
#include "barprops/ui/sectievoorbeeldvenster.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"

namespace {
std::string VoorbeeldT(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

SectieVoorbeeldVenster::SectieVoorbeeldVenster(QWidget* eigenaar) : QWidget(eigenaar, Qt::Tool) {
  setObjectName("TFormBitmapProfielen");
  setWindowTitle(Q(VoorbeeldT(4936)));
  auto* v = new QVBoxLayout(this);
  Panel1 = new QLabel(Q(VoorbeeldT(16)), this);
  Panel1->setObjectName("Panel1");
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setStyleSheet("font-weight: bold;");
  Panel1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  v->addWidget(Panel1);
  Label1 = new QLabel(Q(VoorbeeldT(937)), this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  v->addWidget(Label1, 1);
  v->addStretch(1);
  // The width is 15% of the available screen width, but at least 180: a width of 1920 gives 288.
  // Without a screen it is 200. The height adds the caption's, so the part below it starts about
  // square.
  const QScreen* scherm = QGuiApplication::primaryScreen();
  const int breedte = scherm ? qMax(180, qRound(0.15 * scherm->availableGeometry().width())) : 200;
  resize(breedte, breedte + Panel1->sizeHint().height());
}

void SectieVoorbeeldVenster::ToonBestand(const std::string& pad) {
  ToonFamilie(pad.empty() ? std::nullopt : VoorbeeldFamilie(pad));
}

void SectieVoorbeeldVenster::ToonFamilie(std::optional<SectieVorm> vorm) {
  // Geen is turned into empty here, so that the label and paintEvent need only one test for "no
  // picture".
  if (vorm == SectieVorm::Geen) vorm.reset();
  vorm_ = vorm;
  Label1->setVisible(!vorm_);
  update();
}

void SectieVoorbeeldVenster::ToonNaast(const QWidget* venster) {
  const QScreen* scherm = venster && venster->screen() ? venster->screen() : QGuiApplication::primaryScreen();
  const QRect g = scherm ? scherm->availableGeometry() : QRect(0, 0, 1024, 768);
  move(g.left() + 10, g.top() + 60);
  show();
}

void SectieVoorbeeldVenster::paintEvent(QPaintEvent*) {
  if (!vorm_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int top = Panel1->isVisible() ? Panel1->geometry().bottom() + 8 : 0;
  const QRectF vak = QRectF(0, top, width(), height() - top).adjusted(20, 10, -20, -20);
  const double z = qMin(vak.width(), vak.height());
  const QRectF r(vak.center().x() - z / 2, vak.center().y() - z / 2, z, z);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(150, 170, 200));
  QPainterPath pad;
  const double t = z * 0.08, tw = z * 0.06;
  switch (*vorm_) {
    case SectieVorm::IofH: {
      const double b = z * 0.7, x0 = r.center().x() - b / 2;
      pad.addRect(x0, r.top(), b, t);
      pad.addRect(x0, r.bottom() - t, b, t);
      // The web runs between the flanges without overlapping them: under the odd-even fill an
      // overlap would be left open.
      pad.addRect(r.center().x() - tw / 2, r.top() + t, tw, z - 2 * t);
      break;
    }
    case SectieVorm::UVormig: {
      const double b = z * 0.45, x0 = r.center().x() - b / 2;
      pad.addRect(x0, r.top(), b, t);
      pad.addRect(x0, r.bottom() - t, b, t);
      pad.addRect(x0, r.top() + t, tw, z - 2 * t);
      break;
    }
    case SectieVorm::RechthoekigHol: {
      const QRectF buiten = r.adjusted(z * 0.15, 0, -z * 0.15, 0);
      pad.addRoundedRect(buiten, t * 1.5, t * 1.5);
      // The inner radius is the outer one less t, which keeps the wall equally thick round the
      // corners.
      pad.addRoundedRect(buiten.adjusted(t, t, -t, -t), t * 0.5, t * 0.5);
      break;
    }
    case SectieVorm::CirkelvormigHol:
      pad.addEllipse(r);
      pad.addEllipse(r.adjusted(t, t, -t, -t));
      break;
    case SectieVorm::Geen: break;
  }
  // With odd-even filling the inner contour of a hollow section becomes a hole.
  pad.setFillRule(Qt::OddEvenFill);
  p.drawPath(pad);
}
