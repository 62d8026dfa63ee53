// Tension-only bars: a pin-jointed panel with both diagonals, each load case on its own.
#include <cmath>

#include <gtest/gtest.h>

#include "nietlineairhulp.h"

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
  EXPECT_EQ(run.Regels(T(2444) + "1"), 2);
  EXPECT_EQ(run.Regels(T(2444) + "4"), 2);
  EXPECT_EQ(run.Regels(T(2444) + "5"), 0);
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

}  // namespace

}  // namespace draad_test
