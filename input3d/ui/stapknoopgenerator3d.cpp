#include "input3d/ui/stapknoopgenerator3d.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/eenheden.h"
#include "core/format.h"
#include "core/model.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "input3d/knoopgeneratoren3d.h"
#include "input3d/ui/knopenvenster3d.h"

StapKnoopGenerator3D::StapKnoopGenerator3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form102", true, 974, 4127, 973, 3240) {
  setObjectName("TForm102");
  setWindowTitle(Q(Tekst(1128)));
  setToolTip(Q(Tekst(1129)));
  ZonderLijst(Tekst(974));
  Label6->hide();
  Label7->hide();
  const Model& m = model();
  const std::string eenheid = "[" + LengteEenheidTekst(m.Eenheden) + "]";
  MaskEdit1->setText("1");
  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({Keuzerij("Label1", 1130, {370, 371, 372}, "RadioButton"),
              Waardeveld("MaskEdit3", 975, StrInt(m.AantalKnopen, 3)),
              Waardeveld("MaskEdit2", 1131, StrFixed(0.0, 8, 3), eenheid),
              Waardeveld("MaskEdit4", 1132, StrFixed(0.0, 8, 3), eenheid)});
  Richting = rijen.Keuze("Label1", 0)->group();
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  MaskEdit2 = rijen.Vak<QLineEdit>("MaskEdit2");
  MaskEdit4 = rijen.Vak<QLineEdit>("MaskEdit4");
  rijen.Plaats(Velden(), 0, {"MaskEdit3", "MaskEdit2", "MaskEdit4", "Label1"});
}

bool StapKnoopGenerator3D::Genereer(const std::vector<int>& /*lijst*/) {
  const StapVelden v{MaskEdit1->text().toStdString(), MaskEdit3->text().toStdString(),
                     MaskEdit2->text().toStdString(), MaskEdit4->text().toStdString(), Richting->checkedId()};
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  if (!GenereerInTabel(OpenVenster<KnopenVenster3D>(), [&](Model& m) { return GenereerKnopenStap3D(m, v, taal); },
                       aantal, ModelDeel::Opleggingen))
    return false;
  static const int teksten[3] = {1126, 1127, 3168};
  MeldGegenereerd(teksten[v.Richting < 0 || v.Richting > 2 ? 0 : v.Richting], aantal);
  close();
  return true;
}
