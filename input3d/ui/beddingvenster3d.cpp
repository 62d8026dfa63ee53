/*
 * Edits the bars on elastic bedding of a space frame: a bar number and two constants per row,
 * written straight into the model. Grid rows lie one below table rows, and the methods convert
 * between the two before they call the table functions. Vullen redraws from the model and keeps a
 * copy for HerstelCel; changes of the row count go to the model first and show after a refill. OK
 * passes only when ControleerBedding3D returns no errors.
 */
#include "input3d/ui/beddingvenster3d.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/shell.h"
#include "input3d/beddingtabel3d.h"
#include "input3d/werkboektabellen3d.h"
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

// For a number already brought down to count from 0; a negative one would become a huge index, so
// check the range first.
std::size_t Idx3D(int i) { return static_cast<std::size_t>(i); }

// The unit of a bedding constant: force per length squared.
std::string BeddingEenheid3D(const Model& m) {
  // With kN and m as units this gives kN/m2.
  return KrachtEenheidTekst(m.Eenheden) + "/" + LengteEenheidTekst(m.Eenheden) + "2";
}

// The generator of the space frame: the constants about y and z.
const BeddingGeneratorSoort GeneratorSoort3D = {
    "TForm121", "Form121", 0, "MaskEdit2", true, {3154, 3155},
    [](Model& m, const std::vector<int>& staven, const std::vector<std::string>& c, int taal) {
      // The constants come in the order of texts 3154 and 3155, so c[0] is the one about y and
      // c[1] the one about z.
      return GenereerBedding3D(m, staven, c[0], c[1], taal);
    },
};

}  // namespace

BeddingVenster3D::BeddingVenster3D(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                                   QWidget* parent)
    : TabelVenster(document, shell, "Form120", ModelDeel::Bedding, parent), diensten_(diensten) {
  MeldOpen(this);
  setObjectName("TForm120");  // bars on elastic bedding in 3D
  setWindowTitle(Q(Tekst(3035)));
  setToolTip(Q(Tekst(3035)));

  // Row 0 has the headings and row 1 the units, so data starts at grid row 2 and table row r
  // stands in grid row r + 1. EersteDataRij and each rij - 1 below depend on this.
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(4);
  StringGrid1->ZetTekens(Kolom3DBedStaaf, TekensCijfersMetSpatie);
  StringGrid1->SetColWidth(Kolom3DBedStaaf, 80);
  for (int k : {Kolom3DBedY, Kolom3DBedZ}) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, 150);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(3042)));

  MaakTelVeld(427, 3036, 0);
  Label4Staven = new QLabel(Q(Tekst(433)), this);
  Label4Staven->setObjectName("Label4");
  Label5Staven = new QLabel(this);
  Label5Staven->setObjectName("Label5");
  auto* l = new QLabel(Q(Tekst(436)), this);
  l->setObjectName("Label9");
  for (QLabel* w : {Label4Staven, Label5Staven, l}) Paneel()->addWidget(w);
  MaakInvoegVerwijder(430, 430, 431, 431);
  Button22 = MaakGelijkKnop("Button22", Kolom3DBedY);
  Button1 = MaakGelijkKnop("Button1", Kolom3DBedZ);
  for (QPushButton* b : {Button22, Button1}) b->setToolTip(Q(Tekst(438)));
  Button22->setText(Q(Bijgesneden(Tekst(437)) + "  " + Bijgesneden(Tekst(3038))));
  Button1->setText(Q(Bijgesneden(Tekst(437)) + "  " + Bijgesneden(Tekst(3039))));
  BitBtn4 = new QPushButton(Q(Tekst(429)), this);
  BitBtn4->setObjectName("BitBtn4");
  Paneel()->addWidget(BitBtn4);
  connect(BitBtn4, &QPushButton::clicked, this, &BeddingVenster3D::GenereerClick);
  MaakUndoRedo();
  MaakWerkboekKnoppen(BeddingWerkboek3D());
  MaakKlembordNoot();

  // The bar of the chosen row is drawn in red in the 3D plot.
  connect(StringGrid1, &StringGrid::CelGekozen, this, [this](int, int rij) {
    int staaf = 0;
    // The order of the tests counts: staaf has a value from the cell only after LeesNummerCel
    // succeeds, and the service is called only for a bar number from 1 to the bar count. An
    // unreadable cell marks nothing.
    if (rij >= EersteDataRij() && LeesNummerCel(StringGrid1->Cel(Kolom3DBedStaaf, rij), staaf) && staaf >= 1 &&
        staaf <= model().AantalStaven && diensten_.MarkeerTabelStaaf3D)
      diensten_.MarkeerTabelStaaf3D(staaf);
  });

  OpenBeddingTabel3D(model());
  Afronden();
}

void BeddingVenster3D::KiesStaaf(int staaf) {
  // The refill gives the grid the new row before a number is typed into it.
  if (Aantal() < 1) {
    ZetAantal(1);
    VulUitModel();
  }
  const int eerste = EersteDataRij();
  int rij = StringGrid1->currentRow();
  // No selection, a heading row or a row past the end falls back to the first data row. With 3
  // rows, grid rows 2 to 4 are kept and row 5 becomes 2.
  if (rij < eerste || rij >= eerste + Aantal()) rij = eerste;
  StringGrid1->Typ(Kolom3DBedStaaf, rij, Q(StrInt(staaf, 6)));
  StringGrid1->ZetHuidigeCel(Kolom3DBedStaaf, rij);
}

BeddingVenster3D::~BeddingVenster3D() {
  // The generator's callback captures this, so it must close before the window is gone.
  if (Generator) Generator->close();
  MeldGesloten(this);
}

void BeddingVenster3D::Vullen() {
  Model& m = model();
  OpenBeddingTabel3D(m);
  const QString eenheid = Q("  [" + BeddingEenheid3D(m) + "]");
  StringGrid1->SetCells(0, 0, Q(Tekst(408)));
  StringGrid1->SetCells(Kolom3DBedStaaf, 0, Q(Tekst(2292)));
  StringGrid1->SetCells(Kolom3DBedStaaf, 1, "   [-]");
  StringGrid1->SetCells(Kolom3DBedY, 0, Q(Tekst(3038)));
  StringGrid1->SetCells(Kolom3DBedZ, 0, Q(Tekst(3039)));
  for (int k : {Kolom3DBedY, Kolom3DBedZ}) StringGrid1->SetCells(k, 1, eenheid);
  const int n = m.AantalBeddingStaven;
  // An empty table keeps one blank row to type in: n = 0 gives 3 grid rows, two of headings and
  // one without a number. Bedding3DCelTekst is therefore also asked for row 1 when the model has
  // no rows.
  StringGrid1->SetRowCount(std::max(n, 1) + 2);
  for (int r = 1; r <= std::max(n, 1); ++r)
    for (int k = 0; k < 4; ++k)
      StringGrid1->ZetCel(k, r + 1, k == 0 ? (r <= n ? StrInt(r, 5) : std::string()) : Bedding3DCelTekst(m, r, k));
  // The copy moves along with each fill, so HerstelCel undoes back to the last fill only.
  vulKopie_ = m.Bedding;
  Label5Staven->setText(Q(StrInt(m.AantalStaven, 3)));
  for (QPushButton* b : {Button22, Button1})
    if (b) b->setEnabled(n >= 2);
  if (BitBtn4) BitBtn4->setEnabled(m.AantalStaven > 0);
}

bool BeddingVenster3D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  Model& m = model();
  const int r = rij - 1;
  // Typing into the empty table makes its first row.
  if (m.AantalBeddingStaven == 0 && r == 1 && m.AantalStaven >= 1) {
    // The row has to exist in the model before the write below. The grid is not refilled here, so
    // the count field and the row number are brought up to date by hand.
    ZetAantalBedding3D(m, 1);
    ZetTelVeld(1);
    StringGrid1->ZetCel(0, rij, StrInt(1, 5));
  }
  return SchrijfBedding3DCel(m, r, kol, tekst);
}

void BeddingVenster3D::HerstelCel(int kol, int rij) {
  Model& m = model();
  const int r = rij - 1;
  // A row outside the present count has no place in the model to go back to.
  if (r < 1 || r > m.AantalBeddingStaven) return;
  // The copy's sizes are tested below but those of the model are not, so the writes rely on this
  // call having prepared the model's rows.
  OpenBeddingTabel3D(m);
  const auto& k = vulKopie_;
  const std::size_t i = Idx3D(r - 1);
  if (kol == Kolom3DBedStaaf && i < k.BeddingStaafNr.size()) m.Bedding.BeddingStaafNr[i] = k.BeddingStaafNr[i];
  // The constants are stored at the column number less 1. The copy can have fewer rows than the
  // model when rows were added after the fill, hence the tests on its sizes.
  if ((kol == Kolom3DBedY || kol == Kolom3DBedZ) && i < k.BeddingGrootte.size() && Idx3D(kol - 1) < k.BeddingGrootte[i].size())
    m.Bedding.BeddingGrootte[i][Idx3D(kol - 1)] = k.BeddingGrootte[i][Idx3D(kol - 1)];
}

std::string BeddingVenster3D::CelFout(int kol, int rij, const std::string& tekst) const {
  const int r = rij - 1;
  if (r > model().AantalBeddingStaven) return {};  // a row the count no longer holds
  // The name for the message joins the trimmed heading and unit cells, ending for instance in
  // [kN/m2].
  const std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0)) + " " + Bijgesneden(StringGrid1->Cel(kol, 1));
  return Bedding3DCelFout(model(), r, kol, kop, tekst, instellingen().TaalOffset);
}

// Both rows arrive as grid rows; less 1 they are table rows, so grid row 3 is table row 2.
void BeddingVenster3D::KopieerWaarde(int kol, int bron, int doel) { KopieerBedding3DWaarde(model(), kol, bron - 1, doel - 1); }

void BeddingVenster3D::KopieerRij(int bron, int doel) {
  // A dragged row gives its constants; the bar stays.
  for (int k : {Kolom3DBedY, Kolom3DBedZ}) KopieerBedding3DWaarde(model(), k, bron - 1, doel - 1);
}

int BeddingVenster3D::Aantal() const { return model().AantalBeddingStaven; }

void BeddingVenster3D::ZetAantal(int n) {
  Model& m = model();
  // The message does not end the method: with 4 bars and n = 6 it is shown, and 6 still goes on to
  // ZetAantalBedding3D.
  if (n > m.AantalStaven) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(Tekst(406) + StrInt(m.AantalStaven, 3) + Tekst(3040));
  }
  ZetAantalBedding3D(m, n);
}

void BeddingVenster3D::Invoegen(int k) {
  // With as many rows as bars the first test already decides, so the insert is not tried and the
  // model stays as it was. A refused insert ends in the same message.
  if (model().AantalBeddingStaven >= model().AantalStaven || !Bedding3DRijInvoegen(model(), k)) {
    shell().Fout(Tekst(406) + StrInt(model().AantalStaven, 3) + Tekst(3040));
    return;
  }
  VulUitModel();
  // Comes after the refill, which rewrites the grid; table row k stands in grid row k + 1.
  StringGrid1->MarkeerRijNummer(k + 1);
}

void BeddingVenster3D::Verwijderen(int k) {
  // A refused position changes nothing on screen; the message names the position and the present
  // number of rows.
  if (!Bedding3DRijVerwijderen(model(), k)) {
    shell().Fout(CelFoutTekst(instellingen().TaalOffset, false, k, Tekst(431), std::to_string(k),
                              CelFoutSoort::BuitenBereik, model().AantalBeddingStaven));
    return;
  }
  VulUitModel();
}

void BeddingVenster3D::GenereerClick() {
  Veilig([this] {
    // Closing first lets the old generator's callback clear the pointer before the new one is
    // stored; the other way round it would wipe the new one.
    if (Generator) Generator->close();
    Generator = new BeddingGenerator(document(), shell(), this, GeneratorSoort3D);
    Generator->Gesloten = [this] { Generator = nullptr; };
    Generator->Toon();
  });
}

bool BeddingVenster3D::OKUitvoeren() {
  // The errors are shown one after another, not just the first, and a single one is enough to
  // refuse OK.
  const auto fouten = ControleerBedding3D(model(), instellingen().TaalOffset);
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  return fouten.empty();
}

void BeddingVenster3D::BijSluiten() {
  // A generator left open would go on working for a table that has closed.
  if (Generator) Generator->close();
}
