// The 2D loads and results window with plot types 4 and 5: the deformed frame and the
// factor it proposes into the edit, a factor text that is no number, the mode shapes with
// their tabs and the swing on the timer (and its first error), and the influence lines with
// three tabs per line.
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "calculation/ui/document.h"
#include "core/opnamecanvas.h"
#include "draw2d/vervormingsplot2d.h"
#include "dynamics/eigenfrequenties.h"
#include "files/settingsstore.h"
#include "influencelines/invloedslijnmodel2d.h"
#include "influencelines/invloedsordinaten2d.h"
#include "loads2d/ui/lastenhulp.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "solver2d/berekening2d.h"
#include "solver2d/koppelingen2d.h"
#include "support/kind.h"
#include "support/rekenresultaten.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace vervormingsplotvenster2d_test {
namespace {

using kvtest::T;

class VervormingsVenster : public kvtest::LastVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<BelastingPlotVenster2D*>(w)) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BelastingPlotVenster2D::Animatie = false;
    kvtest::LastVensterTest::TearDown();
  }
  BelastingPlotVenster2D* Open(PlotSoort plotType) {
    doc.sessie().PlotType = plotType;
    instellingen().WaardenPlotten = true;
    instellingen().UitvoerEmachtFormaat = false;
    SchrijfPlotInstellingen2D(instellingen());
    auto* v = BelastingPlotVenster2D::Open(doc, diensten, nullptr, shell);
    v->resize(1000, 700);
    QApplication::processEvents();
    QApplication::processEvents();
    return v;
  }
  static std::vector<std::string> Teksten(BelastingPlotVenster2D* v, int breedte = 1000) {
    OpnameCanvas c(breedte, 600);
    PlotToestand2D p;
    KiesTekenGebied(p, breedte, 600);
    v->TekenOp(c, p, std::nullopt);
    return c.Teksten();
  }
  static bool Heeft(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  }
};

TEST_F(VervormingsVenster, VoorgesteldeFactorInHetVeldEnGeenGetalHoudtDeFactor) {
  // A cantilever of ten bars, 10 m, tip load 1 kN down: tip PL³/3EI = 1/60 m; D = 10,
  // R = 1/60: 0.05 × 10 × 60 = 30.
  auto b = kvtest::TienStaven(1);
  b.Inklemming(1);
  b.KnoopLast(1, 11, 0, -1, 0);
  doc.model() = b.m;
  doc.model().StatischeBerekening = true;
  auto r = std::make_shared<Resultaten2D>();
  ASSERT_TRUE(BerekenConstructie2D(doc.model(), RekenOpties{}, shell, *r));
  doc.ZetResultaten(kvtest::Statisch2D(r));
  BelastingPlotVenster2D* v = Open(PlotSoort::Vervormingen);
  auto* edit = kvtest::Kind<QLineEdit>(v, "Edit1");
  EXPECT_EQ(edit->text().toStdString(), "30.000");
  EXPECT_DOUBLE_EQ(v->SchaalFactorVervorming(), 30);
  EXPECT_TRUE(Heeft(Teksten(v), "Magnifying factor: 30.000"));
  EXPECT_TRUE(Heeft(Teksten(v), "( 0.00000,-0.01667)"));
  // A text that is no number keeps the factor; the plot names the factor it draws with.
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "x");
  EXPECT_DOUBLE_EQ(v->SchaalFactorVervorming(), 30);
  EXPECT_TRUE(Heeft(Teksten(v), "Magnifying factor: 30"));
  edit->selectAll();
  QTest::keyClicks(edit, "12.5");
  EXPECT_DOUBLE_EQ(v->SchaalFactorVervorming(), 12.5);
}

TEST_F(VervormingsVenster, EigenvormenMetTabsEnSlingerOpDeTimer) {
  auto b = kvtest::TienStaven(1);
  b.Inklemming(1);
  doc.model() = b.m;
  doc.model().StatischeBerekening = false;
  // Two modes by hand: the tip up by 1 (λ = 0.001), and one without mass (λ = 0).
  auto e = std::make_shared<EigenResultaten>();
  e->AantalKnopen = 11;
  e->EigenWaarden = {0.001, 0.0};
  e->EigenVormen.assign(3, std::vector<std::array<double, 7>>(12));
  for (int n = 1; n <= 11; ++n) e->EigenVormen[1][n] = {0, 0, (n - 1) / 10.0, 0.1, 0, 0, 0};
  doc.ZetResultaten(kvtest::Eigen(e));
  BelastingPlotVenster2D::Animatie = true;
  BelastingPlotVenster2D* v = Open(PlotSoort::Vervormingen);
  EXPECT_EQ(kvtest::Kind<QTabBar>(v, "TabSet1")->count(), 2);
  const auto t = Teksten(v);
  EXPECT_TRUE(Heeft(t, "Circle frequency=  31.622777 [rad/s]"));
  EXPECT_TRUE(Heeft(t, "EIGEN-MODE:      1"));
  // The frames after a paint: 10, 10, 9 tenths of the magnification.
  std::vector<double> fracties;
  for (int i = 0; i < 3; ++i) {
    v->AnimatieStap();
    fracties.push_back(*v->AnimatieFractie());
  }
  EXPECT_EQ(fracties, (std::vector<double>{1.0, 1.0, 0.9}));
  kvtest::Kind<QTabBar>(v, "TabSet1")->setCurrentIndex(1);
  EXPECT_TRUE(Heeft(Teksten(v), T(4334)));
  // A mode the results lack: the first frame's error stops the swing and is written once.
  e->EigenVormen.resize(1);
  kvtest::Kind<QTabBar>(v, "TabSet1")->setCurrentIndex(0);
  QApplication::processEvents();
  v->AnimatieStap();
  v->grab();
  QApplication::processEvents();
  ASSERT_FALSE(v->AnimatieFout().empty());
  EXPECT_NE(v->AnimatieFout().find("(115)"), std::string::npos);
  const auto f = v->AnimatieFractie();
  v->AnimatieStap();
  EXPECT_EQ(v->AnimatieFractie(), f);
  EXPECT_TRUE(shell.Teksten().empty());
}

TEST_F(VervormingsVenster, InvloedslijnenDrieTabsPerLijn) {
  kvtest::ModelBouwer2D b;
  const int n1 = b.Knoop(0, 0), n2 = b.Knoop(10, 0);
  b.Staaf(n1, n2, 2e8, 0.01, 1e-4);
  b.Scharnier(n1);
  b.Oplegging(n2, VrijeWaarde, 0, VrijeWaarde);
  b.m.Eenheden = {1, 1};
  b.m.Invloedslijnen.StaafNr = {0, 1, 1};
  b.m.Invloedslijnen.Plaats = {0, 3.0, 5.0};
  b.m.AantalInvloedslijnen = 2;
  b.m.InvloedslijnLastStelsel = {{0, 0, 0}, {0, 0, 1}};
  b.m.AantalLastStelsels = 1;
  doc.model() = b.m;
  doc.model().StatischeBerekening = true;
  auto r = std::make_shared<InvloedslijnResultaten2D>();
  r->model = VoegInvloedslijnKnopenToe(doc.model());
  const Model& x = r->model.uitgebreid;
  Resultaten2D res;
  ASSERT_TRUE(BerekenConstructie2DMetKoppelingen(x, RekenOpties{}, shell, res));
  KnoopVerplaatsingenGlobaal u(x.AantalBasisBelastingen, std::vector<double>(3 * x.AantalKnopen, 0.0));
  for (int c = 0; c < x.AantalBasisBelastingen; ++c)
    for (int n = 1; n <= x.AantalKnopen; ++n)
      for (int i = 0; i < 3; ++i) u[c][3 * (n - 1) + i] = res.Verplaatsing(c, n)[i];
  for (int k = 1; k <= 2; ++k) r->ordinaten.push_back(BerekenInvloedsOrdinaten2D(r->model, u, k));
  doc.ZetResultaten(kvtest::Invloedslijnen(r));
  BelastingPlotVenster2D* v = Open(PlotSoort::Invloedslijnen);
  auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet1");
  ASSERT_EQ(tabs->count(), 6);
  EXPECT_EQ(tabs->tabText(3).toStdString(), "Infl. no. 2(N)");
  tabs->setCurrentIndex(5);
  // Wide enough for the whole header line in the window's font beside the line's number.
  const auto t = Teksten(v, 1600);
  EXPECT_TRUE(Heeft(t, "Influence line no.:   2"));
  EXPECT_TRUE(Heeft(t, "Influence line: Moments  [kN.m]-- Beam  no.: 1- Dist.(1):  5.000"));
  EXPECT_TRUE(Heeft(t, "  2.5000"));  // a(L − a)/L under the section
}

}  // namespace
}  // namespace vervormingsplotvenster2d_test
