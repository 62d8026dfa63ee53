/*
 * Shows a short-lived warning strip near the top right of the primary screen and removes it again
 * without any action by the user. The window registers itself when built and deregisters when
 * destroyed, and Toon and Sluit find it through that registration instead of a stored pointer. One
 * timer ends the note, the other drives its blinking.
 */
#include "plot2d/ui/snapnotitie.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

SnapNotitie* SnapNotitie::Toon(bool meetlint) {
  // An open note is returned as it stands: its text does not switch to the other tool and its
  // closing time is not extended.
  if (auto* open = OpenVenster<SnapNotitie>()) return open;
  auto* n = new SnapNotitie(meetlint);
  n->show();
  return n;
}

void SnapNotitie::Sluit() {
  if (auto* open = OpenVenster<SnapNotitie>()) open->close();
}

SnapNotitie::SnapNotitie(bool meetlint)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("TSnapWaarschuwing");
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  MeldOpen(this);
  const int taal = instellingen().TaalOffset;
  beginKleur_ = QColor(255, 200, 0);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, beginKleur_);
  setPalette(p);
  QFont f("Times New Roman");
  f.setBold(true);
  f.setPixelSize(15);
  Label1 = new QLabel(Q(TResourceLocalizer::Tekst(taal, 366)), this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(Q(TResourceLocalizer::Tekst(taal, meetlint ? 4234 : 367)), this);
  Label2->setObjectName("Label2");
  for (QLabel* l : {Label1, Label2}) {
    l->setFont(f);
    l->setStyleSheet("color: red");
    l->setAlignment(Qt::AlignCenter);
  }
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(6, 4, 6, 4);
  lay->setSpacing(2);
  lay->addWidget(Label1);
  lay->addWidget(Label2);
  // The note is at least 336 by 50 pixels and grows when a translated text needs more. The placing
  // below uses this final width.
  resize(sizeHint().expandedTo(QSize(336, 50)));
  // Near the top right of the screen: a tenth of its height down, 25 pixels from its right.
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    // On an available area of 1920 by 1080 at the origin, a note 336 wide lands at x = 1920 - 336
    // - 25 = 1559 and y = 108.
    const QRect g = s->availableGeometry();
    move(g.left() + g.width() - width() - 25, g.top() + static_cast<int>(std::lround(0.1 * g.height())));
  }
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setSingleShot(true);
  Timer1->setInterval(4000);
  connect(Timer1, &QTimer::timeout, this, &QWidget::close);
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(500);
  connect(Timer2, &QTimer::timeout, this, &SnapNotitie::Knipper);
  Timer1->start();
  Timer2->start();
}

SnapNotitie::~SnapNotitie() { MeldGesloten(this); }

void SnapNotitie::Knipper() {
  // The phase starts true while the note already has its own colour, so the first tick repaints
  // that same colour. The first visible change comes at the second tick, about one second after
  // showing.
  Switch = !Switch;
  QPalette p = palette();
  p.setColor(QPalette::Window, Switch ? QGuiApplication::palette().color(QPalette::WindowText) : beginKleur_);
  setPalette(p);
}
