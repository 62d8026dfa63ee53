// The option windows' rules: the percentage of the window scaling with its limits and
// warnings, and the workplace picture at start-up (the stored choice, the picture of the
// hour).
#include "mainwindow/optiekeuzes.h"

#include <gtest/gtest.h>

#include "core/schaling.h"
#include "texts/localizer.h"

namespace optiekeuzes_test {
namespace {

TEST(SchaalPercentage, GrenzenEnWaarschuwingen) {
  struct Geval {
    int ingevoerd, percentage, waarschuwing;
  };
  // A value outside the limits is replaced by the nearest limit and reported with a text number; 0
  // means accepted as entered. The limits themselves pass: 80 stays 80 without a warning, while 79
  // becomes 80 with 4920.
  const Geval gevallen[] = {
      {79, 80, 4920}, {80, 80, 0}, {100, 100, 0}, {150, 150, 0}, {151, 150, 4929}, {-5, 80, 4920}, {1000, 150, 4929},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.ingevoerd);
    const SchaalPercentageKeuze k = ControleerSchaalPercentage(g.ingevoerd);
    EXPECT_EQ(k.Percentage, g.percentage);
    EXPECT_EQ(k.Waarschuwing, g.waarschuwing);
  }
}

TEST(SchaalPercentage, WaarschuwingNoemtDeGrensEnInHetNederlandsZijn) {
  EXPECT_EQ(SchaalPercentageWaarschuwing(20000, 4920), "The percentage has to be larger or equal to 80 % ");
  EXPECT_EQ(SchaalPercentageWaarschuwing(20000, 4929), "The percentage has to be smaller or equal to 150 % ");
  // The Dutch sentence goes on after the number, so only its end is compared. The expected tail is
  // ten characters long, hence size() - 10; a text shorter than that would make substr throw.
  const std::string nl = SchaalPercentageWaarschuwing(10000, 4920);
  EXPECT_EQ(nl.substr(nl.size() - 10), " 80 % zijn");
}

TEST(SchaalPercentage, HoogteEnPercentageHeenEnTerug) {
  // 125 % of a 1080-pixel design height is 1350 pixels; and back.
  EXPECT_EQ(SchermHoogteVoorPercentage(1080, 125), 1350);
  EXPECT_EQ(SchaalPercentageVanHoogte(1350, 1080), 125);
  EXPECT_EQ(SchaalPercentageVanHoogte(1080, 1080), 100);
  // 768 × 0.85 = 652.8 → 653; 653 / 768 = 85.03 % → 85.
  EXPECT_EQ(SchermHoogteVoorPercentage(768, 85), 653);
  EXPECT_EQ(SchaalPercentageVanHoogte(653, 768), 85);
  // A design height of 0 cannot serve as divisor; the answer is then 100, no scaling.
  EXPECT_EQ(SchaalPercentageVanHoogte(1350, 0), 100);
}

TEST(WerkbladPlaatje, KeuzeBijStart) {
  struct Geval {
    const char* naam;
    int type;
    const char* bestand;
    int uur;
    std::string pad;
    int keuze;
  };
  // The stored type decides first. Type 3 picks by the parity of the hour: 13 gives werkbladuur1,
  // 14 gives werkbladuur2, and hour 0 counts as even. With type -1 the file name decides: an empty
  // name or "DefaultAchtergrond" leads to the picture of the hour, another name is used as the
  // user's own picture.
  const Geval gevallen[] = {
      {"schoon werkblad", 0, "/foto/brug.png", 13, "", 3},
      {"ingebouwd kaderplaatje", 1, "/foto/brug.png", 13, "/prog/werkbladkader.svg", 3},
      {"eigen plaatje", 2, "/foto/brug.png", 13, "/foto/brug.png", 3},
      {"plaatje van het uur, oneven", 3, "DefaultAchtergrond", 13, "/prog/werkbladuur1.svg", 1},
      {"plaatje van het uur, even", 3, "DefaultAchtergrond", 14, "/prog/werkbladuur2.svg", 2},
      {"niets bewaard", -1, "DefaultAchtergrond", 9, "/prog/werkbladuur1.svg", 1},
      {"lege naam", -1, "", 0, "/prog/werkbladuur2.svg", 2},
      {"oude instelling zonder keuze", -1, "/foto/brug.png", 9, "/foto/brug.png", 3},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const WerkbladPlaatje p = WerkbladPlaatjeBijStart(g.type, g.bestand, "/prog", g.uur);
    EXPECT_EQ(p.Pad, g.pad);
    // 1 or 2 tells which picture of the hour was taken; 3 stands for the cases where the hour
    // played no part, the one without a picture included.
    EXPECT_EQ(p.KeuzePlaatjeAchtergrond, g.keuze);
  }
}

}  // namespace
}  // namespace optiekeuzes_test
