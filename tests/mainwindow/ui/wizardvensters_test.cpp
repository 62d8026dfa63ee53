// The beam grillage wizard's bar-load button through the main window: the grid is built, a
// new table of distributed bar loads opens and, with graphics beside the tables, a new 3D
// plot of the bar loads with its graphical input on distributed loads along global Z.

#include "mainwindow/ui/wizardvensters.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "input3d/ui/balkroosterwizard.h"
#include "loads3d/ui/knoopbelastingvenster3d.h"
#include "loads3d/ui/verdeeldebelastingvenster3d.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "model/model.h"
#include "plot3d/ui/geometrievenster3d.h"
#include "support/kind.h"
#include "support/testhulp.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/overspanningentabel.h"
#include "windows/ui/stringgrid.h"
#include "windows/ui/tabelvenster.h"

namespace wizardvensters_test {
namespace {

// A main window with an empty 3D model, in which the wizard runs as a subwindow. The tests press
// its buttons and look at which tables and plots are open afterwards.
class RoosterLasten : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    f = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    f->show();
    // The model is refilled through a reference, so the document keeps the same object and the
    // open main window works on the new contents.
    Model& m = f->document().model();
    m = Model{};
    m.ProgrammaModus = "Kalvo3D";
    InitialiseerGegevens(m, instellingen());
    m.Eenheden = {1, 1};
    instellingen().GeluidBoodschap = false;
  }
  void TearDown() override {
    for (QMdiSubWindow* s : f->werkblad()->subWindowList()) {
      // With EmergencyClose still set, closing a table or wizard could bring up its emergency
      // question while the main window is taken down.
      if (auto* t = qobject_cast<TabelVenster*>(s->widget())) t->EmergencyClose = false;
      if (auto* w = qobject_cast<WizardVenster*>(s->widget())) w->EmergencyClose = false;
    }
    f.reset();
    // Objects given to deleteLater wait for an event loop, which a test does not run, so their
    // deletion is forced while the shell and the temporary folder still exist.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  // A wizard of 2 spans of 4 along X and 1 span of 3 along Y.
  BalkroosterWizard* Wizard() {
    // The work area's subwindow owns the wizard; the returned pointer is good for as long as that
    // subwindow stays open.
    auto* w = new BalkroosterWizard(f->document(), f->diensten(), f->shell());
    f->werkblad()->addSubWindow(w)->show();
    // The number of spans is set before the lengths are typed, so that both spans have a cell. The
    // Y table keeps its single span.
    w->TabelX->Aantal->setValue(2);
    w->TabelX->Grid->Typ(1, 2, "4");
    w->TabelX->Grid->Typ(1, 3, "4");
    w->TabelY->Grid->Typ(1, 2, "3");
    return w;
  }
  static QToolButton* Knop(QWidget* w, const char* naam) { return kvtest::Kind<QToolButton>(w, naam); }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  std::unique_ptr<HoofdVenster> f;
};

TEST_F(RoosterLasten, StaafLastenOpenenTabelEnGrafischeInvoer) {
  // Set before the button is pressed, as it decides whether a plot opens beside the table.
  instellingen().NumeriekPlusGrafisch = true;
  BalkroosterWizard* w = Wizard();
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(w, "Button4")->isEnabled());
  kvtest::Kind<QAbstractButton>(w, "Button4")->click();
  QApplication::processEvents();
  // The grid is built before the loads: 6 nodes, 7 bars.
  ASSERT_EQ(f->document().model().AantalStaven, 7);
  EXPECT_EQ(f->document().model().KnoopCoordinaten[5], (std::vector<double>{8, 3, 0}));
  // A QPointer turns null when its window is deleted, which is how the second half tells a new
  // window from one used again.
  QPointer<VerdeeldeBelastingVenster3D> tabel = OpenVenster<VerdeeldeBelastingVenster3D>();
  ASSERT_FALSE(tabel.isNull());
  EXPECT_TRUE(f->MenuStaat()["Staafbelastingen1"].vink);
  EXPECT_EQ(f->document().sessie().PlotType, PlotSoort::StaafBelastingen);
  QPointer<GeometrieVenster3D> plot = OpenVenster<GeometrieVenster3D>();
  ASSERT_FALSE(plot.isNull());
  EXPECT_TRUE(Knop(plot, "SpeedButton13")->isChecked());
  EXPECT_TRUE(Knop(plot, "SpeedButton14")->isChecked());
  // Direction 2 is global Z, counted from 0.
  EXPECT_EQ(plot->Richting(), 2);

  // Pressed again after the input moved on: both windows are new, back on Z loads.
  Knop(plot, "SpeedButton15")->click();
  kvtest::Kind<QGroupBox>(plot, "RadioGroup1")->findChildren<QRadioButton*>()[0]->click();
  Knop(plot, "SpeedButton13")->click();
  // Makes sure the input really left Z; otherwise direction 2 at the end could be a leftover.
  ASSERT_EQ(plot->Richting(), 0);
  kvtest::Kind<QAbstractButton>(w, "Button4")->click();
  QApplication::processEvents();
  // Closed windows are deleted only here; before this the two pointers could still be set.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(plot.isNull());
  EXPECT_TRUE(tabel.isNull());
  ASSERT_NE(OpenVenster<VerdeeldeBelastingVenster3D>(), nullptr);
  GeometrieVenster3D* nieuw = OpenVenster<GeometrieVenster3D>();
  ASSERT_NE(nieuw, nullptr);
  EXPECT_TRUE(Knop(nieuw, "SpeedButton13")->isChecked());
  EXPECT_TRUE(Knop(nieuw, "SpeedButton14")->isChecked());
  EXPECT_EQ(nieuw->Richting(), 2);
}

TEST_F(RoosterLasten, ZonderGrafiekAlleenDeTabel) {
  instellingen().NumeriekPlusGrafisch = false;
  BalkroosterWizard* w = Wizard();
  // Starts from another plot type, so that the last check shows the button changed it, even though
  // no plot opens.
  f->document().sessie().PlotType = PlotSoort::Geometrie;
  // Opened by hand, to show that the button also closes a plot that it did not open itself.
  QPointer<GeometrieVenster3D> geometrie = GeometrieVenster3D::Open(f->document(), f->diensten(), f->werkblad(), f->shell());
  kvtest::Kind<QAbstractButton>(w, "Button4")->click();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(geometrie.isNull());  // the open plot is closed and none opens
  EXPECT_EQ(OpenVenster<GeometrieVenster3D>(), nullptr);
  EXPECT_NE(OpenVenster<VerdeeldeBelastingVenster3D>(), nullptr);
  EXPECT_EQ(f->document().sessie().PlotType, PlotSoort::StaafBelastingen);
}

// The node-load button follows the same path as the one for bar loads: build the grid, open a new
// table and open a new plot. The geometry button then replaces only the plot that is open.
TEST_F(RoosterLasten, KnoopLastenEnGeometrieBeeld) {
  instellingen().NumeriekPlusGrafisch = true;
  BalkroosterWizard* w = Wizard();
  ASSERT_TRUE(kvtest::Kind<QAbstractButton>(w, "Button7")->isEnabled());
  kvtest::Kind<QAbstractButton>(w, "Button7")->click();
  QApplication::processEvents();
  ASSERT_EQ(f->document().model().AantalStaven, 7);  // built first
  QPointer<KnoopBelastingVenster3D> tabel = OpenVenster<KnoopBelastingVenster3D>();
  ASSERT_FALSE(tabel.isNull());
  EXPECT_TRUE(f->MenuStaat()["Knoopbelastingen1"].vink);
  EXPECT_EQ(f->document().sessie().PlotType, PlotSoort::KnoopBelastingen);
  QPointer<GeometrieVenster3D> plot = OpenVenster<GeometrieVenster3D>();
  // Kept to see that the second press deletes this plot.
  ASSERT_FALSE(plot.isNull());
  // Pressed again: a new table and a new plot.
  kvtest::Kind<QAbstractButton>(w, "Button7")->click();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(tabel.isNull());
  EXPECT_TRUE(plot.isNull());
  EXPECT_NE(OpenVenster<KnoopBelastingVenster3D>(), nullptr);
  // The picture of the geometry: a new plot of plot type 0.
  plot = OpenVenster<GeometrieVenster3D>();
  // `plot` now points at the plot of the second press, as the first is gone; it must turn null in
  // its turn.
  kvtest::Kind<QAbstractButton>(w, "Button6")->click();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(plot.isNull());
  EXPECT_NE(OpenVenster<GeometrieVenster3D>(), nullptr);
  // The type was that of the node loads before this press, so the button itself has set it back.
  EXPECT_EQ(f->document().sessie().PlotType, PlotSoort::Geometrie);
}

}  // namespace
}  // namespace wizardvensters_test
