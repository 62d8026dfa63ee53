#include "core/algemeen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/foutbox.h"
#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "core/settingsstore.h"
#include "support/testhulp.h"

namespace {

TEST(HoofdLetters, AlleenAToetZ) {
  EXPECT_EQ(HoofdLetters(".dxf"), ".DXF");
  EXPECT_EQ(HoofdLetters("é1a"), "é1A");
  EXPECT_EQ(HoofdLetters(""), "");
  EXPECT_EQ(HoofdLetters("Frame_2.k3i"), "FRAME_2.K3I");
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
