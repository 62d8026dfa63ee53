#pragma once
// The analysis model of a space frame: the nodes and elements an analysis solves, built
// once from the Model, each member's data read once (LeesStaafGegevens3D: the section with
// E after the timber rule, G, A, I, the offsets, releases, shear deformation, warping and
// bedding), and the map back to the user's nodes and members for the results and reports.
// A division of the members into elements is an operation on it (`Deel`): element e into
// n equal elements, new nodes at the division points, the map extended; the input tables
// are not copied or split.
//
// Numbering as a split of the input tables numbers it (solver3d/staafsplitsen3d.h): the
// user's nodes and members keep their numbers (node n is node n, member b is element b),
// each split keeps the element's number for its first part and appends the new nodes and
// the other parts, so that a division of the analysis model and the same division of a
// copy of the tables give the same system, node for node and element for element.
//
// From it the stiffness system of the eigen analyses (BouwStijfheidsStelsel3D): the
// renumbering of the static run over its elements, the supports and node springs of the
// user's nodes; an inner node is free and carries no spring or mass of its own.
//
// Units: the model's force F and length L; places along a member as fractions of its
// length between its end points (offsets included), from its node I.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "numerics/eigenstelsel.h"
#include "numerics/matrix3d.h"
#include "numerics/rekenmodelkaart.h"
#include "solver3d/staafgeometrie3d.h"
#include "solver3d/staafstijfheid3d.h"
#include "texts/rekenmeldingen.h"

class Model;

/// One node of the analysis model.
struct RekenKnoop3D {
  Vec3 plaats;       ///< coordinates [L]
  int knoop = 0;     ///< the user's node (1-based); 0: an inner point of a member
  int staaf = 0;     ///< an inner point: the user's member it lies on (1-based)
  double langs = 0;  ///< an inner point: its place along that member [fraction of its length]
};

/// One element of the analysis model: a user's member or a part of one.
struct RekenElement3D {
  /// Both nodes exist and the element has a length (an element without takes no part).
  bool geldig = false;
  StaafGegevens3D s;        ///< the resolved data, as the static run reads them
  StaafGeometrie3D g;       ///< ends, length and local axes (when `geldig`)
  double rho = 0, Ip = 0;   ///< specific mass as the model holds it; polar moment [L⁴]
  std::array<int, 2> knopen{};  ///< its nodes I and J in the analysis model (1-based)
  int staaf = 0;            ///< the user's member it is a part of (1-based)
  double van = 0, tot = 1;  ///< that part of the member [fractions of its length]
};

/// How a division treats a member whose warping raises its St-Venant stiffness.
enum class WelvingBijDeling {
  /// The elements take the member's factor (WelvingsFactor3D over the member's length) in
  /// their torsion constant and no warping of their own, so that the division keeps the
  /// member's torsional stiffness (the divisions of the eigen analyses).
  VanStaaf,
  /// Every element keeps the member's warping data and takes the factor of its own
  /// length, as members of their own (as a split of the tables makes them,
  /// solver3d/staafsplitsen3d.h).
  PerElement,
};

/// The nodes and elements of an analysis of a space frame, with the map back to the model.
class RekenModel3D : public RekenModelKaart<RekenKnoop3D, RekenElement3D> {
 public:
  RekenModel3D() = default;
  /// The model as entered: a node per user node, an element per user member (its data
  /// read once). Nodes and members that the model does not hold whole (a member node
  /// outside the model) are kept as elements that take no part.
  explicit RekenModel3D(const Model& m);

  /// Divides element e (1-based) into n equal elements between its end points (offsets
  /// included): the element keeps its number, node I, node I's hinge code and offset, and
  /// ends rigidly at the first new node; the new nodes (free, at the division points) and
  /// the further elements are appended, the last taking node J with its hinge code and
  /// offset. Every element keeps the section, bedding and mass data. False, nothing
  /// changed, for n < 2 or an element that takes no part.
  bool Deel(int e, int n, WelvingBijDeling welving = WelvingBijDeling::VanStaaf);
  /// Divides user member b into n equal elements (as Deel on its one element); false when
  /// it has more than one already or cannot be divided.
  bool DeelStaaf(int b, int n, WelvingBijDeling welving = WelvingBijDeling::VanStaaf);
};

/// The stiffness system of the analysis model `a` of `m` (numerics/eigenstelsel.h): the
/// node renumbering of the static run over its elements, every prescribed support value of
/// a user's node as a fixed component and the node springs of the user's nodes elsewhere
/// (the last entry of a node counts), the inner nodes free; the elements of `a` with their
/// stiffness and mass data (a released end rotation following the element's own
/// stiffness). Null when the renumbering refused the model or the stop request was seen.
/// The system holds what it needs of `a`; `m` need not outlive it.
std::unique_ptr<StijfheidsStelsel> BouwStijfheidsStelsel3D(const RekenModel3D& a, const Model& m,
                                                          const RekenOpties& opties, Shell& shell);
