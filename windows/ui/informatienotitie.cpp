/*
 * Shows one small window with a progress text while other work keeps the program busy. Open closes
 * the notice that is there, builds a new one, places it and forces it to paint; ZetRegel and Sluit
 * then find it through Huidig, so callers need to keep no pointer. The constructor registers the
 * window with MeldOpen, and both closing and destruction take it off again.
 */
#include "windows/ui/informatienotitie.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

InformatieNotitie::InformatieNotitie(QWidget* eigenaar)
    : QWidget(eigenaar, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint) {
  setObjectName("TForm46");
  // The notice frees itself once closed, so a pointer returned by Open must not be used after
  // Sluit or a later Open.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  const int taal = instellingen().TaalOffset;
  Label2 = new QLabel(Q(TResourceLocalizer::Tekst(taal, 1281)), this);
  Label2->setObjectName("Label2");
  Label2->setAlignment(Qt::AlignCenter);
  Label1 = new QLabel(Q(TResourceLocalizer::Tekst(taal, 1282)), this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  // A label normally leaves its background unpainted; without this the yellow set below would not
  // show.
  Label1->setAutoFillBackground(true);
  Label1->setMinimumWidth(320);
  QPalette p = Label1->palette();
  p.setColor(QPalette::Window, Qt::yellow);
  p.setColor(QPalette::WindowText, Qt::black);
  Label1->setPalette(p);
  QFont f = Label1->font();
  f.setBold(true);
  Label1->setFont(f);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Label2);
  lay->addWidget(Label1);
  setWindowTitle(Q(TResourceLocalizer::Tekst(taal, 1280)));
  MeldOpen(this);
}

InformatieNotitie::~InformatieNotitie() { MeldGesloten(this); }

void InformatieNotitie::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form46");
  // Reported here as well as in the destructor, because deletion on close happens later than the
  // close itself.
  MeldGesloten(this);
  QWidget::closeEvent(e);
}

InformatieNotitie* InformatieNotitie::Open(QWidget* eigenaar, const std::string& tekst) {
  Sluit();
  auto* n = new InformatieNotitie(eigenaar);
  if (!tekst.empty()) n->Label1->setText(Q(tekst));
  n->adjustSize();
  HerstelVensterPositie(n, "Form46");
  ToonOpScherm(n);
  // Painted at once: the work that follows keeps the event loop busy, and a window that
  // has not been exposed yet paints nothing until it returns.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  n->repaint();
  return n;
}

InformatieNotitie* InformatieNotitie::Huidig() { return OpenVenster<InformatieNotitie>(); }

void InformatieNotitie::Sluit() {
  if (InformatieNotitie* n = Huidig()) n->close();
}

void InformatieNotitie::ZetRegel(const std::string& tekst) {
  if (InformatieNotitie* n = Huidig()) {
    n->Label1->setText(Q(tekst));
    // repaint draws immediately, where update would wait for an event loop that the running work
    // holds up.
    n->Label1->repaint();
  }
}
