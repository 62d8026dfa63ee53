/*
 * Asks for one bedding constant and gives it to a list of bars in the model behind the table
 * window that opened it. ControleerWaarden first tries the text of the constant out; Genereer then
 * makes the real change with the same GenereerBedding call, run through GenereerInTabel. A refusal
 * there ends in false, a success in a message with the count.
 */
#include "input2d/ui/beddinggenerator2d.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/algemeen.h"
#include "core/eenheden.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/shell.h"
#include "core/tabelcellen.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/qtekst.h"
#include "input2d/beddingtabel.h"
#include "input2d/ui/beddingvenster2d.h"

namespace {

// "kN/m2": a force per length squared.
std::string BeddingEenheidGen2D(const Model& m) {
  return KrachtEenheidTekst(m.Eenheden) + "/" + LengteEenheidTekst(m.Eenheden) + "2";
}

}  // namespace

BeddingGenerator2D::BeddingGenerator2D(InvoerDocument& document, Shell& shell, BeddingVenster2D* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form40", false, 1632, 1023, 433, 1140), eigenaar_(eigenaar) {
  setObjectName("TForm40");
  setWindowTitle(Q(Tekst(942)));
  setToolTip(Q(Tekst(942)));
  // The field starts at zero in the notation set for the output: the E format, or a fixed one with
  // three decimals.
  const std::string nul =
      instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, 0.0) : FloatToStrF(0.0, FloatFormat::Fixed, 10, 3);
  VeldRijen rijen(this, instellingen().TaalOffset);
  // The name is the key between the steps: Vak, Bijschrift and Plaats look the field up by it, so
  // it must be the same in all of them.
  rijen.Maak(Waardeveld("MaskEdit4", 0, nul, Bijgesneden(Tekst(946)) + " [" + BeddingEenheidGen2D(model()) + "]",
                        "Label4"));
  MaskEdit4 = rijen.Vak<QLineEdit>("MaskEdit4");
  Label4 = qobject_cast<QLabel*>(rijen.Bijschrift("MaskEdit4"));
  rijen.Plaats(Velden(), 0, {"MaskEdit4"});
  Filter(MaskEdit4, TekensGetalMetSpatie);
  ZetVolleLijst();
}

// What the call writes lands in a model that is thrown away, so the document stays unchanged.
std::string BeddingGenerator2D::ControleerWaarden() {
  Model proef;  // the value's refusal alone, before the list is read
  return GenereerBedding(proef, {}, MaskEdit4->text().toStdString(), instellingen().TaalOffset);
}

bool BeddingGenerator2D::Genereer(const std::vector<int>& lijst) {
  // The table ends with its OK first and opens again on the generation.
  const std::string waarde = MaskEdit4->text().toStdString();
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  // The size of the list goes along as the count: a list of 3 bars is reported as 3.
  if (!GenereerInTabel(eigenaar_, [&](Model& m) {
        return GeneratieUitkomstVan(GenereerBedding(m, lijst, waarde, taal), static_cast<int>(lijst.size()));
      }, aantal))
    return false;
  MeldGegenereerd(954, aantal);
  return true;
}
