#include <gtest/gtest.h>

#include <filesystem>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/sessie.h"
#include "modelfiles/veiligheidsopslag.h"
#include "support/testhulp.h"

namespace {

TEST(VeiligheidsKopie, EchtModelBestandHeenEnTerug) {
  kvtest::TijdelijkeMap map;
  SetSettingsFile(map.bestand("instel.ini"));
  VergeetVeiligheidsNotitie();
  for (const char* modus : {"Kalvo2D", "Kalvo3D"}) {
    SCOPED_TRACE(modus);
    Model m;
    Instellingen in;
    m.ProgrammaModus = modus;
    NieuwProbleemGegevens(m, in);
    const bool is2D = std::string(modus) == "Kalvo2D";
    m.AantalKnopen = 2;
    m.KnoopCoordinaten = is2D ? std::vector<std::vector<double>>{{0, 0}, {4, 3}}
                              : std::vector<std::vector<double>>{{0, 0, 0}, {4, 3, 12}};
    m.AantalStaven = 1;
    m.StaafKnopen = {{1, 2}};
    // A model without a file: the copy goes to the user's folder.
    in.DefaultDirectory.clear();
    Sessie sessie;
    OpnameShell shell;
    VeiligheidsOpslag(true, m, in, sessie, shell, StandaardModelBestanden(), UitvoerMappen{map.pad().string(), {}});
    const std::string pad = map.bestand(is2D ? "SafetyStore.kvi" : "SafetyStore.k3i");
    ASSERT_TRUE(std::filesystem::exists(pad));
    EXPECT_EQ(LeesWaarde("SafetyStore", "SafetyStoreHappened", "<geen>"), "1");

    Model terug;
    Instellingen in2;
    Sessie s2;
    OpnameShell start;
    ASSERT_TRUE(HerlaadVeiligheidsKopie(terug, in2, s2, start, StandaardModelBestanden()));
    EXPECT_EQ(terug.ProgrammaModus, modus);
    EXPECT_EQ(terug.AantalKnopen, 2);
    EXPECT_EQ(terug.KnoopCoordinaten.at(1).at(1), 3.0);
    EXPECT_EQ(start.Berichten().size(), 1u);
    VergeetVeiligheidsNotitie();
  }
  SetSettingsFile("");
}

}  // namespace
