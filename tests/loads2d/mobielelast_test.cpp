// Moving loads: the places of the train on a bar, two bars in a row, the run on over a
// connected bar forward and in reverse, the check of the input, and the cases appended
// in 2D and 3D.

#include "loads2d/mobielelast.h"

#include <gtest/gtest.h>

#include "loads2d/belastinggevallen.h"
#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

namespace mobielelast_test {

namespace {

using kvtest::ModelBouwer2D;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

/// Bars of length 4 from (0, 0): bar 1 to (4, 0), bar 2 (4, 0) → (8, 0), bar 3 ending at
/// (4, 0) from (4, 4).
ModelBouwer2D Ligger(int gevallen = 1) {
  ModelBouwer2D b(gevallen);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0), n3 = b.Knoop(8, 0), n4 = b.Knoop(4, 4);
  b.Staaf(n1, n2, 2e8, 0.01, 1e-4);
  b.Staaf(n2, n3, 2e8, 0.01, 1e-4);
  b.Staaf(n4, n2, 2e8, 0.01, 1e-4);
  b.m.AantalBasisBelastingen = gevallen;
  OpenBelastingGevallen(b.m);
  return b;
}

MobieleLastInvoer Invoer(const Model& m, std::vector<std::array<double, 2>> trein, std::vector<int> staven) {
  MobieleLastInvoer in;
  in.Trein = std::move(trein);
  MaatMobieleLastInvoer(m, in);
  for (int s : staven) in.StaafAktief[s - 1] = true;
  for (int& n : in.AantalPosities) n = 5;
  return in;
}

/// The point loads of case c: (bar, place, value).
std::vector<std::array<double, 3>> Lasten(const Model& m, int c) {
  std::vector<std::array<double, 3>> v;
  const auto& t = m.StaafPuntBelastingen[c - 1];
  for (int k = 0; k < m.AantalPuntBelastingen[c - 1]; ++k) v.push_back({double(t.FFSN[k]), t.XF[k], t.FF[k]});
  return v;
}

TEST(MobieleLast, VijfPlaatsenOpEenStaaf) {
  ModelBouwer2D b = Ligger();
  const MobieleLastInvoer in = Invoer(b.m, {{0, 10}}, {1});
  EXPECT_EQ(TelBasisBelastingen(in, 1), 6);
  ASSERT_EQ(ControleerMobieleLast(b.m, in, 20000), "");
  EXPECT_EQ(GenereerMobieleLast(b.m, in, false, 20000), 5);
  ASSERT_EQ(b.m.AantalBasisBelastingen, 6);
  const double plaats[] = {0.004, 1, 2, 3, 3.996};
  for (int c = 2; c <= 6; ++c) {
    const auto l = Lasten(b.m, c);
    ASSERT_EQ(l.size(), 1u) << c;
    EXPECT_EQ(l[0][0], 1);
    EXPECT_NEAR(l[0][1], plaats[c - 2], 1e-12) << c;
    EXPECT_EQ(l[0][2], 10);
    EXPECT_EQ(b.m.StaafPuntBelastingen[c - 1].HF[0], 90);
    EXPECT_TRUE(b.m.StaafPuntBelastingen[c - 1].HFGlobaal[0]);
    EXPECT_EQ(BasisTekst(b.m, c), "Mobile point load system on beam no. 1");
  }
}

TEST(MobieleLast, TweeStavenOpEenRij) {
  ModelBouwer2D b = Ligger();
  MobieleLastInvoer in = Invoer(b.m, {{0, 10}}, {1, 2});
  in.OverAansluitendeStaven = false;
  EXPECT_EQ(TelBasisBelastingen(in, 1), 11);
  EXPECT_EQ(GenereerMobieleLast(b.m, in, false, 20000), 9);
  // Bar 2 starts at its first step: its place at node I was bar 1's last.
  const auto l = Lasten(b.m, 7);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0][0], 2);
  EXPECT_NEAR(l[0][1], 1, 1e-12);
}

TEST(MobieleLast, VerderOverAansluitendeStaaf) {
  // Points at 0 and 3 with 5 positions on bar 1: at positions 2 to 4 the second point
  // runs beyond node J (4, 0).
  struct Geval {
    const char* naam;
    int verder;     // the other ticked bar
    bool door;      // run on
    double plaats;  // the second point's place at position 3 (p = 2, x = 5)
  };
  const Geval gevallen[] = {
      {"forward onto bar 2", 2, true, 1.0},   // bar 2 starts at node 2: 1 beyond the joint
      {"reverse onto bar 3", 3, true, 3.0},   // bar 3 ends at node 2: 1 back from its node J
      {"not on", 2, false, -1},
  };
  for (const Geval& g : gevallen) {
    ModelBouwer2D b = Ligger();
    MobieleLastInvoer in = Invoer(b.m, {{0, 10}, {3, 5}}, {1, g.verder});
    in.OverAansluitendeStaven = g.door;
    in.AantalPosities[g.verder - 1] = 2;
    ASSERT_EQ(ControleerMobieleLast(b.m, in, 20000), "") << g.naam;
    GenereerMobieleLast(b.m, in, false, 20000);
    const auto l = Lasten(b.m, 4);  // case 1 is the model's own; position 3 of bar 1
    if (g.door) {
      ASSERT_EQ(l.size(), 2u) << g.naam;
      EXPECT_EQ(l[1][0], g.verder) << g.naam;
      EXPECT_NEAR(l[1][1], g.plaats, 1e-12) << g.naam;
      EXPECT_EQ(BasisTekst(b.m, 4), "Continuous point load system of beam no. "
                                    "1 to beam no. " + std::to_string(g.verder)) << g.naam;
    } else {
      ASSERT_EQ(l.size(), 1u) << g.naam;
      EXPECT_EQ(l[0][0], 1);
      EXPECT_EQ(BasisTekst(b.m, 4), "Mobile point load system on beam no. 1");
    }
  }
}

TEST(MobieleLast, Controle) {
  ModelBouwer2D b = Ligger();
  const struct {
    std::vector<std::array<double, 2>> trein;
    std::vector<int> staven;
    int posities;
    std::string fout;
  } gevallen[] = {
      {{{0, 10}}, {}, 5, T(4076)},
      {{}, {1}, 5, T(4050)},
      {std::vector<std::array<double, 2>>(11, {0, 1}), {1}, 5,
          "The mobile load system is not allowed to have more than 10 point loads"},
      {{{0, 10}, {1, 0}}, {1}, 5, "The value of point load no. 2, of the load system, has to be unequal to zero"},
      {{{0, 10}, {1, 1}, {1, 2}}, {1}, 5, "The place of point load no. 2 is equal to that of point load no. 3"},
      {{{-1, 10}}, {1}, 5, "The relative place of point load no. 1 from the load system has to be larger are equal "
                           "to zero"},
      {{{0, 10}}, {1}, 1, "A moving load needs at least 2 places on beam no. 1"},
  };
  for (const auto& g : gevallen) {
    MobieleLastInvoer in = Invoer(b.m, g.trein, g.staven);
    in.Trein = g.trein;
    in.AantalPosities[0] = g.posities;
    EXPECT_EQ(ControleerMobieleLast(b.m, in, 20000), g.fout);
  }
}

TEST(MobieleLast, GevallenAchterDeBestaandeEnIn3D) {
  // Two cases and a combination of both before: the generated cases follow them, the
  // combination keeps its cases.
  ModelBouwer2D b = Ligger(2);
  b.m.AantalCombinaties = 1;
  b.m.AantalBasisBelastingenInCombinatie = {2};
  b.m.CombinatieBasisBelastingen = {{1, 2}};
  b.m.CombinatieFactoren = {{1.2, 1.5}};
  OpenBelastingGevallen(b.m);
  MobieleLastInvoer in = Invoer(b.m, {{0, 10}}, {1});
  GenereerMobieleLast(b.m, in, false, 20000);
  EXPECT_EQ(b.m.AantalBasisBelastingen, 7);
  EXPECT_EQ(b.m.AantalBasisBelastingenInCombinatie[0], 2);
  EXPECT_EQ(b.m.CombinatieBasisBelastingen[0][0], 1);
  EXPECT_EQ(b.m.CombinatieBasisBelastingen[0][1], 2);
  // 3D: point loads in the direction chosen.
  Model m3 = Ligger().m;
  m3.ProgrammaModus = "Kalvo3D";
  for (auto& c : m3.KnoopCoordinaten) c.push_back(0);
  in = Invoer(m3, {{0, -10}}, {1});
  in.Richting3D = 2;
  EXPECT_EQ(GenereerMobieleLast(m3, in, true, 20000), 5);
  EXPECT_EQ(m3.AantalPuntlasten3D[2][1], 1);
  EXPECT_EQ(m3.Puntlasten3D[2][1][0].StaafNr, 1);
  EXPECT_NEAR(m3.Puntlasten3D[2][1][0].Plaats, 1, 1e-12);
  EXPECT_TRUE(m3.Puntlasten3D[2][1][0].Globaal);
}

}  // namespace

}  // namespace mobielelast_test
