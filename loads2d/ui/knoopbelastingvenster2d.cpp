/*
 * Edits the node loads of one base case at a time, in a grid with a row per node over the model's
 * flat list of three values per node. The case shown is kept in the session counted from 0, while
 * Geval and the windows around it count from 1. KiesGeval changes case only after CellenLeesbaar
 * has accepted the edited cells. The generator and copy windows take their case from here, and
 * Vullen keeps an open generator in step.
 */
#include "loads2d/ui/knoopbelastingvenster2d.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "core/algemeen.h"
#include "core/shell.h"
#include "loads2d/knoopbelastingtabel.h"
#include "loads2d/ui/knoopbelastinggenerator2d.h"
#include "loads2d/werkboekbelastingen2d.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "tables/ui/kopieerknoopbelastingvenster.h"
#include "texts/tekstgebruik.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterplaatsing.h"


KnoopBelastingVenster2D::KnoopBelastingVenster2D(Document& document, Shell& shell, QWidget* parent)
    : TabelVenster(document, shell, "Form23", ModelDeel::KnoopBelastingen, parent) {
  MeldOpen(this);
  setObjectName("TForm23");  // 2D node loads
  setWindowTitle(Q(ZonderSneltoets(Tekst(70)) + "; " + Tekst(4065)));
  setToolTip(Q(Tekst(1400)));

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(4);
  for (int k = KolomFX; k <= KolomM; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, 120);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(1400) + Tekst(4944)));

  // The case: label, tabs above the grid, the list beside it.
  Gevallen = new GevalKeuze(model(), this);
  Gevallen->Kies = [this](int g) { return KiesGeval(g); };
  if (auto* buiten = qobject_cast<QVBoxLayout*>(layout())) buiten->insertWidget(0, Gevallen->TabSet1);
  auto* rij = new QHBoxLayout();
  rij->addWidget(Gevallen->Label2);
  rij->addWidget(Gevallen->Label3);
  rij->addWidget(Gevallen->ComboBox1);
  rij->addStretch(1);
  Paneel()->addLayout(rij);

  auto* gelijk = new QHBoxLayout();
  Button22 = MaakGelijkKnop("Button22", KolomFX);
  Button1 = MaakGelijkKnop("Button1", KolomFY);
  Button2 = MaakGelijkKnop("Button2", KolomM);
  for (QPushButton* b : {Button22, Button1, Button2}) {
    b->setText(Q(Tekst(437)));
    b->setToolTip(Q(Tekst(1390)));
    // The buttons leave the panel's own layout first, so that they stand side by side in one row.
    Paneel()->removeWidget(b);
    gelijk->addWidget(b);
  }
  Paneel()->addLayout(gelijk);
  MaakUndoRedo();
  MaakKlembordNoot();
  // Every case to a workbook and back; it opens on the case shown.
  MaakWerkboekKnoppen(KnoopBelastingWerkboek2D([this] { return Geval() - 1; }), 4403, 4404);
  BitBtn24 = new QPushButton(Q(Tekst(4477)), this);
  BitBtn24->setObjectName("BitBtn24");
  BitBtn24->setToolTip(Q(Tekst(4478)));
  Paneel()->addWidget(BitBtn24);
  connect(BitBtn24, &QPushButton::clicked, this, &KnoopBelastingVenster2D::KopieerClick);
  BitBtn4 = new QPushButton(Q(Tekst(429)), this);
  BitBtn4->setObjectName("BitBtn4");
  Paneel()->addWidget(BitBtn4);
  connect(BitBtn4, &QPushButton::clicked, this, &KnoopBelastingVenster2D::GeneratorClick);
  auto* noot = new QLabel(Q(Tekst(436)), this);
  noot->setObjectName("LabelEffect7");
  noot->setStyleSheet("color: navy;");
  Paneel()->addWidget(noot);

  // The table opens on base case 1, with rows for every case and node.
  Model& m = model();
  OpenKnoopBelastingTabel(m);
  // Index 0 is base case 1. It is set before the first fill, because Geval reads it.
  sessie().HuidigBasisBelastingGeval = 0;
  // A model without base cases still gets one entry in the list.
  Gevallen->Vul(std::max(m.AantalBasisBelastingen, 1), 1);
  Afronden();
}

KnoopBelastingVenster2D::~KnoopBelastingVenster2D() {
  // The generator's Gesloten callback uses this window's grid and button, so it is closed while
  // they still exist.
  if (Generator) Generator->close();
  MeldGesloten(this);
}

int KnoopBelastingVenster2D::Geval() const {
  // A session index left too high falls back to the last case: index 4 with 3 cases gives 3.
  // Without cases the result is 1.
  return std::clamp(sessie().HuidigBasisBelastingGeval + 1, 1, std::max(model().AantalBasisBelastingen, 1));
}

void KnoopBelastingVenster2D::Vullen() {
  Model& m = model();
  // Comes before the list of case g is indexed below, as the table must have been opened for it.
  OpenKnoopBelastingTabel(m);
  const int g = Geval();
  const std::string kracht = " [" + KrachtEenheidTekst(m.Eenheden) + "]";
  const std::string moment = " [" + KrachtEenheidTekst(m.Eenheden) + "." + LengteEenheidTekst(m.Eenheden) + "]";
  StringGrid1->SetCells(0, 0, Q(Tekst(1387)));
  StringGrid1->SetCells(KolomFX, 0, Q(Tekst(1388)));
  StringGrid1->SetCells(KolomFY, 0, Q(Tekst(1389)));
  StringGrid1->SetCells(KolomM, 0, Q(Tekst(1191)));
  StringGrid1->SetCells(0, 1, "    [-]");
  StringGrid1->SetCells(KolomFX, 1, Q(kracht));
  StringGrid1->SetCells(KolomFY, 1, Q(kracht));
  StringGrid1->SetCells(KolomM, 1, Q(moment));
  StringGrid1->SetRowCount(m.AantalKnopen + 2);
  // The numbers of this case at the last fill, three per node. HerstelCel and ExacteTekst read
  // them with the same index as the model's list.
  vulKopie_ = m.KnoopBelastingen[static_cast<std::size_t>(g - 1)];
  // Two heading rows come first, so node k stands on row k + 1: node 1 on row 2.
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    StringGrid1->ZetCel(0, k + 1, StrInt(k, 7));
    for (int d = KolomFX; d <= KolomM; ++d) StringGrid1->ZetCel(d, k + 1, KnoopBelastingTekst(KnoopBelasting(m, g, k, d)));
  }
  if (Gevallen) Gevallen->Toon(g);
  GeneratorKnopBijwerken();
  if (Generator) Generator->Activeer();
}

void KnoopBelastingVenster2D::GeneratorKnopBijwerken() {
  // One generator at a time, and none without nodes to load.
  if (BitBtn4) BitBtn4->setEnabled(model().AantalKnopen > 0 && Generator == nullptr);
}

void KnoopBelastingVenster2D::GeneratorClick() {
  Veilig([this] {
    if (Generator) Generator->close();
    Generator = new KnoopBelastingGenerator2D(document(), shell(), this);
    Generator->Gesloten = [this] {
      // Cleared before the button is updated, since GeneratorKnopBijwerken keeps it disabled as
      // long as this pointer is set.
      Generator = nullptr;
      GeneratorKnopBijwerken();
      StringGrid1->setFocus();
    };
    GeneratorKnopBijwerken();
    Generator->Toon();
  });
}

void KnoopBelastingVenster2D::BijSluiten() {
  if (Generator) Generator->close();
}

bool KnoopBelastingVenster2D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  return SchrijfKnoopBelastingCel(model(), Geval(), rij - 1, kol, tekst);
}

void KnoopBelastingVenster2D::HerstelCel(int kol, int rij) {
  auto& r = model().KnoopBelastingen[static_cast<std::size_t>(Geval() - 1)];
  // Row 4, column 2 gives 3 * 2 + 2 - 1 = 7, the second value of node 3. A row above the data
  // turns into a huge unsigned number and fails the size check.
  const std::size_t i = static_cast<std::size_t>(3 * (rij - 2) + kol - 1);
  if (i < vulKopie_.size() && i < r.size()) r[i] = vulKopie_[i];
}

// Gives the number from the last fill, not one typed since. The column limit matters: column 4 of
// the first node would otherwise land on the first value of the second.
std::string KnoopBelastingVenster2D::ExacteTekst(int kol, int rij) const {
  const std::size_t i = static_cast<std::size_t>(3 * (rij - 2) + kol - 1);
  return rij >= 2 && kol >= 1 && kol <= 3 && i < vulKopie_.size() ? ExacteGetalTekst(vulKopie_[i]) : std::string();
}

std::string KnoopBelastingVenster2D::CelFout(int kol, int rij, const std::string& tekst) const {
  // The column's own heading, trimmed, names the quantity in the message; the row less 1 is the
  // node number.
  return KnoopBelastingCelFout(instellingen().TaalOffset, rij - 1, Bijgesneden(StringGrid1->Cel(kol, 0)), tekst);
}

// Copies the stored number and not the cell's text, so digits that the display leaves out are
// kept.
void KnoopBelastingVenster2D::KopieerWaarde(int kol, int bron, int doel) {
  auto& r = model().KnoopBelastingen[static_cast<std::size_t>(Geval() - 1)];
  const std::size_t b = static_cast<std::size_t>(3 * (bron - 2) + kol - 1), d = static_cast<std::size_t>(3 * (doel - 2) + kol - 1);
  if (b < r.size() && d < r.size()) r[d] = r[b];
}

bool KnoopBelastingVenster2D::CellenLeesbaar() {
  // Closes the editor first, so that a value still being typed is checked with the other cells.
  StringGrid1->SluitEditor();
  for (int r = EersteDataRij(); r < StringGrid1->RowCount(); ++r)
    for (int k = KolomFX; k <= KolomM; ++k) {
      // Cells that were not edited are passed over. The first unreadable one, row by row, is
      // reported and selected, and the search stops there.
      if (!IsBewerkt(k, r)) continue;
      const std::string f = CelFout(k, r, StringGrid1->Cel(k, r));
      if (f.empty()) continue;
      if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
      shell().Fout(f);
      StringGrid1->ZetHuidigeCel(k, r);
      return false;
    }
  return true;
}

bool KnoopBelastingVenster2D::KiesGeval(int geval) {
  if (geval < 1 || geval > model().AantalBasisBelastingen) return false;
  // A refusal leaves the session's case unchanged, so the table stays on the case with the
  // unreadable cell.
  if (!CellenLeesbaar()) return false;
  // Has to be read before the session changes, because Geval is derived from it.
  const int oud = Geval();
  sessie().HuidigBasisBelastingGeval = geval - 1;
  ToonGeval(oud, geval);  // every case keeps its own undo list
  if (KopieerKnoopBelastingen) KopieerKnoopBelastingen->ToonGeval();
  return true;
}

bool KnoopBelastingVenster2D::OKUitvoeren() {
  // Every case was taken when it was left; the warnings only inform.
  for (const std::string& w : KnoopBelastingenAfsluiten(model(), instellingen().TaalOffset)) shell().Waarschuwing(w);
  // Optional, and called only after the loads have been closed off in the model.
  if (NaOK) NaOK();
  return true;
}

void KnoopBelastingVenster2D::KopieerClick() {
  Veilig([this] {
    // The copy window is made at the first click; while it exists, later clicks bring it to the
    // front. Its callbacks ask for the case and node count when used, so they follow a change of
    // case.
    if (!KopieerKnoopBelastingen) {
      KopieerKnoopBelastingen = new KopieerKnoopBelastingVenster(
          *this, shell(),
          {[this] { return model().AantalKnopen; }, [this] { return Geval(); }, [this] { return CellenLeesbaar(); },
           [this](int van, const std::vector<int>& naar) {
             // The leading colons reach the free function, which the member of the same name hides
             // here. The whole copy is handed over as a single step.
             SchrijfAlsEenStap([&] { ::KopieerKnoopBelastingen(model(), Geval(), van, naar); });
           }});
      ToonOpScherm(KopieerKnoopBelastingen);
      return;
    }
    KopieerKnoopBelastingen->show();
    KopieerKnoopBelastingen->raise();
    KopieerKnoopBelastingen->activateWindow();
  });
}
