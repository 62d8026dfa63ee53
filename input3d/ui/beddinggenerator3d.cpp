/*
 * Appends bedding rows for a list of bars, with one constant about y and one about z for the whole
 * list. The same function, GenereerBedding3D, serves twice: ControleerWaarden runs it on a scratch
 * model to test the two texts, and Genereer runs it on the real model inside GenereerInTabel, with
 * the owning table as go-between.
 */
#include "input3d/ui/beddinggenerator3d.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/eenheden.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/tabelcellen.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "input3d/beddingtabel3d.h"
#include "input3d/ui/beddingvenster3d.h"

namespace {

// The unit of a bedding constant: force per length squared.
std::string BeddingEenheidGen3D(const Model& m) {
  // With kN and m as units this gives kN/m2.
  return KrachtEenheidTekst(m.Eenheden) + "/" + LengteEenheidTekst(m.Eenheden) + "2";
}

}  // namespace

BeddingGenerator3D::BeddingGenerator3D(InvoerDocument& document, Shell& shell, BeddingVenster3D* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form121", false, 1632, 1023, 433, 3920), eigenaar_(eigenaar) {
  setWindowTitle(Q(Tekst(942)));
  ZetVolleLijst();
  setObjectName("TForm121");  // generation of bedded bars in 3D
  MaskEdit1->setObjectName("MaskEdit2");
  std::string eenheid = "[";
  eenheid += BeddingEenheidGen3D(model());
  eenheid += "]";
  // The starting zero follows the output setting, with an exponent or with three decimals.
  const std::string nul = instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, 0.0) : StrFixed(0.0, 10, 3);
  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({Waardeveld("MaskEdit4", 3154, nul, eenheid, "Label4"), Waardeveld("MaskEdit5", 3155, nul, eenheid, "Label5")});
  MaskEdit4 = rijen.Vak<QLineEdit>("MaskEdit4");
  MaskEdit5 = rijen.Vak<QLineEdit>("MaskEdit5");
  Label4 = qobject_cast<QLabel*>(rijen.Bijschrift("MaskEdit4"));
  Label5 = qobject_cast<QLabel*>(rijen.Bijschrift("MaskEdit5"));
  rijen.Plaats(Velden(), 0, {"MaskEdit4", "MaskEdit5"});
  for (QLineEdit* e : {MaskEdit4, MaskEdit5}) Filter(e, TekensGetalMetSpatie);
}

std::string BeddingGenerator3D::ControleerWaarden() {
  Model kopie;  // the values alone are checked here
  // With an empty bar list only the two texts are left to judge. Using the generating function
  // itself keeps this test in step with the generation; its error text is the result, empty when
  // both constants can be taken.
  return GenereerBedding3D(kopie, {}, MaskEdit4->text().toStdString(), MaskEdit5->text().toStdString(),
                           instellingen().TaalOffset);
}

bool BeddingGenerator3D::Genereer(const std::vector<int>& lijst) {
  // The table ends with its OK first and opens again on the generation; a constant that
  // cannot be taken is refused with its message.
  const std::string y = MaskEdit4->text().toStdString(), z = MaskEdit5->text().toStdString();
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  if (!GenereerInTabel(eigenaar_, [&](Model& m) {
        const int voor = m.AantalBeddingStaven;
        const std::string fout = GenereerBedding3D(m, lijst, y, z, taal);
        // The number generated is the growth of the table: 3 rows before and 8 after give 5. An
        // error text travels along in the same result.
        return GeneratieUitkomstVan(fout, m.AantalBeddingStaven - voor);
      }, aantal))
    return false;
  if (eigenaar_) eigenaar_->StringGrid1->setFocus();
  // A run that added no rows counts as not done: it has its own message and returns false.
  if (aantal == 0) {
    MeldNietsGegenereerd();
    return false;
  }
  MeldGegenereerd(954, aantal);
  return true;
}
