/*
 * Takes the factor from the bar's stored value, and from its kind flags only when that value is
 * not positive.
 */
#include "core/houtfactor.h"

#include "core/model.h"

double GammaMHout(const Model& m, int staaf) {
  const auto& w = m.StEig.HoutMateriaalfactorWaarde;
  // For bar 0 the index wraps to a huge value, fails the size test and yields 1.0.
  const std::size_t i = static_cast<std::size_t>(staaf - 1);
  double g = i < w.size() && w[i] != 0 ? w[i] : 1.0;
  if (!(g > 0)) {
    g = 1.3;
    const auto& f = m.StEig.HoutMateriaalfactor;
    if (i < f.size()) {
      for (std::size_t k = 0; k < f[i].size(); ++k)
        if (f[i][k]) {
          g = k == 1 ? 1.25 : k == 2 ? 1.2 : 1.3;
          break;
        }
    }
  }
  return g;
}
