// Splitting a 2D bar: what happens to each load kind (hand-worked tables), the data of the
// two ends, and whole runs before and after a split of a loaded frame bar.

#include "solver2d/staafsplitsen2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/opnameshell.h"
#include "geometry/staafgeometrie.h"
#include "solver2d/berekening2d.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"

namespace staafsplitsen2d_test {

namespace {

using kvtest::ModelBouwer2D;

/// A bar of length 6 from (0, 0) to (6, 0), clamped at node 1, in a static model.
ModelBouwer2D EenStaaf() {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0);
  b.Staaf(n1, n2, 2e8, 0.01, 1e-4);
  b.Inklemming(n1);
  b.m.StatischeBerekening = true;
  return b;
}

void ArbitrairLast(Model& m, int staaf, const std::vector<std::array<double, 2>>& punten) {
  auto& W = m.WillekeurigeBelastingen2D;
  const std::size_t c = static_cast<std::size_t>(m.AantalBasisBelastingen) + 1;
  W.Belasting.resize(c);
  W.Globaal.resize(c);
  for (auto& r : W.Belasting) r.resize(static_cast<std::size_t>(m.AantalStaven) + 1);
  for (auto& r : W.Globaal) r.resize(static_cast<std::size_t>(m.AantalStaven) + 1);
  auto& r = W.Belasting[0][staaf - 1];
  r = {};
  r[1] = -90;
  for (std::size_t i = 0; i < punten.size(); ++i) r[2 * i + 2] = punten[i][0], r[2 * i + 3] = punten[i][1];
  W.Globaal[0][staaf - 1] = true;
  m.WillekeurigeBelastingAanwezig[0] = true;
}

TEST(StaafSplitsen2D, BelastingenNaSplitsing) {
  // Bar 1 of length 6 split at 2 (new bar 2).
  {  // Trapezoid 0 → 6: 0 → 2 and 2 → 6.
    ModelBouwer2D b = EenStaaf();
    b.Verdeeld(1, 1, 0, 6);
    ASSERT_TRUE(SplitsStaaf2D(b.m, 0, 2));
    const auto& v = b.m.StaafVerdeeldeBelastingen[0];
    ASSERT_EQ(b.m.AantalVerdeeldeBelastingen[0], 2);
    EXPECT_EQ(v.QQSN[0], 1);
    EXPECT_DOUBLE_EQ(v.Q1[0], 0);
    EXPECT_DOUBLE_EQ(v.Q2[0], 2);
    EXPECT_EQ(v.QQSN[1], 2);
    EXPECT_DOUBLE_EQ(v.Q1[1], 2);
    EXPECT_DOUBLE_EQ(v.Q2[1], 6);
  }
  {  // Block 3–5 moves to 1–3 of the new bar; block 1–3 (values 4 → 6) is divided at 2 (value 5).
    ModelBouwer2D b = EenStaaf();
    auto& bl = b.m.StaafBlokBelastingen[0];
    bl.BBSN = {1, 1}, bl.B1 = {3, 1}, bl.F1 = {2, 4}, bl.B2 = {5, 3}, bl.F2 = {1, 6}, bl.HB = {-90, -90},
    bl.HBGlobaal = {true, true};
    b.m.AantalBlokBelastingen[0] = 2;
    ASSERT_TRUE(SplitsStaaf2D(b.m, 0, 2));
    ASSERT_EQ(b.m.AantalBlokBelastingen[0], 3);
    struct Blok { int staaf; double b1, f1, b2, f2; };
    const std::vector<Blok> verwacht = {{1, 1, 4, 2, 5}, {2, 1, 2, 3, 1}, {2, 0, 5, 1, 6}};
    for (std::size_t k = 0; k < verwacht.size(); ++k) {
      EXPECT_EQ(bl.BBSN[k], verwacht[k].staaf) << k;
      EXPECT_DOUBLE_EQ(bl.B1[k], verwacht[k].b1) << k;
      EXPECT_DOUBLE_EQ(bl.F1[k], verwacht[k].f1) << k;
      EXPECT_DOUBLE_EQ(bl.B2[k], verwacht[k].b2) << k;
      EXPECT_DOUBLE_EQ(bl.F2[k], verwacht[k].f2) << k;
    }
  }
  // Triangle with its top 4 at 4, split at 2, 4 and 5: distributed loads (D) and blocks (B).
  struct Deel { char soort; int staaf; double b1, f1, b2, f2; };
  const struct {
    double a;
    std::vector<Deel> delen;
  } driehoeken[] = {
      {2, {{'D', 1, 0, 0, 0, 2}, {'B', 2, 0, 2, 2, 4}, {'B', 2, 2, 4, 4, 0}}},
      {4, {{'D', 1, 0, 0, 0, 4}, {'D', 2, 0, 4, 0, 0}}},
      {5, {{'D', 2, 0, 2, 0, 0}, {'B', 1, 0, 0, 4, 4}, {'B', 1, 4, 4, 5, 2}}},
  };
  for (const auto& geval : driehoeken) {
    ModelBouwer2D b = EenStaaf();
    auto& dr = b.m.StaafDriehoekBelastingen[0];
    dr.DRSN = {1}, dr.XD = {4}, dr.DF = {4}, dr.HD = {-90}, dr.HDGlobaal = {true};
    b.m.AantalDriehoekBelastingen[0] = 1;
    ASSERT_TRUE(SplitsStaaf2D(b.m, 0, geval.a));
    EXPECT_EQ(b.m.AantalDriehoekBelastingen[0], 0);
    const auto& v = b.m.StaafVerdeeldeBelastingen[0];
    const auto& bl = b.m.StaafBlokBelastingen[0];
    int nv = 0, nb = 0;
    for (const Deel& d : geval.delen) {
      if (d.soort == 'D') {
        ASSERT_LT(nv, b.m.AantalVerdeeldeBelastingen[0]);
        EXPECT_EQ(v.QQSN[nv], d.staaf) << "split at " << geval.a;
        EXPECT_NEAR(v.Q1[nv], d.f1, 1e-12) << "split at " << geval.a;
        EXPECT_NEAR(v.Q2[nv], d.f2, 1e-12) << "split at " << geval.a;
        ++nv;
      } else {
        ASSERT_LT(nb, b.m.AantalBlokBelastingen[0]);
        EXPECT_EQ(bl.BBSN[nb], d.staaf) << "split at " << geval.a;
        EXPECT_NEAR(bl.B1[nb], d.b1, 1e-12);
        EXPECT_NEAR(bl.F1[nb], d.f1, 1e-12);
        EXPECT_NEAR(bl.B2[nb], d.b2, 1e-12);
        EXPECT_NEAR(bl.F2[nb], d.f2, 1e-12) << "split at " << geval.a;
        ++nb;
      }
    }
    EXPECT_EQ(nv, b.m.AantalVerdeeldeBelastingen[0]);
    EXPECT_EQ(nb, b.m.AantalBlokBelastingen[0]);
  }
  {  // Arbitrary (0, a), (3, b), (6, c) at 2: (0, a), (2, q) and (0, q), (1, b), (4, c).
    const double a = 3, bw = 9, c = -1, q = a + 2 * (bw - a) / 3;
    ModelBouwer2D b = EenStaaf();
    ArbitrairLast(b.m, 1, {{0, a}, {3, bw}, {6, c}});
    ASSERT_TRUE(SplitsStaaf2D(b.m, 0, 2));
    const auto& r1 = b.m.WillekeurigeBelastingen2D.Belasting[0][0];
    const auto& r2 = b.m.WillekeurigeBelastingen2D.Belasting[0][1];
    const std::array<double, 6> v1 = {0, a, 2, q, 0, 0}, v2 = {0, q, 1, bw, 4, c};
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_NEAR(r1[2 + i], v1[i], 1e-12) << i;
      EXPECT_NEAR(r2[2 + i], v2[i], 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(r2[1], -90);
    EXPECT_TRUE(b.m.WillekeurigeBelastingen2D.Globaal[0][1]);
  }
  {  // A point of value 0 stays a point of the load.
    ModelBouwer2D b = EenStaaf();
    ArbitrairLast(b.m, 1, {{0, 0}, {3, 0}, {4, 5}, {6, 5}});
    ASSERT_TRUE(SplitsStaaf2D(b.m, 0, 1));
    const auto& r2 = b.m.WillekeurigeBelastingen2D.Belasting[0][1];
    const std::array<double, 8> v2 = {0, 0, 2, 0, 3, 5, 5, 5};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(r2[2 + i], v2[i], 1e-12) << i;
  }
  {  // Point and moment loads: at the split they stay, beyond it they move.
    ModelBouwer2D b = EenStaaf();
    b.Punt(1, 1, 2, 10);
    b.Punt(1, 1, 2.5, 7);
    b.Moment(1, 1, 2, 3);
    b.Moment(1, 1, 5, 4);
    b.Temperatuur(1, 1, 20, 1, 1.2);
    ASSERT_TRUE(SplitsStaaf2D(b.m, 0, 2));
    const auto& p = b.m.StaafPuntBelastingen[0];
    EXPECT_EQ(p.FFSN, (std::vector<int>{1, 2}));
    EXPECT_NEAR(p.XF[1], 0.5, 1e-12);
    const auto& mo = b.m.StaafMomentBelastingen[0];
    EXPECT_EQ(mo.MMSN, (std::vector<int>{1, 2}));
    EXPECT_NEAR(mo.MX[1], 3, 1e-12);
    EXPECT_EQ(b.m.AantalTemperatuurBelastingen[0], 2);
    EXPECT_EQ(b.m.TemperatuurBelastingen2D.TempBelStaaf[0][1], 2);
  }
}

TEST(StaafSplitsen2D, TapseStaafEnEinden) {
  ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0);
  const int s = b.TapseStaaf(n1, n2, 2e8, 0.3, 400, 200);
  b.Aansluiting(s, 1e3, VrijeWaarde, 0, VrijeWaarde);
  b.m.StaafAansluitingen[0].PlastischScharnier = {true, true};
  b.m.Excentriciteiten[0] = {0, 0.5, 0, 0.5};
  b.m.Opleggingen[2] = {0, 0, 0};
  ASSERT_TRUE(SplitsStaaf2D(b.m, 0, 3));
  EXPECT_DOUBLE_EQ(b.m.StEig.SE[0][1], 400);
  EXPECT_DOUBLE_EQ(b.m.StEig.SE[0][2], 300);
  EXPECT_DOUBLE_EQ(b.m.StEig.SE[1][1], 300);
  EXPECT_DOUBLE_EQ(b.m.StEig.SE[1][2], 200);
  EXPECT_FALSE(b.m.StEig.PrismatischeStaaf[2]);
  // The split bar keeps its node-I end, the new bar takes the old node-J end.
  const auto& a1 = b.m.StaafAansluitingen[0];
  const auto& a2 = b.m.StaafAansluitingen[1];
  EXPECT_EQ(a1.AanSluitStijfheid, (std::array<double, 4>{1e3, VrijeWaarde, VrijeWaarde, VrijeWaarde}));
  EXPECT_EQ(a2.AanSluitStijfheid, (std::array<double, 4>{VrijeWaarde, VrijeWaarde, 0, VrijeWaarde}));
  EXPECT_EQ(a1.PlastischScharnier, (std::array<bool, 2>{true, false}));
  EXPECT_EQ(a2.PlastischScharnier, (std::array<bool, 2>{false, true}));
  EXPECT_EQ(b.m.Excentriciteiten[0], (std::vector<double>{0, 0.5, 0, 0}));
  EXPECT_EQ(b.m.Excentriciteiten[1], (std::vector<double>{0, 0, 0, 0.5}));
  // The new node lies on the bar's axis (offset line), free, with no roll support.
  ASSERT_EQ(b.m.AantalKnopen, 3);
  EXPECT_EQ(b.m.KnoopCoordinaten[2], (std::vector<double>{3, 0.5}));
  EXPECT_EQ(b.m.Opleggingen[3], (std::vector<double>(3, VrijeWaarde)));
  EXPECT_EQ(b.m.Opleggingen[2], (std::vector<double>{0, 0, 0}));
  EXPECT_FALSE(b.m.RolOplegging[2]);
  EXPECT_EQ(b.m.StaafKnopen[0], (std::array<int, 2>{1, 3}));
  EXPECT_EQ(b.m.StaafKnopen[1], (std::array<int, 2>{3, 2}));
}

TEST(StaafSplitsen2D, GeweigerdeSplitsing) {
  ModelBouwer2D b = EenStaaf();
  b.Knoop(6, 0);
  b.Staaf(2, 3, 2e8, 0.01, 1e-4);  // no length
  const Model voor = b.m;
  for (double a : {0.0, -1.0, 6.0, 7.0, std::nan("")}) EXPECT_FALSE(SplitsStaaf2D(b.m, 0, a)) << a;
  EXPECT_FALSE(SplitsStaaf2D(b.m, 1, 0.0));
  EXPECT_FALSE(SplitsStaaf2D(b.m, 2, 1.0));
  EXPECT_FALSE(SplitsStaaf2D(b.m, -1, 1.0));
  b.m.StaafKnopen[0][1] = 9;  // node J outside the model
  EXPECT_FALSE(SplitsStaaf2D(b.m, 0, 1.0));
  EXPECT_EQ(b.m.AantalKnopen, voor.AantalKnopen);
  EXPECT_EQ(b.m.AantalStaven, voor.AantalStaven);
}

// The scalar resultant and moment about the bar's start of every vertical load on bars
// `p` (from 0) and `q` (from `L1`).
struct Statica {
  double R = 0, M = 0;
};
Statica LastStatica(const Model& m, int p, int q, double L1) {
  Statica s;
  auto begin = [&](int staaf) { return staaf == q ? L1 : 0.0; };
  auto telLijn = [&](int staaf, double x1, double f1, double x2, double f2) {
    if (staaf != p && staaf != q) return;
    const double o = begin(staaf), l = x2 - x1;
    s.R += (f1 + f2) / 2 * l;
    s.M += f1 * l * (o + x1 + l / 2) + (f2 - f1) / 2 * l * (o + x1 + 2 * l / 3);
  };
  const double Lp = StaafEindenEnLengte2D(m, p, Excentriciteit::Met).Lengte;
  const double Lq = StaafEindenEnLengte2D(m, q, Excentriciteit::Met).Lengte;
  auto lengte = [&](int staaf) { return staaf == p ? Lp : Lq; };
  const auto& v = m.StaafVerdeeldeBelastingen[0];
  for (int k = 0; k < m.AantalVerdeeldeBelastingen[0]; ++k) telLijn(v.QQSN[k], 0, v.Q1[k], lengte(v.QQSN[k]), v.Q2[k]);
  const auto& bl = m.StaafBlokBelastingen[0];
  for (int k = 0; k < m.AantalBlokBelastingen[0]; ++k) telLijn(bl.BBSN[k], bl.B1[k], bl.F1[k], bl.B2[k], bl.F2[k]);
  const auto& dr = m.StaafDriehoekBelastingen[0];
  for (int k = 0; k < m.AantalDriehoekBelastingen[0]; ++k) {
    telLijn(dr.DRSN[k], 0, 0, dr.XD[k], dr.DF[k]);
    telLijn(dr.DRSN[k], dr.XD[k], dr.DF[k], lengte(dr.DRSN[k]), 0);
  }
  const auto& pt = m.StaafPuntBelastingen[0];
  for (int k = 0; k < m.AantalPuntBelastingen[0]; ++k)
    if (pt.FFSN[k] == p || pt.FFSN[k] == q) s.R += pt.FF[k], s.M += pt.FF[k] * (begin(pt.FFSN[k]) + pt.XF[k]);
  const auto& mo = m.StaafMomentBelastingen[0];
  for (int k = 0; k < m.AantalMomentBelastingen[0]; ++k)
    if (mo.MMSN[k] == p || mo.MMSN[k] == q) s.M += mo.MM[k];
  if (m.WillekeurigeBelastingAanwezig[0])
    for (int staaf : {p, q}) {
      if (staaf < 1) continue;
      const auto& r = m.WillekeurigeBelastingen2D.Belasting[0][staaf - 1];
      for (int i = 1; i < 10; ++i) {
        if (r[2 * i + 2] == 0 && r[2 * i + 3] == 0) break;  // the next point is not in use
        telLijn(staaf, r[2 * i], r[2 * i + 1], r[2 * i + 2], r[2 * i + 3]);
      }
    }
  return s;
}

TEST(StaafSplitsen2D, ElkeBerekeningElkeBelasting) {
  // A portal whose beam carries each load kind, has a hinge at its node-J end and offsets
  // at both ends; split anywhere in a static, a non-linear and an influence-line model:
  // the loads keep their resultant and their moment about the beam's start, and the run
  // gives the same displacements of the old nodes and the same reactions.
  enum Soort { Verdeeld, Punt, Moment, Blok, Driehoek, Willekeurig, Temperatuur, Alles };
  enum Berekening { Statisch, NietLineair, Invloedslijnen };
  for (int berekening : {Statisch, NietLineair, Invloedslijnen})
    for (int soort = Verdeeld; soort <= Alles; ++soort) {
      ModelBouwer2D b;
      const int n1 = b.Knoop(0, 0), n2 = b.Knoop(6, 0), n3 = b.Knoop(6, 4), n4 = b.Knoop(0, 4);
      b.Staaf(n1, n4, 2e8, 0.01, 1e-4);
      const int balk = b.Staaf(n4, n3, 2e8, 0.01, 2e-4);
      b.Staaf(n2, n3, 2e8, 0.01, 1e-4);
      b.Inklemming(n1);
      b.Scharnier(n2);
      b.Aansluiting(balk, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
      b.m.Excentriciteiten[balk - 1] = {0.25, -0.1, -0.25, -0.1};  // the beam's axis from 0.25 to 5.75
      b.m.StatischeBerekening = berekening != NietLineair;
      const bool alles = soort == Alles;
      if (alles || soort == Verdeeld) b.Verdeeld(1, balk, 2, 8);
      if (alles || soort == Punt) b.Punt(1, balk, 2, 10), b.Punt(1, balk, 4, 7);
      if (alles || soort == Moment) b.Moment(1, balk, 5, 3);
      if (alles || soort == Temperatuur) b.Temperatuur(1, balk, 20, 0, 1.2);
      if (alles || soort == Blok) {
        auto& blok = b.m.StaafBlokBelastingen[0];
        blok.BBSN = {balk, balk}, blok.B1 = {1, 3.5}, blok.F1 = {4, 2}, blok.B2 = {3, 5}, blok.F2 = {6, 1},
        blok.HB = {-90, -90}, blok.HBGlobaal = {true, true};
        b.m.AantalBlokBelastingen[0] = 2;
      }
      if (alles || soort == Driehoek) {
        auto& dr = b.m.StaafDriehoekBelastingen[0];
        dr.DRSN = {balk, balk, balk}, dr.XD = {4, 2, 4}, dr.DF = {5, 3, 2}, dr.HD = {-90, -90, -90},
        dr.HDGlobaal = {true, true, true};
        b.m.AantalDriehoekBelastingen[0] = 3;
      }
      if (alles || soort == Willekeurig) ArbitrairLast(b.m, balk, {{0, 1}, {2.2, 4}, {3, 0}, {5.5, 2}});
      if (berekening == Invloedslijnen) {
        b.m.AantalInvloedslijnen = 2;
        b.m.Invloedslijnen.StaafNr = {0, balk, balk};
        b.m.Invloedslijnen.Plaats = {0, 1.0, 5.0};
      }
      Model opgelost = b.m;
      opgelost.AantalInvloedslijnen = 0;  // an influence-line run realises no loads
      OpnameShell s0;
      Resultaten2D r0;
      ASSERT_TRUE(BerekenConstructie2D(opgelost, {}, s0, r0));
      const Statica st0 = LastStatica(b.m, balk, 0, 0);
      double schaal = 0;
      for (int n = 1; n <= 4; ++n) schaal = std::max({schaal, std::fabs(r0.Verplaatsing(0, n)[0]), std::fabs(r0.Verplaatsing(0, n)[1])});
      for (double a : {1.0, 2.0, 2.45, 3.75, 5.3}) {
        Model m = b.m;
        ASSERT_TRUE(SplitsStaaf2D(m, balk - 1, a));
        ASSERT_EQ(m.AantalStaven, 4);
        const Statica st = LastStatica(m, balk, 4, a);
        EXPECT_NEAR(st.R, st0.R, 1e-9 * (1 + std::fabs(st0.R))) << "kind " << soort << " at " << a;
        EXPECT_NEAR(st.M, st0.M, 1e-9 * (1 + std::fabs(st0.M))) << "kind " << soort << " at " << a;
        if (berekening == Invloedslijnen) {
          // The influence line at 5 moved to the new bar, the one at 1 stayed unless the split came first.
          EXPECT_EQ(m.Invloedslijnen.StaafNr[2], a < 5 ? 4 : balk);
          EXPECT_NEAR(m.Invloedslijnen.Plaats[2], a < 5 ? 5 - a : 5, 1e-12);
          EXPECT_EQ(m.Invloedslijnen.StaafNr[1], balk);
        }
        m.AantalInvloedslijnen = 0;
        OpnameShell s;
        Resultaten2D r;
        ASSERT_TRUE(BerekenConstructie2D(m, {}, s, r));
        for (int n = 1; n <= 4; ++n)
          for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(r.Verplaatsing(0, n)[c], r0.Verplaatsing(0, n)[c], 1e-9 * schaal)
                << "calculation " << berekening << " load " << soort << " split at " << a << " node " << n;
        for (int n : {n1, n2})
          for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(r.OplegReactie(0, n)[c], r0.OplegReactie(0, n)[c], 1e-9 * (1 + std::fabs(r0.OplegReactie(0, n)[c])))
                << "calculation " << berekening << " load " << soort << " split at " << a;
        // The new node lies on the beam's axis and is free.
        EXPECT_NEAR(m.KnoopCoordinaten[4][0], 0.25 + a, 1e-12);
        EXPECT_NEAR(m.KnoopCoordinaten[4][1], 3.9, 1e-12);
        EXPECT_EQ(m.Opleggingen[5], std::vector<double>(3, VrijeWaarde));
      }
    }
}

}  // namespace

}  // namespace staafsplitsen2d_test
