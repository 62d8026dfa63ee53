#include "input2d/ui/stapknoopgenerator2d.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/eenheden.h"
#include "core/format.h"
#include "core/model.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "input2d/knoopgeneratoren.h"
#include "input2d/ui/knopenvenster2d.h"

StapKnoopGenerator2D::StapKnoopGenerator2D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form4", true, 974, 4127, 973, 1200) {
  setObjectName("TForm4");
  setWindowTitle(Q(Tekst(1128)));
  setToolTip(Q(Tekst(1129)));
  ZonderLijst(Tekst(974));
  Label6->hide();
  Label7->hide();
  const Model& m = model();
  const std::string eenheid = "[" + LengteEenheidTekst(m.Eenheden) + "]";
  MaskEdit1->setText("1");

  auto* richting = new QGroupBox(Q(Tekst(1130)), this);
  richting->setObjectName("Label1");
  auto* r = new QVBoxLayout(richting);
  RadioButton1 = new QRadioButton(Q(Tekst(370)), richting);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton1->setChecked(true);
  RadioButton2 = new QRadioButton(Q(Tekst(371)), richting);
  RadioButton2->setObjectName("RadioButton2");
  r->addWidget(RadioButton1);
  r->addWidget(RadioButton2);

  auto veld = [this](const char* naam, const std::string& tekst) {
    auto* e = new QLineEdit(Q(tekst), this);
    e->setObjectName(naam);
    return e;
  };
  MaskEdit3 = veld("MaskEdit3", StrInt(m.AantalKnopen, 3));
  MaskEdit2 = veld("MaskEdit2", StrFixed(0.0, 8, 3));
  MaskEdit4 = veld("MaskEdit4", StrFixed(0.0, 8, 3));
  Velden()->addWidget(new QLabel(Q(Tekst(975)), this), 0, 0);
  Velden()->addWidget(MaskEdit3, 0, 1);
  Velden()->addWidget(new QLabel(Q(Tekst(1131) + eenheid), this), 1, 0);
  Velden()->addWidget(MaskEdit2, 1, 1);
  Velden()->addWidget(new QLabel(Q(Tekst(1132) + eenheid), this), 2, 0);
  Velden()->addWidget(MaskEdit4, 2, 1);
  Velden()->addWidget(richting, 3, 0, 1, 2);
}

bool StapKnoopGenerator2D::Genereer(const std::vector<int>& /*lijst*/) {
  const StapVelden v{MaskEdit1->text().toStdString(), MaskEdit3->text().toStdString(),
                     MaskEdit2->text().toStdString(), MaskEdit4->text().toStdString(),
                     RadioButton2->isChecked() ? 1 : 0};
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  if (!GenereerInTabel(OpenVenster<KnopenVenster2D>(), [&](Model& m) { return GenereerKnopenStap2D(m, v, taal); },
                       aantal, ModelDeel::Opleggingen))
    return false;
  MeldGegenereerd(v.Richting == 1 ? 1127 : 1126, aantal);
  close();
  return true;
}
