/*
 * Builds the grids of the timber data windows and reads their cells back. MaakGrid fixes the
 * number of heading rows, Koppen fills them, and LeesCel derives a cell's row from that same
 * number, so one reader serves grids with one or two heading rows. A failed reading comes back as
 * a text; showing it is left to the caller.
 */
#include "barprops/ui/houtgegevenshulp.h"

#include <QFont>
#include <QLabel>

#include "barprops/ui/gegevensgrid.h"
#include "model/model.h"
#include "numbers/tabelcellen.h"
#include "texts/localizer.h"
#include "windows/ui/qtekst.h"
#include "windows/ui/stringgrid.h"

namespace houtgegevens {

StringGrid* MaakGrid(QWidget* ouder, const char* naam, int vasteRijen, int kolommen) {
  auto* g = new StringGrid(ouder);
  g->setObjectName(naam);
  g->SetFixedRows(vasteRijen);
  g->SetFixedCols(1);
  g->SetColCount(kolommen);
  return g;
}

void Koppen(StringGrid* g, const std::vector<std::array<std::string, 2>>& koppen) {
  for (std::size_t k = 0; k < koppen.size(); ++k) {
    g->ZetCel(static_cast<int>(k), 0, koppen[k][0]);
    if (g->FixedRows() > 1) g->ZetCel(static_cast<int>(k), 1, koppen[k][1]);
  }
}

std::string LeesCel(GegevensGrid* g, int kol, int nummer, double& x, bool lijst, bool leegIsNul) {
  StringGrid* s = g->Grid();
  // Grid rows include the headings: with two of them bar 1 stands in row 2, with one in row 1.
  const int rij = nummer + s->FixedRows() - 1;
  const std::string t = s->Cel(kol, rij);
  // Tested before Lees, so that a cell the user emptied gives 0 instead of a refusal; an empty
  // cell that was not edited still goes to Lees.
  if (leegIsNul && g->IsBewerkt(kol, rij) && IsLegeCel(t)) {
    x = 0.0;
    return {};
  }
  if (g->Lees(kol, rij, x)) return {};
  s->ZetHuidigeCel(kol, rij);
  const int to = instellingen().TaalOffset;
  const std::string kop = Bijgesneden(s->Cel(kol, 0)) + (s->FixedRows() > 1 ? " " + Bijgesneden(s->Cel(kol, 1)) : "");
  if (lijst)
    return TResourceLocalizer::Tekst(to, 1271) + std::to_string(nummer) + ", " + kop + ": \"" + Bijgesneden(t) + "\"" +
           EigenTekst(to, " is geen getal", " is not a number", " ist keine Zahl");
  return CelFoutTekst(to, false, nummer, kop, t, IsLegeCel(t) ? CelFoutSoort::Leeg : CelFoutSoort::GeenGetal);
}

}  // namespace houtgegevens
