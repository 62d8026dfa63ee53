// Band factorisation and substitution against a dense solution by Gaussian elimination
// with partial pivoting, and the blocked factor against the plain pivot-by-pivot
// elimination, both written here independently.
#include "numerics/bandmatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "support/testhulp.h"
#include "texts/rekenmeldingen.h"

namespace {

using Dicht = std::vector<std::vector<double>>;

std::vector<double> DichtOplossen(Dicht A, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(A[i][k]) > std::fabs(A[p][k])) p = i;
    std::swap(A[k], A[p]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i < n; ++i) {
      const double f = A[i][k] / A[k][k];
      for (std::size_t j = k; j < n; ++j) A[i][j] -= f * A[k][j];
      b[i] -= f * b[k];
    }
  }
  std::vector<double> x(n);
  for (std::size_t i = n; i-- > 0;) {
    double s = b[i];
    for (std::size_t j = i + 1; j < n; ++j) s -= A[i][j] * x[j];
    x[i] = s / A[i][i];
  }
  return x;
}

/// A random symmetric positive definite matrix with half band W − 1: the sum of small
/// random "element" matrices GᵀG over windows of the band, plus a little diagonal.
Dicht WillekeurigSPD(std::size_t n, std::size_t W, std::mt19937& gen) {
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  Dicht A(n, std::vector<double>(n, 0.0));
  for (std::size_t start = 0; start + 1 < n; ++start) {
    const std::size_t m = std::min(W, n - start);
    std::vector<double> g(m);
    for (auto& x : g) x = d(gen);
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t j = 0; j < m; ++j) A[start + i][start + j] += g[i] * g[j];
  }
  for (std::size_t i = 0; i < n; ++i) A[i][i] += 0.1;
  return A;
}

BandMatrix NaarBand(const Dicht& A, std::size_t W) {
  BandMatrix K(A.size(), W);
  for (std::size_t r = 0; r < A.size(); ++r)
    for (std::size_t s = r; s < std::min(A.size(), r + W); ++s) K(r, s) = A[r][s];
  return K;
}

TEST(BandMatrix, GelijkAanDichteOplossingOpWillekeurigeStelsels) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> d(-5.0, 5.0);
  const std::size_t maten[][2] = {{1, 1}, {2, 2}, {5, 3}, {12, 12}, {40, 6}, {97, 9}, {150, 31}};
  for (const auto& m : maten) {
    SCOPED_TRACE(std::to_string(m[0]) + "x" + std::to_string(m[1]));
    const Dicht A = WillekeurigSPD(m[0], m[1], gen);
    std::vector<double> b(m[0]);
    for (auto& x : b) x = d(gen);
    const auto verwacht = DichtOplossen(A, b);
    BandMatrix K = NaarBand(A, m[1]);
    K.Factoriseer();
    std::vector<double> x = b;
    K.Substitueer(x);
    for (std::size_t i = 0; i < x.size(); ++i) ExpectRel(x[i], verwacht[i], 1e-9);
  }
}

TEST(BandMatrix, AlleVectorenTegelijkAlsElkApart) {
  // Eleven vectors (more than go through the factor together) solved at once: to the last
  // bit what the substitution of each alone gives.
  std::mt19937 gen(13);
  std::uniform_real_distribution<double> d(-5.0, 5.0);
  const std::size_t n = 80, W = 9;
  BandMatrix K = NaarBand(WillekeurigSPD(n, W, gen), W);
  K.Factoriseer();
  std::vector<std::vector<double>> b(11, std::vector<double>(n));
  for (auto& v : b)
    for (auto& x : v) x = d(gen);
  b[4].assign(n, 0.0);  // a vector of zeros stays zeros
  auto alle = b;
  K.SubstitueerAlle(alle);
  for (std::size_t k = 0; k < b.size(); ++k) {
    K.Substitueer(b[k]);
    EXPECT_EQ(alle[k], b[k]) << k;
  }
}

TEST(BandMatrix, FactorIsUTransponeerdU) {
  std::mt19937 gen(3);
  const std::size_t n = 30, W = 7;
  const Dicht A = WillekeurigSPD(n, W, gen);
  BandMatrix K = NaarBand(A, W);
  K.Factoriseer();
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t s = r; s < std::min(n, r + W); ++s) {
      double som = 0;
      for (std::size_t k = 0; k <= r; ++k) som += K.Term(k, r) * K.Term(k, s);
      ExpectRel(som, A[r][s], 1e-10);
    }
}

TEST(BandMatrix, LaatsteVerplaatsingIsYGedeeldDoorLaatsteDiagonaal) {
  std::mt19937 gen(11);
  const std::size_t n = 20, W = 4;
  BandMatrix K = NaarBand(WillekeurigSPD(n, W, gen), W);
  K.Factoriseer();
  std::vector<double> b(n, 1.0), y;
  K.Substitueer(b, &y);
  ExpectRel(b[n - 1], y[n - 1] / K(n - 1, n - 1), 1e-14);
}

TEST(BandMatrix, VoorgeschrevenVerplaatsingKomtExactTerug) {
  std::mt19937 gen(5);
  const std::size_t n = 25, W = 5;
  const Dicht A = WillekeurigSPD(n, W, gen);
  BandMatrix K = NaarBand(A, W);
  std::vector<std::vector<double>> rhs = {std::vector<double>(n, 1.0),
                                          std::vector<double>(n, -2.0)};
  // Prescribe x_3 = 0.01 and x_10 = 0 in both cases; compare with the dense system in
  // which those rows are replaced by identity rows.
  K.Voorschrijven(3, 0.01, rhs);
  K.Voorschrijven(10, 0.0, rhs);
  for (int geval = 0; geval < 2; ++geval) {
    Dicht B = A;
    std::vector<double> b(n, geval == 0 ? 1.0 : -2.0);
    for (std::size_t r : {3u, 10u}) {
      for (std::size_t j = 0; j < n; ++j) B[r][j] = j == r ? 1.0 : 0.0;
      b[r] = r == 3 ? 0.01 : 0.0;
    }
    const auto verwacht = DichtOplossen(B, b);
    EXPECT_EQ(rhs[geval][3], 0.01);
    BandMatrix Kf = K;
    Kf.Factoriseer();
    std::vector<double> x = rhs[geval];
    Kf.Substitueer(x);
    EXPECT_DOUBLE_EQ(x[3], 0.01);
    EXPECT_EQ(x[10], 0.0);
    for (std::size_t i = 0; i < n; ++i) ExpectRel(x[i], verwacht[i], 1e-9);
  }
}

/// The plain elimination, pivot after pivot over the whole band (f = K(k, i)·(1/K(k, k)),
/// K(i, j) −= K(k, j)·f), then each row times 1/√pivot: the reference for the blocked
/// factorisation. Returns the first equation whose pivot is not positive or below
/// grens × its starting diagonal (n when none).
std::size_t ScalaireFactor(BandMatrix& K, double grens = 1e-12) {
  const std::size_t n = K.n(), W = K.W();
  std::vector<double> begin(n);
  for (std::size_t k = 0; k < n; ++k) begin[k] = K(k, k);
  for (std::size_t k = 0; k < n; ++k) {
    const double pivot = K(k, k);
    if (!(pivot > 0.0) || !(pivot > grens * begin[k])) return k;
    const double inv = 1.0 / pivot;
    const std::size_t laatste = std::min(k + W - 1, n - 1);
    for (std::size_t i = k + 1; i <= laatste; ++i) {
      const double f = K(k, i) * inv;
      for (std::size_t j = i; j <= laatste; ++j) K(i, j) -= K(k, j) * f;
    }
  }
  for (std::size_t u = 0; u < n; ++u) {
    const double d = std::sqrt(K(u, u)), inv = 1.0 / d;
    for (std::size_t j = u + 1; j < std::min(n, u + W); ++j) K(u, j) *= inv;
    K(u, u) = d;
  }
  return n;
}

/// A random positive definite band built straight into the band storage (sizes too
/// large for a dense copy): element matrices gᵀg over windows of up to W equations, a
/// part of the terms left out as in a frame, plus a little diagonal.
BandMatrix WillekeurigeBand(std::size_t n, std::size_t W, std::mt19937& gen) {
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  BandMatrix K(n, W);
  for (std::size_t start = 0; start + 1 < n; start += std::max<std::size_t>(1, W / 3)) {
    const std::size_t m = std::min(W, n - start);
    std::vector<double> g(m);
    for (auto& x : g) x = d(gen) > -0.3 ? d(gen) : 0.0;
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t j = i; j < m; ++j) K(start + i, start + j) += g[i] * g[j];
  }
  for (std::size_t i = 0; i < n; ++i) K(i, i) += 0.05;
  return K;
}

TEST(BandMatrix, BlokFactorGelijkAanScalaireEliminatie) {
  // The blocked factorisation does the same roundings in the same order (no fused
  // multiply-add), so its factor equals the plain elimination's exactly. Sizes around
  // the block of 64 pivots, the register tiles, the column bands of 512 and the end of
  // the matrix; several threads on the larger bands.
  struct Maat { std::size_t n, W; unsigned draden; };
  const Maat maten[] = {{1, 1, 0},   {9, 1, 0},    {7, 3, 0},    {64, 64, 0},   {65, 64, 2},
                        {200, 65, 0}, {301, 97, 3}, {250, 250, 2}, {1400, 600, 3}};
  std::mt19937 gen(17);
  for (const auto& m : maten) {
    SCOPED_TRACE(std::to_string(m.n) + "x" + std::to_string(m.W));
    const BandMatrix A = WillekeurigeBand(m.n, m.W, gen);
    BandMatrix R = A;
    ASSERT_EQ(ScalaireFactor(R), m.n);
    BandMatrix K = A;
    K.Factoriseer(1e-12, m.draden);
    for (std::size_t r = 0; r < m.n; ++r)
      for (std::size_t s = r; s < std::min(m.n, r + m.W); ++s)
        ASSERT_EQ(K(r, s), R(r, s)) << "term " << r << "," << s;
  }
}

TEST(BandMatrix, AantalDradenVerandertDeFactorNiet) {
  std::mt19937 gen(23);
  const BandMatrix A = WillekeurigeBand(1100, 640, gen);
  BandMatrix een = A, drie = A;
  een.Factoriseer(1e-12, 1);
  drie.Factoriseer(1e-12, 3);
  for (std::size_t r = 0; r < A.n(); ++r)
    for (std::size_t s = r; s < std::min(A.n(), r + A.W()); ++s)
      ASSERT_EQ(een(r, s), drie(r, s)) << "term " << r << "," << s;
}

TEST(BandMatrix, EersteMechanismeInGroteBandWordtGemeld) {
  // Two unsupported spring chains inside a stiff band, the first across the boundary
  // between two blocks of pivots: the first chain's last equation is reported, exactly
  // where the plain elimination finds its rounding residue.
  const std::size_t n = 420, W = 90;
  std::mt19937 gen(29);
  for (std::size_t begin : {188u, 60u}) {
    SCOPED_TRACE(begin);
    BandMatrix A = WillekeurigeBand(n, W, gen);
    for (std::size_t keten : {begin, begin + 150}) {
      for (std::size_t i = keten; i < keten + 6; ++i)
        for (std::size_t j = (i + 1 >= W ? i + 1 - W : 0); j < std::min(n, i + W); ++j)
          A.Tel(std::min(i, j), std::max(i, j), -A.Term(i, j));
      for (std::size_t i = keten; i + 1 < keten + 6; ++i) {
        const double k = 1.0 + 0.1 * static_cast<double>(i - keten) / 3.0;
        A.Tel(i, i, k);
        A.Tel(i + 1, i + 1, k);
        A.Tel(i, i + 1, -k);
      }
    }
    BandMatrix R = A;
    ASSERT_EQ(ScalaireFactor(R), begin + 5);
    for (unsigned draden : {1u, 2u}) {
      BandMatrix K = A;
      try {
        K.Factoriseer(1e-12, draden);
        ADD_FAILURE() << "no instability found";
      } catch (const InstabielStelsel& e) {
        EXPECT_EQ(e.vergelijking(), begin + 5);
        EXPECT_EQ(e.code(), "3");
      }
    }
  }
}

TEST(BandMatrix, PivotOnderRelatieveGrensIsInstabiel) {
  // [[1, 1], [1, 1 + ε]]: the second pivot is ε (positive), measured against 1 + ε.
  struct Geval { double eps; bool instabiel; };
  for (const Geval g : {Geval{1e-14, true}, Geval{5e-13, true}, Geval{5e-12, false},
                        Geval{1e-6, false}}) {
    SCOPED_TRACE(g.eps);
    BandMatrix K(2, 2);
    K(0, 0) = 1.0;
    K(0, 1) = 1.0;
    K(1, 1) = 1.0 + g.eps;
    if (g.instabiel) {
      try {
        K.Factoriseer();
        ADD_FAILURE() << "no instability found";
      } catch (const InstabielStelsel& e) {
        EXPECT_EQ(e.vergelijking(), 1u);
      }
    } else {
      K.Factoriseer();
      ExpectRel(K(1, 1), std::sqrt(g.eps), 1e-3);
    }
  }
}

TEST(BandMatrix, MechanismeGeeftInstabielStelselEnGeenNaN) {
  // A chain of springs without support: singular; in floating point the last pivot is
  // a rounding residue, not exactly 0.
  const std::size_t n = 6;
  BandMatrix K(n, 2);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double k = 1.0 + 0.1 * static_cast<double>(i) / 3.0;
    K.Tel(i, i, k);
    K.Tel(i + 1, i + 1, k);
    K.Tel(i, i + 1, -k);
  }
  try {
    K.Factoriseer();
    FAIL() << "no instability found";
  } catch (const InstabielStelsel& e) {
    EXPECT_EQ(e.vergelijking(), n - 1);
    EXPECT_EQ(e.code(), "3");
  }
}

TEST(BandMatrix, NegatievePivotIsInstabiel) {
  BandMatrix K(2, 2);
  K(0, 0) = 1.0;
  K(0, 1) = 2.0;
  K(1, 1) = 1.0;  // det < 0
  EXPECT_THROW(K.Factoriseer(), InstabielStelsel);
}

TEST(BandMatrix, StopVerzoekBeeindigtDeFactorisatieZonderUitzondering) {
  // A singular chain: without the request it throws, with it the work stops first.
  auto keten = [] {
    BandMatrix K(200, 2);
    for (std::size_t i = 0; i + 1 < 200; ++i) {
      K.Tel(i, i, 1.0);
      K.Tel(i + 1, i + 1, 1.0);
      K.Tel(i, i + 1, -1.0);
    }
    return K;
  };
  AfbreekVlag vlag;
  BandMatrix K = keten();
  EXPECT_THROW(K.Factoriseer(1e-12, 1, &vlag), InstabielStelsel);
  vlag.Zet();
  K = keten();
  bool klaar = true;
  EXPECT_NO_THROW(klaar = K.Factoriseer(1e-12, 1, &vlag));
  EXPECT_FALSE(klaar);
}

TEST(BandMatrix, VermenigvuldigGebruiktSymmetrie) {
  BandMatrix K(3, 2);
  K(0, 0) = 2; K(0, 1) = -1; K(1, 1) = 2; K(1, 2) = -1; K(2, 2) = 2;
  const auto y = K.Vermenigvuldig({1, 2, 3});
  EXPECT_DOUBLE_EQ(y[0], 0);
  EXPECT_DOUBLE_EQ(y[1], 0);
  EXPECT_DOUBLE_EQ(y[2], 4);
}

}  // namespace
