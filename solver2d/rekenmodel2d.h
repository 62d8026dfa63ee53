#pragma once
// The analysis model of a plane frame: the nodes and elements an analysis solves, built
// once from the Model, each bar's data read once (the section as the static run takes it,
// DoorsnedeBerekening2d: E after the timber rule, A, I or the heights of a taper, density,
// shear; the end springs and hinge code, the bedding, the geometry with its offsets and
// the roll axes of its end nodes, StaafGeometrieRekenen2D), and the map back to the user's
// nodes and bars for the results and reports. A division of the bars into elements is an
// operation on it (`Deel`): element e into n equal elements, new nodes at the division
// points, the map extended; the input tables are not copied or split.
//
// Numbering as a split of the input tables numbers it (solver2d/staafsplitsen2d.h): the
// user's nodes and bars keep their numbers (node n is node n, bar b is element b), each
// split keeps the element's number for its first part and appends the new nodes and the
// other parts, so that a division of the analysis model and the same division of a copy
// of the tables give the same system, node for node and element for element.
//
// The static run (BerekenConstructie2D) takes its bars from the analysis model as entered.
// From it the stiffness system of the eigen analyses (BouwStijfheidsStelsel2D): the
// renumbering of the static run over its elements, the supports, roll axes and node
// springs of the user's nodes; an inner node is free, in global axes, and carries no
// spring or mass of its own.
//
// Units: the model's force F and length L; places along a bar as fractions of its length
// between its end points (offsets included), from its node I.

#include <array>
#include <memory>
#include <vector>

#include "numerics/eigenstelsel.h"
#include "numerics/rekenmodelkaart.h"
#include "solver2d/berekening2d.h"
#include "solver2d/staafstijfheid2d.h"
#include "texts/rekenmeldingen.h"

class Model;
class Shell;

/// One node of the analysis model.
struct RekenKnoop2D {
  double x = 0, y = 0;  ///< coordinates [L]
  double asHoek = 0;    ///< the angle of its first axis (KnoopAsHoek) [rad]; 0 at an inner point
  int knoop = 0;        ///< the user's node (1-based); 0: an inner point of a bar
  int staaf = 0;        ///< an inner point: the user's bar it lies on (1-based)
  double langs = 0;     ///< an inner point: its place along that bar [fraction of its length]
};

/// One element of the analysis model: a user's bar or a part of one, with its data as the
/// static run reads them.
struct RekenElement2D {
  /// Its bar has a length (an element without takes no part).
  bool geldig = false;
  StaafDoorsnede2D doorsnede;      ///< the section (a tapered part: its own end heights)
  EindAansluiting2D aansluiting;   ///< end springs; an inner end rigid
  int scharnierCode = 0;           ///< 0 none, 1 node I, 2 node J, 3 both (`ScharnierStaven`)
  double bedding = -1;             ///< k_b [F/L²]; < 0 not bedded
  StaafGeometrie2D g;              ///< ends, length, angle, offsets and end directions
  std::array<double, 4> exc{};     ///< offsets in node axes (exI, eyI, exJ, eyJ) [L]
  std::array<int, 2> knopen{};     ///< its nodes I and J in the analysis model (1-based)
  int staaf = 0;                   ///< the user's bar it is a part of (1-based)
  double van = 0, tot = 1;         ///< that part of the bar [fractions of its length]
};

/// The nodes and elements of an analysis of a plane frame, with the map back to the model.
class RekenModel2D : public RekenModelKaart<RekenKnoop2D, RekenElement2D> {
 public:
  RekenModel2D() = default;
  /// The model as entered: a node per user node, an element per user bar (its data read
  /// once, as the static run takes them). A bar without length (or with a node outside
  /// the model) takes no part.
  explicit RekenModel2D(const Model& m);

  /// Divides element e (1-based) into n equal elements between its end points (offsets
  /// included): the element keeps its number, node I, node I's end spring and offset, and
  /// ends rigidly at the first new node; the new nodes (free, at the division points) and
  /// the further elements are appended, the last taking node J with its end spring and
  /// offset. Every element keeps the section (a taper its heights at its own ends),
  /// bedding and mass data. False, nothing changed, for n < 2 or an element that takes no
  /// part.
  bool Deel(int e, int n);
  /// Divides user bar b into n equal elements (as Deel on its one element); false when it
  /// has more than one already or cannot be divided.
  bool DeelStaaf(int b, int n);
};

/// The element of a bar in node axes at its ends (offsets not yet in it) as a first-order
/// run forms it from the bar's data: a bedded bar's from its bending on the bedding (K4,
/// given back in `K4` when not null) and its axial stiffness, a prismatic bar's with its end
/// springs and hinge code (honoured as in a linear run when `lineair`), a tapered bar's
/// through the minimum spring. Throws as BeddingBuigStijfheid.
Mat6 EersteOrdeStaafStijfheid2D(const StaafDoorsnede2D& d, const EindAansluiting2D& a, int scharnierCode,
                                double bedding, double L, const EindRichtingen2D& r, bool lineair,
                                Mat4* K4 = nullptr);

/// The element `K0` (node axes at the bar ends) with the rigid offsets `e` (exI, eyI, exJ,
/// eyJ) [L] in node axes: `K` at the nodes and `KE` the forces at the bar ends from the
/// node displacements (both K0 without offsets).
void ElementMetExcentriciteiten2D(const Mat6& K0, const std::array<double, 4>& e, Mat6& K, Mat6& KE);

/// The offsets of geometry `g` turned into the axes of its end nodes (first axes at
/// `asHoekI`, `asHoekJ` [rad]).
std::array<double, 4> ExcentriciteitenInKnoopAssen2D(const StaafGeometrie2D& g, double asHoekI, double asHoekJ);

/// How component c (0 X, 1 Y, 2 rotation; node axes) of user node n is held: prescribed
/// where its support value is (the rotation of a roll support never is), else the node's
/// spring (the last entry of the node counts; 0 none).
Randvoorwaarde KnoopRandvoorwaarde2D(const Model& m, int n, int c);

/// The mass data of a bar for the eigen analyses: its length, density, end areas (a taper
/// w·h at each end) and how its ends follow its nodes (offsets `exc` in node axes, roll
/// axes, end springs and hinges; a bedded bar's ends as a prismatic bar's).
StaafMassaGegevens StaafMassa2D(const StaafDoorsnede2D& d, const EindAansluiting2D& a, int scharnierCode,
                                double bedding, double L, const EindRichtingen2D& r,
                                const std::array<double, 4>& exc);

/// The stiffness system of the analysis model `a` of `m` (numerics/eigenstelsel.h): the
/// node renumbering of the static run over its elements, how every equation of a user's
/// node is held (its prescribed support values, the rotation of a roll support free, the
/// node springs elsewhere: the last entry of a node counts) and the roll axes of the user's
/// nodes, the inner nodes free in global axes; the elements of `a` with their stiffness
/// (hinge codes honoured as in a linear run) and mass data. Null when the renumbering
/// refused the model (texts 1877/1878 shown) or the stop request was seen. The system holds
/// what it needs of `a`; `m` need not outlive it.
std::unique_ptr<StijfheidsStelsel> BouwStijfheidsStelsel2D(const RekenModel2D& a, const Model& m,
                                                          const RekenOpties& opties, Shell& shell);
