// The range generators of the 2D bar-property tabs and of the 3D limit stresses: every
// value and both bar numbers are checked before anything is written.

#include "barprops/bereikgenerator.h"

#include <gtest/gtest.h>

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

// A refused bar number or value writes nothing at all, and every refusal is reported.
TEST(GenereerBereik2D, EenWeigeringSchrijftNiets) {
  struct Geval { const char* naam; BereikSoort soort; BereikInvoer in; std::vector<std::string> fouten; };
  const Geval gevallen[] = {
      {"eerste 0", BereikSoort::Spanningen, {"0", "5", {"1", "1", "1", "-1"}}, {T(3158)}},
      {"laatste 999", BereikSoort::Spanningen, {"1", "999", {"1", "1", "1", "-1"}}, {
          "The number for the last beam has to be smaller or equal to 10 "}},
      {"eerste 11", BereikSoort::Dwarskracht, {"11", "11", {"1.2", "0.3"}},
       {"The number for the first beam has to be smaller than 10 ",
           "The number for the last beam has to be smaller or equal to 10 "}},
      {"laatste voor eerste", BereikSoort::Dwarskracht, {"5", "3", {"1.2", "0.3"}}, {T(3161)}},
      {"Poisson 0.6", BereikSoort::Dwarskracht, {"1", "10", {"1.2", "0.6"}}, {T(966)}},
      {"Poisson -0.1", BereikSoort::Dwarskracht, {"1", "10", {"1.2", "-0.1"}}, {T(967)}},
      {"modulus en druk", BereikSoort::Spanningen, {"1", "10", {"-1", "1", "1", "5"}}, {T(1252), T(1255)}},
      {"geen getal", BereikSoort::Wapening, {"1", "10", {"C30", "500", "0", "0"}},
       {"Not a number in the field \"Concrete grade\": \"C30\""}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Tien2D();
    const Model voor = m;
    int aantal = -1;
    EXPECT_EQ(GenereerBereik2D(m, g.soort, g.in, 20000, aantal), g.fouten);
    EXPECT_EQ(aantal, 0);
    EXPECT_EQ(m.StEig.SE, voor.StEig.SE);
    EXPECT_EQ(m.StEig.StaafGewapendbeton, voor.StEig.StaafGewapendbeton);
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

