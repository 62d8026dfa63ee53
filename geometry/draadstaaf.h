#pragma once
// Whether one 2D bar is tension-only, without the scan over every bar that
// DraadStavenAanwezig (model/model.h) makes: a loop over the bars asks this per bar.

#include <cstddef>

#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"

/// Bar b (1-based) is tension-only: the same as DraadStavenAanwezig(m) and bar b's own
/// flag. For a bar 1 … AantalStaven a set flag is itself the bar the scan would find.
inline bool DraadStaaf2D(const Model& m, int b) {
  const auto& d = m.StEig.Draad;
  if (b < 1 || static_cast<std::size_t>(b - 1) >= d.size() || !d[static_cast<std::size_t>(b - 1)].DraadVormigeStaaf)
    return false;
  return b <= m.AantalStaven || DraadStavenAanwezig(m);
}

/// Bar b (1-based) is tension-only and took no part in result slot `slot` of a 2D
/// calculation: slot < AantalBasisBelastingen a base case in which it went slack; a
/// combination (slot AantalBasisBelastingen + c − 1) when it went slack in every base case
/// the combination holds, as it then carries nothing in any of them.
inline bool DraadStaafNietActief2D(const Model& m, int b, int slot) {
  if (!DraadStaaf2D(m, b)) return false;
  const auto& weg = m.StEig.Draad[static_cast<std::size_t>(b - 1)].StaafNietAanwezig;
  if (slot < m.AantalBasisBelastingen) return Elem(weg, static_cast<std::size_t>(slot));
  const std::vector<CombinatieLid> leden = CombinatieLedenVan(m, slot - m.AantalBasisBelastingen + 1);
  if (leden.empty()) return false;
  for (const CombinatieLid& l : leden)
    if (!(l.geval >= 1 && Elem(weg, static_cast<std::size_t>(l.geval - 1)))) return false;
  return true;
}
