#include "input2d/ui/staafknoopgenerator.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "input2d/knoopgeneratoren.h"
#include "input2d/ui/stavenvenster.h"
#include "model/model.h"
#include "numbers/format.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

StaafKnoopGenerator::StaafKnoopGenerator(InvoerDocument& document, const VensterDiensten& diensten, Shell& shell,
                                         QWidget* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form6", false, 1165, 1023, 2602), diensten_(diensten) {
  setObjectName("TForm6");
  setWindowTitle(Q(Tekst(1213)));
  setToolTip(Q(Tekst(1213)));
  ZonderLijst(Tekst(1165));
  Label6->hide();
  Label7->hide();
  MaskEdit1->setText("1");
  // Maak creates the rows, Keuze and Vak fetch their widgets by the names given there, and Plaats
  // sets the order on screen. A name changed in one place must change in all three.
  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({Keuzerij("GroupBox1", 1214, {1215, 1216}, "RadioButton"),
              Waardeveld("MaskEdit2", 1166, StrInt(model().AantalStaven, 3)), Waardeveld("MaskEdit3", 1217, "1"),
              Waardeveld("MaskEdit4", 1218, "1")});
  RadioButton1 = qobject_cast<QRadioButton*>(rijen.Keuze("GroupBox1", 0));
  RadioButton2 = qobject_cast<QRadioButton*>(rijen.Keuze("GroupBox1", 1));
  MaskEdit2 = rijen.Vak<QLineEdit>("MaskEdit2");
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  MaskEdit4 = rijen.Vak<QLineEdit>("MaskEdit4");
  rijen.Plaats(Velden(), 0, {"MaskEdit2", "MaskEdit3", "MaskEdit4", "GroupBox1"});
}

bool StaafKnoopGenerator::Genereer(const std::vector<int>& /*lijst*/) {
  auto t = [](QLineEdit* e) { return e->text().toStdString(); };
  // Filled by position: begin bar, end bar, start node, step, then true for node J and false for
  // node I.
  const StaafKnoopVelden v{t(MaskEdit1), t(MaskEdit2), t(MaskEdit3), t(MaskEdit4), RadioButton2->isChecked()};
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  // An open bar-property window ends with its OK first and opens again on the generated
  // model, so that its Cancel takes back neither the generation nor the bars the table added.
  if (!GenereerInTabel(OpenVenster<StavenVenster>(), [&](Model& m) { return GenereerStaafKnopen(m, v, taal); }, aantal,
                       ModelDeel::Eigenschappen, diensten_.EigenschappenOmheen))
    return false;
  MeldGegenereerd(v.KnoopJ ? 1212 : 1211, aantal);
  return true;
}
