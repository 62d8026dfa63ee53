#pragma once
// A supernodal sparse Cholesky factor L·Lᵀ = P·K·Pᵀ of a symmetric positive definite
// matrix (CHOLMOD), in the elimination order the caller gives. The only file that sees
// CHOLMOD; its threads and those of the BLAS under it are limited here.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "numerics/grootgeheugen.h"

class AfbreekVlag;

/// The upper triangle of a symmetric n × n matrix by columns: column j holds the rows
/// rijen[begin[j] … begin[j + 1]), ascending, the last of them j itself (the diagonal),
/// with their values in `waarden`. CHOLMOD turns this form into the lower triangle of the
/// permuted matrix that its factorisation works on in one pass (the lower triangle took
/// two, 7 % of the whole run of an 18 k frame).
struct IjlPatroon {
  std::vector<std::int64_t, VolToewijzer<std::int64_t>> begin;  ///< n + 1 entries
  std::vector<std::int64_t, VolToewijzer<std::int64_t>> rijen;
  std::size_t n() const { return begin.empty() ? 0 : begin.size() - 1; }
};

/// The threads a factorisation of `flops` operations takes: one per 1.2·10¹⁰ of them, four
/// at most, and at most `draden`, or (0) at most half the processors other tasks leave free.
unsigned FactorDraden(double flops, unsigned draden = 0);

/// How a factor's numbers are formed: `Kies` as the work is worth (on one thread by
/// CHOLMOD, on more by the subtrees of its supernodes side by side, numerics/boomfactor.h),
/// or always the one or the other (the tests and the benchmarks).
enum class FactorWijze { Kies, Cholmod, Boom };

class CholmodFactor {
 public:
  /// The symbolic analysis (supernodes, the factor's size) of a matrix with pattern `p`,
  /// eliminated in the order `volgorde` (element k: the equation eliminated k-th). The
  /// pattern must outlive the factor. Throws std::bad_alloc when memory is short.
  CholmodFactor(const IjlPatroon& p, const std::vector<std::size_t>& volgorde);
  ~CholmodFactor();
  CholmodFactor(const CholmodFactor&) = delete;
  CholmodFactor& operator=(const CholmodFactor&) = delete;

  /// Memory the numeric factorisation takes [bytes]: the factor, the largest update
  /// block, and the permuted copy of the matrix it makes.
  std::uint64_t Bytes() const { return bytes_; }
  /// Terms of the factor (its supernodes filled out).
  std::uint64_t FactorTermen() const { return termen_; }
  /// Nonzeros of the factor that the elimination order makes (its fill; without the zeros
  /// the supernodes take beside them), from the analysis.
  std::uint64_t NietNullen() const { return nietNullen_; }
  /// Floating-point operations of the numeric factorisation, from the analysis.
  double Flops() const { return flops_; }

  /// Factorises with the values `waarden` (the layout of the pattern), on at most
  /// `draden` threads (0: as many as the work is worth, of half the processors other
  /// tasks leave free): on one thread by CHOLMOD, on more by the fronts of the subtrees
  /// side by side (numerics/boomfactor.h) where their memory is free (else CHOLMOD's
  /// threads share each supernode's products). A pivot that is not positive there is
  /// looked for again by CHOLMOD, which reports where. Under an address-space limit every
  /// thread counts with its stack, heap arena and BLAS buffer (BlasDradenInAdresruimte):
  /// CHOLMOD takes no more threads than fit, one where the others do not. Throws
  /// InstabielStelsel (code "3") for the first equation in elimination order whose pivot
  /// is not positive, or not above `relatieveGrens` times its diagonal term in `waarden`;
  /// std::bad_alloc when memory is short (under a limit: also where the factorisation's
  /// memory and one thread's BLAS buffer do not fit).
  void Factoriseer(const double* waarden, double relatieveGrens, unsigned draden);
  /// The way of the factorisations after this (`Boom` on `draden` threads where given,
  /// even where the work is not worth them).
  void ZetWijze(FactorWijze w) { wijze_ = w; }
  /// Frees the numbers of the factor and keeps its analysis (the supernodes, the order):
  /// NegatieveSpillen works without them, and a later Factoriseer fills them in again.
  void GeefGetallenVrij();
  /// Solves K x = b in place. Precondition: Factoriseer succeeded.
  void Los(std::vector<double>& b) const;
  /// Half of it on `kolommen` columns of n values each (one after the other in `b`), in
  /// place: with K = L'·L'ᵀ, L' = Pᵀ·L, b becomes L'⁻¹·b = L⁻¹·P·b (`voorwaarts`) or
  /// L'⁻ᵀ·b = Pᵀ·L⁻ᵀ·b. Up to four columns go through the factor together (each term of
  /// the factor read once for all of them), groups of four side by side on at most
  /// `draden` threads; every column gets the same numbers as on its own. Precondition:
  /// Factoriseer succeeded.
  void LosDeel(double* b, std::size_t kolommen, bool voorwaarts, unsigned draden = 1) const;

  /// The count of negative pivots of L·D·Lᵀ = P·A·Pᵀ for the symmetric (indefinite)
  /// matrix A with the values `waarden` (the layout of the pattern), in the elimination
  /// order and on the supernodes of the analysis, without pivoting (the inertia of A: its
  /// count of negative eigenvalues). The factor itself is not kept: fronts, one supernode
  /// at a time, each keeping its lower triangle only, the supernodes in the order that
  /// keeps the stack of the fronts' update blocks lowest (numerics/fronten.h). Empty at
  /// the stop request. Throws InstabielStelsel (code "3") for the
  /// first equation whose pivot is 0 or not above `relatieveGrens` times its diagonal
  /// term in magnitude; std::bad_alloc when memory is short (under an address-space limit:
  /// also where not even one thread's BLAS buffer fits, BlasDradenInAdresruimte).
  std::optional<std::size_t> NegatieveSpillen(const double* waarden, double relatieveGrens,
                                              unsigned draden, const AfbreekVlag* afbreken) const;

 private:
  struct Staat;
  /// The factorisation by the subtrees on `draden` threads; false where their memory is
  /// not free or a pivot is not positive.
  bool FactoriseerInBomen(const double* waarden, unsigned draden);
  /// Throws InstabielStelsel for the first pivot of the factor that is not positive or too
  /// small against its diagonal term (see Factoriseer).
  void ControleerSpillen(const double* waarden, double relatieveGrens) const;

  std::unique_ptr<Staat> s_;
  FactorWijze wijze_ = FactorWijze::Kies;
  const IjlPatroon& p_;
  std::uint64_t bytes_ = 0, termen_ = 0, nietNullen_ = 0;
  double flops_ = 0;  // of the factorisation, from the analysis
};
