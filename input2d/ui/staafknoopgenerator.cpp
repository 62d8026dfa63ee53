#include "input2d/ui/staafknoopgenerator.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/format.h"
#include "core/model.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "input2d/knoopgeneratoren.h"
#include "input2d/ui/stavenvenster.h"

StaafKnoopGenerator::StaafKnoopGenerator(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form6", false, 1165, 1023, 2602, 1230) {
  setObjectName("TForm6");
  setWindowTitle(Q(Tekst(1213)));
  setToolTip(Q(Tekst(1213)));
  ZonderLijst(Tekst(1165));
  Label6->hide();
  Label7->hide();
  MaskEdit1->setText("1");
  auto* keuze = new QGroupBox(Q(Tekst(1214)), this);
  keuze->setObjectName("GroupBox1");
  auto* k = new QVBoxLayout(keuze);
  RadioButton1 = new QRadioButton(Q(Tekst(1215)), keuze);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton1->setChecked(true);
  RadioButton2 = new QRadioButton(Q(Tekst(1216)), keuze);
  RadioButton2->setObjectName("RadioButton2");
  k->addWidget(RadioButton1);
  k->addWidget(RadioButton2);
  struct Veld { QLineEdit** e; const char* naam; int label; std::string tekst; };
  const Veld velden[] = {
      {&MaskEdit2, "MaskEdit2", 1166, StrInt(model().AantalStaven, 3)},
      {&MaskEdit3, "MaskEdit3", 1217, "1"},
      {&MaskEdit4, "MaskEdit4", 1218, "1"},
  };
  int rij = 0;
  for (const Veld& v : velden) {
    *v.e = new QLineEdit(Q(v.tekst), this);
    (*v.e)->setObjectName(v.naam);
    Velden()->addWidget(new QLabel(Q(Tekst(v.label)), this), rij, 0);
    Velden()->addWidget(*v.e, rij++, 1);
  }
  Velden()->addWidget(keuze, rij, 0, 1, 2);
}

bool StaafKnoopGenerator::Genereer(const std::vector<int>& /*lijst*/) {
  auto t = [](QLineEdit* e) { return e->text().toStdString(); };
  const StaafKnoopVelden v{t(MaskEdit1), t(MaskEdit2), t(MaskEdit3), t(MaskEdit4), RadioButton2->isChecked()};
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  // An open bar-property window ends with its OK first and opens again on the generated
  // model, so that its Cancel takes back neither the generation nor the bars the table added.
  if (!GenereerInTabel(OpenVenster<StavenVenster>(), [&](Model& m) { return GenereerStaafKnopen(m, v, taal); }, aantal,
                       ModelDeel::Eigenschappen, EigenschappenEindigen))
    return false;
  MeldGegenereerd(v.KnoopJ ? 1212 : 1211, aantal);
  return true;
}
