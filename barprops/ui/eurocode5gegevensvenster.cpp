/*
 * Builds and runs the window with the timber data of the Eurocode 5 checks: kind of material,
 * service class and load-duration class, and the buckling data of the bars. The constructor
 * creates the grids and then fills them from a working copy of the model. Clicks on marks and
 * switches change that copy at once, while typed numbers stay in the grid cells until OK reads
 * them. OK parses the cells into a further copy, has the timber check judge it, and only then
 * hands the fields of this window to the model. One flag for the 2D or 3D program decides the
 * layout of the buckling grid, and the handlers and the fill all follow it.
 */
#include "barprops/ui/eurocode5gegevensvenster.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

#include "barprops/ontwerpgegevens.h"
#include "barprops/staafeigenschappen2d.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/gegevensgrid.h"
#include "barprops/ui/houtgegevenshulp.h"
#include "checks/ontwerpcontrole.h"
#include "core/shell.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

using namespace houtgegevens;

// The steps depend on each other: the 2D or 3D flag comes first because the buckling part picks
// its columns by it, the three build steps create the controls, and only then can the switches be
// connected and the grids filled.
Eurocode5GegevensVenster::Eurocode5GegevensVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GegevensVenster(document, shell, eigenaar, "TEurocode5ExtraData", "Eurocode5ExtraData") {
  MeldOpen(this);
  // Any program mode other than "Kalvo2D" counts as 3D here.
  drieD_ = werk().ProgrammaModus != "Kalvo2D";
  const int to = TaalOffset();
  setWindowTitle(Q(E(to, "Aanvullende gegevens voor spanningscontroles volgens NEN-EN 1995-1-1 (hout)",
                     "Additional needed data for stress checks according to Eurcode EN-1995-1-1 (timber)",
                     "Zusätzliche Daten für Spannungsnachweise nach DIN EN 1995-1-1 (Holz)")));
  QVBoxLayout* v = Inhoud();
  MaakMaterialen(v);
  MaakKlassen(v);
  MaakKnik(v);
  MaakOnderregel(Tekst(436));
  // Connected to clicked and not to toggled, so that the setChecked calls of the fill do not run
  // these handlers; only the user's own click does.
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { Veilig([this] { UitHetVlakClick(); }); });
  connect(CheckBox3, &QCheckBox::clicked, this, [this] { Veilig([this] { EigenwaardenClick(); }); });
  Vullen();
}

std::string Eurocode5GegevensVenster::StaafKop() const { return Bijgesneden(Tekst(347)); }

// 1. Kinds of timber with the user value of γM.
void Eurocode5GegevensVenster::MaakMaterialen(QVBoxLayout* v) {
  const int to = TaalOffset();
  const std::string beam = StaafKop();
  // The first two rows are headings, so bar b stands in grid row b + 1: bar 1 in row 2. Columns 1
  // to 9 hold the kinds with index 0 to 8, column 10 the user value. The handlers convert with
  // these same offsets.
  StringGrid1 = MaakGrid(this, "StringGrid1", 2, 11);
  Koppen(StringGrid1, {{beam, ""},
                       {E(to, "Massief", "Solid", "Vollholz"), E(to, "hout", "timber", "")},
                       {E(to, "gelamineerd", "laminated", "Brettschicht-"), E(to, "Gelijmd", "Laminated", "holz")},
                       {E(to, "Gelam. fineer", "Lamin. Veneer", "Furnier-"), E(to, "hout (LVL)", "Limber (LVL)", "schichtholz (LVL)")},
                       {E(to, "Multiplex", "Plywood", "Sperrholz"), ""},
                       {"Oriented Strand", "Boards (OSB)"},
                       {E(to, "Spaanplaat", "Particleboards", "Spanplatten"), " "},
                       {E(to, "Vezelplaat,", "Fibreboards,", "Faserplatten,"), E(to, "hard", "hard", "hart")},
                       {E(to, "Vezelplaat,", "Fibreboards,", "Faserplatten,"), E(to, "halfhard", "medium", "mittelhart")},
                       {E(to, "Vezelplaat,", "Fibreboards,", "Faserplatten,"), "MDF"},
                       {E(to, "Eigen waarde", "User value", "Eigener Wert"), E(to, "materiaalfactor", "material factor", "Teilsicherheitsbeiwert")}});
  StringGrid1->ZetTekens(10, TekensGetalMetSpatie);
  materiaal_ = new GegevensGrid(StringGrid1, shell(), this);
  for (int k = 1; k <= 9; ++k) materiaal_->ZetVinkKolom(k);
  // Only the typed user value takes part in dragging; the marks are copied down with the buttons,
  // which test each bar against its service class.
  materiaal_->SleepKolommen = {10};
  materiaal_->VinkGedrukt = [this](int k, int r) { Veilig([&] { MateriaalKlik(k, r); }); };
  StringGrid1->setToolTip(Q(E(to, "Materiaalfactor: zie de kolomkop; de laatste kolom een eigen waarde",
                              "Material factor: see the column; the last column a value to be entered by the user when wished for",
                              "Teilsicherheitsbeiwert: siehe die Spaltenüberschrift; die letzte Spalte ist ein eigener Wert")));
  std::vector<QWidget*> onder1;
  const char* soortKnop[] = {"Button1", "Button2", "Button8", "Button9", "Button10", "Button11", "Button12", "Button13", "Button14"};
  // Button k stands under column k and passes kind k - 1. Both this and k are captured by value
  // because the click comes long after the loop has ended.
  for (int k = 1; k <= 9; ++k)
    MaakGelijkKnop(this, soortKnop[k - 1], k, [this, k] { Veilig([this, k] { GelijkSoort(k - 1); }); }, onder1);
  MaakGelijkKnop(this, "Button18", 10, [this] { Veilig([this] { materiaal_->GelijkKolom(10); }); }, onder1);
  v->addWidget(Vet(E(to, "Keuze van de soort houtmateriaal", "Choice of the kind of timber material", "Wahl der Holzwerkstoffart"), this));
  v->addWidget(BouwEigenschappenPagina(this, StringGrid1, nullptr, onder1, plaatsers_), 1);
}

// 2. Service classes and load-duration classes side by side.
void Eurocode5GegevensVenster::MaakKlassen(QVBoxLayout* v) {
  const int to = TaalOffset();
  // Both calls come before the layout is put together, because they create StringGrid2 and
  // StringGrid3, which the page builder receives as pointers below.
  const std::vector<QWidget*> onder2 = MaakGebruiksklassen();
  const std::vector<QWidget*> onder3 = MaakBelastingduur();
  auto* midden = new QHBoxLayout();
  auto* ml = new QVBoxLayout();
  ml->addWidget(Vet(E(to, "Keuze van de gebruiksklasse (vocht)", "Choice of the service class (moisture)", "Wahl der Nutzungsklasse (Feuchte)"), this));
  ml->addWidget(BouwEigenschappenPagina(this, StringGrid2, nullptr, onder2, plaatsers_), 1);
  auto* mr = new QVBoxLayout();
  mr->addWidget(Vet(E(to, "Keuze van de belastingduurklasse", "Choice of the load-duration class", "Wahl der Klasse der Lasteinwirkungsdauer"), this));
  mr->addWidget(BouwEigenschappenPagina(this, StringGrid3, nullptr, onder3, plaatsers_), 1);
  midden->addLayout(ml);
  midden->addLayout(mr);
  midden->addStretch(1);
  v->addLayout(midden, 1);
}

// The service classes of the bars, with their copy-downs.
std::vector<QWidget*> Eurocode5GegevensVenster::MaakGebruiksklassen() {
  const int to = TaalOffset();
  const std::string beam = StaafKop();
  StringGrid2 = MaakGrid(this, "StringGrid2", 2, 4);
  const std::string klasse = E(to, "Gebruiksklasse", "Service class", "Nutzungsklasse");
  Koppen(StringGrid2, {{beam, ""}, {klasse, "  1"}, {klasse, "  2"}, {klasse, "  3"}});
  StringGrid2->setToolTip(Q(E(to, "Hier moet een gebruiksklasse gekozen worden", "A choice has to be made for the service class here",
                              "Hier ist eine Nutzungsklasse zu wählen")));
  klasse_ = new GegevensGrid(StringGrid2, shell(), this);
  for (int k = 1; k <= 3; ++k) klasse_->ZetVinkKolom(k);
  klasse_->VinkGedrukt = [this](int k, int r) {
    Veilig([&] {
      // A click can be refused with a message, for instance when the class does not suit the kind
      // of timber. The row is redrawn from the working copy in either case, so the marks on screen
      // always equal the stored ones.
      if (const std::string f = KlikServiceKlasse(werk().StEig, r - 1, k - 1, TaalOffset()); !f.empty()) Fout(f);
      VulKlassen(r - 1);
    });
  };
  std::vector<QWidget*> onder2;
  const char* klasseKnop[] = {"Button3", "Button4", "Button5"};
  for (int k = 1; k <= 3; ++k)
    MaakGelijkKnop(this, klasseKnop[k - 1], k, [this, k] { Veilig([this, k] { GelijkKlasse(k); }); }, onder2);
  return onder2;
}

// Copies the first bar's mark in class column k to the other bars. With class 3 marked on bar 1
// and k = 3, a bar whose kind allows class 3 ends as false, false, true; a bar whose kind does not
// keeps the class it had.
void Eurocode5GegevensVenster::GelijkKlasse(int k) {
  // A class copied to a bar whose kind does not allow it is refused for that bar.
  TStEig& st = werk().StEig;
  bool geweigerd = false;
  auto& rijen = st.HoutServiceKlasse;
  // With fewer than two bars there is nothing to copy to, and with none the read of the first row
  // below would be out of range.
  if (rijen.size() < 2) return;
  // The first bar's mark may also be off. Then only this one column is cleared for the other bars:
  // no test against the kind is needed, and marks in their other two classes stay.
  const bool aan = rijen[0][static_cast<std::size_t>(k - 1)];
  for (std::size_t b = 1; b < rijen.size(); ++b) {
    // The row index b counts from 0 and the lookup takes the bar number, hence the + 1. A bar
    // without a chosen kind yields no value and accepts any class.
    const auto soort = GekozenHoutSoort(st, static_cast<int>(b) + 1);
    if (aan && soort && !HoutSoortPastBijKlasse(*soort, k - 1)) {
      geweigerd = true;
      continue;
    }
    rijen[b][static_cast<std::size_t>(k - 1)] = aan;
    // A bar has one service class at most, so setting this mark takes away the two others.
    if (aan)
      for (std::size_t j = 0; j < 3; ++j)
        if (j != static_cast<std::size_t>(k - 1)) rijen[b][j] = false;
  }
  for (int b = 1; b <= werk().AantalStaven; ++b) VulKlassen(b);
  // One message after the loop covers all refused bars, instead of one message for each.
  if (geweigerd) Fout(Tekst(3932));
}

// The load-duration classes of the base load cases, with their copy-downs.
std::vector<QWidget*> Eurocode5GegevensVenster::MaakBelastingduur() {
  const int to = TaalOffset();
  // This grid has a single heading row, so the grid row equals the number of the load case. That
  // is why r is passed on without the - 1 that the bar grids need.
  StringGrid3 = MaakGrid(this, "StringGrid3", 1, 6);
  Koppen(StringGrid3, {{E(to, "Basisbel. nr.", "Base load no.", "Grundlastfall Nr."), ""},
                       {Tekst(2674), ""},
                       {Tekst(2675), ""},
                       {Tekst(2676), ""},
                       {Tekst(2677), ""},
                       {Tekst(2678), ""}});
  StringGrid3->setToolTip(Q(E(to, "Hier moet een belastingduurklasse gekozen worden", "A choice has to be made for the load-duration class here",
                              "Hier ist eine Klasse der Lasteinwirkungsdauer zu wählen")));
  duur_ = new GegevensGrid(StringGrid3, shell(), this);
  for (int k = 1; k <= 5; ++k) duur_->ZetVinkKolom(k);
  duur_->VinkGedrukt = [this](int k, int r) {
    Veilig([&] {
      KlikBelastingduur(werk().StEig, r, k - 1);
      // Redraws all load cases and not just the clicked row, from the marks in the working copy.
      VulDuur();
    });
  };
  std::vector<QWidget*> onder3;
  const char* duurKnop[] = {"Button6", "Button7", "Button15", "Button16", "Button17"};
  for (int k = 1; k <= 5; ++k)
    MaakGelijkKnop(this, duurKnop[k - 1], k, [this, k] {
      Veilig([this, k] {
        // The earthquake case, which has no row, follows the first case too.
        GelijkMarkering(werk().StEig.HoutBelastingduurKlasse, k - 1);
        VulDuur();
      });
    }, onder3);
  return onder3;
}

// 3. Buckling: the grid with its buttons and the switches under it, shown with the timber
//    buckling check.
void Eurocode5GegevensVenster::MaakKnik(QVBoxLayout* v) {
  const int to = TaalOffset();
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* p1 = new QVBoxLayout(Panel1);
  p1->setContentsMargins(0, 0, 0, 0);
  p1->addWidget(Vet(E(to, "Gegevens voor knik", "Data for buckling", "Daten für Knicken"), Panel1));
  // The order matters: this call creates StringGrid8 and its cell handling, which the undo buttons
  // of the next call receive as a pointer.
  MaakKnikGrid();
  const std::vector<QWidget*> onder8 = MaakKnikKnoppen();
  QWidget* knikPaneel = MaakKnikSchakelaars();
  p1->addWidget(BouwEigenschappenPagina(Panel1, StringGrid8, nullptr, onder8, plaatsers_), 1);
  p1->addWidget(knikPaneel);
  v->addWidget(Panel1, 1);
}

// The buckling grid: its columns by the 2D or 3D program, the ticks and the dragged rows.
void Eurocode5GegevensVenster::MaakKnikGrid() {
  const int to = TaalOffset();
  const std::string beam = StaafKop();
  const std::string ratio = E(to, "Kniklengteverhouding", "Buckle length ratio", "Knicklängenbeiwert");
  const std::string eenheid = TraagheidsEenheid(werk());
  // The 3D layout has five columns, with the two ratios in 1 and 2, the calculated mark in 3 and
  // hardwood in 4. The 2D layout has nine, with the calculated mark in 2, the ratio out of the
  // plane in 3, the rectangular mark in 5 and hardwood in 6. The tick columns, the typed columns,
  // the buttons and the greying all use these numbers, so a moved column has to be changed in all
  // of them.
  StringGrid8 = MaakGrid(Panel1, "StringGrid8", 2, drieD_ ? 5 : 9);
  const std::array<std::string, 2> berekend{E(to, "Berekend", "Calculated", "Berechnet"), E(to, "door programma", "by program", "vom Programm")};
  const std::array<std::string, 2> hard{E(to, "Hardhout", "Hardwood", "Laubholz"), ""};
  if (drieD_) {
    Koppen(StringGrid8, {{beam, ""},
                         {ratio, E(to, "voor lokale Y-as", "for local Y-axis", "für lokale Y-Achse")},
                         {ratio, E(to, "voor lokale Z-as", "for local Z-axis", "für lokale Z-Achse")},
                         berekend,
                         hard});
  } else {
    Koppen(StringGrid8, {{beam, ""},
                         {ratio, E(to, "IN het vlak", "IN plane", "IN der Ebene") + " [-]"},
                         berekend,
                         {ratio, E(to, "UIT het vlak", "OUT of plane", "AUS der Ebene") + " [-]"},
                         {Tekst(824), E(to, "UIT het vlak", "OUT of plane", "AUS der Ebene") + eenheid},
                         {E(to, "Rechthoekige", "Rectangular", "Rechteckiger"), E(to, "doorsnede", "cross-section", "Querschnitt")},
                         hard,
                         {E(to, "Torsie-", "Torsion moment", "Torsions-"), E(to, "traagheidsmoment", "of inertia", "trägheitsmoment") + eenheid},
                         {E(to, "Verh. eff. lengte", "Ratio eff. length", "Verh. Ersatzlänge"), E(to, "kip", "lateral torsional buckling", "Biegedrillkn.")}});
  }
  StringGrid8->setToolTip(Q(E(to, "Invoer kniklengten IN en UIT het vlak", "Input buckling lengths IN en OUT of the plane",
                              "Eingabe Knicklängen IN und AUS der Ebene")));
  StringGrid8->ZetNummerHint(Q(Tekst(440) + Tekst(4451)));
  knik_ = new GegevensGrid(StringGrid8, shell(), this);
  // Together with the next line this divides every column after the bar number into ticks and
  // typed numbers, separately for each layout.
  for (int k : drieD_ ? std::vector<int>{3, 4} : std::vector<int>{2, 5, 6}) knik_->ZetVinkKolom(k);
  for (int k : drieD_ ? std::vector<int>{1, 2} : std::vector<int>{1, 3, 4, 7, 8}) StringGrid8->ZetTekens(k, TekensGetalMetSpatie);
  // A dragged row copies the in-plane ratio.
  knik_->SleepKolommen = {1};
  // Follows the state that KnikSelectie sets: a row whose in-plane ratio is calculated by the
  // program, or locked by the eigenvalue method, cannot take part in a drag.
  knik_->MagSlepen = [this](int rij) { return knik_->IsKiesbaar(1, rij); };
  knik_->VinkGedrukt = [this](int k, int r) { Veilig([&] { KnikVinkKlik(k, r); }); };
}

// Undo, redo and the copy-downs of the buckling grid.
std::vector<QWidget*> Eurocode5GegevensVenster::MaakKnikKnoppen() {
  std::vector<QWidget*> onder8;
  MaakUndoKnoppen(Panel1, knik_, "UndoButton", "RedoButton", onder8);
  // The filter lets every row through in 3D, but in 2D only the bars that IsPrismatisch accepts;
  // rij - 1 turns the grid row back into the bar number. The button also goes into ratioKnoppen_,
  // so that KnikSelectie can disable it under the eigenvalue method.
  ratioKnoppen_.push_back(MaakGelijkKnop(Panel1, "Button22", 1, [this] {
    Veilig([this] {
      knik_->GelijkKolom(1, [this](int rij) { return drieD_ || IsPrismatisch(werk(), rij - 1); });
    });
  }, onder8));
  if (drieD_) {
    ratioKnoppen_.push_back(MaakGelijkKnop(Panel1, "Button24", 2, [this] { Veilig([this] { knik_->GelijkKolom(2); }); }, onder8));
    MaakGelijkKnop(Panel1, "Button20", 4, [this] {
      Veilig([this] {
        auto& h = werk().KnikEnKip2D.HardHout;
        // Starts at 1, so an empty list or a single bar is left alone and the first element is
        // never read without being there.
        for (std::size_t i = 1; i < h.size(); ++i) h[i] = h[0];
        for (int b = 1; b <= werk().AantalStaven; ++b) VulKnikRij(b);
      });
    }, onder8);
  } else {
    // One copy-down for the three mark fields of the 2D layout; the pointer to member says which
    // field. It works on the working copy and then redraws the marks.
    auto vinkKopie = [this](std::vector<bool> TKnikEnKip2D::*veld) {
      Veilig([this, veld] {
        auto& v = werk().KnikEnKip2D.*veld;
        for (std::size_t i = 1; i < v.size(); ++i) v[i] = v[0];
        for (int b = 1; b <= werk().AantalStaven; ++b) VulKnikRij(b);
        // Needed because a copied calculated mark changes which in-plane ratios can be typed;
        // without it the greying would still show the old marks.
        KnikSelectie();
      });
    };
    // The buttons capture vinkKopie by value, since the local lambda is gone by the time one is
    // clicked. This one belongs with the ratio buttons and not with uitKnoppen_, because the
    // calculated mark concerns the in-plane ratio and stays usable when the check out of the plane
    // is off.
    ratioKnoppen_.push_back(MaakGelijkKnop(Panel1, "Button24", 2, [vinkKopie] { vinkKopie(&TKnikEnKip2D::KnikVerhoudingInHetVlakBerekend); }, onder8));
    uitKnoppen_.push_back(MaakGelijkKnop(Panel1, "Button23", 3, [this] { Veilig([this] { knik_->GelijkKolom(3); }); }, onder8));
    uitKnoppen_.push_back(MaakGelijkKnop(Panel1, "Button20", 4, [this] { Veilig([this] { knik_->GelijkKolom(4); }); }, onder8));
    uitKnoppen_.push_back(MaakGelijkKnop(Panel1, "Button19", 5, [vinkKopie] { vinkKopie(&TKnikEnKip2D::RechtHoekigeHoutDoorsnede); }, onder8));
    uitKnoppen_.push_back(MaakGelijkKnop(Panel1, "Button21", 6, [vinkKopie] { vinkKopie(&TKnikEnKip2D::HardHout); }, onder8));
    uitKnoppen_.push_back(MaakGelijkKnop(Panel1, "Button25", 7, [this] { Veilig([this] { knik_->GelijkKolom(7); }); }, onder8));
    uitKnoppen_.push_back(MaakGelijkKnop(Panel1, "Button26", 8, [this] { Veilig([this] { knik_->GelijkKolom(8); }); }, onder8));
  }
  return onder8;
}

// The switches under the buckling grid, so that the window stays narrow enough for a small
// screen.
QWidget* Eurocode5GegevensVenster::MaakKnikSchakelaars() {
  const int to = TaalOffset();
  auto* knikPaneel = new QWidget(Panel1);
  auto* kp = new QHBoxLayout(knikPaneel);
  kp->setContentsMargins(0, 0, 0, 0);
  CheckBox1 = new QCheckBox(Q(E(to, "Berekening knik UIT het vlak", "Calculation buckling OUT of plane", "Berechnung Knicken AUS der Ebene")),
                            knikPaneel);
  CheckBox1->setObjectName("CheckBox1");
  // In 3D the box is hidden but still created, because the constructor connects it and the fill
  // sets it without asking for the program mode.
  CheckBox1->setVisible(!drieD_);
  kp->addWidget(CheckBox1);
  Panel4 = new QWidget(knikPaneel);
  Panel4->setObjectName("Panel4");
  Panel4->setToolTip(Q(Tekst(5195)));
  auto* p4 = new QHBoxLayout(Panel4);
  CheckBox3 = new QCheckBox(Q(E(to, "bepalen met eigenwaarden", "determine with Eigen-values", "mit Eigenwerten bestimmen")), Panel4);
  CheckBox3->setObjectName("CheckBox3");
  CheckBox3->setToolTip(Q(Tekst(5195)));
  Label1 = new QLabel(Panel4);
  Label1->setObjectName("Label1");
  p4->addWidget(CheckBox3);
  p4->addWidget(Label1);
  p4->setContentsMargins(0, 0, 0, 0);
  kp->addWidget(Panel4);
  kp->addStretch(1);
  auto* klembord = EigenschappenNoot(Q(Tekst(5223)), knikPaneel);
  klembord->setObjectName("Label41");
  klembord->setWordWrap(false);
  klembord->setToolTip(Q(Tekst(5225)));
  HelpBijKlik(klembord);
  kp->addWidget(klembord);
  return knikPaneel;
}

Eurocode5GegevensVenster::~Eurocode5GegevensVenster() {
  // Counterpart of MeldOpen in the constructor.
  MeldGesloten(this);
}

void Eurocode5GegevensVenster::showEvent(QShowEvent* e) {
  GegevensVenster::showEvent(e);
  // The page builder collected these callbacks while the window was built. They run at every show,
  // after the base class has handled the event.
  for (auto& p : plaatsers_) p();
  geactiveerd_ = true;
}

// Fills all grids and switches from the working copy. The number of rows is set first, then the
// cells of each bar, then the switches, and the greying last, since that depends on the marks and
// on both switches.
void Eurocode5GegevensVenster::Vullen() {
  // 1. The defaults of the opening, in the working copy: a bar without a kind gets solid
  //    timber, without a class class 1, a case without a load-duration class "permanent".
  Model& m = werk();
  HoutStandaarden(m);
  const int n = m.AantalStaven;
  // Two rows more than there are bars, for the two heading rows; the load-case grid below has one
  // heading row and gets one more.
  for (StringGrid* g : {StringGrid1, StringGrid2, StringGrid8}) g->SetRowCount(n + 2);
  StringGrid3->SetRowCount(m.AantalBasisBelastingen + 1);
  for (int b = 1; b <= n; ++b) {
    for (StringGrid* g : {StringGrid1, StringGrid2, StringGrid8}) g->ZetCel(0, b + 1, StrInt(b, 3));
    const double gamma = m.StEig.HoutMateriaalfactorWaarde[I(b)];
    // A factor of 0 means that no user value was entered and is shown as an empty cell, which OK
    // reads back as 0.
    materiaal_->ZetWaarde(10, b + 1, gamma, gamma != 0.0 ? StrFixed(gamma, 8, 3) : "");
    VulMaterialen(b);
    VulKlassen(b);
    const auto& k = m.KnikEnKip2D;
    knik_->ZetWaarde(1, b + 1, k.KnikInVlakVerhouding[I(b)], StrFixed(k.KnikInVlakVerhouding[I(b)], 6, 4));
    knik_->ZetWaarde(KolUitVlak(), b + 1, k.KnikUitVlakVerhouding[I(b)], StrFixed(k.KnikUitVlakVerhouding[I(b)], 6, 4));
    // These three columns exist only in the 2D layout; in 3D column 4 is the hardwood mark and 7
    // and 8 are not there.
    if (!drieD_) {
      knik_->ZetWaarde(4, b + 1, k.TraagheidsMomentUitvlak[I(b)], FormatFloat(Formaat0000E00, k.TraagheidsMomentUitvlak[I(b)]));
      knik_->ZetWaarde(7, b + 1, k.TorsieTraagheidsMoment2D[I(b)], FormatFloat(Formaat0000E00, k.TorsieTraagheidsMoment2D[I(b)]));
      knik_->ZetWaarde(8, b + 1, k.L_effVerhKnik[I(b)], StrFixed(k.L_effVerhKnik[I(b)], 6, 3));
    }
    VulKnikRij(b);
  }
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g) StringGrid3->ZetCel(0, g, StrInt(g, 3));
  VulDuur();
  for (GegevensGrid* g : {materiaal_, klasse_, duur_, knik_}) g->Wis();
  // 2. The switches.
  CheckBox1->setChecked(m.KnikEnKip2D.OokUitHetVlakBerekenen);
  CheckBox3->setChecked(m.KnikEigenwaardenBerekenen);
  Panel4->setVisible(drieD_ && AlgemeneMethodeBeschikbaar);
  Label1->setText(Q(Tekst(m.KnikEigenwaardenBerekenen ? 5198 : 5197)));
  KnikSelectie();
  // Without the timber buckling check the panel is only hidden. Its grid has been filled all the
  // same, and OK still reads it.
  Panel1->setVisible(m.KnikControleEC5);
  // Four grids one above the other: each at least three rows high, so that the window fits
  // a small screen; they grow with the window.
  GridMaat(StringGrid1, std::min(n, 3));
  GridMaat(StringGrid2, std::min(n, 3));
  GridMaat(StringGrid3, std::min(m.AantalBasisBelastingen, 3));
  GridMaat(StringGrid8, std::min(n, 3));
}

void Eurocode5GegevensVenster::VulMaterialen(int staaf) {
  const auto& rij = werk().StEig.HoutMateriaalfactor[I(staaf)];
  const std::string hint = E(TaalOffset(), "Materiaalfactor is:  ", "Material factor is:  ", "Teilsicherheitsbeiwert ist:  ");
  for (int k = 1; k <= 9; ++k) {
    materiaal_->ZetVink(k, staaf + 1, rij[static_cast<std::size_t>(k - 1)]);
    // The table item counts from 0 without the heading rows and the number column, unlike ZetVink.
    // For bar 3 and kind column 2 the tick goes to column 2, row 4, and the hint to item row 2,
    // column 1. A cell without an item gets no hint.
    if (QTableWidgetItem* i = StringGrid1->item(staaf - 1, k - 1)) i->setToolTip(Q(hint + FloatToStr(GammaMHoutSoort(k - 1))));
  }
}

void Eurocode5GegevensVenster::VulKlassen(int staaf) {
  const auto& rij = werk().StEig.HoutServiceKlasse[I(staaf)];
  for (int k = 1; k <= 3; ++k) klasse_->ZetVink(k, staaf + 1, rij[static_cast<std::size_t>(k - 1)]);
}

void Eurocode5GegevensVenster::VulDuur() {
  const auto& rijen = werk().StEig.HoutBelastingduurKlasse;
  // Bounded by the number of load cases, because the list can be longer than the grid: the
  // earthquake case is in it but has no row. The second condition stops at the end of a shorter
  // list.
  for (int g = 1; g <= werk().AantalBasisBelastingen && I(g) < rijen.size(); ++g)
    for (int k = 1; k <= 5; ++k) duur_->ZetVink(k, g, rijen[I(g)][static_cast<std::size_t>(k - 1)]);
}

// Redraws only the marks of one bar. The typed columns are left out on purpose: the working copy
// does not hold typed numbers before OK, so refilling them here would put the old values back over
// the user's input.
void Eurocode5GegevensVenster::VulKnikRij(int staaf) {
  const auto& k = werk().KnikEnKip2D;
  const int r = staaf + 1;
  knik_->ZetVink(KolBerekend(), r, k.KnikVerhoudingInHetVlakBerekend[I(staaf)]);
  knik_->ZetVink(KolHardHout(), r, k.HardHout[I(staaf)]);
  if (!drieD_) knik_->ZetVink(5, r, k.RechtHoekigeHoutDoorsnede[I(staaf)]);
}

void Eurocode5GegevensVenster::KnikSelectie() {
  // What can be chosen and what is grey: a ratio computed by the program; 2D the columns
  // out of the plane while that check is off; 3D everything of the ratios with the
  // eigenvalue method.
  const Model& m = werk();
  const auto& k = m.KnikEnKip2D;
  const bool uit = k.OokUitHetVlakBerekenen;
  // The stored eigenvalue option counts only in 3D; in 2D it locks nothing, even when it is set in
  // the model.
  const bool eigen = drieD_ && m.KnikEigenwaardenBerekenen;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const int r = b + 1;
    const bool berekend = k.KnikVerhoudingInHetVlakBerekend[I(b)];
    knik_->ZetGrijs(1, r, berekend || eigen);
    knik_->ZetKiesbaar(1, r, !berekend && !eigen);
    if (drieD_) {
      knik_->ZetGrijs(2, r, berekend || eigen);
      knik_->ZetKiesbaar(2, r, !berekend && !eigen);
      // The calculated mark itself must stay choosable when it is on, otherwise it could not be
      // switched off again; only the eigenvalue method locks it. Hardwood in column 4 is not
      // touched and stays available.
      knik_->ZetKiesbaar(3, r, !eigen);
    } else {
      // Everything to the right of the calculated mark belongs to the check out of the plane and
      // follows its switch as a whole, hardwood included.
      for (int kol = 3; kol <= 8; ++kol) {
        knik_->ZetGrijs(kol, r, !uit);
        knik_->ZetKiesbaar(kol, r, uit);
      }
    }
  }
  // In 3D this list is empty, as its buttons are made for the 2D layout only.
  for (QPushButton* b : uitKnoppen_) b->setEnabled(uit);
  for (QPushButton* b : ratioKnoppen_) b->setEnabled(!eigen);
  // Light orange under the marks of a switched-off check.
  if (!drieD_)
    for (int b = 1; b <= m.AantalStaven; ++b)
      for (int kol : {5, 6})
        if (QTableWidgetItem* i = StringGrid8->item(b - 1, kol - 1)) i->setBackground(uit ? QColor(224, 224, 224) : QColor(255, 200, 150));
  StringGrid8->viewport()->update();
}

void Eurocode5GegevensVenster::MateriaalKlik(int kol, int rij) {
  const int staaf = rij - 1;
  TStEig& st = werk().StEig;
  // The click changes the working copy or returns the text of a refusal. The code after it
  // therefore looks at the stored marks again and does not assume that the click succeeded.
  if (const std::string f = KlikHoutSoort(st, staaf, kol - 1, TaalOffset()); !f.empty()) Fout(f);
  // A kind that stays marked shows its γM in the user-value column.
  if (st.HoutMateriaalfactor[I(staaf)][static_cast<std::size_t>(kol - 1)]) {
    const double g = st.HoutMateriaalfactorWaarde[I(staaf)];
    // Replaces what stood in the user-value cell of this row, so a factor typed before the kind
    // was chosen has to be typed again. When the click took the mark away, the cell is left as it
    // is.
    materiaal_->ZetWaarde(10, rij, g, StrFixed(g, 4, 2));
  }
  VulMaterialen(staaf);
}

void Eurocode5GegevensVenster::GelijkSoort(int soort) {
  // The first bar's mark to every bar; a kind that a bar's service class does not allow is
  // refused for that bar (it keeps its kind), once for all such bars.
  TStEig& st = werk().StEig;
  auto& rijen = st.HoutMateriaalfactor;
  if (rijen.size() < 2) return;
  const bool aan = rijen[0][static_cast<std::size_t>(soort)];
  bool geweigerd = false;
  for (std::size_t b = 1; b < rijen.size(); ++b) {
    // Mirror image of the test in GelijkKlasse: here the service class stays and the kind has to
    // suit it. A bar without a class accepts every kind.
    const auto klasse = GekozenServiceKlasse(st, static_cast<int>(b) + 1);
    if (aan && klasse && !HoutSoortPastBijKlasse(soort, *klasse)) {
      geweigerd = true;
      continue;
    }
    rijen[b][static_cast<std::size_t>(soort)] = aan;
    // Kinds exclude each other as well. If bar 1 has kind 1 marked, an accepting bar that had kind
    // 0 ends with kind 1 alone. If the first bar's mark is off, only that column is cleared.
    if (aan)
      for (std::size_t k = 0; k < static_cast<std::size_t>(AantalHoutSoorten); ++k)
        if (k != static_cast<std::size_t>(soort)) rijen[b][k] = false;
  }
  for (int b = 1; b <= werk().AantalStaven; ++b) VulMaterialen(b);
  if (geweigerd) Fout(Tekst(3931));
}

void Eurocode5GegevensVenster::KnikVinkKlik(int kol, int rij) {
  auto& k = werk().KnikEnKip2D;
  const std::size_t i = I(rij - 1);
  if (kol == KolBerekend()) {
    k.KnikVerhoudingInHetVlakBerekend[i] = !k.KnikVerhoudingInHetVlakBerekend[i];
  } else if (kol == KolHardHout()) {
    // In 2D the hardwood mark belongs to the check out of the plane, so a click is ignored while
    // that is off; in 3D it can always be switched.
    if (!drieD_ && !k.OokUitHetVlakBerekenen) return;
    k.HardHout[i] = !k.HardHout[i];
  } else if (!drieD_ && kol == 5) {
    if (!k.OokUitHetVlakBerekenen) return;
    k.RechtHoekigeHoutDoorsnede[i] = !k.RechtHoekigeHoutDoorsnede[i];
  }
  VulKnikRij(rij - 1);
  // The calculated mark decides whether the in-plane ratio beside it can be typed, so the greying
  // is worked out again after each accepted click.
  KnikSelectie();
}

void Eurocode5GegevensVenster::UitHetVlakClick() {
  werk().KnikEnKip2D.OokUitHetVlakBerekenen = CheckBox1->isChecked();
  // Only the availability of the columns changes; the numbers and marks in them are kept and
  // return when the check is switched on again.
  KnikSelectie();
}

void Eurocode5GegevensVenster::EigenwaardenClick() {
  const bool eigen = CheckBox3->isChecked();
  // The notice appears only when the method is switched on, and only after the window has been
  // shown once.
  if (eigen && AlgemeneMethodeBeschikbaar && geactiveerd_) shell().Informatie(Tekst(4837));
  werk().KnikEigenwaardenBerekenen = eigen;
  Label1->setText(Q(Tekst(eigen ? 5198 : 5197)));
  // The ratio cells are about to become unavailable, so no selection may remain on them.
  if (eigen) StringGrid8->clearSelection();
  KnikSelectie();
}

// Returns false, with nothing written to the model, when a cell cannot be read or the timber check
// finds an error; the window's marks and typed cells remain for correction.
bool Eurocode5GegevensVenster::OKUitvoeren() {
  // Done before the cells are read. These two grids are the ones with typed columns; the
  // service-class and load-duration grids hold only marks.
  for (StringGrid* g : {StringGrid1, StringGrid8}) g->SluitEditor();
  // A second copy next to the working copy: numbers read before a later cell is refused end up
  // here and not in the working copy.
  Model w = werk();
  auto& k = w.KnikEnKip2D;
  // 1. Every cell read; one that is no number refuses the OK (an empty user value is 0:
  //    none entered).
  std::string f;
  // Stops at the first refused cell, and each further read is skipped once f holds a text, so the
  // user gets one message about one cell.
  for (int b = 1; b <= w.AantalStaven && f.empty(); ++b) {
    f = LeesCel(materiaal_, 10, b, w.StEig.HoutMateriaalfactorWaarde[I(b)], false, true);
    if (f.empty()) f = LeesCel(knik_, 1, b, k.KnikInVlakVerhouding[I(b)]);
    if (f.empty()) f = LeesCel(knik_, KolUitVlak(), b, k.KnikUitVlakVerhouding[I(b)]);
    if (f.empty() && !drieD_) f = LeesCel(knik_, 4, b, k.TraagheidsMomentUitvlak[I(b)]);
    if (f.empty() && !drieD_) f = LeesCel(knik_, 7, b, k.TorsieTraagheidsMoment2D[I(b)]);
    if (f.empty() && !drieD_) f = LeesCel(knik_, 8, b, k.L_effVerhKnik[I(b)]);
    // A ratio typed in is entered, also when it equals the default.
    if (knik_->IsBewerkt(1, b + 1) && I(b) < k.KnikInVlakStandaard.size()) k.KnikInVlakStandaard[I(b)] = false;
    // The lists that mark a ratio as a default may be shorter than the number of bars, hence the
    // size test before the flag is cleared.
    if (knik_->IsBewerkt(KolUitVlak(), b + 1) && I(b) < k.KnikUitVlakStandaard.size())
      k.KnikUitVlakStandaard[I(b)] = false;
  }
  if (!f.empty()) {
    Fout(f);
    return false;
  }
  // 2. The timber check on the working copy; a refused OK writes nothing.
  bool fout = false;
  ControleEurocode5(w, fout, instellingen(), shell());
  // Played before the result is looked at, so it sounds after a refused check as well as after an
  // accepted one.
  if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Standaard);
  if (fout) return false;
  // 3. Written in one step.
  Model& m = model();
  // Field by field, because w is a full model and only the data of this window may change. A field
  // added to the window must be added here too, or OK would drop it.
  m.StEig.HoutMateriaalfactor = w.StEig.HoutMateriaalfactor;
  m.StEig.HoutMateriaalfactorWaarde = w.StEig.HoutMateriaalfactorWaarde;
  m.StEig.HoutServiceKlasse = w.StEig.HoutServiceKlasse;
  m.StEig.HoutBelastingduurKlasse = w.StEig.HoutBelastingduurKlasse;
  auto& d = m.KnikEnKip2D;
  d.KnikInVlakVerhouding = k.KnikInVlakVerhouding;
  d.KnikUitVlakVerhouding = k.KnikUitVlakVerhouding;
  d.KnikInVlakStandaard = k.KnikInVlakStandaard;
  d.KnikUitVlakStandaard = k.KnikUitVlakStandaard;
  d.KnikVerhoudingInHetVlakBerekend = k.KnikVerhoudingInHetVlakBerekend;
  d.OokUitHetVlakBerekenen = k.OokUitHetVlakBerekenen;
  d.RechtHoekigeHoutDoorsnede = k.RechtHoekigeHoutDoorsnede;
  d.HardHout = k.HardHout;
  // In 3D this field and the two after it have no column, so they go back with the values they had
  // in the working copy.
  d.TraagheidsMomentUitvlak = k.TraagheidsMomentUitvlak;
  d.TorsieTraagheidsMoment2D = k.TorsieTraagheidsMoment2D;
  d.L_effVerhKnik = k.L_effVerhKnik;
  m.KnikEigenwaardenBerekenen = w.KnikEigenwaardenBerekenen;
  return true;
}
