// The load-train file ".IVL": its lines, the 23-character numbers, a round trip, and the
// files that are refused with the line they fail at.
#include "influencelines/laststelselbestand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "files/textfile.h"
#include "support/testhulp.h"

namespace {

// Binary mode keeps each \r\n exactly as the cases spell it. The temporary stream closes at the
// end of the statement, so the content is on disk before the caller reads it.
void Schrijf(const std::string& pad, const std::string& inhoud) {
  std::ofstream(pad, std::ios::binary) << inhoud;
}

TEST(LastStelselBestand, RegelsEnGetallen) {
  // Each number fills 23 characters, the first of which is the sign or a blank, and one space
  // separates the two. That is why 0.001 follows two spaces and -20 only one.
  const std::string t = LastStelselTekst({{1.5, -20}, {0, 1e-3}}, {1, 1}, 20000);
  EXPECT_EQ(t,
            "Number of point loads load system\r\n2\r\nPlace [m]   Value [kN]\r\n"
            " 1.50000000000000E+0000 -2.00000000000000E+0001\r\n"
            " 0.00000000000000E+0000  1.00000000000000E-0003\r\n");
  EXPECT_NE(LastStelselTekst({{1, 1}}, {2, 2}, 20000).find("Place [ft]   Value [lb]"), std::string::npos);
}

TEST(LastStelselBestand, HeenEnTerug) {
  kvtest::TijdelijkeMap map;
  const std::string pad = map.bestand("trein.ivl");
  // 1.23456789012345 has 15 significant digits, as many as the format writes (one before the
  // point, fourteen after). The places are not in ascending order, so the index-by-index
  // comparison also shows that neither writing nor reading sorts the train.
  const std::vector<PuntLastTrein> trein = {{0, 100}, {1.23456789012345, 75.5}, {-3.25, 1e-7}};
  SchrijfLastStelsel(pad, trein, {1, 2}, 20000);
  const auto terug = LeesLastStelsel(pad);
  ASSERT_EQ(terug.size(), trein.size());
  for (std::size_t i = 0; i < trein.size(); ++i) {
    EXPECT_DOUBLE_EQ(terug[i].plaats, trein[i].plaats);
    EXPECT_DOUBLE_EQ(terug[i].grootte, trein[i].grootte);
  }
  EXPECT_TRUE(IsIvlBestand(pad));
  EXPECT_TRUE(IsIvlBestand("/a/b.IvL"));
  EXPECT_FALSE(IsIvlBestand("/a/b.txt"));
}

TEST(LastStelselBestand, OngeldigeBestandenNoemenDeRegel) {
  struct Geval { const char* naam; const char* inhoud; const char* regel; };
  const Geval gevallen[] = {
      {"geen_aantal", "x\r\ntwee\r\nu\r\n", "line 2"},
      {"nul", "x\r\n0\r\nu\r\n", "line 2"},
      {"elf", "x\r\n11\r\nu\r\n", "line 2"},
      {"te_kort", "x\r\n2\r\nu\r\n1 2\r\n", "line 5"},
      {"geen_getal", "x\r\n2\r\nu\r\n1 2\r\n1,5 3\r\n", "line 5"},
      {"drie_getallen", "x\r\n1\r\nu\r\n1 2 3\r\n", "line 4"},
      {"langer", "x\r\n1\r\nu\r\n1 2\r\n3 4\r\n", "line 5"},
  };
  kvtest::TijdelijkeMap map;
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::string pad = map.bestand(std::string(g.naam) + ".IVL");
    Schrijf(pad, g.inhoud);
    // The exception is caught by hand because its message must be searched for the line number.
    try {
      LeesLastStelsel(pad);
      ADD_FAILURE() << "accepted";
    } catch (const LastStelselFout& f) {
      EXPECT_NE(std::string(f.what()).find(g.regel), std::string::npos) << f.what();
    }
  }
  EXPECT_THROW(LeesLastStelsel(map.bestand("ontbreekt.IVL")), FileError);
  EXPECT_THROW(SchrijfLastStelsel(map.bestand("geen/map/x.IVL"), {{0, 1}}, {1, 1}, 20000), FileError);
}

}  // namespace
