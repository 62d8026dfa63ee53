// Where output goes: next to the model when that folder may be written, else into the
// user's folder; never into the program's own data or a folder that cannot be written.
#include "files/uitvoermap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "support/testhulp.h"
#include "texts/foutbox.h"

namespace {

TEST(UitvoerMap, NaastHetModelOfInDeGebruikersMap) {
  kvtest::TijdelijkeMap map;
  std::filesystem::create_directories(map.bestand("werk/ligger"));
  std::filesystem::create_directories(map.bestand("programma/data/examples"));
  std::filesystem::create_directories(map.bestand("programma/database"));
  const UitvoerMappen mappen{map.bestand("ik/Kalvoran"), {map.bestand("programma/data/")}};
  const std::string gebruiker = map.bestand("ik/Kalvoran") + "/";
  struct Geval {
    const char* naam;
    std::string voorkeur, uitvoer;
  };
  const Geval gevallen[] = {
      {"schrijfbare map", map.bestand("werk/ligger"), map.bestand("werk/ligger") + "/"},
      {"met scheidingsteken", map.bestand("werk/ligger") + "/", map.bestand("werk/ligger") + "/"},
      {"meegeleverde gegevens", map.bestand("programma/data/examples"), gebruiker},
      {"de gegevensmap zelf", map.bestand("programma/data"), gebruiker},
      {"via .. in de gegevens", map.bestand("werk/../programma/data/examples"), gebruiker},
      {"naam die alleen zo begint", map.bestand("programma/database"), map.bestand("programma/database") + "/"},
      {"Program Files", map.bestand("Program Files/Kalvoran"), gebruiker},
      {"map die niemand mag schrijven", "/proc/sys", gebruiker},
      {"map bestaat niet", map.bestand("weg"), gebruiker},
      {"geen model", "", gebruiker},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(UitvoerMap(g.voorkeur, mappen), g.uitvoer);
  }
  EXPECT_TRUE(std::filesystem::is_directory(map.bestand("ik/Kalvoran")));  // made when needed
}

TEST(UitvoerMap, BestandBeschrijfbaarVoorEenGewoneBewaring) {
  kvtest::TijdelijkeMap map;
  std::filesystem::create_directories(map.bestand("data"));
  kvtest::SchrijfBestand(map.bestand("data/Mast.k3i"), "x");
  kvtest::SchrijfBestand(map.bestand("Mast.k3i"), "x");
  const UitvoerMappen mappen{map.bestand("ik"), {map.bestand("data")}};
  EXPECT_TRUE(BestandBeschrijfbaar(map.bestand("Mast.k3i"), mappen));
  EXPECT_TRUE(BestandBeschrijfbaar(map.bestand("Nieuw.k3i"), mappen));
  EXPECT_FALSE(BestandBeschrijfbaar(map.bestand("data/Mast.k3i"), mappen));
  EXPECT_FALSE(BestandBeschrijfbaar("/proc/sys/Mast.k3i", mappen));
  EXPECT_FALSE(BestandBeschrijfbaar("", mappen));
}

TEST(KorteBestandsNaam, JobTitel) {
  struct Geval {
    const char* pad;
    const char* verwacht;
  };
  const Geval gevallen[] = {
      {"C:\\data\\frame.kvi", "Job: frame"},
      {"/home/ir/data/frame.kvi", "Job: frame"},
      {"C:\\data\\a.b.kvi", "Job: a.b"},
      {"/data.d/zonderextensie", "Job: zonderextensie"},
      {"/d/123456789012345678901234567890.kvi", "Job: 123456789012345678901234..."},
      {"/d/123456789012345678901234.kvi", "Job: 123456789012345678901234"},
      // Characters, not bytes: 25 letters of which some take two bytes in UTF-8.
      {"/d/éééééééééééééééééééééééééé.kvi", "Job: éééééééééééééééééééééééé..."},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.pad);
    EXPECT_EQ(KorteBestandsNaam(g.pad, 20000), g.verwacht);
  }
}

class BeschermdeMap : public ::testing::Test {
 protected:
  void SetUp() override { SetSettingsFile(map.bestand("instel.ini")); }
  void TearDown() override { SetSettingsFile(""); }
  kvtest::TijdelijkeMap map;
};

TEST_F(BeschermdeMap, GewoneMapBlijftZonderMelding) {
  Instellingen in;
  OpnameShell shell;
  std::string m = "/home/ir/Data/";
  ControleBeschermdeMap(m, in, map.bestand("Voorbeelden"), shell);
  EXPECT_EQ(m, "/home/ir/Data/");
  EXPECT_TRUE(shell.Berichten().empty());
  EXPECT_TRUE(shell.Geluiden().empty());
}

TEST_F(BeschermdeMap, ProgrammaMapGaatNaarVoorbeelden) {
  Instellingen in;
  OpnameShell shell;
  const std::string voorbeelden = map.bestand("Orvendal/Examples");
  std::string m = "C:\\program files\\x\\";
  ControleBeschermdeMap(m, in, voorbeelden, shell);
  EXPECT_EQ(m, voorbeelden + "/");
  EXPECT_EQ(in.DefaultDirectory, voorbeelden + "/");
  EXPECT_TRUE(std::filesystem::is_directory(voorbeelden));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Waarschuwing);
  EXPECT_EQ(shell.Berichten()[0].tekst,
            "Do not write to folder: C:\\program files\\x\\ (these are protected folders not "
            "intended for storage of data). The data is instead written to: " + voorbeelden);
  EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Uitroep});
  Instellingen terug;
  OpnameShell s2;
  LeesDefaultDirectory(terug, "leeg");
  EXPECT_EQ(terug.DefaultDirectory, voorbeelden + "/");  // the setting is stored
}

TEST_F(BeschermdeMap, VoorbeeldenMapNietTeMaken) {
  Instellingen in;
  in.GeluidBoodschap = false;
  OpnameShell shell;
  kvtest::SchrijfBestand(map.bestand("bestand"), "x");  // a file where a folder should go
  const std::string voorbeelden = map.bestand("bestand/Examples");
  std::string m = "/mnt/Program Files/k/";
  try {
    ControleBeschermdeMap(m, in, voorbeelden, shell);
    FAIL() << "no exception";
  } catch (const EKalvoFout& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create " + voorbeelden);
  }
  EXPECT_EQ(m, "");
  EXPECT_TRUE(shell.Geluiden().empty());
}

}  // namespace
