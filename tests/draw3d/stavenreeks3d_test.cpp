// The series page of 3D bars on a recording canvas of 1000 × 700 px: the spans in the order
// of the list with the x labels from 0 to the sum of the lengths, the ranges of a
// combination from its summed lines (every curve inside its panel), and the dotted line at
// unity check 1.
#include "draw3d/stavenreeks3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/opnamecanvas.h"
#include "model/tabellenopmaat.h"
#include "numbers/format.h"
#include "solver3d/berekening3d.h"
#include "support/gerekend.h"
#include "support/modelbouwer3d.h"
#include "support/opnamepagina.h"
#include "support/staafpaginas3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace stavenreeks3d_test {
namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

constexpr int kW = 1000, kH = 700;
constexpr int kMX = 70, kMY = 49;  // rnd(0.07 W), rnd(0.07 H)

Resultaten3D Reken(const Model& m) { return kvtest::Gerekend3D(m); }

struct Pagina : kvtest::OpnamePagina<StavenreeksUitkomst3D> {
  Pagina() : OpnamePagina(kW, kH) {}
};

void Teken(const Model& m, const Resultaten3D& r, const std::vector<int>& staven, const StaafDiagramOpties2D& o,
           Pagina& p) {
  // The window draws from the model at its counts.
  Model opMaat = m;
  MaakTabellenOpMaat(opMaat);
  Tekenaar2D t(p.canvas, p.plot, 10, "Arial");
  const StaafDiagramBron3D bron{opMaat, r, nullptr, {}, {}};
  p.uit = TekenStavenreeks3D(bron, staven, "3,4,7-10,2", o, t);
}

// A continuous beam of ten bars along X, bar b of length 1 + 0.1·b, on supports at every
// node (node 1 also holds the torsion); q in local z in each base case.
ModelBouwer3D Balk(std::vector<double> q) {
  ModelBouwer3D b(static_cast<int>(q.size()));
  b.m.Eenheden = {1, 1};
  double x = 0;
  b.Knoop(0, 0, 0);
  for (int s = 1; s <= 10; ++s) {
    x += 1 + 0.1 * s;
    b.Knoop(x, 0, 0);
    b.Staaf(s, s + 1, 2e8, 8e7, 0.01, 1e-5, 2e-4, 1e-4);
  }
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  for (int k = 2; k <= 11; ++k) b.Oplegging(k, {VRIJ, 0, 0, VRIJ, VRIJ, VRIJ});
  for (std::size_t c = 0; c < q.size(); ++c)
    for (int s = 1; s <= 10; ++s) b.VerdeeldeLast(static_cast<int>(c) + 1, s, {0, 0, q[c]}, {0, 0, q[c]});
  MaakTabellenOpMaat(b.m);  // at its counts, as the program holds its model
  return b;
}

TEST(Stavenreeks3D, SpannenInDeVolgordeVanDeLijst) {
  const ModelBouwer3D b = Balk({10});
  const Resultaten3D r = Reken(b.m);
  Pagina p;
  StaafDiagramOpties2D o;
  const std::vector<int> lijst{3, 4, 7, 8, 9, 10, 2};
  Teken(b.m, r, lijst, o, p);
  ASSERT_TRUE(p.uit.ongeldig.empty());
  double som = 0;
  std::vector<double> begin;
  for (int s : lijst) begin.push_back(som), som += 1 + 0.1 * s;
  ASSERT_EQ(p.uit.begin.size(), lijst.size());
  for (std::size_t k = 0; k < lijst.size(); ++k) ExpectRel(p.uit.begin[k], begin[k], 1e-12, 1.0);
  ExpectRel(p.uit.totaleLengte, som, 1e-12);
  // Ten equal steps from 0 to the sum under each of the three x axes (the 0 also stands
  // among the values written at the spans' ends).
  const auto teksten = p.canvas.Teksten();
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(std::count(teksten.begin(), teksten.end(), StrFixed(k * som / 10, 8, 3)), 3) << k;
  // The bar numbers of the spans, in the order of the list, on the My panel.
  std::vector<std::string> nummers;
  for (const Primitief& t : p.canvas.VanSoort(PrimitiefSoort::Tekst))
    if (t.tekst.front() == '(' && t.punten[0].y > RondPixel(0.38 * kH) && t.punten[0].y < RondPixel(0.69 * kH))
      nummers.push_back(t.tekst);
  EXPECT_EQ(nummers, (std::vector<std::string>{"(3)", "(4)", "(7)", "(8)", "(9)", "(10)", "(2)"}));
}

TEST(Stavenreeks3D, CombinatieBlijftBinnenZijnPanelen) {
  // Each factored case alone reaches 1.35·10 or 1.5·6 of the load; their sum 1.35·10 +
  // 1.5·6 = 22.5 reaches further: the ranges come from the summed lines.
  ModelBouwer3D b = Balk({10, 6});
  b.Combinatie({1, 2}, {1.35, 1.5});
  const Resultaten3D r = Reken(b.m);
  for (int tab : {0, 1}) {
    SCOPED_TRACE(tab);
    Pagina p;
    StaafDiagramOpties2D o;
    o.tab = tab, o.basis = false, o.getoond = 0;
    Teken(b.m, r, {1, 2, 3}, o, p);
    const double toppen[] = {0.07, 0.38, 0.69, 1.0};
    const int hs = RondPixel(0.04 * kH);
    int binnen = 0;
    for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn)) {
      if (!(l.pen.kleur == kleuren::Rood) || l.pen.breedte != 1 || l.pen.stijl != PenStijl::Doorgetrokken) continue;
      for (int k = 0; k < 3; ++k) {
        const int T = RondPixel(toppen[k] * kH), B = RondPixel(toppen[k + 1] * kH);
        if (l.punten[0].y <= T || l.punten[0].y >= B) continue;
        for (const Punt& q : l.punten) {
          EXPECT_GE(q.y, T + hs + kMY) << "panel " << k;
          EXPECT_LE(q.y, B - kMY) << "panel " << k;
        }
        ++binnen;
      }
    }
    EXPECT_EQ(binnen, 3 * 3 * 202);  // three panels, three bars, n + 2 segments each
  }
}

// Two bars of 3 m in line, clamped at node 1, N = 100 kN and My = 20 kNm at the tip: the
// largest fibre stress 5 N/mm² everywhere; a limit of 4 gives unity checks of 1.25.
TEST(Stavenreeks3D, UnityBoven1GeeftStippellijnOp1) {
  for (double grens : {4.0, 10.0}) {
    SCOPED_TRACE(grens);
    ModelBouwer3D b;
    b.m.Eenheden = {1, 1};
    b.Knoop(0, 0, 0), b.Knoop(3, 0, 0), b.Knoop(6, 0, 0);
    const double Wy = 0.02 / 3.75;
    for (int s = 1; s <= 2; ++s) {
      b.Staaf(s, s + 1, 2.1e8, 8.1e7, 0.08, 1e-3, 1.0667e-3, 2.667e-4);
      b.m.StEig.WeerstandsMom3D.push_back({Wy, Wy, 2.667e-3, 2.667e-3, 1e-3});
      b.m.StEig.MaxMinSpanningen3D.push_back({grens, -10.0});
    }
    b.m.SpanningsBerekening3D = true;
    b.m.SpanningsControleElastisch = true;
    b.Inklemming(1);
    b.KnoopLast(1, 3, {100, 0, 0, 0, 20, 0});
    MaakTabellenOpMaat(b.m);  // at its counts, as the program holds its model
    const Resultaten3D r = Reken(b.m);
    Pagina p;
    StaafDiagramOpties2D o;
    o.tab = 3;
    Teken(b.m, r, {1, 2}, o, p);
    ASSERT_EQ(p.uit.pagina, StaafPagina3D::UnityCheck);
    EXPECT_TRUE(p.uit.fouten.empty());
    std::vector<Primitief> stippel;
    for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
      if (l.pen.kleur == kleuren::Rood && l.pen.stijl == PenStijl::Stippel) stippel.push_back(l);
    if (grens < 5) {
      ASSERT_EQ(stippel.size(), 1u);
      EXPECT_EQ(stippel[0].punten[0].x, kMX);
      EXPECT_EQ(stippel[0].punten[1].x, kW - kMX);
      // At unity 1 on the scale of the largest, 1.25 rounded up to the whole 2: half the
      // panel's height.
      const int ya = kH - kMY, hoogte = ya - RondPixel(0.2 * kH);
      EXPECT_EQ(stippel[0].punten[0].y, ya - RondPixel(hoogte / 2.0));
    } else {
      EXPECT_TRUE(stippel.empty());
    }
  }
}

// A concrete cantilever of three bars of 2 m in line (b = 300, h = 500 mm, C30/37, B500),
// clamped at node 1: case 1 the moment My = 150 kNm at node 3 (bars 1 and 2 carry it
// whole, bar 3 nothing), case 2 a force of 30 kN in Z at node 3 (M = 30·(4 − x), zero at
// node 3). About y with d = 450: As = 823.26 mm² for 150 kNm (by hand, as on the page of one
// bar).
struct BetonReeks {
  ModelBouwer3D b{2};
  BetonReeks() {
    kvtest3d::BetonOntwerp(b.m);
    for (int k = 0; k <= 3; ++k) b.Knoop(2.0 * k, 0, 0);
    for (int s = 1; s <= 3; ++s) {
      b.Staaf(s, s + 1, 3e7, 1.25e7, 0.15, 2e-3, 3.125e-3, 1.125e-3);
      b.m.StEig.StaafGewapendbeton.push_back({0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30, 500});
    }
    b.Inklemming(1);
    b.KnoopLast(1, 3, {0, 0, 0, 0, 150, 0});
    b.KnoopLast(2, 3, {0, 0, 30, 0, 0, 0});
    MaakTabellenOpMaat(b.m);  // at its counts, as the program holds its model
  }
};

struct WapeningsLabels {
  std::vector<std::pair<Punt, double>> waarden;  // red bold values on the reinforcement panels
  std::vector<Punt> kruisjes;                    // centres of the black crosses
};

WapeningsLabels Labels(const Pagina& p) {
  WapeningsLabels uit;
  for (const Primitief& t : p.canvas.VanSoort(PrimitiefSoort::Tekst)) {
    if (!(t.font.kleur == kleuren::Rood) || !t.font.vet || t.punten[0].y < RondPixel(0.11 * kH)) continue;
    try {
      uit.waarden.push_back({t.punten[0], std::stod(t.tekst)});
    } catch (const std::exception&) {
    }
  }
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
    if (l.pen.kleur == kleuren::Zwart && l.pen.breedte == 2 && l.punten[0].y == l.punten[1].y &&
        l.punten[1].x - l.punten[0].x == 6)
      uit.kruisjes.push_back({l.punten[0].x + 3, l.punten[0].y});
  return uit;
}

TEST(Stavenreeks3D, WapeningAlleenDeEersteZoneBeschreven) {
  const BetonReeks c;
  const Resultaten3D r = Reken(c.b.m);
  const int sx0 = kMX, lengte = kW - 2 * kMX;  // 6 m over the x axis
  const auto sx = [&](double x) { return sx0 + RondPixel(x * lengte / 6.0); };
  {
    // Constant moment over bars 1 and 2: each bar's stretch runs to its end: its first value
    // crossed, its last uncrossed; bar 3 needs nothing and is not labelled.
    Pagina p;
    StaafDiagramOpties2D o;
    o.tab = 2;
    Teken(c.b.m, r, {1, 2, 3}, o, p);
    ASSERT_EQ(p.uit.pagina, StaafPagina3D::Wapening);
    ASSERT_TRUE(p.uit.fouten.empty());
    const WapeningsLabels w = Labels(p);
    ASSERT_EQ(w.waarden.size(), 4u);
    for (const auto& [punt, a] : w.waarden) EXPECT_NEAR(a, 823.257, 2e-3);
    const int dx = RondPixel(0.02 * kW);
    std::vector<int> xs;
    for (const auto& [punt, a] : w.waarden) xs.push_back(punt.x + dx);
    EXPECT_EQ(xs, (std::vector<int>{sx(0), sx(2), sx(2), sx(4)}));
    ASSERT_EQ(w.kruisjes.size(), 2u);
    EXPECT_EQ(w.kruisjes[0].x, sx(0));
    EXPECT_EQ(w.kruisjes[1].x, sx(2));
    EXPECT_EQ(w.kruisjes[0].y, w.waarden[0].first.y);
  }
  {
    // M = 30·(4 − x): bar 1 from 120 to 60 kNm, its stretch to its end; bar 2 from 60 kNm
    // down to 0 at node 3, where its stretch ends: the last value before it, the minimum
    // 0.26·fctm/fyk·b·d = 0.26·2.8965/500·300·450 = 203.33 mm², crossed at the point
    // before the end. By hand (as above, b = 300): 4500·x·(450 − 7x/18) = M gives
    // As = 4500·x/434.78: 648.44 mm² for 120 kNm, 314.95 mm² for 60 kNm.
    Pagina p;
    StaafDiagramOpties2D o;
    o.tab = 2, o.getoond = 1;
    Teken(c.b.m, r, {1, 2, 3}, o, p);
    const WapeningsLabels w = Labels(p);
    ASSERT_EQ(w.waarden.size(), 4u);
    const double hand[] = {648.44, 314.95, 314.95, 203.33};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(w.waarden[k].second, hand[k], 0.01) << k;
    std::vector<int> kruisX;
    for (const Punt& q : w.kruisjes) kruisX.push_back(q.x);
    EXPECT_EQ(kruisX, (std::vector<int>{sx(0), sx(2), sx(4 - 2.0 / 200)}));
  }
  {
    // Without the values switch: nothing written, nothing crossed.
    Pagina p;
    StaafDiagramOpties2D o;
    o.tab = 2, o.waarden = false;
    Teken(c.b.m, r, {1, 2, 3}, o, p);
    const WapeningsLabels w = Labels(p);
    EXPECT_TRUE(w.waarden.empty());
    EXPECT_TRUE(w.kruisjes.empty());
  }
}

}  // namespace
}  // namespace stavenreeks3d_test
