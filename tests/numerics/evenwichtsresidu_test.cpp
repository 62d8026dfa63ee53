// The equilibrium residual of the linear static core on plane beams built here from the
// textbook stiffness: a rigid-body motion by a settlement alone and a long chain of short
// bars are in equilibrium to rounding; the same solutions off by 1e-6 of themselves are
// refused. The size of a structure for the quarter-length check.
#include <gtest/gtest.h>

#include <random>

#include "numerics/lineairstelsel.h"

// A namespace of its own: the test program compiles several test files as one.
namespace evenwichtsresidu_test {

namespace {

const double EA = 2e6, EI = 2e4;  // kN, kN·m²

/// `staven` bars of length L along X, bar e from node e + 1 to node e + 2 (u, w, φ).
class Staven : public StelselElementen {
 public:
  Staven(int staven, double L) : staven_(staven), L_(L) {}
  std::size_t Aantal() const override { return static_cast<std::size_t>(staven_); }
  bool DoetMee(std::size_t) const override { return true; }
  std::array<int, 2> Knopen(std::size_t e) const override {
    return {static_cast<int>(e) + 1, static_cast<int>(e) + 2};
  }
  void Matrices(std::size_t, double* K, double* KE) const override {
    const double L = L_, k = EA / L, a = 12 * EI / (L * L * L), b = 6 * EI / (L * L),
                 c = 4 * EI / L, d = 2 * EI / L;
    const double M[6][6] = {{k, 0, 0, -k, 0, 0},   {0, a, b, 0, -a, b},  {0, b, c, 0, -b, d},
                            {-k, 0, 0, k, 0, 0},   {0, -a, -b, 0, a, -b}, {0, b, d, 0, -b, c}};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        K[6 * i + j] = M[i][j];
        if (KE) KE[6 * i + j] = M[i][j];
      }
  }

 private:
  int staven_;
  double L_;
};

std::vector<int> OpVolgorde(int knopen) {
  std::vector<int> p(knopen + 1, 0);
  for (int n = 1; n <= knopen; ++n) p[n] = n;
  return p;
}

TEST(EvenwichtsResidu, StarreBewegingEnLangeKettingInEvenwicht) {
  struct Geval {
    const char* naam;
    int staven;
    double L;
    bool ketting;  // a cantilever with a tip load; else pin and roller, the roller settles
  };
  const Geval gevallen[] = {{"zetting_star", 1, 6.0, false}, {"ketting_2000", 2000, 0.005, true}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const Staven staven(g.staven, g.L);
    const int N = g.staven + 1;
    LineairStelsel s(3, OpVolgorde(N), staven);
    ASSERT_TRUE(s.Assembleer(6).Klaar());
    std::vector<Randvoorwaarde> rv(s.AantalVergelijkingen());
    GevalVectoren f(1, std::vector<double>(s.AantalVergelijkingen(), 0.0));
    if (g.ketting) {
      for (int c = 0; c < 3; ++c) rv[s.Vergelijking(1, c)] = {true, 0, 0};
      f[0][s.Vergelijking(N, 1)] = -10;
    } else {
      rv[s.Vergelijking(1, 0)] = rv[s.Vergelijking(1, 1)] = {true, 0, 0};
      rv[s.Vergelijking(N, 1)] = {true, -0.01, 0};
    }
    s.Ondersteun(rv, f);
    ASSERT_TRUE(s.Factoriseer().Klaar());
    ASSERT_TRUE(s.Substitueer().Klaar());
    if (!g.ketting) {
      EXPECT_NEAR(s.Verplaatsingen()[0][s.Vergelijking(1, 2)], -0.01 / 6, 1e-15);
    }
    std::vector<double> rho;
    ASSERT_TRUE(s.Residuen(s.Verplaatsingen(), rho));
    EXPECT_LT(rho[0], 1e-14);
    EXPECT_TRUE(s.ControleerEvenwicht().Klaar());
    // Off by up to 1e-6 of itself: refused.
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> xi(-1, 1);
    GevalVectoren u = s.Verplaatsingen();
    for (double& x : u[0]) x *= 1 + 1e-6 * xi(gen);
    ASSERT_TRUE(s.Residuen(u, rho));
    EXPECT_GT(rho[0], 1e3 * kEvenwichtsGrens);
  }
}

TEST(EvenwichtsResidu, OmvangIsDeDiagonaalVanDeDoos) {
  OmvangConstructie leeg;
  EXPECT_EQ(leeg.Diagonaal(), 0);
  OmvangConstructie o;
  o.Voeg(1, 1, 1);
  EXPECT_EQ(o.Diagonaal(), 0);
  o.Voeg(4, 1, 1);
  o.Voeg(-2, 5, 13);
  EXPECT_DOUBLE_EQ(o.Diagonaal(), 14.0);  // box 6 × 4 × 12
}

}  // namespace

}  // namespace evenwichtsresidu_test
