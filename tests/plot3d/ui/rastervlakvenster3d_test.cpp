// The grid plane dialog of the 3D plot window (TWaardeCoordinaat): the grid it proposes, a
// grid refused changes nothing, the copy of a floor with its message (also when nothing was
// added), an open node table ended with its OK first, and the lattice menu that opens it.
#include "plot3d/ui/rastervlakvenster3d.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "calculation/ui/document.h"
#include "draw3d/ui/snapstaafvenster.h"
#include "input2d/ui/tabelhulp.h"
#include "input3d/ui/knopenvenster3d.h"
#include "model/model.h"
#include "numbers/tabelcellen.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"

namespace rastervlakvenster3d_test {
namespace {

using kvtest::T;

class RasterVlak3D : public kvtest::TabelVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  void SetUp() override {
    TabelVensterTest::SetUp();
    doc.model() = Vloer(12, 8);
  }
  void TearDown() override {
    if (auto* v = OpenVenster<GeometrieVenster3D>()) v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  // A floor at Z = 0 of four corners, b by d, with its four beams.
  static Model Vloer(double b, double d) {
    kvtest3d::ModelBouwer3D m;
    m.Knoop(0, 0, 0);
    m.Knoop(b, 0, 0);
    m.Knoop(b, d, 0);
    m.Knoop(0, d, 0);
    for (int k = 1; k <= 4; ++k) m.Staaf(k, k % 4 + 1, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    m.m.Eenheden = {1, 1};
    return m.m;
  }
  GeometrieVenster3D* Plot() {
    GeometrieVenster3D* v = GeometrieVenster3D::Open(doc, diensten, nullptr, shell);
    v->resize(1000, 700);
    QApplication::processEvents();
    return v;
  }
  RasterVlakVenster3D* Dialoog(int vlak = 1) {
    GeometrieVenster3D* plot = OpenVenster<GeometrieVenster3D>() ? OpenVenster<GeometrieVenster3D>() : Plot();
    plot->Vlak().Vlakkeuze = vlak;
    return RasterVlakVenster3D::Open(plot->document(), *plot, shell);
  }
  static double Cel(RasterVlakVenster3D* d, int rij) {
    double x = -99;
    EXPECT_TRUE(LeesGetalCel(kvtest::Kind<StringGrid>(d, "StringGrid1")->Cel(1, rij), x))
        << kvtest::Kind<StringGrid>(d, "StringGrid1")->Cel(1, rij);
    return x;
  }
  static void Zet(RasterVlakVenster3D* d, std::vector<double> grid) {
    for (int r = 1; r <= 6; ++r)
      kvtest::Kind<StringGrid>(d, "StringGrid1")
          ->SetCells(1, r, QString::number(grid[static_cast<std::size_t>(r - 1)]));
  }
};

TEST_F(RasterVlak3D, VoorgesteldRasterUitDeKnopen) {
  struct Geval {
    double b, d;
    std::vector<double> cellen;  // rows 1 to 6
  };
  const Geval gevallen[] = {
      {12, 8, {0, 12, 0, 8, 0.48, 0.32}},
      {10, 0.4, {0, 10, 0, 0.4, 0.4, 1}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.d);
    doc.model() = Vloer(g.b, g.d);
    RasterVlakVenster3D* d = Dialoog();
    for (int r = 1; r <= 6; ++r) EXPECT_DOUBLE_EQ(Cel(d, r), g.cellen[static_cast<std::size_t>(r - 1)]) << r;
    EXPECT_EQ(d->windowTitle().toStdString(), "Setup of 2D plane:  XY-lattice");
    d->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(RasterVlak3D, GeweigerdRasterVerandertNiets) {
  RasterVlakVenster3D* d = Dialoog();
  GeometrieVenster3D* plot = OpenVenster<GeometrieVenster3D>();
  const VlakKeuze3D voor = plot->Vlak();
  Zet(d, {0, 100, 0, 100, 1, 1});  // 10 201 points
  shell.Antwoord(BoxAntwoord::Nee);
  d->ToepassenClick();
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(4351)});
  EXPECT_FALSE(plot->Vlak().TweeDimVlak);
  EXPECT_EQ(plot->Vlak().MaxXCoordRaster, voor.MaxXCoordRaster);
  EXPECT_EQ(plot->Vlak().StapXRaster, voor.StapXRaster);
  // The same grid taken: the lattice shows and node input on a plane is on.
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Ja);
  d->ToepassenClick();
  EXPECT_TRUE(plot->Vlak().TweeDimVlak);
  EXPECT_EQ(plot->Vlak().MaxXCoordRaster, 100);
  EXPECT_TRUE(kvtest::Kind<QToolButton>(plot, "FEMenuSpeedButton2")->isChecked());
  // Copying to the plane it comes from is refused.
  shell.Wis();
  Zet(d, {0, 12, 0, 8, 0.48, 0.32});
  kvtest::Kind<QLineEdit>(d, "Edit2")->setText("3");
  kvtest::Kind<QLineEdit>(d, "Edit3")->setText("3");
  d->KopieerClick();
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(4217)});
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  // Closing the dialog ends the lattice.
  d->close();
  EXPECT_FALSE(plot->Vlak().TweeDimVlak);
}

// A field or a cell that is no number is refused naming it and the text; the plane stays
// as it was and the field, or the cell, has the focus again.
TEST_F(RasterVlak3D, GeenGetalGeweigerdMetZijnNaam) {
  RasterVlakVenster3D* d = Dialoog();
  GeometrieVenster3D* plot = OpenVenster<GeometrieVenster3D>();
  Zet(d, {0, 12, 0, 8, 1, 1});
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("1,2,3");
  d->ToepassenClick();
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{
                                 "Not a number in the field \"" +
                                 kvtest::Kind<QLabel>(d, "Label1")->text().trimmed().toStdString() + "\": \"1,2,3\""});
  EXPECT_FALSE(plot->Vlak().TweeDimVlak);
  EXPECT_EQ(d->focusWidget(), kvtest::Kind<QLineEdit>(d, "Edit1"));
  shell.Wis();
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("0");
  kvtest::Kind<StringGrid>(d, "StringGrid1")->SetCells(1, 2, "inf");
  d->ToepassenClick();
  EXPECT_EQ(shell.Teksten(),
            std::vector<std::string>{"Not a number in the field \"" +
                                     kvtest::Kind<StringGrid>(d, "StringGrid1")->Cel(0, 2) + "\": \"inf\""});
  EXPECT_FALSE(plot->Vlak().TweeDimVlak);
  EXPECT_EQ(d->focusWidget(), kvtest::Kind<StringGrid>(d, "StringGrid1"));
  EXPECT_EQ(kvtest::Kind<StringGrid>(d, "StringGrid1")->Row(), 2);
  EXPECT_EQ(kvtest::Kind<StringGrid>(d, "StringGrid1")->Col(), 1);
}

TEST_F(RasterVlak3D, VloerKopierenMetMelding) {
  RasterVlakVenster3D* d = Dialoog();
  kvtest::Kind<QLineEdit>(d, "Edit2")->setText("0");
  kvtest::Kind<QLineEdit>(d, "Edit3")->setText("3");
  kvtest::Kind<QAbstractButton>(d, "CheckBox2")->setChecked(true);
  shell.Antwoord(BoxAntwoord::Ja);
  d->KopieerClick();
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(4223),
      "A total of 4 nodes have been copied from one plane to the other"}));
  EXPECT_EQ(doc.model().AantalKnopen, 8);
  EXPECT_EQ(doc.model().AantalStaven, 8);
  EXPECT_EQ(kvtest::Kind<QPushButton>(OpenVenster<GeometrieVenster3D>(), "Button1")->text().toStdString(),
            "New node: 9");
  // Again: the copies merge with the ones made, nothing is added, and the message says so.
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Ja);
  d->KopieerClick();
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(4223), T(9160)}));
  EXPECT_EQ(doc.model().AantalKnopen, 8);
  EXPECT_EQ(doc.model().AantalStaven, 8);
  // No answer Yes: nothing copied.
  shell.Wis();
  shell.Antwoord(BoxAntwoord::Nee);
  kvtest::Kind<QLineEdit>(d, "Edit3")->setText("6");
  d->KopieerClick();
  EXPECT_EQ(doc.model().AantalKnopen, 8);
}

TEST_F(RasterVlak3D, OpenKnopentabelMetOKBeeindigdEnHeropend) {
  doc.model().ProgrammaModus = "Kalvo3D";
  RasterVlakVenster3D* d = Dialoog();
  QPointer<KnopenVenster3D> tabel = new KnopenVenster3D(doc, shell);
  tabel->Toon(nullptr);
  TypInEditor(Grid(tabel), 1, 3, "11.5");  // X of node 3, not yet taken by OK
  kvtest::Kind<QLineEdit>(d, "Edit2")->setText("0");
  kvtest::Kind<QLineEdit>(d, "Edit3")->setText("3");
  shell.Antwoord(BoxAntwoord::Ja);
  d->KopieerClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(doc.model().KnoopCoordinaten[2], (std::vector<double>{11.5, 8, 0}));
  ASSERT_EQ(doc.model().AantalKnopen, 8) << ::testing::PrintToString(shell.Teksten());
  EXPECT_EQ(doc.model().KnoopCoordinaten[6], (std::vector<double>{11.5, 8, 3}));
  // The table opened again on the copy: it shows the new nodes, and its Cancel keeps them.
  ASSERT_FALSE(tabel.isNull());
  EXPECT_EQ(Grid(tabel)->RowCount(), 9);
  Klik(tabel, "BitBtn2");
  EXPECT_EQ(doc.model().AantalKnopen, 8);
  EXPECT_EQ(doc.model().KnoopCoordinaten[2], (std::vector<double>{11.5, 8, 0}));
}

TEST_F(RasterVlak3D, HetRastermenuOpentHetVlak) {
  GeometrieVenster3D* plot = Plot();
  QAction* xz = kvtest::Kind<QAction>(plot, "XZvlak1");
  ASSERT_NE(xz, nullptr);
  xz->trigger();
  RasterVlakVenster3D* d = OpenVenster<RasterVlakVenster3D>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle().toStdString(), "Setup of 2D plane:  XZ-lattice");
  // Bar input opens the bar snap settings; node input on a plane closes them again.
  QTest::mouseClick(kvtest::Kind<QToolButton>(plot, "SpeedButton1"), Qt::LeftButton);
  EXPECT_NE(OpenVenster<SnapStaafVenster>(), nullptr);
  plot->RasterInvoerAan();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<SnapStaafVenster>(), nullptr);
}

}  // namespace
}  // namespace rastervlakvenster3d_test
