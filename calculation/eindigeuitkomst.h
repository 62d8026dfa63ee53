#pragma once
// The guard after every calculation road: before a report is written or a result window
// gets the numbers, every number of the run must be finite. A value that overflowed or
// became undefined (INF, NaN) somewhere in a solver would otherwise reach the report, the
// result tables and the messages; the guard ends the run instead and names the case in
// which it happened.

#include <optional>
#include <string>

#include "calculation/rekenweg.h"

/// The first case of a run whose numbers are not all finite.
struct NietEindigGeval {
  enum class Soort { BasisGeval, Combinatie, Mode, Aardbeving };
  Soort soort = Soort::BasisGeval;
  int nummer = 0;  ///< the base case, combination or mode as the user numbers it (from 1)
};

/// Looks through the numbers of `r`: the displacements, end forces and support reactions
/// of the static results (2D and 3D, base cases before combinations), the eigenvalues and
/// mode shapes, and the earthquake results. Empty when every number is finite.
std::optional<NietEindigGeval> ZoekNietEindig(const RekenResultaten& r);

/// The message that ends the run: the case, and what to look at (texts 9260 to 9265).
std::string NietEindigMelding(const NietEindigGeval& g, int taalOffset);

/// The notice at the end of a run whose solution of some base cases is flagged as
/// possibly inaccurate (the report warns at each of them, at every combination and
/// envelope that takes them in): text 9551 and the cases. Empty when none is flagged.
std::string OnnauwkeurigheidsMelding(const RekenResultaten& r, int taalOffset);
