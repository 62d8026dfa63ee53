/*
 * Checks the functions behind the table of concentrated masses: units, row sizes, writing and
 * copying of cells, and the check on negative values. Each test builds a small model, sizes
 * KnoopMassas with OpenMassaTabel or by hand, and then works on that one array. Nodes count from 1
 * in the calls but from 0 in KnoopMassas, and a row holds the mass first, then the inertias.
 */
#include "tables/massatabel.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace massatabel_test {

namespace {

constexpr int EN = 20000;

TEST(MassaTabel, EenhedenEnControle) {
  kvtest::ModelBouwer2D b;
  for (int k = 0; k < 3; ++k) b.Knoop(k, 0);
  b.m.Eenheden = {1, 2};
  EXPECT_EQ(MassaEenheid(b.m) + " " + TraagheidEenheid(b.m), "kg kg.mm2");
  b.m.Eenheden = {0, 2};
  EXPECT_EQ(MassaEenheid(b.m) + " " + TraagheidEenheid(b.m), "lb lb.ft2");
  // Three nodes give four rows in a plane frame, the last one spare; a space frame gets no spare
  // row.
  OpenMassaTabel(b.m, Dimensie::TweeD);
  ASSERT_EQ(b.m.KnoopMassas.size(), 4u);
  EXPECT_EQ(b.m.KnoopMassas[0].size(), 2u);
  // Fresh rows hold zeros, which pass the check and do not count as masses being present.
  EXPECT_TRUE(ControleerMassas(b.m, Dimensie::TweeD, EN).empty());
  EXPECT_FALSE(MassasAanwezig(b.m));
  // Node 2 with inertia -1 and node 3 with mass -5: node 2 is the one reported.
  EXPECT_TRUE(SchrijfMassaCel(b.m, Dimensie::TweeD, 2, KolomTraagheid, "-1"));
  EXPECT_TRUE(SchrijfMassaCel(b.m, Dimensie::TweeD, 3, KolomMassa, "-5"));
  EXPECT_EQ(ControleerMassas(b.m, Dimensie::TweeD, EN), std::vector<std::string>{
      "Concentrated inertion moment of the mass has to larger than zero. It concerns node no.: 2"});
  EXPECT_FALSE(SchrijfMassaCel(b.m, Dimensie::TweeD, 1, KolomMassa, ""));
  EXPECT_FALSE(MassaCelFout(EN, 1, "kop", "").empty());
  // Storage does have a fourth row, but there is no node 4, so the write must be refused.
  EXPECT_FALSE(SchrijfMassaCel(b.m, Dimensie::TweeD, 4, KolomMassa, "1"));
  // A plane frame has one inertia column.
  EXPECT_FALSE(SchrijfMassaCel(b.m, Dimensie::TweeD, 1, KolomTraagheid + 1, "1"));
  // Node 3 is the source and node 1 the target: its mass -5 and untouched inertia 0 land in row 0.
  for (int kol : {KolomMassa, KolomTraagheid}) KopieerMassaWaarde(b.m, Dimensie::TweeD, kol, 3, 1);
  EXPECT_EQ(b.m.KnoopMassas[0], (std::vector<double>{-5, 0}));
}

kvtest3d::ModelBouwer3D VijfKnopen() {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 5; ++k) b.Knoop(k, 0, 0);
  return b;
}

TEST(MassaTabel, RuimteNegatieveMassaStoptNegatieveTraagheidPerKnoop) {
  auto b = VijfKnopen();
  b.m.KnoopMassas.assign(5, std::vector<double>(4, 0.0));
  b.m.KnoopMassas[1] = {1, 0, -1, -1};  // node 2: one message for the node
  b.m.KnoopMassas[4] = {1, -1, 0, 0};   // node 5
  EXPECT_EQ(ControleerMassas(b.m, Dimensie::DrieD, EN), (std::vector<std::string>{
      "Concentrated inertion moment of the mass has to larger than zero. It concerns node no.: 2",
          "Concentrated inertion moment of the mass has to larger than zero. It concerns node no.: 5"}));
  // Node 2 comes earlier and keeps its message; node 5, reported above, is no longer reached.
  b.m.KnoopMassas[2] = {-3, 0, 0, 0};  // node 3: the checking ends there
  EXPECT_EQ(ControleerMassas(b.m, Dimensie::DrieD, EN), (std::vector<std::string>{
      "Concentrated inertion moment of the mass has to larger than zero. It concerns node no.: 2",
          "The concentrated mass has to be larger than zero. It concerns node no.: 3"}));
}

TEST(MassaTabel, RuimteVierWaardenPerKnoopZonderReserveRij) {
  auto b = VijfKnopen();
  OpenMassaTabel(b.m, Dimensie::DrieD);
  ASSERT_EQ(b.m.KnoopMassas.size(), 5u);
  EXPECT_EQ(b.m.KnoopMassas[4].size(), 4u);
  // KolomTraagheid + 2 is the third and last inertia, index 3 of the row.
  EXPECT_TRUE(SchrijfMassaCel(b.m, Dimensie::DrieD, 5, KolomTraagheid + 2, "7"));
  EXPECT_FALSE(SchrijfMassaCel(b.m, Dimensie::DrieD, 5, KolomTraagheid + 3, "7"));
  KopieerMassaWaarde(b.m, Dimensie::DrieD, KolomTraagheid + 2, 5, 1);
  EXPECT_EQ(b.m.KnoopMassas[0], (std::vector<double>{0, 0, 0, 7}));
}

}  // namespace

}  // namespace massatabel_test
