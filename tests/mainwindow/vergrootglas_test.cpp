// The magnifier's arithmetic: the part of the screen round the pointer that a view of W × H
// shows at 2p times, kept on the screen, and the crosshair on the pointer. Expected values
// by hand: half-widths round(W / 4p), round(H / 4p).
#include "mainwindow/vergrootglas.h"

#include <gtest/gtest.h>

namespace vergrootglas_test {
namespace {

const VergrootRechthoek kScherm{0, 0, 1366, 768};

TEST(Vergrootglas, BronRondDeMuis) {
  struct Geval {
    const char* naam;
    int x, y, W, H, p;
    VergrootRechthoek scherm, bron;
  };
  const Geval gevallen[] = {
      // p 4: 240/16 = 15 and 160/16 = 10: an eighth of the view each way.
      {"acht keer", 600, 400, 240, 160, 4, kScherm, {585, 390, 615, 410}},
      // p 1: 60 and 40: half the view, twice enlarged.
      {"twee keer", 600, 400, 240, 160, 1, kScherm, {540, 360, 660, 440}},
      // 200/16 = 12.5 rounds to the even 12; 216/16 = 13.5 to 14.
      {"half naar even omlaag", 600, 400, 200, 160, 4, kScherm, {588, 390, 612, 410}},
      {"half naar even omhoog", 600, 400, 216, 160, 4, kScherm, {586, 390, 614, 410}},
      // The top left corner: moved right by 55 and down by 37.
      {"linksboven", 5, 3, 240, 160, 1, kScherm, {0, 0, 120, 80}},
      // The bottom right corner: 1330..1390 moved left by 24, 745..785 up by 17.
      {"rechtsonder", 1360, 765, 240, 160, 2, kScherm, {1306, 728, 1366, 768}},
      // A second screen to the right of the first: its own edges count.
      {"tweede scherm", 1370, 10, 240, 160, 1, {1366, 0, 3286, 1080}, {1366, 0, 1486, 80}},
      // Positions outside the slider's range count as its nearest end.
      {"stand 0 als 1", 600, 400, 240, 160, 0, kScherm, {540, 360, 660, 440}},
      {"stand 9 als 4", 600, 400, 240, 160, 9, kScherm, {585, 390, 615, 410}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(VergrootBron(g.x, g.y, g.W, g.H, g.p, g.scherm), g.bron);
  }
}

TEST(Vergrootglas, KruisdraadVolgtDeMuisInDeHoek) {
  // In the middle of the screen the pointer lies in the middle of the view: 8 × 15 = 120 =
  // W/2, 8 × 10 = 80 = H/2; the lines reach W/4 = 60 and H/4 = 40 either side.
  const VergrootRechthoek midden = VergrootBron(600, 400, 240, 160, 4, kScherm);
  EXPECT_EQ(VergrootKruisdraad(600, 400, midden, 240, 160, 4), (Kruisdraad{120, 80, 60, 180, 40, 120}));
  // Further into the top left corner the source stands still and the crosshair moves
  // with the pointer: 2 × (5, 3) and then 2 × (2, 1).
  const VergrootRechthoek a = VergrootBron(5, 3, 240, 160, 1, kScherm);
  const VergrootRechthoek b = VergrootBron(2, 1, 240, 160, 1, kScherm);
  EXPECT_EQ(a, b);
  const Kruisdraad ka = VergrootKruisdraad(5, 3, a, 240, 160, 1);
  const Kruisdraad kb = VergrootKruisdraad(2, 1, b, 240, 160, 1);
  EXPECT_EQ(ka.g, 10);
  EXPECT_EQ(ka.e, 6);
  EXPECT_EQ(kb.g, 4);
  EXPECT_EQ(kb.e, 2);
  EXPECT_EQ(kb.x1, 4 - 60);
  EXPECT_EQ(kb.y2, 2 + 40);
}

}  // namespace
}  // namespace vergrootglas_test
