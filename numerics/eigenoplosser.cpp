#include "numerics/eigenoplosser.h"

#include <Eigen/Core>
#include <Eigen/Eigenvalues>
#include <Spectra/SymGEigsSolver.h>

#include <algorithm>
#include <cstring>

#include "core/rekenmeldingen.h"
#include "numerics/bandmatrix.h"

namespace {

void Stap(const EigenMeldingen& meld, const char* tekst) {
  if (meld.stap) meld.stap(tekst);
}

void KijkStop(const EigenMeldingen& meld) {
  if (meld.afbreken && meld.afbreken->Gezet()) throw EigenAfgebroken();
}

/// The mass product as Spectra's operator of A: counts the Lanczos steps, reports every
/// 50th and looks at the stop request.
class MassaOperator {
 public:
  using Scalar = double;
  MassaOperator(const MassaProduct& M, Eigen::Index n, const EigenMeldingen& meld)
      : M_(M), n_(n), meld_(meld) {}
  Eigen::Index rows() const { return n_; }
  Eigen::Index cols() const { return n_; }
  void perform_op(const double* x, double* y) const {
    KijkStop(meld_);
    M_(x, y);
    if (++stappen_ % 50 == 0 && meld_.iteratie) meld_.iteratie(stappen_);
  }
  long Stappen() const { return stappen_; }

 private:
  const MassaProduct& M_;
  Eigen::Index n_;
  const EigenMeldingen& meld_;
  mutable long stappen_ = 0;
};

/// K = L·Lᵀ of the factorised system as Spectra's Cholesky operator of B.
class FactorCholesky {
 public:
  using Scalar = double;
  explicit FactorCholesky(const StelselMatrix& U) : U_(U) {}
  Eigen::Index rows() const { return static_cast<Eigen::Index>(U_.n()); }
  Eigen::Index cols() const { return rows(); }
  /// y = L⁻¹·x.
  void lower_triangular_solve(const double* x, double* y) const {
    std::memcpy(y, x, U_.n() * sizeof(double));
    U_.SubstitueerVoorwaarts(y);
  }
  /// y = L⁻ᵀ·x.
  void upper_triangular_solve(const double* x, double* y) const {
    std::memcpy(y, x, U_.n() * sizeof(double));
    U_.SubstitueerTerug(y);
  }

 private:
  const StelselMatrix& U_;
};

}  // namespace

EigenParen DichteEigenParen(const StelselMatrix& U, const MassaProduct& M, std::size_t aantal,
                            const EigenMeldingen& meld) {
  const std::size_t n = U.n();
  EigenParen uit;
  uit.dicht = true;
  if (n == 0) return uit;
  const auto N = static_cast<Eigen::Index>(n);
  // 1. Reduction: column j of C = L⁻¹·M·L⁻ᵀ from the unit vector e_j.
  Stap(meld, "Reduction of matrices");
  Eigen::MatrixXd C(N, N);
  std::vector<double> x(n), y(n);
  for (std::size_t j = 0; j < n; ++j) {
    if (j % 64 == 0) KijkStop(meld);
    std::fill(x.begin(), x.end(), 0.0);
    x[j] = 1.0;
    U.SubstitueerTerug(x.data());
    M(x.data(), y.data());
    U.SubstitueerVoorwaarts(y.data());
    for (std::size_t i = 0; i < n; ++i) C(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = y[i];
  }
  C = 0.5 * (C + C.transpose()).eval();
  // 2. The standard symmetric problem: tridiagonal reduction and QL iteration.
  KijkStop(meld);
  Stap(meld, "Solving....");
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> es(C);
  if (es.info() != Eigen::Success) throw EigenNietConvergent();
  // 3. The largest first, back to x = L⁻ᵀ·y.
  Stap(meld, "Transformation of eigenvectors");
  const std::size_t k = std::min(aantal, n);
  uit.mu.resize(k);
  uit.x.resize(k);
  for (std::size_t p = 0; p < k; ++p) {
    const Eigen::Index kolom = N - 1 - static_cast<Eigen::Index>(p);
    uit.mu[p] = std::max(0.0, es.eigenvalues()(kolom));
    std::vector<double>& v = uit.x[p];
    v.resize(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = es.eigenvectors()(static_cast<Eigen::Index>(i), kolom);
    U.SubstitueerTerug(v.data());
  }
  return uit;
}

EigenParen LanczosEigenParen(const StelselMatrix& U, const MassaProduct& M, std::size_t aantal,
                             std::size_t ncv, const EigenMeldingen& meld) {
  const auto N = static_cast<Eigen::Index>(U.n());
  EigenParen uit;
  if (aantal == 0) return uit;
  Stap(meld, "Reduction of matrices");  // K = UᵀU is the reduction; done by the caller
  MassaOperator op(M, N, meld);
  FactorCholesky bop(U);
  Spectra::SymGEigsSolver<MassaOperator, FactorCholesky, Spectra::GEigsMode::Cholesky> oplosser(
      op, bop, static_cast<Eigen::Index>(aantal), static_cast<Eigen::Index>(ncv));
  Stap(meld, "Solving....");
  oplosser.init();
  oplosser.compute(Spectra::SortRule::LargestAlge, 1000, 1e-10, Spectra::SortRule::LargestAlge);
  if (oplosser.info() != Spectra::CompInfo::Successful) throw EigenNietConvergent();
  Stap(meld, "Transformation of eigenvectors");
  const Eigen::VectorXd mu = oplosser.eigenvalues();
  const Eigen::MatrixXd X = oplosser.eigenvectors();
  uit.iteraties = op.Stappen();
  uit.mu.resize(static_cast<std::size_t>(mu.size()));
  uit.x.resize(uit.mu.size());
  for (Eigen::Index p = 0; p < mu.size(); ++p) {
    uit.mu[static_cast<std::size_t>(p)] = std::max(0.0, mu(p));
    uit.x[static_cast<std::size_t>(p)].assign(X.col(p).data(), X.col(p).data() + N);
  }
  return uit;
}

std::optional<std::size_t> SturmAantal(BandMatrix& KminSigmaM, const AfbreekVlag* afbreken) {
  return KminSigmaM.FactoriseerLDL(1e-12, 0, afbreken);
}
