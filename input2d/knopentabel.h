#pragma once
// What the node coordinate table of a plane frame does with the model, without a window:
// its preparation of the model, the check for nodes with the same coordinates, and the
// reversal of the Y-coordinates. The cells, the node count and whether a bar uses a node are
// shared with the space frame's table (geometry/knoopcoordinaten.h); insertion, removal and the
// merge of nodes go through model/nummering.h.

#include <utility>
#include <vector>

class Model;

/// The grid columns of the node table.
enum KnopenKolom : int { KolomX = 1, KolomY = 2 };

/// Prepares the model for the table: a model without nodes gets two at the origin; the
/// support, roll and node-load tables get rows for every node (new rows free, unloaded),
/// rows already there keep their values.
void OpenKnopenTabel(Model& m);

/// Every pair of nodes k < l with exactly the same coordinates, in the order k ascending,
/// then l ascending.
std::vector<std::pair<int, int>> GelijkeKnopen(const Model& m);

/// The sign of every Y-coordinate reversed.
void KeerYOm(Model& m);
