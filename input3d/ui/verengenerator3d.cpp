#include "input3d/ui/verengenerator3d.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/eenheden.h"
#include "core/model.h"
#include "core/tabelcellen.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "input3d/knoopgeneratoren3d.h"
#include "tables/ui/verendeknopenvenster.h"

namespace {
const int kVeerTeksten3D[6] = {970, 971, 3886, 3887, 3888, 3889};
}  // namespace

VerenGenerator3D::VerenGenerator3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form119", true, 4140, 4127, 973, 4010) {
  setObjectName("TForm119");
  setWindowTitle(Q(Tekst(968)));
  setToolTip(Q(Tekst(968)));
  auto* groep = new QGroupBox(Q(Tekst(969)), this);
  groep->setObjectName("RadioGroup1");
  groep->setToolTip(Q(Tekst(969)));
  RadioGroup1 = KeuzeKnoppen(groep, std::vector<int>(std::begin(kVeerTeksten3D), std::end(kVeerTeksten3D)), "RadioButton");
  RadioGroup1->button(0)->setChecked(true);
  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  MaskEdit3 = new QLineEdit(this);
  MaskEdit3->setObjectName("MaskEdit3");
  connect(MaskEdit3, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString s = Q(GefilterdeCel(t.toStdString(), TekensGetalMetSpatie));
    if (s != t) MaskEdit3->setText(s);
  });
  Velden()->addWidget(groep, 0, 0, 1, 2);
  Velden()->addWidget(Label3, 1, 0);
  Velden()->addWidget(MaskEdit3, 1, 1);
  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int) { KeuzeGewijzigd(); });
  ZetVolleLijst();
  KeuzeGewijzigd();
}

void VerenGenerator3D::KeuzeGewijzigd() {
  const Model& m = model();
  const std::string F = KrachtEenheidTekst(m.Eenheden), L = LengteEenheidTekst(m.Eenheden);
  const int k = std::max(RadioGroup1->checkedId(), 0);
  const std::string eenheid = k < 3 ? "[" + F + "/" + L + "]" : "[" + F + "." + L + "/rad]";
  Label3->setText(Q(Tekst(kVeerTeksten3D[k]) + " " + eenheid));
}

std::string VerenGenerator3D::ControleerWaarden() {
  return ControleerVeer3DWaarde(MaskEdit3->text().toStdString(), Label3->text().toStdString(),
                                instellingen().TaalOffset);
}

bool VerenGenerator3D::Genereer(const std::vector<int>& lijst) {
  const std::string waarde = MaskEdit3->text().toStdString(), label = Label3->text().toStdString();
  const int keuze = std::max(RadioGroup1->checkedId(), 0);
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  if (!GenereerInTabel(OpenVenster<VerendeKnopenVenster>(),
                       [&](Model& m) { return GenereerVeren3D(m, lijst, keuze, waarde, label, taal); }, aantal))
    return false;
  MeldGegenereerd(983, aantal);
  return true;
}
