#pragma once
// Setting the node and bar counts of a model that a wizard rebuilds as a whole.

class Model;

/// Sets the node count to `knopen` and the bar count to `staven` (both at least 0) with every
/// per-node and per-bar table sized to them through model/nummering.h: the last bars and
/// nodes go with everything that refers to them, new ones come free, unloaded and prismatic
/// with rigid ends. A bar that stays and refers to a node that goes is moved to the last
/// node that stays; the caller writes the bars' nodes afterwards.
void ZetModelAantallen(Model& m, int knopen, int staven);
