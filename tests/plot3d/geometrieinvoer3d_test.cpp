// The graphical input of the 3D plot window apart from the window: picks on the pixels of
// the last paint, bars with their splits, snapping, hinges, supports, undo and redo, the
// Delete key, the zoom rectangle, the turning of the figure and the drag-and-drop copies.
#include "plot3d/geometrieinvoer3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "draw3d/tekening3d.h"
#include "model/model.h"
#include "numbers/format.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

namespace geometrieinvoer3d_test {
namespace {

constexpr double V = VrijeWaarde;

// A paint of a frame in the X-Z plane: node (x, z) at pixel (100 + 20x, 400 − 20z).
TekenUitkomst3D Beeld(const Model& m) {
  TekenUitkomst3D u;
  u.knoopPosities.assign(static_cast<std::size_t>(m.AantalKnopen) + 1, Punt{});
  for (int k = 1; k <= m.AantalKnopen; ++k) {
    const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
    u.knoopPosities[static_cast<std::size_t>(k)] = {static_cast<int>(std::lround(100 + 20 * c[0])),
                                                   static_cast<int>(std::lround(400 - 20 * c[2]))};
  }
  return u;
}

Punt Pixel(double x, double z) {
  return {static_cast<int>(std::lround(100 + 20 * x)), static_cast<int>(std::lround(400 - 20 * z))};
}

// Seven bars in a row along X (nodes 1..8 at x = 0, 5, ..., 35), two base cases, each bar
// with its own section area; bar 7 carries loads of every kind.
Model Rij() {
  kvtest3d::ModelBouwer3D b(2);
  for (int k = 0; k < 8; ++k) b.Knoop(5.0 * k, 0, 0);
  for (int s = 1; s <= 7; ++s) b.Staaf(s, s + 1, 2e8, 8e7, 0.01 * s, 1e-5, 1e-4, 1e-4);
  return b.m;
}

TEST(Picks, NodeAtARoundedRadiusOfFour) {
  std::vector<Punt> p(4);
  p[1] = {100, 100};
  p[2] = {103, 100};
  p[3] = {200, 200};
  struct Geval {
    const char* naam;
    int x, y, knoop;
  };
  const Geval gevallen[] = {
      {"4 right 2 up: 4.47 rounds to 4", 204, 198, 3},
      {"4 right 3 up: 5", 204, 197, 0},
      {"both within 4: the lower number, not the nearer", 103, 100, 1},
      {"only node 2 within 4", 107, 100, 2},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(ZoekKnoopOpScherm3D(p, 3, g.x, g.y), g.knoop);
  }
  // Nothing painted yet: no table.
  EXPECT_EQ(ZoekKnoopOpScherm3D({}, 3, 0, 0), 0);
}

TEST(Picks, BarWithinTwoPixelsInsideItsEnds) {
  Model m = Rij();
  const TekenUitkomst3D b = Beeld(m);  // bar 1 from pixel (100, 400) to (200, 400)
  struct Geval {
    const char* naam;
    int x, y, staaf;
    double fractie;
  };
  const Geval gevallen[] = {
      {"2 px beside bar 1 at 40 %", 140, 402, 1, 0.4},
      {"3 px beside", 140, 403, 0, 0},
      {"on the shared node 2: the lower bar", 200, 400, 1, 0.99},
      {"past the first bar's start", 98, 400, 0, 0},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const StaafTreffer3D t = ZoekStaafOnderMuis3D(m, b.knoopPosities, g.x, g.y);
    EXPECT_EQ(t.staaf, g.staaf);
    if (g.staaf) {
      EXPECT_NEAR(t.fractie, g.fractie, 1e-12);
    }
  }
  // A vertical bar is picked by the same rule.
  kvtest3d::ModelBouwer3D v;
  v.Knoop(0, 0, 0), v.Knoop(0, 0, 5);
  v.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  EXPECT_EQ(ZoekStaafOnderMuis3D(v.m, Beeld(v.m).knoopPosities, 102, 350).staaf, 1);
  // Before the first paint every node sits at (0, 0): nothing is picked.
  std::vector<Punt> leeg(9);
  EXPECT_EQ(ZoekStaafOnderMuis3D(m, leeg, 0, 0).staaf, 0);
}

TEST(Snap, RelativeAbsoluteAndHalfway) {
  struct Geval {
    const char* naam;
    bool relatief, halverwege;
    double grootte, afstand, L, fractie;
  };
  const Geval gevallen[] = {
      {"relative 0.25, 1.6 of 4: nearer 2.0", true, false, 0.25, 1.6, 4, 0.5},
      {"relative 0.25, 1.5 of 4: a tie takes the lower", true, false, 0.25, 1.5, 4, 0.25},
      {"absolute 1, 3.6 of 4: node J", false, false, 1, 3.6, 4, 1.0},
      {"absolute 1, 0.3 of 4: node I", false, false, 1, 0.3, 4, 0.0},
      {"halfway", false, true, 1, 0.3, 4, 0.5},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    SnapStaafType s;
    s.Ingeschakeld = true;
    s.AardsnapGrRelatiefStaaf = g.relatief;
    s.Halverwege = g.halverwege;
    s.SnapGrootte = g.grootte;
    EXPECT_DOUBLE_EQ(SnapFractie3D(s, g.afstand, g.L), g.fractie);
  }
  SnapStaafType uit;
  uit.Ingeschakeld = false;
  EXPECT_DOUBLE_EQ(SnapFractie3D(uit, 1.6, 4), 0.4);
}

TEST(Hinges, TheNearerEndByRoundedPixels) {
  EXPECT_EQ(ScharnierEinde3D(49, 100), 0);
  EXPECT_EQ(ScharnierEinde3D(50, 100), 1);
  EXPECT_EQ(ScharnierEinde3D(49.4, 99.0), 0);  // 49 against round(49.5) = 50
  EXPECT_EQ(ScharnierEinde3D(49.6, 99.0), 1);  // 50 against 50
}

class Staven : public ::testing::Test {
 protected:
  KlikUitkomst3D Klik(Punt p, bool meetlint = false) {
    return invoer.StaafKlik(m, Beeld(m), p.x, p.y, snap, meetlint, shell, 20000);
  }
  Model m = Rij();
  GeometrieInvoer3D invoer;
  SnapStaafType snap;
  OpnameShell shell;
};

TEST_F(Staven, ClicksOnThreeThreeFiveAddBarThreeFiveWithThePreviousSection) {
  snap.Ingeschakeld = false;
  m.KnoopCoordinaten[4] = {20, 0, 10};  // node 5 lifted: the new bar crosses nothing
  EXPECT_TRUE(Klik(Pixel(10, 0)).lijnBezig);
  const KlikUitkomst3D twee = Klik(Pixel(10, 0));
  EXPECT_TRUE(twee.lijnBezig);
  EXPECT_EQ(twee.nieuweStaaf, 0);
  EXPECT_EQ(invoer.EersteKnoop(), 3);
  const KlikUitkomst3D drie = Klik(Pixel(20, 10));
  ASSERT_EQ(drie.nieuweStaaf, 8);
  EXPECT_EQ(m.AantalStaven, 8);
  EXPECT_EQ(m.StaafKnopen[7], (std::array<int, 2>{3, 5}));
  EXPECT_DOUBLE_EQ(m.StEig.SE[7][2], m.StEig.SE[6][2]);  // the section of bar 7
  EXPECT_EQ(m.Scharniercodes3D[7].IKnoop, 'V');
  EXPECT_FALSE(invoer.LijnBezig());
}

TEST_F(Staven, ABarBesideTheSameNodesAddsNothing) {
  m.KnoopCoordinaten[3] = {15, 0, 10};  // node 4 lifted
  snap.Ingeschakeld = false;
  Klik(Pixel(15, 10));
  Klik(Pixel(5, 0));  // bar 4-2
  ASSERT_EQ(m.AantalStaven, 8);
  Klik(Pixel(5, 0));
  const KlikUitkomst3D u = Klik(Pixel(15, 10));  // 2-4
  EXPECT_TRUE(u.dubbel);
  EXPECT_EQ(m.AantalStaven, 8);
  EXPECT_FALSE(invoer.LijnBezig());
}

TEST_F(Staven, AClickAtFortyPercentSplitsBetweenTheEccentricEndsWithItsLoads) {
  kvtest3d::ModelBouwer3D b(2);
  for (int k = 0; k < 8; ++k) b.Knoop(5.0 * k, 0, 0);
  for (int s = 1; s <= 7; ++s) b.Staaf(s, s + 1, 2e8, 8e7, 0.01 * s, 1e-5, 1e-4, 1e-4);
  b.Excentriciteit(7, {1, 0, 0}, {0, 0, 0});  // bar 7 runs from x = 31 to 35: 4 long
  b.VerdeeldeLast(1, 7, {0, 0, -3}, {0, 0, -3});
  b.VerdeeldeLast(2, 7, {0, 0, -1}, {0, 0, -5});
  b.PuntLast(2, 2, Puntlast3D{7, 3.0, -8, 0, true});
  m = b.m;
  snap.Ingeschakeld = false;
  // 40 % of the screen length of bar 7 (pixels 700 .. 800 between its nodes).
  const KlikUitkomst3D u = Klik({740, 400});
  ASSERT_EQ(u.nieuweKnoop, 9);
  EXPECT_EQ(invoer.EersteKnoop(), 9);
  EXPECT_EQ(m.AantalStaven, 8);
  // 0.4 × 4 = 1.6 from the eccentric end at x = 31.
  ExpectRel(m.KnoopCoordinaten[8][0], 32.6, 1e-12);
  EXPECT_DOUBLE_EQ(m.StEig.SE[7][2], m.StEig.SE[6][2]);
  // Per case the load on both parts adds up to the original: q L of case 1 = 12, case 2
  // the trapezium (1 + 5)/2 × 4 = 12 and the point load 8.
  auto som = [&](int c) {
    double s = 0;
    for (int bar : {7, 8}) {
      const auto e = StaafEindPunten3D(m, bar);
      const double L = std::fabs(e[1].x - e[0].x);
      const auto& q = m.VerdeeldeBelastingen3D.staafbelZ[static_cast<std::size_t>(c)][static_cast<std::size_t>(bar - 1)];
      s += (q.QlinksZ + q.QRechtsZ) / 2 * L;
    }
    for (int k = 0; k < m.AantalPuntlasten3D[static_cast<std::size_t>(c)][2]; ++k)
      s += m.Puntlasten3D[static_cast<std::size_t>(c)][2][static_cast<std::size_t>(k)].Grootte;
    return s;
  };
  ExpectRel(som(0), -12, 1e-12);
  ExpectRel(som(1), -20, 1e-12);
}

TEST_F(Staven, SnappedOntoAnEndUsesThatNodeAndMissResets) {
  snap.Ingeschakeld = true;
  snap.AardsnapGrRelatiefStaaf = false;
  snap.SnapGrootte = 1;  // bar 1 is 5 long: 4.6 snaps to node 2
  const KlikUitkomst3D u = Klik({192, 400});
  EXPECT_EQ(u.nieuweKnoop, 0);
  EXPECT_EQ(m.AantalKnopen, 8);
  EXPECT_EQ(invoer.EersteKnoop(), 2);
  const KlikUitkomst3D mis = Klik({300, 100});
  EXPECT_TRUE(mis.snapMislukt);
  EXPECT_FALSE(invoer.LijnBezig());
}

TEST_F(Staven, TapeMeasureAddsNothing) {
  Klik(Pixel(0, 0), true);
  const KlikUitkomst3D u = Klik(Pixel(15, 0), true);
  EXPECT_EQ(u.meetKnoopI, 1);
  EXPECT_EQ(u.meetKnoopJ, 4);
  EXPECT_EQ(m.AantalStaven, 7);
}

// A click on a lattice plane: a new node there, none on a node that lies exactly there;
// undo takes it out, redo puts it back at the same place.
TEST(Rooster, ClickAddsANodeUnlessOneLiesThere) {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 0.01, 1e-6, 1e-5, 1e-5);
  Model m = b.m;
  GeometrieInvoer3D in;
  EXPECT_EQ(in.KnoopKlik(m, Vector3{4, 0, 0}), 0);
  EXPECT_EQ(m.AantalKnopen, 2);
  EXPECT_EQ(in.KnoopKlik(m, Vector3{2, 0, 1.5}), 3);
  ASSERT_EQ(m.AantalKnopen, 3);
  EXPECT_EQ(m.KnoopCoordinaten[2], (std::vector<double>{2, 0, 1.5}));
  EXPECT_GE(m.Opleggingen.size(), 4u);
  EXPECT_EQ(m.Opleggingen[3], std::vector<double>(6, V));  // a new node is free
  ASSERT_TRUE(in.Undo(m, InvoerModus3D::Knopen));
  EXPECT_EQ(m.AantalKnopen, 2);
  ASSERT_TRUE(in.Redo(m, InvoerModus3D::Knopen));
  ASSERT_EQ(m.AantalKnopen, 3);
  EXPECT_EQ(m.KnoopCoordinaten[2], (std::vector<double>{2, 0, 1.5}));
  EXPECT_EQ(m.StaafKnopen[0], (std::array<int, 2>{1, 2}));
}

TEST(Undo, SupportsGiveBackWhatWasThere) {
  kvtest3d::ModelBouwer3D b;
  for (int k = 0; k < 5; ++k) b.Knoop(k, 0, 0);
  b.Inklemming(5);
  Model m = b.m;
  GeometrieInvoer3D in;
  for (int k : {1, 2, 3}) in.OplegKlik(m, k, OplegSoort3D::Vast);
  in.Undo(m, InvoerModus3D::Opleggingen);
  in.Undo(m, InvoerModus3D::Opleggingen);
  in.OplegKlik(m, 4, OplegSoort3D::Scharnierend);
  EXPECT_EQ(in.Top(InvoerModus3D::Opleggingen), 4);
  EXPECT_EQ(in.Positie(InvoerModus3D::Opleggingen), 4);
  in.Undo(m, InvoerModus3D::Opleggingen);
  EXPECT_EQ(m.Opleggingen[4], std::vector<double>(6, V));
  in.Undo(m, InvoerModus3D::Opleggingen);  // the step of node 3, undone before
  EXPECT_EQ(m.Opleggingen[3], std::vector<double>(6, V));
  EXPECT_EQ(m.Opleggingen[1], std::vector<double>(6, 0.0));
  // A pinned support on a fixed node: undo leaves it fixed, redo pinned over fixed.
  in.OplegKlik(m, 5, OplegSoort3D::Scharnierend);
  EXPECT_EQ(m.Opleggingen[5], std::vector<double>(6, 0.0));
  in.Undo(m, InvoerModus3D::Opleggingen);
  EXPECT_EQ(m.Opleggingen[5], std::vector<double>(6, 0.0));
  // Undo or redo of a mode without steps changes nothing.
  const Model voor = m;
  EXPECT_FALSE(in.Undo(m, InvoerModus3D::Scharnieren));
  EXPECT_FALSE(in.Redo(m, InvoerModus3D::KnoopLasten, 1));
  EXPECT_EQ(m.Opleggingen, voor.Opleggingen);
}

TEST(Undo, HingeGivesBackThePreviousCode) {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(1, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Scharnier(1, 'V', '3');
  Model m = b.m;
  GeometrieInvoer3D in;
  in.ScharnierKlik(m, 1, 1);
  EXPECT_EQ(m.Scharniercodes3D[0].JKnoop, '7');
  in.Undo(m, InvoerModus3D::Scharnieren);
  EXPECT_EQ(m.Scharniercodes3D[0].JKnoop, '3');
  in.Redo(m, InvoerModus3D::Scharnieren);
  EXPECT_EQ(m.Scharniercodes3D[0].JKnoop, '7');
}

class Del : public ::testing::Test {
 protected:
  static Model Bouw() {
    kvtest3d::ModelBouwer3D b(2);
    for (int k = 0; k < 9; ++k) b.Knoop(k, 0, 0);
    for (int s = 1; s <= 8; ++s) b.Staaf(s, s + 1, 2e8, 8e7, 0.01 * s, 1e-5, 1e-4, 1e-4);
    b.Scharnier(5, '7', 'V');
    b.Excentriciteit(5, {0, 0, 0.1}, {0, 0, 0.2});
    b.VerdeeldeLast(2, 5, {0, 1, 0}, {0, 2, 0});
    b.PuntLast(1, 1, Puntlast3D{5, 0.5, 4, 0, true});
    return b.m;
  }
};

TEST_F(Del, BarsThreeFiveSevenInAnyOrderRemoveTheSameBars) {
  for (std::vector<int> volgorde : {std::vector<int>{3, 5, 7}, std::vector<int>{7, 3, 5}}) {
    Model m = Bouw();
    GeometrieInvoer3D in;
    for (int s : volgorde) in.SelecteerStaaf(m, s);
    ASSERT_TRUE(in.VerwijderSelectie(m, InvoerModus3D::Staven));
    EXPECT_EQ(m.AantalStaven, 5);
    std::vector<double> over;
    for (int s = 0; s < m.AantalStaven; ++s) over.push_back(m.StEig.SE[static_cast<std::size_t>(s)][2]);
    EXPECT_EQ(over.size(), 5u);
    const double A[5] = {0.01, 0.02, 0.04, 0.06, 0.08};  // bars 1, 2, 4, 6, 8
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(over[static_cast<std::size_t>(i)], A[i]);
  }
}

TEST_F(Del, RedoBringsABarBackWithItsData) {
  Model m = Bouw();
  const Model voor = m;
  GeometrieInvoer3D in;
  in.SelecteerStaaf(m, 5);
  ASSERT_TRUE(in.VerwijderSelectie(m, InvoerModus3D::Staven));
  EXPECT_EQ(m.AantalPuntlasten3D[0][1], 0);
  ASSERT_TRUE(in.Redo(m, InvoerModus3D::Staven));
  EXPECT_EQ(m.AantalStaven, 8);
  EXPECT_EQ(m.StaafKnopen, voor.StaafKnopen);
  EXPECT_EQ(m.StEig.SE[4], voor.StEig.SE[4]);
  EXPECT_EQ(m.Excentriciteiten[4], voor.Excentriciteiten[4]);
  EXPECT_EQ(m.Scharniercodes3D[4].IKnoop, '7');
  EXPECT_DOUBLE_EQ(m.VerdeeldeBelastingen3D.staafbelY[1][4].QRechtsY, 2);
  ASSERT_EQ(m.AantalPuntlasten3D[0][1], 1);
  EXPECT_EQ(m.Puntlasten3D[0][1][0].StaafNr, 5);
}

TEST_F(Del, ALooseLoadedNodeRenumbersLoadsAndSupportsAboveIt) {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(1, 0, 0), b.Knoop(5, 5, 5), b.Knoop(2, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Staaf(2, 4, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.KnoopLast(1, 3, {0, 0, -7, 0, 0, 0});
  b.KnoopLast(1, 4, {0, 9, 0, 0, 0, 0});
  b.Inklemming(4);
  Model m = b.m;
  GeometrieInvoer3D in;
  EXPECT_FALSE(in.SelecteerKnoop(m, 2));  // not loose
  ASSERT_TRUE(in.SelecteerKnoop(m, 3));
  ASSERT_TRUE(in.VerwijderSelectie(m, InvoerModus3D::Knopen));
  EXPECT_EQ(m.AantalKnopen, 3);
  EXPECT_EQ(m.StaafKnopen[1], (std::array<int, 2>{2, 3}));
  EXPECT_DOUBLE_EQ(m.KnoopBelastingen[0][2 * 6 + 1], 9);  // node 4's Fy now at node 3
  EXPECT_EQ(m.Opleggingen[3], std::vector<double>(6, 0.0));
  ASSERT_TRUE(in.Redo(m, InvoerModus3D::Knopen));
  EXPECT_DOUBLE_EQ(m.KnoopBelastingen[0][2 * 6 + 2], -7);
  EXPECT_DOUBLE_EQ(m.KnoopBelastingen[0][3 * 6 + 1], 9);
  EXPECT_EQ(m.StaafKnopen[1], (std::array<int, 2>{2, 4}));
}

TEST(Slepen, ZoomRectangleAroundTheOriginMovesTheView) {
  Grenzen3D box;
  box.Neem({-5, -5, 0});
  box.Neem({5, 5, 0});
  // A rectangle in the upper left quarter of a 500 × 400 image.
  const ZoomRechthoekUitkomst3D z = ZoomRechthoek3D(50, 40, 150, 140, 500, 400, box, 0.5);
  ASSERT_TRUE(z.zoomen);
  // cx = 100: 0 − (100 − 250)/500 · 10 · 2 = 6; cy = 90: 0 + (90 − 180)/360 · 10 = −2.5.
  ExpectRel(z.kijkX, 6, 1e-12);
  ExpectRel(z.kijkY, -2.5, 1e-12);
  ExpectRel(z.ooghoek, std::sqrt(10000.0 / (500 * 360)) * 0.5, 1e-12);
  EXPECT_FALSE(ZoomRechthoek3D(150, 40, 50, 140, 500, 400, box, 0.5).zoomen);  // dragged to the left
}

TEST(Slepen, HundredPixelsLeftOnFiveHundredTurnsByPointFour) {
  const DraaiStand3D d = DraaiVanSleep3D(100, 500);
  EXPECT_EQ(StrFixed(d.u, 5, 3), "0.400");
  EXPECT_EQ(d.positie, 7);
}

class Kopie : public ::testing::Test {
 protected:
  static Model Bouw(double lengteDoel) {
    kvtest3d::ModelBouwer3D b;
    b.Knoop(0, 0, 0), b.Knoop(4, 0, 0), b.Knoop(0, 3, 0), b.Knoop(lengteDoel, 3, 0);
    b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Staaf(3, 4, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.PuntLast(1, 1, Puntlast3D{1, 1.0, -2, 0, false});
    b.PuntLast(1, 1, Puntlast3D{1, 2.0, -3, 0, true});
    b.PuntLast(1, 2, Puntlast3D{1, 3.0, -4, 0, false});
    return b.m;
  }
};

TEST_F(Kopie, PointLoadsOntoABarOfEqualLength) {
  Model m = Bouw(4.03);  // 0.75 % of the sum apart
  ASSERT_TRUE(GeometrieInvoer3D::StaafLengtesGelijk(m, 1, 2, StaafLastSoort3D::Punt));
  GeometrieInvoer3D in;
  const KopieerUitkomst3D u = in.KopieerStaafBelastingen(m, 1, 2, 0, StaafLastSoort3D::Punt);
  EXPECT_TRUE(u.gekopieerd);
  EXPECT_EQ(m.AantalPuntlasten3D[0][1], 4);
  EXPECT_EQ(m.AantalPuntlasten3D[0][2], 2);
  EXPECT_EQ(m.Puntlasten3D[0][1][3].StaafNr, 2);
  EXPECT_DOUBLE_EQ(m.Puntlasten3D[0][1][3].Plaats, 2.0);
  EXPECT_TRUE(m.Puntlasten3D[0][1][3].Globaal);
  EXPECT_DOUBLE_EQ(m.Puntlasten3D[0][2][1].Grootte, -4);
  in.Undo(m, InvoerModus3D::StaafLasten, 0);
  EXPECT_EQ(m.AantalPuntlasten3D[0][1], 2);
  EXPECT_EQ(m.AantalPuntlasten3D[0][2], 1);
  // 2 % apart: refused (the window warns 4101); distributed loads go regardless.
  const Model ver = Bouw(4 * 1.0408);
  EXPECT_FALSE(GeometrieInvoer3D::StaafLengtesGelijk(ver, 1, 2, StaafLastSoort3D::Punt));
  EXPECT_FALSE(GeometrieInvoer3D::StaafLengtesGelijk(ver, 1, 2, StaafLastSoort3D::Willekeurig));
  EXPECT_TRUE(GeometrieInvoer3D::StaafLengtesGelijk(ver, 1, 2, StaafLastSoort3D::Verdeeld));
}

TEST_F(Kopie, NothingToCopyNamesTheKind) {
  Model m = Bouw(4);
  GeometrieInvoer3D in;
  const KopieerUitkomst3D v = in.KopieerStaafBelastingen(m, 2, 1, 0, StaafLastSoort3D::Verdeeld);
  EXPECT_EQ(v.melding, 4092);
  EXPECT_TRUE(v.eigenGewichtNoot);
  EXPECT_EQ(in.KopieerStaafBelastingen(m, 2, 1, 0, StaafLastSoort3D::Punt).melding, 4107);
  EXPECT_FALSE(in.KanUndo(InvoerModus3D::StaafLasten, 0));
}

TEST_F(Kopie, NodeLoadsReplaceTheTargetsAndUndoGivesThemBack) {
  Model m = Bouw(4);
  m.KnoopBelastingen[0][0] = 10;      // node 1: Fx = 10
  m.KnoopBelastingen[0][3 * 6 + 1] = 5;  // node 4: Fy = 5
  GeometrieInvoer3D in;
  ASSERT_TRUE(GeometrieInvoer3D::KnoopHeeftBelasting(m, 1, 0));
  EXPECT_FALSE(GeometrieInvoer3D::KnoopHeeftBelasting(m, 2, 0));
  ASSERT_TRUE(in.KopieerKnoopBelastingen(m, 1, 4, 0));
  EXPECT_DOUBLE_EQ(m.KnoopBelastingen[0][3 * 6 + 0], 10);
  EXPECT_DOUBLE_EQ(m.KnoopBelastingen[0][3 * 6 + 1], 0);
  EXPECT_EQ(in.Top(InvoerModus3D::KnoopLasten, 0), 1);
  in.Undo(m, InvoerModus3D::KnoopLasten, 0);
  EXPECT_DOUBLE_EQ(m.KnoopBelastingen[0][3 * 6 + 0], 0);
  EXPECT_DOUBLE_EQ(m.KnoopBelastingen[0][3 * 6 + 1], 5);
}


// ---- values at the mouse in the load plots ---------------------------------------------------

// Two bars along X; the loads of base case 2 (the second tab) differ from those of case 1, so
// a value read from the wrong case or the wrong end shows.
TEST(LoadValues, TheValueUnderTheMouseIsTheLoadEntered) {
  kvtest3d::ModelBouwer3D b(2);
  b.Knoop(0, 0, 0), b.Knoop(4, 0, 0), b.Knoop(8, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Staaf(2, 3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.VerdeeldeLast(1, 2, {0, 0, -1}, {0, 0, -1}, true);
  b.VerdeeldeLast(2, 2, {0, 0, -10}, {0, 0, -20}, true);
  b.PuntLast(1, 2, {1, 2.0, -7, 0, false});
  b.PuntLast(2, 2, {1, 1.0, -15, 0, false});
  b.KnoopLast(1, 2, {0, 0, 1, 0, 0, 0});
  b.KnoopLast(2, 2, {0, 0, 0, 0, 3, 0});
  TekenOpties3D o;
  o.geval = 1;
  o.plotType = 1;
  Camera3D cam;
  OpnameCanvas c(800, 600);
  const TekenUitkomst3D u = TekenPlot3D(b.m, c, o, cam);
  ASSERT_EQ(u.verdeeldePosities.size(), 2u);
  ASSERT_EQ(u.puntlastPosities.size(), 1u);
  struct Geval {
    Punt p;
    LastWaardeSoort3D soort;
    double waarde;
    bool globaal;
  } gevallen[] = {
      {u.verdeeldePosities[0].p, LastWaardeSoort3D::Verdeeld, -10, true},
      {u.verdeeldePosities[1].p, LastWaardeSoort3D::Verdeeld, -20, true},
      {u.puntlastPosities[0].p, LastWaardeSoort3D::Punt, -15, false},
      // A rounded distance of 4 px still picks the tip.
      {{u.puntlastPosities[0].p.x + 4, u.puntlastPosities[0].p.y}, LastWaardeSoort3D::Punt, -15, false},
  };
  for (const Geval& g : gevallen) {
    const LastWaarde3D w = LastWaardeOnderMuis3D(b.m, u, 1, g.p.x, g.p.y);
    EXPECT_EQ(w.soort, g.soort) << g.waarde;
    EXPECT_DOUBLE_EQ(w.waarde, g.waarde);
    EXPECT_EQ(w.globaal, g.globaal) << g.waarde;
  }
  // Five pixels away, and in the corner: nothing.
  const Punt q = u.puntlastPosities[0].p;
  EXPECT_EQ(LastWaardeOnderMuis3D(b.m, u, 1, q.x + 5, q.y).soort, LastWaardeSoort3D::Geen);
  EXPECT_EQ(LastWaardeOnderMuis3D(b.m, u, 1, 1, 1).soort, LastWaardeSoort3D::Geen);

  // The node plot of the same case: the moment about Y of node 2.
  o.plotType = 2;
  OpnameCanvas c2(800, 600);
  const TekenUitkomst3D u2 = TekenPlot3D(b.m, c2, o, cam);
  ASSERT_EQ(u2.knoopLastPosities.size(), 1u);
  const Punt k = u2.knoopLastPosities[0].p;
  const LastWaarde3D w = LastWaardeOnderMuis3D(b.m, u2, 2, k.x, k.y);
  EXPECT_EQ(w.soort, LastWaardeSoort3D::Knoop);
  EXPECT_EQ(w.nummer, 6 + 4);
  EXPECT_DOUBLE_EQ(w.waarde, 3);
  // Before the first paint nothing is found.
  EXPECT_EQ(LastWaardeOnderMuis3D(b.m, TekenUitkomst3D{}, 2, k.x, k.y).soort, LastWaardeSoort3D::Geen);
}

}  // namespace
}  // namespace geometrieinvoer3d_test
