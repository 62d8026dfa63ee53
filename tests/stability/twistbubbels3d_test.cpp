// The twist bubbles of the buckling analysis: a bubble's own stiffness in closed form, the
// lateral-torsional factor of a fork-supported beam converging with the fourth power of the
// element length (the linear twist alone with the second), the bubble system's equations
// and band, and a mode without twist left as it was.

#include "stability/twistbubbels3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "core/opnameshell.h"
#include "eigenanalysis/knikdeling3d.h"
#include "solver3d/berekening3d.h"
#include "solver3d/eigenstelsel3d.h"
#include "stability/knikfactor3d.h"
#include "stability/veldmomenten3d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"

namespace twistbubbels3d_test {

using kvtest3d::ModelBouwer3D;
using kvtest3d::VRIJ;

constexpr double E = 2.1e8, G = 8.1e7;
constexpr double Ab = 53.8e-4, Iyb = 8356e-8, Izb = 604e-8, Itb = 20.1e-8, Iwb = 125.9e-9;
constexpr double Lb = 6.0;

/// The IPE 300 beam of the buckling division's tests (kN, m; stability/knikdeling3d_test):
/// its lateral-torsional moment under uniform moment with warping factor w.
double KipMoment(double w) { return std::numbers::pi / Lb * std::sqrt(E * Izb * w * G * Itb); }

/// The beam on fork supports as `delen` members, warping free, under end moments M about
/// local y or a uniform load q along local z; a small axial compression makes the case
/// count.
ModelBouwer3D Ligger(int delen, bool lijnlast, double M, double q) {
  ModelBouwer3D b{1};
  for (int k = 0; k <= delen; ++k) b.Knoop(Lb * k / delen, 0, 0);
  for (int k = 1; k <= delen; ++k) {
    const int s = b.Staaf(k, k + 1, E, G, Ab, Itb, Iyb, Izb);
    b.m.StEig.SE[static_cast<std::size_t>(s - 1)][10] = 0;
    b.m.StEig.WelvingZijde[static_cast<std::size_t>(s - 1)] = 'F';
    if (lijnlast) b.VerdeeldeLast(1, s, {0, 0, -q}, {0, 0, -q});
  }
  if (!lijnlast) {
    b.KnoopLast(1, 1, {0, 0, 0, 0, M, 0});
    b.KnoopLast(1, delen + 1, {0, 0, 0, 0, -M, 0});
  }
  b.Oplegging(1, {0, 0, 0, 0, VRIJ, VRIJ});
  b.Oplegging(delen + 1, {VRIJ, 0, 0, 0, VRIJ, VRIJ});
  b.KnoopLast(1, delen + 1, {-1e-6, 0, 0, 0, 0, 0});
  b.m.KnikEigenwaardenBerekenen = true;
  b.m.KnikControleEC3 = true;
  return b;
}

/// The factor of the model as entered (one element a member) with its span moments, with
/// the bubbles or without.
double Factor(const Model& m, bool bubbels) {
  OpnameShell shell;
  Resultaten3D r;
  EXPECT_TRUE(BerekenConstructie3D(m, {}, shell, r));
  const std::vector<VeldMomentStaaf3D> v = VeldMomentenVanStaven3D(m, {0}, r.AantalBasisBelastingen).at(0);
  KnikOpties ko;
  ko.twistBubbels = bubbels;
  return KnikAnalyse3D(m, {}, shell, ko)
      .Bepaal([&r](int staaf) { return r.EindKrachtenLokaal(0, staaf); },
              [&v](int staaf) { return v.at(static_cast<std::size_t>(staaf - 1)).momenten; })
      .factor;
}

// The bubble's own stiffness, (16/3)·w·G·It/L over the length between the offset ends,
// warping free (w = 1) and restrained at both ends (w in closed form), alone and as the
// bubble's terms give it; none without torsional stiffness.
TEST(TwistBubbels3D, EigenStijfheidVanDeTorsie) {
  struct Geval {
    char welving;
    double excI, excJ, It;
  };
  for (const Geval& c : {Geval{'F', 0, 0, Itb}, Geval{'B', 0, 0, Itb}, Geval{'B', 0.4, -0.6, Itb},
                         Geval{'F', 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.welving << " " << c.excI << " " << c.It);
    StaafGegevens3D s;
    s.nummer = 1;
    s.knoopJ = {Lb, 0, 0};
    s.excI = {c.excI, 0, 0}, s.excJ = {c.excJ, 0, 0};
    s.doorsnede.E = E, s.doorsnede.G = G, s.doorsnede.A = Ab;
    s.doorsnede.Iy = Iyb, s.doorsnede.Iz = Izb, s.doorsnede.It = c.It, s.doorsnede.Iw = Iwb;
    s.opties.welvingZijde = c.welving;
    const double L = Lb - c.excI + c.excJ, x = std::sqrt(G * Itb / (E * Iwb)) * L;
    const double w = c.welving == 'B' ? x * (std::exp(x) + 1) / (std::exp(x) * (x - 2) + x + 2) : 1.0;
    const double K = TwistBubbelStijfheid3D(s);
    ExpectRel(K, 16.0 / 3 * w * G * c.It / L, 1e-12);
    EXPECT_EQ(K, TwistBubbelTermen3D(s, Izb + Iyb, {}).K);
  }
  StaafGegevens3D nul;
  nul.doorsnede.G = G, nul.doorsnede.It = Itb;
  EXPECT_THROW(TwistBubbelStijfheid3D(nul), StaafZonderLengte3D);
}

TEST(TwistBubbels3D, KipConvergeertMetDeVierdeMacht) {
  // The IPE 300 beam on fork supports divided by hand into 4, 8 and 16 members: with the
  // bubbles its lateral-torsional factor falls towards the closed form about sixteenfold
  // a halving (the fourth power of the element length), under uniform moment and under a
  // uniform load (span moments, their fourth moment in the bubble's coupling); the linear
  // twist alone falls fourfold.
  const double M = 10, q = 10;
  for (bool lijn : {false, true}) {
    SCOPED_TRACE(lijn);
    double a[3], z[3];
    for (int i = 0; i < 3; ++i) {
      const Model m = Ligger(4 << i, lijn, M, q).m;
      a[i] = Factor(m, true);
      z[i] = Factor(m, false);
    }
    EXPECT_GT(a[0], a[1]);
    EXPECT_GT(a[1], a[2]);
    EXPECT_GT((a[0] - a[1]) / (a[1] - a[2]), 12);
    EXPECT_LT((z[0] - z[1]) / (z[1] - z[2]), 5);
    EXPECT_LT(a[2], z[2]);
    if (!lijn) ExpectRel(a[2], KipMoment(1) / M, 5e-6);
  }
}

TEST(TwistBubbels3D, EenVergelijkingPerStaafMeer) {
  // The beam of four members and a member without torsion constant: a bubble node with
  // one free equation for each member that twists, none for the other; the factor of a
  // column whose mode does not twist stays the same.
  ModelBouwer3D b = Ligger(4, false, 10, 10);
  b.Knoop(0, 0, 3);
  b.Staaf(1, 6, E, G, Ab, 0, Iyb, Izb);
  b.Oplegging(6, {0, 0, 0, 0, 0, 0});
  OpnameShell shell;
  const std::unique_ptr<StijfheidsStelsel> zonder = BouwStijfheidsStelsel3D(b.m, {}, shell);
  const TwistBubbelStelsel3D met = BouwTwistBubbelStelsel3D(b.m, {}, shell);
  ASSERT_TRUE(zonder && met.stelsel);
  const VrijeVergelijkingen vz = NummerVrij(*zonder), vm = NummerVrij(*met.stelsel);
  EXPECT_EQ(vm.n, vz.n + 4);
  EXPECT_LE(vm.W, vz.W + 2);
  ASSERT_EQ(met.element.size(), 5u);
  for (std::size_t e = 0; e < 4; ++e) EXPECT_GE(met.element[e], 5) << e;
  EXPECT_EQ(met.element[4], -1);
  // The Euler column: no moment, no coupling with the twist.
  ModelBouwer3D k{1};
  for (int i = 0; i <= 4; ++i) k.Knoop(0, 0, i);
  for (int i = 1; i <= 4; ++i) k.Staaf(i, i + 1, E, G, Ab, 10 * Itb, Iyb, Izb);
  k.Oplegging(1, {0, 0, 0, VRIJ, VRIJ, 0});
  k.Oplegging(5, {0, 0, VRIJ, VRIJ, VRIJ, VRIJ});
  k.KnoopLast(1, 5, {0, 0, -100, 0, 0, 0});
  k.m.KnikEigenwaardenBerekenen = true;
  k.m.KnikControleEC3 = true;
  ExpectRel(Factor(k.m, true), Factor(k.m, false), 1e-10);
}

TEST(TwistBubbels3D, DichtBandEnIjlGevenDezelfdeFactor) {
  // The beam under its uniform load through the division, its divided analyses dense,
  // by Lanczos on the band and by Lanczos on the sparse factor (whose Sturm checks count
  // on the fronts of K's factor, the bubbles' equations among them): one factor.
  const Model m = Ligger(1, true, 10, 10).m;
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(m, {}, shell, r));
  const double dicht = BepaalKnikfactorenVerdeeld3D(m, r, {0}, {}, shell).factoren.at(0).factor;
  for (StelselOpslag opslag : {StelselOpslag::Band, StelselOpslag::Ijl}) {
    SCOPED_TRACE(opslag == StelselOpslag::Ijl);
    KnikOpties ko;
    ko.dichtTot = 0;
    ko.opslag = opslag;
    const VerdeeldeKnik3D v = BepaalKnikfactorenVerdeeld3D(m, r, {0}, {}, shell, ko);
    ExpectRel(v.factoren.at(0).factor, dicht, 1e-9);
    EXPECT_TRUE(v.geconvergeerd);
    EXPECT_FALSE(v.factoren.at(0).dicht);
    EXPECT_EQ(v.factoren.at(0).ijl, opslag == StelselOpslag::Ijl);
  }
}

}  // namespace twistbubbels3d_test
