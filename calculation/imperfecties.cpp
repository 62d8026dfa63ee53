/*
 * Shifts node coordinates in place by their deviations, so a second call on the same model would
 * add them again.
 */
#include "calculation/imperfecties.h"

#include <cstddef>

#include "model/model.h"

void VoegImperfectiesToe(Model& m) {
  if (!m.ImperfectieAangegeven) return;
  for (int n = 1; n <= m.AantalKnopen; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    if (i >= m.Imperfecties.size() || i >= m.KnoopCoordinaten.size()) break;
    const auto& d = m.Imperfecties[i];
    auto& x = m.KnoopCoordinaten[i];
    for (std::size_t c = 0; c < 3 && c < d.size() && c < x.size(); ++c) x[c] += d[c];
  }
}
