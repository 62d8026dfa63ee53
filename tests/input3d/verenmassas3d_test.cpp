// The 3D eccentricity table without a window: its generator.

#include <gtest/gtest.h>

#include "core/localizer.h"
#include "input3d/excentriciteitentabel3d.h"
#include "support/modelbouwer3d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace verenmassas3d_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

TEST(Excentriciteitentabel3D, GeneratorZetEenComponent) {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 11; ++k) b.Knoop(k, 0, 0);
  for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 1, 1, 1, 1, 1, 1);
  b.m.Excentriciteiten[3] = {1, 2, 3, 4, 5, 6};
  int n = 0;
  EXPECT_EQ(GenereerExcentriciteiten3D(b.m, {3, 4, 7, 8, 9, 10}, 5, "0,25", 20000, n), "");
  EXPECT_EQ(n, 6);
  EXPECT_EQ(b.m.Excentriciteiten[3], (std::vector<double>{1, 2, 3, 4, 5, 0.25}));
  EXPECT_EQ(b.m.Excentriciteiten[4], std::vector<double>(6, 0.0));
  EXPECT_EQ(b.m.Excentriciteiten[9][5], 0.25);
  EXPECT_EQ(GenereerExcentriciteiten3D(b.m, {1}, 0, "  ", 20000, n), T(1153));
  EXPECT_EQ(n, 0);
  EXPECT_EQ(b.m.Excentriciteiten[0][0], 0.0);
  EXPECT_FALSE(ExcentriciteitenMetAardbeving(b.m));  // offsets, earthquake off
  b.m.Aardbeving.Ingeschakeld = true;
  EXPECT_TRUE(ExcentriciteitenMetAardbeving(b.m));
  AlleExcentriciteiten3DNul(b.m);
  EXPECT_FALSE(ExcentriciteitenMetAardbeving(b.m));
}

}  // namespace

}  // namespace verenmassas3d_test
