#include "loads3d/ui/verdeeldebelastinggenerator3d.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/bereik.h"
#include "core/eenheden.h"
#include "core/format.h"
#include "core/getalveld.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"

VerdeeldeBelastingGenerator3D::VerdeeldeBelastingGenerator3D(InvoerDocument& document, Shell& shell, VerdeeldeBelastingVenster3D* tabel)
    : GeneratorVenster(document, shell, tabel, "Form107", false, 1165, 1023, 2602, 3300), tabel_(tabel) {
  setObjectName("TForm107");
  setWindowTitle(Q(Tekst(3719)));
  ZonderLijst(Tekst(1165));
  const Model& m = model();
  MaskEdit1->setText("1");
  const std::string eenheid =
      " [" + KrachtEenheidTekst(m.Eenheden) + "/" + LengteEenheidTekst(m.Eenheden) + "]";

  auto* l3 = new QLabel(Q(Tekst(1166)), this);
  l3->setObjectName("Label3");
  MaskEdit3 = new QLineEdit(Q(StrInt(m.AantalStaven, 3)), this);
  MaskEdit3->setObjectName("MaskEdit3");
  Velden()->addWidget(l3, 0, 0);
  Velden()->addWidget(MaskEdit3, 0, 1);
  const char* koppen[3] = {"Qx", "Qy", "Qz"};
  // Label1 is the begin bar's label here, so Qx's label has a name of its own.
  const char* labelNamen[3] = {"LabelQx", "Label8", "Label9"};
  const char* veldNamen[3] = {"MaskEdit2", "MaskEdit4", "MaskEdit5"};
  QLineEdit** velden[3] = {&MaskEdit2, &MaskEdit4, &MaskEdit5};
  for (int i = 0; i < 3; ++i) {
    QLabel* l = new QLabel(Q(koppen[i] + eenheid), this);
    l->setObjectName(labelNamen[i]);
    labels_[static_cast<std::size_t>(i)] = l;
    *velden[i] = new QLineEdit(this);
    (*velden[i])->setObjectName(veldNamen[i]);
    Velden()->addWidget(l, 1 + i, 0);
    Velden()->addWidget(*velden[i], 1 + i, 1);
  }
  RadioGroup1 = new QGroupBox(Q(Tekst(3720)), this);
  RadioGroup1->setObjectName("RadioGroup1");
  Einde = KeuzeKnoppen(RadioGroup1, {3721, 3722}, "RadioButton");
  Einde->button(0)->setChecked(true);
  CheckBox1 = new QCheckBox(Q(Tekst(484)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(true);
  auto* l4 = new QLabel(Q(Tekst(1871)), this);
  l4->setObjectName("Label4");
  Label5 = new QLabel(this);
  Label5->setObjectName("Label5");
  Velden()->addWidget(RadioGroup1, 4, 0, 1, 2);
  Velden()->addWidget(CheckBox1, 5, 0, 1, 2);
  Velden()->addWidget(l4, 6, 0);
  Velden()->addWidget(Label5, 6, 1);
  TabelGewijzigd();
}

void VerdeeldeBelastingGenerator3D::TabelGewijzigd() {
  Label5->setText(tabel_ ? Q(StrInt(tabel_->GevalGetoond(), 3)) : QString());
  Label7->setText(Q(StrInt(model().AantalStaven, 3)));
}

bool VerdeeldeBelastingGenerator3D::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) TabelGewijzigd();
  return GeneratorVenster::event(e);
}

bool VerdeeldeBelastingGenerator3D::Genereer(const std::vector<int>& /*lijst*/) {
  const int taal = instellingen().TaalOffset;
  std::vector<std::string> fouten;
  int begin = 0, eind = 0;
  if (!LeesGeheelVeld(MaskEdit1->text().toStdString(), begin))
    fouten.push_back(VeldFoutTekst(taal, Tekst(1165), MaskEdit1->text().toStdString(), true));
  if (!LeesGeheelVeld(MaskEdit3->text().toStdString(), eind))
    fouten.push_back(VeldFoutTekst(taal, Tekst(1166), MaskEdit3->text().toStdString(), true));
  std::array<double, 3> q{};
  const QLineEdit* velden[3] = {MaskEdit2, MaskEdit4, MaskEdit5};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string t = velden[i]->text().toStdString();
    if (!LeesGetalVeld(t, q[i])) fouten.push_back(VeldFoutTekst(taal, labels_[i]->text().toStdString(), t, false));
  }
  Model& m = model();
  if (fouten.empty()) fouten = StaafBereikFouten3D(taal, begin, eind, m.AantalStaven);
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  if (!fouten.empty()) return false;
  const int geval = tabel_ ? tabel_->GevalGetoond() : 1;
  const bool knoopJ = Einde->checkedId() == 1, globaal = CheckBox1->isChecked();
  int aantal = 0;
  auto schrijf = [&] { aantal = GenereerVerdeeld3D(m, geval, begin, eind, knoopJ, q, globaal); };
  if (tabel_) {
    if (!tabel_->OKEnHeropen(schrijf)) return false;
    tabel_->StringGrid1->setFocus();
  } else {
    schrijf();
  }
  MeldLastenGegenereerd(3723, aantal);
  return true;
}
