#pragma once
// The 2D non-linear iteration (`BerekenIteratief2D`): second-order (P-delta) effects,
// plastic hinges at bar ends and inside bars, elasto-plastic nodal springs and tension-only
// bars. It works on the calculation's copy of the model, which it changes (hinged ends,
// freed support rotations, plastic-moment loads, split bars and added nodes stay in it for
// the report and the plots; spring stiffnesses and the node loads of the non-linear case
// are put back at the end). Every pass sets the system up again and solves it through a
// PassRekenaar2D.
//
// Loops: A without tension-only bars (limit 25 passes), B with tension-only bars and
// another non-linear effect (limit 50), C with tension-only bars alone (each base case on
// its own, limit 50). After every solve of loops B and C the active set of tension-only
// bars follows the solve: a bar in compression goes off, a bar that is off and that the
// displacements stretch comes on again; the loop ends only when the set stays as it is.
// When a set comes back, one bar is switched at a time (the worst first); a set that still
// comes back does not settle, and the run ends with texts 9020 and 9021, without results.
//
// A run with plastic hinges alone follows the load from 0 to its factor event by event
// (each event a hinge that forms, at a bar end, under a force or at a couple, or where a
// moment line peaks under a distributed load; a hinge that such a peak moves away from
// goes with it in steps). In the state after every event, every hinge whose rotation runs
// back closes, its rotation locked in, however many at once. That result stands, for the
// holonomic passes of loop A know no history: they would close such a hinge without the
// rotation it gathered. Every other run, and one that a mechanism or a node with every bar
// end hinged ends on the way, takes loop A, whose hinges are then those of the events;
// there every hinge whose rotation runs against its moment closes in the pass that sees
// it, all together.
// Units: the model's force F and length L.

#include <array>
#include <string>
#include <vector>

#include "nonlinear/pass2d.h"
#include "reportlines/rekenverslag.h"
#include "texts/rekenmeldingen.h"

class Model;

/// Hinge state of one bar (`TPlastischeScharnier2D`).
struct PlastischScharnier2D {
  bool LKnoop = false, RKnoop = false;  ///< plastic hinge at node I, at node J
  bool TussenKnoop = false;             ///< split at a hinge inside the bar
  std::array<bool, 2> KnoopMomentAanbrengen{};  ///< put the opposite moment on node I, J
};

/// A hinge found inside a bar (`TExtraPScharnier`).
struct ExtraPScharnier {
  int STMetPScharnier = 0;        ///< the bar
  double PlaatsPScharnier = 0;    ///< distance from node I [L]
  double PlastischMoment = 0;     ///< signed like the bending moment there [F·L]
};

/// The run's state: what the updates share and what stays for the report and plots.
struct NietLineairStaat2D {
  int NL = 0;                                   ///< slot of the non-linear case (from 0)
  int OorspronkelijkAantalKnopen = 0, OorspronkelijkAantalStaven = 0;
  std::vector<PlastischScharnier2D> ScharnierToestand;   ///< [bar − 1]
  std::vector<double> PlastischMomentI, PlastischMomentJ;  ///< [bar − 1], signed [F·L]
  std::vector<std::array<double, 4>> AansluitStijfhedenOrigineel;  ///< [bar − 1] as entered
  std::vector<std::vector<double>> OpleggingenOrigineel;  ///< [node] rows of 3, row 0 unused
  std::vector<char> KnoopGemarkeerd;            ///< [node − 1]: all ends hinged, balanced
  /// [bar − 1][end]: the end made rigid again at a fully hinged node; it keeps its
  /// plastic moment as a load on the bar end for the rest of the run.
  std::vector<std::array<bool, 2>> StijfGemaakt;
  int AantalMomentBelastingenStart = 0;         ///< moment loads of case NL as entered
  int ToegevoegdeEindMomenten = 0;              ///< end moments added at inner hinges
  std::vector<double> KnoopBelastingenOrigineel;  ///< node loads of case NL, 3n
  std::vector<std::array<double, 7>> VeerstijfhedenOrigineel;  ///< [spring] as entered
  /// Node loads added without the load factor [case][3(node − 1) + c]: opposite plastic
  /// moments and the limits of yielded springs (case NL only).
  std::vector<std::vector<double>> ExtraKnoopLasten;
  /// Per bar of case NL after the last update: N_I, N_J (tension +), V_J, M_I, M_J.
  std::vector<std::array<double, 5>> StaafWaarden;
  /// [bar − 1][end] in case NL of the last solve: the plastic rotation [rad] of each hinge
  /// at a bar end (`PlastischeRotaties2D`), 0 at every other end; empty when not known.
  std::vector<std::array<double, 2>> PlastischeRotaties;
  /// [bar − 1][end]: the locked plastic rotation [rad] of a hinge at a bar end that closed
  /// again in the event where its rotation reversed (θ = φ_node − φ_end when it closed);
  /// 0 at every other end. Empty for a run that did not follow the events.
  std::vector<std::array<double, 2>> Knikken;
  /// How many hinges closed in the events on the way to the run's factor, those a moving
  /// peak left behind among them (0 for a run that did not follow the events).
  int GeslotenScharnieren = 0;
  std::vector<std::array<double, 2>> NormNieuw, NormVorig, MzNieuw;  ///< [bar − 1]
  std::vector<std::vector<char>> StaafNietAanwezig;  ///< [case][bar − 1]: gone slack
  std::vector<ExtraPScharnier> ExtraScharnieren;     ///< hinges of the last inner check
  /// [bar − 1]: the bar a bar added at a hinge inside a bar was split from; 0 for the
  /// bars as entered.
  std::vector<int> MoederStaaf;
  /// Node moments at the nodes added at inner hinges [3(node − 1) + 2], case NL, applied
  /// without the load factor.
  std::vector<double> BinnenKnoopMomenten;
  int IteratieTeller = 0;
  bool BezwijkenBereikt = false;   ///< breakdown: displacements beyond a quarter bar
  /// What broke the run down (with `BezwijkenBereikt`, or a run of the ultimate-load search
  /// that ended as Bezweken).
  enum class BezwijkSoort {
    Geen,
    Instabiel,     ///< the system of a solve was singular or not positive
    Onnauwkeurig,  ///< the solution of a solve was out of equilibrium (ill-conditioned)
    Mechanisme,    ///< a bar would carry three plastic hinges
    Draden,        ///< the set of active tension-only bars did not settle
    Verplaatsing,  ///< the largest translation passed a quarter of the longest bar
  } Bezwijking = BezwijkSoort::Geen;
  /// Case NL with elasto-plastic springs, [3(node − 1) + c]: 1 where a spring yielded in
  /// the run; it carries its limit `VeerGrensLasten`, which the passes put on the node as
  /// a load (part of `ExtraKnoopLasten`). Empty when none yielded.
  std::vector<char> VeerGevloeid;
  std::vector<double> VeerGrensLasten;
  bool MechanismeGevonden = false;  ///< a bar would carry three plastic hinges
  int MechanismeStaaf = 0;
  bool NietGeconvergeerd = false;   ///< loop A stopped at 25 passes without convergence
  /// For the report: the passes, the break-off error and the largest relative change of
  /// the last convergence test (loop C: the most passes and the largest change of a case).
  IteratieVerslag Verslag;
};

/// How a run of the iteration ended.
enum class IteratieAfloop {
  Klaar,      ///< results written (also with `BezwijkenBereikt`)
  Bezweken,   ///< in the ultimate-load search: singular system or mechanism, no results
  Fout,       ///< the run failed (message shown) or was stopped
};

/// The loop limits.
inline constexpr int kMaxPassenA = 25, kMaxPassenBC = 50;

/// The iteration for one run on `m` (the calculation's copy), following
/// `m.NietLineairBasisBelastingGeval` (loops A and B) or every base case (loop C), with the
/// model's switches and `m.AfbreekCriterium`. With `m.BezwijkBerekeningNietLineair` the run
/// is a step of the ultimate-load search: a singular system or a mechanism then ends it as
/// Bezweken without a message. Messages and progress lines go through `meld`.
IteratieAfloop BerekenIteratief2D(Model& m, PassRekenaar2D& rekenaar, const RekenMeldingen& meld,
                                  NietLineairStaat2D& staat);

/// The displacement test: the largest change of the translation lengths of the nodes
/// between `vorig` and `nu` against `criterium` × the largest translation, and the same for
/// the rotations; equality counts as converged when `gelijkTelt` (loop C) or when nothing
/// changed at all.
bool VerplaatsingenGeconvergeerd(const std::vector<std::array<double, 3>>& nu,
                                 const std::vector<std::array<double, 3>>& vorig,
                                 double criterium, bool gelijkTelt);

/// The largest relative change that VerplaatsingenGeconvergeerd weighs, for the report:
/// of the translation lengths against the largest translation and of the rotations
/// against the largest rotation, the larger of the two (a part that is 0 in `nu`
/// and in `vorig` counts 0; one that is 0 in `nu` alone, +∞).
double VerplaatsingVerandering(const std::vector<std::array<double, 3>>& nu,
                               const std::vector<std::array<double, 3>>& vorig);

/// The warning of loop A stopping at its limit without convergence (text 9006) in the
/// language of `taalOffset`; the report repeats it.
std::string NietGeconvergeerdTekst(int taalOffset);

/// The quarter check: the largest translation of `u` exceeds a quarter of `langste` [L].
bool BovenKwartLengte(const std::vector<std::array<double, 3>>& u, double langste);
