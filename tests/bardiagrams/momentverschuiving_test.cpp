// The shifted moment lines and the reduced shear line of a concrete beam against closed
// forms: a simply supported beam of 10 m under q (M = q·x·(L − x)/2, one peak; d = 0.45 m
// on the ABOVE face that its positive moment stretches), a cantilever (negative moments,
// the UNDER cover), a constant moment, moments of rounding size, a beam of two parts
// against one part of the same length, and the shear reduction near both ends by hand.
#include "bardiagrams/momentverschuiving.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

// A namespace of its own: the test program compiles several test files as one.
namespace momentverschuiving_test {

namespace {

constexpr double L = 10.0, q = 10.0;
constexpr int n = 200;  // division 0.05 m

BalkDeel Deel(double lengte, double boven = 0.05, double onder = 0.10) {
  return {lengte, 0.5, 0.5, boven, onder};
}

std::vector<double> Lijn(int punten, double lengte, const std::function<double(double)>& f) {
  std::vector<double> l(static_cast<std::size_t>(punten));
  for (int i = 0; i < punten; ++i) l[static_cast<std::size_t>(i)] = f(i * lengte / (punten - 1));
  return l;
}

double Ligger(double x) { return q * x * (L - x) / 2; }

TEST(MomentVerschuiving, EenTopVerschuiftNaarBeideEinden) {
  const auto M = Lijn(n + 1, L, Ligger);
  const VerschovenLijnen v = VerschuifMomentenLijn({Deel(L)}, n, M);
  const double d = 0.45;  // 0.5 − the ABOVE cover 0.05
  for (int i = 0; i <= n; ++i) {
    const double x = i * L / n;
    const double verwacht = x < L / 2 - d ? Ligger(x + d) : x > L / 2 + d ? Ligger(x - d) : Ligger(L / 2);
    ASSERT_NEAR(v.Positief[static_cast<std::size_t>(i)], verwacht, 1e-9) << "x = " << x;
    ASSERT_GE(v.Positief[static_cast<std::size_t>(i)], M[static_cast<std::size_t>(i)]);
    ASSERT_EQ(v.Negatief[static_cast<std::size_t>(i)], 0.0);
  }
}

TEST(MomentVerschuiving, PiekTussenTweePuntenReiktTotDEromheen) {
  // A point load of 10 at a = 4.02, between points 80 (4.00) and 81 (4.05): the peak
  // P·a·b/L = 24.0396 lies between the points, the largest point value is 23.92 at 80. Given
  // as a moment between the points, the peak reaches the points within d = 0.45 of it
  // (nearest to 3.57 and 4.47: points 71 .. 89); without it they take 23.92. Elsewhere the
  // two lines agree.
  const double P = 10, a = 4.02, b = L - a;
  auto f = [&](double x) { return x <= a ? P * b * x / L : P * a * (L - x) / L; };
  const auto M = Lijn(n + 1, L, f);
  const VerschovenLijnen zonder = VerschuifMomentenLijn({Deel(L)}, n, M);
  const VerschovenLijnen met = VerschuifMomentenLijn({Deel(L)}, n, M, {{0, a, f(a)}});
  for (int i = 0; i <= n; ++i) {
    SCOPED_TRACE(i);
    const std::size_t k = static_cast<std::size_t>(i);
    if (i >= 71 && i <= 89) {
      EXPECT_NEAR(met.Positief[k], f(a), 1e-12);
      EXPECT_NEAR(zonder.Positief[k], f(4.0), 1e-12);
    } else {
      EXPECT_EQ(met.Positief[k], zonder.Positief[k]);
    }
    EXPECT_EQ(met.Negatief[k], 0.0);
  }
  // A place outside its part or at its end is left out.
  EXPECT_EQ(VerschuifMomentenLijn({Deel(L)}, n, M, {{0, L, 50}, {1, 3, 50}}).Positief, zonder.Positief);
}

TEST(MomentVerschuiving, UitkragingNeemtDeOnderDekking) {
  // M = −q(L − x)²/2: the negative moments stretch the UNDER face, d = 0.5 − 0.10.
  auto f = [](double x) { return -q * (L - x) * (L - x) / 2; };
  const VerschovenLijnen v = VerschuifMomentenLijn({Deel(L)}, n, Lijn(n + 1, L, f));
  const double d = 0.40;
  for (int i = 0; i <= n; ++i) {
    const double x = i * L / n;
    ASSERT_NEAR(v.Negatief[static_cast<std::size_t>(i)], x < d ? f(0) : f(x - d), 1e-9) << "x = " << x;
  }
  EXPECT_NEAR(NuttigeHoogte({Deel(L)}, n, 0, f(0)), 0.40, 1e-12);
  EXPECT_NEAR(NuttigeHoogte({Deel(L)}, n, 0, 1.0), 0.45, 1e-12);
}

TEST(MomentVerschuiving, NietsTeVerschuiven) {
  // A constant moment and a moment of rounding size stay as they are.
  for (double c : {25.0, -25.0, 1e-11}) {
    SCOPED_TRACE(c);
    const std::vector<double> M = c == 1e-11 ? Lijn(n + 1, L, [](double x) { return 1e-12 * x * (L - x); })
                                             : std::vector<double>(n + 1, c);
    const VerschovenLijnen v = VerschuifMomentenLijn({Deel(L)}, n, M);
    EXPECT_EQ(c > 0 ? v.Positief : v.Negatief, M);
  }
}

TEST(MomentVerschuiving, TweeDelenAlsEenBalk) {
  // Two parts of 5 m with 100 divisions each have the division of one part of 10 m with
  // 200: the joined lines are those of the one part, point for point.
  const auto een = VerschuifMomentenLijn({Deel(L)}, n, Lijn(n + 1, L, Ligger));
  const int h = n / 2;
  std::vector<double> M;
  for (int deel = 0; deel < 2; ++deel)
    for (int i = 0; i <= h; ++i) M.push_back(Ligger(deel * 5.0 + i * 5.0 / h));
  const std::vector<BalkDeel> delen = {Deel(5), Deel(5)};
  const auto twee = VerschuifMomentenLijn(delen, h, M);
  const auto V2 = ReduceerDwarskrachtLijn(delen, h, M, Lijn(2 * (h + 1), 1, [](double) { return 0.0; }));
  for (int deel = 0; deel < 2; ++deel)
    for (int i = 0; i <= h; ++i) {
      const std::size_t k = static_cast<std::size_t>(deel * (h + 1) + i), e = static_cast<std::size_t>(deel * h + i);
      ASSERT_NEAR(twee.Positief[k], een.Positief[e], 1e-9) << deel << " " << i;
      ASSERT_NEAR(twee.Negatief[k], een.Negatief[e], 1e-9) << deel << " " << i;
    }
  EXPECT_EQ(V2.size(), M.size());
}

TEST(MomentVerschuiving, DwarskrachtBijDeEinden) {
  // V = q(L/2 − x), equal covers so that d = 0.45 everywhere, 2d = 0.9 (point 18):
  // V_2d = 41. x = 0 (≤ d/2): β = 0.225/0.9, 41 + 9·0.25 = 43.25; x = 0.3: β = 1/3,
  // 41 + 6/3 = 43; x = 1.0 lies beyond 2d and keeps 40. The end mirrors it.
  const std::vector<BalkDeel> delen = {Deel(L, 0.05, 0.05)};
  const auto M = Lijn(n + 1, L, Ligger);
  const auto V = Lijn(n + 1, L, [](double x) { return q * (L / 2 - x); });
  const auto R = ReduceerDwarskrachtLijn(delen, n, M, V);
  EXPECT_NEAR(R[0], 43.25, 1e-9);
  EXPECT_NEAR(R[6], 43.0, 1e-9);
  EXPECT_NEAR(R[20], 40.0, 1e-9);
  EXPECT_NEAR(R[100], 0.0, 1e-9);
  EXPECT_NEAR(R[200], -43.25, 1e-9);
  EXPECT_NEAR(R[194], -43.0, 1e-9);
  // The reduction never raises the shear above its value at the end.
  for (double r : R) EXPECT_LE(std::abs(r), 50.0 + 1e-9);
}

TEST(MomentVerschuiving, LijnVanVerkeerdeLengte) {
  EXPECT_THROW(VerschuifMomentenLijn({Deel(L)}, n, std::vector<double>(n)), std::invalid_argument);
  EXPECT_THROW(VerschuifMomentenLijn({}, n, {}), std::invalid_argument);
  EXPECT_THROW(ReduceerDwarskrachtLijn({Deel(L)}, n, std::vector<double>(n + 1), std::vector<double>(n)),
               std::invalid_argument);
}

}  // namespace

}  // namespace momentverschuiving_test
