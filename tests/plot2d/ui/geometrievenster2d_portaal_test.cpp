// The portal part of the 2D geometry window: the portal buttons appear for a 3D generation,
// a drawn portal saved and read back is the same portal, coupled nodes and 3D supports by
// click; "Open 2D portal" of the 3D generation draws a portal here and generates it after
// this window closed.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "calculation/ui/document.h"
#include "core/opnameshell.h"
#include "draw2d/plotcoordinaten.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "modelfiles/portaalbestand.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/knooppopup2d.h"
#include "plot3d/ui/portaalgeneratorvenster3d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"

namespace geometrievenster2d_portaal_test {
namespace {

const double V = VrijeWaarde;
std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

class PortaalVenster : public ::testing::Test {
 protected:
  Document doc;  // the document of the 2D window and the 3D generator
  VensterDiensten diensten;  // the 3D generator's: a test sets the 2D window's opening
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
    instellingen().Beeldvullend = false;
    instellingen().Vensters.RasterZichtbaar = false;
    NieuwProbleemGegevens(doc.model(), instellingen());
    doc.model().ProgrammaModus = "Kalvo3D";
    v = GeometrieVenster2D::Open(doc, diensten, nullptr, shell);
    v->resize(900, 700);
    v->portaalDialoog = [this](bool opslaan, const std::string& voorstel) {
      voorstellen.push_back(voorstel);
      dialogen.push_back(opslaan);
      return antwoord;
    };
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    instellingen().Vensters.RasterZichtbaar = true;
    SetSettingsFile("");
  }
  // A portal frame drawn into the model: two columns and a beam, node 1 fixed. It stands on
  // its feet on the screen: the 2D model's Y points down, so the feet lie at Y 4.
  void TekenPortaal() {
    Model& m = doc.model();
    m.AantalKnopen = 4;
    m.KnoopCoordinaten = {{0, 4}, {0, 0}, {6, 0}, {6, 4}};
    m.AantalStaven = 3;
    m.StaafKnopen = {{1, 2}, {2, 3}, {3, 4}};
    m.StEig.SE.assign(4, std::vector<double>(12, 0.0));
    m.StEig.SE[1][0] = 2.1e8;
    m.Opleggingen.assign(5, std::vector<double>(3, V));
    m.Opleggingen[1] = {0, 0, 0};
    m.Data3Dplot.DoorkoppelenKnoop = {false, true, false, false, false};
    m.StEig.STAAFTYPE = {"HEA 200", "IPE 300", "HEA 200", ""};
    m.SnapGrootte = 0.1;
    v->Redraw();
    bool klaar = false;
    auto c = QObject::connect(v, &GeometrieVenster2D::Getekend, [&] { klaar = true; });
    v->FormPaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, 3000));
    QObject::disconnect(c);
  }
  QPoint Pixel(double x, double y) {
    const Punt p = WereldNaarScherm(v->Plot(), x, y);
    return {p.x + v->Plot().TekenGebiedLinks, p.y + v->Plot().TekenGebiedBoven};
  }
  QToolButton* Knop(const char* naam) { return kvtest::Kind<QToolButton>(v, naam); }
  // A double click as the window system delivers it: a press and a release, then the
  // double click in place of the second press, and its release.
  static void DubbelKlik(QWidget* w, QPoint p) {
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
  }
  // Waits for the next paint (the pixels of the nodes and the lattice follow it).
  void Teken() {
    bool klaar = false;
    auto c = QObject::connect(v, &GeometrieVenster2D::Getekend, [&] { klaar = true; });
    v->FormPaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, 3000));
    QObject::disconnect(c);
    QApplication::processEvents();
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  GeometrieVenster2D* v = nullptr;
  std::string antwoord;
  std::vector<std::string> voorstellen;
  std::vector<bool> dialogen;
};

TEST_F(PortaalVenster, KnoppenAlleenVoorEen3DGeneratie) {
  for (const char* n : {"SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton21"})
    EXPECT_TRUE(Knop(n)->isHidden()) << n;
  EXPECT_TRUE(v->PortaalAssen->isHidden());
  doc.model().AantalKnopen = 3;
  v->ZetPortaalGeneratie(GeometrieVenster2D::PortaalGeneratie::Portalen);
  for (const char* n : {"SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton21"})
    EXPECT_FALSE(Knop(n)->isHidden()) << n;
  EXPECT_FALSE(v->PortaalAssen->isHidden());
  EXPECT_EQ(doc.model().AantalKnopen, 0);
  EXPECT_EQ(v->Modus(), InvoerModus2D::Knopen);
}

// Serving a 3D generation, the window says so: the caption without an input mode and the
// title of the drawing name the portals copied or the 2D geometry placed in a plane.
TEST_F(PortaalVenster, TitelEnOpschriftVanDe3DGeneratie) {
  EXPECT_EQ(v->Opties().titel, T(2150));
  struct Geval { GeometrieVenster2D::PortaalGeneratie soort; int opschrift, titel; };
  for (const Geval& g : {Geval{GeometrieVenster2D::PortaalGeneratie::Portalen, 2139, 2148},
                         Geval{GeometrieVenster2D::PortaalGeneratie::Raamwerken, 2140, 2149}}) {
    v->ZetPortaalGeneratie(g.soort);
    ASSERT_EQ(v->Modus(), InvoerModus2D::Knopen);
    QTest::mouseClick(Knop("SpeedButton8"), Qt::LeftButton);  // node input off
    EXPECT_EQ(v->Modus(), InvoerModus2D::Geen);
    EXPECT_EQ(v->windowTitle().toStdString(), T(g.opschrift));
    EXPECT_EQ(v->Opties().titel, T(g.titel));
  }
}

TEST_F(PortaalVenster, BewarenEnInlezenGeeftHetPortaalTerug) {
  v->ZetPortaalGeneratie(GeometrieVenster2D::PortaalGeneratie::Portalen);
  TekenPortaal();
  const std::string verwacht = PortaalTekst(doc.model(), false);
  antwoord = map.bestand("hal");  // typed without extension
  QTest::mouseClick(Knop("SpeedButton17"), Qt::LeftButton);
  EXPECT_TRUE(v->SavedPortaal2D);
  EXPECT_EQ(v->PortaalBestand, map.bestand("hal.kp3"));
  EXPECT_EQ(kvtest::LeesBestand(map.bestand("hal.kp3")), verwacht);

  doc.model().AantalKnopen = 1;
  doc.model().AantalStaven = 0;
  antwoord = map.bestand("hal");  // ".kp3" appended on reading too
  QTest::mouseClick(Knop("SpeedButton16"), Qt::LeftButton);
  EXPECT_TRUE(shell.Teksten().empty());
  EXPECT_EQ(PortaalTekst(doc.model(), false), verwacht);
  EXPECT_EQ(dialogen, (std::vector<bool>{true, false}));

  // A second save over the file asks first; No writes nothing.
  doc.model().KnoopCoordinaten[0] = {1, 1};
  antwoord = map.bestand("hal.kp3");
  shell.Antwoord(BoxAntwoord::Nee);
  QTest::mouseClick(Knop("SpeedButton17"), Qt::LeftButton);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{T(276) + map.bestand("hal.kp3") + T(277)});
  EXPECT_EQ(kvtest::LeesBestand(map.bestand("hal.kp3")), verwacht);
}

TEST_F(PortaalVenster, VerkeerdeExtensieWordtGeweigerd) {
  v->ZetPortaalGeneratie(GeometrieVenster2D::PortaalGeneratie::Portalen);
  TekenPortaal();
  antwoord = map.bestand("hal.txt");
  QTest::mouseClick(Knop("SpeedButton17"), Qt::LeftButton);
  QTest::mouseClick(Knop("SpeedButton16"), Qt::LeftButton);
  EXPECT_EQ(shell.Teksten(), (std::vector<std::string>{T(2169), T(2169)}));
  EXPECT_FALSE(std::filesystem::exists(map.bestand("hal.txt")));
  EXPECT_EQ(doc.model().AantalKnopen, 4);
}

TEST_F(PortaalVenster, GekoppeldeKnopenEn3DOpleggingenDoorKlikken) {
  v->ZetPortaalGeneratie(GeometrieVenster2D::PortaalGeneratie::Portalen);
  QTest::mouseClick(Knop("SpeedButton8"), Qt::LeftButton);  // node input off again
  TekenPortaal();
  Model& m = doc.model();
  QTest::mouseClick(Knop("SpeedButton18"), Qt::LeftButton);
  ASSERT_TRUE(v->DoorkoppelInvoer());
  // Nodes, bars and 3D supports stay at hand: each switches this mode off.
  EXPECT_TRUE(Knop("SpeedButton8")->isEnabled());
  EXPECT_TRUE(Knop("SpeedButton21")->isEnabled());
  v->Klik(Pixel(6, 0), false);
  EXPECT_TRUE(m.Data3Dplot.DoorkoppelenKnoop[2]);
  v->DubbelKlik(Pixel(0, 0));
  EXPECT_FALSE(m.Data3Dplot.DoorkoppelenKnoop[1]);
  EXPECT_EQ(m.AantalKnopen, 4);  // no node was added or dragged
  QTest::mouseClick(Knop("SpeedButton18"), Qt::LeftButton);

  QTest::mouseClick(Knop("SpeedButton21"), Qt::LeftButton);
  ASSERT_TRUE(v->Oplegging3DInvoer());
  QTest::mouseClick(Knop("SpeedButton20"), Qt::LeftButton);  // spherical
  v->Klik(Pixel(6, 4), false);
  EXPECT_EQ(m.Opleggingen[4], (std::vector<double>{0, 0, V}));
  QTest::mouseClick(Knop("SpeedButton19"), Qt::LeftButton);  // fixed
  v->Klik(Pixel(6, 0), false);
  EXPECT_EQ(m.Opleggingen[3], (std::vector<double>{0, 0, 0}));
  v->DubbelKlik(Pixel(0, 4));
  EXPECT_EQ(m.Opleggingen[1], (std::vector<double>{V, V, V}));
}

// A portal drawn by real mouse events on the lattice of a new 3D generation, the lattice of
// 6 m: a double click (as the caption asks) places a node, also in the last column, and
// opens no node window; one on a node there opens "Properties node", whose OK Enter
// presses. Bars by clicks as quick as a double click on the same node: every click counts
// (no bar between nodes not clicked). The coupled-node button switches from bar input at
// once, its marks are drawn, and the ruler's values lie on the lattice.
TEST_F(PortaalVenster, PortaalMetEchteKlikken) {
  instellingen().Vensters.RasterZichtbaar = true;
  Model& m = doc.model();
  m.MinXCoordRaster = 0, m.MaxXCoordRaster = 24, m.StepXRaster = 6;
  m.MinYCoordRaster = 0, m.MaxYCoordRaster = 12, m.StepYRaster = 6;
  m.SnapGrootte = 0.1;
  v->ZetPortaalGeneratie(GeometrieVenster2D::PortaalGeneratie::Portalen);
  ASSERT_EQ(v->Modus(), InvoerModus2D::Knopen);
  // The 2D support and hinge input are not offered for the space frame.
  EXPECT_TRUE(Knop("SpeedButton7")->isHidden());
  EXPECT_TRUE(Knop("SpeedButton14")->isHidden());
  Teken();
  QWidget* beeld = kvtest::Kind<QWidget>(v, "Image1");
  // Two columns on 18 and 24, a beam at 6 (the model's Y runs down the screen: the feet
  // lie at Y 12).
  const std::pair<double, double> punten[] = {{24, 12}, {24, 6}, {18, 6}, {18, 12}};
  for (const auto& [x, y] : punten) {
    DubbelKlik(beeld, Pixel(x, y));
    QApplication::processEvents();
    Teken();
  }
  ASSERT_EQ(m.AantalKnopen, 4);
  EXPECT_EQ(m.KnoopCoordinaten[0], (std::vector<double>{24, 12}));
  EXPECT_EQ(m.KnoopCoordinaten[3], (std::vector<double>{18, 12}));
  EXPECT_EQ(OpenVenster<KnoopPopup2D>(), nullptr);
  // A double click on a node that was there: its window, and Enter in its table is OK.
  DubbelKlik(beeld, Pixel(24, 12));
  QApplication::processEvents();
  QPointer<KnoopPopup2D> popup = OpenVenster<KnoopPopup2D>();
  ASSERT_FALSE(popup.isNull());
  QTest::keyClick(kvtest::Kind<StringGrid>(popup, "StringGrid1"), Qt::Key_Return);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(popup.isNull());
  EXPECT_EQ(m.AantalKnopen, 4);

  // Bars: 1 to 2, and from 2 (clicked twice as quickly as a double click) to 3 and 4.
  QTest::mouseClick(Knop("SpeedButton9"), Qt::LeftButton);
  ASSERT_EQ(v->Modus(), InvoerModus2D::Staven);
  QTest::mouseClick(beeld, Qt::LeftButton, {}, Pixel(24, 12));
  DubbelKlik(beeld, Pixel(24, 6));
  QTest::mouseClick(beeld, Qt::LeftButton, {}, Pixel(18, 6));
  QTest::mouseClick(beeld, Qt::LeftButton, {}, Pixel(18, 6));
  QTest::mouseClick(beeld, Qt::LeftButton, {}, Pixel(18, 12));
  QApplication::processEvents();
  ASSERT_EQ(m.AantalStaven, 3);
  EXPECT_EQ(m.StaafKnopen[0], (std::array<int, 2>{1, 2}));
  EXPECT_EQ(m.StaafKnopen[1], (std::array<int, 2>{2, 3}));
  EXPECT_EQ(m.StaafKnopen[2], (std::array<int, 2>{3, 4}));

  // Coupled nodes straight from bar input: the marks are clicked and drawn.
  QTest::mouseClick(Knop("SpeedButton18"), Qt::LeftButton);
  ASSERT_TRUE(v->DoorkoppelInvoer());
  EXPECT_EQ(v->Modus(), InvoerModus2D::Geen);
  EXPECT_EQ(v->windowTitle().toStdString(), T(2170));
  Teken();
  QTest::mouseClick(beeld, Qt::LeftButton, {}, Pixel(24, 6));
  QTest::mouseClick(beeld, Qt::LeftButton, {}, Pixel(18, 6));
  QApplication::processEvents();
  ASSERT_GE(m.Data3Dplot.DoorkoppelenKnoop.size(), 4u);
  EXPECT_EQ(std::vector<bool>(m.Data3Dplot.DoorkoppelenKnoop.begin(), m.Data3Dplot.DoorkoppelenKnoop.begin() + 4),
            (std::vector<bool>{false, true, true, false}));
  QImage gezien(beeld->size(), QImage::Format_ARGB32);
  gezien.fill(Qt::white);
  beeld->render(&gezien);
  const QPoint p2 = Pixel(24, 6);
  // The blue frame 4 pixels around the marked node.
  EXPECT_EQ(QColor(gezien.pixel(p2 + QPoint(-4, 0))).blue(), 255);
  EXPECT_EQ(QColor(gezien.pixel(p2 + QPoint(-4, 0))).red(), 0);
  // Node input again takes over from the coupled nodes.
  QTest::mouseClick(Knop("SpeedButton8"), Qt::LeftButton);
  EXPECT_FALSE(v->DoorkoppelInvoer());
  EXPECT_EQ(v->Modus(), InvoerModus2D::Knopen);
}

TEST_F(PortaalVenster, Open2DPortaalEnSluitenGeeftGeneratieVrij) {
  // The 3D model: two nodes and a bar, kept while the portal is drawn.
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, -3, 0);  // beside the portals: none of their nodes lands on it
  b.Knoop(0, -3, 5);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.m.ProgrammaModus = "Kalvo3D";
  b.m.Eenheden = {1, 1};
  doc.model() = b.m;
  diensten.Open2DPortaal = [this](PortaalGeneratorVenster3D& g) {
    v = GeometrieVenster2D::OpenVoorPortaal(doc, diensten, g, nullptr, shell);
    v->resize(900, 700);
  };
  QPointer<PortaalGeneratorVenster3D> w = PortaalGeneratorVenster3D::Open(doc, diensten, nullptr, shell);
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(*w, "BitBtn1")->isEnabled());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*w, "BitBtn1"), Qt::LeftButton);
  ASSERT_EQ(v->Portaal(), GeometrieVenster2D::PortaalGeneratie::Portalen);
  EXPECT_EQ(doc.model().AantalKnopen, 0);
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "BitBtn2")->isEnabled());

  TekenPortaal();  // 4 nodes, 3 bars, node 2 coupled
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(doc.model().AantalKnopen, 2);  // the 3D model is back
  EXPECT_EQ(doc.model().AantalStaven, 1);
  EXPECT_EQ(doc.model().KnoopCoordinaten[1], (std::vector<double>{0, -3, 5}));
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(*w, "BitBtn2")->isEnabled());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "BitBtn1")->isEnabled());

  // Three portals along X behind the model: 12 nodes; 9 portal bars and 2 joining bars.
  kvtest::Kind<QLineEdit>(*w, "Edit1")->setText("3");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*w, "BitBtn2"), Qt::LeftButton);
  EXPECT_EQ(shell.Teksten().back(), T(9568) + "12" + T(9569) + "11");
  EXPECT_EQ(doc.model().AantalKnopen, 2 + 12);
  EXPECT_EQ(doc.model().AantalStaven, 1 + 11);
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{1, 2}));
  EXPECT_EQ(doc.model().StaafKnopen[10], (std::array<int, 2>{4, 8}));  // node 2 of portals 1 and 2
  EXPECT_EQ(doc.model().StaafKnopen[11], (std::array<int, 2>{8, 12}));
  EXPECT_EQ(doc.model().KnoopCoordinaten[13], (std::vector<double>{20, 6, 0}));  // node 4 of portal 3
  EXPECT_EQ(doc.model().StEig.SE[5][0], 2.1e8);  // bar 2 of portal 2 keeps its section
  if (w) w->close();
}

TEST_F(PortaalVenster, GetekendPortaalStaatMetZijnOpleggingenInEenNieuweOpdracht) {
  // A new 3D job (its support table empty). The portal is drawn standing on its feet and
  // they get their supports through the window's own support input; generated along X,
  // each portal stands on its feet at Z = 0 with its beam at Z = 4, clamped and pinned as
  // drawn, and the view's settings stay as the user had them.
  diensten.Open2DPortaal = [this](PortaalGeneratorVenster3D& g) {
    v = GeometrieVenster2D::OpenVoorPortaal(doc, diensten, g, nullptr, shell);
    v->resize(900, 700);
  };
  SchrijfWaarde("NormaleRichtingAssen3", "NormaleRichtingAssen3", true);
  QPointer<PortaalGeneratorVenster3D> w = PortaalGeneratorVenster3D::Open(doc, diensten, nullptr, shell);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*w, "BitBtn1"), Qt::LeftButton);
  ASSERT_EQ(v->Portaal(), GeometrieVenster2D::PortaalGeneratie::Portalen);
  EXPECT_FALSE(v->PortaalAssen->isHidden());
  EXPECT_EQ(v->PortaalAssen->text().toStdString(), T(9100));  // right +Y, up +Z
  QTest::mouseClick(Knop("SpeedButton8"), Qt::LeftButton);  // node input off
  QTest::mouseClick(Knop("SpeedButton7"), Qt::LeftButton);  // support input
  TekenPortaal();
  Model& m = doc.model();
  m.Opleggingen.assign(5, std::vector<double>(3, V));
  QTest::mouseClick(Knop("SpeedButton10"), Qt::LeftButton);  // fixed
  v->Klik(Pixel(0, 4), false);
  QTest::mouseClick(Knop("SpeedButton11"), Qt::LeftButton);  // pinned
  v->Klik(Pixel(6, 4), false);
  ASSERT_EQ(m.Opleggingen[1], (std::vector<double>{0, 0, 0}));
  ASSERT_EQ(m.Opleggingen[4], (std::vector<double>{0, 0, V}));
  shell.Antwoord(BoxAntwoord::Nee);  // not saved as a portal file
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(doc.model().AantalKnopen, 0);  // the new job is back
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(*w, "BitBtn2")->isEnabled());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*w, "BitBtn2"), Qt::LeftButton);
  ASSERT_EQ(doc.model().AantalKnopen, 8);
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    const auto knoop = [this, p](int k) { return doc.model().KnoopCoordinaten[static_cast<std::size_t>(4 * p + k - 1)]; };
    EXPECT_EQ(knoop(1), (std::vector<double>{10.0 * p, 0, 0}));
    EXPECT_EQ(knoop(2), (std::vector<double>{10.0 * p, 0, 4}));
    EXPECT_EQ(knoop(3), (std::vector<double>{10.0 * p, 6, 4}));
    EXPECT_EQ(knoop(4), (std::vector<double>{10.0 * p, 6, 0}));
    const auto oplegging = [this, p](int k) { return doc.model().Opleggingen[static_cast<std::size_t>(4 * p + k)]; };
    EXPECT_EQ(oplegging(1), std::vector<double>(6, 0.0));
    EXPECT_EQ(oplegging(4), (std::vector<double>{0, 0, 0, V, V, V}));
    EXPECT_EQ(oplegging(2), std::vector<double>(6, V));
  }
  EXPECT_TRUE(instellingen().NormaleRichtingAssen[2]);
  EXPECT_TRUE(LeesWaarde("NormaleRichtingAssen3", "NormaleRichtingAssen3", false));
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "CheckBox1")->isChecked());
  if (w) w->close();
}

TEST_F(PortaalVenster, SluitenVraagtOmEenGewijzigdOnbewaardPortaal) {
  auto teken = [this] {
    v->ZetPortaalGeneratie(GeometrieVenster2D::PortaalGeneratie::Portalen);
    TekenPortaal();
    const int voor = doc.model().AantalKnopen;
    v->Klik(Pixel(3, 2), false);  // a node added by a click
    ASSERT_EQ(doc.model().AantalKnopen, voor + 1);
  };
  auto vragen = [this] {
    const std::vector<std::string> t = shell.Teksten();
    return std::count(t.begin(), t.end(), T(2088));
  };
  // Saved, then changed again: the question; No saves nothing and forgets the file name.
  teken();
  antwoord = map.bestand("hal");
  QTest::mouseClick(Knop("SpeedButton17"), Qt::LeftButton);
  const std::string bewaard = kvtest::LeesBestand(map.bestand("hal.kp3"));
  v->Klik(Pixel(2, 1), false);
  shell.Antwoord(BoxAntwoord::Nee);
  v->close();
  EXPECT_EQ(vragen(), 1);
  EXPECT_TRUE(v->PortaalBestand.empty());
  EXPECT_EQ(kvtest::LeesBestand(map.bestand("hal.kp3")), bewaard);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Yes saves it.
  v = GeometrieVenster2D::Open(doc, diensten, nullptr, shell);
  v->portaalDialoog = [this](bool opslaan, const std::string&) {
    dialogen.push_back(opslaan);
    return antwoord;
  };
  teken();
  dialogen.clear();
  antwoord = map.bestand("hal2");
  v->close();
  EXPECT_EQ(vragen(), 2);
  EXPECT_EQ(dialogen, std::vector<bool>{true});
  EXPECT_TRUE(std::filesystem::exists(map.bestand("hal2.kp3")));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A portal just read, or just saved, closes without the question.
  v = GeometrieVenster2D::Open(doc, diensten, nullptr, shell);
  v->portaalDialoog = [this](bool, const std::string&) { return antwoord; };
  teken();
  antwoord = map.bestand("hal.kp3");
  QTest::mouseClick(Knop("SpeedButton16"), Qt::LeftButton);
  v->close();
  EXPECT_EQ(vragen(), 2);
}

TEST_F(PortaalVenster, RichtingEnSluitenSluitenHet2DVenster) {
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, -3, 0);  // beside the portals: none of their nodes lands on it
  b.Knoop(0, -3, 5);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.m.ProgrammaModus = "Kalvo3D";
  b.m.Eenheden = {1, 1};
  doc.model() = b.m;
  diensten.Open2DPortaal = [this](PortaalGeneratorVenster3D& g) {
    v = GeometrieVenster2D::OpenVoorPortaal(doc, diensten, g, nullptr, shell);
    v->resize(900, 700);
  };
  QPointer<PortaalGeneratorVenster3D> w = PortaalGeneratorVenster3D::Open(doc, diensten, nullptr, shell);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*w, "BitBtn1"), Qt::LeftButton);
  TekenPortaal();
  QPointer<GeometrieVenster2D> tekening = v;
  // Another direction: the 2D window closes and hands its portal over.
  w->RadioGroup1[1]->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(tekening.isNull());
  EXPECT_EQ(doc.model().AantalKnopen, 2);
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(*w, "BitBtn2")->isEnabled());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*w, "BitBtn2"), Qt::LeftButton);
  EXPECT_EQ(doc.model().AantalKnopen, 2 + 8);
  EXPECT_EQ(doc.model().KnoopCoordinaten[6], (std::vector<double>{0, 10, 0}));  // node 1 of portal 2 along Y
  // A new portal may be drawn; while it is, nothing is generated.
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(*w, "BitBtn1")->isEnabled());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*w, "BitBtn1"), Qt::LeftButton);
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "BitBtn2")->isEnabled());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*w, "BitBtn1")->isEnabled());
  tekening = v;
  // Closing the generation closes the 2D window too: the 3D model is back.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*w, "BitBtn3"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(tekening.isNull());
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(doc.model().AantalKnopen, 2 + 8);
}

// "Open 2D portal" in a workspace: the 2D window opens inside it beside the generator, which
// stays on top at the workspace's right edge, and covers none of it. Its node properties
// name the plane's axes (a portal along X lies in Y-Z, one along Y in X-Z); its vertical
// ruler counts upward (the drawing itself: ModelTekening2D.VlakVoor3DTeltOmhoog).
TEST_F(PortaalVenster, OpentInHetWerkbladNaastDeGenerator) {
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  kvtest3d::ModelBouwer3D b;
  b.Knoop(0, 0, 0);
  b.Knoop(0, 0, 5);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.m.ProgrammaModus = "Kalvo3D";
  b.m.Eenheden = {1, 1};
  doc.model() = b.m;
  QMdiArea werkblad;
  werkblad.resize(1366, 650);
  werkblad.show();
  diensten.Open2DPortaal = [&](PortaalGeneratorVenster3D& g) {
    v = GeometrieVenster2D::OpenVoorPortaal(doc, diensten, g, &werkblad, shell);
  };
  QPointer<PortaalGeneratorVenster3D> g = PortaalGeneratorVenster3D::Open(doc, diensten, nullptr, shell);
  g->move(werkblad.mapToGlobal(QPoint(werkblad.width() - g->frameGeometry().width(), 0)));
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(*g, "BitBtn1"), Qt::LeftButton);
  ASSERT_EQ(v->Portaal(), GeometrieVenster2D::PortaalGeneratie::Portalen);
  auto* kader = qobject_cast<QMdiSubWindow*>(v->parentWidget());
  ASSERT_NE(kader, nullptr);
  EXPECT_TRUE(werkblad.viewport()->rect().contains(kader->geometry()));
  const QRect opScherm(werkblad.viewport()->mapToGlobal(kader->pos()), kader->size());
  EXPECT_FALSE(opScherm.intersects(g->frameGeometry()));
  EXPECT_GE(kader->width(), kader->minimumSizeHint().width());

  struct Geval {
    int richting;
    int rechts, op;  // the captions of the two coordinates
  } gevallen[] = {{0, 1004, 9575}, {1, 1003, 9575}};
  TekenPortaal();
  for (const Geval& c : gevallen) {
    SCOPED_TRACE(c.richting);
    v->ZetPortaalGeneratie(GeometrieVenster2D::PortaalGeneratie::Portalen, c.richting);
    TekenPortaal();
    KnoopPopup2D* k = KnoopPopup2D::Open(doc, v, shell, 1);
    EXPECT_EQ(kvtest::Kind<StringGrid>(*k, "StringGrid1")->Cel(0, 1), T(c.rechts));
    EXPECT_EQ(kvtest::Kind<StringGrid>(*k, "StringGrid1")->Cel(0, 2), T(c.op));
    // Node 1 stands at the foot, Y 4 on the screen's downward Y: its height counts as the
    // ruler's, and a height typed is taken back into the model's Y.
    const double voet = v->VerticaalGetoond(4);
    EXPECT_DOUBLE_EQ(v->VerticaalGetoond(voet), 4);
    EXPECT_DOUBLE_EQ(std::stod(kvtest::Kind<StringGrid>(*k, "StringGrid1")->Cel(1, 2)), voet);
    kvtest::Kind<StringGrid>(*k, "StringGrid1")->ZetCel(1, 2, std::to_string(voet + 1));
    k->OKClick();
    EXPECT_DOUBLE_EQ(doc.model().KnoopCoordinaten[0][1], 3);  // one up
  }
  v->ZetPortaalGeneratie(GeometrieVenster2D::PortaalGeneratie::Geen);
  KnoopPopup2D* k = KnoopPopup2D::Open(doc, v, shell, 1);
  EXPECT_EQ(kvtest::Kind<StringGrid>(*k, "StringGrid1")->Cel(0, 1), T(1003));
  EXPECT_EQ(kvtest::Kind<StringGrid>(*k, "StringGrid1")->Cel(0, 2), T(1004));
  k->close();
  if (g) g->close();
}

}  // namespace
}  // namespace geometrievenster2d_portaal_test
