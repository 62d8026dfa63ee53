// The sparse stiffness over the free equations and its quadratic form in extended
// precision, against the band of the same system.

#include "numerics/eigenstelsel.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "bench/raamwerken.h"
#include "core/shell.h"
#include "numerics/bandmatrix.h"
#include "solver3d/eigenstelsel3d.h"

namespace eigenstelsel_test {
namespace {

TEST(IjleStijfheid, VormGelijkAanDeBandMetVerenEnBinnenDeAfronding) {
  // A 3 × 3 × 2 frame whose foot nodes get springs in place of some supports: xᵀ·K·x of a
  // random x from the sparse store equals the band's x·(K·x) within the two roundings.
  StilleShell shell;
  std::unique_ptr<StijfheidsStelsel> s = BouwStijfheidsStelsel3D(bench::Raamwerk3D(2, 2, 2), {}, shell);
  ASSERT_TRUE(s);
  int veren = 0;
  for (std::size_t q = 0; q < s->randvoorwaarden.size() && veren < 12; ++q)
    if (s->randvoorwaarden[q].voorgeschreven) {
      s->randvoorwaarden[q] = Randvoorwaarde{false, 0, 1e4 * (1 + static_cast<double>(q % 5))};
      ++veren;
    }
  ASSERT_EQ(veren, 12);
  const VrijeVergelijkingen v = NummerVrij(*s);
  BandMatrix B(v.n, v.W);
  BouwStijfheid(B, *s, v, 1.0);
  IjleSymmetrischeMatrix K(*s, v);
  BouwStijfheid(K, *s, v, 1.0);

  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int proef = 0; proef < 3; ++proef) {
    std::vector<double> x(v.n);
    for (double& a : x) a = u(rng);
    const std::vector<double> Kx = B.Vermenigvuldig(x);
    double band = 0;
    for (std::size_t i = 0; i < v.n; ++i) band += x[i] * Kx[i];
    const KwadratischeVorm vorm = K.Vorm(x.data());
    EXPECT_GT(vorm.waarde, 0);
    EXPECT_GE(vorm.grootte, std::fabs(vorm.waarde));
    // The band product in double: at most (terms + 2)·2⁻⁵³ of the same magnitudes.
    const long double dubbel = static_cast<long double>(vorm.termen + 2) * 0x1p-52L * vorm.grootte;
    EXPECT_LE(std::fabs(vorm.waarde - band), vorm.Afronding() + dubbel);
    EXPECT_GT(vorm.Afronding(), 0);
    EXPECT_LT(vorm.Afronding(), 1e-12L * vorm.grootte);
  }
  // A unit vector gives the diagonal term, the spring included.
  std::vector<double> e(v.n, 0.0);
  for (std::size_t q = 0; q < s->randvoorwaarden.size(); ++q)
    if (s->randvoorwaarden[q].veer != 0 && v.vrij[q] >= 0) {
      const auto f = static_cast<std::size_t>(v.vrij[q]);
      e[f] = 1;
      EXPECT_EQ(static_cast<double>(K.Vorm(e.data()).waarde), B(f, f));
      break;
    }
}

}  // namespace
}  // namespace eigenstelsel_test
