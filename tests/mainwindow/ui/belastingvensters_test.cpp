// The load menu's windows through the main window: which window refuses while which is
// open, and the menu state they leave.

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "loads2d/ui/belastingcombinatiesvenster.h"
#include "loads2d/ui/belastinggevallenvenster.h"
#include "loads2d/ui/knoopbelastingvenster2d.h"
#include "loads2d/ui/staafbelastingkiezer2d.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "mainwindow/ui/vensteropenen.h"
#include "model/model.h"
#include "support/kind.h"
#include "support/modelbouwer2d.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/openvensters.h"
#include "windows/ui/tabelvenster.h"

namespace belastingvensters_test {
namespace {

// Opens windows by menu item name on a HoofdVenster that holds a two-node, one-bar model, then
// checks which windows exist, what MenuStaat reports and which messages the recording shell kept.
// The fixture gives each test a fresh main window and a temporary settings file. A window that
// closes itself may linger until its deferred delete runs, so the tests send those events before
// they ask OpenVenster again.
std::string T(int positie) { return TResourceLocalizer::Tekst(20000, positie); }

class BelastingMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
    instellingen() = Instellingen{};
    kvtest::ModelBouwer2D b(2);
    b.Knoop(0, 0);
    b.Knoop(4, 0);
    b.Staaf(1, 2, 2e8, 1e-2, 1e-4);
    // The names count from index 1 and entry 0 stays empty, so two cases take three strings.
    b.m.BasisBelastingTeksten = {"", "G1", "G2"};
    b.m.Eenheden = {1, 1};
    f = std::make_unique<HoofdVenster>(QStringList{}, &shell);
    f->document().model() = b.m;  // after the main window, which starts with an empty problem
    instellingen().GeluidBoodschap = false;
  }
  void TearDown() override {
    // Must run before the reset below, because the list of open tables comes from the main
    // window's workspace.
    for (QMdiSubWindow* s : f->werkblad()->subWindowList())
      if (auto* t = qobject_cast<TabelVenster*>(s->widget())) t->EmergencyClose = false;
    f.reset();
    // OpenVenster is not told which main window to search, so a window still waiting for deletion
    // could turn up in the next test.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetSettingsFile("");
  }
  // Looks for an exact text among all messages recorded so far, not just the last one.
  bool Gemeld(const std::string& tekst) const {
    for (const auto& b : shell.Berichten())
      if (b.tekst == tekst) return true;
    return false;
  }
  kvtest::TijdelijkeMap map;
  OpnameShell shell;
  // Holds the address of shell and is declared after it, so it is destroyed first even without the
  // reset in TearDown.
  std::unique_ptr<HoofdVenster> f;
};

TEST_F(BelastingMenu, GevallenEnCombinatiesSluitenElkaarUit) {
  OpenMenuVenster(*f, "Basisbelastinggevallen1");
  ASSERT_NE(OpenVenster<BelastingGevallenVenster>(), nullptr);
  EXPECT_FALSE(f->MenuStaat()["Basisbelastinggevallen1"].aan);
  // While the cases can change, no combination or load table opens.
  OpenMenuVenster(*f, "BelastingCombinaties1");
  OpenMenuVenster(*f, "Knoopbelastingen1");
  OpenMenuVenster(*f, "Staafbelastingen1");
  EXPECT_EQ(OpenVenster<BelastingCombinatiesVenster>(), nullptr);
  EXPECT_EQ(OpenVenster<KnoopBelastingVenster2D>(), nullptr);
  EXPECT_EQ(OpenVenster<StaafBelastingKiezer2D>(), nullptr);
  // One match is enough here: the three null checks above prove each refusal, this line only that
  // the reason was given.
  EXPECT_TRUE(Gemeld(T(4953)));
  // OK with two cases: the combination item can be chosen.
  QTest::mouseClick(kvtest::Kind<QPushButton>(OpenVenster<BelastingGevallenVenster>(), "BitBtn1"), Qt::LeftButton);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<BelastingGevallenVenster>(), nullptr);
  EXPECT_TRUE(f->MenuStaat()["BelastingCombinaties1"].aan);
  // Confirming the cases leaves a check mark on their item.
  EXPECT_TRUE(f->MenuStaat()["Basisbelastinggevallen1"].vink);

  OpenMenuVenster(*f, "BelastingCombinaties1");
  ASSERT_NE(OpenVenster<BelastingCombinatiesVenster>(), nullptr);
  OpenMenuVenster(*f, "Basisbelastinggevallen1");
  EXPECT_EQ(OpenVenster<BelastingGevallenVenster>(), nullptr);
  EXPECT_TRUE(Gemeld(T(4954)));
}

// The opposite direction: the load windows are open first and the cases window has to refuse.
TEST_F(BelastingMenu, GevallenWeigerenTerwijlLasttabellenOpenZijn) {
  OpenMenuVenster(*f, "Knoopbelastingen1");
  ASSERT_NE(OpenVenster<KnoopBelastingVenster2D>(), nullptr);
  EXPECT_FALSE(f->MenuStaat()["Knoopbelastingen1"].aan);
  f->ZetVink("Staafeigenschappen1");  // the bar loads want the bar properties first
  OpenMenuVenster(*f, "Staafbelastingen1");
  ASSERT_NE(OpenVenster<StaafBelastingKiezer2D>(), nullptr);
  EXPECT_FALSE(f->MenuStaat()["Staafbelastingen1"].aan);
  // Counts messages instead of comparing a text, so anything recorded while the load windows
  // opened does not matter. Two windows stand in the way, yet exactly one message may be added.
  const std::size_t voor = shell.Berichten().size();
  OpenMenuVenster(*f, "Basisbelastinggevallen1");
  EXPECT_EQ(OpenVenster<BelastingGevallenVenster>(), nullptr);
  EXPECT_EQ(shell.Berichten().size(), voor + 1);
  // The chooser's Close: no table open, the chooser goes and its item comes back.
  EXPECT_TRUE(OpenVenster<StaafBelastingKiezer2D>()->SluitenClick());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenVenster<StaafBelastingKiezer2D>(), nullptr);
  // The node load table is still open at this point; TearDown deals with it.
  EXPECT_TRUE(f->MenuStaat()["Staafbelastingen1"].aan);
}

}  // namespace
}  // namespace belastingvensters_test
