/*
 * Shows a short-lived notice that places, fades, recolours and closes itself through three timers
 * started in its constructor. Plaats gathers the frames of the other visible windows and lets
 * Plek, which works on rectangles alone, choose the position. While the notice exists, an
 * application-wide event filter queues a new Plaats when another window is shown or moves.
 * MeldOpen in the constructor is paired with MeldGesloten in the destructor.
 */
#include "windows/ui/vluchtigenotitie.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"

namespace {

constexpr int kNotitieFadeTik = 16;         // ms per opacity step over a four-second notice
constexpr int kNotitieKleurTik = 500;       // ms per colour tick
constexpr int kNotitieStandaardDuur = 4000;

void ZetNotitieKleur(QLabel* label, Qt::GlobalColor kleur) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, kleur);
  label->setPalette(p);
}

}  // namespace

VluchtigeNotitie::VluchtigeNotitie(const std::string& tekst, int milliseconden, QWidget* hoofd)
    : QWidget(hoofd, Qt::ToolTip | Qt::FramelessWindowHint), hoofd_(hoofd) {
  setObjectName("TVluchtigeInformatie");
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(255, 152, 0));
  setPalette(p);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() * 1.2);
  f.setBold(true);
  for (QLabel* l : {Label1, Label2}) {
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    ZetNotitieKleur(l, Qt::black);
  }
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(24, 16, 24, 16);
  lay->addWidget(Label1);
  lay->addWidget(Label2);

  // The main line and, below it, the rest of the text.
  const QString t = Q(tekst);
  const qsizetype regel = t.indexOf('\n');
  Label1->setText(regel < 0 ? t : t.left(regel));
  Label2->setText(regel < 0 ? QString() : t.mid(regel + 1));
  // A text that ends at its first newline leaves Label2 empty; hidden, it takes no room in the
  // layout.
  Label2->setVisible(regel >= 0 && !Label2->text().isEmpty());

  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  BlendValue = 255;
  TotaleTijd = 0;
  setWindowOpacity(1.0);

  const int duur = milliseconden > 0 ? milliseconden : kNotitieStandaardDuur;
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setSingleShot(true);
  Timer1->setInterval(duur);
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  // Multiplying first keeps the proportion in integers: 8000 ms gives 32 ms per step. Below 250 ms
  // the division yields 0, which would fire on every pass of the event loop, hence the minimum of
  // 1.
  Timer2->setInterval(std::max(1, kNotitieFadeTik * duur / kNotitieStandaardDuur));
  Timer3 = new QTimer(this);
  Timer3->setObjectName("Timer3");
  Timer3->setInterval(kNotitieKleurTik);
  connect(Timer1, &QTimer::timeout, this, &QWidget::close);
  connect(Timer2, &QTimer::timeout, this, &VluchtigeNotitie::Timer2Timer);
  connect(Timer3, &QTimer::timeout, this, &VluchtigeNotitie::Timer3Timer);
  Timer1->start();
  Timer2->start();
  Timer3->start();

  // Across the main window (the screen without one), clear of the other windows; again
  // whenever a window is shown or moved while the notice is up.
  adjustSize();
  // Needs the size that adjustSize has just set, since Plek centres and tests with it.
  Plaats();
  qApp->installEventFilter(this);
  MeldOpen(this);
}

VluchtigeNotitie::~VluchtigeNotitie() { MeldGesloten(this); }

QPoint VluchtigeNotitie::Plek(QSize maat, const QRect& rond, const std::vector<QRect>& vensters) {
  constexpr int kAfstand = 8;  // [px] between the notice and a window it keeps clear of
  const int x = rond.center().x() - maat.width() / 2;
  const int midden = rond.center().y() - maat.height() / 2;
  // QRect::bottom() is the last row inside the rectangle, so a notice ending exactly on the last
  // row of `rond` still fits.
  auto vrij = [&](int y) {
    const QRect r(QPoint(x, y), maat);
    if (y < rond.top() || r.bottom() > rond.bottom()) return false;
    return std::none_of(vensters.begin(), vensters.end(), [&](const QRect& v) { return v.intersects(r); });
  };
  // Example: `rond` 800x600 at (0,0) and a notice of 300x80 give x 249 and middle 259. A window
  // over rows 250 to 349 blocks that and offers 162 above and 358 below; 162 wins, 97 away against
  // 99. On a tie the earlier candidate stays.
  std::vector<int> hoogten = {midden};
  for (const QRect& v : vensters) {
    hoogten.push_back(v.top() - kAfstand - maat.height());
    hoogten.push_back(v.bottom() + 1 + kAfstand);
  }
  std::optional<int> beste;
  for (int y : hoogten)
    if (vrij(y) && (!beste || std::abs(y - midden) < std::abs(*beste - midden))) beste = y;
  return {x, beste.value_or(rond.top())};
}

void VluchtigeNotitie::Plaats() {
  // Cleared before the early return, so that a later event can queue a placement again.
  plaatsVraag_ = false;
  QRect rond;
  if (hoofd_) rond = hoofd_->frameGeometry();
  else if (const QScreen* s = QGuiApplication::primaryScreen()) rond = s->availableGeometry();
  if (!rond.isValid()) return;
  std::vector<QRect> vensters;
  const QWidget* hoofdVenster = hoofd_ ? hoofd_->window() : nullptr;
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    // The main window lies under the notice by design; counted as an obstacle, it would block the
    // heights within its own frame.
    if (w == this || w == hoofdVenster || !w->isVisible()) continue;
    const Qt::WindowType soort = w->windowType();
    if (soort == Qt::ToolTip || soort == Qt::Popup || soort == Qt::Desktop) continue;
    vensters.push_back(w->frameGeometry());
  }
  move(Plek(size(), rond, vensters));
}

bool VluchtigeNotitie::eventFilter(QObject* o, QEvent* e) {
  // Leaving out `this` matters: the move in Plaats sends the notice a Move event, which would
  // otherwise queue Plaats again.
  if ((e->type() == QEvent::Show || e->type() == QEvent::Move) && o != this && o->isWidgetType() &&
      static_cast<QWidget*>(o)->isWindow() && !plaatsVraag_) {
    // Once the window that was shown or moved has its place (a dialog centres itself as it
    // shows).
    plaatsVraag_ = true;
    // Queued calls are dropped when their receiver is destroyed, so a notice that closes first is
    // not touched.
    QMetaObject::invokeMethod(this, &VluchtigeNotitie::Plaats, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(o, e);
}

// WA_DeleteOnClose requires a heap object; the returned pointer is valid only until the notice
// closes.
VluchtigeNotitie* VluchtigeNotitie::Toon(const std::string& tekst, int milliseconden, QWidget* hoofd) {
  auto* n = new VluchtigeNotitie(tekst, milliseconden, hoofd);
  n->show();
  return n;
}

void VluchtigeNotitie::Timer2Timer() {
  if (BlendValue > 0) --BlendValue;
  if (BlendValue > 0) setWindowOpacity(BlendValue / 255.0);
}

void VluchtigeNotitie::Timer3Timer() {
  // Counts nominal ticks, not clock time, so the equality tests below hit exactly. These moments
  // do not scale with the duration: a notice of 800 ms never turns red.
  TotaleTijd += kNotitieKleurTik;
  if (TotaleTijd == 1000) ZetNotitieKleur(Label1, Qt::red);
  else if (TotaleTijd == 2000) ZetNotitieKleur(Label1, Qt::darkGreen);
  else if (TotaleTijd == 3000) ZetNotitieKleur(Label1, Qt::black);
}
