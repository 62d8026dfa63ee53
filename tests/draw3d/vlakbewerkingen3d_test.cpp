// The grid plane of the 3D node input and its plane operations: the steps a new grid
// proposes, the checks of a grid, removing the free nodes of a plane, and copying a floor
// with its bars to the plane above it.
#include "draw3d/vlakbewerkingen3d.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "model/model.h"
#include "model/nummering.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace vlakbewerkingen3d_test {
namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

Instellingen Stil() {
  Instellingen in;
  in.GeluidBoodschap = false;
  return in;
}

// An X-Y grid from (x0, y0) to (x1, y1) with steps sx, sy at Z = z.
VlakKeuze3D RasterXY(double x0, double x1, double sx, double y0, double y1, double sy, double z = 0) {
  VlakKeuze3D v;
  v.Vlakkeuze = 1;
  v.MinXCoordRaster = x0, v.MaxXCoordRaster = x1, v.StapXRaster = sx;
  v.MinYCoordRaster = y0, v.MaxYCoordRaster = y1, v.StapYRaster = sy;
  v.CoordinaatKeuzeZ_as = z;
  return v;
}

using Paren = std::vector<std::array<int, 2>>;
Paren StaafParen(const Model& m, int vanaf) {
  return Paren(m.StaafKnopen.begin() + vanaf - 1, m.StaafKnopen.begin() + m.AantalStaven);
}

TEST(VlakBewerkingen3D, VoorgesteldeStapIsHetAfgerondeBereikGedeeldDoor25) {
  struct Geval {
    double min, max, stap;
  };
  const Geval gevallen[] = {
      {0, 12, 0.48}, {0, 8, 0.32}, {0, 10, 0.4},  // 12/25, 8/25, 10/25
      {0, 0.4, 1},                                 // rounds to 0: step 1
      {3, 3, 1},                                   // a flat axis
      {0, 12.5, 0.48}, {0, 13.5, 0.56},            // halves to even: 12 and 14
      {-20, 30, 2},                                // the range, not the maximum
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.min) + ".." + std::to_string(g.max));
    EXPECT_DOUBLE_EQ(VoorgesteldeRasterStap(g.min, g.max), g.stap);
  }
}

TEST(VlakBewerkingen3D, ControleVanHetRaster) {
  struct Geval {
    const char* naam;
    VlakKeuze3D v;
    bool kopie;
    std::vector<BoxAntwoord> antwoorden;
    bool aanvaard;
    std::vector<std::string> teksten;
  };
  VlakKeuze3D gelijkeVlakken = RasterXY(0, 10, 1, 0, 10, 1);
  gelijkeVlakken.CoordinaatKeuzeZ_asVlak1 = gelijkeVlakken.CoordinaatKeuzeZ_asVlak2 = 3;
  VlakKeuze3D xz;  // X-Z plane: Y is the normal axis; Z steps count, Y steps do not
  xz.Vlakkeuze = 2;
  xz.MinXCoordRaster = 0, xz.MaxXCoordRaster = 6, xz.StapXRaster = 1;
  xz.MinZCoordRaster = 0, xz.MaxZCoordRaster = 3, xz.StapZRaster = 0;
  xz.StapYRaster = 1;
  const Geval gevallen[] = {
      {"stap_nul", RasterXY(0, 10, 0, 0, 10, 1), false, {}, false, {T(4216)}},
      {"stap_negatief", RasterXY(0, 10, 1, 0, 10, -1), false, {}, false, {T(4216)}},
      {"stap_z_van_xz_nul", xz, false, {}, false, {T(4216)}},
      // 0..100 by 1 in both axes: 101 × 101 = 10 201 points.
      {"te_veel_punten_nee", RasterXY(0, 100, 1, 0, 100, 1), false, {BoxAntwoord::Nee}, false, {T(4351)}},
      {"te_veel_punten_ja", RasterXY(0, 100, 1, 0, 100, 1), false, {BoxAntwoord::Ja}, true, {T(4351)}},
      {"precies_10000_punten", RasterXY(0, 99, 1, 0, 99, 1), false, {}, true, {}},
      {"gelijke_grenzen", RasterXY(0, 10, 1, 4, 4, 1), false, {}, false, {T(4214)}},
      {"min_boven_max", RasterXY(10, 0, 1, 0, 10, 1), false, {}, false, {T(4215)}},
      {"kopie_gelijke_vlakken", gelijkeVlakken, true, {}, false, {T(4217)}},
      {"toepassen_gelijke_vlakken", gelijkeVlakken, false, {}, true, {}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    OpnameShell shell;
    for (BoxAntwoord a : g.antwoorden) shell.Antwoord(a);
    EXPECT_EQ(ControleerRasterInvoer(g.v, g.kopie, Stil(), shell), g.aanvaard);
    EXPECT_EQ(shell.Teksten(), g.teksten);
  }
  EXPECT_DOUBLE_EQ(AantalRasterPunten(RasterXY(0, 100, 1, 0, 100, 1)), 10201);
}

// Four nodes in the plane Z = 0 and one above it; bars as given.
kvtest3d::ModelBouwer3D VierKnopen() {
  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(1, 0, 0);
  b.Knoop(2, 0, 0);
  b.Knoop(3, 0, 0);
  b.Knoop(3, 0, 4);
  return b;
}

TEST(VlakBewerkingen3D, KnopenOpStavenBlijvenMetMelding) {
  kvtest3d::ModelBouwer3D b = VierKnopen();
  for (int k = 1; k <= 4; ++k) b.Staaf(k, 5, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  OpnameShell shell;
  shell.Antwoord(BoxAntwoord::Ja);
  const VlakVerwijdering uit = VerwijderKnopenInVlak(b.m, RasterXY(0, 10, 1, -1, 1, 1), Stil(), shell);
  EXPECT_EQ(uit.verwijderd, 0);
  EXPECT_EQ(uit.gebleven, 4);
  EXPECT_EQ(b.m.AantalKnopen, 5);
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(4211), T(4212)}));
}

TEST(VlakBewerkingen3D, LeegVlakOfNeeVerwijdertNiets) {
  kvtest3d::ModelBouwer3D b = VierKnopen();
  OpnameShell leeg;
  VerwijderKnopenInVlak(b.m, RasterXY(0, 10, 1, -1, 1, 1, 7), Stil(), leeg);  // no node at Z = 7
  EXPECT_EQ(leeg.Teksten(), std::vector<std::string>{T(4213)});
  OpnameShell nee;
  nee.Antwoord(BoxAntwoord::Nee);
  VerwijderKnopenInVlak(b.m, RasterXY(0, 10, 1, -1, 1, 1), Stil(), nee);
  EXPECT_EQ(b.m.AantalKnopen, 5);
}

TEST(VlakBewerkingen3D, TweeVrijeKnopenNaElkaarGaanEnLatereHoudenAlles) {
  // Nodes 2 and 3 are free in the plane; node 4 carries a bar to node 5, a support and a
  // load; node 1 lies outside the grid window (X from 0.5) and stays.
  kvtest3d::ModelBouwer3D b = VierKnopen();
  b.Staaf(4, 5, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Inklemming(4);
  b.KnoopLast(1, 4, {0, 0, -7, 0, 0, 0});
  b.KnoopLast(1, 5, {2, 0, 0, 0, 0, 0});
  OpnameShell shell;
  shell.Antwoord(BoxAntwoord::Ja);
  const VlakVerwijdering uit = VerwijderKnopenInVlak(b.m, RasterXY(0.5, 10, 1, -1, 1, 1), Stil(), shell);
  EXPECT_EQ(uit.verwijderd, 2);
  EXPECT_EQ(uit.gebleven, 1);
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(4211), T(4212)}));
  const Model& m = b.m;
  ASSERT_EQ(m.AantalKnopen, 3);
  EXPECT_EQ(m.KnoopCoordinaten, (std::vector<std::vector<double>>{{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}));
  EXPECT_EQ(m.StaafKnopen[0], (std::array<int, 2>{2, 3}));
  EXPECT_EQ(m.Opleggingen[2], std::vector<double>(6, 0.0));
  EXPECT_EQ(m.Opleggingen[3], std::vector<double>(6, VrijeWaarde));
  EXPECT_EQ(m.KnoopBelastingen[0][6 * 1 + 2], -7.0);
  EXPECT_EQ(m.KnoopBelastingen[0][6 * 2 + 0], 2.0);
}

// A floor of six nodes (two bays of 4 m by one of 5 m) and seven bars at Z = 0.
kvtest3d::ModelBouwer3D Vloer() {
  kvtest3d::ModelBouwer3D b(1);
  for (double y : {0.0, 5.0})
    for (double x : {0.0, 4.0, 8.0}) b.Knoop(x, y, 0);
  for (auto [i, j] : Paren{{1, 2}, {2, 3}, {4, 5}, {5, 6}, {1, 4}, {2, 5}, {3, 6}})
    b.Staaf(i, j, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  for (int k = 1; k <= 6; ++k) b.Inklemming(k);
  return b;
}

VlakKeuze3D Kopie(double van, double naar) {
  VlakKeuze3D v = RasterXY(0, 8, 0.32, 0, 5, 0.2);
  v.CoordinaatKeuzeZ_asVlak1 = van, v.CoordinaatKeuzeZ_asVlak2 = naar;
  return v;
}

TEST(VlakBewerkingen3D, VloerNaarBovenGekopieerdMetStaven) {
  kvtest3d::ModelBouwer3D b = Vloer();
  Model& m = b.m;
  const VlakKopie uit = KopieerVlak(m, Kopie(0, 3), true);
  EXPECT_EQ(uit.gevonden, 6);
  EXPECT_EQ(uit.knopenToegevoegd, 6);
  EXPECT_EQ(uit.stavenToegevoegd, 7);
  ASSERT_EQ(m.AantalKnopen, 12);
  for (int k = 7; k <= 12; ++k) {
    SCOPED_TRACE(k);
    const auto& bron = m.KnoopCoordinaten[static_cast<std::size_t>(k - 7)];
    EXPECT_EQ(m.KnoopCoordinaten[static_cast<std::size_t>(k - 1)], (std::vector<double>{bron[0], bron[1], 3}));
  }
  ASSERT_EQ(m.AantalStaven, 14);
  EXPECT_EQ(StaafParen(m, 8), (Paren{{7, 8}, {8, 9}, {10, 11}, {11, 12}, {7, 10}, {8, 11}, {9, 12}}));
  // The section of the bar before it.
  EXPECT_EQ(m.StEig.SE[13], m.StEig.SE[6]);

  // The same copy again: every copy coincides with one made before and is merged away.
  const VlakKopie nogmaals = KopieerVlak(m, Kopie(0, 3), true);
  EXPECT_EQ(nogmaals.gevonden, 6);
  EXPECT_EQ(nogmaals.knopenToegevoegd, 0);
  EXPECT_EQ(nogmaals.stavenToegevoegd, 0);
  EXPECT_EQ(m.AantalKnopen, 12);
  EXPECT_EQ(m.AantalStaven, 14);
}

TEST(VlakBewerkingen3D, KopieenHoudenDeOpleggingenVanHunKnoop) {
  // A frame in the plane X = 0: a fixed foot, a pinned foot with a prescribed settlement, a
  // free knee and a foot held in Z alone, copied to X = 6 (the next frame of a hall). Each
  // copy carries the support of its own node; the frame itself keeps its supports.
  kvtest3d::ModelBouwer3D b(1);
  const int voet1 = b.Knoop(0, 0, 0), knie = b.Knoop(0, 0, 4), voet2 = b.Knoop(0, 8, 0), rol = b.Knoop(0, 4, 0);
  for (auto [i, j] : Paren{{voet1, knie}, {knie, voet2}}) b.Staaf(i, j, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  const std::vector<double> vast(6, 0.0), vrij(6, VrijeWaarde);
  const std::vector<double> scharnier = {0, 0, -0.01, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  const std::vector<double> alleenZ = {VrijeWaarde, VrijeWaarde, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde};
  b.Inklemming(voet1);
  b.Oplegging(voet2, {0, 0, -0.01, VrijeWaarde, VrijeWaarde, VrijeWaarde});
  b.Oplegging(rol, {VrijeWaarde, VrijeWaarde, 0, VrijeWaarde, VrijeWaarde, VrijeWaarde});
  VlakKeuze3D v;
  v.Vlakkeuze = 3;
  v.MinYCoordRaster = 0, v.MaxYCoordRaster = 8, v.StapYRaster = 1;
  v.MinZCoordRaster = 0, v.MaxZCoordRaster = 4, v.StapZRaster = 1;
  v.CoordinaatKeuzeX_asVlak1 = 0, v.CoordinaatKeuzeX_asVlak2 = 6;
  const VlakKopie uit = KopieerVlak(b.m, v, true);
  ASSERT_EQ(uit.knopenToegevoegd, 4);
  ASSERT_EQ(b.m.AantalKnopen, 8);
  const std::vector<std::vector<double>> verwacht = {vast, vrij, scharnier, alleenZ};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(b.m.Opleggingen[static_cast<std::size_t>(k)], verwacht[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(b.m.KnoopCoordinaten[static_cast<std::size_t>(k + 3)][0], 6.0);
    EXPECT_EQ(b.m.Opleggingen[static_cast<std::size_t>(k + 4)], verwacht[static_cast<std::size_t>(k - 1)]);
  }
  EXPECT_EQ(StaafParen(b.m, 3), (Paren{{5, 6}, {6, 7}}));
}

TEST(VlakBewerkingen3D, VloerNietInEenBlokGenummerd) {
  // Floor nodes 1, 3, 5 with the column heads 2 and 4 between them: the copies join the
  // copies of their own nodes; the columns do not lie in the plane and are not copied.
  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, 6);
  b.Knoop(4, 0, 0);
  b.Knoop(4, 0, 6);
  b.Knoop(8, 0, 0);
  for (auto [i, j] : Paren{{1, 2}, {3, 5}, {1, 3}, {3, 4}}) b.Staaf(i, j, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  const VlakKopie uit = KopieerVlak(b.m, Kopie(0, 3), true);
  EXPECT_EQ(uit.knopenToegevoegd, 3);
  EXPECT_EQ(b.m.KnoopCoordinaten[5], (std::vector<double>{0, 0, 3}));
  EXPECT_EQ(b.m.KnoopCoordinaten[7], (std::vector<double>{8, 0, 3}));
  EXPECT_EQ(StaafParen(b.m, 5), (Paren{{7, 8}, {6, 7}}));
}

TEST(VlakBewerkingen3D, KopieOpBestaandeKnopenVerbindtDie) {
  // The plane Z = 3 holds nodes already (numbered before the floor): the copies merge into
  // them and the bars join those nodes.
  kvtest3d::ModelBouwer3D b(1);
  b.Knoop(8, 0, 3);
  b.Knoop(0, 0, 3);
  b.Knoop(0, 0, 0);
  b.Knoop(8, 0, 0);
  b.Staaf(3, 4, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  const VlakKopie uit = KopieerVlak(b.m, Kopie(0, 3), true);
  EXPECT_EQ(uit.gevonden, 2);
  EXPECT_EQ(uit.knopenToegevoegd, 0);
  EXPECT_EQ(uit.stavenToegevoegd, 1);
  EXPECT_EQ(b.m.AantalKnopen, 4);
  EXPECT_EQ(StaafParen(b.m, 2), (Paren{{2, 1}}));
}

}  // namespace
}  // namespace vlakbewerkingen3d_test
