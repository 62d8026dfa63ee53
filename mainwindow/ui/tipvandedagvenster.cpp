/*
 * Builds the tip dialog in its constructor, fills in the captions and then tries to load the tips,
 * so the missing-file text is already in place when loading fails. After that tips_ holds the
 * current tip: the next button moves it on and shows the new text, the explanation button asks it
 * for a topic to open in the help. The check box stores the setting at each click, and the close
 * button stores it once more before the dialog goes.
 */
#include "mainwindow/ui/tipvandedagvenster.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <chrono>

#include "files/settingsstore.h"
#include "mainwindow/hulp.h"
#include "mainwindow/ui/hulpopener.h"
#include "model/model.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/qtshell.h"

namespace {

// The window's own texts by language (0 Dutch, 1 English, 2 German).
struct TipTeksten {
  const char* titel;
  const char* wistU;
  const char* tonen;
  const char* sluiten;
  const char* volgende;
  const char* toelichting;
  // The file name goes between mistVoor and mistNa, so these two texts carry the spaces around it
  // themselves.
  const char* mistVoor;
  const char* mistNa;
};

// The row index is the language number, so the order of the rows is fixed. An & marks the shortcut
// letter of a button. The texts are UTF-8 and go through QString::fromUtf8 for the ß and ä.
const TipTeksten kTipTeksten[3] = {
    {"Tip van de dag", "Wist u dat ...", "Laat tips zien bij het starten", "&Sluiten", "&Volgende tip",
     "Verdere &toelichting", "De file met tips  ", " niet aanwezig is. Dus geen tips !!!   Sluit dit scherm."},
    {"Tip of the day", "Did you know that ...", "Show tips at start-up of program", "&Close", "&Next tip",
     "Further &explanation", "The file with tips ", " is not available. No tips therefore!!!   Close this window."},
    {"Tipp des Tages", "Wussten Sie, dass ...", "Tipps beim Start anzeigen von Programm", "&Schließen",
     "&Nächster Tipp", "Weitere &Erklärungen", "Die Datei mit Tipps ",
     " ist nicht verfügbar. Daher keine Tipps! Dieses Fenster schließen."},
};

// A number outside 0 to 2 gets the English row: both -1 and 3 give index 1, so the table is not
// read past its ends.
const TipTeksten& TekstenVan(int taal) { return kTipTeksten[(taal >= 0 && taal <= 2) ? taal : 1]; }

}  // namespace

TipVanDeDagVenster::TipVanDeDagVenster(const std::string& bestand, int taal, Shell& shell, QWidget* parent,
                                       std::optional<unsigned> seed)
    : QDialog(parent), shell_(shell), eigen_(std::make_unique<QtShell>(this)), taal_(taal) {
  setObjectName("TTipOfDayForm");
  // CustomizeWindowHint turns off the default title bar hints; with WindowTitleHint alone added
  // back, no close button is asked for.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The dialog deletes itself on closing, so it has to be made with new and its pointer must not
  // be used after that.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* paneel = new QWidget(this);
  paneel->setObjectName("Panel1");
  paneel->setAutoFillBackground(true);
  paneel->setStyleSheet("#Panel1 { background: #FFFF80; }");
  auto* lamp = new QLabel(paneel);
  lamp->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  diduknow = new QLabel(paneel);
  diduknow->setObjectName("diduknow");
  QFont kop = diduknow->font();
  kop.setBold(true);
  kop.setPointSize(kop.pointSize() + 3);
  diduknow->setFont(kop);
  Tip = new QLabel(paneel);
  Tip->setObjectName("Tip");
  Tip->setWordWrap(true);
  Tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Tip->setMinimumSize(320, 110);
  Tip->setStyleSheet("QLabel { background: white; padding: 6px; }");
  auto* pl = new QGridLayout(paneel);
  pl->addWidget(lamp, 0, 0, Qt::AlignTop);
  pl->addWidget(diduknow, 0, 1);
  pl->addWidget(Tip, 1, 1);
  ShowOnStartup = new QCheckBox(this);
  ShowOnStartup->setObjectName("ShowOnStartup");
  ShowOnStartup->setChecked(true);

  BitBtn3 = new QPushButton(this);
  BitBtn3->setObjectName("BitBtn3");
  // Enter presses the close button. The other two give up autoDefault, which would let them take
  // over Enter when they have the focus.
  BitBtn3->setDefault(true);
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setAutoDefault(false);
  BitBtn1 = new QPushButton(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setAutoDefault(false);
  auto* knoppen = new QVBoxLayout;
  knoppen->addWidget(BitBtn3);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn1);
  knoppen->addStretch();
  auto* links = new QVBoxLayout;
  links->addWidget(paneel);
  links->addWidget(ShowOnStartup);
  auto* l = new QHBoxLayout(this);
  l->addLayout(links, 1);
  l->addLayout(knoppen);

  connect(BitBtn3, &QPushButton::clicked, this, &TipVanDeDagVenster::BitBtn3Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TipVanDeDagVenster::BitBtn2Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TipVanDeDagVenster::BitBtn1Click);
  // clicked comes from the user's action, unlike toggled, so a setChecked from code does not write
  // the setting.
  connect(ShowOnStartup, &QCheckBox::clicked, this, &TipVanDeDagVenster::ShowOnStartupClick);

  // FormShow. 1. The missing-file text and the captions of the language.
  const TipTeksten& t = TekstenVan(taal_);
  setWindowTitle(QString::fromUtf8(t.titel));
  diduknow->setText(QString::fromUtf8(t.wistU));
  ShowOnStartup->setText(QString::fromUtf8(t.tonen));
  BitBtn3->setText(QString::fromUtf8(t.sluiten));
  BitBtn2->setText(QString::fromUtf8(t.volgende));
  BitBtn1->setText(QString::fromUtf8(t.toelichting));
  Tip->setText(QString::fromUtf8(t.mistVoor) + Q(bestand) + QString::fromUtf8(t.mistNa));
  // 2. No file, or fewer than two lines: the text stays, the two buttons off.
  if (!tips_.Laad(TipBestandPad(bestand))) {
    BitBtn2->setEnabled(false);
    BitBtn1->setEnabled(false);
    return;
  }
  // 3.-4. A tip drawn at random.
  std::mt19937 toeval(seed ? *seed
                           : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // The generator serves this one draw. A given seed makes its number sequence repeatable; without
  // one the clock count is cut down to an unsigned.
  tips_.KiesEerste(toeval);
  Tip->setText(Q(tips_.Tip()));
}

// Defined here because the header only declares QtShell, and the unique_ptr needs the full type to
// delete it.
TipVanDeDagVenster::~TipVanDeDagVenster() = default;

void TipVanDeDagVenster::BitBtn2Click() {
  tips_.Volgende();
  Tip->setText(Q(tips_.Tip()));
  BitBtn1->setText(QString::fromUtf8(TekstenVan(taal_).toelichting));
}

void TipVanDeDagVenster::BitBtn1Click() {
  // The help language is read from the settings at the click, while the window's own texts keep
  // the language given to the constructor.
  const auto onderwerp = tips_.Onderwerp();
  // A tip without a topic opens the start page of the help.
  ToonHelpContext(onderwerp.value_or(0), instellingen().TaalKeuzeNr, HulpOpenen(shell_), *eigen_);
}

void TipVanDeDagVenster::ShowOnStartupClick() {
  Instellingen& in = instellingen();
  in.TipsOfTheDay = ShowOnStartup->isChecked();
  try {
    SchrijfTipsOfTheDay(in);
  } catch (...) {
    // A store that cannot be written keeps the choice for this run.
  }
}

void TipVanDeDagVenster::BitBtn3Click() {
  // A failed write is swallowed in there, so accept() is reached either way.
  ShowOnStartupClick();
  accept();
}
