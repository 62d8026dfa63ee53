// Texts that must keep clear of the others on a small plot (the smallest windows): the name
// of the horizontal axis of every per-bar diagram (it ran into the last tick value), the
// numbers of an envelope plot (they met one another and ran past the edge) and the header
// fields of the result plots (written at fixed offsets, they met in a narrow window). The
// recording canvas measures 0.55 em a character, so "meet" is decided in pixels.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "core/tekstindeling.h"
#include "draw2d/omhullendestaaf2d.h"
#include "draw2d/resultaatplot2d.h"
#include "draw2d/staafdiagram2d.h"
#include "draw2d/stavenreeks2d.h"
#include "draw3d/omhullendestaaf3d.h"
#include "draw3d/staafdiagram3d.h"
#include "draw3d/stavenreeks3d.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "texts/localizer.h"

namespace tekstvrij_test {
namespace {

using kvtest::ModelBouwer2D;
using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

TekstVak Vak(const Primitief& p) {
  const Punt e = OpnameCanvas::TekstEinde(p);
  return {p.punten[0].x, p.punten[0].y, e.x, e.y};
}

/// What is wrong with the texts `getoetst` picks: each must lie inside the surface and
/// meet no other text drawn (the same text written again in the same place, as a panel
/// drawn with each of its lines does, is no other text).
std::vector<std::string> Fouten(const OpnameCanvas& c, const std::function<bool(const Primitief&)>& getoetst) {
  const TekstVak opp{0, 0, c.Breedte(), c.Hoogte()};
  const std::vector<Primitief> t = c.VanSoort(PrimitiefSoort::Tekst);
  std::vector<std::string> fouten;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (!getoetst(t[i])) continue;
    if (!Vak(t[i]).Binnen(opp)) fouten.push_back("'" + t[i].tekst + "' outside the surface");
    for (std::size_t j = 0; j < t.size(); ++j)
      if (j != i && Vak(t[i]).Overlapt(Vak(t[j])) && !(t[i].tekst == t[j].tekst && t[i].punten == t[j].punten))
        fouten.push_back("'" + t[i].tekst + "' meets '" + t[j].tekst + "'");
  }
  return fouten;
}

template <class R>
R Reken(const Model& m) {
  OpnameShell shell;
  R r;
  if constexpr (std::is_same_v<R, Resultaten2D>) EXPECT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, r));
  else EXPECT_TRUE(BerekenConstructie3D(m, RekenOpties{}, shell, r));
  return r;
}

// Two spans of 4 m under 10 and 5 kN/m in two cases.
ModelBouwer2D TweeVelden() {
  ModelBouwer2D b(2);
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(4, 0), k3 = b.Knoop(8, 0);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Staaf(k2, k3, 2e8, 0.01, 1e-4);
  b.Scharnier(k1);
  b.Oplegging(k2, VrijeWaarde, 0, VrijeWaarde);
  b.Oplegging(k3, VrijeWaarde, 0, VrijeWaarde);
  for (int s : {1, 2}) b.Verdeeld(1, s, 10, 10), b.Verdeeld(2, s, 5, 5);
  return b;
}

// The same along X in 3D.
ModelBouwer3D TweeVelden3D() {
  ModelBouwer3D b(2);
  b.m.Eenheden = {1, 1};
  for (double x : {0.0, 4.0, 8.0}) b.Knoop(x, 0, 0);
  for (int s : {1, 2}) b.Staaf(s, s + 1, 2e8, 8e7, 0.01, 1e-5, 2e-4, 1e-4);
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  for (int k : {2, 3}) b.Oplegging(k, {VRIJ, 0, 0, VRIJ, VRIJ, VRIJ});
  for (int s : {1, 2}) b.VerdeeldeLast(1, s, {0, 0, 10}, {0, 0, 10}), b.VerdeeldeLast(2, s, {0, 0, 5}, {0, 0, 5});
  return b;
}

// The axis name of each per-bar diagram on the smallest diagram window, with the wide
// numbers of the scientific format.
TEST(TekstVrij, AsNaamRaaktGeenTickWaarde) {
  constexpr int W = 430, H = 260;
  const ModelBouwer2D b2 = TweeVelden();
  const ModelBouwer3D b3 = TweeVelden3D();
  const Resultaten2D r2 = Reken<Resultaten2D>(b2.m);
  const Resultaten3D r3 = Reken<Resultaten3D>(b3.m);
  StaafDiagramOpties2D o;
  o.emacht = true;
  using Tekenen = std::function<void(Tekenaar2D&)>;
  const struct {
    const char* naam;
    int assen;  // the horizontal axes drawn (none for a force that is zero), each named once
    Tekenen teken;
  } soorten[] = {
      {"per-bar diagram 2D", 2, [&](Tekenaar2D& t) { PlotStaafDiagrammen2D(b2.m, r2, 1, o, t); }},
      {"per-bar envelope 2D", 2,
       [&](Tekenaar2D& t) {
         OmhullendeOpties2D oo;
         oo.emacht = true, oo.TekstComb = "1-2,";
         TekenOmhullendeVenster2D(b2.m, VulOmhullendeStaaf2D(b2.m, r2, true, {1, 2}, 1), oo, t);
       }},
      {"bar chain 2D", 3, [&](Tekenaar2D& t) { TekenStavenreeks2D(b2.m, r2, {1, 2}, "1-2", o, t); }},
      {"per-bar diagram 3D", 3,
       [&](Tekenaar2D& t) { PlotStaafDiagrammen3D(StaafDiagramBron3D{b3.m, r3, nullptr, {}, {}}, 1, o, t); }},
      {"per-bar envelope 3D", 1,
       [&](Tekenaar2D& t) {
         const StaafDiagramBron3D bron{b3.m, r3, nullptr, {}, {}};
         OmhullendeOpties3D oo;
         oo.emacht = true, oo.TekstComb = "1-2,";
         TekenOmhullendeVenster3D(b3.m, VulOmhullendeStaaf3D(bron, true, {1, 2}, 1, OmhullendeDeel3D::Krachten), oo, t);
       }},
      {"bar chain 3D", 3,
       [&](Tekenaar2D& t) { TekenStavenreeks3D(StaafDiagramBron3D{b3.m, r3, nullptr, {}, {}}, {1, 2}, "1-2", o, t); }},
  };
  for (const auto& s : soorten) {
    OpnameCanvas c(W, H);
    PlotToestand2D plot;
    KiesTekenGebied(plot, W, H);
    Tekenaar2D t(c, plot, 10, "Arial");
    s.teken(t);
    ASSERT_NE(c.ZoekTekst(T(1986)), nullptr) << s.naam;
    std::set<std::pair<int, int>> plekken;
    for (const Primitief& p : c.VanSoort(PrimitiefSoort::Tekst))
      if (p.tekst == T(1986)) plekken.insert({p.punten[0].x, p.punten[0].y});
    EXPECT_EQ(static_cast<int>(plekken.size()), s.assen) << s.naam;
    EXPECT_EQ(Fouten(c, [](const Primitief& p) { return p.tekst == T(1986); }), std::vector<std::string>{}) << s.naam;
  }
}

// The envelope of two cases on the frame: numbers at the bar ends and middles of both
// lines, on the smallest result window.
TEST(TekstVrij, OmhullendeWaardenBinnenEnApart) {
  const ModelBouwer2D b = TweeVelden();
  const Resultaten2D r = Reken<Resultaten2D>(b.m);
  for (const auto& [W, H] : {std::pair{330, 230}, std::pair{900, 600}}) {
    for (const ResultaatGrootheid2D g : {ResultaatGrootheid2D::Momenten, ResultaatGrootheid2D::Dwarskrachten}) {
      OpnameCanvas c(W, H);
      PlotToestand2D plot;
      KiesTekenGebied(plot, W, H);
      Tekenaar2D t(c, plot, 10, "Arial");
      ResultaatPlotOpties2D o;
      o.grootheid = g, o.enveloppes = true, o.omhullingBasis = {1, 2};
      PlotKrachtsverdeling2D(b.m, &r, t, TekenOpties2D{}, o);
      int waarden = 0;
      const auto isWaarde = [&](const Primitief& p) {
        return p.font.punten == 10 - 4 && (p.font.kleur == kleuren::Rood || p.font.kleur == kleuren::Blauw);
      };
      for (const Primitief& p : c.VanSoort(PrimitiefSoort::Tekst)) waarden += isWaarde(p);
      EXPECT_GT(waarden, 1) << W;
      EXPECT_EQ(Fouten(c, isWaarde), std::vector<std::string>{}) << W << " " << static_cast<int>(g);
    }
  }
}

// The header fields of a single case and of an envelope, with a long case
// description, at widths down to the smallest result window: none meets another.
TEST(TekstVrij, KopVeldenRakenElkaarNiet) {
  ModelBouwer2D b = TweeVelden();
  b.m.BasisBelastingTeksten = {"", "Dead load of the roof and the floors, with finishes", "Wind"};
  const Resultaten2D r = Reken<Resultaten2D>(b.m);
  TekenOpties2D frame;
  frame.bestandsNaam = "portal-with-a-long-name.kvi";
  for (const int W : {330, 500, 1200}) {
    for (const bool omhullend : {false, true}) {
      const int H = 230;
      OpnameCanvas c(W, H);
      PlotToestand2D plot;
      KiesTekenGebied(plot, W, H);
      Tekenaar2D t(c, plot, 10, "Arial");
      ResultaatPlotOpties2D o;
      o.grootheid = ResultaatGrootheid2D::Momenten, o.enveloppes = omhullend, o.omhullingBasis = {1, 2};
      o.waardenPlotten = false;
      PlotKrachtsverdeling2D(b.m, &r, t, frame, o);
      // The title band: every text that starts above the model area.
      const int band = plot.MargeBoven / 2;
      EXPECT_EQ(Fouten(c, [&](const Primitief& p) { return p.punten[0].y < band; }), std::vector<std::string>{})
          << W << (omhullend ? " envelope" : " case");
    }
  }
}

}  // namespace
}  // namespace tekstvrij_test
