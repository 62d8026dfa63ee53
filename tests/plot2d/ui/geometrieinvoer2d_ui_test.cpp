// Graphical input in the 2D geometry window: clicks per mode with the open tables ended
// first, undo and redo through the buttons and keys, the Delete key, the node popup, the
// roll-angle dialog, the bar table's OK asking about crossing bars, and plate outline input.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "barprops/staafeigenschappen2d.h"
#include "barprops/ui/staafeigenschappenvenster2d.h"
#include "calculation/ui/document.h"
#include "core/opnameshell.h"
#include "draw2d/plotcoordinaten.h"
#include "files/settingsstore.h"
#include "input2d/ui/stavenvenster.h"
#include "model/model.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/knooppopup2d.h"
#include "plot2d/ui/rolhoekvenster2d.h"
#include "plot2d/ui/snapnotitie.h"
#include "plot2d/ui/staafpopup2d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"
#include "tables/ui/opleggingenvenster.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"

namespace geometrieinvoer2d_ui_test {
namespace {

const double V = VrijeWaarde;
std::string T(int n) { return TResourceLocalizer::Tekst(20000, n); }

// One tick of a timer, without waiting for it.
void Tik(QTimer* t) { QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection); }

// A portal: nodes 1 (0,0), 2 (0,4), 3 (6,4), 4 (6,0); bars 1–2, 2–3, 3–4; node 1 clamped.
class GeometrieInvoer : public ::testing::Test {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
    instellingen().Beeldvullend = false;
    instellingen().UitvoerEmachtFormaat = false;
    instellingen().SnapStaaf.Ingeschakeld = false;
    GeometrieVenster2D::RasterZichtbaar = false;
    kvtest::ModelBouwer2D b;
    b.m.StatischeBerekening = true;
    const int k1 = b.Knoop(0, 0), k2 = b.Knoop(0, 4), k3 = b.Knoop(6, 4), k4 = b.Knoop(6, 0);
    b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
    b.Staaf(k2, k3, 2e8, 0.01, 1e-4);
    b.Staaf(k3, k4, 2e8, 0.01, 1e-4);
    b.Inklemming(k1);
    b.m.RolHoek.assign(5, V);
    b.m.RolOplegging.assign(5, false);
    doc.model() = b.m;
    v = GeometrieVenster2D::Open(doc, diensten, nullptr, shell);
    v->resize(900, 700);
    Wacht();
    doc.model().SnapGrootte = 0.1;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GeometrieVenster2D::RasterZichtbaar = true;
    SetSettingsFile("");
  }
  void Wacht() {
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
  void Modus(const char* knop) {
    QTest::mouseClick(kvtest::Kind<QToolButton>(v, knop), Qt::LeftButton);
  }
  QWidget* Beeld() { return kvtest::Kind<QWidget>(v, "Image1"); }
  // One wall on nodes 1-2-3-4 of the portal, not yet meshed; discs calculated or not.
  static void ZetSchijf(Model& m, bool schijven) {
    m.SchijvenBerekenen = schijven;
    m.AantalSchijven = 1;
    m.SchijfKnopen = {{5, {1, 2, 3, 4, 1}}};
    m.SchijfGaten.resize(1);
    m.SchijfNetten.resize(1);
    m.SchijfNetten[0].BorderConditions = {{1, 2}};
    m.SchijfNetFijnheid = {2};
  }
  // The window opened again with discs calculated or not, the portal filled by one meshed
  // wall on nodes 1-2-3-4.
  void OpenMetSchijf(bool schijven) {
    Model& m = doc.model();
    ZetSchijf(m, schijven);
    HermaakSchijfNetten2D(m);
    v = GeometrieVenster2D::Open(doc, diensten, nullptr, shell);
    v->resize(900, 700);
    Wacht();
    doc.model().SnapGrootte = 0.1;
  }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  Document doc;
  GeometrieVenster2D* v = nullptr;
};

TEST_F(GeometrieInvoer, KnoopEnStaafDoorKlikkenMetUndoEnRedo) {
  Modus("SpeedButton8");
  ASSERT_EQ(v->Modus(), InvoerModus2D::Knopen);
  v->Klik(Pixel(3, 0), false);
  ASSERT_EQ(doc.model().AantalKnopen, 5);
  EXPECT_NEAR(doc.model().KnoopCoordinaten[4][0], 3, 0.05);
  EXPECT_NEAR(doc.model().KnoopCoordinaten[4][1], 0, 0.05);
  Modus("SpeedButton8");
  Modus("SpeedButton9");
  ASSERT_EQ(v->Modus(), InvoerModus2D::Staven);
  EXPECT_FALSE(kvtest::Kind<QToolButton>(v, "SpeedButton7")->isEnabled());  // one mode at a time
  EXPECT_TRUE(kvtest::Kind<QToolButton>(v, "SpeedButton8")->isEnabled());   // but nodes and bars switch
  v->Klik(Pixel(0, 0), false);
  v->Klik(Pixel(doc.model().KnoopCoordinaten[4][0], doc.model().KnoopCoordinaten[4][1]), false);
  ASSERT_EQ(doc.model().AantalStaven, 4);
  EXPECT_EQ(doc.model().StaafKnopen[3], (std::array<int, 2>{1, 5}));
  auto* undo = kvtest::Kind<QPushButton>(v, "UndoButton");
  auto* redo = kvtest::Kind<QPushButton>(v, "RedoButton");
  ASSERT_TRUE(undo->isVisible());
  ASSERT_TRUE(undo->isEnabled());
  QTest::keyClick(v, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(doc.model().AantalStaven, 3);
  EXPECT_TRUE(redo->isEnabled());
  QTest::mouseClick(redo, Qt::LeftButton);
  EXPECT_EQ(doc.model().AantalStaven, 4);
  EXPECT_EQ(doc.model().StaafKnopen[3], (std::array<int, 2>{1, 5}));
  // Empty space: the snapping note, nothing added.
  v->Klik(Pixel(3, 2), false);
  auto* notitie = OpenVenster<SnapNotitie>();
  ASSERT_TRUE(notitie);
  EXPECT_EQ(kvtest::Kind<QLabel>(*notitie, "Label1")->text().toStdString(), T(366));
  EXPECT_EQ(kvtest::Kind<QLabel>(*notitie, "Label2")->text().toStdString(), T(367));
  EXPECT_EQ(doc.model().AantalStaven, 4);
}

// Red pixels in the square of 15 pixels around `p` of the picture as shown.
int RodePixels(QWidget* beeld, QPoint p) {
  const QImage b = beeld->grab().toImage();
  int rood = 0;
  for (int dx = -7; dx <= 7; ++dx)
    for (int dy = -7; dy <= 7; ++dy)
      if (b.pixelColor(p + QPoint(dx, dy)) == QColor(Qt::red)) ++rood;
  return rood;
}

// A bar line: its first point is marked until the line is completed or dropped, and the bar
// runs from the first node clicked to the second.
TEST_F(GeometrieInvoer, StaafVanHetGemarkeerdeBeginpuntInDeGetekendeRichting) {
  const PlotToestand2D inBeeld = v->Plot();
  Modus("SpeedButton9");
  Wacht();
  // Bar input draws the frame where view mode had it.
  EXPECT_EQ(v->Plot().SchaalX, inBeeld.SchaalX);
  EXPECT_EQ(v->Plot().SchaalY, inBeeld.SchaalY);
  const QPoint k4 = Pixel(6, 0), k1 = Pixel(0, 0), k3 = Pixel(6, 4), k2 = Pixel(0, 4);
  ASSERT_EQ(RodePixels(Beeld(), k4), 0);
  ASSERT_EQ(RodePixels(Beeld(), k3), 0);
  v->Klik(k4, false);
  EXPECT_EQ(v->LijnBeginPixel(), std::optional<QPoint>(k4));
  EXPECT_GT(RodePixels(Beeld(), k4), 0);
  v->Klik(k1, false);
  ASSERT_EQ(doc.model().AantalStaven, 4);
  EXPECT_EQ(doc.model().StaafKnopen[3], (std::array<int, 2>{4, 1}));
  EXPECT_FALSE(v->LijnBeginPixel());
  EXPECT_EQ(RodePixels(Beeld(), k4), 0);
  // Escape drops a first point: the next node starts a line instead of ending one.
  v->Klik(k3, false);
  ASSERT_TRUE(v->LijnBeginPixel());
  QTest::keyClick(v, Qt::Key_Escape);
  EXPECT_FALSE(v->LijnBeginPixel());
  EXPECT_EQ(RodePixels(Beeld(), k3), 0);
  v->Klik(k2, false);
  EXPECT_EQ(doc.model().AantalStaven, 4);
  EXPECT_EQ(v->LijnBeginPixel(), std::optional<QPoint>(k2));
}

TEST_F(GeometrieInvoer, SnapNotitieKnippertEnBlijftEnkel) {
  Modus("SpeedButton25");  // the tape measure
  v->Klik(Pixel(3, 2), false);
  QPointer<SnapNotitie> n = OpenVenster<SnapNotitie>();
  ASSERT_TRUE(n);
  EXPECT_EQ(n->objectName().toStdString(), "TSnapWaarschuwing");
  EXPECT_EQ(kvtest::Kind<QLabel>(*n, "Label2")->text().toStdString(), T(4234));
  EXPECT_TRUE(n->windowFlags() & Qt::WindowStaysOnTopHint);
  // A second refused click opens no other; the note blinks and closes itself.
  v->Klik(Pixel(2, 1), false);
  EXPECT_EQ(OpenVenster<SnapNotitie>(), n.data());
  const QColor eigen = n->palette().color(QPalette::Window);
  EXPECT_EQ(eigen, QColor(255, 200, 0));
  Tik(kvtest::Kind<QTimer>(*n, "Timer2"));
  Tik(kvtest::Kind<QTimer>(*n, "Timer2"));
  EXPECT_NE(n->palette().color(QPalette::Window), eigen);
  Tik(kvtest::Kind<QTimer>(*n, "Timer2"));
  EXPECT_EQ(n->palette().color(QPalette::Window), eigen);
  EXPECT_EQ(kvtest::Kind<QTimer>(*n, "Timer1")->interval(), 4000);
  Tik(kvtest::Kind<QTimer>(*n, "Timer1"));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(n.isNull());
  // A double click in the window closes an open note.
  v->Klik(Pixel(3, 2), false);
  n = OpenVenster<SnapNotitie>();
  ASSERT_TRUE(n);
  v->DubbelKlik(Pixel(3, 2));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(n.isNull());
}

TEST_F(GeometrieInvoer, StaafPopupLeestStriktEnSchrijftBijOK) {
  Model& m = doc.model();
  m.StEig.SE[1][3] = 7850.123456;  // shown with 3 decimals, kept exactly when not edited
  v->DubbelKlik(Pixel(3, 4));       // the middle of bar 2
  auto* p = OpenVenster<StaafPopup2D>();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->objectName().toStdString(), "TForm59");
  EXPECT_EQ(p->Staaf(), 2);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*p, "MaskEdit8")->text().toStdString(), "2");
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*p, "MaskEdit9")->text().toStdString(), "3");
  // A prismatic bar: no reinforcement tab, no width.
  EXPECT_EQ(kvtest::Kind<QTabWidget>(*p, "TabbedNotebook1")->tabText(3).toStdString(), T(863));
  EXPECT_FALSE(kvtest::Kind<QTabWidget>(*p, "TabbedNotebook1")->isTabEnabled(3));
  EXPECT_TRUE(kvtest::Kind<QPushButton>(*p, "BitBtn1")->isDefault());
  kvtest::Kind<StringGrid>(p, "StringGrid1")->Typ(1, 0, "2,1e8");
  kvtest::Kind<QLineEdit>(p, "MaskEdit2")->setText("abc");
  p->OKClick();
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_EQ(shell.Berichten().back().tekst, "Not a number in the field \"Section modulus ABOVE\": \"abc\"");
  EXPECT_EQ(m.StEig.SE[1][0], 2e8);  // nothing written
  ASSERT_EQ(OpenVenster<StaafPopup2D>(), p);
  kvtest::Kind<QLineEdit>(p, "MaskEdit2")->setText("0.0005");
  p->OKClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(m.StEig.SE[1][0], 2.1e8);
  EXPECT_EQ(m.StEig.SE[1][4], 0.0005);
  EXPECT_EQ(m.StEig.SE[1][3], 7850.123456);
  EXPECT_EQ(m.StEig.SE[1][1], 0.01);
  EXPECT_EQ(OpenVenster<StaafPopup2D>(), nullptr);
}

TEST_F(GeometrieInvoer, StaafPopupRechthoekigeStaaf) {
  v->DubbelKlik(Pixel(3, 4));
  auto* p = OpenVenster<StaafPopup2D>();
  ASSERT_TRUE(p);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(p, "CheckBox2"), Qt::LeftButton);  // no longer prismatic
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(*p, "CheckBox2")->isChecked());
  EXPECT_TRUE(kvtest::Kind<QTabWidget>(*p, "TabbedNotebook1")->isTabEnabled(3));
  EXPECT_EQ(kvtest::Kind<QTabWidget>(*p, "TabbedNotebook1")->tabText(3).toStdString(), T(2067));
  EXPECT_FALSE(kvtest::Kind<QTabWidget>(*p, "TabbedNotebook1")->isTabEnabled(1));
  EXPECT_FALSE(kvtest::Kind<QWidget>(*p, "Panel1")->isHidden());
  EXPECT_EQ(kvtest::Kind<StringGrid>(*p, "StringGrid1")->Cel(0, 1).rfind(T(2079), 0), 0u);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*p, "Edit1")->text().trimmed().toStdString(), "1.000");  // a stored width of 0
  EXPECT_TRUE(doc.model().StEig.PrismatischeStaaf[2]);  // nothing written yet
  p->OKClick();
  EXPECT_FALSE(doc.model().StEig.PrismatischeStaaf[2]);
  EXPECT_EQ(doc.model().StEig.SE[1][10], 1.0);
}

TEST_F(GeometrieInvoer, StaafPopupVerwijdertEnKopieert) {
  Model& m = doc.model();
  // A distributed load on bar 3: it follows its bar to number 2.
  m.StaafVerdeeldeBelastingen.resize(1);
  m.AantalVerdeeldeBelastingen.assign(1, 1);
  auto& q = m.StaafVerdeeldeBelastingen[0];
  q.QQSN = {3}, q.Q1 = {-5}, q.Q2 = {-5}, q.HQ = {-90}, q.HQGlobaal = {true};
  v->DubbelKlik(Pixel(3, 4));
  auto* p = OpenVenster<StaafPopup2D>();
  ASSERT_TRUE(p);
  kvtest::Kind<QAbstractButton>(p, "CheckBox1")->setChecked(true);
  p->OKClick();
  ASSERT_EQ(m.AantalStaven, 2);
  EXPECT_EQ(m.StaafKnopen[1], (std::array<int, 2>{3, 4}));
  EXPECT_EQ(m.StaafVerdeeldeBelastingen[0].QQSN, (std::vector<int>{2}));
  // Bar 1's section, with a new E, copied to bar 2; a list that cannot be read copies
  // nothing and writes nothing.
  v->DubbelKlik(Pixel(0, 2));
  p = OpenVenster<StaafPopup2D>();
  ASSERT_TRUE(p);
  ASSERT_EQ(p->Staaf(), 1);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*p, "MaskEdit10")->text().toStdString(), "1-2");
  kvtest::Kind<StringGrid>(p, "StringGrid1")->Typ(1, 0, "3e8");
  kvtest::Kind<QLineEdit>(p, "MaskEdit10")->setText("2x");
  p->KopieerClick();
  EXPECT_EQ(m.StEig.SE[0][0], 2e8);
  EXPECT_EQ(m.StEig.SE[1][0], 2e8);
  kvtest::Kind<QLineEdit>(p, "MaskEdit10")->setText("1-2");
  p->KopieerClick();
  EXPECT_EQ(m.StEig.SE[0][0], 3e8);
  EXPECT_EQ(m.StEig.SE[1][0], 3e8);
  EXPECT_EQ(shell.Berichten().back().tekst, T(4119));
  EXPECT_EQ(OpenVenster<StaafPopup2D>(), p);  // the copy leaves the popup open
}

TEST_F(GeometrieInvoer, StaafPopupBeeindigtHetEigenschappenvenster) {
  auto* tabel = new StaafEigenschappenVenster2D(doc, shell);
  tabel->Toon(nullptr);
  kvtest::Kind<StringGrid>(tabel, "StringGrid1")->Typ(KolBeschrijving, 3, "getypt");
  v->DubbelKlik(Pixel(3, 4));
  auto* p = OpenVenster<StaafPopup2D>();
  ASSERT_TRUE(p);
  kvtest::Kind<StringGrid>(p, "StringGrid1")->Typ(1, 0, "3e8");
  p->OKClick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(doc.model().StEig.STAAFTYPE[1], "getypt");
  EXPECT_EQ(doc.model().StEig.SE[1][0], 3e8);
  auto* nieuw = OpenVenster<StaafEigenschappenVenster2D>();
  ASSERT_NE(nieuw, nullptr);
  nieuw->EmergencyClose = false;
  nieuw->close();
}

TEST_F(GeometrieInvoer, ShiftSelectieEnDeleteMetUndo) {
  const Model voor = doc.model();
  Modus("SpeedButton9");
  v->Klik(Pixel(0, 2), true);  // bar 1
  v->Klik(Pixel(6, 2), true);  // bar 3
  ASSERT_EQ(v->Invoer().GeselecteerdeStaven(), (std::vector<int>{1, 3}));
  QTest::keyClick(v, Qt::Key_Delete);
  ASSERT_EQ(doc.model().AantalStaven, 1);
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{2, 3}));
  // The Delete is undone as one step (Ctrl+Z as the button), and done again by Redo.
  auto* undo = kvtest::Kind<QPushButton>(v, "UndoButton");
  auto* redo = kvtest::Kind<QPushButton>(v, "RedoButton");
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  QTest::keyClick(v, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(doc.model().StaafKnopen, voor.StaafKnopen);
  EXPECT_TRUE(redo->isEnabled());
  QTest::mouseClick(redo, Qt::LeftButton);
  ASSERT_EQ(doc.model().AantalStaven, 1);
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{2, 3}));
  EXPECT_FALSE(redo->isEnabled());
}

TEST_F(GeometrieInvoer, OpleggingKlikMetOpenTabel) {
  auto* tabel = new OpleggingenVenster(doc, Dimensie::TweeD, shell);
  tabel->Toon(nullptr);
  StringGrid* g = kvtest::Kind<StringGrid>(tabel, "StringGrid1");
  g->Typ(1, 3, "-2,5");  // node 2, X: a prescribed displacement typed
  Modus("SpeedButton7");
  QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton11"), Qt::LeftButton);  // pinned
  v->Klik(Pixel(6, 0), false);
  // Both reach the model; the table stays open on it.
  EXPECT_EQ(doc.model().Opleggingen[4], (std::vector<double>{0, 0, V}));
  EXPECT_EQ(doc.model().Opleggingen[2][0], -2.5);
  ASSERT_TRUE(tabel->isVisible());
  EXPECT_EQ(g->Cel(3, 5), T(1858));
  // An unreadable cell: the table refuses its OK and the click changes nothing.
  g->Typ(2, 3, "1e");
  v->Klik(Pixel(6, 4), false);
  EXPECT_EQ(doc.model().Opleggingen[3], (std::vector<double>{V, V, V}));
  EXPECT_FALSE(shell.Berichten().empty());
  tabel->close();
}

TEST_F(GeometrieInvoer, OpleggingKlikBeeindigtHetEigenschappenvenster) {
  // A description typed in the bar-property window, then a support click: both reach the
  // model and the window is open again.
  auto* tabel = new StaafEigenschappenVenster2D(doc, shell);
  tabel->Toon(nullptr);
  QPointer<StaafEigenschappenVenster2D> oud = tabel;
  kvtest::Kind<StringGrid>(tabel, "StringGrid1")->Typ(KolBeschrijving, 2, "getypt");
  Modus("SpeedButton7");
  QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton11"), Qt::LeftButton);  // pinned
  v->Klik(Pixel(6, 0), false);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(doc.model().Opleggingen[4], (std::vector<double>{0, 0, V}));
  EXPECT_EQ(doc.model().StEig.STAAFTYPE[0], "getypt");
  EXPECT_TRUE(oud.isNull());
  auto* nieuw = OpenVenster<StaafEigenschappenVenster2D>();
  ASSERT_NE(nieuw, nullptr);
  nieuw->EmergencyClose = false;
  nieuw->close();
}

TEST_F(GeometrieInvoer, RolHoekDialoog) {
  doc.model().RolHoek[4] = 0.5236;
  Modus("SpeedButton7");
  QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton15"), Qt::LeftButton);
  v->Klik(Pixel(6, 0), false);
  auto* d = OpenVenster<RolHoekVenster2D>();
  ASSERT_TRUE(d);
  EXPECT_EQ(kvtest::Kind<QLineEdit>(*d, "Edit1")->text().trimmed().toStdString(), "30.000");
  EXPECT_TRUE(doc.model().RolOplegging[3]);
  // An unreadable angle is refused; 45 is stored in radians.
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("4x5");
  d->OKClick();
  EXPECT_NEAR(doc.model().RolHoek[4], 0.5236, 1e-12);
  kvtest::Kind<QLineEdit>(d, "Edit1")->setText("45");
  d->OKClick();
  EXPECT_NEAR(doc.model().RolHoek[4], std::numbers::pi / 4, 1e-12);
  // Undo of the angle step, then of the click.
  v->UndoButtonClick();
  EXPECT_NEAR(doc.model().RolHoek[4], 0.5236, 1e-12);
  v->UndoButtonClick();
  EXPECT_FALSE(doc.model().RolOplegging[3]);
  EXPECT_EQ(doc.model().Opleggingen[4], (std::vector<double>{V, V, V}));
}

TEST_F(GeometrieInvoer, KnoopPopupVerschuiftOfWeigertVerwijderen) {
  v->DubbelKlik(Pixel(6, 4));
  auto* p = OpenVenster<KnoopPopup2D>();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->objectName().toStdString(), "TForm57");
  kvtest::Kind<StringGrid>(p, "StringGrid1")->Typ(1, 1, "6,5");
  p->OKClick();
  EXPECT_EQ(doc.model().KnoopCoordinaten[2][0], 6.5);
  v->DubbelKlik(Pixel(6.5, 4));
  p = OpenVenster<KnoopPopup2D>();
  ASSERT_TRUE(p);
  kvtest::Kind<QAbstractButton>(p, "CheckBox1")->setChecked(true);
  p->OKClick();
  EXPECT_EQ(doc.model().AantalKnopen, 4);
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_EQ(shell.Berichten().back().tekst, T(522));
}

// A coordinate that is no number is refused naming the field and the text; nothing is
// written, the popup stays, and the cell is the current one again for the correction.
TEST_F(GeometrieInvoer, KnoopPopupWeigertGeenGetalEnGeeftDeCelTerug) {
  v->DubbelKlik(Pixel(6, 4));
  auto* p = OpenVenster<KnoopPopup2D>();
  ASSERT_TRUE(p);
  const auto voor = doc.model().KnoopCoordinaten;
  kvtest::Kind<StringGrid>(p, "StringGrid1")->ZetHuidigeCel(1, 1);
  for (const char* tekst : {"1,2,3", "", "1e400"}) {
    SCOPED_TRACE(tekst);
    shell.Wis();
    kvtest::Kind<StringGrid>(p, "StringGrid1")->ZetCel(1, 2, tekst);
    p->OKClick();
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"Not a number in the field \"Y-coordinate\": \"" +
                                                        std::string(tekst) + "\""});
    EXPECT_EQ(doc.model().KnoopCoordinaten, voor);
    EXPECT_EQ(OpenVenster<KnoopPopup2D>(), p);
    EXPECT_EQ(p->focusWidget(), kvtest::Kind<StringGrid>(*p, "StringGrid1"));
    EXPECT_EQ(kvtest::Kind<StringGrid>(*p, "StringGrid1")->Col(), 1);
    EXPECT_EQ(kvtest::Kind<StringGrid>(*p, "StringGrid1")->Row(), 2);
  }
}

TEST_F(GeometrieInvoer, VerschovenRandknoopMaaktHetNetOpnieuw) {
  Model& m = doc.model();
  ZetSchijf(m, true);
  v->DubbelKlik(Pixel(6, 4));
  auto* p = OpenVenster<KnoopPopup2D>();
  ASSERT_TRUE(p);
  kvtest::Kind<StringGrid>(p, "StringGrid1")->Typ(1, 2, "5");
  p->OKClick();
  ASSERT_TRUE(m.SchijfNetGegenereerd);
  ASSERT_GT(m.SchijfNetten[0].NumberOfTriangles, 0);
  bool gevonden = false;
  for (const auto& q : m.SchijfNetten[0].PuntCoordinaten) gevonden |= q[0] == 6 && q[1] == 5;
  EXPECT_TRUE(gevonden);
}

TEST_F(GeometrieInvoer, StaafTabelOKVraagtNaarKruisendeStaven) {
  // Bar 4 from (3,-1) to (3,5) crosses bar 2 (0,4)–(6,4) at (3,4).
  Model& m = doc.model();
  kvtest::ModelBouwer2D b;
  b.m = m;
  b.Knoop(3, -1);
  b.Knoop(3, 5);
  b.Staaf(5, 6, 2e8, 0.01, 1e-4);
  m = b.m;
  shell.Antwoord(BoxAntwoord::Ja);
  auto* tabel = new StavenVenster(doc, diensten, shell);
  tabel->Toon(nullptr);
  tabel->OKClick();
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_NE(shell.Berichten().front().tekst.find(T(4503)), std::string::npos);
  ASSERT_EQ(m.AantalKnopen, 7);
  EXPECT_NEAR(m.KnoopCoordinaten[6][0], 3, 1e-9);
  EXPECT_NEAR(m.KnoopCoordinaten[6][1], 4, 1e-9);
  EXPECT_EQ(m.AantalStaven, 6);
}

TEST_F(GeometrieInvoer, SchijfOmtrekInvoerAlleenAlsSchijvenBerekendWorden) {
  for (const bool schijven : {false, true}) {
    SCOPED_TRACE(schijven);
    OpenMetSchijf(schijven);
    auto* knop = kvtest::Kind<QToolButton>(v, "SpeedButton22");
    auto* item = kvtest::Kind<QAction>(v, "Grafischeinvoeromtrekschijfelementen1");
    ASSERT_TRUE(knop && item);
    EXPECT_EQ(knop->isVisible(), schijven);
    EXPECT_EQ(item->isVisible(), schijven);
    EXPECT_TRUE(knop->isEnabled());
    EXPECT_EQ(knop->toolTip().toStdString(), T(2127));
    EXPECT_EQ(item->text().toStdString(), T(2128));
    EXPECT_EQ(item->toolTip().toStdString(), T(2129));
  }
}

TEST_F(GeometrieInvoer, SchijfOmtrekInvoerSluitDeAndereModiUit) {
  OpenMetSchijf(true);
  auto* knop = kvtest::Kind<QToolButton>(v, "SpeedButton22");
  auto* item = kvtest::Kind<QAction>(v, "Grafischeinvoeromtrekschijfelementen1");
  const auto controleer = [&](bool aan) {
    EXPECT_EQ(v->Modus(), aan ? InvoerModus2D::Schijven : InvoerModus2D::Geen);
    EXPECT_EQ(v->windowTitle().toStdString(), T(aan ? 2172 : 2158));
    EXPECT_EQ(knop->isChecked(), aan);
    EXPECT_EQ(item->isChecked(), aan);
    // Node, bar, support and hinge input wait; the lattice (snap size) button is enabled.
    for (const char* n : {"SpeedButton8", "SpeedButton9", "SpeedButton7", "SpeedButton14"})
      EXPECT_EQ(kvtest::Kind<QToolButton>(v, n)->isEnabled(), !aan) << n;
    for (const char* n : {"Grafischeinvoerknopen1", "Grafischeinvoerstaven1", "Opleggingen1",
                          "Scharnierendestaafaansluitingen1"})
      EXPECT_EQ(kvtest::Kind<QAction>(v, n)->isEnabled(), !aan) << n;
    EXPECT_EQ(kvtest::Kind<QToolButton>(v, "SpeedButton6")->isEnabled(), aan);
    EXPECT_EQ(kvtest::Kind<QAction>(v, "Rasterinstellingen1")->isEnabled(), aan);
    EXPECT_EQ(Beeld()->cursor().shape(), aan ? Qt::BitmapCursor : Qt::ArrowCursor);
  };
  Modus("SpeedButton22");
  controleer(true);
  Modus("SpeedButton8");  // disabled: nothing happens
  controleer(true);
  Modus("SpeedButton22");
  controleer(false);
  item->trigger();
  controleer(true);
  item->trigger();
  controleer(false);
  // Each other mode holds plate outline input back until it is released.
  for (const char* n : {"SpeedButton8", "SpeedButton9", "SpeedButton7", "SpeedButton14"}) {
    SCOPED_TRACE(n);
    Modus(n);
    EXPECT_FALSE(knop->isEnabled());
    EXPECT_FALSE(item->isEnabled());
    Modus(n);
    EXPECT_TRUE(knop->isEnabled());
    EXPECT_TRUE(item->isEnabled());
  }
  // The tape measure releases it.
  Modus("SpeedButton22");
  Modus("SpeedButton25");
  controleer(false);
}

TEST_F(GeometrieInvoer, SchijfOmtrekKlikVerandertNietsEnZoomtNiet) {
  OpenMetSchijf(true);
  Modus("SpeedButton22");
  const Model voor = doc.model();
  const PlotToestand2D plot = v->Plot();
  // A node (view mode would grab it), the middle of a bar, empty space: each release
  // repaints, nothing is entered.
  for (const QPoint p : {Pixel(0, 4), Pixel(3, 4), Pixel(3, 2)}) {
    bool getekend = false;
    auto c = QObject::connect(v, &GeometrieVenster2D::Getekend, [&] { getekend = true; });
    QTest::mouseClick(Beeld(), Qt::LeftButton, {}, p);
    EXPECT_TRUE(QTest::qWaitFor([&] { return getekend; }, 3000));
    QObject::disconnect(c);
  }
  // A drag right and down shows no rubber band and so does not zoom.
  QTest::mousePress(Beeld(), Qt::LeftButton, {}, Pixel(1, 3.5));
  QTest::mouseMove(Beeld(), Pixel(3, 2));
  QTest::mouseRelease(Beeld(), Qt::LeftButton, {}, Pixel(5, 0.5));
  Wacht();
  EXPECT_FALSE(v->Zoemen());
  EXPECT_DOUBLE_EQ(v->Plot().WereldMinX, plot.WereldMinX);
  EXPECT_DOUBLE_EQ(v->Plot().WereldMaxY, plot.WereldMaxY);
  EXPECT_EQ(kvtest::ModelVerschillen(voor, doc.model()), std::vector<std::string>{});
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_EQ(OpenVenster<SnapNotitie>(), nullptr);
}

TEST_F(GeometrieInvoer, UndoEnRedoZonderGeschiedenisZettenAlleenHetBeeldTerug) {
  OpenMetSchijf(true);
  // A node drawn in node input: its undo belongs to node input alone.
  Modus("SpeedButton8");
  v->Klik(Pixel(3, 0), false);
  ASSERT_EQ(doc.model().AantalKnopen, 5);
  Modus("SpeedButton8");
  // An open table holding a cell it cannot read: ending it would refuse with a message.
  auto* tabel = new OpleggingenVenster(doc, Dimensie::TweeD, shell);
  tabel->Toon(nullptr);
  kvtest::Kind<StringGrid>(tabel, "StringGrid1")->Typ(2, 3, "1e");
  for (const char* knop : {"", "SpeedButton22"}) {  // view mode, plate outline input
    SCOPED_TRACE(knop);
    if (*knop) Modus(knop);
    const Model voor = doc.model();
    for (const Qt::Key toets : {Qt::Key_Z, Qt::Key_Y}) {
      QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton1"), Qt::LeftButton);
      ASSERT_GT(v->ZoomFactor(), 1);
      QTest::keyClick(v, toets, Qt::ControlModifier);
      EXPECT_EQ(v->ZoomFactor(), 1);
    }
    EXPECT_EQ(kvtest::ModelVerschillen(voor, doc.model()), std::vector<std::string>{});
    if (*knop) Modus(knop);
  }
  EXPECT_EQ(doc.model().AantalKnopen, 5);
  EXPECT_TRUE(shell.Berichten().empty());
  tabel->close();
}

}  // namespace
}  // namespace geometrieinvoer2d_ui_test
