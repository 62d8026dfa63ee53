#pragma once
// The generalized symmetric eigenproblem of a natural-frequency analysis, M·x = μ·K·x with
// the stiffness K positive definite (the definite matrix of the pencil) and the mass M
// symmetric and positive semi-definite (a lumped mass leaves rotations without mass):
// μ = 1/ω², so the largest μ are the lowest frequencies, and a degree of freedom without
// mass only gives μ = 0. K comes as its Cholesky factor K = L·Lᵀ, the band's UᵀU
// (BandMatrix) or the sparse factor with its elimination order (IjleMatrix), M as a
// product y = M·x, so that the large matrices stay banded or sparse or are never formed.
// Finding the largest μ this way is the shift-invert method at σ = 0 for the smallest ω²:
//
//  - dense, for small systems: C = U⁻ᵀ·M·U⁻¹ (n × n) reduced and solved whole (tridiagonal
//    reduction and QL iteration), x = U⁻¹·y;
//  - Lanczos, for large systems: the implicitly restarted Lanczos method on the same
//    operator L⁻¹·M·L⁻ᵀ, applied by one product with M and the two halves of a
//    substitution with the factor, never formed.
//
// The Sturm count checks either: the count of negative pivots of L·D·Lᵀ of K − σ·M is the
// count of eigenvalues ω² below σ.
//
// The only file that sees the outside eigen libraries (Eigen, Spectra) is its .cpp.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "texts/foutbox.h"

class AfbreekVlag;
class BandMatrix;
class StelselMatrix;

/// y = M·x over the n equations (x and y of length n; y is overwritten).
using MassaProduct = std::function<void(const double* x, double* y)>;

/// What the solver says while it works, and whether to stop.
struct EigenMeldingen {
  /// A progress line of the solver's steps ("Reduction of matrices", "Solving....",
  /// "Transformation of eigenvectors"); may be empty.
  std::function<void(const char*)> stap;
  /// Called with the count of the solver's iterations (Lanczos steps) after every 50th;
  /// may be empty.
  std::function<void(long)> iteratie;
  /// The user's stop request; null: cannot be stopped.
  const AfbreekVlag* afbreken = nullptr;
};

/// Thrown when the stop request was seen during a solution (nothing is returned).
class EigenAfgebroken : public EKalvoFout {
 public:
  EigenAfgebroken() : EKalvoFout("eigen solution stopped at the user's request", "EigenAfgebroken") {}
};

/// Thrown when the solver does not converge (the dense QL iteration, or Lanczos after its
/// restarts).
class EigenNietConvergent : public EKalvoFout {
 public:
  EigenNietConvergent() : EKalvoFout("the eigen solution did not converge", "EigenNietConvergent") {}
};

/// The eigenpairs found, largest μ first.
struct EigenParen {
  std::vector<double> mu;              ///< μ = 1/ω² [s²] (model units), descending; ≥ 0
  std::vector<std::vector<double>> x;  ///< [pair][equation], K-normalised: xᵀ·K·x = 1
  long iteraties = 0;                  ///< Lanczos steps (0 for the dense solver)
  bool dicht = false;                  ///< solved dense
  /// The leading pairs that converged (all unless LanczosDoel let the rest go).
  std::size_t geconvergeerd = static_cast<std::size_t>(-1);
};

/// Which of the pairs sought must converge: all (vast 0), or the `vast` largest μ and
/// every further one with μ at least `fractie` times the vast-th; the others come back as
/// their Ritz pairs stand, after the converged ones (EigenParen::geconvergeerd), for a
/// caller that takes only pairs above that and proves by a Sturm count that none was
/// missed. Pairs sought beyond those it keeps (so that the search need not be made
/// again when the count finds a few more) need then not converge: the innermost of a
/// Lanczos search converge last.
struct LanczosDoel {
  std::size_t vast = 0;
  double fractie = 0;
};

/// The `aantal` largest μ of M·x = μ·K·x (all n when `aantal` ≥ n), dense. `U` the
/// factorised K. Memory: about 3·n² values. Throws EigenNietConvergent,
/// EigenAfgebroken, std::bad_alloc.
EigenParen DichteEigenParen(const StelselMatrix& U, const MassaProduct& M, std::size_t aantal,
                            const EigenMeldingen& meld);

/// The `aantal` largest μ of M·x = μ·K·x by Lanczos on the factorised K `U` (band or
/// sparse): for four pairs or more first the block Lanczos below; for fewer, or should
/// its basis fill up before it converges, the implicitly restarted Lanczos method with
/// `ncv` basis vectors
/// (aantal < ncv ≤ n; about 2·aantal + 10 is usual). Precondition: aantal ≤ the rank of M
/// (the pairs of μ = 0 are not sought). `begin`: start vectors of the block Lanczos (see
/// there). Throws EigenNietConvergent, EigenAfgebroken, std::bad_alloc.
EigenParen LanczosEigenParen(const StelselMatrix& U, const MassaProduct& M, std::size_t aantal,
                             std::size_t ncv, const EigenMeldingen& meld, const LanczosDoel& doel = {},
                             const std::vector<std::vector<double>>& begin = {});

/// The `aantal` largest μ of M·x = μ·K·x by block Lanczos: `blok` vectors at a time go
/// through the factor of K together (one pass for all of them), the basis is kept whole
/// (at most `maxKolommen` vectors, each orthogonalised twice against all before it), and
/// the pairs converge when the residual of each is within 10⁻¹⁰ of its μ. Empty when
/// the basis filled up first (or cannot hold aantal + blok vectors). `begin`: vectors x
/// near eigenvectors (n values each, as the pairs are returned), from which the first
/// block starts (L⁻¹·M·x of each, a multiple of Lᵀ·x for an eigenvector; the first `blok`
/// of them, the rest of the block random): a good start saves steps, a poor one costs
/// none, and the pairs found are those of the problem either way. `doel`: which must
/// converge (LanczosDoel). Memory: about
/// (maxKolommen + 2·blok + aantal)·n values. Throws EigenNietConvergent, EigenAfgebroken,
/// std::bad_alloc.
std::optional<EigenParen> BlokLanczos(const StelselMatrix& U, const MassaProduct& M, std::size_t aantal,
                                      std::size_t blok, std::size_t maxKolommen, const EigenMeldingen& meld,
                                      const std::vector<std::vector<double>>& begin = {},
                                      const LanczosDoel& doel = {});

/// The count of eigenvalues ω² below σ of K·x = ω²·M·x: the negative pivots of
/// L·D·Lᵀ of `KminSigmaM` (K − σ·M, assembled into a band), which is overwritten. Throws
/// InstabielStelsel when a pivot is (nearly) zero: σ lies (nearly) on an eigenvalue of a
/// leading part; take another σ. Empty when the stop request was seen.
std::optional<std::size_t> SturmAantal(BandMatrix& KminSigmaM, const AfbreekVlag* afbreken);
