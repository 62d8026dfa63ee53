#pragma once
// The fixture of the example-model tests of either dimension: a temporary folder with its
// own settings file, the model, settings, session and shell the builders are given, and
// the input checks and linear run every built example must pass. The fixture of each
// dimension gives its checks and its run.

#include <gtest/gtest.h>

#include "checks/controleinvoer2d.h"  // InvoerControle
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/sessie.h"
#include "support/testhulp.h"

namespace kvtest {

template <class Resultaten>
class VoorbeeldProef : public ::testing::Test {
 protected:
  TijdelijkeMap map;
  Model m;
  Instellingen in;
  Sessie sessie;
  OpnameShell shell;

  void SetUp() override { SetSettingsFile(map.bestand("instellingen.ini")); }
  void TearDown() override { SetSettingsFile(""); }

  /// The input checks of the dimension on `m`.
  virtual InvoerControle Controleer(OpnameShell& controle) = 0;
  /// The linear static run of the dimension on `m`.
  virtual bool Bereken(OpnameShell& reken, Resultaten& r) = 0;

  /// The input checks and a linear static run; the run's results in `r`.
  void ControleerEnBereken(Resultaten& r) {
    OpnameShell controle;
    const InvoerControle c = Controleer(controle);
    EXPECT_FALSE(c.Fout);
    EXPECT_TRUE(controle.InvoerFouten().empty())
        << (controle.InvoerFouten().empty() ? "" : controle.InvoerFouten()[0]);
    EXPECT_EQ(controle.OnverwachteVragen(), 0);
    OpnameShell reken;
    ASSERT_TRUE(Bereken(reken, r)) << (reken.Teksten().empty() ? "" : reken.Teksten()[0]);
    EXPECT_TRUE(reken.Berichten().empty()) << (reken.Teksten().empty() ? "" : reken.Teksten()[0]);
    EXPECT_FALSE(r.ExtremeVerplaatsingen);
  }
};

}  // namespace kvtest
