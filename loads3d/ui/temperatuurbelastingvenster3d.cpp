/*
 * Edits the temperature loads of one base case at a time in a grid where bar s stands in row s + 1
 * and column k holds the model's value k - 1. Waarde and ZetWaarde go straight to the model for
 * the case in geval_, and Vullen rebuilds the headings and rows from it. OK looks at every base
 * case, not just the shown one, before it settles whether the model has temperature loads. The
 * generator and the copy dialog write through this window, so that their changes count as edits of
 * this table.
 */
#include "loads3d/ui/temperatuurbelastingvenster3d.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "loads3d/belastingen3d.h"
#include "loads3d/ui/temperatuurbelastinggenerator3d.h"
#include "loads3d/werkboekbelastingen3d.h"
#include "model/model.h"
#include "model/staaflastsoort3d.h"
#include "numbers/format.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"


TemperatuurBelastingVenster3D::TemperatuurBelastingVenster3D(InvoerDocument& document, Shell& shell, QWidget* parent)
    : LastTabel3D(document, shell, Gegevens(StaafLastSoort3D::Temperatuur).tabel + 1,
                  Gegevens(StaafLastSoort3D::Temperatuur).deel, parent) {
  MeldOpen(this);
  setObjectName(Gegevens(StaafLastSoort3D::Temperatuur).tabel);  // 3D temperature loads
  setWindowTitle(Q(Tekst(2624)));

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(5);
  for (int k = 1; k <= 4; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, 120);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(2626) + Tekst(4944)));

  MaakGevalKeuze();
  auto* gelijk = new QHBoxLayout();
  static const char* namen[4] = {"Button22", "Button1", "Button2", "Button3"};
  for (int k = 1; k <= 4; ++k) {
    QPushButton* b = MaakGelijkKnop(namen[k - 1], k);
    b->setText(Q(Tekst(437)));
    b->setToolTip(Q(Tekst(438)));
    // The button is to stand in the row of its own, and a widget belongs to one layout at a time,
    // so it leaves the panel's layout first.
    Paneel()->removeWidget(b);
    gelijk->addWidget(b);
    GelijkKnoppen[static_cast<std::size_t>(k - 1)] = b;
  }
  Paneel()->addLayout(gelijk);
  MaakUndoRedo();
  MaakKlembordNoot();
  // The workbook gets a function instead of a number, because the shown case can change after this
  // line. It is zero-based there: case 1 gives 0.
  MaakWerkboekKnoppen(TemperatuurBelastingWerkboek3D([this] { return geval_ - 1; }), 4403, 4404);
  // The rename comes before the generation button takes the name, or two children would answer to
  // the same object name.
  BitBtn3->setObjectName("BitBtn4");  // Help (BitBtn3 is the generation here)
  MaakGeneratieKnop("BitBtn3", [this] { return new TemperatuurBelastingGenerator3D(this->document(), this->shell(), this); }, [this] { return model().AantalStaven > 0; });
  BitBtn24 = new QPushButton(Q(Tekst(4467)), this);
  BitBtn24->setObjectName("BitBtn24");
  BitBtn24->setToolTip(Q(Tekst(4470)));
  Paneel()->addWidget(BitBtn24);
  connect(BitBtn24, &QPushButton::clicked, this, [this] { Veilig([this] { KopieerBelastingVenster::Toon(*this, this->shell()); }); });
  Label1 = new QLabel(Q(Tekst(3603)), this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Paneel()->addWidget(Label1);
  auto* noot = new QLabel(Q(Tekst(436)), this);
  noot->setObjectName("LabelEffect7");
  noot->setStyleSheet("color: navy;");
  Paneel()->addWidget(noot);

  // A model without temperature loads starts from zero temperatures (the coefficients stay).
  Model& m = model();
  OpenTemperatuurBelastingen3D(m);
  Afronden();
}

// Ends what MeldOpen began in the constructor, so that the pair spans the life of the window.
TemperatuurBelastingVenster3D::~TemperatuurBelastingVenster3D() {
  MeldGesloten(this);
}

void TemperatuurBelastingVenster3D::Vullen() {
  Model& m = model();
  OpenTemperatuurBelastingen3D(m);
  const bool si = m.Eenheden[0] == 1;
  const int e = m.Eenheden[1];
  const std::string graad = si ? "  [°C]" : "  [F]";
  // In SI, length units 2 and 4 give millimetres and the others metres; otherwise unit 2 gives
  // feet and the rest inches. Eenheden starting with 1, 4 thus shows [°C/mm].
  const std::string gradient = si ? (e == 2 || e == 4 ? "  [°C/mm]" : "  [°C/m]") : (e == 2 ? "  [F/ft]" : "  [F/in]");
  static const int kop[5] = {3079, 3601, 3216, 3217, 3602};
  for (int k = 0; k <= 4; ++k) StringGrid1->SetCells(k, 0, Q(Tekst(kop[k])));
  StringGrid1->SetCells(0, 1, "  [-]");
  StringGrid1->SetCells(1, 1, Q(graad));
  StringGrid1->SetCells(2, 1, Q(gradient));
  StringGrid1->SetCells(3, 1, Q(gradient));
  StringGrid1->SetCells(4, 1, si ? "[1/°C]*1E-5" : "[1/F]*1E-5");
  // Two heading rows come on top of the bars: 10 bars make 12 rows, with bar 10 in row 11.
  StringGrid1->SetRowCount(m.AantalStaven + 2);
  for (int s = 1; s <= m.AantalStaven; ++s) {
    // A coefficient not given is 1.0 (1E-5 per degree), in the model too.
    if (TemperatuurWaarde3D(m, geval_, s, 3) == 0.0) ZetTemperatuurWaarde3D(m, geval_, s, 3, 1.0);
    StringGrid1->ZetCel(0, s + 1, StrInt(s, 3));
    for (int k = 1; k <= 4; ++k) VulWaarde(k, s + 1);
  }
  GeneratieBijwerken();
}

// Column 2 in row 5, for example, is value 1 (the gradient about Y) of bar 4.
double TemperatuurBelastingVenster3D::Waarde(int kol, int rij) const { return TemperatuurWaarde3D(model(), geval_, rij - 1, kol - 1); }

void TemperatuurBelastingVenster3D::ZetWaarde(int kol, int rij, double w) {
  Model& m = model();
  // The flag only goes on here, and only for columns 1 to 3, since a coefficient alone is no load.
  // Typing a load back to zero leaves it on until OK works it out again.
  if (ZetTemperatuurWaarde3D(m, geval_, rij - 1, kol - 1, w) && kol <= 3) m.TemperatuurBelasting3DAanwezig = true;
}

std::string TemperatuurBelastingVenster3D::WaardeTekst(int kol, double w) const {
  return kol == 4 ? StrFixed(w, 8, 4) : FormatFloat(Formaat00000E00, w);
}

// Stops at the first bar that has a temperature or gradient but a coefficient of 0, names its case
// and bar, and puts the cursor in the coefficient cell.
bool TemperatuurBelastingVenster3D::OKUitvoeren() {
  Model& m = model();
  // A coefficient of 0 would make every temperature of its bar ineffective without a word.
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
    for (int s = 1; s <= m.AantalStaven; ++s)
      if (TemperatuurWaarde3D(m, g, s, 3) == 0.0 &&
          (TemperatuurWaarde3D(m, g, s, 0) != 0.0 || TemperatuurWaarde3D(m, g, s, 1) != 0.0 ||
           TemperatuurWaarde3D(m, g, s, 2) != 0.0)) {
        Weiger(Tekst(1474) + std::to_string(g) + Tekst(3605) + std::to_string(s) + ": " + Tekst(3602) + Tekst(656));
        // The grid holds one case only, so the faulty case must be shown before its cell can be
        // made current.
        if (g != geval_) KiesGeval(g);
        StringGrid1->ZetHuidigeCel(4, s + 1);
        return false;
      }
  // Worked out from the whole model, so the flag also goes off when the last load has been
  // removed.
  m.TemperatuurBelasting3DAanwezig = TemperatuurAanwezig3D(m);
  if (NaOK) NaOK();
  return true;
}

int TemperatuurBelastingVenster3D::KopieerStaafBelasting(int geval, int van, const std::vector<int>& naar) {
  // The copy has to be an edit of the shown case, so another case is brought up first. If that
  // fails nothing is copied and the count is 0.
  if (geval != geval_ && !KiesGeval(geval)) return 0;
  int n = 0;
  SchrijfAlsEenStap([&] { n = KopieerTemperatuurBelasting3D(model(), geval, van, naar); });
  return n;
}
