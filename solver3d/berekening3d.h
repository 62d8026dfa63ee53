#pragma once
// One linear 3D static run (`BerekenConstructie3D`) and the result arrays it leaves for the
// result tables, the per-bar diagrams and the plots. The run reads the model and never
// changes it; everything it computes lives in a Resultaten3D owned by the calculation
// road. Shares the node renumbering and the linear system with the 2D solver.
//
// Slots: slot s < AantalBasisBelastingen is base load case s + 1; slot
// AantalBasisBelastingen + c − 1 is combination c.
// Units: the model's force F and length L; rotations in radians. Six degrees of freedom
// per node in global axes: ux, uy, uz, rx, ry, rz.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "numerics/hernummering.h"
#include "numerics/lineairstelsel.h"
#include "numerics/matrix3d.h"
#include "reportlines/rekenverslag.h"
#include "reportlines/tweedeordegrens.h"
#include "solver3d/geometrischestijfheid3d.h"
#include "solver3d/staafgeometrie3d.h"
#include "solver3d/staafstijfheid3d.h"
#include "solver3d/tweedeordedeling3d.h"
#include "texts/rekenmeldingen.h"

class Model;
class RekenModel3D;
class Shell;

/// The largest value of one kind of displacement in a result and where it occurs.
struct GrootsteWaarde3D {
  double waarde = 0;   ///< its magnitude [L] or [rad]
  int plaats = 0;      ///< node (translation, rotation) or member (twist), 1-based; 0: none
  int component = -1;  ///< translation, rotation: 0 … 5 for Ux … phi-z; twist: the end, 0 I, 1 J
};

/// The largest displacements of one slot of a result: the node translation (its length,
/// `component` the largest of its three parts), the node rotation (the largest of the
/// three parts) and the members' own rotation about their axes (twist, end I or J).
struct GrootsteVerplaatsingen3D {
  GrootsteWaarde3D translatie, rotatie, torsie;
};

/// How a second-order run ended against the range of its theory
/// (reportlines/tweedeordegrens.h), and how its ultimate-load search ended, for the report
/// and the closing message: the load factor of the run (the last stable one of a search),
/// what broke down in the run one step above it, and the largest displacements and
/// rotations of the run.
struct TweedeOrdeEinde3D {
  enum class Oorzaak {
    Geen,          ///< no run broke down: the search passed the upper limit
    Instabiel,     ///< the system became singular or not positive (`knoop`, `richting` when known)
    Onnauwkeurig,  ///< the solution was out of equilibrium: the structure is ill-conditioned
    Verplaatsing,  ///< the largest translation `waarde` exceeded `grens`, a quarter of the longest member
  };
  bool zoektocht = false;    ///< an ultimate-load search gave the factor
  Oorzaak oorzaak = Oorzaak::Geen;
  double factor = 0;         ///< the load factor of the run (the last stable one)
  double bezwijkFactor = 0;  ///< the factor of the last run that broke down
  int knoop = 0;             ///< node (1-based) of the failing equation or of the translation; 0 unknown
  int richting = -1;         ///< its direction 0 … 5 (Ux … phi-z); −1 unknown
  double waarde = 0, grens = 0;  ///< Verplaatsing: the translation and the limit [L]
  GrootsteVerplaatsingen3D grootste;  ///< of the run
  /// The largest rotation inside a member [rad]: the slope of its axis between the
  /// division points of its deflection lines (both planes together), or its twist at a
  /// point between its ends; `plaats` the member, `component` 0 the slope, 1 the twist.
  GrootsteWaarde3D binnen;
  /// The search ended where the stiffness matrix stopped being positive: `factor` and
  /// `bezwijkFactor` bound the elastic critical factor (reportlines/tweedeordegrens.h).
  bool elastischeGrens = false;
  /// Bars whose stresses pass their allowable stresses at the factor of a search: those of
  /// the final run, or of the first-order solve at the factor when no state is shown
  /// (`eersteOrde`).
  std::vector<SpanningBovenGrens> spanningen;
  bool eersteOrde = false;
  /// The largest node rotation, member twist or slope inside a member passes the range of
  /// the theory.
  bool BuitenBereik() const {
    return BuitenTweedeOrdeBereik(grootste.rotatie.waarde) || BuitenTweedeOrdeBereik(grootste.torsie.waarde) ||
           BuitenTweedeOrdeBereik(binnen.waarde);
  }
  /// No displacements or forces of the run are shown as a converged state.
  bool GeenToestand() const { return elastischeGrens || BuitenBereik(); }
};

class Resultaten3D {
 public:
  int AantalKnopen = 0, AantalStaven = 0, AantalBasisBelastingen = 0, AantalCombinaties = 0;
  KnoopNummering2D Nummering;        ///< positions of the nodes (shared with 2D)
  int HalveBandBreedte3D = 0;        ///< largest |position I − position J| over the members
  std::size_t GrootteBandMatrix = 0; ///< max(20000, 36 × nodes × (half band + 1)) terms
  bool Excentriciteiten3DAanwezig = false;
  /// [member − 1]: ends, length and local axes; L = 0 for a member whose ends coincide
  /// (it takes no part in the calculation).
  std::vector<StaafGeometrie3D> Geometrie;

  /// [slot][equation]: displacements in solver order, global axes (`Verplaatsingen3D`).
  /// The rotations are those the beam elements take at their ends: about a member's axis
  /// its twist φ, across it the slopes of the axis (θy = −w′, θz = v′ in the member's
  /// axes). To second order a member that both twists and bends turns its end section by
  /// a rotation vector that differs from them by ½·φ·θ across the axis (θy + ½·φ·θz,
  /// θz − ½·φ·θy); the deflection lines and the reports use the slopes.
  std::vector<std::vector<double>> Verplaatsingen3D;
  /// [slot][12 (member − 1) + k]: end forces on the member in global axes, k = Fx, Fy, Fz,
  /// Mx, My, Mz at end I then J. `StaafKrachten` are passed to the nodes (offset moments
  /// included); `StaafKrachtenExc` act at the member ends themselves (only filled when
  /// the model has eccentric connections).
  std::vector<std::vector<double>> StaafKrachten, StaafKrachtenExc;
  /// [slot][node − 1]: support reactions in global axes (zero at free nodes).
  std::vector<std::vector<std::array<double, 6>>> OplegReacties3D;
  /// The largest translation exceeded a quarter of the size of the structure (text 2447
  /// shown).
  bool ExtremeVerplaatsingen = false;
  /// Per base case [case − 1]: the estimate of the relative error of its displacements
  /// that the refinement of the solve leaves (LineairStelsel::FoutSchattingen); the report
  /// warns when it is above kFoutSchattingGrens.
  std::vector<double> FoutSchattingen;
  /// Set by the non-linear road: the run that gave these results broke down or had not
  /// settled within its passes, so the structure is near collapse and its displacements
  /// are indefinite (the report says so; the result windows refuse to show them).
  bool BezwijkenBereikt = false;
  /// [member − 1]: the normal force [F] (tension positive) under which a pass of the
  /// second-order iteration formed each member's stiffness and span loads; the force
  /// distribution adds its moment N·δ inside the member in every case and combination of
  /// the run. Empty for a linear run.
  std::vector<double> TweedeOrdeNormaalKracht;
  /// [member − 1]: a member that the pass divided inside (NietLineairePass3D::Delen) keeps
  /// its elements' solution in every base case; the lines inside it follow from them. Empty
  /// (or no elements) for a member of one element and for a linear run.
  std::vector<TweedeOrdeStaafDeling3D> TweedeOrdeDelen;
  /// Set by the non-linear road: how finely the members were divided inside the passes
  /// and whether the results converged on that division.
  DelingVerslag TweedeOrdeDeling;
  /// Set by the non-linear road after a second-order run: where it stands against the
  /// range of its theory, and how its ultimate-load search ended. When it shows no state
  /// (GeenToestand), `BezwijkenBereikt` is set and `Iteratie` is empty: the report shows
  /// no tables and the result windows refuse.
  std::optional<TweedeOrdeEinde3D> TweedeOrdeEinde;
  /// Set by the non-linear road: the iteration of the run that gave these results (its
  /// solves, break-off error and the change its last test weighed), for the reports.
  IteratieVerslag Iteratie;
  /// How the system was stored and solved, the memory of its factorisation [bytes], and
  /// the seconds of the steps.
  StelselOpslag Opslag = StelselOpslag::Band;
  std::uint64_t FactorGeheugen = 0;
  StapTijden Tijden;
  /// The sparse system of a linear run whose model asks for the critical load factors
  /// (AlfaCrGevraagd): its order and symbolic analysis and, when the memory left free
  /// holds as much again, the numbers of its factor, for the buckling analysis of the same
  /// stiffness (stability/knikfactor3d.h), which takes them over while it runs and gives
  /// them back. Empty otherwise. Shared by copies of the results.
  std::shared_ptr<StelselHergebruik> Stelsel;
  /// The analysis model the run was computed on (its members' data as the run took them,
  /// E after the timber rule): the diagrams and checks read a member's section from it, so
  /// that they stay those of these results when the model is edited after the run. Shared
  /// by copies; null in results made otherwise (StaafGegevensVan3D then reads the model).
  std::shared_ptr<const RekenModel3D> Rekenmodel;

  int AantalSlots() const { return AantalBasisBelastingen + AantalCombinaties; }
  /// Displacements of node n (1-based) in slot s: ux, uy, uz [L], rx, ry, rz [rad].
  std::array<double, 6> Verplaatsing(int slot, int knoop) const;
  /// End forces of member b (1-based) in slot s in its local axes, as the flat end-force
  /// list holds them: x·F, y·F, z·F, x·M, y·M, z·M at end I, then at end J, from the
  /// member-end set when the model has eccentric connections.
  Vec12 EindKrachtenLokaal(int slot, int staaf) const;
  /// Support reaction of node n in slot s, global axes.
  std::array<double, 6> OplegReactie(int slot, int knoop) const { return OplegReacties3D[slot][knoop - 1]; }
};

/// The largest translation, rotation and member twist of `slot` (0-based) in `r`, a run of
/// `m` (the twist from the members' own end displacements, offsets included).
GrootsteVerplaatsingen3D BepaalGrootsteVerplaatsingen3D(const Model& m, const Resultaten3D& r, int slot);

/// The flat end-force list of the base cases: for every base case, every member, the
/// twelve local values of `EindKrachtenLokaal`; value k of member b in case s at
/// 12·S·s + 12(b − 1) + k (S members). Combinations add nothing to it.
std::vector<double> ResultaatVectorStaafkrachten3D(const Resultaten3D& r);

/// A member's data as the static run reads them from the model: end points (with their
/// offsets when `excentrisch`), section (E of timber divided by its γM when the EC5 check
/// is on), hinge codes, shear deformation, warping side and the subgrade moduli (the last
/// bedding entry that names the member counts). False, with `s` holding only the number,
/// when a node number of the member lies outside the model.
bool LeesStaafGegevens3D(const Model& m, int b, bool excentrisch, StaafGegevens3D& s);

/// Member b's data as the run of `r` took them: from the analysis model of the results
/// when they keep one (of a divided model: element b), else as LeesStaafGegevens3D reads
/// them from `m` (with the results' choice of offsets). None when a node number of the
/// member lies outside the model.
std::optional<StaafGegevens3D> StaafGegevensVan3D(const Model& m, const Resultaten3D& r, int b);
/// The same from the analysis model `a` of `m` (null: read from `m`, with the offsets when
/// `excentrisch`).
std::optional<StaafGegevens3D> StaafGegevensVan3D(const Model& m, const RekenModel3D* a, int b, bool excentrisch);

/// Whether the model asks for the critical load factors: the buckling eigenvalue option
/// with at least one member buckling check (elastic, Eurocode 3 or 5) and no
/// reinforcement data.
bool AlfaCrGevraagd(const Model& m);

/// One linear 3D static run: renumbering, load realisation (self weight, distributed,
/// temperature, point and arbitrary member loads), the storage of the system (the band,
/// or sparse for a job whose band would be far larger than the sparse factor) with the
/// memory check, then the linear system (numerics/lineairstelsel.h): assembly, supports
/// and springs (a support value that IsVoorgeschreven is prescribed, as the input checks
/// and the echo read it), one factorisation, substitution per base case, the equilibrium
/// check; end forces, the extreme-displacement check, combinations and reactions.
/// Returns false when the run failed; the reason has then been shown through the shell
/// (unsolvable job: text 3546 with its code, and the node and direction of the failing
/// pivot; "1" for a bedded member without bending stiffness; a solution out of
/// equilibrium, the structure ill-conditioned: `SlechtGeconditioneerdMelding` naming the
/// load case; a factor that does not fit in the free memory: text 2410 with
/// `GeheugenMelding`, and nothing is assembled; memory: text 1598; an invalid member
/// load: its bar and case with the reason; any other exception: the error box with its
/// class name and text 4940) and `uit` holds no result. When the stop request of
/// `opties` is set the run ends quietly: false, no message, no result. `stelsel` sets the
/// free-memory figure, the storage and the threads (tests and benchmarks).
///
/// With `pass` the run is one pass of the non-linear iteration: every member takes its
/// second-order stiffness from the pass's forces (TweedeOrdeStaafStijfheid3D, the polar
/// moment in torsion), there is no extreme-displacement check, and an unstable or
/// ill-conditioned system is not reported but returned in `pass->Instabiel`.
///
/// This form builds the analysis model of `m` (solver3d/rekenmodel3d.h) and runs on it.
bool BerekenConstructie3D(const Model& m, const RekenOpties& opties, Shell& shell,
                          Resultaten3D& uit, const StelselOpties& stelsel = {},
                          NietLineairePass3D* pass = nullptr);
/// The same run on the analysis model `rekenModel` of `m`, built once by the caller (the
/// passes of an iteration share it; null: built here): the elements' data and geometry
/// come from it, the loads, supports, springs and options from `m`, and the results keep
/// it. A divided model (RekenModel3D::Deel) is solved element for element and node for
/// node, numbered as the same splits of the tables number them (solver3d/staafsplitsen3d.h),
/// every member load cut onto its member's elements as those splits divide it; its inner
/// nodes are free and carry no load, and the results' members are its elements. An analysis
/// model of another model (other counts of the user's nodes or members) is refused with an
/// internal error, no result.
bool BerekenConstructie3D(const Model& m, std::shared_ptr<const RekenModel3D> rekenModel,
                          const RekenOpties& opties, Shell& shell, Resultaten3D& uit,
                          const StelselOpties& stelsel = {}, NietLineairePass3D* pass = nullptr);
