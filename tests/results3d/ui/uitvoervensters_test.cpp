// The main window's numeric-output command and tool button open the numeric-output window
// in the workspace.
#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>

#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "mainwindow/ui/hoofdvenster.h"
#include "model/model.h"
#include "results3d/ui/numeriekeuitvoervenster.h"
#include "support/testhulp.h"
#include "windows/ui/openvensters.h"

namespace {

TEST(UitvoerVensters, NumeriekeUitvoerOpentTForm54) {
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("conf/KALVO2.Instel.ini"));
  instellingen() = Instellingen{};
  OpnameShell shell;
  {
    HoofdVenster f({}, &shell);
    f.document().model().ProgrammaModus = "Kalvo3D";
    for (const char* naam : {"Numeriek1", "ToolButton11"}) {
      SCOPED_TRACE(naam);
      f.ZetMenuItem(naam, true);  // as after a static calculation
      ASSERT_TRUE(f.Actie(naam)->isEnabled());
      f.Actie(naam)->trigger();
      ASSERT_NE(OpenVenster<NumeriekeUitvoerVenster>(), nullptr);
      EXPECT_EQ(f.werkblad()->subWindowList().size(), 1);  // a second command replaces the window
      QCoreApplication::processEvents();
    }
    f.werkblad()->closeAllSubWindows();
    QCoreApplication::processEvents();
  }
  SetSettingsFile("");
}

}  // namespace
