// The analysis model of a plane frame: a bar divided in it has the natural frequencies of
// the closed forms (a simply supported beam, ω_n = (nπ/L)²·√(EI/m); the same beam clamped
// at its nodes with both ends hinged; a cantilever whose clamped end is a rigid offset,
// βL = 1.875, 4.694, 7.855 over the length between its ends), and the map takes each
// element and inner node back to the user's bar and its place along it. That a division
// of it is the system of the same splits of the tables: eigenanalysis/eigendeling_test.cpp.
#include "solver2d/rekenmodel2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/opnameshell.h"
#include "dynamics/eigenfrequenties.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

namespace rekenmodel2d_test {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double E = 2e8, A = 0.01, I = 1e-4, rho = 7850;  // kN, m; kg/m³
constexpr double L = 6;

/// ω of the bending mode with βL = `bl` of a span L [rad/s] (EI in N·m²: 1000 × kN·m²).
double Buiging(double bl) { return bl * bl * std::sqrt(1000 * E * I / (rho * A * std::pow(L, 4))); }

/// A beam along X as one bar of length L between its ends, node 2 at L plus the offset.
kvtest::ModelBouwer2D Balk(double excI = 0) {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(L + excI, 0);
  b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(1, 2, E, A, I) - 1)][3] = rho;
  b.m.Excentriciteiten[0] = {excI, 0, 0, 0};
  return b;
}

/// The three lowest frequencies of `a` (consistent mass) [rad/s].
std::vector<double> Frequenties(const RekenModel2D& a, const Model& m) {
  OpnameShell shell;
  const std::unique_ptr<StijfheidsStelsel> s = BouwStijfheidsStelsel2D(a, m, RekenOpties{}, shell);
  EXPECT_TRUE(s);
  if (!s) return {};
  EigenOpdracht o;
  o.aantal = 3;
  const std::unique_ptr<EigenResultaten> r = BerekenEigenfrequenties(m, *s, o, RekenMeldingen::Voor(shell, {}));
  EXPECT_TRUE(r);
  std::vector<double> w;
  for (int j = 1; r && j <= 3; ++j) w.push_back(r->Omega(j));
  return w;
}

}  // namespace

TEST(RekenModel2D, GedeeldeStaafHeeftDeFrequentiesVanDeGeslotenVorm) {
  struct Geval {
    const char* naam;
    double excI;
    bool scharnieren;  // clamped nodes, both ends of the bar hinged
    double bl[3];
  };
  const Geval gevallen[] = {{"opgelegd", 0, false, {pi, 2 * pi, 3 * pi}},
                            {"scharnieren op inklemmingen", 0, true, {pi, 2 * pi, 3 * pi}},
                            {"uitkraging op een excentriciteit", 0.5, false, {1.875104069, 4.694091133, 7.854757438}}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kvtest::ModelBouwer2D b = Balk(g.excI);
    if (g.excI != 0) {
      b.Inklemming(1);
    } else if (g.scharnieren) {
      b.Inklemming(1), b.Inklemming(2);
      b.Aansluiting(1, 0, VrijeWaarde, 0, VrijeWaarde);
    } else {
      b.Scharnier(1), b.Scharnier(2);
    }
    RekenModel2D a(b.m);
    // One element (where it has free components): its third mode is far off.
    if (!g.scharnieren) {
      const std::vector<double> een = Frequenties(a, b.m);
      ASSERT_EQ(een.size(), 3u);
      EXPECT_GT(std::fabs(een[2] / Buiging(g.bl[2]) - 1), 0.05);
    }
    // Twenty: (k·h)⁴/1440 at most 4·10⁻⁵.
    ASSERT_TRUE(a.DeelStaaf(1, 20));
    const std::vector<double> w = Frequenties(a, b.m);
    ASSERT_EQ(w.size(), 3u);
    for (int j = 0; j < 3; ++j) ExpectRel(w[static_cast<std::size_t>(j)], Buiging(g.bl[j]), 1e-4);
  }
}

TEST(RekenModel2D, KaartNaarDeStavenEnKnopenVanDeGebruiker) {
  // Bar 2 ends at a roll support at an angle: its inner points take the global axes.
  kvtest::ModelBouwer2D b = Balk();
  b.Knoop(L, 3);
  b.Staaf(2, 3, E, A, I);
  b.Rol(3, 0.4);
  RekenModel2D a(b.m);
  EXPECT_FALSE(a.DeelStaaf(1, 1));
  EXPECT_FALSE(a.DeelStaaf(3, 2));
  ASSERT_TRUE(a.DeelStaaf(2, 3));
  ASSERT_TRUE(a.Deel(a.ElementenVan(2)[1], 2));  // the middle third in two
  EXPECT_FALSE(a.DeelStaaf(2, 2));               // divided already
  EXPECT_EQ(a.GebruikersKnopen(), 3);
  EXPECT_EQ(a.GebruikersStaven(), 2);
  // Bar 2 from its node I to its node J: a chain of elements over its parts.
  const std::vector<int>& el = a.ElementenVan(2);
  ASSERT_EQ(el.size(), 4u);
  EXPECT_EQ(el.front(), 2);
  const double grens[] = {0, 1.0 / 3, 0.5, 2.0 / 3, 1};
  int knoop = 2;
  for (std::size_t j = 0; j < el.size(); ++j) {
    const RekenElement2D& e = a.Elementen()[static_cast<std::size_t>(el[j] - 1)];
    EXPECT_EQ(e.staaf, 2);
    EXPECT_EQ(e.knopen[0], knoop);
    EXPECT_NEAR(e.van, grens[j], 1e-15);
    EXPECT_NEAR(e.tot, grens[j + 1], 1e-15);
    ExpectRel(e.g.L, 3 * (grens[j + 1] - grens[j]), 1e-12);
    knoop = e.knopen[1];
  }
  EXPECT_EQ(knoop, 3);
  // The inner points: new nodes after the user's, on bar 2 at their places.
  std::vector<double> plaats;
  std::vector<int> knopen;
  a.Punten(2, plaats, knopen);
  ASSERT_EQ(knopen.size(), 3u);
  for (std::size_t j = 0; j < 3; ++j) {
    const RekenKnoop2D& k = a.Knopen()[static_cast<std::size_t>(knopen[j] - 1)];
    EXPECT_GT(knopen[j], 3);
    EXPECT_EQ(k.knoop, 0);
    EXPECT_EQ(k.staaf, 2);
    EXPECT_EQ(k.asHoek, 0);
    EXPECT_NEAR(plaats[j], grens[j + 1], 1e-15);
    EXPECT_NEAR(k.y, 3 * grens[j + 1], 1e-12);
  }
  EXPECT_NE(a.Knopen()[2].asHoek, 0);
  a.Punten(1, plaats, knopen);
  EXPECT_TRUE(knopen.empty());
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(a.Knopen()[static_cast<std::size_t>(n - 1)].knoop, n);
}

}  // namespace rekenmodel2d_test
