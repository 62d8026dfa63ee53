#include "numerics/eigenoplosser.h"

#include <Eigen/Core>
#include <Eigen/Eigenvalues>
#include <Spectra/SymGEigsSolver.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <random>

#include "numerics/bandmatrix.h"
#include "numerics/blas.h"
#include "numerics/machine.h"
#include "texts/rekenmeldingen.h"

namespace {

/// Vectors per block of the block Lanczos. Measured on a 3D frame of 55.6 k equations,
/// ten modes (the columns of a block going through the factor side by side): 3 or 4 took
/// 0.75 s of substitution against 1.5 s for the single-vector restarted Lanczos; 6 or 8
/// needed a larger basis and more orthogonalisation. Four also holds a multiplicity of up
/// to four (the two sway modes of a square frame) in one block.
constexpr std::size_t kLanczosBlok = 4;
/// The size of factor [bytes] from which the columns of a block are substituted on threads
/// of their own.
constexpr std::uint64_t kDradenVanaf = std::uint64_t{4} << 20;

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

/// Fills V with values drawn evenly from [-1, 1], column by column.
void VulWillekeurig(Eigen::MatrixXd& V, std::mt19937_64& toeval) {
  std::uniform_real_distribution<double> verdeling(-1.0, 1.0);
  for (Eigen::Index c = 0; c < V.cols(); ++c)
    for (Eigen::Index i = 0; i < V.rows(); ++i) V(i, c) = verdeling(toeval);
}

/// Makes the columns of W orthonormal to the first `kols` columns of Q and to each other:
/// W before = Q(:, 0:kols)·H + W after·R, with R upper triangular. Against Q a block of
/// columns at a time (products); within W column by column, twice. A column that lies
/// (nearly) in the span already is replaced by a random one orthogonal to both, its
/// diagonal term of R 0: the basis goes on in a direction the Krylov space did not reach.
void Orthonormaliseer(const Eigen::MatrixXd& Q, Eigen::Index kols, Eigen::MatrixXd& W, Eigen::MatrixXd& H,
                      Eigen::MatrixXd& R, std::mt19937_64& toeval) {
  const Eigen::Index b = W.cols();
  const Eigen::VectorXd voor = W.colwise().norm();
  H = Eigen::MatrixXd::Zero(kols, b);
  R = Eigen::MatrixXd::Zero(b, b);
  // A pass against the columns of Q from `van` on: two products of the BLAS (Eigen's own kernels,
  // built for any processor, took a fifth of the whole Lanczos at 55 k equations).
  Eigen::MatrixXd C;
  const int n = static_cast<int>(Q.rows());
  auto Pas = [&](Eigen::MatrixXd& V, Eigen::Index van, Eigen::MatrixXd* som) {
    const int k = static_cast<int>(kols - van), c = static_cast<int>(V.cols());
    C.resize(k, c);
    const double* q = Q.data() + van * Q.rows();
    MatrixProduct(true, false, k, c, n, 1.0, q, n, V.data(), n, 0.0, C.data(), k);
    MatrixProduct(false, false, n, c, k, -1.0, q, n, C.data(), k, 1.0, V.data(), n);
    if (som) som->bottomRows(k) += C;
  };
  // First against the last two blocks (where C·Q_j has nearly all of its length), then
  // against all, and against all once more where that pass took more than half of a
  // column's length (what is left is then only as good as the pass's rounding).
  auto TegenQ = [&](Eigen::MatrixXd& V, Eigen::MatrixXd* som) {
    if (kols == 0) return;
    Pas(V, std::max<Eigen::Index>(0, kols - 2 * b), som);
    const Eigen::VectorXd voor = V.colwise().norm();
    Pas(V, 0, som);
    if ((V.colwise().norm().array() < 0.5 * voor.array()).any()) Pas(V, 0, som);
  };
  TegenQ(W, &H);
  for (Eigen::Index c = 0; c < b; ++c) {
    for (int keer = 0; keer < 2; ++keer)
      for (Eigen::Index e = 0; e < c; ++e) {
        const double r = W.col(e).dot(W.col(c));
        W.col(c) -= r * W.col(e);
        R(e, c) += r;
      }
    const double norm = W.col(c).norm();
    if (norm > 1e-8 * voor(c) && norm > 0) {
      R(c, c) = norm;
      W.col(c) /= norm;
      continue;
    }
    Eigen::MatrixXd w(W.rows(), 1);
    VulWillekeurig(w, toeval);
    TegenQ(w, nullptr);
    for (int keer = 0; keer < 2; ++keer)
      for (Eigen::Index e = 0; e < c; ++e) w.col(0) -= W.col(e).dot(w.col(0)) * W.col(e);
    W.col(c) = w.col(0) / w.col(0).norm();
  }
}

}  // namespace

std::optional<EigenParen> BlokLanczos(const StelselMatrix& U, const MassaProduct& M, std::size_t aantal,
                                      std::size_t blok, std::size_t maxKolommen, const EigenMeldingen& meld,
                                      const std::vector<std::vector<double>>& begin, const LanczosDoel& doel) {
  const auto N = static_cast<Eigen::Index>(U.n());
  const auto b = static_cast<Eigen::Index>(blok);
  const auto a = static_cast<Eigen::Index>(aantal);
  const Eigen::Index mMax = std::min<Eigen::Index>(static_cast<Eigen::Index>(maxKolommen), N) / std::max<Eigen::Index>(b, 1) * b;
  if (a == 0 || b == 0 || mMax < a + b) return std::nullopt;
  // Q the basis by columns, T the projection of C on it: column block j holds Q(:, 0:kols)ᵀ·C·Q_j
  // (H) and below it R, C·Q_j = Q(:, 0:kols)·H + Q_{j+1}·R.
  Eigen::MatrixXd Q(N, mMax), T = Eigen::MatrixXd::Zero(mMax + b, mMax), W(N, b), Y(N, b), H, R;
  std::mt19937_64 toeval(5489);
  VulWillekeurig(W, toeval);
  // The columns given: L⁻¹·M·x (C·Lᵀ·x), which for an eigenvector x is a multiple of Lᵀ·x.
  const Eigen::Index gegeven = std::min<Eigen::Index>(b, static_cast<Eigen::Index>(begin.size()));
  for (Eigen::Index c = 0; c < gegeven; ++c) {
    const std::vector<double>& x = begin[static_cast<std::size_t>(c)];
    if (static_cast<Eigen::Index>(x.size()) == N) M(x.data(), W.col(c).data());
  }
  if (gegeven > 0) U.SubstitueerVoorwaartsBlok(W.data(), static_cast<std::size_t>(gegeven), 1);
  Orthonormaliseer(Q, 0, W, H, R, toeval);
  Q.leftCols(b) = W;
  Eigen::Index kols = b;
  long stappen = 0;
  // The columns of a block side by side on their own threads, where the factor is large
  // enough to be worth them (a small one is read from the cache in no time) and the store
  // shares a block out at all: the sparse factor takes a block of four through it at once
  // on one thread, and the free processors are then not read (the reading could wait
  // 50 ms).
  const std::size_t delen = U.KolomDelen(blok);
  const unsigned draden = U.FactorBytes() < kDradenVanaf || delen < 2
                              ? 1
                              : std::min<unsigned>(static_cast<unsigned>(delen), VrijeProcessors());
  const DradenGrens blas(1);  // the orthogonalisation's products are thin: one thread
  const double drempel = std::pow(std::numeric_limits<double>::epsilon(), 2.0 / 3.0);
  for (;;) {
    KijkStop(meld);
    // W = C·Q_j = L⁻¹·M·L⁻ᵀ·Q_j: one pass through the factor each way for the whole block.
    const Eigen::Index j = kols - b;
    Y = Q.middleCols(j, b);
    U.SubstitueerTerugBlok(Y.data(), blok, draden);
    for (Eigen::Index c = 0; c < b; ++c) M(Y.col(c).data(), W.col(c).data());
    U.SubstitueerVoorwaartsBlok(W.data(), blok, draden);
    for (Eigen::Index c = 0; c < b; ++c)
      if (++stappen % 50 == 0 && meld.iteratie) meld.iteratie(stappen);
    Orthonormaliseer(Q, kols, W, H, R, toeval);
    T.block(0, j, kols, b) = H;
    T.block(kols, j, b, b) = R;
    // The Ritz pairs of the projection; C·Q·s − θ·Q·s = Q_{j+1}·R·s(last block), so that
    // the residual of each is the length of R times the last b terms of s.
    if (kols >= a + b) {
      const Eigen::MatrixXd S = 0.5 * (T.topLeftCorner(kols, kols) + T.topLeftCorner(kols, kols).transpose());
      Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> es(S);
      if (es.info() != Eigen::Success) throw EigenNietConvergent();
      const Eigen::VectorXd& theta = es.eigenvalues();  // ascending
      const double grootste = theta.cwiseAbs().maxCoeff();
      // The pairs that must converge: all, or those of `doel` (a prefix: the largest θ).
      const Eigen::Index vast = doel.vast > 0 ? std::min<Eigen::Index>(a, static_cast<Eigen::Index>(doel.vast)) : a;
      Eigen::Index moet = vast;
      while (moet < a && theta(kols - 1 - moet) >= doel.fractie * theta(kols - vast)) ++moet;
      bool klaar = true;
      for (Eigen::Index p = 0; p < moet && klaar; ++p) {
        const Eigen::Index k = kols - 1 - p;
        const double rest = (R * es.eigenvectors().col(k).tail(b)).norm();
        klaar = rest <= 1e-10 * std::max(std::fabs(theta(k)), drempel * grootste);
      }
      if (klaar) {
        Stap(meld, "Transformation of eigenvectors");
        Eigen::MatrixXd X = Q.leftCols(kols) * es.eigenvectors().rightCols(a).rowwise().reverse();
        U.SubstitueerTerugBlok(X.data(), aantal, draden);
        EigenParen uit;
        uit.iteraties = stappen;
        uit.geconvergeerd = static_cast<std::size_t>(moet);
        uit.mu.resize(aantal);
        uit.x.resize(aantal);
        for (Eigen::Index p = 0; p < a; ++p) {
          uit.mu[static_cast<std::size_t>(p)] = std::max(0.0, theta(kols - 1 - p));
          uit.x[static_cast<std::size_t>(p)].assign(X.col(p).data(), X.col(p).data() + N);
        }
        return uit;
      }
    }
    if (kols + b > mMax) return std::nullopt;
    Q.middleCols(kols, b) = W;
    kols += b;
  }
}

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
                             std::size_t ncv, const EigenMeldingen& meld, const LanczosDoel& doel,
                             const std::vector<std::vector<double>>& begin) {
  const auto N = static_cast<Eigen::Index>(U.n());
  EigenParen uit;
  if (aantal == 0) return uit;
  Stap(meld, "Reduction of matrices");  // K = UᵀU is the reduction; done by the caller
  Stap(meld, "Solving....");
  // Blocks pay where several pairs are sought; for one or two pairs (buckling) the block
  // basis grew to over a hundred vectors where the restarted method took 55 steps.
  if (aantal >= kLanczosBlok) {
    // More start vectors than a block holds: the i-th, of unit M-norm, summed into column
    // i mod the block, so that each column's Krylov space holds a few of them (the
    // polynomials of the search take them apart again).
    std::vector<std::vector<double>> som;
    if (begin.size() > kLanczosBlok) {
      som.assign(kLanczosBlok, std::vector<double>(U.n(), 0.0));
      std::vector<double> y(U.n());
      for (std::size_t i = 0; i < begin.size(); ++i) {
        const std::vector<double>& x = begin[i];
        if (x.size() != U.n()) continue;
        M(x.data(), y.data());
        const double norm = std::sqrt(std::inner_product(x.begin(), x.end(), y.begin(), 0.0));
        if (!(norm > 0)) continue;
        std::vector<double>& k = som[i % kLanczosBlok];
        for (std::size_t j = 0; j < x.size(); ++j) k[j] += x[j] / norm;
      }
    }
    if (auto blok = BlokLanczos(U, M, aantal, kLanczosBlok, std::min(U.n() / 2, 4 * aantal + 40), meld,
                                som.empty() ? begin : som, doel))
      return *blok;
  }
  MassaOperator op(M, N, meld);
  FactorCholesky bop(U);
  Spectra::SymGEigsSolver<MassaOperator, FactorCholesky, Spectra::GEigsMode::Cholesky> oplosser(
      op, bop, static_cast<Eigen::Index>(aantal), static_cast<Eigen::Index>(ncv));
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
