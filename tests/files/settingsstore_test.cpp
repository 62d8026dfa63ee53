/*
 * Drives the settings store through its public functions and compares the filled struct, the text
 * of the INI file and the messages gathered in the shell. Settings go in through the Schrijf
 * functions or as INI text made by hand, and come back through the Lees functions into an
 * Instellingen. The path of the file is state shared by all these calls, so the fixture sets it
 * before a test and clears it afterwards. Much depends on the difference between a sub-key that is
 * missing and one that exists without its value, as many readers treat the two differently.
 * Failing writes throw, while failing reads at program start end up as an error box in the shell.
 */
#include "files/settingsstore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>

#include "core/opnameshell.h"
#include "files/bestandscontrole.h"
#include "files/textfile.h"
#include "support/testhulp.h"
#include "texts/localizer.h"

namespace {

// Every test gets a store of its own in a fresh temporary folder (a path QSettings has
// never seen, so no cached copy of another test's file is in play).
class SettingsStore : public testing::Test {
 protected:
  // The folder "sub" does not exist yet at this point. Tests that start with a Schrijf function
  // therefore also check that the store makes the folder itself.
  void SetUp() override { SetSettingsFile(map.bestand("sub/KALVO2.Instel.ini")); }
  // The path outlives the fixture object, so it is cleared here; an empty path selects the default
  // file again instead of one in a folder that belongs to a finished test.
  void TearDown() override { SetSettingsFile({}); }

  /// Writes the INI file by hand, as a user or an older program would.
  void SchrijfIni(const std::string& inhoud) {
    // Nothing has made the folder when a test begins with a file made by hand. create_directories
    // accepts a folder that is already there, so a second call in the same test works too.
    std::filesystem::create_directories(map.pad() / "sub");
    kvtest::SchrijfBestand(SettingsFile(), inhoud);
  }

  // GoogleTest builds a new fixture object for each test and constructs its members before SetUp,
  // so the folder is there when SetUp asks it for a path.
  kvtest::TijdelijkeMap map;
  // Collects the boxes that readers raise. It starts empty in each test, so the counts of
  // Berichten() concern that test alone.
  OpnameShell shell;
};

}  // namespace

TEST_F(SettingsStore, StandaardBestandLigtInDeConfiguratieMap) {
  // Undoes the path chosen in SetUp, so that the store falls back to its own location.
  SetSettingsFile({});
  const std::string pad = SettingsFile();
  // Just the tail of the path is compared, because the configuration folder in front of it differs
  // per user and system.
  EXPECT_NE(pad.find("/Kalvoran/KALVO2.Instel.ini"), std::string::npos) << pad;
}

// a new user (no key at all).
TEST_F(SettingsStore, NieuweGebruikerKrijgtDeStandaarden) {
  Instellingen in;
  in.Eenheden = {0, 4};            // not the defaults, so the reads must set them
  in.TipsOfTheDay = false;
  in.RTFUitvoer = false;
  in.UitvoerEmachtFormaat = false;
  in.VersionCheck = false;
  in.GeluidBoodschap = false;
  in.VectorFormatToClipboard = false;
  in.PrinterStaand = false;
  // Choice 1, item 0 and base 10000 belong together as a different language, so all three fields
  // have to move when the missing key falls back to choice 2.
  in.TaalKeuzeNr = 1;
  in.TaalNr = 0;
  in.TaalOffset = 10000;
  // The paths are, in order, the fallback for DefaultDirectory, the fallback for SectionsDirectory
  // and the examples folder, which matters when the first path contains Program Files.
  LeesAlleInstellingen(in, shell, {"/home/u/modellen/", "/home/u/profielen", ""});

  EXPECT_EQ(in.TaalKeuzeNr, 2);
  EXPECT_EQ(in.TaalNr, 1);
  EXPECT_EQ(in.TaalOffset, 20000);
  EXPECT_EQ(in.Eenheden[0], 1);
  EXPECT_EQ(in.Eenheden[1], 1);
  EXPECT_TRUE(in.TipsOfTheDay);
  EXPECT_TRUE(in.RTFUitvoer);
  EXPECT_TRUE(in.UitvoerEmachtFormaat);
  EXPECT_TRUE(in.VersionCheck);
  EXPECT_TRUE(in.GeluidBoodschap);
  EXPECT_TRUE(in.VectorFormatToClipboard);
  EXPECT_TRUE(in.PrinterStaand);
  EXPECT_EQ(in.DefaultDirectory, "/home/u/modellen/");
  EXPECT_EQ(in.SectionsDirectory, "/home/u/profielen");
  EXPECT_TRUE(shell.Berichten().empty());

  // All other globals at their initial values.
  const Instellingen nieuw;
  EXPECT_EQ(in.AlgemeneFontNaam, "Arial");
  EXPECT_EQ(in.AlgemeneFontGrootte, 10);
  EXPECT_FALSE(in.FontOpnieuwIngesteld);
  EXPECT_EQ(in.ExterneEditor, nieuw.ExterneEditor);
  EXPECT_EQ(in.ExterneSpreadSheet, nieuw.ExterneSpreadSheet);
  EXPECT_TRUE(in.ExterneSpreadSheetOnTop);
  EXPECT_EQ(in.NumeriekPlusGrafisch, nieuw.NumeriekPlusGrafisch);
  EXPECT_EQ(in.FlashAnimatie, nieuw.FlashAnimatie);
  EXPECT_EQ(in.ChoiceSkinNumber, nieuw.ChoiceSkinNumber);
  EXPECT_EQ(in.Arceren, nieuw.Arceren);
  EXPECT_EQ(in.Regenboogkleuren, nieuw.Regenboogkleuren);
  EXPECT_EQ(in.SchalenBelastingenOverBelastinggevallen,
            nieuw.SchalenBelastingenOverBelastinggevallen);
  EXPECT_EQ(in.WaardenPlottenBelastingen3D, nieuw.WaardenPlottenBelastingen3D);
  EXPECT_EQ(in.WerkbladDirectory, nieuw.WerkbladDirectory);
  EXPECT_EQ(in.KnopenPlotten, nieuw.KnopenPlotten);
  // Bar snapping: every sub-key missing gives False and the size 0.1.
  EXPECT_FALSE(in.SnapStaaf.AardsnapGrRelatiefStaaf);
  EXPECT_FALSE(in.SnapStaaf.Ingeschakeld);
  EXPECT_FALSE(in.SnapStaaf.Halverwege);
  EXPECT_EQ(in.SnapStaaf.SnapGrootte, 0.1);

  // Reading creates no file; the returned values have their defaults.
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
  // Starts at the opposite of the expected result: a missing key counts as a first start, and the
  // reader has to say so by setting True.
  bool eersteKeer = false;
  LeesEersteKeerStarten(in, eersteKeer, shell);
  EXPECT_TRUE(eersteKeer);
  std::string voorbeelden = "oud";
  LeesExampleDirectory(in, voorbeelden, "/opt/kalvoran/voorbeelden", shell);
  EXPECT_EQ(voorbeelden, "/opt/kalvoran/voorbeelden");
  std::string naam = "oud";
  // With the whole sub-key missing the name is replaced by the default. A sub-key that exists
  // without the value leaves the name alone, as OntbrekendeWaardeInBestaandeSubsleutel shows.
  LeesWeergaveWerkblad(in, naam, shell);
  EXPECT_EQ(naam, "DefaultAchtergrond");
}

// The stored number is kept as it is, here 9, while the item and text base derived from it fall
// back to those of choice 2. A later write would thus store 9 again and not 2.
TEST_F(SettingsStore, OnbekendTaalNummerGeeftEngels) {
  SchrijfIni("[TaalUitvoer]\nTaalkeuzeNr=9\n");
  Instellingen in;
  in.TaalNr = 0;
  in.TaalOffset = 10000;
  LeesTaalkeuzeNr(in, shell);
  EXPECT_EQ(in.TaalKeuzeNr, 9);
  EXPECT_EQ(in.TaalNr, 1);
  EXPECT_EQ(in.TaalOffset, 20000);
}

TEST_F(SettingsStore, TaalNummerGeeftItemEnBasis) {
  struct Geval { int nr, taalNr, offset; };
  // For choices 1 to 3 the item is the number less one and the base is the number times 10000, so
  // 3 gives item 2 and base 30000. Choice 0 has no item of its own and gets the pair of choice 2.
  const Geval gevallen[] = {{1, 0, 10000}, {2, 1, 20000}, {3, 2, 30000}, {0, 1, 20000}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.nr);
    Instellingen in;
    // Only the choice is set before writing; the item and the base must be worked out from it on
    // reading.
    in.TaalKeuzeNr = g.nr;
    SchrijfTaalkeuzeNr(in);
    Instellingen uit;
    LeesTaalkeuzeNr(uit, shell);
    EXPECT_EQ(uit.TaalKeuzeNr, g.nr);
    EXPECT_EQ(uit.TaalNr, g.taalNr);
    EXPECT_EQ(uit.TaalOffset, g.offset);
  }
}

// the 2D and 3D readers differ for a missing value.
TEST_F(SettingsStore, KnopenPlottenZonderWaardeUitIn2DAanIn3D) {
  // Another name under the heading makes the sub-key exist while the value itself is absent. This
  // is a different state from a missing sub-key, and other tests here use the same trick.
  SchrijfIni("[KnopenPlotten]\nIetsAnders=1\n");
  Instellingen in;
  in.KnopenPlotten = true;
  LeesPlotInstellingen2D(in, shell);
  EXPECT_FALSE(in.KnopenPlotten);
  // Starts from the False that the 2D reader has just assigned, so the True below can only come
  // from the 3D reader.
  LeesPlotInstellingen3D(in, shell);
  EXPECT_TRUE(in.KnopenPlotten);
}

// No file exists here, so the sub-keys are missing altogether and the readers skip the assignment.
// Beeldvullend is the exception: it goes from True to False without any stored value.
TEST_F(SettingsStore, PlotSubsleutelOntbreektLaatGlobaalBehalveBeeldvullend) {
  Instellingen in;
  in.KnopenPlotten = false;
  in.WaardenPlotten = false;
  in.Beeldvullend = true;
  LeesPlotInstellingen2D(in, shell);
  EXPECT_FALSE(in.KnopenPlotten);
  EXPECT_FALSE(in.WaardenPlotten);
  EXPECT_FALSE(in.Beeldvullend);   // sub-key missing: to scale
  in.MuisBeweging3D = false;
  LeesPlotInstellingen3D(in, shell);
  EXPECT_FALSE(in.MuisBeweging3D);
}

TEST_F(SettingsStore, ZonderHalverwegeAlleenHalverwegeUit) {
  Instellingen in;
  in.SnapStaaf = {true, true, true, 0.25};
  SchrijfSnapStaaf(in);
  // This was the one value under its sub-key, and removing it makes the sub-key itself disappear,
  // as the next line confirms. The reader then meets a missing sub-key and not a missing value.
  WisWaarde("SnapStaaf_Halverwege", "SnapStaaf_Halverwege");
  EXPECT_FALSE(SubsleutelBestaat("SnapStaaf_Halverwege"));
  Instellingen uit;
  // Each flag starts opposite to its expected result and the size differs from the stored 0.25, so
  // every field must really be assigned by the reader.
  uit.SnapStaaf = {false, false, true, 1.0};
  LeesSnapStaaf(uit, shell);
  EXPECT_TRUE(uit.SnapStaaf.AardsnapGrRelatiefStaaf);
  EXPECT_TRUE(uit.SnapStaaf.Ingeschakeld);
  EXPECT_FALSE(uit.SnapStaaf.Halverwege);
  EXPECT_EQ(uit.SnapStaaf.SnapGrootte, 0.25);
  EXPECT_TRUE(shell.Berichten().empty());
}

// A size sub-key without its value is an error, whereas a missing size sub-key gives 0.1 without a
// message. The reader catches the exception itself and turns it into a box, so the caller sees no
// throw.
TEST_F(SettingsStore, SnapGrootteZonderWaardeGeeftFoutbox) {
  SchrijfIni(
      "[SnapStaaf_AardsnapGrRelatiefStaaf]\nSnapStaaf_AardsnapGrRelatiefStaaf=1\n"
      "[SnapStaaf_SnapGrootte]\nAnders=0\n"
      "[SnapStaaf_Ingeschakeld]\nSnapStaaf_Ingeschakeld=1\n");
  Instellingen in;
  in.SnapStaaf = {false, false, false, 0.5};
  LeesSnapStaaf(in, shell);
  // Values assigned before the error stay; the rest keeps its value.
  EXPECT_TRUE(in.SnapStaaf.AardsnapGrRelatiefStaaf);
  EXPECT_EQ(in.SnapStaaf.SnapGrootte, 0.5);
  // The file holds 1 for this flag, yet it stays False: the reader comes to it after the size, and
  // the error there ends the reading.
  EXPECT_FALSE(in.SnapStaaf.Ingeschakeld);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  EXPECT_EQ(shell.Berichten()[0].tekst,
            "ERegistryException error raised, with message: "
            "Failed to get data for 'SnapStaaf_SnapGrootte'");
}

TEST_F(SettingsStore, SnapGrootteRondtBitExact) {
  // Values that a conversion through rounded text would damage: 1/3 needs 17 significant digits,
  // -0.0 has a sign that is easily lost, and the subnormal and the maximum lie at the ends of the
  // range.
  const double waarden[] = {0.1,  1.0 / 3.0, -0.0, 1e-310 /* subnormal */, 123456.789e200,
                            std::numeric_limits<double>::max(), 2.5};
  for (double x : waarden) {
    SCOPED_TRACE(x);
    Instellingen in;
    in.SnapStaaf.SnapGrootte = x;
    SchrijfSnapStaaf(in);
    Instellingen uit;
    LeesSnapStaaf(uit, shell);
    // The bit patterns are compared because == takes -0.0 and 0.0 as equal and would not notice a
    // lost sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(uit.SnapStaaf.SnapGrootte),
              std::bit_cast<std::uint64_t>(x));
  }
  EXPECT_TRUE(shell.Berichten().empty());
}

// Headings and value names are matched without regard to case, both by the typed readers and by
// SubsleutelBestaat and WaardeBestaat, so a file in another spelling keeps working.
TEST_F(SettingsStore, SubsleutelEnWaardeZonderOnderscheidInHoofdletters) {
  SchrijfIni(
      "[taaluitvoer]\ntaalkeuzenr=3\n"
      "[TIPSOFTHEDAY]\nTipsOfTheday=0\n"
      "[rtf_WEERGAVE]\nrtf=0\n");
  Instellingen in;
  LeesTaalkeuzeNr(in, shell);
  LeesTipsOfTheDay(in, shell);
  LeesRTFWeergave(in, shell);
  EXPECT_EQ(in.TaalKeuzeNr, 3);
  EXPECT_FALSE(in.TipsOfTheDay);
  EXPECT_FALSE(in.RTFUitvoer);
  EXPECT_TRUE(SubsleutelBestaat("TaalUitvoer"));
  EXPECT_TRUE(WaardeBestaat("TAALUITVOER", "TaalKeuzeNr"));

  // A writer keeps the spelling already in the file: no second group appears.
  in.TaalKeuzeNr = 1;
  SchrijfTaalkeuzeNr(in);
  const std::string inhoud = kvtest::LeesBestand(SettingsFile());
  EXPECT_NE(inhoud.find("[taaluitvoer]"), std::string::npos) << inhoud;
  // std::string::find does distinguish case, so this catches a second heading in the writer's own
  // spelling, which would leave two competing values for one setting.
  EXPECT_EQ(inhoud.find("[TaalUitvoer]"), std::string::npos) << inhoud;
  EXPECT_NE(inhoud.find("taalkeuzenr=1"), std::string::npos) << inhoud;
  Instellingen uit;
  LeesTaalkeuzeNr(uit, shell);
  EXPECT_EQ(uit.TaalKeuzeNr, 1);
}

// Flags are read as numbers: -7 counts as True just as 1 does, and 0 alone is False. Both fields
// start at the opposite of what the file says, so neither result can be a leftover.
TEST_F(SettingsStore, ElkGetalNietNulIsWaar) {
  SchrijfIni("[GeluidBoodschap]\nGeluidBoodschap=-7\n[TipsOfTheDay]\nTipsOfTheDay=0\n");
  Instellingen in;
  in.GeluidBoodschap = false;
  LeesGeluidBoodschap(in, shell);
  LeesTipsOfTheDay(in, shell);
  EXPECT_TRUE(in.GeluidBoodschap);
  EXPECT_FALSE(in.TipsOfTheDay);
}

TEST_F(SettingsStore, WaardenStaanAlsRegisterTekst) {
  Instellingen in;
  in.TipsOfTheDay = false;
  in.AlgemeneFontGrootte = 12;
  SchrijfTipsOfTheDay(in);
  SchrijfFontInstellingen(in);
  const std::string inhoud = kvtest::LeesBestand(SettingsFile());
  // The search text runs from the heading into the value, which also fixes the layout: a flag is
  // written as 0 or 1, directly under its heading, without blanks around the equals sign.
  EXPECT_NE(inhoud.find("[TipsOfTheDay]\nTipsOfTheDay=0\n"), std::string::npos) << inhoud;
  EXPECT_NE(inhoud.find("AlgemeneFontGrootte=12\n"), std::string::npos) << inhoud;
  EXPECT_NE(inhoud.find("FontOpnieuwIngesteld=0\n"), std::string::npos) << inhoud;
}

// Each heading exists here but lacks at least one value that its reader looks for, except
// GrafischeRichting, which has its value. What happens then differs per setting: a fixed value, or
// the field left as it was.
TEST_F(SettingsStore, OntbrekendeWaardeInBestaandeSubsleutel) {
  SchrijfIni(
      "[ISO_units]\nEenheidNr=3\n"
      "[VectorFormatToClipboard]\nX=1\n"
      "[AlgemeneFontEigenschappen]\nAlgemeneFontGrootte=14\n"
      "[WeergaveWerkblad]\nType_Afbeelding=2\n"
      "[GrafischeRichting]\nCodeDirectionGrafics=0\n");
  Instellingen in;
  in.Eenheden = {0, 0};
  LeesEenheden(in, shell);
  EXPECT_EQ(in.Eenheden[0], 1);   // ISO_units missing: True
  EXPECT_EQ(in.Eenheden[1], 3);
  LeesVectorFormatToClipboard(in, shell);
  // The opposite of the missing sub-key, which gives True for a new user.
  EXPECT_FALSE(in.VectorFormatToClipboard);   // value missing: False
  in.AlgemeneFontNaam = "Courier";
  LeesFontInstellingen(in, shell);
  // The missing name becomes Arial and does not stay Courier, while the size next to it is still
  // read from the file. One absent value does not stop the others in the same sub-key.
  EXPECT_EQ(in.AlgemeneFontNaam, "Arial");
  EXPECT_EQ(in.AlgemeneFontGrootte, 14);
  in.WerkbladDirectory = "/plaatjes";
  std::string naam = "eigen";
  LeesWeergaveWerkblad(in, naam, shell);
  // Folder and name both keep their old values here, since the sub-key exists; had it been
  // missing, the name would have become DefaultAchtergrond.
  EXPECT_EQ(in.WerkbladDirectory, "/plaatjes");
  EXPECT_EQ(naam, "eigen");
  LeesGrafischeRichting(in, shell);
  EXPECT_FALSE(in.PrinterStaand);
  EXPECT_TRUE(shell.Berichten().empty());
}

// Writes one struct with all its settings and reads them into a fresh one. Because the values
// differ from the defaults, a reader that skips its key leaves a default behind and is found out.
TEST_F(SettingsStore, SchrijvenDanLezenGeeftHetzelfde) {
  Instellingen a;   // every value away from its default
  a.Eenheden = {0, 3};
  a.ExterneEditor = 2;
  a.ExterneSpreadSheet = 1;
  a.ExterneSpreadSheetOnTop = false;
  a.KnopenPlotten = false;
  a.StavenPlotten = false;
  a.Beeldvullend = false;
  a.RichtingLokaleAssen = true;
  a.HoogteStavenAfgebeeld2D = true;
  a.StavenPlottenLengte2D = true;
  a.WaardenPlotten = false;
  // In an INI file QSettings takes an unquoted comma as a list separator, so this name would come
  // back in two parts if it were not quoted on writing.
  a.AlgemeneFontNaam = "DejaVu Sans, Bold";   // a comma and a blank
  a.AlgemeneFontGrootte = 13;
  a.FontOpnieuwIngesteld = true;
  a.TipsOfTheDay = false;
  a.RTFUitvoer = false;
  a.DefaultDirectory = "/home/ingenieur/modellen met spatie/é/";
  a.TaalKeuzeNr = 3;
  a.NumeriekPlusGrafisch = false;
  a.UitvoerEmachtFormaat = false;
  a.VectorFormatToClipboard = false;
  a.VersionCheck = false;
  a.GeluidBoodschap = false;
  // The backslash starts an escape in the INI format of QSettings, so it has to be escaped on
  // writing for a Windows path to survive.
  a.SectionsDirectory = "C:\\Orvendal Programs\\Sections";
  a.Arceren = false;
  a.Regenboogkleuren = false;
  a.PijltjesTekenenBijPlottenUitvoer = false;
  a.PrinterStaand = false;
  a.SchalenBelastingenOverBelastinggevallen = true;
  a.SchalenBelastingenOverBelastinggevallen3D = true;
  a.WaardenPlottenBelastingen3D = false;
  a.SnapStaaf = {false, true, true, 0.3};

  SchrijfEenheden(a);
  SchrijfExterneProgrammas(a);
  SchrijfPlotInstellingen2D(a);
  SchrijfFontInstellingen(a);
  SchrijfTipsOfTheDay(a);
  SchrijfRTFWeergave(a);
  SchrijfDefaultDirectory(a);
  SchrijfTaalkeuzeNr(a);
  SchrijfSchermweergave(a);
  SchrijfEmachtFormaat(a);
  SchrijfVectorFormatToClipboard(a);
  SchrijfAutomaticVersionCheck(a);
  // The skin number is passed as an argument and not taken from the struct, but it is read back
  // into ChoiceSkinNumber.
  SchrijfSkinNumber(4);
  SchrijfGeluidBoodschap(a);
  SchrijfSectionsDirectory(a);
  SchrijfEersteKeerStarten(false);
  SchrijfArceerInstellingen(a);
  SchrijfGrafischeRichting(a);
  SchrijfSchalenBelastingen(a);
  SchrijfSchalenBelastingen3D(a);
  SchrijfWaardenPlottenBelastingen3D(a);
  SchrijfSnapStaaf(a);

  Instellingen b;
  LeesEenheden(b, shell);
  LeesExterneProgrammas(b, shell);
  LeesPlotInstellingen2D(b, shell);
  LeesFontInstellingen(b, shell);
  LeesTipsOfTheDay(b, shell);
  LeesRTFWeergave(b, shell);
  // The fallback must not show up in the result, since a value is stored. This reader takes no
  // shell: its errors go to the caller as exceptions.
  LeesDefaultDirectory(b, "standaard");
  LeesTaalkeuzeNr(b, shell);
  LeesSchermweergave(b, shell);
  LeesEmachtFormaat(b, shell);
  LeesVectorFormatToClipboard(b, shell);
  LeesAutomaticVersionCheck(b, shell);
  LeesSkinNumber(b, shell);
  LeesGeluidBoodschap(b, shell);
  LeesSectionsDirectory(b, "standaard", shell);
  bool eersteKeer = true;
  LeesEersteKeerStarten(b, eersteKeer, shell);
  LeesArceerInstellingen(b, shell);
  LeesGrafischeRichting(b, shell);
  LeesSchalenBelastingen(b, shell);
  LeesSchalenBelastingen3D(b, shell);
  LeesWaardenPlottenBelastingen3D(b, shell);
  LeesSnapStaaf(b, shell);
  EXPECT_TRUE(shell.Berichten().empty());

  EXPECT_EQ(b.Eenheden, a.Eenheden);
  EXPECT_EQ(b.ExterneEditor, 2);
  EXPECT_EQ(b.ExterneSpreadSheet, 1);
  EXPECT_FALSE(b.ExterneSpreadSheetOnTop);
  EXPECT_FALSE(b.KnopenPlotten);
  EXPECT_FALSE(b.StavenPlotten);
  EXPECT_FALSE(b.Beeldvullend);
  EXPECT_TRUE(b.RichtingLokaleAssen);
  EXPECT_TRUE(b.HoogteStavenAfgebeeld2D);
  EXPECT_TRUE(b.StavenPlottenLengte2D);
  EXPECT_FALSE(b.WaardenPlotten);
  EXPECT_EQ(b.AlgemeneFontNaam, a.AlgemeneFontNaam);
  EXPECT_EQ(b.AlgemeneFontGrootte, 13);
  EXPECT_TRUE(b.FontOpnieuwIngesteld);
  EXPECT_FALSE(b.TipsOfTheDay);
  EXPECT_FALSE(b.RTFUitvoer);
  EXPECT_EQ(b.DefaultDirectory, a.DefaultDirectory);
  EXPECT_EQ(b.TaalKeuzeNr, 3);
  // The item and the base were not set in the source struct; they follow from choice 3 during
  // reading.
  EXPECT_EQ(b.TaalNr, 2);
  EXPECT_EQ(b.TaalOffset, 30000);
  EXPECT_FALSE(b.NumeriekPlusGrafisch);
  EXPECT_FALSE(b.UitvoerEmachtFormaat);
  EXPECT_FALSE(b.VectorFormatToClipboard);
  EXPECT_FALSE(b.VersionCheck);
  EXPECT_EQ(b.ChoiceSkinNumber, 4);
  EXPECT_FALSE(b.GeluidBoodschap);
  EXPECT_EQ(b.SectionsDirectory, a.SectionsDirectory);
  EXPECT_FALSE(eersteKeer);
  EXPECT_FALSE(b.Arceren);
  EXPECT_FALSE(b.Regenboogkleuren);
  EXPECT_FALSE(b.PijltjesTekenenBijPlottenUitvoer);
  EXPECT_FALSE(b.PrinterStaand);
  EXPECT_TRUE(b.SchalenBelastingenOverBelastinggevallen);
  EXPECT_TRUE(b.SchalenBelastingenOverBelastinggevallen3D);
  EXPECT_FALSE(b.WaardenPlottenBelastingen3D);
  EXPECT_FALSE(b.SnapStaaf.AardsnapGrRelatiefStaaf);
  EXPECT_TRUE(b.SnapStaaf.Ingeschakeld);
  EXPECT_TRUE(b.SnapStaaf.Halverwege);
  EXPECT_EQ(b.SnapStaaf.SnapGrootte, 0.3);

  // Portrait is stored as 1 and read back.
  a.PrinterStaand = true;
  SchrijfGrafischeRichting(a);
  // The fallback 7 is neither 0 nor 1, so a result of 1 must have come from the file.
  EXPECT_EQ(LeesWaarde("GrafischeRichting", "CodeDirectionGrafics", 7), 1);
  LeesGrafischeRichting(b, shell);
  EXPECT_TRUE(b.PrinterStaand);
}

// Separate from the 2D round trip because both readers use shared fields such as KnopenPlotten,
// taken from the same sub-key. In one file a second write could hide what the first one stored.
TEST_F(SettingsStore, PlotInstellingen3DHeenEnTerug) {
  Instellingen a;
  a.KnopenPlotten = false;
  a.StavenPlotten = false;
  a.RichtingLokaleAssen = false;
  a.LokaleAssen = false;
  // A mixed pattern shows that the three directions are stored one by one and not as a single
  // flag.
  a.NormaleRichtingAssen = {true, false, true};
  a.ScharnierenTonen3D = false;
  a.OpleggingenTonen3D = false;
  a.RasterTonen3D = false;
  a.GeheleScherm3D = false;
  a.HoogteStavenAfgebeeld3D = false;
  a.StavenPlottenLengte3D = false;
  a.AsVerdeling3D = false;
  a.MuisBeweging3D = false;
  SchrijfPlotInstellingen3D(a);
  Instellingen b;
  LeesPlotInstellingen3D(b, shell);
  EXPECT_FALSE(b.KnopenPlotten);
  EXPECT_FALSE(b.StavenPlotten);
  EXPECT_FALSE(b.RichtingLokaleAssen);
  EXPECT_FALSE(b.LokaleAssen);
  EXPECT_EQ(b.NormaleRichtingAssen, a.NormaleRichtingAssen);
  EXPECT_FALSE(b.ScharnierenTonen3D);
  EXPECT_FALSE(b.OpleggingenTonen3D);
  EXPECT_FALSE(b.RasterTonen3D);
  EXPECT_FALSE(b.GeheleScherm3D);
  EXPECT_FALSE(b.HoogteStavenAfgebeeld3D);
  EXPECT_FALSE(b.StavenPlottenLengte3D);
  EXPECT_FALSE(b.AsVerdeling3D);
  EXPECT_FALSE(b.MuisBeweging3D);
}

TEST_F(SettingsStore, ProgramFilesZonderVoorbeeldenMapGeeftFout) {
  // the examples folder cannot be made (its parent is a file).
  kvtest::SchrijfBestand(map.bestand("geenmap"), "x");
  // A regular file already has the name of the parent folder, so creating a folder below it must
  // fail, whatever the rights of the user.
  const std::string voorbeelden = map.bestand("geenmap/Examples");
  Instellingen in;
  in.DefaultDirectory = "vorige";
  try {
    // Lower case and backslashes here, mixed case and forward slashes further on: both spellings
    // count as a path under Program Files and make the reader create the examples folder.
    LeesDefaultDirectory(in, "C:\\program files\\X\\", voorbeelden);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create " + voorbeelden);
  }
  // After the error the field is empty; it holds neither the previous folder nor the fallback that
  // was passed in.
  EXPECT_EQ(in.DefaultDirectory, "");

  // A folder that can be made is made; a path without Program Files makes nothing.
  const std::string goed = map.bestand("Orvendal/Examples");
  LeesDefaultDirectory(in, "/x/Program Files/X/", goed);
  EXPECT_EQ(in.DefaultDirectory, "/x/Program Files/X/");
  EXPECT_TRUE(std::filesystem::is_directory(goed));
  const std::string niet = map.bestand("NietMaken");
  LeesDefaultDirectory(in, "/home/u/", niet);
  EXPECT_FALSE(std::filesystem::exists(niet));
}

// The same failure through LeesAlleInstellingen does not reach the caller. It becomes one box that
// names the exception type, in the language of choice 2 because no choice is stored.
TEST_F(SettingsStore, FoutVanDefaultDirectoryBijStartInFoutbox) {
  kvtest::SchrijfBestand(map.bestand("geenmap"), "x");
  Instellingen in;
  LeesAlleInstellingen(in, shell,
                       {"/Program Files/Kalvoran/", "", map.bestand("geenmap/Examples")});
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst,
            "std::runtime_error error raised, with message: Cannot create " +
                map.bestand("geenmap/Examples"));
  EXPECT_EQ(in.DefaultDirectory, "");
}

TEST_F(SettingsStore, SchrijvenNaarOnschrijfbaarBestandGooit) {
  kvtest::SchrijfBestand(map.bestand("bestand"), "x");
  SetSettingsFile(map.bestand("bestand/KALVO2.Instel.ini"));   // the folder is a file
  Instellingen in;
  // Writers have no shell to report to, so a failure must reach the caller as an exception.
  EXPECT_THROW(SchrijfTipsOfTheDay(in), ERegistryException);
  // The message names the settings file and why it could not be written.
  try {
    SchrijfEenheden(in);
    ADD_FAILURE() << "written";
  } catch (const ERegistryException& e) {
    // A parent that is a file is reported as a missing folder. The 20000 is the text base of
    // choice 2, which applies here because no other language was read.
    EXPECT_EQ(std::string(e.what()), SchrijfBeletselTekst(SchrijfBeletsel::MapOntbreekt, SettingsFile(), 20000));
  }
}

// The general functions for single values. The type of the value written, or of the fallback on
// reading, decides whether text, an integer, a flag or a double is meant.
TEST_F(SettingsStore, AlgemeneWaardenHeenEnTerug) {
  SchrijfWaarde("PrinterKopTekst", "KopUitvoer", "Ingenieursbureau, Delft");
  SchrijfWaarde("PrinterKopTekst", "SizeFont", 11);
  SchrijfWaarde("PaginasNummerenPrint", "PaginasNummeren", true);
  // The sum is 0.30000000000000004 and not 0.3, so a store that rounds to fewer digits fails the
  // exact comparison below.
  SchrijfWaarde("BedrijfsLogo", "TopLogo", 0.1 + 0.2);
  EXPECT_EQ(LeesWaarde("printerkoptekst", "kopuitvoer", "leeg"), "Ingenieursbureau, Delft");
  EXPECT_EQ(LeesWaarde("PrinterKopTekst", "SizeFont", 0), 11);
  EXPECT_TRUE(LeesWaarde("PaginasNummerenPrint", "PaginasNummeren", false));
  EXPECT_EQ(LeesWaarde("BedrijfsLogo", "TopLogo", 0.0), 0.1 + 0.2);
  // Missing sub-key or value: the default.
  EXPECT_EQ(LeesWaarde("Geen", "Waarde", std::string("std")), "std");
  EXPECT_EQ(LeesWaarde("PrinterKopTekst", "Geen", 5), 5);
  EXPECT_EQ(LeesWaarde("BedrijfsLogo", "LeftLogo", 1.5), 1.5);
  EXPECT_FALSE(WaardeBestaat("PrinterKopTekst", "NameFont"));
  // A binary double stored as text is of the wrong kind.
  SchrijfWaarde("BedrijfsLogo", "WidthLogo", "0.5");
  // A value of the wrong kind throws, whereas an absent one quietly gives the fallback; callers
  // have to reckon with both.
  EXPECT_THROW(LeesWaarde("BedrijfsLogo", "WidthLogo", 0.0), ERegistryException);
}

TEST_F(SettingsStore, VensterPositieHeenEnTerug) {
  int x = -1, y = -1, w = -1, h = -1;
  // Without a stored position the function returns False and leaves the four variables alone, so a
  // caller can fill in its own defaults beforehand.
  EXPECT_FALSE(LeesVensterPositie("TForm45", x, y, w, h));
  EXPECT_EQ(x, -1);
  // A negative coordinate is valid, as a window may lie partly above or left of the main screen,
  // and must keep its sign.
  SchrijfVensterPositie("TForm45", 10, -20, 640, 480);
  ASSERT_TRUE(LeesVensterPositie("tform45", x, y, w, h));
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, -20);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
}

TEST_F(SettingsStore, SkinNummerOntbreektLaatGlobaal) {
  Instellingen in;
  in.ChoiceSkinNumber = 3;
  LeesSkinNumber(in, shell);
  EXPECT_EQ(in.ChoiceSkinNumber, 3);
  // The file appears after a first read that found nothing, so the second read has to look at the
  // disk again. The sub-key without its value now gives 0, where the missing sub-key left the 3.
  SchrijfIni("[SkinNumber]\nX=1\n");
  LeesSkinNumber(in, shell);
  EXPECT_EQ(in.ChoiceSkinNumber, 0);
}

TEST_F(SettingsStore, FoutboxInDeTaalVanDeGebruiker) {
  SchrijfIni("[TaalUitvoer]\nTaalkeuzeNr=1\n[SnapStaaf_SnapGrootte]\nAnders=0\n");
  Instellingen in;
  // The language must be known before the error box is made up: the stored choice 1 gives a Dutch
  // sentence around the message, while the message of the exception itself stays in English.
  LeesAlleInstellingen(in, shell);
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].tekst,
            "ERegistryException fout opgetreden, met boodschap: "
            "Failed to get data for 'SnapStaaf_SnapGrootte'");
}

TEST_F(SettingsStore, VolleSchijfLaatDeOudeInstellingenHeel) {
  // The disk fills while the store is written (after its first block): the write throws
  // with the text that says so, and the settings saved before stay whole, nothing beside
  // them. The store had been emptied with no message.
  Instellingen a;
  a.Eenheden = {1, 4};
  a.DefaultDirectory = "/home/ingenieur/modellen/";
  SchrijfEenheden(a);
  SchrijfDefaultDirectory(a);
  // The window positions push the file past the 4096 bytes allowed below. A smaller file would fit
  // in that room and the write would succeed.
  for (int i = 0; i < 120; ++i) SchrijfVensterPositie("Venster" + std::to_string(i), i, i + 1, 600, 400);
  const std::string oud = kvtest::LeesBestand(SettingsFile());
  ASSERT_GT(oud.size(), 4096u);

  ZetSchrijfRuimte(4096);
  try {
    // Changes a single value, but the store is written out as a whole, so all older settings are
    // at stake when the room runs out.
    SchrijfEersteKeerStarten(false);
    ADD_FAILURE() << "written on a full disk";
  } catch (const ERegistryException& e) {
    EXPECT_EQ(std::string(e.what()), TResourceLocalizer::Tekst(20000, 9286) + "\n" + SettingsFile());
  }
  // The limit holds for later writes as well, so it must be lifted before the test goes on; -1
  // converted to size_t is the largest value there is.
  ZetSchrijfRuimte(static_cast<std::size_t>(-1));
  EXPECT_EQ(kvtest::LeesBestand(SettingsFile()), oud);
  // One entry in the folder means the settings file alone, with no half-written temporary file
  // beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad() / "sub"), {}), 1);
  Instellingen b;
  LeesEenheden(b, shell);
  LeesDefaultDirectory(b, "standaard");
  EXPECT_EQ(b.Eenheden, a.Eenheden);
  EXPECT_EQ(b.DefaultDirectory, a.DefaultDirectory);
  bool eersteKeer = false;
  LeesEersteKeerStarten(b, eersteKeer, shell);
  // True means that the key is absent: the value whose write failed is not served from memory
  // either.
  EXPECT_TRUE(eersteKeer);

  // With room again the write goes through, and every value written is read back at once,
  // also one of the same length written within the same moment as the one before.
  SchrijfEersteKeerStarten(false);
  LeesEersteKeerStarten(b, eersteKeer, shell);
  EXPECT_FALSE(eersteKeer);
  for (int i = 0; i < 20; ++i) {
    // The text alternates between 1 and 0, so the length of the file stays equal and the time may
    // too; neither can serve to notice the change. The fallback in the next line is the opposite
    // value, so a lost write shows up.
    SchrijfWaarde("Proef", "Aan", i % 2 == 0);
    EXPECT_EQ(LeesWaarde("Proef", "Aan", i % 2 != 0), i % 2 == 0) << i;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad() / "sub"), {}), 1);
  EXPECT_TRUE(shell.Berichten().empty());
}
