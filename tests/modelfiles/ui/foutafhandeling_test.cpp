#include "modelfiles/ui/foutafhandeling.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/model.h"
#include "core/opnameshell.h"
#include "core/settingsstore.h"
#include "modelfiles/veiligheidsopslag.h"
#include "support/testhulp.h"

namespace {

TEST(BehandelFout, DeVormenVanDeFoutafhandeling) {
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("instel.ini"));
  model() = Model{};
  instellingen() = Instellingen{};
  instellingen().DefaultDirectory = map.pad().string() + "/";
  instellingen().GeluidBoodschap = false;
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

}  // namespace
