// The clipboard text of the input tables.

#include "numbers/klembordtabel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(KlembordTabel, KopieGeeftTabsEnCrLfZonderTabVoorHetEinde) {
  const std::vector<std::vector<std::string>> g = {{"", "", ""}, {"x", "a", "b", "c"}, {"y", "d", "e", "f"}};
  const std::string t = KopierenGridTekst(TGridRect{1, 1, 3, 2}, [&](int k, int r) {
    return g[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
  });
  EXPECT_EQ(t, "a\tb\tc\r\nd\te\tf\r\n");
}

TEST(KlembordTabel, RegeleindenVanElkeSoort) {
  // CR LF, CR alone and LF alone (text from programs on this platform) all end a line; a
  // last line without an end is a line too; an empty field stays a field.
  const std::vector<std::vector<std::string>> verwacht = {{"1", "2"}, {"3", ""}, {"5", "6"}};
  for (const char* t : {"1\t2\r\n3\t\r\n5\t6\r\n", "1\t2\r3\t\r5\t6\r", "1\t2\n3\t\n5\t6\n", "1\t2\n3\t\n5\t6"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(KlembordRegels(t), verwacht);
  }
  EXPECT_TRUE(KlembordRegels("").empty());
}

TEST(KlembordTabel, VeldenBuitenHetRoosterVallenWeg) {
  // A grid of 3 columns and 4 rows; a block of 3 × 3 pasted at column 2, row 2.
  const auto c = KlembordCellen("a\tb\tc\r\nd\te\tf\r\ng\th\ti\r\n", 2, 2, 3, 4);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].kolom, 2);
  EXPECT_EQ(c[0].rij, 2);
  EXPECT_EQ(c[0].tekst, "a");
  EXPECT_EQ(c[1].rij, 3);
  EXPECT_EQ(c[1].tekst, "d");
}

TEST(KlembordTabel, PastHetBlokEnIsHetEenBlok) {
  // A grid of 3 columns (0 the numbers) and 4 rows (0 the headings).
  struct Geval {
    const char* naam;
    const char* tekst;
    int links, boven;
    bool past;
  };
  const Geval gevallen[] = {
      {"2 x 3 at the first data cell", "a\tb\r\nc\td\r\ne\tf\r\n", 1, 1, true},
      {"one column too wide", "a\tb\r\n", 2, 1, false},
      {"one row too long", "a\r\nb\r\nc\r\n", 1, 2, false},
      {"a ragged line too wide", "a\r\nb\tc\td\r\n", 1, 1, false},
      {"one cell in the last", "a", 2, 3, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(KlembordPastInGrid(g.tekst, g.links, g.boven, 3, 4), g.past);
  }
  EXPECT_FALSE(IsKlembordBlok("1.5"));
  EXPECT_FALSE(IsKlembordBlok("1.5\r\n"));
  EXPECT_TRUE(IsKlembordBlok("1\t2"));
  EXPECT_TRUE(IsKlembordBlok("1\n2\n"));
  EXPECT_FALSE(IsKlembordBlok(""));
}

TEST(KlembordTabel, OudeTekstTerugPlakkenHerstelt) {
  std::map<std::pair<int, int>, std::string> g = {{{1, 1}, "p"}, {{2, 1}, "q"}, {{1, 2}, "r"}, {{2, 2}, "s"}};
  auto cel = [&](int k, int r) { return g[{k, r}]; };
  const std::string plak = "A\tB\tC\r\nD\tE\tF\r\nG\tH\tI\r\n";  // wider and longer than the grid
  const std::string oud = OudeTekstGrid(plak, 1, 1, 3, 3, cel);
  EXPECT_EQ(oud, "p\tq\r\nr\ts\r\n\r\n");
  const auto vorig = g;
  for (const auto& c : KlembordCellen(plak, 1, 1, 3, 3)) g[{c.kolom, c.rij}] = c.tekst;
  EXPECT_EQ(g[std::make_pair(2, 2)], "E");
  for (const auto& c : KlembordCellen(oud, 1, 1, 3, 3)) g[{c.kolom, c.rij}] = c.tekst;
  EXPECT_EQ(g, vorig);
}

}  // namespace
