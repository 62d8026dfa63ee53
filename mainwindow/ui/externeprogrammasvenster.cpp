#include "mainwindow/ui/externeprogrammasvenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

#include "core/localizer.h"
#include "core/model.h"
#include "core/settingsstore.h"
#include "core/ui/foutafhandeling.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/schalingvenster.h"
#include "core/ui/tabelvenster.h"
#include "core/ui/vensterplaatsing.h"

namespace {

QGroupBox* ExtProgKeuzeGroep(QWidget* ouder, const char* naam, const QStringList& items) {
  auto* g = new QGroupBox(ouder);
  g->setObjectName(naam);
  auto* lay = new QVBoxLayout(g);
  for (int i = 0; i < items.size(); ++i) {
    auto* r = new QRadioButton(items[i], g);
    r->setObjectName(QString("%1Item%2").arg(naam).arg(i));
    lay->addWidget(r);
  }
  return g;
}

void ZetExtProgKeuze(QGroupBox* groep, int index) {
  const auto knoppen = groep->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  if (index >= 0 && index < knoppen.size()) knoppen[index]->setChecked(true);
}

}  // namespace

ExterneProgrammasVenster::ExterneProgrammasVenster(Omgeving omgeving, QWidget* parent)
    : QWidget(parent), omgeving_(std::move(omgeving)) {
  setObjectName("TForm96");
  setAttribute(Qt::WA_DeleteOnClose);
  const Instellingen& in = instellingen();
  const auto T = [&in](int n) { return Q(TResourceLocalizer::Tekst(in.TaalOffset, n)); };
  RadioGroup1 = ExtProgKeuzeGroep(this, "RadioGroup1", {T(226), "Microsoft Word", "Open Office Writer"});
  RadioGroup2 = ExtProgKeuzeGroep(this, "RadioGroup2", {"Microsoft Excel", "Open Office Calc"});
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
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
  lay->addWidget(RadioGroup1);
  lay->addWidget(RadioGroup2);
  lay->addWidget(CheckBox1);
  lay->addLayout(knoppen);

  // 1. The choices of the settings.
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  setWindowTitle(T(220));
  RadioGroup1->setTitle(T(4408));
  RadioGroup2->setTitle(T(4409));
  CheckBox1->setText(T(4410));
  BitBtn2->setText(T(4));
  ZetExtProgKeuze(RadioGroup1, in.ExterneEditor);
  ZetExtProgKeuze(RadioGroup2, in.ExterneSpreadSheet == 0 ? 0 : 1);
  CheckBox1->setChecked(in.ExterneSpreadSheetOnTop);
  // Wide enough for its caption.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 120);

  // 2. The stay-on-top switch at once (in memory).
  connect(CheckBox1, &QCheckBox::toggled, this, [](bool aan) { instellingen().ExterneSpreadSheetOnTop = aan; });
  connect(BitBtn1, &QPushButton::clicked, this, &ExterneProgrammasVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, [] {
    if (TabelVenster::ToonHelp) TabelVenster::ToonHelp(5001);
  });
  MeldOpen(this);
}

ExterneProgrammasVenster::~ExterneProgrammasVenster() { MeldGesloten(this); }

int ExterneProgrammasVenster::ItemIndex(const QGroupBox* groep) {
  const auto knoppen = groep->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  for (int i = 0; i < knoppen.size(); ++i)
    if (knoppen[i]->isChecked()) return i;
  return -1;
}

void ExterneProgrammasVenster::OKClick() {
  // 3. Both choices, the main window's captions, and the three settings stored.
  Instellingen& in = instellingen();
  if (ItemIndex(RadioGroup1) >= 0) in.ExterneEditor = ItemIndex(RadioGroup1);
  if (ItemIndex(RadioGroup2) >= 0) in.ExterneSpreadSheet = ItemIndex(RadioGroup2);
  try {
    if (omgeving_.taalKeuze) omgeving_.taalKeuze();
    SchrijfExterneProgrammas(in);
  } catch (const std::exception& e) {
    BehandelFout(e, *omgeving_.shell, FoutVorm::OpslagEnBox);
  }
  SluitVenster(this);
}

void ExterneProgrammasVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form96");
  QWidget::closeEvent(e);
}
