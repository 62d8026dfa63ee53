#pragma once
// The natural frequencies and mode shapes of a plane or space frame: the stiffness of the
// static solver (numerics/eigenstelsel.h: hinge codes, end springs, shear deformation,
// offsets, bedding, spring supports), the mass of the bars (consistent or lumped) and the
// concentrated node masses, the generalized eigenproblem M·x = λ·K·x (λ = 1/ω²) on the
// free equations, solved for the lowest modes (dense for small systems, Lanczos on the
// Cholesky factor of K for large ones) and checked by a Sturm count, then sorted from the
// lowest frequency up and scaled so that the largest component of every mode is +1.
//
// Lanczos works on the band factor of K over the free equations, or, where the cost model
// of the static run (numerics/lineairstelsel.h) finds the sparse factor the cheaper one,
// on the sparse Cholesky factor of K over all equations with the supports held as in the
// static run (a held equation has no mass, so its μ is 0). The Sturm count of K − σ·M
// needs the negative pivots of an LDLᵀ elimination, which a Cholesky factorisation does
// not give: on the band, or on the fronts of the sparse factor's own analysis.
//
// Units. The model's force F and length L; masses in kg (SI: densities in kg/m³, node
// masses in kg, mass moments of inertia in kg·L²) or as weights (imperial: densities in
// lb/in³, node masses in lb, inertias in lb·L²; mass = weight / 386.4 in/s², also for
// models in feet). λ in s², ω in rad/s. Any prescribed support value fixes its component.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numerics/lineairstelsel.h"
#include "texts/foutbox.h"
#include "texts/rekenmeldingen.h"

class Model;
class StelselMatrix;
struct StijfheidsStelsel;

/// The gravity acceleration by which weights become masses in imperial models [in/s²].
inline constexpr double kZwaartekrachtInch = 386.4;

/// How the model's units enter the eigenproblem: ω² = stijfheid · (K in F/L) / (M in
/// massa units with lengths L).
struct DynamicaEenheden {
  double lengte = 1;    ///< metres (SI) or inches (imperial) per model length unit
  double kracht = 1;    ///< newtons (SI) or pounds (imperial) per model force unit
  double massaDeler = 1;  ///< model mass figure / this = mass (1 SI, 386.4 imperial)
  /// The factor of the stiffness: kracht / lengte.
  double Stijfheid() const { return kracht / lengte; }
};

/// The factors of the model's unit system (`Eenheden`): kN-m, kN-mm, N-m, N-mm, lb-in,
/// lb-ft (an unknown pair counts as the first of its system).
DynamicaEenheden DynamicaEenhedenVan(const Model& m);

/// The largest admissible number of modes (`NEMaxfreq`): the free degrees of freedom
/// that carry mass. 2D: lumped 2n − 2·clamped − 2·hinged − other, consistent 3n − 3·clamped
/// − 2·hinged − other, where every prescribed value (0 or a settlement) counts as fixed;
/// 3D: lumped 3n minus the supported translations, consistent 6n minus every supported
/// component.
int NEMaxfreq(const Model& m, bool geconcentreerd);

/// The inner points of one bar of the user's model where the analysis divided it into
/// elements: their places along the bar as parts of its length (0 < a < 1, ascending,
/// measured between the bar's end points, offsets included) and their node numbers in the
/// analysis (after the user's nodes). Empty for a bar taken as one element.
struct StaafDeling {
  std::vector<double> plaats;
  std::vector<int> knopen;
};

/// The mode shapes as the report writes them and the mode plots draw them:
/// [mode][node][component], all three from 1 (index 0 unused); with the inner points of
/// the bars the analysis divided (`Delingen`, [bar − 1]; empty or shorter: none), whose
/// nodes follow the user's nodes.
struct EigenVormTabel : std::vector<std::vector<std::array<double, 7>>> {
  using Basis = std::vector<std::vector<std::array<double, 7>>>;
  using Basis::Basis;
  EigenVormTabel() = default;
  EigenVormTabel(Basis b) : Basis(std::move(b)) {}  // NOLINT: plot data of other analyses
  std::vector<StaafDeling> Delingen;
  /// The inner points of bar `staaf` (0-based); null when it has none.
  const StaafDeling* Deling(int staaf) const {
    return staaf >= 0 && static_cast<std::size_t>(staaf) < Delingen.size() &&
                   !Delingen[static_cast<std::size_t>(staaf)].knopen.empty()
               ? &Delingen[static_cast<std::size_t>(staaf)]
               : nullptr;
  }
};

/// The results of one analysis, kept for the report, the mode plots and the earthquake
/// response. When the analysis divided bars into elements (eigenanalysis/eigendeling.h) the
/// node index runs on past the user's `AantalKnopen` over the inner points of those bars
/// (`RekenKnopen` in all); reports show the user's nodes.
struct EigenResultaten {
  int vrijheden = 3;       ///< per node: 3 (plane: X, Y, φ) or 6 (space: X, Y, Z, φX, φY, φZ)
  int AantalKnopen = 0;    ///< the user's nodes
  int RekenKnopen = 0;     ///< the nodes of the analysis: the user's, then the inner points
  bool geconcentreerd = false;  ///< lumped mass
  /// λ = 1/ω² [s²] of mode j at j − 1, descending (ascending frequency); 0 for a mode
  /// that could not be calculated (no mass left for it).
  std::vector<double> EigenWaarden;
  /// [mode − 1][vrijheden·(node − 1) + component]: the mode in global axes, 0 at a fixed
  /// component, divided by its first component of largest magnitude at the user's nodes
  /// (so that is +1; over the inner points when the user's nodes do not move).
  std::vector<std::vector<double>> Vormen;
  /// [vrijheden·(node − 1) + component]: the component is fixed (a prescribed value).
  std::vector<bool> Vast;
  /// The mass matrix of the free components for the earthquake response, in the index
  /// of `Vormen` (node axes; global except at a roll support at an angle): row i holds
  /// the terms (j, M(i, j)) with j ≥ i that are not 0 [kg, kg·L, kg·L²; imperial the
  /// weights divided by 386.4].
  std::vector<std::vector<std::pair<int, double>>> Massa;
  /// The mode shapes as the report writes them and the mode plots draw them:
  /// [mode][node][component], all three from 1 (index 0 unused), over every node of the
  /// analysis: plane Ux, Uy and φ (counter-clockwise, as the modes); space uX, uY, uZ, φX,
  /// φY, φZ; 0 at a fixed component and for a mode without mass. Filled by
  /// VulEigenVormen (the report writers call it); the inner points of divided bars in
  /// `EigenVormen.Delingen`.
  EigenVormTabel EigenVormen;
  long iteraties = 0;      ///< Lanczos steps (0 when solved dense)
  bool dicht = true;       ///< solved by the dense solver
  bool ijl = false;        ///< Lanczos on the sparse factor of K (not on the band)
  std::size_t sturmAantal = 0;  ///< eigenvalues below the check shift (the Sturm count)
  /// False when the Sturm check was not made (EigenOpdracht::sturmControle): `sturmAantal`
  /// then counts the modes found below the shift it would have been made at.
  bool gecontroleerd = true;
  /// The check shift as a circular frequency [rad/s] (√σ): every mode below it was found
  /// (when `gecontroleerd`); 0 when there was no check (no mode with mass).
  double controleOmega = 0;
  /// The memory the analysis counted on beside what the process held before [bytes].
  std::uint64_t geschatGeheugen = 0;
  int grootsteDeling = 1;  ///< the most elements into which the analysis divided one bar
  /// The factor of K came from the frame as entered (DelingsFactor), not factorised anew.
  bool factorOvergenomen = false;
  int analyses = 1;     ///< analyses made for the division (eigenanalysis/eigendeling.h)
  int schattingen = 0;  ///< error estimates made for the division
  /// False when the division reached its limit before the highest frequency asked
  /// converged (eigenanalysis/eigendeling.h); the report says so.
  bool geconvergeerd = true;
  /// The circular frequency of mode `mode` (1-based) [rad/s]; 0 when λ = 0.
  double Omega(int mode) const;
  /// Scales every mode anew by its first component of largest magnitude (up to a relative
  /// 10⁻⁹, so that rounding does not choose among equal ones) at the user's
  /// nodes (1 … AantalKnopen), or over all nodes when none of those moves.
  void SchaalVormen();
  /// Sizes `EigenVormen` to the modes and every node of the analysis and fills it from
  /// `Vormen` (0 at a fixed component; a mode with λ = 0 stays 0). The divisions stay.
  void VulEigenVormen();
};

/// Thrown when the analysis cannot give results; the message is for the user.
class EigenFout : public EKalvoFout {
 public:
  explicit EigenFout(const std::string& boodschap) : EKalvoFout(boodschap, "EigenFout") {}
};

/// What the analysis of a division of a frame (eigenanalysis/eigendeling.h) takes over from
/// the analysis of the frame as entered. A division only adds nodes inside bars; where the
/// elements of a bar are exact for the static beam equation (prismatic, no bedding), its
/// divided elements condensed onto its two end nodes are its stiffness as entered, so that
/// the divided K = [Kii Kie; Kei Kee] (inner nodes first) has the Schur complement
/// Kee − Kei·Kii⁻¹·Kie = K as entered. Its factor is then L = [Lii 0; Kei·Lii⁻ᵀ Ls]: Lii
/// per bar from the band of the bar's inner nodes, Ls the factor of K as entered, and K
/// of the division is never factorised. Taken only where it is exact: every bar's
/// condensed stiffness is compared with the matrix the entered frame assembled for it,
/// and the supports and springs of the entered nodes with those of the division; one
/// solve with the factor so made is checked against K of the division. Otherwise K is
/// factorised as it is (and the factor kept is let go).
struct DelingsFactor {
  const StijfheidsStelsel* ingevoerd = nullptr;  ///< the system of the frame as entered
  /// The sparse factor of its K over all equations (EigenOpdracht::bewaarFactor).
  std::unique_ptr<StelselMatrix>* factor = nullptr;
  /// [bar − 1] the bars of the division (element slot + 1) that make it up, from end I on,
  /// and its inner nodes in the same order (EigenDeling).
  const std::vector<std::vector<int>>* elementen = nullptr;
  const std::vector<StaafDeling>* punten = nullptr;
};

/// Choices of one analysis.
struct EigenOpdracht {
  int aantal = 10;               ///< modes asked (at least 1)
  bool geconcentreerd = false;   ///< lumped mass (`GeconcentreerdeMassamatrix`)
  /// Above this count of free equations the Lanczos path is taken (tests lower it).
  std::size_t dichtTot = 800;
  /// The storage of K on the Lanczos path; empty: chosen as for the static run (by the
  /// memory left for the mass, the Sturm band and the solver's work, then by the cost
  /// model). A storage forced that does not fit gives text 563.
  std::optional<StelselOpslag> opslag;
  /// A relative margin above the highest frequency asked (with mass): the Sturm check is
  /// made at (1 + marge) times it, so that every mode below that is found, and the modes
  /// found between are kept after those asked (`EigenWaarden` and `Vormen` then run on past
  /// `aantal`). 0: the check just above the highest frequency, nothing kept beyond it.
  double marge = 0;
  /// The modes with mass expected below the check shift (with a margin: the Sturm count
  /// of an analysis of the same frame on a coarser division); the first search takes a
  /// few more than these at once, so that no second search is needed. 0: not known.
  std::size_t verwacht = 0;
  /// False: no Sturm check, the modes the solver found as they are (`gecontroleerd`
  /// false in the results). For an analysis whose modes only plan a division whose own
  /// analysis is checked; the caller checks them (AantallenOnder at `controleOmega`)
  /// before it takes them as results.
  bool sturmControle = true;
  /// Where to keep the sparse factor of K of this analysis (over all equations, its numbers
  /// kept) for the analyses of divisions of the same frame (DelingsFactor); null, not on
  /// the sparse path, or its numbers given back for the Sturm count (`sturmControle`):
  /// nothing kept.
  std::unique_ptr<StelselMatrix>* bewaarFactor = nullptr;
  /// Where to keep K's values beside that factor (the layout of IjleMatrix::Waarden), for a
  /// Sturm count on its analysis later (AantallenOnder's `gehouden`); null: not kept.
  std::vector<double>* bewaarWaarden = nullptr;
  /// The frame as entered and the factor kept of it, when this analysis is of a division
  /// of it; null: K is factorised as it is.
  const DelingsFactor* deling = nullptr;
  /// That factor is taken where K's own factor would cost more than this many times the
  /// work that one column's substitution through the bars' inner nodes adds (3d
  /// multiplications per inner equation, d² per divided bar): the flops of that factor
  /// over this work came to about 90, 3 200 and 18 000 on the regular frames of 2.4 k,
  /// 18 k and 55 k equations as entered, where taking the factor cost nothing, 0.3 s
  /// more and saved 3 s (bench/eigenreferentie_bench). With the inner nodes eliminated
  /// first (StijfheidsStelsel::binnenKnopen) the divisions' own factors came to 113,
  /// 4 837 and 41 890 times that work (135, 5 918 and 44 193 on the nested dissection of
  /// all nodes, 5 000 the bound then), and the 18 k division took 0.85 and 0.97 s on the
  /// factor taken against 0.96 and 1.00 s on its own: the bound keeps it taken. 0:
  /// wherever it is exact (tests).
  double overnameVanaf = 4000;
  /// Shapes near the modes sought, over every node of the model ([vrijheden·(node − 1) +
  /// component], global axes: the modes of a coarser division carried over), from which
  /// the Lanczos search starts; null or empty: a random start. The modes found are those
  /// of the model either way.
  const std::vector<std::vector<double>>* begin = nullptr;
  /// The Sturm check at this shift at least [ω² units, as `controleOmega` squared]: the
  /// count of a division at the check shift of the coarser analysis it was planned from.
  double controleVanaf = 0;
};

/// The model whose stiffness the natural frequencies take, when it is not `m` itself: with
/// the timber check on (`SpanningsControleEC5`) the static solver divides E by the bar's
/// γM (the design stiffness of EN 1995-1-1 (2.15) for strength and second-order effects);
/// a vibration takes the mean stiffness, E_0,mean as entered (EN 1995-1-1 2.2.3, 7.3).
/// Returns a copy of `m` with that switch off, or null when `m` serves as it is. Build the
/// stiffness system on the copy and keep it as long as the system; masses come from `m`.
std::unique_ptr<Model> StijfheidsModelEigenfrequenties(const Model& m);

/// The mass matrix of element e of `s` as the analysis assembles it (consistent, or
/// lumped at the ends), in the axes of the element's nodes, 2d × 2d row-major [kg, kg·L,
/// kg·L²; imperial the weights divided by 386.4]; its stiffness in the units of ω² is the
/// element's matrix times `DynamicaEenheden::Stijfheid`. `torsieMassa` false: a consistent
/// mass without the rotary mass of twist, the consistent counterpart of the lumped mass
/// (which has none), whose converged frequencies are those of the lumped mass.
std::vector<double> ElementMassa(const StijfheidsStelsel& s, std::size_t e, bool geconcentreerd,
                                 const DynamicaEenheden& eh, bool torsieMassa = true);

/// The sparse factor of K of a stiffness system that an analysis kept
/// (EigenOpdracht::bewaarFactor) and K's values beside it (EigenOpdracht::bewaarWaarden).
struct GehoudenFactor {
  const StelselMatrix* factor = nullptr;
  const std::vector<double>* waarden = nullptr;
};

/// The counts of natural frequencies of the stiffness system `s` of model `m` (the mass of
/// BerekenEigenfrequenties) below each of `omega` [rad/s]: the negative pivots of
/// L·D·Lᵀ of K − ω²·M (a Sturm count), on the band of the free equations or, for a large
/// system that the static run would solve sparse, on the fronts of the sparse factor of
/// K: of the factor `gehouden` of this system where one is given (its order and analysis,
/// K's values as they were kept; nothing is factorised or analysed again), else of its own.
/// Empty at the stop request. Throws EigenFout: text 4343 when K is not positive definite,
/// text 563 when the memory does not suffice.
std::optional<std::vector<std::size_t>> AantallenOnder(const Model& m, const StijfheidsStelsel& s,
                                                       bool geconcentreerd, const std::vector<double>& omega,
                                                       const RekenMeldingen& meld, GehoudenFactor gehouden = {});

/// A shape over every node of `s` ([vrijheden·(node − 1) + component], global axes, as
/// `EigenResultaten::Vormen`) turned into the axes of the nodes (2D roll supports at an
/// angle).
void VormNaarKnoopAssen(std::vector<double>& x, const StijfheidsStelsel& s);

/// The analysis on the stiffness system `s` of model `m` (the node masses of m's nodes; a
/// node of `s` beyond them, an inner point of a division, has none of its own). Progress
/// lines go to `meld`
/// (545, 4346, the solver's three step lines and "Iteration no." every 50 steps, 4344,
/// 4345). Returns empty (null) when the stop request was seen. Throws EigenFout with the
/// user's message: text 4343 when the stiffness is not positive definite (a mechanism or
/// a free node without stiffness), text 563 when the memory does not suffice, or when the
/// solver does not converge.
std::unique_ptr<EigenResultaten> BerekenEigenfrequenties(const Model& m, const StijfheidsStelsel& s,
                                                         const EigenOpdracht& opdracht,
                                                         const RekenMeldingen& meld);
