// The crossing check of plane frames: the tolerance, crossing bars, a bar end resting on
// a bar, parallel bars, and the same frame in m and in mm.

#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "geometry/kruisendestaven.h"
#include "solver2d/staafsplitsen2d.h"
#include "support/modelbouwer2d.h"
#include "texts/localizer.h"

namespace kruisendestaven2d_test {

namespace {

using kvtest::ModelBouwer2D;

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

TEST(KruisendeStaven2D, Tolerantie) {
  const struct { double L, meter, t; } gevallen[] = {
      {10, 1, 2e-5}, {0.002, 1, 1e-5}, {1000, 1, 1e-3},      // m
      {10000, 0.001, 2e-2}, {2, 0.001, 1e-2}, {1e6, 0.001, 1},  // the same bars in mm
  };
  for (const auto& g : gevallen) EXPECT_NEAR(SnijTolerantie(g.L, g.L, g.meter), g.t, 1e-12 * g.t) << g.L;
}

/// Two bars from `a` to `b` and from `c` to `d`, each with nodes of its own.
ModelBouwer2D TweeStaven(std::array<double, 2> a, std::array<double, 2> b, std::array<double, 2> c,
                         std::array<double, 2> d, double schaal = 1) {
  ModelBouwer2D m;
  m.m.Eenheden = {1, static_cast<unsigned char>(schaal == 1 ? 1 : 2)};
  const int n1 = m.Knoop(a[0] * schaal, a[1] * schaal), n2 = m.Knoop(b[0] * schaal, b[1] * schaal);
  const int n3 = m.Knoop(c[0] * schaal, c[1] * schaal), n4 = m.Knoop(d[0] * schaal, d[1] * schaal);
  m.Staaf(n1, n2, 2e8, 0.01, 1e-4);
  m.Staaf(n3, n4, 2e8, 0.01, 1e-4);
  m.m.StatischeBerekening = true;
  return m;
}

TEST(KruisendeStaven2D, KruisingVerbondenBijJa) {
  ModelBouwer2D b = TweeStaven({0, 0}, {10, 10}, {0, 10}, {10, 0});
  b.Punt(1, 2, 7.5, 10);
  OpnameShell shell;
  shell.Antwoord(BoxAntwoord::Ja);
  const SnijUitkomst u = ControleSnijden2D(b.m, {}, shell);
  EXPECT_TRUE(u.SnijdendeStaven);
  EXPECT_EQ(u.Staaf1, 1);
  EXPECT_EQ(u.Staaf2, 2);
  EXPECT_TRUE(u.Verbonden);
  // One question, then the closing message; both bars end at the crossing.
  ASSERT_EQ(shell.Berichten().size(), 2u);
  EXPECT_EQ(shell.Berichten()[0].tekst, " Beam no. 1 crosses beam no. 2. At the crossing the beams are NOT connected "
                                        "to each other; otherwise add an extra node at this place of crossing of "
                                        "beams (a beam does connect two nodes, not more). Two nodes can have almost "
                                        "the same coordinates also.  Do you wish to connect the crossing beams?");
  EXPECT_EQ(shell.Berichten()[1].tekst, T(4435));
  ASSERT_EQ(b.m.AantalKnopen, 5);
  ASSERT_EQ(b.m.AantalStaven, 4);
  EXPECT_NEAR(b.m.KnoopCoordinaten[4][0], 5, 1e-12);
  EXPECT_NEAR(b.m.KnoopCoordinaten[4][1], 5, 1e-12);
  const std::array<std::array<int, 2>, 4> verwacht = {{{1, 5}, {3, 5}, {5, 2}, {5, 4}}};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(b.m.StaafKnopen[s], verwacht[s]) << s;
  // The point load of bar 2 at 7.5 (beyond the crossing at 7.07) went with its part.
  EXPECT_EQ(b.m.StaafPuntBelastingen[0].FFSN[0], 4);
  EXPECT_NEAR(b.m.StaafPuntBelastingen[0].XF[0], 7.5 - std::sqrt(50.0), 1e-9);
}

TEST(KruisendeStaven2D, Vragen) {
  struct Geval {
    const char* naam;
    std::array<double, 2> a, b, c, d;
    BoxAntwoord antwoord;
    int vragen, staven;  // questions asked, bars afterwards
  };
  const Geval gevallen[] = {
      {"T-junction, Yes", {0, 0}, {10, 0}, {5, 0}, {5, 5}, BoxAntwoord::Ja, 1, 3},
      {"T-junction, No", {0, 0}, {10, 0}, {5, 5}, {5, 0}, BoxAntwoord::Nee, 1, 2},
      {"crossing, Cancel", {0, 0}, {10, 10}, {0, 10}, {10, 0}, BoxAntwoord::Annuleren, 1, 2},
      {"collinear overlap", {0, 0}, {10, 0}, {5, 0}, {15, 0}, BoxAntwoord::Ja, 0, 2},
      {"apart", {0, 0}, {10, 0}, {0, 1}, {10, 2}, BoxAntwoord::Ja, 0, 2},
      {"shared node", {0, 0}, {10, 0}, {10, 0}, {10, 5}, BoxAntwoord::Ja, 0, 2},
  };
  for (const Geval& g : gevallen) {
    ModelBouwer2D b = TweeStaven(g.a, g.b, g.c, g.d);
    if (std::string(g.naam) == "shared node") b.m.StaafKnopen[1][0] = 2;
    OpnameShell shell;
    shell.Antwoord(g.antwoord);
    const SnijUitkomst u = ControleSnijden2D(b.m, {}, shell);
    int vragen = 0;
    for (const auto& br : shell.Berichten()) vragen += br.knoppen == BoxKnoppen::JaNeeAnnuleren;
    EXPECT_EQ(vragen, g.vragen) << g.naam;
    EXPECT_EQ(b.m.AantalStaven, g.staven) << g.naam;
    EXPECT_EQ(u.Afgebroken, g.antwoord == BoxAntwoord::Annuleren && g.vragen > 0) << g.naam;
  }
  // The T-junction's question names the resting node, its bar and the bar it rests on.
  ModelBouwer2D b = TweeStaven({0, 0}, {10, 0}, {5, 0}, {5, 5});
  OpnameShell shell;
  shell.Antwoord(BoxAntwoord::Ja);
  ControleSnijden2D(b.m, {}, shell);
  EXPECT_EQ(shell.Berichten()[0].tekst,
            "Node no. 3 of beam no. 2 does rest onto beam no. 1; this node is not physically connected to beam no. "
            "1. A beam is the connection between 2 nodes; not more and not less. To make a connection an extra beam "
            "is necessary. Does the program has to do this for the whole frame?");
  EXPECT_EQ(b.m.StaafKnopen[0], (std::array<int, 2>{1, 3}));
  EXPECT_EQ(b.m.StaafKnopen[2], (std::array<int, 2>{3, 2}));
}

TEST(KruisendeStaven2D, StilleControleGeeftHetPaar) {
  // Silent, with the drawn bar elsewhere: no question, the crossing pair returned.
  ModelBouwer2D b = TweeStaven({0, 0}, {10, 10}, {0, 10}, {10, 0});
  OpnameShell shell;
  SnijVraag v;
  v.Melding = false;
  v.GetekendStaafNr = 0;
  const SnijUitkomst u = ControleSnijden2D(b.m, v, shell);
  EXPECT_TRUE(u.SnijdendeStaven);
  EXPECT_EQ(u.Staaf2, 2);
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_EQ(b.m.AantalStaven, 2);
  // A bar whose node J is not (yet) in the model is left out.
  b.m.StaafKnopen[1][1] = 0;
  OpnameShell shell2;
  EXPECT_FALSE(ControleSnijden2D(b.m, {}, shell2).SnijdendeStaven);
}

TEST(KruisendeStaven2D, MeterEnMillimeterGelijk) {
  // A stem ending 0.005 mm beside a beam of 10 m: resting in both units (tolerance 0.015 mm).
  for (double schaal : {1.0, 1000.0}) {
    ModelBouwer2D b = TweeStaven({0, 0}, {10, 0}, {5, 5}, {5, 0.000005}, schaal);
    OpnameShell shell;
    shell.Antwoord(BoxAntwoord::Ja);
    ControleSnijden2D(b.m, {}, shell);
    EXPECT_EQ(b.m.AantalStaven, 3) << schaal;
  }
}

}  // namespace

}  // namespace kruisendestaven2d_test
