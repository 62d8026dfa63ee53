/*
 * Takes in the steel section data for the Eurocode 3 check, per bar or per design-list entry, and
 * stores them in the model at OK. The constructor builds the grids, Koppen lays out their columns
 * for 2D or 3D, and InitierenWaarden copies the model into the working copy werk() and fills the
 * rows. Clicks on marks change that copy at once; typed numbers stay in the cells until LeesAlles
 * reads them. OKUitvoeren runs LeesAlles, ControleEurocode3 and SchrijfInModel in that order. Item
 * i stands in grid row i + 2, and Index gives its place in the tables, which differs between the
 * two modes.
 */
#include "barprops/ui/eurocode3gegevensvenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

#include "barprops/ui/doorsnedevormgrids.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/gegevensgrid.h"
#include "barprops/ui/generatorhulp.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "checks/doorsnedegrootheden.h"
#include "checks/knikverhouding.h"
#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "model/modeltabellen.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"


namespace {

// The values are used as numbers: shape v is tab v, entry v of vormGrids_ and vormGegevens_, and
// column v + 1 of the choice grid. The tables of column numbers below are indexed by them too, so
// the order can't change in one place alone.
enum Vorm { Rechthoek = 0, IofH = 1, Koker = 2, Cirkel = 3, UVorm = 4 };

/// The mark of shape `vorm` in the per-bar record or the design option.
template <class D>
auto MerkEc3(D& d, int vorm) -> decltype((d.EC3RechthoekigeDoorsnede)) {
  // The double parentheses in the decltype make the result a reference, so callers can resize or
  // assign the mark table through it; for a const record it becomes a const reference. An unlisted
  // number falls to the rectangle.
  switch (vorm) {
    case IofH: return d.EC3IofHDoorsnede;
    case Koker: return d.EC3RechthoekigeHolleDoorsnede;
    case Cirkel: return d.EC3CirkelVormigHol;
    case UVorm: return d.EC3UVormigeDoorsnede;
    default: return d.EC3RechthoekigeDoorsnede;
  }
}

/// The dimension tables of shape `vorm`, in grid column order.
template <class D>
std::vector<std::vector<double>*> MatenEc3(D& d, int vorm) {
  // Entry k - 1 belongs to grid column k, and the count has to equal MaatKolommen(vorm). For the
  // hollow rectangle, column 3 is thus the wall thickness and column 4 the corner radius. The
  // circular shape has its wall thickness alone.
  switch (vorm) {
    case IofH:
      return {&d.BreedteEC3IofHDoorsnede, &d.HoogteEC3IofHDoorsnede, &d.DikteLijfEC3IofHDoorsnede,
              &d.DikteFlensEC3IofHDoorsnede, &d.AfrondingEC3IofHDoorsnede};
    case Koker:
      return {&d.BreedteEC3RechthoekigeHolleDoorsnede, &d.HoogteEC3RechthoekigeHolleDoorsnede,
              &d.WandDikteEC3RechthoekigeHolleDoorsnede, &d.AfrondingEC3RechthoekigeHolleDoorsnede};
    case Cirkel: return {&d.WanddikteEC3CirkelVormigHol};
    case UVorm:
      return {&d.BreedteEC3UVormigeDoorsnede, &d.HoogteEC3UVormigeDoorsnede, &d.EC3UVormigeDoorsnedeDikteLijf,
              &d.EC3UVormigeDoorsnedeDikteFlens, &d.EC3UVormigeDoorsnedeStraal};
    default: return {&d.BreedteEC3RechthoekigeDoorsnede, &d.HoogteEC3RechthoekigeDoorsnede};
  }
}

// The strong-axis tables in one fixed order, without the circular shape, which has no such axis.
// SchrijfInModel pairs source and target by position in this list.
template <class D>
std::vector<std::vector<bool>*> SterkeAssen(D& d) {
  return {&d.EC3SterkeAsRechthoekigeDoorsnede, &d.EC3SterkeAsIofHDoorsnede,
          &d.EC3SterkeAsRechthoekigeHolleDoorsnede, &d.EC3SterkeAsUVormigeDoorsnede};
}

/// Every Eurocode 3 table of a per-bar record or the design option sized to `n`; a new
/// row has no shape, and bends about the strong axis of the shape it will get.
template <class D>
void Maatvoeren(D& d, std::size_t n, bool sterkeAs) {
  // Growing keeps the rows that exist and gives just the new ones the start values, so a stored
  // weak-axis choice survives. Without `sterkeAs` (3D) the axis tables are not touched.
  for (int v = 0; v < 5; ++v) {
    MerkEc3(d, v).resize(n, false);
    for (auto* t : MatenEc3(d, v)) t->resize(n, 0.0);
  }
  if (sterkeAs)
    for (auto* t : SterkeAssen(d)) t->resize(n, true);
}

template <class T>
T Bij(const std::vector<T>& v, std::size_t i) {
  // An index past the end reads as zero or false, so tables shorter than the bar count can be read
  // before they are sized. The cast turns the proxy that vector<bool> returns into a plain bool.
  return i < v.size() ? static_cast<T>(v[i]) : T{};
}

SterkeAsVorm AsVorm(int vorm) {
  switch (vorm) {
    case IofH: return SterkeAsVorm::IofH;
    case Koker: return SterkeAsVorm::Koker;
    case UVorm: return SterkeAsVorm::U;
    default: return SterkeAsVorm::Rechthoek;
  }
}

// The object name matters beyond the looks: Koppen, KnikKleuren and EigenwaardenClick look buttons
// up by it with findChild to show, hide or enable them. A renamed button would silently drop out
// of those rules.
QPushButton* KnopEc3(const char* naam, const QString& tekst, QWidget* ouder) {
  auto* b = new QPushButton(tekst, ouder);
  b->setObjectName(naam);
  return b;
}

// Qt numbers the columns without the fixed ones, so the number of fixed columns comes off first:
// with one fixed column, grid column 6 is Qt column 5. A column outside the grid is passed over,
// which covers grids that were given fewer columns.
void KolomVerborgen(StringGrid* g, int kol, bool verborgen) {
  if (kol >= g->FixedCols() && kol < g->ColCount()) g->setColumnHidden(kol - g->FixedCols(), verborgen);
}

/// A cell without a box (a mark that does not apply to its row): the grey background alone.
void LegeMerkCel(GegevensGrid* gg, int kol, int rij) {
  // The tick is cleared first and then its check-state data removed: with an invalid value there
  // Qt draws no box at all, where false would leave an empty one. The cell can't be chosen either.
  gg->ZetVink(kol, rij, false);
  if (QTableWidgetItem* it = gg->Grid()->item(rij - gg->Grid()->FixedRows(), kol - gg->Grid()->FixedCols()))
    it->setData(Qt::CheckStateRole, QVariant());
  gg->ZetKiesbaar(kol, rij, false);
}

/// The buckling data the panel shows for every bar of `m`: the ratio arrays sized, a ratio
/// not above 0 the default 1.0 (marked as a default), no interaction method yet Annex B.
void VulKnikStandaardenEc3(Model& m) {
  // A negative bar count is taken as 0, since the cast to an unsigned size would otherwise ask for
  // an enormous array. InitierenWaarden runs this on the model and again on the working copy.
  const auto n = static_cast<std::size_t>(std::max(0, m.AantalStaven));
  auto& kk = m.KnikEnKip2D;
  kk.KnikInVlakVerhouding.resize(n, 0.0);
  kk.KnikUitVlakVerhouding.resize(n, 0.0);
  kk.KnikVerhoudingInHetVlakBerekend.resize(n, false);
  if (kk.InteractieFactorMethode == 0) kk.InteractieFactorMethode = 2;
  for (std::size_t i = 0; i < n; ++i) {
    VulStandaardKnikVerhouding(kk.KnikInVlakVerhouding, kk.KnikInVlakStandaard, i, true);
    VulStandaardKnikVerhouding(kk.KnikUitVlakVerhouding, kk.KnikUitVlakStandaard, i, true);
  }
}

}  // namespace

std::string Eurocode3GegevensVenster::T(const std::string& nl, const std::string& en, const std::string& de) const {
  return EigenTekst(TaalOffset(), nl, en, de);
}

// The earlier window is ended before the new one is built, as the constructor takes its copy of
// the model right away and registers itself as the open window of this class.
Eurocode3GegevensVenster* Eurocode3GegevensVenster::Open(InvoerDocument& document, Shell& shell, QWidget* eigenaar, OntwerpModus modus) {
  SluitOpenVenster<Eurocode3GegevensVenster>();  // closed without OK: nothing written
  auto* v = new Eurocode3GegevensVenster(document, shell, eigenaar, modus);
  v->Toon();
  return v;
}

// The order of building counts. BouwKeuze makes StringGrid1, which the button column and the
// coupled scrolling use; BouwVormen and BouwKnikPaneel make the grids and buttons that Koppen
// looks up; and InitierenWaarden comes last, because filling needs the column counts set by
// Koppen.
Eurocode3GegevensVenster::Eurocode3GegevensVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar, OntwerpModus modus)
    : GegevensVenster(document, shell, eigenaar, "TEurocode3ExtraData", "Eurocode3ExtraData"), modus_(modus) {
  MeldOpen(this);
  const Model& m = model();
  tweeD_ = m.ProgrammaModus == "Kalvo2D";
  // Fixed for the life of the window. The buckling panel belongs to bars only, so a design list
  // does without it even when the buckling check is on. LeesAlles reads the panel's ratios and
  // check boxes only when this is true.
  knikPaneel_ = modus_ == OntwerpModus::Staven && m.KnikControleEC3;
  setWindowTitle(Q(T("Aanvullende gegevens voor doorsnedecontroles volgens Eurocode 3 (staal)",
                     "Extra data for checks of sections according Eurocode 3 (steel)",
                     "Zusatzdaten für Querschnittsnachweise nach Eurocode 3 (Stahl)")));

  // 1. The shape choice and the shape tabs side by side.
  auto* boven = new QHBoxLayout();
  BouwKeuze(this);
  // The buttons report choice-grid columns 1 to 5; one less gives the shape number, as column 0
  // holds the row number.
  auto* links = MaakVormKeuzeKolom(this, TaalOffset(), StringGrid1, {"Button2", "Button1", "Button3", "Button17", "Button25"},
                                   [this](int kol) { Veilig([&] { GelijkVorm(kol - 1); }); });
  boven->addLayout(links, 1);

  auto* midden = new QVBoxLayout();
  auto* kop2 = new QLabel(Q(T("Aanvullende geometrische grootheden voor het bepalen van de doorsnedeklasse",
                              "Additional geometrical properties for determination section class",
                              "Zusätzliche geometrische Größen zur Bestimmung der Querschnittsklasse")),
                          this);
  kop2->setObjectName("Label2");
  midden->addWidget(kop2);
  BouwVormen(this);
  midden->addWidget(TabbedNotebook1, 1);
  boven->addLayout(midden, 2);

  auto* rechts = new QVBoxLayout();
  auto* factoren = new QGridLayout();
  const char* gammaNamen[] = {"gamma_M0", "gamma_M1", "gamma_M2"};
  QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(gammaNamen[i], this);
    l->setObjectName(QString("Image%1").arg(i + 1));
    *edits[i] = new QLineEdit(this);
    (*edits[i])->setObjectName(QString("Edit%1").arg(i + 1));
    (*edits[i])->setMaximumWidth(90);
    factoren->addWidget(l, i, 0);
    factoren->addWidget(*edits[i], i, 1);
  }
  rechts->addLayout(factoren);
  Panel2 = new QFrame(this);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameShape(QFrame::StyledPanel);
  auto* p2 = new QVBoxLayout(Panel2);
  std::string lijst = T("Eurocode 3-ondersteuning alleen voor:", "Eurocode 3 support only for:",
                        "Eurocode-3-Unterstützung nur für:");
  for (const std::string& v : {T("Rechthoekige massieve doorsnede", "Rectangular massive shape", "Rechteckiger Vollquerschnitt"),
                               T("I- of H-doorsnede", "I or H shape", "I- oder H-Querschnitt"),
                               T("Rechthoekige holle doorsnede", "Rectangular hollow shape", "Rechteckhohlprofil"),
                               T("Ronde holle doorsnede", "Circular hollow shape", "Rundhohlprofil"),
                               T("U-vormig", "U-shaped", "U-förmig")})
    lijst += "\n- " + v;
  p2->addWidget(new QLabel(Q(lijst), Panel2));
  p2->addWidget(new QLabel(Q(Tekst(1098)), Panel2));
  BitBtn4 = KnopEc3("BitBtn4", Q(Tekst(1087)), Panel2);
  connect(BitBtn4, &QPushButton::clicked, this, [this] {
    Veilig([this] {
      OpenGeneratorMetBibliotheek(this->document(), this->shell());
    });
  });
  p2->addWidget(BitBtn4);
  rechts->addWidget(Panel2);
  LabelEffect2 = EigenschappenNoot("", this, true);
  LabelEffect2->setObjectName("LabelEffect2");
  rechts->addWidget(LabelEffect2);
  auto* klembord = EigenschappenNoot(Q(Tekst(5223)), this);
  klembord->setObjectName("Label5");
  klembord->setToolTip(Q(Tekst(5225)));
  HelpBijKlik(klembord);
  rechts->addWidget(klembord);
  rechts->addStretch(1);
  Inhoud()->addLayout(boven, 3);

  // 2. The buckling panel, with the factors and notes beside it.
  BouwKnikPaneel(this);
  auto* onder = new QHBoxLayout();
  onder->addWidget(Panel1, 1);
  onder->addLayout(rechts);
  Inhoud()->addLayout(onder, 2);
  MaakOnderregel(Tekst(436));
  LabelNietVerplicht->setObjectName("LabelEffect1");

  // A paste reads and checks the table at once (the first missing value is said); the
  // model gets the values with OK.
  std::vector<StringGrid*> plakGrids(vormGrids_.begin(), vormGrids_.end());
  // The buckling grid joins the shape grids here, so that a paste into it is checked in the same
  // way.
  plakGrids.push_back(StringGrid8);
  for (StringGrid* g : plakGrids)
    connect(g, &StringGrid::PlakToets, this, [this] {
      Veilig([this] {
        bool fout = false;
        // Both steps work on the working copy. The outcome in `fout` is not used here, because
        // OKUitvoeren reads and checks again before it writes the model.
        if (LeesAlles()) ControleEurocode3(werk(), fout, modus_, instellingen(), this->shell());
      });
    });

  // 3. The choice grid and the shape grids scroll together, so that their rows stay level.
  KoppelVormScrollen(this, StringGrid1, vormGrids_);

  // 4. Headings and the first fill.
  Koppen();
  // The partial factors are kept with the bars, not with the design list, so their fields and
  // labels are hidden in that mode. LeesAlles returns before reading them there.
  const bool ontwerp = modus_ == OntwerpModus::Ontwerplijst;
  for (QWidget* w : std::initializer_list<QWidget*>{Panel2, Edit1, Edit2, Edit3}) w->setVisible(!ontwerp);
  for (int i = 1; i <= 3; ++i)
    if (QWidget* l = findChild<QWidget*>(QString("Image%1").arg(i))) l->setVisible(!ontwerp);
  Panel1->setVisible(knikPaneel_);
  InitierenWaarden();
}

// Ends the registration made by MeldOpen at the start of the constructor, so that looking up the
// open window can't yield a destroyed one.
Eurocode3GegevensVenster::~Eurocode3GegevensVenster() {
  MeldGesloten(this);
}

// =========================================================================================
// Building
// =========================================================================================

void Eurocode3GegevensVenster::BouwKeuze(QWidget* ouder) {
  // Six columns: the row number and one per shape. A press on a mark goes to KeuzeGedrukt, while
  // the second callback only brings the tab of a shape to the front.
  keuze_ = MaakVormKeuze(
      ouder, shell(), StringGrid1, 6, 5, [this](int kol, int rij) { Veilig([&] { KeuzeGedrukt(kol, rij); }); },
      [this](int vorm) { TabbedNotebook1->setCurrentIndex(vorm); });
}

void Eurocode3GegevensVenster::BouwVormen(QWidget* ouder) {
  TabbedNotebook1 = new QTabWidget(ouder);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  // The copy-down buttons of each grid: text columns, then the mark columns.
  const std::vector<std::vector<const char*>> tekstKnoppen = {
      {"Button7", "Button9"}, {"Button16", "Button5", "Button14", "Button13", "Button12"},
      {"Button21", "Button20", "Button19", "Button18"}, {"Button26"},
      {"Button27", "Button28", "Button29", "Button30", "Button31", "Button32", "Button36"}};
  // A null stands where a shape has no such column, in step with the zeros of MerkKolom and
  // SterkeAsKolom: the rectangle has no mark column and the circle no strong axis. The last two
  // text buttons of the U shape serve columns 6 and 7, which hold Ys and Ym in 3D only.
  const char* merkKnop[] = {nullptr, "Button15", "Button11", "Button33", nullptr};
  const char* asKnop[] = {"Button10", "Button8", "Button4", nullptr, "Button34"};
  MaakVormGrids(this, shell(), TabbedNotebook1, TaalOffset(), vormGrids_, vormGegevens_,
                [&](int v, GegevensGrid* gg, QWidget* pagina, QHBoxLayout* knoppen) {
                  gg->VinkGedrukt = [this, v](int kol, int rij) { Veilig([&] { MerkGedrukt(v, kol, rij); }); };
                  const auto& namen = tekstKnoppen[static_cast<std::size_t>(v)];
                  for (int k = 1; k <= static_cast<int>(namen.size()); ++k) {
                    QPushButton* b = KnopEc3(namen[static_cast<std::size_t>(k - 1)], Q(Tekst(437)), pagina);
                    knoppen->addWidget(b);
                    connect(b, &QPushButton::clicked, this, [this, v, k, gg] {
                      // Row numbers count the two heading rows, hence the 2 taken off. Rows of
                      // another shape are left out of the copy, so their inactive cells in this
                      // grid do not receive the first row's value.
                      Veilig([&] { gg->GelijkKolom(k, [this, v](int rij) { return HeeftVorm(v, rij - 2); }); });
                    });
                  }
                  if (merkKnop[v]) {
                    QPushButton* b = KnopEc3(merkKnop[v], Q(Tekst(437)), pagina);
                    knoppen->addWidget(b);
                    connect(b, &QPushButton::clicked, this, [this, v] { Veilig([&] { GelijkMerk(v, MerkKolom(v)); }); });
                  }
                  if (asKnop[v]) {
                    QPushButton* b = KnopEc3(asKnop[v], Q(Tekst(437)), pagina);
                    knoppen->addWidget(b);
                    connect(b, &QPushButton::clicked, this, [this, v] { Veilig([&] { GelijkMerk(v, SterkeAsKolom(v)); }); });
                  }
                });
  // The numbers in the grid names don't follow the shape order: shape 0 is StringGrid4 and shape 1
  // is StringGrid2. Code that works by shape goes through vormGrids_ or VormGrid.
  StringGrid4 = vormGrids_[Rechthoek];
  StringGrid2 = vormGrids_[IofH];
  StringGrid3 = vormGrids_[Koker];
  StringGrid5 = vormGrids_[Cirkel];
  StringGrid9 = vormGrids_[UVorm];
  StringGrid2->setToolTip(Q(T("Deze kolom werkt alleen als knik in rekening moet worden gebracht (NEN-EN 1993-1-1 tabel 6.5)",
                              "This column is operational if buckling has to be taken into account only (EN 1993-1-1 Table 6.5)",
                              "Diese Spalte wirkt nur, wenn Knicken zu berücksichtigen ist (DIN EN 1993-1-1 Tabelle 6.5)")));
}

void Eurocode3GegevensVenster::BouwKnikPaneel(QWidget* ouder) {
  // The panel is built in each mode, also when knikPaneel_ is false; the constructor then hides
  // it. Code that uses StringGrid8 or the check boxes therefore needs no null test.
  Panel1 = new QFrame(ouder);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  auto* h = new QHBoxLayout(Panel1);
  auto* links = new QVBoxLayout();
  StringGrid8 = new StringGrid(Panel1);
  StringGrid8->setObjectName("StringGrid8");
  StringGrid8->SetFixedRows(2);
  StringGrid8->ZetRijSlepen(true);
  StringGrid8->ZetNummerHint(Q(Tekst(440) + Tekst(4451)));
  knik_ = new GegevensGrid(StringGrid8, shell(), this);
  knik_->VinkGedrukt = [this](int kol, int rij) { Veilig([&] { KnikGedrukt(kol, rij); }); };
  links->addWidget(StringGrid8, 1);
  auto* knoppen = new QHBoxLayout();
  const char* namen[] = {"Button22", "Button24", "Button23"};
  for (int k = 1; k <= 3; ++k) {
    QPushButton* b = KnopEc3(namen[k - 1], Q(Tekst(437)), Panel1);
    knoppen->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, k] {
      Veilig([&] {
        // In 2D column 2 holds ticks instead of numbers, so its button goes to GelijkMerk, with -1
        // standing for the buckling grid. In 3D column 2 is the second ratio and takes the
        // ordinary copy of numbers.
        if (tweeD_ && k == 2) {
          GelijkMerk(-1, 2);
          return;
        }
        // 2D: the ratios go to prismatic bars only.
        knik_->GelijkKolom(k, [this](int rij) { return !tweeD_ || IsPrismatisch(rij - 2); });
      });
    });
  }
  knoppen->addStretch(1);
  auto* undo = KnopEc3("UndoButton6", Q(Tekst(4349)), Panel1);
  auto* redo = KnopEc3("RedoButton6", Q(Tekst(4348)), Panel1);
  undo->setToolTip(Q(Tekst(4349) + " (cltr-Z)"));
  redo->setToolTip(Q(Tekst(4348) + " (cltr-Y)"));
  knoppen->addWidget(undo);
  knoppen->addWidget(redo);
  knik_->ZetUndoKnoppen(undo, redo);
  links->addLayout(knoppen);
  h->addLayout(links, 1);

  auto* rechts = new QVBoxLayout();
  RadioGroup2 = new QGroupBox(Q(T("Interactiefactoren", "Interaction factors", "Interaktionsbeiwerte")), Panel1);
  RadioGroup2->setObjectName("RadioGroup2");
  interactie_ = new QButtonGroup(this);
  auto* rv = new QVBoxLayout(RadioGroup2);
  const std::string items[] = {T("Bijlage A (alternatieve methode 1)", "Annex A (alternative method 1)", "Anhang A (alternatives Verfahren 1)"),
                               T("Bijlage B (alternatieve methode 2)", "Annex B (alternative method 2)", "Anhang B (alternatives Verfahren 2)")};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(Q(items[i]), RadioGroup2);
    r->setObjectName(QString("RadioGroup2Item%1").arg(i));
    interactie_->addButton(r, i);
    rv->addWidget(r);
  }
  if (TaalOffset() == 10000) RadioGroup2->setToolTip("Volgens NEN-EN 1993-1-1+C2:2011/NB:2011 geldt de toepassing van Annex B");
  // Stored in the working copy on the click itself, so LeesAlles need not read these buttons.
  // Button 0 is stored as method 1 (Annex A) and button 1 as method 2 (Annex B); 0 in the model
  // means not chosen yet.
  connect(interactie_, &QButtonGroup::idClicked, this, [this](int id) {
    if (!vullen_) werk().KnikEnKip2D.InteractieFactorMethode = id == 0 ? 1 : 2;
  });
  rechts->addWidget(RadioGroup2);
  CheckBox1 = new QCheckBox(Q(T("Berekening knik UIT het vlak", "Calculation buckling OUT of plane", "Berechnung Knicken AUS der Ebene")), Panel1);
  CheckBox1->setObjectName("CheckBox1");
  // The toggled signal also fires when code sets the box, not only on a click, so the handler
  // tests vullen_ to tell a fill from the user. The same goes for CheckBox3 below.
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { Veilig([&] { UitHetVlakClick(); }); });
  rechts->addWidget(CheckBox1);
  Panel13 = new QFrame(Panel1);
  Panel13->setObjectName("Panel13");
  auto* p13 = new QVBoxLayout(Panel13);
  p13->setContentsMargins(0, 0, 0, 0);
  CheckBox2 = new QCheckBox(Q(T("Torsieknik en torsiebuigknik inbegrepen (art. 6.3.1.4)",
                                "Torsional and torsional-flexural buckling included (art. 6.3.1.4)",
                                "Drillknicken und Biegedrillknicken berücksichtigt (Abschn. 6.3.1.4)")),
                            Panel13);
  CheckBox2->setObjectName("CheckBox2");
  CheckBox2->setToolTip("Zie NEN-EN 1993-1-1+C2:2011/NB:2011; art. 6.3.1.4");
  // This box has no handler: its state is read by LeesAlles at OK.
  p13->addWidget(CheckBox2);
  rechts->addWidget(Panel13);
  Panel4 = new QFrame(Panel1);
  Panel4->setObjectName("Panel4");
  auto* p4 = new QVBoxLayout(Panel4);
  p4->setContentsMargins(0, 0, 0, 0);
  CheckBox3 = new QCheckBox(Q(T("bepalen met eigenwaarden", "determine with Eigen-values", "mit Eigenwerten bestimmen")), Panel4);
  CheckBox3->setObjectName("CheckBox3");
  Label3 = new QLabel(Panel4);
  Label3->setObjectName("Label3");
  const QString hint = Q(T("Totale instabiliteit wordt berekend met een eigenwaardenanalyse of per staaf met een klassieke knikanalyse",
                           "Total instability is calculated with Eigen-value analyses or for each beam apart a classic buckling analyses",
                           "Die Gesamtinstabilität wird mit einer Eigenwertanalyse oder je Balken mit einer klassischen Knickberechnung ermittelt"));
  CheckBox3->setToolTip(hint);
  Label3->setToolTip(hint);
  p4->addWidget(CheckBox3);
  p4->addWidget(Label3);
  connect(CheckBox3, &QCheckBox::toggled, this, [this] { Veilig([&] { EigenwaardenClick(); }); });
  rechts->addWidget(Panel4);
  rechts->addStretch(1);
  h->addLayout(rechts);
}

// =========================================================================================
// Shapes and columns
// =========================================================================================

int Eurocode3GegevensVenster::AantalRijen() const {
  // The cast is needed to reach the working copy from a const method; nothing is changed through
  // it. A negative count comes out as 0, so the row loops simply don't run.
  const Model& w = const_cast<Eurocode3GegevensVenster*>(this)->werk();
  return std::max(0, modus_ == OntwerpModus::Staven ? w.AantalStaven : w.OntwerpOptie.Aantal);
}

// Bar tables start at 0, design-list tables at 1 with entry 0 unused. The third row (i = 2) is
// therefore entry 2 for a bar and entry 3 for a design-list entry. The indices in gewisseld_ are
// of this kind as well.
std::size_t Eurocode3GegevensVenster::Index(int i) const {
  return static_cast<std::size_t>(modus_ == OntwerpModus::Staven ? i : i + 1);
}

// A row outside the list has no shape, so callers may pass `rij` - 2 without testing it: a heading
// row gives a negative number and thus false.
bool Eurocode3GegevensVenster::HeeftVorm(int vorm, int i) const {
  Model& w = const_cast<Eurocode3GegevensVenster*>(this)->werk();
  if (i < 0 || i >= AantalRijen()) return false;
  return modus_ == OntwerpModus::Staven ? Bij(MerkEc3(w.StEig, vorm), Index(i)) : Bij(MerkEc3(w.OntwerpOptie, vorm), Index(i));
}

// PrismatischeStaaf counts the bars from 1, unlike the Eurocode 3 tables: for the first bar, i =
// 0, the mark is read at 1 while its dimensions are at 0. An entry not present reads as false, so
// that bar counts as tapered. In 3D and for a design list each row counts as prismatic.
bool Eurocode3GegevensVenster::IsPrismatisch(int i) const {
  const Model& w = const_cast<Eurocode3GegevensVenster*>(this)->werk();
  return modus_ != OntwerpModus::Staven || !tweeD_ || Bij(w.StEig.PrismatischeStaaf, static_cast<std::size_t>(i + 1));
}

// These counts go with the lists of MatenEc3, and loops up to them index those lists without a
// test. Ys and Ym of the U shape are left out, as they are stored apart and exist as columns in 3D
// only.
int Eurocode3GegevensVenster::MaatKolommen(int vorm) const {
  static const int n[] = {2, 5, 4, 1, 5};
  return n[vorm];
}

int Eurocode3GegevensVenster::SterkeAsKolom(int vorm) const {
  if (!tweeD_) return 0;
  static const int k[] = {3, 7, 6, 0, 6};
  return k[vorm];
}

int Eurocode3GegevensVenster::MerkKolom(int vorm) const {
  static const int k[] = {0, 6, 5, 2, 0};
  return k[vorm];
}

void Eurocode3GegevensVenster::Koppen() {
  const bool si = model().Eenheden[0] == 1;
  auto Eenheid = [si](const char* s) { return QString(si ? " [mm]  (%1)" : " [inch] (%1)").arg(s); };
  const QString nummer = Q(modus_ == OntwerpModus::Staven ? T("Staaf nr.", "Beam no.", "Balken Nr.") : T("Lijst nr.", "List no.", "Liste Nr."));
  const QString breedte = Q(T("Breedte", "Width", "Breite")), hoogte = Q(T("Hoogte", "Height", "Höhe"));
  const QString lijf = Q(T("Dikte lijf", "Thickn. web", "Dicke Steg")), flens = Q(T("Dikte flens", "Thickn. flange", "Dicke Flansch"));
  const QString straal = Q(T("Afronding", "Radius root", "Ausrundung")), wand = Q(T("Wanddikte", "Wall thickn.", "Wanddicke"));
  const QString sterk = Q(T("Sterke as", "Strong axis", "Starke Achse")), sterkZwak = Q(T("Sterk/Zwak", "Strong/Weak", "Stark/Schwach"));
  const QString warm = Q(T("warm vervaardigd", "hot finished", "warmgefertigt")), warmKoud = Q(T("warm/koud", "hot/cold", "warm/kalt"));
  auto Kop = [](StringGrid* g, int k, const QString& a, const QString& b) {
    g->SetCells(k, 0, a);
    g->SetCells(k, 1, b);
  };
  const std::array<std::pair<QString, QString>, 5> keuze = {{{Q(T("Rechthoekig", "Rectangular", "Rechteckig")), Q(T("massief", "massive shape", "massiv"))},
                                                             {"I or H", Q(T("vorm", "shape", "Form"))},
                                                             {Q(T("Rechthoekig", "Rectangular", "Rechteckig")), Q(T("hol", "hollow shape", "hohl"))},
                                                             {Q(T("Rond", "Circular", "Rund")), Q(T("hol", "hollow shape", "hohl"))},
                                                             {"U", Q(T("vormig", "shaped", "förmig"))}}};
  Kop(StringGrid1, 0, nummer, " [-]");
  for (int k = 1; k <= 5; ++k) Kop(StringGrid1, k, keuze[static_cast<std::size_t>(k - 1)].first, keuze[static_cast<std::size_t>(k - 1)].second);
  // In 3D the rolled mark matters for buckling only, so without that check the column and its copy
  // button are left out. In 2D the column stays, because the strong-axis column comes after it.
  const bool rolKolom = tweeD_ || model().KnikControleEC3;
  // Column counts: 2D 4, 8, 7, 3, 7; 3D 3, 7 (6 without the buckling check), 6, 3, 8.
  StringGrid4->SetColCount(tweeD_ ? 4 : 3);
  StringGrid2->SetColCount(tweeD_ ? 8 : (rolKolom ? 7 : 6));
  StringGrid3->SetColCount(tweeD_ ? 7 : 6);
  StringGrid5->SetColCount(3);
  StringGrid9->SetColCount(tweeD_ ? 7 : 8);
  for (StringGrid* g : vormGrids_) Kop(g, 0, nummer, " [-]");
  Kop(StringGrid4, 1, breedte, Eenheid("b"));
  Kop(StringGrid4, 2, hoogte, Eenheid("h"));
  for (StringGrid* g : {StringGrid2, StringGrid9}) {
    Kop(g, 1, breedte, Eenheid("b"));
    Kop(g, 2, hoogte, Eenheid("h"));
    Kop(g, 3, lijf, Eenheid("tw"));
    Kop(g, 4, flens, Eenheid("tf"));
    Kop(g, 5, straal, Eenheid("r"));
  }
  Kop(StringGrid3, 1, breedte, Eenheid("b"));
  Kop(StringGrid3, 2, hoogte, Eenheid("h"));
  Kop(StringGrid3, 3, wand, Eenheid("t"));
  Kop(StringGrid3, 4, straal, Eenheid("r"));
  Kop(StringGrid5, 1, wand, Eenheid("t"));
  Kop(StringGrid2, 6, Q(T("Gewalst", "Rolled", "Gewalzt")), Q(T("Gewalst/Gelast", "Rolled/Welded", "Gewalzt/Geschweißt")));
  Kop(StringGrid3, 5, warm, warmKoud);
  Kop(StringGrid5, 2, warm, warmKoud);
  // Column 6 of the U grid has two meanings: the strong-axis tick in 2D, the number Ys in 3D. Code
  // that touches it has to look at tweeD_ first.
  if (tweeD_) {
    for (int v : {Rechthoek, IofH, Koker, UVorm}) Kop(VormGrid(v), SterkeAsKolom(v), sterk, sterkZwak);
  } else {
    Kop(StringGrid9, 6, "Ys", si ? " [mm]" : " [inch]");
    Kop(StringGrid9, 7, "Ym", si ? " [mm]" : " [inch]");
  }
  // Marking the tick columns has to come before the first fill, since ZetRijActief asks for it to
  // leave those columns to ZetMerkCellen.
  for (int v = 0; v < 5; ++v) {
    if (MerkKolom(v)) VormGegevens(v)->ZetVinkKolom(MerkKolom(v));
    if (SterkeAsKolom(v)) VormGegevens(v)->ZetVinkKolom(SterkeAsKolom(v));
  }
  // In design-list mode the rolled and hot-finished columns (marks per bar) are hidden.
  const bool ontwerp = modus_ == OntwerpModus::Ontwerplijst;
  for (int v : {IofH, Koker, Cirkel}) KolomVerborgen(VormGrid(v), MerkKolom(v), ontwerp);
  if (QPushButton* b = findChild<QPushButton*>("Button15")) b->setVisible(!ontwerp && rolKolom);
  for (const char* n : {"Button11", "Button33"})
    if (QPushButton* b = findChild<QPushButton*>(n)) b->setVisible(!ontwerp);
  for (const char* n : {"Button32", "Button36"})
    if (QPushButton* b = findChild<QPushButton*>(n)) b->setVisible(!tweeD_ && !ontwerp);
  for (const char* n : {"Button10", "Button8", "Button4", "Button34"})
    if (QPushButton* b = findChild<QPushButton*>(n)) b->setVisible(tweeD_);
  LabelEffect2->setText(ontwerp ? Q(T("Voor ontwerplijst", "For design list", "Für Bemessungsliste")) : QString());
  LabelEffect2->setVisible(ontwerp);

  // The buckling grid.
  StringGrid8->SetColCount(tweeD_ ? 4 : 3);
  Kop(StringGrid8, 0, Q(T("Staaf nr.", "Beam no.", "Balken Nr.")), " [-]");
  const QString ratio = Q(T("Kniklengteverhouding", "Buckle length ratio", "Knicklängenbeiwert"));
  // The out-of-plane ratio is column 3 in 2D, after the tick column, while the second ratio is
  // column 2 in 3D. Both go into KnikUitVlakVerhouding, which is why VulKnik and LeesAlles choose
  // between 3 and 2.
  if (tweeD_) {
    Kop(StringGrid8, 1, ratio, Q(T("IN het vlak", "IN plane", "IN der Ebene") + " [-]"));
    Kop(StringGrid8, 2, Q(T("Berekend", "Calculated", "Berechnet")), Q(T("door programma", "by program", "vom Programm")));
    Kop(StringGrid8, 3, ratio, Q(T("UIT het vlak", "OUT of plane", "AUS der Ebene") + " [-]"));
    knik_->ZetVinkKolom(2);
  } else {
    Kop(StringGrid8, 1, ratio, Q(T("voor lokale Y-as", "for local Y-axis", "für lokale Y-Achse")));
    Kop(StringGrid8, 2, ratio, Q(T("voor lokale Z-as", "for local Z-axis", "für lokale Z-Achse")));
  }
  StringGrid8->setToolTip(Q(T("Invoer kniklengtes IN en UIT het vlak", "Input buckling lengths IN en OUT of the plane",
                              "Eingabe Knicklängen IN und AUS der Ebene")));
  if (QPushButton* b = findChild<QPushButton*>("Button23")) b->setVisible(tweeD_);
  CheckBox1->setVisible(tweeD_);
  Panel4->setVisible(!tweeD_);
}

// =========================================================================================
// Fill
// =========================================================================================

void Eurocode3GegevensVenster::InitierenWaarden() {
  // Keeps the handlers of the check boxes from taking the fill for input by the user.
  vullen_ = true;
  // The ratios the buckling panel shows are the model's from now on, also after Cancel:
  // what the editor showed is what the bar-property window's OK and the checks find.
  if (knikPaneel_) VulKnikStandaardenEc3(model());
  werk() = model();
  Model& w = werk();
  // The set names rows whose properties were recalculated in the previous working copy; with a
  // fresh copy those results are gone, so nothing of them may be written.
  gewisseld_.clear();
  const int n = AantalRijen();
  const bool staven = modus_ == OntwerpModus::Staven;
  // 1. Tables sized; the rolled and hot-finished marks start true in a model without
  // Eurocode 3 data (a model at its counts holds them, all false, before any was entered).
  if (staven) {
    TStEig& st = w.StEig;
    for (std::vector<bool>* t : {&st.EC3CirkelVormWarmVervaardigd, &st.EC3RechthoekigeDoorsnedeWarmVervaardigd, &st.EC3GewalstProfiel}) {
      // With data present, bars added since then get false: a table of 3 grown to 5 keeps its
      // three marks and adds two false ones. An empty table, or a model without data, gets true in
      // each row.
      if (t->empty() || !st.EC3DataAanwezig)
        t->assign(static_cast<std::size_t>(n), true);
      else
        t->resize(static_cast<std::size_t>(n), false);
    }
    // Needed before the rows are filled, because VulVormRij writes the shape marks by index
    // without testing the size.
    Maatvoeren(st, static_cast<std::size_t>(n), tweeD_);
    st.EC3UYs.resize(static_cast<std::size_t>(n), 0.0);
    st.EC3UYm.resize(static_cast<std::size_t>(n), 0.0);
    VulKnikStandaardenEc3(w);
    // A factor of 0 counts as not entered and gets its default. This happens in the working copy
    // only; the model receives the factors at OK.
    if (st.Gamma_M0 == 0) st.Gamma_M0 = 1.0;
    if (st.Gamma_M1 == 0) st.Gamma_M1 = 1.0;
    if (st.Gamma_m2 == 0) st.Gamma_m2 = 1.25;
  } else {
    // One more than the number of entries, because the list counts from 1: three entries need a
    // table of four.
    Maatvoeren(w.OntwerpOptie, static_cast<std::size_t>(n + 1), tweeD_);
  }
  // 2. The rows of every grid.
  for (StringGrid* g : vormGrids_) g->SetRowCount(n + 2);
  StringGrid1->SetRowCount(n + 2);
  for (int i = 0; i < n; ++i) VulVormRij(i);
  for (GegevensGrid* g : vormGegevens_) g->Wis();
  keuze_->Wis();
  // 3. The tab of the first row's shape.
  if (n > 0) ToonTabVanRij(0);
  // 4. Partial factors and the buckling panel.
  if (staven) {
    Edit1->setText(Q(StrFixed(w.StEig.Gamma_M0, 5, 3)));
    Edit2->setText(Q(StrFixed(w.StEig.Gamma_M1, 5, 3)));
    Edit3->setText(Q(StrFixed(w.StEig.Gamma_m2, 5, 3)));
    VulKnik();
  }
  // Every column wide enough for its heading; the choice grid shows all its columns.
  PasVormGridsAan(StringGrid1, TabbedNotebook1, vormGrids_, n);
  vullen_ = false;
  // Until data are present the rows are not given a shape and their number cells stay blank.
  // SchrijfInModel sets the flag, so the notice no longer comes after the first accepted OK.
  if (staven && !w.StEig.EC3DataAanwezig)
    shell().Informatie(T("Geen gegevens aanwezig voor de doorsnedecontrole volgens Eurocode 3 (staal)",
                         "No data available for stress check of sections with Eurocode 3 (steel)",
                         "Keine Daten für den Querschnittsnachweis nach Eurocode 3 (Stahl) vorhanden"));
}

void Eurocode3GegevensVenster::VulVormRij(int i) {
  Model& w = werk();
  const bool staven = modus_ == OntwerpModus::Staven;
  const std::size_t x = Index(i);
  const int rij = i + 2;
  const QString nr = QString("%1").arg(i + 1, 3);
  StringGrid1->SetCells(0, rij, nr);
  for (StringGrid* g : vormGrids_) g->SetCells(0, rij, nr);
  // A design list has no such flag and counts as having data, so its rows get a shape and show
  // their numbers from the start.
  const bool gegevens = !staven || w.StEig.EC3DataAanwezig;
  // 1. The shape rule: a row without a shape becomes a rectangle; one shape per row.
  if (gegevens) {
    int vorm = -1;
    for (int v : {IofH, Koker, UVorm, Cirkel})
      if (HeeftVorm(v, i)) vorm = v;
    if (vorm < 0) vorm = Rechthoek;
    if (staven && !IsPrismatisch(i)) vorm = Rechthoek;  // a tapered 2D bar is a rectangle
    // Has to be taken before the marks are rewritten, as the row has its shape in any case
    // afterwards. Only a row that gets a new shape goes to the strong axis; a stored weak-axis
    // choice is kept.
    const bool nieuweVorm = !HeeftVorm(vorm, i);
    for (int v = 0; v < 5; ++v) {
      auto& merk = staven ? MerkEc3(w.StEig, v) : MerkEc3(w.OntwerpOptie, v);
      merk[x] = v == vorm;
    }
    if (nieuweVorm) StandaardSterkeAs(vorm, i);
  }
  // 2. Dimensions (shown only when Eurocode 3 data are present in bar mode).
  for (int v = 0; v < 5; ++v) {
    // The tables of all five shapes are loaded, also those that don't apply to the row, so their
    // numbers are at hand when another shape is chosen. Without data the value is set but its text
    // stays empty.
    const auto maten = staven ? MatenEc3(w.StEig, v) : MatenEc3(w.OntwerpOptie, v);
    GegevensGrid* gg = VormGegevens(v);
    for (int k = 1; k <= MaatKolommen(v); ++k) {
      const double waarde = Bij(*maten[static_cast<std::size_t>(k - 1)], x);
      const bool straal = (v == IofH || v == UVorm) ? k == 5 : (v == Koker && k == 4);
      gg->ZetWaarde(k, rij, waarde, gegevens ? StrFixed(waarde, straal ? 7 : 6, 3) : std::string());
    }
  }
  if (!tweeD_) {
    const bool ys = staven && gegevens;
    VormGegevens(UVorm)->ZetWaarde(6, rij, Bij(w.StEig.EC3UYs, x), ys ? StrFixed(Bij(w.StEig.EC3UYs, x), 6, 3) : "");
    VormGegevens(UVorm)->ZetWaarde(7, rij, Bij(w.StEig.EC3UYm, x), ys ? StrFixed(Bij(w.StEig.EC3UYm, x), 6, 3) : "");
  }
  // Comes after the values, because ZetRijActief reads the rectangle's numbers back from the grid
  // before it puts "n.a." over them. A tapered bar is a rectangle by its mark, yet gets no active
  // row.
  for (int v = 0; v < 5; ++v) ZetRijActief(v, i, HeeftVorm(v, i) && IsPrismatisch(i));
  ZetMerkCellen(i);
}

void Eurocode3GegevensVenster::ZetRijActief(int vorm, int i, bool actief) {
  GegevensGrid* gg = VormGegevens(vorm);
  StringGrid* g = VormGrid(vorm);
  const int rij = i + 2;
  for (int k = 1; k < g->ColCount(); ++k) {
    // Whether a tick can be used depends on more than the shape, such as the mode, so
    // ZetMerkCellen deals with those cells.
    if (gg->IsVinkKolom(k)) continue;
    gg->ZetKiesbaar(k, rij, actief);
    gg->ZetGrijs(k, rij, !actief);
  }
  // A rectangle row that does not apply shows "n.a."; applying again, its stored value.
  if (vorm == Rechthoek && actief)
    for (int k = 1; k <= 2; ++k)
      if (g->Cel(k, rij) == "n.a.") {
        double waarde = 0;
        gg->Lees(k, rij, waarde);
        gg->ZetWaarde(k, rij, waarde, StrFixed(waarde, 6, 3));
      }
  // The number goes back in as the value while only the text becomes "n.a.", so a change of shape
  // and back loses nothing. This reaches tapered 2D bars too, whose width and height are not asked
  // here.
  if (vorm == Rechthoek && !actief)
    for (int k = 1; k <= 2; ++k) {
      double waarde = 0;
      gg->Lees(k, rij, waarde);
      gg->ZetWaarde(k, rij, waarde, "n.a.");
      gg->ZetKiesbaar(k, rij, false);
      gg->ZetGrijs(k, rij, true);
    }
}

// Draws the ticks of one row afresh from the working copy, in the choice grid and in the shape
// grids. Callers change the marks first and then call this, so the tables decide and never the
// cells.
void Eurocode3GegevensVenster::ZetMerkCellen(int i) {
  Model& w = werk();
  const bool staven = modus_ == OntwerpModus::Staven;
  const std::size_t x = Index(i);
  const int rij = i + 2;
  for (int v = 0; v < 5; ++v) keuze_->ZetVink(v + 1, rij, HeeftVorm(v, i));
  for (int v = 0; v < 5; ++v) {
    GegevensGrid* gg = VormGegevens(v);
    // Only the rectangle needs the prismatic test: a tapered 2D bar can have no other shape, as
    // VulVormRij, KeuzeGedrukt and GelijkVorm see to.
    const bool heeft = HeeftVorm(v, i) && (v != Rechthoek || IsPrismatisch(i));
    if (const int k = MerkKolom(v); k && k < VormGrid(v)->ColCount()) {
      const std::vector<bool>& t = v == IofH ? w.StEig.EC3GewalstProfiel
                                   : v == Koker ? w.StEig.EC3RechthoekigeDoorsnedeWarmVervaardigd
                                                : w.StEig.EC3CirkelVormWarmVervaardigd;
      if (heeft && staven) {
        // Indexed by the row itself and not through Index: this branch runs for bars only, where
        // the two are equal.
        gg->ZetVink(k, rij, Bij(t, static_cast<std::size_t>(i)));
        gg->ZetKiesbaar(k, rij, true);
      } else {
        LegeMerkCel(gg, k, rij);
      }
    }
    if (const int k = SterkeAsKolom(v)) {
      if (heeft) {
        gg->ZetVink(k, rij, SterkeAs(w, modus_, AsVorm(v), static_cast<int>(x)));
        gg->ZetKiesbaar(k, rij, true);
      } else {
        LegeMerkCel(gg, k, rij);
      }
    }
  }
}

// Does nothing in 3D or for the circular shape. It doesn't look at the shape mark, so it may be
// called before or after that mark is set.
void Eurocode3GegevensVenster::StandaardSterkeAs(int vorm, int i) {
  if (tweeD_ && SterkeAsKolom(vorm)) ZetSterkeAs(werk(), modus_, AsVorm(vorm), static_cast<int>(Index(i)), true);
}

// A row without a shape leaves the current tab as it is.
void Eurocode3GegevensVenster::ToonTabVanRij(int i) {
  for (int v = 0; v < 5; ++v)
    if (HeeftVorm(v, i)) TabbedNotebook1->setCurrentIndex(v);
}

// Reads the ratio arrays without a size test, relying on VulKnikStandaardenEc3 having sized them
// for the working copy just before.
void Eurocode3GegevensVenster::VulKnik() {
  Model& w = werk();
  const auto& kk = w.KnikEnKip2D;
  const int n = AantalRijen();
  StringGrid8->SetRowCount(n + 2);
  for (int i = 0; i < n; ++i) {
    const int rij = i + 2;
    const std::size_t x = static_cast<std::size_t>(i);
    StringGrid8->SetCells(0, rij, QString("%1").arg(i + 1, 3));
    knik_->ZetWaarde(1, rij, kk.KnikInVlakVerhouding[x], StrFixed(kk.KnikInVlakVerhouding[x], 6, 4));
    const int uit = tweeD_ ? 3 : 2;
    knik_->ZetWaarde(uit, rij, kk.KnikUitVlakVerhouding[x], StrFixed(kk.KnikUitVlakVerhouding[x], 6, 4));
    if (tweeD_) knik_->ZetVink(2, rij, kk.KnikVerhoudingInHetVlakBerekend[x]);
  }
  knik_->Wis();
  vullen_ = true;
  // Any stored method other than 1 shows as Annex B, in line with the default of 2.
  interactie_->button(kk.InteractieFactorMethode == 1 ? 0 : 1)->setChecked(true);
  CheckBox1->setChecked(tweeD_ && kk.OokUitHetVlakBerekenen);
  CheckBox2->setChecked(w.StEig.InclusiefTorsieknikstabiliteit);
  CheckBox3->setChecked(!tweeD_ && w.KnikEigenwaardenBerekenen);
  vullen_ = false;
  Panel13->setVisible(knikPaneel_);
  // Called directly, because setChecked gives no signal when the state stays the same, and the
  // handler ignores most of it during a fill. In 3D it writes the box's own value back, which
  // changes nothing; in 2D it returns at once, so KnikKleuren has to follow separately.
  EigenwaardenClick();
  KnikKleuren();
  StringGrid8->resizeColumnsToContents();
  StringGrid8->setMinimumHeight(std::min(StringGrid8->VolledigeMaat(std::min(n, 5)).height(), 220));
}

// Greys and locks the ratio cells from the marks and switches, so it is called after each change
// of one of them. In 2D a calculated in-plane ratio is locked, whereas the out-of-plane one only
// turns grey when unused and can still be chosen.
void Eurocode3GegevensVenster::KnikKleuren() {
  const Model& w = werk();
  const auto& kk = w.KnikEnKip2D;
  const bool eigen = !tweeD_ && w.KnikEigenwaardenBerekenen;
  const bool uitVlak = CheckBox1->isChecked();
  for (int i = 0; i < AantalRijen(); ++i) {
    const int rij = i + 2;
    const bool berekend = Bij(kk.KnikVerhoudingInHetVlakBerekend, static_cast<std::size_t>(i));
    if (tweeD_) {
      knik_->ZetGrijs(1, rij, berekend);
      knik_->ZetKiesbaar(1, rij, !berekend);
      knik_->ZetGrijs(3, rij, !uitVlak);
      knik_->ZetKiesbaar(3, rij, true);
    } else {
      for (int k = 1; k <= 2; ++k) {
        // In 3D both ratios are locked together, by the bar's own mark or for all bars at once
        // when the eigenvalue analysis is on.
        knik_->ZetGrijs(k, rij, berekend || eigen);
        knik_->ZetKiesbaar(k, rij, !berekend && !eigen);
      }
    }
  }
  if (QPushButton* b = findChild<QPushButton*>("Button23")) b->setEnabled(uitVlak);
  // A dragged row carries the in-plane ratio, and the out-of-plane one while that applies.
  knik_->SleepKolommen = uitVlak ? std::vector<int>{1, 3} : std::vector<int>{1};
}

// =========================================================================================
// Clicks
// =========================================================================================

void Eurocode3GegevensVenster::KeuzeGedrukt(int kol, int rij) {
  // Grid position to row and shape: column 3 of row 6 is shape 2 (hollow rectangle) of the fifth
  // item. Presses on headings or on the number column end at the test below.
  const int i = rij - 2, v = kol - 1;
  if (i < 0 || i >= AantalRijen() || v < 0 || v > 4) return;
  Model& w = werk();
  const bool staven = modus_ == OntwerpModus::Staven;
  const std::size_t x = Index(i);
  auto merk = [&](int s) -> std::vector<bool>& { return staven ? MerkEc3(w.StEig, s) : MerkEc3(w.OntwerpOptie, s); };
  if (staven && !IsPrismatisch(i) && v != Rechthoek) return;  // a tapered 2D bar stays a rectangle
  // A press on a set mark takes it off, which leaves the row without a shape; LeesAlles then reads
  // no dimensions for it. Setting a mark clears the other four, so a row never ends up with two.
  const bool aan = !Bij(merk(v), x);
  merk(v)[x] = aan;
  if (aan) {
    for (int s = 0; s < 5; ++s)
      if (s != v) merk(s)[x] = false;
    // A shape chosen by hand starts on the strong axis, also when the row had this shape earlier
    // with the weak axis.
    StandaardSterkeAs(v, i);
    for (int s = 0; s < 5; ++s) ZetRijActief(s, i, s == v && IsPrismatisch(i));
  }
  ZetMerkCellen(i);
  TabbedNotebook1->setCurrentIndex(v);
  for (StringGrid* g : vormGrids_)
    if (rij < g->RowCount()) g->selectRow(rij - g->FixedRows());
}

// Presses on a row of another shape do nothing. The strong axis is handled first and apart, since
// its switch can change section properties and asks the user; the other marks simply flip.
void Eurocode3GegevensVenster::MerkGedrukt(int vorm, int kol, int rij) {
  const int i = rij - 2;
  if (i < 0 || i >= AantalRijen() || !HeeftVorm(vorm, i)) return;
  if (kol == SterkeAsKolom(vorm)) {
    WisselenSterkeAs(vorm, rij);
    return;
  }
  if (kol != MerkKolom(vorm) || modus_ != OntwerpModus::Staven) return;
  TStEig& st = werk().StEig;
  std::vector<bool>& t = vorm == IofH ? st.EC3GewalstProfiel
                         : vorm == Koker ? st.EC3RechthoekigeDoorsnedeWarmVervaardigd
                                         : st.EC3CirkelVormWarmVervaardigd;
  const std::size_t x = static_cast<std::size_t>(i);
  if (t.size() <= x) t.resize(x + 1, false);
  t[x] = !t[x];
  ZetMerkCellen(i);
}

void Eurocode3GegevensVenster::KnikGedrukt(int kol, int rij) {
  const int i = rij - 2;
  if (!tweeD_ || kol != 2 || i < 0 || i >= AantalRijen()) return;
  auto& t = werk().KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
  const std::size_t x = static_cast<std::size_t>(i);
  t[x] = !t[x];
  knik_->ZetVink(2, rij, t[x]);
  KnikKleuren();
}

void Eurocode3GegevensVenster::UitHetVlakClick() {
  if (vullen_ || !tweeD_) return;
  werk().KnikEnKip2D.OokUitHetVlakBerekenen = CheckBox1->isChecked();
  KnikKleuren();
}

// Also called by VulKnik to bring the controls in line, not only by the box. In 3D the analysis
// replaces the ratios per bar, so their copy buttons, the interaction factors and CheckBox2 are
// switched off with it.
void Eurocode3GegevensVenster::EigenwaardenClick() {
  if (tweeD_) return;
  const bool aan = CheckBox3->isChecked();
  if (!vullen_) {
    // The message is meant for a user who turns the box on: while the window is still being built
    // it is not visible, and nothing is shown.
    if (aan && isVisible()) shell().Informatie(Tekst(4837));
    werk().KnikEigenwaardenBerekenen = aan;
  }
  for (const char* n : {"Button22", "Button24"})
    if (QPushButton* b = findChild<QPushButton*>(n)) b->setVisible(!aan);
  RadioGroup2->setEnabled(!aan);
  CheckBox2->setEnabled(!aan);
  Label3->setText(Q(Tekst(aan ? 5198 : 5197)));
  KnikKleuren();
}

// Gives the first row's state of this one shape to the rows below. If the first row has the shape,
// they get it and lose their other marks; if not, only this mark is taken off and their other
// shapes stay.
void Eurocode3GegevensVenster::GelijkVorm(int vorm) {
  const int n = AantalRijen();
  if (n < 2) return;
  Model& w = werk();
  const bool staven = modus_ == OntwerpModus::Staven;
  auto merk = [&](int s) -> std::vector<bool>& { return staven ? MerkEc3(w.StEig, s) : MerkEc3(w.OntwerpOptie, s); };
  const bool aan = Bij(merk(vorm), Index(0));
  for (int i = 1; i < n; ++i) {
    const std::size_t x = Index(i);
    if (staven && !IsPrismatisch(i)) continue;  // a tapered 2D bar stays a rectangle
    // Tested before the mark is set on the next line, since afterwards each row would seem to have
    // the shape already. Rows that had it keep their axis choice.
    if (aan && !Bij(merk(vorm), x)) StandaardSterkeAs(vorm, i);
    merk(vorm)[x] = aan;
    if (aan)
      for (int s = 0; s < 5; ++s)
        if (s != vorm) merk(s)[x] = false;
    for (int s = 0; s < 5; ++s) ZetRijActief(s, i, HeeftVorm(s, i) && IsPrismatisch(i));
    ZetMerkCellen(i);
  }
}

void Eurocode3GegevensVenster::GelijkMerk(int vorm, int kol) {
  const int n = AantalRijen();
  if (n < 2 || kol <= 0) return;
  Model& w = werk();
  // A negative shape stands for the buckling grid, which has no shape of its own. Here each bar
  // takes the first bar's mark, and KnikKleuren then locks or frees the ratios to match.
  if (vorm < 0) {
    // The program-calculated mark of the buckling grid.
    auto& t = w.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
    for (int i = 1; i < n; ++i) {
      t[static_cast<std::size_t>(i)] = t[0];
      knik_->ZetVink(2, i + 2, t[0]);
    }
    KnikKleuren();
    return;
  }
  const bool staven = modus_ == OntwerpModus::Staven;
  if (kol == SterkeAsKolom(vorm)) {
    // Copies the axis mark alone: the question and the recalculation of WisselenSterkeAs belong to
    // a press on a single row. No row is added to gewisseld_, so these rows' section properties
    // are not written at OK on account of this copy.
    const bool aan = SterkeAs(w, modus_, AsVorm(vorm), static_cast<int>(Index(0)));
    for (int i = 1; i < n; ++i)
      if (HeeftVorm(vorm, i)) ZetSterkeAs(w, modus_, AsVorm(vorm), static_cast<int>(Index(i)), aan);
  } else if (staven) {
    std::vector<bool>& t = vorm == IofH ? w.StEig.EC3GewalstProfiel
                           : vorm == Koker ? w.StEig.EC3RechthoekigeDoorsnedeWarmVervaardigd
                                           : w.StEig.EC3CirkelVormWarmVervaardigd;
    // Only rows of this shape take the mark. The source is the first bar's entry, whatever shape
    // that bar has.
    for (int i = 1; i < n; ++i)
      if (HeeftVorm(vorm, i)) t[static_cast<std::size_t>(i)] = t[0];
  }
  for (int i = 0; i < n; ++i) ZetMerkCellen(i);
}

// Switches the bending axis of one row and offers the section properties that go with it. The
// results land in the working copy, so leaving the window without OK drops them together with the
// mark.
void Eurocode3GegevensVenster::WisselenSterkeAs(int vorm, int rij) {
  const int i = rij - 2;
  Model& w = werk();
  // 1. Only for a row of this shape. The data need not have been accepted by an OK before:
  //    the mark of a row being entered for the first time switches as well.
  if (!tweeD_ || !SterkeAsKolom(vorm) || !HeeftVorm(vorm, i)) return;
  const bool staven = modus_ == OntwerpModus::Staven;
  // 2. The row's dimensions; the properties of the other axis.
  std::array<double, 5> maten{};
  GegevensGrid* gg = VormGegevens(vorm);
  // LeesCel stands first in the condition below so that it runs for each column, also after a
  // failure. It reports nothing itself, since one warning follows for the whole row. An empty cell
  // counts as read, with value 0, and is left to the calculation to accept or refuse.
  bool gelezen = true;
  for (int k = 1; k <= MaatKolommen(vorm); ++k)
    gelezen = LeesCel(gg, k, rij, maten[static_cast<std::size_t>(k - 1)], false) && gelezen;
  const int index = static_cast<int>(Index(i));
  const bool nieuw = !SterkeAs(w, modus_, AsVorm(vorm), index);
  SterkeAsWaarden waarden;
  if (!gelezen || !BerekenSterkeAsWaarden(AsVorm(vorm), maten, nieuw, w.Eenheden, modus_, waarden)) {
    // Refused: the mark stays as it was.
    if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Uitroep);
    shell().Waarschuwing(Tekst(5210));
    return;
  }
  // Only a rectangle gets a new section name, and only for a bar. With width 100 and height 200
  // the text ends in (100.0*200.0). Left empty, it drops the name line from the question.
  std::string beschrijving;
  if (vorm == Rechthoek && staven)
    beschrijving = Tekst(3814) + "(" + StrFixed(maten[0], 5, 1) + "*" + StrFixed(maten[1], 5, 1) + ")";
  // 3. The question names the typed values and what the program would put in their place:
  //    Yes takes the calculated values with the new axis, No switches the axis and keeps
  //    the typed values, Cancel changes nothing.
  switch (shell().Box(BoxSoort::Informatie, SterkeAsVraag(index, waarden, beschrijving), BoxKnoppen::JaNeeAnnuleren)) {
    case BoxAntwoord::Ja:
      // Only after Yes is the row noted in gewisseld_; that note is what makes SchrijfInModel
      // carry its properties and name to the model. After No just the axis mark changes.
      SchrijfSterkeAsWaarden(w, modus_, index, waarden, beschrijving);
      gewisseld_.insert(index);
      break;
    case BoxAntwoord::Nee: break;
    default: return;
  }
  // 4. The mark (written into the model with OK, with the values when they were taken).
  ZetSterkeAs(w, modus_, AsVorm(vorm), index, nieuw);
  ZetMerkCellen(i);
}

// Only builds the text, one line per property as old -> new. Values not present in the tables show
// as 0, so a row whose properties were never filled in can be asked about too.
std::string Eurocode3GegevensVenster::SterkeAsVraag(int index, const SterkeAsWaarden& nieuw,
                                                    const std::string& beschrijving) {
  const Model& w = werk();
  const bool staven = modus_ == OntwerpModus::Staven;
  const std::size_t x = static_cast<std::size_t>(index);
  // The values as they stand: the bar's property row or the design-list entry.
  std::array<double, 5> oud{};
  if (staven) {
    if (x < w.StEig.SE.size()) {
      const auto& se = w.StEig.SE[x];
      int k = 0;
      // The order has to match `berekend` and the text numbers in `namen` below, because the three
      // are joined by position: area first, the ratio last.
      for (SE2D e : {SE2D::A, SE2D::I, SE2D::WBoven, SE2D::WOnder, SE2D::WpWe}) {
        const auto j = static_cast<std::size_t>(e);
        oud[static_cast<std::size_t>(k++)] = j < se.size() ? se[j] : 0.0;
      }
    }
  } else if (x < w.OntwerpOptie.Eigenschappen2D.size()) {
    for (std::size_t k = 0; k < 5; ++k) oud[k] = w.OntwerpOptie.Eigenschappen2D[x][k];
  }
  const std::array<double, 5> berekend{nieuw.A, nieuw.I, nieuw.WBoven, nieuw.WOnder, nieuw.Verhouding};
  const int namen[] = {744, 824, 1025, 1026, 351};
  std::string t = Tekst(staven ? 3812 : 3813) + "\n\n" + Tekst(5242) + "\n";
  for (std::size_t k = 0; k < 5; ++k)
    t += Tekst(namen[k]) + ": " + FormatFloat("0.0000E+00", oud[k]) + "  ->  " + FormatFloat("0.0000E+00", berekend[k]) + "\n";
  if (!beschrijving.empty()) {
    const std::string naam = x < w.StEig.STAAFTYPE.size() ? w.StEig.STAAFTYPE[x] : std::string();
    t += Tekst(737) + ": " + naam + "  ->  " + beschrijving + "\n";
  }
  return t + "\n" + Tekst(5243);
}

// =========================================================================================
// OK
// =========================================================================================

bool Eurocode3GegevensVenster::LeesCel(GegevensGrid* g, int kol, int rij, double& waarde, bool melden) {
  // Returns true for a number and for an empty cell, false for other text. With `melden` it also
  // moves to the cell and names it.
  if (g->Lees(kol, rij, waarde)) return true;
  const std::string tekst = g->Grid()->Cel(kol, rij);
  if (IsLegeCel(tekst)) {
    waarde = 0;  // an empty cell is a value not entered: the check reports it
    return true;
  }
  if (melden) {
    g->Grid()->ZetHuidigeCel(kol, rij);
    const std::string kop = Bijgesneden(g->Grid()->Cel(kol, 0)) + " " + Bijgesneden(g->Grid()->Cel(kol, 1));
    // The row is reported as the item's own number: grid row 6 less 1 is item 5, as in the number
    // column.
    Fout(CelFoutTekst(TaalOffset(), false, rij - 1, kop, tekst, CelFoutSoort::GeenGetal));
  }
  return false;
}

// Stops at the first cell that can't be read. Values before it are then already in the working
// copy, which does no harm: the model is untouched and the next attempt reads them again.
bool Eurocode3GegevensVenster::LeesAlles() {
  Model& w = werk();
  const bool staven = modus_ == OntwerpModus::Staven;
  // 1. The dimensions of each row's shape.
  for (int i = 0; i < AantalRijen(); ++i) {
    const std::size_t x = Index(i);
    const int rij = i + 2;
    for (int v = 0; v < 5; ++v) {
      // Only the row's own shape is read. This also keeps the "n.a." texts of inactive and tapered
      // rectangles from being refused as not a number.
      if (!HeeftVorm(v, i) || (v == Rechthoek && !IsPrismatisch(i))) continue;
      auto maten = staven ? MatenEc3(w.StEig, v) : MatenEc3(w.OntwerpOptie, v);
      for (int k = 1; k <= MaatKolommen(v); ++k)
        if (!LeesCel(VormGegevens(v), k, rij, (*maten[static_cast<std::size_t>(k - 1)])[x])) {
          TabbedNotebook1->setCurrentIndex(v);
          return false;
        }
      // Columns 6 and 7 are numbers in 3D only; in 2D column 6 is a tick, so reading it here would
      // be wrong.
      if (v == UVorm && staven && !tweeD_) {
        if (!LeesCel(VormGegevens(v), 6, rij, w.StEig.EC3UYs[x])) return false;
        if (!LeesCel(VormGegevens(v), 7, rij, w.StEig.EC3UYm[x])) return false;
      }
    }
  }
  if (!staven) return true;
  // 2. The partial factors.
  double* gamma[] = {&w.StEig.Gamma_M0, &w.StEig.Gamma_M1, &w.StEig.Gamma_m2};
  QLineEdit* edits[] = {Edit1, Edit2, Edit3};
  const char* namen[] = {"gamma_M0", "gamma_M1", "gamma_M2"};
  for (int g = 0; g < 3; ++g) {
    const std::string tekst = edits[g]->text().toStdString();
    // An empty factor becomes 0 and goes on to the check, like an empty cell; only text that is
    // not a number stops the reading.
    if (IsLegeCel(tekst)) {
      *gamma[g] = 0;
    } else if (!LeesGetalCel(tekst, *gamma[g])) {
      edits[g]->setFocus();
      Fout(std::string(namen[g]) + ": \"" + Bijgesneden(tekst) + "\"" +
           T(" is geen getal", " is not a number", " ist keine Zahl"));
      return false;
    }
  }
  // 3. The buckling panel.
  if (knikPaneel_) {
    auto& kk = w.KnikEnKip2D;
    for (int i = 0; i < AantalRijen(); ++i) {
      const std::size_t x = static_cast<std::size_t>(i);
      if (!LeesCel(knik_, 1, i + 2, kk.KnikInVlakVerhouding[x])) return false;
      if (!LeesCel(knik_, tweeD_ ? 3 : 2, i + 2, kk.KnikUitVlakVerhouding[x])) return false;
      // A ratio typed in is entered, also when it equals the default.
      if (knik_->IsBewerkt(1, i + 2) && x < kk.KnikInVlakStandaard.size()) kk.KnikInVlakStandaard[x] = false;
      // Without this, a ratio the user typed would go on being treated as a filled-in default.
      // Cells that weren't edited keep their mark.
      if (knik_->IsBewerkt(tweeD_ ? 3 : 2, i + 2) && x < kk.KnikUitVlakStandaard.size())
        kk.KnikUitVlakStandaard[x] = false;
    }
    if (tweeD_) kk.OokUitHetVlakBerekenen = CheckBox1->isChecked();
    w.StEig.InclusiefTorsieknikstabiliteit = CheckBox2->isChecked();
  }
  return true;
}

// Copies only the fields this window edits instead of the whole working copy, so the other parts
// of the model keep their present values. A new field of this window has to be added here, or OK
// loses it.
void Eurocode3GegevensVenster::SchrijfInModel() {
  Model& m = model();
  const Model& w = werk();
  // Set in both modes, so an accepted design list also marks the model as holding Eurocode 3 data.
  m.StEig.EC3DataAanwezig = true;
  if (modus_ == OntwerpModus::Staven) {
    TStEig& st = m.StEig;
    const TStEig& ws = w.StEig;
    st.Gamma_M0 = ws.Gamma_M0, st.Gamma_M1 = ws.Gamma_M1, st.Gamma_m2 = ws.Gamma_m2;
    for (int v = 0; v < 5; ++v) {
      MerkEc3(st, v) = MerkEc3(ws, v);
      const auto doel = MatenEc3(st, v);
      // MatenEc3 gives pointers to non-const tables, so the constness of the working copy is cast
      // away; the source is only read. Both lists have the same order, so equal positions are the
      // same dimension.
      const auto bron = MatenEc3(const_cast<TStEig&>(ws), v);
      for (std::size_t k = 0; k < doel.size(); ++k) *doel[k] = *bron[k];
    }
    // In 3D the window has no axis column, and the model's axis tables are left as they are.
    if (tweeD_) {
      const auto doel = SterkeAssen(st);
      const auto bron = SterkeAssen(const_cast<TStEig&>(ws));
      for (std::size_t k = 0; k < doel.size(); ++k) *doel[k] = *bron[k];
    }
    st.EC3GewalstProfiel = ws.EC3GewalstProfiel;
    st.EC3RechthoekigeDoorsnedeWarmVervaardigd = ws.EC3RechthoekigeDoorsnedeWarmVervaardigd;
    st.EC3CirkelVormWarmVervaardigd = ws.EC3CirkelVormWarmVervaardigd;
    st.EC3UYs = ws.EC3UYs, st.EC3UYm = ws.EC3UYm;
    auto& kk = m.KnikEnKip2D;
    const auto& wk = w.KnikEnKip2D;
    // Written for bars even when the panel is hidden. The working copy then holds the model's own
    // ratios, with the defaults filled in by InitierenWaarden.
    kk.KnikInVlakVerhouding = wk.KnikInVlakVerhouding;
    kk.KnikUitVlakVerhouding = wk.KnikUitVlakVerhouding;
    kk.KnikInVlakStandaard = wk.KnikInVlakStandaard;
    kk.KnikUitVlakStandaard = wk.KnikUitVlakStandaard;
    kk.KnikVerhoudingInHetVlakBerekend = wk.KnikVerhoudingInHetVlakBerekend;
    kk.OokUitHetVlakBerekenen = wk.OokUitHetVlakBerekenen;
    kk.InteractieFactorMethode = wk.InteractieFactorMethode;
    // These two belong to controls of the panel, so a window without it leaves the model's
    // switches alone.
    if (knikPaneel_) {
      st.InclusiefTorsieknikstabiliteit = ws.InclusiefTorsieknikstabiliteit;
      if (!tweeD_) m.KnikEigenwaardenBerekenen = w.KnikEigenwaardenBerekenen;
    }
    // The properties the strong-axis switch computed.
    for (int b : gewisseld_) {
      // Only rows whose calculated values were accepted are copied, as the other rows of the
      // property table are not edited in this window. The target grows when it is too short.
      const std::size_t x = static_cast<std::size_t>(b);
      if (x >= ws.SE.size()) continue;
      if (m.StEig.SE.size() <= x) m.StEig.SE.resize(x + 1);
      m.StEig.SE[x] = ws.SE[x];
      if (x < ws.STAAFTYPE.size()) {
        if (st.STAAFTYPE.size() <= x) st.STAAFTYPE.resize(x + 1);
        st.STAAFTYPE[x] = ws.STAAFTYPE[x];
      }
    }
  } else {
    TOntwerpOptie& o = m.OntwerpOptie;
    TOntwerpOptie& wo = const_cast<TOntwerpOptie&>(w.OntwerpOptie);
    for (int v = 0; v < 5; ++v) {
      MerkEc3(o, v) = MerkEc3(wo, v);
      const auto doel = MatenEc3(o, v);
      const auto bron = MatenEc3(wo, v);
      for (std::size_t k = 0; k < doel.size(); ++k) *doel[k] = *bron[k];
    }
    if (tweeD_) {
      const auto doel = SterkeAssen(o);
      const auto bron = SterkeAssen(wo);
      for (std::size_t k = 0; k < doel.size(); ++k) *doel[k] = *bron[k];
    }
    // Here the indices count from 1, as Index gave them, and fit Eigenschappen2D directly; no
    // further shift is needed.
    for (int e : gewisseld_) {
      const std::size_t x = static_cast<std::size_t>(e);
      if (x >= wo.Eigenschappen2D.size()) continue;
      if (o.Eigenschappen2D.size() <= x) o.Eigenschappen2D.resize(x + 1, {});
      o.Eigenschappen2D[x] = wo.Eigenschappen2D[x];
    }
  }
}

bool Eurocode3GegevensVenster::OKUitvoeren() {
  // Open cell editors are closed before the reading, since LeesAlles takes the text from the cells
  // and not from an editor.
  for (StringGrid* g : vormGrids_) g->SluitEditor();
  StringGrid8->SluitEditor();
  // 1. Every cell read into the working copy.
  if (!LeesAlles()) return false;
  // 2. The check of the working copy; a refusal writes nothing.
  bool fout = false;
  ControleEurocode3(werk(), fout, modus_, instellingen(), shell());
  if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Standaard);
  // False keeps the typed values in the window and the model unwritten, so the user can correct
  // and press OK again.
  if (fout) return false;
  // 3. Written in one step; the bar-property windows show it.
  SchrijfInModel();
  // Follows the write, as the open property windows refill their tables from the model. Either may
  // be absent, hence the tests.
  if (auto* open = OpenVenster<StaafEigenschappenVenster2D>()) open->VernieuwClick();
  if (auto* open = OpenVenster<StaafEigenschappenVenster3D>()) open->VernieuwClick();
  shell().Herteken();
  return true;
}
