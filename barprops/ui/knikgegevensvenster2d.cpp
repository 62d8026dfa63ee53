#include "barprops/ui/knikgegevensvenster2d.h"

#include <QCheckBox>
#include <QTableWidgetItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "barprops/ontwerpgegevens.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/gegevensgrid.h"
#include "checks/ontwerpcontrole.h"
#include "core/algemeen.h"
#include "core/format.h"
#include "core/localizer.h"
#include "core/modeltypes.h"
#include "core/shell.h"
#include "core/tabelcellen.h"
#include "core/ui/openvensters.h"
#include "core/ui/qtekst.h"
#include "core/ui/stringgrid.h"


namespace {

std::string E(int to, const char* nl, const char* en, const char* de) { return EigenTekst(to, nl, en, de); }

std::string Ratio(double x) { return StrFixed(x, 6, 4); }

std::size_t I(int staaf) { return static_cast<std::size_t>(staaf - 1); }

StringGrid* MaakGrid(QWidget* ouder, const char* naam, int kolommen, const std::vector<std::array<std::string, 2>>& koppen) {
  auto* g = new StringGrid(ouder);
  g->setObjectName(naam);
  g->SetFixedRows(2);
  g->SetFixedCols(1);
  g->SetColCount(kolommen);
  for (int k = 0; k < kolommen; ++k) {
    g->ZetCel(k, 0, koppen[static_cast<std::size_t>(k)][0]);
    g->ZetCel(k, 1, koppen[static_cast<std::size_t>(k)][1]);
  }
  return g;
}

QLabel* Vet(const std::string& tekst, QWidget* ouder) {
  auto* l = new QLabel(Q(tekst), ouder);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

/// Reads a text cell of `staaf`'s row; the refusal, naming the bar (or list entry) and the
/// column, is shown when it is empty or no number.
bool LeesCel(GegevensGrid* g, int kol, int staaf, double& x, const std::function<void(const std::string&)>& fout,
             bool lijst = false) {
  const int rij = staaf + 1;
  if (g->Lees(kol, rij, x)) return true;
  StringGrid* s = g->Grid();
  const std::string t = s->Cel(kol, rij);
  s->ZetHuidigeCel(kol, rij);
  const int to = instellingen().TaalOffset;
  const std::string kop = Bijgesneden(s->Cel(kol, 0)) + " " + Bijgesneden(s->Cel(kol, 1));
  std::string f = CelFoutTekst(to, false, staaf, kop, t, IsLegeCel(t) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
  if (lijst)
    f = TResourceLocalizer::Tekst(to, 720) + std::to_string(staaf) + ", " + kop + ": \"" + Bijgesneden(t) + "\"" +
        EigenTekst(to, " is geen getal", " is not a number", " ist keine Zahl");
  fout(f);
  return false;
}

/// The two grids scroll together.
void SamenScrollen(StringGrid* a, StringGrid* b) {
  QObject::connect(a->verticalScrollBar(), &QScrollBar::valueChanged, b->verticalScrollBar(), &QScrollBar::setValue);
  QObject::connect(b->verticalScrollBar(), &QScrollBar::valueChanged, a->verticalScrollBar(), &QScrollBar::setValue);
}

}  // namespace

// =========================================================================================
// 2D
// =========================================================================================

KnikGegevensVenster2D::KnikGegevensVenster2D(Shell& shell, QWidget* eigenaar)
    : GegevensVenster(shell, eigenaar, "TAanvullendKnikElastisch", "AanvullendKnikElastisch", 10002) {
  MeldOpen(this);
  const int to = TaalOffset();
  setWindowTitle(Q(E(to, "Gegevens voor elastische knik (Euler)", "Data for elastic buckling (Euler)",
                     "Daten für elastisches Knicken (Euler)")));
  const std::string beam = Bijgesneden(Tekst(347));
  const std::string ratio = E(to, "Kniklengteverhouding", "Buckle length ratio", "Knicklängenverhältnis");
  StringGrid1 = MaakGrid(this, "StringGrid1", 3,
                         {{{beam, ""}},
                          {{ratio, E(to, "IN het vlak", "IN plane", "IN der Ebene") + " [-]"}},
                          {{E(to, "Berekend", "Calculated", "Berechnet"), E(to, "door programma", "by program", "vom Programm")}}});
  StringGrid2 = MaakGrid(this, "StringGrid2", 3,
                         {{{beam, ""}},
                          {{ratio, E(to, "UIT het vlak", "OUT of plane", "AUS der Ebene") + " [-]"}},
                          {{Tekst(824), E(to, "UIT het vlak", "OUT of plane", "AUS der Ebene") + " " + TraagheidsEenheid(werk())}}});
  StringGrid1->ZetTekens(1, TekensGetalMetSpatie);
  StringGrid2->ZetTekens(1, TekensGetalMetSpatie);
  StringGrid2->ZetTekens(2, TekensGetalMetSpatie);
  StringGrid1->setToolTip(Q(E(to, "Invoer kniklengteverhouding IN het vlak", "Input buckling length ratio IN the plane",
                              "Eingabe Knicklängenverhältnis IN der Ebene")));
  StringGrid2->setToolTip(Q(E(to, "Invoer kniklengteverhouding en traagheidsmoment UIT het vlak",
                              "Input buckling length ratio and moment of inertia OUT of the plane",
                              "Eingabe Knicklängenverhältnis und Trägheitsmoment AUS der Ebene")));
  StringGrid1->ZetNummerHint(Q(Tekst(440) + Tekst(4451)));
  StringGrid2->ZetNummerHint(Q(Tekst(440) + Tekst(4451)));
  inVlak_ = new GegevensGrid(StringGrid1, shell, this);
  inVlak_->ZetVinkKolom(2);
  inVlak_->SleepKolommen = {1};
  inVlak_->MagSlepen = [this](int rij) {
    const auto& f = werk().KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
    return !(I(rij - 1) < f.size() && f[I(rij - 1)]);
  };
  inVlak_->VinkGedrukt = [this](int, int rij) {
    Veilig([&] {
      auto& f = werk().KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
      f[I(rij - 1)] = !f[I(rij - 1)];
      ZetInVlakRij(rij - 1);
    });
  };
  uitVlak_ = new GegevensGrid(StringGrid2, shell, this);
  uitVlak_->MagSlepen = [this](int) { return werk().KnikEnKip2D.OokUitHetVlakBerekenen; };
  SamenScrollen(StringGrid1, StringGrid2);

  QVBoxLayout* v = Inhoud();
  v->addWidget(Vet(E(to, "Voor elastische knik (Euler)", "For elastic buckling (Euler)", "Für elastisches Knicken (Euler)"), this));
  auto* rij = new QHBoxLayout();
  std::vector<std::function<void()>> plaatsers;
  // In the plane.
  std::vector<QWidget*> onder1;
  MaakUndoKnoppen(this, inVlak_, "UndoButton1", "RedoButton1", onder1);
  MaakGelijkKnop(this, "Button1", 1, [this] { Veilig([this] { inVlak_->GelijkKolom(1, inVlak_->MagSlepen); }); }, onder1);
  MaakGelijkKnop(this, "Button2", 2, [this] {
    Veilig([this] {
      auto& f = werk().KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
      for (std::size_t i = 1; i < f.size(); ++i) f[i] = f[0];
      for (int b = 1; b <= werk().AantalStaven; ++b) ZetInVlakRij(b);
    });
  }, onder1);
  auto* links = new QVBoxLayout();
  links->addWidget(Vet(E(to, "Knik IN het vlak", "Buckling IN plane", "Knicken IN der Ebene"), this));
  links->addWidget(BouwEigenschappenPagina(this, StringGrid1, nullptr, onder1, plaatsers), 1);
  // Out of the plane.
  std::vector<QWidget*> onder2;
  MaakUndoKnoppen(this, uitVlak_, "UndoButton2", "RedoButton2", onder2);
  uitKnoppen_.push_back(MaakGelijkKnop(this, "Button3", 1, [this] { Veilig([this] { uitVlak_->GelijkKolom(1); }); }, onder2));
  uitKnoppen_.push_back(MaakGelijkKnop(this, "Button4", 2, [this] { Veilig([this] { uitVlak_->GelijkKolom(2); }); }, onder2));
  auto* rechts = new QVBoxLayout();
  rechts->addWidget(Vet(E(to, "Knik UIT het vlak", "Buckling OUT of plane", "Knicken AUS der Ebene"), this));
  rechts->addWidget(BouwEigenschappenPagina(this, StringGrid2, nullptr, onder2, plaatsers), 1);
  rij->addLayout(links, 1);
  rij->addLayout(rechts, 1);
  v->addLayout(rij, 1);
  auto* paneel = new QHBoxLayout();
  CheckBox1 = new QCheckBox(Q(E(to, "Berekening knik UIT het vlak", "Calculation buckling OUT of plane",
                                  "Berechnung Knicken AUS der Ebene")),
                            this);
  CheckBox1->setObjectName("CheckBox1");
  paneel->addWidget(CheckBox1);
  // The standard sections come from the bar-property generator, which this program does not
  // have yet.
  auto* standaard = NietGebouwdeKnop("BitBtn4", Q(Tekst(1087)), this);
  uitKnoppen_.push_back(standaard);
  paneel->addWidget(standaard);
  auto* klembord = EigenschappenNoot(Q(Tekst(5223)), this);
  klembord->setObjectName("Label2");
  klembord->setToolTip(Q(Tekst(5225)));
  paneel->addWidget(klembord, 1);
  v->addLayout(paneel);
  MaakOnderregel(Tekst(3062));
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { Veilig([this] { CheckBox1Click(); }); });
  Vullen();
}

KnikGegevensVenster2D::~KnikGegevensVenster2D() {
  MeldGesloten(this);
}

void KnikGegevensVenster2D::Vullen() {
  Model& m = werk();
  KnikStandaarden(m, true);
  const auto& k = m.KnikEnKip2D;
  const int n = m.AantalStaven;
  StringGrid1->SetRowCount(n + 2);
  StringGrid2->SetRowCount(n + 2);
  for (int b = 1; b <= n; ++b) {
    const int r = b + 1;
    StringGrid1->ZetCel(0, r, StrInt(b, 3));
    StringGrid2->ZetCel(0, r, StrInt(b, 3));
    inVlak_->ZetWaarde(1, r, k.KnikInVlakVerhouding[I(b)], Ratio(k.KnikInVlakVerhouding[I(b)]));
    uitVlak_->ZetWaarde(1, r, k.KnikUitVlakVerhouding[I(b)], Ratio(k.KnikUitVlakVerhouding[I(b)]));
    uitVlak_->ZetWaarde(2, r, k.TraagheidsMomentUitvlak[I(b)], FormatFloat(Formaat0000E00, k.TraagheidsMomentUitvlak[I(b)]));
    ZetInVlakRij(b);
  }
  inVlak_->Wis();
  uitVlak_->Wis();
  CheckBox1->setChecked(k.OokUitHetVlakBerekenen);
  CheckBox1Click();
  GridMaat(StringGrid1, n);
  GridMaat(StringGrid2, n);
}

void KnikGegevensVenster2D::ZetInVlakRij(int staaf) {
  const int r = staaf + 1;
  const bool berekend = werk().KnikEnKip2D.KnikVerhoudingInHetVlakBerekend[I(staaf)];
  inVlak_->ZetVink(2, r, berekend);
  inVlak_->ZetGrijs(1, r, berekend);
  if (QTableWidgetItem* i = StringGrid1->item(r - 2, 1))
    i->setToolTip(Q(E(TaalOffset(),
                      "Pas deze optie alleen toe als er GEEN tussenknopen in een staaf aanwezig zijn, anders gaat de bepaling "
                      "van de kniklengte fout (zie verder de helppagina)",
                      "Apply this option if there are NO intermediate nodes present in a beam only, otherwise the "
                      "determination of the buckling length goes wrong (see further the help page)",
                      "Diese Option nur anwenden, wenn in einem Stab KEINE Zwischenknoten vorhanden sind, sonst wird die "
                      "Knicklänge falsch bestimmt (siehe die Hilfeseite)")));
}

void KnikGegevensVenster2D::CheckBox1Click() {
  const bool aan = CheckBox1->isChecked();
  werk().KnikEnKip2D.OokUitHetVlakBerekenen = aan;
  for (int b = 1; b <= werk().AantalStaven; ++b)
    for (int k = 1; k <= 2; ++k) {
      uitVlak_->ZetGrijs(k, b + 1, !aan);
      uitVlak_->ZetKiesbaar(k, b + 1, aan);
    }
  if (!aan) StringGrid2->clearSelection();
  for (QWidget* w : uitKnoppen_)
    if (w->objectName() != "BitBtn4") w->setEnabled(aan);
}

bool KnikGegevensVenster2D::OKUitvoeren() {
  StringGrid1->SluitEditor();
  StringGrid2->SluitEditor();
  // 1. Every cell read into the working copy; a cell that is no number refuses the OK.
  Model w = werk();
  auto& k = w.KnikEnKip2D;
  auto fout = [this](const std::string& f) { Fout(f); };
  for (int b = 1; b <= w.AantalStaven; ++b) {
    if (!LeesCel(inVlak_, 1, b, k.KnikInVlakVerhouding[I(b)], fout)) return false;
    if (!LeesCel(uitVlak_, 1, b, k.KnikUitVlakVerhouding[I(b)], fout)) return false;
    if (!LeesCel(uitVlak_, 2, b, k.TraagheidsMomentUitvlak[I(b)], fout)) return false;
  }
  // 2. The check of the Euler buckling data; a refused OK writes nothing.
  bool f = false;
  ControleKnikElastisch(w, f, instellingen(), shell());
  if (f) return false;
  // 3. Written in one step.
  auto& doel = model().KnikEnKip2D;
  doel.KnikInVlakVerhouding = k.KnikInVlakVerhouding;
  doel.KnikUitVlakVerhouding = k.KnikUitVlakVerhouding;
  doel.TraagheidsMomentUitvlak = k.TraagheidsMomentUitvlak;
  doel.KnikVerhoudingInHetVlakBerekend = k.KnikVerhoudingInHetVlakBerekend;
  doel.OokUitHetVlakBerekenen = k.OokUitHetVlakBerekenen;
  if (instellingen().GeluidBoodschap) shell().Speel(Geluid::Standaard);
  return true;
}

// =========================================================================================
// 3D
// =========================================================================================

KnikGegevensVenster3D::KnikGegevensVenster3D(Shell& shell, QWidget* eigenaar)
    : GegevensVenster(shell, eigenaar, "TKV2KnikAanvullendElastisch3D", "KV2KnikAanvullendElastisch3D", 4875) {
  MeldOpen(this);
  const int to = TaalOffset();
  setWindowTitle(Q(E(to, "Gegevens voor elastische knik (Euler)", "Data for elastic buckling (Euler)",
                     "Daten für elastisches Knicken (Euler)")));
  const std::string ratio = E(to, "Kniklengteverhouding", "Buckle length ratio", "Knicklängenverhältnis");
  StringGrid1 = MaakGrid(this, "StringGrid1", 3,
                         {{{Bijgesneden(Tekst(347)), " [-]"}},
                          {{ratio, E(to, "voor lokale Y-as", "for local Y-axis", "für lokale Y-Achse")}},
                          {{ratio, E(to, "voor lokale Z-as", "for local Z-axis", "für lokale Z-Achse")}}});
  StringGrid1->ZetTekens(1, TekensGetalMetSpatie);
  StringGrid1->ZetTekens(2, TekensGetalMetSpatie);
  StringGrid1->setToolTip(Q(E(to, "Invoer kniklengteverhouding IN het vlak", "Input buckling length ratio IN the plane",
                              "Eingabe Knicklängenverhältnis IN der Ebene")));
  StringGrid1->ZetNummerHint(Q(Tekst(440) + Tekst(4451)));
  grid_ = new GegevensGrid(StringGrid1, shell, this);
  grid_->SleepKolommen = {1, 2};
  grid_->MagSlepen = [this](int rij) {
    const auto& f = werk().KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
    return !werk().KnikEigenwaardenBerekenen && !(I(rij - 1) < f.size() && f[I(rij - 1)]);
  };

  QVBoxLayout* v = Inhoud();
  v->addWidget(Vet(E(to, "Voor elastische knik (Euler)", "For elastic buckling (Euler)", "Für elastisches Knicken (Euler)"), this));
  std::vector<QWidget*> onder;
  MaakUndoKnoppen(this, grid_, "UndoButton", "RedoButton", onder);
  knoppen_.push_back(MaakGelijkKnop(this, "Button1", 1, [this] { Veilig([this] { grid_->GelijkKolom(1, grid_->MagSlepen); }); }, onder));
  knoppen_.push_back(MaakGelijkKnop(this, "Button3", 2, [this] { Veilig([this] { grid_->GelijkKolom(2, grid_->MagSlepen); }); }, onder));
  std::vector<std::function<void()>> plaatsers;
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  const std::string hint = Tekst(5195);
  Panel1->setToolTip(Q(hint));
  auto* pv = new QVBoxLayout(Panel1);
  CheckBox1 = new QCheckBox(Q(E(to, "bepalen met eigenwaarden", "determine with Eigen-values", "mit Eigenwerten bestimmen")), Panel1);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setToolTip(Q(hint));
  Label1 = new QLabel(Panel1);
  Label1->setObjectName("Label1");
  pv->addWidget(CheckBox1);
  pv->addWidget(Label1);
  pv->addStretch(1);
  auto* klembord = EigenschappenNoot(Q(Tekst(5223)), Panel1);
  klembord->setToolTip(Q(Tekst(5225)));
  pv->addWidget(klembord);
  v->addWidget(BouwEigenschappenPagina(this, StringGrid1, Panel1, onder, plaatsers), 1);
  MaakOnderregel(Tekst(3062));
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { Veilig([this] { CheckBox1Click(); }); });
  Vullen();
  // The choice of method only where the general method is available.
  Panel1->setVisible(AlgemeneMethodeBeschikbaar);
}

KnikGegevensVenster3D::~KnikGegevensVenster3D() {
  MeldGesloten(this);
}

void KnikGegevensVenster3D::showEvent(QShowEvent* e) {
  GegevensVenster::showEvent(e);
  geactiveerd_ = true;
}

void KnikGegevensVenster3D::Vullen() {
  Model& m = werk();
  KnikStandaarden(m, false);
  const auto& k = m.KnikEnKip2D;
  const int n = m.AantalStaven;
  StringGrid1->SetRowCount(n + 2);
  for (int b = 1; b <= n; ++b) {
    const int r = b + 1;
    StringGrid1->ZetCel(0, r, StrInt(b, 3));
    grid_->ZetWaarde(1, r, k.KnikInVlakVerhouding[I(b)], Ratio(k.KnikInVlakVerhouding[I(b)]));
    grid_->ZetWaarde(2, r, k.KnikUitVlakVerhouding[I(b)], Ratio(k.KnikUitVlakVerhouding[I(b)]));
  }
  grid_->Wis();
  CheckBox1->setChecked(m.KnikEigenwaardenBerekenen);
  CheckBox1Click();
  GridMaat(StringGrid1, n);
}

void KnikGegevensVenster3D::CheckBox1Click() {
  Model& m = werk();
  const bool eigen = CheckBox1->isChecked();
  if (eigen && AlgemeneMethodeBeschikbaar && geactiveerd_ && !m.KnikEigenwaardenBerekenen) shell().Informatie(Tekst(4837));
  m.KnikEigenwaardenBerekenen = eigen;
  const auto& f = m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const bool berekend = I(b) < f.size() && f[I(b)];
    for (int k = 1; k <= 2; ++k) {
      grid_->ZetGrijs(k, b + 1, eigen || berekend);
      grid_->ZetKiesbaar(k, b + 1, !eigen && !berekend);
    }
  }
  if (eigen) StringGrid1->clearSelection();
  for (QWidget* w : knoppen_) w->setEnabled(!eigen);
  Label1->setText(Q(Tekst(eigen ? 5198 : 5197)));
}

bool KnikGegevensVenster3D::OKUitvoeren() {
  StringGrid1->SluitEditor();
  Model w = werk();
  auto& k = w.KnikEnKip2D;
  auto fout = [this](const std::string& f) { Fout(f); };
  // 1. The ratios of every bar whose ratio the program does not compute.
  for (int b = 1; b <= w.AantalStaven; ++b) {
    if (k.KnikVerhoudingInHetVlakBerekend[I(b)]) continue;
    if (!LeesCel(grid_, 1, b, k.KnikInVlakVerhouding[I(b)], fout)) return false;
    if (!LeesCel(grid_, 2, b, k.KnikUitVlakVerhouding[I(b)], fout)) return false;
  }
  // 2. Both above 0, also with the eigenvalue analysis chosen.
  if (const std::string f = ControleKnik3D(w, TaalOffset()); !f.empty()) {
    Fout(f);
    return false;
  }
  // 3. Written in one step.
  Model& m = model();
  m.KnikEnKip2D.KnikInVlakVerhouding = k.KnikInVlakVerhouding;
  m.KnikEnKip2D.KnikUitVlakVerhouding = k.KnikUitVlakVerhouding;
  m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend = k.KnikVerhoudingInHetVlakBerekend;
  m.KnikEigenwaardenBerekenen = w.KnikEigenwaardenBerekenen;
  return true;
}

// =========================================================================================
// Design list
// =========================================================================================

KnikOntwerpGegevensVenster::KnikOntwerpGegevensVenster(Shell& shell, QWidget* eigenaar)
    : GegevensVenster(shell, eigenaar, "TKV2KnikAanvullendOntwerpoptie", "KV2KnikAanvullendOntwerpoptie", 10010) {
  MeldOpen(this);
  const int to = TaalOffset();
  setWindowTitle(Q(E(to, "Stijfheid UIT het vlak Euler-knik", "Stiffness OUT of plane Eulerian buckling",
                     "Steifigkeit AUS der Ebene Eulerknicken")));
  StringGrid1 = MaakGrid(this, "StringGrid1", 2, {{{Tekst(823), "   [-]"}}, {{Tekst(824), "  " + TraagheidsEenheid(werk())}}});
  StringGrid1->ZetTekens(1, TekensGetalMetSpatie);
  StringGrid1->setToolTip(Q(E(to, "Invoer traagheidsmoment UIT het vlak", "Input moment of inertia OUT of plane",
                              "Eingabe Trägheitsmoment AUS der Ebene")));
  StringGrid1->ZetNummerHint(Q(Tekst(440) + Tekst(4451)));
  grid_ = new GegevensGrid(StringGrid1, shell, this);
  QVBoxLayout* v = Inhoud();
  v->addWidget(Vet(E(to, "Traagheidsmoment UIT het vlak", "Moment of inertia OUT of plane", "Trägheitsmoment AUS der Ebene"), this));
  v->addWidget(StringGrid1, 1);
  MaakOnderregel(Tekst(436));

  // The list's values: entry j at element j.
  Model& m = werk();
  const int n = m.OntwerpOptie.Aantal;
  if (m.OntwerpOptie.Eigenschappen2D.size() < static_cast<std::size_t>(n + 1))
    m.OntwerpOptie.Eigenschappen2D.resize(static_cast<std::size_t>(n + 1));
  StringGrid1->SetRowCount(n + 2);
  for (int j = 1; j <= n; ++j) {
    const double i = m.OntwerpOptie.Eigenschappen2D[static_cast<std::size_t>(j)][5];
    StringGrid1->ZetCel(0, j + 1, StrInt(j, 4));
    grid_->ZetWaarde(1, j + 1, i, FormatFloat(Formaat00000E00, i));
  }
  grid_->Wis();
  GridMaat(StringGrid1, n);
}

KnikOntwerpGegevensVenster::~KnikOntwerpGegevensVenster() {
  MeldGesloten(this);
}

bool KnikOntwerpGegevensVenster::OKUitvoeren() {
  StringGrid1->SluitEditor();
  Model w = werk();
  auto fout = [this](const std::string& f) { Fout(f); };
  for (int j = 1; j <= w.OntwerpOptie.Aantal; ++j)
    if (!LeesCel(grid_, 1, j, w.OntwerpOptie.Eigenschappen2D[static_cast<std::size_t>(j)][5], fout, true)) return false;
  if (const std::string f = ControleKnikOntwerpLijst(w, TaalOffset()); !f.empty()) {
    Fout(f);
    return false;
  }
  auto& doel = model().OntwerpOptie.Eigenschappen2D;
  if (doel.size() < w.OntwerpOptie.Eigenschappen2D.size()) doel.resize(w.OntwerpOptie.Eigenschappen2D.size());
  for (int j = 1; j <= w.OntwerpOptie.Aantal; ++j)
    doel[static_cast<std::size_t>(j)][5] = w.OntwerpOptie.Eigenschappen2D[static_cast<std::size_t>(j)][5];
  return true;
}
