/*
 * Collects a range of nodes, a radius, a centre and two angles, and has GenereerKnopenCirkel place
 * those nodes on the arc. The constructor turns the general generator window into this form by
 * dropping its bar list and using its first field as the begin node. Genereer passes the fields on
 * as plain text, so reading and refusing them is left to that function.
 */
#include "input2d/ui/cirkelknoopgenerator.h"

#include <QLabel>
#include <QLineEdit>

#include "input2d/knoopgeneratoren.h"
#include "input2d/ui/knopenvenster2d.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

CirkelKnoopGenerator::CirkelKnoopGenerator(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form5", true, 974, 4127, 973) {
  setObjectName("TForm5");
  setWindowTitle(Q(Tekst(1000)));
  setToolTip(Q(Tekst(1000)));
  ZonderLijst(Tekst(974));
  Label6->hide();
  Label7->hide();
  const Model& m = model();
  const std::string eenheid = "[" + LengteEenheidTekst(m.Eenheden) + "]";
  // The starting values describe a full circle through all nodes: with 12 nodes the range is 1 to
  // 12, the radius 1, the centre 0,0 and the angles 0 to 360.
  MaskEdit1->setText("1");
  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({Waardeveld("MaskEdit2", 975, StrInt(m.AantalKnopen, 3)),
              Waardeveld("MaskEdit3", 1002, StrFixed(1.0, 8, 3), eenheid),
              Waardeveld("MaskEdit4", 1001, StrFixed(0.0, 8, 3), ": " + Tekst(1003) + eenheid),
              Waardeveld("MaskEdit5", 1001, StrFixed(0.0, 8, 3), ": " + Tekst(1004) + eenheid),
              Waardeveld("MaskEdit7", 1007, StrFixed(0.0, 7, 3), ": " + Tekst(1005)),
              Waardeveld("MaskEdit6", 1007, StrFixed(360.0, 7, 3), ": " + Tekst(1006))});
  MaskEdit2 = rijen.Vak<QLineEdit>("MaskEdit2");
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  MaskEdit4 = rijen.Vak<QLineEdit>("MaskEdit4");
  MaskEdit5 = rijen.Vak<QLineEdit>("MaskEdit5");
  MaskEdit7 = rijen.Vak<QLineEdit>("MaskEdit7");
  MaskEdit6 = rijen.Vak<QLineEdit>("MaskEdit6");
  rijen.Plaats(Velden(), 0, {"MaskEdit2", "MaskEdit3", "MaskEdit4", "MaskEdit5", "MaskEdit7", "MaskEdit6"});
}

bool CirkelKnoopGenerator::Genereer(const std::vector<int>& /*lijst*/) {
  auto t = [](QLineEdit* e) { return e->text().toStdString(); };
  // The order counts, as the fields are all text: the start angle, MaskEdit7, comes before the end
  // angle, MaskEdit6.
  const CirkelVelden v{t(MaskEdit1), t(MaskEdit2), t(MaskEdit3), t(MaskEdit4), t(MaskEdit5), t(MaskEdit7), t(MaskEdit6)};
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  // After a refusal the window stays open with its input, so the user can correct it; the message
  // and the closing follow a success.
  if (!GenereerInTabel(OpenVenster<KnopenVenster2D>(), [&](Model& m) { return GenereerKnopenCirkel(m, v, taal); },
                       aantal, ModelDeel::Opleggingen))
    return false;
  MeldGegenereerd(1012, aantal);
  close();
  return true;
}
