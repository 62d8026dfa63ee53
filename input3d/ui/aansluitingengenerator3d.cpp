/*
 * Writes one hinge code at one end of the listed bars, by way of the connections table that owns
 * this window. The constructor lays out a radio group for the code and one for the end; Genereer
 * turns the checked ids into a character and a flag and hands the write to GenereerInTabel as a
 * callback. The count it gets back goes into the closing message.
 */
#include "input3d/ui/aansluitingengenerator3d.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/model.h"
#include "tables/aansluitingentabel.h"
#include "tables/ui/aansluitingenvenster.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

AansluitingenGenerator3D::AansluitingenGenerator3D(InvoerDocument& document, Shell& shell, AansluitingenVenster* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form105", false, 1632, 1023, 433), eigenaar_(eigenaar) {
  setWindowTitle(Q(Tekst(3169)));
  ZetVolleLijst();
  setObjectName("TForm105");  // generation of 3D bar-end connections
  VeldRijen rijen(this, instellingen().TaalOffset);
  VeldRij einde = Keuzerij("RadioGroup2", 3178, {864, 865}, "");
  // Set before Maak, because the braced list there takes a copy of einde.
  einde.keuzeNamen = {"KnoopI", "KnoopJ"};
  rijen.Maak({Keuzerij("RadioGroup1", 969, {3170, 3171, 3172, 3173, 3174, 3175, 3176, 3177}, "Code", 7), einde});
  RadioGroup1 = rijen.Vak<QGroupBox>("RadioGroup1");
  RadioGroup2 = rijen.Vak<QGroupBox>("RadioGroup2");
  Code = rijen.Keuze("RadioGroup1", 0)->group();
  Einde = rijen.Keuze("RadioGroup2", 0)->group();
  // The two groups side by side.
  Velden()->addWidget(RadioGroup1, 0, 0);
  Velden()->addWidget(RadioGroup2, 0, 1, Qt::AlignTop);
}

bool AansluitingenGenerator3D::Genereer(const std::vector<int>& lijst) {
  const int id = Code->checkedId();
  // Ids 0 to 6 are offsets from '1', so id 2 gives '3'. Id 7 and the -1 of a group with nothing
  // checked both give StijveCode.
  const char code = id >= 0 && id < 7 ? static_cast<char>('1' + id) : StijveCode;
  const bool eindJ = Einde->checkedId() == 1;
  // The table checks its edited cells first; its Cancel takes the generation back.
  int aantal = 0;
  if (!GenereerInTabel(eigenaar_, [&](Model& m) {
        GeneratieUitkomst u;
        u.Aantal = GenereerCodes3D(m, lijst, eindJ, code);
        return u;
      }, aantal))
    return false;
  return MeldGeneratieInTabel(eigenaar_, 3179, aantal);
}
