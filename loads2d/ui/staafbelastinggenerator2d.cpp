/*
 * Builds a generator window for one kind of bar load and writes a run of such loads over a range
 * of bars. A table per kind, SoortVan, gives the title, the closing message and the value fields,
 * and the constructor makes the controls from it. Genereer reads the fields back in the same
 * order, collects every refusal, and writes only when there is none. The writing goes through the
 * load table when there is one, so that its typed cells are dealt with first.
 */
#include "loads2d/ui/staafbelastinggenerator2d.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

#include "core/algemeen.h"
#include "core/shell.h"
#include "loads2d/ui/staafbelastingvenster.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

// A value field: its label (a text number, or a fixed text with the unit) and default. Not
// file-local: the window's Soort (declared in the header) holds a list of them.
struct GeneratorVeld2D {
  int tekst = 0;         // 0: `kop` with `eenheid`
  std::string kop;       // "Qi"
  char eenheid = ' ';    // 'L' length, 'q' force per length, 'F' force, 'M' moment, 'T' per length (°C), ' ' none
  double standaard = 0;
};

namespace {

// With metres and kN, 'q' gives " [kN/m]" and 'M' gives " [kN.m]"; an unknown letter gives no
// unit.
std::string GeneratorEenheid2D(char e, const Model& m) {
  const std::string L = LengteEenheidTekst(m.Eenheden), F = KrachtEenheidTekst(m.Eenheden);
  switch (e) {
    case 'L': return " [" + L + "]";
    case 'q': return " [" + F + "/" + L + "]";
    case 'F': return " [" + F + "]";
    case 'M': return " [" + F + "." + L + "]";
    case 'T': return "[°C/" + L + "]";
    default: return "";
  }
}

}  // namespace

// titel and melding are text numbers. The order of velden is the order in which the values reach
// GenereerReeks, so changing it changes what each number means there.
struct StaafBelastingGenerator2D::Soort {
  int titel, melding;
  bool sluitNaGeneratie;
  std::vector<GeneratorVeld2D> velden;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
const StaafBelastingGenerator2D::Soort& StaafBelastingGenerator2D::SoortVan(StaafLastSoort2D s) {
  static const GeneratorVeld2D hoek{956, "", ' ', 90};
  using S = StaafLastSoort2D;
  switch (s) {
    case S::Verdeeld: {
      static const Soort v{1250, 1251, false, {{0, "Qi", 'q', 0}, {0, "Qj", 'q', 0}, hoek}};
      return v;
    }
    case S::Blok: {
      static const Soort v{955, 959, true,
                           {{0, "Xi", 'L', 0}, {0, "Qi", 'q', 0}, {0, "Xj", 'L', 0}, {0, "Qj", 'q', 0}, hoek}};
      return v;
    }
    case S::Driehoek: {
      static const Soort v{960, 961, false, {{0, "Xd", 'L', 1}, {0, "Qd", 'q', 0}, hoek}};
      return v;
    }
    case S::Punt: {
      static const Soort v{1229, 1230, false, {{0, "Xp", 'L', 1}, {0, "Fp", 'F', 0}, hoek}};
      return v;
    }
    case S::Moment: {
      static const Soort v{1219, 1220, false, {{0, "Xm", 'L', 1}, {0, "M", 'M', 0}}};
      return v;
    }
    case S::Temperatuur: {
      static const Soort v{1246, 1249, false,
                           {{1247, "", ' ', 0}, {1248, "", 'T', 0}, {0, "Uitz. Coëff. [1/°C]*1E-5", ' ', 0}}};
      return v;
    }
    case S::Willekeurig:
    case S::EigenGewicht: break;
  }
  throw std::invalid_argument("bar-load kind without a generator");
}
#pragma GCC diagnostic pop

namespace {

// The generator's form name (objectName) and the section of its stored position: the form
// name without its leading "T".
const char* GeneratorNaam2D(StaafLastSoort2D s) {
  const char* naam = Gegevens(s).generator;
  if (!naam) throw std::invalid_argument("bar-load kind without a generator");
  return naam;
}

}  // namespace

// The + 1 skips the leading "T" of the form name for the stored position. tabel is used before the
// body runs, so it may not be null here.
StaafBelastingGenerator2D::StaafBelastingGenerator2D(InvoerDocument& document, Shell& shell, StaafBelastingVenster* tabel)
    : GeneratorVenster(document, shell, tabel, GeneratorNaam2D(tabel->Soort()) + 1, false, 943, 1023, 433),
      tabel_(tabel),
      soort_(tabel->Soort()),
      lijst_(MaakStaafBelastingLijst(tabel->Soort())) {
  const Soort& s = SoortVan(soort_);
  setObjectName(GeneratorNaam2D(soort_));
  setWindowTitle(Q(Tekst(s.titel)));
  setToolTip(Q(Tekst(s.titel)));
  ZonderLijst(Tekst(943));
  const Model& m = model();

  VeldRijen rijen(this, instellingen().TaalOffset);
  // The proposed range is the whole frame, from bar 1 to the last bar.
  rijen.Maak({Waardeveld("MaskEdit2", 944, StrInt(1, 3), {}, "Label2"),
              Waardeveld("MaskEdit3", 945, StrInt(m.AantalStaven, 3), {}, "Label3")});
  MaskEdit2 = rijen.Vak<QLineEdit>("MaskEdit2");
  MaskEdit3 = rijen.Vak<QLineEdit>("MaskEdit3");
  int rij = rijen.Plaats(Velden(), 0, {"MaskEdit2", "MaskEdit3"});
  for (std::size_t i = 0; i < s.velden.size(); ++i) {
    const GeneratorVeld2D& v = s.velden[i];
    // MaskEdit1 to MaskEdit3 hold the start number and the bar range, so the value fields count on
    // from 4: the second value is MaskEdit5 with Label5.
    const std::string n = std::to_string(4 + i);
    const std::string naam = "MaskEdit" + n;
    // A field with a text number takes its label from that text and adds only the unit; kop counts
    // only when tekst is 0.
    rijen.Maak(Waardeveld(naam, v.tekst, StrFixed(v.standaard, 8, 3),
                          (v.tekst ? std::string() : v.kop) + GeneratorEenheid2D(v.eenheid, m), "Label" + n));
    rij = rijen.Plaats(Velden(), rij, {naam});
    // Waarden and WaardeLabels grow together, so one index finds a field and the label that names
    // it in a message.
    Waarden.push_back(rijen.Vak<QLineEdit>(naam));
    WaardeLabels.push_back(qobject_cast<QLabel*>(rijen.Bijschrift(naam)));
  }
  // For a kind without the choice of axes, Assen stays null, which Genereer tests.
  if (lijst_->HeeftGlobaal()) {
    rijen.Maak(Keuzerij("RadioGroup1", 9103, {9104, 9105}, "RadioButton"));
    RadioGroup1 = rijen.Vak<QGroupBox>("RadioGroup1");
    Assen = rijen.Keuze("RadioGroup1", 0)->group();
    rijen.Plaats(Velden(), rij, {"RadioGroup1"});
  }
  Label7->setText(Q(StrInt(m.AantalStaven, 3)));
  StelStartVoor();
}

// Proposes the number after the last load of the case shown: with 4 loads present it gives 5.
// Without a table it gives 1.
void StaafBelastingGenerator2D::StelStartVoor() {
  const int n = tabel_ ? lijst_->Aantal(model(), tabel_->Geval()) : 0;
  MaskEdit1->setText(Q(StrInt(n + 1, 3)));
}

// The list argument is not used, as the bars come from the range fields. The result tells whether
// the run was written.
bool StaafBelastingGenerator2D::Genereer(const std::vector<int>& /*lijst*/) {
  const Soort& s = SoortVan(soort_);
  const int taal = instellingen().TaalOffset;
  std::vector<std::string> fouten;
  // 1. Every field read as it stands; a field that cannot be read is named.
  int getallen[3] = {0, 0, 0};
  const QLineEdit* geheel[3] = {MaskEdit1, MaskEdit2, MaskEdit3};
  const int geheelLabel[3] = {943, 944, 945};
  for (int i = 0; i < 3; ++i) {
    const std::string t = geheel[i]->text().toStdString();
    if (!LeesGeheelVeld(t, getallen[i])) fouten.push_back(VeldFoutTekst(taal, Tekst(geheelLabel[i]), t, true));
  }
  std::vector<double> waarden(Waarden.size(), 0.0);
  for (std::size_t i = 0; i < Waarden.size(); ++i) {
    const std::string t = Waarden[i]->text().toStdString();
    if (!LeesGetalVeld(t, waarden[i]))
      fouten.push_back(VeldFoutTekst(taal, WaardeLabels[i]->text().toStdString(), t, false));
  }
  // 2. The run's checks, all of them.
  Model& m = model();
  const int geval = tabel_ ? tabel_->Geval() : 1;
  // The range is checked only when every field could be read; otherwise the checks would judge
  // numbers that were never typed.
  if (fouten.empty())
    fouten = ReeksFouten(taal, getallen[0], getallen[1], getallen[2], lijst_->Aantal(m, geval), m.AantalStaven);
  for (const std::string& f : fouten) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(f);
  }
  bool geschreven = false;
  if (fouten.empty()) {
    // 3. The table's edited cells are checked as by its OK, the run is written and shown;
    //    the table's Cancel takes it back.
    int aantal = 0;
    // Without a choice of axes the run counts as global; otherwise button 0 means global.
    const bool globaal = !Assen || Assen->checkedId() == 0;
    // aantal is captured by reference and gets its value only when this runs, so the message below
    // must come after it.
    auto schrijf = [&] {
      aantal = lijst_->GenereerReeks(m, geval, getallen[0], getallen[1], getallen[2], waarden, globaal);
    };
    // Without a table the comma expression writes at once and counts as success. With one,
    // OKEnGenereer receives the writing step and its result decides whether the run counts as
    // written.
    if (tabel_ ? tabel_->OKEnGenereer(schrijf) : (schrijf(), true)) {
      geschreven = true;
      if (tabel_) tabel_->StringGrid1->setFocus();
      MeldLastenGegenereerd(s.melding, aantal);
      // The case now holds more loads, so the start number is proposed again for a following run.
      StelStartVoor();
    }
  }
  // Of the kinds in SoortVan only Blok sets this; the other generators stay open for a next run.
  if (s.sluitNaGeneratie) close();
  return geschreven;
}
