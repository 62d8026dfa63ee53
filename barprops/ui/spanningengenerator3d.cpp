/*
 * Builds a small input window for limit stresses over a range of 3D bars and passes the typed
 * texts on to be checked and written. Open replaces an earlier window, and the constructor and
 * destructor register and unregister this one as the open window. GenereerClick sends the work
 * through the helper of the bar-property window, which calls back with the model to write to. Only
 * after a successful generation are the typed stresses shown there and the count reported.
 */
#include "barprops/ui/spanningengenerator3d.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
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
  // The old window is closed before the new one registers itself in its constructor.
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
  // The unit system chooses the unit text, and the EC5 stress check chooses other captions for the
  // two stresses. Both are read once, at opening.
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
  // The rows are placed in two steps because each stress row needs its unit added right after it;
  // the two bar numbers have none.
  rijen_.Plaats(g, {"MaskEdit2", "MaskEdit3", "MaskEdit4"});
  EenheidAchter(g, eenheid);
  rijen_.Plaats(g, {"MaskEdit1"});
  EenheidAchter(g, eenheid);
  MaskEdit2 = rijen_.Vak<QLineEdit>("MaskEdit2");
  MaskEdit3 = rijen_.Vak<QLineEdit>("MaskEdit3");
  MaskEdit4 = rijen_.Vak<QLineEdit>("MaskEdit4");
  MaskEdit1 = rijen_.Vak<QLineEdit>("MaskEdit1");
  MaakGeneratieKnoppen(this, v, BitBtn1, BitBtn2);
  connect(BitBtn1, &QPushButton::clicked, this, &SpanningenGenerator3D::GenereerClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  // The connection is made last, when the fields and buttons exist.
  volg_ = VolgEigenschappenVenster(this, true);
  PlaatsBereikGenerator(this, "GenMaxMinSpanningen3D");
}

SpanningenGenerator3D::~SpanningenGenerator3D() { MeldGesloten(this); }

void SpanningenGenerator3D::GenereerClick() {
  VeiligUitvoeren(shell_, [this] {
    Model& m = model();
    const int off = instellingen().TaalOffset;
    // The fields are passed on as text and not converted here, so that GenereerSpanningen3D can
    // tell an empty stress from a typed number.
    const std::string eerste = MaskEdit2->text().toStdString(), laatste = MaskEdit3->text().toStdString();
    const std::string trek = MaskEdit4->text().toStdString(), druk = MaskEdit1->text().toStdString();
    std::set<int> staven;
    // The callback writes to `p`, the model the helper hands it, and not to `m`. It also fills
    // `staven` with the bars concerned, which are needed below to show the typed texts for those
    // bars only.
    const std::optional<int> aantal = GenereerViaEigenschappenVenster(
        m, true, shell_, BereikWeigering::FoutSchrijftNiets,
        [&](Model& p, int& n, std::set<int>* s) { return GenereerSpanningen3D(p, eerste, laatste, trek, druk, off, n, s); },
        &staven);
    // Without a count nothing was generated, so the table stays as it was and no success message
    // follows.
    if (!aantal) return;
    // The window shows the stresses as they were typed here.
    if (auto* venster = OpenVenster<StaafEigenschappenVenster3D>())
      venster->ToonGrensspanningenAlsGetypt(staven, MaskEdit4->text(), MaskEdit1->text());
    // The count goes behind the text in the program's language, for example " (12 beams)" in
    // English.
    shell_.Informatie(Bijgesneden(Tekst(3165)) + " (" + std::to_string(*aantal) +
                      EigenTekst(off, " staven)", " beams)", " Balken)"));
  });
}

void SpanningenGenerator3D::closeEvent(QCloseEvent* e) {
  // The position is stored while the window still exists: accepting the close leads to its
  // deletion, because of WA_DeleteOnClose.
  BewaarVensterPositie(this, "GenMaxMinSpanningen3D");
  e->accept();
}
