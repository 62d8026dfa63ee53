/*
 * Shows the bar-end connections of a 2D model in a grid with two heading rows, so bar b stands in
 * row b + 1, and writes cell edits to the model. Vullen fills the grid and keeps a copy of the
 * connections; HerstelCel takes a bar's values back from that copy. The window keeps at most one
 * generator, whose Gesloten callback clears the pointer and releases the button. OKUitvoeren
 * checks the connections before the supports are counted again.
 */
#include "input2d/ui/aansluitingenvenster2d.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/modeltypes.h"
#include "core/opleggingen2d.h"
#include "core/shell.h"
#include "core/tabelcellen.h"
#include "core/ui/geometriehaken2d.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input2d/aansluitingentabel.h"
#include "input2d/ui/aansluitingengenerator2d.h"

AansluitingenVenster2D::AansluitingenVenster2D(Shell& shell, QWidget* parent)
    : TabelVenster(shell, "Form19", ModelDeel::Aansluitingen, 330, parent) {
  MeldOpen(this);
  setObjectName("TForm19");  // bar-end connections
  setWindowTitle(Q(Tekst(2588)));
  setToolTip(Q(Tekst(2589)));

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(7);
  for (int k : {KolomBuigI, KolomAxiaalI, KolomBuigJ, KolomAxiaalJ}) {
    StringGrid1->ZetTekens(k, TekensGetalVrijVastHS);
    StringGrid1->SetColWidth(k, 130);
  }
  // The node numbers are shown for orientation only; CelFout uses the read-only mark to pass over
  // these columns.
  for (int k : {KolomAansluitKnoopI, KolomAansluitKnoopJ}) {
    StringGrid1->ZetAlleenLezen(k);
    StringGrid1->SetColWidth(k, 70);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(2592)));

  Label7 = new QLabel(Q(Tekst(2590)), this);
  Label7->setObjectName("Label7");
  Label8 = new QLabel(Q(Tekst(2591)), this);
  Label8->setObjectName("Label8");
  Label9 = new QLabel(Q(Tekst(436)), this);
  Label9->setObjectName("Label9");
  for (QLabel* l : {Label7, Label8, Label9}) Paneel()->addWidget(l);

  Button1 = new QPushButton(Q(Tekst(2593)), this);
  Button1->setObjectName("Button1");
  Paneel()->addWidget(Button1);
  connect(Button1, &QPushButton::clicked, this, &AansluitingenVenster2D::AllesVastClick);
  BitBtn4 = new QPushButton(Q(Tekst(429)), this);
  BitBtn4->setObjectName("BitBtn4");
  Paneel()->addWidget(BitBtn4);
  connect(BitBtn4, &QPushButton::clicked, this, &AansluitingenVenster2D::GenereerClick);
  BitBtn4->setEnabled(model().AantalStaven > 0);
  MaakUndoRedo();
  MaakKlembordNoot();

  // Choosing a cell marks its bar in the geometry window: row 4 is bar 3.
  connect(StringGrid1, &StringGrid::CelGekozen, this, [](int, int rij) { MarkeerInGeometrieVenster2D(0, rij - 1); });

  OpenAansluitingenTabel(model());
  Afronden();
}

AansluitingenVenster2D::~AansluitingenVenster2D() {
  // Closed while the members still exist, since the Gesloten callback captures `this` and writes
  // to Generator and BitBtn4.
  if (Generator) Generator->close();
  MeldGesloten(this);
}

void AansluitingenVenster2D::Vullen() {
  Model& m = model();
  OpenAansluitingenTabel(m);
  const int off = instellingen().TaalOffset;
  const QString buig = Q("  [" + AansluitEenheid(m, AansluitGrootheid::BuigI) + "]");
  const QString axiaal = Q("  [" + AansluitEenheid(m, AansluitGrootheid::AxiaalI) + "]");
  StringGrid1->SetCells(0, 1, Q(Tekst(2292)));
  StringGrid1->SetCells(KolomAansluitKnoopI, 0, Q(Tekst(864)));
  StringGrid1->SetCells(KolomAansluitKnoopJ, 0, Q(Tekst(865)));
  for (int k : {KolomAansluitKnoopI, KolomAansluitKnoopJ}) StringGrid1->SetCells(k, 1, "  [-]");
  for (int k : {KolomBuigI, KolomBuigJ}) {
    StringGrid1->SetCells(k, 0, Q(Tekst(2583)));
    StringGrid1->SetCells(k, 1, buig);
  }
  for (int k : {KolomAxiaalI, KolomAxiaalJ}) {
    StringGrid1->SetCells(k, 0, Q(Tekst(2584)));
    StringGrid1->SetCells(k, 1, axiaal);
  }
  // A model without bars still shows one numbered row: the grid then has 3 rows, and the loop
  // writes only the number in the last one.
  const int n = std::max(m.AantalStaven, 1);
  StringGrid1->SetRowCount(n + 2);
  for (int b = 1; b <= n; ++b) {
    const int rij = b + 1;
    StringGrid1->ZetCel(0, rij, StrInt(b, 7));
    if (b > m.AantalStaven) continue;
    const auto knopen = StaafKnopenVan(m, b);
    StringGrid1->ZetCel(KolomAansluitKnoopI, rij, StrInt(knopen[0], 6));
    StringGrid1->ZetCel(KolomAansluitKnoopJ, rij, StrInt(knopen[1], 6));
    for (int k : {KolomBuigI, KolomAxiaalI, KolomBuigJ, KolomAxiaalJ})
      StringGrid1->ZetCel(k, rij, AansluitingCelTekst(m, b, k, off));
  }
  // Taken at each fill, so HerstelCel goes back to the last fill and not to the opening of the
  // window.
  vulKopie_ = m.StaafAansluitingen;
  // The button stays off while a generator is open, also when the table is refilled in the
  // meantime.
  if (BitBtn4) BitBtn4->setEnabled(m.AantalStaven > 0 && Generator == nullptr);
}

bool AansluitingenVenster2D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  return SchrijfAansluitingCel(model(), rij - 1, kol, tekst, instellingen().TaalOffset);
}

void AansluitingenVenster2D::HerstelCel(int kol, int rij) {
  // The bar's row as at the last fill, then the row's other edited cells again.
  Model& m = model();
  const int staaf = rij - 1;
  const std::size_t i = static_cast<std::size_t>(staaf - 1);
  OpenAansluitingenTabel(m);
  // This replaces the bar's whole row, so edits in its other columns, still visible in the grid,
  // would drop out of the model without the loop below. A bar with no row in the copy is left as
  // it is.
  if (staaf >= 1 && i < vulKopie_.size() && i < m.StaafAansluitingen.size()) m.StaafAansluitingen[i] = vulKopie_[i];
  for (int k : {KolomBuigI, KolomAxiaalI, KolomBuigJ, KolomAxiaalJ}) {
    // If BuigI and AxiaalI were both edited and BuigI is restored, only AxiaalI is written again.
    if (k == kol || !IsBewerkt(k, rij)) continue;
    SchrijfAansluitingCel(m, staaf, k, StringGrid1->Cel(k, rij), instellingen().TaalOffset);
  }
}

std::string AansluitingenVenster2D::CelFout(int kol, int rij, const std::string& tekst) const {
  if (StringGrid1->IsAlleenLezen(kol)) return {};
  // Name and unit come from the two heading rows and are joined into one heading for the message.
  const std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0)) + StringGrid1->Cel(kol, 1);
  return AansluitingCelFout(instellingen().TaalOffset, rij - 1, kop, tekst);
}

void AansluitingenVenster2D::KopieerRij(int bron, int doel) { KopieerAansluitingRij(model(), bron - 1, doel - 1); }

void AansluitingenVenster2D::AllesVastClick() {
  Veilig([this] {
    // The model changes first, because the refill reads the grid's texts from it.
    AlleAansluitingenVast(model());
    VulUitModel();
    Herteken();
  });
}

void AansluitingenVenster2D::GenereerClick() {
  Veilig([this] {
    // Closed before the new pointer is stored, because the old generator's callback sets Generator
    // to null and would otherwise wipe the new one.
    if (Generator) Generator->close();
    AansluitingenGenerator2D::KeuzeIndex = 0;
    Generator = new AansluitingenGenerator2D(shell(), this);
    // The bar count is looked at again on closing, so the button comes back only when there are
    // bars to write to.
    Generator->Gesloten = [this] {
      Generator = nullptr;
      if (BitBtn4) BitBtn4->setEnabled(model().AantalStaven > 0);
    };
    BitBtn4->setEnabled(false);
    Generator->Toon();
  });
}

bool AansluitingenVenster2D::OKUitvoeren() {
  const auto fouten = ControleerAansluitingen(model(), instellingen().TaalOffset);
  // The user gets every fault in turn, not just the first; a single one is enough for a refusal.
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  if (!fouten.empty()) return false;
  // Reached only when the connections pass, so a refused table does not cause a new count.
  TellenOpleggingen(model());
  return true;
}

void AansluitingenVenster2D::BijSluiten() {
  // Once the callback has cleared the pointer, the same test in the destructor finds nothing left
  // to close.
  if (Generator) Generator->close();
  SluitGeometrieVenster2D();
}
