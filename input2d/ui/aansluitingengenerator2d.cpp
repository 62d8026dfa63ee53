#include "input2d/ui/aansluitingengenerator2d.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/localizer.h"
#include "core/model.h"
#include "core/modeltypes.h"
#include "core/shell.h"
#include "core/tabelcellen.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "tables/aansluitingentabel.h"
#include "tables/ui/aansluitingenvenster.h"

int AansluitingenGenerator2D::KeuzeIndex = 0;

AansluitingenGenerator2D::AansluitingenGenerator2D(InvoerDocument& document, Shell& shell, AansluitingenVenster* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form20", false, 1632, 1023, 433, 1260), eigenaar_(eigenaar) {
  KeuzeIndex = 0;  // a new generator starts on the first stiffness
  setObjectName("TForm20");
  setWindowTitle(Q(Tekst(1240)));

  RadioGroup1 = new QGroupBox(Q(Tekst(969)), this);
  RadioGroup1->setObjectName("RadioGroup1");
  Keuze = KeuzeKnoppen(RadioGroup1, {1241, 1242, 1243, 1244}, "RadioButton");
  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  MaskEdit3 = new QLineEdit(this);
  MaskEdit3->setObjectName("MaskEdit3");
  Label4 = new QLabel(Q(Tekst(1245)), this);
  Label4->setObjectName("Label4");
  Label5 = new QLabel(this);
  Label5->setObjectName("Label5");
  Velden()->addWidget(RadioGroup1, 0, 0, 1, 2);
  Velden()->addWidget(Label3, 1, 0);
  Velden()->addWidget(MaskEdit3, 1, 1);
  Velden()->addWidget(Label4, 2, 0, 1, 2);
  Velden()->addWidget(Label5, 3, 0, 1, 2);
  connect(MaskEdit3, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString s = Q(GefilterdeCel(t.toStdString(), TekensGetalVrijVastHS2));
    if (s != t) MaskEdit3->setText(s);
  });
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
  // The table ends with its OK first and opens again on the generation.
  const int off = instellingen().TaalOffset;
  const auto grootheid = static_cast<AansluitGrootheid>(KeuzeIndex);
  const std::string waarde = MaskEdit3->text().toStdString();
  int aantal = 0;
  if (!GenereerInTabel(eigenaar_, [&](Model& m) {
        return GeneratieUitkomstVan(GenereerAansluitingen(m, lijst, grootheid, waarde, off), static_cast<int>(lijst.size()));
      }, aantal))
    return false;
  if (eigenaar_) eigenaar_->StringGrid1->setFocus();
  MeldGegenereerd(1239, aantal);
  return true;
}
