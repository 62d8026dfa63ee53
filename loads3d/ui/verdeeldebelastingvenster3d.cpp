#include "loads3d/ui/verdeeldebelastingvenster3d.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/algemeen.h"
#include "core/shell.h"
#include "design/ui/rekenlasten.h"
#include "geometry/staafgeometrie.h"
#include "loads3d/ui/verdeeldebelastinggenerator3d.h"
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
#include "windows/ui/vensterdiensten.h"


namespace {
// Only casts; the caller takes 1 off a bar number. A negative number would become a huge index, so
// it has to be ruled out beforehand.
std::size_t IVb3D(int i) { return static_cast<std::size_t>(i); }
}  // namespace

VerdeeldeBelastingVenster3D::VerdeeldeBelastingVenster3D(InvoerDocument& document, const VensterDiensten& diensten,
                                                         Shell& shell, QWidget* parent)
    : LastTabel3D(document, shell, Gegevens(StaafLastSoort3D::Verdeeld).tabel + 1,
                  Gegevens(StaafLastSoort3D::Verdeeld).deel, parent), diensten_(diensten) {
  MeldOpen(this);
  setObjectName(Gegevens(StaafLastSoort3D::Verdeeld).tabel);  // 3D distributed bar loads
  setWindowTitle(Q(Tekst(3584)));

  // 1. The grid: two heading rows, the bar as row heading; nodes, length and the
  //    conversion cells cannot be typed into.
  StringGrid1->SetFixedRows(2);
  StringGrid1->SetFixedCols(1);
  StringGrid1->SetColCount(17);
  // The first width belongs to the bar heading and is not applied, as the loop starts at column 1.
  static const int breedte[17] = {52, 48, 80, 80, 80, 48, 80, 80, 80, 50, 82, 72, 72, 72, 82, 82, 82};
  for (int k = 1; k < 17; ++k) StringGrid1->SetColWidth(k, breedte[k]);
  for (int k : {KolomKnoopI, KolomKnoopJ, KolomLengte, KolomConversie(0), KolomConversie(1), KolomConversie(2)})
    StringGrid1->ZetAlleenLezen(k);
  for (int i = QIX; i <= DCZ; ++i) StringGrid1->ZetTekens(KolomWaarde(i), TekensGetalMetSpatie);
  StringGrid1->ZetTekens(KolomGlobaal, TekensJaNee);
  StringGrid1->ZetRijSlepen(true);
  StringGrid1->ZetNummerHint(Q(Tekst(440)));
  StringGrid1->setToolTip(Q(Tekst(3586) + Tekst(4944)));
  connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int rij, int kol) {
    // The click arrives in coordinates that leave out the fixed rows and columns. With two fixed
    // rows, clicked row 0 becomes 0 + 2 - 1 = bar 1.
    const int k = kol + StringGrid1->FixedCols(), s = rij + StringGrid1->FixedRows() - 1;
    for (int d = 0; d < 3; ++d)
      if (k == KolomConversie(d)) Veilig([&] { ConversieKnop(s, d); });
  });

  // 2. The case, the column buttons, the flag buttons, the conversion option.
  MaakGevalKeuze();
  Gevallen->Label2->setText(Q(Tekst(2575)));
  auto* gelijk = new QGridLayout();
  // Three loads at node I, three at node J, the global flag and the three distances. The order
  // must match the captions built below: i = 4 gives "J QY" on column 7.
  static const int kolommen[10] = {2, 3, 4, 6, 7, 8, 9, 14, 15, 16};
  for (int i = 0; i < 10; ++i) {
    const std::string naam = i == 0 ? "Button22" : "Button" + std::to_string(i);
    QPushButton* b = MaakGelijkKnop(naam.c_str(), kolommen[i]);
    // Which column each copies: its heading beside the caption.
    static const char* as[3] = {"X", "Y", "Z"};
    const std::string kol = i < 3 ? std::string("I Q") + as[i] : i < 6 ? std::string("J Q") + as[i - 3]
                            : i == 6 ? Bijgesneden(Tekst(484)) : Bijgesneden(Tekst(4910 + i - 7));
    b->setText(Q(Tekst(437) + " " + kol));
    b->setToolTip(Q(Tekst(438)));
    Paneel()->removeWidget(b);
    gelijk->addWidget(b, i / 5, i % 5);
  }
  Paneel()->addLayout(gelijk);
  RadioButton1 = new QRadioButton(Q(Tekst(528)), this);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton2 = new QRadioButton(Q(Tekst(529)), this);
  RadioButton2->setObjectName("RadioButton2");
  Paneel()->addWidget(RadioButton1);
  Paneel()->addWidget(RadioButton2);
  // clicked reports the user's action only. With toggled, the setChecked calls in ZetRadioKnoppen
  // would come back here and rewrite the flags of all bars at a mere refresh.
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { Veilig([this] { AllesGlobaal(true); }); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { Veilig([this] { AllesGlobaal(false); }); });
  CheckBox1 = new QCheckBox(Q(Tekst(476)), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setToolTip(Q(Tekst(477)));
  Paneel()->addWidget(CheckBox1);
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool aan) { Veilig([&] { ZetConversie(aan); }); });
  Label1 = new QLabel(Q(Tekst(3583)), this);
  Label1->setObjectName("Label1");
  Paneel()->addWidget(Label1);
  MaakUndoRedo();
  MaakKlembordNoot();
  MaakWerkboekKnoppen(VerdeeldeBelastingWerkboek3D([this] { return geval_ - 1; }), 4403, 4404);
  BitBtn3->setObjectName("BitBtn4");  // Help (BitBtn3 is the generation here)
  MaakGeneratieKnop("BitBtn3", [this] { return new VerdeeldeBelastingGenerator3D(this->document(), this->shell(), this); }, [this] { return model().AantalStaven > 0; });
  BitBtn24 = new QPushButton(Q(Tekst(4467)), this);
  BitBtn24->setObjectName("BitBtn24");
  BitBtn24->setToolTip(Q(Tekst(4470)));
  Paneel()->addWidget(BitBtn24);
  connect(BitBtn24, &QPushButton::clicked, this, [this] { Veilig([this] { KopieerBelastingVenster::Toon(*this, this->shell()); }); });
  Paneel()->addWidget(BitBtn5 = MaakSneeuwKnop(document, this));
  Paneel()->addWidget(BitBtn6 = MaakWindKnop(document, this));
  // The first function decides whether a cell takes the load, the second writes it.
  NeemRekenlastenAan(StringGrid1, [this](int k, int r) { return RekenlastWelkom(k, r); },
                     [this](int k, int r) { Veilig([&] { RekenlastLaten(k, r); }); });
  // While the snow or the wind window is open the grid takes its loads only, no row drag.
  StopRijSlepenMetRekenmachineOpen(StringGrid1, RijSlepenGestopt::DoorWindOfSneeuw);
  auto* noot = new QLabel(Q(Tekst(436)), this);
  noot->setObjectName("LabelEffect7");
  noot->setStyleSheet("color: navy;");
  Paneel()->addWidget(noot);

  Model& m = model();
  OpenVerdeeldeBelastingen3D(m);
  conversie_.Neem(m);
  Afronden();
  PasBreedteAan(640);
}

VerdeeldeBelastingVenster3D::~VerdeeldeBelastingVenster3D() {
  MeldGesloten(this);
}

// The reverse of KolomWaarde, found by trying each value. It gives -1 for columns such as the
// nodes, the length, the flag and the conversion marks.
int VerdeeldeBelastingVenster3D::WaardeVanKolom(int kol) const {
  for (int i = QIX; i <= DCZ; ++i)
    if (KolomWaarde(i) == kol) return i;
  return -1;
}

bool VerdeeldeBelastingVenster3D::IsWaardeKolom(int kol) const { return WaardeVanKolom(kol) >= 0; }

// Meant for columns that IsWaardeKolom accepts; for another one the value index would be -1.
double VerdeeldeBelastingVenster3D::Waarde(int kol, int rij) const {
  return VerdeeldeWaarde3D(model(), geval_, rij - 1, WaardeVanKolom(kol));
}

void VerdeeldeBelastingVenster3D::ZetWaarde(int kol, int rij, double w) {
  Model& m = model();
  const int i = WaardeVanKolom(kol), s = rij - 1;
  if (!ZetVerdeeldeWaarde3D(m, geval_, s, i, w)) return;
  // What is typed is what was entered: a conversion of the direction ends here.
  const bool was = i <= QJZ && conversie_.Aan(geval_, s, i % 3);
  conversie_.Bewerkt(m, geval_, s, i);
  if (was) VulConversieCellen(s);
}

// Takes the global flag, the one column that can be typed into without being a number, and returns
// false for the others.
bool VerdeeldeBelastingVenster3D::SchrijfAndereCel(int kol, int rij, const std::string& tekst) {
  if (kol != KolomGlobaal) return false;
  Model& m = model();
  const int s = rij - 1;
  if (!ZetVerdeeldGlobaal3D(m, geval_, s, LeesGlobaalCel(tekst))) return false;
  // The -1 stands for no single load: the flag changes the axes of the whole bar, so its
  // conversions end in all directions.
  conversie_.Bewerkt(m, geval_, s, -1);
  // Also puts the standard word for the flag in place of what was typed.
  VulConversieCellen(s);
  ZetRadioKnoppen();
  return true;
}

void VerdeeldeBelastingVenster3D::HerstelAndereCel(int kol, int rij) {
  const int s = rij - 1;
  // The flag goes back to what it was at the last fill. The test for s >= 1 stands first, so that
  // the cast never sees a negative number.
  if (kol == KolomGlobaal && s >= 1 && IVb3D(s) <= globaalGevuld_.size())
    ZetVerdeeldGlobaal3D(model(), geval_, s, globaalGevuld_[IVb3D(s - 1)]);
}

// The source and target are grid rows, one higher than their bars. The flag is handled here
// because it is no value column; for a load or distance the base copies and the target's
// conversion is ended afterwards.
void VerdeeldeBelastingVenster3D::KopieerWaarde(int kol, int bron, int doel) {
  if (kol == KolomGlobaal) {
    Model& m = model();
    ZetVerdeeldGlobaal3D(m, geval_, doel - 1, VerdeeldGlobaal3D(m, geval_, bron - 1));
    conversie_.Bewerkt(m, geval_, doel - 1, -1);
    return;
  }
  LastTabel3D::KopieerWaarde(kol, bron, doel);
  if (IsWaardeKolom(kol)) conversie_.Bewerkt(model(), geval_, doel - 1, WaardeVanKolom(kol));
}

void VerdeeldeBelastingVenster3D::Vullen() {
  Model& m = model();
  OpenVerdeeldeBelastingen3D(m);
  const std::string last = " [" + KrachtEenheidTekst(m.Eenheden) + "/" + LengteEenheidTekst(m.Eenheden) + "]";
  const std::string lengte = "[" + LengteEenheidTekst(m.Eenheden) + "]";
  static const int kop[17] = {3079, 864, 3577, 3578, 3579, 865, 3580, 3581, 3582, 484, 481, 486, 486, 486, 4910, 4911, 4912};
  for (int k = 0; k < 17; ++k) StringGrid1->SetCells(k, 0, Q(Tekst(kop[k])));
  StringGrid1->SetCells(0, 1, "  [-]");
  StringGrid1->SetCells(KolomKnoopI, 1, "  [-]");
  StringGrid1->SetCells(KolomKnoopJ, 1, "  [-]");
  for (int i = QIX; i <= QJZ; ++i) StringGrid1->SetCells(KolomWaarde(i), 1, Q(last));
  StringGrid1->SetCells(KolomGlobaal, 1, Q(Tekst(485)));
  StringGrid1->SetCells(KolomLengte, 1, Q(lengte));
  StringGrid1->SetCells(KolomConversie(0), 1, Q(Tekst(3423)));
  StringGrid1->SetCells(KolomConversie(1), 1, Q(Tekst(3422)));
  StringGrid1->SetCells(KolomConversie(2), 1, Q(Tekst(3421)));
  for (int i = DCX; i <= DCZ; ++i) StringGrid1->SetCells(KolomWaarde(i), 1, Q(lengte));
  StringGrid1->SetRowCount(m.AantalStaven + 2);
  // A negative bar count is held at 0, since the cast would turn it into an enormous size.
  globaalGevuld_.assign(IVb3D(std::max(m.AantalStaven, 0)), true);
  for (int s = 1; s <= m.AantalStaven; ++s) {
    const int rij = s + 1;
    StringGrid1->ZetCel(0, rij, StrInt(s, 3));
    const StaafProjecties3D p = StaafLengteEnProjecties3D(m, s);
    const auto& kn = m.StaafKnopen[IVb3D(s - 1)];
    StringGrid1->ZetCel(KolomKnoopI, rij, std::to_string(kn[0]));
    StringGrid1->ZetCel(KolomKnoopJ, rij, std::to_string(kn[1]));
    // A bar whose geometry is not valid shows an empty length instead of a meaningless number.
    StringGrid1->ZetCel(KolomLengte, rij,
                        !p.geldig ? ""
                        : instellingen().UitvoerEmachtFormaat ? FormatFloat(Formaat000E00, p.L)
                                                               : StrFixed(p.L, 7, 3));
    for (int i = QIX; i <= DCZ; ++i) VulWaarde(KolomWaarde(i), rij);
    const bool g = VerdeeldGlobaal3D(m, geval_, s);
    // Kept as the state that HerstelAndereCel returns to.
    globaalGevuld_[IVb3D(s - 1)] = g;
    StringGrid1->ZetCel(KolomGlobaal, rij, Tekst(g ? 2892 : 3576));
    VulConversieCellen(s);
  }
  // Follows the loop over the bars because the buttons sum up all of them.
  ZetRadioKnoppen();
  GeneratieBijwerken();
}

void VerdeeldeBelastingVenster3D::VulConversieCellen(int s) {
  const int rij = s + 1;
  if (s < 1 || rij >= StringGrid1->RowCount()) return;
  // Grey says that the option is off and clicks on the marks do nothing; the marks themselves
  // still show which directions are converted.
  const QColor kleur = conversieAan_ ? QColor(Qt::black) : QColor(Qt::gray);
  for (int d = 0; d < 3; ++d) {
    StringGrid1->ZetCel(KolomConversie(d), rij, conversie_.Aan(geval_, s, d) ? "  [X]" : "  [ ]");
    StringGrid1->ZetTekstKleur(KolomConversie(d), rij, kleur);
  }
  StringGrid1->ZetCel(KolomGlobaal, rij, Tekst(VerdeeldGlobaal3D(model(), geval_, s) ? 2892 : 3576));
}

void VerdeeldeBelastingVenster3D::ZetRadioKnoppen() {
  // The buttons show the axes the loads of the case are given in; the flag of a bar without
  // a load does not count. A case without loads shows the flags of all its bars, and where
  // these differ the axes a new load gets: global.
  const Model& m = model();
  auto belast = [&](int s) {
    for (int i = QIX; i < DCX; ++i)
      if (VerdeeldeWaarde3D(m, geval_, s, i) != 0.0) return true;
    return false;
  };
  // alles drops at the first local flag and geen at the first global one. With bar 1 loaded
  // globally and bar 3 loaded locally both drop, and neither button is checked.
  bool alles = true, geen = true, geladen = false;
  for (int s = 1; s <= m.AantalStaven; ++s)
    if (belast(s)) {
      geladen = true;
      (VerdeeldGlobaal3D(m, geval_, s) ? geen : alles) = false;
    }
  if (!geladen) {
    for (int s = 1; s <= m.AantalStaven; ++s) (VerdeeldGlobaal3D(m, geval_, s) ? geen : alles) = false;
    if (!alles && !geen) alles = true;
  }
  // Qt does not let the checked button of an exclusive pair be unchecked by code, and here both
  // may have to be off. The exclusion returns once the state is set.
  for (QRadioButton* r : {RadioButton1, RadioButton2}) r->setAutoExclusive(false);
  RadioButton1->setChecked(alles && m.AantalStaven > 0);
  RadioButton2->setChecked(geen && !RadioButton1->isChecked());
  for (QRadioButton* r : {RadioButton1, RadioButton2}) r->setAutoExclusive(true);
}

void VerdeeldeBelastingVenster3D::AllesGlobaal(bool globaal) {
  // The refill at the end replaces what stands in the cells, so a cell that cannot be read stops
  // the action first.
  if (!CellenLeesbaar()) return;
  Model& m = model();
  // Covers all bars of the shown case, also those without a load, and ends their conversions
  // because their axes are set anew.
  for (int s = 1; s <= m.AantalStaven; ++s) {
    ZetVerdeeldGlobaal3D(m, geval_, s, globaal);
    conversie_.Bewerkt(m, geval_, s, -1);
  }
  VulUitModel();
}

void VerdeeldeBelastingVenster3D::ZetConversie(bool aan) {
  // After a calculator load has been dropped, a request to switch on is turned into off.
  if (conversieVergrendeld_) aan = false;
  conversieAan_ = aan;
  // setChecked fires toggled, which calls this method again. That second call finds the box
  // already equal and goes no further, so the comparison is what ends the loop.
  if (CheckBox1->isChecked() != aan) CheckBox1->setChecked(aan);
  Label1->setStyleSheet(aan ? "background: rgb(255,255,0);" : "");
  for (int s = 1; s <= model().AantalStaven; ++s) VulConversieCellen(s);
}

void VerdeeldeBelastingVenster3D::ConversieKnop(int s, int d) {
  Model& m = model();
  if (!conversieAan_ || s < 1 || s > m.AantalStaven || d < 0 || d > 2) return;
  // Typed cells first: the conversion starts from what they say.
  if (!CellenLeesbaar()) return;
  // Toggles one direction of one bar. The grid is then filled again from the model.
  conversie_.Zet(m, geval_, s, d, !conversie_.Aan(geval_, s, d));
  VulUitModel();
}

// Has no refusal of its own, unlike the temperature table, so NaOK runs each time.
bool VerdeeldeBelastingVenster3D::OKUitvoeren() {
  OpenVerdeeldeBelastingen3D(model());
  if (NaOK) NaOK();
  return true;
}

// Snow is taken only in the Z columns of both nodes, other calculator loads in all six load
// columns. Two ranges are needed because the column of node J lies between them.
bool VerdeeldeBelastingVenster3D::RekenlastWelkom(int kol, int rij) const {
  const int staaf = rij - 1;
  if (staaf < 1 || staaf > model().AantalStaven || !HuidigeRekenlast()) return false;
  if (HuidigeRekenlastBron() == RekenlastBron::Sneeuw) return kol == KolomWaarde(QIZ) || kol == KolomWaarde(QJZ);
  return (kol >= KolomWaarde(QIX) && kol <= KolomWaarde(QIZ)) || (kol >= KolomWaarde(QJX) && kol <= KolomWaarde(QJZ));
}

void VerdeeldeBelastingVenster3D::RekenlastLaten(int kol, int rij) {
  const auto r = HuidigeRekenlast();
  const auto factor = RekenlastFactor(model());
  // The cell is tested again at the drop, and without a unit factor nothing is written.
  if (!r || !factor || !RekenlastWelkom(kol, rij)) return;
  // A calculator load is per length of bar already: no conversion may act on it, so the
  // option goes off and stays off while the window is open.
  ZetConversie(false);
  // Set after the switch-off, and from then on ZetConversie cannot turn the option on again.
  conversieVergrendeld_ = true;
  CheckBox1->setEnabled(false);
  double w = r->kNm * *factor;
  // With 1.5 from the calculator, a factor of 1 and a projection ratio of 0.8 the cell gets -1.2,
  // and the bar is flagged global. Other loads keep their sign and are flagged local.
  if (r->bron == RekenlastBron::Sneeuw) {
    // Per horizontal length, downward: per length of bar times its X-Y projection ratio.
    w *= -ConversieFactor3D(model(), rij - 1, 2);
    StringGrid1->Typ(KolomGlobaal, rij, Q(Tekst(2892)));
  } else {
    StringGrid1->Typ(KolomGlobaal, rij, Q(Tekst(3576)));
  }
  StringGrid1->Typ(kol, rij, Q(RekenlastCelTekst(w)));
  // Snow acts along Z: the open 3D plot shows the Z loads.
  if (r->bron == RekenlastBron::Sneeuw && diensten_.PlotRichting3D) diensten_.PlotRichting3D(2);
  if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Sterretje);
}

// The import replaces loads without passing through ZetWaarde, so the conversion state is taken
// afresh from the model.
void VerdeeldeBelastingVenster3D::WerkboekIngelezen() { conversie_.Neem(model()); }

int VerdeeldeBelastingVenster3D::KopieerStaafBelasting(int geval, int van, const std::vector<int>& naar) {
  // Shows the requested case first, so that the copy is an edit of what the grid holds; if the
  // switch fails the result is 0.
  if (geval != geval_ && !KiesGeval(geval)) return 0;
  Model& m = model();
  int n = 0;
  SchrijfAlsEenStap([&] {
    n = KopieerVerdeeldeBelasting3D(m, geval, van, naar);
    // A copied load is what its bar has as entered: a conversion of the bar ends.
    for (int s : naar) {
      // The first number below 1 ends the list, and what follows it is not looked at.
      if (s < 1) break;
      // The source bar keeps its conversion even when it is in the list, as its own load has not
      // been replaced.
      if (s != van) conversie_.Bewerkt(m, geval, s, -1);
    }
  });
  return n;
}
