#pragma once
// What the node coordinate table of a space frame does with the model, without a window:
// its preparation of the model, the nodes that lie within the coincidence tolerances of
// each other, and the bars whose ends name a node the model no longer has. The cells, the
// node count and whether a bar uses a node are shared with the plane frame's table
// (geometry/knoopcoordinaten.h); insertion, removal and the merge of nodes go through
// model/nummering.h, so that supports, node loads, springs and masses follow their node.

#include <optional>
#include <string>
#include <utility>
#include <vector>

class Model;

/// The grid columns of the 3D node table; node k is grid row k.
enum Knopen3DKolom : int { Kolom3DX = 1, Kolom3DY = 2, Kolom3DZ = 3 };

/// Prepares the model for the table: a model without nodes gets two at the origin; every
/// node gets a row of three coordinates and a support row of six directions (new rows at
/// the origin and free). Rows already there keep their values: opening never frees a
/// support that was given.
void OpenKnopenTabel3D(Model& m);

/// Every pair of nodes k < l that coincide by the rule SamenvoegenKnopen merges with
/// (model/nummering.h: SamenvallendeKnoopParen), k ascending, then l ascending.
std::vector<std::pair<int, int>> Samenvallende3DKnopen(const Model& m);

/// The first bar with an end above the node count, and the refusal that names it (texts
/// 416 and 4270). Such a bar end is refused, never moved to the last node.
std::optional<std::pair<int, std::string>> StaafEindBovenAantal(const Model& m, int taalOffset);
