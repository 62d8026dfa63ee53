/*
 * Checks the bar table on a model of five nodes, from opening it to the checks behind OK. Opening
 * makes sure there is a bar to show, cell writes accept existing nodes only, and the final check
 * looks at the bars as a whole, because a new bar starts with nodes 0 and 0. Bars are numbered
 * from 1 in calls and messages, while StaafKnopen and StaafAansluitingen are indexed from 0.
 */
#include "input2d/staventabel.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staventabel_test {

namespace {

// The nodes lie on one line, each 5 from the next: (0, 0), (3, 4), (6, 8) and so on.
kvtest::ModelBouwer2D VijfKnopen() {
  kvtest::ModelBouwer2D b;
  for (int k = 0; k < 5; ++k) b.Knoop(3 * k, 4 * k);
  return b;
}

TEST(StavenTabel, ModelZonderStavenKrijgtStaafEenVanKnoopEenNaarTwee) {
  auto b = VijfKnopen();
  OpenStavenTabel(b.m);
  EXPECT_EQ(b.m.AantalStaven, 1);
  EXPECT_EQ(b.m.StaafKnopen[0], (std::array<int, 2>{1, 2}));
  // In a bar connection VrijeWaarde stands for a rigid joint and 0 for a hinge.
  for (double k : b.m.StaafAansluitingen[0].AanSluitStijfheid) EXPECT_EQ(k, VrijeWaarde);
  // This table is indexed by bar number, so bar 1 is at 1 and not at 0 as in the tables above.
  EXPECT_TRUE(b.m.StEig.PrismatischeStaaf[1]);
}

TEST(StavenTabel, EenBestaandeStaafHoudtZijnKnopen) {
  auto b = VijfKnopen();
  b.Staaf(2, 3, 1, 1, 1);
  OpenStavenTabel(b.m);
  EXPECT_EQ(b.m.StaafKnopen[0], (std::array<int, 2>{2, 3}));
}

TEST(StavenTabel, KnoopBuitenHetModelWordtNietGeschreven) {
  auto b = VijfKnopen();
  b.Staaf(1, 2, 1, 1, 1);
  EXPECT_FALSE(SchrijfStaafKnoopCel(b.m, 1, KolomKnoopI, "9"));  // never cut to 5
  EXPECT_FALSE(SchrijfStaafKnoopCel(b.m, 1, KolomKnoopI, "0"));
  EXPECT_EQ(b.m.StaafKnopen[0][0], 1);
  EXPECT_TRUE(SchrijfStaafKnoopCel(b.m, 1, KolomKnoopJ, "  5"));
  EXPECT_EQ(b.m.StaafKnopen[0][1], 5);
  // The message drops the blanks in front of the column heading and names the range that is
  // allowed.
  EXPECT_EQ(StaafKnoopCelFout(20000, b.m, 1, "  i - node no.", "9"),
            "Beam 1, i - node no.: \"9\" is not between 1 and 5. The input has not been accepted.");
}

// The flag switches only the check on equal nodes: {4, 4} passes without it, but a node 0 is
// refused either way.
TEST(StavenTabel, ControleBijOK) {
  struct Geval {
    const char* naam;
    std::array<int, 2> knopen;
    bool vinkje;
    const char* melding;  // "" passes
  };
  const Geval gevallen[] = {
      {"goed", {1, 2}, true, ""},
      {"nul", {0, 2}, true,
       "At beam   2: Node number smaller than zero or larger than the total number of nodes available has "
       "been entered (<= 5)"},
      {"nul zonder vinkje", {3, 0}, false,
       "At beam   2: Node number smaller than zero or larger than the total number of nodes available has "
       "been entered (<= 5)"},
      {"gelijk", {4, 4}, true, "At beam   2 is node i equal to node j (4)"},
      {"gelijk zonder vinkje", {4, 4}, false, ""},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    auto b = VijfKnopen();
    b.Staaf(1, 2, 1, 1, 1);
    b.Staaf(1, 2, 1, 1, 1);
    // Bar 1 stays correct, so the reported bar number has to come from the second one.
    b.m.StaafKnopen[1] = g.knopen;
    const auto f = ControleerStaafKnopen(b.m, 20000, g.vinkje);
    if (*g.melding == '\0') {
      EXPECT_FALSE(f.has_value());
    } else {
      ASSERT_TRUE(f.has_value());
      EXPECT_EQ(f->staaf, 2);
      EXPECT_EQ(f->tekst, g.melding);
    }
  }
}

// Direction does not count: 1-2 and 2-1 form a pair, while 2-3 shares just one node with them and
// is left out.
TEST(StavenTabel, StavenOpDezelfdeKnopenInBeideRichtingen) {
  auto b = VijfKnopen();
  b.Staaf(1, 2, 1, 1, 1);
  b.Staaf(2, 3, 1, 1, 1);
  b.Staaf(2, 1, 1, 1, 1);
  EXPECT_EQ(DubbeleStaven(b.m), (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(DubbeleStavenVraag(20000, 1, 3),
            " Beam no. 1 and beam no. 3 are connecting to the same node numbers. This is strange, but it is "
            "allowed to do so theoretically. Click at the 'Yes' button in order to remove beam no. 3 "
            "automatically.");
}

TEST(StavenTabel, NieuweStavenKrijgenDeEigenschappenVanDeLaatsteEnGeenKnopen) {
  auto b = VijfKnopen();
  b.Staaf(1, 2, 2.1e8, 3e-3, 4e-5);
  // The list has entries 0 and 1 before the growth, so entry 2 below can only come from the
  // copying.
  b.m.StEig.STAAFTYPE.assign(2, "HEA 200");
  ZetAantalStaven(b.m, 3);
  EXPECT_EQ(b.m.AantalStaven, 3);
  EXPECT_EQ(b.m.StaafKnopen[2], (std::array<int, 2>{0, 0}));
  EXPECT_EQ(b.m.StEig.SE[2], b.m.StEig.SE[0]);
  EXPECT_EQ(b.m.StEig.STAAFTYPE[2], "HEA 200");
  ZetAantalStaven(b.m, 1);
  EXPECT_EQ(b.m.AantalStaven, 1);
  EXPECT_EQ(b.m.StaafKnopen.size(), 1u);
}

TEST(StavenTabel, LengteVoorDeHint) {
  auto b = VijfKnopen();
  b.Staaf(1, 2, 1, 1, 1);  // (0, 0) to (3, 4)
  // Node 9 does not exist, so the length has no value instead of reading past the coordinates.
  b.Staaf(1, 9, 1, 1, 1);
  EXPECT_EQ(StaafLengteVoorHint(b.m, 1), 5.0);
  EXPECT_FALSE(StaafLengteVoorHint(b.m, 2).has_value());
}

}  // namespace

}  // namespace staventabel_test
