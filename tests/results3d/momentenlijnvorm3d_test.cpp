// Shape codes of the moment lines: straight, kinked at mid-length, curved, with and
// without small end values; the mid-point h = n/2 rounded half to even; the N·mm copies.
#include "results3d/momentenlijnvorm3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// A namespace of its own: the test program compiles several test files as one.
namespace momentenlijnvorm3d_test {

namespace {

TKrachtsverdeling Lijn(int n, const std::function<double(double)>& f) {
  TKrachtsverdeling d(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) d[static_cast<std::size_t>(i)] = f(static_cast<double>(i) / n);
  return d;
}

TEST(MomentenlijnVorm3D, CodesPerVorm) {
  struct Geval {
    const char* naam;
    std::function<double(double)> f;  // of t = x/L
    char code;
  };
  const Geval gevallen[] = {
      {"recht", [](double t) { return 10 - 30 * t; }, 'A'},
      {"nul", [](double) { return 0.0; }, 'A'},
      {"bijnaRecht", [](double t) { return 10 + 0.4 * std::sin(3.14159 * t); }, 'A'},  // within 5 %
      {"knikMetEinden", [](double t) { return t < 0.5 ? 10 + 20 * t : 20 - 30 * (t - 0.5); }, 'D'},
      {"knikKleinEinde", [](double t) { return t < 0.5 ? 40 * t : 20 - 39 * (t - 0.5); }, 'E'},
      {"paraboolVrijOpgelegd", [](double t) { return 4 * t * (1 - t); }, 'C'},
      {"paraboolIngeklemd", [](double t) { return -1.0 / 12 + t * (1 - t) / 2; }, 'B'},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    for (int n : {24, 25, 200}) EXPECT_EQ(MomentenlijnVorm(Lijn(n, g.f), n), g.code) << "n = " << n;
  }
}

TEST(MomentenlijnVorm3D, MiddenpuntRondtHalfNaarEven) {
  // n = 25: the halves meet at point 12 (12.5 to even). A kink at point 12 is straight in
  // each half; the same line with its kink at point 13 is not.
  const int n = 25;
  TKrachtsverdeling d(n + 1), e(n + 1);
  for (int i = 0; i <= n; ++i) {
    d[static_cast<std::size_t>(i)] = i <= 12 ? 10.0 + i : 22.0 - 2.0 * (i - 12);
    e[static_cast<std::size_t>(i)] = i <= 13 ? 10.0 + i : 23.0 - 2.0 * (i - 13);
  }
  // The second half is tested against the straight line through D[h] with the slope
  // 2(D[n] − D[h])/n about n/2. Halves meeting at 13 would make d 'C' and e 'E'.
  EXPECT_EQ(MomentenlijnVorm(d, n), 'D');
  EXPECT_EQ(MomentenlijnVorm(e, n), 'C');
}

TEST(MomentenlijnVorm3D, GrootsteMomentenInNmm) {
  const TKrachtsverdeling My = {1, -4, 2}, Mz = {0.5, 0.25, 0};
  const MomentenlijnVorm3D kNm = BepaalMomentenlijnVorm3D(2, My, Mz, {1, 1});
  EXPECT_EQ(kNm.GrootsteMomentY, 4);
  EXPECT_EQ(kNm.GrootsteMomentZ, 0.5);
  EXPECT_EQ(kNm.GrootsteMomentYNmm, 4e6);
  EXPECT_EQ(BepaalMomentenlijnVorm3D(2, My, Mz, {1, 2}).GrootsteMomentYNmm, 4e3);
  EXPECT_EQ(BepaalMomentenlijnVorm3D(2, My, Mz, {1, 3}).GrootsteMomentYNmm, 4e3);
  EXPECT_EQ(BepaalMomentenlijnVorm3D(2, My, Mz, {1, 4}).GrootsteMomentYNmm, 4);
  EXPECT_EQ(BepaalMomentenlijnVorm3D(2, My, Mz, {0, 2}).GrootsteMomentYNmm, 4);
}

}  // namespace

}  // namespace momentenlijnvorm3d_test
