#pragma once
// The linear 2D static run of a model with tied nodes (`BerekenConstructie2DMetKoppelingen`):
// pairs of a dependent and an independent node whose displacements are bound by
// u_afh = T·u_onafh + c (components x, y, rotation; global axes).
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
#include <string>
#include <vector>

#include "core/foutbox.h"
#include "solver2d/berekening2d.h"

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

/// The residual of every node in slot `slot` of run `r` (global axes, [node − 1]): the sum
/// of the end forces of set 1 at the node less its applied node loads (λ·P for a base case,
/// Σ factor·P for a combination). A dependent node's residual is the force of its tying and
/// is passed on to the independent node through Tᵀ, its own row then 0; at a supported node
/// the residual is the support reaction, at a free node it is 0 up to rounding.
std::vector<std::array<double, 3>> KnoopRestKrachten2D(const Model& m, const Resultaten2D& r,
                                                       const std::vector<Koppeling2D>& koppelingen, int slot);

/// The whole run: the tyings (KoppelingenVanModel), the system of the static run
/// (BouwStatischStelsel2D), the elimination, one factorisation, substitution per base
/// case, the equilibrium check, the dependent nodes restored, end forces of every bar,
/// combinations and support reactions (a tying's force at a dependent node counts at its
/// independent node). Returns false when the run failed, the reason shown through the
/// shell: a tying that cannot be calculated (its text), an unstable structure (text 2407),
/// an ill-conditioned one, a system too large for the memory (text 2410); `uit` then holds
/// no result. Stopped: false, quietly.
bool BerekenConstructie2DMetKoppelingen(const Model& m, const RekenOpties& opties, Shell& shell,
                                        Resultaten2D& uit, const StelselOpties& stelsel = {});
