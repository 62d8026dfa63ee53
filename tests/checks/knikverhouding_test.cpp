// The buckling length ratios the checks use, and which of them were taken by default.

#include "checks/knikverhouding.h"

#include <gtest/gtest.h>

#include "model/model.h"

// A namespace of its own: the test program compiles several test files as one.
namespace knikverhouding_test {

namespace {

TEST(KnikVerhouding, GebruiktEnStandaard) {
  struct Geval {
    const char* naam;
    const char* modus;
    double ingevoerd;
    bool gemerkt;
    double gebruikt;
    bool standaard;
  };
  const Geval gevallen[] = {
      {"ingevoerd", "Kalvo2D", 0.7, false, 0.7, false},
      {"ingevuld_door_het_venster", "Kalvo2D", 1.0, true, 1.0, true},
      // An earlier version filled in 0.5 (the model readers make it 1.0): still a default.
      {"ingevuld_door_een_eerdere_versie", "Kalvo3D", 0.5, true, 0.5, true},
      {"ingevuld_en_daarna_gewijzigd", "Kalvo3D", 0.85, true, 0.85, false},
      {"ingevoerd_als_0.5", "Kalvo3D", 0.5, false, 0.5, false},
      // The plane-frame checks take 0 as 1 (pinned ends).
      {"nul_in_2D", "Kalvo2D", 0.0, false, 1.0, true},
      // In 3D a ratio of 0 is refused by the input check; it is no default.
      {"nul_in_3D", "Kalvo3D", 0.0, false, 0.0, false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    for (bool uit : {false, true}) {
      Model m;
      m.ProgrammaModus = g.modus;
      m.AantalStaven = 2;
      auto& k = m.KnikEnKip2D;
      (uit ? k.KnikUitVlakVerhouding : k.KnikInVlakVerhouding) = {1.0, g.ingevoerd};
      (uit ? k.KnikUitVlakStandaard : k.KnikInVlakStandaard) = {false, g.gemerkt};
      const GebruikteKnikVerhouding v = KnikVerhoudingGebruikt(m, 2, uit);
      EXPECT_EQ(v.waarde, g.gebruikt);
      EXPECT_EQ(v.standaard, g.standaard);
      // The other direction of the bar is untouched: none entered (0).
      EXPECT_EQ(KnikVerhoudingGebruikt(m, 2, !uit).standaard, m.ProgrammaModus == "Kalvo2D");
    }
  }
}

TEST(KnikVerhouding, InvullenMerktAlleenWatHetInvult) {
  std::vector<double> v = {0.0, -0.3, 0.7};
  std::vector<bool> s;
  for (std::size_t i = 0; i < 3; ++i) VulStandaardKnikVerhouding(v, s, i, false);
  EXPECT_EQ(v, (std::vector<double>{1.0, -0.3, 0.7}));  // a negative ratio stays, for OK to name
  EXPECT_EQ(s, (std::vector<bool>{true, false, false}));
  VulStandaardKnikVerhouding(v, s, 1, true);
  VulStandaardKnikVerhouding(v, s, 4, true);  // past the end: sized
  EXPECT_EQ(v, (std::vector<double>{1.0, 1.0, 0.7, 0.0, 1.0}));
  EXPECT_EQ(s, (std::vector<bool>{true, true, false, false, true}));
}

TEST(KnikVerhouding, MeldingNoemtDeStavenMetEenStandaard) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.AantalStaven = 5;
  auto& k = m.KnikEnKip2D;
  k.KnikInVlakVerhouding = {1.0, 1.0, 0.7, 0.5, 2.0};
  k.KnikInVlakStandaard = {true, true, false, true, false};
  k.KnikUitVlakVerhouding = {0.7, 0.7, 0.7, 0.7, 1.0};
  k.KnikUitVlakStandaard = {false, false, false, false, true};
  // No buckling check: nothing is taken, nothing is said.
  EXPECT_TRUE(StavenMetStandaardKnikVerhouding(m).empty());
  EXPECT_EQ(StandaardKnikVerhoudingMelding(m, 20000), "");
  m.KnikControleEC3 = true;
  EXPECT_EQ(StavenMetStandaardKnikVerhouding(m), (std::vector<int>{1, 2, 4, 5}));
  EXPECT_EQ(StandaardKnikVerhoudingMelding(m, 20000),
            "Buckling length ratios that were not entered are taken as 1.0 by default (marked *) in the report); "
            "check them for the bars: 1-2,4-5");
}

TEST(KnikVerhouding, MeldingNoemtAlleenDeVerhoudingenDieDeControlesNemen) {
  // A ratio the program computes, or one that no check of the run takes, is no default
  // taken: the notice names only bars whose report carries a mark.
  struct Geval {
    const char* naam;
    const char* modus;
    bool elastisch, uitVlak, eigenwaarden;
    std::vector<int> staven;
  };
  const Geval gevallen[] = {
      // Bar 1 default in the plane, bar 2 computed with its defaults, bar 3 default out of the plane.
      {"3D: a computed bar takes neither ratio", "Kalvo3D", false, false, false, {1, 3}},
      {"3D: buckling from the eigenvalues takes no ratio", "Kalvo3D", false, false, true, {}},
      {"2D elastic, in the plane only", "Kalvo2D", true, false, false, {1}},
      {"2D elastic, out of the plane too", "Kalvo2D", true, true, false, {1, 2, 3}},
      {"2D Eurocode 3 takes the ratio out of the plane always", "Kalvo2D", false, false, false, {1, 2, 3}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m;
    m.ProgrammaModus = g.modus;
    m.AantalStaven = 3;
    m.KnikControleEC3 = true;
    m.SpanningsControleElastisch = g.elastisch;
    m.KnikEigenwaardenBerekenen = g.eigenwaarden;
    auto& k = m.KnikEnKip2D;
    k.OokUitHetVlakBerekenen = g.uitVlak;
    k.KnikVerhoudingInHetVlakBerekend = {false, true, false};
    k.KnikInVlakVerhouding = {1.0, 1.0, 0.7};
    k.KnikInVlakStandaard = {true, true, false};
    k.KnikUitVlakVerhouding = {0.8, 1.0, 1.0};
    k.KnikUitVlakStandaard = {false, true, true};
    EXPECT_EQ(StavenMetStandaardKnikVerhouding(m), g.staven);
  }
}

}  // namespace

}  // namespace knikverhouding_test
