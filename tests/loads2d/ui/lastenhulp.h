#pragma once
// Shared setting of the load window tests: the table tests' setting (tests/input2d/ui) and
// a small frame with loads and combinations.

#include "input2d/ui/tabelhulp.h"
#include "support/modelbouwer2d.h"

namespace kvtest {

class LastVensterTest : public TabelVensterTest {};

/// Ten bars on eleven nodes, `gevallen` base cases named "G1", "G2", ...
inline ModelBouwer2D TienStaven(int gevallen) {
  ModelBouwer2D b(gevallen);
  for (int k = 0; k <= 10; ++k) b.Knoop(k, 0);
  for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 2e8, 1e-2, 1e-4);
  b.m.BasisBelastingTeksten.assign(1, "");
  for (int g = 1; g <= gevallen; ++g) b.m.BasisBelastingTeksten.push_back("G" + std::to_string(g));
  b.m.Eenheden = {1, 1};
  return b;
}

}  // namespace kvtest
