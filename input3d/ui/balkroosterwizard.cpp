/*
 * Turns two lists of spans, along X and along Y, into a beam grillage in the model and leads on to
 * the windows for its loads and properties. A changed number of spans only sets counts; Bouw
 * writes the grid from the lengths in both tables and redraws. SpanFout judges those lengths, and
 * its verdict both unlocks the buttons in Getest and decides whether Bouw remembers the lists for
 * HerstelLaatsteBouw.
 */
#include "input3d/ui/balkroosterwizard.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "core/shell.h"
#include "geometry/overspanningen.h"
#include "input3d/balkrooster.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/overspanningentabel.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"


BalkroosterWizard::BalkroosterWizard(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell)
    : WizardVenster(document, diensten, shell, "TWizardBalkrooster", 4369) {
  const std::string L = "[" + LengteEenheidTekst(model().Eenheden) + "]";
  TabelX = new OverspanningenTabel(this, "StringGrid1", "Edit1", "Button22", nullptr, L, "");
  TabelY = new OverspanningenTabel(this, "StringGrid2", "Edit2", "Button5", nullptr, L, "");
  TabelX->AantalLabel->setObjectName("Label1");
  TabelY->AantalLabel->setObjectName("Label5");
  // Starting texts only; VernieuwAantallen replaces them with the counts from the model.
  Label2 = new QLabel("1", this);
  Label2->setObjectName("Label2");
  Label3 = new QLabel("0", this);
  Label3->setObjectName("Label3");
  auto* label6 = new QLabel(Q(Tekst(370)), this);
  label6->setObjectName("Label6");
  auto* label7 = new QLabel(Q(Tekst(371)), this);
  label7->setObjectName("Label7");
  Button1 = Knop("Button1", 4360, [this] { Opdracht("Basisbelastinggevallen1"); });
  Button2 = Knop("Button2", 4361, [this] { Opdracht("BelastingCombinaties1"); });
  Button3 = Knop("Button3", 62, [this] {
    if (model().AantalStaven < 1) return;
    // Built before the window opens, so that the window works on the grid of the spans now in the
    // tables.
    Bouw();
    Opdracht("Staafeigenschappen1");
    ZetVink("Staafeigenschappen1");
  });
  Button4 = Knop("Button4", 72, [this] {
    Bouw();
    // The plot type is set before the service is called, so the window finds the right one when it
    // opens.
    sessie().PlotType = PlotSoort::StaafBelastingen;
    // The this-> is needed: the constructor's parameter diensten hides the method of the same
    // name, and the lambda does not capture the parameter. A service that is not set is skipped,
    // while the grid is still built.
    if (this->diensten().OpenRoosterStaafBelastingen) this->diensten().OpenRoosterStaafBelastingen();
    ZetVink("Staafbelastingen1");
  });
  Button6 = Knop("Button6", 4368, [this] {
    if (model().AantalKnopen < 1 || model().AantalStaven < 1) return;
    Bouw();
    sessie().PlotType = PlotSoort::Geometrie;
    if (this->diensten().OpenRoosterGeometrie) this->diensten().OpenRoosterGeometrie();
  });
  Button7 = Knop("Button7", 70, [this] {
    Bouw();
    if (this->diensten().OpenRoosterKnoopBelastingen) this->diensten().OpenRoosterKnoopBelastingen();
    ZetVink("Knoopbelastingen1");
  });
  // Locked until Getest finds both lists good. Button1 and Button2 stay free, as they do not build
  // the grid first.
  for (QPushButton* b : {Button3, Button4, Button6, Button7}) b->setEnabled(false);

  // Each span table has an arrow on either side that points at it.
  QGridLayout* g = Inhoud();
  Label4 = MaakPijl("Label4", "---->");
  Label8 = MaakPijl("Label8", "<----");
  Label9 = MaakPijl("Label9", "---->");
  Label10 = MaakPijl("Label10", "<----");
  g->addWidget(label6, 0, 1);
  g->addWidget(TabelX->AantalLabel, 1, 1);
  g->addWidget(TabelX->Aantal, 1, 2);
  PlaatsMetPijlen(g, TabelX->Grid, Label4, Label8, 2, 1, 5);
  g->addWidget(TabelX->Gelijk, 7, 2);
  g->addWidget(label7, 0, 5);
  g->addWidget(TabelY->AantalLabel, 1, 5);
  g->addWidget(TabelY->Aantal, 1, 6);
  PlaatsMetPijlen(g, TabelY->Grid, Label9, Label10, 2, 5, 5);
  g->addWidget(TabelY->Gelijk, 7, 6);
  // The clipboard keys and their help under each span table.
  g->addWidget(MaakKlembordNoot("Label11"), 8, 1, 1, 2);
  g->addWidget(MaakKlembordNoot("Label12"), 8, 5, 1, 2);
  g->addWidget(Button1, 0, 8);
  g->addWidget(Label2, 0, 9);
  g->addWidget(Button2, 1, 8);
  g->addWidget(Label3, 1, 9);
  g->addWidget(Button3, 2, 8, 1, 2);
  g->addWidget(Button4, 3, 8, 1, 2);
  g->addWidget(Button6, 4, 8, 1, 2);
  g->addWidget(Button7, 5, 8, 1, 2);
  g->addWidget(MaakPlaatje(Plaatje::Balkrooster), 6, 8, 3, 2);

  // One callback serves both tables, because the node and bar counts depend on the spans in both
  // directions: a change along X needs the Y list too.
  auto aantal = [this] { ZetBalkroosterAantallen(model(), TabelX->Velden(), TabelY->Velden()); };
  TabelX->AantalGewijzigd = aantal;
  TabelY->AantalGewijzigd = aantal;
  TabelX->Gewijzigd = [this] { Getest(); };
  TabelY->Gewijzigd = [this] { Getest(); };
  // Run once by hand, so the model has counts that match the tables before the user changes a
  // number.
  aantal();
  MeldOpen(this);
}

BalkroosterWizard::~BalkroosterWizard() { MeldGesloten(this); }

// Gives one message at a time: Y is looked at only when X is good. The numbers 370 and 371 are the
// texts that also stand above the two tables. An empty result means both lists pass.
std::string BalkroosterWizard::SpanFout() const {
  const int taal = instellingen().TaalOffset;
  std::string f = OverspanningFout({TabelX->Lengten(), {}}, taal, 370);
  if (f.empty()) f = OverspanningFout({TabelY->Lengten(), {}}, taal, 371);
  return f;
}

void BalkroosterWizard::Bouw() {
  const std::vector<double> x = TabelX->Lengten(), y = TabelY->Lengten();
  BouwBalkrooster(model(), instellingen(), x, y);
  // The comma joins both assignments under the one if, so the two lists are remembered as a pair
  // or not at all. The build above runs in either case.
  if (SpanFout().empty()) laatsteX_ = x, laatsteY_ = y;
  shell().Herteken();
}

void BalkroosterWizard::HerstelLaatsteBouw() {
  // An empty laatsteX_ means no good pair has been built yet, and the model is left alone. Testing
  // X is enough, since Bouw stores the two together.
  if (!laatsteX_.empty()) BouwBalkrooster(model(), instellingen(), laatsteX_, laatsteY_);
}

// Only switches buttons on; a list with an error leaves them as they were.
void BalkroosterWizard::Getest() {
  // Every span above zero: the buttons to the other windows.
  if (SpanFout().empty())
    for (QPushButton* b : {Button3, Button4, Button6, Button7}) b->setEnabled(true);
}

void BalkroosterWizard::VernieuwAantallen() {
  const Model& m = model();
  Label2->setText(QString::number(m.AantalBasisBelastingen));
  Label3->setText(QString::number(m.AantalCombinaties));
}
