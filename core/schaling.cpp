/*
 * Scaling arithmetic on plain numbers; the one shared state is the design height, which callers
 * read and overwrite through a reference.
 */
#include "core/schaling.h"

#include <algorithm>
#include <cmath>

double VensterSchaalFactor(bool automatischeSchermVerhouding, int schermHoogte,
                           int schermHoogteVerhouding, int ontwerpSchermHoogteForms) {
  if (ontwerpSchermHoogteForms <= 0) return 1.0;
  const int hoogte = automatischeSchermVerhouding ? schermHoogte : schermHoogteVerhouding;
  if (hoogte <= 0) return 1.0;
  // The cast keeps the fraction: 1440 over 1080 gives 1.333, where integer division would give 1.
  return std::clamp(static_cast<double>(hoogte) / ontwerpSchermHoogteForms, 0.25, 4.0);
}

int& OntwerpSchermHoogteForms() {
  static int hoogte = 1080;
  return hoogte;
}

// nearbyint follows the current rounding mode, half to even by default.
int RondHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

int NieuweKolomBreedte(int breedte, int vensterBreedte, int oudeBreedte) {
  if (oudeBreedte <= 0 || vensterBreedte == oudeBreedte) return breedte;
  return RondHalfEven(breedte * (static_cast<double>(vensterBreedte) / oudeBreedte));
}

int SchermHoogteVoorPercentage(int schermHoogte, int percentage) {
  // lround takes halves away from zero, unlike RondHalfEven: 50% of 1081 is 540.5 and gives 541,
  // not 540.
  return static_cast<int>(std::lround(schermHoogte * (percentage / 100.0)));
}

void CorrigeerVensterPositie(int& links, int& boven, int schermBreedte, int schermHoogte) {
  if (boven > schermHoogte) boven = RondHalfEven(0.5 * schermHoogte);
  if (links > schermBreedte) links = RondHalfEven(0.5 * schermBreedte);
}
