// The sparse stiffness store on a small hand-made system of three nodes with two equations
// each, node 1 coupled to nodes 2 and 3 and those two not to each other (columns of
// different lengths), terms of both signs: its solution against the one it was made from,
// with a spring, with prescribed values, and the pivot test against the diagonal term.
#include "numerics/ijlematrix.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/rekenmeldingen.h"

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

}  // namespace
}  // namespace ijlematrix_test
