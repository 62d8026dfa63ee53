#include "input2d/ui/verendeliggerwizard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "core/shell.h"
#include "input2d/liggerwizard.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/overspanningentabel.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

VerendeLiggerWizard::VerendeLiggerWizard(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell)
    : WizardVenster(document, diensten, shell, "TWizardVerendOndersteund2D", 4365) {
  const Model& m = model();
  const std::string L = LengteEenheidTekst(m.Eenheden);
  Tabel = new OverspanningenTabel(this, "StringGrid1", "Edit1", "Button22", "Button5", "[" + L + "]",
                                  "[" + KrachtEenheidTekst(m.Eenheden) + "/" + L + "2]");
  Label2 = new QLabel("1", this);
  Label2->setObjectName("Label2");
  Label3 = new QLabel("0", this);
  Label3->setObjectName("Label3");
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->addItem("1");
  auto* label4 = new QLabel(Q(Tekst(472)), this);
  label4->setObjectName("Label4");
  Button1 = Knop("Button1", 4360, [this] { Opdracht("Basisbelastinggevallen1"); });
  Button2 = Knop("Button2", 4361, [this] { Opdracht("BelastingCombinaties1"); });
  Button3 = Knop("Button3", 62, [this] {
    if (model().AantalStaven < 1) return;
    Opdracht("Staafeigenschappen1");
    ZetVink("Staafeigenschappen1");
  });
  Button4 = Knop("Button4", 72, [this] {
    sessie().HuidigBasisBelastingGeval = std::max(ComboBox1->currentText().trimmed().toInt() - 1, 0);
    Opdracht("Staafbelastingen1");
    ZetVink("Staafbelastingen1");
  });
  Button6 = Knop("Button6", 70, [this] {
    sessie().HuidigBasisBelastingGeval = std::max(ComboBox1->currentText().trimmed().toInt() - 1, 0);
    Opdracht("Knoopbelastingen1");
    ZetVink("Knoopbelastingen1");
  });
  Button7 = Knop("Button7", 4364, [this] {
    Opdracht("Verendondersteundeknopen1");
    ZetVink("Verendondersteundeknopen1");
  });
  for (QPushButton* b : {Button3, Button4, Button6, Button7}) b->setEnabled(false);

  // The arrows beside the span table point at it from both sides.
  QGridLayout* g = Inhoud();
  Label5 = MaakPijl("Label5", "<----");
  Label6 = MaakPijl("Label6", "---->");
  g->addWidget(Tabel->AantalLabel, 0, 1);
  g->addWidget(Tabel->Aantal, 0, 2);
  PlaatsMetPijlen(g, Tabel->Grid, Label6, Label5, 1, 1, 6);
  g->addWidget(Tabel->Gelijk, 7, 1);
  g->addWidget(Tabel->Gelijk2, 7, 2);
  g->addWidget(MaakKlembordNoot("Label7"), 8, 1, 1, 2);
  g->addWidget(MaakPlaatje(Plaatje::VerendeLigger), 7, 4, 2, 2);
  PlaatsBelastingKolom(g, Button1, Label2, Button2, Label3, label4, ComboBox1, Button3, Button4);
  g->addWidget(Button6, 5, 4, 1, 2);
  g->addWidget(Button7, 6, 4, 1, 2);

  Tabel->Gewijzigd = [this] { TabelGewijzigd(); };
  Tabel->AantalGewijzigd = [this] { TabelGewijzigd(); };
  Bouw();
  sessie().WizardVerendGestart = true;
  MeldOpen(this);
}

VerendeLiggerWizard::~VerendeLiggerWizard() { MeldGesloten(this); }

std::string VerendeLiggerWizard::SpanFout() const {
  return OverspanningFout({Tabel->Lengten(), Tabel->Stijfheden()}, instellingen().TaalOffset);
}

void VerendeLiggerWizard::Bouw() {
  const Overspanningen o{Tabel->Lengten(), Tabel->Stijfheden()};
  BouwVerendeLigger(model(), o);
  if (SpanFout().empty()) laatsteGoede_ = o;
}

void VerendeLiggerWizard::HerstelLaatsteBouw() {
  if (!laatsteGoede_.Lengte.empty()) BouwVerendeLigger(model(), laatsteGoede_);
}

void VerendeLiggerWizard::TabelGewijzigd() {
  Bouw();
  const std::vector<double> l = Tabel->Lengten();
  bool compleet = !l.empty() && l.front() > 0;
  for (double x : l) compleet = compleet && x != 0.0;
  if (compleet)
    for (QPushButton* b : {Button3, Button4, Button6, Button7}) b->setEnabled(true);
  shell().Herteken();
}
