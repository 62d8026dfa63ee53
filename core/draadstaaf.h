#pragma once
// Whether one 2D bar is tension-only, without the scan over every bar that
// DraadStavenAanwezig (core/model.h) makes: a loop over the bars asks this per bar.

#include <cstddef>

#include "core/model.h"

/// Bar b (1-based) is tension-only: the same as DraadStavenAanwezig(m) and bar b's own
/// flag. For a bar 1 … AantalStaven a set flag is itself the bar the scan would find.
inline bool DraadStaaf2D(const Model& m, int b) {
  const auto& d = m.StEig.Draad;
  if (b < 1 || static_cast<std::size_t>(b - 1) >= d.size() || !d[static_cast<std::size_t>(b - 1)].DraadVormigeStaaf)
    return false;
  return b <= m.AantalStaven || DraadStavenAanwezig(m);
}
