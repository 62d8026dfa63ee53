// The zoom steps shared by the 2D plot windows.
#include "plot2d/zoomstand.h"

#include <gtest/gtest.h>

#include <cmath>

#include "texts/localizer.h"

namespace zoomstand_test {
namespace {

TEST(ZoomStand2D, InzoomenWeigertPasNaDertienStappen) {
  ZoomStand z;
  int stappen = 0;
  while (ZoomIn(z)) ++stappen;
  EXPECT_EQ(stappen, 13);
  EXPECT_NEAR(z.ZoomFactor, std::pow(1.25, 13), 1e-9);  // 18.19: the test comes before the step
  EXPECT_EQ(ZoomTekst(z.ZoomFactor, 20000), TResourceLocalizer::Tekst(20000, 2151) + "18.190");
  ZoomStand w{1, 1.05};
  ASSERT_TRUE(ZoomIn(w));
  EXPECT_DOUBLE_EQ(w.ZoomFactor, 1.05);
}

TEST(ZoomStand2D, UitzoomenNooitOnderEen) {
  ZoomStand z{1.1, 1.25};
  ZoomUit(z);
  EXPECT_DOUBLE_EQ(z.ZoomFactor, 1);
  EXPECT_EQ(ZoomTekst(z.ZoomFactor, 20000), "");
  ZoomStand y{2.5, 1.25};
  ZoomUit(y);
  EXPECT_DOUBLE_EQ(y.ZoomFactor, 2);
}

// The loads and results window names its factor with text 1957 after a step in, 1958
// after a step out.
TEST(ZoomStand2D, TekstVanHetBelastingVenster) {
  ZoomStand z;
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(ZoomIn(z));
  EXPECT_EQ(ZoomTekst(z.ZoomFactor, 20000, 1957), "Zoom fact.: 14.552");
  ASSERT_TRUE(ZoomIn(z));
  EXPECT_EQ(ZoomTekst(z.ZoomFactor, 20000, 1958), "Zoom factor: 18.190");
  EXPECT_FALSE(ZoomIn(z));
}

}  // namespace
}  // namespace zoomstand_test
