// The 3D plot on a recording canvas of 800 × 600 px: the bars, numbers, symbols, titles and
// lattices that a small frame gives, what the window gets back for picking, and that a
// paint leaves the model alone. Also the preview picture beside a saved model.
#include "draw3d/tekening3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/opnamecanvas.h"
#include "core/svgcanvas.h"
#include "core/tekstindeling.h"
#include "draw3d/voorbeeld3d.h"
#include "numbers/eenheden.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace {

using kvtest3d::ModelBouwer3D;

std::string T(int n) {
  return TResourceLocalizer::Tekst(20000, n);
}

// The portal in the X-Z plane: 1 (0,0,0) clamped, 2 (0,0,4), 3 (6,0,4) with a spring in Z,
// 4 (6,0,0) pinned; bar 2 has a spherical hinge at node J; node 5 (3,3,0) belongs to no bar.
ModelBouwer3D Portaal() {
  ModelBouwer3D b;
  b.m.StatischeBerekening3D = true;
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 4), k3 = b.Knoop(6, 0, 4), k4 = b.Knoop(6, 0, 0);
  b.Knoop(3, 3, 0);
  b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Staaf(k2, k3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Staaf(k3, k4, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Inklemming(k1);
  b.Oplegging(k4, {0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ});
  b.Scharnier(2, 'V', '7');
  b.Veer(k3, {0, 0, 500, 0, 0, 0});
  return b;
}

struct Tekening {
  OpnameCanvas canvas{800, 600};
  Camera3D camera;
  TekenUitkomst3D uit;
};

Tekening Teken(const Model& m, const TekenOpties3D& o = {}) {
  Tekening t;
  t.uit = TekenPlot3D(m, t.canvas, o, t.camera);
  return t;
}

std::vector<Primitief> Lijnen(const OpnameCanvas& c, Kleur k, int breedte) {
  std::vector<Primitief> r;
  for (const Primitief& p : c.VanSoort(PrimitiefSoort::Lijn))
    if (p.pen.kleur == k && p.pen.breedte == breedte) r.push_back(p);
  return r;
}

bool HeeftTekst(const OpnameCanvas& c, const std::string& t) {
  return c.ZoekTekst(t) != nullptr;
}

TEST(Tekening3D, PortalBarsNumbersAndSymbols) {
  const ModelBouwer3D b = Portaal();
  const Tekening t = Teken(b.m);
  ASSERT_TRUE(t.uit.cameraBerekend);
  // Three bars, solid blue 2 px, from node to node as the window records them.
  const auto staven = Lijnen(t.canvas, kleuren::Blauw, 2);
  ASSERT_EQ(staven.size(), 3u);
  const int knopen[3][2] = {{1, 2}, {2, 3}, {3, 4}};
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(staven[s].pen.stijl, PenStijl::Doorgetrokken);
    EXPECT_EQ(staven[s].punten[0], t.uit.knoopPosities[knopen[s][0]]);
    EXPECT_EQ(staven[s].punten[1], t.uit.knoopPosities[knopen[s][1]]);
    EXPECT_TRUE(t.uit.staafGetekend[s]);
    EXPECT_EQ(t.uit.staafPosities[s][0], staven[s].punten[0]);
    ASSERT_NE(t.canvas.ZoekTekst("(" + std::to_string(s + 1) + ")"), nullptr);
    EXPECT_EQ(t.canvas.ZoekTekst("(" + std::to_string(s + 1) + ")")->font.kleur, kleuren::Fuchsia);
  }
  // The portal stands upright: node 2 above node 1; seen from the first octant the X axis
  // runs to the left, so node 3 lies left of node 2.
  EXPECT_LT(t.uit.knoopPosities[2].y, t.uit.knoopPosities[1].y);
  EXPECT_LT(t.uit.knoopPosities[3].x, t.uit.knoopPosities[2].x);
  // Symbols.
  EXPECT_EQ(t.canvas.Symbolen("OplegIngeklemd").size(), 1u);
  EXPECT_EQ(t.canvas.Symbolen("OplegScharnierend").size(), 1u);
  EXPECT_EQ(t.canvas.Symbolen("Veer").size(), 1u);
  ASSERT_EQ(t.canvas.Symbolen("Scharnier").size(), 1u);
  EXPECT_TRUE(HeeftTekst(t.canvas, "H(7)"));
  // The free node: a red marker with its number in bold, and its pixel for picking.
  ASSERT_EQ(t.canvas.Symbolen("Knoop").size(), 1u);
  const Primitief* vijf = t.canvas.ZoekTekst("5");
  ASSERT_NE(vijf, nullptr);
  EXPECT_TRUE(vijf->font.vet);
  EXPECT_EQ(vijf->font.kleur, kleuren::Rood);
  EXPECT_TRUE(t.uit.knoopGetekend[5]);
  EXPECT_EQ(t.uit.knoopPosities[5], t.canvas.Symbolen("Knoop")[0].punten[0]);
  // Titles and legends; global axes.
  EXPECT_TRUE(HeeftTekst(t.canvas, T(3381)));
  EXPECT_TRUE(HeeftTekst(t.canvas, T(3382)));
  EXPECT_TRUE(HeeftTekst(t.canvas, T(1986)));
  EXPECT_TRUE(HeeftTekst(t.canvas, T(356)));
  EXPECT_FALSE(HeeftTekst(t.canvas, T(4386)));
}

TEST(Tekening3D, HiddenAndMarkedBars) {
  const ModelBouwer3D b = Portaal();
  TekenOpties3D o;
  o.stavenTekenen = {true, false, true};
  o.gemarkeerdeStaaf = 2;  // bar 3
  const Tekening t = Teken(b.m, o);
  EXPECT_EQ(Lijnen(t.canvas, kleuren::Blauw, 2).size(), 1u);
  EXPECT_EQ(Lijnen(t.canvas, kleuren::Rood, 4).size(), 1u);
  EXPECT_FALSE(t.uit.staafGetekend[1]);
  EXPECT_FALSE(HeeftTekst(t.canvas, "(2)"));
}

TEST(Tekening3D, PaintingLeavesTheModelAlone) {
  ModelBouwer3D b = Portaal();
  b.m.Scharniercodes3D[0] = {'x', 'V'};  // not a hinge code
  b.m.Opleggingen.resize(3);             // nodes 3..5 have no support rows
  b.m.StaafKnopen.push_back({1, 9});     // an unfinished bar with a node outside the model
  ++b.m.AantalStaven;
  const Model voor = b.m;
  const Tekening t = Teken(b.m);
  EXPECT_EQ(b.m.Scharniercodes3D[0].IKnoop, 'x');
  EXPECT_EQ(b.m.Opleggingen.size(), voor.Opleggingen.size());
  EXPECT_EQ(b.m.StaafKnopen, voor.StaafKnopen);
  EXPECT_EQ(b.m.KnoopCoordinaten, voor.KnoopCoordinaten);
  // The hinge of bar 2 is still drawn, no hinge for the code x; the unfinished bar has no line.
  EXPECT_EQ(t.canvas.Symbolen("Scharnier").size(), 1u);
  EXPECT_EQ(Lijnen(t.canvas, kleuren::Blauw, 2).size(), 3u);
  EXPECT_EQ(t.canvas.Symbolen("OplegScharnierend").size(), 0u);
}

TEST(Tekening3D, EmptyModelDrawsOnlyFrameAndTitlesAndKeepsTheCamera) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  OpnameCanvas c(800, 600);
  Camera3D cam;
  cam.Oogpunt = {1, 2, 3};
  const TekenUitkomst3D u = TekenPlot3D(m, c, {}, cam);
  EXPECT_FALSE(u.cameraBerekend);
  EXPECT_EQ(cam.Oogpunt, (Vector3{1, 2, 3}));
  EXPECT_TRUE(HeeftTekst(c, T(4386)));
  EXPECT_TRUE(HeeftTekst(c, T(3381)));
  // The frame of the surface.
  const auto rechthoeken = c.VanSoort(PrimitiefSoort::Rechthoek);
  ASSERT_FALSE(rechthoeken.empty());
  EXPECT_EQ(rechthoeken.back().punten[1], (Punt{796, 596}));
}

// The displacement plot's title says the unit of its displacements, the model's length
// unit; a mode shape's title has none (its shape is scaled).
TEST(Tekening3D, DisplacementTitleWithUnit) {
  ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(1, 0, 0);
  TekenOpties3D o;
  o.uitvoer = true;
  o.plotType = 0;
  for (const auto& [eenheden, titel] : {std::pair<TEenheden, std::string>{{1, 1},
      "Displacements 3 dimensional frame  [m]"},
                                        std::pair<TEenheden, std::string>{{1, 2},
                                            "Displacements 3 dimensional frame  [mm]"},
                                        std::pair<TEenheden, std::string>{{0, 2},
                                            "Displacements 3 dimensional frame  [ft]"}}) {
    SCOPED_TRACE(titel);
    b.m.Eenheden = eenheden;
    EXPECT_TRUE(HeeftTekst(Teken(b.m, o).canvas, titel));
  }
}

TEST(Tekening3D, TitlesOfTheLoadPlots) {
  ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(1, 0, 0);
  b.m.BasisBelastingTeksten = {"", "  wind  "};
  TekenOpties3D o;
  o.plotType = 1;
  o.richting = 0;
  Tekening t = Teken(b.m, o);
  EXPECT_TRUE(HeeftTekst(t.canvas, T(3371)));
  EXPECT_TRUE(HeeftTekst(t.canvas, "Base load case no. 1"));
  EXPECT_TRUE(HeeftTekst(t.canvas, T(3373)));
  EXPECT_TRUE(HeeftTekst(t.canvas, "wind"));
  EXPECT_TRUE(HeeftTekst(t.canvas, T(4948)));  // no bars for bar loads
  o.plotType = 2;
  o.basisGekozen = false;
  o.geval = 1;
  t = Teken(b.m, o);
  EXPECT_TRUE(HeeftTekst(t.canvas, T(3377)));
  EXPECT_TRUE(HeeftTekst(t.canvas, "Load combination no. 2"));
}

TEST(Tekening3D, OneNodeIsTooFewForBars) {
  ModelBouwer3D b;
  b.Knoop(1, 1, 1);
  const Tekening t = Teken(b.m);
  EXPECT_TRUE(HeeftTekst(t.canvas, T(4949)));
  EXPECT_EQ(t.canvas.Symbolen("Knoop").size(), 1u);
}

TEST(Tekening3D, EccentricArmAndMasses) {
  ModelBouwer3D b;
  b.Staaf(b.Knoop(0, 0, 0), b.Knoop(4, 0, 0), 1, 1, 1, 1, 1, 1);
  b.Excentriciteit(1, {0, 0, 0}, {0, 0, 0.5});
  b.m.KnoopMassas = {{0, 0, 0, 0}, {0, 0, 0, 3}};  // node 2: only a rotational inertia
  b.m.StatischeBerekening3D = false;
  const Tekening t = Teken(b.m);
  // The centre line ends at the shifted end; a green arm joins node 2 to it.
  const auto staaf = Lijnen(t.canvas, kleuren::Blauw, 2);
  ASSERT_EQ(staaf.size(), 1u);
  const auto armen = Lijnen(t.canvas, kleuren::Groen, 3);
  ASSERT_EQ(armen.size(), 1u);
  EXPECT_EQ(armen[0].punten[1], staaf[0].punten[1]);
  EXPECT_NE(armen[0].punten[0], armen[0].punten[1]);
  // The mass cube: twelve maroon edges and the legend.
  EXPECT_EQ(Lijnen(t.canvas, kleuren::Kastanje, 1).size(), 12u);
  EXPECT_TRUE(HeeftTekst(t.canvas, T(1983)));
  // A static model without earthquake shows no masses.
  b.m.StatischeBerekening3D = true;
  EXPECT_FALSE(HeeftTekst(Teken(b.m).canvas, T(1983)));
}

TEST(Tekening3D, SectionOutlineNeedsTheModuli) {
  ModelBouwer3D b;
  b.Staaf(b.Knoop(0, 0, 0), b.Knoop(4, 0, 0), 1, 1, 0.01, 1, 2e-4, 1e-4);
  b.Staaf(2, b.Knoop(4, 4, 0), 1, 1, 0.01, 1, 2e-4, 1e-4);
  b.m.StEig.WeerstandsMom3D = {{2e-3, 2e-3, 1e-3, 1e-3, 0}, {0, 0, 0, 0, 0}};
  b.Knoop(-4, -4, -2), b.Knoop(8, 8, 2);  // room around the bars
  TekenOpties3D o;
  o.hoogteStaven = true;
  o.rasterTonen = false;
  Tekening t = Teken(b.m, o);
  // The box along bar 1: eight end lines in grey, four long edges in silver; none for bar 2.
  EXPECT_EQ(Lijnen(t.canvas, kleuren::Grijs, 1).size(), 8u);
  EXPECT_EQ(Lijnen(t.canvas, kleuren::Zilver, 1).size(), 4u);
  EXPECT_TRUE(t.uit.moduliOntbreken);
  // At mid-length: one rectangle.
  o.stavenLengte = false;
  t = Teken(b.m, o);
  EXPECT_EQ(Lijnen(t.canvas, kleuren::Grijs, 1).size(), 4u);
  EXPECT_EQ(Lijnen(t.canvas, kleuren::Zilver, 1).size(), 0u);
  // Not in a load plot.
  o.plotType = 2;
  EXPECT_EQ(Lijnen(Teken(b.m, o).canvas, kleuren::Grijs, 1).size(), 0u);
}

TEST(Tekening3D, SectionPlateSizesInTheModelUnit) {
  struct Geval {
    unsigned char stelsel, eenheid;
    double mm, verwacht;
  };
  const Geval gevallen[] = {{1, 1, 10, 0.01}, {1, 3, 10, 0.01}, {1, 2, 10, 10},   {1, 4, 10, 10},
                            {0, 1, 25.4, 1},  {0, 4, 25.4, 1},  {0, 2, 304.8, 1}, {0, 5, 304.8, 1}};
  for (const Geval& g : gevallen)
    EXPECT_DOUBLE_EQ(DoorsnedeMaatOmrekenen(g.mm, {g.stelsel, g.eenheid}), g.verwacht)
        << int(g.stelsel) << int(g.eenheid);
}

TEST(Tekening3D, LatticeOfAChosenPlane) {
  ModelBouwer3D b;
  b.Knoop(0, 0, 3);
  TekenOpties3D o;
  o.vlak.TweeDimVlak = true;
  o.vlak.Vlakkeuze = 1;
  o.vlak.CoordinaatKeuzeZ_as = 3;
  o.vlak.MinXCoordRaster = 0, o.vlak.MaxXCoordRaster = 10, o.vlak.StapXRaster = 2.5;
  o.vlak.MinYCoordRaster = 0, o.vlak.MaxYCoordRaster = 5, o.vlak.StapYRaster = 1;
  const Tekening t = Teken(b.m, o);
  EXPECT_EQ(t.uit.rasterLijnen[0], 4);
  EXPECT_EQ(t.uit.rasterLijnen[1], 5);
  // Five lines parallel to Y and six parallel to X, no lattice box.
  EXPECT_EQ(Lijnen(t.canvas, kleuren::Zilver, 1).size(), 11u);
  ASSERT_EQ(t.uit.rasterPosities.size(), 31u);
  EXPECT_EQ(t.canvas.Symbolen("Rasterpunt").size(), 30u);
  // Lattice point 1 lies on node 1.
  EXPECT_EQ(t.uit.rasterPosities[1], t.uit.knoopPosities[1]);
  // Copy mode: the source plane in silver, the target plane in green.
  o.vlak.TweeDimVlakCopieren = true;
  o.vlak.CoordinaatKeuzeZ_asVlak1 = 0, o.vlak.CoordinaatKeuzeZ_asVlak2 = 6;
  const Tekening k = Teken(b.m, o);
  EXPECT_EQ(Lijnen(k.canvas, kleuren::Zilver, 1).size(), 11u);
  EXPECT_EQ(Lijnen(k.canvas, kleuren::Groen, 1).size(), 11u);
}

// The automatic view fits the structure: every node pixel lies inside the plot area under
// the title band, and the farthest one reaches the chosen share of it (not far inside).
// A workshop frame of 20 × 30 × 8.5 m, seen along the default diagonal and in the whole-
// screen view, in a wide and in a tall window.
TEST(Tekening3D, AutomaticViewFitsTheStructure) {
  ModelBouwer3D b;
  for (double y : {0.0, 6.0, 12.0, 18.0, 24.0, 30.0}) {
    const int k1 = b.Knoop(0, y, 0), k2 = b.Knoop(0, y, 7), k3 = b.Knoop(10, y, 8.5), k4 = b.Knoop(20, y, 7),
              k5 = b.Knoop(20, y, 0);
    for (auto [i, j] : {std::pair{k1, k2}, {k2, k3}, {k3, k4}, {k4, k5}}) b.Staaf(i, j, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Inklemming(k1);
    b.Inklemming(k5);
  }
  struct Geval {
    const char* naam;
    bool geheleScherm;
    int W, H;
  };
  for (const Geval& g : {Geval{"diagonal_wide", false, 1160, 600}, Geval{"whole_screen_wide", true, 1160, 600},
                         Geval{"whole_screen_tall", true, 500, 700}}) {
    SCOPED_TRACE(g.naam);
    TekenOpties3D o;
    o.geheleScherm = g.geheleScherm;
    OpnameCanvas canvas{g.W, g.H};
    Camera3D cam;
    const TekenUitkomst3D u = TekenPlot3D(b.m, canvas, o, cam);
    double grootste = 0;  // the largest share of the half extents reached
    for (int k = 1; k <= b.m.AantalKnopen; ++k) {
      const Punt p = u.knoopPosities[static_cast<std::size_t>(k)];
      EXPECT_GE(p.x, cam.VensterLinks) << k;
      EXPECT_LE(p.x, cam.VensterRechts) << k;
      EXPECT_GE(p.y, cam.VensterBoven) << k;
      EXPECT_LE(p.y, cam.VensterOnder) << k;
      grootste = std::max({grootste, std::fabs(p.x - cam.VensterMiddenX) / cam.VensterSchaalX,
                           std::fabs(p.y - cam.VensterMiddenY) / std::fabs(cam.VensterSchaalY)});
    }
    EXPECT_NEAR(grootste, ModelVulling3D, 0.01);
    // A fixed eye angle is the user's: it stays.
    Camera3D vast = cam;
    vast.Wijziging[9] = true;
    vast.Ooghoek = 0.5 * cam.Ooghoek;
    PasOoghoekAan3D(vast, {{0, 0, 0}, {20, 30, 8.5}});
    EXPECT_EQ(vast.Ooghoek, 0.5 * cam.Ooghoek);
  }
}

TEST(Tekening3D, PanMovesThePicture) {
  const ModelBouwer3D b = Portaal();
  Tekening t = Teken(b.m);
  const Punt voor = t.uit.knoopPosities[1];
  t.camera.VerschuivingX = 0.2 * t.camera.PerspectiefFactor;  // keep the camera, pan right
  t.camera.Wijziging.fill(true);
  OpnameCanvas c(800, 600);
  const TekenUitkomst3D u = TekenPlot3D(b.m, c, {}, t.camera);
  EXPECT_GT(u.knoopPosities[1].x, voor.x);
  EXPECT_EQ(u.knoopPosities[1].y, voor.y);
}

TEST(Tekening3D, PreviewPictureInThePreviewFolderNeverBesideTheModel) {
  kvtest::TijdelijkeMap map;
  const std::string vorige = VoorbeeldMap();
  VoorbeeldMap() = map.bestand("cache");
  std::filesystem::create_directories(map.bestand("model"));
  const std::string model = map.bestand("model/portaal.kv3");
  const ModelBouwer3D b = Portaal();
  TekenOpties3D o;
  o.knopenPlotten = true;
  const std::string pad = SchrijfVoorbeeld3D(b.m, model, o, 1000, 700);
  VoorbeeldMap() = vorige;
  EXPECT_EQ(pad, VoorbeeldBestand3D(model).replace(0, vorige.size(), map.bestand("cache")));
  EXPECT_EQ(pad.rfind(map.bestand("cache") + "/portaal-", 0), 0u) << pad;
  EXPECT_TRUE(std::filesystem::is_empty(map.bestand("model")));
  const std::string svg = kvtest::LeesBestand(pad);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find(T(3381)), std::string::npos);
  EXPECT_EQ(svg.find(">(1)<"), std::string::npos);  // no bar numbers in the picture
  EXPECT_TRUE(HeeftVoorbeeld3D(b.m));
  ModelBouwer3D een;
  een.Knoop(0, 0, 0);
  EXPECT_FALSE(HeeftVoorbeeld3D(een.m));
  // Only the name's own extension goes; a dot in a folder name stays out of the name.
  EXPECT_EQ(VoorbeeldBestand3D("/a.b/model.kv3").rfind(VoorbeeldMap() + "/model-", 0), 0u);
  EXPECT_EQ(VoorbeeldBestand3D("/a.b/model").rfind(VoorbeeldMap() + "/model-", 0), 0u);
}

}  // namespace

namespace {

// The labels of the global axes stay whole inside the picture, also where an axis runs out
// to an edge: a frame stretched along each axis in turn, in the default and the whole-screen
// view, with and without the unit after the label.
TEST(Tekening3D, AsLabelsBinnenHetBeeld) {
  const double maten[][3] = {{20, 1, 1}, {1, 20, 1}, {1, 1, 20}, {6, 6, 4}};
  for (const auto& mt : maten)
    for (int modus = 0; modus < 4; ++modus) {
      SCOPED_TRACE(std::to_string(mt[0]) + " " + std::to_string(mt[1]) + " " + std::to_string(mt[2]) + " modus " +
                   std::to_string(modus));
      ModelBouwer3D b;
      b.m.StatischeBerekening3D = true;
      const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(mt[0], 0, 0), k3 = b.Knoop(mt[0], mt[1], 0),
                k4 = b.Knoop(mt[0], mt[1], mt[2]);
      b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
      b.Staaf(k2, k3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
      b.Staaf(k3, k4, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
      b.m.Eenheden = {1, 1};
      TekenOpties3D o;
      o.geheleScherm = modus & 1;
      o.asVerdeling = modus & 2;
      const Tekening t = Teken(b.m, o);
      for (int n : {1986, 355, 356}) {
        const std::string label = T(n) + (o.asVerdeling ? " [m]" : "");
        const Primitief* p = t.canvas.ZoekTekst(label);
        ASSERT_NE(p, nullptr) << label;
        const Punt q = p->punten.at(0);
        EXPECT_GE(q.x, 0) << label;
        EXPECT_GE(q.y, 0) << label;
        EXPECT_LE(q.x + GeschatteTekstBreedte(p->font, label), 800) << label;
        EXPECT_LE(q.y + GeschatteTekstHoogte(p->font), 600) << label;
      }
    }
}

TEST(Tekening3D, TekstenVanDeTitelbandOverlappenNiet) {
  // A frame with a bedded bar, node and bar numbers on, in the load plot and in the
  // geometry plot with a plane view: the option legends and the plane view keep clear of
  // each other and of every other text of the title band, and stay inside it, also where
  // the band is low (its height is a tenth of the picture) or narrow. Where the band has
  // room for them they are whole; where it has not (a small picture in a large font) a
  // legend is shortened ("...") or left out rather than written over another text.
  ModelBouwer3D b;
  b.m.StatischeBerekening3D = true;
  b.m.Eenheden = {1, 1};
  b.m.BasisBelastingTeksten = {"", "Wind on the long side"};
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(6, 0, 0), k3 = b.Knoop(6, 0, 4);
  b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Staaf(k2, k3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Bedding(1, 5e3, 8e3);
  ASSERT_TRUE(BeddingAanwezig(b.m));
  const std::vector<std::string> legenden = {T(3384), T(3383), T(3382), T(3422)};
  // The legend a band text is (whole or shortened), or "".
  const auto legenda = [&](const std::string& t) -> std::string {
    for (const std::string& l : legenden)
      if (t == l || (t.ends_with("...") && l.starts_with(t.substr(0, t.size() - 3)))) return l;
    return "";
  };
  struct Maat {
    int breedte, hoogte, font;
    bool ruim;  // room for every legend whole
  };
  for (const Maat& mt : {Maat{800, 600, 10, true}, Maat{800, 500, 10, true}, Maat{1300, 560, 10, true},
                         Maat{640, 480, 12, false}})
    for (const int plotType : {1, 0}) {
      SCOPED_TRACE(std::to_string(mt.breedte) + " x " + std::to_string(mt.hoogte) + ", " + std::to_string(mt.font) +
                   " pt, plot type " + std::to_string(plotType));
      TekenOpties3D o;
      o.plotType = plotType;
      o.fontGrootte = mt.font;
      o.bestandsNaam = "hall.k3i";
      o.vlakAanzichtXZ = plotType == 0;
      OpnameCanvas canvas(mt.breedte, mt.hoogte);
      Camera3D camera;
      TekenPlot3D(b.m, canvas, o, camera);
      std::vector<std::pair<std::string, TekstVak>> band;
      for (const Primitief& p : canvas.VanSoort(PrimitiefSoort::Tekst)) {
        const Punt a = p.punten.at(0), e = OpnameCanvas::TekstEinde(p);
        if (a.y < camera.VensterBoven) band.push_back({p.tekst, {a.x, a.y, e.x, e.y}});
      }
      const TekstVak binnen{0, 0, mt.breedte - 4, camera.VensterBoven - 1};
      int heel = 0;
      for (std::size_t i = 0; i < band.size(); ++i) {
        if (legenda(band[i].first).empty()) continue;
        heel += legenda(band[i].first) == band[i].first;
        EXPECT_TRUE(band[i].second.Binnen(binnen)) << band[i].first;
        for (std::size_t j = 0; j < band.size(); ++j) {
          if (j != i) {
            EXPECT_FALSE(band[i].second.Overlapt(band[j].second)) << band[i].first << " | " << band[j].first;
          }
        }
      }
      if (mt.ruim) {
        EXPECT_EQ(heel, plotType == 0 ? 4 : 3);
      }
    }
}

}  // namespace
