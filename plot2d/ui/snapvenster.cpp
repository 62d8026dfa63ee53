/*
 * Edits the snap size of the model in a small dialog. The constructor shows the present value as
 * text and remembers that text; OK compares the field with it, reads a changed text as a number,
 * has the value checked and only then stores it. A refusal leaves both the model and the dialog as
 * they were, so the user can correct the entry.
 */
#include "plot2d/ui/snapvenster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <limits>

#include "calculation/ui/document.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "plot2d/geometriebediening.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/vensterhulp.h"


namespace {
std::string TSn(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }
}  // namespace

SnapVenster* SnapVenster::Open(Document& document, QWidget* eigenaar, Shell& shell) {
  if (auto* open = OpenVenster<SnapVenster>()) open->close();
  auto* d = new SnapVenster(document, eigenaar, shell);
  d->resize(d->sizeHint());
  d->show();
  return d;
}

Model& SnapVenster::model() const { return document_.model(); }

SnapVenster::SnapVenster(Document& document, QWidget* eigenaar, Shell& shell) : QDialog(eigenaar), document_(document), shell_(shell) {
  setObjectName("TForm58");
  setAttribute(Qt::WA_DeleteOnClose);
  MeldOpen(this);
  setWindowTitle(Q(TSn(2525)));
  setToolTip(Q(TSn(2525)));
  const Model& m = model();
  auto* Header1 = new QLabel(Q(TSn(2526)), this);
  Header1->setObjectName("Header1");
  std::string eenheid = LengteEenheid(m.Eenheden);
  // Drops the first character of the unit text. The test for empty is needed because substr(1) on
  // an empty string throws.
  if (!eenheid.empty()) eenheid = eenheid.substr(1);
  auto* Label1 = new QLabel(Q(TSn(2525) + eenheid), this);
  Label1->setObjectName("Label1");
  // Kept to recognise an untouched field later, since the shown text can hold fewer digits than
  // the model.
  getoond_ = instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, m.SnapGrootte)
                                                 : StrFixed(m.SnapGrootte, 10, 3);
  MaskEdit1 = new QLineEdit(Q(getoond_), this);
  MaskEdit1->setObjectName("MaskEdit1");
  BitBtn1 = new QPushButton("OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Q(TSn(383)), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn3 = new QPushButton(Q(TSn(363)), this);
  BitBtn3->setObjectName("BitBtn3");
  VerbindHelpKnop(BitBtn3);
  auto* rij = new QHBoxLayout;
  rij->addWidget(Label1);
  rij->addWidget(MaskEdit1);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(k);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Header1);
  lay->addLayout(rij);
  lay->addLayout(knoppen);
  connect(BitBtn1, &QPushButton::clicked, this, &SnapVenster::OKClick);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
}

SnapVenster::~SnapVenster() {
  MeldGesloten(this);
}

void SnapVenster::OKClick() {
  Model& m = model();
  const std::string tekst = MaskEdit1->text().toStdString();
  double snap = m.SnapGrootte;
  // An untouched field keeps the exact stored value: 0.12345 shown as 0.123 stays 0.12345 after
  // OK. Text that cannot be read becomes NaN, so it passes through the same check as a number out
  // of range.
  if (tekst != getoond_ && !LeesGetalCel(tekst, snap)) snap = std::numeric_limits<double>::quiet_NaN();
  std::array<std::string, 7> labels;
  labels.fill(TSn(2525));
  // The raster check is borrowed for the snap size alone. The other six numbers are fixed, and all
  // seven labels hold the same text, so a message names the snap size whichever label it uses.
  const std::string fout = ControleerRaster({0, 1, 0, 1, 1, 1}, snap, labels, instellingen().TaalOffset);
  if (!fout.empty()) {
    shell_.Fout(fout);
    return;
  }
  m.SnapGrootte = snap;
  close();
}
