// The checks of the bar-load tables at OK without a window: where each kind's load may sit
// on its bar (the bounds themselves included or not), the temperature loads' one load per
// bar and coefficient, the arbitrary loads' pairs, every case searched with its case named;
// and the projection conversion against hand values.

#include "loads2d/staafbelastingcontrole.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numbers/format.h"
#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staafbelastingcontrole_test {

namespace {

constexpr int kEn = 20000;

// Bar 1 from (0, 0) to (4, 0), bar 2 from (4, 0) to (4, 3); two base cases.
kvtest::ModelBouwer2D Raam() {
  kvtest::ModelBouwer2D b(2);
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Knoop(4, 3);
  b.Staaf(1, 2, 2e8, 1e-2, 1e-4);
  b.Staaf(2, 3, 2e8, 1e-2, 1e-4);
  b.m.Eenheden = {1, 1};
  return b;
}

// One load of `soort` on bar 1 of case 1 with values `w`.
std::string Fout(StaafLastSoort2D soort, std::vector<double> w, Model* uit = nullptr) {
  auto b = Raam();
  const auto l = MaakStaafBelastingLijst(soort);
  l->ZetAantal(b.m, 1, 1);
  l->ZetStaaf(b.m, 1, 1, 1);
  for (std::size_t i = 0; i < w.size(); ++i) l->ZetWaarde(b.m, 1, 1, static_cast<int>(i), w[i]);
  if (uit) *uit = b.m;
  return StaafBelastingFout(b.m, *l, 1, 1, kEn);
}

TEST(StaafBelastingControle, PlaatsOpDeStaafPerSoort) {
  using S = StaafLastSoort2D;
  const std::string L4 = " (L=    4.000 [m])";
  struct Geval {
    const char* naam;
    S soort;
    std::vector<double> w;
    std::string verwacht;  // "" passes
  };
  const Geval gevallen[] = {
      // Block Xi, Qi, Xj, Qj: from 0 to L passes, Xj up to 1.001 L.
      {"blok_heel", S::Blok, {0, 5, 4, 5}, ""},
      {"blok_xj_1001", S::Blok, {0, 5, 4.004, 5}, ""},
      {"blok_xj_te_ver", S::Blok, {0, 5, 4.0041, 5}, "At beam 1', position no. 1, the distance to the END of the "
                                                     "BLOCK load is larger than the length of the beam" + L4},
      {"blok_xi_L", S::Blok, {4, 5, 4, 5}, "At beam 1', position no. 1, the distance to the BEGIN of the BLOCK load "
                                           "is larger than the length of the beam" + L4},
      {"blok_xi_neg", S::Blok, {-0.1, 5, 2, 5}, "At beam 1', position no. 1, the distance to the BEGIN of the BLOCK "
                                                "load is smaller than zero. This is not allowed"},
      {"blok_xj_neg", S::Blok, {0, 5, -1, 5}, "At beam 1', position no. 1, the distance to the END of the BLOCK load "
                                              "is smaller than zero. This is not allowed"},
      {"blok_xj_is_xi", S::Blok, {2, 5, 2, 5},
       "At beam 1', position no. 1, the distance to the END of the BLOCK load is smaller or equal to the BEGIN of "
       "the BLOCK load BEGIN=    2.000 [m] END=    2.000 [m]"},
      {"blok_nan", S::Blok, {std::nan(""), 5, 2, 5}, "At beam 1', position no. 1, the distance to the BEGIN of the "
                                                     "BLOCK load is smaller than zero. This is not allowed"},
      // Triangle Xtop, Qtop: strictly inside.
      {"driehoek_midden", S::Driehoek, {2, 5}, ""},
      {"driehoek_0", S::Driehoek, {0, 5}, "At beam 1', position no. 1, is the distance to the TRIANGULAR load till "
                                          "the BEGIN node smaller or equal to zero. This is not allowed."},
      {"driehoek_L", S::Driehoek, {4, 5}, "At beam 1', position no. 1, is the distance to the TRIANGULAR load (Xd=   "
                                          " 4.000) till the BEGIN node is larger or equal to the length of the beam "
                                          "(L=    4.000 [m])"},
      // Point Xp, Fp: 0 and L are on the bar.
      {"punt_0", S::Punt, {0, 5}, ""},
      {"punt_L", S::Punt, {4, 5}, ""},
      {"punt_neg", S::Punt, {-0.001, 5}, "At beam 1', position no. 1, the distance of the POINT load till the BEGIN "
                                         "node is smaller or equal to zero."},
      {"punt_voorbij", S::Punt, {4.001, 5}, "At beam 1', position no. 1, the distance of the POINT load (Xp=    "
                                            "4.001) till the BEGIN node is larger or equal to the length of the beam "
                                            "(L=    4.000 [m])"},
      // Moment Xm, M.
      {"moment_L", S::Moment, {4, 5}, ""},
      {"moment_neg", S::Moment, {-1, 5}, "At beam 1', position no. 1, the distance of the moment till the BEGIN node "
                                         "is smaller or equal to zero."},
      {"moment_voorbij", S::Moment, {4.001, 5}, "At beam 1', position no. 1, the distance of the moment till the "
                                                "BEGIN node is larger or equal to the length of the beam" + L4},
      // Temperature: a coefficient of 0 was never given; a negative one is a material's.
      {"temp_nul", S::Temperatuur, {20, 0, 0}, "Expansion coefficient at input line no.   1 has to be larger than "
                                               "zero."},
      {"temp_neg", S::Temperatuur, {20, 0, -1}, ""},
      // Distributed loads have no place.
      {"verdeeld", S::Verdeeld, {0, 0, 0}, ""},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(Fout(g.soort, g.w), g.verwacht);
  }
}

TEST(StaafBelastingControle, LengteInDeEenheidVanHetModel) {
  auto b = Raam();
  b.m.Eenheden = {1, 2};  // kN, mm: the same numbers are millimetres now
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Moment);
  l->ZetAantal(b.m, 1, 1);
  l->ZetStaaf(b.m, 1, 1, 1);
  l->ZetWaarde(b.m, 1, 1, 0, 5);
  EXPECT_EQ(StaafBelastingFout(b.m, *l, 1, 1, kEn), "At beam 1', position no. 1, the distance of the moment till the "
                                                    "BEGIN node is larger or equal to the length of the beam (L=    "
                                                    "4.000 [mm])");
}

TEST(StaafBelastingControle, ElkGevalDoorzochtMetZijnNaam) {
  auto b = Raam();
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Temperatuur);
  // Case 1 passes; case 2 holds bars 2, 1 and 2 again.
  l->ZetAantal(b.m, 1, 1);
  l->ZetStaaf(b.m, 1, 1, 1);
  l->ZetAantal(b.m, 2, 3);
  for (int p = 1; p <= 3; ++p) l->ZetStaaf(b.m, 2, p, p == 2 ? 1 : 2);
  // A new temperature load holds the coefficient 1E-5 per degree, not 0.
  EXPECT_EQ(l->Waarde(b.m, 2, 3, 2), 1.0);
  const StaafBelastingWeigering f = ZoekStaafBelastingFout(b.m, *l, kEn);
  EXPECT_EQ(f.geval, 2);
  EXPECT_EQ(f.positie, 3);
  EXPECT_EQ(f.tekst, "Base load case 2: At beam 2 there is more than one temperature load present. This is not "
                     "allowed. Repair this !!");
  l->ZetStaaf(b.m, 2, 3, 3);
  EXPECT_EQ(ZoekStaafBelastingFout(b.m, *l, kEn).geval, 0);
}

TEST(StaafBelastingControle, DraadStaafKrijgtEenWaarschuwing) {
  auto b = Raam();
  b.m.StEig.Draad[1].DraadVormigeStaaf = true;  // bar 2
  const auto l = MaakStaafBelastingLijst(StaafLastSoort2D::Verdeeld);
  l->ZetAantal(b.m, 1, 3);
  for (int p = 1; p <= 3; ++p) l->ZetStaaf(b.m, 1, p, p == 1 ? 1 : 2);
  EXPECT_EQ(DraadStavenMetBelasting(b.m, *l, 1), std::vector<int>{2});
  EXPECT_TRUE(DraadStavenMetBelasting(b.m, *l, 2).empty());
  EXPECT_EQ(DraadStaafWaarschuwing(kEn, 2), "The at thread-like 'beam' no.   2 (see at beam properties) entered beam "
                                            "load will not be taken into account during the calculation.");
}

TEST(WillekeurigeBelasting, ParenInGebruikEnOplopend) {
  struct Geval {
    const char* naam;
    std::vector<std::pair<double, double>> paren;
    std::string verwacht;
  };
  const Geval gevallen[] = {
      {"twee", {{0, 5}, {4, 5}}, ""},
      {"begint_bij_nul", {{0, 0}, {2, 5}, {4, 0}}, ""},
      {"sprong", {{1, 5}, {3, 5}, {3, 8}, {4, 8}}, ""},
      {"een", {{0, 5}}, "At beam no. 1 only one XCoordinate has been entered. It should be minimal two."},
      {"terug", {{1, 5}, {3, 5}, {2, 5}}, "At beam no. 1 the various XCoordinates do not have a raising range in "
                                          "values. This not allowed."},
      {"negatief", {{-1, 5}, {3, 5}}, "At beam no. 1 a XCoordinate is smaller than zero; this is not allowed."},
      {"binnen_marge", {{0, 5}, {4.000003, 5}}, ""},
      {"voorbij", {{0, 5}, {4.01, 5}}, "At beam no. 1 a XCoordinate is larger than the beam length (4.000m). This is "
                                       "not allowed."},
      // A pair out of use between pairs in use would be read as (0, 0) by the calculation.
      {"gat", {{1, 5}, {0, 0}, {3, 5}}, "At beam no. 1: pair 2 is empty while pair 3 is given. The pairs in use must "
                                        "come first."},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = Raam();
    OpenWillekeurigeBelastingen(b.m);
    for (std::size_t k = 0; k < g.paren.size(); ++k) {
      ZetWillekeurigePlaats(b.m, 2, 1, static_cast<int>(k) + 1, g.paren[k].first);
      ZetWillekeurigeWaarde(b.m, 2, 1, static_cast<int>(k) + 1, g.paren[k].second);
    }
    EXPECT_EQ(WillekeurigeBelastingFout(b.m, 2, 1, kEn, false), g.verwacht);
    const WillekeurigeWeigering f = ZoekWillekeurigeBelastingFout(b.m, kEn, false);
    EXPECT_EQ(f.geval, g.verwacht.empty() ? 0 : 2);
    if (!g.verwacht.empty()) {
      EXPECT_EQ(f.tekst, "Base load case 2: " + g.verwacht);
    }
  }
}

TEST(WillekeurigeBelasting, KopieVanStaafNaarStavenEnAanwezigheid) {
  kvtest::ModelBouwer2D b(2);
  for (int k = 0; k <= 10; ++k) b.Knoop(k, 0);
  for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 2e8, 1e-2, 1e-4);
  Model& m = b.m;
  OpenWillekeurigeBelastingen(m);
  ZetWillekeurigGlobaal(m, 2, 2, true);
  ZetWillekeurigeHoek(m, 2, 2, 90);
  ZetWillekeurigePlaats(m, 2, 2, 2, 1);
  ZetWillekeurigeWaarde(m, 2, 2, 2, -3);
  ZetWillekeurigeWaarde(m, 2, 6, 1, 7);  // bar 6 holds a load of its own
  EXPECT_FALSE(m.WillekeurigeBelastingAanwezig[1]);
  KopieerWillekeurigeBelasting(m, 2, 2, {5, 7, 8, 9, 0, 10});  // 0 ends the list
  for (int s : {5, 7, 8, 9}) {
    SCOPED_TRACE(s);
    EXPECT_TRUE(WillekeurigGlobaal(m, 2, s));
    EXPECT_EQ(WillekeurigeHoek(m, 2, s), 90.0);
    EXPECT_EQ(WillekeurigeWaarde(m, 2, s, 2), -3.0);
    EXPECT_EQ(WillekeurigeParenInGebruik(m, 2, s), 2);
  }
  EXPECT_EQ(WillekeurigeWaarde(m, 2, 6, 1), 7.0);
  EXPECT_EQ(WillekeurigeParenInGebruik(m, 2, 10), 0);
  EXPECT_EQ(WillekeurigeParenInGebruik(m, 1, 5), 0);  // other cases untouched
  EXPECT_TRUE(m.WillekeurigeBelastingAanwezig[1]);
  EXPECT_FALSE(m.WillekeurigeBelastingAanwezig[0]);
  // A source or target outside the bars changes nothing.
  const Model voor = m;
  EXPECT_THROW(KopieerWillekeurigeBelasting(m, 2, 11, {1}), std::out_of_range);
  EXPECT_THROW(KopieerWillekeurigeBelasting(m, 2, 2, {1, 11}), std::out_of_range);
  EXPECT_EQ(m.WillekeurigeBelastingen2D.Belasting, voor.WillekeurigeBelastingen2D.Belasting);
  // Clearing the last value clears the flag.
  for (int s : {2, 5, 6, 7, 8, 9}) m.WillekeurigeBelastingen2D.Belasting[1][static_cast<std::size_t>(s - 1)].fill(0);
  WillekeurigeAanwezigBijwerken(m);
  EXPECT_FALSE(m.WillekeurigeBelastingAanwezig[1]);
}

TEST(ProjectieConversie, HandwaardenPerSoort) {
  using S = StaafLastSoort2D;
  // Bars from (0, 0) to (4, 3) (cos 0.8, sin 0.6), at 45° and at 60°, and a vertical one.
  kvtest::ModelBouwer2D b(1);
  b.Knoop(0, 0);
  b.Knoop(4, 3);
  b.Knoop(2, 2);
  b.Knoop(1, std::sqrt(3.0));
  b.Knoop(0, 5);
  b.Staaf(1, 2, 1, 1, 1);
  b.Staaf(1, 3, 1, 1, 1);
  b.Staaf(1, 4, 1, 1, 1);
  b.Staaf(1, 5, 1, 1, 1);
  const Model& m = b.m;
  EXPECT_NEAR(ProjectieFactor(m, 1, true), 0.8, 1e-15);
  EXPECT_NEAR(ProjectieFactor(m, 1, false), 0.6, 1e-15);
  EXPECT_NEAR(ProjectieFactor(m, 0, false), 0.6, 1e-15);   // below 1: bar 1
  EXPECT_NEAR(ProjectieFactor(m, 99, true), 0.0, 1e-15);   // above the count: the last bar
  struct Geval {
    const char* naam;
    S soort;
    int staaf;
    bool horizontaal;
    std::vector<double> voor, na;
  };
  const double w2 = std::sqrt(2.0);
  const Geval gevallen[] = {
      {"verdeeld_hor", S::Verdeeld, 1, true, {2, 2, 30}, {1.6, 1.6, 90}},
      {"verdeeld_vert", S::Verdeeld, 1, false, {2, 2, 30}, {1.2, 1.2, 0}},
      {"blok_45_vert", S::Blok, 2, false, {2, 10, 3, 10, 7}, {2 * w2, 10 / w2, 3 * w2, 10 / w2, 0}},
      {"driehoek_60_hor", S::Driehoek, 3, true, {2, 10, 0}, {4, 5, 90}},
      {"driehoek_staand_hor", S::Driehoek, 4, true, {2, 10, 0}, {0, 0, 90}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto na = ProjectieConversie(g.soort, g.voor, ProjectieFactor(m, g.staaf, g.horizontaal), g.horizontaal);
    ASSERT_EQ(na.size(), g.na.size());
    for (std::size_t i = 0; i < na.size(); ++i) EXPECT_NEAR(na[i], g.na[i], 1e-12) << i;
  }
  EXPECT_THROW(ProjectieConversie(S::Punt, {1, 1, 0}, 1, true), std::invalid_argument);
}

}  // namespace

}  // namespace staafbelastingcontrole_test
