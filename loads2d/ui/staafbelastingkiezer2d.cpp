#include "loads2d/ui/staafbelastingkiezer2d.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/shell.h"
#include "loads2d/ui/staafbelastingvenster.h"
#include "loads2d/ui/willekeurigebelastingvenster2d.h"
#include "model/model.h"
#include "texts/localizer.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

namespace {

std::string TSbk(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

// The chooser's text of each kind with a table.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
int KiezerTekst2D(StaafLastSoort2D soort) {
  using S = StaafLastSoort2D;
  switch (soort) {
    case S::Verdeeld: return 2566;
    case S::Blok: return 2567;
    case S::Driehoek: return 2568;
    case S::Punt: return 2570;
    case S::Moment: return 2571;
    case S::Temperatuur: return 2572;
    case S::Willekeurig: return 2569;
    case S::EigenGewicht: break;  // no table
  }
  return 0;
}
#pragma GCC diagnostic pop

}  // namespace

bool StaafBelastingKiezer2D::HeeftTabel(StaafLastSoort2D soort) { return Gegevens(soort).opslag != LastOpslag2D::Geen; }

StaafBelastingKiezer2D::StaafBelastingKiezer2D(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                                               QMdiArea* werkblad, QWidget* parent)
    : BelastingSoortKiezer(document, diensten, shell, werkblad, parent, "TForm25", "Form25",
                          static_cast<int>(kIngevoerdeStaafLastSoorten2D)) {
  MeldOpen(this);  // bar-load chooser
  Model& m = model();
  if (sessie().HuidigBasisBelastingGeval < 0) sessie().HuidigBasisBelastingGeval = 0;
  typebelasting_ = 0;

  auto* r = new QVBoxLayout(this);
  MaakKop(r);
  auto* soorten = new QGridLayout();
  // The kinds with a table, in the order of their values, then the prestress wizard.
  std::vector<int> teksten;
  for (StaafLastSoort2D soort : kStaafLastSoorten2D)
    if (HeeftTabel(soort)) teksten.push_back(KiezerTekst2D(soort));
  teksten.push_back(4990);
  const std::vector<QRadioButton*> knoppen = MaakSoortKnoppen(teksten);
  for (std::size_t i = 0; i < knoppen.size(); ++i)
    soorten->addWidget(knoppen[i], static_cast<int>(i % 4), static_cast<int>(i / 4));
  for (std::size_t k = 1; k <= kIngevoerdeStaafLastSoorten2D; ++k) RadioButton[k] = knoppen[k - 1];
  Voorspanning = knoppen.back();
  r->addLayout(soorten);
  MaakOpenKnop(r);

  auto* kop = new QLabel(Q(TSbk(2574)), this);
  kop->setObjectName("Label1");
  r->addWidget(kop);
  Gevallen = new GevalKeuze(model(), this);
  Gevallen->Label2->setText(Q(TSbk(2575)));
  Gevallen->Kies = [this](int g) { return KiesGeval(g); };
  r->addWidget(Gevallen->TabSet1);
  auto* rij = new QHBoxLayout();
  rij->addWidget(Gevallen->Label2);
  rij->addWidget(Gevallen->Label3);
  rij->addWidget(Gevallen->ComboBox1);
  rij->addStretch(1);
  r->addLayout(rij);

  MaakOnderkant(r);
  BitBtn4->setToolTip(Q(TSbk(4059)));

  // The chooser always opens on base case 1.
  sessie().HuidigBasisBelastingGeval = 0;
  Gevallen->Vul(std::max(m.AantalBasisBelastingen, 1), 1);
  KleurenAanwezigeBelastingen();
}

StaafBelastingKiezer2D::~StaafBelastingKiezer2D() {
  MeldGesloten(this);
}

void StaafBelastingKiezer2D::OpenZonderTabel(int soort) {
  if (soort != kVoorspanningKeuze) return;
  if (model().Eenheden[0] == 0) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Waarschuwing(TSbk(5138));
  }
  // The prestress wizard is not part of this program: RadioButton8 stays disabled.
}

StaafBelastingTabel* StaafBelastingKiezer2D::MaakTabel(int soort) {
  if (soort < 1 || soort > static_cast<int>(kIngevoerdeStaafLastSoorten2D)) return nullptr;
  const auto s = static_cast<StaafLastSoort2D>(soort);
  switch (Gegevens(s).opslag) {
    case LastOpslag2D::Geen: return nullptr;
    case LastOpslag2D::Lijst:
      typebelasting_ = soort;
      return new StaafBelastingVenster(document(), shell_, StandaardOpmaak(model(), s));
    case LastOpslag2D::PerStaaf:
      typebelasting_ = soort;
      return new WillekeurigeBelastingVenster2D(document(), shell_);
  }
  return nullptr;
}

bool StaafBelastingKiezer2D::KiesGeval(int geval) {
  if (geval < 1 || geval > model().AantalBasisBelastingen) return false;
  tabWissel_ = true;
  // 1. Every open table must be able to leave its case; then all of them switch.
  for (int k = 1; k <= static_cast<int>(kIngevoerdeStaafLastSoorten2D); ++k)
    if (StaafBelastingTabel* e = Editor(k); e && !e->CellenLeesbaar()) {
      tabWissel_ = false;
      return false;
    }
  sessie().HuidigBasisBelastingGeval = geval - 1;
  for (int k = 1; k <= static_cast<int>(kIngevoerdeStaafLastSoorten2D); ++k)
    if (StaafBelastingTabel* e = Editor(k)) e->KiesGeval(geval);
  tabWissel_ = false;
  KleurenAanwezigeBelastingen();
  return true;
}

void StaafBelastingKiezer2D::KleurenAanwezigeBelastingen() {
  const Model& m = model();
  const int g = sessie().HuidigBasisBelastingGeval + 1;
  for (std::size_t k = 1; k <= kIngevoerdeStaafLastSoorten2D; ++k)
    KleurSoort(RadioButton[k], HeeftStaafLasten2D(m, static_cast<StaafLastSoort2D>(k), static_cast<std::size_t>(g - 1)));
  KleurSoort(Voorspanning, m.VoorspanningAanwezig);
  // Kinds without a table cannot be chosen, nor the prestress wizard (not part of this program).
  for (std::size_t k = 1; k <= kIngevoerdeStaafLastSoorten2D; ++k)
    if (!Editor(static_cast<int>(k))) RadioButton[k]->setEnabled(HeeftTabel(static_cast<StaafLastSoort2D>(k)));
  Voorspanning->setEnabled(false);
}
