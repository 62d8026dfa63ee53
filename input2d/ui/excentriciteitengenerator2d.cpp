/*
 * Builds the small input window that writes one offset value into a list of bars. The radio group
 * picks which of four offsets is meant and the edit holds its value; both are handed as they stand
 * to GenereerExcentriciteiten, once with an empty list to judge the value and once with the real
 * bars. The choice lives in the static KeuzeIndex, so the label, the check and the generation all
 * read the same number.
 */
#include "input2d/ui/excentriciteitengenerator2d.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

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
#include "core/ui/stringgrid.h"
#include "tables/excentriciteitentabel.h"
#include "tables/ui/excentriciteitenvenster.h"

int ExcentriciteitenGenerator2D::KeuzeIndex = 0;

ExcentriciteitenGenerator2D::ExcentriciteitenGenerator2D(InvoerDocument& document, Shell& shell, ExcentriciteitenVenster* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form22", false, 1632, 1023, 433, 1210), eigenaar_(eigenaar) {
  KeuzeIndex = 0;  // a new generator starts on the first offset
  setObjectName("TForm22");
  setWindowTitle(Q(Tekst(1159)));

  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({Keuzerij("RadioGroup1", 969, {1155, 1156, 1157, 1158}, "RadioButton"),
              Waardeveld("MaskEdit3", 0, Q(FormatFloat("0.0000", 0.0)).rightJustified(8).toStdString(), {}, "Label3")});
  RadioGroup1 = rijen.Vak<QGroupBox>("RadioGroup1");
  Keuze = rijen.Keuze("RadioGroup1", 0)->group();
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  Label3 = qobject_cast<QLabel*>(rijen.Bijschrift("MaskEdit3"));
  rijen.Plaats(Velden(), 0, {"RadioGroup1", "MaskEdit3"});
  Filter(MaskEdit3, TekensGetalMetSpatie);
  // The button id is used directly as the offset index, so the ids have to run from 0 to 3 in the
  // order of the captions.
  connect(Keuze, &QButtonGroup::idClicked, this, [this](int id) {
    KeuzeIndex = id;
    KeuzeGewijzigd();
  });
  // setChecked from code does not emit idClicked, so the label has to be filled by the explicit
  // call that follows.
  Keuze->button(KeuzeIndex)->setChecked(true);
  KeuzeGewijzigd();
  ZetVolleLijst();
}

void ExcentriciteitenGenerator2D::KeuzeGewijzigd() {
  // The four captions are consecutive texts, so the index is added to the first: index 2 gives
  // text 1157. A caption inserted between them would shift the label.
  Label3->setText(Q(Bijgesneden(Tekst(1155 + KeuzeIndex)) + " [" + LengteEenheidTekst(model().Eenheden) + "]"));
}

std::string ExcentriciteitenGenerator2D::ControleerWaarden() {
  // The value's refusal comes before the list is read; an empty list writes nothing.
  int n = 0;
  return GenereerExcentriciteiten(model(), Dimensie::TweeD, {}, KeuzeIndex, MaskEdit3->text().toStdString(),
                                  instellingen().TaalOffset, n);
}

bool ExcentriciteitenGenerator2D::Genereer(const std::vector<int>& lijst) {
  // The table ends with its OK first and opens again on the generation.
  const std::string waarde = MaskEdit3->text().toStdString();
  // Value, language and index are read before GenereerInTabel starts, so the lambda works with the
  // input as it stood at that moment.
  const int taal = instellingen().TaalOffset, index = KeuzeIndex;
  int aantal = 0;
  if (!GenereerInTabel(eigenaar_, [&](Model& m) {
        int n = 0;
        return GeneratieUitkomstVan(GenereerExcentriciteiten(m, Dimensie::TweeD, lijst, index, waarde, taal, n),
                                    static_cast<int>(lijst.size()));
      }, aantal))
    return false;
  // The focus goes to the table only after a generation that succeeded; a refusal has already
  // returned false above.
  if (eigenaar_) eigenaar_->StringGrid1->setFocus();
  MeldGegenereerd(1154, aantal);
  return true;
}
