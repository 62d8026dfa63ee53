// Plastic hinges that unload together: two-bay frames in which, at one event, a beam end at
// the inner column top and the inner column foot unload while a new hinge forms at that
// column top in the other beam. Checked against the event-to-event analysis with closing
// (gebeurtenisreferentie.h): at a factor between each pair of events the run holds the
// displacements, rotations and moments of that state, with both hinges closed and their
// rotations locked in, also when one of them yields again later; and the collapse factor
// of the kinematic theorem. Then the locked rotation of a closed hinge in one solve,
// against the closed forms of a bar whose end section is turned against its node.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/verplaatsingslijn2d.h"
#include "gebeurtenisreferentie.h"
#include "nietlineairhulp.h"

// A namespace of its own: the test program compiles several test files as one.
namespace scharniersluiten_test {

namespace {

using kvtest::GebeurtenisReferentie;
using kvtest::NietLineairModel;
using kvtest::NietLineairRun;
using kvtest::ReferentieEinde;
using kvtest::ReferentieUitkomst;

constexpr double E = 2.1e8, h = 4, L = 8;

/// A member of the frame: its section and its plastic moment.
struct Lid {
  double A, I, Mp;
};

/// Feet 1, 2, 3 at x = 0, 8, 16 (clamped), tops 4, 5, 6 at y = 4; the left, inner and right
/// columns, beam 1 (4-5) with P1 down at a1, beam 2 (5-6) with P2 down at a2, H at node 4.
struct Raam {
  const char* naam;
  std::array<double, 5> Mp;  ///< the columns, beam 1, beam 2
  double H, P1, a1, P2, a2;
  double bezwijkFactor;  ///< kinematic theorem
};

// Beam 2 collapses with hinges at both its ends and under P2 (rotations δ/a2, δ/(L − a2)):
// λ·P2 = 2·Mp·(1/a2 + 1/(L − a2)).
// A: beam 1's end at node 5, then under P2, then the inner column foot; beam 2's start at
// node 5 then unloads both. B: the same four, then under P1, then beam 1's end at node 5
// yields again, its rotation still locked in from before.
const Raam kRamen[] = {
    {"A", {150, 140, 360, 120, 230}, 70, 120, 7, 130, 3, 2 * 230 * (1.0 / 3 + 1.0 / 5) / 130},
    {"B", {80, 80, 140, 70, 140}, 40, 80, 7, 100, 2, 2 * 140 * (1.0 / 2 + 1.0 / 6) / 100},
};
constexpr Lid kSecties[] = {{5.383e-3, 3.692e-5, 0}, {9.104e-3, 1.509e-4, 0}, {7.808e-3, 5.696e-5, 0},
                            {6.261e-3, 1.177e-4, 0}, {6.261e-3, 1.177e-4, 0}};

Lid LidVan(const Raam& r, int k) { return {kSecties[k].A, kSecties[k].I, r.Mp[k]}; }

/// The program's model: the loads on the beams as point loads inside them (hinges under
/// them split the beams), or with nodes 7 and 8 under them (every hinge at a bar end).
Model Programma(const Raam& r, bool knopenOnderLasten) {
  auto b = NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  for (int k = 0; k < 3; ++k) b.Inklemming(b.Knoop(L * k, 0));
  for (int k = 0; k < 3; ++k) b.Knoop(L * k, h);
  std::vector<int> lid;
  auto staaf = [&](int i, int j, int k) {
    const Lid l = LidVan(r, k);
    b.Staaf(i, j, E, l.A, l.I);
    lid.push_back(k);
  };
  for (int k = 0; k < 3; ++k) staaf(k + 1, k + 4, k);
  if (knopenOnderLasten) {
    b.Knoop(r.a1, h);
    b.Knoop(L + r.a2, h);
    staaf(4, 7, 3), staaf(7, 5, 3), staaf(5, 8, 4), staaf(8, 6, 4);
    b.KnoopLast(1, 7, 0, -r.P1, 0);
    b.KnoopLast(1, 8, 0, -r.P2, 0);
  } else {
    staaf(4, 5, 3), staaf(5, 6, 4);
    b.Punt(1, 4, r.a1, r.P1);
    b.Punt(1, 5, r.a2, r.P2);
  }
  b.KnoopLast(1, 4, r.H, 0, 0);
  b.m.StEig.PlastischeScharnieren2D.clear();
  for (int k : lid) b.m.StEig.PlastischeScharnieren2D.push_back({r.Mp[k], r.Mp[k], 1e9, 1e9, 1, 1});
  return b.m;
}

// The reference mesh: nodes 0 to 5 as the program's 1 to 6, node 6 under P1, node 7 under
// P2; elements 0 to 2 the columns, 3 and 4 beam 1, 5 and 6 beam 2.
GebeurtenisReferentie Referentie(const Raam& r) {
  GebeurtenisReferentie g;
  g.sluiten = true;
  for (int k = 0; k < 3; ++k) g.knopen.push_back({L * k, 0, {true, true, true}, {}});
  for (int k = 0; k < 3; ++k) g.knopen.push_back({L * k, h, {}, {}});
  g.knopen[3].last = {r.H, 0, 0};
  g.knopen.push_back({r.a1, h, {}, {0, -r.P1, 0}});
  g.knopen.push_back({L + r.a2, h, {}, {0, -r.P2, 0}});
  auto element = [&](int i, int j, int k) {
    const Lid l = LidVan(r, k);
    g.elementen.push_back({i, j, E, l.A, l.I, {l.Mp, l.Mp}});
  };
  for (int k = 0; k < 3; ++k) element(k, k + 3, k);
  element(3, 6, 3), element(6, 4, 3), element(4, 7, 4), element(7, 5, 4);
  return g;
}

constexpr ReferentieEinde kLigger1BijKnoop5{4, 1}, kVoetMiddenkolom{1, 0}, kLigger2BijKnoop5{5, 0};
constexpr double kTolVerdeeld = 1e-3;

TEST(ScharnierSluiten, ReferentieSluitTweeScharnierenInEenGebeurtenis) {
  // The events with closing: at the fourth, beam 2's start at node 5 yields and beam 1's
  // end there and the inner column foot unload, both in that event; in B beam 1's end
  // yields again two events later. Between the events every open hinge turns with its
  // moment, and a closed hinge's moment falls below its plastic moment. The collapse is
  // beam 2's mechanism.
  for (const Raam& r : kRamen) {
    SCOPED_TRACE(r.naam);
    const GebeurtenisReferentie ref = Referentie(r);
    const ReferentieUitkomst u = ref.Bereken();
    ASSERT_GE(u.gebeurtenissen.size(), 5u);
    const auto& g = u.gebeurtenissen[4];
    ASSERT_TRUE(g.scharnier);
    EXPECT_EQ(*g.scharnier, kLigger2BijKnoop5);
    ASSERT_EQ(g.gesloten.size(), 2u);
    EXPECT_NE(std::find(g.gesloten.begin(), g.gesloten.end(), kLigger1BijKnoop5), g.gesloten.end());
    EXPECT_NE(std::find(g.gesloten.begin(), g.gesloten.end(), kVoetMiddenkolom), g.gesloten.end());
    for (const auto& x : g.gesloten)
      EXPECT_LT(g.dM[x.element][x.einde] * g.M[x.element][x.einde], 0) << "closed " << x.element << "/" << x.einde;
    for (const auto& e : u.gebeurtenissen)
      for (std::size_t k = 0; k < e.open.size(); ++k)
        EXPECT_GE(e.dThetaP[k] * e.M[e.open[k].element][e.open[k].einde], 0) << "λ = " << e.lambda;
    EXPECT_NEAR(u.bezwijkFactor, r.bezwijkFactor, 1e-9);
  }
  const ReferentieUitkomst b = Referentie(kRamen[1]).Bereken();
  ASSERT_GE(b.gebeurtenissen.size(), 7u);
  EXPECT_EQ(*b.gebeurtenissen[6].scharnier, kLigger1BijKnoop5);
}

/// The hinges of the reference closed at events up to λ (each closing counts).
int GeslotenTot(const ReferentieUitkomst& u, double lambda) {
  int n = 0;
  for (const auto& g : u.gebeurtenissen)
    if (g.lambda <= lambda) n += static_cast<int>(g.gesloten.size());
  return n;
}

/// The reference node an open or closed hinge has touched so far, where its node's
/// rotation is that of one side of the hinge only (a node of two element ends).
bool ScharnierAanTweeEinden(const GebeurtenisReferentie& r, const ReferentieUitkomst& u, double lambda, int n) {
  for (const auto& g : u.gebeurtenissen) {
    if (!g.scharnier || g.lambda > lambda) continue;
    const auto& el = r.elementen[g.scharnier->element];
    if ((g.scharnier->einde == 0 ? el.i : el.j) != n) continue;
    int einden = 0;
    for (const auto& e : r.elementen) einden += (e.i == n) + (e.j == n);
    if (einden == 2) return true;
  }
  return false;
}

TEST(ScharnierSluiten, TussenDeGebeurtenissenDeToestandMetGeslotenScharnieren) {
  // Halfway between each pair of events, the last one and the collapse included: the
  // displacements of the tops and of the nodes under the loads, the rotations where they
  // belong to one section, and the columns' end moments (the inner column's foot closed
  // below its plastic moment among them) are those of the reference; the run closed as
  // many hinges as the reference, two in one event. Before, the column foot closed but
  // beam 1's end stayed open beside the new hinge, 1.3 % off in the sway of A.
  for (const Raam& r : kRamen)
    for (const bool knopen : {true, false}) {
      const GebeurtenisReferentie ref = Referentie(r);
      const ReferentieUitkomst u = ref.Bereken();
      for (std::size_t k = 0; k < u.gebeurtenissen.size(); ++k) {
        const double volgende = k + 1 < u.gebeurtenissen.size() ? u.gebeurtenissen[k + 1].lambda : u.bezwijkFactor;
        const double f = (u.gebeurtenissen[k].lambda + volgende) / 2;
        SCOPED_TRACE(std::string(r.naam) + (knopen ? ", nodes under the loads" : ", loads inside the beams") +
                     ", λ = " + std::to_string(f));
        Model m = Programma(r, knopen);
        m.VermenigvuldigingsfactorNietLineair = f;
        NietLineairRun run(m);
        ASSERT_TRUE(run.gelukt);
        EXPECT_TRUE(run.shell.Berichten().empty());
        EXPECT_EQ(run.staat().GeslotenScharnieren, GeslotenTot(u, f));
        const Model& rm = run.weg.RekenModel();
        const auto toestand = GebeurtenisReferentie::OpFactor(u, f);
        double schaalU = 0, schaalR = 0;
        for (const auto& x : toestand.U) {
          schaalU = std::max({schaalU, std::fabs(x[0]), std::fabs(x[1])});
          schaalR = std::max(schaalR, std::fabs(x[2]));
        }
        for (int n = 4; n <= 8; ++n) {
          int p = 0;
          for (int q = 1; q <= rm.AantalKnopen; ++q)
            if (std::fabs(rm.KnoopCoordinaten[q - 1][0] - ref.knopen[n - 1].x) < 1e-9 &&
                std::fabs(rm.KnoopCoordinaten[q - 1][1] - ref.knopen[n - 1].y) < 1e-9)
              p = q;
          if (p == 0) continue;  // no hinge under that load yet
          SCOPED_TRACE("node at x = " + std::to_string(ref.knopen[n - 1].x));
          const auto uProg = run.r().Verplaatsing(0, p);
          ExpectRel(uProg[0], toestand.U[n - 1][0], 1e-6, schaalU);
          ExpectRel(uProg[1], toestand.U[n - 1][1], 1e-6, schaalU);
          if (!ScharnierAanTweeEinden(ref, u, f, n - 1)) ExpectRel(uProg[2], toestand.U[n - 1][2], 1e-6, schaalR);
        }
        for (int b = 1; b <= 3; ++b) {
          SCOPED_TRACE("column " + std::to_string(b));
          const auto e = run.r().EindKrachtenLokaal(0, b);
          const double Mp = r.Mp[b - 1];
          // At the foot its support's moment, also where a hinge moved into the support.
          ExpectRel(run.r().OplegReactie(0, b)[2], toestand.M[b - 1][0], 1e-6, Mp);
          ExpectRel(e.MJ, toestand.M[b - 1][1], 1e-6, Mp);
        }
      }
    }
}

TEST(ScharnierSluiten, BezwijkFactorVanHetLiggermechanisme) {
  // The search ends at beam 2's mechanism, with the loads at nodes or inside the beams.
  for (const Raam& r : kRamen)
    for (const bool knopen : {true, false}) {
      SCOPED_TRACE(std::string(r.naam) + (knopen ? ", nodes" : ", inside"));
      Model m = Programma(r, knopen);
      m.BezwijkBerekeningNietLineair = true;
      m.OndergrensVermenigvuldiger = 1;
      m.BovengrensVermenigvuldiger = 3;
      NietLineairRun run(m);
      ASSERT_TRUE(run.gelukt);
      EXPECT_TRUE(run.shell.Berichten().empty());
      const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
      EXPECT_LE(f, r.bezwijkFactor + 1e-9);
      EXPECT_GT(f, r.bezwijkFactor - 2e-4);
    }
}

// Under a distributed load. The frame as above with Mp 320, 160, 170 (columns), 220 and
// 95 (beams), H = 65 to the left at node 4, P1 = 200 down at 6 m on beam 1 and 14 kN/m
// down along beam 2. In beam 2 the moment peaks where the shear is zero, and that place
// moves as the hinges form: the reference follows it on a mesh of 64 elements per beam.
// The events: beam 2's start at node 5, the peak in beam 2, under P1, the inner column
// foot, then beam 1's end at node 5, at which beam 2's start and the inner column foot
// unload, both in that event; the collapse is beam 1's mechanism,
// λ·P1 = 2·Mp·(1/6 + 1/2).
constexpr double kQ2 = 14, kP1 = 200, kA1 = 6, kH = -65;
constexpr std::array<double, 5> kMpVerdeeld = {320, 160, 170, 220, 95};
constexpr double kBezwijkVerdeeld = 2 * 220 * (1.0 / 6 + 1.0 / 2) / kP1;

Model ProgrammaVerdeeld() {
  auto b = NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  for (int k = 0; k < 3; ++k) b.Inklemming(b.Knoop(L * k, 0));
  for (int k = 0; k < 3; ++k) b.Knoop(L * k, h);
  for (int k = 0; k < 3; ++k) b.Staaf(k + 1, k + 4, E, kSecties[k].A, kSecties[k].I);
  b.Staaf(4, 5, E, kSecties[3].A, kSecties[3].I);
  b.Staaf(5, 6, E, kSecties[4].A, kSecties[4].I);
  b.Punt(1, 4, kA1, kP1);
  b.Verdeeld(1, 5, kQ2, kQ2);
  b.KnoopLast(1, 4, kH, 0, 0);
  b.m.StEig.PlastischeScharnieren2D.clear();
  for (double Mp : kMpVerdeeld) b.m.StEig.PlastischeScharnieren2D.push_back({Mp, Mp, 1e9, 1e9, 1, 1});
  return b.m;
}

/// The reference mesh: nodes 0 to 5 as the program's 1 to 6, then the inner nodes of beam
/// 1 and of beam 2 (`n` elements each, from left to right); elements 0 to 2 the columns,
/// 3 to n + 2 beam 1, n + 3 to 2n + 2 beam 2.
GebeurtenisReferentie ReferentieVerdeeld(int n) {
  GebeurtenisReferentie g;
  g.sluiten = true;
  for (int k = 0; k < 3; ++k) g.knopen.push_back({L * k, 0, {true, true, true}, {}});
  for (int k = 0; k < 3; ++k) g.knopen.push_back({L * k, h, {}, {}});
  g.knopen[3].last = {kH, 0, 0};
  for (int k = 0; k < 3; ++k)
    g.elementen.push_back({k, k + 3, E, kSecties[k].A, kSecties[k].I, {kMpVerdeeld[k], kMpVerdeeld[k]}});
  for (int ligger = 0; ligger < 2; ++ligger) {
    const auto& sec = kSecties[3 + ligger];
    const double Mp = kMpVerdeeld[3 + ligger];
    int vorige = 3 + ligger;
    for (int i = 1; i <= n; ++i) {
      int volgende = 4 + ligger;
      if (i < n) {
        const double x = L * ligger + L * i / n;
        g.knopen.push_back({x, h, {}, {}});
        volgende = static_cast<int>(g.knopen.size()) - 1;
        if (ligger == 0 && std::fabs(x - kA1) < 1e-9) g.knopen.back().last = {0, -kP1, 0};
      }
      g.elementen.push_back({vorige, volgende, E, sec.A, sec.I, {Mp, Mp}, ligger == 1 ? -kQ2 : 0.0});
      vorige = volgende;
    }
  }
  return g;
}

constexpr int kMaas = 64;

TEST(ScharnierSluiten, VerdeeldeLastReferentieSluitTweeScharnierenInEenGebeurtenis) {
  // The reference: at the event where beam 1's end at node 5 yields, beam 2's start
  // there and the inner column foot close, both in that event; before it the peak in
  // beam 2 has moved from node to node, each hinge it left behind closing as it ran back.
  // A mesh half as fine gives the same events within 1e-3 and the same collapse.
  for (const int maas : {kMaas / 2, kMaas}) {
    SCOPED_TRACE(maas);
    const ReferentieUitkomst u = ReferentieVerdeeld(maas).Bereken();
    const ReferentieEinde l1{maas + 2, 1}, l2{maas + 3, 0};
    int dubbel = 0, verplaatst = 0;
    for (const auto& g : u.gebeurtenissen) {
      if (!g.scharnier) continue;
      const bool inLigger2 = g.scharnier->element > maas + 2 && !(*g.scharnier == l2);
      if (inLigger2 && !g.gesloten.empty()) ++verplaatst;
      if (!(*g.scharnier == l1)) continue;
      ++dubbel;
      ASSERT_EQ(g.gesloten.size(), 2u);
      EXPECT_NE(std::find(g.gesloten.begin(), g.gesloten.end(), l2), g.gesloten.end());
      EXPECT_NE(std::find(g.gesloten.begin(), g.gesloten.end(), kVoetMiddenkolom), g.gesloten.end());
      EXPECT_NEAR(g.lambda, 1.4103, 1e-3);
    }
    EXPECT_EQ(dubbel, 1);
    EXPECT_GE(verplaatst, 2);
    EXPECT_NEAR(u.bezwijkFactor, kBezwijkVerdeeld, 1e-9);
  }
}

TEST(ScharnierSluiten, VerdeeldeLastTussenDeGebeurtenissen) {
  // Each member one bar. Halfway between each pair of events of the reference, the last
  // one and the collapse included: the displacements of the tops and of the node under
  // P1, the rotations where they belong to one section, and the columns' end moments are
  // those of the reference; beam 2's start at node 5 and the inner column foot are hinges
  // before the event at which beam 1's end there yields and closed after it; and beam 2's
  // moment nowhere exceeds its plastic moment by more than the margin of its moving hinge.
  // Before, the run left the distributed load to the iteration, which kept beam 2's start
  // and the column foot open beside the new hinge: up to 10 % of the sway off.
  const GebeurtenisReferentie ref = ReferentieVerdeeld(kMaas);
  const ReferentieUitkomst u = ref.Bereken();
  const ReferentieEinde ligger1BijKnoop5{kMaas + 2, 1}, ligger2BijKnoop5{kMaas + 3, 0};
  double dubbelBij = 0, ligger2Bij = 0, voetBij = 0;
  for (const auto& g : u.gebeurtenissen) {
    if (!g.scharnier) continue;
    if (*g.scharnier == ligger1BijKnoop5) dubbelBij = g.lambda;
    if (*g.scharnier == ligger2BijKnoop5) ligger2Bij = g.lambda;
    if (*g.scharnier == kVoetMiddenkolom) voetBij = g.lambda;
  }
  ASSERT_GT(ligger2Bij, 0);
  ASSERT_GT(voetBij, ligger2Bij);
  ASSERT_GT(dubbelBij, voetBij);
  for (std::size_t k = 0; k < u.gebeurtenissen.size(); ++k) {
    const double volgende = k + 1 < u.gebeurtenissen.size() ? u.gebeurtenissen[k + 1].lambda : u.bezwijkFactor;
    const double f = (u.gebeurtenissen[k].lambda + volgende) / 2;
    SCOPED_TRACE("λ = " + std::to_string(f));
    Model m = ProgrammaVerdeeld();
    m.VermenigvuldigingsfactorNietLineair = f;
    NietLineairRun run(m);
    ASSERT_TRUE(run.gelukt);
    EXPECT_TRUE(run.shell.Berichten().empty());
    const Model& rm = run.weg.RekenModel();
    const NietLineairStaat2D& st = run.staat();
    const auto toestand = GebeurtenisReferentie::OpFactor(u, f);
    double schaalU = 0, schaalR = 0;
    for (const auto& x : toestand.U) {
      schaalU = std::max({schaalU, std::fabs(x[0]), std::fabs(x[1])});
      schaalR = std::max(schaalR, std::fabs(x[2]));
    }
    // The reference nodes to compare: the tops and the node under P1.
    std::vector<int> knopen = {3, 4, 5};
    for (std::size_t n = 6; n < ref.knopen.size(); ++n)
      if (ref.knopen[n].last[1] != 0) knopen.push_back(static_cast<int>(n));
    for (const int n : knopen) {
      int p = 0;
      for (int q = 1; q <= rm.AantalKnopen; ++q)
        if (std::fabs(rm.KnoopCoordinaten[q - 1][0] - ref.knopen[n].x) < 1e-9 &&
            std::fabs(rm.KnoopCoordinaten[q - 1][1] - ref.knopen[n].y) < 1e-9)
          p = q;
      if (p == 0) continue;  // no hinge under the load yet
      SCOPED_TRACE("node at x = " + std::to_string(ref.knopen[n].x));
      const auto uProg = run.r().Verplaatsing(0, p);
      ExpectRel(uProg[0], toestand.U[n][0], kTolVerdeeld, schaalU);
      ExpectRel(uProg[1], toestand.U[n][1], kTolVerdeeld, schaalU);
      if (!ScharnierAanTweeEinden(ref, u, f, n)) ExpectRel(uProg[2], toestand.U[n][2], kTolVerdeeld, schaalR);
    }
    for (int b = 1; b <= 3; ++b) {
      SCOPED_TRACE("column " + std::to_string(b));
      const double Mp = kMpVerdeeld[b - 1];
      ExpectRel(run.r().OplegReactie(0, b)[2], toestand.M[b - 1][0], kTolVerdeeld, Mp);
      ExpectRel(run.r().EindKrachtenLokaal(0, b).MJ, toestand.M[b - 1][1], kTolVerdeeld, Mp);
    }
    // Beam 2's start (bar 5 at node 5) and the inner column foot (node 2's clamp).
    const bool voor = f < dubbelBij;
    EXPECT_EQ(st.ScharnierToestand[4].LKnoop, voor && f > ligger2Bij);
    EXPECT_EQ(!IsVoorgeschreven(Oplegging(rm, 2, 2)), voor && f > voetBij);
    int ligger1J = 0;  // beam 1's part at node 5
    for (int b = 1; b <= rm.AantalStaven; ++b)
      if (rm.StaafKnopen[b - 1][1] == 5 && rm.KnoopCoordinaten[rm.StaafKnopen[b - 1][0] - 1][0] < L) ligger1J = b;
    ASSERT_GT(ligger1J, 0);
    EXPECT_EQ(st.ScharnierToestand[ligger1J - 1].RKnoop, !voor);
    // The moment along beam 2 and its parts, at 200 points of each.
    for (int b = 1; b <= rm.AantalStaven; ++b) {
      if (b != 5 && !(b > 5 && st.MoederStaaf.size() >= static_cast<std::size_t>(b) && st.MoederStaaf[b - 1] >= 5))
        continue;
      const auto kv = KrachtsverdelingVanSlot2D(rm, run.r(), b, 0, 200);
      for (const double M : kv.MomentVerdeling) EXPECT_LE(std::fabs(M), 95 * (1 + 2e-4)) << "bar " << b;
    }
  }
}

TEST(ScharnierSluiten, VerdeeldeLastBezwijkFactorVanLigger1) {
  // The search ends at beam 1's mechanism, beam 2's moving hinge notwithstanding.
  Model m = ProgrammaVerdeeld();
  m.BezwijkBerekeningNietLineair = true;
  m.OndergrensVermenigvuldiger = 1;
  m.BovengrensVermenigvuldiger = 2;
  NietLineairRun run(m);
  ASSERT_TRUE(run.gelukt);
  EXPECT_TRUE(run.shell.Berichten().empty());
  const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
  EXPECT_LE(f, kBezwijkVerdeeld + 1e-9);
  EXPECT_GT(f, kBezwijkVerdeeld - 2e-4);
}

TEST(ScharnierSluiten, EenRunZonderOntlastenLostHetRaamEenKeer) {
  // A beam clamped at both ends, L = 4, Mp = 100, P = 100·λ at 1 m from node 1: node 1
  // yields at λ = 16/9 (M = Pab²/L²), nothing unloads on the way to λ = 2.2 < 8/3 (the
  // collapse, 2·Mp·(1/a + 1/b)/P). The run follows the events and stands by them: one
  // progress line of the non-linear run, no iteration after it (before, the iteration
  // solved the frame once more); the clamp of node 1 carries its plastic moment.
  auto b = NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0);
  b.Staaf(n1, n2, E, kSecties[3].A, kSecties[3].I);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.Punt(1, 1, 1, 100);
  b.m.StEig.PlastischeScharnieren2D = {{100, 100, 1e9, 1e9, 1, 1}};
  b.m.VermenigvuldigingsfactorNietLineair = 2.2;
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  EXPECT_TRUE(run.shell.Berichten().empty());
  EXPECT_EQ(run.Regels(kvtest::T(2443)), 1);
  EXPECT_EQ(run.staat().GeslotenScharnieren, 0);
  EXPECT_NEAR(std::fabs(run.r().OplegReactie(0, n1)[2]), 100, 1e-6);
}

TEST(ScharnierSluiten, VastgezetteRotatieVanEenGeslotenScharnier) {
  // One bar of L = 5 along X, its end section at node I turned by −θ against its node
  // (θ = φ_node − φ_end, a closed hinge's locked rotation), no loads. A cantilever clamped
  // at I turns as a whole about its end I: v_J = −θ·L, φ_J = −θ, no end forces; so does
  // one on a rigid link of 1 m at I (the bar from x = 1, L = 4). Clamped at both ends: the
  // end moments of an imposed end rotation −θ, M_I = −4EIθ/L, M_J = −2EIθ/L,
  // |V| = 6EIθ/L², and the line v(x) = −θ·x·(1 − x/L)², −θL/8 at mid-span. The line's end
  // section at I is turned by −θ in every case.
  constexpr double A = 1e-2, I = 1e-4, theta = 2e-3, EI = E * I;
  struct Geval {
    const char* naam;
    double link;
    bool ingeklemdJ;
  };
  for (const Geval g : {Geval{"uitkraging", 0, false}, Geval{"op een koppelstuk", 1, false},
                        Geval{"ingeklemd", 0, true}}) {
    SCOPED_TRACE(g.naam);
    const double Lb = 5 - g.link;
    kvtest::ModelBouwer2D b;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(5, 0);
    b.Staaf(n1, n2, E, A, I);
    b.m.Excentriciteiten[0] = {g.link, 0, 0, 0};
    b.Inklemming(n1);
    if (g.ingeklemdJ) b.Inklemming(n2);
    NietLineairePass2D pass;
    pass.Knikken = {{{theta, 0.0}}};
    OpnameShell shell;
    Resultaten2D r;
    ASSERT_TRUE(BerekenConstructie2D(b.m, RekenOpties{}, shell, r, {}, &pass));
    const auto k = r.EindKrachtenLokaal(0, 1);
    const auto kv = KrachtsverdelingVanSlot2D(b.m, r, 1, 0, 10);
    const auto lijn = VerplaatsingslijnStaaf2D(b.m, r, 1, 0, kv);
    EXPECT_NEAR(lijn.RotatieI, -theta, 1e-12);
    if (!g.ingeklemdJ) {
      ExpectRel(r.Verplaatsing(0, n2)[1], -theta * Lb, 1e-9);
      ExpectRel(r.Verplaatsing(0, n2)[2], -theta, 1e-9);
      for (const double x : {k.NI, k.VI, k.MI, k.NJ, k.VJ, k.MJ}) EXPECT_NEAR(x, 0, 1e-6);
      ExpectRel(lijn.StaafVerdeling2D[5], -theta * Lb / 2, 1e-9);
      continue;
    }
    ExpectRel(k.MI, -4 * EI * theta / Lb, 1e-9);
    ExpectRel(k.MJ, -2 * EI * theta / Lb, 1e-9);
    ExpectRel(std::fabs(k.VI), 6 * EI * theta / (Lb * Lb), 1e-9);
    ExpectRel(lijn.StaafVerdeling2D[5], -theta * Lb / 8, 1e-9);
    EXPECT_NEAR(lijn.RotatieJ, 0, 1e-12);
  }
}

}  // namespace
}  // namespace scharniersluiten_test
