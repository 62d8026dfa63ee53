// The lines behind the 3D result plots: a combination that names the earthquake case is
// the factored sum with the earthquake's straight lines (by hand from the combined end
// forces), its envelope over that one combination is that line, and both agree with the
// envelope report's engine at every point, forces and unity checks alike; the required
// reinforcement of one case against the rectangle of the hand calculation.
#include "results3d/plotlijnen3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/opnameshell.h"
#include "earthquake/modaal.h"
#include "model/model.h"
#include "results3d/omhullenden3d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

namespace plotlijnen3d_test {
namespace {

using kvtest3d::ModelBouwer3D;

// A cantilever of 3 m along X, clamped at node 1, base case 1 pulling its tip with 100 kN;
// base case 2 is the earthquake case; combination 1 = 1.0 × case 1 + 1.5 × the earthquake.
// A section of A = 10⁴ mm², W = 10⁵ / 2·10⁵ mm³, stress limits 200 and −100 N/mm².
struct Konsole {
  ModelBouwer3D b{1};
  Resultaten3D r;
  AardbevingResultaten a;
  Konsole() {
    b.m.Eenheden = {1, 1};
    const int n1 = b.Knoop(0, 0, 0), n2 = b.Knoop(3, 0, 0);
    b.Staaf(n1, n2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
    b.m.StEig.WeerstandsMom3D = {{1e-4, 2e-4, 1e-4, 1e-4, 0}};
    b.m.StEig.MaxMinSpanningen3D = {{200, -100}};
    b.m.SpanningsControleElastisch = true;
    b.m.SpanningsBerekening3D = true;
    b.Inklemming(n1);
    b.KnoopLast(1, n2, {100, 0, 0, 0, 0, 0});
    b.Combinatie({1, 2}, {1.0, 1.5});
    OpnameShell shell;
    EXPECT_TRUE(BerekenConstructie3D(b.m, RekenOpties{}, shell, r));
    b.m.Aardbeving.Ingeschakeld = true;
    b.m.Aardbeving.Belastinggeval = 2;
    // One mode; the combined end forces N, Vy, Vz, Mx, My, Mz at I, then at J.
    a.AantalKnopen = 2, a.AantalStaven = 1, a.AantalModes = 1;
    a.Factor = {{300, 0, 0}};
    a.RhoMod = {{1}};
    a.ModeKrachten = {{-1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}};
    a.StaafKrCQC_SRSS = {{30, 2, 3, 4, 50, 6, 10, 20, 30, 40, 5, 60}};
    a.MaxNormaalKracht = {0};
  }
};

TEST(PlotLijnen3D, EarthquakeCombinationIsItsFactoredSumAndAgreesWithTheReport) {
  const Konsole k;
  const int n = 200;
  struct Geval {
    const char* naam;
    PlotGrootheid3D g;
    std::size_t kracht;
  } gevallen[] = {{"N", PlotGrootheid3D::N, Omhullenden3D::N}, {"My", PlotGrootheid3D::My, Omhullenden3D::My}};
  // The report's envelope over combination 1 at every point.
  std::vector<int> alle;
  for (int i = 0; i <= n; ++i) alle.push_back(i);
  Omhullenden3D rapport(k.b.m, k.r, &k.a, alle);
  rapport.Reset(1);
  rapport.VoegCombinatieToe(1);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    PlotVraag3D v;
    v.grootheid = g.g, v.basis = false, v.nummer = 1, v.n = n;
    PlotBerekening3D een(k.b.m, k.r, &k.a, v);
    const StaafPlotLijnen3D l = een.Staaf(1);
    ASSERT_TRUE(l.geldig);
    v.omhullend = true, v.lijst = {1};
    PlotBerekening3D omhulling(k.b.m, k.r, &k.a, v);
    const StaafPlotLijnen3D o = omhulling.Staaf(1);
    ASSERT_TRUE(o.geldig);
    for (int i = 0; i <= n; ++i) {
      const std::size_t p = static_cast<std::size_t>(i);
      // By hand: 100 kN of case 1 plus 1.5 × the straight earthquake line (N 30 → 10,
      // My 50 → 5); case 1 has no moment.
      const double hand = g.g == PlotGrootheid3D::N ? 100 + 1.5 * (30 + i * (10 - 30.0) / n)
                                                     : 1.5 * (50 + i * (5 - 50.0) / n);
      ExpectRel(l.lijn[p], hand, 1e-9, 1.0);
      EXPECT_EQ(o.min[p], l.lijn[p]);
      EXPECT_EQ(o.max[p], l.lijn[p]);
      EXPECT_EQ(rapport.Krachten[g.kracht].Max[p], l.lijn[p]);
    }
  }
  // The unity check of the plot is the report's at every point.
  PlotVraag3D v;
  v.grootheid = PlotGrootheid3D::Unity, v.basis = false, v.nummer = 1, v.n = n;
  PlotBerekening3D unity(k.b.m, k.r, &k.a, v);
  const StaafPlotLijnen3D u = unity.Staaf(1);
  ASSERT_TRUE(u.geldig);
  for (std::size_t p = 0; p <= static_cast<std::size_t>(n); ++p) EXPECT_EQ(u.lijn[p], rapport.Unity.Max[p]) << p;
  EXPECT_TRUE(unity.Fouten().empty());
}

TEST(PlotLijnen3D, ReinforcementOfOneCaseByHand) {
  // A concrete cantilever of 3 m, 300 × 500 mm, covers 50 mm, C30/37, B500; case 1 gives
  // My = 75 kN·m at the root, case 2 150 kN·m. About y, d = 450 mm:
  // 4500·x·(450 − 7x/18) = M gives x, and As = 4500·x / 434.78 (150 kN·m: 823.26 mm²).
  ModelBouwer3D b(2);
  b.m.Eenheden = {1, 1};
  b.m.Wapening3DAanwezig = true;
  b.m.SpanningsBerekening3D = true;
  b.m.MateriaalfactorenEurocode = true;
  b.Knoop(0, 0, 0), b.Knoop(3, 0, 0);
  b.Staaf(1, 2, 3.3e7, 1.4e7, 0.15, 2e-3, 3.125e-3, 1.125e-3);
  b.m.StEig.StaafGewapendbeton.push_back({0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30, 500});
  b.Inklemming(1);
  b.KnoopLast(1, 2, {0, 0, 25, 0, 0, 0});
  b.KnoopLast(2, 2, {0, 0, 50, 0, 0, 0});
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, RekenOpties{}, shell, r));
  const auto area = [](double M) {  // [kN·m] → [mm²]
    const double a = 1750, bb = -2025000, c = M * 1e6;
    const double x = (-bb - std::sqrt(bb * bb - 4 * a * c)) / (2 * a);
    return 4500 * x / (500 / 1.15);
  };
  ExpectRel(area(150), 823.257194, 1e-6);
  for (int geval : {1, 2}) {
    SCOPED_TRACE(geval);
    PlotVraag3D v;
    v.grootheid = PlotGrootheid3D::WapeningY, v.nummer = geval, v.n = 10;
    PlotBerekening3D berekening(b.m, r, nullptr, v);
    const StaafPlotLijnen3D l = berekening.Staaf(1);
    ASSERT_TRUE(l.geldig);
    const double root = std::max(l.lijn[0], l.lijn2[0]);
    ExpectRel(root, area(75.0 * geval), 1e-6);
    EXPECT_EQ(std::min(l.lijn[0], l.lijn2[0]), 0.0);
    EXPECT_FALSE(berekening.OntwerpMislukt());
  }
}

// The plot opens on the bending moment that is largest anywhere: a cantilever of 3 m along
// X (local z = global Z) with a tip load in Z bends about local y (My = 3 F), one in Y
// about local z (Mz = 3 F); over two base cases the larger of all counts, however small
// the other case.
TEST(PlotLijnen3D, OpensOnTheLargerBendingMoment) {
  struct Geval {
    const char* naam;
    std::array<double, 6> last1, last2;  // tip loads of base cases 1 and 2
    PlotGrootheid3D verwacht;
  };
  const Geval gevallen[] = {
      {"strong_axis_Z", {0, 0, 55, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, PlotGrootheid3D::My},
      {"weak_axis_Y", {0, 0.23, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, PlotGrootheid3D::Mz},
      {"small_Z_first_large_Y_second", {0, 0, 1, 0, 0, 0}, {0, 20, 0, 0, 0, 0}, PlotGrootheid3D::Mz},
      {"large_Z_small_Y_together", {0, 0.23, 55, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, PlotGrootheid3D::My},
      {"no_bending", {10, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, PlotGrootheid3D::Mz},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer3D b(2);
    b.m.Eenheden = {1, 1};
    b.Staaf(b.Knoop(0, 0, 0), b.Knoop(3, 0, 0), 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-5);
    b.Inklemming(1);
    b.KnoopLast(1, 2, g.last1);
    b.KnoopLast(2, 2, g.last2);
    OpnameShell shell;
    Resultaten3D r;
    ASSERT_TRUE(BerekenConstructie3D(b.m, RekenOpties{}, shell, r));
    EXPECT_EQ(GrootsteBuigMoment3D(b.m, r, nullptr), g.verwacht);
    // The dialog's item for it, with and without reinforcement data.
    EXPECT_EQ(PlotGrootheidVanItem3D(ItemVanPlotGrootheid3D(g.verwacht, false), false), g.verwacht);
    EXPECT_EQ(PlotGrootheidVanItem3D(ItemVanPlotGrootheid3D(g.verwacht, true), true), g.verwacht);
  }
}

}  // namespace
}  // namespace plotlijnen3d_test
