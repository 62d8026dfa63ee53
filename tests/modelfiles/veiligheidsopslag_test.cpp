#include "modelfiles/veiligheidsopslag.h"

#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/settingsstore.h"
#include "model/model.h"
#include "model/sessie.h"
#include "support/testhulp.h"

namespace {

class VeiligheidsOpslagTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("instel.ini"));
    VergeetVeiligheidsNotitie();
    // The model lives in "data"; the default folder is where something else (a portal)
    // was last saved: the copy follows the model, never the default folder.
    sessie.Databestand = map.bestand("data") + "/hal.kvi";
    std::filesystem::create_directories(map.bestand("data"));
    in.DefaultDirectory = map.bestand("portaal") + "/";
    std::filesystem::create_directories(map.bestand("portaal"));
    sessie.StartDirectory = map.bestand("programma");
    std::filesystem::create_directories(sessie.StartDirectory);
    m.ProgrammaModus = "Kalvo2D";
    // Writers that record what they were asked and put a marker on disk.
    bestanden.Schrijf2D = [this](const Model&, const std::string& pad, bool fouten, Instellingen&, Shell&) {
      geschreven.push_back(pad);
      foutenGetoond = foutenGetoond || fouten;
      if (!schrijfLukt) return false;
      kvtest::SchrijfBestand(pad, "2D");
      return true;
    };
    bestanden.Schrijf3D = [this](const Model&, const std::string& pad, bool, Instellingen&, Shell&) {
      geschreven.push_back(pad);
      kvtest::SchrijfBestand(pad, "3D");
      return true;
    };
  }
  void TearDown() override { SetSettingsFile(""); }

  static std::string Waarde(const char* naam) { return LeesWaarde("SafetyStore", naam, "<geen>"); }

  kvtest::TijdelijkeMap map;
  Model m;
  Instellingen in;
  Sessie sessie;
  OpnameShell shell;
  ModelBestanden bestanden;
  std::vector<std::string> geschreven;
  bool schrijfLukt = true;
  bool foutenGetoond = false;
};

TEST_F(VeiligheidsOpslagTest, NaEenFoutKopieInstellingenEnNotitie) {
  VeiligheidsOpslag(true, m, in, sessie, shell, bestanden);
  const std::string pad = map.bestand("data") + "/SafetyStore.kvi";
  EXPECT_EQ(geschreven, std::vector<std::string>{pad});
  EXPECT_FALSE(foutenGetoond);  // the writer is asked to show nothing
  EXPECT_EQ(kvtest::LeesBestand(pad), "2D");
  EXPECT_EQ(Waarde("SafetyStoreHappened"), "1");
  EXPECT_EQ(Waarde("2_3_Dimensional"), "Kalvo2D");
  EXPECT_EQ(Waarde("Filename"), pad);
  EXPECT_TRUE(SafetyStoreHappened());
  EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Uitroep});
  EXPECT_TRUE(shell.Berichten().empty());  // no box: the notice is all
  ASSERT_EQ(shell.Notities().size(), 1u);
  EXPECT_EQ(shell.Notities()[0],
            "A not foreseen error did happen\nThe data is saved for safety reasons to disk "
            "(SafetyStore.kvi)\nThe data will be loaded automatically when the program is "
            "RESTARTED again");
}

TEST_F(VeiligheidsOpslagTest, NooitInDeStartmapOfDeProgrammaGegevens3D) {
  // A model never saved, or one whose folder the program may not write into (its shipped
  // data): the copy goes to the user's folder; never to the folder the program started in,
  // nor to the default folder where only something else was saved.
  const UitvoerMappen mappen{map.bestand("gebruiker"), {map.bestand("data")}};
  in.GeluidBoodschap = false;
  struct Geval {
    const char* modus;
    std::string model;
  };
  for (const Geval& g : {Geval{"Kalvo3D", ""}, Geval{"iets anders", map.bestand("data") + "/hal.k3i"}}) {
    SCOPED_TRACE(g.modus);
    m.ProgrammaModus = g.modus;
    sessie.Databestand = g.model;
    VeiligheidsOpslag(true, m, in, sessie, shell, bestanden, mappen);
    EXPECT_EQ(geschreven.back(), map.bestand("gebruiker") + "/SafetyStore.k3i");
    EXPECT_TRUE(std::filesystem::exists(geschreven.back()));
    EXPECT_EQ(Waarde("2_3_Dimensional"), g.modus);
    EXPECT_EQ(VeiligheidsMapNaam(g.model, mappen), map.bestand("gebruiker") + "/");
    // The notice names the folder, which is not the model's.
    EXPECT_NE(shell.Notities().back().find(map.bestand("gebruiker") + "/SafetyStore.k3i"), std::string::npos);
    VergeetVeiligheidsNotitie();
  }
  EXPECT_FALSE(std::filesystem::exists(sessie.StartDirectory + "/SafetyStore.k3i"));
  EXPECT_TRUE(std::filesystem::is_empty(map.bestand("portaal")));
  EXPECT_EQ(in.DefaultDirectory, map.bestand("portaal") + "/");  // the default folder stays
  EXPECT_TRUE(shell.Geluiden().empty());
}

TEST_F(VeiligheidsOpslagTest, PeriodiekeKopieIsStilEnWordtNietHerladen) {
  VeiligheidsOpslag(false, m, in, sessie, shell, bestanden);
  EXPECT_EQ(geschreven.size(), 1u);
  EXPECT_EQ(Waarde("SafetyStoreHappened"), "0");
  EXPECT_EQ(Waarde("Filename"), map.bestand("data") + "/SafetyStore.kvi");
  EXPECT_TRUE(shell.Geluiden().empty());
  EXPECT_TRUE(shell.Notities().empty());
}

TEST_F(VeiligheidsOpslagTest, TweedeFoutBinnenDeNotitieGeeftGeenTweedeNotitie) {
  VeiligheidsOpslag(true, m, in, sessie, shell, bestanden);
  VeiligheidsOpslag(true, m, in, sessie, shell, bestanden);
  EXPECT_EQ(geschreven.size(), 2u);
  EXPECT_EQ(shell.Notities().size(), 1u);
  VergeetVeiligheidsNotitie();  // the notice closed
  VeiligheidsOpslag(true, m, in, sessie, shell, bestanden);
  EXPECT_EQ(shell.Notities().size(), 2u);
}

TEST_F(VeiligheidsOpslagTest, MisluktSchrijvenWordtNooitAlsGeschrevenGemarkeerd) {
  VeiligheidsOpslag(true, m, in, sessie, shell, bestanden);  // a good copy first
  ASSERT_EQ(Waarde("SafetyStoreHappened"), "1");
  VergeetVeiligheidsNotitie();
  schrijfLukt = false;
  VeiligheidsOpslag(true, m, in, sessie, shell, bestanden);
  EXPECT_EQ(Waarde("SafetyStoreHappened"), "0");
  EXPECT_FALSE(SafetyStoreHappened());
  ASSERT_EQ(shell.Notities().size(), 2u);
  EXPECT_EQ(shell.Notities()[1],
            "A not foreseen error did happen\nThe data could NOT be saved to disk "
            "(SafetyStore.kvi); save the model yourself under another name");
  // The next start offers nothing.
  Model nieuw;
  bool gelezen = false;
  bestanden.Lees2D = [&](Model&, const std::string&, Instellingen&, Sessie&, Shell&) {
    gelezen = true;
    return true;
  };
  EXPECT_FALSE(HerlaadVeiligheidsKopie(nieuw, in, sessie, shell, bestanden));
  EXPECT_FALSE(gelezen);
}

TEST_F(VeiligheidsOpslagTest, SchrijverDieGooitOfOntbreektBreektNiets) {
  bestanden.Schrijf2D = [](const Model&, const std::string&, bool, Instellingen&, Shell&) -> bool {
    throw std::runtime_error("disk on fire");
  };
  EXPECT_NO_THROW(VeiligheidsOpslag(true, m, in, sessie, shell, bestanden));
  EXPECT_EQ(Waarde("SafetyStoreHappened"), "0");
  EXPECT_TRUE(shell.Berichten().empty());
  bestanden.Schrijf2D = nullptr;
  EXPECT_NO_THROW(VeiligheidsOpslag(false, m, in, sessie, shell, bestanden));
}

TEST_F(VeiligheidsOpslagTest, HerladenBijDeStartEenmaal) {
  VeiligheidsOpslag(true, m, in, sessie, shell, bestanden);
  const std::string pad = map.bestand("data") + "/SafetyStore.kvi";
  std::string gelezenPad;
  bestanden.Lees2D = [&](Model& doel, const std::string& p, Instellingen&, Sessie&, Shell&) {
    gelezenPad = p;
    doel.AantalKnopen = 7;
    return true;
  };
  Model nieuw;
  nieuw.ProgrammaModus = "Kalvo3D";
  OpnameShell start;
  EXPECT_TRUE(HerlaadVeiligheidsKopie(nieuw, in, sessie, start, bestanden));
  EXPECT_EQ(gelezenPad, pad);
  EXPECT_EQ(nieuw.ProgrammaModus, "Kalvo2D");
  EXPECT_EQ(nieuw.AantalKnopen, 7);
  ASSERT_EQ(start.Berichten().size(), 1u);
  EXPECT_EQ(start.Berichten()[0].soort, BoxSoort::Waarschuwing);
  EXPECT_EQ(start.Berichten()[0].tekst,
            "The input data is loaded again, after a not foreseen error did happen somewhere in "
            "the program (" + pad + ")");
  EXPECT_EQ(Waarde("SafetyStoreHappened"), "0");
  EXPECT_FALSE(HerlaadVeiligheidsKopie(nieuw, in, sessie, start, bestanden));  // once
}

TEST_F(VeiligheidsOpslagTest, KopieDieNietTeLezenIsWordtNietGemeld) {
  VeiligheidsOpslag(true, m, in, sessie, shell, bestanden);
  bestanden.Lees2D = [](Model&, const std::string&, Instellingen&, Sessie&, Shell&) { return false; };
  Model nieuw;
  nieuw.ProgrammaModus = "Kalvo3D";  // a 3D model already in memory keeps its mode
  OpnameShell start;
  EXPECT_FALSE(HerlaadVeiligheidsKopie(nieuw, in, sessie, start, bestanden));
  EXPECT_EQ(nieuw.ProgrammaModus, "Kalvo3D");
  EXPECT_TRUE(start.Berichten().empty());
  EXPECT_EQ(Waarde("SafetyStoreHappened"), "0");
}

TEST_F(VeiligheidsOpslagTest, TimerSchrijftNa150Seconden) {
  // A model with fewer than two nodes or no bar does not count.
  m.AantalKnopen = 1;
  m.AantalStaven = 1;
  EXPECT_FALSE(VeiligheidsOpslagTik(m, in, sessie, shell, bestanden));
  EXPECT_EQ(sessie.VeiligheidsOpslagTeller, 0u);

  m.AantalKnopen = 2;
  int tikken = 0;
  while (!VeiligheidsOpslagTik(m, in, sessie, shell, bestanden)) {
    ++tikken;
    if (tikken == 5) {
      EXPECT_EQ(sessie.VeiligheidsOpslagTeller, 30000u);
      EXPECT_EQ(sessie.VeiligheidsGauge, 20);
    }
    ASSERT_LT(tikken, 100);
  }
  EXPECT_EQ(tikken, 25);  // 26 ticks of 6 s: 156 s is the first count past 150 s
  EXPECT_EQ(sessie.VeiligheidsOpslagTeller, 0u);
  EXPECT_EQ(geschreven.size(), 1u);
  EXPECT_EQ(Waarde("SafetyStoreHappened"), "0");
  EXPECT_TRUE(shell.Notities().empty());
}

}  // namespace
