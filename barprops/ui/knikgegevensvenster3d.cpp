/*
 * Shows two buckling length ratios per bar in a grid, plus a switch that leaves the ratios to an
 * eigenvalue analysis. The constructor builds the widgets and has Vullen copy the working model
 * into the grid, after which EigenwaardenClick greys or frees the cells. Typed ratios stay in the
 * grid until OKUitvoeren reads them into a copy, checks it and writes the model in one go. The
 * switch goes into the working model at each click. Bar b stands in grid row b + 1, below two
 * heading rows.
 */
#include "barprops/ui/knikgegevensvenster3d.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "barprops/ontwerpgegevens.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/gegevensgrid.h"
#include "barprops/ui/knikgegevenshulp.h"
#include "core/shell.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

using namespace knikgegevens;

KnikGegevensVenster3D::KnikGegevensVenster3D(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GegevensVenster(document, shell, eigenaar, "TKV2KnikAanvullendElastisch3D", "KV2KnikAanvullendElastisch3D") {
  MeldOpen(this);
  const int to = TaalOffset();
  setWindowTitle(Q(E(to, "Gegevens voor elastische knik (Euler)", "Data for elastic buckling (Euler)",
                     "Daten für elastisches Knicken (Euler)")));
  const std::string ratio = E(to, "Kniklengteverhouding", "Buckle length ratio", "Knicklängenbeiwert");
  StringGrid1 = MaakGrid(this, "StringGrid1", 3,
                         {{{Bijgesneden(Tekst(347)), " [-]"}},
                          {{ratio, E(to, "voor lokale Y-as", "for local Y-axis", "für lokale Y-Achse")}},
                          {{ratio, E(to, "voor lokale Z-as", "for local Z-axis", "für lokale Z-Achse")}}});
  StringGrid1->ZetTekens(1, TekensGetalMetSpatie);
  StringGrid1->ZetTekens(2, TekensGetalMetSpatie);
  StringGrid1->setToolTip(Q(E(to, "Invoer kniklengteverhouding IN het vlak", "Input buckling length ratio IN the plane",
                              "Eingabe Knicklängenbeiwert IN der Ebene")));
  StringGrid1->ZetNummerHint(Q(Tekst(440) + Tekst(4451)));
  grid_ = new GegevensGrid(StringGrid1, shell, this);
  grid_->SleepKolommen = {1, 2};
  // Decides per grid row whether dragging may change it: not with the eigenvalue method on, nor
  // for a bar whose ratio the program computes. Row 4 looks up bar 3; a flag list too short to
  // hold that bar counts as not computed.
  grid_->MagSlepen = [this](int rij) {
    const auto& f = werk().KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
    return !werk().KnikEigenwaardenBerekenen && !(I(rij - 1) < f.size() && f[I(rij - 1)]);
  };

  QVBoxLayout* v = Inhoud();
  v->addWidget(Vet(E(to, "Voor elastische knik (Euler)", "For elastic buckling (Euler)", "Für elastisches Knicken (Euler)"), this));
  std::vector<QWidget*> onder;
  MaakUndoKnoppen(this, grid_, "UndoButton", "RedoButton", onder);
  // Passes the test used for dragging, so making a column equal leaves the same rows alone.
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
  HelpBijKlik(klembord);
  pv->addWidget(klembord);
  v->addWidget(BouwEigenschappenPagina(this, StringGrid1, Panel1, onder, plaatsers), 1);
  MaakOnderregel(Tekst(3062));
  // The signal clicked comes from the user and not from setChecked, so filling the box in code
  // does not run the handler.
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { Veilig([this] { EigenwaardenClick(); }); });
  // Must follow the creation of the grid, the buttons, the check box and Label1, since Vullen and
  // the EigenwaardenClick it calls use them all.
  Vullen();
  // The choice of method only where the general method is available.
  Panel1->setVisible(AlgemeneMethodeBeschikbaar);
}

KnikGegevensVenster3D::~KnikGegevensVenster3D() {
  MeldGesloten(this);
}

void KnikGegevensVenster3D::showEvent(QShowEvent* e) {
  GegevensVenster::showEvent(e);
  // Until the first show, EigenwaardenClick keeps its notice back, so filling the window during
  // construction cannot raise a message.
  geactiveerd_ = true;
}

void KnikGegevensVenster3D::Vullen() {
  Model& m = werk();
  // Runs before the ratios are read: the loop below indexes both lists from 1 to n without a size
  // test, so they need n + 1 elements by then.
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
  // setChecked sends no clicked signal, so the handler is called by hand to set the grey cells,
  // the buttons and Label1.
  EigenwaardenClick();
  GridMaat(StringGrid1, n);
}

void KnikGegevensVenster3D::EigenwaardenClick() {
  Model& m = werk();
  const bool eigen = CheckBox1->isChecked();
  // Compares with the value still in the working model, so it must come before the assignment
  // below. The notice appears when the method goes from off to on, not at a repeated call.
  if (eigen && AlgemeneMethodeBeschikbaar && geactiveerd_ && !m.KnikEigenwaardenBerekenen) shell().Informatie(Tekst(4837));
  m.KnikEigenwaardenBerekenen = eigen;
  const auto& f = m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend;
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const bool berekend = I(b) < f.size() && f[I(b)];
    for (int k = 1; k <= 2; ++k) {
      // Grey and selectable are exact opposites here. With the eigenvalue method off, a bar with a
      // computed ratio still stays grey in both columns.
      grid_->ZetGrijs(k, b + 1, eigen || berekend);
      grid_->ZetKiesbaar(k, b + 1, !eigen && !berekend);
    }
  }
  if (eigen) StringGrid1->clearSelection();
  for (QWidget* w : knoppen_) w->setEnabled(!eigen);
  Label1->setText(Q(Tekst(eigen ? 5198 : 5197)));
}

// Reads, checks, then writes. All input goes into the copy w, so a false return at any cell or at
// the final check leaves both the working model and the document's model as they were.
bool KnikGegevensVenster3D::OKUitvoeren() {
  StringGrid1->SluitEditor();
  Model w = werk();
  auto& k = w.KnikEnKip2D;
  auto fout = [this](const std::string& f) { Fout(f); };
  // 1. The ratios of every bar whose ratio the program does not compute.
  for (int b = 1; b <= w.AantalStaven; ++b) {
    // Computed bars are not read from the grid; they keep the ratios that came along with the
    // copy.
    if (k.KnikVerhoudingInHetVlakBerekend[I(b)]) continue;
    if (!LeesCel(grid_, 1, b, k.KnikInVlakVerhouding[I(b)], fout)) return false;
    if (!LeesCel(grid_, 2, b, k.KnikUitVlakVerhouding[I(b)], fout)) return false;
    // A ratio typed in is entered, also when it equals the default.
    if (grid_->IsBewerkt(1, b + 1)) k.KnikInVlakStandaard[I(b)] = false;
    // The two directions are tracked apart: typing only in column 2 of row 4 clears this flag for
    // bar 3 and leaves its column 1 flag alone.
    if (grid_->IsBewerkt(2, b + 1)) k.KnikUitVlakStandaard[I(b)] = false;
  }
  // 2. Both above 0, also with the eigenvalue analysis chosen.
  if (const std::string f = ControleKnik3D(w, TaalOffset()); !f.empty()) {
    Fout(f);
    return false;
  }
  // 3. Written in one step.
  Model& m = model();
  // Copies field by field instead of assigning the whole of w, so the rest of the model is
  // untouched. A field added to this window needs its own line here.
  m.KnikEnKip2D.KnikInVlakVerhouding = k.KnikInVlakVerhouding;
  m.KnikEnKip2D.KnikUitVlakVerhouding = k.KnikUitVlakVerhouding;
  m.KnikEnKip2D.KnikInVlakStandaard = k.KnikInVlakStandaard;
  m.KnikEnKip2D.KnikUitVlakStandaard = k.KnikUitVlakStandaard;
  m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend = k.KnikVerhoudingInHetVlakBerekend;
  m.KnikEigenwaardenBerekenen = w.KnikEigenwaardenBerekenen;
  return true;
}
