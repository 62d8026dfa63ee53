/*
 * Orders a graph for elimination with METIS, either whole or after a given set of vertices. In the
 * second case those vertices are first eliminated symbolically, which adds couplings between their
 * remaining neighbours. The vertices left over are renumbered without gaps, ordered as a graph of
 * their own and translated back behind the first ones.
 */
#include "numerics/nesteddissectie.h"

#include <metis.h>

#include <algorithm>
#include <limits>
#include <new>
#include <numeric>
#include <stdexcept>

std::vector<std::size_t> NestedDissectie(const std::vector<std::vector<std::size_t>>& buren) {
  const std::size_t n = buren.size();
  std::vector<std::size_t> volgorde(n);
  std::iota(volgorde.begin(), volgorde.end(), std::size_t{0});
  std::size_t kanten = 0;
  for (const auto& b : buren) kanten += b.size();
  if (n < 3 || kanten == 0) return volgorde;
  // Tested before the casts below, which could otherwise change a vertex number or an offset that
  // idx_t cannot hold.
  if (n > static_cast<std::size_t>(std::numeric_limits<idx_t>::max()) ||
      kanten > static_cast<std::size_t>(std::numeric_limits<idx_t>::max()))
    throw std::runtime_error("nested dissection: graph too large for METIS");
  // 1. The graph in METIS's compressed form.
  std::vector<idx_t> xadj(n + 1), adjncy;
  adjncy.reserve(kanten);
  for (std::size_t v = 0; v < n; ++v) {
    for (std::size_t w : buren[v]) adjncy.push_back(static_cast<idx_t>(w));
    xadj[v + 1] = static_cast<idx_t>(adjncy.size());
  }
  // 2. The order (METIS's perm: position k holds the vertex eliminated k-th).
  idx_t nv = static_cast<idx_t>(n);
  idx_t opties[METIS_NOPTIONS];
  METIS_SetDefaultOptions(opties);
  opties[METIS_OPTION_NUMBERING] = 0;
  // METIS fills both the order and its inverse; only perm is read afterwards.
  std::vector<idx_t> perm(n), iperm(n);
  const int status = METIS_NodeND(&nv, xadj.data(), adjncy.data(), nullptr, opties,
                                  perm.data(), iperm.data());
  if (status == METIS_ERROR_MEMORY) throw std::bad_alloc();
  if (status != METIS_OK) throw std::runtime_error("nested dissection: METIS refused the graph");
  for (std::size_t k = 0; k < n; ++k) volgorde[k] = static_cast<std::size_t>(perm[k]);
  return volgorde;
}

std::vector<std::size_t> NestedDissectieNa(const std::vector<std::vector<std::size_t>>& buren,
                                           const std::vector<std::size_t>& eerst) {
  const std::size_t n = buren.size();
  constexpr std::size_t kGeen = static_cast<std::size_t>(-1);
  // 1. The vertices eliminated first, in their order; the eliminations couple each one's
  //    neighbours that are still there (a chain's: the next vertex and the chain's end).
  std::vector<std::size_t> volgorde;
  volgorde.reserve(n);
  std::vector<char> weg(n, 0);
  std::vector<std::vector<std::size_t>> extra(n);  // couplings the eliminations add
  std::vector<std::size_t> over;
  for (std::size_t v : eerst) {
    // The range test comes first, since weg[v] may only be read for v < n. A vertex listed twice
    // keeps its first place.
    if (v >= n || weg[v]) continue;
    weg[v] = 1;
    volgorde.push_back(v);
    over.clear();
    for (std::size_t w : buren[v])
      if (!weg[w]) over.push_back(w);
    for (std::size_t w : extra[v])
      if (!weg[w]) over.push_back(w);
    // A neighbour can stand in both buren and extra, or several times in extra; without this it
    // would be coupled to itself below.
    std::sort(over.begin(), over.end());
    over.erase(std::unique(over.begin(), over.end()), over.end());
    // In the chain 0-1-2-3 with eerst {1, 2}, eliminating 1 couples 0 and 2, then eliminating 2
    // couples 0 and 3. The work grows with the square of the neighbours left.
    for (std::size_t a = 0; a < over.size(); ++a)
      for (std::size_t b = a + 1; b < over.size(); ++b) {
        extra[over[a]].push_back(over[b]);
        extra[over[b]].push_back(over[a]);
      }
    // Gives the memory back, which clear() need not do; v is gone, so its list is not read again.
    std::vector<std::size_t>().swap(extra[v]);
  }
  if (volgorde.empty()) return NestedDissectie(buren);
  // 2. The graph of the others, numbered in their own order, by nested dissection.
  std::vector<std::size_t> nummer(n, kGeen), rest;
  for (std::size_t v = 0; v < n; ++v)
    if (!weg[v]) {
      nummer[v] = rest.size();
      rest.push_back(v);
    }
  std::vector<std::vector<std::size_t>> graaf(rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    std::vector<std::size_t>& g = graaf[i];
    for (std::size_t w : buren[rest[i]])
      if (!weg[w]) g.push_back(nummer[w]);
    // An added coupling may point to a vertex eliminated after it was made, so weg is tested here
    // too.
    for (std::size_t w : extra[rest[i]])
      if (!weg[w]) g.push_back(nummer[w]);
    std::sort(g.begin(), g.end());
    g.erase(std::unique(g.begin(), g.end()), g.end());
  }
  // The dissection returns positions in rest: for the chain above rest is {0, 3}, and the whole
  // order 1, 2, 0, 3.
  for (std::size_t i : NestedDissectie(graaf)) volgorde.push_back(rest[i]);
  return volgorde;
}
