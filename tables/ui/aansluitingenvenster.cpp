/*
 * Shows the bar-end connections of a plane or space frame in a grid and writes edited cells back
 * to the model. The column description of the dimension decides the layout, and the functions of
 * the connection table do the reading and writing, so the window mainly translates grid rows to
 * bars. Vullen fills the grid and then keeps a copy of the connections; HerstelCel uses that copy
 * to take back a single cell. Accepting the window runs further checks for the plane frame only.
 */
#include "tables/ui/aansluitingenvenster.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "geometry/opleggingen2d.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "tables/aansluitingentabel.h"
#include "tables/ui/staafgenerator.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

// MeldOpen here is paired with MeldGesloten in the destructor. The fixed rows and the column count
// come from the same description that Vullen and Staaf use, so headings, data rows and bar numbers
// stay in step.
AansluitingenVenster::AansluitingenVenster(Document& document, Dimensie d, Shell& shell, QWidget* parent)
    : TabelVenster(document, shell, AansluitingKolommenVan(d).vormNaam, ModelDeel::Aansluitingen, parent),
      dimensie_(d) {
  const AansluitingKolommen& k = AansluitingKolommenVan(d);
  const bool tweeD = d == Dimensie::TweeD;
  MeldOpen(this);
  setObjectName(k.objectNaam);  // bar-end connections
  setWindowTitle(Q(Tekst(k.titel)));
  setToolTip(Q(Tekst(k.hint)));
  BitBtn3->setObjectName(k.hulpKnop);

  StringGrid1->SetFixedRows(k.vasteRijen);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(k.Kolommen());
  for (int i = 0; i < k.Waarden(); ++i) {
    StringGrid1->ZetTekens(k.Kolom(i), k.codes ? TekensScharnierCode : TekensGetalVrijVastHS);
    StringGrid1->SetColWidth(k.Kolom(i), k.waardeBreedte);
  }
  // The node numbers are only shown: Vullen takes them from the bars, and SchrijfCel is meant for
  // the value columns between and after them.
  for (int c : {k.KnoopI(), k.KnoopJ()}) {
    StringGrid1->ZetAlleenLezen(c);
    StringGrid1->SetColWidth(c, 70);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(k.tabelHint)));

  // Either the group box or Label7 and Label8 are made; the pointers of the other kind stay null,
  // so code that uses them must test first.
  if (k.codes) {
    // The legend of the codes.
    GroupBox1 = new QGroupBox(Q(Tekst(3590)), this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setToolTip(Q(Tekst(947)));
    auto* legenda = new QVBoxLayout(GroupBox1);
    for (int t = 3591; t <= 3597; ++t) legenda->addWidget(new QLabel(Q(Tekst(t)), GroupBox1));
    legenda->addWidget(new QLabel(Q("    " + Tekst(3598)), GroupBox1));
    legenda->addWidget(new QLabel(Q(Tekst(2590)), GroupBox1));
    Paneel()->addWidget(GroupBox1);
  } else {
    Label7 = new QLabel(Q(Tekst(2590)), this);
    Label7->setObjectName("Label7");
    Label8 = new QLabel(Q(Tekst(2591)), this);
    Label8->setObjectName("Label8");
    for (QLabel* l : {Label7, Label8}) Paneel()->addWidget(l);
  }
  Label9 = new QLabel(Q(Tekst(436)), this);
  Label9->setObjectName("Label9");
  Paneel()->addWidget(Label9);

  Button1 = new QPushButton(Q(Tekst(k.allesVast)), this);
  Button1->setObjectName("Button1");
  Paneel()->addWidget(Button1);
  connect(Button1, &QPushButton::clicked, this, &AansluitingenVenster::AllesVastClick);
  Generatie = new QPushButton(Q(Tekst(429)), this);
  Generatie->setObjectName(k.generatieKnop);
  Paneel()->addWidget(Generatie);
  connect(Generatie, &QPushButton::clicked, this, &AansluitingenVenster::GenereerClick);
  MaakUndoRedo();
  MaakKlembordNoot();

  // The explicit this-> is needed because the constructor's parameter document hides the member
  // function of that name, and the lambda captures only this.
  if (tweeD)
    connect(StringGrid1, &StringGrid::CelGekozen, this, [this](int, int rij) { this->document().MarkeerInGeometrie2D(0, rij - 1); });

  OpenAansluitingenTabel(model(), d);
  Afronden();
  // The node columns cannot be typed into: the 3D cursor starts on the first code.
  if (!tweeD) StringGrid1->ZetHuidigeCel(k.Kolom(0), 1);
}

// The generator works on this table, so it is closed here too, in case the window is destroyed
// while one is still open.
AansluitingenVenster::~AansluitingenVenster() {
  if (Generator) Generator->close();
  MeldGesloten(this);
}

// Bar b stands in grid row b + vasteRijen - 1, and Staaf does the reverse: with two fixed rows bar
// 1 is in row 2, and 2 - 2 + 1 gives 1 again.
int AansluitingenVenster::EersteDataRij() const { return AansluitingKolommenVan(dimensie_).vasteRijen; }

void AansluitingenVenster::Vullen() {
  Model& m = model();
  const AansluitingKolommen& k = AansluitingKolommenVan(dimensie_);
  OpenAansluitingenTabel(m, dimensie_);
  const int off = instellingen().TaalOffset;
  // With one fixed row this is row 0, so the number heading shares the row of the other headings
  // and no units are written; with two it is row 1, which also takes the units.
  const int kopRij = k.vasteRijen - 1;  // the row of the number heading and the units
  StringGrid1->SetCells(0, kopRij, Q(Tekst(k.nummerKop)));
  StringGrid1->SetCells(k.KnoopI(), 0, Q(Tekst(864)));
  StringGrid1->SetCells(k.KnoopJ(), 0, Q(Tekst(865)));
  if (kopRij > 0)
    for (int c : {k.KnoopI(), k.KnoopJ()}) StringGrid1->SetCells(c, kopRij, "  [-]");
  for (int i = 0; i < k.Waarden(); ++i) {
    const int c = k.Kolom(i);
    // Both bar ends share one set of headings. With two values an end, i runs 0 to 3 and the
    // headings 0, 1, 0, 1, while Kolom gives columns 2, 3, 5 and 6 and skips node J in column 4.
    StringGrid1->SetCells(c, 0, Q(Tekst(k.waardeKop[static_cast<std::size_t>(i % k.perEinde)])));
    if (kopRij > 0) StringGrid1->SetCells(c, kopRij, Q("  [" + AansluitEenheid(m, GrootheidVanKolom(c)) + "]"));
  }
  // A model without bars still gets one numbered row; the test inside the loop then keeps the code
  // from asking for the nodes of a bar that does not exist.
  const int n = std::max(m.AantalStaven, 1);
  StringGrid1->SetRowCount(n + k.vasteRijen);
  for (int b = 1; b <= n; ++b) {
    const int rij = b + k.vasteRijen - 1;
    StringGrid1->ZetCel(0, rij, StrInt(b, k.nummerCijfers));
    if (b > m.AantalStaven) continue;
    const auto knopen = StaafKnopenVan(m, b);
    StringGrid1->ZetCel(k.KnoopI(), rij, StrInt(knopen[0], 6));
    StringGrid1->ZetCel(k.KnoopJ(), rij, StrInt(knopen[1], 6));
    for (int i = 0; i < k.Waarden(); ++i)
      StringGrid1->ZetCel(k.Kolom(i), rij, AansluitingCelTekst(m, dimensie_, b, k.Kolom(i), off));
  }
  // Taken at every fill, so HerstelCel goes back to what the grid last showed from the model, not
  // to the state when the window opened.
  vulStijfheden_ = m.StaafAansluitingen;
  vulCodes_ = m.Scharniercodes3D;
  // The button works only when there are bars to generate for and no generator is open.
  if (Generatie) Generatie->setEnabled(m.AantalStaven > 0 && Generator == nullptr);
}

bool AansluitingenVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  return SchrijfAansluitingCel(model(), dimensie_, Staaf(rij), kol, tekst, instellingen().TaalOffset);
}

void AansluitingenVenster::HerstelCel(int kol, int rij) {
  // The bar's row as at the last fill, then the row's other edited cells again.
  Model& m = model();
  const AansluitingKolommen& k = AansluitingKolommenVan(dimensie_);
  const int staaf = Staaf(rij);
  const std::size_t i = static_cast<std::size_t>(staaf - 1);
  OpenAansluitingenTabel(m, dimensie_);
  if (staaf >= 1) {
    // Both sizes are tested because the copy dates from the last fill and the model's vector may
    // have another length by now.
    if (k.codes && i < vulCodes_.size() && i < m.Scharniercodes3D.size()) m.Scharniercodes3D[i] = vulCodes_[i];
    if (!k.codes && i < vulStijfheden_.size() && i < m.StaafAansluitingen.size())
      m.StaafAansluitingen[i] = vulStijfheden_[i];
  }
  // Restoring the row also wiped the user's other edits in it, so these are written again from
  // their cell texts. Column kol is skipped and therefore keeps the value of the last fill.
  for (int w = 0; w < k.Waarden(); ++w) {
    const int c = k.Kolom(w);
    if (c == kol || !IsBewerkt(c, rij)) continue;
    SchrijfAansluitingCel(m, dimensie_, staaf, c, StringGrid1->Cel(c, rij), instellingen().TaalOffset);
  }
}

std::string AansluitingenVenster::CelFout(int kol, int rij, const std::string& tekst) const {
  const AansluitingKolommen& k = AansluitingKolommenVan(dimensie_);
  // The number and node columns hold no value, so they have no refusal.
  if (k.Index(kol) < 0) return {};
  // With two fixed rows the name joins heading and unit: "A " above "  [-]" becomes "A  [-]". With
  // one fixed row the heading is used as it stands.
  const std::string kop =
      k.vasteRijen > 1 ? Bijgesneden(StringGrid1->Cel(kol, 0)) + StringGrid1->Cel(kol, 1) : StringGrid1->Cel(kol, 0);
  return AansluitingCelFout(dimensie_, instellingen().TaalOffset, Staaf(rij), kop, tekst);
}

void AansluitingenVenster::KopieerRij(int bron, int doel) {
  KopieerAansluitingRij(model(), dimensie_, Staaf(bron), Staaf(doel));
}

void AansluitingenVenster::AllesVastClick() {
  Veilig([this] {
    // The model is changed first, then the grid is refilled from it; the redraw comes last so that
    // the plane frame's drawing follows the new connections.
    AlleAansluitingenVast(model(), dimensie_);
    VulUitModel();
    if (dimensie_ == Dimensie::TweeD) Herteken();
  });
}

void AansluitingenVenster::GenereerClick() {
  // MaakGenerator is read at the click, not in the constructor, so whoever opens the table can set
  // it after the window has been made.
  Veilig([this] { OpenStaafGenerator(*this, model(), Generator, Generatie, MaakGenerator); });
}

bool AansluitingenVenster::OKUitvoeren() {
  if (dimensie_ != Dimensie::TweeD) return true;
  const auto fouten = ControleerAansluitingen(model(), instellingen().TaalOffset);
  // Every fault is shown, each with its own sound if sounds are on, before the window refuses
  // once; the user need not press OK again to see the next one.
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  if (!fouten.empty()) return false;
  // Reached only when the check found nothing, so TellenOpleggingen never runs on refused
  // connections.
  TellenOpleggingen(model());
  return true;
}

void AansluitingenVenster::BijSluiten() {
  // The generator goes first, as it belongs to this table; the geometry plot was opened beside the
  // 2D table only and closes with it.
  if (Generator) Generator->close();
  if (dimensie_ == Dimensie::TweeD) document().SluitGeometrie2D();
}
