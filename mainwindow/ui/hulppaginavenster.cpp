#include "mainwindow/ui/hulppaginavenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/localizer.h"
#include "core/model.h"
#include "core/ui/qtekst.h"
#include "core/ui/schalingvenster.h"
#include "core/ui/vensterplaatsing.h"

namespace {

QPointer<HulpPaginaVenster> gHulpPaginaVenster;

QString HpTekst(int n) { return Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, n)); }

// The help window belongs to the modal dialog that runs (else no click reaches it) and
// stays on top when the window it was asked from does.
void KiesOuderEnLaag(HulpPaginaVenster* v) {
  QWidget* modaal = QApplication::activeModalWidget();
  if (modaal == v || (modaal && v->isAncestorOf(modaal))) modaal = nullptr;
  const QWidget* vrager = modaal ? modaal : QApplication::activeWindow();
  const bool bovenop = vrager && vrager != v && (vrager->windowFlags() & Qt::WindowStaysOnTopHint);
  QWidget* ouder = modaal ? modaal : v->parentWidget();
  if (ouder != v->parentWidget() || bovenop != bool(v->windowFlags() & Qt::WindowStaysOnTopHint)) {
    Qt::WindowFlags vlaggen = Qt::Window;
    if (bovenop) vlaggen |= Qt::WindowStaysOnTopHint;
    const bool zichtbaar = v->isVisible();
    v->setParent(ouder, vlaggen);  // hides the window
    if (zichtbaar) v->show();
  }
}

}  // namespace

HulpPaginaVenster::HulpPaginaVenster() : QWidget(nullptr, Qt::Window) {
  setObjectName("HulpPaginaVenster");
  setAttribute(Qt::WA_DeleteOnClose);
  const QString hulp = HpTekst(363).remove('&');
  setWindowTitle(hulp);

  InhoudKnop = new QPushButton(HpTekst(9121), this);
  InhoudKnop->setObjectName("InhoudKnop");
  TerugKnop = new QPushButton(HpTekst(9122), this);
  TerugKnop->setObjectName("TerugKnop");
  VooruitKnop = new QPushButton(HpTekst(9123), this);
  VooruitKnop->setObjectName("VooruitKnop");
  for (QPushButton* k : {InhoudKnop, TerugKnop, VooruitKnop}) k->setAutoDefault(false);
  TerugKnop->setEnabled(false);
  VooruitKnop->setEnabled(false);
  Browser = new QTextBrowser(this);
  Browser->setObjectName("Browser");
  // The pages are local; a link to the web goes to the desktop's browser.
  Browser->setOpenExternalLinks(true);

  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(InhoudKnop);
  knoppen->addWidget(TerugKnop);
  knoppen->addWidget(VooruitKnop);
  knoppen->addStretch(1);
  auto* kolom = new QVBoxLayout(this);
  kolom->addLayout(knoppen);
  kolom->addWidget(Browser, 1);

  connect(InhoudKnop, &QPushButton::clicked, this,
          [this] { Browser->setSource(Browser->source().resolved(QUrl("index.htm"))); });
  connect(TerugKnop, &QPushButton::clicked, Browser, &QTextBrowser::backward);
  connect(VooruitKnop, &QPushButton::clicked, Browser, &QTextBrowser::forward);
  connect(Browser, &QTextBrowser::backwardAvailable, TerugKnop, &QWidget::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, VooruitKnop, &QWidget::setEnabled);
  connect(Browser, &QTextBrowser::sourceChanged, this, [this] { ZetTitel(); });

  // A reading size, no larger than the screen leaves; the place where the user left it.
  const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
  resize(std::min(640, scherm.width() - 40), std::min(560, scherm.height() - 80));
  HerstelVensterPositie(this, "HulpPaginaVenster");
}

void HulpPaginaVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "HulpPaginaVenster");
  QWidget::closeEvent(e);
}

HulpPaginaVenster* HulpPaginaVenster::Instantie() { return gHulpPaginaVenster.data(); }

bool HulpPaginaVenster::Toon(const std::string& pad) {
  const QFileInfo bestand(Q(pad));
  if (!bestand.isFile() || !bestand.isReadable()) return false;
  if (!gHulpPaginaVenster) gHulpPaginaVenster = new HulpPaginaVenster;
  HulpPaginaVenster* v = gHulpPaginaVenster;
  KiesOuderEnLaag(v);
  v->Browser->setSource(QUrl::fromLocalFile(bestand.absoluteFilePath()));
  v->ZetTitel();
  if (v->isVisible()) {
    v->showNormal();
    v->raise();
    v->activateWindow();
  } else {
    ToonOpScherm(v);
  }
  return true;
}

void HulpPaginaVenster::ZetTitel() {
  const QString hulp = HpTekst(363).remove('&');
  const QString titel = Browser->documentTitle();
  setWindowTitle(titel.isEmpty() ? hulp : titel + " - " + hulp);
}
