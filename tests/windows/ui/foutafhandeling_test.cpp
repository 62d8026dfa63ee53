#include "windows/ui/foutafhandeling.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "modelfiles/veiligheidsopslag.h"
#include "support/testhulp.h"
#include "texts/localizer.h"
#include "windows/ui/invoerdocument.h"

namespace foutafhandeling_test {
namespace {

/// The safety copy of a document, as the main window installs it for its own.
VeiligheidsOpslagFunctie OpslagVan(InvoerDocument& doc) {
  return [&doc](bool naFout, Shell& s) {
    VeiligheidsOpslag(naFout, doc.model(), instellingen(), doc.sessie(), s, StandaardModelBestanden());
  };
}

/// Puts back the safety copy installed before, also when a test ends early.
struct OpslagTerug {
  VeiligheidsOpslagFunctie vorige;
  ~OpslagTerug() { ZetVeiligheidsOpslag(vorige); }
};

TEST(BehandelFout, DeVormenVanDeFoutafhandeling) {
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("instel.ini"));
  instellingen() = Instellingen{};
  instellingen().DefaultDirectory = map.pad().string() + "/";
  instellingen().GeluidBoodschap = false;
  InvoerDocument doc;
  doc.sessie().Databestand = map.bestand("hal.kvi");  // the copy goes beside the model
  const OpslagTerug terug{ZetVeiligheidsOpslag(OpslagVan(doc))};
  const EConvertError e("'x' is not a valid floating point value");
  const std::string box =
      "EConvertError error raised, with message: 'x' is not a valid floating point value(25)";
  struct Geval {
    FoutVorm vorm;
    bool notitie, kopie;
    std::size_t boxen;
  };
  const Geval gevallen[] = {{FoutVorm::Stil, true, true, 0},
                            {FoutVorm::OpslagEnBox, true, true, 1},
                            {FoutVorm::Box, false, false, 1}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(static_cast<int>(g.vorm));
    VergeetVeiligheidsNotitie();
    std::filesystem::remove(map.bestand("SafetyStore.kvi"));
    OpnameShell shell;
    BehandelFout(e, shell, g.vorm, FoutEinde::Locatie(25));
    EXPECT_EQ(shell.Notities().size(), g.notitie ? 1u : 0u);
    EXPECT_EQ(std::filesystem::exists(map.bestand("SafetyStore.kvi")), g.kopie);
    ASSERT_EQ(shell.Berichten().size(), g.boxen);
    if (g.boxen) {
      EXPECT_EQ(shell.Berichten()[0].tekst, box);
    }
  }
  OpnameShell geluid;
  instellingen().GeluidBoodschap = true;
  BehandelFout(e, geluid, FoutVorm::BoxMetFoutgeluid);
  EXPECT_EQ(geluid.Geluiden(), std::vector<Geluid>{Geluid::Fout});
  SetSettingsFile("");
}

TEST(BehandelFout, DeVeiligheidsKopieDoorDeGeinstalleerdeFunctie) {
  // The program's safety copy is installed by the main window (here by the test, for a
  // document of its own); error handling calls whatever is installed, and without one
  // shows only its box.
  InvoerDocument doc;
  const OpslagTerug terug{ZetVeiligheidsOpslag(OpslagVan(doc))};
  instellingen() = Instellingen{};
  instellingen().GeluidBoodschap = false;
  const EConvertError e("x");
  std::vector<bool> aanroepen;
  Shell* gekregen = nullptr;
  const VeiligheidsOpslagFunctie programma = ZetVeiligheidsOpslag([&](bool naFout, Shell& s) {
    aanroepen.push_back(naFout);
    gekregen = &s;
  });
  ASSERT_TRUE(programma);
  OpnameShell shell;
  BehandelFout(e, shell, FoutVorm::OpslagEnBox);
  BehandelFout(e, shell, FoutVorm::Box);
  VeiligheidsOpslag(false, shell);
  EXPECT_EQ(aanroepen, (std::vector<bool>{true, false}));
  EXPECT_EQ(gekregen, &shell);
  EXPECT_EQ(shell.Berichten().size(), 2u);

  // A failing copy does not stop the box; without a copy the box alone.
  for (VeiligheidsOpslagFunctie opslag :
       {VeiligheidsOpslagFunctie([](bool, Shell&) { throw std::runtime_error("vol"); }), VeiligheidsOpslagFunctie()}) {
    ZetVeiligheidsOpslag(opslag);
    OpnameShell s;
    EXPECT_NO_THROW(BehandelFout(e, s, FoutVorm::OpslagEnBox));
    EXPECT_NO_THROW(VeiligheidsOpslag(true, s));
    EXPECT_TRUE(s.Notities().empty());
    EXPECT_EQ(s.Berichten().size(), 1u);
  }
  ZetVeiligheidsOpslag(programma);
}

// A window handler's location number chooses the form: 0 the safety copy alone, above 0
// the copy and the box tagged with it, below 0 the copy and the box with the advice.
// Without an installed safety copy every form shows the box, so that no error goes unseen.
TEST(BehandelVensterFout, DeLocatieKiestDeVorm) {
  instellingen() = Instellingen{};
  instellingen().GeluidBoodschap = false;
  const EConvertError e("x");
  int kopieen = 0;
  const VeiligheidsOpslagFunctie programma = ZetVeiligheidsOpslag([&](bool, Shell&) { ++kopieen; });
  const OpslagTerug terug{programma};
  struct Geval {
    int locatie;
    bool opslag;
    int kopieen;
    std::size_t boxen;
    std::string einde;  // how the box ends
  };
  const std::string box = "EConvertError error raised, with message: x";
  const std::string advies = box + TResourceLocalizer::Tekst(instellingen().TaalOffset, 4466);
  const Geval gevallen[] = {{0, true, 1, 0, ""},   {25, true, 1, 1, box + "(25)"}, {-1, true, 1, 1, advies},
                            {0, false, 0, 1, box}, {25, false, 0, 1, box + "(25)"}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.locatie) + (g.opslag ? " with a copy" : " without a copy"));
    kopieen = 0;
    if (!g.opslag) ZetVeiligheidsOpslag({});
    OpnameShell shell;
    BehandelVensterFout(e, shell, g.locatie);
    EXPECT_EQ(kopieen, g.kopieen);
    ASSERT_EQ(shell.Berichten().size(), g.boxen);
    if (g.boxen) {
      EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
      EXPECT_EQ(shell.Berichten()[0].tekst, g.einde);
    }
    ZetVeiligheidsOpslag([&](bool, Shell&) { ++kopieen; });
  }
}

}  // namespace
}  // namespace foutafhandeling_test
