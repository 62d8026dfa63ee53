// Tension-only bars: a pin-jointed panel with both diagonals, each load case on its own.
#include <gtest/gtest.h>

#include <cmath>

#include "core/opnameshell.h"
#include "nietlineairhulp.h"
#include "nonlinear/nietlineair2d.h"
#include "texts/rekenmeldingen.h"

// A namespace of its own: the test program compiles several test files as one.
namespace draad_test {

namespace {

using kvtest::NietLineairModel;
using kvtest::NietLineairRun;
using kvtest::T;

constexpr double E = 2.1e8, A = 1e-3, I = 1e-6, L = 4, H = 10;

// Square panel: nodes 1 (0,0), 2 (L,0) pinned, 3 (L,L), 4 (0,L). Columns 1-4 and 2-3
// rigid at both ends on pinned supports, beam 4-3 and diagonals 1-3, 2-4 hinged at both
// ends: no moment anywhere, a pin-jointed truss. Diagonals 5 (1-3) and 6 (2-4) tension-only.
// Case 1: H to the right at node 4; case 2: H to the left.
Model Paneel() {
  auto b = NietLineairModel(2);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0), n3 = b.Knoop(L, L), n4 = b.Knoop(0, L);
  b.Staaf(n1, n4, E, A, I);
  b.Staaf(n2, n3, E, A, I);
  b.Staaf(n4, n3, E, A, I);
  b.Staaf(n1, n3, E, A, I);
  b.Staaf(n2, n4, E, A, I);
  for (int s = 3; s <= 5; ++s) b.Aansluiting(s, 0, VrijeWaarde, 0, VrijeWaarde);
  b.m.StEig.Draad[3].DraadVormigeStaaf = b.m.StEig.Draad[4].DraadVormigeStaaf = true;
  b.Scharnier(n1);
  b.Scharnier(n2);
  b.KnoopLast(1, n4, H, 0, 0);
  b.KnoopLast(2, n4, -H, 0, 0);
  return b.m;
}

TEST(Trekstaven, GedrukteDiagonaalValtUitElkGevalApart) {
  NietLineairRun run(Paneel());
  ASSERT_TRUE(run.gelukt);
  const auto& r = run.r();
  // Normal force in the bar axes, tension positive, at node J.
  auto N = [&](int geval, int staaf) { return r.EindKrachtenLokaal(geval, staaf).NJ; };
  struct Geval {
    int geval, trek, uit, kolom;   // the diagonal in tension, the one off, the loaded column
  };
  for (const Geval g : {Geval{0, 4, 5, 2}, Geval{1, 5, 4, 1}}) {
    SCOPED_TRACE(g.geval);
    ExpectRel(N(g.geval, g.trek), H * std::sqrt(2.0), 1e-9);
    for (double f : {r.EindKrachtenLokaal(g.geval, g.uit).NI, r.EindKrachtenLokaal(g.geval, g.uit).VI,
                     r.EindKrachtenLokaal(g.geval, g.uit).MI, N(g.geval, g.uit)})
      EXPECT_EQ(f, 0);
    ExpectRel(N(g.geval, g.kolom), -H, 1e-9);  // the leeward column in compression
    EXPECT_NEAR(N(g.geval, g.kolom == 2 ? 1 : 2), 0, 1e-9 * H);
    EXPECT_TRUE(run.weg.RekenModel().StEig.Draad[g.uit - 1].StaafNietAanwezig[g.geval]);
    EXPECT_FALSE(run.weg.RekenModel().StEig.Draad[g.trek - 1].StaafNietAanwezig[g.geval]);
  }
  // Each case counts its own iterations from 1: both diagonals active, one off, the
  // same again (converged), and the closing pass: four solves per case.
  EXPECT_EQ(run.Regels("*** iteration no.: 1"), 2);
  EXPECT_EQ(run.Regels("*** iteration no.: 4"), 2);
  EXPECT_EQ(run.Regels("*** iteration no.: 5"), 0);
  EXPECT_TRUE(run.shell.Berichten().empty());
  // The report marks the bar that is not activated.
  EXPECT_NE(kvtest::LeesBestand(run.opdracht.UitvoerFile).find(T(2427)), std::string::npos);
}

TEST(Trekstaven, MetTweedeOrdeValtDeGedrukteDiagonaalOokUit) {
  // Tension-only bars with geometric non-linearity (loop B): the compressed diagonal of
  // case 1 is switched off as well; the other carries H√2 within the second-order effect
  // of the small column loads.
  Model m = Paneel();
  m.GeometrischNietLineair2D = true;
  NietLineairRun run(m);
  ASSERT_TRUE(run.gelukt);
  EXPECT_TRUE(run.weg.RekenModel().StEig.Draad[4].StaafNietAanwezig[0]);
  ExpectRel(run.r().EindKrachtenLokaal(0, 4).NJ, H * std::sqrt(2.0), 1e-3);
  EXPECT_EQ(run.r().EindKrachtenLokaal(0, 5).NJ, 0);
}

TEST(Trekstaven, CombinatieUitDeEigenUitkomstVanElkGeval) {
  // Each case is solved with its own active diagonal, and the combination 1·case 1 +
  // 2·case 2 is formed from those two solutions. By hand (a truss): case 1, diagonal 1-3
  // pulls node 1 by (H, H) and column 2-3 presses node 2 by H: R1 = (−H, −H), R2 = (0, H);
  // case 2, diagonal 2-4 pulls node 2 by (−H, H) and column 1-4 presses node 1 by H:
  // R1 = (0, H), R2 = (H, −H). The combination: R1 = (−H, H), R2 = (2H, −H).
  kvtest::ModelBouwer2D b;
  b.m = Paneel();
  b.Combinatie({1, 2}, {1.0, 2.0});
  NietLineairRun run(b.m);
  ASSERT_TRUE(run.gelukt);
  const auto& r = run.r();
  for (int n = 1; n <= 4; ++n)
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(r.Verplaatsing(2, n)[c], r.Verplaatsing(0, n)[c] + 2 * r.Verplaatsing(1, n)[c], 1e-12);
  const double Rx1 = r.OplegReactie(2, 1)[0], Ry1 = r.OplegReactie(2, 1)[1];
  const double Rx2 = r.OplegReactie(2, 2)[0], Ry2 = r.OplegReactie(2, 2)[1];
  ExpectRel(Rx1, -H, 1e-9);
  ExpectRel(Ry1, H, 1e-9);
  ExpectRel(Rx2, 2 * H, 1e-9);
  ExpectRel(Ry2, -H, 1e-9);
}

// Braced portal, kN and m: nodes 1 (0,0) and 2 (3,0) clamped, 3 (0,4) and 4 (3,4).
// Columns 1-3 and 2-4 (EI_c, EA_c) hinged at the top, beam 3-4 axially rigid, braces 4
// (1-4) and 5 (2-3) tension-only and hinged at both ends (EA_d, length d = 5, cos c = 0.6,
// sin s = 0.8). Loads: H to the right at node 3, P down at nodes 3 and 4.
// Stiffnesses: column tip k_c = 3EI_c/h³ = 196.875 kN/m, column axial k_a = EA_c/h =
// 262 500 kN/m, brace k_d = EA_d/d = 84 000 kN/m.
//
// All bars active, split into the symmetric and the antisymmetric part: P alone presses
// both braces by k_d s P/(k_a + k_d s²) = 21.25 kN, H alone pulls brace 4 and presses brace
// 5 by 8.27 kN; so both braces start in compression (-12.98 and -29.52 kN) and go off.
// The unbraced frame then sways u₀ = H/2k_c = 25.4 mm, which stretches brace 4 by
// c·u₀ − s·P/k_a = 14.9 mm: it must take part again.
//
// Brace 4 on, brace 5 off (unknowns: sway u of the rigid beam, v₄, brace force T):
//   T = k_d (c u + s v₄);  H = 2 k_c u + c T;  −P = k_a v₄ + s T
// with β = 1 + k_d s²/k_a:  T = (k_d c u − k_d s P/k_a)/β,
//   u = (H + c s k_d P/(k_a β)) / (2 k_c + k_d c²/β) = 0.892 mm,  T = +16.08 kN,
// column 2: N = −(P + s T), column 1: N = −P; brace 5 shortens by c u + s P/k_a.
// Reactions: node 2 vertical P + s T, node 1 vertical P − s T, node 1 horizontal
// −H + k_c u, node 2 horizontal −k_c u.
namespace portaal {
constexpr double Ic = 2e-5, Ac = 5e-3, Ad = 2e-3, h = 4, Lb = 3, d = 5, c = 0.6, s = 0.8;
constexpr double Hp = 10, Pp = 100;
constexpr double kc = 3 * E * Ic / (h * h * h), ka = E * Ac / h, kd = E * Ad / d;
constexpr double beta = 1 + kd * s * s / ka;
constexpr double u = (Hp + c * s * kd * Pp / (ka * beta)) / (2 * kc + kd * c * c / beta);
constexpr double Ts = (kd * c * u - kd * s * Pp / ka) / beta;

Model Model2D() {
  auto b = NietLineairModel(1);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(Lb, 0), n3 = b.Knoop(0, h), n4 = b.Knoop(Lb, h);
  b.Staaf(n1, n3, E, Ac, Ic);
  b.Staaf(n2, n4, E, Ac, Ic);
  b.Staaf(n3, n4, E, 1e3, 1e-4);  // EA 10⁶ times the columns': axially rigid
  b.Staaf(n1, n4, E, Ad, 1e-6);
  b.Staaf(n2, n3, E, Ad, 1e-6);
  for (int st : {1, 2}) b.Aansluiting(st, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  for (int st : {4, 5}) b.Aansluiting(st, 0, VrijeWaarde, 0, VrijeWaarde);
  b.m.StEig.Draad[3].DraadVormigeStaaf = b.m.StEig.Draad[4].DraadVormigeStaaf = true;
  b.Inklemming(n1);
  b.Inklemming(n2);
  b.KnoopLast(1, n3, Hp, -Pp, 0);
  b.KnoopLast(1, n4, 0, -Pp, 0);
  return b.m;
}
}  // namespace portaal

TEST(Trekstaven, UitgeschakeldeSchoorDieUitrektDoetWeerMee) {
  using namespace portaal;
  NietLineairRun run(Model2D());
  ASSERT_TRUE(run.gelukt);
  const auto& r = run.r();
  const auto& slap = run.weg.RekenModel().StEig.Draad;
  EXPECT_FALSE(slap[3].StaafNietAanwezig[0]);
  EXPECT_TRUE(slap[4].StaafNietAanwezig[0]);
  // The beam's EA is finite: 1e-6 of the columns' flexibility is left in the numbers.
  ExpectRel(r.Verplaatsing(0, 3)[0], u, 1e-4);
  ExpectRel(r.Verplaatsing(0, 4)[0], u, 1e-4);
  ExpectRel(r.EindKrachtenLokaal(0, 4).NJ, Ts, 1e-4);
  ExpectRel(r.EindKrachtenLokaal(0, 2).NJ, -(Pp + s * Ts), 1e-6);
  ExpectRel(r.EindKrachtenLokaal(0, 1).NJ, -Pp, 1e-6);
  EXPECT_EQ(r.EindKrachtenLokaal(0, 5).NJ, 0);
  ExpectRel(r.OplegReactie(0, 2)[1], Pp + s * Ts, 1e-6);
  ExpectRel(r.OplegReactie(0, 1)[1], Pp - s * Ts, 1e-5);
  ExpectRel(r.OplegReactie(0, 1)[0], -Hp + kc * u, 1e-4);
  ExpectRel(r.OplegReactie(0, 2)[0], -kc * u, 1e-4);
  EXPECT_TRUE(run.shell.Berichten().empty());
}

TEST(Trekstaven, MetTweedeOrdeDoetDeUitgerekteSchoorOokWeerMee) {
  // Loop B: the same portal with geometric non-linearity. Condensing v₄ out of the braced
  // system gives its lateral stiffness K = 2k_c + k_d c² − (k_d c s)²/(k_a + k_d s²)
  // (25 494 kN/m; the load P in it sways the frame too, so it is not H/u). The columns'
  // compression lowers it by 1.2·ΣN/h (a cantilever column's consistent geometric
  // stiffness), the brace's tension raises it by (T/d)·s²; the sway grows by K/(K − K_G),
  // 0.24 %. Unbraced, it would have been 25 mm and more.
  using namespace portaal;
  Model m = Model2D();
  m.GeometrischNietLineair2D = true;
  NietLineairRun run(m);
  ASSERT_TRUE(run.gelukt);
  const auto& slap = run.weg.RekenModel().StEig.Draad;
  EXPECT_FALSE(slap[3].StaafNietAanwezig[0]);
  EXPECT_TRUE(slap[4].StaafNietAanwezig[0]);
  const double K = 2 * kc + kd * c * c - (kd * c * s) * (kd * c * s) / (ka + kd * s * s);
  const double KG = 1.2 * (2 * Pp + s * Ts) / h - Ts / d * s * s;
  ExpectRel(run.r().Verplaatsing(0, 3)[0], u * K / (K - KG), 2e-4);
}

// Guyed mast, kN and m: mast 1-2 from node 1 (0,0) to node 2 (0,4), pinned at its foot;
// guys 2 (3-2) and 3 (4-2) from the anchors 3 (−3,0) and 4 (3,0), both pinned, tension-only,
// hinged at the mast top and rigid at the anchors (length g = 5, c = 0.6, s = 0.8). H to
// the right at the top. The mast carries no shear (hinged at its foot, nothing bends it at
// the top), so the windward guy 3-2 takes H alone: T = H/c = 10 kN, the mast N = −T s =
// −8 kN; anchor 3 reacts (−H, −T s), the foot (0, T s). The leeward guy goes slack and
// leaves anchor 4 with no bar: its rotation is held. Top displacement: the mast shortens
// by v = −T s/k_m (k_m = EA/h), the guy lengthens by T/k_g (k_g = EA/g) = c u + s v.
namespace mast {
constexpr double EAm = 2.1e8 * 1e-2, EAg = 2.1e8 * 5e-4, h = 4, a = 3, g = 5, c = 0.6, s = 0.8, Hm = 6;
constexpr double Tg = Hm / c, v = -Tg * s / (EAm / h), u = (Tg / (EAg / g) - s * v) / c;

Model Model2D() {
  auto b = NietLineairModel(1);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(0, h), n3 = b.Knoop(-a, 0), n4 = b.Knoop(a, 0);
  b.Staaf(n1, n2, 2.1e8, 1e-2, 1e-4);
  b.Staaf(n3, n2, 2.1e8, 5e-4, 1e-7);
  b.Staaf(n4, n2, 2.1e8, 5e-4, 1e-7);
  for (int st : {2, 3}) b.Aansluiting(st, VrijeWaarde, VrijeWaarde, 0, VrijeWaarde);
  b.m.StEig.Draad[1].DraadVormigeStaaf = b.m.StEig.Draad[2].DraadVormigeStaaf = true;
  for (int n : {n1, n3, n4}) b.Scharnier(n);
  b.KnoopLast(1, n2, Hm, 0, 0);
  return b.m;
}
}  // namespace mast

TEST(Trekstaven, KnoopZonderActieveStaafWordtVastgehouden) {
  NietLineairRun run(mast::Model2D());
  ASSERT_TRUE(run.gelukt) << (run.shell.Teksten().empty() ? "" : run.shell.Teksten()[0]);
  const auto& r = run.r();
  EXPECT_TRUE(run.weg.RekenModel().StEig.Draad[2].StaafNietAanwezig[0]);
  ExpectRel(r.EindKrachtenLokaal(0, 2).NJ, mast::Tg, 1e-9);
  ExpectRel(r.EindKrachtenLokaal(0, 1).NJ, -mast::Tg * mast::s, 1e-9);
  ExpectRel(r.Verplaatsing(0, 2)[0], mast::u, 1e-9);
  ExpectRel(r.Verplaatsing(0, 2)[1], mast::v, 1e-9);
  ExpectRel(r.OplegReactie(0, 3)[0], -mast::Hm, 1e-9);
  ExpectRel(r.OplegReactie(0, 1)[1], mast::Tg * mast::s, 1e-9);
  EXPECT_EQ(r.OplegReactie(0, 4), (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(r.Verplaatsing(0, 4)[2], 0);
  EXPECT_EQ(r.VastgehoudenKnopen[0], std::vector<int>{4});
  EXPECT_NE(kvtest::LeesBestand(run.opdracht.UitvoerFile).find(
      "Nodes held in their free directions, as no active bar reaches them (their tension-only "
      "bars are slack): 4"), std::string::npos);
}

TEST(Trekstaven, SlappeDraadHangtAanZijnKnopen) {
  // With self weight (downwards, in case 1) the slack guy hangs from the mast top and
  // its anchor, half its weight W each and no moment at the anchor's free rotation; the
  // supports take all of the weight: ΣR_y = weight of the three bars.
  Model m = mast::Model2D();
  m.EigenGewichtBerekenen = true;
  m.Eenheden = {1, 1};
  m.ZwaartekrachtVersnelling = 10;
  for (auto& se : m.StEig.SE) se[3] = 7850;
  NietLineairRun run(m);
  ASSERT_TRUE(run.gelukt) << (run.shell.Teksten().empty() ? "" : run.shell.Teksten()[0]);
  const auto& r = run.r();
  ASSERT_TRUE(run.weg.RekenModel().StEig.Draad[2].StaafNietAanwezig[0]);
  const double q = 7850 * 10 * 1e-3;  // kN/m per m² of section
  const double Wmast = q * 1e-2 * mast::h, Wguy = q * 5e-4 * mast::g;
  double som = 0;
  for (int n : {1, 3, 4}) som += r.OplegReactie(0, n)[1];
  ExpectRel(som, Wmast + 2 * Wguy, 1e-9);
  ExpectRel(r.OplegReactie(0, 4)[1], Wguy / 2, 1e-9);
  EXPECT_EQ(r.OplegReactie(0, 4)[2], 0);
}

/// A solver whose one tension-only bar is pressed whenever it takes part and stretched
/// whenever it is left out: no set of active bars settles.
class WisselendeRekenaar : public PassRekenaar2D {
 public:
  bool Los(const Model& m, const PassVraag2D& v, PassUitkomst2D& uit) override {
    const bool weg = !v.StaafUit.empty() && v.StaafUit[0];
    uit.U.assign(m.AantalBasisBelastingen, std::vector<std::array<double, 3>>(m.AantalKnopen, {0, 0, 0}));
    uit.F.assign(m.AantalBasisBelastingen, std::vector<std::array<double, 6>>(m.AantalStaven, {0, 0, 0, 0, 0, 0}));
    if (weg) uit.U[0][1][0] = 1e-3;
    else uit.F[0][0] = {1, 0, 0, -1, 0, 0};
    ++solves;
    return true;
  }
  void BewaarGeval(int) override {}
  std::vector<double> MomentLijn(const Model&, int, int) override { return {}; }
  std::array<double, 2> EindRotaties(const Model&, int, int) override { return {0, 0}; }
  int solves = 0;
};

TEST(Trekstaven, SetDieNietTotRustKomtGeeftMeldingEnGeenUitkomst) {
  auto b = NietLineairModel(1);
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(L, 0);
  b.Staaf(n1, n2, E, A, I);
  b.m.StEig.Draad[0].DraadVormigeStaaf = true;
  Model m = b.m;
  OpnameShell shell;
  RekenOpties opties;
  opties.TaalOffset = 20000;
  const RekenMeldingen meld = RekenMeldingen::Voor(shell, opties);
  WisselendeRekenaar rekenaar;
  NietLineairStaat2D staat;
  EXPECT_EQ(BerekenIteratief2D(m, rekenaar, meld, staat), IteratieAfloop::Fout);
  // On, off, on again (a set met before: one bar at a time from now on), off again.
  EXPECT_EQ(rekenaar.solves, 3);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"The tension-only bars do not settle in base load case 1: they "
                                                      "keep being switched on and off; the results will not be "
                                                      "shown. Bars switching: 1 "});
}

}  // namespace

}  // namespace draad_test
