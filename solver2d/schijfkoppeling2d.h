#pragma once
// Coupling the disc meshes to the 2D frame before a calculation
// (`KoppelSchijfNetAanConstructie`), in the calculation's copy of the model: the bars on
// which mesh points lie are split there (discs whose `SchijfNetAanStaven` is set), mesh
// points at frame nodes become those nodes, the other mesh points become disc nodes after
// all frame nodes, and every triangle gets the node-table indices of its six nodes in
// `SchijfKnopenTotaal`.
//
// Points are matched within a tolerance relative to the size of the model
// (`KoppelTolerantie`): exact comparisons leave a wall loose where rounding moved a point.
// The disc nodes are numbered among themselves in reverse Cuthill–McKee order over the
// triangles, the frame nodes keep their numbers.

#include <array>
#include <vector>

class Model;

/// The matching tolerance [L]: 1e-6 times the larger side of the box around the frame
/// nodes and the mesh points (1e-9 for a model without extent).
double KoppelTolerantie(const Model& m);

/// The coupling. Afterwards `AantalKnopen` and `AantalStaven` include the split bars and
/// their nodes, `AantalSchijfKnopen` = frame nodes + disc nodes, `SchijfKnoopCoordinaten`
/// holds the disc nodes and every `KnoopPunten` entry is below `AantalSchijfKnopen`.
/// A second coupling of the same model splits nothing more and gives the same result.
void KoppelSchijfNetAanConstructie(Model& m);
