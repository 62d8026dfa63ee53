// The influence-line plot: the drawn response against beam formulas (Müller-Breslau), the
// load train and its passes over adjacent bars, the heading in the model's units, the
// section mark, and a cut bar whose parts cannot be joined.
#include "draw2d/invloedslijnplot2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "influencelines/invloedslijnmodel2d.h"
#include "influencelines/invloedsordinaten2d.h"
#include "solver2d/berekening2d.h"
#include "solver2d/koppelingen2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace invloedslijnplot2d_test {
namespace {

using kvtest::ModelBouwer2D;

constexpr double kE = 2e8, kA = 0.01, kI = 1e-4;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

void Lijn(Model& m, int staaf, double plaats) {
  if (m.Invloedslijnen.StaafNr.empty()) m.Invloedslijnen.StaafNr.assign(1, 0), m.Invloedslijnen.Plaats.assign(1, 0);
  m.Invloedslijnen.StaafNr.push_back(staaf);
  m.Invloedslijnen.Plaats.push_back(plaats);
  ++m.AantalInvloedslijnen;
}

void Trein(Model& m, const std::vector<std::array<double, 2>>& lasten) {
  m.InvloedslijnLastStelsel.assign(1, {0, 0, 0});
  for (const auto& l : lasten) m.InvloedslijnLastStelsel.push_back({0, l[0], l[1]});
  m.AantalLastStelsels = static_cast<int>(lasten.size());
}

/// The calculation of the influence lines as the calculation road does it.
InvloedslijnResultaten2D Bereken(const Model& m) {
  InvloedslijnResultaten2D u;
  u.model = VoegInvloedslijnKnopenToe(m);
  const Model& x = u.model.uitgebreid;
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2DMetKoppelingen(x, RekenOpties{}, shell, r));
  KnoopVerplaatsingenGlobaal v(x.AantalBasisBelastingen, std::vector<double>(3 * x.AantalKnopen, 0.0));
  for (int c = 0; c < x.AantalBasisBelastingen; ++c)
    for (int n = 1; n <= x.AantalKnopen; ++n)
      for (int i = 0; i < 3; ++i) v[c][3 * (n - 1) + i] = r.Verplaatsing(c, n)[i];
  EindKrachtenJ2D eind(x.AantalBasisBelastingen, std::vector<std::array<double, 2>>(x.AantalStaven));
  for (int c = 0; c < x.AantalBasisBelastingen; ++c)
    for (int s = 1; s <= x.AantalStaven; ++s) {
      const auto F = r.EindKrachtenLokaal(c, s);
      eind[c][s - 1] = {F.VJ, F.MJ};
    }
  for (int k = 1; k <= u.model.origineel.AantalInvloedslijnen; ++k)
    u.ordinaten.push_back(BerekenInvloedsOrdinaten2D(u.model, v, k, eind));
  return u;
}

ModelBouwer2D Ligger(double L) {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, kE, kA, kI);
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  return b;
}

struct Plot {
  OpnameCanvas canvas{1000, 600};
  PlotToestand2D plot;
  InvloedslijnPlotUitkomst2D uit;
  int Lijnen(Kleur k) const {
    int n = 0;
    for (const Primitief& l : canvas.VanSoort(PrimitiefSoort::Lijn)) n += l.pen.kleur == k;
    return n;
  }
};

void Teken(const Model& m, const InvloedslijnResultaten2D* r, const InvloedslijnPlotOpties2D& o, Plot& p) {
  KiesTekenGebied(p.plot, 1000, 600);
  Tekenaar2D t(p.canvas, p.plot, 10, "Arial");
  p.uit = PlotInvloedslijnen2D(m, r, t, TekenOpties2D{}, o);
}

TEST(InvloedslijnPlot2D, VrijOpgelegdMomentLijnMetWaardeEnStip) {
  // Section at a = 3 of a 10 m beam, one unit load: M = a (L − a)/L = 2.1 under the section,
  // x (L − a)/L before it.
  const double L = 10, a = 3;
  ModelBouwer2D b = Ligger(L);
  Lijn(b.m, 1, a);
  Trein(b.m, {{{0, 1}}});
  const InvloedslijnResultaten2D r = Bereken(b.m);
  const auto passen = InvloedslijnPassen2D(r, 2);
  ASSERT_EQ(passen.size(), 1u);
  ASSERT_EQ(passen[0].U.size(), 1001u);
  ExpectRel(passen[0].U[300], a * (L - a) / L, 1e-6);
  ExpectRel(passen[0].U[100], 1.0 * (L - a) / L, 1e-6);
  EXPECT_NEAR(passen[0].U[0], 0, 1e-9);
  InvloedslijnPlotOpties2D o;
  o.getoond = 2;
  o.factor = 0.5;
  o.factorTekst = "0.5";
  Plot p;
  Teken(b.m, &r, o, p);
  EXPECT_TRUE(p.uit.meldingen.empty());
  EXPECT_NE(p.canvas.ZoekTekst("  2.1000"), nullptr);
  EXPECT_NE(p.canvas.ZoekTekst("Influence line no.:   1"), nullptr);
  EXPECT_NE(p.canvas.ZoekTekst(T(2042)), nullptr);
  // One blue pass: the two end lines and 1000 segments; the drawn point under the section
  // lies 0.5 × 2.1 along the local y axis.
  EXPECT_LT(p.Lijnen(kleuren::Rood), 1000);  // the frame's symbols only, no red pass
  const Punt s = WereldNaarScherm(p.plot, a, 0.5 * 2.1);
  const Punt abs{s.x + p.plot.TekenGebiedLinks, s.y + p.plot.TekenGebiedBoven};
  bool gevonden = false;
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
    gevonden = gevonden || (l.pen.kleur == kleuren::Blauw && l.punten[1] == abs);
  EXPECT_TRUE(gevonden);
  // The section marked by a filled red dot of 0.01 W.
  int stippen = 0;
  for (const Primitief& e : p.canvas.VanSoort(PrimitiefSoort::Ellips))
    if (e.penseel.stijl == PenseelStijl::Vol && e.penseel.kleur == kleuren::Rood) {
      ++stippen;
      EXPECT_EQ(e.punten[1].x - e.punten[0].x, 10);
    }
  EXPECT_EQ(stippen, 1);
}

// With a factor that takes the line far beyond the model's area, the line stays inside
// that area (clipped), also unzoomed: it does not run over the title and the axes' labels.
TEST(InvloedslijnPlot2D, LijnBlijftBinnenHetModelgebied) {
  ModelBouwer2D b = Ligger(10);
  Lijn(b.m, 1, 3);
  Trein(b.m, {{{0, 1}}});
  const InvloedslijnResultaten2D r = Bereken(b.m);
  InvloedslijnPlotOpties2D o;
  o.getoond = 2;
  o.factor = 50;
  Plot p;
  Teken(b.m, &r, o, p);
  const std::vector<Punt> gebied{{p.plot.TekenGebiedLinks, p.plot.TekenGebiedBoven},
                                 {p.plot.TekenGebiedRechts, p.plot.TekenGebiedOnder}};
  auto binnen = [&](const Punt& q) {
    return q.x >= gebied[0].x && q.x <= gebied[1].x && q.y >= gebied[0].y && q.y <= gebied[1].y;
  };
  // The influence line: the last 1002 blue lines (the two end lines and 1000 segments,
  // drawn after the frame).
  std::vector<Primitief> blauw;
  for (const Primitief& l : p.canvas.VanSoort(PrimitiefSoort::Lijn))
    if (l.pen.kleur == kleuren::Blauw) blauw.push_back(l);
  ASSERT_GE(blauw.size(), 1002u);
  int buiten = 0, ongeknipt = 0;  // its lines that reach beyond the area, or draw unclipped
  for (std::size_t i = blauw.size() - 1002; i < blauw.size(); ++i) {
    const Primitief& l = blauw[i];
    ongeknipt += l.knip != gebied;
    buiten += !(binnen(l.punten[0]) && binnen(l.punten[1]));
  }
  EXPECT_EQ(ongeknipt, 0);
  EXPECT_GT(buiten, 100);
}

TEST(InvloedslijnPlot2D, TweeVeldenSteunmomentBijLastInHetMidden) {
  // Two spans L; the section at the end of span 1, over the middle support: the support
  // moment M_B = −3L/32 for a load at mid-span 1.
  const double L = 8;
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0), n3 = b.Knoop(2 * L, 0);
  b.Staaf(n1, n2, kE, kA, kI);
  b.Staaf(n2, n3, kE, kA, kI);
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.Oplegging(n3, VrijeWaarde, 0, VrijeWaarde);
  Lijn(b.m, 1, L);
  Trein(b.m, {{{0, 1}}});
  const InvloedslijnResultaten2D r = Bereken(b.m);
  const auto passen = InvloedslijnPassen2D(r, 2);
  ASSERT_FALSE(passen.empty());
  ASSERT_EQ(passen[0].staaf, 1);
  ExpectRel(passen[0].U[500], -3.0 * L / 32, 1e-5);
}

TEST(InvloedslijnPlot2D, NulAanEenSteunIsNul) {
  // The moment at 3 m in span 1 of a two-span beam cut at three places, under a train of
  // 100 and 50 kN: at the far support it is 0, and the label there says so, not the
  // rounding noise of the solution ("-1.39E-15").
  const double L = 8;
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0), n3 = b.Knoop(2 * L, 0);
  b.Staaf(n1, n2, kE, kA, kI);
  b.Staaf(n2, n3, kE, kA, kI);
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.Oplegging(n3, VrijeWaarde, 0, VrijeWaarde);
  Lijn(b.m, 1, 3);
  Lijn(b.m, 1, L);
  Lijn(b.m, 2, 5);
  Trein(b.m, {{{0, 100}, {1.5, 50}}});
  const InvloedslijnResultaten2D r = Bereken(b.m);
  for (int g : {1, 2}) {
    SCOPED_TRACE(g);
    const auto passen = InvloedslijnPassen2D(r, g);
    ASSERT_EQ(passen.size(), 2u);
    EXPECT_EQ(passen[1].U[1000], 0.0);
    EXPECT_NE(passen[1].U[0], 0.0);
  }
  InvloedslijnPlotOpties2D o;
  o.getoond = 2;
  o.emacht = true;
  Plot p;
  Teken(b.m, &r, o, p);
  EXPECT_NE(p.canvas.ZoekTekst(" 0.00E+00"), nullptr);
  for (const Primitief& t : p.canvas.VanSoort(PrimitiefSoort::Tekst))
    EXPECT_EQ(t.tekst.find("E-1"), std::string::npos) << t.tekst;
}

TEST(InvloedslijnPlot2D, PortaalNormaalkrachtInDeLiggerIsDruk) {
  // A symmetric portal with clamped feet (columns h = 3, beam l = 4, one I; members that do
  // not shorten): a load P at x on the beam compresses it by the thrust
  // H = 3·P·x·(l − x)/(2·h·l·(k + 2)), k = I_beam·h/(I_column·l) = 0.75 (Kleinlogel). The
  // normal-force plot (the first case of the line) draws −H along the beam, tension
  // positive as in the report, and writes it at the section.
  const double h = 3, l = 4, k = 0.75;
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, -h), n3 = b.Knoop(l, -h), n4 = b.Knoop(l, 0);
  b.Staaf(n1, n2, kE, 1e3, kI);
  b.Staaf(n2, n3, kE, 1e3, kI);
  b.Staaf(n4, n3, kE, 1e3, kI);
  b.Inklemming(n1);
  b.Inklemming(n4);
  Lijn(b.m, 2, 2.0);
  Trein(b.m, {{{0, 1}}});
  const InvloedslijnResultaten2D r = Bereken(b.m);
  const auto passen = InvloedslijnPassen2D(r, 0);
  ASSERT_EQ(passen.size(), 3u);
  ASSERT_EQ(passen[1].staaf, 2);
  for (int p : {101, 251, 501, 901}) {
    const double x = (p - 1) * l / 1000;
    ExpectRel(passen[1].U[static_cast<std::size_t>(p - 1)], -3 * x * (l - x) / (2 * h * l * (k + 2)), 1e-6);
  }
  InvloedslijnPlotOpties2D o;
  o.getoond = 0;
  Plot p;
  Teken(b.m, &r, o, p);
  EXPECT_NE(p.canvas.ZoekTekst(" -0.1818"), nullptr);  // −12/66 under a load at the section
  const std::string kop = InvloedslijnKop2D(r, 0, 20000);
  EXPECT_EQ(kop.rfind("Influence line: Normal forces", 0), 0u) << kop;
  EXPECT_NE(p.canvas.ZoekTekst(kop), nullptr);
}

TEST(InvloedslijnPlot2D, TweeLastenMaximumInHetMidden) {
  // Two unit loads 2 m apart on a 10 m beam, section at mid-span: 2.5 + 1.5 = 4.0.
  ModelBouwer2D b = Ligger(10);
  Lijn(b.m, 1, 5);
  Trein(b.m, {{{0, 1}, {2, 1}}});
  const InvloedslijnResultaten2D r = Bereken(b.m);
  const auto passen = InvloedslijnPassen2D(r, 2);
  ASSERT_EQ(passen.size(), 1u);
  ExpectRel(*std::max_element(passen[0].U.begin(), passen[0].U.end()), 4.0, 1e-6);
}

TEST(InvloedslijnPlot2D, BuurstavenGevenRodeTweedePas) {
  // Bar 1 ends at node 2, where bars 2 and 3 start: a train of two loads walks bar 1 once
  // with each of them, the second pass in red.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0), n3 = b.Knoop(12, 0), n4 = b.Knoop(10, -4);
  b.Staaf(n1, n2, kE, kA, kI);
  b.Staaf(n2, n3, kE, kA, kI);
  b.Staaf(n2, n4, kE, kA, kI);
  b.Scharnier(n1), b.Scharnier(n3), b.Scharnier(n4);
  Lijn(b.m, 1, 3);
  Trein(b.m, {{{0, 1}, {3, 1}}});
  const InvloedslijnResultaten2D r = Bereken(b.m);
  const auto passen = InvloedslijnPassen2D(r, 2);
  int tweede = 0;
  for (const auto& p : passen) tweede += p.staaf == 1 && p.pas == 2;
  EXPECT_EQ(tweede, 1);
  InvloedslijnPlotOpties2D o;
  o.getoond = 2;
  Plot p;
  Teken(b.m, &r, o, p);
  EXPECT_GE(p.Lijnen(kleuren::Rood), 1002);
}

TEST(InvloedslijnKop2D, GrootheidLijnEnEenheden) {
  ModelBouwer2D b = Ligger(10);
  Lijn(b.m, 1, 2);
  Lijn(b.m, 1, 5);
  Trein(b.m, {{{0, 1}}});
  b.m.Eenheden = {1, 1};
  const InvloedslijnResultaten2D r = Bereken(b.m);
  // Base case 4 (shown row 3) is line 2, its normal force.
  EXPECT_EQ(InvloedslijnKop2D(r, 3, 20000), "Influence line: Normal forces   [kN]-- Beam  no.: 1- Dist.(1):  5.000");
  EXPECT_EQ(InvloedslijnKop2D(r, 2, 20000), "Influence line: Moments  [kN.m]-- Beam  no.: 1- Dist.(1):  2.000");
  // A row outside the cases of the lines shows the first.
  EXPECT_EQ(InvloedslijnKop2D(r, 99, 20000), InvloedslijnKop2D(r, 0, 20000));
  InvloedslijnResultaten2D mm = r;
  mm.model.origineel.Eenheden = {1, 4};
  EXPECT_EQ(InvloedslijnKop2D(mm, 1, 20000), "Influence line: Shear forces [N]-- Beam no.: 1- Dist.(1):  2.000");
  EXPECT_EQ(InvloedslijnKop2D(mm, 5, 20000), "Influence line: Moments  [N.mm]-- Beam  no.: 1- Dist.(1):  5.000");
}

TEST(InvloedslijnPlot2D, OnkoppelbareDelenWordenGenoemd) {
  ModelBouwer2D b = Ligger(10);
  Lijn(b.m, 1, 5);
  Trein(b.m, {{{0, 1}}});
  InvloedslijnResultaten2D r = Bereken(b.m);
  ASSERT_TRUE(SegmentenGekoppeld2D(r.model, 1));
  ASSERT_EQ(r.model.segmenten[0].size(), 2u);
  r.model.segmenten[0].pop_back();  // the part up to node J is missing
  EXPECT_FALSE(SegmentenGekoppeld2D(r.model, 1));
  std::vector<int> los;
  EXPECT_TRUE(InvloedslijnPassen2D(r, 2, &los).empty());
  EXPECT_EQ(los, std::vector<int>{1});
  Plot p;
  InvloedslijnPlotOpties2D o;
  o.getoond = 2;
  Teken(b.m, &r, o, p);
  EXPECT_EQ(p.uit.meldingen, std::vector<std::string>{"The parts of a cut bar cannot be joined; its influence line "
                                                      "is not drawn. Bar no.: 1"});
}

TEST(InvloedslijnPlot2D, SnedenAanDeStaafeindenSluitenAan) {
  // Bar 2 of a three-bar beam has free ends: a section at its node I and one at its node J
  // each make the bar's end a face of its own; the parts still join.
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0), n3 = b.Knoop(8, 0), n4 = b.Knoop(12, 0);
  b.Staaf(n1, n2, kE, kA, kI);
  b.Staaf(n2, n3, kE, kA, kI);
  b.Staaf(n3, n4, kE, kA, kI);
  b.Scharnier(n1);
  b.Oplegging(n4, VrijeWaarde, 0, VrijeWaarde);
  Lijn(b.m, 2, 0);
  Lijn(b.m, 3, 4);
  Lijn(b.m, 1, 2);
  Trein(b.m, {{{0, 1}}});
  const InvloedslijnResultaten2D r = Bereken(b.m);
  for (int s = 1; s <= 3; ++s) EXPECT_TRUE(SegmentenGekoppeld2D(r.model, s)) << s;
  for (int g : {0, 4, 8}) {
    Plot p;
    InvloedslijnPlotOpties2D o;
    o.getoond = g;
    Teken(b.m, &r, o, p);
    EXPECT_TRUE(p.uit.meldingen.empty()) << g;
  }
}

}  // namespace
}  // namespace invloedslijnplot2d_test
