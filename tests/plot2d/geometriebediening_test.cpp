// The arithmetic of the 2D geometry window's controls.
#include "plot2d/geometriebediening.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

namespace {

TEST(GeometrieBediening, RasterUitDeKnopen) {
  kvtest::ModelBouwer2D b;
  EXPECT_FALSE(RasterUitKnopen(b.m));  // fewer than two nodes
  b.Knoop(2, 0);
  b.Knoop(10, -4);
  const auto r = RasterUitKnopen(b.m);
  ASSERT_TRUE(r);
  // X: 2 × 1.15 = 2.3 and 10 × 1.15 = 11.5; Y: −4 × 1.15 = −4.6 and, the maximum being 0,
  // 0.1 × |−4.6| = 0.46.
  EXPECT_DOUBLE_EQ(r->first.MinX, 2.3);
  EXPECT_DOUBLE_EQ(r->first.MaxX, 11.5);
  EXPECT_DOUBLE_EQ(r->first.MinY, -4.6);
  EXPECT_NEAR(r->first.MaxY, 0.46, 1e-15);
  // Each step is a twentieth of its range: 9.2 / 20 = 0.46 and 5.06 / 20 = 0.253. The snap size is
  // the sum of both steps over 15, about 0.0475.
  EXPECT_NEAR(r->first.StapX, 9.2 / 20, 1e-15);
  EXPECT_NEAR(r->first.StapY, 5.06 / 20, 1e-15);
  EXPECT_NEAR(r->second, (9.2 / 20 + 5.06 / 20) / 15, 1e-15);
}

TEST(GeometrieBediening, RasterMetNegatieveStapOfSnapNulGeweigerd) {
  // The labels follow the order of the six grid values, with the snap size last; a refusal starts
  // with the label of the value at fault, and an empty string means accepted.
  const std::array<std::string, 7> l{"MinX", "MaxX", "MinY", "MaxY", "StapX", "StapY", "Snap"};
  const std::string groter = TResourceLocalizer::Tekst(20000, 656);
  EXPECT_EQ(ControleerRaster({0, 10, 0, 10, 1, 1}, 0.1, l, 20000), "");
  EXPECT_EQ(ControleerRaster({0, 10, 0, 10, -1, 1}, 0.1, l, 20000), "StapX" + groter);
  EXPECT_EQ(ControleerRaster({0, 10, 0, 10, 1, 0}, 0.1, l, 20000), "StapY" + groter);
  EXPECT_EQ(ControleerRaster({0, 10, 0, 10, 1, 1}, 0, l, 20000), "Snap" + groter);
  // NaN compares false with everything, so a range comparison alone need not catch it; it has its
  // own message.
  EXPECT_EQ(ControleerRaster({0, NAN, 0, 10, 1, 1}, 0.1, l, 20000), "MaxX is not a number.");
}

TEST(GeometrieBediening, KnoopOnderDeAanwijzer) {
  // The index is the node number: element 0 only fills the place, which leaves 0 free to mean no
  // node.
  const std::vector<Punt> pos{{0, 0}, {100, 100}, {102, 101}, {-20, 50}};
  // Node 2 is nearer here (1 px), yet node 1 wins.
  EXPECT_EQ(KnoopOnderAanwijzer(pos, 101, 101, 800, 600), 1);  // the lowest-numbered within 4 px
  EXPECT_EQ(KnoopOnderAanwijzer(pos, 105, 102, 800, 600), 2);
  EXPECT_EQ(KnoopOnderAanwijzer(pos, 110, 100, 800, 600), 0);
  // Node 3 at x = −20 is taken at x = 0, 2 px from the pointer.
  EXPECT_EQ(KnoopOnderAanwijzer(pos, 2, 50, 800, 600), 3);    // a node left of the image counts at its edge
  EXPECT_EQ(KnoopOnderAanwijzer(pos, -1, 50, 800, 600), 0);   // the pointer outside the image
}

TEST(GeometrieBediening, Uitleesteksten) {
  // Each coordinate is padded to eight characters with three decimals.
  EXPECT_EQ(CoordinaatPaar(1.5, -2, false), "(   1.500,  -2.000)");
  EXPECT_EQ(LengteEenheid({1, 1}), " [m]");
  EXPECT_EQ(LengteEenheid({1, 4}), " [mm]");
  EXPECT_EQ(LengteEenheid({0, 2}), " [ft]");
  EXPECT_EQ(LengteEenheid({1, 7}), "");
}

}  // namespace
