#include "input2d/knopentabel.h"

#include <gtest/gtest.h>

#include "core/model.h"
#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace knopentabel_test {

namespace {

TEST(KnopenTabel, NieuwModelBegintMetTweeKnopenInDeOorsprong) {
  Model m;
  m.AantalBasisBelastingen = 1;
  OpenKnopenTabel(m);
  EXPECT_EQ(m.AantalKnopen, 2);
  EXPECT_EQ(m.KnoopCoordinaten, (std::vector<std::vector<double>>{{0, 0}, {0, 0}}));
  ASSERT_EQ(m.Opleggingen.size(), 3u);
  EXPECT_EQ(m.Opleggingen[2], std::vector<double>(3, VrijeWaarde));
  EXPECT_EQ(m.KnoopBelastingen[0].size(), 7u);
}

TEST(KnopenTabel, BestaandeOpleggingenBlijven) {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Inklemming(1);
  OpenKnopenTabel(b.m);
  EXPECT_EQ(b.m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
}

TEST(KnopenTabel, CelAlleenGeschrevenAlsHetEenGetalIs) {
  kvtest::ModelBouwer2D b;
  b.Knoop(1, 2);
  EXPECT_TRUE(SchrijfCoordinaatCel(b.m, 1, KolomX, " 1,5"));
  EXPECT_EQ(b.m.KnoopCoordinaten[0][0], 1.5);
  for (const char* t : {"", "1.2.3", "e"}) {
    EXPECT_FALSE(SchrijfCoordinaatCel(b.m, 1, KolomY, t)) << t;
    EXPECT_EQ(b.m.KnoopCoordinaten[0][1], 2.0) << t;
  }
  EXPECT_EQ(CoordinaatCelFout(20000, 1, "Y-Coordinates [m]", "   "),
            "Node 1, Y-Coordinates [m]: the cell is empty; enter a value. The input has not been accepted.");
  EXPECT_EQ(CoordinaatCelFout(20000, 1, "Y", "-3.25E+01"), "");
}

TEST(KnopenTabel, AantalKnopenGroeitVrijEnKrimptNietVoorbijEenStaaf) {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Staaf(1, 2, 1, 1, 1);
  EXPECT_EQ(ZetAantalKnopen(b.m, 4), 0);
  EXPECT_EQ(b.m.AantalKnopen, 4);
  EXPECT_EQ(b.m.Opleggingen[4], std::vector<double>(3, VrijeWaarde));
  EXPECT_EQ(ZetAantalKnopen(b.m, 1), 2);  // node 2 is bar 1's node J
  EXPECT_EQ(b.m.AantalKnopen, 2);
}

TEST(KnopenTabel, GelijkeKnopenExactInVolgorde) {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(3, 3);
  b.Knoop(0, 0);
  b.Knoop(3, 3 + 1e-12);  // not exactly equal: no pair
  b.Knoop(0, 0);
  EXPECT_EQ(GelijkeKnopen(b.m), (std::vector<std::pair<int, int>>{{1, 3}, {1, 5}, {3, 5}}));
}

TEST(KnopenTabel, TweemaalYOmkerenHerstelt) {
  kvtest::ModelBouwer2D b;
  b.Knoop(1.25, -3.5);
  b.Knoop(0, 7);
  const auto voor = b.m.KnoopCoordinaten;
  KeerYOm(b.m);
  EXPECT_EQ(b.m.KnoopCoordinaten[0][1], 3.5);
  KeerYOm(b.m);
  EXPECT_EQ(b.m.KnoopCoordinaten, voor);
}

}  // namespace

}  // namespace knopentabel_test
