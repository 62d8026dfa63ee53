// Every window that a menu item opens, opened through that item of the main window on a
// model that holds just what the window table says the item needs; and the table routine's
// refusals of a model that lacks it, and when it marks the model as not saved.
#include "mainwindow/ui/vensteropenen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "barprops/ui/staafeigenschapgenerator3d.h"
#include "barprops/ui/staafeigenschappenvenster3d.h"
#include "calculation/ui/startberekeningvenster.h"
#include "core/algemeen.h"
#include "core/opnameshell.h"
#include "earthquake/ui/aardbevingsbelastingvenster.h"
#include "files/settingsstore.h"
#include "input2d/ui/doorgaandeliggerwizard.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/venstertabel.h"
#include "model/model.h"
#include "model/tabellenopmaat.h"
#include "modelfiles/invoerbestand2d.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "plot3d/ui/portaalgeneratorvenster3d.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/modelbouwer3d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/noodsluiting.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/overspanningentabel.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"

namespace vensteropenen_test {
namespace {

std::string T(int positie) { return TResourceLocalizer::Tekst(20000, positie); }

// A cantilever of 4 m with a node load at its tip in each of two cases (so that there is
// something to envelop): a model the input checks pass.
Model Uitkrager2D() {
  kvtest::ModelBouwer2D b(2);
  b.m.StatischeBerekening = true;
  b.m.Eenheden = {1, 1};
  b.Knoop(0, 0);
  b.Knoop(4, 0);
  b.Staaf(1, 2, 2e8, 0.01, 1e-4);
  b.Inklemming(1);
  b.KnoopLast(1, 2, 0, -10, 0);
  b.KnoopLast(2, 2, 5, 0, 0);
  b.m.AantalKnoopBelastingen[0] = 1;
  b.m.AantalKnoopBelastingen[1] = 1;
  return b.m;
}

Model Uitkrager3D() {
  kvtest3d::ModelBouwer3D b(1);
  b.m.StatischeBerekening3D = true;
  b.m.Eenheden = {1, 1};
  b.Knoop(0, 0, 0);
  b.Knoop(4, 0, 0);
  b.Staaf(1, 2, 2e8, 8e7, 0.01, 2e-4, 1e-4, 1e-4);
  b.Inklemming(1);
  return b.m;
}

// The visible window of that objectName, or null.
QWidget* Zichtbaar(const std::string& naam) {
  for (QWidget* w : QApplication::allWidgets())
    if (w->isVisible() && w->objectName().toStdString() == naam) return w;
  return nullptr;
}

class MenuVensters : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    Instellingen in;
    in.DefaultDirectory = map.pad().string() + "/";
    SchrijfDefaultDirectory(in);
    f = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    f->show();
    instellingen().GeluidBoodschap = false;
  }
  void TearDown() override {
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (auto* t = qobject_cast<TabelVenster*>(s->widget())) t->EmergencyClose = false;
    f.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  // The model of `soort` (a frame only when one is needed), and the menus of its mode.
  void Bouw(ModelSoort soort, bool frame) {
    const bool drieD = soort == ModelSoort::DrieD;
    if (frame)
      f->document().model() = drieD ? Uitkrager3D() : Uitkrager2D();
    else
      f->document().model().ProgrammaModus = drieD ? "Kalvo3D" : "Kalvo2D";
    MaakTabellenOpMaat(f->document().model());  // as a file read, an example or a new job leaves it
    f->document().sessie().GoedeCoordinaten = false;
    f->MenuInstellen3D();
    f->InstellenMenuCodes(true);
  }
  // What the row's precondition asks, and nothing more.
  void Voldoe(const Voorwaarde& v) {
    const bool berekenen = v.berekenbaar || v.berekening;
    Bouw(v.soort, berekenen || v.tekort != Tekort::Geen);
    f->document().sessie().GoedeCoordinaten = v.goedeCoordinaten;
    if (v.staafEigenschappen) f->ZetVink("Staafeigenschappen1");
    if (berekenen) {
      // A model with a file of its own.
      const std::string pad = map.bestand("uitkrager.kvi");
      ASSERT_TRUE(SchrijfInvoer2D(f->document().model(), pad, true, instellingen(), shell));
      f->document().sessie().Databestand = pad;
      f->document().sessie().Weggeschreven = true;
    }
    if (v.berekening) {
      Kies("BerekeningStarten");
      ASSERT_NE(OpenVenster<StartBerekeningVenster>(), nullptr);
      QTest::mouseClick(kvtest::Kind<QAbstractButton>(OpenVenster<StartBerekeningVenster>(), "BitBtn1"),
                        Qt::LeftButton);
      QApplication::processEvents();
      ASSERT_TRUE(f->document().sessie().BerekeningUitgevoerdStatisch);
      f->werkblad()->closeAllSubWindows();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  void Kies(const char* item) {
    f->Actie(item)->trigger();
    QApplication::processEvents();
  }
  static void Sluit(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
      sub->close();
    else
      w->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::unique_ptr<HoofdVenster> f;
};

std::vector<const VensterRegel*> DoorMenuGeopend() {
  std::vector<const VensterRegel*> rijen;
  for (const VensterRegel& r : VensterRegels())
    if (*r.menuItem) rijen.push_back(&r);
  return rijen;
}

class ElkMenuVenster : public MenuVensters, public ::testing::WithParamInterface<const VensterRegel*> {};

TEST_P(ElkMenuVenster, OpentDoorZijnItem) {
  const VensterRegel& r = *GetParam();
  Voldoe(r.voorwaarde);
  if (HasFatalFailure()) return;
  shell.Wis();
  EXPECT_TRUE(f->MenuStaat()[r.menuItem].aan) << r.menuItem;
  Kies(r.menuItem);
  QWidget* v = Zichtbaar(r.naam);
  ASSERT_NE(v, nullptr) << r.menuItem << " opened no " << r.naam << "; said: " << ::testing::PrintToString(shell.Teksten());
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{});
  Sluit(v);
  EXPECT_EQ(Zichtbaar(r.naam), nullptr);
}

// The windows work on the main window's document: none of them outlives the main window,
// so no window is left holding a document that is gone.
TEST_P(ElkMenuVenster, GaatMetHetHoofdvenster) {
  const VensterRegel& r = *GetParam();
  Voldoe(r.voorwaarde);
  if (HasFatalFailure()) return;
  Kies(r.menuItem);
  QPointer<QWidget> v = Zichtbaar(r.naam);
  ASSERT_FALSE(v.isNull()) << r.menuItem;
  if (auto* t = qobject_cast<TabelVenster*>(v.data())) t->EmergencyClose = false;
  f.reset();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(v.isNull()) << r.naam << " outlives the main window";
  f = std::make_unique<HoofdVenster>(QStringList{}, &shell);
}

INSTANTIATE_TEST_SUITE_P(VensterTabel, ElkMenuVenster, ::testing::ValuesIn(DoorMenuGeopend()),
                         [](const ::testing::TestParamInfo<const VensterRegel*>& i) { return std::string(i.param->naam); });

// The window's own control that ends it, as a user ends it: Close, else Cancel (which asks
// nothing the fixture does not answer, and refuses nothing), else OK; a button or a menu
// item. Null when it has none.
QObject* EigenEinde(QWidget* v) {
  for (const char* tekst : {"Close", "Cancel", "OK"}) {
    for (QAbstractButton* k : v->findChildren<QAbstractButton*>())
      if (k->isVisibleTo(v) && k->isEnabled() && k->text().remove('&').trimmed() == tekst) return k;
    for (QAction* a : v->findChildren<QAction*>())
      if (a->isVisible() && a->isEnabled() && a->text().remove('&').trimmed() == tekst) return a;
  }
  return nullptr;
}

void Druk(QObject* knop) {
  if (auto* k = qobject_cast<QAbstractButton*>(knop))
    QTest::mouseClick(k, Qt::LeftButton);
  else
    qobject_cast<QAction*>(knop)->trigger();
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The frames left in the workspace, by the form name of their window ("" for an empty one).
std::vector<std::string> Kaders(QMdiArea* werkblad) {
  std::vector<std::string> namen;
  for (QMdiSubWindow* s : werkblad->subWindowList())
    namen.push_back(s->widget() && s->widget()->isVisibleTo(s) ? s->widget()->objectName().toStdString() : "");
  return namen;
}

// Every window that a menu item opens, ended by its own Close, Cancel or OK, leaves no
// frame behind in the workspace (nor the plot opened beside it), so that saving and the
// start of a calculation, which want every window closed, go on.
TEST_P(ElkMenuVenster, EigenEindeLaatGeenKaderAchter) {
  const VensterRegel& r = *GetParam();
  Voldoe(r.voorwaarde);
  if (HasFatalFailure()) return;
  Kies(r.menuItem);
  QWidget* v = Zichtbaar(r.naam);
  ASSERT_NE(v, nullptr);
  QObject* einde = EigenEinde(v);
  if (!einde) GTEST_SKIP() << r.naam << " has no Close, Cancel or OK of its own";
  Druk(einde);
  // (The about box closes after its animation.)
  EXPECT_TRUE(QTest::qWaitFor([&] { return Zichtbaar(r.naam) == nullptr; }, 5000))
      << ::testing::PrintToString(shell.Teksten());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Kaders(f->werkblad()), std::vector<std::string>{});
  // Saving goes on.
  const std::string pad = map.bestand("na.kvi");
  f->document().sessie().Databestand = pad;
  f->document().sessie().Weggeschreven = true;
  shell.Wis();
  f->SchrijvenGegClick();  // F3 (its item is on once the model has changed)
  for (const std::string& t : shell.Teksten()) EXPECT_NE(t, T(273));
  EXPECT_TRUE(std::filesystem::exists(pad));
}

// Windows that another window opens, ended by their own Close or OK: no empty frame stays;
// the windows that opened them stay as they were.
TEST_F(MenuVensters, EigenEindeVanAndereVenstersLaatGeenLeegKader) {
  struct Geval {
    const char* naam;
    ModelSoort soort;
    std::function<QWidget*()> open;   // the window to end
    std::vector<std::string> blijft;  // the frames left, in creation order
  };
  const auto venster = [](const char* naam) { return Zichtbaar(naam); };
  const Geval gevallen[] = {
      {"liggerwizard, OK", ModelSoort::TweeD,
       [&] {
         Kies("Wizarddoorgaandebalk1");
         auto* w = OpenVenster<DoorgaandeLiggerWizard>();
         if (w) w->Tabel->Grid->Typ(1, 2, "6");
         return static_cast<QWidget*>(w);
       },
       {}},
      {"generator naast de eigenschappen", ModelSoort::TweeD,
       [&] {
         Kies("Staafeigenschappen1");
         QTest::mouseClick(kvtest::Kind<QAbstractButton>(venster("TForm12"), "BitBtn4"), Qt::LeftButton);
         return venster("TForm14");
       },
       {"TForm43", "TForm12"}},
      {"aardbeving, OK", ModelSoort::DrieD,
       [&] {
         f->diensten().OpenAardbevingsBelasting();
         return venster("TAardbevingsBelasting");
       },
       {}},
      {"spectrumplot", ModelSoort::DrieD,
       [&] {
         f->diensten().OpenAardbevingsBelasting();
         OpenVenster<AardbevingsBelastingVenster>()->OntwerpSpectrumClick();
         return venster("TPlotSpectrum");
       },
       {"TAardbevingsBelasting"}},
      {"plot na de invloedslijnen", ModelSoort::TweeD,
       [&] {
         Kies("Invloedslijnen1");
         Druk(EigenEinde(venster("TForm84")));
         if (!venster("TForm43")) Kies("plotGeometrie1");
         return venster("TForm43");
       },
       {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Bouw(g.soort, true);
    f->document().sessie().GoedeCoordinaten = true;
    shell.Wis();
    QWidget* v = g.open();
    QApplication::processEvents();
    ASSERT_NE(v, nullptr) << ::testing::PrintToString(shell.Teksten());
    const std::string naam = v->objectName().toStdString();
    QObject* einde = EigenEinde(v);
    ASSERT_NE(einde, nullptr);
    Druk(einde);
    EXPECT_EQ(Zichtbaar(naam), nullptr) << ::testing::PrintToString(shell.Teksten());
    std::vector<std::string> kaders;
    for (QMdiSubWindow* s : f->werkblad()->subWindowList(QMdiArea::CreationOrder))
      kaders.push_back(s->widget() && s->widget()->isVisibleTo(s) ? s->widget()->objectName().toStdString() : "");
    EXPECT_EQ(kaders, g.blijft);
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (auto* t = qobject_cast<TabelVenster*>(s->widget())) t->EmergencyClose = false;
    {
      const ZonderNoodvraag zonder;
      f->werkblad()->closeAllSubWindows();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Bars made by the portal generator have no properties yet: the bar-property window that
// opens for them takes a generation over them as generated (no refusal of their empty
// rows), and the generator's window ends without an empty frame.
TEST_F(MenuVensters, PortaalStavenKrijgenEigenschappenUitDeGenerator) {
  Bouw(ModelSoort::DrieD, true);
  Kies("plotGeometrie1");
  auto* plot = OpenVenster<GeometrieVenster3D>();
  ASSERT_NE(plot, nullptr);
  PortaalGeneratorVenster3D* portaal = PortaalGeneratorVenster3D::Open(plot->document(), plot->diensten(), plot, shell);
  Portaal2D p;
  p.knopen = {{0, 0}, {0, 4}, {6, 4}, {6, 0}};
  p.opleggingen = {{0, 0, 0}, {VrijeWaarde, VrijeWaarde, VrijeWaarde}, {VrijeWaarde, VrijeWaarde, VrijeWaarde}, {0, 0, 0}};
  p.staven = {{1, 2}, {2, 3}, {3, 4}};
  portaal->PortaalKlaar(p);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(portaal, "BitBtn2"), Qt::LeftButton);
  QApplication::processEvents();
  const int staven = f->document().model().AantalStaven;
  ASSERT_GT(staven, 1);
  EXPECT_EQ(f->document().model().StEig.SE[staven - 1][0], 0.0);  // the last bar made has no E yet
  auto* tabel = OpenVenster<StaafEigenschappenVenster3D>();
  ASSERT_NE(tabel, nullptr) << ::testing::PrintToString(shell.Teksten());
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(tabel, "BitBtn4"), Qt::LeftButton);
  auto* g = OpenVenster<StaafEigenschapGenerator3D>();
  ASSERT_NE(g, nullptr);
  kvtest::Kind<QLineEdit>(g, "Edit2")->setText(QString("2-%1").arg(staven));
  for (auto [veld, tekst] : {std::pair{kvtest::Kind<QLineEdit>(g, "MaskEdit3"), "7850"},
                             {kvtest::Kind<QLineEdit>(g, "MaskEdit4"), "2.1E8"},
                             {kvtest::Kind<QLineEdit>(g, "MaskEdit5"), "0.25"},
                             {kvtest::Kind<QLineEdit>(g, "MaskEdit10"), "0.01"},
                             {kvtest::Kind<QLineEdit>(g, "MaskEdit9"), "1e-6"},
                             {kvtest::Kind<QLineEdit>(g, "MaskEdit8"), "1e-4"},
                             {kvtest::Kind<QLineEdit>(g, "MaskEdit6"), "2e-5"}})
    veld->setText(tekst);
  shell.Wis();
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(g, "BitBtn1"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_FALSE(shell.Teksten().empty());
  EXPECT_EQ(shell.Teksten().back(), Bijgesneden(T(1111)) + " (" + std::to_string(staven - 1) + " beams)")
      << ::testing::PrintToString(shell.Teksten());
  EXPECT_EQ(f->document().model().StEig.SE[staven - 1][0], 2.1e8);
  EXPECT_EQ(f->document().model().StEig.SE[0][0], 2e8);  // the cantilever keeps its own
  // Its Close, and the reopened bar-property window's OK, leave no frame.
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(g, "BitBtn2"), Qt::LeftButton);
  auto* nieuw = OpenVenster<StaafEigenschappenVenster3D>();
  ASSERT_NE(nieuw, nullptr);
  shell.Antwoord(BoxAntwoord::Ja);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(nieuw, "BitBtn1"), Qt::LeftButton);
  QTest::mouseClick(kvtest::Kind<QAbstractButton>(portaal, "BitBtn3"), Qt::LeftButton);
  Sluit(plot);
  EXPECT_EQ(Kaders(f->werkblad()), std::vector<std::string>{});
}

// The workspace of the main window at 1920 × 1080 and at 1366 × 768, less its menu, tool
// and status bars.
struct Scherm {
  const char* naam;
  QSize maat;
};
constexpr Scherm kSchermen[] = {{"1920x1080", {1920, 1080}}, {"1366x768", {1366, 768}}};

struct Plaatsing {
  const VensterRegel* rij;
  const Scherm* scherm;
};

std::vector<Plaatsing> Plaatsingen() {
  std::vector<Plaatsing> uit;
  for (const Scherm& s : kSchermen)
    for (const VensterRegel* r : DoorMenuGeopend()) uit.push_back({r, &s});
  return uit;
}

class ElkVensterInHetWerkblad : public MenuVensters, public ::testing::WithParamInterface<Plaatsing> {};

// Every window that a menu item opens (and what opens beside it) lies inside the workspace,
// at least at its size hint where the workspace has the room; a window of its own lies on
// the screen.
TEST_P(ElkVensterInHetWerkblad, OpentBinnenHetWerkblad) {
  const VensterRegel& r = *GetParam().rij;
  f->setGeometry(QRect(QPoint(0, 0), GetParam().scherm->maat));
  QApplication::processEvents();
  Voldoe(r.voorwaarde);
  if (HasFatalFailure()) return;
  Kies(r.menuItem);
  QApplication::processEvents();
  ASSERT_NE(Zichtbaar(r.naam), nullptr);
  const QRect gebied = f->werkblad()->viewport()->rect();
  // The workspace is the main window less its bars.
  ASSERT_LT(gebied.height(), GetParam().scherm->maat.height());
  ASSERT_GT(gebied.height(), GetParam().scherm->maat.height() - 200);
  ASSERT_GT(gebied.width(), GetParam().scherm->maat.width() - 20);
  for (QMdiSubWindow* s : f->werkblad()->subWindowList()) {
    if (!s->isVisible() || !s->widget()) continue;
    SCOPED_TRACE(s->widget()->objectName().toStdString());
    EXPECT_TRUE(gebied.contains(s->geometry())) << s->x() << "," << s->y() << " " << s->width() << "x" << s->height()
                                                << " in " << gebied.width() << "x" << gebied.height();
    const QMargins m = s->contentsMargins();  // title bar and borders
    const QSize rand(m.left() + m.right(), m.top() + m.bottom());
    const QSize nodig = (s->widget()->sizeHint() + rand).boundedTo(gebied.size());
    EXPECT_GE(s->width(), nodig.width());
    EXPECT_GE(s->height(), nodig.height());
  }
  const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != f.get() && w->isVisible() && !w->inherits("QMenu")) {
      SCOPED_TRACE(w->objectName().toStdString());
      const QRect r = w->frameGeometry();
      EXPECT_TRUE(scherm.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " on "
                                      << scherm.width() << "x" << scherm.height();
    }
}

INSTANTIATE_TEST_SUITE_P(VensterTabel, ElkVensterInHetWerkblad, ::testing::ValuesIn(Plaatsingen()),
                         [](const ::testing::TestParamInfo<Plaatsing>& i) {
                           return std::string(i.param.rij->naam) + "_" + i.param.scherm->naam;
                         });

// What the model lacks, or a window beside, refuses the table: said as the row says it,
// and nothing opens.
TEST_F(MenuVensters, WeigeringenVanHetModel) {
  struct Geval {
    const char* naam;
    ModelSoort soort;
    bool frame;
    std::function<void()> extra;
    const char* item;
    const char* venster;  // the form name that must not open
    std::vector<std::string> gezegd;
  };
  const Geval gevallen[] = {
      {"eigenschappen zonder staven", ModelSoort::TweeD, false, {}, "Staafeigenschappen1", "TForm12", {T(290)}},
      {"knoopbelastingen op een knoop", ModelSoort::TweeD, false,
       [this] {
         f->document().model().AantalKnopen = 1;
         f->document().model().KnoopCoordinaten = {{0, 0}};
       },
       "Knoopbelastingen1", "TForm23", {T(4382)}},
      {"invloedslijnen met een trekstaaf", ModelSoort::TweeD, true,
       [this] { f->document().model().StEig.Draad[0].DraadVormigeStaaf = true; }, "Invloedslijnen1", "TForm84",
       {T(312)}},
      // The 3D node table refuses the supports as the 2D one does.
      {"3D-opleggingen naast de 3D-knopentabel", ModelSoort::DrieD, true,
       [this] { Kies("Coordinaten"); }, "Opgelegdeverplaatsingen1", "TForm99",
       {"The screen for entering the coordinates of the nodes is open, which is not allowed together. Close this "
        "window first"}},
      // Bar loads want the bar properties first.
      {"staafbelastingen zonder eigenschappen", ModelSoort::TweeD, true,
       [this] { f->ZetVinkStaat("Staafeigenschappen1", false); }, "Staafbelastingen1", "TForm25", {T(4032)}},
      // A 2D table in a 3D model: nothing at all.
      {"gekoppelde knopen in 3D", ModelSoort::DrieD, true, {}, "Gekoppeldeknopen1", "TForm71", {}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Bouw(g.soort, g.frame);
    f->document().sessie().GoedeCoordinaten = true;
    if (g.extra) g.extra();
    shell.Wis();
    OpenMenuVenster(*f, g.item);
    QApplication::processEvents();
    EXPECT_EQ(shell.Teksten(), g.gezegd);
    EXPECT_EQ(Zichtbaar(g.venster), nullptr);
    f->werkblad()->closeAllSubWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Cancel asks "Changes made will NOT be saved" only after a change in the window, and
// Enter answers No there (the window and its edits stay); opening another window from it
// (the generator) is no change.
TEST_F(MenuVensters, AnnulerenVraagtAlleenNaEenWijziging) {
  struct Geval {
    const char* naam;
    const char* item;
    const char* venster;
    std::function<void(QWidget*)> doe;
    bool gevraagd;
  };
  const auto typ = [](int kol, const char* tekst) {
    return [=](QWidget* v) { kvtest::Kind<StringGrid>(v, "StringGrid1")->Typ(kol, 2, tekst); };
  };
  const Geval gevallen[] = {
      {"eigenschappen ongewijzigd", "Staafeigenschappen1", "TForm12", {}, false},
      {"eigenschappen, generator geopend", "Staafeigenschappen1", "TForm12",
       [](QWidget* v) { QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn4"), Qt::LeftButton); }, false},
      {"eigenschappen getypt", "Staafeigenschappen1", "TForm12", typ(1, "HEA 200"), true},
      {"knopen ongewijzigd", "Coordinaten", "TForm1", {}, false},
      {"knopen getypt", "Coordinaten", "TForm1", typ(1, "3"), true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Bouw(ModelSoort::TweeD, true);
    f->document().sessie().GoedeCoordinaten = true;
    Kies(g.item);
    QWidget* v = Zichtbaar(g.venster);
    ASSERT_NE(v, nullptr);
    if (g.doe) g.doe(v);
    shell.Wis();
    shell.Antwoord(BoxAntwoord::Nee);
    QTest::mouseClick(kvtest::Kind<QAbstractButton>(v, "BitBtn2"), Qt::LeftButton);
    QApplication::processEvents();
    if (g.gevraagd) {
      ASSERT_EQ(shell.Berichten().size(), 1u);
      EXPECT_EQ(shell.Berichten()[0].tekst, T(4230));
      EXPECT_EQ(shell.Berichten()[0].standaard, BoxAntwoord::Nee);
      EXPECT_EQ(Zichtbaar(g.venster), v);  // No keeps it
    } else {
      EXPECT_EQ(shell.Teksten(), std::vector<std::string>{});
      EXPECT_EQ(Zichtbaar(g.venster), nullptr);
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "TForm14") w->close();
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (auto* t = qobject_cast<TabelVenster*>(s->widget())) t->EmergencyClose = false;
    {
      const ZonderNoodvraag zonder;
      f->werkblad()->closeAllSubWindows();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// An input table marks the model as not saved also when it only comes to the front, a load
// table only when it opens, the heading text never.
TEST_F(MenuVensters, NietBewaardZoalsDeRijZegt) {
  struct Geval {
    const char* item;
    bool naOpenen, naNogmaals;  // Weggeschreven after opening, after choosing it again
  };
  const Geval gevallen[] = {
      {"Opgelegdeverplaatsingen1", false, false},
      {"Basisbelastinggevallen1", false, true},
      {"TekstBovenUitvoer", true, true},
  };
  Bouw(ModelSoort::TweeD, true);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.item);
    f->document().sessie().Weggeschreven = true;
    OpenMenuVenster(*f, g.item);
    EXPECT_EQ(f->document().sessie().Weggeschreven, g.naOpenen);
    f->document().sessie().Weggeschreven = true;
    OpenMenuVenster(*f, g.item);
    EXPECT_EQ(f->document().sessie().Weggeschreven, g.naNogmaals);
    int tabellen = 0;  // the same window, to the front (the geometry plot beside it apart)
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (s->widget() && s->widget()->objectName() != "TForm43") ++tabellen;
    EXPECT_EQ(tabellen, 1);
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (auto* t = qobject_cast<TabelVenster*>(s->widget())) t->EmergencyClose = false;
    f->werkblad()->closeAllSubWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace vensteropenen_test
