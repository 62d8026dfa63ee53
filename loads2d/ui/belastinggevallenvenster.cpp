/*
 * Fills a two-column grid from the model's base load cases, with case k on grid row k, and writes
 * typed descriptions straight back into the model. Insert, remove and template reading change the
 * model first and then refill the grid through VulUitModel. The constructor copies the per-case
 * data kept outside the loads before it lets anything touch the model. That copy goes back on
 * Cancel and on a close without an accepted OK, which okGedaan_ tells apart.
 */
#include "loads2d/ui/belastinggevallenvenster.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

#include "core/algemeen.h"
#include "core/shell.h"
#include "loads2d/belastinggevallen.h"
#include "loads2d/ui/sjabloonknoppen.h"
#include "model/model.h"
#include "numbers/format.h"
#include "texts/tekstgebruik.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"


// Filled once by the constructor and not changed afterwards. Herstel only reads it, so applying it
// after Cancel and again at closing gives the same values.
struct BelastingGevallenVenster::Buiten {
  std::vector<std::array<bool, 5>> HoutBelastingduurKlasse;
  std::vector<std::vector<bool>> StaafNietAanwezig;  // per bar
  int VoorspanBasisBelBijSpannen = 0, VoorspanBasisBelNaSpannen = 0;

  explicit Buiten(const Model& m)
      : HoutBelastingduurKlasse(m.StEig.HoutBelastingduurKlasse),
        VoorspanBasisBelBijSpannen(m.KrimpRelaxatie.VoorspanBasisBelBijSpannen),
        VoorspanBasisBelNaSpannen(m.KrimpRelaxatie.VoorspanBasisBelNaSpannen) {
    // One entry per bar in the order of Draad; Herstel relies on that order, as no bar number is
    // stored.
    for (const auto& d : m.StEig.Draad) StaafNietAanwezig.push_back(d.StaafNietAanwezig);
  }
  void Herstel(Model& m) const {
    m.StEig.HoutBelastingduurKlasse = HoutBelastingduurKlasse;
    // The loop stops at the shorter of the two lists: with 5 bars in the model and 4 in the copy,
    // the fifth keeps its present flags.
    for (std::size_t b = 0; b < m.StEig.Draad.size() && b < StaafNietAanwezig.size(); ++b)
      m.StEig.Draad[b].StaafNietAanwezig = StaafNietAanwezig[b];
    m.KrimpRelaxatie.VoorspanBasisBelBijSpannen = VoorspanBasisBelBijSpannen;
    m.KrimpRelaxatie.VoorspanBasisBelNaSpannen = VoorspanBasisBelNaSpannen;
  }
};

BelastingGevallenVenster::BelastingGevallenVenster(InvoerDocument& document, Shell& shell, QWidget* parent) : TabelVenster(document, shell, "Form15", ModelDeel::Belastingen, parent) {
  MeldOpen(this);
  // Has to come before OpenBelastingGevallen below, so that the copy holds the state from before
  // this window worked on the model.
  buiten_ = std::make_shared<Buiten>(model());
  setObjectName("TForm15");  // base load cases
  setWindowTitle(Q(Tekst(1610)));
  setToolTip(Q(Tekst(1610)));

  StringGrid1->SetFixedRows(1);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(2);
  StringGrid1->SetColWidth(1, 514);
  StringGrid1->setToolTip(Q(Tekst(434)));

  // The count includes the earthquake case, so a single entered case counts as 1, or as 2 with
  // earthquake loading on.
  MaakTelVeld(1613, 1614, 1 + Plus1());
  Label1->setText(Q(ZonderSneltoets(Tekst(54)) + " - " + Tekst(1613)));
  Label1->setToolTip(Q(Tekst(1612)));
  MaakInvoegVerwijder(430, 430, 431, 431);
  MaakUndoRedo();
  MaakKlembordNoot();
  LabelEffect1 = new QLabel(Q(Tekst(1615)), this);
  LabelEffect1->setObjectName("LabelEffect1");
  LabelEffect1->setWordWrap(true);
  LabelEffect1->setStyleSheet("color: navy;");
  Paneel()->addWidget(LabelEffect1);
  LabelEffect2 = new QLabel(this);
  LabelEffect2->setObjectName("LabelEffect2");
  LabelEffect2->setWordWrap(true);
  LabelEffect2->setStyleSheet("color: red;");
  Paneel()->addWidget(LabelEffect2);
  BitBtn5 = new QPushButton(Q(Tekst(4614)), this);
  BitBtn5->setObjectName("BitBtn5");
  BitBtn4 = new QPushButton(Q(Tekst(4615)), this);
  BitBtn4->setObjectName("BitBtn4");
  for (QPushButton* b : {BitBtn5, BitBtn4}) {
    b->setToolTip(Q(Tekst(3180)));
    Paneel()->addWidget(b);
  }
  connect(BitBtn5, &QPushButton::clicked, this, &BelastingGevallenVenster::SjabloonInlezenClick);
  connect(BitBtn4, &QPushButton::clicked, this, &BelastingGevallenVenster::SjabloonSchrijvenClick);

  OpenBelastingGevallen(model());
  Afronden();
}

BelastingGevallenVenster::~BelastingGevallenVenster() {
  MeldGesloten(this);
}

// Asked of the model at each call and not kept, so row counts and range checks follow its present
// state.
int BelastingGevallenVenster::Plus1() const { return AardbevingPlus1(model()); }

// With 3 entered cases and the earthquake case the grid gets 5 rows: the heading, cases 1 to 3 on
// rows 1 to 3 and the earthquake case on row 4.
void BelastingGevallenVenster::Vullen() {
  Model& m = model();
  OpenBelastingGevallen(m);
  const int n = m.AantalBasisBelastingen, p1 = Plus1();
  StringGrid1->SetCells(0, 0, Q(Tekst(1616)));
  StringGrid1->SetCells(1, 0, Q(Tekst(1617)));
  StringGrid1->SetRowCount(n + p1 + 1);
  // Slot 0 stays empty, so that the index equals both the case number and the grid row.
  vulKopie_.assign(static_cast<std::size_t>(n + p1 + 1), std::string());
  for (int k = 1; k <= n + p1; ++k) {
    StringGrid1->ZetCel(0, k, StrInt(k, 10));
    std::string t = BasisTekst(m, k);
    // Takes the stored description and not the text shown. The standard's name filled in below
    // therefore never gets into the model through HerstelCel.
    vulKopie_[static_cast<std::size_t>(k)] = m.BasisBelastingTeksten[static_cast<std::size_t>(k)];
    // The earthquake case is named after its standard until it is given a name.
    if (k == n + 1 && p1 && t.empty()) t = Tekst(4633);
    StringGrid1->ZetCel(1, k, t);
  }
  LabelEffect2->setVisible(p1 == 1);
  if (p1) LabelEffect2->setText(Q(Tekst(4622) + " " + std::to_string(n + 1)));
}

// Only the description column can be written, the earthquake row included: with 3 entered cases
// and earthquake loading on, row 4 is accepted and row 5 gives false.
bool BelastingGevallenVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  if (kol != 1 || rij < 1 || rij > model().AantalBasisBelastingen + Plus1()) return false;
  ZetBasisTekst(model(), rij, tekst);
  return true;
}

// Goes back to the description at the last fill, which need not be the one the window opened with.
void BelastingGevallenVenster::HerstelCel(int kol, int rij) {
  if (kol == 1 && rij >= 1 && static_cast<std::size_t>(rij) < vulKopie_.size()) ZetBasisTekst(model(), rij, vulKopie_[static_cast<std::size_t>(rij)]);
}

int BelastingGevallenVenster::Aantal() const { return model().AantalBasisBelastingen + Plus1(); }

// An empty list gives no message. ZetAantal relies on this when the change fails, as its list is
// then still empty.
void BelastingGevallenVenster::MeldVerloren(const std::vector<int>& combinaties) {
  if (combinaties.empty()) return;
  if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
  shell().Waarschuwing(VerlorenCombinatieTekst(instellingen().TaalOffset, combinaties));
}

void BelastingGevallenVenster::ZetAantal(int n) {
  // The count field counts the earthquake case; the model does not.
  std::vector<int> geraakt;
  try {
    // With the earthquake case on, a count of 4 in the field sets 3 entered cases in the model.
    geraakt = ZetAantalBasisBelastingen(model(), n - Plus1(), instellingen().TaalOffset);
  } catch (const GevalFout& e) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(e.what());
  }
  MeldVerloren(geraakt);
}

void BelastingGevallenVenster::Invoegen(int k) {
  Model& m = model();
  // One past the last entered case is allowed: with 3 cases, k may be 1 to 4, and 4 adds the new
  // case after the third.
  if (k < 1 || k > m.AantalBasisBelastingen + 1) {
    shell().Fout(Tekst(431) + ": " + std::to_string(k) + " (1 - " + std::to_string(m.AantalBasisBelastingen + 1) + ")");
    return;
  }
  TussenVoegenBasisBelasting(m, k);
  // The refill comes before the marking, because row k may not exist until the grid has its new
  // row count.
  VulUitModel();
  StringGrid1->MarkeerRijNummer(k);
}

void BelastingGevallenVenster::Verwijderen(int k) {
  Model& m = model();
  // The upper limit leaves out the earthquake case: with 3 entered cases its row 4 is refused with
  // the message.
  if (k < 1 || k > m.AantalBasisBelastingen) {
    shell().Fout(Tekst(431) + ": " + std::to_string(k) + " (1 - " + std::to_string(m.AantalBasisBelastingen) + ")");
    return;
  }
  // Its loads go with it.
  if (!shell().VraagJaNeeStandaardNee(Tekst(1616) + " " + std::to_string(k) + ": " + Tekst(2209),
                                      BoxSoort::Waarschuwing))
    return;
  try {
    MeldVerloren(VerwijderenBasisBelasting(m, k, instellingen().TaalOffset));
  } catch (const GevalFout& e) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(e.what());
  }
  // Runs after a refused removal as well, so the grid shows what the model holds in either case.
  VulUitModel();
}

// The refusal comes before the first change, so a refused OK leaves the model as it was and
// okGedaan_ false.
bool BelastingGevallenVenster::OKUitvoeren() {
  Model& m = model();
  // 1. At least one entered case; combinations that the cases can carry.
  const int taal = instellingen().TaalOffset;
  if (m.AantalBasisBelastingen < 1) {
    shell().Fout(EigenTekst(taal, "Er moet ten minste één basisbelastinggeval zijn.",
                            "There must be at least one base load case.", "Es muss mindestens einen Grundlastfall geben."));
    return false;
  }
  // 2. The counters that follow the number of cases.
  if (m.AantalBasisBelastingenZonderVoorspanning == 0) m.AantalBasisBelastingenZonderVoorspanning = m.AantalBasisBelastingen;
  // 3. One case alone has no combinations (the earthquake case counted).
  const bool combinaties = m.AantalBasisBelastingen + Plus1() >= 2;
  // One entered case plus the earthquake case makes 2 and keeps the combinations; one entered case
  // alone sets their number to 0.
  if (!combinaties) ZetAantalCombinaties(m, 0);
  if (CombinatiesMogelijk) CombinatiesMogelijk(combinaties);
  // BijSluiten reads this flag; without it the closing after an accepted OK would put the old
  // per-case data back.
  okGedaan_ = true;
  return true;
}

void BelastingGevallenVenster::NaAnnuleren() { buiten_->Herstel(model()); }

// Covers a close that came without an accepted OK.
void BelastingGevallenVenster::BijSluiten() {
  if (!okGedaan_) buiten_->Herstel(model());
}

void BelastingGevallenVenster::SjabloonInlezenClick() {
  Veilig([this] {
    // The grid is refilled only when the reading reports success; otherwise it stays as it is.
    if (LeesSjabloonKnop(this, model(), sessie().StartDirectory, shell())) VulUitModel();
  });
}

void BelastingGevallenVenster::SjabloonSchrijvenClick() {
  Veilig([this] {
    // Typed descriptions are in the model already; a cell being edited gives its text.
    StringGrid1->SluitEditor();
    SchrijfSjabloonKnop(this, model(), sessie().StartDirectory, shell());
  });
}
