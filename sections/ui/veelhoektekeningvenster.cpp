/*
 * Paints the calculator's section: the outline and holes first, the result of the last calculation
 * on top. Each paint reads the calculator's outline, holes and result afresh, and nothing is kept
 * between paints. One scale and origin, worked out from the outline alone, place all parts, so
 * that they line up.
 */
#include "sections/ui/veelhoektekeningvenster.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/model.h"
#include "sections/ui/veelhoekdoorsnedevenster.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

VeelhoekTekeningVenster::VeelhoekTekeningVenster(VeelhoekDoorsnedeVenster* calculator)
    : QWidget(calculator, Qt::Tool), calculator_(calculator) {
  MeldOpen(this);
  setObjectName("TDoorsnedeGrafisch");
  // Closing destroys the window; its destructor then calls MeldGesloten, the counterpart of
  // MeldOpen above.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, 9884)));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

VeelhoekTekeningVenster::~VeelhoekTekeningVenster() { MeldGesloten(this); }

void VeelhoekTekeningVenster::paintEvent(QPaintEvent*) {
  const Veelhoek& o = calculator_->Omtrek;
  if (o.size() < 2) return;
  // 1. The scale that fits the outline into the window with a margin; y upwards.
  double x0 = o[0].x, x1 = o[0].x, y0 = o[0].y, y1 = o[0].y;
  for (const VeelhoekPunt& q : o) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  const double rand = 30;
  // A purely horizontal or vertical outline has one extent of 0; the floor keeps the division
  // below finite.
  const double breedte = std::max(x1 - x0, 1e-12), hoogte = std::max(y1 - y0, 1e-12);
  // The smaller ratio makes both directions fit: an outline of 200 by 100 in a window of 420 by
  // 420 gives min(1.8, 3.6) = 1.8, then ox = 30 and oy = 300.
  const double schaal = std::min((width() - 2 * rand) / breedte, (height() - 2 * rand) / hoogte);
  // Reached when a window side is 60 pixels or less, as the margins then leave no room.
  if (!(schaal > 0)) return;
  const double ox = (width() - breedte * schaal) / 2, oy = (height() + hoogte * schaal) / 2;
  auto punt = [&](double x, double y) { return QPointF(ox + (x - x0) * schaal, oy - (y - y0) * schaal); };
  auto pad = [&](const Veelhoek& v) {
    QPainterPath p;
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i == 0) p.moveTo(punt(v[i].x, v[i].y));
      else p.lineTo(punt(v[i].x, v[i].y));
    }
    p.closeSubpath();
    return p;
  };
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  // 2. The section: the outline filled, the holes cut out.
  QPainterPath doorsnede = pad(o);
  for (const Veelhoek& gat : calculator_->Gaten)
    if (gat.size() >= 3) doorsnede = doorsnede.subtracted(pad(gat));
  g.setPen(QPen(Qt::black, 1.5));
  g.setBrush(QColor(200, 220, 255));
  g.drawPath(doorsnede);
  // 3. The centroid and the principal axes of the last calculation.
  const VeelhoekUitkomst& u = calculator_->Uitkomst();
  if (!(u.Oppervlak > 0)) return;
  const QPointF z = punt(u.xZwaartepunt, u.yZwaartepunt);
  const double a = u.Hoek * std::numbers::pi / 180, l = std::max(width(), height());
  g.setPen(QPen(Qt::red, 1, Qt::DashDotLine));
  // Window y runs downwards, hence the negated sine: at Hoek = 90 the offset is (0, -l), straight
  // up.
  g.drawLine(z - QPointF(l * std::cos(a), -l * std::sin(a)), z + QPointF(l * std::cos(a), -l * std::sin(a)));
  g.setPen(QPen(Qt::blue, 1, Qt::DashDotLine));
  g.drawLine(z - QPointF(-l * std::sin(a), -l * std::cos(a)), z + QPointF(-l * std::sin(a), -l * std::cos(a)));
  g.setPen(Qt::red);
  g.drawText(z + QPointF(l * 0.3 * std::cos(a), -l * 0.3 * std::sin(a)) + QPointF(4, -4), "1");
  g.setPen(Qt::blue);
  g.drawText(z + QPointF(-l * 0.3 * std::sin(a), -l * 0.3 * std::cos(a)) + QPointF(4, -4), "2");
  g.setPen(Qt::black);
  g.setBrush(Qt::black);
  g.drawEllipse(z, 3, 3);
}
