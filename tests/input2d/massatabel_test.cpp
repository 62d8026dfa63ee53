#include "input2d/massatabel.h"

#include <gtest/gtest.h>

#include "core/localizer.h"
#include "core/model.h"
#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace massatabel_test {

namespace {

constexpr int EN = 20000;

TEST(MassaTabel, EenhedenEnControle) {
  kvtest::ModelBouwer2D b;
  for (int k = 0; k < 3; ++k) b.Knoop(k, 0);
  b.m.Eenheden = {1, 2};
  EXPECT_EQ(MassaEenheid(b.m) + " " + TraagheidEenheid(b.m), "kg kg.mm2");
  b.m.Eenheden = {0, 2};
  EXPECT_EQ(MassaEenheid(b.m) + " " + TraagheidEenheid(b.m), "lb lb.ft2");
  OpenMassaTabel(b.m);
  ASSERT_EQ(b.m.KnoopMassas.size(), 4u);
  EXPECT_EQ(ControleerMassas(b.m, EN), "");
  EXPECT_FALSE(MassasAanwezig(b.m));
  // Node 2 with inertia -1 and node 3 with mass -5: node 2 is the one reported.
  EXPECT_TRUE(SchrijfMassaCel(b.m, 2, KolomTraagheid, "-1"));
  EXPECT_TRUE(SchrijfMassaCel(b.m, 3, KolomMassa, "-5"));
  EXPECT_EQ(ControleerMassas(b.m, EN), TResourceLocalizer::Tekst(EN, 1593) + "2");
  EXPECT_FALSE(SchrijfMassaCel(b.m, 1, KolomMassa, ""));
  EXPECT_FALSE(MassaCelFout(EN, 1, "kop", "").empty());
  EXPECT_FALSE(SchrijfMassaCel(b.m, 4, KolomMassa, "1"));
  KopieerMassaRij(b.m, 3, 1);
  EXPECT_EQ(b.m.KnoopMassas[0], (std::vector<double>{-5, 0}));
}

}  // namespace

}  // namespace massatabel_test
