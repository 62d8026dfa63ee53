/*
 * Turns one set of typed values into temperature loads for a run of consecutive bars. The
 * constructor builds the input rows and keeps the caption label of each value field, so that
 * Genereer can name a refused field as the user sees it. Genereer reads all fields, reports every
 * fault it found, and only then writes, through the table when there is one and straight into the
 * model otherwise. The base case is not entered here: it is the one the table shows when the
 * generation runs.
 */
#include "loads3d/ui/temperatuurbelastinggenerator3d.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/shell.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/temperatuurbelastingvenster3d.h"
#include "model/model.h"
#include "model/staaflastsoort3d.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

TemperatuurBelastingGenerator3D::TemperatuurBelastingGenerator3D(InvoerDocument& document, Shell& shell, TemperatuurBelastingVenster3D* tabel)
    : GeneratorVenster(document, shell, tabel, Gegevens(StaafLastSoort3D::Temperatuur).generator + 1, false, 1165, 1023, 2602),
      tabel_(tabel) {
  setObjectName(Gegevens(StaafLastSoort3D::Temperatuur).generator);
  setWindowTitle(Q(Tekst(3215)));
  ZonderLijst(Tekst(1165));
  const Model& m = model();
  MaskEdit1->setText("1");

  const bool si = m.Eenheden[0] == 1;
  const std::string L = LengteEenheidTekst(m.Eenheden);
  const std::string graad = si ? "°C" : "F";
  const std::string eenheden[4] = {"[" + graad + "]", "[" + graad + "/" + L + "]", "[" + graad + "/" + L + "]",
                                   "[1/" + graad + "]*1E-5"};
  const int teksten[4] = {2633, 3216, 3217, 3218};
  const char* namen[4] = {"MaskEdit2", "MaskEdit4", "MaskEdit5", "MaskEdit6"};
  QLineEdit** velden[4] = {&MaskEdit2, &MaskEdit4, &MaskEdit5, &MaskEdit6};
  VeldRijen rijen(this, instellingen().TaalOffset);
  // The end bar starts at the last bar of the model. With the begin bar at 1, an untouched form
  // for 12 bars therefore covers bars 1 to 12.
  rijen.Maak(Waardeveld("MaskEdit3", 1166, StrInt(m.AantalStaven, 3), {}, "Label3"));
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  rijen.Plaats(Velden(), 0, {"MaskEdit3"});
  for (int i = 0; i < 4; ++i) {
    // The field's unit on a label of its own after it.
    const std::string eenheid = "Label" + std::to_string(11 + i);
    rijen.Maak({Waardeveld(namen[i], teksten[i]), {.naam = eenheid, .soort = VeldSoort::Label, .bijschriftAchter = eenheden[i]}});
    // Index i here must stay in step with the field order in Genereer, which pairs labels_[i] with
    // value i in its messages.
    labels_[static_cast<std::size_t>(i)] = qobject_cast<QLabel*>(rijen.Bijschrift(namen[i]));
    *velden[i] = rijen.Vak<QLineEdit>(namen[i]);
    rijen.Plaats(Velden(), 1 + i, {namen[i]});
    Velden()->addWidget(rijen.Besturing(eenheid), 1 + i, 2);
  }
  rijen.Maak({.naam = "Label5", .soort = VeldSoort::Label, .tekst = 1871, .bijschriftNaam = "Label4"});
  Label5 = rijen.Vak<QLabel>("Label5");
  rijen.Plaats(Velden(), 5, {"Label5"});
  TabelGewijzigd();
}

void TemperatuurBelastingGenerator3D::TabelGewijzigd() {
  Label5->setText(tabel_ ? Q(StrInt(tabel_->GevalGetoond(), 3)) : QString());
  Label7->setText(Q(StrInt(model().AantalStaven, 3)));
}

bool TemperatuurBelastingGenerator3D::event(QEvent* e) {
  // The table may have moved to another case, or the model may have gained bars, while this window
  // was in the background. The two labels are therefore read again on every activation.
  if (e->type() == QEvent::WindowActivate) TabelGewijzigd();
  return GeneratorVenster::event(e);
}

// Returns false before anything is written when a field is refused. The list argument stays
// unused, since the constructor chose the form without a list and the range comes from the two bar
// fields.
bool TemperatuurBelastingGenerator3D::Genereer(const std::vector<int>& /*lijst*/) {
  const int taal = instellingen().TaalOffset;
  std::vector<std::string> fouten;
  int begin = 0, eind = 0;
  if (!LeesGeheelVeld(MaskEdit1->text().toStdString(), begin))
    fouten.push_back(VeldFoutTekst(taal, Tekst(1165), MaskEdit1->text().toStdString(), true));
  if (!LeesGeheelVeld(MaskEdit3->text().toStdString(), eind))
    fouten.push_back(VeldFoutTekst(taal, Tekst(1166), MaskEdit3->text().toStdString(), true));
  std::array<double, 4> w{};
  const QLineEdit* velden[4] = {MaskEdit2, MaskEdit4, MaskEdit5, MaskEdit6};
  // The order is that of the model's values: 0 mean temperature, 1 and 2 the gradients, 3 the
  // coefficient. It equals the table's column number minus one.
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string t = velden[i]->text().toStdString();
    if (!LeesGetalVeld(t, w[i])) fouten.push_back(VeldFoutTekst(taal, labels_[i]->text().toStdString(), t, false));
  }
  // A coefficient not given is 1.0 (1E-5 per degree), as the table takes it: a 0 would
  // leave every generated temperature without effect.
  if (w[3] == 0.0) w[3] = 1.0;
  Model& m = model();
  // The range is checked only when every field could be read; otherwise an unreadable bar field
  // would also bring a range message about a number nobody typed.
  if (fouten.empty()) fouten = StaafBereikFouten3D(taal, begin, eind, m.AantalStaven);
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  if (!fouten.empty()) return false;
  const int geval = tabel_ ? tabel_->GevalGetoond() : 1;
  int aantal = 0;
  // Kept as a function so that the table can do its own check before the model changes. The count
  // is filled by reference and has a meaning only after the function has run.
  auto schrijf = [&] { aantal = GenereerTemperatuur3D(m, geval, begin, eind, w); };
  if (tabel_) {
    if (!tabel_->OKEnGenereer(schrijf)) return false;
    tabel_->StringGrid1->setFocus();
  } else {
    schrijf();
  }
  MeldLastenGegenereerd(1249, aantal);
  return true;
}
