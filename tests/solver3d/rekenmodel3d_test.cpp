// The analysis model of a space frame: a member divided in it has the natural frequencies
// of the closed forms (a simply supported beam, ω_n = (nπ/L)²·√(EI/m); the same beam
// clamped at its nodes with both end rotations released; a cantilever whose clamped end
// is a rigid offset, βL = 1.875, 4.694, 7.855 over the length between its ends), a member
// with warping divided as the buckling division divides it keeps its torsional stiffness
// w·G·It/L, every division is the system that the same splits of the input tables give,
// node for node and element for element, and the map takes each element and inner node
// back to the user's member and its place along it. The sparse factor of a divided
// tetrahedron, whose inner nodes and twist bubbles go first, fills in as the undivided
// one plus each of those nodes' own terms.
#include "solver3d/rekenmodel3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/opnameshell.h"
#include "dynamics/eigenfrequenties.h"
#include "geometry/staafgeometrie.h"
#include "numerics/ijlematrix.h"
#include "numerics/lineairstelsel.h"
#include "solver3d/eigenstelsel3d.h"
#include "solver3d/staafsplitsen3d.h"
#include "stability/twistbubbels3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

namespace rekenmodel3d_test {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double E = 2e8, A = 0.01, I = 1e-4, rho = 7850;  // kN, m; kg/m³
constexpr double L = 6;

/// ω of the bending mode with βL = `bl` of a span L [rad/s] (EI in N·m²: 1000 × kN·m²).
double Buiging(double bl) { return bl * bl * std::sqrt(1000 * E * I / (rho * A * std::pow(L, 4))); }

/// A beam along X as one member of length L between its ends (the stiffer plane 1000
/// times stiffer, no rotary mass of twist), node 2 at L plus the offsets.
kvtest3d::ModelBouwer3D Balk(double excI = 0) {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(L + excI, 0, 0);
  b.m.StEig.SE[static_cast<std::size_t>(b.Staaf(1, 2, E, 8e7, A, I, 1000 * I, I) - 1)][7] = rho;
  b.m.StEig.WelvingZijde.assign(1, 'F');
  if (excI != 0) b.Excentriciteit(1, {excI, 0, 0}, {0, 0, 0});
  return b;
}

/// The three lowest frequencies of `a` (consistent mass) [rad/s].
std::vector<double> Frequenties(const RekenModel3D& a, const Model& m) {
  OpnameShell shell;
  const std::unique_ptr<StijfheidsStelsel> s = BouwStijfheidsStelsel3D(a, m, RekenOpties{}, shell);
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

TEST(RekenModel3D, GedeeldeStaafHeeftDeFrequentiesVanDeGeslotenVorm) {
  struct Geval {
    const char* naam;
    double excI;
    bool scharnieren;  // clamped nodes, both end rotations y and z released
    double bl[3];
  };
  const Geval gevallen[] = {{"opgelegd", 0, false, {pi, 2 * pi, 3 * pi}},
                            {"scharnieren op inklemmingen", 0, true, {pi, 2 * pi, 3 * pi}},
                            {"uitkraging op een excentriciteit", 0.5, false, {1.875104069, 4.694091133, 7.854757438}}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    kvtest3d::ModelBouwer3D b = Balk(g.excI);
    if (g.excI != 0) {
      b.Inklemming(1);
    } else if (g.scharnieren) {
      b.Inklemming(1), b.Inklemming(2);
      b.Scharnier(1, '6', '6');
    } else {
      for (int n : {1, 2}) b.Oplegging(n, {0, 0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ});
    }
    RekenModel3D a(b.m);
    // One element (where it has free components in the plane): its third mode is far off.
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

TEST(RekenModel3D, WelvingVanDeStaafHoudtZijnWringstijfheid) {
  // λL = 4, both ends restrained: w = 1/(1 − tanh(2)/2) = 1.930553; the elements in series
  // keep w·G·It/L. Each element with the factor of its own length is stiffer.
  kvtest3d::ModelBouwer3D b = Balk();
  const double G = 8e7, It = I, Iw = G * It * L * L / (16 * E);
  b.m.StEig.SE[0][10] = Iw;
  b.m.StEig.WelvingZijde.assign(1, 'B');
  const double w = 1 / (1 - std::tanh(2.0) / 2);
  auto serie = [](const RekenModel3D& a) {
    double flex = 0;
    for (const RekenElement3D& e : a.Elementen())
      flex += 1 / LokaleStaafStijfheid3D(e.s.doorsnede, e.g.L, e.s.opties)[3][3];
    return 1 / flex;
  };
  RekenModel3D staaf(b.m), perElement(b.m);
  ExpectRel(serie(staaf), w * G * It / L, 1e-12);
  ASSERT_TRUE(staaf.DeelStaaf(1, 8, WelvingBijDeling::VanStaaf));
  ExpectRel(serie(staaf), w * G * It / L, 1e-12);
  ASSERT_TRUE(perElement.DeelStaaf(1, 8, WelvingBijDeling::PerElement));
  EXPECT_GT(serie(perElement), 1.5 * w * G * It / L);
}

TEST(RekenModel3D, DelingIsHetStelselVanDeGesplitsteTabellen) {
  // A portal in space with what a split carries: offsets at both ends of the beam, hinge
  // codes, a roll angle, bedding, a node spring, a support held; the beam into 3, a column
  // into 2, then every element in two (the doubled division of the estimates).
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(0, 0, 4), b.Knoop(5, 1, 4), b.Knoop(5, 1, 0);
  b.Staaf(1, 2, E, 8e7, A, I, 2 * I, I, 0.3);
  b.Staaf(2, 3, E, 8e7, A, I, 3 * I, I);
  b.Staaf(3, 4, E, 8e7, A, I, 2 * I, I);
  for (auto& r : b.m.StEig.SE) r[7] = rho, r[13] = 2 * I;
  b.Excentriciteit(2, {0.2, 0, 0}, {-0.1, 0.05, 0});
  b.Scharnier(2, '3', '1');
  b.Inklemming(1);
  b.Oplegging(4, {0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.Veer(2, {0, 0, 0, 0, 500, 0});
  b.Bedding(3, 1e3, 2e3);
  b.m.AantalBasisBelastingen = 0;
  MaakTabellenOpMaat(b.m);
  RekenModel3D a(b.m);
  Model k = b.m;
  auto splits = [&k](int staaf, int n) {
    const double lengte = StaafLengte3D(k, staaf);
    int rest = staaf;
    for (int j = 1; j < n; ++j) {
      ASSERT_TRUE(SplitsStaaf3D(k, rest - 1, lengte / n));
      rest = k.AantalStaven;
    }
  };
  ASSERT_TRUE(a.DeelStaaf(2, 3));
  splits(2, 3);
  ASSERT_TRUE(a.DeelStaaf(1, 2));
  splits(1, 2);
  const int elementen = a.AantalElementen();
  for (int e = 1; e <= elementen; ++e) {
    ASSERT_TRUE(a.Deel(e, 2));
    splits(e, 2);
  }
  ASSERT_EQ(a.AantalKnopen(), k.AantalKnopen);
  ASSERT_EQ(a.AantalElementen(), k.AantalStaven);
  OpnameShell shell;
  const auto sa = BouwStijfheidsStelsel3D(a, b.m, RekenOpties{}, shell);
  const auto sk = BouwStijfheidsStelsel3D(k, RekenOpties{}, shell);
  ASSERT_TRUE(sa && sk);
  EXPECT_EQ(sa->positie, sk->positie);
  ASSERT_EQ(sa->randvoorwaarden.size(), sk->randvoorwaarden.size());
  for (std::size_t q = 0; q < sa->randvoorwaarden.size(); ++q) {
    EXPECT_EQ(sa->randvoorwaarden[q].voorgeschreven, sk->randvoorwaarden[q].voorgeschreven) << q;
    EXPECT_EQ(sa->randvoorwaarden[q].veer, sk->randvoorwaarden[q].veer) << q;
  }
  for (std::size_t e = 0; e < sa->Elementen().Aantal(); ++e) {
    SCOPED_TRACE("element " + std::to_string(e + 1));
    ASSERT_EQ(sa->Elementen().DoetMee(e), sk->Elementen().DoetMee(e));
    EXPECT_EQ(sa->Elementen().Knopen(e), sk->Elementen().Knopen(e));
    double Ka[144], Kk[144], Ea[144], Ek[144];
    sa->Elementen().Matrices(e, Ka, Ea);
    sk->Elementen().Matrices(e, Kk, Ek);
    const StaafMassaGegevens ma = sa->Elementen().Massa(e), mk = sk->Elementen().Massa(e);
    ExpectRel(ma.L, mk.L, 1e-12);
    EXPECT_EQ(ma.Ip, mk.Ip);
    EXPECT_EQ(ma.rho, mk.rho);
    double schaal = 0;
    for (double x : Kk) schaal = std::max(schaal, std::fabs(x));
    for (int i = 0; i < 144; ++i) {
      EXPECT_NEAR(Ka[i], Kk[i], 1e-11 * schaal) << i;
      EXPECT_NEAR(Ea[i], Ek[i], 1e-11 * schaal) << i;
      EXPECT_NEAR(ma.T[static_cast<std::size_t>(i)], mk.T[static_cast<std::size_t>(i)], 1e-12) << i;
    }
  }
}

TEST(RekenModel3D, KaartNaarDeStavenEnKnopenVanDeGebruiker) {
  kvtest3d::ModelBouwer3D b = Balk();
  b.Knoop(L, 3, 0);
  b.Staaf(2, 3, E, 8e7, A, I, I, I);
  RekenModel3D a(b.m);
  EXPECT_FALSE(a.DeelStaaf(1, 1));
  ASSERT_TRUE(a.DeelStaaf(2, 3));
  ASSERT_TRUE(a.Deel(a.ElementenVan(2)[1], 2));  // the middle third in two
  EXPECT_FALSE(a.DeelStaaf(2, 2));               // divided already
  EXPECT_EQ(a.GebruikersKnopen(), 3);
  EXPECT_EQ(a.GebruikersStaven(), 2);
  // Member 2 from its node I to its node J: a chain of elements over its parts.
  const std::vector<int>& el = a.ElementenVan(2);
  ASSERT_EQ(el.size(), 4u);
  EXPECT_EQ(el.front(), 2);
  const double grens[] = {0, 1.0 / 3, 0.5, 2.0 / 3, 1};
  int knoop = 2;
  for (std::size_t j = 0; j < el.size(); ++j) {
    const RekenElement3D& e = a.Elementen()[static_cast<std::size_t>(el[j] - 1)];
    EXPECT_EQ(e.staaf, 2);
    EXPECT_EQ(e.knopen[0], knoop);
    EXPECT_NEAR(e.van, grens[j], 1e-15);
    EXPECT_NEAR(e.tot, grens[j + 1], 1e-15);
    ExpectRel(e.g.L, 3 * (grens[j + 1] - grens[j]), 1e-12);
    knoop = e.knopen[1];
  }
  EXPECT_EQ(knoop, 3);
  // The inner points: new nodes after the user's, on member 2 at their places.
  std::vector<double> plaats;
  std::vector<int> knopen;
  a.Punten(2, plaats, knopen);
  ASSERT_EQ(knopen.size(), 3u);
  for (std::size_t j = 0; j < 3; ++j) {
    const RekenKnoop3D& k = a.Knopen()[static_cast<std::size_t>(knopen[j] - 1)];
    EXPECT_GT(knopen[j], 3);
    EXPECT_EQ(k.knoop, 0);
    EXPECT_EQ(k.staaf, 2);
    EXPECT_NEAR(plaats[j], grens[j + 1], 1e-15);
    EXPECT_NEAR(k.plaats.y, 3 * grens[j + 1], 1e-12);
  }
  a.Punten(1, plaats, knopen);
  EXPECT_TRUE(knopen.empty());
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(a.Knopen()[static_cast<std::size_t>(n - 1)].knoop, n);
}

TEST(RekenModel3D, BinnenknopenEerstGevenDeVullingVanHetOngedeeldeRaamwerk) {
  // Six members between four nodes, every pair coupled: the factor of the frame as
  // entered is full, 24 equations, 300 nonzeros in any order. Divided into 2, 3, 1, 2, 1
  // and 3 elements (6 inner nodes, 12 elements, each with a twist bubble), every inner
  // node or bubble eliminated first adds its own 6·7/2 terms and those of its two
  // remaining neighbours, 2·36: 300 + 6·93 = 858, with the bubbles 858 + 12·93 = 1 974.
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  b.Knoop(1, 3, 0);
  b.Knoop(1, 1, 3);
  const std::pair<int, int> staven[] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
  for (const auto& [i, j] : staven) b.Staaf(i, j, E, 8e7, A, I, I, I);
  b.Inklemming(1);
  RekenModel3D a(b.m);
  const int delen[] = {2, 3, 1, 2, 1, 3};
  for (int s = 1; s <= 6; ++s)
    if (delen[s - 1] > 1) {
      ASSERT_TRUE(a.DeelStaaf(s, delen[s - 1]));
    }
  auto vulling = [](const StijfheidsStelsel& s) -> std::uint64_t {
    LineairStelsel ls(s.vrijheden, s.positie, s.Elementen());
    StelselOpties o;
    o.opslag = StelselOpslag::Ijl;
    o.vrijGeheugen = std::uint64_t{1} << 40;
    o.eerst = EerstTeElimineren(s);
    if (!ls.KiesOpslag(BandBreedteAlle(s), o).Klaar() || !ls.Matrix()) return 0;
    return static_cast<const IjleMatrix&>(*ls.Matrix()).FactorNietNullen();
  };
  OpnameShell shell;
  const auto ingevoerd = BouwStijfheidsStelsel3D(RekenModel3D(b.m), b.m, RekenOpties{}, shell);
  ASSERT_TRUE(ingevoerd);
  EXPECT_EQ(vulling(*ingevoerd), 300u);
  const auto gedeeld = BouwStijfheidsStelsel3D(a, b.m, RekenOpties{}, shell);
  ASSERT_TRUE(gedeeld);
  EXPECT_EQ(gedeeld->binnenKnopen.size(), 6u);
  EXPECT_EQ(vulling(*gedeeld), 858u);
  const TwistBubbelStelsel3D bubbels = BouwTwistBubbelStelsel3D(a, b.m, RekenOpties{}, shell);
  ASSERT_TRUE(bubbels.stelsel);
  EXPECT_EQ(bubbels.stelsel->binnenKnopen.size(), 18u);
  EXPECT_EQ(vulling(*bubbels.stelsel), 1974u);
}

}  // namespace rekenmodel3d_test
