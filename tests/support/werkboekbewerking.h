#pragma once
// A workbook edited as a user saves it from a spreadsheet program: every sheet read back,
// the cells of one sheet changed, the whole workbook written again (names and order kept).

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "workbooks/werkboek.h"

namespace kvtest {

/// The cells of a sheet by (row, column), both from 1.
using WerkboekCellen = std::map<std::pair<int, int>, WerkboekWaarde>;

/// Rewrites the workbook `pad` with the cells of sheet `blad` changed by `wijzig`; the
/// other sheets as they were. A cell set to an empty value is left out.
inline void BewerkWerkboek(const std::string& pad, const std::string& blad,
                           const std::function<void(WerkboekCellen&)>& wijzig) {
  std::vector<Werkblad> uit;
  bool gevonden = false;
  for (GelezenBlad& g : LeesWerkboek(pad, 20000)) {
    if (g.Naam == blad) {
      wijzig(g.Cellen);
      gevonden = true;
    }
    int rijen = 0, kolommen = 0;
    for (const auto& [plaats, w] : g.Cellen) {
      if (w.soort == WerkboekWaarde::Soort::Leeg) continue;
      rijen = std::max(rijen, plaats.first);
      kolommen = std::max(kolommen, plaats.second);
    }
    Werkblad b;
    b.Naam = g.Naam;
    b.BevriesRij = 1;
    for (int r = 1; r <= rijen; ++r) {
      b.Rijen.emplace_back();
      for (int k = 1; k <= kolommen; ++k) b.Rijen.back().push_back(g.Cel(r, k));
    }
    uit.push_back(std::move(b));
  }
  if (!gevonden) throw std::runtime_error("no sheet " + blad);
  SchrijfWerkboek(pad, uit);
}

}  // namespace kvtest
