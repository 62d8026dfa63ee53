/*
 * Thins the division points of a bar to an evenly spaced selection.
 */
#include "bardiagrams/afdrukpunten.h"

#include <algorithm>
#include <cmath>

int AantalPuntenAfdruk(int gevraagd, int aantalPuntenUitvoer) {
  // The floor of 3 is applied last, so 2 divisions still give 3.
  return std::max(3, std::min(gevraagd, aantalPuntenUitvoer));
}

std::vector<int> AfdrukPunten(int n, int aantalAfdruk) {
  // Ties to even: the default rounding mode of nearbyint.
  const int k = std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(n) / std::max(1, aantalAfdruk))));
  std::vector<int> p;
  int teller = 0;
  for (int i = 0; i <= n; ++i) {
    // Counting restarts at each printed point, so the last gap may be shorter: n = 10, k = 3 gives
    // 0, 3, 6, 9, 10.
    if (i == 0 || i == n || teller == k) {
      p.push_back(i);
      teller = 0;
    }
    ++teller;
  }
  return p;
}
