/*
 * Checks the steps of a snow load calculation apart from each other: shape factors from the roof
 * slope, line loads from those factors, the ground load sk, and the reading of zone and altitude.
 * The line load test takes μ and sk as plain numbers, so an error in another step cannot make it
 * fail. The flags in SneeuwBijlagen select the national rules for ground load, zone and altitude
 * alike. For μ2 and sk, input outside the rules must give an empty optional, not a zero that could
 * pass for a real load. The tests loop over tables of cases, and SCOPED_TRACE identifies the
 * failing row.
 */
#include "design/sneeuwbelasting.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/testhulp.h"

namespace sneeuwbelasting_test {
namespace {

TEST(SneeuwVormFactoren, NaarTabel5_2) {
  struct Geval { double alfa, mu1, mu2; };  // μ2 −1: no value
  // The rows sit on and between the kinks of both lines. μ1 falls from 30° to 60°: at 45° it is
  // 0.8·(60 − 45)/30 = 0.4. μ2 rises to 1.6 at 30° and still holds at 60° itself, but is absent at
  // 75°. A negative slope gives μ1 = 0 and no μ2.
  const Geval gevallen[] = {{0, 0.8, 0.8},      {20, 0.8, 0.8 + 0.8 * 20 / 30}, {30, 0.8, 1.6},
                            {45, 0.4, 1.6},     {60, 0.0, 1.6},                 {75, 0.0, -1},
                            {-5, 0.0, -1},      {40, 0.8 * 20 / 30, 1.6}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.alfa);
    EXPECT_NEAR(SneeuwVormFactor1(g.alfa), g.mu1, 1e-12);
    const auto mu2 = SneeuwVormFactor2(g.alfa);
    if (g.mu2 < 0)
      EXPECT_FALSE(mu2);
    else
      EXPECT_NEAR(*mu2, g.mu2, 1e-12);
  }
}

TEST(SneeuwLijnlasten, ZadeldakGevallenEnSheddak) {
  // α1 20°, α2 40°: μ1 0.8 and 0.533; k = W Ce Ct sk = 1.
  struct Geval { DakVorm vorm; int geval; double S1, S2, S3; };
  // For the gable roof, case 0 keeps both loads, case 1 halves S1 (0.8 to 0.4) and case 2 halves
  // S2 (0.533 to 0.2665). Only the Sheddak row uses μ2, as S3; Lessenaar must leave S2 and S3 at 0
  // although factors for them are passed in.
  const Geval gevallen[] = {{DakVorm::Zadel, 0, 0.8, 0.533, 0}, {DakVorm::Zadel, 1, 0.4, 0.533, 0},
                            {DakVorm::Zadel, 2, 0.8, 0.2665, 0}, {DakVorm::Sheddak, 0, 0.8, 0.533, 1.6},
                            {DakVorm::Lessenaar, 0, 0.8, 0, 0}};
  for (const Geval& g : gevallen) {
    // Joins shape and case into one number, with the case as its last digit.
    SCOPED_TRACE(static_cast<int>(g.vorm) * 10 + g.geval);
    const SneeuwLijnlasten s = BerekenSneeuwLijnlasten(g.vorm, g.geval, 0.8, 0.533, 1.6, 1, 1, 1, 1);
    EXPECT_NEAR(s.S1, g.S1, 1e-12);
    EXPECT_NEAR(s.S2, g.S2, 1e-12);
    EXPECT_NEAR(s.S3, g.S3, 1e-12);
  }
  // s = μ Ce Ct sk W: sheltered (Ce 1.2), W 2.5, sk 0.651.
  EXPECT_NEAR(BerekenSneeuwLijnlasten(DakVorm::Lessenaar, 0, 0.8, 0, 0, 2.5, 1.2, 1, 0.651).S1, 0.8 * 2.5 * 1.2 * 0.651, 1e-12);
}

// sk recomputed by hand from EN 1991-1-3 Table C.1 and the national annexes.
TEST(GrondSneeuwBelasting, PerRegioEnBijlage) {
  using R = SneeuwRegio;
  SneeuwBijlagen geen, be, nl, de, deA, fr, it, cz, dk;
  // deA needs both flags: the a-zone adds its factor 1.25 on top of the German rule.
  be.Belgisch = nl.Nederlands = de.Duits = deA.Duits = deA.DuitseAZone = fr.Frans = it.Italiaans = cz.Tsjechisch =
      dk.Deens = true;
  struct Geval { const char* naam; R regio; double Z; const char* zone; double A; SneeuwBijlagen b; double sk; };
  // Some rows hold a limit rather than the plain formula. Belgium at 800 m gives 0.5 + 0.007·600/6
  // = 1.2, the value at 700 m. The VK row at 50 m drops the altitude term, which would otherwise
  // lower 0.5 to 0.405. Poland zone 5 is raised from 1.39 to 2.0. " d " and "iv" check that spaces
  // and letter case in the zone text do not matter.
  const Geval gevallen[] = {
      {"alpen", R::Alpen, 1, "", 0, geen, 0.651},                                  // 0.642 + 0.009
      {"alpen_A728", R::Alpen, 2, "", 728, geen, 2 * 1.293},                       // (1.284 + 0.009)·2
      {"centraal_west", R::CentraalWest, 2, "", 100, geen, 0.328 - 0.082 + 100.0 / 966},  // 0.3495
      {"belgie_A400", R::CentraalWest, 2, "", 400, be, 0.5 + 0.007 * 300 / 6},     // 0.850
      {"belgie_A800", R::CentraalWest, 2, "", 800, be, 1.2},
      {"nederland", R::CentraalWest, 3, "", 250, nl, 0.7},
      {"denemarken", R::CentraalOost, 3, "", 250, dk, 0.9},
      {"centraal_oost", R::CentraalOost, 2, "", 128, geen, 0.526 * 1.25},
      {"griekenland", R::Griekenland, 2, "", 0, geen, 0.81},
      {"iberie", R::Iberie, 3, "", 524, geen, 0.475 * 2},
      {"middellandse", R::Middellandse, 1, "", 0, geen, 0.289},
      {"zweden_finland", R::ZwedenFinland, 2, "", 336, geen, 1.58 + 0.375 + 1},
      {"noorwegen_z3", R::Noorwegen, 3, "", 0, geen, 4.75},
      {"ijsland_z4", R::IJsland, 4, "", 0, geen, 6.5},
      {"duitsland_2a_A500", R::Duitsland, 2, "", 500, deA, 1.25 * (0.25 + 1.91 * std::pow(640.0 / 760, 2))},  // 2.006
      {"duitsland_1_A300", R::Duitsland, 1, "", 300, de, 0.65},
      {"duitsland_3_A500", R::Duitsland, 3, "", 500, de, 0.31 + 2.91 * std::pow(640.0 / 760, 2)},
      {"frankrijk_b1_A800", R::Frankrijk, 0, "b1", 800, fr, 0.55 + 1.2 - 0.45},   // 1.300
      {"frankrijk_E_A800", R::Frankrijk, 0, "E", 800, fr, 1.40 + 2.8 - 1.30},      // 2.900
      {"frankrijk_D_A1500", R::Frankrijk, 0, " d ", 1500, fr, 0.90 + 5.25 - 2.45},
      {"italie_1m_A500", R::Italie, 0, "1m", 500, it, 1.35 * (1 + std::pow(500.0 / 602, 2))},  // 2.281
      {"italie_2_A100", R::Italie, 0, "2", 100, it, 1.0},
      {"vk_Z3_A250", R::VK, 3, "", 250, geen, 0.3 + 0.2 + 150.0 / 525},            // 0.786
      {"vk_Z3_A50", R::VK, 3, "", 50, geen, 0.5},
      {"polen_Z5_A300", R::Polen, 5, "", 300, geen, 2.0},                          // 0.93 e^0.402 = 1.39
      {"polen_Z1_A500", R::Polen, 1, "", 500, geen, 2.1},
      {"roemenie_Z2_A1500", R::Roemenie, 2, "", 1500, geen, 2.0 + 2.8},
      {"tsjechie_iv", R::Tsjechie, 0, "iv", 0, cz, 2.0},
      {"oostenrijk_Z2", R::Oostenrijk, 2.5, "", 0, geen, 0.642 * 2.0 + 0.009},
      {"zweden", R::Zweden, 2.5, "", 0, geen, 2.5},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto sk = GrondSneeuwBelasting(static_cast<int>(g.regio), g.Z, g.zone, g.A, g.b);
    // Must be an ASSERT: it leaves the test before an empty optional is dereferenced.
    ASSERT_TRUE(sk);
    EXPECT_NEAR(*sk, g.sk, 1e-9);
  }
}

TEST(GrondSneeuwBelasting, ZoneBuitenDeRegioGeeftGeenWaarde) {
  using R = SneeuwRegio;
  SneeuwBijlagen fr, it, cz, de;
  fr.Frans = it.Italiaans = cz.Tsjechisch = de.Duits = true;
  struct Geval { const char* naam; R regio; double Z; const char* zone; double A; SneeuwBijlagen b; };
  // The row at 2500 m fails on altitude, so the ground load does not itself cut the height to the
  // 2000 m that BegrensHoogte returns for France.
  const Geval gevallen[] = {
      {"noorwegen_z6", R::Noorwegen, 6, "", 0, {}},   {"ijsland_z6", R::IJsland, 6, "", 0, {}},
      {"polen_z6", R::Polen, 6, "", 0, {}},           {"roemenie_z6", R::Roemenie, 6, "", 0, {}},
      {"duitsland_z5", R::Duitsland, 5, "", 0, de},   {"oostenrijk_z5", R::Oostenrijk, 5, "", 0, {}},
      {"frankrijk_F", R::Frankrijk, 0, "F", 0, fr},   {"frankrijk_A2500", R::Frankrijk, 0, "A1", 2500, fr},
      {"italie_1", R::Italie, 0, "1", 0, it},         {"tsjechie_viii", R::Tsjechie, 0, "VIII", 0, cz},
      {"geen_regio", static_cast<R>(19), 1, "", 0, {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_FALSE(GrondSneeuwBelasting(static_cast<int>(g.regio), g.Z, g.zone, g.A, g.b));
  }
}

TEST(SneeuwZone, LezingPerBijlage) {
  SneeuwBijlagen geen, de, be, se, fi;
  de.Duits = be.Belgisch = se.Zweeds = fi.Fins = true;
  struct Geval { const char* naam; const char* tekst; double opgeslagen; SneeuwBijlagen b; double Z; bool herschrijven, aZone; };
  // Out-of-range zones are handled per annex: German ones go to the nearest bound (5 to 3, 0 to
  // 1), Swedish 7 becomes 1 and Finnish 1 becomes 2. The Belgian rows ignore the text and use the
  // stored zone, where 5 becomes 2.
  const Geval gevallen[] = {
      {"duits_2a", "2a", 1, de, 2, false, true},   {"duits_a", "A", 1, de, 1, false, true},
      {"duits_5", "5", 1, de, 3, false, false},    {"duits_0", "0", 1, de, 1, false, false},
      {"belgisch_5", "x", 5, be, 2, true, false},  {"belgisch_3", "", 3, be, 3, true, false},
      {"zweeds_7", "7", 1, se, 1, true, false},    {"fins_1", "1", 3, fi, 2, true, false},
      {"geen_8", "8", 2, geen, 1, true, false},    {"geen_komma", "2,5", 1, geen, 2.5, true, false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const ZoneLezing z = LeesSneeuwZone(g.tekst, g.opgeslagen, g.b);
    EXPECT_TRUE(z.geldig);
    EXPECT_DOUBLE_EQ(z.Z, g.Z);
    EXPECT_EQ(z.herschrijven, g.herschrijven);
    EXPECT_EQ(z.DuitseAZone, g.aZone);
  }
  // Without an annex the text must hold a number; the stored zone does not replace it.
  EXPECT_FALSE(LeesSneeuwZone("abc", 1, geen).geldig);
  SneeuwBijlagen fr;
  fr.Frans = true;
  EXPECT_DOUBLE_EQ(BegrensHoogte(2500, fr), 2000);
  EXPECT_DOUBLE_EQ(BegrensHoogte(800, be), 700);
  EXPECT_DOUBLE_EQ(BegrensHoogte(800, geen), 800);
}

}  // namespace
}  // namespace sneeuwbelasting_test
