#include "numerics/nesteddissectie.h"

#include <metis.h>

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
  std::vector<idx_t> perm(n), iperm(n);
  const int status = METIS_NodeND(&nv, xadj.data(), adjncy.data(), nullptr, opties,
                                  perm.data(), iperm.data());
  if (status == METIS_ERROR_MEMORY) throw std::bad_alloc();
  if (status != METIS_OK) throw std::runtime_error("nested dissection: METIS refused the graph");
  for (std::size_t k = 0; k < n; ++k) volgorde[k] = static_cast<std::size_t>(perm[k]);
  return volgorde;
}
