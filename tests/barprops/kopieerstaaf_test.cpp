// Copying the properties of one bar to other bars: the copy window (2D and 3D) and the
// one-bar window of the 3D plot.

#include "barprops/kopieerstaaf.h"

#include <gtest/gtest.h>

#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

// A namespace of its own: the test program compiles several test files as one.
namespace kopieerstaaf_test {

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// Four 3D bars, each with values of its own.
Model VierStaven3D() {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 5; ++k) b.Knoop(k, 0, 0);
  for (int s = 1; s <= 4; ++s) b.Staaf(s, s + 1, 2e8 + s, 8e7 + s, 1e-3 * s, 1e-7 * s, 1e-5 * s, 2e-5 * s, 0.1 * s);
  Model m = b.m;
  m.StEig.STAAFTYPE = {"a", "b", "c", "d", ""};
  for (int s = 0; s < 4; ++s) m.StEig.SE[static_cast<std::size_t>(s)][13] = 100 + s;
  m.StEig.WelvingZijde = {'B', 'F', 'F', 'F'};
  m.StEig.WeerstandsMom3D = {{1, 2, 3, 4, 5}, {}, {}, {}};
  m.StEig.MaxMinSpanningen3D = {{235, -235}, {}, {}, {}};
  return m;
}

// The section kinds of a pasted row: a kind set at the source is set at the target, one not
// set there leaves the target's; bars outside the model and absent kind tables change nothing.
TEST(VerplaatsenEC3Vormen, ZetDeSoortenVanDeBronErbij) {
  Model m = VierStaven3D();
  m.StEig.EC3IofHDoorsnede = {true, false, false, false};
  m.StEig.EC3UVormigeDoorsnede = {false, false, true, false};
  m.StEig.EC3CirkelVormigHol.clear();
  VerplaatsenEC3Vormen(m, 3, 1);
  EXPECT_EQ(m.StEig.EC3IofHDoorsnede, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(m.StEig.EC3UVormigeDoorsnede, (std::vector<bool>{false, false, true, false}));
  for (auto [doel, bron] : {std::pair{5, 1}, {0, 1}, {2, 5}, {2, 0}}) {
    VerplaatsenEC3Vormen(m, doel, bron);
    EXPECT_FALSE(m.StEig.EC3IofHDoorsnede[1]) << doel << " " << bron;
  }
  VerplaatsenEC3Vormen(m, 2, 1);
  EXPECT_TRUE(m.StEig.EC3IofHDoorsnede[1]);
  EXPECT_TRUE(m.StEig.EC3CirkelVormigHol.empty());
}

TEST(KopieerAlleEigenschappen, DrieDNaarEenLijstMetDeBronZelf) {
  Model m = VierStaven3D();
  EXPECT_EQ(KopieerAlleEigenschappen(m, 1, {3, 1, 4}), 3);
  for (std::size_t t : {2u, 3u}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(m.StEig.STAAFTYPE[t], "a");
    EXPECT_EQ(m.StEig.SE[t], m.StEig.SE[0]);  // SE 0 to 13, Ip included
    EXPECT_EQ(m.StEig.WelvingZijde[t], 'B');
    EXPECT_EQ(m.StEig.WeerstandsMom3D[t], m.StEig.WeerstandsMom3D[0]);
    EXPECT_EQ(m.StEig.MaxMinSpanningen3D[t][1], -235.0);
  }
  EXPECT_EQ(m.StEig.STAAFTYPE[1], "b");  // bar 2 is not in the list
  EXPECT_EQ(m.StEig.SE[0][0], 2e8 + 1);  // the source onto itself unharmed
}

TEST(KopieerAlleEigenschappen, BronBuitenDeStavenKopieertNiets) {
  Model m = VierStaven3D();
  const Model voor = m;
  EXPECT_EQ(KopieerAlleEigenschappen(m, 5, {1, 2}), 0);
  EXPECT_EQ(KopieerAlleEigenschappen(m, 0, {1, 2}), 0);
  EXPECT_EQ(m.StEig.SE, voor.StEig.SE);
  // A target above the bar count is passed over; one below 1 ends the list.
  EXPECT_EQ(KopieerAlleEigenschappen(m, 2, {9, 3, 0, 4}), 1);
  EXPECT_EQ(m.StEig.SE[3], voor.StEig.SE[3]);
}

TEST(KopieerAlleEigenschappen, Eurocode3VormZonderBronVervalt) {
  Model m = VierStaven3D();
  m.SpanningsBerekening3D = true;
  m.SpanningsControleElastisch = false;
  m.StEig.EC3IofHDoorsnede = {true, false, false, false};
  m.StEig.BreedteEC3IofHDoorsnede = {200, 0, 0, 0};
  m.StEig.EC3RechthoekigeHolleDoorsnede = {false, true, true, true};
  m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend = {false, false, false, false};
  KopieerAlleEigenschappen(m, 1, {2, 3});
  EXPECT_TRUE(m.StEig.EC3IofHDoorsnede[1]);
  EXPECT_EQ(m.StEig.BreedteEC3IofHDoorsnede[2], 200.0);
  EXPECT_FALSE(m.StEig.EC3RechthoekigeHolleDoorsnede[1]);  // no stale shape of another family
  EXPECT_TRUE(m.StEig.EC3RechthoekigeHolleDoorsnede[3]);
  // Without the EC3 buckling check the in-plane ratio is the program's to compute.
  EXPECT_TRUE(m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend[1]);
  EXPECT_FALSE(m.KnikEnKip2D.KnikVerhoudingInHetVlakBerekend[3]);
}

TEST(KopieerAlleEigenschappen, TweeDKopieertSchakelaarsEnScharnieren) {
  kvtest::ModelBouwer2D b;
  for (int k = 0; k < 3; ++k) b.Knoop(k, 0);
  b.Staaf(1, 2, 2.1e8, 0.01, 1e-4);
  b.Staaf(2, 3, 1e8, 0.02, 2e-4);
  Model m = b.m;
  m.StEig.SE[0].resize(12);
  m.StEig.SE[0][11] = 1.3;
  m.StEig.PrismatischeStaaf = {true, false, true};
  m.StEig.Draad.assign(2, {});
  m.StEig.Draad[0].DraadVormigeStaaf = true;
  m.StEig.PlastischeScharnieren2D.assign(2, {});
  m.StEig.PlastischeScharnieren2D[0].MPI = 55;
  m.StEig.StaafGewapendbeton = {{0, 25, 500, 0.03, 0.03}, {0, 0, 0, 0, 0}};
  EXPECT_EQ(KopieerAlleEigenschappen(m, 1, {2}), 1);
  EXPECT_EQ(m.StEig.SE[1][0], 2.1e8);
  EXPECT_EQ(m.StEig.SE[1][11], 1.3);
  EXPECT_FALSE(m.StEig.PrismatischeStaaf[2]);
  EXPECT_TRUE(m.StEig.Draad[1].DraadVormigeStaaf);
  EXPECT_EQ(m.StEig.PlastischeScharnieren2D[1].MPI, 55.0);
  EXPECT_EQ(m.StEig.StaafGewapendbeton[1][1], 0.0);  // 2D concrete is not copied
}

// 2D: every value of the source's row, its description and its switches, at the target.
TEST(KopieerAlleEigenschappen, TweeDElkVeldVanDeRij) {
  kvtest::ModelBouwer2D b;
  for (int k = 0; k < 3; ++k) b.Knoop(k, 0);
  b.Staaf(1, 2, 2.1e8, 0.01, 1e-4);
  b.Staaf(2, 3, 1e8, 0.02, 2e-4);
  Model m = b.m;
  m.StEig.STAAFTYPE = {"ligger", "", ""};
  m.StEig.SE[0].resize(12);
  for (std::size_t i = 0; i < 12; ++i) m.StEig.SE[0][i] = 1.0 + static_cast<double>(i);
  m.StEig.PrismatischeStaaf = {false, false, true};
  m.StEig.PlastischeScharnieren2D.assign(2, {});
  m.StEig.PlastischeScharnieren2D[0] = {55, 56, 500, 501, 1.2, 0.4};
  EXPECT_EQ(KopieerAlleEigenschappen(m, 1, {2}), 1);
  EXPECT_EQ(m.StEig.SE[1], m.StEig.SE[0]);
  EXPECT_EQ(m.StEig.STAAFTYPE[1], "ligger");
  EXPECT_EQ(m.StEig.PrismatischeStaaf[2], m.StEig.PrismatischeStaaf[1]);
  const auto& p = m.StEig.PlastischeScharnieren2D;
  EXPECT_EQ(std::tie(p[1].MPI, p[1].MPJ, p[1].NPI, p[1].NPJ, p[1].Alfa, p[1].Beta),
            std::tie(p[0].MPI, p[0].MPJ, p[0].NPI, p[0].NPJ, p[0].Alfa, p[0].Beta));
}

class EenStaaf3D : public ::testing::Test {
 protected:
  void SetUp() override { in.GeluidBoodschap = false; }
  Instellingen in;
  OpnameShell shell;
};

TEST_F(EenStaaf3D, TekstenOpslaanEnPoissonGrenzen) {
  Model m = VierStaven3D();
  m.StEig.SE[1][1] = 0;
  EXPECT_EQ(EenStaafTeksten3D(m, 2, false).Poisson, "0");
  EenStaafWaarden3D w = EenStaafTeksten3D(m, 1, true);
  w.Beta = "90";
  for (const auto& [nu, goed] : std::vector<std::pair<const char*, bool>>{
           {"0.5", true}, {"0", true}, {"0.51", false}, {"-0.01", false}}) {
    SCOPED_TRACE(nu);
    Model k = m;
    w.Poisson = nu;
    shell.Wis();
    EXPECT_EQ(OpslaanEenStaaf3D(k, 1, w, in, shell), goed);
    if (!goed) {
      EXPECT_EQ(shell.Berichten().at(0).tekst, T(3503));
      EXPECT_EQ(k.StEig.SE, m.StEig.SE);  // a refusal writes nothing
    }
  }
  w.Poisson = "0.25";
  w.EModulus = "2e8";
  ASSERT_TRUE(OpslaanEenStaaf3D(m, 1, w, in, shell));
  EXPECT_DOUBLE_EQ(m.StEig.SE[0][6], std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(m.StEig.SE[0][1], 2e8 / 2.5);
  EXPECT_EQ(EenStaafTeksten3D(m, 1, true).Beta, " 9.0000E+01");
  // A value that is no number is named and nothing is written.
  w.A = "1.2.3";
  shell.Wis();
  const Model voor = m;
  EXPECT_FALSE(OpslaanEenStaaf3D(m, 1, w, in, shell));
  EXPECT_EQ(m.StEig.SE, voor.StEig.SE);
  EXPECT_EQ(shell.Berichten().size(), 1u);
}

TEST_F(EenStaaf3D, KopieSlaatDeBronOverEnLaatIp) {
  Model m = VierStaven3D();
  EXPECT_EQ(KopieerEenStaaf3D(m, 1, {1, 2, 3, 4}), 3);
  for (std::size_t t : {1u, 2u, 3u}) {
    SCOPED_TRACE(t);
    for (std::size_t e = 0; e <= 12; ++e) EXPECT_EQ(m.StEig.SE[t][e], m.StEig.SE[0][e]) << e;
    EXPECT_EQ(m.StEig.SE[t][13], 100.0 + static_cast<double>(t));  // each keeps its Ip
    EXPECT_EQ(m.StEig.STAAFTYPE[t], "a");
    EXPECT_EQ(m.StEig.WelvingZijde[t], 'B');
    EXPECT_EQ(m.StEig.WeerstandsMom3D[t][4], 5.0);
  }
}

}  // namespace

}  // namespace kopieerstaaf_test
