#include "plot2d/ui/plotoptiesvenster2d.h"
#include <QAbstractButton>
#include "core/ui/tabelvenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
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
#include "plot2d/ui/geometrievenster2d.h"


namespace {
std::string TPo(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

PlotOptiesVenster2D* PlotOptiesVenster2D::Open(QWidget* eigenaar, Shell& shell) {
  if (auto* open = OpenVenster<PlotOptiesVenster2D>()) open->close();
  auto* d = new PlotOptiesVenster2D(eigenaar, shell);
  d->resize(d->sizeHint());
  d->show();
  return d;
}

PlotOptiesVenster2D::PlotOptiesVenster2D(QWidget* eigenaar, Shell& shell) : QDialog(eigenaar, Qt::Dialog | Qt::WindowStaysOnTopHint), shell_(shell) {
  setObjectName("TForm45");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  setWindowTitle(Q(TPo(1296)));
  setToolTip(Q(TPo(1296)));
  const Instellingen& in = instellingen();
  const auto vak = [this](const char* naam, int tekst, bool aan) {
    auto* c = new QCheckBox(Q(TPo(tekst)), this);
    c->setObjectName(naam);
    c->setChecked(aan);
    return c;
  };
  const auto keuze = [this](const char* naam, int tekst) {
    auto* r = new QRadioButton(Q(TPo(tekst)), this);
    r->setObjectName(naam);
    return r;
  };
  CheckBox1 = vak("CheckBox1", 1285, in.KnopenPlotten);
  CheckBox2 = vak("CheckBox2", 1286, in.StavenPlotten);
  CheckBox3 = vak("CheckBox3", 1287, in.Beeldvullend);
  CheckBox4 = vak("CheckBox4", 1297, in.RichtingLokaleAssen);
  CheckBox7 = vak("CheckBox7", 4318, in.HoogteStavenAfgebeeld2D);
  CheckBox9 = vak("CheckBox9", 241, in.UitvoerEmachtFormaat);
  CheckBox8 = vak("CheckBox8", 140, in.VectorFormatToClipboard);
  CheckBox20 = vak("CheckBox20", 4450, GeometrieVenster2D::AntiAliasingLijnen);
  CheckBox10 = vak("CheckBox10", 4545, in.FontOpnieuwIngesteld);
  CheckBox10->setToolTip(Q(TPo(4546)));
  RadioButton3 = keuze("RadioButton3", 4321);
  RadioButton4 = keuze("RadioButton4", 4322);
  RadioButton1 = keuze("RadioButton1", 1293);
  RadioButton2 = keuze("RadioButton2", 1294);
  // Two choices of two each: the depth drawn along or across the bars, and the direction
  // of printing.
  auto* diepteKeuze = new QButtonGroup(this);
  diepteKeuze->addButton(RadioButton3);
  diepteKeuze->addButton(RadioButton4);
  auto* richting = new QButtonGroup(this);
  richting->addButton(RadioButton1);
  richting->addButton(RadioButton2);
  (in.StavenPlottenLengte2D ? RadioButton3 : RadioButton4)->setChecked(true);
  (in.PrinterStaand ? RadioButton1 : RadioButton2)->setChecked(true);
  const bool geometrie = sessie().PlotType == 0;
  RadioButton3->setEnabled(geometrie && in.HoogteStavenAfgebeeld2D);
  RadioButton4->setEnabled(geometrie && in.HoogteStavenAfgebeeld2D);

  auto* GroupBox1 = new QGroupBox(Q(TPo(1283)), this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setToolTip(Q(TPo(1284)));
  auto* g1 = new QVBoxLayout(GroupBox1);
  for (QWidget* w : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2),
                     static_cast<QWidget*>(CheckBox3), static_cast<QWidget*>(CheckBox4),
                     static_cast<QWidget*>(CheckBox7)})
    g1->addWidget(w);
  auto* diepte = new QWidget(GroupBox1);
  auto* d = new QVBoxLayout(diepte);
  d->setContentsMargins(20, 0, 0, 0);
  d->addWidget(RadioButton3);
  d->addWidget(RadioButton4);
  g1->addWidget(diepte);
  g1->addWidget(CheckBox9);
  auto* GroupBox2 = new QGroupBox(Q(TPo(1291)), this);
  GroupBox2->setObjectName("GroupBox2");
  GroupBox2->setToolTip(Q(TPo(1292)));
  auto* g2 = new QVBoxLayout(GroupBox2);
  g2->addWidget(RadioButton1);
  g2->addWidget(RadioButton2);
  auto* Panel1 = new QGroupBox(this);
  Panel1->setObjectName("Panel1");
  auto* p1 = new QVBoxLayout(Panel1);
  p1->addWidget(CheckBox8);
  p1->addWidget(CheckBox20);

  BitBtn1 = new QPushButton(Q(TPo(4209)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip(Q(TPo(5181)));
  BitBtn1->setDefault(true);
  BitBtn4 = new QPushButton(Q(TPo(1295)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setToolTip(Q(TPo(4547)));
  BitBtn2 = new QPushButton(Q(TPo(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(TPo(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(static_cast<bool>(TabelVenster::ToonHelp));
  connect(BitBtn3, &QAbstractButton::clicked, this, [] {
    if (TabelVenster::ToonHelp) TabelVenster::ToonHelp(360);
  });

  auto* knoppen = new QHBoxLayout;
  for (QPushButton* k : {BitBtn1, BitBtn4, BitBtn2, BitBtn3}) knoppen->addWidget(k);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(GroupBox1);
  lay->addWidget(GroupBox2);
  lay->addWidget(Panel1);
  lay->addWidget(CheckBox10);
  lay->addLayout(knoppen);

  connect(BitBtn1, &QPushButton::clicked, this, &PlotOptiesVenster2D::ToepassenClick);
  connect(BitBtn4, &QPushButton::clicked, this, &PlotOptiesVenster2D::FontClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
  connect(CheckBox7, &QCheckBox::toggled, this, [this](bool aan) {
    RadioButton3->setEnabled(aan);
    RadioButton4->setEnabled(aan);
    (instellingen().StavenPlottenLengte2D ? RadioButton3 : RadioButton4)->setChecked(true);
  });
  // Stored at once: the next plot reads the stored plot settings.
  connect(RadioButton3, &QRadioButton::clicked, this, [this] {
    instellingen().StavenPlottenLengte2D = RadioButton3->isChecked();
    SchrijfPlotInstellingen2D(instellingen());
  });
  connect(RadioButton4, &QRadioButton::clicked, this, [this] {
    instellingen().StavenPlottenLengte2D = RadioButton3->isChecked();
    SchrijfPlotInstellingen2D(instellingen());
  });
  connect(CheckBox8, &QCheckBox::toggled, this, [](bool aan) {
    instellingen().VectorFormatToClipboard = aan;
    SchrijfVectorFormatToClipboard(instellingen());
  });
  connect(CheckBox9, &QCheckBox::toggled, this, [](bool aan) {
    instellingen().UitvoerEmachtFormaat = aan;
    SchrijfEmachtFormaat(instellingen());
  });
  connect(CheckBox20, &QCheckBox::toggled, this, [](bool aan) { GeometrieVenster2D::AntiAliasingLijnen = aan; });
  connect(CheckBox10, &QCheckBox::toggled, this, [this](bool aan) {
    instellingen().FontOpnieuwIngesteld = aan;
    Bewaar();
  });
}

PlotOptiesVenster2D::~PlotOptiesVenster2D() {
  MeldGesloten(this);
}

void PlotOptiesVenster2D::Bewaar() {
  Instellingen& in = instellingen();
  SchrijfGrafischeRichting(in);
  SchrijfPlotInstellingen2D(in);
  SchrijfFontInstellingen(in);
}

void PlotOptiesVenster2D::ToepassenClick() {
  // 1.-2. Take the options over.
  Instellingen& in = instellingen();
  in.KnopenPlotten = CheckBox1->isChecked();
  in.StavenPlotten = CheckBox2->isChecked();
  in.RichtingLokaleAssen = CheckBox4->isChecked();
  in.Beeldvullend = CheckBox3->isChecked();
  in.HoogteStavenAfgebeeld2D = CheckBox7->isChecked();
  GeometrieVenster2D::AntiAliasingLijnen = CheckBox20->isChecked();
  in.StavenPlottenLengte2D = RadioButton3->isChecked();
  in.PrinterStaand = RadioButton1->isChecked();
  // 3. Store them.
  Bewaar();
  // 4. The geometry window shows the whole model with them.
  if (auto* open = OpenVenster<GeometrieVenster2D>()) open->OptiesToegepast();
}

void PlotOptiesVenster2D::FontClick() {
  Instellingen& in = instellingen();
  bool ok = false;
  QFont begin(Q(in.AlgemeneFontNaam));
  begin.setPointSize(in.AlgemeneFontGrootte);
  const QFont f = QFontDialog::getFont(&ok, begin, this);
  if (ok) {
    in.AlgemeneFontNaam = f.family().toStdString();
    in.AlgemeneFontGrootte = f.pointSize() > 0 ? f.pointSize() : in.AlgemeneFontGrootte;
  }
  in.FontOpnieuwIngesteld = ok;
  const QSignalBlocker stil(CheckBox10);
  CheckBox10->setChecked(ok);
  Bewaar();
  if (auto* open = OpenVenster<GeometrieVenster2D>()) open->FormPaint();
}
