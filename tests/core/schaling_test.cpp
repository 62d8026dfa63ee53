/*
 * Checks the arithmetic that scales and places windows, and the two ways input errors are
 * reported: as a numbered list and through the shell. The sizing cases fix the rounding of exact
 * halves to the even number and the fallbacks for zero or absurd heights.
 */
#include "core/schaling.h"

#include <gtest/gtest.h>

#include "checks/invoerfouten.h"
#include "core/opnameshell.h"

namespace {

TEST(VensterSchaal, AutomatischOfGekozenHoogte) {
  // Automatic: the design height is the screen height, so windows keep their size.
  EXPECT_EQ(VensterSchaalFactor(true, 1080, 0, 1080), 1.0);
  // 125 % of a 1080 pixel screen: 1350 / 1080.
  EXPECT_EQ(SchermHoogteVoorPercentage(1080, 125), 1350);
  EXPECT_DOUBLE_EQ(VensterSchaalFactor(false, 1080, 1350, 1080), 1.25);
  // A damaged setting never makes a window vanish.
  EXPECT_EQ(VensterSchaalFactor(false, 1080, 0, 1080), 1.0);
  // The bare ratio 1 / 1080 is about 0.0009; the factor is held at a lower bound of 0.25.
  EXPECT_EQ(VensterSchaalFactor(false, 1080, 1, 1080), 0.25);
  EXPECT_EQ(VensterSchaalFactor(true, 1080, 0, 0), 1.0);
}

TEST(VensterSchaal, KolomBreedteHalvenNaarEven) {
  EXPECT_EQ(NieuweKolomBreedte(64, 500, 400), 80);
  EXPECT_EQ(NieuweKolomBreedte(65, 500, 400), 81);  // 81.25
  EXPECT_EQ(NieuweKolomBreedte(62, 500, 400), 78);  // 77.5 -> 78
  EXPECT_EQ(NieuweKolomBreedte(66, 500, 400), 82);  // 82.5 -> 82
  EXPECT_EQ(NieuweKolomBreedte(65, 400, 400), 65);
  // A zero old size leaves the width as it is, since no ratio can be formed.
  EXPECT_EQ(NieuweKolomBreedte(65, 400, 0), 65);
}

TEST(VensterSchaal, PositieTerugOpHetScherm) {
  int x = 5000, y = 3000;
  // A position off the screen moves to half the screen size, not to the nearest edge.
  CorrigeerVensterPositie(x, y, 1921, 1081);
  EXPECT_EQ(x, 960);  // 960.5 -> 960
  EXPECT_EQ(y, 540);  // 540.5 -> 540
  int a = 100, b = 200;
  CorrigeerVensterPositie(a, b, 1920, 1080);
  EXPECT_EQ(a, 100);
  EXPECT_EQ(b, 200);
}

TEST(InvoerMeldingen, GenummerdeRegels) {
  InvoerMeldingen m;
  EXPECT_EQ(m.Voeg("eerste"), "1: eerste");
  // An empty text still takes a number.
  EXPECT_EQ(m.Voeg(""), "2: ");
  EXPECT_EQ(m.AantalInvoerMeldingen(), 2);
  OpnameShell shell;
  MeldingInvoerFout(shell, "Node 4 has no support");
  EXPECT_EQ(shell.InvoerFouten(), std::vector<std::string>{"Node 4 has no support"});
}

}  // namespace
