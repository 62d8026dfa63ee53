// The eigen solvers of the natural-frequency analysis and the Sturm count on a fixed-free
// chain of n equal masses m and springs k, whose eigenvalues are known in closed form:
// ω_j² = 4k/m · sin²((2j − 1)·π / (2(2n + 1))), j = 1 … n.
#include "numerics/eigenoplosser.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "numerics/bandmatrix.h"
#include "numerics/stelselmatrix.h"
#include "support/testhulp.h"
#include "texts/rekenmeldingen.h"

namespace {

constexpr double k = 3.0, m = 2.0;

double Omega2(int j, int n) {
  const double s = std::sin((2 * j - 1) * std::numbers::pi / (2 * (2 * n + 1)));
  return 4 * k / m * s * s;
}

/// K − σ·M of the chain in a band of row width W (W ≥ 2; wider bands only add zeros).
BandMatrix Keten(int n, std::size_t W, double sigma = 0) {
  BandMatrix K(static_cast<std::size_t>(n), W);
  for (int i = 0; i < n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    K(u, u) = (i + 1 < n ? 2 * k : k) - sigma * m;
    if (i + 1 < n) K(u, u + 1) = -k;
  }
  return K;
}

TEST(EigenOplosser, DichtEnLanczosGevenDeKetenFrequenties) {
  const int n = 400;
  BandMatrix U = Keten(n, 2);
  ASSERT_TRUE(U.Factoriseer());
  const MassaProduct M = [n](const double* x, double* y) {
    for (int i = 0; i < n; ++i) y[i] = m * x[i];
  };
  std::vector<std::string> stappen;
  std::vector<long> iteraties;
  EigenMeldingen meld;
  meld.stap = [&](const char* t) { stappen.push_back(t); };
  meld.iteratie = [&](long i) { iteraties.push_back(i); };
  const EigenParen dicht = DichteEigenParen(U, M, 6, meld);
  EXPECT_EQ(stappen, (std::vector<std::string>{"Reduction of matrices", "Solving....", "Transformation of eigenvectors"}));
  EXPECT_TRUE(iteraties.empty());
  const EigenParen lanczos = LanczosEigenParen(U, M, 6, 30, meld);
  EXPECT_GT(lanczos.iteraties, 0);
  ASSERT_EQ(dicht.mu.size(), 6u);
  ASSERT_EQ(lanczos.mu.size(), 6u);
  for (int j = 1; j <= 6; ++j) {
    SCOPED_TRACE(j);
    ExpectRel(1 / dicht.mu[j - 1], Omega2(j, n), 1e-10);
    ExpectRel(1 / lanczos.mu[j - 1], Omega2(j, n), 1e-9);
    // K-normalised: xᵀ·K·x = 1, K x = ω²·M·x.
    const BandMatrix K = Keten(n, 2);
    const std::vector<double> Kx = K.Vermenigvuldig(lanczos.x[j - 1]);
    double xKx = 0, fout = 0;
    for (int i = 0; i < n; ++i) {
      xKx += lanczos.x[j - 1][i] * Kx[i];
      fout = std::max(fout, std::fabs(Kx[i] - Omega2(j, n) * m * lanczos.x[j - 1][i]));
    }
    ExpectRel(xKx, 1.0, 1e-9);
    EXPECT_LT(fout, 1e-7);
  }
}

/// Three chains of n masses side by side, not coupled: two with mass m, one without mass.
/// Each ω_j² of the chain is a double eigenvalue; the massless chain only gives μ = 0.
struct DrieKetens {
  int n;
  BandMatrix K;
  MassaProduct M;
  explicit DrieKetens(int n_) : n(n_), K(3 * static_cast<std::size_t>(n_), 2) {
    for (int k0 = 0; k0 < 3; ++k0) {
      const BandMatrix keten = Keten(n, 2);
      for (int i = 0; i < n; ++i) {
        const auto u = static_cast<std::size_t>(i), o = static_cast<std::size_t>(k0 * n + i);
        K(o, o) = keten(u, u);
        if (i + 1 < n) K(o, o + 1) = keten(u, u + 1);
      }
    }
    M = [n = n](const double* x, double* y) {
      for (int i = 0; i < 3 * n; ++i) y[i] = i < 2 * n ? m * x[i] : 0.0;
    };
  }
};

TEST(EigenOplosser, BlokLanczosVindtDubbeleEigenwaarden) {
  DrieKetens d(150);
  const BandMatrix K = d.K;
  ASSERT_TRUE(d.K.Factoriseer());
  const std::size_t N = 3 * static_cast<std::size_t>(d.n);
  const auto paren = BlokLanczos(d.K, d.M, 6, 4, 60, {});
  ASSERT_TRUE(paren);
  ASSERT_EQ(paren->mu.size(), 6u);
  EXPECT_GT(paren->iteraties, 0);
  for (std::size_t p = 0; p < 6; ++p) {
    SCOPED_TRACE(p);
    const int j = static_cast<int>(p / 2) + 1;
    ExpectRel(1 / paren->mu[p], Omega2(j, d.n), 1e-9);
    const std::vector<double>& x = paren->x[p];
    const std::vector<double> Kx = K.Vermenigvuldig(x);
    std::vector<double> Mx(N);
    d.M(x.data(), Mx.data());
    double xKx = 0, fout = 0;
    for (std::size_t i = 0; i < N; ++i) {
      xKx += x[i] * Kx[i];
      fout = std::max(fout, std::fabs(Kx[i] - Omega2(j, d.n) * Mx[i]));
    }
    ExpectRel(xKx, 1.0, 1e-9);
    EXPECT_LT(fout, 1e-7);
    // The second of a double pair is another mode, K-orthogonal to the first.
    if (p % 2 == 1) {
      const std::vector<double> Kx0 = K.Vermenigvuldig(paren->x[p - 1]);
      double x0Kx = 0;
      for (std::size_t i = 0; i < N; ++i) x0Kx += x[i] * Kx0[i];
      EXPECT_LT(std::fabs(x0Kx), 1e-8);
    }
  }
  // A basis too small to converge gives nothing (the caller then restarts another way).
  EXPECT_FALSE(BlokLanczos(d.K, d.M, 6, 4, 12, {}));
}

TEST(EigenOplosser, BlokLanczosLaatDeBinnensteParenGaanAlsHetDoelDatToestaat) {
  // Twelve pairs sought, six of them wanted and every further one with μ at least half
  // the sixth's (on this chain the 7th and 8th: μ_j/μ_6 ≈ (11/(2j − 1))², 0.72 and 0.54;
  // the 9th 0.42): those eight come out as the closed form gives them, the converged ones
  // first, in no more steps than all twelve take.
  const int n = 300;
  BandMatrix U = Keten(n, 2);
  ASSERT_TRUE(U.Factoriseer());
  const MassaProduct M = [](const double* x, double* y) {
    for (int i = 0; i < n; ++i) y[i] = m * x[i];
  };
  const auto alle = BlokLanczos(U, M, 12, 4, 100, {});
  const auto doel = BlokLanczos(U, M, 12, 4, 100, {}, {}, LanczosDoel{6, 0.5});
  ASSERT_TRUE(alle);
  ASSERT_TRUE(doel);
  EXPECT_EQ(alle->geconvergeerd, 12u);
  EXPECT_EQ(doel->geconvergeerd, 8u);
  EXPECT_LE(doel->iteraties, alle->iteraties);
  for (std::size_t p = 0; p < 8; ++p) {
    SCOPED_TRACE(p);
    ExpectRel(1 / doel->mu[p], Omega2(static_cast<int>(p) + 1, n), 1e-9);
  }
}

TEST(EigenOplosser, BlokLanczosMetMassaOpDrieVergelijkingen) {
  // Mass on three equations only: the operator has rank 3, so that the second block of
  // four already lies in the space of the first and the basis goes on with random
  // columns; the three pairs still come out as the dense solver gives them.
  const int n = 200;
  BandMatrix U = Keten(n, 2);
  ASSERT_TRUE(U.Factoriseer());
  const MassaProduct M = [](const double* x, double* y) {
    for (int i = 0; i < n; ++i) y[i] = i == 20 || i == 90 || i == 199 ? m * x[i] : 0.0;
  };
  const EigenParen dicht = DichteEigenParen(U, M, 3, {});
  const auto blok = BlokLanczos(U, M, 3, 4, 40, {});
  ASSERT_TRUE(blok);
  for (std::size_t p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    ExpectRel(blok->mu[p], dicht.mu[p], 1e-10);
  }
}

TEST(EigenOplosser, SturmAantalTeltDeEigenwaardenOnderSigma) {
  // Shifts midway between neighbouring eigenvalues, on a narrow band and on one wide
  // enough for the blocked elimination; a shift on a leading part's eigenvalue is refused.
  const int n = 300;
  for (std::size_t W : {std::size_t{2}, std::size_t{150}}) {
    for (int j : {0, 1, 5, 40, 299}) {
      SCOPED_TRACE(std::to_string(W) + " " + std::to_string(j));
      const double sigma = j == 0 ? 0.5 * Omega2(1, n) : 0.5 * (Omega2(j, n) + Omega2(j + 1 > n ? j : j + 1, n)) +
                                                            (j == n ? 1.0 : 0.0);
      BandMatrix B = Keten(n, W, sigma);
      const auto telling = SturmAantal(B, nullptr);
      ASSERT_TRUE(telling);
      EXPECT_EQ(*telling, static_cast<std::size_t>(j));
    }
  }
  // σ = 2k/m makes the first pivot 0.
  BandMatrix B = Keten(n, 2, 2 * k / m);
  EXPECT_THROW(SturmAantal(B, nullptr), InstabielStelsel);
}

TEST(EigenOplosser, SturmAantalGelijkAanDeDichteTelling) {
  // A pencil K·x = ω²·M·x of 60 equations with a band of half-width 3: K positive definite,
  // M a consistent-like band (positive definite, not diagonal), random terms; its
  // eigenvalues from Eigen's dense generalized solver. Just below the k-th eigenvalue
  // (from 0) k pivots of K − σ·M are negative, just above it k + 1, on the narrow band and
  // on a band as wide as the matrix. A σ on an eigenvalue of the leading 2 × 2 pencil (not
  // one of the whole) makes the second pivot 0: refused.
  const std::size_t n = 60, b = 3;
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(-1, 1);
  Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n, n), M = Eigen::MatrixXd::Zero(n, n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j <= std::min(n - 1, i + b); ++j) {
      const auto r = static_cast<Eigen::Index>(i), c = static_cast<Eigen::Index>(j);
      K(r, c) = K(c, r) = u(rng);
      M(r, c) = M(c, r) = 0.1 * u(rng);
    }
  for (Eigen::Index i = 0; i < static_cast<Eigen::Index>(n); ++i) {
    K(i, i) = 2 * static_cast<double>(b) + 1 + u(rng) + 0.2 * static_cast<double>(i);
    M(i, i) = 1 + 0.5 * u(rng);
  }
  const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> dicht(K, M, Eigen::EigenvaluesOnly);
  const Eigen::VectorXd& w2 = dicht.eigenvalues();  // ascending
  const auto Band = [&](std::size_t W, double sigma) {
    BandMatrix B(n, W);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i; j <= std::min(n - 1, i + b); ++j) {
        const auto r = static_cast<Eigen::Index>(i), c = static_cast<Eigen::Index>(j);
        B(i, j) = K(r, c) - sigma * M(r, c);
      }
    return B;
  };
  for (std::size_t W : {b + 1, n}) {
    for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{17}, std::size_t{42}, n - 1}) {
      const double l = w2(static_cast<Eigen::Index>(k));
      if (k > 0) {
        ASSERT_GT(l - w2(static_cast<Eigen::Index>(k - 1)), 1e-4 * l);
      }
      if (k + 1 < n) {
        ASSERT_GT(w2(static_cast<Eigen::Index>(k + 1)) - l, 1e-4 * l);
      }
      for (const double f : {1 - 1e-6, 1 + 1e-6}) {
        SCOPED_TRACE("W " + std::to_string(W) + ", eigenvalue " + std::to_string(k) + (f < 1 ? ", below" : ", above"));
        BandMatrix B = Band(W, l * f);
        const auto telling = SturmAantal(B, nullptr);
        ASSERT_TRUE(telling);
        EXPECT_EQ(*telling, f < 1 ? k : k + 1);
      }
    }
    // Midway between two eigenvalues, and above the highest: all of them.
    BandMatrix tussen = Band(W, 0.5 * (w2(29) + w2(30)));
    EXPECT_EQ(SturmAantal(tussen, nullptr), std::optional<std::size_t>(30));
    BandMatrix boven = Band(W, 2 * w2(static_cast<Eigen::Index>(n - 1)));
    EXPECT_EQ(SturmAantal(boven, nullptr), std::optional<std::size_t>(n));
    // The leading 2 × 2 pencil's lower eigenvalue: the first pivot stays, the second is 0.
    const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> leidend(K.topLeftCorner(2, 2), M.topLeftCorner(2, 2),
                                                                            Eigen::EigenvaluesOnly);
    const double s2 = leidend.eigenvalues()(0);
    ASSERT_GT(std::fabs(K(0, 0) - s2 * M(0, 0)), 1e-3 * K(0, 0));
    ASSERT_GT((w2.array() - s2).abs().minCoeff(), 1e-4 * s2);
    BandMatrix op = Band(W, s2);
    EXPECT_THROW(SturmAantal(op, nullptr), InstabielStelsel);
  }
}

}  // namespace
