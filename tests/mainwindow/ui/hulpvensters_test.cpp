// The windows around the work: the start window, the tip of the day, the capabilities and
// changes windows, help from the menu and from every table's Help button, and the
// explanatory pictures of the tables.
#include "mainwindow/ui/hulpvensters.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "barprops/ui/eurocode3gegevensvenster.h"
#include "calculation/berekeningsweg.h"
#include "calculation/ui/startberekeningvenster.h"
#include "core/opnameshell.h"
#include "earthquake/ui/spectrumplotvenster.h"
#include "files/datamap.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "loads2d/ui/staafbelastingvenster.h"
#include "loads3d/ui/knoopbelastingvenster3d.h"
#include "loads3d/ui/puntlastvenster3d.h"
#include "loads3d/ui/temperatuurbelastingvenster3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "mainwindow/hulp.h"
#include "mainwindow/mogelijkheden.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/hoofdvensterhulp.h"
#include "mainwindow/ui/hulpopener.h"
#include "mainwindow/ui/hulppaginavenster.h"
#include "mainwindow/ui/mogelijkhedenvenster.h"
#include "mainwindow/ui/startvenster.h"
#include "mainwindow/ui/tipvandedagvenster.h"
#include "mainwindow/ui/wijzigingenvenster.h"
#include "mainwindow/venstertabel.h"
#include "model/model.h"
#include "plot2d/ui/rastervenster.h"
#include "plot2d/ui/resultaatkeuzevenster2d.h"
#include "plot2d/ui/snapvenster.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/knooplastdialoog3d.h"
#include "plot3d/ui/portaalgeneratorvenster3d.h"
#include "plot3d/ui/puntlastdialoog3d.h"
#include "plot3d/ui/tekenoptiesvenster3d.h"
#include "plot3d/ui/temperatuurlastdialoog3d.h"
#include "plot3d/ui/verdeeldelastdialoog3d.h"
#include "plot3d/ui/willekeurigelastdialoog3d.h"
#include "plot3d/ui/zichtbarestavenvenster3d.h"
#include "report/ui/rapporteditor.h"
#include "results3d/ui/numeriekeuitvoervenster.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/belastingsoortkiezer.h"
#include "windows/ui/invoerdocument.h"
#include "windows/ui/label3d.h"
#include "windows/ui/tabelvenster.h"
#include "windows/ui/uitlegplaatje.h"
#include "windows/ui/vensterhulp.h"
#include "windows/ui/vensterplaatsing.h"

namespace hulpvensters_test {
namespace {

namespace fs = std::filesystem;

void ZetTaal(int taalKeuzeNr) {
  instellingen().TaalKeuzeNr = taalKeuzeNr;
  instellingen().TaalOffset = TaalOffsetVoor(taalKeuzeNr);
}

class HulpVensters : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    shell.hulpOpener = [this](const std::string& a) {
      geopend.push_back(a);
      return true;
    };
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "TKv2AboutBox" || w->objectName() == "TForm68" || w->objectName() == "TTipOfDayForm") w->close();
    delete HulpPaginaVenster::Instantie();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
    ZetTaal(2);
  }
  // The page a recorded address names ("nl/Output2D", with its section
  // "en/NumericalInputBeamproperties3D#geometrie"), or "" when it is no page of ours.
  static std::string Pagina(const std::string& adres) {
    std::string pad = adres.rfind("file://", 0) == 0 ? adres.substr(7) : adres, sectie;
    if (const auto hekje = pad.find('#'); hekje != std::string::npos) {
      sectie = pad.substr(hekje);
      pad.erase(hekje);
    }
    if (!fs::is_regular_file(pad)) return {};
    const fs::path p(pad);
    return p.parent_path().filename().string() + "/" + p.stem().string() + sectie;
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::vector<std::string> geopend;
  OpnameShell zonderOpener;  // a shell without an opener of its own: the program's opens
};

// ---- start window ------------------------------------------------------------------------

TEST_F(HulpVensters, StartVensterBewaartDeSchermmaatEnWaarschuwtBijVGA) {
  {
    StartVenster v(shell, nullptr, QSize(1920, 1080));
    EXPECT_EQ(LeesWaarde("Schermformaat", "Schermformaat", ""), "(1920*1080)");
    EXPECT_EQ(v.Label3D2->text().toStdString(), "Version: 10.60");
    EXPECT_EQ(kvtest::Kind<QLabel>(v, "Label4")->text().toStdString(),
              "(" + std::to_string(QSysInfo::WordSize) + " bits version)");
    EXPECT_EQ(v.Label3D1->text().toStdString(), "Kalvoran developers");
  }
  EXPECT_TRUE(shell.Berichten().empty());
  SchrijfVensterPositie("KnopenVenster2D", 1, 2, 300, 200);
  { StartVenster v(shell, nullptr, QSize(641, 480)); }
  EXPECT_TRUE(shell.Berichten().empty());
  int x, y, w, h;
  EXPECT_FALSE(LeesVensterPositie("KnopenVenster2D", x, y, w, h));  // another size: placements gone
  { StartVenster v(shell, nullptr, QSize(640, 480)); }
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  EXPECT_EQ(shell.Berichten()[0].tekst, TResourceLocalizer::Tekst(20000, 404));
}

TEST_F(HulpVensters, SluitanimatieVijftigTikkenVijfPixelsPerTik) {
  QPointer<StartVenster> v = new StartVenster(shell, nullptr, QSize(1920, 1080));
  v->show();
  v->move(100, 80);
  const QPoint begin = v->pos();
  // Enter closes the window as its close button does.
  QTest::keyClick(v, Qt::Key_Return);
  ASSERT_TRUE(kvtest::Kind<QTimer>(*v, "Timer3")->isActive());
  kvtest::Kind<QTimer>(*v, "Timer3")->stop();  // the ticks by hand, as the timer gives them
  v->Timer3Tick();
  // The split phase: two halves with a gap between them.
  EXPECT_EQ(v->mask().rectCount(), 2);
  EXPECT_FALSE(v->mask().contains(QPoint(v->width() / 2, 1)));
  for (int i = 1; i < 49; ++i) v->Timer3Tick();
  ASSERT_TRUE(v && v->isVisible());
  EXPECT_EQ(v->pos(), begin + QPoint(245, 245));
  v->Timer3Tick();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(v.isNull());
}

TEST_F(HulpVensters, VoorbeeldOpentDeKeuzeEnSluitMeteen) {
  QPointer<StartVenster> v = new StartVenster(shell, nullptr, QSize(1920, 1080));
  v->show();
  int keuze = 0;
  v->VoorbeeldOpenen = [&] { ++keuze; };
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "SpeedButton1"), Qt::LeftButton);
  EXPECT_EQ(keuze, 1);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(v.isNull());
}

TEST_F(HulpVensters, StartVensterSluitOokHetMogelijkhedenVenster) {
  auto* v = new StartVenster(shell, nullptr, QSize(1920, 1080));
  v->show();
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn2"), Qt::LeftButton);
  QPointer<MogelijkhedenVenster> m = MogelijkhedenVenster::Instantie();
  ASSERT_FALSE(m.isNull());
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(m.isNull());
  EXPECT_EQ(MogelijkhedenVenster::Instantie(), nullptr);
}

TEST_F(HulpVensters, StartVensterBedektNietWatHetOpent) {
  // The start window stays in front of the main window, not of every window (it hid the
  // capabilities window and the help it opens); the capabilities window is its own, in
  // front of it, and opens beside it where the screen has room.
  QWidget hoofd;
  hoofd.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  hoofd.show();
  QPointer<StartVenster> v = StartVenster::Open(shell, {}, {}, &hoofd);
  ASSERT_FALSE(v.isNull());
  EXPECT_FALSE(v->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(v->isWindow());
  EXPECT_EQ(v->parentWidget(), &hoofd);
  const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
  v->move(scherm.topLeft());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn2"), Qt::LeftButton);
  MogelijkhedenVenster* m = MogelijkhedenVenster::Instantie();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->isWindow());
  EXPECT_EQ(m->parentWidget(), v.data());
  EXPECT_TRUE(scherm.contains(m->frameGeometry()));
  if (v->frameGeometry().right() + m->frameGeometry().width() < scherm.right())
    EXPECT_FALSE(m->frameGeometry().intersects(v->frameGeometry()));
  else
    EXPECT_EQ(m->frameGeometry().right(), scherm.right());
  v->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(MogelijkhedenVenster::Instantie(), nullptr);
}

// ---- tip of the day ---------------------------------------------------------------------

TEST_F(HulpVensters, OntbrekendTipsBestandNoemtDeNaamKnoppenUit) {
  TipVanDeDagVenster v("nergens.tip", 1, shell);
  EXPECT_EQ(v.Tip->text().toStdString(),
            "The file with tips nergens.tip is not available. No tips therefore!!!   Close this window.");
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(v, "BitBtn2")->isEnabled());
  EXPECT_FALSE(kvtest::Kind<QAbstractButton>(v, "BitBtn1")->isEnabled());
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(v, "BitBtn3")->text(), "&Close");
  TipVanDeDagVenster nl("nergens.tip", 0, shell);
  EXPECT_EQ(nl.windowTitle(), "Tip van de dag");
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(nl, "BitBtn3")->text(), "&Sluiten");
}

TEST_F(HulpVensters, TipVolgendeEnToelichting) {
  TipVanDeDagVenster v("KV2TipEng.tip", 1, shell, nullptr, 5u);
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(v, "BitBtn2")->isEnabled());
  const auto& regels = v.Tips().Regels();
  const std::size_t eerste = v.Tips().Huidig();
  EXPECT_EQ(eerste % 2, 0u);
  EXPECT_EQ(v.Tip->text().toStdString(), regels[eerste]);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn2"), Qt::LeftButton);
  EXPECT_EQ(v.Tip->text().toStdString(), regels[(eerste + 2) % regels.size()]);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn1"), Qt::LeftButton);
  ASSERT_EQ(geopend.size(), 1u);
  EXPECT_EQ(Pagina(geopend[0]), "en/" + HulpPaginaVanContext(std::stoi(regels[(eerste + 2) % regels.size() + 1])));
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST_F(HulpVensters, UitgevinktEnGeslotenGeenTipBijDeVolgendeStart) {
  {
    TipVanDeDagVenster v("KV2TipEng.tip", 1, shell);
    ASSERT_TRUE(v.ShowOnStartup->isChecked());  // ticked once, when it opens
    v.ShowOnStartup->setChecked(false);
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn3"), Qt::LeftButton);
  }
  Instellingen in;
  LeesTipsOfTheDay(in, shell);
  EXPECT_FALSE(in.TipsOfTheDay);
  // The next start reads the setting and shows no tip.
  HoofdVenster f({}, &shell);
  ToonTipBijStart(f);
  QApplication::processEvents();
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible() && w->objectName() == "TTipOfDayForm");
}

// ---- capabilities and changes ---------------------------------------------------------

TEST_F(HulpVensters, MogelijkhedenInHetNederlandsEnEenTegelijk) {
  ZetTaal(1);
  QPointer<MogelijkhedenVenster> a = MogelijkhedenVenster::Open(nullptr);
  EXPECT_EQ(a->windowTitle(), "Mogelijkheden van het programma");
  EXPECT_EQ(kvtest::Kind<QAbstractButton>(*a, "BitBtn1")->text(), "&Sluiten");
  const QStringList regels = kvtest::Kind<QPlainTextEdit>(*a, "Memo1")->toPlainText().split('\n');
  ASSERT_GE(regels.size(), 21);
  EXPECT_EQ(regels[3].toStdString(), MogelijkhedenLijn);
  QPointer<MogelijkhedenVenster> b = MogelijkhedenVenster::Open(nullptr);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(a.isNull());
  EXPECT_EQ(MogelijkhedenVenster::Instantie(), b.data());
  b->close();
}

TEST_F(HulpVensters, WijzigingenPerTaalGescrolldNaarHetEinde) {
  std::string inhoud;
  for (int v = 0; v < 40; ++v) inhoud += "Version 9." + std::to_string(60 + v) + "\n--\n1. Note.\n2. Another note.\n \n";
  inhoud += "Version 10.00\n--\n1. The last.\n";
  kvtest::SchrijfBestand(map.bestand("changes.txt"), inhoud);
  for (int taal : {1, 2, 3}) {
    SCOPED_TRACE(taal);
    ZetTaal(taal);
    auto* w = new WijzigingenVenster(nullptr, map.bestand("changes.txt"));
    w->resize(400, 200);
    w->show();
    QApplication::processEvents();
    const QStringList r = kvtest::Kind<QPlainTextEdit>(*w, "Memo1")->toPlainText().split('\n');
    EXPECT_EQ(r.first().toStdString(), std::string(taal == 1 ? "Versie" : "Version") + " 9.60");
    EXPECT_EQ(r[1].size(), 17);
    EXPECT_EQ(r[r.size() - 2].size(), 19);
    EXPECT_EQ(r.last(), "1. The last.");
    QScrollBar* s = kvtest::Kind<QPlainTextEdit>(*w, "Memo1")->verticalScrollBar();
    EXPECT_GT(s->maximum(), 0);
    EXPECT_EQ(s->value(), s->maximum());
    w->close();
  }
}

// Both windows open where they were closed in the workspace.
TEST_F(HulpVensters, MogelijkhedenEnWijzigingenOnthoudenHunPlaats) {
  QMdiArea werkblad;
  werkblad.resize(1200, 900);
  werkblad.show();
  const std::vector<std::pair<const char*, std::function<QWidget*()>>> vensters = {
      {"TForm68", [&] { return MogelijkhedenVenster::Open(&werkblad); }},
      {"TKV2Wijzigingen", [&] { return WijzigingenVenster::Open(&werkblad); }},
  };
  for (const auto& [naam, open] : vensters) {
    SCOPED_TRACE(naam);
    QWidget* w = open();
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->move(130, 70);
    sub->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* weer = open();
    EXPECT_EQ(weer->parentWidget()->pos(), QPoint(130, 70));
    weer->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The Eurocode 3 shape editor shows the four shapes' pictures on their tabs.
TEST_F(HulpVensters, VormPlaatjesOpDeTabbladenVanDeEurocode3Gegevens) {
  kvtest::ModelBouwer2D b;
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Staaf(1, 2, 2.1e8, 0.01, 1e-4);
  b.m.StatischeBerekening = true;
  b.m.SpanningsBerekening2D = true;
  b.m.SpanningsControleElastisch = false;
  b.m.KnikControleEC3 = true;
  b.m.StEig.STAAFTYPE.assign(2, "");
  InvoerDocument doc;
  doc.model() = b.m;
  QPointer<Eurocode3GegevensVenster> w = Eurocode3GegevensVenster::Open(doc, shell, nullptr, OntwerpModus::Staven);
  ASSERT_FALSE(w.isNull());
  const std::pair<const char*, const char*> vormen[] = {
      {"VormPlaatje1", "ihprofiel.svg"}, {"VormPlaatje2", "kokerprofiel.svg"}, {"VormPlaatje3", "buisprofiel.svg"}, {"VormPlaatje4", "uprofiel.svg"}};
  for (const auto& [naam, bestand] : vormen) {
    auto* l = kvtest::Kind<QLabel>(w, naam);
    ASSERT_NE(l, nullptr) << naam;
    EXPECT_FALSE(l->pixmap().isNull());
    EXPECT_EQ(fs::path(l->property("plaatje").toString().toStdString()).filename().string(), bestand);
  }
  delete w.data();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- help ---------------------------------------------------------------------------------

class HulpInHetHoofdvenster : public HulpVensters {
 protected:
  void SetUp() override {
    HulpVensters::SetUp();
    f = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    kvtest::StartIn2D(*f);
    f->show();
    instellingen().GeluidBoodschap = false;
  }
  void TearDown() override {
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (auto* t = qobject_cast<TabelVenster*>(s->widget())) t->EmergencyClose = false;
    f.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HulpVensters::TearDown();
  }
  void Kies(const char* item) {
    f->Actie(item)->trigger();
    QApplication::processEvents();
  }
  // A frame of the row's dimension, its coordinates accepted: every table can open.
  void Bouw(ModelSoort soort) {
    if (soort == ModelSoort::DrieD) {
      kvtest3d::ModelBouwer3D b(1);
      b.m.StatischeBerekening3D = true;
      b.Knoop(0, 0, 0);
      b.Knoop(4, 0, 0);
      b.Staaf(1, 2, 2e8, 8e7, 0.01, 2e-4, 1e-4, 1e-4);
      b.Inklemming(1);
      f->document().model() = b.m;
    } else {
      kvtest::ModelBouwer2D b(1);
      b.m.StatischeBerekening = true;
      b.Knoop(0, 0);
      b.Knoop(4, 0);
      b.Staaf(1, 2, 2e8, 0.01, 1e-4);
      b.Inklemming(1);
      f->document().model() = b.m;
    }
    f->document().sessie().GoedeCoordinaten = true;
    f->MenuInstellen3D();
    f->InstellenMenuCodes(true);
  }
  QWidget* Zichtbaar(const std::string& naam) {
    for (QWidget* w : QApplication::allWidgets())
      if (w->isVisible() && w->objectName().toStdString() == naam) return w;
    return nullptr;
  }
  static void Sluit(QWidget* w) {
    if (auto* t = qobject_cast<TabelVenster*>(w)) t->EmergencyClose = false;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->close();
    else w->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Every window but the main window closed, without their questions.
  void SluitAlles() {
    // A window that closes may close the windows it owns: each round looks again.
    for (int ronde = 0; ronde < 50; ++ronde) {
      QWidget* open = nullptr;
      for (QMdiSubWindow* sub : f->werkblad()->subWindowList())
        if (sub->widget()) open = sub->widget();
      for (QWidget* o : QApplication::topLevelWidgets())
        if (!open && o->isVisible() && o != f.get()) open = o;
      if (!open) break;
      Sluit(open);
    }
    shell.Wis();
  }

  std::unique_ptr<HoofdVenster> f;
};

TEST_F(HulpInHetHoofdvenster, HelpOpdrachtEnOnderwerpItemsOpenenHunPagina) {
  Kies("HulpIndex1");
  ASSERT_EQ(geopend.size(), 1u);
  EXPECT_EQ(Pagina(geopend[0]), "en/index");
  for (const auto& [item, pagina] : HulpOnderwerpItems()) {
    SCOPED_TRACE(item);
    geopend.clear();
    ASSERT_TRUE(f->Actie(item)->isEnabled());
    Kies(item);
    ASSERT_EQ(geopend.size(), 1u);
    EXPECT_EQ(Pagina(geopend[0]), std::string("en/") + pagina);
  }
  ZetTaal(1);
  geopend.clear();
  Kies("Keuzetypeberekening1");
  EXPECT_EQ(Pagina(geopend.at(0)), "nl/TypeOfCalculation");
  EXPECT_TRUE(shell.Berichten().empty());
}

// Every table that a menu item opens: its Help button opens its topic's page, and its
// explanatory picture (when its input has one) is ours, in Dutch the Dutch drawing.
TEST_F(HulpInHetHoofdvenster, F1OpEenMenuItemOpentZijnOnderwerp) {
  // The node-load item carries context 340; the help command's own F1 must not win.
  QAction* a = f->Actie("Knoopbelastingen1");
  ASSERT_NE(a, nullptr);
  QMenu* menu = nullptr;
  for (QObject* o : a->associatedObjects())
    if (auto* m = qobject_cast<QMenu*>(o)) menu = m;
  ASSERT_NE(menu, nullptr);
  menu->popup(f->mapToGlobal(QPoint(20, 20)));
  QApplication::processEvents();
  menu->setActiveAction(a);
  QTest::keyClick(menu, Qt::Key_F1);
  QApplication::processEvents();
  ASSERT_EQ(geopend.size(), 1u);
  EXPECT_EQ(Pagina(geopend[0]), "en/" + HulpPaginaVanContext(340));
  EXPECT_NE(HulpPaginaVanContext(340), "index");
  EXPECT_FALSE(menu->isVisible());
  // Every item with a number has a page of its own.
  for (const auto& [item, context] : MenuHelpContexten()) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(HulpPaginaVanContext(context).empty());
  }
}

TEST_F(HulpInHetHoofdvenster, ElkeTabelOpentZijnHulpEnToontZijnPlaatje) {
  int tabellen = 0, plaatjes = 0;
  for (int taal : {2, 1}) {
    ZetTaal(taal);
    for (const VensterRegel& r : VensterRegels()) {
      if (!*r.menuItem || !r.openen.standaard) continue;
      SCOPED_TRACE(std::string(r.naam) + " language " + std::to_string(taal));
      Bouw(r.voorwaarde.soort);
      Kies(r.menuItem);
      auto* t = qobject_cast<TabelVenster*>(Zichtbaar(r.naam));
      if (!t) continue;  // a row of the other dimension's item
      ++tabellen;
      ASSERT_NE(t->BitBtn3, nullptr);
      ASSERT_TRUE(t->BitBtn3->isEnabled());
      geopend.clear();
      shell.Wis();
      QTest::mouseClick(t->BitBtn3, Qt::LeftButton);
      ASSERT_EQ(geopend.size(), 1u);
      EXPECT_FALSE(Pagina(geopend[0]).empty()) << geopend[0];
      EXPECT_EQ(Pagina(geopend[0]).substr(0, 3), taal == 1 ? "nl/" : "en/");
      EXPECT_TRUE(shell.Berichten().empty());
      const std::string plaatje = UitlegPlaatjeVan(r.naam);
      if (!plaatje.empty()) {
        ++plaatjes;
        auto* l = kvtest::Kind<QLabel>(t, taal == 1 ? "Image1" : "Image2");
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(l->pixmap().isNull());
        const std::string pad = l->property("plaatje").toString().toStdString();
        EXPECT_EQ(fs::path(pad).filename().string(), plaatje + (taal == 1 ? ".nl.svg" : ".svg"));
      }
      Sluit(t);
    }
  }
  EXPECT_GT(tabellen, 30);
  EXPECT_GT(plaatjes, 20);
}

// ---- the help window ----------------------------------------------------------------------

// No desktop browser is asked for a local page: the page shows in the program's own help
// window, which follows its links, goes back and forward, and serves the next page too.
TEST_F(HulpVensters, PaginaInHetEigenHulpvensterZonderBrowser) {
  // Whatever would go to the desktop lands in this browser's source instead.
  QTextBrowser buiten;
  for (const char* schema : {"file", "http", "https"}) QDesktopServices::setUrlHandler(schema, &buiten, "setSource");
  const HulpOpener opener = HulpOpenen(zonderOpener);  // the program's own
  ASSERT_TRUE(ToonHelpContext(340, 2, opener, shell));
  HulpPaginaVenster* h = HulpPaginaVenster::Instantie();
  ASSERT_NE(h, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(h->isVisible());
  EXPECT_EQ(h->windowTitle().toStdString(), "Node loads (2D) - Help");
  EXPECT_FALSE(h->TerugKnop->isEnabled());
  QTest::mouseClick(h->InhoudKnop, Qt::LeftButton);
  EXPECT_EQ(h->windowTitle().toStdString(), "Kalvoran help - Help");
  ASSERT_TRUE(h->TerugKnop->isEnabled());
  QTest::mouseClick(h->TerugKnop, Qt::LeftButton);
  EXPECT_EQ(h->windowTitle().toStdString(), "Node loads (2D) - Help");
  ASSERT_TRUE(h->VooruitKnop->isEnabled());
  QTest::mouseClick(h->VooruitKnop, Qt::LeftButton);
  EXPECT_EQ(h->windowTitle().toStdString(), "Kalvoran help - Help");
  // A link of the contents, and the next topic in the same window, in Dutch.
  h->Browser->setSource(h->Browser->source().resolved(QUrl("PlasticHinges.htm")));
  EXPECT_EQ(h->windowTitle().toStdString(), "Plastic hinges - Help");
  ASSERT_TRUE(ToonHelpContext(1000, 1, opener, shell));
  EXPECT_EQ(HulpPaginaVenster::Instantie(), h);
  EXPECT_EQ(h->Browser->documentTitle().toStdString(), "Over Kalvoran");
  EXPECT_TRUE(h->Browser->toPlainText().contains("schematisering"));
  // Asked while a modal dialog runs, the window belongs to that dialog (else it takes no
  // click) and stays open on its own when the dialog closes.
  {
    QDialog modaal;
    modaal.setModal(true);
    modaal.show();
    QApplication::processEvents();
    ASSERT_TRUE(ToonHelpContext(1000, 2, opener, shell));
    EXPECT_EQ(h->parentWidget(), &modaal);
    EXPECT_TRUE(h->isVisible());
    modaal.close();
  }
  ASSERT_EQ(HulpPaginaVenster::Instantie(), h);
  EXPECT_EQ(h->parentWidget(), nullptr);
  EXPECT_TRUE(h->isVisible());
  for (const char* schema : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(schema);
  EXPECT_TRUE(buiten.source().isEmpty());
  EXPECT_TRUE(shell.Berichten().empty());
  // A topic of a section of a page shows that section, a section near the end of its page
  // too, in a window taller than the rest of the page.
  h->resize(640, 700);
  ASSERT_TRUE(ToonHelpContext(329, 2, opener, shell));
  QApplication::processEvents();
  EXPECT_EQ(h->Browser->source().fileName().toStdString(), "NumericalInputBeamproperties3D.htm");
  EXPECT_EQ(h->Browser->source().fragment().toStdString(), "dwarskracht");
  // Its heading at the top of the view, also as the last section but two of the page (the
  // view stopped at the end of the page and showed the stresses above it).
  QTextBlock kop = h->Browser->document()->begin();
  while (kop.isValid() && kop.text() != "Shear deformations") kop = kop.next();
  ASSERT_TRUE(kop.isValid());
  const double boven = h->Browser->document()->documentLayout()->blockBoundingRect(kop).top();
  EXPECT_NEAR(h->Browser->verticalScrollBar()->value(), boven, 2 * h->Browser->fontMetrics().height());
  // A file that is not there opens nothing.
  EXPECT_FALSE(HulpPaginaVenster::Toon(map.bestand("geen.htm")));
}

// ---- F1 and the Help buttons of every window -------------------------------------------------

// The Help button of a window: a visible button whose caption is text 363.
QAbstractButton* HelpKnopVan(QWidget* w) {
  const QString help = QString::fromStdString(TResourceLocalizer::Tekst(instellingen().TaalOffset, 363));
  for (auto* b : w->findChildren<QAbstractButton*>())
    if (b->text() == help && b->isVisibleTo(w)) return b;
  return nullptr;
}

TEST_F(HulpInHetHoofdvenster, F1InDrieVenstersOpentDrieOnderwerpen) {
  struct Geval { const char* item; const char* venster; const char* pagina; };
  const Geval gevallen[] = {{"Knoopbelastingen1", "TForm23", "en/InputNodalLoads2D"},
                            {"Typeberekening1", "TForm86", "en/TypeOfCalculation"},
                            {"UnitskNandmeters1", "TKV2_Eenheden", "en/Options"}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.venster);
    Bouw(ModelSoort::TweeD);
    Kies(g.item);
    QWidget* w = Zichtbaar(g.venster);
    ASSERT_NE(w, nullptr);
    shell.Wis();
    geopend.clear();
    // In a control of the window, as a user presses it.
    const auto knoppen = w->findChildren<QAbstractButton*>();
    QWidget* in = knoppen.isEmpty() ? w : static_cast<QWidget*>(knoppen.front());
    QTest::keyClick(in, Qt::Key_F1);
    ASSERT_EQ(geopend.size(), 1u);
    EXPECT_EQ(Pagina(geopend[0]), g.pagina);
    EXPECT_TRUE(shell.Berichten().empty());
    SluitAlles();
  }
  // The main window itself: the start page, as the help command.
  geopend.clear();
  QTest::keyClick(f.get(), Qt::Key_F1);
  ASSERT_EQ(geopend.size(), 1u);
  EXPECT_EQ(Pagina(geopend[0]), "en/index");
  // F1 with Ctrl stays the window's own key.
  geopend.clear();
  QTest::keyClick(f.get(), Qt::Key_F1, Qt::ControlModifier);
  EXPECT_TRUE(geopend.empty());
}

// Every window of the table with a help topic, opened as the program opens it: its Help
// button (when it shows one) and F1 in it open the page of its topic, without a message.
// A window whose topic follows what it shows names the part it shows, which the table has;
// any other opens the table's topic of its form name.
// Then every question for help the window can ask, not only its own topic: on each page of
// its tab sets every Help button it shows, F1, and every note that opens the help when
// clicked; each opens a page of the help set (and the section it names) in every language
// folder, without a message.
TEST_F(HulpInHetHoofdvenster, ElkVensterMetEenOnderwerpOpentZijnPagina) {
  auto plot3D = [&]() -> GeometrieVenster3D* {
    Kies("plotGeometrie1");
    return qobject_cast<GeometrieVenster3D*>(Zichtbaar("TPlotGeometrie3D"));
  };
  auto plot2D = [&]() -> QWidget* {
    Kies("plotGeometrie1");
    return Zichtbaar("TForm43");
  };
  // The windows that no menu item opens, made as the window that opens them makes them.
  std::map<std::string, std::function<QWidget*()>> maak = {
      {"TStartBerekening",
       [&]() -> QWidget* {
         StartBerekeningVenster::Omgeving o;
         o.shell = &shell;
         o.document = &f->document();
         o.werkblad = f->werkblad();
         return StartBerekeningVenster::Open(o);
       }},
      {"TForm54",
       [&]() -> QWidget* {
         NumeriekeUitvoerVenster::Omgeving o;
         o.shell = &shell;
         return NumeriekeUitvoerVenster::Open(f->document(), o, f->werkblad());
       }},
      {"TForm49", [&]() -> QWidget* { return ResultaatKeuzeVenster2D::Open(f->document(), f->diensten(), f->werkblad(), shell); }},
      {"TForm114", [&]() -> QWidget* {
         GeometrieVenster3D* p = plot3D();
         return TekenOptiesVenster3D::Open(p->document(), p, shell);
       }},
      {"TSelectieStaven3D",
       [&]() -> QWidget* {
         GeometrieVenster3D* p = plot3D();
         return ZichtbareStavenVenster3D::Open(p->document(), p, shell);
       }},
      {"TPlotSpectrum",
       [&]() -> QWidget* {
         auto* v = new SpectrumPlotVenster(f->document(), shell);
         ToonInWerkblad(f->werkblad(), v);
         return v;
       }},
      {"TForm56", [&]() -> QWidget* { return RasterVenster::Open(f->document(), f->diensten(), plot2D(), shell); }},
      {"TForm58", [&]() -> QWidget* { return SnapVenster::Open(f->document(), plot2D(), shell); }},
      {"TForm113",
       [&]() -> QWidget* {
         GeometrieVenster3D* p = plot3D();
         return PortaalGeneratorVenster3D::Open(p->document(), p->diensten(), p, shell);
       }},
      {"TKv2_3DGRafischPuntlasten",
       [&]() -> QWidget* {
         GeometrieVenster3D* p = plot3D();
         return KnoopLastDialoog3D::Open(p->document(), p, shell, 2, 0);
       }},
      {"TGrafischeInvoer3DVerdeeldeStaafbelasting",
       [&]() -> QWidget* {
         GeometrieVenster3D* p = plot3D();
         return VerdeeldeLastDialoog3D::Open(p->document(), p, shell, 1, 3);
       }},
      {"TGrafischeInvoer3DPuntlastStaafbelasting",
       [&]() -> QWidget* {
         GeometrieVenster3D* p = plot3D();
         return PuntLastDialoog3D::Open(p->document(), p, shell, 1, 3);
       }},
      {"TGrafischeInvoer3DTempStaafbelasting",
       [&]() -> QWidget* {
         GeometrieVenster3D* p = plot3D();
         return TemperatuurLastDialoog3D::Open(p->document(), p, shell, 1);
       }},
      {"TKv2_3DGrafischeInvoerWillekurigeStaafBelasting",
       [&]() -> QWidget* {
         GeometrieVenster3D* p = plot3D();
         return WillekeurigeLastDialoog3D::Open(p->document(), p, shell, 1, 3);
       }},
  };
  // The bar-load tables, which the chooser of their dimension opens by kind.
  std::vector<std::pair<const char*, int>> soorten;
  for (const StaafLastSoort2D s : kStaafLastSoorten2D)
    if (Gegevens(s).tabel) soorten.push_back({Gegevens(s).tabel, static_cast<int>(s)});
  for (const StaafLastSoort3D s : kStaafLastSoorten3D)
    if (Gegevens(s).tabel) soorten.push_back({Gegevens(s).tabel, static_cast<int>(s)});
  for (const auto& [naam, soort] : soorten) {
    maak[naam] = [&, naam = std::string(naam), soort = soort]() -> QWidget* {
      Kies("Staafbelastingen1");
      auto* kiezer = f->findChild<BelastingSoortKiezer*>();
      if (!kiezer) return nullptr;
      kiezer->OpenSoort(soort);
      QApplication::processEvents();
      return Zichtbaar(naam);
    };
  }
  int bekeken = 0, knoppen = 0, vragen = 0;
  // One question for help: it opens one page of ours, which both language folders hold (German
  // reads the English), with the section it names, and says nothing.
  const auto vraag = [&](const std::string& wat, const std::function<void()>& stel) {
    SCOPED_TRACE(wat);
    shell.Wis();
    geopend.clear();
    stel();
    QApplication::processEvents();
    ++vragen;
    ASSERT_EQ(geopend.size(), 1u) << ::testing::PrintToString(shell.Teksten());
    const std::string pagina = Pagina(geopend[0]);
    ASSERT_FALSE(pagina.empty()) << geopend[0];
    const auto [naam, sectie] = HulpPaginaDelen(pagina.substr(pagina.find('/') + 1));
    for (const int taal : {1, 2, 3}) {
      const std::string bestand = DataBestand("help/" + HulpTaal(taal) + "/" + naam + ".htm");
      ASSERT_TRUE(fs::is_regular_file(bestand)) << bestand;
      if (!sectie.empty()) {
        EXPECT_NE(ReadFileBytes(bestand).find("id=\"" + sectie + "\""), std::string::npos) << bestand;
      }
    }
    EXPECT_TRUE(shell.Berichten().empty()) << ::testing::PrintToString(shell.Teksten());
  };
  // Every question on the page shown; the part of the window it shows has its topic.
  const auto vraagAlles = [&](QWidget* w, const std::string& waar) {
    if (const std::string deel = HulpOnderdeelVan(w).toStdString(); !deel.empty()) {
      EXPECT_TRUE(VensterHulp(w->objectName().toStdString(), deel).has_value()) << waar << " part " << deel;
    }
    const QString help = QString::fromStdString(TResourceLocalizer::Tekst(instellingen().TaalOffset, 363));
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->text() == help && b->isVisibleTo(w)) {
        EXPECT_TRUE(b->isEnabled()) << waar << " " << b->objectName().toStdString();
        if (b->isEnabled()) vraag(waar + " " + b->objectName().toStdString(), [b] { QTest::mouseClick(b, Qt::LeftButton); });
      }
    for (QLabel* l : w->findChildren<QLabel*>())
      if (l->property(HelpLabelEigenschap).toBool() && l->isVisibleTo(w))
        vraag(waar + " " + l->objectName().toStdString(), [l] { QTest::mouseClick(l, Qt::LeftButton); });
    vraag(waar + " F1", [w] { QTest::keyClick(w, Qt::Key_F1); });
  };
  std::vector<std::string> nietGeopend;
  for (const VensterHulpRegel& regel : VensterHulpRegels()) {
    if (*regel.onderdeel) continue;  // a part: asked on the window's pages
    const char* naam = regel.naam;
    SCOPED_TRACE(naam);
    const VensterRegel* r = ZoekVensterRegel(naam);
    ASSERT_NE(r, nullptr);
    const bool drieD = r->voorwaarde.soort == ModelSoort::DrieD || naam == std::string("TForm54");
    Bouw(drieD ? ModelSoort::DrieD : ModelSoort::TweeD);
    f->document().sessie().Weggeschreven = true;  // no question to save it first
    f->ZetVink("Staafeigenschappen1");
    QWidget* w = nullptr;
    if (const auto m = maak.find(naam); m != maak.end()) {
      w = m->second();
    } else if (*r->menuItem) {
      Kies(r->menuItem);
      w = Zichtbaar(naam);
    }
    if (!w || w->objectName().toStdString() != naam) {
      nietGeopend.push_back(naam);
      SluitAlles();
      continue;
    }
    ++bekeken;
    QApplication::processEvents();
    const std::string deel = HulpOnderdeelVan(w).toStdString();
    if (deel.empty()) {
      EXPECT_EQ(HulpContextVan(w), regel.context);
    } else {
      ASSERT_TRUE(VensterHulp(naam, deel).has_value()) << "part " << deel;
      EXPECT_EQ(HulpContextVan(w), VensterHulp(naam, deel)->Nummer());
    }
    const std::string pagina = "en/" + HulpPaginaVanContext(HulpContextVan(w));
    shell.Wis();
    if (QAbstractButton* help = HelpKnopVan(w)) {
      ++knoppen;
      EXPECT_TRUE(help->isEnabled());
      geopend.clear();
      QTest::mouseClick(help, Qt::LeftButton);
      ASSERT_EQ(geopend.size(), 1u);
      EXPECT_EQ(Pagina(geopend[0]), pagina);
    }
    geopend.clear();
    QTest::keyClick(w, Qt::Key_F1);
    ASSERT_EQ(geopend.size(), 1u);
    EXPECT_EQ(Pagina(geopend[0]), pagina);
    EXPECT_TRUE(shell.Berichten().empty());
    // Every page of its tab sets that a user can bring to the front.
    const auto tabs = w->findChildren<QTabWidget*>();
    if (tabs.isEmpty()) vraagAlles(w, std::string(naam));
    for (QTabWidget* t : tabs)
      for (int i = 0; i < t->count(); ++i) {
        if (!t->isTabEnabled(i) || !t->isVisibleTo(w)) continue;
        t->setCurrentIndex(i);
        QApplication::processEvents();
        if (t->currentIndex() != i) continue;  // a page refused by the window (it says why)
        vraagAlles(w, std::string(naam) + " page " + std::to_string(i));
      }
    SluitAlles();
  }
  // The report editor, which is no window of the table: the report's topic.
  auto* editor = new RapportEditor(f->document(), shell, f->werkblad());
  ToonInWerkblad(f->werkblad(), editor);
  geopend.clear();
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(editor, "BitBtn3"), Qt::LeftButton);
  QTest::keyClick(editor, Qt::Key_F1);
  ASSERT_EQ(geopend.size(), 2u);
  EXPECT_EQ(Pagina(geopend[0]), "en/ReportEditor");
  EXPECT_EQ(Pagina(geopend[1]), "en/ReportEditor");
  Sluit(editor);

  std::string rest;
  for (const auto& n : nietGeopend) rest += n + " ";
  RecordProperty("niet_geopend", rest);
  EXPECT_GE(bekeken, 60) << "not opened: " << rest;
  EXPECT_GE(knoppen, 50);
  EXPECT_GE(vragen, 180);
}

// The bar-load tables, which the bar-load chooser opens: each shows the drawing of its kind;
// so do the 3D load tables.
TEST_F(HulpInHetHoofdvenster, StaafBelastingTabellenTonenHunSoort) {
  const std::pair<StaafLastSoort2D, const char*> soorten[] = {
      {StaafLastSoort2D::Verdeeld, "verdeeldelast"}, {StaafLastSoort2D::Blok, "bloklast"},
      {StaafLastSoort2D::Driehoek, "driehoekslast"}, {StaafLastSoort2D::Punt, "puntlast"},
      {StaafLastSoort2D::Moment, "momentlast"},      {StaafLastSoort2D::Temperatuur, "temperatuurlast"}};
  // The drawing of a language: Dutch and German have their own where the drawing has them.
  const auto bestand = [](const std::string& plaatje, int taal, bool duits) {
    return plaatje + (taal == 1 ? ".nl.svg" : taal == 3 && duits ? ".de.svg" : ".svg");
  };
  for (int taal : {1, 2, 3}) {
    ZetTaal(taal);
    for (const auto& [soort, plaatje] : soorten) {
      SCOPED_TRACE(std::string(plaatje) + " language " + std::to_string(taal));
      Bouw(ModelSoort::TweeD);
      QPointer<StaafBelastingVenster> t = new StaafBelastingVenster(f->document(), shell, StandaardOpmaak(f->document().model(), soort));
      auto* l = kvtest::Kind<QLabel>(t, taal == 1 ? "Image1" : "Image2");
      ASSERT_NE(l, nullptr);
      EXPECT_EQ(fs::path(l->property("plaatje").toString().toStdString()).filename().string(),
                bestand(plaatje, taal, false));
      t->EmergencyClose = false;
      delete t.data();
    }
    // The 3D tables of the distributed, point and temperature loads and of the node loads:
    // the drawings of the space frame's local (or global) axes and their signs, not the
    // plane frame's.
    const std::vector<std::pair<std::function<TabelVenster*()>, const char*>> drieD = {
        {[&] { return new VerdeeldeBelastingVenster3D(f->document(), f->diensten(), shell); }, "verdeeldelast3d"},
        {[&] { return new PuntLastVenster3D(f->document(), shell); }, "puntlast3d"},
        {[&] { return new TemperatuurBelastingVenster3D(f->document(), shell); }, "temperatuurlast3d"},
        // The node loads of the space frame: forces along and moments about its three axes.
        {[&] { return new KnoopBelastingVenster3D(f->document(), shell); }, "knoopbelasting3d"}};
    for (const auto& [maak, plaatje] : drieD) {
      SCOPED_TRACE(std::string("3D ") + plaatje + " language " + std::to_string(taal));
      Bouw(ModelSoort::DrieD);
      QPointer<TabelVenster> t = maak();
      auto* l = kvtest::Kind<QLabel>(t, taal == 1 ? "Image1" : "Image2");
      ASSERT_NE(l, nullptr);
      EXPECT_FALSE(l->pixmap().isNull());
      EXPECT_EQ(fs::path(l->property("plaatje").toString().toStdString()).filename().string(),
                bestand(plaatje, taal, true));
      t->EmergencyClose = false;
      delete t.data();
    }
  }
}

}  // namespace
}  // namespace hulpvensters_test
