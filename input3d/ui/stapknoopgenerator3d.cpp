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
  auto* groep = new QGroupBox(Q(Tekst(1130)), this);
  groep->setObjectName("Label1");
  Richting = KeuzeKnoppen(groep, {370, 371, 372}, "RadioButton");
  Richting->button(0)->setChecked(true);
  struct Veld { QLineEdit** e; const char* naam; std::string label, tekst; };
  const Veld velden[] = {
      {&MaskEdit3, "MaskEdit3", Tekst(975), StrInt(m.AantalKnopen, 3)},
      {&MaskEdit2, "MaskEdit2", Tekst(1131) + eenheid, StrFixed(0.0, 8, 3)},
      {&MaskEdit4, "MaskEdit4", Tekst(1132) + eenheid, StrFixed(0.0, 8, 3)},
  };
  int rij = 0;
  for (const Veld& v : velden) {
    *v.e = new QLineEdit(Q(v.tekst), this);
    (*v.e)->setObjectName(v.naam);
    Velden()->addWidget(new QLabel(Q(v.label), this), rij, 0);
    Velden()->addWidget(*v.e, rij++, 1);
  }
  Velden()->addWidget(groep, rij, 0, 1, 2);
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
