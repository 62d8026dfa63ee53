#pragma once
// The set-up of the tests that start a calculation through the start dialog: a settings
// file of their own, English texts, no external editor or RTF output, a shown workspace,
// and the model, settings and session of the program put back afterwards.
#include <QApplication>
#include <QMdiArea>
#include <string>

#include <gtest/gtest.h>

#include "calculation/berekeningsweg.h"
#include "calculation/ui/startberekeningvenster.h"
#include "core/model.h"
#include "core/opnameshell.h"
#include "core/recentbestanden.h"
#include "core/settingsstore.h"
#include "support/testhulp.h"

class StartVensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("KALVO2.Instel.ini"));
    LeesRecenteTekstBestanden();
    bewaardModel = model();
    bewaardeInstellingen = instellingen();
    bewaardeSessie = sessie();
    instellingen().RTFUitvoer = false;
    instellingen().TaalOffset = 20000;
    instellingen().ExterneEditor = 0;
    werkblad.resize(1200, 900);
    werkblad.show();
  }
  void TearDown() override {
    werkblad.closeAllSubWindows();
    QApplication::processEvents();
    model() = bewaardModel;
    instellingen() = bewaardeInstellingen;
    sessie() = bewaardeSessie;
    SetSettingsFile("");
  }

  /// The start dialog's surroundings: this shell, road and workspace, output to `uitvoer`.
  StartBerekeningVenster::Omgeving Omgeving(const std::string& uitvoer) {
    StartBerekeningVenster::Omgeving o;
    o.shell = &shell;
    o.weg = &weg;
    o.werkblad = &werkblad;
    o.UitvoerFile = uitvoer;
    return o;
  }

  kvtest::TijdelijkeMap map;
  Model bewaardModel;
  Instellingen bewaardeInstellingen;
  Sessie bewaardeSessie;
  OpnameShell shell;
  Berekeningsweg weg;
  QMdiArea werkblad;
};
