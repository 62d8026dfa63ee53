/*
 * Edits two moments of inertia per design-list entry in one grid and writes them to the model at
 * an accepted OK. The constructor sizes both arrays in the working copy and shows one row per
 * entry. OKUitvoeren then reads the cells into a fresh copy, has that copy checked and moves the
 * two arrays to the model. A refusal at either stage leaves the model as it was.
 */
#include "barprops/ui/houtontwerpgegevensvenster.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "barprops/ontwerpgegevens.h"
#include "barprops/ui/eigenschappenpagina.h"
#include "barprops/ui/gegevensgrid.h"
#include "barprops/ui/houtgegevenshulp.h"
#include "model/modeltypes.h"
#include "numbers/format.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

using namespace houtgegevens;

HoutOntwerpGegevensVenster::HoutOntwerpGegevensVenster(InvoerDocument& document, Shell& shell, QWidget* eigenaar)
    : GegevensVenster(document, shell, eigenaar, "TKV2HoutEigenschOntwerp", "KV2HoutEigenschOntwerp") {
  MeldOpen(this);
  const int to = TaalOffset();
  setWindowTitle(Q(E(to, "Aanvullende gegevens", "Additional data", "Zusätzliche Daten")));
  const std::string eenheid = TraagheidsEenheid(werk());
  StringGrid1 = MaakGrid(this, "StringGrid1", 2, 3);
  Koppen(StringGrid1, {{E(to, "Lijst nr.", "List no.", "Liste Nr."), ""},
                       {Tekst(824), E(to, "UIT het vlak", "OUT of plane", "AUS der Ebene") + eenheid},
                       {E(to, "Torsie-", "Torsion moment", "Torsions-"), E(to, "traagheidsmoment", "of inertia", "trägheitsmoment") + eenheid}});
  StringGrid1->ZetTekens(1, TekensGetalMetSpatie);
  StringGrid1->ZetTekens(2, TekensGetalMetSpatie);
  grid_ = new GegevensGrid(StringGrid1, shell, this);
  QVBoxLayout* v = Inhoud();
  v->addWidget(Vet(E(to, "Gegevens knik en kip UIT het vlak", "Data buckling and lateral torsional buckling OUT of the plane",
                     "Daten Biegeknicken und Biegedrillknicken AUS der Ebene"),
                   this));
  std::vector<QWidget*> onder;
  MaakGelijkKnop(this, "Button22", 1, [this] { Veilig([this] { grid_->GelijkKolom(1); }); }, onder);
  MaakGelijkKnop(this, "Button24", 2, [this] { Veilig([this] { grid_->GelijkKolom(2); }); }, onder);
  std::vector<std::function<void()>> plaatsers;
  v->addWidget(BouwEigenschappenPagina(this, StringGrid1, nullptr, onder, plaatsers), 1);
  MaakOnderregel(Tekst(436));
  BitBtn3->hide();

  Model& m = werk();
  const int n = m.OntwerpOptie.Aantal;
  auto& k = m.KnikEnKip2D;
  // Both arrays need an element for each entry before the loop below indexes them; elements added
  // here start at 0. The max keeps a negative count from becoming a huge size in the cast to
  // std::size_t.
  k.OntwerpOptieTraagheidsMomentUitvlak.resize(static_cast<std::size_t>(std::max(n, 0)));
  k.OntwerpOptieTorsieTraagheidsMoment2D.resize(static_cast<std::size_t>(std::max(n, 0)));
  StringGrid1->SetRowCount(n + 2);
  // Rows 0 and 1 are headings, so entry j stands in row j + 1: with n = 3 the grid has 5 rows and
  // the entries fill rows 2 to 4.
  for (int j = 1; j <= n; ++j) {
    StringGrid1->ZetCel(0, j + 1, StrInt(j, 4));
    const double iu = k.OntwerpOptieTraagheidsMomentUitvlak[I(j)], it = k.OntwerpOptieTorsieTraagheidsMoment2D[I(j)];
    grid_->ZetWaarde(1, j + 1, iu, FormatFloat(Formaat0000E00, iu));
    grid_->ZetWaarde(2, j + 1, it, FormatFloat(Formaat0000E00, it));
  }
  grid_->Wis();
  GridMaat(StringGrid1, n);
}

HoutOntwerpGegevensVenster::~HoutOntwerpGegevensVenster() {
  MeldGesloten(this);
}

bool HoutOntwerpGegevensVenster::OKUitvoeren() {
  StringGrid1->SluitEditor();
  Model w = werk();
  auto& k = w.KnikEnKip2D;
  // v points into w, so LeesCel stores straight into the copy. The first bad cell ends the OK.
  // leegIsNul is left off here, so an empty cell is not turned into 0.
  for (int j = 1; j <= w.OntwerpOptie.Aantal; ++j)
    for (auto [kol, v] : {std::pair{1, &k.OntwerpOptieTraagheidsMomentUitvlak}, std::pair{2, &k.OntwerpOptieTorsieTraagheidsMoment2D}})
      if (const std::string f = LeesCel(grid_, kol, j, (*v)[I(j)], true); !f.empty()) {
        Fout(f);
        return false;
      }
  if (const std::string f = ControleHoutOntwerpLijst(w, TaalOffset()); !f.empty()) {
    Fout(f);
    return false;
  }
  // The arrays are replaced whole, including the size the constructor gave them; the rest of w is
  // dropped.
  model().KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak = k.OntwerpOptieTraagheidsMomentUitvlak;
  model().KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D = k.OntwerpOptieTorsieTraagheidsMoment2D;
  return true;
}
