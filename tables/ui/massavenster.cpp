/*
 * Edits the mass and the mass moments of inertia per node, with the number of inertia columns and
 * the names taken from MassaKolommenVan. Vullen shows the model's KnoopMassas and keeps a copy,
 * SchrijfCel writes each edit to the model, and HerstelCel puts a single value back from the copy.
 * OKUitvoeren checks the whole table before the window may close. Node 1 stands in grid row 2.
 */
#include "tables/ui/massavenster.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "tables/massatabel.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

// kolommen_ is a reference that is bound only after the base class is built, so the base's
// arguments call MassaKolommenVan themselves.
MassaVenster::MassaVenster(Document& document, Dimensie dimensie, Shell& shell, QWidget* parent)
    : TabelVenster(document, shell, MassaKolommenVan(dimensie).vormNaam, ModelDeel::Massas, parent),
      kolommen_(MassaKolommenVan(dimensie)) {
  MeldOpen(this);
  setObjectName(kolommen_.objectNaam);
  setWindowTitle(Q(Tekst(1590)));
  setToolTip(Q(Tekst(1590)));
  // Only the object names trade places; BitBtn1 remains the OK button in the code.
  if (kolommen_.okIsBitBtn2) {
    BitBtn1->setObjectName("BitBtn2");  // OK
    BitBtn2->setObjectName("BitBtn1");  // Cancel
  }

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  // LaatsteKolom is an index, so one is added to count the node number column 0 as well.
  StringGrid1->SetColCount(kolommen_.LaatsteKolom() + 1);
  for (int k = KolomMassa; k <= kolommen_.LaatsteKolom(); ++k) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, k == KolomMassa ? kolommen_.breedteMassa : kolommen_.breedteTraagheid);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(1596)));

  Label9 = new QLabel(Q(Tekst(436)), this);
  Label9->setObjectName("Label9");
  Paneel()->addWidget(Label9);
  MaakUndoRedo();
  MaakKlembordNoot();

  if (kolommen_.markeertGeometrie)
    connect(StringGrid1, &StringGrid::CelGekozen, this,
            [this](int, int rij) { this->document().MarkeerInGeometrie2D(rij - EersteDataRij() + 1, 0); });

  OpenMassaTabel(model(), kolommen_.dimensie);
  Afronden();
}

MassaVenster::~MassaVenster() {
  MeldGesloten(this);
}

void MassaVenster::Vullen() {
  Model& m = model();
  OpenMassaTabel(m, kolommen_.dimensie);
  StringGrid1->SetCells(0, 0, Q(Tekst(1303)));
  StringGrid1->SetCells(KolomMassa, 0, Q("  " + Tekst(1594)));
  StringGrid1->SetCells(KolomMassa, 1, Q("  [" + MassaEenheid(m) + "]"));
  // In space the grid's two heading rows give an inertia column's title two lines.
  for (int k = KolomTraagheid; k <= kolommen_.LaatsteKolom(); ++k) {
    // The axis texts are numbered consecutively: the second inertia column takes asTekst + 1. An
    // asTekst of 0 means one inertia column title without an axis line.
    const std::string as = kolommen_.asTekst ? "\n" + Tekst(kolommen_.asTekst + k - KolomTraagheid) : "";
    StringGrid1->SetCells(k, 0, Q(Tekst(1595) + as));
    StringGrid1->SetCells(k, 1, Q("      [" + TraagheidEenheid(m) + "]"));
  }
  // An empty model keeps one row, and its cell texts are asked for node 1 as well.
  const int n = std::max(m.AantalKnopen, 1);
  StringGrid1->SetRowCount(n + 2);
  for (int k = 1; k <= n; ++k) {
    StringGrid1->ZetCel(0, k + 1, StrInt(k, 5));
    for (int c = KolomMassa; c <= kolommen_.LaatsteKolom(); ++c) StringGrid1->ZetCel(c, k + 1, MassaCelTekst(m, k, c));
  }
  vulKopie_ = m.KnoopMassas;
}

bool MassaVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  return SchrijfMassaCel(model(), kolommen_.dimensie, rij - 1, kol, tekst);
}

void MassaVenster::HerstelCel(int kol, int rij) {
  Model& m = model();
  // Row 2, column 1 is element [0][0]. Smaller values wrap to huge indexes, so the row and column
  // are tested before anything is indexed. Each value stands on its own, so the other edited cells
  // of the row need no rewriting.
  const std::size_t i = static_cast<std::size_t>(rij - 2), c = static_cast<std::size_t>(kol - 1);
  OpenMassaTabel(m, kolommen_.dimensie);
  if (rij >= 2 && kol >= KolomMassa && i < vulKopie_.size() && i < m.KnoopMassas.size() && c < vulKopie_[i].size())
    m.KnoopMassas[i][c] = vulKopie_[i][c];
}

std::string MassaVenster::CelFout(int kol, int rij, const std::string& tekst) const {
  std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0));
  // A title of two lines would break the message, so "title\nX" becomes "title X".
  std::replace(kop.begin(), kop.end(), '\n', ' ');
  return MassaCelFout(instellingen().TaalOffset, rij - 1, kop + " " + Bijgesneden(StringGrid1->Cel(kol, 1)), tekst);
}

void MassaVenster::KopieerWaarde(int kol, int bron, int doel) {
  KopieerMassaWaarde(model(), kolommen_.dimensie, kol, bron - 1, doel - 1);
}

bool MassaVenster::OKUitvoeren() {
  // Every error found is shown, one message after the other, and a single one is enough to keep
  // the window open.
  const auto fouten = ControleerMassas(model(), kolommen_.dimensie, instellingen().TaalOffset);
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  return fouten.empty();
}

void MassaVenster::BijSluiten() {
  if (kolommen_.markeertGeometrie) document().SluitGeometrie2D();
}
