// The mode-shape plot: the division table, the frames of the swing, the deformed line of
// a bar against the exact shape it interpolates, its behaviour under a turned model, the
// unit factor of the translations, the lines a paint and a frame draw, and the natural
// and buckling modes of a cantilever of one bar drawn through the inner points of their
// analyses.
#include "draw3d/eigenvormplot3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "draw3d/tekening3d.h"
#include "eigenanalysis/eigendeling.h"
#include "eigenanalysis/kritiekefactoren3d.h"
#include "solver3d/berekening3d.h"
#include "stability/knikfactor3d.h"
#include "support/modelbouwer3d.h"

namespace eigenvormplot3d_test {
namespace {

using kvtest3d::ModelBouwer3D;
constexpr double pi = std::numbers::pi;

TEST(EigenvormPlot3D, DivisionsByTheNumberOfBars) {
  const int staven[] = {1, 50, 51, 100, 101, 150, 151, 250, 251, 2000};
  const int verdelingen[] = {60, 60, 40, 40, 25, 25, 12, 12, 10, 10};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(EigenvormVerdelingen3D(staven[i]), verdelingen[i]) << staven[i] << " bars";
}

TEST(EigenvormPlot3D, FramesSwingWithEachExtremeOnTwoTicks) {
  AnimatieFrames3D a;
  std::vector<int> f;
  for (int t = 0; t < 2 * 82 + 2; ++t) {
    f.push_back(a.frame);
    a.Volgende();
  }
  EXPECT_EQ(f[0], 20);
  EXPECT_EQ(f[1], 20);
  EXPECT_EQ(f[2], 19);
  EXPECT_EQ(f[41], -20);
  EXPECT_EQ(f[42], -20);
  EXPECT_EQ(f[43], -19);
  EXPECT_EQ(f[81], 19);
  for (int t = 0; t < 84; ++t)
    EXPECT_EQ(f[t], f[t + 82]) << "tick " << t;
  EXPECT_EQ(*std::max_element(f.begin(), f.end()), 20);
  EXPECT_EQ(*std::min_element(f.begin(), f.end()), -20);
}

// A simply supported beam of eight bars along X (L = 8) with the mode w = sin(πx/L) in Z
// and its rotations about Y, −w'(x); the model and the mode turned by Q.
struct Balk {
  ModelBouwer3D b;
  EigenVormen3D vormen;
};

using Matrix = std::array<std::array<double, 3>, 3>;

Vector3 Draai(const Matrix& Q, const Vector3& v) {
  return {Q[0][0] * v.x + Q[0][1] * v.y + Q[0][2] * v.z, Q[1][0] * v.x + Q[1][1] * v.y + Q[1][2] * v.z,
          Q[2][0] * v.x + Q[2][1] * v.y + Q[2][2] * v.z};
}

Balk SinusBalk(const Matrix& Q) {
  Balk r;
  const double L = 8;
  r.vormen.assign(2, std::vector<std::array<double, 7>>(10, std::array<double, 7>{}));
  for (int k = 0; k <= 8; ++k) {
    const double x = k;
    const Vector3 p = Draai(Q, {x, 0, 0});
    r.b.Knoop(p.x, p.y, p.z);
    const Vector3 u = Draai(Q, {0, 0, std::sin(pi * x / L)});
    const Vector3 phi = Draai(Q, {0, -pi / L * std::cos(pi * x / L), 0});
    r.vormen[1][static_cast<std::size_t>(k + 1)] = {0, u.x, u.y, u.z, phi.x, phi.y, phi.z};
  }
  for (int k = 1; k <= 8; ++k)
    r.b.Staaf(k, k + 1, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  return r;
}

const Matrix Eenheid{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

TEST(EigenvormPlot3D, BeamLineFollowsTheSineAtEveryDivision) {
  const Balk s = SinusBalk(Eenheid);
  const int n = 60;
  for (int b = 0; b < 8; ++b) {
    const auto lijn = EigenvormLijn3D(s.b.m, s.vormen, 1, b, n, 1.0);
    ASSERT_EQ(lijn.size(), static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n; ++i) {
      const double x = b + static_cast<double>(i) / n;
      EXPECT_NEAR(lijn[i].x, x, 1e-12);
      EXPECT_NEAR(lijn[i].z, std::sin(pi * x / 8), 1e-4) << "bar " << b + 1 << " division " << i;
      EXPECT_NEAR(lijn[i].y, 0, 1e-12);
    }
  }
  // Twice the magnification, twice the deflection.
  const auto dubbel = EigenvormLijn3D(s.b.m, s.vormen, 1, 3, n, 2.0);
  EXPECT_NEAR(dubbel[n].z, 2 * std::sin(pi * 4 / 8), 1e-12);
}

TEST(EigenvormPlot3D, TurnedModelGivesTheTurnedPoints) {
  // 30° about Z, then 30° about X.
  const double c = std::cos(pi / 6), s = std::sin(pi / 6);
  const Matrix Z{{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
  const Matrix X{{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
  Matrix Q{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        Q[i][j] += X[i][k] * Z[k][j];
  const Balk recht = SinusBalk(Eenheid), gedraaid = SinusBalk(Q);
  for (int b = 0; b < 8; ++b) {
    const auto a = EigenvormLijn3D(recht.b.m, recht.vormen, 1, b, 12, 1.0);
    const auto g = EigenvormLijn3D(gedraaid.b.m, gedraaid.vormen, 1, b, 12, 1.0);
    ASSERT_EQ(a.size(), g.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      const Vector3 v = Draai(Q, a[i]);
      EXPECT_NEAR(g[i].x, v.x, 1e-9);
      EXPECT_NEAR(g[i].y, v.y, 1e-9);
      EXPECT_NEAR(g[i].z, v.z, 1e-9);
    }
  }
}

TEST(EigenvormPlot3D, MillimetreTranslationsAndAClampedNode) {
  ModelBouwer3D b;
  b.m.Eenheden = {1, 2};  // kN, mm
  b.Knoop(0, 0, 0), b.Knoop(0, 0, 3000);
  b.Staaf(1, 2, 2e5, 8e4, 1e4, 1e6, 1e8, 1e8);
  EigenVormen3D v(2, std::vector<std::array<double, 7>>(3, std::array<double, 7>{}));
  v[1][2] = {0, 1, 0, 0, 0, 0, 0};  // node 2 moves 1 along X; node 1 is clamped (all 0)
  const auto lijn = EigenvormLijn3D(b.m, v, 1, 0, 10, 100.0);
  ASSERT_EQ(lijn.size(), 11u);
  EXPECT_EQ(lijn[0], (Vector3{0, 0, 0}));
  EXPECT_NEAR(lijn[10].x, 0.001 * 100, 1e-12);
  EXPECT_NEAR(lijn[10].z, 3000, 1e-9);
  // A clamped end: no slope at node 1, so the line leaves it along the bar.
  EXPECT_NEAR(lijn[1].x, 0.1 * 0.1 * (3 - 2 * 0.1) * 0.1, 1e-9);
  // Mode data that lacks the node: the bar does not move.
  const auto leeg = EigenvormLijn3D(b.m, EigenVormen3D(2), 1, 0, 10, 100.0);
  EXPECT_EQ(leeg[10], (Vector3{0, 0, 3000}));
}

TEST(EigenvormPlot3D, ADividedBarRunsThroughItsInnerPoints) {
  // A column of 4 m whose analysis put inner points at a quarter and at half its length:
  // the line runs through each at its node's translation (clamped ends, no rotations:
  // straight parts cannot bend away from them), one cubic per part.
  ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(0, 0, 4);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-4, 1e-4, 1e-4);
  EigenVormen3D v(2, std::vector<std::array<double, 7>>(5, std::array<double, 7>{}));
  v[1][3] = {0, 0.5, 0, 0, 0, 0, 0};
  v[1][4] = {0, 1, 0, 0, 0, 0, 0};
  v.Delingen.resize(1);
  v.Delingen[0].plaats = {0.25, 0.5};
  v.Delingen[0].knopen = {3, 4};
  const auto lijn = EigenvormLijn3D(b.m, v, 1, 0, 12, 2.0);
  ASSERT_EQ(lijn.size(), 13u);  // three parts of four divisions
  EXPECT_NEAR(lijn[4].x, 2 * 0.5, 1e-12);
  EXPECT_NEAR(lijn[4].z, 1, 1e-12);
  EXPECT_NEAR(lijn[8].x, 2 * 1.0, 1e-12);
  EXPECT_NEAR(lijn[8].z, 2, 1e-12);
  EXPECT_NEAR(lijn[12].x, 0, 1e-12);
  // Between the inner points the cubic with zero slopes: halfway, the mean of the ends.
  EXPECT_NEAR(lijn[6].x, 2 * 0.75, 1e-12);
}

TEST(EigenvormPlot3D, PaintDrawsEveryDivisionAndAFrameOnlyTheModeLines) {
  const Balk s = SinusBalk(Eenheid);
  TekenOpties3D o;
  o.plotType = 7;
  o.eigenVormen = &s.vormen;
  o.eigenModeNr = 1;
  o.stavenTekenen = {true, false};  // hidden bars are drawn too
  OpnameCanvas c(800, 600);
  Camera3D cam;
  TekenPlot3D(s.b.m, c, o, cam);
  const auto rood2 = [](const OpnameCanvas& oc) {
    int n = 0;
    for (const Primitief& p : oc.VanSoort(PrimitiefSoort::Lijn))
      if (p.pen.kleur == kleuren::Rood && p.pen.breedte == 2 && p.pen.stijl == PenStijl::Doorgetrokken) ++n;
    return n;
  };
  EXPECT_EQ(rood2(c), 8 * 60);
  // Animated: the paint leaves the mode out; a frame draws the mode lines alone, with the
  // camera of that paint.
  o.animatie = true;
  OpnameCanvas still(800, 600);
  TekenPlot3D(s.b.m, still, o, cam);
  EXPECT_EQ(rood2(still), 0);
  const Camera3D voor = cam;
  OpnameCanvas frame(800, 600);
  TekenEigenvormFrame3D(s.b.m, frame, o, cam, -0.5);
  EXPECT_EQ(rood2(frame), 8 * 60);
  EXPECT_EQ(frame.VanSoort(PrimitiefSoort::Lijn).size(), 8u * 60u);
  EXPECT_EQ(cam.Oogpunt, voor.Oogpunt);
  // At full amplitude a frame draws the lines of the still paint; half the other way not.
  const auto lijnen = [](const OpnameCanvas& oc) {
    std::vector<std::vector<Punt>> r;
    for (const Primitief& p : oc.VanSoort(PrimitiefSoort::Lijn))
      if (p.pen.kleur == kleuren::Rood && p.pen.breedte == 2) r.push_back(p.punten);
    return r;
  };
  OpnameCanvas vol(800, 600);
  TekenEigenvormFrame3D(s.b.m, vol, o, cam, 1.0);
  EXPECT_EQ(lijnen(vol), lijnen(c));
  EXPECT_NE(lijnen(frame), lijnen(c));
}

TEST(EigenvormPlot3D, LocalAxesOfABuckledBarTurnWithItsTwist) {
  ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(10, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  EigenVormen3D v(2, std::vector<std::array<double, 7>>(3, std::array<double, 7>{}));
  v[1][1][4] = v[1][2][4] = 0.1;  // both ends twisted 0.1 rad about X
  const auto lijn = EigenvormLijn3D(b.m, v, 1, 0, 10, 1.0);
  const KnikAssen3D k = KnikvormAssen3D(b.m, v, 1, 0, lijn);
  ASSERT_TRUE(k.geldig);
  EXPECT_NEAR(k.twist, 0.1, 1e-12);
  // The middle division 5 of 10: the segment from 4 to 5 m, its middle at 4.5 m.
  EXPECT_NEAR(k.O.x, 4.5, 1e-12);
  EXPECT_NEAR(k.assen[0].x, 1, 1e-12);
  EXPECT_NEAR(k.assen[1].y, std::cos(0.1), 1e-12);
  EXPECT_NEAR(k.assen[1].z, std::sin(0.1), 1e-12);
  EXPECT_NEAR(k.assen[2].y, -std::sin(0.1), 1e-12);

  // In the buckling picture with local axes asked: three axes and the twist in degrees.
  b.m.StatischeBerekening3D = b.m.KnikEigenwaardenBerekenen = true;
  TekenOpties3D o;
  o.plotType = 7;
  o.eigenVormen = &v;
  o.knikvormen = true;
  o.lokaleAssen = true;
  o.knopenPlotten = o.stavenPlotten = false;
  OpnameCanvas c(800, 600);
  Camera3D cam;
  TekenPlot3D(b.m, c, o, cam);
  const std::string graden = "\xcf\x86" "x=" + std::string("  5.73") + "\xc2\xb0";
  EXPECT_NE(c.ZoekTekst(graden), nullptr);
}

}  // namespace
TEST(EigenvormPlot3D, OneBarCantileverDrawnThroughTheInnerPointsOfItsAnalyses) {
  // An HEA 200 cantilever column of one bar, 4 m: its first natural mode and its buckling
  // mode under 200 kN, as the analyses give them (each on its own division of the bar),
  // are painted as curves through every inner point at its node's translation, bent away
  // from the chord between clamp and tip, and every point of the lines lies within the
  // picture.
  ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(0, 0, 4);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 53.8e-4, 20.98e-8, 3692e-8, 1336e-8);
  b.m.StEig.SE[0][7] = 7850;
  b.Inklemming(1);
  b.KnoopLast(1, 2, {0, 0, -200, 0, 0, 0});
  b.m.StatischeBerekening3D = b.m.KnikEigenwaardenBerekenen = b.m.KnikControleEC3 = true;
  OpnameShell shell;
  EigenOpdracht op;
  op.aantal = 1;
  const auto eigen = BerekenEigenfrequentiesVerdeeld(b.m, op, 1, RekenOpties{}, shell);
  ASSERT_NE(eigen, nullptr);
  eigen->VulEigenVormen();
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(b.m, {}, shell, r));
  AlgemeneMethode a;
  ASSERT_FALSE(BepaalAlfaCrAlleGevallen(b.m, r, {}, shell, a));
  const EigenVormen3D knik = VulKnikvormPlotData3D(b.m, a, true);
  const double f = DynamicaEenhedenVan(b.m).lengte;
  for (const EigenVormen3D* v : std::array<const EigenVormen3D*, 2>{&eigen->EigenVormen, &knik}) {
    SCOPED_TRACE(v == &knik ? "buckling" : "natural");
    const StaafDeling* d = v->Deling(0);
    ASSERT_NE(d, nullptr);
    ASSERT_GE(d->knopen.size(), 2u);
    TekenOpties3D o;
    o.plotType = 7;
    o.eigenVormen = v;
    o.eigenModeNr = 1;
    o.knikvormen = v == &knik;
    o.modeSchaal = 1.0;
    OpnameCanvas c(800, 600);
    Camera3D cam;
    TekenPlot3D(b.m, c, o, cam);
    std::vector<Punt> punten;
    for (const Primitief& p : c.VanSoort(PrimitiefSoort::Lijn))
      if (p.pen.kleur == kleuren::Rood && p.pen.breedte == 2) punten.insert(punten.end(), p.punten.begin(), p.punten.end());
    ASSERT_FALSE(punten.empty());
    for (const Punt& p : punten) {
      EXPECT_TRUE(p.x >= 0 && p.x <= 800 && p.y >= 0 && p.y <= 600) << p.x << ", " << p.y;
    }
    auto pixel = [&cam](const Vector3& p) { return Projecteer(cam, TransformeerPunt3D(cam, p)); };
    auto verplaatst = [&](double plaats, int knoop) {
      const auto& u = (*v)[1][static_cast<std::size_t>(knoop)];
      return pixel({f * u[1], f * u[2], 4 * plaats + f * u[3]});
    };
    const Punt voet = verplaatst(0, 1), top = verplaatst(1, 2);
    for (std::size_t i = 0; i < d->knopen.size(); ++i) {
      const Punt q = verplaatst(d->plaats[i], d->knopen[i]);
      double naast = 1e300;
      for (const Punt& p : punten) naast = std::min(naast, std::hypot(p.x - q.x, p.y - q.y));
      EXPECT_LE(naast, 1.0) << "inner point " << i;
      // Off the chord from clamp to tip.
      const double koorde = std::fabs((top.x - voet.x) * (q.y - voet.y) - (top.y - voet.y) * (q.x - voet.x)) /
                            std::hypot(top.x - voet.x, top.y - voet.y);
      EXPECT_GT(koorde, 3.0) << "inner point " << i;
    }
  }
}

}  // namespace eigenvormplot3d_test
