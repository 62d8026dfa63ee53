#include "barprops/ui/spanningengenerator3d.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <set>

#include "barprops/bereikgenerator.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/generatorhulp.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/vensterplaatsing.h"

std::string SpanningenGenerator3D::Tekst(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

SpanningenGenerator3D* SpanningenGenerator3D::Open(InvoerDocument& document, Shell& shell) {
  Sluit();
  auto* g = new SpanningenGenerator3D(document, shell, HoofdVensterWidget());
  ToonGenerator(g, true);
  return g;
}

void SpanningenGenerator3D::Sluit() { SluitOpenVenster<SpanningenGenerator3D>(); }

SpanningenGenerator3D::SpanningenGenerator3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar) : QWidget(eigenaar, Qt::Tool), document_(document), shell_(shell), rijen_(this, instellingen().TaalOffset) {
  MeldOpen(this);
  setObjectName("TGenMaxMinSpanningen3D");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(Tekst(3157)));
  const Model& m = model();
  const bool SI = m.Eenheden[0] == 1, hout = m.SpanningsControleEC5;
  const QString eenheid = SI ? "[N/mm2]" : "[lb/in2]";
  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout();
  v->addLayout(g);
  g->addWidget(new QLabel(Q(Tekst(433)), this), 0, 0);
  Label8 = new QLabel(QString::number(m.AantalStaven), this);
  Label8->setObjectName("Label8");
  g->addWidget(Label8, 0, 1);
  rijen_.Maak({{"MaskEdit2", VeldSoort::Invoer, 944},
               {"MaskEdit3", VeldSoort::Invoer, 945},
               {"MaskEdit4", VeldSoort::Invoer, hout ? 859 : 857},
               {"MaskEdit1", VeldSoort::Invoer, hout ? 860 : 858}});
  rijen_.Plaats(g, {"MaskEdit2", "MaskEdit3", "MaskEdit4"});
  EenheidAchter(g, eenheid);
  rijen_.Plaats(g, {"MaskEdit1"});
  EenheidAchter(g, eenheid);
  MaskEdit2 = rijen_.Vak<QLineEdit>("MaskEdit2");
  MaskEdit3 = rijen_.Vak<QLineEdit>("MaskEdit3");
  MaskEdit4 = rijen_.Vak<QLineEdit>("MaskEdit4");
  MaskEdit1 = rijen_.Vak<QLineEdit>("MaskEdit1");
  auto* knoppen = new QHBoxLayout();
  knoppen->addStretch(1);
  BitBtn1 = new QPushButton(Q(Tekst(429)), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);
  BitBtn2 = new QPushButton(Q(Tekst(364)), this);
  BitBtn2->setObjectName("BitBtn2");
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  v->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &SpanningenGenerator3D::GenereerClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  if (auto* w = OpenVenster<StaafEigenschappenVenster3D>())
    volg_ = connect(w, &QObject::destroyed, this, &QWidget::close);
  EnterKiestStandaardKnop(this);
  adjustSize();
  int oudeBreedte = 0;
  AanpassenFormaatFormulier(this, oudeBreedte);
  resize(sizeHint().expandedTo(size()));
  HerstelVensterPositie(this, "GenMaxMinSpanningen3D");
}

SpanningenGenerator3D::~SpanningenGenerator3D() { MeldGesloten(this); }

void SpanningenGenerator3D::GenereerClick() {
  VeiligUitvoeren(shell_, [this] {
    Model& m = model();
    const int off = instellingen().TaalOffset;
    const std::string eerste = MaskEdit2->text().toStdString(), laatste = MaskEdit3->text().toStdString();
    const std::string trek = MaskEdit4->text().toStdString(), druk = MaskEdit1->text().toStdString();
    // 1. Checked on a trial copy: a refusal writes nothing.
    Model proef = m;
    int aantal = 0;
    std::set<int> staven;
    const auto fouten = GenereerSpanningen3D(proef, eerste, laatste, trek, druk, off, aantal, &staven);
    for (const std::string& f : fouten) {
      if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
      shell_.Fout(f);
    }
    if (!fouten.empty()) return;
    // 2. The bar-property window ends with its OK, which checks these bars with the
    //    stresses they get (not a 0 written before, that this generation replaces); then
    //    the stresses are written.
    disconnect(volg_);
    EigenschappenVenster::Vervanging generatie{staven, [&](Model& p) {
      int n = 0;
      GenereerSpanningen3D(p, eerste, laatste, trek, druk, off, n);
    }};
    generatie.heleRijen = false;
    const auto heropen = BeeindigEigenschappenVenster(true, &generatie);
    if (!heropen) {
      if (auto* w = OpenVenster<StaafEigenschappenVenster3D>()) volg_ = connect(w, &QObject::destroyed, this, &QWidget::close);
      MeldGeneratieGeweigerd(shell_);
      return;
    }
    GenereerSpanningen3D(m, eerste, laatste, trek, druk, off, aantal);
    (*heropen)();
    if (auto* w = OpenVenster<StaafEigenschappenVenster3D>())
      volg_ = connect(w, &QObject::destroyed, this, &QWidget::close);
    shell_.Informatie(Bijgesneden(Tekst(3165)) + " (" + std::to_string(aantal) +
                      EigenTekst(off, " staven)", " beams)", " Balken)"));
  });
}

void SpanningenGenerator3D::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "GenMaxMinSpanningen3D");
  e->accept();
}
