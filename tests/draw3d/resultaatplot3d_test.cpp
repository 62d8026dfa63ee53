// The result plots of the 3D plot window on a recording canvas of 800 × 600 px, with the
// camera of the structure's own paint: the division table, the scale of the diagrams and
// reaction arrows against 0.075 and 0.1 of the model diagonal, the side and colour of
// positive and negative values, the values written, envelopes with and without hatching,
// the unity colour at exactly 1.000, skipped case-list entries, reactions below 1e-10,
// the deflection of a cantilever against PL³/3EI with its automatic scale, and the texts
// kept apart on a small plot.
#include "draw3d/resultaatplot3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/opnamecanvas.h"
#include "core/tekstindeling.h"
#include "draw3d/tekening3d.h"
#include "support/modelbouwer3d.h"
#include "support/reken3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace resultaatplot3d_test {
namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

constexpr double E = 2.1e8, G = 8.1e7, A = 0.01, It = 1e-5, Iy = 2e-4, Iz = 1e-4;  // kN, m

// A simply supported beam of 6 m along X (local z = global Z) with 10 kN/m downwards in
// case 1 and, with `tweeGevallen`, 20 kN at mid-span in case 2. M = qL²/8 = 45 kN·m.
ModelBouwer3D Balk(bool tweeGevallen = false) {
  ModelBouwer3D b(tweeGevallen ? 2 : 1);
  b.Knoop(0, 0, 0);
  b.Knoop(6, 0, 0);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz);
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(2, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  b.VerdeeldeLast(1, 1, {0, 0, -10}, {0, 0, -10});
  if (tweeGevallen) b.PuntLast(2, 2, {1, 3.0, -20, 0, false});
  return b;
}

struct Plot {
  OpnameCanvas structuur{800, 600}, canvas{800, 600};
  Camera3D camera;
  ResultaatUitkomst3D u;
};

TekenOpties3D ResultaatOpties(int plotType) {
  TekenOpties3D o;
  o.plotType = plotType;
  o.uitvoer = true;
  return o;
}

// The structure first (it sets the camera), then the result plot with that camera.
std::unique_ptr<Plot> Teken(const Model& m, PlotBerekening3D& b, const ResultaatOpties3D& o = {}) {
  auto p = std::make_unique<Plot>();
  TekenPlot3D(m, p->structuur, ResultaatOpties(3), p->camera);
  p->u = PlotKrachtsverdelingen3D(m, b, p->canvas, p->camera, o);
  return p;
}

// The pixel of a model point as the segment drawing maps it.
Punt Pixel(const Camera3D& c, const Vector3& p) {
  AanzichtPunt a = TransformeerPunt3D(c, p);
  a.x += c.VerschuivingX, a.y -= c.VerschuivingY;
  return Projecteer(c, a);
}

PlotVraag3D Vraag(PlotGrootheid3D g, int n = 200) {
  PlotVraag3D v;
  v.grootheid = g;
  v.n = n;
  return v;
}

std::vector<Primitief> LijnenIn(const OpnameCanvas& c, Kleur k) {
  std::vector<Primitief> r;
  for (const Primitief& p : c.VanSoort(PrimitiefSoort::Lijn))
    if (p.pen.kleur == k) r.push_back(p);
  return r;
}

TEST(ResultaatPlot3D, DivisionsFollowTheNumberOfBars) {
  const int staven[] = {50, 51, 150, 151, 250, 251, 350, 351, 500, 501};
  const int delen[] = {200, 100, 50, 25, 25, 15, 15, 12, 12, 10};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(AantalPuntenPerStaafPlot3D(staven[i]), delen[i]) << staven[i];
}

TEST(ResultaatPlot3D, EarthquakeUnityCheckTakesTenDivisions) {
  Model m;
  m.AantalStaven = 20;
  m.AantalBasisBelastingen = 2;
  m.Aardbeving.Ingeschakeld = true;
  struct Geval {
    PlotGrootheid3D g;
    bool basis;
    int nummer, delen;
  } gevallen[] = {{PlotGrootheid3D::Unity, true, 3, 10},
                  {PlotGrootheid3D::Unity, true, 2, 200},
                  {PlotGrootheid3D::Unity, false, 3, 200},
                  {PlotGrootheid3D::My, true, 3, 200}};
  for (const Geval& g : gevallen) EXPECT_EQ(AantalPuntenPlot3D(m, g.g, g.basis, g.nummer), g.delen) << g.nummer;
  m.Aardbeving.Ingeschakeld = false;
  EXPECT_EQ(AantalPuntenPlot3D(m, PlotGrootheid3D::Unity, true, 3), 200);
}

TEST(ResultaatPlot3D, MomentPeakDrawnAtItsShareOfTheDiagonal) {
  const ModelBouwer3D b = Balk();
  const auto r = kvtest3d::Reken3D(b.m);
  ASSERT_TRUE(r);
  struct Geval {
    double plotSchaal;
  } gevallen[] = {{1.0}, {0.5}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.plotSchaal);
    PlotBerekening3D berekening(b.m, *r, nullptr, Vraag(PlotGrootheid3D::My));
    ResultaatOpties3D o;
    o.plotSchaal = g.plotSchaal;
    o.regenboog = nullptr;
    const auto p = Teken(b.m, berekening, o);
    // qL²/8 = 45 kN·m is the largest magnitude; it lies at 0.075 × diagonal × PlotSchaal3D.
    ExpectRel(p->u.maxAbs, 45.0, 1e-9);
    ExpectRel(p->u.schaal * 45.0, 0.075 * p->u.diagonaal * g.plotSchaal, 1e-12);
    // The diagram point at mid-span is drawn there, on the side of the value along local z.
    const StaafPlotLijnen3D l = berekening.Staaf(1);
    const double mid = l.lijn[100];
    ExpectRel(std::fabs(mid), 45.0, 1e-9);
    const Vector3 verwacht{3.0, 0.0, p->u.schaal * mid};
    const auto w = std::find_if(p->u.waarden.begin(), p->u.waarden.end(),
                                [&](const WaardeOpScherm3D& x) { return x.staaf == 1 && x.waarde == mid; });
    ASSERT_NE(w, p->u.waarden.end());
    EXPECT_EQ(w->p, Pixel(p->camera, verwacht));
    // Only the first non-zero value and the last one before the line returns to zero.
    int waarden = 0;
    for (const Primitief& t : p->canvas.VanSoort(PrimitiefSoort::Tekst))
      if (t.font.punten == 10 - 4) ++waarden;
    EXPECT_EQ(waarden, 2);
    EXPECT_NE(p->canvas.ZoekTekst(FormatFloat(" 0.00E+00;-0.00E+00", l.lijn[1])), nullptr);
    EXPECT_NE(p->canvas.ZoekTekst(FormatFloat(" 0.00E+00;-0.00E+00", l.lijn[199])), nullptr);
    EXPECT_NE(p->canvas.ZoekTekst(TResourceLocalizer::Tekst(20000, 3368)), nullptr);
  }
}

TEST(ResultaatPlot3D, NormalForceSideAndColourFollowTheSign) {
  // A cantilever along X with 10 kN along the bar at its tip: tension or compression.
  struct Geval {
    const char* naam;
    double F, N;
    Kleur kleur;
  } gevallen[] = {{"tension", 10, 10, kleuren::Rood}, {"compression", -10, -10, kleuren::Blauw}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ModelBouwer3D b;
    b.Knoop(0, 0, 0), b.Knoop(3, 0, 0);
    b.Staaf(1, 2, E, G, A, It, Iy, Iz);
    b.Inklemming(1);
    b.KnoopLast(1, 2, {g.F, 0, 0, 0, 0, 0});
    const auto r = kvtest3d::Reken3D(b.m);
    ASSERT_TRUE(r);
    PlotBerekening3D berekening(b.m, *r, nullptr, Vraag(PlotGrootheid3D::N));
    ResultaatOpties3D o;
    const auto p = Teken(b.m, berekening, o);
    ExpectRel(p->u.grootteL[0], g.N, 1e-9);
    // The start ordinate runs from node I to N along +z (negative N: along −z), in the sign colour.
    const Vector3 tip{0, 0, p->u.schaal * g.N};
    const auto lijnen = LijnenIn(p->canvas, g.kleur);
    const bool gevonden = std::any_of(lijnen.begin(), lijnen.end(), [&](const Primitief& l) {
      return l.punten[0] == Pixel(p->camera, {0, 0, 0}) && l.punten[1] == Pixel(p->camera, tip);
    });
    EXPECT_TRUE(gevonden);
    EXPECT_TRUE(LijnenIn(p->canvas, g.kleur == kleuren::Rood ? kleuren::Blauw : kleuren::Rood).empty());
  }
}

TEST(ResultaatPlot3D, EnvelopeOfTwoCasesAndOfOne) {
  const ModelBouwer3D b = Balk(true);
  const auto r = kvtest3d::Reken3D(b.m);
  ASSERT_TRUE(r);
  PlotVraag3D v = Vraag(PlotGrootheid3D::My);
  v.omhullend = true;
  v.lijst = {1, 2};
  PlotBerekening3D twee(b.m, *r, nullptr, v);
  const StaafPlotLijnen3D l = twee.Staaf(1);
  // At the quarter point: qLx/2 − qx²/2 = 33.75 kN·m (10 kN/m), P·x/2 = 15 kN·m (20 kN).
  ExpectRel(std::max(std::fabs(l.min[50]), std::fabs(l.max[50])), 33.75, 1e-9);
  ExpectRel(std::min(std::fabs(l.min[50]), std::fabs(l.max[50])), 15.0, 1e-9);
  const Kleur geel{255, 255, 0};
  const auto p2 = Teken(b.m, twee);
  EXPECT_EQ(LijnenIn(p2->canvas, geel).size(), 200u);  // one hatch line per division
  // One case: one curve and no hatching.
  v.lijst = {2};
  PlotBerekening3D een(b.m, *r, nullptr, v);
  const auto p1 = Teken(b.m, een);
  EXPECT_TRUE(LijnenIn(p1->canvas, geel).empty());
  EXPECT_EQ(p1->u.waarden.size() * 2, p2->u.waarden.size());
}

// A colour scale whose strokes can be told apart: red = 10 + 200 × fraction.
Kleur ProefSchaal(double f) { return Kleur{static_cast<std::uint8_t>(std::lround(10 + 200 * f)), 0, 0}; }

std::vector<Primitief> LegendaStreken(const OpnameCanvas& c) {
  std::vector<Primitief> r;
  for (const Primitief& p : c.VanSoort(PrimitiefSoort::Lijn))
    if (p.pen.breedte == 5) r.push_back(p);
  return r;
}

TEST(ResultaatPlot3D, RainbowLegendRunsFromLargestToSmallestInTheDiagramsColours) {
  const ModelBouwer3D b = Balk(true);
  const auto r = kvtest3d::Reken3D(b.m);
  ASSERT_TRUE(r);
  ResultaatOpties3D o;
  o.regenboog = ProefSchaal;
  PlotBerekening3D berekening(b.m, *r, nullptr, Vraag(PlotGrootheid3D::My));
  const auto p = Teken(b.m, berekening, o);
  // The diagram runs between 0 and qL²/8 = 45 kN·m, on one side.
  const double hoog = p->u.grootste, laag = p->u.kleinste;
  ExpectRel(std::max(std::fabs(hoog), std::fabs(laag)), 45.0, 1e-9);
  EXPECT_LT(std::min(std::fabs(hoog), std::fabs(laag)), 1e-9);
  // The caption says the unit.
  EXPECT_NE(p->canvas.ZoekTekst(TResourceLocalizer::Tekst(20000, 4459) + TResourceLocalizer::Tekst(20000, 4461) + " [kN.m]"),
            nullptr);
  const auto streken = LegendaStreken(p->canvas);
  ASSERT_EQ(streken.size(), 8u);
  // Left to right: fraction 1 with the largest value, then 6/7 … 0 with the smallest.
  for (std::size_t k = 0; k < 8; ++k) {
    const double f = 1.0 - k / 7.0;
    EXPECT_EQ(streken[k].pen.kleur, ProefSchaal(f)) << k;
    EXPECT_EQ(streken[k].punten[0].y, std::lround(0.067 * 600)) << k;
    if (k > 0) {
      EXPECT_GT(streken[k].punten[0].x, streken[k - 1].punten[1].x) << k;
    }
    const Primitief* t = p->canvas.ZoekTekst(FormatFloat(Formaat00E00, laag + f * (hoog - laag)));
    ASSERT_NE(t, nullptr) << k;
    EXPECT_EQ(t->font.kleur, ProefSchaal(f)) << k;
  }
  EXPECT_LE(streken.back().punten[1].x, 800);
  // The diagram's own segments use the same scale: the segment at the peak has the colour of
  // fraction 1 or 0, at the end of the scale that the legend names for 45.
  bool eindKleur = false;
  for (const Primitief& l : p->canvas.VanSoort(PrimitiefSoort::Lijn))
    if (l.pen.breedte != 5 && (l.pen.kleur == ProefSchaal(std::fabs(hoog) > std::fabs(laag) ? 1.0 : 0.0)))
      eindKleur = true;
  EXPECT_TRUE(eindKleur);

  // Without rainbow colours no legend.
  o.regenboog = nullptr;
  EXPECT_TRUE(LegendaStreken(Teken(b.m, berekening, o)->canvas).empty());
  // An envelope of cases 1 and 2 draws in the same colours and has the same legend, its
  // caption with the unit, over the envelope's range (at least case 1's 45 kN·m).
  o.regenboog = ProefSchaal;
  PlotVraag3D v = Vraag(PlotGrootheid3D::My);
  v.omhullend = true;
  v.lijst = {1, 2};
  PlotBerekening3D omhullende(b.m, *r, nullptr, v);
  const auto env = Teken(b.m, omhullende, o);
  EXPECT_EQ(LegendaStreken(env->canvas).size(), 8u);
  EXPECT_NE(env->canvas.ZoekTekst(TResourceLocalizer::Tekst(20000, 4459) + TResourceLocalizer::Tekst(20000, 4461) + " [kN.m]"),
            nullptr);
  EXPECT_GE(std::max(std::fabs(env->u.grootste), std::fabs(env->u.kleinste)), 45.0 * (1 - 1e-9));
  bool omhullendeInSchaal = false;
  for (const Primitief& l : env->canvas.VanSoort(PrimitiefSoort::Lijn))
    if (l.pen.breedte != 5 && l.pen.kleur == ProefSchaal(std::fabs(env->u.grootste) > std::fabs(env->u.kleinste) ? 1.0 : 0.0))
      omhullendeInSchaal = true;
  EXPECT_TRUE(omhullendeInSchaal);

  // Equal ends: one stroke with its value.
  OpnameCanvas c(800, 600);
  TekenLegenda3D(c, o, 800, 600, 2.5, 2.5, "x");
  EXPECT_EQ(LegendaStreken(c).size(), 1u);
  EXPECT_NE(c.ZoekTekst(FormatFloat(Formaat00E00, 2.5)), nullptr);
}

TEST(ResultaatPlot3D, LegendKeepsEveryNumberBelowATitleReachingIntoItsLine) {
  // A low window: the title, written first, reaches below the line of the legend's numbers.
  // The legend moves down under it instead of leaving the numbers of the largest values out.
  ResultaatOpties3D o;
  o.regenboog = ProefSchaal;
  OpnameCanvas c(1000, 400);
  TekstIndeling teksten({0, 0, 1000, 400});
  const TekstVak titel{20, 0, 500, RondPixel3D(0.0375 * 400) + 9};
  teksten.Voeg(titel);
  TekenLegenda3D(c, o, 1000, 400, 57.9, -57.9, "x", teksten);
  int getallen = 0;
  for (const Primitief& t : c.VanSoort(PrimitiefSoort::Tekst)) {
    const Punt e = OpnameCanvas::TekstEinde(t);
    EXPECT_FALSE(TekstVak({t.punten[0].x, t.punten[0].y, e.x, e.y}).Overlapt(titel)) << t.tekst;
    if (t.font.punten == o.fontGrootte - 2) ++getallen;
  }
  EXPECT_EQ(getallen, 8);
  for (const Primitief& s : LegendaStreken(c)) EXPECT_GE(s.punten[0].y, titel.y2) << "stroke above the numbers";
}

TEST(ResultaatPlot3D, EntriesThatNameNoCaseAreSkippedAndNoted) {
  const ModelBouwer3D b = Balk(true);
  const auto r = kvtest3d::Reken3D(b.m);
  ASSERT_TRUE(r);
  PlotVraag3D v = Vraag(PlotGrootheid3D::My);
  v.omhullend = true;
  v.lijst = {0, 1, 3};
  PlotBerekening3D berekening(b.m, *r, nullptr, v);
  EXPECT_EQ(berekening.Gevallen(), std::vector<int>{1});
  EXPECT_EQ(berekening.Overgeslagen(), (std::vector<int>{0, 3}));
  const auto p = Teken(b.m, berekening);
  EXPECT_NE(p->canvas.ZoekTekst(TResourceLocalizer::Tekst(20000, 9140) + "0, 3"), nullptr);
  EXPECT_GT(p->u.getekendeStaven, 0);
}

TEST(ResultaatPlot3D, UnityOfExactlyOnePasses) {
  // A line whose end is exactly 1.000 and whose first segment averages exactly 1.000 is
  // green; 1.001 is red.
  const ModelBouwer3D b = Balk();
  Plot p;
  TekenPlot3D(b.m, p.structuur, ResultaatOpties(3), p.camera);
  StaafPlotLijnen3D s;
  s.staaf = 1, s.geldig = true;
  s.I = {0, 0, 0}, s.J = {6, 0, 0}, s.y = {0, 1, 0}, s.z = {0, 0, 1};
  struct Geval {
    const char* naam;
    std::vector<double> v;
    Kleur begin, segment;
  } gevallen[] = {{"exactly one", {1.0, 1.0}, kleuren::Groen, kleuren::Groen},
                  {"mean of one", {0.75, 1.25}, kleuren::Groen, kleuren::Groen},
                  {"above one", {1.001, 1.001}, kleuren::Rood, kleuren::Rood}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    OpnameCanvas c(800, 600);
    ResultaatOpties3D o;
    o.arceren = false;
    ResultaatUitkomst3D u;
    // Ordinates at 0.25 m per unit: inside the view that fits the 6 m beam.
    TekenVerdelingLangsStaaf3D(b.m, c, p.camera, o, s, g.v, PlotGrootheid3D::Unity, false, 0.25, u);
    const auto lijnen = c.VanSoort(PrimitiefSoort::Lijn);
    ASSERT_GE(lijnen.size(), 2u);
    EXPECT_EQ(lijnen.front().pen.kleur, g.begin);
    const auto segment = std::find_if(lijnen.begin(), lijnen.end(), [&](const Primitief& l) {
      return l.punten[0] == Pixel(p.camera, {0, 0.25 * g.v[0], 0}) && l.punten[1] == Pixel(p.camera, {6, 0.25 * g.v[1], 0});
    });
    ASSERT_NE(segment, lijnen.end());
    EXPECT_EQ(segment->pen.kleur, g.segment);
  }
}

// A concrete cantilever of 3 m, 300 × 500 mm, covers 50 mm, C30/37, B500, with a load
// along Z at its tip in each case [kN].
ModelBouwer3D BetonLigger(std::vector<double> lasten) {
  ModelBouwer3D b(static_cast<int>(lasten.size()));
  b.m.Eenheden = {1, 1};
  b.m.Wapening3DAanwezig = true;
  b.m.SpanningsBerekening3D = true;
  b.m.MateriaalfactorenEurocode = true;
  b.Knoop(0, 0, 0), b.Knoop(3, 0, 0);
  b.Staaf(1, 2, 3.3e7, 1.4e7, 0.15, 2e-3, 3.125e-3, 1.125e-3);
  b.m.StEig.StaafGewapendbeton.push_back({0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30, 500});
  b.Inklemming(1);
  for (std::size_t c = 0; c < lasten.size(); ++c) b.KnoopLast(static_cast<int>(c) + 1, 2, {0, 0, lasten[c], 0, 0, 0});
  return b;
}

TEST(ResultaatPlot3D, SingleCaseReinforcementScalesToItsOwnArea) {
  // Case 1 gives My = 75 kN·m at the root, case 2 150 kN·m. About y (d = 450 mm)
  // 4500·x·(450 − 7x/18) = M gives x and As = 4500·x / 434.78: the largest area of each
  // case lies at the root.
  const ModelBouwer3D b = BetonLigger({25, 50});
  const auto r = kvtest3d::Reken3D(b.m);
  ASSERT_TRUE(r);
  const auto area = [](double M) {  // [kN·m] → [mm²]
    const double x = (2025000 - std::sqrt(2025000.0 * 2025000.0 - 4 * 1750 * M * 1e6)) / 3500;
    return 4500 * x / (500 / 1.15);
  };
  PlotVraag3D v = Vraag(PlotGrootheid3D::WapeningY, 10);
  v.omhullend = true;
  v.lijst = {1, 2};
  PlotBerekening3D omhulling(b.m, *r, nullptr, v);
  const auto pe = Teken(b.m, omhulling);
  ExpectRel(pe->u.maxAbs, area(150), 1e-6);
  // One case after the envelope: its own largest area is the reference of the scale.
  v.omhullend = false;
  v.nummer = 1;
  PlotBerekening3D een(b.m, *r, nullptr, v);
  const auto p1 = Teken(b.m, een);
  ExpectRel(p1->u.maxAbs, area(75), 1e-6);
  ExpectRel(p1->u.schaal * area(75), 0.075 * p1->u.diagonaal, 1e-12);
  EXPECT_NE(p1->canvas.ZoekTekst(TResourceLocalizer::Tekst(20000, 4879)), nullptr);
}

// What a colour of the test scale names on the legend of a plot: the value at its
// fraction; none for a colour off the scale (the sign colours).
std::optional<double> LegendaWaarde(const ResultaatUitkomst3D& u, Kleur k) {
  if (k.g != 0 || k.b != 0 || k.r < 10 || k.r > 210) return std::nullopt;
  return u.kleinste + (k.r - 10) / 200.0 * (u.grootste - u.kleinste);
}

// Two columns 4 m high fixed at their feet, one drawn upwards (bar 1) and one downwards
// (bar 2), each with 10 kN along X at its top: 40 kN·m at both feet (F·L).
ModelBouwer3D TweeKolommen3D() {
  ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(0, 0, 4), b.Knoop(6, 0, 4), b.Knoop(6, 0, 0);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz);
  b.Staaf(3, 4, E, G, A, It, Iy, Iz);
  b.Inklemming(1);
  b.Inklemming(4);
  b.KnoopLast(1, 2, {10, 0, 0, 0, 0, 0});
  b.KnoopLast(1, 3, {10, 0, 0, 0, 0, 0});
  return b;
}

// In rainbow colours every segment of a diagram reads back on the legend as the value
// recorded at its end, and every number written as itself (within 3 % of the legend's
// range); a moment in a sign colour has that sign (reinforcement numbers are in the
// colours of their faces). The moments of two columns whose bars
// run opposite ways, and the reinforcement of a cantilever pushed up and pushed down: its
// area on the first face, then on the second, which is drawn on the other side but written,
// coloured and named in the legend as the area it is.
TEST(ResultaatPlot3D, FillNumberAndLegendAgreeInSign) {
  struct Geval {
    const char* naam;
    ModelBouwer3D b;
    PlotGrootheid3D g;
    double grootste;  // the largest magnitude [kN·m or mm²]; 0: not checked here
  } gevallen[] = {{"moments", TweeKolommen3D(), PlotGrootheid3D::My, 40},
                  {"reinforcement up", BetonLigger({25}), PlotGrootheid3D::WapeningY, 0},
                  {"reinforcement down", BetonLigger({-25}), PlotGrootheid3D::WapeningY, 0}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto r = kvtest3d::Reken3D(g.b.m);
    ASSERT_TRUE(r);
    PlotBerekening3D berekening(g.b.m, *r, nullptr, Vraag(g.g, 50));
    ResultaatOpties3D o;
    o.regenboog = ProefSchaal;
    const auto p = Teken(g.b.m, berekening, o);
    const double bereik = p->u.grootste - p->u.kleinste;
    ASSERT_GT(bereik, 0);
    if (g.grootste > 0) {
      ExpectRel(p->u.maxAbs, g.grootste, 1e-9);
    }
    int segmenten = 0;
    for (const WaardeOpScherm3D& w : p->u.waarden)
      for (const Primitief& l : p->canvas.VanSoort(PrimitiefSoort::Lijn))
        if (const auto x = LegendaWaarde(p->u, l.pen.kleur); x && l.punten[1] == w.p) {
          EXPECT_NEAR(*x, w.waarde, 0.03 * bereik);
          ++segmenten;
        }
    EXPECT_GT(segmenten, 20);
    int getallen = 0;
    for (const Primitief& t : p->canvas.VanSoort(PrimitiefSoort::Tekst)) {
      if (t.font.punten != o.fontGrootte - 4) continue;
      const double v = std::strtod(t.tekst.c_str(), nullptr);
      SCOPED_TRACE(t.tekst);
      if (const auto x = LegendaWaarde(p->u, t.font.kleur)) {
        EXPECT_NEAR(*x, v, 0.03 * bereik);
      } else if (g.g == PlotGrootheid3D::My) {
        EXPECT_EQ(t.font.kleur, v >= 0 ? kleuren::Rood : kleuren::Blauw);
      }
      ++getallen;
    }
    EXPECT_GT(getallen, 0);
  }
}

TEST(ResultaatPlot3D, ShiftedMomentAndDesignShearLinesOverASingleCase) {
  // The concrete cantilever of 3 m above, 25 kN at the tip: My runs linearly from 75 kN·m at
  // the root to 0; Vz is 25 kN throughout. d = 500 − 50 = 450 mm is three divisions of 150 mm,
  // so the shifted line at point i carries the moment of point i − 3 (the root's up to point 3).
  // No load lies within 2d of the support: the design shear is the shear itself.
  ModelBouwer3D b(1);
  b.m.Eenheden = {1, 1};
  b.m.Wapening3DAanwezig = true;
  b.m.SpanningsBerekening3D = true;
  b.m.MateriaalfactorenEurocode = true;
  b.m.MomentVerschuiving3D = true;
  b.Knoop(0, 0, 0), b.Knoop(3, 0, 0);
  b.Staaf(1, 2, 3.3e7, 1.4e7, 0.15, 2e-3, 3.125e-3, 1.125e-3);
  b.m.StEig.StaafGewapendbeton.push_back({0.3, 0.05, 0.05, 0.5, 0.05, 0.05, 30, 500});
  b.Inklemming(1);
  b.KnoopLast(1, 2, {0, 0, 25, 0, 0, 0});
  const auto r = kvtest3d::Reken3D(b.m);
  ASSERT_TRUE(r);
  PlotBerekening3D my(b.m, *r, nullptr, Vraag(PlotGrootheid3D::My, 20));
  const StaafPlotLijnen3D l = my.Staaf(1);
  ExpectRel(std::fabs(l.lijn[0]), 75.0, 1e-9);
  ASSERT_EQ(l.ontwerpLijnen.size(), 2u);
  const std::vector<double>& verschoven = std::fabs(l.ontwerpLijnen[0][10]) > 0 ? l.ontwerpLijnen[0] : l.ontwerpLijnen[1];
  const std::vector<double>& ander = &verschoven == &l.ontwerpLijnen[0] ? l.ontwerpLijnen[1] : l.ontwerpLijnen[0];
  for (int i = 0; i <= 20; ++i) {
    ExpectRel(verschoven[static_cast<std::size_t>(i)], l.lijn[static_cast<std::size_t>(std::max(0, i - 3))], 1e-9);
    EXPECT_EQ(ander[static_cast<std::size_t>(i)], 0.0) << i;
  }
  // Drawn over the moment line without values of their own.
  const auto p = Teken(b.m, my);
  ModelBouwer3D zonder = b;
  zonder.m.MomentVerschuiving3D = false;
  PlotBerekening3D gewoon(zonder.m, *r, nullptr, Vraag(PlotGrootheid3D::My, 20));
  EXPECT_TRUE(gewoon.Staaf(1).ontwerpLijnen.empty());
  const auto q = Teken(zonder.m, gewoon);
  EXPECT_GE(p->canvas.VanSoort(PrimitiefSoort::Lijn).size(), q->canvas.VanSoort(PrimitiefSoort::Lijn).size() + 20);
  const auto waardeTeksten = [](const OpnameCanvas& c) {
    const std::vector<Primitief> teksten = c.VanSoort(PrimitiefSoort::Tekst);
    return std::count_if(teksten.begin(), teksten.end(), [](const Primitief& t) { return t.font.punten == 10 - 4; });
  };
  EXPECT_EQ(waardeTeksten(p->canvas), waardeTeksten(q->canvas));

  PlotBerekening3D vz(b.m, *r, nullptr, Vraag(PlotGrootheid3D::Vz, 20));
  const StaafPlotLijnen3D s = vz.Staaf(1);
  ASSERT_EQ(s.ontwerpLijnen.size(), 1u);
  for (double w : s.ontwerpLijnen[0]) ExpectRel(std::fabs(w), 25.0, 1e-9);
  // An envelope draws no design lines.
  PlotVraag3D v = Vraag(PlotGrootheid3D::My, 20);
  v.omhullend = true;
  v.lijst = {1};
  PlotBerekening3D omhullende(b.m, *r, nullptr, v);
  EXPECT_TRUE(omhullende.Staaf(1).ontwerpLijnen.empty());
}

TEST(ResultaatPlot3D, ReactionArrowsAtTheirShareOfTheDiagonal) {
  // A 3 m cantilever along X with 10 kN downwards at its tip: 10 kN up and 30 kN·m.
  ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(3, 0, 0);
  b.Staaf(1, 2, E, G, A, It, Iy, Iz);
  b.Inklemming(1);
  b.KnoopLast(1, 2, {0, 0, -10, 0, 0, 0});
  const auto r = kvtest3d::Reken3D(b.m);
  ASSERT_TRUE(r);
  ExpectRel(kvtest3d::Reactie(*r, 0, 1, 2), 10.0, 1e-9);
  ExpectRel(std::fabs(kvtest3d::Reactie(*r, 0, 1, 4)), 30.0, 1e-9);
  kvtest3d::ZetReactie(*r, 0, 1, 0, 1e-11);  // a reaction of 1e-11 along X
  PlotBerekening3D berekening(b.m, *r, nullptr, Vraag(PlotGrootheid3D::Reacties));
  ResultaatOpties3D o;
  o.plotSchaal = 0.5;
  const auto p = Teken(b.m, berekening, o);
  const double D = p->u.diagonaal;
  ExpectRel(p->u.krachtSchaal * 10.0, 0.1 * D, 1e-12);
  ExpectRel(p->u.momentSchaal * 30.0, 0.1 * D, 1e-12);
  // The force arrow ends at the node plus PlotSchaal3D × scale × 10 along Z, in green.
  const auto groen = LijnenIn(p->canvas, kleuren::Groen);
  const Punt tip = Pixel(p->camera, {0, 0, 0.5 * 0.1 * D});
  EXPECT_TRUE(std::any_of(groen.begin(), groen.end(), [&](const Primitief& l) { return l.punten[1] == tip; }));
  EXPECT_NE(p->canvas.ZoekTekst(FormatFloat(" 0.00E+00;-0.00E+00", 10.0)), nullptr);
  // The 1e-11 along X: no arrow, no value; the results keep it.
  EXPECT_TRUE(LijnenIn(p->canvas, kleuren::Rood).empty());
  EXPECT_EQ(p->canvas.ZoekTekst(FormatFloat(" 0.00E+00;-0.00E+00", 1e-11)), nullptr);
  EXPECT_EQ(kvtest3d::Reactie(*r, 0, 1, 0), 1e-11);
}

TEST(ResultaatPlot3D, CantileverDeflectionAndItsAutomaticScale) {
  // IPE 300 (Iy = 8356 cm⁴), 3 m, 10 kN at the tip: PL³/3EI = 5.13 mm. A second bar, hidden,
  // would give the larger displacement.
  const double Iipe = 8356e-8;
  ModelBouwer3D b;
  b.Knoop(0, 0, 0), b.Knoop(3, 0, 0), b.Knoop(0, 5, 0), b.Knoop(0, 5, 6);
  b.Staaf(1, 2, E, G, 5.38e-3, 2e-7, Iipe, 6.04e-6);
  b.Staaf(3, 4, E, G, 5.38e-3, 2e-7, Iipe, 6.04e-6);
  b.Inklemming(1), b.Inklemming(3);
  b.KnoopLast(1, 2, {0, 0, -10, 0, 0, 0});
  b.KnoopLast(1, 4, {10, 0, 0, 0, 0, 0});
  const auto r = kvtest3d::Reken3D(b.m);
  ASSERT_TRUE(r);
  PlotBerekening3D berekening(b.m, *r, nullptr, Vraag(PlotGrootheid3D::N));
  const StaafVerplaatsing3D d = berekening.Verplaatsing(1);
  ASSERT_TRUE(d.geldig);
  const double tip = 10.0 * 27.0 / (3 * E * Iipe);
  ExpectRel(tip, 5.13e-3, 1e-3);
  ExpectRel(d.D.back()[2], -tip, 1e-9);
  const std::vector<bool> getoond{true, false};
  ExpectRel(GrootsteVerplaatsingsComponent3D(b.m, berekening, getoond), tip, 1e-9);
  EXPECT_EQ(VervormingsSchaalTekst3D(AutomatischeVervormingsSchaal3D(0.01, 10)), " 100.00");
  EXPECT_EQ(AutomatischeVervormingsSchaal3D(0, 10), 0.0);
  // The hidden bar is not drawn: one bar, two dotted end lines with their lengths.
  Plot p;
  TekenPlot3D(b.m, p.structuur, ResultaatOpties(6), p.camera);
  ResultaatOpties3D o;
  o.stavenTekenen = getoond;
  o.schaalVervorming = 50;
  const ResultaatUitkomst3D u = PlotVerplaatsingen3D(b.m, berekening, p.canvas, p.camera, o);
  EXPECT_EQ(u.getekendeStaven, 1);
  EXPECT_NE(p.canvas.ZoekTekst(FormatFloat(" 0.00E+00;-0.00E+00", tip)), nullptr);
  const Vector3 verplaatst{3, 0, -50 * tip};
  const auto rood = LijnenIn(p.canvas, kleuren::Rood);
  EXPECT_TRUE(std::any_of(rood.begin(), rood.end(), [&](const Primitief& l) {
    return l.pen.stijl == PenStijl::Stippel && l.punten[1] == Pixel(p.camera, verplaatst);
  }));
}

// On a small plot the fields of the title band (title, notes, legend caption and numbers,
// reaction legend) and the numbers of an envelope keep clear of every other text and
// inside the surface, by the recording canvas's measure.
TEST(ResultaatPlot3D, TextsKeepApartOnASmallPlot) {
  const ModelBouwer3D b = Balk(true);
  const auto r = kvtest3d::Reken3D(b.m);
  ASSERT_TRUE(r);
  const auto vak = [](const Primitief& t) {
    const Punt e = OpnameCanvas::TekstEinde(t);
    return TekstVak{t.punten[0].x, t.punten[0].y, e.x, e.y};
  };
  ResultaatOpties3D o;
  o.regenboog = ProefSchaal;
  for (const auto& [W, H] : {std::pair{420, 300}, std::pair{800, 600}}) {
    for (const PlotGrootheid3D g : {PlotGrootheid3D::My, PlotGrootheid3D::Reacties}) {
      for (const bool omhullend : {false, true}) {
        PlotVraag3D v = Vraag(g);
        v.omhullend = omhullend;
        v.lijst = {1, 2};
        PlotBerekening3D berekening(b.m, *r, nullptr, v);
        OpnameCanvas structuur(W, H), c(W, H);
        Camera3D camera;
        TekenPlot3D(b.m, structuur, ResultaatOpties(3), camera);
        PlotKrachtsverdelingen3D(b.m, berekening, c, camera, o);
        const std::vector<Primitief> t = c.VanSoort(PrimitiefSoort::Tekst);
        const int band = RondPixel3D(0.1 * H);
        int getoetst = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
          const bool waarde = omhullend && t[i].font.punten == o.fontGrootte - 4;
          if (!(t[i].punten[0].y < band || waarde)) continue;
          ++getoetst;
          EXPECT_TRUE(vak(t[i]).Binnen({0, 0, W, H})) << W << " '" << t[i].tekst << "'";
          for (std::size_t j = 0; j < t.size(); ++j)
            EXPECT_FALSE(j != i && vak(t[i]).Overlapt(vak(t[j]))) << W << " '" << t[i].tekst << "' meets '" << t[j].tekst << "'";
        }
        EXPECT_GT(getoetst, 1) << W;
      }
    }
  }
}

TEST(ResultaatPlot3D, ItemsAndTitles) {
  struct Geval {
    int item;
    bool wapening;
    PlotGrootheid3D g;
    int titel;
  } gevallen[] = {
      {0, false, PlotGrootheid3D::N, 1875},          {4, false, PlotGrootheid3D::My, 3368},
      {5, false, PlotGrootheid3D::Mz, 3369},         {6, false, PlotGrootheid3D::Reacties, 4444},
      {7, false, PlotGrootheid3D::Unity, 3370},      {5, true, PlotGrootheid3D::WapeningY, 4879},
      {6, true, PlotGrootheid3D::Mz, 3369},          {7, true, PlotGrootheid3D::WapeningZ, 4880},
      {8, true, PlotGrootheid3D::Reacties, 4444},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.item);
    EXPECT_EQ(PlotGrootheidVanItem3D(g.item, g.wapening), g.g);
    EXPECT_EQ(TitelVanGrootheid3D(g.g, false, 20000).tekst, g.titel);
  }
  const ResultaatTitel3D algemeen = TitelVanGrootheid3D(PlotGrootheid3D::Unity, true, 20000);
  EXPECT_EQ(algemeen.extra, " (" + TResourceLocalizer::Tekst(20000, 5198) + ")");
  EXPECT_EQ(algemeen.grootte, -2);
  EXPECT_EQ(TitelVanGrootheid3D(PlotGrootheid3D::Unity, false, 20000).grootte, 1);
}

}  // namespace
}  // namespace resultaatplot3d_test
