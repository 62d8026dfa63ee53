#pragma once
// What the 2D and 3D bar-load records share: one list of loads per base case, and a
// combination as the loads of its members, each times the member's factor.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

/// `aantal` lists (base cases from 0; none below 0), those of case `geval` (−1: every case)
/// filled by `realiseer(case, list)`.
template <class Last, class Realiseer>
std::vector<std::vector<Last>> RealiseerStaafLastGevallen(int aantal, int geval, Realiseer&& realiseer) {
  std::vector<std::vector<Last>> gevallen(static_cast<std::size_t>(std::max(0, aantal)));
  for (int c = 0; c < static_cast<int>(gevallen.size()); ++c)
    if (geval < 0 || geval == c) realiseer(c, gevallen[static_cast<std::size_t>(c)]);
  return gevallen;
}

/// The loads of the members (`leden`: base case from 0, factor) in that order, the factor `f`
/// of each times its member's factor; a member without a list is passed over.
template <class Last>
std::vector<Last> CombineerStaafLastGevallen(const std::vector<std::vector<Last>>& gevallen,
                                             const std::vector<std::pair<int, double>>& leden) {
  std::vector<Last> uit;
  for (const auto& [geval, factor] : leden) {
    if (geval < 0 || static_cast<std::size_t>(geval) >= gevallen.size()) continue;
    for (Last l : gevallen[static_cast<std::size_t>(geval)]) {
      l.f *= factor;
      uit.push_back(std::move(l));
    }
  }
  return uit;
}
