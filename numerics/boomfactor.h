#pragma once
// The numbers of a supernodal factor L·Lᵀ = P·A·Pᵀ (numerics/cholmodfactor.h) by fronts,
// on several threads: the subtrees of the tree of supernodes side by side, each on a
// thread of its own, and the supernodes above them one after the other with their dense
// steps (Cholesky factor, triangular solve, product) shared out over the threads; every
// BLAS call on one thread. The threads of a supernodal
// factorisation that only shares each supernode's products wait at every supernode for
// the slowest of them; most supernodes are small and share nothing.
//
// A front holds the rows of its supernode: its columns are the supernode's columns of L
// (in place, in the factor's own layout), the rest a square block of the rows below them
// that its parent adds into its own front. The layout of the supernodes (their columns,
// rows and values) is CHOLMOD's, and the tree is postordered (a parent after its
// children), as its analysis leaves them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "numerics/cholmodfactor.h"

/// The supernodes of a factor of order n: supernode s holds the columns super[s] …
/// super[s + 1] − 1, its rows (those columns first, then the rows below them, ascending)
/// at rijen[pi[s] … pi[s + 1]), and its values column by column (leading dimension its
/// row count) at px[s] of the factor's values.
struct SupernodeIndeling {
  std::size_t n = 0, nsuper = 0;
  const std::int64_t *super = nullptr, *pi = nullptr, *px = nullptr, *rijen = nullptr;
  std::size_t Kolommen(std::size_t s) const { return static_cast<std::size_t>(super[s + 1] - super[s]); }
  std::size_t Rijen(std::size_t s) const { return static_cast<std::size_t>(pi[s + 1] - pi[s]); }
};

/// The parent of every supernode: the one that holds its first row below its own columns
/// (s itself for a root). Throws std::logic_error when a parent is not after its child.
std::vector<std::size_t> SupernodeOuders(const SupernodeIndeling& f);

/// The lower triangle of P·A·Pᵀ by columns (elimination order): column k holds the rows
/// rij[begin[k] … begin[k + 1]) with their values, and `diagonaal[k]` its diagonal term.
struct OnderDriehoek {
  std::vector<std::size_t> begin, rij;
  std::vector<double> waarde, diagonaal;
};
/// That triangle of the matrix with pattern `p` and values `waarden`, eliminated in the
/// order `perm` (element k: the equation eliminated k-th).
OnderDriehoek PermuteerOnder(const IjlPatroon& p, const double* waarden, const std::int64_t* perm);

/// Which supernodes go where: the subtrees of `wortels[t]` (their roots) on thread t, then
/// the supernodes of `boven` (every supernode above those subtrees) one after the other,
/// children first. `walk` is the order of all supernodes that keeps the stack of update
/// blocks lowest (numerics/fronten.h): each subtree is a run of it, ending at its root.
struct BoomVerdeling {
  std::vector<std::size_t> ouder;         ///< the parent of each supernode, as given
  std::vector<std::size_t> walk, plaats;  ///< the walk, and each supernode's place in it
  std::vector<std::size_t> grootte;       ///< the supernodes of each subtree
  std::vector<std::vector<std::size_t>> wortels;
  std::vector<std::size_t> boven;
  std::uint64_t piekTermen = 0;  ///< the most terms of update blocks alive at once
};

/// Divides the tree (parents `ouder`, the work of each supernode `werk`, the terms of its
/// update block `rest`) over `draden` threads: subtrees are taken apart from the largest
/// down, their roots going above, until the subtrees share out over the threads with no
/// thread more than a tenth above the mean (largest first, each to the thread with the
/// least), or no subtree is worth taking apart.
BoomVerdeling VerdeelBoom(const std::vector<std::size_t>& ouder, const std::vector<double>& werk,
                          const std::vector<std::size_t>& rest, unsigned draden);

/// The work of each supernode's front (floating-point operations of its elimination and
/// its terms added in) and the terms of its update block.
void FrontWerk(const SupernodeIndeling& f, std::vector<double>& werk, std::vector<std::size_t>& rest);

/// Factorises A (its lower triangle in elimination order) into the values `x` of the
/// supernodes `f` (every term written, the unused ones above the diagonal of a supernode's
/// columns 0), on `draden` threads as `v` divides them (VerdeelBoom for `draden`).
/// Every BLAS call on one thread (the threads are this program's); the BLAS's setting
/// of this thread is left as it was. Returns false when a pivot is not positive
/// (the factor is then incomplete; the caller factorises anew to find where). Throws
/// std::bad_alloc when memory is short.
bool FactoriseerInBoom(const SupernodeIndeling& f, const OnderDriehoek& A, const BoomVerdeling& v, double* x,
                       unsigned draden);
