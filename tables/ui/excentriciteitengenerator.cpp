#include "tables/ui/excentriciteitengenerator.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/algemeen.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "tables/excentriciteitentabel.h"
#include "tables/ui/excentriciteitenvenster.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

namespace {

// What differs between the plane's generator and the space frame's.
struct ExcentriciteitGeneratorSoort {
  const char* naam;                  // objectName
  const char* vormNaam;              // the section of the stored position
  std::vector<int> componentTekst;   // the offsets at node I, then those at node J
  int labelVoor;                     // text before the offset in Label3 (0: none)
  int keuzeHint;                     // tool tip of the choice (0: none)
};

const ExcentriciteitGeneratorSoort& Soort(Dimensie d) {
  static const ExcentriciteitGeneratorSoort tweeD{"TForm22", "Form22", {1155, 1156, 1157, 1158}, 0, 0};
  static const ExcentriciteitGeneratorSoort drieD{
      "TKV2_3Dgexct", "KV2_3Dgexct", {1155, 1156, 4141, 1157, 1158, 4142}, 1167, 969};
  return d == Dimensie::TweeD ? tweeD : drieD;
}

}  // namespace

ExcentriciteitenGenerator::ExcentriciteitenGenerator(InvoerDocument& document, Dimensie d, Shell& shell,
                                                     ExcentriciteitenVenster* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, Soort(d).vormNaam, false, 1632, 1023, 433),
      dimensie_(d),
      eigenaar_(eigenaar) {
  const ExcentriciteitGeneratorSoort& s = Soort(d);
  setObjectName(s.naam);
  setWindowTitle(Q(Tekst(1159)));

  VeldRij keuze = Keuzerij("RadioGroup1", 969, s.componentTekst, "RadioButton", keuzeIndex_);
  keuze.hint = s.keuzeHint;
  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({keuze, Waardeveld("MaskEdit3", 0, StrFixed(0.0, 8, 4), {}, "Label3")});
  RadioGroup1 = rijen.Vak<QGroupBox>("RadioGroup1");
  Keuze = rijen.Keuze("RadioGroup1", 0)->group();
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  Label3 = qobject_cast<QLabel*>(rijen.Bijschrift("MaskEdit3"));
  rijen.Plaats(Velden(), 0, {"RadioGroup1", "MaskEdit3"});
  Filter(MaskEdit3, TekensGetalMetSpatie);
  connect(Keuze, &QButtonGroup::idClicked, this, [this](int id) {
    keuzeIndex_ = id;
    KeuzeGewijzigd();
  });
  KeuzeGewijzigd();
  ZetVolleLijst();
}

void ExcentriciteitenGenerator::KeuzeGewijzigd() {
  const ExcentriciteitGeneratorSoort& s = Soort(dimensie_);
  const std::string voor = s.labelVoor ? Tekst(s.labelVoor) + " " : std::string();
  Label3->setText(Q(voor + Bijgesneden(Tekst(s.componentTekst[static_cast<std::size_t>(keuzeIndex_)])) + " [" +
                    LengteEenheidTekst(model().Eenheden) + "]"));
}

std::string ExcentriciteitenGenerator::ControleerWaarden() {
  // The value's refusal comes before the list is read; an empty list writes nothing.
  int n = 0;
  return GenereerExcentriciteiten(model(), dimensie_, {}, keuzeIndex_, MaskEdit3->text().toStdString(),
                                  instellingen().TaalOffset, n);
}

bool ExcentriciteitenGenerator::Genereer(const std::vector<int>& lijst) {
  // The table checks its edited cells first (its Cancel takes the generation back); a value that
  // cannot be taken is refused with its message.
  const std::string waarde = MaskEdit3->text().toStdString();
  const int taal = instellingen().TaalOffset, index = keuzeIndex_;
  const Dimensie d = dimensie_;
  int aantal = 0;
  if (!GenereerInTabel(eigenaar_, [&](Model& m) {
        int n = 0;
        const std::string fout = GenereerExcentriciteiten(m, d, lijst, index, waarde, taal, n);
        return GeneratieUitkomstVan(fout, n);
      }, aantal))
    return false;
  return MeldGeneratieInTabel(eigenaar_, 1154, aantal);
}
