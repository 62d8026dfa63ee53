#include "input3d/ui/excentriciteitengenerator3d.h"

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
#include "core/tabelcellen.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "tables/excentriciteitentabel.h"
#include "tables/ui/excentriciteitenvenster.h"

int ExcentriciteitenGenerator3D::KeuzeIndex = 0;

namespace {
// The component texts: X, Y, Z at node I, then at node J.
constexpr int ComponentTekst[6] = {1155, 1156, 4141, 1157, 1158, 4142};
}  // namespace

ExcentriciteitenGenerator3D::ExcentriciteitenGenerator3D(InvoerDocument& document, Shell& shell, ExcentriciteitenVenster* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "KV2_3Dgexct", false, 1632, 1023, 433, 1211), eigenaar_(eigenaar) {
  setWindowTitle(Q(Tekst(1159)));
  ZetVolleLijst();
  setObjectName("TKV2_3Dgexct");  // generation of 3D eccentricities
  if (KeuzeIndex < 0 || KeuzeIndex > 5) KeuzeIndex = 0;
  VeldRij keuze = Keuzerij("RadioGroup1", 969, {std::begin(ComponentTekst), std::begin(ComponentTekst) + 6}, "RadioButton",
                           KeuzeIndex);
  keuze.hint = 969;
  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({keuze, Waardeveld("MaskEdit3", 0, StrFixed(0.0, 8, 4), {}, "Label3")});
  RadioGroup1 = rijen.Vak<QGroupBox>("RadioGroup1");
  Keuze = rijen.Keuze("RadioGroup1", 0)->group();
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  Label3 = qobject_cast<QLabel*>(rijen.Bijschrift("MaskEdit3"));
  rijen.Plaats(Velden(), 0, {"RadioGroup1", "MaskEdit3"});
  Filter(MaskEdit3, TekensGetalMetSpatie);
  connect(Keuze, &QButtonGroup::idClicked, this, [this](int id) {
    KeuzeIndex = id;
    KeuzeGewijzigd();
  });
  KeuzeGewijzigd();
}

void ExcentriciteitenGenerator3D::KeuzeGewijzigd() {
  Label3->setText(Q(Tekst(1167) + " " + Bijgesneden(Tekst(ComponentTekst[KeuzeIndex])) + " [" +
                    LengteEenheidTekst(model().Eenheden) + "]"));
}

std::string ExcentriciteitenGenerator3D::ControleerWaarden() {
  int n = 0;
  return GenereerExcentriciteiten(model(), Dimensie::DrieD, {}, KeuzeIndex, MaskEdit3->text().toStdString(), instellingen().TaalOffset, n);
}

bool ExcentriciteitenGenerator3D::Genereer(const std::vector<int>& lijst) {
  // The table ends with its OK first and opens again on the generation; a value that
  // cannot be taken is refused with its message.
  const std::string waarde = MaskEdit3->text().toStdString();
  const int taal = instellingen().TaalOffset, index = KeuzeIndex;
  int aantal = 0;
  if (!GenereerInTabel(eigenaar_, [&](Model& m) {
        int n = 0;
        const std::string fout = GenereerExcentriciteiten(m, Dimensie::DrieD, lijst, index, waarde, taal, n);
        return GeneratieUitkomstVan(fout, n);
      }, aantal))
    return false;
  if (eigenaar_) eigenaar_->StringGrid1->setFocus();
  if (aantal == 0) {
    MeldNietsGegenereerd();
    return false;
  }
  MeldGegenereerd(1154, aantal);
  return true;
}
