/*
 * Keeps one snapshot at full size in afdruk_ and shows a scaled copy of it in Image1. Toon finds
 * or makes the window and hands the picture to ZetAfdruk, which draws it through ToonAfdruk; the
 * event filter on Image1 calls ToonAfdruk again at each resize. The constructor reports the window
 * as open and the destructor as closed, which lets Toon find an open one.
 */
#include "mainwindow/ui/schermafdrukvenster.h"

#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwindow/ui/klembordvenster.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
QString TAfdruk(int positie) { return Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, positie)); }
}  // namespace

SchermafdrukVenster::SchermafdrukVenster(QWidget* parent) : QWidget(parent) {
  setObjectName("TScreenCapture");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Image1 = new QLabel(Panel1);
  Image1->setObjectName("Image1");
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setMinimumSize(1, 1);
  // Ignored keeps the label's size independent of its picture: otherwise each scaled pixmap would
  // raise the size hint, and the layout could hardly make the window smaller again.
  Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  Image1->installEventFilter(this);
  auto* paneel = new QVBoxLayout(Panel1);
  paneel->setContentsMargins(2, 2, 2, 2);
  paneel->addWidget(Image1);
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(this);
  BitBtn3->setObjectName("BitBtn3");
  auto* l = new QVBoxLayout(this);
  l->addWidget(Panel1, 1);
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  knoppen->addStretch();
  knoppen->addWidget(BitBtn1);
  l->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { SluitVenster(this); });
  connect(BitBtn2, &QPushButton::clicked, this, &SchermafdrukVenster::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &SchermafdrukVenster::BitBtn3Click);

  // FormCreate.
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  setWindowTitle(TAfdruk(4375));
  BitBtn1->setText(TAfdruk(364));
  BitBtn2->setText(TAfdruk(1839));
  BitBtn3->setText(TAfdruk(4376));
}

SchermafdrukVenster::~SchermafdrukVenster() { MeldGesloten(this); }

QSize SchermafdrukVenster::sizeHint() const { return {640, 480}; }

void SchermafdrukVenster::ZetAfdruk(const QPixmap& afdruk) {
  afdruk_ = afdruk;
  ToonAfdruk();
}

// Scales from afdruk_ each time, so repeated resizing does not blur the picture. The smaller of
// the two ratios counts: a snapshot of 1600 x 900 in a label of 640 x 400 becomes 640 x 360.
void SchermafdrukVenster::ToonAfdruk() {
  if (afdruk_.isNull()) {
    Image1->clear();
    return;
  }
  // The whole snapshot in the panel, its proportions kept.
  Image1->setPixmap(afdruk_.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool SchermafdrukVenster::eventFilter(QObject* o, QEvent* e) {
  // The picture follows the panel's size.
  if (o == Image1 && e->type() == QEvent::Resize) ToonAfdruk();
  return QWidget::eventFilter(o, e);
}

void SchermafdrukVenster::BitBtn2Click() {
  if (!afdruk_.isNull()) QGuiApplication::clipboard()->setPixmap(afdruk_);
}

void SchermafdrukVenster::BitBtn3Click() {
  QMdiArea* werkblad = nullptr;
  // In a workspace the parent is the QMdiSubWindow around this widget; as a window of its own the
  // cast gives null, and so does the workspace passed on.
  if (auto* kader = qobject_cast<QMdiSubWindow*>(parentWidget())) werkblad = kader->mdiArea();
  KlembordVenster::Open(werkblad);
}

SchermafdrukVenster* SchermafdrukVenster::Toon(QMdiArea* werkblad, const QPixmap& afdruk) {
  // `werkblad` matters only for a new window; an open one stays where it is and just takes the new
  // picture.
  SchermafdrukVenster* v = OpenVenster<SchermafdrukVenster>();
  if (!v) {
    v = new SchermafdrukVenster();
    if (werkblad) ToonInWerkblad(werkblad, v);
    else ToonOpScherm(v);
  }
  v->ZetAfdruk(afdruk);
  return v;
}
