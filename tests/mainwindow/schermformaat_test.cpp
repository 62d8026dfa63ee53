// The screen size of the previous start: stored at the first start, and a change of size
// removes the stored window placements once.
#include "mainwindow/schermformaat.h"

#include <gtest/gtest.h>

#include "files/settingsstore.h"
#include "support/testhulp.h"

namespace schermformaat_test {
namespace {

class Schermformaat : public testing::Test {
 protected:
  void SetUp() override { SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini")); }
  void TearDown() override { SetSettingsFile({}); }
  bool HeeftPlaats(const char* sectie) {
    int x, y, w, h;
    return LeesVensterPositie(sectie, x, y, w, h);
  }
  kvtest::TijdelijkeMap map;
};

TEST_F(Schermformaat, EersteStartBewaartDeMaatEnWistNiets) {
  SchrijfVensterPositie("KnopenVenster2D", 10, 20, 300, 200);
  EXPECT_FALSE(ControleerSchermformaat(1920, 1080));
  EXPECT_EQ(LeesWaarde("Schermformaat", "Schermformaat", ""), "(1920*1080)");
  EXPECT_TRUE(HeeftPlaats("KnopenVenster2D"));
}

TEST_F(Schermformaat, ZelfdeMaatWistNietsAndereMaatDeOudePlaatsenEenmaal) {
  ASSERT_FALSE(ControleerSchermformaat(1920, 1080));
  SchrijfVensterPositie("KnopenVenster2D", 10, 20, 300, 200);
  SchrijfVensterPositie("Form68", 1500, 900, 600, 400);
  SchrijfWaarde("TipsOfTheDay", "TipsOfTheDay", false);
  EXPECT_FALSE(ControleerSchermformaat(1920, 1080));
  EXPECT_TRUE(HeeftPlaats("KnopenVenster2D"));

  EXPECT_TRUE(ControleerSchermformaat(1366, 768));
  EXPECT_FALSE(HeeftPlaats("KnopenVenster2D"));
  EXPECT_FALSE(HeeftPlaats("Form68"));
  EXPECT_EQ(LeesWaarde("Schermformaat", "Schermformaat", ""), "(1366*768)");
  // Other settings stay.
  EXPECT_FALSE(LeesWaarde("TipsOfTheDay", "TipsOfTheDay", true));
  // Placed again on the new screen: the next start keeps them.
  SchrijfVensterPositie("KnopenVenster2D", 5, 5, 300, 200);
  EXPECT_FALSE(ControleerSchermformaat(1366, 768));
  EXPECT_TRUE(HeeftPlaats("KnopenVenster2D"));
}

TEST(SchermformaatTekst, VGAGrens) {
  EXPECT_EQ(SchermformaatTekst(1920, 1080), "(1920*1080)");
  EXPECT_TRUE(IsVGAScherm(640));
  EXPECT_FALSE(IsVGAScherm(641));
}

}  // namespace
}  // namespace schermformaat_test
