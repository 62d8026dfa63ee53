#include "barprops/ui/wapeningsconstantenvenster.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <tuple>

#include "barprops/ontwerpgegevens.h"
#include "core/algemeen.h"
#include "core/format.h"
#include "core/modeltypes.h"
#include "core/shell.h"
#include "core/tabelcellen.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"


namespace {

std::string E(int to, const char* nl, const char* en, const char* de) { return EigenTekst(to, nl, en, de); }

QLabel* Titel(const std::string& tekst, QWidget* ouder) {
  auto* l = new QLabel(Q(tekst), ouder);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

/// A group of formula lines; each line a formula text, an optional field and a text after it.
struct Regel {
  std::string voor;
  int veld;  // index into the edits, -1 none
  std::string na;
};

QGroupBox* Groep(QWidget* ouder, const std::string& titel, const std::vector<Regel>& regels, QLineEdit* const* edits) {
  auto* g = new QGroupBox(Q(titel), ouder);
  auto* l = new QGridLayout(g);
  int r = 0;
  for (const Regel& rg : regels) {
    // A formula without a field spans the row, so that the fields stay in one column.
    if (rg.veld < 0) {
      l->addWidget(new QLabel(Q(rg.voor), g), r++, 0, 1, 3);
      continue;
    }
    l->addWidget(new QLabel(Q(rg.voor), g), r, 0);
    l->addWidget(edits[rg.veld], r, 1);
    if (!rg.na.empty()) l->addWidget(new QLabel(Q(rg.na), g), r, 2);
    ++r;
  }
  l->setColumnStretch(2, 1);
  // The fields of every group in one column.
  l->setColumnMinimumWidth(0, g->fontMetrics().horizontalAdvance("CRd,c = 00"));
  return g;
}

QLineEdit* Veld(QWidget* ouder, int i, bool hoek) {
  auto* e = new QLineEdit(ouder);
  e->setObjectName(QString("Edit%1").arg(i + 1));
  e->setAlignment(Qt::AlignRight);
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(hoek ? "000000000" : "00000000") + 12);
  return e;
}

std::string Getal(double x, bool hoek) { return Bijgesneden(StrFixed(x, hoek ? 6 : 5, 3)); }

/// Reads every field; the refusal of the first that is empty or no number ("" when all read).
/// A field that still shows the text it was given reads as the value behind that text.
template <std::size_t N>
std::string LeesVelden(const std::array<QLineEdit*, N>& edits, const std::array<std::string, N>& namen,
                       const std::array<double, N>& getoond, std::array<double, N>& w, int to) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string t = edits[i]->text().toStdString();
    if (edits[i]->property("getoond").toString() == edits[i]->text()) {
      w[i] = getoond[i];
      continue;
    }
    if (LeesGetalCel(t, w[i])) continue;
    edits[i]->setFocus();
    edits[i]->selectAll();
    if (IsLegeCel(t)) return namen[i] + E(to, ": geen waarde ingevoerd", ": no value entered", ": kein Wert eingegeben");
    return namen[i] + ": \"" + Bijgesneden(t) + "\"" + E(to, " is geen getal", " is not a number", " ist keine Zahl");
  }
  return {};
}

/// The titles of the groups both windows show: compression, tension, steel, shear.
std::string DrukTitel(int to) { return E(to, "Beton DRUKsterkte", "Concrete COMPRESSION strength", "Beton DRUCKfestigkeit"); }
std::string TrekTitel(int to) { return E(to, "Beton TREKsterkte", "Concrete TENSION strength", "Beton ZUGfestigkeit"); }
std::string StaalTitel(int to) { return E(to, "Wapeningsstaal", "Reinforcement steel", "Bewehrungsstahl"); }
std::string SchuifTitel(int to) { return E(to, "Controle schuifsterkte", "Check shear strength", "Nachweis Schubfestigkeit"); }

/// The group of the shear reinforcement: α in field `alfa`, θ in the field after it; `naAlfa`
/// and `naTheta` the limits written after each angle's text.
QGroupBox* HoekenGroep(QWidget* ouder, int to, const std::string& graden, QLineEdit* const* edits, int alfa,
                       const std::string& naAlfa, const std::string& naTheta) {
  return Groep(ouder,
               E(to, "Voor dwarskrachtwapening indien nodig", "For shear reinforcement if necessary",
                 "Für Schubbewehrung falls nötig"),
               {{"α =", alfa,
                 graden + "  " +
                     E(to, "hoek dwarskrachtwapening met staafas", "angle shear reinforcement with beam axis",
                       "Winkel Schubbewehrung mit Stabachse") +
                     naAlfa},
                {"θ =", alfa + 1,
                 graden + "  " +
                     E(to, "hoek drukdiagonaal in beton met staafas", "angle compression diagonal in concrete with beam axis",
                       "Winkel Druckdiagonale im Beton mit Stabachse") +
                     naTheta}},
               edits);
}

/// The explanation group `uitleg` ends with "Default values" (BitBtn4), beside the groups
/// `links`; then the bottom line without its note. Returns the button.
QPushButton* Afronden(QVBoxLayout* v, QVBoxLayout* links, QGroupBox* uitleg, QVBoxLayout* ul, const std::string& standaard) {
  ul->addStretch(1);
  auto* b = new QPushButton(Q(standaard), uitleg);
  b->setObjectName("BitBtn4");
  ul->addWidget(b);
  auto* rij = new QHBoxLayout();
  rij->addLayout(links, 1);
  rij->addWidget(uitleg);
  v->addLayout(rij);
  return b;
}

/// Shows `w` in `edits` (the angles from field `hoeken` on) and remembers them as shown.
template <std::size_t N>
void ToonVelden(const std::array<QLineEdit*, N>& edits, const std::array<double, N>& w, std::size_t hoeken,
                std::array<double, N>& getoond) {
  getoond = w;
  for (std::size_t i = 0; i < N; ++i) {
    edits[i]->setText(Q(Getal(w[i], i >= hoeken)));
    edits[i]->setProperty("getoond", edits[i]->text());
  }
}

/// The fields of constants `f`: its constants, then α and θ.
template <class F>
auto Velden(const F& f) {
  constexpr std::size_t n = std::tuple_size_v<decltype(f.C)>;
  std::array<double, n + 2> w{};
  for (std::size_t i = 0; i < n; ++i) w[i] = f.C[i];
  w[n] = f.Alfa;
  w[n + 1] = f.Theta;
  return w;
}

/// The constants of fields `w` (the constants, then α and θ).
template <class F, std::size_t N>
F UitVelden(const std::array<double, N>& w) {
  F f;
  static_assert(std::tuple_size_v<decltype(f.C)> + 2 == N);
  for (std::size_t i = 0; i + 2 < N; ++i) f.C[i] = w[i];
  f.Alfa = w[N - 2];
  f.Theta = w[N - 1];
  return f;
}

}  // namespace

// =========================================================================================
// National constants
// =========================================================================================

WapeningsConstantenVenster::WapeningsConstantenVenster(Shell& shell, QWidget* eigenaar)
    : GegevensVenster(shell, eigenaar, "TWapeningsFactoren", "WapeningsFactoren", 1212) {
  MeldOpen(this);
  const int to = TaalOffset();
  setWindowTitle(Q(E(to, "Materiaalfactoren; internationalisering", "Material factors; internationalisation",
                     "Materialfaktoren; Internationalisierung")));
  for (int i = 0; i < 9; ++i) Edits[static_cast<std::size_t>(i)] = Veld(this, i, i >= 7);
  QVBoxLayout* v = Inhoud();
  v->addWidget(Titel(Tekst(3026), this));
  v->addWidget(new QLabel(Q(E(to, "(pas de waarden volgens de plaatselijke voorschriften toe)",
                              "(do apply the values according to the local structural code)",
                              "(die Werte der örtlichen Vorschriften anwenden)")),
                          this));
  auto* links = new QVBoxLayout();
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
        "γm " + E(to, "= materiaalfactor", "= material factor", "= Materialfaktor"),
        "fc " + E(to, "= rekenwaarde treksterkte beton", "= calculation value tension strength concrete",
                  "= Bemessungswert Zugfestigkeit Beton"),
        "fs " + E(to, "= rekenwaarde vloeispanning wapeningsstaal", "= design value yield stress reinforcement steel",
                  "= Bemessungswert Streckgrenze Bewehrungsstahl")})
    ul->addWidget(new QLabel(Q(s), uitleg));
  BitBtn4 = Afronden(v, links, uitleg, ul, Tekst(2970));
  BitBtn4->setToolTip(Q(E(to, "Materiaalfactoren volgens NEN 6720", "Material factors according Dutch code(NEN 6720)",
                          "Materialfaktoren nach NEN 6720")));
  MaakOnderregel("");
  LabelNietVerplicht->hide();
  connect(BitBtn4, &QPushButton::clicked, this, [this] { Veilig([this] { BitBtn4Click(); }); });

  // Opening: with the NEN flag set the seven constants shown are the NEN 6720 values.
  const Model& m = werk();
  std::array<double, 9> w{m.MateriaalfactorNEN1, m.MateriaalfactorNEN2, m.MateriaalfactorNEN3, m.MateriaalfactorNEN4,
                          m.MateriaalfactorNEN5, m.MateriaalfactorNEN6, m.MateriaalfactorNEN7, m.HoekDwarskrachtWapening,
                          m.HoekDrukdiagonaal};
  if (m.MateriaalfactorenNEN) {
    const WapeningsFactorenNEN nen;
    for (std::size_t i = 0; i < 7; ++i) w[i] = nen.C[i];
  }
  ToonWaarden(w);
}

WapeningsConstantenVenster::~WapeningsConstantenVenster() {
  MeldGesloten(this);
}

void WapeningsConstantenVenster::ToonWaarden(const std::array<double, 9>& w) { ToonVelden(Edits, w, 7, getoond_); }

void WapeningsConstantenVenster::BitBtn4Click() { ToonWaarden(Velden(WapeningsFactorenNEN{})); }

bool WapeningsConstantenVenster::OKUitvoeren() {
  // 1. Every field read; one that is empty or no number refuses the whole OK.
  std::array<double, 9> w{};
  const std::array<std::string, 9> namen{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "α", "θ"};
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
  for (std::size_t i = 0; i < 7; ++i) teksten[i] = Edits[i]->text().toStdString();
  Model& m = model();
  double* doel[] = {&m.MateriaalfactorNEN1, &m.MateriaalfactorNEN2, &m.MateriaalfactorNEN3, &m.MateriaalfactorNEN4,
                    &m.MateriaalfactorNEN5, &m.MateriaalfactorNEN6, &m.MateriaalfactorNEN7};
  for (std::size_t i = 0; i < 7; ++i) *doel[i] = f.C[i];
  m.HoekDwarskrachtWapening = f.Alfa;
  m.HoekDrukdiagonaal = f.Theta;
  m.MateriaalfactorenNEN = IsNENStandaard(teksten);
  return true;
}

// =========================================================================================
// Eurocode constants
// =========================================================================================

WapeningsConstantenEurocodeVenster::WapeningsConstantenEurocodeVenster(Shell& shell, QWidget* eigenaar)
    : GegevensVenster(shell, eigenaar, "TWapeningsFactorenEurocode", "WapeningsFactorenEurocode", 1216) {
  MeldOpen(this);
  const int to = TaalOffset();
  setWindowTitle(Q(E(to, "Wapeningsfactoren Eurocode 1992-1-1 (beton)", "Reinforcement factors Eurocode 1992-1-1 (concrete)",
                     "Bewehrungsfaktoren Eurocode 1992-1-1 (Beton)")));
  for (int i = 0; i < 8; ++i) {
    QLineEdit* e = Veld(this, i, i >= 6);
    Edits[static_cast<std::size_t>(i)] = e;
    // Typing keeps the characters of a number; a comma becomes the decimal point.
    connect(e, &QLineEdit::textEdited, this, [e](const QString& t) {
      const QString s = Q(GefilterdeCel(t.toStdString(), TekensGetalMetSpatie));
      if (s != t) e->setText(s);
    });
  }
  QVBoxLayout* v = Inhoud();
  v->addWidget(Titel(E(to, "Constanten voor wapeningsberekeningen volgens Eurocode 1992-1-1",
                       "Constants for reinforcement calculations according Eurocode 1992-1-1",
                       "Konstanten für Bewehrungsberechnungen nach Eurocode 1992-1-1"),
                     this));
  v->addWidget(new QLabel(Q(E(to, "Constanten kunnen volgens de nationale bijlage worden gewijzigd",
                              "Constants can be changed according the national annex",
                              "Konstanten können nach dem nationalen Anhang geändert werden")),
                          this));
  auto* links = new QVBoxLayout();
  links->addWidget(Groep(this, DrukTitel(to), {{"fcd = αcc · fck / γC", -1, ""}, {"fcd =", 0, "· fck / γC"}, {"γC =", 1, ""}},
                         Edits.data()));
  links->addWidget(Groep(this, TrekTitel(to), {{"fctd = αct · fctk,0.05 / γC", -1, ""}, {"fctd =", 2, "· fctk,0.05 / γC"}},
                         Edits.data()));
  links->addWidget(Groep(this, StaalTitel(to), {{"fyd = fyk / γS", -1, ""}, {"γS =", 3, ""}}, Edits.data()));
  links->addWidget(Groep(this, SchuifTitel(to),
                         {{"τmax = CRd,c · k · (100 · ρ1 · fck)^(1/3) + k1 · σcp", -1, ""},
                          {"CRd,c =", 4, "/ γC"},
                          {"k1 =", 5, ""}},
                         Edits.data()));
  links->addWidget(HoekenGroep(this, to, Tekst(534), Edits.data(), 6, "", "   1 ≤ cot θ ≤ 2,5"));
  auto* uitleg = new QGroupBox(Q(Tekst(947)), this);
  auto* ul = new QVBoxLayout(uitleg);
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
               "= Bemessungswert Streckgrenze Bewehrungsstahl"}},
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
  BitBtn4 = Afronden(v, links, uitleg, ul, Tekst(2970));
  MaakOnderregel("");
  LabelNietVerplicht->hide();
  connect(BitBtn4, &QPushButton::clicked, this, [this] { Veilig([this] { BitBtn4Click(); }); });

  const Model& m = werk();
  ToonWaarden({m.MateriaalfactorEC1, m.MateriaalfactorEC2, m.MateriaalfactorEC3, m.MateriaalfactorEC4, m.MateriaalfactorEC5,
               m.MateriaalfactorEC6, m.HoekDwarskrachtWapening, m.HoekDrukdiagonaal});
}

WapeningsConstantenEurocodeVenster::~WapeningsConstantenEurocodeVenster() {
  MeldGesloten(this);
}

void WapeningsConstantenEurocodeVenster::ToonWaarden(const std::array<double, 8>& w) { ToonVelden(Edits, w, 6, getoond_); }

void WapeningsConstantenEurocodeVenster::BitBtn4Click() { ToonWaarden(Velden(WapeningsFactorenEC{})); }

bool WapeningsConstantenEurocodeVenster::OKUitvoeren() {
  std::array<double, 8> w{};
  const std::array<std::string, 8> namen{"αcc", "γC", "αct", "γS", "CRd,c", "k1", "α", "θ"};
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
  Model& m = model();
  double* doel[] = {&m.MateriaalfactorEC1, &m.MateriaalfactorEC2, &m.MateriaalfactorEC3,
                    &m.MateriaalfactorEC4, &m.MateriaalfactorEC5, &m.MateriaalfactorEC6};
  for (std::size_t i = 0; i < 6; ++i) *doel[i] = f.C[i];
  m.HoekDwarskrachtWapening = f.Alfa;
  m.HoekDrukdiagonaal = f.Theta;
  return true;
}
