#include "loads2d/ui/staafbelastingvenster.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/algemeen.h"
#include "core/eenheden.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/model.h"
#include "core/shell.h"
#include "core/staafgeometrie.h"
#include "core/tabelcellen.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"

namespace {

std::size_t I(int n) { return static_cast<std::size_t>(n); }

std::string T(int n) { return TResourceLocalizer::Tekst(instellingen().TaalOffset, n); }

const char* const kWaardeMasker = " 0.0000E+00;-0.0000E+00";

}  // namespace

StaafBelastingOpmaak StandaardOpmaak(StaafBelastingSoort soort) {
  const TEenheden& e = model().Eenheden;
  const std::string F = KrachtEenheidTekst(e), L = LengteEenheidTekst(e);
  const std::string q = "  [" + F + "/" + L + "]", l = "  [" + L + "]", f = "  [" + F + "]",
                    mom = "  [" + F + "." + L + "]", hoek = T(483);
  const StaafBelastingKolom h{Bijgesneden(T(482)), hoek, true};
  using S = StaafBelastingSoort;
  StaafBelastingOpmaak o;
  o.soort = soort;
  switch (soort) {
    case S::Verdeeld:
      o = {soort, "Form26", "TForm26", ModelDeel::VerdeeldeBelastingen, 2957, 2952, 2000, true,
           {{"Qi", q}, {"Qj", q}, h}};
      break;
    case S::Blok:
      o = {soort, "Form27", "TForm27", ModelDeel::BlokBelastingen, 479, 2564, 2010, true,
           {{"Xi", l}, {"Qi", q}, {"Xj", l}, {"Qj", q}, h}};
      break;
    case S::Driehoek:
      o = {soort, "Form28", "TForm28", ModelDeel::DriehoekBelastingen, 541, 2564, 2020, true,
           {{"Xtop", l}, {"Qtop", q}, h}};
      break;
    case S::Punt:
      o = {soort, "Form29", "TForm29", ModelDeel::PuntBelastingen, 2291, 2564, 2040, true,
           {{"Xp", l}, {"Fp", f}, h}};
      break;
    case S::Moment:
      o = {soort, "Form30", "TForm30", ModelDeel::MomentBelastingen, 1605, 2564, 2050, true,
           {{"Xm", l}, {"M", mom}}};
      break;
    case S::Temperatuur:
      o = {soort, "Form37", "TForm37", ModelDeel::TemperatuurBelastingen2D, 2624, 2564, 2060, false,
           {{"T", "  [°C]"}, {"dT/h", "  [°C/" + L + "]"}, {"alpha", "  [1/°C]"}}};
      break;
    case S::Willekeurig:
      throw std::invalid_argument("arbitrary loads have a table of their own");
  }
  return o;
}

StaafBelastingVenster::StaafBelastingVenster(Shell& shell, StaafBelastingOpmaak opmaak, QWidget* parent)
    : TabelVenster(shell, opmaak.vormNaam, opmaak.deel, opmaak.help, parent),
      opmaak_(std::move(opmaak)),
      lijst_(MaakStaafBelastingLijst(opmaak_.soort)) {
  setObjectName(QString::fromStdString(opmaak_.klasse));
  setWindowTitle(Q(Tekst(opmaak_.titel)));
  setToolTip(Q(Tekst(opmaak_.invoerHint)));

  // 1. The grid: two heading rows, the position as row heading; the bar's own columns
  //    follow from the bar number and cannot be typed into.
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  const int kolommen = KolomWaarde(lijst_->AantalWaarden()) + (lijst_->HeeftGlobaal() ? 1 : 0);
  StringGrid1->SetColCount(kolommen);
  for (int k = 1; k < KolomStaaf(); ++k) StringGrid1->ZetAlleenLezen(k);
  StringGrid1->ZetTekens(KolomStaaf(), TekensCijfersMetSpatie);
  for (int i = 0; i < lijst_->AantalWaarden(); ++i) {
    StringGrid1->ZetTekens(KolomWaarde(i), TekensGetalMetSpatie);
    StringGrid1->SetColWidth(KolomWaarde(i), 95);
  }
  if (KolomGlobaal() > 0) StringGrid1->ZetTekens(KolomGlobaal(), " YNJyjn");
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(opmaak_.invoerHint)));

  // 2. The case, the count, insert and delete, the column buttons.
  LabelGeval = new QLabel(this);
  LabelGeval->setObjectName("LabelGeval");
  Paneel()->addWidget(LabelGeval);
  MaakTelVeld(1613, 1613, 0);
  MaakInvoegVerwijder(430, 430, 431, 431);
  auto* gelijk = new QGridLayout();
  for (int i = 0; i <= lijst_->AantalWaarden() - (lijst_->HeeftGlobaal() ? 0 : 1); ++i) {
    const std::string naam = i == 0 ? "Button22" : "Button" + std::to_string(i);
    QPushButton* b = MaakGelijkKnop(naam.c_str(), KolomWaarde(i));
    b->setText(Q(Tekst(437)) + " " + QString::fromStdString(i < lijst_->AantalWaarden() ? opmaak_.waarden[I(i)].kop : Bijgesneden(Tekst(484))));
    b->setToolTip(Q(Tekst(438)));
    Paneel()->removeWidget(b);
    gelijk->addWidget(b, i / 3, i % 3);
  }
  Paneel()->addLayout(gelijk);
  if (lijst_->HeeftGlobaal()) {
    RadioButton1 = new QRadioButton(Q(Tekst(528)), this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(Q(Tekst(529)), this);
    RadioButton2->setObjectName("RadioButton2");
    Paneel()->addWidget(RadioButton1);
    Paneel()->addWidget(RadioButton2);
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { Veilig([this] { AllesGlobaal(true); }); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { Veilig([this] { AllesGlobaal(false); }); });
  }
  MaakUndoRedo();
  MaakKlembordNoot();

  lijst_->Open(model());
  conversie_.Neem(model(), *lijst_, Geval());
  Afronden();
  // A wide kind scrolls sideways instead of opening wider than a small screen.
  StringGrid1->setMinimumWidth(std::min(StringGrid1->minimumWidth(), 640));
  adjustSize();
}

StaafBelastingVenster::~StaafBelastingVenster() = default;

int StaafBelastingVenster::Geval() const {
  return std::clamp(sessie().HuidigBasisBelastingGeval + 1, 1, std::max(model().AantalBasisBelastingen, 1));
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

void StaafBelastingVenster::VulRij(int p) {
  const Model& m = model();
  const int g = Geval(), rij = p + 1;
  StringGrid1->ZetCel(0, rij, StrInt(p, 5));
  const int staaf = lijst_->Staaf(m, g, p);
  VulStaafCellen(rij, staaf);
  StringGrid1->ZetCel(KolomStaaf(), rij, StrInt(staaf, 6));
  for (int i = 0; i < lijst_->AantalWaarden(); ++i) {
    const double w = lijst_->Waarde(m, g, p, i);
    StringGrid1->ZetCel(KolomWaarde(i), rij, opmaak_.waarden[I(i)].hoek ? StrFixed(w, 6, 2) : FormatFloat(kWaardeMasker, w));
  }
  if (KolomGlobaal() > 0) StringGrid1->ZetCel(KolomGlobaal(), rij, Tekst(lijst_->Globaal(m, g, p) ? 489 : 490));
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
  StringGrid1->SetCells(KolomStaaf(), 0, Q(Tekst(2292)));
  StringGrid1->SetCells(KolomStaaf(), 1, "   [-]");
  for (int i = 0; i < lijst_->AantalWaarden(); ++i) {
    StringGrid1->SetCells(KolomWaarde(i), 0, Q(opmaak_.waarden[I(i)].kop));
    StringGrid1->SetCells(KolomWaarde(i), 1, Q(opmaak_.waarden[I(i)].eenheid));
  }
  if (KolomGlobaal() > 0) {
    StringGrid1->SetCells(KolomGlobaal(), 0, Q(Tekst(484)));
    StringGrid1->SetCells(KolomGlobaal(), 1, Q(Tekst(485)));
  }
  // 2. One row per load; a case without loads shows one empty row to type into.
  StringGrid1->SetRowCount(std::max(n, 1) + 2);
  vulKopie_.assign(I(n), Rij{});
  for (int p = 1; p <= n; ++p) {
    VulRij(p);
    Rij& r = vulKopie_[I(p - 1)];
    r.staaf = lijst_->Staaf(m, g, p);
    for (int i = 0; i < lijst_->AantalWaarden(); ++i) r.waarden.push_back(lijst_->Waarde(m, g, p, i));
    r.globaal = lijst_->Globaal(m, g, p);
  }
  if (n == 0)
    for (int k = 0; k < StringGrid1->ColCount(); ++k) StringGrid1->ZetCel(k, 2, k == 0 ? StrInt(1, 5) : std::string());
  // The conversion store follows its loads through insert and delete; a change made by
  // another window (a bar removed with its loads) takes it anew.
  if (conversie_.Aantal() != n) conversie_.Neem(m, *lijst_, g);
  LabelGeval->setText(Q(Tekst(377) + StrInt(g, 3)));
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

bool StaafBelastingVenster::SchrijfCel(int kol, int rij, const std::string& tekst) {
  Model& m = model();
  const int g = Geval(), p = rij - 1;
  if (!CelFout(kol, rij, tekst).empty()) {
    // A bar number being typed that is no bar: the row shows no bar and the model keeps
    // the number it had, not the digits typed on the way ("9" of "99").
    if (kol == KolomStaaf() && p >= 1 && p <= lijst_->Aantal(m, g)) {
      lijst_->ZetStaaf(m, g, p, I(p) <= vulKopie_.size() ? vulKopie_[I(p - 1)].staaf : 0);
      VulStaafCellen(rij, 0);
    }
    return false;
  }
  // Typing into the empty row of a case without loads makes it the first load.
  if (lijst_->Aantal(m, g) == 0 && p == 1) {
    lijst_->ZetAantal(m, g, 1);
    ZetTelVeld(1);
    VulKeuzeLijsten();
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
      if (c.size() < I(lijst_->AantalWaarden())) c.resize(I(lijst_->AantalWaarden()), 0.0);
      c[I(i)] = w;
      return true;
    }
  return false;
}

void StaafBelastingVenster::HerstelCel(int kol, int rij) {
  Model& m = model();
  const int g = Geval(), p = rij - 1;
  if (p < 1 || I(p) > vulKopie_.size()) return;
  const Rij& r = vulKopie_[I(p - 1)];
  if (kol == KolomStaaf()) lijst_->ZetStaaf(m, g, p, r.staaf);
  if (kol == KolomGlobaal()) lijst_->ZetGlobaal(m, g, p, r.globaal);
  for (int i = 0; i < lijst_->AantalWaarden(); ++i)
    if (kol == KolomWaarde(i)) lijst_->ZetWaarde(m, g, p, i, r.waarden[I(i)]);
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
             EigenTekst(taal, " is geen staafnummer", " is not a beam number", " ist keine Stabnummer") + niet;
    if (s < 1 || s > model().AantalStaven) return StaafNummerFoutTekst(taal, {Geval(), p, s}, model().AantalStaven);
    return {};
  }
  if (kol == KolomGlobaal()) return {};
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

bool StaafBelastingVenster::CellenLeesbaar() {
  StringGrid1->SluitEditor();
  for (int r = EersteDataRij(); r < StringGrid1->RowCount(); ++r)
    for (int k = KolomStaaf(); k < StringGrid1->ColCount(); ++k) {
      if (!IsBewerkt(k, r)) continue;
      const std::string f = CelFout(k, r, StringGrid1->Cel(k, r));
      if (f.empty()) continue;
      if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
      shell().Fout(f);
      StringGrid1->ZetHuidigeCel(k, r);
      return false;
    }
  return true;
}

bool StaafBelastingVenster::KiesGeval(int geval) {
  if (geval < 1 || geval > model().AantalBasisBelastingen) return false;
  if (!CellenLeesbaar()) return false;
  sessie().HuidigBasisBelastingGeval = geval - 1;
  conversie_.Neem(model(), *lijst_, geval);
  StringGrid1Enter();
  return true;
}

bool StaafBelastingVenster::OKUitvoeren() {
  const Model& m = model();
  const int taal = instellingen().TaalOffset;
  // 1. Every load of every case on a bar of the model.
  if (const StaafNummerFout f = ZoekStaafNummerFout(m, *lijst_); f.geval > 0) {
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Fout(StaafNummerFoutTekst(taal, f, m.AantalStaven));
    if (f.geval == Geval()) StringGrid1->ZetHuidigeCel(KolomStaaf(), f.positie + 1);
    return false;
  }
  // 2. The kind's own checks, case by case.
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
    if (const std::string f = LidFout(g); !f.empty()) {
      if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
      shell().Fout(f);
      return false;
    }
  if (NaOK) NaOK();
  return true;
}

int StaafBelastingVenster::Aantal() const { return lijst_->Aantal(model(), Geval()); }

void StaafBelastingVenster::ZetAantal(int n) {
  const int oud = Aantal();
  lijst_->ZetAantal(model(), Geval(), n);
  for (int p = oud; p > n; --p) conversie_.Verwijderen(p);
  for (int p = oud + 1; p <= n; ++p) (void)conversie_[p];
}

void StaafBelastingVenster::Invoegen(int p) {
  if (p < 1 || p > Aantal() + 1) {
    shell().Fout(Tekst(430) + ": " + std::to_string(p) + " (1 - " + std::to_string(Aantal() + 1) + ")");
    return;
  }
  lijst_->Invoegen(model(), Geval(), p);
  conversie_.Invoegen(p);
  StringGrid1Enter();
  StringGrid1->MarkeerRijNummer(p + 1);
}

void StaafBelastingVenster::Verwijderen(int p) {
  if (p < 1 || p > Aantal()) {
    shell().Fout(Tekst(431) + ": " + std::to_string(p) + " (1 - " + std::to_string(Aantal()) + ")");
    return;
  }
  lijst_->Verwijderen(model(), Geval(), p);
  conversie_.Verwijderen(p);
  StringGrid1Enter();
}

void StaafBelastingVenster::BijSluiten() {
  gesloten_ = true;
  if (NaSluiten) NaSluiten();
}
