// The discs in the 2D model drawing, on a recording canvas: the outline segments numbered
// while the edge conditions are edited, the mesh in the disc's colour with element numbers
// at the triangles' centroids, the same triangles from a coupled copy, nothing of the mesh
// while it is out of date.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/opnamecanvas.h"
#include "draw2d/belastingplot2d.h"
#include "draw2d/modeltekening2d.h"
#include "model/model.h"
#include "solver2d/schijfkoppeling2d.h"
#include "support/modelbouwer2d.h"

namespace schijftekening2d_test {
namespace {

// A wall 4 × 3 between four frame nodes, meshed by hand as two six-node triangles:
// corners p0 (0,0), p1 (4,0), p2 (4,3), p3 (0,3); triangles (p0 p1 p2) and (p0 p2 p3) with
// their mid-side points.
Model Wand() {
  kvtest::ModelBouwer2D b;
  b.m.StatischeBerekening = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0), n3 = b.Knoop(4, 3), n4 = b.Knoop(0, 3);
  b.Staaf(n1, n4, 2e8, 0.01, 1e-4);
  b.Staaf(n4, n3, 2e8, 0.01, 1e-4);
  b.Staaf(n3, n2, 2e8, 0.01, 1e-4);
  Model m = b.m;
  m.SchijvenBerekenen = true;
  m.SchijfNetGegenereerd = true;
  m.AantalSchijven = 1;
  m.SchijfKnopen = {{5, {n1, n2, n3, n4, n1}}};
  m.SchijfGaten.resize(1);
  m.SchijfNetAanStaven = {true};
  TypePlotDriehoekenMesh net;
  net.NumberOfPoints = 9;
  net.NumberOfTriangles = 2;
  net.NumberOfCorners = 6;
  net.PuntCoordinaten = {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {2, 0}, {4, 1.5}, {2, 1.5}, {2, 3}, {0, 1.5}};
  net.PuntNummersHoekenDriehoeken = {{0, 1, 2, 4, 5, 6}, {0, 2, 3, 6, 7, 8}};
  m.SchijfNetten = {net};
  return m;
}

struct Tekening {
  OpnameCanvas canvas{1000, 600};
  PlotToestand2D plot;
  TekenUitkomst2D uit;
  std::vector<std::string> heel;  // the texts of the whole model drawing
  // The pixel of world point (X, Y), from the pixels of nodes 1 (0,0) and 3 (4,3).
  Punt Pixel(double X, double Y) const {
    const Punt a = uit.knoopPosities[1], c = uit.knoopPosities[3];
    return {static_cast<int>(std::lround(a.x + X / 4 * (c.x - a.x))),
            static_cast<int>(std::lround(a.y + Y / 3 * (c.y - a.y)))};
  }
};

void Teken(const Model& m, Tekening& t, SchijfTekenOpties2D s) {
  KiesTekenGebied(t.plot, t.canvas.Breedte(), t.canvas.Hoogte());
  Tekenaar2D tk(t.canvas, t.plot, 10, "Arial");
  TekenOpties2D o;
  o.titel = "titel";
  o.stavenPlotten = false;
  o.knopenPlotten = false;
  o.schijven = s;
  t.uit = TekenGeometrie2D(m, tk, o);
  // The discs alone on a clean canvas, on the scale the model drawing set.
  t.heel = t.canvas.Teksten();
  t.canvas.Wis();
  TekenSchijven2D(m, tk, s);
}

// Where each of `teksten` was written (none: {-1, -1}).
std::vector<Punt> Plaatsen(const OpnameCanvas& c, const std::vector<std::string>& teksten) {
  std::vector<Punt> r;
  for (const std::string& tekst : teksten) {
    Punt p{-1, -1};
    for (const Primitief& q : c.VanSoort(PrimitiefSoort::Tekst))
      if (q.tekst == tekst) p = q.punten[0];
    r.push_back(p);
  }
  return r;
}

bool Nabij(Punt a, Punt b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

// The lines of the mesh: solid red pen of width 1.
std::vector<Primitief> NetLijnen(const OpnameCanvas& c) {
  std::vector<Primitief> r;
  for (const Primitief& p : c.VanSoort(PrimitiefSoort::Lijn))
    if (p.pen.kleur == kleuren::Rood && p.pen.stijl == PenStijl::Doorgetrokken && p.pen.breedte == 1) r.push_back(p);
  return r;
}

TEST(SchijfTekening2D, OnderEenBelastingPlotGrijsEnGestippeld) {
  // The load plots draw the meshes grey and dotted, so that the loads stand out: the lines
  // the discs add to a load plot are all grey and dotted.
  const auto lijnen = [](const Model& m, int plotType) {
    Tekening t;
    KiesTekenGebied(t.plot, t.canvas.Breedte(), t.canvas.Hoogte());
    Tekenaar2D tk(t.canvas, t.plot, 10, "Arial");
    BelastingPlotOpties2D o;
    o.plotType = plotType;
    PlotBelastingen2D(m, tk, {}, o);
    int grijs = 0, schijfKleur = 0;
    for (const Primitief& l : t.canvas.VanSoort(PrimitiefSoort::Lijn)) {
      grijs += l.pen.kleur == kleuren::Grijs && l.pen.stijl == PenStijl::Stippel;
      schijfKleur += l.pen.kleur == SchijfKleur2D(1) && l.pen.stijl == PenStijl::Doorgetrokken && l.pen.breedte == 1;
    }
    return std::pair{grijs, schijfKleur};
  };
  Model zonder = Wand();
  zonder.SchijvenBerekenen = false;
  for (int plotType : {1, 2}) {
    SCOPED_TRACE(plotType);
    const auto [grijsMet, kleurMet] = lijnen(Wand(), plotType);
    const auto [grijsZonder, kleurZonder] = lijnen(zonder, plotType);
    EXPECT_GE(grijsMet - grijsZonder, 6);  // at least the six sides of the two triangles
    EXPECT_EQ(kleurMet, kleurZonder);      // none in the disc's own colour
  }
}

TEST(SchijfTekening2D, SegmentNummersTerwijlDeRandvoorwaardenOpenZijn) {
  Tekening t;
  Teken(Wand(), t, {.randvoorwaardenOpen = true, .gekozenSchijf = 1, .elementNummers = true});
  // Segment k between outline points k and k + 1, at its middle.
  const auto p = Plaatsen(t.canvas, {"(1)", "(2)", "(3)", "(4)"});
  const Punt verwacht[] = {t.Pixel(2, 0), t.Pixel(4, 1.5), t.Pixel(2, 3), t.Pixel(0, 1.5)};
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(Nabij(p[k], verwacht[k])) << "segment " << k + 1;
  EXPECT_NE(std::find(t.heel.begin(), t.heel.end(), "(4)"), t.heel.end());  // part of the model drawing
  // The chosen disc bold; no mesh (so no element numbers either).
  int vet = 0;
  for (const Primitief& l : t.canvas.VanSoort(PrimitiefSoort::Lijn))
    vet += l.pen.kleur == kleuren::Rood && l.pen.breedte == 3 && l.pen.stijl == PenStijl::Doorgetrokken;
  EXPECT_EQ(vet, 4);
  EXPECT_TRUE(NetLijnen(t.canvas).empty());
}

TEST(SchijfTekening2D, NetMetElementNummersOokUitDeGekoppeldeKopie) {
  Model gekoppeld = Wand();
  KoppelSchijfNetAanConstructie(gekoppeld);
  ASSERT_GT(gekoppeld.AantalSchijfKnopen, 0);
  struct Geval {
    const char* naam;
    Model m;
  };
  const Geval gevallen[] = {{"net", Wand()}, {"gekoppeld", gekoppeld}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Tekening t;
    Teken(g.m, t, {.elementNummers = true});
    // Triangle 1 (0,0) (4,0) (4,3), triangle 2 (0,0) (4,3) (0,3): numbered from 1 at their
    // centroids; three edges each, in the colour of disc 1.
    const auto p = Plaatsen(t.canvas, {"(1)", "(2)"});
    EXPECT_TRUE(Nabij(p[0], t.Pixel(8.0 / 3, 1)));
    EXPECT_TRUE(Nabij(p[1], t.Pixel(4.0 / 3, 2)));
    const auto lijnen = NetLijnen(t.canvas);
    ASSERT_EQ(lijnen.size(), 6u);
    EXPECT_TRUE(Nabij(lijnen[0].punten[0], t.Pixel(0, 0)));
    EXPECT_TRUE(Nabij(lijnen[0].punten[1], t.Pixel(4, 0)));
    EXPECT_TRUE(Nabij(lijnen[4].punten[0], t.Pixel(4, 3)));
    EXPECT_TRUE(Nabij(lijnen[4].punten[1], t.Pixel(0, 3)));
  }
}

TEST(SchijfTekening2D, VerouderdNetWordtNietGetekend) {
  Model m = Wand();
  m.SchijfNetGegenereerd = false;
  Tekening t;
  Teken(m, t, {.elementNummers = true});
  EXPECT_TRUE(NetLijnen(t.canvas).empty());
  EXPECT_EQ(Plaatsen(t.canvas, {"(1)"})[0].x, -1);
  // The outline is still there, dotted.
  int stippel = 0;
  for (const Primitief& l : t.canvas.VanSoort(PrimitiefSoort::Lijn))
    stippel += l.pen.kleur == kleuren::Rood && l.pen.stijl == PenStijl::Stippel;
  EXPECT_EQ(stippel, 4);
}

}  // namespace
}  // namespace schijftekening2d_test
