// The arithmetic of the loads and results window's controls.
#include "plot2d/belastingbediening.h"

#include <gtest/gtest.h>

#include "support/modelbouwer2d.h"

namespace belastingbediening_test {
namespace {

// The same p takes every click, because Basis carries over from one to the next. Position 19 still
// gives 1 + 5/15 = 1.333 on base 1; the sixth click, at 20, doubles the base and gives (1 + 6/15)
// × 2 = 2.8.
TEST(AanpassingPijl, ZesKlikkenVerdubbelenDeBasisEenmaal) {
  AanpassingPijl p;
  double a = 0;
  // Up from position 15: the handler reads 15, 16, ... before each click takes effect.
  for (int pos = 15; pos < 20; ++pos) a = p.Klik(pos);
  EXPECT_DOUBLE_EQ(p.Basis, 1.0);
  EXPECT_DOUBLE_EQ(a, 1 - (14.0 - 19) / 15);
  a = p.Klik(20);
  EXPECT_DOUBLE_EQ(p.Basis, 2.0);
  EXPECT_DOUBLE_EQ(a, (1 - (14.0 - 20) / 15) * 2);
  // Six clicks down halve it again.
  for (int pos = 20; pos > 14; --pos) a = p.Klik(pos);
  EXPECT_DOUBLE_EQ(p.Basis, 1.0);
}

TEST(AanpassingPijl, VergrotingNooitOnderDeVloer) {
  // Position 0 gives 0.067, still above the floor. Position −1 gives 1 − 15/15 = 0, and a base of
  // 0 makes the product 0 too, so both come out as 0.001.
  EXPECT_DOUBLE_EQ(VergrotingVanPijl(0, 1.0), 1 - 14.0 / 15);
  EXPECT_DOUBLE_EQ(VergrotingVanPijl(-1, 1.0), 0.001);
  EXPECT_DOUBLE_EQ(VergrotingVanPijl(15, 0.0), 0.001);
}

TEST(LeesVergroting, KommaAlsDecimaalpuntEnGeenGetalHoudtDeOude) {
  double v = 3;
  EXPECT_TRUE(LeesVergroting(" 1,5 ", v));
  EXPECT_DOUBLE_EQ(v, 1.5);
  EXPECT_FALSE(LeesVergroting("1x", v));
  EXPECT_FALSE(LeesVergroting("", v));
  // Neither refused text touched v: it still holds the 1.5 read first.
  EXPECT_DOUBLE_EQ(v, 1.5);
}

TEST(StartVergrotingEigenTrillingen, HalveNaarEvenEnMinstEen) {
  struct Geval {
    const char* naam;
    double x, y, verwacht;
  };
  // The 2.5 is a tie that goes to the even 2, where std::round would give 3.
  const Geval gevallen[] = {{"30x40: 2.5 naar 2", 30, 40, 2}, {"klein", 1, 1, 1}, {"60x80: 5", 60, 80, 5}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kvtest::ModelBouwer2D b;
    b.Knoop(0, 0), b.Knoop(g.x, g.y);
    EXPECT_DOUBLE_EQ(StartVergrotingEigenTrillingen(b.m), g.verwacht);
  }
}

TEST(NietLineairModel2D, DrieSoorten) {
  kvtest::ModelBouwer2D b;
  EXPECT_FALSE(NietLineairModel2D(b.m));
  b.m.PlastischeScharnierenBerekenen = true;
  EXPECT_TRUE(NietLineairModel2D(b.m));
  // Cleared again, so that the last result can come only from the sprung nodes.
  b.m.PlastischeScharnierenBerekenen = false;
  b.m.AantalVerendeKnopen = 1;
  b.m.VerendeKnopen.PlastischeVeren = true;
  EXPECT_TRUE(NietLineairModel2D(b.m));
}

}  // namespace
}  // namespace belastingbediening_test
