// The eigen solvers of the natural-frequency analysis and the Sturm count on a fixed-free
// chain of n equal masses m and springs k, whose eigenvalues are known in closed form:
// ω_j² = 4k/m · sin²((2j − 1)·π / (2(2n + 1))), j = 1 … n.
#include "numerics/eigenoplosser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

}  // namespace
