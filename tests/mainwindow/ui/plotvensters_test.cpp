// The main window's 2D plot commands and hooks: the geometry plot, the repaint after a
// change, and the preview picture written beside a saved 2D model.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/opnamecanvas.h"
#include "core/opnameshell.h"
#include "core/svgcanvas.h"
#include "files/settingsstore.h"
#include "input2d/ui/knopenvenster2d.h"
#include "input2d/ui/stavenvenster.h"
#include "input3d/ui/beddingvenster3d.h"
#include "loads2d/ui/rijdendelastvenster.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/hoofdvensterhulp.h"
#include "model/model.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/raamwerkenvenster3d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"

namespace plotvensters_test {
namespace {

class PlotVensters : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    f = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    kvtest::StartIn2D(*f);
    f->show();
    instellingen().GeluidBoodschap = false;
  }
  void TearDown() override {
    f.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  void Portaal() {
    kvtest::ModelBouwer2D b;
    b.m.StatischeBerekening = true;
    const int k1 = b.Knoop(0, 0), k2 = b.Knoop(0, 4);
    b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
    b.Inklemming(k1);
    f->document().model() = b.m;
  }
  // A click on the first cell of grid row `rij`.
  static void KiesRij(StringGrid* grid, int rij) {
    const QRect cel = grid->visualRect(grid->model()->index(rij - grid->FixedRows(), 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cel.center());
  }
  static std::vector<Primitief> RodeLijnen(const OpnameCanvas& c, int breedte) {
    std::vector<Primitief> uit;
    for (const Primitief& p : c.VanSoort(PrimitiefSoort::Lijn))
      if (p.pen.kleur == kleuren::Rood && p.pen.breedte == breedte) uit.push_back(p);
    return uit;
  }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::unique_ptr<HoofdVenster> f;
};

TEST_F(PlotVensters, OpslaanMaaktHetVoorbeeldplaatjeInDeVoorbeeldMap) {
  Portaal();
  const std::string vorige = VoorbeeldMap();
  VoorbeeldMap() = map.bestand("cache");
  std::filesystem::create_directories(map.bestand("model"));
  const std::string pad = map.bestand("model/hal.v2.kvi");
  f->document().sessie().Databestand = pad;
  f->document().sessie().Weggeschreven = true;
  f->ZetMenuItem("SchrijvenGeg", true);
  f->Actie("SchrijvenGeg")->trigger();
  QApplication::processEvents();
  const std::string plaatje = VoorbeeldBestand2D(pad);
  VoorbeeldMap() = vorige;
  ASSERT_TRUE(std::filesystem::exists(pad)) << ::testing::PrintToString(shell.Teksten());
  // Beside the model only the model.
  std::vector<std::string> naast;
  for (const auto& e : std::filesystem::directory_iterator(map.bestand("model"))) naast.push_back(e.path().filename().string());
  EXPECT_EQ(naast, std::vector<std::string>{"hal.v2.kvi"});
  EXPECT_EQ(plaatje.rfind(map.bestand("cache") + "/hal.v2-", 0), 0u) << plaatje;
  const std::string svg = kvtest::LeesBestand(plaatje);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find(">(1)</text>"), std::string::npos);
}

TEST_F(PlotVensters, EenModelMetEenKnoopKrijgtGeenPlaatje) {
  kvtest::ModelBouwer2D b;
  b.Knoop(1, 1);
  f->document().model() = b.m;
  const std::string pad = map.bestand("punt.kvi");
  f->document().sessie().Databestand = pad;
  f->document().sessie().Weggeschreven = true;
  f->ZetMenuItem("SchrijvenGeg", true);
  f->Actie("SchrijvenGeg")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(std::filesystem::exists(pad));
  EXPECT_FALSE(std::filesystem::exists(VoorbeeldBestand2D(pad)));
}

TEST_F(PlotVensters, GeometrieplotOpentHetVensterEnVolgtWijzigingen) {
  Portaal();
  f->ZetMenuItem("plotGeometrie1", true);
  f->Actie("plotGeometrie1")->trigger();
  QApplication::processEvents();
  ASSERT_NE(OpenVenster<GeometrieVenster2D>(), nullptr);
  GeometrieVenster2D* v = OpenVenster<GeometrieVenster2D>();
  EXPECT_TRUE(QTest::qWaitFor([&] { return v->LaatsteTekening().knoopPosities.size() == 3; }, 3000));
  // A node added by a table: the shell's repaint reaches the window.
  f->document().model().KnoopCoordinaten.push_back({6, 4});
  ++f->document().model().AantalKnopen;
  f->qtShell().Herteken();
  EXPECT_TRUE(QTest::qWaitFor([&] { return v->LaatsteTekening().knoopPosities.size() == 4; }, 3000));
  // A table closes it through the document, with its frame in the workspace.
  f->document().SluitGeometrie2D();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<GeometrieVenster2D>(), nullptr);
  EXPECT_TRUE(f->werkblad()->subWindowList().isEmpty());
}

// Escape on a table opened with the geometry plot beside it is the table's Cancel: the
// table and the plot close, and no empty frame stays in the workspace.
TEST_F(PlotVensters, EscapeOpEenTabelSluitTabelEnPlotZonderLeegKader) {
  Portaal();
  instellingen().NumeriekPlusGrafisch = true;
  f->Actie("Coordinaten")->trigger();
  QApplication::processEvents();
  auto* tabel = OpenVenster<KnopenVenster2D>();
  ASSERT_NE(tabel, nullptr);
  ASSERT_NE(OpenVenster<GeometrieVenster2D>(), nullptr);
  QTest::keyClick(kvtest::Kind<StringGrid>(tabel, "StringGrid1"), Qt::Key_Escape);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<KnopenVenster2D>(), nullptr);
  EXPECT_EQ(OpenVenster<GeometrieVenster2D>(), nullptr);
  EXPECT_TRUE(f->werkblad()->subWindowList().isEmpty());
  EXPECT_TRUE(shell.Berichten().empty());  // nothing changed: nothing asked
}

// The window of 2D frames placed in 3D keeps the input menu off while it is open; a
// placement checks the node-coordinate and bar-position items.
TEST_F(PlotVensters, RaamwerkenVensterZetHetInvoermenuUitEnVinktDeGeometrie) {
  f->document().model().ProgrammaModus = "Kalvo3D";
  ASSERT_TRUE(f->Actie("InvoerControle")->isEnabled());
  QPointer<RaamwerkenVenster3D> r = RaamwerkenVenster3D::Open(f->document(), f->diensten(), nullptr, f->shell());
  ASSERT_FALSE(r.isNull());
  EXPECT_FALSE(f->Actie("InvoerControle")->isEnabled());
  f->diensten().GeometrieIngevoerd();
  EXPECT_TRUE(f->Actie("Coordinaten")->isChecked());
  EXPECT_TRUE(f->Actie("Liggingstaven")->isChecked());
  r->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(f->Actie("InvoerControle")->isEnabled());
}

// A row chosen in the moving-load window marks its bar: one paint of the 2D geometry
// window with the bar in red, 3 px wide, from node to node.
TEST_F(PlotVensters, RijdendeLastMarkeertDeStaafVanDeGekozenRij2D) {
  kvtest::ModelBouwer2D b;
  const int k1 = b.Knoop(0, 0), k2 = b.Knoop(0, 4), k3 = b.Knoop(6, 4);
  b.Staaf(k1, k2, 2e8, 0.01, 1e-4);
  b.Staaf(k2, k3, 2e8, 0.01, 1e-4);
  b.Inklemming(k1);
  f->document().model() = b.m;
  f->ZetMenuItem("plotGeometrie1", true);
  f->Actie("plotGeometrie1")->trigger();
  GeometrieVenster2D* g = OpenVenster<GeometrieVenster2D>();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return g->LaatsteTekening().knoopPosities.size() == 4; }, 3000));
  ASSERT_TRUE(f->diensten().OpenMobieleLasten);
  f->diensten().OpenMobieleLasten();
  RijdendeLastVenster* r = OpenVenster<RijdendeLastVenster>();
  ASSERT_NE(r, nullptr);
  // Only one moving-load window at a time.
  f->diensten().OpenMobieleLasten();
  EXPECT_EQ(f->werkblad()->findChildren<RijdendeLastVenster*>().size(), 1);
  KiesRij(kvtest::Kind<StringGrid>(r, "StringGrid1"), 2);
  ASSERT_EQ(g->Opties().gemarkeerdeStaaf, 2);
  const QSize maat = g->BeeldGrootte();
  OpnameCanvas c(maat.width(), maat.height());
  PlotToestand2D plot;
  const TekenUitkomst2D u = g->TekenOp(c, plot, std::nullopt);
  const std::vector<Primitief> rood = RodeLijnen(c, 3);
  ASSERT_EQ(rood.size(), 1u);
  const std::vector<Punt> uiteinden{u.knoopPosities[2], u.knoopPosities[3]};
  EXPECT_EQ(rood[0].punten, uiteinden);
  // The mark lasts one paint.
  EXPECT_TRUE(QTest::qWaitFor([&] { return g->Opties().gemarkeerdeStaaf == 0; }, 3000));
  // Close takes the window's frame with it: no empty frame stays in the workspace.
  const auto vooraf = f->werkblad()->subWindowList().size();
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(r, "BitBtn4"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(f->werkblad()->subWindowList().size(), vooraf - 1);
  EXPECT_EQ(OpenVenster<RijdendeLastVenster>(), nullptr);
}

// In 3D the chosen bar is marked in the 3D plot window (0-based there) and stays marked.
TEST_F(PlotVensters, RijdendeLastMarkeertDeStaafVanDeGekozenRij3D) {
  kvtest3d::ModelBouwer3D b;
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 4), k3 = b.Knoop(6, 0, 4);
  b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Staaf(k2, k3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Inklemming(k1);
  f->document().model() = b.m;
  GeometrieVenster3D* g = GeometrieVenster3D::Open(f->document(), f->diensten(), f->werkblad(), f->shell());
  ASSERT_NE(g, nullptr);
  f->diensten().OpenMobieleLasten();
  RijdendeLastVenster* r = OpenVenster<RijdendeLastVenster>();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(kvtest::Kind<QWidget>(r, "Panel2")->isVisibleTo(r));
  KiesRij(kvtest::Kind<StringGrid>(r, "StringGrid1"), 2);
  EXPECT_EQ(g->Opties().gemarkeerdeStaaf, 1);
  QApplication::processEvents();
  EXPECT_EQ(g->Opties().gemarkeerdeStaaf, 1);
  const QSize maat = g->BeeldGrootte();
  OpnameCanvas c(maat.width(), maat.height());
  g->TekenOp(c);
  EXPECT_EQ(RodeLijnen(c, 4).size(), 1u);
  KiesRij(kvtest::Kind<StringGrid>(r, "StringGrid1"), 1);
  EXPECT_EQ(g->Opties().gemarkeerdeStaaf, 0);
}

// In 3D the bar table and the bedding table show the bar of the chosen row in red in the
// 3D plot, and so does the bar table for the bar typed for deletion, before it asks.
TEST_F(PlotVensters, StaafTabellenMarkerenDeStaafInDe3DPlot) {
  kvtest3d::ModelBouwer3D b;
  const int k1 = b.Knoop(0, 0, 0), k2 = b.Knoop(0, 0, 4), k3 = b.Knoop(6, 0, 4), k4 = b.Knoop(6, 0, 0);
  b.Staaf(k1, k2, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Staaf(k2, k3, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Staaf(k3, k4, 2e8, 8e7, 0.01, 1e-5, 1e-4, 1e-4);
  b.Inklemming(k1);
  b.Inklemming(k4);
  f->document().model() = b.m;
  GeometrieVenster3D* g = GeometrieVenster3D::Open(f->document(), f->diensten(), f->werkblad(), f->shell());
  ASSERT_NE(g, nullptr);
  const auto rodeStaven = [&] {
    const QSize maat = g->BeeldGrootte();
    OpnameCanvas c(maat.width(), maat.height());
    g->TekenOp(c);
    return RodeLijnen(c, 4).size();
  };
  ASSERT_EQ(rodeStaven(), 0u);

  auto* staven = new StavenVenster(f->document(), f->diensten(), f->shell(), f->werkblad());
  kvtest::Kind<StringGrid>(staven, "StringGrid1")->ZetHuidigeCel(1, 2);
  EXPECT_EQ(g->Opties().gemarkeerdeStaaf, 1);
  EXPECT_EQ(rodeStaven(), 1u);
  // Bar 3 typed for deletion is marked while the question is asked; No keeps it.
  shell.Antwoord(BoxAntwoord::Nee);
  kvtest::Kind<QComboBox>(staven, "ComboBox2")->setEditText("3");
  emit kvtest::Kind<QComboBox>(staven, "ComboBox2")->lineEdit()->returnPressed();
  ASSERT_FALSE(shell.Berichten().empty());
  EXPECT_NE(shell.Berichten().back().tekst.find(TResourceLocalizer::Tekst(20000, 2620)), std::string::npos);
  EXPECT_EQ(g->Opties().gemarkeerdeStaaf, 2);
  EXPECT_EQ(f->document().model().AantalStaven, 3);
  delete staven;

  auto* bedding = new BeddingVenster3D(f->document(), f->diensten(), f->shell(), f->werkblad());
  kvtest::Kind<StringGrid>(bedding, "StringGrid1")->Typ(1, 2, " 2");
  kvtest::Kind<StringGrid>(bedding, "StringGrid1")->ZetHuidigeCel(2, 2);
  EXPECT_EQ(g->Opties().gemarkeerdeStaaf, 1);
  EXPECT_EQ(rodeStaven(), 1u);
  delete bedding;
}

}  // namespace

// The non-linear settings plot their deviations through the geometry window, which draws
// the copy it was given and leaves the model's coordinates alone.
TEST_F(PlotVensters, AfwijkingenGetekendVanEenKopie) {
  Portaal();
  auto kopie = std::make_shared<Model>(f->document().model());
  kopie->KnoopCoordinaten[1][0] = 0.25;
  f->diensten().OpenGeometrieMetKopie(kopie);
  QApplication::processEvents();
  ASSERT_NE(OpenVenster<GeometrieVenster2D>(), nullptr);
  EXPECT_EQ(OpenVenster<GeometrieVenster2D>()->Getoond().KnoopCoordinaten[1][0], 0.25);
  EXPECT_EQ(f->document().model().KnoopCoordinaten[1][0], 0.0);
}

}  // namespace plotvensters_test
