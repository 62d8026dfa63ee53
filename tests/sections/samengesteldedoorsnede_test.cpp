#include "sections/samengesteldedoorsnede.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/testhulp.h"

namespace samengesteldedoorsnede_test {
namespace {

const std::array<unsigned char, 2> kNmm{1, 2}, kNm{1, 1};

TEST(SamengesteldeDoorsnede, IPE300AlsDeBibliotheek) {
  // IPE 300 (150, 300, 7.1, 10.7, r 15): the steel library gives A 53.81 cm², Iy 8356 cm⁴,
  // Iz 603.8 cm⁴, Wy 557.1 cm³.
  SamengesteldItem it;
  it.Vorm = ItemVorm::IofH;
  it.b = 150, it.h = 300, it.tw = 7.1, it.tf = 10.7, it.r = 15;
  ItemGrootheden g;
  ASSERT_TRUE(BerekenItem(it, kNmm, g));
  ExpectRel(g.A, 5381.0, 5e-4);
  ExpectRel(g.Iy, 8.356e7, 5e-4);
  ExpectRel(g.Iz, 6.038e6, 5e-4);
  ExpectRel(g.WyBoven, 5.571e5, 5e-4);
  ASSERT_TRUE(BerekenItem(it, kNm, g));  // in metres
  ExpectRel(g.A, 5.381e-3, 5e-4);
  ExpectRel(g.Iy, 8.356e-5, 5e-4);
}

TEST(SamengesteldeDoorsnede, BuisEnWeigering) {
  // Tube D 100, t 10: A = π(100² − 80²)/4, I = π(100⁴ − 80⁴)/64, W = I/50, It = 2I.
  SamengesteldItem it;
  it.Vorm = ItemVorm::Buis;
  it.h = 100, it.tw = 10;
  ItemGrootheden g;
  ASSERT_TRUE(BerekenItem(it, kNmm, g));
  const double pi = std::numbers::pi, I = pi * (1e8 - 4.096e7) / 64;
  ExpectRel(g.A, pi * 3600 / 4, 1e-12);
  ExpectRel(g.Iy, I, 1e-12);
  ExpectRel(g.Iz, I, 1e-12);
  ExpectRel(g.WyBoven, I / 50, 1e-12);
  ExpectRel(g.It, 2 * I, 1e-12);
  it.tw = 60;
  EXPECT_FALSE(BerekenItem(it, kNmm, g));
}

}  // namespace
}  // namespace samengesteldedoorsnede_test
