/*
 * Lets the user mark a section shape per bar and enter its dimensions, all on a working copy that
 * goes to the model only at OK. A shape is a number from 0 to 4, with 5 for "not applicable";
 * MerkWelving and MatenWelving turn it into the tables of the model, and the same number picks the
 * tab, the grid and, plus one, the column of the choice grid. Bar i, counted from 0, stands in row
 * i + 2 of each grid. Clicks change the marks in the copy and redraw the row with ZetRij, while
 * OKUitvoeren reads the dimension cells, checks the copy and stores the shape data.
 */
#include "barprops/ui/welvinggegevensvenster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "barprops/ui/doorsnedevormgrids.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/gegevensgrid.h"
#include "barprops/ui/generatorhulp.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "checks/ontwerpcontrole.h"
#include "core/algemeen.h"
#include "core/instellingen.h"
#include "core/shell.h"
#include "model/model.h"
#include "numbers/format.h"
#include "numbers/tabelcellen.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"


namespace {

// Follows directly on the five shapes 0 to 4. Loops up to and including it walk the marks; loops
// below 5 walk the dimensions, which this choice does not have.
constexpr int NietVanToepassing = 5;

// Gives the table itself and not a copy, so the caller can resize it and set marks. Shape 0 is
// served by the default branch.
std::vector<bool>& MerkWelving(TStEig& st, int vorm) {
  switch (vorm) {
    case 1: return st.EC3IofHDoorsnede;
    case 2: return st.EC3RechthoekigeHolleDoorsnede;
    case 3: return st.EC3CirkelVormigHol;
    case 4: return st.EC3UVormigeDoorsnede;
    case NietVanToepassing: return st.AndersGevormdType;
    default: return st.EC3RechthoekigeDoorsnede;
  }
}

// The order is that of the grid columns: element k - 1 belongs to column k, as column 0 holds the
// bar number. The pointers point into `st` and are of use only as long as it lives. Number 5 would
// fall into the default branch and give the rectangle, so callers stay below 5.
std::vector<std::vector<double>*> MatenWelving(TStEig& st, int vorm) {
  switch (vorm) {
    case 1:
      return {&st.BreedteEC3IofHDoorsnede, &st.HoogteEC3IofHDoorsnede, &st.DikteLijfEC3IofHDoorsnede,
              &st.DikteFlensEC3IofHDoorsnede, &st.AfrondingEC3IofHDoorsnede};
    case 2:
      return {&st.BreedteEC3RechthoekigeHolleDoorsnede, &st.HoogteEC3RechthoekigeHolleDoorsnede,
              &st.WandDikteEC3RechthoekigeHolleDoorsnede, &st.AfrondingEC3RechthoekigeHolleDoorsnede};
    case 3: return {&st.WanddikteEC3CirkelVormigHol};
    case 4:
      return {&st.BreedteEC3UVormigeDoorsnede, &st.HoogteEC3UVormigeDoorsnede, &st.EC3UVormigeDoorsnedeDikteLijf,
              &st.EC3UVormigeDoorsnedeDikteFlens, &st.EC3UVormigeDoorsnedeStraal};
    default: return {&st.BreedteEC3RechthoekigeDoorsnede, &st.HoogteEC3RechthoekigeDoorsnede};
  }
}

bool IsStraal(int vorm, int kol) { return ((vorm == 1 || vorm == 4) && kol == 5) || (vorm == 2 && kol == 4); }

QPushButton* KnopWelving(const QString& naam, const QString& tekst, QWidget* ouder) {
  auto* b = new QPushButton(tekst, ouder);
  b->setObjectName(naam);
  return b;
}

}  // namespace

std::string WelvingGegevensVenster::T(const std::string& nl, const std::string& en, const std::string& de) const {
  return EigenTekst(TaalOffset(), nl, en, de);
}

// With a window already open the arguments are not used: that window is raised and returned.
WelvingGegevensVenster* WelvingGegevensVenster::Open(InvoerDocument& document, Shell& shell, QWidget* eigenaar) {
  if (OpenVenster<WelvingGegevensVenster>()) {
    OpenVenster<WelvingGegevensVenster>()->raise();
    return OpenVenster<WelvingGegevensVenster>();
  }
  auto* v = new WelvingGegevensVenster(document, shell, eigenaar);
  v->Toon();
  return v;
}

// The order of building matters. The grids come first, then Koppen sets their column counts, and
// InitierenWaarden fills the rows last, because ZetRij runs over as many columns as the grid has
// by then.
WelvingGegevensVenster::WelvingGegevensVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GegevensVenster(document, shell, eigenaar, "TProfielTypenElastisch3D", "ProfielTypenElastisch3D") {
  MeldOpen(this);
  setWindowTitle(Q(T("Aanvullende gegevens voor de berekening van torsiespanningen met verhinderde welving",
                     "Additional data for calculation of torsional stress with restrained warping",
                     "Zusatzdaten für die Berechnung von Torsionsspannungen mit behinderter Verwölbung")));
  auto* boven = new QHBoxLayout();
  // 1. The shape choice.
  keuze_ = MaakVormKeuze(
      this, shell, StringGrid1, 7, 6, [this](int kol, int rij) { Veilig([&] { KeuzeGedrukt(kol, rij); }); },
      [this](int vorm) { TabbedNotebook1->setCurrentIndex(vorm); });
  auto* links = MaakVormKeuzeKolom(this, TaalOffset(), StringGrid1,
                                   {"Button2", "Button1", "Button3", "Button17", "Button25", "Button22"},
                                   [this](int kol) { Veilig([&] { GelijkMerk(kol); }); });
  boven->addLayout(links, 1);

  // 2. The dimension tabs.
  auto* rechts = new QVBoxLayout();
  auto* label2 = new QLabel(Q(T("Aanvullende geometrische grootheden voor torsiespanningen (welving)",
                                "Additional geometric properties serving torsional stresses (Warping)",
                                "Zusätzliche geometrische Größen für Torsionsspannungen (Verwölbung)")),
                            this);
  label2->setObjectName("Label2");
  rechts->addWidget(label2);
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  // First index the shape, second the dimension column. The counts 2, 5, 4, 1 and 5 are the
  // numbers of dimensions that MatenWelving gives per shape.
  const std::vector<std::vector<const char*>> knopNamen = {
      {"Button11", "Button10"}, {"Button16", "Button15", "Button14", "Button13", "Button12"},
      {"Button21", "Button20", "Button19", "Button18"}, {"Button26"},
      {"Button27", "Button28", "Button29", "Button30", "Button31"}};
  MaakVormGrids(this, shell, TabbedNotebook1, TaalOffset(), grids_, gegevens_,
                [&](int v, GegevensGrid* gg, QWidget* pagina, QHBoxLayout* knoppen) {
                  const auto& kn = knopNamen[static_cast<std::size_t>(v)];
                  for (std::size_t k = 0; k < kn.size(); ++k) {
                    QPushButton* b = KnopWelving(kn[k], Q(Tekst(437)), pagina);
                    knoppen->addWidget(b);
                    // Column 0 is the bar number, so the first button serves column 1. The click
                    // handler holds `kol` and `gg` by value, since both are gone by the time of
                    // the click.
                    const int kol = static_cast<int>(k) + 1;
                    connect(b, &QPushButton::clicked, this, [this, gg, kol] { Veilig([&] { gg->GelijkKolom(kol); }); });
                  }
                });
  // The numbers in the member names do not follow the shape order; grids_ does, and code that has
  // a shape number goes through VormGrid.
  StringGrid4 = grids_[0];
  StringGrid2 = grids_[1];
  StringGrid3 = grids_[2];
  StringGrid5 = grids_[3];
  StringGrid9 = grids_[4];
  rechts->addWidget(TabbedNotebook1, 1);
  boven->addLayout(rechts, 2);
  Inhoud()->addLayout(boven, 1);

  // 3. The bottom line.
  auto* onder = new QHBoxLayout();
  BitBtn4 = KnopWelving("BitBtn4", Q(Tekst(1087)), this);
  connect(BitBtn4, &QPushButton::clicked, this, [this] {
    Veilig([this] {
      OpenGeneratorMetBibliotheek(this->document(), this->shell());
    });
  });
  onder->addWidget(BitBtn4);
  onder->addStretch(1);
  Inhoud()->addLayout(onder);
  MaakOnderregel(Tekst(436));
  LabelNietVerplicht->setObjectName("LabelEffect1");

  // The choice grid and the shape grids scroll together, so that their rows stay level.
  KoppelVormScrollen(this, StringGrid1, grids_);
  Koppen();
  TabbedNotebook1->setCurrentIndex(1);
  InitierenWaarden();
}

WelvingGegevensVenster::~WelvingGegevensVenster() {
  MeldGesloten(this);
}

// The unit in the headings follows the model: with Eenheden[0] equal to 1, Eenheid("b") gives "
// [mm]  (b)", otherwise " [inch] (b)".
void WelvingGegevensVenster::Koppen() {
  const bool si = model().Eenheden[0] == 1;
  auto Eenheid = [si](const char* s) { return QString(si ? " [mm]  (%1)" : " [inch] (%1)").arg(s); };
  const QString nummer = Q(T("Staaf nr.", "Beam no.", "Balken Nr."));
  auto Kop = [](StringGrid* g, int k, const QString& a, const QString& b) {
    g->SetCells(k, 0, a);
    g->SetCells(k, 1, b);
  };
  const QString kop0[] = {Q(T("Rechthoekig", "Rectangular", "Rechteckig")), "I or H", Q(T("Rechthoekig", "Rectangular", "Rechteckig")),
                          Q(T("Rond", "Circular", "Rund")), "U", Q(T("NIET", "NOT", "NICHT"))};
  const QString kop1[] = {Q(T("massief", "massive shape", "massiv")), Q(T("vorm", "shape", "Form")), Q(T("hol", "hollow shape", "hohl")),
                          Q(T("hol", "hollow shape", "hohl")), Q(T("vormig", "shaped", "förmig")),
                          Q(T("van toepassing", "applicable", "anwendbar"))};
  Kop(StringGrid1, 0, nummer, " [-]");
  for (int k = 1; k <= 6; ++k) Kop(StringGrid1, k, kop0[k - 1], kop1[k - 1]);
  // Column counts, the number column included.
  StringGrid4->SetColCount(3);
  StringGrid2->SetColCount(6);
  StringGrid3->SetColCount(5);
  StringGrid5->SetColCount(2);
  StringGrid9->SetColCount(6);
  for (StringGrid* g : grids_) Kop(g, 0, nummer, " [-]");
  const QString b = Q(T("Breedte", "Width", "Breite")), h = Q(T("Hoogte", "Height", "Höhe"));
  const QString tw = Q(T("Dikte lijf", "Thickn. web", "Dicke Steg")), tf = Q(T("Dikte flens", "Thickn. flange", "Dicke Flansch"));
  const QString r = Q(T("Afronding", "Radius root", "Ausrundung")), t = Q(T("Wanddikte", "Wall thickn.", "Wanddicke"));
  Kop(StringGrid4, 1, b, Eenheid("b"));
  Kop(StringGrid4, 2, h, Eenheid("h"));
  for (StringGrid* g : {StringGrid2, StringGrid9}) {
    Kop(g, 1, b, Eenheid("b"));
    Kop(g, 2, h, Eenheid("h"));
    Kop(g, 3, tw, Eenheid("tw"));
    Kop(g, 4, tf, Eenheid("tf"));
    Kop(g, 5, r, Eenheid("r"));
  }
  Kop(StringGrid3, 1, b, Eenheid("b"));
  Kop(StringGrid3, 2, h, Eenheid("h"));
  Kop(StringGrid3, 3, t, Eenheid("t"));
  Kop(StringGrid3, 4, r, Eenheid("r"));
  Kop(StringGrid5, 1, t, Eenheid("t"));
}

// Returns the lowest shape that is marked, should a bar have more than one. A bar beyond the end
// of a table counts as not marked there. The const_cast is needed because MerkWelving takes a
// changeable TStEig; nothing is changed.
int WelvingGegevensVenster::Vorm(int i) const {
  auto& st = const_cast<WelvingGegevensVenster*>(this)->werk().StEig;
  const std::size_t x = static_cast<std::size_t>(i);
  for (int v = 0; v <= NietVanToepassing; ++v) {
    const auto& t = MerkWelving(st, v);
    if (x < t.size() && t[x]) return v;
  }
  return -1;
}

void WelvingGegevensVenster::InitierenWaarden() {
  werk() = model();
  Model& w = werk();
  TStEig& st = w.StEig;
  const int n = std::max(0, w.AantalStaven);
  const std::size_t nn = static_cast<std::size_t>(n);
  // 1. Tables sized; every bar starts "not applicable" unless it has one of the shapes.
  for (int v = 0; v <= NietVanToepassing; ++v) MerkWelving(st, v).resize(nn, false);
  for (int v = 0; v < 5; ++v)
    for (auto* t : MatenWelving(st, v)) t->resize(nn, 0.0);
  for (std::size_t x = 0; x < nn; ++x) {
    bool vorm = false;
    // Determined before the marks are cleared below, for the last line of the loop still uses it.
    for (int v = 0; v < 5; ++v) vorm = vorm || MerkWelving(st, v)[x];
    if (!st.EC3DataAanwezig)
      for (int v = 0; v < 5; ++v) MerkWelving(st, v)[x] = false;
    // Without shape data each bar starts as not applicable. With data a bar marked as U keeps that
    // mark, and a bar with no shape gets this one, so Vorm gives no -1 directly after filling.
    st.AndersGevormdType[x] = !st.EC3DataAanwezig || !vorm;
  }
  // 2. The grids.
  StringGrid1->SetRowCount(n + 2);
  for (StringGrid* g : grids_) g->SetRowCount(n + 2);
  for (int i = 0; i < n; ++i) ZetRij(i);
  keuze_->Wis();
  for (GegevensGrid* g : gegevens_) g->Wis();
  // 3. The tab of the first bar's shape.
  if (n > 0 && Vorm(0) >= 0 && Vorm(0) < 5) TabbedNotebook1->setCurrentIndex(Vorm(0));
  PasVormGridsAan(StringGrid1, TabbedNotebook1, grids_, n);
}

// Redraws one bar in the choice grid and in the five shape grids from the working copy. The other
// shapes keep their row too, grey and not selectable, so that a bar is on the same row in each
// grid.
void WelvingGegevensVenster::ZetRij(int i) {
  TStEig& st = werk().StEig;
  const std::size_t x = static_cast<std::size_t>(i);
  const int rij = i + 2;
  const QString nr = QString("%1").arg(i + 1, 3);
  StringGrid1->SetCells(0, rij, nr);
  const int vorm = Vorm(i);
  for (int k = 1; k <= 6; ++k) keuze_->ZetVink(k, rij, vorm == k - 1);
  for (int v = 0; v < 5; ++v) {
    StringGrid* g = VormGrid(v);
    GegevensGrid* gg = VormGegevens(v);
    g->SetCells(0, rij, nr);
    const auto maten = MatenWelving(st, v);
    for (int k = 1; k < g->ColCount(); ++k) {
      const double waarde = (*maten[static_cast<std::size_t>(k - 1)])[x];
      // As long as no shape data are present the cell stays empty and does not show a zero that
      // was never entered.
      gg->ZetWaarde(k, rij, waarde, st.EC3DataAanwezig ? StrFixed(waarde, IsStraal(v, k) ? 7 : 6, 3) : std::string());
      gg->ZetKiesbaar(k, rij, vorm == v);
      gg->ZetGrijs(k, rij, vorm != v);
    }
  }
}

// A click toggles the mark. Setting one clears the other five; clearing one leaves the bar without
// a shape, so Vorm gives -1 and OK skips its row. Column 2 in row 4 is shape 1 for the third bar.
void WelvingGegevensVenster::KeuzeGedrukt(int kol, int rij) {
  const int i = rij - 2;
  // The heading rows 0 and 1 give a negative i and are left out here, as is the number column.
  if (i < 0 || i >= werk().AantalStaven || kol < 1 || kol > 6) return;
  TStEig& st = werk().StEig;
  const std::size_t x = static_cast<std::size_t>(i);
  const int v = kol - 1;
  const bool aan = !MerkWelving(st, v)[x];
  MerkWelving(st, v)[x] = aan;
  if (aan)
    for (int s = 0; s <= NietVanToepassing; ++s)
      if (s != v) MerkWelving(st, s)[x] = false;
  ZetRij(i);
  // The test v < 5 must come first: "not applicable" has no grid, and VormGrid(5) would index past
  // the array. ZetRij has run before this, so the cells of a shape just chosen are already
  // selectable.
  for (StringGrid* g : grids_)
    if (v < 5 && g == VormGrid(v)) g->ZetHuidigeCel(1, rij);
}

void WelvingGegevensVenster::GelijkMerk(int kol) {
  const int n = werk().AantalStaven;
  // With fewer than two bars there is nothing to copy to, and an empty table has no element 0 to
  // read.
  if (n < 2) return;
  TStEig& st = werk().StEig;
  const int v = kol - 1;
  const bool aan = MerkWelving(st, v)[0];
  for (int i = 1; i < n; ++i) {
    const std::size_t x = static_cast<std::size_t>(i);
    MerkWelving(st, v)[x] = aan;
    if (aan)
      for (int s = 0; s <= NietVanToepassing; ++s)
        if (s != v) MerkWelving(st, s)[x] = false;
    ZetRij(i);
  }
}

bool WelvingGegevensVenster::OKUitvoeren() {
  for (StringGrid* g : grids_) g->SluitEditor();
  Model& w = werk();
  TStEig& st = w.StEig;
  // 1. The row of each bar's shape read into the working copy.
  for (int i = 0; i < w.AantalStaven; ++i) {
    const int v = Vorm(i);
    // Bars without a shape have no cells to read; their stored dimensions stay as they are.
    if (v < 0 || v >= 5) continue;
    const int rij = i + 2;
    GegevensGrid* gg = VormGegevens(v);
    const auto maten = MatenWelving(st, v);
    for (int k = 1; k < VormGrid(v)->ColCount(); ++k) {
      // A reference into the working copy, so cells read before a refusal stay there while the
      // model is untouched.
      double& doel = (*maten[static_cast<std::size_t>(k - 1)])[static_cast<std::size_t>(i)];
      if (gg->Lees(k, rij, doel)) continue;
      const std::string tekst = VormGrid(v)->Cel(k, rij);
      if (IsLegeCel(tekst)) {
        doel = 0;  // not entered: the check reports it
        continue;
      }
      // The tab and the cell are brought up before the message, so that the user sees which one is
      // meant.
      TabbedNotebook1->setCurrentIndex(v);
      VormGrid(v)->ZetHuidigeCel(k, rij);
      const std::string kop = Bijgesneden(VormGrid(v)->Cel(k, 0)) + " " + Bijgesneden(VormGrid(v)->Cel(k, 1));
      Fout(CelFoutTekst(TaalOffset(), false, i + 1, kop, tekst, CelFoutSoort::GeenGetal));
      return false;
    }
  }
  // 2. The check; a refusal writes nothing.
  bool fout = false;
  // Judges the working copy with the cells just read, and reports a refusal through `fout`.
  ControleProfieltypenElastisch3D(w, fout, instellingen(), shell());
  if (fout) return false;
  // 3. The shape data written into the model in one step; present once a bar has a shape.
  TStEig& doel = model().StEig;
  // Whole tables are copied, those of shapes that no bar has included.
  for (int v = 0; v <= NietVanToepassing; ++v) MerkWelving(doel, v) = MerkWelving(st, v);
  for (int v = 0; v < 5; ++v) {
    const auto bron = MatenWelving(st, v), naar = MatenWelving(doel, v);
    // Both lists come from MatenWelving with the same shape, so k is the same dimension on both
    // sides.
    for (std::size_t k = 0; k < bron.size(); ++k) *naar[k] = *bron[k];
  }
  bool vorm = false;
  for (int i = 0; i < w.AantalStaven; ++i) vorm = vorm || (Vorm(i) >= 0 && Vorm(i) < 5);
  // Only ever set here. When no bar has a shape the flag in the model keeps its value.
  if (vorm) doel.EC3DataAanwezig = true;
  // After the writing, so that the open bar-property window refreshes from the new data.
  if (auto* open = OpenVenster<StaafEigenschappenVenster3D>()) open->VernieuwClick();
  return true;
}
