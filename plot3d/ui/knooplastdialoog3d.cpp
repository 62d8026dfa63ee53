/*
 * Edits one load component at one node and can copy or clear that component over a list of nodes.
 * The constructor fills the field from the model and keeps the shown text with its exact value in
 * getoond_, against which LeesWaarde later compares the field. The three button handlers gather
 * their input first and then write through Schrijf, with TForm100 as the table to end. The window
 * is not modal, so the model, the case and the chosen component can change between opening and
 * pressing a button.
 */
#include "plot3d/ui/knooplastdialoog3d.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "plot3d/grafischelasten3d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

KnoopLastDialoog3D* KnoopLastDialoog3D::Open(Document& document, GeometrieVenster3D* plot, Shell& shell, int knoop,
                                             int k) {
  // Closing first makes the old dialog store its position, which the new one restores in Toon.
  if (auto* open = OpenVenster<KnoopLastDialoog3D>()) open->close();
  auto* d = new KnoopLastDialoog3D(document, plot, shell, knoop, k);
  d->Toon();
  return d;
}

KnoopLastDialoog3D::KnoopLastDialoog3D(Document& document, GeometrieVenster3D* plot, Shell& shell, int knoop, int k)
    : KlikDialoog3D(document, plot, shell, "TKv2_3DGRafischPuntlasten"), knoop_(knoop), k_(k) {
  MeldOpen(this);
  const Model& m = model();
  setWindowTitle(Q(T(3225)));
  auto* v = new QVBoxLayout(this);
  // 1. Node, base case, kind and value.
  auto* kop = new QHBoxLayout();
  Label4 = new QLabel(Q(T(3226)), this);
  Label4->setObjectName("Label4");
  Label5 = GekleurdLabel3D(QString::number(knoop), "aqua", this, "Label5");
  Label6 = new QLabel(Q(T(472)), this);
  Label6->setObjectName("Label6");
  // Base cases count from 0 in the model and from 1 on the screen: index 2 is shown as 3.
  Label13 = GekleurdLabel3D(Q(" " + std::to_string(Geval() + 1)), "red", this, "Label13");
  kop->addWidget(Label4);
  kop->addWidget(Label5);
  kop->addSpacing(20);
  kop->addWidget(Label6);
  kop->addWidget(Label13);
  kop->addStretch(1);
  v->addLayout(kop);
  auto* waarde = new QHBoxLayout();
  // The texts for the components follow each other: k = 4 takes text 3456. Clamping keeps the
  // number within 3452..3457 for a k out of range.
  Label1 = new QLabel(Q(T(3452 + std::clamp(k, 0, 5))), this);
  Label1->setObjectName("Label1");
  // Stays 0 when the case or the component's place lies outside the stored table; both are tested
  // before they are used as an index.
  double w = 0;
  const int c = Geval();
  const int p = KnoopLastPlaats3D(knoop, k);
  if (c >= 0 && static_cast<std::size_t>(c) < m.KnoopBelastingen.size() && p >= 0 &&
      static_cast<std::size_t>(p) < m.KnoopBelastingen[static_cast<std::size_t>(c)].size())
    w = m.KnoopBelastingen[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)];
  getoond_.waarde = w;
  Edit1 = new QLineEdit(Q(instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, w) : StrFixed(w, 10, 3)).trimmed(), this);
  Edit1->setObjectName("Edit1");
  // Read back from the field because trimming may have changed the formatted text. Comparing with
  // the untrimmed text would make an unedited field count as edited and lose the digits that were
  // not shown.
  getoond_.tekst = Edit1->text().toStdString();
  waarde->addWidget(Label1);
  waarde->addWidget(Edit1);
  v->addLayout(waarde);
  LabelEffect1 = new QLabel(Q(T(1603)), this);
  LabelEffect1->setObjectName("LabelEffect1");
  LabelEffect1->setStyleSheet("color: red; font-weight: bold;");
  v->addWidget(LabelEffect1);
  // 2. Copy and removal over a node list.
  auto* lijn = new QFrame(this);
  lijn->setFrameShape(QFrame::HLine);
  v->addWidget(lijn);
  Label7 = new QLabel(Q(T(4124)), this);
  Label7->setObjectName("Label7");
  Label7->setStyleSheet("font-weight: bold;");
  v->addWidget(Label7);
  auto* g = new QGridLayout();
  Label8 = new QLabel(Q(T(1991)), this);
  Label8->setObjectName("Label8");
  Label10 = new QLabel(QString::number(knoop), this);
  Label10->setObjectName("Label10");
  Label10->setStyleSheet("color: red;");
  Label9 = new QLabel(Q(T(4112)), this);
  Label9->setObjectName("Label9");
  Label3 = new QLabel(Q(T(1303)), this);
  Label3->setObjectName("Label3");
  // The list starts as all nodes, so 12 nodes give 1-12.
  MaskEdit1 = new QLineEdit(Q("1-" + std::to_string(m.AantalKnopen)), this);
  MaskEdit1->setObjectName("MaskEdit1");
  g->addWidget(Label8, 0, 0);
  g->addWidget(Label10, 0, 1);
  g->addWidget(Label9, 0, 2);
  g->addWidget(Label3, 0, 3);
  g->addWidget(MaskEdit1, 0, 4);
  v->addLayout(g);
  Label12 = GekleurdLabel3D(Q(T(4127)), "aqua", this, "Label12");
  v->addWidget(Label12);
  auto* kk = new QHBoxLayout();
  BitBtn4 = new QPushButton(Q(T(4125)), this);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setAutoDefault(false);
  BitBtn5 = new QPushButton(Q(T(4126)), this);
  BitBtn5->setObjectName("BitBtn5");
  BitBtn5->setAutoDefault(false);
  kk->addWidget(BitBtn4);
  kk->addWidget(BitBtn5);
  kk->addStretch(1);
  v->addLayout(kk);
  // textEdited comes from the user's editing and not from setText, so the correction below does
  // not call this handler again. The text is replaced just when FilterBereik changed it, as
  // setText would otherwise move the cursor to the end at each key.
  connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterBereik(s);
    if (Q(s) != t) MaskEdit1->setText(Q(s));
  });
  // 3. OK, Cancel, Help.
  MaakKnoppen();
  auto* k3 = new QHBoxLayout();
  k3->addStretch(1);
  k3->addWidget(BitBtn1);
  k3->addWidget(BitBtn2);
  k3->addWidget(BitBtn3);
  v->addLayout(k3);
  // MaakKnoppen has to come before this: until then BitBtn1 is null.
  connect(BitBtn1, &QPushButton::clicked, this, &KnoopLastDialoog3D::OKClick);
  connect(BitBtn4, &QPushButton::clicked, this, &KnoopLastDialoog3D::KopieerClick);
  connect(BitBtn5, &QPushButton::clicked, this, &KnoopLastDialoog3D::VerwijderClick);
}

// Pairs with MeldOpen in the constructor, so that no pointer to a deleted dialog stays registered.
KnoopLastDialoog3D::~KnoopLastDialoog3D() { MeldGesloten(this); }

// The kind now chosen in the plot window goes before the one given at opening: opened with 2 and
// the plot window at 4, this gives 4. A negative kind, or no plot window, falls back to k_.
int KnoopLastDialoog3D::Component() const {
  const int k = plot_ ? plot_->KnoopLastSoort() : -1;
  return k >= 0 ? k : k_;
}

bool KnoopLastDialoog3D::LeesWaarde(double& w) {
  return LeesVeld3D(*Edit1, getoond_, Label1->text().toStdString(), w, shell_);
}

void KnoopLastDialoog3D::GevalGewijzigd() { Label13->setText(Q(" " + std::to_string(Geval() + 1))); }

void KnoopLastDialoog3D::OKClick() {
  // Nodes may have been removed since the dialog opened. With 10 nodes left, node 11 is refused
  // here, before the field is read or a table ended.
  if (knoop_ > model().AantalKnopen) {
    shell_.Fout(T(9560) + std::to_string(knoop_));
    return;
  }
  double w = 0;
  if (!LeesWaarde(w)) return;
  const int c = Geval(), k = Component();
  // The plot window's input object goes along for its undo step; without that window a null
  // pointer is passed.
  GeometrieInvoer3D* invoer = plot_ ? &plot_->Invoer() : nullptr;
  // The model is asked for inside the function, so the write works on it as it stands after
  // TForm100 was ended. A refusing table leaves the dialog open with the typed text.
  if (Schrijf({"TForm100"}, [&] { ZetKnoopLast3D(model(), c, knoop_, k, w, invoer); })) close();
}

void KnoopLastDialoog3D::KopieerClick() {
  if (knoop_ > model().AantalKnopen) {
    shell_.Fout(T(9560) + std::to_string(knoop_));
    return;
  }
  // The value comes from the field and not from the model: a typed 5 that was not stored yet is
  // what goes to the listed nodes.
  double w = 0;
  if (!LeesWaarde(w)) return;
  const int c = Geval(), k = Component();
  const std::string lijst = MaskEdit1->text().toStdString();
  Schrijf({"TForm100"}, [&] { KopieerKnoopLast3D(model(), c, knoop_, k, w, lijst, shell_, instellingen()); });
}

// Needs no value, so text in Edit1 that is no number does not stop the removal.
void KnoopLastDialoog3D::VerwijderClick() {
  const int c = Geval(), k = Component();
  const std::string lijst = MaskEdit1->text().toStdString();
  Schrijf({"TForm100"}, [&] { VerwijderKnoopLast3D(model(), c, knoop_, k, lijst, shell_, instellingen()); });
}
