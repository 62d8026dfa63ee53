#pragma once
// Bar geometry shared by the windows, the checks, the reports and the solvers: the ends of
// a bar (its nodes, moved by the eccentric connection offsets where the caller says so),
// its length and direction cosines; the places of its end nodes in the solver's node
// order; the sign-change test of the 2D non-linear iteration; the check that load
// combinations may be formed with tension-only bars; and the routines that give one bar
// the per-bar design data of another.
//
// Bars and nodes are numbered from 1, as the user sees them. A bar number outside
// 1..AantalStaven gives length 0. A node missing from KnoopCoordinaten (a model still
// being built) counts as lying at the origin; nothing here resizes the model's tables.

#include <functional>
#include <vector>

class Model;
class Shell;
struct Instellingen;

/// Whether the ends of a bar are its nodes or its nodes moved by the bar's eccentric
/// connection offsets (Excentriciteiten: 2D X, Y at node I, then at node J; 3D X, Y, Z at
/// node I, then at node J). A bar without a non-zero offset of its own keeps its node
/// coordinates exactly; which callers add offsets is a
/// choice of each caller, named here so that the difference stays visible:
/// - the 2D input windows, the 2D input checks and the 2D echo: AlleenStatisch;
/// - the 2D reinforcement evaluation (StaafEindCoordinaten2D), the search for bars in one
///   line (geometry/staafinlijn.h) and the 2D solver: Met;
/// - everything in 3D: Met (there is no test of the kind of calculation in 3D).
enum class Excentriciteit {
  Zonder,          ///< the nodes themselves
  Met,             ///< offsets added when the model has eccentric connections
  AlleenStatisch,  ///< as Met, but only in a static calculation (2D StatischeBerekening,
                   ///< 3D StatischeBerekening3D)
};

/// The ends of a 2D bar: its end nodes and the points where its axis starts and ends.
struct StaafEinden2D {
  int KnoopI = 0, KnoopJ = 0;           // from StaafKnopen
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // [L]
  double Lengte = 0;  // √((X2−X1)² + (Y2−Y1)²) [L]
  /// Direction cosines of the local x axis (node I to node J); both 0 for a bar of no length.
  double Cos() const { return Lengte > 0 ? (X2 - X1) / Lengte : 0.0; }
  double Sin() const { return Lengte > 0 ? (Y2 - Y1) / Lengte : 0.0; }
};

/// The ends of a 3D bar: its end nodes and the points where its axis starts and ends.
struct StaafEinden3D {
  int KnoopI = 0, KnoopJ = 0;  // from StaafKnopen
  double X1 = 0, Y1 = 0, Z1 = 0, X2 = 0, Y2 = 0, Z2 = 0;  // [L]
  double Lengte = 0;  // [L]
  /// Direction cosines of the local x axis; all 0 for a bar of no length.
  double Cx() const { return Lengte > 0 ? (X2 - X1) / Lengte : 0.0; }
  double Cy() const { return Lengte > 0 ? (Y2 - Y1) / Lengte : 0.0; }
  double Cz() const { return Lengte > 0 ? (Z2 - Z1) / Lengte : 0.0; }
};

/// The bar geometry of the program: the ends, length and direction of 2D bar `staaf`,
/// offsets added as `excentriciteit` says. All zero for a bar outside 1..AantalStaven
/// (or beyond StaafKnopen). An end node missing from KnoopCoordinaten lies at the origin,
/// a missing offset is 0. Never throws.
StaafEinden2D StaafEindenEnLengte2D(const Model& m, int staaf, Excentriciteit excentriciteit);
/// The same for 3D bar `staaf`.
StaafEinden3D StaafEindenEnLengte3D(const Model& m, int staaf, Excentriciteit excentriciteit);

// The named forms below are thin callers of the two above; each keeps its own rule.

/// Length [L] and end coordinates [L] of a 2D bar, offsets added only in a static
/// calculation (AlleenStatisch). Outside 1..AantalStaven the length is 0 and the
/// coordinates are left as they were.
void StaafLengteEnEinden2D(const Model& m, int staaf, double& lengte, double& X1, double& Y1,
                           double& X2, double& Y2);
/// The length of a 2D bar [L], offsets added only in a static calculation
/// (AlleenStatisch); 0 outside 1..AantalStaven.
double StaafLengte2D(const Model& m, int staaf);
/// Node numbers and end coordinates [L] of 2D bar `staaf` as the reinforcement evaluation
/// uses them: offsets added whenever the model has eccentric connections (Met), also
/// outside a static calculation. Node numbers 0 and all coordinates 0 outside
/// 1..AantalStaven.
void StaafEindCoordinaten2D(const Model& m, int staaf, int& NodeI, int& NodeJ, double& XI,
                            double& YI, double& XJ, double& YJ);
/// The length of a 3D bar [L], offsets added whenever the model has eccentric connections
/// (Met); 0 outside 1..AantalStaven.
double StaafLengte3D(const Model& m, int staaf);

/// The places (from 1) of the bar's node I and node J in the solver's node order
/// `knoopNummering` (element k, from 1, is the node placed at k), and `einde` 1 when
/// node J sits at place K, else 0. Throws EKalvoFout when an end node is not in the
/// order (the solvers call it only after the renumbering placed every node).
void ZoekVrijheidsgraden(const Model& m, const std::vector<int>& knoopNummering, int staaf,
                         int& positieI, int& positieJ, int K, int& einde);

/// True when a and b have opposite signs (one below zero, the other above). A zero, or
/// NaN, is no change of sign: the iteration only reacts to a force that really turned.
bool TekenWisseling(double a, double b);

/// The end force of a bar in a base case, from the last calculation: base case and bar
/// from 0, component 0..5 (N, V, M at node I, then at node J, local axes).
using EindKrachtLezer = std::function<double(int geval, int staaf, int component)>;

/// Whether load combinations may be formed when tension-only bars exist. Not allowed when
/// such a bar is left out in some base case, or when a combination gives one of them a
/// factored normal force at node J below zero. `vulWerkMatrix` (may be empty) prepares the
/// end forces of the last calculation and runs once, only when the forces are needed;
/// `lees` reads them. When not
/// allowed: the default sound (warning sounds on) and the warning box with text 4082.
/// Without tension-only bars it returns true and reads no results.
bool ControleCombinatiesDraadStaven(const Model& m, const std::function<void()>& vulWerkMatrix,
                                    const EindKrachtLezer& lees, const Instellingen& instellingen,
                                    Shell& shell);

/// Gives a new 3D bar n the properties of bar n − 1: all fourteen section columns of SE,
/// the section name and warping code, and with `metOntwerpData` the section moduli,
/// allowable stresses and the design-check data that the model's checks use. Nothing
/// happens for n ≤ 1.
void EigenschappenNieuweStaaf3D(Model& m, int n, bool metOntwerpData);

/// Gives 2D bar `doel` the design-check data of bar `bron` (Eurocode 3 section shape,
/// dimensions, strong-axis and manufacturing flags; buckling and timber data), as far
/// as the model's checks use them. Nothing happens unless SpanningsBerekening2D is on.
void AanpassenStaafArrays(Model& m, int bron, int doel);

/// Gives 3D bar `doel` the design-check data of bar `bron` (buckling ratios, concrete,
/// Eurocode 3 section shape, timber), sizing the arrays for `n` bars. Nothing happens
/// unless SpanningsBerekening3D is on.
void KopierenStaafGegevensEC(Model& m, int bron, int doel, int n);
