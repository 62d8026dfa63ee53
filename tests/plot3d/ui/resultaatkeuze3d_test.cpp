// The 3D result-type dialog TForm108 and the result side of the 3D plot window: the item
// lists, the envelope box with one base case and with the earthquake case, Open drawing
// the chosen quantity over every bar, the displacement factor that stays for its case and
// is proposed anew for another, and the diagram scale of UpDown1 and Edit15.
#include "plot3d/ui/resultaatkeuze3d.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "calculation/ui/document.h"
#include "core/opnameshell.h"
#include "draw3d/resultaatplot3d.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "support/reken3d.h"
#include "support/rekenresultaten.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace resultaatkeuze3d_test {
namespace {

// A portal with two base cases: a horizontal and a vertical load on the top corner.
Model Portaal(int gevallen = 2) {
  kvtest3d::ModelBouwer3D b(gevallen);
  b.m.StatischeBerekening3D = true;
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 4), k3 = b.Knoop(6, 0, 4), k4 = b.Knoop(6, 0, 0);
  b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Staaf(k2, k3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Staaf(k3, k4, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Inklemming(k1);
  b.Inklemming(k4);
  b.KnoopLast(1, k2, {10, 0, 0, 0, 0, 0});
  if (gevallen > 1) b.KnoopLast(2, k3, {0, 0, -40, 0, 0, 0});
  return b.m;
}

class ResultaatKeuze : public ::testing::Test {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  // The document the windows open on: a model and session of its own.
  Document doc;
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
    doc.model() = Portaal();
  }
  void TearDown() override {
    if (auto* open = OpenVenster<ResultaatKeuze3D>()) open->close();
    if (auto* open = OpenVenster<GeometrieVenster3D>()) open->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  void MetResultaten() {
    resultaten = kvtest3d::Reken3D(doc.model());
    ASSERT_TRUE(resultaten);
    doc.ZetResultaten(kvtest::Statisch3D(resultaten));
  }
  ResultaatKeuze3D* Open() {
    doc.sessie().Uitvoer3DPlotten = true;
    doc.sessie().PlotType = PlotSoort::Resultaten;
    return ResultaatKeuze3D::Open(doc, diensten, nullptr, shell);
  }
  static void Wacht(GeometrieVenster3D* v) {
    bool klaar = false;
    auto c = QObject::connect(v, &GeometrieVenster3D::Getekend, [&] { klaar = true; });
    v->FormPaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, 5000));
    QObject::disconnect(c);
  }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::shared_ptr<Resultaten3D> resultaten;
};

TEST_F(ResultaatKeuze, ItemsSizeAndDefaultButton) {
  struct Geval {
    const char* naam;
    bool wapening, spanning;
    int items, begin;
  } gevallen[] = {{"forces", false, false, 7, 5}, {"unity", false, true, 8, 5}, {"reinforcement", true, true, 9, 6}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    doc.model().Wapening3DAanwezig = g.wapening;
    doc.model().SpanningsBerekening3D = g.spanning;
    ResultaatKeuze3D* d = Open();
    EXPECT_EQ(d->objectName(), "TForm108");
    EXPECT_EQ(d->AantalItems(), g.items);
    EXPECT_EQ(d->Item(), g.begin);  // bending moment Z
    EXPECT_GE(d->height(), d->sizeHint().height());
    EXPECT_GE(d->width(), d->sizeHint().width());
    EXPECT_TRUE(kvtest::Kind<QPushButton>(d, "BitBtn1")->isDefault());
    d->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The portal bends in its own plane X-Z, about the local y axes of its bars: with results
// the dialog opens on bending moment Y, where the plot shows moments of the size the
// frame carries, not the weak-axis ones.
TEST_F(ResultaatKeuze, OpensOnTheLargerBendingMoment) {
  MetResultaten();
  for (const bool wapening : {false, true}) {
    SCOPED_TRACE(wapening);
    doc.model().Wapening3DAanwezig = wapening;
    ResultaatKeuze3D* d = Open();
    EXPECT_EQ(PlotGrootheidVanItem3D(d->Item(), wapening), PlotGrootheid3D::My);
    d->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ResultaatKeuze, OneBaseCaseKeepsEnvelopesOff) {
  doc.model() = Portaal(1);
  ResultaatKeuze3D* d = Open();
  auto* box = kvtest::Kind<QCheckBox>(d, "CheckBox1");
  EXPECT_FALSE(box->isEnabled());
  d->KiesItem(4);
  EXPECT_FALSE(box->isEnabled());
  EXPECT_FALSE(doc.sessie().EnveloppesGrafisch.EnveloppesAfbeelden);
}

TEST_F(ResultaatKeuze, EarthquakeItemsUntickEnvelopesAndGiveThemBack) {
  doc.model().Aardbeving.Ingeschakeld = true;
  doc.model().SpanningsBerekening3D = true;
  ResultaatKeuze3D* d = Open();
  auto* box = kvtest::Kind<QCheckBox>(d, "CheckBox1");
  // The first item, bending moment Z (5), has no envelopes with the earthquake case.
  EXPECT_FALSE(box->isEnabled());
  d->KiesItem(0);
  ASSERT_TRUE(box->isEnabled());
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
  ASSERT_TRUE(box->isChecked());
  EXPECT_TRUE(doc.sessie().EnveloppesGrafisch.EnveloppesAfbeelden);
  for (int item : {5, 7}) {
    SCOPED_TRACE(item);
    d->KiesItem(item);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(doc.sessie().EnveloppesGrafisch.EnveloppesAfbeelden);
    d->KiesItem(0);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(doc.sessie().EnveloppesGrafisch.EnveloppesAfbeelden);
  }
  // The earthquake case takes part in the envelope by default.
  EXPECT_EQ(doc.sessie().EnveloppesGrafisch.NGELIJKOmhulling, (std::vector<int>{1, 2, 3}));
}

TEST_F(ResultaatKeuze, OpenDrawsTheChosenQuantityAndCloseEndsIt) {
  MetResultaten();
  ResultaatKeuze3D* d = Open();
  d->KiesItem(4);  // My
  QTest::keyClick(d, Qt::Key_Return);  // the default button
  auto* v = OpenVenster<GeometrieVenster3D>();
  ASSERT_NE(v, nullptr);
  v->resize(1000, 700);
  Wacht(v);
  EXPECT_EQ(v->LaatsteResultaat().getekendeStaven, 3);
  EXPECT_GT(v->LaatsteResultaat().maxAbs, 0);
  EXPECT_FALSE(v->LaatsteResultaat().waarden.empty());
  // Closing the dialog ends the result display and closes the plot window.
  d->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<GeometrieVenster3D>(), nullptr);
  EXPECT_FALSE(doc.sessie().Uitvoer3DPlotten);
}

TEST_F(ResultaatKeuze, DisplacementFactorStaysForItsCase) {
  MetResultaten();
  doc.sessie().Uitvoer3DPlotten = true;
  doc.sessie().PlotType = PlotSoort::Vervormingen3D;
  GeometrieVenster3D* v = GeometrieVenster3D::Open(doc, diensten, nullptr, shell);
  v->resize(1000, 700);
  Wacht(v);
  auto* edit12 = kvtest::Kind<QLineEdit>(v, "Edit12");
  const QString eerste = edit12->text();
  ASSERT_FALSE(eerste.isEmpty());
  EXPECT_GT(v->SchaalFactorVervorming(), 0);
  // A typed factor stays through repaints.
  edit12->clear();
  QTest::keyClicks(edit12, "12.5");
  Wacht(v);
  EXPECT_EQ(edit12->text(), "12.5");
  EXPECT_EQ(v->SchaalFactorVervorming(), 12.5);
  // Another case proposes its own.
  kvtest::Kind<QTabBar>(v, "TabSet1")->setCurrentIndex(1);
  Wacht(v);
  EXPECT_NE(edit12->text(), "12.5");
  EXPECT_NE(edit12->text(), eerste);
  EXPECT_GT(v->LaatsteResultaat().getekendeStaven, 0);
}

TEST_F(ResultaatKeuze, DiagramScaleFromUpDown1AndEdit15) {
  MetResultaten();
  Open();
  QTest::mouseClick(kvtest::Kind<QPushButton>(OpenVenster<ResultaatKeuze3D>(), "BitBtn1"), Qt::LeftButton);
  auto* v = OpenVenster<GeometrieVenster3D>();
  ASSERT_NE(v, nullptr);
  auto* updown = kvtest::Kind<QSpinBox>(v, "UpDown1");
  auto* edit15 = kvtest::Kind<QLineEdit>(v, "Edit15");
  struct Geval {
    int positie;
    const char* tekst;
    double schaal;
  } gevallen[] = {{5, "0.500", 0.5}, {25, "2.500", 2.5}, {0, "0.001", 0.001}};
  for (const Geval& g : gevallen) {
    updown->setValue(g.positie);
    EXPECT_EQ(edit15->text().toStdString(), g.tekst);
    EXPECT_EQ(doc.model().PlotLayout3D.SchaalDoorsnedeHoogte, g.schaal);
  }
  // Letters in Edit15: the scale 1.0, and a repaint.
  edit15->clear();
  QTest::keyClicks(edit15, "abc");
  EXPECT_EQ(doc.model().PlotLayout3D.SchaalDoorsnedeHoogte, 1.0);
}

}  // namespace
}  // namespace resultaatkeuze3d_test
