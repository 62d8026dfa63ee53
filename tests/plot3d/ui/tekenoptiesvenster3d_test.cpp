// The drawing options of the 3D plots (TForm114): Apply takes the boxes of the apply kind,
// Close drops them and stores the options that took effect at once; the reversed Z axis
// turns the 3D window's up vector; the lattice counts; what a results plot allows; and the
// button of the 3D window that opens it.
#include "plot3d/ui/tekenoptiesvenster3d.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "calculation/ui/document.h"
#include "files/settingsstore.h"
#include "input2d/ui/tabelhulp.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "model/model.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/vensterdiensten.h"

namespace tekenoptiesvenster3d_test {
namespace {

using kvtest::T;

class TekenOpties3D : public kvtest::TabelVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  void SetUp() override {
    TabelVensterTest::SetUp();
    kvtest3d::ModelBouwer3D b;
    const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 4), k3 = b.Knoop(6, 0, 4);
    b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Staaf(k2, k3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Inklemming(k1);
    doc.model() = b.m;
  }
  void TearDown() override {
    if (auto* d = OpenVenster<TekenOptiesVenster3D>()) d->close();
    if (auto* v = OpenVenster<GeometrieVenster3D>()) v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  TekenOptiesVenster3D* Opties() {
    auto* d = new TekenOptiesVenster3D(doc, nullptr, shell, false);
    d->show();
    return d;
  }
  GeometrieVenster3D* Plot() { return Plot(doc, diensten); }
  GeometrieVenster3D* Plot(Document& d, const VensterDiensten& met) {
    GeometrieVenster3D* v = GeometrieVenster3D::Open(d, met, nullptr, shell);
    v->resize(1000, 700);
    bool klaar = false;
    auto c = QObject::connect(v, &GeometrieVenster3D::Getekend, [&] { klaar = true; });
    v->FormPaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, 3000));
    QObject::disconnect(c);
    return v;
  }
  static bool Opgeslagen(const char* naam) { return LeesWaarde(naam, naam, true); }
};

TEST_F(TekenOpties3D, ToepassenNeemtOverSluitenLaatVallenEnBewaartHetDirecte) {
  struct Geval {
    const char* naam;
    bool toepassen;
    bool knopen;  // node numbers in memory and stored afterwards
  };
  const Geval gevallen[] = {{"sluiten", false, true}, {"toepassen", true, false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    instellingen().KnopenPlotten = true;
    instellingen().HoogteStavenAfgebeeld3D = true;
    SchrijfPlotInstellingen3D(instellingen());
    QPointer<TekenOptiesVenster3D> d = Opties();
    d->CheckBox(1)->click();   // node numbers: taken at Apply only
    d->CheckBox(13)->click();  // section outlines: at once
    EXPECT_FALSE(instellingen().HoogteStavenAfgebeeld3D);
    EXPECT_FALSE(kvtest::Kind<QAbstractButton>(d, "RadioButton3")->isEnabled());
    if (g.toepassen) d->ToepassenClick();
    else d->SluitenClick();
    EXPECT_EQ(instellingen().KnopenPlotten, g.knopen);
    EXPECT_EQ(Opgeslagen("KnopenPlotten"), g.knopen);
    EXPECT_FALSE(Opgeslagen("HoogteStavenAfgebeeld3D"));
    // Without a 3D window Apply closes the dialog too.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
  }
}

// A choice that takes effect at once is still there in the next plot, also when the dialog
// was not closed by its own button: opening the next plot closes it with the old plot, and
// the dialog opened on the new plot reads the stored options.
TEST_F(TekenOpties3D, DirecteKeuzeBlijftInDeVolgendePlot) {
  struct Geval {
    PlotSoort plotType;
    int vak;
    bool Instellingen::*optie;
  };
  const Geval gevallen[] = {{PlotSoort::StaafBelastingen, 17, &Instellingen::SchalenBelastingenOverBelastinggevallen3D},
                            {PlotSoort::StaafBelastingen, 18, &Instellingen::WaardenPlottenBelastingen3D},
                            {PlotSoort::Resultaten, 22, &Instellingen::PijltjesTekenenBijPlottenUitvoer}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.vak);
    doc.sessie().PlotType = g.plotType;
    const bool begin = instellingen().*g.optie;
    // The settings hold the options, as after an earlier Close.
    SchrijfArceerInstellingen(instellingen());
    SchrijfSchalenBelastingen3D(instellingen());
    SchrijfWaardenPlottenBelastingen3D(instellingen());
    GeometrieVenster3D* plot = Plot();
    TekenOptiesVenster3D* d = TekenOptiesVenster3D::Open(plot->document(), plot, shell);
    ASSERT_TRUE(d->CheckBox(g.vak)->isEnabled());
    EXPECT_EQ(d->CheckBox(g.vak)->isChecked(), begin);
    d->CheckBox(g.vak)->click();
    EXPECT_EQ(instellingen().*g.optie, !begin);
    // The next plot.
    plot = Plot();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenVenster<TekenOptiesVenster3D>(), nullptr);
    d = TekenOptiesVenster3D::Open(plot->document(), plot, shell);
    EXPECT_EQ(instellingen().*g.optie, !begin);
    EXPECT_EQ(d->CheckBox(g.vak)->isChecked(), !begin);
    d->close();
    plot->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(TekenOpties3D, OmgekeerdeZAsDraaitDeOpwaartseVector) {
  GeometrieVenster3D* plot = Plot();
  QLineEdit* opZ = kvtest::Kind<QLineEdit>(plot, "Edit9");
  ASSERT_NE(opZ, nullptr);
  EXPECT_EQ(opZ->text(), "1.000");
  QPointer<TekenOptiesVenster3D> d = Opties();
  d->CheckBox(7)->click();
  d->ToepassenClick();
  EXPECT_EQ(opZ->text(), "-1.000");
  EXPECT_EQ(plot->Camera().Draaiingsvector.z, -1.0);
  EXPECT_TRUE(doc.model().KijkrichtingGewijzigd);
  EXPECT_FALSE(instellingen().NormaleRichtingAssen[2]);
  EXPECT_FALSE(Opgeslagen("NormaleRichtingAssen3"));
  ASSERT_FALSE(d.isNull());  // with the 3D window open it stays
  d->CheckBox(7)->click();
  d->ToepassenClick();
  EXPECT_EQ(opZ->text(), "1.000");
  EXPECT_FALSE(doc.model().KijkrichtingGewijzigd);
  EXPECT_TRUE(Opgeslagen("NormaleRichtingAssen3"));
}

TEST_F(TekenOpties3D, RasterAantallen) {
  doc.model().RasterLijnen = {7, 10, 10};
  TekenOptiesVenster3D* d = Opties();
  QLineEdit* x = d->edits_[0];
  EXPECT_EQ(x->text(), "7");  // the up-downs show the stored counts
  struct Geval {
    const char* getypt;
    int aantal;
  };
  // Typed key by key: "2.5" holds 2 after its first key, and the rest is not whole.
  const Geval gevallen[] = {{"0", 2}, {"1", 2}, {"12", 12}, {"2.5", 2}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.getypt);
    x->selectAll();
    QTest::keyClicks(x, g.getypt);
    EXPECT_EQ(doc.model().RasterLijnen[0], g.aantal);
  }
  d->ToepassenClick();
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(9161)});
  EXPECT_EQ(x->text(), "2");
  QTest::mouseClick(kvtest::Kind<QToolButton>(d, "UpDown1Up"), Qt::LeftButton);
  EXPECT_EQ(doc.model().RasterLijnen[0], 3);
  EXPECT_EQ(x->text(), "3");
  QTest::mouseClick(kvtest::Kind<QToolButton>(d, "UpDown1Down"), Qt::LeftButton);
  QTest::mouseClick(kvtest::Kind<QToolButton>(d, "UpDown1Down"), Qt::LeftButton);
  EXPECT_EQ(doc.model().RasterLijnen[0], 2);
  // With the lattice off, typing leaves the counts alone.
  instellingen().RasterTonen3D = false;
  x->selectAll();
  QTest::keyClicks(x, "5");
  EXPECT_EQ(doc.model().RasterLijnen[0], 2);
}

TEST_F(TekenOpties3D, UitEenResultaatplotGeenRasterEnDoorsnede) {
  doc.sessie().PlotType = PlotSoort::Resultaten;
  instellingen().RasterTonen3D = true;
  instellingen().HoogteStavenAfgebeeld3D = true;
  TekenOptiesVenster3D* d = Opties();
  EXPECT_FALSE(d->CheckBox(12)->isChecked());
  EXPECT_FALSE(d->CheckBox(12)->isEnabled());
  EXPECT_TRUE(kvtest::Kind<QWidget>(d, "Panel1")->isHidden());
  for (int n : {4, 13, 15}) EXPECT_FALSE(d->CheckBox(n)->isEnabled()) << n;
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(d, "RadioButton3")->isEnabled());
  EXPECT_TRUE(d->CheckBox(10)->isEnabled());  // hatching belongs to the result plot
  // Apply does not take the boxes that were shown off: the lattice stays on.
  d->ToepassenClick();
  EXPECT_TRUE(instellingen().RasterTonen3D);
  EXPECT_TRUE(instellingen().HoogteStavenAfgebeeld3D);
}

TEST_F(TekenOpties3D, DeKnopVanHet3DVensterOpentHet) {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(1, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  auto hoofd = std::make_unique<HoofdVenster>(QStringList{}, &shell);
  hoofd->document().model() = b.m;
  GeometrieVenster3D* plot = Plot(hoofd->document(), hoofd->diensten());
  QTest::mouseClick(kvtest::Kind<QToolButton>(plot, "SpeedButton11"), Qt::LeftButton);
  EXPECT_NE(OpenVenster<TekenOptiesVenster3D>(), nullptr);
  QTest::mouseClick(kvtest::Kind<QToolButton>(plot, "SpeedButton7"), Qt::LeftButton);
  bool zichtbaar = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "TSelectieStaven3D" && w->isVisible()) zichtbaar = true;
  EXPECT_TRUE(zichtbaar);
  plot->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<TekenOptiesVenster3D>(), nullptr);
}

}  // namespace
}  // namespace tekenoptiesvenster3d_test
