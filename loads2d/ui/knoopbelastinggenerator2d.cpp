/*
 * Puts one value of one load kind on a list of nodes, in the base case shown by the table window,
 * or in case 1 when there is no table. ControleerWaarden parses the field into waarde_, and
 * Genereer writes that stored number, so the check has to run first. The kind is kept in keuze_,
 * which picks both the unit shown and the column written.
 */
#include "loads2d/ui/knoopbelastinggenerator2d.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

#include "core/shell.h"
#include "loads2d/knoopbelastingtabel.h"
#include "loads2d/ui/knoopbelastingvenster2d.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

KnoopBelastingGenerator2D::KnoopBelastingGenerator2D(InvoerDocument& document, Shell& shell, KnoopBelastingVenster2D* tabel)
    : GeneratorVenster(document, shell, tabel, "Form24", true, 4140, 4127, 973), tabel_(tabel) {
  setObjectName("TForm24");
  setWindowTitle(Q(Tekst(1194)));
  setToolTip(Q(Tekst(1195)));

  VeldRij keuze = Keuzerij("RadioGroup1", 969, {1196, 1197, 1198}, "RadioButton");
  keuze.hint = 969;
  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({keuze, Waardeveld("MaskEdit3", 1167, {}, {}, "Label3"),
              {.naam = "Label4", .soort = VeldSoort::Label, .tekst = 472, .hint = 1199, .bijschriftNaam = "Label5"}});
  RadioGroup1 = rijen.Vak<QGroupBox>("RadioGroup1");
  Keuze = rijen.Keuze("RadioGroup1", 0)->group();
  Label3 = qobject_cast<QLabel*>(rijen.Bijschrift("MaskEdit3"));
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  Label4 = rijen.Vak<QLabel>("Label4");
  Label5 = qobject_cast<QLabel*>(rijen.Bijschrift("Label4"));
  Label5->setToolTip(Q(Tekst(1199)));
  rijen.Plaats(Velden(), 0, {"Label4", "RadioGroup1", "MaskEdit3"});
  connect(MaskEdit3, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterReeelGetal(s);
    // The text is set only when the filter removed something, so ordinary typing leaves the cursor
    // alone. Setting it from code does not emit textEdited, so this does not call itself.
    if (Q(s) != t) MaskEdit3->setText(Q(s));
  });
  connect(Keuze, &QButtonGroup::idClicked, this, [this](int id) { KiesSoort(id); });
  // Needs Label3 and Keuze, so it comes after the rows are built.
  KiesSoort(0);
  Activeer();
}

void KnoopBelastingGenerator2D::KiesSoort(int k) {
  // A number out of range goes to the nearest kind: 5 becomes 2, the moment.
  keuze_ = std::clamp(k, 0, 2);
  if (QAbstractButton* b = Keuze->button(keuze_)) b->setChecked(true);
  static const int teksten[3] = {1189, 1190, 1191};
  const Model& m = model();
  const std::string F = KrachtEenheidTekst(m.Eenheden);
  // Kinds 0 and 1 carry the force unit, kind 2 force times length: kN and m give kN.m.
  const std::string eenheid = keuze_ < 2 ? F : F + "." + LengteEenheidTekst(m.Eenheden);
  Label3->setText(Q(Tekst(teksten[keuze_]) + "[" + eenheid + "]"));
}

// The table's Vullen calls this too, so a change of case there reaches Label4 while this window
// stays open.
void KnoopBelastingGenerator2D::Activeer() {
  ZetVolleLijst();
  Label4->setText(Q(StrInt(tabel_ ? tabel_->Geval() : 1, 3)));
}

bool KnoopBelastingGenerator2D::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Activeer();
  return GeneratorVenster::event(e);
}

std::string KnoopBelastingGenerator2D::ControleerWaarden() {
  const int taal = instellingen().TaalOffset;
  const std::string t = MaskEdit3->text().toStdString();
  // An empty return means accepted; by then waarde_ holds the number for Genereer.
  if (!LeesGetalVeld(t, waarde_)) return VeldFoutTekst(taal, Label3->text().toStdString(), t, false);
  // A zero load cannot be generated: loads are cleared in the table.
  if (waarde_ == 0.0) return Tekst(1192);
  return {};
}

bool KnoopBelastingGenerator2D::Genereer(const std::vector<int>& lijst) {
  Model& m = model();
  const int geval = tabel_ ? tabel_->Geval() : 1;
  int aantal = 0;
  // Choices 0, 1 and 2 become the columns for X, Y and moment, which needs those three column
  // numbers to be consecutive. The count comes back through the captured aantal.
  auto schrijf = [&] { aantal = GenereerKnoopBelastingen(m, geval, KolomFX + keuze_, waarde_, lijst); };
  if (tabel_) {
    // The table decides whether schrijf runs; on a refusal no count is reported.
    if (!tabel_->OKEnGenereer(schrijf)) return false;
    tabel_->StringGrid1->setFocus();
  } else {
    schrijf();
  }
  MeldLastenGegenereerd(1193, aantal);
  return true;
}
