#pragma once
// The shape codes of the two bending-moment lines of a 3D bar (`BepaalMomentenlijnVorm3D`),
// which the Eurocode 3 member check needs for its lateral-torsional buckling and
// interaction factors, and the largest moment of each line.
//
// Codes (tolerance: 5 % of the line's largest absolute value):
//   'A' straight over the whole bar;
//   'B' not straight in both halves, both end values beyond the tolerance;
//   'C' not straight in both halves, an end value within the tolerance;
//   'D' straight in each half, both end values beyond the tolerance;
//   'E' straight in each half, an end value within the tolerance.
// A line that is zero everywhere is 'A'.

#include <array>

#include "model/modeltypes.h"

/// The codes and largest moments of the My and Mz lines.
struct MomentenlijnVorm3D {
  char VormMy = 'A', VormMz = 'A';
  double GrootsteMomentY = 0, GrootsteMomentZ = 0;          ///< largest |My|, |Mz| [F·L]
  double GrootsteMomentYNmm = 0, GrootsteMomentZNmm = 0;    ///< the same in N·mm (SI)
};

/// The shape code of one line of n + 1 points (n ≥ 1). The halves meet at point h = n/2
/// rounded to the nearest integer, a half to the even one.
char MomentenlijnVorm(const TKrachtsverdeling& D, int n);

/// Both codes of the lines `My` and `Mz` (n + 1 points each) and their largest absolute
/// values, also in N·mm: × 1e6 for kN and m, × 1e3 for kN and mm and for N and m,
/// unchanged otherwise (N and mm, and the imperial units).
MomentenlijnVorm3D BepaalMomentenlijnVorm3D(int n, const TKrachtsverdeling& My,
                                           const TKrachtsverdeling& Mz,
                                           const std::array<unsigned char, 2>& eenheden);
