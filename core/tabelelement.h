#pragma once
// Reading a list that may be shorter than the index: a missing element reads as zero, false
// or empty, which is what a freshly sized table holds. The model's tables are at their
// counts (model/tabellenopmaat.h) and are indexed directly; this is for what is not kept at
// a count: results and a calculation's own state, the inner lists of a record, a table
// unused in the model's mode, a table while it is being changed, and the readers not yet
// moved to direct reads (docs/ARCHITECTURE.md, "Reading tables").

#include <cstddef>
#include <vector>

/// Element i of a table, or a value-initialised element when the table has none there.
template <class C>
const typename C::value_type& Elem(const C& c, std::size_t i) {
  static const typename C::value_type leeg{};
  return i < c.size() ? c[i] : leeg;
}
inline bool Elem(const std::vector<bool>& v, std::size_t i) { return i < v.size() && v[i]; }
