#pragma once
// The line structure shared by the writers of the 2D numeric report, its envelopes and
// the unity quick scan (internal to results2d/): a run line starts its own paragraph, a
// run within a line continues it, a paragraph line continues the current format, and
// every line ends with CR LF. In plain text prefixes and paragraph marks are empty.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/modeltypes.h"
#include "numbers/format.h"
#include "reportlines/rapportopmaak.h"
#include "reportlines/rapportregels.h"
#include "texts/localizer.h"

namespace nr2d {

using rapport::B;
using rapport::CN;
using rapport::DocumentBegin;
using rapport::E2;
using rapport::E3;
using rapport::E5;
using rapport::Eenheid;
using rapport::F;
using rapport::MSS;
using rapport::Opmaak;
using rapport::TNR;

using Regels = rapport::Lijnen;

/// Sets the values of N, V and M that are rounding noise to exactly 0, so that a zero
/// force never prints as "-0.000" or "8.259E-13": a force of at most 1e-9 of the bar's
/// largest force, a moment of at most 1e-9 of its largest moment or of that force times
/// the length `L`.
inline void RuisWeg(std::vector<double>& N, std::vector<double>& V, std::vector<double>& M, double L) {
  auto grootste = [](const std::vector<double>& l) {
    double g = 0;
    for (double v : l) g = std::max(g, std::abs(v));
    return g;
  };
  const double kracht = std::max(grootste(N), grootste(V));
  const double moment = std::max(grootste(M), kracht * std::abs(L));
  auto schoon = [](std::vector<double>& l, double schaal) {
    for (double& v : l)
      if (std::abs(v) <= 1e-9 * schaal) v = 0.0;
  };
  schoon(N, kracht);
  schoon(V, kracht);
  schoon(M, moment);
}

/// −x without a negative zero: the moments are printed with their sign reversed.
inline double Min(double x) { return 0.0 - x; }

}  // namespace nr2d
