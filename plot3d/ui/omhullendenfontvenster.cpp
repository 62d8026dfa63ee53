/*
 * Lets the user choose the plot font in a window that does not block the others. The tick box and
 * the font button change the shared settings and save them at once, so closing the window undoes
 * nothing. Drawing with the new font is left to the caller: BitBtn2 runs the function given to
 * Open. Open keeps to one window at a time, for which the window registers itself on construction
 * and is taken off again on closing.
 */
#include "plot3d/ui/omhullendenfontvenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>


#include "files/settingsstore.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/fontkeuze.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

namespace {
std::string TekstFontOmh(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

// A window that is already open is brought to the front and keeps its first owner and function;
// the arguments of this call are then not used.
OmhullendenFontVenster* OmhullendenFontVenster::Open(QWidget* eigenaar, Shell& shell, std::function<void()> toepassen) {
  if (auto* open = OpenVenster<OmhullendenFontVenster>()) {
    open->raise();
    open->activateWindow();
    return open;
  }
  auto* d = new OmhullendenFontVenster(eigenaar, shell, std::move(toepassen));
  // Wide enough for its title, which the frame draws in a larger bold face.
  QFont vet = d->font();
  vet.setBold(true);
  vet.setPointSizeF(vet.pointSizeF() * 1.2);
  // A caption of 300 in the enlarged face gives 460. expandedTo takes the larger value for each
  // dimension, so the 0 leaves the height at the size hint.
  const int titel = QFontMetrics(vet).horizontalAdvance(d->windowTitle()) + 160;
  d->resize(d->sizeHint().expandedTo(QSize(titel, 0)));
  // The key has to be the same as in closeEvent, or the stored position is not found again.
  HerstelVensterPositie(d, "FontOmhullenden");
  ToonOpScherm(d);
  return d;
}

OmhullendenFontVenster::OmhullendenFontVenster(QWidget* eigenaar, Shell& shell, std::function<void()> toepassen)
    : QDialog(eigenaar, Qt::Dialog), shell_(shell), toepassen_(std::move(toepassen)) {
  setObjectName("TFontOmhullenden");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  MeldOpen(this);
  setWindowTitle(Q(TekstFontOmh(1283)));
  // The default chooser; BitBtn4Click hands on whatever this member holds.
  kiesFont = KiesFontMetDialoog;
  BitBtn4 = new QPushButton(Q(TekstFontOmh(1295)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setToolTip(Q(TekstFontOmh(4547)));
  BitBtn4->setAutoDefault(false);
  BitBtn2 = new QPushButton(Q(TekstFontOmh(4209)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setToolTip(Q(TekstFontOmh(5181)));
  BitBtn2->setDefault(true);
  BitBtn1 = new QPushButton(Q(TekstFontOmh(364)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setAutoDefault(false);
  CheckBox10 = new QCheckBox(Q(TekstFontOmh(4545)), this);
  CheckBox10->setObjectName("CheckBox10");
  CheckBox10->setToolTip(Q(TekstFontOmh(4546)));
  CheckBox10->setChecked(instellingen().FontOpnieuwIngesteld);

  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn1);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(BitBtn4);
  lay->addWidget(CheckBox10);
  lay->addLayout(knoppen);

  // Connected to clicked and not to toggled: the setChecked in BitBtn4Click then does not start a
  // second save.
  connect(CheckBox10, &QCheckBox::clicked, this, &OmhullendenFontVenster::CheckBox10Click);
  connect(BitBtn4, &QPushButton::clicked, this, &OmhullendenFontVenster::BitBtn4Click);
  connect(BitBtn2, &QPushButton::clicked, this, &OmhullendenFontVenster::BitBtn2Click);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);
}

OmhullendenFontVenster::~OmhullendenFontVenster() { MeldGesloten(this); }

// The setting changes before the save, so it holds for this session even when saving throws. The
// exception is caught here because it must not pass through Qt's event loop.
void OmhullendenFontVenster::CheckBox10Click() {
  try {
    instellingen().FontOpnieuwIngesteld = CheckBox10->isChecked();
    SchrijfFontInstellingen(instellingen());
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

void OmhullendenFontVenster::BitBtn4Click() {
  try {
    // A cancelled dialog lets the size follow the window.
    Instellingen& in = instellingen();
    KiesPlotFont(in, kiesFont, this, FontGeannuleerd::VrijeGrootte);
    // Choosing a font may change this setting as well, so the tick box is brought in line with it
    // before the save.
    CheckBox10->setChecked(in.FontOpnieuwIngesteld);
    SchrijfFontInstellingen(in);
  } catch (const std::exception& e) {
    BehandelFout(e, shell_, FoutVorm::Stil);
  }
}

void OmhullendenFontVenster::BitBtn2Click() {
  // Calling an empty std::function would throw, so without a function the button does nothing.
  if (toepassen_) toepassen_();
}

void OmhullendenFontVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "FontOmhullenden");
  // Taken off the register here already, since the deletion on close follows later and Open could
  // otherwise find a window that is going away. The destructor repeats the call for a window
  // destroyed without being closed.
  MeldGesloten(this);
  QDialog::closeEvent(e);
}
