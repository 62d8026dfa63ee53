#include "input3d/ui/opleggingenvenster3d.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/eenheden.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/tabelcellen.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input3d/opleggingentabel3d.h"


OpleggingenVenster3D::OpleggingenVenster3D(Shell& shell, QWidget* parent) : TabelVenster(shell, "Form99", ModelDeel::Opleggingen, 3150, parent) {
  MeldOpen(this);
  setObjectName("TForm99");  // 3D supports and prescribed displacements
  setWindowTitle(Q(Tekst(1861)));
  setToolTip(Q(Tekst(1861)));

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(7);
  for (int k = Kolom3DuX; k <= Kolom3DphiZ; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalVrijVast);
    StringGrid1->SetColWidth(k, 115);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(1862)));
  StringGrid1->ZetRodeTekst(Q(Tekst(2587)));

  Label1Vrij = new QLabel(Q(Tekst(1863)), this);
  Label1Vrij->setObjectName("Label1");
  Label9 = new QLabel(Q("(" + Tekst(4945) + ")"), this);
  Label9->setObjectName("Label9");
  LabelEffect7 = new QLabel(Q(Tekst(516)), this);
  LabelEffect7->setObjectName("LabelEffect7");
  LabelEffect7->setStyleSheet("color: red;");
  for (QLabel* l : {Label1Vrij, Label9, LabelEffect7}) Paneel()->addWidget(l);

  // The node choosers act on a number confirmed with Enter or chosen from the list.
  auto kiezer = [this](QLabel*& label, QComboBox*& box, const char* labelNaam, const char* boxNaam, int tekst,
                       Oplegging3DKeuze soort) {
    label = new QLabel(Q(Tekst(tekst)), this);
    label->setObjectName(labelNaam);
    box = new QComboBox(this);
    box->setObjectName(boxNaam);
    Paneel()->addWidget(label);
    Paneel()->addWidget(box);
    MaakNummerKeuze(box, [this, soort](int knoop) { Keuze(knoop, static_cast<int>(soort)); });
  };
  kiezer(Label2, ComboBox1, "Label2", "ComboBox1", 1864, Oplegging3DKeuze::Vast);
  kiezer(Label5, ComboBox2, "Label5", "ComboBox2", 1865, Oplegging3DKeuze::Scharnier);
  kiezer(Label7, ComboBox3, "Label7", "ComboBox3", 1866, Oplegging3DKeuze::Vrij);

  Button1 = new QPushButton(Q(Tekst(1868)), this);
  Button1->setObjectName("Button1");
  Paneel()->addWidget(Button1);
  connect(Button1, &QPushButton::clicked, this, &OpleggingenVenster3D::AllesVrijClick);
  MaakKlembordNoot();

  OpenOpleggingenTabel3D(model());
  Afronden();
}

OpleggingenVenster3D::~OpleggingenVenster3D() {
  MeldGesloten(this);
}

void OpleggingenVenster3D::Vullen() {
  Model& m = model();
  OpenOpleggingenTabel3D(m);
  const int off = instellingen().TaalOffset;
  const std::string l = LengteEenheidTekst(m.Eenheden);
  const QString eenheid = Q((m.Eenheden[0] == 1 ? "  [" : " [") + l + "]");
  static const char* koppen[6] = {"Delta uX", "Delta uY", "Delta uZ", "Delta phiX", "Delta phiY", "Delta phiZ"};
  StringGrid1->SetCells(0, 1, Q(Tekst(1303)));
  for (int k = Kolom3DuX; k <= Kolom3DphiZ; ++k) {
    StringGrid1->SetCells(k, 0, koppen[k - 1]);
    StringGrid1->SetCells(k, 1, k < Kolom3DphiX ? eenheid : Q(Tekst(534)));
  }
  const int n = std::max(m.AantalKnopen, 1);
  StringGrid1->SetRowCount(n + 2);
  for (int k = 1; k <= n; ++k) {
    StringGrid1->ZetCel(0, k + 1, StrInt(k, 8));
    const auto t = Oplegging3DRijTeksten(m, k, off);
    for (int c = Kolom3DuX; c <= Kolom3DphiZ; ++c) StringGrid1->ZetCel(c, k + 1, t[static_cast<std::size_t>(c - 1)]);
  }
  vulKopie_ = m.Opleggingen;
  for (QComboBox* b : {ComboBox1, ComboBox2, ComboBox3}) VulNummerLijst(b, m.AantalKnopen);
}

bool OpleggingenVenster3D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  return SchrijfOplegging3DCel(model(), rij - 1, kol, tekst, instellingen().TaalOffset);
}

void OpleggingenVenster3D::HerstelCel(int kol, int rij) {
  Model& m = model();
  const std::size_t i = static_cast<std::size_t>(rij - 1), c = static_cast<std::size_t>(kol - 1);
  OpenOpleggingenTabel3D(m);
  if (i < vulKopie_.size() && i < m.Opleggingen.size() && c < vulKopie_[i].size()) m.Opleggingen[i][c] = vulKopie_[i][c];
}

std::string OpleggingenVenster3D::CelFout(int kol, int rij, const std::string& tekst) const {
  const std::string kop = StringGrid1->Cel(kol, 0) + " " + Bijgesneden(StringGrid1->Cel(kol, 1));
  return Oplegging3DCelFout(rij - 1, kop, tekst, instellingen().TaalOffset);
}

void OpleggingenVenster3D::KopieerRij(int bron, int doel) { KopieerOplegging3DRij(model(), bron - 1, doel - 1); }

void OpleggingenVenster3D::Keuze(int knoop, int soort) {
  Model& m = model();
  if (knoop < 1 || knoop > m.AantalKnopen) {
    // A number that is no node changes nothing.
    shell().Fout(CelFoutTekst(instellingen().TaalOffset, true, knoop, Tekst(1303), std::to_string(knoop),
                              CelFoutSoort::BuitenBereik, m.AantalKnopen));
    return;
  }
  ZetOplegging3D(m, knoop, static_cast<Oplegging3DKeuze>(soort));
  VulUitModel();
  StringGrid1->setFocus();
}

void OpleggingenVenster3D::AllesVrijClick() {
  Veilig([this] {
    AlleKnopenVrij3D(model());
    VulUitModel();
  });
}

bool OpleggingenVenster3D::OKUitvoeren() {
  if (!AllesVoorgeschreven3D(model())) return true;
  // Every direction of every node held: loose bars fixed at both ends. Accepted when
  // meant, but the input is not marked as done.
  if (!shell().VraagJaNee(Tekst(4370), BoxSoort::Waarschuwing)) return false;
  Ingevoerd = nullptr;
  return true;
}
