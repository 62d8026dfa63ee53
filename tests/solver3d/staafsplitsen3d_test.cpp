// Splitting a 3D bar: the ends' data, each load kind, whole runs before and after the
// split of a loaded frame member, and the crossing check in space.

#include "solver3d/staafsplitsen3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/opnameshell.h"
#include "geometry/staafgeometrie.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"

namespace staafsplitsen3d_test {

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

// Tests SplitsStaaf3D and ControleSnijden3D on small models put together with ModelBouwer3D. The
// first test calculates a frame once, splits a fresh copy of it at several places and expects the
// same displacements and reactions at the original nodes. The other two tests make no calculation:
// they change the model in place and read its tables afterwards. Tables that a test fills directly
// must first be sized by MaatBelastingen, once the last member is in.
constexpr double E = 2.1e8, G = 8.1e7, A = 5.38e-3, It = 2.0e-7, Iy = 8.36e-5, Iz = 6.04e-6;

// Gives each load table a row per base case and one column more than there are members. Rows and
// columns count from 0, so member `balk` of case 1 is found at [0][balk - 1].
void MaatBelastingen(Model& m) {
  const std::size_t c = static_cast<std::size_t>(m.AantalBasisBelastingen);
  const std::size_t s = static_cast<std::size_t>(m.AantalStaven) + 1;
  auto& V = m.VerdeeldeBelastingen3D;
  auto maat = [&](auto& t) {
    t.resize(c);
    for (auto& r : t) r.resize(s);
  };
  maat(V.staafbelX), maat(V.staafbelY), maat(V.staafbelZ), maat(V.staafbelDCX), maat(V.staafbelDCY),
      maat(V.staafbelDCZ), maat(V.StaafBel3DGlobaal), maat(m.TemperatuurBelastingen3D);
  m.WillekeurigeBelastingen3D.resize(c);
  for (auto& w : m.WillekeurigeBelastingen3D) w.XRichting.resize(s), w.YRichting.resize(s), w.ZRichting.resize(s);
}

TEST(StaafSplitsen3D, GesplitstFrameGeeftDezelfdeUitkomst) {
  // A space frame: two columns and a beam between them with a hinge code at its node-J
  // end, offsets at both ends and every 3D load kind; split anywhere.
  enum Soort { Verdeeld, Punt, Temperatuur, Willekeurig, Alles };
  // Each load kind runs alone before all of them together, so a failure points to the kind that
  // was divided wrongly.
  for (int soort = Verdeeld; soort <= Alles; ++soort) {
    ModelBouwer3D b;
    const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(0, 0, 4), n3 = b.Knoop(6, 1, 4), n4 = b.Knoop(6, 1, 0);
    b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
    const int balk = b.Staaf(n2, n3, E, G, A, It, Iy, Iz, 0.3);
    b.Staaf(n4, n3, E, G, A, It, Iy, Iz);
    b.Inklemming(n1);
    b.Inklemming(n4);
    // The hinge has to move to the new bar's J end; left at the cut it would change the frame's
    // stiffness.
    b.Scharnier(balk, 'V', '3');
    b.Excentriciteit(balk, {0.2, 0, -0.1}, {-0.3, 0, -0.1});
    b.m.StatischeBerekening3D = true;
    MaatBelastingen(b.m);
    const bool alles = soort == Alles;
    if (alles || soort == Verdeeld) {
      b.VerdeeldeLast(1, balk, {1, -2, 3}, {4, 0.5, -1}, true);
      b.m.VerdeeldeBelastingen3D.staafbelDCZ[0][balk - 1] = 0.05;
    }
    if (alles || soort == Punt) {
      // The places 1.5 and 4.0 return in the list of splits below, so a cut also falls exactly on
      // a point load.
      b.PuntLast(1, 2, {balk, 1.5, -10, 0, true});
      b.PuntLast(1, 1, {balk, 4.0, 6, 0, false});
    }
    if (alles || soort == Temperatuur) b.m.TemperatuurBelastingen3D[0][balk - 1] = {20, 5, -3, 1.2e-5};
    if (alles || soort == Willekeurig) {
      auto& w = b.m.WillekeurigeBelastingen3D[0].ZRichting[balk - 1];
      w.Globaal = true;
      // Pairs of place and value: the splits fall within each of the three stretches and, at L -
      // 0.4, past the last point at 5.0.
      const double p[] = {0, -2, 1.7, -6, 3.1, 0, 5.0, -3};
      for (int i = 0; i < 8; ++i) w.Belasting[i] = p[i];
      b.m.WillekeurigeBelasting3DAanwezig = true;
    }
    OpnameShell s0;
    Resultaten3D r0;
    ASSERT_TRUE(BerekenConstructie3D(b.m, {}, s0, r0));
    // The largest component sets one tolerance for all, because components near zero would fail a
    // comparison relative to themselves.
    double schaal = 0;
    for (int n = 1; n <= 4; ++n)
      for (int c = 0; c < 6; ++c) schaal = std::max(schaal, std::fabs(r0.Verplaatsing(0, n)[c]));
    const double L = StaafLengte3D(b.m, balk);
    for (double a : {0.7, 1.5, 2.9, 4.0, L - 0.4}) {
      // Splitting changes the model in place, so every place starts from the unsplit frame.
      // SplitsStaaf3D takes the member's index from 0, hence balk - 1.
      Model m = b.m;
      ASSERT_TRUE(SplitsStaaf3D(m, balk - 1, a));
      ASSERT_EQ(m.AantalStaven, 4);
      OpnameShell s;
      Resultaten3D r;
      ASSERT_TRUE(BerekenConstructie3D(m, {}, s, r));
      for (int n = 1; n <= 4; ++n)
        for (int c = 0; c < 6; ++c)
          EXPECT_NEAR(r.Verplaatsing(0, n)[c], r0.Verplaatsing(0, n)[c], 1e-9 * schaal)
              << "load " << soort << " split at " << a << " node " << n << " component " << c;
      for (int n : {n1, n4})
        for (int c = 0; c < 6; ++c)
          EXPECT_NEAR(r.OplegReactie(0, n)[c], r0.OplegReactie(0, n)[c], 1e-9 * (1 + std::fabs(r0.OplegReactie(0, n)[c])))
              << "load " << soort << " split at " << a;
      // The new node is number 5 and has no support. Opleggingen is indexed by the node number
      // itself, KnoopCoordinaten by the number minus one.
      EXPECT_EQ(m.Opleggingen[5], std::vector<double>(6, VRIJ));
    }
  }
}

TEST(StaafSplitsen3D, EindenEnBedding) {
  ModelBouwer3D b;
  const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(0, 8, 0);
  const int s = b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.Scharnier(s, '7', '7');
  b.Excentriciteit(s, {0, 0, 0.5}, {0, 0, 0.5});
  b.Bedding(s, 100, 200);
  b.m.StatischeBerekening3D = true;
  ASSERT_TRUE(SplitsStaaf3D(b.m, 0, 2));
  // Node I's ball hinge stays with the split bar, node J's goes to the new bar: one each.
  EXPECT_EQ(b.m.Scharniercodes3D[0].IKnoop, '7');
  EXPECT_EQ(b.m.Scharniercodes3D[0].JKnoop, 'V');
  EXPECT_EQ(b.m.Scharniercodes3D[1].IKnoop, 'V');
  EXPECT_EQ(b.m.Scharniercodes3D[1].JKnoop, '7');
  // The first three values belong to end I, the last three to end J. Both are zero at the cut,
  // since the new node lies on the shifted member axis.
  EXPECT_EQ(b.m.Excentriciteiten[0], (std::vector<double>{0, 0, 0.5, 0, 0, 0}));
  EXPECT_EQ(b.m.Excentriciteiten[1], (std::vector<double>{0, 0, 0, 0, 0, 0.5}));
  // From (0, 0, 0) the offset leads to (0, 0, 0.5), and 2 along the member gives (0, 2, 0.5).
  EXPECT_EQ(b.m.KnoopCoordinaten[2], (std::vector<double>{0, 2, 0.5}));
  EXPECT_EQ(b.m.StEig.SE[1], b.m.StEig.SE[0]);
  ASSERT_EQ(b.m.AantalBeddingStaven, 2);
  EXPECT_EQ(b.m.Bedding.BeddingStaafNr[1], 2);
  EXPECT_EQ(b.m.Bedding.BeddingGrootte[1], b.m.Bedding.BeddingGrootte[0]);
  // Refused: at an end, beyond it.
  for (double a : {0.0, 6.0, 9.0}) EXPECT_FALSE(SplitsStaaf3D(b.m, 1, a)) << a;
}

TEST(StaafSplitsen3D, KruisendeStavenInDeRuimte) {
  ModelBouwer3D b;
  const int n1 = b.Knoop(0, 0, 1), n2 = b.Knoop(4, 4, 1), n3 = b.Knoop(0, 4, 1), n4 = b.Knoop(4, 0, 1);
  const int n5 = b.Knoop(0, 0, 3), n6 = b.Knoop(4, 4, 3);  // above the crossing: skew, not touching
  b.Staaf(n1, n2, E, G, A, It, Iy, Iz);
  b.Staaf(n3, n4, E, G, A, It, Iy, Iz);
  b.Staaf(n5, n6, E, G, A, It, Iy, Iz);
  OpnameShell shell;
  // The answer is set before the check runs, which needs a yes to connect the bars.
  shell.Antwoord(BoxAntwoord::Ja);
  const SnijUitkomst u = ControleSnijden3D(b.m, {}, shell);
  EXPECT_TRUE(u.Verbonden);
  // Both crossing bars are cut in two, 3 + 2 = 5, and share the single node 7 at the crossing.
  ASSERT_EQ(b.m.AantalStaven, 5);
  EXPECT_EQ(b.m.KnoopCoordinaten[6], (std::vector<double>{2, 2, 1}));
  EXPECT_EQ(b.m.StaafKnopen[0][1], 7);
  EXPECT_EQ(b.m.StaafKnopen[1][1], 7);
  EXPECT_EQ(b.m.StaafKnopen[2], (std::array<int, 2>{n5, n6}));
}

}  // namespace

}  // namespace staafsplitsen3d_test
