// The 3D plot window: the automatic camera shown in its fields and kept, zoom and its
// limit, pan, the view reset and a plane view, the rotation of the eye, the case tabs, the
// new node and Cancel, the bar-property hook; and from the main window the geometry command
// in the 3D mode, the preview picture of a saved model (in the preview folder), and the Z
// loads shown after a snow load was dropped on the 3D distributed loads.
#include "plot3d/ui/geometrievenster3d.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "calculation/ui/document.h"
#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "core/svgcanvas.h"
#include "design/ui/rekenlasten.h"
#include "design/ui/sneeuwbelastingvenster.h"
#include "design/ui/windbelastingvenster.h"
#include "files/settingsstore.h"
#include "input3d/ui/knopenvenster3d.h"
#include "loads3d/belastingen3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/hulpvensters.h"
#include "model/model.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "support/ui/helpvragen.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"

namespace {

std::string T(int n) {
  return TResourceLocalizer::Tekst(20000, n);
}

class Plot3D : public ::testing::Test {
 protected:
  // The document the plot opens on: a model and session of its own.
  Document doc;
  // The services of the plot: a test sets those it watches.
  VensterDiensten diensten;
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
    doc.model() = Portaal();
  }
  void TearDown() override {
    SluitPlot();
    SetSettingsFile("");
  }
  static void SluitPlot() {
    if (auto* open = OpenVenster<GeometrieVenster3D>()) open->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static Model Portaal() {
    kvtest3d::ModelBouwer3D b(2);
    b.m.StatischeBerekening3D = true;
    const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 4), k3 = b.Knoop(6, 0, 4), k4 = b.Knoop(6, 0, 0);
    b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Staaf(k2, k3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Staaf(k3, k4, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.Inklemming(k1);
    b.Inklemming(k4);
    return b.m;
  }
  GeometrieVenster3D* Open() { return Open(doc); }
  GeometrieVenster3D* Open(Document& d) {
    GeometrieVenster3D* v = GeometrieVenster3D::Open(d, diensten, nullptr, shell);
    v->resize(1000, 700);
    Wacht(v);
    return v;
  }
  // Waits for the next paint.
  static void Wacht(GeometrieVenster3D* v) {
    bool klaar = false;
    auto c = QObject::connect(v, &GeometrieVenster3D::Getekend, [&] { klaar = true; });
    v->FormPaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, 3000));
    QObject::disconnect(c);
    QApplication::processEvents();
  }
  static QLineEdit* Veld(QWidget* v, int n) { return kvtest::Kind<QLineEdit>(v, QString("Edit%1").arg(n)); }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
};

// A value typed into the node table of a document is seen by the plot open on that
// document: the plot paints again and draws the node where it was typed, while another
// document keeps the node where it was.
TEST_F(Plot3D, AnEditInTheNodeTableIsSeenByThePlotOfItsDocument) {
  Document eigen;
  eigen.model() = Portaal();
  GeometrieVenster3D* v = Open(eigen);
  const QSize zicht = kvtest::Kind<QWidget>(v, "Image1")->size();
  const auto knoop3 = [&] {
    OpnameCanvas c(zicht.width(), zicht.height());
    return v->TekenOp(c).knoopPosities[3];
  };
  const Punt voor = knoop3();
  auto* tabel = new KnopenVenster3D(eigen, shell);
  tabel->EmergencyClose = false;
  tabel->Toon(nullptr);
  QApplication::processEvents();
  bool getekend = false;
  QObject::connect(v, &GeometrieVenster3D::Getekend, [&] { getekend = true; });
  kvtest::Kind<StringGrid>(tabel, "StringGrid1")->Typ(1, 3, "9");
  EXPECT_TRUE(QTest::qWaitFor([&] { return getekend; }, 3000));
  EXPECT_EQ(eigen.model().KnoopCoordinaten[2][0], 9.0);
  EXPECT_EQ(doc.model().KnoopCoordinaten[2][0], 6.0);
  EXPECT_NE(knoop3().x, voor.x);
  tabel->close();
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Plot3D, AutomaticCameraIsShownAndThenKept) {
  GeometrieVenster3D* v = Open();
  const Camera3D& c = v->Camera();
  // The whole-screen view: the view point in the box centre, the eye 50 × the diagonal.
  EXPECT_EQ(c.Kijkpunt, (Vector3{3, 0, 2}));
  const double diag = std::sqrt(36.0 + 16.0);
  EXPECT_EQ(c.Oogpunt.x, std::nearbyint(50 * diag));
  EXPECT_EQ(Veld(v, 1)->text(), "3.000");
  EXPECT_EQ(Veld(v, 4)->text().toDouble(), c.Oogpunt.x);
  EXPECT_EQ(Veld(v, 9)->text(), "1.000");
  for (bool vast : c.Wijziging)
    EXPECT_TRUE(vast);
  // A new node far away leaves the view as it was.
  doc.model().KnoopCoordinaten.push_back({60, 0, 0});
  doc.model().Opleggingen.push_back(std::vector<double>(6, VrijeWaarde));
  ++doc.model().AantalKnopen;
  const Vector3 oog = c.Oogpunt;
  Wacht(v);
  EXPECT_EQ(c.Oogpunt, oog);
  // The view reset computes it again.
  v->HerschalenClick();
  Wacht(v);
  EXPECT_GT(c.Oogpunt.x, oog.x);
}

TEST_F(Plot3D, TypedCameraValueIsFixed) {
  GeometrieVenster3D* v = Open();
  v->Camera().WisWijzigingen();
  Veld(v, 2)->setText("7");
  v->CameraVeldenToepassen();
  Wacht(v);
  EXPECT_EQ(v->Camera().Kijkpunt.y, 7);
  EXPECT_TRUE(v->Camera().Wijziging[1]);
  // A rotation component is limited to −1..1 when the field is left.
  QLineEdit* r = Veld(v, 7);
  r->setFocus();
  r->setText("2");
  QMetaObject::invokeMethod(r, "editingFinished");
  EXPECT_EQ(r->text(), "1.000");
  EXPECT_EQ(v->Camera().Draaiingsvector.x, 1);
}

TEST_F(Plot3D, ZoomStepsAndItsLimit) {
  GeometrieVenster3D* v = Open();
  auto* uit = kvtest::Kind<QToolButton>(v, "SpeedButton9");
  EXPECT_FALSE(uit->isEnabled());
  v->InZoemenClick();
  EXPECT_DOUBLE_EQ(v->ZoomFactor(), 1.25);
  EXPECT_TRUE(uit->isEnabled());
  // The scroll ranges go over the magnified picture (its model area 1.25 times as large).
  EXPECT_NEAR(v->BeeldGrootte().width(), 1.25 * kvtest::Kind<QWidget>(v, "Image1")->width(), 1);
  for (int i = 0; i < 12; ++i)
    v->InZoemenClick();
  EXPECT_NEAR(v->ZoomFactor(), std::pow(1.25, 13), 1e-9);  // about 18.19
  EXPECT_TRUE(shell.Berichten().empty());
  v->InZoemenClick();
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Teksten()[0], T(4947));
  EXPECT_NEAR(v->ZoomFactor(), std::pow(1.25, 13), 1e-9);
  for (int i = 0; i < 20; ++i)
    v->UitZoemenClick();
  EXPECT_EQ(v->ZoomFactor(), 1);
  EXPECT_FALSE(uit->isEnabled());
}

// "+" magnifies the structure only: the title band's texts keep their place and size on the
// view, the nodes spread by the zoom factor (1.25 a step) about the top left of the model
// area, a scroll moves them and not the titles, and the band is drawn over the structure.
TEST_F(Plot3D, ZoomMagnifiesTheStructureNotTheTitleBand) {
  GeometrieVenster3D* v = Open();
  const QSize zicht = kvtest::Kind<QWidget>(v, "Image1")->size();
  struct Beeld {
    std::vector<Primitief> primitieven;
    TekenUitkomst3D uit;
  };
  const auto teken = [&] {
    OpnameCanvas c(zicht.width(), zicht.height());
    TekenUitkomst3D u = v->TekenOp(c);
    return Beeld{c.Primitieven(), u};
  };
  const auto tekst = [](const Beeld& b, const std::string& t) {
    for (const Primitief& p : b.primitieven)
      if (p.soort == PrimitiefSoort::Tekst && p.tekst == t) return p;
    ADD_FAILURE() << "no text " << t;
    return Primitief{};
  };
  const auto afstand = [](const Beeld& b, int k1, int k2) {
    const Punt p = b.uit.knoopPosities[static_cast<std::size_t>(k1)], q = b.uit.knoopPosities[static_cast<std::size_t>(k2)];
    return std::hypot(p.x - q.x, p.y - q.y);
  };
  const Beeld voor = teken();
  for (int i = 0; i < 2; ++i) QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton8"), Qt::LeftButton);
  Wacht(v);
  ASSERT_DOUBLE_EQ(v->ZoomFactor(), 1.5625);
  const Beeld na = teken();
  for (const int n : {3381, 3382, 3383}) {
    SCOPED_TRACE(n);
    const Primitief a = tekst(voor, T(n)), b = tekst(na, T(n));
    EXPECT_EQ(a.punten, b.punten);
    EXPECT_EQ(a.font.punten, b.font.punten);
  }
  // Nodes 1 (0,0,0) and 3 (6,0,4): 1.5625 times as far apart, to the rounding of two pixels.
  EXPECT_NEAR(afstand(na, 1, 3), 1.5625 * afstand(voor, 1, 3), 2.0);
  EXPECT_GT(afstand(voor, 1, 3), 100);
  // The title band is drawn after the structure, over what of it reaches the band.
  std::size_t band = 0, symbool = 0;
  for (std::size_t i = 0; i < na.primitieven.size(); ++i) {
    const Primitief& p = na.primitieven[i];
    if (p.soort == PrimitiefSoort::Rechthoek && p.penseel.stijl == PenseelStijl::Vol) band = i;
    if (p.soort == PrimitiefSoort::Symbool) symbool = i;
  }
  EXPECT_GT(symbool, 0u);
  EXPECT_GT(band, symbool);
  // A scroll of 40 px moves the structure 40 px and leaves the titles.
  auto* schuif = kvtest::Kind<QAbstractScrollArea>(v, "ScrollBox1")->horizontalScrollBar();
  ASSERT_GE(schuif->maximum(), 80);
  const int stap = schuif->value() >= 40 ? -40 : 40;
  schuif->setValue(schuif->value() + stap);
  const Beeld verschoven = teken();
  EXPECT_EQ(verschoven.uit.knoopPosities[3].x, na.uit.knoopPosities[3].x - stap);
  EXPECT_EQ(verschoven.uit.knoopPosities[3].y, na.uit.knoopPosities[3].y);
  EXPECT_EQ(tekst(verschoven, T(3381)).punten, tekst(voor, T(3381)).punten);
}

TEST_F(Plot3D, PanStepsGrowInOneDirection) {
  GeometrieVenster3D* v = Open();
  const double stap = v->Camera().VerschuivingStapX;
  EXPECT_NEAR(stap, 0.2 * std::sqrt(52.0), 1e-12);
  const Punt voor = v->LaatsteTekening().knoopPosities[1];
  v->Pan(2);
  v->Pan(2);
  EXPECT_NEAR(v->Camera().VerschuivingX, -3 * stap, 1e-12);  // 1 step, then 2
  v->Pan(3);                                                 // another direction starts at 1
  EXPECT_NEAR(v->Camera().VerschuivingX, -2 * stap, 1e-12);
  Wacht(v);
  EXPECT_LT(v->LaatsteTekening().knoopPosities[1].x, voor.x);
  v->HerschalenClick();
  EXPECT_EQ(v->Camera().VerschuivingX, 0);
}

TEST_F(Plot3D, PlaneViewLooksAlongAnAxis) {
  GeometrieVenster3D* v = Open();
  v->VlakXZClick();  // X-Z
  Wacht(v);
  EXPECT_EQ(Veld(v, 4)->text(), "0.00001");
  EXPECT_EQ(Veld(v, 9)->text(), "1.000");
  // The portal lies in the X-Z plane: seen along Y its columns are vertical.
  const auto& p = v->LaatsteTekening().knoopPosities;
  EXPECT_NEAR(p[1].x, p[2].x, 1);
  EXPECT_NEAR(p[3].x, p[4].x, 1);
  EXPECT_NEAR(p[2].y, p[3].y, 1);
  EXPECT_LT(p[2].y, p[1].y);
}

TEST_F(Plot3D, RotationContinuesFromWhereTheEyeStands) {
  GeometrieVenster3D* v = Open();
  Veld(v, 4)->setText("-10");
  Veld(v, 5)->setText("0");
  v->CameraVeldenToepassen();
  v->Draai(2, true);  // about Z: a = eye X, b = eye Y
  EXPECT_EQ(v->DraaiAs(), 2);
  v->DraaiStap();
  // π + π/30: the eye moves on from the negative X side, it does not jump to the other side.
  EXPECT_NEAR(v->Camera().Oogpunt.x, -10 * std::cos(std::numbers::pi / 30), 1e-3);
  EXPECT_NEAR(v->Camera().Oogpunt.y, -10 * std::sin(std::numbers::pi / 30), 1e-3);
  v->Draai(2, false);
  EXPECT_EQ(v->DraaiAs(), -1);
}

TEST_F(Plot3D, CaseTabsOfTheLoadPlots) {
  doc.sessie().PlotType = PlotSoort::StaafBelastingen;
  GeometrieVenster3D* v = Open();
  auto* tabs = kvtest::Kind<QTabBar>(v, "TabSet1");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1).toStdString(), "Load no. 2");
  tabs->setCurrentIndex(1);
  EXPECT_EQ(doc.sessie().HuidigBasisBelastingGeval, 1);
  EXPECT_EQ(v->Opties().geval, 1);
  EXPECT_EQ(v->Opties().richting, 2);  // the Z direction at the start
  EXPECT_EQ(kvtest::Kind<QComboBox>(v, "ComboBox3")->currentIndex(), 1);
}

TEST_F(Plot3D, NewNodeAndCancel) {
  GeometrieVenster3D* v = Open();
  auto* knop = kvtest::Kind<QPushButton>(v, "Button1");
  EXPECT_EQ(knop->text().toStdString(), "New node: 5");
  // The place of node 3: refused with its number.
  kvtest::Kind<QLineEdit>(v, "Edit11")->setText("6");
  kvtest::Kind<QLineEdit>(v, "Edit13")->setText("0");
  kvtest::Kind<QLineEdit>(v, "Edit14")->setText("4");
  v->NieuweKnoopClick();
  ASSERT_EQ(shell.Teksten().size(), 1u) << ::testing::PrintToString(shell.Teksten());
  EXPECT_EQ(shell.Teksten()[0], "The defined new node has the same coordinates as node no.: 3");
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  // A free place: node 5, free in all six directions.
  kvtest::Kind<QLineEdit>(v, "Edit14")->setText("8");
  v->NieuweKnoopClick();
  ASSERT_EQ(doc.model().AantalKnopen, 5);
  EXPECT_EQ(doc.model().KnoopCoordinaten[4], (std::vector<double>{6, 0, 8}));
  EXPECT_EQ(doc.model().Opleggingen[5], std::vector<double>(6, VrijeWaarde));
  EXPECT_EQ(knop->text().toStdString(), "New node: 6");
  // Enter in a coordinate field adds the node as the button does.
  auto* z = kvtest::Kind<QLineEdit>(v, "Edit14");
  z->setText("12");
  QTest::keyClick(z, Qt::Key_Return);
  ASSERT_EQ(doc.model().AantalKnopen, 6);
  EXPECT_EQ(doc.model().KnoopCoordinaten[5], (std::vector<double>{6, 0, 12}));
  // An unreadable coordinate adds nothing.
  kvtest::Kind<QLineEdit>(v, "Edit11")->setText("x");
  v->NieuweKnoopClick();
  EXPECT_EQ(doc.model().AantalKnopen, 6);
  // Cancel, answered No, keeps everything; Yes puts back the whole model of the opening.
  doc.model().Scharniercodes3D[0] = {'7', 'V'};
  shell.Antwoord(BoxAntwoord::Nee);
  v->AnnulerenClick();
  EXPECT_EQ(doc.model().AantalKnopen, 6);
  shell.Antwoord(BoxAntwoord::Ja);
  v->AnnulerenClick();
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  EXPECT_EQ(doc.model().KnoopCoordinaten.size(), 4u);
  EXPECT_EQ(doc.model().Opleggingen.size(), 5u);
  EXPECT_EQ(doc.model().Scharniercodes3D[0].IKnoop, 'V');
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<GeometrieVenster3D>(), nullptr);
}

TEST_F(Plot3D, DoubleClickOnABarOpensItsProperties) {
  int geopend = 0;
  diensten.OpenStaafEigenschappen3D = [&](int staaf) { geopend = staaf; };
  GeometrieVenster3D* v = Open();
  const auto& s = v->LaatsteTekening().staafPosities[1];
  const QPoint midden((s[0].x + s[1].x) / 2, (s[0].y + s[1].y) / 2);
  QTest::mouseDClick(kvtest::Kind<QWidget>(v, "Image1"), Qt::LeftButton, {}, midden);
  EXPECT_EQ(geopend, 2);
  EXPECT_EQ(v->Opties().gemarkeerdeStaaf, 1);
}

TEST_F(Plot3D, ClosingStoresTheViewForTheNextWindow) {
  GeometrieVenster3D* v = Open();
  v->Pan(0);
  const Camera3D c = v->Camera();
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(doc.sessie().Orientatie3DBewaard);
  EXPECT_EQ(doc.model().PlotLayout3D.OogPunt[0], c.Oogpunt.x);
  GeometrieVenster3D* w = Open();
  EXPECT_EQ(w->Camera().Oogpunt, c.Oogpunt);
  EXPECT_EQ(w->Camera().VerschuivingY, c.VerschuivingY);
}

// The next window of another plot (the bar loads) opens on the stored view and shows it in
// its ten camera fields, as the geometry plot shows its automatic camera.
TEST_F(Plot3D, TheStoredViewFillsTheCameraFieldsOfTheNextPlot) {
  GeometrieVenster3D* v = Open();
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Veld(v, i)->text().isEmpty()) << i;
  const Camera3D c = v->Camera();
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  doc.sessie().PlotType = PlotSoort::StaafBelastingen;
  GeometrieVenster3D* w = Open();
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Veld(w, i)->text().isEmpty()) << i;
  EXPECT_EQ(Veld(w, 4)->text().toDouble(), std::round(c.Oogpunt.x * 1000) / 1000);
  EXPECT_EQ(Veld(w, 6)->text().toDouble(), std::round(c.Oogpunt.z * 1000) / 1000);
}

// The Help button asks for the help of the window, whose topic follows the plot shown.
TEST_F(Plot3D, HelpFollowsThePlotShown) {
  kvtest::HelpVragen help;
  const std::pair<PlotSoort, int> gevallen[] = {
      {PlotSoort::Geometrie, 3520}, {PlotSoort::StaafBelastingen, 3500}, {PlotSoort::KnoopBelastingen, 3480}};
  for (const auto& [soort, onderwerp] : gevallen) {
    SCOPED_TRACE(onderwerp);
    doc.sessie().PlotType = soort;
    GeometrieVenster3D* v = Open();
    EXPECT_EQ(HulpContextVan(v), onderwerp);  // the window table's topic of the plot shown
    auto* knop = kvtest::Kind<QPushButton>(v, "BitBtn2");
    EXPECT_EQ(knop->text().toStdString(), T(363));
    ASSERT_TRUE(knop->isEnabled());
    help.vensterVan = nullptr;
    QTest::mouseClick(knop, Qt::LeftButton);
    ASSERT_NE(help.vensterVan, nullptr);
    EXPECT_EQ(help.vensterVan->window(), v->window());
    SluitPlot();
  }
}

// The camera headings and the new node's coordinates name the model's length unit.
TEST_F(Plot3D, CameraAndNewNodeLabelsCarryTheUnit) {
  struct Geval {
    TEenheden eenheden;
    const char* eenheid;
  };
  for (const Geval& g : {Geval{{1, 1}, "[m]"}, Geval{{1, 2}, "[mm]"}, Geval{{0, 2}, "[ft]"}}) {
    SCOPED_TRACE(g.eenheid);
    doc.model().Eenheden = g.eenheden;
    GeometrieVenster3D* v = Open();
    const std::string e = g.eenheid;
    EXPECT_EQ(kvtest::Kind<QLabel>(v, "Label4")->text().toStdString(), T(3387) + e + ":");
    EXPECT_EQ(kvtest::Kind<QLabel>(v, "Label5")->text().toStdString(), T(3388) + e + ":");
    EXPECT_EQ(kvtest::Kind<QLabel>(v, "Label6")->text().toStdString(), T(3389) + " [-1..1]:");
    EXPECT_EQ(kvtest::Kind<QLabel>(v, "Label12")->text().toStdString(), T(1003) + e);
    EXPECT_EQ(kvtest::Kind<QLabel>(v, "Label13")->text().toStdString(), T(1004) + e);
    EXPECT_EQ(kvtest::Kind<QLabel>(v, "Label14")->text().toStdString(), T(3348) + e);
    SluitPlot();
  }
}

// The main window on the portal: its tests work on the main window's document.
class HoofdvensterPlot3D : public Plot3D {
 protected:
  void SetUp() override {
    Plot3D::SetUp();
    f = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    f->show();
    instellingen().GeluidBoodschap = false;
    f->document().model() = Portaal();
  }
  void TearDown() override {
    SluitPlot();  // before the main window and its document go
    f.reset();
    Plot3D::TearDown();
  }
  std::unique_ptr<HoofdVenster> f;
};

TEST_F(HoofdvensterPlot3D, GeometryCommandOpensThe3DWindow) {
  f->ZetMenuItem("plotGeometrie1", true);
  f->Actie("plotGeometrie1")->trigger();
  QApplication::processEvents();
  ASSERT_NE(OpenVenster<GeometrieVenster3D>(), nullptr);
  GeometrieVenster3D* v = OpenVenster<GeometrieVenster3D>();
  EXPECT_TRUE(QTest::qWaitFor([&] { return v->LaatsteTekening().staafGetekend.size() == 3; }, 3000));
}

// A snow load dropped on the 3D distributed loads acts along Z: the open bar-load plot
// turns to the Z loads; a wind load leaves the direction shown.
TEST_F(HoofdvensterPlot3D, SnowDropShowsTheZLoads) {
  Document& hoofd = f->document();
  hoofd.sessie().PlotType = PlotSoort::StaafBelastingen;
  GeometrieVenster3D* v = Open(hoofd);
  v->ZetRichting(0);
  ASSERT_EQ(v->Richting(), 0);
  QPointer<VerdeeldeBelastingVenster3D> t = new VerdeeldeBelastingVenster3D(hoofd, f->diensten(), shell);
  t->Toon(nullptr);
  QPointer<SneeuwBelastingVenster> s = OpenSneeuwBelasting(hoofd, t);
  s->Sleepbron->Kies(0);
  t->RekenlastLaten(VerdeeldeBelastingVenster3D::KolomWaarde(QJZ), 3);  // the beam, bar 2
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(hoofd.model(), 1, 2, QJZ), -0.521);
  EXPECT_EQ(v->Richting(), 2);
  s->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  v->ZetRichting(1);
  WindBelastingVenster* wind = OpenWindBelasting(hoofd, t);
  kvtest::Kind<QLineEdit>(wind, "Edit16")->setText("-1");  // suction inside: Qtot = 1.166 + 1.166
  wind->Sleepbron->Kies(0);
  t->RekenlastLaten(VerdeeldeBelastingVenster3D::KolomWaarde(QIX), 3);
  EXPECT_DOUBLE_EQ(VerdeeldeWaarde3D(hoofd.model(), 1, 2, QIX), 2.332);
  EXPECT_EQ(v->Richting(), 1);
  t->EmergencyClose = false;
  t->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(HoofdvensterPlot3D, SavingMakesThePreviewPictureInThePreviewFolder) {
  Document& hoofd = f->document();
  const std::string vorige = VoorbeeldMap();
  VoorbeeldMap() = map.bestand("cache");
  std::filesystem::create_directories(map.bestand("model"));
  const std::string pad = map.bestand("model/hal.v3.kv3");
  hoofd.sessie().Databestand = pad;
  hoofd.sessie().Weggeschreven = true;
  f->ZetMenuItem("SchrijvenGeg", true);
  f->Actie("SchrijvenGeg")->trigger();
  QApplication::processEvents();
  const std::string plaatje = VoorbeeldBestand3D(pad);
  VoorbeeldMap() = vorige;
  ASSERT_TRUE(std::filesystem::exists(pad)) << ::testing::PrintToString(shell.Teksten());
  // Beside the model only the model.
  std::vector<std::string> naast;
  for (const auto& e : std::filesystem::directory_iterator(map.bestand("model"))) naast.push_back(e.path().filename().string());
  EXPECT_EQ(naast, std::vector<std::string>{"hal.v3.kv3"});
  const std::string svg = kvtest::LeesBestand(plaatje);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find(T(3381)), std::string::npos);
}

}  // namespace

namespace {

// A plot opened on a single node has no extent to aim at: its camera is not kept, and the
// second node, typed later straight above the first, is drawn apart from it.
TEST_F(Plot3D, EenKnoopHoudtDeCameraNiet) {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.Knoop(0, 0, 0);
  doc.model() = b.m;
  GeometrieVenster3D* v = Open();
  b.Knoop(0, 0, 4);
  doc.model() = b.m;
  Wacht(v);
  const QSize zicht = kvtest::Kind<QWidget>(v, "Image1")->size();
  OpnameCanvas c(zicht.width(), zicht.height());
  const auto u = v->TekenOp(c);
  const Punt p1 = u.knoopPosities.at(1), p2 = u.knoopPosities.at(2);
  EXPECT_GT(std::abs(p1.x - p2.x) + std::abs(p1.y - p2.y), zicht.height() / 4);
  // Both in the picture.
  for (const Punt& p : {p1, p2}) {
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, zicht.width());
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, zicht.height());
  }
}

}  // namespace
