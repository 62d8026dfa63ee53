#pragma once
// Critical load factors that converge with the division of the members into elements. A
// member taken as one cubic element buckles too stiffly once it is no longer short beside
// the wavelength of its buckling mode: a pinned column as one element bends at
// 12·E·I/L² for π²·E·I/L², 21.6 % too high, so that a torsional mode which the element
// shows exactly can come out as the lowest. The buckling analysis therefore solves the
// frame's analysis model with its members divided into equal elements, each member as
// finely as the lowest factor of every case needs, and no finer, as the natural frequencies do
// (eigenanalysis/eigendeling.h), by the adaptive loop that both share
// (eigenanalysis/adaptievedeling.h) to the goals of KnikDelingDoelen. The factors' part of
// it, a group of modes per case:
//
// 1. The analysis on the model as entered, with the static results given (the static
//    run's factor of K taken over where it can be).
// 2. Per case the estimate of the relative error of its factor α, and of every further
//    factor of the case within 5 % above it (its margin: searched, on the same analysis
//    and confirmed by a count of K + σ·Kg there, so that no mode below the margin is
//    missed, only on a division on which every case's own estimate already lies within
//    the tolerance, the one division that would be final but for those modes; the
//    estimate is then made again with them, taking over the doubled division and the
//    terms of the modes it estimated before), from its mode on the
//    division: per element, what splitting it in two would take off α (its two halves
//    under the forces along the doubled division (KrachtenUitEvenwicht3D, or where
//    equilibrium alone cannot give them a static run of it), their middle node first
//    moving with the element's own static shape and its twist bubble, then free with the
//    halves' bubbles as the geometric stiffness of the halves drives them: the Rayleigh
//    quotient with that node and those bubbles added, −Kg in the place of the mass of a
//    vibration; a twist that buckles on its own at α itself, as St-Venant torsion under a
//    normal force does on any length, left out), summed over the elements and taken 4/3
//    times. Bending, twisting, releases, springs, offsets, shear deformation and bedding
//    are all in it, as the elements hold them. The element's bubble takes the amplitude
//    that its own row of the eigenproblem gives it from the mode at its ends.
//    Every element short enough that it cannot buckle on its own near the factor:
//    k·h ≤ 2.5, k = √(α·(1 + 5 %)·N/(E·I)) of its largest compression and weaker axis (a
//    cubic element errs by about (k·h)⁴/800), and k·h ≤ 2.5 for k = α·(1 + 5 %)·|M|/
//    √(E·I⊥·G·It) of its largest bending moment along it (end moments and the moments of
//    its span loads, stability/veldmomenten3d.h; I⊥ the second moment of the other plane,
//    G·It raised by the member's warping factor), whose lateral-torsional mode the
//    element with its twist bubble shows about as well; k·L at most 3·π·(1 + 5 %), the few
//    half-waves of the member's own mode under that moment throughout on fork supports
//    (a beam without normal force in a case whose factor lies far above its own). A
//    mode that one element cannot show at all (the bending of a pinned column whose
//    torsional mode lies lower on one element, the lateral-torsional buckling of a beam
//    that carries bending and no compression) would otherwise stay unseen by the estimate.
// 3. Done when every case's estimate lies within the tolerance (α within 10⁻⁴ of its
//    converged value), no factor of a margin could by its own estimate
//    come down below its case's factor less twice it, and every element is short enough;
//    the margin is searched first on a division that would be final but for it.
// 4. Otherwise each member gets the elements that bring the largest estimate of those to a
//    part of the tolerance (its error taken to fall with the fourth power of its element
//    length, as bending and, with the bubbles, twist fall), at least those of step 2, and
//    the division is solved again (six analyses and 64 elements a member at most). A division
//    so planned is taken as done without an estimate of its own, and without the static
//    run of its doubled division, when the division it was planned from had its margin
//    searched and estimated and the estimate predicts it safely (adaptievedeling.h; the
//    slowest fall trusted the third power), and every case that had a factor there has one
//    on it. A twist that grows towards one end of an element (St-Venant torsion under a
//    normal force that grows along the member) falls with the first power of its element
//    length: its members are planned to a quarter of the tolerance, and no plan is taken
//    without its estimate beside it. The division stops short sooner when every factor
//    that holds it back has more than the tolerance of its estimate in members that have
//    their 64 elements already, which no further division can take off; the progress line,
//    and the notice at the end of the analysis, say when the division stopped short. Each
//    element's geometric stiffness takes the moment of its own span loads (the parabola of
//    a distributed load, the kink of a point load), so that a frame whose beams carry their
//    loads converges as its columns do, and each element twists with a bubble of its own
//    beside its linear twist (stability/twistbubbels3d.h: a real equation of the
//    eigenproblem, not condensed), so that a mode in which a member twists
//    (lateral-torsional buckling) converges with the fourth power of the element length as
//    bending does: a fork-supported beam of one member within 10⁻⁴ on some twenty
//    elements. A member that needs more than the limit (a bar on stiff bedding that
//    buckles in dozens of half-waves) stops short, and says so.
//
// The analysis of each further division starts from the one before (KnikStart): its
// modes (the factor's and those of its margin) carried over to the new inner points, and
// the factor of K + σ·Kg at σ below every factor less twice its estimate (at least 2 %;
// none while an estimate is a quarter or more), so that its Lanczos takes a few blocks
// where the pairs of K's factor lie close together (the beams of a regular frame buckle
// alike); a σ above the lowest factor only costs the factorisation of K + σ·Kg.
//
// A division is one of the frame's analysis model (solver3d/rekenmodel3d.h: element e into
// n, numbered as the 3D plot window's splits of the tables number them,
// solver3d/staafsplitsen3d.h): the user's nodes and members keep their numbers, the inner
// nodes and the other elements follow. A member whose warping raises its St-Venant
// stiffness (WelvingsFactor3D, a factor of the member's length) gives its elements its
// torsion constant times its factor and no warping of their own, so that the division
// keeps the member's torsional stiffness. The forces along each member follow by
// equilibrium from the end forces of the static results given at its node I and its loads
// (KrachtenUitEvenwicht3D): with no load on an inner node, every element of a linear
// division is in equilibrium with its member's loads on its part, so that they are what a
// static run of a divided copy, its forces set to the results' at the member's ends, gives
// (to rounding), without that run. The moments of each element's span loads are those of
// its member's loads on its part (VeldMomentenVanDelen3D), the element a simple beam under
// them. Where equilibrium alone cannot give the forces (a member on bedding, a
// second-order result, the earthquake case, end forces at J that do not follow from those
// at I), the divided analysis model itself is solved by a linear static run, every member
// load cut onto its elements as a split of the tables divides it, quiet (whatever it would
// say, the run of the model has said); its forces are set to those of the static results
// given at the member's two ends (the difference at each end spread linearly along the
// member).
//
// The user's model is never changed. Results: the factors, the modes at the user's nodes
// (scaled there) and at the inner points.

#include <memory>
#include <vector>

#include "dynamics/eigenfrequenties.h"
#include "eigenanalysis/adaptievedeling.h"
#include "model/model.h"
#include "stability/knikfactor3d.h"

class RekenModel3D;
class Resultaten3D;

/// The goals of the buckling division: each factor within about 10⁻⁴ of its converged
/// value, the margin of 5 % above it, 64 elements a member and six analyses at most.
DelingsDoelen KnikDelingDoelen();

/// A division of the members of the 3D model into elements: a divided copy of the tables,
/// or the divided analysis model.
struct KnikDeling3D {
  Model model;  ///< the divided copy, with its loads unless left out; empty with `reken`
  /// The divided analysis model (solver3d/rekenmodel3d.h); null: the division is `model`.
  std::shared_ptr<const RekenModel3D> reken;
  /// [user member − 1]: the elements of the member from its node I to its node J (member
  /// numbers of the copy; the first is the member's own number).
  std::vector<std::vector<int>> elementen;
  /// [user member − 1]: its inner points (their places and nodes).
  std::vector<StaafDeling> punten;
  /// The nodes and the elements of the division.
  int RekenKnopen() const;
  int RekenElementen() const;
};

/// The analysis model `ingevoerd` of the frame as entered with member b divided into
/// `delen[b − 1]` equal elements (1: as it is), measured between the member's end points
/// as a split measures them (offsets included): the model copied and its members divided
/// (each element keeping its member's warping factor), numbered as a divided copy of the
/// tables numbers them (bench/tabeldelingen.h, which the benches and the tests take);
/// `model` left empty.
KnikDeling3D DeelRekenModelKnik3D(const RekenModel3D& ingevoerd, const std::vector<int>& delen);

/// The end forces of every element of the division `d` of `m` for each slot of `slots`
/// ([slot index][element − 1], local axes as Resultaten3D::EindKrachtenLokaal gives them),
/// by equilibrium from the end forces of the linear static results `r` of `m` at each
/// member's end I and the member's loads between there and each point (a member of one
/// element takes `r`'s): what a linear static run of the copy gives, its forces set to
/// `r`'s at each member's ends. False, `uit` untouched, where equilibrium alone cannot give
/// them: a result of the second-order road, a divided member on bedding, a slot that is no
/// base case of `m` or combination of them, or a divided member whose end forces at J do
/// not follow from those at I and its loads.
bool KrachtenUitEvenwicht3D(const Model& m, const Resultaten3D& r, const KnikDeling3D& d, const std::vector<int>& slots,
                            std::vector<std::vector<Vec12>>& uit);

/// The elements per member that step 2 asks for the factors `alfa` of the slots `slots`
/// of the static results `r` of `m` (at least 1, at most 64): from each member's
/// compression and from its bending moments.
std::vector<int> MinsteKnikDeling3D(const Model& m, const Resultaten3D& r, const std::vector<int>& slots,
                                    const std::vector<double>& alfa);

/// The factors of the slots asked on the converged division.
struct VerdeeldeKnik3D {
  /// Per slot asked: the factor, `vorm` at the user's nodes (scaled there; over the inner
  /// points when the user's nodes do not move), `knopen` at the inner points only.
  std::vector<KnikFactor3D> factoren;
  std::vector<StaafDeling> punten;  ///< [member − 1]: the inner points
  int grootsteDeling = 1;           ///< the most elements of one member
  int analyses = 0;                 ///< buckling analyses made (divisions solved)
  int schattingen = 0;              ///< error estimates made (each with a static run of its doubled division)
  /// False when the division reached its limit before every factor converged.
  bool geconvergeerd = true;
};

/// The factors of the slots `slots` (as KnikAnalyse3D::Bepaal numbers them) of the static
/// results `r` of `m` on the division of steps 1 to 4. Progress line 9322 with the most
/// elements of a member before each divided analysis, 9323 when the division reached its
/// limit or a further division did not fit in memory (the last division that did stands).
/// Throws KnikFout as KnikAnalyse3D does, EigenAfgebroken at the stop request.
VerdeeldeKnik3D BepaalKnikfactorenVerdeeld3D(const Model& m, const Resultaten3D& r, const std::vector<int>& slots,
                                             const RekenOpties& opties, Shell& shell, KnikOpties ko = {});
