#include "sections/veelhoekdoorsnede.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/testhulp.h"

namespace veelhoekdoorsnede_test {
namespace {

Veelhoek Rechthoek(double x0, double y0, double b, double h) {
  return {{x0, y0}, {x0 + b, y0}, {x0 + b, y0 + h}, {x0, y0 + h}};
}

TEST(VeelhoekDoorsnede, RechthoekTegenHandwaarden) {
  // b = 100, h = 200 mm: A = 20000 mm², I1 = b h³/12, I2 = h b³/12, W = I / (h/2), I / (b/2).
  VeelhoekUitkomst u;
  ASSERT_EQ(BerekenVeelhoekDoorsnede(Rechthoek(10, -30, 100, 200), {}, u), VeelhoekFout::Geen);
  ExpectRel(u.Oppervlak, 20000.0, 1e-12);
  ExpectRel(u.xZwaartepunt, 60.0, 1e-12);
  ExpectRel(u.yZwaartepunt, 70.0, 1e-12);
  ExpectRel(u.I1, 100.0 * 200 * 200 * 200 / 12, 1e-12);  // 6.667e7
  ExpectRel(u.I2, 200.0 * 100 * 100 * 100 / 12, 1e-12);  // 1.667e7
  for (double w : {u.W1Max, u.W1Min}) ExpectRel(w, 6.666666667e5, 1e-9);
  for (double w : {u.W2Max, u.W2Min}) ExpectRel(w, 3.333333333e5, 1e-9);
}

TEST(VeelhoekDoorsnede, GelijkzijdigeHoekZonderAfrondingen) {
  // L 100 x 100 x 10, clockwise. By hand: A = 1900; centroid e = (100·10·50 + 90·10·5)/1900
  // = 28.684 from both backs; about the legs' centroidal axes I = 1.8006e6, Ixy = −1.0656e6,
  // so I1 = I + |Ixy| = 2.866e6 and I2 = I − |Ixy| = 7.343e5 about the diagonals. Across the
  // weak axis (along the diagonal): the heel at e·√2 = 40.57, the inner leg ends at 37.22.
  const Veelhoek hoek = {{0, 0}, {0, 100}, {10, 100}, {10, 10}, {100, 10}, {100, 0}};
  VeelhoekUitkomst u;
  ASSERT_EQ(BerekenVeelhoekDoorsnede(hoek, {}, u), VeelhoekFout::Geen);
  ExpectRel(u.Oppervlak, 1900.0, 1e-12);
  ExpectRel(u.xZwaartepunt, 28.68421, 1e-6);
  ExpectRel(u.yZwaartepunt, 28.68421, 1e-6);
  ExpectRel(u.I1, 2.866e6, 5e-4);
  ExpectRel(u.I2, 7.343e5, 5e-4);
  ExpectRel(u.e2Max + u.e2Min, 40.57 + 37.22, 5e-4);
  ExpectRel(std::max(u.e2Max, u.e2Min), 40.57, 5e-4);
  ExpectRel(std::min(u.e2Max, u.e2Min), 37.22, 5e-4);
  ExpectRel(std::abs(u.Hoek), 45.0, 1e-9);
}

TEST(VeelhoekDoorsnede, KokerIsBuitenMinBinnen) {
  // 200 x 300 outside, 180 x 260 hole, any orientation: I = b h³/12 − b' h'³/12.
  Veelhoek gat = Rechthoek(10, 20, 180, 260);
  std::reverse(gat.begin(), gat.end());
  VeelhoekUitkomst u;
  ASSERT_EQ(BerekenVeelhoekDoorsnede(Rechthoek(0, 0, 200, 300), {gat}, u), VeelhoekFout::Geen);
  ExpectRel(u.Oppervlak, 200.0 * 300 - 180.0 * 260, 1e-12);
  ExpectRel(u.I1, (200.0 * 300 * 300 * 300 - 180.0 * 260 * 260 * 260) / 12, 1e-12);
  ExpectRel(u.I2, (300.0 * 200 * 200 * 200 - 260.0 * 180 * 180 * 180) / 12, 1e-12);
  ExpectRel(u.W1Max, u.I1 / 150, 1e-12);
}

TEST(VeelhoekDoorsnede, Weigeringen) {
  VeelhoekUitkomst u;
  EXPECT_EQ(BerekenVeelhoekDoorsnede({{0, 0}, {1, 0}}, {}, u), VeelhoekFout::TeWeinigPunten);
  EXPECT_EQ(BerekenVeelhoekDoorsnede(Rechthoek(0, 0, 1, 1), {{{0, 0}, {1, 1}}}, u), VeelhoekFout::TeWeinigPunten);
  EXPECT_EQ(BerekenVeelhoekDoorsnede({{0, 0}, {1, 1}, {2, 2}}, {}, u), VeelhoekFout::GeenOppervlak);
  EXPECT_EQ(BerekenVeelhoekDoorsnede(Rechthoek(0, 0, 1, 1), {Rechthoek(0, 0, 1, 1)}, u), VeelhoekFout::GeenOppervlak);
}

}  // namespace
}  // namespace veelhoekdoorsnede_test
