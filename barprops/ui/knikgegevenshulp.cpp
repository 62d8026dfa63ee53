/*
 * Makes the grids of the buckling windows and reads their cells as numbers. MaakGrid fixes two
 * heading rows, and LeesCel counts on that when it turns a bar number into a row. A failed reading
 * makes the cell current and hands its message to the caller's function, so the caller only has to
 * stop on false. The bold title at the end also serves the timber windows.
 */
#include "barprops/ui/knikgegevenshulp.h"

#include <QFont>
#include <QLabel>

#include "barprops/ui/gegevensgrid.h"
#include "model/model.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

namespace knikgegevens {

StringGrid* MaakGrid(QWidget* ouder, const char* naam, int kolommen, const std::vector<std::array<std::string, 2>>& koppen) {
  auto* g = new StringGrid(ouder);
  g->setObjectName(naam);
  g->SetFixedRows(2);
  g->SetFixedCols(1);
  g->SetColCount(kolommen);
  // koppen is indexed without a bounds check, so it must hold at least kolommen entries.
  for (int k = 0; k < kolommen; ++k) {
    g->ZetCel(k, 0, koppen[static_cast<std::size_t>(k)][0]);
    g->ZetCel(k, 1, koppen[static_cast<std::size_t>(k)][1]);
  }
  return g;
}

bool LeesCel(GegevensGrid* g, int kol, int staaf, double& x, const std::function<void(const std::string&)>& fout,
             bool lijst) {
  const int rij = staaf + 1;
  if (g->Lees(kol, rij, x)) return true;
  StringGrid* s = g->Grid();
  const std::string t = s->Cel(kol, rij);
  s->ZetHuidigeCel(kol, rij);
  const int to = instellingen().TaalOffset;
  const std::string kop = Bijgesneden(s->Cel(kol, 0)) + " " + Bijgesneden(s->Cel(kol, 1));
  // This text tells an empty cell from one that is no number; the list wording that replaces it
  // covers both cases.
  std::string f = CelFoutTekst(to, false, staaf, kop, t, IsLegeCel(t) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
  if (lijst)
    f = TResourceLocalizer::Tekst(to, 720) + std::to_string(staaf) + ", " + kop + ": \"" + Bijgesneden(t) + "\"" +
        EigenTekst(to, " is geen getal", " is not a number", " ist keine Zahl");
  fout(f);
  return false;
}

}  // namespace knikgegevens

namespace gegevenshulp {

QLabel* Vet(const std::string& tekst, QWidget* ouder) {
  auto* l = new QLabel(Q(tekst), ouder);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace gegevenshulp
