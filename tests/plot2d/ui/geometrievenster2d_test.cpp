// The 2D geometry window and its dialogs: what it draws where, the rubber-band zoom and the
// way back, the zoom limit, marking, and the lattice and snap dialogs that refuse what
// cannot be used.
#include "plot2d/ui/geometrievenster2d.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "calculation/ui/document.h"
#include "core/opnameshell.h"
#include "draw3d/ui/snapstaafvenster.h"
#include "files/settingsstore.h"
#include "input2d/ui/knopenvenster2d.h"
#include "model/model.h"
#include "plot2d/ui/markeervenster2d.h"
#include "plot2d/ui/plotoptiesvenster2d.h"
#include "plot2d/ui/rastervenster.h"
#include "plot2d/ui/snapvenster.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"
#include "windows/ui/vensterplaatsing.h"

namespace {

std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

class GeometrieVenster : public ::testing::Test {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  Document doc;
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
    instellingen().Beeldvullend = false;
    instellingen().UitvoerEmachtFormaat = false;
    kvtest::ModelBouwer2D b;
    b.m.StatischeBerekening = true;
    const int k1 = b.Knoop(0, 0), k2 = b.Knoop(0, 4), k3 = b.Knoop(6, 4), k4 = b.Knoop(6, 0);
    b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
    b.Staaf(k2, k3, 2e8, 0.01, 1e-4);
    b.Staaf(k3, k4, 2e8, 0.01, 1e-4);
    b.Inklemming(k1);
    b.Scharnier(k4);
    doc.model() = b.m;
    v = GeometrieVenster2D::Open(doc, diensten, nullptr, shell);
    v->resize(900, 700);
    Wacht();
  }
  void TearDown() override {
    if (auto* open = OpenVenster<GeometrieVenster2D>()) open->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  // Until the window has painted what it was asked to.
  void Wacht() {
    bool klaar = false;
    auto c = QObject::connect(v, &GeometrieVenster2D::Getekend, [&] { klaar = true; });
    v->FormPaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, 3000));
    QObject::disconnect(c);
  }
  QWidget* Beeld() { return kvtest::Kind<QWidget>(v, "Image1"); }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  GeometrieVenster2D* v = nullptr;
};

TEST_F(GeometrieVenster, KnopenWordenGetekendWaarDePlotZeLegt) {
  const PlotToestand2D& p = v->Plot();
  const auto& pos = v->LaatsteTekening().knoopPosities;
  ASSERT_EQ(pos.size(), 5u);
  // Node 3 at (6, 4): the model area's corner plus the mapped point, and the pointer on it
  // reads those coordinates back.
  const Punt q = WereldNaarScherm(p, 6, 4);
  EXPECT_EQ(pos[3], (Punt{p.TekenGebiedLinks + q.x, p.TekenGebiedBoven + q.y}));
  const auto w = SchermNaarWereld(p, pos[3].x, pos[3].y);
  ASSERT_TRUE(w);
  EXPECT_NEAR((*w)[0], 6, 0.02);
  EXPECT_NEAR((*w)[1], 4, 0.02);
  QTest::mouseMove(Beeld(), QPoint(pos[3].x, pos[3].y));
  EXPECT_EQ(v->windowTitle().toStdString(), "Plot of the GEOMETRY of the frame (   6.000,   4.000)");
}

// A value typed in the node table of a document moves the node in the plot of that
// document at once; the fixture's document stays as it was.
TEST_F(GeometrieVenster, EenInvoerInDeKnopentabelZietDePlotVanZijnDocument) {
  Document eigen;
  eigen.model() = doc.model();
  v = GeometrieVenster2D::Open(eigen, diensten, nullptr, shell);
  v->resize(900, 700);
  Wacht();
  const PlotToestand2D& p = v->Plot();
  const Punt voor = v->LaatsteTekening().knoopPosities[3];
  auto* tabel = new KnopenVenster2D(eigen, diensten, shell);
  tabel->EmergencyClose = false;
  tabel->Toon(nullptr);
  QApplication::processEvents();
  bool getekend = false;
  QObject::connect(v, &GeometrieVenster2D::Getekend, [&] { getekend = true; });
  kvtest::Kind<StringGrid>(tabel, "StringGrid1")->Typ(1, 3, "3");
  EXPECT_TRUE(QTest::qWaitFor([&] { return getekend; }, 3000));
  EXPECT_EQ(eigen.model().KnoopCoordinaten[2][0], 3.0);
  EXPECT_EQ(doc.model().KnoopCoordinaten[2][0], 6.0);
  // Node 3 is drawn at (3, 4) now, where the plot puts that point.
  const Punt na = v->LaatsteTekening().knoopPosities[3];
  const Punt q = WereldNaarScherm(p, 3, 4);
  EXPECT_NE(na.x, voor.x);
  EXPECT_EQ(na, (Punt{p.TekenGebiedLinks + q.x, p.TekenGebiedBoven + q.y}));
  tabel->close();
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(GeometrieVenster, RubberbandZoomtInEnRechtsKlikTerug) {
  const PlotToestand2D voor = v->Plot();
  const QPoint a(300, 250), b(500, 400);
  const auto hoek = SchermNaarWereld(voor, a.x(), a.y());
  QTest::mousePress(Beeld(), Qt::LeftButton, {}, a);
  QTest::mouseMove(Beeld(), QPoint(400, 300));
  QTest::mouseMove(Beeld(), b);
  QTest::mouseRelease(Beeld(), Qt::LeftButton, {}, b);
  Wacht();
  EXPECT_TRUE(v->Zoemen());
  EXPECT_NEAR(v->Plot().WereldMinX, (*hoek)[0], 1e-9);
  EXPECT_NEAR(v->Plot().WereldMinY, (*hoek)[1], 1e-9);
  // Another paint keeps the zoomed view.
  const double minX = v->Plot().WereldMinX;
  Wacht();
  EXPECT_DOUBLE_EQ(v->Plot().WereldMinX, minX);
  // The right button returns to the whole model.
  QTest::mouseClick(Beeld(), Qt::RightButton, {}, QPoint(200, 200));
  Wacht();
  EXPECT_FALSE(v->Zoemen());
  EXPECT_DOUBLE_EQ(v->Plot().WereldMinX, voor.WereldMinX);
  EXPECT_DOUBLE_EQ(v->Plot().WereldMaxY, voor.WereldMaxY);
}

TEST_F(GeometrieVenster, InzoomenTotDeGrensEnWeerUit) {
  auto* in = kvtest::Kind<QToolButton>(v, "SpeedButton1");
  auto* uit = kvtest::Kind<QToolButton>(v, "SpeedButton2");
  EXPECT_FALSE(uit->isEnabled());
  for (int i = 0; i < 14; ++i) in->click();
  EXPECT_NEAR(v->ZoomFactor(), 18.189894, 1e-5);
  ASSERT_EQ(shell.Teksten(), (std::vector<std::string>{T(4947)}));
  EXPECT_TRUE(uit->isEnabled());
  // The image grows with the factor; the window renders only what it shows.
  EXPECT_GT(v->BeeldGrootte().width(), 10 * Beeld()->width());
  for (int i = 0; i < 14; ++i) uit->click();
  EXPECT_DOUBLE_EQ(v->ZoomFactor(), 1);
  EXPECT_FALSE(uit->isEnabled());
}

TEST_F(GeometrieVenster, MarkerenKiestBinnenHetAantal) {
  v->MarkeerStaafClick();
  MarkeerVenster2D* m = OpenVenster<MarkeerVenster2D>();
  ASSERT_NE(m, nullptr);
  auto* keuze = kvtest::Kind<QComboBox>(m, "ComboBox1");
  ASSERT_EQ(keuze->count(), 3);
  EXPECT_EQ(keuze->itemText(1).toStdString(), "  2");
  const struct {
    const char* tekst;
    int nummer;
  } gevallen[] = {{"2", 2}, {"0", 1}, {"-4", 1}, {"99", 3}, {"", 1}, {"twee", 0}};
  for (const auto& g : gevallen) {
    keuze->setEditText(g.tekst);
    EXPECT_EQ(m->GekozenNummer(), g.nummer) << g.tekst;
  }
  m->close();
}

TEST_F(GeometrieVenster, RasterRijenVolgenHetVlakVanDePortaalGeneratie) {
  // Rows MinX, MaxX, MinY, MaxY, StepX, StepY named after the portal plane; the values
  // are the lattice's own.
  struct Geval { int vlak; std::array<int, 6> teksten; };
  const Geval gevallen[] = {{-1, {2393, 2394, 2395, 2396, 2397, 2398}},
                            {0, {2395, 2396, 2399, 2400, 2398, 2401}},
                            {1, {2393, 2394, 2399, 2400, 2397, 2401}},
                            {2, {2393, 2394, 2395, 2396, 2397, 2398}}};
  auto* knoop = kvtest::Kind<QToolButton>(v, "SpeedButton8");
  knoop->click();
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.vlak);
    diensten.PortaalVlak = [&g] { return g.vlak; };
    v->RasterInstellingenClick();
    RasterVenster* d = OpenVenster<RasterVenster>();
    ASSERT_NE(d, nullptr);
    auto* grid = kvtest::Kind<StringGrid>(d, "StringGrid1");
    for (int r = 0; r < 6; ++r) EXPECT_EQ(grid->Cel(0, r + 1), T(g.teksten[r])) << r;
    d->close();
    delete d;
  }
}

TEST_F(GeometrieVenster, RasterMetNegatieveStapGeweigerdEnZonderGevolg) {
  auto* knoop = kvtest::Kind<QToolButton>(v, "SpeedButton8");
  knoop->click();
  ASSERT_TRUE(v->KnoopInvoer());
  v->RasterInstellingenClick();
  RasterVenster* d = OpenVenster<RasterVenster>();
  ASSERT_NE(d, nullptr);
  auto* grid = kvtest::Kind<StringGrid>(d, "StringGrid1");
  const Model voor = doc.model();
  grid->ZetCel(1, 5, "-1");
  QTest::mouseClick(kvtest::Kind<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_EQ(shell.Teksten()[0], "Step size X-direction has to be larger than zero.");
  EXPECT_EQ(doc.model().StepXRaster, voor.StepXRaster);
  EXPECT_FALSE(doc.sessie().RasterCoordinatenBepaald);
  ASSERT_EQ(OpenVenster<RasterVenster>(), d);  // still open
  // A comma is the decimal point; the untouched cells keep their stored values.
  grid->ZetCel(1, 5, "0,5");
  QTest::mouseClick(kvtest::Kind<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(doc.model().StepXRaster, 0.5);
  EXPECT_EQ(doc.model().MaxXCoordRaster, voor.MaxXCoordRaster);
  EXPECT_EQ(doc.model().SnapGrootte, voor.SnapGrootte);
  EXPECT_TRUE(doc.sessie().RasterCoordinatenBepaald);
}

TEST_F(GeometrieVenster, RasterBlijftInEenVoorbeeldEnOpentNaastHetRaster) {
  // An example in the workspace: the lattice dialog opens beside the geometry window, not
  // over its lattice, and the steps set there stay when the window opens again (the
  // window took the lattice from the example's nodes at every opening).
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  doc.sessie().Voorbeeld = true;
  QMdiArea werkblad;
  werkblad.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  werkblad.show();
  const auto open = [&] {
    v = GeometrieVenster2D::Open(doc, diensten, &werkblad, shell);
    qobject_cast<QMdiSubWindow*>(v->parentWidget())->setGeometry(0, 0, 300, 400);
    QApplication::processEvents();
  };
  open();
  EXPECT_NEAR(doc.model().StepXRaster, 7.5 / 20, 1e-12);  // from the nodes, the first time
  kvtest::Kind<QToolButton>(v, "SpeedButton8")->click();
  v->RasterInstellingenClick();
  RasterVenster* d = OpenVenster<RasterVenster>();
  ASSERT_NE(d, nullptr);
  const QWidget* kader = v->parentWidget();
  EXPECT_FALSE(d->frameGeometry().intersects(QRect(kader->mapToGlobal(QPoint(0, 0)), kader->size())));
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(d->frameGeometry()));
  auto* grid = kvtest::Kind<StringGrid>(d, "StringGrid1");
  grid->ZetCel(1, 5, "0.5");
  grid->ZetCel(1, 6, "0.25");
  QTest::mouseClick(kvtest::Kind<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
  ASSERT_EQ(doc.model().StepXRaster, 0.5);

  SluitVenster(v);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  open();
  EXPECT_EQ(doc.model().StepXRaster, 0.5);
  EXPECT_EQ(doc.model().StepYRaster, 0.25);
  kvtest::Kind<QToolButton>(v, "SpeedButton8")->click();
  v->RasterInstellingenClick();
  d = OpenVenster<RasterVenster>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(kvtest::Kind<StringGrid>(d, "StringGrid1")->Cel(1, 5), "     0.500");
  d->close();
  SluitVenster(v);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(GeometrieVenster, SnapgrootteNulGeweigerd) {
  v->RasterInstellingenClick();  // not in node input: the snap size alone
  SnapVenster* d = OpenVenster<SnapVenster>();
  ASSERT_NE(d, nullptr);
  const double snap = doc.model().SnapGrootte;
  kvtest::Kind<QLineEdit>(d, "MaskEdit1")->setText("0");
  QTest::mouseClick(kvtest::Kind<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_EQ(doc.model().SnapGrootte, snap);
  kvtest::Kind<QLineEdit>(d, "MaskEdit1")->setText("0.25");
  QTest::mouseClick(kvtest::Kind<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(doc.model().SnapGrootte, 0.25);
}

TEST_F(GeometrieVenster, RasterEnSnapUitDeKnopenBijHetOpenen) {
  // X: a minimum of 0 becomes −0.1 × |6| (the maximum before its own scaling), the maximum
  // 6 × 1.15; Y likewise with 4. Steps a twentieth of the ranges, the snap size their sum / 15.
  EXPECT_NEAR(doc.model().MinXCoordRaster, -0.6, 1e-12);
  EXPECT_NEAR(doc.model().MaxXCoordRaster, 6.9, 1e-12);
  EXPECT_NEAR(doc.model().MinYCoordRaster, -0.4, 1e-12);
  EXPECT_NEAR(doc.model().MaxYCoordRaster, 4.6, 1e-12);
  EXPECT_NEAR(doc.model().StepXRaster, 7.5 / 20, 1e-12);
  EXPECT_NEAR(doc.model().SnapGrootte, (7.5 / 20 + 5.0 / 20) / 15, 1e-12);
}

TEST_F(GeometrieVenster, SluitenGeweigerdBijStaafVanKnoopNaarZichzelf) {
  doc.model().StaafKnopen[1] = {2, 2};
  QTest::mouseClick(kvtest::Kind<QPushButton>(v, "BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{"At beam   2 is node i equal to node j (2)"}));
  EXPECT_EQ(OpenVenster<GeometrieVenster2D>(), v);
  doc.model().StaafKnopen[1] = {2, 3};
  QTest::mouseClick(kvtest::Kind<QPushButton>(v, "BitBtn1"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<GeometrieVenster2D>(), nullptr);
}

TEST_F(GeometrieVenster, InHetWerkbladSluitSluitenHetKaderEnOpnieuwBinnenHetWerkblad) {
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QMdiArea werkblad;
  werkblad.resize(1000, 700);
  werkblad.show();
  // Reopened again and again: the workspace would cascade each new frame further down.
  for (int keer = 0; keer < 6; ++keer) {
    SCOPED_TRACE(keer);
    v = GeometrieVenster2D::Open(doc, diensten, &werkblad, shell);
    QApplication::processEvents();
    auto* sub = qobject_cast<QMdiSubWindow*>(v->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(werkblad.viewport()->rect().contains(sub->geometry()));
  }
  // Its own Close takes the frame with it: no empty frame stays in the workspace.
  QTest::mouseClick(kvtest::Kind<QPushButton>(v, "BitBtn1"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<GeometrieVenster2D>(), nullptr);
  EXPECT_TRUE(werkblad.subWindowList().isEmpty());
}

TEST_F(GeometrieVenster, PrintenZonderPrinterMeldtHet) {
  v->printerAanwezig = [] { return false; };
  v->AfdrukkenClick();
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(5238)}));
}

TEST_F(GeometrieVenster, OptiesToepassenToontHetHeleModelMetDeKeuzes) {
  // Zoomed to a rubber band first.
  QTest::mousePress(Beeld(), Qt::LeftButton, {}, QPoint(300, 250));
  QTest::mouseMove(Beeld(), QPoint(500, 400));
  QTest::mouseRelease(Beeld(), Qt::LeftButton, {}, QPoint(500, 400));
  Wacht();
  ASSERT_TRUE(v->Zoemen());
  v->TekenOptiesClick();
  PlotOptiesVenster2D* d = OpenVenster<PlotOptiesVenster2D>();
  ASSERT_NE(d, nullptr);
  // One choice of each pair is on.
  EXPECT_NE(kvtest::Kind<QRadioButton>(d, "RadioButton3")->isChecked(),
            kvtest::Kind<QRadioButton>(d, "RadioButton4")->isChecked());
  EXPECT_TRUE(kvtest::Kind<QRadioButton>(d, "RadioButton1")->isChecked());
  kvtest::Kind<QCheckBox>(d, "CheckBox1")->setChecked(false);
  QTest::mouseClick(kvtest::Kind<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
  Wacht();
  EXPECT_FALSE(instellingen().KnopenPlotten);
  EXPECT_FALSE(v->Zoemen());
  d->close();
}

// The way the section is drawn (along the bar or halfway) takes effect at once and is stored
// at once: the next plot reads the stored plot settings and still has it without Apply.
TEST_F(GeometrieVenster, DoorsnedeWijzeBlijftVoorDeVolgendePlot) {
  instellingen().HoogteStavenAfgebeeld2D = true;
  instellingen().StavenPlottenLengte2D = true;
  SchrijfPlotInstellingen2D(instellingen());
  v->TekenOptiesClick();
  PlotOptiesVenster2D* d = OpenVenster<PlotOptiesVenster2D>();
  ASSERT_NE(d, nullptr);
  auto* halfweg = kvtest::Kind<QRadioButton>(d, "RadioButton4");
  ASSERT_TRUE(halfweg->isEnabled());
  halfweg->click();
  EXPECT_FALSE(instellingen().StavenPlottenLengte2D);
  d->close();
  LeesPlotInstellingen2D(instellingen(), shell);
  EXPECT_FALSE(instellingen().StavenPlottenLengte2D);
}

// The geometry is drawn to scale as a new job has it: as many pixels per metre across as
// down, in a wide window and in a tall one (the portal is 6 m wide and 4 m high).
TEST_F(GeometrieVenster, GeometrieOpSchaalBijElkeVensterVorm) {
  Model leeg;
  NieuwProbleemGegevens(leeg, instellingen());  // the plot options of a new job
  for (const QSize maat : {QSize(1600, 500), QSize(500, 900)}) {
    SCOPED_TRACE(maat.width());
    v->resize(maat);
    Wacht();
    const auto& pos = v->LaatsteTekening().knoopPosities;
    ASSERT_EQ(pos.size(), 5u);
    const double perMeterX = std::abs(pos[4].x - pos[1].x) / 6.0;
    const double perMeterY = std::abs(pos[2].y - pos[1].y) / 4.0;
    EXPECT_GT(perMeterX, 20);
    EXPECT_NEAR(perMeterX, perMeterY, 0.5);  // the node pixels are rounded
  }
}

// Going from node input to bar input keeps the lattice on the picture and the view where
// it was, so that the nodes just placed stay under the pointer.
TEST_F(GeometrieVenster, StaafInvoerHoudtRasterEnSchaal) {
  GeometrieVenster2D::RasterZichtbaar = true;
  auto* knopen = kvtest::Kind<QToolButton>(v, "SpeedButton8");
  auto* staven = kvtest::Kind<QToolButton>(v, "SpeedButton9");
  QTest::mouseClick(knopen, Qt::LeftButton);
  Wacht();
  ASSERT_TRUE(v->Opties().schaal.Raster);
  const PlotToestand2D inKnopen = v->Plot();
  QTest::mouseClick(knopen, Qt::LeftButton);
  QTest::mouseClick(staven, Qt::LeftButton);
  ASSERT_TRUE(v->StaafInvoer());
  Wacht();
  EXPECT_TRUE(v->Opties().schaal.Raster);
  EXPECT_EQ(v->Plot().SchaalX, inKnopen.SchaalX);
  EXPECT_EQ(v->Plot().SchaalY, inKnopen.SchaalY);
  EXPECT_EQ(v->Plot().WereldMinX, inKnopen.WereldMinX);
  EXPECT_EQ(v->Plot().WereldMinY, inKnopen.WereldMinY);
}

}  // namespace

namespace geometrievenster2d_staafsnap_test {

// The bar snap settings open the first time bars are drawn and close with the bar input;
// later switches to bars, also straight from the node input, leave them closed. Nodes and
// bars switch from the one to the other without the first being released.
TEST_F(GeometrieVenster, StaafInvoerOpentDeStaafSnapInstellingen) {
  auto* staafInvoer = kvtest::Kind<QToolButton>(v, "SpeedButton9");
  auto* knoopInvoer = kvtest::Kind<QToolButton>(v, "SpeedButton8");
  ASSERT_NE(staafInvoer, nullptr);
  QTest::mouseClick(staafInvoer, Qt::LeftButton);
  ASSERT_TRUE(v->StaafInvoer());
  EXPECT_NE(OpenVenster<SnapStaafVenster>(), nullptr);
  QTest::mouseClick(staafInvoer, Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<SnapStaafVenster>(), nullptr);
  QTest::mouseClick(knoopInvoer, Qt::LeftButton);
  ASSERT_TRUE(v->KnoopInvoer());
  ASSERT_TRUE(staafInvoer->isEnabled());
  QTest::mouseClick(staafInvoer, Qt::LeftButton);
  EXPECT_TRUE(v->StaafInvoer());
  EXPECT_FALSE(v->KnoopInvoer());
  EXPECT_EQ(v->Modus(), InvoerModus2D::Staven);
  EXPECT_EQ(OpenVenster<SnapStaafVenster>(), nullptr);
  QTest::mouseClick(knoopInvoer, Qt::LeftButton);
  EXPECT_EQ(v->Modus(), InvoerModus2D::Knopen);
}

}  // namespace geometrievenster2d_staafsnap_test
