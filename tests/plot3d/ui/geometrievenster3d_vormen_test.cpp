// The 3D plot window with mode shapes: the mode tabs, the natural modes swinging on their
// own timer over the cached still picture, the buckling modes of the base cases, the
// amplitude scale with its growing range, and printing the plot to a PDF file.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calculation/ui/document.h"
#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "stability/knikfactor3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/notitiewachter.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace geometrievenster3d_vormen_test {
namespace {

std::string T(int n) {
  return TResourceLocalizer::Tekst(20000, n);
}

class Vormen3D : public ::testing::Test {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  // The document the plot opens on: a model and session of its own.
  Document doc;
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
    doc.model() = Balk();
  }
  void TearDown() override {
    if (auto* open = OpenVenster<GeometrieVenster3D>()) open->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  // A beam of four bars along X, pinned at both ends, with two modes: one and two half
  // sines in Z.
  static Model Balk() {
    kvtest3d::ModelBouwer3D b(1);
    for (int k = 0; k <= 4; ++k)
      b.Knoop(2.0 * k, 0, 0);
    for (int k = 1; k <= 4; ++k)
      b.Staaf(k, k + 1, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Oplegging(1, {0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ});
    b.Oplegging(5, {0, 0, 0, kvtest3d::VRIJ, kvtest3d::VRIJ, kvtest3d::VRIJ});
    return b.m;
  }
  static std::shared_ptr<const EigenVormen3D> Vormen() {
    auto v = std::make_shared<EigenVormen3D>(3, std::vector<std::array<double, 7>>(6, std::array<double, 7>{}));
    for (int k = 0; k <= 4; ++k)
      for (int j = 1; j <= 2; ++j)
        (*v)[j][k + 1][3] = std::sin(j * std::numbers::pi * k / 4);
    return v;
  }
  GeometrieVenster3D* Wacht(GeometrieVenster3D* v) {
    v->resize(1000, 700);
    v->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(v));
    QApplication::processEvents();
    return v;
  }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
};

TEST_F(Vormen3D, NaturalModesSwingOnTheirOwnTimer) {
  GeometrieVenster3D* v = GeometrieVenster3D::OpenEigenvormen(doc, diensten, nullptr, shell, Vormen(), true);
  auto* timer = kvtest::Kind<QTimer>(v, "Timer2");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 50);
  EXPECT_TRUE(v->AnimatieLoopt());
  EXPECT_EQ(v->DraaiAs(), -1);  // the eye does not turn
  timer->stop();                // the test ticks by hand
  Wacht(v);
  // The caption names the natural modes, not the geometry.
  EXPECT_EQ(v->windowTitle().toStdString(), T(4335));
  auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet1");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1).toStdString(), T(5220) + (T(5220).back() == ' ' ? "" : " ") + "2");
  // The frames of the swing: full amplitude twice, then down.
  std::vector<double> f;
  for (int t = 0; t < 4; ++t) {
    v->AnimatieStap();
    f.push_back(v->GetoondeFractie());
  }
  EXPECT_EQ(f, (std::vector<double>{1.0, 1.0, 0.95, 0.9}));
  // Each tick repaints only over the cached still picture: the still picture has no mode.
  TekenOpties3D o = v->Opties();
  EXPECT_TRUE(o.animatie);
  EXPECT_EQ(o.eigenVormen->size(), 3u);
  // Another mode starts again at full amplitude.
  tabs->setCurrentIndex(1);
  EXPECT_EQ(v->EigenModeNr(), 2);
  v->AnimatieStap();
  EXPECT_EQ(v->GetoondeFractie(), 1.0);
  EXPECT_EQ(v->windowTitle().toStdString(), T(4335));
  // The amplitude proposal: Round(0.05 × 8) = 0 → at least 1.
  EXPECT_EQ(doc.model().PlotLayout3D.SchaalDoorsnedeHoogte, 1.0);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(v, "MaskEdit1")->text(), "1.000");
}

TEST_F(Vormen3D, AmplitudeScaleGrowsItsRange) {
  GeometrieVenster3D* v = Wacht(GeometrieVenster3D::OpenEigenvormen(doc, diensten, nullptr, shell, Vormen(), false));
  EXPECT_FALSE(v->AnimatieLoopt());
  auto* op = kvtest::Kind<QSpinBox>(v, "UpDown2");
  auto* veld = kvtest::Kind<QLineEdit>(v, "MaskEdit1");
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->value(), 15);
  for (int p = 16; p <= 20; ++p)
    op->setValue(p);
  EXPECT_EQ(veld->text(), "1.333");  // 20/15
  op->setValue(21);                  // the sixth change up doubles the range
  EXPECT_EQ(veld->text(), "2.800");
  ExpectRel(doc.model().PlotLayout3D.SchaalDoorsnedeHoogte, 2.8, 1e-12);
  // A typed value is the scale.
  veld->setText("3.5");
  v->AmplitudeGetyptClick();
  EXPECT_EQ(doc.model().PlotLayout3D.SchaalDoorsnedeHoogte, 3.5);
  veld->setText("abc");
  v->AmplitudeGetyptClick();
  EXPECT_EQ(doc.model().PlotLayout3D.SchaalDoorsnedeHoogte, 3.5);
}

TEST(AmplitudeSchaal3DTest, SixthChangeDoublesOrHalvesAndZeroBecomesTheFloor) {
  struct Geval {
    std::vector<int> posities;
    double schaal;
  } gevallen[] = {
      {{16, 17, 18, 19, 20, 21}, 21 / 15.0 * 2},
      {{14, 13, 12, 11, 10, 9}, 9 / 15.0 * 0.5},
      {{16, 17, 18, 19, 20}, 20 / 15.0},
      {{0}, 0.04},
      {{16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, 27 / 15.0 * 4},
  };
  for (const Geval& g : gevallen) {
    AmplitudeSchaal3D a;
    double s = 0;
    for (int p : g.posities)
      s = a.Stap(p);
    ExpectRel(s, g.schaal, 1e-12);
  }
  EXPECT_EQ(ModeSchaalVoorstel3D(100, false), 5);
  EXPECT_EQ(ModeSchaalVoorstel3D(100, true), 1);
  EXPECT_EQ(ModeSchaalVoorstel3D(5, false), 1);
}

TEST_F(Vormen3D, BucklingModesOfTheBaseCasesStandStill) {
  doc.model().StatischeBerekening3D = true;
  auto a = std::make_shared<AlgemeneMethode>();
  a->AlfaCr = {3.5};
  // The free components node by node: node 1 and 5 keep their three rotations.
  std::vector<double> eta;
  for (int k = 1; k <= 5; ++k) {
    const int vrij = (k == 1 || k == 5) ? 3 : 6;
    for (int c = 0; c < vrij; ++c)
      eta.push_back((vrij == 6 && c == 1) ? std::sin(std::numbers::pi * (k - 1) / 4) : 0.0);
  }
  a->EtaCr = {eta};
  a->AlphaCrBerekend = true;
  GeometrieVenster3D* v = Wacht(GeometrieVenster3D::OpenKnikvormen(doc, diensten, nullptr, shell, a));
  EXPECT_FALSE(v->AnimatieLoopt());
  // The caption names the buckling modes, neither the geometry nor the vibrations.
  EXPECT_EQ(v->windowTitle().toStdString(), T(5200));
  auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet1");
  ASSERT_EQ(tabs->count(), 1);
  EXPECT_EQ(tabs->tabText(0).toStdString(), T(1399) + "1");
  const TekenOpties3D o = v->Opties();
  ASSERT_NE(o.eigenVormen, nullptr);
  EXPECT_TRUE(o.knikvormen);
  EXPECT_FALSE(o.animatie);
  EXPECT_EQ((*o.eigenVormen)[1][3][2], 1.0);  // node 3 moves 1 along Y
  EXPECT_TRUE(kvtest::Kind<QWidget>(v, "Panel2")->isVisible());
  EXPECT_EQ(doc.model().PlotLayout3D.SchaalDoorsnedeHoogte, 1.0);
  // The title says the mode's critical load factor.
  EXPECT_EQ(o.modeSleutel, "αcr = 3.500");
}

// The title of a natural mode says its frequency: λ = 1/ω², f = 1/(2π√λ); mode 2 with
// λ = 1/(2π·5)² swings at 5 Hz.
TEST_F(Vormen3D, NaturalModeTitleSaysItsFrequency) {
  const double w1 = 2 * std::numbers::pi * 2.5, w2 = 2 * std::numbers::pi * 5;
  GeometrieVenster3D* v =
      Wacht(GeometrieVenster3D::OpenEigenvormen(doc, diensten, nullptr, shell, Vormen(), false,
                                                {1 / (w1 * w1), 1 / (w2 * w2)}));
  EXPECT_EQ(v->Opties().modeSleutel, T(559) + "2.500 [Hz]");
  kvtest::Kind<QTabBar>(v, "TabSet1")->setCurrentIndex(1);
  EXPECT_EQ(v->Opties().modeSleutel, T(559) + "5.000 [Hz]");
  OpnameCanvas c(800, 600);
  v->TekenOp(c);
  EXPECT_NE(c.ZoekTekst(T(557) + "2   " + T(559) + "5.000 [Hz]"), nullptr);
}

TEST_F(Vormen3D, PrintedToPdfOnOnePageAndAFailedPrintLeavesNoFlag) {
  GeometrieVenster3D* v = Wacht(GeometrieVenster3D::OpenEigenvormen(doc, diensten, nullptr, shell, Vormen(), false));
  const std::string pad = map.bestand("plot.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pad));
  kvtest::NotitieWachter wachter;
  ASSERT_TRUE(v->Afdrukken(printer));
  EXPECT_FALSE(v->PrintenNaarPrinter());
  EXPECT_FALSE(v->Plot3DAfdrukken());
  // The information notice over the window while it prints, closed after the screen is
  // drawn again.
  ASSERT_EQ(wachter.notities.size(), 1u);
  EXPECT_EQ(wachter.notities[0].eigenaar, v);
  EXPECT_EQ(wachter.notities[0].regels, std::vector<std::string>{T(1378)});
  EXPECT_EQ(InformatieNotitie::Huidig(), nullptr);
  EXPECT_TRUE(shell.Notities().empty());
  QFile f(QString::fromStdString(pad));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray pdf = f.readAll();
  const QString tekst = QString::fromLatin1(pdf);
  EXPECT_EQ(tekst.count(QRegularExpression("/Type\\s*/Page(?!s)")), 1);
  // A printer that cannot start: false, and the flags are clear again.
  QPrinter kapot(QPrinter::HighResolution);
  kapot.setOutputFormat(QPrinter::PdfFormat);
  kapot.setOutputFileName("/nonexistent-folder-of-kalvoran/plot.pdf");
  EXPECT_FALSE(v->Afdrukken(kapot));
  EXPECT_FALSE(v->PrintenNaarPrinter());
  EXPECT_FALSE(v->Plot3DAfdrukken());
  EXPECT_EQ(InformatieNotitie::Huidig(), nullptr);
  EXPECT_NE(kvtest::Kind<QToolButton>(v, "SpeedButton12"), nullptr);
}

}  // namespace
}  // namespace geometrievenster3d_vormen_test
