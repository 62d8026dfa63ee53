#pragma once
// The moment and shear lines of a 2D concrete bar for its reinforcement
// (`KrachtsverdelingCombinatieStaaf`): the bar alone, or the chain of concrete bars in one
// line that it belongs to (a combination beam, bardiagrams/staafketen.h), whose lines are
// joined, shifted over the effective depth and reduced near the ends as one beam
// (bardiagrams/momentverschuiving.h); the slice of the bar asked for is returned.
//
// Which bars form chains: the input checks' result, `StEig.MomentShiftedCombStaaf` (entry
// b − 1 positive for a bar of a chain) when the model holds it for every bar; otherwise
// the same search the checks make (geometry/staafinlijn.h) over the concrete bars given by
// dimensions. No shifting at all (the lines are returned as they are) when
// `MomentVerschuiving2D` is off or `StEig.GeenMomentVerschuiving` is set, nor for a chain
// whose bars do not all run one way. The shear line is reduced only when
// `MateriaalfactorenEurocode` is on.
//
// Bar data (the bars are rectangles given by dimensions): SE[1], SE[2] the heights at
// node I and node J, StaafGewapendbeton[3], [4] the ABOVE and UNDER covers [L]. Lengths
// with the eccentric offsets when the model has them.

#include <vector>

#include "bardiagrams/krachtsverdeling2d.h"

class Model;
class Resultaten2D;

/// The lines of one bar, each with the points of its distribution.
struct WapeningsVerdeling2D {
  TKrachtsverdeling WapeningVerdeling1;        ///< shifted positive moments
  TKrachtsverdeling WapeningVerdeling2;        ///< shifted negative moments
  TKrachtsverdeling CombinatieStaafVerdeling;  ///< reduced shear force
};

/// Entry b − 1 positive when bar b belongs to a chain (see above); empty for a model without
/// the reinforcement calculation.
std::vector<int> CombinatieStaven2D(const Model& m);

/// The lines of bar `kv.Staaf` whose distribution `kv` is that of slot `slot` of `r` (a
/// base case or a combination); the other bars of its chain are evaluated for the same
/// slot with the same division. `combStaven` as CombinatieStaven2D gives it. Throws what
/// KrachtsverdelingVanSlot2D throws for the other bars.
WapeningsVerdeling2D KrachtsverdelingCombinatieStaaf(const Model& m, const Resultaten2D& r, int slot,
                                                     const Krachtsverdeling2D& kv,
                                                     const std::vector<int>& combStaven);
