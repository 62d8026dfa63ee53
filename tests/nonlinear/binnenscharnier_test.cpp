// Plastic hinges inside bars: a beam of one bar whose point loads lie between the division
// points of its moment line, checked against an event-to-event analysis of its own
// (gebeurtenisreferentie.h, with nodes under the loads) at a factor between every pair of
// events: the hinges lie under the loads, the moments and displacements are those of that
// state, and a part of a split bar takes a further hinge when its moment exceeds Mp. A
// hinge under a distributed load goes with its peak. Then the split at a peak with the
// capacity there, and the places where a moment line peaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "bardiagrams/krachtsverdeling2d.h"
#include "bardiagrams/staafbelastingen2d.h"
#include "gebeurtenisreferentie.h"
#include "nietlineairhulp.h"
#include "nonlinear/momentverloop2d.h"
#include "nonlinear/scharnierinstaaf2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace binnenscharnier_test {

namespace {

using kvtest::GebeurtenisReferentie;
using kvtest::NietLineairModel;
using kvtest::NietLineairRun;
using kvtest::ReferentieUitkomst;

constexpr double E = 2.1e8, A = 1e-2, I = 1e-4, Mp = 100, L = 8;

/// A beam of length L along X: clamped at x = 0, clamped or pinned at x = L, point loads
/// (place, force downwards). None of the places is a multiple of L/200.
struct Ligger {
  const char* naam;
  bool ingeklemdJ;
  std::vector<std::array<double, 2>> lasten;
};

Model Programma(const Ligger& l) {
  auto b = NietLineairModel();
  b.m.PlastischeScharnierenBerekenen = true;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  if (l.ingeklemdJ) b.Inklemming(n2);
  else b.Scharnier(n2);
  for (const auto& p : l.lasten) b.Punt(1, 1, p[0], p[1]);
  b.m.StEig.PlastischeScharnieren2D.assign(1, {Mp, Mp, 1e9, 1e9, 1, 1});
  return b.m;
}

/// The reference mesh: nodes at 0, under every load (in order) and at L.
GebeurtenisReferentie Referentie(const Ligger& l) {
  GebeurtenisReferentie r;
  r.knopen.push_back({0, 0, {true, true, true}, {}});
  for (const auto& p : l.lasten) r.knopen.push_back({p[0], 0, {}, {0, -p[1], 0}});
  r.knopen.push_back({L, 0, {true, true, l.ingeklemdJ}, {}});
  for (std::size_t k = 0; k + 1 < r.knopen.size(); ++k)
    r.elementen.push_back({static_cast<int>(k), static_cast<int>(k) + 1, E, A, I, {Mp, Mp}});
  return r;
}

/// Halfway between each pair of events, the last one and the collapse included.
std::vector<double> TussenDeGebeurtenissen(const ReferentieUitkomst& u) {
  std::vector<double> f;
  for (std::size_t k = 0; k < u.gebeurtenissen.size(); ++k) {
    const double volgende = k + 1 < u.gebeurtenissen.size() ? u.gebeurtenissen[k + 1].lambda : u.bezwijkFactor;
    f.push_back((u.gebeurtenissen[k].lambda + volgende) / 2);
  }
  return f;
}

/// The bending moment of the calculation model at x along the beam (sign of the force
/// distribution), from the bar that holds x; every load and node lies on a multiple of
/// 0.5, so x is a division point of a distribution with a step of 0.5.
double MomentOp(const Model& m, const Resultaten2D& r, double x) {
  for (int b = 1; b <= m.AantalStaven; ++b) {
    const double xI = m.KnoopCoordinaten[m.StaafKnopen[b - 1][0] - 1][0];
    const double xJ = m.KnoopCoordinaten[m.StaafKnopen[b - 1][1] - 1][0];
    if (!(xI - 1e-9 <= x && x <= xJ + 1e-9)) continue;
    const int n = static_cast<int>(std::lround((xJ - xI) / 0.5));
    const auto kv = KrachtsverdelingVanSlot2D(m, r, b, 0, n);
    return kv.MomentVerdeling[static_cast<std::size_t>(std::lround((x - xI) / 0.5))];
  }
  ADD_FAILURE() << "no bar holds x = " << x;
  return 0;
}

TEST(BinnenScharnier, LiggerTussenDeGebeurtenissen) {
  // Clamped-clamped with P at 2.5 m (a/L = 62.5/200): the clamp near the load, then under
  // the load, then the far clamp (the mechanism, λP = 2Mp·L/(a·b) = 116.4). Propped with
  // P at 2.5 m: the clamp, then under the load (λP = Mp(2/a + 1/b) = 98.2). Clamped with
  // 10 down at 2.5 m and 5 up at 5.5 m: the clamp at 0, under the first load, then under
  // the second, inside a part of the split bar (the mechanism of these three, λ = 14.67).
  const Ligger liggers[] = {{"ingeklemd", true, {{2.5, 10}}},
                            {"geschoord", false, {{2.5, 10}}},
                            {"tweeLasten", true, {{2.5, 10}, {5.5, -5}}}};
  for (const Ligger& l : liggers) {
    SCOPED_TRACE(l.naam);
    const GebeurtenisReferentie ref = Referentie(l);
    const ReferentieUitkomst u = ref.Bereken();
    ASSERT_GE(u.gebeurtenissen.size(), 2u);
    // Every reference hinge lies at a node that the program has or makes: the ends and
    // the load points.
    int binnen = 0;
    for (const auto& s : u.scharnieren) {
      const auto& el = ref.elementen[s.element];
      const int n = s.einde == 0 ? el.i : el.j;
      binnen += n > 0 && n + 1 < static_cast<int>(ref.knopen.size());
    }
    if (std::string(l.naam) == "tweeLasten") {
      EXPECT_EQ(binnen, 2);
    }
    for (const double f : TussenDeGebeurtenissen(u)) {
      SCOPED_TRACE("λ = " + std::to_string(f));
      Model m = Programma(l);
      m.VermenigvuldigingsfactorNietLineair = f;
      NietLineairRun run(m);
      ASSERT_TRUE(run.gelukt);
      EXPECT_TRUE(run.shell.Berichten().empty());
      const Model& rm = run.weg.RekenModel();
      const auto toestand = GebeurtenisReferentie::OpFactor(u, f);

      // The hinges inside the bar: one new node under each load whose hinge has formed.
      std::vector<double> refBinnen, progBinnen;
      for (const auto& g : u.gebeurtenissen) {
        if (!g.scharnier || g.lambda > f) continue;
        const auto& el = ref.elementen[g.scharnier->element];
        const int n = g.scharnier->einde == 0 ? el.i : el.j;
        if (n > 0 && n + 1 < static_cast<int>(ref.knopen.size())) refBinnen.push_back(ref.knopen[n].x);
      }
      for (int n = 3; n <= rm.AantalKnopen; ++n) progBinnen.push_back(rm.KnoopCoordinaten[n - 1][0]);
      std::sort(refBinnen.begin(), refBinnen.end());
      std::sort(progBinnen.begin(), progBinnen.end());
      ASSERT_EQ(progBinnen.size(), refBinnen.size());
      for (std::size_t k = 0; k < refBinnen.size(); ++k) EXPECT_NEAR(progBinnen[k], refBinnen[k], 1e-9);

      // The moments at every element end of the reference (counter-clockwise on the end).
      for (std::size_t e = 0; e < ref.elementen.size(); ++e) {
        const auto& el = ref.elementen[e];
        SCOPED_TRACE("element " + std::to_string(e));
        ExpectRel(-MomentOp(rm, run.r(), ref.knopen[el.i].x), toestand.M[e][0], 1e-6, Mp);
        ExpectRel(MomentOp(rm, run.r(), ref.knopen[el.j].x), toestand.M[e][1], 1e-6, Mp);
      }
      // The deflection under each load split off so far, and the prop's rotation.
      double schaal = 0;
      for (const auto& x : toestand.U) schaal = std::max(schaal, std::fabs(x[1]));
      for (int n = 3; n <= rm.AantalKnopen; ++n) {
        const double x = rm.KnoopCoordinaten[n - 1][0];
        for (std::size_t k = 0; k < ref.knopen.size(); ++k)
          if (std::fabs(ref.knopen[k].x - x) < 1e-9)
            ExpectRel(run.r().Verplaatsing(0, n)[1], toestand.U[k][1], 1e-6, schaal);
      }
      if (!l.ingeklemdJ) ExpectRel(run.r().Verplaatsing(0, 2)[2], toestand.U.back()[2], 1e-6);
    }
  }
}

TEST(BinnenScharnier, BezwijkFactorMetLastTussenDeelpunten) {
  // The ultimate-load search ends at the mechanism of the kinematic theorem, with the load
  // halfway between two division points: clamped-clamped λ = 2Mp·L/(P·a·b), propped
  // Mp(2/a + 1/b)/P (P = 10, a = 2.5, b = 5.5). Not above it by more than the break-off
  // error (1e-5), within which a moment counts as equal to Mp.
  const double a = 2.5, b = L - a;
  struct Geval {
    Ligger l;
    double lambda;
  };
  const Geval gevallen[] = {{{"ingeklemd", true, {{a, 10}}}, 2 * Mp * L / (10 * a * b)},
                            {{"geschoord", false, {{a, 10}}}, Mp * (2 / a + 1 / b) / 10}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.l.naam);
    Model m = Programma(g.l);
    m.BezwijkBerekeningNietLineair = true;
    m.OndergrensVermenigvuldiger = 1;
    m.BovengrensVermenigvuldiger = 20;
    NietLineairRun run(m);
    ASSERT_TRUE(run.gelukt);
    const double f = run.weg.RekenModel().VermenigvuldigingsfactorNietLineair;
    EXPECT_LE(f, g.lambda * (1 + m.AfbreekCriterium));
    EXPECT_GT(f, g.lambda - 2e-4);
  }
}

TEST(BinnenScharnier, ScharnierVolgtDePiekOnderVerdeeldeLast) {
  // Fixed-base portal (h = 4, span L = 6 as one bar, every Mp = 100), w = 20 on the beam
  // and H at the windward eaves. Kinematic theorem: beam mechanism 16Mp/(wL²) = 2.2222;
  // sway 4Mp/(H·h) (10 and 5); combined, with the beam hinge at z,
  // Mp(4 + 2z/(L − z))/(4H + wLz/2), least 2.708 (H = 10) and 2.307 (H = 20) near
  // z = 3.1 to 3.3. So the beam mechanism governs. The hinge inside the beam forms where
  // the shear is zero, left of mid-span under the sway, and moves towards mid-span as the
  // load grows: it goes with its peak (one open hinge in the beam), not a second hinge
  // beside the first that would end the search early, nor a hinge that stays where it
  // formed, which holds the beam up to a factor above the mechanism.
  for (const double H : {10.0, 20.0}) {
    SCOPED_TRACE(H);
    auto b = NietLineairModel();
    b.m.PlastischeScharnierenBerekenen = true;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, 4), n3 = b.Knoop(6, 4), n4 = b.Knoop(6, 0);
    b.Staaf(n1, n2, E, A, I);
    b.Staaf(n2, n3, E, A, I);
    b.Staaf(n3, n4, E, A, I);
    b.Inklemming(n1);
    b.Inklemming(n4);
    b.Verdeeld(1, 2, 20, 20);
    b.KnoopLast(1, n2, H, 0, 0);
    b.m.StEig.PlastischeScharnieren2D.assign(3, {Mp, Mp, 1e9, 1e9, 1, 1});
    b.m.BezwijkBerekeningNietLineair = true;
    b.m.OndergrensVermenigvuldiger = 0.5;
    b.m.BovengrensVermenigvuldiger = 5;
    NietLineairRun run(b.m);
    ASSERT_TRUE(run.gelukt);
    EXPECT_TRUE(run.shell.Berichten().empty());
    const Model& rm = run.weg.RekenModel();
    const double lambda = 16 * Mp / (20 * 36);
    EXPECT_LE(rm.VermenigvuldigingsfactorNietLineair, lambda * (1 + rm.AfbreekCriterium));
    EXPECT_GT(rm.VermenigvuldigingsfactorNietLineair, lambda - 2e-4);
    int open = 0;
    for (int k = 1; k <= rm.AantalStaven; ++k)
      open += rm.StaafKnopen[k - 1][0] > 4 && run.staat().ScharnierToestand[k - 1].LKnoop;
    EXPECT_EQ(open, 1);
  }
}

/// A solver that gives only the moment line as a function: a point force `P` at `a` on
/// bar 1, whose moment is 0 at both ends and peaks under the force at −P·a·(L − a)/L.
class VerloopRekenaar : public PassRekenaar2D {
 public:
  double a = 1.3, P = 0;
  bool Los(const Model&, const PassVraag2D&, PassUitkomst2D&) override { return false; }
  void BewaarGeval(int) override {}
  std::vector<double> MomentLijn(const Model&, int, int) override { return {}; }
  std::array<double, 2> EindRotaties(const Model&, int, int) override { return {0, 0}; }
  std::optional<MomentVerloop2D> MomentVerloop(const Model& m, int staaf, int) override {
    MomentVerloop2D v;
    const auto& k = m.StaafKnopen[staaf - 1];
    v.L = m.KnoopCoordinaten[k[1] - 1][0] - m.KnoopCoordinaten[k[0] - 1][0];
    if (staaf == 1) v.VJ = -P * a / v.L, v.Punten.push_back({a, P});
    return v;
  }
};

TEST(BinnenScharnier, SplitsOnderDeKrachtMetDeCapaciteitDaar) {
  // A bar of 4 m, Mp 150 at I and 100 at J; the moment line peaks under the force at
  // 1.3 m, Mp there 150 − 50·1.3/4 = 133.75. Beyond it (175.5): the bar is split exactly
  // there, the hinge carries 133.75, and the two parts end and begin with that capacity.
  // Above it by half the break-off error: no hinge.
  const double Mp = 150 - 50 * 1.3 / 4, hefboom = 1.3 * 2.7 / 4;
  for (const double piek : {175.5, Mp * (1 + 0.5 * 1e-5)}) {
    SCOPED_TRACE(piek);
    auto b = NietLineairModel();
    b.m.PlastischeScharnierenBerekenen = true;
    const int n1 = b.Knoop(0, 0), n2 = b.Knoop(4, 0);
    b.Staaf(n1, n2, E, A, I);
    b.Inklemming(n1);
    b.Inklemming(n2);
    b.m.StEig.PlastischeScharnieren2D.assign(1, {150, 100, 1e9, 1e9, 1, 1});
    ASSERT_EQ(b.m.AfbreekCriterium, 1e-5);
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
    VerloopRekenaar r;
    r.P = -piek / hefboom;
    if (piek < Mp * (1 + 1e-5)) {
      EXPECT_EQ(PlastischeScharnierenInStaven2D(b.m, s, r), 0);
      continue;
    }
    ASSERT_EQ(PlastischeScharnierenInStaven2D(b.m, s, r), 1);
    ASSERT_EQ(b.m.AantalStaven, 2);
    EXPECT_NEAR(b.m.KnoopCoordinaten[2][0], 1.3, 1e-12);
    EXPECT_NEAR(s.BinnenKnoopMomenten[3 * 2 + 2], Mp, 1e-9);
    EXPECT_NEAR(s.PlastischMomentI[1], -Mp, 1e-9);
    EXPECT_NEAR(b.m.StEig.PlastischeScharnieren2D[0].MPJ, Mp, 1e-9);
    EXPECT_NEAR(b.m.StEig.PlastischeScharnieren2D[1].MPI, Mp, 1e-9);
    EXPECT_EQ(b.m.StEig.PlastischeScharnieren2D[1].MPJ, 100);
  }
}

TEST(BinnenScharnier, PiekPlaatsenUitDeLasten) {
  // Simply supported, L = 6, a load growing from 0 to 12 along the bar: M(0) = M(L) = 0
  // with V_J = 24, so V(x) = x² − 12 and the moment peaks at x = √12 = L/√3. A point force
  // at 2 and a couple at 4 add their places, where the line kinks or jumps.
  MomentVerloop2D v;
  v.L = 6;
  v.Lijnen.push_back({0, 6, 0, -12});
  v.VJ = 12 * 6 / 3.0;
  EXPECT_NEAR(v.M(0), 0, 1e-12);
  EXPECT_NEAR(v.M(6), 0, 1e-12);
  const auto p = v.PiekPlaatsen();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NEAR(p[0], 6 / std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(v.V(p[0]), 0, 1e-12);

  v.Punten.push_back({2, -5});
  v.Koppels.push_back({4, 3});
  const auto q = v.PiekPlaatsen();
  EXPECT_TRUE(std::find(q.begin(), q.end(), 2.0) != q.end());
  EXPECT_TRUE(std::find(q.begin(), q.end(), 4.0) != q.end());
  for (double x : q)
    if (x != 2 && x != 4) {
      EXPECT_NEAR(v.V(x), 0, 1e-9) << x;
    }
  // The couple's jump: before it the moment holds the couple, beyond it not.
  EXPECT_NEAR(v.M(4, true) - v.M(4), 3, 1e-12);
}

TEST(BinnenScharnier, MomentVerloopIsDeMomentLijn) {
  // The moment as a function of the place, built from the end terms and the listed loads
  // of a solve, equals the force distribution at its division points, with every load
  // kind on the bar (an inclined bar, global and local directions).
  auto b = NietLineairModel();
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(3, 4);
  b.Staaf(n1, n2, E, A, I);
  b.Inklemming(n1);
  b.Scharnier(n2);
  b.Verdeeld(1, 1, 2, 6);
  b.Verdeeld(1, 1, 1, 1, -60, false);
  b.Punt(1, 1, 1.3, 5);
  b.Moment(1, 1, 3.1, 4);
  auto& q = b.m.StaafBlokBelastingen[0];
  q.BBSN.push_back(1), q.B1.push_back(0.7), q.F1.push_back(3), q.B2.push_back(2.9), q.F2.push_back(1);
  q.HB.push_back(-90), q.HBGlobaal.push_back(true);
  ++b.m.AantalBlokBelastingen[0];
  b.m.PlastischeScharnierenBerekenen = true;
  b.m.StEig.PlastischeScharnieren2D.assign(1, {1e9, 1e9, 1e9, 1e9, 1, 1});
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  const Model& rm = run.weg.RekenModel();
  const auto kv = KrachtsverdelingVanSlot2D(rm, run.r(), 1, 0);
  // The end terms and the loads as the iteration's solver lists them.
  MomentVerloop2D v;
  const auto ek = run.r().EindKrachtenLokaal(0, 1);
  v.L = kv.StaafLengte, v.VJ = ek.VJ, v.MJ = ek.MJ;
  const StaafBelastingen2D lasten = VerzamelStaafBelastingen2D(rm, 1, 0, 1.0, v.L, kv.Hoek, false);
  if (lasten.GeheleStaafAanwezig)
    v.Lijnen.push_back({lasten.GeheleStaaf.x1, lasten.GeheleStaaf.x2, lasten.GeheleStaaf.t1, lasten.GeheleStaaf.t2});
  for (const auto& d : lasten.DeelLasten) v.Lijnen.push_back({d.x1, d.x2, d.t1, d.t2});
  for (const auto& p : lasten.PuntLasten) v.Punten.push_back({p.a, p.Pt});
  for (const auto& k : lasten.MomentLasten) v.Koppels.push_back({k.a, k.m});
  double schaal = 0;
  for (double M : kv.MomentVerdeling) schaal = std::max(schaal, std::fabs(M));
  for (int i = 1; i < kv.AantalPuntenPerStaaf; ++i) {
    ExpectRel(v.M(kv.Plaats(i)), kv.MomentVerdeling[i], 1e-12, schaal);
    ExpectRel(v.V(kv.Plaats(i)), kv.DwarsKrachtVerdeling[i], 1e-12, schaal);
  }
}

}  // namespace
}  // namespace binnenscharnier_test
