#include "loads2d/ui/staafbelastingvenster.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "core/algemeen.h"
#include "core/shell.h"
#include "design/ui/rekenlasten.h"
#include "geometry/staafgeometrie.h"
#include "loads2d/staafbelastingcontrole.h"
#include "loads2d/ui/staafbelastinggenerator2d.h"
#include "loads2d/werkboekbelastingen2d.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

namespace {

std::size_t ISb(int n) { return static_cast<std::size_t>(n); }

std::string TSb(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

const char* const kWaardeMasker = " 0.0000E+00;-0.0000E+00";

}  // namespace

StaafBelastingOpmaak StandaardOpmaak(const Model& m, StaafLastSoort2D soort) {
  const TEenheden& e = m.Eenheden;
  const std::string F = KrachtEenheidTekst(e), L = LengteEenheidTekst(e);
  const std::string q = "  [" + F + "/" + L + "]", l = "  [" + L + "]", f = "  [" + F + "]",
                    mom = "  [" + F + "." + L + "]";
  // Temperatures are in degrees Celsius in SI and Fahrenheit in imperial units.
  const std::string graad = e[0] == 1 ? "°C" : "°F";
  const StaafBelastingKolom hoek{Bijgesneden(TSb(482)), TSb(483), true};
  using S = StaafLastSoort2D;
  StaafBelastingOpmaak o;
  o.soort = soort;
  switch (soort) {
    case S::Verdeeld:
      o.titel = 2957, o.invoerHint = 2952, o.telLabel = 2954, o.telHint = 2956;
      o.waarden = {{Bijgesneden(TSb(2959)), q}, {Bijgesneden(TSb(2960)), q}, hoek};
      o.conversie = true;
      break;
    case S::Blok:
      o.titel = 479, o.invoerHint = 500, o.telLabel = 469, o.telHint = 475;
      o.staafKop = 347, o.globaalKnop = 473, o.lokaalKnop = 474;
      o.waarden = {{"Xi", l}, {"Qi", q}, {"Xj", l}, {"Qj", q}, hoek};
      o.conversie = true;
      break;
    case S::Driehoek:
      o.titel = 541, o.invoerHint = 542, o.telLabel = 524, o.telHint = 530;
      o.staafKop = 347;
      o.waarden = {{Bijgesneden(TSb(532)), l}, {Bijgesneden(TSb(535)), q}, {Bijgesneden(TSb(533)), TSb(534), true}};
      o.conversie = true;
      break;
    case S::Punt:
      o.titel = 2291, o.invoerHint = 2296, o.telLabel = 2286, o.telHint = 2289;
      o.waarden = {{"Xp", l}, {"Fp", f}, {Bijgesneden(TSb(2293)), TSb(483), true}};
      break;
    case S::Moment:
      o.titel = 1605, o.invoerHint = 1609, o.telLabel = 1601, o.telHint = 1602;
      o.staafKop = 347, o.assen = 1603;
      o.waarden = {{"Xm", l}, {"M", mom}};
      break;
    case S::Temperatuur:
      o.titel = 2624, o.invoerHint = 2626, o.telLabel = 2628, o.telHint = 2630;
      o.metLengte = false, o.assen = 2631;
      o.waarden = {{Bijgesneden(TSb(2633)), "  [" + graad + "]"},
                   {Bijgesneden(TSb(2634)), "  [" + graad + "/" + L + "]"},
                   {Bijgesneden(TSb(2635)), "[1/" + graad + "]*1E-5"}};
      break;
    case S::Willekeurig:
      throw std::invalid_argument("arbitrary loads have a table of their own");
    case S::EigenGewicht:
      throw std::invalid_argument("the self weight has no table");
  }
  // The form name is the kind's; its stored position is in the section without the "T".
  o.klasse = Gegevens(soort).tabel;
  o.vormNaam = o.klasse.substr(1);
  o.deel = Gegevens(soort).deel;
  return o;
}

StaafBelastingVenster::StaafBelastingVenster(InvoerDocument& document, Shell& shell, StaafBelastingOpmaak opmaak, QWidget* parent)
    : StaafBelastingTabel(document, shell, opmaak.vormNaam, opmaak.deel, parent),
      opmaak_(std::move(opmaak)),
      lijst_(MaakStaafBelastingLijst(opmaak_.soort)) {
  setObjectName(QString::fromStdString(opmaak_.klasse));
  setWindowTitle(Q(Tekst(opmaak_.titel)));
  setToolTip(Q(Tekst(opmaak_.invoerHint)));

  // 1. The grid: two heading rows, the position as row heading; the bar's own columns
  //    follow from the bar number and cannot be typed into, nor can the conversion cells.
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  const int kolommen = opmaak_.conversie ? KolomVerticaal() + 1
                                         : KolomWaarde(lijst_->AantalWaarden()) + (lijst_->HeeftGlobaal() ? 1 : 0);
  StringGrid1->SetColCount(kolommen);
  for (int k = 1; k < KolomStaaf(); ++k) StringGrid1->ZetAlleenLezen(k);
  // Node numbers, the length and the bar need little room; the values get it.
  StringGrid1->SetColWidth(1, 45);
  StringGrid1->SetColWidth(2, 45);
  if (opmaak_.metLengte) StringGrid1->SetColWidth(3, 80);
  StringGrid1->SetColWidth(KolomStaaf(), 70);
  if (KolomGlobaal() > 0) StringGrid1->SetColWidth(KolomGlobaal(), 60);
  StringGrid1->ZetTekens(KolomStaaf(), TekensCijfersMetSpatie);
  for (int i = 0; i < lijst_->AantalWaarden(); ++i) {
    StringGrid1->ZetTekens(KolomWaarde(i), TekensGetalMetSpatie);
    StringGrid1->SetColWidth(KolomWaarde(i), opmaak_.waarden[ISb(i)].hoek ? 80 : 95);
  }
  if (KolomGlobaal() > 0) StringGrid1->ZetTekens(KolomGlobaal(), " YNJyjn");
  if (opmaak_.conversie)
    for (int k : {KolomHorizontaal(), KolomVerticaal()}) {
      StringGrid1->ZetAlleenLezen(k);
      StringGrid1->SetColWidth(k, 75);
    }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(opmaak_.invoerHint)));
  connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int rij, int kol) {
    // In the grid's terms: the fixed column and rows counted.
    const int k = kol + StringGrid1->FixedCols(), p = rij + StringGrid1->FixedRows() - 1;
    if (opmaak_.conversie && (k == KolomHorizontaal() || k == KolomVerticaal()))
      Veilig([&] { ConversieKnop(p, k == KolomHorizontaal()); });
  });

  // 2. The case, the count, insert and delete, the column buttons.
  LabelGeval = new QLabel(this);
  LabelGeval->setObjectName("LabelGeval");
  Paneel()->addWidget(LabelGeval);
  MaakTelVeld(opmaak_.telLabel, opmaak_.telHint, 0);
  MaakInvoegVerwijder(430, 426, 431, 426);
  auto* gelijk = new QGridLayout();
  for (int i = 0; i <= lijst_->AantalWaarden() - (lijst_->HeeftGlobaal() ? 0 : 1); ++i) {
    const std::string naam = i == 0 ? "Button22" : "Button" + std::to_string(i);
    QPushButton* b = MaakGelijkKnop(naam.c_str(), KolomWaarde(i));
    b->setText(Q(Tekst(437)) + " " +
               QString::fromStdString(i < lijst_->AantalWaarden() ? opmaak_.waarden[ISb(i)].kop : Bijgesneden(Tekst(484))));
    b->setToolTip(Q(Tekst(438)));
    Paneel()->removeWidget(b);
    gelijk->addWidget(b, i / 3, i % 3);
  }
  Paneel()->addLayout(gelijk);
  if (lijst_->HeeftGlobaal()) {
    RadioButton1 = new QRadioButton(Q(Tekst(opmaak_.globaalKnop)), this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(Q(Tekst(opmaak_.lokaalKnop)), this);
    RadioButton2->setObjectName("RadioButton2");
    Paneel()->addWidget(RadioButton1);
    Paneel()->addWidget(RadioButton2);
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { Veilig([this] { AllesGlobaal(true); }); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { Veilig([this] { AllesGlobaal(false); }); });
    // A double click in a global cell turns it over instead of opening its editor.
    StringGrid1->viewport()->installEventFilter(this);
  }
  if (opmaak_.assen) {
    Label10 = new QLabel(Q(Tekst(opmaak_.assen)), this);
    Label10->setObjectName("Label10");
    Paneel()->addWidget(Label10);
  }
  if (opmaak_.conversie) {
    CheckBox1 = new QCheckBox(Q(Tekst(476)), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setToolTip(Q(Tekst(477)));
    Paneel()->addWidget(CheckBox1);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool aan) { Veilig([&] { ZetConversie(aan); }); });
  }
  MaakUndoRedo();
  MaakKlembordNoot();
  MaakWerkboekKnoppen(StaafBelastingWerkboek2D(opmaak_.soort, [this] { return Geval() - 1; }), 4403, 4404);
  BitBtn4 = new QPushButton(Q(Tekst(429)), this);
  BitBtn4->setObjectName("BitBtn4");
  Paneel()->addWidget(BitBtn4);
  connect(BitBtn4, &QPushButton::clicked, this, &StaafBelastingVenster::GeneratorClick);
  if (Soort() == StaafLastSoort2D::Verdeeld) Paneel()->addWidget(BitBtn5 = MaakSneeuwKnop(document, this));
  if (Soort() == StaafLastSoort2D::Verdeeld || Soort() == StaafLastSoort2D::Blok) {
    Paneel()->addWidget(BitBtn6 = MaakWindKnop(document, this));
    NeemRekenlastenAan(StringGrid1, [this](int k, int r) { return RekenlastWelkom(k, r); },
                       [this](int k, int r) { Veilig([&] { RekenlastLaten(k, r); }); });
    // While a calculator of this table is open the grid takes its loads only, no row drag.
    StopRijSlepenMetRekenmachineOpen(StringGrid1, Soort() == StaafLastSoort2D::Verdeeld
                                                      ? RijSlepenGestopt::DoorWindOfSneeuw
                                                      : RijSlepenGestopt::DoorWind);
  }

  // 3. The case shown in order of bar number; the copy for Cancel was taken before, so
  //    Cancel and the emergency close give the model back in its own order.
  lijst_->Open(model());
  lijst_->Sorteer(model(), Geval());
  conversie_.Neem(model(), *lijst_, Geval());
  Afronden();
  // As wide as the columns where the screen allows; a wide kind scrolls sideways on a
  // small screen.
  PasBreedteAan(640);
}

StaafBelastingVenster::~StaafBelastingVenster() {
  if (Generator) Generator->close();
}

void StaafBelastingVenster::GeneratorKnopBijwerken() {
  if (BitBtn4) BitBtn4->setEnabled(model().AantalStaven > 0 && Generator == nullptr);
}

void StaafBelastingVenster::GeneratorClick() {
  Veilig([this] {
    if (Generator) Generator->close();
    Generator = new StaafBelastingGenerator2D(document(), shell(), this);
    Generator->Gesloten = [this] {
      Generator = nullptr;
      GeneratorKnopBijwerken();
    };
    GeneratorKnopBijwerken();
    Generator->Toon();
  });
}

void StaafBelastingVenster::Heropend() {
  // The values before a conversion are those of the loads as written now.
  conversie_.Neem(model(), *lijst_, Geval());
}

void StaafBelastingVenster::BijSluiten() {
  if (Generator) Generator->close();
  StaafBelastingTabel::BijSluiten();
}

std::string StaafBelastingVenster::Waar(int p) const {
  const int taal = instellingen().TaalOffset;
  return EigenTekst(taal, "Basisbelastinggeval ", "Base load case ", "Grundlastfall ") + std::to_string(Geval()) +
         EigenTekst(taal, ", positie ", ", position ", ", Position ") + std::to_string(p);
}

void StaafBelastingVenster::VulStaafCellen(int rij, int staaf) {
  const Model& m = model();
  if (staaf < 1 || staaf > m.AantalStaven) {
    for (int k = 1; k < KolomStaaf(); ++k) StringGrid1->ZetCel(k, rij, "");
    return;
  }
  const StaafEinden2D e = StaafEindenEnLengte2D(m, staaf, Excentriciteit::AlleenStatisch);
  StringGrid1->ZetCel(1, rij, std::to_string(e.KnoopI));
  StringGrid1->ZetCel(2, rij, std::to_string(e.KnoopJ));
  if (opmaak_.metLengte)
    StringGrid1->ZetCel(3, rij, instellingen().UitvoerEmachtFormaat ? FormatFloat(" 0.000E+00;-0.000E+00", e.Lengte)
                                                                    : StrFixed(e.Lengte, 7, 3));
}

void StaafBelastingVenster::VulConversieCellen(int p) {
  if (!opmaak_.conversie) return;
  const int rij = p + 1;
  const bool bestaat = p >= 1 && p <= Aantal();
  const ConversieOpslag::Rij* r = bestaat && p <= conversie_.Aantal() ? &conversie_[p] : nullptr;
  const QColor kleur = conversieAan_ ? QColor(Qt::black) : QColor(Qt::gray);
  StringGrid1->ZetCel(KolomHorizontaal(), rij, !bestaat ? "" : r && r->horizontaal ? "  [X]" : "  [ ]");
  StringGrid1->ZetCel(KolomVerticaal(), rij, !bestaat ? "" : r && r->verticaal ? "  [X]" : "  [ ]");
  StringGrid1->ZetTekstKleur(KolomHorizontaal(), rij, kleur);
  StringGrid1->ZetTekstKleur(KolomVerticaal(), rij, kleur);
}

void StaafBelastingVenster::VulRij(int p) {
  const Model& m = model();
  const int g = Geval(), rij = p + 1;
  StringGrid1->ZetCel(0, rij, StrInt(p, 5));
  const int staaf = lijst_->Staaf(m, g, p);
  VulStaafCellen(rij, staaf);
  StringGrid1->ZetCel(KolomStaaf(), rij, StrInt(staaf, 6));
  for (int i = 0; i < lijst_->AantalWaarden(); ++i) {
    const double w = lijst_->Waarde(m, g, p, i);
    StringGrid1->ZetCel(KolomWaarde(i), rij, opmaak_.waarden[ISb(i)].hoek ? StrFixed(w, 6, 2) : FormatFloat(kWaardeMasker, w));
  }
  if (KolomGlobaal() > 0) StringGrid1->ZetCel(KolomGlobaal(), rij, Tekst(lijst_->Globaal(m, g, p) ? 489 : 490));
  VulConversieCellen(p);
}

void StaafBelastingVenster::Vullen() {
  Model& m = model();
  lijst_->Open(m);
  const int g = Geval(), n = lijst_->Aantal(m, g);
  // 1. Headings and units.
  StringGrid1->SetCells(0, 0, Q(Tekst(408)));
  StringGrid1->SetCells(1, 0, Q(Tekst(480)));
  StringGrid1->SetCells(1, 1, " i");
  StringGrid1->SetCells(2, 0, Q(Tekst(480)));
  StringGrid1->SetCells(2, 1, " j");
  if (opmaak_.metLengte) {
    StringGrid1->SetCells(3, 0, Q(Tekst(481)));
    StringGrid1->SetCells(3, 1, Q("  [" + LengteEenheidTekst(m.Eenheden) + "]"));
  }
  StringGrid1->SetCells(KolomStaaf(), 0, Q(Bijgesneden(Tekst(opmaak_.staafKop))));
  StringGrid1->SetCells(KolomStaaf(), 1, "   [-]");
  for (int i = 0; i < lijst_->AantalWaarden(); ++i) {
    StringGrid1->SetCells(KolomWaarde(i), 0, Q(opmaak_.waarden[ISb(i)].kop));
    StringGrid1->SetCells(KolomWaarde(i), 1, Q(opmaak_.waarden[ISb(i)].eenheid));
  }
  if (KolomGlobaal() > 0) {
    StringGrid1->SetCells(KolomGlobaal(), 0, Q(Tekst(484)));
    StringGrid1->SetCells(KolomGlobaal(), 1, Q(Tekst(485)));
  }
  if (opmaak_.conversie) {
    StringGrid1->SetCells(KolomHorizontaal(), 0, Q(Tekst(486)));
    StringGrid1->SetCells(KolomHorizontaal(), 1, Q(Tekst(487)));
    StringGrid1->SetCells(KolomVerticaal(), 0, Q(Tekst(486)));
    StringGrid1->SetCells(KolomVerticaal(), 1, Q(Tekst(488)));
  }
  // 2. One row per load; a case without loads shows one empty row to type into.
  StringGrid1->SetRowCount(std::max(n, 1) + 2);
  vulKopie_.assign(ISb(n), Rij{});
  // The conversion store follows its loads through insert and delete; a change made by
  // another window (a bar removed with its loads) takes it anew.
  if (conversie_.Aantal() != n) conversie_.Neem(m, *lijst_, g);
  for (int p = 1; p <= n; ++p) {
    VulRij(p);
    Rij& r = vulKopie_[ISb(p - 1)];
    r.staaf = lijst_->Staaf(m, g, p);
    for (int i = 0; i < lijst_->AantalWaarden(); ++i) r.waarden.push_back(lijst_->Waarde(m, g, p, i));
    r.globaal = lijst_->Globaal(m, g, p);
  }
  if (n == 0)
    for (int k = 0; k < StringGrid1->ColCount(); ++k) StringGrid1->ZetCel(k, 2, k == 0 ? StrInt(1, 5) : std::string());
  LabelGeval->setText(Q(Tekst(377) + StrInt(g, 3)));
  GeneratorKnopBijwerken();
  if (Generator) Generator->StelStartVoor();
  // 3. The all-global and all-local buttons say what every load is.
  if (RadioButton1) {
    bool alleG = n > 0, alleL = true;
    for (int p = 1; p <= n; ++p) (lijst_->Globaal(m, g, p) ? alleL : alleG) = false;
    RadioButton1->setAutoExclusive(false);
    RadioButton2->setAutoExclusive(false);
    RadioButton1->setChecked(alleG);
    RadioButton2->setChecked(alleL && !alleG);
    RadioButton1->setAutoExclusive(true);
    RadioButton2->setAutoExclusive(true);
  }
}

void StaafBelastingVenster::KeerGlobaalOm(int rij) {
  const int kol = KolomGlobaal();
  if (kol < 0 || rij < EersteDataRij() || rij - 1 > Aantal()) return;
  const bool lokaal = StringGrid1->Cells(kol, rij).contains('N') || StringGrid1->Cells(kol, rij).contains('n');
  StringGrid1->Typ(kol, rij, Q(Tekst(lokaal ? 489 : 490)));
  // The loads no longer need to be all global or all along their bars.
  RadioButton1->setAutoExclusive(false);
  RadioButton2->setAutoExclusive(false);
  RadioButton1->setChecked(false);
  RadioButton2->setChecked(false);
  RadioButton1->setAutoExclusive(true);
  RadioButton2->setAutoExclusive(true);
}

bool StaafBelastingVenster::eventFilter(QObject* o, QEvent* e) {
  if (RadioButton1 && o == StringGrid1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
    const int dk = StringGrid1->columnAt(p.x()), dr = StringGrid1->rowAt(p.y());
    const int kol = dk + StringGrid1->FixedCols(), rij = dr + StringGrid1->FixedRows();
    if (dk >= 0 && dr >= 0 && kol == KolomGlobaal()) {
      Veilig([&] { KeerGlobaalOm(rij); });
      return true;
    }
  }
  return StaafBelastingTabel::eventFilter(o, e);
}

bool StaafBelastingVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  Model& m = model();
  const int g = Geval(), p = rij - 1;
  if (!CelFout(kol, rij, tekst).empty()) {
    // A bar number being typed that is no bar: the row shows no bar and the model keeps
    // the number it had, not the digits typed on the way ("9" of "99").
    if (kol == KolomStaaf() && p >= 1 && p <= lijst_->Aantal(m, g)) {
      lijst_->ZetStaaf(m, g, p, ISb(p) <= vulKopie_.size() ? vulKopie_[ISb(p - 1)].staaf : 0);
      VulStaafCellen(rij, 0);
    }
    return false;
  }
  // Typing into the empty row of a case without loads makes it the first load.
  if (lijst_->Aantal(m, g) == 0 && p == 1) {
    lijst_->ZetAantal(m, g, 1);
    ZetTelVeld(1);
    VulKeuzeLijsten();
    VulConversieCellen(1);
  }
  if (p < 1 || p > lijst_->Aantal(m, g)) return false;
  if (kol == KolomStaaf()) {
    int s = 0;
    LeesNummerCel(tekst, s);
    lijst_->ZetStaaf(m, g, p, s);
    VulStaafCellen(rij, s);
    return true;
  }
  if (kol == KolomGlobaal()) {
    const bool globaal = tekst.find_first_of("Nn") == std::string::npos;
    lijst_->ZetGlobaal(m, g, p, globaal);
    conversie_[p].globaal = globaal;
    return true;
  }
  for (int i = 0; i < lijst_->AantalWaarden(); ++i)
    if (kol == KolomWaarde(i)) {
      double w = 0;
      if (!IsLegeCel(tekst)) LeesGetalCel(tekst, w);
      lijst_->ZetWaarde(m, g, p, i, w);
      // A typed value is what a conversion of the row starts from.
      auto& c = conversie_[p].waarden;
      if (c.size() < ISb(lijst_->AantalWaarden())) c.resize(ISb(lijst_->AantalWaarden()), 0.0);
      c[ISb(i)] = w;
      return true;
    }
  return false;
}

void StaafBelastingVenster::HerstelCel(int kol, int rij) {
  Model& m = model();
  const int g = Geval(), p = rij - 1;
  if (p < 1 || ISb(p) > vulKopie_.size()) return;
  const Rij& r = vulKopie_[ISb(p - 1)];
  if (kol == KolomStaaf()) lijst_->ZetStaaf(m, g, p, r.staaf);
  if (kol == KolomGlobaal()) lijst_->ZetGlobaal(m, g, p, r.globaal);
  for (int i = 0; i < lijst_->AantalWaarden(); ++i)
    if (kol == KolomWaarde(i)) lijst_->ZetWaarde(m, g, p, i, r.waarden[ISb(i)]);
}

std::string StaafBelastingVenster::CelFout(int kol, int rij, const std::string& tekst) const {
  const int taal = instellingen().TaalOffset;
  const int p = rij - 1;
  const std::string kop = Bijgesneden(StringGrid1->Cel(kol, 0));
  const std::string niet = EigenTekst(taal, ". De invoer is niet aangenomen.", ". The input has not been accepted.",
                                      ". Die Eingabe wurde nicht übernommen.");
  if (kol == KolomStaaf()) {
    int s = 0;
    if (!LeesNummerCel(tekst, s))
      return Waar(p) + ", " + kop + ": \"" + Bijgesneden(tekst) + "\"" +
             EigenTekst(taal, " is geen staafnummer", " is not a beam number", " ist keine Balkennummer") + niet;
    if (s < 1 || s > model().AantalStaven) return StaafNummerFoutTekst(taal, {Geval(), p, s}, model().AantalStaven);
    return {};
  }
  if (kol == KolomGlobaal() || kol == KolomHorizontaal() || kol == KolomVerticaal()) return {};
  double w = 0;
  if (IsLegeCel(tekst) || LeesGetalCel(tekst, w)) return {};
  return Waar(p) + ", " + kop + ": \"" + Bijgesneden(tekst) + "\"" +
         EigenTekst(taal, " is geen getal", " is not a number", " ist keine Zahl") + niet;
}

void StaafBelastingVenster::KopieerWaarde(int kol, int bron, int doel) {
  Model& m = model();
  const int g = Geval(), b = bron - 1, d = doel - 1;
  if (kol == KolomStaaf()) lijst_->ZetStaaf(m, g, d, lijst_->Staaf(m, g, b));
  if (kol == KolomGlobaal()) lijst_->ZetGlobaal(m, g, d, lijst_->Globaal(m, g, b));
  for (int i = 0; i < lijst_->AantalWaarden(); ++i)
    if (kol == KolomWaarde(i)) lijst_->ZetWaarde(m, g, d, i, lijst_->Waarde(m, g, b, i));
}

void StaafBelastingVenster::AllesGlobaal(bool globaal) {
  Model& m = model();
  const int g = Geval();
  for (int p = 1; p <= lijst_->Aantal(m, g); ++p) {
    lijst_->ZetGlobaal(m, g, p, globaal);
    conversie_[p].globaal = globaal;
    if (KolomGlobaal() > 0) StringGrid1->ZetCel(KolomGlobaal(), p + 1, Tekst(globaal ? 489 : 490));
  }
  Herteken();
}

void StaafBelastingVenster::ZetConversie(bool aan) {
  if (conversieVergrendeld_) aan = false;
  conversieAan_ = aan;
  if (CheckBox1 && CheckBox1->isChecked() != aan) CheckBox1->setChecked(aan);
  for (int p = 1; p <= Aantal(); ++p) VulConversieCellen(p);
}

void StaafBelastingVenster::ConversieKnop(int p, bool horizontaal) {
  Model& m = model();
  const int g = Geval();
  if (!conversieAan_ || p < 1 || p > lijst_->Aantal(m, g)) return;
  // 1. Typed cells of the row first: the conversion starts from what they say.
  if (!CellenLeesbaar()) return;
  ConversieOpslag::Rij& r = conversie_[p];
  bool& dit = horizontaal ? r.horizontaal : r.verticaal;
  bool& ander = horizontaal ? r.verticaal : r.horizontaal;
  dit = !dit;
  ander = false;
  // 2. Down: the values typed into the row, per length of projection, turned into a load
  //    per length of bar; up again: the typed values and axes themselves.
  std::vector<double> w = r.waarden;
  w.resize(ISb(lijst_->AantalWaarden()), 0.0);
  bool globaal = r.globaal;
  if (dit) {
    w = ProjectieConversie(Soort(), r.waarden, ProjectieFactor(m, lijst_->Staaf(m, g, p), horizontaal), horizontaal);
    globaal = true;
  }
  for (int i = 0; i < lijst_->AantalWaarden(); ++i) lijst_->ZetWaarde(m, g, p, i, w[ISb(i)]);
  lijst_->ZetGlobaal(m, g, p, globaal);
  // 3. The row shows the load as it now is; its cells show the stored values again.
  VulUitModel();
  Herteken();
}

bool StaafBelastingVenster::OKUitvoeren() {
  const Model& m = model();
  const int taal = instellingen().TaalOffset;
  // 1. Every load of every case on a bar of the model.
  if (const StaafNummerFout f = ZoekStaafNummerFout(m, *lijst_); f.geval > 0) {
    Weiger(StaafNummerFoutTekst(taal, f, m.AantalStaven));
    if (f.geval == Geval()) StringGrid1->ZetHuidigeCel(KolomStaaf(), f.positie + 1);
    return false;
  }
  // 2. The kind's own rules, case by case.
  if (const StaafBelastingWeigering f = ZoekStaafBelastingFout(m, *lijst_, taal); f.geval > 0) {
    Weiger(f.tekst);
    if (f.geval == Geval()) StringGrid1->ZetHuidigeCel(KolomWaarde(0), f.positie + 1);
    return false;
  }
  // 3. Distributed loads on tension-only bars are kept, but the calculation leaves them out.
  if (Soort() == StaafLastSoort2D::Verdeeld) {
    std::vector<int> gemeld;
    for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
      for (int s : DraadStavenMetBelasting(m, *lijst_, g))
        if (std::find(gemeld.begin(), gemeld.end(), s) == gemeld.end()) {
          gemeld.push_back(s);
          shell().Waarschuwing(DraadStaafWaarschuwing(taal, s));
        }
  }
  if (NaOK) NaOK();
  return true;
}

int StaafBelastingVenster::Aantal() const { return lijst_->Aantal(model(), Geval()); }

int StaafBelastingVenster::MaxAantal() const {
  // Two temperature loads on one bar are refused, so a case holds one per bar at most.
  return Soort() == StaafLastSoort2D::Temperatuur ? model().AantalStaven : std::numeric_limits<int>::max();
}

void StaafBelastingVenster::MeldMaxAantal() {
  Weiger(Tekst(406) + StrInt(MaxAantal(), 3) + Tekst(2632));
}

void StaafBelastingVenster::ZetAantal(int n) {
  const int oud = Aantal();
  // Beyond the most a case may hold the count does not grow (a count already beyond it,
  // from a file, is left for OK to refuse: no load goes unasked).
  if (n > MaxAantal() && n > oud) {
    MeldMaxAantal();
    n = std::max(oud, MaxAantal());
  }
  lijst_->ZetAantal(model(), Geval(), n);
  for (int p = oud; p > n; --p) conversie_.Verwijderen(p);
  for (int p = oud + 1; p <= n; ++p) (void)conversie_[p];
}

void StaafBelastingVenster::Invoegen(int p) {
  if (p < 1 || p > Aantal() + 1) {
    shell().Fout(Tekst(430) + ": " + std::to_string(p) + " (1 - " + std::to_string(Aantal() + 1) + ")");
    return;
  }
  if (Aantal() + 1 > MaxAantal()) {
    MeldMaxAantal();
    return;
  }
  lijst_->Invoegen(model(), Geval(), p);
  conversie_.Invoegen(p);
  VulUitModel();
  StringGrid1->MarkeerRijNummer(p + 1);
}

void StaafBelastingVenster::Verwijderen(int p) {
  if (p < 1 || p > Aantal()) {
    shell().Fout(Tekst(431) + ": " + std::to_string(p) + " (1 - " + std::to_string(Aantal()) + ")");
    return;
  }
  lijst_->Verwijderen(model(), Geval(), p);
  conversie_.Verwijderen(p);
  VulUitModel();
}

bool StaafBelastingVenster::KiesGeval(int geval) {
  if (geval < 1 || geval > model().AantalBasisBelastingen) return false;
  if (!CellenLeesbaar()) return false;
  const int oud = Geval();
  sessie().HuidigBasisBelastingGeval = geval - 1;
  conversie_.Neem(model(), *lijst_, geval);
  // Every case keeps its own undo list.
  ToonGeval(oud, geval);
  return true;
}

std::string StaafBelastingVenster::ExacteTekst(int kol, int rij) const {
  const int p = rij - 1;
  if (p < 1 || ISb(p) > vulKopie_.size()) return {};
  const Rij& r = vulKopie_[ISb(p - 1)];
  if (kol == KolomStaaf()) return std::to_string(r.staaf);
  if (kol == KolomGlobaal()) return Tekst(r.globaal ? 489 : 490);
  for (int i = 0; i < lijst_->AantalWaarden(); ++i)
    if (kol == KolomWaarde(i)) return ExacteGetalTekst(r.waarden[ISb(i)]);
  return {};
}

bool StaafBelastingVenster::RekenlastWelkom(int kol, int rij) const {
  const int p = rij - 1;
  if (p < 1 || p > Aantal() || !HuidigeRekenlast()) return false;
  const RekenlastBron bron = HuidigeRekenlastBron();
  if (Soort() == StaafLastSoort2D::Verdeeld) return kol == KolomWaarde(0) || kol == KolomWaarde(1);
  return Soort() == StaafLastSoort2D::Blok && bron == RekenlastBron::Wind &&
         (kol == KolomWaarde(1) || kol == KolomWaarde(3));
}

void StaafBelastingVenster::RekenlastLaten(int kol, int rij) {
  const auto r = HuidigeRekenlast();
  const auto factor = RekenlastFactor(model());
  if (!r || !factor || !RekenlastWelkom(kol, rij)) return;
  // A calculator load is per length of bar already: no conversion may act on it, so the
  // option goes off and stays off while the window is open.
  if (CheckBox1) {
    ZetConversie(false);
    conversieVergrendeld_ = true;
    CheckBox1->setEnabled(false);
  }
  const Model& m = model();
  const int hoek = KolomWaarde(lijst_->AantalWaarden() - 1);
  double w = r->kNm * *factor;
  if (r->bron == RekenlastBron::Sneeuw) {
    // Snow per horizontal length: a vertical load per length of bar, |cos| of the bar.
    w *= ProjectieFactor(m, lijst_->Staaf(m, Geval(), rij - 1), true);
    StringGrid1->Typ(hoek, rij, "90");
    StringGrid1->Typ(KolomGlobaal(), rij, Q(Tekst(489)));
  } else {
    StringGrid1->Typ(hoek, rij, r->loodrecht ? "90" : "0");
    StringGrid1->Typ(KolomGlobaal(), rij, Q(Tekst(490)));
  }
  StringGrid1->Typ(kol, rij, Q(RekenlastCelTekst(w)));
  if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Sterretje);
}
