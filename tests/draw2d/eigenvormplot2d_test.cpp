// The mode-shape plot: the cubic through the end values (Hermite), the heading numbers, the
// frames of the animation, a cantilever's first mode from a real analysis drawn the way
// its end rotation turns, and a simply supported beam of one bar drawn through the inner
// points of its division on the sine of its first mode.
#include "draw2d/eigenvormplot2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calculation/eigenfrequenties2d.h"
#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "dynamics/eigenfrequenties.h"
#include "eigenanalysis/eigendeling.h"
#include "numerics/eigenstelsel.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace eigenvormplot2d_test {
namespace {

using kvtest::ModelBouwer2D;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

TEST(EigenvormPunten2D, HermiteDoorEindwaarden) {
  // L 9, v_J 1, rotations 0: 3t² − 2t³ at t = 1/3 is 7/27.
  const auto p = EigenvormPunten2D(9, 1, 0, {0, 0, 0}, {0, 1, 0});
  ExpectRel(p[3][1], 7.0 / 27, 1e-12);
  EXPECT_NEAR(p[0][1], 0, 1e-15);
  ExpectRel(p[9][1], 1, 1e-12);
  // Counter-clockwise end rotations as stored: θ_I = 0.2 lifts the start with slope 0.2,
  // v = 0.2 x (1 − x/L)² on a bar without end displacements.
  const auto q = EigenvormPunten2D(9, 1, 0, {0, 0, 0.2}, {0, 0, 0});
  ExpectRel(q[1][1], 0.2 * 1 * (1 - 1.0 / 9) * (1 - 1.0 / 9), 1e-12);
  // A vertical bar (c = 0, s = 1): the transverse line lies along −X; axial linear in Y.
  const auto v = EigenvormPunten2D(9, 0, 1, {0, 0, 0}, {-1, 0.9, 0});
  ExpectRel(v[3][0], -7.0 / 27, 1e-12);
  ExpectRel(v[3][1], 0.3, 1e-12);
  // Zero rotations at both ends: straight between the displaced ends.
  const auto r = EigenvormPunten2D(9, 1, 0, {0, 0.5, 0}, {0, 0.5, 0});
  for (const auto& x : r) EXPECT_DOUBLE_EQ(x[1], 0.5);
}

TEST(EigenvormKopRegels2D, VasteEnEmachtNotatie) {
  const auto vast = EigenvormKopRegels2D(0.001, false, 20000);
  ASSERT_EQ(vast.size(), 3u);
  EXPECT_EQ(vast[0], "Eigen-value=" + std::string(9, ' ') + "0.001000000");
  EXPECT_EQ(vast[1], "Circle frequency=  31.622777 [rad/s]");
  EXPECT_EQ(vast[2], "Frequency=" + std::string(11, ' ') + "5.032921210 [Hz]");
  const auto e = EigenvormKopRegels2D(1.23457e-3, true, 20000);
  EXPECT_EQ(e[0], T(558) + std::string(7, ' ') + " 1.23457E-03");
  // A mode that could not be calculated.
  for (double l : {0.0, -1e-3}) EXPECT_EQ(EigenvormKopRegels2D(l, false, 20000), std::vector<std::string>{T(4334)});
}

TEST(EigenvormAnimatie2D, ElkUiterstTweeKeer) {
  EigenvormAnimatie2D a;
  std::vector<int> tienden;
  for (int i = 0; i < 45; ++i) {
    tienden.push_back(static_cast<int>(std::lround(a.Fractie() * 10)));
    a.Volgende();
  }
  std::vector<int> verwacht{10, 10};
  for (int k = 9; k >= -10; --k) verwacht.push_back(k);
  verwacht.push_back(-10);
  for (int k = -9; k <= 10; ++k) verwacht.push_back(k);
  verwacht.push_back(10);
  verwacht.push_back(9);
  EXPECT_EQ(tienden, verwacht);
}

TEST(PlotEigenvorm2D, UitkragingBuigtZoalsZijnEindrotatie) {
  // A steel cantilever of two bars along +X, 4 m: its first mode from the analysis.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(2, 0), n3 = b.Knoop(4, 0);
  for (auto [i, j] : {std::pair{n1, n2}, std::pair{n2, n3}}) {
    const int s = b.Staaf(i, j, 2e8, 0.01, 1e-4);
    b.m.StEig.SE[s - 1][3] = 7850;
  }
  b.Inklemming(n1);
  b.m.Eenheden = {1, 1};
  OpnameShell shell;
  RekenOpties ro;
  auto stelsel = BouwStijfheidsStelsel2D(b.m, ro, shell);
  ASSERT_TRUE(stelsel);
  EigenOpdracht op;
  op.aantal = 2;
  auto e = BerekenEigenfrequenties(b.m, *stelsel, op, RekenMeldingen::Voor(shell, ro));
  ASSERT_TRUE(e);
  Eigenfrequenties2DTekst(b.m, *e, false, false, 20000);
  const auto& tip = e->EigenVormen[1][n3];
  ASSERT_NE(tip[2], 0.0);
  // A cantilever bent up (or down) turns at its tip the same way: uy and φ of one sign.
  EXPECT_GT(tip[2] * tip[3], 0);
  // The drawn tip slope has the sign of the stored rotation.
  const auto mid = e->EigenVormen[1][n2];
  const auto p = EigenvormPunten2D(2, 1, 0, {mid[1], mid[2], mid[3]}, {tip[1], tip[2], tip[3]});
  EXPECT_GT((p[9][1] - p[8][1]) * tip[3], 0);

  // The plot: heading and nine blue segments a bar.
  OpnameCanvas c(1000, 600);
  PlotToestand2D plot;
  KiesTekenGebied(plot, 1000, 600);
  Tekenaar2D t(c, plot, 10, "Arial");
  EigenvormPlotOpties2D o;
  o.mode = 1;
  o.vergroting = 0.5;
  const auto uit = PlotEigenvorm2D(b.m, e.get(), t, TekenOpties2D{}, o);
  EXPECT_TRUE(uit.meldingen.empty());
  EXPECT_NE(c.ZoekTekst("EIGEN-MODE:      1"), nullptr);
  EXPECT_NE(c.ZoekTekst(EigenvormKopRegels2D(e->EigenWaarden[0], false, 20000)[1]), nullptr);
  int blauw = 0;
  for (const Primitief& l : c.VanSoort(PrimitiefSoort::Lijn)) blauw += l.pen.kleur == kleuren::Blauw;
  EXPECT_GE(blauw, 18);
  // The tip drawn at node + 0.5 × mode.
  const Punt s = WereldNaarScherm(plot, 4 + 0.5 * tip[1], 0.5 * tip[2]);
  const Punt abs{s.x + plot.TekenGebiedLinks, s.y + plot.TekenGebiedBoven};
  bool gevonden = false;
  for (const Primitief& l : c.VanSoort(PrimitiefSoort::Lijn))
    gevonden = gevonden || (l.pen.kleur == kleuren::Blauw && l.punten[1] == abs);
  EXPECT_TRUE(gevonden);
  // A mode the results do not hold: the frame with a note.
  OpnameCanvas c2(1000, 600);
  Tekenaar2D t2(c2, plot, 10, "Arial");
  o.mode = 7;
  EXPECT_EQ(PlotEigenvorm2D(b.m, e.get(), t2, TekenOpties2D{}, o).meldingen, std::vector<std::string>{T(9421)});
}

TEST(PlotEigenvorm2D, EenStaafGetekendDoorDeBinnenpuntenVanZijnDeling) {
  // A simply supported beam of one bar, 6 m: its first mode is v = (L/π)·sin(πx/L) once
  // scaled to the end rotation +1 at node 1 (v' = 1 there). One cubic through the two end
  // rotations would give L/4 at midspan; the plot runs through every inner point at
  // node + 0.5 × the sine.
  const double L = 6;
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(n1, n2, 2e8, 0.01, 1e-4) - 1)][3] = 7850;
  b.Scharnier(n1);
  b.Scharnier(n2);
  OpnameShell shell;
  EigenOpdracht op;
  op.aantal = 1;
  auto e = BerekenEigenfrequentiesVerdeeld(b.m, op, 1, RekenOpties{}, shell);
  ASSERT_TRUE(e);
  e->VulEigenVormen();
  const StaafDeling* d = e->EigenVormen.Deling(0);
  ASSERT_NE(d, nullptr);
  ASSERT_GE(d->knopen.size(), 3u);
  OpnameCanvas c(1000, 600);
  PlotToestand2D plot;
  KiesTekenGebied(plot, 1000, 600);
  Tekenaar2D t(c, plot, 10, "Arial");
  EigenvormPlotOpties2D o;
  o.vergroting = 0.5;
  EXPECT_TRUE(PlotEigenvorm2D(b.m, e.get(), t, TekenOpties2D{}, o).meldingen.empty());
  std::vector<Punt> einden;
  for (const Primitief& l : c.VanSoort(PrimitiefSoort::Lijn))
    if (l.pen.kleur == kleuren::Blauw) einden.push_back(l.punten[1]);
  for (double a : d->plaats) {
    SCOPED_TRACE(a);
    const Punt s = WereldNaarScherm(plot, a * L, 0.5 * L / std::numbers::pi * std::sin(std::numbers::pi * a));
    bool gevonden = false;
    for (const Punt& p : einden)
      gevonden = gevonden || (std::abs(p.x - s.x - plot.TekenGebiedLinks) <= 1 && std::abs(p.y - s.y - plot.TekenGebiedBoven) <= 1);
    EXPECT_TRUE(gevonden);
  }
}

}  // namespace
}  // namespace eigenvormplot2d_test
