/*
 * Builds the frame that the beam wizards share and steers how they close. OKClick asks the derived
 * wizard for SpanFout, lets it run Bouw, sets the check marks, redraws and closes. EmergencyClose
 * links the two paths: it stays true until OK has succeeded, so closeEvent asks its question and
 * calls HerstelLaatsteBouw for each close that did not come from OK.
 */
#include "core/ui/wizardvenster.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/qtekst.h"
#include "core/ui/tabelvenster.h"

std::function<void(const std::string& item)> WizardVenster::Opdracht;
std::function<void(const std::string& item)> WizardVenster::ZetVink;

WizardVenster::WizardVenster(Shell& shell, const char* objectNaam, int titel, int helpOnderwerp)
    : QWidget(nullptr), shell_(shell), helpOnderwerp_(helpOnderwerp) {
  // Qt deletes the window after an accepted close, so it must live on the heap and no pointer to
  // it may be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(objectNaam);
  setWindowTitle(Q(Tekst(titel)));
  auto* buiten = new QVBoxLayout(this);
  inhoud_ = new QGridLayout();
  buiten->addLayout(inhoud_);
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn3 = new QPushButton(Q(Tekst(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(static_cast<bool>(TabelVenster::ToonHelp));
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn3);
  buiten->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &WizardVenster::OKClick);
  connect(BitBtn3, &QPushButton::clicked, this, [this] {
    if (TabelVenster::ToonHelp) TabelVenster::ToonHelp(helpOnderwerp_);
  });
}

WizardVenster::~WizardVenster() = default;

std::string WizardVenster::Tekst(int positie) const {
  return TResourceLocalizer::Tekst(instellingen().TaalOffset, positie);
}

QPushButton* WizardVenster::Knop(const char* naam, int tekst, const std::function<void()>& actie) {
  auto* k = new QPushButton(Q(Tekst(tekst)), this);
  k->setObjectName(naam);
  k->setAutoDefault(false);
  connect(k, &QPushButton::clicked, this, [this, actie] {
    // Qt does not support exceptions that leave a slot, so a failing action ends here as a
    // message.
    try {
      actie();
    } catch (const std::exception& e) {
      shell_.Fout(e.what());
    }
  });
  return k;
}

QLabel* WizardVenster::MaakKlembordNoot(const char* naam) {
  KlembordNoot = new QLabel(Q(Tekst(5223)), this);
  KlembordNoot->setObjectName(naam);
  KlembordNoot->setToolTip(Q(Tekst(5225)));
  return KlembordNoot;
}

void WizardVenster::OKClick() {
  try {
    const std::string fout = SpanFout();
    if (!fout.empty()) {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Fout(fout);
      // Returning before Bouw leaves the model untouched and EmergencyClose true.
      return;
    }
    Bouw();
    for (const char* item : {"Coordinaten", "Liggingstaven", "Opgelegdeverplaatsingen1"})
      if (ZetVink) ZetVink(item);
    shell_.Herteken();
    // Must precede close(), which runs closeEvent at once; an exception from Bouw skips it, so the
    // question remains.
    EmergencyClose = false;
    close();
  } catch (const std::exception& e) {
    shell_.Fout(e.what());
  }
}

void WizardVenster::closeEvent(QCloseEvent* e) {
  if (EmergencyClose) {
    if (!shell_.VraagJaNee(Tekst(4430), BoxSoort::Waarschuwing)) {
      e->ignore();
      return;
    }
    HerstelLaatsteBouw();
    shell_.Herteken();
  }
  e->accept();
}
