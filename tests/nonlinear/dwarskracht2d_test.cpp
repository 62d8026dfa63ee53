// The 2D second-order road on a shear-flexible bar against Engesser's closed form.

#include <gtest/gtest.h>

#include <cmath>

#include "nietlineairhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace dwarskracht2d_test {

namespace {

using kvtest::NietLineairModel;
using kvtest::NietLineairRun;

TEST(Dwarskracht2D, DwarskrachtSlappeUitkragingVolgensEngesser) {
  // A cantilever column, L = 1 m, EI = 1e6 kNm², G·A_s = 1000 kN (E = 1e8, I = 0.01,
  // A = 1, ν = 0, shape factor κ with G·A/κ = 1000), P = 500 kN down and H = 1 kN at its
  // top, in 4 bars. Engesser's theory (the shear force G·A_s·γ − P·v′ = H): with
  // c = G·A_s/(G·A_s − P) and k² = c·P/EI the top moves
  // δ = (H·L + G·A_s·(H/P)·(tan kL/k − L))/(G·A_s − P) = 2.00133e-3 m; the bar deforms
  // almost in shear alone, so its P-delta effect is that of the string term P/L.
  constexpr double L = 1, E = 1e8, I = 0.01, A = 1, GAs = 1000, P = 500, H = 1;
  const double G = E / 2, EI = E * I;
  auto b = NietLineairModel();
  b.m.GeometrischNietLineair2D = true;
  b.m.AfbreekCriterium = 1e-9;
  int vorige = b.Knoop(0, 0);
  b.Inklemming(vorige);
  for (int i = 1; i <= 4; ++i) {
    const int n = b.Knoop(0, L * i / 4);
    const int s = b.Staaf(vorige, n, E, A, I);
    b.m.StEig.SE[s - 1][6] = G * A / GAs;  // shape factor
    b.m.StEig.SE[s - 1][7] = 0;            // Poisson's ratio
    vorige = n;
  }
  b.KnoopLast(1, vorige, H, -P, 0);
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  const double c = GAs / (GAs - P), k = std::sqrt(c * P / EI);
  const double delta = (H * L + GAs * (H / P) * (std::tan(k * L) / k - L)) / (GAs - P);
  ExpectRel(run.r().Verplaatsing(0, vorige)[0], delta, 1e-3);
}

}  // namespace

}  // namespace dwarskracht2d_test
