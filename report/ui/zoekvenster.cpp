/*
 * Builds the find dialog or, with extra widgets, the replace dialog, and turns its state into
 * search flags. The constructor makes the widgets and ties the buttons to the dialog's signals; no
 * search runs here. Whoever receives a signal reads the texts and Opties at that moment, so a
 * changed tick or direction counts from the next click on.
 */
#include "report/ui/zoekvenster.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/veldrijen.h"

namespace {

// The language is read at each call, but the constructor sets the labels once, so they keep the
// language in force when the dialog was made.
QString TZoek(int n) { return Q(TResourceLocalizer::Tekst(instellingen().TaalOffset, n)); }

}  // namespace

ZoekVenster::ZoekVenster(bool vervangen, QWidget* parent)
    : QDialog(parent), rijen_(this, instellingen().TaalOffset) {
  setObjectName(vervangen ? "ReplaceDialog1" : "FindDialog1");
  // The titles of the edit menu's items, without their dots.
  QString titel = TZoek(vervangen ? 584 : 582);
  while (titel.endsWith(QLatin1Char('.')) || titel.endsWith(QLatin1Char(' '))) titel.chop(1);
  setWindowTitle(titel);
  setModal(false);

  // The texts and the options, which the editor reads at every search.
  rijen_.Maak({.naam = "FindText", .soort = VeldSoort::Invoer, .tekst = 9192});
  if (vervangen) rijen_.Maak({.naam = "ReplaceText", .soort = VeldSoort::Invoer, .tekst = 9193});
  rijen_.Maak({{.naam = "MatchCase", .soort = VeldSoort::Vinkje, .tekst = 9194},
               {.naam = "WholeWord", .soort = VeldSoort::Vinkje, .tekst = 9195}});
  // The rows must have been made by Maak before their widgets can be fetched by name; the
  // accessors below read the widgets through these pointers.
  zoekVeld = rijen_.Vak<QLineEdit>("FindText");
  vervangVeld = rijen_.Vak<QLineEdit>("ReplaceText");
  hoofdletters = rijen_.Vak<QCheckBox>("MatchCase");
  heleWoorden = rijen_.Vak<QCheckBox>("WholeWord");
  auto* velden = new QFormLayout;
  rijen_.Plaats(velden, {"FindText", "ReplaceText"});

  auto* richting = new QGroupBox(TZoek(9196), this);
  omhoog = new QRadioButton(QString(QChar(0x2191)), richting);  // up
  omhoog->setObjectName("Up");
  omlaag = new QRadioButton(QString(QChar(0x2193)), richting);  // down
  omlaag->setObjectName("Down");
  // Both radio buttons share the group box as parent, which makes them exclusive; checking this
  // one makes forward the starting direction.
  omlaag->setChecked(true);
  auto* rl = new QHBoxLayout(richting);
  rl->addWidget(omhoog);
  rl->addWidget(omlaag);

  auto* links = new QVBoxLayout;
  links->addLayout(velden);
  rijen_.Plaats(links, {"WholeWord", "MatchCase"});
  links->addWidget(richting);

  auto* knoppen = new QVBoxLayout;
  zoekKnop = new QPushButton(TZoek(583), this);
  zoekKnop->setObjectName("FindNext");
  // As the default button it answers Enter, so a search can be started from the text field.
  zoekKnop->setDefault(true);
  knoppen->addWidget(zoekKnop);
  // The click is passed straight on as the dialog's own signal, and the dialog stays open for the
  // next search.
  connect(zoekKnop, &QPushButton::clicked, this, &ZoekVenster::Zoek);
  if (vervangen) {
    // Only the replace dialog makes these two buttons; in the find dialog their pointers stay null
    // and must be tested before use.
    vervangKnop = new QPushButton(TZoek(9197), this);
    vervangKnop->setObjectName("Replace");
    allesKnop = new QPushButton(TZoek(9198), this);
    allesKnop->setObjectName("ReplaceAll");
    knoppen->addWidget(vervangKnop);
    knoppen->addWidget(allesKnop);
    connect(vervangKnop, &QPushButton::clicked, this, &ZoekVenster::Vervang);
    connect(allesKnop, &QPushButton::clicked, this, &ZoekVenster::VervangAlles);
  }
  auto* annuleren = new QPushButton(TZoek(383), this);
  annuleren->setObjectName("Cancel");
  connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
  knoppen->addWidget(annuleren);
  knoppen->addStretch();

  auto* hoofd = new QHBoxLayout(this);
  hoofd->addLayout(links);
  hoofd->addLayout(knoppen);
}

QString ZoekVenster::FindText() const { return zoekVeld->text(); }
void ZoekVenster::SetFindText(const QString& s) { zoekVeld->setText(s); }
// A null field reads as an empty text, and SetReplaceText then does nothing, so callers need not
// know which dialog they hold.
QString ZoekVenster::ReplaceText() const { return vervangVeld ? vervangVeld->text() : QString(); }
void ZoekVenster::SetReplaceText(const QString& s) {
  if (vervangVeld) vervangVeld->setText(s);
}
bool ZoekVenster::MatchCase() const { return hoofdletters->isChecked(); }
bool ZoekVenster::WholeWord() const { return heleWoorden->isChecked(); }
bool ZoekVenster::Omlaag() const { return !omhoog->isChecked(); }

// Forward is the absence of a flag: case ticked, whole word not, direction up gives
// FindCaseSensitively with FindBackward.
QTextDocument::FindFlags ZoekVenster::Opties() const {
  QTextDocument::FindFlags f;
  if (MatchCase()) f |= QTextDocument::FindCaseSensitively;
  if (WholeWord()) f |= QTextDocument::FindWholeWords;
  if (!Omlaag()) f |= QTextDocument::FindBackward;
  return f;
}
