/*
 * Shows the choice of text editor and spreadsheet program as rows tied to the program settings.
 * The rows read the settings when the window is built and write them back on OK, which then has
 * the main window renew its captions and stores the result. The tick box goes round that path: its
 * toggle changes the setting directly.
 */
#include "mainwindow/ui/externeprogrammasvenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

#include "files/settingsstore.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/foutafhandeling.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/veldrijen.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

ExterneProgrammasVenster::ExterneProgrammasVenster(Omgeving omgeving, QWidget* parent)
    : QWidget(parent), omgeving_(std::move(omgeving)), rijen_(this, instellingen().TaalOffset) {
  setObjectName("TForm96");
  // The window deletes itself on closing, so it must be created with new and not be used
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  Instellingen& in = instellingen();
  const auto T = [&in](int n) { return Q(TResourceLocalizer::Tekst(in.TaalOffset, n)); };
  // 1. The choices of the settings; the stay-on-top switch takes effect at once (in memory).
  const Veld spreadsheet{[&in] { return QVariant(in.ExterneSpreadSheet == 0 ? 0 : 1); },
                         [&in](const QVariant& v) { in.ExterneSpreadSheet = v.toInt(); }};
  // One caption from the string tables (226) and two fixed product names make up the three items
  // named here.
  rijen_.Maak({.naam = "RadioGroup1",
               .soort = VeldSoort::Keuzegroep,
               .tekst = 4408,
               .veld = Lid(in, &Instellingen::ExterneEditor),
               .keuzeTeksten = {226},
               .keuzeNamen = {"RadioGroup1Item0", "RadioGroup1Item1", "RadioGroup1Item2"},
               .keuzeVast = {"Microsoft Word", "Open Office Writer"}});
  // The field above reads every stored value except 0 as item 1, so a stored 2 also selects the
  // second item.
  rijen_.Maak({.naam = "RadioGroup2",
               .soort = VeldSoort::Keuzegroep,
               .tekst = 4409,
               .veld = spreadsheet,
               .keuzeNamen = {"RadioGroup2Item0", "RadioGroup2Item1"},
               .keuzeVast = {"Microsoft Excel", "Open Office Calc"}});
  // bijOK is off because the toggled connection below has already put each change in the settings.
  rijen_.Maak({.naam = "CheckBox1",
               .soort = VeldSoort::Vinkje,
               .tekst = 4410,
               .veld = Lid(in, &Instellingen::ExterneSpreadSheetOnTop),
               .bijOK = false});
  RadioGroup1 = rijen_.Vak<QGroupBox>("RadioGroup1");
  RadioGroup2 = rijen_.Vak<QGroupBox>("RadioGroup2");
  CheckBox1 = rijen_.Vak<QCheckBox>("CheckBox1");
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(this);
  BitBtn2->setObjectName("BitBtn2");
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  auto* lay = new QVBoxLayout(this);
  rijen_.Plaats(lay, {"RadioGroup1", "RadioGroup2", "CheckBox1"});
  lay->addLayout(knoppen);

  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  // The title has to be set before the minimum width is measured from it: a caption of 200 pixels
  // gives 320.
  setWindowTitle(T(220));
  BitBtn2->setText(T(4));
  // Wide enough for its caption.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 120);

  // This changes memory only; closing without OK keeps the new value there, but this window does
  // not store it.
  connect(CheckBox1, &QCheckBox::toggled, this, [](bool aan) { instellingen().ExterneSpreadSheetOnTop = aan; });
  connect(BitBtn1, &QPushButton::clicked, this, &ExterneProgrammasVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  MeldOpen(this);
}

// Pairs with MeldOpen in the constructor; from here it also covers a window deleted by its parent
// without a close event.
ExterneProgrammasVenster::~ExterneProgrammasVenster() { MeldGesloten(this); }

// The index is the button's position among the group's direct children, so the buttons must be
// created in item order.
int ExterneProgrammasVenster::ItemIndex(const QGroupBox* groep) {
  const auto knoppen = groep->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  for (int i = 0; i < knoppen.size(); ++i)
    if (knoppen[i]->isChecked()) return i;
  return -1;
}

void ExterneProgrammasVenster::OKClick() {
  // 3. Both choices, the main window's captions, and the three settings stored.
  Instellingen& in = instellingen();
  // Must come first: the store below writes what is in the settings at that moment.
  rijen_.Schrijf();
  try {
    if (omgeving_.taalKeuze) omgeving_.taalKeuze();
    SchrijfExterneProgrammas(in);
  } catch (const std::exception& e) {
    // An error in either step is reported here and the window still closes, with the new choices
    // in memory. The shell pointer must be set for this.
    BehandelFout(e, *omgeving_.shell, FoutVorm::OpslagEnBox);
  }
  SluitVenster(this);
}

void ExterneProgrammasVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form96");
  QWidget::closeEvent(e);
}
