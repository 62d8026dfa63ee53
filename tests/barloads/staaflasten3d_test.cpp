// The realisation of 3D bar loads against hand values: the local components of global loads
// on an inclined bar whose section is turned by β, the self weight in every unit system, a
// combination as the factored sum of its base cases, and the guards of short or wrong tables.
#include "barloads/staaflasten3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/model.h"
#include "model/modeltabellen.h"
#include "model/tabellenopmaat.h"
#include "solver3d/staafgeometrie3d.h"
#include "support/eigengewichtimperiaal.h"
#include "support/gerealiseerdelasten.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace staaflasten3d_test {

namespace {

using kvtest3d::ModelBouwer3D;

/// The bar (0, 0, 0) → (3, 0, 4) with β = 30°, as the solver's geometry gives it. By hand:
/// x = (0.6, 0, 0.8); before the turn y₀ = (0, 1, 0) (horizontal, across the projection)
/// and z₀ = x × y₀ = (−0.8, 0, 0.6); turned by β: y = cos β·y₀ + sin β·z₀ and
/// z = cos β·z₀ − sin β·y₀.
constexpr double kBeta = std::numbers::pi / 6;
StaafLigging3D Schuin(int) {
  const StaafGeometrie3D g = BepaalStaafGeometrie3D({0, 0, 0}, {3, 0, 4}, kBeta);
  return {g.L, g.assen.x, g.assen.y, g.assen.z};
}
StaafLigging3D Horizontaal(int) { return {4.0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; }

ModelBouwer3D EenStaaf(int gevallen = 1) {
  ModelBouwer3D b(gevallen);
  b.Staaf(b.Knoop(0, 0, 0), b.Knoop(3, 0, 4), 2.1e8, 8e7, 0.01, 1e-6, 1e-4, 1e-4, kBeta);
  return b;
}

void ExpectVec(Vec3 v, Vec3 verwacht) {
  EXPECT_NEAR(v.x, verwacht.x, 1e-14);
  EXPECT_NEAR(v.y, verwacht.y, 1e-14);
  EXPECT_NEAR(v.z, verwacht.z, 1e-14);
}

TEST(StaafLasten3D, SchuineGedraaideStaafLokaleComponenten) {
  const double c = std::cos(kBeta), s = std::sin(kBeta);
  ModelBouwer3D b = EenStaaf();
  b.VerdeeldeLast(1, 1, {0, 0, -10}, {0, 0, -20}, true);  // global −Z
  b.PuntLast(1, 0, {1, 2.5, 7, 0.1, true});               // global X
  b.PuntLast(1, 1, {1, 1, 3, 0, false});                  // local y
  const GerealiseerdeLasten3D r = RealiseerStaafLasten3D(b.m, Schuin, 1.5);
  ASSERT_EQ(r.Gevallen.size(), 1u);
  const auto& l = r.Gevallen[0];
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].soort, StaafLastSoort3D::Verdeeld);
  EXPECT_EQ(l[1].soort, StaafLastSoort3D::Punt);
  EXPECT_EQ(l[2].soort, StaafLastSoort3D::Punt);
  // Global Z in the local axes: (x_Z, y_Z, z_Z) = (0.8, 0.6·sin β, 0.6·cos β).
  ExpectVec(l[0].u[2], {0.8, 0.6 * s, 0.6 * c});
  EXPECT_EQ(l[0].verdeeld.qI.z, -10.0);
  EXPECT_EQ(l[0].verdeeld.qJ.z, -20.0);
  EXPECT_EQ(l[0].f, 1.5);
  // Global X: (0.6, −0.8·sin β, −0.8·cos β); the point load keeps place and distance.
  ExpectVec(l[1].u[0], {0.6, -0.8 * s, -0.8 * c});
  EXPECT_EQ(l[1].punt.richting, 0);
  EXPECT_EQ(l[1].punt.P, 7.0);
  EXPECT_EQ(l[1].punt.a, 2.5);
  EXPECT_EQ(l[1].punt.e, 0.1);
  // Local y: the axis itself whatever the bar and β.
  ExpectVec(l[2].u[1], {0, 1, 0});
}

TEST(StaafLasten3D, EigenGewichtInElkEenhedenStelsel) {
  // Steel and the imperial section of the shared table, in every unit system.
  for (const kvtest::EigenGewichtGeval& g : kvtest::EigenGewichtGevallen()) {
    SCOPED_TRACE(std::string(g.naam) + " " + std::to_string(g.e[1]));
    ModelBouwer3D b(2);
    b.Staaf(b.Knoop(0, 0, 0), b.Knoop(4, 0, 0), 2.1e8, 8e7, g.A, 1e-6, 1e-4, 1e-4);
    b.m.StEig.SE[0][7] = g.rho;
    b.m.Eenheden = g.e;
    b.m.ZwaartekrachtVersnelling = g.g;
    b.m.ZwaartekrachtRichting = 'Z';
    b.m.ZwaartekrachtPositief = false;
    b.m.EigenGewichtBerekenen = true;
    const GerealiseerdeLasten3D r = RealiseerStaafLasten3D(b.m, Horizontaal, 2.0);
    ASSERT_EQ(r.Gevallen.size(), 2u);
    ASSERT_EQ(r.Gevallen[0].size(), 1u);
    EXPECT_TRUE(r.Gevallen[1].empty());  // base case 1 only
    const StaafLast3D& l = r.Gevallen[0][0];
    EXPECT_EQ(l.soort, StaafLastSoort3D::EigenGewicht);
    ExpectRel(l.gewicht, g.q, 1e-12);
    ExpectRel(l.verdeeld.qI.z, -g.q, 1e-12);
    EXPECT_TRUE(l.verdeeld.globaal);
    ExpectVec(l.u[0], {0, 0, -1});  // downwards, along local −z of a horizontal bar
    EXPECT_EQ(l.f, 2.0);            // λ on the weight as on every load
  }
}

TEST(StaafLasten3D, CombinatieIsGefactoreerdeSomVanBasisGevallen) {
  ModelBouwer3D b = EenStaaf(2);
  b.VerdeeldeLast(1, 1, {0, 2, 0}, {0, 2, 0});
  b.PuntLast(2, 2, {1, 1, 10, 0, false});
  b.m.TemperatuurBelasting3DAanwezig = true;
  b.m.TemperatuurBelastingen3D.assign(2, std::vector<std::array<double, 4>>(2));
  b.m.TemperatuurBelastingen3D[1][0] = {20, 0, 5, 1.2};
  b.Combinatie({1, 2}, {1.35, 1.5});
  const GerealiseerdeLasten3D r = RealiseerStaafLasten3D(b.m, Schuin, 2.0);
  const auto leden = LastCombinaties(b.m);
  ASSERT_EQ(leden.size(), 1u);
  const auto c = CombineerStaafLasten3D(r, leden[0]);
  ASSERT_EQ(c.size(), 3u);
  // λ = 2 on every entered value, times the case's factor.
  EXPECT_EQ(c[0].soort, StaafLastSoort3D::Verdeeld);
  ExpectRel(c[0].f, 2 * 1.35, 1e-15);
  EXPECT_EQ(c[1].soort, StaafLastSoort3D::Temperatuur);
  ExpectRel(c[1].f, 2 * 1.5, 1e-15);
  EXPECT_EQ(c[1].temperatuur.T0, 20.0);
  ExpectRel(c[1].temperatuur.alfa, 1.2e-5, 1e-15);
  EXPECT_EQ(c[2].soort, StaafLastSoort3D::Punt);
  ExpectRel(c[2].f * c[2].punt.P, 2 * 1.5 * 10, 1e-15);
  // A member the record does not hold adds nothing.
  EXPECT_TRUE(CombineerStaafLasten3D(r, {{5, 1.0}}).empty());
}

TEST(StaafLasten3D, TabelGrenzen) {
  ModelBouwer3D b = EenStaaf();
  b.PuntLast(1, 2, {1, 1, 10, 0, false});
  b.PuntLast(1, 2, {0, 1, 10, 0, false});   // no bar 0
  b.PuntLast(1, 2, {2, 1, 10, 0, false});   // beyond the frame
  b.PuntLast(1, 2, {1, 9, 0, 0, false});    // of 0, kept: its place is checked
  b.m.AantalPuntlasten3D[0][2] = 9;         // a count beyond its list
  b.m.AantalPuntlasten3D[0][0] = -1;        // and one below 0
  b.VerdeeldeLast(1, 1, {0, 0, 0}, {0, 0, 0});  // all 0: no load
  // A temperature table of one bar only; the flag off leaves a filled one unread.
  b.m.TemperatuurBelastingen3D.assign(1, std::vector<std::array<double, 4>>(1, {1, 0, 0, 1.2}));
  // Arbitrary load: a short table, and one of values 0 in Y.
  b.m.WillekeurigeBelasting3DAanwezig = true;
  b.m.WillekeurigeBelastingen3D.resize(1);
  auto& w = b.m.WillekeurigeBelastingen3D[0];
  w.XRichting.resize(1);
  w.XRichting[0].Belasting = {0, 1, 2, 3, 5, 0};
  w.YRichting.resize(1);
  w.YRichting[0].Belasting = {0, 0, 5, 0};
  MaakTabellenOpMaat(b.m);  // as a file read and every calculation road leave it: a count beyond
                            // its list finds rows of bar 0
  const GerealiseerdeLasten3D r = RealiseerStaafLasten3D(b.m, Schuin, 1.0);
  const auto& l = r.Gevallen[0];
  using S = StaafLastSoort3D;
  EXPECT_EQ(kvtest::SoortenOpStaaf(l, 1), (std::vector<S>{S::Punt, S::Punt, S::Willekeurig}));
  EXPECT_EQ(l[1].rij, 3);
  ASSERT_EQ(l[2].willekeurig.punten.size(), 3u);
  EXPECT_EQ(l[2].willekeurig.punten[2].x, 5.0);
  // A bar of no length carries nothing.
  const GerealiseerdeLasten3D leeg = RealiseerStaafLasten3D(b.m, [](int) { return StaafLigging3D{}; }, 1.0);
  EXPECT_TRUE(leeg.Gevallen[0].empty());
  // One bar of one base case only.
  ModelBouwer3D twee = EenStaaf(2);
  twee.Staaf(1, 2, 2.1e8, 8e7, 0.01, 1e-6, 1e-4, 1e-4);
  twee.PuntLast(1, 0, {1, 1, 10, 0, false});
  twee.PuntLast(1, 0, {2, 1, 10, 0, false});
  twee.PuntLast(2, 0, {2, 1, 10, 0, false});
  const GerealiseerdeLasten3D k = RealiseerStaafLasten3D(twee.m, Schuin, 1.0, {2, 0});
  kvtest::VerwachtAlleenStaaf2VanGeval1(k);
}

}  // namespace

}  // namespace staaflasten3d_test
