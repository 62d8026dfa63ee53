#include "calculation/ui/voortgangsvenster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"


namespace {
QString TVg(int n) { return Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, n)); }
}  // namespace

VoortgangsVenster* VoortgangsVenster::Open(QWidget* ouder, std::function<void()> bijAfbreken) {
  Sluit();
  auto* w = new VoortgangsVenster(ouder ? ouder->window() : nullptr);
  w->bijAfbreken_ = std::move(bijAfbreken);
  // While the road runs its progress lines let events through; only this window's button
  // may act on them, so no input window opens on a model in the middle of a calculation.
  w->setWindowModality(Qt::ApplicationModal);
  ToonOpScherm(w);
  // Painted at once; the road's progress lines keep it painted while it runs. No events
  // are processed here: the road has not been marked as running yet.
  w->repaint();
  return w;
}

void VoortgangsVenster::Sluit() {
  if (auto* open = OpenVenster<VoortgangsVenster>()) SluitVenster(open);
  MeldGesloten(OpenVenster<VoortgangsVenster>());
}

VoortgangsVenster::VoortgangsVenster(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName("TForm42");
  setAttribute(Qt::WA_DeleteOnClose);
  setCursor(Qt::WaitCursor);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setStyleSheet("QPlainTextEdit { background: aqua; }");
  LabelEffect1 = new QLabel(this);
  LabelEffect1->setObjectName("LabelEffect1");
  LabelEffect1->setStyleSheet("color: maroon;");
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setCursor(Qt::PointingHandCursor);
  connect(BitBtn1, &QPushButton::clicked, this, &VoortgangsVenster::AfbrekenClick);

  auto* kop = new QHBoxLayout;
  kop->addWidget(Label1);
  kop->addWidget(Label2);
  kop->addWidget(Label3);
  kop->addStretch();
  auto* knop = new QHBoxLayout;
  knop->addStretch();
  knop->addWidget(BitBtn1);
  knop->addStretch();
  auto* hoofd = new QVBoxLayout(this);
  hoofd->addLayout(kop);
  hoofd->addWidget(Memo1, 1);
  hoofd->addWidget(LabelEffect1);
  hoofd->addLayout(knop);

  // FormCreate.
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  setWindowTitle(TVg(2948));
  setToolTip(TVg(2949));
  Label1->setText(TVg(2950));
  Label2->setText(TVg(2951));
  Label2->hide();
  Label3->hide();
  LabelEffect1->setText(TVg(4836));
  LabelEffect1->hide();
  BitBtn1->setText(TVg(364));
  MeldOpen(this);
}

VoortgangsVenster::~VoortgangsVenster() {
  MeldGesloten(this);
}

void VoortgangsVenster::VoegRegelToe(const std::string& regel) {
  Memo1->appendPlainText(Q(regel));
  Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

void VoortgangsVenster::ZetRekenBezig(bool bezig) {
  rekenBezig_ = bezig;
  BitBtn1->setText(bezig ? TVg(2491) : TVg(364));
  BitBtn1->setEnabled(true);
  if (!bezig) LabelEffect1->hide();
}

void VoortgangsVenster::ToonAfloop(BerekeningsAfloop afloop) {
  ZetRekenBezig(false);
  // The lines stay to be read beside the report and the other windows: the window no longer
  // holds the program. Qt takes a new modality only while the window is hidden; it comes
  // back where it was.
  unsetCursor();
  if (windowModality() != Qt::NonModal) {
    const bool zichtbaar = isVisible();
    const QPoint plek = pos();
    hide();
    setWindowModality(Qt::NonModal);
    if (zichtbaar) {
      move(plek);
      show();
    }
  }
  if (afloop != BerekeningsAfloop::Afgebroken && afloop != BerekeningsAfloop::Mislukt) return;
  VoegRegelToe(" ");
  VoegRegelToe(TResourceLocalizer::Tekst(instellingen().TaalOffset,
                                         afloop == BerekeningsAfloop::Afgebroken ? 2495 : 9005));
}

void VoortgangsVenster::ToonGeduldRegel() {
  LabelEffect1->show();
  repaint();
}

void VoortgangsVenster::ToonOntwerpPas(int pas) {
  Label3->setText(QString::number(pas));
  Label2->show();
  Label3->show();
  repaint();
}

void VoortgangsVenster::AfbrekenClick() {
  if (rekenBezig_) {
    // The calculation ends at its next look at the stop request and then says so here.
    if (bijAfbreken_) bijAfbreken_();
    BitBtn1->setEnabled(false);
    return;
  }
  SluitVenster(this);
}
