/*
 * Turns the design list into values by one criterion and picks from them the next stronger or
 * weaker section for one bar. The same list then tells whether the pick is an extreme of the
 * active sections. Bar memory lives in the caller's StaafKeuzeStaat, so that state has to be kept
 * between calls for the strengthening mark and the weakening count to work.
 */
#include "calculation/ontwerpkeuze.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"

OntwerpLijst MaakOntwerpLijst(const TOntwerpOptie& o, const std::function<double(int e)>& waarde) {
  OntwerpLijst l;
  l.Aantal = std::max(o.Aantal, 0);
  l.Waarde.assign(static_cast<std::size_t>(l.Aantal) + 1, 0.0);
  l.Actief.assign(static_cast<std::size_t>(l.Aantal) + 1, false);
  for (int e = 1; e <= l.Aantal; ++e) {
    const auto i = static_cast<std::size_t>(e);
    l.Waarde[i] = waarde(e);
    l.Actief[i] = o.Actief[i];
    if (!l.Actief[i]) continue;
    l.Grootste = std::max(l.Grootste, l.Waarde[i]);
    l.Kleinste = std::min(l.Kleinste, l.Waarde[i]);
  }
  return l;
}

int VerzwakkingsGrens(int aantal, int maxIteraties) {
  if (aantal > maxIteraties) return aantal;
  // lrint rounds by the current rounding mode, by default halves to even: 3 sections give 4.5 and
  // so 4, 5 sections give 7.5 and so 8.
  return std::min(maxIteraties, static_cast<int>(std::lrint(1.5 * aantal)));
}

SectieKeuze KiesSectie(double U, const OntwerpLijst& lijst, double huidig, const KeuzeRegels& regels,
                       StaafKeuzeStaat& staat) {
  SectieKeuze k;
  if (U > 1.0) {
    double beste = 1e300;
    for (int e = 1; e <= lijst.Aantal; ++e) {
      const auto i = static_cast<std::size_t>(e);
      // Strictly above huidig, so repeated strengthening of a bar climbs the list and must end;
      // the strict test against beste keeps the first of equal values.
      if (lijst.Actief[i] && lijst.Waarde[i] > huidig && lijst.Waarde[i] < beste) {
        beste = lijst.Waarde[i];
        k.Sectie = e;
      }
    }
    k.Sterker = true;
    // Set even when no stronger section exists. The mark bars later weakening, which keeps a bar
    // from swinging between two sections.
    staat.Versterkt = true;
    if (k.Sectie == 0) k.Sterker = false;
    return k;
  }
  if (regels.OokKleiner && U < 0.98 && !staat.Versterkt &&
      (!regels.Herberekening || staat.Verzwakkingen < regels.VerzwakkingsGrens)) {
    double beste = 0;
    for (int e = 1; e <= lijst.Aantal; ++e) {
      const auto i = static_cast<std::size_t>(e);
      if (lijst.Actief[i] && lijst.Waarde[i] < huidig && lijst.Waarde[i] > beste) {
        beste = lijst.Waarde[i];
        k.Sectie = e;
      }
    }
    if (k.Sectie != 0 && regels.Herberekening) ++staat.Verzwakkingen;
  }
  return k;
}

void ZetLijstVlaggen(const SectieKeuze& k, const OntwerpLijst& lijst, int staaf, std::vector<bool>& kleinste,
                     std::vector<bool>& grootste) {
  if (k.Sectie == 0) return;
  const auto b = static_cast<std::size_t>(staaf);
  if (kleinste.size() <= b) kleinste.resize(b + 1, false);
  if (grootste.size() <= b) grootste.resize(b + 1, false);
  const double w = lijst.Waarde[static_cast<std::size_t>(k.Sectie)];
  if (k.Sterker) {
    // Exact comparison holds because Grootste is a copy of one of these stored values.
    grootste[b] = w == lijst.Grootste;
    if (grootste[b]) kleinste[b] = false;
  } else {
    kleinste[b] = w == lijst.Kleinste;
    if (kleinste[b]) grootste[b] = false;
  }
}
