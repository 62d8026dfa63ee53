// Design-list files: byte-exact lines, unit conversion both ways, the labelled blocks, the
// older 3D layout, libraries read as lists, and files that are refused whole.

#include "barprops/ontwerplijstbestand.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "files/datamap.h"
#include "files/textfile.h"
#include "model/model.h"
#include "support/testhulp.h"

namespace ontwerplijstbestand_test {

namespace {

// Every list model here has 1 as its first unit byte and differs only in the second: with 1 the
// tests expect metres (an area of 0.00285), with 2 millimetres (the same area as 2850). The bar
// count matters only where the per-bar flags are checked after a read.
Model LijstModel(unsigned char eenheid, int staven = 3) {
  Model m;
  m.Eenheden = {1, eenheid};
  m.AantalStaven = staven;
  return m;
}

// Splits the bytes with the project's own reader, so the lines come back without their ends.
// Element k is line k + 1 of the file, the number that the error messages use.
std::vector<std::string> Regels(const std::string& bytes) {
  std::vector<std::string> uit;
  TextFileReader r = TextFileReader::FromBytes(bytes);
  std::string s;
  while (r.ReadLine(s)) uit.push_back(s);
  return uit;
}

void ZetEntry2D(Model& m, int e, const std::string& naam, std::array<double, 6> r) {
  auto& o = m.OntwerpOptie;
  // The count must be raised before MaatOntwerpLijst sizes the arrays by it, or the writes at [e]
  // would fall outside them. Taking the maximum keeps the list from shrinking when a lower entry
  // is set again.
  o.Aantal = std::max(o.Aantal, e);
  MaatOntwerpLijst(o);
  o.Beschrijving[e] = naam;
  o.Eigenschappen2D[e] = r;
  o.Actief[e] = true;
}

// A name with two dots loses everything from the first one on, so "Beams.old.DesignList" becomes
// "Beams.DesignList". A name without a dot just gets the extension added.
TEST(OntwerpLijstBestand, NaamKrijgtExtensieNaDeEerstePunt) {
  const struct { const char* in; bool drieD; const char* uit; } gevallen[] = {
      {"/tmp/x/Beams.txt", false, "/tmp/x/Beams.DesignList"},
      {"/tmp/x/Beams.old.DesignList", false, "/tmp/x/Beams.DesignList"},
      {"/tmp/x/Liste", false, "/tmp/x/Liste.DesignList"},
      {"/tmp/x/Liste", true, "/tmp/x/Liste.DesignList3D"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(OntwerpLijstBestandsNaam(g.in, g.drieD), g.uit) << g.in;
}

TEST(OntwerpLijstBestand, Oppervlak2DInCm2UitMmEnTerugInM) {
  Model mm = LijstModel(2);
  ZetEntry2D(mm, 1, "  HEA 100", {2850, 3.49e6, 7.28e4, 7.28e4, 1.14, 1.34e6});
  ZetEntry2D(mm, 2, "B", {1000, 1e6, 1e4, 2e4, 1.0, 5e5});
  const std::string bytes = OntwerpLijst2DTekst(mm).Bytes();
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  const auto r = Regels(bytes);
  ASSERT_GE(r.size(), 6u);
  EXPECT_EQ(r[0], "SI_system");
  EXPECT_EQ(r[1], "  Number of design sections");
  // The count is the bare number without padding. The line after it, r[3], is the column heading,
  // so the first section takes r[4] for its name and r[5] for its values.
  EXPECT_EQ(r[2], "2");
  EXPECT_EQ(r[4], "  HEA 100");  // leading blanks kept
  // area, I, I out of plane, W above, W under, ratio
  EXPECT_EQ(r[5], " 2.85000000000000E+0001  3.49000000000000E+0002  1.34000000000000E+0002  7.28000000000000E+0001 "
                  " 7.28000000000000E+0001  1.14000000000000E+0000");

  // Written from millimetres and read into metres, so both conversions are covered: 2850 mm² is
  // stored as 28.5 cm² and comes back as 0.00285 m². Index 5, third in the file, goes from 1.34e6
  // mm⁴ through 134 cm⁴ to 1.34e-6 m⁴.
  Model m = LijstModel(1);
  // Reading and applying are two steps: the reader takes the model for its units and returns a
  // separate list, and NeemOntwerpLijstOver then puts that list into the model.
  NeemOntwerpLijstOver(m, LeesOntwerpLijst2D(bytes, m, "x"));
  ExpectRel(m.OntwerpOptie.Eigenschappen2D[1][0], 0.00285, 1e-14);
  ExpectRel(m.OntwerpOptie.Eigenschappen2D[1][5], 1.34e-6, 1e-14);
  ExpectRel(m.OntwerpOptie.Eigenschappen2D[2][3], 2e-5, 1e-14);
  EXPECT_EQ(m.OntwerpOptie.Beschrijving[1], "  HEA 100");
  EXPECT_EQ(m.OntwerpOptie.Aantal, 2);
  // Every bar may be adjusted after a read.
  for (int b = 1; b <= 3; ++b) EXPECT_TRUE(m.StEig.AanTePassenBijOntwerpoptie[b]);
}

TEST(OntwerpLijstBestand, VlaggenAlleenHoofdletterY) {
  const std::string tekst =
      "SI_system\r\n  Number of design sections\r\n3\r\n  A  Ix  ModAbove  ModUnder  ModPlast/ModElast\r\n"
      "a\r\n1 2 3 4 5 1\r\nb\r\n1 2 3 4 5 1\r\nc\r\n1 2 3 4 5 1\r\n"
      "  Section is active (Y/N\r\nY\r\ny\r\nYes\r\n";
  Model m = LijstModel(1);
  // The flag has to be exactly "Y": the lower-case "y" and the longer "Yes" both leave their
  // section inactive.
  const auto g = LeesOntwerpLijst2D(tekst, m, "x");
  EXPECT_TRUE(g.Lijst.Actief[1]);
  EXPECT_FALSE(g.Lijst.Actief[2]);
  EXPECT_FALSE(g.Lijst.Actief[3]);
}

TEST(OntwerpLijstBestand, EenSlechtBestandVeranderdNietsEnNoemtZijnRegel) {
  const std::string goed =
      "SI_system\r\n  Number of design sections\r\n2\r\n  A  Ix  ModAbove  ModUnder  ModPlast/ModElast\r\n"
      "a\r\n1 2 3 4 5 1\r\nb\r\n1 2 3 4 5 1\r\n";
  const struct { const char* naam; std::string tekst; const char* regel; } gevallen[] = {
      {"afgekapt", goed.substr(0, goed.size() - 14), "line 8"},
      {"geen getal", "SI_system\r\n  Number of design sections\r\n1\r\n  A  Ix  ModAbove  ModUnder  ModPlast/ModElast\r\n"
                     "a\r\n1 2 x 4 5 1\r\n", "line 6"},
      {"geen eenheid", "Beams\r\n", "line 1"},
      {"afgekapt label", goed + "  Section is act", "line 9"},
      // A count the file cannot hold is refused before anything is sized by it.
      {"aantal te groot", "SI_system\r\n  Number of design sections\r\n2000000000\r\n", "line 3"},
      {"aantal net te groot", "SI_system\r\n  Number of design sections\r\n3\r\n"
                              "  A  Ix  ModAbove  ModUnder  ModPlast/ModElast\r\na\r\n1 2 3 4 5 1\r\nb\r\n", "line 3"},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Model m = LijstModel(1);
    ZetEntry2D(m, 1, "keep", {1, 2, 3, 4, 1, 6});
    try {
      LeesOntwerpLijst2D(g.tekst, m, "f.DesignList");
      // Reached only when the reader returns normally, so a file that is wrongly accepted fails
      // the test too.
      ADD_FAILURE() << "not refused";
    } catch (const OntwerpLijstFout& e) {
      EXPECT_NE(std::string(e.what()).find(g.regel), std::string::npos) << e.what();
    }
    EXPECT_EQ(m.OntwerpOptie.Beschrijving[1], "keep");
  }
}

TEST(OntwerpLijstBestand, AndereEenheidWordtOmgerekendModelBlijft) {
  // 1 in² = 6.4516 cm²; an imperial file read into kN-m.
  const std::string tekst =
      "IMPERIAL_system\r\n  Number of design sections\r\n1\r\n  A  Ix  ModAbove  ModUnder  ModPlast/ModElast\r\n"
      "a\r\n1 1 1 1 1 1.1\r\n";
  Model m = LijstModel(1);
  const auto g = LeesOntwerpLijst2D(tekst, m, "x");
  // The message number reports that the file's unit system differs from the model's. The list is
  // still returned, already converted to the model's units.
  EXPECT_EQ(g.Melding, 2907);
  ExpectRel(g.Lijst.Eigenschappen2D[1][0], 6.4516e-4, 1e-12);
  ExpectRel(g.Lijst.Eigenschappen2D[1][1], 4.162314256e-7, 1e-9);
  ExpectRel(g.Lijst.Eigenschappen2D[1][2], 1.6387064e-5, 1e-9);
  // The ratio has no unit: it is the sixth value in the file, lands at index 4 and must come
  // through unscaled.
  EXPECT_EQ(g.Lijst.Eigenschappen2D[1][4], 1.1);
  EXPECT_EQ(m.Eenheden[0], 1);
}

TEST(OntwerpLijstBestand, EC3EnEC5BlokkenHeenEnTerug) {
  Model m = LijstModel(1);
  ZetEntry2D(m, 1, "IPE", {1, 1, 1, 1, 1, 1});
  ZetEntry2D(m, 2, "UPN", {1, 1, 1, 1, 1, 1});
  auto& o = m.OntwerpOptie;
  o.EC3IofHDoorsnede[1] = true;
  o.BreedteEC3IofHDoorsnede[1] = 150, o.HoogteEC3IofHDoorsnede[1] = 300, o.AfrondingEC3IofHDoorsnede[1] = 15;
  o.EC3SterkeAsIofHDoorsnede[1] = true;
  o.EC3UVormigeDoorsnede[2] = true;
  o.HoogteEC3UVormigeDoorsnede[2] = 200, o.EC3UVormigeDoorsnedeStraal[2] = 11.5;
  // ZetEntry2D had switched this entry on, so finding it off after the read shows that the flag
  // itself was written and read back.
  o.Actief[2] = false;
  // These two vectors hold one value per entry without an unused element 0, unlike the arrays of
  // the list, which are indexed from 1.
  m.KnikEnKip2D.OntwerpOptieTraagheidsMomentUitvlak = {7, 8};
  m.KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D = {9, 10};
  const std::string bytes = OntwerpLijst2DTekst(m).Bytes();
  Model n = LijstModel(1);
  NeemOntwerpLijstOver(n, LeesOntwerpLijst2D(bytes, n, "x"));
  const auto& p = n.OntwerpOptie;
  EXPECT_TRUE(p.EC3IofHDoorsnede[1]);
  EXPECT_FALSE(p.EC3IofHDoorsnede[2]);
  EXPECT_EQ(p.HoogteEC3IofHDoorsnede[1], 300);
  EXPECT_EQ(p.AfrondingEC3IofHDoorsnede[1], 15);
  EXPECT_TRUE(p.EC3SterkeAsIofHDoorsnede[1]);
  EXPECT_TRUE(p.EC3UVormigeDoorsnede[2]);
  EXPECT_EQ(p.HoogteEC3UVormigeDoorsnede[2], 200);
  EXPECT_EQ(p.EC3UVormigeDoorsnedeStraal[2], 11.5);
  EXPECT_FALSE(p.Actief[2]);
  EXPECT_EQ(n.KnikEnKip2D.OntwerpOptieTorsieTraagheidsMoment2D, (std::vector<double>{9, 10}));
}

TEST(OntwerpLijstBestand, WelvingEnZModuliIn3D) {
  Model m = LijstModel(1);
  auto& o = m.OntwerpOptie;
  o.Aantal = 1;
  MaatOntwerpLijst(o);
  o.Beschrijving[1] = "HEB";
  o.Eigenschappen3D[1] = {1e-3, 1e-7, 1.25e-7, 1e-5, 2e-6, 1e-4, 1e-4, 3e-5, 4e-5, 5e-6, 1.14, 1.5};
  o.Actief[1] = true;
  const std::string bytes = OntwerpLijst3DTekst(m).Bytes();
  const auto r = Regels(bytes);
  EXPECT_EQ(r[1], "Number of design sections");
  // Warping 1.25e-7 m6 is 0.125 dm6; positions 8 and 9: the lower Z side first.
  EXPECT_EQ(r[5].substr(2 * 24, 23), " 1.25000000000000E-0001");
  // Each column is 23 characters wide with one blank behind it, hence the step of 24. Position 8
  // holds 40 cm³, which is model index 8 (4e-5 m³), and model index 7 goes to position 9; the read
  // below must swap them back.
  EXPECT_EQ(r[5].substr(7 * 24, 23), " 4.00000000000000E+0001");
  Model mm = LijstModel(2);
  const auto g = LeesOntwerpLijst3D(bytes, mm, "x");
  ExpectRel(g.Lijst.Eigenschappen3D[1][2], 1.25e11, 1e-14);
  ExpectRel(g.Lijst.Eigenschappen3D[1][7], 3e4, 1e-14);
  ExpectRel(g.Lijst.Eigenschappen3D[1][8], 4e4, 1e-14);
  EXPECT_EQ(g.Lijst.Eigenschappen3D[1][11], 1.5);
}

TEST(OntwerpLijstBestand, AantalGroterDanHetBestand3DGeweigerd) {
  Model m = LijstModel(1);
  // This count fits in a 32-bit int but twice the count, the number of lines the sections take,
  // does not.
  const std::string tekst = "SI_system\r\n  Number of design sections\r\n1500000000\r\nhdr\r\n";
  EXPECT_THROW(LeesOntwerpLijst3D(tekst, m, "x"), OntwerpLijstFout);
  EXPECT_EQ(m.OntwerpOptie.Aantal, 0);
}

/// Runs `lees` in a child process whose address space may grow by at most `ruimte` bytes
/// beyond what it holds when it starts; gives its exit code (128 + the signal when it
/// crashed). Under AddressSanitizer the child runs without a limit.
int OnderGeheugenGrens(const std::function<int()>& lees, [[maybe_unused]] rlim_t ruimte) {
  // Empties the stdio buffers before the fork, so the child does not start with a copy of pending
  // output that could be written twice.
  std::fflush(nullptr);
  const pid_t kind = ::fork();
  if (kind < 0) return -1;
  if (kind == 0) {
#ifndef __SANITIZE_ADDRESS__
    // The first field of statm is the total size of the process in pages. RLIMIT_AS limits that
    // same total, so the allowance has to be added to it: 50,000 pages of 4096 bytes plus 64 MiB
    // gives a limit of 271,908,864 bytes.
    unsigned long paginas = 0;
    std::ifstream("/proc/self/statm") >> paginas;
    const rlim_t grens = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + ruimte;
    const rlimit r{grens, grens};
    if (::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(9);
#endif
    // The codes keep the failures apart: 7 when memory ran out, 8 for another exception that
    // escaped `lees`, 9 when the limit could not be set.
    int code = 8;
    try {
      code = lees();
    } catch (const std::bad_alloc&) {
      code = 7;
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  if (::waitpid(kind, &status, 0) != kind) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(OntwerpLijstBestand, AantalMetLegeRegelsGeweigerdBinnenWeinigGeheugen) {
  // A large count followed by empty lines (two lines a section, but no values): refused
  // with a message naming the count's line, in far less memory than the count would size.
  const std::string leeg(1'980'000, '\n');
  // 990,000 sections at two lines each take exactly the 1,980,000 empty lines, so counting lines
  // cannot rule the file out. In 3D the twelve values per section alone would need about 95 MB,
  // more than the 64 MiB allowed.
  const struct { const char* naam; bool drieD; std::string tekst; } gevallen[] = {
      {"2D", false, "SI_system\r\n  Number of design sections\r\n990000\r\n" + leeg},
      {"3D", true, "SI_system\r\nNumber of design sections\r\n990000\r\n" + leeg},
      {"2D, een aantal dat de regels dragen", false, "SI_system\r\n  Number of design sections\r\n150000\r\n"
                                                     "  A  Ix  ModAbove  ModUnder  ModPlast/ModElast\r\n" + leeg},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // The texts exist before the fork and so belong to the child's starting size; the allowance is
    // left for the reading itself.
    const int afloop = OnderGeheugenGrens(
        [&] {
          const Model m = LijstModel(1);
          try {
            if (g.drieD) LeesOntwerpLijst3D(g.tekst, m, "f.DesignList");
            else LeesOntwerpLijst2D(g.tekst, m, "f.DesignList");
          } catch (const OntwerpLijstFout& e) {
            // Gives 0 for a refusal with the expected wording and 1 for one with other wording; 2
            // below means that the file was accepted.
            return std::string(e.what()).find("cannot be read: line") != std::string::npos ? 0 : 1;
          }
          return 2;
        },
        64ull << 20);
    EXPECT_EQ(afloop, 0);
  }
}

TEST(OntwerpLijstBestand, OudeIndeling3DZonderAantal) {
  const std::string tekst = "SI_system\r\nA\r\n1 2 3 4 5 6 7 8 9 10\r\nB\r\n1 2 3 4 5 6 7 8 9 10\r\n";
  Model m = LijstModel(1);
  const auto g = LeesOntwerpLijst3D(tekst, m, "x");
  // Without a count, the name and values pairs up to the end of the file determine it: four lines
  // give two sections.
  EXPECT_EQ(g.Lijst.Aantal, 2);
  EXPECT_EQ(g.Lijst.Beschrijving[2], "B");
  for (int e = 1; e <= 2; ++e) {
    EXPECT_TRUE(g.Lijst.Actief[e]);
    // The old rows have ten values, so the two ratios at indexes 10 and 11 are absent and become
    // 1. The sections are active although the file has no flags.
    EXPECT_EQ(g.Lijst.Eigenschappen3D[e][10], 1.0);
    EXPECT_EQ(g.Lijst.Eigenschappen3D[e][11], 1.0);
  }
  ExpectRel(g.Lijst.Eigenschappen3D[1][7], 9e-6, 1e-14);  // position 9 is the upper Z side
}

TEST(OntwerpLijstBestand, KanaalMatenOnderDeKanaalEntries3D) {
  Model m = LijstModel(1);
  auto& o = m.OntwerpOptie;
  o.Aantal = 3;
  MaatOntwerpLijst(o);
  o.EC3IofHDoorsnede[1] = o.EC3IofHDoorsnede[3] = true;
  o.EC3UVormigeDoorsnede[2] = true;
  o.HoogteEC3UVormigeDoorsnede[2] = 200;
  const std::string bytes = OntwerpLijst3DTekst(m).Bytes();
  const auto g = LeesOntwerpLijst3D(bytes, LijstModel(1), "x");
  EXPECT_EQ(g.Lijst.HoogteEC3UVormigeDoorsnede[2], 200);
  EXPECT_EQ(g.Lijst.HoogteEC3UVormigeDoorsnede[1], 0);

  // An older file wrote the channel block under the I or H entries (two lines here).
  std::string oud = bytes;
  const std::string kop = "Additional geometrical U-shaped section\r\n  Width    Height   Thickness_Web Thickness_Flange  Radius_Root\r\n";
  // From just behind the column heading to just past the next line end: exactly the single channel
  // row that the writer made for entry 2.
  const auto p = oud.find(kop) + kop.size();
  const auto q = oud.find("\r\n", p) + 2;
  oud.replace(p, q - p, "1 180 3 4 5\r\n1 190 3 4 5\r\n");
  const auto h = LeesOntwerpLijst3D(oud, LijstModel(1), "x");
  EXPECT_EQ(h.Lijst.HoogteEC3UVormigeDoorsnede[1], 180);
  EXPECT_EQ(h.Lijst.HoogteEC3UVormigeDoorsnede[3], 190);
  EXPECT_EQ(h.Lijst.HoogteEC3UVormigeDoorsnede[2], 0);
}

TEST(OntwerpLijstBestand, BibliotheekAlsLijst) {
  const std::string ipe = ReadFileBytes(std::string(BronDataMap()) + "/sections/IPE.Section");
  Model m = LijstModel(1);
  const auto g = LeesBibliotheekAlsOntwerpLijst(ipe, m, "IPE", false);
  int e300 = 0;
  for (int e = 1; e <= g.Lijst.Aantal; ++e)
    if (g.Lijst.Beschrijving[e] == "IPE 300") e300 = e;
  // Entries start at 1, so 0 means that the name was not found; the assertion stops the test
  // before entry 0 is used.
  ASSERT_GT(e300, 0);
  ExpectRel(g.Lijst.Eigenschappen2D[e300][0], 53.81e-4, 1e-12);
  ExpectRel(g.Lijst.Eigenschappen2D[e300][1], 8.356e-5, 1e-12);
  ExpectRel(g.Lijst.Eigenschappen2D[e300][5], 6.038e-6, 1e-12);
  ExpectRel(g.Lijst.Eigenschappen2D[e300][4], 628.4 / 557.1, 1e-12);
  EXPECT_TRUE(g.Lijst.IofHFormaat);
  EXPECT_TRUE(g.Lijst.EC3IofHDoorsnede[e300]);
  EXPECT_EQ(g.Lijst.HoogteEC3IofHDoorsnede[e300], 300);
  EXPECT_EQ(g.Melding, 0);
}

}  // namespace

}  // namespace ontwerplijstbestand_test
