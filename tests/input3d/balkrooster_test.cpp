#include "input3d/balkrooster.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/instellingen.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/reken3d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace balkrooster_test {

namespace {

using kvtest3d::VRIJ;

TEST(Balkrooster, TweeBijEenKnoopVoorKnoop) {
  kvtest3d::ModelBouwer3D b;
  Instellingen s;
  BouwBalkrooster(b.m, s, {4, 4}, {3});
  ASSERT_EQ(b.m.AantalKnopen, 6);
  ASSERT_EQ(b.m.AantalStaven, 7);
  const std::vector<std::vector<double>> xyz = {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {0, 3, 0}, {4, 3, 0}, {8, 3, 0}};
  EXPECT_EQ(b.m.KnoopCoordinaten, xyz);
  const std::vector<std::array<int, 2>> staven = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {1, 4}, {2, 5}, {3, 6}};
  EXPECT_EQ(b.m.StaafKnopen, staven);
  // Z held at every node (all on the boundary); X and Y at node 1, Y at node 3, X at node 6.
  auto opl = [](double x, double y) { return std::vector<double>{x, y, 0, VRIJ, VRIJ, VRIJ}; };
  EXPECT_EQ(b.m.Opleggingen[1], opl(0, 0));
  EXPECT_EQ(b.m.Opleggingen[2], opl(VRIJ, VRIJ));
  EXPECT_EQ(b.m.Opleggingen[3], opl(VRIJ, 0));
  EXPECT_EQ(b.m.Opleggingen[4], opl(VRIJ, VRIJ));
  EXPECT_EQ(b.m.Opleggingen[6], opl(0, VRIJ));
  EXPECT_FALSE(s.NormaleRichtingAssen[2]);
}

TEST(Balkrooster, TweeBijTweeOnderPuntLast) {
  // 2 × 2 spans of 4 m, torsion negligible, P at the middle node 5: the two beams of 8 m
  // through it each carry P/2, w₅ = (P/2)·8³/(48EI).
  const double E = 2e8, G = 8e7, A = 0.01, I = 1e-4, It = 1e-12, P = 100;
  kvtest3d::ModelBouwer3D b;
  b.m.StatischeBerekening = true;
  Instellingen s;
  BouwBalkrooster(b.m, s, {4, 4}, {4, 4});
  ASSERT_EQ(b.m.AantalKnopen, 9);
  ASSERT_EQ(b.m.AantalStaven, 12);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(b.m.Opleggingen[k][2], k == 5 ? VRIJ : 0.0) << k;
  if (b.m.StEig.SE.size() < 12u) b.m.StEig.SE.resize(12);
  for (int st = 0; st < 12; ++st) {
    b.m.StEig.SE[st].assign(14, 0.0);
    auto& se = b.m.StEig.SE[st];
    se[0] = E, se[1] = G, se[2] = A, se[3] = It, se[4] = I, se[5] = I;
  }
  b.KnoopLast(1, 5, {0, 0, -P, 0, 0, 0});
  const auto r = kvtest3d::Reken3D(b.m);
  ASSERT_TRUE(r);
  ExpectRel(r->Verplaatsing(0, 5)[2], -(P / 2) * 512 / (48 * E * I), 1e-6);
}

}  // namespace

}  // namespace balkrooster_test
