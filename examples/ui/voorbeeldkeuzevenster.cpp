/*
 * Asks whether a 2D or a 3D example is wanted and passes the answer to the main window through a
 * hook. The constructor switches the main window's example buttons off and the first close event
 * switches them on again, so these two calls must stay paired. OKClick runs the example command,
 * which may itself close this window; gesloten_ records that, so that it is not closed a second
 * time.
 */
#include "examples/ui/voorbeeldkeuzevenster.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


namespace {
}  // namespace

Model& VoorbeeldKeuzeVenster::model() const { return document_.model(); }

VoorbeeldKeuzeVenster::VoorbeeldKeuzeVenster(InvoerDocument& document, Shell& shell, Haken haken, QWidget* parent)
    : QWidget(parent), document_(document), shell_(shell), haken_(std::move(haken)) {
  setObjectName("TForm109");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  const int t = instellingen().TaalOffset;
  auto tekst = [t](int positie) { return Q(TResourceLocalizer::Tekst(t, positie)); };

  auto* hoofd = new QVBoxLayout(this);
  RadioGroup1 = new QGroupBox(this);
  RadioGroup1->setObjectName("RadioGroup1");
  auto* items = new QVBoxLayout(RadioGroup1);
  Item2D = new QRadioButton(RadioGroup1);
  Item2D->setObjectName("Item0");
  Item3D = new QRadioButton(RadioGroup1);
  Item3D->setObjectName("Item1");
  items->addWidget(Item2D);
  items->addWidget(Item3D);
  hoofd->addWidget(RadioGroup1);

  auto* knoppen = new QHBoxLayout;
  BitBtn1 = new QPushButton("&OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn3 = new QPushButton(this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName("BitBtn2");
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn3);
  knoppen->addWidget(BitBtn2);
  hoofd->addLayout(knoppen);

  connect(BitBtn1, &QPushButton::clicked, this, &VoorbeeldKeuzeVenster::OKClick);
  connect(BitBtn3, &QPushButton::clicked, this, &VoorbeeldKeuzeVenster::Sluit);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });

  // FormCreate.
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  RadioGroup1->setTitle(tekst(1425));
  // Copies the group box's title, so it must come after the line that sets it.
  setWindowTitle(RadioGroup1->title());
  Item2D->setText(tekst(1426));
  Item3D->setText(tekst(1427));
  BitBtn2->setText(tekst(363));
  BitBtn3->setText(tekst(383));
  // The example of the program's current mode is proposed.
  (model().ProgrammaModus == "Kalvo3D" ? Item3D : Item2D)->setChecked(true);
  if (haken_.VoorbeeldKnoppenInschakelen) haken_.VoorbeeldKnoppenInschakelen(false);
}

VoorbeeldKeuzeVenster::~VoorbeeldKeuzeVenster() {
  // Reports the window closed even when it is destroyed without a close event.
  MeldGesloten(this);
}

void VoorbeeldKeuzeVenster::OKClick() {
  // 1. The main window's example command for the dimension chosen. The model keeps its mode
  //    until an example of the chosen dimension replaces it.
  if (!haken_.KeuzeTypeVoorbeeld) {
    // Without the hook nothing can carry out the choice. The sound depends on the user's setting,
    // the warning does not, and the early return keeps the window open.
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Fout);
    shell_.Waarschuwing(TResourceLocalizer::Tekst(instellingen().TaalOffset, 4955));
    return;
  }
  // True asks for 3D. The command may close this window, but with WA_DeleteOnClose Qt leaves the
  // deletion to the event loop, so gesloten_ can still be read afterwards.
  haken_.KeuzeTypeVoorbeeld(Item3D->isChecked());
  // 2. The question is answered: the window goes, unless the command closed it already
  //    (the 2D example closes every window).
  if (!gesloten_) Sluit();
}

void VoorbeeldKeuzeVenster::Sluit() { SluitVenster(this); }

void VoorbeeldKeuzeVenster::closeEvent(QCloseEvent* e) {
  // Keeps a second close event from storing the position and enabling the buttons again.
  if (!gesloten_) {
    gesloten_ = true;
    BewaarVensterPositie(this, "Form109");
    if (haken_.VoorbeeldKnoppenInschakelen) haken_.VoorbeeldKnoppenInschakelen(true);
  }
  MeldGesloten(this);
  QWidget::closeEvent(e);
}
