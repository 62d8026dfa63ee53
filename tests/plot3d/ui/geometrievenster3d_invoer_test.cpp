// The 3D plot window's graphical input through the window: bars by clicks and their undo,
// a support click with an open table, a portal entered by mouse against the typed one, the
// zoom rectangle and the rubber line, turning the figure, and the bar pick of the 3D bedding
// table.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "barprops/ui/generatorhulp.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "calculation/ui/document.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "input3d/ui/beddingvenster3d.h"
#include "model/model.h"
#include "numbers/format.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "support/kind.h"
#include "support/modelbouwer3d.h"
#include "support/reken3d.h"
#include "support/rekenresultaten.h"
#include "support/testhulp.h"
#include "tables/ui/opleggingenvenster.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/vensterdiensten.h"

namespace geometrievenster3d_invoer_test {
namespace {

constexpr double V = VrijeWaarde;

class Invoer3D : public ::testing::Test {
 protected:
  // The services of the windows: a test sets those it watches.
  VensterDiensten diensten;
  // The document the plot opens on: a model and session of its own.
  Document doc;
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    instellingen().GeluidBoodschap = false;
    instellingen().SnapStaaf.Ingeschakeld = false;
    doc.model() = Portaal();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<TabelVenster*>(w)) {
        t->EmergencyClose = false;
        t->close();
      }
    if (auto* open = OpenVenster<GeometrieVenster3D>()) open->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  // Four nodes of a portal in the X-Z plane, 6 wide and 4 high; with `staven` its three bars
  // and the two fixed feet.
  static Model Portaal(bool staven = true) {
    kvtest3d::ModelBouwer3D b(1);
    b.m.StatischeBerekening3D = true;
    const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 4), k3 = b.Knoop(6, 0, 4), k4 = b.Knoop(6, 0, 0);
    if (staven) {
      b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
      b.Staaf(k2, k3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
      b.Staaf(k3, k4, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
      b.Inklemming(k1);
      b.Inklemming(k4);
    }
    return b.m;
  }
  GeometrieVenster3D* Open() {
    v = GeometrieVenster3D::Open(doc, diensten, nullptr, shell);
    v->resize(1000, 700);
    Wacht();
    return v;
  }
  void Wacht() {
    bool klaar = false;
    auto c = QObject::connect(v, &GeometrieVenster3D::Getekend, [&] { klaar = true; });
    v->FormPaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return klaar; }, 3000));
    QObject::disconnect(c);
    QApplication::processEvents();
  }
  QPoint Pixel(int knoop) const {
    const Punt p = v->LaatsteTekening().knoopPosities.at(static_cast<std::size_t>(knoop));
    return {p.x, p.y};
  }
  QPoint Tussen(int a, int b, double f) const {
    const QPoint pa = Pixel(a), pb = Pixel(b);
    return {static_cast<int>(std::lround(pa.x() + f * (pb.x() - pa.x()))),
            static_cast<int>(std::lround(pa.y() + f * (pb.y() - pa.y())))};
  }
  void Knop(const char* naam) {
    auto* k = kvtest::Kind<QToolButton>(v, naam);
    ASSERT_NE(k, nullptr) << naam;
    QTest::mouseClick(k, Qt::LeftButton);
  }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  GeometrieVenster3D* v = nullptr;
};

TEST_F(Invoer3D, BarByTwoClicksThenUndoAndRedo) {
  Open();
  Knop("SpeedButton1");
  v->Klik(Pixel(1));
  EXPECT_TRUE(v->RubberLijnActief());
  v->Klik(Pixel(3));
  ASSERT_EQ(doc.model().AantalStaven, 4);
  EXPECT_EQ(doc.model().StaafKnopen[3], (std::array<int, 2>{1, 3}));
  EXPECT_FALSE(v->RubberLijnActief());
  auto* undo = kvtest::Kind<QToolButton>(v, "UndoButton");
  auto* redo = kvtest::Kind<QToolButton>(v, "RedoButton");
  EXPECT_TRUE(undo->isEnabled());
  QTest::mouseClick(undo, Qt::LeftButton);
  EXPECT_EQ(doc.model().AantalStaven, 3);
  EXPECT_TRUE(redo->isEnabled());
  QTest::keyClick(v, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(doc.model().AantalStaven, 4);
  // Ctrl+Z past the first step does nothing more.
  QTest::keyClick(v, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(v, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(doc.model().AantalStaven, 3);
}

TEST_F(Invoer3D, SupportClickWithAnOpenTable) {
  doc.model().Opleggingen[1].assign(6, V);
  Open();
  auto* tabel = new OpleggingenVenster(doc, Dimensie::DrieD, shell);
  tabel->Toon(nullptr);
  StringGrid* g = kvtest::Kind<StringGrid>(tabel, "StringGrid1");
  g->Typ(1, 3, "-2,5");  // node 2, X: a prescribed displacement typed
  Knop("SpeedButton3");
  Knop("SpeedButton6");  // pinned
  v->Klik(Pixel(1));
  // Both reach the model; the table stays open on it.
  EXPECT_EQ(doc.model().Opleggingen[1], (std::vector<double>{0, 0, 0, V, V, V}));
  EXPECT_EQ(doc.model().Opleggingen[2][0], -2.5);
  ASSERT_TRUE(tabel->isVisible());
  // An unreadable cell: the table refuses its OK and the click changes nothing.
  g->Typ(2, 3, "1e");
  v->Klik(Pixel(3));
  EXPECT_EQ(doc.model().Opleggingen[3], std::vector<double>(6, V));
  EXPECT_FALSE(shell.Berichten().empty());
}

TEST_F(Invoer3D, APortalByMouseIsThePortalTyped) {
  const Model getypt = Portaal();
  doc.model() = Portaal(false);
  doc.model().StEig.SE.assign(1, std::vector<double>{2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4, 0, 0, 0, 0, 0, 0, 0, 0});
  // The first bar typed (its section is what the next bars take), the rest by mouse.
  doc.model().StaafKnopen = {{1, 2}};
  doc.model().Scharniercodes3D = {{'V', 'V'}};
  doc.model().Excentriciteiten = {std::vector<double>(6, 0.0)};
  doc.model().StEig.WelvingZijde = {'B'};
  doc.model().AantalStaven = 1;
  Open();
  Knop("SpeedButton1");
  for (int k : {2, 3, 3, 4}) v->Klik(Pixel(k));
  Knop("SpeedButton3");  // fixed supports
  v->Klik(Pixel(1));
  v->Klik(Pixel(4));
  const Model& m = doc.model();
  EXPECT_EQ(m.AantalStaven, getypt.AantalStaven);
  EXPECT_EQ(m.StaafKnopen, getypt.StaafKnopen);
  for (int s = 0; s < 3; ++s) {
    const std::size_t b = static_cast<std::size_t>(s);
    EXPECT_EQ(std::vector<double>(m.StEig.SE[b].begin(), m.StEig.SE[b].begin() + 6),
              std::vector<double>(getypt.StEig.SE[b].begin(), getypt.StEig.SE[b].begin() + 6));
    EXPECT_EQ(m.Scharniercodes3D[b].IKnoop, 'V');
  }
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.Opleggingen[static_cast<std::size_t>(k)], getypt.Opleggingen[static_cast<std::size_t>(k)]);
}

TEST_F(Invoer3D, HingeAtTheNearerEnd) {
  Open();
  Knop("SpeedButton4");
  v->Klik(Tussen(2, 3, 0.3));
  EXPECT_EQ(doc.model().Scharniercodes3D[1].IKnoop, '7');
  v->Klik(Tussen(2, 3, 0.7));
  EXPECT_EQ(doc.model().Scharniercodes3D[1].JKnoop, '7');
  QTest::keyClick(v, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(doc.model().Scharniercodes3D[1].JKnoop, 'V');
}

TEST_F(Invoer3D, DeleteOfShiftSelectedBarsAndRedo) {
  Open();
  Knop("SpeedButton1");
  v->Klik(Tussen(1, 2, 0.5), true);
  v->Klik(Tussen(3, 4, 0.5), true);
  QTest::keyClick(v, Qt::Key_Delete);
  ASSERT_EQ(doc.model().AantalStaven, 1);
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{2, 3}));
  QTest::keyClick(v, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(doc.model().AantalStaven, 2);
  EXPECT_EQ(doc.model().StaafKnopen[0], (std::array<int, 2>{1, 2}));
}

// A bar deleted here renumbers the bars after it under the rows of an open bar-property
// window: the window ends with its OK first (what was typed reaches the bar it was typed
// for) and opens again on the bars as they are; a refused OK refuses the delete.
TEST_F(Invoer3D, DeleteEndsTheOpenBarPropertyWindowFirst) {
  diensten.EigenschappenBeeindigen = [] { return BeeindigEigenschappenVenster(true); };
  const auto rij = [](int staaf) { return staaf + 1; };  // the grid row of a bar
  for (const bool geweigerd : {true, false}) {
    SCOPED_TRACE(geweigerd ? "refused" : "passed");
    doc.model() = Portaal();
    auto* e = new StaafEigenschappenVenster3D(doc, shell);
    e->Toon(nullptr);
    QPointer<StaafEigenschappenVenster3D> oud = e;
    auto* g = kvtest::Kind<StringGrid>(e, "StringGrid1");
    ASSERT_NE(g, nullptr);
    g->Typ(1, rij(3), "getypt");
    if (geweigerd) g->Typ(4, rij(2), "0.6");  // a Poisson's ratio OK refuses
    Open();
    Knop("SpeedButton1");
    v->Klik(Tussen(1, 2, 0.5), true);  // bar 1
    QTest::keyClick(v, Qt::Key_Delete);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (geweigerd) {
      EXPECT_EQ(doc.model().AantalStaven, 3);
      ASSERT_FALSE(oud.isNull());
      EXPECT_TRUE(oud->isVisible());
      oud->EmergencyClose = false;
      oud->close();
    } else {
      ASSERT_EQ(doc.model().AantalStaven, 2);
      EXPECT_EQ(doc.model().StEig.STAAFTYPE[1], "getypt");  // old bar 3, now bar 2
      EXPECT_TRUE(oud.isNull());
      auto* nieuw = OpenVenster<StaafEigenschappenVenster3D>();
      ASSERT_NE(nieuw, nullptr);
      EXPECT_EQ(kvtest::Kind<StringGrid>(nieuw, "StringGrid1")->Cel(1, rij(2)), "getypt");
      nieuw->EmergencyClose = false;
      nieuw->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(Invoer3D, ZoomRectangleMovesTheViewOfAModelAroundTheOrigin) {
  Model& m = doc.model();
  for (auto& c : m.KnoopCoordinaten) c[0] -= 3, c[2] -= 2;  // the box centred on the origin
  Open();
  const Vector3 voor = v->Camera().Kijkpunt;
  v->MuisNeer({60, 80}, true);
  v->MuisBeweging({200, 200}, true);
  EXPECT_FALSE(v->ZoomRechthoek().isEmpty());
  v->MuisOp({200, 200}, true);
  Wacht();
  EXPECT_TRUE(v->ZoomRechthoek().isEmpty());
  EXPECT_NE(v->Camera().Kijkpunt.x, voor.x);
  EXPECT_LT(v->Camera().Ooghoek, v->Camera().BerekendeOoghoek);
}

TEST_F(Invoer3D, DraggingEmptySpaceTurnsTheFigure) {
  instellingen().MuisBeweging3D = false;
  Open();
  const int W = v->BeeldGrootte().width(), dx = W / 5;
  v->MuisNeer({W - 10, 20}, true);
  v->MuisBeweging({W - 10 - dx, 20}, true);  // about a fifth of the width to the left
  EXPECT_EQ(kvtest::Kind<QLineEdit>(v, "Edit7")->text().toStdString(), StrFixed(2.0 * dx / W, 5, 3).substr(0));
  v->MuisOp({W - 10 - dx, 20}, true);
}

TEST_F(Invoer3D, ABarClickedFillsTheRowOfTheBeddingTable) {
  diensten.StaafAangeklikt3D = [](int staaf) {
    auto* t = OpenVenster<BeddingVenster3D>();
    if (!t) return false;
    t->KiesStaaf(staaf);
    return true;
  };
  Open();
  auto* tabel = new BeddingVenster3D(doc, diensten, shell);
  tabel->Toon(nullptr);
  v->Klik(Tussen(2, 3, 0.5));
  StringGrid* g = kvtest::Kind<StringGrid>(tabel, "StringGrid1");
  EXPECT_EQ(g->Cel(1, 2), "     2");
}

// With a window open that shows one bar (per-bar diagrams, envelopes) a bar clicked goes
// there, also with hinge input on, and no hinge is placed; without one the hinge is placed.
TEST_F(Invoer3D, ABarClickedGoesToTheOpenBarWindowInPlaceOfAHinge) {
  std::vector<int> gekozen;
  bool venster = true;
  diensten.StaafVensterKiest3D = [&](int staaf) {
    if (!venster) return false;
    gekozen.push_back(staaf);
    return true;
  };
  Open();
  v->Klik(Tussen(2, 3, 0.5));
  Knop("SpeedButton4");
  v->Klik(Tussen(1, 2, 0.2));
  EXPECT_EQ(gekozen, (std::vector<int>{2, 1}));
  EXPECT_EQ(doc.model().Scharniercodes3D[0].IKnoop, 'V');
  EXPECT_EQ(doc.model().Scharniercodes3D[0].JKnoop, 'V');
  venster = false;
  v->Klik(Tussen(1, 2, 0.2));
  EXPECT_EQ(doc.model().Scharniercodes3D[0].IKnoop, '7');
}

TEST_F(Invoer3D, CombinationDisplacementAtTheMouseIsTheFactoredSum) {
  // Two cases on the portal (a sway load, a load down at node 3) and the combination
  // 1.5 × case 1 + 2 × case 2: the free corner node 2 and the settled foot node 4.
  kvtest3d::ModelBouwer3D b(2);
  b.m = Portaal();
  b.m.AantalBasisBelastingen = 2;
  b.m.KnoopBelastingen.assign(3, std::vector<double>(6 * 4 + 1, 0.0));
  b.m.AantalPuntlasten3D.assign(2, {0, 0, 0});
  b.m.Puntlasten3D.resize(2);
  b.KnoopLast(1, 2, {10, 0, 0, 0, 0, 0});
  b.KnoopLast(2, 3, {0, 0, -40, 0, 0, 0});
  b.Combinatie({1, 2}, {1.5, 2});
  b.m.Opleggingen[4][2] = -0.01;  // node 4 settles 10 mm in every case
  doc.model() = b.m;
  std::shared_ptr<Resultaten3D> r = kvtest3d::Reken3D(doc.model());
  ASSERT_TRUE(r);
  doc.ZetResultaten(kvtest::Statisch3D(r));
  doc.sessie().Uitvoer3DPlotten = true;
  doc.sessie().PlotType = PlotSoort::Vervormingen3D;
  Open();
  // The plot of the displacements says so, also after its case changed.
  EXPECT_EQ(v->windowTitle().toStdString(), TResourceLocalizer::Tekst(20000, 3466));
  auto lees = [&](const std::string& t) {
    std::array<double, 3> u{};
    std::string s = t.substr(1, t.size() - 2);
    for (char& c : s)
      if (c == ',') c = ' ';
    std::istringstream in(s);
    in >> u[0] >> u[1] >> u[2];
    return u;
  };
  instellingen().UitvoerEmachtFormaat = true;  // four digits also for small displacements
  std::array<std::array<double, 3>, 2> basis{};
  for (int c = 0; c < 2; ++c) {
    kvtest::Kind<QTabBar>(v, "TabSet1")->setCurrentIndex(c);
    Wacht();
    const std::string t = v->VerplaatsingBijKnoop(Pixel(2));
    ASSERT_FALSE(t.empty());
    basis[static_cast<std::size_t>(c)] = lees(t);
  }
  kvtest::Kind<QRadioButton>(v, "RadioButton2")->click();
  Wacht();
  const std::array<double, 3> u = lees(v->VerplaatsingBijKnoop(Pixel(2)));
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(u[k], 1.5 * basis[0][k] + 2 * basis[1][k],
                1e-3 * (1.5 * std::fabs(basis[0][k]) + 2 * std::fabs(basis[1][k])) + 1e-12);
  // The settled node: the combination gives (1.5 + 2) × −0.01, not one case's −0.01.
  EXPECT_NEAR(lees(v->VerplaatsingBijKnoop(Pixel(4)))[2], -0.035, 1e-6);
  EXPECT_EQ(v->windowTitle().toStdString(), TResourceLocalizer::Tekst(20000, 3466));
}


TEST_F(Invoer3D, EachInputModeHasItsOwnPointer) {
  Open();
  // The picture: the largest scroll area of the window.
  QWidget* beeld = nullptr;
  for (QAbstractScrollArea* a : v->findChildren<QAbstractScrollArea*>())
    if (!beeld || a->viewport()->width() * a->viewport()->height() > beeld->width() * beeld->height())
      beeld = a->viewport();
  ASSERT_NE(beeld, nullptr);
  const QPoint leeg(2, 2);  // nothing drawn there
  v->MuisBeweging(leeg, false);
  EXPECT_EQ(beeld->cursor().shape(), Qt::ArrowCursor);
  std::vector<qint64> gezien;
  for (const char* knop : {"SpeedButton1", "SpeedButton4", "SpeedButton26", "SpeedButton3"}) {
    Knop(knop);
    v->MuisBeweging(leeg, false);
    ASSERT_EQ(beeld->cursor().shape(), Qt::BitmapCursor) << knop;
    const qint64 sleutel = beeld->cursor().pixmap().cacheKey();
    EXPECT_EQ(std::count(gezien.begin(), gezien.end(), sleutel), 0) << knop;
    gezien.push_back(sleutel);
  }
  // The pinned support has a pointer apart from the fixed one.
  Knop("SpeedButton6");
  v->MuisBeweging(leeg, false);
  EXPECT_EQ(std::count(gezien.begin(), gezien.end(), beeld->cursor().pixmap().cacheKey()), 0);
  // Over a node the pointer is the cross.
  v->MuisBeweging(Pixel(1), false);
  EXPECT_EQ(beeld->cursor().shape(), Qt::CrossCursor);
}

TEST_F(Invoer3D, EachNodalLoadKindHasItsOwnPointer) {
  doc.sessie().PlotType = PlotSoort::KnoopBelastingen;
  Open();
  QWidget* beeld = nullptr;
  for (QAbstractScrollArea* a : v->findChildren<QAbstractScrollArea*>())
    if (!beeld || a->viewport()->width() * a->viewport()->height() > beeld->width() * beeld->height())
      beeld = a->viewport();
  ASSERT_NE(beeld, nullptr);
  Knop("SpeedButton18");
  const QPoint leeg(2, 2);
  std::vector<qint64> gezien;
  for (const char* soort : {"SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22", "SpeedButton23",
                            "SpeedButton24"}) {
    kvtest::Kind<QToolButton>(v, soort)->click();
    v->MuisBeweging(leeg, false);
    ASSERT_EQ(beeld->cursor().shape(), Qt::BitmapCursor) << soort;
    const qint64 sleutel = beeld->cursor().pixmap().cacheKey();
    EXPECT_EQ(std::count(gezien.begin(), gezien.end(), sleutel), 0) << soort;
    gezien.push_back(sleutel);
  }
}

}  // namespace
}  // namespace geometrievenster3d_invoer_test

namespace geometrievenster3d_invoer_test {
namespace {

std::string Tk(int n) { return TResourceLocalizer::Tekst(20000, n); }

// The input buttons carry hints of their own; the menu works the geometry input and shows its
// state; the caption and the idle hint of the picture follow the input mode.
TEST_F(Invoer3D, KnopHintsMenuEnTitelVolgenDeInvoerModus) {
  Open();
  const std::pair<const char*, int> hints[] = {{"SpeedButton3", 3152},  {"SpeedButton4", 3153},
                                               {"SpeedButton13", 3433}, {"SpeedButton14", 3434},
                                               {"SpeedButton15", 3435}, {"SpeedButton16", 3436},
                                               {"SpeedButton17", 3437}, {"SpeedButton18", 3438}};
  for (const auto& [naam, tekst] : hints) {
    auto* k = kvtest::Kind<QToolButton>(v, naam);
    ASSERT_NE(k, nullptr) << naam;
    EXPECT_EQ(k->toolTip().toStdString(), Tk(tekst)) << naam;
  }
  auto actie = [&](const char* naam) {
    auto* a = kvtest::Kind<QAction>(v, naam);
    EXPECT_NE(a, nullptr) << naam;
    return a;
  };
  for (const char* naam : {"INzoemen1", "NaarKlembord1", "tekenopties1", "NaarPrinter1", "Staafinvoermode1",
                           "Ruimtelijkegeneratie1", "Vasteondersteuning1", "Scharnierendeondersteuning1",
                           "Invoerenscharnieren1"})
    ASSERT_NE(actie(naam), nullptr);
  EXPECT_EQ(actie("tekenopties1")->text().toStdString(), Tk(1914));
  EXPECT_TRUE(actie("Staafinvoermode1")->isVisible());
  ASSERT_NE(kvtest::Kind<QMenu>(v, "OpleggingenInvoeren1"), nullptr);
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(3385));

  auto* staaf = kvtest::Kind<QToolButton>(v, "SpeedButton1");
  actie("Staafinvoermode1")->trigger();
  EXPECT_TRUE(staaf->isChecked());
  EXPECT_TRUE(actie("Staafinvoermode1")->isChecked());
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(3467));
  actie("Staafinvoermode1")->trigger();
  EXPECT_FALSE(staaf->isChecked());
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(3385));

  auto* oplegging = kvtest::Kind<QToolButton>(v, "SpeedButton3");
  actie("Scharnierendeondersteuning1")->trigger();
  EXPECT_TRUE(oplegging->isChecked());
  EXPECT_TRUE(kvtest::Kind<QToolButton>(v, "SpeedButton6")->isChecked());
  EXPECT_FALSE(actie("Vasteondersteuning1")->isChecked());
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(3469));
  v->MuisBeweging(QPoint(2, 2), false);
  EXPECT_EQ(v->Hint().toStdString(), Tk(3468));
  actie("Vasteondersteuning1")->trigger();
  EXPECT_TRUE(kvtest::Kind<QToolButton>(v, "SpeedButton5")->isChecked());
  EXPECT_FALSE(actie("Scharnierendeondersteuning1")->isChecked());
  actie("Vasteondersteuning1")->trigger();
  EXPECT_FALSE(oplegging->isChecked());

  actie("Invoerenscharnieren1")->trigger();
  EXPECT_TRUE(kvtest::Kind<QToolButton>(v, "SpeedButton4")->isChecked());
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(3471));
  v->MuisBeweging(QPoint(2, 2), false);
  EXPECT_EQ(v->Hint().toStdString(), Tk(3470));
  Knop("SpeedButton26");  // the tape measure releases the hinges
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(4501));
}

// The load plots: the caption names the member-load kind (the temperature none) and the
// nodal-load kind chosen.
TEST_F(Invoer3D, TitelNoemtDeLastSoort) {
  doc.sessie().PlotType = PlotSoort::StaafBelastingen;
  Open();
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(3461));
  Knop("SpeedButton13");
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(3486));
  kvtest::Kind<QToolButton>(v, "SpeedButton15")->click();
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(3487));
  kvtest::Kind<QToolButton>(v, "SpeedButton16")->click();
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(3461));
  kvtest::Kind<QToolButton>(v, "SpeedButton17")->click();
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(3489));
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  doc.sessie().PlotType = PlotSoort::KnoopBelastingen;
  Open();
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(3462));
  Knop("SpeedButton18");
  const char* soorten[] = {"SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22", "SpeedButton23",
                           "SpeedButton24"};
  for (int i = 0; i < 6; ++i) {
    kvtest::Kind<QToolButton>(v, soorten[i])->click();
    EXPECT_EQ(v->windowTitle().toStdString(), Tk(3491 + 2 * i)) << soorten[i];
  }
}

// The geometry modes release each other: support input after hinge input (and the reverse)
// leaves one mode on, so a click on a column foot sets a support and no hinge.
TEST_F(Invoer3D, SupportAndHingeInputReleaseEachOther) {
  doc.model().Opleggingen[1].assign(6, V);
  Open();
  auto* opleggingen = kvtest::Kind<QToolButton>(v, "SpeedButton3");
  auto* scharnieren = kvtest::Kind<QToolButton>(v, "SpeedButton4");
  Knop("SpeedButton4");
  Knop("SpeedButton3");
  EXPECT_TRUE(opleggingen->isChecked());
  EXPECT_FALSE(scharnieren->isChecked());
  v->Klik(Pixel(1));
  EXPECT_EQ(doc.model().Opleggingen[1][0], 0.0);
  EXPECT_EQ(doc.model().Scharniercodes3D[0].IKnoop, 'V');
  // Hinge input after support input takes the support kind with it: a click near a node
  // sets the hinge only.
  Knop("SpeedButton4");
  EXPECT_FALSE(opleggingen->isChecked());
  EXPECT_FALSE(kvtest::Kind<QToolButton>(v, "SpeedButton5")->isChecked());
  EXPECT_FALSE(kvtest::Kind<QToolButton>(v, "SpeedButton6")->isChecked());
  EXPECT_EQ(v->windowTitle().toStdString(), Tk(3471));
  doc.model().Opleggingen[2].assign(6, V);
  v->Klik(Tussen(2, 3, 0.1));
  EXPECT_EQ(doc.model().Scharniercodes3D[1].IKnoop, '7');
  EXPECT_EQ(doc.model().Opleggingen[2], std::vector<double>(6, V));
  // Nodes on a plane release hinge input too.
  Knop("FEMenuSpeedButton2");
  EXPECT_FALSE(scharnieren->isChecked());
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "PopupMenu1") w->hide();
}

// The idle hints of the load plots follow the mode, the cases shown and an open window that
// shows one bar; the case radios and the displacement factor have hints of their own.
TEST_F(Invoer3D, LoadPlotIdleHints) {
  EenStaafVensters3D open;
  diensten.EenStaafVenstersOpen3D = [&] { return open; };
  doc.sessie().PlotType = PlotSoort::StaafBelastingen;
  Open();
  const QPoint leeg(2, 2);
  EXPECT_EQ(v->toolTip().toStdString(), Tk(4930));
  EXPECT_EQ(kvtest::Kind<QRadioButton>(v, "RadioButton1")->toolTip().toStdString(), Tk(4438));
  EXPECT_EQ(kvtest::Kind<QRadioButton>(v, "RadioButton2")->toolTip().toStdString(), Tk(4437));
  EXPECT_EQ(kvtest::Kind<QWidget>(v, "Panel1")->toolTip().toStdString(), Tk(3398));
  v->MuisBeweging(leeg, false);
  EXPECT_EQ(v->Hint().toStdString(), Tk(3463));
  Knop("SpeedButton13");
  v->MuisBeweging(leeg, false);
  EXPECT_EQ(v->Hint().toStdString(), Tk(3460));
  open.diagrammen = true;
  Knop("SpeedButton13");
  v->MuisBeweging(leeg, false);
  EXPECT_EQ(v->Hint().toStdString(), Tk(3458));
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  open = {};
  doc.sessie().PlotType = PlotSoort::KnoopBelastingen;
  Open();
  v->MuisBeweging(leeg, false);
  EXPECT_EQ(v->Hint().toStdString(), Tk(3463));
  Knop("SpeedButton18");
  v->MuisBeweging(leeg, false);
  EXPECT_EQ(v->Hint().toStdString(), Tk(3464));
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The geometry: a click chooses the bar of the open envelope window.
  open.omhullenden = true;
  doc.sessie().PlotType = PlotSoort::Geometrie;
  Open();
  v->MuisBeweging(leeg, false);
  EXPECT_EQ(v->Hint().toStdString(), Tk(3458));
}

// With load combinations shown no load is entered graphically: the idle hint of both load
// plots says so (4439) as soon as the combination radio is clicked, also in their load input,
// at every mouse move after; the base cases bring the plot's own back, and a per-bar window
// opened meanwhile is followed at the next mouse move without anything else pressed.
TEST_F(Invoer3D, LoadPlotIdleHintsWithCombinations) {
  EenStaafVensters3D open;
  diensten.EenStaafVenstersOpen3D = [&] { return open; };
  doc.model().AantalCombinaties = 1;
  doc.model().AantalBasisBelastingenInCombinatie = {1};
  doc.model().CombinatieBasisBelastingen = {{1}};
  doc.model().CombinatieFactoren = {{1.5}};
  const QPoint leeg(2, 2);
  const auto klik = [&](const char* naam) {
    QTest::mouseClick(kvtest::Kind<QRadioButton>(v, naam), Qt::LeftButton);
    QApplication::processEvents();
  };
  struct Geval {
    PlotSoort soort;
    const char* invoer;  // the load input switch
    int invoerHint;      // its idle hint with base cases
  };
  for (const Geval& g : {Geval{PlotSoort::StaafBelastingen, "SpeedButton13", 3460},
                         Geval{PlotSoort::KnoopBelastingen, "SpeedButton18", 3464}}) {
    SCOPED_TRACE(g.invoer);
    open = {};
    doc.sessie().PlotType = g.soort;
    Open();
    ASSERT_TRUE(kvtest::Kind<QRadioButton>(v, "RadioButton2")->isEnabled());
    v->MuisBeweging(leeg, false);
    EXPECT_EQ(v->Hint().toStdString(), Tk(3463));
    klik("RadioButton2");
    EXPECT_EQ(v->Hint().toStdString(), Tk(4439));
    v->MuisBeweging(leeg, false);
    EXPECT_EQ(v->Hint().toStdString(), Tk(4439));
    klik("RadioButton1");
    EXPECT_EQ(v->Hint().toStdString(), Tk(3463));
    Knop(g.invoer);
    v->MuisBeweging(leeg, false);
    EXPECT_EQ(v->Hint().toStdString(), Tk(g.invoerHint));
    Knop(g.invoer);
    v->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The bar loads with a per-bar window opened after the plot: a click chooses its bar.
  doc.sessie().PlotType = PlotSoort::StaafBelastingen;
  Open();
  v->MuisBeweging(leeg, false);
  EXPECT_EQ(v->Hint().toStdString(), Tk(3463));
  open.diagrammen = true;
  v->MuisBeweging(leeg, false);
  EXPECT_EQ(v->Hint().toStdString(), Tk(3458));
}

// In the workspace of a 1366 × 768 screen the window opens at a size that holds its tool bar
// whole in one row, the input panel of each plot shown; in the narrower workspace of a
// 1024 × 768 screen the bar wraps. No button of the bar is squeezed below its own size (the
// load kinds and undo and redo were slivers, too narrow to be clicked).
TEST_F(Invoer3D, WerkbalkMetInvoerpaneelHeelInHetWerkblad) {
  struct Geval {
    int breedte;  // of the workspace [px]
    PlotSoort soort;
    const char* invoer;  // the button that shows the panel
  };
  for (const Geval& g : {Geval{1366, PlotSoort::StaafBelastingen, "SpeedButton13"},
                         Geval{1366, PlotSoort::KnoopBelastingen, "SpeedButton18"},
                         Geval{1366, PlotSoort::Geometrie, "SpeedButton3"},
                         Geval{1024, PlotSoort::StaafBelastingen, "SpeedButton13"},
                         Geval{1024, PlotSoort::Geometrie, "SpeedButton3"}}) {
    SCOPED_TRACE(std::to_string(g.breedte) + " " + g.invoer);
    QMdiArea werkblad;
    werkblad.resize(g.breedte, 660);  // the screen less the main window's bars
    werkblad.show();
    doc.sessie().PlotType = g.soort;
    v = GeometrieVenster3D::Open(doc, diensten, &werkblad, shell);
    QApplication::processEvents();
    Knop(g.invoer);
    QApplication::processEvents();
    auto* balk = kvtest::Kind<QWidget>(v, "DocPanel1");
    int getoond = 0;
    std::vector<QRect> plekken;
    for (const QToolButton* k : balk->findChildren<QToolButton*>()) {
      if (!k->isVisibleTo(v)) continue;
      ++getoond;
      EXPECT_GE(k->width(), k->sizeHint().width()) << k->objectName().toStdString();
      const QRect plek(k->mapTo(v, QPoint(0, 0)), k->size());
      EXPECT_TRUE(v->rect().contains(plek)) << k->objectName().toStdString();
      for (const QRect& ander : plekken) EXPECT_FALSE(ander.intersects(plek)) << k->objectName().toStdString();
      plekken.push_back(plek);
    }
    EXPECT_GE(getoond, 8);
    EXPECT_TRUE(werkblad.viewport()->rect().contains(v->parentWidget()->geometry()));
    v->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace geometrievenster3d_invoer_test
