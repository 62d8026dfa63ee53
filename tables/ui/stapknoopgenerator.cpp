/*
 * Asks for a run of nodes, a start coordinate, a step and a direction, and has the dimension's own
 * routine write the coordinates into the model. The constructor builds the fields from the
 * StapKnoopSoort it is given and keeps only a reference to it, so that description must outlive
 * the window. Genereer passes the field texts on unread; the routine judges them.
 */
#include "tables/ui/stapknoopgenerator.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/tabelvenster.h"

StapKnoopGenerator::StapKnoopGenerator(InvoerDocument& document, Shell& shell, QWidget* eigenaar,
                                       const StapKnoopSoort& soort)
    : GeneratorVenster(document, shell, eigenaar, soort.vormNaam, true, 974, 4127, 973), soort_(soort) {
  setObjectName(soort.naam);
  setWindowTitle(Q(Tekst(1128)));
  setToolTip(Q(Tekst(1129)));
  ZonderLijst(Tekst(974));
  Label6->hide();
  Label7->hide();
  const Model& m = model();
  const std::string eenheid = "[" + LengteEenheidTekst(m.Eenheden) + "]";
  MaskEdit1->setText("1");

  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({Keuzerij("Label1", 1130, soort.richtingen, "RadioButton"),
              Waardeveld("MaskEdit3", 975, StrInt(m.AantalKnopen, 3)),
              Waardeveld("MaskEdit2", 1131, StrFixed(0.0, 8, 3), eenheid),
              Waardeveld("MaskEdit4", 1132, StrFixed(0.0, 8, 3), eenheid)});
  Richting = rijen.Keuze("Label1", 0)->group();
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  MaskEdit2 = rijen.Vak<QLineEdit>("MaskEdit2");
  MaskEdit4 = rijen.Vak<QLineEdit>("MaskEdit4");
  rijen.Plaats(Velden(), 0, {"MaskEdit3", "MaskEdit2", "MaskEdit4", "Label1"});
}

bool StapKnoopGenerator::Genereer(const std::vector<int>& /*lijst*/) {
  // The group gives -1 when no button is checked, which becomes 0, the first direction. The same
  // number picks the confirmation below, so meldingen needs an entry for each direction.
  const int richting = std::max(Richting->checkedId(), 0);
  const StapVelden v{MaskEdit1->text().toStdString(), MaskEdit3->text().toStdString(),
                     MaskEdit2->text().toStdString(), MaskEdit4->text().toStdString(), richting};
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  // On a failure the window stays open with its fields as typed; only a success confirms the count
  // and closes it.
  if (!GenereerInTabel(soort_.knopenTabel(), [&](Model& m) { return soort_.genereer(m, v, taal); }, aantal,
                       ModelDeel::Opleggingen))
    return false;
  MeldGegenereerd(soort_.meldingen[static_cast<std::size_t>(richting)], aantal);
  close();
  return true;
}
