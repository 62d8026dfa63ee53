/*
 * Turns the neighbour lists into compressed columns, has AMD order them and hands its permutation
 * back as vertex numbers from 0.
 */
#include "numerics/minimumgraad.h"

#include <amd.h>

#include <new>
#include <numeric>
#include <stdexcept>

std::vector<std::size_t> MinimumGraad(const std::vector<std::vector<std::size_t>>& buren) {
  const std::size_t n = buren.size();
  std::vector<std::size_t> volgorde(n);
  std::iota(volgorde.begin(), volgorde.end(), std::size_t{0});
  std::size_t kanten = 0;
  for (const auto& b : buren) kanten += b.size();
  // Two vertices or fewer cannot fill in whatever their order, so AMD is not called for them.
  if (n < 3 || kanten == 0) return volgorde;
  // The graph by columns, as AMD takes a symmetric pattern (its diagonal left out).
  std::vector<SuiteSparse_long> begin(n + 1, 0), rijen;
  rijen.reserve(kanten);
  for (std::size_t v = 0; v < n; ++v) {
    for (std::size_t w : buren[v]) rijen.push_back(static_cast<SuiteSparse_long>(w));
    // Closes column v: the lists {1}, {0, 2}, {1} give begin 0, 1, 3, 4 and rijen 1, 0, 2, 1.
    begin[v + 1] = static_cast<SuiteSparse_long>(rijen.size());
  }
  std::vector<SuiteSparse_long> P(n);
  double instelling[AMD_CONTROL], verslag[AMD_INFO];
  amd_l_defaults(instelling);
  const SuiteSparse_long status = amd_l_order(static_cast<SuiteSparse_long>(n), begin.data(), rijen.data(), P.data(),
                                              instelling, verslag);
  if (status == AMD_OUT_OF_MEMORY) throw std::bad_alloc();
  // Jumbled means unsorted or repeated row numbers in a column; AMD's order is still valid then.
  if (status != AMD_OK && status != AMD_OK_BUT_JUMBLED) throw std::runtime_error("minimum degree: AMD refused the graph");
  for (std::size_t k = 0; k < n; ++k) volgorde[k] = static_cast<std::size_t>(P[k]);
  return volgorde;
}
