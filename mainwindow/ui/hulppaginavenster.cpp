#include "mainwindow/ui/hulppaginavenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

QString HpTekst(int n) { return Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, n)); }

// Gives the help window its parent and keeps its place and visibility (setParent hides it).
void ZetOuder(HulpPaginaVenster* v, QWidget* ouder, bool bovenop) {
  if (ouder == v->parentWidget() && bovenop == bool(v->windowFlags() & Qt::WindowStaysOnTopHint)) return;
  Qt::WindowFlags vlaggen = Qt::Window;
  if (bovenop) vlaggen |= Qt::WindowStaysOnTopHint;
  const bool zichtbaar = v->isVisible();
  const QRect plaats = v->geometry();
  v->setParent(ouder, vlaggen);
  if (zichtbaar) {
    v->setGeometry(plaats);
    v->show();
  }
}

// While a modal dialog runs the help window belongs to it, on top (else no click reaches
// it); it becomes a window of its own again when the dialog goes (HulpPaginaVenster's event
// filter). Otherwise it stays on top when the window it was asked from does.
void KiesOuderEnLaag(HulpPaginaVenster* v) {
  QWidget* modaal = QApplication::activeModalWidget();
  if (modaal == v || (modaal && v->isAncestorOf(modaal))) modaal = nullptr;
  if (modaal) {
    if (v->parentWidget() != modaal) modaal->installEventFilter(v);
    ZetOuder(v, modaal, true);
    return;
  }
  const QWidget* vrager = QApplication::activeWindow();
  const bool bovenop = vrager && vrager != v && (vrager->windowFlags() & Qt::WindowStaysOnTopHint);
  ZetOuder(v, v->parentWidget(), bovenop);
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

bool HulpPaginaVenster::eventFilter(QObject* o, QEvent* e) {
  // The modal dialog that the window belonged to goes: the window stays, on its own.
  if (o == parentWidget() && (e->type() == QEvent::Hide || e->type() == QEvent::Close)) {
    o->removeEventFilter(this);
    ZetOuder(this, nullptr, false);
  }
  return QWidget::eventFilter(o, e);
}

HulpPaginaVenster::~HulpPaginaVenster() { MeldGesloten(this); }

HulpPaginaVenster* HulpPaginaVenster::Instantie() { return OpenVenster<HulpPaginaVenster>(); }

bool HulpPaginaVenster::Toon(const std::string& adres) {
  std::string pad = adres, sectie;
  if (const auto hekje = pad.find('#'); hekje != std::string::npos) {
    sectie = pad.substr(hekje + 1);
    pad.erase(hekje);
  }
  const QFileInfo bestand(Q(pad));
  if (!bestand.isFile() || !bestand.isReadable()) return false;
  HulpPaginaVenster* v = OpenVenster<HulpPaginaVenster>();
  if (!v) {
    v = new HulpPaginaVenster;
    MeldOpen(v);
  }
  // The window that asked, which the help window opens beside rather than over.
  QWidget* vrager = QApplication::activeModalWidget();
  if (!vrager) vrager = QApplication::activeWindow();
  KiesOuderEnLaag(v);
  QUrl url = QUrl::fromLocalFile(bestand.absoluteFilePath());
  if (!sectie.empty()) url.setFragment(Q(sectie));
  v->Browser->setSource(url);
  if (!sectie.empty()) v->NaarSectie(Q(sectie));
  v->ZetTitel();
  if (v->isVisible()) {
    v->showNormal();
    v->raise();
    v->activateWindow();
  } else {
    ToonOpScherm(v);
    if (vrager && vrager != v) ZetNaast(v, vrager);
  }
  return true;
}

void HulpPaginaVenster::NaarSectie(const QString& anker) {
  // Room below the last section: without it the view stops at the end of the page, and a
  // short section near the end shows below the ones before it, as if they were asked for.
  QTextDocument* pagina = Browser->document();
  QTextFrameFormat vorm = pagina->rootFrame()->frameFormat();
  vorm.setBottomMargin(std::max({Browser->viewport()->height(), height(), 1}));
  pagina->rootFrame()->setFrameFormat(vorm);
  Browser->scrollToAnchor(anker);  // at once when shown, else as it shows
}

void HulpPaginaVenster::ZetTitel() {
  const QString hulp = HpTekst(363).remove('&');
  const QString titel = Browser->documentTitle();
  setWindowTitle(titel.isEmpty() ? hulp : titel + " - " + hulp);
}
