#pragma once
// What the node-load tables of both dimensions share, without a window: where a load of a
// node sits, and the generation of one load over a list of nodes. Per base case `geval`
// (from 1) and node `knoop` (from 1) the entries n·(knoop − 1) + richting of
// KnoopBelastingen[geval − 1] hold the loads of the node: n = 3 in a plane frame (the force
// along global X, along global Y downwards, the moment clockwise), n = 6 in space (the forces
// along global X, Y, Z, the moments about them). The rows are sized by each dimension's
// table (loads2d/knoopbelastingtabel.h, loads3d/belastingen3d.h): the plane table keeps a
// flag and a count per case beside them, and each edits its cases in its own way (the plane
// one case at a time on a copy, the space one every value at once), so they stay two windows.

#include <vector>

#include "tables/tweelingtabel.h"

class Model;

/// The loads a node carries: 3 in a plane frame, 6 in space.
int KnoopBelastingRichtingen(Dimensie d);

/// Load `richting` (from 0) of node `knoop` in case `geval`; 0 outside the table.
double KnoopBelastingWaarde(const Model& m, Dimensie d, int geval, int knoop, int richting);

/// The generation: load `richting` (from 0) of case `geval` set to `waarde` on every node of
/// `knopen`, in that order, in rows already sized (a node named twice is written twice); the
/// other loads stay. Returns the number of different nodes written. Refused
/// (std::out_of_range, nothing changed) when the case, the direction or a node is not in the
/// model.
int ZetKnoopBelastingen(Model& m, Dimensie d, int geval, int richting, double waarde, const std::vector<int>& knopen);

/// The copy of one node's loads: every load of node `van` in case `geval` to every node of
/// `naar`, in that order, stopping at the first number below 1 (the source among them
/// keeps its own), in rows already sized. Returns how many entries of `naar` before that
/// stop are nodes other than the source. Refused (std::out_of_range, nothing changed)
/// when the case, the source or a target before the stop is not in the model.
int KopieerKnoopBelastingen(Model& m, Dimensie d, int geval, int van, const std::vector<int>& naar);

/// The refusal of ZetKnoopBelastingen, before anything is sized or written.
void ControleerKnoopBelastingGeneratie(const Model& m, Dimensie d, int geval, int richting,
                                       const std::vector<int>& knopen);
