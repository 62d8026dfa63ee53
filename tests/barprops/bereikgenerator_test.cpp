// The range generators of the 2D bar-property tabs (each value by itself, the range held to
// the bars there are) and of the 3D limit stresses (everything checked before anything is
// written).

#include "barprops/bereikgenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace bereikgenerator_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

Model Tien2D() {
  kvtest::ModelBouwer2D b;
  for (int k = 0; k <= 10; ++k) b.Knoop(k, 0);
  for (int s = 1; s <= 10; ++s) b.TapseStaaf(s, s + 1, 3e7, 0.3, 0.5, 0.5);
  b.m.StEig.StaafGewapendbeton.assign(11, std::vector<double>(5, 0.0));
  return b.m;
}

}  // namespace

// Bars 3 and 4 of 1 to 10 are prismatic: the concrete data go to the others only.
TEST(GenereerBereik2D, WapeningSlaatPrismatischeStavenOver) {
  Model m = Tien2D();
  m.StEig.PrismatischeStaaf[3] = m.StEig.PrismatischeStaaf[4] = true;
  int aantal = 0;
  const auto f = GenereerBereik2D(m, BereikSoort::Wapening, {"1", "10", {"30", "500", "0,04", "0.05"}}, 20000, aantal);
  EXPECT_TRUE(f.empty());
  EXPECT_EQ(aantal, 8);
  for (int b = 1; b <= 10; ++b) {
    SCOPED_TRACE(b);
    const auto& r = m.StEig.StaafGewapendbeton[static_cast<std::size_t>(b - 1)];
    const bool prismatisch = b == 3 || b == 4;
    EXPECT_EQ(r[1], prismatisch ? 0.0 : 30.0);
    EXPECT_EQ(r[2], prismatisch ? 0.0 : 500.0);
    EXPECT_EQ(r[3], prismatisch ? 0.0 : 0.04);  // a comma is the decimal point
    EXPECT_EQ(r[4], prismatisch ? 0.0 : 0.05);
  }
}

// The range of the 2D generators in a model of 10 bars: a first bar below 1 is bar 1, a bar
// above 10 is bar 10; a last bar of 0 (or an empty field) is no bar, a negative one bar 1.
TEST(BereikVanStaven2D, GrenzenVanHetBereik) {
  struct Geval { const char* eerste; const char* laatste; int van, tot; };
  const Geval gevallen[] = {{"0", "5", 1, 5},    {"1", "999", 1, 10}, {"11", "11", 10, 10}, {"5", "3", 5, 3},
                            {"-2", "-3", 1, 1},  {"3", "0", 3, 0},    {"", "", 1, 0},       {" 2 ", "4 ", 2, 4}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.eerste) + " .. " + g.laatste);
    int van = -9, tot = -9;
    EXPECT_TRUE(BereikVanStaven2D(g.eerste, g.laatste, 10, 20000, false, van, tot).empty());
    EXPECT_EQ(van, g.van);
    EXPECT_EQ(tot, g.tot);
  }
  // A model without bars has no range.
  int van = 0, tot = 0;
  EXPECT_TRUE(BereikVanStaven2D("1", "5", 0, 20000, false, van, tot).empty());
  EXPECT_GT(van, tot);
}

// Each value by itself: a refused value is reported and not written, the accepted values of
// the same generation are written into the whole range; a bar number that is no number
// writes nothing.
TEST(GenereerBereik2D, EenGeweigerdeWaardeLaatDeAndereStaan) {
  struct Element { int e; double waarde; };  // SE element written into bars 1..10; NaN: left alone
  struct Geval {
    const char* naam;
    BereikSoort soort;
    BereikInvoer in;
    std::vector<std::string> fouten;
    std::vector<Element> elementen;
  };
  const double blijft = std::numeric_limits<double>::quiet_NaN();
  const Geval gevallen[] = {
      {"Poisson 0.6", BereikSoort::Dwarskracht, {"0", "999", {"1.2", "0.6"}}, {T(966)}, {{6, 1.2}, {7, blijft}}},
      {"Poisson -0.1", BereikSoort::Dwarskracht, {"1", "10", {"1.2", "-0.1"}}, {T(967)}, {{6, 1.2}, {7, blijft}}},
      {"Poisson 0.5", BereikSoort::Dwarskracht, {"1", "10", {"0", "0.5"}}, {}, {{6, 0.0}, {7, 0.5}}},
      {"modulus en druk", BereikSoort::Spanningen, {"1", "10", {"-1", "2e-3", "235", "5"}}, {T(1252), T(1255)},
       {{4, blijft}, {5, 2e-3}, {8, 235}, {9, blijft}}},
      {"geen getal", BereikSoort::Dwarskracht, {"1", "10", {"1,2.5", "0.3"}},
       {"Not a number in the field \"Shape factor\": \"1,2.5\""}, {{6, blijft}, {7, 0.3}}},
      {"staaf geen getal", BereikSoort::Dwarskracht, {"1", "tien", {"1.2", "0.3"}},
       {"Not a whole number in the field \"Last beam no.\": \"tien\""}, {{6, blijft}, {7, blijft}}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Tien2D();
    for (auto& r : m.StEig.SE) r[4] = r[5] = r[6] = r[7] = r[8] = r[9] = 7;
    int aantal = -1;
    EXPECT_EQ(GenereerBereik2D(m, g.soort, g.in, 20000, aantal), g.fouten);
    bool iets = false;
    for (const Element& e : g.elementen) iets = iets || !std::isnan(e.waarde);
    EXPECT_EQ(aantal, iets ? 10 : 0);
    for (int b = 1; b <= 10; ++b)
      for (const Element& e : g.elementen) {
        SCOPED_TRACE("bar " + std::to_string(b) + " element " + std::to_string(e.e));
        EXPECT_EQ(m.StEig.SE[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(e.e)],
                  std::isnan(e.waarde) ? 7.0 : e.waarde);
      }
  }
}

TEST(GenereerBereik2D, SpanningenEnDwarskrachtInHunKolommen) {
  Model m = Tien2D();
  int aantal = 0;
  EXPECT_TRUE(GenereerBereik2D(m, BereikSoort::Spanningen, {"3", "3", {"1e-4", "2e-4", "", "-235"}}, 20000, aantal).empty());
  EXPECT_EQ(aantal, 1);
  EXPECT_EQ(m.StEig.SE[2][4], 1e-4);
  EXPECT_EQ(m.StEig.SE[2][5], 2e-4);
  EXPECT_EQ(m.StEig.SE[2][8], 0.0);  // an empty field is 0
  EXPECT_EQ(m.StEig.SE[2][9], -235.0);
  EXPECT_EQ(m.StEig.SE[1][9], 0.0);
  EXPECT_TRUE(GenereerBereik2D(m, BereikSoort::Dwarskracht, {"1", "10", {"1.2", "0.5"}}, 20000, aantal).empty());
  EXPECT_EQ(aantal, 10);
  EXPECT_EQ(m.StEig.SE[9][6], 1.2);
  EXPECT_EQ(m.StEig.SE[9][7], 0.5);
}

// A cover of 50 mm in the model's length unit.
TEST(StandaardDekking, VijftigMillimeterInElkeEenheid) {
  struct Geval { TEenheden e; double d; };
  for (const Geval& g : {Geval{{1, 1}, 0.05}, Geval{{1, 2}, 50}, Geval{{1, 3}, 0.05}, Geval{{1, 4}, 50},
                         Geval{{0, 1}, 50 / 25.4}, Geval{{0, 2}, 50 / 304.8}}) {
    SCOPED_TRACE(int(g.e[1]));
    ExpectRel(StandaardDekking(g.e), g.d, 1e-15);
  }
  Model m = Tien2D();
  m.StEig.PrismatischeStaaf[1] = true;
  m.Eenheden = {1, 2};
  EXPECT_EQ(BereikStandaard(m, BereikSoort::Wapening, 20000), (std::array<std::string, 4>{"35", "500", "50", "50"}));
}

TEST(GenereerSpanningen3D, BereikEnTekens) {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k <= 10; ++k) b.Knoop(k, 0, 0);
  for (int s = 1; s <= 10; ++s) b.Staaf(s, s + 1, 1, 1, 1, 1, 1, 1);
  Model m = b.m;
  m.StEig.MaxMinSpanningen3D.assign(10, {1, -1});
  int aantal = 0;
  EXPECT_TRUE(GenereerSpanningen3D(m, "3", "3", "235.0", "0", 20000, aantal).empty());
  EXPECT_EQ(aantal, 1);
  EXPECT_EQ(m.StEig.MaxMinSpanningen3D[2], (std::array<double, 2>{235, 0}));
  EXPECT_EQ(m.StEig.MaxMinSpanningen3D[3], (std::array<double, 2>{1, -1}));
  const Model voor = m;
  EXPECT_EQ(GenereerSpanningen3D(m, "0", "2", "-1", "5", 20000, aantal),
            (std::vector<std::string>{T(3158), T(3163), T(3164)}));
  EXPECT_EQ(m.StEig.MaxMinSpanningen3D, voor.StEig.MaxMinSpanningen3D);
  // A stress left empty is each bar's own; the bars written are told.
  std::set<int> staven;
  EXPECT_TRUE(GenereerSpanningen3D(m, "4", "5", "", "-300", 20000, aantal, &staven).empty());
  EXPECT_EQ(aantal, 2);
  EXPECT_EQ(staven, (std::set<int>{4, 5}));
  EXPECT_EQ(m.StEig.MaxMinSpanningen3D[3], (std::array<double, 2>{1, -300}));
  EXPECT_EQ(m.StEig.MaxMinSpanningen3D[4], (std::array<double, 2>{1, -300}));
}

}  // namespace bereikgenerator_test#include <set>

