/*
 * Answers whether 2D bar loads are present, per kind and base case, per kind over the whole table,
 * or per base case over the listed kinds, reading only counts and presence flags.
 */
#include "model/staaflastsoort2d.h"

#include <algorithm>

namespace {

// The counts of a list kind, or the presence flags of the arbitrary loads; null for the
// self weight.
const TBereik* AantallenVanSoort(const ModelBelastingen& m, StaafLastSoort2D soort) {
  using S = StaafLastSoort2D;
  switch (soort) {
    case S::EigenGewicht:
    case S::Willekeurig: return nullptr;
    case S::Verdeeld: return &m.AantalVerdeeldeBelastingen;
    case S::Blok: return &m.AantalBlokBelastingen;
    case S::Driehoek: return &m.AantalDriehoekBelastingen;
    case S::Punt: return &m.AantalPuntBelastingen;
    case S::Moment: return &m.AantalMomentBelastingen;
    case S::Temperatuur: return &m.AantalTemperatuurBelastingen;
  }
  // Reached only by a value outside the enumerators above; callers then report no loads.
  return nullptr;
}

}  // namespace

bool HeeftStaafLasten2D(const ModelBelastingen& m, StaafLastSoort2D soort, std::size_t c) {
  // The arbitrary loads have flags instead of counts, so they must be handled before the null from
  // AantallenVanSoort would read as none.
  if (soort == StaafLastSoort2D::Willekeurig)
    return c < m.WillekeurigeBelastingAanwezig.size() && m.WillekeurigeBelastingAanwezig[c];
  const TBereik* n = AantallenVanSoort(m, soort);
  // Index c is 0-based and may lie past the table: with counts {0, 2}, c = 1 gives true, c = 2
  // false.
  return n && c < n->size() && (*n)[c] > 0;
}

bool HeeftStaafLasten2D(const ModelBelastingen& m, StaafLastSoort2D soort) {
  if (soort == StaafLastSoort2D::Willekeurig)
    return std::find(m.WillekeurigeBelastingAanwezig.begin(), m.WillekeurigeBelastingAanwezig.end(), true) !=
           m.WillekeurigeBelastingAanwezig.end();
  const TBereik* n = AantallenVanSoort(m, soort);
  return n && std::any_of(n->begin(), n->end(), [](int k) { return k > 0; });
}

bool HeeftStaafLastenInGeval2D(const ModelBelastingen& m, std::size_t c) {
  return std::any_of(kStaafLastSoorten2D.begin(), kStaafLastSoorten2D.end(),
                     [&](StaafLastSoort2D s) { return HeeftStaafLasten2D(m, s, c); });
}
