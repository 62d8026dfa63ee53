// The realisation of 2D bar loads against hand values: the local components of global and
// local directions on an inclined bar, the self weight in every unit system, a combination
// as the factored sum of its base cases, and the guards of short or wrong tables.
#include "barloads/staaflasten2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/tabellenopmaat.h"
#include "support/eigengewichtimperiaal.h"
#include "support/gerealiseerdelasten.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staaflasten2d_test {

namespace {

using kvtest::ModelBouwer2D;

/// A 3-4-5 bar: L = 5, cos θ = 0.6, sin θ = 0.8.
StaafLigging2D Schuin(int) { return {5.0, std::atan2(4.0, 3.0)}; }
StaafLigging2D Horizontaal(int) { return {4.0, 0.0}; }

ModelBouwer2D EenStaaf(int gevallen = 1) {
  ModelBouwer2D b(gevallen);
  b.Staaf(b.Knoop(0, 0), b.Knoop(3, 4), 2.1e8, 0.01, 1e-4);
  return b;
}

TEST(StaafLasten2D, SchuineStaafLokaleComponenten) {
  ModelBouwer2D b = EenStaaf();
  b.Verdeeld(1, 1, 10, 20, -90, true);  // global, along −Y
  b.Punt(1, 1, 2, 7, 90, false);        // along local y
  b.Punt(1, 1, 1, 4, 0, true);          // global X
  const StaafLasten2D r = RealiseerStaafLasten2D(b.m, Schuin, 1.5);
  ASSERT_EQ(r.Gevallen.size(), 1u);
  const auto& l = r.Gevallen[0];
  ASSERT_EQ(l.size(), 3u);
  // Kinds in list order: point forces before distributed loads.
  EXPECT_EQ(l[0].soort, StaafLastSoort2D::Punt);
  EXPECT_EQ(l[2].soort, StaafLastSoort2D::Verdeeld);
  // −Y on the bar: t = −cos θ = −0.6, a = −sin θ = −0.8, times λ = 1.5.
  ExpectRel(l[2].t1(), -0.6 * 15, 1e-14);
  ExpectRel(l[2].t2(), -0.6 * 30, 1e-14);
  ExpectRel(l[2].a1(), -0.8 * 15, 1e-14);
  ExpectRel(l[2].a2(), -0.8 * 30, 1e-14);
  EXPECT_EQ(l[2].x1, 0.0);
  EXPECT_EQ(l[2].x2, 5.0);
  // Local +y: wholly transverse whatever the bar angle.
  ExpectRel(l[0].t1(), 10.5, 1e-14);
  EXPECT_NEAR(l[0].a1(), 0.0, 1e-14);
  EXPECT_EQ(l[0].x1, 2.0);
  // Global X: t = −sin θ, a = cos θ.
  ExpectRel(l[1].t1(), -0.8 * 6, 1e-14);
  ExpectRel(l[1].a1(), 0.6 * 6, 1e-14);
}

TEST(StaafLasten2D, EigenGewichtInElkEenhedenStelsel) {
  // Steel and the imperial section of the shared table, in every unit system.
  for (const kvtest::EigenGewichtGeval& g : kvtest::EigenGewichtGevallen()) {
    SCOPED_TRACE(std::string(g.naam) + " " + std::to_string(g.e[1]));
    ModelBouwer2D b(2);
    b.Staaf(b.Knoop(0, 0), b.Knoop(4, 0), 2.1e8, g.A, 1e-4);
    b.m.Eenheden = g.e;
    b.m.ZwaartekrachtVersnelling = g.g;
    b.m.ZwaartekrachtHoek = 90;
    b.m.EigenGewichtBerekenen = true;
    b.m.StEig.SE[0][3] = g.rho;
    ASSERT_EQ(SE(b.m, 1, SE2D::Dichtheid), g.rho);
    const StaafLasten2D r = RealiseerStaafLasten2D(b.m, Horizontaal, 2.0);
    ASSERT_EQ(r.Gevallen.size(), 2u);
    ASSERT_EQ(r.Gevallen[0].size(), 1u);
    EXPECT_TRUE(r.Gevallen[1].empty());  // base case 1 only
    const StaafLast2D& l = r.Gevallen[0][0];
    EXPECT_EQ(l.soort, StaafLastSoort2D::EigenGewicht);
    // Gravity at 90° on a horizontal bar: wholly transverse, with λ = 2.
    ExpectRel(l.t1(), 2 * g.q, 1e-12);
    ExpectRel(l.t2(), 2 * g.q, 1e-12);
    EXPECT_NEAR(l.a1(), 0.0, 1e-15 * g.q);
  }
}

TEST(StaafLasten2D, CombinatieIsGefactoreerdeSomVanBasisGevallen) {
  ModelBouwer2D b = EenStaaf(2);
  b.Verdeeld(1, 1, 2, 2, 90, false);
  b.Moment(1, 1, 2.5, 8);
  b.Moment(1, 1, 5, 3);
  b.m.StaafMomentBelastingen[0].PlastischMoment[1] = true;  // placed by the hinge search
  b.Punt(2, 1, 1, 10, 90, false);
  b.Combinatie({1, 2}, {1.35, 1.5});
  const StaafLasten2D r = RealiseerStaafLasten2D(b.m, Schuin, 2.0);
  const auto leden = LastCombinaties(b.m);
  ASSERT_EQ(leden.size(), 1u);
  const auto c = CombineerStaafLasten2D(r, leden[0]);
  ASSERT_EQ(c.size(), 4u);
  // λ = 2 on every entered value, times the case's factor; the hinge couple without λ.
  ExpectRel(c[0].t1(), 2 * 1.35 * 2, 1e-14);
  ExpectRel(c[1].M(), 2 * 1.35 * 8, 1e-14);
  ExpectRel(c[2].M(), 1.35 * 3, 1e-14);
  ExpectRel(c[3].t1(), 2 * 1.5 * 10, 1e-14);
  // A member the record does not hold adds nothing.
  EXPECT_TRUE(CombineerStaafLasten2D(r, {{5, 1.0}}).empty());
}

TEST(StaafLasten2D, TabelGrenzen) {
  ModelBouwer2D b = EenStaaf();
  b.Punt(1, 1, 1, 10);
  b.Punt(1, 0, 1, 10);   // no bar 0
  b.Punt(1, 2, 1, 10);   // beyond the frame
  b.m.AantalPuntBelastingen[0] = 9;  // a count beyond its list
  auto& q = b.m.StaafBlokBelastingen[0];
  for (double x2 : {1.0, 3.0}) {  // a block of no length, then one from 1 to 3
    q.BBSN.push_back(1), q.B1.push_back(1), q.B2.push_back(x2), q.F1.push_back(4), q.F2.push_back(6);
    q.HB.push_back(-90), q.HBGlobaal.push_back(false);
  }
  b.m.AantalBlokBelastingen[0] = 2;
  auto& d = b.m.StaafDriehoekBelastingen[0];  // top at node I: one part only
  d.DRSN.push_back(1), d.XD.push_back(0), d.DF.push_back(5), d.HD.push_back(-90), d.HDGlobaal.push_back(false);
  b.m.AantalDriehoekBelastingen[0] = 1;
  // Arbitrary load: 0 → 1 → 1.0002 → 5 on a bar of 5; the part of 0.0002 < L/10000 is left out.
  b.m.WillekeurigeBelastingAanwezig[0] = true;
  b.m.WillekeurigeBelastingen2D.Belasting.assign(1, std::vector<std::array<double, 22>>(1));
  auto& w = b.m.WillekeurigeBelastingen2D.Belasting[0][0];
  w[1] = -90, w[2] = 0, w[3] = 1, w[4] = 1, w[5] = 2, w[6] = 1.0002, w[7] = 2, w[8] = 5, w[9] = 0;

  MaakTabellenOpMaat(b.m);  // as a file read and every calculation road leave it: a count beyond
                            // its list finds rows of bar 0
  const StaafLasten2D r = RealiseerStaafLasten2D(b.m, Schuin, 1.0);
  const auto& l = r.Gevallen[0];
  using S = StaafLastSoort2D;
  EXPECT_EQ(kvtest::SoortenOpStaaf(l, 1),
            (std::vector<S>{S::Punt, S::Blok, S::Driehoek, S::Willekeurig, S::Willekeurig}));
  EXPECT_EQ(l[1].x1, 1.0);
  EXPECT_EQ(l[1].x2, 3.0);
  ExpectRel(l[1].t2(), -6, 1e-14);
  const LijnDelen2D delen = LijnDelen(l[2]);  // the top to node J
  ASSERT_EQ(delen.aantal, 1);
  EXPECT_EQ(delen.deel[0].x1, 0.0);
  EXPECT_EQ(delen.deel[0].x2, 5.0);
  ExpectRel(delen.deel[0].t1, -5, 1e-14);
  EXPECT_EQ(delen.deel[0].t2, 0.0);
  EXPECT_EQ(l[3].x2, 1.0);
  EXPECT_EQ(l[4].x1, 1.0002);
  // One bar of one base case only.
  ModelBouwer2D twee = EenStaaf(2);
  twee.Staaf(1, 2, 2.1e8, 0.01, 1e-4);
  twee.Punt(1, 1, 1, 10);
  twee.Punt(1, 2, 1, 10);
  twee.Punt(2, 2, 1, 10);
  const StaafLasten2D k = RealiseerStaafLasten2D(twee.m, Schuin, 1.0, {2, 0});
  kvtest::VerwachtAlleenStaaf2VanGeval1(k);
}

}  // namespace

}  // namespace staaflasten2d_test
