#pragma once
// The shape code of a sampled diagram of a 2D bar (`BepaalMomentenlijnVorm2D`), which the
// reports print and the Eurocode 3 member check uses for its moment factors, with the
// largest absolute value of the line.
//
// Codes (tolerance t: 5 % of the line's largest absolute value):
//   'A' within t of the straight line from the first to the last value;
//   'D' straight in each half (the halves meet at point n/2 rounded to the nearest
//       integer, a half to the even one), both end values beyond t;
//   'E' straight in each half, an end value within t;
//   'B' not straight in both halves, both end values beyond t;
//   'C' not straight in both halves, an end value within t.
// A line that is zero everywhere is 'A'.

#include <array>

#include "model/modeltypes.h"

struct MomentenlijnVorm2D {
  char Vorm = 'A';
  double MaximumWaardeVerloop = 0;     ///< largest |value| [the line's unit, e.g. F·L]
  /// The same in N·mm (lb·in) for a moment line: × 1e6 for kN-m, × 1e3 for kN-mm and N-m,
  /// × 12 for lb-ft, unchanged for N-mm and lb-in (`MaximumWaardeVerloopNmm`).
  double MaximumWaardeVerloopNmm = 0;
};

/// The code and largest value of points 0..n of `lijn` (n ≥ 1; the line holds at least
/// n + 1 points). Throws std::invalid_argument otherwise.
MomentenlijnVorm2D BepaalMomentenlijnVorm2D(int n, const TKrachtsverdeling& lijn,
                                            const std::array<unsigned char, 2>& eenheden);
