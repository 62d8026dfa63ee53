#pragma once
// The stiffness matrix stored sparse: for every row only the terms the elements reach,
// factorised by a supernodal sparse Cholesky (numerics/cholmodfactor.h) in a nested
// dissection order of the nodes (numerics/nesteddissectie.h). For large 3D jobs, whose
// band would be far larger than this factor.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "numerics/cholmodfactor.h"
#include "numerics/stelselmatrix.h"

class IjleMatrix : public StelselMatrix {
 public:
  /// The pattern of d equations per node from the node couplings: `buren[p]` the nodes
  /// (0-based positions, p excluded, symmetric) that an element couples to node p;
  /// equation d·p + c. Orders the nodes by nested dissection and analyses the factor
  /// (its size is known from then on); the nodes `eerst` (positions) are eliminated first,
  /// in their order, and the dissection orders the others (NestedDissectieNa). All terms
  /// start at 0. Throws std::bad_alloc.
  IjleMatrix(int d, const std::vector<std::vector<std::size_t>>& buren, const std::vector<std::size_t>& eerst = {});
  ~IjleMatrix() override;

  std::size_t n() const override { return p_.n(); }
  /// Precondition: every term added lies in the pattern.
  void TelElement(const std::size_t* q, const double* K, std::size_t m, std::size_t r0,
                  std::size_t r1) override;
  void Voorschrijven(std::size_t r, double delta,
                     std::vector<std::vector<double>>& rhs) override;
  void VoegVeerToe(std::size_t r, double k) override { x_[static_cast<std::size_t>(p_.begin[r + 1] - 1)] += k; }
  /// With a stop request the factorisation runs in a thread of its own, and the request is
  /// looked at every few milliseconds while it runs: when it is set, false is returned at
  /// once and the thread is left to finish on its own (it then frees what it used).
  bool Factoriseer(double relatieveGrens = 1e-12, unsigned draden = 0,
                   const AfbreekVlag* afbreken = nullptr) override;
  void Substitueer(std::vector<double>& b) const override { factor_->Los(b); }
  void SubstitueerVoorwaarts(double* b) const override { factor_->LosDeel(b, 1, true); }
  void SubstitueerTerug(double* b) const override { factor_->LosDeel(b, 1, false); }
  void SubstitueerVoorwaartsBlok(double* b, std::size_t kolommen, unsigned draden) const override {
    factor_->LosDeel(b, kolommen, true, draden);
  }
  void SubstitueerTerugBlok(double* b, std::size_t kolommen, unsigned draden) const override {
    factor_->LosDeel(b, kolommen, false, draden);
  }
  /// Four columns go through the factor together (CholmodFactor::LosDeel), on one thread.
  std::size_t KolomDelen(std::size_t kolommen) const override { return (kolommen + 3) / 4; }
  /// The values 0 again for a new assembly; the pattern, the order and the analysis stay,
  /// and the next Factoriseer refactorises into the factor's own memory.
  void Nul() override { x_.assign(p_.rijen.size(), 0.0); }
  /// The memory the factorisation takes (from the analysis), and the matrix itself.
  std::uint64_t FactorBytes() const override;
  /// Terms of the factor.
  std::uint64_t FactorTermen() const { return factor_->FactorTermen(); }
  /// Nonzeros of the factor (its fill, from the analysis).
  std::uint64_t FactorNietNullen() const { return factor_->NietNullen(); }
  /// Floating-point operations of the factorisation (from the analysis).
  double FactorFlops() const { return factor_->Flops(); }

  /// Frees the factor's numbers after its last substitution; its order and analysis stay
  /// for NegatieveSpillen. To factorise again, ZetWaarden first.
  void GeefFactorVrij() { factor_->GeefGetallenVrij(); }
  /// The values for a new factorisation (the layout of Waarden()).
  void ZetWaarden(std::vector<double> waarden) { x_ = std::move(waarden); }

  /// Term (r, s) of the symmetric matrix; 0 outside the pattern.
  double Term(std::size_t r, std::size_t s) const;
  /// The values as assembled (a held equation a unit row and column), in the layout of
  /// the pattern: the start of a shifted copy for NegatieveSpillen. Factoriseer frees
  /// them (empty afterwards).
  const std::vector<double>& Waarden() const { return x_; }
  /// Hands the values over (Waarden() is empty after it): for a matrix whose factor is
  /// already made, which needs them no more.
  std::vector<double> NeemWaarden() { return std::move(x_); }
  /// The pattern (the upper triangle by columns) of Waarden().
  const IjlPatroon& Patroon() const { return p_; }
  /// Place of term (r, s), r ≤ s, in Waarden(); −1 when not in the pattern.
  std::ptrdiff_t Plaats(std::size_t r, std::size_t s) const;
  /// Negative pivots of L·D·Lᵀ of the matrix with the values `waarden` (the layout of
  /// Waarden()), on this matrix's order and analysis (numerics/cholmodfactor.h); empty at
  /// the stop request. Throws InstabielStelsel for a pivot 0 or within `relatieveGrens`
  /// of it. Precondition: Factoriseer succeeded.
  std::optional<std::size_t> NegatieveSpillen(const std::vector<double>& waarden, double relatieveGrens,
                                              const AfbreekVlag* afbreken) const {
    return factor_->NegatieveSpillen(waarden.data(), relatieveGrens, 0, afbreken);
  }

 private:

  /// What the factorisation works on, shared with the thread that factorises, so that a
  /// factorisation given up at the stop request can run out on its own while this matrix
  /// is gone.
  struct Werk {
    IjlPatroon p;
    std::vector<double> x;
    std::unique_ptr<CholmodFactor> factor;
  };

  int d_;
  std::shared_ptr<Werk> werk_;
  IjlPatroon& p_;
  std::vector<double>& x_;
  std::unique_ptr<CholmodFactor>& factor_;
  std::vector<std::vector<std::size_t>> buren_;  // node couplings, for the columns
};
