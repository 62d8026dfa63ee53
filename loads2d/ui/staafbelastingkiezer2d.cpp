/*
 * Builds the window from which 2D bar-load tables are opened, one radio button per kind, and keeps
 * those tables on one base load case. A table comes from a list of factory functions indexed by
 * kind; a kind with an empty entry gets no table. The current case sits in the session, counted
 * from 0, while the tabs and tables count from 1. A case switch first asks each open table whether
 * its cells can be read, then writes the session, switches the tables and recolours the buttons.
 */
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

int StaafBelastingKiezer2D::typebelasting = 0;
bool StaafBelastingKiezer2D::TabChange25 = false;

namespace {

std::string TSbk(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

}  // namespace

std::array<std::function<StaafBelastingTabel*(InvoerDocument&, Shell&)>, 8>& StaafBelastingKiezer2D::Editors() {
  static std::array<std::function<StaafBelastingTabel*(InvoerDocument&, Shell&)>, 8> e = [] {
    std::array<std::function<StaafBelastingTabel*(InvoerDocument&, Shell&)>, 8> a;
    // Kinds stored otherwise keep an empty function here; StandaardOpmaak throws for the self
    // weight and the arbitrary loads, so neither may get this factory.
    for (StaafLastSoort2D soort : kStaafLastSoorten2D)
      if (Gegevens(soort).opslag == LastOpslag2D::Lijst)
        a[static_cast<std::size_t>(soort)] = [soort](InvoerDocument& d, Shell& s) {
          // The layout is made anew at each opening, so the unit headings follow the model's units
          // at that moment.
          return new StaafBelastingVenster(d, s, StandaardOpmaak(d.model(), soort));
        };
    a[7] = [](InvoerDocument& d, Shell& s) { return new WillekeurigeBelastingVenster2D(d, s); };
    return a;
  }();
  return e;
}

StaafBelastingKiezer2D::StaafBelastingKiezer2D(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                                               QMdiArea* werkblad, QWidget* parent)
    : BelastingSoortKiezer(document, diensten, shell, werkblad, parent, "TForm25", "Form25", 7) {
  MeldOpen(this);  // bar-load chooser
  Model& m = model();
  if (sessie().HuidigBasisBelastingGeval < 0) sessie().HuidigBasisBelastingGeval = 0;
  typebelasting = 0;

  auto* r = new QVBoxLayout(this);
  MaakKop(r);
  auto* soorten = new QGridLayout();
  const std::vector<QRadioButton*> knoppen = MaakSoortKnoppen({2566, 2567, 2568, 2570, 2571, 2572, 2569, 4990});
  for (int k = 1; k <= 8; ++k) {
    RadioButton[static_cast<std::size_t>(k)] = knoppen[static_cast<std::size_t>(k - 1)];
    // Four buttons per column, filled downwards: kind 6 lands in row 1, column 1 (5 % 4 and 5 /
    // 4).
    soorten->addWidget(RadioButton[static_cast<std::size_t>(k)], (k - 1) % 4, (k - 1) / 4);
  }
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
  // A model with no base cases still gets one tab.
  Gevallen->Vul(std::max(m.AantalBasisBelastingen, 1), 1);
  // Needs the buttons filled and the session case set, so it comes last.
  KleurenAanwezigeBelastingen();
}

StaafBelastingKiezer2D::~StaafBelastingKiezer2D() {
  MeldGesloten(this);
}

void StaafBelastingKiezer2D::OpenZonderTabel(int soort) {
  if (soort != 8) return;
  if (model().Eenheden[0] == 0) {
    if (instellingen().GeluidBoodschap) shell_.Speel(Geluid::Uitroep);
    shell_.Waarschuwing(TSbk(5138));
  }
  // The prestress wizard is not part of this program: RadioButton8 stays disabled.
}

StaafBelastingTabel* StaafBelastingKiezer2D::MaakTabel(int soort) {
  const std::size_t k = static_cast<std::size_t>(soort);
  // Calling an empty std::function throws, so a kind without a factory stops here and
  // typebelasting keeps its value.
  if (!Editors()[k]) return nullptr;
  typebelasting = soort;
  return Editors()[k](document(), shell_);
}

bool StaafBelastingKiezer2D::KiesGeval(int geval) {
  if (geval < 1 || geval > model().AantalBasisBelastingen) return false;
  TabChange25 = true;
  // 1. Every open table must be able to leave its case; then all of them switch.
  for (int k = 1; k <= 7; ++k)
    if (StaafBelastingTabel* e = Editor(k); e && !e->CellenLeesbaar()) {
      // Nothing has been switched yet, so a refusal leaves the session and all tables on the old
      // case; the flag must drop on this path too.
      TabChange25 = false;
      return false;
    }
  // Tab 3 is stored as 2.
  sessie().HuidigBasisBelastingGeval = geval - 1;
  for (int k = 1; k <= 7; ++k)
    if (StaafBelastingTabel* e = Editor(k)) e->KiesGeval(geval);
  TabChange25 = false;
  KleurenAanwezigeBelastingen();
  return true;
}

void StaafBelastingKiezer2D::KleurenAanwezigeBelastingen() {
  const Model& m = model();
  const int g = sessie().HuidigBasisBelastingGeval + 1;
  for (int k = 1; k <= 8; ++k) {
    bool aanwezig = false;
    if (k <= 7) {
      aanwezig = HeeftStaafLasten2D(m, static_cast<StaafLastSoort2D>(k), static_cast<std::size_t>(g - 1));
    } else {
      // Prestress is a property of the whole model, so this colour does not change with the case.
      aanwezig = m.VoorspanningAanwezig;
    }
    KleurSoort(RadioButton[static_cast<std::size_t>(k)], aanwezig);
  }
  // Kinds without a table cannot be chosen, nor the prestress wizard (not part of this program).
  for (int k = 1; k <= 7; ++k)
    if (!Editor(k)) RadioButton[static_cast<std::size_t>(k)]->setEnabled(static_cast<bool>(Editors()[static_cast<std::size_t>(k)]));
  RadioButton[8]->setEnabled(false);
}
