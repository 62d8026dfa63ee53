// The window of 2D frames placed in 3D: a frame drawn in the 2D window comes back as that
// window closes and is placed turned and moved behind the typed model, its bars red; a copy
// at the same place is refused; coinciding nodes are asked about and Yes takes the
// generation out; a removal keeps the later generation joined; the 3D window's buttons
// are off while the window is open.
#include "plot3d/ui/raamwerkenvenster3d.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "barprops/ui/generatorhulp.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "calculation/ui/document.h"
#include "input2d/ui/tabelhulp.h"
#include "model/model.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"

namespace raamwerkenvenster3d_test {
namespace {

using kvtest::T;
const double V = VrijeWaarde;

class RaamwerkenVenster : public kvtest::TabelVensterTest {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  void SetUp() override {
    TabelVensterTest::SetUp();
    // The typed 3D model: a column of two nodes and one bar.
    kvtest3d::ModelBouwer3D b;
    b.Knoop(0, 0, 0);
    b.Knoop(0, 0, 5);
    b.Staaf(1, 2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
    b.m.Eenheden = {1, 1};
    doc.model() = b.m;
    doc.sessie().PlotType = PlotSoort::Geometrie;
    plot = GeometrieVenster3D::Open(doc, diensten, nullptr, shell);
    plot->resize(1000, 700);
    QApplication::processEvents();
    diensten.Open2DRaamwerken = [this](RaamwerkenVenster3D& w) {
      tekening = GeometrieVenster2D::OpenVoorRaamwerken(doc, diensten, w, nullptr, shell);
      tekening->resize(900, 700);
    };
    diensten.OpenStaafEigenschappenTabel3D = [this] { ++eigenschappen; };
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TabelVensterTest::TearDown();
  }
  /// A portal drawn in the 2D window, which then closes: columns at x 0 and 6 of height 4,
  /// clamped at node 1, hinged at node 4; the beam (bar 2) without a section. It stands on
  /// its feet on the screen: the 2D model's Y points down, so the feet lie at Y 4.
  void TekenEnSluit(RaamwerkenVenster3D* w) {
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
    ASSERT_TRUE(tekening);
    EXPECT_EQ(tekening->PortaalAssen->text().toStdString(), T(9102));  // the X-Y plane, up +Y
    EXPECT_EQ(doc.model().AantalKnopen, 0);
    EXPECT_FALSE(kvtest::Kind<QAbstractButton>(w, "BitBtn2")->isEnabled());
    EXPECT_FALSE(kvtest::Kind<QComboBox>(w, "ComboBox1")->isEnabled());
    Model& m = doc.model();
    m.AantalKnopen = 4;
    m.KnoopCoordinaten = {{0, 4}, {0, 0}, {6, 0}, {6, 4}};
    m.AantalStaven = 3;
    m.StaafKnopen = {{1, 2}, {2, 3}, {4, 3}};
    m.StEig.SE.assign(3, std::vector<double>(14, 0.0));
    for (int s : {0, 2}) m.StEig.SE[static_cast<std::size_t>(s)][0] = 2.1e8, m.StEig.SE[static_cast<std::size_t>(s)][2] = 0.01;
    m.StEig.STAAFTYPE.assign(3, "HEA 200");
    m.Opleggingen.assign(5, std::vector<double>(3, V));
    m.Opleggingen[1] = {0, 0, 0};
    m.Opleggingen[4] = {0, 0, V};
    tekening->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void Plaatsing(RaamwerkenVenster3D* w, const char* dx, const char* dy, const char* alpha, const char* gamma) {
    kvtest::Kind<QLineEdit>(w, "Edit1")->setText(dx);
    kvtest::Kind<QLineEdit>(w, "Edit2")->setText(dy);
    kvtest::Kind<QLineEdit>(w, "Edit6")->setText(alpha);
    kvtest::Kind<QLineEdit>(w, "Edit8")->setText(gamma);
  }
  std::vector<double> Knoop(int k) { return doc.model().KnoopCoordinaten[static_cast<std::size_t>(k - 1)]; }
  static void ExpectBij(const std::vector<double>& a, std::vector<double> b) {
    ASSERT_EQ(a.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(i)], 1e-12) << i;
  }
  std::vector<bool> Rood() const { return plot->Opties().stavenRood; }

  GeometrieVenster3D* plot = nullptr;
  QPointer<GeometrieVenster2D> tekening;
  int eigenschappen = 0;
};

TEST_F(RaamwerkenVenster, GetekendRaamwerkGedraaidAchterHetModelEnKopieen) {
  QPointer<RaamwerkenVenster3D> w = RaamwerkenVenster3D::Open(plot->document(), diensten, plot, shell);
  EXPECT_EQ(w->objectName(), "TKv2_3D_2Dschermen");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit4")->text(), "2");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit5")->text(), "1");
  TekenEnSluit(w);
  // The 3D model is back; the frame waits for its placement.
  EXPECT_EQ(doc.model().AantalKnopen, 2);
  ExpectBij(Knoop(2), {0, 0, 5});
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(w, "BitBtn2")->isEnabled());
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(w, "BitBtn2")->text().toStdString(), T(3622));
  // An unreadable angle places nothing.
  Plaatsing(w, "20", "0", "1e", "0");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
  EXPECT_EQ(doc.model().AantalKnopen, 2);
  // Standing up (90° about X) at X 20: a node drawn x to the right and h above the feet at
  // (20 + x, 0, h); nodes 3-6, bars 2-4.
  Plaatsing(w, "20", "0", "90", "0");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
  ASSERT_EQ(doc.model().AantalKnopen, 6);
  ASSERT_EQ(doc.model().AantalStaven, 4);
  ExpectBij(Knoop(5), {26, 0, 4});
  EXPECT_EQ(doc.model().StaafKnopen[3], (std::array<int, 2>{6, 5}));
  EXPECT_EQ(doc.model().Opleggingen[3], std::vector<double>(6, 0.0));
  EXPECT_EQ(doc.model().Opleggingen[6], (std::vector<double>{0, 0, 0, V, V, V}));
  EXPECT_EQ(doc.model().Opleggingen[4], std::vector<double>(6, V));
  EXPECT_EQ(eigenschappen, 1);  // the beam has no section yet
  EXPECT_EQ(Rood(), (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(w, "BitBtn2")->text().toStdString(), T(3644));
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit4")->text(), "6");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit5")->text(), "4");
  EXPECT_EQ(kvtest::Kind<QComboBox>(w, "ComboBox1")->count(), 1);
  // A copy at the same place is refused.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
  EXPECT_TRUE(Gemeld(T(3645)));
  EXPECT_EQ(doc.model().AantalKnopen, 6);
  // Turned 90° about Z and 5 along Y: (x, y) at (-y, 5 + x, 0) after X; nodes 7-10, bars
  // 5-7 with node numbers 4 higher, the frame's own sections.
  Plaatsing(w, "0", "5", "0", "90");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
  ASSERT_EQ(doc.model().AantalKnopen, 10);
  ExpectBij(Knoop(9), {-4, 11, 0});
  EXPECT_EQ(doc.model().StaafKnopen[6], (std::array<int, 2>{10, 9}));
  EXPECT_EQ(doc.model().StEig.SE[4][0], 2.1e8);
  EXPECT_EQ(eigenschappen, 1);  // a copy asks nothing
  EXPECT_EQ(Rood(), (std::vector<bool>{false, false, false, false, true, true, true}));
  // Generation 1 chosen: its placement shown, its bars red.
  kvtest::Kind<QComboBox>(w, "ComboBox2")->setCurrentIndex(0);
  w->GeneratieGekozen();
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit6")->text(), "90.00");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(w, "Edit1")->text(), "20.0000");
  EXPECT_EQ(Rood(), (std::vector<bool>{false, true, true, true, false, false, false}));
  // Moved to X 30: its nodes only.
  kvtest::Kind<QLineEdit>(w, "Edit1")->setText("30");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn5"), Qt::LeftButton);
  ExpectBij(Knoop(5), {36, 0, 4});
  ExpectBij(Knoop(9), {-4, 11, 0});
  // Removed (Yes): generation 2 becomes nodes 3-6 and bars 2-4, still its own frame.
  kvtest::Kind<QComboBox>(w, "ComboBox1")->setCurrentIndex(0);
  shell.Antwoord(BoxAntwoord::Ja);
  w->VerwijderClick();
  EXPECT_TRUE(Gemeld(T(3646) + "1" + T(3647)));
  for (const auto& b : shell.Berichten()) {
    if (b.tekst == T(3646) + "1" + T(3647)) {
      EXPECT_EQ(b.standaard, BoxAntwoord::Nee);  // Enter keeps the generation
    }
  }
  ASSERT_EQ(doc.model().AantalKnopen, 6);
  ASSERT_EQ(doc.model().AantalStaven, 4);
  EXPECT_EQ(doc.model().StaafKnopen[3], (std::array<int, 2>{6, 5}));
  ExpectBij(Knoop(5), {-4, 11, 0});
  EXPECT_EQ(kvtest::Kind<QComboBox>(w, "ComboBox1")->count(), 1);
  if (w) w->close();
}

TEST_F(RaamwerkenVenster, PlaatsingBeeindigtHetEigenschappenvensterEerst) {
  // The placement adds bars: an open bar-property window ends with its OK first (what was
  // typed reaches its bar) and opens again on the bars as they are.
  diensten.EigenschappenBeeindigen = [] { return BeeindigEigenschappenVenster(true); };
  QPointer<RaamwerkenVenster3D> w = RaamwerkenVenster3D::Open(plot->document(), diensten, plot, shell);
  TekenEnSluit(w);
  auto* e = new StaafEigenschappenVenster3D(doc, shell);
  e->Toon(nullptr);
  QPointer<StaafEigenschappenVenster3D> oud = e;
  kvtest::Kind<StringGrid>(e, "StringGrid1")->Typ(1, 2, "getypt");  // bar 1
  Plaatsing(w, "20", "0", "90", "0");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(doc.model().AantalStaven, 4);
  EXPECT_EQ(doc.model().StEig.STAAFTYPE[0], "getypt");
  EXPECT_TRUE(oud.isNull());
  auto* nieuw = OpenVenster<StaafEigenschappenVenster3D>();
  ASSERT_NE(nieuw, nullptr);
  EXPECT_EQ(kvtest::Kind<StringGrid>(nieuw, "StringGrid1")->RowCount(), 4 + 2);
  nieuw->EmergencyClose = false;
}

TEST_F(RaamwerkenVenster, SamenvallendeKnopenGevraagdJaNeemtDeGeneratieTerug) {
  QPointer<RaamwerkenVenster3D> w = RaamwerkenVenster3D::Open(plot->document(), diensten, plot, shell);
  TekenEnSluit(w);
  Plaatsing(w, "20", "0", "0", "0");
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
  ASSERT_EQ(doc.model().AantalKnopen, 6);
  // A copy 6 further along X: its first column stands on the last one's (nodes 4, 5 on
  // 7, 8: the first pair asked). No to both keeps it.
  Plaatsing(w, "26", "0", "0", "0");
  shell.Antwoord(BoxAntwoord::Nee);
  shell.Antwoord(BoxAntwoord::Nee);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
  EXPECT_TRUE(Gemeld(T(505) + "5" + T(506) + "8" + T(3643)));
  EXPECT_TRUE(Gemeld(T(505) + "6" + T(506) + "7" + T(3643)));
  EXPECT_EQ(doc.model().AantalKnopen, 10);
  // Yes to the first takes the new generation out again.
  Plaatsing(w, "32", "0", "0", "0");
  shell.Antwoord(BoxAntwoord::Ja);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
  EXPECT_EQ(doc.model().AantalKnopen, 10);
  EXPECT_EQ(doc.model().AantalStaven, 7);
  EXPECT_EQ(kvtest::Kind<QComboBox>(w, "ComboBox1")->count(), 2);
  if (w) w->close();
}

TEST_F(RaamwerkenVenster, OnbewaardRaamwerkGevraagdLeegRaamwerkGeweigerd) {
  QPointer<RaamwerkenVenster3D> w = RaamwerkenVenster3D::Open(plot->document(), diensten, plot, shell);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  ASSERT_TRUE(tekening);
  // A changed frame not saved as a portal file: the frame's own question (No).
  tekening->PortaalGewijzigd = true;
  shell.Antwoord(BoxAntwoord::Nee);
  tekening->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Gemeld(T(2089)));
  EXPECT_FALSE(Gemeld(T(2088)));
  // Nothing was drawn: nothing is placed.
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(w, "BitBtn2")->isEnabled());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn2"), Qt::LeftButton);
  EXPECT_TRUE(Gemeld(T(9571)));
  EXPECT_EQ(doc.model().AantalKnopen, 2);
  EXPECT_EQ(kvtest::Kind<QComboBox>(w, "ComboBox1")->count(), 0);
  if (w) w->close();
}

TEST_F(RaamwerkenVenster, DriedVensterKnoppenUitZolangHetOpenIs) {
  QToolButton* eigen = kvtest::Kind<QToolButton>(plot, "SpeedButton25");
  QToolButton* portalen = kvtest::Kind<QToolButton>(plot, "SpeedButton2");
  QToolButton* staaf = kvtest::Kind<QToolButton>(plot, "SpeedButton1");
  ASSERT_TRUE(eigen && portalen && staaf);
  const QString hint = staaf->toolTip();
  eigen->click();
  QPointer<RaamwerkenVenster3D> w = OpenVenster<RaamwerkenVenster3D>();
  ASSERT_TRUE(w);
  for (QToolButton* k : {eigen, portalen, staaf}) EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
  // Closing gives them back, and the 2D window it opened goes with it (the 3D model back).
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn1"), Qt::LeftButton);
  ASSERT_TRUE(tekening);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(w, "BitBtn3"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(tekening.isNull());
  EXPECT_EQ(doc.model().AantalKnopen, 2);
  for (QToolButton* k : {eigen, portalen, staaf}) EXPECT_TRUE(k->isEnabled()) << k->objectName().toStdString();
  EXPECT_EQ(staaf->toolTip(), hint);
  EXPECT_TRUE(Rood().empty());
}

}  // namespace
}  // namespace raamwerkenvenster3d_test
