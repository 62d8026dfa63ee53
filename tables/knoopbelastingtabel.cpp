/*
 * Reads, sets and copies node loads in the flat row that KnoopBelastingen holds for each base
 * case. Reading outside the table gives 0, whereas the writing functions throw. They never size a
 * row, so the rows must have their full length before a generation or copy is called.
 */
#include "tables/knoopbelastingtabel.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "model/model.h"

namespace {

// Loads lie node after node: direction 2 of node 3 is entry 3·2 + 2 = 8 in a plane frame, and 6·2
// + 2 = 14 in space. The caller makes sure that the node is at least 1.
std::size_t PlaatsKnoopBelasting(Dimensie d, int knoop, int richting) {
  return static_cast<std::size_t>(KnoopBelastingRichtingen(d) * (knoop - 1) + richting);
}

}  // namespace

int KnoopBelastingRichtingen(Dimensie d) { return d == Dimensie::TweeD ? 3 : 6; }

double KnoopBelastingWaarde(const Model& m, Dimensie d, int geval, int knoop, int richting) {
  if (geval < 1 || knoop < 1 || richting < 0 || richting >= KnoopBelastingRichtingen(d)) return 0.0;
  const std::size_t g = static_cast<std::size_t>(geval - 1), i = PlaatsKnoopBelasting(d, knoop, richting);
  if (g >= m.KnoopBelastingen.size() || i >= m.KnoopBelastingen[g].size()) return 0.0;
  return m.KnoopBelastingen[g][i];
}

void ControleerKnoopBelastingGeneratie(const Model& m, Dimensie d, int geval, int richting,
                                       const std::vector<int>& knopen) {
  if (geval < 1 || geval > m.AantalBasisBelastingen) throw std::out_of_range("base load case " + std::to_string(geval));
  if (richting < 0 || richting >= KnoopBelastingRichtingen(d)) throw std::out_of_range("direction " + std::to_string(richting));
  for (int k : knopen)
    if (k < 1 || k > m.AantalKnopen) throw std::out_of_range("node " + std::to_string(k));
}

int ZetKnoopBelastingen(Model& m, Dimensie d, int geval, int richting, double waarde, const std::vector<int>& knopen) {
  ControleerKnoopBelastingGeneratie(m, d, geval, richting, knopen);
  auto& rij = m.KnoopBelastingen.at(static_cast<std::size_t>(geval - 1));
  for (int k : knopen) rij.at(PlaatsKnoopBelasting(d, k, richting)) = waarde;
  // Duplicates are dropped in a sorted copy, for the count only: nodes 4, 2, 4 give 2.
  std::vector<int> verschillend(knopen);
  std::sort(verschillend.begin(), verschillend.end());
  return static_cast<int>(std::unique(verschillend.begin(), verschillend.end()) - verschillend.begin());
}

int KopieerKnoopBelastingen(Model& m, Dimensie d, int geval, int van, const std::vector<int>& naar) {
  if (geval < 1 || geval > m.AantalBasisBelastingen) throw std::out_of_range("base load case " + std::to_string(geval));
  if (van < 1 || van > m.AantalKnopen) throw std::out_of_range("node " + std::to_string(van));
  std::vector<int> doelen;
  for (int k : naar) {
    // A number below 1 closes the list, so 3, 5, 0, 7 copies to nodes 3 and 5 and never looks at
    // 7.
    if (k < 1) break;
    if (k > m.AantalKnopen) throw std::out_of_range("node " + std::to_string(k));
    doelen.push_back(k);
  }
  auto& rij = m.KnoopBelastingen.at(static_cast<std::size_t>(geval - 1));
  const int n = KnoopBelastingRichtingen(d);
  // Every index checked before the first write: a short row changes nothing.
  for (int k : doelen) (void)rij.at(PlaatsKnoopBelasting(d, k, n - 1));
  (void)rij.at(PlaatsKnoopBelasting(d, van, n - 1));
  int anders = 0;
  for (int k : doelen) {
    for (int r = 0; r < n; ++r) rij[PlaatsKnoopBelasting(d, k, r)] = rij[PlaatsKnoopBelasting(d, van, r)];
    // The source does not count, but a repeated target does: from node 2 to 2, 3, 3 returns 2.
    if (k != van) ++anders;
  }
  return anders;
}
