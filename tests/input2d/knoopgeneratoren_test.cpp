/*
 * Checks the generators that fill node coordinates, the end nodes of bars and spring rows from
 * text fields. Each test builds a small model, runs a generator on it and looks at both the
 * returned outcome (success, count, messages) and the model itself. A refused input must give its
 * messages and leave the checked parts of the model as they were, so the refusal tests compare
 * with the state before the call. Node numbers, bar numbers and spring rows start at 1 in the
 * fields, but some of the model's arrays are indexed from zero and others from one.
 */
#include "input2d/knoopgeneratoren.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "model/modeltypes.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace knoopgeneratoren_test {

namespace {

constexpr int EN = 20000;
std::string T(int n) { return TResourceLocalizer::Tekst(EN, n); }

// Sets the three texts by field name, so that a test case can give them on one line; the generator
// turns them into columns 1, 2 and 3 of a spring row.
Veren2DVelden VerenVelden(const std::string& x, const std::string& y, const std::string& rot) {
  Veren2DVelden v;
  v.X = x, v.Y = y, v.Rot = rot;
  return v;
}

// `n` nodes at (0, k) for node k, node 1 clamped; bars 1-2, 2-3, ... when `staven`.
kvtest::ModelBouwer2D Knopen(int n, bool staven = false) {
  kvtest::ModelBouwer2D b;
  for (int k = 1; k <= n; ++k) b.Knoop(0, k);
  // The clamp gives node 1 the support values {0, 0, 0}, which later tests use to see that
  // generating nodes leaves existing supports alone.
  b.Inklemming(1);
  if (staven)
    for (int k = 1; k < n; ++k) b.Staaf(k, k + 1, 2e8, 0.01, 1e-4);
  return b;
}

TEST(KnoopGeneratoren, StapSchemaZetAlleenDeGekozenRichting) {
  struct Geval { const char* naam; StapVelden v; std::vector<double> x, y; };
  // The last field picks the direction, 0 for X and 1 for Y. In Y_deel nodes 2 to 4 start at -1
  // with step 0.5, giving -1, -0.5 and 0, while nodes 1 and 5 keep their Y of 1 and 5. The spaces
  // around the node numbers are accepted.
  const Geval gevallen[] = {
      {"X_komma", {"1", "5", "0", "2,5", 0}, {0, 2.5, 5, 7.5, 10}, {1, 2, 3, 4, 5}},
      {"Y_deel", {" 2", "4 ", "-1", "0.5", 1}, {0, 0, 0, 0, 0}, {1, -1, -0.5, 0, 5}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = Knopen(5);
    const GeneratieUitkomst u = GenereerKnopenStap2D(b.m, g.v, EN);
    // The streamed message is evaluated only when the assertion fails, so front() isn't called on
    // the empty list of a success.
    ASSERT_TRUE(u.Gelukt()) << u.Fouten.front();
    ASSERT_EQ(b.m.AantalKnopen, 5);
    for (int k = 0; k < 5; ++k) {
      EXPECT_DOUBLE_EQ(b.m.KnoopCoordinaten[k][0], g.x[k]) << k + 1;
      EXPECT_DOUBLE_EQ(b.m.KnoopCoordinaten[k][1], g.y[k]) << k + 1;
    }
    // The existing support stays.
    EXPECT_EQ(b.m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
  }
}

TEST(KnoopGeneratoren, StapSchemaGroeitAlleenBijGeneratie) {
  auto b = Knopen(6);
  GeneratieUitkomst u = GenereerKnopenStap2D(b.m, {"8", "7", "0", "1", 0}, EN);
  ASSERT_EQ(u.Fouten, std::vector<std::string>{T(1008)});
  EXPECT_EQ(b.m.AantalKnopen, 6);  // a refusal does not grow the count

  u = GenereerKnopenStap2D(b.m, {"1", "8", "0", "1", 0}, EN);
  ASSERT_TRUE(u.Gelukt());
  EXPECT_EQ(u.Aantal, 8);
  ASSERT_EQ(b.m.AantalKnopen, 8);
  // Opleggingen is indexed by node number with entry 0 in front, hence 9 entries for 8 nodes.
  // KnoopCoordinaten starts at zero, so node 8 is at index 7, with X = 0 + 7 * 1.
  ASSERT_EQ(b.m.Opleggingen.size(), 9u);
  EXPECT_DOUBLE_EQ(b.m.KnoopCoordinaten[7][0], 7);
  // A node added by the generator is free in all three directions.
  EXPECT_EQ(b.m.Opleggingen[8], std::vector<double>(3, VrijeWaarde));
  EXPECT_EQ(b.m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
}

TEST(KnoopGeneratoren, CirkelBoogEnVolleCirkel) {
  // R = 2 about the origin: a full circle in four equal parts; a half circle with both end
  // angles on a node (60° apart).
  struct Geval { const char* naam; const char* eind; double stap; };
  // On a full circle the end angle coincides with the start, so 360 is divided by the 4 nodes; on
  // an arc it is divided by the 3 gaps, 180 / 3 = 60.
  for (const Geval& g : {Geval{"vol", "360", 90}, Geval{"half", "180", 60}}) {
    SCOPED_TRACE(g.naam);
    auto b = Knopen(4);
    const GeneratieUitkomst u = GenereerKnopenCirkel(b.m, {"1", "4", "2", "0", "0", "0", g.eind}, EN);
    ASSERT_TRUE(u.Gelukt());
    for (int k = 0; k < 4; ++k) {
      const double phi = k * g.stap * M_PI / 180;
      // An absolute tolerance is needed because the cosine of 90 degrees comes out as a tiny
      // nonzero number in floating point, which a relative comparison with zero would reject.
      EXPECT_NEAR(b.m.KnoopCoordinaten[k][0], 2 * std::cos(phi), 1e-14) << k + 1;
      EXPECT_NEAR(b.m.KnoopCoordinaten[k][1], 2 * std::sin(phi), 1e-14) << k + 1;
    }
  }
}

TEST(KnoopGeneratoren, WeigeringenVeranderenNiets) {
  struct Geval { const char* naam; bool cirkel; StapVelden s; CirkelVelden c; std::vector<std::string> fouten; };
  // The last case breaks several rules at once and expects all four messages in this order, so
  // checking doesn't stop at the first error.
  const Geval gevallen[] = {
      {"gelijk", false, {"3", "3", "0", "1", 0}, {}, {T(1008)}},
      {"teken_begin", false, {"-1", "3", "0", "1", 0}, {}, {"Not a whole number in the field \"BEGIN node\": \"-1\""}},
      {"straal_nul", true, {}, {"1", "3", "0", "0", "0", "0", "90"}, {T(1009)}},
      {"alles", true, {}, {"0", "0", "-1", "0", "0", "0", "90"}, {T(1008), T(1009), T(1010), T(1011)}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = Knopen(3);
    const Model voor = b.m;
    const GeneratieUitkomst u = g.cirkel ? GenereerKnopenCirkel(b.m, g.c, EN) : GenereerKnopenStap2D(b.m, g.s, EN);
    EXPECT_EQ(u.Fouten, g.fouten);
    EXPECT_EQ(b.m.KnoopCoordinaten, voor.KnoopCoordinaten);
    EXPECT_EQ(b.m.AantalKnopen, voor.AantalKnopen);
  }
}

TEST(StaafKnoopGenerator, KnopenIEnJGevenEenKetting) {
  auto b = Knopen(5);
  for (int k = 0; k < 4; ++k) b.Staaf(1, 1, 2e8, 0.01, 1e-4);
  b.m.StEig.PrismatischeStaaf[3] = false;  // bar 3 tapered
  // Leaves indices 0 to 3, so the generator has to extend the flags for bar 4 and must keep the
  // false of bar 3.
  b.m.StEig.PrismatischeStaaf.resize(4);   // bar 4 has no flag yet
  // The last field chooses the bar end: false writes node I, true writes node J. Two runs,
  // starting at 1 and at 2, therefore make the chain 1-2, 2-3, 3-4, 4-5.
  ASSERT_TRUE(GenereerStaafKnopen(b.m, {"1", "4", "1", "1", false}, EN).Gelukt());
  const GeneratieUitkomst u = GenereerStaafKnopen(b.m, {"1", "4", "2", "1", true}, EN);
  ASSERT_TRUE(u.Gelukt());
  EXPECT_EQ(u.Aantal, 4);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(b.m.StaafKnopen[k - 1], (std::array<int, 2>{k, k + 1}));
  EXPECT_FALSE(b.m.StEig.PrismatischeStaaf[3]);
  ASSERT_EQ(b.m.StEig.PrismatischeStaaf.size(), 5u);
  EXPECT_TRUE(b.m.StEig.PrismatischeStaaf[4]);

  // A negative step runs downwards; node J stays.
  ASSERT_TRUE(GenereerStaafKnopen(b.m, {"1", "4", "5", "-1", false}, EN).Gelukt());
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(b.m.StaafKnopen[k - 1], (std::array<int, 2>{6 - k, k + 1}));
}

TEST(StaafKnoopGenerator, WeigeringenVeranderenNiets) {
  struct Geval { const char* naam; StaafKnoopVelden v; std::vector<std::string> fouten; };
  // The whole series is tested against the 10 nodes: start 3 with step 2 over five bars reaches 3
  // + 4 * 2 = 11, and with step -1 it drops to -1. A start of 11 breaks two rules and gives both
  // messages.
  const Geval gevallen[] = {
      {"gelijk", {"2", "2", "1", "1", false}, {T(1200)}},
      {"boven_knopen", {"1", "5", "3", "2", false}, {"The step size is such that nodes become generated with numbers "
                                                     "larger than the number of  10 nodes !! Raise the number of "
                                                     "nodes eventually with the aid of the menu  'Coordinates nodal "
                                                     "points'"}},
      {"onder_een", {"1", "5", "3", "-1", false}, {T(1208)}},
      {"start", {"1", "2", "11", "1", false}, {"The value of the input of the START "
                                               "node is larger or equal to:  11",
                                                   "The step size is such that nodes become generated with numbers "
                                                   "larger than the number of  10 nodes !! Raise the number of nodes "
                                                   "eventually with the aid of the menu  'Coordinates nodal points'"}},
      {"teken_staaf", {"-1", "5", "1", "1", false}, {"Not a whole number in the field \"BEGIN beam\": \"-1\""}},
      {"stap_nul", {"1", "3", "1", "0", false}, {T(1205)}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = Knopen(10, true);  // 9 bars
    const Model voor = b.m;
    EXPECT_EQ(GenereerStaafKnopen(b.m, g.v, EN).Fouten, g.fouten);
    EXPECT_EQ(b.m.StaafKnopen, voor.StaafKnopen);
  }
}

TEST(VeerGenerator2D, RijenAchterAan) {
  auto b = Knopen(5);
  b.Veer(2, 1, 2, 3);
  // Node 2 is listed twice on purpose: duplicates aren't merged, and node 2 also has a row
  // already. An empty text becomes stiffness 0, and the localized text 2587 becomes VrijeWaarde.
  const GeneratieUitkomst u = GenereerVeren2D(b.m, {1, 2, 2}, VerenVelden("1000", "", T(2587)), EN);
  ASSERT_TRUE(u.Gelukt()) << u.Fouten.front();
  EXPECT_EQ(u.Aantal, 3);
  ASSERT_EQ(b.m.AantalVerendeKnopen, 4);
  const auto& v = b.m.VerendeKnopen;
  EXPECT_EQ(v.KnNr[1], 2);
  EXPECT_EQ(v.Veerstijfh[1][1], 1);  // the existing row stays
  for (int r = 2; r <= 4; ++r) {
    EXPECT_EQ(v.KnNr[r], r == 2 ? 1 : 2);
    EXPECT_EQ(v.Veerstijfh[r][1], 1000);
    EXPECT_EQ(v.Veerstijfh[r][2], 0);
    EXPECT_EQ(v.Veerstijfh[r][3], VrijeWaarde);
  }
}

TEST(VeerGenerator2D, WeigeringenVeranderenNiets) {
  struct Geval { const char* naam; Veren2DVelden v; std::string fout; };
  const Geval gevallen[] = {
      {"x_leeg", VerenVelden(" ", "5", "5"), T(981)},
      {"x_negatief", VerenVelden("-5", "", ""), T(982)},
      {"y_geen_getal", VerenVelden("5", "5x", ""), ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = Knopen(3);
    const GeneratieUitkomst u = GenereerVeren2D(b.m, {1, 2}, g.v, EN);
    ASSERT_EQ(u.Fouten.size(), 1u);
    // An empty expected text means that only the number of messages is checked, not the wording.
    if (!g.fout.empty()) {
      EXPECT_EQ(u.Fouten.front(), g.fout);
    }
    EXPECT_EQ(b.m.AantalVerendeKnopen, 0);
  }
}

}  // namespace

}  // namespace knoopgeneratoren_test
