#pragma once
// The band stiffness system of the 2D and 3D solvers: storage of the upper band row by
// row in one contiguous vector, the supports (prescribed
// displacements and nodal springs), the factorisation K = UᵀU and the substitution per
// load case. Work ~ n·W², storage ~ n·W; never a dense matrix.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "numerics/grootgeheugen.h"
#include "numerics/stelselmatrix.h"

class AfbreekVlag;

/// Pivots per block of the band's elimination (BandMatrix::Factoriseer).
inline constexpr std::size_t kBandBlok = 64;

/// The threads the factorisation of a band of row width W takes (BandMatrix::Factoriseer
/// with `draden`): as many as its widest block update is worth, at most `draden` (0: the
/// processors other tasks leave free, read only when the work is worth more than one).
unsigned BandDraden(std::size_t W, unsigned draden = 0);

/// The upper band of a symmetric n × n matrix with row width W (the diagonal and the
/// W − 1 terms right of it). Term (r, s), r ≤ s ≤ r + W − 1, lies at W·r + (s − r)
/// (`BandIndex2D` without its 1-based offset). Terms beyond the last column are stored
/// but never read or written.
class BandMatrix : public StelselMatrix {
 public:
  BandMatrix() = default;
  /// Allocates n·W zero terms; throws std::bad_alloc when memory is short. A large band
  /// is taken straight from the system, which hands out its pages zeroed when they are
  /// first touched (no separate zeroing pass; the threads that fill a band touch it), on
  /// transparent huge pages where the system allows it (fewer page faults).
  BandMatrix(std::size_t n, std::size_t W);
  BandMatrix(const BandMatrix& o);
  BandMatrix& operator=(const BandMatrix& o);
  BandMatrix(BandMatrix&&) noexcept = default;
  BandMatrix& operator=(BandMatrix&&) noexcept = default;

  std::size_t n() const override { return n_; }
  std::size_t W() const { return W_; }
  std::size_t Grootte() const { return n_ * W_; }

  /// Term (r, s) of the upper band; precondition r ≤ s < r + W, s < n.
  double& operator()(std::size_t r, std::size_t s) { return a_[W_ * r + (s - r)]; }
  double operator()(std::size_t r, std::size_t s) const { return a_[W_ * r + (s - r)]; }
  /// Term (r, s) of the symmetric matrix for any r, s; 0 outside the band.
  double Term(std::size_t r, std::size_t s) const;
  /// Adds x to the symmetric pair (r, s)/(s, r); the diagonal when r = s.
  /// Precondition |r − s| < W.
  void Tel(std::size_t r, std::size_t s, double x) {
    if (r <= s) (*this)(r, s) += x; else (*this)(s, r) += x;
  }

  /// Precondition: |q[i] − q[j]| < W for the terms added.
  void TelElement(const std::size_t* q, const double* K, std::size_t m, std::size_t r0,
                  std::size_t r1) override;
  /// Prescribes displacement δ at equation r (`VerwerkVoorgeschrevenVerplaatsing2D`):
  /// every right-hand side b (one per load case, length n) loses K(i, r)·δ at i ≠ r,
  /// gets δ at r; row and column r become zero, K(r, r) = 1.
  void Voorschrijven(std::size_t r, double delta,
                     std::vector<std::vector<double>>& rhs) override;
  /// Adds a nodal spring k to the diagonal of equation r (`VoegVeerToe2D`).
  void VoegVeerToe(std::size_t r, double k) override { (*this)(r, r) += k; }

  /// Factorises in place into U with K = UᵀU: Gaussian elimination on the upper band,
  /// each row then divided by the square root of its pivot. The pivots are applied in
  /// cache-sized blocks with the arithmetic of pivot-by-pivot elimination (the same
  /// factor, to the last bit); the update of the rows behind a block is shared over
  /// at most `draden` threads (0: the processors other tasks leave free); how many take
  /// part follows from the band width, one where more would be slower. The factor does
  /// not depend on the count. A pivot that is not positive, or below `relatieveGrens`
  /// times the diagonal term that equation had before the factorisation, throws
  /// InstabielStelsel for the first such equation (the band is then spoiled). Throws
  /// std::bad_alloc when the work space (about 2·64·W terms) cannot be had.
  /// `afbreken` is looked at before every block of pivots: when it is set the work stops
  /// and false is returned (nothing is thrown; the band is then partly eliminated and
  /// good for nothing). True when the factor is complete.
  bool Factoriseer(double relatieveGrens = 1e-12, unsigned draden = 0,
                   const AfbreekVlag* afbreken = nullptr) override;
  /// Factorises a symmetric matrix that need not be definite in place into L·D·Lᵀ by the
  /// same elimination without pivoting (row k then holds D(k)·Lᵀ, unscaled), for its
  /// inertia: returns the count of negative pivots, which (Sylvester) is the count of
  /// negative eigenvalues. A pivot whose magnitude is not above `relatieveGrens` times
  /// that of its diagonal term before the factorisation, or is 0, throws InstabielStelsel
  /// (code "3"). Empty when the stop request was seen. There is no substitution with this
  /// factor.
  std::optional<std::size_t> FactoriseerLDL(double relatieveGrens = 1e-12, unsigned draden = 0,
                                            const AfbreekVlag* afbreken = nullptr);
  /// Solves UᵀU x = b in place (b becomes x). Precondition: Factoriseer succeeded.
  void Substitueer(std::vector<double>& b) const override { Substitueer(b, nullptr); }
  /// The same; `voorwaarts` (when not null) receives the forward result y (Uᵀ y = b).
  void Substitueer(std::vector<double>& b, std::vector<double>* voorwaarts) const;
  /// Solves every vector of `b` as Substitueer does, to the last bit, reading the factor
  /// once for a few vectors at a time: a large band's substitution is bound by reading it.
  void SubstitueerAlle(std::vector<std::vector<double>>& b) const override;
  /// The two halves of Substitueer on n values in place: Uᵀ y = b (b becomes y), and
  /// U x = y (y becomes x). Precondition: Factoriseer succeeded.
  void SubstitueerVoorwaarts(double* b) const override;
  void SubstitueerTerug(double* b) const override;
  /// n·W terms of 8 bytes.
  std::uint64_t FactorBytes() const override { return std::uint64_t{8} * n_ * W_; }
  /// Every term 0 again, in the memory the band has (no new allocation, no page faults).
  void Nul() override;

  /// y = K x with the symmetric matrix of the band (before factorisation).
  std::vector<double> Vermenigvuldig(const std::vector<double>& x) const;

 private:
  bool Elimineer(bool ldl, double relatieveGrens, unsigned draden, const AfbreekVlag* afbreken,
                 std::size_t* negatief);

  std::size_t n_ = 0;
  std::size_t W_ = 0;
  GetallenBlok a_;
};
