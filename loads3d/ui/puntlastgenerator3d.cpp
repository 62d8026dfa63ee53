/*
 * Makes the generator's fields, reads them back and writes a run of point loads into the model by
 * way of the table that opened it. The constructor builds the fields and ends with TabelGewijzigd,
 * which takes the case, the direction and the length of the list from the table. Genereer gathers
 * the refusals of all fields first and writes only when there are none; afterwards it calls
 * TabelGewijzigd again, so that the next start proposed follows the run just made. The table
 * pointer may be null: case 1 and direction 0 are then used and the model is written directly.
 */
#include "loads3d/ui/puntlastgenerator3d.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/shell.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/puntlastvenster3d.h"
#include "model/model.h"
#include "model/staaflastsoort3d.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

PuntlastGenerator3D::PuntlastGenerator3D(InvoerDocument& document, Shell& shell, PuntLastVenster3D* tabel)
    : GeneratorVenster(document, shell, tabel, Gegevens(StaafLastSoort3D::Punt).generator + 1, false, 943, 1023, 433),
      tabel_(tabel) {
  setObjectName(Gegevens(StaafLastSoort3D::Punt).generator);
  setWindowTitle(Q(Tekst(3537)));
  ZonderLijst(Tekst(943));
  const Model& m = model();
  VeldRijen rijen(this, instellingen().TaalOffset);
  rijen.Maak({Waardeveld("MaskEdit2", 944, {}, {}, "Label2"), Waardeveld("MaskEdit3", 945, {}, {}, "Label3"),
              Waardeveld("MaskEdit4", 0, {}, "Xp [" + LengteEenheidTekst(m.Eenheden) + "]", "Label4"),
              Waardeveld("MaskEdit5", 0, {}, "Fp [" + KrachtEenheidTekst(m.Eenheden) + "]", "Label5"),
              Waardeveld("MaskEdit6", 3538, {}, {}, "Label6"),
              {.naam = "Label10", .soort = VeldSoort::Label, .tekst = 472, .bijschriftNaam = "Label9"},
              {.naam = "Label11", .soort = VeldSoort::Label}});
  MaskEdit2 = rijen.Vak<QLineEdit>("MaskEdit2");
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  MaskEdit4 = rijen.Vak<QLineEdit>("MaskEdit4");
  MaskEdit5 = rijen.Vak<QLineEdit>("MaskEdit5");
  MaskEdit6 = rijen.Vak<QLineEdit>("MaskEdit6");
  // These captions carry the model's units, so they have no fixed text number; the labels are kept
  // so that a refusal can quote the caption as shown.
  labelPlaats_ = qobject_cast<QLabel*>(rijen.Bijschrift("MaskEdit4"));
  labelGrootte_ = qobject_cast<QLabel*>(rijen.Bijschrift("MaskEdit5"));
  Label10 = rijen.Vak<QLabel>("Label10");
  Label11 = rijen.Vak<QLabel>("Label11");
  rijen.Plaats(Velden(), 0, {"MaskEdit2", "MaskEdit3", "MaskEdit4", "MaskEdit5", "MaskEdit6", "Label10", "Label11"});
  TabelGewijzigd();
}

void PuntlastGenerator3D::TabelGewijzigd() {
  const Model& m = model();
  Label7->setText(Q(StrInt(m.AantalStaven, 3)));
  // Without a table there is no case or direction to show, and the start position stays as it was.
  if (!tabel_) return;
  Label10->setText(Q(StrInt(tabel_->GevalGetoond(), 3)));
  Label11->setText(Q(Tekst(370 + tabel_->Richting())));
  MaskEdit1->setText(Q(StrInt(AantalPuntlasten(m, tabel_->GevalGetoond(), tabel_->Richting()) + 1, 3)));
}

bool PuntlastGenerator3D::Genereer(const std::vector<int>& /*lijst*/) {
  const int taal = instellingen().TaalOffset;
  std::vector<std::string> fouten;
  int getallen[3] = {0, 0, 0};
  const QLineEdit* geheel[3] = {MaskEdit1, MaskEdit2, MaskEdit3};
  const int geheelLabel[3] = {943, 944, 945};
  for (int i = 0; i < 3; ++i) {
    const std::string t = geheel[i]->text().toStdString();
    // getallen holds start, first bar and last bar in this order. A failed field does not end the
    // loop, so one attempt reports every unreadable field.
    if (!LeesGeheelVeld(t, getallen[i])) fouten.push_back(VeldFoutTekst(taal, Tekst(geheelLabel[i]), t, true));
  }
  double plaats = 0, grootte = 0;
  if (!LeesGetalVeld(MaskEdit4->text().toStdString(), plaats))
    fouten.push_back(VeldFoutTekst(taal, labelPlaats_->text().toStdString(), MaskEdit4->text().toStdString(), false));
  if (!LeesGetalVeld(MaskEdit5->text().toStdString(), grootte))
    fouten.push_back(VeldFoutTekst(taal, labelGrootte_->text().toStdString(), MaskEdit5->text().toStdString(), false));
  // A Y or J anywhere in the text, small or capital, means global. Any other text, an empty field
  // included, means local, so this field is not refused.
  const bool globaal = MaskEdit6->text().toUpper().contains('Y') || MaskEdit6->text().toUpper().contains('J');
  Model& m = model();
  const int geval = tabel_ ? tabel_->GevalGetoond() : 1, richting = tabel_ ? tabel_->Richting() : 0;
  // The range check needs three numbers that were really read; after a reading error it would
  // judge values the user did not type.
  if (fouten.empty())
    fouten = ReeksFouten(taal, getallen[0], getallen[1], getallen[2], AantalPuntlasten(m, geval, richting),
                         m.AantalStaven);
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  if (!fouten.empty()) return false;
  int aantal = 0;
  // The write waits in a lambda so that the table can check its own cells before the model
  // changes. It captures by reference, which is how aantal reaches the message below.
  auto schrijf = [&] {
    aantal = GenereerPuntlasten3D(m, geval, richting, getallen[0], getallen[1], getallen[2], plaats, grootte, globaal);
  };
  if (tabel_) {
    if (!tabel_->OKEnGenereer(schrijf)) return false;
    tabel_->StringGrid1->setFocus();
  } else {
    schrijf();
  }
  MeldLastenGegenereerd(1230, aantal);
  TabelGewijzigd();
  return true;
}
