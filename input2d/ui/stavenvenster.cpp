/*
 * Shows and edits the two end nodes of the bars, in 2D and 3D models alike. Cell edits go straight
 * into the model, and each fill keeps a copy of the bar ends from which a single cell can be put
 * back. Inserting, removing or recounting changes the model first and then hands the same
 * operation to NummeringGewijzigd for a second model, so that both keep the same numbering. OK
 * checks the nodes, offers duplicate bars for removal, and then has crossing bars examined, in
 * that order.
 */
#include "input2d/ui/stavenvenster.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "geometry/knoopcoordinaten.h"
#include "geometry/opleggingen2d.h"
#include "input2d/staventabel.h"
#include "input2d/ui/staafdelenvenster.h"
#include "input2d/ui/staafknoopgenerator.h"
#include "input2d/werkboektabellen2d.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/nummering.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "solver2d/staafsplitsen2d.h"
#include "solver3d/staafsplitsen3d.h"
#include "texts/localizer.h"
#include "windows/ui/generatorvenster.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"


namespace {
// An exact comparison: with another mode text the model is handled as 2D throughout this window.
bool Is3D(const Model& m) { return m.ProgrammaModus == "Kalvo3D"; }
}  // namespace

StavenVenster::StavenVenster(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                             QWidget* parent)
    : TabelVenster(document, shell, "Form2", NummeringsDelen, parent),
      diensten_(diensten) {
  MeldOpen(this);
  setObjectName("TForm2");  // bar table
  setWindowTitle(Q(Tekst(2601)));
  setToolTip(Q(Tekst(2601)));

  StringGrid1->SetFixedRows(1);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(3);
  StringGrid1->ZetTekens(KolomKnoopI, TekensCijfersMetSpatie);
  StringGrid1->ZetTekens(KolomKnoopJ, TekensCijfersMetSpatie);
  StringGrid1->setToolTip(Q(Tekst(513)));
  StringGrid1->SetColWidth(KolomKnoopI, 140);
  StringGrid1->SetColWidth(KolomKnoopJ, 140);

  MaakTelVeld(2602, 2604, 1);
  CheckBox1 = new QCheckBox(Q(Tekst(2605)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(true);
  Paneel()->addWidget(CheckBox1);
  LabelEffect7 = new QLabel(Q(Tekst(516)), this);
  LabelEffect7->setObjectName("LabelEffect7");
  LabelEffect7->setStyleSheet("color: red;");
  Paneel()->addWidget(LabelEffect7);
  MaakInvoegVerwijder(4416, 4417, 2608, 2609, "Label9");
  // Keeps the insert label before Label2 is pointed at the explanatory text further down; without
  // this line, placed here, the pointer to it would be lost.
  Label9 = Label2;
  BitBtn5 = new QPushButton(Q(Tekst(2606)), this);
  BitBtn5->setObjectName("BitBtn5");
  BitBtn5->setToolTip(Q(Tekst(2607)));
  Paneel()->addWidget(BitBtn5);
  connect(BitBtn5, &QPushButton::clicked, this, &StavenVenster::LosseKnopenVerwijderenClick);
  BitBtn4 = MaakGeneratieKnop(this, Paneel(), [this]() -> QWidget* {
    auto* g = new StaafKnoopGenerator(this->document(), diensten_, this->shell(), this);
    g->Toon();
    return g;
  });
  BitBtn6 = new QPushButton(Q(Tekst(4485)), this);
  BitBtn6->setObjectName("BitBtn6");
  BitBtn6->setToolTip(Q(Tekst(4495)));
  Paneel()->addWidget(BitBtn6);
  connect(BitBtn6, &QPushButton::clicked, this, [this] { Veilig([this] { StaafDelenVenster::Open(this->document(), diensten_, this->shell(), this); }); });
  MaakUndoRedo();
  MaakWerkboekKnoppen(StavenWerkboek());
  Label7 = new QLabel(Q(Tekst(4380)), this);
  Label7->setObjectName("Label7");
  Label8 = new QLabel(this);
  Label8->setObjectName("Label8");
  Paneel()->addWidget(Label7);
  Paneel()->addWidget(Label8);
  Label2 = new QLabel(Q(Tekst(4043)), this);
  Label2->setObjectName("Label2");
  Label2->setWordWrap(true);
  Paneel()->addWidget(Label2);
  Label6 = new QLabel(Q(Tekst(4044)), this);
  Label6->setObjectName("Label6");
  Label6->setWordWrap(true);
  Paneel()->addWidget(Label6);

  // With one heading row, grid row b is bar b, so the row goes on unchanged as the bar number.
  connect(StringGrid1, &StringGrid::CelGekozen, this, [this](int, int rij) { MarkeerStaaf(rij); });

  OpenStavenTabel(model());
  Afronden();
}

QString StavenVenster::HelpOnderdeel() const { return Is3D(model()) ? "3D" : ""; }

StavenVenster::~StavenVenster() {
  MeldGesloten(this);
}

void StavenVenster::Vullen() {
  const Model& m = model();
  StringGrid1->SetCells(0, 0, Q(Tekst(2598)));
  StringGrid1->SetCells(KolomKnoopI, 0, Q(Tekst(2599)));
  StringGrid1->SetCells(KolomKnoopJ, 0, Q(Tekst(2600)));
  // An empty model still shows one row to type in: with 0 bars, n is 1 and the grid gets 2 rows,
  // the heading and row 1.
  const int n = std::max(m.AantalStaven, 1);
  StringGrid1->SetRowCount(n + 1);
  for (int b = 1; b <= n; ++b) {
    const auto [i, j] = StaafKnopenVan(m, b);
    StringGrid1->ZetCel(0, b, StrInt(b, 6));
    StringGrid1->ZetCel(KolomKnoopI, b, StaafKnoopTekst(i));
    StringGrid1->ZetCel(KolomKnoopJ, b, StaafKnoopTekst(j));
    LengteHint(b);
  }
  // Renewed at each fill, so HerstelCel goes back to the last fill and not to the opening of the
  // window.
  vulKopie_ = m.StaafKnopen;
  Label8->setText(QString::number(m.AantalKnopen));
}

void StavenVenster::LengteHint(int rij) {
  // The hint of a row: the bar's length when both its nodes exist (text 2619).
  const auto lengte = StaafLengteVoorHint(model(), rij);
  const QString hint = lengte ? Q(Tekst(2619) + std::to_string(rij) + " = " + StrFixed(*lengte, 7, 3)) : QString();
  // item() counts from 0 without the fixed row and column: grid row 5, column 1 is item(4, 0).
  // When the length can't be given, the empty hint wipes the old one.
  for (int k : {KolomKnoopI, KolomKnoopJ})
    if (QTableWidgetItem* i = StringGrid1->item(rij - 1, k - 1)) i->setToolTip(hint);
}

// The hint is renewed whether or not the write succeeded, because a change at either end alters
// the length shown on both cells of the row.
bool StavenVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  const bool geschreven = SchrijfStaafKnoopCel(model(), rij, kol, tekst);
  LengteHint(rij);
  return geschreven;
}

void StavenVenster::HerstelCel(int kol, int rij) {
  Model& m = model();
  // Column 1 maps to element 0 and column 2 to element 1. A row or column 0 wraps round to a huge
  // unsigned value and fails the bounds test below, as does a bar added since the last fill, which
  // has no copy to restore.
  const std::size_t b = static_cast<std::size_t>(rij - 1), e = static_cast<std::size_t>(kol - 1);
  if (b < vulKopie_.size() && b < m.StaafKnopen.size() && e < 2) m.StaafKnopen[b][e] = vulKopie_[b][e];
  LengteHint(rij);
}

std::string StavenVenster::CelFout(int kol, int rij, const std::string& tekst) const {
  return StaafKnoopCelFout(instellingen().TaalOffset, model(), rij, StringGrid1->Cel(kol, 0), tekst);
}

int StavenVenster::Aantal() const { return model().AantalStaven; }

void StavenVenster::ZetAantal(int n) {
  Model& m = model();
  ZetAantalStaven(m, n);
  // The count is read back from the model, so the second model follows what was really set and not
  // what was asked. Going from 12 to 10 bars removes 12 and then 11 there; working from the last
  // bar down leaves the lower numbers alone. When the count grows, the loop does nothing.
  const int nieuw = m.AantalStaven;
  NummeringGewijzigd(this, [nieuw](Model& k) {
    while (k.AantalStaven > nieuw) VerwijderenStaaf(k, k.AantalStaven);
  });
}

void StavenVenster::Invoegen(int k) {
  Model& m = model();
  // One past the last bar is allowed and appends: with 4 bars, 1 to 5 are accepted.
  if (k < 1 || k > m.AantalStaven + 1) {
    shell().Fout(Tekst(4415));
    return;
  }
  TussenVoegenStaaf(m, k);
  NummeringGewijzigd(this, [k](Model& kopie) { TussenVoegenStaaf(kopie, k); });
  // The bars from k on have moved up one number, so the whole table is filled again before the new
  // row is marked.
  VulUitModel();
  StringGrid1->MarkeerRijNummer(k);
}

void StavenVenster::Verwijderen(int k) {
  Model& m = model();
  if (k < 1 || k > m.AantalStaven) {
    shell().Fout(CelFoutTekst(instellingen().TaalOffset, false, k, Tekst(2608), std::to_string(k),
                              CelFoutSoort::BuitenBereik, m.AantalStaven));
    return;
  }
  // Marked before the question, so that the user can see in the plot which bar is about to go.
  MarkeerStaaf(k);
  if (!shell().VraagJaNeeStandaardNee(Tekst(347) + std::to_string(k) + Tekst(2620), BoxSoort::Waarschuwing)) return;
  VerwijderenStaaf(m, k);
  NummeringGewijzigd(this, [k](Model& kopie) { VerwijderenStaaf(kopie, k); });
  VulUitModel();
}

void StavenVenster::MarkeerStaaf(int staaf) {
  // The plot of the model's mode shows the bar: the 2D geometry window or the 3D plot.
  if (Is3D(model())) {
    // The service may be unset; the bar is then simply not marked.
    if (diensten_.MarkeerTabelStaaf3D) diensten_.MarkeerTabelStaaf3D(staaf);
  } else {
    document().MarkeerInGeometrie2D(0, staaf);
  }
}

void StavenVenster::LosseKnopenVerwijderenClick() {
  Veilig([this] {
    Model& m = model();
    bool gevonden = false;
    // Ascending; after a removal the node that now carries the number is examined next.
    for (int k = 1; k <= m.AantalKnopen;) {
      if (KnoopAanStaaf(m, k)) {
        ++k;
        continue;
      }
      // Set before the question: if the user keeps all the loose nodes, the message that there are
      // none must not appear.
      gevonden = true;
      if (!shell().VraagJaNeeStandaardNee(Tekst(1529) + std::to_string(k) + Tekst(2617), BoxSoort::Waarschuwing)) {
        ++k;
        continue;
      }
      // k isn't raised here. With nodes 3 and 4 loose, removing 3 makes the old 4 the new 3, which
      // the next pass looks at. The loop reads the node count afresh each time and so ends earlier
      // after a removal.
      VerwijderenKnoop(m, k);
      NummeringGewijzigd(this, [k](Model& kopie) { VerwijderenKnoop(kopie, k); });
    }
    if (!gevonden) shell().Informatie(Tekst(2618));
    VulUitModel();
  });
}

bool StavenVenster::OKUitvoeren() {
  Model& m = model();
  const int off = instellingen().TaalOffset;
  // 1. Every bar between two nodes of the model (and, with the check box, two different ones).
  if (const auto fout = ControleerStaafKnopen(m, off, CheckBox1->isChecked())) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(fout->tekst);
    StringGrid1->ZetHuidigeCel(KolomKnoopI, fout->staaf);
    return false;
  }
  // 2. Bars on the same two nodes are offered for removal; a removal ends this OK.
  if (CheckBox1->isChecked())
    for (const auto& [i, j] : DubbeleStaven(m)) {
      // No goes on to the next pair and leaves both bars. Yes removes the second bar of the pair
      // and stops, because the remaining pairs carry numbers from before the removal. The next OK
      // builds the list anew, and so asks again about pairs that were kept.
      if (!shell().VraagJaNeeStandaardNee(DubbeleStavenVraag(off, i, j), BoxSoort::Waarschuwing)) continue;
      // A plain copy, since a lambda can't capture a structured binding before C++20.
      const int weg = j;
      VerwijderenStaaf(m, weg);
      NummeringGewijzigd(this, [weg](Model& kopie) { VerwijderenStaaf(kopie, weg); });
      VulUitModel();
      return false;
    }
  // 3. Crossing bars and an end resting on a bar: each is asked about (4503, 4434) and
  //    connected at Yes.
  {
    // This comes after the node check, so the crossing test works on bars whose ends have passed
    // it. Its outcome isn't read back here: whatever the answers, the OK goes on.
    SnijVraag vraag;
    vraag.Melding = true;
    vraag.GetekendStaafNr = 0;
    vraag.StaafTabelOpen = true;
    vraag.TaalOffset = off;
    if (Is3D(model()))
      ControleSnijden3D(m, vraag, shell());
    else
      ControleSnijden2D(m, vraag, shell());
  }
  // 4. The connection table follows the bar count.
  if (!Is3D(model())) TellenOpleggingen(m);
  return true;
}

// Done in both modes, without looking at Is3D.
void StavenVenster::BijSluiten() { document().SluitGeometrie2D(); }
