// The whole-frame result plots on a recording canvas of 1000 × 600 px: the scale and side of
// the diagrams, the numbers written and their colours, the legend, the unity-check colour
// rule, the stress bands, the support reactions, the zero-job note and that painting leaves
// the model as it was.
#include "draw2d/resultaatplot2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/instellingen.h"
#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand2d.h"
#include "nonlinear/nietlineairhulp.h"
#include "numbers/format.h"
#include "results2d/numeriekrapport2d.h"
#include "results2d/puntwaarden2d.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace resultaatplot2d_test {
namespace {

using kvtest::ModelBouwer2D;

constexpr double kE = 2e8, kA = 0.01, kI = 1e-4;
constexpr Kleur kGroen = Kleur::Delphi(0x008000);

Resultaten2D Reken(const Model& m) {
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, r));
  return r;
}

struct Plot {
  OpnameCanvas canvas{1000, 600};
  PlotToestand2D plot;
  ResultaatPlotUitkomst2D uit;
  bool Heeft(const std::string& s) const { return canvas.ZoekTekst(s) != nullptr; }
};

void Teken(const Model& m, const Resultaten2D* r, const ResultaatPlotOpties2D& o, Plot& p) {
  KiesTekenGebied(p.plot, 1000, 600);
  Tekenaar2D t(p.canvas, p.plot, 10, "Arial");
  p.uit = PlotKrachtsverdeling2D(m, r, t, TekenOpties2D{}, o);
}

// Simply supported bar along +X, 10 m, point load 10 kN downward (−Y) at the middle: the
// stored moment there is +25 kNm (qL/4), 0 at the ends; V = ±5 kN.
ModelBouwer2D Ligger() {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(10, 0);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Scharnier(k1);
  b.Oplegging(k2, VrijeWaarde, 0, VrijeWaarde);
  b.Punt(1, 1, 5, 10);
  return b;
}

TEST(DiagramSchaal2D, SchaalUitExtentenEnEenheden) {
  struct Geval {
    const char* naam;
    std::array<unsigned char, 2> e;
    double verwacht;  // 0.5·E·(0.1·10 + 0.1·5)/(16·25), E = 10 + 5 + 0 + 5
  } gevallen[] = {{"kN-m", {1, 1}, 0.0375}, {"kN-mm", {1, 2}, 0.0375 / 1000}, {"N-mm", {1, 4}, 0.0375 / 1000}, {"lb-in", {0, 1}, 0.0375}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    PlotToestand2D p;
    p.WereldMinX = 0, p.WereldMaxX = 10, p.WereldMinY = -5, p.WereldMaxY = 5;
    ExpectRel(DiagramSchaal2D(p, 25, 0, true, 1.0, g.e, true), g.verwacht, 1e-12);
  }
  // Equal extremes: S0 = 1 for moments and shear forces; the frame on Y = 0 gets ±1e-20.
  PlotToestand2D p;
  p.WereldMinX = 0, p.WereldMaxX = 10;
  ExpectRel(DiagramSchaal2D(p, 3, 3, true, 1.0, {1, 1}, true), 0.5 * 10 * 1.0 / 16, 1e-9);
  EXPECT_EQ(p.WereldMinY, -1e-20);
  EXPECT_EQ(p.WereldMaxY, 1e-20);
}

TEST(ResultaatPlot2D, MomentOmhoogNegatiefGeschrevenEnBlauw) {
  const ModelBouwer2D b = Ligger();
  const Resultaten2D r = Reken(b.m);
  ASSERT_NEAR(GetoondeKrachtsverdeling2D(b.m, r, 1, BelastingKeuze2D::Basis(1)).MomentVerdeling[100], 25.0, 1e-9);
  for (bool emacht : {true, false}) {
    SCOPED_TRACE(emacht);
    ResultaatPlotOpties2D o;
    o.emacht = emacht;
    Plot p;
    Teken(b.m, &r, o, p);
    const Primitief* t = p.canvas.ZoekTekst(emacht ? "-2.50E+01" : " -25.000");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->font.kleur, kleuren::Blauw);  // the colour of the number written
    // The diagram point of the middle: 25 × DiagramSchaal up the screen from the axis.
    PlotToestand2D kopie = p.plot;
    const double s = DiagramSchaal2D(kopie, 25, 0, true, 1.0, b.m.Eenheden, true);
    const Punt as = WereldNaarScherm(p.plot, 5, 0), top = WereldNaarScherm(p.plot, 5, -25 * s);
    ASSERT_LT(top.y, as.y);
    bool gevonden = false;
    for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
      if (l.pen.kleur == kleuren::Blauw && l.punten[1].x == as.x + p.plot.TekenGebiedLinks &&
          l.punten[1].y == top.y + p.plot.TekenGebiedBoven)
        gevonden = true;
    EXPECT_TRUE(gevonden);
    EXPECT_EQ(p.uit.bijschrift, TResourceLocalizer::Tekst(20000, 2028));
  }
}

TEST(ResultaatPlot2D, DwarskrachtGevalPositiefOmhullendeNegatief) {
  // Cantilever along +X under an end load: V = 7 kN of one sign along the whole bar.
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(10, 0);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Inklemming(k1);
  b.KnoopLast(1, k2, 0, 7, 0);
  const Resultaten2D r = Reken(b.m);
  const double V0 = GetoondeKrachtsverdeling2D(b.m, r, 1, BelastingKeuze2D::Basis(1)).DwarsKrachtVerdeling[0];
  ASSERT_NEAR(std::abs(V0), 7.0, 1e-9);
  ResultaatPlotOpties2D o;
  o.grootheid = ResultaatGrootheid2D::Dwarskrachten;
  Plot een;
  Teken(b.m, &r, o, een);
  EXPECT_TRUE(een.Heeft(ResultaatWaardeTekst2D(V0, false)));
  EXPECT_FALSE(een.Heeft(ResultaatWaardeTekst2D(-V0, false)));
  o.enveloppes = true;
  o.omhullingBasis = {1};
  Plot omh;
  Teken(b.m, &r, o, omh);
  EXPECT_TRUE(omh.Heeft(ResultaatWaardeTekst2D(-V0, false)));
  EXPECT_FALSE(omh.Heeft(ResultaatWaardeTekst2D(V0, false)));
  // With rainbow colours the envelope has the legend of a plot of one case, over the numbers
  // it writes (−7 at both ends of the scale), and draws its line in the legend's colour.
  const std::string legenda = TResourceLocalizer::Tekst(20000, 4459) + TResourceLocalizer::Tekst(20000, 1874);
  EXPECT_FALSE(omh.Heeft(legenda));
  o.regenboog = true;
  Plot kleur;
  Teken(b.m, &r, o, kleur);
  EXPECT_TRUE(kleur.Heeft(legenda));
  const Primitief* schaal = kleur.canvas.ZoekTekst(ResultaatWaardeTekst2D(-V0, false));
  ASSERT_NE(schaal, nullptr);
  bool inSchaal = false;
  for (const Primitief& l : kleur.canvas.VanSoort(PrimitiefSoort::Lijn))
    inSchaal = inSchaal || (l.pen.breedte == 3 && l.pen.kleur == RegenboogKleur(1.0));
  EXPECT_TRUE(inSchaal);
}

TEST(ResultaatPlot2D, TrekNormaalkrachtOmlaagGetekend) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(10, 0);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Inklemming(k1);
  b.KnoopLast(1, k2, 50, 0, 0);
  const Resultaten2D r = Reken(b.m);
  ResultaatPlotOpties2D o;
  o.grootheid = ResultaatGrootheid2D::Normaalkrachten;
  Plot p;
  Teken(b.m, &r, o, p);
  EXPECT_TRUE(p.Heeft("  50.000"));
  const Punt I = WereldNaarScherm(p.plot, 0, 0), J = WereldNaarScherm(p.plot, 10, 0);
  const int asY = I.y + p.plot.TekenGebiedBoven, x0 = I.x + p.plot.TekenGebiedLinks, x1 = J.x + p.plot.TekenGebiedLinks;
  int rood = 0;
  // The red lines beside the bar (not the frame's own symbols at its ends) lie below it.
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
    if (l.pen.kleur == kleuren::Rood && std::min(l.punten[0].x, l.punten[1].x) > x0 + 2 &&
        std::max(l.punten[0].x, l.punten[1].x) < x1 - 2 && std::abs(l.punten[0].y - asY) < 200) {
      ++rood;
      EXPECT_GE(std::min(l.punten[0].y, l.punten[1].y), asY);
    }
  EXPECT_GT(rood, 100);
}

// Two columns 4 m high fixed at their feet, one drawn upwards (bar 1, nodes 1 → 2), one
// downwards (bar 2, nodes 3 → 4), each with 10 kN sideways and 5 kN along it at its top:
// M = F·L = 40 kN·m at both feet, V = 10 kN, N = 5 kN; the two bars write their moments
// with opposite signs.
ModelBouwer2D TweeKolommen() {
  ModelBouwer2D b;
  b.Knoop(0, 0), b.Knoop(0, 4), b.Knoop(6, 4), b.Knoop(6, 0);
  b.Staaf(1, 2, kE, kA, kI);
  b.Staaf(3, 4, kE, kA, kI);
  b.Inklemming(1);
  b.Inklemming(4);
  b.KnoopLast(1, 2, 10, 5, 0);
  b.KnoopLast(1, 3, 10, 5, 0);
  return b;
}

// A portal 6 m wide and 4 m high fixed at both feet, two load cases: nodes 1 (left foot),
// 2 and 3 (the eaves), 4 (right foot); bars 1 (left column), 2 (beam), 3 (right column).
ModelBouwer2D VastPortaal() {
  ModelBouwer2D b(2);
  b.Knoop(0, 0), b.Knoop(0, -4), b.Knoop(6, -4), b.Knoop(6, 0);
  b.Staaf(1, 2, kE, kA, kI);
  b.Staaf(2, 3, kE, kA, kI);
  b.Staaf(3, 4, kE, kA, kI);
  b.Inklemming(1);
  b.Inklemming(4);
  return b;
}

/// The number a text holds wholly; none for any other text.
std::optional<double> Getal(const std::string& s) {
  char* eind = nullptr;
  const double v = std::strtod(s.c_str(), &eind);
  if (eind == s.c_str() || *eind != '\0') return std::nullopt;
  return v;
}

/// The numbers written beside the diagrams (in the value font, 4 points under the plot's
/// 10) with their colours.
std::vector<std::pair<double, Kleur>> GeschrevenGetallen(const OpnameCanvas& c) {
  std::vector<std::pair<double, Kleur>> r;
  for (const Primitief& t : c.VanSoort(PrimitiefSoort::Tekst))
    if (const auto v = Getal(t.tekst); v && t.font.punten == 6) r.push_back({*v, t.font.kleur});
  return r;
}

// Every number a plot writes has the colour of its own sign: red above 0, blue below, in
// the plots of one case and the envelopes of every force.
TEST(ResultaatPlot2D, KleurVolgtHetGeschrevenGetal) {
  const ModelBouwer2D b = TweeKolommen();
  const Resultaten2D r = Reken(b.m);
  struct Geval {
    const char* naam;
    ResultaatGrootheid2D g;
    bool omhullende;
    double grootste;  // the largest magnitude by hand
    bool beideTekens;
  };
  using G = ResultaatGrootheid2D;
  const Geval gevallen[] = {{"momenten", G::Momenten, false, 40, true},
                            {"momentenOmhullende", G::Momenten, true, 40, true},
                            {"dwarskrachten", G::Dwarskrachten, false, 10, false},
                            {"dwarskrachtenOmhullende", G::Dwarskrachten, true, 10, false},
                            {"normaalkrachten", G::Normaalkrachten, false, 5, false},
                            {"normaalkrachtenOmhullende", G::Normaalkrachten, true, 5, false}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ResultaatPlotOpties2D o;
    o.grootheid = g.g;
    o.emacht = false;
    o.enveloppes = g.omhullende;
    o.omhullingBasis = {1};
    Plot p;
    Teken(b.m, &r, o, p);
    double grootste = 0;
    bool positief = false, negatief = false;
    for (const auto& [v, kleur] : GeschrevenGetallen(p.canvas)) {
      SCOPED_TRACE(v);
      EXPECT_EQ(kleur, v > 0 ? kleuren::Rood : kleuren::Blauw);
      grootste = std::max(grootste, std::abs(v));
      positief = positief || v > 0, negatief = negatief || v < 0;
    }
    EXPECT_NEAR(grootste, g.grootste, 5e-4);
    if (g.beideTekens) {
      EXPECT_TRUE(positief && negatief);
    }
  }
}

// In rainbow colours the fill at each foot has the legend's colour of the number written
// there: +40 the colour the legend shows for +40, −40 that for −40.
TEST(ResultaatPlot2D, MomentVullingHeeftDeLegendakleurVanZijnGetal) {
  const ModelBouwer2D b = TweeKolommen();
  const Resultaten2D r = Reken(b.m);
  ResultaatPlotOpties2D o;
  o.emacht = false;
  o.regenboog = true;
  Plot p;
  Teken(b.m, &r, o, p);
  // The legend: eight strokes from the largest number to the smallest, each with its value.
  std::vector<Kleur> streken;
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
    if (l.pen.breedte == 5) streken.push_back(l.pen.kleur);
  ASSERT_EQ(streken.size(), 8u);
  std::vector<std::pair<double, Kleur>> legenda;  // the numbers on the legend's line, 0.0475 × 600 px down
  for (const Primitief& t : p.canvas.VanSoort(PrimitiefSoort::Tekst))
    if (const auto v = Getal(t.tekst); v && std::abs(t.punten[0].y - 28.5) < 1) legenda.push_back({*v, t.font.kleur});
  ASSERT_EQ(legenda.size(), 8u);
  EXPECT_NEAR(legenda.front().first, 40, 5e-4);
  EXPECT_NEAR(legenda.back().first, -40, 5e-4);
  std::vector<double> voeten;
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{6.0, 0.0}}) {
    SCOPED_TRACE(x);
    const Punt s = WereldNaarScherm(p.plot, x, y);
    const Punt voet{s.x + p.plot.TekenGebiedLinks, s.y + p.plot.TekenGebiedBoven};
    // The number written nearest the foot, and the fill's ordinate from the foot.
    const Primitief* getal = nullptr;
    auto afstand = [&](const Primitief& t) { return std::hypot(t.punten[0].x - voet.x, t.punten[0].y - voet.y); };
    const std::vector<Primitief> teksten = p.canvas.VanSoort(PrimitiefSoort::Tekst);
    for (const Primitief& t : teksten)
      if (t.font.punten == 6 && (!getal || afstand(t) < afstand(*getal))) getal = &t;
    ASSERT_NE(getal, nullptr);
    const double v = Getal(getal->tekst).value_or(0);
    EXPECT_NEAR(std::abs(v), 40, 5e-4);
    std::optional<Kleur> vulling;
    for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
      if (l.pen.breedte == o.regenboogLijnDikte && l.punten[0] == voet) vulling = l.pen.kleur;
    ASSERT_TRUE(vulling.has_value());
    EXPECT_EQ(*vulling, v > 0 ? streken.front() : streken.back());
    voeten.push_back(v);
  }
  EXPECT_LT(voeten[0] * voeten[1], 0);  // one column written +40, the other −40
}

TEST(TekenLegenda2D, AchtSegmentenOfEen) {
  for (const auto& [hoog, laag, verwacht] : {std::tuple{7.0, 0.0, std::size_t{8}}, std::tuple{3.0, 3.0, std::size_t{1}}}) {
    OpnameCanvas c(1000, 600);
    PlotToestand2D p;
    KiesTekenGebied(p, 1000, 600);
    Tekenaar2D t(c, p, 10, "Arial");
    TekenLegenda2D(t, false, hoog, laag, "Moments", true, 20000);
    const std::vector<std::string> teksten = c.Teksten();
    ASSERT_EQ(teksten.size(), verwacht + 1);
    EXPECT_EQ(teksten[0], "LEGEND Moments");
    EXPECT_EQ(c.VanSoort(PrimitiefSoort::Lijn).size(), verwacht);
    if (verwacht == 8) {
      EXPECT_EQ(teksten[1], " 7.00E+00");
      EXPECT_EQ(teksten[2], " 6.00E+00");
      EXPECT_EQ(teksten[8], " 0.00E+00");
    }
  }
}

// The hue of a colour [degrees]: 0 red, 60 yellow, 120 green, 180 cyan.
double Tint(Kleur k) {
  const double r = k.r / 255.0, g = k.g / 255.0, b = k.b / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
  if (d == 0) return 0;
  double h = hi == r ? std::fmod((g - b) / d, 6.0) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
  return h < 0 ? 60 * h + 360 : 60 * h;
}

// The unity legend is one scale: the hue falls steadily from blue-green at the smallest
// check through yellow to red, and a stroke is red (no green in it) exactly when its value
// is above 1.000. The largest check 0.867 used to put a dark red stroke at 0.743 between
// yellow-green ones.
TEST(TekenLegenda2D, UnityLegendIsOneScaleRedOnlyAboveOne) {
  for (const auto& [hoog, laag] : {std::pair{0.867, 0.0}, std::pair{1.3, 0.0}, std::pair{1.0, 0.2}, std::pair{2.5, 0.9}}) {
    SCOPED_TRACE(hoog);
    OpnameCanvas c(1000, 600);
    PlotToestand2D p;
    KiesTekenGebied(p, 1000, 600);
    Tekenaar2D t(c, p, 10, "Arial");
    TekenLegenda2D(t, true, hoog, laag, "Unity check", false, 20000);
    const auto streken = c.VanSoort(PrimitiefSoort::Lijn);
    const auto teksten = c.VanSoort(PrimitiefSoort::Tekst);
    ASSERT_EQ(streken.size(), 8u);
    ASSERT_EQ(teksten.size(), 9u);
    double vorigeTint = -1;
    for (std::size_t k = 8; k-- > 0;) {  // from the smallest value up
      const double waarde = std::stod(teksten[k + 1].tekst);
      const Kleur kleur = streken[k].pen.kleur;
      EXPECT_EQ(teksten[k + 1].font.kleur, kleur);
      const bool rood = kleur.g == 0 && kleur.b == 0 && kleur.r > 0;
      EXPECT_EQ(rood, waarde > 1.0) << waarde;
      const double tint = rood ? 360 : 360 - Tint(kleur);  // grows with the value
      EXPECT_GE(tint, vorigeTint) << waarde;
      vorigeTint = tint;
    }
  }
}

TEST(ResultaatPlot2D, UnityCheckSchrijftDeGrootsteWaardeVanElkeStaafWaarZeOptreedt) {
  // A portal on a hinge and a roller (the model's Y axis points down): columns 4 m, beam
  // 6 m, 10 kN along +Y on the beam 2.4 m from its left end. By hand: no horizontal
  // reaction, so N = 0 in the beam and M = P·a·b/L = 10·2.4·3.6/6 = 14.4 kNm under the
  // load; with W = 1e-4 m³ that is 144 N/mm² and a unity check of 144/235 = 0.6128 at
  // point 80 of 200, neither an end nor the middle (M = 12 kNm there: 0.5106). The columns
  // carry 6 and 4 kN: 0.6 and 0.4 N/mm² along their length. Every bar's largest value is
  // written at its diagram point, as the per-bar window finds it.
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(0, -4), k3 = b.Knoop(6, -4), k4 = b.Knoop(6, 0);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Staaf(k2, k3, kE, kA, kI);
  b.Staaf(k4, k3, kE, kA, kI);
  b.Scharnier(k1);
  b.Oplegging(k4, VrijeWaarde, 0, VrijeWaarde);
  b.Punt(1, 2, 2.4, 10, 90);
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = true;
  for (auto& se : b.m.StEig.SE) {
    if (se.size() < 10) continue;
    se[4] = se[5] = 1e-4;
    se[8] = 235, se[9] = -235;
  }
  const Resultaten2D r = Reken(b.m);
  ResultaatPlotOpties2D o;
  o.grootheid = ResultaatGrootheid2D::UnityCheck;
  Plot p;
  Teken(b.m, &r, o, p);
  const double uBalk = 14.4 / 1e-4 / 1000 / 235;
  // The largest value of the beam where it occurs: the diagram point of point 80 less the
  // offsets of the numbers.
  const Primitief* t = p.canvas.ZoekTekst(ResultaatWaardeTekst2D(uBalk, false));
  ASSERT_NE(t, nullptr);
  PlotToestand2D kopie = p.plot;
  const double schaal = DiagramSchaal2D(kopie, uBalk, 0, false, 1.0, b.m.Eenheden, false);
  const double dx = 0.02 * std::abs(p.plot.WereldMaxX - p.plot.WereldMinX),
               dy = 0.015 * std::abs(p.plot.WereldMaxY - p.plot.WereldMinY);
  const Punt bij = WereldNaarScherm(p.plot, 2.4 - dx, -4 + uBalk * schaal - dy);
  EXPECT_NEAR(t->punten[0].x, bij.x + p.plot.TekenGebiedLinks, 1);
  EXPECT_NEAR(t->punten[0].y, bij.y + p.plot.TekenGebiedBoven, 1);
  EXPECT_TRUE(p.Heeft(ResultaatWaardeTekst2D(12 / 1e-4 / 1000 / 235, false)));  // the middle
  // Each bar: its largest value by the checks of the per-bar window, and by hand.
  const double hand[] = {6 / kA / 1000 / 235, uBalk, 4 / kA / 1000 / 235};
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    const auto kv = GetoondeKrachtsverdeling2D(b.m, r, s, BelastingKeuze2D::Basis(1));
    const auto pw = PuntwaardenVanGeval2D(b.m, r, BelastingKeuze2D::Basis(1), kv).Punten;
    std::vector<double> u;
    for (const auto& w : pw) u.push_back(w.Unity.value_or(0.0));
    ASSERT_EQ(u.size(), 201u);
    EXPECT_EQ(GrootstePunt2D(u), s == 2 ? 80 : 0);
    ExpectRel(u[static_cast<std::size_t>(GrootstePunt2D(u))], hand[s - 1], 1e-6);
    EXPECT_TRUE(p.Heeft(ResultaatWaardeTekst2D(hand[s - 1], false)));
  }
}

TEST(ResultaatPlot2D, UnityCheckTekentDeGrootsteControleBovenop) {
  // An L: column 1 (0,0)–(0,−4) clamped at its foot, beam 2 (0,−4)–(3,−4) cantilevering
  // with 10 kN along +Y at its tip. At the knee the beam's diagram runs down along the
  // column and the column's along the beam. The column carries N and the same moment
  // (30 kNm) as the beam's end: its check is the larger, and its fill is drawn last, on
  // top (the beam's hatch lines are vertical, the column's horizontal).
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(0, -4), k3 = b.Knoop(3, -4);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Staaf(k2, k3, kE, kA, kI);
  b.Inklemming(k1);
  b.KnoopLast(1, k3, 0, 10, 0);
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = true;
  for (auto& se : b.m.StEig.SE) {
    if (se.size() < 10) continue;
    se[4] = se[5] = 1e-3;
    se[8] = 235, se[9] = -235;
  }
  const Resultaten2D r = Reken(b.m);
  ResultaatPlotOpties2D o;
  o.grootheid = ResultaatGrootheid2D::UnityCheck;
  Plot p;
  Teken(b.m, &r, o, p);
  // By hand: beam 30/1e-3 kN/m² = 30 N/mm² (0.1277), column 30 + 10/0.01/1000 = 31 N/mm²
  // (0.1319); both largest values stand at the knee, and neither hides the other.
  EXPECT_TRUE(p.Heeft(ResultaatWaardeTekst2D(30.0 / 235, false)));
  EXPECT_TRUE(p.Heeft(ResultaatWaardeTekst2D(31.0 / 235, false)));
  int laatsteKolom = -1, laatsteBalk = -1, i = 0;
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn)) {
    if (l.pen.kleur == kleuren::Zilver && l.punten[0].y == l.punten[1].y) laatsteKolom = i;
    if (l.pen.kleur == kleuren::Zilver && l.punten[0].x == l.punten[1].x) laatsteBalk = i;
    ++i;
  }
  ASSERT_GE(laatsteKolom, 0);
  ASSERT_GE(laatsteBalk, 0);
  EXPECT_GT(laatsteKolom, laatsteBalk);
}

TEST(UnityKleur2D, RoodBovenEenEenPrecies1IsGoed) {
  EXPECT_EQ(UnityKleur2D(0.999), kGroen);
  EXPECT_EQ(UnityKleur2D(1.000), kGroen);
  EXPECT_EQ(UnityKleur2D(1.001), kleuren::Rood);
  // A concrete beam with reinforcement shows 0.9999999: written 1.000, drawn green.
  EXPECT_EQ(ResultaatWaardeTekst2D(0.9999999, false), "   1.000");
  EXPECT_EQ(UnityKleur2D(0.9999999), kGroen);
}

// Cantilever along +X, A = 0.01 m², W = 1e-4 m³ both faces, N = −100 kN and M = +10 kNm
// along the whole bar: ABOVE = −10 + 100 = +90 N/mm², UNDER = −10 − 100 = −110 N/mm². The
// ABOVE face is drawn up the screen, in the colour of the top of the band (the frame's
// largest stress), the UNDER face in that of its bottom.
TEST(ResultaatPlot2D, SpanningsBandBovenEnOnder) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(2, 0);
  b.Staaf(k1, k2, kE, kA, kI);
  b.m.StEig.SE[0][4] = b.m.StEig.SE[0][5] = 1e-4;
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = true;
  b.Inklemming(k1);
  b.KnoopLast(1, k2, -100, 0, 0);
  b.KnoopLast(1, k2, 0, 0, 10);
  const Resultaten2D r = Reken(b.m);
  const Krachtsverdeling2D kv = GetoondeKrachtsverdeling2D(b.m, r, 1, BelastingKeuze2D::Basis(1));
  const double M = kv.MomentVerdeling[10];
  ASSERT_NEAR(std::abs(M), 10.0, 1e-9);
  ASSERT_NEAR(kv.NormaalKrachtVerdeling[10], -100.0, 1e-9);
  const std::vector<PuntWaarde2D> pw = PuntwaardenLangsStaaf2D(b.m, BelastingKeuze2D::Basis(1), kv).Punten;
  ASSERT_TRUE(pw[10].Boven && pw[10].Onder);
  ExpectRel(*pw[10].Boven, M > 0 ? 90.0 : -110.0, 1e-9);
  ExpectRel(*pw[10].Onder, M > 0 ? -110.0 : 90.0, 1e-9);

  ResultaatPlotOpties2D o;
  o.grootheid = ResultaatGrootheid2D::Spanningen;
  Plot p;
  Teken(b.m, &r, o, p);
  const GolflengteBand band{400, 725};
  const int asY = WereldNaarScherm(p.plot, 1, 0).y + p.plot.TekenGebiedBoven;
  const Kleur boven = RegenboogKleur(M > 0 ? 1.0 : 0.0, band), onder = RegenboogKleur(M > 0 ? 0.0 : 1.0, band);
  int bovenLijnen = 0, onderLijnen = 0;
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn)) {
    if (l.punten[0].y == l.punten[1].y && l.punten[0].y < asY - 2 && l.pen.kleur == boven) ++bovenLijnen;
    if (l.punten[0].y == l.punten[1].y && l.punten[0].y > asY + 2 && l.pen.kleur == onder) ++onderLijnen;
  }
  EXPECT_GE(bovenLijnen, 50);
  EXPECT_GE(onderLijnen, 50);
  EXPECT_TRUE(p.Heeft("LEGEND Elastic stresses"));
}

TEST(ResultaatPlot2D, SpanningsBandZonderSpanningEenKleur) {
  const ModelBouwer2D b0 = Ligger();
  ModelBouwer2D b = b0;
  b.m.StaafPuntBelastingen[0] = {};
  b.m.AantalPuntBelastingen[0] = 0;
  b.KnoopLast(1, 2, 0, 0, 0);
  b.m.StEig.SE[0][4] = b.m.StEig.SE[0][5] = 1e-4;
  b.m.SpanningsBerekening2D = true;
  const Resultaten2D r = Reken(b.m);
  ResultaatPlotOpties2D o;
  o.grootheid = ResultaatGrootheid2D::Spanningen;
  Plot p;
  Teken(b.m, &r, o, p);
  std::vector<std::uint32_t> kleuren;
  const Punt I = WereldNaarScherm(p.plot, 0, 0), J = WereldNaarScherm(p.plot, 10, 0);
  const int asY = I.y + p.plot.TekenGebiedBoven, x0 = I.x + p.plot.TekenGebiedLinks, x1 = J.x + p.plot.TekenGebiedLinks;
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
    if (l.punten[0].y == l.punten[1].y && std::abs(l.punten[0].y - asY) < 150 && std::min(l.punten[0].x, l.punten[1].x) > x0 + 2 &&
        std::max(l.punten[0].x, l.punten[1].x) < x1 - 2 && std::find(kleuren.begin(), kleuren.end(), l.pen.kleur.Waarde()) == kleuren.end())
      kleuren.push_back(l.pen.kleur.Waarde());
  EXPECT_EQ(kleuren.size(), 1u);
}

TEST(ResultaatPlot2D, OplegReactiesAlleenVerticaal) {
  const ModelBouwer2D b = Ligger();
  const Resultaten2D r = Reken(b.m);
  ResultaatPlotOpties2D o;
  o.grootheid = ResultaatGrootheid2D::Oplegkrachten;
  Plot p;
  Teken(b.m, &r, o, p);
  EXPECT_TRUE(p.Heeft(TResourceLocalizer::Tekst(20000, 2057)));
  EXPECT_FALSE(p.Heeft(TResourceLocalizer::Tekst(20000, 2056)));
  EXPECT_FALSE(p.Heeft(TResourceLocalizer::Tekst(20000, 2058)));
  // Two reactions of 5 kN, written once per node in red.
  int vijf = 0;
  for (const Primitief& t : p.canvas.VanSoort(PrimitiefSoort::Tekst)) vijf += t.tekst == "   5.000" && t.font.kleur == kleuren::Rood;
  EXPECT_EQ(vijf, 2);
  EXPECT_EQ(p.uit.bijschrift, TResourceLocalizer::Tekst(20000, 4442));
}

// Two bars, base case 2 without any load: the zero-job text on the plot and nothing drawn;
// inside a combination the case is drawn. Painting never changes the model.
TEST(ResultaatPlot2D, NulGevalGeschrevenInCombinatieGetekend) {
  ModelBouwer2D b(2);
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(4, 0), k3 = b.Knoop(4, 3);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Staaf(k2, k3, kE, kA, kI);
  b.Inklemming(k1);
  b.Inklemming(k3);
  b.Verdeeld(1, 1, 10, 10);
  b.Combinatie({1, 2}, {1.0, 1.0});
  MaakTabellenOpMaat(b.m);  // the window draws from the model at its counts
  const Resultaten2D r = Reken(b.m);
  const Model voor = b.m;
  ResultaatPlotOpties2D o;
  o.getoond = 1;
  Plot nul;
  Teken(b.m, &r, o, nul);
  EXPECT_TRUE(nul.uit.nulGeval);
  const std::string tekst = TResourceLocalizer::Tekst(20000, 2026) + "2" + TResourceLocalizer::Tekst(20000, 2027);
  const std::vector<std::string> t = nul.canvas.Teksten();
  EXPECT_EQ(std::count(t.begin(), t.end(), tekst), 1);
  o.basis = false;
  o.getoond = 0;
  Plot comb;
  Teken(b.m, &r, o, comb);
  EXPECT_FALSE(comb.uit.nulGeval);
  EXPECT_FALSE(comb.Heeft(tekst));
  EXPECT_GT(comb.canvas.VanSoort(PrimitiefSoort::Lijn).size(), nul.canvas.VanSoort(PrimitiefSoort::Lijn).size() + 100);
  EXPECT_TRUE(kvtest::ModelVerschillen(voor, b.m).empty());
}

// A small portal, every quantity of one case and as an envelope: each draws its diagram
// (lines in its colours beside the frame), titles the window, and leaves the model alone.
TEST(ResultaatPlot2D, PortaalElkeGrootheid) {
  ModelBouwer2D b = VastPortaal();
  const int k2 = 2;
  for (std::size_t s = 0; s < 3; ++s) b.m.StEig.SE[s][4] = b.m.StEig.SE[s][5] = 1e-3, b.m.StEig.SE[s][8] = 235, b.m.StEig.SE[s][9] = -235;
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = true;
  b.Verdeeld(1, 2, 10, 10);
  b.KnoopLast(2, k2, 5, 0, 0);
  b.Combinatie({1, 2}, {1.2, 1.5});
  const Resultaten2D r = Reken(b.m);
  const Model voor = b.m;
  const struct {
    ResultaatGrootheid2D g;
    int bijschrift;
  } gevallen[] = {{ResultaatGrootheid2D::Oplegkrachten, 4442}, {ResultaatGrootheid2D::Momenten, 2028},
                  {ResultaatGrootheid2D::Dwarskrachten, 2030},  {ResultaatGrootheid2D::Normaalkrachten, 2032},
                  {ResultaatGrootheid2D::UnityCheck, 2034},     {ResultaatGrootheid2D::Spanningen, 4315}};
  for (const auto& g : gevallen)
    for (bool omh : {false, true}) {
      SCOPED_TRACE(g.bijschrift * 10 + omh);
      ResultaatPlotOpties2D o;
      o.grootheid = g.g;
      o.enveloppes = omh;
      o.omhullingBasis = {1, 2};
      Plot p;
      Teken(b.m, &r, o, p);
      EXPECT_EQ(p.uit.bijschrift, TResourceLocalizer::Tekst(20000, g.bijschrift));
      EXPECT_TRUE(p.uit.meldingen.empty());
      int gekleurd = 0;
      for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
        if (!(l.pen.kleur == kleuren::Zwart) && !(l.pen.kleur == kleuren::Grijs)) ++gekleurd;
      EXPECT_GT(gekleurd, 5);
      EXPECT_TRUE(kvtest::ModelVerschillen(voor, b.m).empty());
    }
}

// An envelope over cases 1 and 2 is titled with both, never with the case shown before.
TEST(ResultaatPlot2D, OmhullendeNoemtDeGevallenWaaroverZeLoopt) {
  ModelBouwer2D b = VastPortaal();
  const int k2 = 2;
  b.Verdeeld(1, 2, 10, 10);
  b.KnoopLast(2, k2, 5, 0, 0);
  b.Combinatie({1, 2}, {1.2, 1.5});
  b.Combinatie({1, 2}, {1.35, 1.0});
  const Resultaten2D r = Reken(b.m);
  const struct {
    bool basis;
    ResultaatGrootheid2D g;
    const char* titel;
  } gevallen[] = {{false, ResultaatGrootheid2D::Momenten, "Envelope load COMBINATION no.: 1-2"},
                  {true, ResultaatGrootheid2D::UnityCheck, "Envelope Base load case no.: 1-2"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.titel);
    ResultaatPlotOpties2D o;
    o.grootheid = g.g;
    o.enveloppes = true;
    o.basis = g.basis;
    o.omhullingBasis = o.omhullingCombinaties = {1, 2};
    Plot p;
    Teken(b.m, &r, o, p);
    EXPECT_TRUE(p.Heeft(g.titel));
    for (const Primitief& t : p.canvas.VanSoort(PrimitiefSoort::Tekst))
      EXPECT_NE(t.tekst.rfind(TResourceLocalizer::Tekst(20000, 2025), 0), 0u) << t.tekst;
  }
}

TEST(ResultaatPlot2D, GevallenLijstTekstVatReeksenSamen) {
  const struct {
    std::vector<int> gevallen;
    const char* tekst;
  } gevallen[] = {{{1, 2}, "1-2"}, {{1, 2, 3, 5}, "1-3,5"}, {{4}, "4"}, {{1, 3, 4, 7, 8, 9}, "1,3-4,7-9"}, {{}, ""}};
  for (const auto& g : gevallen) EXPECT_EQ(GevallenLijstTekst(g.gevallen), g.tekst);
}

// Fixed-base portal with the beam as one bar under uniform w: the plastic-hinge run splits
// the beam at mid-span (a node added, a hinge formed); the moment plot draws that model.
TEST(ResultaatPlot2D, NaNietLineairDeRekenModelMetScharnier) {
  auto b = kvtest::NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(6, 4), n4 = b.Knoop(6, 0);
  b.Staaf(n1, n2, 2.1e8, 1e-2, 1e-4);
  b.Staaf(n2, n3, 2.1e8, 1e-2, 1e-4);
  b.Staaf(n3, n4, 2.1e8, 1e-2, 1e-4);
  b.Inklemming(n1);
  b.Inklemming(n4);
  b.Verdeeld(1, 2, 20, 20);
  b.m.StEig.PlastischeScharnieren2D.assign(3, {100, 100, 1e9, 1e9, 1, 1});
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 0.5;
  b.m.BovengrensVermenigvuldiger = 5;
  kvtest::NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  ASSERT_TRUE(run.r().RekenModel);
  ASSERT_EQ(run.r().RekenModel->AantalKnopen, 5);
  const Model voor = b.m;
  Plot p;
  Teken(b.m, &run.r(), {}, p);
  EXPECT_EQ(p.uit.frame.knoopPosities.size(), 6u);  // the added node at mid-span is drawn
  EXPECT_FALSE(p.canvas.VanSoort(PrimitiefSoort::Ellips).empty());  // its hinge
  EXPECT_TRUE(p.uit.meldingen.empty());
  EXPECT_TRUE(kvtest::ModelVerschillen(voor, b.m).empty());
}

// A simply supported prestressed rectangle 300 × 600 mm, 10 m (A = 0.18 m², W = 0.018 m³,
// f_ck 40, γc 1.5, f_t 3 N/mm²), one straight bonded cable 200 mm from the centroid towards
// the ABOVE face carrying 1500 kN (A_p 1000 mm², f_pk 1860, γsp 1.1) in the prestress case 1
// under q = 8 kN/m: at mid-span M = qL²/8 = 100 kNm. By hand: σ = −1500/180 ± 100/18
// N/mm² (ABOVE −2.778, UNDER −13.889); the section is in compression, so the ultimate check
// holds: x = T·(4/3)/(B·f_cd), M_Rd = T·(H/2 + e − 7x/18), unity 100 kNm / M_Rd = 0.151.
ModelBouwer2D VoorgespannenLigger() {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(10, 0);
  b.Staaf(n1, n2, 3e7, 0.18, 0.3 * 0.216 / 12);
  auto& se = b.m.StEig.SE[0];
  se[4] = se[5] = 0.018;
  se[8] = 3.0, se[11] = 40.0;
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 8, 8);
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = true;
  b.m.VoorspanningAanwezig = true;
  b.m.KrimpRelaxatie.VoorspanBasisBelBijSpannen = 1;
  b.m.KrimpRelaxatie.VoorspanBasisBelNaSpannen = -1;
  b.m.VoorgespannenStaven.assign(1, {false, true, false, false, false});
  b.m.VoorspanKabels.resize(1);
  TVoorspanningKabelType& t = b.m.VoorspanKabels[0][1];
  t.Aantalkabels = 1;
  TVoorspanKabel k;
  k.Em = k.Ep = k.En = 200, k.Xp = 5;
  k.SysteemNr = 1, k.AantalSysteemNr = 1;
  t.Kabels = {k};
  b.m.VoorspanNormaalKracht.resize(1);
  b.m.VoorspanNormaalKracht[0].PuntenVoor(1, 1, 1) = {{1500e3, 0, 0, 0, 0, ""}, {1500e3, 10000, 0, 0, 0, ""}};
  auto& e = b.m.EigenschappenVoorsp;
  e.Aantal = 1, e.γP_fav = 1.0, e.γsp = 1.1, e.γs = 1.15, e.γc = 1.5;
  e.Ap[1] = 1000, e.fpk[1] = 1860;
  return b;
}

TEST(ResultaatPlot2D, VoorgespannenStaafUnityEnSpanningenMetVoorspanning) {
  const ModelBouwer2D b = VoorgespannenLigger();
  const Resultaten2D r = Reken(b.m);
  ASSERT_NEAR(GetoondeKrachtsverdeling2D(b.m, r, 1, BelastingKeuze2D::Basis(1)).MomentVerdeling[100], 100, 1e-9);
  const double T = 1000 * 1860 / 1.1, x = T * 4 / 3 / (300 * 40 / 1.5);
  const double unity = 100e6 / (T * (300 + 200 - 7 * x / 18));
  ResultaatPlotOpties2D o;
  o.grootheid = ResultaatGrootheid2D::UnityCheck;
  Plot u;
  Teken(b.m, &r, o, u);
  EXPECT_TRUE(u.Heeft(StrFixed(unity, 8, 3))) << StrFixed(unity, 8, 3);
  // The stress bands: the legend runs from the ABOVE stress at mid-span down to the UNDER one.
  o.grootheid = ResultaatGrootheid2D::Spanningen;
  Plot s;
  Teken(b.m, &r, o, s);
  EXPECT_TRUE(s.Heeft(ResultaatWaardeTekst2D(-1500.0 / 180 + 100.0 / 18, false)));
  EXPECT_TRUE(s.Heeft(ResultaatWaardeTekst2D(-1500.0 / 180 - 100.0 / 18, false)));
}

// A pin-jointed square panel 4 × 4 m with two tension-only diagonals, bar 4 (1-3) and bar 5
// (2-4): case 1 pushes node 4 to the right (bar 5 goes slack), case 2 to the left (bar 4).
// A stress band leaves out a diagonal slack in every base case of what is shown, and draws
// one that carries force in any of them.
TEST(ResultaatPlot2D, SpanningsBandZonderSlappeTrekstaaf) {
  auto b = kvtest::NietLineairModel(2);
  const double L = 4;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0), n3 = b.Knoop(L, L), n4 = b.Knoop(0, L);
  b.Staaf(n1, n4, kE, kA, kI);
  b.Staaf(n2, n3, kE, kA, kI);
  b.Staaf(n4, n3, kE, kA, kI);
  b.Staaf(n1, n3, kE, kA, kI);
  b.Staaf(n2, n4, kE, kA, kI);
  for (int s = 3; s <= 5; ++s) b.Aansluiting(s, 0, VrijeWaarde, 0, VrijeWaarde);
  for (std::size_t s = 0; s < 5; ++s) b.m.StEig.SE[s][4] = b.m.StEig.SE[s][5] = 1e-3;  // bands 2 × 0.1 m deep
  b.m.StEig.Draad[3].DraadVormigeStaaf = b.m.StEig.Draad[4].DraadVormigeStaaf = true;
  b.Scharnier(n1);
  b.Scharnier(n2);
  b.KnoopLast(1, n4, 10, 0, 0);
  b.KnoopLast(2, n4, -10, 0, 0);
  b.Combinatie({1, 2}, {1.0, 1.0});
  b.Combinatie({1}, {1.5});
  kvtest::NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  const struct {
    const char* naam;
    bool basis, omhulling;
    int getoond;
    std::vector<int> gekozen;
    bool staaf4, staaf5;  // drawn
  } gevallen[] = {{"geval 1", true, false, 0, {}, true, false},
                  {"geval 2", true, false, 1, {}, false, true},
                  {"combinatie 1+2", false, false, 0, {}, true, true},
                  {"combinatie 1.5 x 1", false, false, 1, {}, true, false},
                  {"omhullende over 1", true, true, 0, {1}, true, false},
                  {"omhullende over 1 en 2", true, true, 0, {1, 2}, true, true}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ResultaatPlotOpties2D o;
    o.grootheid = ResultaatGrootheid2D::Spanningen;
    o.basis = g.basis, o.enveloppes = g.omhulling, o.getoond = g.getoond;
    (g.basis ? o.omhullingBasis : o.omhullingCombinaties) = g.gekozen;
    Plot p;
    Teken(b.m, &run.r(), o, p);
    // Band lines at the quarter point of each diagonal (away from where they cross).
    auto lijnenBij = [&](double x, double y) {
      const Punt q = WereldNaarScherm(p.plot, x, y);
      const int qx = q.x + p.plot.TekenGebiedLinks, qy = q.y + p.plot.TekenGebiedBoven;
      int n = 0;
      for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
        n += std::abs(l.punten[0].x - qx) < 8 && std::abs(l.punten[0].y - qy) < 8 && std::abs(l.punten[1].x - qx) < 8 &&
             std::abs(l.punten[1].y - qy) < 8;
      return n;
    };
    EXPECT_EQ(lijnenBij(L / 4, L / 4) > 0, g.staaf4);
    EXPECT_EQ(lijnenBij(3 * L / 4, L / 4) > 0, g.staaf5);
  }
}

// Fixed-base portal, columns 4 m, beam 6 m, equal sections, M_p = 100 kNm everywhere, H =
// 90 kN at the top. Elastically each column carries H/2·h = 180 kNm over its two ends,
// 3/5 of it at the base (k = (I/6)/(I/4)): 108 > M_p. The plastic-hinge run forms hinges at
// the column bases; the sway mechanism needs H·h = 4 M_p (H = 100), so the frame stands
// with base reactions of M_p, drawn purple with "P" behind the value: with a ground beam
// between the bases (it carries nothing) each base is a node of two bar ends and takes M_p
// as a node moment; without it the hinge moves into the support, whose rotation is freed.
// The linear run draws 108 in green.
TEST(ResultaatPlot2D, OplegMomentPlastischPaarsMetP) {
  for (const bool grondbalk : {true, false}) {
    SCOPED_TRACE(grondbalk);
    auto b = kvtest::NietLineairModel();
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(6, 4), n4 = b.Knoop(6, 0);
    b.Staaf(n1, n2, 2.1e8, 1e-2, 1e-4);
    b.Staaf(n2, n3, 2.1e8, 1e-2, 1e-4);
    b.Staaf(n3, n4, 2.1e8, 1e-2, 1e-4);
    if (grondbalk) b.Staaf(n1, n4, 2.1e8, 1e-2, 1e-4);
    b.Inklemming(n1);
    b.Inklemming(n4);
    b.KnoopLast(1, n2, 90, 0, 0);
    b.m.StEig.PlastischeScharnieren2D.assign(b.m.AantalStaven, {100, 100, 1e9, 1e9, 1, 1});
    ResultaatPlotOpties2D o;
    o.grootheid = ResultaatGrootheid2D::Oplegkrachten;
    auto momenten = [](const Plot& p) {
      std::vector<std::pair<std::string, std::uint32_t>> uit;
      for (const Primitief& t : p.canvas.VanSoort(PrimitiefSoort::Tekst))
        if ((t.font.kleur == kleuren::Paars || t.font.kleur == kGroen) && t.tekst != TResourceLocalizer::Tekst(20000, 2058))
          uit.emplace_back(t.tekst, t.font.kleur.Waarde());
      return uit;
    };
    Plot lineair;
    const Resultaten2D rl = Reken(b.m);
    Teken(b.m, &rl, o, lineair);
    ASSERT_EQ(momenten(lineair).size(), 2u);
    for (const auto& [tekst, kleur] : momenten(lineair)) {
      SCOPED_TRACE(tekst);
      EXPECT_EQ(kleur, kGroen.Waarde());
      EXPECT_NEAR(std::stod(tekst), 108, 1);  // no "P" behind it
    }
    b.m.PlastischeScharnierenBerekenen = true;
    kvtest::NietLineairRun run(b.m);
    ASSERT_TRUE(run.gelukt);
    Plot p;
    Teken(b.m, &run.r(), o, p);
    const auto plastisch = momenten(p);
    ASSERT_EQ(plastisch.size(), 2u);
    for (const auto& [tekst, kleur] : plastisch) {
      EXPECT_EQ(kleur, kleuren::Paars.Waarde());
      EXPECT_EQ(tekst, " 100.000P");
    }
    EXPECT_TRUE(p.Heeft(TResourceLocalizer::Tekst(20000, 2058)));
  }
}

// kvi/betonligger_wapening.kvi: a concrete beam 300 × 500 mm, covers 50 mm, C30/37 and
// B500, simply supported over 6 m under q = 100/3 kN/m: M = qL²/8 = 150 kNm at mid-span,
// where V = 0 adds no tensile force. By hand (EN 1992-1-1 3.1.7, the bilinear diagram,
// f_cd = 30/1.5, f_yd = 500/1.15, r = ε_c3/ε_cu = 0.5): the compression force 0.75·b·f_cd·x
// acts 7x/18 below the compressed edge, x from M = 0.75·b·f_cd·x·(d − 7x/18), and
// As = M / (z·f_yd) with z = d − 7x/18: 823.3 mm² on the stretched (ABOVE) face. The plot
// writes it in red at mid-span, the report's row there gives the same to the whole mm², and
// no plot changes the model file.
TEST(ResultaatPlot2D, BetonliggerWapeningVolgensHandberekening) {
  ModelLeesResultaat gelezen = LeesModel2D(kvtest::LeesBestand(kvtest::TestData("kvi/betonligger_wapening.kvi")));
  ASSERT_FALSE(gelezen.Fout.has_value());
  const Model& m = gelezen.model;
  const Resultaten2D r = Reken(m);
  const double b = 300, d = 450, fcd = 30 / 1.5, fyd = 500 / 1.15, M = 150e6;  // N, mm
  const double qa = 0.75 * b * fcd * 7.0 / 18, qb = -0.75 * b * fcd * d;
  const double x = (-qb - std::sqrt(qb * qb - 4 * qa * M)) / (2 * qa);
  const double As = M / ((d - 7 * x / 18) * fyd);
  ASSERT_NEAR(As, 823.26, 0.01);
  const std::string bestand = InvoerTekst2D(m);
  ResultaatPlotOpties2D o;
  o.grootheid = ResultaatGrootheid2D::Wapening;
  Plot p;
  Teken(m, &r, o, p);
  EXPECT_TRUE(p.uit.meldingen.empty());
  std::optional<double> midden;
  for (const Primitief& t : p.canvas.VanSoort(PrimitiefSoort::Tekst))
    if (t.font.kleur == kleuren::Rood && t.tekst.find('.') != std::string::npos && std::abs(std::stod(t.tekst) - As) < 5)
      midden = std::stod(t.tekst);
  ASSERT_TRUE(midden.has_value());
  EXPECT_NEAR(*midden, As, 0.5);
  // The report's row at x = 3.000 m.
  NumeriekeUitvoerKeuze2D k;
  k.BasisBelastingenUitvoeren = true;
  k.UitvoerBasisBelastingen = {1};
  k.UitvoerStaven = {1};
  k.AantalSneden = 10;
  Instellingen inst;
  inst.TaalOffset = 20000;
  inst.RTFUitvoer = false;
  inst.UitvoerEmachtFormaat = false;
  const std::string rapport = UitvoerStaven2DTekst(m, r, inst, k, "ligger.kvs", "2024-01-01 12:00:00");
  EXPECT_NE(rapport.find(StrFixed(3.0, 10, 3) + " " + StrFixed(*midden, 9, 0)), std::string::npos);
  // Every quantity, of the case and as an envelope: the model file stays byte for byte.
  for (ResultaatGrootheid2D g : {ResultaatGrootheid2D::Oplegkrachten, ResultaatGrootheid2D::Momenten, ResultaatGrootheid2D::Dwarskrachten,
                                 ResultaatGrootheid2D::Normaalkrachten, ResultaatGrootheid2D::UnityCheck,
                                 ResultaatGrootheid2D::Spanningen, ResultaatGrootheid2D::Wapening})
    for (bool omh : {false, true}) {
      o.grootheid = g, o.enveloppes = omh, o.omhullingBasis = {1};
      Plot q;
      Teken(m, &r, o, q);
    }
  EXPECT_EQ(InvoerTekst2D(m), bestand);
}

// Fixed-base portal, 10 kN down on each column top in case 1 and 2 kN in case 2: each base
// reacts 10 and 2 kN vertically. The envelope over both draws at a base the largest and
// the smallest reaction, both on the scale of the largest: arrows of length g_y and g_y/5.
TEST(ResultaatPlot2D, OmhullendeReactiesKleinsteOpSchaalVanGrootste) {
  ModelBouwer2D b = VastPortaal();
  const int k2 = 2, k3 = 3;
  for (int k : {k2, k3}) b.KnoopLast(1, k, 0, -10, 0), b.KnoopLast(2, k, 0, -2, 0);
  const Resultaten2D r = Reken(b.m);
  ASSERT_NEAR(std::abs(r.OplegReacties2D[0][0][1]), 10, 1e-9);
  ASSERT_NEAR(std::abs(r.OplegReacties2D[1][0][1]), 2, 1e-9);
  ResultaatPlotOpties2D o;
  o.grootheid = ResultaatGrootheid2D::Oplegkrachten;
  o.enveloppes = true;
  o.omhullingBasis = {1, 2};
  Plot p;
  Teken(b.m, &r, o, p);
  const Punt q = WereldNaarScherm(p.plot, 0, 0);
  const int qx = q.x + p.plot.TekenGebiedLinks, qy = q.y + p.plot.TekenGebiedBoven;
  std::vector<int> lengtes;  // the red shafts from the base node
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
    if (l.pen.kleur == kleuren::Rood && l.punten[0].x == qx && l.punten[0].y == qy && l.punten[1].x == qx)
      lengtes.push_back(std::abs(l.punten[1].y - qy));
  ASSERT_EQ(lengtes.size(), 2u);
  std::sort(lengtes.begin(), lengtes.end());
  ASSERT_GT(lengtes[0], 4);
  EXPECT_NEAR(static_cast<double>(lengtes[1]) / lengtes[0], 5.0, 0.5);
}

// A problem met while drawing is written on the plot once, whatever the number of bars it
// strikes: two bars on bedding whose modulus became 0 after the run (text 2023), and a bar
// added after the run that the results do not hold (error 113).
TEST(ResultaatPlot2D, ProbleemEenmaalOpDePlot) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(5, 0), k3 = b.Knoop(10, 0);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Staaf(k2, k3, kE, kA, kI);
  b.Oplegging(k1, 0, VrijeWaarde, VrijeWaarde);
  for (int s : {1, 2}) {
    b.m.Bedding.BeddingStaafNr.push_back(s);
    b.m.Bedding.BeddingGrootte.push_back({0.0, 1e4});
    ++b.m.AantalBeddingStaven;
  }
  b.KnoopLast(1, k2, 0, -10, 0);
  const Resultaten2D r = Reken(b.m);
  ModelBouwer2D zonderBedding = b;
  for (auto& rij : zonderBedding.m.Bedding.BeddingGrootte) rij[1] = 0;
  ModelBouwer2D extraStaaf = b;
  extraStaaf.Staaf(k3, extraStaaf.Knoop(15, 0), kE, kA, kI);
  for (const auto& [naam, m, einde] : {std::tuple{"bedding", &zonderBedding.m, TResourceLocalizer::Tekst(20000, 2023)},
                                       std::tuple{"staaf 3", &extraStaaf.m, std::string("(113)")}}) {
    SCOPED_TRACE(naam);
    Plot p;
    Teken(*m, &r, {}, p);
    ASSERT_EQ(p.uit.meldingen.size(), 1u);
    EXPECT_TRUE(p.uit.meldingen[0].ends_with(einde)) << p.uit.meldingen[0];
    const std::vector<std::string> t = p.canvas.Teksten();
    EXPECT_EQ(std::count(t.begin(), t.end(), p.uit.meldingen[0]), 1);
  }
}

TEST(ResultaatPlot2D, ZonderResultatenEenNotitie) {
  const ModelBouwer2D b = Ligger();
  Plot p;
  Teken(b.m, nullptr, {}, p);
  EXPECT_TRUE(p.Heeft(TResourceLocalizer::Tekst(20000, 9320)));
}

}  // namespace
}  // namespace resultaatplot2d_test
