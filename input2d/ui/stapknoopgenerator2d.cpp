/*
 * Gives a range of nodes evenly stepped X or Y coordinates. The constructor sets up the rows with
 * the range preset to all nodes; Genereer passes the texts on unparsed, and GenereerInTabel runs
 * the write around the node table when that is open. After a success the count is reported and the
 * window closes.
 */
#include "input2d/ui/stapknoopgenerator2d.h"

#include <QLineEdit>
#include <QRadioButton>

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

  // The rows are made here and fetched by name below, so both lists of names must agree. Plaats
  // then puts the direction choice last, though it is made first.
  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({Keuzerij("Label1", 1130, {370, 371}, "RadioButton"),
              Waardeveld("MaskEdit3", 975, StrInt(m.AantalKnopen, 3)),
              Waardeveld("MaskEdit2", 1131, StrFixed(0.0, 8, 3), eenheid),
              Waardeveld("MaskEdit4", 1132, StrFixed(0.0, 8, 3), eenheid)});
  RadioButton1 = qobject_cast<QRadioButton*>(rijen.Keuze("Label1", 0));
  RadioButton2 = qobject_cast<QRadioButton*>(rijen.Keuze("Label1", 1));
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  MaskEdit2 = rijen.Vak<QLineEdit>("MaskEdit2");
  MaskEdit4 = rijen.Vak<QLineEdit>("MaskEdit4");
  rijen.Plaats(Velden(), 0, {"MaskEdit3", "MaskEdit2", "MaskEdit4", "Label1"});
}

bool StapKnoopGenerator2D::Genereer(const std::vector<int>& /*lijst*/) {
  // Filled by position, not by widget number: MaskEdit3 (end node) comes before MaskEdit2 (start
  // coordinate). The last value is 0 for X and 1 for Y.
  const StapVelden v{MaskEdit1->text().toStdString(), MaskEdit3->text().toStdString(),
                     MaskEdit2->text().toStdString(), MaskEdit4->text().toStdString(),
                     RadioButton2->isChecked() ? 1 : 0};
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  if (!GenereerInTabel(OpenVenster<KnopenVenster2D>(), [&](Model& m) { return GenereerKnopenStap2D(m, v, taal); },
                       aantal, ModelDeel::Opleggingen))
    return false;
  MeldGegenereerd(v.Richting == 1 ? 1127 : 1126, aantal);
  // Not reached after a refusal, so the window then stays open with its input.
  close();
  return true;
}
