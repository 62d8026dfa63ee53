// Plastic hinges and the ultimate-load search against the kinematic theorem, the rules of
// the hinge update and the search, and the load division of a split bar.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "bardiagrams/krachtsverdeling2d.h"
#include "geometry/staafgeometrie.h"
#include "nietlineairhulp.h"
#include "nonlinear/bezwijkzoeker.h"
#include "nonlinear/plastischescharnieren2d.h"
#include "nonlinear/scharnierinstaaf2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace plastisch_test {

namespace {

using kvtest::ModelBouwer2D;
using kvtest::NietLineairModel;
using kvtest::NietLineairRun;
using kvtest::T;

constexpr double E = 2.1e8, A = 1e-2, I = 1e-4, Mp = 100;

void PlastischeMomenten(Model& m, double mp) {
  m.StEig.PlastischeScharnieren2D.assign(m.AantalStaven, {mp, mp, 1e9, 1e9, 1, 1});
}

// Fixed-base portal, h = 4, span 6 with a node at mid-span; H at beam level, V at mid-span.
Model Portaal(double H, double V) {
  auto b = NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  b.m.AlleenPlastischeAansluitingen = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(3, 4), n4 = b.Knoop(6, 4), n5 = b.Knoop(6, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Staaf(n3, n4, E, A, I);
  b.Staaf(n4, n5, E, A, I);
  b.Inklemming(n1);
  b.Inklemming(n5);
  b.KnoopLast(1, n2, H, 0, 0);
  b.KnoopLast(1, n3, 0, -V, 0);
  PlastischeMomenten(b.m, Mp);
  return b.m;
}

TEST(Plastisch, PortaalBezwijktBijHetGecombineerdeMechanisme) {
  // Kinematic theorem: sway 4Mp/(H·h) = 10, beam 4Mp/(V·L/2) = 6.67, combined
  // 6Mp/(H·h + V·L/2) = 6.0; the search must end at the smallest, 6.0.
  struct Geval {
    const char* naam;
    double H, V, lambda;
  };
  for (const Geval g : {Geval{"gecombineerd", 10, 20, 6 * Mp / (10 * 4 + 20 * 3)},
                        Geval{"alleenV", 0, 20, 8 * Mp / (20 * 6)}}) {
    SCOPED_TRACE(g.naam);
    Model m = Portaal(g.H, g.V);
    m.BezwijkBerekeningNietLineair = true;
    m.OndergrensVermenigvuldiger = 1;
    m.BovengrensVermenigvuldiger = 10;
    NietLineairRun run(m);
    ASSERT_TRUE(run.gelukt);
    const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
    EXPECT_LE(f, g.lambda + 1e-9);
    EXPECT_GT(f, g.lambda - 2e-4);
    EXPECT_NE(kvtest::LeesBestand(run.opdracht.UitvoerFile).find(T(1770)), std::string::npos);
    EXPECT_TRUE(run.shell.Berichten().empty());
  }
}

TEST(Plastisch, OnderDeBezwijklastDragenScharnierenHunPlastischMoment) {
  // At λ = 5.9 the combined mechanism lacks one hinge: the three formed carry exactly Mp,
  // the user's model is not touched, and the plastic moments act unscaled.
  Model m = Portaal(10, 20);
  m.VermenigvuldigingsfactorNietLineair = 5.9;
  NietLineairRun run(m);
  ASSERT_TRUE(run.gelukt);
  // The bending moment at the bar ends (the moment lines include the plastic moments
  // that act on hinged ends as loads).
  int opMp = 0;
  for (int b = 1; b <= 4; ++b) {
    const auto kv = KrachtsverdelingVanSlot2D(run.weg.RekenModel(), run.r(), b, 0);
    for (double M : {kv.MomentVerdeling[0], kv.MomentVerdeling[200]}) {
      EXPECT_LE(std::fabs(M), Mp * (1 + 1e-9));
      opMp += std::fabs(std::fabs(M) - Mp) < 1e-6;
    }
  }
  EXPECT_GE(opMp, 4);  // three hinges, one of them where two bar ends meet
  // The leeward foot's hinge moved into its support (the windward foot is the hinge still
  // missing): the report names node 5 alone.
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  const auto plaats = rapport.find(T(2470));
  ASSERT_NE(plaats, std::string::npos);
  const std::string lijst = rapport.substr(plaats, rapport.find("Base load case", plaats) - plaats);
  EXPECT_NE(lijst.find("\\par    5"), std::string::npos);
  EXPECT_EQ(lijst.find("\\par    1"), std::string::npos);
  EXPECT_EQ(m.Opleggingen[1][2], 0);  // the user's copy keeps its clamped foot
  EXPECT_EQ(m.StaafAansluitingen[0].AanSluitStijfheid[0], VrijeWaarde);
}

TEST(Plastisch, OndergrensInstabielGeeftMelding3875) {
  Model m = Portaal(10, 20);
  m.BezwijkBerekeningNietLineair = true;
  m.OndergrensVermenigvuldiger = 7;
  m.BovengrensVermenigvuldiger = 9;
  NietLineairRun run(m);
  EXPECT_FALSE(run.gelukt);
  ASSERT_EQ(run.shell.Teksten().size(), 1u);
  EXPECT_EQ(run.shell.Teksten()[0], "The frame is not stable for the entered lowest multiplication factor (   "
                                    "7.000); reduce this value and start the calculation again.");
}

/// Propped cantilever of length kGeschoordL (clamped at node 1, pinned at node 2) with
/// plastic hinges, under a uniform load kGeschoordW on its one bar, every bar's Mp set.
constexpr double kGeschoordL = 4, kGeschoordW = 10;
ModelBouwer2D GeschoordeUitkraging() {
  auto b = NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(kGeschoordL, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.Scharnier(n2);
  b.Verdeeld(1, 1, kGeschoordW, kGeschoordW);
  PlastischeMomenten(b.m, Mp);
  return b;
}

TEST(Plastisch, BinnenScharnierInGeschoordeUitkraging) {
  // Propped cantilever (clamped at node 1, pinned at node 2) under uniform w: a hinge at
  // the clamp, then one inside the bar at 0.586 L; collapse at w = 2(3 + 2√2)·Mp/L².
  constexpr double L = kGeschoordL, w = kGeschoordW;
  auto b = GeschoordeUitkraging();
  const double lambda = 2 * (3 + 2 * std::sqrt(2.0)) * Mp / (L * L) / w;
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 1;
  b.m.BovengrensVermenigvuldiger = 10;
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
  EXPECT_LE(f, lambda * (1 + 1e-3));
  EXPECT_GT(f, lambda * (1 - 1e-3));
}

// Fixed-base frame of `velden` bays (h = 4, spans 6), each beam one bar with a point load
// V at its mid-span, H at the left eaves; the beams' Mp = 100, the columns' `MpKolom`;
// hinges inside bars allowed.
Model Raam(int velden, double H, double V, double MpKolom = Mp) {
  auto b = NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  std::vector<int> kop;
  for (int k = 0; k <= velden; ++k) {
    const int voet = b.Knoop(6.0 * k, 0);
    kop.push_back(b.Knoop(6.0 * k, 4));
    b.Inklemming(voet);
    b.Staaf(voet, kop.back(), E, A, I);
  }
  for (int k = 0; k < velden; ++k) b.Punt(1, b.Staaf(kop[k], kop[k + 1], E, A, I), 3.0, V);
  b.KnoopLast(1, kop[0], H, 0, 0);
  PlastischeMomenten(b.m, Mp);
  for (int k = 0; k <= velden; ++k) b.m.StEig.PlastischeScharnieren2D[k] = {MpKolom, MpKolom, 1e9, 1e9, 1, 1};
  return b.m;
}

// Propped cantilever L = 4 (clamped at node 1, pinned at node 2), one bar, point load 10
// at `a` from the clamp.
Model GeschoordeUitkragingMetPuntlast(double a) {
  auto b = GeschoordeUitkraging();
  b.m.AantalVerdeeldeBelastingen[0] = 0;
  b.m.StaafVerdeeldeBelastingen[0] = {};
  b.Punt(1, 1, a, 10);
  return b.m;
}

TEST(Plastisch, BezwijklastMetScharnierInDeStaafVolgtHetMechanisme) {
  // Collapse factors by the kinematic theorem (Mp = 100; θ the rotation of a column or of
  // the clamped part; a point load at a division point, so the hinge under it is exact):
  // - portal (H = 10, V = 20, h = 4, L = 6): beam 4Mp/(V·L/2) = 6.667, sway 4Mp/(H·h) = 10,
  //   combined (windward foot θ, mid-span 2θ, leeward top 2θ, leeward foot θ)
  //   6Mp/(H·h + V·L/2) = 600/100 = 6.0. Statics at 6.0: the sway equation
  //   H·h = −M_A + M_B − M_D + M_E gives M_B = −60 at the windward top, within Mp.
  // - the same portal with columns of Mp = 150 (H = V = 20): the joints yield in the beam.
  //   Beam 400/60 = 6.667; sway (300 + 200)/80 = 6.25; combined (150 + 2·100 + 2·100 +
  //   150)/(80 + 60) = 5.0, with M_B = 0 by the sway equation. The leeward beam end yields
  //   first while its column stays rigid: the node then carries the opposite moment.
  // - two bays (H = 30, V = 20 on both beams): beam 6.667; sway (3 feet, 3 tops)
  //   6Mp/(H·h) = 5.0; sway + left beam: feet 3θ, left mid-span 2θ, left beam end and
  //   column top at the middle joint θ + θ, right column top θ, 8Mp/(H·h + V·3) =
  //   800/180 = 4.444; sway + right beam: feet 3θ, left top θ, middle joint θ, right
  //   mid-span 2θ, right top 2θ, 9Mp/180 = 5.0; sway + both beams: 11Mp/(120 + 2·60) = 4.583.
  //   The smallest, 40/9, governs.
  // - propped cantilever (P = 10 at a = 3 from the clamp, b = 1): clamp θ, under the load
  //   θ + φ with aθ = bφ: λ = Mp(2/a + 1/b)/P = 100·(2/3 + 1)/10 = 16.667.
  // In the frames the hinge inside the beam forms while hinges at bar ends already act.
  struct Geval {
    const char* naam;
    Model m;
    double onder, boven, lambda;
  };
  const Geval gevallen[] = {
      {"portaal", Raam(1, 10, 20), 1, 10, 6.0},
      {"portaalSterkeKolommen", Raam(1, 20, 20, 150), 1, 10, 5.0},
      {"tweeVelden", Raam(2, 30, 20), 1, 10, 800.0 / 180},
      {"geschoordMetPuntlast", GeschoordeUitkragingMetPuntlast(3), 1, 20, 100 * (2.0 / 3 + 1) / 10}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = g.m;
    m.BezwijkBerekeningNietLineair = true;
    m.OndergrensVermenigvuldiger = g.onder;
    m.BovengrensVermenigvuldiger = g.boven;
    NietLineairRun run(m);
    ASSERT_TRUE(run.gelukt);
    const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
    EXPECT_LE(f, g.lambda + 1e-9);
    EXPECT_GT(f, g.lambda - 2e-4);
    EXPECT_TRUE(run.shell.Berichten().empty());
  }
}

// A solver that only gives a moment line: a parabola with its peak at 0.585 L.
class MomentLijnRekenaar : public PassRekenaar2D {
 public:
  double piek = 150;
  bool Los(const Model&, const PassVraag2D&, PassUitkomst2D&) override { return false; }
  void BewaarGeval(int) override {}
  std::vector<double> MomentLijn(const Model&, int, int) override {
    std::vector<double> M(201);
    for (int j = 0; j <= 200; ++j) M[j] = piek * (1 - std::pow((j - 117) / 117.0, 2));
    return M;
  }
  std::array<double, 2> EindRotaties(const Model&, int, int) override { return {0, 0}; }
};

// Resultant [F] and its moment about node I [F·L] of the transverse loads of case 1 on
// bar `b`, their positions shifted by `x0` (the loads all act in one direction).
std::array<double, 2> Resultante(const Model& m, int b, double x0) {
  double F = 0, M = 0;
  auto blok = [&](double B1, double F1, double B2, double F2) {
    const double l = B2 - B1, f = (F1 + F2) / 2 * l;
    F += f;
    M += l * l * (F1 / 6 + F2 / 3) + (B1 + x0) * f;
  };
  const double L = StaafEindenEnLengte2D(m, b, Excentriciteit::Zonder).Lengte;
  const auto& q = m.StaafVerdeeldeBelastingen[0];
  for (int k = 0; k < m.AantalVerdeeldeBelastingen[0]; ++k)
    if (q.QQSN[k] == b) blok(0, q.Q1[k], L, q.Q2[k]);
  const auto& bl = m.StaafBlokBelastingen[0];
  for (int k = 0; k < m.AantalBlokBelastingen[0]; ++k)
    if (bl.BBSN[k] == b) blok(bl.B1[k], bl.F1[k], bl.B2[k], bl.F2[k]);
  const auto& dr = m.StaafDriehoekBelastingen[0];
  for (int k = 0; k < m.AantalDriehoekBelastingen[0]; ++k)
    if (dr.DRSN[k] == b) blok(0, 0, dr.XD[k], dr.DF[k]), blok(dr.XD[k], dr.DF[k], L, 0);
  const auto& p = m.StaafPuntBelastingen[0];
  for (int k = 0; k < m.AantalPuntBelastingen[0]; ++k)
    if (p.FFSN[k] == b) F += p.FF[k], M += p.FF[k] * (p.XF[k] + x0);
  const auto& mm = m.StaafMomentBelastingen[0];
  for (int k = 0; k < m.AantalMomentBelastingen[0]; ++k)
    if (mm.MMSN[k] == b && !mm.PlastischMoment[k]) M += mm.MM[k];
  const auto& w = m.WillekeurigeBelastingen2D.Belasting[0][b - 1];
  for (int i = 1; i < 10; ++i)
    if (w[2 * i + 2] > w[2 * i]) blok(w[2 * i], w[2 * i + 1], w[2 * i + 2], w[2 * i + 3]);
  return {F, M};
}

TEST(Plastisch, BinnenScharnierOpDeelpuntVerdeeltDeLasten) {
  // A clamped bar of 4 m with every load kind of case 1; its moment line exceeds Mp inside,
  // largest at point 117 of 200: the bar is split there, and the loads on the two parts
  // have the same resultant and the same moment about the old node I as before.
  constexpr double L = 4;
  auto b = NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.Inklemming(n2);
  PlastischeMomenten(b.m, Mp);
  b.Verdeeld(1, 1, 2, 6);
  b.Punt(1, 1, 1.0, 5);
  b.Punt(1, 1, 3.5, 7);
  b.Moment(1, 1, 3.0, 4);
  auto blok = [&](double B1, double F1, double B2, double F2) {
    auto& q = b.m.StaafBlokBelastingen[0];
    q.BBSN.push_back(1), q.B1.push_back(B1), q.F1.push_back(F1), q.B2.push_back(B2), q.F2.push_back(F2);
    q.HB.push_back(-90), q.HBGlobaal.push_back(true);
    ++b.m.AantalBlokBelastingen[0];
  };
  blok(1.5, 3, 3.0, 1);  // spans the hinge
  blok(3.0, 2, 3.8, 4);  // wholly beyond it
  blok(0.2, 1, 0.9, 1);  // wholly before it
  auto driehoek = [&](double XD, double DF) {
    auto& q = b.m.StaafDriehoekBelastingen[0];
    q.DRSN.push_back(1), q.XD.push_back(XD), q.DF.push_back(DF), q.HD.push_back(-90), q.HDGlobaal.push_back(true);
    ++b.m.AantalDriehoekBelastingen[0];
  };
  driehoek(1.0, 3);  // apex before the hinge
  driehoek(3.2, 2);  // apex beyond it
  auto& W = b.m.WillekeurigeBelastingen2D;
  W.Belasting.assign(2, std::vector<std::array<double, 22>>(1));
  W.Globaal.assign(2, std::vector<bool>(1, true));
  W.Belasting[0][0] = {0, -90, 0.5, 1, 2.0, 4, 3.0, 2, 0, 0};
  b.m.WillekeurigeBelastingAanwezig = {true, false};
  const auto voor = Resultante(b.m, 1, 0);

  NietLineairStaat2D s;
  s.OorspronkelijkAantalStaven = 1;
  s.OorspronkelijkAantalKnopen = 2;
  s.ScharnierToestand.assign(1, {});
  s.PlastischMomentI.assign(1, 0);
  s.PlastischMomentJ.assign(1, 0);
  s.AansluitStijfhedenOrigineel.assign(1, {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde});
  s.StaafWaarden.assign(1, {0, 0, 0, 0, 0});
  s.KnoopGemarkeerd.assign(2, 0);
  s.KnoopBelastingenOrigineel.assign(7, 0.0);
  s.BinnenKnoopMomenten.assign(6, 0.0);
  MomentLijnRekenaar r;
  ASSERT_EQ(PlastischeScharnierenInStaven2D(b.m, s, r), 1);
  const double d = 117 * L / 200;
  ASSERT_EQ(b.m.AantalStaven, 2);
  EXPECT_EQ(b.m.KnoopCoordinaten[2][0], d);
  EXPECT_EQ(b.m.StaafKnopen[0][1], 3);
  EXPECT_EQ(b.m.StaafKnopen[1][0], 3);
  EXPECT_EQ(b.m.StaafKnopen[1][1], 2);
  EXPECT_TRUE(b.m.StaafAansluitingen[1].PlastischScharnier[0]);
  EXPECT_EQ(s.BinnenKnoopMomenten[3 * 2 + 2], Mp);   // +Mp on the new node
  EXPECT_EQ(s.PlastischMomentI[1], -Mp);            // −Mp at the start of the new bar
  const auto oud = Resultante(b.m, 1, 0), nieuw = Resultante(b.m, 2, d);
  ExpectRel(oud[0] + nieuw[0], voor[0], 1e-12);
  ExpectRel(oud[1] + nieuw[1], voor[1], 1e-12);
  // Every load on the old part lies within its new length.
  const auto& p = b.m.StaafPuntBelastingen[0];
  for (int k = 0; k < b.m.AantalPuntBelastingen[0]; ++k)
    if (p.FFSN[k] == 1) {
      EXPECT_LE(p.XF[k], d);
    }

  // A second check never tests the split bar again.
  EXPECT_EQ(PlastischeScharnierenInStaven2D(b.m, s, r), 0);
}

TEST(Plastisch, DerdeScharnierInEenStaafIsEenMechanisme) {
  auto b = NietLineairModel();
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0);
  b.Staaf(n1, n2, E, A, I);
  PlastischeMomenten(b.m, Mp);
  NietLineairStaat2D s;
  s.OorspronkelijkAantalStaven = 1;
  s.ScharnierToestand = {{true, true, false, {}}};
  s.StaafWaarden.assign(1, {0, 0, 0, 0, 0});
  MomentLijnRekenaar r;
  EXPECT_EQ(PlastischeScharnierenInStaven2D(b.m, s, r), 0);
  EXPECT_TRUE(s.MechanismeGevonden);
  EXPECT_EQ(s.MechanismeStaaf, 1);
  EXPECT_EQ(b.m.AantalStaven, 1);
}

TEST(Plastisch, LiggerMechanismeMetBinnenScharnierInHetRapport) {
  // Fixed-base portal (h = 4, span 6 as one bar) with uniform w on the beam: the beam
  // mechanism at w = 16 Mp/L². The hinge inside the beam forms before the last hinge, so
  // the final run at the last stable factor holds the split beam; the report lists the
  // new node at mid-span and the new bar.
  auto b = NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(6, 4), n4 = b.Knoop(6, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Staaf(n3, n4, E, A, I);
  b.Inklemming(n1);
  b.Inklemming(n4);
  b.Verdeeld(1, 2, 20, 20);
  PlastischeMomenten(b.m, Mp);
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 0.5;
  b.m.BovengrensVermenigvuldiger = 5;
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  const Model& rm = run.weg.RekenModel();
  const double lambda = 16 * Mp / (20 * 36);
  EXPECT_LE(rm.VermenigvuldigingsfactorNietLineair, lambda + 1e-9);
  EXPECT_GT(rm.VermenigvuldigingsfactorNietLineair, lambda - 2e-4);
  ASSERT_EQ(rm.AantalStaven, 4);
  EXPECT_EQ(rm.KnoopCoordinaten[4][0], 3.0);
  EXPECT_EQ(rm.KnoopCoordinaten[4][1], 4.0);
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  EXPECT_NE(rapport.find(T(2466)), std::string::npos);
  EXPECT_NE(rapport.find("    5               3.000              4.000"), std::string::npos);
  EXPECT_NE(rapport.find("   4         5          3"), std::string::npos);
}

TEST(Plastisch, MeldingenBovenDeBezwijklastZonderZoeken) {
  // Beyond collapse without the search: a mechanism of end hinges is a singular system
  // (text 2404); a clamped beam whose span needs a third hinge names the bar (2439-2441,
  // then 2408). Neither gives results.
  constexpr double L = 4;
  auto beide = [&](bool geschoord) {
    auto b = NietLineairModel();
    b.m.PlastischeScharnierenBerekenen = true;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L / 2, 0), n3 = b.Knoop(L, 0);
    if (geschoord) {
      b.Staaf(n1, n2, E, A, I);
      b.Staaf(n2, n3, E, A, I);
      b.Scharnier(n3);
      b.KnoopLast(1, n2, 0, -10, 0);
      b.m.VermenigvuldigingsfactorNietLineair = 19;  // collapse at 6Mp/(PL) = 15
    } else {
      b.m.KnoopCoordinaten.pop_back();
      b.m.Opleggingen.pop_back();
      b.m.AantalKnopen = 2;
      for (auto& r : b.m.KnoopBelastingen) r.resize(7);
      b.Staaf(n1, n2, E, A, I);
      b.Inklemming(n2);
      b.Verdeeld(1, 1, 10, 10);
      b.m.KnoopCoordinaten[1][0] = L;
      b.m.VermenigvuldigingsfactorNietLineair = 12;  // collapse at 16Mp/(wL²) = 10
    }
    b.Inklemming(n1);
    PlastischeMomenten(b.m, Mp);
    return b.m;
  };
  {
    NietLineairRun run(beide(true));
    EXPECT_FALSE(run.gelukt);
    EXPECT_EQ(run.shell.Teksten(), std::vector<std::string>{T(2404)});
  }
  {
    NietLineairRun run(beide(false));
    EXPECT_FALSE(run.gelukt);
    EXPECT_EQ(run.shell.Teksten(), (std::vector<std::string>{
        "In the original beam no. 1 three plastic hinges are occurring. This means that this beams and therefore the "
        "whole frame is unstable. The calculation will be stopped. Enlarge the plastic moment capacity of beam no. 1 "
        "and/or decrease the loads", T(2408)}));
  }
}

TEST(Plastisch, RegelsVanDeScharnierUpdate) {
  // Bars 1-2-3 in a line, all rigid; bar 2's end moments equal Mp exactly: a hinge forms
  // at node J (≥) and not at node I (>).
  ModelBouwer2D b;
  for (int i = 0; i < 4; ++i) b.Knoop(i, 0);
  for (int i = 1; i <= 3; ++i) b.Staaf(i, i + 1, E, A, I);
  b.m.PlastischeScharnierenBerekenen = true;
  PlastischeMomenten(b.m, Mp);
  NietLineairStaat2D s;
  s.OorspronkelijkAantalStaven = 3;
  s.ScharnierToestand.assign(3, {});
  s.PlastischMomentI.assign(3, 0);
  s.PlastischMomentJ.assign(3, 0);
  s.AansluitStijfhedenOrigineel.assign(3, {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde});
  s.KnoopGemarkeerd.assign(4, 0);
  s.ExtraKnoopLasten.assign(1, std::vector<double>(12, 0.0));
  s.StaafWaarden = {{0, 0, 0, 0, 0}, {0, 0, 0, Mp, -Mp}, {0, 0, 0, 0, 0}};
  PlastischeScharnierenEinden2D(b.m, s);
  EXPECT_FALSE(s.ScharnierToestand[1].LKnoop);
  EXPECT_TRUE(s.ScharnierToestand[1].RKnoop);
  EXPECT_EQ(s.PlastischMomentJ[1], -Mp);
  EXPECT_EQ(b.m.StaafAansluitingen[1].AanSluitStijfheid[2], 0);
  // The hinge at J: +Mp(signed) on the bar end, the opposite on node 3, unscaled.
  ASSERT_EQ(b.m.AantalMomentBelastingen[0], 1);
  EXPECT_EQ(b.m.StaafMomentBelastingen[0].MM[0], -Mp);
  EXPECT_TRUE(b.m.StaafMomentBelastingen[0].PlastischMoment[0]);
  EXPECT_EQ(s.ExtraKnoopLasten[0][3 * 2 + 2], Mp);
}

TEST(Plastisch, KwartLengteGrens) {
  // Exactly a quarter of the longest bar passes; anything above it fails.
  EXPECT_FALSE(BovenKwartLengte({{0.6, 0.8, 0}}, 4.0));
  EXPECT_TRUE(BovenKwartLengte({{0.6, 0.8000001, 0}}, 4.0));
}

TEST(Bezwijkzoeker, StabieleConstructieLooptTotEenStapVoorbijDeBovengrens) {
  // 0.5 to 1.75 in steps of 0.125 (exact in binary): the check at 0.5, the loop from 0.5
  // to 1.875, then the final run at 1.75.
  std::vector<double> factoren, eind;
  const auto z = ZoekBezwijkLast(0.5, 1.75, [&](double f, bool e) {
    (e ? eind : factoren).push_back(f);
    return RunAfloop::Stabiel;
  });
  ASSERT_EQ(z.soort, BezwijkZoekUitkomst::Soort::Klaar);
  std::vector<double> verwacht = {0.5};
  for (int i = 0; i <= 11; ++i) verwacht.push_back(0.5 + 0.125 * i);
  EXPECT_EQ(factoren, verwacht);
  EXPECT_EQ(eind, std::vector<double>{1.75});
  EXPECT_EQ(z.factor, 1.75);
}

TEST(Bezwijkzoeker, NaBezwijkenTerugEnHalveStap) {
  // Breaks down from 1.5 on (1.0 to 2.0, step 0.1): 1.4 stable, 1.5 down, then 1.45, 1.5
  // (down again: back to 1.45, step 0.025) ...; the final run at the last stable factor.
  std::vector<double> factoren;
  const auto z = ZoekBezwijkLast(1.0, 2.0, [&](double f, bool) {
    factoren.push_back(f);
    return f >= 1.5 - 1e-12 ? RunAfloop::Bezweken : RunAfloop::Stabiel;
  });
  ASSERT_EQ(z.soort, BezwijkZoekUitkomst::Soort::Klaar);
  ASSERT_GE(factoren.size(), 10u);
  EXPECT_NEAR(factoren[6], 1.5, 1e-12);
  EXPECT_NEAR(factoren[7], 1.45, 1e-12);
  EXPECT_NEAR(factoren[8], 1.5, 1e-12);
  EXPECT_NEAR(factoren[9], 1.475, 1e-12);
  EXPECT_LT(z.factor, 1.5);
  EXPECT_GT(z.factor, 1.5 - 2e-4);  // within the step before the last halving
  EXPECT_EQ(factoren.back(), z.factor);
}

TEST(Bezwijkzoeker, FoutBeeindigtDeZoektocht) {
  int runs = 0;
  const auto z = ZoekBezwijkLast(1, 2, [&](double f, bool) {
    ++runs;
    return f > 1.25 ? RunAfloop::Fout : RunAfloop::Stabiel;
  });
  EXPECT_EQ(z.soort, BezwijkZoekUitkomst::Soort::Fout);
  EXPECT_EQ(runs, 5);  // 1.0 twice, 1.1, 1.2, 1.3
}

}  // namespace

namespace {

TEST(Plastisch, EindkrachtenTabelToontHetPlastischMomentInHetScharnier) {
  // The propped cantilever of BinnenScharnierInGeschoordeUitkraging at collapse
  // (λ = 2(3 + 2√2)·Mp/(w·L²) = 7.286): the clamp has yielded and its hinge moved into
  // the support; the end-force table shows the plastic moment that acts there, Mp = 100
  // (hogging: counter-clockwise on the bar end at node 1, as the elastic end moment that
  // formed it), marked " plast.", not the ~0 that passes the hinge.
  constexpr double L = kGeschoordL, w = kGeschoordW;
  auto b = GeschoordeUitkraging();
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 1;
  b.m.BovengrensVermenigvuldiger = 10;
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  const auto tabel = rapport.rfind(T(2418));
  ASSERT_NE(tabel, std::string::npos);
  // Bar 1, node 1: "  1" + 8 blanks, "  1" + 6 blanks, N, 9 blanks, 5 blanks, V, M.
  const auto rij = rapport.find("  1          1      ", tabel);
  ASSERT_NE(rij, std::string::npos);
  const std::string regel = rapport.substr(rij, rapport.find("\\par", rij) - rij);
  std::istringstream velden(regel);
  int staaf = 0, knoop = 0;
  double N = 0, V = 0, M = 0;
  std::string merk;
  velden >> staaf >> knoop >> N >> V >> M >> merk;
  SCOPED_TRACE(regel);
  ExpectRel(M, Mp, 5e-4);  // printed to four digits
  EXPECT_EQ(merk, "plast.");
  // The shear at the clamp with Mp there: λ·w·L/2 + Mp/L (statics of the span).
  const double lambda = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
  ExpectRel(V, lambda * w * L / 2 + Mp / L, 5e-4);
  // The next row, the bar's end at the prop, carries no plastic moment and no mark.
  const auto volgende = rij + regel.size() + 4;
  const std::string regelJ = rapport.substr(volgende, rapport.find("\\par", volgende) - volgende);
  EXPECT_NE(regelJ.find("  2 "), std::string::npos) << regelJ;
  EXPECT_EQ(regelJ.find("plast."), std::string::npos) << regelJ;
}

TEST(Plastisch, EindMomentGelijkAanMpIsGemarkeerd) {
  // The propped cantilever with P = 10 at mid-span: its clamp reaches Mp at λ = Mp /
  // (3PL/16) = 13.333. Just below, within the break-off error (1e-5), the rigid clamp end
  // carries Mp without a hinge and its row is marked " plast."; 1e-3 below it is not.
  const double lambda1 = Mp / (3 * 10 * 4 / 16.0);
  for (const double onder : {1e-7, 1e-3}) {
    SCOPED_TRACE(onder);
    Model m = GeschoordeUitkragingMetPuntlast(2);
    m.VermenigvuldigingsfactorNietLineair = lambda1 * (1 - onder);
    NietLineairRun run(m);
    ASSERT_TRUE(run.gelukt);
    EXPECT_FALSE(run.staat().ScharnierToestand[0].LKnoop);
    const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
    const auto tabel = rapport.rfind(T(2418));
    ASSERT_NE(tabel, std::string::npos);
    const auto rij = rapport.find("  1          1      ", tabel);
    ASSERT_NE(rij, std::string::npos);
    const std::string regel = rapport.substr(rij, rapport.find("\\par", rij) - rij);
    SCOPED_TRACE(regel);
    std::istringstream velden(regel);
    int staaf = 0, knoop = 0;
    double N = 0, V = 0, M = 0;
    std::string merk;
    velden >> staaf >> knoop >> N >> V >> M >> merk;
    ExpectRel(M, Mp * (1 - onder), 5e-4);
    EXPECT_EQ(merk, onder < m.AfbreekCriterium ? "plast." : "");
  }
}

/// A row of the last support-force table of a report: node, Fx, Fy, M and the mark.
struct OplegRij {
  int knoop = 0;
  double Fx = 1, Fy = 0, M = -1;
  std::string merk;
};

/// The rows of the last support-force table of `rapport` (rich text) against `verwacht`:
/// Fx 0, Fy within the four digits printed, M exact (0 printed as 0), the mark; returns
/// the rows read.
std::vector<OplegRij> ExpectOplegRijen(const std::string& rapport, const std::vector<OplegRij>& verwacht) {
  std::vector<OplegRij> gelezen;
  const auto tabel = rapport.rfind(T(2497));
  EXPECT_NE(tabel, std::string::npos);
  if (tabel == std::string::npos) return gelezen;
  for (const OplegRij& v : verwacht) {
    SCOPED_TRACE(v.knoop);
    // "  n" + 9 blanks, Fx, Fy, M, the mark.
    const auto rij = rapport.find("\\cf0   " + std::to_string(v.knoop) + "         ", tabel);
    EXPECT_NE(rij, std::string::npos);
    if (rij == std::string::npos) continue;
    const auto begin = rij + 5;
    const std::string regel = rapport.substr(begin, rapport.find("\\par", begin) - begin);
    SCOPED_TRACE(regel);
    OplegRij r;
    std::istringstream(regel) >> r.knoop >> r.Fx >> r.Fy >> r.M >> r.merk;
    EXPECT_EQ(r.knoop, v.knoop);
    EXPECT_EQ(r.Fx, 0);
    ExpectRel(r.Fy, v.Fy, 5e-4);
    if (v.M != 0) ExpectRel(r.M, v.M, 1e-9);
    else EXPECT_EQ(r.M, 0);
    EXPECT_EQ(r.merk, v.merk);
    gelezen.push_back(r);
  }
  return gelezen;
}

TEST(Plastisch, OplegMomentVanScharnierInDeOpleggingIsHetPlastischMoment) {
  // The propped cantilever with P = 10 at mid-span at its collapse factor λ = 6Mp/(P·L) =
  // 15 (mechanism: clamp θ, under the load 2θ; 3Mp·θ = λP·θL/2). The clamp yields first
  // (elastic 3PL/16 against 5PL/32 under the load) and its hinge moves into the support,
  // whose rotation is freed. The support still takes the plastic moment, Mp = 100
  // counter-clockwise, marked " plast."; statics of the bar with Mp at the clamp:
  // R1 = (λP·L/2 + Mp)/L = 100, R2 = (λP·L/2 − Mp)/L = 50.
  Model m = GeschoordeUitkragingMetPuntlast(2);
  m.BezwijkBerekeningNietLineair = true;
  m.OndergrensVermenigvuldiger = 1;
  m.BovengrensVermenigvuldiger = 20;
  NietLineairRun run(m);
  ASSERT_TRUE(run.gelukt);
  const double lambda = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair, P = 10, L = 4;
  ASSERT_NEAR(lambda, 6 * Mp / (P * L), 2e-4);
  const double R1 = (lambda * P * L / 2 + Mp) / L, R2 = (lambda * P * L / 2 - Mp) / L;
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  // The plastic moment printed is the one the results hold.
  for (const OplegRij& rij : ExpectOplegRijen(rapport, {{1, 0, R1, Mp, "plast."}, {2, 0, R2, 0, ""}}))
    EXPECT_EQ(run.r().OplegReactie(0, rij.knoop)[2], rij.M);
}

TEST(Plastisch, RapportZonderOmhullendeVanNietBerekendeGevallen) {
  // Two base cases on the propped cantilever (L = 4, Mp = 100); the run calculates case 2
  // alone, P = 10 at mid-span at λ = 14: past the clamp's yield (λ = 16Mp/(3PL) = 13.33),
  // short of collapse (15). The clamp carries Mp, so by statics R1 = (λP·L/2 + Mp)/L = 95,
  // R2 = (λP·L/2 − Mp)/L = 45. Case 1 (P = 60 at 1 m) is not calculated: the report shows
  // no envelope over the base cases, which would take in its slot, only case 2's table.
  constexpr double L = kGeschoordL, P = 10, lambda = 14;
  auto b = kvtest::NietLineairModel(2);
  b.m.PlastischeScharnierenBerekenen = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.Scharnier(n2);
  b.Punt(1, 1, 1, 60);
  b.Punt(2, 1, L / 2, P);
  PlastischeMomenten(b.m, Mp);
  b.m.NietLineairBasisBelastingGeval = 2;
  b.m.VermenigvuldigingsfactorNietLineair = lambda;
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  const std::string rapport = kvtest::LeesBestand(run.opdracht.UitvoerFile);
  EXPECT_EQ(rapport.find(T(4900)), std::string::npos);
  EXPECT_EQ(rapport.find(T(2472) + "1"), std::string::npos);
  EXPECT_NE(rapport.find(T(2472) + "2"), std::string::npos);
  const double R1 = (lambda * P * L / 2 + Mp) / L, R2 = (lambda * P * L / 2 - Mp) / L;
  EXPECT_EQ(ExpectOplegRijen(rapport, {{1, 0, R1, Mp, "plast."}, {2, 0, R2, 0, ""}}).size(), 2u);
}

}  // namespace
}  // namespace plastisch_test
