/*
 * Tests two checks on a file path. ControlePadLengte refuses a path that is too long and reports
 * it through the shell; BestandInGebruik tells whether a file is taken, judged here by a lock file
 * beside it and by write permission. The file tests each work in a temporary folder of their own.
 */
#include "core/bestandscontrole.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/opnameshell.h"
#include "support/testhulp.h"

using kvtest::LeesBestand;
using kvtest::SchrijfBestand;
using kvtest::TijdelijkeMap;

namespace {
const char* const TeLang =
    "The file name including the path is longer than 255 characters; this is not allowed in "
    "Windows";
}

// The path of 255 two-byte characters is 510 bytes long, so a count of bytes would refuse it; one
// character more makes 256 and is refused.
TEST(ControlePadLengte, GrensOp255Tekens) {
  struct Geval {
    const char* naam;
    std::string pad;
    bool goed;
  };
  std::string e255;  // 255 characters of two bytes each: counted as characters
  for (int i = 0; i < 255; ++i) e255 += "\xC3\xA9";
  const Geval gevallen[] = {
      {"leeg", "", true},
      {"255", "/" + std::string(254, 'a'), true},
      {"256", "/" + std::string(255, 'a'), false},
      {"255 tekens van twee bytes", e255, true},
      {"256 tekens van twee bytes", e255 + "\xC3\xA9", false},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // A new shell for each case, so that messages of an earlier case are not counted.
    OpnameShell shell;
    EXPECT_EQ(ControlePadLengte(g.pad, 20000, shell), g.goed);
    if (g.goed) {
      EXPECT_TRUE(shell.Berichten().empty());
    } else {
      ASSERT_EQ(shell.Berichten().size(), 1u);
      EXPECT_EQ(shell.Berichten()[0].tekst, TeLang);
      EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
    }
  }
}

TEST(BestandInGebruik, OntbrekendEnVrijBestandNietInGebruik) {
  TijdelijkeMap map;
  EXPECT_FALSE(BestandInGebruik(map.bestand("er-niet.kvi")));
  SchrijfBestand(map.bestand("vrij.kvi"), "inhoud");
  EXPECT_FALSE(BestandInGebruik(map.bestand("vrij.kvi")));
}

// The lock file's name is the whole file name, extension included, between '.~lock.' and '#', in
// the same folder.
TEST(BestandInGebruik, SlotbestandVanLibreOfficeMaaktInGebruik) {
  TijdelijkeMap map;
  SchrijfBestand(map.bestand("model.kvi"), "inhoud");
  SchrijfBestand(map.bestand(".~lock.model.kvi#"), "x");
  EXPECT_TRUE(BestandInGebruik(map.bestand("model.kvi")));
}

TEST(BestandInGebruik, AlleenLezenIsInGebruik) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  TijdelijkeMap map;
  const std::string pad = map.bestand("model.kvi");
  SchrijfBestand(pad, "inhoud");
  std::filesystem::permissions(pad, std::filesystem::perms::owner_read);
  EXPECT_TRUE(BestandInGebruik(pad));
}

// The nanoseconds are compared as well, since a write within the same second would leave tv_sec
// equal.
TEST(BestandInGebruik, LaatInhoudEnTijdenOngemoeid) {
  TijdelijkeMap map;
  const std::string pad = map.bestand("model.kvi");
  SchrijfBestand(pad, "inhoud");
  struct stat voor {};
  ASSERT_EQ(::stat(pad.c_str(), &voor), 0);
  BestandInGebruik(pad);
  struct stat na {};
  ASSERT_EQ(::stat(pad.c_str(), &na), 0);
  EXPECT_EQ(LeesBestand(pad), "inhoud");
  EXPECT_EQ(voor.st_mtim.tv_sec, na.st_mtim.tv_sec);
  EXPECT_EQ(voor.st_mtim.tv_nsec, na.st_mtim.tv_nsec);
  EXPECT_EQ(voor.st_size, na.st_size);
}
