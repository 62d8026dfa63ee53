#include "loads3d/ui/knoopbelastinggenerator3d.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/bereik.h"
#include "core/format.h"
#include "core/getalveld.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/ui/invoerdocument.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/knoopbelastingvenster3d.h"

KnoopBelastingGenerator3D::KnoopBelastingGenerator3D(InvoerDocument& document, Shell& shell, KnoopBelastingVenster3D* tabel)
    : GeneratorVenster(document, shell, tabel, "Form106", true, 4140, 4127, 511, 3220), tabel_(tabel) {
  setObjectName("TForm106");
  setWindowTitle(Q(Tekst(1194)));

  RadioGroup1 = new QGroupBox(Q(Tekst(3249)), this);
  RadioGroup1->setObjectName("RadioGroup1");
  Keuze = KeuzeKnoppen(RadioGroup1, {3250, 3251, 3252, 3253, 3254, 3255}, "RadioButton");
  Keuze->button(0)->setChecked(true);
  Label3 = new QLabel(Q(Tekst(3248)), this);
  Label3->setObjectName("Label3");
  MaskEdit2 = new QLineEdit(this);
  MaskEdit2->setObjectName("MaskEdit2");
  Label4 = new QLabel(Q(Tekst(1871)), this);
  Label4->setObjectName("Label4");
  Label5 = new QLabel(this);
  Label5->setObjectName("Label5");
  Velden()->addWidget(Label4, 0, 0);
  Velden()->addWidget(Label5, 0, 1);
  Velden()->addWidget(RadioGroup1, 1, 0, 1, 2);
  Velden()->addWidget(Label3, 2, 0);
  Velden()->addWidget(MaskEdit2, 2, 1);
  connect(MaskEdit2, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterReeelGetal(s);
    if (Q(s) != t) MaskEdit2->setText(Q(s));
  });
  ZetVolleLijst();
  TabelGewijzigd();
}

int KnoopBelastingGenerator3D::KeuzeIndex() const { return std::max(Keuze->checkedId(), 0); }

void KnoopBelastingGenerator3D::TabelGewijzigd() {
  Label5->setText(tabel_ ? Q(StrInt(tabel_->GevalGetoond(), 3)) : QString());
  Label7->setText(Q(StrInt(model().AantalKnopen, 3)));
}

bool KnoopBelastingGenerator3D::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) TabelGewijzigd();
  return GeneratorVenster::event(e);
}

std::string KnoopBelastingGenerator3D::ControleerWaarden() {
  const std::string t = MaskEdit2->text().toStdString();
  if (!LeesGetalVeld(t, waarde_)) return VeldFoutTekst(instellingen().TaalOffset, Tekst(3248), t, false);
  // A zero load cannot be generated: loads are cleared in the table.
  if (waarde_ == 0.0) return Tekst(1192);
  return {};
}

bool KnoopBelastingGenerator3D::Genereer(const std::vector<int>& lijst) {
  Model& m = model();
  const int geval = tabel_ ? tabel_->GevalGetoond() : 1;
  int aantal = 0;
  auto schrijf = [&] { aantal = GenereerKnoopBelastingen3D(m, geval, KeuzeIndex(), waarde_, lijst); };
  if (tabel_) {
    if (!tabel_->OKEnHeropen(schrijf)) return false;
    tabel_->StringGrid1->setFocus();
  } else {
    schrijf();
  }
  MeldLastenGegenereerd(3257, aantal);
  return true;
}
