/*
 * Guards and carries out the division of one bar, choosing the 2D or 3D geometry by the model's
 * mode. ControleerStaafDelen turns the typed text into a distance and holds it against the length
 * from LengteTeVerdelenStaaf. DeelStaaf repeats none of those checks, so the check has to run
 * first and its `a` is what gets passed on.
 */
#include "input2d/staafdelen.h"

#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "numbers/bereik.h"
#include "numbers/format.h"
#include "numbers/getalveld.h"
#include "solver2d/staafsplitsen2d.h"
#include "solver3d/staafsplitsen3d.h"
#include "texts/localizer.h"

namespace {
bool DrieDDelen(const Model& m) { return m.ProgrammaModus == "Kalvo3D"; }
}  // namespace

double LengteTeVerdelenStaaf(const Model& m, int staaf) {
  if (staaf < 1 || staaf > m.AantalStaven) return 0.0;
  return DrieDDelen(m) ? StaafEindenEnLengte3D(m, staaf, Excentriciteit::Met).Lengte
                       : StaafEindenEnLengte2D(m, staaf, Excentriciteit::Met).Lengte;
}

std::string StaafDelenLengteTekst(double lengte, bool emacht) {
  return emacht ? FormatFloat(Formaat000E00, lengte) : StrFixed(lengte, 7, 3);
}

StaafDelenFout ControleerStaafDelen(const Model& m, int staaf, const std::string& afstand, int taal, bool emacht,
                                    double& a) {
  auto T = [taal](int n) { return TResourceLocalizer::Tekst(taal, n); };
  if (staaf < 1 || staaf > m.AantalStaven) return {T(4494), true};
  a = 0.0;
  if (afstand.find_first_not_of(' ') == std::string::npos || !LeesGetalVeld(afstand, a)) return {T(4488), true};
  // Written as a negation so that NaN is refused too; the length test below does the same.
  if (!(a > 0)) return {T(4486), false};
  const double L = LengteTeVerdelenStaaf(m, staaf);
  if (!(a < L)) return {T(4487) + " (< " + StaafDelenLengteTekst(L, emacht) + ")", false};
  return {};
}

bool DeelStaaf(Model& m, int staaf, double a) {
  // Bars count from 1 here and from 0 in the split routines: bar 1 goes in as 0.
  return DrieDDelen(m) ? SplitsStaaf3D(m, staaf - 1, a) : SplitsStaaf2D(m, staaf - 1, a);
}
