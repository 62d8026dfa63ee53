// The 2D model drawing on a recording canvas of 1000 × 600 px: where nodes, bars, numbers
// and symbols are drawn, with which pens, and what a drawing leaves alone.
//
// The model area of that surface: side margins 100 px, top 150 px (twice the title band of
// 75 px), bottom 60 px, so 800 × 390 px. A frame of 6 × 4 m is limited by its height:
// 390 / 4 = 97.5 px/m, and a point (X, Y) lies at (100 + 97.5 X, 150 + 97.5 Y).
#include "draw2d/modeltekening2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/opnamecanvas.h"
#include "core/svgcanvas.h"
#include "draw2d/symbolen2d.h"
#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

namespace {

using kvtest::ModelBouwer2D;

struct Tekening {
  OpnameCanvas canvas{1000, 600};
  PlotToestand2D plot;
  TekenUitkomst2D uit;
};

void Teken(const Model& m, Tekening& t, TekenOpties2D o = {}) {
  KiesTekenGebied(t.plot, t.canvas.Breedte(), t.canvas.Hoogte());
  Tekenaar2D tk(t.canvas, t.plot, o.fontGrootte, o.fontNaam);
  if (o.titel.empty()) o.titel = "titel";
  t.uit = TekenGeometrie2D(m, tk, o);
}

// The portal: 1 (0,0) fixed, 2 (0,4), 3 (6,4), 4 (6,0) pinned; bar 2 hinged at node 3;
// a rotational spring at the top of bar 1.
ModelBouwer2D Portaal() {
  ModelBouwer2D b;
  b.m.StatischeBerekening = true;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(0, 4), k3 = b.Knoop(6, 4), k4 = b.Knoop(6, 0);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Staaf(k2, k3, 2e8, 0.01, 1e-4);
  b.Staaf(k3, k4, 2e8, 0.01, 1e-4);
  b.Inklemming(k1);
  b.Scharnier(k4);
  b.Aansluiting(2, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  b.Aansluiting(1, 1000, VrijeWaarde, VrijeWaarde, VrijeWaarde);
  return b;
}

std::vector<Punt> Plaatsen(const OpnameCanvas& c, const std::string& soort) {
  std::vector<Punt> r;
  for (const Primitief& p : c.Symbolen(soort)) r.push_back(p.punten[0]);
  return r;
}

// The lines drawn with a pen of this colour.
std::vector<Primitief> Lijnen(const OpnameCanvas& c, Kleur k) {
  std::vector<Primitief> r;
  for (const Primitief& p : c.VanSoort(PrimitiefSoort::Lijn))
    if (p.pen.kleur == k) r.push_back(p);
  return r;
}

TEST(ModelTekening2D, KnopenStavenEnSymbolenVanEenPortaal) {
  const ModelBouwer2D b = Portaal();
  Tekening t;
  Teken(b.m, t);

  EXPECT_EQ(Plaatsen(t.canvas, "Knoop"), (std::vector<Punt>{{100, 150}, {100, 540}, {685, 540}, {685, 150}}));
  EXPECT_EQ(t.uit.knoopPosities, (std::vector<Punt>{{0, 0}, {100, 150}, {100, 540}, {685, 540}, {685, 150}}));
  EXPECT_EQ(Plaatsen(t.canvas, "Inklemming"), (std::vector<Punt>{{100, 150}}));
  EXPECT_EQ(Plaatsen(t.canvas, "Scharnierend"), (std::vector<Punt>{{685, 150}}));
  // The hinge stands at 0.95 of bar 2, (5.7, 4); the spring at 0.05 of bar 1, (0, 0.2).
  EXPECT_EQ(Plaatsen(t.canvas, "Scharnier"), (std::vector<Punt>{{656, 540}}));
  EXPECT_EQ(Plaatsen(t.canvas, "VerendeAansluitingRotatie"), (std::vector<Punt>{{100, 170}}));
  EXPECT_TRUE(t.canvas.Symbolen("Bedding").empty());

  // The bars: green, width 2, between their nodes.
  const std::vector<Primitief> groen = Lijnen(t.canvas, kleuren::Groen);
  ASSERT_EQ(groen.size(), 3u);
  EXPECT_EQ(groen[1].punten, (std::vector<Punt>{{100, 540}, {685, 540}}));
  EXPECT_EQ(groen[1].pen.breedte, 2);

  // Node numbers at their nodes, bar numbers at 0.6 of the bar, a little above it.
  const Primitief* k3 = t.canvas.ZoekTekst("3");
  ASSERT_NE(k3, nullptr);
  EXPECT_EQ(k3->punten[0], (Punt{685, 540}));
  EXPECT_EQ(k3->font.kleur, kleuren::Blauw);
  const Primitief* s2 = t.canvas.ZoekTekst("(2)");
  ASSERT_NE(s2, nullptr);
  EXPECT_EQ(s2->punten[0], (Punt{451, 532}));  // (3.6, 4 − 0.02 × 4)
  EXPECT_EQ(s2->font.kleur, kleuren::Fuchsia);

  // The legends of the symbols in the title band, the title at its place.
  const Primitief* vast = t.canvas.ZoekTekst(TResourceLocalizer::Tekst(20000, 1975));
  ASSERT_NE(vast, nullptr);
  EXPECT_EQ(vast->punten[0], (Punt{470, 27}));
  EXPECT_NE(t.canvas.ZoekTekst(TResourceLocalizer::Tekst(20000, 1982)), nullptr);
  ASSERT_NE(t.canvas.ZoekTekst("titel"), nullptr);
  EXPECT_EQ(t.canvas.ZoekTekst("titel")->punten[0], (Punt{29, 5}));
}

// The ruler's values: equal steps over the extent, or with the lattice shown its lines, as
// many as the steps allow (every k-th line), from the lattice's first line on.
TEST(ModelTekening2D, MaatlatOpDeRasterlijnen) {
  struct Geval {
    const char* naam;
    double van, stap;
    int intervallen;
    double rasterVan, rasterStap;
    std::vector<double> waarden;
  };
  const Geval gevallen[] = {
      {"24 m in five steps, lattice of 6", 0, 4.8, 5, 0, 6, {0, 6, 12, 18, 24}},
      {"12 m in five steps, lattice of 6", 0, 2.4, 5, 0, 6, {0, 6, 12}},
      {"10 m, lattice of 1: every second line", 0, 2, 5, 0, 1, {0, 2, 4, 6, 8, 10}},
      {"10 m in ten steps, lattice of 1", 0, 1, 10, 0, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"extent wider than the lattice, lattice from 1.5", -2, 3, 5, 1.5, 2.5, {1.5, 6.5, 11.5}},
      {"a lattice coarser than the extent: the equal steps", 0, 1, 5, 0, 6, {0, 1, 2, 3, 4, 5}},
      {"no lattice", 0, 1.5, 4, 0, 0, {0, 1.5, 3, 4.5, 6}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::vector<double> w = Symbolen2D::MaatlatWaarden(g.van, g.stap, g.intervallen, g.rasterVan, g.rasterStap);
    ASSERT_EQ(w.size(), g.waarden.size()) << ::testing::PrintToString(w);
    for (std::size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], g.waarden[i], 1e-12) << i;
  }
  // In the drawing: a frame of 24 × 12 with the lattice of 6 shown writes the lattice's
  // values on the vertical ruler and none of the equal fifths.
  ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(24, 12);
  Tekening t;
  TekenOpties2D o;
  o.raster = Raster2D{0, 24, 0, 12, 6, 6};
  Teken(b.m, t, o);
  EXPECT_NE(t.canvas.ZoekTekst("   6.000"), nullptr);
  EXPECT_NE(t.canvas.ZoekTekst("  12.000"), nullptr);
  EXPECT_EQ(t.canvas.ZoekTekst("   2.400"), nullptr);
  EXPECT_EQ(t.canvas.ZoekTekst("   4.800"), nullptr);
}

TEST(ModelTekening2D, GemarkeerdeKnoopEnStaafInRood) {
  const ModelBouwer2D b = Portaal();
  Tekening t;
  TekenOpties2D o;
  o.gemarkeerdeKnoop = 3;
  o.gemarkeerdeStaaf = 2;
  Teken(b.m, t, o);
  EXPECT_EQ(Plaatsen(t.canvas, "KnoopGemarkeerd"), (std::vector<Punt>{{685, 540}}));
  EXPECT_EQ(Plaatsen(t.canvas, "Knoop").size(), 3u);
  const std::vector<Primitief> rood = Lijnen(t.canvas, kleuren::Rood);
  const auto staaf2 = std::find_if(rood.begin(), rood.end(), [](const Primitief& p) {
    return p.punten == std::vector<Punt>{{100, 540}, {685, 540}};
  });
  ASSERT_NE(staaf2, rood.end());
  EXPECT_EQ(staaf2->pen.breedte, 3);
  EXPECT_EQ(Lijnen(t.canvas, kleuren::Groen).size(), 2u);
}

TEST(ModelTekening2D, KeuzeVanHetOplegsymbool) {
  const double V = VrijeWaarde;
  struct Geval {
    double u, v, phi;
    bool rol;
    OplegSymbool verwacht;
  };
  const Geval gevallen[] = {
      {V, V, V, false, OplegSymbool::Geen},
      {0, 0, 0, false, OplegSymbool::Inklemming},
      {0, 0, V, false, OplegSymbool::Scharnierend},
      {0, V, V, false, OplegSymbool::RolVerticaal},
      {V, 0, V, false, OplegSymbool::RolHorizontaal},
      {V, 0, 0, false, OplegSymbool::InklemmingSchuifX},
      {0, V, 0, false, OplegSymbool::InklemmingSchuifY},
      {0.01, 0, 0, false, OplegSymbool::Voorgeschreven},  // any non-zero value is prescribed
      {V, V, 0, false, OplegSymbool::Voorgeschreven},
      {0, 0, 0, true, OplegSymbool::RolOnderHoek},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(KiesOplegSymbool(g.u, g.v, g.phi, g.rol), g.verwacht);
}

TEST(ModelTekening2D, VoorgeschrevenWaardenMetPijlenEnTeksten) {
  ModelBouwer2D b;
  b.m.StatischeBerekening = true;
  {
    const int i = b.Knoop(0, 0);
    const int j = b.Knoop(6, 4);
    b.Staaf(i, j, 2e8, 0.01, 1e-4);
  }
  b.Oplegging(1, 0.01, 0, 0);
  b.Oplegging(2, VrijeWaarde, VrijeWaarde, 0);
  Tekening t;
  Teken(b.m, t);
  EXPECT_EQ(Plaatsen(t.canvas, "VoorgeschrevenX"), (std::vector<Punt>{{100, 150}}));
  EXPECT_EQ(Plaatsen(t.canvas, "VoorgeschrevenY"), (std::vector<Punt>{{100, 150}}));
  EXPECT_EQ(Plaatsen(t.canvas, "VoorgeschrevenRotatie"), (std::vector<Punt>{{100, 150}, {685, 540}}));
  EXPECT_TRUE(t.canvas.Symbolen("Inklemming").empty());
  EXPECT_NE(t.canvas.ZoekTekst(" 0.010"), nullptr);
  // The rotation 0 at node 2: value above the circle, arrowhead at its top pointing left
  // (barbs to the right of the tip). Circle 18 px, barbs 5 px.
  int nullen = 0;
  for (const Primitief& p : t.canvas.VanSoort(PrimitiefSoort::Tekst))
    if (p.tekst == " 0.000" && p.punten[0] == Punt{685 - 9, 540 - 36}) ++nullen;
  EXPECT_EQ(nullen, 1);
  int weerhaken = 0;
  for (const Primitief& p : Lijnen(t.canvas, kleuren::Paars))
    if (p.punten[0] == Punt{685, 531} && p.punten[1].x == 690) ++weerhaken;
  EXPECT_EQ(weerhaken, 2);
}

TEST(ModelTekening2D, VerenAlleenOpVrijeRichtingenEnMetStijfheid) {
  ModelBouwer2D b;
  b.m.StatischeBerekening = true;
  {
    const int i = b.Knoop(0, 0);
    const int j = b.Knoop(6, 4);
    b.Staaf(i, j, 2e8, 0.01, 1e-4);
  }
  b.Oplegging(1, VrijeWaarde, 0, VrijeWaarde);
  b.Veer(1, 0, 500, 200);  // X: stiffness 0; Y: restrained; rotation: a spring
  Tekening t;
  Teken(b.m, t);
  EXPECT_TRUE(t.canvas.Symbolen("VerendeKnoopX").empty());
  EXPECT_TRUE(t.canvas.Symbolen("VerendeKnoopY").empty());
  EXPECT_EQ(Plaatsen(t.canvas, "VerendeKnoopRotatie"), (std::vector<Punt>{{100, 150}}));
}

TEST(ModelTekening2D, LeegModelToontAlleenKaderEnMelding) {
  Model m;
  Tekening t;
  Teken(m, t);
  EXPECT_TRUE(t.canvas.VanSoort(PrimitiefSoort::Symbool).empty());
  const Primitief* melding = t.canvas.ZoekTekst(TResourceLocalizer::Tekst(20000, 4386));
  ASSERT_NE(melding, nullptr);
  EXPECT_EQ(melding->punten[0], (Punt{300, 240}));
  // The frame around the surface comes first.
  const Primitief& kader = t.canvas.Primitieven().front();
  EXPECT_EQ(kader.soort, PrimitiefSoort::Rechthoek);
  EXPECT_EQ(kader.punten, (std::vector<Punt>{{0, 0}, {1000, 600}}));
}

TEST(ModelTekening2D, StaafnummerVanVijfTekensAfgekapt) {
  ModelBouwer2D b;
  for (int i = 0; i <= 1000; ++i) b.Knoop(i, 0);
  for (int i = 1; i <= 1000; ++i) b.Staaf(i, i + 1, 2e8, 0.01, 1e-4);
  Tekening t;
  Teken(b.m, t);
  EXPECT_NE(t.canvas.ZoekTekst("(999)"), nullptr);
  EXPECT_NE(t.canvas.ZoekTekst("(1000"), nullptr);
  EXPECT_EQ(t.canvas.ZoekTekst("(1000)"), nullptr);
}

TEST(ModelTekening2D, ExcentrischeEindenVerschovenEnMetLijnNaarDeKnoop) {
  ModelBouwer2D b;
  b.m.StatischeBerekening = true;
  const int i0 = b.Knoop(0, 0);
  const int j0 = b.Knoop(6, 4);
  const int s = b.Staaf(i0, j0, 2e8, 0.01, 1e-4);
  b.m.Excentriciteiten[s - 1] = {0, 0.4, 0, 0};
  Tekening t;
  Teken(b.m, t);
  // Extents now 0..6 by 0..4 still; the bar starts at (0, 0.4) and a width-3 line joins it
  // to node 1.
  const std::vector<Primitief> groen = Lijnen(t.canvas, kleuren::Groen);
  ASSERT_EQ(groen.size(), 2u);
  EXPECT_EQ(groen[0].punten, (std::vector<Punt>{{100, 189}, {685, 540}}));
  EXPECT_EQ(groen[1].punten, (std::vector<Punt>{{100, 189}, {100, 150}}));
  EXPECT_EQ(groen[1].pen.breedte, 3);
}

TEST(ModelTekening2D, DoorsnedeHoogten) {
  // A bar (0, 0)–(4, 0): extents X 0..4, Y −2..2, scale 97.5 px/m; a point (X, Y) lies at
  // (100 + 97.5 X, 150 + 97.5 (Y + 2)).
  TekenOpties2D o;
  o.hoogteStaven = true;
  {
    SCOPED_TRACE("prismatisch zonder profiel: rechthoek van 1 m breed over de vezelafstanden");
    ModelBouwer2D b;
    b.m.StatischeBerekening = true;
    const int i0 = b.Knoop(0, 0);
    const int j0 = b.Knoop(4, 0);
    const int s = b.Staaf(i0, j0, 2e8, 0.01, 1e-4);
    b.m.StEig.SE[s - 1][4] = 1e-3;  // I / W = 0.1 m above and below
    b.m.StEig.SE[s - 1][5] = 1e-3;
    Tekening t;
    Teken(b.m, t, o);
    EXPECT_FALSE(t.uit.hoogteOntbreekt);
    const auto rh = t.canvas.VanSoort(PrimitiefSoort::Rechthoek);
    const auto r = std::find_if(rh.begin(), rh.end(), [](const Primitief& p) { return p.pen.kleur == kleuren::Zwart && p.pen.breedte == 1 && p.punten[0].x == 246; });
    ASSERT_NE(r, rh.end());
    EXPECT_EQ(r->punten, (std::vector<Punt>{{246, 335}, {344, 355}}));  // X 1.5..2.5, Y −0.1..0.1
  }
  {
    SCOPED_TRACE("taps van 0.4 naar 0.2 m: band langs de staaf, gesloten aan beide einden");
    ModelBouwer2D b;
    b.m.StatischeBerekening = true;
    const int i0 = b.Knoop(0, 0);
    const int j0 = b.Knoop(4, 0);
    b.TapseStaaf(i0, j0, 2e8, 0.3, 0.4, 0.2);
    o.hoogteLangs = true;
    Tekening t;
    Teken(b.m, t, o);
    const std::vector<Primitief> band = Lijnen(t.canvas, kleuren::Zilver);
    ASSERT_EQ(band.size(), 4u);
    EXPECT_EQ(band[0].punten, (std::vector<Punt>{{100, 326}, {490, 335}}));  // (0, −0.2)–(4, −0.1)
    EXPECT_EQ(band[1].punten, (std::vector<Punt>{{100, 365}, {490, 355}}));  // (0, 0.2)–(4, 0.1)
    EXPECT_EQ(band[2].punten, (std::vector<Punt>{{100, 326}, {100, 365}}));
    EXPECT_EQ(band[3].punten, (std::vector<Punt>{{490, 335}, {490, 355}}));
  }
  {
    SCOPED_TRACE("zonder weerstandsmoment geen hoogte, en dat wordt gemeld");
    ModelBouwer2D b;
    {
      const int i = b.Knoop(0, 0);
      const int j = b.Knoop(4, 0);
      b.Staaf(i, j, 2e8, 0.01, 1e-4);
    }
    o.hoogteLangs = true;
    Tekening t;
    Teken(b.m, t, o);
    EXPECT_TRUE(t.uit.hoogteOntbreekt);
    EXPECT_TRUE(Lijnen(t.canvas, kleuren::Zilver).empty());
  }
}

TEST(ModelTekening2D, TekenenVeranderdHetModelNiet) {
  // A model still being typed: counts ahead of its tables, a bar to node 0.
  Model m;
  m.AantalKnopen = 3;
  m.AantalStaven = 2;
  m.KnoopCoordinaten = {{0, 0}, {5, 0}};
  m.StaafKnopen = {{1, 2}};
  m.StatischeBerekening = true;
  Tekening t;
  Teken(m, t);
  EXPECT_EQ(m.KnoopCoordinaten.size(), 2u);
  EXPECT_EQ(m.StaafKnopen.size(), 1u);
  EXPECT_TRUE(m.Opleggingen.empty());
  EXPECT_TRUE(m.StaafAansluitingen.empty());
  EXPECT_EQ(Plaatsen(t.canvas, "Knoop").size(), 3u);
  EXPECT_EQ(Lijnen(t.canvas, kleuren::Groen).size(), 1u);
}

TEST(ModelTekening2D, PrinterPennenGeschaald) {
  const ModelBouwer2D b = Portaal();
  Tekening t;
  t.canvas = OpnameCanvas(1000, 600, true, 6.0);
  Teken(b.m, t);
  const std::vector<Primitief> groen = Lijnen(t.canvas, kleuren::Groen);
  ASSERT_FALSE(groen.empty());
  EXPECT_EQ(groen[0].pen.breedte, 12);
}

TEST(ModelTekening2D, SvgVoorbeeldBevatDeTekening) {
  const ModelBouwer2D b = Portaal();
  SvgCanvas svg(1000, 600);
  PlotToestand2D p;
  KiesTekenGebied(p, 1000, 600);
  Tekenaar2D tk(svg, p, 10, "Arial");
  TekenOpties2D o;
  o.titel = "A & B";
  TekenGeometrie2D(b.m, tk, o);
  const std::string s = svg.Svg();
  EXPECT_EQ(s.rfind("<?xml", 0), 0u);
  EXPECT_NE(s.find("width=\"1000\" height=\"600\""), std::string::npos);
  EXPECT_NE(s.find("<line x1=\"100\" y1=\"540\" x2=\"685\" y2=\"540\" stroke=\"#008000\" stroke-width=\"2\""),
            std::string::npos);
  EXPECT_NE(s.find(">A &amp; B</text>"), std::string::npos);
  EXPECT_NE(s.find(">(2)</text>"), std::string::npos);
}

TEST(ModelTekening2D, NaamVanHetVoorbeeldplaatje) {
  // In the preview folder, never beside the model; the model's name and a code of its full
  // path, so that models of the same name in two folders keep their own picture.
  const std::string map = VoorbeeldMap() + "/";
  const std::string hal = VoorbeeldBestand2D("/data/hal.v2/hall.kvi");
  EXPECT_EQ(hal.rfind(map + "hall-", 0), 0u) << hal;
  EXPECT_EQ(hal.size(), map.size() + std::string("hall-").size() + 16 + std::string("2.svg").size()) << hal;
  EXPECT_EQ(VoorbeeldBestand2D("/data/hal.v2/frame").rfind(map + "frame-", 0), 0u);
  EXPECT_NE(VoorbeeldBestand2D("/data/a/hall.kvi"), VoorbeeldBestand2D("/data/b/hall.kvi"));
  EXPECT_EQ(VoorbeeldBestand2D("/data/a/../a/hall.kvi"), VoorbeeldBestand2D("/data/a/hall.kvi"));
  EXPECT_EQ(VoorbeeldBestand3D("/data/a/hall.k3i").substr(0, hal.size() - 5 - 16),
            VoorbeeldBestand2D("/data/b/hall.kvi").substr(0, hal.size() - 5 - 16));
  EXPECT_EQ(VoorbeeldBestand3D("/data/a/hall.k3i").substr(VoorbeeldBestand3D("/data/a/hall.k3i").size() - 5), "3.svg");
}

}  // namespace

#include "draw2d/voorbeeld2d.h"
#include "support/testhulp.h"

namespace {

TEST(Voorbeeld2D, GeschrevenInDeVoorbeeldMapNooitNaastHetModel) {
  kvtest::TijdelijkeMap map;
  const std::string vorige = VoorbeeldMap();
  VoorbeeldMap() = map.bestand("cache/previews");  // made by the first picture
  std::filesystem::create_directories(map.bestand("model"));
  const ModelBouwer2D b = Portaal();
  EXPECT_TRUE(HeeftVoorbeeld2D(b.m));
  const std::string pad = SchrijfVoorbeeld2D(b.m, map.bestand("model/hal.kvi"), {}, 800, 500);
  VoorbeeldMap() = vorige;
  EXPECT_EQ(pad.rfind(map.bestand("cache/previews") + "/hal-", 0), 0u) << pad;
  EXPECT_TRUE(std::filesystem::is_empty(map.bestand("model")));
  const std::string inhoud = kvtest::LeesBestand(pad);
  EXPECT_NE(inhoud.find("<svg"), std::string::npos);
  EXPECT_NE(inhoud.find(">(3)</text>"), std::string::npos);

  ModelBouwer2D een;
  een.Knoop(0, 0);
  EXPECT_FALSE(HeeftVoorbeeld2D(een.m));  // one node and no bar: no picture

  // A preview folder that cannot be made (a file stands in its way): a failure, never silent.
  kvtest::SchrijfBestand(map.bestand("bezet"), "x");
  VoorbeeldMap() = map.bestand("bezet/previews");
  EXPECT_THROW(SchrijfVoorbeeld2D(b.m, map.bestand("model/hal.kvi"), {}, 800, 500), std::exception);
  VoorbeeldMap() = vorige;
}

// A plane drawn for 3D (a portal in Y-Z: to the right +Y, up +Z, while the model's Y runs
// down the screen): its axes name the axes and the vertical ruler counts upward, the largest
// value at the top, over the same values; the plain drawing keeps its Y counting down.
TEST(ModelTekening2D, VlakVoor3DTeltOmhoog) {
  const ModelBouwer2D b = Portaal();
  const auto T = [](int n) { return TResourceLocalizer::Tekst(20000, n); };
  struct Geval {
    bool omhoog;
    std::pair<int, int> assen;
    int rechts, op;  // the texts of the axis names
  } gevallen[] = {{false, {0, 1}, 1986, 355}, {true, {1, 2}, 355, 356}};
  std::vector<double> vorige;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.omhoog);
    Tekening t;
    TekenOpties2D o;
    o.assen = g.assen;
    o.verticaalOmhoog = g.omhoog;
    Teken(b.m, t, o);
    EXPECT_NE(t.canvas.ZoekTekst(T(g.rechts)), nullptr);
    EXPECT_NE(t.canvas.ZoekTekst(T(g.op)), nullptr);
    // The numbers left of the model area, below the horizontal ruler, from top to bottom.
    std::vector<std::pair<int, double>> liniaal;
    for (const Primitief& p : t.canvas.VanSoort(PrimitiefSoort::Tekst)) {
      char* eind = nullptr;
      const double v = std::strtod(p.tekst.c_str(), &eind);
      const bool getal = eind && eind != p.tekst.c_str() && std::string(eind).find_first_not_of(' ') == std::string::npos;
      if (getal && p.punten[0].x < t.plot.MargeZijkant / 2 && p.punten[0].y >= t.plot.MargeBoven - 20)
        liniaal.push_back({p.punten[0].y, v});
    }
    ASSERT_GE(liniaal.size(), 3u);
    std::sort(liniaal.begin(), liniaal.end());
    std::vector<double> waarden;
    for (const auto& [y, v] : liniaal) waarden.push_back(v);
    EXPECT_EQ(std::is_sorted(waarden.begin(), waarden.end()), !g.omhoog);
    EXPECT_EQ(std::is_sorted(waarden.rbegin(), waarden.rend()), g.omhoog);
    // The same values, the other way round.
    if (!vorige.empty()) {
      EXPECT_EQ(std::vector<double>(waarden.rbegin(), waarden.rend()), vorige);
    }
    vorige = waarden;
  }
}

}  // namespace
