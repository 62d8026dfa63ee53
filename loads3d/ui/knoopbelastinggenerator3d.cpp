/*
 * Lets the user give one load component one value on a list of nodes, in the base case the
 * node-load table shows. The constructor builds the fields; ControleerWaarden parses the value
 * into waarde_, which Genereer then writes to the model, so the check has to come first. With a
 * table attached the writing goes through that table, which can refuse it; without one the model
 * is written directly. The labels for the case and the number of nodes are refreshed through
 * TabelGewijzigd.
 */
#include "loads3d/ui/knoopbelastinggenerator3d.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/shell.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/knoopbelastingvenster3d.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

KnoopBelastingGenerator3D::KnoopBelastingGenerator3D(InvoerDocument& document, Shell& shell, KnoopBelastingVenster3D* tabel)
    : GeneratorVenster(document, shell, tabel, "Form106", true, 4140, 4127, 511), tabel_(tabel) {
  setObjectName("TForm106");
  setWindowTitle(Q(Tekst(1194)));

  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({Keuzerij("RadioGroup1", 3249, {3250, 3251, 3252, 3253, 3254, 3255}, "RadioButton"),
              Waardeveld("MaskEdit2", 3248, {}, {}, "Label3"),
              {.naam = "Label5", .soort = VeldSoort::Label, .tekst = 1871, .bijschriftNaam = "Label4"}});
  RadioGroup1 = rijen.Vak<QGroupBox>("RadioGroup1");
  Keuze = rijen.Keuze("RadioGroup1", 0)->group();
  Label3 = qobject_cast<QLabel*>(rijen.Bijschrift("MaskEdit2"));
  MaskEdit2 = rijen.Vak<QLineEdit>("MaskEdit2");
  Label4 = qobject_cast<QLabel*>(rijen.Bijschrift("Label5"));
  Label5 = rijen.Vak<QLabel>("Label5");
  rijen.Plaats(Velden(), 0, {"Label5", "RadioGroup1", "MaskEdit2"});
  // textEdited fires for typing and not for setText, so putting the filtered text back does not
  // call this handler again. Replacing the text only when the filter changed it leaves the cursor
  // alone during normal typing.
  connect(MaskEdit2, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string s = t.toStdString();
    FilterReeelGetal(s);
    if (Q(s) != t) MaskEdit2->setText(Q(s));
  });
  ZetVolleLijst();
  // Comes after the fields are made, because it writes into Label5.
  TabelGewijzigd();
}

// checkedId gives -1 when no button is checked; that counts as 0, the first component.
int KnoopBelastingGenerator3D::KeuzeIndex() const { return std::max(Keuze->checkedId(), 0); }

void KnoopBelastingGenerator3D::TabelGewijzigd() {
  Label5->setText(tabel_ ? Q(StrInt(tabel_->GevalGetoond(), 3)) : QString());
  Label7->setText(Q(StrInt(model().AantalKnopen, 3)));
}

bool KnoopBelastingGenerator3D::event(QEvent* e) {
  // The case or the number of nodes may have changed while another window was active.
  if (e->type() == QEvent::WindowActivate) TabelGewijzigd();
  return GeneratorVenster::event(e);
}

// Returns the message to show, or an empty string when the value is accepted.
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
  // The write is handed over as a function so that the table decides whether and when it runs.
  // aantal is captured by reference and gets the count for the message below; geval was fixed
  // before the table's check.
  auto schrijf = [&] { aantal = GenereerKnoopBelastingen3D(m, geval, KeuzeIndex(), waarde_, lijst); };
  if (tabel_) {
    if (!tabel_->OKEnGenereer(schrijf)) return false;
    tabel_->StringGrid1->setFocus();
  } else {
    schrijf();
  }
  MeldLastenGegenereerd(3257, aantal);
  return true;
}
