#pragma once
// Plastic hinges at bar ends (`PlastischeScharnierenEinden2D`) and elasto-plastic nodal
// springs (`PlastischeKnoopveren2D`): the state updates of one pass of the 2D non-linear
// iteration. Both change the calculation's copy of the model and the run's state.
// Units: F and L of the model.

#include <array>
#include <optional>
#include <vector>

#include "nonlinear/nietlineair2d.h"

/// The plastic moment [F·L] of bar `staaf` (1-based) at node I or J under normal force N
/// [F]: |MP|, or |MP·Alfa·(1 − |N|/|NP|)| with `NormaalkrachtAfhankelijkeScharnieren`
/// when |N/NP| > Beta.
double PlastischMomentEinde(const Model& m, int staaf, bool eindJ, double N);

/// Appends a plastic-moment load (applied without the load factor) to the base case of
/// slot `geval`: bar `staaf` at `plaats` [L] from node I, moment `M` [F·L].
void VoegPlastischMomentToe(Model& m, int geval, int staaf, double plaats, double M);

/// The plastic moment [F·L] that the hinge update put on end `einde` (0 node I, 1 node J)
/// of bar `staaf` in the base case of slot `geval`: its moment load there, at 0 or at the
/// bar's length `L` [L] (the last one counts). A hinge passes no moment through its
/// connection, so this is the moment at the bar end. Empty when the end carries none.
std::optional<double> PlastischMomentOpEinde(const Model& m, int geval, int staaf, int einde, double L);

/// The moments [F·L] that the supports whose rotation the hinge update freed (a hinge
/// moved into the support) take in case NL, [node − 1]: the plastic moment on the bar end
/// at the node, signed as that end moment; empty at every other node.
std::vector<std::optional<double>> PlastischeOplegMomenten(const Model& m, const NietLineairStaat2D& staat);

/// The plastic rotations [rad] of the hinges at bar ends after a solve, [bar − 1][end]:
/// the rotation of the node less that of the bar end behind the hinge (`rekenaar`'s end
/// rotations of case NL); for a hinge moved into its support, the support's held rotation
/// less the node's. A hinge that goes on yielding turns with its plastic moment. `U` holds
/// the node displacements of case NL [node − 1]. Rotations within the break-off error
/// times the largest rotation count as 0; every end without a hinge, and every end of a
/// tension-only bar left out of the solve, gets 0.
std::vector<std::array<double, 2>> PlastischeRotaties2D(const Model& m, const NietLineairStaat2D& staat,
                                                        const std::vector<std::array<double, 3>>& U,
                                                        PassRekenaar2D& rekenaar);

/// One hinge update from `staat.StaafWaarden`: first, with `staat.PlastischeRotaties`
/// known, every hinge at a bar end whose plastic rotation runs against its plastic moment
/// closes again, all of them together (they unload: the connection or the support as
/// entered, no plastic moment); then hinges form where an end moment exceeds the plastic moment (at
/// node J also on equality), a node reached by one hinged end has its support rotation
/// freed instead, a fully hinged node gets one end rigid again and its plastic moments
/// balanced; then the plastic-moment loads of case NL and the opposite node moments
/// (`staat.ExtraKnoopLasten`) are built from the hinge state.
void PlastischeScharnierenEinden2D(Model& m, NietLineairStaat2D& staat);

/// The model of case NL from the hinge state alone, the last part of the update above:
/// the connections follow the hinge flags, a node reached by one hinged end has its
/// support rotation freed instead, a fully hinged node gets one end rigid again (and the
/// node its mark), and the plastic-moment loads of case NL and the opposite node moments
/// (`staat.ExtraKnoopLasten`) are appended. The caller has put back the moment-load count
/// of case NL and the run's own node loads.
void BouwScharnierLasten2D(Model& m, NietLineairStaat2D& staat);

/// Closes the hinge at end `einde` (0 node I, 1 node J) of bar `staaf` (1-based) as the
/// update does with a hinge that unloads: the connection or the support as entered, no
/// plastic moment on the bar or the node (a hinge inside a bar takes its node moment with
/// it). False, and nothing changed, when no hinge that can close is there (see
/// PlastischeRotaties2D).
bool SluitScharnier2D(Model& m, NietLineairStaat2D& staat, int staaf, int einde);

/// One spring update from the end forces `F` of case NL ([bar − 1], global axes): the
/// spring's force is what the bars take from the node (a plastic hinge counting its
/// plastic moment) less the node's applied load; a spring whose force lies above its
/// largest or below its smallest value yields: its stiffness becomes 0 and the limit acts
/// on the node as a load of case NL without the load factor, beside the entered load, for
/// the rest of the run. Only directions with an entered stiffness are tested.
/// `veerLasten` [3(node − 1) + c] holds the limits of the yielded directions.
void PlastischeKnoopveren2D(Model& m, const NietLineairStaat2D& staat,
                            const std::vector<std::array<double, 6>>& F,
                            std::vector<double>& veerLasten);
