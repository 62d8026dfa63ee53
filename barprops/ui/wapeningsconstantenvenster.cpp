/*
 * Shows seven design constants and two angles for editing and writes them to the model on OK. One
 * index order ties the code together: 0 to 6 are the constants, 7 the angle of the shear
 * reinforcement and 8 that of the strut, in Edits, in getoond_ and in the arrays handed to the
 * helpers. ToonWaarden fills the fields, at opening as well as for the default values; OKUitvoeren
 * goes the other way in the order read, check, write. The flag MateriaalfactorenNEN decides at
 * opening whether the stored constants or the NEN values appear.
 */
#include "barprops/ui/wapeningsconstantenvenster.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <string>

#include "barprops/ontwerpgegevens.h"
#include "barprops/ui/wapeningsconstantenhulp.h"
#include "model/modeltypes.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

using namespace wapeningsconstanten;

WapeningsConstantenVenster::WapeningsConstantenVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GegevensVenster(document, shell, eigenaar, "TWapeningsFactoren", "WapeningsFactoren") {
  MeldOpen(this);
  const int to = TaalOffset();
  setWindowTitle(Q(E(to, "Materiaalfactoren; internationalisering", "Material factors; internationalisation",
                     "Teilsicherheitsbeiwerte; Internationalisierung")));
  // The fields must exist before the groups below are built, since these take them from Edits by
  // index. The last argument is true for 7 and 8 alone, the two angles.
  for (int i = 0; i < 9; ++i) Edits[static_cast<std::size_t>(i)] = ConstanteVeld(this, i, i >= 7);
  QVBoxLayout* v = Inhoud();
  v->addWidget(Titel(Tekst(3026), this));
  v->addWidget(new QLabel(Q(E(to, "(pas de waarden volgens de plaatselijke voorschriften toe)",
                              "(do apply the values according to the local structural code)",
                              "(die Werte nach den örtlichen Vorschriften anwenden)")),
                          this));
  auto* links = new QVBoxLayout();
  // The number in the middle of a row is the index in Edits; -1 marks a row of text alone, such as
  // the formula. The indexes follow the constants and not the layout: the tension group takes 3, 4
  // and 5, the steel group after it takes 2.
  links->addWidget(Groep(this, DrukTitel(to), {{"f'c = f'Crep / γm", -1, ""}, {"f'Crep =", 0, "· f'ck"}, {"γm =", 1, ""}},
                         Edits.data()));
  links->addWidget(Groep(this, TrekTitel(to),
                         {{"fc = fCrep / γm", -1, ""}, {"fCrep =", 3, ""}, {"+", 4, "· f'ck"}, {"γm =", 5, ""}}, Edits.data()));
  links->addWidget(Groep(this, StaalTitel(to), {{"fs = fSrep / γm", -1, ""}, {"γm =", 2, ""}}, Edits.data()));
  links->addWidget(Groep(this, SchuifTitel(to), {{"τmax = fc /", 6, ""}}, Edits.data()));
  links->addWidget(HoekenGroep(this, to, Tekst(534), Edits.data(), 7, "  >= 45", "  >= 30; <= 60"));
  auto* uitleg = new QGroupBox(Q(E(to, "Korte uitleg; zie ook de helppagina", "Short explanation; see also help page",
                                   "Kurze Erklärung; siehe auch die Hilfeseite")),
                               this);
  auto* ul = new QVBoxLayout(uitleg);
  for (const std::string& s :
       {"f'ck " + E(to, "= karakteristieke kubusdruksterkte beton", "= characteristic cube pressure strength concrete",
                    "= charakteristische Würfeldruckfestigkeit Beton"),
        "f'c " + E(to, "= rekenwaarde druksterkte beton", "= design value compression strength concrete",
                   "= Bemessungswert Druckfestigkeit Beton"),
        "γm " + E(to, "= materiaalfactor", "= material factor", "= Teilsicherheitsbeiwert"),
        "fc " + E(to, "= rekenwaarde treksterkte beton", "= calculation value tension strength concrete",
                  "= Bemessungswert Zugfestigkeit Beton"),
        "fs " + E(to, "= rekenwaarde vloeispanning wapeningsstaal", "= design value yield stress reinforcement steel",
                  "= Bemessungswert Streckgrenze Betonstahl")})
    ul->addWidget(new QLabel(Q(s), uitleg));
  BitBtn4 = Afronden(v, links, uitleg, ul, Tekst(2970));
  BitBtn4->setToolTip(Q(E(to, "Materiaalfactoren volgens NEN 6720", "Material factors according Dutch code(NEN 6720)",
                          "Teilsicherheitsbeiwerte nach NEN 6720")));
  MaakOnderregel("");
  LabelNietVerplicht->hide();
  connect(BitBtn4, &QPushButton::clicked, this, [this] { Veilig([this] { StandaardWaardenClick(); }); });

  // Opening: with the NEN flag set the seven constants shown are the NEN 6720 values.
  const Model& m = werk();
  std::array<double, 9> w{m.MateriaalfactorNEN1, m.MateriaalfactorNEN2, m.MateriaalfactorNEN3, m.MateriaalfactorNEN4,
                          m.MateriaalfactorNEN5, m.MateriaalfactorNEN6, m.MateriaalfactorNEN7, m.HoekDwarskrachtWapening,
                          m.HoekDrukdiagonaal};
  if (m.MateriaalfactorenNEN) {
    const WapeningsFactorenNEN nen;
    // Seven values are replaced and not nine: the angles shown come from the working copy even
    // when the flag is set.
    for (std::size_t i = 0; i < 7; ++i) w[i] = nen.C[i];
  }
  ToonWaarden(w);
}

WapeningsConstantenVenster::~WapeningsConstantenVenster() {
  MeldGesloten(this);
}

// OKUitvoeren hands the same getoond_ to LeesVelden, so new values must reach the fields through
// here to keep texts and numbers together.
void WapeningsConstantenVenster::ToonWaarden(const std::array<double, 9>& w) { ToonVelden(Edits, w, 7, getoond_); }

// Changes the fields only; the model keeps its constants until OK.
void WapeningsConstantenVenster::StandaardWaardenClick() { ToonWaarden(Velden(WapeningsFactorenNEN{})); }

bool WapeningsConstantenVenster::OKUitvoeren() {
  // 1. Every field read; one that is empty or no number refuses the whole OK.
  std::array<double, 9> w{};
  const std::array<std::string, 9> namen{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "α", "θ"};
  // A text that is not empty is the refusal itself: it is shown, and nothing has been written yet.
  if (const std::string f = LeesVelden(Edits, namen, getoond_, w, TaalOffset()); !f.empty()) {
    Fout(f);
    return false;
  }
  const auto f = UitVelden<WapeningsFactorenNEN>(w);
  // 2. The three checks, each with its own box; a refused OK writes nothing.
  const std::vector<std::string> fouten = ControleWapeningsFactorenNEN(f, TaalOffset());
  for (const std::string& t : fouten) Fout(t);
  if (!fouten.empty()) return false;
  // 3. Write; the flag says whether the constants are the NEN 6720 values as shown.
  std::array<std::string, 7> teksten;
  // The flag is judged by the seven texts and not by the numbers read. The angles are left out, so
  // another α or θ does not change it.
  for (std::size_t i = 0; i < 7; ++i) teksten[i] = Edits[i]->text().toStdString();
  Model& m = model();
  // Same order as f.C; a pointer out of place would store a constant under another's name.
  double* doel[] = {&m.MateriaalfactorNEN1, &m.MateriaalfactorNEN2, &m.MateriaalfactorNEN3, &m.MateriaalfactorNEN4,
                    &m.MateriaalfactorNEN5, &m.MateriaalfactorNEN6, &m.MateriaalfactorNEN7};
  for (std::size_t i = 0; i < 7; ++i) *doel[i] = f.C[i];
  m.HoekDwarskrachtWapening = f.Alfa;
  m.HoekDrukdiagonaal = f.Theta;
  m.MateriaalfactorenNEN = IsNENStandaard(teksten);
  return true;
}
