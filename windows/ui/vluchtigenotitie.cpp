#include "windows/ui/vluchtigenotitie.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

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
    : QWidget(hoofd, Qt::ToolTip | Qt::FramelessWindowHint) {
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

  // Centred on the main window (on the screen without one).
  adjustSize();
  QRect rond;
  if (hoofd) rond = hoofd->frameGeometry();
  else if (const QScreen* s = QGuiApplication::primaryScreen()) rond = s->availableGeometry();
  if (rond.isValid()) move(rond.center() - QPoint(width() / 2, height() / 2));
  MeldOpen(this);
}

VluchtigeNotitie::~VluchtigeNotitie() { MeldGesloten(this); }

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
  TotaleTijd += kNotitieKleurTik;
  if (TotaleTijd == 1000) ZetNotitieKleur(Label1, Qt::red);
  else if (TotaleTijd == 2000) ZetNotitieKleur(Label1, Qt::darkGreen);
  else if (TotaleTijd == 3000) ZetNotitieKleur(Label1, Qt::black);
}
