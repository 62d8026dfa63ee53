/*
 * Lets the user edit the supports of each node, either by typing in the grid or through the node
 * choosers, with TabelVenster supplying the shared table behaviour. Typed cells reach the model
 * through SchrijfCel, while the choosers and the button change the model first and then refill the
 * grid with VulUitModel. Vullen also keeps copies of the supports, roller flags and roller angles,
 * from which HerstelCel rebuilds a row. Grid row r holds node r - 1 throughout. The constructor
 * switches a setting of the geometry window off that BijSluiten switches on again.
 */
#include "input2d/ui/opleggingenvenster2d.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/eenheden.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/tabelcellen.h"
#include "core/ui/geometriehaken2d.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input2d/opleggingentabel.h"


OpleggingenVenster2D::OpleggingenVenster2D(Shell& shell, QWidget* parent)
    : TabelVenster(shell, "Form18", ModelDeel::Opleggingen, 325, parent) {
  MeldOpen(this);
  setObjectName("TForm18");  // supports and prescribed displacements
  setWindowTitle(Q(Tekst(1861)));
  setToolTip(Q(Tekst(1861)));

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(4);
  for (int k = KolomDeltaX; k <= KolomDeltaPhi; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalVrijVast);
    StringGrid1->SetColWidth(k, 130);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(1862)));
  StringGrid1->ZetRodeTekst(Q(Tekst(2587)));

  Label1Vrij = new QLabel(Q(Tekst(1863)), this);
  Label1Vrij->setObjectName("Label1");
  Label9 = new QLabel(Q(Tekst(4945)), this);
  Label9->setObjectName("Label9");
  LabelEffect7 = new QLabel(Q(Tekst(516)), this);
  LabelEffect7->setObjectName("LabelEffect7");
  LabelEffect7->setStyleSheet("color: red;");
  for (QLabel* l : {Label1Vrij, Label9, LabelEffect7}) Paneel()->addWidget(l);

  // The four node choosers: each acts on a node number confirmed with Enter or chosen from
  // its list.
  auto kiezer = [this](QLabel*& label, QComboBox*& box, const char* labelNaam, const char* boxNaam, int tekst,
                       int soort) {
    // label and box are references to the member pointers, so these assignments fill the members
    // themselves.
    label = new QLabel(Q(Tekst(tekst)), this);
    label->setObjectName(labelNaam);
    box = new QComboBox(this);
    box->setObjectName(boxNaam);
    Paneel()->addWidget(label);
    Paneel()->addWidget(box);
    // soort is captured by value, because the callback runs long after this lambda has returned;
    // Keuze casts it back to OplegKeuze.
    MaakNummerKeuze(box, [this, soort](int knoop) { Keuze(knoop, soort); });
  };
  kiezer(Label2, ComboBox1, "Label2", "ComboBox1", 1864, static_cast<int>(OplegKeuze::Vast));
  kiezer(Label5, ComboBox2, "Label5", "ComboBox2", 1865, static_cast<int>(OplegKeuze::Scharnier));
  kiezer(Label7, ComboBox3, "Label7", "ComboBox3", 1866, static_cast<int>(OplegKeuze::Vrij));
  kiezer(Label8, ComboBox4, "Label8", "ComboBox4", 1867, static_cast<int>(OplegKeuze::Rol));
  // Inclined rollers are a static calculation's; rollers already there stay shown.
  const bool statisch = model().StatischeBerekening;
  // Read once, when the window is built; a later change of the calculation type does not show or
  // hide the chooser in an open window.
  Label8->setVisible(statisch);
  ComboBox4->setVisible(statisch);

  Button1 = new QPushButton(Q(Tekst(1868)), this);
  Button1->setObjectName("Button1");
  Paneel()->addWidget(Button1);
  connect(Button1, &QPushButton::clicked, this, &OpleggingenVenster2D::AllesVrijClick);
  MaakKlembordNoot();

  // Row to node: rij - 2 + 1, so choosing row 2 marks node 1.
  connect(StringGrid1, &StringGrid::CelGekozen, this,
          [this](int, int rij) { MarkeerInGeometrieVenster2D(rij - EersteDataRij() + 1, 0); });

  OpenOpleggingenTabel(model());
  // Paired with the call with true in BijSluiten; keep the two together.
  OpleggingInvoerGeometrieVenster2D(false);
  Afronden();
}

OpleggingenVenster2D::~OpleggingenVenster2D() {
  MeldGesloten(this);
}

void OpleggingenVenster2D::VulRij(int knoop) {
  const auto t = OpleggingRijTeksten(model(), knoop, instellingen().TaalOffset);
  // The texts count from 0 and the columns from 1, so column 3 takes t[2]; node 4 goes to row 5.
  for (int k = KolomDeltaX; k <= KolomDeltaPhi; ++k) StringGrid1->ZetCel(k, knoop + 1, t[static_cast<std::size_t>(k - 1)]);
}

void OpleggingenVenster2D::Vullen() {
  const Model& m = model();
  const std::string eenheid = "  [" + LengteEenheidTekst(m.Eenheden) + "]";
  StringGrid1->SetCells(0, 1, Q(Tekst(1303)));
  StringGrid1->SetCells(KolomDeltaX, 0, "Delta X");
  StringGrid1->SetCells(KolomDeltaX, 1, Q(eenheid));
  StringGrid1->SetCells(KolomDeltaY, 0, "Delta Y");
  StringGrid1->SetCells(KolomDeltaY, 1, Q(eenheid));
  StringGrid1->SetCells(KolomDeltaPhi, 0, "Delta phi");
  StringGrid1->SetCells(KolomDeltaPhi, 1, Q(Tekst(1857)));
  // At least one data row stays, even when the model has no nodes.
  const int n = std::max(m.AantalKnopen, 1);
  StringGrid1->SetRowCount(n + 2);
  for (int k = 1; k <= n; ++k) {
    StringGrid1->ZetCel(0, k + 1, StrInt(k, 8));
    VulRij(k);
  }
  // The three copies belong together: a roller is described by its flag and angle besides the
  // support values, so HerstelCel needs all of them from the same moment.
  vulOpleggingen_ = m.Opleggingen;
  vulRol_ = m.RolOplegging;
  vulHoek_ = m.RolHoek;
  // The choosers are refilled here too, so that their lists follow the number of nodes.
  for (QComboBox* b : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) VulNummerLijst(b, m.AantalKnopen);
}

bool OpleggingenVenster2D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  bool rijVeranderd = false;
  const int knoop = rij - 1;
  const bool geschreven = SchrijfOpleggingCel(model(), knoop, kol, tekst, instellingen().TaalOffset, rijVeranderd);
  if (rijVeranderd) {
    // A roll support ended: the other cells of the row show the model's values again.
    const auto t = OpleggingRijTeksten(model(), knoop, instellingen().TaalOffset);
    // Column kol is skipped, so the text just typed there is not overwritten.
    for (int k = KolomDeltaX; k <= KolomDeltaPhi; ++k)
      if (k != kol) StringGrid1->ZetCel(k, rij, t[static_cast<std::size_t>(k - 1)]);
  }
  return geschreven;
}

void OpleggingenVenster2D::HerstelCel(int kol, int rij) {
  // The node's row as at the last fill, then the row's other edited cells again.
  Model& m = model();
  const int knoop = rij - 1;
  // The arrays count differently: Opleggingen and RolHoek use the node number itself, RolOplegging
  // the node number less one. Node 3 is thus index 3 in the first two and index 2 in the flags.
  // For node 0, i - 1 wraps to the largest value and fails the size test.
  const std::size_t i = static_cast<std::size_t>(knoop);
  OpenOpleggingenTabel(m);
  if (i < vulOpleggingen_.size()) m.Opleggingen[i] = vulOpleggingen_[i];
  if (i - 1 < vulRol_.size()) m.RolOplegging[i - 1] = vulRol_[i - 1];
  if (i < vulHoek_.size()) m.RolHoek[i] = vulHoek_[i];
  // Writing one cell can change the whole row, so the row is first put back completely and the
  // remaining edits are then replayed from left to right. Column kol is left out, which is what
  // undoes its edit.
  for (int k = KolomDeltaX; k <= KolomDeltaPhi; ++k) {
    if (k == kol || !IsBewerkt(k, rij)) continue;
    bool rijVeranderd = false;
    SchrijfOpleggingCel(m, knoop, k, StringGrid1->Cel(k, rij), instellingen().TaalOffset, rijVeranderd);
  }
}

std::string OpleggingenVenster2D::CelFout(int kol, int rij, const std::string& tekst) const {
  const std::string kop = StringGrid1->Cel(kol, 0) + StringGrid1->Cel(kol, 1);
  return OpleggingCelFout(model(), rij - 1, kol, kop, tekst, instellingen().TaalOffset);
}

// Copies a whole node and not a single value; grid row 4 dragged to row 7 copies node 3 to node 6.
void OpleggingenVenster2D::KopieerRij(int bron, int doel) { KopieerOpleggingRij(model(), bron - 1, doel - 1); }

void OpleggingenVenster2D::Keuze(int knoop, int soort) {
  Model& m = model();
  // The number can be typed by hand, so it is checked before it is used: with 8 nodes, both 0 and
  // 9 end in the message.
  if (knoop < 1 || knoop > m.AantalKnopen) {
    // A number that is no node changes nothing.
    shell().Fout(CelFoutTekst(instellingen().TaalOffset, true, knoop, Tekst(1303), std::to_string(knoop),
                              CelFoutSoort::BuitenBereik, m.AantalKnopen));
    return;
  }
  ZetOplegging(m, knoop, static_cast<OplegKeuze>(soort));
  // ZetOplegging changes only the model; the refill brings the grid in line and renews the copies
  // for HerstelCel.
  VulUitModel();
  StringGrid1->setFocus();
}

void OpleggingenVenster2D::AllesVrijClick() {
  // Both steps run inside Veilig, so the refill belongs to the same guarded action as the change.
  Veilig([this] {
    AlleKnopenVrij(model());
    VulUitModel();
  });
}

bool OpleggingenVenster2D::OKUitvoeren() {
  // The result holds a node number only when a roller lacks its angle. The current cell then moves
  // to that node's rotation column, for node 4 row 5, and false keeps the OK from going through.
  if (const auto knoop = RolZonderHoek(model())) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(RolZonderHoekTekst(instellingen().TaalOffset, *knoop));
    StringGrid1->ZetHuidigeCel(KolomDeltaPhi, *knoop + 1);
    return false;
  }
  return true;
}

void OpleggingenVenster2D::BijSluiten() {
  OpleggingInvoerGeometrieVenster2D(true);
  SluitGeometrieVenster2D();
}
