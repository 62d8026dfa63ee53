#pragma once
// The linear static core of the 2D and 3D solvers: the stiffness system of two-node
// elements with d degrees of freedom per node (3 in the plane, 6 in space), numbered in
// the order of the node renumbering. It assembles the element matrices into the band,
// applies prescribed displacements and node springs, factorises once, substitutes every
// base load case, checks that each solution is finite and in equilibrium, and gives the
// displacements, the element end forces and the load combinations. It knows no model:
// each solver computes its own element matrices, load vectors and supports, and shows its
// own messages between the steps.
//
// Equation of node n (1-based), direction c: d·(positie[n] − 1) + c. Element matrices are
// 2d × 2d, row-major, the d directions of node I then those of node J. End-force tables
// hold per load case the 2d values of every element slot: value i of slot e at 2d·e + i.
// Units are the solver's: forces F, lengths L, rotations in radians.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numerics/stelselmatrix.h"

class AfbreekVlag;

/// Vectors per load case (or result slot): [case][index].
using GevalVectoren = std::vector<std::vector<double>>;

/// The elements of a system, computed by the solver that owns them whenever the system
/// needs them (assembly, equilibrium check, end forces), so that no copy is kept.
class StelselElementen {
 public:
  virtual ~StelselElementen() = default;
  /// Count of element slots (slot e is bar e + 1 in both solvers).
  virtual std::size_t Aantal() const = 0;
  /// Whether slot e takes part; one that does not (a bar without length) adds nothing and
  /// keeps end forces of 0.
  virtual bool DoetMee(std::size_t e) const = 0;
  /// The end nodes (I, J) of slot e, 1-based.
  virtual std::array<int, 2> Knopen(std::size_t e) const = 0;
  /// Fills `K` with the matrix assembled into the system (forces at the nodes from node
  /// displacements) and, when `KE` is not null, with the matrix of the end forces at the
  /// bar ends themselves (K itself for a bar without offsets). Both 2d × 2d, row-major.
  virtual void Matrices(std::size_t e, double* K, double* KE) const = 0;
};

/// How the stiffness matrix is stored and factorised.
enum class StelselOpslag {
  Band,  ///< the band of the renumbered nodes (numerics/bandmatrix.h)
  Ijl,   ///< sparse, supernodal Cholesky in nested dissection order (numerics/ijlematrix.h)
};

/// What a static run leaves for the next run of the same structure, as the passes of a
/// second-order iteration make them: its matrix with the storage chosen (a band, or a
/// sparse matrix with its nested dissection order and symbolic analysis). The next run
/// takes it over when it has the same degrees of freedom, node positions and band width
/// and, stored sparse, the same node couplings; it then only sets the terms to 0 before
/// its assembly, so that it gives the same numbers to the last bit as a run on a fresh
/// matrix. Otherwise the matrix is let go and the run chooses afresh. A sparse matrix
/// keeps the numbers of its factor with a fingerprint of the values they factorise: an
/// analysis of the same stiffness (the buckling analysis after the static run) that
/// assembles the same values to the last bit takes the factor as it is
/// (LineairStelsel::FactorOvergenomen). One object per iteration, used by one run at a
/// time; a run that fails or is stopped leaves nothing.
class StelselHergebruik {
 public:
  StelselHergebruik();
  ~StelselHergebruik();
  StelselHergebruik(const StelselHergebruik&) = delete;
  StelselHergebruik& operator=(const StelselHergebruik&) = delete;

  /// Whether a matrix is held for the next run.
  bool Gevuld() const { return matrix_ != nullptr; }
  /// How often a run took the held matrix over.
  int KeerHergebruikt() const { return keer_; }
  /// Lets the held matrix go (its memory is freed).
  void Leeg();
  /// Whether the held matrix still holds the numbers of its factor (stored sparse, its
  /// last factorisation succeeded and they were not let go).
  bool HoudtFactor() const { return matrix_ != nullptr && factorVan_.has_value(); }
  /// Lets the numbers of a sparse factor go and keeps the matrix's order and symbolic
  /// analysis: the next run factorises again, without ordering or analysing.
  void GeefFactorVrij();

 private:
  friend class LineairStelsel;
  std::unique_ptr<StelselMatrix> matrix_;
  StelselOpslag opslag_ = StelselOpslag::Band;
  int d_ = 0;
  std::vector<int> positie_;
  std::size_t W_ = 0;
  std::uint64_t factorBytes_ = 0;
  double schattingIjl_ = 0;
  std::vector<std::vector<std::size_t>> koppelingen_;  // of a sparse matrix
  // The fingerprint of the values whose factor a sparse matrix holds; empty: none.
  std::optional<std::uint64_t> factorVan_;
  int keer_ = 0;
};

/// Choices of a static solve that are not model data.
struct StelselOpties {
  /// The memory the machine has free [bytes]; empty: asked of the machine (VrijGeheugen).
  std::optional<std::uint64_t> vrijGeheugen;
  /// The storage; empty: chosen by `KiesOpslag`'s rule.
  std::optional<StelselOpslag> opslag;
  /// The nodes (0-based positions) that the sparse factor eliminates first, in this order,
  /// before the nested dissection of the rest (IjleMatrix): the chains inside the members
  /// of a divided frame. Empty: the nested dissection of all.
  std::vector<std::size_t> eerst;
  /// Threads at most (0: as many as the work is worth, of the processors other tasks
  /// leave free).
  unsigned draden = 0;
  /// The matrix of an earlier run of the same structure, taken over when it fits, and
  /// given the matrix of this run when it has been solved (null: none kept). Must outlive
  /// the system.
  StelselHergebruik* hergebruik = nullptr;
};

/// The cost model that chooses the storage: estimated seconds of a static run's system
/// from the work and memory of its factorisation and the threads each path takes. The
/// rates are those of one thread on a processor of its own (bench/bandmatrix_bench,
/// bench/raamwerk2d_bench, bench/raamwerk3d_bench; on a busy machine both paths slow down
/// alike); more threads divide the work they share by their speed-up, 1 + e·(T − 1) with
/// e the share a further thread adds.
struct OpslagKosten {
  /// Seconds per multiply-add of the band's elimination on one thread: of the n·W²/2 of
  /// them, n·b·W/2 (b = min(W, 64), the pivots of a block) are in the block's own rows,
  /// which one thread eliminates at a rate `bandBlokFactor` times slower; the rest are in
  /// the update of the rows behind each block, shared over the threads. Random bands of
  /// W 156 to 2 652 on one thread took 6.1 to 20·10⁹ multiply-adds a second (the block's
  /// own rows a larger share of a narrow band), within 8 % of these two figures.
  static constexpr double bandPerTerm = 5.9e-11;
  static constexpr double bandBlokFactor = 5.0;
  /// Seconds per byte of the band: allocating and first touching it (while assembling,
  /// and in the elimination where it fills in), and reading it in every substitution.
  /// Beside the elimination's multiply-adds, 2D and 3D frames took 1.7–2.9·10⁻⁹ in the
  /// first run of a process, whose memory is new to the machine, and 1.2–1.7·10⁻⁹ in a
  /// run after another.
  static constexpr double bandPerByte = 2.0e-9;
  /// Seconds per floating-point operation of the sparse factorisation on one thread (the
  /// count of its symbolic analysis), first touching the factor included.
  static constexpr double ijlPerFlop = 3.8e-11;
  /// Seconds per byte of the sparse factor besides: assembling into its pattern and
  /// reading it in every substitution.
  static constexpr double ijlPerByte = 1.0e-9;
  /// Seconds per equation of the sparse factorisation besides its operations: the
  /// bookkeeping of its many small supernodes, which is what a plane frame's factor costs
  /// (about 0.75 s on a plane frame of 300 k equations, whose 3–9·10⁹ operations take
  /// 0.1–0.35 s; on one thread, not shared over more). The three sparse figures put 3D
  /// frames of 10 k to 111 k equations and 2D frames of 6 k to 306 k within 0.66–1.17 of
  /// the first run of a process on one thread, and within 1.17–1.65 of runs after another
  /// on four idle processors.
  static constexpr double ijlPerVergelijking = 2.5e-6;
  /// The share of one thread's speed that each further thread adds, measured on four
  /// idle processors: the band's update of the rows behind a block (0.27 at W 870, where
  /// the helpers wake for every block, 0.56 at W 1 326 and 0.71 at W 2 652), and CHOLMOD's
  /// supernodes with their helpers awake (the factorisations of the 57 k and 108 k frames
  /// took 0.50–0.55 and 0.36–0.42 of their time on one thread: 0.27–0.33 and 0.47–0.60).
  static constexpr double bandPerDraad = 0.5;
  static constexpr double ijlPerDraad = 0.4;
  /// Seconds per term of the sparse pattern for the nested dissection order and the
  /// symbolic analysis (3.5–6 ms for the 44 000–46 000 terms of 3D frames of 2 400
  /// equations: with a larger figure a small frame of wide band kept its band without the
  /// analysis that would have shown the sparse factor cheaper).
  static constexpr double analysePerTerm = 1.5e-7;
  /// The sparse analysis is made only when it takes at most this share of the band's
  /// estimate: a band that costs less than two analyses is kept without one.
  static constexpr double analyseAandeel = 0.5;
};

/// The multiply-adds of eliminating a band of n equations and row width W (each pivot
/// updates the triangle of the rows it reaches).
double BandWerk(std::size_t n, std::size_t W);
/// The cost model's seconds of a band of n equations and row width W factorised on
/// `draden` threads (at least 1), its memory included.
double SchattingBand(std::size_t n, std::size_t W, unsigned draden);
/// The part of it that is the elimination alone (BandMatrix::Factoriseer).
double SchattingBandEliminatie(std::size_t n, std::size_t W, unsigned draden);
/// The same of a sparse factorisation of n equations, `flops` operations and `bytes` of
/// memory.
double SchattingIjl(std::size_t n, double flops, std::uint64_t bytes, unsigned draden);

/// What the storage is chosen from (KiesPad): the band's size, the sparse factor's counts
/// from its symbolic analysis (when it was made), the free memory and the threads each
/// path would take.
struct PadGegevens {
  std::size_t n = 0;  ///< equations
  std::size_t W = 0;  ///< the band's row width
  /// The sparse factorisation's operations and memory [bytes]; empty: not analysed.
  std::optional<double> ijlFlops;
  std::uint64_t ijlBytes = 0;
  /// The memory free for the factor [bytes]; empty: not known (everything fits).
  std::optional<std::uint64_t> vrij;
  unsigned bandDraden = 1, ijlDraden = 1;
};

/// The storage chosen, with both estimates [s] (that of the sparse factor 0 when it was
/// not analysed).
struct PadKeuze {
  /// Empty: neither fits; `nodig` is then the smaller need [bytes].
  std::optional<StelselOpslag> opslag;
  std::uint64_t nodig = 0;
  double schattingBand = 0, schattingIjl = 0;
};

/// Memory first, then cost: a path whose memory does not fit (PastInGeheugen) is never
/// chosen; when only one fits, that one; when both do, the one of the lower estimate
/// (the band at a tie).
PadKeuze KiesPad(const PadGegevens& g);

/// Wall-clock seconds of the steps of one static run (for the benchmarks).
struct StapTijden {
  double hernummeren = 0;  ///< the node renumbering (by the solver)
  double reserveren = 0;   ///< choosing the storage (with the sparse analysis) and allocating
  double assembleren = 0;  ///< forming and adding the element matrices
  double factoriseren = 0;
  double substitueren = 0;  ///< substitution and the equilibrium check
  double eindkrachten = 0;
  /// The cost model's estimates of the factorisation [s]: of the band, and of the sparse
  /// factor (0 when its analysis was not made).
  double schattingBand = 0;
  double schattingIjl = 0;
  /// What they were made from: the band's multiply-adds and the sparse factor's
  /// operations (0: not analysed), and the threads counted for each.
  double werkBand = 0, werkIjl = 0;
  unsigned dradenBand = 1, dradenIjl = 1;
};

/// How one equation is held.
struct Randvoorwaarde {
  bool voorgeschreven = false;  ///< the displacement is `waarde` [L or rad] (0: fixed)
  double waarde = 0;
  /// A node spring [F/L or F·L/rad] added to the diagonal; only when not prescribed;
  /// 0 none.
  double veer = 0;
};

/// The members of one load combination: (base case, 0-based; factor).
using CombinatieLeden = std::vector<std::pair<int, double>>;

/// How a step of the system ended.
struct StelselUitkomst {
  enum class Soort {
    Klaar,         ///< done
    Afgebroken,    ///< stopped at the user's request (nothing to show)
    Instabiel,     ///< the structure is unstable (a pivot failed, or a result not finite)
    Onnauwkeurig,  ///< a solution is not in equilibrium: the structure is ill-conditioned
    TeGroot,       ///< the factor does not fit in the memory the machine has free
  };
  Soort soort = Soort::Klaar;
  std::string code;    ///< Instabiel: "3" pivot, "4" scaling or a result that is not finite
  int knoop = 0;       ///< Instabiel at a pivot: the node (1-based) of the failing equation
  int richting = -1;   ///< Instabiel at a pivot: its direction (0 … d − 1), −1 none known
  int geval = -1;      ///< Onnauwkeurig: the base case (0-based) out of equilibrium
  double residu = 0;   ///< Onnauwkeurig: its relative residual
  std::uint64_t nodig = 0;  ///< TeGroot: the memory the smallest factorisation needs [bytes]
  std::uint64_t vrij = 0;   ///< TeGroot: the memory the machine has free [bytes]
  bool Klaar() const { return soort == Soort::Klaar; }
};

/// The relative equilibrium residual (LineairStelsel::Residuen) above which a solution is
/// refused: a few orders above the rounding of a sound solve (about 1e-15), far below what
/// a solution off by 1e-6 of itself gives.
inline constexpr double kEvenwichtsGrens = 1e-12;

/// Residuals of the refinement of a solution at most, the first one included.
inline constexpr int kVerfijnStappen = 8;
/// A refinement's correction at most this share of the solution (both scaled by √diag(K))
/// is not taken: the solution is accurate far beyond the digits a result shows.
inline constexpr double kVerfijnVerwaarloosbaar = 1e-12;
/// The estimate of the relative error of a solution (LineairStelsel::FoutSchattingen)
/// above which the report warns that its results may be inaccurate.
inline constexpr double kFoutSchattingGrens = 1e-6;

/// The stiffness system of one static run. Every sum is formed in a fixed order (elements
/// in slot order, supports node by node, terms of a row from left to right), so that a
/// run gives the same numbers to the last bit every time. Every step that can take long
/// looks at the stop request (every few thousand elements, between blocks of pivots,
/// before every load case) and then ends with Afgebroken, without throwing.
class LineairStelsel {
 public:
  /// `vrijheden` d per node; `positie[n]` the position (1 … N) of node n, element 0
  /// unused (`KnoopNummering2D::Positie`); the elements and the stop request (null: the
  /// run cannot be stopped) must outlive the system.
  LineairStelsel(int vrijheden, std::vector<int> positie, const StelselElementen& elementen,
                 const AfbreekVlag* afbreken = nullptr);

  int Vrijheden() const { return d_; }
  std::size_t AantalVergelijkingen() const { return nE_; }
  /// The equation of node `knoop` (1-based), direction `richting` (0 … d − 1).
  std::size_t Vergelijking(int knoop, int richting) const {
    return static_cast<std::size_t>(d_) * static_cast<std::size_t>(positie_[knoop] - 1) +
           static_cast<std::size_t>(richting);
  }

  /// 0. Chooses the storage for a band of row width W by memory first, then by the
  /// estimated cost (OpslagKosten, KiesPad): when only one of band and sparse factor fits
  /// in the free memory, that one; when both fit, the cheaper one. The band's cost follows
  /// from n and W; the sparse factor's from its symbolic analysis (nested dissection
  /// order, flops and size of the factor), which is made only when the band on one thread
  /// is not clearly cheaper than the analysis itself; each on the threads it would take
  /// (read from the load only for a path that could win on them: one that loses on as
  /// many as its work is worth to the other on one thread is estimated on one). TeGroot
  /// when neither fits (with the smaller need).
  /// `opties.opslag` forces a storage (still checked against the memory). Memory fits as
  /// PastInGeheugen says. A matrix held by `opties.hergebruik` that fits this system (and
  /// the storage forced, if any) is taken over without a choice, an analysis or a memory
  /// check (its memory is in use already). Throws std::bad_alloc.
  StelselUitkomst KiesOpslag(std::size_t W, const StelselOpties& opties = {});
  /// The storage chosen, and the memory its factorisation takes [bytes].
  StelselOpslag Opslag() const { return opslag_; }
  std::uint64_t FactorBytes() const { return factorBytes_; }
  /// The seconds of the steps so far (hernummeren is the solver's).
  const StapTijden& Tijden() const { return tijden_; }

  /// 1. Allocates the matrix chosen by KiesOpslag and adds the matrix K of every element
  /// that takes part, element after element (each term gets its contributions in element
  /// order, whatever the count of threads that share the work). Throws std::bad_alloc,
  /// and whatever the elements throw (that of the lowest element).
  StelselUitkomst Assembleer();
  /// The same on a band of row width W (at most the count of equations), without the
  /// memory check.
  StelselUitkomst Assembleer(std::size_t W);

  /// 2. The supports, node by node: a prescribed equation gets its value (the other load
  /// terms lose K·δ), a spring is added to the diagonal. `randvoorwaarden` per equation,
  /// `lasten` [case][equation] the load vectors, which the system keeps for the
  /// equilibrium check. Precondition: Assembleer done.
  void Ondersteun(std::vector<Randvoorwaarde> randvoorwaarden, GevalVectoren lasten);

  /// 3. Factorises once: Instabiel with the pivot's code, node and direction when the
  /// structure is unstable (the first failing pivot in elimination order).
  StelselUitkomst Factoriseer();

  /// 4. Solves every base case, refines each solution on the factor (Verfijning) and frees
  /// the matrix, or hands it to the reuse holder of KiesOpslag's options when all went
  /// well: Instabiel with code "4" at the first case whose displacements are not all
  /// finite.
  ///
  /// Verfijning (iterative refinement) of each solution on the factor: the residual
  /// r = f − K·u of the system as it was factorised (at a free equation the loads less K·u
  /// over every equation, the prescribed values included, less the spring; at a
  /// prescribed one its value less u, which is 0) formed element by element in extended
  /// precision (long double), and its correction du = K⁻¹·r. Sizes are ‖D·du‖∞ against
  /// ‖D·u‖∞ (D = √diag(K), as in Residuen). A correction is not taken when it is at most
  /// kVerfijnVerwaarloosbaar of the solution, or when it does not shrink to half the one
  /// before, or after kVerfijnStappen residuals: it is then the estimate of the relative
  /// error that stays (FoutSchattingen). Otherwise u += du; each correction taken makes
  /// the next about its own ratio to the one before smaller (the first: its ratio to the
  /// solution, the forward error of the solve, which the conditioning sets); when that
  /// next one would be negligible, it is the estimate and no residual follows. So a sound
  /// solve costs one residual and one substitution per case. The equilibrium check takes
  /// the residual of the last step (a correction taken after it only makes it smaller).
  StelselUitkomst Substitueer();
  /// After Substitueer: per base case the estimate of the relative error of its
  /// displacements that the refinement leaves (0 for an exact or unloaded solution; not
  /// finite when the correction was not).
  const std::vector<double>& FoutSchattingen() const { return fout_; }

  /// After Ondersteun, instead of Factoriseer: whether the matrix taken over from the
  /// reuse holder (stored sparse) still holds the factor of the values as assembled now,
  /// bit for bit (a fingerprint of the values is kept with the factor). Then the matrix
  /// counts as factorised and Factoriseer is not needed (nor called: it would factorise
  /// again); the values stay for Matrix(). False when there is no such factor.
  bool FactorOvergenomen();

  /// After Factoriseer, for the analyses that solve with the factor themselves (the
  /// eigen solvers): hands the factorised matrix over; the system has none after it.
  std::unique_ptr<StelselMatrix> NeemMatrix() { return std::move(K_); }
  /// The matrix as it stands (empty before KiesOpslag and after NeemMatrix).
  const StelselMatrix* Matrix() const { return K_.get(); }
  /// The same, to change (the values of a sparse matrix whose factor is made may be taken).
  StelselMatrix* MatrixBewerken() { return K_.get(); }
  /// After Factoriseer, whether it succeeded or found the structure unstable (not after a
  /// stop): hands the matrix to the reuse holder of KiesOpslag's options, for the next
  /// system of the same structure (a shifted matrix of a Sturm check); without a holder
  /// the matrix is freed. Substitueer does this itself.
  void GeefAanHergebruik();

  /// 5. The equilibrium of every base case (`Residuen` of the solution; after Substitueer
  /// those of its last refinement step): Onnauwkeurig for the first case whose relative
  /// residual is not at most `grens`.
  StelselUitkomst ControleerEvenwicht(double grens = kEvenwichtsGrens) const;

  /// The relative equilibrium residual of displacements `u` [case][equation] for every
  /// base case: the backward error of the system scaled by D = √diag(K) (elements and
  /// springs), max |D⁻¹(K·u − f)| over the free equations (a prescribed equation carries a
  /// reaction) divided by the larger of max |D·u| over all equations (prescribed values
  /// included) and max |D⁻¹f| over the free ones. K·u is formed element by element from
  /// the elements' matrices and the springs (no copy of the band). The scaling gives
  /// translations and rotations one measure and leaves a factorisation's rounding as it
  /// is; the displacements in the scale make the rounding of a large motion (a rigid-body
  /// motion by a settlement alone, a long chain of short bars) count at its own size, so a
  /// sound solve gives rounding (about 1e-15) and a solution off by 1e-6 of itself about
  /// 1e-7. The residual is formed in extended precision (as in the refinement). 0 when
  /// the residual is exactly 0 (an unloaded case); NaN when it is not a number. False (and
  /// `rho` undefined) when stopped. Precondition: Ondersteun done.
  bool Residuen(const GevalVectoren& u, std::vector<double>& rho) const;

  /// What the system was built from: the node positions, the elements and how every
  /// equation is held (Ondersteun), for the diagnosis of a failed factorisation
  /// (numerics/stelseldiagnose.h).
  const std::vector<int>& Positie() const { return positie_; }
  const StelselElementen& Elementen() const { return elementen_; }
  const std::vector<Randvoorwaarde>& Randvoorwaarden() const { return rv_; }
  /// The load vectors [case][equation] as given to Ondersteun.
  const GevalVectoren& Lasten() const { return f_; }

  /// The displacements [case][equation] after Substitueer.
  const GevalVectoren& Verplaatsingen() const { return u_; }
  /// Hands the displacements over (the system keeps none).
  GevalVectoren NeemVerplaatsingen() { return std::move(u_); }

  /// 6. End forces of every element and base case from the displacements: F1 = K·u −
  /// last1 and, when `F2` is given, F2 = KE·u − last2 (`last1`, `last2` the load terms the
  /// solver put on the element ends, laid out as the end-force tables). The tables are
  /// filled for the base cases; slots that do not take part stay 0.
  StelselUitkomst EindKrachten(const GevalVectoren& last1, const GevalVectoren* last2,
                               GevalVectoren& F1, GevalVectoren* F2) const;

  /// The sum of the end forces `F` (one slot of an end-force table) of every element end
  /// at each node with `gesteund[node]` set, in element order: [d·(node − 1) + c],
  /// 0 at other nodes. The reaction of a node before its applied loads are taken off.
  std::vector<double> KnoopSommen(const std::vector<double>& F,
                                  const std::vector<bool>& gesteund) const;

 private:
  std::array<std::size_t, 12> ElementVergelijkingen(std::size_t e) const;
  /// The residual f − K·u (Verfijning) of the cases c of `u` with `mee[c]` into `r[c]`,
  /// and, when `diag` is given, the diagonal of K (elements and springs) into it. False
  /// when stopped.
  bool ResiduPass(const GevalVectoren& u, const std::vector<char>& mee,
                  std::vector<std::vector<long double>>& r, std::vector<double>* diag) const;
  /// The relative residual of `u` (one case) from its residual `r` and the scaling D.
  double RelatiefResidu(std::size_t geval, const std::vector<double>& u, const std::vector<long double>& r,
                        const std::vector<double>& D) const;
  /// The refinement of every solution in u_ (Substitueer): fills fout_ and rho_.
  StelselUitkomst Verfijn();
  bool Stop(std::size_t i) const;
  /// The nodes (0-based positions) coupled to each node by an element that takes part.
  std::vector<std::vector<std::size_t>> KnoopKoppelingen() const;

  int d_;
  std::size_t n_;   // element matrix size 2d
  std::size_t nE_;  // equations
  std::vector<int> positie_;
  const StelselElementen& elementen_;
  const AfbreekVlag* afbreken_;
  StelselOpslag opslag_ = StelselOpslag::Band;
  std::size_t W_ = 0;
  std::uint64_t factorBytes_ = 0;
  unsigned draden_ = 0;
  std::unique_ptr<StelselMatrix> K_;
  StelselHergebruik* hergebruik_ = nullptr;
  std::vector<std::vector<std::size_t>> koppelingen_;  // of the sparse pattern, when kept
  // The fingerprint of the values the matrix's factor holds (sparse, factorised), and
  // that of a matrix taken over from the holder.
  std::optional<std::uint64_t> factorVan_, overgenomenFactor_;
  mutable StapTijden tijden_;
  std::vector<Randvoorwaarde> rv_;
  GevalVectoren f_;  // the load vectors as given
  GevalVectoren u_;
  std::vector<double> fout_;  // per case: the estimate of the relative error (Verfijning)
  std::vector<double> rho_;   // per case: the relative residual of u_, when known
};

/// The end forces of every element of `elementen` (`vrijheden` d per node, node positions
/// `positie` as in LineairStelsel) and every base case from the displacements `u`
/// [case][equation]: F1 = K·u − last1 and, when `F2` is given, F2 = KE·u − last2, each term
/// summed from left to right (LineairStelsel::EindKrachten). Elements that do not take
/// part keep 0. Afgebroken when the stop request `afbreken` was seen.
StelselUitkomst EindKrachtenVanElementen(const StelselElementen& elementen, int vrijheden,
                                         const std::vector<int>& positie, const GevalVectoren& u,
                                         const GevalVectoren& last1, const GevalVectoren* last2,
                                         GevalVectoren& F1, GevalVectoren* F2, const AfbreekVlag* afbreken);

/// The sum of the end forces `F` (one slot, laid out as the end-force tables) of every
/// element end of `elementen` that takes part at each node with `gesteund[node]` set, in
/// element order: [d·(node − 1) + c] for `knopen` nodes, 0 at other nodes
/// (LineairStelsel::KnoopSommen).
std::vector<double> KnoopSommenVanElementen(const StelselElementen& elementen, int vrijheden, std::size_t knopen,
                                            const std::vector<double>& F, const std::vector<bool>& gesteund);

/// Adds one slot per combination to `slots` (which holds `aantalBasis` base-case vectors
/// of `lengte` values): Σ factor × base-case vector, starting from 0, member after member.
void VoegCombinatiesToe(GevalVectoren& slots, int aantalBasis, std::size_t lengte,
                        const std::vector<CombinatieLeden>& combinaties);

/// The largest translation of any node over the first `aantalGevallen` displacement
/// vectors (d values per node, the first `translaties` of them translations [L]) exceeds
/// a quarter of `maat` [L], the size of the structure (OmvangConstructie): the results are
/// then suspect (text 2447).
bool KwartLengteOverschreden(const GevalVectoren& u, int aantalGevallen, int d, int translaties,
                             double maat);

/// The size of a structure for the quarter-length check: the diagonal of the box around
/// its bar ends [L]. A displacement is extreme beside the structure, not beside one of its
/// bars: a long chain of short bars deflects many times a bar's length and is sound.
class OmvangConstructie {
 public:
  /// Adds a bar end (x, y, z) [L].
  void Voeg(double x, double y, double z = 0);
  /// The diagonal [L]; 0 before any point.
  double Diagonaal() const;

 private:
  bool leeg_ = true;
  std::array<double, 3> laag_{}, hoog_{};
};

/// The message that refuses the results of an ill-conditioned structure: load case
/// `geval` (1-based) with its relative residual. English; there is no numbered text for it.
std::string SlechtGeconditioneerdMelding(int geval, double residu);

/// What follows the "too big" text when a job does not fit: the memory it would need and
/// the memory the machine has free, in MB. English; there is no numbered text for it.
std::string GeheugenMelding(std::uint64_t nodig, std::uint64_t vrij);

/// Where an unstable structure failed: node `knoop` (1-based), direction `richting` of
/// `vrijheden` per node (2D: X, Y, rotation in the node's axes; 3D: X, Y, Z and the
/// rotations about them). Empty when no node is known. English; no numbered text.
std::string InstabielePlaatsMelding(int knoop, int richting, int vrijheden);
