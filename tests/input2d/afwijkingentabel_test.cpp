#include "input2d/afwijkingentabel.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace afwijkingentabel_test {

namespace {

kvtest::ModelBouwer2D Drie() {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(10, 5);
  b.Knoop(20, 10);
  OpenAfwijkingenTabel(b.m);
  return b;
}

TEST(AfwijkingenTabel, GeneratorLangsEenRechteLijn) {
  auto b = Drie();
  // Equal deviations: the same everywhere.
  GenereerAfwijkingen(b.m, true, 0.005, 0, 0.005, 7);
  for (const auto& d : b.m.Imperfecties) EXPECT_EQ(d[0], 0.005);
  // In Y through (0, 0) and (0.02, 20): a node at X = 10 gets 0.01; X stays.
  GenereerAfwijkingen(b.m, false, 0.0, 0, 0.02, 20);
  EXPECT_DOUBLE_EQ(b.m.Imperfecties[1][1], 0.01);
  EXPECT_DOUBLE_EQ(b.m.Imperfecties[2][1], 0.02);
  EXPECT_EQ(b.m.Imperfecties[1][0], 0.005);
  // In X, one thousandth of the Y coordinate.
  GenereerAfwijkingen(b.m, true, 0, 0, 0.01, 10);
  EXPECT_DOUBLE_EQ(b.m.Imperfecties[2][0], 0.01);
}

TEST(AfwijkingenTabel, PlotVanEenKopie) {
  auto b = Drie();
  EXPECT_TRUE(SchrijfAfwijkingCel(b.m, 2, 2, "0,25"));
  EXPECT_FALSE(SchrijfAfwijkingCel(b.m, 2, 1, ""));
  EXPECT_EQ(AfwijkingCelTekst(b.m, 2, 2), " 0.25000");
  const Model afgeweken = AfgewekenModel(b.m);
  EXPECT_EQ(afgeweken.KnoopCoordinaten[1], (std::vector<double>{10, 5.25}));
  EXPECT_EQ(b.m.KnoopCoordinaten[1], (std::vector<double>{10, 5}));
}

}  // namespace

}  // namespace afwijkingentabel_test
