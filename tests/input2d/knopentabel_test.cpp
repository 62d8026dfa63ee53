/*
 * Checks how opening the node table prepares a model, how coinciding nodes are found and how the Y
 * coordinates are reversed. Opening fills in what a new model lacks but keeps supports that are
 * already there. The tests work directly on the model's arrays, where coordinates are indexed from
 * zero and supports by node number.
 */
#include "input2d/knopentabel.h"

#include <gtest/gtest.h>

#include "model/model.h"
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

TEST(KnopenTabel, GelijkeKnopenExactInVolgorde) {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(3, 3);
  b.Knoop(0, 0);
  b.Knoop(3, 3 + 1e-12);  // not exactly equal: no pair
  b.Knoop(0, 0);
  // Three coinciding nodes give every pair, lower number first, and nodes 2 and 4 give none.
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
  // Changing a sign loses no digits, so exact comparison is possible.
  EXPECT_EQ(b.m.KnoopCoordinaten, voor);
}

}  // namespace

}  // namespace knopentabel_test
