// Model files at the edges of the file system: line ends and byte-order marks of other
// editors, a file of the other kind, a file the user may not read, a name longer than the
// system allows, a full disk, the safety copy when the model's disk is full, and the
// temporary file a killed save left behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/instellingen.h"
#include "core/opnameshell.h"
#include "files/bestandscontrole.h"
#include "files/settingsstore.h"
#include "files/textfile.h"
#include "files/uitvoermap.h"
#include "model/model.h"
#include "model/sessie.h"
#include "modelfiles/invoerbestand2d.h"
#include "modelfiles/invoerbestand3d.h"
#include "modelfiles/veiligheidsopslag.h"
#include "support/modelbouwer3d.h"
#include "support/modelvergelijking.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace modelbestandranden_test {
namespace {

namespace fs = std::filesystem;
using kvtest::LeesBestand;
using kvtest::SchrijfBestand;
using kvtest::TestData;

std::string T(int nr) { return TResourceLocalizer::Tekst(20000, nr); }

class ModelBestandRanden : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsFile(map.bestand("instellingen.ini"));
    VergeetVeiligheidsNotitie();
  }
  void TearDown() override {
    ZetSchrijfStoring(nullptr);
    SetSettingsFile("");
  }
  bool Lees2D(Model& md, const std::string& pad) {
    bool fout = false;
    return LeesInvoer2D(md, pad, fout, false, in, sessie, shell) && !fout;
  }
  bool Lees3D(Model& md, const std::string& pad) {
    bool fout = false;
    return LeesInvoer3D(md, pad, fout, in, sessie, shell) && !fout;
  }
  /// A small 2D model as the program would save it.
  Model KleinModel() {
    Model md;
    EXPECT_TRUE(Lees2D(md, TestData("kvi/oud.kvi")));
    shell.Wis();
    return md;
  }

  kvtest::TijdelijkeMap map;
  Instellingen in;
  Sessie sessie;
  OpnameShell shell;
};

// ---- Reading ---------------------------------------------------------------------------------

TEST_F(ModelBestandRanden, RegeleindenEnBytevolgordetekenLezenAlsHetGewoneBestand) {
  Model gewoon;
  ASSERT_TRUE(Lees2D(gewoon, TestData("kvi/oud.kvi")));  // LF line ends
  {
    // The same file with CR LF line ends.
    std::string crlf;
    for (char c : LeesBestand(TestData("kvi/oud.kvi"))) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    SchrijfBestand(map.bestand("crlf.kvi"), crlf);
    Model md;
    ASSERT_TRUE(Lees2D(md, map.bestand("crlf.kvi")));
    EXPECT_TRUE(kvtest::ModelVerschillen(gewoon, md, {25, 0, true}).empty());
  }
  {
    // Lines ended by a lone CR, as an old Mac editor saves them.
    Model md;
    ASSERT_TRUE(Lees2D(md, TestData("modelbestanden/cr_regeleinden.kvi"))) << ::testing::PrintToString(shell.Teksten());
    const std::vector<std::string> verschillen = kvtest::ModelVerschillen(gewoon, md, {25, 0, true});
    EXPECT_TRUE(verschillen.empty()) << verschillen.front();
    EXPECT_EQ(md.KopTekst, "Oude ligger\r");
  }
  {
    // A UTF-8 byte-order mark: skipped, and the text after it taken as UTF-8.
    Model md;
    ASSERT_TRUE(Lees2D(md, TestData("modelbestanden/bom_utf8.kvi"))) << ::testing::PrintToString(shell.Teksten());
    EXPECT_EQ(md.KopTekst, "Oude ligger \u00e9\u00e9n veld\r");
    EXPECT_EQ(md.AantalKnopen, gewoon.AantalKnopen);
    EXPECT_EQ(md.KnoopCoordinaten, gewoon.KnoopCoordinaten);
  }
  EXPECT_TRUE(shell.Berichten().empty());
}

TEST(ModelTekstUitBytes, BytevolgordetekenEnLosseCR) {
  const struct {
    const char* naam;
    std::string bytes, tekst;
  } gevallen[] = {
      {"CP1252 blijft CP1252", "a\xe9\r\nb", "a\u00e9\r\nb"},
      {"UTF-8 na het teken", "\xEF\xBB\xBF" "a\xC3\xA9\r\n", "a\u00e9\r\n"},
      {"geen geldige UTF-8 na het teken: CP1252", "\xEF\xBB\xBF" "a\xe9\r\n", "a\u00e9\r\n"},
      {"alleen CR", "a\rb\r", "a\nb\n"},
      // With CR LF line ends a lone CR stands inside the header line and stays.
      {"CR binnen een CR LF-bestand", "a\rb\r\nc\r\n", "a\rb\r\nc\r\n"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(ModelTekstUitBytes(g.bytes), g.tekst);
  }
}

TEST_F(ModelBestandRanden, BestandVanDeAndereSoortZegtDat) {
  // A 3D file opened as 2D, and a 2D file opened as 3D: refused, saying which it is; the
  // model in memory stays.
  const std::string drieD = TestData("k3i/zonder_ipolar.k3i");
  const std::string tweeD = TestData("kvi/oud.kvi");
  std::string tweeDMetSecties;  // oud.kvi is older than the 2D-only sections: a saved one
  {
    const Model md = KleinModel();
    tweeDMetSecties = map.bestand("vlak.kvi");
    ASSERT_TRUE(SchrijfInvoer2D(md, tweeDMetSecties, true, in, shell));
  }
  const struct {
    const char* naam;
    std::string pad;
    bool alsDrieD;
    int tekst;
  } gevallen[] = {{"3D als 2D", drieD, false, 9290}, {"2D als 3D", tweeDMetSecties, true, 9291}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    shell.Wis();
    Model md;
    md.KopTekst = "in het geheugen\r";
    EXPECT_FALSE(g.alsDrieD ? Lees3D(md, g.pad) : Lees2D(md, g.pad));
    EXPECT_EQ(md.KopTekst, "in het geheugen\r");
    ASSERT_EQ(shell.Teksten().size(), 1u);
    EXPECT_EQ(shell.Teksten()[0], "The file " + g.pad + " was not read as a model:\n" + T(g.tekst) +
                                      "\nThe model in memory has not been changed.");
  }
  // A file that says nothing of its kind (older than the sections of either) still reads.
  Model md;
  EXPECT_TRUE(Lees2D(md, tweeD));
}

TEST_F(ModelBestandRanden, OnleesbaarBestandIsGeenOntbrekendBestand) {
  const std::string ontbrekend = map.bestand("er-niet.kvi");
  Model md;
  EXPECT_FALSE(Lees2D(md, ontbrekend));
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"Cannot find the data file\n" + ontbrekend});

  // A file the user may not read (the system's own answer: root reads every file).
  const std::string dicht = map.bestand("dicht.kvi");
  fs::copy_file(TestData("kvi/oud.kvi"), dicht);
  fs::permissions(dicht, fs::perms::none);
  const bool rootLeest = ::access(dicht.c_str(), R_OK) == 0;
  for (bool drieD : {false, true}) {
    shell.Wis();
    const bool gelezen = drieD ? Lees3D(md, dicht) : Lees2D(md, dicht);
    if (rootLeest) continue;
    EXPECT_FALSE(gelezen);
    EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"The data file cannot be read: permission denied\n" + dicht});
  }
  // The message of each cause, for whoever runs the tests.
  const struct {
    int oorzaak;
    std::string tekst;
  } oorzaken[] = {{ENOENT, T(1443)},
                  {EACCES, T(9292)},
                  {EPERM, T(9292)},
                  {EIO, std::string("The data file cannot be read (") + std::strerror(EIO) + ")"}};
  for (const auto& o : oorzaken) {
    SCOPED_TRACE(o.oorzaak);
    EXPECT_EQ(modelbestand::LeesFoutMelding(FileError("/m.kvi", "x", o.oorzaak), "/m.kvi", 20000),
              o.tekst + "\n/m.kvi");
  }
}

TEST_F(ModelBestandRanden, TeLangePadenWordenMetDeGrensVanHetSysteemGeweigerd) {
  const PadLimieten l = PadLimietenVoor(map.pad().string());
  ASSERT_GE(l.naam, 14u);
  const std::string basis = map.pad().string() + "/";
  const std::string naam = std::string(l.naam - 4, 'n') + ".kvi";  // exactly the limit
  std::string diep = basis;
  while (diep.size() + 10 <= l.pad) diep += "d/";
  const struct {
    const char* soort;
    std::string pad;
    std::string melding;  // "" when accepted
  } gevallen[] = {
      {"naam op de grens", basis + naam, ""},
      {"naam een byte te lang", basis + "n" + naam,
       "The file name is longer than this system allows: at most " + std::to_string(l.naam) +
       " bytes for the name of a file or folder\n" + basis + "n" + naam},
      {"pad op de grens", diep + std::string(l.pad - diep.size(), 'p'), ""},
      {"pad een byte te lang", diep + std::string(l.pad + 1 - diep.size(), 'p'),
       "The file name is longer than this system allows: at most " + std::to_string(l.pad) +
       " bytes for the whole path\n" + diep + std::string(l.pad + 1 - diep.size(), 'p')},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.soort);
    shell.Wis();
    EXPECT_EQ(ControlePadLengte(g.pad, 20000, shell), g.melding.empty());
    if (g.melding.empty()) {
      EXPECT_TRUE(shell.Berichten().empty());
    } else {
      EXPECT_EQ(shell.Teksten(), std::vector<std::string>{g.melding});
      EXPECT_EQ(shell.Teksten()[0].find("Windows"), std::string::npos);
    }
  }
  // The writer refuses such a name with the same message.
  const Model md = KleinModel();
  EXPECT_FALSE(SchrijfInvoer2D(md, basis + "n" + naam, true, in, shell));
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{gevallen[1].melding});
}

// ---- Writing -------------------------------------------------------------------------------

int VolleSchijf(const std::string&) { return ENOSPC; }
std::string gVolleMap;
int VolleMap(const std::string& pad) { return pad.rfind(gVolleMap, 0) == 0 ? ENOSPC : 0; }

TEST_F(ModelBestandRanden, VolleSchijfWordtGenoemdEnHetOudeBestandBlijft) {
  const Model md = KleinModel();
  const std::string pad = map.bestand("model.kvi");
  SchrijfBestand(pad, "het oude bestand");
  in.GeluidBoodschap = true;
  ZetSchrijfStoring(VolleSchijf);
  EXPECT_FALSE(SchrijfInvoer2D(md, pad, true, in, shell));
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"The disk is full; the data is not saved. Make room on the "
                                                      "disk or save the data file on another disk.\n" + pad});
  EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Uitroep});
  EXPECT_EQ(LeesBestand(pad), "het oude bestand");
  // Nothing but the old file and the settings stand in the folder.
  for (const auto& e : fs::directory_iterator(map.pad()))
    EXPECT_TRUE(e.path() == pad || e.path().filename() == "instellingen.ini") << e.path();
  // Any other failure stays the access error, with the file and the system's words.
  ZetSchrijfStoring([](const std::string&) { return EIO; });
  shell.Wis();
  EXPECT_FALSE(SchrijfInvoer2D(md, pad, true, in, shell));
  EXPECT_EQ(shell.Teksten(), std::vector<std::string>{"File access error; the data is not saved, give the data file "
                                                      "another name.\n" + pad + " (" + std::strerror(EIO) + ")"});
}

TEST_F(ModelBestandRanden, NietEindigeWaardeWordtGeweigerdEnHetOudeBestandBlijft) {
  // A value that is infinite or not a number was once written as "+Inf", which the reader
  // refuses: the save seemed to succeed and the model was lost. The writer refuses it now,
  // naming where it stands, and the file on disk stays as it was.
  Model tweeD = KleinModel();
  tweeD.KnoopCoordinaten[1][1] = std::numeric_limits<double>::infinity();
  Model drieD = kvtest3d::DrieStalenStaven3D({{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {8, 0, 3}}});
  drieD.StEig.SE[2][1] = std::nan("");
  struct G {
    const char* naam;
    const Model* model;
    const char* bestand;
    std::string plaats;  // section, group and row
    std::string waarde;
  };
  const G gevallen[] = {
      {"2D coordinaat Y van knoop 2", &tweeD, "model.kvi",
       "&NodalCoordinates, \"X-Coordinates             Y-Coordinates\", row 2", "INF"},
      {"3D glijdingsmodulus van staaf 3", &drieD, "model.k3i", "&BeamProperties, ", "NAN"},
  };
  for (const G& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::string pad = map.bestand(g.bestand);
    SchrijfBestand(pad, "het oude bestand");
    shell.Wis();
    in.GeluidBoodschap = true;
    const bool drie = std::string(g.bestand).ends_with(".k3i");
    EXPECT_FALSE(drie ? SchrijfInvoer3D(*g.model, pad, true, in, shell) : SchrijfInvoer2D(*g.model, pad, true, in, shell));
    EXPECT_EQ(LeesBestand(pad), "het oude bestand");
    ASSERT_EQ(shell.Teksten().size(), 1u);
    const std::string tekst = shell.Teksten()[0];
    EXPECT_EQ(tekst.rfind(T(9643) + g.waarde + T(9644) + g.plaats, 0), 0u) << tekst;
    EXPECT_NE(tekst.find(T(9647)), std::string::npos) << tekst;
    EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Uitroep});
    // The safety copy's silent write refuses alike and shows nothing.
    shell.Wis();
    EXPECT_FALSE(drie ? SchrijfInvoer3D(*g.model, pad, false, in, shell) : SchrijfInvoer2D(*g.model, pad, false, in, shell));
    EXPECT_TRUE(shell.Teksten().empty());
    EXPECT_EQ(LeesBestand(pad), "het oude bestand");
  }
  // The line named is the line of the file that holds the value when it is finite.
  Model eindig = tweeD;
  eindig.KnoopCoordinaten[1][1] = 7.25;
  const std::string heel = InvoerTekst2D(eindig);
  const std::size_t waar = heel.find(" 7.25000000000000E+0000");
  ASSERT_NE(waar, std::string::npos);
  const long regel = 1 + std::count(heel.begin(), heel.begin() + static_cast<long>(waar), '\n');
  shell.Wis();
  EXPECT_FALSE(SchrijfInvoer2D(tweeD, map.bestand("model.kvi"), true, in, shell));
  ASSERT_EQ(shell.Teksten().size(), 1u);
  EXPECT_NE(shell.Teksten()[0].find(T(9646) + std::to_string(regel) + T(9647)), std::string::npos) << shell.Teksten()[0];
}

TEST_F(ModelBestandRanden, VeiligheidskopieGaatNaarDeGebruikersmapAlsDeSchijfVolIs) {
  Model md = KleinModel();
  const std::string modelMap = map.bestand("modellen");
  fs::create_directories(modelMap);
  in.DefaultDirectory = modelMap + "/";
  sessie.Databestand = modelMap + "/hal.kvi";
  const UitvoerMappen mappen{map.bestand("documenten/Kalvoran"), {}};
  gVolleMap = modelMap;
  ZetSchrijfStoring(VolleMap);

  VeiligheidsOpslag(true, md, in, sessie, shell, StandaardModelBestanden(), mappen);
  const std::string kopie = map.bestand("documenten/Kalvoran") + "/SafetyStore.kvi";
  EXPECT_FALSE(fs::exists(modelMap + "/SafetyStore.kvi"));
  ASSERT_TRUE(fs::exists(kopie));
  EXPECT_EQ(LeesWaarde("SafetyStore", "Filename", ""), kopie);
  EXPECT_EQ(LeesWaarde("SafetyStore", "SafetyStoreHappened", false), true);
  EXPECT_EQ(in.DefaultDirectory, modelMap + "/");  // the user's folder stays the model's
  ASSERT_EQ(shell.Notities().size(), 1u);
  EXPECT_EQ(shell.Notities()[0], "A not foreseen error did happen\n"
                                 "The data is saved for safety reasons to disk (" + kopie +
                                 ")\n"
                                 "The data will be loaded automatically when the program is RESTARTED again");

  // The copy is the model: the next start reads it back.
  ZetSchrijfStoring(nullptr);
  Model terug;
  ASSERT_TRUE(HerlaadVeiligheidsKopie(terug, in, sessie, shell, StandaardModelBestanden()));
  const std::vector<std::string> verschillen = kvtest::ModelVerschillen(md, terug, {25, 0, true});
  EXPECT_TRUE(verschillen.empty()) << verschillen.front();

  // With room on the model's disk the copy stays beside the model.
  sessie.Databestand = modelMap + "/hal.kvi";
  VeiligheidsOpslag(false, md, in, sessie, shell, StandaardModelBestanden(), mappen);
  EXPECT_TRUE(fs::exists(modelMap + "/SafetyStore.kvi"));
}

TEST_F(ModelBestandRanden, AchtergeblevenTijdelijkBestandGaatBijDeVolgendeOpslag) {
  const Model md = KleinModel();
  const std::string pad = map.bestand("model.kvi");
  ASSERT_TRUE(SchrijfInvoer2D(md, pad, true, in, shell));
  // What killed saves left: of this model, of another model, and one a running save
  // still holds (locked).
  const std::string dood = map.bestand(".model.kvi.tmp123456");
  const std::string ander = map.bestand(".ander.kvi.tmp42");
  const std::string bezig = map.bestand(".model.kvi.tmp777");
  const std::string gelijkend = map.bestand(".model.kvi.tmpx");
  for (const std::string& p : {dood, ander, bezig, gelijkend}) SchrijfBestand(p, "half");
  const int slot = ::open(bezig.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(slot, 0);
  ASSERT_EQ(::flock(slot, LOCK_EX), 0);

  ASSERT_TRUE(SchrijfInvoer2D(md, pad, true, in, shell));
  EXPECT_FALSE(fs::exists(dood));
  EXPECT_TRUE(fs::exists(ander));
  EXPECT_TRUE(fs::exists(bezig));
  EXPECT_TRUE(fs::exists(gelijkend));  // not a name a save gives
  ::close(slot);
  // Once the lock is gone, the next save clears it too.
  ASSERT_TRUE(SchrijfInvoer2D(md, pad, true, in, shell));
  EXPECT_FALSE(fs::exists(bezig));
  EXPECT_TRUE(shell.Berichten().empty());
  Model terug;
  EXPECT_TRUE(Lees2D(terug, pad));
}

}  // namespace
}  // namespace modelbestandranden_test
