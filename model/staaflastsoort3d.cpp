/*
 * Answers whether bar loads exist, for a kind in one case, a kind in the whole model, or a case
 * over all kinds. The per-case form reads the model's tables and switches; the per-case total asks
 * it for each kind in the list, while the whole-model form shares its helper for distributed
 * loads.
 */
#include "model/staaflastsoort3d.h"

#include <algorithm>

#include "model/model.h"

namespace {

// A distributed load of case `c` (from 0) has a value not 0 in some direction.
bool VerdeeldNietNul(const TVerdeeldeStaafBel3D& v, std::size_t c) {
  // Each direction is bounded by its own table length, so a short or empty one is skipped, not
  // indexed.
  const auto rij = [c](const auto& tabel) { return c < tabel.size() ? &tabel[c] : nullptr; };
  if (const auto* x = rij(v.staafbelX))
    for (const auto& b : *x)
      if (b.QlinksX != 0 || b.QRechtsX != 0) return true;
  if (const auto* y = rij(v.staafbelY))
    for (const auto& b : *y)
      if (b.QlinksY != 0 || b.QRechtsY != 0) return true;
  if (const auto* z = rij(v.staafbelZ))
    for (const auto& b : *z)
      if (b.QlinksZ != 0 || b.QRechtsZ != 0) return true;
  return false;
}

}  // namespace

bool HeeftStaafLasten3D(const Model& m, StaafLastSoort3D soort, std::size_t c) {
  using S = StaafLastSoort3D;
  switch (soort) {
    case S::EigenGewicht: return false;
    case S::Verdeeld: return VerdeeldNietNul(m.VerdeeldeBelastingen3D, c);
    case S::Temperatuur: return m.TemperatuurBelasting3DAanwezig;
    case S::Punt:
      // The bound must come before the indexing; one direction with a count of 1 is enough.
      return c < m.AantalPuntlasten3D.size() &&
             std::any_of(m.AantalPuntlasten3D[c].begin(), m.AantalPuntlasten3D[c].end(), [](int n) { return n >= 1; });
    case S::Willekeurig: return m.WillekeurigeBelasting3DAanwezig;
  }
  return false;
}

bool HeeftStaafLasten3D(const Model& m, StaafLastSoort3D soort) {
  using S = StaafLastSoort3D;
  switch (soort) {
    case S::EigenGewicht:
    case S::Temperatuur:
    // The 0 is arbitrary: none of these three answers depends on the case.
    case S::Willekeurig: return HeeftStaafLasten3D(m, soort, 0);
    case S::Verdeeld:
      for (std::size_t c = 0; c < m.VerdeeldeBelastingen3D.staafbelX.size(); ++c)
        if (VerdeeldNietNul(m.VerdeeldeBelastingen3D, c)) return true;
      return false;
    case S::Punt: return Puntlasten3DAanwezig(m);
  }
  return false;
}

bool HeeftStaafLastenInGeval3D(const Model& m, std::size_t c) {
  // With the temperature or arbitrary switch on, this is true for every `c`, even one beyond the
  // tables.
  return std::any_of(kStaafLastSoorten3D.begin(), kStaafLastSoorten3D.end(),
                     [&](StaafLastSoort3D s) { return HeeftStaafLasten3D(m, s, c); });
}
