#include "sections/gebruikersbibliotheek.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "files/textfile.h"
#include "support/testhulp.h"

namespace gebruikersbibliotheek_test {
namespace {

using kvtest::TijdelijkeMap;

BibliotheekKnoop Cat(const std::string& naam) { return {0, naam, "", {}}; }
BibliotheekKnoop Sec(const std::string& naam, std::vector<double> w) { return {1, naam, naam, std::move(w)}; }

// The record of the timber section GL24h 140x600 in kN and m, byte for byte.
const char* const kGL24hRegel =
    " 4.20000000000000E+0002  1.16000000000000E+0007  8.40000000000000E-0002  2.52000000000000E-0003"
    "  8.40000000000000E-0003  8.40000000000000E-0003  2.40000000000000E+0001 -2.40000000000000E+0001";

TEST(GebruikersBibliotheek, BestandenTekenVoorTeken) {
  const std::vector<BibliotheekKnoop> boom = {
      Cat("Special steel"), Sec("Box 300x20", std::vector<double>(8, 0.0)), Cat("Timber"),
      Sec("GL24h 140x600", {420, 1.16e7, 0.084, 0.00252, 0.0084, 0.0084, 24, -24})};
  const BibliotheekBestanden b = MaakBibliotheekBestanden(boom, false);
  EXPECT_EQ(b.boom, "Special steel\r\n\tBox 300x20\r\nTimber\r\n\tGL24h 140x600\r\n");
  const std::string tweede = b.waarden.substr(b.waarden.find("GL24h"));
  EXPECT_EQ(tweede, std::string("GL24h 140x600\r\n") + kGL24hRegel + "\r\n");
  EXPECT_EQ(std::string(kGL24hRegel).size(), 191u);
}

TEST(GebruikersBibliotheek, GetalVormEnRegelLengte) {
  struct Geval { double x; const char* tekst; };
  const Geval gevallen[] = {{210000000, " 2.10000000000000E+0008"}, {7850, " 7.85000000000000E+0003"},
                            {0, " 0.00000000000000E+0000"},         {-0.5, "-5.00000000000000E-0001"},
                            {-30, "-3.00000000000000E+0001"}};
  for (const Geval& g : gevallen) {
    std::vector<double> w(14, 1.0);
    w[0] = g.x;
    const std::string s = MaakBibliotheekBestanden({Cat("c"), Sec("s", w)}, true).waarden;
    const std::string regel = s.substr(s.find("\r\n") + 2, s.size() - s.find("\r\n") - 4);
    EXPECT_EQ(regel.substr(0, 23), g.tekst) << g.x;
    EXPECT_EQ(regel.size(), 335u);
  }
}

TEST(GebruikersBibliotheek, LegeBoomGeeftTweeLegeBestanden) {
  TijdelijkeMap map;
  const std::string pad = map.bestand("Leeg.USection");
  SchrijfGebruikersBibliotheek({}, pad, false);
  EXPECT_EQ(std::filesystem::file_size(pad), 0u);
  EXPECT_EQ(std::filesystem::file_size(map.bestand("Leeg.DT2")), 0u);
  EXPECT_TRUE(LeesGebruikersBibliotheek(pad, false).empty());
}

TEST(GebruikersBibliotheek, SchrijvenEnLezenGevenDezelfdeWaarden) {
  TijdelijkeMap map;
  const std::string pad = map.bestand("Eigen.usection3d");  // the extension in any case
  std::vector<double> w = {7850, 2.1e8, 0.3, 0.00123456789012345, 1e-9, 8.356e-5, 6.04e-6,
                           -12.5, 1.2, 1.2, 5.57e-4, 5.57e-4, -8.05e-5, 8.05e-5};
  const std::vector<BibliotheekKnoop> boom = {Cat("Steel"), Sec("A", w), Cat("Empty"), Cat("Z")};
  SchrijfGebruikersBibliotheek(boom, pad, true);
  const auto terug = LeesGebruikersBibliotheek(pad, true);
  ASSERT_EQ(terug.size(), 4u);
  EXPECT_EQ(terug[1].Beschrijving, "A");
  for (std::size_t i = 0; i < w.size(); ++i) ExpectRel(terug[1].Waarden[i], w[i], 1e-14);
  EXPECT_EQ(terug[2].Tekst, "Empty");
  EXPECT_TRUE(terug[2].Waarden.empty());
}

TEST(GebruikersBibliotheek, VerdraagzaamLezen) {
  // A byte-order mark, lone LF and CR line ends, an indented first line; values retyped
  // with tabs, single blanks and a line break in between; a short companion file.
  const std::string boom = "\xEF\xBB\xBF  Timber\n\tGL24h 140x600\r\tLast\r\n";
  const std::string waarden =
      "GL24h 140x600\r\n420\t1.16E7 8.4e-2\r\n   2.52E-3 0.0084 .0084 +24 -24 rest\r\n";
  const auto k = LeesBibliotheekBestanden(boom, waarden, false);
  ASSERT_EQ(k.size(), 3u);
  EXPECT_EQ(k[0].Niveau, 0);
  EXPECT_EQ(k[0].Tekst, "Timber");
  EXPECT_EQ(k[1].Niveau, 1);
  EXPECT_EQ(k[1].Waarden, (std::vector<double>{420, 1.16e7, 0.084, 0.00252, 0.0084, 0.0084, 24, -24}));
  EXPECT_EQ(k[2].Tekst, "Last");
  EXPECT_EQ(k[2].Beschrijving, "");
  EXPECT_EQ(k[2].Waarden, std::vector<double>(8, 0.0));
}

TEST(GebruikersBibliotheek, Utf16Boom) {
  const std::string boom("\xFF\xFE" "A\0\r\0\n\0\t\0\xE9\0", 12);
  const auto k = LeesBibliotheekBestanden(boom, "", false);
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(k[1].Tekst, "\xC3\xA9");  // é
}

TEST(GebruikersBibliotheek, EersteNaamAlsByteVolgordeTekenLeestTerug) {
  // In CP1252 these names begin with the bytes of a UTF-16 or UTF-8 byte-order mark; the
  // tree read back must not take them for one (it once read as one garbage node).
  const std::vector<double> w = {420, 1.16e7, 0.084, 0.00252, 0.0084, 0.0084, 24, -24};
  for (const char* eerste : {"\u00ff\u00fe Staal", "\u00fe\u00ff", "\u00ef\u00bb\u00bf Hout"}) {
    SCOPED_TRACE(eerste);
    const std::vector<BibliotheekKnoop> boom = {Cat(eerste), Sec("Koker \u00e9\u20ac", w), Cat("Tweede")};
    TijdelijkeMap map;
    const std::string pad = map.bestand("Eigen.USection");
    SchrijfGebruikersBibliotheek(boom, pad, false);
    const auto terug = LeesGebruikersBibliotheek(pad, false);
    ASSERT_EQ(terug.size(), 3u);
    EXPECT_EQ(terug[0].Tekst, eerste);
    EXPECT_EQ(terug[0].Niveau, 0);
    EXPECT_EQ(terug[1].Tekst, "Koker \u00e9\u20ac");
    EXPECT_EQ(terug[1].Niveau, 1);
    EXPECT_EQ(terug[1].Waarden, w);
    EXPECT_EQ(terug[2].Tekst, "Tweede");
  }
  // A tree that does not begin so stays CP1252.
  EXPECT_EQ(MaakBibliotheekBestanden({Cat("x\u00ff\u00fe")}, false).boom, "x\xFF\xFE\r\n");
}

TEST(GebruikersBibliotheek, NiveauSprongOfGeenGetalWeigertMetRegel) {
  struct Geval { const char* boom; const char* waarden; const char* regel; };
  const Geval gevallen[] = {{"A\r\n\tB\r\n\t\t\tC\r\n", "B\r\n1 2 3 4 5 6 7 8\r\n", "line 3"},
                            {"A\r\n\tB\r\n", "B\r\n1 2 3\r\n1,5 5 6 7 8\r\n", "line 3"}};
  for (const Geval& g : gevallen) {
    try {
      LeesBibliotheekBestanden(g.boom, g.waarden, false, "t", "w");
      ADD_FAILURE() << g.boom;
    } catch (const GebruikersBibliotheekFout& e) {
      EXPECT_EQ(e.soort(), GebruikersBibliotheekFout::Soort::Inhoud);
      EXPECT_NE(std::string(e.what()).find(g.regel), std::string::npos) << e.what();
    }
  }
}

TEST(GebruikersBibliotheek, BegeleiderEnExtensie) {
  EXPECT_EQ(BegeleidendBestandsnaam("/d/Data.2015/Steel.USection", false), "/d/Data.2015/Steel.DT2");
  EXPECT_EQ(BegeleidendBestandsnaam("/d/Steel.old.USection3D", true), "/d/Steel.old.DT3");
  EXPECT_EQ(BegeleidendBestandsnaam("/d.x/Steel", false), "/d.x/Steel.DT2");

  TijdelijkeMap map;
  SchrijfGebruikersBibliotheek({Cat("c"), Sec("old", std::vector<double>(8, 1.0))}, map.bestand("Steel.old.USection"), false);
  SchrijfGebruikersBibliotheek({Cat("c"), Sec("new", std::vector<double>(8, 2.0))}, map.bestand("Steel.new.USection"), false);
  EXPECT_EQ(LeesGebruikersBibliotheek(map.bestand("Steel.old.USection"), false)[1].Waarden[0], 1.0);
  EXPECT_EQ(LeesGebruikersBibliotheek(map.bestand("Steel.new.USection"), false)[1].Waarden[0], 2.0);

  auto soort = [](auto f) {
    try {
      f();
    } catch (const GebruikersBibliotheekFout& e) {
      return e.soort();
    }
    return GebruikersBibliotheekFout::Soort::Inhoud;
  };
  EXPECT_EQ(soort([&] { LeesGebruikersBibliotheek(map.bestand("Steel.old.USection"), true); }),
            GebruikersBibliotheekFout::Soort::Extensie);
  std::filesystem::remove(map.bestand("Steel.new.DT2"));
  EXPECT_EQ(soort([&] { LeesGebruikersBibliotheek(map.bestand("Steel.new.USection"), false); }),
            GebruikersBibliotheekFout::Soort::GeenBegeleider);
}

int FaaltBijBegeleider(const std::string& pad) {
  return pad.find(".DT2") != std::string::npos ? ENOSPC : 0;
}

TEST(GebruikersBibliotheek, MisluktOpslaanLaatBeideOudeBestanden) {
  // The companion file fails after the tree file was written whole: neither old file changes.
  TijdelijkeMap map;
  const std::string pad = map.bestand("Lib.USection");
  SchrijfGebruikersBibliotheek({Cat("oud")}, pad, false);
  const std::string boom = kvtest::LeesBestand(pad), waarden = kvtest::LeesBestand(map.bestand("Lib.DT2"));
  ZetSchrijfStoring(&FaaltBijBegeleider);
  EXPECT_THROW(SchrijfGebruikersBibliotheek({Cat("nieuw"), Sec("s", std::vector<double>(8, 1))}, pad, false),
               GebruikersBibliotheekFout);
  ZetSchrijfStoring(nullptr);
  EXPECT_EQ(kvtest::LeesBestand(pad), boom);
  EXPECT_EQ(kvtest::LeesBestand(map.bestand("Lib.DT2")), waarden);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad()), {}), 2);
}

TEST(GebruikersBibliotheek, OpslaanOnderbrokenTussenDeTweeBestandenGeeftNooitEenMengsel) {
  // A save cut off (the process killed) at each point between its steps: the library reads
  // as the old pair or the new one, never the new values under the old names.
  const std::vector<BibliotheekKnoop> oud = {Cat("Steel"), Sec("HEA 100", std::vector<double>(8, 1)),
                                             Sec("HEA 120", std::vector<double>(8, 2))};
  const std::vector<BibliotheekKnoop> nieuw = {Cat("Steel"), Sec("IPE 200", std::vector<double>(8, 3))};
  const BibliotheekBestanden n = MaakBibliotheekBestanden(nieuw, false);
  struct Geval {
    const char* naam;
    bool vorig, nieuweBoomApart, nieuweWaardenApart, waardenVervangen, boomVervangen;
    bool verwachtNieuw;
  };
  const Geval gevallen[] = {
      {"voor de eerste hernoeming", true, true, true, false, false, false},
      {"tussen de hernoemingen", true, true, false, true, false, false},
      {"voor het opruimen", true, false, false, true, true, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TijdelijkeMap map;
    const std::string pad = map.bestand("Lib.USection"), dt2 = map.bestand("Lib.DT2");
    SchrijfGebruikersBibliotheek(oud, pad, false);
    const std::string oudeWaarden = kvtest::LeesBestand(dt2);
    if (g.vorig) kvtest::SchrijfBestand(dt2 + ".vorig", oudeWaarden);
    if (g.nieuweBoomApart) kvtest::SchrijfBestand(pad + ".nieuw", n.boom);
    if (g.nieuweWaardenApart) kvtest::SchrijfBestand(dt2 + ".nieuw", n.waarden);
    if (g.waardenVervangen) kvtest::SchrijfBestand(dt2, n.waarden);
    if (g.boomVervangen) kvtest::SchrijfBestand(pad, n.boom);
    const auto terug = LeesGebruikersBibliotheek(pad, false);
    const auto& verwacht = g.verwachtNieuw ? nieuw : oud;
    ASSERT_EQ(terug.size(), verwacht.size());
    for (std::size_t i = 0; i < terug.size(); ++i) {
      EXPECT_EQ(terug[i].Tekst, verwacht[i].Tekst);
      EXPECT_EQ(terug[i].Waarden, verwacht[i].Waarden);
    }
    // Put right on disk too: a second read needs no repair, and a new save starts clean.
    EXPECT_FALSE(std::filesystem::exists(dt2 + ".vorig"));
    EXPECT_EQ(LeesGebruikersBibliotheek(pad, false).size(), verwacht.size());
    SchrijfGebruikersBibliotheek(nieuw, pad, false);
    EXPECT_EQ(LeesGebruikersBibliotheek(pad, false).size(), nieuw.size());
    EXPECT_FALSE(std::filesystem::exists(dt2 + ".vorig"));
  }
}

// ---- Saves killed part-way: the process stops where a hook says, in a child process ----

/// Runs `opslaan` in a child process that ends at once (as by a kill or a power cut) where
/// a hook calls Stop; true when the child stopped there.
bool AfgebrokenInKind(const std::function<void()>& opslaan) {
  std::fflush(nullptr);
  const pid_t kind = ::fork();
  if (kind == 0) {
    try {
      opslaan();
    } catch (...) {
    }
    ::_exit(1);  // not stopped where the hook says
  }
  int status = 0;
  return kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) && WEXITSTATUS(status) == 42;
}

void Stop() { ::_exit(42); }

bool EindigtOp(const std::string& s, const std::string& eind) {
  return s.size() >= eind.size() && s.compare(s.size() - eind.size(), eind.size(), eind) == 0;
}

int GeenKoppelingen(const std::string&, const std::string&) { return EPERM; }
int KoppelEnStop(const std::string& van, const std::string& naar) {
  std::error_code ec;
  std::filesystem::create_hard_link(van, naar, ec);
  if (!ec) Stop();
  return ec.value();
}
int StopBijKopie(const std::string& pad) {
  if (EindigtOp(pad, ".vorig")) Stop();
  return 0;
}
int StopBijNieuweBoom(const std::string& pad) {
  if (EindigtOp(pad, ".USection.nieuw")) Stop();
  return 0;
}

TEST(GebruikersBibliotheek, AfgebrokenOpslaanOokTweeMaalNaElkaarLaatHetOudePaarHeel) {
  // A save killed during the copy of the old companion (a file system without hard links),
  // right after its link, or while it writes its tree; once, or after a first save that was
  // killed between its two renames and with no open in between. The library reads back as
  // the old pair with every name and value, and the next save gives the new one.
  std::vector<BibliotheekKnoop> oud = {Cat("Steel")};
  for (int i = 1; i <= 1000; ++i) oud.push_back(Sec("HEA " + std::to_string(i), std::vector<double>(8, i)));
  const std::vector<BibliotheekKnoop> tussen = {Cat("Timber"), Sec("GL24h", std::vector<double>(8, 7))};
  const std::vector<BibliotheekKnoop> nieuw = {Cat("Steel"), Sec("IPE 200", std::vector<double>(8, 3))};
  struct Geval {
    const char* naam;
    bool eerstAfgebroken;
    BibliotheekKoppeling koppeling;
    SchrijfStoring storing;
  };
  const Geval gevallen[] = {
      {"kopie zonder harde koppelingen", false, &GeenKoppelingen, &StopBijKopie},
      {"na de koppeling", false, &KoppelEnStop, nullptr},
      {"bij de nieuwe boom", false, nullptr, &StopBijNieuweBoom},
      {"tweede keer, kopie zonder harde koppelingen", true, &GeenKoppelingen, &StopBijKopie},
      {"tweede keer, na de koppeling", true, &KoppelEnStop, nullptr},
      {"tweede keer, bij de nieuwe boom", true, nullptr, &StopBijNieuweBoom},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TijdelijkeMap map;
    const std::string pad = map.bestand("Lib.USection"), dt2 = map.bestand("Lib.DT2");
    SchrijfGebruikersBibliotheek(oud, pad, false);
    const std::string oudeWaarden = kvtest::LeesBestand(dt2);
    if (g.eerstAfgebroken) {  // the first save stopped between its renames
      const BibliotheekBestanden t = MaakBibliotheekBestanden(tussen, false);
      std::filesystem::copy_file(dt2, dt2 + ".vorig");
      kvtest::SchrijfBestand(pad + ".nieuw", t.boom);
      kvtest::SchrijfBestand(dt2, t.waarden);
    }
    EXPECT_TRUE(AfgebrokenInKind([&] {
      ZetBibliotheekKoppeling(g.koppeling);
      ZetSchrijfStoring(g.storing);
      SchrijfGebruikersBibliotheek(nieuw, pad, false);
    }));
    // A kept companion is whole or not there at all.
    if (std::filesystem::exists(dt2 + ".vorig")) {
      EXPECT_EQ(kvtest::LeesBestand(dt2 + ".vorig"), oudeWaarden);
    }
    const auto terug = LeesGebruikersBibliotheek(pad, false);
    ASSERT_EQ(terug.size(), oud.size());
    for (std::size_t i = 0; i < terug.size(); ++i) {
      EXPECT_EQ(terug[i].Tekst, oud[i].Tekst);
      EXPECT_EQ(terug[i].Beschrijving, oud[i].Beschrijving);
      EXPECT_EQ(terug[i].Waarden, oud[i].Waarden);
    }
    // The next save, without links too, is whole and leaves nothing beside the pair.
    ZetBibliotheekKoppeling(&GeenKoppelingen);
    SchrijfGebruikersBibliotheek(nieuw, pad, false);
    ZetBibliotheekKoppeling(nullptr);
    const auto daarna = LeesGebruikersBibliotheek(pad, false);
    ASSERT_EQ(daarna.size(), nieuw.size());
    EXPECT_EQ(daarna[1].Waarden, nieuw[1].Waarden);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad()), {}), 2);
  }
}

// ---- Pairs whose two files do not belong together ----

/// The message of the refused read, "" when it read.
std::string Weigering(const std::string& boom, const std::string& waarden, std::string* hersteld = nullptr) {
  try {
    LeesSamenhangendeBibliotheek(boom, waarden, false, "Lib.USection", "Lib.DT2", hersteld);
  } catch (const GebruikersBibliotheekFout& e) {
    EXPECT_EQ(e.soort(), GebruikersBibliotheekFout::Soort::Samenhang);
    return e.what();
  }
  return "";
}

std::vector<BibliotheekKnoop> Reeks(const char* soort, int n, double waarde) {
  std::vector<BibliotheekKnoop> k = {Cat("Steel")};
  for (int i = 1; i <= n; ++i) k.push_back(Sec(std::string(soort) + " " + std::to_string(100 + 20 * i), std::vector<double>(8, waarde * i)));
  return k;
}

TEST(GebruikersBibliotheek, PaarDatNietBijElkaarHoortWeigertMetDeBestandenEnDeFout) {
  // Pairs as a save or copy of an earlier version left them (no mark): a companion cut off
  // in a copy on a drive without hard links, at a record's end or inside one (these read as
  // half the sections with every value zero); the companion of a library with more
  // sections; and with the mark, the tree of one save beside the values of another with as
  // many sections.
  const BibliotheekBestanden tien = MaakBibliotheekBestanden(Reeks("HEA", 10, 1), false);
  const BibliotheekBestanden acht = MaakBibliotheekBestanden(Reeks("IPE", 8, 3), false);
  const std::size_t half = [&] {  // the end of the 5th record
    std::size_t p = 0;
    for (int i = 0; i < 10; ++i) p = tien.waarden.find("\r\n", p) + 2;
    return p;
  }();
  const std::vector<BibliotheekKnoop> ipeAls = Reeks("IPE", 10, 3);
  const BibliotheekBestanden ipe = MaakBibliotheekBestanden(ipeAls, false);
  struct Geval {
    const char* naam;
    std::string boom, waarden;
    std::vector<const char*> melding;
  };
  const Geval gevallen[] = {
      {"op een recordgrens afgekapt", tien.boom, tien.waarden.substr(0, half),
       {"Lib.USection holds 10 sections", "Lib.DT2 holds 5 records"}},
      {"midden in een record afgekapt", tien.boom, tien.waarden.substr(0, half + 60),
       {"Lib.DT2 ends inside its record 6", "10 sections", "cut off"}},
      {"de waarden van een andere bibliotheek", tien.boom, acht.waarden, {"10 sections", "Lib.DT2 holds 8 records"}},
      {"met het merk, de boom van een andere opslag", tien.boom, ipe.waarden + BibliotheekMerk(ipe.boom, ipeAls),
       {"Lib.USection, line 2", "\"HEA 120\"", "\"IPE 120\"", "not the one"}},
      {"met het merk, een boom met meer secties", tien.boom, acht.waarden + BibliotheekMerk(acht.boom, Reeks("IPE", 8, 3)),
       {"10 sections", "written for 8 sections", "not of one save"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::string m = Weigering(g.boom, g.waarden);
    ASSERT_FALSE(m.empty());
    for (const char* deel : g.melding) EXPECT_NE(m.find(deel), std::string::npos) << m;
  }
  // Through the files too: nothing is read, and the files stay as they are.
  TijdelijkeMap map;
  kvtest::SchrijfBestand(map.bestand("Lib.USection"), tien.boom);
  kvtest::SchrijfBestand(map.bestand("Lib.DT2"), tien.waarden.substr(0, half));
  EXPECT_THROW(LeesGebruikersBibliotheek(map.bestand("Lib.USection"), false), GebruikersBibliotheekFout);
  EXPECT_EQ(kvtest::LeesBestand(map.bestand("Lib.DT2")), tien.waarden.substr(0, half));
}

TEST(GebruikersBibliotheek, BibliotheekVanDeOudeVormLeestAlsZeHeelIs) {
  // Written by an earlier version (no mark): read as before, also a section whose tree
  // text was edited by hand (the tree's text shows, the record's description beside it).
  std::vector<BibliotheekKnoop> oud = Reeks("HEA", 3, 2);
  oud.push_back(Cat("Empty"));
  BibliotheekBestanden b = MaakBibliotheekBestanden(oud, false);
  b.boom.replace(b.boom.find("HEA 160"), 7, "HEB 160");
  TijdelijkeMap map;
  kvtest::SchrijfBestand(map.bestand("Oud.USection"), b.boom);
  kvtest::SchrijfBestand(map.bestand("Oud.DT2"), b.waarden);
  std::string hersteld;
  const auto terug = LeesGebruikersBibliotheek(map.bestand("Oud.USection"), false, &hersteld);
  EXPECT_EQ(hersteld, "");
  ASSERT_EQ(terug.size(), oud.size());
  for (std::size_t i = 0; i < oud.size(); ++i) EXPECT_EQ(terug[i].Waarden, oud[i].Waarden);
  EXPECT_EQ(terug[3].Tekst, "HEB 160");
  EXPECT_EQ(terug[3].Beschrijving, "HEA 160");
}

TEST(GebruikersBibliotheek, MerkBijElkeOpslagEnOudereLezerSlaatHetOver) {
  TijdelijkeMap map;
  const std::string pad = map.bestand("Lib.USection");
  const std::vector<BibliotheekKnoop> boom = Reeks("HEA", 2, 5);
  SchrijfGebruikersBibliotheek(boom, pad, false);
  const std::string dt2 = kvtest::LeesBestand(map.bestand("Lib.DT2"));
  const BibliotheekBestanden b = MaakBibliotheekBestanden(boom, false);
  EXPECT_EQ(dt2, b.waarden + BibliotheekMerk(b.boom, boom));
  EXPECT_EQ(dt2.substr(b.waarden.size(), 14), "#KV-LIBRARY 2 ");
  // A reader that pairs section by section, as an earlier version does, stops before it.
  const auto wijd = LeesBibliotheekBestanden(b.boom, dt2, false);
  for (std::size_t i = 0; i < boom.size(); ++i) EXPECT_EQ(wijd[i].Waarden, boom[i].Waarden);
  // A category renamed by hand changes the tree's fingerprint but no section's name: read.
  std::string anders = b.boom;
  anders.replace(0, 5, "Staal");
  EXPECT_EQ(Weigering(anders, dt2), "");
}

TEST(GebruikersBibliotheek, EersteNaamAlsByteVolgordeTekenVanEenEerdereVersieWordtHersteld) {
  // An earlier version wrote these trees in CP1252 as they stand, and read them back as
  // UTF-16 (one garbage node) or as UTF-8 (garbled names). Read as written, with notice.
  const std::string waarden = MaakBibliotheekBestanden(Reeks("HEA", 2, 1), false).waarden;
  for (const char* begin : {"\xFF\xFE Staal", "\xFE\xFF", "\xEF\xBB\xBF Hout \xE9"}) {
    SCOPED_TRACE(begin);
    const std::string boom = std::string(begin) + "\r\n\tKoker \x80\r\n\tBuis\r\nTweede\r\n";
    std::string hersteld;
    const auto k = LeesSamenhangendeBibliotheek(boom, waarden, false, "Lib.USection", "Lib.DT2", &hersteld);
    EXPECT_EQ(hersteld, "Lib.USection");
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0].Tekst, Cp1252ToUtf8(begin));
    EXPECT_EQ(k[1].Tekst, "Koker \u20ac");
    EXPECT_EQ(k[1].Waarden, std::vector<double>(8, 1.0));
    EXPECT_EQ(k[2].Niveau, 1);
    EXPECT_EQ(k[3].Tekst, "Tweede");
  }
  // A true UTF-16 tree stays one.
  const std::string utf16("\xFF\xFE" "A\0\r\0\n\0\t\0\xE9\0\r\0\n\0\t\0B\0\r\0\n\0", 24);
  std::string hersteld;
  const auto k = LeesSamenhangendeBibliotheek(utf16, waarden, false, "t", "w", &hersteld);
  EXPECT_EQ(hersteld, "");
  ASSERT_EQ(k.size(), 3u);
  EXPECT_EQ(k[1].Tekst, "\xC3\xA9");
}

TEST(GebruikersBibliotheek, TekensBuitenCp1252BlijvenBewaard) {
  // Ω, → and a Chinese name are not in CP1252: both files are then written as UTF-8
  // behind its mark, and read back as written.
  const std::vector<double> w = {420, 1.16e7, 0.084, 0.00252, 0.0084, 0.0084, 24, -24};
  const std::vector<BibliotheekKnoop> boom = {Cat("Staal \u03a9"), Sec("HEA \u2192 200", w), Cat("\u94a2"),
                                             Sec("Koker \u00e9", w)};
  TijdelijkeMap map;
  const std::string pad = map.bestand("Eigen.USection");
  SchrijfGebruikersBibliotheek(boom, pad, false);
  EXPECT_EQ(kvtest::LeesBestand(pad).substr(0, 3), "\xEF\xBB\xBF");
  const auto terug = LeesGebruikersBibliotheek(pad, false);
  ASSERT_EQ(terug.size(), boom.size());
  for (std::size_t i = 0; i < boom.size(); ++i) {
    EXPECT_EQ(terug[i].Tekst, boom[i].Tekst);
    EXPECT_EQ(terug[i].Beschrijving, boom[i].Beschrijving);
    EXPECT_EQ(terug[i].Waarden, boom[i].Waarden);
  }
  // Names CP1252 holds stay CP1252 in both files.
  const BibliotheekBestanden b = MaakBibliotheekBestanden({Cat("c"), Sec("Koker \u00e9\u20ac", w)}, false);
  EXPECT_EQ(b.boom, "c\r\n\tKoker \xE9\x80\r\n");
  EXPECT_EQ(b.waarden.substr(0, 10), "Koker \xE9\x80\r\n");
}

TEST(GebruikersBibliotheek, HerstelAlleenAlsHetHersteldePaarHeelIs) {
  // An earlier version copied the old companion straight to ".vorig"; cut off in that copy,
  // its save left half a ".vorig" and the new pair (".nieuw") beside the old pair, which is
  // whole. Opening the library reads the old pair and changes no file; the next save
  // replaces what lies beside it. When the pair in place is not whole either, nothing is
  // read, nothing changes, and the refusal names the files beside the library.
  struct Geval {
    const char* naam;
    bool merk;          // the companion of a save of this version (with the mark)
    bool heelInPlaats;  // the companion in place is whole
  };
  const Geval gevallen[] = {
      {"oude vorm, het paar op zijn plaats heel", false, true},
      {"met het merk, het paar op zijn plaats heel", true, true},
      {"geen van beide paren heel", false, false},
  };
  const std::vector<BibliotheekKnoop> oud = Reeks("HEA", 6, 2), nieuw = Reeks("IPE", 3, 5);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TijdelijkeMap map;
    const std::string pad = map.bestand("lib.USection"), dt2 = map.bestand("lib.DT2");
    BibliotheekBestanden o = MaakBibliotheekBestanden(oud, false);
    if (g.merk) o.waarden += BibliotheekMerk(o.boom, oud);
    const BibliotheekBestanden n = MaakBibliotheekBestanden(nieuw, false);
    const std::map<std::string, std::string> voor = {
        {pad, o.boom},
        {dt2, g.heelInPlaats ? o.waarden : o.waarden.substr(0, o.waarden.size() / 3)},
        {dt2 + ".vorig", o.waarden.substr(0, o.waarden.size() / 2)},
        {pad + ".nieuw", n.boom},
        {dt2 + ".nieuw", n.waarden},
    };
    for (const auto& [bestand, inhoud] : voor) kvtest::SchrijfBestand(bestand, inhoud);
    auto Ongewijzigd = [&] {
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad()), {}), 5);
      for (const auto& [bestand, inhoud] : voor) EXPECT_EQ(kvtest::LeesBestand(bestand), inhoud) << bestand;
    };
    std::vector<std::string> los;
    if (g.heelInPlaats) {
      const auto terug = LeesGebruikersBibliotheek(pad, false, nullptr, &los);
      ASSERT_EQ(terug.size(), oud.size());
      for (std::size_t i = 0; i < oud.size(); ++i) {
        EXPECT_EQ(terug[i].Tekst, oud[i].Tekst);
        EXPECT_EQ(terug[i].Waarden, oud[i].Waarden);
      }
      EXPECT_EQ(los, (std::vector<std::string>{dt2 + ".vorig", pad + ".nieuw", dt2 + ".nieuw"}));
      Ongewijzigd();
      // The next save gives the new pair and leaves nothing beside it.
      SchrijfGebruikersBibliotheek(nieuw, pad, false);
      los.clear();
      EXPECT_EQ(LeesGebruikersBibliotheek(pad, false, nullptr, &los).size(), nieuw.size());
      EXPECT_TRUE(los.empty());
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.pad()), {}), 2);
    } else {
      try {
        LeesGebruikersBibliotheek(pad, false, nullptr, &los);
        ADD_FAILURE() << "neither pair is whole";
      } catch (const GebruikersBibliotheekFout& e) {
        EXPECT_EQ(e.soort(), GebruikersBibliotheekFout::Soort::Samenhang);
        const std::string m = e.what();
        for (const std::string& deel : {dt2 + ".vorig", pad + ".nieuw", dt2 + ".nieuw", std::string("nothing has been changed")})
          EXPECT_NE(m.find(deel), std::string::npos) << m;
      }
      Ongewijzigd();
    }
  }
}

TEST(GebruikersBibliotheek, NamenGetrimd) {
  EXPECT_EQ(BibliotheekNaam(" \tIPE 300 \t"), "IPE 300");
  EXPECT_EQ(BibliotheekNaam("   "), "");
}

}  // namespace
}  // namespace gebruikersbibliotheek_test
