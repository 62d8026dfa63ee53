// The ultimate check of a prestressed rectangle 300 × 600 mm (A = 0.18 m², W = 0.018 m³,
// f_ck 40, γc 1.5, f_t 3 N/mm²) with one straight bonded cable 200 mm from the centroid
// towards the ABOVE face (A_p 1000 mm², f_pk 1860, γsp 1.1, γP,fav 1.0), in kN and m,
// against hand values: fibre stresses P/A ± M/W; the compression zone
// x = T·(4/3)/(B·f_cd) and M_Rd = T·(H/2 + e − 7x/18), the tendon force times its lever
// arm to the compression resultant; two tendons per cable twice the force; no result and
// over-reinforcement. The cable profiles of the four kinds: through their three points,
// continuous with a continuous slope where the end curves meet the parabola.
#include "results2d/voorspancontrole2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "support/modelbouwer2d.h"

// A namespace of its own: the test program compiles several test files as one.
namespace voorspancontrole2d_test {

namespace {

using kvtest::ModelBouwer2D;

constexpr double kB = 300, kH = 600, kT = 1000 * 1860 / 1.1;  // one tendon [N]
constexpr double kFcd = 40 / 1.5;

/// The beam in kN and m, or with `mm` in N and mm.
ModelBouwer2D Balk(int tendons = 1, bool prismatisch = true, bool mm = false) {
  ModelBouwer2D b;
  b.m.Eenheden = {1, static_cast<unsigned char>(mm ? 4 : 1)};
  const double l = mm ? 1000 : 1;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(10 * l, 0);
  if (prismatisch) b.Staaf(n1, n2, 3e7, 0.18 * l * l, 0.3 * 0.216 / 12 * l * l * l * l);
  else b.TapseStaaf(n1, n2, 3e7, 0.3 * l, 0.6 * l, 0.6 * l);
  auto& se = b.m.StEig.SE[0];
  se[4] = se[5] = 0.018 * l * l * l;
  se[8] = 3.0, se[11] = 40.0;
  b.m.VoorspanningAanwezig = true;
  b.m.VoorgespannenStaven.assign(1, {false, true, false, false, false});
  b.m.VoorspanKabels.resize(1);
  TVoorspanningKabelType& t = b.m.VoorspanKabels[0][1];
  t.Aantalkabels = 1;
  TVoorspanKabel k;
  k.Em = k.Ep = k.En = 200, k.Xp = 5;
  k.SysteemNr = 1, k.AantalSysteemNr = tendons;
  t.Kabels = {k};
  auto& e = b.m.EigenschappenVoorsp;
  e.Aantal = 1, e.γP_fav = 1.0, e.γsp = 1.1, e.γs = 1.15, e.γc = 1.5;
  e.Ap[1] = 1000, e.fpk[1] = 1860;
  return b;
}

TEST(VoorspanControle2D, VezelSpanningenEnBreukmoment) {
  const ModelBouwer2D b = Balk();
  // P = −1500 kN, M = 100 kNm (stretching ABOVE): σ = −8.333 ± 5.556.
  const VoorspanControle2D u = SpanningenMetVoorspanning(b.m, 1, 100, 200, 0.0, -1500, 100);
  EXPECT_NEAR(u.SigmaN, -1500e3 / 180e3, 1e-9);
  EXPECT_NEAR(u.SpanningBoven, -1500e3 / 180e3 + 100e6 / 18e6, 1e-9);
  EXPECT_NEAR(u.SpanningOnder, -1500e3 / 180e3 - 100e6 / 18e6, 1e-9);
  EXPECT_TRUE(u.Voldoet);
  EXPECT_FALSE(u.NietGescheurd);  // the governing fibre is in compression
  const double x = kT * 4 / 3 / (kB * kFcd);
  EXPECT_NEAR(u.Xu, x, 1e-9);
  const double MRd = kT * (kH / 2 + 200 - 7 * x / 18);
  EXPECT_NEAR(u.MRd, MRd, 1e-3);
  EXPECT_NEAR(u.Unity, 100e6 / MRd, 1e-12);
  EXPECT_FALSE(u.GeenUitkomst || u.OverGewapend);
}

TEST(VoorspanControle2D, TweeTendonsGevenTweemaalDeKracht) {
  const VoorspanControle2D u = SpanningenMetVoorspanning(Balk(2).m, 1, 100, 200, 0.0, -1500, 100);
  const double x = 2 * kT * 4 / 3 / (kB * kFcd);
  EXPECT_NEAR(u.Xu, x, 1e-9);
  EXPECT_NEAR(u.MRd, 2 * kT * (kH / 2 + 200 - 7 * x / 18), 1e-3);
}

TEST(VoorspanControle2D, GeenUitkomstOfOvergewapend) {
  struct Geval {
    const char* naam;
    int tendons;
    double N, M;
    bool geen, over, nietGescheurd, voldoet;
  };
  // N in kN (tension positive), M in kNm; P = −1500 kN.
  for (const Geval& g : {Geval{"F <= N", 1, 1700, 100, true, false, false, false},
                         Geval{"dieper dan de doorsnede", 3, 0, 100, false, true, false, true},
                         Geval{"niet gescheurd", 1, 0, 168, false, false, true, true},
                         Geval{"boven de trekspanning", 1, 0, 300, false, false, false, false}}) {
    SCOPED_TRACE(g.naam);
    const VoorspanControle2D u = SpanningenMetVoorspanning(Balk(g.tendons).m, 1, 100, 200, g.N, -1500, g.M);
    EXPECT_EQ(u.GeenUitkomst, g.geen);
    EXPECT_EQ(u.OverGewapend, g.over);
    EXPECT_EQ(u.NietGescheurd, g.nietGescheurd);
    EXPECT_EQ(u.Voldoet, g.voldoet);
  }
}

TEST(VoorspanControle2D, StaafBuitenHetModelGeeftGeenUitkomst) {
  // A bar number the caller hands in that the model does not hold: no section, no cables,
  // no outcome.
  const ModelBouwer2D b = Balk();
  for (int staaf : {0, 2}) {
    SCOPED_TRACE(staaf);
    const VoorspanControle2D u = SpanningenMetVoorspanning(b.m, staaf, 100, 200, 0.0, -1500, 100);
    EXPECT_TRUE(u.GeenUitkomst);
    EXPECT_EQ(u.SigmaN, 0.0);
    EXPECT_EQ(u.MRd, 0.0);
    const VoorspanDoorsnede2D d = DoorsnedeVoorspanStaaf(b.m, staaf, 0, 200);
    EXPECT_EQ(d.A, 0.0);
    EXPECT_EQ(d.H, 0.0);
  }
}

TEST(VoorspanControle2D, DoorsnedeEnEenheden) {
  const VoorspanDoorsnede2D p = DoorsnedeVoorspanStaaf(Balk().m, 1, 0, 200);
  EXPECT_NEAR(p.H, 600, 1e-9);
  EXPECT_NEAR(p.B, 300, 1e-9);
  ModelBouwer2D t = Balk(1, false);
  t.m.StEig.SE[0][2] = 0.8;  // height 0.6 m at node I, 0.8 m at node J
  const VoorspanDoorsnede2D h = DoorsnedeVoorspanStaaf(t.m, 1, 50, 200);
  EXPECT_NEAR(h.H, 650, 1e-9);
  EXPECT_NEAR(h.A, 300 * 650, 1e-6);
  // The same bar in N and mm gives the same stresses and unity check.
  const ModelBouwer2D mm = Balk(1, true, true);
  const VoorspanControle2D a = SpanningenMetVoorspanning(Balk().m, 1, 100, 200, 0, -1500, 100);
  const VoorspanControle2D c = SpanningenMetVoorspanning(mm.m, 1, 100, 200, 0, -1500e3, 100e6);
  EXPECT_NEAR(a.SpanningBoven, c.SpanningBoven, 1e-9);
  EXPECT_NEAR(a.Unity, c.Unity, 1e-12);
  // Imperial models are not checked.
  ModelBouwer2D imp = Balk();
  imp.m.Eenheden = {0, 1};
  EXPECT_FALSE(VoorspanControleMogelijk(imp.m));
  EXPECT_THROW(SpanningenMetVoorspanning(imp.m, 1, 0, 200, 0, 0, 0), std::invalid_argument);
}

TEST(VoorspanControle2D, KabelProfielen) {
  // E_m 50, E_p 250 at X_p 4 m, E_n −30 mm on a bar of 10 m; end radii 10 m meet the
  // parabola at c = 2·10000·200/4000 = 1000 mm and f = 10000 − 2·10000·280/6000.
  TVoorspanKabel k;
  k.Em = 50, k.Ep = 250, k.En = -30, k.Xp = 4, k.Rm = 10, k.Rn = 10;
  const double L = 10000, c = 1000, f = L - 2 * 10000.0 * 280 / 6000;
  for (int vorm = 1; vorm <= 4; ++vorm) {
    SCOPED_TRACE(vorm);
    EXPECT_NEAR(KabelLigging(k, vorm, 0, L), 50, 1e-9);
    EXPECT_NEAR(KabelLigging(k, vorm, 4000, L), 250, 1e-9);
    EXPECT_NEAR(KabelLigging(k, vorm, L, L), -30, 1e-9);
    if (vorm == 1) continue;
    // Continuity of value and slope where the pieces meet (and at the vertex).
    const double h = 1e-3;
    for (double x : {c, f, 4000.0}) {
      const double links = KabelLigging(k, vorm, x - h, L), rechts = KabelLigging(k, vorm, x + h, L);
      const double midden = KabelLigging(k, vorm, x, L);
      EXPECT_NEAR(links, rechts, 1e-3) << x;
      const double helling1 = (midden - KabelLigging(k, vorm, x - 10 * h, L)) / (10 * h);
      const double helling2 = (KabelLigging(k, vorm, x + 10 * h, L) - midden) / (10 * h);
      EXPECT_NEAR(helling1, helling2, 1e-4) << x;
    }
  }
  // Kind 2 follows its end curve near node I: e = E_m + X²/(2R).
  EXPECT_NEAR(KabelLigging(k, 2, 500, L), 50 + 500.0 * 500 / 20000, 1e-9);
  EXPECT_EQ(KabelLigging(k, 5, 500, L), 0.0);
}

}  // namespace

}  // namespace voorspancontrole2d_test
