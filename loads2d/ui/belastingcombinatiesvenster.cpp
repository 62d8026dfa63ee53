/*
 * Shows the load combinations as a table and writes edits straight into the model: one row per
 * combination, with a text and, per load case, a participation mark and a factor. Vullen builds
 * the grid from the model and remembers the values it showed, from which HerstelCel can put back a
 * single cell. Typed text passes through CelFout before SchrijfCel stores it, while a click on a
 * mark goes to WisselDeelname. Insertion, removal and reading a template change the model first
 * and then refill the grid. The base-case texts are copied on opening and restored unless OK
 * succeeded.
 */
#include "loads2d/ui/belastingcombinatiesvenster.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/shell.h"
#include "loads2d/belastinggevallen.h"
#include "loads2d/belastingsjabloon.h"
#include "loads2d/ui/sjabloonknoppen.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"


namespace {

std::size_t IBc(int n) { return static_cast<std::size_t>(n); }

const QColor kGrijs(0xC0, 0xC0, 0xC0);

}  // namespace

BelastingCombinatiesVenster::BelastingCombinatiesVenster(InvoerDocument& document, Shell& shell, QWidget* parent)
    : TabelVenster(document, shell, "KVSBelastingCombinaties", ModelDeel::Combinaties, parent) {
  MeldOpen(this);
  setObjectName("TKVSBelastingCombinaties");  // load combinations
  setWindowTitle(Q(Tekst(443)));
  setToolTip(Q(Tekst(4930)));
  // Copy taken before anything can be edited; NaAnnuleren and BijSluiten restore from it. A
  // template carries base-case texts too, so this table is not limited to combination data.
  basisTeksten_ = model().BasisBelastingTeksten;

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->setToolTip(Q(Tekst(3713)));
  // The signal counts cells from the first non-fixed row and column, so the fixed ones are added
  // to get grid coordinates. Only even columns from 2 hold marks: grid column 6 in row 4 toggles
  // case 3 of combination 3.
  connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int r, int k) {
    const int kol = k + StringGrid1->FixedCols(), rij = r + StringGrid1->FixedRows();
    if (kol >= 2 && kol % 2 == 0 && rij >= 2) Veilig([&] { WisselDeelname(rij - 1, kol / 2); });
  });

  LabelEffect1 = new QLabel(Q(Tekst(3712)), this);
  LabelEffect1->setObjectName("LabelEffect1");
  LabelEffect1->setWordWrap(true);
  LabelEffect1->setStyleSheet("color: navy;");
  Paneel()->addWidget(LabelEffect1);
  Label9 = new QLabel(this);
  Label9->setObjectName("Label9");
  Paneel()->addWidget(Label9);
  LabelEffect2 = new QLabel(this);
  LabelEffect2->setObjectName("LabelEffect2");
  LabelEffect2->setWordWrap(true);
  LabelEffect2->setStyleSheet("color: red;");
  Paneel()->addWidget(LabelEffect2);
  MaakTelVeld(448, 448, 0);
  MaakInvoegVerwijder(430, 430, 431, 431);
  MaakUndoRedo();
  MaakKlembordNoot();
  BitBtn5 = new QPushButton(Q(Tekst(4614)), this);
  BitBtn5->setObjectName("BitBtn5");
  BitBtn4 = new QPushButton(Q(Tekst(4615)), this);
  BitBtn4->setObjectName("BitBtn4");
  for (QPushButton* b : {BitBtn5, BitBtn4}) {
    b->setToolTip(Q(Tekst(3180)));
    Paneel()->addWidget(b);
  }
  connect(BitBtn5, &QPushButton::clicked, this, &BelastingCombinatiesVenster::SjabloonInlezenClick);
  connect(BitBtn4, &QPushButton::clicked, this, &BelastingCombinatiesVenster::SjabloonSchrijvenClick);

  OpenBelastingGevallen(model());
  Afronden();
}

BelastingCombinatiesVenster::~BelastingCombinatiesVenster() {
  MeldGesloten(this);
}

// The cases that get columns: the base cases plus, when AardbevingPlus1 gives 1, one extra case
// that comes last.
int BelastingCombinatiesVenster::AantalGevallen() const {
  return model().AantalBasisBelastingen + AardbevingPlus1(model());
}

// Rebuilds the table from the model. Case j has its mark in column 2j and its factor in column 2j
// + 1, and combination c stands in row c + 1 below two header rows. With 3 cases there are 8
// columns, 0 to 7, and the factor of case 3 is in column 7.
void BelastingCombinatiesVenster::Vullen() {
  Model& m = model();
  OpenBelastingGevallen(m);
  const int n = AantalGevallen(), aantal = m.AantalCombinaties;
  // Column properties are set only when the number of cases changed; an ordinary refill leaves the
  // widths as they are.
  if (StringGrid1->ColCount() != 2 * n + 2) {
    StringGrid1->SetColCount(2 * n + 2);
    StringGrid1->SetColWidth(1, 191);
    for (int j = 1; j <= n; ++j) {
      StringGrid1->ZetAlleenLezen(2 * j);
      StringGrid1->ZetTekens(2 * j + 1, TekensGetalMetSpatie);
      StringGrid1->SetColWidth(2 * j, 90);
      StringGrid1->SetColWidth(2 * j + 1, 110);
    }
  }
  StringGrid1->SetCells(0, 0, Q(Tekst(2185)));
  StringGrid1->SetCells(1, 0, Q(Tekst(737)));
  StringGrid1->SetCells(0, 1, "  [-]");
  StringGrid1->SetCells(1, 1, Q(Tekst(aantal > 0 ? 738 : 460)));
  for (int j = 1; j <= n; ++j) {
    StringGrid1->SetCells(2 * j, 0, Q(Tekst(3706)));
    StringGrid1->SetCells(2 * j + 1, 0, Q(StrInt(j, 3)));
    StringGrid1->SetCells(2 * j, 1, Q(Tekst(3707)));
    StringGrid1->SetCells(2 * j + 1, 1, Q(Tekst(3708)));
  }
  StringGrid1->SetRowCount(aantal + 2);
  // What HerstelCel falls back on. These stores count from 0 while combinations and cases count
  // from 1, hence the c - 1 and j - 1 below.
  vulTeksten_.assign(IBc(aantal), std::string());
  vulFactoren_.assign(IBc(aantal), std::vector<double>(IBc(n), 1.0));
  for (int c = 1; c <= aantal; ++c) {
    const int rij = c + 1;
    StringGrid1->ZetCel(0, rij, StrInt(c, 4));
    // The full text is kept here, since the cell shows it trimmed and could not give back the
    // spaces.
    vulTeksten_[IBc(c - 1)] = m.CombinatieTeksten[IBc(c)];
    StringGrid1->ZetCel(1, rij, Bijgesneden(m.CombinatieTeksten[IBc(c)]));
    for (int j = 1; j <= n; ++j) {
      vulFactoren_[IBc(c - 1)][IBc(j - 1)] = CombinatieFactor(m, c, j);
      StringGrid1->ZetCel(2 * j + 1, rij, FactorTekst(CombinatieFactor(m, c, j)));
      ToonDeelname(c, j);
    }
  }
  Label9->setText(Q(Tekst(453) + StrInt(n, 3)));
  LabelEffect2->setVisible(AardbevingPlus1(m) == 1);
  if (AardbevingPlus1(m)) LabelEffect2->setText(Q(Tekst(4622) + " " + std::to_string(n)));
}

// Takes the state from the model, so it has to run after a change is stored there. A factor of a
// case that takes no part stays visible, in grey.
void BelastingCombinatiesVenster::ToonDeelname(int c, int j) {
  const bool deel = NeemtDeel(model(), c, j);
  StringGrid1->ZetCel(2 * j, c + 1, deel ? "   X" : "");
  StringGrid1->ZetTekstKleur(2 * j + 1, c + 1, deel ? QColor(Qt::black) : kGrijs);
}

void BelastingCombinatiesVenster::WisselDeelname(int c, int j) {
  Model& m = model();
  if (c < 1 || c > m.AantalCombinaties || j < 1 || j > AantalGevallen()) return;
  const bool deel = !NeemtDeel(m, c, j);
  // A case that joins takes the factor its cell shows (1 when that reads as nothing).
  double f = 1.0;
  if (!LeesGetalCel(StringGrid1->Cel(2 * j + 1, c + 1), f) || f == 0.0) f = 1.0;
  // On leaving, the factor cell is not touched, so a second click reads it again: a case showing
  // 1.35 that is switched off and on rejoins with 1.35.
  ZetDeelname(m, c, j, deel, f);
  if (deel) StringGrid1->ZetCel(2 * j + 1, c + 1, FactorTekst(f));
  ToonDeelname(c, j);
}

// Stores one typed cell and returns false, with the model unchanged, for a row without a
// combination, a column that is not editable or a text CelFout refuses. An empty factor cell
// counts as 1. Integer division gives the case: column 7 is case 3.
bool BelastingCombinatiesVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  Model& m = model();
  const int c = rij - 1;
  if (c < 1 || c > m.AantalCombinaties) return false;
  if (kol == 1) {
    m.CombinatieTeksten[IBc(c)] = tekst;
    return true;
  }
  if (kol < 3 || kol % 2 == 0) return false;
  if (!CelFout(kol, rij, tekst).empty()) return false;
  double f = 1.0;
  if (!IsLegeCel(tekst)) LeesGetalCel(tekst, f);
  // A case that takes no part keeps its text and stores nothing.
  ZetCombinatieFactor(m, c, kol / 2, f);
  return true;
}

// Puts back the value of the last Vullen, not that of the window's opening. The bounds are those
// of the remembered values, so a row or case that was not filled then is ignored.
void BelastingCombinatiesVenster::HerstelCel(int kol, int rij) {
  const int c = rij - 1;
  if (c < 1 || IBc(c) > vulTeksten_.size()) return;
  if (kol == 1) {
    model().CombinatieTeksten[IBc(c)] = vulTeksten_[IBc(c - 1)];
  } else if (kol >= 3 && kol % 2 == 1 && IBc(kol / 2) <= vulFactoren_[IBc(c - 1)].size()) {
    ZetCombinatieFactor(model(), c, kol / 2, vulFactoren_[IBc(c - 1)][IBc(kol / 2 - 1)]);
  }
}

// Returns the refusal text, or an empty string when the cell is acceptable. Only factor columns
// are judged, and an empty cell passes because SchrijfCel reads it as 1. Zero is refused since
// taking no part is expressed by the mark, not by the factor.
std::string BelastingCombinatiesVenster::CelFout(int kol, int rij, const std::string& tekst) const {
  if (kol < 3 || kol % 2 == 0 || IsLegeCel(tekst)) return {};
  const int taal = instellingen().TaalOffset;
  const std::string waar = Bijgesneden(Tekst(2185)) + " " + std::to_string(rij - 1) + ", " + Bijgesneden(Tekst(3706)) +
                           " " + std::to_string(kol / 2) + ": \"" + Bijgesneden(tekst) + "\"";
  double f = 0;
  if (!LeesGetalCel(tekst, f))
    return waar + EigenTekst(taal, " is geen getal", " is not a number", " ist keine Zahl") +
           EigenTekst(taal, ". De invoer is niet aangenomen.", ". The input has not been accepted.",
                      ". Die Eingabe wurde nicht übernommen.");
  if (f == 0.0)
    return waar + EigenTekst(taal, ": een factor 0 wordt niet aangenomen; zet het vinkje van dit geval uit",
                             ": a factor 0 is not accepted; uncheck this case instead",
                             ": ein Faktor 0 wird nicht übernommen; entfernen Sie stattdessen das Häkchen");
  return {};
}

// `bron` and `doel` are grid rows, so 1 is subtracted to get combinations. Only factors are
// copied, and from the model rather than from the cell text; texts and marks are left alone.
void BelastingCombinatiesVenster::KopieerWaarde(int kol, int bron, int doel) {
  if (kol >= 3 && kol % 2 == 1)
    ZetCombinatieFactor(model(), doel - 1, kol / 2, CombinatieFactor(model(), bron - 1, kol / 2));
}

bool BelastingCombinatiesVenster::OKUitvoeren() {
  const std::string f = CombinatieFout(model(), instellingen().TaalOffset);
  if (!f.empty()) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
    return false;
  }
  // Set only after the check has passed; from here on BijSluiten keeps the base-case texts.
  okGedaan_ = true;
  return true;
}

int BelastingCombinatiesVenster::Aantal() const { return model().AantalCombinaties; }

void BelastingCombinatiesVenster::ZetAantal(int n) { ZetAantalCombinaties(model(), n); }

void BelastingCombinatiesVenster::Invoegen(int c) {
  // Position count + 1 is allowed and appends: with 4 combinations, 5 is accepted and 6 is
  // refused.
  if (c < 1 || c > model().AantalCombinaties + 1) {
    shell().Fout(Tekst(430) + ": " + std::to_string(c) + " (1 - " + std::to_string(model().AantalCombinaties + 1) + ")");
    return;
  }
  TussenVoegenCombinatie(model(), c);
  VulUitModel();
  // Marked after the refill, because the row of an appended combination exists only then.
  StringGrid1->MarkeerRijNummer(c + 1);
}

void BelastingCombinatiesVenster::Verwijderen(int c) {
  if (c < 1 || c > model().AantalCombinaties) {
    shell().Fout(Tekst(431) + ": " + std::to_string(c) + " (1 - " + std::to_string(model().AantalCombinaties) + ")");
    return;
  }
  VerwijderenCombinatie(model(), c);
  VulUitModel();
}

void BelastingCombinatiesVenster::NaAnnuleren() { model().BasisBelastingTeksten = basisTeksten_; }

void BelastingCombinatiesVenster::BijSluiten() {
  if (!okGedaan_) model().BasisBelastingTeksten = basisTeksten_;
}

void BelastingCombinatiesVenster::SjabloonInlezenClick() {
  Veilig([this] {
    // The number of base cases is the base-case window's: a template with another number
    // is read there, where no load table can be open.
    const int n = model().AantalBasisBelastingen, taal = instellingen().TaalOffset;
    // The callback judges the template by its base cases alone, without the extra case of
    // AantalGevallen; an empty string accepts it, any other text is the refusal.
    const bool gelezen = LeesSjabloonKnop(this, model(), sessie().StartDirectory, shell(), [n, taal](const BelastingSjabloon& s) -> std::string {
      if (static_cast<int>(s.BasisTeksten.size()) == n) return {};
      return EigenTekst(taal, "Het sjabloon heeft ", "The template has ", "Die Vorlage hat ") +
             std::to_string(s.BasisTeksten.size()) +
             EigenTekst(taal, " basisbelastinggevallen, het model ", " base load cases, the model ",
                        " Grundlastfälle, das Modell ") +
             std::to_string(n) +
             EigenTekst(taal, ". Lees dit sjabloon in het venster van de basisbelastinggevallen.",
                        ". Load this template in the window of the base load cases.",
                        ". Laden Sie diese Vorlage im Fenster der Grundlastfälle.");
    });
    if (gelezen) VulUitModel();
  });
}

void BelastingCombinatiesVenster::SjabloonSchrijvenClick() {
  Veilig([this] {
    SchrijfSjabloonKnop(this, model(), sessie().StartDirectory, shell(), [this] {
      // Every typed cell must read, and every combination must hold a case.
      StringGrid1->SluitEditor();
      for (int r = EersteDataRij(); r < StringGrid1->RowCount(); ++r)
        for (int k = 1; k < StringGrid1->ColCount(); ++k)
          if (IsBewerkt(k, r))
            if (const std::string f = CelFout(k, r, StringGrid1->Cel(k, r)); !f.empty()) {
              shell().Fout(f);
              return false;
            }
      return true;
    });
  });
}
