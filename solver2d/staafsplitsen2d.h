#pragma once
// Splitting a 2D bar in two: at a distance along it (`SplitsStaaf2D`), at an existing node
// that lies on it (`SplitsStaafInKnoop2D`), or at the crossing with another bar
// (`SplitsStaafInPunt2D`). The geometry windows, the plot windows, the crossing check and
// the coupling of the disc meshes to the frame (in the calculation's copy of the model)
// all split through here.
//
// The structure does not change: the split bar keeps its number, its node I and the data
// of its node-I end and ends at the split node without offset; the new bar (the last bar)
// runs from the split node to the old node J and takes the old node-J end data (end
// stiffnesses, plastic-hinge flags, offset); the two parts are rigidly joined. A new node
// is added to every per-node table free and unloaded. Every property row is copied (a
// tapered bar's heights divided at the split), bedding goes with both parts, and every
// bar load of every base case, in every kind of calculation, is moved to, divided with or
// repeated on the new bar so that it loads the same places; influence lines beyond the
// split go to the new bar.
//
// Units: the model's L and F. Bars and nodes are numbered from 1 except where a parameter
// says `index` (0-based).

#include "geometry/kruisendestaven.h"

class Model;
class Shell;

/// Splits bar `index` + 1 at distance `a` [L] from its node I, measured along the line
/// between its end points (offsets included when the model has them). Refused (false,
/// nothing changed) when `index` is no bar with both nodes in the model, the bar has no
/// length, or `a` does not lie strictly between 0 and the bar's length.
bool SplitsStaaf2D(Model& m, int index, double a);

/// Splits bar `staaf` at the existing node `knoop`, which lies on it: the bar ends at that
/// node, the new bar runs from there to the old node J; the loads are divided at the
/// node's projection on the bar. Refused (false) when the node is one of the bar's own
/// nodes or its projection lies outside the bar.
bool SplitsStaafInKnoop2D(Model& m, int staaf, int knoop);

/// Connects bar `staaf` and bar `kruisend` at their crossing (x, y): `staaf` is split at
/// the point (a new node), then `kruisend` at that node, so that both bars end there.
/// Returns the new node's number, 0 when the split was refused.
int SplitsStaafInPunt2D(Model& m, int staaf, int kruisend, double x, double y);

/// Gives bar `doel` every property row of bar `bron` (both 0-based; rows that exist for
/// both). With `interpoleren` and a tapered bar the heights are divided at distance `A` of
/// a bar of length `L`: the target starts at the height there, the source ends at it.
void KopieerStaafGegevens2D(Model& m, int bron, int doel, bool interpoleren, double A, double L);

/// The crossing check of the 2D model (geometry/kruisendestaven.h): crossing bars are both
/// split at their crossing, a resting end node splits the bar it rests on.
SnijUitkomst ControleSnijden2D(Model& m, const SnijVraag& vraag, Shell& shell);
