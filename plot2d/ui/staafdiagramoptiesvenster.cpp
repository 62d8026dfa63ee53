#include "plot2d/ui/staafdiagramoptiesvenster.h"
#include <QAbstractButton>
#include "core/ui/tabelvenster.h"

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
#include "plot2d/ui/belastingplotoptiesvenster2d.h"

bool StaafDiagramOptiesVenster::KnopenPlottenCombinatiestaaf = true;
bool StaafDiagramOptiesVenster::StavenPlottenCombinatiestaaf = true;
std::function<bool()> StaafDiagramOptiesVenster::StaafKeuzeVensterOpen;
std::function<bool*()> StaafDiagramOptiesVenster::WaardenWeergeven;
std::function<void()> StaafDiagramOptiesVenster::Herteken;
std::function<bool()> StaafDiagramOptiesVenster::InvoerEchoGeschreven;

namespace {
std::string TekstDiagram(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

StaafDiagramOptiesVenster* StaafDiagramOptiesVenster::Open(QWidget* eigenaar, Shell& shell) {
  if (auto* open = OpenVenster<StaafDiagramOptiesVenster>()) open->close();
  auto* d = new StaafDiagramOptiesVenster(eigenaar, shell);
  ToonOpScherm(d);
  return d;
}

StaafDiagramOptiesVenster::StaafDiagramOptiesVenster(QWidget* eigenaar, Shell& shell)
    : QDialog(eigenaar, Qt::Dialog | Qt::WindowStaysOnTopHint), shell_(shell) {
  setObjectName("TForm52");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  MeldOpen(this);
  HerstelVensterPositie(this, "Form52");
  setWindowTitle(Q(TekstDiagram(1283)));
  setToolTip(Q(TekstDiagram(1305)));
  kiesFont = [](const QFont& begin, QWidget* ouder) -> std::optional<QFont> {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, begin, ouder);
    if (!ok) return std::nullopt;
    return f;
  };
  Instellingen& in = instellingen();
  const auto vak = [this](const char* naam, int tekst) {
    auto* c = new QCheckBox(Q(TekstDiagram(tekst)), this);
    c->setObjectName(naam);
    return c;
  };
  CheckBox1 = vak("CheckBox1", 1307);
  CheckBox2 = vak("CheckBox2", 1308);
  CheckBox3 = vak("CheckBox3", 1309);
  CheckBox4 = vak("CheckBox4", 1289);
  CheckBox5 = vak("CheckBox5", 1290);
  CheckBox8 = vak("CheckBox8", 140);
  CheckBox10 = vak("CheckBox10", 4545);
  CheckBox10->setToolTip(Q(TekstDiagram(4546)));
  // 1. The combination bar's choices only while its window is open.
  const bool keuze = StaafKeuzeVensterOpen && StaafKeuzeVensterOpen();
  for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) c->setEnabled(keuze);
  // 3.
  CheckBox1->setChecked(KnopenPlottenCombinatiestaaf);
  CheckBox2->setChecked(StavenPlottenCombinatiestaaf);
  bool* waarden = WaardenWeergeven ? WaardenWeergeven() : nullptr;
  CheckBox3->setChecked(waarden && *waarden);
  LeesVectorFormatToClipboard(in, shell_);
  CheckBox8->setChecked(in.VectorFormatToClipboard);
  CheckBox10->setChecked(in.FontOpnieuwIngesteld);
  // 4. Colours or grey shades, for the report editor.
  Panel3 = new QGroupBox(Q(TekstDiagram(4597)), this);
  Panel3->setObjectName("Panel3");
  auto* p3 = new QVBoxLayout(Panel3);
  RadioKleuren = new QRadioButton(Q("256 " + TekstDiagram(4597)), Panel3);
  RadioKleuren->setObjectName("RadioGroup1_0");
  RadioGrijs = new QRadioButton(Q("256 " + TekstDiagram(4598)), Panel3);
  RadioGrijs->setObjectName("RadioGroup1_1");
  p3->addWidget(RadioKleuren);
  p3->addWidget(RadioGrijs);
  (BelastingPlotOptiesVenster2D::KleurModus == 1 ? RadioGrijs : RadioKleuren)->setChecked(true);
  Panel3->setVisible(BelastingPlotOptiesVenster2D::PlotVoorEditor && !in.VectorFormatToClipboard);

  auto* GroupBox1 = new QGroupBox(Q(TekstDiagram(1306)), this);
  GroupBox1->setObjectName("GroupBox1");
  auto* g1 = new QVBoxLayout(GroupBox1);
  for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5}) g1->addWidget(c);
  BitBtn1 = new QPushButton(Q(TekstDiagram(4209)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip(Q(TekstDiagram(5181)));
  BitBtn1->setDefault(true);
  BitBtn4 = new QPushButton(Q(TekstDiagram(1295)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setToolTip(Q(TekstDiagram(4547)));
  BitBtn2 = new QPushButton(Q(TekstDiagram(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setVisible(!BelastingPlotOptiesVenster2D::PlotVoorEditor);
  BitBtn3 = new QPushButton(Q(TekstDiagram(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(static_cast<bool>(TabelVenster::ToonHelp));
  connect(BitBtn3, &QAbstractButton::clicked, this, [] {
    if (TabelVenster::ToonHelp) TabelVenster::ToonHelp(1340);
  });
  auto* knoppen = new QHBoxLayout;
  for (QPushButton* k : {BitBtn1, BitBtn4, BitBtn2, BitBtn3}) knoppen->addWidget(k);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(GroupBox1);
  lay->addWidget(CheckBox8);
  lay->addWidget(CheckBox10);
  lay->addWidget(Panel3);
  lay->addLayout(knoppen);

  connect(BitBtn1, &QPushButton::clicked, this, &StaafDiagramOptiesVenster::ToepassenClick);
  connect(BitBtn4, &QPushButton::clicked, this, &StaafDiagramOptiesVenster::FontClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
  connect(CheckBox8, &QCheckBox::clicked, this, [this](bool aan) {
    instellingen().VectorFormatToClipboard = aan;
    SchrijfVectorFormatToClipboard(instellingen());
    if (BelastingPlotOptiesVenster2D::PlotVoorEditor) Panel3->setVisible(!aan);
  });
  connect(CheckBox10, &QCheckBox::clicked, this, [](bool aan) {
    instellingen().FontOpnieuwIngesteld = aan;
    SchrijfFontInstellingen(instellingen());
  });
  connect(RadioKleuren, &QRadioButton::toggled, this, [](bool aan) { BelastingPlotOptiesVenster2D::KleurModus = aan ? 0 : 1; });
}

StaafDiagramOptiesVenster::~StaafDiagramOptiesVenster() { MeldGesloten(this); }

void StaafDiagramOptiesVenster::showEvent(QShowEvent* e) {
  // Hatching and rainbow colours as stored.
  LeesArceerInstellingen(instellingen(), shell_);
  CheckBox4->setChecked(instellingen().Arceren);
  CheckBox5->setChecked(instellingen().Regenboogkleuren);
  QDialog::showEvent(e);
}

void StaafDiagramOptiesVenster::ToepassenClick() {
  KnopenPlottenCombinatiestaaf = CheckBox1->isChecked();
  StavenPlottenCombinatiestaaf = CheckBox2->isChecked();
  if (bool* waarden = WaardenWeergeven ? WaardenWeergeven() : nullptr) *waarden = CheckBox3->isChecked();
  instellingen().Arceren = CheckBox4->isChecked();
  instellingen().Regenboogkleuren = CheckBox5->isChecked();
  SchrijfArceerInstellingen(instellingen());
  if (Herteken) Herteken();
  if (!(InvoerEchoGeschreven && InvoerEchoGeschreven())) close();
}

void StaafDiagramOptiesVenster::FontClick() {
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

void StaafDiagramOptiesVenster::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form52");
  MeldGesloten(this);
  QDialog::closeEvent(e);
}
