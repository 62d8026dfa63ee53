/*
 * Checks the list of recently used files: an update puts a path in front, removes its earlier
 * entries and keeps the length fixed, and the list survives a round trip through an INI file. The
 * constructor takes the highest index, so 4 gives five places; unused places hold empty strings.
 */
#include "files/recentbestanden.h"

#include <gtest/gtest.h>

#include "support/testhulp.h"

namespace {

using Lijst = std::vector<std::string>;

TEST(RecenteBestanden, NieuwBestandVooraanZonderDubbelen) {
  struct Geval {
    const char* naam;
    Lijst voor;
    std::string pad;
    Lijst na;
  };
  // In "tweemaal" both x entries go, leaving a, b and c; x comes in front and one empty place
  // fills the end.
  const Geval gevallen[] = {
      {"leeg", {"", "", "", "", ""}, "a", {"a", "", "", "", ""}},
      {"nieuw", {"a", "b", "c", "d", "e"}, "f", {"f", "a", "b", "c", "d"}},
      {"al_eerste", {"a", "b", "c", "", ""}, "a", {"a", "b", "c", "", ""}},
      {"in_het_midden", {"a", "b", "c", "d", "e"}, "c", {"c", "a", "b", "d", "e"}},
      {"als_laatste", {"a", "b", "c", "d", "e"}, "e", {"e", "a", "b", "c", "d"}},
      {"tweemaal", {"a", "x", "b", "x", "c"}, "x", {"x", "a", "b", "c", ""}},
      {"hoofdletters_tellen", {"A", "b", "", "", ""}, "a", {"a", "A", "b", "", ""}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // The starting list comes from an INI file, so that it may hold gaps and duplicates.
    RecenteBestanden start(4);
    kvtest::TijdelijkeMap map;
    const std::string ini = map.bestand("TEXTEDIT.INI");
    {
      std::string inhoud = "[MRU]\n";
      for (std::size_t i = 0; i < g.voor.size(); ++i)
        inhoud += std::to_string(i) + "=" + g.voor[i] + "\n";
      kvtest::SchrijfBestand(ini, inhoud);
    }
    start.Lees(ini, "MRU");
    // Reading must keep gaps and duplicates as they are, or the update would start from another
    // list.
    ASSERT_EQ(start.Lijst(), g.voor);
    start.Update(g.pad);
    EXPECT_EQ(start.Lijst(), g.na);
  }
}

TEST(RecenteBestanden, SchrijvenEnLezen) {
  kvtest::TijdelijkeMap map;
  // The folder "sub" is not made here, so writing has to create it.
  const std::string ini = map.bestand("sub/TEXTEDIT.INI");
  RecenteBestanden r(4);
  r.Update("/werk/hal \xC3\xA9\xC3\xA9n.kvu");
  // An equals sign and a semicolon have a meaning in INI files, yet must come back unchanged.
  r.Update("/werk/b=c;d.k3u");
  r.Schrijf(ini, "MRU");

  RecenteBestanden terug(4);
  terug.Lees(ini, "MRU");
  EXPECT_EQ(terug.Lijst(), (Lijst{"/werk/b=c;d.k3u", "/werk/hal \xC3\xA9\xC3\xA9n.kvu", "", "", ""}));

  RecenteBestanden ontbrekend(9);
  ontbrekend.Lees(map.bestand("GEGEVENS.INI"), "MRUG");
  EXPECT_EQ(ontbrekend.Lijst(), Lijst(10));
}

}  // namespace
