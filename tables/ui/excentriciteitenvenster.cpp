#include "tables/ui/excentriciteitenvenster.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "tables/excentriciteitentabel.h"
#include "tables/ui/excentriciteitengenerator.h"
#include "tables/ui/staafgenerator.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

// The base class is constructed before dimensie_ is set, so its arguments are derived from the
// parameter d and not from the member.
ExcentriciteitenVenster::ExcentriciteitenVenster(Document& document, Dimensie d, Shell& shell, QWidget* parent)
    : TabelVenster(document, shell, ExcentriciteitKolommenVan(d).vormNaam, ModelDeel::Excentriciteiten, parent),
      dimensie_(d) {
  const ExcentriciteitKolommen& k = ExcentriciteitKolommenVan(d);
  const bool tweeD = d == Dimensie::TweeD;
  // Paired with MeldGesloten in the destructor.
  MeldOpen(this);
  setObjectName(k.objectNaam);  // eccentric connections
  setWindowTitle(Q(Tekst(930)));
  setToolTip(Q(Tekst(931)));
  // In 3D the generation button carries the object name BitBtn3, so this base class button takes
  // its object name from the columns. A lookup by object name must not assume the member's name.
  BitBtn3->setObjectName(k.hulpKnop);

  // Row 0 holds the titles and row 1 the units, which is why EersteDataRij returns 2. Changing
  // this count means changing that and every rij - 1 below.
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(k.Kolommen());
  for (int i = 0; i < k.Waarden(); ++i) {
    StringGrid1->ZetTekens(k.Kolom(i), TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k.Kolom(i), k.offsetBreedte);
  }
  // The node numbers come from the bar's definition and are shown for reference, so typing is
  // blocked and SchrijfCel is left to the offset columns.
  for (int c : {k.KnoopI(), k.KnoopJ()}) {
    StringGrid1->ZetAlleenLezen(c);
    StringGrid1->SetColWidth(c, k.knoopBreedte);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(936) + Tekst(4944)));

  LabelGlobaal = new QLabel(Q(Tekst(932)), this);
  LabelGlobaal->setObjectName(k.globaalLabel);
  LabelGlobaal->setWordWrap(true);
  Label9 = new QLabel(Q(Tekst(436)), this);
  Label9->setObjectName("Label9");
  for (QLabel* l : {LabelGlobaal, Label9}) Paneel()->addWidget(l);

  Button1 = new QPushButton(Q(Tekst(935)), this);
  Button1->setObjectName("Button1");
  Paneel()->addWidget(Button1);
  connect(Button1, &QPushButton::clicked, this, &ExcentriciteitenVenster::AllesNulClick);
  Generatie = new QPushButton(Q(Tekst(429)), this);
  Generatie->setObjectName(k.generatieKnop);
  Paneel()->addWidget(Generatie);
  connect(Generatie, &QPushButton::clicked, this, &ExcentriciteitenVenster::GenereerClick);
  MaakUndoRedo();
  MaakKlembordNoot();

  // The bar goes in the second argument and 0 in the first: row 5 marks bar 4. The node tables
  // pass their node the other way round.
  if (tweeD)
    connect(StringGrid1, &StringGrid::CelGekozen, this, [this](int, int rij) { this->document().MarkeerInGeometrie2D(0, rij - 1); });

  // The model side is opened for this dimension before construction is rounded off; by now the
  // widgets that Vullen touches exist.
  OpenExcentriciteitenTabel(model(), d);
  Afronden();
  // The node columns cannot be typed into: the 3D cursor starts on the first offset.
  if (!tweeD) StringGrid1->ZetHuidigeCel(k.Kolom(0), 2);
}

ExcentriciteitenVenster::~ExcentriciteitenVenster() {
  // Covers a generator still open at destruction; it holds a pointer to this table and must not go
  // on using it.
  if (Generator) Generator->close();
  MeldGesloten(this);
}

void ExcentriciteitenVenster::Vullen() {
  Model& m = model();
  const ExcentriciteitKolommen& k = ExcentriciteitKolommenVan(dimensie_);
  OpenExcentriciteitenTabel(m, dimensie_);
  const QString eenheid = Q("  [" + LengteEenheidTekst(m.Eenheden) + "]");
  StringGrid1->SetCells(0, 1, Q(Tekst(k.nummerKop)));
  StringGrid1->SetCells(k.KnoopI(), 0, Q(Tekst(864)));
  StringGrid1->SetCells(k.KnoopJ(), 0, Q(Tekst(865)));
  for (int c : {k.KnoopI(), k.KnoopJ()}) StringGrid1->SetCells(c, 1, "  [-]");
  // The titles repeat per end: with three offsets per end, i = 4 gives 370 + 4 % 3 = 371, the same
  // title as i = 1.
  for (int i = 0; i < k.Waarden(); ++i) {
    // X, Y (and Z) at each end.
    StringGrid1->SetCells(k.Kolom(i), 0, Q(Tekst(370 + i % k.perEinde)));
    StringGrid1->SetCells(k.Kolom(i), 1, eenheid);
  }
  // A model without bars still gets one numbered row, so the grid has 3 rows. The loop then skips
  // the node numbers and offsets, since there is no bar 1 to read.
  const int n = std::max(m.AantalStaven, 1);
  StringGrid1->SetRowCount(n + 2);
  for (int b = 1; b <= n; ++b) {
    const int rij = b + 1;
    StringGrid1->ZetCel(0, rij, StrInt(b, 7));
    if (b > m.AantalStaven) continue;
    const auto knopen = StaafKnopenVan(m, b);
    StringGrid1->ZetCel(k.KnoopI(), rij, StrInt(knopen[0], 6));
    StringGrid1->ZetCel(k.KnoopJ(), rij, StrInt(knopen[1], 6));
    for (int i = 0; i < k.Waarden(); ++i) StringGrid1->ZetCel(k.Kolom(i), rij, ExcentriciteitTekst(m, b, i));
  }
  // The state HerstelCel goes back to; it has to be taken here, before new edits reach the model.
  vulKopie_ = m.Excentriciteiten;
  // The button stays off while a generator is open or when there are no bars to generate for. It
  // is tested for null because the constructor makes it after the base class and the grid.
  if (Generatie) Generatie->setEnabled(m.AantalStaven > 0 && Generator == nullptr);
}

bool ExcentriciteitenVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  return SchrijfExcentriciteitCel(model(), dimensie_, rij - 1, kol, tekst);
}

void ExcentriciteitenVenster::HerstelCel(int kol, int rij) {
  // The bar's row as at the last fill, then the row's other edited cells again.
  Model& m = model();
  const ExcentriciteitKolommen& k = ExcentriciteitKolommenVan(dimensie_);
  const int staaf = rij - 1;
  // Bars count from 1 and the vector from 0: row 4 is bar 3, index 2. For a row above the data the
  // cast wraps to a huge number, so staaf >= 1 is tested before the index is used.
  const std::size_t i = static_cast<std::size_t>(staaf - 1);
  OpenExcentriciteitenTabel(m, dimensie_);
  if (staaf >= 1 && i < vulKopie_.size() && i < m.Excentriciteiten.size()) m.Excentriciteiten[i] = vulKopie_[i];
  OpenExcentriciteitenTabel(m, dimensie_);
  // Putting back the whole row also undid the neighbouring edits. If the first and third offsets
  // were edited and the first is restored, the third is written again from its grid text, and the
  // first keeps its old value.
  for (int o = 0; o < k.Waarden(); ++o) {
    const int c = k.Kolom(o);
    if (c == kol || !IsBewerkt(c, rij)) continue;
    SchrijfExcentriciteitCel(m, dimensie_, staaf, c, StringGrid1->Cel(c, rij));
  }
}

std::string ExcentriciteitenVenster::CelFout(int kol, int rij, const std::string& tekst) const {
  // A column without an offset index, such as a node column, has nothing to be read and so gives
  // no message.
  if (ExcentriciteitIndex(dimensie_, kol) < 0) return {};
  // The unit cell starts with spaces of its own, so the title is trimmed and no separator is
  // added, giving for instance "X  [m]".
  const std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0)) + StringGrid1->Cel(kol, 1);
  return ExcentriciteitCelFout(instellingen().TaalOffset, rij - 1, kop, tekst);
}

void ExcentriciteitenVenster::KopieerRij(int bron, int doel) {
  KopieerExcentriciteitRij(model(), dimensie_, bron - 1, doel - 1);
}

void ExcentriciteitenVenster::AllesNulClick() {
  Veilig([this] {
    // The model is changed first and the grid then filled from it, so that no typed text survives
    // in the cells.
    AlleExcentriciteitenNul(model(), dimensie_);
    VulUitModel();
    if (dimensie_ == Dimensie::TweeD) Herteken();
  });
}

void ExcentriciteitenVenster::GenereerClick() {
  Veilig([this] {
    // The lambda captures nothing and gets the table as its argument; the new generator takes that
    // table as its owner and works in the same dimension.
    OpenStaafGenerator<ExcentriciteitenVenster>(*this, model(), Generator, Generatie, [](ExcentriciteitenVenster& t) {
      return new ExcentriciteitenGenerator(t.document(), t.dimensie_, t.shell(), &t);
    });
  });
}

bool ExcentriciteitenVenster::OKUitvoeren() {
  // Offsets are accepted as they are; the earthquake calculation cannot take them.
  if (ExcentriciteitKolommenVan(dimensie_).aardbeving && ExcentriciteitenMetAardbeving(model())) {
    // The message is a warning only: whether or not it appears, the method goes on to return true
    // and the OK proceeds.
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(Tekst(4802));
  }
  return true;
}

void ExcentriciteitenVenster::BijSluiten() {
  // The generator writes into this table, so it is closed along with it.
  if (Generator) Generator->close();
  if (dimensie_ == Dimensie::TweeD) document().SluitGeometrie2D();
}
