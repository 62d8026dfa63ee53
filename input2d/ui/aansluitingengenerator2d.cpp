/*
 * Lets the user pick one of four stiffnesses, type a value and write it into the connections of a
 * list of bars. KeuzeIndex carries the choice: it selects the label text and the unit, and is cast
 * to AansluitGrootheid when the value is checked or written. ControleerWaarden tests the value by
 * a run over no bars; Genereer does the real run through the table window and reports the count
 * afterwards.
 */
#include "input2d/ui/aansluitingengenerator2d.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/shell.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "numbers/tabelcellen.h"
#include "tables/aansluitingentabel.h"
#include "tables/ui/aansluitingenvenster.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

AansluitingenGenerator2D::AansluitingenGenerator2D(InvoerDocument& document, Shell& shell, AansluitingenVenster* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form20", false, 1632, 1023, 433), eigenaar_(eigenaar) {
  setObjectName("TForm20");
  setWindowTitle(Q(Tekst(1240)));

  VeldRijen rijen(this, instellingen().TaalOffset);
  // The order of the four radio texts is the order of KeuzeIndex, and so has to follow
  // AansluitGrootheid.
  rijen.Maak({Keuzerij("RadioGroup1", 969, {1241, 1242, 1243, 1244}, "RadioButton"),
              Waardeveld("MaskEdit3", 0, {}, {}, "Label3"),
              {.naam = "Label4", .soort = VeldSoort::Label, .tekst = 1245},
              {.naam = "Label5", .soort = VeldSoort::Label}});
  RadioGroup1 = rijen.Vak<QGroupBox>("RadioGroup1");
  Keuze = rijen.Keuze("RadioGroup1", 0)->group();
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  Label3 = qobject_cast<QLabel*>(rijen.Bijschrift("MaskEdit3"));
  Label4 = rijen.Vak<QLabel>("Label4");
  Label5 = rijen.Vak<QLabel>("Label5");
  rijen.Plaats(Velden(), 0, {"RadioGroup1", "MaskEdit3", "Label4", "Label5"});
  Filter(MaskEdit3, TekensGetalVrijVastHS2);
  // idClicked comes from a click, not from setChecked, so the constructor calls KeuzeGewijzigd
  // itself for the first choice.
  connect(Keuze, &QButtonGroup::idClicked, this, [this](int id) {
    KeuzeIndex = id;
    KeuzeGewijzigd();
  });
  Keuze->button(KeuzeIndex)->setChecked(true);
  KeuzeGewijzigd();
  ZetVolleLijst();
}

void AansluitingenGenerator2D::KeuzeGewijzigd() {
  static const int teksten[4] = {1232, 1234, 1235, 1236};
  // Even choices are flexural, at node I (0) and node J (2); Label5 has a text only for those.
  const bool buig = KeuzeIndex == 0 || KeuzeIndex == 2;
  // The unit the table shows: a flexural stiffness is a rotational one, per radian.
  const std::string eenheid = AansluitEenheid(model(), static_cast<AansluitGrootheid>(KeuzeIndex));
  Label3->setText(Q(Tekst(teksten[KeuzeIndex]) + " [" + eenheid + "]"));
  Label5->setText(buig ? Q(Tekst(1233)) : QString());
}

std::string AansluitingenGenerator2D::ControleerWaarden() {
  // The value's refusal comes before the list is read; an empty list writes nothing.
  return GenereerAansluitingen(model(), {}, static_cast<AansluitGrootheid>(KeuzeIndex), MaskEdit3->text().toStdString(),
                               instellingen().TaalOffset);
}

bool AansluitingenGenerator2D::Genereer(const std::vector<int>& lijst) {
  // The table checks its edited cells first; its Cancel takes the generation back.
  const int off = instellingen().TaalOffset;
  const auto grootheid = static_cast<AansluitGrootheid>(KeuzeIndex);
  const std::string waarde = MaskEdit3->text().toStdString();
  int aantal = 0;
  // A false result leaves before the focus and the message, so no count is reported for a run that
  // did not go through.
  if (!GenereerInTabel(eigenaar_, [&](Model& m) {
        return GeneratieUitkomstVan(GenereerAansluitingen(m, lijst, grootheid, waarde, off), static_cast<int>(lijst.size()));
      }, aantal))
    return false;
  if (eigenaar_) eigenaar_->StringGrid1->setFocus();
  MeldGegenereerd(1239, aantal);
  return true;
}
