#include "input2d/ui/cirkelknoopgenerator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/eenheden.h"
#include "core/format.h"
#include "core/model.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "input2d/knoopgeneratoren.h"
#include "input2d/ui/knopenvenster2d.h"

CirkelKnoopGenerator::CirkelKnoopGenerator(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GeneratorVenster(document, shell, eigenaar, "Form5", true, 974, 4127, 973, 1180) {
  setObjectName("TForm5");
  setWindowTitle(Q(Tekst(1000)));
  setToolTip(Q(Tekst(1000)));
  ZonderLijst(Tekst(974));
  Label6->hide();
  Label7->hide();
  const Model& m = model();
  const std::string eenheid = "[" + LengteEenheidTekst(m.Eenheden) + "]";
  MaskEdit1->setText("1");
  struct Veld { QLineEdit** e; const char* naam; std::string label, tekst; };
  const Veld velden[] = {
      {&MaskEdit2, "MaskEdit2", Tekst(975), StrInt(m.AantalKnopen, 3)},
      {&MaskEdit3, "MaskEdit3", Tekst(1002) + eenheid, StrFixed(1.0, 8, 3)},
      {&MaskEdit4, "MaskEdit4", Tekst(1001) + ": " + Tekst(1003) + eenheid, StrFixed(0.0, 8, 3)},
      {&MaskEdit5, "MaskEdit5", Tekst(1001) + ": " + Tekst(1004) + eenheid, StrFixed(0.0, 8, 3)},
      {&MaskEdit7, "MaskEdit7", Tekst(1007) + ": " + Tekst(1005), StrFixed(0.0, 7, 3)},
      {&MaskEdit6, "MaskEdit6", Tekst(1007) + ": " + Tekst(1006), StrFixed(360.0, 7, 3)},
  };
  int rij = 0;
  for (const Veld& v : velden) {
    *v.e = new QLineEdit(Q(v.tekst), this);
    (*v.e)->setObjectName(v.naam);
    Velden()->addWidget(new QLabel(Q(v.label), this), rij, 0);
    Velden()->addWidget(*v.e, rij++, 1);
  }
}

bool CirkelKnoopGenerator::Genereer(const std::vector<int>& /*lijst*/) {
  auto t = [](QLineEdit* e) { return e->text().toStdString(); };
  const CirkelVelden v{t(MaskEdit1), t(MaskEdit2), t(MaskEdit3), t(MaskEdit4), t(MaskEdit5), t(MaskEdit7), t(MaskEdit6)};
  const int taal = instellingen().TaalOffset;
  int aantal = 0;
  if (!GenereerInTabel(OpenVenster<KnopenVenster2D>(), [&](Model& m) { return GenereerKnopenCirkel(m, v, taal); },
                       aantal, ModelDeel::Opleggingen))
    return false;
  MeldGegenereerd(1012, aantal);
  close();
  return true;
}
