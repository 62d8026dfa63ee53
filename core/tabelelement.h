#pragma once
// Reading a model table safely: a table shorter than its count reads as if the missing
// elements were zero, false or empty, which is what a freshly sized table holds. Writers,
// reports and solvers read through it so that a short table never reads outside itself.

#include <cstddef>
#include <vector>

/// Element i of a table, or a value-initialised element when the table has none there.
template <class C>
const typename C::value_type& Elem(const C& c, std::size_t i) {
  static const typename C::value_type leeg{};
  return i < c.size() ? c[i] : leeg;
}
inline bool Elem(const std::vector<bool>& v, std::size_t i) { return i < v.size() && v[i]; }
