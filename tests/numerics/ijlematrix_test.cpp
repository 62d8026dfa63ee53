// The sparse stiffness store on a small hand-made system of three nodes with two equations
// each, node 1 coupled to nodes 2 and 3 and those two not to each other (columns of
// different lengths), terms of both signs: its solution against the one it was made from,
// with a spring, with prescribed values, and the pivot test against the diagonal term. The
// negative pivots on the fronts of its factor (the inertia) of K + σ·Kg and K − σ·M on a
// grid of nodes, against the eigenvalues computed densely. The fill of a divided frame
// whose chains inside the members go first: that of the frame as entered plus each inner
// node's own, by hand.
#include "numerics/ijlematrix.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "numerics/nesteddissectie.h"
#include "texts/rekenmeldingen.h"

namespace ijlematrix_test {
namespace {

/// Element matrices (row-major) on the equations `q`: nodes 1–2 and nodes 1–3, each
/// symmetric positive definite with terms of both signs.
struct Element {
  std::vector<std::size_t> q;
  std::vector<double> K;
};

const std::vector<Element> kElementen = {
    {{0, 1, 2, 3}, {4, -1, -2, 1, -1, 3, 1, -1, -2, 1, 5, 2, 1, -1, 2, 4}},
    {{0, 1, 4, 5}, {2, 1, -1, 0.5, 1, 2, 0.5, -1, -1, 0.5, 3, -1, 0.5, -1, -1, 3}},
};

/// The assembled matrix (spring of 10 on equation 3 included) times x = (1, −2, 3, 0.5, −1, 2),
/// by hand: K = [[6, 0, −2, 1, −1, 0.5], [0, 5, 1, −1, 0.5, −1], [−2, 1, 5, 2, 0, 0],
/// [1, −1, 2, 14, 0, 0], [−1, 0.5, 0, 0, 3, −1], [0.5, −1, 0, 0, −1, 3]].
const std::vector<double> kX = {1, -2, 3, 0.5, -1, 2};
const std::vector<double> kB = {2.5, -10, 12, 16, -7, 9.5};

std::unique_ptr<IjleMatrix> Gebouwd() {
  auto K = std::make_unique<IjleMatrix>(2, std::vector<std::vector<std::size_t>>{{1, 2}, {0}, {0}});
  for (const Element& e : kElementen) K->TelElement(e.q.data(), e.K.data(), e.q.size(), 0, K->n());
  K->VoegVeerToe(3, 10);
  return K;
}

TEST(IjleMatrix, HandgemaaktStelselGeeftZijnOplossing) {
  // Prescribing an equation its own value of x leaves x the solution: equation 1 (of the
  // node coupled to both others: one term above its diagonal, terms of both other nodes
  // after it) and equation 4 (terms of node 1 above its diagonal, one term after it).
  const struct {
    const char* naam;
    std::vector<std::size_t> voorgeschreven;
  } gevallen[] = {{"vrij", {}}, {"vergelijking 1 voorgeschreven", {1}}, {"vergelijkingen 1 en 4", {1, 4}}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::unique_ptr<IjleMatrix> K = Gebouwd();
    EXPECT_EQ(K->Term(3, 3), 14.0);
    EXPECT_EQ(K->Term(3, 0), 1.0);
    EXPECT_EQ(K->Term(2, 4), 0.0);  // nodes 2 and 3 are not coupled
    std::vector<std::vector<double>> b = {kB};
    for (std::size_t r : g.voorgeschreven) K->Voorschrijven(r, kX[r], b);
    ASSERT_TRUE(K->Factoriseer());
    K->Substitueer(b[0]);
    for (std::size_t i = 0; i < kX.size(); ++i) EXPECT_NEAR(b[0][i], kX[i], 1e-13) << i;
  }
}

TEST(IjleMatrix, KleineSpilTegenDeDiagonaalWordtGemeld) {
  // [[1, −1], [−1, 1 + 1e-14]]: the second pivot, 1e-14, is positive but within 1e-12 of
  // its diagonal term; the off-diagonal term is negative, so a test against it would let
  // the pivot pass.
  IjleMatrix K(2, {{}});
  const std::size_t q[] = {0, 1};
  const double Ke[] = {1, -1, -1, 1 + 1e-14};
  K.TelElement(q, Ke, 2, 0, 2);
  try {
    K.Factoriseer(1e-12);
    FAIL() << "no error for a pivot of 1e-14";
  } catch (const InstabielStelsel& e) {
    EXPECT_EQ(e.vergelijking(), 1u);
    EXPECT_EQ(e.code(), "3");
  }
}

/// The nodes of a 7 × 6 × 4 grid, each coupled to those within two steps in every
/// direction (thick separators: the top front of its nested dissection order has some 280
/// rows, two panels of the count's front, and three children of up to some 230 rows).
std::vector<std::vector<std::size_t>> Rooster() {
  constexpr int nx = 7, ny = 6, nz = 4;
  std::vector<std::vector<std::size_t>> buren(nx * ny * nz);
  const auto knoop = [&](int x, int y, int z) { return static_cast<std::size_t>(x + nx * (y + ny * z)); };
  for (int z = 0; z < nz; ++z)
    for (int y = 0; y < ny; ++y)
      for (int x = 0; x < nx; ++x)
        for (int c = -2; c <= 2; ++c)
          for (int b = -2; b <= 2; ++b)
            for (int a = -2; a <= 2; ++a) {
              const int X = x + a, Y = y + b, Z = z + c;
              if ((a || b || c) && X >= 0 && X < nx && Y >= 0 && Y < ny && Z >= 0 && Z < nz)
                buren[knoop(x, y, z)].push_back(knoop(X, Y, Z));
            }
  return buren;
}

/// A matrix on the grid with three equations per node: per coupled pair of nodes the
/// element [[A, −A], [−A, A]] with A = c·(I + v·vᵀ) (`stijf`: positive semi-definite, c in
/// [0.5, 1.5]) or A symmetric with terms in [−1, 1] (indefinite); `stijf` adds a spring of
/// 1 to every equation, so that the sum is positive definite.
std::unique_ptr<IjleMatrix> OpRooster(const std::vector<std::vector<std::size_t>>& buren, bool stijf, unsigned zaad) {
  auto K = std::make_unique<IjleMatrix>(3, buren);
  std::mt19937 rng(zaad);
  std::uniform_real_distribution<double> u(-1, 1);
  for (std::size_t p = 0; p < buren.size(); ++p)
    for (std::size_t q : buren[p]) {
      if (q < p) continue;
      double A[3][3];
      const double c = 1 + 0.5 * u(rng), v[3] = {u(rng), u(rng), u(rng)};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j <= i; ++j) A[i][j] = A[j][i] = stijf ? c * ((i == j) + v[i] * v[j]) : u(rng);
      const std::size_t e[6] = {3 * p, 3 * p + 1, 3 * p + 2, 3 * q, 3 * q + 1, 3 * q + 2};
      double Ke[36];
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) Ke[6 * i + j] = ((i < 3) == (j < 3) ? 1 : -1) * A[i % 3][j % 3];
      K->TelElement(e, Ke, 6, 0, K->n());
    }
  if (stijf)
    for (std::size_t r = 0; r < K->n(); ++r) K->VoegVeerToe(r, 1.0);
  return K;
}

Eigen::MatrixXd Dicht(const IjleMatrix& K) {
  const auto n = static_cast<Eigen::Index>(K.n());
  Eigen::MatrixXd D(n, n);
  for (Eigen::Index j = 0; j < n; ++j)
    for (Eigen::Index i = 0; i < n; ++i) D(i, j) = K.Term(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
  return D;
}

TEST(IjleMatrix, NegatieveSpillenTellenDeEigenwaardenOnderDeVerschuiving) {
  // K + σ·Kg is singular at σ = −1/λ for every eigenvalue λ < 0 of Kg·x = λ·K·x, and
  // K − σ·M at σ = λ for every eigenvalue of K·x = λ·M·x (M a positive diagonal): just
  // below the k-th of those shifts (from 0) k pivots of the fronts are negative, just
  // above it k + 1. The eigenvalues from Eigen's dense solvers; eigenvalues lowest, among
  // the first and deep in the spectrum, each at least 10⁻⁴ apart from its neighbours.
  const std::vector<std::vector<std::size_t>> buren = Rooster();
  const std::unique_ptr<IjleMatrix> K = OpRooster(buren, true, 3), Kg = OpRooster(buren, false, 4);
  const std::size_t n = K->n();
  const std::vector<double> waardenK = K->Waarden(), waardenKg = Kg->Waarden();
  ASSERT_EQ(waardenK.size(), waardenKg.size());
  std::vector<double> massa(n);
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> u(0.5, 2);
  for (double& m : massa) m = u(rng);
  const Eigen::MatrixXd Kd = Dicht(*K);
  // Kg·x = λ·K·x: the shifts −1/λ of the negative λ, ascending.
  const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> gen(Dicht(*Kg), Kd, Eigen::EigenvaluesOnly);
  std::vector<double> knik;
  for (double l : gen.eigenvalues())
    if (l < 0) knik.push_back(-1 / l);
  std::sort(knik.begin(), knik.end());
  // K·x = λ·M·x: the eigenvalues of M^-½·K·M^-½, ascending.
  const Eigen::VectorXd wortel = Eigen::Map<const Eigen::VectorXd>(massa.data(), static_cast<Eigen::Index>(n))
                                     .cwiseSqrt().cwiseInverse();
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> standaard(wortel.asDiagonal() * Kd * wortel.asDiagonal(),
                                                                 Eigen::EigenvaluesOnly);
  const Eigen::VectorXd& trilling = standaard.eigenvalues();
  ASSERT_TRUE(K->Factoriseer());
  ASSERT_GT(knik.size(), 200u);

  const struct {
    const char* naam;
    std::vector<double> eigen;
    double teken;  // of σ·Kg, or of −σ·M
  } problemen[] = {{"K + σ·Kg", knik, 1}, {"K − σ·M", {trilling.data(), trilling.data() + n}, -1}};
  for (const auto& pr : problemen) {
    for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{60}, std::size_t{200}}) {
      const double l = pr.eigen[k];
      ASSERT_GT(std::fabs(l - pr.eigen[k + 1]), 1e-4 * l);
      if (k > 0) {
        ASSERT_GT(std::fabs(l - pr.eigen[k - 1]), 1e-4 * l);
      }
      for (const double f : {1 - 1e-6, 1 + 1e-6}) {
        const double sigma = l * f;
        SCOPED_TRACE(std::string(pr.naam) + ", eigenvalue " + std::to_string(k) + (f < 1 ? ", below" : ", above"));
        std::vector<double> w = waardenK;
        if (pr.teken > 0) {
          for (std::size_t t = 0; t < w.size(); ++t) w[t] += sigma * waardenKg[t];
        } else {
          for (std::size_t r = 0; r < n; ++r) w[static_cast<std::size_t>(K->Plaats(r, r))] -= sigma * massa[r];
        }
        const std::optional<std::size_t> telling = K->NegatieveSpillen(w, 1e-12, nullptr);
        ASSERT_TRUE(telling);
        EXPECT_EQ(*telling, f < 1 ? k : k + 1);
      }
    }
  }
}

TEST(IjleMatrix, KetensEerstGevenDeVullingVanHetOngedeeldeRaamwerk) {
  // A tetrahedron of six members (nodes 0–3, every pair coupled: its factor is full, 24
  // equations, 24·25/2 = 300 nonzeros in any order), the members divided into 2, 3, 4, 2,
  // 3 and 4 elements (inner nodes 4–15, each chain from its first end), and two nodes
  // that couple with the two ends of one element each (twist bubbles). Eliminated first,
  // bubbles then chains, each such node's column holds its own 6·7/2 terms and those of
  // its two remaining neighbours, 2·36: 300 + 14·93 = 1 602; the rest fills in as the
  // tetrahedron did.
  const std::pair<std::size_t, std::size_t> staven[] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  const std::size_t binnen[] = {1, 2, 3, 1, 2, 3};
  std::vector<std::vector<std::size_t>> buren(4);
  std::vector<std::size_t> eerst, ketens;
  auto koppel = [&](std::size_t a, std::size_t b) {
    buren[a].push_back(b);
    buren[b].push_back(a);
  };
  for (std::size_t k = 0; k < 6; ++k) {
    std::size_t vorige = staven[k].first;
    for (std::size_t j = 0; j < binnen[k]; ++j) {
      buren.emplace_back();
      koppel(vorige, buren.size() - 1);
      vorige = buren.size() - 1;
      ketens.push_back(vorige);
    }
    koppel(vorige, staven[k].second);
  }
  for (const auto& [a, b] : {std::pair<std::size_t, std::size_t>{0, 4}, {5, 6}}) {
    buren.emplace_back();
    koppel(a, buren.size() - 1);
    koppel(b, buren.size() - 1);
    eerst.push_back(buren.size() - 1);
  }
  eerst.insert(eerst.end(), ketens.begin(), ketens.end());
  ASSERT_EQ(buren.size(), 18u);
  EXPECT_EQ(IjleMatrix(6, buren, eerst).FactorNietNullen(), 1602u);
  IjleMatrix ongedeeld(6, {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}});
  EXPECT_EQ(ongedeeld.FactorNietNullen(), 300u);
  // The order: those first as given (a node given twice or outside the graph left to the
  // dissection), then every other node once.
  std::vector<std::size_t> gegeven = eerst;
  gegeven.push_back(eerst.front());
  gegeven.push_back(99);
  const std::vector<std::size_t> volgorde = NestedDissectieNa(buren, gegeven);
  ASSERT_EQ(volgorde.size(), buren.size());
  EXPECT_TRUE(std::equal(eerst.begin(), eerst.end(), volgorde.begin()));
  std::vector<std::size_t> gesorteerd = volgorde;
  std::sort(gesorteerd.begin(), gesorteerd.end());
  for (std::size_t i = 0; i < gesorteerd.size(); ++i) EXPECT_EQ(gesorteerd[i], i);
}

}  // namespace
}  // namespace ijlematrix_test
