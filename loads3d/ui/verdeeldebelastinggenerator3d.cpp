/*
 * Gives a run of consecutive bars the same distributed load at one of their ends. The constructor
 * sets up the fields, the choice of the end and the global flag; Genereer reads them, shows every
 * fault together, and writes only when none is left. With a table the write goes through it, so
 * that its edited cells are checked first, and it lands in the case the table shows at that
 * moment. Without one it goes directly into case 1.
 */
#include "loads3d/ui/verdeeldebelastinggenerator3d.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/shell.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "model/model.h"
#include "model/staaflastsoort3d.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

VerdeeldeBelastingGenerator3D::VerdeeldeBelastingGenerator3D(InvoerDocument& document, Shell& shell, VerdeeldeBelastingVenster3D* tabel)
    : GeneratorVenster(document, shell, tabel, Gegevens(StaafLastSoort3D::Verdeeld).generator + 1, false, 1165, 1023, 2602),
      tabel_(tabel) {
  setObjectName(Gegevens(StaafLastSoort3D::Verdeeld).generator);
  setWindowTitle(Q(Tekst(3719)));
  ZonderLijst(Tekst(1165));
  const Model& m = model();
  MaskEdit1->setText("1");
  const std::string eenheid =
      " [" + KrachtEenheidTekst(m.Eenheden) + "/" + LengteEenheidTekst(m.Eenheden) + "]";

  // Label1 is the begin bar's label here, so Qx's label has a name of its own.
  VeldRijen rijen(this, instellingen().TaalOffset);
  // The three load captions are literal text with the unit behind it, hence the text number 0. The
  // end bar starts at the last bar, which makes the whole model the range offered.
  rijen.Maak({Waardeveld("MaskEdit3", 1166, StrInt(m.AantalStaven, 3), {}, "Label3"),
              Waardeveld("MaskEdit2", 0, {}, "Qx" + eenheid, "LabelQx"),
              Waardeveld("MaskEdit4", 0, {}, "Qy" + eenheid, "Label8"),
              Waardeveld("MaskEdit5", 0, {}, "Qz" + eenheid, "Label9"),
              Keuzerij("RadioGroup1", 3720, {3721, 3722}, "RadioButton"),
              {.naam = "CheckBox1", .soort = VeldSoort::Vinkje, .tekst = 484, .veld = Beginwaarde(true)},
              {.naam = "Label5", .soort = VeldSoort::Label, .tekst = 1871, .bijschriftNaam = "Label4"}});
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  MaskEdit2 = rijen.Vak<QLineEdit>("MaskEdit2");
  MaskEdit4 = rijen.Vak<QLineEdit>("MaskEdit4");
  MaskEdit5 = rijen.Vak<QLineEdit>("MaskEdit5");
  const char* veldNamen[3] = {"MaskEdit2", "MaskEdit4", "MaskEdit5"};
  // The order X, Y, Z is the one in which Genereer fills q, so a refused value gets the caption of
  // its own field.
  for (std::size_t i = 0; i < 3; ++i) labels_[i] = qobject_cast<QLabel*>(rijen.Bijschrift(veldNamen[i]));
  RadioGroup1 = rijen.Vak<QGroupBox>("RadioGroup1");
  // Any button of the row leads to the group they share; Genereer needs the group to ask which one
  // is checked.
  Einde = rijen.Keuze("RadioGroup1", 0)->group();
  CheckBox1 = rijen.Vak<QCheckBox>("CheckBox1");
  Label5 = rijen.Vak<QLabel>("Label5");
  rijen.Plaats(Velden(), 0,
               {"MaskEdit3", "MaskEdit2", "MaskEdit4", "MaskEdit5", "RadioGroup1", "CheckBox1", "Label5"});
  TabelGewijzigd();
}

void VerdeeldeBelastingGenerator3D::TabelGewijzigd() {
  Label5->setText(tabel_ ? Q(StrInt(tabel_->GevalGetoond(), 3)) : QString());
  Label7->setText(Q(StrInt(model().AantalStaven, 3)));
}

bool VerdeeldeBelastingGenerator3D::event(QEvent* e) {
  // Case and bar count can change while another window is in front, so both are shown anew when
  // this one becomes active.
  if (e->type() == QEvent::WindowActivate) TabelGewijzigd();
  return GeneratorVenster::event(e);
}

// Faults are collected instead of ending the work at the first, so that the user sees all refused
// fields in one go. The model is untouched whenever this returns false.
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
  // Needs both bar numbers, so it waits until every field has been read without a fault.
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
    // A refusal by the table ends the generation here, before the focus moves and before a count
    // is reported.
    if (!tabel_->OKEnGenereer(schrijf)) return false;
    tabel_->StringGrid1->setFocus();
  } else {
    schrijf();
  }
  MeldLastenGegenereerd(3723, aantal);
  return true;
}
