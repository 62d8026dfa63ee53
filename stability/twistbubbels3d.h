#pragma once
// The stiffness system of a space frame's buckling analysis with a twist bubble in each
// member (TwistBubbel3D, solver3d/geometrischestijfheid3d.h): the system of the static run
// (solver3d/eigenstelsel3d.h) with one node more per member that has torsional stiffness,
// whose one free component (the rotation about X, component 3) is the member's bubble b,
// every other component held. The bubble couples with both ends of its member, and an
// element of the system joins two nodes: each bubble enters as two elements, (I, B) and
// (B, J), each with half of the bubble's own terms and the coupling with its end of the
// member. The bubbles are real equations of the eigenproblem (no condensation, which would
// depend on the factor): K and Kg are formed, factorised and counted over them as over the
// nodes' components, and the mode at the nodes is the mode of the whole system.
//
// The bubble nodes follow the model's nodes (N + 1, N + 2, …) and their places in the
// order of the renumbering lie just behind the later end of their member, so that the band
// grows by about one equation a member.

#include <memory>
#include <vector>

#include "numerics/eigenstelsel.h"
#include "solver3d/geometrischestijfheid3d.h"
#include "texts/rekenmeldingen.h"

class Model;
class RekenModel3D;

/// The system and where each member's bubble is.
struct TwistBubbelStelsel3D {
  std::unique_ptr<StijfheidsStelsel> stelsel;  ///< null when the renumbering refused the model
  /// [member − 1] the element slot of its (I, B) element, (B, J) the next one; −1: the
  /// member has no bubble (no torsional stiffness, or it takes no part).
  std::vector<long> element;
};

/// The system of `m` as BouwStijfheidsStelsel3D forms it, with the bubbles added.
TwistBubbelStelsel3D BouwTwistBubbelStelsel3D(const Model& m, const RekenOpties& opties, Shell& shell);
/// The same of the analysis model `a` of `m` (solver3d/rekenmodel3d.h): a bubble in each of
/// its elements with torsional stiffness, [element − 1] in `element`.
TwistBubbelStelsel3D BouwTwistBubbelStelsel3D(const RekenModel3D& a, const Model& m, const RekenOpties& opties,
                                              Shell& shell);

/// The geometric terms of a bubble `t` as the two elements (I, B) and (B, J) take them:
/// flat row-major 12 × 12 matrices (the bubble at index 9 of (I, B), at index 3 of
/// (B, J)).
void TwistBubbelGeometrisch3D(const TwistBubbel3D& t, double* IB, double* BJ);
