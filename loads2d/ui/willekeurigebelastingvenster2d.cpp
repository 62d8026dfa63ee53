#include "loads2d/ui/willekeurigebelastingvenster2d.h"

#include <QColor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/shell.h"
#include "design/ui/rekenlasten.h"
#include "geometry/staafgeometrie.h"
#include "loads2d/staafbelastingcontrole.h"
#include "loads2d/staafbelastinglijst.h"
#include "loads2d/werkboekbelastingen2d.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

std::size_t IWb2D(int n) { return static_cast<std::size_t>(n); }

const char* const kMasker = " 0.000E+00;-0.000E+00";

}  // namespace

WillekeurigeBelastingVenster2D::WillekeurigeBelastingVenster2D(InvoerDocument& document, Shell& shell, QWidget* parent)
    : StaafBelastingTabel(document, shell, Gegevens(StaafLastSoort2D::Willekeurig).tabel + 1,
                          Gegevens(StaafLastSoort2D::Willekeurig).deel, parent) {
  setObjectName(Gegevens(StaafLastSoort2D::Willekeurig).tabel);  // arbitrary bar loads
  setWindowTitle(Q(Tekst(3003)));
  setToolTip(Q(Tekst(2996)));

  // 1. The grid: the bar as row heading, its nodes and length as the bar table has them.
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(KolomWaarde(kWillekeurigeParen) + 1);
  for (int k = 1; k <= 3; ++k) StringGrid1->ZetAlleenLezen(k);
  for (const auto& [k, b] : {std::pair{1, 55}, {2, 55}, {3, 80}, {KolomGlobaal, 55}, {KolomHoek, 60}})
    StringGrid1->SetColWidth(k, b);
  for (int k = 1; k <= kWillekeurigeParen; ++k) {
    StringGrid1->SetColWidth(KolomPlaats(k), 85);
    StringGrid1->SetColWidth(KolomWaarde(k), 85);
  }
  StringGrid1->ZetTekens(KolomGlobaal, " YNJyjn");
  StringGrid1->ZetTekens(KolomHoek, TekensGetalMetSpatie);
  for (int k = 1; k <= kWillekeurigeParen; ++k) {
    StringGrid1->ZetTekens(KolomPlaats(k), TekensGetalMetSpatie);
    StringGrid1->ZetTekens(KolomWaarde(k), TekensGetalMetSpatie);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(2997) + Tekst(4944)));
  // A double-click on a global cell switches it instead of opening its editor.
  StringGrid1->viewport()->installEventFilter(this);
  // While the wind window is open the grid takes its loads only, no row drag.
  StopRijSlepenMetRekenmachineOpen(StringGrid1, RijSlepenGestopt::DoorWind);

  // 2. The case, the axes of every bar, the copy dialog.
  LabelGeval = new QLabel(this);
  LabelGeval->setObjectName("Label1");
  Paneel()->addWidget(LabelGeval);
  RadioButton1 = new QRadioButton(Q(Tekst(473)), this);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton(Q(Tekst(474)), this);
  RadioButton2->setObjectName("RadioButton2");
  Paneel()->addWidget(RadioButton1);
  Paneel()->addWidget(RadioButton2);
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { Veilig([this] { AllesGlobaal(true); }); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { Veilig([this] { AllesGlobaal(false); }); });
  BitBtn24 = new QPushButton(Q(Tekst(4467)), this);
  BitBtn24->setObjectName("BitBtn24");
  BitBtn24->setToolTip(Q(Tekst(4470)));
  Paneel()->addWidget(BitBtn24);
  connect(BitBtn24, &QPushButton::clicked, this, [this] { Veilig([this] { KopieerClick(); }); });
  Paneel()->addWidget(BitBtn6 = MaakWindKnop(document, this));
  NeemRekenlastenAan(StringGrid1, [this](int k, int r) { return RekenlastWelkom(k, r); },
                     [this](int k, int r) { Veilig([&] { RekenlastLaten(k, r); }); });
  MaakUndoRedo();
  MaakKlembordNoot();
  MaakWerkboekKnoppen(WillekeurigeBelastingWerkboek2D(instellingen().UitvoerEmachtFormaat, [this] { return Geval() - 1; }),
                      4403, 4404);

  OpenWillekeurigeBelastingen(model());
  Afronden();
  // As wide as the columns where the screen allows; a wide kind scrolls sideways on a
  // small screen.
  PasBreedteAan(760);
}

WillekeurigeBelastingVenster2D::~WillekeurigeBelastingVenster2D() = default;

double WillekeurigeBelastingVenster2D::Waarde(int staaf, int kol) const {
  const Model& m = model();
  const int g = Geval();
  if (kol == KolomHoek) return WillekeurigeHoek(m, g, staaf);
  const int k = (kol - 4) / 2;
  return kol % 2 == 0 ? WillekeurigePlaats(m, g, staaf, k) : WillekeurigeWaarde(m, g, staaf, k);
}

void WillekeurigeBelastingVenster2D::ZetWaarde(int staaf, int kol, double w) {
  Model& m = model();
  const int g = Geval();
  if (kol == KolomHoek) {
    ZetWillekeurigeHoek(m, g, staaf, w);
    return;
  }
  const int k = (kol - 4) / 2;
  if (kol % 2 == 0)
    ZetWillekeurigePlaats(m, g, staaf, k, w);
  else
    ZetWillekeurigeWaarde(m, g, staaf, k, w);
}

void WillekeurigeBelastingVenster2D::Vullen() {
  Model& m = model();
  OpenWillekeurigeBelastingen(m);
  const int g = Geval(), staven = m.AantalStaven;
  const std::string L = LengteEenheidTekst(m.Eenheden), F = KrachtEenheidTekst(m.Eenheden);
  // 1. Headings and units.
  StringGrid1->SetCells(0, 0, Q(Tekst(2292)));
  StringGrid1->SetCells(0, 1, "  [-]");
  StringGrid1->SetCells(1, 0, Q(Tekst(864)));
  StringGrid1->SetCells(1, 1, " [-]");
  StringGrid1->SetCells(2, 0, Q(Tekst(865)));
  StringGrid1->SetCells(2, 1, " [-]");
  StringGrid1->SetCells(3, 0, Q(Tekst(481)));
  StringGrid1->SetCells(3, 1, Q(" [" + L + "]"));
  StringGrid1->SetCells(KolomGlobaal, 0, Q(Tekst(484)));
  StringGrid1->SetCells(KolomGlobaal, 1, Q(Tekst(485)));
  StringGrid1->SetCells(KolomHoek, 0, Q(Tekst(2931)));
  StringGrid1->SetCells(KolomHoek, 1, Q(Tekst(2999)));
  for (int k = 1; k <= kWillekeurigeParen; ++k) {
    StringGrid1->SetCells(KolomPlaats(k), 0, Q("X-Coord. " + std::to_string(k)));
    StringGrid1->SetCells(KolomPlaats(k), 1, Q("  [" + L + "]"));
    StringGrid1->SetCells(KolomWaarde(k), 0, Q(Bijgesneden(Tekst(3000)) + " " + std::to_string(k)));
    StringGrid1->SetCells(KolomWaarde(k), 1, Q(" [" + F + "/" + L + "]"));
  }
  // 2. One row per bar.
  StringGrid1->SetRowCount(std::max(staven, 1) + 2);
  vulKopie_.assign(IWb2D(staven), Rij{});
  bool alleG = staven > 0, alleL = true;
  for (int s = 1; s <= staven; ++s) {
    const int rij = s + 1;
    const StaafEinden2D e = StaafEindenEnLengte2D(m, s, Excentriciteit::AlleenStatisch);
    StringGrid1->ZetCel(0, rij, StrInt(s, 5));
    StringGrid1->ZetCel(1, rij, StrInt(e.KnoopI, 5));
    StringGrid1->ZetCel(2, rij, StrInt(e.KnoopJ, 5));
    StringGrid1->ZetCel(3, rij, instellingen().UitvoerEmachtFormaat ? FormatFloat(kMasker, e.Lengte)
                                                                    : StrFixed(e.Lengte, 7, 3));
    Rij& r = vulKopie_[IWb2D(s - 1)];
    r.globaal = WillekeurigGlobaal(m, g, s);
    (r.globaal ? alleL : alleG) = false;
    StringGrid1->ZetCel(KolomGlobaal, rij, Tekst(r.globaal ? 3001 : 3002));
    r.waarden[0] = WillekeurigeHoek(m, g, s);
    StringGrid1->ZetCel(KolomHoek, rij, StrFixed(r.waarden[0], 6, 2));
    for (int k = 1; k <= kWillekeurigeParen; ++k) {
      r.waarden[IWb2D(2 * k - 1)] = WillekeurigePlaats(m, g, s, k);
      r.waarden[IWb2D(2 * k)] = WillekeurigeWaarde(m, g, s, k);
      StringGrid1->ZetCel(KolomPlaats(k), rij, FormatFloat(kMasker, r.waarden[IWb2D(2 * k - 1)]));
      StringGrid1->ZetCel(KolomWaarde(k), rij, FormatFloat(kMasker, r.waarden[IWb2D(2 * k)]));
    }
  }
  LabelGeval->setText(Q(Tekst(2998) + StrInt(g, 3)));
  // 3. The buttons say when every bar is global or every bar along its axis.
  RadioButton1->setAutoExclusive(false);
  RadioButton2->setAutoExclusive(false);
  RadioButton1->setChecked(alleG);
  RadioButton2->setChecked(alleL && !alleG);
  RadioButton1->setAutoExclusive(true);
  RadioButton2->setAutoExclusive(true);
}

std::string WillekeurigeBelastingVenster2D::CelFout(int kol, int rij, const std::string& tekst) const {
  if (kol <= KolomGlobaal) return {};
  double w = 0;
  if (IsLegeCel(tekst) || LeesGetalCel(tekst, w)) return {};
  const int taal = instellingen().TaalOffset;
  return GevalVoorvoegsel(taal, Geval()) + EigenTekst(taal, "staaf ", "beam ", "Balken ") + std::to_string(rij - 1) +
         ", " + Bijgesneden(StringGrid1->Cel(kol, 0)) + ": \"" + Bijgesneden(tekst) + "\"" +
         EigenTekst(taal, " is geen getal. De invoer is niet aangenomen.", " is not a number. The input has not been accepted.",
                    " ist keine Zahl. Die Eingabe wurde nicht übernommen.");
}

bool WillekeurigeBelastingVenster2D::SchrijfCel(int kol, int rij, const std::string& tekst) {
  Model& m = model();
  const int s = rij - 1;
  if (s < 1 || s > m.AantalStaven || !CelFout(kol, rij, tekst).empty()) return false;
  if (kol == KolomGlobaal) {
    // Global unless the cell says N, whatever the language's letter for yes.
    ZetWillekeurigGlobaal(m, Geval(), s, tekst.find_first_of("Nn") == std::string::npos);
  } else if (kol >= KolomHoek) {
    double w = 0;
    if (!IsLegeCel(tekst)) LeesGetalCel(tekst, w);
    ZetWaarde(s, kol, w);
  } else {
    return false;
  }
  WillekeurigeAanwezigBijwerken(m);
  return true;
}

void WillekeurigeBelastingVenster2D::HerstelCel(int kol, int rij) {
  const int s = rij - 1;
  if (s < 1 || IWb2D(s) > vulKopie_.size()) return;
  const Rij& r = vulKopie_[IWb2D(s - 1)];
  if (kol == KolomGlobaal) ZetWillekeurigGlobaal(model(), Geval(), s, r.globaal);
  if (kol >= KolomHoek) ZetWaarde(s, kol, r.waarden[IWb2D(kol - KolomHoek)]);
  WillekeurigeAanwezigBijwerken(model());
}

std::string WillekeurigeBelastingVenster2D::ExacteTekst(int kol, int rij) const {
  const int s = rij - 1;
  if (s < 1 || IWb2D(s) > vulKopie_.size()) return {};
  const Rij& r = vulKopie_[IWb2D(s - 1)];
  if (kol == KolomGlobaal) return Tekst(r.globaal ? 3001 : 3002);
  if (kol >= KolomHoek && IWb2D(kol - KolomHoek) < r.waarden.size()) return ExacteGetalTekst(r.waarden[IWb2D(kol - KolomHoek)]);
  return {};
}

void WillekeurigeBelastingVenster2D::KopieerWaarde(int kol, int bron, int doel) {
  const int b = bron - 1, d = doel - 1;
  if (kol == KolomGlobaal) ZetWillekeurigGlobaal(model(), Geval(), d, WillekeurigGlobaal(model(), Geval(), b));
  if (kol >= KolomHoek) ZetWaarde(d, kol, Waarde(b, kol));
  WillekeurigeAanwezigBijwerken(model());
}

void WillekeurigeBelastingVenster2D::AllesGlobaal(bool globaal) {
  Model& m = model();
  for (int s = 1; s <= m.AantalStaven; ++s) {
    ZetWillekeurigGlobaal(m, Geval(), s, globaal);
    StringGrid1->ZetCel(KolomGlobaal, s + 1, Tekst(globaal ? 3001 : 3002));
  }
  Herteken();
}

bool WillekeurigeBelastingVenster2D::eventFilter(QObject* o, QEvent* e) {
  if (o == StringGrid1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    const QModelIndex i = StringGrid1->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    const int kol = i.column() + StringGrid1->FixedCols(), rij = i.row() + StringGrid1->FixedRows();
    if (i.isValid() && kol == KolomGlobaal && rij >= EersteDataRij()) {
      Veilig([&] { WisselGlobaal(rij); });
      return true;
    }
  }
  return StaafBelastingTabel::eventFilter(o, e);
}

void WillekeurigeBelastingVenster2D::WisselGlobaal(int rij) {
  if (rij < EersteDataRij() || rij >= StringGrid1->RowCount()) return;
  // Along the bar when the cell says N, as the model reads it; the other one now.
  const bool wasLokaal = StringGrid1->Cel(KolomGlobaal, rij).find_first_of("Nn") != std::string::npos;
  const std::string nieuw = Tekst(wasLokaal ? 3001 : 3002);
  StringGrid1->Typ(KolomGlobaal, rij, Q(nieuw));
  StringGrid1->ZetTekstKleur(KolomGlobaal, rij, wasLokaal ? QColor(255, 0, 0) : QColor(0, 128, 0));
  for (QRadioButton* b : {RadioButton1, RadioButton2}) {
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
  }
}

bool WillekeurigeBelastingVenster2D::OKUitvoeren() {
  Model& m = model();
  const int taal = instellingen().TaalOffset;
  // Every bar of every case: the places on the bar, the pairs in order.
  if (const WillekeurigeWeigering f = ZoekWillekeurigeBelastingFout(m, taal, instellingen().UitvoerEmachtFormaat);
      f.geval > 0) {
    Weiger(f.tekst);
    if (f.geval == Geval()) StringGrid1->ZetHuidigeCel(KolomPlaats(1), f.staaf + 1);
    return false;
  }
  WillekeurigeAanwezigBijwerken(m);
  if (NaOK) NaOK();
  return true;
}

void WillekeurigeBelastingVenster2D::BijSluiten() {
  // After Cancel or the emergency close the flags say what the values put back hold.
  WillekeurigeAanwezigBijwerken(model());
  KopieerBelastingVenster::TabelSluit(*this);
  StaafBelastingTabel::BijSluiten();
}

bool WillekeurigeBelastingVenster2D::KiesGeval(int geval) {
  if (geval < 1 || geval > model().AantalBasisBelastingen) return false;
  if (!CellenLeesbaar()) return false;
  const int oud = Geval();
  sessie().HuidigBasisBelastingGeval = geval - 1;
  ToonGeval(oud, geval);  // every case keeps its own undo list
  KopieerBelastingVenster::GevalGewisseld();
  return true;
}

void WillekeurigeBelastingVenster2D::KopieerClick() { KopieerBelastingen = KopieerBelastingVenster::Toon(*this, shell()); }

int WillekeurigeBelastingVenster2D::KopieerStaafBelasting(int geval, int van, const std::vector<int>& naar) {
  if (geval != Geval() && !KiesGeval(geval)) return 0;
  int n = 0;
  SchrijfAlsEenStap([&] { n = KopieerWillekeurigeBelasting(model(), geval, van, naar); });
  return n;
}

std::vector<int> WillekeurigeBelastingVenster2D::StavenTeKort(int geval, int van, const std::vector<int>& naar) const {
  return StavenTeKortVoorWillekeurigeBelasting(model(), geval, van, naar);
}

bool WillekeurigeBelastingVenster2D::RekenlastWelkom(int kol, int rij) const {
  const int staaf = rij - 1;
  if (staaf < 1 || staaf > model().AantalStaven || HuidigeRekenlastBron() != RekenlastBron::Wind ||
      !HuidigeRekenlast())
    return false;
  return kol >= KolomWaarde(1) && kol <= KolomWaarde(kWillekeurigeParen) && (kol - KolomWaarde(1)) % 2 == 0;
}

void WillekeurigeBelastingVenster2D::RekenlastLaten(int kol, int rij) {
  const auto r = HuidigeRekenlast();
  const auto factor = RekenlastFactor(model());
  if (!r || !factor || !RekenlastWelkom(kol, rij)) return;
  StringGrid1->Typ(KolomGlobaal, rij, Q(Tekst(3002)));
  StringGrid1->Typ(KolomHoek, rij, r->loodrecht ? "90" : "0");
  StringGrid1->Typ(kol, rij, Q(RekenlastCelTekst(r->kNm * *factor)));
  if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Sterretje);
}
