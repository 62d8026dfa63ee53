#pragma once
// The set-up of the tests that start a calculation through the start dialog: a settings
// file of their own, English texts, no external editor or RTF output, a shown workspace,
// a document of their own, and the program's settings put back afterwards.
#include <QApplication>
#include <QMdiArea>
#include <gtest/gtest.h>

#include <string>

#include "calculation/berekeningsweg.h"
#include "calculation/ui/document.h"
#include "calculation/ui/startberekeningvenster.h"
#include "core/opnameshell.h"
#include "files/recentbestanden.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "support/testhulp.h"

class StartVensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("KALVO2.Instel.ini"));
    LeesRecenteTekstBestanden();
    bewaardeInstellingen = instellingen();
    instellingen().RTFUitvoer = false;
    instellingen().TaalOffset = 20000;
    instellingen().ExterneEditor = 0;
    werkblad.resize(1200, 900);
    werkblad.show();
  }
  void TearDown() override {
    werkblad.closeAllSubWindows();
    QApplication::processEvents();
    instellingen() = bewaardeInstellingen;
    SetSettingsFile("");
  }

  /// The start dialog's surroundings: this shell, document and workspace, output to `uitvoer`.
  StartBerekeningVenster::Omgeving Omgeving(const std::string& uitvoer) {
    StartBerekeningVenster::Omgeving o;
    o.shell = &shell;
    o.document = &doc;
    o.werkblad = &werkblad;
    o.UitvoerFile = uitvoer;
    return o;
  }

  kvtest::TijdelijkeMap map;
  Instellingen bewaardeInstellingen;
  OpnameShell shell;
  Document doc;
  Berekeningsweg& weg = doc.berekeningsweg();
  QMdiArea werkblad;
};
