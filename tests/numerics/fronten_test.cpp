// The fronts of the count of negative pivots: a front that keeps only its lower triangle,
// eliminated in part, against the dense Schur complement and the eigenvalues of its
// leading block (Eigen); its refused pivots; and the order of the supernodes that keeps
// the stack of update blocks lowest, against walks worked out by hand.

#include "numerics/fronten.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

namespace fronten_test {
namespace {

using Dicht = Eigen::MatrixXd;

/// A symmetric m × m matrix with terms in [−1, 1] and diagonal terms of both signs about
/// 2.5·√m in size: indefinite, not diagonally dominant (an elimination changes the signs
/// it meets), its leading blocks far from singular.
Dicht Onbepaald(std::size_t m, unsigned zaad) {
  std::mt19937 rng(zaad);
  std::uniform_real_distribution<double> u(-1, 1);
  const auto M = static_cast<Eigen::Index>(m);
  Dicht A(M, M);
  for (Eigen::Index j = 0; j < M; ++j) {
    for (Eigen::Index i = j + 1; i < M; ++i) A(i, j) = A(j, i) = u(rng);
    A(j, j) = (u(rng) < 0 ? -1 : 1) * (2 + 0.5 * (1 + u(rng))) * std::sqrt(static_cast<double>(m));
  }
  return A;
}

/// The lower triangle of A into front F of the same order (started anew).
void Vul(DriehoekFront& F, const Dicht& A) {
  const auto m = static_cast<std::size_t>(A.rows());
  F.Begin(m, 2);
  for (std::size_t j = 0; j < m; ++j)
    for (std::size_t i = j; i < m; ++i) F.Kolom(j)[i - j] += A(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j));
}

TEST(DriehoekFront, ElimineertAlsDeDichteSchurAanvulling) {
  // One front for all cases, the largest first as in a count, so that each smaller one
  // lies over what the one before left: p pivots of an m × m matrix; the count of
  // negative pivots is that of the eigenvalues of the leading p × p block (Sylvester),
  // and what remains is A22 − A21·A11⁻¹·A12, both from Eigen.
  const struct {
    std::size_t m, p;
    const char* naam;
  } gevallen[] = {
      {700, 530, "three panels, the pivots end inside the third"},
      {513, 256, "the pivots one panel, the rest over two (the last of one column)"},
      {300, 300, "all columns pivots, no rest"},
      {40, 17, "one panel, the pivots end inside a block"},
      {1, 1, "one term"},
  };
  DriehoekFront F(700);
  unsigned zaad = 1;
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Dicht A = Onbepaald(g.m, zaad++);
    Vul(F, A);
    const auto P = static_cast<Eigen::Index>(g.p), R = static_cast<Eigen::Index>(g.m - g.p);
    const Dicht A11 = A.topLeftCorner(P, P);
    const Eigen::VectorXd lambda = Eigen::SelfAdjointEigenSolver<Dicht>(A11, Eigen::EigenvaluesOnly).eigenvalues();
    const std::size_t verwacht = static_cast<std::size_t>((lambda.array() < 0).count());
    if (g.p > 10) {  // pivots of both signs
      ASSERT_GT(verwacht, 0u);
      ASSERT_LT(verwacht, g.p);
    }
    std::vector<double> diagonaal(g.m);
    for (std::size_t k = 0; k < g.m; ++k) diagonaal[k] = A(static_cast<Eigen::Index>(k), static_cast<Eigen::Index>(k));
    std::size_t negatief = 0;
    EXPECT_EQ(F.Elimineer(g.p, diagonaal.data(), 1e-12, negatief), g.p);
    EXPECT_EQ(negatief, verwacht);
    if (R == 0) continue;
    const Dicht S = A.bottomRightCorner(R, R) - A.bottomLeftCorner(R, P) * A11.ldlt().solve(A.topRightCorner(P, R));
    const double schaal = S.cwiseAbs().maxCoeff();
    double fout = 0;
    for (Eigen::Index j = 0; j < R; ++j)
      for (Eigen::Index i = j; i < R; ++i)
        fout = std::max(fout, std::fabs(F.Kolom(g.p + static_cast<std::size_t>(j))[i - j] - S(i, j)));
    EXPECT_LT(fout, 1e-10 * schaal);
  }
}

TEST(DriehoekFront, WeigertEenSpilNulTeKleinOfNaN) {
  // The column of the first pivot refused, and the negative pivots before it.
  DriehoekFront F(300);
  {
    // Row and column 290 of an indefinite matrix zero: the pivot there stays 0 (the
    // updates of its column all carry its zero terms), in the second panel.
    Dicht A = Onbepaald(300, 11);
    A.row(290).setZero();
    A.col(290).setZero();
    std::vector<double> diagonaal(300, 1.0);
    const Eigen::VectorXd lambda =
        Eigen::SelfAdjointEigenSolver<Dicht>(A.topLeftCorner(290, 290), Eigen::EigenvaluesOnly).eigenvalues();
    Vul(F, A);
    std::size_t negatief = 0;
    EXPECT_EQ(F.Elimineer(300, diagonaal.data(), 1e-12, negatief), 290u);
    EXPECT_EQ(negatief, static_cast<std::size_t>((lambda.array() < 0).count()));
  }
  // [[−1, 1], [1, −1 − 1e-14]]: the second pivot, −1e-14, is within 1e-12 of its diagonal
  // term; within 1e-15 it passes.
  for (const double grens : {1e-12, 1e-15}) {
    Dicht A(2, 2);
    A << -1, 1, 1, -1 - 1e-14;
    const double diagonaal[] = {-1, -1 - 1e-14};
    Vul(F, A);
    std::size_t negatief = 0;
    EXPECT_EQ(F.Elimineer(2, diagonaal, grens, negatief), grens > 1e-13 ? 1u : 2u);
    EXPECT_EQ(negatief, grens > 1e-13 ? 1u : 2u);
  }
  Dicht A(3, 3);
  A << 2, 1, 0, 1, std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 1;
  const double diagonaal[] = {2, 1, 1};
  Vul(F, A);
  std::size_t negatief = 0;
  EXPECT_EQ(F.Elimineer(3, diagonaal, 1e-12, negatief), 1u);
  EXPECT_THROW(F.Begin(301, 1), std::logic_error);
}

TEST(DriehoekFront, EenFrontNeemtAlleenZijnDriehoek) {
  // The columns of a front of order m lie apart, within its first Termen(m) terms, and
  // those exceed the lower triangle by at most half a panel's width per column: the
  // fronts of a count touch the triangle of the largest and little more.
  DriehoekFront F(700);
  std::size_t vorige = 0;
  for (const std::size_t m : {1, 2, 255, 256, 257, 511, 700}) {
    SCOPED_TRACE(m);
    F.Begin(m, 1);
    const double* begin = F.Kolom(0);
    std::vector<char> bezet(DriehoekFront::Termen(m), 0);
    for (std::size_t j = 0; j < m; ++j)
      for (std::size_t i = j; i < m; ++i) {
        const auto t = static_cast<std::size_t>(F.Kolom(j) + (i - j) - begin);
        ASSERT_LT(t, bezet.size());
        ASSERT_EQ(bezet[t], 0);
        bezet[t] = 1;
      }
    EXPECT_LE(DriehoekFront::Termen(m), m * (m + 1) / 2 + m * DriehoekFront::kPaneel / 2);
    EXPECT_GT(DriehoekFront::Termen(m), vorige);
    vorige = DriehoekFront::Termen(m);
  }
}

TEST(FrontVolgorde, KindMetDeHoogsteStapelEerst) {
  // Walks worked out by hand (supernode: its block; parent):
  //  - 0: 10 → 3; 1: 9 → 2; 2: 1 → 3; 3 the root. In index order the stack holds 10 + 9;
  //    supernode 2's subtree first (9 − 1 against 10 − 10) it holds 9, then 1 + 10.
  //  - 0: 5 → 6; 1: 8 → 2; 2: 2 → 6; 3, 4: 4 → 5; 5: 3 → 6; 6 the root; 7 a root of its
  //    own. The root's children by (stack − block): 2 (8 − 2), 5 (8 − 3), 0 (5 − 5): 8, then
  //    2 + 4 + 4, then 2 + 3 + 5: 10 (in index order 5 + 2 + 4 + 4 = 15; no order holds
  //    less than 10: the first of 2 and 5 leaves its block under the other's 8).
  const struct {
    std::vector<std::size_t> ouder, rest, volgorde;
    std::size_t piek;
  } gevallen[] = {
      {{3, 2, 3, 3}, {10, 9, 1, 0}, {1, 2, 0, 3}, 11},
      {{6, 2, 6, 5, 5, 6, 6, 7}, {5, 8, 2, 4, 4, 3, 0, 0}, {1, 2, 3, 4, 5, 0, 6, 7}, 10},
      {{}, {}, {}, 0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.ouder.size());
    const FrontVolgorde v = KiesFrontVolgorde(g.ouder, g.rest);
    EXPECT_EQ(v.volgorde, g.volgorde);
    EXPECT_EQ(v.piek, g.piek);
  }
  EXPECT_THROW(KiesFrontVolgorde({1, 0}, {1, 1}), std::logic_error);
}

}  // namespace
}  // namespace fronten_test
