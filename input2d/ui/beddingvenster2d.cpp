/*
 * Shows the bedded bars of the model as a table and writes edits straight back into the model.
 * Vullen goes from model to grid and keeps a copy of the rows; SchrijfCel goes from grid to model,
 * and HerstelCel uses the copy to take a cell back. Two heading rows come first, so grid row 2 is
 * data row 1 and vector index 0. Inserting and removing change the model first and then refill the
 * grid. The generator window points back to this one, so it is closed before this window goes.
 */
#include "input2d/ui/beddingvenster2d.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/shell.h"
#include "input2d/beddingtabel.h"
#include "input2d/werkboektabellen2d.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "tables/ui/beddinggenerator.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"


namespace {

// A negative number would turn into a huge index, so callers test that the row is at least 1
// before they subtract.
std::size_t Idx2D(int i) { return static_cast<std::size_t>(i); }

// "kN/m2": a force per length squared.
std::string BeddingEenheid2D(const Model& m) {
  return KrachtEenheidTekst(m.Eenheden) + "/" + LengteEenheidTekst(m.Eenheden) + "2";
}

// The generator of the plane frame: one constant.
const BeddingGeneratorSoort GeneratorSoort2D = {
    "TForm40", "Form40", 942, nullptr, false, {946},
    [](Model& m, const std::vector<int>& staven, const std::vector<std::string>& c, int taal) {
      // One label is listed above, 946, and one text is read, c[0]; a second constant would need
      // both.
      return GenereerBedding(m, staven, c[0], taal);
    },
};

}  // namespace

// The window reports itself open here and closed in the destructor; the two calls belong together.
BeddingVenster2D::BeddingVenster2D(InvoerDocument& document, Shell& shell, QWidget* parent)
    : TabelVenster(document, shell, "Form39", ModelDeel::Bedding, parent) {
  MeldOpen(this);
  setObjectName("TForm39");  // bars on elastic bedding
  setWindowTitle(Q(Tekst(424)));
  setToolTip(Q(Tekst(424)));

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(3);
  StringGrid1->ZetTekens(KolomBedStaaf, TekensCijfersMetSpatie);
  StringGrid1->ZetTekens(KolomBedConstante, TekensGetalMetSpatie);
  StringGrid1->SetColWidth(KolomBedStaaf, 90);
  StringGrid1->SetColWidth(KolomBedConstante, 130);
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(441)));

  MaakTelVeld(432, 435, 0);
  Label4Staven = new QLabel(Q(Tekst(433)), this);
  Label4Staven->setObjectName("Label4");
  Label5Staven = new QLabel(Q(StrInt(model().AantalStaven, 3)), this);
  Label5Staven->setObjectName("Label5");
  Paneel()->addWidget(Label4Staven);
  Paneel()->addWidget(Label5Staven);
  MaakInvoegVerwijder(430, 426, 431, 426);
  // The button works on the constant alone: copying a bar number down would name the same bar
  // twice, which the OK refuses.
  Button22 = MaakGelijkKnop("Button22", KolomBedConstante);
  Button22->setToolTip(Q(Tekst(438)));
  BitBtn4 = new QPushButton(Q(Tekst(429)), this);
  BitBtn4->setObjectName("BitBtn4");
  Paneel()->addWidget(BitBtn4);
  connect(BitBtn4, &QPushButton::clicked, this, &BeddingVenster2D::GenereerClick);
  MaakUndoRedo();
  MaakWerkboekKnoppen(BeddingWerkboek2D(), 4403, 4404);
  MaakKlembordNoot();

  // Grid row 2 gives r = 2 - 2 + 1 = 1 and so index 0. The range test is needed because an empty
  // table still shows one row, which has no bar to mark.
  connect(StringGrid1, &StringGrid::CelGekozen, this, [this](int, int rij) {
    const int r = rij - EersteDataRij() + 1;
    const auto& s = model().Bedding.BeddingStaafNr;
    if (r >= 1 && r <= model().AantalBeddingStaven && Idx2D(r - 1) < s.size()) this->document().MarkeerInGeometrie2D(0, s[Idx2D(r - 1)]);
  });

  OpenBeddingTabel(model());
  Afronden();
}

// The generator's Gesloten writes to this object, so it has to be closed while this object still
// exists.
BeddingVenster2D::~BeddingVenster2D() {
  if (Generator) Generator->close();
  MeldGesloten(this);
}

void BeddingVenster2D::Vullen() {
  Model& m = model();
  OpenBeddingTabel(m);
  StringGrid1->SetCells(0, 0, Q(Tekst(408)));
  StringGrid1->SetCells(KolomBedStaaf, 0, Q(Tekst(347)));
  StringGrid1->SetCells(KolomBedStaaf, 1, "   [-]");
  StringGrid1->SetCells(KolomBedConstante, 0, Q(Tekst(409)));
  StringGrid1->SetCells(KolomBedConstante, 1, Q("  [" + BeddingEenheid2D(m) + "]"));
  const int n = m.AantalBeddingStaven;
  // With no rows in the model one blank row without a number stays, to type in: 0 rows give a grid
  // of 3, 4 rows give 6.
  StringGrid1->SetRowCount(std::max(n, 1) + 2);
  for (int r = 1; r <= std::max(n, 1); ++r) {
    StringGrid1->ZetCel(0, r + 1, r <= n ? StrInt(r, 5) : std::string());
    for (int k : {KolomBedStaaf, KolomBedConstante}) StringGrid1->ZetCel(k, r + 1, BeddingCelTekst(m, r, k));
  }
  // HerstelCel puts values back from this copy, so it has to be taken at every fill, when grid and
  // model agree.
  vulKopie_ = m.Bedding;
  ZetTelVeld(n);
  VulKeuzeLijsten();
  Label5Staven->setText(Q(StrInt(m.AantalStaven, 3)));
  // Copying from the row above needs two rows, and generating needs at least one bar in the model.
  Button22->setEnabled(n >= 2);
  BitBtn4->setEnabled(m.AantalStaven > 0);
}

bool BeddingVenster2D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  Model& m = model();
  const int r = rij - 1;
  // Typing into the empty table makes its first row.
  if (m.AantalBeddingStaven == 0 && r == 1) {
    // The row must exist before the cell is written. The count field and the row number are set by
    // hand, since a full refill would overwrite the grid with the model's values before the typed
    // text is stored.
    ZetAantalBedding(m, 1);
    ZetTelVeld(1);
    StringGrid1->ZetCel(0, rij, StrInt(1, 5));
  }
  return SchrijfBeddingCel(m, r, kol, tekst);
}

// Puts back the whole row from the last fill, then writes the other column again if it was edited,
// since that edit would otherwise be lost. For the constant in grid row 3, r is 2 and index 1:
// both values return, and an edited bar number is read from the grid again. A row that the copy
// doesn't hold keeps the model's values.
void BeddingVenster2D::HerstelCel(int kol, int rij) {
  Model& m = model();
  const int r = rij - 1;
  if (r < 1 || r > m.AantalBeddingStaven) return;
  OpenBeddingTabel(m);
  const auto i = Idx2D(r - 1);
  if (i < vulKopie_.BeddingStaafNr.size()) m.Bedding.BeddingStaafNr[i] = vulKopie_.BeddingStaafNr[i];
  if (i < vulKopie_.BeddingGrootte.size()) m.Bedding.BeddingGrootte[i] = vulKopie_.BeddingGrootte[i];
  OpenBeddingTabel(m);
  for (int k : {KolomBedStaaf, KolomBedConstante})
    if (k != kol && IsBewerkt(k, rij)) SchrijfBeddingCel(m, r, k, StringGrid1->Cel(k, rij));
}

std::string BeddingVenster2D::CelFout(int kol, int rij, const std::string& tekst) const {
  const int r = rij - 1;
  if (r > model().AantalBeddingStaven) return {};  // a row the count no longer holds
  // The two heading rows together name the column in the message: the title, then the unit.
  const std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0)) + " " + Bijgesneden(StringGrid1->Cel(kol, 1));
  return BeddingCelFout(model(), r, kol, kop, tekst, instellingen().TaalOffset);
}

void BeddingVenster2D::KopieerWaarde(int kol, int bron, int doel) { KopieerBeddingWaarde(model(), kol, bron - 1, doel - 1); }

// A dragged row takes its constant along while the bar number stays in place, so no bar gets named
// twice.
void BeddingVenster2D::KopieerRij(int bron, int doel) { KopieerBeddingConstante(model(), bron - 1, doel - 1); }

int BeddingVenster2D::Aantal() const { return model().AantalBeddingStaven; }

// A bar can have one row at most, so the number of bars is the upper limit: 12 asked with 8 bars
// gives the message and then 8 rows.
void BeddingVenster2D::ZetAantal(int n) {
  Model& m = model();
  if (n > m.AantalStaven) {
    // More rows than bars: as many as there are bars.
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(Tekst(406) + StrInt(m.AantalStaven, 3) + Tekst(407));
    n = m.AantalStaven;
  }
  ZetAantalBedding(m, n);
}

// A refusal leaves model and grid as they were. The row is marked after the refill, when the grid
// shows the new row k.
void BeddingVenster2D::Invoegen(int k) {
  if (!BeddingRijInvoegen(model(), k)) {
    shell().Fout(Tekst(4414));
    return;
  }
  VulUitModel();
  StringGrid1->MarkeerRijNummer(k);
}

void BeddingVenster2D::Verwijderen(int k) {
  Model& m = model();
  if (!BeddingRijVerwijderen(m, k)) {
    // The message gets the present number of rows as its upper bound.
    shell().Fout(RegelCelFoutTekst(instellingen().TaalOffset, k, Tekst(431), std::to_string(k), CelFoutSoort::BuitenBereik,
                                   m.AantalBeddingStaven));
    return;
  }
  VulUitModel();
}

void BeddingVenster2D::GenereerClick() {
  Veilig([this] {
    // The old generator goes first: its Gesloten clears the pointer, and would wipe out the new
    // one if it ran after the assignment.
    if (Generator) Generator->close();
    Generator = new BeddingGenerator(document(), shell(), this, GeneratorSoort2D);
    Generator->Gesloten = [this] { Generator = nullptr; };
    Generator->Toon();
  });
}

// Reports all faults one after another instead of stopping at the first; the OK goes through when
// there are none.
bool BeddingVenster2D::OKUitvoeren() {
  const auto fouten = ControleerBedding(model(), instellingen().TaalOffset);
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  return fouten.empty();
}

// Choosing a row marks its bar in the 2D geometry window, so that window closes along with the
// table.
void BeddingVenster2D::BijSluiten() {
  if (Generator) Generator->close();
  document().SluitGeometrie2D();
}
