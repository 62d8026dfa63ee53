/*
 * Edits the supports and prescribed displacements per node, by typed cell or through the node
 * choosers that set a whole support type at once. Both ways write to the model; a chooser then has
 * the grid refilled, while a typed cell refreshes the rest of its row only when that row changed
 * with it. Where the dimension has roll supports, a node's state is spread over Opleggingen,
 * RolOplegging and RolHoek, which must be saved and restored together. Node 1 stands in grid row
 * 2.
 */
#include "tables/ui/opleggingenvenster.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "tables/opleggingentabel.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

namespace {

bool Is2DOpleggingen(Dimensie d) { return d == Dimensie::TweeD; }

}  // namespace

OpleggingenVenster::OpleggingenVenster(Document& document, Dimensie d, Shell& shell, QWidget* parent)
    : TabelVenster(document, shell, OpleggingKolommenVan(d).vormNaam, ModelDeel::Opleggingen, parent),
      dimensie_(d),
      aantal_(OpleggingKolommenVan(d).aantal) {
  // The base class and aantal_ come from the same column description, so the loops over 1 to
  // aantal_ match the grid's columns.
  const OpleggingKolommen& kolommen = OpleggingKolommenVan(d);
  const bool tweeD = Is2DOpleggingen(d);
  MeldOpen(this);
  setObjectName(kolommen.objectNaam);  // supports and prescribed displacements
  setWindowTitle(Q(Tekst(1861)));
  setToolTip(Q(Tekst(1861)));

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(aantal_ + 1);
  for (int k = 1; k <= aantal_; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalVrijVast);
    StringGrid1->SetColWidth(k, kolommen.breedte);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(1862)));
  StringGrid1->ZetRodeTekst(Q(Tekst(2587)));

  Label1Vrij = new QLabel(Q(Tekst(1863)), this);
  Label1Vrij->setObjectName("Label1");
  Label9 = new QLabel(Q(tweeD ? Tekst(4945) : "(" + Tekst(4945) + ")"), this);
  Label9->setObjectName("Label9");
  LabelEffect7 = new QLabel(Q(Tekst(516)), this);
  LabelEffect7->setObjectName("LabelEffect7");
  LabelEffect7->setStyleSheet("color: red;");
  for (QLabel* l : {Label1Vrij, Label9, LabelEffect7}) Paneel()->addWidget(l);

  // The node choosers: each acts on a node number confirmed with Enter or chosen from its
  // list.
  auto kiezer = [this](QLabel*& label, QComboBox*& box, const char* labelNaam, const char* boxNaam, int tekst,
                       OplegKeuze soort) {
    // label and box are references to the members, so these assignments set the window's own
    // pointers. The handler outlives this call and therefore captures soort by value.
    label = new QLabel(Q(Tekst(tekst)), this);
    label->setObjectName(labelNaam);
    box = new QComboBox(this);
    box->setObjectName(boxNaam);
    Paneel()->addWidget(label);
    Paneel()->addWidget(box);
    MaakNummerKeuze(box, [this, soort](int knoop) { Keuze(knoop, static_cast<int>(soort)); });
  };
  kiezer(Label2, ComboBox1, "Label2", "ComboBox1", 1864, OplegKeuze::Vast);
  kiezer(Label5, ComboBox2, "Label5", "ComboBox2", 1865, OplegKeuze::Scharnier);
  kiezer(Label7, ComboBox3, "Label7", "ComboBox3", 1866, OplegKeuze::Vrij);
  // Without roll supports the fourth chooser is not made at all, which is why Vullen tests each
  // box for null.
  if (kolommen.rol) {
    kiezer(Label8, ComboBox4, "Label8", "ComboBox4", 1867, OplegKeuze::Rol);
    // Inclined rollers are a static calculation's; rollers already there stay shown.
    const bool statisch = model().StatischeBerekening;
    // The chooser is hidden rather than left out, so its list is still filled along with the
    // others.
    Label8->setVisible(statisch);
    ComboBox4->setVisible(statisch);
  }

  Button1 = new QPushButton(Q(Tekst(1868)), this);
  Button1->setObjectName("Button1");
  Paneel()->addWidget(Button1);
  connect(Button1, &QPushButton::clicked, this, &OpleggingenVenster::AllesVrijClick);
  MaakKlembordNoot();

  // Here the row stands for a node, passed as the first argument: row 2 gives 2 - 2 + 1 = node 1.
  if (tweeD)
    connect(StringGrid1, &StringGrid::CelGekozen, this,
            [this](int, int rij) { this->document().MarkeerInGeometrie2D(rij - EersteDataRij() + 1, 0); });

  OpenOpleggingenTabel(model(), d);
  Afronden();
}

OpleggingenVenster::~OpleggingenVenster() {
  MeldGesloten(this);
}

void OpleggingenVenster::VulRij(int knoop) {
  // The texts count from 0 and the grid columns from 1, so t[0] goes to column 1; column 0 keeps
  // the node number.
  const auto t = OpleggingRijTeksten(model(), dimensie_, knoop, instellingen().TaalOffset);
  for (int k = 1; k <= aantal_; ++k) StringGrid1->ZetCel(k, knoop + 1, t[static_cast<std::size_t>(k - 1)]);
}

void OpleggingenVenster::Vullen() {
  Model& m = model();
  OpenOpleggingenTabel(m, dimensie_);
  const OpleggingKolommen& kolommen = OpleggingKolommenVan(dimensie_);
  StringGrid1->SetCells(0, 1, Q(Tekst(1303)));
  for (int k = 1; k <= aantal_; ++k) {
    StringGrid1->SetCells(k, 0, kolommen.koppen[static_cast<std::size_t>(k - 1)]);
    StringGrid1->SetCells(k, 1, Q(OpleggingEenheid(m, dimensie_, k, instellingen().TaalOffset)));
  }
  // At least one row remains in a model without nodes, and VulRij is called for it too.
  const int n = std::max(m.AantalKnopen, 1);
  StringGrid1->SetRowCount(n + 2);
  for (int k = 1; k <= n; ++k) {
    StringGrid1->ZetCel(0, k + 1, StrInt(k, 8));
    VulRij(k);
  }
  // The three copies belong to one moment. Restoring a row from copies of different fills could
  // join a roll support to another state's angle or values.
  vulOpleggingen_ = m.Opleggingen;
  vulRol_ = m.RolOplegging;
  vulHoek_ = m.RolHoek;
  for (QComboBox* b : {ComboBox1, ComboBox2, ComboBox3, ComboBox4})
    if (b) VulNummerLijst(b, m.AantalKnopen);
}

bool OpleggingenVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  // Set by SchrijfOpleggingCel when the write changed more of the node than the one cell.
  bool rijVeranderd = false;
  const int knoop = rij - 1;
  const bool geschreven =
      SchrijfOpleggingCel(model(), dimensie_, knoop, kol, tekst, instellingen().TaalOffset, rijVeranderd);
  if (rijVeranderd) {
    // A roll support ended: the other cells of the row show the model's values again.
    const auto t = OpleggingRijTeksten(model(), dimensie_, knoop, instellingen().TaalOffset);
    // The cell being written is passed over so that its typed text stays as it is.
    for (int k = 1; k <= aantal_; ++k)
      if (k != kol) StringGrid1->ZetCel(k, rij, t[static_cast<std::size_t>(k - 1)]);
  }
  return geschreven;
}

void OpleggingenVenster::HerstelCel(int kol, int rij) {
  // The node's row as at the last fill, then the row's other edited cells again.
  Model& m = model();
  const int knoop = rij - 1;
  // Opleggingen and RolHoek are indexed by the node number itself, RolOplegging by the number less
  // one. For grid row 4 these are elements 3, 3 and 2.
  const std::size_t i = static_cast<std::size_t>(knoop);
  OpenOpleggingenTabel(m, dimensie_);
  if (i < vulOpleggingen_.size() && i < m.Opleggingen.size()) m.Opleggingen[i] = vulOpleggingen_[i];
  OpenOpleggingenTabel(m, dimensie_);
  // Typing in a cell can end a roll support, so putting back the values alone would lose it; the
  // roll and its angle return with them.
  if (OpleggingKolommenVan(dimensie_).rol) {
    if (i - 1 < vulRol_.size()) m.RolOplegging[i - 1] = vulRol_[i - 1];
    if (i < vulHoek_.size()) m.RolHoek[i] = vulHoek_[i];
  }
  // The restored row has lost the other edits, so each is written again from its grid text. The
  // cell being taken back is skipped, or its rejected text would return.
  for (int k = 1; k <= aantal_; ++k) {
    if (k == kol || !IsBewerkt(k, rij)) continue;
    // SchrijfOpleggingCel needs the flag, but its outcome is not used here: this method changes
    // the model and leaves the grid alone.
    bool rijVeranderd = false;
    SchrijfOpleggingCel(m, dimensie_, knoop, k, StringGrid1->Cel(k, rij), instellingen().TaalOffset, rijVeranderd);
  }
}

std::string OpleggingenVenster::CelFout(int kol, int rij, const std::string& tekst) const {
  // The heading for the message is built from both heading rows, the title and the unit.
  const std::string kop = OpleggingFoutKop(dimensie_, StringGrid1->Cel(kol, 0), StringGrid1->Cel(kol, 1));
  return OpleggingCelFout(model(), dimensie_, rij - 1, kol, kop, tekst, instellingen().TaalOffset);
}

void OpleggingenVenster::KopieerRij(int bron, int doel) {
  KopieerOpleggingRij(model(), dimensie_, bron - 1, doel - 1);
}

// soort is an OplegKeuze passed as an int; the choosers made in the constructor supply it.
void OpleggingenVenster::Keuze(int knoop, int soort) {
  Model& m = model();
  // A chooser also accepts a typed number, so the range is checked before the model is touched:
  // with 8 nodes, both 0 and 9 are refused.
  if (knoop < 1 || knoop > m.AantalKnopen) {
    // A number that is no node changes nothing.
    shell().Fout(CelFoutTekst(instellingen().TaalOffset, true, knoop, Tekst(1303), std::to_string(knoop),
                              CelFoutSoort::BuitenBereik, m.AantalKnopen));
    return;
  }
  ZetOplegging(m, dimensie_, knoop, static_cast<OplegKeuze>(soort));
  // A support type can change several columns of the node, so the grid is filled from the model
  // again instead of one cell being set.
  VulUitModel();
  StringGrid1->setFocus();
}

void OpleggingenVenster::AllesVrijClick() {
  Veilig([this] {
    // All nodes are released in the model first; refilling afterwards makes the grid follow.
    AlleKnopenVrij(model(), dimensie_);
    VulUitModel();
  });
}

bool OpleggingenVenster::OKUitvoeren() {
  const OpleggingKolommen& kolommen = OpleggingKolommenVan(dimensie_);
  // In a dimension without roll supports the check is skipped by an empty optional. Otherwise the
  // first obstacle to OK is a roll support whose angle is missing.
  if (const auto knoop = kolommen.rol ? RolZonderHoek(model()) : std::nullopt) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(RolZonderHoekTekst(instellingen().TaalOffset, *knoop));
    // The cursor goes to the cell to be completed: for node 3 that is row 4 in the angle column.
    StringGrid1->ZetHuidigeCel(KolomDeltaPhi, *knoop + 1);
    return false;
  }
  // The question is asked only where the dimension calls for it and everything is held; in other
  // cases OK succeeds at once.
  if (!kolommen.vraagBijAllesVast || !AllesVoorgeschreven(model(), dimensie_)) return true;
  // Every direction of every node held: loose bars fixed at both ends. Accepted when
  // meant, but the input is not marked as done.
  if (!shell().VraagJaNee(Tekst(4370), BoxSoort::Waarschuwing)) return false;
  // Reached only after a yes; a no has already returned false and leaves Ingevoerd as it was.
  Ingevoerd = nullptr;
  return true;
}

void OpleggingenVenster::BijSluiten() {
  // The geometry plot is tied to the plane table alone, which also marks the nodes in it.
  if (!Is2DOpleggingen(dimensie_)) return;
  document().SluitGeometrie2D();
}
