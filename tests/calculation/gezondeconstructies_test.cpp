// Stored models of sound structures that the calculation once refused or warned about,
// each with its exact answer: a determinate beam turned by a settlement alone (2D and 3D),
// a cantilever chain of 100 bars, the unit cases of an influence line near a clamp, a
// shear-flexible cantilever in second order (Engesser) and a fork-supported beam near its
// lateral-torsional buckling moment.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calculation/nietlineairstatisch2d.h"
#include "calculation/nietlineairstatisch3d.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "influencelines/invloedslijnmodel2d.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "solver2d/koppelingen2d.h"
#include "solver3d/berekening3d.h"
#include "support/testhulp.h"
#include "support/wegrun.h"

// A namespace of its own: the test program compiles several test files as one.
namespace gezondeconstructies_test {

namespace {

/// A non-linear road (2D or 3D) run headless on `m` without its report; `gelukt` when the
/// run gave results.
template <class Weg>
struct WegRun : kvtest::WegRun<Weg> {
  explicit WegRun(const Model& m) : kvtest::WegRun<Weg>(m, {.rapport = false}) {}
};

Model Lees(const std::string& naam) {
  const std::string tekst = kvtest::LeesBestand(kvtest::TestData(naam));
  EXPECT_FALSE(tekst.empty()) << naam;
  ModelLeesResultaat r = naam.ends_with(".k3i") ? LeesModel3D(tekst) : LeesModel2D(tekst);
  EXPECT_FALSE(r.Fout.has_value()) << naam;
  return r.model;
}

TEST(GezondeConstructies, ZettingDraaitLiggerAlsStarLichaam2D) {
  // kvi/zetting_star.kvi: pin at node 1, roller at node 2 (6 m) settling 10 mm, no loads.
  const Model m = Lees("kvi/zetting_star.kvi");
  OpnameShell shell;
  Resultaten2D r;
  ASSERT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, r)) << ::testing::PrintToString(shell.Teksten());
  EXPECT_TRUE(shell.Teksten().empty());
  ExpectRel(r.Verplaatsing(0, 1)[2], -0.01 / 6, 1e-12);
  const EindKrachten2D k = r.EindKrachtenLokaal(0, 1);
  for (double f : {k.NI, k.VI, k.MI, k.NJ, k.VJ, k.MJ}) EXPECT_NEAR(f, 0, 1e-9);
}

TEST(GezondeConstructies, ZettingDraaitStaafAlsStarLichaam3D) {
  // k3i/zetting_star.k3i: the same member in space; it turns about Y by +0.01/6.
  const Model m = Lees("k3i/zetting_star.k3i");
  OpnameShell shell;
  Resultaten3D r;
  ASSERT_TRUE(BerekenConstructie3D(m, {}, shell, r)) << ::testing::PrintToString(shell.Teksten());
  EXPECT_TRUE(shell.Teksten().empty());
  ExpectRel(r.Verplaatsing(0, 2)[4], 0.01 / 6, 1e-12);
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(r.StaafKrachten[0][k], 0, 1e-9) << k;
}

TEST(GezondeConstructies, KettingVanHonderdStavenZonderWaarschuwing) {
  // kvi/ketting_100.kvi: a 10 m cantilever of 100 bars (EI = 2e4 kNm²), 10 kN down at the
  // tip: w = PL³/3EI = 1/6 m, 6.7 bar lengths, no warning.
  const Model m = Lees("kvi/ketting_100.kvi");
  OpnameShell shell;
  Resultaten2D r;
  ASSERT_TRUE(BerekenConstructie2D(m, RekenOpties{}, shell, r));
  EXPECT_TRUE(shell.Teksten().empty()) << ::testing::PrintToString(shell.Teksten());
  ExpectRel(r.Verplaatsing(0, 101)[1], -10.0 * 1000 / (3 * 2e4), 1e-7);
}

TEST(GezondeConstructies, EenheidsgevallenVanEenInvloedslijnZonderWaarschuwing) {
  // kvi/invloedslijn_uitkraging.kvi: a 4 m cantilever, influence line 1 m from the clamp;
  // the unit rotation jump moves the tip 3 m.
  const Model m = Lees("kvi/invloedslijn_uitkraging.kvi");
  const InvloedslijnModel2D im = VoegInvloedslijnKnopenToe(m);
  OpnameShell shell;
  Resultaten2D r;
  ASSERT_TRUE(BerekenConstructie2DMetKoppelingen(im.uitgebreid, RekenOpties{}, shell, r));
  EXPECT_TRUE(shell.Teksten().empty()) << ::testing::PrintToString(shell.Teksten());
  EXPECT_NEAR(std::abs(r.Verplaatsing(2, 2)[1]), 3.0, 1e-9);
}

TEST(GezondeConstructies, DwarskrachtSlappeUitkragingVolgensEngesser) {
  // kvi/dwarskracht_uitkraging.kvi: L = 1 m in 4 bars, EI = 1e6 kNm², G·A_s = 1000 kN,
  // P = 500 kN, H = 1 kN: δ = 2.001334e-3 m (Engesser), not the 2.5e-3 of a geometric
  // stiffness blind to the shear flexibility.
  const Model m = Lees("kvi/dwarskracht_uitkraging.kvi");
  WegRun<NietLineairStatisch2D> run(m);
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  const auto& r = *run.weg.Resultaten().Statisch2D;
  const double L = 1, EI = 1e6, GAs = 1000, P = 500, H = 1;
  const double c = GAs / (GAs - P), k = std::sqrt(c * P / EI);
  ExpectRel(r.Verplaatsing(0, 5)[0], (H * L + GAs * (H / P) * (std::tan(k * L) / k - L)) / (GAs - P), 1e-3);
  // Every pass after the first refactorised in the matrix of the pass before.
  EXPECT_GT(run.weg.Staat().IteratieTeller, 2);
  EXPECT_EQ(run.weg.MatrixOvergenomen(), run.weg.Staat().IteratieTeller - 1);
}

TEST(GezondeConstructies, KipLiggerOpNegenTiendeVanHetKipmoment) {
  // k3i/kip_ligger.k3i: a fork-supported beam of 6 m in 24 members at 0.9 M_cr with a
  // small sinusoidal lateral load: its lateral deflection is the first-order one times
  // 1/(1 − 0.81) = 5.26.
  Model m = Lees("k3i/kip_ligger.k3i");
  ASSERT_TRUE(m.GeometrischNietLineair3D);
  m.GeometrischNietLineair3D = false;
  OpnameShell shell;
  Resultaten3D lin;
  ASSERT_TRUE(BerekenConstructie3D(m, {}, shell, lin));
  m.GeometrischNietLineair3D = true;
  WegRun<NietLineairStatisch3D> run(m);
  ASSERT_TRUE(run.gelukt) << ::testing::PrintToString(run.shell.Teksten());
  const double v = run.weg.Resultaten().Statisch3D->Verplaatsing(0, 13)[1] / lin.Verplaatsing(0, 13)[1];
  ExpectRel(v, 1 / (1 - 0.81), 0.02);
  EXPECT_GT(run.weg.Staat().IteratieTeller, 2);
  EXPECT_EQ(run.weg.MatrixOvergenomen(), run.weg.Staat().IteratieTeller - 1);
}

TEST(GezondeConstructies, VeleLegeStavenUitBestandDirectBerekend) {
  // A file of 1,900 bars and cases whose tables it leaves out: read, every table is at its
  // count, and the solvers called on it straight away read inside every table; the bars
  // join node 0 to node 0, so the run ends with a message instead of numbers.
  for (const char* naam : {"modelbestanden/veel_staven_gevallen.kvi", "modelbestanden/veel_staven_gevallen.k3i"}) {
    SCOPED_TRACE(naam);
    const Model m = Lees(naam);
    ASSERT_EQ(m.AantalStaven, 1900);
    EXPECT_EQ(TabelBuitenMaat(m), "");
    OpnameShell shell;
    bool gelukt = false;
    if (std::string(naam).ends_with(".k3i")) {
      Resultaten3D r;
      gelukt = BerekenConstructie3D(m, {}, shell, r);
    } else {
      Resultaten2D r;
      gelukt = BerekenConstructie2D(m, RekenOpties{}, shell, r);
    }
    EXPECT_FALSE(gelukt);
    EXPECT_FALSE(shell.Teksten().empty());
  }
}

}  // namespace

}  // namespace gezondeconstructies_test
