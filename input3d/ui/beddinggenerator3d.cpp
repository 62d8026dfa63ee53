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
  Label4 = new QLabel(Q(Tekst(3154) + eenheid), this);
  Label4->setObjectName("Label4");
  Label5 = new QLabel(Q(Tekst(3155) + eenheid), this);
  Label5->setObjectName("Label5");
  const QString nul = Q(instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, 0.0) : StrFixed(0.0, 10, 3));
  MaskEdit4 = new QLineEdit(nul, this);
  MaskEdit4->setObjectName("MaskEdit4");
  MaskEdit5 = new QLineEdit(nul, this);
  MaskEdit5->setObjectName("MaskEdit5");
  Velden()->addWidget(Label4, 0, 0);
  Velden()->addWidget(MaskEdit4, 0, 1);
  Velden()->addWidget(Label5, 1, 0);
  Velden()->addWidget(MaskEdit5, 1, 1);
  for (QLineEdit* e : {MaskEdit4, MaskEdit5})
    connect(e, &QLineEdit::textEdited, this, [e](const QString& t) {
      const QString s = Q(GefilterdeCel(t.toStdString(), TekensGetalMetSpatie));
      if (s != t) e->setText(s);
    });
}

std::string BeddingGenerator3D::ControleerWaarden() {
  Model kopie;  // the values alone are checked here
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
        return GeneratieUitkomstVan(fout, m.AantalBeddingStaven - voor);
      }, aantal))
    return false;
  if (eigenaar_) eigenaar_->StringGrid1->setFocus();
  if (aantal == 0) {
    MeldNietsGegenereerd();
    return false;
  }
  MeldGegenereerd(954, aantal);
  return true;
}
