/*
 * Shows the end offsets of the bars in a grid and carries edits straight into the model. Two
 * heading rows come first, so bar b stands on row b + 1, and the methods that take a grid row
 * subtract one before they call the table functions. Vullen draws the grid from the model and
 * keeps a copy of the offsets, which HerstelCel uses to take back a single cell. The generator
 * window is opened from here, one at a time, and its callback gives the button back when it
 * closes.
 */
#include "input2d/ui/excentriciteitenvenster2d.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/eenheden.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltabellen.h"
#include "core/modeltypes.h"
#include "core/shell.h"
#include "core/tabelcellen.h"
#include "core/ui/geometriehaken2d.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input2d/excentriciteitentabel.h"
#include "input2d/ui/excentriciteitengenerator2d.h"

namespace {
// The four editable columns. Setup, filling and restoring all loop over this list, so a column
// left out of it would get no input filter, no unit and no restore.
constexpr int OffsetKolommen2D[4] = {KolomExcXI, KolomExcYI, KolomExcXJ, KolomExcYJ};
}  // namespace

ExcentriciteitenVenster2D::ExcentriciteitenVenster2D(Shell& shell, QWidget* parent)
    : TabelVenster(shell, "Form21", ModelDeel::Excentriciteiten, 335, parent) {
  MeldOpen(this);
  setObjectName("TForm21");  // eccentric connections
  setWindowTitle(Q(Tekst(930)));
  setToolTip(Q(Tekst(931)));

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(7);
  for (int k : OffsetKolommen2D) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, 110);
  }
  for (int k : {KolomExcKnoopI, KolomExcKnoopJ}) {
    StringGrid1->ZetAlleenLezen(k);
    StringGrid1->SetColWidth(k, 70);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(936) + Tekst(4944)));

  Label7 = new QLabel(Q(Tekst(932)), this);
  Label7->setObjectName("Label7");
  Label7->setWordWrap(true);
  Label9 = new QLabel(Q(Tekst(436)), this);
  Label9->setObjectName("Label9");
  for (QLabel* l : {Label7, Label9}) Paneel()->addWidget(l);

  Button1 = new QPushButton(Q(Tekst(935)), this);
  Button1->setObjectName("Button1");
  Paneel()->addWidget(Button1);
  connect(Button1, &QPushButton::clicked, this, &ExcentriciteitenVenster2D::AllesNulClick);
  BitBtn4 = new QPushButton(Q(Tekst(429)), this);
  BitBtn4->setObjectName("BitBtn4");
  Paneel()->addWidget(BitBtn4);
  connect(BitBtn4, &QPushButton::clicked, this, &ExcentriciteitenVenster2D::GenereerClick);
  MaakUndoRedo();
  MaakKlembordNoot();

  // Selecting a cell marks its bar in the plot: row 2 marks bar 1. The first argument stays 0
  // because no node is marked.
  connect(StringGrid1, &StringGrid::CelGekozen, this, [](int, int rij) { MarkeerInGeometrieVenster2D(0, rij - 1); });

  OpenExcentriciteitenTabel(model());
  Afronden();
}

// An open generator holds a callback that captures this window, so it is closed while the members
// are still there.
ExcentriciteitenVenster2D::~ExcentriciteitenVenster2D() {
  if (Generator) Generator->close();
  MeldGesloten(this);
}

void ExcentriciteitenVenster2D::Vullen() {
  Model& m = model();
  OpenExcentriciteitenTabel(m);
  const QString eenheid = Q("  [" + LengteEenheidTekst(m.Eenheden) + "]");
  StringGrid1->SetCells(0, 1, Q(Tekst(347)));
  StringGrid1->SetCells(KolomExcKnoopI, 0, Q(Tekst(864)));
  StringGrid1->SetCells(KolomExcKnoopJ, 0, Q(Tekst(865)));
  for (int k : {KolomExcKnoopI, KolomExcKnoopJ}) StringGrid1->SetCells(k, 1, "  [-]");
  for (int k : {KolomExcXI, KolomExcXJ}) StringGrid1->SetCells(k, 0, Q(Tekst(370)));
  for (int k : {KolomExcYI, KolomExcYJ}) StringGrid1->SetCells(k, 0, Q(Tekst(371)));
  for (int k : OffsetKolommen2D) StringGrid1->SetCells(k, 1, eenheid);
  // A model without bars still gets one numbered, otherwise empty row: 0 bars make 3 rows, 5 bars
  // make 7. The loop skips the cells of that extra row because there is no bar to read.
  const int n = std::max(m.AantalStaven, 1);
  StringGrid1->SetRowCount(n + 2);
  for (int b = 1; b <= n; ++b) {
    const int rij = b + 1;
    StringGrid1->ZetCel(0, rij, StrInt(b, 7));
    if (b > m.AantalStaven) continue;
    const auto knopen = StaafKnopenVan(m, b);
    StringGrid1->ZetCel(KolomExcKnoopI, rij, StrInt(knopen[0], 6));
    StringGrid1->ZetCel(KolomExcKnoopJ, rij, StrInt(knopen[1], 6));
    for (int k : OffsetKolommen2D) StringGrid1->ZetCel(k, rij, ExcentriciteitCelTekst(m, b, k));
  }
  // HerstelCel goes back to this copy, so it has to be renewed on each fill; an older one would
  // bring back values from before the fill.
  vulKopie_ = m.Excentriciteiten;
  // A refill while the generator is open must not enable the button again, hence the test on
  // Generator.
  if (BitBtn4) BitBtn4->setEnabled(m.AantalStaven > 0 && Generator == nullptr);
}

bool ExcentriciteitenVenster2D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  return SchrijfExcentriciteitCel(model(), rij - 1, kol, tekst);
}

void ExcentriciteitenVenster2D::HerstelCel(int kol, int rij) {
  // The bar's row as at the last fill, then the row's other edited cells again.
  Model& m = model();
  const int staaf = rij - 1;
  const std::size_t i = static_cast<std::size_t>(staaf - 1);
  OpenExcentriciteitenTabel(m);
  // The list counts from 0 and the bars from 1: row 4 is bar 3 at index 2. The test on staaf comes
  // first because a heading row would make the unsigned index wrap to a huge number.
  if (staaf >= 1 && i < vulKopie_.size() && i < m.Excentriciteiten.size()) m.Excentriciteiten[i] = vulKopie_[i];
  OpenExcentriciteitenTabel(m);
  for (int k : OffsetKolommen2D) {
    // Putting back the whole bar also wipes what was typed in its other columns, so each of those
    // edited cells is written again from the grid; the cell being restored is left out.
    if (k == kol || !IsBewerkt(k, rij)) continue;
    SchrijfExcentriciteitCel(m, staaf, k, StringGrid1->Cel(k, rij));
  }
}

std::string ExcentriciteitenVenster2D::CelFout(int kol, int rij, const std::string& tekst) const {
  // Columns that hold no offset, such as the node numbers, have no index and give an empty
  // refusal.
  if (ExcentriciteitIndex(kol) < 0) return {};
  const std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0)) + StringGrid1->Cel(kol, 1);
  return ExcentriciteitCelFout(instellingen().TaalOffset, rij - 1, kop, tekst);
}

void ExcentriciteitenVenster2D::KopieerRij(int bron, int doel) { KopieerExcentriciteitRij(model(), bron - 1, doel - 1); }

// The model is cleared first and the grid is then filled from it, so the zeros on screen are those
// of the model.
void ExcentriciteitenVenster2D::AllesNulClick() {
  Veilig([this] {
    AlleExcentriciteitenNul(model());
    VulUitModel();
    Herteken();
  });
}

void ExcentriciteitenVenster2D::GenereerClick() {
  Veilig([this] {
    if (Generator) Generator->close();
    // The choice is static and would otherwise outlive the previous generator window.
    ExcentriciteitenGenerator2D::KeuzeIndex = 0;
    Generator = new ExcentriciteitenGenerator2D(shell(), this);
    // Clearing the pointer here keeps Vullen and the next click from using a window that has
    // closed. The button comes back only when there are bars to generate on.
    Generator->Gesloten = [this] {
      Generator = nullptr;
      if (BitBtn4) BitBtn4->setEnabled(model().AantalStaven > 0);
    };
    BitBtn4->setEnabled(false);
    Generator->Toon();
  });
}

void ExcentriciteitenVenster2D::BijSluiten() {
  if (Generator) Generator->close();
  SluitGeometrieVenster2D();
}
