// The on-screen keyboard's size: base 550 × 180 times the factor, steps of 0.1, the grow
// step that keeps the factor when the keyboard no longer fits, the shrink step that snaps
// back to the base, and the stored settings.
#include "mainwindow/toetsenbordmaat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "files/settingsstore.h"
#include "support/testhulp.h"

namespace toetsenbordmaat_test {
namespace {

TEST(ToetsenbordMaat, BasisMaalFactorAfgerond) {
  struct Geval { double factor; ToetsenbordMaat maat; };
  const Geval gevallen[] = {
      {1.0, {550, 180}},
      {1.5, {825, 270}},
      {1.25, {688, 225}},  // 687.5 rounds to the even 688
      {1.3, {715, 234}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.factor);
    EXPECT_EQ(ToetsenbordAfmeting(g.factor), g.maat);
  }
}

TEST(ToetsenbordMaat, GroeienBinnenEnBuitenHetWerkblad) {
  // Room enough: 1.1 gives 605 × 198.
  double f = 1.0;
  ToetsenbordMaat m{550, 180};
  EXPECT_TRUE(ToetsenbordGroter(f, 1000, 700, m));
  EXPECT_DOUBLE_EQ(f, 1.1);
  EXPECT_EQ(m, (ToetsenbordMaat{605, 198}));
  // A workspace 605 wide is no room for 605 (strictly smaller): the size stays, the
  // factor rises all the same.
  f = 1.0;
  m = {550, 180};
  EXPECT_FALSE(ToetsenbordGroter(f, 605, 700, m));
  EXPECT_DOUBLE_EQ(f, 1.1);
  EXPECT_EQ(m, (ToetsenbordMaat{550, 180}));
  EXPECT_FALSE(ToetsenbordGroter(f, 605, 700, m));
  EXPECT_DOUBLE_EQ(f, 1.2);
  // The next shrink (1.1, 605 wide) still does not fit: nothing changes on screen.
  EXPECT_FALSE(ToetsenbordKleiner(f, 605, 700, m));
  EXPECT_NEAR(f, 1.1, 1e-12);
  EXPECT_EQ(m, (ToetsenbordMaat{550, 180}));
  // Too low a workspace refuses just as a too narrow one.
  f = 1.0;
  EXPECT_FALSE(ToetsenbordGroter(f, 1000, 198, m));
}

TEST(ToetsenbordMaat, KrimpenOnderEenSpringtTerug) {
  double f = 1.0;
  ToetsenbordMaat m{605, 198};
  EXPECT_TRUE(ToetsenbordKleiner(f, 100, 100, m));  // also where even the base does not fit
  EXPECT_DOUBLE_EQ(f, 1.0);
  EXPECT_EQ(m, (ToetsenbordMaat{550, 180}));
  // Ten steps up and ten down come back to the base exactly, never to a factor just
  // under 1 that would be taken for "below 1.0" one step early.
  f = 1.0;
  for (int i = 0; i < 10; ++i) ToetsenbordGroter(f, 5000, 5000, m);
  EXPECT_EQ(m, (ToetsenbordMaat{1100, 360}));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(ToetsenbordKleiner(f, 5000, 5000, m));
  EXPECT_EQ(m, (ToetsenbordMaat{550, 180}));
  EXPECT_NEAR(f, 1.0, 1e-9);
}

TEST(ToetsenbordMaat, InstellingenBewaardEnBeschadigdeFactor) {
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("KALVO2.Instel.ini"));
  // Nothing stored: factor 1, hidden.
  ToetsenbordInstellingen t = LeesKeyboardInstellingen();
  EXPECT_EQ(t.ZoomFactorKeyBoard, 1.0);
  EXPECT_FALSE(t.TouchKeyBoardVisible);
  SchrijfKeyboardInstellingen({1.3, true});
  t = LeesKeyboardInstellingen();
  EXPECT_EQ(t.ZoomFactorKeyBoard, 1.3);
  EXPECT_TRUE(t.TouchKeyBoardVisible);
  EXPECT_EQ(LeesWaarde("KeyboardAfmetingen", "ZoomFactorKeyBoard", 0.0), 1.3);
  // A damaged factor gives the base size, never a vanished or a giant keyboard.
  for (double kapot : {0.5, -2.0, 50.0, std::nan("")}) {
    SCOPED_TRACE(kapot);
    SchrijfWaarde("KeyboardAfmetingen", "ZoomFactorKeyBoard", kapot);
    EXPECT_EQ(LeesKeyboardInstellingen().ZoomFactorKeyBoard, 1.0);
  }
  SetSettingsFile("");
}

}  // namespace
}  // namespace toetsenbordmaat_test
