// The printed points of the numeric reports' tables (2D and 3D, per case and envelope):
// point 0, every k-th point with k = n / asked rounded half to even, and point n.
#include "bardiagrams/afdrukpunten.h"

#include <gtest/gtest.h>

// A namespace of its own: the test program compiles several test files as one.
namespace afdrukpunten_test {

namespace {

std::vector<int> Stappen(int stap, int n) {
  std::vector<int> p;
  for (int i = 0; i < n; i += stap) p.push_back(i);
  p.push_back(n);
  return p;
}

TEST(AfdrukPunten, ElkeKdePuntPlusDeEinden) {
  struct Geval {
    int n, gevraagd;
    std::vector<int> punten;
  };
  std::vector<int> alle200, alle400;
  for (int i = 0; i <= 200; ++i) alle200.push_back(i);
  for (int i = 0; i <= 400; ++i) alle400.push_back(i);
  const Geval gevallen[] = {
      // 200 divisions (no displacements).
      {200, 1, {0, 67, 134, 200}},   // held to 3: k = round(66.7) = 67
      {200, 3, {0, 67, 134, 200}},
      {200, 7, Stappen(29, 200)},    // k = round(28.57) = 29: 0, 29, …, 174, 200
      {200, 10, Stappen(20, 200)},   // k = 20
      {200, 16, Stappen(12, 200)},   // k = round(12.5) = 12, half to even: …, 192, 200
      {200, 500, alle200},           // held to 200: every point
      // 400 divisions (with displacements).
      {400, 1, {0, 133, 266, 399, 400}},  // k = round(133.3) = 133
      {400, 7, Stappen(57, 400)},    // k = round(57.14) = 57: …, 399, 400
      {400, 10, Stappen(40, 400)},   // k = 40
      {400, 16, Stappen(25, 400)},   // k = 25
      {400, 500, alle400},           // held to 400
      {1, 3, {0, 1}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.n) + " / " + std::to_string(g.gevraagd));
    EXPECT_EQ(AfdrukPunten(g.n, AantalPuntenAfdruk(g.gevraagd, g.n)), g.punten);
  }
}

TEST(AfdrukPunten, HalfNaarEven) {
  // 200 / 80 = 2.5 rounds to 2, 200 / 16 = 12.5 to 12, 300 / 40 = 7.5 to 8.
  EXPECT_EQ(AfdrukPunten(200, 80), Stappen(2, 200));
  EXPECT_EQ(AfdrukPunten(300, 40), Stappen(8, 300));
}

TEST(AfdrukPunten, AantalTussenDrieEnHetAantalDelingen) {
  EXPECT_EQ(AantalPuntenAfdruk(0, 200), 3);
  EXPECT_EQ(AantalPuntenAfdruk(2, 200), 3);
  EXPECT_EQ(AantalPuntenAfdruk(10, 200), 10);
  EXPECT_EQ(AantalPuntenAfdruk(1000, 200), 200);
  EXPECT_EQ(AantalPuntenAfdruk(1000, 400), 400);
}

}  // namespace

}  // namespace afdrukpunten_test
