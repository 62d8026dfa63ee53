#pragma once
// The symmetric stiffness matrix of a linear static run as the linear core sees it,
// whichever way it is stored: as a band (BandMatrix) or sparse with a supernodal
// Cholesky factor (IjleMatrix). Equations are 0-based; every store keeps, for each row r,
// the terms (r, s) with s ≥ r that the elements can reach.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "texts/foutbox.h"

class AfbreekVlag;

/// Thrown when a pivot shows the system to be singular or not positive definite.
/// `vergelijking` is the 0-based equation whose pivot failed; `code` is the place code
/// the instability diagnosis shows ("3" pivot in the elimination, "4" diagonal in the
/// scaling).
class InstabielStelsel : public EKalvoFout {
 public:
  InstabielStelsel(std::size_t vergelijking, std::string code)
      : EKalvoFout("unstable system at equation " + std::to_string(vergelijking), "InstabielStelsel"),
        vergelijking_(vergelijking), code_(std::move(code)) {}
  std::size_t vergelijking() const { return vergelijking_; }
  const std::string& code() const { return code_; }

 private:
  std::size_t vergelijking_;
  std::string code_;
};

class StelselMatrix {
 public:
  virtual ~StelselMatrix() = default;

  /// Count of equations.
  virtual std::size_t n() const = 0;
  /// Adds the terms of one element matrix `K` (m × m, row-major; `q` its equations) whose
  /// row lies in [r0, r1): K[i][j] at (q[i], q[j]) when q[i] < q[j], and the diagonal
  /// terms K[i][i]. Different row ranges may be filled at the same time by different
  /// threads; within one range the terms are added in the order of the calls.
  virtual void TelElement(const std::size_t* q, const double* K, std::size_t m,
                          std::size_t r0, std::size_t r1) = 0;
  /// Prescribes displacement δ at equation r: every right-hand side b (one per load case,
  /// length n) loses K(i, r)·δ at i ≠ r and gets δ at r; row and column r become zero,
  /// K(r, r) = 1.
  virtual void Voorschrijven(std::size_t r, double delta,
                             std::vector<std::vector<double>>& rhs) = 0;
  /// Adds a nodal spring k to the diagonal of equation r.
  virtual void VoegVeerToe(std::size_t r, double k) = 0;
  /// Factorises in place (K = UᵀU). A pivot that is not positive, or not above
  /// `relatieveGrens` times the diagonal term of its equation before the factorisation,
  /// throws InstabielStelsel naming the first such equation in elimination order. False
  /// when the stop request was seen (nothing thrown, the matrix good for nothing). Uses
  /// at most `draden` threads (0: as many as are worth it on this machine).
  virtual bool Factoriseer(double relatieveGrens, unsigned draden,
                           const AfbreekVlag* afbreken) = 0;
  /// Solves K x = b in place. Precondition: Factoriseer succeeded.
  virtual void Substitueer(std::vector<double>& b) const = 0;
  /// Solves K x = b in place for every vector of `b` (n values each): the same numbers as
  /// Substitueer on each in turn, which is what this does unless a store can do better
  /// (a band reads its factor once for several). Precondition: Factoriseer succeeded.
  virtual void SubstitueerAlle(std::vector<std::vector<double>>& b) const {
    for (auto& x : b) Substitueer(x);
  }
  /// The two halves of Substitueer on n values in place, for the factor written as
  /// K = L·Lᵀ (its elimination order folded into L): b becomes L⁻¹·b, and L⁻ᵀ·b. An
  /// eigen solver uses them to work on L⁻¹·A·L⁻ᵀ. Precondition: Factoriseer succeeded.
  virtual void SubstitueerVoorwaarts(double* b) const = 0;
  virtual void SubstitueerTerug(double* b) const = 0;
  /// The same on `kolommen` columns of n values each, one after the other in `b`, side by
  /// side on at most `draden` threads: each column is bound by reading the factor, and
  /// several threads reading it at once take little longer than one. (The sparse factor
  /// takes up to four columns through it together instead: numerics/cholmodfactor.h.)
  virtual void SubstitueerVoorwaartsBlok(double* b, std::size_t kolommen, unsigned draden) const;
  virtual void SubstitueerTerugBlok(double* b, std::size_t kolommen, unsigned draden) const;
  /// The parts into which those share `kolommen` columns over threads (a thread's work
  /// each, so the most threads they can take): a column each, unless the store takes
  /// several through it together.
  virtual std::size_t KolomDelen(std::size_t kolommen) const { return kolommen; }
  /// Memory the factor takes [bytes].
  virtual std::uint64_t FactorBytes() const = 0;
  /// Sets every term to 0 for a new assembly of the same structure, keeping the storage
  /// (and the ordering and symbolic analysis of a sparse factor), also after Factoriseer.
  virtual void Nul() = 0;
};
