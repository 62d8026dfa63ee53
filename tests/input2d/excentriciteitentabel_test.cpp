#include "input2d/excentriciteitentabel.h"

#include <gtest/gtest.h>

#include "core/localizer.h"
#include "core/model.h"
#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace excentriciteitentabel_test {

namespace {

constexpr int EN = 20000;

kvtest::ModelBouwer2D Twee() {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Knoop(8, 0);
  b.Staaf(1, 2, 1, 1, 1);
  b.Staaf(2, 3, 1, 1, 1);
  return b;
}

TEST(ExcentriciteitenTabel, LezenEnTonen) {
  auto b = Twee();
  OpenExcentriciteitenTabel(b.m);
  ASSERT_EQ(b.m.Excentriciteiten.size(), 3u);
  EXPECT_FALSE(Excentriciteiten2DAanwezig(b.m));
  // Full precision is stored; the cell shows four digits.
  EXPECT_TRUE(SchrijfExcentriciteitCel(b.m, 1, KolomExcYJ, "0,123456"));
  EXPECT_EQ(b.m.Excentriciteiten[0][3], 0.123456);
  EXPECT_EQ(ExcentriciteitCelTekst(b.m, 1, KolomExcYJ), " 1.235E-01");
  EXPECT_TRUE(Excentriciteiten2DAanwezig(b.m));
  // An empty cell is no offset; a text that is no number is refused and stores nothing.
  EXPECT_FALSE(SchrijfExcentriciteitCel(b.m, 1, KolomExcYJ, "0.1x"));
  EXPECT_FALSE(ExcentriciteitCelFout(EN, 1, "kop", "0.1x").empty());
  EXPECT_EQ(b.m.Excentriciteiten[0][3], 0.123456);
  EXPECT_TRUE(SchrijfExcentriciteitCel(b.m, 1, KolomExcYJ, " "));
  EXPECT_EQ(b.m.Excentriciteiten[0][3], 0.0);
  EXPECT_FALSE(Excentriciteiten2DAanwezig(b.m));
  EXPECT_FALSE(SchrijfExcentriciteitCel(b.m, 3, KolomExcXI, "1"));  // no bar 3
  EXPECT_FALSE(SchrijfExcentriciteitCel(b.m, 1, KolomExcKnoopJ, "1"));
}

TEST(ExcentriciteitenTabel, RijKopieNulEnGenerator) {
  auto b = Twee();
  OpenExcentriciteitenTabel(b.m);
  b.m.Excentriciteiten[0] = {0.1, 0.2, 0.3, 0.4};
  KopieerExcentriciteitRij(b.m, 1, 2);
  EXPECT_EQ(b.m.Excentriciteiten[1], (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
  AlleExcentriciteitenNul(b.m);
  EXPECT_FALSE(Excentriciteiten2DAanwezig(b.m));
  EXPECT_EQ(GenereerExcentriciteiten(b.m, {1, 2}, 2, " ", EN), TResourceLocalizer::Tekst(EN, 1153));
  EXPECT_NE(GenereerExcentriciteiten(b.m, {1, 2}, 2, "1e", EN), "");
  EXPECT_FALSE(Excentriciteiten2DAanwezig(b.m));
  EXPECT_EQ(GenereerExcentriciteiten(b.m, {2}, 2, "-0,25", EN), "");
  EXPECT_EQ(b.m.Excentriciteiten[1], (std::vector<double>{0, 0, -0.25, 0}));
  EXPECT_EQ(b.m.Excentriciteiten[0], (std::vector<double>{0, 0, 0, 0}));
}

}  // namespace

}  // namespace excentriciteitentabel_test
