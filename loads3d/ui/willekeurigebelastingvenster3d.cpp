/*
 * Shows and edits the polyline loads of one base case and one direction in a grid, where rows 0
 * and 1 are headings and bar s stands in row s + 1. The pair geval_ and richting_ picks the loads
 * that all the cell methods reach through WillekeurigeLast3D, so a change of direction must first
 * accept the typed cells and then refill. Typed values go straight from the cell into the model
 * through ZetWaarde and SchrijfAndereCel, while Vullen brings the model back into the cells. OK
 * searches all cases and directions for a refused load before it settles the presence flag.
 */
#include "loads3d/ui/willekeurigebelastingvenster3d.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/shell.h"
#include "design/ui/rekenlasten.h"
#include "geometry/staafgeometrie.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/kopieerwillekeurigebelastingvenster3d.h"
#include "loads3d/werkboekbelastingen3d.h"
#include "model/model.h"
#include "model/staaflastsoort3d.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "windows/ui/gevalkeuze.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterplaatsing.h"


namespace {
// A negative index would wrap to a huge value, so the argument must be 0 or more; callers turn a
// 1-based bar or a column into a 0-based index first.
std::size_t IWb3D(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// The radio buttons have to exist before the first fill, because Vullen ends in ZetRadioKnoppen,
// which uses both pointers without a null check.
WillekeurigeBelastingVenster3D::WillekeurigeBelastingVenster3D(InvoerDocument& document, Shell& shell, QWidget* parent)
    : LastTabel3D(document, shell, Gegevens(StaafLastSoort3D::Willekeurig).tabel + 1,
                  Gegevens(StaafLastSoort3D::Willekeurig).deel, parent) {
  MeldOpen(this);
  setObjectName(Gegevens(StaafLastSoort3D::Willekeurig).tabel);  // 3D arbitrary bar loads
  setWindowTitle(Q(Tekst(3604)));

  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  // Column 0 is the bar, 1 to 4 are node I, node J, length and flag, 5 to 24 hold the ten pairs
  // and 25 the distance to the shear centre: 1 + 4 + 20 + 1 = 26.
  StringGrid1->SetColCount(26);
  for (int k : {KolomKnoopI, KolomKnoopJ, KolomLengte}) StringGrid1->ZetAlleenLezen(k);
  StringGrid1->SetColWidth(KolomKnoopI, 50);
  StringGrid1->SetColWidth(KolomKnoopJ, 50);
  StringGrid1->SetColWidth(KolomLengte, 85);
  StringGrid1->ZetTekens(KolomGlobaal, TekensJaNee);
  StringGrid1->SetColWidth(KolomGlobaal, 55);
  for (int k = KolomPlaats(1); k <= KolomAfstDC; ++k) {
    StringGrid1->ZetTekens(k, TekensGetalMetSpatie);
    StringGrid1->SetColWidth(k, 85);
  }
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(3010) + Tekst(4944)));

  TabbedNotebook1 = new QTabBar(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  for (int t : {370, 371, 372}) TabbedNotebook1->addTab(Q(Tekst(t)));
  MaakGevalKeuze();
  Gevallen->Label2->setText(Q(Tekst(2998)));
  if (auto* buiten = qobject_cast<QVBoxLayout*>(layout())) buiten->insertWidget(1, TabbedNotebook1);
  // The tab has already moved when this signal comes. If KiesRichting refuses, the tab is put back
  // on the direction still shown, with signals blocked so that the way back does not start another
  // change. Connecting after the addTab calls keeps the change to the first tab, which QTabBar
  // reports itself, out of this handler.
  connect(TabbedNotebook1, &QTabBar::currentChanged, this, [this](int d) {
    Veilig([&] {
      if (d != richting_ && !KiesRichting(d)) {
        const QSignalBlocker blok(TabbedNotebook1);
        TabbedNotebook1->setCurrentIndex(richting_);
      }
    });
  });
  Label12 = new QLabel(Q(Tekst(370)), this);
  Label12->setObjectName("Label12");
  Paneel()->addWidget(Label12);
  RadioButton6 = new QRadioButton(Q(Tekst(473)), this);
  RadioButton6->setObjectName("RadioButton6");
  RadioButton5 = new QRadioButton(Q(Tekst(474)), this);
  RadioButton5->setObjectName("RadioButton5");
  Paneel()->addWidget(RadioButton6);
  Paneel()->addWidget(RadioButton5);
  // Listens to clicked, not toggled: setChecked in ZetRadioKnoppen gives no clicked signal, so
  // showing the state of the bars never writes flags to the model.
  connect(RadioButton6, &QRadioButton::clicked, this, [this] { Veilig([this] { AllesGlobaal(true); }); });
  connect(RadioButton5, &QRadioButton::clicked, this, [this] { Veilig([this] { AllesGlobaal(false); }); });
  BitBtn24 = new QPushButton(Q(Tekst(4467)), this);
  BitBtn24->setObjectName("BitBtn24");
  BitBtn24->setToolTip(Q(Tekst(4470)));
  Paneel()->addWidget(BitBtn24);
  connect(BitBtn24, &QPushButton::clicked, this, [this] { Veilig([this] { KopieerClick(); }); });
  Paneel()->addWidget(BitBtn6 = MaakWindKnop(document, this));
  NeemRekenlastenAan(StringGrid1, [this](int k, int r) { return RekenlastWelkom(k, r); },
                     [this](int k, int r) { Veilig([&] { RekenlastLaten(k, r); }); });
  // While the wind window is open the grid takes its loads only, no row drag.
  StopRijSlepenMetRekenmachineOpen(StringGrid1, RijSlepenGestopt::DoorWind);
  MaakUndoRedo();
  MaakKlembordNoot();
  // Three sheets per case, X, Y and Z; the workbook opens on the case and direction shown.
  MaakWerkboekKnoppen(WillekeurigeBelastingWerkboek3D([this] { return 3 * (geval_ - 1) + Richting(); }), 4403, 4404);
  auto* noot = new QLabel(Q(Tekst(436)), this);
  noot->setObjectName("LabelEffect7");
  noot->setStyleSheet("color: navy;");
  Paneel()->addWidget(noot);

  Model& m = model();
  OpenWillekeurigeBelastingen3D(m);
  Afronden();
  PasBreedteAan(640);
}

// Pairs with MeldOpen at the start of the constructor.
WillekeurigeBelastingVenster3D::~WillekeurigeBelastingVenster3D() {
  MeldGesloten(this);
}

// Returns false and changes nothing when d is outside 0 to 2 or a cell cannot be read. The cells
// are checked before richting_ moves, since what is typed there belongs to the old direction;
// richting_ moves before the refill, since Vullen reads it.
bool WillekeurigeBelastingVenster3D::KiesRichting(int d) {
  if (d < 0 || d > 2) return false;
  if (!CellenLeesbaar()) return false;
  richting_ = d;
  Label12->setText(Q(Tekst(370 + d)));
  if (TabbedNotebook1->currentIndex() != d) {
    // When OKUitvoeren or VolgRichting makes the change, the tab still has to follow; its signal
    // is blocked because this call does the refill itself.
    const QSignalBlocker blok(TabbedNotebook1);
    TabbedNotebook1->setCurrentIndex(d);
  }
  VulUitModel();
  return true;
}

// Headings are written again at each fill, as the units come from the model and the distance
// heading depends on the direction: 4910, 4911 or 4912.
void WillekeurigeBelastingVenster3D::Vullen() {
  Model& m = model();
  OpenWillekeurigeBelastingen3D(m);
  const std::string l = LengteEenheidTekst(m.Eenheden);
  const std::string last = " [" + KrachtEenheidTekst(m.Eenheden) + "/" + l + "]";
  StringGrid1->SetCells(0, 0, Q(Tekst(2292)));
  StringGrid1->SetCells(KolomKnoopI, 0, Q(Tekst(864)));
  StringGrid1->SetCells(KolomKnoopJ, 0, Q(Tekst(865)));
  StringGrid1->SetCells(KolomLengte, 0, Q(Tekst(481)));
  StringGrid1->SetCells(KolomGlobaal, 0, Q(Tekst(484)));
  StringGrid1->SetCells(KolomAfstDC, 0, Q(Tekst(4910 + richting_)));
  StringGrid1->SetCells(0, 1, "  [-]");
  StringGrid1->SetCells(KolomKnoopI, 1, " [-]");
  StringGrid1->SetCells(KolomKnoopJ, 1, " [-]");
  StringGrid1->SetCells(KolomLengte, 1, Q(" [" + l + "]"));
  StringGrid1->SetCells(KolomGlobaal, 1, Q(Tekst(485)));
  StringGrid1->SetCells(KolomAfstDC, 1, Q(" [" + l + "]"));
  // Pair k takes two neighbouring columns, place then value: pair 1 is in columns 5 and 6, pair 10
  // in 23 and 24.
  for (int k = 1; k <= 10; ++k) {
    StringGrid1->SetCells(KolomPlaats(k), 0, Q("X-Coord. " + std::to_string(k)));
    StringGrid1->SetCells(KolomWaarde(k), 0, Q(Tekst(3000) + std::to_string(k)));
    StringGrid1->SetCells(KolomPlaats(k), 1, Q("  [" + l + "]"));
    StringGrid1->SetCells(KolomWaarde(k), 1, Q(last));
  }
  StringGrid1->SetRowCount(m.AantalStaven + 2);
  // Keeps each bar's flag as filled, for HerstelAndereCel. The max keeps a negative bar count from
  // turning into a huge size.
  globaalGevuld_.assign(IWb3D(std::max(m.AantalStaven, 0)), false);
  for (int s = 1; s <= m.AantalStaven; ++s) {
    const int rij = s + 1;
    StringGrid1->ZetCel(0, rij, StrInt(s, 5));
    const StaafEinden3D e = StaafEindenEnLengte3D(m, s, Excentriciteit::Met);
    StringGrid1->ZetCel(KolomKnoopI, rij, StrInt(e.KnoopI, 5));
    StringGrid1->ZetCel(KolomKnoopJ, rij, StrInt(e.KnoopJ, 5));
    StringGrid1->ZetCel(KolomLengte, rij,
                        instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, e.Lengte) : StrFixed(e.Lengte, 7, 3));
    // A bar without a load record is shown as local here, and Waarde gives 0 for its numbers.
    const WilStaafBelTypN3D* w = WillekeurigeLast3D(m, geval_, s, richting_);
    const bool g = w && w->Globaal;
    globaalGevuld_[IWb3D(s - 1)] = g;
    StringGrid1->ZetCel(KolomGlobaal, rij, Tekst(g ? 3001 : 3002));
    for (int k = KolomPlaats(1); k <= KolomAfstDC; ++k) VulWaarde(k, rij);
    ZetRijHints(rij, s, KolomAfstDC, Tekst(3010) + Tekst(4944), false);
  }
  ZetRadioKnoppen();
  // The copy dialog copies in the case and direction shown.
  if (KopieerWilBel3D) KopieerWilBel3D->ToonGeval();
}

// Places and values alternate in Belasting: column 5 is element 0 (place 1), column 6 element 1
// (value 1), column 24 element 19. Column 25 would give element 20, so it is caught first and read
// from AfstDC. Other columns must not come here; IsWaardeKolom marks the range.
double WillekeurigeBelastingVenster3D::Waarde(int kol, int rij) const {
  const WilStaafBelTypN3D* w = WillekeurigeLast3D(model(), geval_, rij - 1, richting_);
  if (!w) return 0.0;
  return kol == KolomAfstDC ? w->AfstDC : w->Belasting[IWb3D(kol - KolomPlaats(1))];
}

// Raises the presence flag even for a typed 0; OKUitvoeren works it out again from the loads
// themselves.
void WillekeurigeBelastingVenster3D::ZetWaarde(int kol, int rij, double w) {
  Model& m = model();
  WilStaafBelTypN3D* l = WillekeurigeLast3D(m, geval_, rij - 1, richting_);
  if (!l) return;
  (kol == KolomAfstDC ? l->AfstDC : l->Belasting[IWb3D(kol - KolomPlaats(1))]) = w;
  m.WillekeurigeBelasting3DAanwezig = true;
}

// Takes the flag column alone and returns false for another column or a bar without a record. The
// radio buttons follow at once, as one changed bar can end or complete "all global" or "all
// local".
bool WillekeurigeBelastingVenster3D::SchrijfAndereCel(int kol, int rij, const std::string& tekst) {
  WilStaafBelTypN3D* l = WillekeurigeLast3D(model(), geval_, rij - 1, richting_);
  if (!l || kol != KolomGlobaal) return false;
  l->Globaal = LeesGlobaalCel(tekst);
  ZetRadioKnoppen();
  return true;
}

// Puts back the flag of the last fill, not of the last edit. Row 2 is bar 1 and reads element 0,
// hence rij - 2; the bounds test keeps heading rows and rows past the filled bars out.
void WillekeurigeBelastingVenster3D::HerstelAndereCel(int kol, int rij) {
  WilStaafBelTypN3D* l = WillekeurigeLast3D(model(), geval_, rij - 1, richting_);
  if (l && kol == KolomGlobaal && rij - 1 >= 1 && IWb3D(rij - 1) <= globaalGevuld_.size())
    l->Globaal = globaalGevuld_[IWb3D(rij - 2)];
}

// bron and doel are grid rows, so the bar is one less. The flag is copied here, and the call then
// goes on to the base class for any column.
void WillekeurigeBelastingVenster3D::KopieerWaarde(int kol, int bron, int doel) {
  Model& m = model();
  const WilStaafBelTypN3D* b = WillekeurigeLast3D(m, geval_, bron - 1, richting_);
  WilStaafBelTypN3D* d = WillekeurigeLast3D(m, geval_, doel - 1, richting_);
  if (b && d && kol == KolomGlobaal) d->Globaal = b->Globaal;
  LastTabel3D::KopieerWaarde(kol, bron, doel);
}

// Each bar rules out one of the two answers. Flags Y, N, Y leave both buttons off; without bars
// "all global" is held off and "all local" shows.
void WillekeurigeBelastingVenster3D::ZetRadioKnoppen() {
  const Model& m = model();
  bool alles = true, geen = true;
  for (int s = 1; s <= m.AantalStaven; ++s) {
    const WilStaafBelTypN3D* w = WillekeurigeLast3D(m, geval_, s, richting_);
    ((w && w->Globaal) ? geen : alles) = false;
  }
  // Qt does not let the checked button of an exclusive group be switched off, so exclusivity is
  // lifted while both may have to go off.
  for (QRadioButton* r : {RadioButton6, RadioButton5}) r->setAutoExclusive(false);
  RadioButton6->setChecked(alles && m.AantalStaven > 0);
  RadioButton5->setChecked(geen);
  for (QRadioButton* r : {RadioButton6, RadioButton5}) r->setAutoExclusive(true);
}

// Changes the case and direction shown and leaves the others alone. The refill then renews the
// cells, globaalGevuld_ and the radio buttons together.
void WillekeurigeBelastingVenster3D::AllesGlobaal(bool globaal) {
  if (!CellenLeesbaar()) return;
  Model& m = model();
  for (int s = 1; s <= m.AantalStaven; ++s)
    if (WilStaafBelTypN3D* w = WillekeurigeLast3D(m, geval_, s, richting_)) w->Globaal = globaal;
  VulUitModel();
}

bool WillekeurigeBelastingVenster3D::OKUitvoeren() {
  Model& m = model();
  const auto w = ZoekWillekeurigeFout3D(m, instellingen().TaalOffset, instellingen().UitvoerEmachtFormaat);
  // A case number above 0 means a refused load. Case and direction are changed first, because the
  // cell can only be pointed out in the table that holds it; bar 4, for example, is then row 5, at
  // its first place.
  if (w.geval > 0) {
    if (w.geval != geval_) KiesGeval(w.geval);
    if (w.richting != richting_) KiesRichting(w.richting);
    StringGrid1->ZetHuidigeCel(KolomPlaats(1), w.staaf + 1);
    for (const std::string& t : w.teksten) Weiger(t);
    return false;
  }
  // The model file writes the arbitrary loads by this flag.
  m.WillekeurigeBelasting3DAanwezig = WillekeurigAanwezig3D(m);
  if (NaOK) NaOK();
  return true;
}

void WillekeurigeBelastingVenster3D::BijSluiten() {
  // The dialog holds a reference to this window, so it goes when the window closes. deleteLater
  // waits for the event loop, so a call still running in the dialog can finish.
  if (KopieerWilBel3D) KopieerWilBel3D->deleteLater();
  LastTabel3D::BijSluiten();
}

void WillekeurigeBelastingVenster3D::KopieerClick() {
  // The QPointer becomes null once the dialog is destroyed, so a later press makes a new one;
  // otherwise the existing dialog is brought to the front.
  if (!KopieerWilBel3D) {
    KopieerWilBel3D = new KopieerWillekeurigeBelastingVenster3D(*this, shell());
    ToonOpScherm(KopieerWilBel3D);
    return;
  }
  KopieerWilBel3D->show();
  KopieerWilBel3D->raise();
  KopieerWilBel3D->activateWindow();
}

bool WillekeurigeBelastingVenster3D::RekenlastWelkom(int kol, int rij) const {
  const int staaf = rij - 1;
  if (staaf < 1 || staaf > model().AantalStaven || HuidigeRekenlastBron() != RekenlastBron::Wind ||
      !HuidigeRekenlast())
    return false;
  // Values stand in the even columns 6 to 24: column 8 gives 2 % 2 = 0 and is taken, column 7
  // gives 1 and is refused as a place, and 25 lies past the end.
  return kol >= KolomWaarde(1) && kol <= KolomWaarde(10) && (kol - KolomWaarde(1)) % 2 == 0;
}

// Checks the cell again at the drop, as the load or the row may have changed since the drag passed
// over it. Both cells go through Typ, the flag first, so the value lands on a bar already set to
// its local axes. A load of 2.5 with a unit factor of 1000 is typed as 2500.
void WillekeurigeBelastingVenster3D::RekenlastLaten(int kol, int rij) {
  const auto r = HuidigeRekenlast();
  const auto factor = RekenlastFactor(model());
  if (!r || !factor || !RekenlastWelkom(kol, rij)) return;
  StringGrid1->Typ(KolomGlobaal, rij, Q(Tekst(3002)));
  StringGrid1->Typ(kol, rij, Q(RekenlastCelTekst(r->kNm * *factor)));
  if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Sterretje);
}
