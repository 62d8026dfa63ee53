// The main window's dispatch beyond the tables: the warning when the input menu opens
// after a calculation, the wizard question, the influence lines beside tyings, the input
// status window, the calculator, the collapse rule of the result commands, the plot
// commands' refusals and the earthquake windows in the workspace.
#include "mainwindow/ui/menuopdrachten.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "calculation/rekenweg.h"
#include "calculation/ui/startberekeningvenster.h"
#include "core/opnameshell.h"
#include "draw2d/plotcoordinaten.h"
#include "earthquake/ui/aardbevingsbelastingvenster.h"
#include "earthquake/ui/spectrumplotvenster.h"
#include "earthquake/ui/spectrumtabellenvenster.h"
#include "files/settingsstore.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/hoofdvensterhulp.h"
#include "mainwindow/ui/invoerstatusvenster.h"
#include "mainwindow/ui/resultaatweigering.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "plot2d/ui/belastingplotvenster2d.h"
#include "plot2d/ui/geometrievenster2d.h"
#include "plot2d/ui/staafdiagramvenster.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/resultaatkeuze3d.h"
#include "report/ui/rapportfiguurhaak.h"
#include "solver2d/berekening2d.h"
#include "solver3d/berekening3d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"

namespace menuopdrachten_test {
namespace {

std::string Tm(int positie) { return TResourceLocalizer::Tekst(20000, positie); }

// A cantilever of 4 m with a node load at its tip: a model the input checks pass.
Model Uitkrager() {
  kvtest::ModelBouwer2D b(1);
  b.m.StatischeBerekening = true;
  b.m.Eenheden = {1, 1};
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  b.Inklemming(1);
  b.KnoopLast(1, 2, 0, -10, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  return b.m;
}

// Two members on three nodes, the hinge codes "v", "V" (fixed) and "3", "7" (hinges).
Model Ligger3D() {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.Eenheden = {1, 1};
  for (int i = 0; i < 3; ++i) b.Knoop(4.0 * i, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 2e-4, 1e-4, 1e-4);
  b.Staaf(2, 3, 2e8, 8e7, 0.01, 2e-4, 1e-4, 1e-4);
  b.Scharnier(1, 'v', 'V');
  b.Scharnier(2, '3', '7');
  b.Inklemming(1);
  return b.m;
}

QWidget* ZichtbaarMo(const std::string& naam) {
  for (QWidget* w : QApplication::allWidgets())
    if (w->isVisible() && w->objectName().toStdString() == naam) return w;
  return nullptr;
}

int AantalZichtbaar(const std::string& naam) {
  int n = 0;
  for (QWidget* w : QApplication::allWidgets())
    if (w->isVisible() && w->objectName().toStdString() == naam) ++n;
  return n;
}

class MenuOpdrachten : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    Instellingen in;
    in.DefaultDirectory = map.pad().string() + "/";
    SchrijfDefaultDirectory(in);
    f = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    kvtest::StartIn2D(*f);
    f->show();
    instellingen().GeluidBoodschap = false;
  }
  void TearDown() override {
    f->document().sessie().InvoerGewijzigd = false;
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (auto* t = qobject_cast<TabelVenster*>(s->widget())) t->EmergencyClose = false;
    f.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  void Zet(const Model& m) {
    f->document().model() = m;
    MaakTabellenOpMaat(f->document().model());  // as a file read or an example leaves it
    f->document().sessie().GoedeCoordinaten = true;
    f->MenuInstellen3D();
    f->InstellenMenuCodes(true);
  }
  void Kies(const char* item) {
    f->Actie(item)->trigger();
    QApplication::processEvents();
  }
  void SluitAlles() {
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (auto* t = qobject_cast<TabelVenster*>(s->widget())) t->EmergencyClose = false;
    f->werkblad()->closeAllSubWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The cantilever saved under a name of its own and calculated through the start dialog.
  void Bereken() {
    Zet(Uitkrager());
    const std::string pad = map.bestand("uitkrager.kvi");
    ASSERT_TRUE(SchrijfInvoer2D(f->document().model(), pad, true, instellingen(), shell));
    f->document().sessie().Databestand = pad;
    f->document().sessie().Weggeschreven = true;
    Kies("BerekeningStarten");
    ASSERT_NE(OpenVenster<StartBerekeningVenster>(), nullptr);
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(OpenVenster<StartBerekeningVenster>(), "BitBtn1"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(f->document().sessie().BerekeningUitgevoerdStatisch);
    SluitAlles();
    shell.Wis();
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::unique_ptr<HoofdVenster> f;
};

TEST_F(MenuOpdrachten, InvoermenuWaarschuwtEenmaalNaEenBerekening) {
  Bereken();
  if (HasFatalFailure()) return;
  QMenu* invoer = f->Actie("InvoerControle")->menu();
  ASSERT_NE(invoer, nullptr);
  emit invoer->aboutToShow();
  emit invoer->aboutToShow();
  // A notice, no message box: a box would close the opening menu and take its click.
  EXPECT_TRUE(shell.Teksten().empty());
  EXPECT_EQ(shell.Notities(), std::vector<std::string>{Tm(344)});
  // In 3D the plot window also returns to the input.
  Zet(Ligger3D());
  shell.Wis();
  f->document().sessie().BerekendSindsInvoermenu = true;
  f->document().sessie().Uitvoer3DPlotten = true;
  emit invoer->aboutToShow();
  EXPECT_EQ(shell.Notities(), std::vector<std::string>{Tm(344)});
  EXPECT_FALSE(f->document().sessie().Uitvoer3DPlotten);
  // A new model has no results to warn about.
  f->document().sessie().BerekendSindsInvoermenu = true;
  f->NieuwProbleem(false);
  shell.Wis();
  emit invoer->aboutToShow();
  EXPECT_TRUE(shell.Notities().empty());
}

TEST_F(MenuOpdrachten, NaEenNieuwModelGeenWaarschuwingBijHetInvoermenu) {
  // After a calculation a new job, an example or a model read leaves no results that the
  // input could differ from: the input menu opens without text 344.
  struct Geval {
    const char* naam;
    std::function<void()> nieuw;
  };
  const std::string pad = map.bestand("ander.kvi");
  ASSERT_TRUE(SchrijfInvoer2D(Uitkrager(), pad, true, instellingen(), shell));
  const Geval gevallen[] = {
      {"nieuwProbleem", [&] { shell.Antwoord(BoxAntwoord::Ja), Kies("Nieuwprobleem1"); }},
      {"voorbeeld", [&] { f->KeuzeTypeVoorbeeld(); }},
      {"openen", [&] { f->MRUGUpdate(pad), f->MRUGOpenChild(0); }},
  };
  QMenu* invoer = f->Actie("InvoerControle")->menu();
  ASSERT_NE(invoer, nullptr);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Bereken();
    if (HasFatalFailure()) return;
    g.nieuw();
    QApplication::processEvents();
    SluitAlles();
    shell.Wis();
    emit invoer->aboutToShow();
    EXPECT_TRUE(shell.Teksten().empty());
    EXPECT_TRUE(shell.Notities().empty());
  }
}

TEST_F(MenuOpdrachten, GrafischeInvoerVinktHetInvoermenu) {
  // Nodes and a bar drawn in the geometry window of a new model are ticked in the input menu
  // as the tables tick theirs; the open command then asks before it reads over them.
  Model leeg = Uitkrager();
  NieuwProbleemGegevens(leeg, instellingen());
  leeg.ProgrammaModus = "Kalvo2D";
  Zet(leeg);
  instellingen().SnapStaaf.Ingeschakeld = false;
  f->document().sessie().RasterCoordinatenBepaald = true;
  GeometrieVenster2D* v = GeometrieVenster2D::Open(f->document(), f->diensten(), f->werkblad(), f->shell());
  bool getekend = false;
  QObject::connect(v, &GeometrieVenster2D::Getekend, [&] { getekend = true; });
  v->FormPaint();
  ASSERT_TRUE(QTest::qWaitFor([&] { return getekend; }, 3000));
  const auto pixel = [v](double x, double y) {
    const Punt p = WereldNaarScherm(v->Plot(), x, y);
    return QPoint(p.x + v->Plot().TekenGebiedLinks, p.y + v->Plot().TekenGebiedBoven);
  };
  QMenu* invoer = f->Actie("InvoerControle")->menu();
  const auto vinken = [&] {
    emit invoer->aboutToShow();
    std::vector<bool> r;
    for (const char* n : {"Coordinaten", "Liggingstaven", "Staafeigenschappen1", "Basisbelastinggevallen1"})
      r.push_back(f->Actie(n)->isChecked());
    return r;
  };
  EXPECT_EQ(vinken(), (std::vector<bool>{false, false, false, false}));

  QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton8"), Qt::LeftButton);
  v->Klik(pixel(2, 2), false);
  v->Klik(pixel(6, 2), false);
  ASSERT_EQ(f->document().model().AantalKnopen, 2);
  EXPECT_EQ(vinken(), (std::vector<bool>{true, false, false, false}));

  QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton8"), Qt::LeftButton);
  QTest::mouseClick(kvtest::Kind<QToolButton>(v, "SpeedButton9"), Qt::LeftButton);
  v->Klik(pixel(2, 2), false);
  v->Klik(pixel(6, 2), false);
  ASSERT_EQ(f->document().model().AantalStaven, 1);
  // The bar's section and the load case are not the user's yet: no marks for them.
  EXPECT_EQ(vinken(), (std::vector<bool>{true, true, false, false}));

  shell.Wis();
  shell.Antwoord(BoxAntwoord::Nee);
  Kies("InlezenGeg");
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{Tm(272)});
  EXPECT_EQ(f->document().model().AantalKnopen, 2);
}

TEST_F(MenuOpdrachten, WizardVraagtEerstBijEenBestaandeConstructie) {
  Zet(Uitkrager());
  shell.Antwoord(BoxAntwoord::Nee);
  Kies("Wizarddoorgaandebalk1");
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{Tm(4418)});
  EXPECT_EQ(f->document().model().AantalKnopen, 2);
  EXPECT_EQ(ZichtbaarMo("TWizardDoorgaandeLiggers"), nullptr);
  // An empty model: the wizard at once.
  Zet(Model{});
  f->document().model().ProgrammaModus = "Kalvo2D";
  f->InstellenMenuCodes(true);
  shell.Wis();
  Kies("Wizarddoorgaandebalk1");
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{});
  EXPECT_NE(ZichtbaarMo("TWizardDoorgaandeLiggers"), nullptr);
}

// Tyings and influence lines are calculated together: the influence-line item stays open.
TEST_F(MenuOpdrachten, InvloedslijnenNaastGekoppeldeKnopen) {
  Model m = Uitkrager();
  m.AantalGekoppeldeKnopen = 1;
  m.GekoppeldeKnopen.resize(2);
  m.GekoppeldeKnopen[1].AfhKnoop = 2;
  m.GekoppeldeKnopen[1].OnAfhKnoop = 1;
  m.AantalInvloedslijnen = 1;
  m.Invloedslijnen.StaafNr = {0, 1};
  m.Invloedslijnen.Plaats = {0, 2};
  Zet(m);
  ASSERT_TRUE(f->Actie("Invloedslijnen1")->isEnabled());
  Kies("Invloedslijnen1");
  QWidget* v = ZichtbaarMo("TForm84");
  ASSERT_NE(v, nullptr) << ::testing::PrintToString(shell.Teksten());
  // Its count arrows blink.
  auto* pijl = kvtest::Kind<QLabel>(v, "Label3");
  ASSERT_NE(pijl, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return pijl->palette().color(QPalette::Window) == QColor(Qt::yellow); }, 1500));
}

// The status window counts and lists without touching the model: a 3D model written before
// and after it reads the same bytes, and the other mode's flag stays.
TEST_F(MenuOpdrachten, InvoerStatusLeestAlleen) {
  Model m = Ligger3D();
  m.StatischeBerekening = true;
  Zet(m);
  const std::string voor = map.bestand("voor.k3i"), na = map.bestand("na.k3i");
  ASSERT_TRUE(SchrijfInvoer3D(f->document().model(), voor, true, instellingen(), shell));
  Kies("Status1");
  auto* v = OpenVenster<InvoerStatusVenster>();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(v->parentWidget()));
  EXPECT_EQ(kvtest::Kind<StringGrid>(v, "StringGrid1")->Cel(1, 5), "     2");  // hinges: "3" and "7"
  v->LastRijGekozen(12);
  EXPECT_EQ(kvtest::Kind<QPlainTextEdit>(v, "Memo1")->toPlainText().split('\n').last().toStdString(), Tm(2552));
  EXPECT_TRUE(f->document().model().StatischeBerekening);
  ASSERT_TRUE(SchrijfInvoer3D(f->document().model(), na, true, instellingen(), shell));
  EXPECT_EQ(kvtest::LeesBestand(voor), kvtest::LeesBestand(na));
  // Opening it again replaces it.
  Kies("Status1");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(AantalZichtbaar("TForm74"), 1);
}

TEST_F(MenuOpdrachten, FoutInEenLijstGeeftZijnLocatie) {
  Zet(Uitkrager());
  Kies("Status1");
  auto* v = OpenVenster<InvoerStatusVenster>();
  ASSERT_NE(v, nullptr);
  v->Lijst = [](const Model&, int, int) -> std::vector<std::string> {
    throw std::runtime_error("kapot");
  };
  for (int rij : {8, 9, 15}) {
    shell.Wis();
    v->LastRijGekozen(rij);
    ASSERT_EQ(shell.Berichten().size(), 1u) << rij;
    const std::string& t = shell.Berichten().front().tekst;
    EXPECT_NE(t.find("kapot"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 4), "(" + std::to_string(57 + rij) + ")");
  }
}

TEST_F(MenuOpdrachten, RekenmachineVanHetZoekpad) {
  const char* oud = std::getenv("PATH");
  const std::string bewaard = oud ? oud : "";
  const std::string leeg = map.bestand("leeg/");
  std::filesystem::create_directories(leeg);
  setenv("PATH", leeg.c_str(), 1);
  Zet(Uitkrager());
  Kies("Calculator1");
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{Tm(285)});
  EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Fout});
  // A calculator on the path is started.
  shell.Wis();
  const std::string merk = map.bestand("gestart");
  const std::string prog = leeg + "xcalc";
  {
    std::ofstream s(prog);
    s << "#!/bin/sh\necho > '" << merk << "'\n";
  }
  std::filesystem::permissions(prog, std::filesystem::perms::owner_all);
  Kies("Calculator1");
  setenv("PATH", bewaard.c_str(), 1);
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{});
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(merk); }, 5000));
}

// After a collapse the result commands show 298 and open nothing; the deformations after
// any breakdown; the envelopes open all the same.
TEST_F(MenuOpdrachten, NaBezwijkenGeenResultaten) {
  Bereken();
  if (HasFatalFailure()) return;
  RekenResultaten bezweken = f->document().Resultaten();
  ASSERT_TRUE(bezweken.Statisch2D);
  auto r = std::make_shared<Resultaten2D>(*bezweken.Statisch2D);
  r->BezwijkenBereikt = true;
  bezweken.Statisch2D = r;
  f->document().ZetResultaten(bezweken);
  f->document().model().GeometrischNietLineair2D = true;
  struct Geval {
    const char* item;
    const char* venster;
  };
  for (const Geval& g : {Geval{"perStaaf1", "TForm51"}, Geval{"Combinatiestaaf1", "TForm55"},
                         Geval{"Numeriek1", "TForm54"}, Geval{"Totalekalvora1", "TForm49"}}) {
    SCOPED_TRACE(g.item);
    shell.Wis();
    f->ZetMenuItem(g.item, true);
    Kies(g.item);
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{Tm(298)});
    EXPECT_EQ(ZichtbaarMo(g.venster), nullptr);
    EXPECT_TRUE(f->werkblad()->subWindowList().isEmpty());
  }
  // A linear model: the result commands show their windows, the deformations refuse.
  f->document().model().GeometrischNietLineair2D = false;
  shell.Wis();
  f->ZetMenuItem("Vervormingen1", true);
  Kies("Vervormingen1");
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{Tm(298)});
  EXPECT_EQ(ZichtbaarMo("TForm44"), nullptr);
  f->document().model().GeometrischNietLineair2D = true;
  shell.Wis();
  f->ZetMenuItem("Omhullenden1", true);
  Kies("Omhullenden1");
  EXPECT_NE(ZichtbaarMo("TForm75"), nullptr) << ::testing::PrintToString(shell.Teksten());
}

TEST_F(MenuOpdrachten, OmhullendenNaNietLineaireBerekeningZeggenWaaromZeUitStaan) {
  // Two base cases, calculated geometrically non-linear through the start dialog: such a
  // run calculates one base case, so the envelopes per bar stay off, and the item's hint
  // says why. Calculated linearly again, the item is on with its own hint.
  for (const bool nietLineair : {true, false}) {
    SCOPED_TRACE(nietLineair);
    Model m = Uitkrager();
    m.AantalBasisBelastingen = 2;
    MaakTabellenOpMaat(m);
    m.KnoopBelastingen[1][3] = 4;  // case 2: a horizontal force at the tip
    m.AantalKnoopBelastingen[1] = 1;
    m.GeometrischNietLineair2D = nietLineair;
    m.NietLineairBasisBelastingGeval = 1;
    m.VermenigvuldigingsfactorNietLineair = 1;
    Zet(m);
    const std::string pad = map.bestand("twee.kvi");
    ASSERT_TRUE(SchrijfInvoer2D(f->document().model(), pad, true, instellingen(), shell));
    f->document().sessie().Databestand = pad;
    f->document().sessie().Weggeschreven = true;
    Kies("BerekeningStarten");
    ASSERT_NE(OpenVenster<StartBerekeningVenster>(), nullptr);
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(OpenVenster<StartBerekeningVenster>(), "BitBtn1"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(f->document().sessie().BerekeningUitgevoerdStatisch) << ::testing::PrintToString(shell.Teksten());
    SluitAlles();
    const QAction* a = f->Actie("Omhullenden1");
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->isEnabled(), !nietLineair);
    EXPECT_EQ(a->statusTip().toStdString(), Tm(nietLineair ? 3862 : 107));
    EXPECT_EQ(a->toolTip().toStdString(), Tm(nietLineair ? 3862 : 107));
    // A menu shows no hint of a disabled item by itself: the mouse on the item puts the
    // reason on the status line.
    QMenu* grafisch = f->Actie("Grafisch1")->menu();
    ASSERT_NE(grafisch, nullptr);
    grafisch->popup(QPoint(100, 100));
    QApplication::processEvents();
    f->statusBar()->clearMessage();
    const QPoint op = grafisch->actionGeometry(const_cast<QAction*>(a)).center();
    QMouseEvent beweeg(QEvent::MouseMove, op, grafisch->mapToGlobal(op), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grafisch, &beweeg);
    QApplication::processEvents();
    if (nietLineair) {
      EXPECT_EQ(f->statusBar()->currentMessage().toStdString(), Tm(3862));
    }
    grafisch->close();
  }
}

// The result plots opened from the main window read its document: when the main window
// goes they go with it, and no hook keeps the document (no report picture is drawn from it).
TEST_F(MenuOpdrachten, NaHetHoofdvensterHoudtGeenPlotOfHaakZijnDocument) {
  Bereken();
  if (HasFatalFailure()) return;
  f->ZetMenuItem("Vervormingen1", true);
  Kies("Vervormingen1");
  QPointer<BelastingPlotVenster2D> plot = OpenVenster<BelastingPlotVenster2D>();
  ASSERT_TRUE(plot) << ::testing::PrintToString(shell.Teksten());
  EXPECT_EQ(&plot->document(), &f->document());
  f->ZetMenuItem("perStaaf1", true);
  Kies("perStaaf1");
  QPointer<StaafDiagramVenster> diagram = OpenVenster<StaafDiagramVenster>();
  ASSERT_TRUE(diagram) << ::testing::PrintToString(shell.Teksten());
  // The report pictures are drawn from the main window's document, whose seam goes with it.
  ASSERT_TRUE(FiguurHaak(f->document()).teken);
  const std::weak_ptr<RapportFiguurHaak> haak = f->document().RapportFiguren();
  f.reset();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(plot);
  EXPECT_FALSE(diagram);
  EXPECT_EQ(OpenVenster<BelastingPlotVenster2D>(), nullptr);
  EXPECT_EQ(OpenVenster<StaafDiagramVenster>(), nullptr);
  EXPECT_TRUE(haak.expired());
  f = std::make_unique<HoofdVenster>(QStringList{}, &shell);  // for the tear-down
}

// A 3D non-linear run near collapse: the same commands refuse in 3D.
TEST_F(MenuOpdrachten, NaBezwijkenIn3DGeenResultaten) {
  Model m;
  m.ProgrammaModus = "Kalvo3D";
  m.GeometrischNietLineair3D = true;
  Zet(m);
  RekenResultaten bezweken;
  auto r = std::make_shared<Resultaten3D>();
  r->BezwijkenBereikt = true;
  bezweken.Statisch3D = r;
  f->document().ZetResultaten(bezweken);
  for (const char* item : {"perStaaf1", "Combinatiestaaf1", "Numeriek1", "Totalekalvora1"}) {
    SCOPED_TRACE(item);
    shell.Wis();
    f->ZetMenuItem(item, true);
    Kies(item);
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{Tm(298)});
    EXPECT_TRUE(f->werkblad()->subWindowList().isEmpty());
  }
}

TEST_F(MenuOpdrachten, LastPlotsWeigeren) {
  // An empty model: both load plots beep and say so.
  f->document().model().ProgrammaModus = "Kalvo2D";
  instellingen().GeluidBoodschap = true;
  for (const char* item : {"plotStaafbelastingen1", "plotKnoopbelastingen1"}) {
    SCOPED_TRACE(item);
    shell.Wis();
    f->ZetMenuItem(item, true);
    Kies(item);
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{Tm(4386)});
    EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Uitroep});
  }
  instellingen().GeluidBoodschap = false;
  // Beside the bar properties the bar-load plot refuses, its plot type already set.
  Zet(Uitkrager());
  Kies("Staafeigenschappen1");
  ASSERT_NE(ZichtbaarMo("TForm12"), nullptr);
  f->document().sessie().PlotType = PlotSoort::Geometrie;
  shell.Wis();
  f->ZetMenuItem("plotStaafbelastingen1", true);
  Kies("plotStaafbelastingen1");
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{Tm(279)});
  EXPECT_EQ(f->document().sessie().PlotType, PlotSoort::StaafBelastingen);
  EXPECT_EQ(ZichtbaarMo("TForm44"), nullptr);
}

// In 3D the load plots draw in the 3D plot window, made anew.
TEST_F(MenuOpdrachten, LastPlotsIn3D) {
  Zet(Ligger3D());
  for (const auto& [item, type] : {std::pair{"plotKnoopbelastingen1", PlotSoort::KnoopBelastingen},
                                   std::pair{"plotStaafbelastingen1", PlotSoort::StaafBelastingen}}) {
    SCOPED_TRACE(item);
    f->ZetMenuItem(item, true);
    Kies(item);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f->document().sessie().PlotType, type);
    EXPECT_EQ(AantalZichtbaar("TPlotGeometrie3D"), 1);
  }
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{});
}

// The node table opens the geometry window beside it, once.
TEST_F(MenuOpdrachten, KnopentabelMetGeometrieErnaast) {
  Zet(Uitkrager());
  instellingen().NumeriekPlusGrafisch = true;
  Kies("Coordinaten");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(AantalZichtbaar("TForm1"), 1);
  EXPECT_EQ(AantalZichtbaar("TForm43"), 1);
  EXPECT_EQ(f->werkblad()->subWindowList().size(), 2);
}

TEST_F(MenuOpdrachten, ResultaatknopKiestInvloedslijnenOfDeKeuze) {
  Bereken();
  if (HasFatalFailure()) return;
  f->ZetMenuItem("ToolButton12", true);
  Kies("ToolButton12");
  EXPECT_NE(ZichtbaarMo("TForm49"), nullptr);
  EXPECT_EQ(f->document().sessie().PlotType, PlotSoort::Resultaten);
  SluitAlles();
  f->document().model().AantalInvloedslijnen = 1;
  f->document().model().Invloedslijnen.StaafNr = {0, 1};
  f->document().model().Invloedslijnen.Plaats = {0, 2};
  f->ZetMenuItem("ToolButton12", true);
  Kies("ToolButton12");
  EXPECT_EQ(f->document().sessie().PlotType, PlotSoort::Invloedslijnen);
  EXPECT_EQ(ZichtbaarMo("TForm49"), nullptr);
  EXPECT_EQ(AantalZichtbaar("TForm44"), 1);
}

TEST_F(MenuOpdrachten, AardbevingsvenstersInHetWerkblad) {
  Zet(Ligger3D());
  f->document().model().AantalCombinaties = 0;
  ASSERT_TRUE(f->diensten().OpenAardbevingsBelasting);
  f->diensten().OpenAardbevingsBelasting();
  QApplication::processEvents();
  auto* v = OpenVenster<AardbevingsBelastingVenster>();
  ASSERT_NE(v, nullptr) << ::testing::PrintToString(shell.Teksten());
  EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(v->parentWidget()));
  kvtest::Kind<QAbstractButton>(v, "BitBtn4")->click();
  kvtest::Kind<QAbstractButton>(v, "BitBtn5")->click();
  QApplication::processEvents();
  ASSERT_NE(v->Plot(), nullptr);
  ASSERT_NE(v->Tabellen(), nullptr);
  EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(v->Plot()->parentWidget()));
  EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(v->Tabellen()->parentWidget()));
  EXPECT_FALSE(v->Plot()->isWindow());
}

TEST_F(MenuOpdrachten, StatusregelVolgtDeAardbeving) {
  // The earthquake case switched on in its window: the status line says so at once; off
  // again, the static kind comes back.
  Zet(Ligger3D());
  f->document().model().AantalCombinaties = 0;
  TAardbeving& a = f->document().model().Aardbeving;
  a.BodemType = 'B', a.SpectrumType = 1;
  a.GedragsFactor = 1.5, a.ImportanceFactor = 1.0, a.PiekVersnelling_agR = 2.0, a.OnderGrensFactor = 0.2;
  a.AantalEigenModes = 10;
  const std::string statisch = kvtest::Kind<QLabel>(*f, "Panel2")->text().toStdString();
  for (const bool aan : {true, false}) {
    SCOPED_TRACE(aan);
    f->diensten().OpenAardbevingsBelasting();
    QApplication::processEvents();
    auto* v = OpenVenster<AardbevingsBelastingVenster>();
    ASSERT_NE(v, nullptr);
    kvtest::Kind<QAbstractButton>(v, "CheckBox1")->setChecked(aan);
    ASSERT_TRUE(v->OKClick()) << ::testing::PrintToString(shell.Teksten());
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(kvtest::Kind<QLabel>(*f, "Panel2")->text().toStdString(), aan ? "Earthquake" : statisch);
  }
}

}  // namespace
}  // namespace menuopdrachten_test
