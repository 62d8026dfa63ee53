/*
 * Checks how a path is judged before a save: whether it fits the system's length limits, whether
 * another program holds the file, and which cause blocks writing. The cause comes back as an enum
 * value, which is then turned into the message the user sees; the same texts are reused when a
 * write fails later. The tests work with real files, locks and permissions in a temporary folder,
 * plus /proc/sys for a folder that cannot be written. Message boxes and sounds are caught by a
 * recording shell, so a test can count them.
 */
#include "files/bestandscontrole.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/opnameshell.h"
#include "support/testhulp.h"

using kvtest::LeesBestand;
using kvtest::SchrijfBestand;
using kvtest::TijdelijkeMap;

TEST(ControlePadLengte, GrensVanHetSysteemInBytes) {
  // The file system's limits, in bytes: a name of NAME_MAX bytes passes, one more does not;
  // a path of PATH_MAX - 1 bytes passes, one more does not. The message names the limit.
  const PadLimieten l = PadLimietenVoor("/tmp/x");
  // Filled to the exact limit, so that one extra letter in the cases below is what tips the
  // result.
  const std::string lang = std::string(l.naam, 'a');
  // The path must reach its own limit without any part reaching the name limit. The loop stops 8
  // or 9 bytes short, whether the limit is odd or even: for 4095 it ends at 4087 bytes, and vol
  // then adds a last name of 8 letters.
  std::string diep = "/tmp/";
  while (diep.size() + 10 <= l.pad) diep += "d/";
  const std::string vol = diep + std::string(l.pad - diep.size(), 'p');
  std::string e = "/tmp/";  // two-byte characters count as two
  // For a limit of 255 this gives 127 characters, or 254 bytes. One more makes 256 bytes, which is
  // too long, although a count in characters would see only 128.
  for (std::size_t i = 0; i < l.naam / 2; ++i) e += "\xC3\xA9";
  struct Geval {
    const char* naam;
    std::string pad;
    std::string melding;  // "" when it passes
  };
  const std::string naamTeLang = "The file name is longer than this system allows: at most " +
                                 std::to_string(l.naam) + " bytes for the name of a file or folder\n";
  const std::string padTeLang = "The file name is longer than this system allows: at most " +
                                std::to_string(l.pad) + " bytes for the whole path\n";
  const Geval gevallen[] = {
      {"leeg", "", ""},
      {"naam op de grens", "/tmp/" + lang, ""},
      {"naam een byte te lang", "/tmp/" + lang + "a", naamTeLang + "/tmp/" + lang + "a"},
      {"relatieve naam te lang", lang + "a", naamTeLang + lang + "a"},
      {"tweebytetekens op de grens", e, ""},
      {"tweebytetekens te lang", e + "\xC3\xA9", naamTeLang + e + "\xC3\xA9"},
      {"pad op de grens", vol, ""},
      {"pad een byte te lang", vol + "p", padTeLang + vol + "p"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // A fresh shell for each case, so the message count below belongs to this path alone.
    OpnameShell shell;
    EXPECT_EQ(ControlePadLengte(g.pad, 20000, shell), g.melding.empty());
    if (g.melding.empty()) {
      EXPECT_TRUE(shell.Berichten().empty());
    } else {
      ASSERT_EQ(shell.Berichten().size(), 1u);
      EXPECT_EQ(shell.Berichten()[0].tekst, g.melding);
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

TEST(BestandInGebruik, SlotbestandVanLibreOfficeMaaktInGebruik) {
  TijdelijkeMap map;
  // The lock file sits beside the document, its name wrapped in ".~lock." and "#". Its content
  // here is a single letter, so its presence alone must be enough.
  SchrijfBestand(map.bestand("model.kvi"), "inhoud");
  SchrijfBestand(map.bestand(".~lock.model.kvi#"), "x");
  EXPECT_TRUE(BestandInGebruik(map.bestand("model.kvi")));
}

TEST(BestandInGebruik, SlotVanEenAnderProgrammaMaaktInGebruik) {
  // A lock taken through another open file: a record lock on part of the file, or a flock
  // lock. Both are what an editor holds while it has the file open for writing.
  TijdelijkeMap map;
  const std::string pad = map.bestand("model.kvi");
  SchrijfBestand(pad, "inhoud");
  {
    const int fd = ::open(pad.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // Zeroing the struct matters: open file description locks require l_pid to be 0, otherwise
    // fcntl fails with EINVAL.
    struct flock slot {};
    slot.l_type = F_WRLCK;
    slot.l_whence = SEEK_SET;
    // Bytes 2 to 4 of the six in the file: a probe that looks at the first byte alone would miss
    // this lock.
    slot.l_start = 2;
    slot.l_len = 3;
    // This kind of lock belongs to the open file, not to the process, so it also conflicts with a
    // second open in this same test program. A plain F_SETLK lock would not, and the test would
    // need another process.
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &slot), 0);
    EXPECT_TRUE(BestandInGebruik(pad));
    EXPECT_EQ(ZoekSchrijfBeletsel(pad), SchrijfBeletsel::InGebruik);
    ::close(fd);
  }
  // Closing the only descriptor releases the lock, so the file must be reported free again.
  EXPECT_FALSE(BestandInGebruik(pad));
  {
    // Read-only is enough here: flock, unlike a write record lock, does not need a descriptor
    // opened for writing.
    const int fd = ::open(pad.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(BestandInGebruik(pad));
    ::close(fd);
  }
  EXPECT_FALSE(BestandInGebruik(pad));
}

TEST(ZoekSchrijfBeletsel, NoemtDeOorzaak) {
  // A read-only file or folder is not "in use": the message says what it is. A folder of
  // /proc/sys may not be written by anyone, root included.
  TijdelijkeMap map;
  SchrijfBestand(map.bestand("vrij.kvi"), "x");
  struct Geval {
    const char* naam;
    std::string pad;
    SchrijfBeletsel beletsel;
    std::string tekst;
  };
  // A file that does not exist yet is no obstacle as long as its folder does. The texts name the
  // folder when that is the problem, and the path itself when the target is a folder.
  const Geval gevallen[] = {
      {"nieuw bestand", map.bestand("nieuw.kvi"), SchrijfBeletsel::Geen, ""},
      {"bestaand bestand", map.bestand("vrij.kvi"), SchrijfBeletsel::Geen, ""},
      {"map ontbreekt", map.bestand("weg/m.kvi"), SchrijfBeletsel::MapOntbreekt,
       "The folder " + map.bestand("weg") +
           " does not exist; the data is not saved, give the data file another name or folder."},
      {"map als doel", map.pad().string(), SchrijfBeletsel::IsMap,
       map.pad().string() + " is a folder, not a file; the data is not saved, give the data file "
                            "another name or folder."},
      {"map alleen lezen", "/proc/sys/model.kvi", SchrijfBeletsel::MapAlleenLezen,
       "The folder /proc/sys cannot be written (no permission to write there); the data is not "
       "saved, give the data file another name or folder."},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(ZoekSchrijfBeletsel(g.pad), g.beletsel);
    EXPECT_EQ(SchrijfBeletselTekst(g.beletsel, g.pad, 20000), g.tekst);
  }
  // The cause is passed in, so these texts can be compared without bringing the files into that
  // state; vrij.kvi is not locked here.
  EXPECT_EQ(SchrijfBeletselTekst(SchrijfBeletsel::InGebruik, map.bestand("vrij.kvi"), 20000),
            "The file is in use; the data is not saved, give the data file another name.\n" +
                map.bestand("vrij.kvi"));
  EXPECT_EQ(SchrijfBeletselTekst(SchrijfBeletsel::AlleenLezen, "/a/m.kvi", 20000),
            "The file /a/m.kvi is read-only; the data is not saved, give the data file another "
            "name or folder.");

  OpnameShell shell;
  EXPECT_FALSE(ControleSchrijfbaar("/proc/sys/model.kvi", 20000, true, shell));
  ASSERT_EQ(shell.Berichten().size(), 1u);
  EXPECT_EQ(shell.Berichten()[0].soort, BoxSoort::Fout);
  EXPECT_EQ(shell.Geluiden(), std::vector<Geluid>{Geluid::Uitroep});
  // The shell is not cleared in between: a count that stays at 1 shows that a writable file adds
  // no message.
  EXPECT_TRUE(ControleSchrijfbaar(map.bestand("vrij.kvi"), 20000, true, shell));
  EXPECT_EQ(shell.Berichten().size(), 1u);
}

TEST(SchrijfFoutTekst, NoemtBestandEnOorzaak) {
  // A failed write is named by its cause, whatever the library that failed reported.
  TijdelijkeMap map;
  const std::string pad = map.bestand("m.kvi");
  const std::string weg = map.bestand("weg/m.kvi");
  // The folder of this path exists and can be written, so the text can only come from the error
  // code.
  EXPECT_EQ(SchrijfFoutTekst(pad, ENOSPC, 20000),
            "The disk is full; the data is not saved. Make room on the disk or save the data file on another disk.\n" + pad);
  EXPECT_EQ(SchrijfFoutTekst(weg, ENOENT, 20000), SchrijfBeletselTekst(SchrijfBeletsel::MapOntbreekt, weg, 20000));
  // With error code 0 there is nothing to go by, and the cause has to be found from the path
  // itself.
  EXPECT_EQ(SchrijfFoutTekst("/proc/sys/m.kvi", 0, 20000),
            SchrijfBeletselTekst(SchrijfBeletsel::MapAlleenLezen, "/proc/sys/m.kvi", 20000));
  // Neither the path nor the code points to a specific cause here, so the general text is used,
  // with the system's own description in brackets.
  EXPECT_EQ(SchrijfFoutTekst(pad, EIO, 20000),
            "File access error; the data is not saved, give the data file another name.\n" + pad + " (" +
                std::strerror(EIO) + ")");
}

TEST(ZoekSchrijfBeletsel, AlleenLezenBestandIsNietInGebruik) {
  // Also as root, who could replace it: a file without write permission is read-only.
  TijdelijkeMap map;
  const std::string pad = map.bestand("model.kvi");
  SchrijfBestand(pad, "inhoud");
  // Replaces all permission bits, leaving read access for the owner and no write bit for anyone.
  std::filesystem::permissions(pad, std::filesystem::perms::owner_read);
  EXPECT_FALSE(BestandInGebruik(pad));
  EXPECT_EQ(ZoekSchrijfBeletsel(pad), SchrijfBeletsel::AlleenLezen);
}

TEST(BestandInGebruik, LaatInhoudEnTijdenOngemoeid) {
  TijdelijkeMap map;
  const std::string pad = map.bestand("model.kvi");
  SchrijfBestand(pad, "inhoud");
  struct stat voor {};
  ASSERT_EQ(::stat(pad.c_str(), &voor), 0);
  // The result is ignored on purpose: only the side effects of the probe count here.
  BestandInGebruik(pad);
  struct stat na {};
  ASSERT_EQ(::stat(pad.c_str(), &na), 0);
  EXPECT_EQ(LeesBestand(pad), "inhoud");
  EXPECT_EQ(voor.st_mtim.tv_sec, na.st_mtim.tv_sec);
  // Nanoseconds are compared too, because a write within the same second would leave tv_sec
  // unchanged.
  EXPECT_EQ(voor.st_mtim.tv_nsec, na.st_mtim.tv_nsec);
  EXPECT_EQ(voor.st_size, na.st_size);
}
