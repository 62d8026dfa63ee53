/*
 * Checks that the main window's title follows the program mode and data file, and that the
 * language offset follows the language choice. Both tests work on global state, so they set it
 * before building the window.
 */
#include "shell/ui/tmainform.h"

#include <gtest/gtest.h>

#include "core/model.h"
#include "core/settingsstore.h"
#include "support/testhulp.h"

TEST(TMainForm, OpstartenGeeftHetBijschriftVanDeModus) {
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("instel.ini"));  // a new user: English
  model().ProgrammaModus = "Kalvo2D";
  TMainForm w;
  EXPECT_EQ(w.windowTitle().toStdString(),
            "Kalvoran2D (2 dimensional kalvoran program) Version: 10.60  ");
  EXPECT_EQ(model().AantalBasisBelastingen, 1);

  model().ProgrammaModus = "Kalvo3D";
  sessie().Databestand = "/tmp/hal.k3i";
  w.UpdateMainform();
  // The path lands after the two trailing spaces that the title above ends with.
  EXPECT_EQ(w.windowTitle().toStdString(),
            "Kalvoran3D (3 dimensional kalvoran program) Version: 10.60  /tmp/hal.k3i");
  SetSettingsFile("");
}

TEST(TMainForm, NederlandsGekozenGeeftNederlandseTaalbasis) {
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("instel.ini"));
  instellingen().TaalKeuzeNr = 1;
  SchrijfTaalkeuzeNr(instellingen());
  TMainForm w;
  EXPECT_EQ(instellingen().TaalOffset, 10000);
  // The settings object outlives this test, so choice 1 would otherwise carry over.
  instellingen().TaalKeuzeNr = 2;
  SchrijfTaalkeuzeNr(instellingen());
  SetSettingsFile("");
}
