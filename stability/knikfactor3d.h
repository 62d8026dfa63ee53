#pragma once
// The linear buckling analysis of a space frame: for a base load case or a load
// combination whose static results exist, the elastic critical load factor αcr, the
// smallest positive α with (K + α·Kg)·x = 0, and its buckling mode x. K is the linear
// stiffness of the static run (releases, shear deformation, warping, bedding, offsets and
// the node springs), Kg the geometric stiffness of the case's member forces
// (solver3d/geometrischestijfheid3d.h), both over the free degrees of freedom: K as the
// band of its Cholesky factor, Kg sparse in the pattern of the members (never a dense
// matrix of all degrees of freedom). The eigenproblem −Kg·x = μ·K·x (μ = 1/α) is solved
// dense for small models and by Lanczos on the band Cholesky factor of K for large ones
// (numerics/eigenoplosser.h); a Sturm count of K + σ·Kg just below the factor found
// proves that no smaller positive factor exists. K is assembled and factorised once for
// all cases; the pattern of Kg and the band of the Sturm checks are made once too, and
// filled again per case and shift.
//
// A large model for which the sparse factor is cheaper than the band (as for the static
// run) takes Lanczos on the sparse Cholesky factor of K over all equations of the system,
// its supports held as in the static run; the Sturm checks count the negative pivots of
// K + σ·Kg on the fronts of that factor's order and supernodes (numerics/cholmodfactor.h),
// one supernode at a time, without keeping a second factor. The static run of a model
// that asks for the factors keeps its sparse system with the results
// (Resultaten3D::Stelsel): the analysis then takes its order and symbolic analysis, and
// its factor as well when the values of K it assembles are those of the static run to the
// last bit, and gives them back at its end.
//
// A case given what a coarser analysis knows of it (KnikStart: its modes, a factor below
// the lowest) is solved on the sparse path by Lanczos on the factor of K + σ·Kg at that σ
// instead of K's (shift and invert; σ halved by counts to within 10⁻⁴ below the lowest
// factor, the factor of K again only where no σ is found), in blocks of four vectors
// started from those modes (or from the shape of the Rayleigh–Ritz bound, or random ones,
// where it has none); the Sturm checks are the same either way.
//
// KnikAnalyse3D solves the model it is given, one element per member, or the analysis
// model it is given, its elements in the place of the members (with
// KnikOpties::twistBubbels each twisting with an inner bubble of its own as well,
// stability/twistbubbels3d.h). The factors that the program reports
// (eigenanalysis/kritiekefactoren3d.h) come from divisions of the frame's analysis model
// whose members are divided until the factors converge (eigenanalysis/knikdeling3d.h),
// with the bubbles.
//
// Units: the model's; α has none. Modes are dimensionless (largest component +1).

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "dynamics/eigenfrequenties.h"  // StaafDeling, EigenVormTabel
#include "numerics/lineairstelsel.h"
#include "numerics/matrix3d.h"
#include "reportlines/rekenverslag.h"
#include "solver3d/berekening3d.h"  // AlfaCrGevraagd
#include "solver3d/geometrischestijfheid3d.h"
#include "texts/foutbox.h"
#include "texts/rekenmeldingen.h"

class Model;
class RekenModel3D;
class Resultaten3D;
struct StijfheidsStelsel;
class BandMatrix;

/// The critical load factors of every base case and combination (`TAlgemeneMethode`).
struct AlgemeneMethode {
  /// αcr per base case [case − 1]; −1 when the case has no critical factor.
  std::vector<double> AlfaCr;
  /// The buckling mode per base case: the free degrees of freedom (node by node, X, Y, Z,
  /// RX, RY, RZ, leaving out the supported ones) in ascending order, largest component +1.
  std::vector<std::vector<double>> EtaCr;
  std::vector<double> AlfaCrComb;               ///< αcr per combination [combination − 1]
  std::vector<std::vector<double>> EtaCrComb;   ///< its mode
  bool AlphaCrBerekend = false;                 ///< the set is complete
  /// The division of the bars into elements that gave the factors, for the reports: the
  /// most elements of a bar, the analyses made, and whether every factor converged (when
  /// the division reached its limit first, the lowest factor may be too high: text 9323).
  DelingVerslag Deling;
  /// The inner points of the bars the analysis divided into elements ([bar − 1]; empty or
  /// shorter: none), one division for every case; their nodes follow the model's.
  std::vector<StaafDeling> Delingen;
  /// The buckling mode at those inner points, per base case and per combination:
  /// [case − 1][6·(inner node − AantalKnopen − 1) + component], X, Y, Z, RX, RY, RZ,
  /// scaled as `EtaCr`; empty with −1 or without inner points.
  std::vector<std::vector<double>> EtaCrBinnen, EtaCrCombBinnen;
};

/// The analysis cannot give a factor; the message is for the user (texts 563, 5192,
/// 5193, 5194).
class KnikFout : public EKalvoFout {
 public:
  explicit KnikFout(const std::string& boodschap) : EKalvoFout(boodschap, "KnikFout") {}
};

/// The result of one case.
struct KnikFactor3D {
  /// αcr; −1: no positive factor (no member force, or none that makes the structure
  /// unstable at a positive multiple of the loads: tension only, say).
  double factor = -1;
  std::vector<double> vorm;  ///< the mode as AlgemeneMethode keeps it; empty with −1
  /// The same mode over every node of the analysed model, [6·(node − 1) + component] in
  /// global axes, 0 at a fixed component, scaled as `vorm`; empty with −1. A divided
  /// analysis (eigenanalysis/knikdeling3d.h) keeps here only the inner points, from the first
  /// node after the user's.
  std::vector<double> knopen;
  /// The further factors up to (1 + KnikOpties::marge)·`factor`, ascending (12 at most),
  /// each with its mode over every node as `knopen` holds it (not scaled); empty without a
  /// margin.
  std::vector<std::pair<double, std::vector<double>>> marge;
  bool dicht = true;         ///< solved dense
  long iteraties = 0;        ///< Lanczos steps
  std::size_t sturmAantal = 0;  ///< negative pivots of K + σ·Kg at the check shift (0)
  bool ijl = false;             ///< Lanczos on the sparse factor
  int checks = 0;               ///< Sturm counts of K + σ·Kg for the checks
};

/// Choices of the analysis.
struct KnikOpties {
  /// Above this count of free degrees of freedom the Lanczos path is taken (tests lower it).
  std::size_t dichtTot = 800;
  /// The storage of K on the Lanczos path; empty: chosen as for the static run (by memory,
  /// then by the cost model of numerics/lineairstelsel.h).
  std::optional<StelselOpslag> opslag;
  /// The nodes (1 … vormKnopen) whose free components make `KnikFactor3D::vorm` and scale
  /// the mode; 0: every node of the model.
  int vormKnopen = 0;
  /// A relative margin above the factor within which the further factors and their modes
  /// are found as well (`KnikFactor3D::marge`); 0: none.
  double marge = 0;
  /// Every member with torsional stiffness twists with a bubble of its own
  /// (stability/twistbubbels3d.h), real equations of the eigenproblem beside the nodes'; the
  /// static results' system is then not taken over. The divided analyses take it.
  bool twistBubbels = false;
};

/// What a coarser analysis of a case (a division with fewer elements) knows of its modes,
/// for the Lanczos of a finer one to start from.
struct KnikStart {
  /// Shapes near the modes sought, over every node as `KnikFactor3D::knopen` holds them
  /// (the lowest first, then those of the margin): the Lanczos on a shifted factor takes
  /// blocks of four vectors from them, for the factor and for its margin (none: random
  /// ones beside the mode found; on K's own factor the one-vector method).
  std::vector<std::vector<double>> vormen;
  /// A factor expected below the lowest (0: none). On the sparse factor the Lanczos then
  /// works on the factor of K + σ·Kg at σ = `onder` (shift and invert: the factors α come
  /// as 1/(α − σ), so that those near σ lie far apart and converge in few steps); where
  /// K + σ·Kg is not positive definite (a factor below σ) σ is halved for from 0, and
  /// where none is found it works on K's own.
  double onder = 0;
  /// A factor of the case near or above the lowest (the lowest of the coarser division,
  /// say; 0: none), below which σ is sought by halving from `onder` (or, without it, after
  /// steps down from this factor, or from the Rayleigh–Ritz bound of a few steps of the
  /// power method from the first of `vormen` where that lies lower) with counts of
  /// K + σ·Kg (each about one factorisation) to within 10⁻⁴ of the top, the highest
  /// without a negative pivot.
  double boven = 0;
  /// False: the factor alone, without the margin that KnikOpties::marge asks (a later
  /// call on the same analysis, from the mode found, searches it when it is wanted).
  bool marge = true;
  /// The factor that an earlier call on the same analysis found and checked for this case
  /// (0: none), its mode the first of `vormen`: the call then searches its margin alone
  /// and gives back that factor with the margin (no mode: the caller has it).
  double bekend = 0;
};

/// The stiffness of one model, assembled and factorised once, for the analysis of all its
/// cases.
class KnikAnalyse3D {
 public:
  /// Builds and factorises K of `m` (the node renumbering of the static run, the supports
  /// as fixed components, the node springs). Throws KnikFout: text 5194 when K is not
  /// positive definite (a mechanism, or a structure held only by what the analysis
  /// does not count), text 563 when memory is short. The analysis keeps what it needs of
  /// `m` (its analysis model is made here and dropped once K is built): `m` need not
  /// outlive it. `statisch`: the static results of `m`, whose kept system
  /// (Resultaten3D::Stelsel) the sparse path takes over while the analysis lives (null:
  /// none).
  KnikAnalyse3D(const Model& m, const RekenOpties& opties, Shell& shell, KnikOpties ko = {},
                const Resultaten3D* statisch = nullptr);
  /// The same of the analysis model `a` of `m` (solver3d/rekenmodel3d.h: its elements in
  /// the place of the members, `eindKrachten` and `veld` of Bepaal by element, the modes
  /// over its nodes); neither need outlive the analysis.
  KnikAnalyse3D(const RekenModel3D& a, const Model& m, const RekenOpties& opties, Shell& shell, KnikOpties ko = {},
                const Resultaten3D* statisch = nullptr);
  ~KnikAnalyse3D();
  KnikAnalyse3D(const KnikAnalyse3D&) = delete;
  KnikAnalyse3D& operator=(const KnikAnalyse3D&) = delete;

  /// The factor and mode of slot `slot` of the static results `r` (base case s + 1 for
  /// s < AantalBasisBelastingen, else combination s − AantalBasisBelastingen + 1: the
  /// combined forces). Progress line 4346 first. Throws KnikFout (5193 for a member whose
  /// ends coincide, 5194 when the solver fails, 563 for memory).
  KnikFactor3D Bepaal(const Resultaten3D& r, int slot) const;
  /// The same for the member end forces `eindKrachten(member)` (1-based; local axes as
  /// Resultaten3D::EindKrachtenLokaal gives them) and, when given, the moments of the
  /// members' span loads `veld(member)` (stability/veldmomenten3d.h; none: every moment
  /// line straight between its ends). `start`: what a coarser analysis of the case
  /// knows (see KnikStart); the factor and the checks are the same with or without it.
  KnikFactor3D Bepaal(const std::function<Vec12(int staaf)>& eindKrachten,
                      const std::function<VeldMomenten3D(int staaf)>& veld = {},
                      const KnikStart& start = {}) const;

  /// Count of free degrees of freedom.
  std::size_t AantalVrij() const;
  /// Whether K's factor is that of the static results, taken over without factorising.
  bool FactorOvergenomen() const;

 private:
  struct Staat;
  std::unique_ptr<Staat> s_;
};

/// `VulKnikvormPlotData3D`: the buckling modes of all base cases (`basis`) or all
/// combinations as plot data `EigenVormen` [case][node][component], case and node from 1,
/// components 1..6 = X, Y, Z, RX, RY, RZ; index 0 of each level unused; 0 at a supported
/// component and for a case without factor (−1). The inner points of the divided bars
/// (`a.Delingen`) follow the model's nodes, so that the plot draws each bar through them.
EigenVormTabel VulKnikvormPlotData3D(const Model& m, const AlgemeneMethode& a, bool basis);
