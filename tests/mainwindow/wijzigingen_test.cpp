// The change list: blocks read from the data file, shown with the heading of the language,
// 17 hyphens under versions before 10.00 and 19 from 10.00 on, a blank line between blocks.
#include "mainwindow/wijzigingen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/textfile.h"

namespace wijzigingen_test {
namespace {

// Two versions on either side of 10.00, with wrong hyphen lines and a continued note.
const char* const kFixture =
    "Version 9.99\n"
    "--------\n"
    "1. A first note.\n"
    "2. A second note that goes on\n"
    "   on a second line.\n"
    " \n"
    "Version 10.00\n"
    "-----------------\n"
    "1. The ten.\n";

TEST(Wijzigingen, KopPerTaalEnStreepjesPerVersie) {
  const auto blokken = LeesWijzigingen(kFixture);
  ASSERT_EQ(blokken.size(), 2u);
  EXPECT_EQ(blokken[0].versie, "9.99");
  EXPECT_EQ(blokken[0].regels.size(), 3u);
  struct Geval { int taal; const char* kop; };
  for (const Geval g : {Geval{1, "Versie "}, Geval{2, "Version "}, Geval{3, "Version "}}) {
    SCOPED_TRACE(g.taal);
    const auto r = WijzigingenRegels(blokken, g.taal);
    const std::vector<std::string> verwacht = {std::string(g.kop) + "9.99", std::string(17, '-'), "1. A first note.",
                                               "2. A second note that goes on", "   on a second line.", " ",
                                               std::string(g.kop) + "10.00", std::string(19, '-'), "1. The ten."};
    EXPECT_EQ(r, verwacht);
  }
}

TEST(Wijzigingen, BestandPerTaal) {
  EXPECT_NE(WijzigingenBestand(1).find("changes.nl.txt"), std::string::npos);
  for (int t : {2, 3, 10}) EXPECT_NE(WijzigingenBestand(t).find("changes.en.txt"), std::string::npos);
  EXPECT_EQ(WijzigingenBestand(0), "");
  EXPECT_EQ(WijzigingenBestand(11), "");
  for (int t : {1, 2}) {
    const auto blokken = LeesWijzigingen(ReadFileBytes(WijzigingenBestand(t)));
    ASSERT_FALSE(blokken.empty());
    EXPECT_EQ(blokken.back().versie, "10.60");
  }
}

}  // namespace
}  // namespace wijzigingen_test
