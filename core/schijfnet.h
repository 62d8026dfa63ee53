#pragma once
// The meshing of a disc (an in-plane wall of a 2D frame) into six-node triangles, as the
// model file reader calls it after reading the disc outlines and holes.

class Model;

/// Makes the triangle mesh of disc `schijf` (from 1) from its outline `SchijfKnopen`, its
/// holes `SchijfGaten` and its coarseness `SchijfNetFijnheid` into its `SchijfNetten`
/// record. Callers rely on no result.
///
/// The mesher itself is not part of the program yet: until it is, this does nothing and
/// the disc keeps the mesh record it has (outline edge conditions included).
void MeshSchijf(Model& model, int schijf);
