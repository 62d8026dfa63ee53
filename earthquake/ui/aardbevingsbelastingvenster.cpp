/*
 * Edits the earthquake data of the document's model and keeps an optional plot and table window
 * beside it. The constructor saves the model's values, Vullen copies the model into the controls
 * and Toepassen copies them back, refusing as a whole when an edit cannot be read. With a plot
 * open, a changed spectrum value runs Toepassen and a redraw, because the plot draws from the
 * model. The model can thus change long before OK, so AnnulerenClick restores the saved copies.
 * OKClick applies, checks, renews those copies and closes.
 */
#include "earthquake/ui/aardbevingsbelastingvenster.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cctype>
#include <cstdio>

#include "core/shell.h"
#include "earthquake/aardbevingsinvoer.h"
#include "earthquake/ui/spectrumplotvenster.h"
#include "earthquake/ui/spectrumtabellenvenster.h"
#include "model/model.h"
#include "numbers/format.h"
#include "texts/localizer.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"


namespace {

std::string TAb(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

QString F53(double x) {
  char t[64];
  std::snprintf(t, sizeof t, "%5.3f", x);
  return QString::fromLatin1(t);
}

void PiepAb(Shell& shell) {
  if (instellingen().GeluidBoodschap) shell.Speel(Geluid::Uitroep);
}

}  // namespace

// The units are tested before construction, so a refused model never gets as far as MeldOpen. The
// window deletes itself on close, so a caller must not use the returned pointer after that.
AardbevingsBelastingVenster* AardbevingsBelastingVenster::Open(InvoerDocument& document,
                                                               const VensterDiensten& diensten, Shell& shell,
                                                               QWidget* parent) {
  if (document.model().Eenheden[0] == 0) {
    if (instellingen().GeluidBoodschap) shell.Speel(Geluid::Fout);
    shell.Waarschuwing(TAb(4814));
    return nullptr;
  }
  return new AardbevingsBelastingVenster(document, diensten, shell, parent);
}

AardbevingsBelastingVenster::AardbevingsBelastingVenster(InvoerDocument& document, const VensterDiensten& diensten,
                                                         Shell& shell, QWidget* parent)
    : QWidget(parent), document_(document), diensten_(diensten), shell_(shell) {
  MeldOpen(this);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("TAardbevingsBelasting");
  setWindowTitle(Q(TAb(4616)));
  const Model& m = document_.model();
  // Taken before a control can act: ConsistenteMassaClick and Toepassen write to the model while
  // the window is still open, and AnnulerenClick needs the state from before.
  vorig_ = m.Aardbeving;
  vorigGeconcentreerd_ = m.GeconcentreerdeMassamatrix;
  vorigStatisch_ = m.StatischeBerekening3D;

  auto* r = new QVBoxLayout(this);
  LabelEffect1 = new QLabel(Q(TAb(4623) + " (EN 1998-1; art. 3.2.2.5)"), this);
  LabelEffect1->setObjectName("LabelEffect1");
  QFont vet = LabelEffect1->font();
  vet.setBold(true);
  LabelEffect1->setFont(vet);
  r->addWidget(LabelEffect1);

  auto* groepen = new QHBoxLayout;
  RadioGroup2 = new QGroupBox(Q(TAb(4617)), this);
  RadioGroup2->setObjectName("RadioGroup2");
  RadioGroup2->setToolTip(Q("EN 1998-1; " + TAb(4641)));
  // Radio buttons exclude one another within their parent, so the two group boxes keep ground type
  // and spectrum type independent.
  auto* g2 = new QVBoxLayout(RadioGroup2);
  for (int i = 0; i < 5; ++i) {
    Bodem[i] = new QRadioButton(QString("Type %1").arg(QChar('A' + i)), RadioGroup2);
    Bodem[i]->setObjectName(QString("RadioGroup2_%1").arg(i));
    g2->addWidget(Bodem[i]);
    // clicked comes from the user and not from setChecked, so Vullen can set the buttons without
    // starting a write to the model.
    connect(Bodem[i], &QRadioButton::clicked, this, [this] { AanPassenFiguur(true); });
  }
  RadioGroup1 = new QGroupBox(Q(TAb(4618)), this);
  RadioGroup1->setObjectName("RadioGroup1");
  RadioGroup1->setToolTip(Q("EN 1998-1; 3.2.2.5 " + TAb(4642)));
  auto* g1 = new QVBoxLayout(RadioGroup1);
  for (int i = 0; i < 2; ++i) {
    Spectrum[i] = new QRadioButton(Q(TAb(4618) + " " + std::to_string(i + 1)), RadioGroup1);
    Spectrum[i]->setObjectName(QString("RadioGroup1_%1").arg(i));
    g1->addWidget(Spectrum[i]);
    connect(Spectrum[i], &QRadioButton::clicked, this, [this] { AanPassenFiguur(true); });
  }
  g1->addStretch();
  groepen->addWidget(RadioGroup2);
  groepen->addWidget(RadioGroup1);
  r->addLayout(groepen);

  auto* raster = new QGridLayout;
  int rij = 0;
  // Makes one row of label and edit and moves rij on, which is why a unit or limit label added
  // afterwards goes in row rij - 1. Fields with figuur set refresh an open plot when editing
  // finishes; the number of modes passes false.
  auto veld = [&](QLabel*& label, QLineEdit*& edit, const char* ln, const char* en, const std::string& tekst,
                  const std::string& hint, bool figuur) {
    label = new QLabel(Q(tekst), this);
    label->setObjectName(ln);
    edit = new QLineEdit(this);
    edit->setObjectName(en);
    edit->setMaximumWidth(90);
    label->setToolTip(Q(hint));
    edit->setToolTip(Q(hint));
    raster->addWidget(label, rij, 0);
    raster->addWidget(edit, rij, 1);
    ++rij;
    if (figuur) connect(edit, &QLineEdit::editingFinished, this, [this] { AanPassenFiguur(true); });
  };
  veld(Label1, MaskEdit1, "Label1", "MaskEdit1", TAb(4619), "EN 1998-1; 3.2.2.5(3)P " + TAb(4642), true);
  veld(Label2, MaskEdit2, "Label2", "MaskEdit2", TAb(4620), "EN 1998-1;(5)P 4.2.5 " + TAb(4644), true);
  veld(Label5, MaskEdit5, "Label5", "MaskEdit5", TAb(4625) + " (agR):", "EN 1998-1; 3.2.1 " + TAb(4645), true);
  // Just this text follows the units; agR itself goes between model and edit without conversion.
  Label6 = new QLabel(m.Eenheden[1] == 2 || m.Eenheden[1] == 4 ? "[mm/s2]" : "[m/s2]", this);
  Label6->setObjectName("Label6");
  raster->addWidget(Label6, rij - 1, 2);
  veld(Label7, MaskEdit6, "Label7", "MaskEdit6", TAb(4626), "EN 1998-1; 3.2.2.5(4)P " + TAb(4643), true);
  veld(Label3, MaskEdit4, "Label3", "MaskEdit4", TAb(4621), "EN 1998-1; 4.3.3.3.1(5) " + TAb(765), false);
  Label9 = new QLabel(this);
  Label9->setObjectName("Label9");
  raster->addWidget(Label9, rij - 1, 2);
  const int n = m.AantalBasisBelastingen;
  // With 4 base cases the hint ends in "(5 = 4 +1)".
  const std::string hint8 = TAb(4646) + " (" + std::to_string(n + 1) + " = " + std::to_string(n) + " +1)";
  Label4 = new QLabel(Q(TAb(4622)), this);
  Label4->setObjectName("Label4");
  Label4->setToolTip(Q(hint8));
  Label8 = new QLabel(this);
  Label8->setObjectName("Label8");
  Label8->setToolTip(Q(hint8));
  raster->addWidget(Label4, rij, 0);
  raster->addWidget(Label8, rij, 1);
  r->addLayout(raster);

  LabelEffect2 = new QLabel(Q(TAb(4640)), this);
  LabelEffect2->setObjectName("LabelEffect2");
  LabelEffect2->setFont(vet);
  r->addWidget(LabelEffect2);
  CheckBox1 = new QCheckBox(Q(TAb(4624)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setToolTip(Q(TAb(4647)));
  CheckBox3 = new QCheckBox(Q(TAb(4650)), this);
  CheckBox3->setObjectName("CheckBox3");
  CheckBox2 = new QCheckBox(Q(TAb(4648)), this);
  CheckBox2->setObjectName("CheckBox2");
  r->addWidget(CheckBox1);
  r->addWidget(CheckBox3);
  r->addWidget(CheckBox2);
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { AardbevingsBerekeningClick(); });
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { ConsistenteMassaClick(); });

  auto* extra = new QHBoxLayout;
  BitBtn4 = new QPushButton(Q(TAb(4627)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn5 = new QPushButton(Q(TAb(4804)), this);
  BitBtn5->setObjectName("BitBtn5");
  extra->addWidget(BitBtn4);
  extra->addWidget(BitBtn5);
  extra->addStretch();
  r->addLayout(extra);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TAb(3)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(TAb(4)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(b);
  r->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { AnnulerenClick(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { VraagVensterHelp(this); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { OntwerpSpectrumClick(); });
  connect(BitBtn5, &QPushButton::clicked, this, [this] { SpectrumAanpassenClick(); });
  // The edits of the window take Enter as OK.
  for (QLineEdit* e : {MaskEdit1, MaskEdit2, MaskEdit4, MaskEdit5, MaskEdit6})
    connect(e, &QLineEdit::returnPressed, this, [this] { OKClick(); });

  Vullen();
  // setChecked in Vullen emits no clicked, so the enabled state of CheckBox3 has to be brought in
  // line here.
  AardbevingsBerekeningClick();
}

AardbevingsBelastingVenster::~AardbevingsBelastingVenster() {
  // Both windows hold callbacks that capture this one, so they must not outlive it. The QPointers
  // are null when a window has already been destroyed.
  if (plot_) SluitVenster(plot_);
  if (tabellen_) SluitVenster(tabellen_);
  MeldGesloten(this);
}

void AardbevingsBelastingVenster::ToonNaast(QWidget* venster) {
  // In the workspace this window lives in, else on its own.
  QMdiArea* werkblad = nullptr;
  // Climbs from the parent until a subwindow names its area; a subwindow without an area does not
  // end the search.
  for (QWidget* w = parentWidget(); w && !werkblad; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) werkblad = sub->mdiArea();
  if (werkblad)
    ToonInWerkblad(werkblad, venster);
  else
    ToonOpScherm(venster);
}

SpectrumPlotVenster* AardbevingsBelastingVenster::Plot() const { return plot_; }
SpectrumTabellenVenster* AardbevingsBelastingVenster::Tabellen() const { return tabellen_; }

void AardbevingsBelastingVenster::Vullen() {
  const TAardbeving& a = document_.model().Aardbeving;
  // Lower case counts too: 'c' gives 2 and checks type C. The cast keeps a negative char within
  // the range toupper accepts. A letter outside A to E checks nothing, and Toepassen then leaves
  // the stored type as it is until the user picks one.
  const int bodem = std::toupper(static_cast<unsigned char>(a.BodemType)) - 'A';
  if (bodem >= 0 && bodem < 5) Bodem[bodem]->setChecked(true);
  if (a.SpectrumType == 1 || a.SpectrumType == 2) Spectrum[a.SpectrumType - 1]->setChecked(true);
  MaskEdit1->setText(F53(a.GedragsFactor));
  MaskEdit2->setText(F53(a.ImportanceFactor));
  MaskEdit5->setText(F53(a.PiekVersnelling_agR));
  MaskEdit6->setText(F53(a.OnderGrensFactor));
  MaskEdit4->setText(QString::number(a.AantalEigenModes));
  CheckBox1->setChecked(a.Ingeschakeld);
  CheckBox3->setChecked(a.UitgebreideUitvoer);
  Label8->setText(QString::number(document_.model().AantalBasisBelastingen + 1));
  CheckBox2->setChecked(!document_.model().GeconcentreerdeMassamatrix);
  Label9->setText(QString("( <= %1 )").arg(MaxAantalEigenFrequenties(document_.model())));
}

bool AardbevingsBelastingVenster::Toepassen() {
  // Every edit is read before anything is taken.
  double q = 0, gamma = 0, agR = 0, beta = 0;
  int modes = 0;
  struct Veld { QLineEdit* e; QLabel* l; double* x; };
  for (const Veld& v : {Veld{MaskEdit1, Label1, &q}, Veld{MaskEdit2, Label2, &gamma}, Veld{MaskEdit5, Label5, &agR},
                        Veld{MaskEdit6, Label7, &beta}}) {
    if (!LeesGetalInVeld(*v.e, v.l->text().toStdString(), *v.x, LeegVeld::GeenGetal, shell_)) return false;
  }
  // A sign is read here: a count below 1 is refused by the checks of OK with its own text.
  if (!ParseInteger(MaskEdit4->text().toStdString(), modes)) {
    WeigerGetalVeld(*MaskEdit4, Label3->text().toStdString(), MaskEdit4->text().toStdString(), shell_, true);
    return false;
  }
  Model& m = document_.model();
  TAardbeving& a = m.Aardbeving;
  for (int i = 0; i < 5; ++i)
    if (Bodem[i]->isChecked()) a.BodemType = static_cast<char>('A' + i);
  for (int i = 0; i < 2; ++i)
    if (Spectrum[i]->isChecked()) a.SpectrumType = static_cast<std::uint8_t>(i + 1);
  a.GedragsFactor = q, a.ImportanceFactor = gamma, a.PiekVersnelling_agR = agR, a.OnderGrensFactor = beta;
  a.AantalEigenModes = modes;
  a.Ingeschakeld = CheckBox1->isChecked();
  a.UitgebreideUitvoer = CheckBox3->isChecked();
  // The earthquake case follows the base cases.
  a.Belastinggeval = m.AantalBasisBelastingen + 1;
  // The limit is computed from the model, which already holds the mass matrix of the last click on
  // CheckBox2, because ConsistenteMassaClick writes it at once.
  a.MaxAantalEigenFrequenties = MaxAantalEigenFrequenties(m);
  // This menu item is off while the earthquake case is on; AnnulerenClick sets it back from the
  // saved switch.
  ZetMenuItem("Excentrischeaansluitingen1", !a.Ingeschakeld);
  m.GeconcentreerdeMassamatrix = !CheckBox2->isChecked();
  // Set whatever the earthquake switch says, which is why vorigStatisch_ is saved as well.
  m.StatischeBerekening3D = true;
  return true;
}

void AardbevingsBelastingVenster::ZetMenuItem(const std::string& item, bool aan) const {
  if (diensten_.ZetMenuItem) diensten_.ZetMenuItem(item, aan);
}

void AardbevingsBelastingVenster::AanPassenFiguur(bool opnieuwOpenen) {
  // Without a plot the edits stay unread here, so unfinished input brings no message yet.
  if (!plot_) return;
  // A refused edit leaves both the model and the picture as they were.
  if (!Toepassen()) return;
  (void)opnieuwOpenen;  // the plot draws from the model: a redraw serves both
  plot_->TonenAfbeelding();
}

// A failed check comes after the values have gone into the model. They stay there with the window
// open, and since the saved copies are not yet renewed, Cancel still brings back the old state.
bool AardbevingsBelastingVenster::OKClick() {
  if (!Toepassen()) return false;
  Model& m = document_.model();
  // The checks run just for a case that is on; with it off, even a mode count of 0 is accepted.
  // The user is then asked about the combination entries one by one, and a No keeps the entry.
  if (m.Aardbeving.Ingeschakeld) {
    const std::string fout = ControleerAardbeving(m, instellingen().TaalOffset);
    if (!fout.empty()) {
      PiepAb(shell_);
      shell_.Fout(fout);
      return false;
    }
    ZetMenuItem("Geconcentreerdemassas1", true);
  } else {
    // The combinations that still hold the former earthquake case.
    for (const VervallenIngang& i : VervallenIngangen(m))
      if (shell_.VraagJaNeeStandaardNee(VervallenIngangVraag(i, instellingen().TaalOffset), BoxSoort::Fout))
        VerwijderIngang(m, i);
  }
  vorig_ = m.Aardbeving;
  vorigGeconcentreerd_ = m.GeconcentreerdeMassamatrix;
  vorigStatisch_ = m.StatischeBerekening3D;
  // Runs before close(), which with WA_DeleteOnClose schedules the deletion of this object.
  if (NaOK) NaOK();
  close();
  return true;
}

void AardbevingsBelastingVenster::AnnulerenClick() {
  Model& m = document_.model();
  // The copy is the whole earthquake record, so changes that the table window made to it go back
  // too. The edits are not read, so an unreadable one cannot hold up Cancel.
  m.Aardbeving = vorig_;
  m.GeconcentreerdeMassamatrix = vorigGeconcentreerd_;
  m.StatischeBerekening3D = vorigStatisch_;
  ZetMenuItem("Excentrischeaansluitingen1", !vorig_.Ingeschakeld);
  close();
}

void AardbevingsBelastingVenster::OntwerpSpectrumClick() {
  // Applied first because the new plot draws from the model; an unreadable edit leaves an existing
  // plot open.
  if (!Toepassen()) return;
  if (plot_) SluitVenster(plot_);
  plot_ = new SpectrumPlotVenster(document_, shell_);
  // Lets the plot ask for the current edits. The result is dropped: after a refusal the model
  // simply keeps its former values.
  plot_->Toepassen = [this] { Toepassen(); };
  ToonNaast(plot_);
}

void AardbevingsBelastingVenster::SpectrumAanpassenClick() {
  // One table window at a time: in a workspace its subwindow has to be activated, elsewhere it is
  // raised.
  if (tabellen_) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(tabellen_->parentWidget()); sub && sub->mdiArea())
      sub->mdiArea()->setActiveSubWindow(sub);
    else
      tabellen_->raise();
    return;
  }
  tabellen_ = new SpectrumTabellenVenster(document_, shell_);
  // This goes through AanPassenFiguur, so with a plot open it also applies the edits of this
  // window.
  tabellen_->NaOK = [this] { AanPassenFiguur(true); };
  ToonNaast(tabellen_);
}

// Disabling keeps the tick, so Toepassen still stores UitgebreideUitvoer as last chosen when the
// calculation is off.
void AardbevingsBelastingVenster::AardbevingsBerekeningClick() { CheckBox3->setEnabled(CheckBox1->isChecked()); }

// The flag is written first because MaxAantalEigenFrequenties takes it from the model. This
// bypasses Toepassen, so Cancel has something to undo even when no edit was ever applied.
void AardbevingsBelastingVenster::ConsistenteMassaClick() {
  // The limit of the modes follows the mass matrix at once; the typed values stay.
  document_.model().GeconcentreerdeMassamatrix = !CheckBox2->isChecked();
  Label9->setText(QString("( <= %1 )").arg(MaxAantalEigenFrequenties(document_.model())));
}

void AardbevingsBelastingVenster::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Grows width and height separately and never shrinks: 300 × 500 with a hint of 400 × 350
  // becomes 400 × 500.
  const QSize hint = sizeHint();
  if (width() < hint.width() || height() < hint.height()) resize(size().expandedTo(hint));
}
