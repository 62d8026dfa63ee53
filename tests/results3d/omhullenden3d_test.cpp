// The envelopes of 3D bars: one case gives min = max, two cases of a simply supported beam
// against the hand envelope of their closed-form lines, the unity envelope at its limit,
// and the lines starting over per bar.
#include "results3d/omhullenden3d.h"

#include <gtest/gtest.h>

#include "bardiagrams/afdrukpunten.h"
#include "core/opnameshell.h"
#include "solver3d/berekening3d.h"
#include "support/modelbouwer3d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace omhullenden3d_test {

namespace {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

Resultaten3D Bereken(const Model& m) {
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_TRUE(BerekenConstructie3D(m, RekenOpties{}, shell, r));
  return r;
}

/// A simply supported beam, L = 6 (kN and m): case 1 q = 10 along local z, case 2 a point
/// load P = −30 along local z at a = 2.
///   case 1: Vz = q(L/2 − x), My = q·x(L − x)/2
///   case 2: Vz = 2P/3 = −20 for x < a, −P/3 = 10 beyond;
///           My = P(L − a)x/L = −20x for x ≤ a, Pa(L − x)/L = −10(6 − x) beyond.
ModelBouwer3D TweeGevallen() {
  ModelBouwer3D b(2);
  b.Knoop(0, 0, 0);
  b.Knoop(6, 0, 0);
  b.Staaf(1, 2, 2.1e8, 8.1e7, 0.01, 1e-5, 2e-4, 1e-4);
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(2, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  b.VerdeeldeLast(1, 1, {0, 0, 10}, {0, 0, 10});
  b.PuntLast(2, 2, {1, 2.0, -30, 0, false});
  b.Combinatie({1}, {1.0});
  b.Combinatie({1, 2}, {1.0, 1.0});
  MaakTabellenOpMaat(b.m);  // finished: at its counts, as the program holds it
  return b;
}

double Vz1(double x) { return 10 * (3 - x); }
double My1(double x) { return 5 * x * (6 - x); }
double Vz2(double x) { return x < 2 ? -20 : 10; }
double My2(double x) { return x <= 2 ? -20 * x : -10 * (6 - x); }

TEST(Omhullenden3D, EenGevalGeeftMinGelijkAanMax) {
  const ModelBouwer3D b = TweeGevallen();
  const Resultaten3D r = Bereken(b.m);
  const std::vector<int> punten = AfdrukPunten(200, 10);
  Omhullenden3D o(b.m, r, nullptr, punten);
  o.Reset(1);
  o.VoegBasisGevalToe(1);
  for (int i : punten)
    for (const OmhullendeLijn3D& l : o.Krachten) EXPECT_EQ(l.Min[static_cast<std::size_t>(i)], l.Max[static_cast<std::size_t>(i)]);
  // Between the printed points the force lines keep their start values.
  EXPECT_EQ(o.Krachten[Omhullenden3D::My].Min[1], OmhullendeStartMin);
  EXPECT_EQ(o.Krachten[Omhullenden3D::My].Max[1], OmhullendeStartMax);
  EXPECT_NEAR(o.Krachten[Omhullenden3D::My].Max[100], 45.0, 1e-9);
}

TEST(Omhullenden3D, TweeGevallenTegenHandOmhullende) {
  const ModelBouwer3D b = TweeGevallen();
  const Resultaten3D r = Bereken(b.m);
  const std::vector<int> punten = AfdrukPunten(200, 10);  // every 20th point, x = 0, 0.6, ...
  Omhullenden3D o(b.m, r, nullptr, punten);
  o.Reset(1);
  o.VoegBasisGevalToe(1);
  o.VoegBasisGevalToe(2);
  for (int i : punten) {
    if (i == 0 || i == 200) continue;  // the support reactions sit on the end points
    SCOPED_TRACE(i);
    const double x = i * 6.0 / 200;
    const std::size_t p = static_cast<std::size_t>(i);
    EXPECT_NEAR(o.Krachten[Omhullenden3D::My].Min[p], std::min(My1(x), My2(x)), 1e-8);
    EXPECT_NEAR(o.Krachten[Omhullenden3D::My].Max[p], std::max(My1(x), My2(x)), 1e-8);
    EXPECT_NEAR(o.Krachten[Omhullenden3D::Vz].Min[p], std::min(Vz1(x), Vz2(x)), 1e-8);
    EXPECT_NEAR(o.Krachten[Omhullenden3D::Vz].Max[p], std::max(Vz1(x), Vz2(x)), 1e-8);
    EXPECT_NEAR(o.Krachten[Omhullenden3D::N].Min[p], 0.0, 1e-8);
  }
  // A new bar starts over: the combination of both cases alone is its own envelope.
  o.Reset(1);
  o.VoegCombinatieToe(2);
  EXPECT_NEAR(o.Krachten[Omhullenden3D::My].Min[100], My1(3) + My2(3), 1e-8);
  EXPECT_NEAR(o.Krachten[Omhullenden3D::My].Max[100], My1(3) + My2(3), 1e-8);
}

/// A tie of A = 10000 mm² (N and mm) pulled by F: σ = F/A everywhere; with ft = 10 N/mm²
/// the unity check is F/100000.
ModelBouwer3D Trekstaaf(double F) {
  ModelBouwer3D b(1);
  b.m.Eenheden = {1, 4};
  b.Knoop(0, 0, 0);
  b.Knoop(4000, 0, 0);
  b.Staaf(1, 2, 2.1e5, 8.1e4, 10000, 1e7, 1e8, 1e8);
  b.Inklemming(1);
  b.KnoopLast(1, 2, {F, 0, 0, 0, 0, 0});
  b.m.SpanningsBerekening3D = true;
  b.m.SpanningsControleElastisch = true;
  b.m.StEig.WeerstandsMom3D = {{1e6, 1e6, 1e6, 1e6, 0}};
  b.m.StEig.MaxMinSpanningen3D = {{10, -10}};
  MaakTabellenOpMaat(b.m);  // finished: at its counts, as the program holds it
  return b;
}

TEST(Omhullenden3D, SpanningenEnUnityOverAllePunten) {
  const ModelBouwer3D b = Trekstaaf(100000);
  const Resultaten3D r = Bereken(b.m);
  Omhullenden3D o(b.m, r, nullptr, AfdrukPunten(200, 3));
  ASSERT_TRUE(o.MetSpanningen());
  o.Reset(1);
  o.VoegBasisGevalToe(1);
  // Every point, also those not printed, holds σ = 10 and u = 1.
  for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{99}, std::size_t{200}}) {
    EXPECT_NEAR(o.Spanning.Max[i], 10.0, 1e-9);
    EXPECT_NEAR(o.Spanning.Min[i], 10.0, 1e-9);
    EXPECT_NEAR(o.Unity.Min[i], 1.0, 1e-12);
    EXPECT_NEAR(o.Unity.Max[i], 1.0, 1e-12);
  }
  EXPECT_NEAR(o.GrootsteUnity(), 1.0, 1e-12);
}

TEST(Omhullenden3D, EenUnityDieNietTeVormenIsMaaktHetMaximumNietBeschikbaar) {
  ModelBouwer3D b = Trekstaaf(100000);
  b.m.StEig.MaxMinSpanningen3D = {{0, 0}};  // no limits: the check has no unity value
  const Resultaten3D r = Bereken(b.m);
  Omhullenden3D o(b.m, r, nullptr, AfdrukPunten(200, 3));
  o.Reset(1);
  o.VoegBasisGevalToe(1);
  EXPECT_EQ(o.Unity.Max[50], OmhullendeNietBeschikbaar);
  EXPECT_EQ(o.Unity.Min[50], OmhullendeStartMin);
  EXPECT_EQ(o.GrootsteUnity(), OmhullendeNietBeschikbaar);
}

}  // namespace

}  // namespace omhullenden3d_test
