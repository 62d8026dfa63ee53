/*
 * Turns a list of span lengths into a continuous beam, building the model again after each change
 * of the table. TabelGewijzigd drives this: it calls Bouw, switches on the buttons for bar
 * properties and bar loads when the spans are filled in, and redraws. Bouw also remembers the last
 * spans without a fault, from which HerstelLaatsteBouw can build again.
 */
#include "input2d/ui/doorgaandeliggerwizard.h"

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

DoorgaandeLiggerWizard::DoorgaandeLiggerWizard(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell)
    : WizardVenster(document, diensten, shell, "TWizardDoorgaandeLiggers", 4357) {
  const Model& m = model();
  Tabel = new OverspanningenTabel(this, "StringGrid1", "Edit1", "Button22", nullptr,
                                  "[" + LengteEenheidTekst(m.Eenheden) + "]", "");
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
    // Without bars there are no properties to set, so neither the window nor the tick follows.
    if (model().AantalStaven < 1) return;
    Opdracht("Staafeigenschappen1");
    ZetVink("Staafeigenschappen1");
  });
  Button4 = Knop("Button4", 72, [this] {
    // The list counts from 1 and the session from 0: "3" becomes 2. Empty or unreadable text reads
    // as 0 and is held at 0 instead of -1. This is set before the command, so the window opens
    // with the chosen load case.
    sessie().HuidigBasisBelastingGeval = std::max(ComboBox1->currentText().trimmed().toInt() - 1, 0);
    Opdracht("Staafbelastingen1");
    ZetVink("Staafbelastingen1");
  });
  Button3->setEnabled(false);
  Button4->setEnabled(false);

  // The arrows beside the span table point at it from both sides.
  QGridLayout* g = Inhoud();
  Label5 = MaakPijl("Label5", "<----");
  Label6 = MaakPijl("Label6", "---->");
  g->addWidget(Tabel->AantalLabel, 0, 1);
  g->addWidget(Tabel->Aantal, 0, 2);
  PlaatsMetPijlen(g, Tabel->Grid, Label6, Label5, 1, 1, 6);
  g->addWidget(Tabel->Gelijk, 7, 2);
  g->addWidget(MaakKlembordNoot("Label7"), 8, 1, 1, 2);
  g->addWidget(MaakPlaatje(Plaatje::DoorgaandeLigger), 7, 4, 2, 2);
  PlaatsBelastingKolom(g, Button1, Label2, Button2, Label3, label4, ComboBox1, Button3, Button4);

  // The callbacks use the buttons, so they are connected after those exist. The direct Bouw makes
  // the model match the table at the start, while the two buttons stay off until a change.
  Tabel->Gewijzigd = [this] { TabelGewijzigd(); };
  Tabel->AantalGewijzigd = [this] { TabelGewijzigd(); };
  Bouw();
  MeldOpen(this);
}

DoorgaandeLiggerWizard::~DoorgaandeLiggerWizard() { MeldGesloten(this); }

std::string DoorgaandeLiggerWizard::SpanFout() const {
  return OverspanningFout({Tabel->Lengten(), {}}, instellingen().TaalOffset);
}

void DoorgaandeLiggerWizard::Bouw() {
  const std::vector<double> l = Tabel->Lengten();
  // The model follows the table even when a span is faulty; just the remembered list waits for
  // spans that pass SpanFout.
  BouwDoorgaandeLigger(model(), l);
  if (SpanFout().empty()) laatsteGoede_ = l;
}

void DoorgaandeLiggerWizard::HerstelLaatsteBouw() {
  // Does nothing as long as no faultless list has been seen.
  if (!laatsteGoede_.empty()) BouwDoorgaandeLigger(model(), laatsteGoede_);
}

void DoorgaandeLiggerWizard::TabelGewijzigd() {
  Bouw();
  const std::vector<double> l = Tabel->Lengten();
  // The test for an empty list must come first, because front() needs an element. Spans 5, 0, 4
  // are not complete: the zero stands for a length still to be filled in.
  bool compleet = !l.empty() && l.front() > 0;
  for (double x : l) compleet = compleet && x != 0.0;
  if (compleet) {
    Button3->setEnabled(true);
    Button4->setEnabled(true);
  }
  shell().Herteken();
}
