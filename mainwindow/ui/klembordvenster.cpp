/*
 * Mirrors the system clipboard in a window that shows either a picture, a text or a message.
 * ToonInhoud does all the display work and starts from a blank state on each call; the
 * constructor, the clipboard's change signal and Open on an existing window all run it.
 */
#include "mainwindow/ui/klembordvenster.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
QString TKlembord(int positie) { return Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, positie)); }
}  // namespace

KlembordVenster::KlembordVenster(QWidget* parent) : QWidget(parent) {
  setObjectName("TKlembordViewer");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  // Made without a parent, because setWidget hands the label to the scroll area, which then owns
  // it.
  Image1 = new QLabel;
  Image1->setObjectName("Image1");
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setWidget(Image1);
  ScrollBox1->setWidgetResizable(false);
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  auto* l = new QVBoxLayout(this);
  l->addWidget(Label1);
  l->addWidget(Memo1, 1);
  l->addWidget(ScrollBox1, 1);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(BitBtn1);
  l->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { SluitVenster(this); });
  // With this window as receiver, Qt drops the connection when the window is destroyed.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &KlembordVenster::ToonInhoud);

  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  setWindowTitle(TKlembord(34));
  BitBtn1->setText(TKlembord(364));
  // The signal reports changes only, so what is already on the clipboard needs this first call.
  ToonInhoud();
}

KlembordVenster::~KlembordVenster() { MeldGesloten(this); }

QSize KlembordVenster::sizeHint() const { return {520, 380}; }

void KlembordVenster::ToonInhoud() {
  const QMimeData* inhoud = QGuiApplication::clipboard()->mimeData();
  // Both views are hidden first, so that each path below shows at most one of them.
  Memo1->hide();
  ScrollBox1->hide();
  Image1->clear();
  Memo1->clear();
  // A picture goes before a text: content that offers both is shown as a picture. One that cannot
  // be read as an image falls through to the text.
  if (inhoud && inhoud->hasImage()) {
    const QImage beeld = qvariant_cast<QImage>(inhoud->imageData());
    if (!beeld.isNull()) {
      Label1->setText(QStringLiteral("%1 × %2").arg(beeld.width()).arg(beeld.height()));
      Image1->setPixmap(QPixmap::fromImage(beeld));
      // The scroll area does not resize its widget, so the label must take the picture's size
      // itself; an 800 × 600 picture then scrolls in a smaller window.
      Image1->resize(beeld.size());
      ScrollBox1->show();
      return;
    }
  }
  if (inhoud && inhoud->hasText()) {
    Label1->clear();
    Memo1->setPlainText(inhoud->text());
    Memo1->show();
    return;
  }
  // 9460 "The clipboard is empty"; 9461 "The clipboard holds neither a text nor a picture".
  Label1->setText(TKlembord(!inhoud || inhoud->formats().isEmpty() ? 9460 : 9461));
}

KlembordVenster* KlembordVenster::Open(QMdiArea* werkblad) {
  if (auto* open = OpenVenster<KlembordVenster>()) {
    open->ToonInhoud();
    // Inside the workspace the parent is the subwindow frame, and that is what must be restored
    // and activated; a window of its own is raised directly.
    if (auto* kader = qobject_cast<QMdiSubWindow*>(open->parentWidget())) {
      kader->showNormal();
      kader->mdiArea()->setActiveSubWindow(kader);
    } else {
      open->raise();
      open->activateWindow();
    }
    return open;
  }
  auto* v = new KlembordVenster();
  if (werkblad) ToonInWerkblad(werkblad, v);
  else ToonOpScherm(v);
  return v;
}
