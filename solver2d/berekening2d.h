#pragma once
// One linear 2D static run (`BerekenConstructie2D`) and the result arrays it leaves for
// the report writer, the result windows and the plots. The run reads the model and never
// changes it; everything it computes lives in a Resultaten2D owned by the calculation road.
//
// Slots: slot s < AantalBasisBelastingen is base load case s + 1; slot
// AantalBasisBelastingen + c − 1 is combination c.
// Units: the model's force F and length L; rotations in radians.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/opleggingen2d.h"
#include "numerics/eigenstelsel.h"
#include "numerics/hernummering.h"
#include "numerics/lineairstelsel.h"
#include "reportlines/rekenverslag.h"
#include "reportlines/tweedeordegrens.h"
#include "solver2d/staafbelasting2d.h"
#include "solver2d/staafstijfheid2d.h"
#include "texts/rekenmeldingen.h"

class Model;
class Shell;
struct StaafEinden2D;

/// The section of bar b as the solver takes it: E (the design modulus of timber under its
/// check), A, I, taper, density, shear shape factor, Poisson's ratio and width.
StaafDoorsnede2D DoorsnedeBerekening2d(const Model& m, int b);

/// Geometry of one bar in the solver (`StaafGeometrieRekenen2D`): end
/// coordinates with offsets [L], length [L], angle α [rad], end direction cosines in
/// the axes of the end nodes. The ends and length are the general bar geometry's
/// (geometry/staafgeometrie.h); this adds the angle and the end directions turned into
/// roll-support axes, and the run decides itself whether the eccentric offsets apply.
struct StaafGeometrie2D {
  double xI = 0, yI = 0, xJ = 0, yJ = 0;
  double L = 0, cosA = 1, sinA = 0, hoek = 0;
  double exI = 0, eyI = 0, exJ = 0, eyJ = 0;
  EindRichtingen2D r;
};
StaafGeometrie2D StaafGeometrieRekenen2D(const Model& m, int staaf, bool excentrisch);
/// The same from the bar's end points `e` (offsets included where they apply), its
/// offsets (exI, eyI, exJ, eyJ) in global axes [L] and the angles of the first axes of its
/// end nodes [rad] (KnoopAsHoek).
StaafGeometrie2D StaafGeometrieRekenen2D(const StaafEinden2D& e, const std::array<double, 4>& offsets,
                                         double asHoekI, double asHoekJ);

/// Global axes of node n: 0 at an ordinary node; at a roll support the angle
/// β = RolHoek + 90° of its first axis [rad].
double KnoopAsHoek(const Model& m, int knoop);

/// How a second-order run of the non-linear road ended against the range of its theory
/// (reportlines/tweedeordegrens.h), and how its ultimate-load search ended.
struct TweedeOrdeEinde2D {
  /// What broke down in the run one step above the last stable factor of the search.
  enum class Oorzaak { Geen, Instabiel, Onnauwkeurig, Mechanisme, Draden, Verplaatsing };
  bool zoektocht = false;            ///< an ultimate-load search gave the factor
  Oorzaak oorzaak = Oorzaak::Geen;   ///< Geen: no run broke down up to the upper limit
  double factor = 0;                 ///< the load factor of the run (the last stable one)
  double bezwijkFactor = 0;          ///< the factor of the last run that broke down
  /// The search ended where the stiffness matrix stopped being positive, the material
  /// elastic throughout: `factor` and `bezwijkFactor` bound the elastic critical factor.
  bool elastischeGrens = false;
  double rotatie = 0;                ///< the largest rotation of a bar's axis [rad]
  int rotatieStaaf = 0;              ///< its bar (1-based; 0: none)
  /// Bars whose stresses pass their allowable stresses at the factor of a search; those
  /// of the first-order calculation at that factor when no state is shown (`eersteOrde`).
  std::vector<SpanningBovenGrens> spanningen;
  bool eersteOrde = false;
  bool BuitenBereik() const { return BuitenTweedeOrdeBereik(rotatie); }
  /// No displacements or forces are shown as a converged state.
  bool GeenToestand() const { return elastischeGrens || BuitenBereik(); }
};

class Resultaten2D {
 public:
  int AantalKnopen = 0, AantalStaven = 0, AantalBasisBelastingen = 0, AantalCombinaties = 0;
  /// Disc nodes of a run with discs: nodes AantalKnopen + 1 … AantalKnopen + this, whose
  /// displacements `Verplaatsing` gives like those of the frame nodes (rotation 0).
  int AantalSchijfKnopen = 0;
  KnoopNummering2D Nummering;       ///< positions of the nodes
  int HalveBandBreedte = 0;         ///< b in nodes; row width W = 3(b + 1)
  std::size_t BandMatrixGrootte = 0;  ///< terms of the band, W × equations
  OpleggingsGegevens2D Opleggingen;
  std::vector<StaafGeometrie2D> Geometrie;  ///< [bar − 1]

  /// [slot][equation]: displacements in solver order and node axes (`KnoopVerplaatsingen`).
  std::vector<std::vector<double>> KnoopVerplaatsingen;
  /// [slot][6 (bar − 1) + c]: end forces on the bar, c = Fx, Fy, M at node I then J, in
  /// the axes of the end nodes; set 1 includes the moment transfer of eccentric ends
  /// (forces at the node), set 2 is at the bar ends themselves (= set 1 without offsets).
  std::vector<std::vector<double>> Staafkrachten, Staafkrachten2;
  /// Support reactions (Fx, Fy, M) in global axes, [case − 1][node − 1] and
  /// [combination − 1][node − 1]; zero at nodes without support or spring.
  std::vector<std::vector<std::array<double, 3>>> OplegReacties2D, OplegReacties2DCombinaties;
  /// The largest translation exceeded a quarter of the size of the structure (text 2447
  /// shown).
  bool ExtremeVerplaatsingen = false;
  /// Per base case [case − 1]: the estimate of the relative error of its displacements
  /// that the refinement of the solve leaves (LineairStelsel::FoutSchattingen); the report
  /// warns when it is above kFoutSchattingGrens.
  std::vector<double> FoutSchattingen;
  /// What a non-linear run (nonlinear/) leaves for the report: the counts before the
  /// iteration added nodes and bars at hinges inside bars, the supports before it freed
  /// rotations ([node] rows of 3), whether the run broke down (displacements beyond a
  /// quarter of the longest bar) and whether loop A stopped at its limit unconverged.
  int OorspronkelijkAantalKnopen = 0, OorspronkelijkAantalStaven = 0;
  std::vector<std::vector<double>> OpleggingenOrigineel;
  bool BezwijkenBereikt = false, NietGeconvergeerd = false;
  /// The iteration of a non-linear run (its passes, break-off error and the change its
  /// last test weighed), for the reports; no iterations after a linear run.
  IteratieVerslag Iteratie;
  /// The node loads the last pass added without the load factor [case][3(node − 1) + c]
  /// (NietLineairePass2D::ExtraKnoopLasten); empty after a linear run.
  std::vector<std::vector<double>> ExtraKnoopLasten;
  /// Case NL of a run with elasto-plastic springs, [3(node − 1) + c]: 1 where the spring
  /// yielded; it carries its limit `VeerGrensLasten` [F or F·L], which the pass put on the
  /// node as a load (part of `ExtraKnoopLasten`) and which is the node's support force in
  /// that direction. Empty when no spring yielded.
  std::vector<char> VeerGevloeid;
  std::vector<double> VeerGrensLasten;
  /// Set by the non-linear road after a second-order run: where it stands against the
  /// range of its theory. When it shows no state (GeenToestand), `BezwijkenBereikt` is set
  /// and `Iteratie` is empty: the report shows no tables and the result windows refuse.
  std::optional<TweedeOrdeEinde2D> TweedeOrdeEinde;
  /// The locked plastic rotations of the last pass [case][bar − 1][end] [rad]
  /// (NietLineairePass2D::Knikken), which the lines inside the bars take; empty after a
  /// linear run.
  std::vector<std::vector<std::array<double, 2>>> Knikken;
  /// [bar − 1]: the normal force [F] (tension positive) with which the bar took its
  /// second-order terms in the last pass of a geometric non-linear run (the same for every
  /// case; 0 for a bar that took none); empty after a run without geometric terms. The
  /// lines inside the bars take it, so that they bend as the solve did.
  std::vector<double> TweedeOrdeNormaalKracht;
  /// [node − 1]: a support whose rotation the plastic-hinge run freed, a hinge moved into
  /// it; its reaction moment in the non-linear case is that hinge's plastic moment.
  std::vector<char> PlastischOplegMoment;
  /// [case]: the nodes whose free directions the pass held because no bar of it reached
  /// them (all their tension-only bars slack); empty after a linear run.
  std::vector<std::vector<int>> VastgehoudenKnopen;
  /// The model as the non-linear iteration left it (split bars, added nodes, hinged ends
  /// and their hinge flags, freed supports), which these results belong to; null after a
  /// linear run, whose results belong to the model as entered.
  std::shared_ptr<const Model> RekenModel;
  /// How the system was stored and solved, the memory of its factorisation [bytes], and
  /// the seconds of the steps.
  StelselOpslag Opslag = StelselOpslag::Band;
  std::uint64_t FactorGeheugen = 0;
  StapTijden Tijden;

  int AantalSlots() const { return AantalBasisBelastingen + AantalCombinaties; }
  /// Displacement of node n (1-based) in slot s: Ux, Uy [L] in global axes, φ [rad].
  std::array<double, 3> Verplaatsing(int slot, int knoop) const;
  /// End forces of bar b (1-based) in slot s in the bar axes, solver convention (forces
  /// on the bar: N_I = −tension): N, V, M at node I then J.
  EindKrachten2D EindKrachtenLokaal(int slot, int staaf) const;
  /// Support reaction of node n in slot s, global axes.
  std::array<double, 3> OplegReactie(int slot, int knoop) const;

  std::vector<double> knoopAsHoek_;  ///< [node], β of roll supports, 0 elsewhere
};

/// Forms the combination slots of `r` again from its base slots (displacements, end
/// forces, support reactions), each combination the sum of factor × base case: for results
/// whose base cases were solved one by one (tension-only bars, each case with its own
/// active bars).
void VormCombinaties2D(const Model& m, Resultaten2D& r);

/// The flat end-force list of the base cases (`VulResultaatVectorStaafkrachten2D`): for
/// every base case, every bar, N, V, M at node I then at node J in the bar axes
/// (`EindKrachtenLokaal`); value k of bar b in case s at 6·S·s + 6(b − 1) + k.
std::vector<double> ResultaatVectorStaafkrachten2D(const Resultaten2D& r);

/// What one pass of the non-linear iteration (nonlinear/) adds to a run; the model itself
/// carries the pass's hinges, freed supports, plastic-moment loads and yielded springs.
struct NietLineairePass2D {
  /// Geometric terms: per bar [bar − 1] the normal forces N_I, N_J [F] (tension positive)
  /// and end moments M_I, M_J [F·L] of the previous pass; empty: no geometric terms.
  std::vector<std::array<double, 2>> NormNieuw, MzNieuw;
  /// Bars left out of the pass [bar − 1] (tension-only bars gone slack): no stiffness; their
  /// self weight hangs from their two nodes (no end moments), and their end forces are
  /// what holds it (0 without self weight). A node that no bar of the pass reaches has its
  /// unloaded free directions held (Resultaten2D::VastgehoudenKnopen). Empty: every bar
  /// takes part.
  std::vector<char> StaafUit;
  /// Node loads [case][3(node − 1) + c] (Fx, Fy [F], M [F·L]) added to the model's node
  /// loads without the load factor: the opposite plastic moments at hinges and the limit
  /// forces of yielded springs. Empty: none.
  std::vector<std::vector<double>> ExtraKnoopLasten;
  /// Locked plastic rotations [case][bar − 1][end] [rad]: a plastic hinge at a rigid bar
  /// end that has closed again keeps the rotation it had gathered, θ = φ_node − φ_end, the
  /// bar's end section turned by −θ against its node. The bar takes it as an imposed
  /// deformation (its end forces K·(u − θ), the equivalent loads −K·θ). Empty: none.
  std::vector<std::vector<std::array<double, 2>>> Knikken;
  /// Set by the run: the system was singular or not positive, or its solution was out
  /// of equilibrium. Nothing was shown; `InstabielCode` names the place ("3" … "6", "1").
  bool Instabiel = false;
  std::string InstabielCode;
};

/// The constraint step of a linear 2D run: how nodes are bound beyond their bars.
enum class Beperking2D {
  /// None: every node has its own equations.
  Geen,
  /// The tied nodes of the model (or, with influence lines, the unit jumps of their cuts)
  /// eliminated by transformation, Aᵀ·K·A (solver2d/koppelingen2d.h). This form keeps the
  /// visible behaviour of the run with tied nodes: a tying that cannot be calculated is
  /// refused before anything else, hinges are taken as hinges, an instability is reported
  /// by text 2407 with its place but without the diagnosis of the plain run, the progress
  /// shows no blank lines around the solve and "dependent nodes restored" (text 2502) when
  /// tyings take part, and the quarter-length check leaves the unit cases of influence lines
  /// alone.
  Koppelingen,
};

/// The one linear 2D static run; its constraint step is `beperking`:
///  0. (tied nodes) the tyings, chains composed (KoppelingenVanModel);
///  1. - 3. support data, the bars read once into the analysis model (solver2d/
///     rekenmodel2d.h: sections, end springs, hinge codes, bedding, geometry), node
///     renumbering, bar geometry with offsets in node axes (and the disc nodes after the
///     frame nodes when discs take part);
///  4. load realisation;
///  5. band size (tied nodes: of the elements after the elimination) and the storage of the
///     linear system (numerics/lineairstelsel.h): the band, or sparse for a job whose band
///     would be far larger than the sparse factor;
///  6. the load terms of bedded bars, the elimination of the loads (tied nodes), assembly;
///  7. supports and springs (the dependent nodes held);
///  8. one factorisation, substitution per base case;
///  9. the equilibrium check;
/// 10. the displacements (the dependent nodes restored) and the end forces of every bar
///     from its own matrices;
/// 11. the quarter-length check; 12. combinations; 13. support reactions (KnoopResten2D).
/// Returns false (the error flag) when the run failed; the reason has then been shown
/// through the shell (instability: text 2407 with its code, and the node and direction of
/// the failing pivot; a solution out of equilibrium, the structure ill-conditioned:
/// `SlechtGeconditioneerdMelding` naming the load case; a factor that does not fit in
/// the free memory: text 2410 with `GeheugenMelding`; memory: text 1598; more than 50
/// bars at a node: texts 1877/1878; a tying that cannot be calculated: its text) and `uit`
/// holds no result. When the stop request of `opties` is set the run ends quietly: false,
/// no message, no result. `stelsel` sets the free-memory figure, the storage and the
/// threads (tests and benchmarks).
///
/// With `pass` the run is one pass of the non-linear iteration (no tied nodes): the pass's
/// terms are added, the quarter-length check is left to the iteration, and an unstable or
/// ill-conditioned system is not reported but returned in `pass->Instabiel`.
bool BerekenConstructie2D(const Model& m, const RekenOpties& opties, Shell& shell,
                          Resultaten2D& uit, const StelselOpties& stelsel = {},
                          NietLineairePass2D* pass = nullptr, Beperking2D beperking = Beperking2D::Geen);

/// The stiffness of a 2D model as the static run forms it, without loads, for the
/// natural-frequency analysis (numerics/eigenstelsel.h): that of its analysis model as
/// entered (BouwStijfheidsStelsel2D of solver2d/rekenmodel2d.h): the node renumbering of a
/// run, the bars as elements with their stiffness (hinge codes honoured as in a linear run,
/// end springs, shear deformation, offsets, bedding) and how their ends move with their
/// nodes, and how every equation is held (supports and node springs, step 7). Null when the
/// renumbering refused the model (more than 50 bars at a node: texts 1877/1878 shown) or
/// the stop request of `opties` was seen. The system holds what it needs of `m`.
std::unique_ptr<StijfheidsStelsel> BouwStijfheidsStelsel2D(const Model& m, const RekenOpties& opties,
                                                          Shell& shell);
