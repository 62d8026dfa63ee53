#pragma once
// Tied nodes in the linear 2D static run: pairs of a dependent and an independent node
// whose displacements are bound by u_afh = T·u_onafh + c (components x, y, rotation;
// global axes). The run itself is the one driver of solver2d/berekening2d.h with the
// constraint step `Beperking2D::Koppelingen`; this file holds that step
// (`KoppelingEliminatie2D`), the tyings read from the model and the node residuals.
//
// Every tying is eliminated with the transpose: a bar that ends at a dependent node is
// assembled in the independent node's displacements, Aᵀ·K·A with A = T at that end, and the
// offset gives the load term −Aᵀ·K·c; a load at a dependent node goes to its independent
// node as Tᵀ·f. The reduced system stays symmetric, holds every term the elimination
// reaches, and is solved by the shared linear system (numerics/lineairstelsel.h) with its
// pivot test and equilibrium check. The dependent nodes then get their displacements back
// from T and c, and every bar its end forces from its own matrices.
//
// Influence-line mode (`AantalInvloedslijnen` > 0): tying t (0-based) has three base cases
// of its own, 3t, 3t + 1 and 3t + 2, with the offsets (C[0][0], C[1][0], 0), (C[0][1],
// C[1][1], 0) and (0, 0, C[2][0]) and all other tyings at c = 0; their displacements are
// the ordinates of unit jumps, not the response to loads, and the quarter-length check
// (text 2447) leaves them alone. With tyings from the model every base case has
// c = (C[0][0], C[1][0], C[2][0]).
//
// Units: the model's force F and length L; rotations in radians.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "solver2d/berekening2d.h"
#include "texts/foutbox.h"

class Model;
class Shell;

/// A tying that cannot be calculated (a node out of range, a node tied to itself or
/// dependent twice, tyings in a ring, a support or spring at a dependent node). The text
/// names the tying (1-based) and its nodes.
class KoppelingFout : public EKalvoFout {
 public:
  explicit KoppelingFout(const std::string& boodschap) : EKalvoFout(boodschap, "KoppelingFout") {}
};

/// One tying after chains are resolved: the independent node is never itself dependent.
struct Koppeling2D {
  int afh = 0, onafh = 0;                       ///< nodes, 1-based
  std::array<std::array<double, 3>, 3> T{};     ///< u_afh = T·u_onafh + c
  /// c per base case [case][component].
  std::vector<std::array<double, 3>> c;
};

/// The tyings of `m` (elements 1 … AantalGekoppeldeKnopen of `GekoppeldeKnopen`) with their
/// offsets per base case, chains composed (u_a = T1·u_b + c1 with u_b = T2·u_d + c2 gives
/// T1·T2 and T1·c2 + c1). Throws KoppelingFout.
std::vector<Koppeling2D> KoppelingenVanModel(const Model& m);

/// The constraint step of the run with tied nodes (`Beperking2D::Koppelingen`): the tyings
/// eliminated from the run's elements by transformation. `basis` are the run's elements
/// (slot e is bar e + 1), `positie` and `knoopAsHoek` the run's node positions and node
/// axes ([node]); all three must outlive the step.
class KoppelingEliminatie2D {
 public:
  KoppelingEliminatie2D(const StelselElementen& basis, std::vector<Koppeling2D> koppelingen,
                        const std::vector<int>& positie, const std::vector<double>& knoopAsHoek);
  ~KoppelingEliminatie2D();
  /// The elements in the displacements of the independent nodes: Aᵀ·K·A with A = T_eff
  /// (T·R of the independent node's axes) at a dependent end; an element whose two ends
  /// fall on one node is added in its node-I block alone.
  const StelselElementen& Elementen() const;
  /// The half band width [nodes]: every pair of nodes an element joins after the
  /// elimination.
  int HalveBandBreedte() const;
  /// The load vectors [case][equation] after the elimination: the offsets' load terms
  /// −Aᵀ·K·c of every element at a dependent node, then the loads of the dependent nodes
  /// moved to their independent nodes through T_effᵀ.
  void ElimineerLasten(GevalVectoren& lasten) const;
  /// A dependent node has no equations of its own: they are held at 0.
  void HoudAfhankelijkeVast(std::vector<Randvoorwaarde>& steun) const;
  /// The displacements [case][equation] of the dependent nodes restored:
  /// u_afh = T_eff·u_onafh + c.
  void HerstelAfhankelijke(GevalVectoren& u) const;
  const std::vector<Koppeling2D>& Koppelingen() const { return koppelingen_; }

 private:
  std::size_t Eq(int knoop, int c) const;
  const StelselElementen& basis_;
  std::vector<Koppeling2D> koppelingen_;
  const std::vector<int>& positie_;
  std::vector<int> afhVan_;  ///< [node] the tying (0-based) whose dependent node it is, −1 none
  std::vector<std::array<std::array<double, 3>, 3>> Teff_;
  std::unique_ptr<StelselElementen> elementen_;
};

/// The node loads a residual takes off in one slot: λ·P of base case `geval` plus `extra`
/// ([3(node − 1) + c], the loads a pass of the non-linear iteration adds; null: none), or
/// for a combination Σ factor·P over its `combinatie`.
struct KnoopLastenVanSlot2D {
  int geval = 0;
  double lambda = 1.0;
  const std::vector<double>* extra = nullptr;
  const CombinatieLeden* combinatie = nullptr;
};

/// Turns the end-force sums `rest` ([node − 1], node axes) of one slot into the nodes'
/// residuals in global axes, less the node loads of the slot (`lasten`); a dependent node's
/// residual is the force of its tying and is passed on to the independent node through Tᵀ,
/// its own row then 0. Only the nodes with `nodig[node]` set are turned and loaded (all
/// when `nodig` is empty). The one rule of the driver's support reactions and of
/// KnoopRestKrachten2D.
void KnoopResten2D(const Model& m, const std::vector<double>& knoopAsHoek, const KnoopLastenVanSlot2D& lasten,
                   const std::vector<Koppeling2D>& koppelingen, const std::vector<bool>& nodig,
                   std::vector<std::array<double, 3>>& rest);

/// The residual of every node in slot `slot` of run `r` (global axes, [node − 1]): the sum
/// of the end forces of set 1 at the node less its applied node loads (λ·P for a base case,
/// Σ factor·P for a combination). A dependent node's residual is the force of its tying and
/// is passed on to the independent node through Tᵀ, its own row then 0; at a supported node
/// the residual is the support reaction, at a free node it is 0 up to rounding.
std::vector<std::array<double, 3>> KnoopRestKrachten2D(const Model& m, const Resultaten2D& r,
                                                       const std::vector<Koppeling2D>& koppelingen, int slot);

/// The linear 2D run with tied nodes: BerekenConstructie2D with `Beperking2D::Koppelingen`
/// (solver2d/berekening2d.h). Returns false when the run failed, the reason shown through
/// the shell: a tying that cannot be calculated (its text, before anything else), an
/// unstable structure (text 2407 with its code and place, without the diagnosis of the
/// plain run), an ill-conditioned one, a system too large for the memory (text 2410);
/// `uit` then holds no result. Stopped: false, quietly.
bool BerekenConstructie2DMetKoppelingen(const Model& m, const RekenOpties& opties, Shell& shell,
                                        Resultaten2D& uit, const StelselOpties& stelsel = {});
