/*
 * Shows six constants and two angles of the concrete design in fields and writes them back at OK.
 * The eight values travel as one array in a fixed order, the constants at 0 to 5, α at 6 and θ at
 * 7, and the fields, the names in the messages and the Model members all follow it. ToonWaarden
 * fills the fields from the working copy or from the defaults and keeps the numbers in getoond_.
 * OKUitvoeren goes the other way: LeesVelden reads the texts, UitVelden makes the constants, and
 * the model is written after the check.
 */
#include "barprops/ui/wapeningsconstanteneurocodevenster.h"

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
#include "numbers/tabelcellen.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"

using namespace wapeningsconstanten;

WapeningsConstantenEurocodeVenster::WapeningsConstantenEurocodeVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GegevensVenster(document, shell, eigenaar, "TWapeningsFactorenEurocode", "WapeningsFactorenEurocode") {
  MeldOpen(this);
  const int to = TaalOffset();
  setWindowTitle(Q(E(to, "Wapeningsfactoren NEN-EN 1992-1-1 (beton)", "Reinforcement factors Eurocode 1992-1-1 (concrete)",
                     "Bewehrungsbeiwerte DIN EN 1992-1-1 (Beton)")));
  // The fields are made before the groups, which receive them through Edits.data() and pick them
  // by index. Fields 6 and 7 are the angles and a little wider.
  for (int i = 0; i < 8; ++i) {
    QLineEdit* e = ConstanteVeld(this, i, i >= 6);
    Edits[static_cast<std::size_t>(i)] = e;
    // Typing keeps the characters of a number; a comma becomes the decimal point.
    connect(e, &QLineEdit::textEdited, this, [e](const QString& t) {
      const QString s = Q(GefilterdeCel(t.toStdString(), TekensGetalMetSpatie));
      // A text that passes the filter unchanged is left alone, so that the cursor stays where the
      // user is typing.
      if (s != t) e->setText(s);
    });
  }
  QVBoxLayout* v = Inhoud();
  v->addWidget(Titel(E(to, "Constanten voor wapeningsberekeningen volgens NEN-EN 1992-1-1",
                       "Constants for reinforcement calculations according Eurocode 1992-1-1",
                       "Konstanten für Bewehrungsberechnungen nach DIN EN 1992-1-1"),
                     this));
  v->addWidget(new QLabel(Q(E(to, "Constanten kunnen volgens de nationale bijlage worden gewijzigd",
                              "Constants can be changed according the national annex",
                              "Konstanten können nach dem nationalen Anhang geändert werden")),
                          this));
  auto* links = new QVBoxLayout();
  // The number in each line is a position in Edits, and -1 marks a formula without a field. Here 0
  // is αcc and 1 is γC; a changed number would tie a field to the wrong constant.
  links->addWidget(Groep(this, DrukTitel(to), {{"fcd = αcc · fck / γC", -1, ""}, {"fcd =", 0, "· fck / γC"}, {"γC =", 1, ""}},
                         Edits.data()));
  links->addWidget(Groep(this, TrekTitel(to), {{"fctd = αct · fctk,0.05 / γC", -1, ""}, {"fctd =", 2, "· fctk,0.05 / γC"}},
                         Edits.data()));
  links->addWidget(Groep(this, StaalTitel(to), {{"fyd = fyk / γS", -1, ""}, {"γS =", 3, ""}}, Edits.data()));
  // Field 4 holds the number above the division and not CRd,c itself: 0.18 with γC = 1.5 stands
  // for CRd,c = 0.12.
  links->addWidget(Groep(this, SchuifTitel(to),
                         {{"τmax = CRd,c · k · (100 · ρ1 · fck)^(1/3) + k1 · σcp", -1, ""},
                          {"CRd,c =", 4, "/ γC"},
                          {"k1 =", 5, ""}},
                         Edits.data()));
  // α takes field 6 and θ field 7. The limits on cot θ are text here, and mean an angle θ from
  // about 21.8 to 45 degrees; refusing a value is left to the check at OK.
  links->addWidget(HoekenGroep(this, to, Tekst(534), Edits.data(), 6, "", "   1 ≤ cot θ ≤ 2,5"));
  auto* uitleg = new QGroupBox(Q(Tekst(947)), this);
  auto* ul = new QVBoxLayout(uitleg);
  // Each symbol has its texts in the order Dutch, English, German, the order in which the loop
  // below hands them to E. As a number for the last line: fck = 30 gives 0.21 · 30^(2/3), about
  // 2.03.
  const std::pair<const char*, std::array<const char*, 3>> regels[] = {
      {"fck", {"= karakteristieke cilinderdruksterkte beton", "= characteristic cylinder compression strength concrete",
               "= charakteristische Zylinderdruckfestigkeit Beton"}},
      {"fcd", {"= rekenwaarde druksterkte beton", "= design value compression strength concrete",
               "= Bemessungswert Druckfestigkeit Beton"}},
      {"fcm", {"= gemiddelde druksterkte beton", "= mean value compression strength concrete",
               "= Mittelwert Druckfestigkeit Beton"}},
      {"γC", {"= materiaalfactor beton", "= material factor concrete", "= Materialfaktor Beton"}},
      {"γS", {"= materiaalfactor wapeningsstaal", "= material factor reinforcement steel", "= Materialfaktor Bewehrungsstahl"}},
      {"fctk", {"= karakteristieke axiale treksterkte beton", "= characteristic uni-axial tension strength concrete",
                "= charakteristische zentrische Zugfestigkeit Beton"}},
      {"fctd", {"= rekenwaarde axiale treksterkte beton", "= design value uni-axial tension strength concrete",
                "= Bemessungswert zentrische Zugfestigkeit Beton"}},
      {"fyd", {"= rekenwaarde vloeispanning wapeningsstaal", "= design value yield stress reinforcement steel",
               "= Bemessungswert Streckgrenze Betonstahl"}},
      {"τmax", {"= maximale schuifspanning (zonder dwarskrachtwapening)",
                "= maximal shear stress capacity (without shear reinforcement)",
                "= maximale Schubspannung (ohne Schubbewehrung)"}},
      {"ρ1", {"= verhouding buigwapening/betondoorsnede", "= ratio bending reinforcement/concrete area",
              "= Verhältnis Biegebewehrung/Betonfläche"}},
      {"σcp", {"= normaalspanning", "= normal stress", "= Normalspannung"}},
      {"d", {"= nuttige hoogte", "= effective height", "= Nutzhöhe"}},
      {"fcm", {"= fck + 8 (MPa)", "= fck + 8 (MPa)", "= fck + 8 (MPa)"}},
      {"fctk,0.05", {"= 0.21 · fck^(2/3) (≤ C50/60); 1.484 · ln(1 + fcm / 10)",
                     "= 0.21 · fck^(2/3) (≤ C50/60); 1.484 · ln(1 + fcm / 10)",
                     "= 0.21 · fck^(2/3) (≤ C50/60); 1.484 · ln(1 + fcm / 10)"}}};
  for (const auto& [sym, t] : regels) ul->addWidget(new QLabel(Q(std::string(sym) + " " + E(to, t[0], t[1], t[2])), uitleg));
  // Puts the groups and the explanation into the window's layout, so both must be complete by now,
  // and returns the button that is connected below.
  BitBtn4 = Afronden(v, links, uitleg, ul, Tekst(2970));
  MaakOnderregel("");
  LabelNietVerplicht->hide();
  connect(BitBtn4, &QPushButton::clicked, this, [this] { Veilig([this] { StandaardWaardenClick(); }); });

  const Model& m = werk();
  // The order is that of Edits, so the two angles close the list although they are separate
  // members of the model.
  ToonWaarden({m.MateriaalfactorEC1, m.MateriaalfactorEC2, m.MateriaalfactorEC3, m.MateriaalfactorEC4, m.MateriaalfactorEC5,
               m.MateriaalfactorEC6, m.HoekDwarskrachtWapening, m.HoekDrukdiagonaal});
}

WapeningsConstantenEurocodeVenster::~WapeningsConstantenEurocodeVenster() {
  MeldGesloten(this);
}

// The 6 is the index of the first angle, from which the fields use the wider number format.
void WapeningsConstantenEurocodeVenster::ToonWaarden(const std::array<double, 8>& w) { ToonVelden(Edits, w, 6, getoond_); }

// Changes the fields and getoond_ but not the model, so Cancel still drops the defaults. A
// default-constructed WapeningsFactorenEC supplies the values.
void WapeningsConstantenEurocodeVenster::StandaardWaardenClick() { ToonWaarden(Velden(WapeningsFactorenEC{})); }

bool WapeningsConstantenEurocodeVenster::OKUitvoeren() {
  std::array<double, 8> w{};
  // In the order of Edits, since LeesVelden uses the name at the same index to tell which field it
  // refuses.
  const std::array<std::string, 8> namen{"αcc", "γC", "αct", "γS", "CRd,c", "k1", "α", "θ"};
  // A field whose text was not changed gives back its number from getoond_, so opening the window
  // and pressing OK does not round the constants to three decimals.
  if (const std::string f = LeesVelden(Edits, namen, getoond_, w, TaalOffset()); !f.empty()) {
    Fout(f, false);
    return false;
  }
  const auto f = UitVelden<WapeningsFactorenEC>(w);
  // The first failure refuses the OK; nothing is written.
  if (const std::string t = ControleWapeningsFactorenEC(f, TaalOffset()); !t.empty()) {
    Fout(t, false);
    return false;
  }
  // Reached only when reading and checking have both passed, so a refused OK leaves all eight
  // values as they were.
  Model& m = model();
  double* doel[] = {&m.MateriaalfactorEC1, &m.MateriaalfactorEC2, &m.MateriaalfactorEC3,
                    &m.MateriaalfactorEC4, &m.MateriaalfactorEC5, &m.MateriaalfactorEC6};
  // The model has a separate member for each constant, so the pointers above map C[0] to
  // MateriaalfactorEC1 and so on to C[5].
  for (std::size_t i = 0; i < 6; ++i) *doel[i] = f.C[i];
  m.HoekDwarskrachtWapening = f.Alfa;
  m.HoekDrukdiagonaal = f.Theta;
  return true;
}
