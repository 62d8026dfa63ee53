#include "input3d/ui/verengenerator3d.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "input3d/knoopgeneratoren3d.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/tabelcellen.h"
#include "tables/ui/verendeknopenvenster.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

namespace {
const int kVeerTeksten3D[6] = {970, 971, 3886, 3887, 3888, 3889};
}  // namespace

VerenGenerator3D::VerenGenerator3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form119", true, 4140, 4127, 973) {
  setObjectName("TForm119");
  setWindowTitle(Q(Tekst(968)));
  setToolTip(Q(Tekst(968)));
  VeldRij keuze = Keuzerij("RadioGroup1", 969, std::vector<int>(std::begin(kVeerTeksten3D), std::end(kVeerTeksten3D)),
                           "RadioButton");
  keuze.hint = 969;
  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({keuze, Waardeveld("MaskEdit3", 0, {}, {}, "Label3")});
  RadioGroup1 = rijen.Keuze("RadioGroup1", 0)->group();
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  Label3 = qobject_cast<QLabel*>(rijen.Bijschrift("MaskEdit3"));
  Filter(MaskEdit3, TekensGetalMetSpatie);
  rijen.Plaats(Velden(), 0, {"RadioGroup1", "MaskEdit3"});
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
