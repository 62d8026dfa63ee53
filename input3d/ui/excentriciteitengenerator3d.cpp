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
  RadioGroup1 = new QGroupBox(Q(Tekst(969)), this);
  RadioGroup1->setObjectName("RadioGroup1");
  RadioGroup1->setToolTip(Q(Tekst(969)));
  Keuze = KeuzeKnoppen(RadioGroup1, {std::begin(ComponentTekst), std::begin(ComponentTekst) + 6}, "RadioButton");
  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  MaskEdit3 = new QLineEdit(Q(StrFixed(0.0, 8, 4)), this);
  MaskEdit3->setObjectName("MaskEdit3");
  Velden()->addWidget(RadioGroup1, 0, 0, 1, 2);
  Velden()->addWidget(Label3, 1, 0);
  Velden()->addWidget(MaskEdit3, 1, 1);
  connect(MaskEdit3, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString s = Q(GefilterdeCel(t.toStdString(), TekensGetalMetSpatie));
    if (s != t) MaskEdit3->setText(s);
  });
  connect(Keuze, &QButtonGroup::idClicked, this, [this](int id) {
    KeuzeIndex = id;
    KeuzeGewijzigd();
  });
  if (KeuzeIndex < 0 || KeuzeIndex > 5) KeuzeIndex = 0;
  Keuze->button(KeuzeIndex)->setChecked(true);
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
