#pragma once
// The stiffness of a 3D model for the natural-frequency analysis (the 3D counterpart of
// BouwStijfheidsStelsel2D in solver2d/berekening2d.h), formed as the 3D static solver
// forms it (solver3d/staafstijfheid3d.h: axial, bending with shear deformation when asked,
// torsion with the warping factor, bedding, releases, rigid offsets; node springs),
// without loads, and how the ends of every member move with its nodes for its mass: the
// system of the analysis model of the frame as entered (solver3d/rekenmodel3d.h).

#include <memory>

#include "numerics/eigenstelsel.h"
#include "texts/rekenmeldingen.h"

class Model;

/// The stiffness system of `m` (numerics/eigenstelsel.h): the node renumbering of the
/// static run, the members as elements (a member of no length takes no part), every
/// prescribed support value as a fixed component and the node springs elsewhere (the last
/// entry of a node counts). The mass data of a member map the node displacements through
/// its offsets and local axes to its ends, a released end rotation following the member's
/// own stiffness (static condensation). Null when the renumbering refused the model or the
/// stop request was seen.
std::unique_ptr<StijfheidsStelsel> BouwStijfheidsStelsel3D(const Model& m, const RekenOpties& opties,
                                                          Shell& shell);
