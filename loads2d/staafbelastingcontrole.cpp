/*
 * Tests where bar loads sit on their bars and returns the first refusal as text, an empty string
 * meaning that the load passes. StaafBelastingFout picks the rule by the kind of the list, and
 * WillekeurigeBelastingFout does the same work for the arbitrary loads, which are kept per bar.
 * The two search functions walk through the cases in order, stop at the first refusal and put the
 * case in front of it. The model is only read. Bar numbers have to be checked beforehand, because
 * the rules look up a bar's length without testing its number.
 */
#include "loads2d/staafbelastingcontrole.h"

#include <algorithm>

#include <cstddef>

#include "core/algemeen.h"
#include "geometry/staafgeometrie.h"
#include "model/model.h"
#include "numbers/eenheden.h"
#include "numbers/format.h"
#include "texts/localizer.h"

namespace {

using tekstkort::T;

double Lengte(const Model& m, int staaf) {
  return StaafEindenEnLengte2D(m, staaf, Excentriciteit::AlleenStatisch).Lengte;
}

// " [m]" and the like: the model's length unit as the messages name it.
std::string Eenheid(const Model& m) { return " [" + LengteEenheidTekst(m.Eenheden) + "]"; }

std::string F8(double x) { return StrFixed(x, 8, 3); }

// "At beam 3', position no. 2" (texts 416, 417).
std::string BijStaaf(int taal, int staaf, int p) {
  return T(taal, 416) + std::to_string(staaf) + T(taal, 417) + std::to_string(p);
}

// Values 0 and 2 of a block load are its start and end place; 1 and 3 are the loads there. This
// follows the order set in MaakStaafBelastingLijst.
std::string BlokFout(const Model& m, const StaafBelastingLijst& l, int g, int p, int taal) {
  const int s = l.Staaf(m, g, p);
  const double xi = l.Waarde(m, g, p, 0), xj = l.Waarde(m, g, p, 2), L = Lengte(m, s);
  const std::string waar = BijStaaf(taal, s, p), lengte = " (L= " + F8(L) + Eenheid(m) + ")";
  // Written so that a value that is no number fails as well.
  if (!(xi >= 0)) return waar + T(taal, 491) + T(taal, 492);
  if (!(xj >= 0)) return waar + T(taal, 493) + T(taal, 494);
  if (!(xi < L)) return waar + T(taal, 491) + T(taal, 495) + lengte;
  // The end gets a margin that the start does not: with L = 5 an end at 5.005 passes, while a
  // start at 5 is refused.
  if (!(xj <= 1.001 * L)) return waar + T(taal, 493) + T(taal, 495) + lengte;
  // The unrounded places are compared, so two places that print alike in the message can still
  // pass or fail. A block of zero length is refused.
  if (!(xj > xi))
    return waar + T(taal, 493) + T(taal, 496) + T(taal, 497) + F8(xi) + Eenheid(m) + T(taal, 498) + F8(xj) +
           Eenheid(m);
  return {};
}

std::string DriehoekFout(const Model& m, const StaafBelastingLijst& l, int g, int p, int taal) {
  const int s = l.Staaf(m, g, p);
  const double x = l.Waarde(m, g, p, 0), L = Lengte(m, s);
  const std::string waar = BijStaaf(taal, s, p);
  // Both ends are excluded, unlike for the point load: with L = 4 a top at 0 or at 4 is refused.
  if (!(x > 0)) return waar + T(taal, 536) + T(taal, 537);
  if (!(x < L))
    return waar + T(taal, 536) + " (Xd= " + F8(x) + T(taal, 538) + T(taal, 539) + F8(L) + Eenheid(m) + ")";
  return {};
}

std::string PuntFout(const Model& m, const StaafBelastingLijst& l, int g, int p, int taal) {
  const int s = l.Staaf(m, g, p);
  const double x = l.Waarde(m, g, p, 0), L = Lengte(m, s);
  const std::string waar = BijStaaf(taal, s, p);
  // 0 and the bar's length are places on the bar.
  if (!(x >= 0)) return waar + T(taal, 2294) + T(taal, 2297);
  // There is no margin here, so a place even slightly beyond L is refused.
  if (!(x <= L))
    return waar + T(taal, 2294) + T(taal, 2295) + F8(x) + T(taal, 538) + T(taal, 539) + F8(L) + Eenheid(m) + ")";
  return {};
}

std::string MomentFout(const Model& m, const StaafBelastingLijst& l, int g, int p, int taal) {
  const int s = l.Staaf(m, g, p);
  const double x = l.Waarde(m, g, p, 0), L = Lengte(m, s);
  const std::string waar = BijStaaf(taal, s, p);
  if (!(x >= 0)) return waar + T(taal, 1606) + T(taal, 1607);
  if (!(x <= L)) return waar + T(taal, 1606) + T(taal, 1608) + " (L= " + F8(L) + Eenheid(m) + ")";
  return {};
}

std::string TemperatuurFout(const Model& m, const StaafBelastingLijst& l, int g, int p, int taal) {
  const int s = l.Staaf(m, g, p);
  // Only earlier positions are searched, so the first load on a bar passes and the later one is
  // named. With bar 3 at positions 1 and 4, position 4 is refused.
  for (int q = 1; q < p; ++q)
    if (l.Staaf(m, g, q) == s) return T(taal, 2636) + std::to_string(s) + T(taal, 2637);
  // A negative coefficient is a material's business; 0 is a coefficient never given.
  if (l.Waarde(m, g, p, 2) == 0) return T(taal, 2638) + StrInt(p, 3) + T(taal, 656);
  return {};
}

}  // namespace

std::string GevalVoorvoegsel(int taal, int geval) {
  return EigenTekst(taal, "Basisbelastinggeval ", "Base load case ", "Grundlastfall ") + std::to_string(geval) + ": ";
}

std::string StaafBelastingFout(const Model& m, const StaafBelastingLijst& l, int geval, int p, int taal) {
  switch (l.Soort()) {
    case StaafLastSoort2D::Blok:
      return BlokFout(m, l, geval, p, taal);
    case StaafLastSoort2D::Driehoek:
      return DriehoekFout(m, l, geval, p, taal);
    case StaafLastSoort2D::Punt:
      return PuntFout(m, l, geval, p, taal);
    case StaafLastSoort2D::Moment:
      return MomentFout(m, l, geval, p, taal);
    case StaafLastSoort2D::Temperatuur:
      return TemperatuurFout(m, l, geval, p, taal);
    // These kinds have no rule here and pass. They are listed by name instead of under a default,
    // so that a compiler can warn when a kind is added.
    case StaafLastSoort2D::EigenGewicht:
    case StaafLastSoort2D::Verdeeld:
    case StaafLastSoort2D::Willekeurig:
      break;
  }
  return {};
}

// Without a refusal the result keeps its default `geval` of 0, which callers take as none.
StaafBelastingWeigering ZoekStaafBelastingFout(const Model& m, const StaafBelastingLijst& l, int taal) {
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
    for (int p = 1; p <= l.Aantal(m, g); ++p)
      if (std::string f = StaafBelastingFout(m, l, g, p, taal); !f.empty())
        return {g, p, GevalVoorvoegsel(taal, g) + f};
  return {};
}

std::vector<int> DraadStavenMetBelasting(const Model& m, const StaafBelastingLijst& l, int geval) {
  std::vector<int> uit;
  if (!DraadStavenAanwezig(m)) return uit;
  for (int p = 1; p <= l.Aantal(m, geval); ++p) {
    const int s = l.Staaf(m, geval, p);
    // This function does its own range test, because it may meet a bar number outside the model or
    // a property table shorter than the number of bars.
    if (s < 1 || s > m.AantalStaven || static_cast<std::size_t>(s - 1) >= m.StEig.Draad.size()) continue;
    if (!m.StEig.Draad[static_cast<std::size_t>(s - 1)].DraadVormigeStaaf) continue;
    // The search through the result keeps the order of first appearance: loads on bars 5, 2 and 5
    // give 5, 2.
    bool al = false;
    for (int b : uit) al = al || b == s;
    if (!al) uit.push_back(s);
  }
  return uit;
}

std::string DraadStaafWaarschuwing(int taal, int staaf) { return T(taal, 2961) + StrInt(staaf, 3) + T(taal, 2962); }

std::string WillekeurigeBelastingFout(const Model& m, int geval, int staaf, int taal, bool emacht) {
  // This is the number of the last pair in use, not a count of filled pairs: with only pairs 1 and
  // 3 filled it is 3. The search for empty pairs below starts at pair 2, because (0, 0) is a valid
  // first point of the line.
  const int n = WillekeurigeParenInGebruik(m, geval, staaf);
  if (n == 0) return {};
  const double L = Lengte(m, staaf);
  const std::string waar = T(taal, 3004) + std::to_string(staaf);
  // 1. Every place on the bar.
  for (int k = 1; k <= n; ++k) {
    const double x = WillekeurigePlaats(m, geval, staaf, k);
    if (!(x >= 0)) return waar + T(taal, 3005);
    if (WillekeurigVoorbijStaafEinde(x, L))
      return waar + T(taal, 3006) + " (" +
             Bijgesneden(emacht ? FormatFloat(" 0.000E+00;-0.000E+00", L) : StrFixed(L, 10, 3)) +
             LengteEenheidTekst(m.Eenheden) + "). " + T(taal, 3007);
  }
  // 2. The pairs in use come first: the calculation takes them in order up to the last
  //    one in use, so an empty pair between them would be read as (0, 0).
  for (int k = 2; k < n; ++k)
    if (WillekeurigePlaats(m, geval, staaf, k) == 0 && WillekeurigeWaarde(m, geval, staaf, k) == 0)
      return waar + EigenTekst(taal, ": paar " + std::to_string(k) + " is leeg, terwijl paar " + std::to_string(n) +
                                         " gegeven is. De gebruikte paren moeten voorop staan.",
                               ": pair " + std::to_string(k) + " is empty while pair " + std::to_string(n) +
                                   " is given. The pairs in use must come first.",
                               ": Paar " + std::to_string(k) + " ist leer, während Paar " + std::to_string(n) +
                                   " gegeben ist. Die benutzten Paare müssen vorne stehen.");
  // 3. A polyline needs two points.
  if (n == 1) return waar + T(taal, 3008);
  // 4. Places that do not go back; equal places are a jump of the load.
  for (int k = 2; k <= n; ++k)
    if (!(WillekeurigePlaats(m, geval, staaf, k) >= WillekeurigePlaats(m, geval, staaf, k - 1)))
      return waar + T(taal, 3009);
  return {};
}

// For L = 10 the limit is 10.00001. The negated comparison makes a value that is no number count
// as beyond the end.
bool WillekeurigVoorbijStaafEinde(double x, double L) { return !(x <= L * 1.000001); }

std::vector<int> StavenTeKortVoorWillekeurigeBelasting(const Model& m, int geval, int van, const std::vector<int>& naar) {
  std::vector<int> teKort;
  if (van < 1 || van > m.AantalStaven) return teKort;
  const int n = WillekeurigeParenInGebruik(m, geval, van);
  double verste = 0;
  // The largest place is taken over all pairs, since the places need not be in ascending order
  // yet. Without a load it stays 0.
  for (int k = 1; k <= n; ++k) verste = std::max(verste, WillekeurigePlaats(m, geval, van, k));
  for (int s : naar) {
    // Stops where KopieerWillekeurigeBelasting stops, so that both look at the same target bars.
    if (s < 1) break;
    if (s == van || s > m.AantalStaven) continue;
    if (WillekeurigVoorbijStaafEinde(verste, Lengte(m, s))) teKort.push_back(s);
  }
  return teKort;
}

// Bars without an arbitrary load pass before their length is worked out, so the walk over all
// cases and bars stays cheap.
WillekeurigeWeigering ZoekWillekeurigeBelastingFout(const Model& m, int taal, bool emacht) {
  for (int g = 1; g <= m.AantalBasisBelastingen; ++g)
    for (int s = 1; s <= m.AantalStaven; ++s)
      if (std::string f = WillekeurigeBelastingFout(m, g, s, taal, emacht); !f.empty())
        return {g, s, GevalVoorvoegsel(taal, g) + f};
  return {};
}
