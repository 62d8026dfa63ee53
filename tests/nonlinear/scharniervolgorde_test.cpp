// The hinges of a plastic run between the events of loading: a two-bay frame whose hinges
// form one after another, checked against an event-to-event analysis of its own
// (gebeurtenisreferentie.h). At a factor between two events the run must hold exactly the
// hinges formed up to there, with the displacements and moments of that state: a hinge
// that the elastic moments of the first solve suggest but that unloads once the others
// have formed must not stay. Then the rules of the hinge update behind it: a hinge whose
// plastic rotation runs back closes, and the end I of a bar split at a hinge inside it
// can still yield.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "gebeurtenisreferentie.h"
#include "nietlineairhulp.h"
#include "nonlinear/plastischescharnieren2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace scharniervolgorde_test {

namespace {

using kvtest::GebeurtenisReferentie;
using kvtest::NietLineairModel;
using kvtest::NietLineairRun;
using kvtest::ReferentieUitkomst;

constexpr double E = 2.1e8, h = 4, L = 8;
constexpr double P1 = 120, a1 = 4, P2 = 150;

/// A member of the frame: its section and its plastic moment.
struct Lid {
  double A, I, Mp;
};
// Left column, inner column, right column, beam 1, beam 2.
constexpr Lid kLeden[] = {{5.383e-3, 3.692e-5, 120}, {9.104e-3, 1.509e-4, 220}, {7.808e-3, 5.696e-5, 200},
                          {6.261e-3, 1.177e-4, 200}, {6.261e-3, 1.177e-4, 200}};

// The program's model: feet 1, 2, 3 at x = 0, 8, 16 (clamped); tops 4, 5, 6; bars 1 to 3
// the columns, 4 and 5 the beams; H at node 4, P1 on beam 1 at a1, P2 on beam 2 at a2.
Model Raam(double a2, double H = 40) {
  auto b = NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  for (int k = 0; k < 3; ++k) b.Inklemming(b.Knoop(L * k, 0));
  for (int k = 0; k < 3; ++k) b.Knoop(L * k, h);
  for (int k = 0; k < 3; ++k) b.Staaf(k + 1, k + 4, E, kLeden[k].A, kLeden[k].I);
  b.Staaf(4, 5, E, kLeden[3].A, kLeden[3].I);
  b.Staaf(5, 6, E, kLeden[4].A, kLeden[4].I);
  b.Punt(1, 4, a1, P1);
  b.Punt(1, 5, a2, P2);
  b.KnoopLast(1, 4, H, 0, 0);
  b.m.StEig.PlastischeScharnieren2D.clear();
  for (const Lid& l : kLeden) b.m.StEig.PlastischeScharnieren2D.push_back({l.Mp, l.Mp, 1e9, 1e9, 1, 1});
  return b.m;
}

// The reference mesh: the same nodes 0 to 5 (from 0), node 6 under P1, node 7 under P2;
// elements 0 to 2 the columns, 3 and 4 beam 1, 5 and 6 beam 2.
GebeurtenisReferentie ReferentieRaam(double a2, double H = 40) {
  GebeurtenisReferentie r;
  for (int k = 0; k < 3; ++k) r.knopen.push_back({L * k, 0, {true, true, true}, {}});
  for (int k = 0; k < 3; ++k) r.knopen.push_back({L * k, h, {}, {}});
  r.knopen[3].last = {H, 0, 0};
  r.knopen.push_back({a1, h, {}, {0, -P1, 0}});
  r.knopen.push_back({L + a2, h, {}, {0, -P2, 0}});
  auto element = [&](int i, int j, const Lid& l) { r.elementen.push_back({i, j, E, l.A, l.I, {l.Mp, l.Mp}}); };
  for (int k = 0; k < 3; ++k) element(k, k + 3, kLeden[k]);
  element(3, 6, kLeden[3]);
  element(6, 4, kLeden[3]);
  element(4, 7, kLeden[4]);
  element(7, 5, kLeden[4]);
  return r;
}

/// A hinge as a section of the frame: the place of its node and, where three or more bar
/// ends meet (the inner column's top), the member it lies in (1 to 5, the program's bars
/// as entered); 0 where one or two ends meet, for there a hinge at either end, or in the
/// support, is one and the same section.
struct Doorsnede {
  double x, y;
  int lid;
  bool operator<(const Doorsnede& o) const { return std::tie(lid, x, y) < std::tie(o.lid, o.x, o.y); }
};

std::vector<Doorsnede> Uniek(std::vector<Doorsnede> d) {
  std::sort(d.begin(), d.end());
  d.erase(std::unique(d.begin(), d.end(),
                      [](const Doorsnede& a, const Doorsnede& b) {
                        return a.lid == b.lid && std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
                      }),
          d.end());
  return d;
}

std::vector<Doorsnede> ReferentieScharnieren(const GebeurtenisReferentie& r, const ReferentieUitkomst& u,
                                             double lambda) {
  constexpr int kLidVan[] = {1, 2, 3, 4, 4, 5, 5};
  std::vector<Doorsnede> d;
  for (const auto& g : u.gebeurtenissen) {
    if (!g.scharnier || g.lambda > lambda) continue;
    const auto& el = r.elementen[g.scharnier->element];
    const int n = g.scharnier->einde == 0 ? el.i : el.j;
    int einden = 0;
    for (const auto& e : r.elementen) einden += (e.i == n) + (e.j == n);
    d.push_back({r.knopen[n].x, r.knopen[n].y, einden >= 3 ? kLidVan[g.scharnier->element] : 0});
  }
  return Uniek(d);
}

/// The program's hinges after a run on the calculation model `m` (bars beyond the five
/// entered are parts of a split beam): hinged bar ends, ends drawn as hinges at a fully
/// hinged node, and supports whose rotation a hinge freed.
std::vector<Doorsnede> ProgrammaScharnieren(const Model& m, const NietLineairStaat2D& s) {
  // The member a bar lies in: beams at the top (y = h) by their x, columns by theirs.
  auto lid = [&](int b) {
    const auto& I = m.KnoopCoordinaten[m.StaafKnopen[b - 1][0] - 1];
    const auto& J = m.KnoopCoordinaten[m.StaafKnopen[b - 1][1] - 1];
    if (I[0] == J[0]) return 1 + static_cast<int>(std::lround(I[0] / L));
    return (I[0] + J[0]) / 2 < L ? 4 : 5;
  };
  std::vector<Doorsnede> d;
  for (int b = 1; b <= m.AantalStaven; ++b)
    for (int e = 0; e < 2; ++e) {
      const auto& a = m.StaafAansluitingen[b - 1];
      const int n = m.StaafKnopen[b - 1][e];
      const bool steun = !IsVoorgeschreven(m.Opleggingen[n][2]) && IsVoorgeschreven(s.OpleggingenOrigineel[n][2]);
      if (!(a.PlastischScharnier[e] || a.TochPlastischScharnierTekenen[e] || steun)) continue;
      int einden = 0;
      for (int k = 1; k <= m.AantalStaven; ++k) einden += (m.StaafKnopen[k - 1][0] == n) + (m.StaafKnopen[k - 1][1] == n);
      d.push_back({m.KnoopCoordinaten[n - 1][0], m.KnoopCoordinaten[n - 1][1], einden >= 3 ? lid(b) : 0});
    }
  return Uniek(d);
}

void VergelijkScharnieren(const std::vector<Doorsnede>& prog, const std::vector<Doorsnede>& ref) {
  ASSERT_EQ(prog.size(), ref.size());
  for (std::size_t k = 0; k < ref.size(); ++k) {
    SCOPED_TRACE("hinge at " + std::to_string(ref[k].x) + ", " + std::to_string(ref[k].y));
    EXPECT_EQ(prog[k].lid, ref[k].lid);
    // A hinge inside a bar lies at a division point (L/200 = 0.04 apart).
    EXPECT_NEAR(prog[k].x, ref[k].x, L / 200 / 2 + 1e-9);
    EXPECT_EQ(prog[k].y, ref[k].y);
  }
}

TEST(Scharniervolgorde, ReferentieVolgtDeGebeurtenissen) {
  // The event analysis of the frame (P2 at 2.5 m): beam 1's end at the inner column,
  // inside beam 1 under P1, inside beam 2 under P2, beam 2's end at the inner column;
  // then the mechanism of beam 1 with the left knee (its column, Mp 120): rotations θ at
  // the knee, 2θ under P1 (a1 = L/2), θ at the inner column, so λ·P1·a1·θ =
  // (120 + 2·200 + 200)·θ: λ = 720/480 = 1.5. No hinge unloads on the way.
  const GebeurtenisReferentie r = ReferentieRaam(2.5);
  const ReferentieUitkomst u = r.Bereken();
  struct Verwacht {
    int element, einde;
    double lambda;
  };
  const Verwacht verwacht[] = {{4, 1, 1.07321}, {3, 1, 1.33933}, {5, 1, 1.43040}, {5, 0, 1.46302}};
  ASSERT_EQ(u.gebeurtenissen.size(), 5u);
  for (std::size_t k = 0; k < 4; ++k) {
    const auto& g = u.gebeurtenissen[k + 1];
    ASSERT_TRUE(g.scharnier);
    EXPECT_EQ(g.scharnier->element, verwacht[k].element);
    EXPECT_EQ(g.scharnier->einde, verwacht[k].einde);
    EXPECT_NEAR(g.lambda, verwacht[k].lambda, 5e-6);
  }
  EXPECT_NEAR(u.bezwijkFactor, 1.5, 1e-9);
  EXPECT_EQ(u.scharnieren.back(), (kvtest::ReferentieEinde{0, 1}));
  for (const auto& g : u.gebeurtenissen)
    for (std::size_t k = 0; k < g.dThetaP.size(); ++k) {
      const auto& s = u.scharnieren[k];
      EXPECT_GE(g.dThetaP[k] * g.M[s.element][s.einde], 0) << "hinge " << k << " at λ = " << g.lambda;
    }
}

TEST(Scharniervolgorde, TussenDeGebeurtenissenDeScharnierenEnVerplaatsingenVanDieToestand) {
  // At factors between the events, runs at that factor (no search). With P2 at 2.52 m,
  // a division point of beam 2, the program's hinge under P2 lies where the reference has
  // it, and displacements and moments agree to rounding. With P2 at 2.5 m the hinge lies
  // at 2.48 or 2.52 m; the hinges still agree, and the displacements as long as no hinge
  // is inside beam 2. With H = 160 the frame sways: the feet and the column tops yield
  // too (seven events).
  struct Geval {
    double a2, H;
    std::vector<double> factoren;  ///< empty: halfway between the events
  };
  const Geval gevallen[] = {{2.5, 40, {1.2, 1.385, 1.45, 1.48}}, {2.52, 40, {}}, {2.52, 160, {}}};
  for (const Geval& g : gevallen) {
    const GebeurtenisReferentie r = ReferentieRaam(g.a2, g.H);
    const ReferentieUitkomst u = r.Bereken();
    ASSERT_GE(u.gebeurtenissen.size(), 5u);
    std::vector<double> factoren = g.factoren;
    if (factoren.empty()) {
      // Halfway between each pair of events, the last one and the collapse included.
      for (std::size_t k = 0; k < u.gebeurtenissen.size(); ++k) {
        const double volgende = k + 1 < u.gebeurtenissen.size() ? u.gebeurtenissen[k + 1].lambda : u.bezwijkFactor;
        factoren.push_back((u.gebeurtenissen[k].lambda + volgende) / 2);
      }
    }
    for (const double f : factoren) {
      SCOPED_TRACE("a2 = " + std::to_string(g.a2) + ", H = " + std::to_string(g.H) + ", λ = " + std::to_string(f));
      Model m = Raam(g.a2, g.H);
      m.VermenigvuldigingsfactorNietLineair = f;
      NietLineairRun run(m);
      ASSERT_TRUE(run.gelukt);
      EXPECT_TRUE(run.shell.Berichten().empty());
      const auto refScharnieren = ReferentieScharnieren(r, u, f);
      VergelijkScharnieren(ProgrammaScharnieren(run.weg.RekenModel(), run.staat()), refScharnieren);
      const bool opDeelpunt = std::fabs(g.a2 * 200 / L - std::round(g.a2 * 200 / L)) < 1e-9;
      const bool binnenLigger2 = std::any_of(refScharnieren.begin(), refScharnieren.end(), [](const Doorsnede& d) {
        return d.y == h && d.x > L + 1e-9 && d.x < 2 * L - 1e-9;
      });
      if (!opDeelpunt && binnenLigger2) continue;
      const auto toestand = GebeurtenisReferentie::OpFactor(u, f);
      double schaalU = 0, schaalR = 0;
      for (int n = 4; n <= 6; ++n) {
        schaalU = std::max({schaalU, std::fabs(toestand.U[n - 1][0]), std::fabs(toestand.U[n - 1][1])});
        schaalR = std::max(schaalR, std::fabs(toestand.U[n - 1][2]));
      }
      for (int n = 4; n <= 6; ++n) {
        SCOPED_TRACE("node " + std::to_string(n));
        const auto uProg = run.r().Verplaatsing(0, n);
        ExpectRel(uProg[0], toestand.U[n - 1][0], 1e-6, schaalU);
        ExpectRel(uProg[1], toestand.U[n - 1][1], 1e-6, schaalU);
        // A yielded knee: the node turns with the column or with the beam, as the hinge
        // lies in the other, and either is the same section.
        const bool knie = std::any_of(refScharnieren.begin(), refScharnieren.end(), [&](const Doorsnede& d) {
          return d.lid == 0 && d.x == r.knopen[n - 1].x && d.y == r.knopen[n - 1].y;
        });
        if (!knie) ExpectRel(uProg[2], toestand.U[n - 1][2], 1e-6, schaalR);
      }
      // The end moments of the columns where they have not yielded (behind a hinge the
      // plastic moment acts on the bar as a load).
      for (int b = 1; b <= 3; ++b) {
        SCOPED_TRACE("column " + std::to_string(b));
        const auto k = run.r().EindKrachtenLokaal(0, b);
        const double Mp = kLeden[b - 1].Mp;
        if (std::fabs(toestand.M[b - 1][0]) < Mp * (1 - 1e-9)) ExpectRel(k.MI, toestand.M[b - 1][0], 1e-6, Mp);
        if (std::fabs(toestand.M[b - 1][1]) < Mp * (1 - 1e-9)) ExpectRel(k.MJ, toestand.M[b - 1][1], 1e-6, Mp);
      }
    }
  }
}

TEST(Scharniervolgorde, LastTussenDeelpuntenGeeftDeToestandVanDeReferentie) {
  // P2 at 2.5 m, halfway between two division points of beam 2, with H = 40 and with
  // H = 160 (the frame sways, seven events): at a factor halfway between every pair of
  // events the hinges lie where the reference has them (the one inside beam 2 under P2,
  // exactly), and the displacements of the tops and of the nodes under the loads and the
  // columns' end moments are those of that state.
  for (const double H : {40.0, 160.0}) {
    const GebeurtenisReferentie r = ReferentieRaam(2.5, H);
    const ReferentieUitkomst u = r.Bereken();
    ASSERT_GE(u.gebeurtenissen.size(), 5u);
    for (std::size_t k = 0; k < u.gebeurtenissen.size(); ++k) {
      const double volgende = k + 1 < u.gebeurtenissen.size() ? u.gebeurtenissen[k + 1].lambda : u.bezwijkFactor;
      const double f = (u.gebeurtenissen[k].lambda + volgende) / 2;
      SCOPED_TRACE("H = " + std::to_string(H) + ", λ = " + std::to_string(f));
      Model m = Raam(2.5, H);
      m.VermenigvuldigingsfactorNietLineair = f;
      NietLineairRun run(m);
      ASSERT_TRUE(run.gelukt);
      EXPECT_TRUE(run.shell.Berichten().empty());
      const Model& rm = run.weg.RekenModel();
      const auto prog = ProgrammaScharnieren(rm, run.staat());
      const auto ref = ReferentieScharnieren(r, u, f);
      ASSERT_EQ(prog.size(), ref.size());
      for (std::size_t i = 0; i < ref.size(); ++i) {
        EXPECT_EQ(prog[i].lid, ref[i].lid);
        EXPECT_NEAR(prog[i].x, ref[i].x, 1e-9);
        EXPECT_EQ(prog[i].y, ref[i].y);
      }
      const auto toestand = GebeurtenisReferentie::OpFactor(u, f);
      double schaalU = 0, schaalR = 0;
      for (int n = 4; n <= 8; ++n) {
        schaalU = std::max({schaalU, std::fabs(toestand.U[n - 1][0]), std::fabs(toestand.U[n - 1][1])});
        schaalR = std::max(schaalR, std::fabs(toestand.U[n - 1][2]));
      }
      // The program's node at each place of the reference: the tops, and the nodes added
      // under the loads once their hinges formed.
      for (int n = 4; n <= 8; ++n) {
        int p = 0;
        for (int q = 1; q <= rm.AantalKnopen; ++q)
          if (std::fabs(rm.KnoopCoordinaten[q - 1][0] - r.knopen[n - 1].x) < 1e-9 &&
              std::fabs(rm.KnoopCoordinaten[q - 1][1] - r.knopen[n - 1].y) < 1e-9)
            p = q;
        if (p == 0) continue;
        SCOPED_TRACE("node at " + std::to_string(r.knopen[n - 1].x));
        const auto uProg = run.r().Verplaatsing(0, p);
        ExpectRel(uProg[0], toestand.U[n - 1][0], 1e-6, schaalU);
        ExpectRel(uProg[1], toestand.U[n - 1][1], 1e-6, schaalU);
        // At a hinge the node turns with one of the two sides: not compared.
        const bool scharnier = std::any_of(ref.begin(), ref.end(), [&](const Doorsnede& d) {
          return d.lid == 0 && d.x == r.knopen[n - 1].x && d.y == r.knopen[n - 1].y;
        });
        if (!scharnier) ExpectRel(uProg[2], toestand.U[n - 1][2], 1e-6, schaalR);
      }
      for (int b = 1; b <= 3; ++b) {
        SCOPED_TRACE("column " + std::to_string(b));
        const auto k = run.r().EindKrachtenLokaal(0, b);
        const double Mp = kLeden[b - 1].Mp;
        if (std::fabs(toestand.M[b - 1][0]) < Mp * (1 - 1e-9)) ExpectRel(k.MI, toestand.M[b - 1][0], 1e-6, Mp);
        if (std::fabs(toestand.M[b - 1][1]) < Mp * (1 - 1e-9)) ExpectRel(k.MJ, toestand.M[b - 1][1], 1e-6, Mp);
      }
    }
  }
}

TEST(Scharniervolgorde, BezwijkFactorVanHetLiggermechanisme) {
  // The search ends at the mechanism of beam 1 with the left knee, λ = 1.5, whether P2
  // lies on a division point or not (beam 2 takes no part in it).
  for (const double a2 : {2.5, 2.52}) {
    SCOPED_TRACE(a2);
    Model m = Raam(a2);
    m.BezwijkBerekeningNietLineair = true;
    m.OndergrensVermenigvuldiger = 1;
    m.BovengrensVermenigvuldiger = 2;
    NietLineairRun run(m);
    ASSERT_TRUE(run.gelukt);
    const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
    EXPECT_LE(f, 1.5 + 1e-9);
    EXPECT_GT(f, 1.5 - 2e-4);
    EXPECT_TRUE(run.shell.Berichten().empty());
  }
}

TEST(Scharniervolgorde, GesplitsteStaafKrijgtNogEenScharnierBijI) {
  // A beam clamped at both ends, L = 4, P = λ at mid-span, Mp 150 at I and 100 at J
  // (125 at mid-span). Elastic: PL/8 = P/2 at both ends and at mid-span, so J yields at
  // P = 200; then as a propped cantilever (3PL/16, 5PL/32): mid-span reaches 125 at
  // P = 240 with 130 at I; then the half at I is a cantilever under the load: I reaches
  // 150 at P = 250, the collapse (kinematic: 150θ + 125·2θ + 100θ = P·2θ). The last hinge
  // forms at the end I of the bar split at mid-span, while its elastic moment of the first
  // solve (P/2) stays below 150 up to P = 300.
  auto b = NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0);
  b.Staaf(n1, n2, E, kLeden[3].A, kLeden[3].I);
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.Punt(1, 1, 2, 1);
  b.m.StEig.PlastischeScharnieren2D = {{150, 100, 1e9, 1e9, 1, 1}};
  b.m.BezwijkBerekeningNietLineair = true;
  b.m.OndergrensVermenigvuldiger = 100;
  b.m.BovengrensVermenigvuldiger = 400;
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
  EXPECT_LE(f, 250 + 1e-9);
  EXPECT_GT(f, 250 * (1 - 2e-4));
}

/// Bars 1-2-3 in a line on nodes 1 to 4, all entered rigid, Mp = 100, node 1 clamped;
/// the hinge state of a run with no hinge yet, for one update.
struct Lijn3 {
  static constexpr double Mp = 100;
  Model m;
  NietLineairStaat2D s;
  Lijn3() {
    kvtest::ModelBouwer2D b;
    for (int i = 0; i < 4; ++i) b.Knoop(i, 0);
    for (int i = 1; i <= 3; ++i) b.Staaf(i, i + 1, E, kLeden[3].A, kLeden[3].I);
    b.Inklemming(1);
    b.m.PlastischeScharnierenBerekenen = true;
    b.m.StEig.PlastischeScharnieren2D.assign(3, {Mp, Mp, 1e9, 1e9, 1, 1});
    m = b.m;
    s.OorspronkelijkAantalStaven = 3;
    s.ScharnierToestand.assign(3, {});
    s.PlastischMomentI.assign(3, 0);
    s.PlastischMomentJ.assign(3, 0);
    s.AansluitStijfhedenOrigineel.assign(3, {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde});
    s.OpleggingenOrigineel = m.Opleggingen;
    s.KnoopGemarkeerd.assign(4, 0);
    s.ExtraKnoopLasten.assign(1, std::vector<double>(12, 0.0));
    s.StaafWaarden.assign(3, {0, 0, 0, 0, 0});
    s.PlastischeRotaties.assign(3, {0, 0});
  }
  /// A hinge in the connection at end `e` of bar `b` carrying `M`.
  void Scharnier(int b, int e, double M) {
    (e == 0 ? s.ScharnierToestand[b - 1].LKnoop : s.ScharnierToestand[b - 1].RKnoop) = true;
    s.ScharnierToestand[b - 1].KnoopMomentAanbrengen[e] = true;
    (e == 0 ? s.PlastischMomentI : s.PlastischMomentJ)[b - 1] = M;
    m.StaafAansluitingen[b - 1].AanSluitStijfheid[2 * e] = 0;
    m.StaafAansluitingen[b - 1].PlastischScharnier[e] = true;
  }
  /// The plastic-moment loads of case 1 as (bar, place, moment).
  std::vector<std::array<double, 3>> MomentLasten() const {
    std::vector<std::array<double, 3>> r;
    const auto& q = m.StaafMomentBelastingen[0];
    for (int k = 0; k < m.AantalMomentBelastingen[0]; ++k) r.push_back({double(q.MMSN[k]), q.MX[k], q.MM[k]});
    return r;
  }
};

TEST(Scharniervolgorde, EenScharnierDatTerugdraaitGaatDicht) {
  // Bar 2 hinged at both ends, +Mp at I and −Mp at J; both plastic rotations run against
  // their moments: both close in this update, however far each runs back (rigid as
  // entered, no plastic moment on the bar or the nodes). Bar 3's hinge at I, whose
  // rotation runs with its moment, stays.
  Lijn3 x;
  x.Scharnier(2, 0, Lijn3::Mp);
  x.Scharnier(2, 1, -Lijn3::Mp);
  x.Scharnier(3, 0, Lijn3::Mp);
  x.s.PlastischeRotaties[1] = {-2e-3, 1e-3};
  x.s.PlastischeRotaties[2] = {1e-3, 0};
  PlastischeScharnierenEinden2D(x.m, x.s);
  EXPECT_FALSE(x.s.ScharnierToestand[1].LKnoop);
  EXPECT_FALSE(x.s.ScharnierToestand[1].RKnoop);
  EXPECT_TRUE(x.s.ScharnierToestand[2].LKnoop);
  EXPECT_EQ(x.m.StaafAansluitingen[1].AanSluitStijfheid[0], VrijeWaarde);
  EXPECT_EQ(x.m.StaafAansluitingen[1].AanSluitStijfheid[2], VrijeWaarde);
  EXPECT_EQ(x.m.StaafAansluitingen[1].PlastischScharnier, (std::array<bool, 2>{false, false}));
  EXPECT_EQ(x.m.StaafAansluitingen[2].AanSluitStijfheid[0], 0);
  EXPECT_EQ(x.MomentLasten(), (std::vector<std::array<double, 3>>{{3, 0, Lijn3::Mp}}));
  EXPECT_EQ(x.s.ExtraKnoopLasten[0][3 * 1 + 2], 0);
  EXPECT_EQ(x.s.ExtraKnoopLasten[0][3 * 2 + 2], -Lijn3::Mp);

  // Rotations with their moments (or within the accuracy, 0) leave both hinges.
  Lijn3 y;
  y.Scharnier(2, 0, Lijn3::Mp);
  y.Scharnier(2, 1, -Lijn3::Mp);
  y.s.PlastischeRotaties[1] = {2e-3, 0};
  PlastischeScharnierenEinden2D(y.m, y.s);
  EXPECT_TRUE(y.s.ScharnierToestand[1].LKnoop);
  EXPECT_TRUE(y.s.ScharnierToestand[1].RKnoop);
  EXPECT_EQ(y.MomentLasten().size(), 2u);
}

TEST(Scharniervolgorde, EenScharnierInDeOpleggingDatTerugdraaitGaatDicht) {
  // The clamp of node 1 had yielded: bar 1's end there rigid, the support's rotation
  // free, Mp on the bar end. Its plastic rotation runs back: the clamp holds again.
  Lijn3 x;
  x.s.ScharnierToestand[0].LKnoop = true;
  x.s.PlastischMomentI[0] = -Lijn3::Mp;
  x.m.Opleggingen[1][2] = VrijeWaarde;
  x.s.PlastischeRotaties[0] = {5e-4, 0};
  PlastischeScharnierenEinden2D(x.m, x.s);
  EXPECT_FALSE(x.s.ScharnierToestand[0].LKnoop);
  EXPECT_EQ(x.m.Opleggingen[1][2], 0);
  EXPECT_EQ(x.m.StaafAansluitingen[0].AanSluitStijfheid[0], VrijeWaarde);
  EXPECT_TRUE(x.MomentLasten().empty());
}

TEST(Scharniervolgorde, EenScharnierInDeStaafDatTerugdraaitGaatDicht) {
  // A bar of 4 m as entered (nodes 1 and 2), split at its hinge at 2 m: bar 1 from node 1
  // to the new node 3, bar 2 from there to node 2, its start the hinge (−Mp on bar 2's
  // start, +Mp on node 3). Its plastic rotation runs against its moment: it closes (the
  // connection rigid, no plastic moment on the bar or on the node); running with it, it
  // stays.
  constexpr double Mp = 100;
  for (const double theta : {1e-3, -1e-3}) {
    SCOPED_TRACE(theta);
    kvtest::ModelBouwer2D b;
    b.Knoop(0, 0), b.Knoop(4, 0), b.Knoop(2, 0);
    b.Staaf(1, 3, E, kLeden[3].A, kLeden[3].I);
    b.Staaf(3, 2, E, kLeden[3].A, kLeden[3].I);
    b.Inklemming(1), b.Inklemming(2);
    b.m.PlastischeScharnierenBerekenen = true;
    b.m.StEig.PlastischeScharnieren2D.assign(2, {Mp, Mp, 1e9, 1e9, 1, 1});
    b.m.StaafAansluitingen[1].AanSluitStijfheid[0] = 0;
    b.m.StaafAansluitingen[1].PlastischScharnier = {true, false};
    NietLineairStaat2D s;
    s.OorspronkelijkAantalStaven = 1, s.OorspronkelijkAantalKnopen = 2;
    s.ScharnierToestand = {{false, false, true, {}}, {true, false, false, {}}};
    s.PlastischMomentI = {0, -Mp};
    s.PlastischMomentJ = {0, 0};
    s.AansluitStijfhedenOrigineel = {{VrijeWaarde, VrijeWaarde, 0, VrijeWaarde},
                                     {VrijeWaarde, VrijeWaarde, VrijeWaarde, VrijeWaarde}};
    s.OpleggingenOrigineel = b.m.Opleggingen;
    s.KnoopGemarkeerd.assign(3, 0);
    s.BinnenKnoopMomenten.assign(9, 0.0);
    s.BinnenKnoopMomenten[3 * 2 + 2] = Mp;
    s.ExtraKnoopLasten.assign(1, s.BinnenKnoopMomenten);
    s.StaafWaarden = {{0, 0, 0, 0, -Mp}, {0, 0, 0, 0, 0}};
    s.PlastischeRotaties = {{0, 0}, {theta, 0}};
    PlastischeScharnierenEinden2D(b.m, s);
    const bool dicht = theta > 0;
    EXPECT_EQ(s.ScharnierToestand[1].LKnoop, !dicht);
    EXPECT_EQ(b.m.StaafAansluitingen[1].AanSluitStijfheid[0], dicht ? VrijeWaarde : 0);
    EXPECT_EQ(b.m.StaafAansluitingen[1].PlastischScharnier[0], !dicht);
    EXPECT_EQ(s.ExtraKnoopLasten[0][3 * 2 + 2], dicht ? 0 : Mp);
    const auto& q = b.m.StaafMomentBelastingen[0];
    if (dicht) {
      EXPECT_EQ(b.m.AantalMomentBelastingen[0], 0);
    } else {
      ASSERT_EQ(b.m.AantalMomentBelastingen[0], 1);
      EXPECT_EQ(q.MMSN[0], 2);
      EXPECT_EQ(q.MX[0], 0);
      EXPECT_EQ(q.MM[0], -Mp);
    }
  }
}

TEST(Scharniervolgorde, GesplitsteStaafVormtBijIOpnieuwEenScharnier) {
  // Bar 2 split at a hinge inside it (its end I stays its own), with no hinge at I now
  // (one closed earlier): a moment beyond Mp there forms one, signed as that moment.
  Lijn3 x;
  x.s.ScharnierToestand[1].TussenKnoop = true;
  x.s.StaafWaarden[1] = {0, 0, 0, -1.2 * Lijn3::Mp, 0};
  PlastischeScharnierenEinden2D(x.m, x.s);
  EXPECT_TRUE(x.s.ScharnierToestand[1].LKnoop);
  EXPECT_EQ(x.s.PlastischMomentI[1], -Lijn3::Mp);
  EXPECT_EQ(x.m.StaafAansluitingen[1].AanSluitStijfheid[0], 0);
  EXPECT_EQ(x.MomentLasten(), (std::vector<std::array<double, 3>>{{2, 0, -Lijn3::Mp}}));
}

}  // namespace
}  // namespace scharniervolgorde_test
