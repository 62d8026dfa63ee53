/*
 * Marks the bars that lie in chains, from the stored table or a fresh search, and uses such marks
 * to walk the chain of one bar.
 */
#include "bardiagrams/ketenstaven.h"

#include <algorithm>
#include <array>

#include "core/tabelelement.h"
#include "model/model.h"
#include "model/modeltabellen.h"

std::vector<int> MarkeerKetenStaven(const Model& m, const std::function<bool(int staaf)>& doetMee,
                                    const std::function<StaafInLijn(int staaf, const std::vector<bool>& vrij)>& zoek) {
  const auto aantal = static_cast<std::size_t>(std::max(m.AantalStaven, 0));
  // A table at its count holds 0 for a bar never marked: only a mark for every bar counts.
  const auto& opgeslagen = m.StEig.MomentShiftedCombStaaf;
  // A single 0 discards the whole table; a model without bars gets its empty table back.
  if (opgeslagen.size() == aantal && std::none_of(opgeslagen.begin(), opgeslagen.end(), [](int v) { return v == 0; }))
    return opgeslagen;
  return MarkeerStavenInLijn(m.AantalStaven, doetMee, zoek);
}

StaafKeten KetenVanStaaf(const Model& m, int staaf, const std::vector<int>& ketenStaven) {
  std::vector<std::array<int, 2>> knopen;
  // Filled from bar 1 upwards, so bar b stands at index b − 1.
  for (int b = 1; b <= m.AantalStaven; ++b) knopen.push_back(StaafKnopenVan(m, b));
  return ZoekStaafKeten(staaf, knopen, [&](int b) { return Elem(ketenStaven, static_cast<std::size_t>(b - 1)) > 0; });
}
