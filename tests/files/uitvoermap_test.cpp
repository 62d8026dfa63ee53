// Where output goes: next to the model when that folder may be written, else into the
// user's folder; never into the program's own data or a folder that cannot be written, and
// never into a folder taken as the user's own that is not theirs alone.
#include "files/uitvoermap.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "core/svgcanvas.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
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

TEST(UitvoerMap, ZonderHomeNooitEenGedeeldeMap) {
  // HOME unset: the user's folder lies in the home folder of the password database (it was
  // /tmp/Documents/Kalvoran, which any local user could make first).
  const char* oud = std::getenv("HOME");
  const std::string bewaard = oud ? oud : "";
  unsetenv("HOME");
  const std::string map = StandaardGebruikersMap();
  if (oud) setenv("HOME", bewaard.c_str(), 1);
  const passwd* p = getpwuid(getuid());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(map, (std::filesystem::path(p->pw_dir) / "Documents" / "Kalvoran").string());
}

TEST(UitvoerMap, EigenMappenAlleenGeschrevenAlsZeVanDeGebruikerAlleenZijn) {
  // The folders the program takes as the user's own, its folder for output beside no model
  // and the preview folder: written into only where they are the user's alone. One that
  // another user made (0777, as /tmp/Documents/Kalvoran could be), or that every user may
  // write, is refused with the reason and nothing goes into it.
  kvtest::TijdelijkeMap map;
  const bool root = geteuid() == 0;
  const UitvoerMappen oudeMappen = uitvoerMappen();
  const std::string oudeVoorbeelden = VoorbeeldMap();
  struct Geval {
    const char* naam;
    mode_t modus;
    bool vanAnder;  // made over to a user id nobody has (a test run as root)
    bool geschreven;
  };
  const Geval gevallen[] = {
      {"eigen, 0700", 0700, false, true},
      {"eigen, 0755", 0755, false, true},
      {"eigen, door iedereen te schrijven", 0777, false, false},
      {"van een ander, 0777", 0777, true, false},
      {"van een ander, 0755", 0755, true, false},
  };
  int k = 0;
  for (const bool voorbeeld : {false, true})
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(std::string(voorbeeld ? "voorbeeldmap: " : "gebruikersmap: ") + g.naam);
      if (g.vanAnder && !root) continue;
      const std::string eigen = map.bestand("m" + std::to_string(k++));
      ASSERT_TRUE(std::filesystem::create_directory(eigen));
      ASSERT_EQ(chmod(eigen.c_str(), g.modus), 0);
      if (g.vanAnder) {
        ASSERT_EQ(chown(eigen.c_str(), 4242, static_cast<gid_t>(-1)), 0);
      }
      uitvoerMappen() = UitvoerMappen{voorbeeld ? map.bestand("ik") : eigen, {}};
      VoorbeeldMap() = voorbeeld ? eigen : map.bestand("cache");
      const std::string bestand = (voorbeeld ? eigen + "/" : UitvoerMap("", uitvoerMappen())) + "Echo.txt";
      EXPECT_EQ(bestand, eigen + "/Echo.txt");
      try {
        WriteFileAtomic(bestand, "x");
        EXPECT_TRUE(g.geschreven);
      } catch (const FileError& e) {
        EXPECT_FALSE(g.geschreven) << e.what();
        EXPECT_EQ(e.oorzaak(), EACCES);
      }
      EXPECT_EQ(std::filesystem::exists(bestand), g.geschreven);
      EXPECT_EQ(std::filesystem::directory_iterator(eigen) == std::filesystem::directory_iterator(), !g.geschreven);
    }
  // A folder the user chose for a model is the user's affair: written as it is.
  const std::string gedeeld = map.bestand("gedeeld");
  ASSERT_TRUE(std::filesystem::create_directory(gedeeld));
  ASSERT_EQ(chmod(gedeeld.c_str(), 0777), 0);
  EXPECT_NO_THROW(WriteFileAtomic(gedeeld + "/Mast.kvi", "x"));
  // The user's folder, missing, is made for the user alone.
  uitvoerMappen() = UitvoerMappen{map.bestand("nieuw/Kalvoran"), {}};
  EXPECT_EQ(UitvoerMap("", uitvoerMappen()), map.bestand("nieuw/Kalvoran") + "/");
  struct stat s {};
  ASSERT_EQ(stat(map.bestand("nieuw/Kalvoran").c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0700u);
  uitvoerMappen() = oudeMappen;
  VoorbeeldMap() = oudeVoorbeelden;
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
