#include "plot2d/ui/belastingplotoptiesvenster2d.h"
#include <QAbstractButton>
#include "core/ui/tabelvenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/localizer.h"
#include "core/model.h"
#include "core/settingsstore.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/schalingvenster.h"
#include "core/ui/vensterplaatsing.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/resultaatkeuzevenster2d.h"

int BelastingPlotOptiesVenster2D::KleurModus = 0;
bool BelastingPlotOptiesVenster2D::PlotVoorEditor = false;

namespace {
std::string TekstOpties(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

BelastingPlotOptiesVenster2D* BelastingPlotOptiesVenster2D::Open(QWidget* eigenaar, Shell& shell) {
  if (auto* open = OpenVenster<BelastingPlotOptiesVenster2D>()) open->close();
  auto* d = new BelastingPlotOptiesVenster2D(eigenaar, shell);
  ToonOpScherm(d);
  return d;
}

BelastingPlotOptiesVenster2D::BelastingPlotOptiesVenster2D(QWidget* eigenaar, Shell& shell)
    : QDialog(eigenaar, Qt::Dialog | Qt::WindowStaysOnTopHint), shell_(shell) {
  setObjectName("TForm48");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  MeldOpen(this);
  HerstelVensterPositie(this, "Form48");
  setWindowTitle(Q(TekstOpties(1283)));
  setToolTip(Q(TekstOpties(1283)));
  kiesFont = [](const QFont& begin, QWidget* ouder) -> std::optional<QFont> {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, begin, ouder);
    if (!ok) return std::nullopt;
    return f;
  };
  Instellingen& in = instellingen();
  const auto vak = [this](const char* naam, int tekst) {
    auto* c = new QCheckBox(Q(TekstOpties(tekst)), this);
    c->setObjectName(naam);
    return c;
  };
  CheckBox1 = vak("CheckBox1", 1285);
  CheckBox2 = vak("CheckBox2", 1286);
  CheckBox3 = vak("CheckBox3", 1287);
  CheckBox4 = vak("CheckBox4", 1288);
  CheckBox5 = vak("CheckBox5", 1289);
  CheckBox6 = vak("CheckBox6", 1290);
  CheckBox7 = vak("CheckBox7", 4440);
  CheckBox9 = vak("CheckBox9", 241);
  CheckBox8 = vak("CheckBox8", 140);
  CheckBox20 = vak("CheckBox20", 4450);
  CheckBox10 = vak("CheckBox10", 4545);
  CheckBox10->setToolTip(Q(TekstOpties(4546)));
  RadioButton1 = new QRadioButton(Q(TekstOpties(1293)), this);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton(Q(TekstOpties(1294)), this);
  RadioButton2->setObjectName("RadioButton2");
  auto* richting = new QButtonGroup(this);
  richting->addButton(RadioButton1);
  richting->addButton(RadioButton2);

  // 2. Hatching and rainbow colours serve whole-structure results other than the support
  // reactions; rainbow colours not the envelopes either.
  const int plotType = OpenVenster<BelastingPlotVenster2D>() ? OpenVenster<BelastingPlotVenster2D>()->PlotType() : sessie().PlotType;
  const bool reacties = ResultaatKeuzeVenster2D::OplegkrachtenGekozen2D;
  const bool resultaten = plotType == 3 && !reacties;
  CheckBox5->setEnabled(resultaten);
  CheckBox6->setEnabled(resultaten && !(OpenVenster<ResultaatKeuzeVenster2D>() && sessie().EnveloppesGrafisch.EnveloppesAfbeelden));
  // 3. The clipboard format and the number format as stored.
  LeesVectorFormatToClipboard(in, shell_);
  LeesEmachtFormaat(in, shell_);
  CheckBox8->setChecked(in.VectorFormatToClipboard);
  CheckBox9->setChecked(in.UitvoerEmachtFormaat);
  // 4. One scale for all cases: loads and support reactions.
  CheckBox7->setEnabled(reacties || plotType == 1 || plotType == 2);
  // 5.
  CheckBox10->setChecked(in.FontOpnieuwIngesteld);
  CheckBox20->setChecked(GeometrieVenster2D::AntiAliasingLijnen);

  // 6. Colours or grey shades, for the report editor.
  Panel3 = new QGroupBox(Q(TekstOpties(4597)), this);
  Panel3->setObjectName("Panel3");
  auto* p3 = new QVBoxLayout(Panel3);
  RadioKleuren = new QRadioButton(Q("256 " + TekstOpties(4597)), Panel3);
  RadioKleuren->setObjectName("RadioGroup1_0");
  RadioGrijs = new QRadioButton(Q("256 " + TekstOpties(4598)), Panel3);
  RadioGrijs->setObjectName("RadioGroup1_1");
  p3->addWidget(RadioKleuren);
  p3->addWidget(RadioGrijs);
  (KleurModus == 1 ? RadioGrijs : RadioKleuren)->setChecked(true);
  Panel3->setVisible(PlotVoorEditor && !in.VectorFormatToClipboard);

  auto* GroupBox1 = new QGroupBox(Q(TekstOpties(1283)), this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setToolTip(Q(TekstOpties(1284)));
  auto* g1 = new QVBoxLayout(GroupBox1);
  for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox9, CheckBox5, CheckBox6, CheckBox7})
    g1->addWidget(c);
  auto* GroupBox2 = new QGroupBox(Q(TekstOpties(1291)), this);
  GroupBox2->setObjectName("GroupBox2");
  GroupBox2->setToolTip(Q(TekstOpties(1292)));
  auto* g2 = new QVBoxLayout(GroupBox2);
  g2->addWidget(RadioButton1);
  g2->addWidget(RadioButton2);

  BitBtn1 = new QPushButton(Q(TekstOpties(4209)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip(Q(TekstOpties(5181)));
  BitBtn1->setDefault(true);
  BitBtn4 = new QPushButton(Q(TekstOpties(1295)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setToolTip(Q(TekstOpties(4547)));
  BitBtn2 = new QPushButton(Q(TekstOpties(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setVisible(!PlotVoorEditor);
  BitBtn3 = new QPushButton(Q(TekstOpties(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(static_cast<bool>(TabelVenster::ToonHelp));
  connect(BitBtn3, &QAbstractButton::clicked, this, [] {
    if (TabelVenster::ToonHelp) TabelVenster::ToonHelp(1320);
  });

  auto* knoppen = new QHBoxLayout;
  for (QPushButton* k : {BitBtn1, BitBtn4, BitBtn2, BitBtn3}) knoppen->addWidget(k);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(GroupBox1);
  lay->addWidget(GroupBox2);
  lay->addWidget(CheckBox8);
  lay->addWidget(CheckBox20);
  lay->addWidget(CheckBox10);
  lay->addWidget(Panel3);
  lay->addLayout(knoppen);

  connect(BitBtn1, &QPushButton::clicked, this, &BelastingPlotOptiesVenster2D::ToepassenClick);
  connect(BitBtn4, &QPushButton::clicked, this, &BelastingPlotOptiesVenster2D::FontClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
  // The choices that act at once (none of them repaints). Those the settings keep are stored
  // at once as well: the next plot reads the stored plot settings, and a choice not yet
  // applied would be lost there.
  connect(CheckBox4, &QCheckBox::clicked, this, [this](bool aan) {
    instellingen().WaardenPlotten = aan;
    SchrijfPlotInstellingen2D(instellingen());
    CheckBox9->setEnabled(aan);
  });
  connect(CheckBox7, &QCheckBox::clicked, this, [](bool aan) {
    instellingen().SchalenBelastingenOverBelastinggevallen = aan;
    SchrijfSchalenBelastingen(instellingen());
  });
  connect(CheckBox9, &QCheckBox::clicked, this, [](bool aan) {
    instellingen().UitvoerEmachtFormaat = aan;
    SchrijfEmachtFormaat(instellingen());
  });
  connect(CheckBox20, &QCheckBox::clicked, this, [](bool aan) { GeometrieVenster2D::AntiAliasingLijnen = aan; });
  connect(CheckBox10, &QCheckBox::clicked, this, [](bool aan) {
    instellingen().FontOpnieuwIngesteld = aan;
    SchrijfFontInstellingen(instellingen());
  });
  connect(RadioKleuren, &QRadioButton::toggled, this, [](bool aan) { KleurModus = aan ? 0 : 1; });
  connect(CheckBox8, &QCheckBox::clicked, this, [this](bool aan) {
    instellingen().VectorFormatToClipboard = aan;
    SchrijfVectorFormatToClipboard(instellingen());
    if (PlotVoorEditor) Panel3->setVisible(!aan);
  });
  ToonInstellingen();
}

BelastingPlotOptiesVenster2D::~BelastingPlotOptiesVenster2D() { MeldGesloten(this); }

void BelastingPlotOptiesVenster2D::ToonInstellingen() {
  // The stored plot settings and the state of the calculation.
  Instellingen& in = instellingen();
  LeesPlotInstellingen2D(in, shell_);
  LeesSchalenBelastingen(in, shell_);
  (in.PrinterStaand ? RadioButton1 : RadioButton2)->setChecked(true);
  CheckBox1->setChecked(in.KnopenPlotten);
  CheckBox2->setChecked(in.StavenPlotten);
  CheckBox3->setChecked(in.Beeldvullend);
  CheckBox4->setChecked(in.WaardenPlotten);
  CheckBox5->setChecked(in.Arceren);
  CheckBox6->setChecked(in.Regenboogkleuren);
  CheckBox7->setChecked(in.SchalenBelastingenOverBelastinggevallen);
  CheckBox9->setEnabled(in.WaardenPlotten);
  const bool statisch = model().StatischeBerekening;
  CheckBox4->setEnabled(statisch);
  RadioButton1->setEnabled(statisch || !BelastingPlotVenster2D::Animatie);
  RadioButton2->setEnabled(statisch || !BelastingPlotVenster2D::Animatie);
}

void BelastingPlotOptiesVenster2D::ToepassenClick() {
  // 1. The choices of Apply.
  Instellingen& in = instellingen();
  in.KnopenPlotten = CheckBox1->isChecked();
  in.StavenPlotten = CheckBox2->isChecked();
  in.Beeldvullend = CheckBox3->isChecked();
  in.WaardenPlotten = CheckBox4->isChecked();
  in.Arceren = CheckBox5->isChecked();
  in.Regenboogkleuren = CheckBox6->isChecked();
  GeometrieVenster2D::AntiAliasingLijnen = CheckBox20->isChecked();
  in.PrinterStaand = RadioButton1->isChecked();
  // 3. Stored.
  SchrijfArceerInstellingen(in);
  SchrijfGrafischeRichting(in);
  SchrijfPlotInstellingen2D(in);
  SchrijfSchalenBelastingen(in);
  // 2., 4. The whole plot again, or the dialog closes.
  if (auto* venster = OpenVenster<BelastingPlotVenster2D>()) venster->OptiesToegepast();
  else close();
}

void BelastingPlotOptiesVenster2D::FontClick() {
  Instellingen& in = instellingen();
  QFont begin(Q(in.AlgemeneFontNaam));
  begin.setPointSize(in.AlgemeneFontGrootte);
  const std::optional<QFont> f = kiesFont ? kiesFont(begin, this) : std::nullopt;
  if (!f) return;  // cancelled: nothing changes
  in.AlgemeneFontNaam = f->family().toStdString();
  if (f->pointSize() > 0) in.AlgemeneFontGrootte = f->pointSize();
  in.FontOpnieuwIngesteld = true;
  CheckBox10->setChecked(true);
  SchrijfFontInstellingen(in);
}

void BelastingPlotOptiesVenster2D::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form48");
  MeldGesloten(this);
  QDialog::closeEvent(e);
}
