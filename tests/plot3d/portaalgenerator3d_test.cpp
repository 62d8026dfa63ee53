// Space frames from a row of plane portals: node and bar numbering, the joining bars at the
// marked nodes, the supports carried over, the three directions, a portal drawn in a 2D
// model (Y down the screen) standing on its feet, appending to a model, the refusals, the
// bars turned to bend about their strong axis in the portal's plane, new nodes on nodes
// there merged into them, and a generated hall that calculates to the closed-form column
// shortening.
#include "plot3d/portaalgenerator3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "model/modeltypes.h"
#include "model/nummering.h"
#include "solver3d/berekening3d.h"
#include "solver3d/staafgeometrie3d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace portaalgenerator3d_test {
namespace {

constexpr int EN = 20000;
constexpr double V = VrijeWaarde;

// A portal of width 8 and height 4: nodes 1 (0,0), 2 (0,4), 3 (8,4), 4 (8,0); bars 1-2,
// 2-3, 3-4; the top corners 2 and 3 marked. Feet: node 1 `voet1`, node 4 `voet4`.
Portaal2D Portaal(std::array<double, 3> voet1 = {0, 0, 0}, std::array<double, 3> voet4 = {0, 0, V}) {
  Portaal2D p;
  p.knopen = {{0, 0}, {0, 4}, {8, 4}, {8, 0}};
  p.opleggingen = {voet1, {V, V, V}, {V, V, V}, voet4};
  p.staven = {{1, 2}, {2, 3}, {3, 4}};
  // E, G, A, It, Iy, Iz
  p.secties = {{2.1e8, 8e7, 0.01, 1e-5, 2e-4, 2e-4}, {2.1e8, 8e7, 0.02, 1e-5, 3e-4, 3e-4}, {2.1e8, 8e7, 0.01, 1e-5, 2e-4, 2e-4}};
  p.sectieNamen = {"col", "beam", "col"};
  p.doorkoppelen = {false, true, true, false};
  p.koppelSecties = {{2.1e8, 8e7, 0.005, 1e-6, 1e-5, 1e-5}, {2.1e8, 8e7, 0.005, 1e-6, 1e-5, 1e-5}};
  p.koppelNamen = {"purlin", "purlin"};
  return p;
}

Model Leeg3D() {
  kvtest3d::ModelBouwer3D b(1);
  b.m.Eenheden = {1, 1};
  return b.m;
}

std::array<double, 3> Xyz(const Model& m, int k) {
  const auto& c = m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)];
  return {c[0], c[1], c[2]};
}

TEST(Portalen, DriePortalenLangsX) {
  Model m = Leeg3D();
  PortaalOpties3D o;
  o.aantalPortalen = 3, o.afstand = 6;
  const PortaalUitkomst3D u = GenereerPortalen3D(m, Portaal(), o, EN);
  ASSERT_TRUE(u.gegenereerd) << u.fout;
  EXPECT_EQ(u.knopen, 12);
  EXPECT_EQ(u.staven, 13);
  EXPECT_EQ(u.volgendeKnoop, 13);
  EXPECT_EQ(u.volgendeStaaf, 14);
  for (int k = 1; k <= 12; ++k) EXPECT_DOUBLE_EQ(Xyz(m, k)[0], 6.0 * ((k - 1) / 4)) << k;
  EXPECT_EQ(Xyz(m, 7), (std::array<double, 3>{6, 8, 4}));  // portal x along Y, y along Z
  // Bars 1-9 portal bars, shifted by 4 per portal; 10-13 joining the marked nodes 2 and 3.
  EXPECT_EQ(m.StaafKnopen[3], (std::array<int, 2>{5, 6}));
  EXPECT_EQ(m.StaafKnopen[8], (std::array<int, 2>{11, 12}));
  const std::array<int, 2> koppel[4] = {{2, 6}, {3, 7}, {6, 10}, {7, 11}};
  for (int s = 10; s <= 13; ++s) EXPECT_EQ(m.StaafKnopen[static_cast<std::size_t>(s - 1)], koppel[s - 10]) << s;
  EXPECT_DOUBLE_EQ(m.StEig.SE[4][2], 0.02);   // bar 5: the beam of portal 2
  EXPECT_DOUBLE_EQ(m.StEig.SE[11][2], 0.005);  // bar 12: a joining bar
  // Supports: (0,0,0) clamped, (0,0,free) pinned, every other node free.
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(m.Opleggingen[static_cast<std::size_t>(1 + 4 * p)], std::vector<double>(6, 0.0));
    EXPECT_EQ(m.Opleggingen[static_cast<std::size_t>(4 + 4 * p)], (std::vector<double>{0, 0, 0, V, V, V}));
    EXPECT_EQ(m.Opleggingen[static_cast<std::size_t>(2 + 4 * p)], std::vector<double>(6, V));
  }
  // Every table has a row per bar (rigid ends by the insertion's default).
  EXPECT_EQ(m.Scharniercodes3D.size(), 13u);
}

TEST(Portalen, OpleggingenEnRichtingen) {
  struct Geval {
    const char* naam;
    int richting;
    std::array<double, 3> knoop6;  // node 2 of the second portal, at 5
  };
  const Geval gevallen[] = {{"Y: x along X, y along Z", 1, {0, 5, 4}}, {"Z: x and y kept", 2, {0, 4, 5}}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Leeg3D();
    PortaalOpties3D o;
    o.afstand = 5, o.richting = g.richting;
    // A roller (one translation free) gives a free node.
    ASSERT_TRUE(GenereerPortalen3D(m, Portaal({V, 0, 0}), o, EN).gegenereerd);
    EXPECT_EQ(Xyz(m, 6), g.knoop6);
    EXPECT_EQ(m.Opleggingen[1], std::vector<double>(6, V));
  }
}

TEST(Portalen, GetekendPortaalStaatOpZijnVoeten) {
  // A portal drawn in the 2D window with its feet at the bottom of the screen: the 2D
  // model's Y points down, so the feet (nodes 1 and 4, clamped and pinned) lie at Y = 6 and
  // the beam at Y = 2. In 3D the feet stand at height 0 and the beam at 4 above them, up
  // being +Z along X and Y (+Y along Z); the supports go with the feet, also into a new job,
  // whose support table is empty.
  Model getekend = kvtest::DrieStalenStaven2D({{{0, 6}, {0, 2}, {8, 2}, {8, 6}}});
  getekend.Opleggingen[1] = {0, 0, 0};
  getekend.Opleggingen[4] = {0, 0, V};
  const Portaal2D p = PortaalUitModel2D(getekend, 0, {});
  const std::vector<std::array<double, 2>> vlak = {{0, 0}, {0, 4}, {8, 4}, {8, 0}};
  EXPECT_EQ(p.knopen, vlak);
  struct Geval {
    const char* naam;
    int richting;
    int hoogte;  // the axis of up
  };
  for (const Geval& g : {Geval{"X", 0, 2}, Geval{"Y", 1, 2}, Geval{"Z", 2, 1}}) {
    SCOPED_TRACE(g.naam);
    Model m;
    m.ProgrammaModus = "Kalvo3D";
    Instellingen in;
    NieuwProbleemGegevens(m, in);
    PortaalOpties3D o;
    o.aantalPortalen = 1, o.richting = g.richting, o.start = 3;
    ASSERT_TRUE(GenereerPortalen3D(m, p, o, EN).gegenereerd);
    for (int k : {1, 4}) EXPECT_EQ(Xyz(m, k)[static_cast<std::size_t>(g.hoogte)], 0.0) << k;
    for (int k : {2, 3}) EXPECT_EQ(Xyz(m, k)[static_cast<std::size_t>(g.hoogte)], 4.0) << k;
    EXPECT_EQ(Xyz(m, 1)[static_cast<std::size_t>(g.richting)], 3.0);
    EXPECT_EQ(m.Opleggingen[1], std::vector<double>(6, 0.0));
    EXPECT_EQ(m.Opleggingen[4], (std::vector<double>{0, 0, 0, V, V, V}));
    EXPECT_EQ(m.Opleggingen[2], std::vector<double>(6, V));
  }
}

TEST(Portalen, EenPortaalGeenKoppelstaaf) {
  Model m = Leeg3D();
  PortaalOpties3D o;
  o.aantalPortalen = 1;
  const PortaalUitkomst3D u = GenereerPortalen3D(m, Portaal(), o, EN);
  ASSERT_TRUE(u.gegenereerd);
  EXPECT_EQ(m.AantalStaven, 3);
}

TEST(Portalen, OpEenGetyptModelWordtAchteraanGezet) {
  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, 3);
  b.Staaf(1, 2, 2.1e8, 8e7, 0.7, 1, 1, 1);
  b.KnoopLast(1, 2, {0, 0, -5, 0, 0, 0});
  Model m = b.m;
  PortaalOpties3D o;
  o.startKnoop = 3, o.startStaaf = 2, o.start = 10;
  EXPECT_FALSE(PortaalVervangt3D(m, o));
  ASSERT_TRUE(GenereerPortalen3D(m, Portaal(), o, EN).gegenereerd);
  EXPECT_EQ(m.AantalKnopen, 10);
  EXPECT_EQ(m.AantalStaven, 9);
  EXPECT_DOUBLE_EQ(m.StEig.SE[0][2], 0.7);  // the typed bar keeps its section
  EXPECT_DOUBLE_EQ(m.KnoopBelastingen[0][6 + 2], -5);
  EXPECT_EQ(m.StaafKnopen[1], (std::array<int, 2>{3, 4}));
  EXPECT_DOUBLE_EQ(Xyz(m, 3)[0], 10);
}

// The engine's local axes (staafgeometrie3d.h) with the roll angle the generation gave:
// the strong axis of every portal bar is the normal of the portal's plane, so the bar bends
// about it in that plane. With β = 0 a vertical bar has y = (0, 1, 0) and a horizontal
// one a horizontal y, so a column in a Y-Z plane and every bar in an X-Y plane need 90°.
TEST(Portalen, SterkeAsBuigtInHetVlakVanHetPortaal) {
  const double graad = std::acos(-1.0) / 180.0;
  Portaal2D p = Portaal();
  // E, G, A, It, Iy, Iz, β: columns strong about y, the beam given turned (strong about z),
  // and the right column with a roll angle typed, which stays.
  p.secties = {{2.1e8, 8e7, 0.01, 1e-5, 3e-4, 2e-5, 0},
               {2.1e8, 8e7, 0.02, 1e-5, 1e-5, 4e-4, 0},
               {2.1e8, 8e7, 0.01, 1e-5, 3e-4, 2e-5, 30 * graad}};
  struct Geval {
    const char* naam;
    int richting;
    Vec3 normaal;
    double kolomBeta;  // the left column's roll angle [°]
  };
  const Geval gevallen[] = {{"along Y: portals in X-Z planes", 1, {0, 1, 0}, 0},
                            {"along X: portals in Y-Z planes", 0, {1, 0, 0}, 90},
                            {"along Z: portals in X-Y planes", 2, {0, 0, 1}, 90}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = Leeg3D();
    PortaalOpties3D o;
    o.aantalPortalen = 2, o.afstand = 6, o.richting = g.richting;
    ASSERT_TRUE(GenereerPortalen3D(m, p, o, EN).gegenereerd);
    ASSERT_EQ(m.AantalStaven, 8);
    for (int s = 1; s <= 6; ++s) {
      SCOPED_TRACE(s);
      const auto& se = m.StEig.SE[static_cast<std::size_t>(s - 1)];
      if (s % 3 == 0) {
        EXPECT_DOUBLE_EQ(se[6], 30 * graad);
        continue;
      }
      const auto [i, j] = m.StaafKnopen[static_cast<std::size_t>(s - 1)];
      const auto a = Xyz(m, i), b = Xyz(m, j);
      const LokaleAssen3D assen = LokaleAssen3DUitRichting({b[0] - a[0], b[1] - a[1], b[2] - a[2]}, se[6]);
      const Vec3 sterk = se[4] >= se[5] ? assen.y : assen.z;
      EXPECT_NEAR(std::fabs(Dot(sterk, g.normaal)), 1.0, 1e-12);
    }
    EXPECT_NEAR(m.StEig.SE[0][6], g.kolomBeta * graad, 1e-15);
    // The joining bars are no portal bars: their roll angle stays 0.
    EXPECT_EQ(m.StEig.SE[6][6], 0.0);
  }
}

// A second generation that starts on the last portal of the first: its nodes there go into
// the nodes that were there (no coinciding pair is left), its portal bars there are not
// made twice, and its joining bars start at the nodes that were there.
TEST(Portalen, NieuweKnopenOpBestaandeKnopenGaanErin) {
  PortaalOpties3D o;
  o.aantalPortalen = 3, o.afstand = 6;
  Model n = Leeg3D();
  ASSERT_TRUE(GenereerPortalen3D(n, Portaal(), o, EN).gegenereerd);
  PortaalOpties3D verder;
  verder.aantalPortalen = 2, verder.afstand = 6, verder.start = 12, verder.startKnoop = 13, verder.startStaaf = 14;
  const PortaalUitkomst3D u = GenereerPortalen3D(n, Portaal(), verder, EN);
  ASSERT_TRUE(u.gegenereerd) << u.fout;
  EXPECT_EQ(u.samengevoegd, (std::vector<int>{9, 10, 11, 12}));
  EXPECT_EQ(u.dubbeleStaven, 3);
  EXPECT_EQ(u.knopen, 4);
  EXPECT_EQ(u.staven, 5);
  EXPECT_EQ(u.volgendeKnoop, 17);
  EXPECT_EQ(u.volgendeStaaf, 19);
  EXPECT_TRUE(SamenvallendeKnoopParen(n).empty());
  EXPECT_EQ(n.AantalKnopen, 16);
  EXPECT_EQ(n.AantalStaven, 18);
  EXPECT_EQ(n.StaafKnopen[13], (std::array<int, 2>{13, 14}));  // the portal at 18
  EXPECT_EQ(n.StaafKnopen[16], (std::array<int, 2>{10, 14}));  // joining 12 to 18
  EXPECT_EQ(n.StaafKnopen[17], (std::array<int, 2>{11, 15}));
  EXPECT_EQ(n.Opleggingen[9], std::vector<double>(6, 0.0));    // the clamped foot at 12
}

TEST(Portalen, Weigeringen) {
  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, 3);
  b.Staaf(1, 2, 1, 1, 1, 1, 1, 1);
  struct Geval {
    const char* naam;
    PortaalOpties3D o;
    int melding;
  };
  auto met = [](int P, int k, int s) {
    PortaalOpties3D o;
    o.aantalPortalen = P, o.startKnoop = k, o.startStaaf = s;
    return o;
  };
  const Geval gevallen[] = {
      {"no portal", met(0, 3, 2), 9561},
      {"start node two past the model", met(2, 4, 2), 9563},
      {"start bar 0", met(2, 3, 0), 9564},
      {"a kept bar on a replaced node", met(2, 2, 2), 9566},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = b.m;
    const PortaalUitkomst3D u = GenereerPortalen3D(m, Portaal(), g.o, EN);
    EXPECT_FALSE(u.gegenereerd);
    EXPECT_EQ(u.fout.rfind(TResourceLocalizer::Tekst(EN, g.melding), 0), 0u) << u.fout;
    EXPECT_EQ(m.AantalKnopen, 2);
    EXPECT_EQ(m.AantalStaven, 1);
  }
  // Replacing from node 1 and bar 1 (asked first by the window) replaces the whole model.
  Model m = b.m;
  ASSERT_TRUE(PortaalVervangt3D(m, met(2, 1, 1)));
  ASSERT_TRUE(GenereerPortalen3D(m, Portaal(), met(2, 1, 1), EN).gegenereerd);
  EXPECT_EQ(m.AantalKnopen, 8);
  EXPECT_EQ(m.AantalStaven, 8);
}

TEST(Portalen, HalVanZesPortalenWordtBerekend) {
  // Six portals 5 apart along X, both feet clamped, joined at the top corners. 20 down at
  // every top corner: by symmetry each column carries 20 and each foot gives 20 up; the top
  // sinks by the column's shortening F·h/(EA) = 20·4/(2.1e8·0.01) (beams and purlins stay
  // unstrained, as every top corner sinks alike).
  Model m = Leeg3D();
  PortaalOpties3D o;
  o.aantalPortalen = 6, o.afstand = 5;
  ASSERT_TRUE(GenereerPortalen3D(m, Portaal({0, 0, 0}, {0, 0, 0}), o, EN).gegenereerd);
  ASSERT_EQ(m.AantalKnopen, 24);
  ASSERT_EQ(m.AantalStaven, 18 + 10);
  m.KnoopBelastingen.assign(2, std::vector<double>(6 * 24 + 1, 0.0));
  for (int p = 0; p < 6; ++p)
    for (int k : {2, 3}) m.KnoopBelastingen[0][static_cast<std::size_t>(6 * (4 * p + k - 1) + 2)] = -20;
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(m, {}, shell, r)) << ::testing::PrintToString(shell.Teksten());
  for (int p = 0; p < 6; ++p) {
    SCOPED_TRACE(p);
    ExpectRel(r.OplegReactie(0, 4 * p + 1)[2], 20.0, 1e-9);
    ExpectRel(r.OplegReactie(0, 4 * p + 4)[2], 20.0, 1e-9);
    ExpectRel(r.Verplaatsing(0, 4 * p + 2)[2], -20.0 * 4 / (2.1e8 * 0.01), 1e-9);
  }
}

}  // namespace
}  // namespace portaalgenerator3d_test
