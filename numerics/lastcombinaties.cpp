/*
 * Turns the model's parallel combination tables into one member list per combination, shifting
 * case numbers from 1-based to 0-based.
 */
#include "numerics/lastcombinaties.h"

#include <algorithm>

#include "core/model.h"
#include "core/tabelelement.h"

std::vector<CombinatieLeden> LastCombinaties(const Model& m) {
  // Without the clamp a negative count would wrap to a huge size.
  std::vector<CombinatieLeden> lijst(static_cast<std::size_t>(std::max(m.AantalCombinaties, 0)));
  for (std::size_t cb = 0; cb < lijst.size(); ++cb) {
    const auto& gevallen = Elem(m.CombinatieBasisBelastingen, cb);
    const int leden = std::min<int>(Elem(m.AantalBasisBelastingenInCombinatie, cb),
                                    static_cast<int>(gevallen.size()));
    const auto& factoren = Elem(m.CombinatieFactoren, cb);
    for (int j = 0; j < leden; ++j) {
      const int k = gevallen[static_cast<std::size_t>(j)];
      // With 3 base cases, numbers {2, 9} leave one member, index 1; its factor is still looked up
      // by j.
      if (k >= 1 && k <= m.AantalBasisBelastingen)
        lijst[cb].push_back({k - 1, Elem(factoren, static_cast<std::size_t>(j))});
    }
  }
  return lijst;
}
