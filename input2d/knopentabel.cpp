/*
 * Works on the per-node tables of a Model: it fills them up to the node count, compares
 * coordinates and mirrors Y. Coordinates of node k sit in row k - 1, while the roll tables get one
 * row more than there are nodes. The comparison and the mirroring clamp to the rows present, so
 * they also run on a model that has not been prepared.
 */
#include "input2d/knopentabel.h"

#include <algorithm>

#include "geometry/opleggingen2d.h"
#include "model/model.h"
#include "model/nummering.h"
#include "numbers/tabelcellen.h"

void OpenKnopenTabel(Model& m) {
  // 1. A new model starts with two nodes at the origin.
  if (m.AantalKnopen < 1) {
    // A negative count also lands here; leftover rows go before the two insertions.
    m.AantalKnopen = 0;
    m.KnoopCoordinaten.clear();
    TussenVoegenKnoop(m, 1);
    TussenVoegenKnoop(m, 2);
  }
  // 2. Rows for every node in the tables the table and its insert and delete move.
  const std::size_t n = static_cast<std::size_t>(m.AantalKnopen);
  if (m.KnoopCoordinaten.size() < n) m.KnoopCoordinaten.resize(n, std::vector<double>(2, 0.0));
  for (auto& c : m.KnoopCoordinaten)
    if (c.size() < 2) c.resize(2, 0.0);
  if (m.ProgrammaModus == "Kalvo2D") TellenOpleggingen(m);
  if (m.RolOplegging.size() < n + 1) m.RolOplegging.resize(n + 1, false);
  if (m.RolHoek.size() < n + 1) m.RolHoek.resize(n + 1, VrijeWaarde);
}

std::vector<std::pair<int, int>> GelijkeKnopen(const Model& m) {
  std::vector<std::pair<int, int>> paren;
  const int n = std::min<int>(m.AantalKnopen, static_cast<int>(m.KnoopCoordinaten.size()));
  for (int k = 1; k <= n; ++k)
    for (int l = k + 1; l <= n; ++l) {
      const auto& a = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
      const auto& b = m.KnoopCoordinaten[static_cast<std::size_t>(l - 1)];
      // Exact comparison, without tolerance. Three coinciding nodes 1, 2, 3 give (1,2), (1,3) and
      // (2,3).
      if (a.size() >= 2 && b.size() >= 2 && a[0] == b[0] && a[1] == b[1]) paren.push_back({k, l});
    }
  return paren;
}

void KeerYOm(Model& m) {
  // A negative count must become 0 before the cast, or it would turn into a huge unsigned number.
  const std::size_t n = std::min<std::size_t>(m.KnoopCoordinaten.size(), static_cast<std::size_t>(std::max(m.AantalKnopen, 0)));
  for (std::size_t k = 0; k < n; ++k)
    if (m.KnoopCoordinaten[k].size() >= 2) m.KnoopCoordinaten[k][1] = -m.KnoopCoordinaten[k][1];
}
