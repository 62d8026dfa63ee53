#pragma once
// Natural frequencies that converge with the division of the bars into elements. A bar
// taken as one cubic element vibrates too stiffly once it is no longer short beside the
// bending wavelength of the mode: a simply supported beam as one element is 11 % too high
// with consistent mass (the frequency error of an element of length h is about
// (k·h)⁴/1440, k the bending wave number (ω²·ρA/EI)^¼; lumped mass errs either way, its
// error falling with the square of h).
// The frequency roads and the earthquake road therefore solve the frame with its bars
// divided into equal elements (the frame's analysis model divided in place,
// solver3d/rekenmodel3d.h and solver2d/rekenmodel2d.h, its bars read once), each bar as
// finely as the frequencies asked needs, and no finer, by the adaptive loop that the
// buckling factors take too
// (eigenanalysis/adaptievedeling.h), to the goals of EigenDelingDoelen. The frequencies'
// part of it:
//
// 1. The analysis of each division (K, M of the divided copy) asks for every mode up to a
//    margin of 5 % above the highest frequency ω asked (the Sturm check of every analysis
//    is made there, so that no mode below it is missed). The first analysis (one element
//    per bar) goes without its check: its modes plan a division whose own analysis is
//    checked and estimated; where they are taken further (no division needed, the division
//    at its limit, a division taken without an estimate of its own) a count at the same
//    shift checks them first, and on a difference the analysis runs again with its check.
//    A division's analysis takes over the factor of K of the frame as entered where it is
//    exact (DelingsFactor) and starts its search from the coarser division's modes.
// 2. The error estimate of every mode asked and of every mode up to the margin (a lower
//    mode may live in bars that the highest hardly moves), from its shape on the division:
//    per element, what splitting it in two would take off ω² (the element's two halves
//    of the doubled division, their middle node moving first with the element's own static
//    shape and then free as the mode's inertia drives it: the Rayleigh quotient with
//    that node added), summed over the elements of each bar, the bars' sums added without
//    their signs (one bar may err low while another errs high, each falling at its own
//    rate: a small signed sum over them is no small error), and taken 4/3 times (an
//    element's error falls at least fourfold when it is halved: linear axial and twist
//    shapes; bending falls sixteenfold). Bending, axial and twisting motion, hinges,
//    springs, offsets, shear deformation and bedding are all in it, as the elements hold
//    them. With lumped mass the error is what the lumped mass takes from the consistent
//    mass of the same elements (without the rotary mass of twist: the two converge to the
//    same frequencies), measured per bar from the shape (the Rayleigh quotient with the
//    consistent mass), plus the consistent mass's own error by the splits above: a split
//    cannot show what a lumped mass leaves out where the nodes of the halves stand still
//    (the lobes of an element bending in an S between ends that turn alike). The part of
//    the linear shapes (the middle nodes moving along the elements and twisting about
//    them) falls with the square of the element length, bending's with the fourth where
//    the bar bends as a cubic element (with the square too otherwise). Every element short
//    enough that no mode of its own (between held ends) lies near the margin:
//    (k·h)⁴/1440 ≤ 5 % for bending, (k·h)²/24 ≤ 5 % for axial and twisting waves (linear
//    shapes) at the margin's frequency. A mode that one element cannot show at all would
//    otherwise stay unseen by the estimate.
// 3. Done when the estimate of every frequency asked lies within the tolerance (10⁻⁴ with
//    consistent mass, whose estimate covers the error; half of it with lumped mass, whose
//    estimate covers half) and no mode of the margin could by its own estimate come down
//    below ω less twice it. With consistent mass each part of a frequency's estimate is
//    judged at its own fall (adaptievedeling.h, DelingsDoelen::valZekerheid): what the
//    linear shapes take off is a third of their error away, bending's of a cubic element
//    a fifteenth, so that a frame as entered that is within the tolerance stands after
//    its first analysis and the count that checks it (on the factor of that analysis).
// 4. Otherwise each bar gets the elements that bring the estimate of every mode to a part
//    of the tolerance, mode by mode (a bar in which only one mode lives is divided for that
//    mode alone, and no bar keeps an element that every mode could spare). With consistent
//    mass the division is planned as the prediction allows it and stands without an
//    estimate of its own where the estimate predicts it safely (adaptievedeling.h) and the
//    division's own Sturm count, made at the check shift of the analysis it was planned
//    from, finds as many modes below it as that analysis found (its eigenvalues lie at or
//    below those one by one); where it finds more, but only above its own margin, and that
//    analysis was the frame as entered, whose own count there finds what it found (it
//    missed none: the modes came down from above), it stands too; else its own estimate
//    decides. With lumped mass every division has its own estimate.
//
// A model whose entered nodes carry no mass on their free components (lumped mass on a
// beam pinned at every node) has no mode to start from: its bars with mass are first
// divided in two.
//
// A member of a space frame whose warping raises its St-Venant stiffness (WelvingsFactor3D,
// a factor of the member's length) gives its elements its torsion constant times its
// factor and no warping of their own, so that the division keeps the member's torsional
// stiffness (elements that each took the factor of their own length would twist the
// stiffer the finer they are, some twenty times on eight elements of an IPE 300 of 6 m).
//
// The user's model is never changed: the division divides the analysis model (or splits
// bars on a copy of the tables; the user's nodes and bars keep their numbers, the inner
// nodes and the other elements follow them), and
// the results keep the user's nodes first with the inner points after them
// (dynamics/eigenfrequenties.h: `RekenKnopen`, `EigenVormen.Delingen`).

#include <memory>
#include <vector>

#include "dynamics/eigenfrequenties.h"
#include "eigenanalysis/adaptievedeling.h"
#include "model/model.h"
#include "solver2d/rekenmodel2d.h"
#include "solver3d/rekenmodel3d.h"
#include "texts/rekenmeldingen.h"

class Shell;

/// The goals of the frequency division, with lumped mass (`geconcentreerd`) or consistent:
/// each frequency asked within 10⁻⁴ of its converged value, the margin of 5 % above the
/// highest, 256 elements a bar and six analyses at most.
DelingsDoelen EigenDelingDoelen(bool geconcentreerd);

/// The bars of a model divided into elements: the divided analysis model
/// (solver3d/rekenmodel3d.h, solver2d/rekenmodel2d.h), or a divided copy of the model.
struct EigenDeling {
  Model model;  ///< the divided copy (a division of the tables); loads left out
  /// The divided analysis model of a space frame, whose masses at the user's nodes are
  /// the user's model's; null: the division is `reken2D` or `model`.
  std::shared_ptr<const RekenModel3D> reken;
  /// The same of a plane frame; null: the division is `reken` or `model`.
  std::shared_ptr<const RekenModel2D> reken2D;
  /// [user bar − 1]: the elements of the bar from its node I to its node J (bar numbers
  /// of the copy; the first is the bar's own number).
  std::vector<std::vector<int>> elementen;
  /// [user bar − 1]: its inner points (their places and nodes).
  std::vector<StaafDeling> punten;
  int AantalKnopen = 0, AantalStaven = 0;  ///< of the user's model
  /// The nodes of the division: the user's, then the inner points.
  int RekenKnopen() const {
    return reken ? reken->AantalKnopen() : reken2D ? reken2D->AantalKnopen() : model.AantalKnopen;
  }
};

/// The analysis model `ingevoerd` of a space frame (the frame as entered) with bar b
/// divided into `delen[b − 1]` equal elements (1: as it is), measured between the bar's end
/// points as a split measures them (offsets included): the model copied and its elements
/// divided, `model` left empty. (The same division of a copy of the tables, which the plain
/// programs of the benches and the tests take: bench/tabeldelingen.h.)
EigenDeling DeelStavenEigen(const RekenModel3D& ingevoerd, const std::vector<int>& delen);
/// The same of a plane frame's analysis model `ingevoerd`.
EigenDeling DeelStavenEigen(const RekenModel2D& ingevoerd, const std::vector<int>& delen);

/// The elements per bar that step 2 asks at the frequency `omega` [rad/s] (at least 1, at
/// most 256): bending of the weaker plane, and the axial and (3D, with a polar moment)
/// twisting waves (the last not with lumped mass, which has no rotary mass of twist).
std::vector<int> MinsteDeling(const Model& m, double omega, bool geconcentreerd);

/// The most modes with mass that the analysis of steps 1 to 4 can give of `m`, which the
/// question of the mode count offers: the free components with mass of the nodes as entered
/// (NEMaxfreq) and of the inner points of every bar with mass divided into the most elements
/// a bar may have (256): their translations with lumped mass, with consistent mass their
/// rotations too (in 3D the twist only where the bar has a polar moment). At most INT_MAX.
int NEMaxfreqVerdeeld(const Model& m, bool geconcentreerd);

/// The error estimate of step 2 for the modes `modes` (1-based) of the analysis `r` on the
/// division `d` of `m` (`s` its stiffness system): per mode the estimated relative error
/// of its frequency (positive: too high; +∞ when an element has a mode of its own below
/// it), and per bar of `m` the part of each mode's estimate [modes][bar − 1]. Null when the
/// doubled division could not be formed (message shown) or the stop request was seen.
/// `perStaafLineair` [modes][bar − 1]: the part of each bar's estimate that the middle
/// nodes' motion along the elements and (3D) their twist about them alone take off (the
/// linear shapes, whose error falls with the square of the element length; the rest is
/// bending's). With lumped mass (`r.geconcentreerd`) each bar's estimate is what its lumped
/// mass takes from its consistent mass together with the consistent mass's error, and
/// `perStaafLineair` the linear shapes' part of the latter. `restFactor`: the factor on what
/// the splits take off (DelingsDoelen::restFactor).
struct EigenFoutSchatting {
  std::vector<double> fout;
  std::vector<std::vector<double>> perStaaf;
  std::vector<std::vector<double>> perStaafLineair;
};
std::unique_ptr<EigenFoutSchatting> SchatEigenFout(const Model& m, const EigenDeling& d, const StijfheidsStelsel& s,
                                                   const EigenResultaten& r, const std::vector<int>& modes,
                                                   const RekenOpties& opties, Shell& shell,
                                                   double restFactor = DelingsDoelen{}.restFactor);

/// The natural frequencies of `m` (the stiffness model of the road: timber with its mean
/// modulus) on the division of steps 1 to 4, whose lowest `convergeer` modes with mass
/// converge (`opdracht.aantal` are computed and returned). The results
/// are those of the divided copy with the user's node count, the inner points, the most
/// elements of a bar and whether the estimate was met, and the modes scaled at the user's
/// nodes. `deling` (not null) receives the division used. Null when stopped or when the
/// renumbering refused the model (message shown); throws EigenFout as
/// BerekenEigenfrequenties does.
std::unique_ptr<EigenResultaten> BerekenEigenfrequentiesVerdeeld(const Model& m, const EigenOpdracht& opdracht,
                                                                 int convergeer, const RekenOpties& opties,
                                                                 Shell& shell, EigenDeling* deling = nullptr);
