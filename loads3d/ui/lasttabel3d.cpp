/*
 * Shared machinery of the 3D load tables: choosing the base case, moving values between cells and
 * model, and opening a generator. A derived table says which columns hold values and reads or
 * writes one value; the cell methods here parse, restore and copy through those calls. Changing
 * the case requires readable cells, then refills the grid and informs the dependent windows. At
 * most one generator is tracked, and its closing callback frees the button again.
 */
#include "loads3d/ui/lasttabel3d.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

#include "core/algemeen.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "tables/ui/kopieerbelastingvenster.h"
#include "windows/ui/generatorvenster.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

void LastTabel3D::MaakGevalKeuze() {
  Gevallen = new GevalKeuze(model(), this);
  // Set before Vul fills the choice, so the handler is in place by then.
  Gevallen->Kies = [this](int g) { return KiesGeval(g); };
  if (auto* buiten = qobject_cast<QVBoxLayout*>(layout())) buiten->insertWidget(0, Gevallen->TabSet1);
  auto* rij = new QHBoxLayout();
  rij->addWidget(Gevallen->Label2);
  rij->addWidget(Gevallen->Label3);
  rij->addWidget(Gevallen->ComboBox1);
  rij->addStretch(1);
  Paneel()->addLayout(rij);
  geval_ = 1;
  // The session counts cases from 0 and geval_ from 1, so both point at the first case.
  sessie().HuidigBasisBelastingGeval = 0;
  // A model without base cases still gets one entry to show.
  Gevallen->Vul(std::max(model().AantalBasisBelastingen, 1), 1);
}

void LastTabel3D::VolgGeval(int tab, bool basis) {
  if (!basis || !Gevallen) return;
  QTabBar* tabs = Gevallen->TabSet1;
  // Follows a tab chosen elsewhere only if this table shows its tabs and has that index.
  if (!tabs->isHidden() && tab >= 0 && tab < tabs->count()) tabs->setCurrentIndex(tab);
}

bool LastTabel3D::KiesGeval(int geval) {
  if (geval < 1 || geval > model().AantalBasisBelastingen) return false;
  // The typed cells belong to the case still shown, so they are checked before geval_ changes. On
  // a refusal the table, the session and the model's case stay as they were.
  if (!CellenLeesbaar()) return false;
  geval_ = geval;
  sessie().HuidigBasisBelastingGeval = geval - 1;
  VulUitModel();
  if (Gevallen) Gevallen->Toon(geval);
  GevalGewisseld();
  KopieerBelastingVenster::GevalGewisseld();
  return true;
}

std::string LastTabel3D::WaardeTekst(int, double w) const { return FormatFloat(Formaat000E00, w); }

void LastTabel3D::ZetRijHints(int rij, int staaf, int afstDC, const std::string& anders, bool uOveral) {
  const Model& m = model();
  std::string u;
  const std::size_t b = static_cast<std::size_t>(staaf - 1);
  // The section arrays may be shorter than the number of bars, so the index is tested against
  // their size as well.
  if (staaf >= 1 && staaf <= m.AantalStaven && b < m.StEig.EC3UVormigeDoorsnede.size() && m.StEig.EC3UVormigeDoorsnede[b])
    u = Tekst(4916) + StrFixed(b < m.StEig.EC3UYm.size() ? m.StEig.EC3UYm[b] : 0.0, 6, 3) +
        (m.Eenheden[0] == 1 ? " [mm]" : " [in]");
  for (int k = StringGrid1->FixedCols(); k < StringGrid1->ColCount(); ++k) {
    // The items are counted without the fixed rows and columns: with 2 fixed rows, grid row 2 is
    // item row 0.
    QTableWidgetItem* i = StringGrid1->item(rij - StringGrid1->FixedRows(), k - StringGrid1->FixedCols());
    if (!i) continue;
    // The first match wins: the section hint, from column 4 on or everywhere with uOveral, then
    // the general hint up to column 3, then the one for column afstDC, then anders.
    const std::string hint = !u.empty() && (uOveral || k > 3) ? u
                             : k <= 3                          ? Tekst(440)
                             : k == afstDC                     ? Tekst(4914)
                                                               : anders;
    i->setToolTip(Q(hint));
  }
}

void LastTabel3D::VulWaarde(int kol, int rij) {
  const double w = Waarde(kol, rij);
  // Keeps the number itself, because the text in the cell is rounded by its format.
  gevuld_[{kol, rij}] = w;
  StringGrid1->ZetCel(kol, rij, WaardeTekst(kol, w));
}

bool LastTabel3D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  if (!IsWaardeKolom(kol)) return SchrijfAndereCel(kol, rij, tekst);
  double w = 0;
  // An empty cell counts as 0. Unreadable text returns false before the model is touched.
  if (!IsLegeCel(tekst) && !LeesGetalCel(tekst, w)) return false;
  ZetWaarde(kol, rij, w);
  return true;
}

void LastTabel3D::HerstelCel(int kol, int rij) {
  if (!IsWaardeKolom(kol)) return HerstelAndereCel(kol, rij);
  const auto it = gevuld_.find({kol, rij});
  // Goes back to the value of the last fill; a cell that was never filled is left alone.
  if (it != gevuld_.end()) ZetWaarde(kol, rij, it->second);
}

std::string LastTabel3D::CelFout(int kol, int rij, const std::string& tekst) const {
  if (!IsWaardeKolom(kol)) return AndereCelFout(kol, rij, tekst);
  double w = 0;
  // Must accept the same texts as SchrijfCel, otherwise a cell could be refused without a message.
  if (IsLegeCel(tekst) || LeesGetalCel(tekst, w)) return {};
  return CelFoutTekst(instellingen().TaalOffset, KnoopRijen(), RijNummer(rij), Bijgesneden(StringGrid1->Cel(kol, 0)),
                      tekst, CelFoutSoort::GeenGetal);
}

void LastTabel3D::KopieerWaarde(int kol, int bron, int doel) {
  // Copies the number from the model, so no digits are lost through the cell's text.
  if (IsWaardeKolom(kol)) ZetWaarde(kol, doel, Waarde(kol, bron));
}

void LastTabel3D::MaakGeneratieKnop(const char* naam, std::function<GeneratorVenster*()> maak,
                                    std::function<bool()> kan) {
  maakGenerator_ = std::move(maak);
  kanGenereren_ = std::move(kan);
  Generatie = new QPushButton(Q(Tekst(429)), this);
  Generatie->setObjectName(naam);
  Paneel()->addWidget(Generatie);
  connect(Generatie, &QPushButton::clicked, this, &LastTabel3D::GeneratieClick);
}

void LastTabel3D::GeneratieBijwerken() {
  // Disabled while a generator is open, or when the table's own condition fails.
  if (Generatie) Generatie->setEnabled(!Generator && kanGenereren_ && kanGenereren_());
  if (Generator) Generator->TabelGewijzigd();
}

void LastTabel3D::GeneratieClick() {
  Veilig([this] {
    if (Generator) Generator->close();
    if (!maakGenerator_) return;
    Generator = maakGenerator_();
    Generator->Gesloten = [this] {
      // Cleared before the update, since GeneratieBijwerken enables the button only without a
      // generator and would otherwise call into the closing one.
      Generator = nullptr;
      GeneratieBijwerken();
    };
    GeneratieBijwerken();
    Generator->Toon();
  });
}

void LastTabel3D::BijSluiten() {
  // The dependent windows work on this table, so they go before the base class finishes closing.
  if (Generator) Generator->close();
  KopieerBelastingVenster::TabelSluit(*this);
  StaafBelastingTabel::BijSluiten();
}
