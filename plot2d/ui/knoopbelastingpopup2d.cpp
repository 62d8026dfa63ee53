/*
 * Edits one load component of one node for the case shown in the loads window, and copies that
 * component to a list of nodes or clears it there. The constructor builds the fields and ends with
 * Herbouw, which fills in the current value. The three button handlers share one order: read the
 * input, end an open node-load table, let ZetKnoopBelastingen make the change, and pass the step
 * it returns to Vastleggen. A refused input or a table that does not end stops the handler before
 * its own change, and an exception ends in Weiger.
 */
#include "plot2d/ui/knoopbelastingpopup2d.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "loads2d/knoopbelastingtabel.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "plot2d/grafischeinvoer2d.h"
#include "plot2d/ui/belastinginvoer2d.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "texts/localizer.h"
#include "windows/ui/getalveldinvoer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/schalingvenster.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

// The unit of a node load of direction `richting` in the model's units.
std::string KnoopPopupEenheid(const Model& m, int richting) {
  // Eenheden[0] equal to 0 selects the pound units; otherwise Eenheden[1] selects the metric ones.
  // With n = 2 a force shows " [KN]" and a moment " [KN.mm]". The clamp keeps the index inside the
  // four moment texts: n = 0 reads the first and n = 7 the last.
  const int n = m.Eenheden[1];
  if (m.Eenheden[0] == 0) return richting < 2 ? "[lb]" : (n == 1 ? " [lb.in]" : " [lb.ft]");
  if (richting < 2) return n <= 2 ? " [KN]" : " [N]";
  const char* momenten[] = {" [KN.m]", " [KN.mm]", " [N.m]", " [N.mm]"};
  return momenten[std::clamp(n, 1, 4) - 1];
}

}  // namespace

std::string KnoopBelastingPopup2D::T(int n) const { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

Model& KnoopBelastingPopup2D::model() const { return document_.model(); }

KnoopBelastingPopup2D::KnoopBelastingPopup2D(Document& document, BelastingInvoer2D& invoer, int knoop, int geval, int richting)
    : QWidget(&invoer.Venster(), Qt::Tool | Qt::WindowStaysOnTopHint), document_(document),
      invoer_(invoer),
      knoop_(knoop),
      geval_(geval),  // the case of the double click; Herbouw follows the window
      richting_(richting) {
  setObjectName("TForm61");
  setAttribute(Qt::WA_DeleteOnClose);
  // richting has to be 0, 1 or 2, because it indexes both caption arrays without a check.
  const int titels[] = {2017, 2019, 2021};
  const int labels[] = {2018, 2020, 2022};
  setWindowTitle(Q(T(titels[richting])));
  setToolTip(Q(T(2015)));
  const Model& m = model();

  auto* lay = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  auto* label4 = new QLabel(Q(T(1303)), this);
  label4->setObjectName("Label4");
  Label5 = new QLabel(QString::number(knoop), this);
  Label5->setObjectName("Label5");
  g->addWidget(label4, 0, 0);
  g->addWidget(Label5, 0, 1);
  Label2 = new QLabel(Q(T(labels[richting])), this);
  Label2->setObjectName("Label2");
  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName("MaskEdit1");
  Label1 = new QLabel(Q(KnoopPopupEenheid(m, richting)), this);
  Label1->setObjectName("Label1");
  g->addWidget(Label2, 1, 0);
  g->addWidget(MaskEdit1, 1, 1);
  g->addWidget(Label1, 1, 2);
  CheckBox1 = new QCheckBox(Q(T(2016)), this);
  CheckBox1->setObjectName("CheckBox1");
  g->addWidget(CheckBox1, 2, 0, 1, 3);
  lay->addLayout(g);

  auto* k = new QGridLayout;
  auto* label7 = new QLabel(Q(T(4124)), this);
  label7->setObjectName("Label7");
  label7->setStyleSheet("font-weight: bold");
  k->addWidget(label7, 0, 0, 1, 3);
  auto* label8 = new QLabel(Q(T(1991)), this);
  label8->setObjectName("Label8");
  auto* label10 = new QLabel(QString::number(knoop), this);
  label10->setObjectName("Label10");
  k->addWidget(label8, 1, 0);
  k->addWidget(label10, 1, 1);
  auto* label9 = new QLabel(Q(T(4112)), this);
  label9->setObjectName("Label9");
  k->addWidget(label9, 2, 0);
  auto* label3 = new QLabel(Q(T(1303)), this);
  label3->setObjectName("Label3");
  // The list starts as every node of the model, so a model of 12 nodes proposes "1-12", this node
  // included.
  MaskEdit2 = new QLineEdit(Q("1-" + std::to_string(m.AantalKnopen)), this);
  MaskEdit2->setObjectName("MaskEdit2");
  k->addWidget(label3, 3, 0);
  k->addWidget(MaskEdit2, 3, 1, 1, 2);
  auto* label12 = new QLabel(Q(T(4127)), this);
  label12->setObjectName("Label12");
  k->addWidget(label12, 4, 0, 1, 3);
  BitBtn4 = new QPushButton(Q(T(4125)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn5 = new QPushButton(Q(T(4126)), this);
  BitBtn5->setObjectName("BitBtn5");
  k->addWidget(BitBtn4, 5, 0);
  k->addWidget(BitBtn5, 5, 1, 1, 2);
  lay->addLayout(k);

  auto* knoppen = new QHBoxLayout;
  BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(T(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(T(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setEnabled(HelpBeschikbaar(this));
  connect(BitBtn3, &QAbstractButton::clicked, this, [this] { VraagVensterHelp(this); });
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  lay->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &KnoopBelastingPopup2D::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtn4, &QPushButton::clicked, this, &KnoopBelastingPopup2D::KopieerClick);
  connect(BitBtn5, &QPushButton::clicked, this, &KnoopBelastingPopup2D::VerwijderClick);
  EnterKiestStandaardKnop(this);

  // Comes last because it writes into MaskEdit1, which has to exist by then.
  Herbouw();
}

void KnoopBelastingPopup2D::Herbouw() {
  // Taking over the window's case here makes the button handlers, which write to geval_, change
  // the case that is on screen.
  geval_ = invoer_.Geval();
  // KnoopBelasting gets the direction counted from 1, while ZetKnoopBelastingen gets richting_ as
  // it is: direction 2 is read as 3 and written as 2.
  const double w = KnoopBelasting(model(), geval_, knoop_, richting_ + 1);
  MaskEdit1->setText(Q(instellingen().UitvoerEmachtFormaat ? FormatFloat(" 0.000E+00;-0.000E+00", w) : StrFixed(w, 10, 3)));
}

KnoopBelastingPopup2D::~KnoopBelastingPopup2D() = default;

// A position kept by an earlier closeEvent under the same key wins; without one the popup is
// placed beside the loads window.
void KnoopBelastingPopup2D::Toon() {
  resize(sizeHint());
  if (!HerstelVensterPositie(this, "Form61")) ZetNaast(this, &invoer_.Venster());
  ToonOpScherm(this);
}

// OKClick, the cancel button and the window's own close button all arrive here, so the position is
// kept and the node mark is removed whichever way the popup is closed. Node numbers start at 1, so
// 0 stands for no node.
void KnoopBelastingPopup2D::closeEvent(QCloseEvent* e) {
  BewaarVensterPositie(this, "Form61");
  invoer_.Venster().MarkeerKnoop(0);
  QWidget::closeEvent(e);
}

// Shared end of the three handlers' catch blocks: the sound plays only when the setting asks for
// it, the message is shown regardless.
void KnoopBelastingPopup2D::Weiger(const std::string& tekst) {
  if (instellingen().GeluidBoodschap) invoer_.shell().Speel(Geluid::Uitroep);
  invoer_.shell().Fout(tekst);
}

bool KnoopBelastingPopup2D::LeesWaarde(double& w) {
  // The caption of Label2 goes along as the name of the field. On false the handlers return at
  // once and leave the popup open.
  return LeesGetalInVeld(*MaskEdit1, Label2->text().toStdString(), w, LeegVeld::GeenGetal, invoer_.shell());
}

bool KnoopBelastingPopup2D::LeesLijst(std::vector<int>& knopen) {
  bool fout = false;
  // laatste is the index of the last number read, not a count. With laatste = 2 the three entries
  // 0 to 2 are copied; the starting value -1 gives an empty list.
  std::int32_t laatste = -1;
  TBereik lijst;
  LeesGeneratieInvoerKnopen(MaskEdit2->text().toStdString(), fout, laatste, lijst, model().AantalKnopen,
                            instellingen(), invoer_.shell());
  if (fout) return false;
  knopen.assign(lijst.begin(), lijst.begin() + (laatste + 1));
  return true;
}

void KnoopBelastingPopup2D::OKClick() {
  try {
    double w = 0;
    // With the delete box ticked the value field is not read at all, so a text in it that is no
    // number cannot block the deletion.
    if (CheckBox1->isChecked()) w = 0;
    else if (!LeesWaarde(w)) return;
    // Has to come before ZetKnoopBelastingen, so that what the open table still holds reaches the
    // model first and the new value is set on top of it.
    if (!invoer_.BeeindigTabellen(kInvoerKnoopBelasting)) return;
    invoer_.Vastleggen(kInvoerKnoopBelasting, geval_, ZetKnoopBelastingen(model(), geval_, knoop_, richting_, w));
    close();
  } catch (const std::exception& e) {
    Weiger(e.what());
  }
}

void KnoopBelastingPopup2D::KopieerClick() {
  try {
    double w = 0;
    if (!LeesWaarde(w)) return;
    // Copying a zero would amount to deleting, which has its own button, so it is refused with a
    // warning before the list is read.
    if (w == 0) {
      if (instellingen().GeluidBoodschap) invoer_.shell().Speel(Geluid::Uitroep);
      invoer_.shell().Waarschuwing(T(4128));
      return;
    }
    std::vector<int> knopen;
    if (!LeesLijst(knopen)) return;
    if (!invoer_.BeeindigTabellen(kInvoerKnoopBelasting)) return;
    // The list goes along in a single call, so the whole copy is recorded as one step. The popup
    // stays open for a next list.
    invoer_.Vastleggen(kInvoerKnoopBelasting, geval_, ZetKnoopBelastingen(model(), geval_, knoop_, richting_, w, knopen));
    invoer_.shell().Informatie(T(4119));
  } catch (const std::exception& e) {
    Weiger(e.what());
  }
}

void KnoopBelastingPopup2D::VerwijderClick() {
  try {
    std::vector<int> knopen;
    if (!LeesLijst(knopen)) return;
    if (!invoer_.BeeindigTabellen(kInvoerKnoopBelasting)) return;
    // Collects the partial steps of all nodes, in list order, so that the removal is recorded once
    // instead of once per node.
    GrafischeStap stap;
    for (int k : knopen) {
      // The popup's own node keeps its load: with "1-12" and node 5, the other 11 nodes are
      // cleared. Its own value is deleted through the check box and OK.
      if (k == knoop_) continue;
      const GrafischeStap een = ZetKnoopBelastingen(model(), geval_, k, richting_, 0.0);
      stap.insert(stap.end(), een.begin(), een.end());
    }
    invoer_.Vastleggen(kInvoerKnoopBelasting, geval_, std::move(stap));
    invoer_.shell().Informatie(T(4121));
  } catch (const std::exception& e) {
    Weiger(e.what());
  }
}
