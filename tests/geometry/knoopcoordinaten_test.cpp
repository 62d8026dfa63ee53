// The coordinate cells and the node count that the node tables of both programs share.

#include "geometry/knoopcoordinaten.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"

namespace {

TEST(KnoopCoordinaten, CelAlleenGeschrevenAlsHetEenGetalIs) {
  kvtest::ModelBouwer2D b;
  b.Knoop(1, 2);
  // A leading space and a decimal comma are both accepted: " 1,5" goes into column 1 of node 1 as
  // 1.5.
  EXPECT_TRUE(SchrijfCoordinaatCel(b.m, 1, 1, 2, " 1,5"));
  EXPECT_EQ(b.m.KnoopCoordinaten[0][0], 1.5);
  // An empty text, a text with two points and a lone exponent letter are no numbers, so the call
  // returns false and the old 2.0 stays.
  for (const char* t : {"", "1.2.3", "e"}) {
    EXPECT_FALSE(SchrijfCoordinaatCel(b.m, 1, 2, 2, t)) << t;
    EXPECT_EQ(b.m.KnoopCoordinaten[0][1], 2.0) << t;
  }
  EXPECT_EQ(CoordinaatCelFout(20000, 1, "Y-Coordinates [m]", "   "),
            "Node 1, Y-Coordinates [m]: the cell is empty; enter a value. The input has not been accepted.");
  EXPECT_EQ(CoordinaatCelFout(20000, 1, "Y", "-3.25E+01"), "");
}

TEST(KnoopCoordinaten, ZAlleenInDeRuimte) {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(1, 2, 3);
  EXPECT_TRUE(SchrijfCoordinaatCel(b.m, 1, 3, 3, "-4"));
  EXPECT_EQ(b.m.KnoopCoordinaten[0], (std::vector<double>{1, 2, -4}));
  // A plane frame has no third column: nothing is written.
  kvtest::ModelBouwer2D v;
  v.Knoop(1, 2);
  EXPECT_FALSE(SchrijfCoordinaatCel(v.m, 1, 3, 2, "-4"));
  EXPECT_EQ(v.m.KnoopCoordinaten[0], (std::vector<double>{1, 2}));
}

TEST(KnoopCoordinaten, AantalKnopenGroeitVrijEnKrimptNietVoorbijEenStaaf) {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Staaf(1, 2, 1, 1, 1);
  EXPECT_EQ(ZetAantalKnopen(b.m, 4), 0);
  EXPECT_EQ(b.m.AantalKnopen, 4);
  // Supports are indexed by the node number itself, coordinates from 0, so row 4 belongs to the
  // new node 4, which starts free in all three directions.
  EXPECT_EQ(b.m.Opleggingen[4], std::vector<double>(3, VrijeWaarde));
  EXPECT_EQ(ZetAantalKnopen(b.m, 1), 2);  // node 2 is bar 1's node J
  EXPECT_EQ(b.m.AantalKnopen, 2);
}

TEST(KnoopCoordinaten, AantalVerlagenStoptBijEenKnoopVanEenStaaf) {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 4; ++k) b.Knoop(k, 0, 0);
  b.Staaf(1, 3, 1, 1, 1, 1, 1, 1);
  // Nodes go from the top down: 4 is free and goes, 3 is held by bar 1 and stops the count. Node 2
  // is free too but lies below 3, so it stays.
  EXPECT_EQ(ZetAantalKnopen(b.m, 1), 3);
  EXPECT_EQ(b.m.AantalKnopen, 3);
  EXPECT_EQ(b.m.KnoopCoordinaten.size(), 3u);
  // One row more than there are nodes, because of the indexing by node number.
  EXPECT_EQ(b.m.Opleggingen.size(), 4u);
}

}  // namespace
