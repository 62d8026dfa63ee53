// CP1252 conversion, line reading and writing, and the atomic replacement of files
// (files/textfile.h). Byte values of CP1252 are those of the Windows-1252 code page table.

#include "files/textfile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/testhulp.h"

namespace fs = std::filesystem;
using kvtest::LeesBestand;
using kvtest::SchrijfBestand;
using kvtest::TijdelijkeMap;

namespace {

// One character in both encodings, used in both directions; naam appears in the trace when a row
// fails.
struct Teken {
  const char* naam;
  const char* cp1252;
  const char* utf8;
};

// The rows from 0x80 to 0x9F are where CP1252 departs from Latin-1: the euro is byte 0x80 but
// U+20AC. The bytes without a character, such as 0x81, go to the code point with the same number,
// so they can be turned back.
const Teken kTekens[] = {
    {"e_accent", "\xE9", "\xC3\xA9"},           // é U+00E9
    {"o_trema", "\xF6", "\xC3\xB6"},            // ö U+00F6
    {"kwadraat", "\xB2", "\xC2\xB2"},           // ² U+00B2
    {"euro", "\x80", "\xE2\x82\xAC"},           // € U+20AC
    {"en_dash", "\x96", "\xE2\x80\x93"},        // – U+2013
    {"em_dash", "\x97", "\xE2\x80\x94"},        // — U+2014
    {"trema_Y", "\x9F", "\xC5\xB8"},            // Ÿ U+0178
    {"ongedefinieerd_81", "\x81", "\xC2\x81"},  // U+0081
    {"ongedefinieerd_9D", "\x9D", "\xC2\x9D"},  // U+009D
    {"ascii", "kN/m", "kN/m"},
};

TEST(Cp1252, NaarUtf8EnTerug) {
  for (const auto& t : kTekens) {
    SCOPED_TRACE(t.naam);
    EXPECT_EQ(Cp1252ToUtf8(t.cp1252), t.utf8);
    // Starts at 99 to show that the function sets the count itself, also when nothing was
    // replaced.
    std::size_t vervangen = 99;
    EXPECT_EQ(Utf8ToCp1252(t.utf8, &vervangen), t.cp1252);
    EXPECT_EQ(vervangen, 0u);
  }
}

// Holds for bytes without a character and for the zero byte too, so the conversion has to go by
// the length of the string and not stop at a terminator.
TEST(Cp1252, AlleBytesOverlevenDeRondreis) {
  std::string alle;
  for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
  const std::string utf8 = Cp1252ToUtf8(alle);
  std::size_t vervangen = 99;
  EXPECT_EQ(Utf8ToCp1252(utf8, &vervangen), alle);
  EXPECT_EQ(vervangen, 0u);
}

// The literals are split after some escapes because a following b, c or d would be read as another
// hex digit.
TEST(Cp1252, OnbekendWordtVraagteken) {
  std::size_t vervangen = 0;
  // Ω (U+03A9) and 😀 (U+1F600) are not in CP1252; 0xFF alone and a cut-off sequence
  // are not UTF-8.
  EXPECT_EQ(Utf8ToCp1252("a\xCE\xA9" "b\xF0\x9F\x98\x80" "c\xFF" "d\xE2\x82", &vervangen),
            "a?b?c?d??");
  // A valid character outside CP1252 costs one question mark however many bytes it has; broken
  // input costs one per byte. Ω, 😀 and 0xFF give one each and the cut-off E2 82 gives two,
  // together 5.
  EXPECT_EQ(vervangen, 5u);
}

TEST(Cp1252Stream, ZelfdeBytesAlsInEensBijElkeStukgrootte) {
  // é, €, 😀 (not in CP1252), a lone continuation byte, a lead byte before ASCII, an
  // overlong '/', Ω, an en dash and a sequence cut off at the very end.
  const std::string tekst =
      "a\xC3\xA9" "b\xE2\x82\xAC" "c\xF0\x9F\x98\x80" "d\x80" "e\xE2" "f\xC0\xAF" "g\xCE\xA9 \xE2\x80\x93" "h\xE2\x82";
  const std::string verwacht = "a\xE9" "b\x80" "c?" "d?" "e?" "f??" "g? \x96" "h??";
  // Fixes the result of the conversion in one go first, so a difference in the loops below can
  // only come from cutting the text into pieces.
  ASSERT_EQ(Utf8ToCp1252(tekst), verwacht);
  // Buffers of 1..9 bytes and writes of 1..5 bytes put every piece boundary inside
  // every character.
  for (std::size_t stuk = 1; stuk <= 9; ++stuk)
    for (std::size_t schrijf = 1; schrijf <= 5; ++schrijf) {
      SCOPED_TRACE("stuk " + std::to_string(stuk) + ", schrijf " + std::to_string(schrijf));
      std::string bytes;
      // The receiver gets converted bytes in pieces, and the second argument sets the size of the
      // buffer. The pieces are joined here, as their boundaries are free and the joined bytes are
      // not.
      Cp1252Stream uit([&](std::string_view b) { bytes += b; }, stuk);
      for (std::size_t i = 0; i < tekst.size(); i += schrijf) uit << tekst.substr(i, schrijf);
      // The last two bytes could still be the start of a valid character. Close settles that no
      // more will follow, so they come out as two question marks, and the result is complete only
      // after it.
      uit.Close();
      EXPECT_EQ(bytes, verwacht);
    }
}

TEST(Cp1252Stream, FoutVanDeOntvangerKomtUitHetSchrijven) {
  // Eight characters do not fit in a buffer of 4, so the receiver is called during the write
  // itself and its exception comes out of the << operator, not first at Close.
  Cp1252Stream uit([](std::string_view) -> void { throw FileError("a.kvu", "disk full", ENOSPC); }, 4);
  EXPECT_THROW(uit << "abcdefgh", FileError);
}

// Reads to the end and returns the lines. It also checks the end state: one more read gives False
// and clears the string, so no caller can take the last line for a new one.
std::vector<std::string> AlleRegels(TextFileReader r) {
  std::vector<std::string> regels;
  std::string regel;
  while (r.ReadLine(regel)) regels.push_back(regel);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_FALSE(r.ReadLine(regel));
  EXPECT_EQ(regel, "");
  return regels;
}

using Regels = std::vector<std::string>;

// CR LF and a single LF end a line in every mode; LoneCr decides about a CR without LF, which
// splits "kop1\rkop2", disappears from it or stays in it. A line end at the end of the file adds
// no empty line, and an empty file has no lines.
TEST(TextFileReader, RegelEinden) {
  struct Geval {
    const char* naam;
    std::string bytes;
    LoneCr cr;
    Regels verwacht;
  };
  const Geval gevallen[] = {
      {"crlf", "a\r\nb\r\n", LoneCr::EndsLine, {"a", "b"}},
      {"lf", "a\nb\n", LoneCr::EndsLine, {"a", "b"}},
      {"laatste_zonder_einde", "a\nb", LoneCr::EndsLine, {"a", "b"}},
      {"gemengd", "a\r\nb\nc\rd", LoneCr::EndsLine, {"a", "b", "c", "d"}},
      {"losse_cr_weg", "kop1\rkop2\r\n&End\r\n", LoneCr::Dropped, {"kop1kop2", "&End"}},
      {"losse_cr_blijft", "kop1\rkop2\r\n&End\r\n", LoneCr::Kept, {"kop1\rkop2", "&End"}},
      {"lege_regels", "\r\n\r\nx\r\n", LoneCr::EndsLine, {"", "", "x"}},
      {"leeg_bestand", "", LoneCr::EndsLine, {}},
      {"cp1252", "caf\xE9 \x80 m\xB2\r\n", LoneCr::EndsLine, {"caf\xC3\xA9 \xE2\x82\xAC m\xC2\xB2"}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(AlleRegels(TextFileReader::FromBytes(g.bytes, g.cr)), g.verwacht);
  }
}

TEST(TextFileReader, RegelNummers) {
  auto r = TextFileReader::FromBytes("een\ntwee\n");
  std::string regel;
  // The number is that of the line read last, so it is 0 before the first read.
  EXPECT_EQ(r.LineNumber(), 0);
  r.ReadLine(regel);
  EXPECT_EQ(r.LineNumber(), 1);
  r.ReadLine(regel);
  EXPECT_EQ(r.LineNumber(), 2);
}

TEST(TextFileReader, OntbrekendBestandGeeftFileError) {
  TijdelijkeMap map;
  EXPECT_THROW(TextFileReader(map.bestand("bestaat-niet.kvi")), FileError);
  // On POSIX systems a folder can be opened for reading and fails only when data is read, so this
  // is a different case from a missing file.
  EXPECT_THROW(TextFileReader(map.pad().string()), FileError);  // a folder
}

// Write adds text to the current line and WriteLine ends it with CR LF. A CR within the text
// passes unchanged, and the last line gets no end of its own when it came from Write.
TEST(TextFileWriter, Cp1252MetCrLf) {
  TextFileWriter w;
  w.WriteLine("Kalvoran program by Hedwar Tamrode.");
  w.Write("  ");
  w.Write("caf\xC3\xA9 \xE2\x80\x93 5 m\xC2\xB2");  // "café – 5 m²"
  w.WriteLine();
  w.WriteLine("  kop1\rkop2");                    // a header text stays one file line
  w.Write("\xCE\xA9 rest");                       // Ω is not in CP1252; no line end
  std::size_t vervangen = 0;
  EXPECT_EQ(w.Bytes(&vervangen),
            "Kalvoran program by Hedwar Tamrode.\r\n"
            "  caf\xE9 \x96 5 m\xB2\r\n"
            "  kop1\rkop2\r\n"
            "? rest");
  EXPECT_EQ(vervangen, 1u);
}

TEST(TextFileWriter, BewarenEnTeruglezen) {
  TijdelijkeMap map;
  const std::string pad = map.bestand("model.kvi");
  TextFileWriter w;
  w.WriteLine("&HeaderText");
  w.WriteLine("  Hal \xC3\xB6st \xE2\x82\xAC");  // "Hal öst €"
  w.WriteLine("&End");
  w.Save(pad);
  // Compares the raw bytes on disk first, so that two errors that cancel out between writer and
  // reader cannot pass unnoticed.
  EXPECT_EQ(LeesBestand(pad), "&HeaderText\r\n  Hal \xF6st \x80\r\n&End\r\n");
  EXPECT_EQ(AlleRegels(TextFileReader(pad)),
            (Regels{"&HeaderText", "  Hal \xC3\xB6st \xE2\x82\xAC", "&End"}));
}

// ---- Atomic replacement ----------------------------------------------------------------

/// Names in the folder other than those given: left-over temporary files.
std::vector<std::string> Andere(const fs::path& map, const std::vector<std::string>& bekend) {
  std::vector<std::string> rest;
  for (const auto& e : fs::directory_iterator(map)) {
    const std::string naam = e.path().filename().string();
    // Leaves out the names the test expects, so an empty result means that the write has cleaned
    // up after itself.
    if (std::find(bekend.begin(), bekend.end(), naam) == bekend.end()) rest.push_back(naam);
  }
  return rest;
}

TEST(WriteFileAtomic, NieuwEnOverschrijven) {
  TijdelijkeMap map;
  const std::string pad = map.bestand("a.kvi");
  WriteFileAtomic(pad, "eerste\r\n");
  EXPECT_EQ(LeesBestand(pad), "eerste\r\n");
  WriteFileAtomic(pad, "tweede");
  EXPECT_EQ(LeesBestand(pad), "tweede");
  // Empty content must give a file of zero bytes; it does not remove the file or leave the old
  // text in place.
  WriteFileAtomic(pad, "");
  EXPECT_TRUE(fs::exists(pad));
  EXPECT_EQ(fs::file_size(pad), 0u);
  EXPECT_TRUE(Andere(map.pad(), {"a.kvi"}).empty());
}

TEST(WriteFileAtomic, HoudtRechtenVanHetOudeBestand) {
  TijdelijkeMap map;
  const std::string pad = map.bestand("a.kvi");
  SchrijfBestand(pad, "oud");
  ::chmod(pad.c_str(), 0640);
  // Replacing by rename puts a new file under the old name, with rights of its own, so the mode of
  // the old one has to be carried over.
  WriteFileAtomic(pad, "nieuw");
  struct stat st {};
  ASSERT_EQ(::stat(pad.c_str(), &st), 0);
  // The mask drops the file type from st_mode and keeps the permission bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(WriteFileAtomic, AlleenLezenBestandWordtNietVervangen) {
  // Read-only by its permissions: refused also when the rename would be allowed (root).
  TijdelijkeMap map;
  const std::string pad = map.bestand("a.kvi");
  SchrijfBestand(pad, "oud\r\n");
  ::chmod(pad.c_str(), 0444);
  // A rename needs write access to the folder and not to the file it replaces, so the read-only
  // mode has to be checked separately.
  EXPECT_THROW(WriteFileAtomic(pad, "nieuw\r\n"), FileError);
  EXPECT_EQ(LeesBestand(pad), "oud\r\n");
  EXPECT_TRUE(Andere(map.pad(), {"a.kvi"}).empty());
}

TEST(WriteFileAtomic, HoudtEigenaarEnGroep) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  TijdelijkeMap map;
  const std::string pad = map.bestand("a.kvi");
  SchrijfBestand(pad, "oud");
  // chown takes plain numbers, so no accounts with these ids need to exist. They differ from those
  // of root, which a newly made file would otherwise get.
  ASSERT_EQ(::chown(pad.c_str(), 4321, 8765), 0);
  ::chmod(pad.c_str(), 0664);
  WriteFileAtomic(pad, "nieuw");
  struct stat st {};
  ASSERT_EQ(::stat(pad.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 8765u);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(LeesBestand(pad), "nieuw");
}

TEST(WriteFileAtomic, DoorSymbolischeKoppeling) {
  TijdelijkeMap map;
  const std::string echt = map.bestand("echt.kvi");
  const std::string link = map.bestand("link.kvi");
  SchrijfBestand(echt, "oud");
  fs::create_symlink(echt, link);
  WriteFileAtomic(link, "nieuw");
  // A rename onto the link itself would turn it into an ordinary file and leave the real one old.
  // The link must be followed first, so that its target is replaced.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(LeesBestand(echt), "nieuw");
}

TEST(WriteFileAtomic, DoelIsEenMapBlijftHeel) {
  TijdelijkeMap map;
  const std::string pad = map.bestand("map.kvi");
  fs::create_directory(pad);
  SchrijfBestand(pad + "/binnen.txt", "blijft");
  // The target is a folder with something in it: the call must fail without touching the contents
  // and without leaving its temporary file beside it.
  EXPECT_THROW(WriteFileAtomic(pad, "nieuw"), FileError);
  EXPECT_TRUE(fs::is_directory(pad));
  EXPECT_EQ(LeesBestand(pad + "/binnen.txt"), "blijft");
  EXPECT_TRUE(Andere(map.pad(), {"map.kvi"}).empty());
}

TEST(WriteFileAtomic, OntbrekendeMapGeeftFileError) {
  TijdelijkeMap map;
  try {
    WriteFileAtomic(map.bestand("geen-map/a.kvi"), "x");
    FAIL() << "no FileError";
  } catch (const FileError& e) {
    // The message must contain the path that was asked for, so a user can tell which file failed.
    EXPECT_NE(std::string(e.what()).find("geen-map/a.kvi"), std::string::npos) << e.what();
  }
}

TEST(WriteFileAtomic, AlleenLezenMapLaatOudBestandHeel) {
  // Root is not held back by permission bits, so the write would succeed and the test would say
  // nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TijdelijkeMap map;
  const std::string pad = map.bestand("a.kvi");
  SchrijfBestand(pad, "oud\r\n");
  ::chmod(map.pad().c_str(), 0555);
  // Without write access to the folder neither a new file nor a rename is possible. The mode is
  // put back right after, before the checks, so that the folder can be cleaned up again.
  EXPECT_THROW(WriteFileAtomic(pad, "nieuw\r\n"), FileError);
  ::chmod(map.pad().c_str(), 0755);
  EXPECT_EQ(LeesBestand(pad), "oud\r\n");
  EXPECT_TRUE(Andere(map.pad(), {"a.kvi"}).empty());
}

TEST(WriteFileAtomic, SchijfVolLaatOudBestandHeel) {
  // A file-size limit makes the write fail halfway, as a full disk does (also as root).
  TijdelijkeMap map;
  const std::string pad = map.bestand("a.kvi");
  SchrijfBestand(pad, "oud\r\n");
  rlimit oud{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oud), 0);
  // Passing the size limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write returns an error that the function can turn into a FileError.
  auto vorigSignaal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit klein = oud;
  // Just the soft limit drops to 16 bytes; the hard limit stays, so the old value can be restored
  // without special rights. The 4096 bytes written below cannot fit.
  klein.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
  // The outcome is kept in a flag and checked later, because the limit applies to the whole
  // process and must be lifted before anything else is written.
  bool fout = false;
  try {
    WriteFileAtomic(pad, std::string(4096, 'x'));
  } catch (const FileError&) {
    fout = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &oud);
  ::signal(SIGXFSZ, vorigSignaal);
  EXPECT_TRUE(fout);
  EXPECT_EQ(LeesBestand(pad), "oud\r\n");
  EXPECT_TRUE(Andere(map.pad(), {"a.kvi"}).empty());
}

TEST(AtomicFileWriter, InStukkenEnAfgebrokenZonderSporen) {
  TijdelijkeMap map;
  const std::string pad = map.bestand("a.kvu");
  SchrijfBestand(pad, "oud\r\n");
  {
    AtomicFileWriter w(pad);
    w.Write("half");
  }  // not committed: the old file stays, the temporary file goes
  EXPECT_EQ(LeesBestand(pad), "oud\r\n");
  EXPECT_TRUE(Andere(map.pad(), {"a.kvu"}).empty());
  AtomicFileWriter w(pad);
  w.Write("een ");
  w.Write("twee\r\n");
  // Until Commit the pieces go to a temporary file, so a reader of the path still sees the
  // complete old text and not a half-written new one.
  EXPECT_EQ(LeesBestand(pad), "oud\r\n");
  w.Commit();
  EXPECT_EQ(LeesBestand(pad), "een twee\r\n");
  EXPECT_TRUE(Andere(map.pad(), {"a.kvu"}).empty());
}

}  // namespace
