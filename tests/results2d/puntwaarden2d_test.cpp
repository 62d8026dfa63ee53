// The checks along a 2D bar and the envelope lines over cases, against closed-form beam
// results: a simply supported beam and a beam over two equal spans under a uniform load.
#include "results2d/puntwaarden2d.h"

#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/puntlasttussenpunten.h"
#include "support/testhulp.h"

namespace puntwaarden2d_test {
namespace {

using kvtest::ModelBouwer2D;

constexpr double kE = 2e8, kA = 0.01, kI = 1e-4;

Resultaten2D Reken(const Model& m) {
  OpnameShell shell;
  Resultaten2D r;
  EXPECT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, r));
  return r;
}

// Simply supported L = 4 m, q = 10 kN/m: M(L/2) = qL²/8 = 20 kNm, V at the ends qL/2 = 20 kN.
TEST(GetoondeKrachtsverdeling2D, OpgelegdeLigger) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(4, 0);
  b.Staaf(k1, k2, kE, kA, kI);
  b.Scharnier(k1);
  b.Oplegging(k2, VrijeWaarde, 0, VrijeWaarde);
  b.Verdeeld(1, 1, 10, 10);
  const Resultaten2D r = Reken(b.m);
  const Krachtsverdeling2D kv = GetoondeKrachtsverdeling2D(b.m, r, 1, BelastingKeuze2D::Basis(1));
  ExpectRel(std::abs(kv.MomentVerdeling[100]), 20.0, 1e-9);
  ExpectRel(std::abs(kv.DwarsKrachtVerdeling[0]), 20.0, 1e-9);
  ExpectRel(std::abs(kv.DwarsKrachtVerdeling[200]), 20.0, 1e-9);
  // No rounding noise at the supports: exactly 0, as every page prints it.
  EXPECT_EQ(kv.MomentVerdeling[0], 0.0);
  EXPECT_EQ(kv.MomentVerdeling[200], 0.0);
  EXPECT_EQ(kv.NormaalKrachtVerdeling[50], 0.0);
}

// Two equal spans L = 5 m under q = 10 kN/m (case 1, G) and a point load at the middle of
// span 1 (case 2, Q): the reactions of case 1 are 0.375 qL, 1.25 qL, 0.375 qL, the moment over
// the middle support qL²/8.
struct TweeVelden {
  ModelBouwer2D b{2};
  TweeVelden() {
    const int k1 = b.Knoop(0, 0), k2 = b.Knoop(5, 0), k3 = b.Knoop(10, 0);
    b.Staaf(k1, k2, kE, kA, kI);
    b.Staaf(k2, k3, kE, kA, kI);
    b.Scharnier(k1);
    b.Oplegging(k2, VrijeWaarde, 0, VrijeWaarde);
    b.Oplegging(k3, VrijeWaarde, 0, VrijeWaarde);
    b.Verdeeld(1, 1, 10, 10);
    b.Verdeeld(1, 2, 10, 10);
    b.Punt(2, 1, 2.5, 8);
    b.Combinatie({1, 2}, {1.2, 1.5});
  }
};

TEST(Omhullenden2D, TweeVeldenReactiesEnSteunpuntsmoment) {
  TweeVelden t;
  const Resultaten2D r = Reken(t.b.m);
  const double q = 10, L = 5;
  ExpectRel(std::abs(r.OplegReacties2D[0][0][1]), 0.375 * q * L, 1e-9);
  ExpectRel(std::abs(r.OplegReacties2D[0][1][1]), 1.25 * q * L, 1e-9);
  ExpectRel(std::abs(r.OplegReacties2D[0][2][1]), 0.375 * q * L, 1e-9);
  const Krachtsverdeling2D kv = GetoondeKrachtsverdeling2D(t.b.m, r, 1, BelastingKeuze2D::Basis(1));
  ExpectRel(std::abs(kv.MomentVerdeling[200]), q * L * L / 8, 1e-9);
}

TEST(Omhullenden2D, CombinatieIsPuntsgewijzeSomEnEenGevalIsDatGeval) {
  TweeVelden t;
  const Resultaten2D r = Reken(t.b.m);
  for (int staaf : {1, 2}) {
    SCOPED_TRACE(staaf);
    const Krachtsverdeling2D g = GetoondeKrachtsverdeling2D(t.b.m, r, staaf, BelastingKeuze2D::Basis(1));
    const Krachtsverdeling2D q = GetoondeKrachtsverdeling2D(t.b.m, r, staaf, BelastingKeuze2D::Basis(2));
    const Krachtsverdeling2D c = GetoondeKrachtsverdeling2D(t.b.m, r, staaf, BelastingKeuze2D::Combinatie(1));
    for (std::size_t i = 0; i <= 200; i += 25) {
      ExpectRel(c.MomentVerdeling[i], 1.2 * g.MomentVerdeling[i] + 1.5 * q.MomentVerdeling[i], 1e-9, 1.0);
      ExpectRel(c.DwarsKrachtVerdeling[i], 1.2 * g.DwarsKrachtVerdeling[i] + 1.5 * q.DwarsKrachtVerdeling[i], 1e-9, 1.0);
    }
    Omhullenden2D een(t.b.m, r);
    een.Reset(staaf);
    een.VoegToe(BelastingKeuze2D::Basis(2));
    EXPECT_EQ(een.Lijnen[Omhullenden2D::M].Max, een.Lijnen[Omhullenden2D::M].Min);
    for (std::size_t i = 0; i <= 200; ++i) EXPECT_EQ(een.Lijnen[Omhullenden2D::M].Max[i], q.MomentVerdeling[i]);
    // Over both cases the lines take the pointwise extremes.
    Omhullenden2D beide(t.b.m, r);
    beide.Reset(staaf);
    beide.VoegToe(BelastingKeuze2D::Basis(1));
    beide.VoegToe(BelastingKeuze2D::Basis(2));
    EXPECT_EQ(beide.AantalGevallen(), 2);
    for (std::size_t i = 0; i <= 200; i += 20) {
      EXPECT_EQ(beide.Lijnen[Omhullenden2D::V].Max[i], std::max(g.DwarsKrachtVerdeling[i], q.DwarsKrachtVerdeling[i]));
      EXPECT_EQ(beide.Lijnen[Omhullenden2D::V].Min[i], std::min(g.DwarsKrachtVerdeling[i], q.DwarsKrachtVerdeling[i]));
    }
  }
}

// The elastic check along a bar: fibre stresses N/A ± M/W in N/mm², the unity check against
// the allowable stresses; a point at exactly the allowable stress has unity 1.
TEST(PuntwaardenLangsStaaf2D, ElastischeVezelSpanningenEnUnity) {
  ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(2, 0);
  b.Staaf(k1, k2, kE, kA, kI);
  b.m.StEig.SE[0][4] = b.m.StEig.SE[0][5] = 1e-4;  // W [m³]
  b.m.StEig.SE[0][8] = 100, b.m.StEig.SE[0][9] = -110;
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = true;
  b.Inklemming(k1);
  b.KnoopLast(1, k2, -100, 0, 0);
  const Resultaten2D r = Reken(b.m);
  const Krachtsverdeling2D kv = GetoondeKrachtsverdeling2D(b.m, r, 1, BelastingKeuze2D::Basis(1));
  const std::vector<PuntWaarde2D> p = PuntwaardenLangsStaaf2D(b.m, BelastingKeuze2D::Basis(1), kv).Punten;
  ASSERT_EQ(p.size(), 201u);
  // N = −100 kN over A = 0.01 m²: −10 N/mm² at both fibres, unity 10/110.
  ASSERT_TRUE(p[100].Boven && p[100].Onder && p[100].Unity);
  ExpectRel(*p[100].Boven, -10.0, 1e-9);
  ExpectRel(*p[100].Onder, -10.0, 1e-9);
  ExpectRel(*p[100].Unity, 10.0 / 110.0, 1e-9);
}

// A point load between two division points (support/puntlasttussenpunten.h): the checks of
// the bar take the place of the load, where M = P·a·b/L; the points alone give the 0.25 %
// lower value of the point beside it. The elastic stress M/W_el (N = 0) and the
// Eurocode 3 check of the class 1 section under M and a tension of 400 kN, by hand; the
// envelope over the one case has the same extremes.
TEST(PuntwaardenVanGeval2D, PuntlastTussenTweeDelingspuntenGeeftDeTopOnderDeLast) {
  using P = kvtest::PuntlastTussenPunten;
  struct Geval {
    const char* naam;
    bool ec3;
    double N;
    double unity, unityPunt;  // under the load, at point 67
  };
  const Geval gevallen[] = {
      {"elastisch", false, 0, P::Sigma(P::M()) / P::fy, P::Sigma(P::MPunt()) / P::fy},
      {"eurocode 3", true, 400, P::UnityEC3(P::M(), 400), P::UnityEC3(P::MPunt(), 400)},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const ModelBouwer2D b = kvtest::PuntlastTussenPunten2D(g.ec3, g.N);
    const Resultaten2D r = Reken(b.m);
    const BelastingKeuze2D k = BelastingKeuze2D::Basis(1);
    const Krachtsverdeling2D kv = GetoondeKrachtsverdeling2D(b.m, r, 1, k);
    const PuntwaardenStaaf2D p = PuntwaardenVanGeval2D(b.m, r, k, kv);
    ASSERT_EQ(p.Punten.size(), 201u);
    // The load's place, once with the shear before it and once with that after it.
    ASSERT_EQ(p.Tussen.size(), 2u);
    for (const TussenPuntWaarde2D& t : p.Tussen) {
      EXPECT_EQ(t.x, P::a);
      ExpectRel(t.M, P::M(), 1e-12);
      ExpectRel(t.N, g.N, 1e-12, 1.0);
    }
    ExpectRel(std::fabs(p.Tussen[0].V - p.Tussen[1].V), P::P, 1e-12);
    double punten = 0, alle = 0, boven = -1e28, onder = 1e28;
    for (const PuntWaarde2D& w : p.Punten) punten = std::max(punten, w.Unity.value_or(1e28));
    p.VoorElke([&](const PuntWaarde2D& w) {
      alle = std::max(alle, w.Unity.value_or(1e28));
      if (w.Boven) boven = std::max(boven, *w.Boven);
      if (w.Onder) onder = std::min(onder, *w.Onder);
    });
    ExpectRel(punten, g.unityPunt, 1e-9);
    ExpectRel(alle, g.unity, 1e-9);
    if (!g.ec3) {
      ExpectRel(boven, P::Sigma(P::M()), 1e-9);
      ExpectRel(onder, -P::Sigma(P::M()), 1e-9);
    }
    Omhullenden2D o(b.m, r);
    o.Reset(1);
    o.VoegToe(k);
    ExpectRel(o.Uitersten[Omhullenden2D::Unity][1], g.unity, 1e-9);
    ExpectRel(o.Uitersten[Omhullenden2D::M][1], P::M(), 1e-12);
    if (!g.ec3) ExpectRel(o.Uitersten[Omhullenden2D::Onder][0], -P::Sigma(P::M()), 1e-9);
  }
}

}  // namespace
}  // namespace puntwaarden2d_test
